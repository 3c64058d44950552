/*
 * Runs one print job at a time, drawn either on a QPrinter or into a PDF built in memory; a
 * non-empty outputFile_ picks the PDF. BeginDoc makes the device and starts the canvas's painter
 * on it, NewPage and drawing through Canvas work on that open job, and EndDoc or Abort releases
 * it. Whether a job is open is read from the painter being active, not from a flag of its own.
 * Page size and resolution come from the open device, or from a throwaway one made with the
 * current settings.
 */
#include "platform/printer/qt_printer.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <functional>
#include <string_view>

#include "platform/files/atomic_file.h"
#include "platform/graphics/painter_canvas.h"
#include "platform/graphics/qt_string.h"

namespace {

// The printer's canvas: draws while a document is open, measures text before.
class TPrinterCanvas final : public TPainterCanvas {
 public:
  // 600 is only a starting value: Canvas() and BeginDoc both set the device's real resolution.
  TPrinterCanvas() : TPainterCanvas(600) {}
  QPainter& Painter() { return painter_; }
  using TPainterCanvas::SetPixelsPerInch;

 protected:
  // Null outside a job, since a QPainter that has not begun on a device cannot be drawn with.
  QPainter* ActivePainter() override { return painter_.isActive() ? &painter_ : nullptr; }

 private:
  QPainter painter_;
};

QPageLayout::Orientation QtOrientation(TPrinterOrientation orientation) {
  return orientation == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

// The canvas is declared first and so destroyed last, after its device. The painter must therefore
// be ended by Close beforehand, which the destructor of TQtPrinter sees to through Abort.
struct TQtPrinter::TImpl {
  TPrinterCanvas canvas;
  // The open document: on a printer, or into a PDF held in memory until it is complete.
  std::unique_ptr<QPrinter> printer;
  QByteArray pdfBytes;
  std::unique_ptr<QBuffer> pdfBuffer;
  std::unique_ptr<QPdfWriter> pdf;

  // BeginDoc fills just one of the two; null means there is no job.
  QPagedPaintDevice* Device() const {
    if (printer) return printer.get();
    return pdf.get();
  }
  // The order matters: the painter ends while its device exists, the writer goes before the buffer
  // it writes to, and the buffer before the bytes it points at. It also works on a half-built job
  // or on none.
  void Close() {
    if (canvas.Painter().isActive()) canvas.Painter().end();
    pdf.reset();
    pdfBuffer.reset();
    pdfBytes.clear();
    printer.reset();
  }
};

namespace {

std::unique_ptr<QPrinter> MakePrinter(const AnsiString& name, const AnsiString& title, double widthMm, double heightMm,
                                      TPrinterOrientation orientation) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!name.empty()) printer->setPrinterName(ToQString(name));
  printer->setDocName(ToQString(title));
  printer->setFullPage(false);  // the printable area, as the page size reports it
  // The size is that of the upright sheet; the orientation turns it, so 210 x 297 in landscape is
  // 297 wide.
  printer->setPageSize(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter));
  printer->setPageOrientation(QtOrientation(orientation));
  return printer;
}

// A PDF writer set up as asked, for a job or to ask it its page size.
std::unique_ptr<QPdfWriter> MakePdfWriter(QIODevice& output, const AnsiString& title, int resolution, double widthMm,
                                          double heightMm, TPrinterOrientation orientation) {
  auto pdf = std::make_unique<QPdfWriter>(&output);
  pdf->setResolution(resolution);
  pdf->setTitle(ToQString(title));
  // With no margins the whole sheet is the page: A4 at 600 dots per inch is roughly 4960 by 7016
  // pixels.
  pdf->setPageLayout(QPageLayout(QPageSize(QSizeF(widthMm, heightMm), QPageSize::Millimeter), QtOrientation(orientation),
                                 QMarginsF(0, 0, 0, 0)));
  return pdf;
}

}  // namespace

TQtPrinter::TQtPrinter() : impl_(std::make_unique<TImpl>()) {}

// A PDF still open here is dropped unwritten.
TQtPrinter::~TQtPrinter() { Abort(); }

// Clearing the file name is what leads BeginDoc back to the printer.
void TQtPrinter::SetPrinterName(const AnsiString& name) {
  printerName_ = name;
  outputFile_.clear();
}

// The printer's name is kept, so an empty file name returns to that printer.
void TQtPrinter::SetOutputFile(const AnsiString& pdfFileName) { outputFile_ = pdfFileName; }

