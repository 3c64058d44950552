/*
 * Checks a region against adjustable thresholds and lists what it finds. Execute stores the region
 * and shows the window; the check button then runs four checks in turn, each reporting through
 * Sink, which adds a row per finding, and advancing the shared ProgressBar. Double-clicking a row
 * opens the matching editor, and Execute returns whether any of those edits reached the region's
 * journal. Thresholds and sort order are kept between runs through the registered state steps.
 */
#include "editing/ui/region_checker_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editing/ui/media_window.h"
#include "editing/ui/named_control.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_dialog.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/qt_progress_bar.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/region.h"

TFKontrolor* FKontrolor = nullptr;

namespace {

const AnsiString StateSection = "FKontrolor";
// Sizes at 96 dpi.
constexpr int kWindowWidth = 620;
constexpr int kWindowHeight = 440;
constexpr int kColumnCount = 4;
// The run's shares of the progress bar.
constexpr int kWaysShare = 30;
// The four shares add up to 100, the top of the progress bar's range; changing one means adjusting
// another.
constexpr int kPlacesShare = 20;
constexpr int kMediaShare = 40;
constexpr int kRoutesShare = 10;

// rfind with position 0 can match only at the start, so the rest of the text is not searched.
bool StartsWith(const AnsiString& text, const AnsiString& start) { return text.rfind(start, 0) == 0; }

}  // namespace

