/*
 * Commits several TAtomicFile objects as one with the help of a marker file, and settles markers
 * whose writers are gone. CommitTogether finishes all files, writes the marker, renames in list
 * order and removes the marker last. Settle reads such a marker back and decides from the
 * temporary files still present whether to complete the renames or undo them.
 * CompleteInterruptedCommits does this for one last target, RemoveInterruptedWrites for a whole
 * folder before it clears leftover temporary files. gCommitting, guarded by its lock, keeps other
 * threads of this process off a commit in progress.
 */
#include "platform/files/atomic_file_set.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/files/file_io.h"
#include "platform/files/native_path.h"
#include "platform/files/own_temporary_names.h"

namespace {

constexpr size_t kMaxMarker = size_t{1} << 16;

struct TEntry {
  std::string Temporary;  // native paths
  std::string Target;
};

// The markers this process is committing right now: its own living commits, which a
// completion on another thread must leave alone.
std::mutex gCommittingLock;
std::set<std::string> gCommitting;

// Holds the marker's name in gCommitting for its own lifetime, so each return from CommitTogether
// takes it out again.
class TCommitting {
 public:
  explicit TCommitting(std::string marker) : marker_(std::move(marker)) {
    const std::lock_guard lock(gCommittingLock);
    gCommitting.insert(marker_);
  }
  ~TCommitting() {
    const std::lock_guard lock(gCommittingLock);
    gCommitting.erase(marker_);
  }
  TCommitting(const TCommitting&) = delete;
  TCommitting& operator=(const TCommitting&) = delete;

 private:
  std::string marker_;
};

bool WriterAtWork(const std::string& marker, pid_t writer) {
  // A living foreign process counts as at work. For our own process id that proves nothing, since
  // the marker may be left from a commit that has already returned, so gCommitting decides.
  if (writer != getpid()) return ProcessAlive(writer);
  const std::lock_guard lock(gCommittingLock);
  return gCommitting.contains(marker);
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name.
std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The names are collected before the callers rename or delete anything, so they do not change a
// folder while reading it. A folder that cannot be opened gives an empty list.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
    closedir(dir);
  }
  return names;
}

// A path as the marker names it: by name when it lies in the marker's folder.
std::string MarkerForm(const std::string& path, const std::string& folder) {
  // ParseMarker puts the folder where it found the marker in front of such names.
  return FolderOf(path) == folder ? NameOf(path) : path;
}

std::string MarkerText(std::span<TAtomicFile* const> files, const std::string& folder) {
  // Each path ends with a zero byte, which no path can contain. Two files give four fields: first
  // temporary, first target, second temporary, second target.
  std::string text;
  for (const TAtomicFile* file : files) {
    text.append(MarkerForm(file->Temporary(), folder)).push_back('\0');
    text.append(MarkerForm(file->Target(), folder)).push_back('\0');
  }
  return text;
}

