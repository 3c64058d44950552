/*
 * Builds the web-page appearance form and converts its settings between three shapes: the widgets,
 * a THtmlAppearance value and the "FHtml" section of the settings store. The constructor fills the
 * widgets with first values, the three read steps overwrite them from the store, and Appearance()
 * gathers them into one value, which WriteState saves. The widgets are the only state kept between
 * these calls, apart from the Confirmed flag by which Execute learns how the dialog was closed.
 * Several read helpers use a widget's present content when a key is missing, so reading builds on
 * what the constructor or an earlier read left there.
 */
#include "output/ui/html_appearance_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/graphics/qt_color.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/digits_only_filter.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/colour_panel.h"
#include "output/ui/form_parts.h"
#include "preferences/ui/dialog_components.h"

// Starts null and is not set by the constructor, so whoever creates the dialog has to assign it
// before others use it.
TFHtml* FHtml = nullptr;

namespace {

// Serves as the dialog's object name, the store section and the name of the write step. Changing
// it would leave settings already saved under the old section unread.
constexpr const char* kSection = "FHtml";

QCheckBox* Check(const char* name, const char* caption, bool checked, QWidget* parent) {
  auto* box = Named(new QCheckBox(Utf8Text(caption), parent), name);
  box->setChecked(checked);
  return box;
}

// The fixed size keeps a colour swatch from stretching with its grid cell and gives the colour
// columns of the two text grids the same width.
TColourPanel* Panel(const char* name, TColor colour, QWidget* parent) {
  auto* panel = Named(new TColourPanel(parent), name);
  panel->SetColor(colour);
  panel->setFixedSize(40, 20);
  return panel;
}

// The font name is free text and is not checked against the installed fonts. The fixed width helps
// to keep the trip names' row in line with the rows above it, which lie in another grid.
QLineEdit* FontEdit(const char* name, const char* font, QWidget* parent) {
  auto* edit = Named(new QLineEdit(Utf8Text(font), parent), name);
  edit->setFixedWidth(90);
  return edit;
}

// The braces fill THtmlFontStyle by position: name, size, colour. Reordering its members would
// need the same change here.
THtmlFontStyle FontStyle(const QLineEdit* font, const QSpinBox* size, const TColourPanel* colour) {
  return {FromQString(font->text()), size->value(), colour->Color()};
}

}  // namespace

