// The way editor's call: Execute, filling the fields, the preview, the field changes and OK.

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <vector>

#include "editing/point_rows.h"
#include "editing/ui/editor_names.h"
#include "editing/ui/place_combo_model.h"
#include "editing/ui/preview_map_view.h"
#include "editing/ui/way_dialog.h"
#include "editing/way_checks.h"
#include "editing/way_ends.h"
#include "language/message_texts.h"
#include "mapview/map_view.h"
#include "mapview/pictograms.h"
#include "model/name_tables.h"
#include "model/time_text.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/region.h"
#include "routing/profile.h"
#include "routing/route.h"
#include "routing/route_list.h"

namespace {

// Rows of the marking lists in modes 0 and 1.
constexpr int kSkiRows = 10;
constexpr int kHikingRows = 12;
// Kept free around the profile curve, at 96 dpi.
constexpr int kProfileBorder = 40;

// The cast is unchecked, so the box must carry a TPlaceComboModel; this file passes CUzel1 and
// CUzel2.
TPlaceComboModel& PlaceModel(QComboBox& box) { return *static_cast<TPlaceComboModel*>(box.model()); }

// Item i shows icon i - 1 of the list; item 0 none.
void FillNames(QComboBox& box, const AnsiString* names, int count, const TImageList* icons) {
  // Clearing and refilling move the current index; blocked signals keep that from looking like a
  // choice by the user.
  const QSignalBlocker quiet(&box);
  box.clear();
  for (int i = 0; i < count; ++i) {
    QIcon icon;
    if (icons != nullptr && i > 0 && i <= icons->Count()) icon = QIcon(ImageListPixmap(*icons, i - 1));
    box.addItem(icon, ToQString(names[i]));
  }
  box.setCurrentIndex(0);
}

}  // namespace

// The gate before preview work: both ends set (-1 stands for none), two different places, and a
// positive length. With less than that, edits are still stored in the way but nothing is computed
// or drawn.
bool TFCesta::IsComplete() const {
  return Way != nullptr && Way->Place1Id != -1 && Way->Place2Id != -1 && Way->Place1Id != Way->Place2Id &&
         Way->Length > 0;
}

