// The diary window's trips: the list's selection and order, the details strip, adding,
// editing and deleting a trip, the table export and adding several trips at once.

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

#include "diary/diary.h"
#include "diary/diary_table.h"
#include "diary/trip_files_import.h"
#include "diary/trip_list_order.h"
#include "diary/ui/bike_box.h"
#include "diary/ui/diary_window.h"
#include "diary/ui/trip_dialog.h"
#include "diary/ui/trip_import_dialog.h"
#include "gps/navigation_file.h"
#include "language/message_texts.h"
#include "model/name_tables.h"
#include "model/ui/message_box.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/date_time.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/settings_dialog.h"

namespace {

// Unscaled pixels between a caption and its value, and between two pairs.
constexpr int ValueGap = 3;
constexpr int PairGap = 10;

// Index 0, a negative index and one past the end all give an empty name. In a table of 5, index 4
// gives the last name and index 5 gives nothing.
AnsiString NameAt(const auto& table, int32_t index) {
  return index > 0 && static_cast<size_t>(index) < table.size() ? table[static_cast<size_t>(index)] : AnsiString();
}

// Places the value right of its caption and shows both; the right edge of the value.
int PlacePair(QLabel& caption, QLabel& value, int left, const AnsiString& text) {
  // The caption takes its final size first, because its width decides where the value starts: a
  // caption at 10 that is 40 wide puts the value at 10 + 40 + 3 = 53.
  caption.adjustSize();
  caption.move(left, caption.y());
  value.setText(ToQString(text));
  value.adjustSize();
  value.move(caption.x() + caption.width() + ValueGap, caption.y());
  caption.show();
  value.show();
  return value.x() + value.width();
}

}  // namespace

void TFDenik::SortTrips() { SortTripList(LVVylety->List(), SortColumn, SortAscending); }

// A click on the column already sorted by turns the direction round; another column starts
// ascending.
void TFDenik::LVVyletyColumnClick(int column) {
  if (column == SortColumn) {
    SortAscending = !SortAscending;
  } else {
    SortColumn = column;
    SortAscending = true;
  }
  SortTrips();
}

void TFDenik::SetOpenRouteEnabled(bool enabled) {
  for (QAction* item : {MOtevritTrasu, POtevritTrasu}) item->setEnabled(enabled);
  BOtevritTrasu->setEnabled(enabled);
}

// Brings the commands, the details strip and the route view in line with the selected row. The
// sender matters only when it is the trip dialog, since its route may then already be loaded.
void TFDenik::LVVyletySelectItem(const QObject* sender, bool) {
  const TListItem* row = LVVylety->List().Selected();
  SetOpenRouteEnabled(false);
  const bool selected = row != nullptr;
  for (QAction* item : {MUpravit, MOdstranit, PUpravit, POdstranit}) item->setEnabled(selected);
  BUpravit->setEnabled(selected);
  BOdstranit->setEnabled(selected);
  PopupMenu1->setEnabled(selected);
  if (!selected) {
    // Without a selection no trip may stay current, as the pointer would outlive a deleted trip.
    CurrentTrip = nullptr;
    MExportOnLine->setEnabled(false);
    BExportOnLine->setEnabled(false);
    // Hides captions and values alike; PlacePair shows again those that the next selected trip
    // needs.
    for (QLabel* label : PVylet->findChildren<QLabel*>()) label->hide();
    ClearRouteView();
    return;
  }
  CurrentTrip = static_cast<TVylet*>(row->Data);
  // The extension is compared in lower case, so ".T" counts as a route file too.
  const bool routeFile = LowerCase(ExtractFileExt(CurrentTrip->ArchiveMember)) == ".t";
  MExportOnLine->setEnabled(routeFile);
  BExportOnLine->setEnabled(routeFile);
  ShowTripDetails(*CurrentTrip);
  // After an edit that left the route alone, the route already in TripRoute still fits, so it is
  // not loaded a second time.
  if (sender != nullptr && sender == FVylet && !FVylet->RouteChanged && TripRoute != nullptr) {
    SetOpenRouteEnabled(true);
    return;
  }
  LoadTripRoute(CurrentTrip, false, &Progress);
}

void TFDenik::ShowTripDetails(const TVylet& trip) {
  AnsiString date = DateToStr(trip.Date, FileFormat);
  // Two zero times mean that no time is shown. If just one is set, both are printed, as in "0:00 -
  // 14:30".
  if (trip.StartTime != 0 || trip.EndTime != 0)
    date += ", " + FormatDateTime("h:nn", trip.StartTime) + " - " + FormatDateTime("h:nn", trip.EndTime);
  AnsiString weather = trip.Weather > 0 ? AnsiLowerCase(NameAt(Names->WeatherNames, trip.Weather)) : AnsiString();
  if (trip.Wind > 0) {
    // The comma goes in only between two parts, so wind without weather does not start with one.
    if (!weather.empty()) weather += ", ";
    weather += AnsiLowerCase(NameAt(Names->WindNames, trip.Wind));
  }
  // PlacePair keeps each caption's own height, so the date and weather labels are first brought
  // level with the name.
  for (QLabel* label : {LDatum, LDatumVyletu, LPocasi, LPocasiVyletu}) label->move(label->x(), LNazev->y());
  const int nameEnd = PlacePair(*LNazev, *LNazevVyletu, LNazev->x(), trip.Name);
  // The pairs form a chain, each starting 10 pixels after the end of the one before, so a longer
  // name pushes the date and the weather to the right.
  const int dateEnd = PlacePair(*LDatum, *LDatumVyletu, nameEnd + PairGap, date);
  if (!weather.empty()) {
    PlacePair(*LPocasi, *LPocasiVyletu, dateEnd + PairGap, weather);
  } else {
    LPocasi->hide();
    LPocasiVyletu->hide();
  }
  if (!trip.Note.empty()) {
    PlacePair(*LPopis, *LPopisVyletu, LPopis->x(), trip.Note);
  } else {
    LPopis->hide();
    LPopisVyletu->hide();
  }
}

