#pragma once
// The loading thread of the GPS records window: reads its own copy of the paths and keeps
// what it read until its termination handler takes it over on the GUI thread.

#include <utility>
#include <vector>

#include "gps/gps_file_loading.h"
#include "platform/thread/worker_thread.h"

class TThreadNacteni : public TThread {
 public:
  TThreadNacteni(std::vector<AnsiString> paths, TElevationLookup* lookup)
      : paths_(std::move(paths)), lookup_(lookup) {}

  const std::vector<AnsiString>& Paths() const { return paths_; }
  // Filled by Execute; read only by the termination handler.
  TGpsFilesRead Read;

 protected:
  void Execute() override;

 private:
  const std::vector<AnsiString> paths_;
  TElevationLookup* const lookup_;
};