TThresholdSpinEdit::TThresholdSpinEdit(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent) {
  // The range goes first because setValue clamps to the current one: under Qt's default of 0 to 99
  // a start value of 2500 would become 99.
  setRange(minimum, maximum);
  setValue(value);
  setSingleStep(1);
  setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

// A number outside the range is only Intermediate, so it may stand while the user is still typing.
// In a 0 to 100 field "250" is kept for the moment, and fixup makes it 100 when the entry is
// committed. A character other than a digit or a minus is refused at once.
QValidator::State TThresholdSpinEdit::validate(QString& input, int&) const {
  if (input.isEmpty()) return QValidator::Intermediate;
  for (QChar c : input)
    if (!c.isDigit() && c != QLatin1Char('-')) return QValidator::Invalid;
  bool ok = false;
  const int number = input.toInt(&ok);
  return ok && number >= minimum() && number <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

void TThresholdSpinEdit::fixup(QString& input) const {
  bool ok = false;
  const int number = input.toInt(&ok);
  // Text that is no int, such as an empty field or a lone minus, becomes the minimum.
  input = QString::number(ok ? std::clamp(number, minimum(), maximum()) : minimum());
}

TFKontrolor::TFKontrolor(QWidget* parent)
    : QDialog(parent),
      GBNastaveni(Named(new QGroupBox(Utf8Text("Nastavení varování"), this), "GBNastaveni")),
      LMaxSklon(Named(new QLabel(Utf8Text("Maximální skon")), "LMaxSklon")),
      SEMaxSklon(Named(new TThresholdSpinEdit(0, 100, 30), "SEMaxSklon")),
      LMinSklon(Named(new QLabel(Utf8Text("Minimální výška")), "LMinSklon")),
      SEMinVyska(Named(new TThresholdSpinEdit(-1000, 10000, 1), "SEMinVyska")),
      LMaxVyska(Named(new QLabel(Utf8Text("Maximální výška")), "LMaxVyska")),
      SEMaxVyska(Named(new TThresholdSpinEdit(-1000, 10000, 2500), "SEMaxVyska")),
      LMaxDelka(Named(new QLabel(Utf8Text("Maximální délka")), "LMaxDelka")),
      SEMaxDelka(Named(new TThresholdSpinEdit(0, 50, 10), "SEMaxDelka")),
      LMinVzdalenost(Named(new QLabel(Utf8Text("Minimální vzdálenost míst")), "LMinVzdalenost")),
      SEMinVzdalenost(Named(new TThresholdSpinEdit(0, 500, 30), "SEMinVzdalenost")),
      LVChyby(Named(new TQtListView(this), "LVChyby")),
      BKontrola(Named(new QPushButton(Utf8Text("&Kontrola"), this), "BKontrola")),
      BZavrit(Named(new QPushButton(Utf8Text("&Zavřít"), this), "BZavrit")),
      Progress(Named(new QProgressBar(this), "Progress")) {
  setObjectName("FKontrolor");
  setWindowTitle(Utf8Text("Kontrola oblasti"));
  setSizeGripEnabled(true);

  auto* thresholds = new QGridLayout(GBNastaveni);
  const std::pair<QLabel*, TThresholdSpinEdit*> rows[] = {{LMaxSklon, SEMaxSklon},
                                                          {LMinSklon, SEMinVyska},
                                                          {LMaxVyska, SEMaxVyska},
                                                          {LMaxDelka, SEMaxDelka},
                                                          {LMinVzdalenost, SEMinVzdalenost}};
  const char* units[] = {"%", "m n.m.", "m n.m.", "km", "m"};
  const char* unitNames[] = {"LJednotkaSklon", "LJednotkaMinVyska", "LJednotkaMaxVyska", "LJednotkaDelka",
                             "LJednotkaVzdalenost"};
  // rows, units and unitNames are matched by index, so a new threshold needs an entry in each, and
  // the loop's count raised.
  for (int i = 0; i < 5; ++i) {
    thresholds->addWidget(rows[i].first, i, 0);
    thresholds->addWidget(rows[i].second, i, 1);
    thresholds->addWidget(Named(new QLabel(Utf8Text(units[i])), unitNames[i]), i, 2);
    rows[i].first->setBuddy(rows[i].second);
    rows[i].second->installEventFilter(this);
    // The filter sits on the spin box and on its inner line edit, so a key is checked whichever of
    // the two receives it.
    if (QLineEdit* edit = rows[i].second->findChild<QLineEdit*>()) edit->installEventFilter(this);
  }
  thresholds->setColumnStretch(3, 1);

  TListView& list = LVChyby->List();
  // The order is shared with AddFinding, which fills the caption and three sub-items, and with
  // LVChybyCompare, which reads them back by column number.
  const std::pair<const char*, int> columns[kColumnCount] = {
      {"ID", 100}, {"N\xE1zev", 150}, {"Chyba / varov\xE1n\xED", 150}, {"Detail", 150}};
  for (const auto& [caption, width] : columns) list.AddColumn(caption, width);
  LVChyby->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list.OnColumnClick = [this](int column) { LVChybyColumnClick(column); };
  connect(LVChyby, &QTreeView::doubleClicked, this, [this] { LVChybyDblClick(); });

  Progress->setRange(0, 100);
  Progress->setTextVisible(false);
  // The checks move only the ProgressBar model; this binding carries its position to the visible
  // widget.
  progressBinding_ = std::make_unique<TQtProgressBinding>(ProgressBar, *Progress);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BKontrola);
  buttons->addStretch(1);
  buttons->addWidget(BZavrit);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GBNastaveni);
  layout->addWidget(LVChyby, 1);
  layout->addLayout(buttons);
  layout->addWidget(Progress);

  BKontrola->setDefault(true);
  connect(BKontrola, &QPushButton::clicked, this, &TFKontrolor::BKontrolaClick);
  connect(BZavrit, &QPushButton::clicked, this, &TFKontrolor::BZavritClick);
  FormCreate();
}

TFKontrolor::~TFKontrolor() = default;

void TFKontrolor::FormCreate() {
  PixelsPerInch = ScreenPixelsPerInch(this);
  resize(ScaleFrom96(kWindowWidth, PixelsPerInch), ScaleFrom96(kWindowHeight, PixelsPerInch));
}

void TFKontrolor::FormResize() { PixelsPerInch = ScreenPixelsPerInch(this); }

void TFKontrolor::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

void TFKontrolor::SetListImages(const TImageList* images) { LVChyby->List().SetSmallImages(images); }

