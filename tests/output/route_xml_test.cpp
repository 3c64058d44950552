/*
 * Tests the XML export of a route from file naming and text escaping up to the complete write of
 * document, pictures and media. The fixture points a TRouteXmlSource at the route, statistics and
 * names of the shared page fixture; tests change that model or the source and then call Document()
 * or the writing functions. The source holds pointers, so a change made after construction shows
 * in the next document. Well-formedness is judged by running xmllint through the shell, so that
 * tool has to be installed.
 */
#include "output/route_xml.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "model/coordinates.h"
#include "model/media_list.h"
#include "model/media_stream.h"
#include "model/place.h"
#include "model/way.h"
#include "output/route_xml_export.h"
#include "platform/graphics/jpeg.h"
#include "platform/ui/progress_bar.h"
#include "tests/output/route_page_fixture.h"

namespace {

// The extension check ignores case and keeps the spelling chosen, so "Trasa.XML" stays as it is. A
// foreign extension is extended rather than replaced: "Trasa.txt" becomes "Trasa.txt.xml" and its
// profile picture "Trasa.txt-profil.jpg". Picture names carry no folder.
TEST(RouteXmlFiles, TheChosenNameGivesTheDocumentAndThePictures) {
  const struct {
    const char* chosen;
    const char* document;
    const char* base;
  } cases[] = {
      {"/d/Trasa.XML", "/d/Trasa.XML", "Trasa"},
      {"/d/Trasa.xml", "/d/Trasa.xml", "Trasa"},
      {"/d/Trasa", "/d/Trasa.xml", "Trasa"},
      {"/d/Trasa.txt", "/d/Trasa.txt.xml", "Trasa.txt"},
  };
  for (const auto& c : cases) {
    const TRouteXmlFiles files = RouteXmlFilesFor(c.chosen);
    EXPECT_EQ(files.Document, c.document) << c.chosen;
    EXPECT_EQ(files.Folder, "/d/") << c.chosen;
    EXPECT_EQ(files.ProfilePicture(), std::string(c.base) + "-profil.jpg") << c.chosen;
    EXPECT_EQ(files.MapPicture(), std::string(c.base) + "-mapa.jpg") << c.chosen;
  }
}

TEST(RouteXmlText, NamesTurnAmpersandsIntoLettersOtherTextsIntoEntities) {
  // The fourth case drops control bytes and the two bytes windows-1250 leaves undefined, but keeps
  // the tab. Its literal is split before "b" and "c" because both are hexadecimal digits and would
  // otherwise be read as part of the escape.
  const struct {
    const char* text;
    const char* name;
    const char* element;
  } cases[] = {
      {"Hory & doly", "Hory a doly", "Hory &amp; doly"},
      {"&Start&&", "aStartaa", "&amp;Start&amp;&amp;"},
      {"<b>x</b>", "&lt;b&gt;x&lt;/b&gt;", "&lt;b&gt;x&lt;/b&gt;"},
      {"a\x01\x1f" "b\x81\x98" "c\td", "abc\td", "abc\td"},
      {"\"'", "\"'", "\"'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(XmlNameText(c.text), c.name) << c.text;
    EXPECT_EQ(XmlElementText(c.text), c.element) << c.text;
  }
}

// Two dots in a row are refused even inside a name, as in "a..b", while single dots as in "x.y.z"
// pass. A colon is refused as well as both kinds of slash.
TEST(RouteXmlMedia, OnlyPlainNamesAreJoinedToTheFolder) {
  for (const char* name : {"foto.jpg", "a b.txt", "x.y.z"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
  for (const char* name : {"", ".", "..", "../foto.jpg", "a/b.jpg", "a\\b.jpg", "c:foto.jpg", "a..b"})
    EXPECT_FALSE(IsPlainFileName(name)) << name;
}

class RouteXmlTest : public RoutePageTest {
 protected:
  RouteXmlTest() {
    source.Route = route.get();
    source.StatisticsView = &statistics;
    source.Names = &names;
    source.AutoNames = false;
    // These are copies of the pointers, not of the objects, so an edit through ways[0] or
    // places[1] changes the route being exported.
    ways.assign(route->Ways->begin(), route->Ways->end());
    places.assign(route->Places->begin(), route->Places->end());
  }
  std::string Document() { return RouteXmlDocument(source, "trasa"); }
  // Whether xmllint takes the document as well-formed.
  bool PassesXmllint(const std::string& text) {
    const AnsiString path = dir / "check.xml";
    WriteNative(path, text);
    // The result is zero only if the shell found xmllint and it accepted the file, so a missing
    // tool also fails the test.
    return std::system(("xmllint --noout " + path).c_str()) == 0;
  }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    // The closing bracket in the searched text matters: counting "<z2>" does not pick up
    // "<z2_img>".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  // Adds a winter photo named name to place, its bytes in the map's media.
  void AddPhoto(TUzel* place, const AnsiString& name, const std::string& bytes) {
    // The media stream is created with the first photo and shared by later ones.
    if (!map.MediaStream) map.MediaStream = TMediaStream::Create();
    const AnsiString source = dir / "source.jpg";
    WriteNative(source, bytes);
    auto item = std::make_unique<TData>();
    // Photos are numbered from the map's current media count plus one. A failed assertion here
    // returns from this helper only, and item then frees the data.
    ASSERT_TRUE(item->AppendFile(*map.MediaStream, source, static_cast<int32_t>(map.Media->Count() + 1)));
    item->FileName = name;
    item->Description = "Pohled & dolu";
    item->Kind = mkWinterPhoto;
    // The place gets its pointer before release(), which leaves item empty; in the other order a
    // null pointer would be added here.
    place->Media->Add(item.get());
    map.Media->Add(item.release());
  }

  TRouteXmlSource source;
  std::vector<THrana*> ways;
  std::vector<TUzel*> places;
};

TEST_F(RouteXmlTest, TheDocumentWalksPlacesAndWaysInTurnAndIsWellFormed) {
  route->Name = "Okruh & spol.";
  ways[0]->TrailNumbers = "A&B <1>";
  // All three ways write a z2 element, but code 0 gives no z2_img, while code 3 on the next way
  // gives "pesi3.gif".
  ways[0]->HikingCode = 0;
  ways[1]->HikingCode = 3;
  const std::string xml = Document();
  EXPECT_TRUE(PassesXmllint(xml));
  // rfind with position 0 can match at the very start only, so this is a test of the prefix.
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<data>\r\n", 0), 0u);
  EXPECT_EQ(xml.substr(xml.size() - 7), "</data>");
  EXPECT_NE(xml.find("  <nazev>Okruh a spol.</nazev>\r\n"), std::string::npos);
  EXPECT_NE(xml.find("<vyskovy_profil>trasa-profil.jpg</vyskovy_profil>"), std::string::npos);
  EXPECT_NE(xml.find("<mapa>trasa-mapa.jpg</mapa>"), std::string::npos);
  // Four places and three ways, in turn.
  std::string order;
  // After the first hit, the search takes lines indented by exactly four spaces, because a deeper
  // line has another space where the bracket is expected. Closing tags differ in their second
  // character and add nothing to order.
  for (size_t at = xml.find("    <"); at != std::string::npos; at = xml.find("\r\n    <", at + 1)) {
    const size_t start = xml.find('<', at);
    if (xml.compare(start, 7, "<misto>") == 0) order += "m";
    if (xml.compare(start, 7, "<cesta>") == 0) order += "c";
  }
  EXPECT_EQ(order, "mcmcmcm");
  // The third place's name has an ampersand and HTML's characters.
  EXPECT_NE(xml.find("<nazev_mista>&lt;b&gt;a\"'</nazev_mista>"), std::string::npos);
  EXPECT_NE(xml.find("<oznaceni>A&amp;B &lt;1&gt;</oznaceni>"), std::string::npos);
  EXPECT_NE(xml.find("<z2_img>pesi3.gif</z2_img>"), std::string::npos);
  EXPECT_EQ(Count(xml, "<z2>"), 3u);
  EXPECT_EQ(Count(xml, "<z2_img>"), 1u);
  EXPECT_NE(xml.find("<sjeto>"), std::string::npos);
}

TEST_F(RouteXmlTest, CoordinatesFollowThePositionNotation) {
  for (int notation : {0, 1, 2}) {
    source.Notation = notation;
    const std::string xml = Document();
    EXPECT_NE(xml.find("<zemepisna_sirka>" + XmlElementText(places[0]->CoordinateText(true, notation)) + "<"),
              std::string::npos)
        << notation;
    EXPECT_NE(xml.find("<zemepisna_delka>" + XmlElementText(places[0]->CoordinateText(false, notation)) + "<"),
              std::string::npos)
        << notation;
    EXPECT_TRUE(PassesXmllint(xml)) << notation;
  }
  // Shows that notations 0 and 2 give different texts; otherwise the loop would pass even if the
  // notation were ignored.
  EXPECT_NE(places[0]->CoordinateText(true, 0), places[0]->CoordinateText(true, 2));
}

TEST_F(RouteXmlTest, StatisticsRowsFromTheEndAndShortViewsGiveOnlyTheirRows) {
  // Ten rows are fixed and the rest are kinds of way, so 12 rows give two druh_cesty elements.
  // With fewer than ten, the subtraction below would go negative and wrap in the cast.
  ASSERT_GE(statistics.Count(), 10);
  const int rows = statistics.Count();
  std::string xml = Document();
  EXPECT_NE(xml.find("<max_sklon_z_kopce>" + XmlElementText(statistics.Item(rows - 1)->SubItems[0]) + "<"),
            std::string::npos);
  EXPECT_NE(xml.find("<delka_trasy>" + XmlElementText(statistics.Item(0)->SubItems[0]) + "<"), std::string::npos);
  EXPECT_EQ(Count(xml, "<druh_cesty>"), static_cast<size_t>(rows - 10));
  while (statistics.Count() > 3) statistics.Delete(statistics.Count() - 1);
  // The source sees the shortened view through its pointer. With three rows left, the row for the
  // steepest descent is omitted rather than filled from whatever row is now last.
  xml = Document();
  EXPECT_TRUE(PassesXmllint(xml));
  EXPECT_EQ(xml.find("<max_sklon_z_kopce>"), std::string::npos);
  EXPECT_NE(xml.find("<delka_trasy>"), std::string::npos);
}

TEST_F(RouteXmlTest, TwoPhotosGiveTwoElementsAndTwoFilesAndFolderNamesAreSkipped) {
  AddPhoto(places[1], "prvni.jpg", "first");
  AddPhoto(places[1], "druha.jpg", "second");
  AddPhoto(places[2], "../mimo.jpg", "outside");
  const std::string xml = Document();
  EXPECT_TRUE(PassesXmllint(xml));
  // The photo whose name leads out of the folder is still listed in the document; it is the media
  // writing below that leaves it out.
  EXPECT_EQ(Count(xml, "<fotka>"), 3u);
  EXPECT_NE(xml.find("<soubor_fotky>prvni.jpg</soubor_fotky>"), std::string::npos);
  EXPECT_NE(xml.find("<poznamka_fotky>Pohled a dolu</poznamka_fotky>"), std::string::npos);
  const AnsiString out = dir / "out/";
  std::filesystem::create_directory(std::string(out));
  // An empty result means no failure was reported, so a skipped name does not count as one. Had
  // "../mimo.jpg" been joined to "out/", it would have landed directly in dir, where the last
  // check looks.
  EXPECT_TRUE(WriteRouteMedia(*route, map, out).empty());
  EXPECT_EQ(ReadNative(out + "prvni.jpg"), "first");
  EXPECT_EQ(ReadNative(out + "druha.jpg"), "second");
  EXPECT_FALSE(std::filesystem::exists(std::string(dir / "mimo.jpg")));
}

TEST_F(RouteXmlTest, TheExportWritesPicturesDocumentAndReportsWhatFailed) {
  TImageExportSources drawing;
  drawing.Route = route.get();
  drawing.Region = &map;
  drawing.Icons = &icons;
  drawing.Settings = &settings;
  TProgressBar progress;
  drawing.Progress = &progress;
  std::vector<AnsiString> failed;
  const TRouteXmlFiles files = RouteXmlFilesFor(dir / "Vylet.XML");
  ASSERT_TRUE(WriteRouteXml(files, source, drawing, &map, TRouteXmlPictures{}, failed));
  EXPECT_TRUE(failed.empty());
  EXPECT_TRUE(PassesXmllint(ReadNative(files.Document)));
  TBitmap picture;
  LoadJpegFile(dir / "Vylet-profil.jpg", picture);
  // The sizes come from a default TRouteXmlPictures: 750 by 250 for the profile and 750 by 500 for
  // the map.
  EXPECT_EQ(picture.Width(), 750);
  EXPECT_EQ(picture.Height(), 250);
  LoadJpegFile(dir / "Vylet-mapa.jpg", picture);
  EXPECT_EQ(picture.Width(), 750);
  EXPECT_EQ(picture.Height(), 500);

  // The folder "nic" does not exist and is not created, so both pictures and the document fail.
  // The list was empty before this call, and the document comes last in it.
  const TRouteXmlFiles missing = RouteXmlFilesFor(dir / "nic/Vylet");
  EXPECT_FALSE(WriteRouteXml(missing, source, drawing, &map, TRouteXmlPictures{}, failed));
  EXPECT_EQ(failed.size(), 3u);
  EXPECT_EQ(failed.back(), missing.Document);
}

}  // namespace
