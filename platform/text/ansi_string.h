#pragma once
// Text as the model keeps it: 8-bit Windows-1250 bytes in a std::string, with the classic
// RTL string functions (1-based positions) the model code is written against.

#include <string>
#include <string_view>

using AnsiString = std::string;

// 1-based position of the first occurrence of sub in s; 0 when absent (or sub is empty).
int Pos(std::string_view sub, std::string_view s);
// count bytes starting at 1-based index; out-of-range parts are clipped, never an error.
AnsiString SubString(std::string_view s, int index, int count);
// Removes count bytes starting at 1-based index (clipped like SubString).
void Delete(AnsiString& s, int index, int count);
// Inserts sub before the 1-based index; an index past the end appends.
void Insert(std::string_view sub, AnsiString& s, int index);
int Length(std::string_view s);

// Trim removes bytes <= ' ' at both ends (as the RTL does), TrimLeft/TrimRight at one.
AnsiString Trim(std::string_view s);
AnsiString TrimLeft(std::string_view s);
AnsiString TrimRight(std::string_view s);

// ASCII-only case mapping; other bytes pass unchanged.
AnsiString UpperCase(std::string_view s);
AnsiString LowerCase(std::string_view s);
// ASCII-only, case-insensitive: <0, 0, >0.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

// Locale-aware forms: Czech case mapping and collation over the Windows-1250 text.
AnsiString AnsiUpperCase(std::string_view s);
AnsiString AnsiLowerCase(std::string_view s);
// Case-insensitive Czech collation: <0, 0, >0.
int AnsiCompareText(std::string_view a, std::string_view b);
// Case-sensitive Czech collation: <0, 0, >0.
int AnsiCompareStr(std::string_view a, std::string_view b);
// The collation key of AnsiCompareStr: two keys compare bytewise (std::string's operators) as
// AnsiCompareStr compares their texts. For ordering many texts, each converted once.
std::string AnsiCompareStrKey(std::string_view s);
bool AnsiSameText(std::string_view a, std::string_view b);

enum TReplaceFlags : unsigned { rfNone = 0, rfReplaceAll = 1, rfIgnoreCase = 2 };
// Replaces the first (or, with rfReplaceAll, every) occurrence of from; rfIgnoreCase is ASCII-only.
AnsiString StringReplace(std::string_view s, std::string_view from, std::string_view to, unsigned flags);

bool StartsText(std::string_view prefix, std::string_view s);  // ASCII case-insensitive
bool EndsText(std::string_view suffix, std::string_view s);    // ASCII case-insensitive