// The three pointers are kept, not owned, and are handed to the editors on a double click, so they
// must stay valid while the window is open. Old rows are cleared because their Data points into
// whatever region was checked before.
bool TFKontrolor::Execute(TOblast* region, TStat* catalogue, TNazvyKonstant* names) {
  Region = region;
  Catalogue = catalogue;
  Names = names;
  Edited = false;
  LVChyby->List().Clear();
  ExecuteModal(*this);
  return Edited;
}

TCheckThresholds TFKontrolor::Thresholds() const {
  // Filled by position, so the order here has to match the fields of TCheckThresholds.
  return {SEMaxSklon->value(), SEMinVyska->value(), SEMaxVyska->value(), SEMaxDelka->value(),
          SEMinVzdalenost->value()};
}

void TFKontrolor::AddFinding(void* element, int image, const AnsiString& label, const AnsiString& name,
                             const AnsiString& finding, const AnsiString& detail) {
  TListItem* row = LVChyby->List().Add();
  row->Caption = label;
  row->ImageIndex = image;
  // A bare pointer to the element; LVChybyDblClick casts it back to a type chosen by the label
  // alone, so label and element must agree.
  row->Data = element;
  row->SubItems.Add(name);
  row->SubItems.Add(finding);
  row->SubItems.Add(detail);
  row->Update();
}

TFindingSink TFKontrolor::Sink() {
  return [this](const TRegionFinding& f) { AddFinding(f.Element, f.Image, f.Label, f.Name, f.Finding, f.Detail); };
}

// The leading :: picks the free function; without it the name would resolve to this member.
void TFKontrolor::CheckWays(int share) { ::CheckWays(*Region, Thresholds(), &ProgressBar, share, Sink()); }
void TFKontrolor::CheckPlaces(int share) { ::CheckPlaces(*Region, Thresholds(), &ProgressBar, share, Sink()); }
void TFKontrolor::CheckMedia(int share) { ::CheckMedia(*Region, &ProgressBar, share, Sink()); }

void TFKontrolor::CheckRoutes(int share) {
  AnsiString folder = MapsFolder;
  // MapsFolder wins when set; otherwise the folder from the settings dialog is used, if that
  // dialog exists. With neither, the check receives an empty folder.
  if (folder.empty() && FNast != nullptr) folder = FNast->ProstrediSlozkaMap;
  ::CheckRoutes(*Region, folder, &ProgressBar, share, Sink());
}

void TFKontrolor::BKontrolaClick() {
  if (Region == nullptr) return;
  LVChyby->List().Clear();
  ProgressBar.SetPosition(0);
  // Held until EndUpdate, so the rows of all four checks are added as one batch.
  LVChyby->List().BeginUpdate();
  CheckWays(kWaysShare);
  CheckPlaces(kPlacesShare);
  CheckMedia(kMediaShare);
  CheckRoutes(kRoutesShare);
  LVChyby->List().EndUpdate();
  ProgressBar.SetPosition(0);
}

void TFKontrolor::BZavritClick() { reject(); }

void TFKontrolor::LVChybyDblClick() {
  const TListItem* row = LVChyby->List().Selected();
  if (row == nullptr || Region == nullptr) return;
  // An edit is recognised by the journal having grown, not by what the editor returns. Edited is
  // only ever raised here, so a later visit without changes does not undo it.
  const uint64_t before = Region->JournalAppends;
  // The label's prefix decides the editor and the type of Data. A media row opens the media window
  // for the whole region without using Data, and a row with none of the three prefixes opens
  // nothing.
  if (StartsWith(row->Caption, PlaceFindingLabel)) {
    if (FMisto != nullptr) FMisto->Execute(1, Region, static_cast<TUzel*>(row->Data), Catalogue, Names);
  } else if (StartsWith(row->Caption, WayFindingLabel)) {
    if (FCesta != nullptr) FCesta->Execute(1, Region, Catalogue, static_cast<THrana*>(row->Data), Names);
  } else if (StartsWith(row->Caption, MediaFindingLabel)) {
    if (FMedia != nullptr) FMedia->Execute(Region, true, false);
  }
  if (Region->JournalAppends > before) Edited = true;
}