// Mode 0 makes a new way, 1 edits an existing one, 2 shows it. The fields write straight into the
// caller's way while the dialog is open, so leaving without OK has to undo: mode 1 copies the
// backup back, mode 0 just unlinks the way from its places. The result is true when Validate
// accepted.
bool TFCesta::Execute(int mode, TOblast* region, TStat* catalogue, THrana* way, TNazvyKonstant* names) {
  Confirmed = false;
  Panning = DraggingMarker = MouseOverMap = InsertArmed = false;
  Mode = mode;
  Region = region;
  Catalogue = catalogue;
  Way = way;
  Names = names;
  if (MapsFolder.empty() && FNast != nullptr) MapsFolder = FNast->ProstrediSlozkaMap;
  // Reads Mode, so it comes after the assignments above; FillMarkingRows below needs Mode and
  // Names as well.
  PrepareControls();
  if (mode == 0) {
    Way->ID = NextWayId(*Region->Ways, Way);
  } else if (mode == 1) {
    // Taken before a field can change the way. It serves the undo, the journal's "before" text and
    // the comparison of the ends in Validate.
    Backup = Way->Clone();
  }
  const TNazvyKonstant& n = EditorNames(names);
  // The names must be in the boxes before the dialog shows, because FormShow checks the way's type
  // against the number of items.
  FillNames(*CTyp, n.WayTypeNames.data(), static_cast<int>(n.WayTypeNames.size()), &ILTypCesty);
  FillMarkingRows(LVZnaceniSport->List(), kSkiRows, *Way->SkiCodes, false);
  FillMarkingRows(LVZnaceniPesi->List(), kHikingRows, *Way->HikingCodes, true);
  FillNames(*CSpecialniCesta, n.SpecialWayNames.data(), static_cast<int>(n.SpecialWayNames.size()), nullptr);
  // A way still lacking ends or length gets no preview from FormShow, so both pictures start out
  // blank.
  if (mode == 0) {
    Preview.Clear(clWhite);
    ProfileImage.Canvas().Brush.Color = clWhite;
    ProfileImage.Canvas().FillRect(TRect{0, 0, ProfileImage.Width(), ProfileImage.Height()});
  }
  // Showing the dialog runs showEvent and with it FormShow; control comes back here when the
  // dialog closes.
  ExecuteModal(*this);
  // Stays true until the next FormShow, so a late change signal returns early in the handlers that
  // test it. The timers stop for the same reason: their slots would draw a way that is no longer
  // being edited.
  Filling = true;
  THledani->stop();
  TPreview->stop();
  if (Confirmed && Mode == 0) {
    Region->AddJournalEntry("VYTVORENI " + Way->ToText());
  } else if (Confirmed && Mode == 1) {
    // Needs the backup, so it is written before the reset below. The state before and the state
    // after are divided by "@@@".
    Region->AddJournalEntry("UPRAVA " + Backup->ToText() + "@@@" + Way->ToText());
  } else if (!Confirmed && Mode != 2) {
    // The order matters: the way leaves the places it has now, then gets its old data, then joins
    // its old places. Example: a way A-B changed to A-C and cancelled is removed from A and C,
    // restored to A-B, and added to A and B. Restoring first would leave it listed at C.
    for (int n2 : {1, 2}) {
      if (TUzel* place = Way->Place(n2); place != nullptr) place->RemoveWay(Way);
    }
    if (Mode == 1) {
      Backup->CopyTo(*Way, false);
      for (int n2 : {1, 2}) {
        if (TUzel* place = Way->Place(n2); place != nullptr) place->AddWay(Way);
      }
    }
  }
  Backup.reset();
  // Preview, profile and route were built around the caller's way, so they are dropped before it
  // goes back.
  Preview.Free();
  PreviewProfile.reset();
  WayRoute.reset();
  return Confirmed;
}

// Viewing locks the fields and hides the editing buttons. The ID can be typed for a new way alone;
// an existing one keeps its ID.
void TFCesta::PrepareControls() {
  const bool view = Mode == 2;
  EID->setReadOnly(Mode != 0);
  BMinID->setVisible(Mode == 0);
  BMaxID->setVisible(Mode == 0);
  for (QWidget* w : std::initializer_list<QWidget*>{CUzel1, CUzel2, CTyp, CSpecialniCesta, LVTvar, LVProfil})
    w->setEnabled(!view);
  for (QLineEdit* e : {EDelka, ECislaTras, ENazev, ECasTam, ECasZpet, MPoznamka}) e->setReadOnly(view);
  // Without checkboxes the marking handlers return at once, so viewing cannot rewrite the way's
  // codes.
  LVZnaceniPesi->List().SetCheckboxes(!view);
  LVZnaceniSport->List().SetCheckboxes(!view);
  for (QWidget* w : std::initializer_list<QWidget*>{PTvarOvladani, PProfilOvladani, BStorno, PImport, BOtocMista})
    w->setVisible(!view);
  BOK->setDefault(true);
  PCData->setCurrentWidget(TSTvar);
  for (QComboBox* box : {CUzel1, CUzel2}) PlaceModel(*box).Icons = PlaceIcons;
  Preview.Icons = PlaceIcons;
  Preview.DpiFactor = ImageDpiFactor();
  (view ? static_cast<QWidget*>(BOK) : CTyp)->setFocus();
}

