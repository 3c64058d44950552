#pragma once
// The worker threads that windows start (the map-update download, the loading of GPS files).
// A window keeps a TRunningWorker for as long as its thread runs, so that the main window
// does not close, and so destroy that window, under the running thread.

#include <functional>

class TRunningWorker {
 public:
  // Made and destroyed on any thread.
  TRunningWorker();
  ~TRunningWorker();
  TRunningWorker(const TRunningWorker&) = delete;
  TRunningWorker& operator=(const TRunningWorker&) = delete;

  // How many run now.
  static int Count();
  // Calls call on the GUI thread once none runs: from the event loop after the last one
  // ended, or at once when none runs now.
  static void WhenNoneRuns(std::function<void()> call);
};
