/*
 * Checks the on-line diary package from its SQL texts to its arrival at a server. One source gives
 * the route, trip and itinerary statements; these are wrapped as PHP members, packed with the
 * route files and the map picture into a ZIP held in memory, and posted as one multipart file. The
 * package fixture prepares the source and the drawing, and the upload fixture adds certificates, a
 * running local server and network options. Helpers unpack the archive or cut the file part out of
 * a request, so the tests can compare contents.
 */
#include "output/online_package.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "diary/trip.h"
#include "model/place.h"
#include "model/way.h"
#include "output/image_export.h"
#include "output/online_upload.h"
#include "platform/files/file_io.h"
#include "platform/text/date_time.h"
#include "platform/text/encoding.h"
#include "platform/zip/zip_archive.h"
#include "tests/output/route_page_fixture.h"
#include "tests/support/https_test_server.h"

namespace {

TEST(SqlText, KeepsWhatTheServiceAcceptsAndCutsWithoutSplittingAnApostrophe) {
  // The maximum counts written characters, with a doubled apostrophe as two, and 0 means no limit.
  // With maximum 5, "abcd'e" has four written at the apostrophe, more than 5 - 2 = 3, so the
  // apostrophe is dropped; the e still fits and the result is "abcde".
  const struct {
    std::string text;
    size_t maximum;
    std::string expected;
  } cases[] = {
      {"U Tří lip", 50, "U Tří lip"},
      {"Na D'Artagnanově", 50, "Na D''Artagnanově"},
      {"a\tb\r\nc\"d\\e<f>[g]", 50, "abcdefg"},
      {"Cena 5$ & (víc)", 50, "Cena 5$ & (víc)"},
      // Room for the doubled apostrophe only while at most maximum - 2 are written.
      {"abc'", 5, "abc''"},
      {"abcd'", 5, "abcd"},
      {"abcd'e", 5, "abcde"},
      {"abc'de", 5, "abc''"},
      {"''''", 5, "''''"},
      {std::string(120, 'x'), 100, std::string(100, 'x')},
      {"řádek 1\r\nřádek 2\r\n" + std::string(300, 'y'), 0, "řádek 1řádek 2" + std::string(300, 'y')},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SqlText(Utf8ToAnsi(c.text), c.maximum), Utf8ToAnsi(c.expected)) << c.text << " / " << c.maximum;
}

TEST(PhpMembers, TheLoginIsEscapedForSingleQuotesAndStatementsKeepDollarsLiteral) {
  // In a single-quoted PHP string the apostrophe and the backslash need a backslash in front; the
  // user name goes through the same template.
  EXPECT_EQ(PhpLoginMember("jana", "ta'jne\\x"), "<?php\r\n$username='jana';$password='ta\\'jne\\\\x';\r\n?>");
  // The statement stands in double quotes, so PHP fills in a variable such as $id_z_db when the
  // member runs. Dollars that come from user text must therefore arrive already escaped.
  EXPECT_EQ(PhpStatementMember("mysql_trasa", "X"), "<?php\r\n$mysql_trasa=\"X\";\r\n?>");
}

// The four-place route of the page fixture, on a map with an ID.
class OnlinePackageTest : public RoutePageTest {
 protected:
  OnlinePackageTest() {
    // IDs in the itinerary are the map ID times 100000 plus the item's own: place 1 of map 7 is
    // 700001.
    map.ID = 7;
    source.Route = route.get();
    source.RegionId = map.ID;
    source.Names = &names;
    source.AutoNames = false;
    source.TripName = Utf8ToAnsi("Výlet");
    source.TripDate = EncodeDate(2024, 3, 5);
    source.TripDescription = Utf8ToAnsi("první\r\ndruhý");
    // The map picture is drawn from the same route as the statements, through its own set of
    // pointers.
    drawing.Route = route.get();
    drawing.Region = &map;
    drawing.Icons = &icons;
    drawing.Settings = &settings;
  }

  // Places is walked by iterator, so it is copied to a vector to be indexed. The pointers still
  // lead to the route's own places, and a change through them changes the route.
  TUzel* PlaceAt(size_t i) const { return std::vector<TUzel*>(route->Places->begin(), route->Places->end())[i]; }
  THrana* WayAt(size_t i) const { return std::vector<THrana*>(route->Ways->begin(), route->Ways->end())[i]; }

