#pragma once
// The trip editor answered through the modal hook: an installed map with two saved routes,
// a diary whose working copy lies in a scratch folder, and the message box recorded.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "diary/diary.h"
#include "diary/ui/trip_dialog.h"
#include "model/ui/message_box.h"
#include "regions/catalogue.h"
#include "tests/platform/files/scratch_folder.h"

class TripDialogTest : public testing::Test {
 protected:
  TripDialogTest();
  ~TripDialogTest() override;

  // A new trip in the diary, numbered after the others.
  TVylet* NewTrip();
  // Shows the dialog for the trip; answer fills it and presses a button. Message boxes are
  // recorded and answered with OK.
  bool Execute(TVylet* trip, const std::function<void(TFVylet&)>& answer, const AnsiString& routeFile = "");
  // The dialog opened on routeFile keeps the trip's 12 km and takes the file without a route.
  void ExpectFieldsKept(TVylet* trip, const AnsiString& routeFile);
  // A stand-alone route file of saved route routeId, written in the scratch folder.
  AnsiString RouteFile(int32_t routeId, const AnsiString& name);
  // The working copy holds this member.
  bool HasMember(const AnsiString& name) const;
  void AddMember(const AnsiString& name);

  TScratchFolder maps;
  TScratchFolder work;
  TStat catalogue;
  std::unique_ptr<TDenik> diary;
  TFZprava box;
  TFVylet dialog;
  std::vector<QString> messages;
};
