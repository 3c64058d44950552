/*
 * Checks how paths are taken apart and changed as plain text, without touching the disk. A table
 * gives the expected parts of each path, and separate tests cover replacing the extension and
 * adding the final slash.
 */
#include "platform/files/path_names.h"

#include <gtest/gtest.h>

namespace {

struct TPathCase {
  const char* path;
  const char* name;
  const char* folder;
  const char* ext;
  const char* stem;
};

// In each row folder + stem + ext gives the path again. A dot counts only after the last slash, so
// "/dir.d/name" has no extension, while ".skryty" is all extension with an empty stem.
const TPathCase PathCases[] = {
    {"/data/Mapy/12.obl", "12.obl", "/data/Mapy/", ".obl", "12"},
    {"trasa.t", "trasa.t", "", ".t", "trasa"},
    {"/data/Mapy/", "", "/data/Mapy/", "", ""},
    {"/dir.d/name", "name", "/dir.d/", "", "name"},
    {"/a/archiv.tar.gz", "archiv.tar.gz", "/a/", ".gz", "archiv.tar"},
    {"/a/.skryty", ".skryty", "/a/", ".skryty", ""},
    {"/a/konec.", "konec.", "/a/", ".", "konec"},
    {"", "", "", "", ""},
};

TEST(PathNames, SplitsAtTheLastDelimiterAndDot) {
  for (const TPathCase& c : PathCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(ExtractFileName(c.path), c.name);
    EXPECT_EQ(ExtractFilePath(c.path), c.folder);
    EXPECT_EQ(ExtractFileExt(c.path), c.ext);
    EXPECT_EQ(ExtractFileStem(c.path), c.stem);
  }
}

TEST(PathNames, ChangeFileExtReplacesOrAppends) {
  EXPECT_EQ(ChangeFileExt("/m/12.obl", ".dat"), "/m/12.dat");
  EXPECT_EQ(ChangeFileExt("/m/12", ".dat"), "/m/12.dat");
  EXPECT_EQ(ChangeFileExt("/m.d/12", ".txt"), "/m.d/12.txt");
  // An empty extension takes the dot away too.
  EXPECT_EQ(ChangeFileExt("/m/12.obl", ""), "/m/12");
}

TEST(PathNames, IncludeTrailingPathDelimiterKeepsEmptyEmpty) {
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/b"), "/a/b/");
  EXPECT_EQ(IncludeTrailingPathDelimiter("/a/b/"), "/a/b/");
  // Adding a slash to empty text would turn "no folder" into the root folder.
  EXPECT_EQ(IncludeTrailingPathDelimiter(""), "");
}

}  // namespace
