#pragma once
// The diary window's part in the diary site, over a diary of the diary core: trips sorted
// newest first, each trip's route written out and loaded against the installed maps or from
// its GPS file, the itinerary and statistics filled from it as the diary's lists are.

#include <memory>
#include <vector>

#include "diary/diary.h"
#include "diary/map_trip_routes.h"
#include "model/name_tables.h"
#include "output/diary_pages_source.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/list_view.h"

class TTestDiarySource : public TDiaryPagesSource {
 public:
  TTestDiarySource(TDenik& diary, TStat& catalogue, const AnsiString& mapsFolder);
  ~TTestDiarySource() override;

  std::vector<TVylet*> SortTripsNewestFirst() override;
  void LoadTripRoute(TVylet& trip, bool withMap, TProgressBar* progress) override;
  AnsiString TripRouteFile() const override { return file_; }
  TTrasa* TripRoute() const override { return routes_.Route.get(); }
  TOblast* TripMap() const override { return routes_.HeldMap.get(); }
  const TImageList* TripIcons() const override { return &icons_; }

  TListView Itinerary;
  TListView Statistics;
  TImageList Pictograms{16, 16};
  int Loads = 0;

 private:
  TDenik& diary_;
  TMapTripRoutes routes_;
  TNazvyKonstant names_;
  TImageList icons_{16, 16};
  AnsiString file_;
  std::vector<AnsiString> written_;  // route files in the temporary folder
};
