// The settings dialog's controls filled from the preferences, and the preferences taken back.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/profile_ratio_text.h"
#include "preferences/sample_font_size.h"
#include "preferences/ui/colour_panel.h"
#include "preferences/ui/settings_dialog.h"
#include "preferences/whole_number.h"

namespace {

// A combo box's text when its value is not one of its items: shown in the box, no item
// selected, as a combo box shows typed text.
void ShowOwnText(QComboBox& box, const AnsiString& text) {
  // findText gives -1 for a text that is not in the list, and that value steers the lines below.
  const int index = box.findText(ToQString(text));
  // Comes first because a combo box has a line edit only while it is editable; a listed value
  // turns this off again after an earlier text of its own.
  box.setEditable(index < 0);
  box.setCurrentIndex(index);
  if (index >= 0) return;
  // Shown only: the scales are picked from the list.
  box.lineEdit()->setReadOnly(true);
  // Must follow setCurrentIndex, which would replace the text in the line edit.
  box.setEditText(ToQString(text));
}

// The ratio of the selected item; unchanged with none (a text of its own).
template <std::size_t N>
void TakeRatio(const QComboBox& box, const std::array<double, N>& ratios, double& ratio) {
  // The items must stand in the order of ratios, as the index is used for both. A ratio shown by
  // ShowOwnText as its own text has index -1, so it passes through the dialog unchanged.
  const int index = box.currentIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= N) return;
  // An editable box can show a text that differs from its current item; the item is then not what
  // the user sees, and the ratio is kept.
  if (box.isEditable() && box.currentText() != box.itemText(index)) return;
  ratio = ratios[static_cast<std::size_t>(index)];
}

