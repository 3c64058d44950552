/*
 * Decides what a typed character does: the filters return the character to insert or 0 to drop it,
 * the marking functions a list code.
 */
#include "editing/number_keys.h"

namespace {
bool IsDigit(char32_t key) { return key >= U'0' && key <= U'9'; }
}  // namespace

// Typing ',' after "1" gives '.', but after "1.5" it gives 0.
char32_t DecimalBoxKey(std::string_view text, char32_t key) {
  if (key < 32) return key;
  if (key == U',') key = U'.';
  if (IsDigit(key)) return key;
  if (key == U'.' && text.find('.') == std::string_view::npos) return key;
  return 0;
}

char32_t DigitBoxKey(char32_t key) { return key < 32 || IsDigit(key) ? key : 0; }

char32_t TrailNamesKey(char32_t key) {
  const bool letter = (key >= U'A' && key <= U'Z') || (key >= U'a' && key <= U'z');
  return key < 32 || IsDigit(key) || letter || key == U'-' || key == U' ' ? key : 0;
}

int HikingMarkingKeyCode(char32_t key) {
  switch (key) {
    case U'č': return 1;
    case U'm': return 2;
    case U'z': return 3;
    case U'ž': return 4;
    case U'n': return 9;
    default: return 0;
  }
}

// The codes differ from the hiking ones: 4 is 'b' here but 'ž' there. Capitals give 0 in both.
int SkiMarkingKeyCode(char32_t key) {
  switch (key) {
    case U'č': return 1;
    case U'm': return 2;
    case U'z': return 3;
    case U'b': return 4;
    case U'a': return 5;
    case U'u': return 6;
    case U't': return 7;
    default: return 0;
  }
}

