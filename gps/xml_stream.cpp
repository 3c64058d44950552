/*
 * Reads XML in one forward pass and reports start tags, end tags and texts to the caller's event
 * object. Open or OpenBytes puts UTF-8 text into a buffer and must come before Read, which
 * alternates between the text up to the next '<' and the markup that begins there. The searching
 * methods append further pieces of the file when they run out of data, so positions are kept as
 * offsets, and a view handed to the events is taken only once its whole token is in the buffer. A
 * stack of open names checks the end tags and tells what a fault leaves to be closed.
 */
#include "gps/xml_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "gps/xml_reader.h"
#include "platform/files/native_path.h"
#include "platform/text/encoding.h"

namespace {

// The size of one read from the file, 1 MiB, and also how much consumed data piles up before
// Compact removes it.
constexpr size_t kChunk = 1 << 20;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
// Where a name may start, and what it may hold: letters, '_', ':' and every byte of a
// multi-byte character; then also digits, '-' and '.'.
bool IsNameStart(char c) {
  // char may be signed, and a byte such as 0xC4 would then be negative and fail the test for 0x80
  // and above.
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// The entity or character reference at raw[i] (an '&'), appended decoded; its length, or 0
// when it is none of the predefined ones or a well-formed reference (it then stays as written).
size_t DecodeReference(std::string_view raw, size_t i, std::string& out) {
  const std::string_view rest = raw.substr(i + 1);
  if (!rest.empty() && rest[0] == '#') {
    const bool hex = rest.size() > 1 && rest[1] == 'x';
    size_t k = hex ? 2 : 1;
    unsigned long cp = 0;
    const size_t digits = k;
    for (; k < rest.size(); ++k) {
      const char c = rest[k];
      int d;
      if (c >= '0' && c <= '9') {
        d = c - '0';
      } else if (hex && c >= 'a' && c <= 'f') {
        d = c - 'a' + 10;
      } else if (hex && c >= 'A' && c <= 'F') {
        d = c - 'A' + 10;
      } else {
        break;
      }
      cp = cp * (hex ? 16 : 10) + static_cast<unsigned long>(d);
    }
    // At least one digit and a closing ';' are required. For "&#x41;" the digits start at k = 2
    // and the ';' stands at k = 4, so cp is 0x41 and the length returned is 6, the '&' and the ';'
    // being added to k.
    if (k == digits || k >= rest.size() || rest[k] != ';') return 0;
    AppendUtf8(out, cp <= 0x10FFFF ? static_cast<char32_t>(cp) : char32_t{0xFFFD});
    return k + 2;
  }
  struct TNamed {
    std::string_view name;
    char c;
  };
  // The ';' belongs to each name, so "&amplitude" does not match "amp;" and stays as written.
  static constexpr TNamed kNamed[] = {{"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
  for (const TNamed& n : kNamed) {
    if (rest.substr(0, n.name.size()) == n.name) {
      out += n.c;
      return n.name.size() + 1;
    }
  }
  return 0;
}

// Text as read: references decoded, line ends made LF; in an attribute value every line end
// and TAB becomes one space.
void Decode(std::string_view raw, bool attribute, std::string& out) {
  out.clear();
  size_t i = 0;
  while (i < raw.size()) {
    const size_t special = raw.find_first_of(attribute ? "&\r\n\t" : "&\r", i);
    if (special == std::string_view::npos) {
      out.append(raw.substr(i));
      return;
    }
    out.append(raw.substr(i, special - i));
    i = special;
    const char c = raw[i];
    // What a reference gives is not looked at again: "&amp;lt;" becomes "&lt;", and "&#10;" in an
    // attribute stays a line break although a plain one becomes a space.
    if (c == '&') {
      const size_t used = DecodeReference(raw, i, out);
      if (used == 0) {
        out += '&';
        ++i;
      } else {
        i += used;
      }
    } else if (c == '\r') {
      out += attribute ? ' ' : '\n';
      i += (i + 1 < raw.size() && raw[i + 1] == '\n') ? 2 : 1;
    } else {
      out += ' ';
      ++i;
    }
  }
}

// Tests for the same characters as Decode, so the two must change together. When it is false, the
// bytes of the buffer can be passed on without a copy.
bool NeedsDecoding(std::string_view raw, bool attribute) {
  return raw.find_first_of(attribute ? "&\r\n\t" : "&\r") != std::string_view::npos;
}

}  // namespace

TXmlStream::~TXmlStream() {
  if (file_ != nullptr) std::fclose(file_);
}

bool TXmlStream::Open(const AnsiString& path) {
  file_ = std::fopen(NativePath(path).c_str(), "rb");
  if (file_ == nullptr) return false;
  // The first piece tells the encoding; a folder opens but cannot be read.
  Fill();
  if (std::ferror(file_) != 0) return false;
  size_t skip = 0;
  if (XmlCharset(buffer_, skip).empty()) {
    pos_ = skip;
    // A NUL byte ends the data, as it ends the tree reader's; in UTF-16 it is half a letter.
    endAtNul_ = true;
    // The first Fill ran while the encoding was still unknown and did not look for a NUL, so the
    // first piece is cut here; Fill cuts the later ones.
    const size_t nul = buffer_.find('\0');
    if (nul != std::string::npos) buffer_.resize(nul), atEnd_ = true;
  } else {
    // Anything but UTF-8 is converted whole, as the tree reader does it: such files are rare.
    while (Fill()) {
    }
    // OpenBytes closes the file. A read error met in the loop stays recorded in damaged_, which
    // OpenBytes leaves alone.
    std::string whole = std::move(buffer_);
    OpenBytes(std::move(whole));
  }
  return true;
}

void TXmlStream::OpenBytes(std::string bytes) {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  buffer_ = XmlBytesToUtf8(std::move(bytes));
  // A NUL byte ends the data, as it ends the tree reader's.
  const size_t nul = buffer_.find('\0');
  if (nul != std::string::npos) buffer_.resize(nul);
  pos_ = 0;
  // With no file and atEnd_ set, Fill adds nothing and every search ends with these bytes.
  atEnd_ = true;
}

// Growing buffer_ can move it, so views and pointers taken before a call are stale after it, while
// offsets stay right. The result can be true with nothing added, when the piece begins with the
// NUL that ends the data, so callers must test the size again.
bool TXmlStream::Fill() {
  if (atEnd_ || file_ == nullptr) return false;
  const size_t old = buffer_.size();
  buffer_.resize(old + kChunk);
  const size_t got = std::fread(buffer_.data() + old, 1, kChunk, file_);
  buffer_.resize(old + got);
  const void* nul = got > 0 && endAtNul_ ? std::memchr(buffer_.data() + old, 0, got) : nullptr;
  if (nul != nullptr) {
    buffer_.resize(static_cast<size_t>(static_cast<const char*>(nul) - buffer_.data()));
    atEnd_ = true;
  }
  // fread gives less than asked only at the end of the file or on an error. An error keeps the
  // bytes already read but marks the data damaged.
  if (got < kChunk) {
    if (std::ferror(file_) != 0) damaged_ = true;
    atEnd_ = true;
  }
  return got > 0;
}

// Shifts the unread rest to the front, which changes its offsets, so Read calls it only between
// two tokens. Waiting for a full kChunk of consumed bytes avoids moving the buffer after each
// short tag.
void TXmlStream::Compact() {
  if (pos_ < kChunk) return;
  buffer_.erase(0, pos_);
  pos_ = 0;
}

size_t TXmlStream::FindChar(char c, size_t from) {
  while (true) {
    // Most texts between tags are a few bytes: looked at one by one before memchr is called.
    const size_t near = std::min(buffer_.size(), from + 16);
    for (; from < near; ++from) {
      if (buffer_[from] == c) return from;
    }
    if (from < buffer_.size()) {
      const void* at = std::memchr(buffer_.data() + from, c, buffer_.size() - from);
      if (at != nullptr) return static_cast<size_t>(static_cast<const char*>(at) - buffer_.data());
    }
    // The bytes held so far are done with, so after Fill only the new ones are searched.
    from = buffer_.size();
    if (!Fill()) return std::string::npos;
  }
}

size_t TXmlStream::Find(std::string_view needle, size_t from) {
  while (true) {
    const size_t at = buffer_.find(needle, from);
    if (at != std::string::npos) return at;
    // The needle may be split between two pieces, so its length less one byte is searched again.
    // With 100 bytes held and "]]>" sought, from becomes 98, where a trailing "]]" would start;
    // max keeps it from going back before the position asked for.
    from = buffer_.size() >= needle.size() ? std::max(from, buffer_.size() - needle.size() + 1) : from;
    if (!Fill()) return std::string::npos;
  }
}

bool TXmlStream::Have(size_t n) {
  while (buffer_.size() - pos_ < n) {
    if (!Fill()) return false;
  }
  return true;
}

// A stop asked for after a text or a finished markup sends no End calls for the open elements and
// leaves damaged_ as it was. A fault, or data that ends inside an element, sets damaged_ and sends
// the missing End calls.
void TXmlStream::Read(TXmlEvents& events) {
  bool sawElement = false;
  bool stopped = false;
  while (!stopped) {
    Compact();
    const size_t lt = FindChar('<', pos_);
    const size_t textEnd = lt == std::string::npos ? buffer_.size() : lt;
    // Text outside every element is passed over, with no event and no fault.
    if (textEnd > pos_ && !open_.empty()) {
      const std::string_view raw(buffer_.data() + pos_, textEnd - pos_);
      size_t k = 0;
      while (k < raw.size() && IsBlank(raw[k])) ++k;
      // The blanks only decide whether the run is reported; a reported run keeps those around it.
      if (k < raw.size()) {
        if (NeedsDecoding(raw, false)) {
          Decode(raw, false, text_);
          events.Text(text_);
        } else {
          events.Text(raw);
        }
        stopped = events.Stop();
      }
    }
    pos_ = textEnd;
    if (lt == std::string::npos || stopped) break;
    const size_t depth = open_.size();
    const TStep step = Markup(events);
    if (step != TStep::Done) {
      damaged_ = true;
      break;
    }
    if (open_.size() > depth) sawElement = true;
    stopped = events.Stop();
  }
  if (!open_.empty()) {
    if (!stopped) damaged_ = true;
    // What was open at the fault ends there, innermost first.
    while (!open_.empty()) {
      open_.pop_back();
      if (!stopped) events.End();
    }
  } else if (!sawElement && !stopped) {
    damaged_ = true;
  }
}

TXmlStream::TStep TXmlStream::Markup(TXmlEvents& events) {
  if (!Have(2)) return TStep::Fault;
  const char c = buffer_[pos_ + 1];
  if (c == '/') return EndTag(events);
  if (IsNameStart(c)) return StartTag(events);
  if (c == '?') {
    if (!Have(3) || !IsNameStart(buffer_[pos_ + 2])) return TStep::Fault;
    return SkipPast("?>");
  }
  if (c != '!') return TStep::Fault;
  // The result is not needed: with fewer than 9 bytes left, head is shorter and fails the
  // comparisons that need more.
  Have(9);
  const std::string_view head = std::string_view(buffer_).substr(pos_, 9);
  if (head.substr(0, 4) == "<!--") return SkipPast("-->");
  if (head == "<![CDATA[") {
    const size_t end = Find("]]>", pos_ + 9);
    if (end == std::string::npos) return TStep::Fault;
    // CDATA outside an element is dropped. Inside one it is reported even when empty or all
    // blanks, and '&' stays as written since only line ends are changed.
    if (!open_.empty()) {
      const std::string_view raw(buffer_.data() + pos_ + 9, end - pos_ - 9);
      if (raw.find('\r') != std::string_view::npos) {
        text_.clear();
        for (size_t i = 0; i < raw.size(); ++i) {
          if (raw[i] == '\r') {
            text_ += '\n';
            if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
          } else {
            text_ += raw[i];
          }
        }
        events.Text(text_);
      } else {
        events.Text(raw);
      }
    }
    pos_ = end + 3;
    return TStep::Done;
  }
  if (head.substr(0, 9) == "<!DOCTYPE") return SkipDoctype();
  return TStep::Fault;
}

TXmlStream::TStep TXmlStream::SkipPast(std::string_view close) {
  const size_t end = Find(close, pos_ + 2);
  if (end == std::string::npos) return TStep::Fault;
  pos_ = end + close.size();
  return TStep::Done;
}

TXmlStream::TStep TXmlStream::SkipDoctype() {
  // Brackets of the internal subset nest; quoted texts and comments may hold any of them.
  size_t i = pos_ + 9;
  // A '>' ends the declaration only outside brackets: with an internal subset that declares one
  // element, depth is 1 at that declaration's '>' and 0 at the last one. Nothing declared here is
  // kept, so references to such entities stay as written in the texts.
  int depth = 0;
  while (true) {
    if (i >= buffer_.size() && !Fill()) return TStep::Fault;
    // Fill may succeed without adding a byte, so the size is tested again before buffer_[i] is
    // read.
    if (i >= buffer_.size()) continue;
    const char c = buffer_[i];
    if (c == '"' || c == '\'') {
      const size_t end = FindChar(c, i + 1);
      if (end == std::string::npos) return TStep::Fault;
      i = end + 1;
    } else if (c == '[') {
      ++depth, ++i;
    } else if (c == ']') {
      --depth, ++i;
    } else if (c == '>' && depth <= 0) {
      pos_ = i + 1;
      return TStep::Done;
    } else {
      ++i;
    }
  }
}

TXmlStream::TStep TXmlStream::StartTag(TXmlEvents& events) {
  // The whole tag first, so that the views below stay put: up to a '>' outside quotes.
  size_t end = pos_ + 1;
  char quote = 0;
  while (true) {
    if (end >= buffer_.size()) {
      if (!Fill()) return TStep::Fault;
      continue;
    }
    const char c = buffer_[end];
    // A '>' inside a quoted value does not end the tag, so the search jumps to the closing quote.
    if (quote != 0) {
      const size_t close = FindChar(quote, end);
      if (close == std::string::npos) return TStep::Fault;
      end = close + 1;
      quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
      ++end;
    } else if (c == '>') {
      break;
    } else {
      ++end;
    }
  }
  const std::string_view tag(buffer_.data() + pos_ + 1, end - pos_ - 1);
  size_t i = 0;
  while (i < tag.size() && IsNameChar(tag[i])) ++i;
  const std::string_view name = tag.substr(0, i);
  attributes_.clear();
  decoded_.clear();
  size_t values = 0;
  bool selfClosing = false;
  while (i < tag.size()) {
    const char c = tag[i];
    if (IsBlank(c)) {
      ++i;
    } else if (c == '/') {
      if (i + 1 != tag.size()) return TStep::Fault;
      selfClosing = true;
      // tag[i - 1] exists because Markup has checked that the tag starts with a name character, so
      // i is at least 1 here.
      ++i;
    } else if (IsNameStart(c) && IsBlank(tag[i - 1])) {
      const size_t nameStart = i;
      while (i < tag.size() && IsNameChar(tag[i])) ++i;
      const std::string_view attributeName = tag.substr(nameStart, i - nameStart);
      while (i < tag.size() && IsBlank(tag[i])) ++i;
      if (i >= tag.size() || tag[i] != '=') return TStep::Fault;
      ++i;
      while (i < tag.size() && IsBlank(tag[i])) ++i;
      if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return TStep::Fault;
      const char q = tag[i++];
      const size_t close = tag.find(q, i);
      if (close == std::string_view::npos) return TStep::Fault;
      const std::string_view value = tag.substr(i, close - i);
      if (NeedsDecoding(value, true)) {
        // values_ keeps its strings from tag to tag to reuse their memory, and values counts those
        // used by this tag. Growing it can move the strings, so index pairs are noted instead of
        // views; attributes_.size() is the index of the attribute pushed just below.
        if (values_.size() <= values) values_.resize(values + 1);
        Decode(value, true, values_[values]);
        decoded_.push_back({attributes_.size(), values++});
      }
      attributes_.push_back({attributeName, value});
      i = close + 1;
      // Two attributes need a blank between them: a="1"b="2" is a fault.
      if (i < tag.size() && IsNameStart(tag[i])) return TStep::Fault;
    } else {
      return TStep::Fault;
    }
  }
  // Views of decoded values are taken once values_ has stopped growing.
  for (const auto& [attribute, value] : decoded_) attributes_[attribute].Value = values_[value];
  pos_ = end + 1;
  // The first event for this element, sent once the whole tag has been accepted, so a faulty tag
  // leaves no Start without its End.
  events.Start(name, attributes_);
  if (selfClosing) {
    events.End();
  } else {
    // The name is copied because buffer_ may be refilled or shifted before the end tag is reached.
    open_.emplace_back(name);
  }
  return TStep::Done;
}

TXmlStream::TStep TXmlStream::EndTag(TXmlEvents& events) {
  const size_t end = FindChar('>', pos_ + 2);
  if (open_.empty()) return TStep::Fault;
  // Taken after FindChar, which may have moved the buffer. When the data ends before the '>', what
  // is left is compared, so an end tag cut just after its name still closes its element before the
  // fault is returned.
  const std::string_view rest = end == std::string::npos ? std::string_view(buffer_).substr(pos_ + 2)
                                                         : std::string_view(buffer_).substr(pos_ + 2, end - pos_ - 2);
  size_t i = 0;
  while (i < rest.size() && IsNameChar(rest[i])) ++i;
  // The whole name must match, prefix and letter case included. On a mismatch nothing is closed
  // here; Read ends the open elements.
  if (rest.substr(0, i) != open_.back()) return TStep::Fault;
  open_.pop_back();
  events.End();
  while (i < rest.size() && IsBlank(rest[i])) ++i;
  if (end == std::string::npos || i != rest.size()) return TStep::Fault;
  pos_ = end + 1;
  return TStep::Done;
}
