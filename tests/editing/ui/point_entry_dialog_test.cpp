// The point-entry dialog: the three notations kept in step, the key filters and fix-ups of the
// decimal fields, the captions, and the notation kept across a restart.

#include "editing/ui/point_entry_dialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "preferences/form_state_steps.h"
#include "tests/editing/ui/typing.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// The dialog is a member, so one test can set its fields before Execute, run it several times and
// read the fields after it has closed. Texts and the chosen notation carry over between those
// runs.
class PointEntryDialogTest : public testing::Test {
 protected:
  TFProfilTvar dialog;

  // Execute is modal and returns after a button has closed the dialog, so the hook must be in
  // place first and the answer must click BOK or BStorno. The result is true for BOK and false for
  // BStorno. The cast holds because the dialog run here is a TFProfilTvar.
  bool Execute(int kind, bool edit, const std::function<void(TFProfilTvar&)>& answer) {
    TModalHookScope hook([&](QDialog& shown) { answer(static_cast<TFProfilTvar&>(shown)); });
    return dialog.Execute(kind, edit);
  }
};

// Kind 1 is a point of the way's shape and kind 0 a point of its profile; the second argument
// picks the caption for editing. Profile points have no notation to choose, so CZapis is hidden
// and the decimal panel shows.
TEST_F(PointEntryDialogTest, ANewPointStartsAtZeroInEveryNotation) {
  EXPECT_TRUE(Execute(1, false, [](TFProfilTvar& d) {
    EXPECT_EQ(d.E1->text(), "0.0");
    EXPECT_EQ(d.E2->text(), "0.0");
    EXPECT_EQ(d.ESirka1->text() + " " + d.ESirka2->text() + " " + d.ESirka3->text(), "0 0 0.00");
    EXPECT_EQ(d.EDelka5->text() + " " + d.EDelka6->text(), "0 0.0000");
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nový bod tvaru cesty"));
    EXPECT_EQ(d.L1->text(), QString::fromUtf8("Zeměpisná šířka (Y)"));
    d.BOK->click();
  }));
  EXPECT_FALSE(Execute(0, true, [](TFProfilTvar& d) {
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Úprava bodu profilu cesty"));
    EXPECT_EQ(d.L2->text(), QString::fromUtf8("Nadmořská výška (Y)"));
    EXPECT_FALSE(d.CZapis->isVisibleTo(&d));
    EXPECT_TRUE(d.PDesetiny->isVisibleTo(&d));
    d.BStorno->click();
  }));
}

// Degrees, minutes and seconds are joined and written with six decimals: 49 + 30/60 + 0/3600 gives
// 49.500000, and 16 + 15.5/60 gives 16.258333.
TEST_F(PointEntryDialogTest, SecondsAndMinutesWriteTheDecimalValue) {
  Execute(1, false, [](TFProfilTvar& d) {
    d.CZapis->setCurrentIndex(2);
    EXPECT_TRUE(d.PVteriny->isVisibleTo(&d));
    EXPECT_FALSE(d.PDesetiny->isVisibleTo(&d));
    // Typed keys go in at the cursor, so the starting 0 has to be cleared or it would stay among
    // the digits.
    d.ESirka1->clear();
    TypeText(*d.ESirka1, "49");
    d.ESirka2->clear();
    TypeText(*d.ESirka2, "30");
    d.ESirka3->clear();
    TypeText(*d.ESirka3, "0");
    EXPECT_EQ(d.E1->text(), "49.500000");
    d.CZapis->setCurrentIndex(1);
    d.EDelka5->clear();
    TypeText(*d.EDelka5, "16");
    d.EDelka6->clear();
    TypeText(*d.EDelka6, "15.5");
    d.CDelka7->setCurrentText("E");
    EXPECT_EQ(d.E2->text(), "16.258333");
    // The hemisphere box carries the sign, so changing it alone rewrites E2 although no digit is
    // typed.
    d.CDelka7->setCurrentText("W");
    EXPECT_EQ(d.E2->text(), "-16.258333");
    d.BOK->click();
  });
}

