#pragma once
// Shows the text of a TComboBox in an editable QComboBox for as long as the binding lives,
// and hands the user's edits back to it.

#include <QMetaObject>

#include "platform/ui/combo_box.h"

class QComboBox;

class TQtComboBinding {
 public:
  TQtComboBinding(TComboBox& box, QComboBox& widget);
  ~TQtComboBinding();
  TQtComboBinding(const TQtComboBinding&) = delete;
  TQtComboBinding& operator=(const TQtComboBinding&) = delete;

 private:
  TComboBox& box_;
  QMetaObject::Connection userEdits_;
};
