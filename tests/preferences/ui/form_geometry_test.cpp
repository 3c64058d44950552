// A dialog's geometry in its section: sizes in 96-dpi units of its screen, the maximised
// state, the columns of its list views by name and index, a list view of Tag -1 passed over,
// and stored widths of 0 or less ignored.

#include "preferences/ui/form_geometry.h"

#include <gtest/gtest.h>

#include <QDialog>

#include "model/constants.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "tests/preferences/settings_fixture.h"

namespace {

// A dialog with two list views. The object names matter, as the dialog's becomes the section and a
// list's name plus the column index the key, such as LVTrasy1.
class FormGeometry : public SettingsTest {
 protected:
  FormGeometry() {
    dialog.setObjectName("FTrasa");
    trips->setObjectName("LVTrasy");
    itinerary->setObjectName("LVItinerar");
    // Excludes this list from both saving and loading.
    itinerary->setProperty("Tag", -1);
    for (int i = 0; i < 3; ++i) trips->List().AddColumn("c", 50);
    itinerary->List().AddColumn("m", 70);
    dialog.resize(400, 300);
  }
  void TearDown() override {
    // The override is global and outlives the fixture, so it is taken back here, or the next test
    // would run at this one's resolution.
    SetScreenPixelsPerInchOverride(0);
    SettingsTest::TearDown();
  }
  // Declared before the lists because they take it as their parent; it also deletes them.
  QDialog dialog;
  TQtListView* trips = new TQtListView(&dialog);
  TQtListView* itinerary = new TQtListView(&dialog);
};

TEST_F(FormGeometry, SizesAndColumnsAreStoredIn96DpiUnitsAndRestoredScaled) {
  // 144 dpi is 1.5 times 96, so the column of 90 is stored as 60 and the dialog of 900 by 450 as
  // 600 by 300.
  SetScreenPixelsPerInchOverride(144);
  trips->List().SetColumnWidth(1, 90);
  dialog.resize(900, 450);
  {
    // The inner scope ends the writing store before the file is opened again for reading.
    TRegIniFile store(RegistryKeyPath);
    SaveFormGeometry(store, dialog);
  }
  const TRegIniFile stored(RegistryKeyPath);
  EXPECT_EQ(stored.ReadString("FTrasa", "Sirka", ""), "600");
  EXPECT_EQ(stored.ReadString("FTrasa", "Vyska", ""), "300");
  EXPECT_EQ(stored.ReadString("FTrasa", "Maximalizovano", ""), "0");
  EXPECT_EQ(stored.ReadString("FTrasa", "LVTrasy1", ""), "60");
  EXPECT_FALSE(stored.ValueExists("FTrasa", "LVItinerar0")) << "a list of Tag -1 is not stored here";

  // A different resolution shows that loading scales by the current screen: 120 dpi is 1.25 times
  // 96, turning 600 by 300 into 750 by 375 and the column of 60 into 75.
  SetScreenPixelsPerInchOverride(120);
  LoadFormGeometry(stored, dialog);
  EXPECT_EQ(dialog.size(), QSize(750, 375));
  EXPECT_EQ(trips->List().Column(1).Width, 75);
}

TEST_F(FormGeometry, MissingSizesAndWidthsOfZeroOrLessChangeNothing) {
  {
    TRegIniFile store(RegistryKeyPath);
    // Three columns of one list are judged separately: 0 and -5 leave the width of 50, while 80
    // beside them is still taken.
    store.WriteString("FTrasa", "LVTrasy0", "0");
    store.WriteString("FTrasa", "LVTrasy1", "-5");
    store.WriteString("FTrasa", "LVTrasy2", "80");
    // A width may be in the file for the excluded list too, and loading has to pass over it.
    store.WriteString("FTrasa", "LVItinerar0", "99");
  }
  LoadFormGeometry(TRegIniFile(RegistryKeyPath), dialog);
  // No Sirka or Vyska is stored, so the size set by the fixture remains.
  EXPECT_EQ(dialog.size(), QSize(400, 300));
  EXPECT_EQ(trips->List().Column(0).Width, 50);
  EXPECT_EQ(trips->List().Column(1).Width, 50);
  EXPECT_EQ(trips->List().Column(2).Width, 80);
  EXPECT_EQ(itinerary->List().Column(0).Width, 70);
}

TEST_F(FormGeometry, AMaximisedDialogKeepsItsStoredSize) {
  {
    TRegIniFile store(RegistryKeyPath);
    store.WriteString("FTrasa", "Sirka", "500");
    store.WriteString("FTrasa", "Maximalizovano", "1");
  }
  LoadFormGeometry(TRegIniFile(RegistryKeyPath), dialog);
  EXPECT_TRUE(dialog.windowState() & Qt::WindowMaximized);
  // Shown so that the dialog really is a maximised window when its geometry is saved.
  dialog.show();
  {
    TRegIniFile store(RegistryKeyPath);
    SaveFormGeometry(store, dialog);
  }
  // Saving while maximised must not write the screen-filling size over the stored one, or the
  // dialog would have no normal size to return to.
  EXPECT_EQ(TRegIniFile(RegistryKeyPath).ReadString("FTrasa", "Sirka", ""), "500");
  EXPECT_EQ(TRegIniFile(RegistryKeyPath).ReadString("FTrasa", "Maximalizovano", ""), "1");
}

}  // namespace
