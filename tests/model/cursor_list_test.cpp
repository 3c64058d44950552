/*
 * Exercises a list of raw pointers that carries one cursor, and a plain pointer vector at the end.
 * The list does not own its elements: only Delete, DeleteLast and DeleteAll free them, while
 * removal and destruction leave them alive. The fixture therefore owns whatever Make creates, and
 * each element logs its ID when it is destroyed, which lets a test see what was freed and in which
 * order. Once the list has freed an element, the test must take it out of owned_, or the fixture
 * deletes it a second time.
 */
#include "model/cursor_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "model/named_entity.h"
#include "model/pointer_vector.h"

namespace {

// Records its ID in a log when freed, so the tests see what a list frees and in which order.
class TElement : public TZakladniInfo {
 public:
  // ID is a member of the base class, so it is set in the body and not in the initialiser list.
  // The log must outlive the element.
  TElement(int32_t id, std::vector<int32_t>* freed) : freed_(freed) { ID = id; }
  // Logs every destruction, whether by the list or by the fixture, so freed_ has to be checked
  // inside the test body, before the fixture cleans up.
  ~TElement() override { freed_->push_back(ID); }

 private:
  std::vector<int32_t>* freed_;
};

using TList = TCursorList<TElement>;

class CursorList : public ::testing::Test {
 protected:
  // Elements the test still owns are freed at its end; the log then holds all of them.
  ~CursorList() override {
    // Runs while freed_ still exists, since members are destroyed after the destructor's body. The
    // element destructors write to it here.
    for (TElement* e : owned_) delete e;
  }
  // The returned pointer stays valid when owned_ grows, because only the stored pointers move, not
  // the elements.
  TElement* Make(int32_t id) {
    owned_.push_back(new TElement(id, &freed_));
    return owned_.back();
  }
  // Entries may be null or repeat a pointer; several tests depend on both.
  static void Fill(TList& list, std::initializer_list<TElement*> entries) {
    for (TElement* e : entries) list.Add(e);
  }
  // The list freed the element: the test must not free it again.
  void Disown(const TElement* e) { std::erase(owned_, e); }

  std::vector<int32_t> freed_;
  std::vector<TElement*> owned_;
};

TEST_F(CursorList, CursorWalksBothWaysAndClearsPastTheEnds) {
  TList list;
  EXPECT_EQ(list.First(), nullptr);
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Last(), nullptr);
  EXPECT_EQ(list.Prev(), nullptr);
  TElement* a = Make(1);
  TElement* b = Make(2);
  Fill(list, {a, b});
  EXPECT_EQ(list.Current(), nullptr);  // Add does not place the cursor
  EXPECT_EQ(list.First(), a);
  EXPECT_EQ(list.Next(), b);
  EXPECT_EQ(list.Next(), nullptr);
  // A cleared cursor does not wrap round: Next and Prev keep giving null until First or Last
  // places it again.
  EXPECT_EQ(list.Next(), nullptr);
  EXPECT_EQ(list.Last(), b);
  EXPECT_EQ(list.Prev(), a);
  EXPECT_EQ(list.Prev(), nullptr);
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.Prev(), nullptr);
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(CursorList, RemoveTakesEveryEntryOfThePointerWithoutFreeingIt) {
  TList list;
  TElement* a = Make(1);
  TElement* b = Make(2);
  Fill(list, {a, b, a});
  list.First();  // on a
  // Both entries of a go, at positions 0 and 2. The cursor stood on the first, and it is cleared
  // rather than moved on to b.
  list.Remove(a);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.First(), b);
  list.Remove(a);  // no longer there
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Current(), b);  // the cursor stood elsewhere
  EXPECT_TRUE(freed_.empty());
}

TEST_F(CursorList, RemoveLastKeepsTheElement) {
  TList list;
  // On an empty list this does nothing.
  list.RemoveLast();
  TElement* a = Make(1);
  TElement* b = Make(2);
  Fill(list, {a, b});
  list.Last();
  list.RemoveLast();
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Current(), nullptr);
  list.First();
  // The cursor is on a, and the entry added and taken off again lies behind it, so it must not
  // move.
  list.Add(b);
  list.RemoveLast();
  EXPECT_EQ(list.Current(), a);
  EXPECT_TRUE(freed_.empty());
}

