// The generator commands of "&Funkce" on the sample region and generated regions, writing
// into a scratch output folder: their menu items, the open map's pictures and lists, the data
// file and the overview of the installed maps, the runs over saved routes and route files,
// the media and photo files and the tourist stamps of every map.

#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "editing/stamp_import.h"
#include "language/message_texts.h"
#include "model/media_item.h"
#include "model/place.h"
#include "output/generators/generator_settings.h"
#include "output/generators/media_exports.h"
#include "output/generators/overview_frames.h"
#include "output/ui/export_html_dialog.h"
#include "output/ui/export_xml_dialog.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/graphics/jpeg.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "routing/route_list.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/region_builder.h"
#include "tools/region_generator.h"

namespace {

// In menu order; all have Tag -1.
constexpr const char* kGenerators[] = {"Vygenerujmapy1", "VygenerujCSV1", "Vygenerujinfoooblastech1",
                                       "Vygenerujseznammst1", "Vygenerujcelkovoumapu1", "Vygenerujvechnytrasy1",
                                       "VygenerujvechnaXML1", "Vygenerujmapyaprofily1", "Vygenerujmdiavechmap1",
                                       "Vygenerujvechnyfotky1", "NatidovechoblastTZ1"};

// Splits text at line feeds and drops one carriage return from each line's end, so files with
// either line ending compare alike. A final line feed adds no empty line: "a\r\n\r\nb\r\n" gives
// "a", "" and "b", and an empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Counts the occurrences of part by searching on from one character after the last hit, so
// overlapping ones count too: "aa" is in "aaa" twice.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Fixture that points the generators at two subfolders of the test's own folder through the
// registry values, and holds the two export dialogs as globals while a test runs. Commands are
// triggered by their action names, and the answers to their questions and dialogs are queued
// before the trigger.
class GeneratorsTest : public ShellTest {
 protected:
  // The base comes first because dir_ is used to form both folder names, and these must be set
  // before SetAdministrator, which stores them. Neither folder is created here; a test that needs
  // route files makes the folder itself.
  void SetUp() override {
    ShellTest::SetUp();
    out = dir_ / "out/";
    routes = dir_ / "trasy/";
    SetAdministrator(true);
    FExport = new TFExport;
    FExportHtml = new TFExportHtml;
  }
  // The base is torn down while the dialogs still exist. The globals are set to null after the
  // delete, so that no later test meets a dangling pointer.
  void TearDown() override {
    ShellTest::TearDown();
    delete FExportHtml;
    FExportHtml = nullptr;
    delete FExport;
    FExport = nullptr;
  }
  // Writes the two folders along with the switch, so it may be called again in the middle of a
  // test without losing them. Both values end in a slash, since names are appended to them
  // directly.
  void SetAdministrator(bool on) {
    TRegIniFile store(RegistryKeyPath);
    store.WriteBool("", "Administrator", on);
    store.WriteString(GeneratorSection, "SlozkaVystupu", out);
    store.WriteString(GeneratorSection, "SlozkaTras", routes);
    store.Flush();
  }
  // Names the stamp files for the import into all maps. A test that leaves this call out runs the
  // command with neither value set, which is the case WithoutStampFilesTheMapsAreOnlySaved covers.
  void SetStampFiles(const AnsiString& csv, const AnsiString& xml) {
    TRegIniFile store(RegistryKeyPath);
    store.WriteString(GeneratorSection, "ZnamkyCSV", csv);
    store.WriteString(GeneratorSection, "ZnamkyXML", xml);
    store.Flush();
  }
  // The assertion returns from this helper only: after a failed save the test is marked as failed,
  // but the caller goes on with its next line.
  void Install(TOblast& map) { ASSERT_TRUE(SaveGeneratedRegion(map, maps)); }
  // Map 100 first in the catalogue (the runs over all maps pass it over), the sample region
  // 101 and generated maps 102 and 103; each may be changed before it is saved.
  void InstallRegions(const std::function<void(TOblast&)>& change = {}) {
    // The order of the array is the order of saving. The callback is run on all four regions, so a
    // callback meant for one of them has to look at FileStem itself, as the ones in the tests do.
    std::unique_ptr<TOblast> regions[] = {GenerateSyntheticRegion(30, 1, "100"), GenerateSampleRegion(SampleRegionSeed),
                                          GenerateSyntheticRegion(40, 2, "102"), GenerateSyntheticRegion(40, 3, "103")};
    for (auto& region : regions) {
      // A default-constructed std::function tests as false, so a call without an argument saves
      // the regions as generated.
      if (change) change(*region);
      Install(*region);
    }
    // The scan follows the last save, so that the catalogue of the window already built learns of
    // all four files.
    Window().Catalogue->ScanMapFolder(maps);
  }
  // A small map of places named as given, at the box's corners and middle.
  std::unique_ptr<TOblast> SmallMap(const AnsiString& stem, int country, std::vector<AnsiString> names,
                                    double west = 16.0, double south = 49.0, double east = 16.1, double north = 49.2) {
    // The stem has to be a number, because std::stoi makes the map's ID from it and throws on
    // anything else.
    auto map = std::make_unique<TOblast>();
    map->SetFileName(stem);
    map->ID = std::stoi(stem);
    map->Name = "Mapa " + stem;
    map->CountryCode = country;
    // South-west, north-east, middle, north-west and south-east, in that order. Two names already
    // span the whole box, while a single one leaves a map of one point. A sixth name would fall on
    // the first position again.
    const double positions[][2] = {{west, south}, {east, north}, {(west + east) / 2, (south + north) / 2},
                                   {west, north}, {east, south}};
    for (std::size_t i = 0; i < names.size(); ++i)
      AddTestPlace(*map, static_cast<int>(i + 1), names[i], positions[i % 5][0], positions[i % 5][1]);
    // Starts at 1, so one name gives a map without ways. Three names give the calls (1, 1, 2) and
    // (2, 1, 3), whose numbers stay within the place IDs 1 to 3 handed out above.
    for (std::size_t i = 1; i < names.size(); ++i) AddTestWay(*map, static_cast<int>(i), 1, static_cast<int>(i + 1));
    // Done last, when all places and ways are in the map.
    map->LinkReferences(nullptr, 0);
    return map;
  }
  // Looks the action up by its object name among the window's children; an unknown name gives
  // null, which Run reports.
  QAction* Item(const char* name) { return Window().findChild<QAction*>(name); }
  // The trigger runs the command before it returns, so the results can be checked on the next
  // line, and the answers must have been queued earlier. A disabled action would do nothing.
  void Run(const char* name) {
    QAction* item = Item(name);
    ASSERT_NE(item, nullptr) << name;
    item->trigger();
  }
  // Answers the next count export dialogs of the kind, keeping the routes they showed.
  template <class TDialog>
  void CloseExportDialogs(int count) {
    // Queues one handler per expected dialog. Length and completeness are copied while the dialog
    // is open, because the run puts another route in its place afterwards and the pointer could
    // not be read later.
    for (int i = 0; i < count; ++i) {
      AnswerDialog([this](QDialog& dialog) {
        auto* form = dynamic_cast<TDialog*>(&dialog);
        ASSERT_NE(form, nullptr) << "an export dialog was expected";
        ASSERT_NE(form->Route, nullptr);
        // The dialog must work on the window's own current route, not on a copy of it.
        EXPECT_EQ(form->Route, Window().Route.get());
        shownLengths.push_back(form->Route->Length);
        shownComplete.push_back(form->Route->Complete);
        // Closes the dialog as Cancel does, so nothing is exported and the run moves on to its
        // next route.
        dialog.reject();
      });
    }
  }
  // Photos and a text at a place of the sample region without media, and a winter photo and
  // a name to skip at another; the two places' IDs.
  static std::pair<int32_t, int32_t> AddSampleMedia(TOblast& map) {
    // The pair of zeros tells the caller that this was not the sample region; it tests the first
    // ID against 0.
    if (map.FileStem != "101") return {0, 0};
    std::vector<TUzel*> bare;
    for (TUzel* place : *map.Places) {
      if (place->Media->Count() == 0) bare.push_back(place);
    }
    // at() throws if the sample region has fewer than two places without media, so a changed
    // generator shows up here rather than as a bad pointer.
    TUzel* first = bare.at(0);
    TUzel* second = bare.at(1);
    const auto attach = [&map](TUzel* place, int id, const AnsiString& name, int kind, std::string_view bytes) {
      TData* item = AddTestMedia(map, id, name, kind, bytes);
      place->Media->Add(item);
    };
    // The numbers in the exported names follow this order: leto1 becomes -1, leto2 -2 and popis
    // -3. The upper-case extension of the second checks that it is still taken as a JPEG.
    attach(first, 90001, "leto1.jpg", mkSummerPhoto, "summer one");
    attach(first, 90002, "leto2.JPG", mkSummerPhoto, "summer two");
    attach(first, 90003, "popis.txt", mkPlainText, "a text");
    attach(second, 90004, "zima.png", mkWinterPhoto, "winter");
    // The name climbs out of its folder; the photo run has to report it and write nothing for it.
    attach(second, 90005, "../ven.jpg", mkWinterPhoto, "outside");
    return {first->ID, second->ID};
  }

