/*
 * Shows a map's photos and texts on two tabs with a preview, and lets the user attach, remove,
 * edit or choose them. Execute stores the region and sets the buttons for the run; showing the
 * window then fills both lists, and each selection change redraws the preview and enables the
 * buttons. Rows carry TData pointers in Data, which every action reads back, so a row must go when
 * its item is removed. The two lists keep separate sort states, but share the buttons and the
 * region's one media stream. The sort states and the last folder are saved by the form-state
 * steps.
 */
#include "editing/ui/media_window.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "editing/media_edits.h"
#include "editing/media_rows.h"
#include "editing/ui/media_detail_dialog.h"
#include "language/message_texts.h"
#include "model/media_item.h"
#include "model/ui/message_box.h"
#include "platform/files/path_names.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/dialog_components.h"
#include "regions/region.h"

TFMedia* FMedia = nullptr;

namespace {

// Both state steps use this section, so what one writes the other finds.
const AnsiString StateSection = "FMedia";
// Sizes at 96 dpi.
constexpr int kWindowWidth = 900;
constexpr int kWindowHeight = 460;
constexpr int kPhotoWidth = 320;
constexpr int kPhotoHeight = 240;
// The message box's answers (TFZprava::Execute).
constexpr int kAnswerYes = 0;
constexpr int kAnswerAll = 3;
// The sub-item of a row that shows the item's offset in the stream.
constexpr int kOffsetSubItem = 1;

void SetUpList(TQtListView& view) {
  TListView& rows = view.List();
  rows.SetMultiSelect(true);
  // The first column is the row's caption and the others are its sub-items, counted from 0: "ID"
  // is SubItems[0], "Pozice" SubItems[1], "Typ" SubItems[3] and "Poznamka" SubItems[4]. Moving a
  // column here means changing kOffsetSubItem and the indexes in BUpravitClick too.
  const std::pair<const char*, int> columns[MediaColumnCount] = {{"Nazev souboru", 160}, {"ID", 45},
                                                                 {"Pozice", 80},         {"Velikost", 75},
                                                                 {"Typ", 70},            {"Poznamka", 150}};
  for (const auto& [caption, width] : columns) rows.AddColumn(caption, width);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The list and the preview were created as children of the dialog and move to the page here. The
// list takes the spare width, while the preview keeps its own.
QWidget* ListPage(QWidget* parent, const char* name, TQtListView* list, QWidget* preview) {
  auto* page = Named(new QWidget(parent), name);
  auto* layout = new QHBoxLayout(page);
  list->setParent(page);
  preview->setParent(page);
  layout->addWidget(list, 1);
  layout->addWidget(preview);
  return page;
}

// The rows show the items' offsets afresh after bytes before them were cut out.
void RefreshOffsets(TListView& rows) {
  for (int i = 0; i < rows.Count(); ++i) {
    TListItem* row = rows.Item(i);
    // A row with no item, or with too few sub-items to hold an offset, is passed over.
    if (row->Data == nullptr || row->SubItems.Count() <= kOffsetSubItem) continue;
    row->SubItems[kOffsetSubItem] = IntToStr(static_cast<const TData*>(row->Data)->Offset);
    row->Update();
  }
}

// The same column again turns the order round; another starts ascending.
void ClickSortColumn(int clicked, int& column, bool& ascending) {
  // The comparison has to come before column is overwritten, or every click would look like a
  // repeat. With column 1 ascending, clicking 1 gives descending; clicking 4 then gives 4
  // ascending.
  ascending = clicked == column ? !ascending : true;
  column = clicked;
}

TData* SelectedItem(TQtListView& view) {
  const TListItem* row = view.List().Selected();
  return row != nullptr ? static_cast<TData*>(row->Data) : nullptr;
}

}  // namespace

// The two tab pages start as null because ListPage can make them only once the lists and previews
// exist, in the body below.
TFMedia::TFMedia(QWidget* parent)
    : QDialog(parent),
      ChosenMedia(std::make_unique<TUkazateleNaData>()),
      PCData(Named(new QTabWidget(this), "PCData")),
      TSObrazky(nullptr),
      TSTexty(nullptr),
      LVObrazky(Named(new TQtListView(this), "LVObrazky")),
      LVTexty(Named(new TQtListView(this), "LVTexty")),
      PFotka(Named(new QWidget(this), "PFotka", -1)),
      IFoto(Named(new QLabel(PFotka), "IFoto", -1)),
      PText(Named(new QWidget(this), "PText", -1)),
      MText(Named(new QPlainTextEdit(PText), "MText")),
      RtfText(Named(new QTextEdit(PText), "RtfText")),
      BOK(Named(new QPushButton(Utf8Text("&Otevřít"), this), "BOK")),
      BPripojitSoubor(Named(new QPushButton(Utf8Text("&Procházet..."), this), "BPripojitSoubor")),
      BOdstranit(Named(new QPushButton(Utf8Text("O&dstranit"), this), "BOdstranit")),
      BUpravit(Named(new QPushButton(Utf8Text("Upravit"), this), "BUpravit")),
      BStorno(Named(new QPushButton(Utf8Text("&Zavřít"), this), "BStorno")),
      LMediaNedostupna(Named(new QLabel(Utf8Text("Instalace programu neobsahuje soubor s médii. Pro jejich přidávání "
                                                 "a odstraňování je nutno stáhnout tuto oblast z internetu."),
                                        this),
                             "LMediaNedostupna")),
      OPD(Named(new QFileDialog(this, Utf8Text("Otevřít")), "OPD")),
      Messages(new TMessageTexts("FMedia", this)) {
  setObjectName("FMedia");
  setWindowTitle(Utf8Text("Média"));
  SetUpList(*LVObrazky);
  SetUpList(*LVTexty);
  const int ppi = ScreenPixelsPerInch(this);
  setFixedSize(ScaleFrom96(kWindowWidth, ppi), ScaleFrom96(kWindowHeight, ppi));

  IFoto->setFixedSize(ScaleFrom96(kPhotoWidth, ppi), ScaleFrom96(kPhotoHeight, ppi));
  // The bitmap has the label's scaled size, so a photo is drawn straight at the size it is shown.
  image_.SetSize(IFoto->width(), IFoto->height());
  auto* photoLayout = new QVBoxLayout(PFotka);
  photoLayout->setContentsMargins(0, 0, 0, 0);
  photoLayout->addWidget(IFoto);
  photoLayout->addStretch(1);
  MText->setReadOnly(true);
  RtfText->setReadOnly(true);
  // Both text views stay hidden until a single text is selected; ShowText is then given the two of
  // them.
  MText->hide();
  RtfText->hide();
  PText->setFixedWidth(ScaleFrom96(kPhotoWidth, ppi));
  auto* textLayout = new QVBoxLayout(PText);
  textLayout->setContentsMargins(0, 0, 0, 0);
  textLayout->addWidget(MText);
  textLayout->addWidget(RtfText);

  TSObrazky = ListPage(PCData, "TSObrazky", LVObrazky, PFotka);
  TSTexty = ListPage(PCData, "TSTexty", LVTexty, PText);
  PCData->addTab(TSObrazky, Utf8Text("Obrázky"));
  PCData->addTab(TSTexty, Utf8Text("Texty"));

  LMediaNedostupna->setWordWrap(true);
  LMediaNedostupna->hide();
  BOK->setEnabled(false);
  BOdstranit->setEnabled(false);
  BUpravit->setEnabled(false);
  // Execute shows this button only when asked to let the user choose. The key and photo
  // double-click handlers test whether it is hidden to tell the two uses apart.
  BOK->hide();
  OPD->setFileMode(QFileDialog::ExistingFiles);
  OPD->setNameFilters({Utf8Text("Vše (*.jpg *.jpeg *.txt *.rtf)"), Utf8Text("Obrázky (*.jpg *.jpeg)"),
                       Utf8Text("Texty (*.txt *.rtf)")});
  OPD->setOption(QFileDialog::DontUseNativeDialog);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {BPripojitSoubor, BOdstranit, BUpravit}) buttons->addWidget(button);
  // When shown, the label takes the spare width; when it is hidden, the stretch after it keeps the
  // last two buttons at the right.
  buttons->addWidget(LMediaNedostupna, 1);
  buttons->addStretch(0);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PCData, 1);
  layout->addLayout(buttons);

  ClearPhoto();  // with the button face, as the window's own background

  // The arguments are ignored, as the handlers read the whole selection from the list, which may
  // hold several rows.
  LVObrazky->List().OnSelectItem = [this](TListItem*, bool) { LVObrazkySelectItem(); };
  LVTexty->List().OnSelectItem = [this](TListItem*, bool) { LVTextySelectItem(); };
  LVObrazky->List().OnColumnClick = [this](int column) { LVObrazkyColumnClick(column); };
  LVTexty->List().OnColumnClick = [this](int column) { LVTextyColumnClick(column); };
  // The lists' key presses pass through eventFilter first, so Enter, Insert and Delete can act on
  // the media.
  LVObrazky->installEventFilter(this);
  LVTexty->installEventFilter(this);
  connect(LVObrazky, &QTreeView::doubleClicked, this, [this] { LVObrazkyDblClick(); });
  connect(LVTexty, &QTreeView::doubleClicked, this, [this] { LVTextyDblClick(); });
  connect(PCData, &QTabWidget::currentChanged, this, [this](int) { PCDataChange(); });
  connect(BOK, &QPushButton::clicked, this, &TFMedia::BOKClick);
  connect(BPripojitSoubor, &QPushButton::clicked, this, &TFMedia::BPripojitSouborClick);
  connect(BOdstranit, &QPushButton::clicked, this, &TFMedia::BOdstranitClick);
  connect(BUpravit, &QPushButton::clicked, this, &TFMedia::BUpravitClick);
  connect(BStorno, &QPushButton::clicked, this, &TFMedia::BStornoClick);
}