// The entries of a marker of the writer, or nothing when the text is not one: every
// temporary file must be the writer's own beside its target.
std::optional<std::vector<TEntry>> ParseMarker(std::string_view text, const std::string& folder,
                                               pid_t writer) {
  std::vector<std::string> fields;
  while (!text.empty()) {
    const size_t end = text.find('\0');
    // Text without a closing zero byte was cut short; like an empty field, it voids the whole
    // marker.
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    const std::string field(text.substr(0, end));
    fields.push_back(field.front() == '/' ? field : folder + "/" + field);
    text.remove_prefix(end + 1);
  }
  // CommitTogether writes a marker only for two files or more, so there are at least four fields,
  // in pairs.
  if (fields.size() < 4 || fields.size() % 2 != 0) return std::nullopt;
  std::vector<TEntry> entries;
  for (size_t i = 0; i < fields.size(); i += 2) {
    TEntry entry{fields[i], fields[i + 1]};
    const std::optional<TOwnFileName> own = ParseOwnFileName(NameOf(entry.Temporary));
    // Settle renames and deletes by these entries, so each must have the kind, writer, name and
    // folder that a temporary file of its target would have.
    if (!own || own->Kind != TOwnFileKind::Temporary || own->Writer != writer ||
        own->Name != OwnFileNamePart(NameOf(entry.Target)) ||
        FolderOf(entry.Temporary) != FolderOf(entry.Target)) {
      return std::nullopt;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

void SyncFoldersOf(const std::vector<TEntry>& entries) {
  std::set<std::string> folders;
  for (const TEntry& entry : entries) folders.insert(FolderOf(entry.Target));
  for (const std::string& folder : folders) SyncFolder(folder);
}

void RemoveMarker(const std::string& marker) {
  unlink(marker.c_str());
  // Synced so that the removed marker does not come back after a machine stop.
  SyncFolder(FolderOf(marker));
}

// Finishes the commit of one marker whose writer is gone: forward when the temporary files
// left are the last ones of the list, else it was a roll-back. False when it is left.
bool Settle(const std::string& marker, pid_t writer) {
  if (WriterAtWork(marker, writer)) return false;
  const std::optional<std::string> text = ReadNativeFileBytes(marker, kMaxMarker);
  // An unreadable marker counts as settled only when it is gone; one that still stands is reported
  // as left.
  if (!text) return !Exists(marker);  // settled by someone else meanwhile
  const std::optional<std::vector<TEntry>> entries = ParseMarker(*text, FolderOf(marker), writer);
  if (!entries) {
    RemoveMarker(marker);  // damaged: nothing it says can be finished
    return true;
  }
  std::vector<bool> present;
  for (const TEntry& entry : *entries) present.push_back(Exists(entry.Temporary));
  bool forward = true;
  // Forward unless a present file is followed by a missing one. With three files, missing,
  // present, present is a commit cut short after one rename; present, present, missing is a
  // roll-back cut short after one removal. All present or all missing also goes forward.
  for (size_t i = 1; i < present.size(); ++i) forward = forward && (!present[i - 1] || present[i]);
  if (forward) {
    for (size_t i = 0; i < entries->size(); ++i) {
      const TEntry& entry = (*entries)[i];
      // A failed rename matters only while the temporary file is still there; otherwise someone
      // else has moved it meanwhile. Returning here leaves the marker for another try.
      if (present[i] && rename(entry.Temporary.c_str(), entry.Target.c_str()) != 0 &&
          Exists(entry.Temporary)) {
        return false;
      }
    }
    // The renames must be durable before the marker goes, or a machine stop could lose both.
    SyncFoldersOf(*entries);
  } else {
    for (size_t i = entries->size(); i-- > 0;) unlink((*entries)[i].Temporary.c_str());
  }
  RemoveMarker(marker);
  return true;
}

// The temporary files a marker names (empty for a marker that names none that count).
std::vector<std::string> NamedTemporaries(const std::string& marker, pid_t writer) {
  std::vector<std::string> named;
  const std::optional<std::string> text = ReadNativeFileBytes(marker, kMaxMarker);
  if (!text) return named;
  if (const auto entries = ParseMarker(*text, FolderOf(marker), writer)) {
    for (const TEntry& entry : *entries) named.push_back(entry.Temporary);
  }
  return named;
}

void AbandonFromTheLast(std::span<TAtomicFile* const> files) {
  // Removing from the end keeps the pattern by which Settle recognises a roll-back, should this be
  // cut short while a marker stands.
  for (size_t i = files.size(); i-- > 0;) files[i]->Abandon();
}

}  // namespace

bool CommitTogether(std::span<TAtomicFile* const> files) {
  if (files.empty()) return true;
  if (files.size() == 1) return files[0]->Commit();
  for (TAtomicFile* file : files) {
    // Every file must be complete on disk before the marker exists, because Settle renames the
    // files without looking at their contents.
    if (!file->Finish()) {
      AbandonFromTheLast(files);
      return false;
    }
  }
  const std::string folder = FolderOf(files.back()->Target());
  const std::string marker =
      folder + "/" + OwnFileName(TOwnFileKind::CommitMarker, NameOf(files.back()->Target()));
  // Registered before the marker appears on disk, so another thread cannot find it and take it for
  // an abandoned one.
  const TCommitting committing(marker);
  TAtomicFile markerFile(TNativeTarget{marker});
  // This Commit also syncs the marker's folder, so the marker is on disk before the first target
  // changes.
  if (!markerFile.Write(MarkerText(files, folder)) || !markerFile.Commit()) {
    AbandonFromTheLast(files);
    return false;
  }
  // No target has changed yet, so this is the last point where everything can be undone; the
  // temporary files go before the marker that names them.
  if (!files[0]->Replace()) {
    AbandonFromTheLast(files);
    RemoveMarker(marker);
    return false;
  }
  for (size_t i = 1; i < files.size(); ++i) {
    if (!files[i]->Replace()) {
      // The first target is already new, so there is no way back. Keep starts with the file whose
      // rename failed, as it is still finished and waiting.
      for (; i < files.size(); ++i) files[i]->Keep();  // the marker finishes them later
      return false;
    }
  }
  std::vector<TEntry> entries;
  // SyncFoldersOf looks only at the targets, so the temporary names are left empty.
  for (const TAtomicFile* file : files) entries.push_back({std::string(), file->Target()});
  SyncFoldersOf(entries);
  RemoveMarker(marker);
  return true;
}

bool CompleteInterruptedCommits(const AnsiString& lastTarget) {
  const std::string target = ResolveLinks(NativePath(lastTarget));
  const std::string folder = FolderOf(target);
  const std::string name = NameOf(target);
  bool settled = true;
  for (const std::string& entry : NamesIn(folder)) {
    const std::optional<TOwnFileName> own = ParseOwnFileName(entry);
    if (own && own->Kind == TOwnFileKind::CommitMarker && own->Name == OwnFileNamePart(name)) {
      // Settle stands before the &&, so the remaining markers are still tried after one could not
      // be settled.
      settled = Settle(folder + "/" + entry, own->Writer) && settled;
    }
  }
  return settled;
}

void RemoveInterruptedWrites(const AnsiString& folderName) {
  std::string folder = NativePath(folderName);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  const std::vector<std::string> names = NamesIn(folder);
  std::set<std::string> named;  // by markers still standing
  for (const std::string& entry : names) {
    const std::optional<TOwnFileName> own = ParseOwnFileName(entry);
    if (!own || own->Kind != TOwnFileKind::CommitMarker) continue;
    const std::string marker = folder + "/" + entry;
    if (!Settle(marker, own->Writer)) {
      // A marker left standing, by a living writer or a failed rename, still needs its files, so
      // the second pass must spare them.
      for (std::string& temporary : NamedTemporaries(marker, own->Writer)) named.insert(std::move(temporary));
    }
  }
  for (const std::string& entry : names) {
    const std::optional<TOwnFileName> own = ParseOwnFileName(entry);
    if (!own || own->Kind != TOwnFileKind::Temporary || own->Writer == getpid() || ProcessAlive(own->Writer))
      continue;
    const std::string path = folder + "/" + entry;
    struct stat st;
    // The listing predates the first pass, so a name may be gone by now; lstat skips it, along
    // with anything that is not a regular file.
    if (!named.contains(path) && lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(path.c_str());
  }
}
