#pragma once
// A printer as drawing code sees it: a paged document whose pages are drawn on a canvas.
// Page sizes are in printer pixels of the printable area; the canvas sizes its fonts by the
// printer's resolution.

#include "platform/graphics/canvas.h"
#include "platform/text/ansi_string.h"

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
 public:
  virtual ~TPrinter() = default;

  // Set before BeginDoc.
  virtual void SetTitle(const AnsiString& title) = 0;
  virtual TPrinterOrientation Orientation() const = 0;
  virtual void SetOrientation(TPrinterOrientation orientation) = 0;

  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual int PixelsPerInch() const = 0;

  // Starts the document on its first page; false when the printer or file cannot be opened.
  virtual bool BeginDoc() = 0;
  virtual void NewPage() = 0;
  // Finishes the document; false when it could not be delivered (nothing is left half
  // written).
  virtual bool EndDoc() = 0;
  // Gives the document up.
  virtual void Abort() = 0;
  virtual bool Printing() const = 0;

  // The canvas of the current page; between BeginDoc and EndDoc it draws, before it only
  // measures text.
  virtual TCanvas& Canvas() = 0;
};
