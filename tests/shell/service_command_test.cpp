// The service records: this edition's menus do not reach them, but the main window's handler
// opens the window, and both of its forms are in the language file in creation order.

#include <gtest/gtest.h>

#include <QPushButton>

#include "diary/ui/record_dialog.h"
#include "diary/ui/service_window.h"
#include "platform/files/file_io.h"
#include "tests/shell/shell_fixture.h"

namespace {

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
  ASSERT_NE(window, AnsiString::npos);
  ASSERT_NE(editor, AnsiString::npos);
  EXPECT_LT(window, editor);
  for (const char* line : {"UlozitServis=Servis byl upraven, maj\xED se zm\xECny ulo\x9Eit?", "KoloNevybrano=(kolo nevybr\xE1no)",
                           "BPridat=P\xF8idat z\xE1znam..."})
    EXPECT_NE(text.find(line, window), AnsiString::npos) << line;
  EXPECT_NE(text.find("NeplatnaCena=", editor), AnsiString::npos);
}

}  // namespace
