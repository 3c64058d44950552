#pragma once
// A bounded table of things a canvas makes once and paints many times (line stamps, halo
// pictures), kept in two generations. What is found in the older joins the newer; when the
// newer is full, the older is dropped whole and the newer becomes the older. So what recent
// drawings used stays, what only earlier scales used goes, and nothing is emptied in one go
// on the drawing's thread: dropped generations wait for their owner to free them where that
// costs a drawing nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Key, class Value, class Hash = std::hash<Key>>
class TAgingTable {
 public:
  struct TSlot {
    Value Item;
    std::size_t Bytes = 0;
  };
  using TGeneration = std::unordered_map<Key, TSlot, Hash>;

  // Each generation holds at most half of maxCount entries and, once it has any, at most half
  // of maxBytes: the two together stay within both.
  TAgingTable(std::size_t maxCount, std::size_t maxBytes) : maxCount_(maxCount), maxBytes_(maxBytes) {}

  // The value kept under key, in either generation; null when there is none.
  Value* Find(const Key& key) {
    if (auto found = newer_.find(key); found != newer_.end()) return &found->second.Item;
    auto older = older_.find(key);
    if (older == older_.end()) return nullptr;
    // Taken out before the newer may have to age: the node moves as it is, and the value
    // stays where it was.
    auto node = older_.extract(older);
    const std::size_t bytes = node.mapped().Bytes;
    olderBytes_ -= bytes;
    MakeRoom(bytes);
    newerBytes_ += bytes;
    return &newer_.insert(std::move(node)).position->second.Item;
  }

  // Keeps value, of that many bytes, under key unless the newer generation has a value there
  // already; the one kept either way. For a value newly made: the older generation is not
  // looked at, and a copy there goes with it.
  Value& Keep(const Key& key, Value value, std::size_t bytes) {
    MakeRoom(bytes);
    const auto [kept, added] = newer_.try_emplace(key, TSlot{std::move(value), bytes});
    if (added) newerBytes_ += bytes;
    return kept->second.Item;
  }

  // Drops the older generation; the newer becomes the older.
  void Age() {
    // Swapped, never copied or moved element by element: values found stay where they are.
    if (!older_.empty()) dropped_.emplace_back(std::make_unique<TGeneration>())->swap(older_);
    older_.swap(newer_);
    olderBytes_ = std::exchange(newerBytes_, 0);
  }
  // Drops both generations.
  void Clear() {
    Age();
    Age();
  }

  std::size_t Count() const { return newer_.size() + older_.size(); }
  std::size_t Bytes() const { return newerBytes_ + olderBytes_; }
  std::size_t NewerBytes() const { return newerBytes_; }

  // The generations dropped since the last call, for the caller to free. Values found before
  // stay valid until then.
  std::vector<std::unique_ptr<TGeneration>> TakeDropped() { return std::exchange(dropped_, {}); }
  bool HasDropped() const { return !dropped_.empty(); }

 private:
  // Ages unless the newer generation has room for one more entry of that many bytes.
  void MakeRoom(std::size_t bytes) {
    if (!newer_.empty() && (newer_.size() >= maxCount_ / 2 || newerBytes_ + bytes > maxBytes_ / 2)) Age();
  }

  std::size_t maxCount_;
  std::size_t maxBytes_;
  TGeneration newer_;
  TGeneration older_;
  std::size_t newerBytes_ = 0;
  std::size_t olderBytes_ = 0;
  std::vector<std::unique_ptr<TGeneration>> dropped_;
};
