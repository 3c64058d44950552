#pragma once
// The diary summary ("Souhrn deníku"): the totals of the open diary's trips, all of them or
// those dated within a range. The further figures' group is hidden but still computed.

#include <QDialog>

#include "platform/text/ansi_string.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDenik;

class TFSouhrnDeniku : public QDialog {
  Q_OBJECT

 public:
  explicit TFSouhrnDeniku(QWidget* parent = nullptr);

  // Keeps the diary (not owned), computes the summary and shows the window modally.
  void Execute(TDenik* diary);
  void ComputeSummary();

  static AnsiString FormatDuration(double hours);
  static AnsiString FormatHeight(double metres);
  static AnsiString FormatEnergy(double kJ);

  void RBOdDoClick();
  void BZavritClick();
  // Hides the further figures and shrinks the window by their height.
  void FormCreate();

  TDenik* Diary = nullptr;

  QRadioButton* RBCelkovy;
  QRadioButton* RBOdDo;
  QDateEdit* DTPOd;
  QDateEdit* DTPDo;
  QGroupBox* GBUdaje;
  QLabel* LPocet;
  QLabel* LVzdalenost;
  QGroupBox* GBTachometr;
  QLabel* LRychlost;
  QLabel* LCas;
  QLabel* LNastoupano;
  QLabel* LSjeto;
  QLabel* LEnergie;
  QLabel* LKadence;
  QLabel* LTep;
  QLabel* LNizky;
  QLabel* LStredni;
  QLabel* LVysoky;
  QPushButton* BZavrit;
};

extern TFSouhrnDeniku* FSouhrnDeniku;
