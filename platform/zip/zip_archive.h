#pragma once
// ZIP archives: reading members into memory or to a file, and updating an archive by adding,
// replacing and deleting members. An update is written, when the archive is closed, into a
// temporary file beside it that then replaces it, so an interrupted update leaves the old
// archive readable.
//
// Member names are the archive's raw bytes. Only plain names are read, extracted or added:
// no folder parts, no "..", nothing absolute, no control bytes; the caller narrows that
// further with its own rule. Members with other names are listed and kept on update.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

struct zip;

struct TZipMember {
  AnsiString Name;
  uint64_t Size = 0;  // uncompressed, as declared (a file added: its size when added)
};

// A name that can only mean a file at the archive's root.
bool IsPlainMemberName(std::string_view name);

class TZipArchive {
 public:
  using TAcceptName = std::function<bool(std::string_view name)>;

  // accept: the names this caller uses besides being plain; empty accepts every plain name.
  explicit TZipArchive(TAcceptName accept = {});
  // An update not closed is given up; the archive stays as it was.
  ~TZipArchive();
  TZipArchive(const TZipArchive&) = delete;
  TZipArchive& operator=(const TZipArchive&) = delete;

  // False for a missing, damaged or non-ZIP file.
  bool OpenRead(const AnsiString& path);
  // A missing file is a new, empty archive (written at Close); false for a damaged or
  // non-ZIP file, which is left alone.
  bool OpenUpdate(const AnsiString& path);
  bool IsOpen() const { return open_; }

  // Every member, in archive order, with the changes made so far.
  std::vector<TZipMember> Members() const;
  bool Contains(std::string_view name) const;

  // A member as it was in the opened archive. Nothing for a name not accepted, a member
  // added or replaced since opening, one declaring or giving more than maxBytes, and one
  // whose data is damaged.
  std::optional<std::string> Read(std::string_view name, uint64_t maxBytes) const;
  // The same member written to target (atomically), a path the caller chose. False, with
  // nothing written, on any of Read's failures or when target cannot be written.
  bool Extract(std::string_view name, const AnsiString& target, uint64_t maxBytes) const;

  // Update mode: adds the member or replaces the one of that name. The file is read at
  // Close and must stay until then. False for a name not accepted or a missing file.
  bool AddFile(std::string_view name, const AnsiString& sourcePath);
  bool AddBytes(std::string_view name, std::string bytes);
  // False when there is no such member.
  bool Delete(std::string_view name);

  // Update mode: writes the archive when anything changed. False when it could not be
  // written (a source file gone, a full disk): the old archive then stays as it was. The
  // archive is closed either way.
  bool Close();

  // Members written from now on use deflate's fastest level in place of its default.
  void SetFastestCompression(bool fastest) { fastest_ = fastest; }

 private:
  struct TEntry {
    std::string Name;
    int64_t OldIndex = -1;  // in the opened archive; -1 for a member added since
    std::string SourcePath;  // native; empty for bytes
    std::shared_ptr<const std::string> Bytes;
    uint64_t Size = 0;
  };

  bool Open(const AnsiString& path, bool update);
  bool Accepts(std::string_view name) const;
  const TEntry* Find(std::string_view name) const;
  bool Replace(TEntry entry);
  bool ReadOld(const TEntry& entry, uint64_t maxBytes, const std::function<bool(const char*, size_t)>& sink) const;
  bool WriteUpdate();
  void Reset();

  TAcceptName accept_;
  zip* archive_ = nullptr;
  AnsiString path_;
  std::vector<TEntry> entries_;
  bool open_ = false;
  bool update_ = false;
  bool changed_ = false;
  bool fastest_ = false;
};
