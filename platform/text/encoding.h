#pragma once
// Conversion between the model's Windows-1250 bytes and UTF-8 (file names, the UI, XML).

#include <string>
#include <string_view>

#include "platform/text/ansi_string.h"

// Every Windows-1250 byte has a Unicode character except 0x81, 0x83, 0x88, 0x90, 0x98,
// which come out as U+FFFD.
std::string AnsiToUtf8(std::string_view ansi);
// Characters Windows-1250 lacks, and malformed UTF-8 sequences, become '?'.
AnsiString Utf8ToAnsi(std::string_view utf8);

// The code point's UTF-8 bytes appended to out.
void AppendUtf8(std::string& out, char32_t cp);

// Unicode code point of a Windows-1250 byte (0xFFFD for the five undefined ones).
char32_t Cp1250ToUnicode(unsigned char byte);
// Windows-1250 byte of a code point, or 0 when there is none (U+0000 itself maps to 0 too).
unsigned char UnicodeToCp1250(char32_t cp);

// Bytes in the named character set (any name iconv knows: "windows-1250", "ISO-8859-2",
// "UTF-16", ...) as UTF-8. A byte sequence the set does not define becomes U+FFFD and the
// conversion goes on. False, with out untouched, when iconv does not know the set.
bool CharsetToUtf8(std::string_view bytes, const std::string& charset, std::string& out);
