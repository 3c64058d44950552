/*
 * Makes the target folder and then replaces the file in one atomic write; appending takes the same
 * path with the old bytes put in front.
 */
#include "output/generators/output_files.h"

#include <optional>
#include <string>

#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"

bool MakeFolderOf(const AnsiString& fileName) {
  const AnsiString folder = ExtractFilePath(fileName);
  // A bare file name has no folder part and needs nothing made.
  return folder.empty() || DirectoryExists(folder) || ForceDirectories(folder);
}

bool WriteOutputFile(const AnsiString& fileName, std::string_view text) {
  return MakeFolderOf(fileName) && WriteFileAtomic(fileName, text);
}

bool AppendOutputFile(const AnsiString& fileName, std::string_view text) {
  std::string bytes;
  if (FileExists(fileName)) {
    std::optional<std::string> old = ReadFileBytes(fileName);
    // Going on without the old bytes would replace the file with the new text alone.
    if (!old) return false;
    bytes = std::move(*old);
  }
  bytes += text;
  return WriteOutputFile(fileName, bytes);
}
