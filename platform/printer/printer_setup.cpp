/*
 * Shows the print dialog on a temporary QPrinter filled from the given printer and copies the
 * choices back only when the dialog is accepted, so cancelling changes nothing.
 */
#include "platform/printer/printer_setup.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/graphics/qt_string.h"
#include "platform/printer/qt_printer.h"
#include "platform/ui/modal.h"

bool ExecutePrinterSetup(TQtPrinter& printer, QWidget* parent) {
  QPrinter setup(QPrinter::HighResolution);
  // An output file goes before a printer name; with neither, the QPrinter keeps its own default.
  if (!printer.OutputFile().empty()) {
    setup.setOutputFormat(QPrinter::PdfFormat);
    setup.setOutputFileName(ToQString(printer.OutputFile()));
  } else if (!printer.PrinterName().empty()) {
    setup.setPrinterName(ToQString(printer.PrinterName()));
  }
  setup.setPageSize(QPageSize(QSizeF(printer.PaperWidthMm(), printer.PaperHeightMm()), QPageSize::Millimeter));
  setup.setPageOrientation(printer.Orientation() == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPrintDialog dialog(&setup, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (ExecuteModal(dialog) != QDialog::Accepted) return false;
  // The PDF format counts only together with a file name; otherwise the printer's name is taken
  // over.
  if (setup.outputFormat() == QPrinter::PdfFormat && !setup.outputFileName().isEmpty()) {
    printer.SetOutputFile(FromQString(setup.outputFileName()));
  } else {
    printer.SetPrinterName(FromQString(setup.printerName()));
  }
  // The page size does not depend on the orientation: A4 in landscape still gives 210 by 297 mm,
  // and the turn is passed on separately.
  const QSizeF paper = setup.pageLayout().pageSize().size(QPageSize::Millimeter);
  printer.SetPaperSizeMm(paper.width(), paper.height());
  printer.SetOrientation(setup.pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait);
  return true;
}
