/*
 * Puts a map through a repeatable sequence of random edits for the property tests. Each step draws
 * a kind of edit, picks its target afresh from the map's current lists, since earlier steps may
 * have removed elements, and applies it through a journal writer or the map's own methods. One
 * seeded state feeds the choices, so adding, dropping or reordering a draw changes the rest of the
 * sequence for a given seed. A shared counter keeps new names distinct, and the log lists the
 * edits for failure messages.
 */
#include "tests/regions/journal_random_edits.h"

#include <cmath>
#include <utility>

#include "model/constants.h"
#include "regions/list_walk.h"
#include "tests/regions/journal_test_support.h"
#include "tests/support/region_builder.h"

// Must give the same map on every call: the tests replay a journal made on one copy onto another
// and compare the saved files.
std::unique_ptr<TOblast> JournalTestRegion() {
  TSyntheticRegionSize size;
  size.Places = 42;
  size.ShapePoints = 3;
  size.ProfilePoints = 3;
  size.PlacesPerMedia = 7;
  size.PlacesPerObject = 7;
  std::unique_ptr<TOblast> map = BuildSyntheticRegion(size);
  map->Joins->Parse("12S1;130V0;");
  int n = 0;
  for (TUzel* place = map->Places->First(); place != nullptr; place = map->Places->Next(), ++n) {
    // With 42 places, n = 0, 5, ... 40 get seams numbered 100, 105, ... 140. The stamps below fall
    // on multiples of 6, so n = 0 and n = 30 have both.
    if (n % 5 == 0) place->Seams->Add(12, 100 + n);
    // Tourist stamps, which the nearest-place search passes over, at the ends of ways.
    if (n % 6 == 0) place->PlaceType = TouristStampPlaceType;
  }
  return map;
}

// The multiplication wraps at 32 bits and spreads neighbouring seeds apart. Adding 1 makes seed 0
// start at state 1, as xorshift can never leave zero.
TRandomEdits::TRandomEdits(TOblast& map, uint32_t seed, TRandomEditOptions options)
    : map_(map), options_(std::move(options)), state_(seed * 2654435761u + 1) {}

