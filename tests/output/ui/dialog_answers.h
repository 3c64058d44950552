#pragma once
// Scripted answers for the dialogs a form shows: each modal dialog takes the next answer;
// message boxes are recorded and closed with OK when no answer is left for them.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/ui/message_box.h"
#include "platform/ui/modal.h"

class TDialogAnswers {
 public:
  TDialogAnswers()
      : hook_(std::make_unique<TModalHookScope>([this](QDialog& dialog) { Answer(dialog); })) {}
  ~TDialogAnswers() { EXPECT_TRUE(answers_.empty()) << answers_.size() << " answers were not asked for"; }

  void Then(std::function<void(QDialog&)> answer) { answers_.push_back(std::move(answer)); }
  std::vector<std::string> Messages;  // UTF-8

 private:
  void Answer(QDialog& dialog) {
    auto* message = dynamic_cast<TFZprava*>(&dialog);
    if (message != nullptr) Messages.push_back(message->LText->text().toStdString());
    if (answers_.empty()) {
      if (message != nullptr) return message->B1->click();
      ADD_FAILURE() << "an unexpected dialog: " << dialog.objectName().toStdString();
      return;
    }
    const auto answer = std::move(answers_.front());
    answers_.pop_front();
    answer(dialog);
  }

  std::deque<std::function<void(QDialog&)>> answers_;
  std::unique_ptr<TModalHookScope> hook_;
};