TEST_F(CursorList, DeleteFreesAnElementOnceWhenTheListHeldIt) {
  TList list;
  TElement* a = Make(1);
  TElement* b = Make(2);
  Fill(list, {a, b, a});
  list.Last();
  // Two entries point to a, yet its destructor may run only once, and no entry may keep the dead
  // pointer. The log therefore holds a single 1.
  list.Delete(a);
  Disown(a);
  EXPECT_EQ(freed_, std::vector<int32_t>{1});
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.First(), b);
}

TEST_F(CursorList, DeleteLeavesAnElementTheListDoesNotHold) {
  TList list;
  TElement* inList = Make(1);
  TElement* elsewhere = Make(2);
  list.Add(inList);
  list.First();
  // Asking to delete an element does not hand it over: if the list has no entry for it, the caller
  // still owns it.
  list.Delete(elsewhere);
  EXPECT_TRUE(freed_.empty());
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Current(), inList);
  list.Add(nullptr);
  list.Delete(nullptr);  // drops the null entry, frees nothing
  EXPECT_EQ(list.Count(), 1);
  EXPECT_TRUE(freed_.empty());
}

TEST_F(CursorList, DeleteLastFreesTheLastElementWithAllItsEntries) {
  TList list;
  list.DeleteLast();
  TElement* a = Make(1);
  TElement* b = Make(2);
  Fill(list, {b, a, b});
  list.First();
  // b is also the first entry, where the cursor stands. That entry has to go too, as it would
  // otherwise point to freed memory.
  list.DeleteLast();
  Disown(b);
  EXPECT_EQ(freed_, std::vector<int32_t>{2});
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.First(), a);
}

TEST_F(CursorList, DeleteAllFreesFromTheLastAndEachElementOnce) {
  TList list;
  TElement* a = Make(1);
  TElement* b = Make(2);
  TElement* c = Make(3);
  // Freed from the back: a (1), c (3), the null entry is passed over, then b (2). The first entry
  // is a again and is already freed, so the log reads 1, 3, 2.
  Fill(list, {a, b, nullptr, c, a});
  list.First();
  list.DeleteAll();
  // The list has freed all three elements, so the fixture must not keep any of them.
  owned_.clear();
  EXPECT_EQ(freed_, (std::vector<int32_t>{1, 3, 2}));
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Current(), nullptr);
  EXPECT_EQ(list.Next(), nullptr);
}

TEST_F(CursorList, DestroyingAListFreesNoElement) {
  {
    TList list;
    list.Add(Make(1));
  }
  EXPECT_TRUE(freed_.empty());
}

TEST_F(CursorList, FindByIdTakesTheEarlierEntryAndLeavesTheCursor) {
  TList list;
  TElement* first = Make(5);
  TElement* second = Make(5);
  TElement* other = Make(7);
  // The null entry comes first so that the search has to step over it before it compares IDs.
  Fill(list, {nullptr, other, first, second});
  list.Last();
  EXPECT_EQ(list.FindById(5), first);
  EXPECT_EQ(list.FindById(7), other);
  EXPECT_EQ(list.FindById(8), nullptr);
  EXPECT_EQ(list.Current(), second);
}

TEST_F(CursorList, MaxIdWithAndWithoutAnExcludedElement) {
  TList list;
  // -1 means there was no element to take an ID from, either because the list is empty or because
  // the only one is excluded.
  EXPECT_EQ(list.MaxId(), -1);
  TElement* low = Make(3);
  TElement* high = Make(9);
  list.Add(high);
  EXPECT_EQ(list.MaxId(high), -1);  // only the excluded one
  Fill(list, {nullptr, low});
  list.First();
  EXPECT_EQ(list.MaxId(), 9);
  EXPECT_EQ(list.Current(), nullptr);  // walks, so the cursor ends cleared
  EXPECT_EQ(list.MaxId(high), 3);
  // Passing null excludes nothing, and the null entry in the list is skipped either way.
  EXPECT_EQ(list.MaxId(nullptr), 9);
}

TEST_F(CursorList, CloneSharesTheElementsAndClearsTheSourceCursor) {
  TList list;
  TElement* a = Make(1);
  TElement* b = Make(2);
  TElement* c = Make(3);
  Fill(list, {a, b, c});
  list.Last();
  {
    // The copy holds the same pointers, so deleting an element through one list leaves a dangling
    // entry in the other. Destroying the copy at the end of this block must free nothing.
    std::unique_ptr<TList> copy = list.Clone();
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_EQ(copy->Count(), 3);
    EXPECT_EQ(copy->First(), a);
    EXPECT_EQ(copy->Next(), b);
    EXPECT_EQ(copy->Next(), c);
  }
  EXPECT_TRUE(freed_.empty());
  EXPECT_EQ(list.First(), a);
}

