/*
 * Sets up what the trip editor works on and answers the dialogs it opens. The constructor installs
 * and scans a map in one scratch folder and puts the diary in another, then a test makes a trip
 * and passes it to Execute. There the hook records message boxes and leaves the editor to the
 * test, while the archive helpers prepare or inspect the diary's working copy.
 */
#include "tests/diary/ui/trip_dialog_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "diary/map_trip_routes.h"
#include "diary/name_list_file.h"
#include "platform/files/file_system.h"
#include "platform/ui/modal.h"
#include "platform/zip/zip_archive.h"
#include "tests/diary/installed_test_map.h"

TripDialogTest::TripDialogTest() {
  // The literal is split because a hex escape takes every hex digit that follows, and e and b are
  // such digits.
  EXPECT_TRUE(InstallTestMap(maps.Path(), "Okruh", "H\xF8" "eben"));
  catalogue.ScanMapFolder(maps.Path());
  diary = std::make_unique<TDenik>(work.Path() + "temp.dnz");
  dialog.MapsFolder = maps.Path();
  FZprava = &box;
  DeleteFile(BikeListPath());
}

TripDialogTest::~TripDialogTest() {
  // The global must not outlive box, the member it points to.
  FZprava = nullptr;
  DeleteFile(BikeListPath());
}

TVylet* TripDialogTest::NewTrip() {
  auto* trip = new TVylet;
  trip->ID = diary->MaxId() + 1;
  diary->Add(trip);
  return trip;
}

bool TripDialogTest::Execute(TVylet* trip, const std::function<void(TFVylet&)>& answer, const AnsiString& routeFile) {
  TModalHookScope hook([&](QDialog& shown) {
    if (auto* message = dynamic_cast<TFZprava*>(&shown)) {
      messages.push_back(message->LText->text());
      message->B1->click();
      return;
    }
    answer(static_cast<TFVylet&>(shown));
  });
  return dialog.Execute(diary.get(), 0, &catalogue, trip, routeFile, nullptr);
}

AnsiString TripDialogTest::RouteFile(int32_t routeId, const AnsiString& name) {
  TMapTripRoutes files(catalogue, maps.Path(), nullptr);
  const AnsiString path = work.Path() + name;
  EXPECT_TRUE(files.WriteMapRoute(7, routeId, path));
  return path;
}

bool TripDialogTest::HasMember(const AnsiString& name) const {
  TZipArchive zip;
  // A working copy that cannot be opened counts as not having the member.
  return zip.OpenRead(diary->WorkingCopyPath) && zip.Contains(name);
}

void TripDialogTest::AddMember(const AnsiString& name) {
  TZipArchive zip;
  ASSERT_TRUE(zip.OpenUpdate(diary->WorkingCopyPath));
  ASSERT_TRUE(zip.AddBytes(name, "route"));
  ASSERT_TRUE(zip.Close());
}

void TripDialogTest::ExpectFieldsKept(TVylet* trip, const AnsiString& routeFile) {
  Execute(
      trip,
      [](TFVylet& shown) {
        EXPECT_EQ(shown.EDelka->text(), "12");
        EXPECT_TRUE(shown.RBTrasaSoubor->isChecked());
        shown.BStorno->click();
      },
      routeFile);
}