  AnsiString out;
  AnsiString routes;
  // Filled by CloseExportDialogs, one entry in each list per dialog shown, so equal indexes belong
  // to the same route.
  std::vector<double> shownLengths;
  std::vector<bool> shownComplete;
};

TEST_F(GeneratorsTest, TheAdministratorValueShowsTheGeneratorsAndXmlIsAlwaysThere) {
  for (const char* name : kGenerators) {
    QAction* item = Item(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_TRUE(item->isVisible()) << name;
    EXPECT_EQ(item->property("Tag").toInt(), -1) << name;
  }
  EXPECT_EQ(Item("NatidovechoblastTZ1")->text(), QString::fromUtf8("Načti do všech oblastí TZ"));
  // The window is dropped before the value changes, so the next call of Window() builds one that
  // starts from the new setting.
  window.reset();
  SetAdministrator(false);
  // Without the administrator value the XML command alone stays visible; the expected value is
  // worked out from the name, so the other ten must all be hidden.
  for (const char* name : kGenerators)
    EXPECT_EQ(Item(name)->isVisible(), std::string_view(name) == "VygenerujvechnaXML1") << name;
}

TEST_F(GeneratorsTest, MapPicturesFollowTheMapsShape) {
  // The default box is 0.1 degrees wide and 0.2 high. At latitude 49 a degree of longitude is
  // about 0.66 of one of latitude, so the map is roughly three times as tall as wide, which
  // matches the 630 by 1890 picture expected below.
  auto tall = SmallMap("104", 1, {"Jih", "Sever", "Stred"});
  Install(*tall);
  // One place gives a box without any extent; its picture is expected to come out square, not
  // empty or failing.
  auto single = SmallMap("105", 1, {"Samota"});
  Install(*single);
  InstallSampleRegion();
  // The file names carry the map's number, so the three runs leave their pictures side by side.
  for (int id : {104, 105, 101}) {
    OpenMaps({id});
    Run("Vygenerujmapy1");
  }
  const struct {
    const char* file;
    int width, height;
  } pictures[] = {{"map104.jpg", 630, 630}, {"obl104.jpg", 630, 1890}, {"obl105.jpg", 630, 630},
                  {"map101.jpg", 630, 630}};
  for (const auto& picture : pictures) {
    TBitmap read;
    LoadJpegFile(out + picture.file, read);
    EXPECT_EQ(read.Width(), picture.width) << picture.file;
    EXPECT_EQ(read.Height(), picture.height) << picture.file;
  }
  EXPECT_TRUE(FileExists(out + "obl101.jpg"));
  // The progress bar is back at its start after the last run.
  EXPECT_EQ(Window().Progress.Position(), 0);
}

TEST_F(GeneratorsTest, PlaceListsOfTheOpenMap) {
  // The names try the output formats: an apostrophe, an empty name, the CSV separator and a
  // trailing backslash.
  auto map = SmallMap("104", 1, {"Bor", "U Jana's", "", "Lhota; Dolni", "Ves\\"});
  Install(*map);
  OpenMaps({104});
  Run("VygenerujCSV1");
  // The second run is deliberate: the file is appended to, not replaced. The empty name is left
  // out, so four places written twice make eight lines.
  Run("VygenerujCSV1");
  const std::string csv = ReadFileBytes(out + "mista.csv").value_or("");
  EXPECT_EQ(Lines(csv).size(), 8u);
  // Both runs must write the same bytes, so the file splits into two equal halves.
  EXPECT_EQ(csv.substr(0, csv.size() / 2), csv.substr(csv.size() / 2));
  // The fourth place stands at the north-west corner, latitude 49.2 and longitude 16. Its name is
  // quoted because it holds a semicolon.
  EXPECT_NE(csv.find("4;\"Lhota; Dolni\";49.2;16;0\r\n"), std::string::npos) << csv;

  // Answers the message about the name with an apostrophe, which is left out of the SQL list.
  AnswerButton(0);
  Run("Vygenerujseznammst1");
  EXPECT_EQ(asked, std::vector<AnsiString>{"U Jana's"});
  // The four backslashes in the literal are two in the file: the single one of the name is
  // doubled, so that it does not escape the closing quote. The last row ends in a semicolon
  // instead of a comma.
  EXPECT_EQ(ReadFileBytes(out + "Dokumenty/mista104.txt").value_or(""),
            "INSERT INTO mista (nazev, oblast) VALUES\n"
            "('Bor', 104),\n"
            "('Lhota; Dolni', 104),\n"
            "('Ves\\\\', 104)\n");
}

TEST_F(GeneratorsTest, TheDataFileAndTheOverviewsOfTheInstalledMaps) {
  // Two Czech maps, one Slovak and three of country 3 (whose first row the data file skips).
  const struct {
    const char* stem;
    int country;
    double west, south;
  } installed[] = {{"201", 1, 13.0, 49.5}, {"202", 1, 15.0, 50.0}, {"203", 2, 19.0, 48.5},
                   {"204", 3, 14.0, 49.0}, {"205", 3, 16.0, 49.0}, {"206", 3, 17.0, 49.5}};
  for (const auto& map : installed) {
    // Each box is 0.5 by 0.4 degrees, small enough that the six do not overlap and a frame's pixel
    // belongs to one map.
    auto region = SmallMap(map.stem, map.country, {"A", "B"}, map.west, map.south, map.west + 0.5, map.south + 0.4);
    Install(*region);
  }
  Window().Catalogue->ScanMapFolder(maps);
  Run("Vygenerujinfoooblastech1");
  const std::string info = ReadFileBytes(out + "Dokumenty/data.txt").value_or("");
  // Six maps less the skipped 204 make five; the text compared is 21 characters long. Numbering
  // starts at 1, so 201 to 203 take 1 to 3 and 205 follows as number 4.
  EXPECT_EQ(info.substr(0, 21), "$pocet_oblasti = 5;\n\n");
  EXPECT_NE(info.find("$id_oblasti[4] = 205;\n"), std::string::npos) << info;
  EXPECT_NE(info.find("$id_oblasti[5] = 206;\n"), std::string::npos);
  EXPECT_EQ(info.find("= 204;"), std::string::npos);

  Run("Vygenerujcelkovoumapu1");
  QImage czech(QString::fromStdString(out + "Dokumenty/mapacr.bmp"));
  ASSERT_FALSE(czech.isNull());
  const THlavicky& headers = *Window().Catalogue->Headers;
  // Works out where a map's frame would lie and reads the pixel in the middle of its bottom row,
  // which is on the border when the frame was drawn. A stem missing from the catalogue gives an
  // invalid colour.
  const auto colourAtFrame = [&](const char* stem, const QImage& picture) {
    for (int i = 0; i < headers.Count(); ++i) {
      THlavickaOblasti header;
      if (headers.Item(i)->FileStem != stem) continue;
      header.CountryCode = 1;  // where it would stand on the Czech overview
      header.West = headers.Item(i)->West;
      header.East = headers.Item(i)->East;
      header.North = headers.Item(i)->North;
      header.South = headers.Item(i)->South;
      // value() throws if the map has no frame on this picture, which ends the test at once.
      const TOverviewFrame frame = OverviewFrame(header, picture.width(), picture.height()).value();
      return picture.pixelColor(frame.Left + frame.Width / 2, frame.Top + frame.Height - 1);
    }
    return QColor();
  };
  const QColor frameColour(167, 88, 31);
  EXPECT_EQ(colourAtFrame("201", czech), frameColour);
  // Map 205 would fit on the Czech picture by its position, so the missing border shows that the
  // country decides.
  EXPECT_NE(colourAtFrame("205", czech), frameColour);
  EXPECT_TRUE(FileExists(out + "Dokumenty/mapasr.bmp"));
}

TEST_F(GeneratorsTest, WebPagesOfEverySavedRouteOfTheOpenMap) {
  InstallRegions();
  OpenMaps({101});
  // A changed route: Cancel at its prompt stops the run with the route kept.
  Window().WorkingMap->LoadRoutes("", maps, nullptr, 0);
  // Makes the saved route the current one, so that the flag set next gives the run something to
  // ask about.
  Window().TakeChosenRoute(**Window().WorkingMap->SavedRoutes->begin(), true);
  Window().RouteModified = true;
  TTrasa* kept = Window().Route.get();
  // Buttons are counted from 0 in the order Yes, No, Cancel; 2 is Cancel here and 1 below is No.
  AnswerButton(2);
  Run("Vygenerujvechnytrasy1");
  EXPECT_EQ(Window().Route.get(), kept);
  EXPECT_TRUE(shownLengths.empty());

  AnswerButton(1);
  // The sample region has one saved route, so a single dialog is queued.
  CloseExportDialogs<TFExportHtml>(1);
  Run("Vygenerujvechnytrasy1");
  EXPECT_EQ(shownLengths.size(), 1u);
  EXPECT_EQ(Window().Route, nullptr);
  // The run must leave the saved list as it was: clearing the window's route may not empty or
  // remove the saved one.
  ASSERT_EQ(Window().WorkingMap->SavedRoutes->Count(), 1);
  EXPECT_GT((*Window().WorkingMap->SavedRoutes->begin())->Places->Count(), 1);
}

TEST_F(GeneratorsTest, XmlOfEveryCompleteSavedRouteOfEveryMap) {
  InstallRegions([](TOblast& map) {
    if (map.FileStem != "102") return;
    TTrasa* saved = *map.SavedRoutes->begin();
    // A route of its start alone.
    auto empty = std::make_unique<TTrasa>();
    empty->Name = "Nulova";
    empty->Start(*saved->Places->begin());
    // release() gives the route up to the list, so the unique_ptr does not delete it at the end of
    // the callback.
    map.SavedRoutes->Add(empty.release());
    // A way the map does not have: the route comes back with a gap.
    std::unique_ptr<TTrasa> gap = saved->Clone(true);
    gap->Name = "Neuplna";
    // Static, because InstallRegions saves the map only after this callback has returned, and the
    // route's new leg must not refer to a way that is gone by then.
    static THrana missingWay;
    missingWay.ID = 999999;
    gap->AppendLeg(&missingWay, *saved->Places->begin());
    map.SavedRoutes->Add(gap.release());
  });
  OpenMaps({101});
  // A changed map makes the run ask first, since it is about to open other maps in place of this
  // one.
  MarkMapModified();
  // Cancel at the map prompt stops before anything is replaced.
  AnswerButton(2);
  Run("VygenerujvechnaXML1");
  EXPECT_EQ(Window().WorkingMap->FileStem, "101");
  EXPECT_TRUE(Window().MapModified());

  AnswerButton(1);
  CloseExportDialogs<TFExport>(3);
  Run("VygenerujvechnaXML1");
  // One dialog for the route of each of maps 101, 102 and 103; none for map 100, the empty
  // route or the one with a gap.
  ASSERT_EQ(shownLengths.size(), 3u);
  for (std::size_t i = 0; i < shownLengths.size(); ++i) {
    EXPECT_GT(shownLengths[i], 0);
    EXPECT_TRUE(shownComplete[i]);
  }
  EXPECT_EQ(Window().Route, nullptr);
  // The run does not go back to the map that was open; the last one in the catalogue remains.
  EXPECT_EQ(Window().WorkingMap->FileStem, "103");
  // Emptying the route again frees none of the map's saved routes.
  Window().ClearRoute(true);
  for (TTrasa* saved : *Window().WorkingMap->SavedRoutes) EXPECT_GT(saved->Places->Count(), 0);
}

TEST_F(GeneratorsTest, PicturesOfTheRouteFiles) {
  InstallRegions();
  OpenMaps({101});
  ASSERT_TRUE(ForceDirectories(routes));
  // The saved routes are loaded explicitly before the first of them is taken from the list.
  Window().WorkingMap->LoadRoutes("", maps, nullptr, 0);
  TTrasa* saved = *Window().WorkingMap->SavedRoutes->begin();
  // All three files hold the same route, so a difference between their pictures comes from the run
  // and not from the route.
  for (const char* name : {"1.t", "2.t", "3.t"}) ASSERT_TRUE(Window().WorkingMap->SaveRouteFile(routes + name, *saved));
  // A route file of a map that is not installed is reported and passed over.
  ASSERT_TRUE(CopyFile(routes + "3.t", routes + "4.t", true));
  std::string bytes = ReadFileBytes(routes + "4.t").value();
  // Replaces the first "101" by a number of the same length, so the rest of the file keeps its
  // place. If the text were not found, replace() would throw.
  bytes.replace(bytes.find("101"), 3, "999");
  WriteNative(routes + "4.t", bytes);
  // Remembered to show that the run leaves this display setting as it found it.
  const bool markings = FNast->MapaPesiZnaceni;
  AnswerButton(0);
  Run("Vygenerujmapyaprofily1");
  // The last message must name the map that could not be opened.
  EXPECT_NE(asked.back().find("999"), AnsiString::npos);
  for (const char* name : {"1", "2", "3"}) {
    TBitmap profile;
    LoadJpegFile(routes + name + " - profil.jpg", profile);
    EXPECT_EQ(profile.Width(), 1299);
    EXPECT_EQ(profile.Height(), 352);
    TBitmap map;
    LoadJpegFile(routes + name + " - mapa.jpg", map);
    EXPECT_EQ(map.Width(), 1382);
    EXPECT_EQ(map.Height(), 709);
  }
  EXPECT_FALSE(FileExists(routes + "4 - mapa.jpg"));
  // The wide margin of "1" and "2": the same route drawn smaller than in "3".
  EXPECT_NE(ReadFileBytes(routes + "1 - mapa.jpg"), ReadFileBytes(routes + "3 - mapa.jpg"));
  EXPECT_EQ(ReadFileBytes(routes + "1 - mapa.jpg"), ReadFileBytes(routes + "2 - mapa.jpg"));
  EXPECT_EQ(FNast->MapaPesiZnaceni, markings);
  // The last route file stays open.
  EXPECT_EQ(Window().RouteFileName, routes + "3.t");
}

TEST_F(GeneratorsTest, MediaAndPhotosOfEveryMap) {
  std::pair<int32_t, int32_t> places;
  InstallRegions([&places](TOblast& map) {
    // The callback runs for all four maps, but only the sample region returns real IDs; without
    // the test, the later maps would overwrite them with zeros.
    if (const auto ids = AddSampleMedia(map); ids.first != 0) places = ids;
  });
  OpenMaps({100});
  Run("Vygenerujmdiavechmap1");
  const AnsiString media = out + "Dokumenty/Media/";
  // The file names use the global ID made from map and place, so places with the same number on
  // different maps do not collide in the one folder.
  const AnsiString id = std::to_string(GlobalPlaceId(101, places.first));
  for (const AnsiString& name : {id + "-1.jpg", id + "-2.jpg", id + "-3.txt"})
    EXPECT_TRUE(FileExists(media + name)) << name;
  // The content shows that the second photo was copied under number 2, and its name that .JPG was
  // turned into .jpg.
  EXPECT_EQ(ReadFileBytes(media + id + "-2.jpg").value_or(""), "summer two");
  EXPECT_FALSE(FileExists(media + id + "-4.txt"));
  const std::string script = ReadFileBytes(media + "media.sql").value_or("");
  // One row for each of the place's three media; the search text starts at the bracket, so an ID
  // that merely ends in the same digits is not counted.
  EXPECT_EQ(Count(script, "(" + id + ", '"), 3u) << script;
  // The second place has winter photos only.
  EXPECT_EQ(Count(script, "(" + std::to_string(GlobalPlaceId(101, places.second)) + ", '"), 0u);
  EXPECT_EQ(Window().WorkingMap->FileStem, "103");

  AnswerButton(0);
  Run("Vygenerujvechnyfotky1");
  EXPECT_NE(asked.back().find("../ven.jpg"), AnsiString::npos);
  const AnsiString photos = out + "Dokumenty/Fotky/101/";
  EXPECT_TRUE(FileExists(photos + "leto1.jpg"));
  EXPECT_TRUE(FileExists(photos + "leto2.JPG"));
  // A photo with another extension gets .jpg added to its name, while its bytes are copied
  // unchanged.
  EXPECT_EQ(ReadFileBytes(photos + "zima.png.jpg").value_or(""), "winter");
  EXPECT_FALSE(FileExists(photos + "popis.txt"));
  // This is where "../ven.jpg" would land if it were simply appended to the folder of map 101.
  EXPECT_FALSE(FileExists(out + "Dokumenty/Fotky/ven.jpg"));
  EXPECT_FALSE(DirectoryExists(out + "Dokumenty/Fotky/100/"));
  EXPECT_TRUE(DirectoryExists(out + "Dokumenty/Fotky/103/"));
}

TEST_F(GeneratorsTest, ACatalogueOfOneMapRunsNothing) {
  // The only map is also the first in the catalogue, which the runs pass over, so no map remains
  // for them.
  InstallSampleRegion();
  OpenMaps({101});
  // Nothing is replaced, so nothing is asked.
  MarkMapModified();
  for (const char* name : {"VygenerujvechnaXML1", "Vygenerujmdiavechmap1", "Vygenerujvechnyfotky1"}) Run(name);
  // Neither file is written, and still no message appears: the run ends before it looks for them.
  SetStampFiles(dir_ / "tz.csv", dir_ / "tz.xml");
  Run("NatidovechoblastTZ1");
  ASSERT_NE(Window().WorkingMap, nullptr);
  EXPECT_EQ(Window().WorkingMap->FileStem, "101");
  EXPECT_NE(Window().MapView, nullptr);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(Window().MapModified());
  // Not even the output folder is made.
  EXPECT_FALSE(DirectoryExists(out));
}

TEST_F(GeneratorsTest, StampsGoIntoEveryMapWhichIsSavedAndTheLastClosed) {
  InstallRegions([](TOblast& map) {
    // With country 2 this map is expected to take its stamp from the XML file, while 101 and 102
    // take theirs from the CSV file.
    if (map.FileStem == "103") map.CountryCode = 2;
  });
  // One stamp in the middle of each of maps 101 and 102 (Czech), one in map 103 (Slovak).
  const auto middle = [this](const char* stem) {
    const THlavickaOblasti* header = Window().Catalogue->Headers->FindById(std::stoi(stem));
    return std::pair{(header->South + header->North) / 2, (header->West + header->East) / 2};
  };
  std::string csv = "Seznam\r\n\r\nc;n;a;b;c;prodej;p;GPS - lat;GPS - lng\r\n---\r\n";
  int number = 7001;
  for (const char* stem : {"101", "102"}) {
    const auto [lat, lon] = middle(stem);
    // Nine fields under the header above: number, name, three empty ones, the place of sale, one
    // empty, then latitude and longitude. Map 101 gets number 7001 and map 102 gets 7002.
    csv += std::to_string(number++) + ";Znamka " + stem + ";;;;Pokladna;;" + std::to_string(lat) + ";" +
           std::to_string(lon) + "\r\n";
  }
  WriteNative(dir_ / "tz.csv", csv);
  const auto [lat, lon] = middle("103");
  WriteNative(dir_ / "tz.xml", "<?xml version=\"1.0\"?><zoznam><tz><no>8001</no><nazev>Znamka 103</nazev><gps-s>" +
                                   std::to_string(lat) + "</gps-s><gps-d>" + std::to_string(lon) +
                                   "</gps-d></tz></zoznam>");
  SetStampFiles(dir_ / "tz.csv", dir_ / "tz.xml");
  OpenMaps({101});
  // One answer for the result message of each of the three maps.
  for (int i = 0; i < 3; ++i) AnswerButton(0);
  Run("NatidovechoblastTZ1");
  // Equal messages, one stamp each: no map may pick up a stamp that lies in another.
  EXPECT_EQ(asked, std::vector<AnsiString>(3, StampImportMessage(TStampImportCount{1, 0, false})));
  for (const char* stem : {"101", "102", "103"}) {
    // The group's one line; the file leaves the group's brackets out.
    const std::vector<std::string> journal = Lines(ReadFileBytes(maps + stem + ".txt").value_or(""));
    ASSERT_EQ(journal.size(), 1u) << stem;
    EXPECT_EQ(journal[0].substr(0, 10), "VYTVORENI ");
    // Reads the map again from disk, so the check proves that the stamp was saved and not just
    // added in memory.
    TOblast saved;
    saved.SetFileName(stem);
    saved.Load(maps, true, true, "", nullptr, 0);
    EXPECT_TRUE(std::any_of(saved.Places->begin(), saved.Places->end(), [stem](const TUzel* place) {
      return place->Name == std::string("Znamka ") + stem && place->PlaceType == TouristStampPlaceType;
    })) << stem;
  }
  // Map 100 was passed over, so it has no journal.
  EXPECT_FALSE(FileExists(maps + "100.txt"));
  // The last map was closed as closing a map does, with its lists.
  EXPECT_EQ(Window().WorkingMap, nullptr);
  EXPECT_EQ(Window().MapView, nullptr);
  EXPECT_EQ(Window().Catalogue->OpenHeaders->Count(), 0);
  EXPECT_EQ(Window().LVPruchoziMista->List().Count(), 0);
  EXPECT_FALSE(Window().MapModified());
}

TEST_F(GeneratorsTest, WithoutStampFilesTheMapsAreOnlySaved) {
  InstallRegions();
  OpenMaps({101});
  // Two answers, for the message about the CSV file and the one about the XML file.
  AnswerButton(0);
  AnswerButton(0);
  Run("NatidovechoblastTZ1");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[0].find("CSV"), AnsiString::npos);
  EXPECT_NE(asked[1].find("XML"), AnsiString::npos);
  // No stamp was added, so there is nothing for the journal.
  EXPECT_FALSE(FileExists(maps + "101.txt"));
  // The backup shows that the map was saved all the same.
  EXPECT_TRUE(FileExists(maps + "Zaloha/103.obl"));
  EXPECT_EQ(Window().WorkingMap, nullptr);
}

}  // namespace
