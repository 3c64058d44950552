#pragma once
// The lists of element pointers with a built-in cursor that the model keeps its places, ways,
// objects and routes in. A list never decides ownership: the map's own lists own their
// elements and free them with DeleteAll, every other list refers to elements owned
// elsewhere. Only Delete and DeleteAll free elements; destroying a list frees its entries only.
//
// The entries stand in one array and the cursor is an index into it.
//
// T needs an int32 ID member (TZakladniInfo's) for FindById and MaxId. A member of the family
// that needs more (sorted inserts, searches) derives from this and works on entries_ and
// cursor_ (InsertEntry and EraseEntry keep the cursor on its entry), calling NoteChange after
// any change of its entries.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <vector>

// Stamps of list changes, unique across all lists, so that a copy made of one list's entries
// can tell that list (or a new list in its place) has changed since.
inline std::atomic<uint64_t> CursorListStamps{0};

template <class T>
class TCursorList {
 public:
  TCursorList() = default;
  TCursorList(const TCursorList&) = delete;
  TCursorList& operator=(const TCursorList&) = delete;
  ~TCursorList() = default;

  // The cursor walk: First, then Next until null. Past either end the cursor is cleared.
  T* First() {
    cursor_ = entries_.empty() ? kNoCursor : 0;
    return Current();
  }
  // On an empty list the cursor is left as it was.
  T* Last() {
    if (entries_.empty()) return nullptr;
    cursor_ = entries_.size() - 1;
    return Current();
  }
  T* Next() {
    if (cursor_ == kNoCursor) return nullptr;
    if (++cursor_ == entries_.size()) ClearCursor();
    return Current();
  }
  T* Prev() {
    if (cursor_ == kNoCursor) return nullptr;
    --cursor_;  // from the first entry this lands on kNoCursor
    return Current();
  }
  T* Current() const { return cursor_ == kNoCursor ? nullptr : entries_[cursor_]; }

  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  // Changes whenever an entry is added, removed or moved; 0 for a list never changed.
  uint64_t Stamp() const { return stamp_; }

  // The entries in order, for reading without the cursor. Any change of the list invalidates
  // these iterators, an Add included.
  typename std::vector<T*>::const_iterator begin() const { return entries_.begin(); }
  typename std::vector<T*>::const_iterator end() const { return entries_.end(); }

  // Appends; the cursor does not move.
  void Add(T* element) {
    entries_.push_back(element);
    NoteChange();
  }
  // Room for count entries in all, so that a known number of Adds does not grow the list by
  // doubling; several calls in a row still grow it geometrically.
  void Reserve(size_t count) {
    if (count > entries_.capacity()) entries_.reserve(std::max(count, entries_.capacity() * 2));
  }

  // Removes the last entry without freeing its element.
  void RemoveLast() {
    if (entries_.empty()) return;
    EraseEntry(entries_.size() - 1);
  }

  // Removes every entry equal to element; the element is not freed.
  void Remove(const T* element) { RemoveAll(element); }

  // Frees the last element (the route lists' RemoveLast). An element that stands more than
  // once goes with all its entries, so that no entry is left pointing at freed memory.
  void DeleteLast() {
    if (!entries_.empty()) Delete(entries_.back());
  }

  // Removes every entry equal to element and frees the element, but only when the list held
  // it: a list must not free what it was never given.
  void Delete(T* element) {
    if (RemoveAll(element) && element != nullptr) delete element;
  }

  // Frees every element, the last first, and empties the list. An element that stands more
  // than once is freed once.
  void DeleteAll() {
    TFreedSet freed(entries_.size());
    while (!entries_.empty()) {
      T* element = entries_.back();
      entries_.pop_back();
      if (element != nullptr && freed.Insert(element)) delete element;
    }
    Entries().swap(entries_);  // a map's lists are emptied to be dropped or filled anew
    ClearCursor();
    NoteChange();
  }

