// The service record editor answered through the modal hook: the record shown and stored,
// the price filter, the distance kept or cleared, and the three name lists on disk.

#include "diary/ui/record_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <iostream>
#include <vector>

#include "diary/name_list_file.h"
#include "diary/service_record.h"
#include "diary/ui/qt_date.h"
#include "model/ui/message_box.h"
#include "platform/files/file_system.h"
#include "platform/files/native_path.h"
#include "platform/ui/modal.h"

namespace {

// Sends one key press per character straight to the widget, so the text passes through its key
// handling, which setText would bypass. The key code is 0, so only the event's text tells what was
// typed.
void Type(QWidget& widget, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&widget, &press);
  }
}

TStringList Names(std::initializer_list<const char*> names) {
  TStringList list;
  for (const char* name : names) list.Add(name);
  return list;
}

class RecordDialogTest : public testing::Test {
 protected:
  // Points the global message box at this fixture's own and removes the name lists, which lie at
  // fixed paths and could otherwise carry names over from another test.
  RecordDialogTest() {
    FZprava = &box;
    for (const AnsiString& path : Lists()) DeleteFile(path);
    record.Date = EncodeDate(2024, 5, 1);
    record.Bike = "Author";
    record.Component = "Brzdy";
    record.Price = 349.9;
    // Record text is single-byte Central European, where \xE8 is the letter č. The dialog shows it
    // as Unicode and turns edited text back when storing.
    record.Currency = "K\xE8";
    record.Distance = 1500;
  }
  // The global is cleared here, before the box it points to is destroyed with the other members.
  ~RecordDialogTest() override {
    FZprava = nullptr;
    for (const AnsiString& path : Lists()) DeleteFile(path);
  }
  static std::vector<AnsiString> Lists() { return {BikeListPath(), ComponentListPath(), CurrencyListPath()}; }

  // Runs the editor on the record and returns its result, false when cancelled. A message box
  // raised from inside the editor comes through the same hook, so it is told apart by type first,
  // its text kept and its first button clicked.
  bool Execute(const std::function<void(TFZaznam&)>& answer) {
    TModalHookScope hook([&](QDialog& shown) {
      if (auto* message = dynamic_cast<TFZprava*>(&shown)) {
        messages.push_back(message->LText->text());
        message->B1->click();
        return;
      }
      answer(static_cast<TFZaznam&>(shown));
    });
    return dialog.Execute(&record);
  }

  TFZprava box;
  // One dialog serves each Execute of a test, so what it keeps between two calls can be checked.
  TFZaznam dialog;
  TZaznam record;
  std::vector<QString> messages;
};

TEST_F(RecordDialogTest, ShowsTheRecordAndStoresTheEditedValuesOnOK) {
  ASSERT_TRUE(SaveNameList(BikeListPath(), Names({"Favorit", "Author"})));
  EXPECT_TRUE(Execute([](TFZaznam& shown) {
    EXPECT_EQ(shown.DTDatum->date(), QDate(2024, 5, 1));
    EXPECT_EQ(shown.CKolo->currentText(), "Author");
    EXPECT_EQ(shown.ECena->text(), "349.9");
    EXPECT_EQ(shown.CMena->currentText(), QString::fromUtf8("Kč"));
    EXPECT_EQ(shown.windowTitle(), QString::fromUtf8("Servisní záznam"));
    // A lower-case name chooses the list's item.
    shown.CKolo->setEditText("favorit");
    // The match ignores case, so the name counts as already listed: it can be removed but not
    // added again.
    EXPECT_EQ(shown.CKolo->currentIndex(), 0);
    EXPECT_TRUE(shown.BOdstranitKolo->isEnabled());
    EXPECT_FALSE(shown.BPridatKolo->isEnabled());
    shown.MPoznamka->setPlainText(QString::fromUtf8("Výměna"));
    shown.BOK->click();
  }));
  // Stored in the list's spelling, not as typed.
  EXPECT_EQ(record.Bike, "Favorit");
  EXPECT_EQ(record.Description, "V\xFDm\xECna");
  EXPECT_DOUBLE_EQ(record.Price, 349.9);
  // A new bike: the km from the diary no longer apply.
  EXPECT_EQ(record.Distance, 0);
}

TEST_F(RecordDialogTest, PriceIsShownToTwoDecimalsAndTypedWithOneFullStop) {
  record.Price = 99.999;
  Execute([](TFZaznam& shown) {
    EXPECT_EQ(shown.ECena->text(), "100");
    shown.ECena->clear();
    // The comma becomes a full stop, the second full stop, the x and the minus are dropped, and
    // the digits stay: 12.53.
    Type(*shown.ECena, "12,5.x-3");
    EXPECT_EQ(shown.ECena->text(), "12.53");
    shown.BOK->click();
  });
  EXPECT_DOUBLE_EQ(record.Price, 12.53);
}

