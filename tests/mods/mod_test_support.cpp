/*
 * Builds the fixtures the mod tests share: PNG, JPEG and DXT1 DDS encodings of one 16 by 8 opaque
 * picture, zip archives written with the project's zip writer, and XML text for a mod description
 * and a vehicle file. ModTest::SetUp lays out a work folder with two temp folders, a Tools folder
 * and an empty converter file. It then builds the ModEnvironment, whose process runner is a
 * RecordingRunner that logs each argument list and working directory. UseRealConverter and
 * UseMissingConverter change that layout afterwards, so tests call them before reading a mod.
 */
#include "tests/mods/mod_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <jpeglib.h>

#include "platform/host_path.h"
#include "platform/stream.h"
#include "tests/texture/dds_fixture.h"
#include "texture/png_writer.h"
#include "zip/zip_writer.h"

namespace strohvik::modtest {
namespace fs = std::filesystem;

// Recording happens before the call is handed on, so calls and directories each grow by one entry
// even when the next runner fails. With no next runner, nothing is started and the result is
// ProcessResult{true, 0}.
ProcessResult RecordingRunner::Run(const std::vector<std::string>& arguments, const std::string& workingDirectory) {
  calls.push_back(arguments);
  directories.push_back(workingDirectory);
  if (next_) return next_->Run(arguments, workingDirectory);
  return ProcessResult{true, 0};
}

namespace {

RgbaImage SmallPicture() { return testing_dds::MakePicture(16, 8, testing_dds::AlphaPattern::Opaque); }

}  // namespace

std::string PngBytes() { return EncodePng(SmallPicture()); }

std::string JpegBytes() {
  const RgbaImage picture = SmallPicture();
  std::vector<uint8_t> rgb;
  // Drops the fourth byte of every pixel, because the pixels are RGBA and the compressor below is
  // told of three components: the picture's 512 bytes become 384.
  for (size_t pixel = 0; pixel < picture.pixels.size(); pixel += 4) {
    rgb.insert(rgb.end(), picture.pixels.begin() + pixel, picture.pixels.begin() + pixel + 3);
  }
  jpeg_compress_struct compressor{};
  jpeg_error_mgr errors{};
  // The error manager must be set before jpeg_create_compress, which already uses it.
  compressor.err = jpeg_std_error(&errors);
  jpeg_create_compress(&compressor);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer itself and reports its length through size once
  // compression finishes.
  jpeg_mem_dest(&compressor, &buffer, &size);
  compressor.image_width = picture.width;
  compressor.image_height = picture.height;
  compressor.input_components = 3;
  compressor.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space and input_components, so both must be set before it.
  jpeg_set_defaults(&compressor);
  jpeg_start_compress(&compressor, TRUE);
  while (compressor.next_scanline < compressor.image_height) {
    // Each row starts width * 3 bytes after the one before it. next_scanline is widened to size_t
    // before the multiplication.
    JSAMPROW row = rgb.data() + size_t{compressor.next_scanline} * picture.width * 3;
    jpeg_write_scanlines(&compressor, &row, 1);
  }
  jpeg_finish_compress(&compressor);
  // The bytes are copied out before jpeg_destroy_compress and std::free release the buffer.
  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&compressor);
  std::free(buffer);
  return bytes;
}

std::string DdsBytes() { return testing_dds::MakeBlockDds(SmallPicture(), DdsFormat::Dxt1); }

void WriteArchive(const std::string& path, const Entries& entries) {
  const auto writer = ZipWriter::Create();
  EXPECT_EQ(writer->OpenZip(path, 0), 1) << path;
  for (const auto& [name, bytes] : entries) {
    // A non-const local copy supplies the pointer handed to the RAM stream, since entries is
    // const.
    std::string data = bytes;
    writer->AddStream(TRamStream::Create(data.data(), static_cast<int64_t>(data.size()), true, false), name, "");
  }
  writer->CloseZip("");
}

// The German title is written as UTF-8 bytes. The literal is split after the escape so that the
// letter e that follows is not read as another hex digit. extra lands after multiplayer and before
// storeItems.
std::string ModDescription(const std::string& storeItem, const std::string& extra) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n"
         "<modDesc descVersion=\"4\">\n"
         "  <author>Hofmann</author>\n"
         "  <version>1.2</version>\n"
         "  <title><en>Big tractor</en><de>Gro\xc3\x9f" "er Traktor</de></title>\n"
         "  <description><en>Pulls.</en><de>Zieht alles.</de></description>\n"
         "  <multiplayer supported=\"true\"/>\n" +
         extra + "  <storeItems><storeItem>" + storeItem + "</storeItem></storeItems>\n</modDesc>\n";
}

