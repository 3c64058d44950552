// The diary as a web site: page names by date, years newest first and linked from each
// other, rows with and without routes, lengths, icons, footers, the yearly columns, an
// empty diary, and pages that cannot be written.

#include "output/diary_pages.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <string>

#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/text/encoding.h"
#include "preferences/preference_values.h"
#include "regions/catalogue.h"
#include "tests/diary/installed_test_map.h"
#include "tests/output/test_diary_source.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// The length is compared first because the unsigned subtraction would wrap round for a text
// shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The expected Czech texts are converted because the pages hold ANSI bytes while this source is
// UTF-8. Both footers are just beginnings, and since one opens with "<p>" and the other with "<p
// align", neither is found inside the other.
const std::string kFooter = Utf8ToAnsi("<p><strong>Vygenerováno počítačovým programem ");
const std::string kCentredFooter = Utf8ToAnsi("<p align='center'><strong>Vygenerováno počítačovým programem ");

// Holds a diary, an installed map and everything the writer needs. A test adds trips, calls Write,
// then reads the pages back from the scratch folder.
class DiaryPages : public ::testing::Test {
 protected:
  // The map has to be installed before the catalogue scans its folder. A failed installation is
  // reported with EXPECT because a fatal assertion cannot be used in a constructor. The context
  // keeps addresses of other members, so those must live as long as it does.
  DiaryPages() {
    EXPECT_TRUE(InstallTestMap(maps.Path(), "trasa 1", "trasa 2"));
    catalogue.ScanMapFolder(maps.Path());
    context.ItineraryView = &source.Itinerary;
    context.StatisticsView = &source.Statistics;
    context.ItineraryIcons = &source.Pictograms;
    context.StatisticsIcons = &source.Pictograms;
    context.Catalogue = &catalogue;
    context.Names = &names;
    context.Settings = &settings;
    options.ItineraryColumns.assign(22, true);
  }

  // Hands the new trip to the diary and returns a reference, so a test can still change its fields
  // before Write. Without a positive route number the trip has no link to a map and so gets no
  // page from it.
  TVylet& Trip(int year, int month, int day, const char* name, int route = -1) {
    auto* trip = new TVylet;
    trip->Date = EncodeDate(year, month, day);
    trip->Name = Utf8ToAnsi(name);
    if (route > 0) {
      trip->MapId = 7;
      trip->RouteId = route;
    }
    diary.Add(trip);
    return *trip;
  }

  // Makes a fresh writer for each call, so changes to columns or options between two calls take
  // effect. The failures are copied out because the writer is gone when this returns. The index
  // name also names the folder for the other pages: denik.htm goes with denik/.
  bool Write(const AnsiString& title = "", const AnsiString& index = "denik.htm") {
    TDiaryPagesWriter writer(source, context, options, look, texts, gpx, columns);
    const bool written = writer.WriteDiaryPages(dir / index, title);
    failures = writer.Failures;
    failedTrips = writer.FailedTrips;
    return written;
  }
  std::string Page(const char* name) const { return ReadNative(dir / name); }

  // The order of these members matters: the diary's path needs dir, and source is built from
  // diary, catalogue and maps, so they have to be constructed before it.
  TScratchFolder dir;
  TScratchFolder maps;
  TStat catalogue;
  TDenik diary{dir / "temp.dnz"};
  TTestDiarySource source{diary, catalogue, maps.Path()};
  TNazvyKonstant names;
  TNastaveni settings;
  TRoutePageContext context;
  TRoutePageOptions options;
  THtmlAppearance look;
  TRoutePageTexts texts;
  TPageGpxOptions gpx;
  TDiaryYearColumns columns;
  std::vector<TExportFailure> failures;
  std::vector<const TVylet*> failedTrips;
};

// The counter appears from the second trip of a day on, and the time of day (the added 0.5) does
// not reach the name. The page name pads month and day to two digits so that names sort by date;
// the shown date does not.
TEST(TripPageName, DateWithACounterForLaterTripsOfTheDay) {
  EXPECT_EQ(TripPageName(EncodeDate(2023, 5, 7), 1), "2023-05-07.htm");
  EXPECT_EQ(TripPageName(EncodeDate(2023, 5, 7) + 0.5, 2), "2023-05-07-2.htm");
  EXPECT_EQ(TripDateText(EncodeDate(2023, 5, 7)), "7.5.2023");
  EXPECT_EQ(TripDateText(EncodeDate(2023, 12, 24)), "24.12.2023");
}

