// The place editor's call: Execute, showing the place, the field changes, the photos and
// texts, the seams and OK.

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "editing/place_checks.h"
#include "editing/ui/editor_names.h"
#include "editing/ui/media_window.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/preview_map_view.h"
#include "language/message_texts.h"
#include "model/media_item.h"
#include "model/media_list.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/seams.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_bitmap.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "regions/catalogue.h"
#include "regions/region.h"
#include "regions/ui/seam_dialog.h"
#include "regions/ui/url_opener.h"

namespace {

// The number doubles as the item index in CTyp: FillKinds lists the kinds in table order, and
// CTypChange stores the chosen index as PlaceType.
constexpr int32_t kTouristStampType = 81;
constexpr int kMaxImportance = 5;
// One above the ordinary limit, so a spin box limited to kMaxImportance would cut it to 5. The
// maximum has to be raised before this value is set.
constexpr int kStampImportance = 6;

// A tab caption without an earlier count, then " (count)" when there is something.
QString CountedCaption(QString caption, int count) {
  // For "Fotky (3)" the bracket is at 6, so left(5) drops the space as well, and a count of 2
  // gives "Fotky (2)". Removing the old count first lets the same caption be counted repeatedly. A
  // count of 0 leaves the bare caption.
  const int bracket = caption.indexOf('(');
  if (bracket >= 0) caption = caption.left(bracket > 0 ? bracket - 1 : 0);
  if (count > 0) caption += QString(" (%1)").arg(count);
  return caption;
}

}  // namespace

const TNazvyKonstant& TFMisto::KindNames() const { return EditorNames(Names); }

// Mode 0 creates a place, 1 edits one and 2 shows one read-only. The change handlers write
// straight into the caller's place while the window is open, whereas the typed ID, the short note,
// the seams and the media IDs wait for ApplyConfirmed. The result is true after OK. When a new
// place is cancelled nothing is put back, so it keeps what was typed.
bool TFMisto::Execute(int mode, TOblast* region, TUzel* place, TStat* catalogue, TNazvyKonstant* names) {
  // Keeps the change handlers from writing half-filled fields back into the place. FormShow clears
  // it once the window is shown.
  Filling = true;
  Confirmed = false;
  Panning = DraggingMarker = MouseOverMap = false;
  Mode = mode;
  Region = region;
  Place = place;
  Catalogue = catalogue;
  Names = names;
  SeamCopy = Place->Seams->Clone();
  // Reads Mode, Region and Place, so they must be stored first. FillKinds then has to run before
  // ShowPlace, which can select a kind only among existing items.
  PrepareControls();
  FillKinds();
  if (Mode == 1) {
    // Taken before a handler can touch the place. It serves to undo a cancelled edit and as the
    // old state in the journal entry.
    Backup = Place->Clone();
  } else if (Mode == 0) {
    // Set before ShowPlace so that the proposed number appears in EID.
    Place->ID = NextPlaceId(*Region->Places, Place);
  }
  ShowPlace();
  LVSvy->List().BeginUpdate();
  LVSvy->List().Clear();
  // Each row keeps a pointer to its seam in SeamCopy, so the copy has to live as long as the rows
  // are used.
  for (int32_t i = 0; i < SeamCopy->Count(); ++i) FillSeamRow(*LVSvy->List().Add(), *SeamCopy->Item(i));
  LVSvy->List().EndUpdate();
  // Derives its values from the decimal text fields, so it must follow ShowPlace.
  FillNotationPanel();
  MPoznamka->setText(ToQString(Place->ShortNote()));
  TextIndex = 0;
  ShowPhoto();
  ShowText();
  UpdateTabCaptions();
  const int photos = Place->Media->PhotoCount();
  const int texts = Place->Media->TextCount();
  // Photos win over texts. A stamp prefers the text tab even without a text item, because its note
  // is put there below.
  if (photos > 0)
    PCData->setCurrentWidget(TSFotka);
  else if (texts > 0 || Place->PlaceType == kTouristStampType)
    PCData->setCurrentWidget(TSText);
  else
    PCData->setCurrentWidget(TSMapa);
  // ShowText has just hidden PText because there is no text item. For a stamp the panel comes back
  // with the place's note in the plain editor, under a heading when Description is not empty.
  if (Place->PlaceType == kTouristStampType && texts == 0) {
    RtfText->hide();
    PText->show();
    MText->show();
    QString lines;
    if (!Place->Description.empty()) lines = QString::fromUtf8("PRODEJNÍ MÍSTA:\n");
    MText->setPlainText(lines + ToQString(Place->Note).replace("\r\n", "\n"));
  }
  CreatePreview();
  ExecuteModal(*this);
  // From here on a late change must not reach the place, and a pending timer must not redraw a
  // preview that is about to be freed.
  Filling = true;
  THledani->stop();
  TPreview->stop();
  // The old state is copied into the same object, so pointers to the place held elsewhere stay
  // valid.
  if (!Confirmed && Mode == 1) {
    Backup->CopyTo(*Place, false);
  } else if (Confirmed && Mode != 2) {
    ApplyConfirmed();
  }
  // Released only after ApplyConfirmed, which reads Backup for the journal and clones SeamCopy.
  Backup.reset();
  SeamCopy.reset();
  Preview.Free();
  return Confirmed;
}

