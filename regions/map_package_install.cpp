/*
 * Unpacks the wanted members of a zip into a work folder, loads the region file from there to
 * check it, and only then writes to the maps folder. InstallMapPackage runs these stages in order,
 * and a failed one returns early with its own message. After the check the path splits: a map with
 * a replayed journal is saved from memory, otherwise ReplacePair copies the unpacked files.
 */
#include "regions/map_package_install.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/constants.h"
#include "platform/files/atomic_file.h"
#include "platform/files/atomic_file_set.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/files/native_path.h"
#include "platform/text/numbers.h"
#include "platform/zip/zip_archive.h"
#include "regions/region.h"
#include "regions/region_files.h"

namespace {

const AnsiString kCannotOpen = "Bal\xED\xE8" "ek mapy # nelze otev\xF8\xEDt.";
const AnsiString kNoRegionFile = "Bal\xED\xE8" "ek mapy # neobsahuje jej\xED soubor mapy.";
const AnsiString kAmbiguous = "Bal\xED\xE8" "ek mapy # obsahuje jej\xED soubor v\xEC" "kr\xE1t.";
const AnsiString kCannotUnpack = "Bal\xED\xE8" "ek mapy # nelze rozbalit.";
const AnsiString kBadRegionFile = "Soubor mapy v bal\xED\xE8ku # je po\x9Akozen\xFD nebo pat\xF8\xED jin\xE9 map\xEC.";
const AnsiString kCannotWrite = "Mapu # nelze ulo\x9Eit do slo\x9Eky map.";

// The text must hold a '#': the first one gives way to the number, and with none find returns npos
// and replace throws.
AnsiString Message(const AnsiString& text, const AnsiString& number) {
  AnsiString result = text;
  result.replace(result.find('#'), 1, number);
  return result;
}

// A folder of its own in the private temporary folder, removed with what was unpacked.
class TWorkFolder {
 public:
  // An empty path stands for failure, which the caller must test. The process ID keeps concurrent
  // runs apart and the counter separates installs within a run: process 412 gets mapa412_1/, then
  // mapa412_2/.
  TWorkFolder() {
    static std::atomic<int> counter{0};
    const AnsiString base = PrivateTempFolder();
    if (base.empty()) return;
    path_ = base + "mapa" + IntToStr(getpid()) + "_" + IntToStr(++counter) + "/";
    // Clearing the path when creation fails keeps the destructor from deleting a folder this
    // object did not make.
    if (!CreateDir(path_, 0700)) path_.clear();
  }
  ~TWorkFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(NativePath(path_), ignored);
  }
  TWorkFolder(const TWorkFolder&) = delete;
  TWorkFolder& operator=(const TWorkFolder&) = delete;

  const AnsiString& Path() const { return path_; }

 private:
  AnsiString path_;
};

// The members to take: the map's number with each extension, whatever their case.
struct TPackageMembers {
  std::optional<AnsiString> Region;
  std::optional<AnsiString> Media;
  std::optional<AnsiString> Routes;
};

// Only the name is lowered, so the wanted text must already be in lower case to match.
bool SameName(std::string_view name, const AnsiString& wanted) {
  return name.size() == wanted.size() && AnsiLowerCase(AnsiString(name)) == wanted;
}

// Commits the unpacked pair over the installed one; a missing media member leaves the
// installed media file.
bool ReplacePair(const AnsiString& work, const AnsiString& number, bool withMedia, const AnsiString& mapsFolder) {
  const AnsiString regionTarget = MapFilePath(mapsFolder, number, RegionFileExtension);
  // Commits left unfinished by an earlier run are settled before new files are opened for the same
  // targets; if that fails, nothing is replaced.
  if (!CompleteInterruptedCommits(regionTarget)) return false;
  std::optional<TAtomicFile> media;
  if (withMedia) {
    media.emplace(MapFilePath(mapsFolder, number, MediaFileExtension));
    if (!media->IsOpen() || !CopyFileInto(MapFilePath(work, number, MediaFileExtension), *media)) return false;
  }
  TAtomicFile region(regionTarget);
  if (!region.IsOpen() || !CopyFileInto(MapFilePath(work, number, RegionFileExtension), region)) return false;
  std::vector<TAtomicFile*> pair;
  if (media) pair.push_back(&*media);
  pair.push_back(&region);
  return CommitTogether(pair);
}

}  // namespace

