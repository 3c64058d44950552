// The route menu's print commands: the print dialogs, then the map and the profile laid out
// on a page here, the itinerary and the statistics by the route's own printing. Every print
// goes to the program's printer as one job; one that cannot be delivered is reported.

#include <QAction>
#include <QMenu>
#include <cmath>

#include "model/drawing.h"
#include "output/export_map.h"
#include "output/ui/itinerary_print_dialog.h"
#include "output/ui/print_dialog.h"
#include "platform/printer/qt_printer.h"
#include "platform/ui/qt_list_view.h"
#include "platform/ui/screen_dpi.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/route_profile_setup.h"
#include "shell/component_state.h"
#include "shell/main_window.h"

namespace {

// Rounds to the nearest pixel, with the product taken in floating point: 2.5 percent of 4961 is
// 124.025, which gives 124.
int Percent(int size, double percent) { return static_cast<int>(std::lround(size * percent / 100)); }

// The heading of a printed map or profile: 12-point bold Calibri, centred on white.
void PrintPageHeading(TPrinter& printer, const AnsiString& heading, double yPercent) {
  TCanvas& canvas = printer.Canvas();
  // The font and the brush are set in full each time, because in PrintMap the map has just been
  // drawn on the same canvas and may have left its own settings there.
  canvas.Font.Name = "Calibri";
  canvas.Font.Size = 12;
  canvas.Font.Style = fsBold;
  canvas.Font.Charset = 238;
  canvas.Font.Color = clBlack;
  canvas.Brush = TBrush{clWhite, bsSolid, nullptr};
  PrintCentredTextAt(printer, 50, yPercent, heading);
}

}  // namespace

// Called from CreateMainMenu once rasa1 exists. The four items stay enabled in themselves; the
// whole submenu is switched off until there is something to print.
void TForm1::CreatePrintCommands() {
  MTisk = Named(rasa1->addMenu(QString::fromUtf8("&Tisk")), "MTisk");
  MTiskProfilu = Named(MTisk->addAction(QString::fromUtf8("&Profilu...")), "MTiskProfilu");
  MTiskItinerare = Named(MTisk->addAction(QString::fromUtf8("&Itineráře...")), "MTiskItinerare");
  MTiskMapy = Named(MTisk->addAction(QString::fromUtf8("&Mapy...")), "MTiskMapy");
  MTiskStatistiky = Named(MTisk->addAction(QString::fromUtf8("&Statistiky...")), "MTiskStatistiky");
  SetEnabled(MTisk, false);
  connect(MTiskProfilu, &QAction::triggered, this, &TForm1::MTiskProfiluClick);
  connect(MTiskItinerare, &QAction::triggered, this, &TForm1::MTiskItinerareClick);
  connect(MTiskMapy, &QAction::triggered, this, &TForm1::MTiskMapyClick);
  connect(MTiskStatistiky, &QAction::triggered, this, &TForm1::MTiskStatistikyClick);
}

// Asks for the heading and the settings, and returns true only when the user confirmed and there
// is a route to print. Callers read the heading from FTisk afterwards.
bool TForm1::AskPrintDialog(QWidget* page, TStat* catalogue) {
  if (FTisk == nullptr || Route == nullptr) return false;
  const bool confirmed = FTisk->Execute(Route->DisplayName(RouteFileName), page, catalogue, Names);
  // A change made through the appearance button counts, printed or not.
  if (FTisk->AppearanceChanged) ApplySettings();
  // The route is tested again because ApplySettings ran after the first test and callers use the
  // route next.
  return confirmed && Route != nullptr;
}

void TForm1::ReportPrint(bool delivered) {
  if (!delivered) AskMessage("TiskNeprobehl", 2, 0);
}

// Cancelling the dialog ends the command silently: ReportPrint is reached only when a print was
// really tried.
void TForm1::MTiskProfiluClick() {
  if (AskPrintDialog(FNast->TSProfil, Catalogue.get())) ReportPrint(PrintProfile(FTisk->Heading()));
}

void TForm1::MTiskMapyClick() {
  if (AskPrintDialog(FNast->TSMapa, Catalogue.get())) ReportPrint(PrintMap(FTisk->Heading()));
}

void TForm1::MTiskStatistikyClick() {
  // Statistics have no page of settings, so the dialog gets neither a page nor the catalogue.
  if (AskPrintDialog(nullptr, nullptr))
    ReportPrint(TTrasa::PrintStatistics(Printer(), FTisk->Heading(), LVStatistika->List()));
}

