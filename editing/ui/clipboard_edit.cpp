#include "editing/ui/clipboard_edit.h"

#include <QLineEdit>
#include <limits>

#include "editing/ui/named_control.h"
#include "platform/graphics/qt_string.h"

void TEditClipboard::Copy(const AnsiString& text) {
  carrier_.setText(ToQString(text));
  carrier_.selectAll();
  carrier_.copy();
}

AnsiString TEditClipboard::Paste() {
  carrier_.clear();
  carrier_.paste();
  return FromQString(carrier_.text());
}

QLineEdit* TEditClipboard::NewCarrier(QWidget* parent) {
  auto* edit = Named(new QLineEdit(parent), "ESchranka", -1);
  // A record's texts may run far past a line edit's usual limit of 32767 characters.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setVisible(false);
  return edit;
}
