// The print dialogs: the heading and the appearance button, the itinerary's column rules and
// what it keeps after a cancel and between runs, and the printer setup they share.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <string>

#include "output/ui/itinerary_print_dialog.h"
#include "output/ui/print_dialog.h"
#include "platform/files/folders.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/encoding.h"
#include "platform/printer/qt_printer.h"
#include "platform/settings/reg_ini_file.h"
#include "preferences/form_state_steps.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/preferences/ui/settings_dialog_fixture.h"

namespace {

// Both print dialogs share one printer, and FNast points at the fixture's settings dialog while a
// test runs. Answers are queued before Execute, which blocks until its dialog closes; a button
// that opens a second dialog uses the next answer from inside the first. Ticks reads the boxes and
// Members the fields, in the same layout, so both compare with the same strings.
class PrintDialogs : public SettingsDialogTest {
 protected:
  void SetUp() override {
    SettingsDialogTest::SetUp();
    FNast = &Dialog();
    print.PrinterObject = &printer;
    itinerary.PrinterObject = &printer;
  }
  void TearDown() override {
    FNast = nullptr;
    SettingsDialogTest::TearDown();
  }

  // The column boxes' ticks and the two junction boxes', as "1" and "0".
  std::string Ticks() const {
    std::string ticks;
    // Positions in the string: 1 to 5 are the place columns, 6 to 10 the way columns, 11 the
    // unnamed junctions and 12 the automatic naming.
    for (QCheckBox* box : {itinerary.CBNazev, itinerary.CBVyska, itinerary.CBSirka, itinerary.CBDelka,
                           itinerary.CBPoznamkaMista, itinerary.CBDelkaUseku, itinerary.CBDruhCesty,
                           itinerary.CBPesiZnaceni, itinerary.CBSportZnaceni, itinerary.CBPoznamkaCesty,
                           itinerary.CBNepojmenovane, itinerary.CBAutoNazev})
      ticks += box->isChecked() ? '1' : '0';
    return ticks;
  }
  std::string Members() const {
    std::string members;
    for (bool column : itinerary.Columns) members += column ? '1' : '0';
    return members + (itinerary.UnnamedJunctions ? '1' : '0') + (itinerary.AutoNaming ? '1' : '0');
  }

