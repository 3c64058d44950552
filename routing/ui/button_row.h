#pragma once
// The row of a dialog's closing buttons, right-aligned.

#include <QHBoxLayout>
#include <QPushButton>
#include <initializer_list>

inline QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QPushButton* button : buttons) row->addWidget(button);
  return row;
}
