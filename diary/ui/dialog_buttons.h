#pragma once
// The closing buttons of the diary's small dialogs: "&OK" (the default) and "&Storno" at the
// right of one row.

class QHBoxLayout;
class QPushButton;
class QWidget;

struct TOkCancelButtons {
  QPushButton* OK;
  QPushButton* Cancel;
  QHBoxLayout* Row;
};

// Named "BOK" and "BStorno"; the row is for the caller's layout.
TOkCancelButtons MakeOkCancelButtons(QWidget* dialog);