// Stores what the change handlers left open and writes the journal. It runs after the window has
// closed, on OK in modes 0 and 1.
void TFMisto::ApplyConfirmed() {
  // Starts from the present ID, and the place is renumbered only if the text reads as an integer.
  int id = Place->ID;
  if (TryStrToInt(FromQString(EID->text()), id)) Place->ID = id;
  const AnsiString note = FromQString(MPoznamka->text());
  // A short note equal to the full note is not stored twice: with Note "Hrad", the entry "Hrad"
  // leaves BriefNote empty, while "Hrad, věž" is kept.
  Place->BriefNote = note != Place->Note ? note : AnsiString();
  Place->Seams = SeamCopy->Clone();
  // The ID list is rebuilt from the media list in its order, so photos and texts added or removed
  // in the window take effect here. Null items are skipped.
  Place->MediaIds.clear();
  for (int32_t i = 0; i < Place->Media->Count(); ++i) {
    if (const TData* item = Place->Media->Item(i)) Place->MediaIds.push_back(item->ID);
  }
  // A new place logs its final state alone. An edit logs the state before and after, divided by
  // "@@@", which needs the Backup that Execute makes for mode 1.
  if (Mode == 0)
    Region->AddJournalEntry("VYTVORENI " + Place->ToText());
  else
    Region->AddJournalEntry("UPRAVA " + Backup->ToText() + "@@@" + Place->ToText());
}

// Sets what may be changed in the current mode and returns the photo and text positions to the
// start.
void TFMisto::PrepareControls() {
  const bool view = Mode == 2;
  // The ID can be typed or picked by the two buttons only for a new place; an existing place keeps
  // its number.
  EID->setReadOnly(Mode != 0);
  BMinID->setVisible(Mode == 0);
  BMaxID->setVisible(Mode == 0);
  for (QLineEdit* e : {ENazev, EVyska, MPoznamka, ESirka, EDelka, ESirka1, ESirka2, ESirka3, EDelka1, EDelka2,
                       EDelka3, ESirka5, ESirka6, EDelka5, EDelka6, EVse})
    e->setReadOnly(view);
  SEDulezitost->setReadOnly(view);
  // Combo boxes and check boxes have no read-only state in Qt, so for viewing they are disabled
  // instead.
  for (QWidget* w : std::initializer_list<QWidget*>{CTyp, CBZobrazovatVysku, ECyklisteVitani, CSirka4, CDelka4,
                                                    CSirka7, CDelka7, BPridejSev, LVSvy})
    w->setEnabled(!view);
  for (QWidget* w : std::initializer_list<QWidget*>{BImportujPrvni, BImportujPosledni, BImportSRTM, BStorno})
    w->setVisible(!view);
  BOK->setDefault(true);
  // Adding and removing media needs the region's media stream as well as a mode that allows
  // changes.
  const bool media = !view && Region->MediaStream != nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{BPridejFotku, BSmazFotku, BPridejText, BSmazText})
    w->setVisible(media);
  PhotoIndex = 0;
  ShowPhotoButtons();
  TextIndex = 0;
  ShowTextButtons();
  // No seam is selected yet; LVSvySelectItem enables these two when a row is chosen.
  BUpravSev->setEnabled(false);
  BOdstranSev->setEnabled(false);
  // An empty tab is hidden when viewing, but stays when editing so that a first photo or text can
  // be added to it.
  PCData->setTabVisible(PCData->indexOf(TSText), !view || Place->Media->TextCount() > 0);
  PCData->setTabVisible(PCData->indexOf(TSFotka), !view || Place->Media->PhotoCount() > 0);
  Preview.Icons = PlaceIcons;
  Preview.DpiFactor = ImageDpiFactor();
  (view ? static_cast<QWidget*>(BOK) : ENazev)->setFocus();
}

