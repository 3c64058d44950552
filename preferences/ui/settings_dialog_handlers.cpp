// The settings dialog's handlers: the profile's fill rule, the junction columns, the route
// search switches, the colour, font and folder choices.

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>

#include "model/colour_functions.h"
#include "model/ui/browse_for_folder.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_color.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/digits_only_filter.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/sample_font_size.h"
#include "preferences/ui/colour_panel.h"
#include "preferences/ui/settings_dialog.h"

namespace {

// The itinerary's columns from "Délka úseku" to "Poznámka k cestě", which only junctions fill.
constexpr int FirstJunctionColumn = 9;
// Both bounds are inclusive, zero-based rows of CLBItinerar, so 9 to 14 covers six rows. Adding or
// moving a column before or among them means adjusting both constants.
constexpr int LastJunctionColumn = 14;

}  // namespace

// Needs every control already created, since it dereferences them all, and must run once per
// dialog: a second run would connect the signals again and call the handlers twice for one event.
void TFNast::ConnectHandlers() {
  connect(BOK, &QPushButton::clicked, this, &TFNast::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFNast::BStornoClick);
  connect(BitBtn1, &QPushButton::clicked, this, &TFNast::BitBtn1Click);
  for (TColourPanel* panel : {PPBarvaPodkladu, PPBarvaMrizek, PPBarvaOs, PPBarvaNebe1, PPBarvaNebe2,
                              PPBarvaZeme1, PPBarvaZeme2, PPBarvaKrivky, PPBarvaPodkladuNazvu})
    connect(panel, &TColourPanel::clicked, this, [this, panel] { PPBarvaNebeClick(panel); });
  for (TColourPanel* panel : {PMBarvaTrasy, PMBarvaMista, PMBarvaPodkladuNazvu, PMBarvaStopy, PMBarvaBodu})
    connect(panel, &TColourPanel::clicked, this, [this, panel] { PMBarvaTrasyClick(panel); });
  connect(BPFont, &QPushButton::clicked, this, &TFNast::BPFontClick);
  connect(BMFont, &QPushButton::clicked, this, &TFNast::BMFontClick);
  // toggled: the rules hold also when a program step sets the boxes.
  connect(CBPZeme, &QCheckBox::toggled, this, &TFNast::CBPZemeClick);
  // setChecked emits toggled at once, so the handlers of these three boxes call one another
  // nested, before the outer setChecked returns. Each corrects the state so that the inner call
  // finds nothing left to change.
  connect(CBPKrivka, &QCheckBox::toggled, this, &TFNast::CBPKrivkaClick);
  connect(CBPTypCesty, &QCheckBox::toggled, this, &TFNast::CBPTypCestyClick);
  // Switching between the two buttons toggles both, so the handler may run twice. It reads the
  // buttons' state and not the signal's argument, so the repeat does no harm.
  for (QRadioButton* button : {RBPJednaBarvaNebe, RBPBarevnyPrechodNebe})
    connect(button, &QRadioButton::toggled, this, &TFNast::RBPBarevnyPrechodNebeClick);
  for (QRadioButton* button : {RBPJednaBarvaZeme, RBPBarevnyPrechodZeme})
    connect(button, &QRadioButton::toggled, this, &TFNast::RBPBarevnyPrechodZemeClick);
  // activated comes only from a choice by the user. With currentIndexChanged, filling the box from
  // the members would also switch the scale away from automatic.
  connect(CPPomerX, &QComboBox::activated, this, &TFNast::CPPomerXSelect);
  connect(CPPomerY, &QComboBox::activated, this, &TFNast::CPPomerYSelect);
  auto* digits = new TDigitsOnly(this);
  // Typing goes to the spin box's inner line edit, not to the spin box itself, so the filter has
  // to sit there. One filter object serves all six.
  for (QSpinBox* spin :
       {CSPHodnotaMinY, CSPHodnotaMaxY, SEMStoupaniCest, SEMSirkaTrasy, SEMSirkaStopy, SEMSirkaBodu})
    spin->findChild<QLineEdit*>()->installEventFilter(digits);
  connect(CBINepojmenovane, &QCheckBox::toggled, this, &TFNast::CBINepojmenovaneClick);
  connect(CBIAutoNazev, &QCheckBox::toggled, this, &TFNast::CBINepojmenovaneClick);
  // The element type is spelled out because the list mixes radio buttons with a check box, from
  // which a plain braced list could not deduce a common type.
  for (QAbstractButton* button :
       std::initializer_list<QAbstractButton*>{RBTVzdalenost, RBTMinNastoupani, RBTMaxNastoupani, RBTSilnice,
                                               RBTMTB, RBTZnaceneKolostezky, RBTTuristickeZnaceni, CBTZakaz})
    connect(button, &QAbstractButton::toggled, this, &TFNast::CBTZakazClick);
  connect(CBTZimniZnaceniCest, &QCheckBox::toggled, this, &TFNast::CBTZimniZnaceniCestClick);
  for (TQtListView* list : {CLBTrasaTyp, CLBTrasaZnaceniSport})
    list->List().OnItemChecked = [this](TListItem*) { CLBTrasaTypClick(); };
  connect(TBTSilaPreference, &QSlider::valueChanged, this, &TFNast::TBTSilaPreferenceChange);
  connect(BVybratVsechnyPovrchy, &QPushButton::clicked, this, &TFNast::BVybratVsechnyPovrchyClick);
  connect(BZrusitVsechnyPovrchy, &QPushButton::clicked, this, &TFNast::BZrusitVsechnyPovrchyClick);
  connect(BVybratVsechnaZnaceni, &QPushButton::clicked, this, &TFNast::BVybratVsechnaZnaceniClick);
  connect(BZrusitVsechnaZnaceni, &QPushButton::clicked, this, &TFNast::BZrusitVsechnaZnaceniClick);
  connect(BCProchazet, &QPushButton::clicked, this, &TFNast::BCProchazetClick);
  // The index ties a slider to its edit box, so both arrays must keep the same order. It is
  // captured by value, as the loop variable is gone when the signal arrives.
  for (std::size_t v = 0; v < SpeedSliders.size(); ++v) {
    connect(SpeedSliders[v], &QSlider::valueChanged, this, [this, v] { SpeedSliderChange(v); });
    connect(SpeedEdits[v], &QLineEdit::textChanged, this, &TFNast::ERPoRovineChange);
  }
  connect(PBUlozit, &QPushButton::clicked, this, &TFNast::PBUlozitClick);
  connect(PBOtevrit, &QPushButton::clicked, this, &TFNast::PBOtevritClick);
}

