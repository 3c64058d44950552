#pragma once
// What the editing tests read back from a list: a row's texts and the rows' captions.

#include <string>
#include <vector>

#include "platform/ui/list_view.h"

// The caption, then the sub-items.
inline std::vector<std::string> RowTexts(const TListItem& row) {
  std::vector<std::string> texts{row.Caption};
  for (int i = 0; i < row.SubItems.Count(); ++i) texts.push_back(row.SubItems[i]);
  return texts;
}

inline std::vector<std::string> Captions(const TListView& rows) {
  std::vector<std::string> captions;
  for (int i = 0; i < rows.Count(); ++i) captions.push_back(rows.Item(i)->Caption);
  return captions;
}