// The row must exist, since item() gives null beyond the end; the caller's loop stops at count().
void SetChecked(QListWidget& list, int row, bool checked) {
  list.item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace

// Fills the controls from the preference members; ControlsToSettings is the way back, so a
// preference added to one usually needs its line in the other. Order matters where a line reads a
// control set just above it or calls a handler that depends on one.
void TFNast::SettingsToControls() {
  const int ppi = PixelsPerInch();
  // Route search.
  TListView& types = CLBTrasaTyp->List();
  // Bounded by both the list and the array, so a difference in length leaves the surplus rows or
  // elements alone.
  for (int i = 0; i < types.Count() && static_cast<std::size_t>(i) < TrasaTyp.size(); ++i)
    types.Item(i)->SetChecked(TrasaTyp[static_cast<std::size_t>(i)]);
  TListView& markings = CLBTrasaZnaceniSport->List();
  // Row i belongs to element i + 1, because element 0 has no row: row 0 shows TrasaZnaceni[1], and
  // an array of 4 would serve at most 3 rows.
  for (int i = 0; i < markings.Count() && static_cast<std::size_t>(i) + 1 < TrasaZnaceni.size(); ++i)
    markings.Item(i)->SetChecked(TrasaZnaceni[static_cast<std::size_t>(i) + 1]);
  TBTSilaPreference->setValue(TrasaSilaPreference);
  CBTZimniZnaceniCest->setChecked(TrasaPouzeZnaceneCesty);
  // Set directly, since setChecked emits nothing when the state stays the same and the list could
  // otherwise keep the wrong state.
  CLBTrasaZnaceniSport->setEnabled(TrasaPouzeZnaceneCesty);
  // The position in this array is the stored number, so RBTZnaceneKolostezky is 5 and
  // RBTTuristickeZnaceni 6. The pairs in ControlsToSettings must use the same numbers.
  QRadioButton* const preferences[] = {RBTVzdalenost, RBTMinNastoupani,     RBTMaxNastoupani,    RBTSilnice,
                                       RBTMTB,        RBTZnaceneKolostezky, RBTTuristickeZnaceni};
  // A number outside the array checks no button and leaves the group as it was.
  if (TrasaPreference >= 0 && TrasaPreference < static_cast<int>(std::size(preferences)))
    preferences[TrasaPreference]->setChecked(true);
  // Asks the button and not the preference, so it has to come after the selection above.
  PTSilaPreference->setVisible(!RBTVzdalenost->isChecked());
  CBTrasaOkamzite->setChecked(TrasaOkamzite);
  CBTZakaz->setChecked(TrasaZakaz);

  // Profile.
  CBPPesiZnaceni->setChecked(ProfilPesiZnaceni);
  CBPSportZnaceni->setChecked(ProfilCykloZnaceni);
  CBPTypCesty->setChecked(ProfilTypCesty);
  CBPTypMista->setChecked(ProfilTypMista);
  CBPNazev->setChecked(ProfilNazev);
  CBPMrizkaX->setChecked(ProfilMrizkaX);
  CBPMrizkaY->setChecked(ProfilMrizkaY);
  CBPPoznMist->setChecked(ProfilPoznMist);
  CBPPoznCest->setChecked(ProfilPoznCest);
  CBPCyklisteVitani->setChecked(ProfilCyklisteVitani);
  CBPBublina->setChecked(ProfilBublina);
  CBPMedia->setChecked(ProfilMedia);
  // A ratio that is not among the items is shown as a text of its own instead of being moved to a
  // listed one.
  ShowOwnText(*CPPomerX, HorizontalRatioText(ProfilPomerX));
  ShowOwnText(*CPPomerY, VerticalRatioText(ProfilPomerY));
  // Both buttons of a pair are set because Qt does not let the checked button of an exclusive
  // group be unchecked directly; the true given to its partner makes the switch.
  RBPAutoX->setChecked(ProfilAutoX);
  RBPNeAutoX->setChecked(!ProfilAutoX);
  RBPAutoY->setChecked(ProfilAutoY);
  RBPNeAutoY->setChecked(!ProfilAutoY);
  CBPMinY->setChecked(ProfilMinY);
  // The preference is a decimal and the box holds whole numbers: 249.9 is shown as 249 and -0.5 as
  // 0. ControlsToSettings stores the box's number, so the fraction does not come back.
  CSPHodnotaMinY->setValue(WholePart(ProfilHodnotaMinY));
  CBPMaxY->setChecked(ProfilMaxY);
  CSPHodnotaMaxY->setValue(WholePart(ProfilHodnotaMaxY));
  CBPNebe->setChecked(ProfilNebe);
  CBPZeme->setChecked(ProfilZeme);
  CBPKrivka->setChecked(ProfilKrivka);
  CBPPodkladNazvu->setChecked(ProfilPodkladNazvu);
  RBPJednaBarvaNebe->setChecked(!ProfilBarevnyPrechodNebe);
  RBPBarevnyPrechodNebe->setChecked(ProfilBarevnyPrechodNebe);
  RBPJednaBarvaZeme->setChecked(!ProfilBarevnyPrechodZeme);
  RBPBarevnyPrechodZeme->setChecked(ProfilBarevnyPrechodZeme);
  // setChecked emits toggled but not clicked, so the click handlers are called by hand, once both
  // pairs of buttons are set.
  RBPBarevnyPrechodNebeClick();
  RBPBarevnyPrechodZemeClick();
  PPBarvaPodkladu->SetColor(ProfilBarvaPodkladu);
  PPBarvaMrizek->SetColor(ProfilBarvaMrizek);
  PPBarvaOs->SetColor(ProfilBarvaOs);
  PPBarvaNebe1->SetColor(ProfilBarvaNebe1);
  PPBarvaNebe2->SetColor(ProfilBarvaNebe2);
  PPBarvaZeme1->SetColor(ProfilBarvaZeme1);
  PPBarvaZeme2->SetColor(ProfilBarvaZeme2);
  PPBarvaKrivky->SetColor(ProfilBarvaKrivky);
  PPBarvaPodkladuNazvu->SetColor(ProfilBarvaPodkladuNazvu);
  // A copy, so that only the sample gets the size converted for the screen and ProfilFont keeps
  // its own.
  TSettingsFont profileFont = ProfilFont;
  profileFont.Size = SampleFontSize(ProfilFont.Size, ppi);
  // The stored size goes along with the shown one; ControlsToSettings asks for it with
  // StoredSizeOf and need not convert the shown size back.
  ShowSampleFont(*EPUkazkovyText, profileFont, ProfilFont.Size);

  // Map.
  CBMPesiZnaceni->setChecked(MapaPesiZnaceni);
  CBMSportZnaceni->setChecked(MapaCykloZnaceni);
  CBMBublina->setChecked(MapaBublina);
  CBMMeritko->setChecked(MapaMeritko);
  CBMCislaTras->setChecked(MapaCislaTras);
  CBMCyklisteVitani->setChecked(MapaCyklisteVitani);
  CBMTuristickeZnamky->setChecked(MapaTuristickeZnamky);
  // One number holds both the switch and the value: 0 is off. With 20 the box is checked and shows
  // 20; with 0 it is unchecked and the spin box offers 15.
  CBMStoupaniCest->setChecked(MapaStoupaniCest > 0);
  SEMStoupaniCest->setValue(MapaStoupaniCest >= 1 ? MapaStoupaniCest : 15);
  CBMMedia->setChecked(MapaMedia);
  CBMPosuvneListy->setChecked(MapaPosuvneListy);
  TBMDetail->setValue(MapaDetail);
  CBMAntialiasing->setChecked(MapaAntialiasing);
  PMBarvaTrasy->SetColor(MapaBarvaTrasy);
  SEMSirkaTrasy->setValue(MapaSirkaTrasy);
  CBMStartTrasy->setChecked(MapaStartTrasy);
  PMBarvaMista->SetColor(MapaBarvaMista);
  // Same handling as the profile font: the copy is scaled for the sample and the stored size is
  // passed beside it.
  TSettingsFont mapFont = MapaFont;
  mapFont.Size = SampleFontSize(MapaFont.Size, ppi);
  ShowSampleFont(*EMUkazkovyText, mapFont, MapaFont.Size);
  CBMPodkladNazvu->setChecked(MapaPodkladNazvu);
  PMBarvaPodkladuNazvu->SetColor(MapaBarvaPodkladuNazvu);
  CBMOznacovatNazvy->setChecked(MapaOznacovatNazvy);
  PMBarvaStopy->SetColor(MapaBarvaStopy);
  SEMSirkaStopy->setValue(MapaSirkaStopy);
  PMBarvaBodu->SetColor(MapaBarvaBodu);
  SEMSirkaBodu->setValue(MapaSirkaBodu);
  CBMStartStopy->setChecked(MapaStartStopy);

  // Itinerary.
  for (int i = 0; i < CLBItinerar->count() && static_cast<std::size_t>(i) < ItinerarSloupec.size(); ++i)
    SetChecked(*CLBItinerar, i, ItinerarSloupec[static_cast<std::size_t>(i)]);
  CBINepojmenovane->setChecked(ItinerarNepojmenovane);
  CBIAutoNazev->setChecked(ItinerarAutoNazev);
  // Called by hand for the same reason as the profile's click handlers, after its check box has
  // its state.
  CBINepojmenovaneClick();

  // Speed: the slider's handler writes its edit box, also when the position stays.
  for (std::size_t v = 0; v < SpeedSliders.size(); ++v) {
    const auto value = static_cast<TSpeedModelValue>(v);
    {
      // Without the blocker the slider would signal only when its position changes. Muting it and
      // calling SpeedSliderChange afterwards makes the update run once for every slider.
      const QSignalBlocker quiet(SpeedSliders[v]);
      // The edit box is then written from the notch and not from Rychlost, so a stored number
      // lying between two notches appears as the value of the notch chosen for it.
      SpeedSliders[v]->setValue(SpeedSliderNotch(value, SpeedModelField(Rychlost, value)));
    }
    SpeedSliderChange(v);
  }

  // Environment.
  const int language =
      CCJazyk->findText(ToQString(ProstrediJazyk), Qt::MatchExactly | Qt::MatchCaseSensitive);
  // A language that is not in the list leaves the selection as it was.
  if (language >= 0) CCJazyk->setCurrentIndex(language);
  // A number past the end selects nothing, and ControlsToSettings then keeps the stored one.
  CCZapisPolohy->setCurrentIndex(ProstrediZapisPolohy < CCZapisPolohy->count() ? ProstrediZapisPolohy : -1);
  CBCOtevreniOblasti->setChecked(ProstrediOtevreniOblasti);
  CBCOtevreniDeniku->setChecked(ProstrediOtevreniDeniku);
  CBCZalohovatOblast->setChecked(ProstrediZalohovatOblast);
  CBCZalohovatTrasy->setChecked(ProstrediZalohovatTrasy);
  CBCUplneSeznamy->setChecked(ProstrediUplneSeznamy);
  CBCUkladatReport->setChecked(ProstrediUkladatReport);
  ECSlozkaMap->setText(ToQString(ProstrediSlozkaMap));
}

// Overwrites the preference members with what the controls show. Where a control gives no usable
// answer, such as no selection, an unreadable number or an empty folder, the old preference stays.
void TFNast::ControlsToSettings() {
  // Route search.
  const TListView& types = CLBTrasaTyp->List();
  for (int i = 0; i < types.Count() && static_cast<std::size_t>(i) < TrasaTyp.size(); ++i)
    TrasaTyp[static_cast<std::size_t>(i)] = types.Item(i)->Checked();
  const TListView& markings = CLBTrasaZnaceniSport->List();
  // Element 0 has no row in the list, so it is given a fixed value here while the loop fills the
  // elements from 1 on.
  TrasaZnaceni[0] = false;
  for (int i = 0; i < markings.Count() && static_cast<std::size_t>(i) + 1 < TrasaZnaceni.size(); ++i)
    TrasaZnaceni[static_cast<std::size_t>(i) + 1] = markings.Item(i)->Checked();
  TrasaSilaPreference = TBTSilaPreference->value();
  TrasaPouzeZnaceneCesty = CBTZimniZnaceniCest->isChecked();
  // The order in which the buttons are asked.
  const std::pair<QRadioButton*, int> preferences[] = {
      {RBTVzdalenost, 0}, {RBTMinNastoupani, 1},     {RBTMaxNastoupani, 2},    {RBTSilnice, 3},
      {RBTMTB, 4},        {RBTTuristickeZnaceni, 6}, {RBTZnaceneKolostezky, 5}};
  // The first checked button wins and its number comes from the pair, not from its place, as 6
  // stands before 5. With none checked TrasaPreference keeps its value.
  for (const auto& [button, value] : preferences) {
    if (!button->isChecked()) continue;
    TrasaPreference = value;
    break;
  }
  TrasaOkamzite = CBTrasaOkamzite->isChecked();
  TrasaZakaz = CBTZakaz->isChecked();

  // Profile.
  ProfilPesiZnaceni = CBPPesiZnaceni->isChecked();
  ProfilCykloZnaceni = CBPSportZnaceni->isChecked();
  ProfilTypCesty = CBPTypCesty->isChecked();
  ProfilTypMista = CBPTypMista->isChecked();
  ProfilNazev = CBPNazev->isChecked();
  ProfilMrizkaX = CBPMrizkaX->isChecked();
  ProfilMrizkaY = CBPMrizkaY->isChecked();
  ProfilPoznMist = CBPPoznMist->isChecked();
  ProfilPoznCest = CBPPoznCest->isChecked();
  ProfilCyklisteVitani = CBPCyklisteVitani->isChecked();
  ProfilBublina = CBPBublina->isChecked();
  ProfilMedia = CBPMedia->isChecked();
  // Passed by reference and written only if a listed item is selected, so a ratio of its own
  // survives.
  TakeRatio(*CPPomerX, HorizontalRatios(), ProfilPomerX);
  TakeRatio(*CPPomerY, VerticalRatios(), ProfilPomerY);
  // The partner button RBPNeAutoX need not be asked; unchecked here means not automatic.
  ProfilAutoX = RBPAutoX->isChecked();
  ProfilAutoY = RBPAutoY->isChecked();
  ProfilMinY = CBPMinY->isChecked();
  ProfilHodnotaMinY = CSPHodnotaMinY->value();
  ProfilMaxY = CBPMaxY->isChecked();
  ProfilHodnotaMaxY = CSPHodnotaMaxY->value();
  ProfilNebe = CBPNebe->isChecked();
  ProfilZeme = CBPZeme->isChecked();
  ProfilKrivka = CBPKrivka->isChecked();
  ProfilPodkladNazvu = CBPPodkladNazvu->isChecked();
  ProfilBarevnyPrechodNebe = RBPBarevnyPrechodNebe->isChecked();
  ProfilBarevnyPrechodZeme = RBPBarevnyPrechodZeme->isChecked();
  ProfilBarvaPodkladu = PPBarvaPodkladu->Color();
  ProfilBarvaMrizek = PPBarvaMrizek->Color();
  ProfilBarvaOs = PPBarvaOs->Color();
  ProfilBarvaNebe1 = PPBarvaNebe1->Color();
  ProfilBarvaNebe2 = PPBarvaNebe2->Color();
  ProfilBarvaZeme1 = PPBarvaZeme1->Color();
  ProfilBarvaZeme2 = PPBarvaZeme2->Color();
  ProfilBarvaKrivky = PPBarvaKrivky->Color();
  ProfilBarvaPodkladuNazvu = PPBarvaPodkladuNazvu->Color();
  // Name and colour come from the sample, but the size from StoredSizeOf, because the sample's own
  // size was converted for the screen's resolution.
  const TSettingsFont profileSample = SampleFontOf(*EPUkazkovyText);
  ProfilFont = {StoredSizeOf(*EPUkazkovyText), profileSample.Name,
                profileSample.Color};

  // Map.
  MapaPesiZnaceni = CBMPesiZnaceni->isChecked();
  MapaCykloZnaceni = CBMSportZnaceni->isChecked();
  MapaBublina = CBMBublina->isChecked();
  MapaMeritko = CBMMeritko->isChecked();
  MapaCislaTras = CBMCislaTras->isChecked();
  MapaCyklisteVitani = CBMCyklisteVitani->isChecked();
  MapaTuristickeZnamky = CBMTuristickeZnamky->isChecked();
  // The check box decides: unchecked stores 0 whatever the spin box shows, so the number is not
  // remembered while the option is off, and the next opening offers 15.
  MapaStoupaniCest = CBMStoupaniCest->isChecked() ? SEMStoupaniCest->value() : 0;
  MapaMedia = CBMMedia->isChecked();
  MapaPosuvneListy = CBMPosuvneListy->isChecked();
  MapaDetail = TBMDetail->value();
  MapaAntialiasing = CBMAntialiasing->isChecked();
  MapaBarvaTrasy = PMBarvaTrasy->Color();
  MapaSirkaTrasy = SEMSirkaTrasy->value();
  MapaStartTrasy = CBMStartTrasy->isChecked();
  MapaBarvaMista = PMBarvaMista->Color();
  const TSettingsFont mapSample = SampleFontOf(*EMUkazkovyText);
  // The size is again the stored one, not that of the sample on the screen.
  MapaFont = {StoredSizeOf(*EMUkazkovyText), mapSample.Name, mapSample.Color};
  MapaPodkladNazvu = CBMPodkladNazvu->isChecked();
  MapaBarvaPodkladuNazvu = PMBarvaPodkladuNazvu->Color();
  MapaOznacovatNazvy = CBMOznacovatNazvy->isChecked();
  MapaBarvaStopy = PMBarvaStopy->Color();
  MapaSirkaStopy = SEMSirkaStopy->value();
  MapaBarvaBodu = PMBarvaBodu->Color();
  MapaSirkaBodu = SEMSirkaBodu->value();
  MapaStartStopy = CBMStartStopy->isChecked();

  // Itinerary.
  for (int i = 0; i < CLBItinerar->count() && static_cast<std::size_t>(i) < ItinerarSloupec.size(); ++i)
    ItinerarSloupec[static_cast<std::size_t>(i)] = CLBItinerar->item(i)->checkState() == Qt::Checked;
  ItinerarNepojmenovane = CBINepojmenovane->isChecked();
  ItinerarAutoNazev = CBIAutoNazev->isChecked();

  // Speed: the numbers the edit boxes show.
  for (std::size_t v = 0; v < SpeedEdits.size(); ++v) {
    // A text that does not parse leaves the field of Rychlost at its previous number, whereas
    // ERPoRovineChange falls back to the default of a new model.
    double number = 0;
    if (TryStrToFloat(FromQString(SpeedEdits[v]->text()), number, FileFormat))
      SpeedModelField(Rychlost, static_cast<TSpeedModelValue>(v)) = number;
  }

  // Environment.
  if (CCJazyk->currentIndex() < 0) {
    // With no language selected ProstrediJazyk stays, so nothing has changed.
    LanguageChanged = false;
  } else {
    const AnsiString language = FromQString(CCJazyk->currentText());
    // Compared before the next line overwrites the old language; swapped, the two would always be
    // equal.
    LanguageChanged = language != ProstrediJazyk;
    ProstrediJazyk = language;
  }
  // Index -1 is what SettingsToControls selects for a number past the end; skipping it keeps that
  // number.
  if (CCZapisPolohy->currentIndex() >= 0) ProstrediZapisPolohy = CCZapisPolohy->currentIndex();
  ProstrediOtevreniOblasti = CBCOtevreniOblasti->isChecked();
  ProstrediOtevreniDeniku = CBCOtevreniDeniku->isChecked();
  ProstrediZalohovatOblast = CBCZalohovatOblast->isChecked();
  ProstrediZalohovatTrasy = CBCZalohovatTrasy->isChecked();
  ProstrediUplneSeznamy = CBCUplneSeznamy->isChecked();
  ProstrediUkladatReport = CBCUkladatReport->isChecked();
  // The folder is used at once to build paths; an emptied box keeps the folder there was.
  const AnsiString folder = FromQString(ECSlozkaMap->text());
  // The closing delimiter is added if it is not there yet, so that file names can be appended
  // directly to the folder.
  if (!folder.empty()) ProstrediSlozkaMap = IncludeTrailingPathDelimiter(folder);
}