// Must be called after each change of PhotoIndex or of the number of photos. With 3 photos and
// index 2, "next" is off and "previous" is on; with none, all three buttons are off.
void TFMisto::ShowPhotoButtons() {
  const int photos = Place->Media->PhotoCount();
  BFotkaPred->setEnabled(PhotoIndex > 0);
  BFotkaZa->setEnabled(PhotoIndex + 1 < photos);
  BSmazFotku->setEnabled(photos > 0);
}

void TFMisto::ShowTextButtons() {
  const int texts = Place->Media->TextCount();
  BTextPred->setEnabled(TextIndex > 0);
  BTextZa->setEnabled(TextIndex + 1 < texts);
  BSmazText->setEnabled(texts > 0);
}

// Items are recreated only when their number differs from the name table, but texts and icons are
// set on every call, since Execute may bring other names.
void TFMisto::FillKinds() {
  const TNazvyKonstant& n = KindNames();
  const QSignalBlocker quiet(CTyp);
  if (CTyp->count() != static_cast<int>(n.PlaceTypeNames.size())) {
    CTyp->clear();
    // Empty items make up the right count; the loop below gives them their text and icon.
    for (size_t i = 0; i < n.PlaceTypeNames.size(); ++i) CTyp->addItem(QString());
  }
  for (int i = 0; i < CTyp->count(); ++i) {
    CTyp->setItemText(i, ToQString(n.PlaceTypeNames[static_cast<size_t>(i)]));
    CTyp->setItemIcon(i, PlaceIcons != nullptr ? QIcon(ImageListPixmap(*PlaceIcons, i)) : QIcon());
  }
  CTyp->setCurrentIndex(0);
}

void TFMisto::ShowPlace() {
  EID->setText(ToQString(IntToStr(Place->ID)));
  ENazev->setText(ToQString(Place->Name));
  {
    const QSignalBlocker quiet(CTyp);
    // A kind outside the list is shown as item 0, while the place itself keeps its own value until
    // another kind is chosen.
    CTyp->setCurrentIndex(Place->PlaceType >= 0 && Place->PlaceType < CTyp->count() ? Place->PlaceType : 0);
  }
  const bool stamp = Place->PlaceType == kTouristStampType;
  LCislo->setVisible(stamp);
  LVyska->setVisible(!stamp);
  // The limit comes before the value, because a spin box cuts a value above its maximum: a stamp
  // of importance 6 would otherwise show 5.
  SEDulezitost->setMaximum(stamp ? kStampImportance : kMaxImportance);
  SEDulezitost->setValue(Place->Importance);
  EVyska->setText(ToQString(FloatToStr(Place->Altitude)));
  ESirka->setText(ToQString(FloatToStr(Place->Latitude)));
  EDelka->setText(ToQString(FloatToStr(Place->Longitude)));
  CBZobrazovatVysku->setChecked(Place->ShowHeight);
  ECyklisteVitani->setText(ToQString(Place->CertificationId));
}

