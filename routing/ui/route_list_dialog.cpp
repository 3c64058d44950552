/*
 * Shows a modal list of routes and lets the user pick one, or name a route about to be saved.
 * Execute and ExecuteSave store their arguments in fields and then open the dialog; its show event
 * runs FormShow, which reads those fields, so they must be set first. From then on the selected
 * row drives everything: LVTrasySelectItem sets ChosenRoute, the name box, the buttons and the
 * profile. SaveMode switches nearly every handler between picking (0) and naming (1). While the
 * program refills or sorts rows it raises quiet_, which holds that handler back. Confirm sets
 * Confirmed, the value both entry methods return.
 */
#include "routing/ui/route_list_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "language/message_texts.h"
#include "model/constants.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/text_functions.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/digits_only_filter.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"
#include "preferences/preference_values.h"
#include "preferences/ui/dialog_components.h"
#include "regions/region.h"
#include "routing/online_route_file.h"
#include "routing/profile.h"
#include "routing/route.h"
#include "routing/route_list.h"
#include "routing/route_list_rows.h"
#include "routing/route_profile_setup.h"
#include "routing/ui/route_detail_dialog.h"
#include "routing/ui/route_icons.h"
#include "routing/ui/route_list_settings_dialog.h"

TFTrasa* FTrasa = nullptr;

namespace {

constexpr int IconSize = 16;
// Sizes at 96 dpi, scaled to the screen where they are used.
constexpr int ProfileWidth = 560;
constexpr int ProfileHeight = 160;
constexpr int ProfileMargin = 40;
// How long typing in the place box must pause before the letters are forgotten and the rows are
// filtered.
constexpr int TypeAheadMs = 2000;
constexpr int DeleteKey = Qt::Key_Delete;

// The row picture of a route.
constexpr const char* RouteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
    R"(<path d="M2 13 C5 3, 9 14, 14 3" fill="none" stroke="#c62828" stroke-width="2"/>)"
    R"(<circle cx="2" cy="13" r="1.6" fill="#303030"/><circle cx="14" cy="3" r="1.6" fill="#303030"/></svg>)";

// Makes searches blind to case and accents: "Říp" and "rip" give the same key.
AnsiString FoldedKey(const AnsiString& text) { return LowerCase(RemoveDiacritics(text)); }

}  // namespace

