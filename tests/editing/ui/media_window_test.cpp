// The media window and the medium detail dialog driven through the modal hook: the lists and
// what selecting shows, choosing, attaching through the open dialog with its replace
// questions, removing, editing, sorting, the saved state, a map without media file, and a
// screenshot.

#include "editing/ui/media_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <deque>
#include <functional>
#include <iostream>

#include "editing/ui/media_detail_dialog.h"
#include "language/language_commands.h"
#include "language/language_file.h"
#include "language/language_loader.h"
#include "language/message_tables.h"
#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "preferences/preference_values.h"
#include "tests/editing/media_test_map.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

// A photo of many megapixels, left half red and right half blue.
std::string LargePhoto() {
  TBitmap picture(2400, 1800);
  TCanvas& canvas = picture.Canvas();
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = clRed;
  canvas.FillRect(TRect{0, 0, 1200, 1800});
  canvas.Brush.Color = clBlue;
  canvas.FillRect(TRect{1200, 0, 2400, 1800});
  return EncodeJpeg(picture);
}

const AnsiString& DefaultMessage(std::string_view section, std::string_view key) {
  const TMessageSection* found = FindMessageSection(section);
  return found->Keys.at(found->IndexOf(key).value()).Default;
}

std::vector<std::string> Captions(TQtListView& view) {
  std::vector<std::string> captions;
  for (int i = 0; i < view.List().Count(); ++i) captions.push_back(view.List().Item(i)->Caption);
  return captions;
}

class MediaWindowTest : public testing::Test {
 protected:
  TMediaTestMap test;
  TFZprava box;
  TFDetailMedia detail;
  TFMedia window;
  std::deque<int> answers;  // of the message boxes: 0 yes, 1 no, 3 all
  std::vector<AnsiString> asked;
  std::function<void(QFileDialog&)> openDialog;
  std::function<void(TFDetailMedia&)> detailDialog;

  MediaWindowTest() {
    FZprava = &box;
    FDetailMedia = &detail;
  }
  ~MediaWindowTest() override {
    FZprava = nullptr;
    FDetailMedia = nullptr;
  }

  bool Execute(bool photos, bool choose, const std::function<void(TFMedia&)>& answer) {
    TModalHookScope hook([&](QDialog& shown) {
      if (auto* message = dynamic_cast<TFZprava*>(&shown)) {
        asked.push_back(FromQString(message->LText->text()));
        ASSERT_FALSE(answers.empty()) << "unexpected message " << asked.back();
        QPushButton* buttons[] = {message->B1, message->B2, message->B3, message->B3};  // yes, no, -, all
        buttons[answers.front()]->click();
        answers.pop_front();
      } else if (auto* files = dynamic_cast<QFileDialog*>(&shown)) {
        ASSERT_TRUE(openDialog) << "unexpected open dialog";
        openDialog(*files);
      } else if (auto* edit = dynamic_cast<TFDetailMedia*>(&shown)) {
        ASSERT_TRUE(detailDialog) << "unexpected detail dialog";
        detailDialog(*edit);
      } else {
        answer(static_cast<TFMedia&>(shown));
      }
    });
    return window.Execute(test.map.get(), photos, choose);
  }

  // The rows whose captions are given, selected as the user would.
  static void Select(TQtListView& view, std::initializer_list<const char*> captions) {
    std::vector<int> rows;
    for (const char* caption : captions)
      for (int i = 0; i < view.List().Count(); ++i)
        if (view.List().Item(i)->Caption == caption) rows.push_back(i);
    std::sort(rows.begin(), rows.end());
    view.List().SelectRows(rows);
  }

  static void Press(QWidget& widget, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }

  // The open dialog answered with files of the test's folder.
  void ChooseFiles(std::initializer_list<const char*> chosen) {
    openDialog = [this, names = std::vector<std::string>(chosen.begin(), chosen.end())](QFileDialog& files) {
      files.setDirectory(QString::fromStdString(test.folder.Path()));
      QString typed;
      for (const std::string& name : names) typed += "\"" + QString::fromStdString(name) + "\" ";
      files.selectFile(typed.trimmed());
      static_cast<QDialog&>(files).accept();
    };
  }

  std::vector<std::string> Journal() const { return test.JournalLines(); }
};

