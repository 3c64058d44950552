/*
 * Holds an archive as a list of entries, each standing for a member of the opened file, bytes in
 * memory or a source file on disk. Opening fills the list, Replace and Delete edit only the list,
 * and Close has WriteUpdate build a new archive from it and put that in the old one's place. The
 * opened archive must stay open until then, because kept members are copied out of it. Read and
 * Extract both go through ReadOld, which serves only members of the opened file.
 */
#include "platform/zip/zip_archive.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"

namespace {

// What libzip writes for an archive without members it does not write at all.
constexpr char kEmptyArchive[22] = {'P', 'K', 5, 6};

}  // namespace

bool IsPlainMemberName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // Unsigned, so that bytes from 0x80 up pass: as a signed char they would be negative and fail
  // the test against 0x20.
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

TZipArchive::TZipArchive(TAcceptName accept) : accept_(std::move(accept)) {}

TZipArchive::~TZipArchive() { Reset(); }

// zip_discard closes the handle without writing. The accept rule and the compression setting are
// kept for the next archive opened.
void TZipArchive::Reset() {
  if (archive_ != nullptr) zip_discard(archive_);
  archive_ = nullptr;
  entries_.clear();
  path_.clear();
  open_ = update_ = changed_ = false;
}

bool TZipArchive::OpenRead(const AnsiString& path) { return Open(path, false); }

bool TZipArchive::OpenUpdate(const AnsiString& path) { return Open(path, true); }

bool TZipArchive::Open(const AnsiString& path, bool update) {
  Reset();
  const std::string native = NativePath(path);
  // For an update of a missing file archive_ stays null, which Close later takes as the sign of a
  // new archive.
  if (!update || FileExists(path)) {
    int error = 0;
    // Read-only even for an update, since changes go to a new file; ZIP_CHECKCONS adds stricter
    // consistency checks, and failing them fails the open.
    archive_ = zip_open(native.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive_ == nullptr) return false;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
      zip_stat_t st;
      zip_stat_init(&st);
      if (zip_stat_index(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0 || st.name == nullptr) {
        Reset();
        return false;
      }
      TEntry entry;
      entry.Name = st.name;
      entry.OldIndex = i;
      entry.Size = (st.valid & ZIP_STAT_SIZE) != 0 ? st.size : 0;
      // A later member of the same name cannot be told apart by name, nor written again.
      if (Find(entry.Name) == nullptr) entries_.push_back(std::move(entry));
    }
  }
  path_ = path;
  open_ = true;
  update_ = update;
  return true;
}

// The plain-name test comes first, so the caller's rule can narrow what is accepted but not widen
// it.
bool TZipArchive::Accepts(std::string_view name) const { return IsPlainMemberName(name) && (!accept_ || accept_(name)); }

// The pointer is into entries_ and holds only until the list is next changed.
const TZipArchive::TEntry* TZipArchive::Find(std::string_view name) const {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return e.Name == name; });
  return it == entries_.end() ? nullptr : &*it;
}

std::vector<TZipMember> TZipArchive::Members() const {
  std::vector<TZipMember> members;
  for (const TEntry& e : entries_) members.push_back({e.Name, e.Size});
  return members;
}

bool TZipArchive::Contains(std::string_view name) const { return Find(name) != nullptr; }

bool TZipArchive::ReadOld(const TEntry& entry, uint64_t maxBytes,
                          const std::function<bool(const char*, size_t)>& sink) const {
  // An added or replaced member has OldIndex -1 and is refused here, as is one whose declared size
  // is already over the limit.
  if (entry.OldIndex < 0 || entry.Size > maxBytes) return false;
  zip_file_t* file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(entry.OldIndex), 0);
  if (file == nullptr) return false;
  std::unique_ptr<char[]> buffer(new char[65536]);
  uint64_t total = 0;
  bool ok = true;
  for (;;) {
    const zip_int64_t n = zip_fread(file, buffer.get(), 65536);
    if (n < 0) ok = false;  // damaged data or a wrong checksum
    if (n <= 0) break;
    total += static_cast<uint64_t>(n);
    // The declared size may be false, so the bytes are counted too, and before sink gets them:
    // sink is not handed more than maxBytes in total.
    if (total > maxBytes || !sink(buffer.get(), static_cast<size_t>(n))) {
      ok = false;
      break;
    }
  }
  // zip_fclose stands first so that it runs even when ok is already false.
  ok = zip_fclose(file) == 0 && ok;
  return ok && total == entry.Size;
}

std::optional<std::string> TZipArchive::Read(std::string_view name, uint64_t maxBytes) const {
  const TEntry* entry = Find(name);
  if (entry == nullptr || !Accepts(name)) return std::nullopt;
  std::string bytes;
  if (!ReadOld(*entry, maxBytes, [&](const char* data, size_t size) {
        bytes.append(data, size);
        return true;
      }))
    return std::nullopt;
  return bytes;
}

