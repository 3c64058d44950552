/*
 * Trims the text and reads it as a decimal int; a number outside the int range fails like any
 * other bad text.
 */
#include "regions/ui/id_field.h"

bool ReadIdField(const QString& text, std::optional<int32_t>& value) {
  value.reset();
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return true;
  bool ok = false;
  const int number = trimmed.toInt(&ok, 10);
  if (!ok) return false;
  value = number;
  return true;
}
