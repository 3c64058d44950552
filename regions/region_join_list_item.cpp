/*
 * Fills one list row from a join, looking the neighbour up among the headers anew at each call.
 */
#include "model/constants.h"
#include "model/name_tables.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "regions/region_header_list.h"
#include "regions/region_joins.h"

void TSpojOblast::FillListItem(TListItem& item, const TNazvyKonstant& names, const THlavicky& headers) {
  const THlavickaOblasti* neighbour = headers.FindById(MapId);
  item.Caption = neighbour != nullptr ? neighbour->Name : IntToStr(MapId);
  item.SubItems.Clear();
  item.SubItemImages.clear();
  item.SubItems.Add(NameAt(names.CompassSideNames, Side));
  // The row holds a bare pointer, so it must not be used once the join is freed.
  item.Data = this;
}
