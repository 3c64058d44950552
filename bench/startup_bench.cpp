// The start of the program when the last run left the generator's map of 100,000 places open:
// from showing the main window to its first paint on screen, and to the map opened again and
// drawn. The window is shown offscreen at its first size over the map installed in a scratch
// maps folder, which goes before the program ends; each iteration makes a new window.
//
// Target: the window is painted before the map is opened, so first_paint_ms stays well under
// maps_opened_ms, and the progress bar is painted as it moves while the map loads.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "bench/bench_main_window.h"
#include "platform/settings/reg_ini_file.h"
#include "model/constants.h"
#include "tools/region_generator.h"

namespace {

constexpr int kPlaces = 100000;
constexpr const char* kStem = "900";
// Longer than any start: a window never painted ends the benchmark.
constexpr qint64 kPaintWaitMs = 20000;

// When the window first got a paint event, in the clock's milliseconds, and how often the
// progress bar was painted while the map loaded.
class TFirstPaint : public QObject {
 public:
  TFirstPaint(const TForm1& window, const QElapsedTimer& clock) : window_(window), clock_(clock) {}
  qint64 at = -1;
  int progressPaints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->window() == &window_ && at < 0) at = clock_.elapsed();
      if (widget == window_.ProgressWidget && window_.WorkingMap == nullptr && window_.ProgressWidget->value() > 0)
        ++progressPaints;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const TForm1& window_;
  const QElapsedTimer& clock_;
};

// The folders with the map installed and stored as open at the last exit.
struct TLastRun : TBenchMainWindow {
  TLastRun()
      : TBenchMainWindow(
            "startup_bench_",
            [](const AnsiString& maps) {
              return SaveGeneratedRegion(*GenerateSyntheticRegion(kPlaces, 7, kStem), maps);
            },
            false) {
    settings.ProstrediOtevreniOblasti = true;
    TRegIniFile registry(RegistryKeyPath);
    registry.WriteString("Form1", "OtevrenaOblast", kStem);
    if (!registry.Flush()) std::abort();
  }
};

std::unique_ptr<TLastRun> lastRun;

void FreeLastRun() { lastRun.reset(); }

void BM_StartReopeningTheLastMap(benchmark::State& state) {
  if (lastRun == nullptr) {
    lastRun = std::make_unique<TLastRun>();
    qAddPostRoutine(FreeLastRun);
  }
  double firstPaint = 0, mapsOpened = 0, progressPaints = 0;
  for (auto _ : state) {
    auto form = std::make_unique<TForm1>();
    QElapsedTimer clock;
    TFirstPaint painted(*form, clock);
    qApp->installEventFilter(&painted);
    clock.start();
    form->show();
    const qint64 opened = clock.elapsed();
    if (form->WorkingMap == nullptr) std::abort();
    while (painted.at < 0 && clock.elapsed() < kPaintWaitMs) QApplication::processEvents();
    if (painted.at < 0) std::abort();
    state.SetIterationTime(static_cast<double>(std::max(opened, painted.at)) / 1000.0);
    firstPaint += static_cast<double>(painted.at);
    mapsOpened += static_cast<double>(opened);
    progressPaints += painted.progressPaints;
    qApp->removeEventFilter(&painted);
    form->TUvod->stop();
    form.reset();
  }
  state.counters["first_paint_ms"] = benchmark::Counter(firstPaint, benchmark::Counter::kAvgIterations);
  state.counters["maps_opened_ms"] = benchmark::Counter(mapsOpened, benchmark::Counter::kAvgIterations);
  state.counters["progress_paints"] = benchmark::Counter(progressPaints, benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_StartReopeningTheLastMap)->Iterations(5)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
