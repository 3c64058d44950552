#pragma once
// A player that plays nothing: it keeps the calls it gets, and its position and length are
// what the test sets.

#include <string>
#include <vector>

#include "platform/media/media_player.h"

class TRecordingMediaPlayer : public TMediaPlayer {
 public:
  // Shared with the test after the player has been handed over.
  struct TState {
    std::vector<std::string> Calls;
    int Position = 0;
    int Length = 0;
    bool Opens = true;
    TRect DisplayRect;
  };
  explicit TRecordingMediaPlayer(TState& state) : state_(state) {}

  bool Open(const AnsiString& fileName) override {
    state_.Calls.push_back("Open " + fileName);
    return state_.Opens;
  }
  void Play() override { state_.Calls.push_back("Play"); }
  void Pause() override { state_.Calls.push_back("Pause"); }
  void Stop() override { state_.Calls.push_back("Stop"); }
  void Close() override { state_.Calls.push_back("Close"); }
  int Position() const override { return state_.Position; }
  int Length() const override { return state_.Length; }
  void SetDisplayRect(const TRect& rect) override {
    state_.Calls.push_back("SetDisplayRect");
    state_.DisplayRect = rect;
  }

 private:
  TState& state_;
};
