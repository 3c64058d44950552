#pragma once
// The diary list's column chooser ("Nastavení deníku"); the diary window fills the check list
// with its columns beforehand and reads the checks afterwards.

#include <QDialog>

class QListWidget;
class QPushButton;

class TFNastDeniku : public QDialog {
  Q_OBJECT

 public:
  explicit TFNastDeniku(QWidget* parent = nullptr);

  // True when "&OK" closed it.
  bool Execute();

  bool Result = false;

  void BOKClick();
  void BStornoClick();

  QListWidget* CLBSloupce;
  QPushButton* BOK = nullptr;
  QPushButton* BStorno = nullptr;
};

extern TFNastDeniku* FNastDeniku;