// When editing, the codes 1 to rows are listed in order, so row r stands for code r + 1;
// TickMarkingRows and MarkingsFromRows rely on that. When viewing, just the way's own codes are
// listed and a row's number says nothing about its code.
void TFCesta::FillMarkingRows(TListView& list, int rows, const TZnaceni& codes, bool hiking) {
  // Rows show icon code - 1 of their list.
  const TNazvyKonstant& n = EditorNames(Names);
  // A code outside the name table gives an empty caption instead of reading past its end.
  const auto caption = [&](int code) -> AnsiString {
    if (hiking) return code >= 0 && code < static_cast<int>(n.HikingMarkingNames.size()) ? n.HikingMarkingNames[code] : "";
    return code >= 0 && code < static_cast<int>(n.SkiMarkingNames.size()) ? n.SkiMarkingNames[code] : "";
  };
  list.BeginUpdate();
  list.Clear();
  const auto addRow = [&](int code) {
    TListItem* row = list.Add();
    row->Caption = caption(code);
    row->ImageIndex = code - 1;
  };
  if (Mode == 2) {
    for (int32_t code : codes) addRow(code);
  } else {
    for (int code = 1; code <= rows; ++code) addRow(code);
  }
  list.EndUpdate();
}

// Code 4 ticks row 3; a code without a row is skipped. Filling must be true during the call: a
// change handler running in between would clear the very codes this loop walks through.
void TFCesta::TickMarkingRows(TListView& list, const TZnaceni& codes) {
  for (int32_t code : codes) {
    if (code >= 1 && code <= list.Count()) list.Item(code - 1)->SetChecked(true);
  }
}

void TFCesta::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The pictures take their final sizes, so that the way is fitted to the whole picture.
  layout()->activate();
  // The sizes are set before FormShow, since the profile is computed from the width and height of
  // its picture.
  Preview.Image.SetSize(IMapa->PBMapa->width(), IMapa->PBMapa->height());
  ProfileImage.SetSize(PBProfil->width(), PBProfil->height());
  FormShow();
}

// Copies the way into the fields. Filling is true meanwhile, so handlers that test it do not write
// half-filled fields back into the way.
void TFCesta::FormShow() {
  Filling = true;
  EID->setText(ToQString(IntToStr(Way->ID)));
  FillPlaceCombo(1);
  FillPlaceCombo(2);
  EDelka->setText(ToQString(FloatToStr(Way->Length)));
  // A type outside the list shows the first name instead of an empty box.
  CTyp->setCurrentIndex(Way->WayType >= 0 && Way->WayType < CTyp->count() ? Way->WayType : 0);
  CSpecialniCesta->setCurrentIndex(Way->Special >= 0 && Way->Special < CSpecialniCesta->count() ? Way->Special : 0);
  ENazev->setText(ToQString(Way->Name));
  MPoznamka->setText(ToQString(Way->ShortNote()));
  ECislaTras->setText(ToQString(Way->MarkingNames()));
  ECasTam->setText(ToQString(MinutesToText(Way->TimeThere)));
  ECasZpet->setText(ToQString(MinutesToText(Way->TimeBack)));
  if (Mode != 2) {
    TickMarkingRows(LVZnaceniSport->List(), *Way->SkiCodes);
    TickMarkingRows(LVZnaceniPesi->List(), *Way->HikingCodes);
  }
  FillProfileRows(LVProfil->List(), *Way->Profile);
  FillShapeRows(LVTvar->List(), *Way->Shape);
  if (IsComplete()) {
    // The route comes first, because CreateProfile computes from it.
    BuildWayRoute();
    CreateProfile();
    CreatePreviewMap();
    RedrawPreview();
  }
  Filling = false;
}

