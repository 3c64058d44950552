/*
 * Lets the user pick one or several maps from four tabbed lists, an overview picture or the boxes
 * drawn over it. Execute stores the headers and the mode, runs the dialog, whose lists are filled
 * when it is shown, and then reads the choice from the current tab. Rows carry the addresses of
 * their headers, so the headers must outlive the rows and the results. Changes of tab and
 * selection refresh the overview, the information and the Open button, while quiet_ silences the
 * handlers when the code itself changes a tick.
 */
#include "regions/ui/open_map_dialog.h"

#include <QEvent>
#include <QGroupBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "platform/ui/modal.h"
#include "regions/region_header.h"
#include "regions/region_header_list.h"
#include "regions/ui/map_search.h"
#include "regions/ui/overview_picture.h"
#include "regions/ui/region_box_shape.h"

// Null until a dialog is created and stored here; ChooseMapInto tests for that.
TFOblast* FOblast = nullptr;

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The form's fixed layout: the overviews sit where the boxes are projected.
constexpr int FormWidth = 645;
constexpr int FormHeight = 430;
// The picture column ends at 222 + 413 = 635, which leaves a margin of 10 in the form's width of
// 645.
constexpr int ImageLeft = 222;
constexpr int ImageWidth = 413;
constexpr int CzechTop = 140;
// The Czech picture ends at 140 + 236 = 376; the line with LStat and LMapa starts 8 below it, at
// 384.
constexpr int CzechHeight = 236;
constexpr int SlovakTop = 153;
constexpr int SlovakHeight = 197;
const QColor SelectedBoxColour = Qt::black;
const QColor NeighbourBoxColour = Qt::yellow;

QLabel* ValueLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  // The values come from map files: never read as markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

