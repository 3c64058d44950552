// The settings dialog's rules: the profile scales off the list, the profile's fill rule, the
// junction columns, the route-search switches, the speed page and the colour, font and folder
// choices answered through the modal hook.

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/ui/colour_panel.h"
#include "tests/preferences/ui/settings_dialog_fixture.h"

namespace {

TEST_F(SettingsDialogTest, ARatioOffTheListIsShownAsItsOwnTextAndKeptAtOK) {
  // The box can show just a rounded text for this ratio. Reading 1:71.000 back would give 0.01988,
  // so OK has to keep the number itself when no scale was chosen.
  Dialog().ProfilPomerX = 0.02;
  Dialog().ProfilPomerY = 2;
  // The answer is set up before Execute, which runs the dialog modally and returns once the answer
  // has closed it.
  AnswerSettings([](TFNast& d) {
    EXPECT_EQ(FromQString(d.CPPomerX->currentText()), "1:71.000");
    EXPECT_EQ(FromQString(d.CPPomerY->currentText()), "1:7.100");
    d.BOK->click();
  });
  Execute();
  EXPECT_DOUBLE_EQ(Dialog().ProfilPomerX, 0.02);
  EXPECT_DOUBLE_EQ(Dialog().ProfilPomerY, 2);

  // A scale chosen from the list takes its ratio and switches the automatic scale off.
  Dialog().ProfilAutoX = true;
  AnswerSettings([](TFNast& d) {
    d.CPPomerX->setCurrentIndex(2);
    // Qt emits activated for a choice by the user and not for setCurrentIndex, so the test sends
    // it itself.
    emit d.CPPomerX->activated(2);
    EXPECT_TRUE(d.RBPNeAutoX->isChecked());
    d.BOK->click();
  });
  Execute();
  // Index 2 of the horizontal list is 1:100.000, which is the ratio 0.028.
  EXPECT_DOUBLE_EQ(Dialog().ProfilPomerX, 28 * 0.001);
  EXPECT_FALSE(Dialog().ProfilAutoX);
}

// The three fill switches before a change, which of them is toggled, and what all three must be
// afterwards.
struct TFillCase {
  const char* Name;
  bool Zeme, Krivka, TypCesty;  // before
  int Change;                   // 0 CBPZeme, 1 CBPKrivka, 2 CBPTypCesty toggled
  bool ExpectZeme, ExpectKrivka, ExpectTypCesty;
};

TEST_F(SettingsDialogTest, TheProfileKeepsAFillAndNeverTheCurveWithTheWayKind) {
  // Two rules meet here. When the last switch goes off another comes on: the curve in place of the
  // ground or the way kind, the ground in place of the curve. The curve and the way kind exclude
  // each other, the newer one winning, while the ground stays as it was.
  const TFillCase cases[] = {
      {"ground off, nothing else: the curve", true, false, false, 0, false, true, false},
      {"ground off, curve on: stays", true, true, false, 0, false, true, false},
      {"curve off, nothing else: the ground", false, true, false, 1, true, false, false},
      {"curve on over the way kind: no way kind", true, false, true, 1, true, true, false},
      {"way kind on over the curve: no curve", true, true, false, 2, true, false, true},
      {"way kind off, nothing else: the curve", false, false, true, 2, false, true, false},
  };
  TFNast& d = Dialog();
  for (const TFillCase& c : cases) {
    {
      // Without the blockers the rules would already act while the starting state is set, and some
      // starting states could not be reached. They end with this scope, so the toggle below is
      // heard.
      const QSignalBlocker a(d.CBPZeme), b(d.CBPKrivka), e(d.CBPTypCesty);
      d.CBPZeme->setChecked(c.Zeme);
      d.CBPKrivka->setChecked(c.Krivka);
      d.CBPTypCesty->setChecked(c.TypCesty);
    }
    // The order must match the numbers used for Change.
    QCheckBox* changed[] = {d.CBPZeme, d.CBPKrivka, d.CBPTypCesty};
    changed[c.Change]->toggle();
    EXPECT_EQ(d.CBPZeme->isChecked(), c.ExpectZeme) << c.Name;
    EXPECT_EQ(d.CBPKrivka->isChecked(), c.ExpectKrivka) << c.Name;
    EXPECT_EQ(d.CBPTypCesty->isChecked(), c.ExpectTypCesty) << c.Name;
  }
}

TEST_F(SettingsDialogTest, WithoutUnnamedJunctionsTheirColumnsAreGreyedAndStoredHidden) {
  // All columns start visible, so those hidden at the end were hidden by the switch.
  Dialog().ItinerarSloupec.fill(true);
  AnswerSettings([](TFNast& d) {
    d.CBINepojmenovane->setChecked(false);
    for (int i = 0; i < d.CLBItinerar->count(); ++i) {
      // Columns 9 to 14 belong to the junctions; they lose both their check mark and their enabled
      // state.
      const bool junction = i >= 9 && i <= 14;
      EXPECT_EQ(d.CLBItinerar->item(i)->checkState() == Qt::Checked, !junction) << i;
      EXPECT_EQ(bool(d.CLBItinerar->item(i)->flags() & Qt::ItemIsEnabled), !junction) << i;
    }
    d.BOK->click();
  });
  Execute();
  // The hidden state is stored at OK, so the earlier true of these six columns is overwritten.
  for (std::size_t i = 0; i < ItineraryColumnCount; ++i)
    EXPECT_EQ(Dialog().ItinerarSloupec[i], i < 9 || i > 14) << i;
  EXPECT_FALSE(Dialog().ItinerarNepojmenovane);
}

TEST_F(SettingsDialogTest, SteepSlopesSwitchedOffOfferFifteenPercent) {
  struct TCase {
    int32_t Stored;
    bool Checked;
    int Shown;
  };
  // A stored value of 0 or less means switched off, and the box then offers 15. Thus -4 opens
  // unchecked at 15 and is stored as 15 once switched on, while 7 opens checked and stays 7.
  const TCase cases[] = {{0, false, 15}, {-4, false, 15}, {1, true, 1}, {7, true, 7}};
  for (const TCase& c : cases) {
    Dialog().MapaStoupaniCest = c.Stored;
    AnswerSettings([&](TFNast& d) {
      EXPECT_EQ(d.CBMStoupaniCest->isChecked(), c.Checked) << c.Stored;
      EXPECT_EQ(d.SEMStoupaniCest->value(), c.Shown) << c.Stored;
      d.CBMStoupaniCest->setChecked(true);
      d.BOK->click();
    });
    Execute();
    EXPECT_EQ(Dialog().MapaStoupaniCest, c.Shown) << "switched on, the shown value is kept";
  }
}

TEST_F(SettingsDialogTest, OpeningLeavesTheRouteSettingsUnchangedAndEachSwitchMarksThemChanged) {
  // Starting values opposite to those the changes below lead to, so the final checks cannot pass
  // by chance.
  Dialog().TrasaPreference = 2;
  Dialog().TrasaPouzeZnaceneCesty = false;
  Dialog().TrasaZnaceni[0] = true;
  // One change for each opening of the dialog. They build on each other, since every round ends
  // with OK and the next one opens with what was stored.
  const std::function<void(TFNast&)> changes[] = {
      [](TFNast& d) { d.RBTVzdalenost->setChecked(true); },
      [](TFNast& d) { d.CBTZimniZnaceniCest->setChecked(true); },
      [](TFNast& d) { d.CLBTrasaTyp->List().Item(1)->SetChecked(!d.CLBTrasaTyp->List().Item(1)->Checked()); },
      [](TFNast& d) { d.TBTSilaPreference->setValue(d.TBTSilaPreference->value() % 9 + 1); },
      [](TFNast& d) { d.BZrusitVsechnaZnaceni->click(); },
  };
  for (const auto& change : changes) {
    AnswerSettings([&](TFNast& d) {
      // Filling the controls on opening also moves them, and that must not count as a change by
      // the user.
      EXPECT_FALSE(d.RouteSettingsChanged);
      change(d);
      EXPECT_TRUE(d.RouteSettingsChanged);
      d.BOK->click();
    });
    Execute();
    // Already cleared after the first round, which touched nothing but the distance button.
    EXPECT_FALSE(Dialog().TrasaZnaceni[0]);
  }
  // The preference was set to 0 in the first round and the marked-ways switch in the second; both
  // have outlasted the later rounds.
  EXPECT_EQ(Dialog().TrasaPreference, 0);
  EXPECT_TRUE(Dialog().TrasaPouzeZnaceneCesty);
  for (std::size_t i = 1; i < SkiMarkingCount; ++i) EXPECT_FALSE(Dialog().TrasaZnaceni[i]) << i;
}

TEST_F(SettingsDialogTest, TheMarkingListAndTheStrengthFollowTheirSwitches) {
  AnswerSettings([](TFNast& d) {
    d.CBTZimniZnaceniCest->setChecked(false);
    EXPECT_FALSE(d.CLBTrasaZnaceniSport->isEnabled());
    d.RBTMinNastoupani->setChecked(true);
    // isVisibleTo asks about visibility within the dialog, so the answer does not depend on the
    // window itself being on screen.
    EXPECT_TRUE(d.PTSilaPreference->isVisibleTo(&d));
    d.RBTVzdalenost->setChecked(true);
    EXPECT_FALSE(d.PTSilaPreference->isVisibleTo(&d));
    d.BVybratVsechnyPovrchy->click();
    for (int i = 0; i < d.CLBTrasaTyp->List().Count(); ++i)
      EXPECT_TRUE(d.CLBTrasaTyp->List().Item(i)->Checked());
    d.BOK->click();
  });
  Execute();
  for (std::size_t i = 0; i < WayTypeCount; ++i) EXPECT_TRUE(Dialog().TrasaTyp[i]) << i;
}

TEST_F(SettingsDialogTest, TheSpeedExamplesOfTheDefaults) {
  AnswerSettings([](TFNast& d) {
    const char* const speeds[] = {"10", "7.5", "5", "12.5", "15"};
    // Times for 5 km as hours and minutes: at 7.5 they are 40 minutes, at 5 a full hour.
    const char* const times[] = {"0:30", "0:40", "1:00", "0:24", "0:20"};
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(FromQString(d.LR[i]->text()), speeds[i]) << i;
      EXPECT_EQ(FromQString(d.LC[i]->text()), times[i]) << i;
    }
    // A slider moves its box and the examples at once.
    d.TBRPoRovine->setValue(10);
    EXPECT_EQ(FromQString(d.ERPoRovine->text()), "15");
    EXPECT_EQ(FromQString(d.LR[0]->text()), "15");
    EXPECT_EQ(FromQString(d.LC[0]->text()), "0:20");
    d.BStorno->click();
  });
  Execute(Dialog().TSRychlost);
}

