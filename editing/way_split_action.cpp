/*
 * Cuts a way in two and writes the journal lines that go with the cut. SplitWayAtNewPlace opens
 * the group, lets the caller's editor fill in the place, and hands over to SplitWayJournalled for
 * the cut itself.
 */
#include "editing/way_split_action.h"

#include <memory>

#include "model/place.h"
#include "model/way.h"
#include "regions/journal_lines.h"
#include "regions/region.h"

THrana* SplitWayJournalled(TOblast& region, THrana& way, TUzel& place, const TWaySplitValues& values) {
  // Taken before the cut, which changes the way; the journal line needs the old text and the new
  // one.
  const AnsiString before = way.ToText();
  THrana* rest = region.SplitWayAtPlace(&way, &place, values.Distance, values.TimeThere, values.TimeBack);
  region.AddJournalEntry(AnsiString(JournalChangePrefix) + before + AnsiString(JournalChangeSeparator) + way.ToText());
  region.AddJournalEntry(AnsiString(JournalCreatePrefix) + rest->ToText());
  return rest;
}

TWaySplit SplitWayAtNewPlace(TOblast& region, THrana& way, const TWaySplitValues& values,
                             const std::function<bool(TUzel& place)>& editPlace, std::unique_ptr<TUzel> made) {
  if (made == nullptr) made = std::make_unique<TUzel>();
  TUzel* place = made.get();
  // From here on the place list holds the place, so the cancel path has to take it out and free it
  // there.
  region.Places->Add(made.release());
  region.AddJournalEntry(AnsiString(JournalGroupStart));
  if (!editPlace(*place)) {
    // Takes back the group start, which is the last entry only if editPlace wrote nothing before
    // returning false.
    region.DropLastJournalEntry();
    region.Places->Delete(place);
    return {};
  }
  // The place was added before it had its final name, so it is taken out, without being freed, and
  // put in again where that name belongs.
  region.Places->Remove(place);
  region.Places->InsertSortedByName(place);
  THrana* rest = SplitWayJournalled(region, way, *place, values);
  region.AddJournalEntry(AnsiString(JournalGroupEnd));
  return {place, rest};
}
