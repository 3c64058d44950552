#pragma once
// XML read as it streams from the file, for files too large to hold as a tree: start tags,
// end tags and texts are handed over one by one, through a window of the file. It reads what
// TXmlFile reads: the declared encoding, entities and CDATA decoded, no DTD, and a file cut
// short or malformed ends at the fault with every open element closed, a start tag broken off
// by the fault left out.

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/ansi_string.h"

struct TXmlAttributeView {
  std::string_view Name;   // as written, with any prefix
  std::string_view Value;  // decoded, UTF-8
};

// What the reader is told; the views last until the call returns.
class TXmlEvents {
 public:
  virtual ~TXmlEvents() = default;
  // The element's name as written, with any prefix; a self-closing element has its End at once.
  virtual void Start(std::string_view name, const std::vector<TXmlAttributeView>& attributes) = 0;
  virtual void End() = 0;
  // A run of text or CDATA inside an element, decoded; runs of white space alone between
  // tags are not reported.
  virtual void Text(std::string_view text) = 0;
  // Asked after each event: true ends the reading there (with no further events).
  virtual bool Stop() const { return false; }
};

class TXmlStream {
 public:
  TXmlStream() = default;
  TXmlStream(const TXmlStream&) = delete;
  TXmlStream& operator=(const TXmlStream&) = delete;
  ~TXmlStream();

  // False when the file cannot be opened or read; nothing has been reported then.
  bool Open(const AnsiString& path);
  // Bytes in memory, as a file would give them.
  void OpenBytes(std::string bytes);
  // Reads to the end, or to the fault or the reader's stop.
  void Read(TXmlEvents& events);
  // The file was not well-formed XML (cut short, malformed, no element at all) or could not
  // be read to its end.
  bool Damaged() const { return damaged_; }

 private:
  // Appends the next piece of the file; false at its end.
  bool Fill();
  // The position of needle at or after from, reading on as needed; npos when the data ends
  // first.
  size_t Find(std::string_view needle, size_t from);
  size_t FindChar(char c, size_t from);
  // Whether at least n bytes from pos_ are there, reading on as needed.
  bool Have(size_t n);
  void Compact();

  enum class TStep { Done, Fault };
  // The markup at pos_ (a "<").
  TStep Markup(TXmlEvents& events);
  TStep StartTag(TXmlEvents& events);
  TStep EndTag(TXmlEvents& events);
  // Skips past the end of a markup that ends with close; Fault when the data ends first.
  TStep SkipPast(std::string_view close);
  TStep SkipDoctype();

  FILE* file_ = nullptr;
  bool atEnd_ = false;
  bool endAtNul_ = false;
  std::string buffer_;
  size_t pos_ = 0;
  bool damaged_ = false;
  std::vector<std::string> open_;  // names of the open elements, outermost first
  std::vector<TXmlAttributeView> attributes_;
  std::vector<std::string> values_;  // decoded attribute values
  std::vector<std::pair<size_t, size_t>> decoded_;  // attribute index, index into values_
  std::string text_;
};
