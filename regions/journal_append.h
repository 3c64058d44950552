#pragma once
// Appending to a map's edit journal with what undo needs of each line kept in step
// (TOblast::JournalMemos).

#include <cstdint>

#include "platform/text/ansi_string.h"

class TOblast;

// Makes JournalMemos as long as Journal; after a direct change of Journal every memo is
// unknown.
void SyncJournalMemos(TOblast& map);
// Discards the redo tail and appends the line, whose element stood at listIndex of its list
// (-1: not known) when the line took it out; the position moves to the line.
void AppendJournalLine(TOblast& map, AnsiString line, int32_t listIndex);
