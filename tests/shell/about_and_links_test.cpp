// The about box and splash, and the help menu's links, opened through the desktop recorder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include "model/program_folders.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/shell/desktop_shell.h"
#include "preferences/ui/settings_dialog.h"
#include "regions/catalogue.h"
#include "routing/route_planning_messages.h"
#include "shell/about_box.h"
#include "shell/about_credits.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

namespace {

std::unique_ptr<THlavickaOblasti> Header(int32_t id, const char* name) {
  auto header = std::make_unique<THlavickaOblasti>();
  header->ID = id;
  header->Name = name;
  header->AdminName = std::string("Spravce ") + name;
  header->AdminEmail = "spravce@example.net";
  return header;
}

// The map of ID 0 stands between two others, so that skipping it must leave neither its block nor
// a second "---". Four program lines, three for "Pet", one separator and three for "Sedm" make the
// eleven lines expected.
TEST(AboutCredits, EveryMapButTheSampleOneWithOneSeparatorBetweenBlocks) {
  THlavicky headers;
  headers.Add(Header(5, "Pet"));
  headers.Add(Header(0, "Ukazka"));
  headers.Add(Header(7, "Sedm"));
  const std::vector<AnsiString> expected = {"Program", ProgramAuthorName(), "(" + ProgramAuthorEmail() + ")", "---",
                                            "Pet", "Spravce Pet", "(spravce@example.net)", "---",
                                            "Sedm", "Spravce Sedm", "(spravce@example.net)"};
  EXPECT_EQ(AboutCredits(headers), expected);
  // A sample map last: the map before it keeps its separator.
  THlavicky last;
  last.Add(Header(5, "Pet"));
  last.Add(Header(0, "Ukazka"));
  EXPECT_EQ(AboutCredits(last).back(), "---");
  // With no maps the program's own block remains, separator included: three lines and "---".
  EXPECT_EQ(AboutCredits(THlavicky()).size(), 4u);
}

// Opens the about box and the help links without a desktop. The menu commands are called directly
// on the window, shell_ collects what they would open in Urls and Documents, and setting its
// Refuses makes the opening fail. FAbout is a global that outlives a single test, so each test has
// to leave it null for the next one.
class AboutAndLinks : public ShellTest {
 protected:
  void TearDown() override {
    // The box can be a child of the main window, as in the splash test, and Qt deletes children
    // with their parent. It is therefore deleted before the base class tears down; the other way
    // round this could be a second delete. When no box was opened, deleting null does nothing.
    delete FAbout;
    FAbout = nullptr;
    ShellTest::TearDown();
  }