  // The first element in list order with this ID; the cursor does not move.
  T* FindById(int32_t id) const {
    for (T* element : entries_) {
      if (element != nullptr && element->ID == id) return element;
    }
    return nullptr;
  }

  // The highest ID, -1 when there is none; the cursor ends cleared, as after a walk.
  int32_t MaxId() { return MaxId(nullptr); }
  // The same without the entries of excluded (null: none excluded).
  int32_t MaxId(const T* excluded) {
    int32_t highest = -1;
    for (const T* element : entries_) {
      if (element != nullptr && element != excluded && element->ID > highest) highest = element->ID;
    }
    ClearCursor();
    return highest;
  }

  // A new list of the same pointers in the same order; the elements are shared. This list's
  // cursor ends cleared.
  std::unique_ptr<TCursorList> Clone() {
    auto copy = std::make_unique<TCursorList>();
    CloneInto(*copy);
    return copy;
  }

 protected:
  using Entries = std::vector<T*>;
  // The cursor's value when there is none.
  static constexpr size_t kNoCursor = static_cast<size_t>(-1);

  // For a derived list's own Clone.
  void CloneInto(TCursorList& target) {
    if (!entries_.empty()) {
      target.entries_.insert(target.entries_.end(), entries_.begin(), entries_.end());
      target.NoteChange();
    }
    ClearCursor();
  }
  // The first element with this ID, found by a walk with the cursor, which stays on it
  // (cleared when none has the ID), so that Next continues after it.
  T* WalkToId(int32_t id) {
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
      if (entries_[cursor_] != nullptr && entries_[cursor_]->ID == id) return entries_[cursor_];
    }
    ClearCursor();
    return nullptr;
  }
  void ClearCursor() { cursor_ = kNoCursor; }
  void NoteChange() { stamp_ = CursorListStamps.fetch_add(1, std::memory_order_relaxed) + 1; }
  // Puts element before the entry at index at (at the end when at is the count); the cursor
  // stays on its entry.
  void InsertEntry(size_t at, T* element) {
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(at), element);
    if (cursor_ != kNoCursor && cursor_ >= at) ++cursor_;
    NoteChange();
  }
  // Erases the entry at index at; the cursor stays on its entry, cleared when it stood there.
  void EraseEntry(size_t at) {
    if (cursor_ == at) {
      ClearCursor();
    } else if (cursor_ != kNoCursor && cursor_ > at) {
      --cursor_;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    NoteChange();
  }
  // Removes every entry equal to element in one pass, the cursor kept as EraseEntry keeps it;
  // true when there was one.
  bool RemoveAll(const T* element) {
    const auto first = std::find(entries_.begin(), entries_.end(), element);
    if (first == entries_.end()) return false;
    size_t kept = static_cast<size_t>(first - entries_.begin());
    const size_t cursor = cursor_;
    for (size_t at = kept; at < entries_.size(); ++at) {
      if (entries_[at] == element) {
        if (at == cursor) ClearCursor();
        continue;
      }
      if (at == cursor) cursor_ = kept;
      entries_[kept++] = entries_[at];
    }
    entries_.resize(kept);
    NoteChange();
    return true;
  }

  Entries entries_;
  // An index into entries_, or kNoCursor.
  size_t cursor_ = kNoCursor;

 private:
  // The elements freed so far, in one open-addressed table: a node set would allocate once
  // for every element of a map's list.
  class TFreedSet {
   public:
    explicit TFreedSet(size_t count) : slots_(std::bit_ceil(count * 2 + 2), nullptr) {}
    // False when element was there already.
    bool Insert(const T* element) {
      const size_t mask = slots_.size() - 1;
      for (size_t slot = (reinterpret_cast<uintptr_t>(element) >> 4) * 0x9E3779B97F4A7C15ull >> 20 & mask;;
           slot = (slot + 1) & mask) {
        if (slots_[slot] == element) return false;
        if (slots_[slot] == nullptr) {
          slots_[slot] = element;
          return true;
        }
      }
    }

   private:
    std::vector<const T*> slots_;
  };

  uint64_t stamp_ = 0;
};
