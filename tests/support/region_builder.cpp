/*
 * Fills TOblast maps with made-up data. The Add helpers each create one item, put it in the map
 * and return it for the caller to complete; BuildSyntheticRegion uses them to lay places on a grid
 * and join neighbours by ways, adds objects, and links the references last. Its variation comes
 * from one TSequence with a fixed start, so an added or removed draw changes the values after it.
 */
#include "tests/support/region_builder.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "model/media_stream.h"

namespace {

// A small linear congruential generator: the same sequence on every platform.
class TSequence {
 public:
  uint32_t Next() {
    // The unsigned product wraps at 32 bits by design. The low 8 bits, the least random ones in
    // such a generator, are dropped, leaving the 24 bits that Fraction divides by.
    state_ = state_ * 1664525u + 1013904223u;
    return state_ >> 8;
  }
  // In [0, 1).
  double Fraction() { return static_cast<double>(Next()) / static_cast<double>(1u << 24); }

 private:
  uint32_t state_ = 12345;
};

constexpr double kGridStep = 0.004;  // degrees between neighbouring places

// Seven digits with leading zeros make text order equal number order: 42 becomes 0000042.
AnsiString Numbered(const char* prefix, int32_t n) {
  char text[32];
  std::snprintf(text, sizeof text, "%s%07d", prefix, n);
  return text;
}

}  // namespace

TUzel* AddTestPlace(TOblast& map, int32_t id, const AnsiString& name, double longitude, double latitude) {
  auto place = std::make_unique<TUzel>();
  place->ID = id;
  place->Name = name;
  place->Longitude = longitude;
  place->Latitude = latitude;
  // Released only after Add, so the place is still freed if Add throws; the returned pointer is
  // for filling in, not for deleting.
  map.Places->Add(place.get());
  return place.release();
}

THrana* AddTestWay(TOblast& map, int32_t id, int32_t place1Id, int32_t place2Id) {
  auto way = std::make_unique<THrana>();
  way->ID = id;
  way->Place1Id = place1Id;
  way->Place2Id = place2Id;
  map.Ways->Add(way.get());
  return way.release();
}

TData* AddTestMedia(TOblast& map, int32_t id, const AnsiString& fileName, int32_t kind, std::string_view bytes) {
  if (map.MediaStream == nullptr) map.MediaStream = TMediaStream::Create();
  auto item = std::make_unique<TData>();
  item->ID = id;
  item->FileName = fileName;
  item->Kind = kind;
  // Taken before the bytes are appended, so it is where they will begin: after an 18-byte item the
  // next offset is 18 higher.
  item->Offset = map.MediaStream->Size();
  item->Size = static_cast<int64_t>(bytes.size());
  std::string copy(bytes);
  // fmemopen needs a writable buffer, hence the copy, and may refuse a zero size, so empty media
  // get an item but no append.
  if (FILE* source = copy.empty() ? nullptr : fmemopen(copy.data(), copy.size(), "rb")) {
    map.MediaStream->AppendFrom(source);
    std::fclose(source);
  }
  map.Media->Add(item.get());
  return item.release();
}

