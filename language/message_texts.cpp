/*
 * Gives each key of a section one string, reached through a table of pointers: a pointer starts at
 * the object's own copy and moves to a form's member once Bind is called, so reading and writing
 * by key or by position work the same either way.
 */
#include "language/message_texts.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

const TMessageSection& SectionNamed(std::string_view name) {
  const TMessageSection* section = FindMessageSection(name);
  if (section == nullptr) throw std::invalid_argument("no message section " + std::string(name));
  return *section;
}

}  // namespace

TMessageTexts::TMessageTexts(std::string_view section, QObject* owner)
    : QObject(owner), section_(&SectionNamed(section)) {
  for (const TMessageKey& key : section_->Keys) own_.push_back(key.Default);
  // Taken only after the loop above has ended, because a push_back that reallocates would leave
  // earlier pointers dangling.
  for (AnsiString& text : own_) texts_.push_back(&text);  // own_ keeps its size from here on
}

std::size_t TMessageTexts::IndexOf(std::string_view key) const {
  std::optional<std::size_t> index = section_->IndexOf(key);
  if (!index)
    throw std::out_of_range("no message " + std::string(key) + " in " + std::string(section_->Name));
  return *index;
}

const AnsiString& TMessageTexts::Text(std::string_view key) const { return *texts_[IndexOf(key)]; }

void TMessageTexts::SetText(std::string_view key, const AnsiString& text) { *texts_[IndexOf(key)] = text; }

void TMessageTexts::Bind(std::string_view key, AnsiString& member) {
  const std::size_t index = IndexOf(key);
  // Copied before the pointer moves, so a text already loaded survives the binding.
  member = *texts_[index];
  texts_[index] = &member;
}
