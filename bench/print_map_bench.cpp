// Printing the map of a route across the sample region from the main window, to a PDF file
// at 600 dpi on A4, portrait and landscape, as "Tisk / Mapy..." does after its dialog: the
// map view made for the page, drawn with the route, the margins and the heading, and the
// file written. Reports the time and the file's size. The window is shown offscreen over the
// region installed in a scratch folder, which goes, with the printed files, before the
// program ends.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_main_window.h"
#include "bench/tour_stops.h"
#include "platform/printer/qt_printer.h"
#include "platform/ui/qt_list_view.h"
#include "routing/place_rows.h"
#include "tools/region_generator.h"

namespace {

struct TMapPrinting : TBenchMainWindow {
  TMapPrinting()
      : TBenchMainWindow("print_map_bench_", [](const AnsiString& maps) {
          return SaveGeneratedRegion(*GenerateSampleRegion(SampleRegionSeed), maps);
        }) {
    OpenMap(SampleRegionNumber);
    TListView& via = form->LVPruchoziMista->List();
    int n = 0;
    for (TUzel* stop : TourAcrossMap(*form->WorkingMap, 5, 17))
      InsertPlaceRow(via, via.Count(), *stop, "Zastavka " + std::to_string(++n));
    form->SearchRoute(false, true);
    QApplication::processEvents();
    if (form->Route == nullptr) std::abort();
    Printer().SetOutputFile((folder / "map.pdf").string());
    Printer().SetResolution(600);
  }
  // The printer outlives the window: back to the system's default, before the folder goes.
  ~TMapPrinting() { Printer().SetPrinterName(""); }
};

std::unique_ptr<TMapPrinting> printing;

void FreePrinting() { printing.reset(); }

TMapPrinting& Printing() {
  if (printing == nullptr) {
    printing = std::make_unique<TMapPrinting>();
    qAddPostRoutine(FreePrinting);
  }
  return *printing;
}

void BM_PrintMapToPdf(benchmark::State& state) {
  TMapPrinting& printing = Printing();
  Printer().SetOrientation(state.range(0) != 0 ? poLandscape : poPortrait);
  for (auto _ : state) {
    if (!printing.form->PrintMap("Trasa po ukazkove mape")) state.SkipWithError("the print failed");
  }
  state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(printing.folder / "map.pdf"));
  state.counters["page_px_w"] = Printer().PageWidth();
  state.counters["route_km"] = printing.form->Route->Length;
}
BENCHMARK(BM_PrintMapToPdf)->ArgName("landscape")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
