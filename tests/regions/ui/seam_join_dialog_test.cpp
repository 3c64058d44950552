// The seam and join dialogs through the modal hook: empty fields, cancelling, choosing the
// map in the open-map dialog, and fields that are not whole numbers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <iostream>

#include "model/name_tables.h"
#include "model/seams.h"
#include "model/ui/message_box.h"
#include "platform/ui/modal.h"
#include "regions/catalogue.h"
#include "regions/region_joins.h"
#include "regions/ui/join_dialog.h"
#include "regions/ui/open_map_dialog.h"
#include "regions/ui/seam_dialog.h"
#include "tests/regions/ui/test_catalogue.h"

namespace {

// Each test hands a record to the seam or join dialog, works the dialog's real buttons from a
// callback, and then checks what the record holds. Answer has to be called before Execute, since
// it installs the hook that runs the callback. The map button opens the open-map dialog inside the
// first one, and the same hook passes that one to the chooser callback. The dialogs reach the
// open-map dialog and the message box through globals, which the fixture points at its own
// members.
class SeamJoinDialogTest : public testing::Test {
 protected:
  SeamJoinDialogTest() {
    // Tests pick these maps by row: row 0 is 130 and row 1 is 140.
    AddTestHeader(*catalogue.Headers, {130, 1, "Krkonose", 15.4, 16.0, 50.5, 50.8, ""});
    AddTestHeader(*catalogue.Headers, {140, 1, "Orlicke hory", 16.2, 16.7, 50.0, 50.4, ""});
    names.FillFromFile("");
    previousOpenMap = std::exchange(FOblast, &openMap);
    previousMessageBox = std::exchange(FZprava, &messageBox);
  }
  ~SeamJoinDialogTest() override {
    // The members are about to be destroyed, so the globals must stop pointing at them.
    FOblast = previousOpenMap;
    FZprava = previousMessageBox;
  }

  // answer runs in the seam or join dialog; chooser, when set, answers the open-map dialog.
  template <typename TDialog>
  void Answer(const std::function<void(TDialog&)>& answer, const std::function<void(TFOblast&)>& chooser = nullptr) {
    hook_.reset();  // the old scope puts back the hook before it first
    // The callbacks are captured by value because the hook outlives this call. Whatever they refer
    // to in the test must last until Execute has returned.
    hook_ = std::make_unique<TModalHookScope>([this, answer, chooser](QDialog& shown) {
      if (auto* form = dynamic_cast<TDialog*>(&shown)) answer(*form);
      if (auto* form = dynamic_cast<TFOblast*>(&shown); form != nullptr && chooser) chooser(*form);
      if (dynamic_cast<TFZprava*>(&shown) != nullptr) ++messages;
    });
  }

