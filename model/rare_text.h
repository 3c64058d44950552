#pragma once
// A text member that most elements leave empty (notes, spare texts, brief notes,
// descriptions): one pointer wide, with the bytes in a block of their own only when there are
// any, so a map of many elements does not carry a whole string object for each empty one. It
// reads as the AnsiString it holds (the empty text when unset), takes any text, and appends
// and compares as that AnsiString would.

#include <compare>
#include <cstddef>
#include <memory>
#include <new>
#include <ostream>
#include <string_view>

#include "model/bulk_slabs.h"
#include "platform/text/ansi_string.h"

class TRareText {
 public:
  TRareText() = default;
  TRareText(const TRareText& other) { *this = other; }
  TRareText(TRareText&&) noexcept = default;
  // Implicit, as it stands where an AnsiString member stood.
  TRareText(std::string_view text) { *this = text; }
  TRareText& operator=(const TRareText& other) {
    if (this != &other) *this = other.view();
    return *this;
  }
  TRareText& operator=(TRareText&&) noexcept = default;
  TRareText& operator=(std::string_view text) {
    if (text.empty()) {
      text_.reset();
    } else if (text_ != nullptr) {
      text_->assign(text);
    } else {
      text_.reset(NewText(text));
    }
    return *this;
  }
  TRareText& operator=(const AnsiString& text) { return *this = std::string_view(text); }
  TRareText& operator=(const char* text) { return *this = std::string_view(text); }
  TRareText& operator+=(std::string_view text) {
    if (text_ != nullptr) {
      text_->append(text);
    } else if (!text.empty()) {
      text_.reset(NewText(text));
    }
    return *this;
  }
  TRareText& operator+=(const TRareText& text) { return *this += text.view(); }
  TRareText& operator+=(const AnsiString& text) { return *this += std::string_view(text); }
  TRareText& operator+=(const char* text) { return *this += std::string_view(text); }
  TRareText& operator+=(char c) { return *this += std::string_view(&c, 1); }

  operator const AnsiString&() const { return str(); }
  operator std::string_view() const { return view(); }
  const AnsiString& str() const { return text_ != nullptr ? *text_ : Empty(); }
  std::string_view view() const { return text_ != nullptr ? std::string_view(*text_) : std::string_view(); }

  bool empty() const { return text_ == nullptr || text_->empty(); }
  size_t size() const { return text_ != nullptr ? text_->size() : 0; }
  size_t length() const { return size(); }
  const char* c_str() const { return str().c_str(); }
  const char* data() const { return str().data(); }
  char operator[](size_t i) const { return (*text_)[i]; }
  auto begin() const { return str().begin(); }
  auto end() const { return str().end(); }
  char front() const { return text_->front(); }
  char back() const { return text_->back(); }
  size_t find(std::string_view what, size_t from = 0) const { return view().find(what, from); }
  size_t find(char what, size_t from = 0) const { return view().find(what, from); }
  AnsiString substr(size_t from, size_t count = AnsiString::npos) const { return str().substr(from, count); }
  void clear() { text_.reset(); }

  friend bool operator==(const TRareText& a, const TRareText& b) { return a.view() == b.view(); }
  friend bool operator==(const TRareText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const TRareText& a, const AnsiString& b) { return a.view() == b; }
  friend bool operator==(const TRareText& a, const char* b) { return a.view() == b; }
  // Orders as the texts' bytes do, as AnsiString compares.
  friend std::strong_ordering operator<=>(const TRareText& a, const TRareText& b) { return a.view() <=> b.view(); }
  friend std::strong_ordering operator<=>(const TRareText& a, std::string_view b) { return a.view() <=> b; }
  friend std::strong_ordering operator<=>(const TRareText& a, const AnsiString& b) { return a.view() <=> b; }
  friend std::strong_ordering operator<=>(const TRareText& a, const char* b) { return a.view() <=> b; }
  friend std::ostream& operator<<(std::ostream& out, const TRareText& text) { return out << text.view(); }
  friend AnsiString operator+(const TRareText& a, std::string_view b) { return AnsiString(a.view()).append(b); }
  friend AnsiString operator+(const TRareText& a, const AnsiString& b) { return a.str() + b; }
  friend AnsiString operator+(const TRareText& a, const char* b) { return a.str() + b; }
  friend AnsiString operator+(const TRareText& a, char b) { return a.str() + b; }
  friend AnsiString operator+(const AnsiString& a, const TRareText& b) { return a + b.str(); }
  friend AnsiString operator+(const char* a, const TRareText& b) { return a + b.str(); }
  friend AnsiString operator+(char a, const TRareText& b) { return a + b.str(); }

 private:
  static const AnsiString& Empty() {
    static const AnsiString empty;
    return empty;
  }

  // A text read with a map lies in a slab (model/bulk_slabs.h).
  static AnsiString* NewText(std::string_view text) {
    void* block = BulkOrHeapAllocate(sizeof(AnsiString), alignof(AnsiString));
    try {
      return ::new (block) AnsiString(text);
    } catch (...) {
      BulkOrHeapFree(block);
      throw;
    }
  }
  struct TDelete {
    void operator()(AnsiString* text) const noexcept {
      text->~AnsiString();
      BulkOrHeapFree(text);
    }
  };

  std::unique_ptr<AnsiString, TDelete> text_;  // null for the empty text
};