// Members are initialised in their order in the class, so PProfil exists before IProfil takes it
// as its parent.
TFTrasa::TFTrasa(QWidget* parent)
    : QDialog(parent),
      LVTrasy(Named(new TQtListView(this), "LVTrasy")),
      ProgressWidget(Named(new QProgressBar(this), "Progress")),
      PProfil(Named(new QWidget(this), "PProfil")),
      IProfil(Named(new QLabel(PProfil), "IProfil")),
      LNazev(Named(new QLabel(Utf8Text("Název"), this), "LNazev")),
      ENazev(Named(new QLineEdit(this), "ENazev")),
      LUzel(Named(new QLabel(Utf8Text("Protínající místo"), this), "LUzel")),
      CUzel(Named(new QComboBox(this), "CUzel")),
      LTolerance(Named(new QLabel(Utf8Text("s tolerancí"), this), "LTolerance")),
      SETolerance(Named(new QSpinBox(this), "SETolerance")),
      LKm(Named(new QLabel(Utf8Text("km"), this), "LKm")),
      BOK(Named(new QPushButton(Utf8Text("OK"), this), "BOK")),
      BStorno(Named(new QPushButton(Utf8Text("Storno"), this), "BStorno")),
      BOdstranit(Named(new QPushButton(Utf8Text("Odstranit"), this), "BOdstranit")),
      BDetaily(Named(new QPushButton(Utf8Text("Detaily"), this), "BDetaily")),
      BNastaveni(Named(new QPushButton(Utf8Text("Nastavení"), this), "BNastaveni")),
      ILOstatni(IconSize, IconSize, devicePixelRatioF()),
      THledani(new QTimer(this)),
      Messages(new TMessageTexts("FTrasa", this)) {
  setObjectName("FTrasa");
  // Must be added first: it takes picture 0, which puts the difficulties at 1 to 3.
  ILOstatni.AddSvg(RouteSvg);
  AddDifficultyIcons(ILOstatni);  // pictures 1 to 3: the difficulties
  TListView& rows = LVTrasy->List();
  // "Typ" (the bike type) is not part of this edition's list. Wide enough for a route name of
  // 25 letters with its picture, "1 234.5 km" and "1 234 m".
  const std::pair<const char*, int> columns[] = {
      {"Název", 215}, {"Délka", 85}, {"Stoupání", 80}, {"Nár.", 50}, {"Poznámka", 200}};
  // The position in this table is the column number kept in SortColumn, so a change in the number
  // of columns also concerns the clamp to 0..4 in RegisterState.
  for (const auto& [caption, width] : columns)
    rows.AddColumn(FromQString(Utf8Text(caption)), ScaleFrom96(width, ScreenPixelsPerInch(this)));
  rows.SetSmallImages(&ILOstatni);
  rows.OnCompare = [this](const TListItem& a, const TListItem& b, int column) {
    return CompareRouteRows(a, b, column, SortAscending);
  };
  // Filling, sorting and deleting can move the selection. Without the quiet_ test each such move
  // would redraw the profile and might download an on-line route.
  rows.OnSelectItem = [this](TListItem*, bool) {
    if (!quiet_) LVTrasySelectItem();
  };
  rows.OnColumnClick = [this](int column) { LVTrasyColumnClick(column); };
  ProgressWidget->setTextVisible(false);
  progressBinding_ = std::make_unique<TQtProgressBinding>(Progress, *ProgressWidget);
  const int ppi = ScreenPixelsPerInch(this);
  IProfil->setFixedSize(ScaleFrom96(ProfileWidth, ppi), ScaleFrom96(ProfileHeight, ppi));
  // The bitmap takes the label's fixed size, so the drawn profile fills the label exactly.
  image_.SetSize(IProfil->width(), IProfil->height());
  SETolerance->setRange(0, 1000);
  // A double click confirms; F2 or a click on the selected row renames.
  LVTrasy->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  THledani->setInterval(TypeAheadMs);
  // Single shot, and restarted by each typed letter, so it fires once per burst of typing.
  THledani->setSingleShot(true);

  auto* filter = new QHBoxLayout;
  for (QWidget* widget : std::initializer_list<QWidget*>{LUzel, CUzel, LTolerance, SETolerance, LKm})
    filter->addWidget(widget);
  filter->setStretchFactor(CUzel, 1);
  filter->addWidget(BNastaveni);
  auto* profile = new QVBoxLayout(PProfil);
  profile->setContentsMargins(0, 0, 0, 0);
  profile->addWidget(IProfil);
  auto* name = new QHBoxLayout;
  name->addWidget(LNazev);
  name->addWidget(ENazev, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ProgressWidget, 1);
  for (QPushButton* button : {BOdstranit, BDetaily, BOK, BStorno}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(filter);
  layout->addWidget(LVTrasy, 1);
  layout->addWidget(PProfil);
  layout->addLayout(name);
  layout->addLayout(buttons);

  // The dialog sees the keys of these three widgets before they do; eventFilter decides which ones
  // go on.
  ENazev->installEventFilter(this);
  CUzel->installEventFilter(this);
  LVTrasy->installEventFilter(this);
  // Keys typed in a spin box arrive at its inner line edit, so the digit filter has to sit there.
  SETolerance->findChild<QLineEdit*>()->installEventFilter(new TDigitsOnly(this));
  connect(ENazev, &QLineEdit::textChanged, this, [this] { ENazevChange(); });
  // Qt emits activated for a user's choice but not for setCurrentIndex, so CUzelKeyPress can move
  // through the places without refilling the rows at each letter.
  connect(CUzel, &QComboBox::activated, this, [this](int) { CUzelSelect(); });
  connect(SETolerance, &QSpinBox::valueChanged, this, [this](int) { SEToleranceChange(); });
  connect(THledani, &QTimer::timeout, this, &TFTrasa::THledaniTimer);
  connect(LVTrasy, &QTreeView::doubleClicked, this, [this] { Confirm(); });
  connect(BOK, &QPushButton::clicked, this, &TFTrasa::Confirm);
  connect(BStorno, &QPushButton::clicked, this, &TFTrasa::BStornoClick);
  connect(BOdstranit, &QPushButton::clicked, this, &TFTrasa::DeleteSelectedRoute);
  connect(BDetaily, &QPushButton::clicked, this, &TFTrasa::BProhlizetClick);
  connect(BNastaveni, &QPushButton::clicked, this, &TFTrasa::BNastaveniClick);
}

// Defined here because the header only forward-declares the types held by its unique_ptr members,
// and deleting them needs the full types.
TFTrasa::~TFTrasa() = default;

// The steps keep lambdas that use this dialog, so it must still exist whenever they run.
void TFTrasa::RegisterState(TFormStateSteps& steps) {
  const AnsiString section = "FTrasa";
  steps.RegisterRead("FTrasa", [this, section](const TRegIniFile& store) {
    // Stored numbers are forced into range: a tolerance of -5 becomes 0 and a sort column of 7
    // becomes 4, the last one. The current value is the default for a missing entry.
    Tolerance = std::max(0, store.ReadInteger(section, "Tolerance", Tolerance));
    SortColumn = std::clamp(store.ReadInteger(section, "TrasyRaditSloupec", SortColumn), 0, 4);
    SortAscending = store.ReadBool(section, "TrasyRaditVzestupne", SortAscending);
  });
  steps.RegisterWrite("FTrasa", [this, section](TRegIniFile& store) {
    store.WriteInteger(section, "Tolerance", Tolerance);
    store.WriteInteger(section, "TrasyRaditSloupec", SortColumn);
    store.WriteBool(section, "TrasyRaditVzestupne", SortAscending);
  });
}

// Compares the list objects themselves, not their contents: true when the shown list is the very
// one that the map saves.
bool TFTrasa::OnMapList() const { return Map != nullptr && Routes != nullptr && Routes == Map->SavedRoutes.get(); }

bool TFTrasa::Execute(TOblast* map, TUkazateleNaTrasy* routes, const TImageList* icons, const TNazvyKonstant& names,
                      bool unnamedPlaces, int mode) {
  Names = names;
  UnnamedPlaces = unnamedPlaces;
  SaveMode = 0;
  BDetaily->setEnabled(false);
  Routes = routes;
  Map = map;
  Icons = icons;
  const bool own = OnMapList();
  // Hiding the button also turns off the Delete key, because eventFilter tests its visibility.
  BOdstranit->setVisible(own);
  BDetaily->setVisible(own);
  {
    // Rows of the previous run are still in the list here. Every caption starts with an empty key,
    // so an unblocked clear would make ENazevChange select the first of them.
    const QSignalBlocker quiet(ENazev);
    ENazev->clear();
  }
  const char* caption = mode == 1 ? "FormOnLineTrasy" : (mode == 2 ? "FormZnaceneTrasy" : "FormOtevritTrasu");
  setWindowTitle(ToQString(Messages->Text(caption) + " " + (map != nullptr ? map->Name : AnsiString())));
  renaming_ = mode == 0;
  if (renaming_)
    LVTrasy->List().OnEdited = [this](TListItem* item, const AnsiString& edited) { LVTrasyEdited(item, edited); };
  else
    LVTrasy->List().OnEdited = nullptr;
  // The place filter is not offered for on-line routes.
  for (QWidget* widget : std::initializer_list<QWidget*>{LUzel, CUzel, LTolerance, SETolerance, LKm})
    widget->setVisible(mode != 1);
  LVTrasy->setFocus();
  ExecuteModal(*this);
  // ExecuteSave does not set the visibility of these buttons, so they are shown again here; after
  // a list that hid them they would otherwise be missing there.
  BOdstranit->show();
  BDetaily->show();
  return Confirmed;
}

bool TFTrasa::ExecuteSave(const AnsiString& proposedName, TOblast* map, TUkazateleNaTrasy* routes,
                          TTrasa* routeToSave, const TImageList* icons, const TNazvyKonstant& names) {
  Names = names;
  SaveMode = 1;
  BDetaily->setEnabled(true);
  Map = map;
  Routes = routes;
  RouteToSave = routeToSave;
  Icons = icons;
  renaming_ = false;
  LVTrasy->List().OnEdited = nullptr;
  // The ID is assigned before the dialog opens, so it is set even when the user cancels.
  if (routes != nullptr && routeToSave != nullptr) routeToSave->ID = NextRouteId(*routes);
  setWindowTitle(ToQString(Messages->Text("FormUlozitTrasu") + " " + (map != nullptr ? map->Name : AnsiString())));
  ENazev->setText(ToQString(proposedName));
  ENazev->setFocus();
  ExecuteModal(*this);
  // This too happens after a cancel; the caller learns from the result whether to store the route.
  if (RouteToSave != nullptr) RouteToSave->Name = FromQString(ENazev->text());
  SaveMode = 0;
  return Confirmed;
}

// Runs inside ExecuteModal, when the fields for this run are already set.
void TFTrasa::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

// Brings the dialog to its starting state. The tolerance box is set before FillRouteList, which
// reads its value.
void TFTrasa::FormShow() {
  {
    const QSignalBlocker quiet(CUzel);
    CUzel->clear();
    // The item at index 0 carries a null place and stands for "no filter"; SelectedPlace relies on
    // that position.
    CUzel->addItem(ToQString(Messages->Text("FiltrNeniAktivni")), QVariant::fromValue<void*>(nullptr));
    if (SaveMode == 0 && Map != nullptr && Map->Places != nullptr) {
      const QSize size(IconSize, IconSize);
      CUzel->setIconSize(size);
      for (TUzel* place : *Map->Places) {
        if (place->PlaceType == TouristStampPlaceType) continue;
        if (!UnnamedPlaces && place->Name.empty()) continue;
        // The place type doubles as the picture index. With 40 pictures, type 39 has one and type
        // 40 gets an empty icon.
        const bool iconShown = Icons != nullptr && place->PlaceType < Icons->Count();
        CUzel->addItem(iconShown ? QIcon(ImageListPixmap(*Icons, place->PlaceType)) : QIcon(),
                       ToQString(place->DisplayName()), QVariant::fromValue<void*>(place));
      }
    }
    CUzel->setCurrentIndex(0);
  }
  {
    const QSignalBlocker quiet(SETolerance);
    SETolerance->setValue(Tolerance);
  }
  FillRouteList(nullptr);
  // The reset must precede the selection of the first row below, since that selection sets
  // ChosenRoute, draws the profile and enables the buttons again.
  ClearProfile();
  ChosenRoute = nullptr;
  BOK->setEnabled(!ENazev->text().isEmpty());
  BOdstranit->setEnabled(false);
  for (QWidget* widget : std::initializer_list<QWidget*>{LUzel, CUzel, LTolerance, SETolerance, LKm})
    widget->setEnabled(SaveMode == 0);
  if (SaveMode == 0 && LVTrasy->List().Count() > 0) LVTrasy->List().SetItemIndex(0);
  // Closing the dialog in any way other than through Confirm leaves this false.
  Confirmed = false;
}

// Rebuilds the rows, limited to routes crossing the place, or unfiltered for null. The selection
// handler stays silent throughout, so a caller that wants a row selected does it afterwards.
void TFTrasa::FillRouteList(const TUzel* place) {
  TListView& rows = LVTrasy->List();
  const bool details = RouteSettings == nullptr || RouteSettings->Detaily;
  // Starts at 1 because the name stays visible even without details.
  for (int column = 1; column < rows.ColumnCount(); ++column) LVTrasy->setColumnHidden(column, !details);
  LVTrasy->header()->setVisible(details);
  TRouteRowSettings settings;
  if (RouteSettings != nullptr) {
    settings.AutoDifficulty = RouteSettings->AutoNarocnost;
    settings.EasyKm = RouteSettings->LehkaVzdalenost;
    settings.MediumKm = RouteSettings->StredniVzdalenost;
    settings.EasyClimb = RouteSettings->LehkeStoupani;
    settings.MediumClimb = RouteSettings->StredniStoupani;
  }
  quiet_ = true;
  if (Routes != nullptr)
    FillRouteRows(rows, *Routes, place, SETolerance->value(), settings);
  else
    rows.Clear();
  Sort();
  quiet_ = false;
}

// Callers raise quiet_ around this, as moving rows may report selection changes.
void TFTrasa::Sort() {
  LVTrasy->List().CustomSort(
      [this](const TListItem& a, const TListItem& b) { return CompareRouteRows(a, b, SortColumn, SortAscending); });
}

const TUzel* TFTrasa::SelectedPlace() const {
  // Covers the "no filter" item at 0 and also -1, which Qt reports for an empty box.
  if (CUzel->currentIndex() <= 0) return nullptr;
  return static_cast<const TUzel*>(CUzel->currentData().value<void*>());
}

void TFTrasa::LVTrasySelectItem() {
  const TListItem* row = LVTrasy->List().Selected();
  // When saving, a non-empty name is enough for OK; when picking, a row is needed.
  BOK->setEnabled(row != nullptr || (SaveMode != 0 && !ENazev->text().isEmpty()));
  BDetaily->setEnabled(row != nullptr || SaveMode != 0);
  BOdstranit->setEnabled(row != nullptr);
  if (row == nullptr) {
    ClearProfile();
    ChosenRoute = nullptr;
    return;
  }
  // Picking an existing route while saving means overwriting it, so the saved route takes over its
  // name.
  if (SaveMode != 0 && RouteToSave != nullptr) RouteToSave->Name = row->Caption;
  // This fires ENazevChange. When picking, it returns early because the text equals the selected
  // caption, or, during a completion, marks the completed part.
  ENazev->setText(ToQString(row->Caption));
  ChosenRoute = static_cast<TTrasa*>(row->Data);
  if (!ChosenRoute->WebAddress.empty()) {
    // Only the header stays: the places and ways may be the fetched route's own map's.
    if (FetchChosenOnlineRoute(*LVTrasy->List().Selected())) {
      // The order matters: drawing needs the places, Clear then drops the route's hold on them,
      // and only after that may the map that owns them go.
      DrawProfile();
      ChosenRoute->Clear();
      onlineMap_.reset();
    }
    return;
  }
  DrawProfile();
}

// Replaces the chosen route by its downloaded version. ChosenRoute must not be null. On failure
// the list, the row and ChosenRoute stay as they were.
bool TFTrasa::FetchChosenOnlineRoute(TListItem& row) {
  if (Map == nullptr || Routes == nullptr) return false;
  TOnlineRoute fetched;
  const AnsiString mapsFolder = Settings != nullptr ? Settings->ProstrediSlozkaMap : AnsiString();
  if (!FetchOnlineRoute(ChosenRoute->WebAddress, NetOptions, *Map, mapsFolder, fetched)) return false;
  TTrasa* replaced = ChosenRoute;
  // Ownership passes to Routes. The row and ChosenRoute both pointed to the replaced route, so
  // both must be moved to the new one.
  ChosenRoute = fetched.Route.release();
  Routes->Add(ChosenRoute);
  Routes->Delete(replaced);
  row.Data = ChosenRoute;
  // Keeps the route's own map alive until LVTrasySelectItem has drawn the profile.
  onlineMap_ = std::move(fetched.OwnMap);
  return true;
}

void TFTrasa::ClearProfile() {
  TCanvas& canvas = image_.Canvas();
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(TRect{0, 0, image_.Width(), image_.Height()});
  IProfil->setPixmap(QPixmap::fromImage(BitmapImage(image_)));
}

void TFTrasa::DrawProfile() {
  // Leaves a white picture when there is no route or no preferences.
  ClearProfile();
  if (ChosenRoute == nullptr || Settings == nullptr) return;
  const double factor = ScreenPixelsPerInch(this) / 96.0;
  TProfil profile;
  const TFont font = CanvasFontOf(Settings->ProfilFont);
  SetUpRouteProfile(profile, *Settings, &font, false, &image_.Canvas(), nullptr, {}, factor, &Progress);
  profile.SetCanvas(&image_.Canvas(), nullptr, true, true, false, false, false, false, {}, factor, factor, &Progress);
  // The curve is computed for the picture less this margin, then drawn with the full size. At 120
  // dpi the factor is 1.25, so 40 gives 50 (50.5 cut), and a 700 by 200 picture leaves 650 by 150.
  const int margin = static_cast<int>(ProfileMargin * factor + 0.5);
  profile.Compute(ChosenRoute, image_.Width() - margin, image_.Height() - margin, 0, 0);
  profile.Draw(Icons, image_.Width(), image_.Height(), 0, 90);
  IProfil->setPixmap(QPixmap::fromImage(BitmapImage(image_)));
  Progress.SetPosition(0);
}

void TFTrasa::SaveRouteList() {
  if (Map == nullptr || Settings == nullptr) return;
  Progress.SetPosition(0);
  const bool saved = Map->SaveRoutes(Settings->ProstrediSlozkaMap, &Progress, 100);
  Progress.SetPosition(0);
  // The list in memory keeps the change; the user learns that the file does not.
  if (!saved && FZprava != nullptr && NotSavedText != nullptr) FZprava->Execute(*NotSavedText, 2, 0);
}

// A rename takes effect and is written at once, so Storno does not undo it. The rows are sorted
// again because the name may be the sort key.
void TFTrasa::LVTrasyEdited(TListItem* item, const AnsiString& caption) {
  if (!renaming_ || item == nullptr) return;
  auto* route = static_cast<TTrasa*>(item->Data);
  route->Name = caption;
  item->Caption = caption;
  quiet_ = true;
  Sort();
  quiet_ = false;
  {
    const QSignalBlocker quiet(ENazev);
    ENazev->setText(ToQString(caption));
  }
  SaveRouteList();
}

// A second click on the same column reverses the order; another column starts ascending. From
// names ascending, clicking column 0 gives descending, then clicking column 2 gives climbs
// ascending.
void TFTrasa::LVTrasyColumnClick(int column) {
  if (column == SortColumn)
    SortAscending = !SortAscending;
  else {
    SortColumn = column;
    SortAscending = true;
  }
  quiet_ = true;
  Sort();
  quiet_ = false;
}

// When picking, completes the typed text to the first matching route. Typing "br" with a route
// "Brno" sets CompletionStart to 2 and selects the row, which writes "Brno" into the box. That
// change calls this method again, and the nested call marks "no", so the next letter replaces it.
void TFTrasa::ENazevChange() {
  if (SaveMode != 0) {
    if (LVTrasy->List().Selected() == nullptr) BOK->setEnabled(!ENazev->text().isEmpty());
    return;
  }
  if (CompletionStart >= 1) {
    const int start = CompletionStart;
    CompletionStart = 0;
    ENazev->setSelection(start, static_cast<int>(ENazev->text().size()) - start);
    return;
  }
  const AnsiString text = FromQString(ENazev->text());
  TListView& rows = LVTrasy->List();
  // The text came from the selected row, so there is nothing to search for.
  if (const TListItem* selected = rows.Selected(); selected != nullptr && selected->Caption == text) return;
  const AnsiString key = FoldedKey(text);
  TListItem* found = nullptr;
  for (int i = 0; i < rows.Count() && found == nullptr; ++i)
    if (FoldedKey(rows.Item(i)->Caption).starts_with(key)) found = rows.Item(i);
  BOK->setEnabled(found != nullptr);
  if (found == nullptr) {
    rows.ClearSelection();
    ClearProfile();
    return;
  }
  // The completion is selected by the echo of the text the program puts in.
  if (found->Caption != text) CompletionStart = static_cast<int>(ENazev->text().size());
  // Selecting a row that is already selected brings no selection event, so the text is written
  // directly.
  if (found->Selected()) {
    ENazev->setText(ToQString(found->Caption));
  } else {
    rows.SetItemIndex(found->Index());
    LVTrasy->scrollTo(LVTrasy->model()->index(found->Index(), 0));
  }
  // Cleared even if no nested call used it; otherwise the next typed letter would be mistaken for
  // the program's own text.
  CompletionStart = 0;
}

// Without this, Backspace would delete just the marked completion and the search would put it
// straight back. With "Brno" and "no" marked, start is 2 and the text is cut to "Br"; the key
// itself then removes the "r" and the search runs for "B".
bool TFTrasa::ENazevKeyPress() {
  if (SaveMode != 0 || ENazev->text().isEmpty() || !ENazev->hasSelectedText()) return false;
  const int start = ENazev->selectionStart();
  if (start + ENazev->selectedText().size() != ENazev->text().size()) return false;
  // A value of 1 or more makes ENazevChange skip its search for this shortened text.
  CompletionStart = start;
  ENazev->setText(ENazev->text().left(start));
  CompletionStart = 0;
  return true;
}

void TFTrasa::CUzelSelect() {
  FillRouteList(SelectedPlace());
  if (SaveMode == 0 && LVTrasy->List().Count() > 0) LVTrasy->List().SetItemIndex(0);
}

// Collects letters into a prefix, so "p" and "r" typed quickly find "Praha". With no match the
// current place stays, but the letters are kept until the timer clears them.
void TFTrasa::CUzelKeyPress(const QString& typed) {
  THledani->stop();
  Typing = true;
  TypedText += FromQString(typed.toLower());
  const QString prefix = ToQString(TypedText);
  for (int i = 0; i < CUzel->count(); ++i) {
    if (CUzel->itemText(i).toLower().startsWith(prefix)) {
      CUzel->setCurrentIndex(i);
      break;
    }
  }
  THledani->start();
}

void TFTrasa::THledaniTimer() {
  THledani->stop();
  TypedText.clear();
  if (Typing) {
    FillRouteList(SelectedPlace());
    Typing = false;
  }
}

void TFTrasa::SEToleranceChange() {
  Tolerance = SETolerance->value();
  // The tolerance has no effect without a place, so the rows are then left alone.
  if (const TUzel* place = SelectedPlace()) FillRouteList(place);
}

void TFTrasa::DeleteSelectedRoute() {
  TListItem* row = LVTrasy->List().Selected();
  if (row == nullptr || Routes == nullptr) return;
  // Answer 0 means yes. Without a message box nothing is deleted.
  if (FZprava == nullptr || FZprava->Execute(Messages->Text("OdstranitTrasu"), 0, 2) != 0) return;
  auto* route = static_cast<TTrasa*>(row->Data);
  if (ChosenRoute == route) ChosenRoute = nullptr;
  const int index = row->Index();
  quiet_ = true;
  // The row goes before its route, so no row is left pointing to a deleted one.
  LVTrasy->List().Delete(index);
  quiet_ = false;
  DeleteRoute(*Routes, route);
  SaveRouteList();
  // Called by hand because quiet_ held the handler back; the buttons and the profile now follow
  // whatever is selected.
  LVTrasySelectItem();
}

void TFTrasa::Confirm() {
  const TListItem* row = LVTrasy->List().Selected();
  if (SaveMode == 0) {
    if (row == nullptr) return;
  } else {
    if (ENazev->text().isEmpty()) return;
    // A selected row while saving means an existing route will be overwritten, which needs the
    // user's consent.
    if (row != nullptr && (FZprava == nullptr || FZprava->Execute(Messages->Text("PrepsatTrasu"), 0, 2) != 0))
      return;
  }
  Confirmed = true;
  accept();
}

void TFTrasa::BStornoClick() { reject(); }

void TFTrasa::BProhlizetClick() {
  if (FDetailTrasy == nullptr) return;
  if (SaveMode == 0) {
    if (ChosenRoute != nullptr) FDetailTrasy->Execute(ChosenRoute, 2, Names);
    return;
  }
  if (RouteToSave == nullptr) return;
  // The name box holds the newest name, so it goes into the route before editing and comes back
  // after OK.
  RouteToSave->Name = FromQString(ENazev->text());
  if (FDetailTrasy->Execute(RouteToSave, 1, Names)) ENazev->setText(ToQString(RouteToSave->Name));
}

void TFTrasa::BNastaveniClick() {
  if (RouteSettings != nullptr && RouteSettings->Execute()) FillRouteList(SelectedPlace());
}

bool TFTrasa::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (watched == ENazev && key->key() == Qt::Key_Backspace) {
    ENazevKeyPress();  // then the key takes its normal effect
  } else if (watched == CUzel && !key->text().isEmpty() && key->text().at(0).isPrint()) {
    // The key is swallowed so that the box's own type-ahead does not act on it as well.
    CUzelKeyPress(key->text());
    return true;
  } else if (watched == LVTrasy && key->key() == DeleteKey && BOdstranit->isVisible()) {
    DeleteSelectedRoute();
    return true;
  } else if (watched == LVTrasy && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
    // Swallowed too, so that Enter does not also press a default button.
    Confirm();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
