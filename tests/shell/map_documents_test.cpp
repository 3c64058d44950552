// The working map of the main window: opening, joining and detaching maps, saving, and the
// save prompt that guards every change of the map.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/number_functions.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "routing/route.h"
#include "routing/route_search_graph.h"
#include "shell/component_state.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/shell/shell_fixture.h"

namespace {

struct TMenuItem {
  std::string Caption;
  int Tag;
  bool operator==(const TMenuItem&) const = default;
};

std::vector<TMenuItem> Items(const QMenu* menu) {
  std::vector<TMenuItem> items;
  for (const QAction* item : menu->actions()) items.push_back({item->text().toStdString(), item->property("Tag").toInt()});
  return items;
}

void PrintTo(const TMenuItem& item, std::ostream* out) { *out << item.Caption << " (" << item.Tag << ")"; }

// The place of the map at a grid position of one of the seam maps.
TUzel* PlaceAt(TOblast& map, double longitude, double latitude) {
  TUzel* place = map.Places->Nearest(longitude, latitude);
  return place != nullptr && place->Longitude == longitude && place->Latitude == latitude ? place : nullptr;
}

void AddRow(TListView& list, TUzel* place) {
  TListItem* item = list.Add();
  item->Caption = place->DisplayName();
  item->Data = place;
}

struct TPosition {
  double Longitude, Latitude;
  bool operator==(const TPosition&) const = default;
};

std::vector<TPosition> Positions(const TListView& list) {
  std::vector<TPosition> positions;
  for (int i = 0; i < list.Count(); ++i) {
    const auto* place = static_cast<const TUzel*>(list.Item(i)->Data);
    positions.push_back({place->Longitude, place->Latitude});
  }
  return positions;
}

using MapDocuments = ShellTest;

TEST_F(MapDocuments, OneOpenMapOffersItsInstalledNeighboursToJoin) {
  InstallSeamMaps();
  OpenMaps({105});
  TForm1& form = Window();
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 0");
  EXPECT_FALSE(form.SeveralMapsOpen);
  EXPECT_NE(form.MapView, nullptr);
  EXPECT_TRUE(IsVisible(form.MPripojitOblast));
  EXPECT_TRUE(IsEnabled(form.MPripojitOblast));
  EXPECT_EQ(Items(form.MPripojitOblast), (std::vector<TMenuItem>{{"Mapa 1", 106}, {"Mapa 2", 107}}));
  EXPECT_FALSE(IsVisible(form.MOdpojitOblast));
  EXPECT_TRUE(IsEnabled(form.MOtevritTrasu));
  EXPECT_TRUE(form.CMeritkoMapyWidget->isEnabled());

  // A neighbour that is no longer installed gets no item.
  ASSERT_TRUE(DeleteFile(maps + "107.obl"));
  OpenMaps({105});
  EXPECT_EQ(Items(form.MPripojitOblast), (std::vector<TMenuItem>{{"Mapa 1", 106}}));
}

TEST_F(MapDocuments, JoiningAMapKeepsTheStopsAndAvoidedPlacesByPosition) {
  InstallSeamMaps();
  OpenMaps({105});
  TForm1& form = Window();
  TOblast& map = *form.WorkingMap;
  const double step = layout.Step;
  TUzel* a = PlaceAt(map, 16.0 + step, 49.0 + step);
  TUzel* b = PlaceAt(map, 16.0 + 2 * step, 49.0 + 2 * step);
  TUzel* c = PlaceAt(map, 16.0, 49.0 + 3 * step);
  ASSERT_TRUE(a && b && c);
  TListView& via = form.LVPruchoziMista->List();
  TListView& avoid = form.LVZakazanaMista->List();
  // Two rows of one place in a row become one.
  for (TUzel* stop : {a, b, b, c}) AddRow(via, stop);
  AddRow(avoid, c);
  AddRow(avoid, c);
  const TPosition at[] = {{a->Longitude, a->Latitude}, {b->Longitude, b->Latitude}, {c->Longitude, c->Latitude}};

  form.MPripojOblastClick(106);

  EXPECT_TRUE(form.SeveralMapsOpen);
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54");
  EXPECT_EQ(Positions(via), (std::vector<TPosition>{at[0], at[1], at[2]}));
  EXPECT_EQ(Positions(avoid), (std::vector<TPosition>{at[2], at[2]}));
  for (int i = 0; i < via.Count(); ++i) {
    const auto* place = static_cast<const TUzel*>(via.Item(i)->Data);
    EXPECT_NE(form.WorkingMap->Places->FindById(place->ID), nullptr) << "a stop outside the new map";
    EXPECT_EQ(via.Item(i)->Caption, place->DescriptiveName(true));
  }
  EXPECT_FALSE(form.PZakazanaMista->isHidden());
  EXPECT_EQ(Items(form.MOdpojitOblast), (std::vector<TMenuItem>{{"Mapa 0", 105}, {"Mapa 1", 106}}));
  EXPECT_TRUE(IsVisible(form.MOdpojitOblast));
  // The joined map's neighbours are the maps that are not open yet.
  EXPECT_EQ(Items(form.MPripojitOblast), (std::vector<TMenuItem>{{"Mapa 2", 107}}));
}

TEST_F(MapDocuments, DetachingAMapAsksBothPromptsAndEmptiesTheLists) {
  InstallSeamMaps();
  OpenMaps({105, 106});
  TForm1& form = Window();
  TUzel* place = form.WorkingMap->Places->First();
  AddRow(form.LVPruchoziMista->List(), place);
  AddRow(form.LVZakazanaMista->List(), place);
  form.Route = std::make_unique<TTrasa>();
  form.Route->Start(place);
  form.RouteModified = true;
  MarkMapModified();
  const AnsiString mapQuestion = ReplaceFirst(Message("UlozitOblast"), "#", form.WorkingMap->Name);
  AnswerButton(1);
  AnswerButton(1);

  form.MOdpojOblastClick(106);

  EXPECT_EQ(asked, (std::vector<AnsiString>{mapQuestion, Message("UlozitTrasu")}));
  ASSERT_EQ(form.Catalogue->OpenHeaders->Count(), 1);
  EXPECT_EQ(form.Catalogue->OpenHeaders->Item(0)->ID, 105);
  EXPECT_EQ(form.Route, nullptr);
  EXPECT_EQ(form.LVPruchoziMista->List().Count(), 0);
  EXPECT_EQ(form.LVZakazanaMista->List().Count(), 0);
  EXPECT_TRUE(form.PZakazanaMista->isHidden());
  EXPECT_FALSE(IsVisible(form.MOdpojitOblast));
  EXPECT_FALSE(form.MapModified());
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 0");
}

TEST_F(MapDocuments, ACancelledPromptLeavesTheMapsAsTheyWere) {
  InstallSeamMaps();
  OpenMaps({105, 106});
  TForm1& form = Window();
  const TOblast* before = form.WorkingMap.get();
  MarkMapModified();
  AnswerButton(2);
  form.MOdpojOblastClick(106);
  EXPECT_EQ(form.WorkingMap.get(), before);
  EXPECT_EQ(form.Catalogue->OpenHeaders->Count(), 2);
  EXPECT_TRUE(form.MapModified());

  AnswerButton(2);
  form.MPripojOblastClick(107);
  EXPECT_EQ(form.WorkingMap.get(), before);
  EXPECT_EQ(form.Catalogue->OpenHeaders->Count(), 2);
}

TEST_F(MapDocuments, TheOpenMapCommandReplacesTheWorkingMapAndACancelChangesNothing) {
  InstallSeamMaps();
  OpenMaps({105});
  TForm1& form = Window();
  AnswerOpenMaps({106, 107});
  form.BOtevritOblast->click();
  ASSERT_NE(form.WorkingMap, nullptr);
  EXPECT_EQ(form.WorkingMap->FileStem, "106;107");
  EXPECT_EQ(form.Catalogue->OpenHeaders->Count(), 2);

  const TOblast* before = form.WorkingMap.get();
  AnswerOpenMaps({});
  form.MOtevritOblast->trigger();
  EXPECT_EQ(form.WorkingMap.get(), before);
  // Confirming with nothing chosen (the empty search tab) is a cancel too.
  AnswerDialog([](QDialog& dialog) {
    auto& chooser = dynamic_cast<TFOblast&>(dialog);
    chooser.PCOblasti->setCurrentIndex(3);
    chooser.LVOblasti1DblClick();
  });
  form.MOtevritOblast->trigger();
  EXPECT_EQ(form.WorkingMap.get(), before);
  EXPECT_EQ(form.Catalogue->OpenHeaders->Count(), 2);

  // A modified map is asked about first; cancelling that shows no dialog.
  MarkMapModified();
  AnswerButton(2);
  form.MOtevritOblast->trigger();
  EXPECT_EQ(form.WorkingMap.get(), before);
}

// The save prompt's answers, with the map's file afterwards. The map's save item stays hidden, as it is
// outside the editing mode: a hidden item reads as disabled, yet the edits are asked about.
TEST_F(MapDocuments, TheMapSavePromptSavesDropsOrCancels) {
  struct TCase {
    const char* What;
    bool Open;
    bool Modified;
    std::vector<int> Answers;
    bool WriteFails;
    bool Result;
    bool Saved;
    std::vector<const char*> Asked;  // keys; "UlozitOblast" with the map's name
  };
  const TCase cases[] = {
      {"no map", false, false, {}, false, true, false, {}},
      {"unchanged map", true, false, {}, false, true, false, {}},
      {"saved", true, true, {0, 0}, false, true, true, {"UlozitOblast", "PrepsatOblast"}},
      {"not overwritten", true, true, {0, 1}, false, false, false, {"UlozitOblast", "PrepsatOblast"}},
      {"dropped", true, true, {1}, false, true, false, {"UlozitOblast"}},
      {"cancelled", true, true, {2}, false, false, false, {"UlozitOblast"}},
      {"failed write", true, true, {0, 0, 0}, true, false, false, {"UlozitOblast", "PrepsatOblast", "SouborNeulozen"}},
  };
  InstallSeamMaps();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    window.reset();
    asked.clear();
    ASSERT_TRUE(WriteSeamRegions(maps, layout, 1));
    TForm1& form = Window();
    if (c.Open) OpenMaps({105});
    if (c.Modified) {
      form.WorkingMap->Places->First()->Name = "Nov\xE9 jm\xE9no";
      MarkMapModified();
    }
    if (c.WriteFails) {
      // A folder in the way of the map file: the new file cannot take its place.
      ASSERT_TRUE(DeleteFile(maps + "105.obl"));
      ASSERT_TRUE(ForceDirectories(maps + "105.obl"));
    }
    for (int answer : c.Answers) AnswerButton(answer);

    EXPECT_EQ(form.ConfirmSaveMap(), c.Result);

    std::vector<AnsiString> expected;
    for (const char* key : c.Asked)
      expected.push_back(std::string(key) == "UlozitOblast" ? ReplaceFirst(Message(key), "#", "Mapa 0") : Message(key));
    EXPECT_EQ(asked, expected);
    if (c.Open) {
      EXPECT_EQ(form.MapModified(), c.Modified && !c.Saved);
    }
    if (c.WriteFails) {
      ASSERT_TRUE(std::filesystem::remove(maps + "105.obl"));
      continue;
    }
    const std::optional<std::string> file = ReadFileBytes(maps + "105.obl");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->find("Nov\xE9 jm\xE9no") != std::string::npos, c.Saved);
  }
}

