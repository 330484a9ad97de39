/*
 * Tells whether bytes decode completely as a PNG or a JPEG picture; the pixels go into a buffer
 * that is discarded.
 */
#include "mods/picture_decoding.h"

#include <png.h>

#include <vector>

#include "platform/picture_limits.h"
#include "texture/jpeg_decoder.h"

namespace strohvik {

bool DecodesAsPng(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  image.format = PNG_FORMAT_RGBA;
  // The size is checked before the pixel buffer is allocated; on this early exit the image must be
  // freed by hand.
  if (!FitsPictureLimit(image.width, image.height)) {
    png_image_free(&image);
    return false;
  }
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  // finish_read frees the image's resources whether or not it succeeds.
  return png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
}

bool DecodesAsJpeg(std::string_view bytes) { return DecodeJpeg(bytes).has_value(); }

}  // namespace strohvik