// Defined here, where TUkazateleNaData is complete, as the unique_ptr needs that to delete it.
TFMedia::~TFMedia() = default;

bool TFMedia::Execute(TOblast* region, bool photosTab, bool choose) {
  Chosen = false;
  // Region must be set before the lines below, since HasStream reads it. Without a stream nothing
  // can be attached or removed, and the label explaining that replaces the two buttons.
  Region = region;
  BOK->setVisible(choose);
  BPripojitSoubor->setVisible(HasStream());
  BOdstranit->setVisible(HasStream());
  LMediaNedostupna->setVisible(!HasStream());
  PCData->setCurrentWidget(photosTab ? TSObrazky : TSTexty);
  ActiveList()->setFocus();
  // Each run starts with a new, empty set, and the one from the run before is destroyed. A caller
  // must take what it needs from ChosenMedia before the next Execute.
  ChosenMedia = std::make_unique<TUkazateleNaData>();
  ExecuteModal(*this);
  return Chosen;
}

bool TFMedia::HasStream() const { return Region != nullptr && Region->MediaStream != nullptr; }

// Any page other than the texts counts as the photos.
TQtListView* TFMedia::ActiveList() const { return PCData->currentWidget() == TSTexty ? LVTexty : LVObrazky; }

// Runs inside ExecuteModal, so Region and the tab that Execute set are already in place when the
// lists are filled.
void TFMedia::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TFMedia::FormShow() {
  FillLists();
  LVObrazkySelectItem();
  LVTextySelectItem();
  // The two select handlers each set the shared buttons for their own list, the texts last. This
  // call makes them fit the tab that is really shown.
  EnableButtons(*ActiveList());
}

