/*
 * Puts group markers around a series of deletions, and writes a change of joins as the old text
 * followed by the new.
 */
#include "editing/workbench_edits.h"

#include "regions/journal_lines.h"
#include "regions/region.h"
#include "regions/region_joins.h"

void RemoveObjectsJournalled(TOblast& region, const std::vector<TEntita*>& objects) {
  if (objects.empty()) return;
  region.AddJournalEntry(AnsiString(JournalGroupStart));
  // The object is freed here, so the caller's pointers are dead afterwards and the list must not
  // hold one twice.
  for (TEntita* object : objects) region.DeleteObject(object);
  region.AddJournalEntry(AnsiString(JournalGroupEnd));
}

void JournalJoinChange(TOblast& region, const AnsiString& oldJoins) {
  // The new text is read from the region now, so the joins must already have changed.
  region.AddJournalEntry(AnsiString(JournalJoinChangePrefix) + oldJoins + AnsiString(JournalChangeSeparator) +
                         region.Joins->ToText());
}
