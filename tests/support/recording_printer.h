#pragma once
// A printer whose pages are recorded: an A4 page at 600 dpi in either orientation on a
// recording canvas, with the document's title and where each page's calls begin. It can be
// told to fail at the start or the end of a document.

#include <cstddef>
#include <vector>

#include "platform/graphics/recording_canvas.h"
#include "platform/printer/printer.h"

class TRecordingPrinter : public TPrinter {
 public:
  void SetTitle(const AnsiString& title) override { Title = title; }
  TPrinterOrientation Orientation() const override { return orientation_; }
  void SetOrientation(TPrinterOrientation orientation) override { orientation_ = orientation; }
  int PageWidth() const override { return orientation_ == poPortrait ? 4961 : 7016; }
  int PageHeight() const override { return orientation_ == poPortrait ? 7016 : 4961; }
  int PixelsPerInch() const override { return 600; }
  bool BeginDoc() override {
    if (FailBegin) return false;
    printing_ = true;
    ++Documents;
    PageStarts = {canvas.Calls().size()};
    return true;
  }
  void NewPage() override { PageStarts.push_back(canvas.Calls().size()); }
  bool EndDoc() override {
    printing_ = false;
    return !FailEnd;
  }
  void Abort() override { printing_ = false; }
  bool Printing() const override { return printing_; }
  TCanvas& Canvas() override { return canvas; }

  // The calls of one kind on page (0-based).
  std::vector<TCanvasCall> PageCallsOf(size_t page, TCanvasOp op) const {
    const size_t begin = PageStarts.at(page);
    const size_t end = page + 1 < PageStarts.size() ? PageStarts[page + 1] : canvas.Calls().size();
    std::vector<TCanvasCall> calls;
    for (size_t i = begin; i < end; ++i) {
      if (canvas.Calls()[i].Op == op) calls.push_back(canvas.Calls()[i]);
    }
    return calls;
  }

  TRecordingCanvas canvas{600};
  AnsiString Title;
  int Documents = 0;
  std::vector<size_t> PageStarts;
  bool FailBegin = false;
  bool FailEnd = false;

 private:
  TPrinterOrientation orientation_ = poPortrait;
  bool printing_ = false;
};
