/*
 * Keeps the trips in one vector in the order they were added; freeing them, finding the highest ID
 * and filling the list view all walk that vector.
 */
#include "diary/diary.h"

#include <algorithm>

#include "model/program_folders.h"
#include "platform/files/file_system.h"
#include "platform/ui/list_view.h"

AnsiString DiaryWorkingCopyPath() { return TempFolder() + "temp.dnz"; }

TDenik::TDenik(const AnsiString& workingCopyPath) : WorkingCopyPath(workingCopyPath) {
  if (!WorkingCopyPath.empty() && FileExists(WorkingCopyPath)) DeleteFile(WorkingCopyPath);
}

TDenik::~TDenik() {
  for (TVylet* trip : Trips) delete trip;
}

void TDenik::Add(TVylet* trip) { Trips.push_back(trip); }

int32_t TDenik::MaxId() const {
  int32_t id = -1;
  for (const TVylet* trip : Trips) id = std::max(id, trip->ID);
  return id;
}

void TDenik::FillListView(TListView& listView) {
  listView.BeginUpdate();
  // Clearing first keeps a second call from doubling the rows.
  listView.Clear();
  for (TVylet* trip : Trips) trip->FillListItem(*listView.Add());
  listView.EndUpdate();
}
