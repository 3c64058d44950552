/*
 * Runs dialogs through ExecuteModal with a hook in place of the user. A TModalHookScope keeps its
 * hook in force for its own lifetime, and ExecuteModal returns the result the hook set, or
 * Rejected when it set none.
 */
#include "platform/ui/modal.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>

TEST(Modal, AHookAnswersTheDialogWithoutAnEventLoop) {
  QDialog dialog;
  auto* edit = new QLineEdit(&dialog);
  bool wasShown = false;
  TModalHookScope scope([&](QDialog& d) {
    wasShown = d.isVisible();
    edit->setText("filled");
    d.accept();
  });
  EXPECT_EQ(ExecuteModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(wasShown);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(edit->text(), "filled");
}

TEST(Modal, ADialogTheHookLeavesOpenIsClosedAsByItsCloseButton) {
  QDialog dialog;
  TModalHookScope scope([](QDialog&) {});
  EXPECT_EQ(ExecuteModal(dialog), QDialog::Rejected);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(Modal, ScopesNestAndRestoreTheHookBefore) {
  int outer = 0, inner = 0;
  QDialog dialog;
  TModalHookScope first([&](QDialog& d) {
    ++outer;
    d.done(7);
  });
  {
    TModalHookScope second([&](QDialog& d) {
      ++inner;
      d.reject();
    });
    EXPECT_EQ(ExecuteModal(dialog), QDialog::Rejected);
  }
  EXPECT_EQ(ExecuteModal(dialog), 7);
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, 1);
}

TEST(Modal, AHookMayOpenAnotherDialog) {
  QDialog first, second;
  int calls = 0;
  TModalHookScope scope([&](QDialog& d) {
    // The counter rises before the inner call, so the same hook, entered again for the second
    // dialog, sees 2 and only accepts. Testing it afterwards would recurse without end.
    if (++calls == 1) ExecuteModal(second);
    d.accept();
  });
  EXPECT_EQ(ExecuteModal(first), QDialog::Accepted);
  EXPECT_EQ(calls, 2);
}