std::unique_ptr<TOblast> BuildSyntheticRegion(const TSyntheticRegionSize& size) {
  auto map = std::make_unique<TOblast>();
  map->ID = 7;
  map->CountryCode = 1;
  map->Name = "Synthetic";
  map->SetFileName("7");
  TSequence random;
  // The grid is nearly square: 10 places give 4 columns and rows of 4, 4 and 2. Place index 5 is
  // then at column 1, row 1, or 16.004, 49.004.
  const auto columns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(size.Places))));
  const auto at = [&](int32_t n, double& longitude, double& latitude) {
    longitude = 16.0 + (n % columns) * kGridStep;
    latitude = 49.0 + (n / columns) * kGridStep;
  };

  int32_t mediaId = 0;
  for (int32_t n = 0; n < size.Places; ++n) {
    double longitude = 0, latitude = 0;
    at(n, longitude, latitude);
    // Names in the order the places are added, so the list is in name order as loaded.
    TUzel* place = AddTestPlace(*map, n + 1, Numbered("M\xEDsto ", n + 1), longitude + random.Fraction() * 0.001,
                                latitude + random.Fraction() * 0.001);
    // From 200.0 to 1399.9 in steps of 0.1.
    place->Altitude = 200 + std::floor(random.Fraction() * 12000) / 10;
    place->PlaceType = static_cast<int32_t>(random.Next() % 90);
    if (n % 3 == 0) place->Note = "Rozcest\xED u stud\xE1nky";
    // A size of 0 means no media, and the test for it also prevents a division by zero.
    if (size.PlacesPerMedia > 0 && n % size.PlacesPerMedia == 0) {
      ++mediaId;
      AddTestMedia(*map, mediaId, Numbered("foto", mediaId) + ".jpg", mkWinterPhoto, Numbered("jpeg bytes ", mediaId));
      place->MediaIds.push_back(mediaId);
    }
  }

  int32_t wayId = 0;
  // Takes grid indexes from 0, while the IDs start at 1.
  const auto addWay = [&](int32_t from, int32_t to) {
    THrana* way = AddTestWay(*map, ++wayId, from + 1, to + 1);
    double lon1 = 0, lat1 = 0, lon2 = 0, lat2 = 0;
    at(from, lon1, lat1);
    at(to, lon2, lat2);
    for (int32_t i = 1; i <= size.ShapePoints; ++i) {
      // The ends are left out: 3 shape points lie at 0.25, 0.5 and 0.75 of the way, each then
      // shifted a little.
      const double t = static_cast<double>(i) / (size.ShapePoints + 1);
      way->Shape->Add(lon1 + (lon2 - lon1) * t + random.Fraction() * 0.0003,
                      lat1 + (lat2 - lat1) * t + random.Fraction() * 0.0003);
    }
    way->Length = std::round((0.3 + random.Fraction()) * 1000) / 1000;
    for (int32_t i = 1; i <= size.ProfilePoints; ++i) {
      way->Profile->Add(way->Length * i / (size.ProfilePoints + 1), 200 + std::floor(random.Fraction() * 1000));
    }
    way->WayType = static_cast<int32_t>(random.Next() % 12);
    // The fraction is cut: a length of 0.5 gives 7 there and 8 back.
    way->TimeThere = static_cast<int32_t>(way->Length * 15);
    way->TimeBack = way->TimeThere + 1;
    if (wayId % 4 == 0) {
      way->HikingCode = 1 + static_cast<int32_t>(random.Next() % 4);
      way->HikingCodes->Add(way->HikingCode);
      way->TrailNumbers = "0" + std::to_string(wayId % 9000);
    }
    if (wayId % 5 == 0) way->Name = "Cesta " + std::to_string(wayId);
  };
  for (int32_t n = 0; n < size.Places; ++n) {
    // No way leads from the end of a row to the start of the next. Downward ways are drawn for
    // about half the places that have one below.
    if ((n + 1) % columns != 0 && n + 1 < size.Places) addWay(n, n + 1);
    if (n + columns < size.Places && random.Next() % 2 == 0) addWay(n, n + columns);
  }

  // 100 places at 20 per object give 5 objects; 0 gives none and skips the division.
  for (int32_t n = 0; size.PlacesPerObject > 0 && n < size.Places / size.PlacesPerObject; ++n) {
    auto object = std::make_unique<TEntita>();
    object->ID = n + 1;
    object->Kind = n % 3;
    object->Type = n % 10;
    object->NameDisplayMode = object->DefaultNameDisplayMode();
    if (n % 2 == 0) object->Name = Numbered("Les ", n);
    double longitude = 0, latitude = 0;
    at(n * size.PlacesPerObject, longitude, latitude);
    // Five points in a zigzag, with the latitude alternating between two values.
    for (int32_t i = 0; i < 5; ++i) object->Vertices->Add(longitude + i * 0.001, latitude + (i % 2) * 0.001);
    map->Objects->Add(object.release());
  }
  // Comes last because ways hold their places only as IDs, which can be resolved once everything
  // is in the map.
  map->LinkReferences(nullptr, 0);
  return map;
}
