// The web page of a route: its sections in the chosen order, the pictures and navigation
// files beside it read back by their peers, source files copied, the page without a map and
// as an e-mail, and what happens when something cannot be written.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/files/file_system.h"
#include "platform/graphics/jpeg.h"
#include "platform/text/encoding.h"
#include "tests/gps/peer_tools.h"
#include "tests/output/route_page_fixture.h"

namespace {

// The positions of the section headings in the page, in the order given; npos for a missing one.
std::vector<size_t> Positions(const std::string& page, const std::vector<std::string>& parts) {
  std::vector<size_t> at;
  // Each search starts at the top of the page, so the result says where a part first occurs;
  // callers compare neighbours to check the order.
  for (const std::string& part : parts) at.push_back(page.find(part));
  return at;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Pages are in the ANSI code page, so headings with Czech letters are converted before searching.
// The plain ASCII ones below have the same bytes in both encodings.
const std::string kProfile = "<h2>" + Utf8ToAnsi("Výškový profil") + "</h2>";
const std::string kSpeed = "<h2>" + Utf8ToAnsi("Rychlostní profil") + "</h2>";
const std::string kItinerary = "<h2>" + Utf8ToAnsi("Itinerář") + "</h2>";
const std::string kFiles = "<h2>Soubory</h2>";
const std::string kMap = "<h2>Mapa</h2>";
const std::string kStatistics = "<h2>Statistika</h2>";

// A text is taken whole or not at all: a repeated code, a wrong length or a character that is no
// section code gives the full default instead of a repaired order.
TEST(SectionOrder, SixDifferentCodesOrTheDefault) {
  struct TCase {
    const char* text;
    const char* order;
  } cases[] = {{"051234", "051234"}, {"432105", "432105"}, {"000000", "051234"},
               {"05123", "051234"},  {"", "051234"},       {"0512346", "051234"}, {"05123a", "051234"}};
  for (const TCase& c : cases) EXPECT_EQ(SectionOrderText(SectionOrderFromText(c.text)), c.order) << c.text;
}

TEST(FitPicturesToArea, PicturesStayTwentyPixelsNarrowerThanTheArea) {
  TRoutePageOptions options;
  options.MapWidth = 800;
  options.ProfileWidth = 740;
  FitPicturesToArea(options, 770);
  // 770 - 20 = 750, so 800 is cut down, while 740 already fits and is not widened.
  EXPECT_EQ(options.MapWidth, 750);
  EXPECT_EQ(options.ProfileWidth, 740);
}

TEST_F(RoutePageTest, EverySectionInTheDefaultOrderWithItsFilesBesideThePage) {
  // The fixture sets no speed route, and without one the speed section is left out; any route
  // serves here.
  context.SpeedRoute = route.get();
  ASSERT_TRUE(Write(dir / "trasa", "Okruh <1>")) << failures.size();
  const std::string page = Page(dir / "trasa.htm");
  const std::vector<size_t> at = Positions(page, {kProfile, kSpeed, kItinerary, kFiles, kMap, kStatistics});
  // Checked before the order, because npos is the largest size_t and a missing last section would
  // otherwise pass as standing after the others.
  for (size_t i = 0; i < at.size(); ++i) ASSERT_NE(at[i], std::string::npos) << i;
  for (size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << i;
  EXPECT_TRUE(Contains(page, "<title>Okruh &lt;1&gt;</title>"));
  EXPECT_TRUE(Contains(page, "  <h1>Okruh &lt;1&gt;</h1>\r\n"));
  // The named places, the unnamed one left out.
  EXPECT_TRUE(Contains(page, "<p>\r\nStart  | &lt;b&gt;&amp;&quot;&#39;  | " + Utf8ToAnsi("Cíl") + " </p>\r\n"));
  EXPECT_TRUE(Contains(page, "src='Obrazky/trasa-profil.jpg'"));
  // These are the first-run sizes, and the tag carries the same width and height as the picture is
  // drawn with.
  EXPECT_TRUE(Contains(page, "width:750px; height:250px;' src='Obrazky/trasa-profil.jpg'"));
  EXPECT_TRUE(Contains(page, "width:750px; height:500px;' src='Obrazky/trasa-mapa.jpg'"));
  EXPECT_TRUE(Contains(page, "border-color: #000000;' src='Obrazky/trasa-profil-rychlosti.jpg'"));
  // Each navigation file takes the page's base name, is linked relative to the page and must not
  // be empty on disk.
  for (const char* ext : {".gpx", ".t", ".kml", ".plt"}) {
    EXPECT_TRUE(Contains(page, std::string(" <a href='Obrazky/trasa") + ext + "'>zde</a>.</p>")) << ext;
    EXPECT_GT(FileSize(dir / ("Obrazky/trasa" + std::string(ext))), 0) << ext;
  }
  EXPECT_TRUE(Contains(page, "<img src='./Obrazky/LVItinerar"));
  // No back address was given, so the link falls back to the browser's history. The search stops
  // at "Zp" because the next letter is not ASCII.
  EXPECT_TRUE(Contains(page, "<p><a href='javascript:self.history.back();'>&lt; Zp"));
  EXPECT_TRUE(Contains(page, "<p><strong>Vygenerov"));
  const std::string end = "</div>\r\n</body>\r\n</html>\r\n";
  EXPECT_EQ(page.substr(page.size() - end.size()), end);
}

TEST_F(RoutePageTest, ADraggedOrderAndSwitchedOffSectionsAndHeadings) {
  // The digits stand for sections as the default 051234 lists them: 0 profile, 5 speed, 1
  // itinerary, 2 files, 3 map, 4 statistics. So 432105 asks for statistics, map, files, itinerary,
  // profile, speed, and with the itinerary off and no speed route four remain.
  options.SectionOrder = SectionOrderFromText("432105");
  options.Itinerary = false;
  ASSERT_TRUE(Write(dir / "a.html"));
  const std::string page = Page(dir / "a.html");
  const std::vector<size_t> at = Positions(page, {kStatistics, kMap, kFiles, kProfile});
  for (size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << i;
  EXPECT_FALSE(Contains(page, kItinerary));
  EXPECT_FALSE(Contains(page, kSpeed));  // no speed route

  // Hiding the headings leaves the sections themselves switched on; only the h1 and h2 tags must
  // go.
  look.ShowSectionNames = false;
  look.ShowTitle = false;
  ASSERT_TRUE(Write(dir / "b.htm"));
  const std::string bare = Page(dir / "b.htm");
  EXPECT_FALSE(Contains(bare, "<h2>"));
  EXPECT_FALSE(Contains(bare, "<h1>"));
}

TEST_F(RoutePageTest, ThePeersReadTheFilesAndThePicturesDecodeAtTheirSizes) {
  if (!HaveTool("gpsbabel") || !HaveTool("djpeg") || !HaveTool("xmllint")) GTEST_SKIP() << "peer tools missing";
  // Differs from the usual 750, so the decoded map shows that the option reaches the drawn picture
  // and not just the tag.
  options.MapWidth = 640;
  ASSERT_TRUE(Write(dir / "trasa"));
  const AnsiString files = dir / "Obrazky/trasa";
  int status = 0;
  for (const char* format : {"gpx", "kml", "ozi"}) {
    // gpsbabel calls the format "ozi", but the page's file ends in ".plt".
    const std::string ext = std::string(".") + (std::string(format) == "ozi" ? "plt" : format);
    // Error output is merged into the result, so a failure message shows what the tool complained
    // about. The check below looks for 14.5, the longitude of the first place.
    const std::string out = RunCommand("gpsbabel -t -i " + std::string(format) + " -f '" + files + ext +
                                           "' -o unicsv -F - 2>&1",
                                       status);
    EXPECT_EQ(status, 0) << format << out << ReadNative(files + ext);
    EXPECT_TRUE(Contains(out, "14.5")) << format << out;
  }
  for (const auto& [name, width, height] :
       {std::tuple<const char*, int, int>{"-profil.jpg", 750, 250}, {"-mapa.jpg", 640, 500}}) {
    // The PNM header spells out width and height as text at the very start, so the first 20 bytes
    // are enough.
    const std::string header = RunCommand("djpeg -pnm '" + files + name + "' | head -c 20", status);
    EXPECT_EQ(status, 0) << name;
    EXPECT_TRUE(Contains(header, std::to_string(width) + " " + std::to_string(height))) << name << header;
  }
  // The place with HTML's special characters is text, not markup.
  const AnsiString page = dir / "trasa.htm";
  // An unescaped name "<b>&\"'" would put a b element into the parsed page, so the count must be
  // 0.
  EXPECT_EQ(RunCommand("xmllint --html --xpath 'count(//b)' '" + page + "' 2>/dev/null", status), "0\n");
  // XPath's string() returns the text with entities decoded, so the name comes back in its
  // original characters. The first paragraph after the h1 is the line of places.
  const std::string line = RunCommand("xmllint --html --xpath 'string(//h1/following-sibling::p[1])' '" + page +
                                          "' 2>/dev/null",
                                      status);
  EXPECT_TRUE(Contains(line, "<b>&\"'")) << line;
}

TEST_F(RoutePageTest, ASourceFileOfAFormatIsCopiedAKmzIsNot) {
  // The upper-case extension is recognised all the same, and the copy gets the page's own name
  // with ".gpx" in lower case.
  WriteNative(dir / "Trip.GPX", "<gpx>source</gpx>");
  ASSERT_TRUE(Write(dir / "trasa", "Trasa", "", dir / "Trip.GPX"));
  EXPECT_EQ(ReadNative(dir / "Obrazky/trasa.gpx"), "<gpx>source</gpx>");
  WriteNative(dir / "Trip.kmz", "PK-not-copied");
  ASSERT_TRUE(Write(dir / "trasa", "Trasa", "", dir / "Trip.kmz"));
  // A KMZ source does not stand in for the KML file, which is generated from the route. The GPX is
  // generated again too and replaces the copy left by the first write.
  EXPECT_NE(ReadNative(dir / "Obrazky/trasa.kml").find("<kml"), std::string::npos);
  EXPECT_NE(ReadNative(dir / "Obrazky/trasa.gpx"), "<gpx>source</gpx>");
}

TEST_F(RoutePageTest, WithoutAMapNoItineraryNoMapAndNoRouteFileUnlessTheSourceIsOne) {
  // The route stays set, so what it can supply alone, such as the files section, is still
  // expected.
  context.Region = nullptr;
  ASSERT_TRUE(Write(dir / "trasa"));
  std::string page = Page(dir / "trasa.htm");
  for (const std::string& gone : {kItinerary, kMap, std::string("trasa.t'"), std::string("trasa-mapa")})
    EXPECT_FALSE(Contains(page, gone)) << gone;
  EXPECT_FALSE(FileExists(dir / "Obrazky/trasa.t"));
  EXPECT_FALSE(Contains(page, "<p>\r\nStart"));  // the places' line needs the map too
  EXPECT_TRUE(Contains(page, kFiles));

  WriteNative(dir / "vylet.t", "route file");
  // A route file cannot be generated without a map, but a source that already is one gets copied
  // byte for byte, whatever it contains.
  ASSERT_TRUE(Write(dir / "trasa", "Trasa", "", dir / "vylet.t"));
  page = Page(dir / "trasa.htm");
  EXPECT_TRUE(Contains(page, "<a href='Obrazky/trasa.t'>zde</a>"));
  EXPECT_EQ(ReadNative(dir / "Obrazky/trasa.t"), "route file");

  // With the four kinds switched off and no source given, nothing is left to list, so the heading
  // goes as well.
  options.Gpx = options.Kml = options.Plt = options.RouteFile = false;
  ASSERT_TRUE(Write(dir / "trasa"));
  EXPECT_FALSE(Contains(Page(dir / "trasa.htm"), kFiles));
}

TEST_F(RoutePageTest, AsAnEmailNoBackLinksAndCidNames) {
  context.EmailMode = true;
  // A back address is passed on purpose: e-mail mode must suppress it as well as the history link.
  ASSERT_TRUE(Write(dir / "trasa.html", "Trasa", "../2023.htm"));
  const std::string page = Page(dir / "trasa.html");
  EXPECT_FALSE(Contains(page, "Zp"));  // neither back link
  // The cid names carry no folder, although the files are stored in one. In this mode it is named
  // after the page, "trasa/", without FolderNamedAfterPage being set.
  EXPECT_TRUE(Contains(page, "src='cid:trasa-profil.jpg'"));
  EXPECT_TRUE(Contains(page, "<a href='cid:trasa.gpx'>zde</a>"));
  EXPECT_TRUE(Contains(page, "<img src='" + PictogramBaseUrl));
  EXPECT_TRUE(FileExists(dir / "trasa/trasa-profil.jpg"));
}

TEST_F(RoutePageTest, ABackLinkAtTopAndBottomAndTheFolderNamedAfterThePage) {
  look.FolderNamedAfterPage = true;
  look.Jpeg = false;
  ASSERT_TRUE(Write(dir / "vylet.htm", "Trasa", "../2023.htm"));
  const std::string page = Page(dir / "vylet.htm");
  const std::string back = "<p><a href='../2023.htm'>&lt; Zp";
  const size_t first = page.find(back);
  ASSERT_NE(first, std::string::npos);
  // Searching from one past the first hit proves a second link; the same start would find the
  // first again.
  EXPECT_NE(page.find(back, first + 1), std::string::npos);
  EXPECT_TRUE(Contains(page, "src='vylet/vylet-profil.bmp'"));
  TBitmap bitmap;
  // Loading the file checks that its content is a bitmap and not just its extension.
  EXPECT_TRUE(bitmap.LoadFromFile(dir / "vylet/vylet-profil.bmp"));
}

TEST_F(RoutePageTest, ABackLinkToACzechNameKeepsItAtTopAndBottom) {
  ASSERT_TRUE(Write(dir / "vylet.htm", "Trasa", Utf8ToAnsi("../Výlety.htm")));
  const std::string page = Page(dir / "vylet.htm");
  // The address goes into the link in code page bytes, unchanged. Unlike the test above, the whole
  // line is compared, including the Czech letter in the link's text and the line end.
  const std::string back = Utf8ToAnsi("<p><a href='../Výlety.htm'>&lt; Zpět</a></p>\r\n");
  const size_t first = page.find(back);
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(page.find(back, first + 1), std::string::npos);
}

TEST_F(RoutePageTest, APictureBelowTheSpinMinimumIsDrawnAtTheMinimumAndTaggedSo) {
  // Each value below 100 is raised to 100 on its own and the other dimension is kept: 40 by 250
  // becomes 100 by 250, and 750 by 0 becomes 750 by 100.
  options.ProfileWidth = 40;
  options.MapHeight = 0;
  ASSERT_TRUE(Write(dir / "trasa"));
  const std::string page = Page(dir / "trasa.htm");
  EXPECT_TRUE(Contains(page, "width:100px; height:250px;' src='Obrazky/trasa-profil.jpg'"));
  EXPECT_TRUE(Contains(page, "width:750px; height:100px;' src='Obrazky/trasa-mapa.jpg'"));
  TBitmap picture;
  // The file is decoded as well, so the tag and the picture are shown to agree.
  LoadJpegFile(dir / "Obrazky/trasa-profil.jpg", picture);
  EXPECT_EQ(picture.Width(), 100);
  EXPECT_EQ(picture.Height(), 250);
}

TEST_F(RoutePageTest, AFolderThatCannotBeMadeFailsNamingIt) {
  // A plain file already holds the name, so the folder cannot be created, whatever rights the test
  // runs with.
  WriteNative(dir / "Obrazky", "a file in the folder's place");
  EXPECT_FALSE(Write(dir / "trasa"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].Kind, TExportFailure::Folder);
  // The reported folder path ends in a slash. The missing page below shows that the export stops
  // before writing it.
  EXPECT_EQ(failures[0].Path, dir / "Obrazky/");
  EXPECT_FALSE(FileExists(dir / "trasa.htm"));
}

TEST_F(RoutePageTest, AFileThatCannotBeWrittenKeepsThePreviousPageAndIsNamed) {
  WriteNative(dir / "trasa.htm", "previous page");
  // mkdir makes one level at a time, so the picture folder has to exist before the blocking folder
  // inside it.
  ASSERT_EQ(mkdir((dir / "Obrazky").c_str(), 0700), 0);
  ASSERT_EQ(mkdir((dir / "Obrazky/trasa.kml").c_str(), 0700), 0);  // a folder where the file goes
  EXPECT_FALSE(Write(dir / "trasa"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].Kind, TExportFailure::File);
  EXPECT_EQ(failures[0].Path, dir / "Obrazky/trasa.kml");
  // The page is replaced only when the files beside it have been written, so one failed file
  // leaves the earlier page intact.
  EXPECT_EQ(Page(dir / "trasa.htm"), "previous page");
}

TEST_F(RoutePageTest, APageThatCannotBeCreatedIsReported) {
  // A folder under the page's own name blocks just the page; the files beside it can be written,
  // so the single failure is of kind Page.
  ASSERT_EQ(mkdir((dir / "trasa.htm").c_str(), 0700), 0);
  EXPECT_FALSE(Write(dir / "trasa"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].Kind, TExportFailure::Page);
}

TEST_F(RoutePageTest, ARouteOfUnnamedPlacesGivesAnEmptyParagraph) {
  // First and Next move a position kept inside the list, so the loop body must not start another
  // walk over the same places.
  for (TUzel* place = map.Places->First(); place != nullptr; place = map.Places->Next()) place->Name.clear();
  ASSERT_TRUE(Write(dir / "trasa"));
  // The paragraph tags stay even with no name to put between them, unlike the case without a map,
  // where the line is left out.
  EXPECT_TRUE(Contains(Page(dir / "trasa.htm"), "<p>\r\n</p>\r\n"));
}

}  // namespace
