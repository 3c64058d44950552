#pragma once
// Shows a TScrollBar in a QScrollBar for as long as the binding lives, and hands the user's
// scrolling back to it.

#include <QMetaObject>

#include "platform/ui/scroll_bar.h"

class QScrollBar;

class TQtScrollBinding {
 public:
  TQtScrollBinding(TScrollBar& bar, QScrollBar& widget);
  ~TQtScrollBinding();
  TQtScrollBinding(const TQtScrollBinding&) = delete;
  TQtScrollBinding& operator=(const TQtScrollBinding&) = delete;

 private:
  TScrollBar& bar_;
  QMetaObject::Connection userMoves_;
};
