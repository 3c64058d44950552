// Screenshots under the offscreen platform: the workbench's four tabs on the sample region.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <iostream>

#include "editing/ui/workbench_window.h"
#include "mapview/pictograms.h"
#include "model/name_tables.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/preference_values.h"
#include "regions/region.h"
#include "regions/region_joins.h"
#include "tools/region_generator.h"

namespace {

// Opens the workbench once on a generated region, steps through its four tabs inside the modal
// hook and saves a picture of each into the current folder. Row counts are noted on the way and
// compared with the region's places, ways and objects after the window has closed. The pictures
// themselves are not compared with anything; the test only checks that they can be saved.
TEST(WorkbenchScreenshots, TheFourTabsOnTheSampleRegion) {
  std::unique_ptr<TOblast> region = GenerateSampleRegion(SampleRegionSeed);
  // Two joins are added so that the fourth tab has rows to show.
  for (auto [id, side] : {std::pair{102, jsEast}, std::pair{103, jsSouth}}) {
    auto join = std::make_unique<TSpojOblast>();
    join->MapId = id;
    join->Side = side;
    region->Joins->Add(std::move(join));
  }
  TImageList icons(PictogramSize, PictogramSize);
  AddPictograms(icons);
  TNazvyKonstant names;
  names.FillFromFile("");
  TNastaveni settings;
  TFAdmin admin;
  admin.Settings = &settings;
  admin.ListImages = &icons;
  admin.resize(1000, 560);
  const char* files[] = {"workbench_places.png", "workbench_ways.png", "workbench_objects.png",
                         "workbench_joins.png"};
  int rows[4] = {};
  // Nothing in this run opens a second window, so the dialog is taken for the workbench without a
  // check.
  TModalHookScope hook([&](QDialog& d) {
    auto& shown = static_cast<TFAdmin&>(d);
    for (int tab = 0; tab < 4; ++tab) {
      shown.PC->setCurrentIndex(tab);
      TQtListView* list = tab == 0 ? shown.LVUzly : tab == 1 ? shown.LVHrany : tab == 2 ? shown.LVEntity : shown.LVOblasti;
      rows[tab] = list->List().Count();
      // Index 2 is the third row, so a list with two rows or fewer is left without this selection.
      if (rows[tab] > 2) list->List().SetItemIndex(2);
      // The tab change and the selection have to be laid out and painted before the grab.
      QApplication::processEvents();
      const QString file = QDir::current().absoluteFilePath(files[tab]);
      EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
      std::cout << "Screenshot: " << file.toStdString() << std::endl;
    }
    shown.BZavrit->click();
  });
  // False because nothing was edited. No catalogue is passed.
  EXPECT_FALSE(admin.Open(nullptr, region.get(), nullptr, &names));
  EXPECT_EQ(rows[0], region->Places->Count());
  EXPECT_EQ(rows[1], region->Ways->Count());
  EXPECT_EQ(rows[2], region->Objects->Count());
}

}  // namespace
