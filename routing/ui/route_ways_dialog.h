#pragma once
// "Vlastnosti cest v trase": one way type or marking to add to or remove from every way of
// the current route, with the marking names, way names and notes to go with it. The caller
// reads the controls after OK and edits the ways.

#include <QDialog>

#include "model/name_tables.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TImageList;

class TFCesty : public QDialog {
  Q_OBJECT

 public:
  explicit TFCesty(QWidget* parent = nullptr);

  // True when OK was pressed.
  bool Execute(TNazvyKonstant names);
  // The itinerary's icon list for the property pictograms (may be null).
  void SetListImages(const TImageList* images) { images_ = images; }

  bool DialogResult = false;

  QGroupBox* GBAkce;
  QRadioButton* RBPridat;
  QRadioButton* RBOdebrat;
  QLabel* LVlastnosti;
  QComboBox* CVlastnosti;
  QLabel* LCislaTras;
  QLineEdit* ECislaTras;
  QLabel* LNazev;
  QLineEdit* ENazev;
  QLabel* LPoznamka;
  QLineEdit* EPoznamka;
  QCheckBox* CBSmer;
  QWidget* PCas;
  QLabel* LCasTam;
  QLineEdit* ECasTam;
  QLabel* LCasZpet;
  QLineEdit* ECasZpet;
  QPushButton* BOK;
  QPushButton* BStorno;

  void CVlastnostiChange();
  void ECasTamChange();
  void BOKClick();
  void BStornoClick();

 private:
  const TImageList* images_ = nullptr;
};

extern TFCesty* FCesty;
