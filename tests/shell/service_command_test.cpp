// The service records: this edition's menus do not reach them, but the main window's handler
// opens the window, and both of its forms are in the language file in creation order.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QStringList>
#include <string>

#include "diary/ui/record_dialog.h"
#include "diary/ui/service_window.h"
#include "model/program_folders.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Drives the main window's service handler and its language-file command against a service window
// and a record editor owned by the fixture, then compares the README with the commands the window
// really shows. Both forms are published through globals after the base setup and withdrawn only
// after the base teardown has destroyed the main window, so the window never outlives what those
// pointers refer to. An answer has to be queued before the call that opens its dialog, because it
// runs inside that call.
class ServiceCommand : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    FServis = &service;
    FZaznam = &record;
  }
  void TearDown() override {
    ShellTest::TearDown();
    FServis = nullptr;
    FZaznam = nullptr;
  }
  TFServis service;
  TFZaznam record;
  TScratchFolder folder;
};

TEST_F(ServiceCommand, TheHandlerOpensTheServiceRecordsWindow) {
  TForm1& form = Window();
  bool shown = false;
  AnswerDialog([&](QDialog& dialog) {
    shown = dynamic_cast<TFServis*>(&dialog) != nullptr;
    dialog.close();
  });
  form.MServisClick();
  EXPECT_TRUE(shown);
  // The handler is called directly above because no child object carries either name, so there is
  // no menu action or button to trigger.
  EXPECT_EQ(form.findChild<QObject*>("MServis"), nullptr);
  EXPECT_EQ(form.findChild<QObject*>("BServis"), nullptr);
}

TEST_F(ServiceCommand, BothFormsAreInTheLanguageFileInCreationOrder) {
  TForm1& form = Window();
  const AnsiString file = folder / "novy.ini";
  AnswerFile(file);
  form.MJazykClick();
  const AnsiString text = ReadFileBytes(file).value_or(std::string());
  const std::size_t window = text.find("[FServis]");
  const std::size_t editor = text.find("[FZaznam]");
  // A missing section has to stop the test here: npos is the largest value of its type, so the
  // order check below would pass with the editor's section absent.
  ASSERT_NE(window, AnsiString::npos);
  ASSERT_NE(editor, AnsiString::npos);
  EXPECT_LT(window, editor);
  // The escapes are Windows-1250 bytes, such as \x9E for ž. Each is followed by a character that
  // is not a hexadecimal digit, since one would be read as part of the escape.
  for (const char* line : {"UlozitServis=Servis byl upraven, maj\xED se zm\xECny ulo\x9Eit?", "KoloNevybrano=(kolo nevybr\xE1no)",
                           "BPridat=P\xF8idat z\xE1znam..."})
    EXPECT_NE(text.find(line, window), AnsiString::npos) << line;
  EXPECT_NE(text.find("NeplatnaCena=", editor), AnsiString::npos);
}

// The README names every command the windows leave out, each by the caption the user would
// look for, and the world outline the installation does not ship.
TEST_F(ServiceCommand, TheReadmeNamesEveryCommandTheMenusAndToolBarsLeaveOut) {
  TForm1& form = Window();
  const std::string readme =
      ReadFileBytes(std::string(SNEHOSTOPY_TEST_DATA) + "/../../README.md").value_or("");
  ASSERT_FALSE(readme.empty());
  // If the heading is missing, find gives npos and substr throws, which fails the test instead of
  // searching the whole README.
  const std::string section = readme.substr(readme.find("## What it does not do"));
  QStringList offered;
  for (const QAction* action : form.findChildren<QAction*>()) {
    if (action->isVisible()) offered << action->text().remove('&') << action->toolTip().remove('&');
  }
  for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
    // The window is not shown in this test, so isVisible would be false for all its buttons;
    // isHidden tells only of those hidden themselves.
    if (!button->isHidden()) offered << button->toolTip();
  }
  const char* const absent[] = {"Servisní záznamy...",
                                "Značené trasy...",
                                "Otevřít značenou trasu...",
                                "On-line deník...",
                                "Otevřít trasu z on-line deníku...",
                                "Do on-line deníku...",
                                "Výletu do on-line deníku...",
                                "Export výletu do on-line deníku"};
  for (const char* caption : absent) {
    SCOPED_TRACE(caption);
    EXPECT_FALSE(offered.contains(QString::fromUtf8(caption)));
    EXPECT_NE(section.find("\"" + std::string(caption) + "\""), std::string::npos);
  }
  EXPECT_NE(section.find("`svet.map`"), std::string::npos);
  EXPECT_FALSE(FileExists(ProgramFolder() + "svet.map"));
}

}  // namespace
