/*
 * Drives the printer through its PDF output and checks both the numbers it reports and the pages
 * it leaves on disk. A document runs from BeginDoc through drawing on the Canvas and NewPage to
 * EndDoc, which writes the file, or to Abort, which drops it. The output file, orientation and
 * resolution are set before BeginDoc. Finished pages are turned into small images by an outside
 * program and judged by their count of dark pixels, so no exact glyph shapes are compared.
 */
#include "platform/printer/qt_printer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>

#include "platform/files/file_system.h"
#include "platform/files/folders.h"

namespace {

// The page of a PDF as pdftoppm (poppler-utils) renders it at 30 dpi.
QImage RenderedPage(const std::string& pdf, int page) {
  const std::string stem = PrivateTempFolder() + "page";
  // With -singlefile the output is the stem plus ".png" without a page number, so the name loaded
  // below is known. Each call overwrites the same picture, which is fine because QImage has
  // already read the earlier one into memory.
  const std::string command = "pdftoppm -r 30 -png -f " + std::to_string(page) + " -l " + std::to_string(page) +
                              " -singlefile '" + pdf + "' '" + stem + "'";
  // A missing or failing pdftoppm gives a null image, which callers must tell apart from a blank
  // page.
  if (std::system(command.c_str()) != 0) return QImage();
  return QImage(QString::fromStdString(stem + ".png"));
}

int DarkPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++n;
  return n;
}

}  // namespace

TEST(QtPrinter, PdfPagesAreA4AtTheResolution) {
  TQtPrinter printer;
  printer.SetOutputFile(PrivateTempFolder() + "size.pdf");
  EXPECT_EQ(printer.PixelsPerInch(), 600);
  // 210 x 297 mm; the PDF's page is held in points, which costs a pixel or three.
  EXPECT_NEAR(printer.PageWidth(), 4961, 4);
  // 297 mm / 25.4 * 600 is 7015.7 pixels, and 210 mm gives 4960.6.
  EXPECT_NEAR(printer.PageHeight(), 7016, 4);
  printer.SetOrientation(poLandscape);
  const int width = printer.PageWidth(), height = printer.PageHeight();
  EXPECT_NEAR(width, 7016, 4);
  EXPECT_NEAR(height, 4961, 4);
  ASSERT_TRUE(printer.BeginDoc());
  EXPECT_EQ(printer.PageWidth(), width) << "the same before and during the document";
  EXPECT_EQ(printer.PageHeight(), height);
  EXPECT_EQ(printer.Canvas().PixelsPerInch(), 600);
  EXPECT_TRUE(printer.EndDoc());
}

TEST(QtPrinter, APrintedPageIsNotBlank) {
  const std::string pdf = PrivateTempFolder() + "printed.pdf";
  TQtPrinter printer;
  printer.SetOutputFile(pdf);
  printer.SetTitle("Snehostopy 2.54 : Trasa");
  ASSERT_TRUE(printer.BeginDoc());
  EXPECT_TRUE(printer.Printing());
  EXPECT_FALSE(printer.BeginDoc()) << "one document at a time";
  TCanvas& c = printer.Canvas();
  c.Font.Size = 24;
  c.Font.Style = fsBold;
  c.Brush.Style = bsClear;
  c.TextOut(printer.PageWidth() / 10, printer.PageHeight() / 10, "Itiner\xE1\xF8");
  c.Pen.Width = 20;
  c.Brush.Style = bsSolid;
  c.Brush.Color = clBlack;
  c.Rectangle(600, 3000, 3000, 4000);
  // 24 points are 24/72 inch, or 200 pixels at 600 dpi; the lower bound leaves room for the font's
  // own metrics.
  EXPECT_GT(c.TextHeight("X"), 150) << "24 points at 600 dpi";
  printer.NewPage();
  c.Rectangle(600, 600, 4000, 1200);
  EXPECT_FALSE(FileExists(pdf)) << "nothing on disk until the document is complete";
  ASSERT_TRUE(printer.EndDoc());
  EXPECT_FALSE(printer.Printing());
  ASSERT_TRUE(FileExists(pdf));

  const QImage first = RenderedPage(pdf, 1);
  ASSERT_FALSE(first.isNull()) << "pdftoppm (poppler-utils)";
  EXPECT_NEAR(first.width(), 248, 2);  // 210 mm at 30 dpi
  // Going from 600 to 30 dpi divides lengths by 20, so the filled 2400 x 1000 rectangle alone
  // covers about 120 x 50 = 6000 pixels.
  EXPECT_GT(DarkPixels(first), 300);
  const QImage second = RenderedPage(pdf, 2);
  ASSERT_FALSE(second.isNull());
  EXPECT_GT(DarkPixels(second), 100);
}

TEST(QtPrinter, AnAbortedOrFailedDocumentLeavesNoFile) {
  const std::string pdf = PrivateTempFolder() + "aborted.pdf";
  TQtPrinter printer;
  printer.SetOutputFile(pdf);
  ASSERT_TRUE(printer.BeginDoc());
  printer.Canvas().Rectangle(0, 0, 100, 100);
  printer.Abort();
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(FileExists(pdf));
  EXPECT_FALSE(printer.EndDoc());

  printer.SetOutputFile(PrivateTempFolder() + "no/such/folder/x.pdf");
  // The missing folder does not stop BeginDoc; the failure comes out only in the result of EndDoc,
  // so callers must check that too.
  ASSERT_TRUE(printer.BeginDoc());
  EXPECT_FALSE(printer.EndDoc());
}

TEST(QtPrinter, TheCanvasMeasuresTextBeforeTheDocumentAndKeepsItsFont) {
  TQtPrinter printer;
  printer.SetOutputFile(PrivateTempFolder() + "measure.pdf");
  printer.Canvas().Font.Size = 10;
  const int before = printer.Canvas().TextWidth("Brno");
  EXPECT_GT(before, 100) << "10 points at 600 dpi";
  ASSERT_TRUE(printer.BeginDoc());
  EXPECT_EQ(printer.Canvas().Font.Size, 10);
  // Starting the document may change the measure by a twentieth at most, so a layout computed
  // beforehand still fits.
  EXPECT_NEAR(printer.Canvas().TextWidth("Brno"), before, before / 20);
  printer.EndDoc();
}

TEST(QtPrinter, TheResolutionSetsTheCanvasFonts) {
  TQtPrinter printer;
  printer.SetOutputFile(PrivateTempFolder() + "low.pdf");
  printer.SetResolution(300);
  EXPECT_EQ(printer.PixelsPerInch(), 300);
  EXPECT_EQ(printer.Canvas().PixelsPerInch(), 300);
  // 210 mm / 25.4 * 300 is 2480.3 pixels.
  EXPECT_NEAR(printer.PageWidth(), 2480, 3);
  ASSERT_TRUE(printer.BeginDoc());
  EXPECT_EQ(printer.Canvas().PixelsPerInch(), 300);
  printer.Abort();
}
