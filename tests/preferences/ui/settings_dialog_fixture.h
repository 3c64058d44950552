#pragma once
// The settings dialog over a scratch settings file, with the message box, and a modal hook
// that hands the dialog (and whatever it opens in turn) to the test's answers in order.

#include <gtest/gtest.h>

#include <QDialog>
#include <deque>
#include <functional>
#include <memory>

#include "model/name_tables.h"
#include "model/ui/message_box.h"
#include "platform/ui/modal.h"
#include "preferences/ui/settings_dialog.h"
#include "tests/preferences/settings_fixture.h"

class SettingsDialogTest : public SettingsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The dialog made and read from the settings file; made again at the next call after Remake.
  TFNast& Dialog();
  void Remake() { dialog_.reset(); }
  // Opens the dialog on page (the route-search page for null); the next answers in turn
  // answer it and the dialogs it opens.
  bool Execute(QWidget* page = nullptr);
  void Answer(std::function<void(QDialog&)> answer) { answers_.push_back(std::move(answer)); }
  void AnswerSettings(std::function<void(TFNast&)> answer);
  void AnswerMessage(int button);
  // The settings file's bytes; empty when there is none.
  std::string SettingsBytes() const;
  // The preferences part of the dialog.
  TNastaveni Values() { return static_cast<TNastaveni&>(Dialog()); }

  TNazvyKonstant names;
  TFZprava box;

 private:
  std::unique_ptr<TFNast> dialog_;
  std::deque<std::function<void(QDialog&)>> answers_;
  std::unique_ptr<TModalHookScope> hook_;
};

// The preferences with what is not stored made equal, for comparisons.
TNastaveni StoredPart(TNastaveni values);
