// The itinerary and statistics on paper and the statistics picture: the pages' rows, bands,
// columns and headings on a recording printer, the job titles, a printer that fails, and one
// itinerary printed to a PDF file that poppler reads back.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/constants.h"
#include "platform/files/folders.h"
#include "platform/graphics/image_list.h"
#include "platform/printer/qt_printer.h"
#include "platform/text/encoding.h"
#include "tests/routing/itinerary_test_map.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/recording_printer.h"

namespace {

using TFlags = std::array<bool, PrintColumnCount>;
// Equal red, green and blue make qGray of this colour 238 as well. The PDF test at the end expects
// that number in the rendered band, so the two have to change together.
constexpr TColor Grey = RGB(238, 238, 238);

// Returned by value because PrintItinerary writes into the flags it is given: a portrait run
// clears two of them. A set that has been through one print is therefore not fit for the next.
TFlags AllColumns() {
  TFlags flags;
  flags.fill(true);
  return flags;
}

class RoutePrinting : public ItineraryTest {
 protected:
  // The captions have to be set before a print, as the column tests compare the printed headings
  // with the default ones. The blank images give the list the indices 0 to 29, and the statistics
  // picture uses 0 to 11 of them.
  RoutePrinting() : icons(16, 16) {
    names.PrintColumnCaptions = DefaultPrintColumnCaptions();
    for (int i = 0; i < 30; ++i) icons.AddSvg("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'/>");
  }

  // Without flags the columns are all on, in a local copy, so what printing switches off is lost.
  // A caller that wants to see it passes its own array. A failed print is recorded as a failure
  // here, but the test goes on.
  void Print(TTrasa& route, TPrinterOrientation orientation, bool showUnnamed = true, TFlags* flags = nullptr) {
    printer.SetOrientation(orientation);
    TFlags all = AllColumns();
    EXPECT_TRUE(route.PrintItinerary(printer, "Nadpis", &icons, names, showUnnamed, false, 0, flags ? *flags : all));
  }

  // The texts of page written at x percent of the page width.
  std::vector<TCanvasCall> TextsAt(size_t page, double xPercent) const {
    std::vector<TCanvasCall> texts;
    // The cut to a whole number has to match the one made in printing, because the comparison
    // below is exact. On a page 1001 wide, 12.5 percent is 125.125 and the texts sought start at
    // 125. A text that begins elsewhere, even inside the same column, is left out.
    const int x = static_cast<int>(printer.PageWidth() * xPercent / 100);
    for (const TCanvasCall& call : printer.PageCallsOf(page, TCanvasOp::TextOut)) {
      if (call.Points[0].x == x) texts.push_back(call);
    }
    return texts;
  }
  // The canvas holds the texts in the ANSI code page while the expected literals are UTF-8, so
  // they are converted before a comparison. The order of the calls is kept, which lets tests check
  // the sequence of rows.
  std::vector<std::string> Texts(const std::vector<TCanvasCall>& calls) const {
    std::vector<std::string> texts;
    for (const TCanvasCall& call : calls) texts.push_back(AnsiToUtf8(call.Text));
    return texts;
  }
  // Searches the calls of the whole document and not of one page. The whole text has to be equal,
  // so a word inside a longer note does not count as printed.
  bool Printed(const std::string& utf8) const {
    for (const TCanvasCall& call : printer.canvas.CallsOf(TCanvasOp::TextOut)) {
      if (call.Text == Ansi(utf8)) return true;
    }
    return false;
  }

  // A walk over count named places, 1 km apart.
  std::unique_ptr<TTrasa> LongWalk(int count) {
    // Place IDs run from 100 and way IDs from 1001, so they stay apart for the 80 places used
    // here. With 80 places there are 79 ways. The places are all named, so none could be dropped
    // as an unnamed junction.
    auto route = std::make_unique<TTrasa>();
    TUzel* place = map.AddPlace(100, "Misto 0", 300);
    route->Start(place);
    for (int i = 1; i < count; ++i) {
      TUzel* next = map.AddPlace(100 + i, "Misto " + std::to_string(i), 300);
      route->AppendLeg(map.AddWay(1000 + i, place, next, 1.0), next);
      // The next way has to begin where this one ended, or the legs would not join into a walk.
      place = next;
    }
    return route;
  }

