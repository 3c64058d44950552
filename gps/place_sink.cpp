/*
 * Hands out blank places numbered from one past the list's highest ID, then takes each finished
 * place into the list, adding a journal line and a list view row where those targets were given.
 */
#include "gps/place_sink.h"

#include "gps/reader_support.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"

namespace {

// The edit journal's line for a created element (the journal lives with the regions, above us).
constexpr const char* kCreatedPrefix = "VYTVORENI ";

}  // namespace

// HasDefaultAltitude is declared before DefaultAltitude and so is initialised first; an empty text
// then skips the conversion and leaves 0.
TPlaceSink::TPlaceSink(TUkazateleNaUzly& places, TListView* listView, int defaultKind, const AnsiString& defaultName,
                       const AnsiString& defaultNote, const AnsiString& defaultAltitude, TStringList* journalLines,
                       const TNazvyKonstant& names)
    : DefaultKind(defaultKind),
      DefaultName(defaultName),
      DefaultNote(defaultNote),
      HasDefaultAltitude(!defaultAltitude.empty()),
      DefaultAltitude(HasDefaultAltitude ? RoundMetres(StrToFloat(defaultAltitude)) : 0),
      Names(names),
      places_(places),
      listView_(listView),
      journalLines_(journalLines),
      nextId_(places.MaxId() + 1) {}

std::unique_ptr<TUzel> TPlaceSink::NewPlace() {
  auto place = std::make_unique<TUzel>();
  place->ID = nextId_++;
  return place;
}

void TPlaceSink::Add(std::unique_ptr<TUzel> place) {
  // The raw pointer is kept because the journal text and the row are built after the list has
  // received the place.
  TUzel* added = place.release();
  places_.Add(added);
  if (journalLines_ != nullptr) journalLines_->Add(AnsiString(kCreatedPrefix) + added->ToText());
  if (listView_ != nullptr) added->FillListItem(*listView_->Add(), Names);
}
