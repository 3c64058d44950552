// The player control's buttons over a recording player, and the Qt Multimedia player on a
// short WAV written here.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QToolButton>
#include <QWidget>
#include <cstdint>
#include <fstream>
#include <memory>

#include "platform/media/media_player_control.h"
#include "platform/media/qt_media_player.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/platform/media/recording_media_player.h"

namespace {

using TState = TRecordingMediaPlayer::TState;

TEST(MediaPlayerControl, AButtonRunsItsOperationAndThenTellsTheForm) {
  // The control takes ownership of the player, so the test keeps the state outside and reads the
  // calls from there. The state must be declared before the control, to outlive it.
  TState state;
  QWidget display;
  TMediaPlayerControl control(nullptr, &display, std::make_unique<TRecordingMediaPlayer>(state));
  std::vector<std::string> seen;
  control.OnPostClick = [&](TMPBtnType button) {
    // Notes the last call the player had received when the form was told. Had the callback run
    // first, the list would hold "nothing before".
    seen.push_back(state.Calls.empty() ? "nothing before" : state.Calls.back());
    EXPECT_EQ(button, TMPBtnType::btPause);
  };
  control.SetEnabledButtons({TMPBtnType::btPause});
  // This click goes through the real tool button, while the next test calls Click directly.
  control.Button(TMPBtnType::btPause)->click();
  EXPECT_EQ(seen, std::vector<std::string>{"Pause"});
}

TEST(MediaPlayerControl, DisabledButtonsDoNothing) {
  TState state;
  QWidget display;
  TMediaPlayerControl control(nullptr, &display, std::make_unique<TRecordingMediaPlayer>(state));
  int told = 0;
  control.OnPostClick = [&](TMPBtnType) { ++told; };
  // The set replaces the earlier one, so naming Stop alone disables Play and Pause.
  control.SetEnabledButtons({TMPBtnType::btStop});
  EXPECT_FALSE(control.IsButtonEnabled(TMPBtnType::btPlay));
  EXPECT_FALSE(control.IsButtonEnabled(TMPBtnType::btPause));
  EXPECT_TRUE(control.IsButtonEnabled(TMPBtnType::btStop));
  // Click is called without the widget, so the control itself has to check that the button is
  // enabled.
  control.Click(TMPBtnType::btPlay);
  control.Click(TMPBtnType::btPause);
  EXPECT_TRUE(state.Calls.empty());
  EXPECT_EQ(told, 0);
}

TEST(MediaPlayerControl, OpensItsFileName) {
  TState state;
  QWidget display;
  TMediaPlayerControl control(nullptr, &display, std::make_unique<TRecordingMediaPlayer>(state));
  control.FileName = "/media/film.webm";
  state.Opens = false;
  EXPECT_FALSE(control.Open());
  // The result of the failed opening is passed on, and no other call follows it.
  EXPECT_EQ(state.Calls, std::vector<std::string>{"Open /media/film.webm"});
}

// 16-bit mono PCM of a square tone.
void WriteWav(const AnsiString& path, int milliseconds) {
  constexpr std::uint32_t rate = 8000;
  // 600 ms give 8000 x 600 / 1000 = 4800 samples. The 32-bit product would wrap for lengths above
  // about 536 seconds.
  const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
  std::ofstream out(path, std::ios::binary);
  // WAV numbers are little-endian; shifting the bytes out one by one gives that order on any
  // machine.
  const auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i))); };
  const auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) out.put(static_cast<char>(v >> (8 * i))); };
  out << "RIFF";
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // header, then the samples. For 4800 samples that is 9636.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  // The 16 bytes of the format chunk: PCM, one channel, the sample rate, bytes per second, bytes
  // per sample frame and bits per sample.
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(samples * 2);
  // Twenty samples up and twenty down make a period of 40, a tone of 200 Hz at this rate.
  for (std::uint32_t i = 0; i < samples; ++i) u16(i % 40 < 20 ? 3000 : static_cast<std::uint16_t>(-3000));
}

// The members are destroyed in reverse order, so the player goes before the display it was given
// and before the folder with its files.
class QtMediaPlayer : public ::testing::Test {
 protected:
  TScratchFolder folder_;
  QWidget display_;
  TQtMediaPlayer player_{&display_};
};

TEST_F(QtMediaPlayer, WhatCannotBePlayedDoesNotOpen) {
  EXPECT_EQ(player_.Length(), 0) << "nothing is open yet";
  // Play and Close must be harmless while nothing is open.
  player_.Play();
  player_.Close();
  EXPECT_FALSE(player_.Open(""));
  EXPECT_FALSE(player_.Open(folder_ / "missing.wav"));
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // Open reads it.
  std::ofstream(folder_ / "text.wav") << "not a sound at all";
  EXPECT_FALSE(player_.Open(folder_ / "text.wav"));
  EXPECT_EQ(player_.Length(), 0);
  EXPECT_EQ(player_.Position(), 0);
}

TEST_F(QtMediaPlayer, AWavOpensWithItsLengthAndPlaysToTheEnd) {
  const AnsiString wav = folder_ / "tone.wav";
  WriteWav(wav, 600);
  if (!player_.Open(wav)) GTEST_SKIP() << "the Qt Multimedia back end cannot load a WAV on this system";
  // Back ends may round the length, hence the 20 ms of tolerance.
  EXPECT_NEAR(player_.Length(), 600, 20);
  EXPECT_EQ(player_.Position(), 0);
  player_.SetDisplayRect({0, 0, 100, 50});
  if (!HasAudioOutput()) {
    player_.Close();
    EXPECT_EQ(player_.Length(), 0);
    GTEST_SKIP() << "no sound output on this system: the back end's clock does not run for a medium of sound only";
  }
  player_.Play();
  // The position advances only while Qt events are processed, so the loop runs them by hand and
  // gives up after ten seconds.
  QElapsedTimer waited;
  waited.start();
  while (player_.Position() != player_.Length() && waited.elapsed() < 10000) QApplication::processEvents();
  EXPECT_EQ(player_.Position(), player_.Length()) << "the medium did not reach its end";
  player_.Stop();
  player_.Close();
  EXPECT_EQ(player_.Length(), 0);
}

TEST_F(QtMediaPlayer, ThePlayerOutlivesItsDisplay) {
  const AnsiString wav = folder_ / "tone.wav";
  WriteWav(wav, 200);
  auto display = std::make_unique<QWidget>();
  TQtMediaPlayer player(display.get());
  player.SetDisplayRect({0, 0, 64, 48});
  if (!player.Open(wav)) GTEST_SKIP() << "the Qt Multimedia back end cannot load a WAV on this system";
  // The display goes first here, the reverse of the fixture's order; the calls below must not
  // reach the deleted widget.
  display.reset();
  player.SetDisplayRect({0, 0, 32, 24});
  player.Close();
  EXPECT_EQ(player.Length(), 0);
}

}  // namespace
