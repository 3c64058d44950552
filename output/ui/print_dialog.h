#pragma once
// The print dialog of a map, a profile or the route statistics ("Tisk"): the heading to print,
// the page's appearance in the settings dialog, the printer setup. It prints nothing itself;
// the caller reads the heading and whether the appearance was changed.

#include <QDialog>

#include "model/name_tables.h"
#include "platform/text/ansi_string.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TQtPrinter;
class TStat;

class TFTisk : public QDialog {
  Q_OBJECT

 public:
  explicit TFTisk(QWidget* parent = nullptr);

  // page is the settings dialog's page for "&Vzhled stránky..." (none hides the button); true
  // when "&Tisk" was pressed.
  bool Execute(const AnsiString& heading, QWidget* page, TStat* catalogue, const TNazvyKonstant& names);
  // The heading as edited, in the model's encoding.
  AnsiString Heading() const;

  QLabel* LNadpis;
  QLineEdit* ENadpis;
  QPushButton* BVzhled;
  QPushButton* BTiskarna;
  QPushButton* BOK;
  QPushButton* BStorno;

  QWidget* Page = nullptr;
  TStat* Catalogue = nullptr;
  TNazvyKonstant Names;
  bool DialogResult = false;
  // The settings dialog was confirmed through "&Vzhled stránky...".
  bool AppearanceChanged = false;
  // The printer whose setup "&Nastavní tisku..." changes: the program's.
  TQtPrinter* PrinterObject;

  void BVzhledClick();
  void BTiskarnaClick();
  void BOKClick();
  void BStornoClick();
};

extern TFTisk* FTisk;
