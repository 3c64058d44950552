// The place search against a local HTTPS server: what is sent, which maps the reply lists,
// and that a dead, slow or superseded request never holds the dialog up.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <chrono>
#include <memory>
#include <thread>

#include "regions/ui/map_search.h"
#include "regions/ui/open_map_dialog.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/regions/ui/test_catalogue.h"
#include "tests/support/https_test_server.h"

namespace {

// Two table tests check the functions that match a reply and build the address. The other tests
// drive a whole dialog: setting the text field sends the request, WaitForAnswer pumps the Qt event
// loop until the search ends, and Found reads the captions of the search list. The server speaks
// real HTTPS on the local machine, with certificates made anew for each test. A test that needs
// another answer must call Serve before it types, because the text change itself starts the
// request.
constexpr const char* SearchPath = "/misto_v_mapach.php";

TEST(MapSearchReplyTest, MatchesWholeNumbersOnly) {
  struct TCase {
    const char* Reply;
    int32_t Id;
    bool Listed;
  };
  // A match needs a whole number between separators, compared by value: "005" lists map 5, but
  // "1204" does not list 120 and "x;12y" does not list 12. An empty reply must not count as map 0.
  const TCase cases[] = {
      {"104;12", 104, true}, {"104;12", 12, true},   {"104;12", 10, false},  {"104;12", 1, false},
      {"104;12;", 12, true}, {"104\r\n", 104, true}, {"5;0\n", 0, true},     {"005", 5, true},
      {"", 0, false},        {"x;12y", 12, false},   {" 12 ; 7", 7, true},   {"1204", 120, false},
  };
  for (const TCase& c : cases) EXPECT_EQ(MapSearchReplyNames(c.Reply, c.Id), c.Listed) << c.Reply << " " << c.Id;
}

TEST(MapSearchUrlTest, RemovesAccentsAndEncodesEverythingOutsideTheUnreservedSet) {
  // The input is in a single-byte encoding, not UTF-8, so each accented letter is one byte: \x8A
  // comes out as S, \xED as i and \xE1 as a.
  EXPECT_EQ(MapSearchUrl("https://s", "\x8Aumava Horn\xED Plan\xE1"),
            "https://s/misto_v_mapach.php?misto=Sumava%20Horni%20Plana");
  // Left as they are, & or # would end the misto value early and + could be read as a space.
  EXPECT_EQ(MapSearchUrl("https://s", "a&b#c?d+e/f"), "https://s/misto_v_mapach.php?misto=a%26b%23c%3Fd%2Be%2Ff");
  EXPECT_EQ(MapSearchUrl("https://s", "ab"), "");
  // The trailing space is kept and counts towards the three characters, so this text is long
  // enough while "ab" above is not.
  EXPECT_EQ(MapSearchUrl("https://s", "A\x9A "), "https://s/misto_v_mapach.php?misto=As%20");
}

class MapSearchTest : public testing::Test {
 protected:
  void SetUp() override {
    // Keeps a proxy set in the environment from taking the requests meant for the local server.
    setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(MakeTestCertificates(scratch.Path(), "", certificates));
    server = std::make_unique<THttpsTestServer>(certificates);
    ASSERT_TRUE(server->Start());
    server->Serve(SearchPath, {200, "", "104;12\n", true, false});
    // The default reply names 104 and 12 only. Map 10 is here because its digits begin 104, so a
    // plain substring search would list it too.
    for (int32_t id : {10, 12, 104, 7}) {
      const std::string name = "Mapa " + std::to_string(id);
      AddTestHeader(headers, {id, 1, name.c_str(), 14.0, 14.5, 49.0, 49.5, ""});
    }
    dialog.Headers = &headers;
    dialog.MapServiceAddress = server->Url("");
    dialog.SearchOptions.CaFile = certificates.CaFile;
    dialog.SearchOptions.ConnectTimeoutSeconds = 5;
    // Kept short so that a stalled reply ends long before the 30 second limit of WaitForAnswer.
    dialog.SearchOptions.StallTimeoutSeconds = 1;
  }

  // Lets the answer of the last request reach the dialog.
  void WaitForAnswer() {
    // The limit turns a request that never ends into a failed test instead of a hung run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (dialog.SearchRunning() && std::chrono::steady_clock::now() < deadline) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A fatal assertion in a helper leaves only the helper, so the test goes on with its own
    // checks after this fails.
    ASSERT_FALSE(dialog.SearchRunning());
  }