void TFKontrolor::LVChybyColumnClick(int column) {
  // A second click on the same column reverses the order, while a click on another column starts
  // ascending.
  SortAscending = column == SortColumn ? !SortAscending : true;
  SortColumn = column;
  Sort();
}

int TFKontrolor::LVChybyCompare(const TListItem& a, const TListItem& b) const {
  const auto text = [this](const TListItem& row) -> const AnsiString& {
    // Column 0 is the caption and the others are shifted by one, so column 3 reads SubItems[2].
    return SortColumn == 0 ? row.Caption : row.SubItems[SortColumn - 1];
  };
  const int order = AnsiCompareStr(text(a), text(b));
  // Reduced to -1, 0 or 1 so that negating it for descending order cannot overflow.
  const int sign = order < 0 ? -1 : (order > 0 ? 1 : 0);
  return SortAscending ? sign : -sign;
}

void TFKontrolor::Sort() {
  TListView& list = LVChyby->List();
  // SetSort takes a descending flag, hence the negation.
  list.SetSort(SortColumn, !SortAscending);
  list.CustomSort([this](const TListItem& a, const TListItem& b) { return LVChybyCompare(a, b); });
}

// Returns the key when it is a digit or backspace, and 0 to have it swallowed.
char32_t TFKontrolor::SEMaxSklonKeyPress(char32_t key) { return key == U'\b' || (key >= U'0' && key <= U'9') ? key : 0; }

bool TFKontrolor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    // Keys without text, such as the arrows, and control characters below 32, such as Tab and
    // Enter, skip the digit test and keep their normal function.
    if (!typed.isEmpty() && typed.at(0).unicode() >= 32 && SEMaxSklonKeyPress(typed.toUcs4().value(0)) == 0)
      return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TFKontrolor::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead("FKontrolor", [this](const TRegIniFile& store) {
    // The clamp protects the sub-item lookup in LVChybyCompare from a stored column that does not
    // exist: 9 becomes 3.
    SortColumn = std::clamp(store.ReadInteger(StateSection, "ChybyRaditSloupec", 0), 0, kColumnCount - 1);
    SortAscending = store.ReadBool(StateSection, "ChybyRaditVzestupne", true);
    // The value now in the field is the default, so a missing entry leaves it unchanged, and
    // setValue forces a stored one into the field's range.
    SEMaxSklon->setValue(store.ReadInteger(StateSection, "MaxSklon", SEMaxSklon->value()));
    SEMinVyska->setValue(store.ReadInteger(StateSection, "MinVyska", SEMinVyska->value()));
    SEMaxVyska->setValue(store.ReadInteger(StateSection, "MaxVyska", SEMaxVyska->value()));
    SEMaxDelka->setValue(store.ReadInteger(StateSection, "MaxDelka", SEMaxDelka->value()));
    SEMinVzdalenost->setValue(store.ReadInteger(StateSection, "MinVzdalenost", SEMinVzdalenost->value()));
  });
  // The entry names must equal those read above, or the saved value is not found again.
  steps.RegisterWrite("FKontrolor", [this](TRegIniFile& store) {
    store.WriteInteger(StateSection, "ChybyRaditSloupec", SortColumn);
    store.WriteBool(StateSection, "ChybyRaditVzestupne", SortAscending);
    store.WriteInteger(StateSection, "MaxSklon", SEMaxSklon->value());
    store.WriteInteger(StateSection, "MinVyska", SEMinVyska->value());
    store.WriteInteger(StateSection, "MaxVyska", SEMaxVyska->value());
    store.WriteInteger(StateSection, "MaxDelka", SEMaxDelka->value());
    store.WriteInteger(StateSection, "MinVzdalenost", SEMinVzdalenost->value());
  });
}
