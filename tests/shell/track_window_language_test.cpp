// The track window in the language file: its section between the service record editor's and
// the GPX export options', with its menus and labels.

#include <gtest/gtest.h>

#include "diary/ui/record_dialog.h"
#include "gps/ui/export_gpx_dialog.h"
#include "gps/ui/track_window.h"
#include "platform/files/file_io.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Checks that the language file written by the main window has the track window's section in its
// place and with its texts. SetUp points the three window globals at objects the fixture owns, so
// TearDown only clears the pointers and deletes nothing.
class TrackWindowLanguage : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    FZaznam = &record;
    FStopa = &track;
    FExportGPX = &options;
  }
  void TearDown() override {
    ShellTest::TearDown();
    FZaznam = nullptr;
    FStopa = nullptr;
    FExportGPX = nullptr;
  }
  TFZaznam record;
  TFStopa track;
  TFExportGPX options;
  TScratchFolder folder;
};

TEST_F(TrackWindowLanguage, ItsSectionInCreationOrderWithItsTexts) {
  TForm1& form = Window();
  const AnsiString file = folder / "novy.ini";
  AnswerFile(file);
  form.MJazykClick();
  const AnsiString text = ReadFileBytes(file).value_or(std::string());
  const std::size_t before = text.find("[FZaznam]");
  const std::size_t section = text.find("[FStopa]");
  const std::size_t after = text.find("[FExportGPX]");
  // A missing section stops the test here, because its position is the start of the searches
  // below.
  ASSERT_NE(section, AnsiString::npos);
  EXPECT_LT(before, section);
  EXPECT_LT(section, after);
  // Each line is looked for from the section's header onwards. In the third one the letter e is
  // written as \x65, since a plain e after \xF8 would be read as another hex digit of that escape.
  for (const char* line : {"FStopa=Detail stopy nebo trasy", "MUlozitJako=&Ulo\x9Eit jako...",
                           "Pevenamstaacesty1=P\xF8\x65ve\xEF na m\xEDsta a cesty", "LGraf=Graf",
                           "MWptsPodlePolohy=Najdi WayPoints podle polohy"})
    EXPECT_NE(text.find(line, section), AnsiString::npos) << line;
}

}  // namespace
