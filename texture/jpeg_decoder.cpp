#include "texture/jpeg_decoder.h"

#include <jpeglib.h>

#include <csetjmp>

#include "platform/picture_limits.h"

namespace strohvik {
namespace {

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf failed;
};

[[noreturn]] void StopDecoding(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->failed, 1); }
void KeepQuiet(j_common_ptr) {}

// Every object here is libjpeg's own or a plain value, so the jump out of a failed call
// skips no destructor that matters; the decompressor's memory is freed by
// jpeg_destroy_decompress, the image's by the caller's optional.
bool ReadAllScanlines(jpeg_decompress_struct& info, RgbaImage& image) {
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  if (!FitsPictureLimit(info.image_width, info.image_height)) return false;
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  image.width = info.output_width;
  image.height = info.output_height;
  image.pixels.resize(size_t{image.width} * image.height * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.pixels.data() + size_t{info.output_scanline} * image.width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

std::optional<RgbaImage> DecodeJpeg(std::string_view bytes) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = StopDecoding;
  errors.manager.output_message = KeepQuiet;
  jpeg_create_decompress(&info);
  std::optional<RgbaImage> image(std::in_place);
  if (setjmp(errors.failed) != 0) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  const bool decoded = ReadAllScanlines(info, *image);
  jpeg_destroy_decompress(&info);
  if (!decoded) return std::nullopt;
  return image;
}

}  // namespace strohvik
