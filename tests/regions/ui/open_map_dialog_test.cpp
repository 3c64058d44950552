// The open-map dialog on a catalogue made in code, answered through the modal hook: the
// information panel, the overview boxes and clicks, ticks, confirming and cancelling, links.

#include "regions/ui/open_map_dialog.h"

#include <gtest/gtest.h>
#include <utime.h>

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <ctime>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "model/constants.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "regions/ui/region_box_shape.h"
#include "regions/ui/url_opener.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/regions/ui/test_catalogue.h"

namespace {

// The tests work on a real dialog whose catalogue the fixture builds. Execute shows it, and the
// modal hook runs the test's callback while it is open, so panel checks and clicks happen there,
// while the result, ChosenHeaders and SelectedStem are read after it returns. One dialog object
// serves all the runs of a test, so its tab and stem carry over from one run to the next. The
// lists are indexed by tab: 0 Czech, 1 Slovak, 2 other countries, 3 search. Rows are looked up by
// exact caption, with null when there is none.
QListWidgetItem* Row(QListWidget* list, const char* caption) {
  const QList<QListWidgetItem*> found = list->findItems(QString::fromUtf8(caption), Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.front();
}

QStringList Captions(const QListWidget* list) {
  QStringList captions;
  for (int i = 0; i < list->count(); ++i) captions << list->item(i)->text();
  return captions;
}

int VisibleNeighbourBoxes(const TFOblast& dialog) {
  int shown = 0;
  // isHidden reads the box's own state, so the count does not depend on whether its parents are on
  // the screen.
  for (const TRegionBoxShape* shape : dialog.SSoused) shown += shape->isHidden() ? 0 : 1;
  return shown;
}

class OpenMapDialogTest : public testing::Test {
 protected:
  OpenMapDialogTest() {
    // Map 120 joins eleven installed maps and one that is not installed.
    AddTestHeader(headers, {120, 1, "Jizerske hory", 15.0, 15.6, 50.6, 50.9,
                            "101S0;102S0;103V0;104V0;105J0;106J0;107Z0;108Z0;109S0;110S0;111V0;150J0;"});
    // The boxes are 0.4 degrees wide and start 0.5 apart, from 12.4 E for map 101 to 17.4 E for
    // map 111, so they never overlap each other.
    for (int32_t id = 101; id <= 111; ++id) {
      const double west = 12.4 + (id - 101) * 0.5;
      const std::string name = "Mapa " + std::to_string(id);
      AddTestHeader(headers, {id, 1, name.c_str(), west, west + 0.4, 49.0, 49.4, ""});
    }
    AddTestHeader(headers, {100, 1, "Praha", 14.2, 14.7, 49.9, 50.2, ""});
    AddTestHeader(headers, {171, 1, "Brno", 16.4, 16.8, 49.1, 49.3, ""});
    // The second number decides the tab: 1 goes to list 0, 2 to list 1, and this 5 to list 2.
    AddTestHeader(headers, {5, 5, "Alpy", 10.0, 11.0, 47.0, 47.5, ""});
    AddTestHeader(headers, {201, 2, "Tatry", 19.8, 20.4, 49.0, 49.3, ""});
    AddTestHeader(headers, {202, 2, "Fatra", 18.8, 19.4, 48.8, 49.2, ""});
    AddTestHeader(headers, {203, 2, "Pieniny", 20.3, 20.6, 49.3, 49.45, ""});
  }

  // Runs the dialog; the hook answers it, every message box is closed and counted.
  bool Execute(bool multiple, const std::function<void(TFOblast&)>& answer) {
    // The hook sees every modal dialog, including a message box raised while the callback is still
    // working in the map dialog, so the type of the dialog decides what to do. The scope ends with
    // this function, and each run installs its own hook.
    TModalHookScope hook([&](QDialog& shown) {
      if (auto* form = dynamic_cast<TFOblast*>(&shown)) {
        answer(*form);
        return;
      }
      if (auto* box = dynamic_cast<TFZprava*>(&shown)) messages.push_back(FromQString(box->LText->text()));
    });
    return dialog.Execute(multiple, &headers);
  }

  void Select(TFOblast& shown, int tab, const char* caption) {
    shown.PCOblasti->setCurrentIndex(tab);
    QListWidgetItem* item = Row(shown.LVOblasti[static_cast<std::size_t>(tab)], caption);
    // A missing caption leaves only this helper; the callback would then go on with the row
    // selected before.
    ASSERT_NE(item, nullptr) << caption;
    shown.LVOblasti[static_cast<std::size_t>(tab)]->setCurrentItem(item);
  }

  THlavicky headers;
  TFZprava messageBox;
  TFOblast dialog;
  std::vector<AnsiString> messages;
  // Members are initialised in order of declaration, so messageBox already exists when the global
  // is pointed at it. The destructor puts the old pointer back before messageBox goes away.
  TFZprava* previousMessageBox = std::exchange(FZprava, &messageBox);

  ~OpenMapDialogTest() override { FZprava = previousMessageBox; }
};

TEST_F(OpenMapDialogTest, ListsTheMapsByCountrySortedAndSelectsTheFirstOfEach) {
  Execute(false, [](TFOblast& shown) {
    // Jizerske hory, the eleven numbered maps, Praha and Brno.
    EXPECT_EQ(shown.LVOblasti[0]->count(), 14);
    EXPECT_EQ(Captions(shown.LVOblasti[1]), (QStringList{"Fatra", "Pieniny", "Tatry"}));
    EXPECT_EQ(Captions(shown.LVOblasti[2]), QStringList{"Alpy"});
    EXPECT_EQ(shown.LVOblasti[3]->count(), 0);
    EXPECT_EQ(shown.LVOblasti[0]->currentItem()->text(), "Brno");
    EXPECT_FALSE(shown.GBOblast->isHidden());
    EXPECT_TRUE(shown.BOtevrit->isEnabled());
  });
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Otevřít mapu"));
}

struct TRecommendationCase {
  const char* Caption;
  bool Shown;
  const char* Text;
};

TEST_F(OpenMapDialogTest, OnlyMaps101To170RecommendThePrintedMap) {
  // Map 120 lies inside the range, while Praha with 100 and Brno with 171 lie one step outside its
  // two ends.
  const TRecommendationCase cases[] = {
      {"Jizerske hory", true, "Doporučujeme Zemovid č. 120"},
      {"Praha", false, ""},
      {"Brno", false, ""},
  };
  for (const TRecommendationCase& c : cases) {
    Execute(false, [&](TFOblast& shown) {
      Select(shown, 0, c.Caption);
      EXPECT_EQ(!shown.LMapa->isHidden(), c.Shown) << c.Caption;
      // The text matters only while the label is shown.
      if (c.Shown) {
        EXPECT_EQ(shown.LMapa->text(), QString::fromUtf8(c.Text));
      }
      EXPECT_FALSE(shown.IMapaCR->isHidden());
      EXPECT_TRUE(shown.IMapaSR->isHidden());
      EXPECT_FALSE(shown.SOblast->isHidden());
    });
  }
}

TEST_F(OpenMapDialogTest, AMapOfAnotherCountryShowsTheCountryAndNoPicture) {
  Execute(false, [&](TFOblast& shown) {
    Select(shown, 2, "Alpy");
    EXPECT_TRUE(shown.IMapaCR->isHidden());
    EXPECT_TRUE(shown.IMapaSR->isHidden());
    EXPECT_FALSE(shown.LStat->isHidden());
    EXPECT_FALSE(shown.LMapa->isHidden());
    // The label that recommends the printed map elsewhere carries the name of the country here.
    EXPECT_EQ(shown.LMapa->text(), QString::fromUtf8("Německo"));
    EXPECT_TRUE(shown.SOblast->isHidden());
    EXPECT_EQ(VisibleNeighbourBoxes(shown), 0);
    // The number is padded to three digits, so 5 reads "005".
    EXPECT_EQ(shown.LID->text(), "005");
  });
}

TEST_F(OpenMapDialogTest, TwelveJoinsAreListedButOnlyTenInstalledOnesGetBoxes) {
  Execute(false, [&](TFOblast& shown) {
    Select(shown, 0, "Jizerske hory");
    // The text names every join, installed or not, with the side letter and the digit after it
    // dropped.
    EXPECT_EQ(shown.LSpojeni->text(), "101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 150");
    // Eleven of the twelve joined maps are in the catalogue, so it is the limit of ten that sets
    // this count, not the missing map 150.
    EXPECT_EQ(VisibleNeighbourBoxes(shown), 10);
    EXPECT_EQ(shown.SSoused[0]->Tag, 101);
    EXPECT_EQ(shown.SSoused[0]->toolTip(), "Mapa 101");
    // Going on to a map without joins has to hide the boxes left by the previous one.
    Select(shown, 0, "Praha");
    EXPECT_EQ(shown.LSpojeni->text(), QString::fromUtf8("Nejde aktuálně spojit s žádnou mapou"));
    EXPECT_EQ(VisibleNeighbourBoxes(shown), 0);
  });
}

TEST_F(OpenMapDialogTest, TheSelectedMapsBoxLiesWhereItsDegreesProjectOntoThePicture) {
  Execute(false, [&](TFOblast& shown) {
    Select(shown, 0, "Praha");
    // 413 x 236 pixels over 12.2-18.8 E and 48.56223118-51.053763442 N, at (222, 140).
    const double scaleX = 413 / 6.6;
    // Latitude grows upwards and pixels downwards, so the top is measured from the northern edge.
    // For Praha, x is 2.0 * 62.58 = 125 plus 222, or 347; y is 0.8538 * 94.72 = 80 plus 140, or
    // 220; the width is 0.5 * 62.58 = 31. Each product is cut to a whole number before the offset
    // is added.
    const double scaleY = 236 / (51.053763442 - 48.56223118);
    EXPECT_EQ(shown.SOblast->x(), static_cast<int>((14.2 - 12.2) * scaleX) + 222);
    EXPECT_EQ(shown.SOblast->y(), static_cast<int>((51.053763442 - 50.2) * scaleY) + 140);
    EXPECT_EQ(shown.SOblast->width(), static_cast<int>(0.5 * scaleX));
  });
}

TEST_F(OpenMapDialogTest, AClickOnTheOverviewPicksTheMapWithTheNearestBoxCentre) {
  // Two boxes overlapping around 15.5 E 50.0 N.
  AddTestHeader(headers, {130, 1, "Velka", 15.0, 16.0, 49.6, 50.4, ""});
  // The centres are 15.5 E for Velka and 15.6 E for Mala, both at 50.0 N, and Mala lies wholly
  // inside Velka. A point in both boxes is therefore decided by distance alone.
  AddTestHeader(headers, {131, 1, "Mala", 15.4, 15.8, 49.8, 50.2, ""});
  Execute(false, [&](TFOblast& shown) {
    const double scaleX = 413 / 6.6;
    const double scaleY = 236 / (51.053763442 - 48.56223118);
    // Points are relative to the picture, so the offset of 222 and 140 used for placing the boxes
    // is left out.
    const auto pixel = [&](double lon, double lat) {
      return QPoint(static_cast<int>((lon - 12.2) * scaleX), static_cast<int>((51.053763442 - lat) * scaleY));
    };
    QPoint at = pixel(15.62, 50.02);  // nearer the small box's centre
    EXPECT_EQ(shown.RegionAtImagePoint(at.x(), at.y())->text(), "Mala");
    at = pixel(15.1, 49.7);  // only inside the big one
    EXPECT_EQ(shown.RegionAtImagePoint(at.x(), at.y())->text(), "Velka");
    // Still within the picture, but west of Fatra's box and east of the numbered maps, so no box
    // contains it.
    at = pixel(18.5, 48.7);
    EXPECT_EQ(shown.RegionAtImagePoint(at.x(), at.y()), nullptr);
    at = pixel(15.62, 50.02);
    // The click goes through the same lookup and then moves the current row, which in turn fills
    // the panel.
    shown.IMapaCRMouseDown(at.x(), at.y());
    EXPECT_EQ(shown.LVOblasti[0]->currentItem()->text(), "Mala");
    EXPECT_EQ(shown.LNazev->text(), "Mala");
  });
}

TEST_F(OpenMapDialogTest, ANeighbourBoxLeadsToThatMapsRowOnItsTab) {
  // Map 202 is Fatra, which is listed on the Slovak tab, so following the join has to change the
  // tab as well as the row.
  AddTestHeader(headers, {140, 1, "Hranice", 17.0, 17.5, 49.2, 49.5, "202V0;"});
  Execute(false, [&](TFOblast& shown) {
    Select(shown, 0, "Hranice");
    ASSERT_FALSE(shown.SSoused[0]->isHidden());
    shown.SSoused10MouseDown(*shown.SSoused[0]);
    // Checked between press and release: pressing only recolours the box, and the jump comes with
    // the release.
    EXPECT_EQ(shown.SSoused[0]->Colour(), QColor(Qt::white));
    shown.SSoused1MouseUp(*shown.SSoused[0]);
    EXPECT_EQ(shown.PCOblasti->currentIndex(), 1);
    EXPECT_EQ(shown.LVOblasti[1]->currentItem()->text(), "Fatra");
    EXPECT_FALSE(shown.IMapaSR->isHidden());
  });
}

TEST_F(OpenMapDialogTest, AFourthTickIsRefusedWithTheMessage) {
  const bool chosen = Execute(true, [&](TFOblast& shown) {
    QListWidget* list = shown.LVOblasti[0];
    // Setting the state in code emits the same change signal as a tick by the user, so the limit
    // is enforced here too.
    for (const char* caption : {"Praha", "Brno", "Mapa 101"}) Row(list, caption)->setCheckState(Qt::Checked);
    EXPECT_TRUE(messages.empty());
    Row(list, "Mapa 102")->setCheckState(Qt::Checked);
    // The refused tick is taken back at once, so three remain for the confirmation below.
    EXPECT_EQ(Row(list, "Mapa 102")->checkState(), Qt::Unchecked);
    shown.BOtevrit->click();
  });
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(QString::fromUtf8("Najednou je možno otevřít maximálně 3 mapy."), ToQString(messages[0]));
  EXPECT_TRUE(chosen);
  ASSERT_EQ(dialog.ChosenHeaders.size(), 3u);
  // Praha was ticked first, yet the result follows the sorted list.
  EXPECT_EQ(dialog.ChosenHeaders[0]->Name, "Brno");  // in list order
}

TEST_F(OpenMapDialogTest, ConfirmingOnTheSlovakTabReturnsOnlyItsTicks) {
  ASSERT_TRUE(Execute(true, [&](TFOblast& shown) {
    // This tick stays behind on the Czech tab and must not be among the results.
    Row(shown.LVOblasti[0], "Praha")->setCheckState(Qt::Checked);
    shown.PCOblasti->setCurrentIndex(1);
    Row(shown.LVOblasti[1], "Tatry")->setCheckState(Qt::Checked);
    Row(shown.LVOblasti[1], "Pieniny")->setCheckState(Qt::Checked);
    shown.LVOblasti1DblClick();
  }));
  ASSERT_EQ(dialog.ChosenHeaders.size(), 2u);
  // Pieniny comes before Tatry by name, although its number is higher and it was ticked later.
  EXPECT_EQ(dialog.ChosenHeaders[0]->ID, 203);
  EXPECT_EQ(dialog.ChosenHeaders[1]->ID, 201);
  // The current tab survives to the next use.
  Execute(true, [](TFOblast& shown) { EXPECT_EQ(shown.PCOblasti->currentIndex(), 1); });
}

TEST_F(OpenMapDialogTest, WithoutTicksTheSelectedRowIsTheChoice) {
  ASSERT_TRUE(Execute(true, [&](TFOblast& shown) {
    Select(shown, 0, "Praha");
    shown.BOtevrit->click();
  }));
  ASSERT_EQ(dialog.ChosenHeaders.size(), 1u);
  EXPECT_EQ(dialog.ChosenHeaders[0]->ID, 100);
  // The stem is stored as text and is what a later cancel has to preserve.
  EXPECT_EQ(dialog.SelectedStem, "100");
}

TEST_F(OpenMapDialogTest, NothingChosenCountsAsCancelAndCancelKeepsTheStem) {
  // This run leaves a stem behind, so the two runs below can show that neither replaces it.
  ASSERT_TRUE(Execute(false, [&](TFOblast& shown) {
    Select(shown, 0, "Brno");
    shown.BOtevrit->click();
  }));
  EXPECT_EQ(dialog.SelectedStem, "171");
  // The search tab is empty: confirming there chooses nothing.
  EXPECT_FALSE(Execute(true, [](TFOblast& shown) {
    shown.PCOblasti->setCurrentIndex(3);
    shown.LVOblasti1DblClick();
  }));
  EXPECT_TRUE(dialog.ChosenHeaders.empty());
  EXPECT_FALSE(Execute(false, [](TFOblast& shown) {
    // Another row is selected before cancelling; had the cancel stored the selection, the stem
    // would become "100".
    Row(shown.LVOblasti[0], "Praha")->setSelected(true);
    shown.BStorno->click();
  }));
  EXPECT_EQ(dialog.SelectedStem, "171");
}

TEST_F(OpenMapDialogTest, TheLinksOpenOnlyTheMapPageAndAnEncodedMailto) {
  std::vector<std::string> opened;
  // The recorder takes the place of the real opener, so no browser or mail program starts. It
  // refers to a local vector, which is why it is removed again before the test ends.
  SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  headers.FindById(100)->AdminEmail = "spravce+mapy@example.org";
  // Both values are malformed on purpose: the stem carries an extra query parameter and the
  // address has two @ signs. Neither may reach the opener.
  AddTestHeader(headers, {150, 1, "Divna", 13.0, 13.4, 50.0, 50.3, ""})->FileStem = "150&x=1";
  headers.FindById(150)->AdminEmail = "a@b@c";
  Execute(false, [&](TFOblast& shown) {
    Select(shown, 0, "Praha");
    EXPECT_FALSE(shown.LWeb->isHidden());
    // A real release event tests the label's own mouse handling, while the other links are tried
    // by calling their handlers.
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(shown.LWeb, &click);
    shown.LEmailSpravceClick();
    Select(shown, 0, "Divna");
    shown.LWebClick();
    shown.LEmailSpravceClick();
  });
  SetUrlOpener(nullptr);
  // Only Praha's two links arrive, in the order of the clicks. In the mail link the + of the
  // address becomes %2B while the @ stays.
  EXPECT_EQ(opened, (std::vector<std::string>{RegionPagePrefix + "100",
                                              "mailto:Jan%20Nov%C3%A1k%20%3Cspravce%2Bmapy@example.org%3E"}));
}

TEST_F(OpenMapDialogTest, TheUpdateDateIsTheRegionFilesDayWithDots) {
  TScratchFolder folder;
  // The content plays no part, only the time of the file. It has to be written before utime, since
  // writing would set the time again.
  WriteNative(folder / "100.obl", "x");
  std::tm day{};
  day.tm_year = 2024 - 1900;
  // Months count from 0, so 2 is March and appears as 3 in the label.
  day.tm_mon = 2;
  day.tm_mday = 1;
  day.tm_hour = 10;
  // Lets mktime work out whether summer time applies, so the hour is right in whatever time zone
  // the test runs.
  day.tm_isdst = -1;
  const utimbuf times{std::mktime(&day), std::mktime(&day)};
  ASSERT_EQ(utime((folder / "100.obl").c_str(), &times), 0);
  // The folder is a local object and lasts until the test ends, so the file is there during the
  // whole run of the dialog.
  dialog.MapsFolder = folder.Path();
  Execute(false, [&](TFOblast& shown) {
    Select(shown, 0, "Praha");
    EXPECT_EQ(shown.LAktualizace->text(), "1.3.2024");
    // A map whose file is missing shows no date.
    Select(shown, 0, "Brno");
    EXPECT_EQ(shown.LAktualizace->text(), "");
  });
}

TEST_F(OpenMapDialogTest, EnterInAListConfirmsTheSelectedMap) {
  ASSERT_TRUE(Execute(false, [&](TFOblast& shown) {
    Select(shown, 1, "Tatry");
    // Tatry is the last row of its tab, so stem 201 below can only come from the selection, not
    // from the default first row.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(shown.LVOblasti[1], &enter);
    // The dialog closes while the key event is being handled, before sendEvent returns.
    EXPECT_FALSE(shown.isVisible());
  }));
  EXPECT_EQ(dialog.SelectedStem, "201");
}

TEST_F(OpenMapDialogTest, MapZeroHasNoWebLinkNorMail) {
  // Zero is a real map number that is listed and selected like others; just its links are left
  // out.
  AddTestHeader(headers, {0, 1, "Ukazka", 14.0, 14.3, 49.5, 49.7, ""});
  Execute(false, [&](TFOblast& shown) {
    Select(shown, 0, "Ukazka");
    EXPECT_TRUE(shown.LWeb->isHidden());
    EXPECT_TRUE(shown.LEmailSpravce->isHidden());
    EXPECT_EQ(shown.LID->text(), "000");
  });
}

TEST_F(OpenMapDialogTest, ScreenshotsOfTheCzechAndSlovakTabs) {
  Execute(true, [&](TFOblast& shown) {
    Select(shown, 0, "Jizerske hory");
    Row(shown.LVOblasti[0], "Praha")->setCheckState(Qt::Checked);
    QApplication::processEvents();
    // The first pass saves the Czech tab and then moves to Fatra, which the second pass saves.
    // Selecting Fatra again at the end changes nothing.
    for (const char* name : {"open_map_czech.png", "open_map_slovak.png"}) {
      const QString file = QDir::current().absoluteFilePath(name);
      EXPECT_TRUE(shown.grab().toImage().save(file, "PNG"));
      std::cout << "Screenshot: " << file.toStdString() << std::endl;
      Select(shown, 1, "Fatra");
      // Lets pending layout and paint events run before the next picture is taken.
      QApplication::processEvents();
    }
  });
}

}  // namespace
