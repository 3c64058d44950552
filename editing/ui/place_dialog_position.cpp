// The place editor's position: the four notations kept in step with the decimal fields, the
// preview map with the place dragged on it, the first or last point of a navigation file,
// the height from the elevation service, and the keys of the fields.

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>

#include "editing/number_keys.h"
#include "editing/place_checks.h"
#include "editing/point_notations.h"
#include "editing/point_values.h"
#include "editing/ui/combo_type_ahead.h"
#include "editing/ui/open_file_choice.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/preview_map_view.h"
#include "editing/ui/typed_keys.h"
#include "gps/elevation_lookup.h"
#include "gps/gps_shape.h"
#include "gps/import_error.h"
#include "gps/place_import.h"
#include "gps/way_import.h"
#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "model/coordinates.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/point_list.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "model/way_list.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"

namespace {

// Qt separates the entries with ";;". The filter just narrows the file list; what gets imported is
// decided by the extension in BImportujPrvniClick.
constexpr const char* kImportFilter =
    "OziExplorer (*.plt *.wpt *.txt);;GPS eXchange (*.gpx);;Gps utility (*.gps);;GoogleEarth (*.kml *.kmz);;"
    "Všechny soubory (*.*)";
constexpr int kMinuteDecimalsLatitude = 4;
constexpr int kMinuteDecimalsLongitude = 2;
// Kinds for which RedrawPreview switches on the map's marker, in addition to the suppressed types.
constexpr int kMarkedPlaceTypes[] = {0, 21};

// Writes without signals, so a panel filled from the decimal fields does not send its own reading
// back to them.
void SetQuietly(QLineEdit& edit, const AnsiString& text) {
  const QSignalBlocker quiet(&edit);
  edit.setText(ToQString(text));
}

void SetQuietly(QComboBox& box, int item) {
  const QSignalBlocker quiet(&box);
  box.setCurrentIndex(item);
}

}  // namespace

// ---- Notations.

void TFMisto::ShowNotationPanel(int item) {
  // Page numbers match the items of CZapis. An index outside the pages, such as -1, leaves the
  // current page in place.
  if (item >= 0 && item < PZapis->count()) PZapis->setCurrentIndex(item);
}

void TFMisto::FillNotationPanel() {
  // The decimal fields are the source and just the chosen notation is derived from them. The other
  // panels may be out of date until CZapisChange selects them.
  switch (CZapis->currentIndex()) {
    case 1:
      FillMinutesPanel();
      break;
    case 2:
      FillSecondsPanel();
      break;
    case 3:
      FillAllPanel();
      break;
    default:
      break;
  }
}

void TFMisto::FillMinutesPanel() {
  // The old state is put back at the end instead of false, because Execute calls this while
  // Filling must stay true.
  const bool filling = Filling;
  Filling = true;
  const TMinutesFields latitude = MinutesFieldsOf(FromQString(ESirka->text()), kMinuteDecimalsLatitude);
  SetQuietly(*ESirka5, latitude.Degrees);
  SetQuietly(*ESirka6, latitude.Minutes);
  // The sign goes into the combo box: item 1 for a negative latitude, item 0 otherwise. The
  // longitude below works in the same way.
  SetQuietly(*CSirka7, latitude.Negative ? 1 : 0);
  const TMinutesFields longitude = MinutesFieldsOf(FromQString(EDelka->text()), kMinuteDecimalsLongitude);
  SetQuietly(*EDelka5, longitude.Degrees);
  SetQuietly(*EDelka6, longitude.Minutes);
  SetQuietly(*CDelka7, longitude.Negative ? 1 : 0);
  Filling = filling;
}

// Works like FillMinutesPanel, with a third field for the seconds, and keeps the caller's Filling
// state too.
void TFMisto::FillSecondsPanel() {
  const bool filling = Filling;
  Filling = true;
  const TSecondsFields latitude = SecondsFieldsOf(FromQString(ESirka->text()));
  SetQuietly(*ESirka1, latitude.Degrees);
  SetQuietly(*ESirka2, latitude.Minutes);
  SetQuietly(*ESirka3, latitude.Seconds);
  SetQuietly(*CSirka4, latitude.Negative ? 1 : 0);
  const TSecondsFields longitude = SecondsFieldsOf(FromQString(EDelka->text()));
  SetQuietly(*EDelka1, longitude.Degrees);
  SetQuietly(*EDelka2, longitude.Minutes);
  SetQuietly(*EDelka3, longitude.Seconds);
  SetQuietly(*CDelka4, longitude.Negative ? 1 : 0);
  Filling = filling;
}

