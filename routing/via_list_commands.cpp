/*
 * Sets the commands that depend on counts first, then those that need exactly one selected row;
 * otherwise the latter keep their false defaults.
 */
#include "routing/via_list_commands.h"

#include "platform/ui/list_view.h"
#include "routing/place_rows.h"

TViaListCommands ViaListCommands(const TListView& viaList) {
  TViaListCommands commands;
  const int count = viaList.Count();
  const int selected = viaList.SelCount();
  commands.Search = count >= 2;
  commands.PopUp = selected > 0;
  commands.Remove = selected > 0;
  if (selected != 1) return commands;
  const int row = viaList.ItemIndex();
  // In A, B, A the last row already is the start, so it is not offered as a new one.
  const bool circuit = PlaceOfRow(viaList, 0) == PlaceOfRow(viaList, count - 1);
  commands.Information = true;
  commands.StopMarker = true;
  commands.Earlier = row > 0;
  commands.Later = row < count - 1;
  commands.StartCircuitHere = row > 0 && !(row == count - 1 && circuit);
  return commands;
}
