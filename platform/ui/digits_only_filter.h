#pragma once
// An event filter for number boxes: keys that type anything but a digit go nowhere, while
// backspace and the keys that move between controls or close the dialog pass.

#include <QObject>

class TDigitsOnly : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
