// The route document of the main window: saving a route to its file, to a new file or into
// the map's saved routes, the save prompt, opening route files, and the window's caption.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "gps/ui/export_gpx_dialog.h"
#include "model/constants.h"
#include "model/number_functions.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "routing/list_entries.h"
#include "routing/route_list.h"
#include "routing/route_table.h"
#include "shell/command_line.h"
#include "shell/component_state.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/shell/shell_fixture.h"

namespace {

// A search resumes one character after each hit, so overlapping matches count separately: "aa" is
// found twice in "aaa". Text without a match gives 0.
size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class RouteDocuments : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InstallSeamMaps();
  }

  // A route of legs ways from the map's first place, as the route search leaves it: shown and
  // modified.
  TTrasa& PlanRoute(int legs = 3, const AnsiString& name = "Okruh") {
    // The route is built by hand without running a search, and the flags and save controls that go
    // with an unsaved route are then set here too. The returned reference points into the form's
    // route, so it is good only until that route is cleared or replaced.
    TForm1& form = Window();
    auto route = std::make_unique<TTrasa>();
    route->Name = name;
    route->ID = 1;
    TUzel* place = form.WorkingMap->Places->First();
    route->Start(place);
    for (int i = 0; i < legs; ++i) {
      // Ways are numbered from 1, and the remainder keeps the number within the ways of the
      // current place. At i = 2, a place with two ways gives 1 + 2 % 2 = 1, the first way, and a
      // place with five gives the third. Each place reached must have a way, or the remainder
      // divides by zero.
      THrana* way = place->Way(1 + i % place->WayCount());
      // A way does not say in which direction it is walked, so the next place is whichever end the
      // walk is not standing on.
      place = way->Place1 == place ? way->Place2 : way->Place1;
      route->AppendLeg(way, place);
    }
    // The form owns the route from here on. The local pointer is empty after the move, so the code
    // below reaches the route through the form.
    form.Route = std::move(route);
    form.RouteModified = true;
    SetEnabledAll(true, form.MUlozitTrasu, form.BUlozitTrasu, form.MUlozitTrasuJako);
    return *form.Route;
  }

  // A route file of the map, written as saving would.
  AnsiString WriteRouteFile(const AnsiString& name, int legs = 3) {
    TForm1& form = Window();
    const AnsiString file = dir_ / name;
    EXPECT_TRUE(form.WorkingMap->SaveRouteFile(file, PlanRoute(legs)));
    // PlanRoute left its modified route in the form. Clearing it lets the caller start from a
    // window that shows no route, with only the file remaining.
    form.ClearRoute(true);
    return file;
  }

  // A null entry becomes -1 instead of being skipped, so the ids keep the positions of the places
  // in the route.
  static std::vector<int32_t> Ids(TUkazateleNaUzly& places) {
    std::vector<int32_t> ids;
    for (TUzel* place : EntriesOf(places)) ids.push_back(place != nullptr ? place->ID : -1);
    return ids;
  }
  // The place behind each row is read without a null test, so this suits only lists whose rows
  // each carry a place, such as the stops and the avoided places.
  static std::vector<int32_t> RowIds(const TListView& list) {
    std::vector<int32_t> ids;
    for (int i = 0; i < list.Count(); ++i) ids.push_back(static_cast<const TUzel*>(list.Item(i)->Data)->ID);
    return ids;
  }
};

// Only the end of the name counts, and case does not matter. "VYLET.T" stays as typed, while
// "vylet.trip" and "a.t.b" merely contain ".t" and get the extension appended.
TEST_F(RouteDocuments, SavingToANewFileAddsTheExtensionOnlyWhenTheNameLacksIt) {
  struct TCase {
    const char* Typed;
    const char* Written;
  } const cases[] = {{"vylet", "vylet.t"},
                     {"vylet.t", "vylet.t"},
                     {"VYLET.T", "VYLET.T"},
                     {"vylet.trip", "vylet.trip.t"},
                     {"a.t.b", "a.t.b.t"}};
  OpenMaps({105});
  TForm1& form = Window();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    // A new route for each round sets the modified flag and enables the save controls again.
    // Without it the checks below would pass on the state left by the round before.
    PlanRoute();
    // The answer is prepared before the call, because the dialog opens and closes inside
    // SaveRouteFileAs.
    AnswerFile(dir_ / c.Typed);
    EXPECT_TRUE(form.SaveRouteFileAs());
    EXPECT_TRUE(FileExists(dir_ / c.Written));
    EXPECT_EQ(form.RouteFileName, dir_ / c.Written);
    EXPECT_FALSE(form.RouteModified);
    EXPECT_FALSE(form.MUlozitTrasu->isEnabled());
    EXPECT_FALSE(form.BUlozitTrasu->isEnabled());
    EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 0 : " + std::string(c.Written));
    // The folder of the chosen file is kept in the form, where the next save dialog looks for its
    // starting folder.
    EXPECT_EQ(form.SaveFolder, dir_.Path());
  }
}