// Works in three passes: create the widgets with their first values, arrange them in layouts, then
// connect the signals. The connections come last, so nothing set up earlier can reach the
// handlers.
TFHtml::TFHtml(QWidget* parent) : QDialog(parent) {
  setObjectName(kSection);
  setWindowTitle(Utf8Text("Vzhled webové stránky"));
  // A default-constructed appearance supplies the first colours, sizes, JPEG quality and folder.
  // The ticks and font names are given as literals below instead, so a changed default for those
  // in THtmlAppearance would not show up here.
  const THtmlAppearance first;
  Vzhled = Named(new QGroupBox(Utf8Text("Vzhled stránek"), this), "Vzhled");
  PBarvaPozadi = Panel("PBarvaPozadi", first.PageBackground, Vzhled);
  PBarvaPlochy = Panel("PBarvaPlochy", first.AreaBackground, Vzhled);
  CBPevnaSirka = Check("CBPevnaSirka", "Pevná šířka plochy", true, Vzhled);
  // The range also guards values read from the store, since a spin box clamps what it is given: a
  // stored width of 50 becomes 100.
  SESirkaPlochy = NamedSpin("SESirkaPlochy", 100, 10000, first.AreaWidth, Vzhled);
  Label11 = NamedLabel("Label11", "pixelů", Vzhled);
  CBCentrovatPlochu = Check("CBCentrovatPlochu", "Centrovat plochu", true, Vzhled);
  CBCentrovatObsah = Check("CBCentrovatObsah", "Centrovat obsah", true, Vzhled);
  PBarvaOhraniceni = Panel("PBarvaOhraniceni", first.BorderColour, Vzhled);
  PBarvaTabulek = Panel("PBarvaTabulek", first.TableBackground, Vzhled);
  PBarvaHlavicek = Panel("PBarvaHlavicek", first.HeaderBackground, Vzhled);

  GBTexty = Named(new QGroupBox(Utf8Text("Texty"), this), "GBTexty");
  CBNazevTrasy = Check("CBNazevTrasy", "Nadpis", true, GBTexty);
  SEVelikost1 = NamedSpin("SEVelikost1", 1, 30, first.Title.Size, GBTexty);
  EFont1 = FontEdit("EFont1", "verdana", GBTexty);
  PBarva1 = Panel("PBarva1", first.Title.Colour, GBTexty);
  CBNazvyCasti = Check("CBNazvyCasti", "Názvy oddílů", true, GBTexty);
  SEVelikost2 = NamedSpin("SEVelikost2", 1, 30, first.SectionName.Size, GBTexty);
  EFont2 = FontEdit("EFont2", "verdana", GBTexty);
  PBarva2 = Panel("PBarva2", first.SectionName.Colour, GBTexty);
  LZakladniText = NamedLabel("LZakladniText", "Základní text", GBTexty);
  SEVelikost3 = NamedSpin("SEVelikost3", 1, 30, first.Text.Size, GBTexty);
  EFont3 = FontEdit("EFont3", "arial", GBTexty);
  PBarva3 = Panel("PBarva3", first.Text.Colour, GBTexty);
  PNazvyVyletu = Named(new QWidget(GBTexty), "PNazvyVyletu");
  LNazvyVyletu = NamedLabel("LNazvyVyletu", "Názvy výletů", PNazvyVyletu);
  SEVelikost4 = NamedSpin("SEVelikost4", 1, 30, first.TripName.Size, PNazvyVyletu);
  EFont4 = FontEdit("EFont4", "verdana", PNazvyVyletu);
  PBarva4 = Panel("PBarva4", first.TripName.Colour, PNazvyVyletu);
  LOdkazy = NamedLabel("LOdkazy", "Odkazy", GBTexty);
  POdkazy = Panel("POdkazy", first.Link, GBTexty);
  LNavstivene = NamedLabel("LNavstivene", "navštívené", GBTexty);
  POdkazyNavstivene = Panel("POdkazyNavstivene", first.VisitedLink, GBTexty);
  LVysvicene = NamedLabel("LVysvicene", "vysvícené", GBTexty);
  POdkazyVysvicene = Panel("POdkazyVysvicene", first.HoveredLink, GBTexty);

  GBObrazky = Named(new QGroupBox(Utf8Text("Obrázky"), this), "GBObrazky");
  PFormatObrazku = Named(new QWidget(GBObrazky), "PFormatObrazku");
  LFormat = NamedLabel("LFormat", "Formát", PFormatObrazku);
  // The group makes the two format buttons exclude each other. It is a child of the dialog, which
  // deletes it; the folder buttons get a group of their own, so the two choices stay independent.
  auto* formats = new QButtonGroup(this);
  RBJpeg = Named(new QRadioButton(Utf8Text("JPEG (doporučeno pro web), kvalita"), PFormatObrazku), "RBJpeg");
  SEKomprese = NamedSpin("SEKomprese", 1, 100, first.JpegQuality, PFormatObrazku);
  LProcent = NamedLabel("LProcent", "%", PFormatObrazku);
  RBBmp = Named(new QRadioButton(Utf8Text("BMP"), PFormatObrazku), "RBBmp");
  formats->addButton(RBJpeg);
  formats->addButton(RBBmp);
  RBJpeg->setChecked(true);
  PAdresarObrazku = Named(new QWidget(GBObrazky), "PAdresarObrazku");
  Label3 = NamedLabel("Label3", "Název výstupního adresáře s obrázky", PAdresarObrazku);
  auto* folders = new QButtonGroup(this);
  RBDefinovanyNazev = Named(new QRadioButton(Utf8Text("Pro všechny exporty"), PAdresarObrazku), "RBDefinovanyNazev");
  EAdresar = Named(new QLineEdit(ToQString(first.Folder), PAdresarObrazku), "EAdresar");
  RBStejnyNazev = Named(new QRadioButton(Utf8Text("Nazvaný stejně jako html"), PAdresarObrazku), "RBStejnyNazev");
  folders->addButton(RBDefinovanyNazev);
  folders->addButton(RBStejnyNazev);
  RBDefinovanyNazev->setChecked(true);

  BOK = Named(new QPushButton(Utf8Text("&OK"), this), "BOK");
  BOK->setDefault(true);
  BStorno = Named(new QPushButton(Utf8Text("&Storno"), this), "BStorno");
  // One colour dialog serves all the colour panels, so its current colour has to be set anew
  // before each showing.
  CD = Named(new QColorDialog(this), "CD");
  CD->setOption(QColorDialog::DontUseNativeDialog);
  SESirkaPlochyKeyPress = new TDigitsOnly(this);
  // QSpinBox keeps its editor behind the protected lineEdit(), so the editor is looked up as a
  // child widget. The result is used unchecked, which relies on each spin box already having its
  // editor here.
  for (QSpinBox* spin : {SEKomprese, SEVelikost1, SEVelikost2, SEVelikost3, SEVelikost4, SESirkaPlochy})
    spin->findChild<QLineEdit*>()->installEventFilter(SESirkaPlochyKeyPress);

  // Layout: the page's look at the left, the texts at the right, the pictures below.
  auto* look = new QGridLayout(Vzhled);
  // This caption and the similar ones below have no member in the class, but they still get an
  // object name, by which they can be found.
  look->addWidget(NamedLabel("LBarvaPozadi", "Barva pozadí", Vzhled), 0, 0);
  look->addWidget(PBarvaPozadi, 0, 1);
  look->addWidget(NamedLabel("LBarvaPlochy", "Barva plochy", Vzhled), 1, 0);
  look->addWidget(PBarvaPlochy, 1, 1);
  auto* width = new QHBoxLayout;
  width->addWidget(CBPevnaSirka);
  width->addWidget(SESirkaPlochy);
  width->addWidget(Label11);
  // The tick, the number and its unit share one row that spans both columns, so their widths do
  // not push the colour swatches of column 1 aside.
  look->addLayout(width, 2, 0, 1, 2);
  look->addWidget(CBCentrovatPlochu, 3, 0, 1, 2);
  look->addWidget(CBCentrovatObsah, 4, 0, 1, 2);
  look->addWidget(NamedLabel("LBarvaOhraniceni", "Barva ohraničení", Vzhled), 5, 0);
  look->addWidget(PBarvaOhraniceni, 5, 1);
  look->addWidget(NamedLabel("LBarvaTabulek", "Barva tabulek", Vzhled), 6, 0);
  look->addWidget(PBarvaTabulek, 6, 1);
  look->addWidget(NamedLabel("LBarvaHlavicek", "Barva hlaviček", Vzhled), 7, 0);
  look->addWidget(PBarvaHlavicek, 7, 1);

  auto* texts = new QGridLayout(GBTexty);
  // Places one line of font settings into six columns, 0 to 5. The two small labels take their
  // parent from the size field, so the same code serves both GBTexty and the trip names' panel,
  // each with its own grid.
  const auto textRow = [&](int row, QWidget* caption, QSpinBox* size, QLineEdit* font, TColourPanel* colour,
                           QGridLayout* into) {
    into->addWidget(caption, row, 0);
    into->addWidget(size, row, 1);
    into->addWidget(new QLabel(Utf8Text("pixelů, font"), size->parentWidget()), row, 2);
    into->addWidget(font, row, 3);
    into->addWidget(new QLabel(Utf8Text("barva"), size->parentWidget()), row, 4);
    into->addWidget(colour, row, 5);
  };
  textRow(0, CBNazevTrasy, SEVelikost1, EFont1, PBarva1, texts);
  textRow(1, CBNazvyCasti, SEVelikost2, EFont2, PBarva2, texts);
  textRow(2, LZakladniText, SEVelikost3, EFont3, PBarva3, texts);
  auto* trips = new QGridLayout(PNazvyVyletu);
  // Without margins the panel's first column starts at the same left edge as the captions in the
  // outer grid.
  trips->setContentsMargins(0, 0, 0, 0);
  // Row 0 here is counted in the panel's own grid. The panel as a whole then fills row 3 of the
  // outer grid across all six columns.
  textRow(0, LNazvyVyletu, SEVelikost4, EFont4, PBarva4, trips);
  texts->addWidget(PNazvyVyletu, 3, 0, 1, 6);
  // The trip names' panel has a grid of its own: its columns are kept in line with the others.
  int captionWidth = 0;
  // Finds the widest of the four captions, which the next loop gives to all of them. With hints of
  // 60, 95, 80 and 75 pixels, each caption becomes 95 wide and the size fields start at the same
  // place in both grids. The casts give the braced list one element type, without which it would
  // not compile.
  for (QWidget* caption : {static_cast<QWidget*>(CBNazevTrasy), static_cast<QWidget*>(CBNazvyCasti),
                           static_cast<QWidget*>(LZakladniText), static_cast<QWidget*>(LNazvyVyletu)})
    captionWidth = std::max(captionWidth, caption->sizeHint().width());
  for (QWidget* caption : {static_cast<QWidget*>(CBNazevTrasy), static_cast<QWidget*>(CBNazvyCasti),
                           static_cast<QWidget*>(LZakladniText), static_cast<QWidget*>(LNazvyVyletu)})
    caption->setFixedWidth(captionWidth);
  // Equal caption widths are not enough: with different gaps between columns, the fields further
  // right would drift out of line.
  trips->setHorizontalSpacing(texts->horizontalSpacing());
  // Row 5 stays empty below the links in row 4. It takes the spare height when the group at the
  // left is taller, so the text rows stay together at the top.
  texts->setRowStretch(5, 1);
  auto* links = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(LOdkazy), static_cast<QWidget*>(POdkazy),
                     static_cast<QWidget*>(LNavstivene), static_cast<QWidget*>(POdkazyNavstivene),
                     static_cast<QWidget*>(LVysvicene), static_cast<QWidget*>(POdkazyVysvicene)})
    links->addWidget(w);
  links->addStretch(1);
  texts->addLayout(links, 4, 0, 1, 6);

  auto* format = new QHBoxLayout(PFormatObrazku);
  format->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w : {static_cast<QWidget*>(LFormat), static_cast<QWidget*>(RBJpeg), static_cast<QWidget*>(SEKomprese),
                     static_cast<QWidget*>(LProcent), static_cast<QWidget*>(RBBmp)})
    format->addWidget(w);
  format->addStretch(1);
  auto* folder = new QGridLayout(PAdresarObrazku);
  folder->setContentsMargins(0, 0, 0, 0);
  folder->addWidget(Label3, 0, 0, 1, 2);
  folder->addWidget(RBDefinovanyNazev, 1, 0);
  folder->addWidget(EAdresar, 1, 1);
  folder->addWidget(RBStejnyNazev, 2, 0, 1, 2);
  auto* pictures = new QHBoxLayout(GBObrazky);
  pictures->addWidget(PFormatObrazku);
  pictures->addWidget(PAdresarObrazku);

  auto* top = new QHBoxLayout;
  top->addWidget(Vzhled);
  // The stretch factor gives any spare width to the texts, while the page's look keeps the width
  // it asks for.
  top->addWidget(GBTexty, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  // Ties the dialog's size to what its layout asks for. The user cannot resize it, and it shrinks
  // when Execute hides the cancel button or the pictures' group.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(top);
  layout->addWidget(GBObrazky);
  layout->addLayout(buttons);

  connect(BOK, &QPushButton::clicked, this, &TFHtml::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFHtml::BStornoClick);
  // All panels share one handler, so each connection captures its own panel. The capture is by
  // value because the loop variable is gone by the time of a click.
  for (TColourPanel* panel : {PBarva1, PBarva2, PBarva3, PBarva4, POdkazy, POdkazyVysvicene, POdkazyNavstivene,
                              PBarvaPlochy, PBarvaOhraniceni, PBarvaPozadi, PBarvaTabulek, PBarvaHlavicek})
    connect(panel, &TColourPanel::clicked, this, [this, panel] { PBarvaPlochyClick(*panel); });
}