TEST_F(MediaWindowTest, ManagerListsWinterPhotosAndTextsOnlyAndChoosesNothing) {
  const bool chosen = Execute(true, false, [](TFMedia& shown) {
    EXPECT_THAT(Captions(*shown.LVObrazky), ElementsAre("a.jpg", "d.jpg"));
    EXPECT_THAT(Captions(*shown.LVTexty), ElementsAre("b.txt", "c.rtf"));
    EXPECT_EQ(shown.PCData->currentWidget(), shown.TSObrazky);
    EXPECT_TRUE(shown.BOK->isHidden());
    EXPECT_FALSE(shown.BPripojitSoubor->isHidden());
    EXPECT_FALSE(shown.BOdstranit->isHidden());
    EXPECT_TRUE(shown.LMediaNedostupna->isHidden());
    EXPECT_FALSE(shown.BOdstranit->isEnabled());
    EXPECT_FALSE(shown.BUpravit->isEnabled());
    const TListItem& row = *shown.LVObrazky->List().Item(0);
    EXPECT_THAT(row.SubItems.Items(), ElementsAre("1", "0", "13", "jpg zimn\xED", "first photo"));
    shown.BStorno->click();
  });
  EXPECT_FALSE(chosen);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Média"));
  EXPECT_TRUE(Journal().empty());
}

TEST_F(MediaWindowTest, SelectingShowsThePhotoOrTheTextOfOneRow) {
  test.Add(6, "velka.jpg", mkWinterPhoto, LargePhoto());
  Execute(true, false, [](TFMedia& shown) {
    Select(*shown.LVObrazky, {"velka.jpg"});
    const TBitmap& photo = shown.PhotoImage();
    // Fitted into the box, red on the left and blue on the right.
    EXPECT_EQ(ColorToRGB(const_cast<TBitmap&>(photo).Canvas().Pixel(photo.Width() / 4, photo.Height() / 2)) & 0xC0C0C0,
              clRed & 0xC0C0C0);
    EXPECT_EQ(ColorToRGB(const_cast<TBitmap&>(photo).Canvas().Pixel(photo.Width() * 3 / 4, photo.Height() / 2)) & 0xC0C0C0,
              clBlue & 0xC0C0C0);
    EXPECT_TRUE(shown.BUpravit->isEnabled());
    Select(*shown.LVObrazky, {"velka.jpg", "a.jpg"});
    EXPECT_EQ(ColorToRGB(const_cast<TBitmap&>(photo).Canvas().Pixel(photo.Width() / 4, photo.Height() / 2)),
              ColorToRGB(clBtnFace));
    shown.PCData->setCurrentWidget(shown.TSTexty);
    Select(*shown.LVTexty, {"b.txt"});
    EXPECT_FALSE(shown.MText->isHidden());
    EXPECT_TRUE(shown.RtfText->isHidden());
    EXPECT_EQ(shown.MText->toPlainText(), "plain text");
    Select(*shown.LVTexty, {"c.rtf"});
    EXPECT_TRUE(shown.MText->isHidden());
    EXPECT_FALSE(shown.RtfText->isHidden());
    EXPECT_EQ(shown.RtfText->toPlainText(), "rich");
    shown.BStorno->click();
  });
}

TEST_F(MediaWindowTest, ChooserReturnsTheSelectedRowsInListOrder) {
  const bool chosen = Execute(false, true, [](TFMedia& shown) {
    EXPECT_EQ(shown.PCData->currentWidget(), shown.TSTexty);
    EXPECT_FALSE(shown.BOK->isHidden());
    EXPECT_FALSE(shown.BOK->isEnabled());
    Select(*shown.LVTexty, {"c.rtf", "b.txt"});
    EXPECT_FALSE(shown.BOdstranit->isEnabled());
    EXPECT_FALSE(shown.BUpravit->isEnabled());
    EXPECT_TRUE(shown.BOK->isEnabled());
    // The other tab has no selection.
    shown.PCData->setCurrentWidget(shown.TSObrazky);
    EXPECT_FALSE(shown.BOK->isEnabled());
    shown.PCData->setCurrentWidget(shown.TSTexty);
    EXPECT_TRUE(shown.BOK->isEnabled());
    // Descending by name: the list order is c.rtf, b.txt.
    shown.LVTexty->List().ColumnClick(0);
    shown.BOK->click();
  });
  EXPECT_TRUE(chosen);
  ASSERT_EQ(window.ChosenMedia->Count(), 2);
  EXPECT_EQ(window.ChosenMedia->Item(0), test.Item(4));
  EXPECT_EQ(window.ChosenMedia->Item(1), test.Item(2));
  // Enter on the photo list chooses too; a new call starts with nothing chosen.
  EXPECT_TRUE(Execute(true, true, [](TFMedia& shown) {
    EXPECT_EQ(shown.ChosenMedia->Count(), 0);
    Select(*shown.LVObrazky, {"d.jpg"});
    Press(*shown.LVObrazky, Qt::Key_Return);
  }));
  ASSERT_EQ(window.ChosenMedia->Count(), 1);
  EXPECT_EQ(window.ChosenMedia->Item(0), test.Item(5));
  EXPECT_TRUE(Journal().empty());
}