void TFMisto::FillAllPanel() {
  // Both start at 0, so there is a value to show even for a field that cannot be read.
  double latitude = 0;
  double longitude = 0;
  TryStrToFloat(FromQString(ESirka->text()), latitude);
  TryStrToFloat(FromQString(EDelka->text()), longitude);
  SetQuietly(*EVse, CoordinateText(latitude, true, 0) + ", " + CoordinateText(longitude, false, 0));
}

void TFMisto::CZapisChange() {
  // The panel is filled before it is shown, so values from an earlier position do not appear.
  FillNotationPanel();
  ShowNotationPanel(CZapis->currentIndex());
}

// A field whose text is already right is left alone, because setText would move its cursor to the
// end.
void TFMisto::SetDecimals(const AnsiString& latitude, const AnsiString& longitude) {
  if (FromQString(ESirka->text()) != latitude) ESirka->setText(ToQString(latitude));
  if (FromQString(EDelka->text()) != longitude) EDelka->setText(ToQString(longitude));
}

// Serves the degrees, the minutes and the hemisphere of the latitude: 49 and 30 with item 0 give
// 49.5, with item 1 -49.5. ESirkaChange then carries the decimal value into the place. It does not
// refill the panel, so the typed text is not reformatted under the cursor.
void TFMisto::ESirka5Change() {
  if (Filling) return;
  ESirka->setText(ToQString(DecimalOfMinutes(FromQString(ESirka5->text()), FromQString(ESirka6->text()),
                                             CSirka7->currentIndex() == 1)));
}

void TFMisto::EDelka5Change() {
  if (Filling) return;
  EDelka->setText(ToQString(DecimalOfMinutes(FromQString(EDelka5->text()), FromQString(EDelka6->text()),
                                             CDelka7->currentIndex() == 1)));
}

// The same path from degrees, minutes and seconds: 49, 30 and 36 give 49 + 0.5 + 0.01 = 49.51.
void TFMisto::ESirka1Change() {
  if (Filling) return;
  ESirka->setText(ToQString(DecimalOfSeconds(FromQString(ESirka1->text()), FromQString(ESirka2->text()),
                                             FromQString(ESirka3->text()), CSirka4->currentIndex() == 1)));
}

void TFMisto::EDelka1Change() {
  if (Filling) return;
  EDelka->setText(ToQString(DecimalOfSeconds(FromQString(EDelka1->text()), FromQString(EDelka2->text()),
                                             FromQString(EDelka3->text()), CDelka4->currentIndex() == 1)));
}

void TFMisto::EVseChange() {
  if (Filling) return;
  // Starts from the present decimals, and these are replaced only if the whole text could be read.
  AnsiString latitude = FromQString(ESirka->text());
  AnsiString longitude = FromQString(EDelka->text());
  if (ReadAllNotation(FromQString(EVse->text()), latitude, longitude)) SetDecimals(latitude, longitude);
}

// Returns false for an empty or unreadable text and leaves the target as it was; the callers then
// skip the preview too.
bool TFMisto::DecimalIntoPlace(const QLineEdit& edit, double& target) {
  const AnsiString text = FromQString(edit.text());
  // Parsing goes into a local, so a failed attempt cannot spoil the place's value.
  double value = 0;
  // A text that is not a number (pasted) keeps the last valid value.
  if (text.empty() || !TryStrToFloat(text, value)) return false;
  target = value;
  return true;
}

void TFMisto::ESirkaChange() {
  if (Filling || !DecimalIntoPlace(*ESirka, Place->Latitude)) return;
  // The map view moves at once, while the drawing waits for the TPreview timer so that fast typing
  // stays cheap.
  if (TMapa* map = PreviewMap()) {
    map->ZoomToPlace(Place);
    map->UpdateScrollBars();
  }
  TPreview->start();
}