// Members are initialised in the order of their declaration, so GBOblast has to be declared before
// the labels that take it as their parent.
TFOblast::TFOblast(QWidget* parent)
    : QDialog(parent),
      MaxMapsMessage(),
      MapServiceAddress(MapServicePlaceholder),
      LMisto(new QLabel(Text("Najdi (online) mapy, ve kterých je místo"), this)),
      EMisto(new QLineEdit(this)),
      PCOblasti(new QTabWidget(this)),
      GBOblast(new QGroupBox(Text("Informace o mapě"), this)),
      LNazev(ValueLabel(GBOblast, "LNazev")),
      LJmenoSpravce(ValueLabel(GBOblast, "LJmenoSpravce")),
      LEmailSpravce(ValueLabel(GBOblast, "LEmailSpravce")),
      LAktualizace(ValueLabel(GBOblast, "LAktualizace")),
      LSpojeni(ValueLabel(GBOblast, "LSpojeni")),
      LID(ValueLabel(GBOblast, "LID")),
      LMapa(ValueLabel(this, "LMapa")),
      LPocetMist(ValueLabel(GBOblast, "LPocetMist")),
      LPocetCest(ValueLabel(GBOblast, "LPocetCest")),
      LPocetObjektu(ValueLabel(GBOblast, "LPocetObjektu")),
      LPocetFotek(ValueLabel(GBOblast, "LPocetFotek")),
      LPocetTextu(ValueLabel(GBOblast, "LPocetTextu")),
      LStat(new QLabel(Text("Stát"), this)),
      LWeb(new QLabel(GBOblast)),
      IMapaCR(new QLabel(this)),
      IMapaSR(new QLabel(this)),
      SOblast(nullptr),
      BOtevrit(new QPushButton(Text("&Otevřít"), this)),
      BStorno(new QPushButton(Text("&Storno"), this)),
      Messages(new TMessageTexts("FOblast", this)) {
  setObjectName("FOblast");
  setWindowTitle(Text("Otevřít mapu"));
  // The controls have absolute positions, so the form must not be resized.
  setFixedSize(FormWidth, FormHeight);
  Messages->Bind("MaxPocetMap", MaxMapsMessage);

  LMisto->setObjectName("LMisto");
  LMisto->setGeometry(10, 4, 205, 34);
  LMisto->setWordWrap(true);
  EMisto->setObjectName("EMisto");
  EMisto->setGeometry(10, 38, 205, 24);
  PCOblasti->setObjectName("PCOblasti");
  PCOblasti->setGeometry(10, 68, 205, 352);
  // All four tabs within the narrow column.
  PCOblasti->setStyleSheet("QTabBar::tab { padding: 2px 2px; }");
  // The order is relied on elsewhere: PCOblastiChange derives the overview from the tab's index,
  // and index 3 is treated as the search results. There must be a caption for each list.
  const char* const tabCaptions[] = {"Česko", "Slovensko", "Další", "Hledání"};
  for (std::size_t i = 0; i < LVOblasti.size(); ++i) {
    TSOblasti[i] = new QWidget(PCOblasti);
    TSOblasti[i]->setObjectName(QString("TSOblasti%1").arg(i + 1));
    LVOblasti[i] = new QListWidget(TSOblasti[i]);
    LVOblasti[i]->setObjectName(QString("LVOblasti%1").arg(i + 1));
    LVOblasti[i]->setSelectionMode(QAbstractItemView::SingleSelection);
    LVOblasti[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Brings the list's key presses to eventFilter, where Enter opens the selected map.
    LVOblasti[i]->installEventFilter(this);
    auto* layout = new QVBoxLayout(TSOblasti[i]);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(LVOblasti[i]);
    PCOblasti->addTab(TSOblasti[i], Text(tabCaptions[i]));
    PCOblasti->tabBar()->setUsesScrollButtons(false);
    // Copied into a local pointer so that each handler keeps its own list after the loop has moved
    // on.
    QListWidget* list = LVOblasti[i];
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list] { LVOblasti1SelectItem(list); });
    connect(list, &QListWidget::itemChanged, this, [this, list](QListWidgetItem* item) { LVOblasti1Change(list, item); });
    connect(list, &QListWidget::itemDoubleClicked, this, [this] { LVOblasti1DblClick(); });
  }

  GBOblast->setObjectName("GBOblast");
  GBOblast->setGeometry(ImageLeft, 4, ImageWidth, 132);
  auto* grid = new QGridLayout(GBOblast);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setVerticalSpacing(0);
  // A pair takes two neighbouring columns, so starting at 0 and 2 puts two pairs on one line.
  const auto row = [&](int line, int column, const char* caption, QLabel* value) {
    grid->addWidget(new QLabel(Text(caption), GBOblast), line, column);
    grid->addWidget(value, line, column + 1);
  };
  row(0, 0, "Název", LNazev);
  row(1, 0, "Správce", LJmenoSpravce);
  row(2, 0, "E-mail", LEmailSpravce);
  row(3, 0, "Aktualizace", LAktualizace);
  row(4, 0, "Číslo", LID);
  row(0, 2, "Míst", LPocetMist);
  row(1, 2, "Cest", LPocetCest);
  row(2, 2, "Objektů", LPocetObjektu);
  row(3, 2, "Fotografií", LPocetFotek);
  row(4, 2, "Textů", LPocetTextu);
  LWeb->setObjectName("LWeb");
  LWeb->setText(Text("Informace na webu"));
  grid->addWidget(LWeb, 5, 2, 1, 2);
  grid->addWidget(new QLabel(Text("Dá se spojit"), GBOblast), 6, 0);
  grid->addWidget(LSpojeni, 6, 1, 1, 3);
  LSpojeni->setWordWrap(true);
  // Plain texts drawn as links, so that the language file can translate the caption.
  for (QLabel* link : {LWeb, LEmailSpravce}) {
    link->setStyleSheet("color: blue; text-decoration: underline;");
    link->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; the filter turns the mouse release into a click.
    link->installEventFilter(this);
  }
  GBOblast->hide();

  IMapaCR->setObjectName("IMapaCR");
  IMapaCR->setGeometry(ImageLeft, CzechTop, ImageWidth, CzechHeight);
  // Requested at the label's own size, so a point on the label is also a point in the picture.
  IMapaCR->setPixmap(CountryOverview(1, ImageWidth, CzechHeight));
  IMapaSR->setObjectName("IMapaSR");
  IMapaSR->setGeometry(ImageLeft, SlovakTop, ImageWidth, SlovakHeight);
  IMapaSR->setPixmap(CountryOverview(2, ImageWidth, SlovakHeight));
  for (QLabel* image : {IMapaCR, IMapaSR}) {
    // Without tracking Qt reports moves just while a button is held, and hovering would show no
    // map names.
    image->setMouseTracking(true);
    image->installEventFilter(this);
    image->hide();
  }
  LStat->setObjectName("LStat");
  LStat->setGeometry(ImageLeft, CzechTop + CzechHeight + 8, 40, 20);
  LStat->hide();
  LMapa->setGeometry(ImageLeft + 44, CzechTop + CzechHeight + 8, ImageWidth - 44, 20);
  LMapa->hide();

  // Created after the pictures and with the same parent, so Qt stacks the boxes above them.
  SOblast = new TRegionBoxShape(SelectedBoxColour, this);
  SOblast->setObjectName("SOblast");
  SOblast->OnMouseUp = [this](TRegionBoxShape&) { SOblastMouseUp(); };
  for (std::size_t i = 0; i < SSoused.size(); ++i) {
    SSoused[i] = new TRegionBoxShape(NeighbourBoxColour, this);
    SSoused[i]->setObjectName(QString("SSoused%1").arg(i + 1));
    SSoused[i]->setCursor(Qt::PointingHandCursor);
    SSoused[i]->OnMouseDown = [this](TRegionBoxShape& shape) { SSoused10MouseDown(shape); };
    SSoused[i]->OnMouseUp = [this](TRegionBoxShape& shape) { SSoused1MouseUp(shape); };
  }

  BOtevrit->setObjectName("BOtevrit");
  BOtevrit->setGeometry(FormWidth - 180, FormHeight - 34, 80, 26);
  BOtevrit->setEnabled(false);
  BStorno->setObjectName("BStorno");
  BStorno->setGeometry(FormWidth - 90, FormHeight - 34, 80, 26);
  // The button shares the double-click's handler, so both confirm the choice in the same way.
  connect(BOtevrit, &QPushButton::clicked, this, [this] { LVOblasti1DblClick(); });
  connect(BStorno, &QPushButton::clicked, this, [this] { BZrusitClick(); });
  // Connected after the tabs were added: adding the first tab already emits currentChanged, and
  // the handler would then meet lists and boxes that do not exist yet.
  connect(PCOblasti, &QTabWidget::currentChanged, this, [this](int) { PCOblastiChange(); });
  connect(EMisto, &QLineEdit::textChanged, this, [this] { EMistoChange(); });

  // The first use starts on the Czech tab.
  PCOblasti->setCurrentIndex(0);
}