void TQtPrinter::SetPaperSizeMm(double width, double height) {
  paperWidthMm_ = width;
  paperHeightMm_ = height;
}

void TQtPrinter::SetResolution(int dotsPerInch) { pdfResolution_ = dotsPerInch; }

int TQtPrinter::PageWidth() const {
  if (const QPagedPaintDevice* device = impl_->Device()) return device->width();
  return Measure([](const QPaintDevice& device) { return device.width(); });
}

int TQtPrinter::PageHeight() const {
  if (const QPagedPaintDevice* device = impl_->Device()) return device->height();
  return Measure([](const QPaintDevice& device) { return device.height(); });
}

int TQtPrinter::PixelsPerInch() const {
  if (const QPagedPaintDevice* device = impl_->Device()) return device->logicalDpiY();
  return Measure([](const QPaintDevice& device) { return device.logicalDpiY(); });
}

// Nothing is cached: each call builds a new device, so a changed paper, orientation or printer
// shows at once.
int TQtPrinter::Measure(const std::function<int(const QPaintDevice&)>& metric) const {
  // The device as a document would have it, so that sizes before and during agree.
  if (outputFile_.empty()) return metric(*MakePrinter(printerName_, title_, paperWidthMm_, paperHeightMm_, orientation_));
  // The writer needs an open output even though nothing is painted.
  QBuffer nowhere;
  nowhere.open(QIODevice::WriteOnly);
  return metric(*MakePdfWriter(nowhere, title_, pdfResolution_, paperWidthMm_, paperHeightMm_, orientation_));
}

bool TQtPrinter::BeginDoc() {
  if (Printing()) return false;
  TImpl& job = *impl_;
  if (!outputFile_.empty()) {
    // The buffer writes straight into pdfBytes, where EndDoc picks up the finished document.
    job.pdfBuffer = std::make_unique<QBuffer>(&job.pdfBytes);
    job.pdfBuffer->open(QIODevice::WriteOnly);
    job.pdf = MakePdfWriter(*job.pdfBuffer, title_, pdfResolution_, paperWidthMm_, paperHeightMm_, orientation_);
  } else {
    job.printer = MakePrinter(printerName_, title_, paperWidthMm_, paperHeightMm_, orientation_);
    if (!job.printer->isValid()) {
      job.Close();
      return false;
    }
  }
  job.canvas.SetPixelsPerInch(job.Device()->logicalDpiY());
  // Even a valid printer can refuse to start. Close drops the half-built job, so that a later
  // BeginDoc starts afresh.
  if (!job.canvas.Painter().begin(job.Device())) {
    job.Close();
    return false;
  }
  return true;
}

void TQtPrinter::NewPage() {
  // Outside a job Device() is null, hence the check.
  if (Printing()) impl_->Device()->newPage();
}

bool TQtPrinter::EndDoc() {
  if (!Printing()) return false;
  TImpl& job = *impl_;
  bool ok = job.canvas.Painter().end();
  if (ok && job.pdf) {
    job.pdf.reset();  // completes the file in the buffer
    ok = WriteFileAtomic(outputFile_, std::string_view(job.pdfBytes.constData(), static_cast<size_t>(job.pdfBytes.size())));
  }
  // Reached on failure too: after EndDoc the job is gone, whatever it returns.
  job.Close();
  return ok;
}

void TQtPrinter::Abort() {
  if (!impl_) return;
  // This has to come before Close, which would end the painter normally and let the pages go to
  // print. A PDF needs no such call, its bytes being only in memory.
  if (impl_->printer && Printing()) impl_->printer->abort();
  impl_->Close();
}

bool TQtPrinter::Printing() const { return impl_->canvas.Painter().isActive(); }

TCanvas& TQtPrinter::Canvas() {
  // Before a document, text is measured at the resolution the document will have.
  if (!Printing()) impl_->canvas.SetPixelsPerInch(PixelsPerInch());
  // The reference lasts as long as the printer, but after a change of settings the resolution is
  // renewed only by calling here again or by BeginDoc.
  return impl_->canvas;
}

std::vector<AnsiString> TQtPrinter::PrinterNames() {
  std::vector<AnsiString> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(FromQString(name));
  return names;
}

TQtPrinter& Printer() {
  // Never destroyed: it would outlive the application object its fonts and devices need.
  static TQtPrinter* const printer = new TQtPrinter;
  return *printer;
}
