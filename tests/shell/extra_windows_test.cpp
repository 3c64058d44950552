// The presentation window over a recording player, the launcher's tiles, hover pictures and
// results, the empty gallery window, their language sections, and screenshots of all three.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <iostream>
#include <memory>
#include <set>

#include "language/language_commands.h"
#include "language/language_file.h"
#include "language/language_loader.h"
#include "model/name_tables.h"
#include "platform/settings/ini_file.h"
#include "platform/ui/modal.h"
#include "preferences/preference_values.h"
#include "shell/gallery_window.h"
#include "shell/launcher_window.h"
#include "shell/presentation_window.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/platform/media/recording_media_player.h"

namespace {

using TState = TRecordingMediaPlayer::TState;
using Calls = std::vector<std::string>;

// Checks three windows by sending key and mouse events straight to their widgets, so no real
// cursor or keyboard is involved. The presentation runs over a player that records each call in a
// shared state, which the tests also set to feed it a length, a position or a failure to open. The
// launcher is tested for geometry, for its lit tiles and for its modal result; the gallery only
// for its size and place. The last test writes the captions of all three to a language file and
// reads changed ones back.
void PressKey(QWidget& widget, Qt::Key key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&widget, &press);
}

// The event goes to the given widget alone, without hit testing, so a tile gets it even when
// another picture covers it.
void MoveMouseOver(QWidget& widget) {
  const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
  QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &move);
}