void TFMisto::EDelkaChange() {
  if (Filling || !DecimalIntoPlace(*EDelka, Place->Longitude)) return;
  if (TMapa* map = PreviewMap()) {
    map->ZoomToPlace(Place);
    map->UpdateScrollBars();
  }
  TPreview->start();
}

// The height does not move the place on the map, so a delayed redraw is enough.
void TFMisto::EVyskaChange() {
  if (Filling || !DecimalIntoPlace(*EVyska, Place->Altitude)) return;
  TPreview->start();
}

void TFMisto::TPreviewTimer() {
  // Stopping first makes the timer fire once per change.
  TPreview->stop();
  RedrawPreview();
}

// ---- The preview.

void TFMisto::CreatePreview() {
  Preview.Icons = PlaceIcons;
  Preview.DpiFactor = ImageDpiFactor();
  // The image takes the widget's size before the map is created, since the zoom chosen below
  // depends on the size of the view.
  Preview.Image.SetSize(IMapa->PBMapa->width(), IMapa->PBMapa->height());
  TMapa& map = Preview.Create(Region, Catalogue);
  // Any position but 0, 0 is the place's own, west and south of 0 as well.
  if (Place->Longitude != 0 || Place->Latitude != 0)
    map.ZoomToPlace(Place);
  else
    map.ZoomToRegion();
  map.UpdateScrollBars();
  // Lets the next RedrawPreview build the preview once more if the widget has got another size by
  // then.
  previewDrawn_ = false;
}

void TFMisto::RedrawPreview() {
  // Without a map, or with another tab in front, nothing is drawn; PCDataChange catches up later.
  if (PreviewMap() == nullptr || PCData->currentWidget() != TSMapa) return;
  const int width = IMapa->PBMapa->width();
  const int height = IMapa->PBMapa->height();
  // Execute creates the preview before the window is laid out, so its zoom may be for the wrong
  // size. The first drawing therefore starts afresh when the size differs. Later size changes only
  // resize, which does not reset the view to the place.
  if (!previewDrawn_ && (Preview.Image.Width() != width || Preview.Image.Height() != height))
    CreatePreview();
  else
    Preview.Resize(width, height);
  previewDrawn_ = true;
  // Fetched again, because CreatePreview above may have replaced the map.
  TMapa* map = PreviewMap();
  bool marked = Place->IsSuppressedType();
  for (int kind : kMarkedPlaceTypes) marked = marked || Place->PlaceType == kind;
  map->ShowMarker = marked;
  // In map points x is the longitude and y the latitude.
  map->MarkerPoint.x = Place->Longitude;
  map->MarkerPoint.y = Place->Latitude;
  Preview.Redraw();
}

void TFMisto::FormResize() {
  // Resizing while the fields are being filled is ignored; FormShow draws the preview afterwards.
  if (Filling || PreviewMap() == nullptr) return;
  RedrawPreview();
}

// ---- The mouse on the preview.

void TFMisto::PBMapaMouseDown(Qt::MouseButton button, int x, int y) {
  TMapa* map = PreviewMap();
  if (map == nullptr || button != Qt::LeftButton) return;
  // The pressed point is remembered so that PBMapaMouseUp can tell a click from a drag.
  DownX = LastX = x;
  DownY = LastY = y;
  // The marker follows the typed coordinates, and its pixel must be recomputed before IsOnMarker
  // can test the mouse against it.
  map->MarkerPoint.x = ValueOfText(FromQString(EDelka->text()));
  map->MarkerPoint.y = ValueOfText(FromQString(ESirka->text()));
  map->UpdateMarkerPixel();
  // When viewing, the place cannot be dragged, so a press on the marker pans the map like a press
  // elsewhere.
  if (map->IsOnMarker(x, y) && Mode != 2) {
    DraggingMarker = true;
    Preview.ShowDragRect(x, y);
    return;
  }
  Panning = Preview.BeginPan(x, y);
}

void TFMisto::PBMapaMouseMove(int x, int y) { FollowPreviewMouse(x, y); }

