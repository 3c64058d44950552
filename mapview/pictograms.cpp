/*
 * Assigns a picture file name to every icon number and loads the pictures into an image list in
 * that order. The groups are laid into one table at compile time, each at its base constant, and
 * static assertions check how neighbouring groups meet. Loading walks the table by index and puts
 * a blank picture wherever a slot has no name, so that later icons keep their numbers. An icon
 * number is therefore a position in the table, and moving or inserting a name shifts what other
 * code gets.
 */
#include "mapview/pictograms.h"

#include <algorithm>
#include <cstddef>

#include "model/constants.h"

namespace {

using TFiles = std::array<std::string_view, PictogramCount>;

// By place type.
constexpr std::array<std::string_view, PlaceTypeCount> PlaceFiles = {
    "place_unknown.svg",                 // 0
    "place_signpost.svg",                // 1
    "place_viewpoint.svg",               // 2
    "place_village.svg",                 // 3
    "place_restaurant.svg",              // 4
    "place_pub.svg",                     // 5
    "place_snack_bar.svg",               // 6
    "place_hotel.svg",                   // 7
    "place_guesthouse.svg",              // 8
    "place_other_accommodation.svg",     // 9
    "place_campsite.svg",                // 10
    "place_caravan_site.svg",            // 11
    "place_castle.svg",                  // 12
    "place_chateau.svg",                 // 13
    "place_ruin.svg",                    // 14
    "place_water.svg",                   // 15
    "place_parking.svg",                 // 16
    "place_train_stop.svg",              // 17
    "place_bus_stop.svg",                // 18
    "place_bridge.svg",                  // 19
    "place_border_crossing.svg",         // 20
    "place_junction.svg",                // 21
    "place_cultural_monument.svg",       // 22
    "place_natural_feature.svg",         // 23
    "place_spring.svg",                  // 24
    "place_bathing.svg",                 // 25
    "place_ferry_landing.svg",           // 26
    "place_information.svg",             // 27
    "place_fuel_station.svg",            // 28
    "place_cave.svg",                    // 29
    "place_lookout_tower.svg",           // 30
    "place_forester_lodge.svg",          // 31
    "place_mill.svg",                    // 32
    "place_farmstead.svg",               // 33
    "place_memorial.svg",                // 34
    "place_wayside_cross.svg",           // 35
    "place_chapel.svg",                  // 36
    "place_church.svg",                  // 37
    "place_point_of_interest.svg",       // 38
    "place_peak.svg",                    // 39
    "place_abyss.svg",                   // 40
    "place_rocks.svg",                   // 41
    "place_memorial_tree.svg",           // 42
    "place_tower.svg",                   // 43
    "place_wind_turbine.svg",            // 44
    "place_heritage_reserve.svg",        // 45
    "place_monastery.svg",               // 46
    "place_technical_monument.svg",      // 47
    "place_museum.svg",                  // 48
    "place_folk_architecture.svg",       // 49
    "place_health_care.svg",             // 50
    "place_mountain_rescue.svg",         // 51
    "place_jewish_monument.svg",         // 52
    "place_hillfort.svg",                // 53
    "place_archaeological_site.svg",     // 54
    "place_shelter.svg",                 // 55
    "place_outdoor_pool.svg",            // 56
    "place_indoor_pool.svg",             // 57
    "place_airport.svg",                 // 58
    "place_cycle_signpost.svg",          // 59
    "place_bike_service.svg",            // 60
    "place_bike_rental.svg",             // 61
    "place_no_bikes.svg",                // 62
    "place_metro_station.svg",           // 63
    "place_fortress_bunker.svg",         // 64
    "place_mine_shaft.svg",              // 65
    "place_adit.svg",                    // 66
    "place_zoo.svg",                     // 67
    "place_spa.svg",                     // 68
    "place_danger.svg",                  // 69
    "place_castle_closed.svg",           // 70
    "place_chateau_closed.svg",          // 71
    "place_ruin_unguided.svg",           // 72
    "place_monastery_closed.svg",        // 73
    "place_jewish_monument_closed.svg",  // 74
    "place_transformer.svg",             // 75
    "place_saddle.svg",                  // 76
    "place_viewpoint_north.svg",         // 77
    "place_viewpoint_south.svg",         // 78
    "place_viewpoint_west.svg",          // 79
    "place_viewpoint_east.svg",          // 80
    "place_tourist_stamp.svg",           // 81
    "place_ski_signpost.svg",            // 82
    "cache_generic.svg",                 // 83, also geocache kind 1
    "place_water_sports.svg",            // 84
    "place_paragliding.svg",             // 85
    "place_golf.svg",                    // 86
    "place_horse_riding.svg",            // 87
    "place_horse_breeding.svg",          // 88
    "place_weir.svg",                    // 89
    "place_mineral_spring.svg",          // 90
    "place_ski_area.svg",                // 91
    "place_chimney.svg",                 // 92
    "place_transmitter.svg",             // 93
    "place_quarry.svg",                  // 94
    "place_ski_jump.svg",                // 95
    "place_roundabout.svg",              // 96
};

// By hiking marking code 1..12.
constexpr std::array<std::string_view, HikingMarkingCount - 1> HikingFiles = {
    "marking_hiking_red.svg",          "marking_hiking_blue.svg",         "marking_hiking_green.svg",
    "marking_hiking_yellow.svg",       "marking_hiking_local_red.svg",    "marking_hiking_local_blue.svg",
    "marking_hiking_local_green.svg",  "marking_hiking_local_yellow.svg", "marking_hiking_educational.svg",
    "marking_hiking_black.svg",        "marking_hiking_exposed.svg",      "marking_hiking_one_way.svg",
};

// By ski marking code 0..10; code 0 (unspecified) has a picture too, the way dialogs list it.
constexpr std::array<std::string_view, SkiMarkingCount> SkiFiles = {
    "marking_ski_unknown.svg", "marking_ski_red.svg",     "marking_ski_blue.svg",    "marking_ski_green.svg",
    "marking_ski_white.svg",   "marking_ski_racing.svg",  "marking_ski_groomed.svg", "marking_ski_touring.svg",
    "marking_ski_black.svg",   "marking_ski_skialp.svg",  "marking_ski_poles.svg",
};

// By way type 1..11; type 0 has none.
constexpr std::array<std::string_view, WayTypeCount - 1> WayFiles = {
    "way_path.svg",       "way_forest_track.svg",   "way_cart_track.svg", "way_road_class3.svg",
    "way_road_class2.svg", "way_road_class1.svg",   "way_multi_lane_road.svg", "way_motorway.svg",
    "way_ship.svg",       "way_cable_car.svg",      "way_stairs.svg",
};

// By geocache kind 2..14 (kind 1 is place type 83's picture).
constexpr std::array<std::string_view, 13> GeocacheFiles = {
    "cache_traditional.svg", "cache_multi.svg",   "cache_unknown.svg",       "cache_letterbox.svg",
    "cache_wherigo.svg",     "cache_event.svg",   "cache_mega_event.svg",    "cache_cito.svg",
    "cache_earthcache.svg",  "cache_gps_adventures.svg", "cache_virtual.svg", "cache_webcam.svg",
    "cache_locationless.svg",
};

// Orchard, vineyard, hop field, park, dwarf pine: opaque, seamless tiles for area brushes.
constexpr std::array<std::string_view, 5> TileFiles = {
    "tile_orchard.svg", "tile_vineyard.svg", "tile_hop_field.svg", "tile_park.svg", "tile_dwarf_pine.svg",
};

// Copies a group to consecutive slots from first on. It overwrites without notice, so only the
// assertions below reveal groups that run into each other. A group reaching past the end of the
// table fails to compile, because the table is built in a constant expression.
template <std::size_t N>
constexpr void Place(TFiles& files, int first, const std::array<std::string_view, N>& group) {
  for (std::size_t i = 0; i < N; ++i) files[static_cast<std::size_t>(first) + i] = group[i];
}

constexpr TFiles BuildFiles() {
  // Value-initialised, so each slot starts as an empty view; that is the mark of an icon without a
  // picture which AddPictogramRange looks for.
  TFiles files{};
  // The base is 0, so a place's icon number is its type.
  Place(files, 0, PlaceFiles);
  // The + 1 skips code 0, which has no hiking picture. Code 3 lands on HikingMarkingIconBase + 3
  // and takes the group's element 2, the green marking.
  Place(files, HikingMarkingIconBase + 1, HikingFiles);
  // No + 1 here: ski code 0 has a picture of its own, so the group begins right at its base.
  Place(files, SkiMarkingIconBase, SkiFiles);
  // Type 0 has no picture, and its slot is already taken by the last ski marking; starting at the
  // base itself would overwrite that one.
  Place(files, WayTypeIconBase + 1, WayFiles);
  files[PhotoIcon] = "media_photo.svg";
  files[TextIcon] = "media_text.svg";
  // The group begins with kind 2, so kind 5 takes element 3, the letterbox. Kind 1 gets nothing
  // here and has to be looked up as place type 83.
  Place(files, GeocacheIconBase + 2, GeocacheFiles);
  Place(files, AreaTileIconBase, TileFiles);
  return files;
}

// Built by the compiler, so nothing depends on start-up order, and the views point at string
// literals that last as long as the program.
constexpr TFiles Files = BuildFiles();

// The groups fill their ranges exactly, without overlaps or gaps between them.
static_assert(HikingMarkingIconBase + 12 + 1 == SkiMarkingIconBase);
// These two ranges share a number: ski code 10, the pole marking, sits where way type 0 would be.
// That works only as long as way type 0 has no picture; giving it one means moving the way types
// and all that follows.
static_assert(SkiMarkingIconBase + 10 == WayTypeIconBase);
// Way types end at 11, and the two media icons come directly after them.
static_assert(WayTypeIconBase + 11 + 1 == PhotoIcon && PhotoIcon + 1 == TextIcon);
// The 14 is the highest geocache kind; a new kind needs a name in the group, a higher number here
// and a shifted tile base.
static_assert(GeocacheIconBase + 14 + 1 == AreaTileIconBase);
// The tiles close the table, so a sixth tile also raises PictogramCount.
static_assert(AreaTileIconBase + 5 == PictogramCount);

// A root element with a size but no content, which draws nothing.
constexpr std::string_view EmptySvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16"/>)";

}  // namespace

