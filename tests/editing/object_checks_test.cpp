// The object editor's name display modes by type and its ID proposals.

#include <gtest/gtest.h>

#include "editing/object_checks.h"
#include "model/map_object.h"
#include "model/map_object_list.h"

namespace {

// The first test runs a table through NameDisplayModeFor, where current matters only for a kind
// and type without a mode of their own, since the result is then current itself. The other tests
// fill an object list by hand and ask it for proposed IDs, or check an entered ID against it.
struct TModeCase {
  int32_t kind;
  int32_t type;
  int32_t current;
  int32_t mode;
};

TEST(ObjectNameModes, TheTableOfTypesAndLabelsKeepingTheirMode) {
  const TModeCase cases[] = {
      {okArea, 3, ndmUnset, ndmMiddle},   {okArea, 4, ndmHidden, ndmMiddle}, {okArea, 16, ndmAlong, ndmMiddle},
      {okArea, 20, ndmUnset, ndmMiddle},  {okArea, 21, ndmUnset, ndmMiddle}, {okArea, 0, ndmMiddle, ndmHidden},
      {okArea, 5, ndmUnset, ndmHidden},   {okArea, 19, ndmUnset, ndmHidden}, {okLine, 0, ndmUnset, ndmAlong},
      {okLine, 14, ndmHidden, ndmAlong},
      // A label's type -1, and types no table holds, index nothing and keep the mode.
      {okLabel, -1, ndmMiddle, ndmMiddle}, {okLabel, -1, ndmUnset, ndmUnset}, {okArea, 22, ndmAlong, ndmAlong},
      {okLine, 15, ndmHidden, ndmHidden},  {okArea, -1, ndmMiddle, ndmMiddle},
  };
  for (const TModeCase& c : cases)
    EXPECT_EQ(NameDisplayModeFor(c.kind, c.type, c.current), c.mode) << c.kind << " " << c.type;
}

TEST(ObjectIds, MaxAndMinAsTheCasesSay) {
  TUkazateleNaEntity objects;
  auto* made = new TEntita;
  made->ID = -1;
  objects.Add(made);
  // A new object carries ID -1 and takes up no number, so a list holding nothing else proposes 0
  // both ways.
  EXPECT_EQ(NextObjectId(objects, made), 0);
  EXPECT_EQ(LowestFreeObjectId(objects), 0);
  objects.RemoveLast();
  for (int32_t id : {0, 1, 7}) {
    auto* object = new TEntita;
    object->ID = id;
    objects.Add(object);
  }
  objects.Add(made);
  EXPECT_EQ(NextObjectId(objects, made), 8);
  made->ID = 8;
  // With 0, 1, 7 and 8 taken, the first gap is 2, whereas the proposal above went one past the
  // highest, 7 + 1 = 8.
  EXPECT_EQ(LowestFreeObjectId(objects), 2);
  objects.DeleteAll();
}

TEST(ObjectChecks, AnEmptyOrTakenIdIsRefused) {
  TUkazateleNaEntity objects;
  auto* other = new TEntita;
  other->ID = 4;
  objects.Add(other);
  auto* edited = new TEntita;
  edited->ID = 5;
  objects.Add(edited);
  EXPECT_EQ(FirstFailedObjectCheck("", *edited, objects), "IDNevyplneno");
  // The edited object is itself in the list with ID 5, so the duplicate check has to pass over it,
  // or keeping one's own ID would be refused.
  EXPECT_EQ(FirstFailedObjectCheck("5", *edited, objects), "");
  edited->ID = 4;
  EXPECT_EQ(FirstFailedObjectCheck("4", *edited, objects), "IDExistuje");
  objects.DeleteAll();
}

}  // namespace