// Fills a new row or refreshes an old one, hence the clearing first. If the catalogue, its headers
// or the region's entry is absent, the region's number stands in for its name.
void TFMisto::FillSeamRow(TListItem& row, const TSev& seam) {
  row.Caption.clear();
  const THlavickaOblasti* header =
      Catalogue != nullptr && Catalogue->Headers != nullptr ? Catalogue->Headers->FindById(seam.RegionId) : nullptr;
  row.SubItems.Clear();
  row.SubItems.Add(header != nullptr ? header->Name : IntToStr(seam.RegionId));
  row.SubItems.Add(IntToStr(seam.PlaceId));
  // The row refers to this very seam, so callers must pass one owned by SeamCopy and not a
  // temporary. BUpravSevClick later changes it through this pointer.
  row.Data = const_cast<TSev*>(&seam);
  row.Update();
}

void TFMisto::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
}

void TFMisto::FormShow() {
  // The fields are filled by now, so from here on changes belong to the user and go into the
  // place.
  Filling = false;
  RedrawPreview();
}

// ---- Field changes.

void TFMisto::ENazevChange() {
  if (Filling) return;
  Place->Name = FromQString(ENazev->text());
  // Starting a running timer restarts it, so quick typing leads to one redraw after the last key
  // instead of one per key.
  TPreview->start();
}

void TFMisto::SEDulezitostChange() {
  if (Filling) return;
  Place->Importance = SEDulezitost->value();
  TPreview->start();
}

void TFMisto::CBZobrazovatVyskuClick() {
  if (Filling) return;
  Place->ShowHeight = CBZobrazovatVysku->isChecked();
  RedrawPreview();
}

void TFMisto::ECyklisteVitaniChange() {
  if (Filling) return;
  const bool wasEmpty = Place->CertificationId.empty();
  Place->CertificationId = FromQString(ECyklisteVitani->text());
  // The preview is redrawn only when the text becomes empty or stops being so: "" to "1" redraws,
  // "1" to "12" does not.
  if (wasEmpty != Place->CertificationId.empty()) RedrawPreview();
}

// Called from eventFilter on a mouse release, since a QLabel has no click signal.
void TFMisto::LCyklisteVitaniClick() { OpenUrl(CertificationUrl(CertificationHost, FromQString(ECyklisteVitani->text()))); }

void TFMisto::CTypChange() {
  if (Filling) return;
  const int kind = CTyp->currentIndex();
  // An index of -1 means that no item is selected.
  if (kind < 0) return;
  CBZobrazovatVysku->setChecked(ShowsHeightByDefault(kind));
  LCislo->setVisible(kind == kTouristStampType);
  LVyska->setVisible(kind != kTouristStampType);
  // Importance 6 belongs to stamps, so a switch away from that kind brings it down to 5. Going
  // from importance 3 to a stamp gives 6, and going back gives 5, not 3.
  if (SEDulezitost->value() == kStampImportance) {
    SEDulezitost->setMaximum(kMaxImportance);
    SEDulezitost->setValue(kMaxImportance);
  }
  if (kind == kTouristStampType) {
    // The limit is raised first; with a maximum of 5, the 6 would be cut.
    SEDulezitost->setMaximum(kStampImportance);
    SEDulezitost->setValue(kStampImportance);
  }
  Place->PlaceType = kind;
  RedrawPreview();
}

// A pause in typing ends the typed prefix, so the next key starts a new search. Also called when
// CTyp gets the focus.
void TFMisto::THledaniTimer() {
  THledani->stop();
  TypeAheadText.clear();
}

// Changes just the text field; the place gets the number in ApplyConfirmed.
void TFMisto::BMinIDClick() { EID->setText(ToQString(IntToStr(LowestFreePlaceId(*Region->Places, Place)))); }

void TFMisto::BMaxIDClick() { EID->setText(ToQString(IntToStr(NextPlaceId(*Region->Places, Place)))); }

// ---- Photos and texts.

