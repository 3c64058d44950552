// The six pages of the settings dialog at 96 and 144 dpi, saved as PNGs beside the test
// program, each checked to fit its controls in the dialog.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <iostream>

#include "platform/ui/screen_dpi.h"
#include "tests/preferences/ui/settings_dialog_fixture.h"

namespace {

TEST_F(SettingsDialogTest, ScreenshotsOfTheSixPagesAt96And144Dpi) {
  for (int ppi : {96, 144}) {
    SetScreenPixelsPerInchOverride(ppi);
    Remake();
    TFNast& d = Dialog();
    const QWidget* const pages[] = {d.TSTrasa,    d.TSProfil,   d.TSMapa,
                                    d.TSItinerar, d.TSRychlost, d.TSProstredi};
    for (const QWidget* page : pages) {
      AnswerSettings([&](TFNast& shown) {
        QApplication::processEvents();
        // The design size, or more where this system's fonts need it.
        EXPECT_GE(shown.width(), 550 * ppi / 96);
        EXPECT_GE(shown.height(), 414 * ppi / 96);
        std::cout << page->objectName().toStdString() << " at " << ppi << " dpi: " << shown.width() << " x "
                  << shown.height() << std::endl;
        // Nothing of the page is cut off by the dialog's fixed size.
        EXPECT_LE(page->minimumSizeHint().width(), shown.PC->currentWidget()->width())
            << page->objectName().toStdString();
        EXPECT_LE(page->minimumSizeHint().height(), shown.PC->currentWidget()->height())
            << page->objectName().toStdString();
        const QImage shot = shown.grab().toImage();
        const QString file =
            QDir::current().absoluteFilePath(QString("settings_%1_%2.png").arg(page->objectName()).arg(ppi));
        EXPECT_TRUE(shot.save(file, "PNG"));
        std::cout << "Screenshot: " << file.toStdString() << std::endl;
        shown.close();
      });
      Execute(const_cast<QWidget*>(page));
    }
  }
}

}  // namespace
