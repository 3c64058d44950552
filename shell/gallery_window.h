#pragma once
// "FFotogalerie": an empty window, created with the others and shown by nothing.

#include <QDialog>

class TFFotogalerie : public QDialog {
  Q_OBJECT

 public:
  explicit TFFotogalerie(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};

extern TFFotogalerie* FFotogalerie;
