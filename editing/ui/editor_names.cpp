/*
 * Picks the caller's name tables, or one shared default set.
 */
#include "editing/ui/editor_names.h"

#include "model/name_tables.h"

const TNazvyKonstant& EditorNames(const TNazvyKonstant* names) {
  // Built once, on the first call, even if that call brings its own names.
  static const TNazvyKonstant defaults = [] {
    TNazvyKonstant n;
    n.FillFromFile("");
    return n;
  }();
  return names != nullptr ? *names : defaults;
}
