// What the user waits for once the mouse rests on a place of the route: the hover decision
// on a synthetic map of 100,000 places drawn zoomed to a tenth (hit tests and the place's
// distances along the route), the bubble's fill and layout, and its photo of 12 megapixels
// fitted into the 100 x 100 thumbnail. Target: under 30 ms.
//
// The route is a walk of 200 legs through the network from the map's centre, about the
// length of a tour of 10 stops; the distances walk all of it.

#include <benchmark/benchmark.h>

#include <memory>
#include <set>

#include "mapview/hover_decision.h"
#include "mapview/map_view.h"
#include "mapview/place_bubble.h"
#include "model/media_item.h"
#include "model/media_list.h"
#include "model/place.h"
#include "model/place_list.h"
#include "model/way.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/jpeg.h"
#include "regions/region.h"
#include "routing/route.h"
#include "tests/support/region_builder.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kLegs = 200;

struct THoverScene {
  std::unique_ptr<TOblast> region = BuildSyntheticRegion({.Places = 100000, .PlacesPerMedia = 0});
  TBitmap bitmap{kWidth, kHeight};
  TMapa view;
  TTrasa route;
  TUzel* place = nullptr;
  TData* photo = nullptr;
  int x = 0, y = 0;

  THoverScene() {
    const double lon = (region->West + region->East) / 2, lat = (region->North + region->South) / 2;
    // The route: a walk from the place nearest the centre, never back along a way.
    TUzel* at = nullptr;
    double best = 1e9;
    for (TUzel* p : *region->Places) {
      const double d = (p->Longitude - lon) * (p->Longitude - lon) + (p->Latitude - lat) * (p->Latitude - lat);
      if (d < best && p->WayCount() > 0) best = d, at = p;
    }
    route.Start(at);
    std::set<const THrana*> walked;
    for (int i = 0; i < kLegs; ++i) {
      THrana* next = nullptr;
      for (THrana* way : at->Ways)
        if (!walked.count(way)) next = way;
      if (next == nullptr) break;
      walked.insert(next);
      at = next->Place1 == at ? next->Place2 : next->Place1;
      route.AppendLeg(next, at);
    }
    view.Attach(region.get(), nullptr, &bitmap.Canvas(), nullptr, 0, 0, kWidth, kHeight, 10, 1.0, nullptr, nullptr,
                nullptr, nullptr, nullptr, nullptr);
    view.ZoomToRegion();
    const double halfWidth = (region->East - region->West) / 20, halfHeight = (region->North - region->South) / 20;
    view.FitScale(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight, true);
    view.SetViewBox(lon + halfWidth, lat + halfHeight, lon - halfWidth, lat - halfHeight);
    view.Draw(&route, nullptr, true, 2);
    // A drawn place of the route, with the photo.
    for (const TUzelMapy& p : view.ScreenPlaces)
      if (route.Places->FindById(p.place->ID) != nullptr && !p.place->IsSuppressedType() &&
          p.place != route.Places->First())
        place = p.place, x = p.x, y = p.y;
    // Drawn with its pictogram at this zoom, so that the hover takes it.
    if (place != nullptr) place->Importance = 0;
    TBitmap picture(4000, 3000);
    picture.Canvas().Brush = TBrush{0x3080C0, bsSolid, nullptr};
    picture.Canvas().Ellipse(500, 400, 3500, 2600);
    photo = AddTestMedia(*region, 900001, "foto.jpg", mkWinterPhoto, EncodeJpeg(picture, 90));
    if (place != nullptr) place->Media->Add(photo);
  }
};

THoverScene& Scene() {
  static THoverScene scene;
  return scene;
}

void BM_HoverOnARoutePlace(benchmark::State& state) {
  THoverScene& scene = Scene();
  if (scene.place == nullptr) {
    state.SkipWithError("no drawn place of the route");
    return;
  }
  TNazvyKonstant names;
  TBitmap measure(1, 1);
  THoverContext context;
  context.Route = &scene.route;
  for (auto _ : state) {
    const THoverChoice choice = DecideMapHover(scene.view, context, scene.x, scene.y);
    TPlaceBubbleInput input;
    input.Place = choice.Place;
    input.Distances = choice.Distances;
    input.DistanceCaption = "Vzdalenost";
    input.Names = &names;
    const TPlaceBubbleLayout layout = LayoutPlaceBubble(measure.Canvas(), input);
    TBitmap thumbnail(layout.IFoto.Width, layout.IFoto.Height);
    scene.photo->DrawPhoto(thumbnail.Canvas(), thumbnail.Width(), thumbnail.Height(), scene.region->MediaStream.get());
    benchmark::DoNotOptimize(layout.Width);
  }
  state.counters["route_legs"] = scene.route.Ways->Count();
  state.counters["places_on_screen"] = static_cast<double>(scene.view.ScreenPlaces.size());
}
BENCHMARK(BM_HoverOnARoutePlace)->Unit(benchmark::kMillisecond);

}  // namespace
