// The web elevation service against a local HTTPS server answering elevation XML.

#include "gps/elevation_service.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/reg_ini_file.h"
#include "platform/ui/progress_bar.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/https_test_server.h"

namespace {

const std::string kKey = "AIzaTestKey-0123456789_abcdefghijklmnop";  // 39 characters
const std::string kPath = "/maps/api/elevation/xml";

std::string ElevationXml(const std::vector<std::string>& values) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ElevationResponse>\n <status>OK</status>\n";
  for (const std::string& v : values)
    xml += " <result>\n  <location><lat>1</lat><lng>2</lng></location>\n  <elevation>" + v +
           "</elevation>\n  <resolution>19.08</resolution>\n </result>\n";
  return xml + "</ElevationResponse>\n";
}

TTestReply Ok(const std::vector<std::string>& values) { return {200, "", ElevationXml(values), true, false}; }

std::string Decoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The points of a list, each with its own coordinates and a height that shows whether it changed.
struct TPointList {
  explicit TPointList(int n) : lon(n), lat(n), height(n, -999) {
    for (int i = 0; i < n; ++i) {
      lon[i] = 16 + i * 0.001;
      lat[i] = 49 + i * 0.001;
    }
  }
  TVyskySrtm List() {
    TVyskySrtm list;
    for (size_t i = 0; i < lon.size(); ++i) list.Add(&lon[i], &lat[i], &height[i]);
    return list;
  }
  std::vector<double> lon, lat, height;
};

class ElevationService : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(MakeTestCertificates(scratch_.Path(), "", certificates_));
    settings_.Key = kKey;
    settings_.CaFile = certificates_.CaFile;
    settings_.StallTimeoutSeconds = 1;
    settings_.PauseMilliseconds = 0;
    NewServer();
  }

  // A fresh server with no replies and no requests, which the service then asks.
  void NewServer() {
    server_ = std::make_unique<THttpsTestServer>(certificates_);
    ASSERT_TRUE(server_->Start());
    settings_.Host = "127.0.0.1:" + std::to_string(server_->Port());
  }

  // The location texts of the requests made, decoded.
  std::vector<std::string> Locations() const {
    std::vector<std::string> all;
    for (const TTestRequest& r : server_->Requests()) {
      const size_t from = r.Target.find("locations=") + 10;
      all.push_back(Decoded(r.Target.substr(from, r.Target.find('&', from) - from)));
    }
    return all;
  }

  TScratchFolder scratch_;
  TTestCertificates certificates_;
  std::unique_ptr<THttpsTestServer> server_;
  TElevationServiceSettings settings_;
};

}  // namespace

TEST_F(ElevationService, OnePointIsAskedLatitudeFirstWithTheKey) {
  server_->Serve(kPath, Ok({"1608.5"}));
  bool received = false;
  EXPECT_EQ(TElevationService(settings_).QueryElevation(16.5, 49.25, &received), 1609);
  EXPECT_TRUE(received);
  ASSERT_EQ(server_->Requests().size(), 1u);
  EXPECT_EQ(Locations()[0], "49.25,16.5");
  const std::string target = server_->Requests()[0].Target;
  EXPECT_EQ(target.substr(target.find("&sensor")), "&sensor=false&key=" + kKey);
}

TEST_F(ElevationService, HeightsAreRoundedHalfAwayFromZero) {
  server_->Serve(kPath, Ok({"1608.5", "-3.5", "243.49", "n/a"}));
  TPointList points(4);
  TVyskySrtm list = points.List();
  TElevationService(settings_).QueryElevations(list, nullptr);
  EXPECT_EQ(points.height, (std::vector<double>{1609, -4, 243, -999}));
  EXPECT_TRUE(list.Item(2).Received);
  EXPECT_FALSE(list.Item(3).Received);  // not a number: no value, the height kept
}

TEST_F(ElevationService, ListCoordinatesGoWithSixDecimals) {
  server_->Serve(kPath, Ok({"1", "2"}));
  std::vector<double> lon{16.1234567, 16.5}, lat{49.25, -0.00000004}, height(2);
  TVyskySrtm list;
  for (size_t i = 0; i < 2; ++i) list.Add(&lon[i], &lat[i], &height[i]);
  TElevationService(settings_).QueryElevations(list, nullptr);
  EXPECT_EQ(Locations(), std::vector<std::string>{"49.25,16.123457|0,16.5"});
}

