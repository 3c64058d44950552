#pragma once
// The names of the program's own temporary files: hidden, beside the file they become, and
// carrying the writing process's ID, so that a later run can tell the files that no living
// process writes any more from those of a run still going, and from every other program's.
//
//   "." + name + ".tmp-" + pid + "-" + six of [0-9a-z]      a file being written
//   "." + name + ".commit-" + pid + "-" + six of [0-9a-z]   the marker of files replaced together

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

enum class TOwnFileKind { Temporary, CommitMarker };

struct TOwnFileName {
  TOwnFileKind Kind;
  std::string Name;  // of the file it stands for
  pid_t Writer;
};

// A new name of the kind for name (cut to 200 bytes), written by this process; the suffix
// differs from call to call.
std::string OwnFileName(TOwnFileKind kind, std::string_view name);
// The part of name that the own files' names carry.
std::string_view OwnFileNamePart(std::string_view name);
// What a folder entry's name says when it has exactly one of the two forms, else nothing.
std::optional<TOwnFileName> ParseOwnFileName(std::string_view fileName);
// A process ID as the names carry it: decimal digits without a leading zero.
std::optional<pid_t> ParseProcessId(std::string_view text);
// Whether a process with the ID exists (one of another user counts too). A reused ID keeps
// an abandoned file a while longer; it never makes a living writer's file look abandoned.
bool ProcessAlive(pid_t pid);