// With CBPKrivkaClick and CBPTypCestyClick this keeps two rules: at least one of the three boxes
// is ticked, and CBPKrivka and CBPTypCesty are never left ticked together. Clearing CBPZeme as the
// last one ticks CBPKrivka.
void TFNast::CBPZemeClick() {
  if (!CBPZeme->isChecked() && !CBPTypCesty->isChecked() && !CBPKrivka->isChecked())
    CBPKrivka->setChecked(true);
}

void TFNast::CBPKrivkaClick() {
  // The fallback here is CBPZeme, because ticking CBPKrivka again would undo the click that has
  // just cleared it.
  if (!CBPZeme->isChecked() && !CBPTypCesty->isChecked() && !CBPKrivka->isChecked())
    CBPZeme->setChecked(true);
  // The box just ticked wins. Clearing the other runs CBPTypCestyClick nested, which finds
  // CBPKrivka ticked and so adds no fallback.
  if (CBPKrivka->isChecked() && CBPTypCesty->isChecked()) CBPTypCesty->setChecked(false);
}

void TFNast::CBPTypCestyClick() {
  if (!CBPZeme->isChecked() && !CBPTypCesty->isChecked() && !CBPKrivka->isChecked())
    CBPKrivka->setChecked(true);
  if (CBPKrivka->isChecked() && CBPTypCesty->isChecked()) CBPKrivka->setChecked(false);
}

void TFNast::RBPBarevnyPrechodNebeClick() { PPBarvaNebe2->setVisible(RBPBarevnyPrechodNebe->isChecked()); }

void TFNast::RBPBarevnyPrechodZemeClick() {
  const bool gradient = RBPBarevnyPrechodZeme->isChecked();
  PPBarvaZeme2->setVisible(gradient);
  // The first panel is placed from the second, which never moves here, so repeated calls do not
  // drift. With the second at y 40 and 20 high, the first goes to 61 for a gradient and to 40,
  // over the hidden panel, for one colour.
  PPBarvaZeme1->move(PPBarvaZeme2->x(), PPBarvaZeme2->y() + (gradient ? PPBarvaZeme2->height() + 1 : 0));
}

void TFNast::CPPomerXSelect() { RBPNeAutoX->setChecked(true); }

void TFNast::CPPomerYSelect() { RBPNeAutoY->setChecked(true); }