TEST_F(SettingsDialogTest, StoredSpeedsOffTheGridShowAtTheNearestNotchAndAreStoredSo) {
  Dialog().Rychlost.PoRovine = 20;
  Dialog().Rychlost.VlivUnavy = 4.5;
  AnswerSettings([](TFNast& d) {
    // 20 lies above the slider's top of 15 and goes to the last notch; 4.5 lies midway between 3
    // and 6 and goes up to 6.
    EXPECT_EQ(d.TBRPoRovine->value(), 10);
    EXPECT_EQ(FromQString(d.ERPoRovine->text()), "15");
    EXPECT_EQ(d.TBRVlivUnavy->value(), 2);
    EXPECT_EQ(FromQString(d.ERVlivUnavy->text()), "6");
    d.BOK->click();
  });
  Execute();
  // Unlike the profile ratios, a speed off the grid is not kept: OK stores what the slider shows.
  EXPECT_DOUBLE_EQ(Dialog().Rychlost.PoRovine, 15);
  EXPECT_DOUBLE_EQ(Dialog().Rychlost.VlivUnavy, 6);
}

TEST_F(SettingsDialogTest, EachPageOpensWithItsFirstControlFocused) {
  TFNast& d = Dialog();
  const std::pair<QWidget*, QWidget*> pages[] = {{d.TSTrasa, d.CLBTrasaTyp},    {d.TSProfil, d.RBPAutoX},
                                                 {d.TSMapa, d.CBMPesiZnaceni},  {d.TSItinerar, d.CLBItinerar},
                                                 {d.TSRychlost, d.TBRPoRovine}, {d.TSProstredi, d.CCJazyk}};
  for (const auto& [page, focus] : pages) {
    // The pair is copied into captures of its own, as structured bindings cannot be captured
    // directly before C++20.
    AnswerSettings([&, page = page, focus = focus](TFNast& shown) {
      EXPECT_EQ(shown.PC->currentWidget(), page);
      // focusWidget names the control that has or would get the focus, so the check holds even if
      // the window is not active.
      EXPECT_EQ(shown.focusWidget(), focus) << page->objectName().toStdString();
      shown.close();
    });
    Execute(page);
  }
}

