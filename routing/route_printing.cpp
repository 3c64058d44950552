// The itinerary and the statistics on paper, and the statistics as a picture. Positions on
// paper are percent of the page's width (x) and height (y).

#include <cmath>
#include <vector>

#include "model/drawing.h"
#include "model/name_tables.h"
#include "model/place.h"
#include "model/way.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/printer/printer.h"
#include "platform/text/numbers.h"
#include "platform/ui/list_view.h"
#include "routing/itinerary_texts.h"
#include "routing/list_entries.h"
#include "routing/route.h"

namespace {

constexpr TColor BandColour = RGB(238, 238, 238);
// Flags 0 to 4 choose the columns of a place's line, those from 5 on the columns of the way line
// below it. Way flag f prints in column f - 5, so the two note flags, 4 and 9, share column E.
constexpr size_t PlaceNoteFlag = 4;
constexpr size_t WayNoteFlag = 9;
constexpr size_t FirstWayFlag = 5;

// The layout of an itinerary page in percent: where the columns begin, the height of one line, the
// line of the first captions, and the height past which a new page is opened.
struct TItineraryPage {
  double Columns[5];  // A to E; E is negative where there is none
  double Step;
  double FirstLine;
  double Limit;
};

const TItineraryPage& ItineraryPage(TPrinterOrientation orientation) {
  static const TItineraryPage landscape{{11, 30, 39, 48, 57}, 2.0, 8.0, 90.0};
  static const TItineraryPage portrait{{11, 40, 60, 80, -1}, 1.5, 5.0, 95.0};
  return orientation == poLandscape ? landscape : portrait;
}

// Percent of the page width in the printer's own units, cut toward zero: 11 percent of 2480 is
// 272.8 and gives 272.
int PageX(const TPrinter& printer, double percent) {
  return static_cast<int>(std::trunc(printer.PageWidth() * percent / 100));
}
int PageY(const TPrinter& printer, double percent) {
  return static_cast<int>(std::trunc(printer.PageHeight() * percent / 100));
}

void SetStyle(TCanvas& canvas, TFontStyles style) { canvas.Font.Style = style; }

// The heading centred at the top of a page, in 12-point bold on white.
void PrintHeading(TPrinter& printer, const AnsiString& heading, double y) {
  TCanvas& canvas = printer.Canvas();
  canvas.Font.Size = 12;
  SetStyle(canvas, fsBold);
  canvas.Brush.Color = clWhite;
  canvas.Brush.Style = bsSolid;
  PrintCentredTextAt(printer, 50, y, heading);
  // The itinerary and statistics rows set only the style, not the size, so the 12 points must be
  // undone here.
  canvas.Font.Size = 10;
  SetStyle(canvas, 0);
}

void UsePrintFont(TCanvas& canvas) {
  canvas.Font.Name = "Calibri";
  canvas.Font.Size = 10;
  canvas.Font.Charset = 238;
  canvas.Font.Style = 0;
  canvas.Font.Color = clBlack;
}

// Prints the places of one route down the pages. Run walks the route, Head opens each page, and
// Row prints a place and, through WayLine, the way that leaves it. They share y_, the height of
// the next line in percent, which Head, Row and WayLine move on by what they print. The layout is
// picked in the constructor, so the orientation must be settled before. Printer, route, names and
// flags are held by reference and must outlive the object.
class TItineraryPrint {
 public:
  TItineraryPrint(TPrinter& printer, TTrasa& route, const TImageList* icons, const TNazvyKonstant& names,
                  bool showUnnamed, bool autoName, int notation, const std::array<bool, PrintColumnCount>& flags)
      : printer_(printer),
        canvas_(printer.Canvas()),
        page_(ItineraryPage(printer.Orientation())),
        route_(route),
        icons_(icons),
        names_(names),
        showUnnamed_(showUnnamed),
        autoName_(autoName),
        notation_(notation),
        flags_(flags) {}

  void Run(const AnsiString& heading);

 private:
  void Head(const AnsiString& heading);
  void Row(TUzel& place, const THrana* previousWay, const THrana* way, double distance);
  void WayLine(const THrana& way);
  void Cell(size_t column, const AnsiString& text) {
    // A negative position marks a column that this page lacks, as E in portrait, and its text is
    // dropped.
    if (page_.Columns[column] >= 0) PrintTextAt(printer_, page_.Columns[column], y_, text);
  }
  bool AnyWayFlag() const {
    for (size_t f = FirstWayFlag; f < PrintColumnCount; ++f) {
      if (flags_[f]) return true;
    }
    return false;
  }