  // Declared before the dialogs, so it is built before them and destroyed after them, and their
  // PrinterObject pointers stay valid as long as they exist.
  TQtPrinter printer;
  TFTisk print;
  TFTiskItinerare itinerary;
};

TEST_F(PrintDialogs, TheHeadingIsProposedAndEditedAndTheStatisticsHaveNoAppearanceButton) {
  Answer([this](QDialog&) {
    EXPECT_FALSE(print.BVzhled->isVisibleTo(&print));
    EXPECT_EQ(print.ENadpis->text(), QString::fromUtf8("Přes hřeben"));
    print.ENadpis->setText(QString::fromUtf8("Jinudy"));
    print.BOK->click();
  });
  // The heading is passed and returned in the ANSI code page while the edit box holds Unicode,
  // hence the conversions. A null settings page as the second argument leaves the appearance
  // button out.
  EXPECT_TRUE(print.Execute(Utf8ToAnsi("Přes hřeben"), nullptr, nullptr, names));
  EXPECT_EQ(print.Heading(), Utf8ToAnsi("Jinudy"));
  EXPECT_FALSE(print.AppearanceChanged);

  Answer([this](QDialog&) { print.BStorno->click(); });
  EXPECT_FALSE(print.Execute("Mapa", Dialog().TSMapa, nullptr, names));
}

TEST_F(PrintDialogs, TheAppearanceButtonOpensTheSettingsOnItsPageAndOnlyItsOkCounts) {
  for (bool confirmed : {false, true}) {
    // Clicking BVzhled runs the settings dialog inside this answer, so BStorno is clicked after
    // the settings have been closed.
    Answer([this](QDialog&) {
      EXPECT_TRUE(print.BVzhled->isVisibleTo(&print));
      print.BVzhled->click();
      print.BStorno->click();
    });
    AnswerSettings([&](TFNast& settings) {
      EXPECT_EQ(settings.PC->currentWidget(), settings.TSProfil);
      (confirmed ? settings.BOK : settings.BStorno)->click();
    });
    EXPECT_FALSE(print.Execute("Profil", Dialog().TSProfil, nullptr, names)) << "cancelled";
    // The flag follows the button pressed in the settings, not the one in the print dialog, which
    // is cancelled both times.
    EXPECT_EQ(print.AppearanceChanged, confirmed);
  }
}

TEST_F(PrintDialogs, UntickingUnnamedJunctionsClearsTheWayColumnsAndAWayColumnTicksItAgain) {
  Answer([this](QDialog&) {
    EXPECT_EQ(Ticks(), "111111111111");
    itinerary.CBNepojmenovane->click();
    // Unticking takes positions 6 to 10 off along with 11, and leaves the place columns and the
    // automatic naming as they were.
    EXPECT_EQ(Ticks(), "111110000001");
    itinerary.CBNepojmenovane->click();
    EXPECT_EQ(Ticks(), "111110000011") << "ticking it changes nothing else";
    // Unticked again, so that the way column starts with 11 off: its click turns on 7 and, by the
    // rule, 11.
    itinerary.CBNepojmenovane->click();
    itinerary.CBDruhCesty->click();
    EXPECT_EQ(Ticks(), "111110100011");
    itinerary.CBDelka->click();  // a place column has no rule
    EXPECT_EQ(Ticks(), "111010100011");
    itinerary.BOK->click();
  });
  EXPECT_TRUE(itinerary.Execute("Trasa"));
  EXPECT_EQ(Members(), "111010100011");
}

TEST_F(PrintDialogs, ACancelledItineraryDialogKeepsItsTicksForTheNextTime) {
  Answer([this](QDialog&) {
    itinerary.CBVyska->click();
    itinerary.CBAutoNazev->click();
    itinerary.BStorno->click();
  });
  EXPECT_FALSE(itinerary.Execute("Trasa"));
  // A cancelled run still carries the boxes into the fields: positions 2 and 12 are off although
  // Execute gave false. The heading is not kept; the next run shows the one passed to it.
  EXPECT_EQ(Members(), "101111111110");
  Answer([this](QDialog&) {
    EXPECT_EQ(Ticks(), "101111111110");
    EXPECT_EQ(itinerary.ENadpis->text(), "Jina");
    itinerary.BOK->click();
  });
  EXPECT_TRUE(itinerary.Execute("Jina"));
}

TEST_F(PrintDialogs, TheItineraryChoicesAreKeptBetweenRuns) {
  struct TCase {
    const char* stored;
    const char* columns;  // after reading over "0000011111"
  } const cases[] = {
      {"1111111111", "1111111111"},
      {"101", "1010011111"},                // the rest as they were
      {"010101010101010", "0101010101"},    // past the tenth ignored
      {"", "0000011111"},
  };
  TScratchFolder folder;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.stored);
    TRegIniFile store("Software\\Test", folder / "state.ini");
    store.WriteString("FTiskItinerare", "Sloupce", c.stored);
    TFTiskItinerare read;
    // A mixed start shows which columns the string reached. With 101 the first three become 1, 0,
    // 1 and the other seven keep 0011111; of fifteen characters the last five are dropped.
    read.Columns = {false, false, false, false, false, true, true, true, true, true};
    read.ReadState(store);
    std::string columns;
    for (bool column : read.Columns) columns += column ? '1' : '0';
    EXPECT_EQ(columns, c.columns);
  }

  itinerary.Columns = {true, false, true, false, false, false, false, false, false, true};
  itinerary.UnnamedJunctions = false;
  TFormStateSteps steps;
  itinerary.RegisterState(steps);
  {
    // The writing store is flushed and gone before the file is opened again, so what follows is
    // read from the disk.
    TRegIniFile store("Software\\Test", folder / "steps.ini");
    steps.WriteAll(store);
    ASSERT_TRUE(store.Flush());
  }
  TRegIniFile store("Software\\Test", folder / "steps.ini");
  EXPECT_EQ(store.ReadString("FTiskItinerare", "Sloupce", ""), "1010000001");
  TFTiskItinerare other;
  EXPECT_TRUE(other.UnnamedJunctions && other.AutoNaming) << "true at first";
  TFormStateSteps otherSteps;
  other.RegisterState(otherSteps);
  otherSteps.ReadAll(store);
  EXPECT_EQ(other.Columns, itinerary.Columns);
  EXPECT_FALSE(other.UnnamedJunctions);
  EXPECT_TRUE(other.AutoNaming);
}

TEST_F(PrintDialogs, ThePrinterSetupChosenBecomesThePrintersOwnAndACancelKeepsIt) {
  const AnsiString pdf = PrivateTempFolder() + "setup.pdf";
  // Queued in the order the dialogs open: the itinerary dialog first, then the system's, which
  // BTiskarna opens from within this answer.
  Answer([this](QDialog&) {
    itinerary.BTiskarna->click();
    itinerary.BStorno->click();
  });
  Answer([&](QDialog& shown) {
    auto* dialog = dynamic_cast<QPrintDialog*>(&shown);
    ASSERT_NE(dialog, nullptr) << "the system's print dialog";
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(ToQString(pdf));
    dialog->printer()->setPageOrientation(QPageLayout::Landscape);
    // Confirmed with the printer as set here, not from the dialog's own fields.
    dialog->QDialog::accept();
  });
  // The itinerary dialog itself is cancelled, yet a printer setup confirmed inside it still
  // reaches the shared printer.
  itinerary.Execute("Trasa");
  EXPECT_EQ(printer.OutputFile(), pdf);
  EXPECT_EQ(printer.Orientation(), poLandscape);

  Answer([this](QDialog&) {
    print.BTiskarna->click();
    print.BOK->click();
  });
  Answer([&](QDialog& shown) {
    auto* dialog = dynamic_cast<QPrintDialog*>(&shown);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->printer()->outputFileName(), ToQString(pdf)) << "the setup is offered as it is";
    // Changed on the dialog's printer and then rejected, so Portrait must not show up in the
    // shared one, which stays Landscape.
    dialog->printer()->setPageOrientation(QPageLayout::Portrait);
    dialog->reject();
  });
  EXPECT_TRUE(print.Execute("Mapa", nullptr, nullptr, names));
  EXPECT_EQ(printer.Orientation(), poLandscape);
  EXPECT_EQ(printer.OutputFile(), pdf);
}

}  // namespace