TEST_F(SettingsDialogTest, ColoursAndFontsAreChosenInTheirDialogsAndTakenOnlyAtOK) {
  // TColor keeps blue in the high byte and red in the low one, so this is red 0x56, green 0x34 and
  // blue 0x12, the QColor set below.
  const TColor chosen = 0x123456;
  // The dialogs opened in here are answered by the Answer calls below, in the order they are set
  // up: route colour, axis colour, font, font colour. A click added or moved here needs its answer
  // at the same place.
  AnswerSettings([&](TFNast& d) {
    d.PMBarvaTrasy->clicked();
    EXPECT_EQ(d.PMBarvaTrasy->Color(), chosen);
    // A cancelled colour dialog keeps the colour.
    d.PPBarvaOs->clicked();
    EXPECT_EQ(d.PPBarvaOs->Color(), TNastaveni().ProfilBarvaOs);
    d.BMFont->click();
    d.BOK->click();
  });
  Answer([&](QDialog& dialog) {
    auto* colours = dynamic_cast<QColorDialog*>(&dialog);
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(colours->currentColor(), QColor(0xFF, 0x80, 0x00));  // the route's orange
    colours->setCurrentColor(QColor(0x56, 0x34, 0x12));
    dialog.accept();
  });
  // Answers the axis colour dialog by cancelling it.
  Answer([](QDialog& dialog) { dialog.reject(); });
  Answer([](QDialog& dialog) {
    auto* fonts = dynamic_cast<QFontDialog*>(&dialog);
    ASSERT_NE(fonts, nullptr);
    QFont font("DejaVu Serif");
    font.setPointSize(14);
    fonts->setCurrentFont(font);
    dialog.accept();
  });
  // Confirming the font is followed by a colour dialog for its text, which needs an answer of its
  // own.
  Answer([](QDialog& dialog) {
    auto* colours = dynamic_cast<QColorDialog*>(&dialog);
    ASSERT_NE(colours, nullptr);
    colours->setCurrentColor(QColor(0, 0, 0xFF));
    dialog.accept();
  });
  // Up to here the answers are just waiting; the settings must still hold the default.
  EXPECT_EQ(Dialog().MapaBarvaTrasy, TNastaveni().MapaBarvaTrasy);
  Execute(Dialog().TSMapa);
  EXPECT_EQ(Dialog().MapaBarvaTrasy, chosen);
  // Pure blue is 0xFF0000 in TColor's byte order.
  EXPECT_EQ(Dialog().MapaFont, (TSettingsFont{14, "DejaVu Serif", 0xFF0000}));
}