  TOnlineTripSource source;
  TImageExportSources drawing;
};

TEST_F(OnlinePackageTest, FourPlacesGiveFourRowsTheLastWithoutAWay) {
  // One name checks both escapes: the apostrophe is doubled for SQL, and the dollar gets a
  // backslash for PHP.
  PlaceAt(0)->Name = "U D'Artagnana $x";
  PlaceAt(1)->Note = "tab\there\r\nnew line";
  const std::string statement = ItineraryStatement(source);
  EXPECT_EQ(statement.find("INSERT INTO itinerar (id_uzivatele, id_trasy, poradi, vzdalenost, misto, druh_mista, vyska, "
                           "sirka, delka, poznamka_mista, druh_cesty, znaceni_cyklo, znaceni_pesi, cislo_znaceni, "
                           "poznamka_cesty, id_cesty, id_mista) VALUES ("),
            0u);
  EXPECT_NE(statement.find("('$id_z_db', last_insert_id(), 1, 0, 'U D''Artagnana \\$x', 0, 300, 50.1, 14.5, '', 0, 0, "
                           "0, '', '', 700010, 700001)"),
            std::string::npos)
      << statement;
  // The tab and the line break are removed without a space in their place, and the note's first
  // letter becomes a capital.
  EXPECT_NE(statement.find("'Tabherenew line'"), std::string::npos) << statement;
  // The distance adds up along the route, 2.5 km for each way, so the second place has 2.5, the
  // third 5 and the fourth 7.5.
  EXPECT_NE(statement.find("(" "'$id_z_db', last_insert_id(), 2, 2.5,"), std::string::npos);
  EXPECT_NE(statement.find("(" "'$id_z_db', last_insert_id(), 3, 5,"), std::string::npos);
  EXPECT_NE(statement.find("(" "'$id_z_db', last_insert_id(), 4, 7.5,"), std::string::npos);
  // A row describes a place and the way leaving it. No way leaves the last place, so its way
  // columns are NULL and the way ID is -1.
  EXPECT_NE(statement.find(", NULL, NULL, NULL, NULL, NULL, -1, 700004)"), std::string::npos) << statement;
  size_t rows = 0;
  // Each search starts one character past the last match; without that step it would find the same
  // row for ever.
  for (size_t at = 0; (at = statement.find("('$id_z_db'", at)) != std::string::npos; ++at) ++rows;
  EXPECT_EQ(rows, 4u);
}

TEST_F(OnlinePackageTest, AMissingPlaceWritesNoRowButItsWayStillCounts) {
  TTrasa gapped;
  gapped.Start(PlaceAt(0));
  // A leg may end in a null place, which leaves a gap between its way and the next one.
  gapped.AppendLeg(WayAt(0), nullptr);
  gapped.AppendLeg(WayAt(1), PlaceAt(2));
  source.Route = &gapped;
  const std::string statement = ItineraryStatement(source);
  EXPECT_NE(statement.find("last_insert_id(), 1, 0,"), std::string::npos);
  // The row number counts written rows, but the distance counts both ways: 2.5 + 2.5 = 5 at row 2.
  EXPECT_NE(statement.find("last_insert_id(), 2, 5,"), std::string::npos) << statement;
  EXPECT_EQ(statement.find("last_insert_id(), 3,"), std::string::npos);
}

TEST_F(OnlinePackageTest, TheRouteAndTripStatementsRoundAndCutTheirFields) {
  route->Name = std::string(60, 'n');
  route->Length = 12.34567;
  // Halves are rounded away from zero: 120.5 becomes 121 and -0.5 becomes -1. The length keeps
  // three decimals, so 12.34567 becomes 12.346.
  route->Climb = 120.5;
  route->Descent = -0.5;
  EXPECT_EQ(RouteStatement(*route), "INSERT INTO trasa (nazev, poznamka, delka, nahoru, dolu) VALUES ('" +
                                        std::string(50, 'n') + "', '', 12.346, 121, -1)");

  // With no trip set, the short form is written from the source's own name, date and description.
  EXPECT_EQ(TripStatement(source), Utf8ToAnsi("INSERT INTO vylet (id_uzivatele, id_trasy, nazev, datum, popis) VALUES "
                                               "('$id_z_db', last_insert_id(), 'Výlet', '2024-03-05', 'prvnídruhý')"));

  TVylet trip;
  // The trip's name is cut to 100 characters, while the note of 300 below goes in whole.
  trip.Name = std::string(120, 'v');
  trip.Date = EncodeDate(2023, 12, 31);
  trip.StartTime = EncodeTime(8, 5, 0, 0);
  trip.EndTime = EncodeTime(16, 30, 0, 0);
  trip.RideTime = EncodeTime(5, 45, 0, 0);
  trip.Distance = 42.25;
  trip.Weather = 2;
  trip.Wind = 3;
  trip.Bike = "Kolo's";
  trip.Note = std::string(300, 'p');
  // From here on the statement takes its fields from the trip instead of the source. Only the
  // address is stored, so the trip must live until the statement has been made.
  source.Trip = &trip;
  const std::string statement = TripStatement(source);
  EXPECT_NE(statement.find("VALUES ('$id_z_db', last_insert_id(), '" + std::string(100, 'v') +
                           "', '2023-12-31', '08:05', '16:30', '05:45', 42.25, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, "
                           "'Kolo''s', '" + std::string(300, 'p') + "')"),
            std::string::npos)
      << statement;
}

// The members of the archive in order, and the folder left empty.
std::vector<std::string> MemberNames(const std::string& package, const std::string& folder) {
  // The archive is saved into the given folder, so a folder that is checked for being empty must
  // not be passed here.
  const AnsiString path = folder + "received.zip";
  WriteNative(path, package);
  TZipArchive archive;
  std::vector<std::string> names;
  // An unreadable archive gives an empty list, which then fails the comparison with the expected
  // members.
  if (!archive.OpenRead(path)) return names;
  for (const TZipMember& member : archive.Members()) names.push_back(member.Name);
  return names;
}

std::string MemberOf(const std::string& package, const std::string& folder, const char* name) {
  const AnsiString path = folder + "received.zip";
  WriteNative(path, package);
  TZipArchive archive;
  if (!archive.OpenRead(path)) return {};
  return archive.Read(name, 1 << 24).value_or("");
}

bool FolderIsEmpty(const std::string& folder) { return std::filesystem::is_empty(folder); }

TEST_F(OnlinePackageTest, ThePackageHoldsTheEightMembersInOrderAndLeavesNothingBehind) {
  // The package is built in a folder of its own, so that received.zip and other test files cannot
  // disturb the check for leftovers.
  const std::string work = dir / "work/";
  std::filesystem::create_directory(work);
  std::string package;
  AnsiString failed;
  ASSERT_TRUE(BuildOnlinePackage(source, map, drawing, "jana", "ta'jne", work, package, failed)) << failed;
  // The members are written here as files on the way into the archive and must be gone once the
  // package is in memory.
  EXPECT_TRUE(FolderIsEmpty(work));
  const std::vector<std::string> expected(std::begin(OnlinePackageMembers), std::end(OnlinePackageMembers));
  EXPECT_EQ(MemberNames(package, dir.Path()), expected);
  EXPECT_EQ(MemberOf(package, dir.Path(), "prihlaseni.php"), PhpLoginMember("jana", "ta'jne"));
  EXPECT_EQ(MemberOf(package, dir.Path(), "trasa.php"), PhpStatementMember("mysql_trasa", RouteStatement(*route)));
  EXPECT_EQ(MemberOf(package, dir.Path(), "itinerar.php"),
            PhpStatementMember("mysql_itinerar", ItineraryStatement(source)));
  EXPECT_EQ(MemberOf(package, dir.Path(), "vylet.php"), PhpStatementMember("mysql_vylet", TripStatement(source)));
  // The XML declaration has to be at the very start, so position 0 is asked for and not just its
  // presence.
  EXPECT_EQ(MemberOf(package, dir.Path(), "trasa.gpx").find("<?xml"), 0u);
  EXPECT_FALSE(MemberOf(package, dir.Path(), "trasa.t").empty());
  // FF D8 is the marker that begins a JPEG file.
  EXPECT_EQ(MemberOf(package, dir.Path(), "mapa.jpg").substr(0, 2), "\xFF\xD8");

  // A folder the members cannot be written to: nothing made, nothing left.
  std::filesystem::remove(work);
  EXPECT_FALSE(BuildOnlinePackage(source, map, drawing, "jana", "x", work, package, failed));
  // The failure names the member alone, without the folder.
  EXPECT_EQ(failed, "trasa.php");
  // The string still held the first archive before this call, so a failed build must clear it.
  EXPECT_TRUE(package.empty());
}

// The on-line diary service stands in as a local HTTPS server.
class OnlineUploadTest : public OnlinePackageTest {
 protected:
  // The ASSERT macros return from the function on failure, which a constructor does not allow, so
  // the server is set up here.
  void SetUp() override {
    // Keeps a proxy set in the environment from catching requests meant for the local server.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    ASSERT_TRUE(MakeTestCertificates(dir.Path(), "", certificates));
    server = std::make_unique<THttpsTestServer>(certificates);
    ASSERT_TRUE(server->Start());
    // The test certificates come from their own authority, which the client has to be told to
    // accept.
    options.CaFile = certificates.CaFile;
    // Short limits make a hanging connection fail the test in seconds.
    options.ConnectTimeoutSeconds = 5;
    options.StallTimeoutSeconds = 2;
  }
  std::string Address() const { return "https://127.0.0.1:" + std::to_string(server->Port()); }