// Fills one end's box and selects the way's place in it. Rebuilding the list is avoided where
// possible: the state of the region at the last fill is remembered for each box, and while it is
// unchanged just the selection moves.
void TFCesta::FillPlaceCombo(int n) {
  QComboBox& box = n == 1 ? *CUzel1 : *CUzel2;
  TPlaceComboModel& model = PlaceModel(box);
  const QSignalBlocker quiet(&box);
  box.setCurrentIndex(-1);
  TUzel* end = Way->Place(n);
  std::optional<TMapState>& filledFrom = placeBoxStates_[static_cast<size_t>(n - 1)];
  // Viewing needs no choice of places, so the box gets the end alone unless a longer list is
  // already there. Forgetting the state makes the next editing call fill the whole list.
  if (Mode == 2 && model.Count() <= 1) {
    filledFrom.reset();
    model.Truncate(0);
    if (end != nullptr) {
      model.SetItem(0, end);
      box.setCurrentIndex(0);
    }
    return;
  }
  const TMapState state = TMapState::Of(*Region);
  // An empty filledFrom equals no state, so a box not yet filled goes on to the full fill.
  if (filledFrom == state) {
    box.setCurrentIndex(model.RowOf(end));
    return;
  }
  // Both boxes offer the same places: the second of one opening takes the first's list.
  if (offeredFrom_ != state) {
    offered_.clear();
    offered_.reserve(static_cast<size_t>(Region->Places->Count()));
    for (TUzel* place : *Region->Places) {
      // Places of these two types are not offered as ends of a way; empty entries of the list are
      // passed over.
      if (place == nullptr || place->PlaceType == TouristStampPlaceType || place->PlaceType == CachePlaceType)
        continue;
      offered_.push_back(place);
    }
    offeredFrom_ = state;
  }
  model.Assign(offered_);
  box.setCurrentIndex(model.RowOf(end));
  // Recorded after the fill, so the state always describes what the box really holds.
  filledFrom = state;
}

// The profile works on a route, so the way is wrapped in one with a single leg from Place1 to
// Place2. The former route is destroyed here; the callers then compute the profile from the new
// one.
void TFCesta::BuildWayRoute() {
  WayRoute = std::make_unique<TTrasa>();
  WayRoute->Start(Way->Place1);
  WayRoute->AppendLeg(Way, Way->Place2);
}

// Starts a new map and fits it to the way, so the user's zoom and position are lost. Edits that
// should keep the view call RedrawPreview instead. The scroll bars follow the zoom, hence the
// order.
void TFCesta::CreatePreviewMap() {
  Preview.Icons = PlaceIcons;
  Preview.DpiFactor = ImageDpiFactor();
  TMapa& map = Preview.Renew(Region, Catalogue);
  if (Mode != 2) map.EditedWay = Way;
  map.ZoomToWay(Way);
  map.UpdateScrollBars();
}

// Needs WayRoute to be built. The border grows with the screen's scale: at factor 2, a picture 500
// pixels wide leaves 500 - 80 = 420 for the curve.
void TFCesta::CreateProfile() {
  const double d = ImageDpiFactor();
  PreviewProfile = std::make_unique<TProfil>();
  if (Mode != 2) PreviewProfile->EditedWay = Way;
  PreviewProfile->SetLayers(true, true, true, false, true, true, false, false, nullptr, true, false, false, false);
  PreviewProfile->SetCanvas(&ProfileImage.Canvas(), nullptr, true, true, false, false, true, true, {}, d, d,
                            &Progress);
  PreviewProfile->Compute(WayRoute.get(), ProfileImage.Width() - kProfileBorder * d,
                          ProfileImage.Height() - kProfileBorder * d, 0, 0);
}

// Draws the picture on the visible tab and skips the other one; PCDataChange draws that when its
// tab is opened.
void TFCesta::RedrawPreview() {
  if (PCData->currentWidget() == TSProfil) {
    if (PreviewProfile == nullptr) return;
    PreviewProfile->Draw(PlaceIcons, ProfileImage.Width(), ProfileImage.Height(), 0, 100);
    Progress.SetPosition(0);
    PBProfil->update();
  } else if (PCData->currentWidget() == TSTvar) {
    Preview.Redraw();
  }
}

// The full rebuild, for changes of the ends or an import: route, map, profile, then drawing.
void TFCesta::RecomputePreview() {
  if (IsComplete()) {
    BuildWayRoute();
    CreatePreviewMap();
    CreateProfile();
    RedrawPreview();
  }
  // Cleared for an incomplete way too; otherwise the search timer would try again to no purpose.
  PendingRecompute = false;
}