void TFMedia::FillLists() {
  if (Region == nullptr) {
    LVObrazky->List().Clear();
    LVTexty->List().Clear();
    return;
  }
  // The rows come back in the region's order, so both lists are sorted again by their remembered
  // columns.
  Region->FillMediaLists(LVObrazky->List(), LVTexty->List());
  SortPhotos();
  SortTexts();
}

void TFMedia::SortPhotos() {
  // The two calls take the direction in opposite senses, hence the negation in the first one.
  LVObrazky->List().SetSort(PhotoSortColumn, !PhotoSortAscending);
  SortMediaRows(LVObrazky->List(), PhotoSortColumn, PhotoSortAscending);
}

void TFMedia::SortTexts() {
  LVTexty->List().SetSort(TextSortColumn, !TextSortAscending);
  SortMediaRows(LVTexty->List(), TextSortColumn, TextSortAscending);
}

// Removing and editing work on one item, while choosing takes any number. With three rows selected
// only BOK is enabled, and with none all three buttons are off.
void TFMedia::EnableButtons(TQtListView& list) {
  const int selected = list.List().SelCount();
  BOdstranit->setEnabled(selected == 1);
  BUpravit->setEnabled(selected == 1);
  BOK->setEnabled(selected > 0);
}

void TFMedia::ClearPhoto() {
  TCanvas& canvas = image_.Canvas();
  canvas.Brush.Color = clBtnFace;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(TRect{0, 0, image_.Width(), image_.Height()});
  IFoto->setPixmap(QPixmap::fromImage(BitmapImage(image_)));
}

