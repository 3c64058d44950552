#pragma once
// What the tests of the GPS lists read back from a list.

#include <vector>

#include "platform/text/ansi_string.h"
#include "platform/ui/list_view.h"

inline std::vector<AnsiString> Captions(const TListView& list) {
  std::vector<AnsiString> captions;
  for (int i = 0; i < list.Count(); ++i) captions.push_back(list.Item(i)->Caption);
  return captions;
}