// The rows are stored even when the way is incomplete; the rest waits for IsComplete. An existing
// profile is computed anew, not replaced, so the marker set on it by the list and mouse handlers
// is not thrown away with the object.
void TFCesta::ProfileFromList() {
  if (Filling) return;
  ProfileFromRows(LVProfil->List(), *Way->Profile);
  if (!IsComplete()) return;
  BuildWayRoute();
  if (PreviewProfile != nullptr)
    PreviewProfile->Compute(WayRoute.get(), ProfileImage.Width() - kProfileBorder,
                            ProfileImage.Height() - kProfileBorder, 0, 0);
  else
    CreateProfile();
  RedrawPreview();
}

// Stores the rows in the way's shape. With recreateMap false the map keeps its zoom and position;
// with redraw false the caller sees to the drawing.
void TFCesta::ShapeFromList(bool recreateMap, bool redraw) {
  if (Filling) return;
  ShapeFromRows(LVTvar->List(), *Way->Shape);
  if (!redraw || !IsComplete()) return;
  if (recreateMap) CreatePreviewMap();
  RedrawPreview();
}

int32_t TFCesta::LowestFreeId() { return LowestFreeWayId(*Region->Ways); }

// ---- Field changes.

void TFCesta::EIDChange() {
  if (Filling) return;
  const AnsiString text = FromQString(EID->text());
  if (text.empty()) return;
  int id = 0;
  // A text beyond the range of an ID (pasted, or too many digits) is refused in the box.
  if (!TryStrToInt(text, id) || id < 0) {
    const QSignalBlocker quiet(EID);
    EID->setText(ToQString(IntToStr(Way->ID)));
    return;
  }
  Way->ID = id;
}

// Writes the box alone and leaves it to EIDChange to carry the number into the way.
void TFCesta::BMinIDClick() { EID->setText(ToQString(IntToStr(LowestFreeId()))); }

void TFCesta::BMaxIDClick() { EID->setText(ToQString(IntToStr(NextWayId(*Region->Ways, Way)))); }

// Links the way to the chosen place and rebuilds the preview at once. That settles a recompute
// still waiting for the type-ahead timer, so both the flag and the timer are cleared first.
void TFCesta::PlaceChosen(int n) {
  if (Filling) return;
  QComboBox& box = n == 1 ? *CUzel1 : *CUzel2;
  TUzel* place = PlaceModel(box).Place(box.currentIndex());
  if (place == nullptr) return;
  PendingRecompute = false;
  THledani->stop();
  SetWayEnd(*Way, n, place);
  RecomputePreview();
}

void TFCesta::CUzel1Select() { PlaceChosen(1); }
void TFCesta::CUzel2Select() { PlaceChosen(2); }

// A lone "." becomes "0." with the cursor behind it, so that typing goes on with the decimals. The
// local text still holds ".", hence the second replacement where the number is read.
void TFCesta::EDelkaChange() {
  const AnsiString text = FromQString(EDelka->text());
  if (text == ".") {
    const QSignalBlocker quiet(EDelka);
    EDelka->setText("0.");
    EDelka->setCursorPosition(2);
  }
  if (Filling) return;
  double length = 0;
  // Text that is empty or not a number leaves the last valid length in the way.
  if (!text.empty() && TryStrToFloat(text == "." ? AnsiString("0.") : text, length)) Way->Length = length;
  ProfileFromList();
  if (IsComplete()) RedrawPreview();
}

void TFCesta::CTypSelect() {
  if (CTyp->currentIndex() >= 0) Way->WayType = CTyp->currentIndex();
  if (IsComplete()) RedrawPreview();
}

void TFCesta::CSpecialniCestaSelect() {
  if (Filling) return;
  Way->Special = CSpecialniCesta->currentIndex();
  if (IsComplete()) RedrawPreview();
}

// Rebuilds the codes from the ticks: rows 0 and 3 ticked give codes 1 and 4. The way's single code
// is kept in step as the first of them. Valid just for the full list of the editing modes.
void TFCesta::MarkingsFromRows(TListView& list, bool hiking) {
  TZnaceni& codes = hiking ? *Way->HikingCodes : *Way->SkiCodes;
  codes.Clear();
  for (int r = 0; r < list.Count(); ++r) {
    if (list.Item(r)->Checked()) codes.Add(r + 1);
  }
  (hiking ? Way->HikingCode : Way->SkiCode) = codes.FirstCode();
}

