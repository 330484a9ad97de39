/*
 * Turns a failed read of a mod's modDesc.xml into one status line. WhyNoDescription runs after the
 * copy out of the archive failed: it reopens the archive, lets the zip refusal speak when it
 * cannot be opened, and otherwise checks the entry in a fixed order: missing, encrypted, unknown
 * packing, too large, temp folder full. The first match wins, and the general unreadable text
 * comes last. WhyUnreadableDescription covers a copy that exists but that the XML reader refused;
 * it blames only the size.
 */
#include "mods/description_problem.h"

#include "mods/mod_texts.h"
#include "mods/open_archive.h"
#include "mods/refused_archive.h"
#include "platform/text.h"
#include "xml/xml_limits.h"
#include "zip/zip_limits.h"
#include "zip/zip_reader.h"

namespace strohvik {
namespace {

constexpr char kDescriptionName[] = "modDesc.xml";

std::string TooLarge(int64_t bytes) {
  return "Die modDesc.xml ist zu groß (" + (bytes < 0 ? std::string("über 2 GB") : SizeInWords(bytes)) +
         ") und wird nicht gelesen.";
}

ZipEntryPtr DescriptionEntry(const ZipReader& reader) {
  for (int index = 0; index < reader.getFileCount(); ++index) {
    ZipEntryPtr entry = reader.getFileInfo(index);
    // The first entry whose name matches without regard to ASCII case wins, so "ModDesc.XML" is
    // found as well.
    if (EqualsIgnoringAsciiCase(entry->zipFileName, kDescriptionName)) return entry;
  }
  return nullptr;
}

}  // namespace

std::string WhyNoDescription(const ModEnvironment& environment, const std::string& modPath) {
  // Reuses the environment's open archive when there is one; otherwise the archive is opened here.
  const auto reader = environment.archive ? environment.archive->Reader(modPath) : OpenModArchive(modPath);
  if (!reader) {
    // With no refusal text, the missing reader falls through to the no-description advice.
    if (const auto refusal = WhyNoZipArchive(modPath)) return refusal->text;
  }
  const ZipEntryPtr entry = reader ? DescriptionEntry(*reader) : nullptr;
  if (!entry || entry->IsDirectory()) return kNoModDescription;
  const SZIPCentralFileHeader& header = entry->header;
  if (header.GeneralBitFlag & kZipEncryptedFlag) return "Die modDesc.xml ist verschlüsselt und kann nicht gelesen werden.";
  if (header.CompressionMethod != kZipStored && header.CompressionMethod != kZipDeflated) {
    return "Die modDesc.xml ist mit einem Verfahren gepackt, das Strohvik nicht lesen kann (Methode " +
           std::to_string(header.CompressionMethod) + ").";
  }
  const int64_t size = header.DataDescriptor.UncompressedSize;
  if (size < 0 || size > kDefaultExtractLimit) return TooLarge(size);
  const int64_t free = environment.Copies()->FreeSpace();
  // A negative free space counts as unknown, and the check is skipped. Otherwise 64 KiB of margin
  // is required: a 100000-byte description needs at least 165536 bytes free.
  if (free >= 0 && free < size + (64 << 10)) {
    return "Der Temp Ordner ist voll: Die modDesc.xml (" + SizeInWords(size) + ") passt nicht hinein.";
  }
  return kUnreadableModDescription;
}

std::string WhyUnreadableDescription(int64_t copySize) {
  return copySize > kMaxDocumentBytes ? TooLarge(copySize) : kUnreadableModDescription;
}

}  // namespace strohvik
