// The trip import dialog's file list and buttons, the column chooser's checks, the name
// dialog, and screenshots of the first two.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <iostream>

#include "diary/name_list_file.h"
#include "diary/ui/diary_columns_dialog.h"
#include "diary/ui/name_dialog.h"
#include "diary/ui/trip_import_dialog.h"
#include "platform/files/file_system.h"
#include "platform/ui/list_view.h"
#include "platform/ui/modal.h"
#include "platform/ui/qt_list_view.h"

namespace {

// Pending events are processed first, so that the layout has settled before the sizes are
// compared; a dialog smaller than its minimum size hint would have squeezed or cut controls. The
// picture goes to the current folder under the given name, and its full path is printed so that it
// can be found after a run.
void Screenshot(QDialog& shown, const char* name) {
  QApplication::processEvents();
  EXPECT_GE(shown.width(), shown.minimumSizeHint().width());
  EXPECT_GE(shown.height(), shown.minimumSizeHint().height());
  const QString file = QDir::current().absoluteFilePath(name);
  EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
  std::cout << "Screenshot: " << file.toStdString() << std::endl;
}

// sendEvent delivers the key at once and does not take the event over, so an event on the stack is
// enough and the line after a Press can already check the effect. The widget needs no keyboard
// focus.
void Press(QWidget& widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
}

TStringList Names(std::initializer_list<const char*> names) {
  TStringList list;
  for (const char* name : names) list.Add(name);
  return list;
}

class TripImportDialogTest : public testing::Test {
 protected:
  // The bike list lies at one path that the tests share, so it is deleted both before and after
  // each test; a name left there would show up in the bike box of the next one.
  TripImportDialogTest() { DeleteFile(BikeListPath()); }
  ~TripImportDialogTest() override { DeleteFile(BikeListPath()); }

  // The hook sees any modal dialog opened while it is in scope, including one opened from inside
  // answer. Only the import dialog is passed on; otherwise the file dialog of the Insert key would
  // run answer a second time. Returns what the dialog's own Execute returned.
  bool Execute(const std::function<void(TFImportVyletu&)>& answer) {
    TModalHookScope hook([&](QDialog& shown) {
      // The open dialog of the Insert key is cancelled.
      if (auto* import = dynamic_cast<TFImportVyletu*>(&shown)) answer(*import);
    });
    return dialog.Execute(nullptr);
  }

