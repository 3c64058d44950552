// The service records window driven headless: the first opening, the filters and totals,
// adding and deleting, the unsaved-changes question, files that cannot be read or written,
// km from a diary, the table export and the saved state.

#include "diary/ui/service_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QDateEdit>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "diary/diary.h"
#include "diary/name_list_file.h"
#include "diary/service_book.h"
#include "diary/ui/record_dialog.h"
#include "output/ui/html_appearance_dialog.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/graphics/qt_string.h"
#include "platform/settings/reg_ini_file.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"
#include "preferences/form_state_steps.h"
#include "preferences/ui/form_geometry.h"
#include "tests/gps/peer_tools.h"
#include "tests/platform/files/scratch_folder.h"

using namespace std::string_literals;

namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// Drives the window through one modal hook. A test queues answers and file names, or replaces the
// edit and appearance functions, and then acts on the open window; messages and file dialog titles
// are collected for checking afterwards. The window is a member, so a second Execute shows what it
// keeps after closing.
class ServiceWindowTest : public testing::Test {
 protected:
  // The globals are pointed at this fixture's message box and record editor, and cleared again in
  // the destructor before those are destroyed. The bike list lies at a fixed path, so it is
  // removed on both sides of a test.
  ServiceWindowTest() {
    FZprava = &box;
    FZaznam = &editor;
    DeleteFile(BikeListPath());
  }
  ~ServiceWindowTest() override {
    FZprava = nullptr;
    FZaznam = nullptr;
    DeleteFile(BikeListPath());
  }

  // A book file of records (date, bike, price, currency).
  AnsiString BookFile(const char* name, std::initializer_list<std::tuple<TDateTime, const char*, double, const char*>> rows) {
    TServis book;
    for (const auto& [date, bike, price, currency] : rows) {
      auto record = std::make_unique<TZaznam>();
      record->Date = date;
      record->Bike = bike;
      record->Price = price;
      record->Currency = currency;
      book.Add(std::move(record));
    }
    const AnsiString path = work / name;
    // An EXPECT, since an ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_TRUE(book.SaveToFile(path));
    return path;
  }

  // Runs the window; message boxes are recorded and answered from answers (default the
  // first button), file dialogs from files (an empty name cancels), the record editor by
  // edit, the window by act.
  void Execute(const std::function<void(TFServis&)>& act) {
    // Nested dialogs arrive here while act is still running for the window itself, so each is
    // recognised by its type. What is none of the known ones is taken to be the window.
    TModalHookScope hook([&](QDialog& shown) {
      if (auto* message = dynamic_cast<TFZprava*>(&shown)) {
        messages.push_back(message->LText->text());
        // The numbers 0, 1 and 2 stand for the first, second and third button. With the queue
        // empty the first is clicked, which is Yes in the questions asked here.
        const int answer = answers.empty() ? 0 : answers.front();
        if (!answers.empty()) answers.pop_front();
        (answer == 0 ? message->B1 : answer == 1 ? message->B2 : message->B3)->click();
      } else if (auto* files = dynamic_cast<QFileDialog*>(&shown)) {
        fileTitles.push_back(files->windowTitle());
        // The local dialog pointer hides the member of the same name, hence this->.
        const AnsiString file = this->files.empty() ? AnsiString() : this->files.front();
        if (!this->files.empty()) this->files.pop_front();
        if (file.empty()) return files->reject();
        files->selectFile(QString::fromStdString(NativePath(file)));
        // Called through the base class because accept is protected in QFileDialog; being virtual,
        // it still runs the file dialog's own version.
        static_cast<QDialog*>(files)->accept();
      } else if (auto* record = dynamic_cast<TFZaznam*>(&shown)) {
        edit(*record);
      } else if (auto* look = dynamic_cast<TFHtml*>(&shown)) {
        appearance(*look);
      } else {
        act(static_cast<TFServis&>(shown));
      }
    });
    window.Execute();
  }

  // The record editor's answer: the bike and price typed, then OK.
  void EditAs(const char* bike, const char* price) {
    // The pointers are captured by value since the function runs after this call has returned. The
    // texts must live until then, which string literals do.
    edit = [bike, price](TFZaznam& shown) {
      shown.CKolo->setEditText(bike);
      shown.ECena->setText(price);
      shown.BOK->click();
    };
  }