// After a cancel the route must still count as unsaved: the result is false, no file name is taken
// over and the save command stays enabled, so the user can try again.
TEST_F(RouteDocuments, ACancelledFileDialogSavesNothing) {
  OpenMaps({105});
  TForm1& form = Window();
  PlanRoute();
  CancelFile();
  EXPECT_FALSE(form.SaveRouteFileAs());
  EXPECT_TRUE(form.RouteModified);
  EXPECT_TRUE(form.RouteFileName.empty());
  EXPECT_TRUE(form.MUlozitTrasu->isEnabled());
}

TEST_F(RouteDocuments, TheFileDialogsStartInTheirSavedFolderOrElseTheMapsFolder) {
  OpenMaps({105});
  TForm1& form = Window();
  const AnsiString saved = dir_ / "trasy/";
  ASSERT_TRUE(ForceDirectories(saved));
  const struct {
    AnsiString Saved;
    // Three kinds of saved folder are tried: none at all, one that exists, and one that was not
    // created. The first and the last must both fall back to the folder of the maps.
    AnsiString Expected;
  } cases[] = {{"", maps}, {saved, saved}, {dir_ / "zmizela/", maps}};
  // Both sides of the comparison go through canonicalPath, so a symbolic link in the path or a
  // trailing slash does not make equal folders look different.
  auto folderOf = [](QDialog& dialog) {
    return QDir(static_cast<QFileDialog&>(dialog).directory()).canonicalPath().toStdString();
  };
  auto canonical = [](const AnsiString& folder) {
    return QDir(QString::fromStdString(NativePath(folder))).canonicalPath().toStdString();
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Saved);
    std::string opened;
    form.OpenFolder = c.Saved;
    AnswerDialog([&](QDialog& dialog) {
      opened = folderOf(dialog);
      // The folder is read while the dialog is open, and rejecting it then lets the click return
      // without a file.
      dialog.reject();
    });
    form.MImportTrasyClick();
    EXPECT_EQ(opened, canonical(c.Expected));

    std::string saving;
    PlanRoute();
    form.SaveFolder = c.Saved;
    AnswerDialog([&](QDialog& dialog) {
      saving = folderOf(dialog);
      dialog.reject();
    });
    EXPECT_FALSE(form.SaveRouteFileAs());
    EXPECT_EQ(saving, canonical(c.Expected));
    // The next round starts with no route and nothing marked as unsaved.
    form.RouteModified = false;
    form.ClearRoute(true);
  }
}

TEST_F(RouteDocuments, ARouteFileOfTheOpenMapReopensOverItWithItsStops) {
  OpenMaps({105});
  TForm1& form = Window();
  const AnsiString file = WriteRouteFile("okruh.t");
  // The address is kept only for comparing. If the form still holds the same object after the file
  // is opened, the map was reused and not loaded a second time.
  const TOblast* map = form.WorkingMap.get();
  // PlanRoute walks the same way each time for the same number of legs, so this second route has
  // the stops of the one in the file. The ids are copied before the route is cleared.
  const std::vector<int32_t> expected = Ids(*PlanRoute().Places);
  form.ClearRoute(true);
  // An avoided place is entered by hand to show that opening a route over the same map replaces
  // the stops but leaves this list alone.
  TUzel* avoided = form.WorkingMap->Places->Last();
  form.LVZakazanaMista->List().Add()->Data = avoided;

  form.OpenRouteFile(file, false);

  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(form.WorkingMap.get(), map) << "the map was built again";
  ASSERT_NE(form.Route, nullptr);
  EXPECT_TRUE(form.Route->Complete);
  EXPECT_EQ(Ids(*form.Route->Places), expected);
  EXPECT_EQ(RowIds(form.LVPruchoziMista->List()), expected);
  EXPECT_EQ(form.LVPruchoziMista->List().Item(0)->Caption, form.Route->Places->First()->DisplayName());
  EXPECT_EQ(RowIds(form.LVZakazanaMista->List()), std::vector<int32_t>{avoided->ID});
  EXPECT_EQ(form.RouteFileName, file);
  EXPECT_FALSE(form.RouteModified);
  EXPECT_FALSE(form.RouteInMapList);
  EXPECT_FALSE(form.MUlozitTrasu->isEnabled());
  EXPECT_TRUE(IsEnabled(form.MUlozitTrasuJako));
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 0 : okruh.t");

  // Unchanged since loading, the save command asks for a file.
  CancelFile();
  form.MUlozitTrasuClick();
}

