// The diary archive: "denik.dnk" and the trips' route members, worked on through the working
// copy in the temporary folder.

#include <algorithm>
#include <utility>
#include <vector>

#include "diary/diary.h"
#include "diary/trip_member_name.h"
#include "diary/trip_route_files.h"
#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"
#include "platform/zip/zip_archive.h"

namespace {

constexpr const char* kListName = "denik.dnk";
// Far above any real diary list or route file; a member declaring or giving more is not
// unpacked.
constexpr uint64_t kMemberCap = 256ull << 20;

bool IsArchiveMemberName(std::string_view name) { return name == kListName || IsTripMemberName(name); }

}  // namespace

bool TDenik::SaveArchive(const AnsiString& target) const {
  const AnsiString build = TempFolder() + "ulozit.dnz";
  DeleteFile(build);
  const AnsiString& source = FileExists(WorkingCopyPath) ? WorkingCopyPath : target;
  bool ok = !FileExists(source) || CopyFile(source, build, true);
  TZipArchive zip(IsArchiveMemberName);
  ok = ok && zip.OpenUpdate(build) && zip.AddBytes(kListName, ListBytes()) && zip.Close();
  ok = ok && CopyFile(build, target, true);
  DeleteFile(build);
  return ok;
}

bool TDenik::OpenArchive(const AnsiString& path) {
  TZipArchive zip(IsArchiveMemberName);
  if (!zip.OpenRead(path)) return false;
  if (zip.Contains(kListName)) {
    const std::optional<std::string> list = zip.Read(kListName, kMemberCap);
    if (!list) return false;
    try {
      ReadListBytes(*list);
    } catch (const EConvertError&) {
      return false;
    }
  }
  zip.Close();
  if (CopyFile(path, WorkingCopyPath, true)) return true;
  for (TVylet* trip : Trips) delete trip;
  Trips.clear();
  return false;
}

namespace {

// Where a trip's route comes from.
struct TRouteRefs {
  AnsiString ArchiveMember;
  AnsiString RouteFilePath;
  int32_t MapId = -1;
  int32_t RouteId = -1;
};

TRouteRefs SwapRefs(TVylet& trip, TRouteRefs refs) {
  std::swap(trip.ArchiveMember, refs.ArchiveMember);
  std::swap(trip.RouteFilePath, refs.RouteFilePath);
  std::swap(trip.MapId, refs.MapId);
  std::swap(trip.RouteId, refs.RouteId);
  return refs;
}

}  // namespace

bool TDenik::ConvertToArchive(TTripRouteFiles& files, const AnsiString& workingCopyPath, TProgressBar* progress) {
  const AnsiString temp = TempFolder();
  const AnsiString build = temp + "denik.dnz";
  DeleteFile(build);
  TZipArchive zip(IsArchiveMemberName);
  if (!zip.OpenUpdate(build)) return false;
  const int step = Trips.empty() ? 0 : 100 / Count();
  std::vector<AnsiString> members;
  std::vector<AnsiString> memberFiles;  // read when the archive is written, deleted after
  for (const TVylet* trip : Trips) {
    AnsiString member;
    const AnsiString routeFile = trip->WriteRouteToTemp(files, "temp_ulozit", progress, step);
    if (!routeFile.empty()) {
      member = TripMemberName(trip->ID, routeFile);
      DeleteFile(temp + member);
      if (RenameFile(temp + routeFile, temp + member) && zip.AddFile(member, temp + member))
        memberFiles.push_back(temp + member);
      else
        member.clear();
    }
    members.push_back(member);
  }
  // The list in the archive names only the members; the trips keep that state only when the
  // new working copy is in place.
  std::vector<TRouteRefs> old;
  for (size_t i = 0; i < Trips.size(); ++i) {
    TRouteRefs refs;
    refs.ArchiveMember = members[i];
    old.push_back(SwapRefs(*Trips[i], std::move(refs)));
  }
  const bool ok = zip.AddBytes(kListName, ListBytes()) && zip.Close() && CopyFile(build, workingCopyPath, true);
  if (!ok)
    for (size_t i = 0; i < Trips.size(); ++i) SwapRefs(*Trips[i], old[i]);
  for (const AnsiString& file : memberFiles) DeleteFile(file);
  DeleteFile(build);
  if (progress != nullptr) progress->SetPosition(0);
  return ok;
}

bool TDenik::Delete(TVylet* trip) {
  const auto it = std::find(Trips.begin(), Trips.end(), trip);
  if (it == Trips.end()) return false;
  bool ok = true;
  if (!trip->ArchiveMember.empty()) {
    TZipArchive zip;
    ok = zip.OpenUpdate(WorkingCopyPath);
    if (ok) {
      zip.Delete(trip->ArchiveMember);
      ok = zip.Close();
    }
  }
  Trips.erase(it);
  delete trip;
  return ok;
}

AnsiString TDenik::ExtractTripRoute(const TVylet& trip, TTripRouteFiles& files) const {
  // A name from a foreign archive never becomes a path: only an ID with a known extension is
  // unpacked, and always to the one viewing file.
  if (!IsTripMemberName(trip.ArchiveMember)) {
    files.DropRoute();
    return AnsiString();
  }
  const AnsiString extension = ExtractFileExt(trip.ArchiveMember);
  const AnsiString target = TempFolder() + "temp_prohlizet" + extension;
  TZipArchive zip(IsArchiveMemberName);
  if (!zip.OpenRead(WorkingCopyPath) || !zip.Extract(trip.ArchiveMember, target, kMemberCap)) {
    files.DropRoute();
    return AnsiString();
  }
  return files.LoadRoute(target, extension) ? target : AnsiString();
}