  TScopedRecordingShell shell_;
};

// The address of the box from the first opening is kept in first, and the second opening has to
// show the same object. Each handler is given before the menu command, because the dialog is shown
// and answered within that command.
TEST_F(AboutAndLinks, TheAboutBoxIsCreatedOnceAndShowsTheCredits) {
  InstallSeamMaps();
  TForm1& form = Window();
  form.Catalogue->ScanMapFolder(maps);
  TFAbout* first = nullptr;
  AnswerDialog([&](QDialog& shown) {
    auto& about = dynamic_cast<TFAbout&>(shown);
    first = &about;
    EXPECT_TRUE(about.BZavrit->isVisibleTo(&about));
    // Fifteen lines: four for the program, three for each of three maps, and two separators
    // between the maps' blocks.
    EXPECT_EQ(about.MVyplatniListina->toPlainText().split('\n').size(), 4 + 3 * 3 + 2);
    const QString shot = QDir::current().absoluteFilePath("about_box.png");
    about.show();
    // Handling the pending events lets the box be laid out and painted before its picture is
    // taken.
    QApplication::processEvents();
    EXPECT_TRUE(about.grab().toImage().save(shot, "PNG"));
    std::cout << "Screenshot: " << shot.toStdString() << std::endl;
    about.LAdresaWebuClick();
    about.BZavritClick();
  });
  form.MOAplikaciClick();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(FAbout, first);
  // This time the box is closed as a window, not by its button; that must not destroy it either.
  AnswerDialog([&](QDialog& shown) {
    EXPECT_EQ(&shown, first);
    shown.close();
  });
  form.MOAplikaciClick();
  EXPECT_EQ(FAbout, first);
  // The address was clicked in the first opening only, so one entry also shows that opening the
  // box again visits no page.
  EXPECT_EQ(shell_->Urls, std::vector<std::string>{"https://snehostopy.example.net/snehostopy/"});
}

// Two runs of the same fade. In the first nobody else uses the box, and Finish deletes it and
// clears FAbout. In the second the about command takes over the box while it fades, and Finish has
// to leave it alone.
TEST_F(AboutAndLinks, TheSplashFadesAndIsFreedButAnAboutBoxOpenedDuringTheFadeStays) {
  TForm1& form = Window();
  FAbout = new TFAbout(&form);
  // A QPointer turns null when its object is destroyed, so it tells a deleted box from one that
  // FAbout merely stopped pointing to.
  QPointer<TFAbout> splash = FAbout;
  FAbout->Execute(false, form.Catalogue.get());
  EXPECT_FALSE(FAbout->BZavrit->isVisibleTo(FAbout));
  form.Splash.Start(FAbout);
  while (form.Splash.Tick()) {
  }
  form.Splash.Finish();
  EXPECT_TRUE(splash.isNull());
  EXPECT_EQ(FAbout, nullptr);

  FAbout = new TFAbout(&form);
  QPointer<TFAbout> shared = FAbout;
  FAbout->Execute(false, form.Catalogue.get());
  form.Splash.Start(FAbout);
  // One step puts the fade under way before the about box is asked for.
  form.Splash.Tick();
  AnswerDialog([&](QDialog& shown) {
    // The fade goes on under the about box, which it must not free.
    while (form.Splash.Tick()) {
    }
    form.Splash.Finish();
    EXPECT_FALSE(shared.isNull());
    // The fade's steps must not leave the box the user is reading half transparent.
    EXPECT_DOUBLE_EQ(shown.windowOpacity(), 1.0);
    shown.close();
  });
  form.MOAplikaciClick();
  EXPECT_FALSE(shared.isNull());
  EXPECT_EQ(FAbout, shared.data());
}

// The recreated about box is translated from its own section: a label the file lacks becomes
// empty, value labels and pictures keep theirs; in Czech the built-in captions stay.
TEST_F(AboutAndLinks, TheRecreatedAboutBoxTakesTheLanguageFilesLabelTexts) {
  // Remembers whether the folder is this test's own, so that the end removes it only then, and
  // only if it is empty.
  const bool made = !DirectoryExists(LanguagesFolder());
  ASSERT_TRUE(ForceDirectories(LanguagesFolder()));
  // The process number keeps test programs running side by side from sharing a language file.
  const AnsiString language = "ZkusebniOProgramu-" + std::to_string(::getpid());
  const AnsiString file = LanguagesFolder() + language + ".ini";
  // LVytvoreno is left out on purpose and must come out empty. LVer and BZavrit are given texts
  // that must not be taken: the version stays 2.54 and the button keeps its Czech caption.
  ASSERT_TRUE(WriteFileAtomic(file, "[FAbout]\r\nLVerze=Version\r\nLTym=Team\r\nLVer=9.99\r\nBZavrit=Close\r\n"));
  const AnsiString czech = preferences.ProstrediJazyk;
  struct Case {
    AnsiString language;
    QString verze, vytvoreno, tym;
  };
  const Case cases[] = {{czech, QString("Verze"), QString::fromUtf8("Vytvořeno"), QString::fromUtf8("Autorský tým")},
                        {language, QString("Version"), QString(), QString("Team")}};
  TForm1& form = Window();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // An existing box would be shown again with the texts it already has; deleting it makes the
    // command build a new one in the language set below.
    delete FAbout;
    FAbout = nullptr;
    preferences.ProstrediJazyk = c.language;
    AnswerDialog([&](QDialog& shown) {
      auto& about = dynamic_cast<TFAbout&>(shown);
      EXPECT_EQ(about.LVerze->text(), c.verze);
      EXPECT_EQ(about.LVytvoreno->text(), c.vytvoreno);
      EXPECT_EQ(about.LTym->text(), c.tym);
      EXPECT_EQ(about.LVer->text(), QString("2.54"));
      EXPECT_EQ(about.BZavrit->text(), QString::fromUtf8("&Zavřít"));
      // The logo is expected exactly when its file lies in the program folder, so the check holds
      // with and without the picture.
      EXPECT_EQ(about.ILogo->pixmap().isNull(), !FileExists(ProgramFolder() + "about_logo.svg"));
      shown.close();
    });
    form.MOAplikaciClick();
  }
  // The preference outlives the window's use of it, so the first language is put back before the
  // language file goes.
  preferences.ProstrediJazyk = czech;
  DeleteFile(file);
  if (made) RemoveFolderIfEmpty(LanguagesFolder());
}

TEST_F(AboutAndLinks, TheHelpMenuOpensTheHelpPageAndTheMakersPages) {
  TForm1& form = Window();
  form.MTemataNapovedyClick();
  form.MStrankyProduktuClick();
  form.MFAQClick();
  form.MKontaktClick();
  EXPECT_EQ(shell_->Documents, std::vector<AnsiString>{ProgramFolder() + "napoveda.html"});
  EXPECT_TRUE(FileExists(ProgramFolder() + "napoveda.html"));
  EXPECT_EQ(shell_->Urls, (std::vector<std::string>{"https://snehostopy.example.net/snehostopy/",
                                                    "https://snehostopy.example.net/snehostopy/index.php?stranka=faq",
                                                    "https://snehostopy.example.net/snehostopy/index.php?stranka=kontakt"}));
}

