/*
 * Checks the fixed 128-byte DDS header and turns it into a DdsLayout. The checks run in order: the
 * magic and the header size field, then the sides against both the plausibility bound and the
 * window's picture limit, then either a known block format from the FourCC or an uncompressed
 * masked format, and last the data size against the file size. Each refusal is a DdsError raised
 * before any pixel buffer is allocated. DdsWithinPictureLimit reads only the two side fields, so a
 * caller holding just the first bytes of a file can still judge its size.
 */
#include "texture/dds_header.h"

#include <bit>
#include <cstdio>
#include <string>

#include "platform/picture_limits.h"

namespace strohvik {
namespace {

// Offsets inside the header, counted from the start of the file (the magic included).
constexpr size_t kHeaderSizeField = 4;
// Fields are little-endian, and the height comes before the width.
constexpr size_t kHeightField = 12;
constexpr size_t kWidthField = 16;
constexpr size_t kPixelFormatFlagsField = 80;
constexpr size_t kFourCcField = 84;
constexpr size_t kBitCountField = 88;
constexpr size_t kRedMaskField = 92;
constexpr size_t kGreenMaskField = 96;
constexpr size_t kBlueMaskField = 100;
constexpr size_t kAlphaMaskField = 104;

// The header size field must hold exactly this value, or the header counts as damaged.
constexpr uint32_t kHeaderSizeValue = 124;  // the header without the magic

constexpr uint32_t kHasAlphaPixels = 0x1;
constexpr uint32_t kHasAlphaOnly = 0x2;
constexpr uint32_t kHasFourCc = 0x4;
constexpr uint32_t kHasRgb = 0x40;
constexpr uint32_t kHasLuminance = 0x20000;
// Any one of these flags selects the masked path, but only when the FourCC flag is clear, because
// ParseDdsHeader tests that flag first.
constexpr uint32_t kHasMaskedPixels = kHasRgb | kHasLuminance | kHasAlphaOnly;

struct BlockFormat {
  std::string_view fourCc;
  DdsFormat format;
  int64_t bytesPerBlock;
};

// A 4 x 4 block takes 8 bytes in DXT1 and 16 bytes in DXT3 and DXT5.
constexpr BlockFormat kBlockFormats[] = {
    {"DXT1", DdsFormat::Dxt1, 8},
    {"DXT3", DdsFormat::Dxt3, 16},
    {"DXT5", DdsFormat::Dxt5, 16},
};

// The caller must supply at + 4 bytes. ParseDdsHeader's 128-byte minimum covers the furthest
// field, which ends at byte 108.
uint32_t ReadUint32(std::string_view bytes, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

std::string Printable(std::string_view fourCc) {
  std::string text;
  for (const unsigned char c : fourCc) {
    char escaped[8];
    // Any byte outside 0x20 to 0x7e becomes a four-character \x escape, which fits in the
    // eight-byte buffer together with its terminator.
    std::snprintf(escaped, sizeof escaped, c >= 0x20 && c < 0x7f ? "%c" : "\\x%02x", c);
    text += escaped;
  }
  return text;
}

// Rounds up to whole blocks: a 10-pixel side needs 3 blocks.
int64_t BlocksAlong(uint32_t side) { return (int64_t(side) + 3) / 4; }

void ReadBlockFormat(std::string_view header, DdsLayout& layout) {
  const std::string_view fourCc = header.substr(kFourCcField, 4);
  for (const BlockFormat& known : kBlockFormats) {
    if (fourCc == known.fourCc) {
      layout.format = known.format;
      // An 8192 x 8192 DXT1 texture needs 2048 * 2048 * 8 = 33,554,432 bytes.
      layout.dataSize = BlocksAlong(layout.width) * BlocksAlong(layout.height) * known.bytesPerBlock;
      return;
    }
  }
  throw DdsError("unsupported compression \"" + Printable(fourCc) + "\"");
}

void CheckMask(uint32_t mask, uint32_t bitCount, const char* channel) {
  // bitCount is at most 32 here, so the shift fits in 64 bits; 16 bits gives 0xFFFF.
  const uint64_t usable = (uint64_t(1) << bitCount) - 1;
  const uint32_t shifted = mask == 0 ? 0 : mask >> std::countr_zero(mask);
  // The mask must lie within the pixel and be one contiguous run of bits. For 0xF800, shifted is
  // 0x1F, and 0x1F & 0x20 is 0, so it passes. For 0x0F0F, shifted is 0xF0F, and 0xF0F & 0xF10 is
  // 0xF00, so it is refused. A zero mask passes.
  if (mask > usable || (shifted & (shifted + 1)) != 0) {
    throw DdsError(std::string("invalid ") + channel + " mask in the pixel format");
  }
}

// A luminance pixel keeps its one grey channel under the red mask, which then stands for
// all three colours. An alpha-only pixel keeps its channel under the alpha mask and has
// no colour: it is black, as Direct3D samples it.
DdsChannelMasks ReadMasks(std::string_view header, uint32_t flags) {
  DdsChannelMasks masks;
  if (flags & kHasRgb) {
    masks.red = ReadUint32(header, kRedMaskField);
    masks.green = ReadUint32(header, kGreenMaskField);
    masks.blue = ReadUint32(header, kBlueMaskField);
  } else if (flags & kHasLuminance) {
    masks.red = masks.green = masks.blue = ReadUint32(header, kRedMaskField);
  }
  if (flags & (kHasAlphaPixels | kHasAlphaOnly)) masks.alpha = ReadUint32(header, kAlphaMaskField);
  return masks;
}

void ReadMaskedFormat(std::string_view header, uint32_t flags, DdsLayout& layout) {
  const uint32_t bitCount = ReadUint32(header, kBitCountField);
  // Only 8, 16, 24 and 32 bits pass, which gives 1 to 4 bytes per pixel.
  if (bitCount == 0 || bitCount > 32 || bitCount % 8 != 0) {
    throw DdsError("unsupported pixel size of " + std::to_string(bitCount) + " bits");
  }
  layout.format = DdsFormat::Uncompressed;
  layout.bytesPerPixel = bitCount / 8;
  layout.masks = ReadMasks(header, flags);
  CheckMask(layout.masks.red, bitCount, "red");
  CheckMask(layout.masks.green, bitCount, "green");
  CheckMask(layout.masks.blue, bitCount, "blue");
  CheckMask(layout.masks.alpha, bitCount, "alpha");
  // Rows are packed without padding.
  layout.dataSize = int64_t(layout.width) * layout.height * layout.bytesPerPixel;
}

// Takes 64-bit values so that the same helper also prints the limit constants.
std::string SizeText(uint64_t width, uint64_t height) { return std::to_string(width) + " x " + std::to_string(height); }

// Both refusals come before anything is allocated, so a texture the window could never
// show costs no more than reading its header.
void CheckSize(const DdsLayout& layout) {
  // Zero sides are refused as well, so no layout with an empty picture ever leaves this function.
  if (layout.width == 0 || layout.height == 0 || layout.width > kDdsMaxSide || layout.height > kDdsMaxSide) {
    throw DdsError("implausible picture size " + SizeText(layout.width, layout.height));
  }
  // A 16384 x 4097 picture passes the first check but is refused here, because the limit counts
  // pixels, not sides.
  if (!FitsPictureLimit(layout.width, layout.height)) {
    throw DdsError("picture too large to show: " + SizeText(layout.width, layout.height) + ", at most " +
                   SizeText(kLargestPictureSide, kLargestPictureSide) + " pixels");
  }
}

}  // namespace

DdsLayout ParseDdsHeader(std::string_view header, int64_t fileSize) {
  // The full 128 bytes are required, so that every field read below lies inside the view.
  if (header.size() < size_t(kDdsHeaderSize) || header.substr(0, 4) != "DDS ") {
    throw DdsError("not a DDS file");
  }
  if (ReadUint32(header, kHeaderSizeField) != kHeaderSizeValue) throw DdsError("damaged DDS header");

  DdsLayout layout;
  layout.width = ReadUint32(header, kWidthField);
  layout.height = ReadUint32(header, kHeightField);
  CheckSize(layout);

  const uint32_t flags = ReadUint32(header, kPixelFormatFlagsField);
  // When the FourCC flag is set, the block path wins even if masked flags are set too.
  if (flags & kHasFourCc) {
    ReadBlockFormat(header, layout);
  } else if (flags & kHasMaskedPixels) {
    ReadMaskedFormat(header, flags, layout);
  } else {
    throw DdsError("unsupported pixel format");
  }

  // The top level always starts straight after the 128 header bytes.
  layout.dataOffset = kDdsHeaderSize;
  // A 16384 x 16384 DXT1 texture needs 134,217,728 bytes after the header. A file shorter than the
  // header gives a negative difference, which is also refused.
  if (fileSize - layout.dataOffset < layout.dataSize) throw DdsError("truncated DDS file");
  return layout;
}

bool DdsWithinPictureLimit(std::string_view fileStart) {
  // Twenty bytes are enough to reach both side fields.
  if (fileStart.size() < kWidthField + 4 || fileStart.substr(0, 4) != "DDS ") return true;
  // Neither the zero-side check nor the kDdsMaxSide check applies here; those are left to
  // ParseDdsHeader.
  return FitsPictureLimit(ReadUint32(fileStart, kWidthField), ReadUint32(fileStart, kHeightField));
}

}  // namespace strohvik