// The reference is to a constant of static lifetime, so callers may keep it.
const std::array<std::string_view, PictogramCount>& PictogramFiles() { return Files; }

bool AddPictograms(TImageList& list, const AnsiString& folder) {
  // The last index is inclusive, hence the - 1.
  return AddPictogramRange(list, 0, PictogramCount - 1, folder);
}

// Appends the pictures first to last, both included. Icon numbers match list positions only if the
// list already holds exactly first entries, so loading in parts has to go in ascending order
// without gaps. The result is false if any named file could not be added.
bool AddPictogramRange(TImageList& list, int first, int last, const AnsiString& folder) {
  bool all = true;
  // Out-of-range limits are cut, not reported: -3 to 2 loads icons 0, 1 and 2. If first lies above
  // last, nothing is added and the result is true.
  for (int i = std::max(first, 0); i <= last && i < PictogramCount; ++i) {
    const std::string_view file = Files[static_cast<size_t>(i)];
    // An unnamed slot still adds an entry, as skipping it would move each later picture down by
    // one. For a named one the folder is joined to the name as it stands, so it must end with its
    // separator. A failed file does not stop the loop, so the remaining pictures are still tried.
    if (file.empty())
      list.AddSvg(EmptySvg);
    else if (!list.AddSvgFile(folder + AnsiString(file)))
      all = false;
  }
  // Tells that something failed but not which file; blank entries do not count as failures.
  return all;
}
