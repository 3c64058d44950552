/*
 * Makes a region's seams into a neighbouring region match the ones the neighbour has towards it.
 * The neighbour's places with such a seam are gathered first; then each place of this region is
 * compared with them, its old seam replaced by the answers or removed when there are none. Changes
 * are journalled as they are made, inside a group opened beforehand.
 */
#include "editing/seam_import.h"

#include <vector>

#include "model/place.h"
#include "model/place_list.h"
#include "platform/text/numbers.h"
#include "regions/journal_lines.h"
#include "regions/region.h"

namespace {

const TSev* FirstSeamInto(const TUzel& place, int32_t regionId) {
  for (int32_t i = 0; i < place.Seams->Count(); ++i) {
    const TSev* seam = place.Seams->Item(i);
    if (seam->RegionId == regionId) return seam;
  }
  return nullptr;
}

bool HasSeamInto(const TUzel& place, int32_t regionId) { return FirstSeamInto(place, regionId) != nullptr; }

// Both ids must match, since another region may use the same place id.
bool AnswersPlace(const TUzel& other, int32_t regionId, int32_t placeId) {
  for (int32_t i = 0; i < other.Seams->Count(); ++i) {
    const TSev* seam = other.Seams->Item(i);
    if (seam->RegionId == regionId && seam->PlaceId == placeId) return true;
  }
  return false;
}

void JournalChange(TOblast& region, const AnsiString& old, const TUzel& place) {
  region.AddJournalEntry(AnsiString(JournalChangePrefix) + old + AnsiString(JournalChangeSeparator) + place.ToText());
}

}  // namespace

int32_t ImportSeams(TOblast& region, TOblast& other) {
  // The other map's places that seam into this map, in name order.
  TUkazateleNaUzly answering;
  for (TUzel* place : *other.Places) {
    if (place != nullptr && HasSeamInto(*place, region.ID)) answering.InsertSortedByName(place);
  }
  // Counted after the group opens: opening it drops any redo tail, so the count before would
  // not tell this import's lines apart.
  region.AddJournalEntry(AnsiString(JournalGroupStart));
  const int32_t opened = region.Journal.Count();
  int32_t count = 0;
  for (TUzel* place : *region.Places) {
    if (place == nullptr) continue;
    const TSev* old = FirstSeamInto(*place, other.ID);
    bool answered = false;
    for (TUzel* twin : answering) {
      // Several twins may answer one place; each adds a seam, an entry and one to the count.
      if (!AnswersPlace(*twin, region.ID, place->ID)) continue;
      const AnsiString record = place->ToText();
      // The old seam goes once, before the first answer; later answers only add theirs.
      if (old != nullptr) {
        place->Seams->Delete(old);
        old = nullptr;
      }
      // A seam that was already right is also deleted, added again and counted, so repeating an
      // import reports the same number.
      place->Seams->Add(other.ID, twin->ID);
      JournalChange(region, record, *place);
      ++count;
      answered = true;
    }
    // Reached with old still set when no twin answered; this removal is journalled but not
    // counted.
    if (old != nullptr && !answered) {
      const AnsiString record = place->ToText();
      place->Seams->Delete(old);
      JournalChange(region, record, *place);
    }
  }
  if (region.Journal.Count() > opened) {
    region.AddJournalEntry(AnsiString(JournalGroupEnd));
  } else {
    // Nothing followed the group's opening entry, so that entry is taken back instead of being
    // closed.
    region.DropLastJournalEntry();
  }
  return count;
}

AnsiString SeamImportMessage(const AnsiString& otherStem, int32_t regionId, int32_t count) {
  return "Z oblasti " + otherStem + " zkop\xEDrov\xE1no do oblasti " + IntToStr(regionId) + " celkem " +
         IntToStr(count) + " \x9Av\xF9.";
}
