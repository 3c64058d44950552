// The GPX export options: the stored modes through the dialog and the store, the speed edit's
// filter, and a track refused without a speed.

#include "gps/ui/export_gpx_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>

#include "model/ui/message_box.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// The seven stored options in the order of the state row.
using TOptions = std::tuple<int, int, int, bool, bool, bool, double>;

// Packs the options into a tuple, so one comparison covers all seven. The order must match
// TOptions: two swapped integers or two swapped flags would still compile.
TOptions Options(const TFExportGPX& d) {
  return {d.WaypointMode,   d.TrackMode,         d.RouteMode,   d.ExportNames,
          d.KeepDiacritics, d.AutoNameJunctions, d.AverageSpeed};
}

class ExportGpxDialogTest : public ::testing::Test {
 protected:
  // Message boxes go through this shared pointer, so it must be set before a dialog runs and
  // dropped before box is destroyed with the fixture.
  void SetUp() override { FZprava = &box; }
  void TearDown() override { FZprava = nullptr; }

  // Shows the dialog; answer fills it and presses a button. Message boxes shown meanwhile are
  // recorded and closed.
  bool Execute(const std::function<void(TFExportGPX&)>& answer) {
    // The hook runs again, nested, when a click inside answer opens a message box over the options
    // dialog. The cast tells the two apart, and whatever is no message box is taken for the
    // options dialog.
    TModalHookScope hook([&](QDialog& shown) {
      if (auto* message = dynamic_cast<TFZprava*>(&shown)) {
        messages.push_back(message->LText->text().toStdString());
        message->B1->click();
        return;
      }
      answer(static_cast<TFExportGPX&>(shown));
    });
    return dialog.Execute();
  }

  // Sends one press per character, so each is filtered against the text the previous one left. The
  // key code is 0, and the character travels only as the event's text.
  void Type(const QString& text) {
    for (const QChar c : text) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QCoreApplication::sendEvent(dialog.ERychlost, &press);
    }
  }

  TFZprava box;
  TFExportGPX dialog;
  std::vector<std::string> messages;
};

}  // namespace

TEST_F(ExportGpxDialogTest, StoredModesShowAndComeBackUnchanged) {
  // The sign says whether a group is switched on and the absolute value which choice it keeps: -2
  // is waypoints off with named places remembered.
  struct TCase {
    int waypoints, track, route;
  } cases[] = {{-2, 1, -1}, {1, 0, 3}, {2, 1, 2}, {-1, 0, -3}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.waypoints) + " " + std::to_string(c.track) + " " + std::to_string(c.route));
    // One dialog serves every case, so all three modes are set anew each time.
    dialog.WaypointMode = c.waypoints;
    dialog.TrackMode = c.track;
    dialog.RouteMode = c.route;
    EXPECT_TRUE(Execute([&](TFExportGPX& shown) {
      EXPECT_EQ(shown.CBBody->isChecked(), c.waypoints > 0);
      EXPECT_EQ(shown.RBBodyPojmenovanaMista->isChecked(), std::abs(c.waypoints) == 2);
      EXPECT_EQ(shown.RBBodyKrizovatky->isEnabled(), c.waypoints > 0);
      EXPECT_EQ(shown.CBStopa->isChecked(), c.track != 0);
      EXPECT_EQ(shown.ERychlost->isEnabled(), c.track > 0);
      EXPECT_EQ(shown.CBTrasa->isChecked(), c.route > 0);
      EXPECT_EQ(shown.RBTrasaVse->isChecked(), std::abs(c.route) == 1);
      EXPECT_EQ(shown.RBTrasaPojmenovanaMista->isChecked(), std::abs(c.route) == 3);
      EXPECT_EQ(shown.RBTrasaKrizovatky->isEnabled(), c.route > 0);
      shown.BOK->click();
    }));
    int modes[3];
    dialog.Modes(modes);
    EXPECT_EQ(modes[0], c.waypoints);
    EXPECT_EQ(modes[1], c.track);
    EXPECT_EQ(modes[2], c.route);
  }
}

TEST_F(ExportGpxDialogTest, SwitchingAViewOffKeepsItsChoiceAndCancelKeepsEverything) {
  // The route starts at -1. Switching it on gives 1, choosing junctions gives 2, and switching it
  // off again gives -2, so the choice survives behind the sign.
  EXPECT_TRUE(Execute([](TFExportGPX& shown) {
    shown.CBBody->click();  // on, with the named places chosen before
    shown.CBTrasa->click();
    shown.RBTrasaKrizovatky->click();
    shown.CBTrasa->click();  // off again
    shown.CBExportNazvu->click();
    shown.ERychlost->setText("12.5");
    shown.TimePicker->setTime(QTime(9, 30));
    shown.BOK->click();
  }));
  EXPECT_EQ(dialog.WaypointMode, 2);
  EXPECT_EQ(dialog.RouteMode, -2);
  EXPECT_TRUE(dialog.ExportNames);
  EXPECT_DOUBLE_EQ(dialog.AverageSpeed, 12.5);
  // The time is the fraction of a day, here 9.5 / 24 or about 0.396. Subtracting the floor drops
  // the date.
  EXPECT_NEAR(dialog.StartTime - std::floor(dialog.StartTime), 9.5 / 24, 1e-9);

  EXPECT_FALSE(Execute([](TFExportGPX& shown) {
    shown.CBBody->click();
    shown.ERychlost->setText("30");
    shown.BStorno->click();
  }));
  EXPECT_EQ(dialog.WaypointMode, 2);
  EXPECT_DOUBLE_EQ(dialog.AverageSpeed, 12.5);
}