void TFMisto::PBMapaMouseUp(Qt::MouseButton button, int x, int y) {
  TMapa* map = PreviewMap();
  if (map == nullptr || button != Qt::LeftButton) return;
  if (DraggingMarker) {
    Preview.HideDragRect();
    const TBod point = map->SetMarkerFromPixel(x, y);
    // Rounded before storing, so the place and the decimal fields built from it hold the same
    // value.
    Place->Latitude = RoundToDecimals(point.y, CoordinateDecimals);
    Place->Longitude = RoundToDecimals(point.x, CoordinateDecimals);
    // Filling stops the field handlers, which would zoom the map to the place just dropped. The
    // preview and the notation panel are therefore refreshed here directly.
    const bool filling = Filling;
    Filling = true;
    ESirka->setText(ToQString(FloatToStr(Place->Latitude)));
    EDelka->setText(ToQString(FloatToStr(Place->Longitude)));
    Filling = filling;
    RedrawPreview();
    FillNotationPanel();
  } else if (Panning) {
    Preview.EndPan();
  }
  Panning = DraggingMarker = false;
  IMapa->PBMapa->unsetCursor();
  // Release on the pixel of the press counts as a click and moves the focus to OK.
  if (x == DownX && y == DownY) BOK->setFocus();
}

void TFMisto::MouseLeftMap() { MouseOverMap = false; }

bool TFMisto::FormMouseWheel(int delta, int x, int y) {
  // The base class has the first say; the wheel changes the importance only if it declines and the
  // spin box has the focus.
  if (TPreviewEditorDialog::FormMouseWheel(delta, x, y)) return true;
  if (delta == 0 || Mode == 2 || !SEDulezitost->hasFocus()) return false;
  // An empty box becomes 5. Otherwise the wheel steps by 1 and stops at 1 and 5: from 4 it goes up
  // to 5, and 5 stays. A stamp's 6 can be stepped down to 5 but not reached again this way.
  if (SEDulezitost->text().isEmpty())
    SEDulezitost->setValue(5);
  else if (delta < 0 && SEDulezitost->value() >= 2)
    SEDulezitost->setValue(SEDulezitost->value() - 1);
  else if (delta > 0 && SEDulezitost->value() <= 4)
    SEDulezitost->setValue(SEDulezitost->value() + 1);
  return true;
}

// ---- Imports and the height.

AnsiString TFMisto::ChooseFile() { return ChooseOpenFile(this, kImportFilter, OpenFolder); }

// Takes the first point of the file, or the last one if the flag is set. The values go into the
// text fields, whose handlers store them in the place and move the map.
void TFMisto::BImportujPrvniClick(bool last) {
  if (Mode == 2) return;
  const AnsiString file = ChooseFile();
  if (file.empty()) return;
  // Lower case, so that ".GPS" is recognised like ".gps".
  const AnsiString extension = LowerCase(ExtractFileExt(file));
  try {
    if (extension == ".gps") {
      TBody points;
      ImportShapeFromGps(points, file, true);
      if (points.Count() == 0) return;
      // With 5 points the last one is item 4. The list is known not to be empty here.
      const TBod* point = points.Item(last ? points.Count() - 1 : 0);
      EDelka->setText(ToQString(FloatToStr(point->x)));
      ESirka->setText(ToQString(FloatToStr(point->y)));
    } else if (TUkazateleNaHrany ways; ImportWaysByExtension(extension, ways, file, 0, 0, false)) {
      // Just the first way of the file is used, even when the file holds more.
      THrana* way = ways.First();
      const bool found = way != nullptr && way->Shape->Count() > 0;
      if (found) {
        // The height comes from the way's profile, where y is the height; without a profile the
        // height field stays as it is.
        if (way->Profile->Count() > 0) {
          const TBod* height = way->Profile->Item(last ? way->Profile->Count() - 1 : 0);
          EVyska->setText(ToQString(FloatToStr(height->y)));
        }
        const TBod* point = way->Shape->Item(last ? way->Shape->Count() - 1 : 0);
        EDelka->setText(ToQString(FloatToStr(point->x)));
        ESirka->setText(ToQString(FloatToStr(point->y)));
      }
      // Everything needed has been copied into the fields by now, and found is kept as a flag so
      // that way is not read after this call.
      ways.DeleteAll();
      if (!found) return;
    } else if (extension == ".wpt") {
      // Reached only if the way import has not taken the extension. A place brings its height
      // along with the position.
      TUkazateleNaUzly places;
      ImportPlacesFromWpt(places, file, nullptr, -1, "", "", "", nullptr, KindNames());
      TUzel* place = last ? places.Last() : places.First();
      if (place != nullptr) {
        EVyska->setText(ToQString(FloatToStr(place->Altitude)));
        EDelka->setText(ToQString(FloatToStr(place->Longitude)));
        ESirka->setText(ToQString(FloatToStr(place->Latitude)));
      }
      places.DeleteAll();
      if (place == nullptr) return;
    } else {
      return;
    }
  } catch (const EImportError& error) {
    if (FZprava != nullptr) FZprava->Execute(error.what(), 2, 0);
    return;
  }
  // The decimal handlers do not refresh the notation panel, so it is done once here after a
  // successful import.
  FillNotationPanel();
}

