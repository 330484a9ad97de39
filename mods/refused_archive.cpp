#include "mods/refused_archive.h"

#include <fstream>

#include "platform/file_system.h"
#include "platform/host_path.h"

namespace strohvik {
namespace {

constexpr char kOnlyZip[] = " Das Spiel liest nur ZIP-Archive: Bitte entpacken und als ZIP packen.";

// A zip archive without its end, or an empty file, is what a download that stopped
// early leaves.
bool StoppedDownload(const std::string& start) { return start.empty() || start.starts_with("PK\x03\x04"); }

}  // namespace

const char* const kFolderIsNoZip =
    "Das ist ein Ordner, kein ZIP-Archiv. Das Spiel liest nur ZIP-Archive: Bitte den Inhalt des Ordners als ZIP "
    "packen.";

// The kind of archive tells the player what to unpack it with.
ArchiveRefusal RefusalOfStart(const std::string& start) {
  if (StoppedDownload(start)) {
    return {"damaged", "Das Archiv ist unvollständig: Meist ist der Download abgebrochen. Bitte den Mod neu "
                       "herunterladen."};
  }
  std::string kind = "Die Datei ist kein ZIP-Archiv.";
  if (start == std::string("Rar!\x1a\x07", 6)) kind = "Die Datei ist ein RAR-Archiv.";
  if (start == std::string("7z\xbc\xaf\x27\x1c", 6)) kind = "Die Datei ist ein 7z-Archiv.";
  return {"not-zip", kind + kOnlyZip};
}

std::optional<ArchiveRefusal> WhyNoZipArchive(const std::string& path) {
  if (IsFolder(path)) return ArchiveRefusal{"not-zip", kFolderIsNoZip};
  std::ifstream stream(HostFilePath(path), std::ios::binary);
  if (!stream) return std::nullopt;
  std::string start(6, '\0');
  stream.read(start.data(), static_cast<std::streamsize>(start.size()));
  start.resize(static_cast<size_t>(stream.gcount()));
  return RefusalOfStart(start);
}

}  // namespace strohvik
