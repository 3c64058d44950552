#pragma once
// The lines of a map's edit journal: group markers, and creation, deletion and change lines
// that carry the one-line records of places, ways, map objects and media items, or the join
// text of the map header. Also what undo and redo report back.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

// A group of lines is one user action, undone and redone together.
inline constexpr std::string_view JournalGroupStart = "ZACATEK";
inline constexpr std::string_view JournalGroupEnd = "KONEC";
// A group that is never written to the journal file (a replayed file).
inline constexpr std::string_view JournalSilentGroupStart = "ZACATEK NEZAPISOVAT";
inline constexpr std::string_view JournalSilentGroupEnd = "KONEC NEZAPISOVAT";

inline constexpr std::string_view JournalCreatePrefix = "VYTVORENI ";
inline constexpr std::string_view JournalDeletePrefix = "ODSTRANENI ";
inline constexpr std::string_view JournalChangePrefix = "UPRAVA ";
inline constexpr std::string_view JournalJoinChangePrefix = "UPRAVA SPOJ|";
// Between the old and the new record of a change line; never inside an escaped record.
inline constexpr std::string_view JournalChangeSeparator = "@@@";

// What undo and redo changed, for the caller to refresh.
enum TJournalChange : int32_t {
  jcNothing = 0,
  jcPlaceRemoved = 1,
  jcPlaceChanged = 2,
  jcPlaceAdded = 3,
  jcWayRemoved = 4,
  jcWayChanged = 5,
  jcWayAdded = 6,
  jcObjectRemoved = 7,
  jcObjectChanged = 8,
  jcObjectAdded = 9,
  jcJoinsChanged = 10,
  jcMediaRemovedOrGroup = 11,  // also every group undone or redone
  jcMediaChanged = 12,
  jcMediaAdded = 13,
};

enum class TJournalAction { Other, Create, Delete, Change, JoinChange };
enum class TJournalElement { None, Place, Way, Object, Media };

// One line taken apart; the views point into the line.
struct TJournalLine {
  TJournalAction Action = TJournalAction::Other;
  TJournalElement Element = TJournalElement::None;
  std::string_view Record;     // of a creation or deletion line
  std::string_view OldRecord;  // of a change line: the record, or the join text, before
  std::string_view NewRecord;  // and after
};

bool IsGroupStart(std::string_view line);
bool IsGroupEnd(std::string_view line);
// Recognised by the line's first characters; a change line without its separator, and
// anything unknown, is Other.
TJournalLine ParseJournalLine(std::string_view line);

// The prefix of the element's records ("UZEL|" ...); empty for None.
std::string_view RecordPrefixOf(TJournalElement element);

// The fields of a one-line record between its "|" separators, as they stand (escaped); what
// follows the last "|" is no field. Empty when the record lacks the prefix.
std::vector<std::string_view> RecordFields(std::string_view record, std::string_view prefix);
// The ID field of a record; fallback when it is missing or not a number.
int32_t RecordId(std::string_view record, std::string_view prefix, int32_t fallback);
// The record with the listed fields taken from changed where original and changed differ and
// current still holds the original's value: the three-way rule of a replay. Fields missing
// from any of the three are left as current has them.
AnsiString MergeRecordFields(std::string_view current, std::string_view original, std::string_view changed,
                             std::string_view prefix, const std::vector<int>& fields);