  TImageList icons;
  TRecordingPrinter printer;
};

TEST_F(RoutePrinting, EveryPlaceARowWithItsDistanceNameAndWayLineUnderTheHeading) {
  auto route = Forward();
  route->Name = "Okruh";
  Print(*route, poLandscape);
  // The job title joins the program's name and version to the route's name with " : ". Without a
  // route name the separator goes too, as the portrait test checks at its end.
  EXPECT_EQ(printer.Title, "Snehostopy 2.54 : Okruh");
  EXPECT_EQ(printer.Documents, 1);
  ASSERT_EQ(printer.PageStarts.size(), 1u);
  // The distances before each place, to one decimal, under the "[km]" caption.
  EXPECT_EQ(Texts(TextsAt(0, 7)), (std::vector<std::string>{"[km]", "0", "2", "3"}));
  // Column A: the place captions, then the names and way lengths alternating.
  EXPECT_EQ(Texts(TextsAt(0, 11)), (std::vector<std::string>{"Název", "Délka úseku [km]", "2", "1"}));
  // Place names start at 12.5 percent, to the right of the icon at 11, while way lengths start at
  // 11 itself. One row pair therefore needs two queries. The junction has no name and is shown by
  // its ID in brackets.
  EXPECT_EQ(Texts(TextsAt(0, 12.5)), (std::vector<std::string>{"Alfa", "(2)", "Cyril"}));
  // Heights without a fraction or unit; way type names; marking names.
  EXPECT_EQ(Texts(TextsAt(0, 30)), (std::vector<std::string>{"Výška [m n.m.]", "Druh", "100", "Pěšina", "200",
                                                             "Vozová/chodník", "150"}));
  // Four values follow the two captions: Alfa's latitude, the first way's marking, then the
  // latitudes of the junction and Cyril. The second way has no hiking marking and leaves no text
  // at all. A coordinate of zero is printed without a hemisphere letter.
  EXPECT_EQ(Texts(TextsAt(0, 39)), (std::vector<std::string>{"Šířka [°]", "Pěší značení", "49.500000N",
                                                             "Červená pěší", "0.000000", "0.000000"}));
  // Unlike a missing marking, an empty note is still drawn, as an empty text. That gives five
  // values for three places and two ways, in the order place, way, place, way, place.
  EXPECT_EQ(Texts(TextsAt(0, 57)),
            (std::vector<std::string>{"Poznámka k místu", "Poznámka k cestě", "Hrad", "Bahno, trasa 0123", "", "", ""}));
  // The heading, centred, in 12-point bold.
  const auto heading = printer.PageCallsOf(0, TCanvasOp::TextOut).front();
  EXPECT_EQ(heading.Text, "Nadpis");
  EXPECT_EQ(heading.Font.Size, 12);
  EXPECT_EQ(heading.Font.Style, static_cast<TFontStyles>(fsBold));
  EXPECT_EQ(heading.Points[0].y, static_cast<int>(printer.PageHeight() * 0.05));
}

TEST_F(RoutePrinting, AWayNoteWithoutTextIsTheWordTrasaAndTheMarkingNames) {
  // With the note "Bahno" the printed text is "Bahno, trasa 0123". Once the note is gone nothing
  // stands before the word, and it begins with a capital.
  w1->BriefNote.clear();
  auto route = Forward();
  Print(*route, poLandscape);
  EXPECT_TRUE(Printed("Trasa 0123"));
}

TEST_F(RoutePrinting, PortraitLeavesOutAndSwitchesOffTheNoteColumns) {
  auto route = Forward();
  TFlags flags = AllColumns();
  Print(*route, poPortrait, true, &flags);
  // The two note columns are cleared in the caller's own array, so whoever passed it learns what
  // was left out. Eight of the ten flags stay on.
  EXPECT_FALSE(flags[4]);
  EXPECT_FALSE(flags[9]);
  EXPECT_EQ(std::count(flags.begin(), flags.end(), true), 8);
  EXPECT_FALSE(Printed("Hrad"));
  EXPECT_FALSE(Printed("Bahno, trasa 0123"));
  EXPECT_FALSE(Printed("Poznámka k místu"));
  // Portrait columns.
  EXPECT_EQ(Texts(TextsAt(0, 80)), (std::vector<std::string>{"Délka [°]", "Běžecké značení", "16.250000E",
                                                             "0.000000", "Modrá běžecká", "0.000000"}));
  printer.SetOrientation(poLandscape);
  // A fresh set is needed, since the portrait print has cleared two flags in the other one.
  // Landscape has to leave both of them on.
  TFlags kept = AllColumns();
  EXPECT_TRUE(route->PrintItinerary(printer, "", &icons, names, true, false, 0, kept));
  EXPECT_TRUE(kept[4] && kept[9]);
  EXPECT_EQ(printer.Title, "Snehostopy 2.54") << "a route without a name";
}

TEST_F(RoutePrinting, WithoutUnnamedJunctionsOnlyTheFirstLastAndNamedPlacesWithoutWayLines) {
  TUzel* b = map.AddPlace(4, "", 120);
  THrana* w3 = map.AddWay(12, c, b, 1.0);
  // The junction j and the last place b both lack a name. Only j is dropped, because b ends the
  // walk; it appears as its ID, "(4)".
  auto route = NewWalk({a, j, c, b}, {w1, w2, w3});
  Print(*route, poLandscape, false);
  EXPECT_EQ(Texts(TextsAt(0, 12.5)), (std::vector<std::string>{"Alfa", "Cyril", "(4)"}));
  EXPECT_EQ(Texts(TextsAt(0, 11)), (std::vector<std::string>{"Název", "Délka úseku [km]"})) << "no way lines";
  // Leaving out the junction must not lose its way: Cyril stands at 2 + 1 = 3 km, and the last
  // place at 4.
  EXPECT_EQ(Texts(TextsAt(0, 7)), (std::vector<std::string>{"[km]", "0", "3", "4"}));
}

TEST_F(RoutePrinting, ASuppressedPlaceTypeHasNoIconTheOthersOneTheSizeOfAW) {
  auto route = Forward();
  Print(*route, poLandscape);
  // Icons in the itinerary are scaled to the text, hence StretchDraw. The statistics picture uses
  // Draw instead.
  const auto drawn = printer.canvas.CallsOf(TCanvasOp::StretchDraw);
  ASSERT_EQ(drawn.size(), 2u) << "Alfa and Cyril; the junction's kind is suppressed";
  const int side = printer.canvas.TextWidth("W");
  EXPECT_EQ(drawn[0].Rect.Width(), side);
  EXPECT_EQ(drawn[0].Rect.Height(), side);
  EXPECT_EQ(drawn[0].Rect.Left, static_cast<int>(printer.PageWidth() * 0.11));
}

TEST_F(RoutePrinting, EveryPageStartsWithAGreyBandAndTheRowsAlternate) {
  auto route = LongWalk(80);
  for (TPrinterOrientation orientation : {poPortrait, poLandscape}) {
    SCOPED_TRACE(orientation == poPortrait ? "portrait" : "landscape");
    // Both passes share the printer, so the portrait calls have to go before the landscape pages
    // are counted.
    printer.canvas.ClearCalls();
    Print(*route, orientation);
    // With a single page the loop would say nothing about how the bands start again after a page
    // break.
    ASSERT_GE(printer.PageStarts.size(), 2u);
    int rows = 0;
    for (size_t page = 0; page < printer.PageStarts.size(); ++page) {
      const auto distances = TextsAt(page, 7);
      ASSERT_GT(distances.size(), 1u);
      // Index 0 is the "[km]" caption, repeated on each page, so rows count from 1. Row 1 is grey
      // on each page, however many rows the page before held.
      for (size_t r = 1; r < distances.size(); ++r) {
        EXPECT_EQ(distances[r].Brush.Color, r % 2 == 1 ? Grey : clWhite) << "page " << page << " row " << r;
      }
      // A grey band for each odd row, two lines high as the way line follows.
      const auto bands = printer.PageCallsOf(page, TCanvasOp::FillRect);
      ASSERT_FALSE(bands.empty());
      EXPECT_EQ(bands.front().Rect.Top, distances[1].Points[0].y);
      EXPECT_EQ(bands.front().Rect.Left, static_cast<int>(printer.PageWidth() * 0.05));
      EXPECT_EQ(bands.front().Rect.Right, static_cast<int>(printer.PageWidth() * 0.95));
      // The caption is included in distances, which makes half its size the number of odd rows.
      // Five rows give six texts and three bands, for rows 1, 3 and 5; four rows give five texts
      // and two bands.
      EXPECT_EQ(bands.size(), distances.size() / 2);
      // No row below the page's limit.
      const double limit = orientation == poPortrait ? 0.95 : 0.90;
      const double step = orientation == poPortrait ? 0.015 : 0.02;
      // The route's last page is checked here too, and one step beyond the limit is allowed: 0.965
      // of the height in portrait, 0.92 in landscape.
      EXPECT_LE(distances.back().Points[0].y, printer.PageHeight() * (limit + step));
      rows += static_cast<int>(distances.size()) - 1;
    }
    // The rows of the pages add up to the places of the walk, so none is lost or printed twice at
    // a page break.
    EXPECT_EQ(rows, 80);
  }
}

TEST_F(RoutePrinting, APageIsFilledDownToItsLimitBeforeTheNextBegins) {
  struct TCase {
    TPrinterOrientation Orientation;
    double Limit, Step;  // fractions of the page height
  };
  const TCase cases[] = {{poPortrait, 0.95, 0.015}, {poLandscape, 0.90, 0.02}};
  auto route = LongWalk(80);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Orientation == poPortrait ? "portrait" : "landscape");
    printer.canvas.ClearCalls();
    Print(*route, c.Orientation);
    ASSERT_GE(printer.PageStarts.size(), 2u);
    // The last page is left out because it ends where the route does, not where the page is full.
    for (size_t page = 0; page + 1 < printer.PageStarts.size(); ++page) {
      // A row with its way line takes two steps; one more would have fitted above the limit.
      const auto distances = TextsAt(page, 7);
      ASSERT_FALSE(distances.empty());
      const int last = distances.back().Points[0].y;
      // In portrait the last row has to lie below 0.95 - 0.03 = 0.92 of the height and no lower
      // than 0.95. In landscape the range is 0.86 to 0.90.
      EXPECT_GT(last, printer.PageHeight() * (c.Limit - 2 * c.Step)) << "page " << page;
      EXPECT_LE(last, printer.PageHeight() * c.Limit) << "page " << page;
    }
  }
}

