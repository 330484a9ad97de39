#include "texture/dds_decoder.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/test_folder.h"
#include "tests/texture/dds_fixture.h"
#include "tests/texture/magick_reference.h"
#include "tests/tools/test_files.h"

namespace strohvik {
namespace {
using namespace testing_dds;

using Encoder = std::function<std::string(const RgbaImage&)>;

// One parameter of the format test: a picture recipe, an encoder that turns the picture into file
// bytes, and the largest per-channel differences the decoded pixels may show.
struct FormatCase {
  const char* name;
  Colours colours;
  AlphaPattern alpha;
  Encoder encode;
  int colourTolerance;
  int alphaTolerance;
  // Whether ImageMagick's decoding must match to the last bit: of the file itself, or
  // where ImageMagick refuses the format, of the same channel values in one it reads.
  bool likeImageMagick = false;
  // Left null, the encoded file itself is given to ImageMagick.
  Encoder imageMagickStandIn = nullptr;
};
// Lets googletest print a failing parameter by its name instead of as raw bytes.
void PrintTo(const FormatCase& format, std::ostream* out) { *out << format.name; }

// Captures the format by value, so the encoder can be stored in the static case table and called
// later.
Encoder Dxt(DdsFormat format) {
  return [format](const RgbaImage& p) { return MakeBlockDds(p, format); };
}
// Copies the bit count, masks and kind into the lambda, because the arguments are gone by the time
// the test runs it.
Encoder Masked(uint32_t bitCount, DdsChannelMasks masks, ChannelKind kind = ChannelKind::Rgb) {
  return [=](const RgbaImage& p) { return MakeUncompressedDds(p, bitCount, masks, kind); };
}

// Masks are given as red, green, blue, alpha, so kBgr puts blue in the lowest byte; a luminance
// layout keeps its value under the red mask.
const DdsChannelMasks kBgr{0xff0000, 0xff00, 0xff, 0};
const DdsChannelMasks kBgra{0xff0000, 0xff00, 0xff, 0xff000000};
const DdsChannelMasks kRgba{0xff, 0xff00, 0xff0000, 0xff000000};
const DdsChannelMasks kRgbx{0xff, 0xff00, 0xff0000, 0};
const DdsChannelMasks kRgb10A2{0x3ff, 0xffc00, 0x3ff00000, 0xc0000000};
const DdsChannelMasks kR5G6B5{0xf800, 0x7e0, 0x1f, 0};
const DdsChannelMasks kX1R5G5B5{0x7c00, 0x3e0, 0x1f, 0};
const DdsChannelMasks kA1R5G5B5{0x7c00, 0x3e0, 0x1f, 0x8000};
const DdsChannelMasks kA4R4G4B4{0xf00, 0xf0, 0xf, 0xf000};
const DdsChannelMasks kL8{0xff, 0, 0, 0};
const DdsChannelMasks kA8L8{0xff, 0, 0, 0xff00};
const DdsChannelMasks kA8{0, 0, 0, 0xff};

constexpr auto kWaves = Colours::Waves;
constexpr auto kOpaque = AlphaPattern::Opaque;
constexpr auto kRamp = AlphaPattern::Ramp;

// Tolerances: DXT colours are 5:6:5 end points with two interpolated steps; DXT3 keeps
// alpha in 4 bits, DXT5 interpolates it. A masked channel of n bits is packed to the
// nearest of its 2^n steps and widened rounding down: off by half a step and one more.
// ImageMagick 6 reads every 32-bit pixel as BGRA whatever its masks, so the other 32-bit
// layouts are not held against it. It refuses X1R5G5B5 (it takes 16 bits without alpha
// for R5G6B5 only), A8L8 and A8: their stand-ins are the same bits with the unused one
// set as A1R5G5B5, and the same values as BGRA.
const FormatCase kFormatCases[] = {
    {"Dxt1", kWaves, kOpaque, Dxt(DdsFormat::Dxt1), 16, 0},
    {"Dxt1CutOut", kWaves, AlphaPattern::CutOut, Dxt(DdsFormat::Dxt1), 16, 0},
    {"Dxt3", kWaves, kRamp, Dxt(DdsFormat::Dxt3), 16, 9},
    {"Dxt5", kWaves, kRamp, Dxt(DdsFormat::Dxt5), 16, 9},
    {"Bgr24", kWaves, kOpaque, Masked(24, kBgr), 0, 0, true},
    {"Bgra32", kWaves, kRamp, Masked(32, kBgra), 0, 0, true},
    {"Rgba32", kWaves, kRamp, Masked(32, kRgba), 0, 0},
    {"Rgbx32", kWaves, kOpaque, Masked(32, kRgbx), 0, 0},
    {"Rgb10A2", kWaves, kRamp, Masked(32, kRgb10A2), 1, 43},
    {"R5G6B5", kWaves, kOpaque, Masked(16, kR5G6B5), 5, 0, true},
    {"X1R5G5B5", kWaves, kOpaque, Masked(16, kX1R5G5B5), 5, 0, true, Masked(16, kA1R5G5B5)},
    {"A1R5G5B5", kWaves, AlphaPattern::CutOut, Masked(16, kA1R5G5B5), 5, 0, true},
    {"A4R4G4B4", kWaves, kRamp, Masked(16, kA4R4G4B4), 8, 8, true},
    {"L8", Colours::Grey, kOpaque, Masked(8, kL8, ChannelKind::Luminance), 0, 0, true},
    {"A8L8", Colours::Grey, kRamp, Masked(16, kA8L8, ChannelKind::Luminance), 0, 0, true, Masked(32, kBgra)},
    {"A8", Colours::Black, kRamp, Masked(8, kA8, ChannelKind::AlphaOnly), 0, 0, true, Masked(32, kBgra)},
};

// A parameterised suite with one instance per entry of kFormatCases.
class DdsFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(DdsFormatTest, DecodesWithinTheFormatsToleranceAndLikeImageMagick) {
  const FormatCase& format = GetParam();
  // 64 x 32 fills whole blocks; 13 x 7 ends in partial blocks on both edges.
  for (const auto& [width, height] : {std::pair{64u, 32u}, std::pair{13u, 7u}, std::pair{1u, 1u}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    const RgbaImage picture = MakePicture(width, height, format.alpha, format.colours);
    const std::string file = format.encode(picture);
    const RgbaImage decoded = DecodeDds(file);
    ASSERT_EQ(decoded.width, width);
    ASSERT_EQ(decoded.height, height);
    // For cut-out alpha, colours are compared only where the expected alpha is at least 128; the
    // colour of transparent pixels is not held to any value.
    EXPECT_LE(MaxColourDifference(picture, decoded, format.alpha == AlphaPattern::CutOut), format.colourTolerance);
    EXPECT_LE(MaxAlphaDifference(picture, decoded), format.alphaTolerance);
    // Only the cases marked likeImageMagick go on to run the external converter.
    if (!format.likeImageMagick) continue;
    const std::string magickFile = format.imageMagickStandIn ? format.imageMagickStandIn(picture) : file;
    // If ImageMagick refuses, this records a failure and returns an empty picture; its size then
    // differs, so MaxDifference returns 256 and both checks below fail too.
    const RgbaImage reference = DecodeWithImageMagick(magickFile, width, height);
    EXPECT_EQ(MaxColourDifference(reference, decoded), 0) << "colours unlike ImageMagick's";
    EXPECT_EQ(MaxAlphaDifference(reference, decoded), 0) << "alpha unlike ImageMagick's";
  }
}

// The case name becomes the test name, so every name in kFormatCases must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(Formats, DdsFormatTest, testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The second level holds junk bytes, so equal pixels show the decoder stopped after the top level.
TEST(DdsDecoderTest, TakesOnlyTheTopMipLevel) {
  const RgbaImage picture = MakePicture(32, 16, AlphaPattern::Ramp);
  const RgbaImage top = DecodeDds(MakeBlockDds(picture, DdsFormat::Dxt5));
  const RgbaImage withMips = DecodeDds(MakeBlockDds(picture, DdsFormat::Dxt5, true));
  EXPECT_EQ(withMips.pixels, top.pixels);
}

// The file on disk carries a second mip level, while the expected pixels come from a file without
// one.
TEST(DdsDecoderTest, ReadsAFileFromDisk) {
  const RgbaImage picture = MakePicture(20, 12, AlphaPattern::Opaque);
  const TestFolder folder("dds");
  const std::string path = (folder.Path() / "decoder_read.dds").string();
  WriteFile(path, MakeBlockDds(picture, DdsFormat::Dxt1, true));
  EXPECT_EQ(ReadDdsFile(path).pixels, DecodeDds(MakeBlockDds(picture, DdsFormat::Dxt1)).pixels);
  EXPECT_THROW(ReadDdsFile(path + ".missing"), DdsError);
}

// Builds its bytes only when the test runs, not while the static table is being initialised.
struct BadInput {
  const char* name;
  std::function<std::string()> make;
};
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.name; }

// Starts from a valid 16 x 16 DXT5 header. Such a texture needs 16 blocks of 16 bytes, which is
// 256 bytes, so the 1024 filler bytes are more than enough. Any refusal must therefore come from
// the changed field, unless that field enlarges the picture.
std::string WithFields(std::function<void(DdsFields&)> change, size_t dataBytes = 1024) {
  DdsFields fields = BlockFields("DXT5", 16, 16);
  change(fields);
  return DdsHeader(fields) + std::string(dataBytes, '\x11');
}

// The flags are the fixture's RGB and alpha-pixel bits. The zeroed code leaves the masks to
// describe the pixels.
std::string Uncompressed(uint32_t bitCount, DdsChannelMasks masks) {
  return WithFields([&](DdsFields& f) {
    f.pixelFormatFlags = 0x40 | 0x1;
    f.fourCc = std::string(4, '\0');
    f.bitCount = bitCount;
    f.masks = masks;
  });
}

// Each entry breaks one rule. A 60-byte header is shorter than the 128 bytes required. 16384 x
// 16384 DXT5 would need 268435456 bytes against the 1024 given. Twelve bits is not a whole number
// of bytes. An alpha mask of 0xff000000 lies outside a 24-bit pixel. The red mask 0xf0f0 has a gap
// between its bits.
const BadInput kBadInputs[] = {
    {"Empty", [] { return std::string(); }},
    {"NotDds", [] { return std::string("\x89PNG\r\n\x1a\n") + std::string(200, '\0'); }},
    {"TruncatedHeader", [] { return WithFields([](DdsFields&) {}).substr(0, 60); }},
    {"WrongHeaderSize", [] { return WithFields([](DdsFields& f) { f.headerSize = 0; }); }},
    {"ZeroWidth", [] { return WithFields([](DdsFields& f) { f.width = 0; }); }},
    {"AbsurdSize", [] { return WithFields([](DdsFields& f) { f.width = f.height = 100000; }); }},
    {"LargeSizeWithoutData", [] { return WithFields([](DdsFields& f) { f.width = f.height = 16384; }); }},
    {"TruncatedData",
     [] {
       // A complete, valid file, so dropping its final byte leaves exactly one byte missing from
       // the block data.
       const std::string file = MakeBlockDds(MakePicture(16, 16, AlphaPattern::Ramp), DdsFormat::Dxt5);
       return file.substr(0, file.size() - 1);
     }},
    {"UnknownFourCc", [] { return WithFields([](DdsFields& f) { f.fourCc = "ATI2"; }); }},
    {"Dx10Header", [] { return WithFields([](DdsFields& f) { f.fourCc = "DX10"; }); }},
    {"NoPixelFormat", [] { return WithFields([](DdsFields& f) { f.pixelFormatFlags = 0; }); }},
    {"ZeroBitPixels", [] { return Uncompressed(0, {}); }},
    {"TwelveBitPixels", [] { return Uncompressed(12, {0xf00, 0xf0, 0xf, 0}); }},
    {"WiderThanFourBytes", [] { return Uncompressed(64, {0xff, 0xff00, 0xff0000, 0xff000000}); }},
    {"MaskBeyondPixel", [] { return Uncompressed(24, {0xff0000, 0xff00, 0xff, 0xff000000}); }},
    {"SplitMask", [] { return Uncompressed(32, {0xf0f0, 0xff0000, 0xff000000, 0}); }},
};

class DdsBadInputTest : public testing::TestWithParam<BadInput> {};

// Only a DdsError with a non-empty message passes; any other exception escapes and errors the
// test.
TEST_P(DdsBadInputTest, IsRefusedWithAReason) {
  try {
    DecodeDds(GetParam().make());
    FAIL() << "decoded";
  } catch (const DdsError& error) {
    EXPECT_STRNE(error.what(), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Files, DdsBadInputTest, testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace strohvik
