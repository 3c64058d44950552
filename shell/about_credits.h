#pragma once
// The credits of the about box: the program's authors (settings of the build), then each
// installed map but the sample one (ID 0) with its administrator.

#include <vector>

#include "platform/text/ansi_string.h"

class THlavicky;

// The author lines of the build, neutral placeholders unless the build sets them.
AnsiString ProgramAuthorName();
AnsiString ProgramAuthorEmail();

// One line each: "Program", the author, "(" + e-mail + ")", "---"; then per map whose ID is
// not 0 its name, its administrator and "(" + address + ")", and "---" after it unless its
// header is the last of the catalogue.
std::vector<AnsiString> AboutCredits(const THlavicky& headers);
