#pragma once
// The maker's map service stood in for by the local HTTPS server, and map packages for it:
// what the update tests share.

#include <stdlib.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/net/http_request.h"
#include "platform/text/numbers.h"
#include "regions/region.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/platform/zip/raw_zip.h"
#include "tests/support/https_test_server.h"
#include "tests/support/region_builder.h"

// The region file of a small map (two places, a way) of that ID and name.
inline std::string SmallRegionFile(int32_t id, const AnsiString& name) {
  TScratchFolder folder;
  auto map = std::make_unique<TOblast>();
  map->SetFileName(IntToStr(id));
  map->ID = id;
  map->Name = name;
  AddTestPlace(*map, 1, "Alpha", 16.1 + id * 0.01, 49.1);
  AddTestPlace(*map, 2, "Beta", 16.2 + id * 0.01, 49.1);
  AddTestWay(*map, 1, 1, 2);
  map->LinkReferences(nullptr, 0);
  map->BackupMap = false;
  EXPECT_TRUE(map->Save(folder.Path()));
  return ReadNative(folder / (IntToStr(id) + ".obl"));
}

// A package holding only that map's region file.
inline std::string SmallMapPackage(int32_t id, const AnsiString& name = "Nova") {
  TScratchFolder folder;
  MakeZip(folder / "p.zip", {{IntToStr(id) + ".obl", SmallRegionFile(id, name)}});
  return ReadNative(folder / "p.zip");
}

// Started at construction (check Started()); options trust it, with short time-outs.
class TLocalMapService {
 public:
  TLocalMapService() {
    // Only the local server is ever asked, never through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    if (!MakeTestCertificates(certs_.Path(), "", certificates_)) return;
    server_ = std::make_unique<THttpsTestServer>(certificates_);
    started_ = server_->Start();
  }

  bool Started() const { return started_; }
  THttpsTestServer& Server() { return *server_; }
  TNetOptions Options() const {
    TNetOptions options;
    options.CaFile = certificates_.CaFile;
    options.ConnectTimeoutSeconds = 5;
    options.StallTimeoutSeconds = 2;
    return options;
  }

 private:
  TScratchFolder certs_;
  TTestCertificates certificates_;
  std::unique_ptr<THttpsTestServer> server_;
  bool started_ = false;
};
