// KMZ files: a KML document as the member "doc.kml" of a ZIP archive.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "gps/gps_data.h"
#include "gps/kmz_document.h"
#include "gps/ozi_fields.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/zip/zip_archive.h"
#include "routing/route.h"

namespace {

constexpr const char* kDocumentMember = "doc.kml";
// Far above any real track; keeps a crafted archive from filling the memory.
constexpr uint64_t kMaxDocumentBytes = 512ull << 20;

bool IsDocumentMember(std::string_view name) { return name == kDocumentMember; }

// A name in the private temporary folder that no other call of this run uses.
AnsiString TemporaryArchivePath() {
  static std::atomic<unsigned> serial{0};
  return PrivateTempFolder() + "kmz_" + std::to_string(++serial) + ".zip";
}

}  // namespace

std::optional<std::string> ReadKmzDocument(const AnsiString& path) {
  TZipArchive archive(IsDocumentMember);
  if (!archive.OpenRead(path)) return std::nullopt;
  return archive.Read(kDocumentMember, kMaxDocumentBytes);
}

bool TGpx::LoadKmz(const AnsiString& path, TElevationLookup* lookup) {
  TooLarge = false;  // the member has a cap of its own
  std::optional<std::string> document = ReadKmzDocument(path);
  if (!document) return false;
  ReadKml(std::move(*document), lookup);
  return true;
}

bool TTrasa::ExportKmz(const AnsiString& path) {
  const AnsiString fileName = RouteFileName(path, ".kmz");
  if (PrivateTempFolder().empty()) return false;
  const AnsiString built = TemporaryArchivePath();
  bool closed = false;
  {
    TZipArchive archive(IsDocumentMember);
    if (archive.OpenUpdate(built) && archive.AddBytes(kDocumentMember, KmlDocument(kDocumentMember)))
      closed = archive.Close();
  }
  // The archive is copied beside the target and renamed over it, so a failure anywhere leaves
  // the old file, or none, rather than an empty archive.
  const std::optional<std::string> bytes = closed ? ReadFileBytes(built) : std::nullopt;
  DeleteFile(built);
  return bytes && WriteFileAtomic(fileName, *bytes);
}
