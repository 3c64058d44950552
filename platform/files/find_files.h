#pragma once
// Listing a folder by a Windows-style file mask.

#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

// "*" any run of characters, "?" exactly one; letters compare ASCII case-insensitively, as
// Windows users expect of "*.OBL". A mask ending in ".*" also matches names without a dot,
// so "*.*" matches every name.
bool MatchesMask(std::string_view name, std::string_view mask);
// Names (not paths) of the files in folder that match mask, in byte order. Folders are left
// out, and so are names Windows-1250 cannot spell, which the program could not open.
std::vector<AnsiString> FindFiles(const AnsiString& folder, std::string_view mask);
