#pragma once
// Every modal dialog of the program is shown through ExecuteModal, so that a test can answer
// it: with a hook set, the dialog is shown without an event loop of its own, the hook fills
// its controls and presses a button, and whatever the hook leaves open is closed as the
// window's close button would close it. No test waits on a dialog.

#include <functional>

class QDialog;

using TModalHook = std::function<void(QDialog& dialog)>;

// The dialog's result code (QDialog::Accepted or Rejected, or what done() was given).
int ExecuteModal(QDialog& dialog);

// An empty hook shows dialogs for real again.
void SetModalHook(TModalHook hook);

// Sets a hook for its lifetime and puts back the one before.
class TModalHookScope {
 public:
  explicit TModalHookScope(TModalHook hook);
  ~TModalHookScope();
  TModalHookScope(const TModalHookScope&) = delete;
  TModalHookScope& operator=(const TModalHookScope&) = delete;

 private:
  TModalHook previous_;
};