void ClickOn(QWidget& widget) {
  const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
  const QPointF global = widget.mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  // Qt reports in the buttons argument what is still held after the event: the left button at the
  // press, none at the release.
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

QImage Shot(QWidget& window, const char* name) {
  // Pending layout and paint events are handled first so that the picture shows the final state.
  QApplication::processEvents();
  const QImage shot = window.grab().toImage();
  const QString file = QDir::current().absoluteFilePath(name);
  EXPECT_TRUE(shot.save(file, "PNG"));
  std::cout << "Screenshot: " << file.toStdString() << std::endl;
  return shot;
}

// A set makes the comparison independent of the order in which the buttons are asked.
std::set<TMPBtnType> EnabledButtons(const TFFilm& film) {
  std::set<TMPBtnType> enabled;
  for (TMPBtnType button : {TMPBtnType::btPlay, TMPBtnType::btPause, TMPBtnType::btStop})
    if (film.MediaPlayer->IsButtonEnabled(button)) enabled.insert(button);
  return enabled;
}

// The medium's length and file name are set in the constructor because showing the window already
// opens and plays it. A test that needs other values must set them before Show().
class Presentation : public ::testing::Test {
 protected:
  Presentation() {
    state_.Length = 12000;
    film_.MediaPlayer->FileName = "/media/prezentace.webm";
  }

  // Shown as a user would see it: activation opens and starts the medium.
  void Show() {
    film_.show();
    QApplication::processEvents();
  }

  // Must stay declared before film_: the player is built over this state, and members are
  // constructed in order and destroyed in reverse.
  TState state_;
  TFFilm film_{nullptr, std::make_unique<TRecordingMediaPlayer>(state_)};
};

TEST_F(Presentation, ActivationOpensThePlayerOverThePanelAndStartsPlaying) {
  EXPECT_EQ(film_.windowTitle(), QString::fromUtf8("Prezentace"));
  EXPECT_EQ(film_.size(), QSize(647, 524));
  EXPECT_EQ(film_.PFilm->size(), QSize(630, 473));
  EXPECT_FALSE(film_.Timer->isActive());
  EXPECT_FALSE(film_.TrackBar->isEnabled());
  Show();
  // The order matters: the medium is opened first, then given its rectangle in the panel, and only
  // then played.
  EXPECT_EQ(state_.Calls, (Calls{"Open /media/prezentace.webm", "SetDisplayRect", "Play"}));
  EXPECT_EQ(state_.DisplayRect, (TRect{0, 0, 630, 473}));
  EXPECT_EQ(EnabledButtons(film_), (std::set{TMPBtnType::btPause, TMPBtnType::btStop}));
  EXPECT_EQ(film_.TrackBar->maximum(), 12000);
  EXPECT_TRUE(film_.Timer->isActive());
  EXPECT_EQ(film_.Timer->interval(), 500);
}

TEST_F(Presentation, PauseAndPlaySwapTheButtonsAndTheTimer) {
  Show();
  // The calls made by opening are dropped, so the lists below hold only what the buttons cause.
  state_.Calls.clear();
  film_.MediaPlayer->Button(TMPBtnType::btPause)->click();
  EXPECT_EQ(state_.Calls, Calls{"Pause"});
  EXPECT_FALSE(film_.Timer->isActive());
  EXPECT_EQ(EnabledButtons(film_), (std::set{TMPBtnType::btPlay, TMPBtnType::btStop}));
  EXPECT_TRUE(film_.isVisible());

  film_.MediaPlayer->Button(TMPBtnType::btPlay)->click();
  // The list is not cleared between the clicks, so the earlier Pause is still in front.
  EXPECT_EQ(state_.Calls, (Calls{"Pause", "Play"}));
  EXPECT_TRUE(film_.Timer->isActive());
  EXPECT_EQ(EnabledButtons(film_), (std::set{TMPBtnType::btPause, TMPBtnType::btStop}));
}

TEST_F(Presentation, StopClosesTheWindowAndThePlayer) {
  Show();
  state_.Calls.clear();
  film_.MediaPlayer->Button(TMPBtnType::btStop)->click();
  EXPECT_FALSE(film_.isVisible());
  EXPECT_FALSE(film_.Timer->isActive());
  // Stop is recorded twice before Close, and the whole sequence is compared, so a change in how
  // the window closes shows up here.
  EXPECT_EQ(state_.Calls, (Calls{"Stop", "Stop", "Close"}));
}

TEST_F(Presentation, TheTrackBarFollowsThePositionAndTheEndCloses) {
  Show();
  state_.Position = 4500;
  // The tick is called directly instead of waiting for the 500 ms timer.
  film_.TimerTimer();
  EXPECT_EQ(film_.TrackBar->value(), 4500);
  EXPECT_TRUE(film_.isVisible());
  // The position now equals the length of 12000, which counts as the end. The bar is still moved
  // to its last value before the window closes.
  state_.Position = 12000;
  film_.TimerTimer();
  EXPECT_EQ(film_.TrackBar->value(), 12000);
  EXPECT_FALSE(film_.isVisible());
  EXPECT_EQ(state_.Calls.back(), "Close");
}

TEST_F(Presentation, EscapeClosesOtherKeysDoNot) {
  Show();
  PressKey(film_, Qt::Key_A, "a");
  EXPECT_TRUE(film_.isVisible());
  PressKey(film_, Qt::Key_Escape, QString(QChar(27)));
  EXPECT_FALSE(film_.isVisible());
  EXPECT_FALSE(film_.Timer->isActive());
}

TEST_F(Presentation, AMediumThatDoesNotOpenClosesAtTheFirstTick) {
  // The player refuses to open and reports no length. The window still appears, and it is the
  // first tick that closes it.
  state_.Opens = false;
  state_.Length = 0;
  Show();
  EXPECT_EQ(film_.TrackBar->maximum(), 0);
  film_.TimerTimer();
  EXPECT_FALSE(film_.isVisible());
}

TEST_F(Presentation, Screenshot) {
  Show();
  // A quarter of the length, so the tick moves the bar but does not close the window before the
  // shot.
  state_.Position = 3000;
  film_.TimerTimer();
  const QImage shot = Shot(film_, "presentation_window.png");
  EXPECT_EQ(shot.size(), QSize(647, 524));
  const QPoint centre = film_.PFilm->geometry().center();
  // The recording player draws no picture, so the panel's own black is what the shot must show.
  EXPECT_EQ(shot.pixelColor(centre), QColor(Qt::black));
}

// The launcher laid out for the screen sizes of the table.
struct TScreenCase {
  int Width;
  int Height;
};

// Runs the layout for each size in the list below. PlaceTiles takes the size as an argument, so
// the test does not depend on the real screen.
class LauncherTiles : public ::testing::TestWithParam<TScreenCase> {};

TEST_P(LauncherTiles, StandBesideTheCentreLineAndTheCloseLabelInTheCorner) {
  TFRozcestnik launcher;
  const auto [width, height] = GetParam();
  launcher.PlaceTiles(QSize(width, height));
  const QRect first = launcher.IDlazdice[0]->geometry();
  const QRect second = launcher.IDlazdice[1]->geometry();
  const QRect third = launcher.IDlazdice[2]->geometry();
  // The gap between the columns is 10 pixels around the centre line. At a width of 800 the first
  // tile ends at 395 and the second starts at 405; at 1025 the half is 512, giving 507 and 517.
  EXPECT_EQ(first.x() + first.width(), width / 2 - 5);
  EXPECT_EQ(second.x(), width / 2 + 5);
  EXPECT_EQ(third.x(), width / 2 + 5);
  EXPECT_EQ(first.y(), (height - first.height()) / 2);
  EXPECT_EQ(second.y(), first.y());
  // The right column is as high as the large left tile: the second tile shares its top and the
  // third its bottom.
  EXPECT_EQ(third.y() + third.height(), first.y() + first.height());
  EXPECT_GT(third.y(), second.y() + second.height()) << "the two right tiles overlap";
  for (int i = 0; i < TFRozcestnik::TileCount; ++i)
    EXPECT_EQ(launcher.IDlazdiceAktivni[i]->geometry(), launcher.IDlazdice[i]->geometry());
  const QRect close = launcher.LZavrit->geometry();
  EXPECT_EQ(close.x() + close.width(), width - 30);
  EXPECT_EQ(close.y() + close.height(), height - 30);
}

// The last size is odd in both directions and so checks the rounding of the halves.
INSTANTIATE_TEST_SUITE_P(Screens, LauncherTiles,
                         ::testing::Values(TScreenCase{800, 600}, TScreenCase{1366, 768}, TScreenCase{1920, 1080},
                                           TScreenCase{1025, 769}));

class Launcher : public ::testing::Test {
 protected:
  // isVisible() is also false while the launcher itself is hidden, so it must be shown before this
  // says anything about the tiles.
  std::vector<bool> LitTiles() const {
    std::vector<bool> lit;
    for (const QLabel* image : launcher_.IDlazdiceAktivni) lit.push_back(image->isVisible());
    return lit;
  }
  QColor CloseColour() const { return launcher_.LZavrit->palette().color(QPalette::WindowText); }

  TFRozcestnik launcher_;
};

TEST_F(Launcher, TheMouseLightsOneTileAtATimeAndTheCloseLabel) {
  launcher_.show();
  EXPECT_TRUE(launcher_.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(launcher_.windowState().testFlag(Qt::WindowMaximized));
  EXPECT_EQ(LitTiles(), (std::vector{false, false, false}));
  MoveMouseOver(*launcher_.IDlazdice[1]);
  EXPECT_EQ(LitTiles(), (std::vector{false, true, false}));
  // The mouse goes straight from one tile to the next without crossing the background, so lighting
  // a tile has to put out the previous one.
  MoveMouseOver(*launcher_.IDlazdice[2]);
  EXPECT_EQ(LitTiles(), (std::vector{false, false, true}));
  EXPECT_EQ(CloseColour(), QColor(0xAF, 0xEC, 0xF9));
  MoveMouseOver(*launcher_.LZavrit);
  EXPECT_EQ(CloseColour(), QColor(Qt::white));
  // A move over the bare window puts out the tiles and gives the close label its normal colour
  // back.
  MoveMouseOver(launcher_);
  EXPECT_EQ(LitTiles(), (std::vector{false, false, false}));
  EXPECT_EQ(CloseColour(), QColor(0xAF, 0xEC, 0xF9));
}

TEST_F(Launcher, TheFirstTileGivesResultOneTheOthersNothing) {
  const int result = [&] {
    // The hook is called with the dialog when ExecuteModal runs it, and it lasts only until the
    // end of this function.
    TModalHookScope hook([&](QDialog&) {
      // The tiles without a result go first, because the first tile closes the launcher and ends
      // the run.
      for (int tile : {2, 1}) {
        MoveMouseOver(*launcher_.IDlazdice[tile]);
        // After the move the lit picture stands exactly over the tile, so it is the one that gets
        // a user's click.
        ClickOn(*launcher_.IDlazdiceAktivni[tile]);
        EXPECT_TRUE(launcher_.isVisible()) << "tile " << tile + 1 << " closed the launcher";
      }
      MoveMouseOver(*launcher_.IDlazdice[0]);
      ClickOn(*launcher_.IDlazdiceAktivni[0]);
      EXPECT_FALSE(launcher_.isVisible());
    });
    return ExecuteModal(launcher_);
  }();
  EXPECT_EQ(result, 1);
}

TEST_F(Launcher, EscapeAndTheCloseLabelCloseWithoutAResult) {
  // The same launcher is run twice, so it must also be able to open again after closing.
  for (const bool escape : {true, false}) {
    TModalHookScope hook([&](QDialog&) {
      if (escape)
        PressKey(launcher_, Qt::Key_Escape, QString(QChar(27)));
      else
        ClickOn(*launcher_.LZavrit);
      EXPECT_FALSE(launcher_.isVisible()) << (escape ? "Esc" : "the close label");
    });
    EXPECT_EQ(ExecuteModal(launcher_), 0);
  }
}

TEST_F(Launcher, Screenshot) {
  launcher_.show();
  MoveMouseOver(*launcher_.IDlazdice[0]);
  const QImage shot = Shot(launcher_, "launcher_window.png");
  // A pixel near the corner lies outside the tiles and shows the plain background, the colour the
  // tile centres must differ from.
  EXPECT_EQ(shot.pixelColor(5, 5), QColor(0x0E, 0xA7, 0xD3));
  // The tiles are pictures, not the background: their centres are drawn.
  for (const QLabel* tile : launcher_.IDlazdice)
    EXPECT_NE(shot.pixelColor(tile->geometry().center()), QColor(0x0E, 0xA7, 0xD3)) << tile->objectName().toStdString();
}

TEST(Gallery, IsAnEmptyWindowCentredOnTheMainWindow) {
  QMainWindow main;
  main.setGeometry(100, 80, 1000, 700);
  main.show();
  TFFotogalerie gallery(&main);
  EXPECT_EQ(gallery.windowTitle(), QString::fromUtf8("FFotogalerie"));
  EXPECT_TRUE(gallery.children().isEmpty() || gallery.findChildren<QWidget*>().isEmpty());
  gallery.show();
  QApplication::processEvents();
  EXPECT_EQ(gallery.size(), QSize(559, 346));
  // Halving odd sizes can shift the centre, so a total difference of two pixels in both directions
  // is allowed.
  EXPECT_LE((gallery.geometry().center() - main.geometry().center()).manhattanLength(), 2);
  const QImage shot = Shot(gallery, "gallery_window.png");
  EXPECT_EQ(shot.size(), QSize(559, 346));
}

// The three windows' sections: captions and the close label written and read back.
TEST(ExtraWindowsLanguage, SectionsHoldTheCaptionsAndTheCloseLabel) {
  TScratchFolder folder;
  TFRozcestnik launcher;
  TFFotogalerie gallery;
  TFFilm film;
  const std::vector<QWidget*> forms{&launcher, &gallery, &film};
  TNazvyKonstant names;
  names.Fill(TIniFile());
  const AnsiString file = folder / "new.ini";
  ASSERT_TRUE(WriteLanguageFile(file, forms, names));
  {
    // The reader lives only in this block, so it is gone before the file is changed below.
    const TLanguageFile written(file);
    EXPECT_EQ(written.ReadText("FFilm", "FFilm", ""), "Prezentace");
    EXPECT_EQ(written.ReadText("FFotogalerie", "FFotogalerie", ""), "FFotogalerie");
    EXPECT_EQ(written.ReadText("FRozcestnik", "FRozcestnik", ""), "FRozcestnik");
    // The file holds single-byte Central European text, where \xF8 is ř and \xED is í, so the
    // bytes are compared rather than UTF-8.
    EXPECT_EQ(written.ReadText("FRozcestnik", "LZavrit", ""), "(\xD7) Zav\xF8\xED" "t");
    // Pictures and the player's buttons carry no text.
    EXPECT_FALSE(written.HasKey("FRozcestnik", "IDlazdice1"));
    EXPECT_FALSE(written.HasKey("FFilm", "MediaPlayer"));
  }
  // Two texts are overwritten to play the part of a translation; the others keep what was written
  // above.
  TIniFile english(file);
  english.WriteString("FFilm", "FFilm", "Presentation");
  english.WriteString("FRozcestnik", "LZavrit", "(x) Close");
  // The changes have to reach the disk first, because ApplyLanguage is given a new reader of the
  // same file.
  ASSERT_TRUE(english.UpdateFile());
  TNastaveni preferences;
  ApplyLanguage(TLanguageFile(file), forms, true, names, preferences);
  EXPECT_EQ(film.windowTitle(), "Presentation");
  EXPECT_EQ(launcher.LZavrit->text(), "(x) Close");
}

}  // namespace
