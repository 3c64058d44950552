#pragma once
// "Nastavení zobrazení tras": whether the route list shows details, and whether routes
// without a difficulty get one from two length-and-climb limits. The seven values live here
// and are kept in the section "FNastTras" of the saved state.

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TFormStateSteps;
class TRegIniFile;

class TFNastTras : public QDialog {
  Q_OBJECT

 public:
  explicit TFNastTras(QWidget* parent = nullptr);

  // True when OK was pressed; only then are the controls copied into the values.
  bool Execute();

  bool DialogResult = false;
  bool Detaily = true;
  bool AutoNarocnost = true;
  bool AutoTyp = true;
  int LehkaVzdalenost = 15;     // km
  int LehkeStoupani = 300;      // m
  int StredniVzdalenost = 25;   // km
  int StredniStoupani = 700;    // m

  void ReadState(const TRegIniFile& store);
  void WriteState(TRegIniFile& store) const;
  // The read and write of the section at their places in the saved-state order.
  void RegisterState(TFormStateSteps& steps);

  QCheckBox* CBDetaily;
  QCheckBox* CBAutoNarocnost;
  QCheckBox* CBAutoTyp;
  QLabel* LLehka;
  QLabel* LLehkaVzdalenost;
  QSpinBox* SELehkaVzdalenost;
  QLabel* LLehkeStoupani;
  QSpinBox* SELehkeStoupani;
  QLabel* LLehkaM;
  QLabel* LStredni;
  QLabel* LStredniVzdalenost;
  QSpinBox* SEStredniVzdalenost;
  QLabel* LStredniStoupani;
  QSpinBox* SEStredniStoupani;
  QLabel* LStredniM;
  QPushButton* BOK;
  QPushButton* BStorno;

  void BOKClick();
  void BStornoClick();
};

extern TFNastTras* FNastTras;