  // The bikes in the order the list shows them. The caption is column 0, so column 1, the bike, is
  // SubItems[0], and the distance in column 5 is SubItems[4].
  std::vector<AnsiString> Bikes() {
    std::vector<AnsiString> bikes;
    TListView& list = window.LVZaznamy->List();
    for (int i = 0; i < list.Count(); ++i) bikes.push_back(list.Item(i)->SubItems[0]);
    return bikes;
  }

  // Declared first and therefore destroyed last, after the window that works on files in it.
  TScratchFolder work;
  TFZprava box;
  TFZaznam editor;
  TFServis window;
  std::vector<QString> messages;
  std::deque<int> answers;
  std::deque<AnsiString> files;
  std::vector<QString> fileTitles;
  // Unless a test says otherwise, the record editor is cancelled and the appearance dialog
  // confirmed.
  std::function<void(TFZaznam&)> edit = [](TFZaznam& shown) { shown.BStorno->click(); };
  std::function<void(TFHtml&)> appearance = [](TFHtml& shown) { shown.BOK->click(); };
};

TEST_F(ServiceWindowTest, FirstOpeningShowsAnEmptyUnnamedBook) {
  Execute([](TFServis& shown) {
    EXPECT_EQ(shown.windowTitle(), Text("Servisní záznamy"));
    EXPECT_EQ(shown.LVZaznamy->List().Count(), 0);
    EXPECT_EQ(shown.CKolo->currentIndex(), 0);
    EXPECT_EQ(shown.CKolo->currentText(), Text("(kolo nevybráno)"));
    EXPECT_EQ(shown.CKomponenta->currentText(), Text("(komponenta nevybrána)"));
    EXPECT_FALSE(shown.PAgregace->isVisible());
    EXPECT_FALSE(shown.BUlozit->isEnabled());
    EXPECT_FALSE(shown.BUpravit->isEnabled());
    // The distance column has no width while no diary is loaded. After closing it has its normal
    // width again, as checked below.
    EXPECT_EQ(shown.LVZaznamy->List().Column(5).Width, 0);
  });
  EXPECT_EQ(window.LVZaznamy->List().Column(5).Width, 75);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ServiceWindowTest, OpensItsBookListingTheRangeWithTotals) {
  // The record of 1899 lies outside the range shown at opening: it is missing from the rows, the
  // count and the total, though its bike is still offered in the filter.
  window.FileName = BookFile("kniha.svs", {{EncodeDate(1899, 12, 31), "Stare", 5, ""},
                                           {EncodeDate(2024, 3, 1), "Author", 100, "K\xE8"},
                                           {EncodeDate(2024, 2, 1), "Favorit", 50, "EUR"}});
  Execute([&](TFServis& shown) {
    EXPECT_EQ(shown.windowTitle(), Text("Servisní záznamy : kniha.svs"));
    EXPECT_EQ(Bikes(), (std::vector<AnsiString>{"Favorit", "Author"}));
    EXPECT_TRUE(shown.PAgregace->isVisible());
    // Prices are added up per currency and never across two.
    EXPECT_EQ(shown.LCena2->text(), Text("100 Kč + 50 EUR"));
    EXPECT_EQ(shown.LPocet2->text(), "2");
    // The entry for no bike chosen comes first, then the three bikes in the order of the book's
    // records and not by alphabet or date. That puts the second record's bike at index 2.
    EXPECT_EQ(shown.CKolo->count(), 4);
    shown.CKolo->setCurrentIndex(2);  // Author
    EXPECT_EQ(Bikes(), (std::vector<AnsiString>{"Author"}));
    EXPECT_EQ(shown.LCena2->text(), Text("100 Kč"));
    EXPECT_EQ(shown.LPocet2->text(), "1");
  });
}