// The file is written while map 106 is open and read with 105 open and modified, so opening it
// means leaving unsaved changes. Button 2 cancels: the map stays and no route appears. Button 1
// goes on without saving, and map 106 opens with the route.
TEST_F(RouteDocuments, ARouteFileOfAnotherMapAsksTheMapPromptFirst) {
  OpenMaps({106});
  const AnsiString file = WriteRouteFile("jinde.t");
  OpenMaps({105});
  TForm1& form = Window();
  MarkMapModified();
  const AnsiString question = ReplaceFirst(Message("UlozitOblast"), "#", "Mapa 0");

  AnswerButton(2);
  form.OpenRouteFile(file, false);
  EXPECT_EQ(asked, std::vector<AnsiString>{question});
  EXPECT_EQ(form.WorkingMap->FileStem, "105");
  EXPECT_EQ(form.Route, nullptr);

  // The cancelled attempt left map 105 open and still modified, so the same call brings up the
  // same question a second time.
  AnswerButton(1);
  form.OpenRouteFile(file, false);
  EXPECT_EQ(form.WorkingMap->FileStem, "106");
  ASSERT_NE(form.Route, nullptr);
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 1 : jinde.t");
}

TEST_F(RouteDocuments, ARouteFileOfAMapThatIsNotInstalledChangesNothing) {
  OpenMaps({106});
  const AnsiString file = WriteRouteFile("jinde.t");
  // The map has to exist while its route file is written, so it is deleted only afterwards. The
  // route file then names a map that cannot be opened.
  ASSERT_TRUE(DeleteFile(maps + "106.obl"));
  OpenMaps({105});
  TForm1& form = Window();
  const TOblast* map = form.WorkingMap.get();
  AnswerButton(0);
  form.OpenRouteFile(file, false);
  // The message begins with the map's number from the route file, which tells the user the map
  // that is needed.
  EXPECT_EQ(asked, std::vector<AnsiString>{"106: " + Message("OblastNenainstalovana")});
  EXPECT_EQ(form.WorkingMap.get(), map);
  EXPECT_EQ(form.Route, nullptr);
}

// Missing files, of the current or the older kind, get one message. Files that exist but do not
// hold a route, including an empty one, get another. Neither may disturb the open map.
TEST_F(RouteDocuments, AFileThatIsMissingOrNoRouteFileIsToldSoAndChangesNothing) {
  OpenMaps({105});
  TForm1& form = Window();
  const TOblast* map = form.WorkingMap.get();
  WriteNative(dir_ / "text.t", "\x01not a route file");
  WriteNative(dir_ / "empty.t", "");
  const struct {
    AnsiString File;
    const char* Key;
  } cases[] = {{dir_ / "chybi.t", "SouborNeexistuje"},
               {dir_ / "stara.t105", "SouborNeexistuje"},
               {dir_ / "text.t", "NeniTrasa"},
               {dir_ / "empty.t", "NeniTrasa"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.File);
    AnswerButton(0);
    form.OpenRouteFile(c.File, false);
    // The messages of earlier rounds stay in the list, so only the newest one is compared.
    EXPECT_EQ(asked.back(), c.File + ": " + Message(c.Key));
    EXPECT_EQ(form.WorkingMap.get(), map);
    EXPECT_EQ(form.Route, nullptr);
  }
}

