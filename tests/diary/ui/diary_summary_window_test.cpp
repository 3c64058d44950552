// The diary summary window: computed on showing and on each change of the range, the further
// figures hidden yet computed, and its screenshot.

#include "diary/ui/diary_summary_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <iostream>

#include "diary/diary.h"
#include "diary/ui/qt_date.h"
#include "platform/ui/modal.h"

namespace {

class DiarySummaryWindowTest : public testing::Test {
 protected:
  TDenik diary{""};
  TFSouhrnDeniku window;

  // Adds a trip with the given figures. The ride time is given in hours and stored as a fraction
  // of a day, so 1.5 hours becomes 0.0625.
  void Trip(TDateTime date, double distance, double rideHours, double climb) {
    auto* t = new TVylet;
    t->Date = date;
    t->Distance = distance;
    t->RideTime = rideHours / 24;
    t->Climb = climb;
    diary.Add(t);
  }

  // Shows the window modally and runs answer from the hook while it is open. The cast relies on no
  // other dialog being shown meanwhile, and answer has to close the window itself.
  void Execute(const std::function<void(TFSouhrnDeniku&)>& answer) {
    TModalHookScope hook([&](QDialog& shown) { answer(static_cast<TFSouhrnDeniku&>(shown)); });
    window.Execute(&diary);
  }
};

TEST_F(DiarySummaryWindowTest, EmptyDiaryShowsZeroes) {
  Execute([](TFSouhrnDeniku& shown) {
    EXPECT_EQ(shown.LPocet->text(), "0");
    EXPECT_EQ(shown.LVzdalenost->text(), "0 km");
    EXPECT_EQ(shown.LCas->text(), "0 minut");
    EXPECT_EQ(shown.LKadence->text(), QString::fromUtf8("0 šlápnutí/min"));
    EXPECT_EQ(shown.LTep->text(), QString::fromUtf8("0 tepů/min"));
    EXPECT_TRUE(shown.RBCelkovy->isChecked());
    EXPECT_TRUE(shown.GBTachometr->isHidden());
    shown.BZavrit->click();
  });
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Souhrn deníku"));
}

TEST_F(DiarySummaryWindowTest, RangeAndPickersRecomputeAndHiddenFiguresAreComputed) {
  const TDateTime day = EncodeDate(2024, 6, 10);
  Trip(day, 30, 1.5, 999.96);
  // This is 16:48 on 11 June, so a range ending on that date must take in the whole day and not
  // stop at midnight.
  Trip(day + 1.7, 12.25, 0.5, 0.08);
  Trip(day + 5, 100, 2, 0);
  Execute([&](TFSouhrnDeniku& shown) {
    EXPECT_EQ(shown.LPocet->text(), "3");
    // 30 + 12.25 + 100 = 142.25 km, rounded to one decimal. Over 1.5 + 0.5 + 2 = 4 hours that
    // makes 35.56 km/h, shown as 35.6.
    EXPECT_EQ(shown.LVzdalenost->text(), "142.3 km");
    EXPECT_EQ(shown.LCas->text(), "4 hodiny");
    EXPECT_EQ(shown.LRychlost->text(), "35.6 km/h");
    shown.DTPOd->setDate(ToQDate(day));
    shown.DTPDo->setDate(ToQDate(day + 1));
    // The dates are set first and take effect once the range is chosen. The later change of the
    // end date recomputes at once, because the range is then active.
    shown.RBOdDo->setChecked(true);
    EXPECT_EQ(shown.LPocet->text(), "2");
    EXPECT_EQ(shown.LNastoupano->text(), "1 km");  // 1000.04 m
    shown.DTPDo->setDate(ToQDate(day));
    EXPECT_EQ(shown.LPocet->text(), "1");
    // The unit follows the unrounded climb: 999.96 m is still below a kilometre and rounds to 1000
    // m, while 1000.04 m has already switched to km.
    EXPECT_EQ(shown.LNastoupano->text(), "1000 m");
    EXPECT_EQ(shown.LCas->text(), "1 hodina, 30 minut");
    shown.RBCelkovy->setChecked(true);
    EXPECT_EQ(shown.LPocet->text(), "3");
    shown.close();
  });
}

TEST_F(DiarySummaryWindowTest, Screenshot) {
  Trip(EncodeDate(2024, 6, 10), 42.5, 2.25, 640);
  Execute([](TFSouhrnDeniku& shown) {
    // Lets pending layout and paint events run, so that the sizes compared and the picture taken
    // are the settled ones.
    QApplication::processEvents();
    // Nothing clipped: the window holds what its layout asks for.
    EXPECT_GE(shown.width(), shown.minimumSizeHint().width());
    EXPECT_GE(shown.height(), shown.minimumSizeHint().height());
    const QImage shot = shown.grab().toImage();
    const QString file = QDir::current().absoluteFilePath("diary_summary.png");
    EXPECT_TRUE(shot.save(file, "PNG"));
    std::cout << "Screenshot: " << file.toStdString() << std::endl;
    shown.close();
  });
}

}  // namespace
