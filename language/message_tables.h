#pragma once
// The texts of the questions, warnings and notices that the forms show, and of the few
// captions their code composes: per language-file section (named after the form that owns
// it), every key with its built-in Czech text. The language loader reads each key over its
// default; the writer writes it back under the same key.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"

struct TMessageKey {
  std::string_view Key;
  AnsiString Default;  // Windows-1250
  // The key also names the form, so the form pass writes the form's caption under it and the
  // message pass leaves it out.
  bool FormCaption = false;
};

struct TMessageSection {
  std::string_view Name;
  std::vector<TMessageKey> Keys;

  // Position of the key (names compare exactly, as the code spells them).
  std::optional<std::size_t> IndexOf(std::string_view key) const;
};

// Every section, in the order in which the writer adds them to a new file.
const std::vector<TMessageSection>& MessageSections();
// Null when no section has that name.
const TMessageSection* FindMessageSection(std::string_view name);