  // A member, so its files and fields can still be read after Execute has returned, and one test
  // can show the same object twice.
  TFImportVyletu dialog;
};

TEST_F(TripImportDialogTest, RowsPerChosenFileAndStartEnabledExactlyWhileRowsRemain) {
  EXPECT_TRUE(Execute([](TFImportVyletu& shown) {
    EXPECT_FALSE(shown.BOK->isEnabled());
    EXPECT_FALSE(shown.BOdstranit->isEnabled());
    EXPECT_FALSE(shown.BOdstranitVse->isEnabled());
    EXPECT_TRUE(shown.PKolo->isHidden());
    EXPECT_EQ(shown.CPocasi->currentIndex(), 0);
    EXPECT_EQ(shown.CVitr->currentIndex(), 0);
    shown.AddFiles(Names({"/a/1.gpx", "/a/2.t", "/a/1.gpx"}));  // the same file twice: two rows
    EXPECT_EQ(shown.Files().Count(), 3);
    EXPECT_TRUE(shown.BOK->isEnabled());
    EXPECT_TRUE(shown.BOdstranitVse->isEnabled());
    TListView& list = shown.LVSoubory->List();
    // Rows 0 and 2 are the two entries of /a/1.gpx. They are not adjacent, so a removal that let
    // the second index shift after the first would leave the wrong file behind.
    list.SelectRows({0, 2});
    EXPECT_TRUE(shown.BOdstranit->isEnabled());
    Press(*shown.LVSoubory, Qt::Key_Delete);
    ASSERT_EQ(shown.Files().Count(), 1);
    EXPECT_EQ(shown.Files()[0], "/a/2.t");
    // Removing needs a selection, which went with the deleted rows, while OK needs only a row in
    // the list: one button goes off and the other stays on.
    EXPECT_FALSE(shown.BOdstranit->isEnabled());
    EXPECT_TRUE(shown.BOK->isEnabled());
    Press(*shown.LVSoubory, Qt::Key_Delete);  // the button is disabled: nothing
    EXPECT_EQ(shown.Files().Count(), 1);
    Press(*shown.LVSoubory, Qt::Key_Insert);  // the open dialog, cancelled
    EXPECT_EQ(shown.Files().Count(), 1);
    list.SelectRows({0});
    shown.BOdstranit->click();
    EXPECT_FALSE(shown.BOK->isEnabled());
    EXPECT_FALSE(shown.BOdstranitVse->isEnabled());
    shown.AddFiles(Names({"/b.t", "/c.t"}));
    shown.BOdstranitVse->click();
    EXPECT_FALSE(shown.BOK->isEnabled());
    shown.AddFiles(Names({"/d.t"}));
    shown.MPoznamka->setPlainText("spolu");
    shown.CVitr->setCurrentIndex(2);
    shown.BOK->click();
  }));
  EXPECT_EQ(dialog.Files().Count(), 1);
  EXPECT_EQ(dialog.CVitr->currentIndex(), 2);
  EXPECT_EQ(dialog.MPoznamka->toPlainText(), "spolu");
  EXPECT_TRUE(dialog.CKolo->currentText().isEmpty());
  // A new showing starts empty; Storno gives false.
  EXPECT_FALSE(Execute([](TFImportVyletu& shown) {
    // The same dialog still held /d.t when the last showing ended, so zero files here means that
    // the list is emptied on showing, not on closing.
    EXPECT_EQ(shown.Files().Count(), 0);
    shown.BStorno->click();
  }));
}

TEST_F(TripImportDialogTest, BikeListFillsTheHiddenBikeBox) {
  // The list must be saved before the dialog is shown, because the box is already expected to hold
  // its one name when the hook runs.
  ASSERT_TRUE(SaveNameList(BikeListPath(), Names({"Favorit"})));
  Execute([](TFImportVyletu& shown) {
    EXPECT_EQ(shown.CKolo->count(), 1);
    shown.close();
  });
}

TEST_F(TripImportDialogTest, Screenshot) {
  Execute([](TFImportVyletu& shown) {
    shown.AddFiles(Names({"/home/jana/trasy/2024-06-10 Jeseniky.gpx", "/home/jana/trasy/okruh.t"}));
    shown.CPocasi->setCurrentIndex(2);
    shown.CVitr->setCurrentIndex(5);
    Screenshot(shown, "trip_import_dialog.png");
    // A box narrower than its size hint could cut its text even though the dialog as a whole is
    // large enough.
    EXPECT_GE(shown.CVitr->width(), shown.CVitr->sizeHint().width());
    shown.close();
  });
}

TEST(DiaryColumnsDialog, ReturnsTheChecksAsTheUserLeftThem) {
  TFNastDeniku dialog;
  for (const char* caption : {"Datum", "Název", "Popis"}) {
    // Passing the list as parent both appends the item and gives the list its ownership, so
    // nothing is deleted here.
    auto* item = new QListWidgetItem(QString::fromUtf8(caption), dialog.CLBSloupce);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Checked);
  }
  {
    TModalHookScope hook([](QDialog& shown) {
      auto& d = static_cast<TFNastDeniku&>(shown);
      EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Nastavení deníku"));
      // Only the middle item changes; the checks after Execute compare it with the first, which
      // has to stay checked.
      d.CLBSloupce->item(1)->setCheckState(Qt::Unchecked);
      Screenshot(d, "diary_columns_dialog.png");
      d.BOK->click();
    });
    EXPECT_TRUE(dialog.Execute());
  }
  EXPECT_EQ(dialog.CLBSloupce->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(dialog.CLBSloupce->item(1)->checkState(), Qt::Unchecked);
  // The first hook ended with its block, so this one alone answers the second showing.
  TModalHookScope hook([](QDialog& shown) { static_cast<TFNastDeniku&>(shown).BStorno->click(); });
  EXPECT_FALSE(dialog.Execute());
}

TEST(NameDialog, EnterInTheNameConfirms) {
  TFUlozit dialog;
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Uložit"));
  // The signal is emitted directly, without a key event or focus, so the test covers its
  // connection to accepting the dialog.
  TModalHookScope hook([](QDialog& shown) { emit static_cast<TFUlozit&>(shown).ENazev->returnPressed(); });
  EXPECT_EQ(ExecuteModal(dialog), QDialog::Accepted);
}

}  // namespace