void TFCesta::LVZnaceniPesiChange() {
  if (Filling || !LVZnaceniPesi->List().Checkboxes()) return;
  MarkingsFromRows(LVZnaceniPesi->List(), true);
  if (IsComplete()) RedrawPreview();
}

void TFCesta::LVZnaceniSportChange() {
  if (Filling || !LVZnaceniSport->List().Checkboxes()) return;
  MarkingsFromRows(LVZnaceniSport->List(), false);
  if (IsComplete()) RedrawPreview();
}

// The text is stored at once, the drawing waits: starting a running timer starts it over, so quick
// typing ends in one redraw after the last key.
void TFCesta::ECislaTrasChange() {
  if (Filling) return;
  Way->TrailNumbers = FromQString(ECislaTras->text());
  if (IsComplete()) TPreview->start();
}

void TFCesta::ENazevChange() {
  if (Filling) return;
  Way->Name = FromQString(ENazev->text());
  if (IsComplete()) TPreview->start();
}

void TFCesta::TPreviewTimer() {
  // The stop makes the repeating timer fire once for each start.
  TPreview->stop();
  if (IsComplete()) RedrawPreview();
}

void TFCesta::MPoznamkaChange() {
  if (Filling) return;
  Way->BriefNote = FromQString(MPoznamka->text());
}

void TFCesta::ECasTamChange() {
  if (Filling) return;
  Way->TimeThere = TextToMinutes(FromQString(ECasTam->text()));
  if (IsComplete()) RedrawPreview();
}

void TFCesta::ECasZpetChange() {
  if (Filling) return;
  Way->TimeBack = TextToMinutes(FromQString(ECasZpet->text()));
  if (IsComplete()) RedrawPreview();
}

// The tab just opened may have missed changes while hidden, so it is drawn now.
void TFCesta::PCDataChange() {
  if (IsComplete()) RedrawPreview();
}

// Ends a type-ahead search. It is also called directly, by BOKClick and on entering another field,
// so that a waiting recompute is not left behind.
void TFCesta::THledaniTimer() {
  THledani->stop();
  TypeAheadText.clear();
  if (PendingRecompute) RecomputePreview();
}

// ---- OK and closing.

void TFCesta::BOKClick() {
  THledaniTimer();
  Validate();
}

// Each early return leaves the dialog open and Confirmed false. Changed ends can break saved
// routes that use the way, so those are looked up and the user is asked first.
void TFCesta::Validate() {
  if (Mode != 2 && !NoCheckFailed(FirstFailedWayCheck(FromQString(EID->text()), *Way, *Region->Ways))) return;
  if (Mode == 1 && (Way->Place1 != Backup->Place1 || Way->Place2 != Backup->Place2)) {
    // The saved routes are loaded when first needed, that is, once an edited way has other ends
    // than its backup.
    if (Region->SavedRoutes == nullptr) {
      Region->LoadRoutes("", MapsFolder, &Progress, 100);
      Progress.SetPosition(0);
    }
    const AnsiString routes =
        Region->SavedRoutes != nullptr ? RoutesUsingWay(*Region->SavedRoutes, Way->ID) : AnsiString();
    if (!routes.empty()) {
      AnsiString question = Messages->Text("UpravCestuVarovani");
      // Puts the route names in place of each "#". The search goes on behind the inserted text, so
      // a "#" inside a route's name is neither replaced nor able to loop forever.
      for (size_t at = question.find('#'); at != AnsiString::npos; at = question.find('#', at + routes.size()))
        question.replace(at, 1, routes);
      if (FZprava == nullptr || FZprava->Execute(question, 0, 2) != 0) return;
      // Consent drops the whole list of saved routes, not just those using this way. The null
      // pointer makes a later check load them again.
      Region->SavedRoutes->DeleteAll();
      Region->SavedRoutes.reset();
    }
  }
  // Set before accept, as Execute reads it once the dialog has closed; closing in another way
  // leaves it false and leads to the undo.
  Confirmed = true;
  accept();
}
