// "Vlastnosti cest v trase": one change to every way of the current route, asked in the
// route-ways dialog and journalled as one group.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "editing/route_way_properties.h"
#include "platform/graphics/qt_string.h"
#include "routing/ui/route_ways_dialog.h"
#include "shell/main_window.h"

void TForm1::MVlastnostiCestClick() {
  if (!EditingEnabled() || Route == nullptr || WorkingMap == nullptr || FCesty == nullptr) return;
  FCesty->SetListImages(&ILItinerar);
  if (!FCesty->Execute(Names)) return;
  TRouteWayChange change;
  change.Property = FCesty->CVlastnosti->currentIndex();
  change.Add = FCesty->RBPridat->isChecked();
  change.FollowRoute = FCesty->CBSmer->isChecked();
  change.MarkingName = FromQString(FCesty->ECislaTras->text());
  change.NoteWord = FromQString(FCesty->EPoznamka->text());
  change.NameWord = FromQString(FCesty->ENazev->text());
  if (!ChangeRouteWays(*WorkingMap, *Route, change)) return;
  MarkMapEdited();
  SearchOrRedraw();
}
