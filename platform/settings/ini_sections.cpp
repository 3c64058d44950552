/*
 * Keeps sections and their keys in vectors, for the order, with hash maps beside them from folded
 * names to positions, for lookup. Parse and Set add to a vector and its map together. Erasing
 * shifts the positions behind the gap, so EraseSection and DeleteKey rebuild the map concerned.
 * Lookups trust the maps while Format walks the vectors, so the two must agree after every change.
 */
#include "platform/settings/ini_sections.h"

#include <algorithm>

namespace {

// Without the cast, bytes above 127 would be negative where char is signed, and accented letters
// would be trimmed as blanks. Tabs and '\r' count as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view TrimView(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string TIniSections::FoldName(std::string_view name) { return UpperCase(name); }

void TIniSections::TSection::Reindex() {
  Index.clear();
  // emplace leaves an existing name alone, so the first of equal keys keeps the index.
  for (size_t i = 0; i < Entries.size(); ++i) Index.emplace(FoldName(Entries[i].Key), i);
}

void TIniSections::ReindexSections() {
  sectionIndex_.clear();
  for (size_t i = 0; i < sections_.size(); ++i) sectionIndex_.emplace(FoldName(sections_[i].Name), i);
}

const TIniSections::TSection* TIniSections::FindSection(std::string_view name) const {
  auto it = sectionIndex_.find(FoldName(name));
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

size_t TIniSections::AddSection(std::string_view name) {
  // The size before the push is the position the new section will take; for a known name emplace
  // changes nothing and gives the old position.
  auto [it, added] = sectionIndex_.emplace(FoldName(name), sections_.size());
  if (added) sections_.push_back(TSection{AnsiString(name), {}, {}});
  return it->second;
}

// The pointer leads into the entries and holds only until the next change.
const AnsiString* TIniSections::Find(std::string_view section, std::string_view key) const {
  const TSection* s = FindSection(section);
  if (s == nullptr) return nullptr;
  auto it = s->Index.find(FoldName(key));
  return it == s->Index.end() ? nullptr : &s->Entries[it->second].Value;
}

void TIniSections::Set(std::string_view section, std::string_view key, AnsiString value) {
  TSection& s = sections_[AddSection(section)];
  // An existing key gets the new value but keeps its place and spelling.
  auto [it, added] = s.Index.emplace(FoldName(key), s.Entries.size());
  if (added)
    s.Entries.push_back(TEntry{AnsiString(key), std::move(value)});
  else
    s.Entries[it->second].Value = std::move(value);
}

// A "[section]" line with no keys under it is enough here, but not for HasKeys.
bool TIniSections::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

bool TIniSections::HasKeys(std::string_view section) const {
  const TSection* s = FindSection(section);
  return s != nullptr && !s->Entries.empty();
}

void TIniSections::EraseSection(std::string_view section) {
  std::string folded = FoldName(section);
  auto it = std::find_if(sections_.begin(), sections_.end(),
                         [&](const TSection& s) { return FoldName(s.Name) == folded; });
  if (it == sections_.end()) return;
  sections_.erase(it);
  ReindexSections();
}

void TIniSections::DeleteKey(std::string_view section, std::string_view key) {
  auto found = sectionIndex_.find(FoldName(section));
  if (found == sectionIndex_.end()) return;
  TSection& s = sections_[found->second];
  std::string folded = FoldName(key);
  // The section itself stays, even when its last key goes.
  std::erase_if(s.Entries, [&](const TEntry& e) { return FoldName(e.Key) == folded; });
  s.Reindex();
}

void TIniSections::SectionNames(TStringList& names) const {
  names.Clear();
  for (const TSection& s : sections_) names.Add(s.Name);
}

void TIniSections::KeyNames(std::string_view section, TStringList& keys) const {
  keys.Clear();
  const TSection* s = FindSection(section);
  if (s == nullptr) return;
  for (const TEntry& e : s->Entries) keys.Add(e.Key);
}

void TIniSections::Parse(std::string_view text, Decoder decode) {
  sections_.clear();
  sectionIndex_.clear();
  // A UTF-8 byte order mark would hide the '[' of a first section line.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  size_t current = std::string::npos;  // an index: adding sections moves them
  while (!text.empty()) {
    size_t end = text.find('\n');
    // A last line without '\n' is taken whole, and the '\r' of "\r\n" goes with the trimming.
    std::string_view line = TrimView(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // The last ']' closes the name: "[a]b] x" gives "a]b". A line without one is skipped, and
      // the keys after it still go to the section before.
      size_t close = line.rfind(']');
      if (close != std::string_view::npos) current = AddSection(decode(TrimView(line.substr(1, close - 1))));
      continue;
    }
    // The first '=' divides: "a=b=c" is the key "a" with the value "b=c".
    size_t eq = line.find('=');
    if (current == std::string::npos || eq == std::string_view::npos) continue;
    std::string_view key = TrimView(line.substr(0, eq));
    if (key.empty()) continue;
    AnsiString name = decode(key);
    TSection& s = sections_[current];
    // emplace fails for a key already seen, in this or an earlier part of the section, and the
    // later value is dropped.
    if (s.Index.emplace(FoldName(name), s.Entries.size()).second)
      s.Entries.push_back(TEntry{std::move(name), decode(TrimView(line.substr(eq + 1)))});
  }
}

std::string TIniSections::Format(Encoder encode, std::string_view newline) const {
  std::string text;
  for (const TSection& s : sections_) {
    if (!text.empty()) text += newline;
    text += '[';
    text += encode(s.Name, true);
    text += ']';
    text += newline;
    for (const TEntry& e : s.Entries) {
      text += encode(e.Key, true);
      text += '=';
      text += encode(e.Value, false);
      text += newline;
    }
  }
  return text;
}
