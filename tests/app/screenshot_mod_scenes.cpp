// The main window with a loaded mod whose store picture is a DXT1 texture, converted by
// our converter from the working folder's Tools, as a player would see it.
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "tests/app/screenshot_scenes.h"
#include "tests/texture/dds_fixture.h"
#include "zip/zip_writer.h"

namespace strohvik {
namespace {

// The store picture is square, 256 × 256 pixels.
constexpr uint32_t kPictureSize = 256;

struct Colour {
  uint8_t red, green, blue;
};

// Compares squared distances, so no root is needed and the rim counts as inside; for example,
// radius 42 allows up to 1764.
bool InCircle(int x, int y, int centreX, int centreY, int radius) {
  return (x - centreX) * (x - centreX) + (y - centreY) * (y - centreY) <= radius * radius;
}

// Half-open: left and top are inside, right and bottom are not, so 128 to 182 covers 54 columns.
bool InBox(int x, int y, int left, int top, int right, int bottom) { return x >= left && x < right && y >= top && y < bottom; }

// The hub is the inner third, for example 14 pixels of a 42-pixel wheel.
Colour WheelAt(int x, int y, int centreX, int centreY, int radius) {
  if (InCircle(x, y, centreX, centreY, radius / 3)) return {190, 190, 180};
  return {28, 28, 28};
}

// A red tractor on a field under a blue sky.
Colour SceneAt(int x, int y) {
  // The first shape that matches wins, so the wheels cover the body and the body covers the sky.
  if (InCircle(x, y, 160, 172, 42)) return WheelAt(x, y, 160, 172, 42);
  if (InCircle(x, y, 72, 186, 26)) return WheelAt(x, y, 72, 186, 26);
  // The cab window sits 8 pixels inside the cab frame on every side but the bottom, where it is 6.
  if (InBox(x, y, 128, 78, 182, 122)) return InBox(x, y, 136, 86, 174, 116) ? Colour{170, 215, 240} : Colour{150, 20, 20};
  if (InBox(x, y, 44, 122, 196, 166)) return {200, 30, 25};
  if (InBox(x, y, 80, 98, 88, 122)) return {60, 60, 60};  // exhaust
  if (InCircle(x, y, 210, 40, 20)) return {255, 220, 90};
  // The sky brightens downward: y = 0 gives (90,150,235), y = 149 gives (139,199,235).
  if (y < 150) return {static_cast<uint8_t>(90 + y / 3), static_cast<uint8_t>(150 + y / 3), 235};
  // Diagonal stripes 12 units wide: (0,0) is a furrow, (12,0) is not.
  const bool furrow = ((x + 2 * y) / 12) % 2 == 0;
  return furrow ? Colour{70, 140, 50} : Colour{95, 165, 60};
}

RgbaImage StorePicture() {
  RgbaImage picture{kPictureSize, kPictureSize, std::vector<uint8_t>(kPictureSize * kPictureSize * 4)};
  for (uint32_t y = 0; y < kPictureSize; ++y) {
    for (uint32_t x = 0; x < kPictureSize; ++x) {
      const Colour colour = SceneAt(static_cast<int>(x), static_cast<int>(y));
      // Row-major RGBA, 4 bytes per pixel: pixel (x, y) begins at (y × 256 + x) × 4.
      uint8_t* pixel = &picture.pixels[(y * kPictureSize + x) * 4];
      pixel[0] = colour.red;
      pixel[1] = colour.green;
      pixel[2] = colour.blue;
      pixel[3] = 255;
    }
  }
  return picture;
}

// The image's active entry names store.dds, the entry that the red tractor's archive carries.
constexpr char kDescription[] =
    "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n"
    "<modDesc descVersion=\"4\">\n"
    "  <author>Hofmann</author>\n"
    "  <version>1.3</version>\n"
    "  <title><en>Red tractor 120</en><de>Roter Traktor 120</de></title>\n"
    "  <description><en>Pulls everything.</en><de>Zieht alles, auch über nasse Äcker.</de></description>\n"
    "  <multiplayer supported=\"true\"/>\n"
    "  <storeItems><storeItem><image><active>store.dds</active></image>"
    "<xmlFilename>vehicles/traktor120.xml</xmlFilename></storeItem></storeItems>\n"
    "  <price>38500</price>\n"
    "</modDesc>\n";

constexpr char kVehicle[] =
    "<?xml version=\"1.0\"?>\n<vehicle type=\"tractor\">\n  <capacity>6000</capacity>\n"
    "  <fuelCapacity>150</fuelCapacity>\n  <fillTypes fruitTypes=\"wheat barley rape maize\"/>\n</vehicle>\n";

// Each entry's bytes go into the archive through a RAM stream under its name, and CloseZip
// finishes the file.
void WriteMod(const std::string& path, std::vector<std::pair<std::string, std::string>> entries) {
  const auto writer = ZipWriter::Create();
  writer->OpenZip(path, 0);
  for (auto& [name, bytes] : entries) {
    writer->AddStream(TRamStream::Create(bytes.data(), static_cast<int64_t>(bytes.size()), true, false), name, "");
  }
  writer->CloseZip("");
}

}  // namespace

void PhotographModScenes(TShell& shell, const std::string& out) {
  TAppContext& app = shell.App();
  // The tour answers requesters from its script; the converter has to run for real.
  auto& driver = dynamic_cast<TScriptedSystemDriver&>(app.gui.System());
  driver.runProcesses = true;
  const std::string mods = app.state.folders.workingDirectory + "\\mods";
  CreateFolderWithParents(mods);
  // Three further mods carry only the description, with no picture or vehicle.
  for (const char* other : {"\\Ackerwalze_6m.zip", "\\Kipper_18t.zip", "\\Saemaschine_3m.zip"}) {
    WriteMod(mods + other, {{"modDesc.xml", kDescription}});
  }
  const std::string mod = mods + "\\Roter_Traktor_120.zip";
  WriteMod(mod, {{"modDesc.xml", kDescription},
                 {"store.dds", testing_dds::MakeBlockDds(StorePicture(), DdsFormat::Dxt1)},
                 {"vehicles/traktor120.xml", kVehicle}});

  // Queued before the press, so that the file requester opened by "Mod Laden" is answered with
  // this archive.
  driver.fileAnswers.push_back(mod);
  Press(shell, "SmartButton25");
  Photograph(shell, app.Gadget("Window1"), out + "/mod-loaded.png");
}

}  // namespace strohvik