TEST_F(RouteDocuments, AMissingRouteFileOnTheCommandLineIsToldSoAndTheLastMapsOpen) {
  {
    // The inner scope ends the registry object before the window is created, so the start-up reads
    // a setting that is already written.
    TRegIniFile registry(RegistryKeyPath);
    registry.WriteString("Form1", "OtevrenaOblast", "105");
  }
  const AnsiString file = dir_ / "neni.t";
  // The first entry stands for the program itself, as in argv, so the file to open comes second.
  SetCommandLine({"snehostopy", file});
  AnswerButton(0);
  TForm1& form = Window();
  form.show();
  // With the timer stopped, the start-up step it would run cannot come between showing the window
  // and the checks.
  form.TUvod->stop();
  EXPECT_EQ(asked, std::vector<AnsiString>{file + ": " + Message("SouborNeexistuje")});
  EXPECT_EQ(form.Route, nullptr);
  // Only the program name is left on the command line, so a window created later is not handed
  // this file.
  SetCommandLine({"snehostopy"});
}

// A route file broken off in its route record: the places read become the stops, no route
// is shown, and the search plans them anew.
TEST_F(RouteDocuments, ARouteFileCutShortOrDamagedKeepsItsStopsForTheSearch) {
  preferences.TrasaPouzeZnaceneCesty = false;  // the search may take any way of the map
  OpenMaps({105});
  TForm1& form = Window();
  const AnsiString file = WriteRouteFile("cela.t", 3);
  const std::string whole = *ReadFileBytes(file);
  std::string damaged = whole;
  // The last digit in the file becomes a letter. The length stays the same, so this case tests an
  // unreadable number, while the other one tests a file that ends too early.
  damaged[damaged.find_last_of("0123456789")] = 'x';
  // Three legs make four places, the start and one for each leg. Both kinds of damage hit the end
  // of the file and cost the last place, so three stops remain.
  const struct {
    const char* Name;
    std::string Bytes;
    const char* Key;
    int Stops;
  } cases[] = {{"cut", whole.substr(0, whole.size() - 3), "SouborNeuplny", 3},
               {"damaged", damaged, "SouborPoskozeny", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const AnsiString broken = dir_ / (std::string(c.Name) + ".t");
    WriteNative(broken, c.Bytes);
    AnswerButton(0);
    form.OpenRouteFile(broken, false);
    EXPECT_EQ(asked.back(), broken + ": " + Message(c.Key) + "\n" + Message("TrasaMista"));
    // With no route shown and no file name taken over, a later save is not directed at the broken
    // file.
    EXPECT_EQ(form.Route, nullptr);
    EXPECT_TRUE(form.RouteFileName.empty());
    EXPECT_EQ(form.LVPruchoziMista->List().Count(), c.Stops);
    EXPECT_TRUE(form.BNajdiTrasu->isEnabled());
    // The stops that were rescued are enough for a search, and the route it finds runs through the
    // same three places.
    form.BNajdiTrasuClick();
    ASSERT_NE(form.Route, nullptr);
    EXPECT_EQ(form.Route->Places->Count(), c.Stops);
    // The found route is dropped without being saved, so the next broken file is opened in a
    // window without a route.
    form.RouteModified = false;
    form.ClearRoute(true);
  }
}

TEST_F(RouteDocuments, ARouteFileBrokenBeforeItsRouteIsToldSoWithoutStops) {
  OpenMaps({105});
  TForm1& form = Window();
  const AnsiString file = WriteRouteFile("cela.t", 3);
  const std::string whole = *ReadFileBytes(file);
  const AnsiString broken = dir_ / "kratka.t";
  // A third of the file ends before the route record begins. No place could be read, so the
  // message lacks the line about the stops that the previous test expects.
  WriteNative(broken, whole.substr(0, whole.size() / 3));
  AnswerButton(0);
  form.OpenRouteFile(broken, false);
  EXPECT_EQ(asked.back(), broken + ": " + Message("SouborNeuplny"));
  EXPECT_EQ(form.Route, nullptr);
  EXPECT_EQ(form.LVPruchoziMista->List().Count(), 0);
}

TEST_F(RouteDocuments, AnOlderRouteFileOpensTheMapOfItsLastThreeCharacters) {
  OpenMaps({105});
  TForm1& form = Window();
  form.WorkingMap->SavedRoutes = std::make_unique<TUkazateleNaTrasy>();
  // The list takes over the clone through release, while the form keeps its own route. Adding the
  // form's route itself would give one object two owners.
  form.WorkingMap->SavedRoutes->Add(PlanRoute(2, "Star\xE1").Clone(true).release());
  ASSERT_TRUE(form.WorkingMap->SaveRoutes(maps, nullptr, 100));
  // The older kind of file is made from the map's own list of saved routes, here holding a single
  // route, copied under an ending whose last three characters name the map.
  ASSERT_TRUE(CopyFile(maps + "105.snt", dir_ / "stara.t105", true));
  form.ClearRoute(true);
  // With another map open, the checks below can pass only if the ending "105" really made the
  // window change maps.
  OpenMaps({106});

  form.OpenRouteFile(dir_ / "stara.t105", false);
  EXPECT_EQ(form.WorkingMap->FileStem, "105");
  ASSERT_NE(form.Route, nullptr);
  // The older file is not taken over as the route's file. The caption therefore shows the route's
  // name in place of a file name.
  EXPECT_TRUE(form.RouteFileName.empty());
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 0 : Star\xE1");

  // Saving a change asks for a new file of the current kind.
  form.RouteModified = true;
  AnswerFile(dir_ / "nova");
  form.MUlozitTrasuClick();
  EXPECT_EQ(form.RouteFileName, dir_ / "nova.t");
  // The map is no longer named by the ending of the new file, so its number must be readable from
  // the content.
  EXPECT_EQ(TStat::ReadRouteFileMapList(dir_ / "nova.t"), "105");
}

// The renamed route keeps its id, and the second save finds the stored entry by that id. Matching
// by name would leave two routes in the list, the old one and the new one.
TEST_F(RouteDocuments, ARouteOfTheMapsListIsReplacedByItsIdWhenSavedAgain) {
  OpenMaps({105});
  TForm1& form = Window();
  TTrasa& route = PlanRoute(3, "Prvn\xED");
  // A clone goes into the list, so the form's own route can be renamed below without changing the
  // stored one.
  ASSERT_TRUE(form.SaveRouteToMapList(nullptr, route.Clone(true)));
  EXPECT_TRUE(form.RouteInMapList);
  EXPECT_FALSE(form.RouteModified);
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 0 : Prvn\xED");

  form.Route->Name = "Druh\xE1";
  form.RouteModified = true;
  form.MUlozitTrasuClick();
  EXPECT_FALSE(form.RouteModified);
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 0 : Druh\xE1");
  // The list file holds the one route, under its new name.
  TOblast reread;
  // A separate map object loads the list from disk, so the check covers what was written and not
  // what the open map holds in memory.
  reread.SetFileName("105");
  reread.LoadRoutes("", maps, nullptr, 100);
  ASSERT_NE(reread.SavedRoutes, nullptr);
  ASSERT_EQ(reread.SavedRoutes->Count(), 1);
  EXPECT_EQ(reread.SavedRoutes->First()->Name, "Druh\xE1");
}

// The route save prompt's answers by where the route was stored.
TEST_F(RouteDocuments, TheRouteSavePromptSavesWhereTheRouteBelongs) {
  enum TStore { None, File, BrokenFile, MapList };
  struct TCase {
    const char* What;
    bool Planned;
    bool Modified;
    TStore Store;
    // The answers are used in order. The unwritable file needs two, one for the save question and
    // one to close the error message that follows.
    std::vector<int> Answers;
    int FileDialog;  // -1 none, 0 cancelled, 1 confirmed
    bool Result;
    bool StillModified;
    std::vector<const char*> Asked;
  };
  const TCase cases[] = {
      {"no route", false, false, None, {}, -1, true, false, {}},
      {"unchanged", true, false, None, {}, -1, true, false, {}},
      {"its file", true, true, File, {0}, -1, true, false, {"UlozitTrasu"}},
      {"its file unwritable",
       true,
       true,
       BrokenFile,
       {0, 0},
       -1,
       false,
       true,
       {"UlozitTrasu", "SouborNeulozen"}},
      {"the map's list", true, true, MapList, {0}, -1, true, false, {"UlozitTrasu"}},
      {"a new file", true, true, None, {0}, 1, true, false, {"UlozitTrasu"}},
      {"no file chosen", true, true, None, {0}, 0, false, true, {"UlozitTrasu"}},
      {"dropped", true, true, File, {1}, -1, true, true, {"UlozitTrasu"}},
      {"cancelled", true, true, File, {2}, -1, false, true, {"UlozitTrasu"}},
  };
  OpenMaps({105});
  TForm1& form = Window();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    asked.clear();
    form.ClearRoute(true);
    // The file of an earlier round would make the last check of this one pass or fail wrongly.
    DeleteFile(dir_ / "ulozena.t");
    if (c.Planned) {
      PlanRoute();
      form.RouteModified = c.Modified;
    }
    form.RouteInMapList = c.Store == MapList;
    if (c.Store == File) form.RouteFileName = dir_ / "ulozena.t";
    // The folder "chybi" does not exist, so writing there fails and the route must stay modified.
    if (c.Store == BrokenFile) form.RouteFileName = dir_ / "chybi/ulozena.t";
    for (int answer : c.Answers) AnswerButton(answer);
    if (c.FileDialog == 0) CancelFile();
    if (c.FileDialog == 1) AnswerFile(dir_ / "ulozena");

    EXPECT_EQ(form.ConfirmSaveRoute(), c.Result);

    std::vector<AnsiString> expected;
    for (const char* key : c.Asked) expected.push_back(Message(key));
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(form.RouteModified, c.StillModified);
    // A file is expected only after a real save to a file. "dropped" gives true but stays
    // modified, so nothing is written, and "the map's list" saves successfully to another place.
    const bool written = c.Result && !c.StillModified && (c.Store == File || c.FileDialog == 1);
    EXPECT_EQ(FileExists(dir_ / "ulozena.t"), written);
  }
}

