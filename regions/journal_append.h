#pragma once
// Appending to a map's edit journal with the list positions kept in step
// (TOblast::JournalListIndex).

#include <cstdint>

#include "platform/text/ansi_string.h"

class TOblast;

// Makes JournalListIndex as long as Journal; after a direct change of Journal every position
// is unknown.
void SyncJournalListIndex(TOblast& map);
// Discards the redo tail and appends the line, whose element stood at listIndex of its list
// (-1: not known) when the line took it out; the position moves to the line.
void AppendJournalLine(TOblast& map, AnsiString line, int32_t listIndex);
