#pragma once
// The text of an RTF document with its bold, italic and underlined stretches, for showing an
// RTF media item in a rich-edit control (Qt reads no RTF). Tables, pictures, fonts, colours
// and layout are left out; paragraphs and line breaks become "\n", tabs and table cells "\t".

#include <string>
#include <string_view>
#include <vector>

struct TRtfRun {
  std::u16string Text;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool operator==(const TRtfRun&) const = default;
};

// Neighbouring runs of the same look are joined. Bytes of the document (8-bit characters and
// \'hh escapes) are Windows-1250, as all the program's texts; \uN characters come as the
// UTF-16 units they are written in. Bytes that do not begin with
// "{\rtf" are taken as plain Windows-1250 text. Broken RTF never fails: unknown control words
// are skipped, and what an unclosed group holds is kept.
std::vector<TRtfRun> ReadRtfText(std::string_view rtf);
