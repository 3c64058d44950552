#pragma once
// A small map for the way editor's tests, and the editor called through the modal hook with
// its message boxes and point-entry dialogs answered from the test.

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/ui/point_entry_dialog.h"
#include "editing/ui/way_dialog.h"
#include "model/ui/message_box.h"
#include "regions/region.h"

class TWayDialogTest : public testing::Test {
 protected:
  TWayDialogTest();
  ~TWayDialogTest() override;

  // Places 1..5 in a row west to east ("Kozlov", "Kaplice", "Kamenice", "Lhota", "Beroun"),
  // then a tourist stamp and a cache; ways 0 (1-2, with shape and profile) and 5 (2-3).
  TOblast map;
  TUzel* Place(int32_t id) const;
  THrana* WayById(int32_t id) const;

  TFZprava messages;
  TFProfilTvar pointEntry;
  TFCesta dialog;

  // The texts of the message boxes shown, and the answer each gets (0 yes/OK, 1 no).
  std::vector<std::string> shown;
  int answer = 0;
  // The file the open dialog gives; empty: cancelled.
  AnsiString chosenFile;
  // Fills the point-entry dialog; empty: cancelled.
  std::function<bool(TFProfilTvar&)> enterPoint;

  bool Execute(int mode, THrana* way, const std::function<void(TFCesta&)>& act);
  // A new way appended to the map, as the callers make one.
  THrana* NewWay();
  // Chooses end place n by its ID through the box, as the user does.
  static void ChooseEnd(TFCesta& d, int n, int32_t placeId);
  // The navigation-file readers the program gives the editor.
  void UseProgramReaders();
};
