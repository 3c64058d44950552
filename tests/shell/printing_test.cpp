// The route menu's print commands on a route over the sample region, printed to PDF files and
// read back with poppler: the map with its white margins and heading, the profile's height by
// the orientation, the itinerary and the statistics, the job titles, cancelled dialogs and a
// print that cannot be delivered.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "output/ui/itinerary_print_dialog.h"
#include "output/ui/print_dialog.h"
#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/files/folders.h"
#include "platform/graphics/qt_string.h"
#include "platform/printer/qt_printer.h"
#include "platform/ui/qt_list_view.h"
#include "platform/text/encoding.h"
#include "tests/shell/planning_fixture.h"
#include "tests/support/pdf_pages.h"

namespace {

// The rows (top, bottom) between which a page has dark pixels, below the given fraction.
struct TInk {
  // Rows count from 0, so -1 in both fields means that no inked row was found.
  int Top = -1;
  int Bottom = -1;
};

// Ink starts at a grey level below 200, so the faint edge of an antialiased line does not count.
// White() asks for 250 or more, so a pixel of grey 220 is neither inked nor white.
bool Inked(QRgb pixel) { return qGray(pixel) < 200; }

// Scans downwards from the row at the given fraction of the height: a page 400 rows high with
// below = 0.05 starts at row 20. The first inked row sets Top and each further one moves Bottom
// down, so light gaps between them do not matter.
TInk InkRows(const QImage& page, double below) {
  TInk ink;
  for (int y = static_cast<int>(page.height() * below); y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (!Inked(page.pixel(x, y))) continue;
      if (ink.Top < 0) ink.Top = y;
      ink.Bottom = y;
      // One inked pixel settles the row, so the rest of it need not be looked at.
      break;
    }
  }
  return ink;
}

