/*
 * Keeps a dialog's geometry in the settings store, converting between screen pixels and 96-dpi
 * units on the way. Loading and saving both walk the columns through ForEachStoredColumn, so they
 * agree on the keys and on which list views are left out.
 */
#include "preferences/ui/form_geometry.h"

#include <string>

#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"

namespace {

template <class TVisit>
void ForEachStoredColumn(const QWidget& form, TVisit visit) {
  for (TQtListView* view : form.findChildren<TQtListView*>()) {
    if (view->property("Tag").toInt() == -1) continue;
    const AnsiString name = FromQString(view->objectName());
    // Column 2 of a list view named "LV" gets the key "LV2".
    for (int i = 0; i < view->List().ColumnCount(); ++i) visit(view->List(), i, name + std::to_string(i));
  }
}

}  // namespace

void LoadFormGeometry(const TRegIniFile& store, QWidget& form) {
  const AnsiString section = FromQString(form.objectName());
  const int ppi = ScreenPixelsPerInch(&form);
  const int width = store.ReadInteger(section, "Sirka", -1);
  const int height = store.ReadInteger(section, "Vyska", -1);
  // The -1 read for a missing entry, like any negative number, keeps the current width or height.
  form.resize(width < 0 ? form.width() : ScaleFrom96(width, ppi),
              height < 0 ? form.height() : ScaleFrom96(height, ppi));
  const bool maximised = store.ReadBool(section, "Maximalizovano", false);
  // Just the maximised bit is changed; the other window state bits stay as they are.
  form.setWindowState(maximised ? form.windowState() | Qt::WindowMaximized
                                : form.windowState() & ~Qt::WindowMaximized);
  ForEachStoredColumn(form, [&](TListView& list, int column, const AnsiString& key) {
    const int stored = store.ReadInteger(section, key, 0);
    if (stored > 0) list.SetColumnWidth(column, ScaleFrom96(stored, ppi));
  });
}

void SaveFormGeometry(TRegIniFile& store, const QWidget& form) {
  const AnsiString section = FromQString(form.objectName());
  const int ppi = ScreenPixelsPerInch(&form);
  const bool maximised = form.isMaximized();
  // A maximised form has the size of the screen, which would overwrite the size to return to.
  if (!maximised) {
    // Multiplied before dividing, since 96 / ppi is 0 in whole numbers above 96 dpi; 1000 pixels
    // at 144 dpi are stored as 666.
    store.WriteInteger(section, "Sirka", form.width() * 96 / ppi);
    store.WriteInteger(section, "Vyska", form.height() * 96 / ppi);
  }
  store.WriteBool(section, "Maximalizovano", maximised);
  ForEachStoredColumn(form, [&](TListView& list, int column, const AnsiString& key) {
    store.WriteInteger(section, key, list.Column(column).Width * 96 / ppi);
  });
}
