#pragma once
// The printer over Qt: a CUPS printer through QPrinter, or a PDF file through QPdfWriter.

#include <functional>
#include <memory>
#include <vector>

#include "platform/printer/printer.h"

class QPaintDevice;

class TQtPrinter : public TPrinter {
 public:
  TQtPrinter();
  ~TQtPrinter() override;
  TQtPrinter(const TQtPrinter&) = delete;
  TQtPrinter& operator=(const TQtPrinter&) = delete;

  // Where the document goes: a named CUPS printer (empty: the system's default), or a PDF
  // file, written atomically when the document ends.
  void SetPrinterName(const AnsiString& name);
  void SetOutputFile(const AnsiString& pdfFileName);
  const AnsiString& OutputFile() const { return outputFile_; }
  const AnsiString& PrinterName() const { return printerName_; }
  // The paper in millimetres (A4 at first) and, for PDF, the resolution (600 at first);
  // printers report their own.
  void SetPaperSizeMm(double width, double height);
  double PaperWidthMm() const { return paperWidthMm_; }
  double PaperHeightMm() const { return paperHeightMm_; }
  void SetResolution(int dotsPerInch);

  void SetTitle(const AnsiString& title) override { title_ = title; }
  const AnsiString& Title() const { return title_; }
  TPrinterOrientation Orientation() const override { return orientation_; }
  void SetOrientation(TPrinterOrientation orientation) override { orientation_ = orientation; }

  int PageWidth() const override;
  int PageHeight() const override;
  int PixelsPerInch() const override;

  bool BeginDoc() override;
  void NewPage() override;
  bool EndDoc() override;
  void Abort() override;
  bool Printing() const override;
  TCanvas& Canvas() override;

  // The names of the printers CUPS offers.
  static std::vector<AnsiString> PrinterNames();

 private:
  struct TImpl;
  int Measure(const std::function<int(const QPaintDevice&)>& metric) const;
  AnsiString printerName_;
  AnsiString outputFile_;
  AnsiString title_;
  TPrinterOrientation orientation_ = poPortrait;
  double paperWidthMm_ = 210;
  double paperHeightMm_ = 297;
  int pdfResolution_ = 600;
  std::unique_ptr<TImpl> impl_;  // the canvas and the open document
};

// The program's printer, made at the first call.
TQtPrinter& Printer();