TEST_F(DiaryPages, TripsOfOneDayAreNumberedAndEveryRoutedTripHasItsPage) {
  Trip(2023, 5, 6, "Sobota", 1);
  Trip(2023, 5, 7, "Ráno", 2);
  Trip(2023, 5, 7, "Večer", 1);
  ASSERT_TRUE(Write(Utf8ToAnsi("Můj deník"))) << failures.size();
  for (const char* page : {"denik/2023/2023-05-07.htm", "denik/2023/2023-05-07-2.htm", "denik/2023/2023-05-06.htm"})
    EXPECT_TRUE(FileExists(dir / page)) << page;
  // Links are relative to the page's depth: a trip page in denik/2023/ goes up one level for its
  // year page and the pictures, a year page in denik/ goes up one level for the index, and the
  // index goes down into ./denik/.
  const std::string trip = Page("denik/2023/2023-05-07.htm");
  EXPECT_TRUE(Contains(trip, "<title>7.5.2023: " + Utf8ToAnsi("Ráno") + "</title>"));
  EXPECT_TRUE(Contains(trip, "<p><a href='../2023.htm'>&lt; Zp"));
  EXPECT_TRUE(Contains(trip, "src='2023-05-07-mapa.jpg'"));
  EXPECT_TRUE(Contains(trip, "<img src='../Obrazky/LVItinerar"));
  EXPECT_TRUE(FileExists(dir / "denik/2023/2023-05-07-mapa.jpg"));
  EXPECT_TRUE(FileExists(dir / "denik/2023/2023-05-07.t"));

  const std::string year = Page("denik/2023.htm");
  EXPECT_TRUE(Contains(year, Utf8ToAnsi("<p><a href='../denik.htm'>Úvod</a> \r\n<a href='2023.htm'>2023</a> </p>")));
  // The two trips of 7 May have equal dates, so they keep the order in which they were added: the
  // first takes the plain name, the second gets -2. The day before follows, since the page runs
  // from newest to oldest.
  const size_t first = year.find("<a href='./2023/2023-05-07.htm'>7.5.2023</a> " + Utf8ToAnsi("Ráno"));
  const size_t second = year.find("<a href='./2023/2023-05-07-2.htm'>7.5.2023</a> " + Utf8ToAnsi("Večer"));
  const size_t third = year.find("<a href='./2023/2023-05-06.htm'>6.5.2023</a> Sobota");
  ASSERT_NE(first, std::string::npos);
  EXPECT_LT(first, second);
  EXPECT_LT(second, third);
  // A missing text gives npos, the largest size_t. The two order checks would therefore fail for a
  // missing first or second link but pass for a missing third, which needs this check of its own.
  EXPECT_NE(third, std::string::npos);
  EXPECT_TRUE(Contains(year, "<tr style='height: 5px; background-color: #BCEBF8;'><td></td></tr>"));
  const std::string index = Page("denik.htm");
  EXPECT_TRUE(Contains(index, "<h1>" + Utf8ToAnsi("Můj deník") + "</h1>"));
  EXPECT_TRUE(Contains(index, "<td><a href='./denik/2023.htm'>2023</a></td>\r\n    <td style='text-align: right;'>3</td>"));
}

// Dates are changed after the trips are added, so the order must come from the dates at writing
// time. Within a day the latest comes first: 0.75 takes the plain name, 0.5 gets -2 and 0.25 gets
// -3. The counter starts again for 6 May, although its times differ too.
TEST_F(DiaryPages, TripsAreCountedPerDayWhateverTheirTimes) {
  Trip(2023, 5, 7, "Poledne", 1).Date += 0.5;
  Trip(2023, 5, 7, "Ráno", 2).Date += 0.25;
  Trip(2023, 5, 7, "Večer", 1).Date += 0.75;
  Trip(2023, 5, 6, "Sobota", 2).Date += 0.5;
  Trip(2023, 5, 6, "Pátek", 1).Date += 0.1;
  ASSERT_TRUE(Write()) << failures.size();
  const std::string year = Page("denik/2023.htm");
  const char* expected[][2] = {{"2023-05-07.htm", "Večer"},    {"2023-05-07-2.htm", "Poledne"},
                               {"2023-05-07-3.htm", "Ráno"},   {"2023-05-06.htm", "Sobota"},
                               {"2023-05-06-2.htm", "Pátek"}};
  // File, link and title are checked together, so a page numbered one way and linked another would
  // show up.
  for (const auto& [page, name] : expected) {
    EXPECT_TRUE(FileExists(dir / (std::string("denik/2023/") + page))) << page;
    EXPECT_TRUE(Contains(year, std::string("<a href='./2023/") + page + "'>")) << page;
    EXPECT_TRUE(Contains(Page((std::string("denik/2023/") + page).c_str()), Utf8ToAnsi(name) + "</title>")) << page;
  }
}

