#pragma once
// What the seam and join dialogs share: the layout, the "Oblasti..." and "Mapy..." button
// (one map chosen in the open-map dialog), and the check of the ID fields.

#include <initializer_list>

#include "platform/text/ansi_string.h"

class QDialog;
class QLineEdit;
class QPushButton;
class QWidget;
class TStat;

template <typename TWidget>
TWidget* Named(TWidget* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// The seam and join dialogs' layout: the rows of controls on a grid, and OK (the default)
// and cancel at the bottom right.
void LayOutIdDialog(QDialog& dialog, std::initializer_list<std::initializer_list<QWidget*>> rows, QPushButton& ok,
                    QPushButton& cancel);

// Puts the chosen map's number into field; a cancelled choice leaves the field as it was.
void ChooseMapInto(QLineEdit& field, TStat* catalogue);
// Whether the fields hold empty texts or whole numbers; else the message is shown, the first
// bad field gets the focus, and false.
bool CheckIdFields(std::initializer_list<QLineEdit*> fields, const AnsiString& message);
