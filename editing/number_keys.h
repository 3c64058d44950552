#pragma once
// What the editors' boxes do with a typed character (Unicode code point). Control
// characters below 32 always pass.

#include <string_view>

// A decimal number box: ',' becomes '.', digits pass, '.' only while the text holds none;
// anything else, the minus sign included, is dropped (0).
char32_t DecimalBoxKey(std::string_view text, char32_t key);
// ID and whole-degree boxes: digits only (0 drops).
char32_t DigitBoxKey(char32_t key);
// Trail names: digits, the letters A to Z and a to z, '-' and the space.
char32_t TrailNamesKey(char32_t key);
// The code of the hiking or ski marking list a letter ticks or unticks; 0 for none.
int HikingMarkingKeyCode(char32_t key);
int SkiMarkingKeyCode(char32_t key);

