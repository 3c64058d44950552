/*
 * Lets the user accept or drop looked-up heights row by row before they overwrite the map. The
 * base class holds the layout, the marking, the sort state and the modal run, and leaves four
 * hooks, Sort, HasProposal, ApplyQuestion and Apply, to the two derived windows. Those add the
 * columns, their own rule for Button5 and the editing of a double-clicked element. Execute does
 * not fill the list, so the rows must be there before it is called. Result gathers both applying
 * and single edits into the value Execute gives back.
 */
#include "editing/ui/height_review_dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/height_review.h"
#include "editing/ui/input_box.h"
#include "editing/ui/named_control.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_dialog.h"
#include "gps/elevation_lookup.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "regions/region.h"

TFSrtm* FSrtm = nullptr;
TFSrtmHran* FSrtmHran = nullptr;

namespace {

// Sizes at 96 dpi.
constexpr int kMinimumWidth = 560;
constexpr int kWindowWidth = 760;
constexpr int kWindowHeight = 440;
// The message box's question kind, Yes and No buttons and Yes answer.
constexpr int kQuestion = 0;
constexpr int kYesNo = 2;
constexpr int kAnswerYes = 0;

// The captions go to the list as single-byte text, unlike the UTF-8 literals that pass through
// Utf8Text. In-place editing is switched off because a double-click opens the element's own
// dialog.
void AddColumns(TQtListView& view, std::initializer_list<std::pair<const char*, int>> columns) {
  TListView& list = view.List();
  list.SetCheckboxes(true);
  for (const auto& [caption, width] : columns) list.AddColumn(caption, width);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

}  // namespace

// Button5 gets its caption here but no handler, since each derived window marks by a different
// rule and connects its own.
THeightReview::THeightReview(const char* name, const char* caption, const char* markCaption, QWidget* parent)
    : QDialog(parent),
      List(new TQtListView(this)),
      Button1(Named(new QPushButton(Utf8Text("Označit vše"), this), "Button1")),
      Button2(Named(new QPushButton(Utf8Text("Neoznačit nic"), this), "Button2")),
      Button5(Named(new QPushButton(Utf8Text(markCaption), this), "Button5")),
      Button3(Named(new QPushButton(Utf8Text("Změnit výšky označených"), this), "Button3")),
      Button4(Named(new QPushButton(Utf8Text("Zavřít"), this), "Button4")) {
  setObjectName(name);
  setWindowTitle(Utf8Text(caption));
  setSizeGripEnabled(true);
  const int ppi = ScreenPixelsPerInch(this);
  setMinimumWidth(ScaleFrom96(kMinimumWidth, ppi));
  resize(ScaleFrom96(kWindowWidth, ppi), ScaleFrom96(kWindowHeight, ppi));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {Button1, Button2, Button5, Button3}) buttons->addWidget(button);
  buttons->addStretch(1);
  buttons->addWidget(Button4);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(List, 1);
  layout->addLayout(buttons);
  // The handler ends in the pure virtual Sort, which is fine because clicks arrive only after the
  // derived constructor has finished.
  List->List().OnColumnClick = [this](int column) { ColumnClick(column); };
  connect(Button1, &QPushButton::clicked, this, &THeightReview::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &THeightReview::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &THeightReview::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &THeightReview::Button4Click);
}

bool THeightReview::Execute(TStat* catalogue, TOblast* region, TNazvyKonstant* names) {
  Catalogue = catalogue;
  Region = region;
  Names = names;
  // The window can be run again, so an earlier result must not survive. The code from ExecuteModal
  // is ignored: an element edited by double-click has already changed the map, and closing with
  // Button4 afterwards must still report it.
  Result = false;
  ExecuteModal(*this);
  return Result;
}

void THeightReview::Button1Click() {
  TListView& rows = List->List();
  // A row without a proposal loses its mark here, even one the user had set by hand.
  for (int i = 0; i < rows.Count(); ++i) rows.Item(i)->SetChecked(HasProposal(*rows.Item(i)));
}

void THeightReview::Button2Click() {
  TListView& rows = List->List();
  for (int i = 0; i < rows.Count(); ++i) rows.Item(i)->SetChecked(false);
}

void THeightReview::Button3Click() {
  // A missing message box counts as a refusal, so nothing is applied without a confirmed question.
  if (FZprava == nullptr || FZprava->Execute(ApplyQuestion(), kQuestion, kYesNo) != kAnswerYes) return;
  if (Region != nullptr) Apply();
  Result = true;
  accept();
}

void THeightReview::Button4Click() { reject(); }

void THeightReview::ColumnClick(int column) {
  // The old column must be compared before it is overwritten. From column 0 ascending, a click on
  // 0 gives descending, and a click on 2 after that gives column 2 ascending.
  SortAscending = column == SortColumn ? !SortAscending : true;
  SortColumn = column;
  SortList();
}

void THeightReview::SortList() { Sort(SortColumn, SortAscending); }