TEST_F(MediaWindowTest, AttachingTwoNewFilesThroughTheOpenDialog) {
  test.File("nova.jpg", "new photo");
  test.File("novy.txt", "new text");
  ChooseFiles({"nova.jpg", "novy.txt"});
  Execute(true, false, [](TFMedia& shown) {
    shown.BPripojitSoubor->click();
    EXPECT_THAT(Captions(*shown.LVObrazky), ElementsAre("a.jpg", "d.jpg", "nova.jpg"));
    EXPECT_THAT(Captions(*shown.LVTexty), ElementsAre("b.txt", "c.rtf", "novy.txt"));
    shown.BStorno->click();
  });
  EXPECT_THAT(Journal(), ElementsAre("ZACATEK", StartsWith("VYTVORENI DATA|6|"), StartsWith("VYTVORENI DATA|7|"),
                                     "KONEC"));
  EXPECT_EQ(window.OpenFolder, test.folder.Path());
  EXPECT_TRUE(asked.empty());
}

TEST_F(MediaWindowTest, ReplacingAsksPerFileUntilAll) {
  struct TCase {
    std::deque<int> Answers;
    int Questions;
    size_t Lines;
  } const cases[] = {
      {{1, 1}, 2, 0},  // No twice: nothing at all, the group's start dropped
      {{0, 1}, 2, 4},  // Yes, then No
      {{3}, 1, 6},     // All replaces the later file without asking
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Questions);
    TMediaTestMap fresh;
    std::swap(test.map, fresh.map);
    std::swap(test.Expected(), fresh.Expected());
    answers = c.Answers;
    asked.clear();
    test.File("a.jpg", "new A");
    test.File("d.jpg", "new D");
    ChooseFiles({"a.jpg", "d.jpg"});
    Execute(true, false, [](TFMedia& shown) { Press(*shown.LVObrazky, Qt::Key_Insert); });
    EXPECT_EQ(static_cast<int>(asked.size()), c.Questions);
    EXPECT_EQ(Journal().size(), c.Lines);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0], "P\xF8" "ejete si nahradit m\xE9" "dium a.jpg?");
    if (c.Lines > 0) test.Expected()[1] = "new A";
    if (c.Lines == 6) test.Expected()[5] = "new D";
    EXPECT_EQ(test.Actual(), test.Expected());
    EXPECT_TRUE(answers.empty());
  }
}

TEST_F(MediaWindowTest, AnUnreadableFileIsNamedAndTheGroupClosed) {
  const AnsiString missing = test.folder / "chybi.jpg";
  answers = {0};
  Execute(true, false, [&](TFMedia& shown) {
    TStringList files;
    files.Add(test.File("nova.jpg", "new photo"));
    files.Add(missing);
    shown.AttachFiles(files);
    EXPECT_THAT(Captions(*shown.LVObrazky), ElementsAre("a.jpg", "d.jpg", "nova.jpg"));
  });
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_THAT(asked[0], StartsWith("Soubor " + missing + " se nepoda\xF8ilo p\xF8" "e\xE8\xEDst."));
  EXPECT_THAT(Journal(), ElementsAre("ZACATEK", StartsWith("VYTVORENI "), "KONEC"));
}