// Both visibilities are set on every call, so nothing carries over from the previous showing. No
// copy of the settings is taken, hence a false result does not mean that they are unchanged.
bool TFHtml::Execute(bool showCancel, bool showImageGroup) {
  BStorno->setVisible(showCancel);
  GBObrazky->setVisible(showImageGroup);
  // Has to be cleared before the dialog opens: only BOKClick sets it, so closing by Escape or by
  // the window's own button returns false even after an earlier OK.
  Confirmed = false;
  ExecuteModal(*this);
  return Confirmed;
}

// The flag is set before accept(), which ends the modal showing that Execute is waiting for.
void TFHtml::BOKClick() {
  Confirmed = true;
  accept();
}

void TFHtml::BStornoClick() { reject(); }

// Opens the shared colour dialog on the panel's present colour. Unless a colour is accepted there,
// the panel keeps the one it had.
void TFHtml::PBarvaPlochyClick(TColourPanel& panel) {
  CD->setCurrentColor(ToQColor(panel.Color()));
  if (ExecuteModal(*CD) != QDialog::Accepted) return;
  panel.SetColor(FromQRgb(CD->currentColor().rgb()));
}

// Takes a snapshot of the widgets and changes nothing, so it can be called whether or not the
// dialog is showing. A member of THtmlAppearance that is not assigned here keeps its default.
THtmlAppearance TFHtml::Appearance() const {
  THtmlAppearance look;
  look.PageBackground = PBarvaPozadi->Color();
  look.AreaBackground = PBarvaPlochy->Color();
  look.BorderColour = PBarvaOhraniceni->Color();
  look.TableBackground = PBarvaTabulek->Color();
  look.HeaderBackground = PBarvaHlavicek->Color();
  // Only reports the tick: AreaWidth is filled in even when the width is not fixed. JpegQuality
  // with BMP chosen and Folder with the page's own name chosen behave alike, so users of the
  // result have to look at the switch before the value.
  look.FixedWidth = CBPevnaSirka->isChecked();
  look.AreaWidth = SESirkaPlochy->value();
  look.CentreArea = CBCentrovatPlochu->isChecked();
  look.CentreContent = CBCentrovatObsah->isChecked();
  look.ShowTitle = CBNazevTrasy->isChecked();
  look.ShowSectionNames = CBNazvyCasti->isChecked();
  // The numbers in the widget names stand for the same texts here as in the store keys: 1 the
  // title, 2 the section names, 3 the basic text, 4 the trip names.
  look.Title = FontStyle(EFont1, SEVelikost1, PBarva1);
  look.SectionName = FontStyle(EFont2, SEVelikost2, PBarva2);
  look.Text = FontStyle(EFont3, SEVelikost3, PBarva3);
  look.TripName = FontStyle(EFont4, SEVelikost4, PBarva4);
  look.Link = POdkazy->Color();
  look.VisitedLink = POdkazyNavstivene->Color();
  look.HoveredLink = POdkazyVysvicene->Color();
  look.Jpeg = RBJpeg->isChecked();
  look.JpegQuality = SEKomprese->value();
  look.FolderNamedAfterPage = RBStejnyNazev->isChecked();
  look.Folder = FromQString(EAdresar->text());
  return look;
}

