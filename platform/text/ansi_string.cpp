/*
 * Searches, cuts, compares and changes the case of text held as one byte a character. The plain
 * functions treat only ASCII letters as having case and work on the bytes; the Ansi ones follow
 * Czech rules by way of Unicode and ICU. Comparisons and sort keys draw on the same per-thread
 * collators and share a fallback to byte order, so the two agree. Lower-casing reads a table
 * filled once from ICU, while upper-casing converts the whole text at each call.
 */
#include "platform/text/ansi_string.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/text/encoding.h"

int Pos(std::string_view sub, std::string_view s) {
  if (sub.empty()) return 0;
  const auto at = s.find(sub);
  // Adding 1 to the 0-based find result leaves 0 free to mean absent: "b" in "abc" gives 2.
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

AnsiString SubString(std::string_view s, int index, int count) {
  if (count <= 0) return {};
  if (index < 1) {
    // The positions before the text use up part of count: index -1 with count 5 becomes index 1
    // with count 3.
    count += index - 1;
    index = 1;
  }
  const auto from = static_cast<size_t>(index - 1);
  if (from >= s.size() || count <= 0) return {};
  return AnsiString(s.substr(from, static_cast<size_t>(count)));
}

void Delete(AnsiString& s, int index, int count) {
  // An index below 1 removes nothing here, whereas SubString shortens the count.
  if (index < 1 || count <= 0) return;
  const auto from = static_cast<size_t>(index - 1);
  if (from >= s.size()) return;
  s.erase(from, static_cast<size_t>(count));
}

void Insert(std::string_view sub, AnsiString& s, int index) {
  // Clamped at both ends: an index below 1 inserts at the front.
  const size_t at = index < 1 ? 0 : std::min(s.size(), static_cast<size_t>(index - 1));
  s.insert(at, sub);
}

int Length(std::string_view s) { return static_cast<int>(s.size()); }

namespace {
// Without the cast, bytes from 0x80 up would be negative where char is signed, and would count as
// blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

icu::UnicodeString ToUnicode(std::string_view s) {
  icu::UnicodeString u;
  for (char c : s) u.append(static_cast<UChar32>(Cp1250ToUnicode(static_cast<unsigned char>(c))));
  return u;
}

AnsiString FromUnicode(const icu::UnicodeString& u) {
  std::string utf8;
  u.toUTF8String(utf8);
  return Utf8ToAnsi(utf8);
}

const icu::Locale& Czech() {
  static const icu::Locale locale("cs", "CZ");
  return locale;
}

// Collators are not thread-safe to share for comparing; one per thread.
icu::Collator* CzechCollator(icu::Collator::ECollationStrength strength) {
  struct Pair {
    std::unique_ptr<icu::Collator> secondary, tertiary;
  };
  thread_local Pair pair;
  auto& slot = strength == icu::Collator::SECONDARY ? pair.secondary : pair.tertiary;
  if (!slot) {
    UErrorCode status = U_ZERO_ERROR;
    slot.reset(icu::Collator::createInstance(Czech(), status));
    // When the Czech collator cannot be made, ICU's root order takes its place. If that gives none
    // either, the slot stays empty and the next call tries again.
    if (U_FAILURE(status) || !slot) {
      status = U_ZERO_ERROR;
      slot.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    // Secondary strength tells accents apart but not case; tertiary tells case apart too.
    if (slot) slot->setStrength(strength);
  }
  return slot.get();
}

int Collate(std::string_view a, std::string_view b, icu::Collator::ECollationStrength strength) {
  icu::Collator* collator = CzechCollator(strength);
  // Without a collator the order is that of the bytes, and case counts at either strength.
  if (!collator) return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r = collator->compare(ToUnicode(a), ToUnicode(b), status);
  return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}
}  // namespace

AnsiString Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

AnsiString TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return AnsiString(s.substr(i));
}

AnsiString TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return AnsiString(s.substr(0, n));
}

AnsiString UpperCase(std::string_view s) {
  AnsiString r(s);
  std::transform(r.begin(), r.end(), r.begin(), AsciiUpper);
  return r;
}

AnsiString LowerCase(std::string_view s) {
  AnsiString r(s);
  std::transform(r.begin(), r.end(), r.begin(), AsciiLower);
  return r;
}

