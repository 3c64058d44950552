#pragma once
// Marks a map changed when an operation on it begins and again when it ends, so that a copy
// made in between (a view drawn while a progress bar runs) is not taken for the result.

#include "regions/region.h"

class TChangeNote {
 public:
  explicit TChangeNote(TOblast& map) : map_(map) { map_.NoteChange(); }
  TChangeNote(const TChangeNote&) = delete;
  TChangeNote& operator=(const TChangeNote&) = delete;
  ~TChangeNote() { map_.NoteChange(); }

 private:
  TOblast& map_;
};

// The same for an operation whose changes of elements are all journalled.
class TJournalledChangeNote {
 public:
  explicit TJournalledChangeNote(TOblast& map) : map_(map) { map_.BeginJournalledChange(); }
  TJournalledChangeNote(const TJournalledChangeNote&) = delete;
  TJournalledChangeNote& operator=(const TJournalledChangeNote&) = delete;
  ~TJournalledChangeNote() { map_.EndJournalledChange(); }

 private:
  TOblast& map_;
};