TEST_F(RoutePrinting, StatisticsGoOnOnePageAsCaptionAndValuePairs) {
  auto route = Forward();
  Fill(*route, false, true);
  // A list with hardly any rows would not show whether the row step is right.
  ASSERT_GE(statistics.Count(), 5);
  for (TPrinterOrientation orientation : {poLandscape, poPortrait}) {
    printer.SetOrientation(orientation);
    printer.canvas.ClearCalls();
    ASSERT_TRUE(TTrasa::PrintStatistics(printer, "Statistika", statistics));
    // The statistics are printed without a route, so the job title takes the heading in place of a
    // route name.
    EXPECT_EQ(printer.Title, "Snehostopy 2.54 : Statistika");
    ASSERT_EQ(printer.PageStarts.size(), 1u);
    const auto captions = TextsAt(0, 10);
    const auto values = TextsAt(0, orientation == poLandscape ? 40 : 50);
    // The sizes have to agree before the loop below indexes both lists by the same row number.
    ASSERT_EQ(captions.size(), static_cast<size_t>(statistics.Count()));
    ASSERT_EQ(values.size(), captions.size());
    const double step = orientation == poLandscape ? 3.0 : 2.0;
    for (int i = 0; i < statistics.Count(); ++i) {
      EXPECT_EQ(captions[i].Text, statistics.Item(i)->Caption);
      EXPECT_EQ(captions[i].Font.Style, static_cast<TFontStyles>(fsBold));
      EXPECT_EQ(values[i].Text, statistics.Item(i)->SubItems[0]);
      EXPECT_EQ(values[i].Font.Style, 0u);
      // Rows begin at 15 percent of the height. The fifth, with i = 4, is at 27 percent in
      // landscape and at 23 in portrait.
      EXPECT_EQ(captions[i].Points[0].y, static_cast<int>(printer.PageHeight() * (15 + i * step) / 100));
    }
  }
}