  TPrinter& printer_;
  TCanvas& canvas_;
  const TItineraryPage& page_;
  TTrasa& route_;
  const TImageList* icons_;
  const TNazvyKonstant& names_;
  bool showUnnamed_;
  bool autoName_;
  int notation_;
  const std::array<bool, PrintColumnCount>& flags_;
  double y_ = 0;
  // Rows printed on the current page, for the alternating bands.
  int rows_ = 0;
};

void TItineraryPrint::Run(const AnsiString& heading) {
  const std::vector<TUzel*> places = EntriesOf(*route_.Places);
  const std::vector<THrana*> ways = EntriesOf(*route_.Ways);
  double distance = 0;
  const THrana* previousWay = nullptr;
  bool firstPage = true;
  for (size_t i = 1; i <= places.size(); ++i) {
    TUzel* place = places[i - 1];
    // The way that leaves this place, or null once the ways run out, as at the last place.
    THrana* way = i <= ways.size() ? ways[i - 1] : nullptr;
    // Tested before a row, so a row that starts at the limit still prints. In landscape,
    // single-line rows run from 12 in steps of 2 up to 90, and the next, at 92, opens a page. As
    // y_ starts at 0, the first page gets its heading through firstPage, without a NewPage.
    const bool full = y_ > page_.Limit;
    if (full) printer_.NewPage();
    if (full || firstPage) {
      Head(heading);
      firstPage = false;
    }
    // The first and the last place are printed even without a name.
    if (place != nullptr && (showUnnamed_ || !place->Name.empty() || i == 1 || i == places.size())) {
      Row(*place, previousWay, way, distance);
    }
    // Counted for places left out too: ways of 3.2 and 1.5 km around a skipped place give 4.7 at
    // the next one.
    if (way != nullptr) distance += way->Length;
    previousWay = way;
  }
}

// Prints the heading and two caption lines, laid out like the lines of Row and WayLine, and leaves
// y_ at the first row: in portrait 5 + 1.5 + 1.5 = 8.
void TItineraryPrint::Head(const AnsiString& heading) {
  PrintHeading(printer_, heading, page_.FirstLine - 3);
  y_ = page_.FirstLine;
  SetStyle(canvas_, fsBold);
  PrintTextAt(printer_, 7, y_, "[km]");
  for (size_t f = 0; f < FirstWayFlag; ++f) {
    if (flags_[f]) Cell(f, names_.PrintColumnCaptions[f]);
  }
  y_ += page_.Step;
  SetStyle(canvas_, fsBold | fsItalic);
  for (size_t f = FirstWayFlag; f < PrintColumnCount; ++f) {
    // Way captions begin again at column A: flag 7 lands in C, where WayLine prints the hiking
    // marking.
    if (flags_[f]) Cell(f - FirstWayFlag, names_.PrintColumnCaptions[f]);
  }
  y_ += page_.Step;
  SetStyle(canvas_, 0);
  // Restarts the bands, so the first row of each page is shaded.
  rows_ = 0;
}

void TItineraryPrint::Row(TUzel& place, const THrana* previousWay, const THrana* way, double distance) {
  ++rows_;
  // When unnamed places are left out, several ways can lie between two rows, and a line for one of
  // them would not describe the whole stretch.
  const bool wayLine = showUnnamed_ && way != nullptr && AnyWayFlag();
  canvas_.Brush.Style = bsSolid;
  if (rows_ % 2 == 1) {
    canvas_.Brush.Color = BandColour;
    // The band spans the way line as well: a row at 12 in landscape is shaded down to 16. It has
    // to be filled before the texts, or it would cover them.
    const double bottom = y_ + page_.Step * (wayLine ? 2 : 1);
    canvas_.FillRect(TRect{PageX(printer_, 5), PageY(printer_, y_), PageX(printer_, 95), PageY(printer_, bottom)});
  } else {
    canvas_.Brush.Color = clWhite;
  }
  SetStyle(canvas_, 0);
  // This one flag governs the distance, the icon and the name together.
  if (flags_[0]) {
    PrintTextAt(printer_, 7, y_, RoundedNumber(distance, 1));
    // The place type is the index of its icon, so a type without an image there gets none.
    if (icons_ != nullptr && !place.IsSuppressedType() && place.PlaceType >= 0 && place.PlaceType < icons_->Count()) {
      // A square as wide as a "W" keeps the icon in proportion to the text whatever the printer's
      // resolution.
      const int side = canvas_.TextWidth("W");
      const int x = PageX(printer_, page_.Columns[0]);
      const int y = PageY(printer_, y_);
      canvas_.StretchDraw(TRect{x, y, x + side, y + side}, icons_->Image(place.PlaceType));
    }
    const AnsiString name = autoName_ ? place.ItineraryName(previousWay, way, names_) : place.DisplayName();
    PrintTextAt(printer_, page_.Columns[0] + 1.5, y_, name);
  }
  // Cut, not rounded: 456.9 prints as 456.
  if (flags_[1]) Cell(1, IntToStr(static_cast<int64_t>(std::trunc(place.Altitude))));
  if (flags_[2]) Cell(2, place.CoordinateText(true, notation_));
  if (flags_[3]) Cell(3, place.CoordinateText(false, notation_));
  if (flags_[PlaceNoteFlag]) Cell(4, place.ShortNote());
  y_ += page_.Step;
  if (wayLine) WayLine(*way);
}

void TItineraryPrint::WayLine(const THrana& way) {
  SetStyle(canvas_, fsItalic);
  // A name only for a code above 0, as code 0 is "unknown".
  auto name = [this](size_t column, const auto& table, int32_t code) {
    // A code past the end of the table leaves the cell blank.
    if (code > 0 && static_cast<size_t>(code) < table.size()) Cell(column, table[static_cast<size_t>(code)]);
  };
  if (flags_[5]) Cell(0, FloatToStr(way.Length));
  if (flags_[6]) name(1, names_.WayTypeNames, way.WayType);
  if (flags_[7]) name(2, names_.HikingMarkingNames, way.MarkingCode(mkHiking));
  if (flags_[8]) name(3, names_.SkiMarkingNames, way.MarkingCode(mkSki));
  if (flags_[WayNoteFlag]) {
    AnsiString note = way.ShortNote();
    const AnsiString marked = way.MarkingNames();
    // Note and markings share one cell: note "steep" with marking "red" gives "steep, trasa red",
    // and without a note "Trasa red".
    if (!marked.empty()) note = note.empty() ? "Trasa " + marked : note + ", trasa " + marked;
    Cell(4, note);
  }
  SetStyle(canvas_, 0);
  y_ += page_.Step;
}

}  // namespace