namespace {

// A missing key leaves the field as it is, because its present text is passed as the default.
void ReadText(const TRegIniFile& store, const char* key, QLineEdit* edit) {
  edit->setText(ToQString(store.ReadString(kSection, key, FromQString(edit->text()))));
}

// The spin box clamps the stored number to its range: a "KompreseJpg" of 500 becomes 100, and a
// "Velikost1" of 0 becomes 1.
void ReadNumber(const TRegIniFile& store, const char* key, QSpinBox* spin) {
  spin->setValue(store.ReadInteger(kSection, key, spin->value()));
}

// Unlike the other helpers, it takes the value for a missing key from the caller, so such a key
// resets the panel instead of leaving its colour alone.
void ReadColour(const TRegIniFile& store, const char* key, TColourPanel* panel, TColor missing) {
  panel->SetColor(store.ReadInteger(kSection, key, missing));
}

void ReadCheck(const TRegIniFile& store, const char* key, QCheckBox* box) {
  box->setChecked(store.ReadBool(kSection, key, box->isChecked()));
}

}  // namespace

// The JPEG quality is read here, apart from the other picture settings, which belong to the third
// step. A caller that needs all picture settings must run both.
void TFHtml::ReadFontsAndSizes(const TRegIniFile& store) {
  ReadText(store, "Font1", EFont1);
  ReadText(store, "Font2", EFont2);
  ReadText(store, "Font3", EFont3);
  ReadText(store, "Font4", EFont4);
  ReadNumber(store, "KompreseJpg", SEKomprese);
  ReadNumber(store, "Velikost1", SEVelikost1);
  ReadNumber(store, "Velikost2", SEVelikost2);
  ReadNumber(store, "Velikost3", SEVelikost3);
  ReadNumber(store, "Velikost4", SEVelikost4);
}

