#pragma once
// Freeing a large map walks millions of small blocks. A map being closed hands its elements to
// one worker thread instead, so closing or switching maps does not wait for that walk. What is
// handed over must be reachable from nowhere else: the worker destroys it at any time after.

#include <memory>

// The base of what is handed over: destroying it is the free.
class TLaterFreed {
 public:
  TLaterFreed() = default;
  TLaterFreed(const TLaterFreed&) = delete;
  TLaterFreed& operator=(const TLaterFreed&) = delete;
  virtual ~TLaterFreed() = default;
};

// Destroys freed on the worker thread, after everything handed over before it.
void FreeLater(std::unique_ptr<TLaterFreed> freed);
// Returns once everything handed over so far is destroyed.
void WaitForLaterFrees();