TEST_F(ServiceWindowTest, ARecordAddedUnderABikeFilterIsListedUntilTheFiltersChange) {
  window.FileName = BookFile("kniha.svs", {{EncodeDate(2024, 3, 1), "Author", 100, ""},
                                           {EncodeDate(2024, 2, 1), "Favorit", 50, ""}});
  EditAs("Kellys", "20");
  Execute([&](TFServis& shown) {
    shown.CKolo->setCurrentIndex(1);
    ASSERT_EQ(Bikes(), (std::vector<AnsiString>{"Author"}));
    shown.BPridat->trigger();
    // The new record is listed although its bike does not match the filter, so the user sees what
    // was just added.
    EXPECT_EQ(Bikes().size(), 2u);
    EXPECT_TRUE(shown.BUlozit->isEnabled());
    EXPECT_TRUE(shown.MUlozit->isEnabled());
    EXPECT_EQ(shown.CKolo->currentText(), "Author");
    EXPECT_EQ(shown.LastBike, "Kellys");
    // Changing the date range lists the book afresh, and now the bike filter drops the added
    // record.
    shown.DTOd->setDate(QDate(2000, 1, 1));
    EXPECT_EQ(Bikes(), (std::vector<AnsiString>{"Author"}));
    answers = {1};  // No: the changes stay in memory
  });
  EXPECT_FALSE(window.isVisible());
  Execute([&](TFServis& shown) {
    // Three records, so the second opening shows the book kept in memory and does not read the
    // file again, which holds only two.
    EXPECT_EQ(shown.Book->Count(), 3);
    EXPECT_TRUE(shown.BUlozit->isEnabled());
    answers = {1};
  });
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(ServiceWindowTest, DeletingTheOnlyRecordOfAnUnnamedBookLeavesNothingToSave) {
  EditAs("Author", "10");
  Execute([&](TFServis& shown) {
    shown.BPridat->trigger();
    ASSERT_EQ(shown.LVZaznamy->List().Count(), 1);
    // A book without a file name keeps this command disabled even with a record in it. In a named
    // book, adding a record enables it.
    EXPECT_FALSE(shown.MUlozit->isEnabled());
    shown.LVZaznamy->List().SetItemIndex(0);
    EXPECT_TRUE(shown.BOdstranit->isEnabled());
    // One queued answer serves the first question only. The second deletion finds the queue empty
    // and gets Yes.
    answers = {1};  // No: kept
    shown.BOdstranit->trigger();
    EXPECT_EQ(shown.Book->Count(), 1);
    shown.BOdstranit->trigger();  // Yes
    EXPECT_EQ(shown.Book->Count(), 0);
    // The book is empty and unnamed again, as at the first opening, so it no longer counts as
    // changed.
    EXPECT_FALSE(shown.BUlozit->isEnabled());
  });
}

TEST_F(ServiceWindowTest, ADamagedBookIsReportedAndLeftUnnamed) {
  const AnsiString path = work / "poskozeny.svs";
  // The s suffix applies to the whole joined literal and makes it a std::string of known length;
  // as a plain C string it would end at the leading zero byte. The pieces are kept apart so that
  // digits and letters such as 1 and A are not read into the escapes before them.
  WriteNative(path, "\x00" "1.1.2024" "\x02\x01" "Author" "\x02\x04" "12x" "\x01"s);
  window.FileName = path;
  Execute([&](TFServis& shown) {
    // What could be read up to the damage stays in the book.
    EXPECT_EQ(shown.Book->Count(), 1);
    // Without a name, a later save has to ask for one and does not write over the damaged file.
    EXPECT_TRUE(shown.FileName.empty());
    EXPECT_EQ(shown.windowTitle(), Text("Servisní záznamy"));
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith(Text("Servis se nepodařilo celý přečíst")));
  // The pieces written add up to 1 + 8 + 2 + 6 + 2 + 3 + 1 = 23 bytes.
  EXPECT_EQ(ReadNative(path).size(), 23u);  // untouched
}

TEST_F(ServiceWindowTest, ASaveThatFailsIsReportedAndTheBookStaysModified) {
  EditAs("Author", "10");
  Execute([&](TFServis& shown) {
    shown.BPridat->trigger();
    // The folder does not exist, so writing there fails. The failure message finds no queued
    // answer and gets the first button.
    shown.FileName = work / "chybi/kniha.svs";
    shown.BUlozit->trigger();
    EXPECT_TRUE(shown.BUlozit->isEnabled());
    // The first 0 answers the question with Yes, the second dismisses the message about the failed
    // save. QuerySave then returns false, which tells the caller not to go on.
    answers = {0, 0, 1};  // Yes fails and the window stays; then No
    EXPECT_FALSE(shown.QuerySave());
    shown.FileName.clear();
    files = {work / "kniha"};
    shown.BUlozit->trigger();  // asks for a name, ".svs" appended
    EXPECT_FALSE(shown.BUlozit->isEnabled());
    EXPECT_EQ(shown.windowTitle(), Text("Servisní záznamy : kniha.svs"));
  });
  EXPECT_TRUE(FileExists(work / "kniha.svs"));
  // The failed save, the question and the failure after it. Closing adds no fourth message,
  // because the last save succeeded and left nothing unsaved.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_TRUE(messages[0].startsWith(Text("Servis se nepodařilo uložit do souboru:")));
  EXPECT_EQ(messages[1], Text("Servis byl upraven, mají se změny uložit?"));
}

TEST_F(ServiceWindowTest, KmFromADiaryCountTripsOfTheBikeUpToEachRecord) {
  const TDateTime day = EncodeDate(2024, 6, 10);
  window.FileName = BookFile("kniha.svs", {{day, "Author", 100, "K\xE8"}, {day - 5, "Favorit", 10, ""}});
  TDenik diary("");
  const struct {
    TDateTime date;
    const char* bike;
    // A record counts the trips of its bike up to the end of its own day. The trip at day + 0.7
    // therefore belongs to the record dated day, the one at day + 2 does not, and a bike name in
    // other case is another bike.
    double km;
  } trips[] = {{day - 20, "Author", 30}, {day + 0.7, "Author", 12.5}, {day - 1, "author", 1000}, {day + 2, "Author", 7}};
  for (const auto& t : trips) {
    auto* trip = new TVylet;
    trip->Date = t.date;
    trip->Bike = t.bike;
    trip->Distance = t.km;
    diary.Add(trip);
  }
  ASSERT_TRUE(diary.WriteList(work / "denik.dnk"));
  ASSERT_TRUE(diary.SaveArchive(work / "denik.dnz"));
  // The same diary is read once as a list file and once as an archive, with the same figures
  // expected from both.
  for (const char* name : {"denik.dnk", "denik.dnz"}) {
    files = {work / name};
    Execute([&](TFServis& shown) {
      shown.MNacistKm->trigger();
      ASSERT_NE(shown.Diary, nullptr);
      // The diary read for its km has a working copy of its own, apart from the one at the usual
      // path.
      EXPECT_NE(shown.Diary->WorkingCopyPath, DiaryWorkingCopyPath());
      EXPECT_EQ(shown.LVZaznamy->List().Column(5).Width, 75);
      // Rows are sorted by date, so the record five days older comes first.
      TListItem* author = shown.LVZaznamy->List().Item(1);
      EXPECT_EQ(author->SubItems[0], "Author");
      // 30 + 12.5 = 42.5 km, rounded to whole km. The other bike has no trips, and its cell stays
      // empty instead of showing 0 km.
      EXPECT_EQ(author->SubItems[4], "43 km");
      EXPECT_EQ(shown.LVZaznamy->List().Item(0)->SubItems[4], "");
      EXPECT_EQ(shown.LPocet1->text(), Text("Vzdálenost"));
      // The total is not tied to the records' dates: 30 + 12.5 + 1000 + 7 = 1049.5 km. With the
      // bike chosen, the trip in other case drops out and 49.5 km remain, shown as 50.
      EXPECT_EQ(shown.LPocet2->text(), "1050 km");
      shown.CKolo->setCurrentIndex(1);  // Author
      EXPECT_EQ(shown.LPocet2->text(), "50 km");
      shown.CKolo->setCurrentIndex(0);
    });
    // The diary is let go on closing, so km have to be loaded anew at each opening.
    EXPECT_EQ(window.Diary, nullptr);
  }
  EXPECT_EQ(fileTitles[0], Text("Otevřít deník"));
  // A diary that cannot be read is named, and no km are taken from it.
  WriteNative(work / "spatny.dnz", "not a zip");
  files = {work / "spatny.dnz"};
  Execute([](TFServis& shown) {
    shown.MNacistKm->trigger();
    EXPECT_EQ(shown.Diary, nullptr);
    EXPECT_EQ(shown.LPocet1->text(), Text("Počet záznamů"));
  });
  // A single message over the three openings also shows that loading km does not mark the book as
  // changed, since closing asked nothing.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith(Text("Deník se nepodařilo přečíst")));
}

TEST_F(ServiceWindowTest, TableExportWithAndWithoutKm) {
  window.FileName = BookFile("kniha.svs", {{EncodeDate(2024, 6, 10), "Author", 100, "K\xE8"}});
  TDenik diary("");
  auto* trip = new TVylet;
  trip->Date = EncodeDate(2024, 6, 1);
  trip->Bike = "Author";
  trip->Distance = 20;
  diary.Add(trip);
  ASSERT_TRUE(diary.WriteList(work / "denik.dnk"));
  // Used up in the order of the commands below: a table, the diary, a second table, and a table in
  // a folder that does not exist.
  files = {work / "bez.CSV", work / "denik.dnk", work / "s.csv.txt", work / "chybi/x.csv"};
  Execute([&](TFServis& shown) {
    shown.Exportdotabulky1->trigger();
    shown.MNacistKm->trigger();
    shown.Exportdotabulky1->trigger();
    shown.Exportdotabulky1->trigger();
  });
  // The extension is recognised in either case, so nothing is appended here. For the second table
  // only the last extension counts, and s.csv.txt becomes s.csv.txt.csv.
  EXPECT_EQ(ReadNative(work / "bez.CSV"), "DATUM;KOLO;KOMPONENTA;CENA;POPIS;\r\n10.6.2024;Author;;100 K\xE8;;\r\n");
  EXPECT_EQ(ReadNative(work / "s.csv.txt.csv"),
            "DATUM;KOLO;KOMPONENTA;CENA;POPIS;VZD\xC1LENOST;\r\n10.6.2024;Author;;100 K\xE8;;20 km;\r\n");
  EXPECT_EQ(fileTitles[0], Text("Export servisu do tabulky"));
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0], Text("Export servisu proběhl úspěšně."));
  EXPECT_EQ(messages[1], Text("Export servisu proběhl úspěšně."));
  EXPECT_TRUE(messages[2].startsWith(Text("Export se nepodařilo uložit do souboru:")));
}