  TTestCertificates certificates;
  std::unique_ptr<THttpsTestServer> server;
  TNetOptions options;
};

// The file part's bytes of a multipart body.
std::string FilePart(const std::string& body) {
  const size_t named = body.find("name=\"soubor\"");
  if (named == std::string::npos) return {};
  // A blank line ends the part's headers; the 4 skips its two line ends, so the first byte taken
  // belongs to the file.
  const size_t begin = body.find("\r\n\r\n", named) + 4;
  // Searched from the end, because the ZIP's own bytes could contain the same sequence. This works
  // as long as the file is the last part of the body.
  const size_t end = body.rfind("\r\n--");
  return body.substr(begin, end - begin);
}

TEST_F(OnlineUploadTest, ThePackageReachesTheServiceAsOneFilePart) {
  server->Serve(OnlineUploadPath, {200, "", "Výlet byl uložen.", true, false});
  std::string package;
  AnsiString failed;
  ASSERT_TRUE(BuildOnlinePackage(source, map, drawing, "jana", "heslo", dir.Path(), package, failed));
  const THttpReply reply = UploadOnlinePackage(Address(), package, options);
  ASSERT_TRUE(reply.Ok()) << reply.Message;
  EXPECT_EQ(reply.Body, "Výlet byl uložen.");
  const auto requests = server->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Method, "POST");
  EXPECT_NE(requests[0].Body.find("filename=\"vylet.zip\""), std::string::npos);
  EXPECT_NE(requests[0].Body.find("Content-Type: application/zip"), std::string::npos);
  // The bytes must arrive unchanged, including zeros and line ends within the ZIP.
  EXPECT_EQ(FilePart(requests[0].Body), package);
}

TEST_F(OnlineUploadTest, AnErrorStatusAWrongHostAndARefusedConnectionFail) {
  server->Serve(OnlineUploadPath, {500, "", "chyba", true, false});
  // The body need not be a real archive: the upload sends whatever bytes it is given.
  EXPECT_EQ(UploadOnlinePackage(Address(), "zip", options).Result, TNetResult::HttpError);
  // The certificate names 127.0.0.1, not localhost.
  const std::string otherName = "https://localhost:" + std::to_string(server->Port());
  EXPECT_EQ(UploadOnlinePackage(otherName, "zip", options).Result, TNetResult::TlsFailed);
  // The address is taken while the server still runs, as it contains the server's port.
  const std::string address = Address();
  server->Stop();
  EXPECT_EQ(UploadOnlinePackage(address, "zip", options).Result, TNetResult::ConnectFailed);
}

}  // namespace
