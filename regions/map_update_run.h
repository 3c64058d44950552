#pragma once
// The map-update worker's run: each ticked map's package downloaded over HTTPS and installed
// (map_package_install.h), one retry of a map after a pause, and a second failure ending the
// run with a message. Everything that touches the dialog goes through TMapUpdateSteps, whose
// implementation hands each call to the GUI thread and waits for it.

#include <cstdint>

#include "platform/net/http_request.h"
#include "platform/text/ansi_string.h"

// Followed by what went wrong.
inline constexpr const char* ConnectionFailedMessage =
    "Litujeme, spojen\xED se serverem se nepoda\xF8ilo nav\xE1zat. K\xF3" "d chyby: ";

class TMapUpdateSteps {
 public:
  virtual ~TMapUpdateSteps() = default;
  virtual int RowCount() = 0;
  virtual bool RowTicked(int row) = 0;
  // The map number the row shows (its first sub-item).
  virtual AnsiString RowNumber(int row) = 0;
  // Selects, focuses and scrolls to the row being installed.
  virtual void ShowRow(int row) = 0;
  virtual void UntickRow(int row) = 0;
  virtual bool ReplayJournal() = 0;
  virtual void SetProgress(int position) = 0;
  virtual void SetBusyCursor(bool busy) = 0;
  virtual void MapInstalled(const AnsiString& number) = 0;
  virtual void ShowError(const AnsiString& message) = 0;
};

struct TMapUpdateSettings {
  AnsiString MapServiceAddress;  // "https://" + host, no trailing "/"
  AnsiString MapsFolder;         // ends with "/"
  TNetOptions Net;
  int RetryPauseMs = 1000;
  uint64_t MaxMemberBytes = uint64_t{1} << 30;
};

// Runs on the worker thread; the number of maps installed.
int RunMapUpdates(TMapUpdateSteps& steps, const TMapUpdateSettings& settings);