// The photo area is cleared before anything else, so with no row or several rows selected it stays
// blank instead of keeping the last photo.
void TFMedia::LVObrazkySelectItem() {
  EnableButtons(*LVObrazky);
  ClearPhoto();
  if (LVObrazky->List().SelCount() != 1 || Region == nullptr) return;
  if (const TData* item = SelectedItem(*LVObrazky)) {
    item->DrawPhoto(image_.Canvas(), image_.Width(), image_.Height(), Region->MediaStream.get());
    IFoto->setPixmap(QPixmap::fromImage(BitmapImage(image_)));
  }
}

void TFMedia::LVTextySelectItem() {
  EnableButtons(*LVTexty);
  // With several rows selected there is no single text to show, which is treated like no
  // selection.
  const TData* item = LVTexty->List().SelCount() == 1 ? SelectedItem(*LVTexty) : nullptr;
  if (item == nullptr || Region == nullptr) {
    MText->hide();
    RtfText->hide();
    return;
  }
  item->ShowText(*MText, *RtfText, Region->MediaStream.get());
}

void TFMedia::LVObrazkyColumnClick(int column) {
  ClickSortColumn(column, PhotoSortColumn, PhotoSortAscending);
  SortPhotos();
}

void TFMedia::LVTextyColumnClick(int column) {
  ClickSortColumn(column, TextSortColumn, TextSortAscending);
  SortTexts();
}

void TFMedia::PCDataChange() { EnableButtons(*ActiveList()); }

// A double-click chooses the photo while BOK is on offer and otherwise opens its details. The
// enabled state is tested because calling the handler directly bypasses the button's own check.
void TFMedia::LVObrazkyDblClick() {
  if (!BOK->isHidden()) {
    if (BOK->isEnabled()) BOKClick();
  } else if (BUpravit->isEnabled()) {
    BUpravitClick();
  }
}

void TFMedia::LVTextyDblClick() {
  if (LVTexty->List().SelCount() > 0) BOKClick();
}

void TFMedia::BOKClick() {
  Chosen = true;
  TListView& rows = ActiveList()->List();
  // Only the shown tab counts: rows still selected on the other one are left out. The items are
  // added in row order, so they follow the current sort.
  for (int i = 0; i < rows.Count(); ++i)
    if (rows.Item(i)->Selected()) ChosenMedia->Add(static_cast<TData*>(rows.Item(i)->Data));
  accept();
}

// True means the key is used up. That holds for the three handled keys even when their action is
// not available, so Enter in a list never goes on to press a default button of the dialog.
bool TFMedia::ListKeyUp(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!BOK->isHidden() && BOK->isEnabled()) BOKClick();
      return true;
    case Qt::Key_Insert:
      if (HasStream()) BPripojitSouborClick();
      return true;
    case Qt::Key_Delete:
      if (!BOdstranit->isHidden() && BOdstranit->isEnabled()) BOdstranitClick();
      return true;
    default:
      return false;
  }
}

bool TFMedia::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == LVObrazky || watched == LVTexty) && event->type() == QEvent::KeyPress &&
      ListKeyUp(static_cast<QKeyEvent*>(event)->key())) {
    return true;
  }
  // Other keys, such as the arrows, go on to the list as usual.
  return QDialog::eventFilter(watched, event);
}

void TFMedia::BPripojitSouborClick() {
  OPD->setDirectory(ToQString(OpenFolder));
  if (ExecuteModal(*OPD) != QDialog::Accepted || OPD->selectedFiles().isEmpty()) {
    FillLists();
    return;
  }
  TStringList files;
  for (const QString& file : OPD->selectedFiles()) files.Add(FromQString(file));
  // The files picked together lie in one folder, so the first one's path tells where the dialog
  // opens next time.
  OpenFolder = ExtractFilePath(files[0]);
  AttachFiles(files);
}