// Returns whether something was chosen. SelectedStem receives the selected row's map in both
// modes, and ChosenHeaders the ticked ones when several are allowed; a cancelled run leaves both
// as they were.
bool TFOblast::Execute(bool multiple, THlavicky* headers) {
  Confirmed = false;
  // Borrowed, and set before the dialog runs because showing it fills the lists.
  Headers = headers;
  Multiple = multiple;
  {
    const QSignalBlocker quiet(PCOblasti);
    CurrentList()->setFocus();
  }
  // Clearing a text left from the last run emits textChanged, so EMistoChange runs here, with the
  // headers and the mode already set.
  EMisto->clear();
  ExecuteModal(*this);
  if (!Confirmed) return false;

  QListWidget* list = CurrentList();
  QListWidgetItem* selected = list->selectedItems().isEmpty() ? nullptr : list->selectedItems().front();
  // A selected row without any tick counts as the choice and is ticked for the loop below. With
  // three other rows ticked, those three are returned and the selected one is not added.
  if (Multiple && selected != nullptr && TickedCount(list) == 0) {
    quiet_ = true;
    selected->setCheckState(Qt::Checked);
    quiet_ = false;
  }
  if (selected != nullptr) SelectedStem = RowHeader(selected)->FileStem;
  ChosenHeaders.clear();
  // Ticks on the other tabs are not looked at. ChosenHeaders receives the addresses, not copies.
  for (int i = 0; i < list->count(); ++i)
    if (Multiple && list->item(i)->checkState() == Qt::Checked) ChosenHeaders.push_back(RowHeader(list->item(i)));
  // Nothing chosen is no choice: the caller keeps what it has.
  return Multiple ? !ChosenHeaders.empty() : selected != nullptr;
}

