#pragma once
// The files a mod description names, and those of them its archive lacks. The game looks
// them up without regard to letter case and takes "\" and "/" alike; a picture may also
// stand in the archive as a DDS texture of the same name, which is what the game and the
// window load in its place.

#include <string>
#include <vector>

#include "xml/xml_file.h"
#include "zip/zip_reader.h"

namespace strohvik {

enum class NamedFileRole { StorePicture, VehicleFile, Icon };

struct NamedFile {
  std::string name;  // as the description spells it
  NamedFileRole role;
};

// The store pictures (the element text image/active and every store item's image
// active), the store items' vehicle files and the icon (iconFilename, else its de or en)
// that no entry of the archive answers; each name once, in that order.
std::vector<NamedFile> MissingNamedFiles(const XMLFile& description, const ZipReader& reader);

}  // namespace strohvik