TEST_F(ElevationService, BatchesOfNinetyWithProgress) {
  struct TCase {
    int points;
    std::vector<size_t> batches;
    std::vector<int> progress;
  } cases[] = {{90, {90}, {100}}, {91, {90, 1}, {98, 100}}, {180, {90, 90}, {50, 100}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.points);
    NewServer();
    server_->Serve(kPath, Ok(std::vector<std::string>(90, "300")));
    TPointList points(c.points);
    TVyskySrtm list = points.List();
    TProgressBar bar;
    std::vector<int> shown;
    bar.OnChange = [&](const TProgressBar& b) { shown.push_back(b.Position()); };
    TElevationService(settings_).QueryElevations(list, &bar);
    std::vector<size_t> batches;
    for (const std::string& l : Locations())
      batches.push_back(static_cast<size_t>(std::count(l.begin(), l.end(), '|')) + 1);
    EXPECT_EQ(batches, c.batches);
    EXPECT_EQ(shown, c.progress);
    EXPECT_EQ(points.height, std::vector<double>(c.points, 300));
  }
}

TEST_F(ElevationService, EachReplyServesItsOwnRequest) {
  // The first reply is two values short: the points it leaves keep their heights, and the
  // second reply's value still goes to the last point.
  server_->ServeInTurn(kPath, {Ok(std::vector<std::string>(88, "500")), Ok({"700"})});
  TPointList points(91);
  TVyskySrtm list = points.List();
  TElevationService(settings_).QueryElevations(list, nullptr);
  EXPECT_EQ(points.height[87], 500);
  EXPECT_EQ(points.height[88], -999);
  EXPECT_EQ(points.height[89], -999);
  EXPECT_FALSE(list.Item(89).Received);
  EXPECT_EQ(points.height[90], 700);
  EXPECT_TRUE(list.Item(90).Received);
}

TEST_F(ElevationService, AFailedRequestWritesNothing) {
  const std::vector<std::string> full(90, "300");
  struct TCase {
    const char* what;
    std::vector<TTestReply> replies;
  } cases[] = {
      {"the second of three fails", {Ok(full), {500, "", "error", true, false}, Ok(full)}},
      {"an error status of the service",
       {{200, "", "<ElevationResponse><status>REQUEST_DENIED</status></ElevationResponse>", true, false}}},
      {"a stalled reply", {Ok(full), {200, "", "", true, true}, Ok(full)}},
  };
  for (TCase& c : cases) {
    SCOPED_TRACE(c.what);
    NewServer();
    const size_t requests = c.replies.size();
    server_->ServeInTurn(kPath, std::move(c.replies));
    TPointList points(static_cast<int>(requests) * 90);
    TVyskySrtm list = points.List();
    TElevationService(settings_).QueryElevations(list, nullptr);
    EXPECT_EQ(points.height, std::vector<double>(requests * 90, -999));
    for (int i = 0; i < list.Count(); ++i) EXPECT_FALSE(list.Item(i).Received);
  }
}

TEST_F(ElevationService, OnePointWithoutAValueGivesZero) {
  const TTestReply cases[] = {
      {500, "", "error", true, false},
      {200, "", "<ElevationResponse><status>INVALID_REQUEST</status></ElevationResponse>", true, false},
      {200, "", "", true, true},
      Ok({"n/a"}),
  };
  for (const TTestReply& reply : cases) {
    SCOPED_TRACE(reply.Body);
    server_->Serve(kPath, reply);
    bool received = true;
    EXPECT_EQ(TElevationService(settings_).QueryElevation(16.5, 49.25, &received), 0);
    EXPECT_FALSE(received);
  }
}

TEST_F(ElevationService, NoKeyOrNoPointsSendsNothing) {
  server_->Serve(kPath, Ok({"300"}));
  TPointList points(3);
  TVyskySrtm list = points.List();
  TProgressBar bar;
  bar.SetPosition(40);
  TVyskySrtm empty;
  TElevationService(settings_).QueryElevations(empty, &bar);
  settings_.Key = "";
  TElevationService withoutKey(settings_);
  EXPECT_FALSE(withoutKey.HasKey());
  withoutKey.QueryElevations(list, &bar);
  EXPECT_EQ(withoutKey.QueryElevation(16.5, 49.25), 0);
  EXPECT_TRUE(server_->Requests().empty());
  EXPECT_EQ(bar.Position(), 40);
  EXPECT_EQ(points.height, std::vector<double>(3, -999));
}

TEST(ElevationServiceSettings, TheKeyMustHaveItsForm) {
  TScratchFolder scratch;
  struct TCase {
    std::string key;
    bool usable;
  } cases[] = {{kKey, true},
               {kKey.substr(1), false},
               {kKey + "x", false},
               {"AIza.TestKey-0123456789_abcdefghijklmno", false},
               {"", false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.key);
    TRegIniFile store("Software\\Test\\Elevation", scratch / "settings.ini");
    store.WriteString(ElevationSection, ElevationKeyKey, c.key);
    const TElevationServiceSettings settings = ReadElevationServiceSettings(store);
    EXPECT_EQ(settings.Key, c.usable ? c.key : "");
    EXPECT_EQ(settings.Host, "maps.googleapis.com");
  }
}
