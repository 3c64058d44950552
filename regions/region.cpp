/*
 * Builds a map's empty lists, stamps its changes and takes it apart. On destruction the lists move
 * into a TMapElements, whose own destructor frees their elements, at once for a small map or
 * through FreeLater for a large one. The change stamps come from the shared counter
 * CursorListStamps.
 */
#include "regions/region.h"

#include <utility>

#include "model/later_free.h"
#include "routing/route.h"
#include "routing/route_list.h"

namespace {

// A map with more places and ways than this is freed on the worker thread.
constexpr int32_t kFreedLaterFrom = 20000;

// The element lists of a map being closed, freed in the order the map frees them.
class TMapElements : public TLaterFreed {
 public:
  explicit TMapElements(TOblast& map)
      : places_(std::move(map.Places)),
        ways_(std::move(map.Ways)),
        objects_(std::move(map.Objects)),
        media_(std::move(map.Media)),
        legCache_(std::move(map.LegCache)),
        savedRoutes_(std::move(map.SavedRoutes)) {}
  TMapElements(const TMapElements&) = delete;
  TMapElements& operator=(const TMapElements&) = delete;
  ~TMapElements() override {
    // A list may be null here: SavedRoutes is until the route list is first read.
    if (places_) places_->DeleteAll();
    if (ways_) ways_->DeleteAll();
    if (objects_) objects_->DeleteAll();
    if (media_) media_->DeleteAll();
    if (legCache_) legCache_->DeleteAll();
    if (savedRoutes_) savedRoutes_->DeleteAll();
  }

 private:
  std::unique_ptr<TUkazateleNaUzly> places_;
  std::unique_ptr<TUkazateleNaHrany> ways_;
  std::unique_ptr<TUkazateleNaEntity> objects_;
  std::unique_ptr<TUkazateleNaData> media_;
  std::unique_ptr<TUkazateleNaTrasy> legCache_;
  std::unique_ptr<TUkazateleNaTrasy> savedRoutes_;
};

}  // namespace

TOblast::TOblast()
    : Places(std::make_unique<TUkazateleNaUzly>()),
      Ways(std::make_unique<TUkazateleNaHrany>()),
      Media(std::make_unique<TUkazateleNaData>()),
      Objects(std::make_unique<TUkazateleNaEntity>()),
      LegCache(std::make_unique<TUkazateleNaTrasy>()) {}

// fetch_add gives the old value, so adding 1 yields the new one: 41 becomes stamp 42. Relaxed
// order is enough for distinct numbers.
void TOblast::NoteChange() { changeStamp_ = CursorListStamps.fetch_add(1, std::memory_order_relaxed) + 1; }

// Calls may nest, so each needs its EndJournalledChange. Both take a new stamp, so one noted
// during the change no longer matches after it.
void TOblast::BeginJournalledChange() {
  ++journalledChangesUnderway_;
  journalledChangeStamp_ = CursorListStamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

void TOblast::EndJournalledChange() {
  --journalledChangesUnderway_;
  journalledChangeStamp_ = CursorListStamps.fetch_add(1, std::memory_order_relaxed) + 1;
}

TOblast::~TOblast() {
  MediaStream.reset();
  // Must be worked out before the next line moves the lists away. A sum of exactly 20000 still
  // counts as small.
  const bool large = Places && Ways && Places->Count() + Ways->Count() > kFreedLaterFrom;
  auto elements = std::make_unique<TMapElements>(*this);
  // Otherwise elements goes out of scope here and frees everything on this thread.
  if (large) FreeLater(std::move(elements));
}
