/*
 * Converts a DDS texture, found by its file name in the temp folder under a working directory,
 * into a PNG beside it. The conversion returns an empty string on success and a message naming the
 * offending path otherwise. A small helper joins argument words with single spaces.
 */
#include "tools/dds_converter/texture_conversion.h"

#include <new>

#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "texture/dds_decoder.h"
#include "texture/png_writer.h"

namespace strohvik {

// An empty first word adds nothing, while an empty later word leaves two spaces in a row: {"a",
// "", "b"} gives "a  b".
std::string JoinArgumentWords(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) {
    if (!joined.empty()) joined += ' ';
    joined += word;
  }
  return joined;
}

std::string ConvertTextureInTempFolder(const std::string& ddsName, const std::string& workingDirectory) {
  // Only the name part of ddsName is used, so the texture is always looked up inside the temp
  // folder.
  const std::string fileName = FilePart(ddsName);
  if (fileName.empty() || fileName == "." || fileName == "..") return "no DDS file name given";
  // For "x.png" the output path would be the input path itself, so such names are refused in any
  // letter case.
  if (AsciiLower(Extension(fileName)) == "png") return "the name is a PNG, not a DDS texture";

  const std::string tempFolder = JoinPath(workingDirectory, kTempFolderName);
  const std::string ddsPath = JoinPath(tempFolder, fileName);
  const std::string pngPath = JoinPath(tempFolder, WithoutExtension(fileName) + ".png");
  if (!IsFile(ddsPath)) return ddsPath + ": no such file";

  std::string png;
  // DDS format errors and running out of memory become messages; any other exception passes to the
  // caller.
  try {
    png = EncodePng(ReadDdsFile(ddsPath));
  } catch (const DdsError& error) {
    return ddsPath + ": " + error.what();
  } catch (const std::bad_alloc&) {
    return ddsPath + ": not enough memory";
  }
  if (!WriteFileAtomically(pngPath, png, Durability::Scratch)) return pngPath + ": cannot write the file";
  return std::string();
}

}  // namespace strohvik