void TFMisto::ShowPhoto() {
  // PhotoIndex counts among the photos, not among all media. A null result means there is none to
  // show, and the panel is hidden and emptied.
  const TData* photo = Place->Media->WinterPhoto(PhotoIndex);
  PFotka->setVisible(photo != nullptr);
  LFotkaNebudeZobrazena->setVisible(photo != nullptr && Region->MediaStream == nullptr);
  if (photo == nullptr) {
    ENazevFotky->clear();
    LPoznFotky->clear();
    IFoto->clear();
    return;
  }
  // The larger of each side is taken, so a label still small before layout does not shrink the
  // picture: 200 x 300 becomes 320 x 300.
  const QSize size = IFoto->size().expandedTo(QSize(320, 240));
  PhotoImage.SetSize(size.width(), size.height());
  TCanvas& canvas = PhotoImage.Canvas();
  canvas.Brush.Color = clBtnFace;
  canvas.Brush.Style = bsSolid;
  // PhotoImage is reused from photo to photo, so the background is painted before the next one is
  // drawn.
  canvas.FillRect(TRect{0, 0, PhotoImage.Width(), PhotoImage.Height()});
  photo->DrawPhoto(canvas, PhotoImage.Width(), PhotoImage.Height(), Region->MediaStream.get());
  IFoto->setPixmap(QPixmap::fromImage(BitmapImage(PhotoImage)));
  ENazevFotky->setText(ToQString(photo->FileName));
  LPoznFotky->setText(ToQString(photo->Description));
}

void TFMisto::ShowText() {
  const TData* text = Place->Media->TextItem(TextIndex);
  PText->setVisible(text != nullptr);
  LTextNebudeZobrazen->setVisible(text != nullptr && Region->MediaStream == nullptr);
  if (text == nullptr) {
    ENazevTextu->clear();
    LPoznTextu->clear();
    return;
  }
  // The item gets both editors, plain and rich, and fills them itself. The stream may be null,
  // which the label above tells the user.
  text->ShowText(*MText, *RtfText, Region->MediaStream.get());
  ENazevTextu->setText(ToQString(text->FileName));
  LPoznTextu->setText(ToQString(text->Description));
}

void TFMisto::UpdateTabCaptions() {
  const int photo = PCData->indexOf(TSFotka);
  const int text = PCData->indexOf(TSText);
  PCData->setTabText(photo, CountedCaption(PCData->tabText(photo), Place->Media->PhotoCount()));
  PCData->setTabText(text, CountedCaption(PCData->tabText(text), Place->Media->TextCount()));
}

void TFMisto::BFotkaPredClick() {
  // The index is checked here as well as by the button state, so it cannot drop below 0.
  if (PhotoIndex > 0) --PhotoIndex;
  ShowPhoto();
  ShowPhotoButtons();
}

void TFMisto::BFotkaZaClick() {
  if (PhotoIndex + 1 < Place->Media->PhotoCount()) ++PhotoIndex;
  ShowPhoto();
  ShowPhotoButtons();
}

void TFMisto::BTextPredClick() {
  if (TextIndex > 0) --TextIndex;
  ShowText();
  ShowTextButtons();
}

void TFMisto::BTextZaClick() {
  if (TextIndex + 1 < Place->Media->TextCount()) ++TextIndex;
  ShowText();
  ShowTextButtons();
}

void TFMisto::BPridejFotkuClick() {
  if (FMedia == nullptr || !FMedia->Execute(Region, true, true) || FMedia->ChosenMedia == nullptr) return;
  for (int32_t i = 0; i < FMedia->ChosenMedia->Count(); ++i) {
    TData* item = FMedia->ChosenMedia->Item(i);
    // The media window may return items of another kind; these are skipped.
    if (item == nullptr || item->Kind != mkWinterPhoto) continue;
    Place->Media->Add(item);
    // Moves to the last photo, so after several additions the last one stays on view.
    PhotoIndex = Place->Media->PhotoCount() - 1;
    ShowPhoto();
    UpdateTabCaptions();
    ShowPhotoButtons();
  }
}

void TFMisto::BPridejTextClick() {
  if (FMedia == nullptr || !FMedia->Execute(Region, false, true) || FMedia->ChosenMedia == nullptr) return;
  for (int32_t i = 0; i < FMedia->ChosenMedia->Count(); ++i) {
    TData* item = FMedia->ChosenMedia->Item(i);
    if (item == nullptr || !item->IsText()) continue;
    Place->Media->Add(item);
    TextIndex = Place->Media->TextCount() - 1;
    ShowText();
    UpdateTabCaptions();
    ShowTextButtons();
  }
}