// The texts are set before Execute, so the other notations must be worked out from them on
// opening. For -49.5 that is 49 degrees and 0.5 * 60 = 30 minutes, with the minus shown as the
// southern hemisphere.
TEST_F(PointEntryDialogTest, NegativeValuesShowTheirHemisphere) {
  dialog.E1->setText("-49.5");
  dialog.E2->setText("-16.25");
  Execute(1, true, [](TFProfilTvar& d) {
    EXPECT_EQ(d.CSirka4->currentText(), QString::fromUtf8("j.š."));
    EXPECT_EQ(d.CDelka4->currentText(), "z.d.");
    EXPECT_EQ(d.CSirka7->currentText(), "S");
    EXPECT_EQ(d.CDelka7->currentText(), "W");
    EXPECT_EQ(d.ESirka6->text(), "30.0000");
    d.BOK->click();
  });
  EXPECT_EQ(dialog.E1->text(), "-49.5");  // the caller's values are kept as given
}

TEST_F(PointEntryDialogTest, DecimalFieldsFilterKeysAndFixTheirText) {
  Execute(0, false, [](TFProfilTvar& d) {
    d.E1->clear();
    // The comma turns into the decimal point, after which the second point, the minus and the
    // letter are refused, leaving 1.52.
    TypeText(*d.E1, "1,5.-x2");
    EXPECT_EQ(d.E1->text(), "1.52");
    d.E2->selectAll();
    d.E2->backspace();
    // The signal is emitted by hand with the field's own text, which stands for a user's edit
    // having just left the field in that state.
    d.E2->textEdited(d.E2->text());
    EXPECT_EQ(d.E2->text(), "0.0");
    EXPECT_EQ(d.E2->selectedText(), "0.0");  // the next key replaces it
    TypeText(*d.E2, "7");
    EXPECT_EQ(d.E2->text(), "7");
    d.E2->clear();
    TypeText(*d.E2, ".");
    d.E2->textEdited(d.E2->text());
    EXPECT_EQ(d.E2->text(), "0.");
    // The cursor must end behind the added zero and the point, so that the next digit becomes a
    // decimal.
    EXPECT_EQ(d.E2->cursorPosition(), 2);
    d.ESirka1->clear();
    // Whole degrees take no decimal point, so the key is dropped and the digits around it join to
    // 49.
    TypeText(*d.ESirka1, "4.9");
    EXPECT_EQ(d.ESirka1->text(), "49");
    d.BOK->click();
  });
}

TEST_F(PointEntryDialogTest, TheNotationIsKeptAcrossARestart) {
  TScratchFolder folder;
  TFormStateSteps steps;
  dialog.RegisterStateSteps(steps);
  Execute(1, false, [](TFProfilTvar& d) {
    d.CZapis->setCurrentIndex(1);
    d.BOK->click();
  });
  // The second run sets no notation itself, so index 1 can come only from the run before.
  Execute(1, false, [](TFProfilTvar& d) {
    EXPECT_EQ(d.CZapis->currentIndex(), 1);
    EXPECT_TRUE(d.PMinuty->isVisibleTo(&d));
    d.BOK->click();
  });
  {
    // The inner block ends the writing store's life before another one opens the same file. A
    // failed flush stops the test, since reading back would then prove nothing.
    TRegIniFile store("Software\\Test", folder / "state.ini");
    steps.WriteAll(store);
    ASSERT_TRUE(store.Flush());
  }
  TFProfilTvar restarted;
  TFormStateSteps restartedSteps;
  restarted.RegisterStateSteps(restartedSteps);
  // The steps have to be registered before ReadAll, which works through them. The new dialog is
  // not executed, so its index comes from the stored state alone.
  restartedSteps.ReadAll(TRegIniFile("Software\\Test", folder / "state.ini"));
  EXPECT_EQ(restarted.CZapis->currentIndex(), 1);
}

}  // namespace
