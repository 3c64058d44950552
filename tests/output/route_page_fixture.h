#pragma once
// A route page's inputs without the dialog: a small map of four places (one unnamed, one
// named with HTML's special characters), the route over it with its itinerary and
// statistics filled, the pictograms, the name tables and the preferences of a first run.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/name_tables.h"
#include "output/route_page.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/list_view.h"
#include "preferences/preference_values.h"
#include "regions/region.h"
#include "routing/route.h"
#include "tests/output/test_icons.h"
#include "tests/platform/files/scratch_folder.h"

class RoutePageTest : public ::testing::Test {
 protected:
  RoutePageTest();

  // The writer over the fixture's context, options and look.
  bool Write(const AnsiString& path, const AnsiString& title = "Trasa", const AnsiString& back = "",
             const AnsiString& source = "", double speed = 0);
  std::string Page(const AnsiString& path) const { return ReadNative(path); }

  TScratchFolder dir;
  TOblast map;
  std::unique_ptr<TTrasa> route;
  TNazvyKonstant names;
  TNastaveni settings;
  TImageList icons{16, 16};
  TListView itinerary;
  TListView statistics;
  TRoutePageContext context;
  TRoutePageOptions options;
  THtmlAppearance look;
  TRoutePageTexts texts;
  TPageGpxOptions gpx;
  std::vector<TExportFailure> failures;
  std::unique_ptr<TRoutePageWriter> writer;
};
