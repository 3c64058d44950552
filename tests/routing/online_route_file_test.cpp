// The on-line route's file against a local HTTPS server: read into the working map when it
// holds the route's places and ways, else into a map of the route's own; addresses that are
// not https, failed downloads, oversized and damaged files give no route.

#include "routing/online_route_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "routing/route_files.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/routing/route_search_test_map.h"
#include "tests/support/https_test_server.h"

namespace {

// Each test fetches from a real HTTPS server on the local machine, so download, certificate check
// and file parsing run together. SetUp writes a one-leg route from Alpha to Beta with the
// production writer and serves those bytes beside a garbage file and an oversized one. The tests
// then differ in the map they pass in: the one holding Alpha and Beta gets the route tied to its
// own objects, an empty one makes the fetch supply a map.
class OnlineRouteFileTest : public testing::Test {
 protected:
  TScratchFolder scratch;
  TTestCertificates certificates;
  std::unique_ptr<THttpsTestServer> server;
  TNetOptions options;
  // Members are initialised in declaration order, so the map must stay above the places and the
  // way built from it.
  TSearchTestMap test;
  TUzel* a = test.Place("Alpha", 16.00, 49.00, 500);
  TUzel* b = test.Place("Beta", 16.05, 49.00, 520);
  THrana* ab = test.Way(a, b, 4.0, 4);

  void SetUp() override {
    // Keeps a proxy set in the environment from catching requests to the loopback server.
    setenv("no_proxy", "127.0.0.1", 1);
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
    // half-built server.
    ASSERT_TRUE(MakeTestCertificates(scratch.Path(), "", certificates));
    server = std::make_unique<THttpsTestServer>(certificates);
    ASSERT_TRUE(server->Start());
    options.CaFile = certificates.CaFile;
    options.ConnectTimeoutSeconds = 5;
    options.StallTimeoutSeconds = 2;
    TTrasa route;
    route.Name = "Vylet";
    route.Start(a);
    route.AppendLeg(ab, b);
    const AnsiString file = scratch / "source.t";
    ASSERT_TRUE(WriteRouteFile(file, "1", route));
    server->Serve("/trasa.t", {200, "", *ReadFileBytes(file), true, false});
    server->Serve("/bad.t", {200, "", "\x05garbage\x02", true, false});
    server->Serve("/big.t", {200, "", std::string(4096, 'x'), true, false});
  }
};

TEST_F(OnlineRouteFileTest, AFileOfTheWorkingMapIsReadIntoIt) {
  TOnlineRoute fetched;
  ASSERT_TRUE(FetchOnlineRoute(server->Url("/trasa.t"), options, test.map, scratch.Path(), fetched));
  ASSERT_NE(fetched.Route, nullptr);
  EXPECT_EQ(fetched.OwnMap, nullptr);
  EXPECT_TRUE(fetched.Route->Complete);
  // Comparing pointers shows that the route uses the working map's own Alpha, not an equal copy.
  EXPECT_EQ(fetched.Route->Places->First(), a);
  EXPECT_DOUBLE_EQ(fetched.Route->Length, 4.0);
  EXPECT_EQ(fetched.Route->WebAddress, server->Url("/trasa.t"));
  EXPECT_EQ(fetched.Route->LocalCopy, PrivateTempFolder() + "trasa.t");
  EXPECT_TRUE(FileExists(fetched.Route->LocalCopy));
}

TEST_F(OnlineRouteFileTest, AFileOfAnotherMapIsReadIntoAMapOfItsOwn) {
  // Nothing is placed in this map, so the file's places and way cannot be matched in it.
  TSearchTestMap other;
  TOnlineRoute fetched;
  ASSERT_TRUE(FetchOnlineRoute(server->Url("/trasa.t"), options, other.map, scratch.Path(), fetched));
  ASSERT_NE(fetched.OwnMap, nullptr);
  EXPECT_TRUE(fetched.Route->Complete);
  EXPECT_EQ(fetched.Route->Places->Count(), 2);
  EXPECT_DOUBLE_EQ(fetched.Route->Length, 4.0);
}

TEST_F(OnlineRouteFileTest, NoRouteFromWhatCannotBeTrusted) {
  // The same server, port and file as in the successful fetch, so only the scheme differs.
  const std::string http = "http://127.0.0.1:" + std::to_string(server->Port()) + "/trasa.t";
  TNetOptions small = options;
  // The 4096 bytes of big.t are four times this limit.
  small.MaxBytes = 1024;
  struct TCase {
    std::string url;
    TNetOptions options;
  };
  for (const TCase& c : {TCase{http, options}, TCase{"file:///etc/passwd", options},
                         TCase{server->Url("/missing.t"), options}, TCase{server->Url("/bad.t"), options},
                         TCase{server->Url("/big.t"), small}}) {
    // A fresh result for each case, so a route left by an earlier one cannot affect the null
    // check.
    TOnlineRoute fetched;
    EXPECT_FALSE(FetchOnlineRoute(c.url, c.options, test.map, scratch.Path(), fetched)) << c.url;
    EXPECT_EQ(fetched.Route, nullptr) << c.url;
  }
  // Nothing but https was asked for.
  for (const TTestRequest& request : server->Requests()) EXPECT_NE(request.Target, "/trasa.t");
}

}  // namespace
