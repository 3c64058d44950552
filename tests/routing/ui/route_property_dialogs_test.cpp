// The route detail, route-list settings and route-ways dialogs: what OK, cancel and view
// mode store, the code lists and their pictograms, the digit-only limits, the saved values.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>

#include "model/constants.h"
#include "model/name_tables.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"
#include "routing/route.h"
#include "routing/ui/route_detail_dialog.h"
#include "routing/ui/route_list_settings_dialog.h"
#include "routing/ui/route_ways_dialog.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// Gives the dialogs the built-in names, so the tests can compare list items with the default name
// functions and don't depend on a names file.
TNazvyKonstant DefaultNames() {
  TNazvyKonstant names;
  names.FillFromFile("");  // no file: every default
  return names;
}

// Sends the key press straight to the widget and returns once it has been handled, so the result
// can be checked on the next line and no keyboard focus is needed. The event can live on the
// stack, because sendEvent doesn't take it over.
void TypeKey(QWidget& target, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&target, &press);
}

// The dialog works on the fixture's route, passed by address, so a test checks what was stored by
// reading route after Execute. The same dialog is opened several times in a test and must fill its
// controls from the route each time.
class RouteDetailDialogTest : public testing::Test {
 protected:
  TFDetailTrasy dialog;
  TTrasa route;

  RouteDetailDialogTest() {
    route.Name = "Okruh";
    route.Note = "pozn";
    route.Difficulty = 2;
  }

  // Mode 1 edits and mode 2 views. The hook lasts for this one call. The result is true when the
  // dialog was closed with OK, and a callback that clicks nothing gives false in edit mode.
  bool Execute(int mode, const std::function<void(TFDetailTrasy&)>& answer) {
    TModalHookScope hook([&](QDialog& shown) { answer(static_cast<TFDetailTrasy&>(shown)); });
    return dialog.Execute(&route, mode, DefaultNames());
  }
};

TEST_F(RouteDetailDialogTest, ViewModeOkAnswersTrueAndChangesNothing) {
  EXPECT_TRUE(Execute(2, [](TFDetailTrasy& shown) {
    EXPECT_TRUE(shown.ENazev->isReadOnly());
    EXPECT_TRUE(shown.MPoznamka->isReadOnly());
    EXPECT_FALSE(shown.CNarocnost->isEnabled());
    EXPECT_FALSE(shown.BStorno->isVisibleTo(&shown));
    // Read-only and disabled controls keep the user out but not the program, so these changes do
    // reach the controls. OK must then leave them unstored.
    shown.ENazev->setText("Jinak");
    shown.CNarocnost->setCurrentIndex(3);
    shown.BOK->click();
  }));
  EXPECT_EQ(route.Name, "Okruh");
  EXPECT_EQ(route.Difficulty, 2);
  // Esc closes through OK in view mode.
  EXPECT_TRUE(Execute(2, [](TFDetailTrasy& shown) { TypeKey(shown, Qt::Key_Escape, QString()); }));
}

TEST_F(RouteDetailDialogTest, EditModeStoresOnlyOnOk) {
  // The two checks at the start run on each opening. They show that the text left from a cancelled
  // run was replaced by the route's values.
  auto edit = [](TFDetailTrasy& shown) {
    EXPECT_EQ(shown.ENazev->text(), "Okruh");
    EXPECT_EQ(shown.CNarocnost->currentIndex(), 2);
    shown.ENazev->setText(QString::fromUtf8("Hřeben"));
    shown.CNarocnost->setCurrentIndex(3);
    shown.MPoznamka->setPlainText("nová");
  };
  EXPECT_FALSE(Execute(1, [&](TFDetailTrasy& shown) {
    edit(shown);
    shown.BStorno->click();
  }));
  EXPECT_FALSE(Execute(1, [&](TFDetailTrasy& shown) { edit(shown); }));  // closed by the window
  EXPECT_EQ(route.Name, "Okruh");
  EXPECT_EQ(route.Difficulty, 2);
  EXPECT_EQ(route.Note, "pozn");
  EXPECT_TRUE(Execute(1, [&](TFDetailTrasy& shown) {
    edit(shown);
    shown.BOK->click();
  }));
  // The route keeps its texts in the program's own encoding, so the expected UTF-8 text is
  // converted before comparing.
  EXPECT_EQ(route.Name, FromQString(QString::fromUtf8("Hřeben")));
  EXPECT_EQ(route.Difficulty, 3);
  EXPECT_EQ(route.Note, FromQString(QString::fromUtf8("nová")));
}

TEST_F(RouteDetailDialogTest, DifficultyZeroIsTheFirstItemWithoutIcon) {
  route.Difficulty = 0;
  Execute(2, [](TFDetailTrasy& shown) {
    // The item index is the stored difficulty itself, 0 to 3, so the order of the list must not
    // change.
    ASSERT_EQ(shown.CNarocnost->count(), 4);
    EXPECT_EQ(shown.CNarocnost->currentIndex(), 0);
    EXPECT_EQ(FromQString(shown.CNarocnost->itemText(0)), DefaultDifficultyNames()[0]);
    EXPECT_TRUE(shown.CNarocnost->itemIcon(0).isNull());
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(shown.CNarocnost->itemIcon(i).isNull()) << i;
    EXPECT_FALSE(shown.CTyp->isVisibleTo(&shown));
    shown.BOK->click();
  });
}