TEST_F(RoutePrinting, APrinterThatFailsIsReported) {
  auto route = Forward();
  TFlags flags = AllColumns();
  printer.FailBegin = true;
  EXPECT_FALSE(route->PrintItinerary(printer, "x", &icons, names, true, false, 0, flags));
  EXPECT_FALSE(TTrasa::PrintStatistics(printer, "x", statistics));
  // Starting has to work again, or the next two prints would stop before they reach the end of the
  // document, whose failure is tested now.
  printer.FailBegin = false;
  printer.FailEnd = true;
  EXPECT_FALSE(route->PrintItinerary(printer, "x", &icons, names, true, false, 0, flags));
  EXPECT_FALSE(TTrasa::PrintStatistics(printer, "x", statistics));
}

TEST_F(RoutePrinting, TheStatisticsPictureFillsTwelveRowsAndDrawsEachRowsIconCaptionAndValue) {
  TListView rows;
  rows.SetSmallImages(&icons);
  for (int i = 0; i < 12; ++i) {
    TListItem& row = *rows.Add();
    row.Caption = "Radek " + std::to_string(i);
    row.ImageIndex = i;
    row.SubItems.Add(std::to_string(i) + " km");
  }
  TRecordingCanvas canvas;
  TFont font;
  font.Size = 9;
  // The result is the number of rows drawn. At 18 pixels each they make a picture 216 high, which
  // one fill covers before the rows go on it.
  EXPECT_EQ(TTrasa::DrawStatistics(rows, canvas, 400, 18, font, clYellow), 12);
  const auto fills = canvas.CallsOf(TCanvasOp::FillRect);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].Rect, (TRect{0, 0, 400, 12 * 18}));
  EXPECT_EQ(fills[0].Brush.Color, clYellow);
  const auto texts = canvas.CallsOf(TCanvasOp::TextOut);
  ASSERT_EQ(texts.size(), 24u);
  // Each row gives two texts, caption then value, so 22 and 23 belong to the last row. The caption
  // starts ten pixels past the 16-pixel icon, the value at half the width, both at y = 198.
  EXPECT_EQ(texts[22].Points[0], (TPoint{16 + 10, 11 * 18}));
  EXPECT_EQ(texts[22].Font.Style, static_cast<TFontStyles>(fsBold));
  EXPECT_EQ(texts[23].Points[0], (TPoint{200, 11 * 18}));
  EXPECT_EQ(texts[23].Text, "11 km");
  EXPECT_EQ(texts[23].Font.Size, 9);
  EXPECT_EQ(canvas.CallsOf(TCanvasOp::Draw).size(), 12u);
}

