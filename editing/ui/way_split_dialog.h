#pragma once
// The way-split dialog ("Rozdělení cesty místem"): how far from which end place the dividing
// place lies. It answers the distance from end place 1 and the first part's times there and
// back, which follow the distance in proportion to the way's times.

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class THrana;
class TMessageTexts;
class TUzel;

class TFRozdeleni : public QDialog {
  Q_OBJECT

 public:
  explicit TFRozdeleni(QWidget* parent = nullptr);

  // Proposes where place lies along way (without a place, half the way) and shows the dialog
  // modally; true after a valid OK, with Distance, TimeThere and TimeBack set.
  bool Execute(THrana* way, TUzel* place);

  THrana* Way = nullptr;  // not owned
  bool Result = false;
  double Distance = 0;    // km from end place 1
  int32_t TimeThere = 0;  // minutes from end place 1 to the dividing place
  int32_t TimeBack = 0;   // minutes from the dividing place back to end place 1
  TMessageTexts* Messages;

  QLabel* LDelka;
  QLineEdit* EDelka;
  QLabel* LOdMista;
  QRadioButton* RBMisto1;
  QRadioButton* RBMisto2;
  QLabel* LDelkaCesty2;
  QLabel* LDelkaCesty;
  // The times, never shown: they follow the distance.
  QWidget* PCas;
  QLabel* LAktCasTam2;
  QLabel* LAktCasTam;
  QLabel* LCasTam;
  QLineEdit* ECasTam;
  QLabel* LAktCasZpet2;
  QLabel* LAktCasZpet;
  QLabel* LCasZpet;
  QLineEdit* ECasZpet;
  QPushButton* BOK;
  QPushButton* BStorno;

  void FormCreate();
  // The typed character as the distance field takes it; 0 drops it.
  char32_t EDelkaKeyPress(char32_t key) const;
  void BOKClick();
  void BStornoClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TFRozdeleni* FRozdeleni;