bool TZipArchive::Extract(std::string_view name, const AnsiString& target, uint64_t maxBytes) const {
  const TEntry* entry = Find(name);
  if (entry == nullptr || !Accepts(name)) return false;
  TAtomicFile file(target);
  // The order matters: Commit is reached only after the whole member was read, matched its
  // declared size and was written.
  return file.IsOpen() &&
         ReadOld(*entry, maxBytes, [&](const char* data, size_t size) { return file.Write(data, size); }) &&
         file.Commit();
}

// A replaced member keeps its place in the list. The new entry's OldIndex of -1 makes WriteUpdate
// take the new content and not the old member.
bool TZipArchive::Replace(TEntry entry) {
  if (!open_ || !update_ || !Accepts(entry.Name)) return false;
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return e.Name == entry.Name; });
  if (it != entries_.end())
    *it = std::move(entry);
  else
    entries_.push_back(std::move(entry));
  changed_ = true;
  return true;
}

bool TZipArchive::AddFile(std::string_view name, const AnsiString& sourcePath) {
  if (!FileExists(sourcePath)) return false;
  TEntry entry;
  entry.Name = std::string(name);
  entry.SourcePath = NativePath(sourcePath);
  // A negative FileSize counts as 0, as it would turn into a huge unsigned number. This size is
  // only for listing; the content is read at Close.
  entry.Size = static_cast<uint64_t>(std::max<int64_t>(0, FileSize(sourcePath)));
  return Replace(std::move(entry));
}

bool TZipArchive::AddBytes(std::string_view name, std::string bytes) {
  TEntry entry;
  entry.Name = std::string(name);
  entry.Size = bytes.size();
  entry.Bytes = std::make_shared<const std::string>(std::move(bytes));
  return Replace(std::move(entry));
}

// Names are not put through Accepts here, so a member that cannot be read or added can still be
// deleted.
bool TZipArchive::Delete(std::string_view name) {
  if (!open_ || !update_) return false;
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const TEntry& e) { return e.Name == name; });
  if (it == entries_.end()) return false;
  entries_.erase(it);
  changed_ = true;
  return true;
}

bool TZipArchive::WriteUpdate() {
  if (entries_.empty()) return WriteFileAtomic(path_, std::string_view(kEmptyArchive, sizeof kEmptyArchive));
  const std::string temp = CreateTempFileBeside(path_);
  if (temp.empty()) return false;
  int error = 0;
  zip_t* out = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  bool ok = out != nullptr;
  for (size_t i = 0; ok && i < entries_.size(); ++i) {
    const TEntry& e = entries_[i];
    // zip_source_buffer neither copies nor frees the bytes, so the entry must hold them until
    // zip_close. Bytes is tested as a pointer: an empty byte member still has one and is not
    // mistaken for a file.
    zip_source_t* source =
        e.OldIndex >= 0 ? zip_source_zip(out, archive_, static_cast<zip_uint64_t>(e.OldIndex), 0, 0, -1)
        : e.Bytes       ? zip_source_buffer(out, e.Bytes->data(), e.Bytes->size(), 0)
                        : zip_source_file(out, e.SourcePath.c_str(), 0, -1);
    ok = source != nullptr;
    const zip_int64_t added = ok ? zip_file_add(out, e.Name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    // zip_file_add takes over the source only when it succeeds; after a failure it must be freed
    // here.
    if (ok && added < 0) {
      zip_source_free(source);
      ok = false;
    }
    // The setting is looked at only now, so it also covers members added before it was made;
    // members copied from the old archive are left out.
    if (ok && fastest_ && e.OldIndex < 0)
      ok = zip_set_file_compression(out, static_cast<zip_uint64_t>(added), ZIP_CM_DEFLATE, 1) == 0;
    // A regular file its owner may write and others only read: unpacked, it is not left
    // world-writable.
    constexpr zip_uint32_t kRegularFile0644 = 0100644;
    // The Unix mode belongs in the upper 16 bits of the attributes: octal 0100644 is 0x81A4,
    // shifted to 0x81A40000.
    if (ok && e.OldIndex < 0)
      ok = zip_file_set_external_attributes(out, static_cast<zip_uint64_t>(added), 0, ZIP_OPSYS_UNIX,
                                            kRegularFile0644 << 16) == 0;
  }
  // The members copied from the old archive are read from it while this one is written.
  if (ok) ok = zip_close(out) == 0;
  if (!ok && out != nullptr) zip_discard(out);  // a failed close keeps the archive open
  if (!ok) {
    std::remove(temp.c_str());
    return false;
  }
  return CommitTempFile(temp, path_);
}

bool TZipArchive::Close() {
  bool ok = open_;
  // An unchanged update of an existing archive writes nothing and succeeds, while a new archive is
  // written even when empty. Reset must come after the write, which needs the entries and the old
  // handle.
  if (open_ && update_ && (changed_ || archive_ == nullptr)) ok = WriteUpdate();
  Reset();
  return ok;
}
