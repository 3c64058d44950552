/*
 * Keeps an ordered list of lines and converts it to and from one text, with Text writing the line
 * breaks that SetText splits at.
 */
#include "platform/text/string_list.h"

#include <algorithm>

int TStringList::Add(AnsiString s) {
  items_.push_back(std::move(s));
  return Count() - 1;
}

void TStringList::Insert(int index, AnsiString s) {
  // An index out of range goes to the nearer end instead of failing.
  const auto at = static_cast<size_t>(std::clamp(index, 0, Count()));
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(s));
}

void TStringList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
}

int TStringList::IndexOf(std::string_view s) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)] == s) return i;
  return -1;
}

AnsiString TStringList::Text() const {
  AnsiString out;
  for (const auto& line : items_) {
    out += line;
    out += "\r\n";
  }
  return out;
}

void TStringList::SetText(std::string_view text) {
  // The old lines end here, so text must not view one of them.
  items_.clear();
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    const bool last = end == std::string_view::npos;
    if (last) end = text.size();
    std::string_view line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    items_.emplace_back(line);
    // After a final "\n" the loop ends, so Text's output reads back without an extra empty line.
    at = last ? end : end + 1;
  }
}

void TStringList::Sort() { std::sort(items_.begin(), items_.end()); }
