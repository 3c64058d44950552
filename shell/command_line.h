#pragma once
// The program's command line as the program reads it later: ParamStr(0) is the program,
// ParamStr(1) the first argument, and so on.

#include <vector>

#include "platform/text/ansi_string.h"

// Keeps the arguments of main. An argument that the program's 8-bit text cannot spell is
// kept as an empty text: no file by that name could be opened.
void SetCommandLine(int argc, const char* const* argv);
void SetCommandLine(std::vector<AnsiString> arguments);
// The number of arguments after the program.
int ParamCount();
// Empty beyond the last argument.
AnsiString ParamStr(int index);
// The extension of the first argument with its dot, lower-cased; empty without one.
AnsiString CommandLineExtension();
