#pragma once
// The message texts of one form: one 8-bit text per key of the form's language-file section.
// A form owns one as a child object, so the language loader and writer find it among the
// form's children:
//   TMessageTexts* Messages = new TMessageTexts("FMisto", this);
//   FZprava->Execute(Messages->Text("IDExistuje"), 2, 0);
// A form that already keeps a text in a member of its own (TFNast::DefaultsQuestion) binds
// the key to that member instead.

#include <QObject>
#include <cstddef>
#include <string_view>
#include <vector>

#include "language/message_tables.h"
#include "platform/text/ansi_string.h"

class TMessageTexts : public QObject {
  Q_OBJECT

 public:
  // Every text starts as its Czech default, so a message shown before the first language
  // load is not blank. An unknown section throws std::invalid_argument.
  TMessageTexts(std::string_view section, QObject* owner);

  const TMessageSection& Section() const { return *section_; }
  // A key the section lacks throws std::out_of_range: it is a misspelt name in the code.
  const AnsiString& Text(std::string_view key) const;
  void SetText(std::string_view key, const AnsiString& text);
  // By position in Section().Keys, for the loader and writer.
  const AnsiString& TextAt(std::size_t index) const { return *texts_.at(index); }
  void SetTextAt(std::size_t index, const AnsiString& text) { *texts_.at(index) = text; }

  // From now on the key's text lives in member, which takes the current text. The member
  // must outlive every use of this object (a member of the owning form does).
  void Bind(std::string_view key, AnsiString& member);

 private:
  std::size_t IndexOf(std::string_view key) const;

  const TMessageSection* section_;
  std::vector<AnsiString> own_;
  std::vector<AnsiString*> texts_;  // into own_, or bound members
};
