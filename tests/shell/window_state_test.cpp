// The main window's saved state at a faked 96, 120 and 144 dpi: shown offscreen over a
// settings file the test writes, closed, and the file compared: the design size on a first
// run, sizes in 96-dpi units, the normal placement of a maximised window, a position off
// every screen, the maps of the last exit, and a state that cannot be written.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "model/constants.h"
#include "platform/files/native_path.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/screen_dpi.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Each test follows one path: Store writes Form1 values, ShowAt builds a window that reads them,
// Close makes it write its state, and Stored reads the result back.
class WindowState : public ShellTest {
 protected:
  void TearDown() override {
    ShellTest::TearDown();
    // ShowAt's override outlives the window, so without this reset the next test in the process
    // would start at the last resolution used here.
    SetScreenPixelsPerInchOverride(0);
  }
  void Store(std::initializer_list<std::pair<const char*, const char*>> values) {
    TRegIniFile registry(RegistryKeyPath);
    for (const auto& [key, value] : values) registry.WriteString("Form1", key, value);
  }
  // The default "-" stands for a missing key, so a test can tell a key never written from one
  // stored empty.
  static AnsiString Stored(const char* key, const char* section = "Form1") {
    return TRegIniFile(RegistryKeyPath).ReadString(section, key, "-");
  }
  // A new window at the resolution, shown, and its start-up timer stopped.
  TForm1& ShowAt(int ppi) {
    // The resolution is set and the old window dropped before Window() is called, so the form
    // starts up at the new dpi and reads what the test has just stored.
    SetScreenPixelsPerInchOverride(ppi);
    window.reset();
    TForm1& form = Window();
    form.show();
    form.TUvod->stop();
    return form;
  }
  // A failed ASSERT leaves only this helper; the test that called it runs on to its next line.
  void Close() { ASSERT_TRUE(Window().close()); }
  // The available area leaves out panels and docks, unlike the full geometry() that the first-run
  // test measures by.
  static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(WindowState, AFirstRunIsCentredAtTheDesignSizeAndStoredIn96DpiUnits) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  for (int ppi : {96, 120, 144}) {
    // Close writes the file on each pass, so without this the second resolution would find stored
    // sizes and no longer be a first run.
    std::filesystem::remove(NativePath(TRegIniFile::FileNameForKey(RegistryKeyPath)));
    TForm1& form = ShowAt(ppi);
    // At 120 dpi this is 1280 x 875, at 144 dpi 1536 x 1050; both divide out exactly.
    EXPECT_EQ(form.size(), QSize(1024 * ppi / 96, 700 * ppi / 96)) << ppi;
    EXPECT_EQ(form.pos(), QPoint((screen.width() - form.width()) / 2, (screen.height() - form.height()) / 2))
        << ppi;
    EXPECT_EQ(form.WorkingMap, nullptr);
    Close();
    EXPECT_EQ(Stored("Sirka"), "1024") << ppi;
    EXPECT_EQ(Stored("Vyska"), "700") << ppi;
    EXPECT_EQ(Stored("Maximalizovano"), "0") << ppi;
    EXPECT_EQ(Stored("OtevrenaOblast"), "-") << "no map was open";
  }
}

struct TSizeCase {
  int Ppi;
  const char* Stored;
  int Pixels;
};

TEST_F(WindowState, SizesAreRestoredScaledAndStoredBackIn96DpiUnits) {
  // 600 * 144 / 96 is 900; 601 * 120 / 96 is 751.25, so the expected width drops the fraction; at
  // 96 dpi the value stays as it is.
  const TSizeCase cases[] = {{144, "600", 900}, {120, "601", 751}, {96, "640", 640}};
  for (const TSizeCase& c : cases) {
    Store({{"X", "10"}, {"Y", "20"}, {"Sirka", c.Stored}, {"Vyska", "400"}});
    TForm1& form = ShowAt(c.Ppi);
    EXPECT_EQ(form.width(), c.Pixels) << c.Ppi;
    EXPECT_EQ(form.height(), 400 * c.Ppi / 96) << c.Ppi;
    EXPECT_EQ(form.pos(), QPoint(10, 20)) << "a visible position stays as stored";
    // A width of 900 converts back without a remainder in each case: 600 at 144 dpi, 720 at 120
    // and 900 at 96.
    form.resize(900, form.height());
    Close();
    EXPECT_EQ(Stored("Sirka"), std::to_string(900 * 96 / c.Ppi)) << c.Ppi;
  }
}