TEST_F(MapDocuments, SavingTheMapPutsTheSaveAndUndoCommandsToRest) {
  InstallSeamMaps();
  OpenMaps({105});
  TForm1& form = Window();
  MarkMapModified();
  AnswerButton(0);
  form.BUlozitOblast->click();
  EXPECT_EQ(asked, (std::vector<AnsiString>{Message("PrepsatOblast")}));
  EXPECT_FALSE(form.MapModified());
  EXPECT_FALSE(form.BUlozitOblast->isEnabled());
}

TEST_F(MapDocuments, AMapIdThatIsNotInstalledAddsNothing) {
  InstallSeamMaps();
  OpenMaps({105});
  TForm1& form = Window();
  form.RebuildMapKeepingStops(999);
  ASSERT_EQ(form.Catalogue->OpenHeaders->Count(), 1);
  EXPECT_EQ(form.Catalogue->OpenHeaders->Item(0)->ID, 105);
  EXPECT_NE(form.MapView, nullptr);
}

// A map file that the catalogue took in but that cannot be read whole opens as far as it was
// read, joined or alone, and the message names the file and what was wrong with it.
TEST_F(MapDocuments, AMapFileReadInPartOpensWhatWasReadAndSaysSo) {
  InstallSeamMaps();
  const AnsiString file = maps + "105.obl";
  const std::string whole = *ReadFileBytes(file);
  const struct {
    const char* Name;
    std::optional<std::string> Bytes;
    const char* Key;
    std::vector<int> Open;
  } cases[] = {{"cut short", whole.substr(0, whole.size() - 2), "SouborNeuplny", {105}},
               {"cut short, joined", whole.substr(0, whole.size() - 2), "SouborNeuplny", {106, 105}},
               {"gone", std::nullopt, "SouborNecitelny", {105}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    WriteNative(file, whole);
    window.reset();
    asked.clear();
    TForm1& form = Window();
    form.Catalogue->ScanMapFolder(maps);
    if (c.Bytes) {
      WriteNative(file, *c.Bytes);
    } else {
      ASSERT_TRUE(DeleteFile(file));
    }
    AnswerButton(0);
    form.Catalogue->OpenHeaders->Clear();
    for (int id : c.Open) form.Catalogue->OpenHeaders->Add(form.Catalogue->Headers->FindById(id));
    form.BuildWorkingMap(true);
    EXPECT_EQ(asked, std::vector<AnsiString>{file + ": " + Message(c.Key) + "\n" + Message("MapaCast")});
    ASSERT_NE(form.WorkingMap, nullptr);
    EXPECT_NE(form.MapView, nullptr);
  }
  WriteNative(file, whole);
  window.reset();
  asked.clear();
  OpenMaps({105});
  EXPECT_TRUE(asked.empty()) << "a whole file is opened without a word";
}

// A map large enough for its search graph to be made while it opens: it has the graph for its
// places once opened and once joined to another, and closing it while the graph's landmarks
// are still being made aside leaves nothing reading it.
TEST_F(MapDocuments, ALargeMapHasItsSearchGraphOnceOpenedAndJoined) {
  layout.Columns = 150;
  layout.Rows = 140;
  layout.PlacesPerMedia = 0;
  ASSERT_TRUE(WriteSeamRegions(maps, layout, 2));
  OpenMaps({105});
  TForm1& form = Window();
  ASSERT_GE(form.WorkingMap->Places->Count(), TRouteSearchGraph::kPlacesForLandmarksAside);
  ASSERT_NE(form.WorkingMap->SearchGraph, nullptr);
  EXPECT_TRUE(form.WorkingMap->SearchGraph->IsCurrentFor(*form.WorkingMap));
  EXPECT_EQ(form.WorkingMap->SearchGraph->PlaceCount(), form.WorkingMap->Places->Count());

  form.MPripojOblastClick(106);
  ASSERT_TRUE(form.SeveralMapsOpen);
  ASSERT_NE(form.WorkingMap->SearchGraph, nullptr);
  EXPECT_TRUE(form.WorkingMap->SearchGraph->IsCurrentFor(*form.WorkingMap)) << "the joined map's graph";
  form.CloseMap();
}

}  // namespace
