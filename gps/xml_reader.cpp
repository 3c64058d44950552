/*
 * Reads an XML file into a tree and finds its elements, attributes and texts by local name. Load
 * fetches the bytes, and Parse converts them to UTF-8 and parses them inside buffer_. The nodes,
 * and the views of names and texts taken from them, point into the tree and that buffer, so they
 * are good only while the TXmlFile lives and is not parsed again.
 */
#include "gps/xml_reader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/files/file_io.h"
#include "platform/text/encoding.h"

namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// Whether the name after any prefix is lower, letter case ignored; one pass, no copy.
bool LocalNameIs(std::string_view name, std::string_view lower) {
  // Counts the characters matched since the last colon. For "kml:Placemark" against "placemark"
  // the prefix fails at its first letter, the colon starts the match again, and all 9 letters then
  // match. Only the name is lowered, so the other argument must be lower case already.
  size_t i = 0;
  bool match = true;
  for (const char* p = name.data(); p != name.data() + name.size(); ++p) {
    if (*p == ':') {
      i = 0, match = true;
    } else if (match) {
      if (i < lower.size() && AsciiLower(*p) == lower[i]) {
        ++i;
      } else {
        match = false;
      }
    }
  }
  // The length test refuses a name that is only the beginning, such as "place" for "placemark".
  return match && i == lower.size();
}

std::string_view AfterPrefix(const char* name) {
  const std::string_view full(name);
  const size_t colon = full.find(':');
  return colon == std::string_view::npos ? full : full.substr(colon + 1);
}

// The value of encoding="..." in a leading <?xml ...?> declaration; empty when none.
std::string DeclaredEncoding(std::string_view bytes) {
  if (bytes.substr(0, 5) != "<?xml") return {};
  // Cut at the end of the declaration, so that an "encoding" further on in the document is not
  // taken for it.
  const std::string_view decl = bytes.substr(0, bytes.find("?>"));
  const size_t at = decl.find("encoding");
  if (at == std::string_view::npos) return {};
  size_t i = decl.find_first_of("\"'", at);
  if (i == std::string_view::npos) return {};
  // The value ends at the same kind of quote that opened it.
  const char quote = decl[i++];
  const size_t end = decl.find(quote, i);
  if (end == std::string_view::npos) return {};
  return std::string(decl.substr(i, end - i));
}

}  // namespace

// Gives the charset to convert from, empty when the bytes can be used as UTF-8, and in skip the
// length of the byte order mark. A mark takes precedence over the declaration, which is then not
// read.
std::string XmlCharset(std::string_view bytes, size_t& skip) {
  std::string charset;
  skip = 0;
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    skip = 3;
  } else if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0) {
    charset = "UTF-16LE", skip = 2;
  } else if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFE\xFF") == 0) {
    charset = "UTF-16BE", skip = 2;
  } else {
    charset = DeclaredEncoding(bytes);
    std::string lower = charset;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // ASCII is a subset of UTF-8, so neither needs converting.
    if (lower == "utf-8" || lower == "utf8" || lower == "us-ascii" || lower == "ascii") charset.clear();
  }
  return charset;
}

std::string XmlBytesToUtf8(std::string bytes) {
  size_t skip = 0;
  const std::string charset = XmlCharset(bytes, skip);
  if (!charset.empty()) {
    std::string converted;
    // When the conversion fails, the bytes are returned as they came, mark included.
    if (CharsetToUtf8(std::string_view(bytes).substr(skip), charset, converted)) return converted;
  }
  if (skip > 0 && charset.empty()) bytes.erase(0, skip);
  return bytes;
}

bool TXmlFile::Load(const AnsiString& path, size_t maxBytes) {
  std::optional<std::string> bytes = ReadFileBytes(path, maxBytes);
  if (!bytes) return false;
  Parse(std::move(*bytes));
  return true;
}

void TXmlFile::Parse(std::string bytes) {
  buffer_ = XmlBytesToUtf8(std::move(bytes));
  // The tree keeps pointers into the buffer; parsing in place spares a copy of a large file.
  const pugi::xml_parse_result result =
      doc_.load_buffer_inplace(buffer_.data(), buffer_.size(), pugi::parse_default, pugi::encoding_utf8);
  // The parser keeps what it read before a fault, so a damaged file still gives a partial tree;
  // Load returns true for it too.
  damaged_ = !result;
  // A start tag broken off by the fault leaves an element without all of its attributes:
  // it is no part of what was read before the fault.
  if (result.status == pugi::status_bad_attribute || result.status == pugi::status_bad_start_element) {
    // The broken element is the last one opened, so it is found by following the last children
    // down. If a trkpt breaks off, it is removed and the points before it in the trkseg stay.
    pugi::xml_node last = doc_;
    for (pugi::xml_node child = last.last_child(); child; child = child.last_child()) {
      if (child.type() != pugi::node_element) break;
      last = child;
    }
    // The document itself has no parent to be removed from.
    if (last != doc_) last.parent().remove_child(last);
  }
}

bool XmlLocalNameIs(std::string_view name, std::string_view lowerName) { return LocalNameIs(name, lowerName); }

std::string_view XmlLocalName(pugi::xml_node node) { return AfterPrefix(node.name()); }

bool XmlNameIs(pugi::xml_node node, std::string_view lowerName) {
  return node.type() == pugi::node_element && LocalNameIs(node.name(), lowerName);
}

pugi::xml_node XmlChild(pugi::xml_node node, std::string_view lowerName) {
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    if (XmlNameIs(child, lowerName)) return child;
  }
  // An empty node may be used like any other: it tests false and has no children.
  return {};
}

pugi::xml_node XmlLastChild(pugi::xml_node node, std::string_view lowerName) {
  for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) {
    if (XmlNameIs(child, lowerName)) return child;
  }
  return {};
}

// When there is none, the empty attribute returned has "" as its value.
pugi::xml_attribute XmlAttribute(pugi::xml_node node, std::string_view lowerName) {
  for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
    if (LocalNameIs(a.name(), lowerName)) return a;
  }
  return {};
}

std::string_view XmlTextView(pugi::xml_node node, std::string& scratch) {
  const pugi::xml_node first = node.first_child();
  // A single piece of text is returned straight from the tree without a copy. Text in several
  // pieces, split by a comment for example, is joined in scratch, which the caller must keep
  // unchanged while using the view.
  if (first && !first.next_sibling() &&
      (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata)) {
    return first.value();
  }
  scratch = XmlTextUtf8(node);
  return scratch;
}

std::string XmlTextUtf8(pugi::xml_node node) {
  std::string text;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
    // Only the node's own text counts; that of nested elements is left out.
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
  }
  return text;
}

AnsiString XmlText(pugi::xml_node node) { return Utf8ToAnsi(XmlTextUtf8(node)); }

std::string_view TrimXmlBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // For " 12 " the first kept index is 1 and the last 2, which gives length 2. The result is a
  // view of the same characters, not a copy.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
