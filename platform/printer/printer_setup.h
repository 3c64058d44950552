#pragma once
// The printer setup the print dialogs offer ("Nastavení tisku"): the system's print dialog
// over the program's printer, shown through ExecuteModal. What is chosen there (a printer or
// a PDF file, the paper, the orientation) becomes the printer's setup for later prints.

class QWidget;
class TQtPrinter;

// True when the user confirmed; a cancel leaves the setup as it was.
bool ExecutePrinterSetup(TQtPrinter& printer, QWidget* parent);
