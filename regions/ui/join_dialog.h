#pragma once
// The join dialog ("Připojitelná mapa"): the neighbouring map that can be joined to this
// one and the side on which it lies.

#include <QDialog>

#include "platform/text/ansi_string.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TMessageTexts;
class TStat;
struct TNazvyKonstant;
struct TSpojOblast;

class TFSpojenaOblast : public QDialog {
  Q_OBJECT

 public:
  explicit TFSpojenaOblast(QWidget* parent = nullptr);

  // Stores the side and, when not empty, the map field on OK; a map field that is not a
  // whole number says so and keeps the dialog open.
  bool Execute(TSpojOblast& join, TStat* catalogue, const TNazvyKonstant& names);

  TStat* Catalogue = nullptr;  // not owned
  bool Confirmed = false;
  AnsiString NotWholeNumberMessage;

  QLabel* LIDOblasti;
  QLineEdit* EIDOblasti;
  QPushButton* BOblasti;
  QLabel* LPoloha;
  QComboBox* CPoloha;
  QPushButton* BOK;
  QPushButton* BStorno;
  TMessageTexts* Messages;

  void BOKClick();
  void BStornoClick();
  void BOblastiClick();
};

extern TFSpojenaOblast* FSpojenaOblast;
