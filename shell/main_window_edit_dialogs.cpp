// The place, way and object dialogs opened from the map, the profile and the lists: to edit
// in edit mode, each confirmed edit followed by its refresh; to view otherwise.

#include "editing/ui/object_dialog.h"
#include "editing/ui/place_dialog.h"
#include "editing/ui/way_dialog.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

constexpr int kEditMode = 1;

}  // namespace

void TForm1::OpenPlace(TUzel* place) {
  if (!IsEnabled(MUpravy)) {
    ShowPlace(place);
    return;
  }
  HideBubbles();
  if (FMisto == nullptr || WorkingMap == nullptr || place == nullptr) return;
  if (FMisto->Execute(kEditMode, WorkingMap.get(), place, Catalogue.get(), &Names)) RefreshAfterPlaceEdit(place);
}

void TForm1::OpenWay(THrana* way) {
  if (!IsEnabled(MUpravy)) {
    ShowWay(way);
    return;
  }
  HideBubbles();
  if (FCesta == nullptr || WorkingMap == nullptr || way == nullptr) return;
  if (FCesta->Execute(kEditMode, WorkingMap.get(), Catalogue.get(), way, &Names)) RefreshAfterWayEdit();
}

void TForm1::OpenObject(TEntita* object) {
  if (!IsEnabled(MUpravy)) {
    ShowObject(object);
    return;
  }
  HideBubbles();
  if (FObjekt == nullptr || WorkingMap == nullptr || object == nullptr) return;
  if (FObjekt->Execute(kEditMode, WorkingMap.get(), Catalogue.get(), object, &Names, &ILItinerar))
    RefreshAfterObjectEdit();
}
