// Decoding is the one pixmap operation that needs the toolkit: its image readers
// cover PNG and BMP. JPEG pictures are decoded by the program's own reader, the one the
// check uses: a statically linked toolkit would bring a second libjpeg that clashes with it.
#include <QImage>
#include <algorithm>

#include "gui/pixmap.h"
#include "texture/jpeg_decoder.h"

namespace strohvik {
namespace {

bool LooksLikeJpeg(const std::string& bytes) { return bytes.starts_with("\xFF\xD8\xFF"); }

std::shared_ptr<TPixmap> DecodedJpeg(const std::string& bytes) {
  const std::optional<RgbaImage> image = DecodeJpeg(bytes);
  if (!image) return nullptr;
  auto pixmap = TPixmap::Create(static_cast<int>(image->width), static_cast<int>(image->height), kPixelFormatRGBA8888);
  const size_t rowBytes = size_t{image->width} * 4;
  for (uint32_t y = 0; y < image->height; ++y)
    std::copy_n(image->pixels.data() + y * rowBytes, rowBytes, pixmap->Row(static_cast<int>(y)));
  return pixmap;
}

}  // namespace

std::shared_ptr<TPixmap> TPixmap::Decode(const std::string& bytes) {
  if (LooksLikeJpeg(bytes)) return DecodedJpeg(bytes);
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()))) return nullptr;
  image.convertTo(QImage::Format_RGBA8888);
  auto pixmap = Create(image.width(), image.height(), kPixelFormatRGBA8888);
  for (int y = 0; y < image.height(); ++y)
    std::copy_n(image.constScanLine(y), image.width() * 4, pixmap->Row(y));
  return pixmap;
}

}  // namespace strohvik
