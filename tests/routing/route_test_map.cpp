/*
 * Builds small linked maps and walks over them for the route tests, and gives tests folders to
 * write in. The map owns its places and ways, while a walk made from them only points to them, so
 * the map has to outlive its use. Test folders lie under one folder per process, which goes away
 * at exit.
 */
#include "tests/routing/route_test_map.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

TRouteTestMap::~TRouteTestMap() {
  // Ways go first, while the places they point to still exist.
  Ways.DeleteAll();
  Places.DeleteAll();
}

TUzel* TRouteTestMap::AddPlace(int32_t id, const AnsiString& name, double altitude) {
  auto* place = new TUzel();
  place->ID = id;
  place->Name = name;
  place->Altitude = altitude;
  Places.Add(place);
  return place;
}

THrana* TRouteTestMap::AddWay(int32_t id, TUzel* a, TUzel* b, double length,
                              std::initializer_list<TBod> profile) {
  auto* way = new THrana();
  way->ID = id;
  way->Length = length;
  way->Place1 = a;
  way->Place2 = b;
  // Both ends must be real places: their ids are read here and the way is entered at each of them
  // below.
  way->Place1Id = a->ID;
  way->Place2Id = b->ID;
  // Only distance and height are taken over; the point's flag is dropped.
  for (const TBod& point : profile) way->Profile->Add(point.x, point.y);
  a->AddWay(way);
  b->AddWay(way);
  Ways.Add(way);
  return way;
}

// Needs exactly one place more than ways, or the iterator runs past the list. Null entries are
// allowed and make gaps or missing places.
std::unique_ptr<TTrasa> NewWalk(std::initializer_list<TUzel*> places, std::initializer_list<THrana*> ways) {
  auto route = std::make_unique<TTrasa>();
  auto place = places.begin();
  route->Start(*place++);
  for (THrana* way : ways) route->AppendLeg(way, *place++);
  return route;
}

std::string RecordBytes(const TTrasa& route) {
  return RecordBytes([&](FILE* stream) { route.WriteRecord(stream); });
}

// The process's own folder, so that two runs of the suite at once never share one, removed
// when the process ends.
// Never destroyed, so that it is still there when the exit handler removes it.
const std::filesystem::path& RunFolder() {
  static const std::filesystem::path* folder = [] {
    auto* path = new std::filesystem::path(std::filesystem::path(testing::TempDir()) /
                                           ("routing-tests-" + std::to_string(::getpid())));
    std::atexit([] {
      // The error code overload keeps a failed removal from throwing inside the exit handler.
      std::error_code ignored;
      std::filesystem::remove_all(RunFolder(), ignored);
    });
    return path;
  }();
  return *folder;
}

AnsiString FreshTestFolder() {
  // Works only while a test is running; otherwise there is no current test to name the folder
  // after.
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path folder = RunFolder() / (std::string(info->test_suite_name()) + "." + info->name());
  // A repeated run of the same test in one process would otherwise find its earlier files.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string() + "/";
}