// Uses its own dialog instead of AskPrintDialog, so the tests for the dialog and the route are
// repeated here and no settings are applied afterwards. The options for unnamed junctions and
// columns come from the dialog, the way positions are written from the settings.
void TForm1::MTiskItinerareClick() {
  if (FTiskItinerare == nullptr || Route == nullptr) return;
  if (!FTiskItinerare->Execute(Route->DisplayName(RouteFileName))) return;
  ReportPrint(Route->PrintItinerary(Printer(), FTiskItinerare->Heading(), &ILItinerar, Names,
                                    FTiskItinerare->UnnamedJunctions, FTiskItinerare->AutoNaming,
                                    FNast->ProstrediZapisPolohy, FTiskItinerare->Columns));
}

// Draws with a separate TMapa made for this job, so the scale and position of the map on the
// screen are not touched. Returns false without a map or a route, when the job cannot start, or
// when it is not delivered.
bool TForm1::PrintMap(const AnsiString& heading) {
  if (WorkingMap == nullptr || Route == nullptr) return false;
  TQtPrinter& printer = Printer();
  auto map = std::make_unique<TMapa>();
  printer.SetTitle(PrintJobTitle(heading));
  const TNastaveni& p = *FNast;
  // The map gets a pointer to this font, so it has to stay in scope until the drawing is done.
  const TFont labelFont = CanvasFontOf(p.MapaFont);
  SetUpPrintedMap(*map, p, &labelFont, false);
  // The layout is in percent of the page. On a page of 4960 by 7016 pixels, the 2.5, 5, 95 and 90
  // percent below give 124, 351, 4712 and 6314.
  const int w = printer.PageWidth();
  const int h = printer.PageHeight();
  TCanvas& canvas = printer.Canvas();
  map->PrinterCanvas = &canvas;
  // Whole multiples of 2000 pixels, never below 1: a narrow page still draws its lines.
  map->Attach(WorkingMap.get(), Catalogue.get(), &canvas, &ILItinerar, Percent(w, 2.5), Percent(h, 5),
              Percent(w, 95), Percent(h, 90), Percent(w, 5), PrintedMapDpiFactor(w), nullptr, nullptr, nullptr,
              nullptr, nullptr, &Progress);
  map->ZoomToRoute(Route.get());
  // The route is fitted before the job is opened, so a printer that refuses the job leaves nothing
  // half printed.
  if (!printer.BeginDoc()) return false;
  map->Draw(Route.get(), nullptr, true, 0);
  // Whatever the map drew outside its frame goes under white margins.
  CoverPrintedMapMargins(canvas, w, h);
  // Comes after the margins are covered: at 2 percent of the height it stands in the top margin,
  // and the white would hide it if the order were reversed.
  PrintPageHeading(printer, heading, 2);
  const bool delivered = printer.EndDoc();
  Progress.SetPosition(0);
  return delivered;
}

// Computes a profile of its own for the paper, apart from the one on the screen, with the height
// range taken from the settings.
bool TForm1::PrintProfile(const AnsiString& heading) {
  if (Route == nullptr) return false;
  TQtPrinter& printer = Printer();
  TProfil profile;
  printer.SetTitle(PrintJobTitle(heading));
  const TNastaveni& p = *FNast;
  // The screen's density is passed as a ratio to 96: a screen of 144 pixels per inch gives 1.5.
  SetUpPrintedProfile(profile, p, &printer.Canvas(), ScreenPixelsPerInch(this) / 96.0, &Progress);
  const bool landscape = printer.Orientation() == poLandscape;
  const int width = Percent(printer.PageWidth(), 90);
  // A landscape page is lower, so the profile takes a larger share of it: 40 percent of 4960
  // pixels is 1984, 20 percent of 7016 is 1403.
  const int height = Percent(printer.PageHeight(), landscape ? 40 : 20);
  profile.Compute(Route.get(), width, height, p.ProfilHodnotaMinY, p.ProfilHodnotaMaxY);
  if (!printer.BeginDoc()) return false;
  PrintPageHeading(printer, heading, landscape ? 4 : 2);
  profile.DrawForPrint(&ILItinerar, width, height, p.ProfilPoznMist, p.ProfilPoznCest, 100);
  const bool delivered = printer.EndDoc();
  Progress.SetPosition(0);
  return delivered;
}