// The font dialog works in sizes at 96 dpi: it opens at the stored size, and what is confirmed
// there is stored as it stands, whatever the monitor's resolution.
TEST_F(SettingsDialogTest, TheFontDialogOpensAtTheStoredSizeAndTheConfirmedSizeIsStored) {
  for (int ppi : {96, 120, 144}) {
    // The resolution is set before Remake, so the dialog is built anew under it.
    SetScreenPixelsPerInchOverride(ppi);
    Remake();
    // Several neighbouring sizes are tried because a conversion by the resolution, rounded there
    // and back, may hit some of them and shift others by one.
    for (int chosen : {0, 9, 10, 11, 13, 14}) {  // 0: confirmed as it opened
      Dialog().ProfilFont.Size = 10;
      Dialog().MapaFont.Size = 10;
      int offered = 0;
      AnswerSettings([](TFNast& d) {
        d.BMFont->click();
        d.BPFont->click();
        d.BOK->click();
      });
      // Two rounds, one for each font button; each needs an answer for the font dialog and one for
      // the colour dialog after it.
      for (int i = 0; i < 2; ++i) {
        Answer([&](QDialog& dialog) {
          auto* fonts = dynamic_cast<QFontDialog*>(&dialog);
          ASSERT_NE(fonts, nullptr);
          // Taken before the size is changed, so it is what the dialog offered.
          offered = fonts->currentFont().pointSize();
          if (chosen != 0) {
            QFont font = fonts->currentFont();
            font.setPointSize(chosen);
            fonts->setCurrentFont(font);
          }
          dialog.accept();
        });
        Answer([](QDialog& dialog) { dialog.accept(); });
      }
      ASSERT_TRUE(Execute());
      // Confirming without a change must give back the stored 10.
      const int expected = chosen != 0 ? chosen : 10;
      EXPECT_EQ(offered, 10) << ppi << " dpi, chosen " << chosen;
      EXPECT_EQ(Dialog().MapaFont.Size, expected) << ppi << " dpi, chosen " << chosen;
      EXPECT_EQ(Dialog().ProfilFont.Size, expected) << ppi << " dpi, chosen " << chosen;
    }
  }
}

