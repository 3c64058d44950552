/*
 * Sorts the lines of an edit journal by how they begin, cuts the records out of them, and splits
 * or merges the fields of those records. A parsed line tells the element, the element gives the
 * record prefix, and that prefix is needed to take a record apart. Parsed records and fields are
 * views into the caller's text, which must outlive them; only the merged line is new text. Nothing
 * is kept between calls.
 */
#include "regions/journal_lines.h"

#include <array>
#include <cstddef>

#include "model/one_line_record.h"
#include "platform/text/numbers.h"

namespace {

// Text reaches into the start of the record to tell the element, but ParseJournalLine cuts off the
// action word alone, so a record from "VYTVORENI UZEL|7|" still begins with "UZEL|", as
// RecordFields requires.
struct TLinePrefix {
  std::string_view Text;
  TJournalAction Action;
  TJournalElement Element;
};

// Each compared over exactly its own length; the join change line before the other change
// lines would not matter, as no record prefix begins with "SPOJ|".
constexpr std::array<TLinePrefix, 13> kLinePrefixes = {{
    {"ODSTRANENI ENTITA", TJournalAction::Delete, TJournalElement::Object},
    {"VYTVORENI ENTITA", TJournalAction::Create, TJournalElement::Object},
    {"UPRAVA ENTITA", TJournalAction::Change, TJournalElement::Object},
    {"ODSTRANENI HRANA", TJournalAction::Delete, TJournalElement::Way},
    {"VYTVORENI HRANA", TJournalAction::Create, TJournalElement::Way},
    {"UPRAVA HRANA", TJournalAction::Change, TJournalElement::Way},
    {"ODSTRANENI UZEL", TJournalAction::Delete, TJournalElement::Place},
    {"VYTVORENI UZEL", TJournalAction::Create, TJournalElement::Place},
    {"UPRAVA UZEL", TJournalAction::Change, TJournalElement::Place},
    {"UPRAVA SPOJ|", TJournalAction::JoinChange, TJournalElement::None},
    {"VYTVORENI DATA", TJournalAction::Create, TJournalElement::Media},
    {"UPRAVA DATA", TJournalAction::Change, TJournalElement::Media},
    {"ODSTRANENI DATA", TJournalAction::Delete, TJournalElement::Media},
}};

// Splits what follows skip at the first separator; false when there is none.
bool SplitChange(std::string_view line, size_t skip, TJournalLine& parsed) {
  // For "UPRAVA UZEL|5|@@@UZEL|6|" skip is 7 and the separator is found at 14, which gives
  // "UZEL|5|" and, from 17 on, "UZEL|6|". A second separator would stay in NewRecord.
  const size_t at = line.find(JournalChangeSeparator, skip);
  if (at == std::string_view::npos) return false;
  parsed.OldRecord = line.substr(skip, at - skip);
  parsed.NewRecord = line.substr(at + JournalChangeSeparator.size());
  return true;
}

}  // namespace

bool IsGroupStart(std::string_view line) { return line == JournalGroupStart || line == JournalSilentGroupStart; }

bool IsGroupEnd(std::string_view line) { return line == JournalGroupEnd || line == JournalSilentGroupEnd; }

TJournalLine ParseJournalLine(std::string_view line) {
  for (const TLinePrefix& prefix : kLinePrefixes) {
    if (!line.starts_with(prefix.Text)) continue;
    TJournalLine parsed;
    parsed.Element = prefix.Element;
    switch (prefix.Action) {
      case TJournalAction::Create: parsed.Record = line.substr(JournalCreatePrefix.size()); break;
      case TJournalAction::Delete: parsed.Record = line.substr(JournalDeletePrefix.size()); break;
      case TJournalAction::Change:
        // The fresh value drops the Element set above, so the action Other always comes with the
        // element None.
        if (!SplitChange(line, JournalChangePrefix.size(), parsed)) return {};
        break;
      case TJournalAction::JoinChange:
        if (!SplitChange(line, JournalJoinChangePrefix.size(), parsed)) return {};
        break;
      case TJournalAction::Other: return {};
    }
    parsed.Action = prefix.Action;
    return parsed;
  }
  return {};
}

std::string_view RecordPrefixOf(TJournalElement element) {
  switch (element) {
    case TJournalElement::Place: return PlaceRecordPrefix;
    case TJournalElement::Way: return WayRecordPrefix;
    case TJournalElement::Object: return ObjectRecordPrefix;
    case TJournalElement::Media: return MediaRecordPrefix;
    case TJournalElement::None: break;
  }
  return {};
}

std::vector<std::string_view> RecordFields(std::string_view record, std::string_view prefix) {
  std::vector<std::string_view> fields;
  // The element None has an empty prefix and so yields no fields.
  if (prefix.empty() || !HasRecordPrefix(record, prefix)) return fields;
  SplitOneLineRecord(record, prefix.size(), "", [&](int, std::string_view token) { fields.push_back(token); });
  return fields;
}

int32_t RecordId(std::string_view record, std::string_view prefix, int32_t fallback) {
  const std::vector<std::string_view> fields = RecordFields(record, prefix);
  // The ID is field 0, the first one behind the prefix.
  return fields.empty() ? fallback : StrToIntDef(fields.front(), fallback);
}

AnsiString MergeRecordFields(std::string_view current, std::string_view original, std::string_view changed,
                             std::string_view prefix, const std::vector<int>& fields) {
  std::vector<std::string_view> merged = RecordFields(current, prefix);
  const std::vector<std::string_view> before = RecordFields(original, prefix);
  const std::vector<std::string_view> after = RecordFields(changed, prefix);
  for (const int field : fields) {
    // Fields count from 0, the ID. A negative number becomes a huge index here and is skipped by
    // the size check.
    const auto f = static_cast<size_t>(field);
    if (f >= merged.size() || f >= before.size() || f >= after.size()) continue;
    // With "A" before and "B" after, a current "A" becomes "B" while a current "C" stays. The
    // escaped texts are compared, so two spellings of one number count as different.
    if (before[f] != after[f] && merged[f] == before[f]) merged[f] = after[f];
  }
  AnsiString line(prefix);
  for (std::string_view field : merged) AppendRecordField(line, field);
  return line;
}
