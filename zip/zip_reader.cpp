/*
 * Reads a zip archive's entries through minizip, guided by the file list the reader scans itself.
 * OpenZip reads that list, then opens minizip bounded to the list's end record. Entries are
 * reached by their listed central header offset and must match the listed header before minizip
 * opens them. Reading to memory, reading to disk and checking all go through ReadWholeEntry. It
 * reads in fixed chunks and accepts an entry only when exactly the listed size arrives and the CRC
 * matches. CanExtract checks sizes against the archive size and m_extractLimit before any buffer
 * is allocated.
 */
#include "zip/zip_reader.h"

#include <cstring>
#include <limits>
#include <vector>

#include "platform/debug_log.h"
#include "platform/file_system.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "zip/archive_view.h"
#include "zip/created_folders.h"
#include "zip/zip_ram_stream.h"
#include "zip/zip_streams.h"

namespace strohvik {
namespace {

constexpr unsigned kChunkSize = 64 * 1024;

// The zip subsystem starts with the program that holds it: from then on a "zipe::" URL
// opens through the stream layer, whoever asks.
[[maybe_unused]] const bool kZipStreamsRegistered = (RegisterZipStreams(), true);

void StampWithEntryTime(const std::string& path, const SZipFileEntry& entry) {
  // When the entry's time cannot be converted, the file keeps the time it was given on creation.
  if (const auto time = LocalTimeOf(entry.header.LastModDateTime)) SetFileTime(path, *time);
}

// Whether what minizip read at the entry's position is the header the scan listed.
bool SameHeader(const unz_file_info64& info, const std::string& name, const SZIPCentralFileHeader& header) {
  // All six values must match; a difference means the position led to another header than the one
  // the scan listed.
  const auto& sizes = header.DataDescriptor;
  return name == header.FileName && info.compression_method == header.CompressionMethod &&
         info.flag == header.GeneralBitFlag && info.crc == static_cast<uint32_t>(sizes.CRC32) &&
         info.compressed_size == static_cast<uint64_t>(sizes.CompressedSize) &&
         info.uncompressed_size == static_cast<uint64_t>(sizes.UncompressedSize);
}

}  // namespace

int ZipReader::OpenZip(const std::string& name) {
  // Closing first drops any archive opened before, so a reader can be reused.
  CloseZip();
  setName(name);
  readFileList();
  // minizip reads the directory the list came from; without a list it searches itself.
  m_zipFile = m_zipFileList ? OpenUnzipUpTo(name, m_zipFileList->EndRecordEnd()) : OpenUnzip(name);
  // A failed open also clears the name and file list.
  if (!m_zipFile) {
    CloseZip();
    return 0;
  }
  // CanExtract uses this as the upper bound on an entry's packed size.
  m_archiveSize = FileSize(name);
  return 1;
}

// Always returns 0; minizip is only closed when an archive is open.
int ZipReader::CloseZip() {
  if (m_zipFile) {
    unzClose(m_zipFile);
    m_zipFile = nullptr;
  }
  setName("");
  clearFileList();
  return 0;
}

ZipEntryPtr ZipReader::FindEntry(const std::string& name, int caseSensitive) const {
  auto exact = getFileInfoByName(name);
  // A non-zero caseSensitive stops at the exact lookup.
  if (exact || caseSensitive) return exact;
  // Letter case folded as minizip folds it: ASCII only.
  const std::string wanted = AsciiLower(name);
  // The scan returns the first listed entry that matches, so "ModDesc.XML" finds "moddesc.xml".
  for (int index = 0; index < getFileCount(); ++index) {
    auto entry = getFileInfo(index);
    if (AsciiLower(entry->zipFileName) == wanted) return entry;
  }
  return nullptr;
}

// The entry is refused when it is encrypted, uses a method other than stored or deflated, has a
// negative size, or has a packed size larger than the archive. It is also refused when its
// unpacked size exceeds what the method allows or m_extractLimit.
bool ZipReader::CanExtract(const SZipFileEntry& entry) const {
  const auto& header = entry.header;
  const int64_t packed = header.DataDescriptor.CompressedSize;
  const int64_t unpacked = header.DataDescriptor.UncompressedSize;
  if (header.GeneralBitFlag & kZipEncryptedFlag) {
    DebugLog("zip: encrypted entries cannot be read: " + entry.zipFileName);
    return false;
  }
  if (header.CompressionMethod != kZipStored && header.CompressionMethod != kZipDeflated) {
    DebugLog("zip: unsupported compression method " + std::to_string(header.CompressionMethod) + ": " +
             entry.zipFileName);
    return false;
  }
  // A stored entry cannot grow: packed 100 with unpacked 200 is refused. A deflated entry may grow
  // up to kMaxDeflateRatio times its packed size.
  const int64_t mostPossible = header.CompressionMethod == kZipStored ? packed : packed * kMaxDeflateRatio;
  if (packed < 0 || unpacked < 0 || packed > m_archiveSize || unpacked > mostPossible || unpacked > m_extractLimit) {
    DebugLog("zip: entry size refused: " + entry.zipFileName);
    return false;
  }
  return true;
}

bool ZipReader::GoToEntry(const SZipFileEntry& entry) {
  // The listed central header offset and directory index take minizip straight to the entry,
  // instead of a search by name.
  unz64_file_pos position{static_cast<ZPOS64_T>(entry.centralHeaderOffset),
                          static_cast<ZPOS64_T>(entry.directoryIndex)};
  if (unzGoToFilePos64(m_zipFile, &position) != UNZ_OK) return false;
  unz_file_info64 info{};
  // One spare byte is left for the terminating zero minizip writes after the name.
  std::string name(entry.header.FileName.size() + 1, '\0');
  if (unzGetCurrentFileInfo64(m_zipFile, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0, nullptr,
                              0) != UNZ_OK ||
      info.size_filename != entry.header.FileName.size()) {
    return false;
  }
  // The name is trimmed to the length minizip reported before comparing.
  name.resize(info.size_filename);
  return SameHeader(info, name, entry.header);
}

bool ZipReader::OpenListedEntry(const SZipFileEntry& entry, const std::string& password) {
  // Checks come before seeking and seeking before opening, so a refused entry never reaches
  // minizip's reader.
  if (!m_zipFile || !CanExtract(entry) || !GoToEntry(entry)) return false;
  const int opened =
      password.empty() ? unzOpenCurrentFile(m_zipFile) : unzOpenCurrentFilePassword(m_zipFile, password.c_str());
  return opened == UNZ_OK;
}

// On success the entry is open for ReadEntry and must be closed with CloseEntry.
ZipEntryPtr ZipReader::OpenEntry(const std::string& name, int caseSensitive, const std::string& password) {
  auto entry = FindEntry(name, caseSensitive);
  return entry && OpenListedEntry(*entry, password) ? entry : nullptr;
}

int ZipReader::ReadEntry(void* buffer, unsigned count) {
  // Following minizip, the result is the byte count, 0 at the end, or negative on error.
  return m_zipFile ? unzReadCurrentFile(m_zipFile, buffer, count) : UNZ_PARAMERROR;
}

bool ZipReader::EntryEof() { return !m_zipFile || unzeof(m_zipFile) == 1; }

bool ZipReader::CloseEntry() { return m_zipFile && unzCloseCurrentFile(m_zipFile) == UNZ_OK; }

// Reading stops on an error, on more bytes than listed, or when the sink returns false. An entry
// counts as complete only when a read of 0 comes after exactly the listed size. With 100000
// expected, reads of 65536 and 34464 and then 0 complete it. The sink never receives more than the
// listed size in total.
bool ZipReader::ReadWholeEntry(const SZipFileEntry& entry, const std::string& password, const ChunkSink& sink) {
  if (!OpenListedEntry(entry, password)) return false;
  const int64_t expected = entry.header.DataDescriptor.UncompressedSize;
  std::vector<uint8_t> chunk(kChunkSize);
  int64_t total = 0;
  bool complete = false;
  for (;;) {
    const int got = ReadEntry(chunk.data(), kChunkSize);
    if (got == 0) complete = total == expected;
    if (got <= 0 || total + got > expected || !sink(chunk.data(), static_cast<size_t>(got))) break;
    total += got;
  }
  // Closing checks the CRC, but only of an entry read to its end.
  const bool crcMatches = CloseEntry();
  if (!complete || !crcMatches) DebugLog("zip: damaged entry: " + entry.zipFileName);
  return complete && crcMatches;
}

std::shared_ptr<TRamStream> ZipReader::ExtractFile(const std::string& name, int caseSensitive,
                                                   const std::string& password) {
  if (!m_zipFile) return nullptr;
  const auto entry = FindEntry(name, caseSensitive);
  // Sizes are checked before the block is allocated.
  if (!entry || !CanExtract(*entry)) return nullptr;
  // The block holds exactly the listed uncompressed size, which ReadWholeEntry never exceeds, so
  // the copies stay inside it.
  auto stream = ZipRamStream::ZCreate(entry->header.DataDescriptor.UncompressedSize, true, false);
  if (!stream) return nullptr;
  uint8_t* filled = stream->Data();
  const bool extracted = ReadWholeEntry(*entry, password, [&filled](const uint8_t* bytes, size_t count) {
    std::memcpy(filled, bytes, count);
    filled += count;
    return true;
  });
  // On any failure the partly filled block is dropped.
  return extracted ? stream : nullptr;
}

bool ZipReader::CheckEntry(int index) {
  // An index without an entry counts as a failed check.
  const ZipEntryPtr entry = getFileInfo(index);
  if (!entry) return false;
  const int64_t limit = m_extractLimit;
  // Verification reads entries of any size, so the limit is lifted and restored afterwards; the
  // sink discards the bytes.
  m_extractLimit = std::numeric_limits<int64_t>::max();
  const bool whole = ReadWholeEntry(*entry, "", [](const uint8_t*, size_t) { return true; });
  m_extractLimit = limit;
  return whole;
}

// caseSensitive is ignored.
int ZipReader::ExtractFileToDisk(const std::string& name, const std::string& destination, int /*caseSensitive*/,
                                 const std::string& password) {
  // The name is the listed entry's own, so the entry is found by it exactly.
  const auto entry = getFileInfoByName(name);
  if (!entry) return 0;
  return entry->IsDirectory() ? ExtractDirectory(*entry, destination)
                              : ExtractRegularFile(*entry, destination, password);
}

int ZipReader::ExtractDirectory(const SZipFileEntry& entry, const std::string& destination) {
  // An existing folder counts as success and keeps its time; only a newly created one is stamped.
  if (IsFolder(destination)) return 1;
  if (!CreateFolderWithParents(destination)) return 0;
  StampWithEntryTime(destination, entry);
  return 1;
}

int ZipReader::ExtractRegularFile(const SZipFileEntry& entry, const std::string& destination,
                                  const std::string& password) {
  // Sizes are checked before any folder or file is created.
  if (!m_zipFile || !CanExtract(entry)) return 0;
  CreatedFolders folders(FolderPart(destination));
  if (!folders.Exists()) return 0;
  auto file = AtomicFile::Create(destination, Durability::Scratch);
  if (!file) return 0;
  const bool extracted = ReadWholeEntry(entry, password, [&file](const uint8_t* bytes, size_t count) {
    try {
      // A write error becomes false, so ReadWholeEntry stops and closes the entry.
      file->Stream().WriteBytes(bytes, static_cast<int64_t>(count));
      return true;
    } catch (const StreamError&) {
      return false;
    }
  });
  if (!extracted || !file->Commit()) return 0;
  // Keep is called only once the file has been committed.
  folders.Keep();
  // Stamping after the commit puts the time on the final file.
  StampWithEntryTime(destination, entry);
  return 1;
}

}  // namespace strohvik