TEST_F(ExportGpxDialogTest, TheStateRowRoundTripsWithItsDefaults) {
  TScratchFolder scratch;
  TFormStateSteps steps;
  // The steps stay tied to this dialog, so the second WriteAll below stores the fields changed
  // after registration.
  dialog.RegisterStateSteps(steps);
  TRegIniFile store("Software\\Test\\Gpx", scratch / "gpx.ini");
  // The ini file is new, so reading it yields the defaults.
  steps.ReadAll(store);
  EXPECT_EQ(Options(dialog), TOptions(-2, 1, -1, false, true, true, 10.0));
  steps.WriteAll(store);
  EXPECT_EQ(store.ReadString("FExportGPX", "Rychlost", ""), "10.0");
  TStringList keys;
  store.ReadSection("FExportGPX", keys);
  EXPECT_EQ(keys.Count(), 7);

  // Each value differs from its default, so a key that was not stored or read shows up in the
  // comparison.
  dialog.WaypointMode = 1, dialog.TrackMode = 0, dialog.RouteMode = 3, dialog.ExportNames = true;
  dialog.KeepDiacritics = false, dialog.AutoNameJunctions = false, dialog.AverageSpeed = 4.25;
  steps.WriteAll(store);
  TFExportGPX other;
  other.ReadState(store);
  EXPECT_EQ(Options(other), TOptions(1, 0, 3, true, false, false, 4.25));
}

// A result of 0 drops the key. A comma becomes a point, a second point is refused, and control
// characters pass so that editing keys still work.
TEST(SpeedEditKey, DigitsControlsAndOnePoint) {
  struct TCase {
    const char* text;
    char key, result;
  } cases[] = {{"", '5', '5'}, {"12", ',', '.'}, {"12", '.', '.'},    {"1.5", '.', 0},     {"1.5", ',', 0},
               {"1", 'a', 0},  {"1", '-', 0},    {"1.5", '\b', '\b'}, {"", '\x03', '\x03'}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " + " + std::to_string(c.key));
    EXPECT_EQ(SpeedEditKey(c.text, c.key), c.result);
  }
}

TEST_F(ExportGpxDialogTest, TheSpeedEditFiltersWhatIsTyped) {
  Execute([this](TFExportGPX& shown) {
    shown.ERychlost->clear();
    // The x is dropped, the comma turns into the point, and the later point is refused because one
    // is already there: 12.53 remains.
    Type("1x2,5.3");
    EXPECT_EQ(shown.ERychlost->text(), "12.53");
    shown.ERychlost->clear();
    // A point typed into an empty edit gets a zero before it. The cursor must end behind the
    // point, or the next digit would land in the wrong place.
    Type(".");
    EXPECT_EQ(shown.ERychlost->text(), "0.");
    EXPECT_EQ(shown.ERychlost->cursorPosition(), 2);
    Type("5");
    EXPECT_EQ(shown.ERychlost->text(), "0.5");
    shown.BStorno->click();
  });
}

TEST_F(ExportGpxDialogTest, ATrackWithoutASpeedIsRefusedWithAMessage) {
  dialog.TrackMode = 1;
  EXPECT_TRUE(Execute([&](TFExportGPX& shown) {
    // Each text counts as zero speed, so BOK leaves the dialog open and unconfirmed and adds one
    // message.
    for (const char* speed : {"0", "", "0."}) {
      shown.ERychlost->setText(speed);
      shown.BOK->click();
      EXPECT_FALSE(shown.Confirmed) << speed;
    }
    shown.CBStopa->click();  // without the track the speed does not matter
    shown.BOK->click();
  }));
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages.front(), "Pro export stopy zadejte průměrnou rychlost větší než 0 km/h.");
  EXPECT_EQ(dialog.TrackMode, 0);
  EXPECT_DOUBLE_EQ(dialog.AverageSpeed, 0);  // kept as typed, for a later export with the track
}

TEST_F(ExportGpxDialogTest, Screenshot) {
  Execute([](TFExportGPX& shown) {
    // The dialog takes its final size before it is grabbed. The picture goes to the working
    // directory and replaces the one of an earlier run.
    shown.adjustSize();
    EXPECT_TRUE(
        shown.grab().toImage().save(QDir::current().absoluteFilePath("export_gpx_dialog.png"), "PNG"));
    shown.BStorno->click();
  });
}