  void Type(const char* utf8) { dialog.EMisto->setText(QString::fromUtf8(utf8)); }

  QStringList Found() const {
    QStringList captions;
    for (int i = 0; i < dialog.LVOblasti[3]->count(); ++i) captions << dialog.LVOblasti[3]->item(i)->text();
    return captions;
  }

  TScratchFolder scratch;
  TTestCertificates certificates;
  std::unique_ptr<THttpsTestServer> server;
  // Declared before the dialog, which holds a pointer to it, so it is destroyed after the dialog.
  THlavicky headers;
  TFOblast dialog;
};

TEST_F(MapSearchTest, ThreeAccentedWordsArriveWithoutAccentsAndTheReplyListsWholeNumbers) {
  Type("České Budějovice Žďár");
  // Typing alone brings the search tab forward, before any answer has come.
  EXPECT_EQ(dialog.PCOblasti->currentIndex(), 3);
  WaitForAnswer();
  ASSERT_EQ(server->Requests().size(), 1u);
  EXPECT_EQ(server->Requests()[0].Target, "/misto_v_mapach.php?misto=Ceske%20Budejovice%20Zdar");
  EXPECT_EQ(Found(), (QStringList{"Mapa 104", "Mapa 12"}));
}

TEST_F(MapSearchTest, TwoCharactersSendNothing) {
  Type("Brno");
  // The first search has to finish so that the shorter text meets a list already filled; the count
  // of one request then shows that "Br" was never sent.
  WaitForAnswer();
  Type("Br");
  WaitForAnswer();
  EXPECT_TRUE(Found().isEmpty());
  EXPECT_EQ(server->Requests().size(), 1u);
}

TEST_F(MapSearchTest, ThreeCharactersAreEnoughToAsk) {
  Type("Bor");
  WaitForAnswer();
  ASSERT_EQ(server->Requests().size(), 1u);
  EXPECT_EQ(server->Requests()[0].Target, "/misto_v_mapach.php?misto=Bor");
  EXPECT_EQ(Found(), (QStringList{"Mapa 104", "Mapa 12"}));
}

TEST_F(MapSearchTest, ADeadServerLeavesTheListEmpty) {
  server->Stop();
  Type("Praha");
  WaitForAnswer();
  EXPECT_TRUE(Found().isEmpty());
}

TEST_F(MapSearchTest, AnErrorReplyListsNothing) {
  // The body would match two maps, so an empty list shows that the status decides.
  server->Serve(SearchPath, {500, "", "104;12", true, false});
  Type("Praha");
  WaitForAnswer();
  EXPECT_TRUE(Found().isEmpty());
}

TEST_F(MapSearchTest, ASlowServerDoesNotHoldTheDialogUp) {
  server->Serve(SearchPath, {200, "", "104;12", true, true});
  const auto typed = std::chrono::steady_clock::now();
  Type("Praha");
  // The change returns at once, with the request still out.
  EXPECT_LT(std::chrono::steady_clock::now() - typed, std::chrono::milliseconds(500));
  EXPECT_TRUE(dialog.SearchRunning());
  EXPECT_TRUE(Found().isEmpty());
  WaitForAnswer();
  EXPECT_TRUE(Found().isEmpty());
}

TEST_F(MapSearchTest, ANewerTextSupersedesTheRequestStillOut) {
  // Serves map 7 slowly, so that its row would give away an answer from the first request.
  server->Serve(SearchPath, {200, "", "7", true, true});
  Type("Praha");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits until the server has really received the first request; otherwise the second text might
  // replace one that had not left yet.
  while (server->Requests().empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_EQ(server->Requests().size(), 1u);
  server->Serve(SearchPath, {200, "", "12", true, false});
  Type("Plzen");
  WaitForAnswer();
  EXPECT_EQ(Found(), QStringList{"Mapa 12"});
  // The first answer, whenever it comes, changes nothing.
  QCoreApplication::processEvents();
  EXPECT_EQ(Found(), QStringList{"Mapa 12"});
  EXPECT_EQ(server->Requests().back().Target, "/misto_v_mapach.php?misto=Plzen");
}

}  // namespace
