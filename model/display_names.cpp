/*
 * Builds the bracketed ID form and capitalised names, handing an empty name back before splitting
 * it.
 */
#include "model/display_names.h"

#include <string_view>

#include "platform/text/numbers.h"

AnsiString IdDisplayForm(int32_t id) { return "(" + IntToStr(id) + ")"; }

AnsiString WithFirstUpper(const AnsiString& text) {
  if (text.empty()) return text;
  return AnsiUpperCase(std::string_view(text).substr(0, 1)) + text.substr(1);
}
