#pragma once
// Media items that the journal's lines take out of the media stream and put back: their bytes
// are copied aside first (TOblast::JournalKeptMedia), so that undo and redo give back the very
// bytes, ID, offset and list position, also for items that have no file to be read again from.

#include <cstdint>
#include <memory>

#include "regions/region.h"

class TData;
class TUkazateleNaData;

// Notes in memo where the item stands in the map's media list and stream and copies its bytes
// aside, unless memo already keeps bytes of that size (a line takes out the same item each
// time). Bytes that are not in the stream are not copied: the item is then put back without
// touching the stream. When the copy fails, memo keeps nothing of the item.
void KeepMediaItem(TOblast& map, const TData& item, TJournalLineMemo& memo);
// Whether memo tells where an item was taken out (KeepMediaItem was called for it).
bool HasKeptMediaItem(const TJournalLineMemo& memo);
// Puts the item (its ID, names and kind from a journal record) back where memo says: its kept
// bytes into the stream at their old offset, the items behind them moved up, and the item at
// its old list position. False, with the item not taken and the map as it was, when an item of
// its ID exists, the kept bytes are missing or the stream cannot be rebuilt.
bool RestoreMediaItem(TOblast& map, std::unique_ptr<TData> item, const TJournalLineMemo& memo);

// The 0-based position of the item in the list (-1: not there), and putting it at one (at the
// end when the index lies outside the list).
int32_t MediaIndex(const TUkazateleNaData& list, const TData* item);
void InsertMediaAt(TUkazateleNaData& list, TData* item, int32_t index);
