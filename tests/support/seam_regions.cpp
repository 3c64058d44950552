/*
 * Builds up to three grid maps whose border places coincide, with seams, overhanging places and
 * objects along the joined sides. BuildSeamRegion creates a map and a TGridBuilder fills it;
 * AddGrid has to run first, because seams, ways and overhangs look up their places in byId_. The
 * maps are built apart and agree only because each derives its position and its neighbour's place
 * IDs from the same layout. Linking comes after the last way has been added.
 */
#include "tests/support/seam_regions.h"

#include <cstdio>
#include <string>
#include <unordered_map>

#include "model/coordinates.h"
#include "tests/support/region_builder.h"

namespace {

constexpr double kWestLongitude = 16.0;
constexpr double kBaseLatitude = 49.0;

struct TGridPlacement {
  double Longitude;  // of column 0
  double Latitude;   // of row 0
};

// A neighbour is shifted by the grid's extent, one step less than its count of columns or rows.
// With 5 columns, 4 rows and a step of 0.01, map 1 starts at 16.04, on map 0's column 4, and map 2
// at 48.97, so that its row 3 falls on 49.0.
TGridPlacement PlacementOf(const TSeamRegionsLayout& layout, int index) {
  const double width = (layout.Columns - 1) * layout.Step;
  const double height = (layout.Rows - 1) * layout.Step;
  if (index == 1) return {kWestLongitude + width, kBaseLatitude};
  if (index == 2) return {kWestLongitude, kBaseLatitude - height};
  return {kWestLongitude, kBaseLatitude};
}

void AddJoin(TOblast& map, int32_t mapId, int32_t side) {
  auto join = std::make_unique<TSpojOblast>();
  join->MapId = mapId;
  join->Side = side;
  map.Joins->Add(std::move(join));
}

// Numbers padded so that names sort as the places are added: a map is stored in name order,
// and one read in that order loads in linear time.
AnsiString Numbered(const AnsiString& prefix, int32_t n) {
  // 12 becomes "0000012"; unpadded, 10 would sort before 9. The order holds up to seven digits,
  // and the buffer fits any int32_t.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%07d", n);
  return prefix + digits;
}

// Keeps references to the map and the layout, so both must outlive it.
class TGridBuilder {
 public:
  TGridBuilder(TOblast& map, const TSeamRegionsLayout& layout, int index)
      : map_(map), layout_(layout), at_(PlacementOf(layout, index)), name_("Mapa " + std::to_string(index)) {}

  void AddGrid() {
    int32_t photo = 0;
    for (int32_t row = 0; row < layout_.Rows; ++row) {
      for (int32_t column = 0; column < layout_.Columns; ++column) {
        const int32_t id = SeamGridPlaceId(layout_, column, row);
        TUzel* place = AddPlace(id, Numbered(name_ + " ", id), at_.Longitude + column * layout_.Step,
                                at_.Latitude + row * layout_.Step);
        place->Altitude = 300 + 10 * row + column;
        // The zero test guards the division. With 3 places per photo and 20 places, IDs 3, 6 and
        // on to 18 get photos 1 to 6.
        if (layout_.PlacesPerMedia > 0 && id % layout_.PlacesPerMedia == 0) {
          ++photo;
          const AnsiString file = "foto" + std::to_string(photo) + ".jpg";
          AddTestMedia(map_, photo, file, mkWinterPhoto, name_ + " " + file);
          place->MediaIds.push_back(photo);
        }
      }
    }
    // A second pass, since a way needs both ends in byId_. Places are joined only eastward and
    // northward, so no pair is joined twice: 5 by 4 places give 16 + 15 = 31 ways.
    for (int32_t row = 0; row < layout_.Rows; ++row) {
      for (int32_t column = 0; column < layout_.Columns; ++column) {
        const int32_t id = SeamGridPlaceId(layout_, column, row);
        if (column + 1 < layout_.Columns) AddWay(id, SeamGridPlaceId(layout_, column + 1, row));
        if (row + 1 < layout_.Rows) AddWay(id, SeamGridPlaceId(layout_, column, row + 1));
      }
    }
    // An area in the middle of the map, which no trimming touches.
    AddObject(at_.Longitude + layout_.Step / 3, at_.Latitude + layout_.Step / 3);
  }

  // Seams from the places of a column (or a row) to the same places of the neighbour.
  void SeamColumn(int32_t column, int32_t otherColumn, int32_t otherId) {
    // In row 1, map 0's place 10 (column 4) is seamed to map 1's place 6 (column 0). The neighbour
    // must have the same layout.
    for (int32_t row = 0; row < layout_.Rows; ++row) {
      Seam(SeamGridPlaceId(layout_, column, row), otherId, SeamGridPlaceId(layout_, otherColumn, row));
    }
  }
  void SeamRow(int32_t row, int32_t otherRow, int32_t otherId) {
    for (int32_t column = 0; column < layout_.Columns; ++column) {
      Seam(SeamGridPlaceId(layout_, column, row), otherId, SeamGridPlaceId(layout_, column, otherRow));
    }
  }