// Each command fails to open its target and has to say so in one message box that names the target
// in full.
TEST_F(AboutAndLinks, APageOrFileTheDesktopCannotOpenIsNamedInAMessageBox) {
  TForm1& form = Window();
  shell_->Refuses = true;
  struct TCase {
    const char* Command;
    std::function<void()> Run;
    AnsiString Named;
  };
  const TCase cases[] = {
      {"help", [&] { form.MTemataNapovedyClick(); }, ProgramFolder() + "napoveda.html"},
      {"product pages", [&] { form.MStrankyProduktuClick(); }, "https://snehostopy.example.net/snehostopy/"},
      {"contact", [&] { form.MKontaktClick(); },
       "https://snehostopy.example.net/snehostopy/index.php?stranka=kontakt"},
      {"map page", [&] { form.MStrankaOblastiClick(105); },
       "https://snehostopy.example.net/snehostopy/index.php?stranka=oblast&id=105"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Command);
    // Messages pile up over the cases; clearing them lets the size of 1 below count this command
    // alone.
    asked.clear();
    // The answer has to be ready first, as the box appears while the command runs.
    AnswerButton(0);
    c.Run();
    ASSERT_EQ(asked.size(), 1u);
    // The first check shows whether the right target is named and prints the message; the second
    // compares the whole text, the target set into the "NelzeOtevrit" message.
    EXPECT_NE(asked[0].find(c.Named), AnsiString::npos) << asked[0];
    EXPECT_EQ(asked[0], WithValue(Message("NelzeOtevrit"), c.Named));
  }
}

TEST_F(AboutAndLinks, TheMapPageItemListsEveryOpenMapWithAPage) {
  InstallSeamMaps();
  TForm1& form = Window();
  form.Catalogue->ScanMapFolder(maps);
  // A map of ID 0, as the sample map is, has no page.
  THlavickaOblasti* sample = form.Catalogue->Headers->FindById(106);
  ASSERT_NE(sample, nullptr);
  // The header is looked up as 106 before its ID changes; from here on it is reached through the
  // pointer.
  sample->ID = 0;
  form.Catalogue->OpenHeaders->Clear();
  form.Catalogue->OpenHeaders->Add(form.Catalogue->Headers->FindById(105));
  form.Catalogue->OpenHeaders->Add(sample);
  form.PrepareMapPageItem();
  // Two maps are open, so the item carries a submenu, even though map 105 is the only one that
  // gets an entry in it.
  ASSERT_EQ(form.MStrankaOblasti->menu(), form.MStrankaOblastiMapy);
  ASSERT_EQ(form.MStrankaOblastiMapy->actions().size(), 1);
  EXPECT_TRUE(form.MStrankaOblasti->isEnabled());
  form.MStrankaOblastiMapy->actions()[0]->trigger();
  EXPECT_EQ(shell_->Urls, std::vector<std::string>{"https://snehostopy.example.net/snehostopy/index.php?stranka=oblast&id=105"});

  // Clearing the open list does not destroy the headers, so sample can be added again.
  form.Catalogue->OpenHeaders->Clear();
  form.Catalogue->OpenHeaders->Add(sample);
  form.PrepareMapPageItem();
  EXPECT_TRUE(form.MStrankaOblastiMapy->actions().isEmpty());
  EXPECT_FALSE(form.MStrankaOblasti->isEnabled());
  // Qt ignores trigger on a disabled action, so the one address recorded above stays the only one.
  form.MStrankaOblasti->trigger();
  EXPECT_EQ(shell_->Urls.size(), 1u);  // the sample map has no page to open
}

// The counterpart of the submenu: a single open map with a page leaves the item without a menu,
// and triggering it opens that page directly.
TEST_F(AboutAndLinks, WithOneMapOpenTheMapPageItemIsItselfTheCommand) {
  InstallSeamMaps();
  TForm1& form = Window();
  form.Catalogue->ScanMapFolder(maps);
  form.Catalogue->OpenHeaders->Clear();
  form.Catalogue->OpenHeaders->Add(form.Catalogue->Headers->FindById(106));
  form.PrepareMapPageItem();
  EXPECT_EQ(form.MStrankaOblasti->menu(), nullptr);
  EXPECT_TRUE(form.MStrankaOblastiMapy->actions().isEmpty());
  ASSERT_TRUE(form.MStrankaOblasti->isEnabled());
  form.MStrankaOblasti->trigger();
  EXPECT_EQ(shell_->Urls, std::vector<std::string>{"https://snehostopy.example.net/snehostopy/index.php?stranka=oblast&id=106"});
}

TEST_F(AboutAndLinks, ThePartnerLogoOpensThePartnersHomePage) {
  preferences.ProstrediServerPartnera = "mapy.partner.example.org";
  TForm1& form = Window();
  EXPECT_TRUE(form.PZemovid->isHidden());  // this build has no logo to show
  // The click is sent straight to the widget, so it arrives although the panel is hidden.
  QTest::mouseClick(form.IZemovid, Qt::LeftButton);
  EXPECT_EQ(shell_->Urls, std::vector<std::string>{"https://mapy.partner.example.org/"});
  EXPECT_EQ(form.IZemovid->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
