#pragma once
// The lists of element pointers with a built-in cursor that the model keeps its places, ways,
// objects and routes in. A list never decides ownership: the map's own lists own their
// elements and free them with DeleteAll, every other list refers to elements owned
// elsewhere. Only Delete and DeleteAll free elements; destroying a list frees its entries only.
//
// T needs an int32 ID member (TZakladniInfo's) for FindById and MaxId. A member of the family
// that needs more (sorted inserts, searches) derives from this and works on entries_ and
// cursor_, calling NoteChange after any change of its entries.

#include <atomic>
#include <bit>
#include <cstdint>
#include <iterator>
#include <list>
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
    cursor_ = entries_.begin();
    return Current();
  }
  // On an empty list the cursor is left as it was.
  T* Last() {
    if (entries_.empty()) return nullptr;
    cursor_ = std::prev(entries_.end());
    return Current();
  }
  T* Next() {
    if (cursor_ == entries_.end()) return nullptr;
    ++cursor_;
    return Current();
  }
  T* Prev() {
    if (cursor_ == entries_.end()) return nullptr;
    if (cursor_ == entries_.begin()) {
      ClearCursor();
      return nullptr;
    }
    --cursor_;
    return Current();
  }
  T* Current() const { return cursor_ == entries_.end() ? nullptr : *cursor_; }

  int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
  // Changes whenever an entry is added, removed or moved; 0 for a list never changed.
  uint64_t Stamp() const { return stamp_; }

  // The entries in order, for reading without the cursor.
  typename std::list<T*>::const_iterator begin() const { return entries_.begin(); }
  typename std::list<T*>::const_iterator end() const { return entries_.end(); }

  // Appends; the cursor does not move.
  void Add(T* element) {
    entries_.push_back(element);
    NoteChange();
  }

  // Removes the last entry without freeing its element.
  void RemoveLast() {
    if (entries_.empty()) return;
    EraseEntry(std::prev(entries_.end()));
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
  using Entries = std::list<T*>;

  // For a derived list's own Clone.
  void CloneInto(TCursorList& target) {
    for (T* element : entries_) target.Add(element);
    ClearCursor();
  }
  void ClearCursor() { cursor_ = entries_.end(); }
  void NoteChange() { stamp_ = CursorListStamps.fetch_add(1, std::memory_order_relaxed) + 1; }
  // Erases one entry, clearing the cursor when it stood there; returns the entry after it.
  typename Entries::iterator EraseEntry(typename Entries::iterator at) {
    if (cursor_ == at) ClearCursor();
    NoteChange();
    return entries_.erase(at);
  }

  Entries entries_;
  // entries_.end() means no cursor.
  typename Entries::iterator cursor_ = entries_.end();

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

  bool RemoveAll(const T* element) {
    bool removed = false;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (*it == element) {
        it = EraseEntry(it);
        removed = true;
      } else {
        ++it;
      }
    }
    return removed;
  }
};
