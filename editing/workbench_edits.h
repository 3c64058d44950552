#pragma once
// The workbench's edits that no element editor journals: deleting several map objects at
// once, and changes of the map's joins to its neighbours.

#include <vector>

#include "platform/text/ansi_string.h"

class TEntita;
class TOblast;

// Deletes and frees the objects, journalling each deletion, all in one group that one undo
// takes back. Nothing is written for an empty list.
void RemoveObjectsJournalled(TOblast& region, const std::vector<TEntita*>& objects);

// After the region's joins changed from oldJoins (their text): the one journal line of it.
void JournalJoinChange(TOblast& region, const AnsiString& oldJoins);
