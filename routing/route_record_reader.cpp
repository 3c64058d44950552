#include "routing/route_record_reader.h"

#include <cstdint>

#include "model/constants.h"
#include "model/tagged_field_splitter.h"
#include "platform/text/numbers.h"
#include "routing/route_record.h"

namespace {

constexpr size_t kProgressBytes = 100;

// The walk's values alternate: the start place, then a way and the place it leads to.
class TWalkReader {
 public:
  void Read(TTrasa& route, std::string_view value, TRouteElementLookup& lookup) {
    switch (expect_) {
      case TExpect::StartPlace:
        if (value.empty()) return;  // the empty walk of a route never started
        route.Start(lookup.Place(StrToInt(value)));
        expect_ = TExpect::Way;
        break;
      case TExpect::Way:
        way_ = lookup.Way(StrToInt(value));
        expect_ = TExpect::Place;
        break;
      case TExpect::Place:
        route.AppendLeg(way_, lookup.Place(StrToInt(value)));
        expect_ = TExpect::Way;
        break;
    }
  }

 private:
  enum class TExpect { StartPlace, Way, Place };
  TExpect expect_ = TExpect::StartPlace;
  THrana* way_ = nullptr;
};

// Later code indexes the name tables by these codes; one outside a table is read as unknown.
int32_t CodeIn(std::string_view value, size_t tableSize) {
  const int32_t code = StrToInt(value);
  return code >= 0 && static_cast<size_t>(code) < tableSize ? code : 0;
}

void StoreField(TTrasa& route, TWalkReader& walk, uint8_t tag, std::string_view value, TRouteElementLookup& lookup) {
  switch (tag) {
    case rtId: route.ID = StrToInt(value); break;
    case rtName: route.Name = value; break;
    case rtNote: route.Note = value; break;
    case rtDifficulty: route.Difficulty = CodeIn(value, DifficultyCount); break;
    case rtRouteType: route.RouteType = CodeIn(value, RouteTypeCount); break;
    case rtWalk: walk.Read(route, value, lookup); break;
    default: break;  // length, climb and descent come from the walk
  }
}

// partial, when given, takes the record that the end of the data or a bad number broke off.
template <class OnRoute>
TRouteDataState ReadRecords(std::string_view data, TRouteElementLookup& lookup, const TProgressStep& progress,
                            OnRoute onRoute, std::unique_ptr<TTrasa>* partial = nullptr) {
  TTaggedFieldSplitter splitter(data, TTaggedFieldSplitter::TStart::Tag);
  std::unique_ptr<TTrasa> route;
  TWalkReader walk;
  size_t reported = 0;
  try {
    for (TTaggedFieldEvent event; splitter.Next(event);) {
      switch (event.Kind) {
        case TTaggedFieldEventKind::RecordStart:
          route = std::make_unique<TTrasa>();
          walk = TWalkReader();
          break;
        case TTaggedFieldEventKind::Field:
          if (route) StoreField(*route, walk, event.Tag, event.Value, lookup);
          break;
        case TTaggedFieldEventKind::RecordEnd:
          if (route) onRoute(std::move(route));
          break;
        case TTaggedFieldEventKind::Section: break;  // bare records have no section bytes
      }
      if (progress && splitter.Offset() / kProgressBytes > reported) {
        reported = splitter.Offset() / kProgressBytes;
        progress(splitter.Offset(), data.size());
      }
    }
  } catch (const EConvertError&) {
    if (partial != nullptr) *partial = std::move(route);
    return TRouteDataState::Damaged;
  }
  if (!splitter.InsideRecord()) return TRouteDataState::Whole;
  if (partial != nullptr) *partial = std::move(route);
  return TRouteDataState::Truncated;
}

}  // namespace

TRouteDataState ReadRouteRecords(std::string_view data, TRouteElementLookup& lookup, TUkazateleNaTrasy& routes,
                                 const TProgressStep& progress) {
  return ReadRecords(data, lookup, progress, [&](std::unique_ptr<TTrasa> route) { routes.Add(route.release()); });
}

std::unique_ptr<TTrasa> ReadRouteRecord(std::string_view data, TRouteElementLookup& lookup, TRouteDataState* state,
                                        const TProgressStep& progress) {
  std::unique_ptr<TTrasa> kept;
  std::unique_ptr<TTrasa> partial;
  const TRouteDataState reached = ReadRecords(
      data, lookup, progress, [&](std::unique_ptr<TTrasa> route) { kept = std::move(route); }, &partial);
  if (state != nullptr) *state = reached;
  // Without a whole record, what was read of the broken one still names the route's stops.
  return kept != nullptr ? std::move(kept) : std::move(partial);
}
