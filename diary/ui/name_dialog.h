#pragma once
// The diary's small name dialog ("Uložit"): created with the other forms, shown by nothing.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TFUlozit : public QDialog {
  Q_OBJECT

 public:
  explicit TFUlozit(QWidget* parent = nullptr);

  QLineEdit* ENazev;
  QPushButton* BOK = nullptr;
  QPushButton* BStorno = nullptr;
};

extern TFUlozit* FUlozit;
