#pragma once
// Reading the one-line records of the elements. The lines come from the clipboard and from
// journal files, so they are outside input: a line is taken only with the right prefix and a
// sane length, and every text reaches the element's field reader unescaped.

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "model/one_line_record.h"

// Far above the longest line a way with a GPS-track shape gives, far below what would hurt.
inline constexpr size_t MaxRecordLineLength = size_t{16} << 20;

// Whether the line starts with prefix, is not longer than MaxRecordLineLength and holds no
// byte 0-3 (the terminators of the region file's fields).
bool IsAcceptableRecordLine(std::string_view line, std::string_view prefix);

// SplitOneLineRecord after the prefix, with each token unescaped (model/record_escape.h).
// rawFields lists field numbers whose tokens arrive as they stand, for fields that split
// their own escaped values.
void ForEachRecordToken(std::string_view line, std::string_view prefix, std::string_view valueSeparators,
                        const TRecordTokenHandler& onToken, std::initializer_list<int> rawFields = {});
