#pragma once
// The one-line text records of the edit journal and the clipboard: a prefix naming the
// element kind, then the fields, each followed by "|". Every record is split and joined
// here, so that a change to the framing is made in one place.

#include <functional>
#include <string_view>

#include "platform/text/ansi_string.h"

inline constexpr std::string_view PlaceRecordPrefix = "UZEL|";
inline constexpr std::string_view WayRecordPrefix = "HRANA|";
inline constexpr std::string_view ObjectRecordPrefix = "ENTITA|";
inline constexpr std::string_view MediaRecordPrefix = "DATA|";

inline constexpr char RecordFieldSeparator = '|';

// Whether the line begins with the prefix, at its very first character.
bool HasRecordPrefix(std::string_view line, std::string_view prefix);

// Appends one field and its "|".
void AppendRecordField(AnsiString& line, std::string_view field);

// Scans the line from skip characters on (the prefix is not examined). At every "|", and at
// every character of valueSeparators, onToken gets the field number and the text since the
// previous separator; only "|" advances the field number, so the values of a list field
// arrive one by one under the same number. Text after the last separator is dropped.
using TRecordTokenHandler = std::function<void(int field, std::string_view token)>;
void SplitOneLineRecord(std::string_view line, size_t skip, std::string_view valueSeparators,
                        const TRecordTokenHandler& onToken);