TEST_F(RouteDetailDialogTest, ATypedLetterSelectsTheFirstItemBeginningWithIt) {
  Execute(1, [](TFDetailTrasy& shown) {
    // The list starts at 2, so both keys have to move it. The letter l is looked up alone and not
    // as "ol", or the second search would find nothing. Case is ignored.
    TypeKey(*shown.CNarocnost, Qt::Key_O, "o");
    EXPECT_EQ(shown.CNarocnost->currentIndex(), 3);  // "Obtížná"
    TypeKey(*shown.CNarocnost, Qt::Key_L, "l");
    EXPECT_EQ(shown.CNarocnost->currentIndex(), 1);  // "Lehká"
    shown.BStorno->click();
  });
}

// The dialog's own fields are the settings: OK copies the controls into them and cancel doesn't.
// They keep their values between calls of Execute.
class RouteListSettingsTest : public testing::Test {
 protected:
  TFNastTras dialog;

  bool Execute(const std::function<void(TFNastTras&)>& answer) {
    TModalHookScope hook([&](QDialog& shown) { answer(static_cast<TFNastTras&>(shown)); });
    return dialog.Execute();
  }
};

TEST_F(RouteListSettingsTest, LimitsTakeOnlyDigits) {
  Execute([](TFNastTras& shown) {
    EXPECT_EQ(shown.SELehkaVzdalenost->value(), 15);
    EXPECT_EQ(shown.SELehkeStoupani->singleStep(), 50);
    // The spin box holds its line edit as a child, and the keys go there, as they would when a
    // user types.
    QLineEdit* text = shown.SELehkaVzdalenost->findChild<QLineEdit*>();
    text->selectAll();
    // The refused characters must leave both the text and its selection alone. Then 2 replaces the
    // selected 15, Backspace empties the box and 7 fills it. The empty text in between has to be
    // allowed, or a limit could not be retyped.
    TypeKey(*text, Qt::Key_A, "a");
    TypeKey(*text, Qt::Key_Minus, "-");
    EXPECT_EQ(text->text(), "15");
    TypeKey(*text, Qt::Key_2, "2");
    TypeKey(*text, Qt::Key_Backspace, QString());
    TypeKey(*text, Qt::Key_7, "7");
    EXPECT_EQ(text->text(), "7");
    shown.BOK->click();
  });
  EXPECT_EQ(dialog.LehkaVzdalenost, 7);
}

TEST_F(RouteListSettingsTest, CancelKeepsTheValuesAndOkTakesAllSeven) {
  // Six of the seven settings are changed. AutoTyp is left alone, so the check that it is still
  // true shows that OK doesn't mix up the check boxes.
  auto change = [](TFNastTras& shown) {
    shown.CBDetaily->setChecked(false);
    shown.CBAutoNarocnost->setChecked(false);
    shown.SELehkaVzdalenost->setValue(10);
    shown.SELehkeStoupani->setValue(200);
    shown.SEStredniVzdalenost->setValue(30);
    shown.SEStredniStoupani->setValue(900);
  };
  EXPECT_FALSE(Execute([&](TFNastTras& shown) {
    change(shown);
    shown.BStorno->click();
  }));
  EXPECT_TRUE(dialog.Detaily);
  // 700 is the default, so the 900 typed before the cancel did not get through.
  EXPECT_EQ(dialog.StredniStoupani, 700);
  EXPECT_TRUE(Execute([&](TFNastTras& shown) {
    change(shown);
    shown.BOK->click();
  }));
  EXPECT_FALSE(dialog.Detaily);
  EXPECT_FALSE(dialog.AutoNarocnost);
  EXPECT_TRUE(dialog.AutoTyp);
  EXPECT_EQ(dialog.LehkaVzdalenost, 10);
  EXPECT_EQ(dialog.LehkeStoupani, 200);
  EXPECT_EQ(dialog.StredniVzdalenost, 30);
  EXPECT_EQ(dialog.StredniStoupani, 900);
}

TEST_F(RouteListSettingsTest, TheValuesAreSavedInTheirSectionAndReadBack) {
  TScratchFolder folder;
  TFormStateSteps steps;
  // Registering comes before the fields are changed, and the new values are still the ones
  // written: the steps look at the fields when WriteAll runs.
  dialog.RegisterState(steps);
  dialog.AutoNarocnost = false;
  dialog.StredniVzdalenost = 40;
  {
    // The block closes the store once it is flushed, so the later one reads the file and not
    // something held in memory.
    TRegIniFile store("Software\\Test", folder / "state.ini");
    steps.WriteAll(store);
    ASSERT_TRUE(store.Flush());
  }
  TFNastTras other;
  TFormStateSteps otherSteps;
  other.RegisterState(otherSteps);
  TRegIniFile store("Software\\Test", folder / "state.ini");
  // The fallback 0 differs from the saved 40, so a missing key or a wrong section would show.
  EXPECT_EQ(store.ReadInteger("FNastTras", "StredniVzdalenost", 0), 40);
  otherSteps.ReadAll(store);
  EXPECT_FALSE(other.AutoNarocnost);
  EXPECT_TRUE(other.Detaily);
  EXPECT_EQ(other.StredniVzdalenost, 40);
  // This setting was not changed, so it comes back with its default.
  EXPECT_EQ(other.LehkeStoupani, 300);
}