TEST_F(RouteDocuments, ARouteWithPlacesTheMapLacksShowsThePartsThatExist) {
  OpenMaps({105});
  TForm1& form = Window();
  TTrasa& route = PlanRoute(2);
  TUzel stranger;
  stranger.ID = 99999;
  // No way leads to this place and its id is not on the map. The route keeps the address of a
  // local object, so it is cleared below, before that object goes out of scope.
  route.AppendLeg(nullptr, &stranger);
  const AnsiString file = dir_ / "dira.t";
  ASSERT_TRUE(form.WorkingMap->SaveRouteFile(file, route));
  // Two legs give three places of the map, and the stranger comes fourth. The ids are taken now
  // because clearing the form's route also ends the reference.
  const std::vector<int32_t> known = {Ids(*route.Places)[0], Ids(*route.Places)[1], Ids(*route.Places)[2]};
  form.ClearRoute(true);

  AnswerButton(0);
  form.OpenRouteFile(file, false);
  ASSERT_NE(form.Route, nullptr);
  EXPECT_FALSE(form.Route->Complete);
  EXPECT_EQ(RowIds(form.LVPruchoziMista->List()), known);
  EXPECT_EQ(asked, std::vector<AnsiString>{Message("ChybaTrasy")});
}

TEST_F(RouteDocuments, ATemporaryCopyIsShownUnderTheRoutesName) {
  OpenMaps({105});
  TForm1& form = Window();
  const AnsiString file = WriteRouteFile("temp_prohlizet.t");
  // The second argument marks the file as a temporary copy. Its name is not kept as the place to
  // save to, and the caption falls back to the name stored in the route.
  form.OpenRouteFile(file, true);
  EXPECT_TRUE(form.RouteFileName.empty());
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 0 : Okruh");
  // Without a route the caption has the map only; with several maps not even that.
  form.ClearRoute(true);
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 0");
  OpenMaps({105, 106});
  EXPECT_EQ(form.Caption(), "Snehostopy 2.54");
}

