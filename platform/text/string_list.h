#pragma once
// An ordered list of texts, the stand-in for the RTL's string list (reading and writing files
// is platform/files' job).

#include <vector>

#include "platform/text/ansi_string.h"

class TStringList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const AnsiString& operator[](int i) const { return items_.at(static_cast<size_t>(i)); }
  AnsiString& operator[](int i) { return items_.at(static_cast<size_t>(i)); }
  int Add(AnsiString s);
  void Insert(int index, AnsiString s);
  void Delete(int index);
  void Clear() { items_.clear(); }
  // Exact byte match; -1 when absent.
  int IndexOf(std::string_view s) const;
  // Lines joined, each followed by "\r\n".
  AnsiString Text() const;
  // Split at "\n", a "\r" before it removed; a last line without a break counts.
  void SetText(std::string_view text);
  void Sort();  // byte order

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<AnsiString>& Items() const { return items_; }

 private:
  std::vector<AnsiString> items_;
};
