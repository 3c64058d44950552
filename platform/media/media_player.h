#pragma once
// A player of one medium (a video or a sound) for the presentation window: the operations of
// the window's player control, so that a test can put a recorder in place of the real one.
// Times are in milliseconds.

#include "platform/graphics/rect.h"
#include "platform/text/ansi_string.h"

class TMediaPlayer {
 public:
  virtual ~TMediaPlayer() = default;
  // Opens the file and waits until its length is known; false when it cannot be played.
  virtual bool Open(const AnsiString& fileName) = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  // Lets the medium go; Length is 0 again.
  virtual void Close() = 0;
  // At the end of the medium the position equals the length.
  virtual int Position() const = 0;
  virtual int Length() const = 0;
  // Where on its display the picture is shown, in the display's own coordinates.
  virtual void SetDisplayRect(const TRect& rect) = 0;
};
