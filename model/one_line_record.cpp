/*
 * Joins fields into a line and cuts a line into tokens that are views into it; nothing is escaped
 * here, so a separator inside a field's text would split it.
 */
#include "model/one_line_record.h"

bool HasRecordPrefix(std::string_view line, std::string_view prefix) { return line.starts_with(prefix); }

void AppendRecordField(AnsiString& line, std::string_view field) {
  line += field;
  line += RecordFieldSeparator;
}

void SplitOneLineRecord(std::string_view line, size_t skip, std::string_view valueSeparators,
                        const TRecordTokenHandler& onToken) {
  int field = 0;
  size_t start = skip;
  for (size_t i = skip; i < line.size(); ++i) {
    const char c = line[i];
    const bool endsField = c == RecordFieldSeparator;
    if (!endsField && valueSeparators.find(c) == std::string_view::npos) continue;
    // With ";" as value separator "a;b|c|" gives (0, "a"), (0, "b"), (1, "c").
    onToken(field, line.substr(start, i - start));
    if (endsField) ++field;
    start = i + 1;
  }
}
