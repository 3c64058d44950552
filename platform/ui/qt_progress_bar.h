#pragma once
// Shows a TProgressBar in a QProgressBar for as long as the binding lives.

#include "platform/ui/progress_bar.h"

class QProgressBar;

class TQtProgressBinding {
 public:
  TQtProgressBinding(TProgressBar& bar, QProgressBar& widget);
  ~TQtProgressBinding();
  TQtProgressBinding(const TQtProgressBinding&) = delete;
  TQtProgressBinding& operator=(const TQtProgressBinding&) = delete;

 private:
  TProgressBar& bar_;
};
