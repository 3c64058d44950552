/*
 * Turns a chosen path into page and picture names, escapes user text for markup, and collects a
 * page's bytes in memory until they are saved. Link, Literal and Escaped all end in Put, the one
 * place where line ends are converted. Put expects Windows-1250 text, so UTF-8 literals have to go
 * through Literal first.
 */
#include "output/page_conventions.h"

#include <cstdio>

#include "platform/files/atomic_file.h"
#include "platform/files/path_names.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"

namespace {

bool EndsAt(const AnsiString& text, std::string_view part) {
  const size_t at = text.find(part);
  return at != AnsiString::npos && at + part.size() == text.size();
}

}  // namespace

TPageFileName PageFileName(std::string_view path) {
  TPageFileName name;
  const AnsiString lower = LowerCase(path);
  const AnsiString fileName = ExtractFileName(path);
  name.Folder = ExtractFilePath(path);
  // The lower-case copy serves this test alone; the file keeps the case it was typed in. For
  // "trasa.html" the ".htm" found at 5 ends at 9 of 10 characters, so the next branch takes it.
  if (EndsAt(lower, ".htm")) {
    name.File = AnsiString(path);
    name.Base = fileName.substr(0, fileName.size() - 4);
  } else if (EndsAt(lower, ".html")) {
    name.File = AnsiString(path);
    name.Base = fileName.substr(0, fileName.size() - 5);
  } else {
    name.File = AnsiString(path) + ".htm";
    name.Base = fileName;
  }
  return name;
}

// Single quotes are escaped too because the pages put attribute values in single quotes. Escaping
// text twice would show the references themselves, so pass raw text.
AnsiString HtmlEscape(std::string_view text) {
  AnsiString out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      case '\r': break;
      default: out += c;
    }
  }
  return out;
}

AnsiString ColourToHex(TColor colour) {
  // Six digits and the terminating zero fit.
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return digits;
}

AnsiString EmailPictogramName(std::string_view listName, int i) {
  if (listName == "LVStatistika") {
    // Index 11 gives "cesta11" and 12 gives "statistika2"; zero and negative indexes share
    // "statistika1".
    if (i <= 0) return "statistika1";
    if (i <= 11) return "cesta" + IntToStr(i);
    return "statistika" + IntToStr(i - 10);
  }
  // The icon list holds the place kinds, then the cycle, hiking and ski-trail markings,
  // then the way types.
  if (i <= 96) return "misto" + IntToStr(i);
  // The numbers of the marking groups start at 0: 97 gives "cyklo0", 110 "pesi0" and 123 "bezky0".
  // The way types start at 1, so 134 gives "cesta1".
  if (i <= 109) return "cyklo" + IntToStr(i - 97);
  if (i <= 122) return "pesi" + IntToStr(i - 110);
  if (i <= 133) return "bezky" + IntToStr(i - 123);
  return "cesta" + IntToStr(i - 133);
}

void THtmlPage::Put(std::string_view ansi) {
  size_t from = 0;
  for (size_t at = ansi.find('\n'); at != std::string_view::npos; at = ansi.find('\n', from)) {
    bytes_.append(ansi.substr(from, at - from));
    bytes_ += "\r\n";
    from = at + 1;
  }
  bytes_.append(ansi.substr(from));
}

// The caption goes in unescaped, so a "<" in it must already be written as a reference.
void THtmlPage::Link(std::string_view ansiHref, std::string_view utf8Caption) {
  Put("<a href='" + HtmlEscape(ansiHref) + "'>");
  Literal(utf8Caption);
  Put("</a>");
}

void THtmlPage::Literal(std::string_view utf8) {
  for (unsigned char c : utf8) {
    // One byte outside ASCII sends the whole text through the conversion; pure ASCII is the same
    // in both encodings and is put as it is.
    if (c >= 0x80) {
      Put(Utf8ToAnsi(utf8));
      return;
    }
  }
  Put(utf8);
}

bool THtmlPage::Save(const AnsiString& path) const { return WriteFileAtomic(path, bytes_); }