void TFHtml::ReadHeadings(const TRegIniFile& store) {
  ReadCheck(store, "NazevTrasy", CBNazevTrasy);
  ReadCheck(store, "NazvyCasti", CBNazvyCasti);
}

// Missing keys are treated in two ways here: the radio buttons, the folder and the colours return
// to set defaults, while the ticks and the area width stay as they are.
void TFHtml::ReadPicturesColoursAndLayout(const TRegIniFile& store) {
  const THtmlAppearance first;
  const bool jpeg = store.ReadBool(kSection, "Jpeg", true);
  RBJpeg->setChecked(jpeg);
  // Both buttons have to be set. An exclusive group ignores the unticking of its ticked button, so
  // with JPEG ticked and false stored, the line above does nothing and ticking BMP here is what
  // clears JPEG.
  RBBmp->setChecked(!jpeg);
  const bool sameName = store.ReadBool(kSection, "StejnyNazev", false);
  RBStejnyNazev->setChecked(sameName);
  // Needed for the same reason: when the store says false while the other button is ticked, only
  // ticking this one makes the change.
  RBDefinovanyNazev->setChecked(!sameName);
  EAdresar->setText(ToQString(store.ReadString(kSection, "Adresar", first.Folder)));
  // The four text colours fall back to black, not to the colours in the default appearance that
  // the constructor used.
  ReadColour(store, "Barva1", PBarva1, clBlack);
  ReadColour(store, "Barva2", PBarva2, clBlack);
  ReadColour(store, "Barva3", PBarva3, clBlack);
  ReadColour(store, "Barva4", PBarva4, clBlack);
  ReadColour(store, "BarvaPlochy", PBarvaPlochy, first.AreaBackground);
  ReadColour(store, "BarvaOhraniceni", PBarvaOhraniceni, first.BorderColour);
  // Must stay ahead of the link colours, which use this panel's colour as their default.
  ReadColour(store, "BarvaPozadi", PBarvaPozadi, first.PageBackground);
  ReadColour(store, "BarvaTabulek", PBarvaTabulek, first.TableBackground);
  ReadColour(store, "BarvaHlavicek", PBarvaHlavicek, first.HeaderBackground);
  // Links missing from the store take the page background just read.
  ReadColour(store, "Odkazy", POdkazy, PBarvaPozadi->Color());
  // The hovered link does not depend on the page background; its default comes from the default
  // appearance.
  ReadColour(store, "OdkazyVysvicene", POdkazyVysvicene, first.HoveredLink);
  ReadColour(store, "OdkazyNavstivene", POdkazyNavstivene, PBarvaPozadi->Color());
  ReadCheck(store, "PevnaSirka", CBPevnaSirka);
  ReadCheck(store, "CentrovatPlochu", CBCentrovatPlochu);
  ReadCheck(store, "CentrovatObsah", CBCentrovatObsah);
  ReadNumber(store, "SirkaPlochy", SESirkaPlochy);
}