TEST_F(RouteDocuments, ARouteFileOnTheCommandLineOpensItsMapsInsteadOfTheLastOnes) {
  for (const char* name : {"z_prikazu.t", "Z_PRIKAZU.T"}) {
    SCOPED_TRACE(name);
    OpenMaps({106});
    const AnsiString file = WriteRouteFile(name);
    // Window() must build a new window after this, since the command line is looked at during
    // start-up. The file was written first because that needs the old window with its map.
    window.reset();
    {
      TRegIniFile registry(RegistryKeyPath);
      // The stored map differs from the map of the route file. Seeing 106 open afterwards shows
      // that the file on the command line took precedence.
      registry.WriteString("Form1", "OtevrenaOblast", "105");
    }
    SetCommandLine({"snehostopy", file});
    TForm1& form = Window();
    form.show();
    form.TUvod->stop();
    ASSERT_NE(form.WorkingMap, nullptr);
    EXPECT_EQ(form.WorkingMap->FileStem, "106");
    ASSERT_NE(form.Route, nullptr);
    EXPECT_EQ(form.RouteFileName, file);
    EXPECT_EQ(form.Caption(), "Snehostopy 2.54 : Mapa 1 : " + std::string(name));
    // The start-up timer leaves it so.
    form.TUvodTimer();
    EXPECT_EQ(form.WorkingMap->FileStem, "106");
    EXPECT_NE(form.Route, nullptr);
    window.reset();
  }
}

