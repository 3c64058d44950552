// Screenshots under the offscreen platform: the way editor on both tabs with a way of the
// sample region, and the point-entry dialog in each notation.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <iostream>

#include "editing/ui/point_entry_dialog.h"
#include "editing/ui/way_dialog.h"
#include "mapview/pictograms.h"
#include "model/name_tables.h"
#include "model/way.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "regions/region.h"
#include "tests/editing/ui/screenshot.h"
#include "tools/region_generator.h"

namespace {

// Beyond finding a way and saving each picture, nothing is checked here: what the windows look
// like is left to whoever opens the PNG files.
TEST(Screenshots, TheWayEditorOnBothTabsAndThePointEntryDialogInEachNotation) {
  std::unique_ptr<TOblast> region = GenerateSampleRegion(SampleRegionSeed);
  // A named, marked way with the longest shape.
  THrana* way = nullptr;
  for (THrana* candidate : *region->Ways) {
    // Both end places are needed for a named way, and a profile with points is needed because its
    // first row gets selected for the second picture.
    if (candidate->Place1 == nullptr || candidate->Place2 == nullptr || candidate->Profile->Count() == 0) continue;
    // The strict comparison keeps the earlier way when two shapes are equally long.
    if (way == nullptr || candidate->Shape->Count() > way->Shape->Count()) way = candidate;
  }
  ASSERT_NE(way, nullptr);
  // Declared before the editor, which holds a pointer to it, so the list is destroyed after the
  // editor.
  TImageList icons(PictogramSize, PictogramSize);
  AddPictograms(icons);
  TNazvyKonstant names;
  names.FillFromFile("");
  TFCesta editor;
  editor.PlaceIcons = &icons;
  editor.resize(1000, 620);
  {
    // The block limits this hook to the way editor, whose type the cast relies on; the point-entry
    // dialog gets hooks of its own below.
    TModalHookScope hook([](QDialog& d) {
      auto& shown = static_cast<TFCesta&>(d);
      // A middle row puts the marker inside the shape and not at its end; with 9 rows it is row 4.
      shown.LVTvar->List().SetItemIndex(shown.LVTvar->List().Count() / 2);
      Shot(shown, "way_editor_shape.png");
      shown.PCData->setCurrentWidget(shown.TSProfil);
      shown.LVProfil->List().SetItemIndex(0);
      Shot(shown, "way_editor_profile.png");
      shown.BStorno->click();
    });
    editor.Execute(1, region.get(), nullptr, way, &names);
  }
  TFProfilTvar entry;
  const char* files[] = {"point_entry_decimal.png", "point_entry_minutes.png", "point_entry_seconds.png"};
  // The same number is the index in CZapis and in the file names, so both must keep the order
  // decimal, minutes, seconds.
  for (int notation = 0; notation < 3; ++notation) {
    entry.CZapis->setCurrentIndex(notation);
    entry.E1->setText("49.195060");
    entry.E2->setText("-16.608010");
    TModalHookScope hook([&](QDialog& d) {
      Shot(d, files[notation]);
      static_cast<TFProfilTvar&>(d).BOK->click();
    });
    entry.Execute(1, true);
  }
}

}  // namespace