// The appearance dialog comes first, with its cancel button and without its pictures; the
// page shows the records as written, in a table of the list's shown columns.
TEST_F(ServiceWindowTest, WebPageExportAfterTheAppearanceDialog) {
  // The window reaches the appearance dialog through the global, which is cleared below before any
  // ASSERT can leave the test and destroy this object.
  TFHtml look;
  FHtml = &look;
  TServis book;
  auto record = std::make_unique<TZaznam>();
  record->Date = EncodeDate(2024, 6, 10);
  record->Bike = "Author";
  // Characters with a meaning in HTML, to show that the page escapes them.
  record->Description = "<b>&";
  book.Add(std::move(record));
  window.FileName = work / "kniha.svs";
  ASSERT_TRUE(book.SaveToFile(window.FileName));
  std::vector<std::pair<bool, bool>> shownParts;
  // Counts down over the three exports: 1 cancels the first, then 0 and -1 confirm the other two.
  int cancelFirst = 1;
  appearance = [&](TFHtml& shown) {
    // isVisibleTo asks whether the part would show along with its dialog, whatever the state of
    // the dialog on screen.
    shownParts.emplace_back(shown.BStorno->isVisibleTo(&shown), shown.GBObrazky->isVisibleTo(&shown));
    (cancelFirst-- > 0 ? shown.BStorno : shown.BOK)->click();
  };
  // Two names suffice for three exports, as the cancelled one never reaches the file dialog. The
  // first name is given .htm, the second lies in a folder that does not exist.
  files = {work / "servis", work / "chybi/x.html"};
  Execute([&](TFServis& shown) {
    for (int i = 0; i < 3; ++i) shown.Webovstrnka1->trigger();
  });
  FHtml = nullptr;
  ASSERT_EQ(shownParts.size(), 3u);
  EXPECT_EQ(shownParts[0], std::make_pair(true, false));
  ASSERT_EQ(fileTitles.size(), 2u) << "a cancelled appearance dialog asks for no file";
  EXPECT_EQ(fileTitles[0], Text("Export servisu do webové stránky"));
  const std::string page = ReadNative(work / "servis.htm");
  EXPECT_NE(page.find("<h1>Servisn\xED z\xE1znamy : kniha.svs</h1>"), std::string::npos);
  EXPECT_NE(page.find("&lt;b&gt;&amp;"), std::string::npos);
  EXPECT_EQ(page.find("<img"), std::string::npos);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], Text("Export servisu proběhl úspěšně."));
  EXPECT_TRUE(messages[1].startsWith(Text("Export se nepodařilo uložit do souboru:")));
  // The checks above have run by now, and only those that need the outside tool are left out.
  if (!HaveTool("xmllint")) GTEST_SKIP() << "xmllint is not installed";
  int status = 0;
  const std::string path = NativePath(work / "servis.htm");
  // With --noout the tool prints nothing but its complaints, so empty output means that it
  // accepted the page.
  EXPECT_EQ(RunCommand("xmllint --html --noout '" + path + "' 2>&1", status), "");
  EXPECT_EQ(status, 0);
  // No b element exists, so the description stayed text. The two rows counted next are the heading
  // and the one record.
  EXPECT_EQ(RunCommand("xmllint --html --xpath 'count(//b)' '" + path + "' 2>/dev/null", status), "0\n");
  EXPECT_EQ(RunCommand("xmllint --html --xpath 'count(//tr)' '" + path + "' 2>/dev/null", status), "2\n");
}

