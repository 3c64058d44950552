/*
 * Installs the ticked maps one after another and keeps the dialog's progress, cursor and ticks in
 * step. RunMapUpdates counts the ticked rows first, since the count sets the progress scale, then
 * takes them in row order. UpdateMap downloads one package, installs it and hands back a reason
 * only on failure, which is what the retry loop turns on.
 */
#include "regions/map_update_run.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/text/numbers.h"
#include "regions/map_package_install.h"
#include "regions/map_update_list.h"

namespace {

// The text becomes part of the package URL, so other characters are refused before it is built.
// Nine digits, at most 999999999, also fit a 32-bit integer.
bool IsMapNumber(const AnsiString& number) {
  return !number.empty() && number.size() <= 9 &&
         std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The package in the run's private temporary folder under a name no other download uses.
AnsiString PackagePath() {
  // The process ID separates running programs, the atomic counter downloads within one, even on
  // several threads.
  static std::atomic<int> counter{0};
  return PrivateTempFolder() + "oblast" + IntToStr(getpid()) + "_" + IntToStr(++counter) + ".zip";
}

// One map downloaded and installed; the reason when it was not.
std::optional<AnsiString> UpdateMap(TMapUpdateSteps& steps, const TMapUpdateSettings& settings,
                                    const AnsiString& number) {
  if (!IsMapNumber(number)) return AnsiString("?");
  const AnsiString package = PackagePath();
  const THttpReply reply = HttpDownload(MapPackageUrl(settings.MapServiceAddress, number), package, settings.Net);
  if (!reply.Ok()) {
    // Whatever a failed download left must not stay in the temporary folder.
    DeleteFile(package);
    return AnsiString(reply.Message);
  }
  TMapPackageOptions options;
  options.ReplayJournal = steps.ReplayJournal();
  options.MaxMemberBytes = settings.MaxMemberBytes;
  const TMapPackageResult result = InstallMapPackage(package, number, settings.MapsFolder, options);
  DeleteFile(package);
  if (!result.Installed) return result.Message;
  return std::nullopt;
}

}  // namespace

int RunMapUpdates(TMapUpdateSteps& steps, const TMapUpdateSettings& settings) {
  const int rows = steps.RowCount();
  int ticked = 0;
  for (int row = 0; row < rows; ++row) ticked += steps.RowTicked(row) ? 1 : 0;
  if (ticked == 0) return 0;
  // Half of the first map's share: with 4 ticked, 50 / 4 gives 12.
  steps.SetProgress(50 / ticked);
  steps.SetBusyCursor(true);
  int done = 0;
  for (int row = 0; row < rows; ++row) {
    if (!steps.RowTicked(row)) continue;
    bool retried = false;
    for (;;) {
      steps.ShowRow(row);
      const AnsiString number = steps.RowNumber(row);
      const std::optional<AnsiString> failure = UpdateMap(steps, settings, number);
      if (!failure) {
        steps.MapInstalled(number);
        break;
      }
      // Maps installed before this one stay installed and counted; the failing row keeps its tick.
      if (retried) {
        steps.SetProgress(0);
        steps.SetBusyCursor(false);
        steps.ShowError(ConnectionFailedMessage + *failure);
        return done;
      }
      retried = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(settings.RetryPauseMs));
    }
    ++done;
    steps.UntickRow(row);
    // Half a share ahead of the finished maps: with 4 ticked the bar goes to 37, 62 and 87, and
    // the last value, 112, is cut to 100.
    steps.SetProgress(std::min(100, static_cast<int>((done + 0.5) * 100 / ticked)));
  }
  steps.SetBusyCursor(false);
  steps.SetProgress(0);
  return done;
}