// Prepares the job and leaves the rows to TItineraryPrint. False when the job cannot begin or
// EndDoc reports failure.
bool TTrasa::PrintItinerary(TPrinter& printer, const AnsiString& heading, const TImageList* placeIcons,
                            const TNazvyKonstant& names, bool showUnnamed, bool autoName, int notation,
                            std::array<bool, PrintColumnCount>& columnFlags) {
  if (printer.Orientation() == poPortrait) {
    // Portrait has no column E. Clearing the way note also keeps AnyWayFlag from reserving an
    // empty way line when it was the only way flag set. The array is the caller's, so both notes
    // stay off after the call.
    columnFlags[PlaceNoteFlag] = false;
    columnFlags[WayNoteFlag] = false;
  }
  printer.SetTitle(PrintJobTitle(Name));
  UsePrintFont(printer.Canvas());
  if (!printer.BeginDoc()) return false;
  TCanvas& canvas = printer.Canvas();
  UsePrintFont(canvas);
  canvas.Pen = TPen{clWhite, 1, psSolid, pmCopy};
  canvas.Brush = TBrush{clWhite, bsSolid, nullptr};
  TItineraryPrint(printer, *this, placeIcons, names, showUnnamed, autoName, notation, columnFlags).Run(heading);
  return printer.EndDoc();
}

bool TTrasa::PrintStatistics(TPrinter& printer, const AnsiString& heading, const TListView& statisticsView) {
  printer.SetTitle(PrintJobTitle(heading));
  const bool landscape = printer.Orientation() == poLandscape;
  const double valueX = landscape ? 40 : 50;
  const double step = landscape ? 3.0 : 2.0;
  if (!printer.BeginDoc()) return false;
  TCanvas& canvas = printer.Canvas();
  UsePrintFont(canvas);
  PrintHeading(printer, heading, 10);
  for (int i = 0; i < statisticsView.Count(); ++i) {
    const TListItem& row = *statisticsView.Item(i);
    // Percent of the page height: the row at index 4 stands at 27 in landscape and at 23 in
    // portrait.
    const double y = 15 + i * step;
    SetStyle(canvas, fsBold);
    PrintTextAt(printer, 10, y, row.Caption);
    SetStyle(canvas, 0);
    if (row.SubItems.Count() > 0) PrintTextAt(printer, valueX, y, row.SubItems[0]);
  }
  return printer.EndDoc();
}

// Returns the number of rows, from which the height used follows: 12 rows of 18 take 216. The
// canvas is left with the given font and a solid brush in the background colour.
int TTrasa::DrawStatistics(const TListView& statisticsView, TCanvas& canvas, int width, int rowHeight,
                           const TFont& font, TColor backgroundColour) {
  const int count = statisticsView.Count();
  canvas.Font = font;
  canvas.Brush.Color = backgroundColour;
  canvas.Brush.Style = bsSolid;
  canvas.FillRect(TRect{0, 0, width, rowHeight * count});
  const TImageList* images = statisticsView.SmallImages();
  const int imageWidth = images != nullptr ? images->Width() : 0;
  for (int n = 0; n < count; ++n) {
    const TListItem& row = *statisticsView.Item(n);
    const int y = rowHeight * n;
    if (images != nullptr) images->Draw(canvas, 5, y, row.ImageIndex);
    // Captions are bold and values are not, whatever the given font says; its other styles, such
    // as italics, stay.
    canvas.Font.Style = font.Style | fsBold;
    canvas.TextOut(imageWidth + 10, y, row.Caption);
    canvas.Font.Style = font.Style & ~static_cast<TFontStyles>(fsBold);
    if (row.SubItems.Count() > 0) canvas.TextOut(width / 2, y, row.SubItems[0]);
  }
  canvas.Font.Style = font.Style;
  return count;
}
