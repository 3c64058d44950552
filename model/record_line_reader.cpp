/*
 * Screens a record line and then hands its tokens to the caller's handler, decoding each one
 * unless its field is listed as raw.
 */
#include "model/record_line_reader.h"

#include <algorithm>

#include "model/record_escape.h"

bool IsAcceptableRecordLine(std::string_view line, std::string_view prefix) {
  if (line.size() > MaxRecordLineLength || !HasRecordPrefix(line, prefix)) return false;
  // Bytes 0-3 end values in the region file: a text holding one would corrupt it on save.
  return std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) <= 3; });
}

void ForEachRecordToken(std::string_view line, std::string_view prefix, std::string_view valueSeparators,
                        const TRecordTokenHandler& onToken, std::initializer_list<int> rawFields) {
  SplitOneLineRecord(line, prefix.size(), valueSeparators, [&](int field, std::string_view token) {
    if (std::find(rawFields.begin(), rawFields.end(), field) != rawFields.end()) {
      onToken(field, token);
    } else {
      // Decoding comes after the split, so an escaped separator inside a text cannot divide it.
      // The decoded text is a temporary that ends with this call, so a handler must copy what it
      // keeps.
      onToken(field, UnescapeRecordText(token));
    }
  });
}