// A Czech index name, as the dialog proposes the diary's own: the year pages link it whole.
TEST_F(DiaryPages, AnIndexWithACzechNameIsLinkedByItsName) {
  Trip(2023, 5, 7, "Ráno", 2);
  ASSERT_TRUE(Write("", Utf8ToAnsi("Deník.htm"))) << failures.size();
  // A page that cannot be read becomes an empty text, so the checks below fail in the ordinary
  // way.
  const std::string year = ReadFileBytes(dir / Utf8ToAnsi("Deník/2023.htm")).value_or("");
  EXPECT_TRUE(Contains(year, Utf8ToAnsi("<p><a href='../Deník.htm'>Úvod</a> \r\n")));
  const std::string trip = ReadFileBytes(dir / Utf8ToAnsi("Deník/2023/2023-05-07.htm")).value_or("");
  EXPECT_TRUE(Contains(trip, Utf8ToAnsi("<p><a href='../2023.htm'>&lt; Zpět</a></p>")));
}

// The trips are added oldest first, so the newest-first order cannot come from the order of
// adding. The year between them has no trips and gets no page. The newest year's page has the
// plain footer, while the oldest year's page and the index have the centred one.
TEST_F(DiaryPages, YearsNewestFirstEachLinkingAllAndTheFooters) {
  Trip(2022, 3, 1, "Jaro");
  Trip(2024, 8, 2, "Léto");
  ASSERT_TRUE(Write());
  EXPECT_FALSE(FileExists(dir / "denik/2023.htm"));
  const std::string index = Page("denik.htm");
  EXPECT_LT(index.find("2024.htm'>2024"), index.find("2022.htm'>2022"));
  EXPECT_TRUE(Contains(index, Utf8ToAnsi("<h1>Deník výletů</h1>")));
  for (const char* name : {"denik/2024.htm", "denik/2022.htm"})
    EXPECT_TRUE(Contains(Page(name), "<a href='2024.htm'>2024</a> <a href='2022.htm'>2022</a> </p>")) << name;
  const std::string end = "</div>\r\n</body>\r\n</html>\r\n";
  EXPECT_TRUE(Contains(Page("denik/2024.htm"), kFooter));
  EXPECT_FALSE(Contains(Page("denik/2024.htm"), kCentredFooter));
  EXPECT_TRUE(Contains(Page("denik/2022.htm"), kCentredFooter));
  EXPECT_TRUE(EndsWith(index, end));
  EXPECT_TRUE(Contains(index, kCentredFooter));
}

// Neither trip has a route, so the headings carry no link. The note is escaped before it goes into
// the page, and an empty note leaves a non-breaking space. Picture numbers are shifted: weather 3
// gives picture 2 and wind 2 gives picture 8. A weather of 0 shifted the same way would ask for
// picture -1, which must not appear.
TEST_F(DiaryPages, ATripWithoutNameAndRouteIsTrasaUnlinkedAndIconsShowWeatherAndWind) {
  TVylet& plain = Trip(2023, 5, 7, "");
  plain.Note = "<b>pozor</b>";
  TVylet& windy = Trip(2023, 5, 6, "Vítr");
  windy.Weather = 3;
  windy.Wind = 2;
  ASSERT_TRUE(Write());
  const std::string year = Page("denik/2023.htm");
  EXPECT_TRUE(Contains(year, "  <tr><td><h3>7.5.2023 Trasa  </h3>&lt;b&gt;pozor&lt;/b&gt;<br></td></tr>"));
  EXPECT_TRUE(Contains(year, "<h3>6.5.2023 " + Utf8ToAnsi("Vítr") +
                                 " <img src='./Obrazky/LVVylety2.jpg'> <img src='./Obrazky/LVVylety8.jpg'>  </h3>&nbsp;"));
  EXPECT_TRUE(FileExists(dir / "denik/Obrazky/LVVylety2.jpg"));
  EXPECT_FALSE(Contains(year, "LVVylety-1"));
  EXPECT_FALSE(FileExists(dir / "denik/2023"));  // no trip page, no trip folder
}