QListWidget* TFOblast::CurrentList() const {
  // QTabWidget reports -1 when it has no current tab; the first list is used then.
  const int index = PCOblasti->currentIndex();
  return LVOblasti[static_cast<std::size_t>(index < 0 ? 0 : index)];
}

// The header's address is kept as an integer in the row's user data. Callers use the result
// without a null test, so each row must be given a header when it is added.
THlavickaOblasti* TFOblast::RowHeader(const QListWidgetItem* item) {
  return item == nullptr ? nullptr : reinterpret_cast<THlavickaOblasti*>(item->data(Qt::UserRole).value<quintptr>());
}

void TFOblast::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, for example when a minimised window is
  // restored; filling the lists again then could lose the user's selection and ticks.
  if (!event->spontaneous()) FormShow();
}

void TFOblast::FormShow() { FillRegionLists(); }

int TFOblast::TickedCount(const QListWidget* list) const {
  int ticked = 0;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->checkState() == Qt::Checked) ++ticked;
  return ticked;
}

void TFOblast::EnableOpenButton() {
  const QListWidget* list = CurrentList();
  const bool selected = !list->selectedItems().isEmpty();
  // A selection is enough in both modes, since Execute ticks a selected row when there are no
  // ticks; ticks alone count when several maps are allowed.
  BOtevrit->setEnabled(selected || (Multiple && TickedCount(list) > 0));
}

void TFOblast::PCOblastiChange() {
  EnableOpenButton();
  const int tab = PCOblasti->currentIndex();
  // The first tab shows country 1 and the second country 2, the numbers used for the two pictures
  // in the constructor.
  if (tab == 0 || tab == 1) ShowOverview(tab + 1);
  if (tab == 2) ShowOverview(0);
  if (tab == 3) {
    // Search results can mix countries, so the selected row decides; without a selection the
    // overview stays as it was.
    const QList<QListWidgetItem*> selected = CurrentList()->selectedItems();
    if (!selected.isEmpty()) ShowOverview(RowHeader(selected.front())->CountryCode);
  }
  ShowRegionInfo();
}

void TFOblast::LVOblasti1SelectItem(QListWidget* list) {
  // Lists on hidden tabs are ignored, because the overview and the information belong to the
  // current one.
  if (quiet_ || list != CurrentList()) return;
  if (list == LVOblasti[3] && !list->selectedItems().isEmpty())
    ShowOverview(RowHeader(list->selectedItems().front())->CountryCode);
  EnableOpenButton();
  ShowRegionInfo();
}

void TFOblast::LVOblasti1Change(QListWidget* list, QListWidgetItem* item) {
  if (quiet_ || !Multiple) return;
  // The new tick is already counted when the signal arrives, so the limit is passed at MaxOpenMaps
  // + 1, and that last tick is taken back.
  if (item->checkState() == Qt::Checked && TickedCount(list) > MaxOpenMaps) {
    if (FZprava != nullptr) FZprava->Execute(MaxMapsMessage, 3, 0);
    // Unticking emits itemChanged again; the flag keeps this handler from running inside itself.
    quiet_ = true;
    item->setCheckState(Qt::Unchecked);
    quiet_ = false;
  }
  EnableOpenButton();
}