TMapPackageResult InstallMapPackage(const AnsiString& packageFile, const AnsiString& number,
                                    const AnsiString& mapsFolder, const TMapPackageOptions& options) {
  TMapPackageResult result;
  const AnsiString regionName = number + AnsiString(RegionFileExtension);
  const AnsiString mediaName = number + AnsiString(MediaFileExtension);
  const AnsiString routesName = number + RouteListExtension;
  // The filter captures the three names by reference, so they are declared before the archive and
  // outlive it.
  TZipArchive archive([&](std::string_view name) {
    return SameName(name, regionName) || SameName(name, mediaName) || SameName(name, routesName);
  });
  if (!archive.OpenRead(packageFile)) {
    result.Message = Message(kCannotOpen, number);
    return result;
  }
  TPackageMembers members;
  for (const TZipMember& member : archive.Members()) {
    if (!IsPlainMemberName(member.Name)) continue;
    std::optional<AnsiString>* slot = SameName(member.Name, regionName)  ? &members.Region
                                      : SameName(member.Name, mediaName) ? &members.Media
                                      : SameName(member.Name, routesName) ? &members.Routes
                                                                          : nullptr;
    if (slot == nullptr) continue;
    // Matching ignores case, so 12.obl and 12.OBL compete for one slot; the package is refused
    // rather than one of them picked.
    if (slot->has_value()) {
      result.Message = Message(kAmbiguous, number);
      return result;
    }
    *slot = member.Name;
  }
  if (!members.Region) {
    result.Message = Message(kNoRegionFile, number);
    return result;
  }

  TWorkFolder work;
  // An absent member counts as unpacked, since the region's presence was settled above. Output
  // names are built from the number, so a member 12.OBL lands as 12.obl, where the later copies
  // look for it.
  const auto unpack = [&](const std::optional<AnsiString>& member, std::string_view extension) {
    return !member || archive.Extract(*member, MapFilePath(work.Path(), number, extension), options.MaxMemberBytes);
  };
  if (work.Path().empty() || !unpack(members.Region, RegionFileExtension) ||
      !unpack(members.Media, MediaFileExtension) || !unpack(members.Routes, RouteListExtension)) {
    result.Message = Message(kCannotUnpack, number);
    return result;
  }

  // The replay finds ways through the places' way lists and the save writes each place's
  // media from its linked items, so a map to replay onto is loaded linked.
  const bool replay =
      options.ReplayJournal && FileExists(MapFilePath(mapsFolder, number, JournalFileExtension));
  TOblast map;
  map.SetFileName(number);
  TRegionFileState state = TRegionFileState::Unreadable;
  try {
    map.Load(work.Path(), replay, true, "", nullptr, 0, &state);
  } catch (const std::exception&) {
    state = TRegionFileState::Damaged;
  }
  // The number asked for must equal the ID inside the file: a package for 12 that holds map 15
  // ends here, with nothing yet written to the maps folder.
  if (state != TRegionFileState::Whole || map.ID != StrToIntDef(number, -1)) {
    result.Message = Message(kBadRegionFile, number);
    return result;
  }

  bool saved = false;
  // Without a journal, or when applying it returns false, the unpacked files go in as they are and
  // JournalReplayed stays false. A replayed map whose save fails does not fall back to them.
  if (replay && map.ApplyEditJournalFile(mapsFolder, nullptr, nullptr, 0)) {
    saved = map.Save(mapsFolder);
    result.JournalReplayed = saved;
  } else {
    saved = ReplacePair(work.Path(), number, members.Media.has_value(), mapsFolder);
  }
  // A route list already in the maps folder skips this block and leaves saved true, so keeping the
  // old list is no failure.
  if (saved && members.Routes && !FileExists(MapFilePath(mapsFolder, number, RouteListExtension))) {
    TAtomicFile routes(MapFilePath(mapsFolder, number, RouteListExtension));
    saved = routes.IsOpen() && CopyFileInto(MapFilePath(work.Path(), number, RouteListExtension), routes) &&
            routes.Commit();
  }
  if (!saved) {
    result.Message = Message(kCannotWrite, number);
    return result;
  }
  result.Installed = true;
  return result;
}
