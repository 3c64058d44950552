// The settings dialog's round trip: what the members hold comes back from the controls at OK,
// for the defaults and for random valid preferences, on monitors of several resolutions;
// every way of cancelling changes nothing; the reset to the defaults asks and disables Storno.

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <random>

#include "model/constants.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/profile_ratio_text.h"
#include "tests/preferences/ui/settings_dialog_fixture.h"

namespace {

void PressOK(TFNast& dialog) { dialog.BOK->click(); }

// Random preferences that the dialog can show: values within the controls' ranges, on the
// speed sliders' grids, and keeping the profile's fill rule and the junction columns rule.
TNastaveni RandomPreferences(std::mt19937& random, const TNastaveni& base) {
  // Members not drawn below keep the values of base.
  TNastaveni v = base;
  auto coin = [&] { return std::bernoulli_distribution(0.5)(random); };
  auto in = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  auto colour = [&] { return in(0, 0xFFFFFF); };
  for (bool* member : {&v.ProfilAutoX,
                       &v.ProfilAutoY,
                       &v.ProfilMinY,
                       &v.ProfilMaxY,
                       &v.ProfilMrizkaX,
                       &v.ProfilMrizkaY,
                       &v.ProfilPoznMist,
                       &v.ProfilPoznCest,
                       &v.ProfilPesiZnaceni,
                       &v.ProfilCykloZnaceni,
                       &v.ProfilTypMista,
                       &v.ProfilNazev,
                       &v.ProfilCyklisteVitani,
                       &v.ProfilBublina,
                       &v.ProfilMedia,
                       &v.ProfilNebe,
                       &v.ProfilPodkladNazvu,
                       &v.ProfilBarevnyPrechodNebe,
                       &v.ProfilBarevnyPrechodZeme,
                       &v.MapaPesiZnaceni,
                       &v.MapaCykloZnaceni,
                       &v.MapaCyklisteVitani,
                       &v.MapaTuristickeZnamky,
                       &v.MapaPodkladNazvu,
                       &v.MapaOznacovatNazvy,
                       &v.MapaBublina,
                       &v.MapaMeritko,
                       &v.MapaCislaTras,
                       &v.MapaStartTrasy,
                       &v.MapaStartStopy,
                       &v.MapaMedia,
                       &v.MapaPosuvneListy,
                       &v.MapaAntialiasing,
                       &v.ItinerarNepojmenovane,
                       &v.ItinerarAutoNazev,
                       &v.TrasaOkamzite,
                       &v.TrasaPouzeZnaceneCesty,
                       &v.TrasaZakaz,
                       &v.ProstrediOtevreniOblasti,
                       &v.ProstrediOtevreniDeniku,
                       &v.ProstrediZalohovatOblast,
                       &v.ProstrediZalohovatTrasy,
                       &v.ProstrediUplneSeznamy,
                       &v.ProstrediUkladatReport})
    *member = coin();
  // One of the ground, the curve and the way kind; never the curve with the way kind.
  switch (in(0, 3)) {
    case 0:
      v.ProfilZeme = true, v.ProfilKrivka = false, v.ProfilTypCesty = false;
      break;
    case 1:
      v.ProfilZeme = coin(), v.ProfilKrivka = true, v.ProfilTypCesty = false;
      break;
    case 2:
      v.ProfilZeme = coin(), v.ProfilKrivka = false, v.ProfilTypCesty = true;
      break;
    // A draw of 3 lands here, so together with case 0 the ground alone comes up in half of the
    // draws.
    default:
      v.ProfilZeme = true, v.ProfilKrivka = false, v.ProfilTypCesty = false;
      break;
  }
  // The two limits are drawn independently, so the minimum may exceed the maximum, such as 2000
  // over 0; the round trip expects both back all the same.
  v.ProfilHodnotaMinY = in(-500, 2000);
  v.ProfilHodnotaMaxY = in(0, 9000);
  // The ratio is picked by its index, so it is one of the listed values. The distribution includes
  // both ends, hence the count less one.
  v.ProfilPomerX = HorizontalRatios()[static_cast<std::size_t>(in(0, HorizontalRatioCount - 1))];
  v.ProfilPomerY = VerticalRatios()[static_cast<std::size_t>(in(0, VerticalRatioCount - 1))];
  for (TColor* member : {&v.ProfilBarvaZeme1, &v.ProfilBarvaZeme2, &v.ProfilBarvaNebe1, &v.ProfilBarvaNebe2,
                         &v.ProfilBarvaPodkladu, &v.ProfilBarvaMrizek, &v.ProfilBarvaOs, &v.ProfilBarvaKrivky,
                         &v.ProfilBarvaPodkladuNazvu, &v.MapaBarvaTrasy, &v.MapaBarvaStopy, &v.MapaBarvaBodu,
                         &v.MapaBarvaMista, &v.MapaBarvaPodkladuNazvu})
    *member = colour();
  const char* const faces[] = {"Calibri", "DejaVu Sans", "Liberation Serif", "Tahoma"};
  v.ProfilFont = {in(6, 30), faces[in(0, 3)], colour()};
  v.MapaFont = {in(6, 30), faces[in(0, 3)], colour()};
  v.MapaSirkaTrasy = in(1, 30);
  v.MapaSirkaStopy = in(1, 30);
  v.MapaSirkaBodu = in(1, 30);
  // Zero gets a coin of its own, so it comes up in half of the draws and not in one of 31.
  v.MapaStoupaniCest = coin() ? 0 : in(1, 30);
  v.MapaDetail = in(1, 5);
  // This has to follow the loop over the switches: the value drawn there for ItinerarNepojmenovane
  // decides whether columns 9 to 14 keep their coins or are cleared.
  for (std::size_t i = 0; i < ItineraryColumnCount; ++i) v.ItinerarSloupec[i] = coin();
  if (!v.ItinerarNepojmenovane)
    for (std::size_t i = 9; i <= 14; ++i) v.ItinerarSloupec[i] = false;
  for (std::size_t i = 0; i < WayTypeCount; ++i) v.TrasaTyp[i] = coin();
  // OK clears index 0, so a true value here would never come back and the comparison would fail.
  v.TrasaZnaceni[0] = false;
  for (std::size_t i = 1; i < SkiMarkingCount; ++i) v.TrasaZnaceni[i] = coin();
  v.TrasaPreference = in(0, 6);
  v.TrasaSilaPreference = in(1, 9);
  for (std::size_t f = 0; f < 6; ++f) {
    const auto value = static_cast<TSpeedModelValue>(f);
    // A notch is drawn and turned into its speed, so the value lies on the slider's grid; a freely
    // drawn speed could fall between two notches and come back changed.
    SpeedModelField(v.Rychlost, value) = SpeedSliderValue(value, in(0, SpeedSliderMaxNotch));
  }
  v.ProstrediZapisPolohy = in(0, 2);
  // The folder ends in a separator because OK adds one to a folder typed without it, and the
  // comparison would then see a difference.
  v.ProstrediSlozkaMap = "/data/mapy" + std::to_string(in(0, 99)) + "/";
  return v;
}

TEST_F(SettingsDialogTest, OKGivesBackTheDefaultsAndStoresThem) {
  // Taken before the dialog is opened, so it holds the preferences as they were read and not what
  // OK made of them.
  TNastaveni expected = StoredPart(Values());
  // Marking code 0 is no marking: never a switch of its own after OK.
  expected.TrasaZnaceni[0] = false;
  AnswerSettings(PressOK);
  EXPECT_TRUE(Execute());
  // StoredPart sets Accepted to false on both sides of the comparison below, so the flag needs a
  // check of its own.
  EXPECT_TRUE(Dialog().TNastaveni::Accepted);
  EXPECT_EQ(StoredPart(Values()), expected);
  // A fresh object filled from the store shows that OK wrote the preferences, and did not just
  // leave them in the dialog's members.
  TNastaveni reread;
  reread.ReadSettings(TRegIniFile(RegistryKeyPath));
  EXPECT_EQ(StoredPart(reread), expected);
}

TEST_F(SettingsDialogTest, OKGivesBackRandomPreferencesAtEveryResolution) {
  // The fixed seed repeats the same draws in each run, so a failure reported for a resolution and
  // round can be met again.
  std::mt19937 random(19);
  for (int ppi : {96, 120, 144}) {
    SetScreenPixelsPerInchOverride(ppi);
    // Dropping the dialog after the override is set makes the next Dialog call build it with the
    // new resolution in force.
    Remake();
    for (int round = 0; round < 15; ++round) {
      const TNastaveni values = RandomPreferences(random, Values());
      // The cast assigns the preferences part alone and leaves the controls as they were. Execute
      // has to carry the values to the controls, or OK would read back the old ones.
      static_cast<TNastaveni&>(Dialog()) = values;
      AnswerSettings(PressOK);
      ASSERT_TRUE(Execute());
      ASSERT_EQ(StoredPart(Values()), StoredPart(values)) << "at " << ppi << " dpi, round " << round;
    }
  }
}

TEST_F(SettingsDialogTest, LabelFontsKeepTheirSizeThroughRepeatedOKsAbove96Dpi) {
  for (int ppi : {96, 120, 144}) {
    SetScreenPixelsPerInchOverride(ppi);
    Remake();
    Dialog().ProfilFont.Size = 10;
    Dialog().MapaFont.Size = 11;
    // Several rounds let a scaling error add up. At 144 dpi a size of 10 shows as 15; if OK stored
    // that 15, the next opening would show 22.
    for (int round = 0; round < 4; ++round) {
      AnswerSettings(PressOK);
      Execute();
      EXPECT_EQ(Dialog().ProfilFont.Size, 10) << ppi << " dpi, OK " << round + 1;
      EXPECT_EQ(Dialog().MapaFont.Size, 11) << ppi << " dpi, OK " << round + 1;
    }
    // The sample shows the stored size scaled to the monitor.
    EXPECT_EQ(Dialog().ProfileSampleFont().Size, 10 * ppi / 96);
  }
}

// One way of leaving the dialog without OK; Name tells in a failure message which one it was.
struct TCancel {
  const char* Name;
  std::function<void(TFNast&)> Do;
};

TEST_F(SettingsDialogTest, StornoEscAndTheCloseBoxChangeNothingAndWriteNothing) {
  const TCancel cancels[] = {
      {"Storno", [](TFNast& d) { d.BStorno->click(); }},
      {"Esc",
       [](TFNast& d) {
         // sendEvent delivers the key to the dialog at once, whatever has the focus, and leaves
         // the event's ownership here, so a local object will do.
         QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(&d, &esc);
       }},
      {"close box", [](TFNast& d) { d.close(); }},
  };
  {
    // Written before the first Dialog call, which reads the settings. The Form1 entry is not one
    // of the edited preferences and shows that other content of the file survives too.
    TRegIniFile store(RegistryKeyPath);
    store.WriteString("Mapa", "SirkaTrasy", "7");
    store.WriteString("Form1", "Jine", "zustava");
  }
  const std::string before = SettingsBytes();
  // SettingsBytes also gives an empty string when there is no file, and comparing two empty
  // strings below would prove nothing.
  ASSERT_FALSE(before.empty());
  const TNastaveni values = StoredPart(Values());
  for (const TCancel& cancel : cancels) {
    AnswerSettings([&](TFNast& d) {
      // Three edits give each cancel something to discard. The dialog object is the same in all
      // three passes, so an edit that leaked into the members would show.
      d.CBMPesiZnaceni->setChecked(!d.CBMPesiZnaceni->isChecked());
      d.ECSlozkaMap->setText("/jinde");
      d.SEMSirkaTrasy->setValue(3);
      cancel.Do(d);
    });
    EXPECT_FALSE(Execute()) << cancel.Name;
    EXPECT_EQ(StoredPart(Values()), values) << cancel.Name;
    EXPECT_EQ(SettingsBytes(), before) << cancel.Name;
  }
}

TEST_F(SettingsDialogTest, DefaultsAreSetOnlyWhenConfirmedAndStornoIsOffUntilTheNextOpening) {
  {
    TRegIniFile store(RegistryKeyPath);
    store.WriteString("Mapa", "SirkaTrasy", "7");
    store.WriteString("Trasa", "Preference", "2");
  }
  // Makes sure the stored 7 was read, since the checks after "No" rely on it.
  ASSERT_EQ(Dialog().MapaSirkaTrasy, 7);
  // "No": nothing changes.
  AnswerSettings([&](TFNast& d) {
    d.BitBtn1->click();
    EXPECT_TRUE(d.BStorno->isEnabled());
    EXPECT_EQ(d.SEMSirkaTrasy->value(), 7);
    d.BStorno->click();
  });
  // The click on BitBtn1 opens the message box while the settings answer is still running, so the
  // box's answer is queued second.
  AnswerMessage(1);
  Execute();
  // The message box is the fixture's own object, so its label still holds the question after it
  // has closed.
  EXPECT_EQ(box.LText->text().toStdString().empty(), false);
  EXPECT_EQ(Dialog().MapaSirkaTrasy, 7);

  // "Yes": the defaults in the members, the controls and the file; Storno off.
  AnswerSettings([&](TFNast& d) {
    d.BitBtn1->click();
    EXPECT_FALSE(d.BStorno->isEnabled());
    EXPECT_EQ(d.SEMSirkaTrasy->value(), TNastaveni().MapaSirkaTrasy);
    EXPECT_TRUE(d.RBTVzdalenost->isChecked());
    d.close();
  });
  AnswerMessage(0);
  // False although the defaults are in force: the reset took effect at "Yes", and closing the
  // dialog does not take it back.
  EXPECT_FALSE(Execute());
  EXPECT_EQ(Dialog().MapaSirkaTrasy, TNastaveni().MapaSirkaTrasy);
  EXPECT_EQ(Dialog().TrasaPreference, 0);
  // After the reset the entry is gone from the store, not overwritten with the default width.
  EXPECT_FALSE(TRegIniFile(RegistryKeyPath).ValueExists("Mapa", "SirkaTrasy"));
  // The same dialog object is opened again without Remake, so it is the opening that has to enable
  // Storno.
  AnswerSettings([](TFNast& d) {
    EXPECT_TRUE(d.BStorno->isEnabled());
    d.BStorno->click();
  });
  Execute();
}

TEST_F(SettingsDialogTest, TheTypedMapsFolderGetsItsSeparatorAndAnEmptyOneKeepsTheOld) {
  AnswerSettings([](TFNast& d) {
    d.ECSlozkaMap->setText("/home/u/Mapy");
    d.BOK->click();
  });
  Execute();
  EXPECT_EQ(Dialog().ProstrediSlozkaMap, "/home/u/Mapy/");
  // The second opening starts with the folder kept by the first OK; confirming an empty text must
  // leave it in both the member and the file.
  AnswerSettings([](TFNast& d) {
    d.ECSlozkaMap->setText("");
    d.BOK->click();
  });
  Execute();
  EXPECT_EQ(Dialog().ProstrediSlozkaMap, "/home/u/Mapy/");
  EXPECT_EQ(TRegIniFile(RegistryKeyPath).ReadString("Prostredi", "SlozkaMap", ""), "/home/u/Mapy/");
}

}  // namespace
