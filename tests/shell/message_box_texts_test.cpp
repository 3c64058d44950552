/*
 * Checks that a message box bound to its texts starts with Czech captions, takes those the
 * language file has, and keeps the Czech ones for missing keys.
 */
#include "shell/message_box_texts.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <fstream>
#include <vector>

#include "language/language_file.h"
#include "language/language_loader.h"
#include "model/name_tables.h"
#include "model/ui/message_box.h"
#include "preferences/preference_values.h"
#include "tests/platform/files/scratch_folder.h"

namespace {

// The message box's captions follow the language file and fall back to Czech where it has no key.
TEST(MessageBoxTexts, TheCaptionsFollowTheLanguageFile) {
  TScratchFolder folder;
  const AnsiString path = folder / "English.ini";
  std::ofstream(path, std::ios::binary) << "[FZprava]\r\nDotaz=Question\r\nInfo=Notice\r\n";

  TFZprava box;
  BindMessageBoxTexts(box);
  EXPECT_EQ(box.QuestionCaption, "Dotaz");
  TNazvyKonstant names;
  TNastaveni preferences;
  const std::vector<QWidget*> forms{&box};
  ApplyLanguage(TLanguageFile(path), forms, true, names, preferences);
  EXPECT_EQ(box.QuestionCaption, "Question");
  EXPECT_EQ(box.InfoCaption, "Notice");
  // The file has no key for errors or warnings, so these two captions stay as they were bound. The
  // escapes are single bytes, á and í in Windows-1250.
  EXPECT_EQ(box.ErrorCaption, "Chyba");
  EXPECT_EQ(box.WarningCaption, "Varov\xE1n\xED");
}

}  // namespace