// The route to a navigation file: the filter entry chosen in the save dialog decides the format.
class NavigationExport : public RouteDocuments {
 protected:
  void SetUp() override {
    RouteDocuments::SetUp();
    // The export code reaches the options dialog through this global pointer. It is set back to
    // null in TearDown because the dialog is a member and goes away with the fixture.
    FExportGPX = &options;
  }
  void TearDown() override {
    FExportGPX = nullptr;
    RouteDocuments::TearDown();
  }
  void AnswerFileWithFilter(const AnsiString& fileName, int filter) {
    // The name and the filter number are captured by value, since the answer runs only when the
    // dialog opens, after this method has returned.
    AnswerDialog([fileName, filter](QDialog& dialog) {
      auto* files = dynamic_cast<QFileDialog*>(&dialog);
      ASSERT_NE(files, nullptr) << "a file dialog was expected";
      ASSERT_GT(files->nameFilters().size(), filter);
      files->selectNameFilter(files->nameFilters()[filter]);
      files->selectFile(QString::fromStdString(NativePath(fileName)));
      // QFileDialog declares accept as protected, but it is public in QDialog. The call is
      // virtual, so the file dialog's own version still runs.
      static_cast<QDialog*>(files)->accept();
    });
  }
  TFExportGPX options;
};

// The typed name already ends in ".gpx", yet each round expects the extension of the chosen filter
// after it. Entry 0, the GPX format, is left to the next test because it opens a second dialog.
TEST_F(NavigationExport, TheChosenFilterEntryDecidesTheFormatNotTheTypedExtension) {
  struct TCase {
    int filter;
    const char* written;
    const char* start;
  } const cases[] = {
      {1, "trip.gpx.kml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<kml"},
      {2, "trip.gpx.kmz", "PK"},
      {3, "trip.gpx.plt", "OziExplorer Track Point File"},
      {4, "trip.gpx.wpt", "OziExplorer Waypoint File"},
  };
  OpenMaps({105});
  TForm1& form = Window();
  PlanRoute();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.written);
    asked.clear();
    AnswerFileWithFilter(dir_ / "trip.gpx", c.filter);
    AnswerButton(0);
    form.MExportOziClick();
    // A file that was not written reads as empty text, which fails the comparison without an
    // exception and lets the remaining formats run.
    const std::string bytes = ReadFileBytes(dir_ / c.written).value_or("");
    EXPECT_EQ(bytes.substr(0, std::string(c.start).size()), c.start);
    EXPECT_FALSE(FileExists(dir_ / "trip.gpx"));
    EXPECT_EQ(asked, std::vector<AnsiString>{Message("ExportTrasyUspesny")});
  }
}

TEST_F(NavigationExport, GpxGoesThroughTheOptionsDialogAndACancelWritesAndSaysNothing) {
  OpenMaps({105});
  TForm1& form = Window();
  PlanRoute();
  // Two dialogs follow each other, so two answers are prepared in that order: the file first, then
  // the options.
  AnswerFileWithFilter(dir_ / "trip", 0);
  AnswerDialog([](QDialog& dialog) { static_cast<TFExportGPX&>(dialog).BStorno->click(); });
  form.MExportOziClick();
  EXPECT_FALSE(FileExists(dir_ / "trip.gpx"));
  EXPECT_TRUE(asked.empty());

  AnswerFileWithFilter(dir_ / "trip", 0);
  AnswerDialog([](QDialog& dialog) { static_cast<TFExportGPX&>(dialog).BOK->click(); });
  AnswerButton(0);
  form.MExportOziClick();
  EXPECT_NE(ReadFileBytes(dir_ / "trip.gpx").value_or("").find("<trk>"), std::string::npos);
  EXPECT_EQ(asked, std::vector<AnsiString>{Message("ExportTrasyUspesny")});
}