TEST_F(DiaryPages, TheHeadingHasTheRoutesLengthAndTheRowTheTripsAndTheYearCountsTheTrip) {
  // A track of about 12.4 km due north.
  WriteNative(dir / "track.gpx",
              "<?xml version='1.0'?><gpx version='1.1'><trk><name>Sever</name><trkseg>"
              "<trkpt lat='49.0' lon='16.0'><ele>300</ele></trkpt>"
              "<trkpt lat='49.1115' lon='16.0'><ele>350</ele></trkpt></trkseg></trk></gpx>");
  // With no name of its own the trip takes the track's name, Sever. The two lengths are chosen to
  // round differently, which tells their sources apart: the heading shows the track's 12.4 km as
  // 12, while the row and the year's total show the trip's 12.5 km as 13.
  TVylet& trip = Trip(2023, 5, 7, "");
  trip.RouteFilePath = dir / "track.gpx";
  trip.Distance = 12.5;
  ASSERT_TRUE(Write());
  const std::string year = Page("denik/2023.htm");
  EXPECT_TRUE(Contains(year, "<a href='./2023/2023-05-07.htm'>7.5.2023</a> Sever (12&nbsp;km)")) << year;
  EXPECT_TRUE(Contains(year, Utf8ToAnsi("<strong>Délka: </strong>13km&nbsp; </td></tr>")));
  EXPECT_TRUE(Contains(Page("denik.htm"), "<td style='text-align: right;'>13&nbsp;km</td>"));
  // The trip page copies the GPS file and, without a map, has no map or route file.
  EXPECT_EQ(ReadNative(dir / "denik/2023/2023-05-07.gpx"), ReadNative(dir / "track.gpx"));
  EXPECT_FALSE(FileExists(dir / "denik/2023/2023-05-07.t"));
  EXPECT_FALSE(Contains(Page("denik/2023/2023-05-07.htm"), "<h2>Mapa</h2>"));
}

// Having nothing to write counts as success, but no index is made, so a caller cannot take a true
// result as proof that the index exists.
TEST_F(DiaryPages, AnEmptyDiaryMakesOnlyTheFoldersAndSucceeds) {
  ASSERT_TRUE(Write());
  EXPECT_TRUE(DirectoryExists(dir / "denik/Obrazky"));
  EXPECT_FALSE(FileExists(dir / "denik.htm"));
}

TEST_F(DiaryPages, TheYearlyColumnsSwitchedOff) {
  Trip(2023, 5, 7, "A", 1);
  // The three flags switch distance, ascent and descent. With them off, the expected text runs
  // straight from the count heading to the first row, so an extra heading between them would fail
  // it.
  columns = {false, false, false};
  ASSERT_TRUE(Write());
  const std::string index = Page("denik.htm");
  EXPECT_TRUE(Contains(index, Utf8ToAnsi("<table>\r\n  <th>Rok</th>\r\n  <th>Počet</th>\r\n  <tr>")));
  EXPECT_FALSE(Contains(index, "&nbsp;km"));
  columns = {true, true, true};
  // The second export goes to the same folder and replaces the first index.
  ASSERT_TRUE(Write());
  EXPECT_TRUE(Contains(Page("denik.htm"), Utf8ToAnsi("  <th>Vzdálenost</th>\r\n  <th>Nahoru</th>\r\n  <th>Dolů</th>")));
}

TEST_F(DiaryPages, ATripPageThatCannotBeWrittenIsListedAndItsRowHasNoLink) {
  Trip(2023, 5, 7, "Dobrý", 1);
  Trip(2023, 5, 6, "Špatný", 2);
  // A folder bearing the page's name makes writing the file fail without touching permissions.
  ASSERT_TRUE(ForceDirectories(dir / "denik/2023/2023-05-06.htm/"));  // a folder in the page's place
  // A failed trip page does not fail the export: the trip is listed and its heading stays as plain
  // text. The link depends on the outcome, so the trip pages have to be tried before the year
  // page's rows are finished.
  EXPECT_TRUE(Write());
  ASSERT_EQ(failedTrips.size(), 1u);
  EXPECT_EQ(failedTrips[0]->Name, Utf8ToAnsi("Špatný"));
  const std::string year = Page("denik/2023.htm");
  EXPECT_TRUE(Contains(year, "<a href='./2023/2023-05-07.htm'>"));
  EXPECT_FALSE(Contains(year, "<a href='./2023/2023-05-06.htm'>"));
  EXPECT_TRUE(Contains(year, "<h3>6.5.2023 " + Utf8ToAnsi("Špatný")));
}

// Unlike a trip page, a failed year page ends the export with false. Years are written newest
// first and the index last, so 2024 is already on disk and denik.htm is missing. The trips have no
// routes, which keeps trip pages out of the failures.
TEST_F(DiaryPages, AYearPageThatCannotBeWrittenStopsTheExport) {
  Trip(2024, 1, 1, "Nový");
  Trip(2023, 5, 6, "Starý");
  ASSERT_TRUE(ForceDirectories(dir / "denik/2023.htm/"));
  EXPECT_FALSE(Write());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].Kind, TExportFailure::Page);
  EXPECT_EQ(failures[0].Path, dir / "denik/2023.htm");
  EXPECT_TRUE(FileExists(dir / "denik/2024.htm"));
  EXPECT_FALSE(FileExists(dir / "denik.htm"));
}

}  // namespace