TEST_F(RoutePrinting, AnItineraryPrintedToPdfReadsBackWithItsHeadingAndNames) {
  const std::string pdf = PrivateTempFolder() + "itinerary.pdf";
  TQtPrinter paper;
  paper.SetOutputFile(pdf);
  paper.SetOrientation(poLandscape);
  auto route = Forward();
  route->Name = "Okruh";
  TFlags flags = AllColumns();
  // Here the heading passes through the ANSI conversion and the real printer, so its Czech letters
  // have to come back from the PDF unchanged.
  ASSERT_TRUE(route->PrintItinerary(paper, Ansi("Přes Alfu"), &icons, names, true, false, 0, flags));
  const std::string text = PdfText(pdf);
  for (const char* expected : {"Přes Alfu", "Alfa", "Cyril", "Bahno, trasa 0123", "Pěšina"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in " << text;
  }
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Snehostopy 2.54 : Okruh");
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
  const QImage page = RenderedPdfPage(pdf, 1, 30);
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(page.width(), page.height()) << "landscape";
  // The first row's band is light grey from 5 % to 95 % of the width.
  const int bandY = static_cast<int>(page.height() * 0.14);
  // Six percent of the width lies just inside the band, and a fiftieth, two percent, lies in the
  // left margin, where the paper stays white.
  EXPECT_EQ(qGray(page.pixel(page.width() * 6 / 100, bandY)), 238);
  EXPECT_EQ(qGray(page.pixel(page.width() / 50, bandY)), 255);
}

}  // namespace