TEST_F(ServiceWindowTest, KeysHeaderClicksAndTheNewAndOpenCommands) {
  window.FileName = BookFile("kniha.svs", {{EncodeDate(2024, 3, 1), "Author", 100, ""},
                                           {EncodeDate(2024, 2, 1), "Favorit", 50, ""}});
  const AnsiString other = BookFile("jina.svs", {{EncodeDate(2024, 1, 1), "Kellys", 5, ""}});
  EditAs("Cube", "7");
  Execute([&](TFServis& shown) {
    // Sends the key straight to the list, so the test does not depend on which widget has the
    // focus.
    const auto key = [&](Qt::Key k) {
      QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
      QApplication::sendEvent(shown.LVZaznamy, &press);
    };
    EXPECT_EQ(shown.LVZaznamy->List().ItemIndex(), 0) << "the first row is selected";
    // The list opens sorted by date. The first click on the bike column sorts by bike ascending,
    // the second click on the same column turns the order round.
    shown.LVZaznamy->List().ColumnClick(1);
    EXPECT_EQ(Bikes(), (std::vector<AnsiString>{"Author", "Favorit"}));
    shown.LVZaznamy->List().ColumnClick(1);
    EXPECT_EQ(Bikes(), (std::vector<AnsiString>{"Favorit", "Author"}));
    EXPECT_FALSE(shown.SortAscending);
    key(Qt::Key_Insert);
    EXPECT_EQ(shown.Book->Count(), 3);
    shown.LVZaznamy->List().ClearSelection();
    EXPECT_FALSE(shown.BOdstranit->isEnabled());
    EXPECT_FALSE(shown.MSmazat2->isEnabled());
    key(Qt::Key_Delete);  // nothing selected: nothing asked
    EXPECT_TRUE(messages.empty());
    shown.LVZaznamy->List().SetItemIndex(0);
    key(Qt::Key_Delete);  // Yes
    // Two loaded and one added with Insert make three; deleting the selected row leaves two.
    EXPECT_EQ(shown.Book->Count(), 2);
    // New: the changes are saved first; Cancel keeps everything.
    answers = {2};
    shown.BNovy->trigger();
    EXPECT_EQ(shown.Book->Count(), 2);
    answers = {1};
    shown.BNovy->trigger();
    EXPECT_EQ(shown.Book->Count(), 0);
    EXPECT_TRUE(shown.FileName.empty());
    EXPECT_FALSE(shown.PAgregace->isVisible());
    files = {other};
    shown.BOtevrit->trigger();
    EXPECT_EQ(fileTitles.back(), Text("Otevřít servis"));
    EXPECT_EQ(Bikes(), (std::vector<AnsiString>{"Kellys"}));
    EXPECT_EQ(shown.windowTitle(), Text("Servisní záznamy : jina.svs"));
    // The book just opened is unchanged, so Escape closes the window without a question.
    key(Qt::Key_Escape);
    EXPECT_FALSE(shown.isVisible());
  });
  EXPECT_EQ(window.FileName, other);
}

