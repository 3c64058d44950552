/*
 * Builds the small map that the way editor's tests share and drives the editor without a user.
 * Execute opens the editor under a modal hook that tells the dialogs apart by type: the editor
 * gets the test's own action, and the message boxes, point entries and file choices which that
 * action brings up come back to the same hook and are answered from the fixture's fields. Those
 * fields must therefore be set before the step that opens the dialog.
 */
#include <gtest/gtest.h>

#include "tests/editing/ui/way_dialog_fixture.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>

#include "editing/ui/place_combo_model.h"
#include "gps/gps_shape.h"
#include "gps/way_import.h"
#include "model/way.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "tests/support/region_builder.h"

TWayDialogTest::TWayDialogTest() {
  const char* names[] = {"Kozlov", "Kaplice", "Kamenice", "Lhota", "Beroun"};
  for (int i = 0; i < 5; ++i) AddTestPlace(map, i + 1, names[i], 16.0 + 0.01 * i, 49.0 + 0.002 * i);
  AddTestPlace(map, 6, "Kamen razitko", 16.015, 49.01)->PlaceType = 81;
  AddTestPlace(map, 7, "Kapsa kes", 16.025, 49.01)->PlaceType = 83;
  THrana* first = AddTestWay(map, 0, 1, 2);
  first->Name = "Stezka";
  first->Length = 2;
  first->Shape->Add(16.003, 49.001);
  first->Shape->Add(16.006, 49.0015);
  first->Profile->Add(0.5, 300);
  first->Profile->Add(1.5, 320);
  first->HikingCodes->Add(2);
  first->HikingCode = 2;
  THrana* second = AddTestWay(map, 5, 2, 3);
  second->Length = 1.5;
  map.LinkReferences(nullptr, 0);
  map.ComputeBoundingBox();
  // These globals point at members of the fixture, so the destructor has to clear them, or they
  // would outlive the dialogs they point to.
  FZprava = &messages;
  FProfilTvar = &pointEntry;
}

TWayDialogTest::~TWayDialogTest() {
  FZprava = nullptr;
  FProfilTvar = nullptr;
}

TUzel* TWayDialogTest::Place(int32_t id) const { return map.Places->FindById(id); }

THrana* TWayDialogTest::WayById(int32_t id) const { return map.Ways->FindById(id); }

bool TWayDialogTest::Execute(int mode, THrana* way, const std::function<void(TFCesta&)>& act) {
  TModalHookScope hook([&](QDialog& d) {
    if (auto* box = qobject_cast<TFZprava*>(&d)) {
      shown.push_back(FromQString(box->LText->text()));
      (answer == 0 ? box->B1 : box->B2)->click();
    } else if (auto* entry = qobject_cast<TFProfilTvar*>(&d)) {
      if (enterPoint && enterPoint(*entry)) entry->BOK->click();
    } else if (auto* files = qobject_cast<QFileDialog*>(&d)) {
      if (chosenFile.empty()) {
        files->reject();
      } else {
        files->selectFile(ToQString(chosenFile));
        // QFileDialog's own accept is protected, while QDialog's is public; the call is virtual,
        // so the file dialog still runs its own checks on the selected file.
        static_cast<QDialog*>(files)->accept();
      }
    } else if (auto* editor = qobject_cast<TFCesta*>(&d)) {
      act(*editor);
    }
  });
  return dialog.Execute(mode, &map, nullptr, way, nullptr);
}

THrana* TWayDialogTest::NewWay() {
  auto way = std::make_unique<THrana>();
  THrana* made = way.get();
  map.Ways->Add(way.release());
  return made;
}

void TWayDialogTest::ChooseEnd(TFCesta& d, int n, int32_t placeId) {
  QComboBox& box = n == 1 ? *d.CUzel1 : *d.CUzel2;
  auto& model = *static_cast<TPlaceComboModel*>(box.model());
  for (int i = 0; i < model.Count(); ++i) {
    if (model.Place(i)->ID == placeId) box.setCurrentIndex(i);
  }
  // Setting the index from code does not emit activated, the signal of a user's choice, so the
  // handler is called by hand. An ID that the box does not offer leaves the old index, and the
  // handler still runs.
  if (n == 1)
    d.CUzel1Select();
  else
    d.CUzel2Select();
}

void TWayDialogTest::UseProgramReaders() {
  dialog.ReadWays = [](const AnsiString& extension, TUkazateleNaHrany& ways, const AnsiString& file,
                       double coefficient, int32_t firstId, bool profile) {
    ImportWaysByExtension(extension, ways, file, coefficient, firstId, profile);
  };
  dialog.ReadShapeFromGps = [](TBody& points, const AnsiString& file) { ImportShapeFromGps(points, file, true); };
}