// Does not test for a choice: a double-click has a row, the button is disabled without a choice,
// and eventFilter tests before calling.
void TFOblast::LVOblasti1DblClick() {
  Confirmed = true;
  accept();
}

void TFOblast::BZrusitClick() { reject(); }

void TFOblast::SelectRow(QListWidget* list, QListWidgetItem* item) {
  if (item == nullptr) return;
  list->setCurrentItem(item);
  item->setSelected(true);
  list->setFocus();
  list->scrollToItem(item);
}

// The found row knows its list, so the selection lands there without a search; a point outside the
// maps finds no row and changes nothing.
void TFOblast::IMapaCRMouseDown(int x, int y) {
  QListWidgetItem* item = RegionAtImagePoint(x, y);
  if (item != nullptr) SelectRow(item->listWidget(), item);
}

void TFOblast::IMapaCRMouseMove(int x, int y) {
  const QListWidgetItem* item = RegionAtImagePoint(x, y);
  // When the Czech picture is hidden, the Slovak one is taken as the source of the move.
  QLabel* image = !IMapaCR->isHidden() ? IMapaCR : IMapaSR;
  image->setToolTip(item != nullptr ? item->text() : QString());
  // Removes the tip still showing the previous map's name; Qt brings up the new text when the
  // mouse rests.
  QToolTip::hideText();
}

// White lasts while the button is held; SSoused1MouseUp restores the colour.
void TFOblast::SSoused10MouseDown(TRegionBoxShape& shape) { shape.SetColour(Qt::white); }

void TFOblast::SSoused1MouseUp(TRegionBoxShape& shape) {
  shape.SetColour(NeighbourBoxColour);
  const int32_t mapId = shape.Tag;
  // Looks through the three country tabs and leaves out the search results; the first row with the
  // ID wins. If there is none, just the colour is restored.
  for (int tab = 0; tab < 3; ++tab) {
    QListWidget* list = LVOblasti[static_cast<std::size_t>(tab)];
    for (int i = 0; i < list->count(); ++i) {
      if (RowHeader(list->item(i))->ID != mapId) continue;
      // The tab's own handling runs only when the tab changes.
      PCOblasti->setCurrentIndex(tab);
      // Must follow the change of tab, since LVOblasti1SelectItem ignores a list that is not
      // current.
      SelectRow(list, list->item(i));
      return;
    }
  }
}

void TFOblast::SOblastMouseUp() {
  if (!Multiple) return;
  const QList<QListWidgetItem*> selected = CurrentList()->selectedItems();
  if (selected.isEmpty()) return;
  QListWidgetItem* item = selected.front();
  // The change passes through LVOblasti1Change, so the limit on ticked maps holds for clicks on
  // the box too.
  item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool TFOblast::eventFilter(QObject* watched, QEvent* event) {
  if (watched == IMapaCR || watched == IMapaSR) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (press || event->type() == QEvent::MouseMove) {
      const auto* mouse = static_cast<const QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      // The position is relative to the picture's label, not to the dialog, and goes to
      // RegionAtImagePoint in that form.
      if (press && mouse->button() == Qt::LeftButton) IMapaCRMouseDown(at.x(), at.y());
      if (!press) IMapaCRMouseMove(at.x(), at.y());
    }
  } else if ((watched == LWeb || watched == LEmailSpravce) && event->type() == QEvent::MouseButtonRelease) {
    if (watched == LWeb) LWebClick();
    if (watched == LEmailSpravce) LEmailSpravceClick();
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter needs a selected row here; with ticks alone the key goes on to the usual handling.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !CurrentList()->selectedItems().isEmpty()) {
      LVOblasti1DblClick();
      // Consumes the key, so the list and the dialog's default button do not act on it as well.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