TEST_F(ServiceWindowTest, SavedStateKeepsTheBookNameAnExistingFileOnly) {
  const AnsiString book = BookFile("kniha.svs", {});
  TFormStateSteps steps;
  window.RegisterStateSteps(steps);
  const AnsiString store = work / "nastaveni.ini";
  {
    // The inner block ends the writing object before the same file is opened again for reading.
    TRegIniFile ini("Snehostopy", store);
    ini.WriteString("FServis", "NazevServisu", book);
    ini.WriteString("FServis", "VychoziKolo", "Author");
    // This column number is not accepted and comes back as 0, while the sort direction stored
    // beside it is still applied.
    ini.WriteString("FServis", "ZaznamyRaditSloupec", "9");
    ini.WriteString("FServis", "ZaznamyRaditVzestupne", "0");
  }
  steps.ReadAll(TRegIniFile("Snehostopy", store));
  EXPECT_EQ(window.FileName, book);
  EXPECT_EQ(window.LastBike, "Author");
  EXPECT_EQ(window.SortColumn, 0);
  EXPECT_FALSE(window.SortAscending);
  {
    TRegIniFile ini("Snehostopy", store);
    // The file named here does not exist, so the stored name is dropped and the one read before
    // does not survive either.
    ini.WriteString("FServis", "NazevServisu", work / "chybi.svs");
  }
  steps.ReadAll(TRegIniFile("Snehostopy", store));
  EXPECT_TRUE(window.FileName.empty());
  window.LastCurrency = "EUR";
  {
    TRegIniFile ini("Snehostopy", store);
    steps.WriteAll(ini);
  }
  const TRegIniFile written("Snehostopy", store);
  EXPECT_EQ(written.ReadString("FServis", "VychoziMena", ""), "EUR");
  // The default x tells a key written with an empty value from a key not written at all.
  EXPECT_EQ(written.ReadString("FServis", "NazevServisu", "x"), "");
}

