#pragma once
// The point-entry dialog: one profile point (distance in km, height in m) or one shape point
// (latitude and longitude in decimal degrees, degrees and minutes, or degrees, minutes and
// seconds). The caller writes the present values into E1 and E2 before an edit and reads
// them after OK; the other notations follow what is typed.

#include <QDialog>

#include "platform/text/ansi_string.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TFormStateSteps;
class TMessageTexts;

class TFProfilTvar : public QDialog {
  Q_OBJECT

 public:
  explicit TFProfilTvar(QWidget* parent = nullptr);

  // kind 0 a profile point, 1 a shape point; edit false starts both values at "0.0".
  bool Execute(int kind, bool edit);
  // The notation, kept between runs.
  void RegisterStateSteps(TFormStateSteps& steps);

  bool Confirmed = false;
  bool Filling = false;
  TMessageTexts* Messages;

  QLabel* L1;
  QLabel* L2;
  QLabel* LZapis;
  QComboBox* CZapis;
  QWidget* PDesetiny;
  QLineEdit* E1;
  QLineEdit* E2;
  QWidget* PMinuty;
  QLineEdit* ESirka5;
  QLineEdit* ESirka6;
  QComboBox* CSirka7;
  QLineEdit* EDelka5;
  QLineEdit* EDelka6;
  QComboBox* CDelka7;
  QWidget* PVteriny;
  QLineEdit* ESirka1;
  QLineEdit* ESirka2;
  QLineEdit* ESirka3;
  QComboBox* CSirka4;
  QLineEdit* EDelka1;
  QLineEdit* EDelka2;
  QLineEdit* EDelka3;
  QComboBox* CDelka4;
  QPushButton* BOK;
  QPushButton* BStorno;

  void BOKClick();
  void BStornoClick();
  void CZapisChange();
  void E1Change(QLineEdit& edit);
  void ESirka1Change();
  void EDelka1Change();
  void ESirka5Change();
  void EDelka5Change();
  void ShowSeconds();
  void ShowMinutes();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowPanels(int kind);
  int kind_ = 0;
};

extern TFProfilTvar* FProfilTvar;
