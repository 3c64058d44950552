/*
 * Keeps the box, its two buttons and the list file in step. TextChanged matches the text with an
 * entry and sets the buttons by the outcome; Add and Remove change the entries, set the buttons
 * themselves and save the whole list to the path that Load was given.
 */
#include "diary/ui/bike_box.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>

#include "diary/name_list_file.h"
#include "platform/files/file_system.h"
#include "platform/graphics/qt_string.h"

AnsiString BoxName(const QComboBox& box) {
  const QString text = box.currentText();
  const int index = box.currentIndex();
  // The current entry counts only while the text still matches it: with "Silver" chosen, "silver"
  // gives "Silver", but "silver 2" is returned as typed.
  if (index >= 0 && box.itemText(index).toLower() == text.toLower()) return FromQString(box.itemText(index));
  return FromQString(text);
}

namespace {

int EntryOf(const QComboBox& box, const QString& text) {
  const QString wanted = text.toLower();
  for (int i = 0; i < box.count(); ++i)
    if (box.itemText(i).toLower() == wanted) return i;
  return -1;
}

}  // namespace

TBikeBox::TBikeBox(QComboBox& box, QPushButton& add, QPushButton& remove) : box_(box), add_(add), remove_(remove) {
  add_.setEnabled(false);
  remove_.setEnabled(false);
}

void TBikeBox::Load(const AnsiString& path) {
  path_ = path;
  if (!FileExists(path)) return;
  // Signals are held back so that no listener sees the half-filled box.
  const QSignalBlocker quiet(&box_);
  const QString text = box_.currentText();
  box_.clear();
  const TStringList names = LoadNameList(path);
  for (int i = 0; i < names.Count(); ++i) box_.addItem(ToQString(names[i]));
  box_.setCurrentIndex(-1);
  // Choosing index -1 empties the edit line, so the text kept above is put back afterwards.
  box_.setEditText(text);
}

void TBikeBox::TextChanged() {
  const QString text = box_.currentText();
  if (text.isEmpty()) {
    add_.setEnabled(false);
    remove_.setEnabled(false);
    return;
  }
  const int entry = EntryOf(box_, text);
  if (entry >= 0 && box_.currentIndex() != entry) {
    const QSignalBlocker quiet(&box_);
    box_.setCurrentIndex(entry);
    // Choosing an entry replaces the text with the entry's spelling; the typed letters are
    // restored.
    box_.setEditText(text);
  }
  add_.setEnabled(entry < 0);
  remove_.setEnabled(entry >= 0);
}

void TBikeBox::Add() {
  const QString text = box_.currentText();
  {
    const QSignalBlocker quiet(&box_);
    // No check for duplicates is made here; TextChanged enables the button just for a text without
    // an entry.
    box_.addItem(text);
    box_.setCurrentIndex(box_.count() - 1);
  }
  add_.setEnabled(false);
  remove_.setEnabled(true);
  Save();
}

void TBikeBox::Remove() {
  const int entry = EntryOf(box_, box_.currentText());
  if (entry >= 0) {
    const QSignalBlocker quiet(&box_);
    const QString text = box_.currentText();
    box_.removeItem(entry);
    box_.setCurrentIndex(-1);
    // The removed name stays as free text, so it can be added again at once.
    box_.setEditText(text);
  }
  add_.setEnabled(true);
  remove_.setEnabled(false);
  Save();
}

void TBikeBox::Save() {
  TStringList names;
  for (int i = 0; i < box_.count(); ++i) names.Add(FromQString(box_.itemText(i)));
  saved_ = SaveNameList(path_, names);
}