  TStat catalogue;
  TFOblast openMap;
  TFZprava messageBox;
  TFSev seamDialog;
  TFSpojenaOblast joinDialog;
  TNazvyKonstant names;
  int messages = 0;
  TFOblast* previousOpenMap = nullptr;
  TFZprava* previousMessageBox = nullptr;
  // Declared last and so destroyed first, while the dialogs and the counter that the hook uses
  // still exist.
  std::unique_ptr<TModalHookScope> hook_;
};

TEST_F(SeamJoinDialogTest, ANewSeamOpensEmptyAndEmptyFieldsKeepTheValues) {
  TSev seam;
  Answer<TFSev>([](TFSev& shown) {
    EXPECT_EQ(shown.EIDOblasti->text(), "");
    EXPECT_EQ(shown.EIDUzlu->text(), "");
    // Only the place is filled in; the map field stays empty and the record keeps its 0.
    shown.EIDUzlu->setText("17");
    shown.BOK->click();
  });
  EXPECT_TRUE(seamDialog.Execute(seam, &catalogue));
  EXPECT_EQ(seam.RegionId, 0);
  EXPECT_EQ(seam.PlaceId, 17);
}

TEST_F(SeamJoinDialogTest, CancellingTheSeamLeavesTheRecord) {
  TSev seam{130, 5};
  Answer<TFSev>([](TFSev& shown) {
    EXPECT_EQ(shown.EIDOblasti->text(), "130");
    // Both fields are changed, so a cancel that stored either of them would show.
    shown.EIDOblasti->setText("140");
    shown.EIDUzlu->setText("9");
    shown.BStorno->click();
  });
  EXPECT_FALSE(seamDialog.Execute(seam, &catalogue));
  EXPECT_EQ(seam.RegionId, 130);
  EXPECT_EQ(seam.PlaceId, 5);
}

TEST_F(SeamJoinDialogTest, ABadPlaceIdKeepsTheSeamDialogOpenAndStoresNothing) {
  TSev seam{130, 5};
  bool stillOpen = false;
  Answer<TFSev>([&](TFSev& shown) {
    // This map number is valid. It must still not be stored, since the bad place refuses the whole
    // record.
    shown.EIDOblasti->setText("140");
    shown.EIDUzlu->setText("12a");
    shown.BOK->click();
    // Noted before the cancel below, which closes the dialog in any case.
    stillOpen = shown.isVisible();
    shown.BStorno->click();
  });
  EXPECT_FALSE(seamDialog.Execute(seam, &catalogue));
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(seam.RegionId, 130);
  EXPECT_EQ(seam.PlaceId, 5);
}

TEST_F(SeamJoinDialogTest, TheChooserFillsTheMapFieldAndACancelledOneLeavesIt) {
  TSev seam{130, 5};
  Answer<TFSev>(
      [](TFSev& shown) {
        shown.BOblasti->click();
        EXPECT_EQ(shown.EIDOblasti->text(), "140");
        shown.BOK->click();
      },
      [](TFOblast& chooser) {
        chooser.LVOblasti[0]->setCurrentRow(1);
        chooser.BOtevrit->click();
      });
  EXPECT_TRUE(seamDialog.Execute(seam, &catalogue));
  EXPECT_EQ(seam.RegionId, 140);
  // The second run starts from the stored 140 and replaces both callbacks.
  Answer<TFSev>([](TFSev& shown) {
    shown.BOblasti->click();
    EXPECT_EQ(shown.EIDOblasti->text(), "140");
    shown.BOK->click();
  },
                [](TFOblast& chooser) {
                  // Row 0 is map 130, so the field would change if the cancelled choice were used.
                  chooser.LVOblasti[0]->setCurrentRow(0);
                  chooser.BStorno->click();
                });
  EXPECT_TRUE(seamDialog.Execute(seam, &catalogue));
  EXPECT_EQ(seam.RegionId, 140);
}

TEST_F(SeamJoinDialogTest, ANewJoinOpensOnNorthWithAnEmptyMapField) {
  TSpojOblast join;
  Answer<TFSpojenaOblast>([](TFSpojenaOblast& shown) {
    EXPECT_EQ(shown.CPoloha->count(), 4);
    EXPECT_EQ(shown.CPoloha->currentText(), "Sever");
    EXPECT_EQ(shown.EIDOblasti->text(), "");
    // The position in the list is what is stored as the side, so the last of the four gives 3.
    shown.CPoloha->setCurrentIndex(3);
    shown.BOK->click();
  });
  EXPECT_TRUE(joinDialog.Execute(join, &catalogue, names));
  EXPECT_EQ(join.Side, 3);
  // An empty field leaves -1, the value for no map, because 0 is a real map number.
  EXPECT_EQ(join.MapId, -1);
}

TEST_F(SeamJoinDialogTest, AJoinWithMapZeroShowsZeroAndCancelLeavesTheJoin) {
  TSpojOblast join;
  // Zero has to be shown as "0" and not as an empty field, unlike -1 in the test before.
  join.MapId = 0;
  join.Side = 2;
  Answer<TFSpojenaOblast>([](TFSpojenaOblast& shown) {
    EXPECT_EQ(shown.EIDOblasti->text(), "0");
    EXPECT_EQ(shown.CPoloha->currentIndex(), 2);
    shown.EIDOblasti->setText("140");
    shown.CPoloha->setCurrentIndex(0);
    shown.BStorno->click();
  });
  EXPECT_FALSE(joinDialog.Execute(join, &catalogue, names));
  EXPECT_EQ(join.MapId, 0);
  EXPECT_EQ(join.Side, 2);
}

TEST_F(SeamJoinDialogTest, ABadJoinMapIdIsRefusedAndTheChooserFillsIt) {
  TSpojOblast join;
  Answer<TFSpojenaOblast>(
      [&](TFSpojenaOblast& shown) {
        shown.EIDOblasti->setText("x");
        shown.BOK->click();
        // The refused text leaves the dialog open, so the same run can go on to the chooser. Its
        // 130 replaces the "x", and the second OK succeeds without another message.
        EXPECT_TRUE(shown.isVisible());
        shown.BOblasti->click();
        shown.BOK->click();
      },
      [](TFOblast& chooser) {
        chooser.LVOblasti[0]->setCurrentRow(0);
        chooser.BOtevrit->click();
      });
  EXPECT_TRUE(joinDialog.Execute(join, &catalogue, names));
  EXPECT_EQ(messages, 1);
  EXPECT_EQ(join.MapId, 130);
}

TEST_F(SeamJoinDialogTest, ScreenshotsOfTheSeamAndJoinDialogs) {
  const auto shot = [](QWidget& shown, const char* name) {
    // Lets the new field texts be laid out and painted before the picture is taken.
    QApplication::processEvents();
    const QString file = QDir::current().absoluteFilePath(name);
    EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
  };
  TSev seam;
  Answer<TFSev>([&](TFSev& shown) {
    shown.EIDOblasti->setText("130");
    shown.EIDUzlu->setText("17");
    shot(shown, "seam_dialog.png");
    // Cancelling ends the dialog after the picture without storing the sample values.
    shown.BStorno->click();
  });
  seamDialog.Execute(seam, &catalogue);
  TSpojOblast join;
  Answer<TFSpojenaOblast>([&](TFSpojenaOblast& shown) {
    shown.EIDOblasti->setText("140");
    shot(shown, "join_dialog.png");
    shown.BStorno->click();
  });
  joinDialog.Execute(join, &catalogue, names);
}

}  // namespace