void TFMedia::AttachFiles(const TStringList& files) {
  if (!HasStream()) return;
  // The callback asks about a name and turns the message box's number into an answer: 0 is Yes, 3
  // is All, and everything else is No. Without a message box the number is 1, so nothing is
  // replaced unasked.
  const TMediaAttachResult result = AttachMediaFiles(*Region, files, [this](const AnsiString& name) {
    const int answer =
        FZprava != nullptr ? FZprava->Execute(StringReplace(Messages->Text("NahraditMedium"), "#", name, rfNone), 0, 3) : 1;
    if (answer == kAnswerYes) return TMediaReplaceAnswer::Yes;
    return answer == kAnswerAll ? TMediaReplaceAnswer::All : TMediaReplaceAnswer::No;
  });
  // Attaching changes the rows, so the lists are refilled and both previews redrawn. The buttons
  // come last, for the same reason as in FormShow.
  FillLists();
  LVObrazkySelectItem();
  LVTextySelectItem();
  EnableButtons(*ActiveList());
  // Told at the end, when the lists behind the message already show what was attached.
  if (!result.UnreadableFile.empty() && FZprava != nullptr)
    FZprava->Execute(StringReplace(Messages->Text("SouborNecitelny"), "#", result.UnreadableFile, rfNone), 2, 0);
}

void TFMedia::BOdstranitClick() {
  TQtListView* list = ActiveList();
  TData* item = SelectedItem(*list);
  if (item == nullptr || !HasStream()) return;
  if (FZprava == nullptr || FZprava->Execute(Messages->Text("OdstranitMedium"), 0, 2) != kAnswerYes) return;
  // The row's index is read before the item goes. The row is then deleted by it, before the
  // refreshes below read the items through the remaining rows' Data.
  const int row = list->List().Selected()->Index();
  RemoveMediaFromMap(*Region, item);
  list->List().Delete(row);
  // Photos and texts lie in the same stream, so a removal on one tab can shift the offsets shown
  // on the other.
  RefreshOffsets(LVObrazky->List());
  RefreshOffsets(LVTexty->List());
  // Redraws the preview and resets the buttons for the tab the item was removed from.
  if (list == LVObrazky)
    LVObrazkySelectItem();
  else
    LVTextySelectItem();
}

void TFMedia::BUpravitClick() {
  TListItem* row = ActiveList()->List().Selected();
  if (row == nullptr || Region == nullptr || FDetailMedia == nullptr) return;
  auto* item = static_cast<TData*>(row->Data);
  if (!FDetailMedia->Execute(item, Region)) return;
  // Only the cells this dialog can affect are rewritten; ID, position and size stay. The row is
  // not sorted again, so a renamed item keeps its place until the next refill or column click.
  row->Caption = item->FileName;
  row->SubItems[3] = item->KindName();
  row->SubItems[4] = item->Description;
  row->Update();
}

void TFMedia::BStornoClick() { reject(); }

// The steps capture this window, so it must still exist whenever they are run. Each key has to be
// spelled alike in the reading and the writing step.
void TFMedia::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead("FMedia", [this](const TRegIniFile& store) {
    // A stored column outside the table is pulled to the nearest valid one: with six columns, 9
    // becomes 5 and -1 becomes 0. When nothing is stored, the first column ascending is used.
    PhotoSortColumn = std::clamp(store.ReadInteger(StateSection, "ObrRaditSloupec", 0), 0, MediaColumnCount - 1);
    PhotoSortAscending = store.ReadBool(StateSection, "ObrRaditVzestupne", true);
    TextSortColumn = std::clamp(store.ReadInteger(StateSection, "TextyRaditSloupec", 0), 0, MediaColumnCount - 1);
    TextSortAscending = store.ReadBool(StateSection, "TextyRaditVzestupne", true);
    OpenFolder = store.ReadString(StateSection, "AdresarOtevreni", "");
  });
  steps.RegisterWrite("FMedia", [this](TRegIniFile& store) {
    store.WriteInteger(StateSection, "ObrRaditSloupec", PhotoSortColumn);
    store.WriteBool(StateSection, "ObrRaditVzestupne", PhotoSortAscending);
    store.WriteInteger(StateSection, "TextyRaditSloupec", TextSortColumn);
    store.WriteBool(StateSection, "TextyRaditVzestupne", TextSortAscending);
    store.WriteString(StateSection, "AdresarOtevreni", OpenFolder);
  });
}