TEST_F(NavigationExport, AFailedWriteShowsAnErrorAndNeverTheSuccessMessage) {
  OpenMaps({105});
  TForm1& form = Window();
  PlanRoute();
  // The loop starts at 1 because entry 0 would ask for the GPX options before writing. Comparing
  // the whole list of messages also shows that no success message came before or after the error.
  for (int filter = 1; filter < 5; ++filter) {
    SCOPED_TRACE(filter);
    asked.clear();
    AnswerFileWithFilter(dir_ / "no_such_folder/trip", filter);
    AnswerButton(0);
    form.MExportOziClick();
    EXPECT_EQ(asked, std::vector<AnsiString>{Message("SouborNeulozen")});
  }
}

TEST_F(NavigationExport, AllWaysGoToOneGpxFileWithoutAMessage) {
  OpenMaps({105});
  TForm1& form = Window();
  AnswerFile(dir_ / "ways");
  form.MExportCestDoGPXClick();
  const std::string gpx = ReadFileBytes(dir_ / "ways.gpx").value_or("");
  // Each way of the map becomes one rte element, so the count of opening tags must equal the
  // number of ways.
  EXPECT_EQ(Occurrences(gpx, "<rte>"), static_cast<size_t>(form.WorkingMap->Ways->Count()));
  EXPECT_TRUE(asked.empty());
  // An extension typed in capitals is accepted as it stands and not doubled.
  AnswerFile(dir_ / "WAYS.GPX");
  form.MExportCestDoGPXClick();
  EXPECT_TRUE(FileExists(dir_ / "WAYS.GPX"));
  EXPECT_FALSE(FileExists(dir_ / "WAYS.GPX.gpx"));
}

// The itinerary as a table: the file name's extension, the table itself, and a failed write.
using RouteTableExport = RouteDocuments;

TEST_F(RouteTableExport, TheTableOfTheItineraryAsShownUnderTheChosenName) {
  struct TCase {
    const char* typed;
    const char* written;
  } const cases[] = {{"trip", "trip.csv"}, {"TRIP.CSV", "TRIP.CSV"}, {"trip.txt", "trip.txt.csv"}};
  OpenMaps({105});
  TForm1& form = Window();
  PlanRoute();
  form.ShowLoadedRoute();
  // Without rows the comparison below would prove little, as it would only match a table with no
  // itinerary in it.
  ASSERT_GT(form.LVItinerar->List().Count(), 0);
  // The expected text is built once from the rows on display, and the file must match it byte for
  // byte under each name.
  const AnsiString table = RouteTableText(*form.Route, form.LVItinerar->List(), form.Names, true);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.typed);
    asked.clear();
    AnswerFile(dir_ / c.typed);
    AnswerButton(0);
    // Triggering the menu action also tests that it is connected to the export. The next test
    // calls the handler directly.
    form.MExportCSV->trigger();
    EXPECT_EQ(ReadFileBytes(dir_ / c.written).value_or(""), table);
    EXPECT_EQ(asked, std::vector<AnsiString>{Message("ExportTrasyUspesny")});
  }
  // "trip.txt" does not end in ".csv", so the table went to "trip.txt.csv" and nothing may exist
  // under the typed name.
  EXPECT_FALSE(FileExists(dir_ / "trip.txt"));
}

TEST_F(RouteTableExport, AFileThatCannotBeWrittenIsReportedAndACancelSaysNothing) {
  OpenMaps({105});
  TForm1& form = Window();
  PlanRoute();
  form.ShowLoadedRoute();
  AnswerFile(dir_ / "no_such_folder/trip");
  AnswerButton(0);
  form.MExportCSVClick();
  EXPECT_EQ(asked, std::vector<AnsiString>{Message("SouborNeulozen")});
  // The error message is removed from the list, so the check after the cancel sees only what the
  // second call says.
  asked.clear();
  CancelFile();
  form.MExportCSVClick();
  EXPECT_TRUE(asked.empty());
}

}  // namespace
