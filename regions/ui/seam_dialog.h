#pragma once
// The seam dialog ("Šev"): the map and the place in it to which a place of this map is
// joined across the border.

#include <QDialog>

#include "platform/text/ansi_string.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TMessageTexts;
class TStat;
struct TSev;

class TFSev : public QDialog {
  Q_OBJECT

 public:
  explicit TFSev(QWidget* parent = nullptr);

  // Stores the fields on OK: an empty one keeps the seam's value. OK with a field that is
  // not a whole number says so and keeps the dialog open, storing nothing.
  bool Execute(TSev& seam, TStat* catalogue);

  TStat* Catalogue = nullptr;  // not owned
  bool Confirmed = false;
  AnsiString NotWholeNumberMessage;

  QLabel* LIDOblasti;
  QLineEdit* EIDOblasti;
  QLabel* LIDMista;
  QLineEdit* EIDUzlu;
  QPushButton* BOblasti;
  QPushButton* BOK;
  QPushButton* BStorno;
  TMessageTexts* Messages;

  void BOKClick();
  void BStornoClick();
  void BOblastiClick();
};

extern TFSev* FSev;
