/*
 * Edits the ways of one route in up to two passes and journals the result as one group. If asked,
 * ways walked from their second place are turned first and the route is walked anew; then
 * property, note, trail numbers and name are edited way by way. Both passes take a way's text
 * before touching it and hand it to TWayGroup, which compares it with the text afterwards to
 * decide whether there is anything to journal.
 */
#include "editing/route_way_properties.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "model/place.h"
#include "model/way.h"
#include "model/place_list.h"
#include "model/way_list.h"
#include "regions/journal_lines.h"
#include "regions/region.h"
#include "routing/route.h"

namespace {

// The property list's blocks.
constexpr int kWayTypes = 12;
constexpr int kFirstHiking = 12;
constexpr int kLastHiking = 23;
// Fits neither marking range in EditProperty, and is the base the ski codes count from: 25 - 24 =
// 1.
constexpr int kNoSkiMarking = 24;
constexpr int kLastSki = 34;

// The journal group opens with the first changed way, so that a change of nothing leaves the
// journal, its redo tail included, as it was.
class TWayGroup {
 public:
  explicit TWayGroup(TOblast& map) : map_(map) {}
  void Changed(const AnsiString& before, const THrana& way) {
    const AnsiString after = way.ToText();
    if (after == before) return;
    if (!open_) map_.AddJournalEntry(AnsiString(JournalGroupStart));
    open_ = true;
    map_.AddJournalEntry(AnsiString(JournalChangePrefix) + before + AnsiString(JournalChangeSeparator) + after);
  }
  // No destructor does this: the caller must get here after the last Changed, or an opened group
  // lacks its end entry.
  bool Close() {
    if (open_) map_.AddJournalEntry(AnsiString(JournalGroupEnd));
    return open_;
  }

 private:
  TOblast& map_;
  bool open_ = false;
};

// Copied by value first, because DeleteAll runs before the points are added again. With mirror, x
// is measured from the other end: for length 5, x values 0, 2, 5 become 0, 3, 5, still ascending.
void Reverse(TBody& points, double length, bool mirror) {
  std::vector<TBod> copy;
  copy.reserve(static_cast<size_t>(points.Count()));
  for (int i = 0; i < points.Count(); ++i) copy.push_back(*points.Item(i));
  points.DeleteAll();
  for (auto it = copy.rbegin(); it != copy.rend(); ++it) points.Add(mirror ? length - it->x : it->x, it->y, it->flag);
}

// Pointers and ids are swapped together so that they keep naming the same ends. The profile's x
// runs along the way and is mirrored; the shape's points change their order but keep their values.
void TurnAround(THrana& way) {
  std::swap(way.Place1, way.Place2);
  std::swap(way.Place1Id, way.Place2Id);
  Reverse(*way.Profile, way.Length, true);
  Reverse(*way.Shape, way.Length, false);
  std::swap(way.TimeThere, way.TimeBack);
}

// Ascending without repeats: an added code goes before the first greater one.
void EditCodes(TZnaceni& codes, int code, bool add) {
  std::vector<int32_t> list(codes.begin(), codes.end());
  if (add) {
    if (std::find(list.begin(), list.end(), code) != list.end()) return;
    list.insert(std::find_if(list.begin(), list.end(), [code](int32_t c) { return c > code; }), code);
  } else {
    std::erase(list, code);
  }
  codes.Clear();
  for (int32_t c : list) codes.Add(c);
}

// Property 15 is hiking code 15 - 12 + 1 = 4, property 30 is ski code 30 - 24 = 6. Removing a way
// type resets to 0 just a way that has that type.
void EditProperty(THrana& way, int property, bool add) {
  if (property < 0) return;
  if (property < kWayTypes) {
    if (add)
      way.WayType = property;
    else if (way.WayType == property)
      way.WayType = 0;
  } else if (property <= kLastHiking) {
    EditCodes(*way.HikingCodes, property - kFirstHiking + 1, add);
    // Read after the list was edited, so that the single marking code follows the new list.
    way.SetMarkingCode(mkHiking, way.HikingCodes->FirstCode());
  } else if (property > kNoSkiMarking && property <= kLastSki) {
    EditCodes(*way.SkiCodes, property - kNoSkiMarking, add);
    way.SetMarkingCode(mkSki, way.SkiCodes->FirstCode());
  }
}

void EditWord(AnsiString& text, const AnsiString& word, bool add, bool followingBlank) {
  if (word.empty()) return;
  if (add)
    AppendWord(text, word);
  else
    RemoveWord(text, word, followingBlank);
}

}  // namespace

void AppendWord(AnsiString& text, std::string_view word) {
  if (!text.empty()) text += ' ';
  text += word;
}

// In "AB A B" the word "A" is passed over at 0, where "B" follows it, and found at 3. The result
// is "AB B" with followingBlank and keeps both blanks without it.
bool RemoveWord(AnsiString& text, std::string_view word, bool followingBlank) {
  if (word.empty()) return false;
  for (size_t at = text.find(word); at != AnsiString::npos; at = text.find(word, at + 1)) {
    const size_t end = at + word.size();
    const bool startsWord = at == 0 || text[at - 1] == ' ';
    const bool endsWord = end == text.size() || text[end] == ' ';
    if (!startsWord || !endsWord) continue;
    text.erase(at, word.size() + (followingBlank && end < text.size() ? 1 : 0));
    return true;
  }
  return false;
}

bool ChangeRouteWays(TOblast& map, TTrasa& route, const TRouteWayChange& change) {
  TWayGroup group(map);
  // Copies, because the rebuild below clears the route while these lists still drive it.
  const std::vector<THrana*> ways(route.Ways->begin(), route.Ways->end());
  const std::vector<TUzel*> places(route.Places->begin(), route.Places->end());
  // A way the route walks twice (there and back) is changed once, as its first leg decides.
  std::vector<const THrana*> seen;
  const auto firstTime = [&seen](const THrana* way) {
    if (way == nullptr || std::find(seen.begin(), seen.end(), way) != seen.end()) return false;
    seen.push_back(way);
    return true;
  };
  if (change.FollowRoute) {
    for (size_t i = 0; i < ways.size() && i < places.size(); ++i) {
      THrana* way = ways[i];
      if (!firstTime(way) || way->Place2 != places[i]) continue;
      const AnsiString before = way->ToText();
      TurnAround(*way);
      group.Changed(before, *way);
    }
    // Without this the editing pass would skip the ways the turning pass has already seen.
    seen.clear();
    // The walk again over the same places, so that length, climb and profile follow the
    // turned ways; a gap stays a gap and is never read.
    route.Clear();
    route.Start(places.empty() ? nullptr : places.front());
    for (size_t i = 0; i < ways.size(); ++i) route.AppendLeg(ways[i], i + 1 < places.size() ? places[i + 1] : nullptr);
  }
  for (THrana* way : ways) {
    if (!firstTime(way)) continue;
    // A fresh text: a way both turned and edited gets two entries in the group, the second
    // starting from the text the first ended with.
    const AnsiString before = way->ToText();
    EditProperty(*way, change.Property, change.Add);
    AnsiString note = way->BriefNote;
    EditWord(note, change.NoteWord, change.Add, false);
    way->BriefNote = note;
    AnsiString numbers = way->TrailNumbers;
    EditWord(numbers, change.MarkingName, change.Add, true);
    way->TrailNumbers = numbers;
    AnsiString name = way->Name;
    EditWord(name, change.NameWord, change.Add, false);
    way->Name = name;
    group.Changed(before, *way);
  }
  return group.Close();
}