// Values are inserted as raw text without XML escaping. For example, VehicleFile("18000", "300",
// "a b") gives <capacity>18000</capacity>, <fuelCapacity>300</fuelCapacity> and fruitTypes="a b".
std::string VehicleFile(const std::string& capacity, const std::string& fuel, const std::string& fruitTypes) {
  return "<?xml version=\"1.0\"?>\n<vehicle type=\"trailer\">\n  <capacity>" + capacity +
         "</capacity>\n  <fuelCapacity>" + fuel + "</fuelCapacity>\n  <fillTypes fruitTypes=\"" + fruitTypes +
         "\"/>\n</vehicle>\n";
}

void ModTest::SetUp() {
  // TempHost and TempFiles read only this first temp folder.
  fs::create_directories(root_ / "work" / "LS_2011_Data_Temp");
  fs::create_directories(root_ / "work" / "Data_Temp");
  fs::create_directories(root_ / "work" / "Tools");
  // A stand-in converter: present, so ConvertTexture starts it, but the recording runner
  // starts nothing.
  WriteFile("work/Tools/ddsConverter.exe", "");
  runner_ = std::make_shared<RecordingRunner>();
  // The trace callback captures this, so traceLines_ collects every trace line for the life of the
  // fixture. The two trailing members stay null.
  environment_ = ModEnvironment{WorkingFolders{Sys("work")}, Sys("work/Tools/ddsConverter.exe"), runner_,
                                [this](const std::string& line) { traceLines_.push_back(line); }, nullptr, nullptr};
}

std::string ModTest::Sys(const std::string& relative) const {
  // u8string gives the UTF-8 bytes back unchanged, where string() could convert to a narrow code
  // page, before SystemPath turns the path into its system form.
  const std::u8string host = Host(relative).u8string();
  return SystemPath(std::string(host.begin(), host.end()));
}

fs::path ModTest::TempHost(const std::string& name) const { return root_ / "work" / "LS_2011_Data_Temp" / name; }

std::string ModTest::MakeArchive(const std::string& relative, const Entries& entries) const {
  // Parent folders are made first so that the zip writer's OpenZip finds its folder.
  fs::create_directories(Host(relative).parent_path());
  const std::string path = Sys(relative);
  WriteArchive(path, entries);
  return path;
}

void ModTest::WriteFile(const std::string& relative, const std::string& bytes) const {
  fs::create_directories(Host(relative).parent_path());
  // Binary mode keeps bytes such as \r\n unchanged. The temporary stream is closed at the end of
  // the statement.
  std::ofstream(Host(relative), std::ios::binary) << bytes;
}

std::string ModTest::ReadFile(const fs::path& path) const {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> ModTest::TempFiles() const {
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(root_ / "work" / "LS_2011_Data_Temp")) {
    names.push_back(item.path().filename().string());
  }
  // Sorted, so that tests can compare with ElementsAre whatever order the directory is listed in.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> ModTest::FilesBelowRoot() const {
  std::vector<std::string> names;
  // Directories are skipped and each path is made relative with '/' separators, so one expected
  // list holds on every platform.
  for (const auto& item : fs::recursive_directory_iterator(root_)) {
    if (!item.is_directory()) names.push_back(item.path().lexically_relative(root_).generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void ModTest::UseRealConverter() {
  // The empty file from SetUp goes first, because create_symlink and a default copy_file both fail
  // when the target exists.
  fs::remove(root_ / "work" / "Tools" / "ddsConverter.exe");
  const fs::path converter = root_ / "work" / "Tools" / "ddsConverter.exe";
  // Where links need a privilege (Windows), a copy.
  std::error_code notLinked;
  fs::create_symlink(DDS_CONVERTER_PATH, converter, notLinked);
  if (notLinked) fs::copy_file(DDS_CONVERTER_PATH, converter);
  // The new runner records each start and passes it to a SystemProcessRunner. environment_ must be
  // repointed because it holds the runner SetUp made.
  runner_ = std::make_shared<RecordingRunner>(SystemProcessRunner());
  environment_.processes = runner_;
}

// The converter path set in SetUp now names nothing. The recording runner stays in place.
void ModTest::UseMissingConverter() { fs::remove(root_ / "work" / "Tools" / "ddsConverter.exe"); }

}  // namespace strohvik::modtest
