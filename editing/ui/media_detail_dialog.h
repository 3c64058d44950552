#pragma once
// "Úprava média": the file name and description of one media item of the working map. OK
// refuses an empty name and one another item answers to, since places and the attach check
// find media by name; a confirmed change is one journal line. The item's bytes stay.

#include <QDialog>

#include "platform/text/ansi_string.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TData;
class TMessageTexts;
class TOblast;

class TFDetailMedia : public QDialog {
  Q_OBJECT

 public:
  explicit TFDetailMedia(QWidget* parent = nullptr);

  // True when closed through OK: the item then has the new name and description and the
  // region one "UPRAVA " line more. Otherwise nothing changes.
  bool Execute(TData* item, TOblast* region);

  TData* Item = nullptr;     // not owned
  TOblast* Region = nullptr;  // not owned
  bool Confirmed = false;

  QLabel* LID;
  QLineEdit* EID;
  QLabel* LNazev;
  QLineEdit* ENazev;
  QLabel* LPoznamka;
  QLineEdit* EPoznamka;
  QLabel* LDruh;
  QComboBox* CDruh;
  QPushButton* BOK;
  QPushButton* BStorno;
  TMessageTexts* Messages;

  void BOKClick();
  void BStornoClick();
};

extern TFDetailMedia* FDetailMedia;