  // Places half a step beyond a border column (direction +1 east, -1 west) or row, with a way
  // each to the border place, away from the corners.
  void OverhangColumn(int32_t column, int direction) {
    // The first and last rows are left out: 4 rows give overhangs at rows 1 and 2, fewer than 3
    // give none.
    for (int32_t row = 1; row + 1 < layout_.Rows; ++row) {
      Overhang(SeamGridPlaceId(layout_, column, row), direction * layout_.Step / 2, 0);
    }
  }
  void OverhangRow(int32_t row, int direction) {
    for (int32_t column = 1; column + 1 < layout_.Columns; ++column) {
      Overhang(SeamGridPlaceId(layout_, column, row), 0, direction * layout_.Step / 2);
    }
  }
  // An area a quarter of a step beyond a border column.
  void ObjectBeyondColumn(int32_t column, int direction) {
    // For a step of 0.01 the centre lies 0.0025 beyond the border and AddObject reaches 0.001 to
    // each side, so the area spans 0.0015 to 0.0035 and never touches the border.
    AddObject(at_.Longitude + column * layout_.Step + direction * layout_.Step / 4,
              at_.Latitude + layout_.Step * (layout_.Rows - 1) / 2);
  }

 private:
  TUzel* AddPlace(int32_t id, const AnsiString& name, double longitude, double latitude) {
    return byId_[id] = AddTestPlace(map_, id, name, longitude, latitude);
  }
  void AddWay(int32_t from, int32_t to) {
    THrana* way = AddTestWay(map_, ++wayId_, from, to);
    // Both ends must have come through AddPlace, or at() throws.
    const TUzel* a = byId_.at(from);
    const TUzel* b = byId_.at(to);
    way->Length = DistanceKm(a->Longitude, a->Latitude, b->Longitude, b->Latitude);
    way->Shape->Add((a->Longitude + b->Longitude) / 2, (a->Latitude + b->Latitude) / 2);
    way->Profile->Add(way->Length / 2, (a->Altitude + b->Altitude) / 2);
  }
  void Seam(int32_t placeId, int32_t otherId, int32_t otherPlaceId) {
    byId_.at(placeId)->Seams->Add(otherId, otherPlaceId);
  }
  void Overhang(int32_t borderId, double east, double north) {
    const TUzel* border = byId_.at(borderId);
    // Numbering goes on after the grid, which IsOverhangPlaceId relies on: in a 5 by 4 layout map
    // 0 gets 21 and 22 in the east, then 23 to 25 in the south.
    const int32_t id = layout_.Columns * layout_.Rows + ++overhangs_;
    AddPlace(id, Numbered(name_ + " okraj ", id), border->Longitude + east, border->Latitude + north);
    AddWay(borderId, id);
  }
  void AddObject(double longitude, double latitude) {
    auto object = std::make_unique<TEntita>();
    object->ID = ++objectId_;
    object->Name = name_ + " les " + std::to_string(objectId_);
    const double size = layout_.Step / 10;
    object->Vertices->Add(longitude - size, latitude - size);
    object->Vertices->Add(longitude + size, latitude - size);
    object->Vertices->Add(longitude, latitude + size);
    map_.Objects->Add(object.release());
  }

  TOblast& map_;
  const TSeamRegionsLayout& layout_;
  const TGridPlacement at_;
  const AnsiString name_;
  std::unordered_map<int32_t, TUzel*> byId_;
  int32_t wayId_ = 0;
  int32_t overhangs_ = 0;
  int32_t objectId_ = 0;
};

}  // namespace

int32_t SeamGridPlaceId(const TSeamRegionsLayout& layout, int32_t column, int32_t row) {
  // With 5 columns, column 4 of row 0 is 5 and column 0 of row 1 is 6, so IDs run from 1 to
  // Columns * Rows without a gap.
  return row * layout.Columns + column + 1;
}

bool IsOverhangPlaceId(const TSeamRegionsLayout& layout, int32_t id) { return id > layout.Columns * layout.Rows; }

std::unique_ptr<TOblast> BuildSeamRegion(const TSeamRegionsLayout& layout, int index) {
  auto map = std::make_unique<TOblast>();
  map->ID = layout.Ids[static_cast<size_t>(index)];
  map->Name = "Mapa " + std::to_string(index);
  map->CountryCode = 1;
  map->SetFileName(std::to_string(map->ID));
  map->BackupMap = false;
  map->KeepJournal = false;
  map->BackupRoutes = false;

  const int32_t lastColumn = layout.Columns - 1;
  const int32_t lastRow = layout.Rows - 1;
  TGridBuilder grid(*map, layout, index);
  grid.AddGrid();
  if (index == 0) {
    AddJoin(*map, layout.Ids[1], jsEast);
    AddJoin(*map, layout.Ids[2], jsSouth);
    grid.SeamColumn(lastColumn, 0, layout.Ids[1]);
    grid.SeamRow(0, lastRow, layout.Ids[2]);
    grid.OverhangColumn(lastColumn, +1);
    grid.OverhangRow(0, -1);
    grid.ObjectBeyondColumn(lastColumn, +1);
  } else if (index == 1) {
    AddJoin(*map, layout.Ids[0], jsWest);
    grid.SeamColumn(0, lastColumn, layout.Ids[0]);
    grid.OverhangColumn(0, -1);
    grid.ObjectBeyondColumn(0, -1);
  } else {
    AddJoin(*map, layout.Ids[0], jsNorth);
    grid.SeamRow(lastRow, 0, layout.Ids[0]);
    grid.OverhangRow(lastRow, +1);
  }
  // Ways hold only place IDs up to here, so linking waits until the overhangs' ways are in too.
  map->LinkReferences(nullptr, 0);
  map->ComputeBoundingBox();
  return map;
}

bool WriteSeamRegions(const AnsiString& folder, const TSeamRegionsLayout& layout, int count) {
  for (int index = 0; index < count; ++index) {
    // The first failure ends the loop and leaves the maps already written. The layout holds three
    // IDs, so count may be 3 at most.
    if (!BuildSeamRegion(layout, index)->Save(folder)) return false;
  }
  return true;
}
