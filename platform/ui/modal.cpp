#include "platform/ui/modal.h"

#include <QDialog>
#include <utility>

namespace {
TModalHook& Hook() {
  static TModalHook hook;
  return hook;
}
}  // namespace

int ExecuteModal(QDialog& dialog) {
  // A copy: the hook may show a dialog of its own, or change the hook.
  const TModalHook hook = Hook();
  if (!hook) return dialog.exec();
  dialog.setResult(QDialog::Rejected);
  dialog.show();
  hook(dialog);
  if (dialog.isVisible()) dialog.close();
  return dialog.result();
}

void SetModalHook(TModalHook hook) { Hook() = std::move(hook); }

TModalHookScope::TModalHookScope(TModalHook hook) : previous_(std::exchange(Hook(), std::move(hook))) {}

TModalHookScope::~TModalHookScope() { Hook() = std::move(previous_); }