int CompareText(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned, so bytes from 0x80 up sort after ASCII.
    const auto ca = static_cast<unsigned char>(AsciiUpper(a[i]));
    const auto cb = static_cast<unsigned char>(AsciiUpper(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // With the common part equal, the shorter text comes first: "ab" before "ABC".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

// The result can be longer than the input, since ICU's upper case of the sharp s is "SS";
// positions in one need not fit the other.
AnsiString AnsiUpperCase(std::string_view s) {
  icu::UnicodeString u = ToUnicode(s);
  u.toUpper(Czech());
  return FromUnicode(u);
}

namespace {

AnsiString UnicodeLowerCase(std::string_view s) {
  icu::UnicodeString u = ToUnicode(s);
  u.toLower(Czech());
  return FromUnicode(u);
}

// Windows-1250 is one byte a character and Czech lower-casing looks at no neighbours, so each
// byte has one lower case, taken once from ICU: lists of a hundred thousand names lower-case
// them at every keystroke.
const std::array<char, 256>& LowerCaseBytes() {
  static const std::array<char, 256> table = [] {
    std::array<char, 256> bytes{};
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      const AnsiString lower = UnicodeLowerCase(std::string_view(&c, 1));
      // A byte whose lower case is not exactly one byte maps to itself, so lower-casing keeps a
      // text's length.
      bytes[static_cast<size_t>(b)] = lower.size() == 1 ? lower[0] : c;
    }
    return bytes;
  }();
  return table;
}

}  // namespace

AnsiString AnsiLowerCase(std::string_view s) {
  const std::array<char, 256>& lower = LowerCaseBytes();
  AnsiString out(s);
  for (char& c : out) c = lower[static_cast<unsigned char>(c)];
  return out;
}

int AnsiCompareText(std::string_view a, std::string_view b) { return Collate(a, b, icu::Collator::SECONDARY); }
int AnsiCompareStr(std::string_view a, std::string_view b) { return Collate(a, b, icu::Collator::TERTIARY); }

std::string AnsiCompareStrKey(std::string_view s) {
  icu::Collator* collator = CzechCollator(icu::Collator::TERTIARY);
  if (!collator) return std::string(s);  // Collate's fallback compares the bytes
  const icu::UnicodeString u = ToUnicode(s);
  thread_local std::vector<uint8_t> buffer(256);
  // When the buffer is too small, getSortKey returns the length it needs; the buffer then grows
  // and the key is made again. The buffer stays with the thread, so later keys up to that size
  // need one pass.
  int32_t length = collator->getSortKey(u, buffer.data(), static_cast<int32_t>(buffer.size()));
  if (length > static_cast<int32_t>(buffer.size())) {
    buffer.resize(static_cast<size_t>(length));
    length = collator->getSortKey(u, buffer.data(), length);
  }
  // The length counts the key's terminating zero, which the comparison does not need.
  return std::string(reinterpret_cast<const char*>(buffer.data()),
                     length > 0 ? static_cast<size_t>(length - 1) : 0);
}
bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

AnsiString StringReplace(std::string_view s, std::string_view from, std::string_view to, unsigned flags) {
  if (from.empty()) return AnsiString(s);
  const bool all = flags & rfReplaceAll;
  // The upper-cased copies serve only the search. ASCII mapping keeps the length, so a hit in hay
  // is also a position in s, from which the output is copied in its own case.
  const AnsiString hay = (flags & rfIgnoreCase) ? UpperCase(s) : AnsiString(s);
  const AnsiString needle = (flags & rfIgnoreCase) ? UpperCase(from) : AnsiString(from);
  AnsiString out;
  size_t at = 0;
  while (true) {
    const size_t hit = hay.find(needle, at);
    if (hit == AnsiString::npos) break;
    out.append(s.substr(at, hit - at));
    out.append(to);
    // Goes on behind the match in the source text, so inserted text is not searched again:
    // replacing "a" by "aa" ends, and "aaa" with "aa" replaced by "b" gives "ba".
    at = hit + from.size();
    if (!all) break;
  }
  out.append(s.substr(at));
  return out;
}

bool StartsText(std::string_view prefix, std::string_view s) {
  return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

bool EndsText(std::string_view suffix, std::string_view s) {
  // The size test comes first, as the start position would wrap round for a suffix longer than s.
  return s.size() >= suffix.size() && SameText(s.substr(s.size() - suffix.size()), suffix);
}