TEST_F(MediaWindowTest, RemovingAsksThenJournalsThePlacesAndDeletesTheRow) {
  answers = {1, 0};  // No first: nothing happens
  Execute(true, false, [](TFMedia& shown) {
    Select(*shown.LVObrazky, {"a.jpg"});
    shown.BOdstranit->click();
    EXPECT_EQ(shown.LVObrazky->List().Count(), 2);
    Press(*shown.LVObrazky, Qt::Key_Delete);
    EXPECT_THAT(Captions(*shown.LVObrazky), ElementsAre("d.jpg"));
    EXPECT_FALSE(shown.BOdstranit->isEnabled());
    // The rows behind the removed bytes show their new offsets.
    const TListItem& text = *shown.LVTexty->List().Item(0);
    EXPECT_EQ(text.SubItems[1], "0");
    shown.BStorno->click();
  });
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_THAT(Journal(), ElementsAre("ZACATEK", StartsWith("UPRAVA UZEL|"), StartsWith("UPRAVA UZEL|"),
                                     StartsWith("ODSTRANENI DATA|1|"), "KONEC"));
  test.Expected().erase(1);
  EXPECT_EQ(test.Actual(), test.Expected());
}

TEST_F(MediaWindowTest, SortingByColumnClicks) {
  test.Add(6, "e.jpg", mkWinterPhoto, std::string(30, 'e'));
  test.Add(7, "f.jpg", mkSummerPhoto, "summer");
  Execute(true, false, [](TFMedia& shown) {
    TListView& rows = shown.LVObrazky->List();
    rows.ColumnClick(3);
    EXPECT_THAT(Captions(*shown.LVObrazky), ElementsAre("d.jpg", "a.jpg", "e.jpg"));
    rows.ColumnClick(3);
    EXPECT_THAT(Captions(*shown.LVObrazky), ElementsAre("e.jpg", "a.jpg", "d.jpg"));
    EXPECT_EQ(shown.PhotoSortColumn, 3);
    EXPECT_FALSE(shown.PhotoSortAscending);
    shown.PCData->setCurrentWidget(shown.TSTexty);
    shown.LVTexty->List().ColumnClick(4);
    EXPECT_THAT(Captions(*shown.LVTexty), ElementsAre("b.txt", "c.rtf"));
    EXPECT_EQ(shown.TextSortColumn, 4);
    EXPECT_TRUE(shown.TextSortAscending);
    shown.BStorno->click();
  });
  // The order holds at the next show.
  Execute(true, false, [](TFMedia& shown) {
    EXPECT_THAT(Captions(*shown.LVObrazky), ElementsAre("e.jpg", "a.jpg", "d.jpg"));
    shown.BStorno->click();
  });
}

TEST_F(MediaWindowTest, TheSortOrderAndFolderAreSavedState) {
  const AnsiString file = test.folder / "stav.ini";
  TFormStateSteps steps;
  window.RegisterStateSteps(steps);
  {
    TRegIniFile empty("Software/Test", file);
    steps.ReadAll(empty);
  }
  EXPECT_EQ(window.PhotoSortColumn, 0);
  EXPECT_TRUE(window.PhotoSortAscending);
  EXPECT_EQ(window.TextSortColumn, 0);
  EXPECT_TRUE(window.TextSortAscending);
  window.PhotoSortColumn = 3;
  window.PhotoSortAscending = false;
  window.TextSortColumn = 5;
  window.OpenFolder = "/fotky/";
  {
    TRegIniFile store("Software/Test", file);
    steps.WriteAll(store);
    EXPECT_EQ(store.ReadInteger("FMedia", "ObrRaditSloupec", -1), 3);
    EXPECT_FALSE(store.ReadBool("FMedia", "ObrRaditVzestupne", true));
    EXPECT_EQ(store.ReadInteger("FMedia", "TextyRaditSloupec", -1), 5);
    EXPECT_TRUE(store.ReadBool("FMedia", "TextyRaditVzestupne", false));
    EXPECT_EQ(store.ReadString("FMedia", "AdresarOtevreni", ""), "/fotky/");
  }
  TFMedia other;
  other.RegisterStateSteps(steps);
  TRegIniFile store("Software/Test", file);
  steps.ReadAll(store);
  EXPECT_EQ(other.PhotoSortColumn, 3);
  EXPECT_FALSE(other.PhotoSortAscending);
  EXPECT_EQ(other.TextSortColumn, 5);
  EXPECT_EQ(other.OpenFolder, "/fotky/");
}