// LVUzly is no second list: it is the base's List under the name this window uses. The base is
// constructed first, so List already exists here.
TFSrtm::TFSrtm(QWidget* parent)
    : THeightReview("FSrtm", "Srtm", "Označit dle rozdílu", parent), LVUzly(Named(List, "LVUzly")) {
  AddColumns(*LVUzly, {{"N\xE1zev", 200}, {"ID", 60}, {"P\xF9vodn\xED v\xFD\x9Aka", 100}, {"Nov\xE1 v\xFD\x9Aka", 100},
                       {"Rozd\xEDl", 80}});
  connect(Button5, &QPushButton::clicked, this, &TFSrtm::Button5Click);
  connect(LVUzly, &QTreeView::doubleClicked, this, [this] { LVUzlyDblClick(); });
}

void TFSrtm::SetListImages(const TImageList* images) { LVUzly->List().SetSmallImages(images); }

void TFSrtm::Button5Click() {
  // The literals are split after \xE8 because a hex escape swallows every hex digit that follows,
  // and the next letter, e, is one.
  const std::optional<AnsiString> text =
      InputBox("Filtr ozna\xE8" "en\xED", "Maxim\xE1ln\xED rozd\xEDl star\xE9 a nov\xE9 v\xFD\x9Aky pro ozna\xE8" "en\xED",
               "100", this);
  // Storno and an emptied edit both leave the marks as they were.
  if (!text || text->empty()) return;
  // A text that is no number raises the conversion error before any mark changes.
  MarkByDifference(LVUzly->List(), StrToFloat(*text));
}

void TFSrtm::LVUzlyColumnClick(int column) { ColumnClick(column); }

int TFSrtm::LVUzlyCompare(const TListItem& a, const TListItem& b) const {
  return PlaceRowOrder(a, b, SortColumn, SortAscending);
}

void TFSrtm::LVUzlyDblClick() {
  TListItem* row = LVUzly->List().Selected();
  if (row == nullptr || Region == nullptr || FMisto == nullptr) return;
  auto* place = static_cast<TUzel*>(row->Data);
  if (!FMisto->Execute(1, Region, place, Catalogue, Names)) return;
  // The edit may have changed the name, so the place is taken out and inserted again to keep the
  // region's list in name order.
  Region->Places->Remove(place);
  Region->Places->InsertSortedByName(place);
  // The edit may also have changed what the row compares, so it is looked up afresh. Sorting
  // follows, as it depends on the refreshed values.
  LookUpPlaceRow(*row, *place, Lookup != nullptr ? Lookup : DefaultElevationLookup());
  SortList();
  Result = true;
}

void TFSrtm::Sort(int column, bool ascending) { SortPlaceRows(LVUzly->List(), column, ascending); }
bool TFSrtm::HasProposal(const TListItem& row) const { return HasPlaceProposal(row); }

const char* TFSrtm::ApplyQuestion() const {
  return "P\xF8" "ejete si v\xFD\x9Aky ozna\xE8" "en\xFD" "ch m\xEDst nahradit v\xFD\x9Akami ze SRTM?";
}

void TFSrtm::Apply() { ApplyPlaceHeights(*Region, LVUzly->List()); }

TFSrtmHran::TFSrtmHran(QWidget* parent)
    : THeightReview("FSrtmHran", "Srtm cest", "Označit rozdílné", parent), LVHrany(Named(List, "LVHrany")) {
  AddColumns(*LVHrany, {{"ID", 60},
                        {"M\xEDsto A", 150},
                        {"M\xEDsto B", 150},
                        {"P\xF9vodn\xED d\xE9lka", 90},
                        {"Nov\xE1 d\xE9lka", 90},
                        {"P\xF9vodn\xED v\xFD\x9Aky", 150},
                        {"Nov\xE9 v\xFD\x9Aky", 150}});
  connect(Button5, &QPushButton::clicked, this, &TFSrtmHran::Button5Click);
  connect(LVHrany, &QTreeView::doubleClicked, this, [this] { LVHranyDblClick(); });
}

void TFSrtmHran::Button5Click() { MarkDiffering(LVHrany->List()); }

void TFSrtmHran::LVHranyColumnClick(int column) { ColumnClick(column); }

int TFSrtmHran::LVHranyCompare(const TListItem& a, const TListItem& b) const {
  return WayRowOrder(a, b, SortColumn, SortAscending);
}

// Unlike a place, an edited way is neither moved within the region nor looked up again; its row is
// only refreshed and the list sorted.
void TFSrtmHran::LVHranyDblClick() {
  TListItem* row = LVHrany->List().Selected();
  if (row == nullptr || Region == nullptr || FCesta == nullptr) return;
  auto* way = static_cast<THrana*>(row->Data);
  if (!FCesta->Execute(1, Region, Catalogue, way, Names)) return;
  RefreshWayRow(*row, *way);
  SortList();
  Result = true;
}

void TFSrtmHran::Sort(int column, bool ascending) { SortWayRows(LVHrany->List(), column, ascending); }
bool TFSrtmHran::HasProposal(const TListItem& row) const { return HasWayProposal(row); }

const char* TFSrtmHran::ApplyQuestion() const {
  return "P\xF8" "ejete si d\xE9lky a profily ozna\xE8" "en\xFD" "ch cest nahradit daty ze SRTM?";
}

void TFSrtmHran::Apply() { ApplyWayProfiles(*Region, LVHrany->List()); }
