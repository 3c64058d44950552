#pragma once
// "Detail trasy": a route's name, short note and difficulty, edited (mode 1) or only shown
// (mode 2). The bike type is kept by the form but not shown.

#include <QDialog>

#include "model/name_tables.h"
#include "platform/graphics/image_list.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TTrasa;

class TFDetailTrasy : public QDialog {
  Q_OBJECT

 public:
  explicit TFDetailTrasy(QWidget* parent = nullptr);

  // True when OK was pressed, also in view mode; only edit mode after OK stores back.
  bool Execute(TTrasa* route, int mode, TNazvyKonstant names);

  bool DialogResult = false;

  QLabel* LNazev;
  QLineEdit* ENazev;
  QLabel* LNarocnost;
  QComboBox* CNarocnost;
  QLabel* LTypKola;
  QComboBox* CTyp;
  QLabel* LPoznamka;
  QPlainTextEdit* MPoznamka;
  QPushButton* BOK;
  QPushButton* BStorno;
  TImageList ILNarocnost;
  TImageList ILTyp;

  // The first item whose lower-case caption begins with the typed character becomes the
  // selected one; false when none does.
  bool CNarocnostKeyPress(QComboBox& combo, const QString& typed);
  void BOKClick();
  void BStornoClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool viewMode_ = false;
};

extern TFDetailTrasy* FDetailTrasy;
