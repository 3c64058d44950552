/*
 * Adds one typed key to the caller's search text and finds the matching row, through the model's
 * search or a caption scan.
 */
#include "editing/ui/combo_type_ahead.h"

#include "editing/ui/place_combo_model.h"
#include "platform/graphics/qt_string.h"

int ComboTypeAhead(const QComboBox& box, AnsiString& text, char32_t key) {
  // The text grows even when nothing matches, so the caller must clear it to begin a new search.
  text += FromQString(QString::fromUcs4(&key, 1).toLower());
  const QString wanted = ToQString(text);
  if (const auto* places = dynamic_cast<const TPlaceComboModel*>(box.model())) return places->FirstBeginningWith(wanted);
  for (int i = 0; i < box.count(); ++i) {
    if (box.itemText(i).toLower().startsWith(wanted)) return i;
  }
  return -1;
}
