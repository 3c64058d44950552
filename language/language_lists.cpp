/*
 * Rebuilds the dialog lists that copy translated texts, since a copy does not follow its source
 * when the language changes. It has to run after the column captions and name tables are loaded.
 * Each list is emptied and filled in code order, which also drops its check marks.
 */
#include "language/language_lists.h"

#include <QListWidget>
#include <QListWidgetItem>

#include "model/name_tables.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/preference_values.h"

namespace {

// First pictogram of the way types and of the ski-trail markings in the program's image list.
constexpr int WayTypeImageBase = 133;
// Codes 1 to 10 give images 124 to 133, and the way types start at 134, so the two ranges do not
// meet.
constexpr int SkiMarkingImageBase = 123;

void RefillItineraryColumns(TFormList forms) {
  auto* itinerary = qobject_cast<TQtListView*>(ComponentOf(forms, MainWindowName, "LVItinerar"));
  if (itinerary == nullptr) return;
  for (std::string_view form : {SettingsFormName, std::string_view("FExportHtml")}) {
    auto* list = qobject_cast<QListWidget*>(ComponentOf(forms, form, "CLBItinerar"));
    if (list == nullptr) continue;
    list->clear();
    for (int i = 0; i < itinerary->List().ColumnCount(); ++i) {
      // Passing the list to the constructor appends the item and gives the list ownership of it.
      auto* item = new QListWidgetItem(ToQString(itinerary->List().Column(i).Caption), list);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // A list widget item shows no check box until a check state has been set.
      item->setCheckState(Qt::Unchecked);
    }
  }
}

// Items first to last captioned with names[first..last], item of code c with image imageOf(c).
template <class ImageOf>
void RefillListView(TFormList forms, std::string_view name, std::span<const AnsiString> names,
                    std::size_t first, ImageOf imageOf) {
  auto* view = qobject_cast<TQtListView*>(ComponentOf(forms, SettingsFormName, name));
  if (view == nullptr) return;
  TListView& list = view->List();
  list.BeginUpdate();
  list.Clear();
  for (std::size_t code = first; code < names.size(); ++code) {
    TListItem* item = list.Add();
    item->Caption = names[code];
    item->ImageIndex = imageOf(static_cast<int>(code));
  }
  list.EndUpdate();
}

}  // namespace

void RefillTranslatedLists(TFormList forms, const TNazvyKonstant& names, TNastaveni& preferences) {
  RefillItineraryColumns(forms);
  // Type 0 gets index -1 instead of a pictogram; type 1 gets 134.
  RefillListView(forms, "CLBTrasaTyp", names.WayTypeNames, 0,
                 [](int type) { return type == 0 ? -1 : type + WayTypeImageBase; });
  // The marking list starts at code 1, so code 0 has no row there in which a user could switch it
  // off.
  preferences.TrasaZnaceni[0] = false;
  RefillListView(forms, "CLBTrasaZnaceniSport", names.SkiMarkingNames, 1,
                 [](int code) { return code + SkiMarkingImageBase; });
}