// The cursor stays on its element while entries before or after it go, and is cleared when
// its own entry goes, also when the element stood more than once around it.
TEST_F(CursorList, CursorFollowsItsElementThroughErasures) {
  // Each row builds a list, puts the cursor on an entry, runs one operation and gives the expected
  // cursor and the remaining entries. The elements get IDs equal to their indices, so the numbers
  // in current and left serve as both.
  enum TOperation { opRemove, opDelete, opRemoveLast, opDeleteLast };
  struct TCase {
    const char* name;
    std::vector<int> entries;  // indices into the elements a, b, c, d
    int cursorAt;              // the entry the cursor stands on
    TOperation operation;
    int element;               // for Remove and Delete
    int current;               // the element the cursor stands on after, -1 for none
    std::vector<int> left;
  };
  // In "remove twice around" the list is 0, 1, 0, 2, 0 with the cursor at position 3, on element
  // 2. Two of the removed entries lie before it, so its position drops to 1 in the remaining 1, 2.
  // The entry after it does not count.
  const std::vector<TCase> cases = {
      {"remove before", {0, 1, 2, 3}, 2, opRemove, 0, 2, {1, 2, 3}},
      {"remove after", {0, 1, 2, 3}, 1, opRemove, 3, 1, {0, 1, 2}},
      {"remove at", {0, 1, 2, 3}, 1, opRemove, 1, -1, {0, 2, 3}},
      {"remove first at", {0, 1, 2}, 0, opRemove, 0, -1, {1, 2}},
      {"remove twice around", {0, 1, 0, 2, 0}, 3, opRemove, 0, 2, {1, 2}},
      {"remove twice, one at", {0, 1, 0, 2}, 2, opRemove, 0, -1, {1, 2}},
      {"remove absent", {0, 1}, 1, opRemove, 3, 1, {0, 1}},
      {"delete before", {0, 1, 2}, 2, opDelete, 1, 2, {0, 2}},
      {"delete at", {0, 1, 2}, 2, opDelete, 2, -1, {0, 1}},
      {"delete twice around", {1, 0, 2, 0}, 2, opDelete, 0, 2, {1, 2}},
      {"remove last before it", {0, 1, 2}, 1, opRemoveLast, 0, 1, {0, 1}},
      {"remove last at", {0, 1, 2}, 2, opRemoveLast, 0, -1, {0, 1}},
      {"delete last standing before", {2, 0, 1, 2}, 2, opDeleteLast, 0, 1, {0, 1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TElement*> elements;
    for (int id = 0; id < 4; ++id) elements.push_back(Make(id));
    TList list;
    for (const int e : c.entries) list.Add(elements[static_cast<size_t>(e)]);
    list.First();
    for (int i = 0; i < c.cursorAt; ++i) list.Next();
    TElement* element = elements[static_cast<size_t>(c.element)];
    switch (c.operation) {
      case opRemove: list.Remove(element); break;
      case opDelete:
        list.Delete(element);
        Disown(element);
        break;
      case opRemoveLast: list.RemoveLast(); break;
      case opDeleteLast:
        // DeleteLast takes no element, so the one to give up is read from the row's last entry.
        // Disown merely forgets the pointer and can come first.
        Disown(elements[static_cast<size_t>(c.entries.back())]);
        list.DeleteLast();
        break;
    }
    EXPECT_EQ(list.Current(), c.current < 0 ? nullptr : elements[static_cast<size_t>(c.current)]);
    if (c.current >= 0) {
      // The walk goes on from the element, both ways.
      std::vector<int32_t> after;
      for (TElement* e = list.Next(); e != nullptr; e = list.Next()) after.push_back(e->ID);
      // A row that expects a cursor must list that element in left, or at + 1 would step past the
      // end.
      const auto at = std::find(c.left.begin(), c.left.end(), c.current);
      EXPECT_EQ(after, std::vector<int32_t>(at + 1, c.left.end()));
    }
    std::vector<int32_t> left;
    for (TElement* e = list.First(); e != nullptr; e = list.Next()) left.push_back(e->ID);
    EXPECT_EQ(left, std::vector<int32_t>(c.left.begin(), c.left.end()));
    EXPECT_EQ(list.Count(), static_cast<int32_t>(c.left.size()));
  }
}

TEST_F(CursorList, StampChangesWithTheEntriesOnly) {
  TList list;
  EXPECT_EQ(list.Stamp(), 0u);
  EXPECT_EQ(list.Clone()->Stamp(), 0u);  // a copy of nothing was never changed
  TElement* a = Make(1);
  TElement* b = Make(2);
  TElement* absent = Make(3);
  std::vector<uint64_t> seen = {list.Stamp()};
  // A change must give a stamp not seen at any earlier check, not merely one that differs from the
  // last. No change must leave the latest stamp as it was.
  const auto changes = [&](const char* what, bool changed) {
    SCOPED_TRACE(what);
    if (changed) {
      EXPECT_EQ(std::find(seen.begin(), seen.end(), list.Stamp()), seen.end());
    } else {
      EXPECT_EQ(list.Stamp(), seen.back());
    }
    seen.push_back(list.Stamp());
  };
  list.Add(a);
  changes("add", true);
  list.Add(b);
  list.Add(a);
  changes("add again", true);
  list.First();
  list.Next();
  list.Last();
  list.Prev();
  list.FindById(2);
  list.MaxId();
  changes("walks and searches", false);
  std::unique_ptr<TList> copy = list.Clone();
  changes("clone", false);
  // Equal contents do not mean equal stamps, so a stamp can tell a list from its copy.
  EXPECT_NE(copy->Stamp(), list.Stamp());  // the copy is a list of its own
  list.Remove(absent);
  list.Delete(absent);
  changes("remove and delete of an absent element", false);
  // The entries are a, b, a at this point. This leaves b alone, the next RemoveLast empties the
  // list, and the one after that finds nothing to change.
  list.Remove(a);
  changes("remove", true);
  list.RemoveLast();
  changes("remove last", true);
  list.RemoveLast();
  changes("remove last of an empty list", false);
  list.Add(a);
  list.Delete(a);
  Disown(a);
  changes("delete", true);
  list.Add(b);
  list.DeleteAll();
  Disown(b);
  changes("delete all", true);
}

// A member of the family adds its own operations on top of the shared ones.
class TSortedList : public TCursorList<TElement> {
 public:
  // Goes in before the first entry whose ID is not smaller, so an equal ID lands in front. Neither
  // the entries nor e may be null here. Working on entries_ directly, it has to clear the cursor
  // itself, since an insertion shifts the entries behind it.
  void InsertSortedById(TElement* e) {
    auto at = entries_.begin();
    while (at != entries_.end() && (*at)->ID < e->ID) ++at;
    entries_.insert(at, e);
    ClearCursor();
  }
  // Hides the shared Clone so that the caller gets the derived type; CloneInto does the copying.
  std::unique_ptr<TSortedList> Clone() {
    auto copy = std::make_unique<TSortedList>();
    CloneInto(*copy);
    return copy;
  }
};

TEST_F(CursorList, DerivedListBuildsOnTheEntriesAndTheCursor) {
  TSortedList list;
  list.InsertSortedById(Make(5));
  list.InsertSortedById(Make(2));
  list.InsertSortedById(Make(9));
  std::unique_ptr<TSortedList> copy = list.Clone();
  std::vector<int32_t> ids;
  for (TElement* e = copy->First(); e != nullptr; e = copy->Next()) ids.push_back(e->ID);
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 5, 9}));
}

TEST_F(CursorList, VectorItemOutsideTheRangeIsNull) {
  TPointerVector<TElement> vector;
  TElement* a = Make(1);
  TElement* b = Make(2);
  vector.Add(a);
  vector.Add(b);
  EXPECT_EQ(vector.Count(), 2);
  EXPECT_EQ(vector.Item(0), a);
  EXPECT_EQ(vector.Item(1), b);
  EXPECT_EQ(vector.Item(2), nullptr);
  EXPECT_EQ(vector.Item(-1), nullptr);
  EXPECT_TRUE(vector.Contains(b));
  EXPECT_FALSE(vector.Contains(Make(3)));
  // Empties the vector without freeing anything, which the empty log below confirms.
  vector.Clear();
  EXPECT_EQ(vector.Count(), 0);
  EXPECT_EQ(vector.Item(0), nullptr);
  EXPECT_TRUE(freed_.empty());
}

}  // namespace