TEST_F(MediaWindowTest, WithoutAMediaFileTheListsAreFilledButNothingIsShownOrChanged) {
  test.map->MediaStream.reset();
  Execute(true, false, [](TFMedia& shown) {
    EXPECT_FALSE(shown.LMediaNedostupna->isHidden());
    EXPECT_TRUE(shown.BPripojitSoubor->isHidden());
    EXPECT_TRUE(shown.BOdstranit->isHidden());
    EXPECT_THAT(Captions(*shown.LVObrazky), ElementsAre("a.jpg", "d.jpg"));
    Select(*shown.LVObrazky, {"a.jpg"});
    Press(*shown.LVObrazky, Qt::Key_Insert);  // no open dialog
    Press(*shown.LVObrazky, Qt::Key_Delete);  // no question
    EXPECT_EQ(shown.LVObrazky->List().Count(), 2);
    shown.PCData->setCurrentWidget(shown.TSTexty);
    Select(*shown.LVTexty, {"b.txt"});
    EXPECT_TRUE(shown.MText->isHidden());
    shown.BStorno->click();
  });
  EXPECT_TRUE(Journal().empty());
}

TEST_F(MediaWindowTest, EditingRewritesTheRowAndJournalsOneChange) {
  detailDialog = [](TFDetailMedia& shown) {
    EXPECT_EQ(shown.EID->text(), "5");
    EXPECT_EQ(shown.ENazev->text(), "d.jpg");
    EXPECT_TRUE(shown.CDruh->isHidden());
    shown.ENazev->setText("zima.jpg");
    shown.EPoznamka->setText(QString::fromUtf8("Chata v zimě"));
    shown.BOK->click();
  };
  Execute(true, false, [](TFMedia& shown) {
    Select(*shown.LVObrazky, {"d.jpg"});
    shown.LVObrazky->doubleClicked(shown.LVObrazky->model()->index(1, 0));  // edits in manager mode
    const TListItem& row = *shown.LVObrazky->List().Item(1);
    EXPECT_EQ(row.Caption, "zima.jpg");
    EXPECT_EQ(row.SubItems[4], "Chata v zim\xEC");
    shown.BStorno->click();
  });
  ASSERT_EQ(Journal().size(), 1u);
  EXPECT_THAT(Journal()[0], StartsWith("UPRAVA DATA|5|"));
  EXPECT_EQ(test.map->Media->FindByName("zima.jpg"), test.Item(5));
}

TEST_F(MediaWindowTest, BothFormsAreWrittenToAndReadFromTheLanguageFile) {
  QWidget* const forms[] = {&window, &detail};
  TNazvyKonstant names;
  const AnsiString written = test.folder / "written.ini";
  ASSERT_TRUE(WriteLanguageFile(written, forms, names));
  const TIniFile file(written);
  struct TValue {
    const char *Section, *Key;
    AnsiString Value;
  } const values[] = {
      {"FMedia", "FMedia", "M\xE9" "dia"},
      {"FMedia", "BPripojitSoubor", "&Proch\xE1zet..."},
      {"FMedia", "TSTexty", "Texty"},
      {"FMedia", "LVObrazky3", "Velikost"},
      {"FMedia", "NahraditMedium", "P\xF8" "ejete si nahradit m\xE9" "dium #?"},
      {"FMedia", "IFoto", "(none)"},
      {"FDetailMedia", "LNazev", "N\xE1zev souboru"},
      {"FDetailMedia", "NeplatnyNazev", DefaultMessage("FDetailMedia", "NeplatnyNazev")},
  };
  for (const TValue& v : values) EXPECT_EQ(file.ReadString(v.Section, v.Key, "(none)"), v.Value) << v.Key;

  const AnsiString english = test.folder / "english.ini";
  WriteNative(english,
              "[FMedia]\r\nFMedia=Media\r\nBPripojitSoubor=&Browse...\r\nNahraditMedium=Replace #?\r\n"
              "[FDetailMedia]\r\nBStorno=Cancel\r\n");
  TNastaveni preferences;
  ApplyLanguage(TLanguageFile(english), forms, true, names, preferences);
  EXPECT_EQ(window.windowTitle(), "Media");
  EXPECT_EQ(window.BPripojitSoubor->text(), "&Browse...");
  EXPECT_EQ(window.Messages->Text("NahraditMedium"), "Replace #?");
  EXPECT_EQ(detail.BStorno->text(), "Cancel");
}