TEST_F(SettingsDialogTest, AFolderChosenByBrowsingIsShownWithItsSeparator) {
  const AnsiString folder = dir_ / "vybrana";
  // The folder has to exist, as it is picked in a real file dialog.
  ASSERT_TRUE(ForceDirectories(folder));
  AnswerSettings([&](TFNast& d) {
    d.BCProchazet->click();
    // The dialog returns the folder without the closing slash; it is added before the path is
    // shown, and OK stores it in that form.
    EXPECT_EQ(FromQString(d.ECSlozkaMap->text()), folder + "/");
    d.BOK->click();
  });
  Answer([&](QDialog& dialog) {
    auto* files = dynamic_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr);
    files->setDirectory(QString::fromStdString(NativePath(folder)));
    files->selectFile(QString::fromStdString(NativePath(folder)));
    dialog.accept();
  });
  Execute(Dialog().TSProstredi);
  EXPECT_EQ(Dialog().ProstrediSlozkaMap, folder + "/");
}

TEST_F(SettingsDialogTest, TheCoordinateNotationsComeFromTheCallersNames) {
  // Set before Execute, so the list is filled with these names.
  names.CoordinateNotationNames = {"Degrees", "Minutes", "Seconds"};
  Dialog().ProstrediZapisPolohy = 1;
  AnswerSettings([](TFNast& d) {
    // An assertion, since the checks after it rely on three entries being there.
    ASSERT_EQ(d.CCZapisPolohy->count(), 3);
    EXPECT_EQ(FromQString(d.CCZapisPolohy->itemText(2)), "Seconds");
    EXPECT_EQ(d.CCZapisPolohy->currentIndex(), 1);
    d.CCZapisPolohy->setCurrentIndex(0);
    d.BOK->click();
  });
  Execute(Dialog().TSProstredi);
  EXPECT_EQ(Dialog().ProstrediZapisPolohy, 0);
}

}  // namespace