uint32_t TRandomEdits::Next() {
  // xorshift32: the same sequence everywhere.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Null when the map has no places left, which callers must test for.
TUzel* TRandomEdits::AnyPlace() {
  const auto places = ElementsOf(*map_.Places);
  return places.empty() ? nullptr : places[static_cast<size_t>(Below(static_cast<int32_t>(places.size())))];
}
THrana* TRandomEdits::AnyWay() {
  const auto ways = ElementsOf(*map_.Ways);
  return ways.empty() ? nullptr : ways[static_cast<size_t>(Below(static_cast<int32_t>(ways.size())))];
}
TEntita* TRandomEdits::AnyObject() {
  const auto objects = ElementsOf(*map_.Objects);
  return objects.empty() ? nullptr : objects[static_cast<size_t>(Below(static_cast<int32_t>(objects.size())))];
}
TData* TRandomEdits::AnyMedia() { return map_.Media->Item(Below(map_.Media->Count())); }

// Undo does not take the counter back, so a number is not used twice in a sequence. The counter
// also shifts the positions of new places.
AnsiString TRandomEdits::NewName(const char* prefix) { return AnsiString(prefix) + std::to_string(++counter_); }

// A step may change nothing, when no target is found or an option rules the edit out. Place edits
// have two cases, 1 and 15, and so come up more often.
void TRandomEdits::Step() {
  TJournalWriter writer(map_);
  const auto yes = [](const AnsiString&, int, int) { return 0; };
  switch (Below(options_.UndoAndRedo ? 17 : 16)) {
    case 0:
      if (TUzel* place = AnyPlace()) {
        log_ += "rename place " + std::to_string(place->ID) + "\n";
        // The literal is split because a hex escape takes in every hex digit after it, and the
        // next letter is an e.
        writer.ChangePlace(*place, [&](TUzel& p) { p.Name = NewName("P\xF8" "ejmenovan\xE9 m\xEDsto "); });
      }
      break;
    case 1: EditPlace(); break;
    case 2:
      if (TUzel* place = AnyPlace()) {
        // The ID and way count are read before the deletion, after which place may no longer be
        // valid.
        log_ += "delete place " + std::to_string(place->ID) + " of " + std::to_string(place->WayCount()) + " ways\n";
        map_.DeletePlace(place, nullptr, options_.Folder, nullptr, "refused", "used by #", yes);
      }
      break;
    case 3:
      if (THrana* way = AnyWay()) {
        log_ += "delete way " + std::to_string(way->ID) + "\n";
        map_.DeleteWay(way, nullptr, options_.Folder, nullptr, "refused", "used by #", yes);
      }
      break;
    case 4:
      if (TEntita* object = AnyObject()) {
        log_ += "delete object " + std::to_string(object->ID) + "\n";
        map_.DeleteObject(object);
      }
      break;
    case 5: EditWay(); break;
    case 6: EditObject(); break;
    case 7: {
      log_ += "create place\n";
      // The counter's shift separates places that draw the same grid point, and stays below one
      // grid step of 0.00003 until the counter reaches 300.
      writer.CreatePlace(NewName("Nov\xE9 m\xEDsto "), 16.0 + Below(1000) * 0.00003 + counter_ * 1e-7,
                         49.0 + Below(1000) * 0.00002);
      break;
    }
    case 8: CreateWay(); break;
    case 9:
      log_ += "create object\n";
      writer.CreateObject(NewName("Objekt "), 16.0 + Below(100) * 0.0003, 49.0 + Below(100) * 0.0002);
      break;
    case 10:
      // The way is drawn before the option is tested, so a step with splitting off still uses up
      // that draw.
      if (THrana* way = AnyWay(); way != nullptr && options_.SplitWays) {
        log_ += "split way " + std::to_string(way->ID) + "\n";
        writer.SplitWay(*way, NewName("D\xEClic\xED m\xEDsto "));
      }
      break;
    case 11: {
      log_ += "change joins\n";
      // Starting from 12S1;130V0;, these drop a join, flip both final digits, empty the list, or
      // put a new join first.
      static const char* const kJoins[] = {"12S1;", "12S0;130V1;", "", "7J1;12S1;"};
      writer.ChangeJoins(kJoins[Below(4)]);
      break;
    }
    case 12:
      if (TData* item = AnyMedia()) {
        log_ += "describe media " + std::to_string(item->ID) + "\n";
        writer.ChangeMedia(*item, [&](TData& d) { d.Description = NewName("Popis | ;@@@ "); });
      }
      break;
    case 13: CreateMedia(); break;
    case 14:
      if (TData* item = AnyMedia()) {
        log_ += "detach media " + std::to_string(item->ID) + "\n";
        writer.Group([&] { map_.DetachMediaFromPlaces(item, true); });
      }
      break;
    case 15: EditPlace(); break;
    default: UndoAndRedo(); break;
  }
}

void TRandomEdits::EditPlace() {
  TUzel* place = AnyPlace();
  if (place == nullptr) return;
  log_ += "edit place " + std::to_string(place->ID) + "\n";
  TJournalWriter(map_).ChangePlace(*place, [&](TUzel& p) {
    p.Altitude = 200 + Below(9000) / 10.0;
    p.Note = NewName("Pozn\xE1mka\r\n| ");
    p.PlaceType = Below(static_cast<int32_t>(PlaceTypeCount));
    p.Importance = 1 + Below(9);
    p.ShowHeight = !p.ShowHeight;
    if (Below(3) == 0) p.Seams->DeleteAll();
    if (Below(2) == 0) p.Seams->Add(130, Below(500));
    if (Below(4) == 0) {
      // Each factor is -1, 0 or 1, so one move in nine leaves the place where it was.
      p.Longitude += (Below(3) - 1) * 0.0002;
      p.Latitude += (Below(3) - 1) * 0.0001;
    }
  });
}

void TRandomEdits::EditWay() {
  THrana* way = AnyWay();
  if (way == nullptr) return;
  log_ += "edit way " + std::to_string(way->ID) + "\n";
  TJournalWriter(map_).ChangeWay(*way, [&](THrana& w) {
    w.WayType = Below(static_cast<int32_t>(WayTypeCount));
    w.HikingCodes->Add(1 + Below(12));
    // The single code follows the list after every change to it; the cycle and ski codes below are
    // set even when nothing was added.
    w.HikingCode = w.HikingCodes->FirstCode();
    if (Below(2) == 0) w.CycleCodes->Add(1 + Below(12));
    w.CycleCode = w.CycleCodes->FirstCode();
    if (Below(3) == 0) w.SkiCodes->Add(1 + Below(10));
    w.SkiCode = w.SkiCodes->FirstCode();
    w.Name = NewName("Cesta\\ ");
    w.TrailNumbers = NewName("0");
    // Rounded to three decimals, so 1.2 + 0.345 is stored as 1.545. The profile point added below
    // uses this new length.
    w.Length = std::round((w.Length + Below(500) / 1000.0) * 1000) / 1000;
    w.Shape->Add(16.0 + Below(1000) * 0.00003, 49.0 + Below(1000) * 0.00002);
    w.Profile->Add(w.Length, 300 + Below(100));
    // Now and then the way is led to another place.
    TUzel* to = AnyPlace();
    if (Below(5) == 0 && to != nullptr && to != w.Place1 && to != w.Place2) {
      // The way leaves its old end's list while Place2 still points there; then the pointer, the
      // ID and the new end's list are brought into line.
      w.Place2->RemoveWay(&w);
      w.SetPlace(2, to);
      w.Place2Id = to->ID;
      to->AddWay(&w);
    }
  });
}

void TRandomEdits::EditObject() {
  TEntita* object = AnyObject();
  if (object == nullptr) return;
  log_ += "edit object " + std::to_string(object->ID) + "\n";
  TJournalWriter(map_).ChangeObject(*object, [&](TEntita& o) {
    o.Name = NewName("Les; ");
    o.Note = NewName("pozn\xE1mka ");
    o.Type = Below(10);
    o.NameDisplayMode = 1 + Below(3);
    o.Vertices->Add(16.0 + Below(1000) * 0.00003, 49.0 + Below(1000) * 0.00002);
  });
}

void TRandomEdits::CreateWay() {
  TUzel* from = AnyPlace();
  TUzel* to = AnyPlace();
  // Drawing the same place twice makes no edit, so no way starts and ends at one place.
  if (from == nullptr || to == nullptr || from == to) return;
  log_ += "create way " + std::to_string(from->ID) + "-" + std::to_string(to->ID) + "\n";
  TJournalWriter writer(map_);
  if (Below(2) == 0) {
    writer.CreateWay(*from, *to, 0.5 + Below(1000) / 1000.0);
    return;
  }
  // A way to a new place, as one action.
  writer.Group([&] {
    // Records name places by position only, so no two places may share one.
    const double offset = 0.0007 + counter_ * 0.00001;
    // The offset was taken before NewName raises the counter: at 12 the place lies 0.00082 degrees
    // east of to and its name ends in 13.
    TUzel* place = writer.CreatePlace(NewName("Konec cesty "), to->Longitude + offset, to->Latitude - 0.0004);
    writer.CreateWay(*from, *place, 0.25);
  });
}

void TRandomEdits::CreateMedia() {
  TUzel* place = AnyPlace();
  if (place == nullptr) return;
  // Plain concatenation, so the folder must end in a separator for the file to land inside it.
  const AnsiString path = options_.Folder + NewName("nova") + ".jpg";
  WriteNative(path, "jpeg " + path);
  log_ += "add media to place " + std::to_string(place->ID) + "\n";
  TJournalWriter writer(map_);
  writer.Group([&] {
    // The place is changed only if the item was created, and the group makes both changes one step
    // to undo.
    if (TData* item = writer.CreateMedia(path)) writer.ChangePlace(*place, [&](TUzel& p) { p.Media->Add(item); });
  });
}

void TRandomEdits::UndoAndRedo() {
  const int undo = 1 + Below(3);
  const int redo = Below(undo + 1);
  log_ += "undo " + std::to_string(undo) + ", redo " + std::to_string(redo) + "\n";
  int32_t kind = 0;
  // Position -1 means nothing is left to undo: from position 1, a request for three stops after
  // two. Redoing fewer than were undone leaves the journal partway for the next edit.
  for (int i = 0; i < undo && map_.JournalPosition >= 0; ++i) map_.Undo(nullptr, kind);
  for (int i = 0; i < redo && map_.JournalPosition < map_.Journal.Count() - 1; ++i) map_.Redo(nullptr, kind);
}
