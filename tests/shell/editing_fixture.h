#pragma once
// The main window over the sample region in edit mode, with helpers for the edits the
// editing commands make: journalled places, the captions and places of the places list.

#include <vector>

#include "platform/text/ansi_string.h"
#include "tests/shell/planning_fixture.h"

class EditingTest : public PlanningTest {
 protected:
  // The window over the sample region, drawn, in edit mode.
  TForm1& Editing();
  // A new place of the working map at the pixel, in name order and journalled as created.
  TUzel* CreatePlace(const AnsiString& name, int x, int y);
  // The rows of the places list.
  std::vector<AnsiString> FoundCaptions();
  std::vector<TUzel*> FoundPlaces();
  // The journal lines after the first count.
  std::vector<AnsiString> JournalFrom(int count);
};
