#pragma once
// The bike box of the diary's dialogs: a combo box with free text and its add and remove
// buttons over the bike list "kola.txt", which every change of the list rewrites.

#include "platform/text/ansi_string.h"

class QComboBox;
class QPushButton;

// The box's name: the item a typed text chose stands in its own letter case.
AnsiString BoxName(const QComboBox& box);

class TBikeBox {
 public:
  TBikeBox(QComboBox& box, QPushButton& add, QPushButton& remove);

  // The list file's names become the entries (when the file exists).
  void Load(const AnsiString& path);
  // Chooses the entry of the text, ignoring case, and enables the button that applies.
  void TextChanged();
  void Add();
  void Remove();
  // False when the list could not be written.
  bool LastSaveOk() const { return saved_; }

 private:
  void Save();

  QComboBox& box_;
  QPushButton& add_;
  QPushButton& remove_;
  AnsiString path_;
  bool saved_ = true;
};