// Saves what Appearance() reports, so the store receives values already limited by the spin boxes.
// The keys must match those of the three read methods, and each key read there is written here, so
// one write leaves no setting to the defaults.
void TFHtml::WriteState(TRegIniFile& store) const {
  const THtmlAppearance look = Appearance();
  store.WriteString(kSection, "Font1", look.Title.Name);
  store.WriteString(kSection, "Font2", look.SectionName.Name);
  store.WriteString(kSection, "Font3", look.Text.Name);
  store.WriteString(kSection, "Font4", look.TripName.Name);
  store.WriteInteger(kSection, "KompreseJpg", look.JpegQuality);
  store.WriteInteger(kSection, "Velikost1", look.Title.Size);
  store.WriteInteger(kSection, "Velikost2", look.SectionName.Size);
  store.WriteInteger(kSection, "Velikost3", look.Text.Size);
  store.WriteInteger(kSection, "Velikost4", look.TripName.Size);
  store.WriteBool(kSection, "NazevTrasy", look.ShowTitle);
  store.WriteBool(kSection, "NazvyCasti", look.ShowSectionNames);
  store.WriteBool(kSection, "Jpeg", look.Jpeg);
  store.WriteBool(kSection, "StejnyNazev", look.FolderNamedAfterPage);
  store.WriteString(kSection, "Adresar", look.Folder);
  store.WriteInteger(kSection, "Barva1", look.Title.Colour);
  store.WriteInteger(kSection, "Barva2", look.SectionName.Colour);
  store.WriteInteger(kSection, "Barva3", look.Text.Colour);
  store.WriteInteger(kSection, "Barva4", look.TripName.Colour);
  store.WriteInteger(kSection, "BarvaPlochy", look.AreaBackground);
  store.WriteInteger(kSection, "BarvaOhraniceni", look.BorderColour);
  store.WriteInteger(kSection, "BarvaPozadi", look.PageBackground);
  store.WriteInteger(kSection, "BarvaTabulek", look.TableBackground);
  store.WriteInteger(kSection, "BarvaHlavicek", look.HeaderBackground);
  store.WriteInteger(kSection, "Odkazy", look.Link);
  store.WriteInteger(kSection, "OdkazyVysvicene", look.HoveredLink);
  store.WriteInteger(kSection, "OdkazyNavstivene", look.VisitedLink);
  store.WriteBool(kSection, "PevnaSirka", look.FixedWidth);
  store.WriteBool(kSection, "CentrovatPlochu", look.CentreArea);
  store.WriteBool(kSection, "CentrovatObsah", look.CentreContent);
  store.WriteInteger(kSection, "SirkaPlochy", look.AreaWidth);
}

// Reading is registered as three separately named steps so that other steps can run between them,
// while writing is a single step. The functions capture this dialog by pointer, so it has to
// outlive any use of the registered steps.
void TFHtml::RegisterStateSteps(TFormStateSteps& steps) {
  steps.RegisterRead("FHtml:1", [this](const TRegIniFile& store) { ReadFontsAndSizes(store); });
  steps.RegisterRead("FHtml:2", [this](const TRegIniFile& store) { ReadHeadings(store); });
  steps.RegisterRead("FHtml:3", [this](const TRegIniFile& store) { ReadPicturesColoursAndLayout(store); });
  steps.RegisterWrite(kSection, [this](TRegIniFile& store) { WriteState(store); });
}
