#pragma once
// The elevation service of the editors' tests, asking the loopback HTTPS server with its own
// certificates, and the service's XML reply of some heights.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "gps/elevation_service.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/support/https_test_server.h"
#include "tests/support/test_certificates.h"

struct TElevationTestService {
  TScratchFolder scratch;
  TTestCertificates certificates;
  std::unique_ptr<THttpsTestServer> server;
  std::unique_ptr<TElevationService> service;

  // The server started and the service set up to ask it; fails the test otherwise.
  void Start() {
    setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(MakeTestCertificates(scratch.Path(), "", certificates));
    server = std::make_unique<THttpsTestServer>(certificates);
    ASSERT_TRUE(server->Start());
    TElevationServiceSettings settings;
    settings.Key = "AIzaTestKey-0123456789_abcdefghijklmnop";
    settings.CaFile = certificates.CaFile;
    settings.StallTimeoutSeconds = 2;
    settings.PauseMilliseconds = 0;
    settings.Host = "127.0.0.1:" + std::to_string(server->Port());
    service = std::make_unique<TElevationService>(settings);
  }

  static std::string Reply(const std::vector<std::string>& values) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ElevationResponse>\n <status>OK</status>\n";
    for (const std::string& v : values)
      xml += " <result>\n  <location><lat>1</lat><lng>2</lng></location>\n  <elevation>" + v +
             "</elevation>\n </result>\n";
    return xml + "</ElevationResponse>\n";
  }
};