// Here the dialog gets name tables but no route. The tests look at the controls while it is open
// and at whether it was closed with OK.
class RouteWaysDialogTest : public testing::Test {
 protected:
  TFCesty dialog;

  bool Execute(const std::function<void(TFCesty&)>& answer) {
    TModalHookScope hook([&](QDialog& shown) { answer(static_cast<TFCesty&>(shown)); });
    return dialog.Execute(DefaultNames());
  }
};

TEST_F(RouteWaysDialogTest, OpensWithOkDisabledAndNoPropertyChosen) {
  EXPECT_FALSE(Execute([](TFCesty& shown) {
    ASSERT_EQ(shown.CVlastnosti->count(), 35);
    // One list joins several name tables, and the items follow their positions: item 12 is entry 1
    // of the hiking markings and item 24 is entry 0 of the ski markings. A name added to or
    // removed from an earlier table shifts the later items.
    EXPECT_EQ(FromQString(shown.CVlastnosti->itemText(12)), DefaultHikingMarkingNames()[1]);
    EXPECT_EQ(FromQString(shown.CVlastnosti->itemText(24)), DefaultSkiMarkingNames()[0]);
    EXPECT_EQ(shown.CVlastnosti->currentIndex(), -1);
    EXPECT_FALSE(shown.BOK->isEnabled());
    EXPECT_TRUE(shown.RBPridat->isChecked());
    EXPECT_FALSE(shown.CBSmer->isChecked());
    EXPECT_FALSE(shown.PCas->isVisibleTo(&shown));
    // These changes are left behind on purpose, for the second call to show that they are gone.
    shown.RBOdebrat->setChecked(true);
    shown.ENazev->setText("x");
    shown.BStorno->click();
  }));
  // Every call starts afresh.
  Execute([](TFCesty& shown) {
    EXPECT_FALSE(shown.BOK->isEnabled());
    EXPECT_TRUE(shown.RBPridat->isChecked());
    EXPECT_TRUE(shown.ENazev->text().isEmpty());
  });
}

TEST_F(RouteWaysDialogTest, AnyChoiceOrTextEnablesOk) {
  // Each entry makes a single change on a freshly opened dialog, so it must enable OK without help
  // from the others. The index in the failure message tells which one did not.
  const std::vector<std::function<void(TFCesty&)>> choices = {
      [](TFCesty& shown) { shown.CVlastnosti->setCurrentIndex(3); },
      [](TFCesty& shown) { shown.ECislaTras->setText("EV 13"); },
      [](TFCesty& shown) { shown.ENazev->setText("a"); },
      [](TFCesty& shown) { shown.EPoznamka->setText("b"); },
      [](TFCesty& shown) { shown.CBSmer->click(); },
  };
  for (std::size_t i = 0; i < choices.size(); ++i) {
    EXPECT_TRUE(Execute([&](TFCesty& shown) {
      choices[i](shown);
      EXPECT_TRUE(shown.BOK->isEnabled()) << i;
      shown.BOK->click();
    }));
  }
}

TEST_F(RouteWaysDialogTest, AChangedTimeTicksTheDirectionBox) {
  Execute([](TFCesty& shown) {
    // The box starts unticked, so setting the time is what ticks it: a time in one direction has a
    // meaning only when the direction counts.
    shown.ECasTam->setText("1:30");
    EXPECT_TRUE(shown.CBSmer->isChecked());
  });
}

// The three dialogs as they open, saved beside the test program for a look.
TEST(RouteDialogScreenshots, EachDialogShowsItsControls) {
  TFDetailTrasy details;
  TFNastTras settings;
  TFCesty ways;
  TTrasa route;
  route.Name = "Okruh";
  route.Difficulty = 2;
  // The picture goes into the current folder and replaces one from an earlier run. Nothing is
  // clicked, so the dialogs close without storing anything. The width check catches a dialog that
  // was laid out empty.
  auto shoot = [](QDialog& shown, const char* file) {
    shown.adjustSize();
    const QImage shot = shown.grab().toImage();
    EXPECT_TRUE(shot.save(QDir::current().absoluteFilePath(file), "PNG"));
    EXPECT_GT(shot.width(), 100);
  };
  {
    TModalHookScope hook([&](QDialog& shown) { shoot(shown, "route_detail_dialog.png"); });
    details.Execute(&route, 1, DefaultNames());
  }
  {
    TModalHookScope hook([&](QDialog& shown) { shoot(shown, "route_list_settings_dialog.png"); });
    settings.Execute();
  }
  {
    TModalHookScope hook([&](QDialog& shown) { shoot(shown, "route_ways_dialog.png"); });
    ways.Execute(DefaultNames());
  }
}

}  // namespace