TEST_F(ServiceWindowTest, TheDistanceColumnKeepsItsWidthThroughTheGeometryStore) {
  const AnsiString store = work / "nastaveni.ini";
  {
    TRegIniFile ini("Snehostopy", store);
    // The number at the end of the key is the column's index, so these two are columns 4 and 5.
    ini.WriteString("FServis", "LVZaznamy4", "0");
    ini.WriteString("FServis", "LVZaznamy5", "90");
  }
  LoadFormGeometry(TRegIniFile("Snehostopy", store), window);
  const TListView& list = window.LVZaznamy->List();
  EXPECT_EQ(list.Column(4).Width, 120) << "a stored 0 is not applied";
  const int width = list.Column(5).Width;
  // Without a diary the open window sets the distance column to 0. The loaded width must return on
  // closing, or the store would later receive the 0.
  Execute([](TFServis& shown) { EXPECT_EQ(shown.LVZaznamy->List().Column(5).Width, 0); });
  EXPECT_EQ(list.Column(5).Width, width);
  {
    TRegIniFile ini("Snehostopy", store);
    SaveFormGeometry(ini, window);
  }
  // Saved after an opening that hid the column, the store still holds the width it was loaded
  // with.
  EXPECT_EQ(TRegIniFile("Snehostopy", store).ReadString("FServis", "LVZaznamy5", ""), "90");
}

}  // namespace

namespace {

// Shared by the picture tests. Pending events run first so that the window is laid out and painted
// before it is grabbed.
void Screenshot(QDialog& shown, const char* name) {
  QApplication::processEvents();
  const QString file = QDir::current().absoluteFilePath(name);
  EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
  std::cout << "Screenshot: " << file.toStdString() << std::endl;
}

TEST_F(ServiceWindowTest, ScreenshotWithTotalsAndKm) {
  const TDateTime day = EncodeDate(2024, 6, 10);
  window.FileName = BookFile("kniha.svs", {{day, "Author", 1250, "K\xE8"},
                                           {day - 40, "Author", 349.9, "K\xE8"},
                                           {day - 5, "Favorit", 45, "EUR"}});
  TDenik diary("");
  // Ten trips six days apart, from day - 60 to day - 6, with trips 0, 3, 6 and 9 on the second
  // bike. Each record thus has km to show: the one at day - 40 follows two trips of its bike, 2 *
  // 42.3 = 84.6 km.
  for (int i = 0; i < 10; ++i) {
    auto* trip = new TVylet;
    trip->Date = day - 60 + i * 6;
    trip->Bike = i % 3 == 0 ? "Favorit" : "Author";
    trip->Distance = 42.3;
    diary.Add(trip);
  }
  ASSERT_TRUE(diary.WriteList(work / "denik.dnk"));
  files = {work / "denik.dnk"};
  Execute([&](TFServis& shown) {
    shown.MNacistKm->trigger();
    // A fixed size keeps the picture's dimensions independent of the window's own choice.
    shown.resize(700, 420);
    Screenshot(shown, "service_window.png");
  });
}

}  // namespace
