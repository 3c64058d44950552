#pragma once
// The way editor's checks on OK, its free IDs, and the saved routes that use a way.

#include <cstdint>
#include <string_view>

#include "platform/text/ansi_string.h"

class TBody;
class THrana;
class TUkazateleNaHrany;
class TUkazateleNaTrasy;

// The profile's distances never fall (the first not below 0) and the last is at most the
// length; an empty profile passes.
bool IsProfileInOrder(const TBody& profile, double length);
// The key of the first check that fails, in the dialog's order ("IDNevyplneno", "IDExistuje",
// "NezvolenaMista", "StejnaMista", "ChybnaDelka", "ChybnyProfil"); empty when the way passes.
std::string_view FirstFailedWayCheck(const AnsiString& idText, const THrana& way, TUkazateleNaHrany& ways);
// The smallest ID from 0 below count - 1 that no way of the list has (the edited way is in
// the list); count - 1 when all are taken.
int32_t LowestFreeWayId(TUkazateleNaHrany& ways);
// The highest ID of the other ways plus 1; 0 when there is no other way.
int32_t NextWayId(TUkazateleNaHrany& ways, const THrana* way);
// "\n • " and the name of each route, in list order, whose ways hold one with this ID.
AnsiString RoutesUsingWay(TUkazateleNaTrasy& routes, int32_t wayId);
