/*
 * Runs the settings dialog without a user: a modal hook takes each dialog that opens and passes it
 * to the next queued answer. Answers must be queued before Execute is called, and TearDown fails
 * the test if some were never used. The dialog is made at first use and then kept from one Execute
 * to the next, until Remake drops it.
 */
#include "tests/preferences/ui/settings_dialog_fixture.h"

#include <QPushButton>
#include <fstream>
#include <sstream>

#include "model/constants.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/screen_dpi.h"

void SettingsDialogTest::SetUp() {
  SettingsTest::SetUp();
  names.Fill(TIniFile());
  FZprava = &box;
  hook_ = std::make_unique<TModalHookScope>([this](QDialog& dialog) {
    if (answers_.empty()) {
      ADD_FAILURE() << "an unexpected dialog: " << dialog.objectName().toStdString();
      return;
    }
    // The answer leaves the queue before it runs, because it may open another dialog, which enters
    // this hook again and needs its own answer at the front.
    const auto answer = std::move(answers_.front());
    answers_.pop_front();
    answer(dialog);
  });
}

void SettingsDialogTest::TearDown() {
  dialog_.reset();
  hook_.reset();
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " answers were not asked for";
  FZprava = nullptr;
  SetScreenPixelsPerInchOverride(0);
  SettingsTest::TearDown();
}

TFNast& SettingsDialogTest::Dialog() {
  if (dialog_ == nullptr) {
    dialog_ = std::make_unique<TFNast>();
    dialog_->FormCreate();
  }
  return *dialog_;
}

bool SettingsDialogTest::Execute(QWidget* page) { return Dialog().Execute(page, nullptr, names); }

void SettingsDialogTest::AnswerSettings(std::function<void(TFNast&)> answer) {
  Answer([answer = std::move(answer)](QDialog& dialog) {
    auto* settings = dynamic_cast<TFNast*>(&dialog);
    ASSERT_NE(settings, nullptr) << "the settings dialog was expected";
    answer(*settings);
  });
}

// Button 0 clicks B1, another value B2.
void SettingsDialogTest::AnswerMessage(int button) {
  Answer([button](QDialog& dialog) {
    auto* message = dynamic_cast<TFZprava*>(&dialog);
    ASSERT_NE(message, nullptr) << "a message box was expected";
    (button == 0 ? message->B1 : message->B2)->click();
  });
}

std::string SettingsDialogTest::SettingsBytes() const {
  std::ifstream file(TRegIniFile::FileNameForKey(RegistryKeyPath), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

TNastaveni StoredPart(TNastaveni values) {
  values.Accepted = false;
  values.RouteSettingsChanged = false;
  values.LanguageChanged = false;
  return values;
}