class MediaDetailTest : public MediaWindowTest {
 protected:
  bool Detail(TData* item, const std::function<void(TFDetailMedia&)>& answer) {
    TModalHookScope hook([&](QDialog& shown) {
      if (auto* message = dynamic_cast<TFZprava*>(&shown)) {
        asked.push_back(FromQString(message->LText->text()));
        message->B1->click();
        return;
      }
      answer(static_cast<TFDetailMedia&>(shown));
    });
    return detail.Execute(item, test.map.get());
  }
};

TEST_F(MediaDetailTest, OkJournalsOneChangeEvenUnchanged) {
  TData* item = test.Item(2);
  const AnsiString record = item->ToText();
  EXPECT_TRUE(Detail(item, [](TFDetailMedia& shown) {
    EXPECT_EQ(shown.windowTitle(), QString::fromUtf8("Úprava média"));
    EXPECT_TRUE(shown.EID->isReadOnly());
    shown.BOK->click();
  }));
  EXPECT_THAT(Journal(), ElementsAre("UPRAVA " + record + "@@@" + record));
}

TEST_F(MediaDetailTest, StornoEscAndClosingChangeNothing) {
  TData* item = test.Item(2);
  const AnsiString record = item->ToText();
  const std::function<void(TFDetailMedia&)> ways[] = {
      [](TFDetailMedia& shown) { shown.BStorno->click(); },
      [](TFDetailMedia& shown) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&shown, &esc);
      },
      [](TFDetailMedia& shown) { shown.close(); },
  };
  for (const auto& way : ways) {
    EXPECT_FALSE(Detail(item, [&](TFDetailMedia& shown) {
      shown.ENazev->setText("jiny.txt");
      shown.EPoznamka->setText("jina");
      way(shown);
    }));
  }
  EXPECT_EQ(item->ToText(), record);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(MediaDetailTest, AnEmptyOrTakenNameIsRefusedAndTheDialogStaysOpen) {
  test.Add(6, "foto", mkWinterPhoto, "x");  // answers to "foto.jpg" as well
  TData* item = test.Item(2);
  const AnsiString record = item->ToText();
  for (const char* name : {"", "a.jpg", "foto.jpg"}) {
    SCOPED_TRACE(name);
    asked.clear();
    bool open = false;
    EXPECT_FALSE(Detail(item, [&](TFDetailMedia& shown) {
      shown.ENazev->setText(name);
      shown.BOK->click();
      open = shown.isVisible();
      shown.BStorno->click();
    }));
    EXPECT_TRUE(open);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], DefaultMessage("FDetailMedia", "NeplatnyNazev"));
  }
  EXPECT_EQ(item->ToText(), record);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(MediaDetailTest, ScreenshotOfTheDetailDialog) {
  test.Item(1)->Description = "Chata pod horou";
  Detail(test.Item(1), [](TFDetailMedia& shown) {
    QApplication::processEvents();
    const QString file = QDir::current().absoluteFilePath("media_detail_dialog.png");
    EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    shown.BStorno->click();
  });
}

TEST_F(MediaWindowTest, ScreenshotOfTheMediaWindow) {
  test.Add(6, "chata.jpg", mkWinterPhoto, LargePhoto());
  test.Item(6)->Description = "Chata pod horou";
  test.Add(7, "popis.txt", mkPlainText, "Chata stoj\xED pod horou.\r\nOtev\xF8" "eno v zim\xEC.");
  const auto shot = [](QWidget& shown, const char* name) {
    QApplication::processEvents();
    const QString file = QDir::current().absoluteFilePath(name);
    EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
  };
  Execute(true, true, [&](TFMedia& shown) {
    Select(*shown.LVObrazky, {"chata.jpg"});
    shot(shown, "media_window.png");
    shown.PCData->setCurrentWidget(shown.TSTexty);
    Select(*shown.LVTexty, {"popis.txt"});
    shot(shown, "media_window_texts.png");
    shown.BStorno->click();
  });
}

}  // namespace