// The longest run of inked pixels down any column, as a fraction of the page's height: the
// profile's grid lines span its height.
double TallestLine(const QImage& page) {
  // A light pixel ends the run and the next dark one starts again at 1. A column of dark, dark,
  // light, dark, dark, dark gives 3, and on a page six rows high the result is 0.5.
  int longest = 0;
  for (int x = 0; x < page.width(); ++x) {
    int run = 0;
    for (int y = 0; y < page.height(); ++y) {
      run = Inked(page.pixel(x, y)) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  // The cast comes before the division, since dividing the two integers would give 0 for any line
  // shorter than the page.
  return static_cast<double>(longest) / page.height();
}

// Whether every pixel of the rectangle is white.
bool White(const QImage& page, int left, int top, int right, int bottom) {
  // The right and bottom limits are exclusive, so the page's width and height can be passed as
  // they are. An empty rectangle counts as white.
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (qGray(page.pixel(x, y)) < 250) return false;
  return true;
}

// Runs the print commands of the main window against two dialogs owned by the fixture and a
// printer redirected to a PDF file. A test plans a route with Planned(), sets up the dialog's
// answer, runs the command and then reads the file back through Page(), PdfText() or PdfInfo().
// The printer and the two dialog pointers are shared with the program, so SetUp points them at the
// test's objects and TearDown puts them back.
class Printing : public PlanningTest {
 protected:
  void SetUp() override {
    PlanningTest::SetUp();
    FTisk = &print;
    FTiskItinerare = &itinerary;
    // The running test's name goes into the file name, so one test cannot read the pages printed
    // by another.
    pdf = PrivateTempFolder() + testing::UnitTest::GetInstance()->current_test_info()->name() + ".pdf";
    Printer().SetOutputFile(pdf);
    Printer().SetOrientation(poPortrait);
  }
  void TearDown() override {
    // The program's printer outlives the test: back to the system's default.
    Printer().SetPrinterName("");
    Printer().SetOrientation(poPortrait);
    // The dialogs are members and are destroyed only after TearDown, so clearing the pointers here
    // leaves none of them pointing at a destroyed dialog.
    FTisk = nullptr;
    FTiskItinerare = nullptr;
    PlanningTest::TearDown();
  }

  // Plans the route by double clicking places drawn on the map. The name given here is what
  // AnswerPrint expects as the proposed heading and what the job titles of the itinerary and the
  // statistics are compared with.
  TForm1& Planned() {
    TForm1& form = Shown();
    for (TUzel* place : DrawnPlaces(3)) DoubleClick(form.PBMapa, PixelOf(place));
    EXPECT_NE(form.Route, nullptr);
    form.Route->Name = "Okruh";
    return form;
  }

  // The next print dialog is confirmed with this heading.
  void AnswerPrint(const char* heading) {
    // The answer runs later, while the command has its dialog open. The lambda keeps only the
    // pointer to the heading, so the text must live until then, as a string literal does.
    AnswerDialog([this, heading](QDialog& shown) {
      EXPECT_EQ(&shown, static_cast<QDialog*>(&print));
      EXPECT_EQ(print.ENadpis->text(), "Okruh") << "the route's name proposed";
      print.ENadpis->setText(QString::fromUtf8(heading));
      print.BOK->click();
    });
  }

  // Renders the first page, at 40 dots per inch unless told otherwise, so a pixel is about 0.6 mm
  // of paper. A failed rendering is recorded with EXPECT because the ASSERT macros cannot be used
  // in a function that returns a value.
  QImage Page(int dpi = 40) {
    const QImage page = RenderedPdfPage(pdf, 1, dpi);
    EXPECT_FALSE(page.isNull()) << "pdftoppm (poppler-utils) read " << pdf;
    return page;
  }

  // With SNEHOSTOPY_PRINTED_PAGES naming a folder, the printed file is copied there to be
  // looked at.
  void KeepPdf(const char* name) const {
    // Without the variable nothing is copied, so an ordinary run leaves no files behind from here.
    if (const char* folder = std::getenv("SNEHOSTOPY_PRINTED_PAGES")) {
      CopyFile(pdf, std::string(folder) + "/" + name + ".pdf", false);
    }
  }

  TFTisk print;
  TFTiskItinerare itinerary;
  std::string pdf;
};

TEST_F(Printing, TheMapFillsItsFrameUnderTheHeadingWithWhiteMargins) {
  TForm1& form = Planned();
  ASSERT_TRUE(form.MTisk->isEnabled());
  // The answer has to be set up before the command is triggered, because the dialog opens and
  // closes within trigger() and the file is examined right after it.
  AnswerPrint("Mapa trasy");
  form.MTiskMapy->trigger();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Snehostopy 2.54 : Mapa trasy");
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
  EXPECT_NE(PdfText(pdf).find("Mapa trasy"), std::string::npos);
  const QImage page = Page();
  const int w = page.width();
  const int h = page.height();
  // The percentages are worked out in whole pixels, multiplying first: for a height of 468 the
  // bottom strip starts at 468 * 96 / 100 = 449, whereas 96 / 100 alone would be 0.
  EXPECT_TRUE(White(page, 0, h * 96 / 100, w, h)) << "bottom";
  EXPECT_TRUE(White(page, 0, 0, w * 2 / 100, h)) << "left";
  EXPECT_TRUE(White(page, w * 98 / 100, 0, w, h)) << "right";
  // Above the frame only the heading, centred.
  const TInk heading = InkRows(page.copy(0, 0, w, h * 5 / 100), 0);
  // Some ink must be in the top 5 % of the page. The next check finds the left 30 % of the same
  // strip white, which a heading set from the left margin would not leave.
  EXPECT_GE(heading.Top, 0);
  EXPECT_TRUE(White(page, 0, 0, w * 30 / 100, h * 5 / 100));
  EXPECT_FALSE(White(page, w * 10 / 100, h * 20 / 100, w * 90 / 100, h * 80 / 100)) << "the map";
  KeepPdf("map");
}

TEST_F(Printing, TheProfileIsFortyPercentOfALandscapePageHighAndTwentyOfAPortraitOne) {
  TForm1& form = Planned();
  // Index 0 holds the landscape height and index 1 the portrait one, whatever the order of the
  // loop.
  double heights[2];
  for (TPrinterOrientation orientation : {poLandscape, poPortrait}) {
    Printer().SetOrientation(orientation);
    AnswerPrint("Profil");
    form.MTiskProfiluClick();
    // Both rounds print to the same file, so the page is measured before the next round replaces
    // it. The finer 60 dots per inch make one pixel a smaller part of the measured height.
    const QImage page = Page(60);
    heights[orientation == poLandscape ? 0 : 1] = TallestLine(page);
    EXPECT_EQ(page.width() > page.height(), orientation == poLandscape);
    KeepPdf(orientation == poLandscape ? "profile_landscape" : "profile_portrait");
  }
  // The accepted ranges, 0.32 to 0.48 and 0.15 to 0.25, do not overlap, so swapping the two
  // orientations would fail both checks.
  EXPECT_NEAR(heights[0], 0.40, 0.08);
  EXPECT_NEAR(heights[1], 0.20, 0.05);
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Snehostopy 2.54 : Profil");
}

TEST_F(Printing, TheItineraryPrintsTheRouteWithTheDialogsColumnsAndTitle) {
  TForm1& form = Planned();
  AnswerDialog([this](QDialog& shown) {
    EXPECT_EQ(&shown, static_cast<QDialog*>(&itinerary));
    // This click is what switches off column 5, as checked at the end. Columns 4 and 9 are off
    // because the page is portrait.
    itinerary.CBNepojmenovane->click();
    itinerary.ENadpis->setText(QString::fromUtf8("Okolo hor"));
    itinerary.BOK->click();
  });
  form.MTiskItinerareClick();
  EXPECT_TRUE(asked.empty());
  // The job title keeps the route's name although another heading was typed. The typed heading
  // appears only in the text of the page.
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Snehostopy 2.54 : Okruh") << "the route's name";
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Okolo hor"), std::string::npos);
  const TUzel* first = form.Route->Places->First();
  const TUzel* last = form.Route->Places->Last();
  // Names are held in the program's 8-bit encoding while the text from the PDF is UTF-8, so they
  // are converted before the search.
  EXPECT_NE(text.find(AnsiToUtf8(first->Name)), std::string::npos);
  EXPECT_NE(text.find(AnsiToUtf8(last->Name)), std::string::npos);
  EXPECT_EQ(text.find(AnsiToUtf8(form.Names.PrintColumnCaptions[4])), std::string::npos) << "portrait";
  EXPECT_FALSE(itinerary.Columns[4] || itinerary.Columns[9]) << "switched off for later prints";
  EXPECT_FALSE(itinerary.Columns[5]) << "with the unnamed junctions";
  KeepPdf("itinerary");
}

TEST_F(Printing, TheStatisticsGoOnOnePageWithoutAnAppearanceButton) {
  TForm1& form = Planned();
  AnswerDialog([this](QDialog&) {
    // isVisibleTo tells whether the button itself was hidden, apart from whether the dialog is on
    // the screen.
    EXPECT_FALSE(print.BVzhled->isVisibleTo(&print));
    print.BOK->click();
  });
  form.MTiskStatistiky->trigger();
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
  EXPECT_EQ(PdfInfo(pdf, "Title"), "Snehostopy 2.54 : Okruh");
  const std::string text = PdfText(pdf);
  const TListView& statistics = form.LVStatistika->List();
  // Guards the loop below, which would pass without checking anything if the list were empty.
  ASSERT_GT(statistics.Count(), 3);
  for (int i = 0; i < statistics.Count(); ++i) {
    EXPECT_NE(text.find(AnsiToUtf8(statistics.Item(i)->Caption)), std::string::npos) << i;
  }
  KeepPdf("statistics");
}

TEST_F(Printing, ACancelledDialogPrintsNothingButAppliesTheAppearanceChanged) {
  TForm1& form = Planned();
  ASSERT_FALSE(preferences.MapaPosuvneListy);
  // The two answers are nested. Clicking BVzhled opens the settings dialog, which the second
  // answer confirms, and only then does the first answer go on to cancel the print dialog.
  AnswerDialog([this](QDialog&) {
    print.BVzhled->click();
    print.BStorno->click();
  });
  AnswerDialog([](QDialog& shown) {
    auto& settings = static_cast<TFNast&>(shown);
    settings.CBMPosuvneListy->setChecked(true);
    settings.BOK->click();
  });
  form.MTiskMapyClick();
  // The cancel stops the print alone: no file exists, yet the scroll bar switched on in the
  // settings is already shown.
  EXPECT_FALSE(FileExists(pdf));
  EXPECT_TRUE(form.SBMapaHorizWidget->isVisibleTo(&form)) << "applied";
}

TEST_F(Printing, APrintThatCannotBeDeliveredIsReportedAndLeavesNoFile) {
  TForm1& form = Planned();
  // The folder is not created, so the printer has nowhere to put the file. The print dialog is
  // still confirmed as usual, and the failure comes only afterwards.
  const std::string nowhere = PrivateTempFolder() + "no_such_folder/print.pdf";
  Printer().SetOutputFile(nowhere);
  AnswerPrint("Mapa");
  AnswerButton(0);
  form.MTiskMapyClick();
  // Comparing the whole list shows that exactly one message appeared and that it was this one.
  EXPECT_EQ(asked, std::vector<AnsiString>{Message("TiskNeprobehl")});
  EXPECT_FALSE(FileExists(nowhere));
}

}  // namespace

namespace {

TEST_F(Printing, ThePrintDialogsHaveTheirLanguageSectionsInTheOrderTheyAreMade) {
  TForm1& form = Shown();
  const AnsiString file = PrivateTempFolder() + "jazyk.ini";
  AnswerFile(file);
  form.MJazykClick();
  // A file that cannot be read becomes an empty text, so the test fails at the ASSERT lines below
  // instead of reading a missing value.
  const AnsiString text = ReadFileBytes(file).value_or("");
  const size_t itinerary = text.find("[FTiskItinerare]");
  const size_t print = text.find("[FTisk]");
  ASSERT_NE(itinerary, AnsiString::npos);
  ASSERT_NE(print, AnsiString::npos);
  EXPECT_LT(itinerary, print);
  EXPECT_LT(print, text.find("[FZprava]"));
  // The escapes are single bytes, as the file holds them, not UTF-8. The search starts at the
  // dialog's own section, so the same key in an earlier section cannot satisfy it.
  for (const char* line : {"CBNepojmenovane=Tisknout nepojmenovan\xE9 k\xF8i\x9Eovatky", "BOK=&Tisk", "LNadpis=Nadpis"})
    EXPECT_NE(text.find(line, itinerary), AnsiString::npos) << line;
  EXPECT_NE(text.find("BVzhled=&Vzhled str\xE1nky...", print), AnsiString::npos);
  EXPECT_NE(text.find("TiskNeprobehl="), AnsiString::npos);
}

}  // namespace
