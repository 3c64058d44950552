/*
 * Makes text fit for XML by replacing or splitting the sequences that would end it early.
 */
#include "gps/xml_escape.h"

#include "platform/text/encoding.h"

std::string XmlEscape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    // Each input character is looked at once, so the ampersands of the entities added here are not
    // escaped again.
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string XmlEscapeAnsi(std::string_view ansi) { return XmlEscape(AnsiToUtf8(ansi)); }

std::string CdataText(std::string_view utf8) {
  std::string out;
  size_t from = 0;
  for (size_t at = utf8.find("]]>"); at != std::string_view::npos; at = utf8.find("]]>", from)) {
    // For "a]]>b" this puts out "a]]", closes and reopens the section, and goes on from ">b".
    out.append(utf8.substr(from, at + 2 - from));
    out += "]]><![CDATA[";
    from = at + 2;
  }
  out.append(utf8.substr(from));
  return out;
}
