#pragma once
// An element editor in mode 0 as its callers see it: OK gives the element the next free ID of
// its list and journals its creation; cancel writes nothing. It notes what it was shown.

#include <functional>
#include <vector>

#include "platform/text/ansi_string.h"
#include "regions/journal_lines.h"
#include "regions/region.h"

template <class T>
struct TNewElementEditor {
  bool Ok = true;
  std::function<void(T&)> Change;  // what the user types before OK
  std::vector<AnsiString> Shown;   // the records the editor opened on
  std::vector<int32_t> ShownIds;

  // list is the element's list in region, for the next free ID.
  template <class List>
  std::function<bool(T&)> In(TOblast& region, List& list) {
    return [this, &region, &list](T& element) {
      Shown.push_back(element.ToText());
      ShownIds.push_back(element.ID);
      if (!Ok) return false;
      element.ID = list.MaxId() + 1;
      if (Change) Change(element);
      region.AddJournalEntry(AnsiString(JournalCreatePrefix) + element.ToText());
      return true;
    };
  }
};