TEST_F(RecordDialogTest, APriceThatIsNotANumberIsRefusedWithTheRecordUnchanged) {
  bool stillOpen = false;
  EXPECT_FALSE(Execute([&](TFZaznam& shown) {
    // A lone full stop consists of a permitted character and yet is no number, so the refusal has
    // to come on OK.
    shown.ECena->setText(".");
    // A second, valid change shows that a refused price holds back the other fields too.
    shown.CKomponenta->setEditText(QString::fromUtf8("Řetěz"));
    shown.BOK->click();
    // Read before the cancel button closes the editor, to show that the refusal left it open.
    stillOpen = shown.isVisible();
    shown.BStorno->click();
  }));
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], QString::fromUtf8("Cena není platné číslo; záznam zůstal beze změny."));
  EXPECT_EQ(record.Component, "Brzdy");
  EXPECT_DOUBLE_EQ(record.Price, 349.9);
}

TEST_F(RecordDialogTest, OnlyANewDateOrBikeClearsTheDistance) {
  struct TCase {
    std::function<void(TFZaznam&)> change;
    double distance;
  };
  const TCase cases[] = {
      {[](TFZaznam& shown) { shown.CKomponenta->setEditText("Plasty"); }, 1500},
      {[](TFZaznam& shown) { shown.DTDatum->setDate(QDate(2024, 5, 2)); }, 0},
      {[](TFZaznam& shown) { shown.CKolo->setEditText("Kellys"); }, 0},
  };
  for (const TCase& c : cases) {
    // Each pass stores its changes in the shared record, so the starting values are put back
    // first.
    record.Distance = 1500;
    record.Date = EncodeDate(2024, 5, 1);
    record.Bike = "Author";
    Execute([&](TFZaznam& shown) {
      c.change(shown);
      shown.BOK->click();
    });
    EXPECT_EQ(record.Distance, c.distance);
  }
}

// The add and remove buttons write their list file at once, so cancelling the editor undoes the
// record's changes but not those of the lists.
TEST_F(RecordDialogTest, ListsChangeOnDiskWhateverTheRecordsFate) {
  ASSERT_TRUE(SaveNameList(ComponentListPath(), Names({"Brzdy"})));
  EXPECT_FALSE(Execute([](TFZaznam& shown) {
    shown.CKolo->setEditText("Kellys");
    EXPECT_TRUE(shown.BPridatKolo->isEnabled());
    shown.BPridatKolo->click();
    shown.CMena->setEditText("EUR");
    shown.BPridatMenu->click();
    // Differs from the listed name only in case and still removes it, which leaves that list
    // empty.
    shown.CKomponenta->setEditText("brzdy");
    shown.BOdstranitKomp->click();
    shown.BStorno->click();
  }));
  EXPECT_EQ(record.Bike, "Author");
  EXPECT_EQ(LoadNameList(BikeListPath()).Items(), Names({"Kellys"}).Items());
  EXPECT_EQ(LoadNameList(CurrencyListPath()).Items(), Names({"EUR"}).Items());
  EXPECT_EQ(LoadNameList(ComponentListPath()).Count(), 0);
  // A list deleted between two calls leaves the items of the first.
  DeleteFile(BikeListPath());
  Execute([](TFZaznam& shown) {
    ASSERT_EQ(shown.CKolo->count(), 1);
    EXPECT_EQ(shown.CKolo->itemText(0), "Kellys");
    shown.BStorno->click();
  });
}

TEST_F(RecordDialogTest, AListThatCannotBeWrittenIsReported) {
  // A folder standing at the list's path makes the write fail.
  ASSERT_TRUE(ForceDirectories(CurrencyListPath()));
  Execute([](TFZaznam& shown) {
    shown.CMena->setEditText("USD");
    shown.BPridatMenu->click();
    shown.BStorno->click();
  });
  // Removed ahead of the ASSERT, which would return from the test and leave a folder at a path
  // that other tests use.
  std::filesystem::remove_all(NativePath(CurrencyListPath()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("Seznam se nepodařilo uložit do souboru:")));
}

}  // namespace

namespace {

TEST_F(RecordDialogTest, Screenshot) {
  ASSERT_TRUE(SaveNameList(BikeListPath(), Names({"Favorit", "Author"})));
  // The literal is split after \xF8 because the following e is a hexadecimal digit and would be
  // read as part of the escape.
  record.Description = "V\xFDm\xECna \xF8" "et\xECzu a kazety";
  Execute([](TFZaznam& shown) {
    QApplication::processEvents();
    const QString file = QDir::current().absoluteFilePath("record_dialog.png");
    EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    shown.BStorno->click();
  });
}

}  // namespace