// Switching junctions off clears the ticks of their columns as well as disabling them; switching
// back on enables the rows but does not restore the ticks. A list shorter than the range is
// handled by the count test.
void TFNast::CBINepojmenovaneClick() {
  const bool junctions = CBINepojmenovane->isChecked();
  for (int i = FirstJunctionColumn; i <= LastJunctionColumn && i < CLBItinerar->count(); ++i) {
    QListWidgetItem* item = CLBItinerar->item(i);
    if (!junctions) item->setCheckState(Qt::Unchecked);
    item->setFlags(junctions ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
  }
}

// Being connected to toggled, this also marks the route settings as changed when a program step
// alters one of the buttons. None of these handlers resets the mark.
void TFNast::CBTZakazClick() {
  RouteSettingsChanged = true;
  PTSilaPreference->setVisible(!RBTVzdalenost->isChecked());
}

void TFNast::CBTZimniZnaceniCestClick() {
  // Disabling the list leaves its ticks as they are, so they are still there when it is enabled
  // again.
  CLBTrasaZnaceniSport->setEnabled(CBTZimniZnaceniCest->isChecked());
  RouteSettingsChanged = true;
}

void TFNast::CLBTrasaTypClick() { RouteSettingsChanged = true; }

void TFNast::TBTSilaPreferenceChange() { RouteSettingsChanged = true; }

void TFNast::SetAllChecked(TQtListView& list, bool checked) {
  for (int i = 0; i < list.List().Count(); ++i) list.List().Item(i)->SetChecked(checked);
  // Set here directly, so the mark is made even if no item changed state or the list is empty.
  RouteSettingsChanged = true;
}

void TFNast::BVybratVsechnyPovrchyClick() { SetAllChecked(*CLBTrasaTyp, true); }
void TFNast::BZrusitVsechnyPovrchyClick() { SetAllChecked(*CLBTrasaTyp, false); }
void TFNast::BVybratVsechnaZnaceniClick() { SetAllChecked(*CLBTrasaZnaceniSport, true); }
void TFNast::BZrusitVsechnaZnaceniClick() { SetAllChecked(*CLBTrasaZnaceniSport, false); }

void TFNast::ChooseColour(TColourPanel& panel) {
  // The one colour dialog serves all panels and the font choice, so it must be preset before each
  // use or it would open with the previous colour.
  CD->setCurrentColor(ToQColor(panel.Color()));
  if (ExecuteModal(*CD) != QDialog::Accepted) return;
  panel.SetColor(FromQRgb(CD->currentColor().rgb()));
}

void TFNast::PPBarvaNebeClick(TColourPanel* panel) { ChooseColour(*panel); }

void TFNast::PMBarvaTrasyClick(TColourPanel* panel) { ChooseColour(*panel); }

void TFNast::ShowSampleFont(QLineEdit& sample, const TSettingsFont& font, int storedSize) {
  QFont shown(ToQString(font.Name));
  // Qt rejects point sizes of zero or less, so at least 1 is shown, while the property below keeps
  // the size as given.
  shown.setPointSize(font.Size > 0 ? font.Size : 1);
  sample.setFont(shown);
  sample.setProperty("FontSize", font.Size);
  sample.setProperty("StoredFontSize", storedSize);
  sample.setProperty("FontColor", font.Color);
  QPalette palette = sample.palette();
  palette.setColor(QPalette::Text, ToQColor(font.Color));
  // The text stands out against its background whatever its colour.
  palette.setColor(QPalette::Base, IsDarkColour(font.Color) ? QColor(Qt::white) : QColor(Qt::black));
  sample.setPalette(palette);
}

// Reads back what ShowSampleFont left: size and colour from the properties, the family from the
// font itself. A sample that never went through it yields size 0 and colour 0.
TSettingsFont TFNast::SampleFontOf(const QLineEdit& sample) {
  return {sample.property("FontSize").toInt(), FromQString(sample.font().family()),
          sample.property("FontColor").toInt()};
}

int TFNast::StoredSizeOf(const QLineEdit& sample) const {
  // The remembered size goes along because a size scaled to the monitor and rounded may not scale
  // back to the same number.
  return StoredFontSize(sample.property("FontSize").toInt(), PixelsPerInch(), sample.property("StoredFontSize").toInt());
}

TSettingsFont TFNast::ProfileSampleFont() const { return SampleFontOf(*EPUkazkovyText); }
TSettingsFont TFNast::MapSampleFont() const { return SampleFontOf(*EMUkazkovyText); }

void TFNast::ChooseFont(QLineEdit& sample) {
  const TSettingsFont current = SampleFontOf(sample);
  // The dialog offers sizes at 96 dpi, as they are stored, so that confirming it unchanged
  // leaves the sample as it was.
  QFont preset = sample.font();
  preset.setPointSize(std::max(1, StoredSizeOf(sample)));
  FD->setCurrentFont(preset);
  // Cancelling here leaves the sample untouched; cancelling the colour dialog that follows still
  // applies the new font, with the old colour.
  if (ExecuteModal(*FD) != QDialog::Accepted) return;
  const QFont chosen = FD->currentFont();
  // The font dialog has no colour: the colour dialog follows, preset with the font's.
  TColor colour = current.Color;
  CD->setCurrentColor(ToQColor(colour));
  if (ExecuteModal(*CD) == QDialog::Accepted) colour = FromQRgb(CD->currentColor().rgb());
  // The chosen size is at 96 dpi, so it is scaled for showing but passed on unscaled as the size
  // to store.
  ShowSampleFont(sample, {SampleFontSize(chosen.pointSize(), PixelsPerInch()), FromQString(chosen.family()), colour},
                 chosen.pointSize());
}

void TFNast::BPFontClick() { ChooseFont(*EPUkazkovyText); }

void TFNast::BMFontClick() { ChooseFont(*EMUkazkovyText); }

void TFNast::BCProchazetClick() {
  const AnsiString folder =
      BrowseForFolder(FromQString(ECSlozkaMap->text()), FromQString(LCSlozkaMap->text()), false);
  // An empty result leaves the folder as it was. Otherwise the text always ends in a delimiter,
  // added only if absent, so a file name can be appended directly.
  if (!folder.empty()) ECSlozkaMap->setText(ToQString(IncludeTrailingPathDelimiter(folder)));
}
