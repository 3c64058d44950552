#pragma once
// The itinerary's print dialog ("Tisk itineráře"): the heading, the ten columns, whether
// unnamed junctions are printed and named after the change of way, the printer setup. The
// choices stay between uses, also when it is cancelled, and between runs.

#include <QDialog>
#include <array>

#include "model/constants.h"
#include "platform/text/ansi_string.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFormStateSteps;
class TQtPrinter;
class TRegIniFile;

class TFTiskItinerare : public QDialog {
  Q_OBJECT

 public:
  explicit TFTiskItinerare(QWidget* parent = nullptr);

  // True when "&Tisk" was pressed; the boxes go back into the members either way.
  bool Execute(const AnsiString& heading);
  AnsiString Heading() const;

  QLabel* LNadpis;
  QLineEdit* ENadpis;
  QLabel* LTisknout;
  QCheckBox* CBNazev;
  QCheckBox* CBVyska;
  QCheckBox* CBSirka;
  QCheckBox* CBDelka;
  QCheckBox* CBPoznamkaMista;
  QCheckBox* CBDelkaUseku;
  QCheckBox* CBDruhCesty;
  QCheckBox* CBPesiZnaceni;
  QCheckBox* CBSportZnaceni;
  QCheckBox* CBPoznamkaCesty;
  QCheckBox* CBNepojmenovane;
  QCheckBox* CBAutoNazev;
  QPushButton* BTiskarna;
  QPushButton* BOK;
  QPushButton* BStorno;

  // From place name to way note, as the itinerary's print columns.
  std::array<bool, PrintColumnCount> Columns;
  bool UnnamedJunctions = true;
  bool AutoNaming = true;
  bool DialogResult = false;
  TQtPrinter* PrinterObject;

  // Section "FTiskItinerare": "Sloupce" (a "1" or "0" per column; a short text leaves the
  // rest as they are, characters past the tenth are ignored), "Nepojmenovane", "AutoNazev".
  void ReadState(const TRegIniFile& store);
  void WriteState(TRegIniFile& store) const;
  void RegisterState(TFormStateSteps& steps);

  // Unticked, the way columns go too.
  void CBNepojmenovaneClick();
  // A way column ticked needs the unnamed junctions.
  void CBDelkaUsekuClick(QCheckBox* sender);
  void BTiskarnaClick();
  void BOKClick();
  void BStornoClick();

 private:
  std::array<QCheckBox*, PrintColumnCount> ColumnBoxes() const;
};

extern TFTiskItinerare* FTiskItinerare;
