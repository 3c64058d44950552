/*
 * Ties box and widget together in both directions. OnChange writes the text with the widget's
 * signals blocked, so that it does not come back through currentTextChanged as a user's edit.
 */
#include "platform/ui/qt_combo_box.h"

#include <QComboBox>
#include <QPointer>

#include "platform/graphics/qt_string.h"

namespace {
void Show(const TComboBox& box, QComboBox& widget) {
  const QSignalBlocker quiet(widget);  // the program's changes are not the user's edits
  widget.setEditText(ToQString(box.Text()));
}
}  // namespace

TQtComboBinding::TQtComboBinding(TComboBox& box, QComboBox& widget) : box_(box) {
  widget.setEditable(true);
  Show(box, widget);
  // The guarded pointer turns null when the widget is destroyed first, and later changes then show
  // nowhere.
  box.OnChange = [target = QPointer<QComboBox>(&widget)](const TComboBox& b) {
    if (target) Show(b, *target);
  };
  userEdits_ = QObject::connect(&widget, &QComboBox::currentTextChanged,
                                [&box](const QString& text) { box.UserChangedText(FromQString(text)); });
}

TQtComboBinding::~TQtComboBinding() {
  // The connection holds a reference to the box, so it is cut here; the box must outlive the
  // binding.
  QObject::disconnect(userEdits_);
  box_.OnChange = nullptr;
}