void TFMisto::BImportSRTMClick() {
  if (Mode == 2) return;
  // A lookup set in Elevation takes precedence over the default one, and either may be null.
  TElevationLookup* lookup = Elevation != nullptr ? Elevation : DefaultElevationLookup();
  double height = Place->Altitude;
  TVyskySrtm points;
  // The lookup gets the address of a local height, so the place is not changed until the answer is
  // known to be good.
  points.Add(&Place->Longitude, &Place->Latitude, &height);
  if (lookup != nullptr) lookup->QueryElevations(points, &Progress);
  Progress.SetPosition(0);
  // A failed lookup is not a height of 0 m: the height stays and the user is told.
  if (!points.Item(0).Received) {
    if (FZprava != nullptr) FZprava->Execute(Messages->Text("VyskaNezjistena"), 2, 0);
    return;
  }
  // Goes through the text field, and EVyskaChange then stores it in the place.
  EVyska->setText(ToQString(FloatToStr(height)));
}

// ---- Keys.

bool TFMisto::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Entering the combo box drops a prefix left over from earlier typing.
  if (type == QEvent::FocusIn && watched == CTyp) THledaniTimer();
  // Movement over these two controls means the mouse is no longer on the map.
  if (type == QEvent::MouseMove && (watched == CTyp || watched == SEDulezitost)) MouseLeftMap();
  if (type == QEvent::MouseButtonRelease && watched == LCyklisteVitani) LCyklisteVitaniClick();
  if (type != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const char32_t key = TypedKey(*static_cast<QKeyEvent*>(event));
  // Control characters such as Enter and Backspace lie below 32 and go on to the widget
  // unfiltered.
  if (key == 0 || key < 32) return QDialog::eventFilter(watched, event);
  if (watched == CTyp) {
    // The key is consumed even if nothing matches, so Qt's own search in the combo box does not
    // run as well.
    CTypKeyPress(key);
    return true;
  }
  // True swallows the event, so a key that DigitBoxKey turns into 0 never reaches the spin box.
  if (watched == SEDulezitost) return DigitBoxKey(key) == 0;
  for (QLineEdit* e : {EID, ESirka1, EDelka1, ESirka2, EDelka2, ESirka5, EDelka5}) {
    if (watched == e) return FilterKey(*e, key, DigitBoxKey(key));
  }
  for (QLineEdit* e : {EVyska, ESirka, EDelka, ESirka3, EDelka3, ESirka6, EDelka6}) {
    // The key is judged against the text that would remain after typing, so a '.' typed over a
    // selected '.' is still accepted.
    if (watched == e) return FilterKey(*e, key, DecimalBoxKey(FromQString(TextKeptByTyping(*e)), key));
  }
  return QDialog::eventFilter(watched, event);
}

void TFMisto::CTypKeyPress(char32_t key) {
  // Stopped during the search and restarted at the end, so the pause that clears the prefix is
  // counted from the last key.
  THledani->stop();
  const int found = ComboTypeAhead(*CTyp, TypeAheadText, key);
  if (found >= 0 && !Filling) {
    // Set without signals, so CTypChange does not run; the height box, the kind and the preview
    // are updated here instead.
    SetQuietly(*CTyp, found);
    CBZobrazovatVysku->setChecked(ShowsHeightByDefault(found));
    Place->PlaceType = found;
    RedrawPreview();
  }
  THledani->start();
}
