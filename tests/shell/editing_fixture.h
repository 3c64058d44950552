#pragma once
// The main window over the sample region in edit mode, with helpers for the edits the
// editing commands make: journalled places, the captions and places of the places list.

#include <QDialog>
#include <QPushButton>
#include <functional>
#include <vector>

#include "platform/text/ansi_string.h"
#include "tests/shell/planning_fixture.h"

class EditingTest : public PlanningTest {
 protected:
  // With the place, object and way-split dialogs made.
  void SetUp() override;
  void TearDown() override;

  // A click without movement at a pixel of the map, after the mouse came there.
  void ClickMap(QPoint at);
  // The window over the sample region, drawn, in edit mode.
  TForm1& Editing();
  // A new place of the working map at the pixel, in name order and journalled as created.
  TUzel* CreatePlace(const AnsiString& name, int x, int y);
  // The rows of the places list.
  std::vector<AnsiString> FoundCaptions();
  std::vector<TUzel*> FoundPlaces();
  // The journal lines after the first count.
  std::vector<AnsiString> JournalFrom(int count);
  // The next dialog is an editor of this class: filled, then confirmed or cancelled.
  template <class Editor>
  void Answer(bool ok, std::function<void(Editor&)> fill = nullptr) {
    AnswerDialog([ok, fill](QDialog& dialog) {
      auto* editor = qobject_cast<Editor*>(&dialog);
      ASSERT_NE(editor, nullptr) << "another dialog: " << dialog.metaObject()->className();
      if (fill) fill(*editor);
      (ok ? editor->BOK : editor->BStorno)->click();
    });
  }
};