void TFMisto::BSmazFotkuClick() {
  if (Place->Media->PhotoCount() == 0) return;
  Place->Media->RemoveWinterPhoto(PhotoIndex);
  // Removing the last of 3 photos leaves index 2 equal to the count 2, so it steps back to 1.
  // After the only photo is removed the index stays 0, and ShowPhoto hides the panel.
  if (PhotoIndex == Place->Media->PhotoCount() && PhotoIndex > 0) --PhotoIndex;
  ShowPhoto();
  UpdateTabCaptions();
  ShowPhotoButtons();
}

void TFMisto::BSmazTextClick() {
  if (Place->Media->TextCount() == 0) return;
  Place->Media->RemoveText(TextIndex);
  if (TextIndex == Place->Media->TextCount() && TextIndex > 0) --TextIndex;
  ShowText();
  UpdateTabCaptions();
  ShowTextButtons();
}

// RedrawPreview does nothing while another tab is in front, so changes made meanwhile are drawn on
// return to the map.
void TFMisto::PCDataChange() { RedrawPreview(); }

// ---- Seams: the list works on the copy; the place's seams change on OK.

void TFMisto::LVSvySelectItem() {
  const bool selected = LVSvy->List().SelCount() > 0;
  BUpravSev->setEnabled(selected);
  BOdstranSev->setEnabled(selected);
}

void TFMisto::BPridejSevClick() {
  if (FSev == nullptr) return;
  TSev seam;
  if (!FSev->Execute(seam, Catalogue)) return;
  // The local seam ends with this method, so the row is tied to the one that SeamCopy has just
  // created.
  TSev* added = SeamCopy->Add(seam.RegionId, seam.PlaceId);
  FillSeamRow(*LVSvy->List().Add(), *added);
}

void TFMisto::BUpravSevClick() {
  TListItem* row = LVSvy->List().Selected();
  if (FSev == nullptr || row == nullptr || Mode == 2) return;
  auto* seam = static_cast<TSev*>(row->Data);
  // Data points into SeamCopy, so the dialog edits the copied seam itself and just the row's text
  // needs refreshing.
  if (FSev->Execute(*seam, Catalogue)) FillSeamRow(*row, *seam);
}

void TFMisto::BOdstranSevClick() {
  TListItem* row = LVSvy->List().Selected();
  if (row == nullptr) return;
  const int index = row->Index();
  LVSvy->List().Delete(index);
  // The copy is rebuilt from the rows left, and the rows point at its new seams.
  auto rest = std::make_unique<TSvy>();
  for (int i = 0; i < LVSvy->List().Count(); ++i) {
    TListItem* kept = LVSvy->List().Item(i);
    const auto* seam = static_cast<const TSev*>(kept->Data);
    kept->Data = rest->Add(seam->RegionId, seam->PlaceId);
  }
  // The old seams are released only here, since the loop above still reads them through the rows.
  SeamCopy = std::move(rest);
  LVSvySelectItem();
}

// ---- OK and closing.

void TFMisto::BOKClick() {
  // Viewing has nothing to check. Otherwise the raw texts are checked rather than the place's
  // values, because a number field that cannot be read leaves the last valid value in the place.
  if (Mode != 2) {
    TPlaceEntries entries;
    entries.Id = FromQString(EID->text());
    entries.Name = FromQString(ENazev->text());
    entries.Height = FromQString(EVyska->text());
    entries.Latitude = FromQString(ESirka->text());
    entries.Longitude = FromQString(EDelka->text());
    entries.Kind = CTyp->currentIndex();
    // A failed check keeps the window open with the entries untouched.
    if (!NoCheckFailed(FirstFailedPlaceCheck(entries, *Place, *Region->Places))) return;
  }
  // Execute reads this after the window closes; closing it in another way leaves the flag false.
  Confirmed = true;
  accept();
}