// Returns false when there is no dialog or it was not confirmed; the new trip is then freed with
// its unique_ptr and the diary stays as it was.
bool TFDenik::AddTrip(const AnsiString& routeFile) {
  if (FVylet == nullptr) return false;
  auto trip = std::make_unique<TVylet>();
  trip->ID = Diary->MaxId() + 1;
  if (!FVylet->Execute(Diary.get(), 0, Catalogue, trip.get(), routeFile, Names)) return false;
  TListView& trips = LVVylety->List();
  // The plain pointer is taken before release() empties the unique_ptr. The diary owns the trip
  // from then on, and the row only refers to it.
  TVylet* added = trip.get();
  Diary->Add(trip.release());
  added->FillListItem(*trips.Add());
  SortTrips();
  trips.ClearSelection();
  // Sorting may have moved the new row, so it is looked up by its trip and not by the place where
  // it was added.
  trips.SetItemIndex(trips.IndexOf(trips.FindData(added)));
  MarkModified();
  MExport->setEnabled(true);
  return true;
}

void TFDenik::MUpravitClick() {
  if (LVVylety->List().Selected() != nullptr)
    EditTrip();
  else
    AddTrip("");
}

void TFDenik::EditTrip() {
  TListItem* row = LVVylety->List().Selected();
  if (row == nullptr || FVylet == nullptr) return;
  auto* trip = static_cast<TVylet*>(row->Data);
  // Mode 1 edits the trip in place, where AddTrip passes 0 for a new one. A dialog left without
  // confirming ends here, with neither the row nor the modified state touched.
  if (!FVylet->Execute(Diary.get(), 1, Catalogue, trip, "", Names)) return;
  trip->FillListItem(*row);
  row->Update();
  SortTrips();
  MarkModified();
  // Passing the dialog as the sender lets the handler keep the loaded route if the edit did not
  // change it.
  LVVyletySelectItem(FVylet, true);
}

void TFDenik::DeleteTrip() {
  TListView& trips = LVVylety->List();
  TListItem* row = trips.Selected();
  if (row == nullptr) return;
  // Only the answer 0 deletes. Without a message box the question cannot be asked, so nothing is
  // deleted.
  if (FZprava == nullptr || FZprava->Execute(Messages->Text("OdstranitVylet"), 0, 2) != 0) return;
  auto* trip = static_cast<TVylet*>(row->Data);
  const int index = trips.IndexOf(row);
  // The row goes first: nothing shown may point at the freed trip.
  trips.Delete(index);
  CurrentTrip = nullptr;
  Diary->Delete(trip);
  LVVyletySelectItem(nullptr, false);
  // Saving makes sense for a diary with a file, even when emptied, or for one that still has
  // trips. The menu command needs a file name in either case.
  BUlozit->setEnabled(!DiaryFileName.empty() || trips.Count() > 0);
  MUlozit->setEnabled(!DiaryFileName.empty());
  UpdateExportCommand();
}

void TFDenik::MOtevritTrasuClick() {
  // Set before close(), so that the request is already there while the window closes.
  OpenRouteRequested = true;
  close();
}

void TFDenik::MExportCSVClick() {
  SD->setWindowTitle(Utf8Text("Export deníku do tabulky"));
  SD->setNameFilter(Utf8Text("CSV soubor (*.csv)"));
  // A diary without a file offers "denik.csv"; otherwise its own name is offered without folder
  // and extension, so "tura.dnz" gives "tura".
  SD->selectFile(ToQString(DiaryFileName.empty() ? AnsiString("denik.csv")
                                                  : ChangeFileExt(ExtractFileName(DiaryFileName), "")));
  AnsiString chosen;
  if (!ChosenFile(*SD, chosen)) return;
  // The name actually written can differ from the chosen one, so the error message below shows
  // this one.
  const AnsiString fileName = DiaryTableFileName(chosen);
  if (!WriteDiaryTable(fileName, LVVylety->List(), *Names)) {
    ShowMessage(Messages->Text("TabulkuNelzeUlozit") + "\n" + fileName, 2);
    return;
  }
  ShowMessage(Messages->Text("ExportUspesny"), 3);
}

void TFDenik::MPridatViceClick() {
  if (FImportVyletu == nullptr || !FImportVyletu->Execute(Names)) return;
  // One set of bike, weather, wind and note is handed over for the whole batch of files.
  TTripImportFields fields;
  fields.Bike = BoxName(*FImportVyletu->CKolo);
  fields.Weather = FImportVyletu->CPocasi->currentIndex();
  fields.Wind = FImportVyletu->CVitr->currentIndex();
  fields.Note = FromQString(FImportVyletu->MPoznamka->toPlainText());
  const AnsiString mapsFolder = FNast != nullptr ? FNast->ProstrediSlozkaMap : AnsiString();
  const TTripImportResult result =
      AddTripsFromFiles(*Diary, FImportVyletu->Files(), fields, mapsFolder, &Progress, LoadNavigationFile);
  Progress.SetPosition(0);
  TListView& trips = LVVylety->List();
  // The trips are in the diary already; here they only get their rows.
  for (TVylet* trip : result.Added) trip->FillListItem(*trips.Add());
  // Comes before the check for an empty result, so the warning is shown even if no trip was added.
  if (!result.RoutesStored) ShowMessage(Messages->Text("TrasyNeulozeny"), 2);
  // With nothing added the diary does not count as modified.
  if (result.Added.empty()) return;
  SortTrips();
  MarkModified();
  MExport->setEnabled(true);
}
