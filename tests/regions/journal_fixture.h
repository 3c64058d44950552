#pragma once
// A small hand-made map for the journal and edit tests: four places in a triangle with a
// fifth on its own, three ways, two map objects, two media items with files to re-read them
// from, and a join.

#include <memory>

#include "platform/text/ansi_string.h"
#include "regions/region.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/region_builder.h"

// Places 1 Alpha, 2 Beta, 3 Gama (a tourist stamp), 4 Delta, 5 Samota (no ways); ways 1
// Alpha-Beta, 2 Beta-Gama, 3 Gama-Alpha; objects 1 and 2; media 1 (at Alpha) and 2, whose
// source files lie in folder.
inline std::unique_ptr<TOblast> JournalFixture(const TScratchFolder& folder) {
  auto map = std::make_unique<TOblast>();
  map->SetFileName("9");
  map->ID = 9;
  map->CountryCode = 1;
  map->Joins->Parse("12S1;");
  AddTestPlace(*map, 1, "Alpha", 16.1, 49.1)->MediaIds = {1};
  AddTestPlace(*map, 2, "Beta", 16.2, 49.1);
  AddTestPlace(*map, 4, "Delta", 16.35, 49.3);
  AddTestPlace(*map, 3, "Gama", 16.2, 49.2)->PlaceType = TouristStampPlaceType;
  AddTestPlace(*map, 5, "Samota", 16.4, 49.4);
  AddTestWay(*map, 1, 1, 2)->Shape->Add(16.15, 49.09);
  AddTestWay(*map, 2, 2, 3)->Profile->Add(0.5, 420);
  THrana* marked = AddTestWay(*map, 3, 3, 1);
  marked->HikingCodes->Add(2);
  marked->HikingCode = 2;
  for (int id = 1; id <= 2; ++id) {
    auto object = std::make_unique<TEntita>();
    object->ID = id;
    object->Name = id == 1 ? "Les" : "Louka";
    object->NameDisplayMode = ndmMiddle;
    object->Vertices->Add(16.1 + id * 0.01, 49.15);
    object->Vertices->Add(16.12 + id * 0.01, 49.16);
    map->Objects->Add(object.release());
  }
  AddTestMedia(*map, 1, "a.jpg", mkWinterPhoto, "photo bytes")->SourcePath = folder / "a.jpg";
  AddTestMedia(*map, 2, "b.txt", mkPlainText, "text bytes")->SourcePath = folder / "b.txt";
  WriteNative(folder / "a.jpg", "photo bytes");
  WriteNative(folder / "b.txt", "text bytes");
  map->LinkReferences(nullptr, 0);
  return map;
}
