#pragma once
// The web elevation service client against a local HTTPS server with a CA made for the test,
// answering every request with the same heights.

#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gps/elevation_service.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/https_test_server.h"

class TLocalElevationService {
 public:
  // Heights as the service writes them ("612.6").
  explicit TLocalElevationService(const std::vector<std::string>& heights) {
    setenv("no_proxy", "127.0.0.1", 1);
    EXPECT_TRUE(MakeTestCertificates(scratch_.Path(), "", certificates_));
    server_ = std::make_unique<THttpsTestServer>(certificates_);
    EXPECT_TRUE(server_->Start());
    std::string xml = "<ElevationResponse><status>OK</status>";
    for (const std::string& height : heights) xml += "<result><elevation>" + height + "</elevation></result>";
    server_->Serve("/maps/api/elevation/xml", {200, "", xml + "</ElevationResponse>", true, false});
    TElevationServiceSettings settings;
    settings.Key = "AIzaTestKey-0123456789_abcdefghijklmnop";
    settings.CaFile = certificates_.CaFile;
    settings.Host = "127.0.0.1:" + std::to_string(server_->Port());
    settings.PauseMilliseconds = 0;
    service_ = std::make_unique<TElevationService>(settings);
  }

  TElevationService& Service() { return *service_; }
  size_t RequestCount() const { return server_->Requests().size(); }

 private:
  TScratchFolder scratch_;
  TTestCertificates certificates_;
  std::unique_ptr<THttpsTestServer> server_;
  std::unique_ptr<TElevationService> service_;
};
