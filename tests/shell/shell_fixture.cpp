/*
 * Runs a main window without a user by answering its modal dialogs from a queue. The helpers
 * append functions to the queue, and a modal hook installed in SetUp passes each dialog to Answer,
 * which takes the front function and runs it on the dialog. Answers must therefore be queued in
 * the order the dialogs will appear, before the command that opens them. A dialog with no answer
 * left, a dialog of the wrong kind and an answer never asked for all fail the test.
 */
#include "tests/shell/shell_fixture.h"

#include <QFileDialog>
#include <filesystem>
#include <system_error>
#include <QListWidget>
#include <QTabWidget>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "language/message_texts.h"
#include "model/constants.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "preferences/ui/settings_dialog.h"
#include "shell/command_line.h"
#include "shell/component_state.h"
#include "tools/region_generator.h"

void ShellTest::SetUp() {
  SettingsTest::SetUp();
  maps = dir_ / "maps/";
  ASSERT_TRUE(ForceDirectories(maps));
  layout.Ids = {105, 106, 107};
  preferences.ReadSettings(TRegIniFile(RegistryKeyPath));
  // Assigned after the stored settings are read, so that a stored maps folder cannot take the
  // place of the scratch one.
  preferences.ProstrediSlozkaMap = maps;
  FNast = &preferences;
  FZprava = &box;
  FOblast = &openMap;
  SetCommandLine({"snehostopy"});
  hook_ = std::make_unique<TModalHookScope>([this](QDialog& dialog) { Answer(dialog); });
}

void ShellTest::TearDown() {
  // The window goes first, while the hook and the global forms are still in place for whatever its
  // destruction needs.
  window.reset();
  hook_.reset();
  EXPECT_TRUE(answers_.empty()) << answers_.size() << " answers were not asked for";
  FZprava = nullptr;
  FOblast = nullptr;
  FNast = nullptr;
  SetCommandLine({});
  SettingsTest::TearDown();
}

TForm1& ShellTest::Window() {
  // After window.reset() the next call builds a new window, which is how a test imitates a second
  // run of the program.
  if (window == nullptr) window = std::make_unique<TForm1>();
  return *window;
}

void ShellTest::InstallSeamMaps() { ASSERT_TRUE(WriteSeamRegions(maps, layout, 3)); }

void ShellTest::InstallSampleRegion() {
  std::unique_ptr<TOblast> sample = GenerateSampleRegion(SampleRegionSeed);
  ASSERT_TRUE(SaveGeneratedRegion(*sample, maps));
}

void ShellTest::OpenMaps(std::initializer_list<int> ids) {
  TForm1& form = Window();
  // The folder is scanned again because maps may have been installed after the window was made.
  form.Catalogue->ScanMapFolder(maps);
  if (form.WorkingMap != nullptr) form.CloseMap();
  form.Catalogue->OpenHeaders->Clear();
  for (int id : ids) {
    THlavickaOblasti* header = form.Catalogue->Headers->FindById(id);
    // An unknown number leaves this helper before the working map is built; the calling test
    // itself goes on.
    ASSERT_NE(header, nullptr) << id;
    form.Catalogue->OpenHeaders->Add(header);
  }
  form.BuildWorkingMap(true);
}

void ShellTest::MarkMapModified() {
  Window().SetMapModified(true);
}

void ShellTest::AnswerButton(int answer) {
  answers_.push_back([answer](QDialog& dialog) {
    auto* message = dynamic_cast<TFZprava*>(&dialog);
    ASSERT_NE(message, nullptr) << "a message box was expected";
    // Answers 0, 1 and 2 end up as the positions of B1, B2 and B3, and 3 also leads to B3. Other
    // numbers would index outside the array.
    QPushButton* buttons[] = {message->B1, message->B2, message->B3};
    const int set = message->Buttons;
    // The button of the answer in its set: the third button answers Cancel and All.
    const int index = answer == 3 || (answer == 2 && set == 1) ? 2 : answer;
    // A button not offered by this box fails the test here, before a click on a hidden button
    // could pass for an answer.
    ASSERT_TRUE(buttons[index]->isVisible()) << "no button for answer " << answer << " in set " << set;
    buttons[index]->click();
  });
}

void ShellTest::AnswerFile(const AnsiString& fileName) {
  answers_.push_back([fileName](QDialog& dialog) {
    auto* files = dynamic_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr) << "a file dialog was expected";
    files->selectFile(QString::fromStdString(NativePath(fileName)));
    // QFileDialog makes accept protected while QDialog has it public, hence the cast; the call is
    // virtual and still runs the file dialog's own version.
    static_cast<QDialog*>(files)->accept();  // what the dialog's own button does
  });
}

void ShellTest::CancelFile() {
  answers_.push_back([](QDialog& dialog) {
    ASSERT_NE(dynamic_cast<QFileDialog*>(&dialog), nullptr) << "a file dialog was expected";
    dialog.reject();
  });
}

void ShellTest::AnswerDialog(std::function<void(QDialog&)> answer) { answers_.push_back(std::move(answer)); }

AnsiString ShellTest::Message(const char* key) { return Window().Messages->Text(key); }

void ShellTest::AnswerOpenMaps(std::initializer_list<int> ids) {
  // The numbers are copied into a vector because the array behind an initializer list is gone by
  // the time the dialog opens.
  answers_.push_back([wanted = std::vector<int>(ids)](QDialog& dialog) {
    auto* form = dynamic_cast<TFOblast*>(&dialog);
    ASSERT_NE(form, nullptr) << "the open-map dialog was expected";
    if (wanted.empty()) {
      form->BStorno->click();
      return;
    }
    for (int id : wanted) {
      bool found = false;
      for (int tab = 0; tab < 3 && !found; ++tab) {
        QListWidget* list = form->LVOblasti[static_cast<std::size_t>(tab)];
        for (int row = 0; row < list->count() && !found; ++row) {
          if (TFOblast::RowHeader(list->item(row))->ID != id) continue;
          // The tab is switched along with the tick, so the dialog is confirmed on the tab of the
          // last number given.
          form->PCOblasti->setCurrentIndex(tab);
          list->item(row)->setCheckState(Qt::Checked);
          found = true;
        }
      }
      ASSERT_TRUE(found) << "map " << id << " is not listed";
    }
    form->BOtevrit->click();
  });
}

void ShellTest::Answer(QDialog& dialog) {
  // Recorded before the queue is checked, so the failure message below can quote the text of an
  // unexpected message box.
  if (auto* message = dynamic_cast<TFZprava*>(&dialog)) asked.push_back(FromQString(message->LText->text()));
  if (answers_.empty()) {
    ADD_FAILURE() << "an unexpected dialog: " << dialog.windowTitle().toStdString()
                  << (asked.empty() ? "" : " after \"" + asked.back() + "\"");
    return;
  }
  // Taken off the queue before it runs: an answer may open another dialog, which comes back here
  // and must find the next answer at the front.
  const auto answer = std::move(answers_.front());
  answers_.pop_front();
  answer(dialog);
}

void RemoveFolderIfEmpty(const AnsiString& folder) {
  std::error_code ignored;
  // Removing a directory this way succeeds only when it is empty, and the error code overload
  // reports failure without throwing, so a folder still in use simply stays.
  std::filesystem::remove(NativePath(folder), ignored);
}
