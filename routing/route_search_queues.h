#pragma once
// The queues of places waiting to be expanded by the route search. Both hand out their
// entries in the order of (cost, place-list position), least first. A place may stand in a
// queue more than once; the search passes over the entries it has outgrown.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

struct TQueuedPlace {
  double Cost;
  int32_t ListPosition;
  int32_t Place;
};

// A binary heap: any costs.
class TCostHeap {
 public:
  void Push(const TQueuedPlace& entry) {
    entries_.push_back(entry);
    std::push_heap(entries_.begin(), entries_.end(), ComesLater);
  }
  // False when empty.
  bool Pop(TQueuedPlace& entry) {
    if (entries_.empty()) return false;
    std::pop_heap(entries_.begin(), entries_.end(), ComesLater);
    entry = entries_.back();
    entries_.pop_back();
    return true;
  }

 private:
  static bool ComesLater(const TQueuedPlace& a, const TQueuedPlace& b) {
    return a.Cost != b.Cost ? a.Cost > b.Cost : a.ListPosition > b.ListPosition;
  }
  std::vector<TQueuedPlace> entries_;
};

// A radix heap over the bits of the costs, for a search whose costs never fall: no entry may
// cost less than the last one popped. Costs must not be negative (a zero of either sign is
// fine) and not NaN.
class TMonotoneCostQueue {
 public:
  void Push(const TQueuedPlace& entry) {
    const uint64_t key = KeyOf(entry.Cost);
    if (key == last_) {
      buckets_[0].push_back(entry);
      std::push_heap(buckets_[0].begin(), buckets_[0].end(), LaterInList);
    } else {
      Put(entry, key);
    }
  }
  // False when empty.
  bool Pop(TQueuedPlace& entry) {
    std::vector<TQueuedPlace>& least = buckets_[0];
    if (least.empty() && !Refill()) return false;
    std::pop_heap(least.begin(), least.end(), LaterInList);
    entry = least.back();
    least.pop_back();
    return true;
  }

 private:
  static uint64_t KeyOf(double cost) { return std::bit_cast<uint64_t>(cost + 0.0); }
  // Bucket 0 holds the entries of the last cost, as a heap by list position; bucket b those
  // whose key first differs from it in bit b - 1.
  size_t BucketOf(uint64_t key) const { return key == last_ ? 0 : static_cast<size_t>(64 - std::countl_zero(key ^ last_)); }
  static bool LaterInList(const TQueuedPlace& a, const TQueuedPlace& b) { return a.ListPosition > b.ListPosition; }

  // Into a bucket other than 0.
  void Put(const TQueuedPlace& entry, uint64_t key) {
    const size_t b = BucketOf(key);
    buckets_[b].push_back(entry);
    filled_ |= uint64_t{1} << (b - 1);
  }

  // Moves the entries of the least cost into bucket 0; false when there are none.
  bool Refill() {
    if (filled_ == 0) return false;
    const size_t b = static_cast<size_t>(std::countr_zero(filled_)) + 1;
    filled_ &= ~(uint64_t{1} << (b - 1));
    moving_.swap(buckets_[b]);
    last_ = KeyOf(moving_.front().Cost);
    for (const TQueuedPlace& entry : moving_) last_ = std::min(last_, KeyOf(entry.Cost));
    for (const TQueuedPlace& entry : moving_) {
      const uint64_t key = KeyOf(entry.Cost);
      if (key == last_) {
        buckets_[0].push_back(entry);
      } else {
        Put(entry, key);
      }
    }
    std::make_heap(buckets_[0].begin(), buckets_[0].end(), LaterInList);
    moving_.clear();
    return true;
  }

  std::array<std::vector<TQueuedPlace>, 65> buckets_;
  std::vector<TQueuedPlace> moving_;  // the bucket being spread, its storage kept for the next
  uint64_t filled_ = 0;               // bit b - 1: bucket b holds entries
  uint64_t last_ = 0;
};