TEST_F(WindowState, AMaximisedWindowKeepsItsNormalPlacement) {
  Store({{"X", "10"}, {"Y", "20"}, {"Sirka", "500"}, {"Vyska", "400"}, {"Maximalizovano", "1"}});
  TForm1& form = ShowAt(96);
  EXPECT_TRUE(form.isMaximized());
  // Closed while still maximised: the stored numbers must come back unchanged, not replaced by the
  // maximised window's size.
  Close();
  EXPECT_EQ(Stored("X"), "10");
  EXPECT_EQ(Stored("Y"), "20");
  EXPECT_EQ(Stored("Sirka"), "500");
  EXPECT_EQ(Stored("Vyska"), "400");
  EXPECT_EQ(Stored("Maximalizovano"), "1");
}

TEST_F(WindowState, APositionOffEveryScreenIsCentredOnThePrimaryOneWithinItsSize) {
  const QRect area = Screen();
  // X lies far left of the screens, and the height is meant to exceed any screen, so both the
  // position and the size have to be corrected.
  Store({{"X", "-20000"}, {"Y", "9000"}, {"Sirka", "500"}, {"Vyska", "9000"}});
  TForm1& form = ShowAt(96);
  EXPECT_TRUE(area.intersects(form.frameGeometry()));
  EXPECT_LE(form.height(), area.height());
  EXPECT_EQ(form.x(), area.x() + (area.width() - form.width()) / 2);
  EXPECT_EQ(form.y(), area.y() + (area.height() - form.height()) / 2);
}

TEST_F(WindowState, TheMapsOfTheLastExitSkipUninstalledAndMalformedItems) {
  InstallSeamMaps();
  // Of the five items 40 is not installed, one is empty and x7 is no number; 105 and 107 remain,
  // in their stored order.
  Store({{"OtevrenaOblast", "105;40;;x7;107"}});
  TForm1& form = ShowAt(96);
  ASSERT_NE(form.WorkingMap, nullptr);
  // ASSERT rather than EXPECT, because the next lines reach into items 0 and 1.
  ASSERT_EQ(form.Catalogue->OpenHeaders->Count(), 2);
  EXPECT_EQ(form.Catalogue->OpenHeaders->Item(0)->ID, 105);
  EXPECT_EQ(form.Catalogue->OpenHeaders->Item(1)->ID, 107);
  Close();
  EXPECT_EQ(Stored("OtevrenaOblast"), "105;107");
}

TEST_F(WindowState, WithReopeningOffTheMapsAreNotReadButStillWritten) {
  InstallSeamMaps();
  // Set before ShowAt, since the start of the window is where the stored maps would be reopened.
  preferences.ProstrediOtevreniOblasti = false;
  Store({{"OtevrenaOblast", "105"}});
  TForm1& form = ShowAt(96);
  EXPECT_EQ(form.WorkingMap, nullptr);
  OpenMaps({106});
  Close();
  EXPECT_EQ(Stored("OtevrenaOblast"), "106");
}

TEST_F(WindowState, NoMapOpenAtExitKeepsTheStoredMaps) {
  InstallSeamMaps();
  preferences.ProstrediOtevreniOblasti = false;
  // With no map open the exit leaves the key as it was instead of emptying it.
  Store({{"OtevrenaOblast", "105;106"}});
  TForm1& form = ShowAt(96);
  EXPECT_EQ(form.WorkingMap, nullptr);
  Close();
  EXPECT_EQ(Stored("OtevrenaOblast"), "105;106");
}

TEST_F(WindowState, TheMenusPreferencesAreWrittenAndHiddenMarkingObjectsLeftAlone) {
  Store({{"ZobrazovatOznaceni", "1"}});
  TForm1& form = ShowAt(96);
  form.MHodneCestClick(5);
  // 0.125 is exact in binary, so its stored text has no rounding digits.
  preferences.ProfilPomerX = 0.125;
  Close();
  EXPECT_EQ(Stored("Detail", "Mapa"), "5");
  EXPECT_EQ(Stored("PomerX", "Profil"), "0.125");
  EXPECT_EQ(Stored("ZobrazovatOznaceni"), "1");
}

TEST_F(WindowState, AStateThatCannotBeWrittenIsReportedBeforeTheEnd) {
  TForm1& form = ShowAt(96);
  // The settings file's place taken by a folder: nothing can be renamed over it.
  const std::filesystem::path file = NativePath(TRegIniFile::FileNameForKey(RegistryKeyPath));
  std::filesystem::remove(file);
  std::filesystem::create_directories(file);
  // With a file inside, the folder cannot be removed or replaced as an empty one could.
  std::ofstream(file / "keep") << "x";
  // The answer is set up before close(), because the message comes up while close() is still
  // running.
  AnswerButton(0);
  EXPECT_TRUE(form.close());
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), Message("SouborNeulozen"));
  std::filesystem::remove_all(file);
}

}  // namespace
