#pragma once
// The batch way import ("Hromadný import cest"): the tracks of several navigation files as
// new ways of the region being edited, joined to its nearest places, with the attributes
// chosen once for the whole batch. One run is one journal group.

#include "gps/elevation_lookup.h"
#include "gps/ui/import_dialog_base.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class TListView;
class TOblast;
class TFormStateSteps;
class TImageList;
class TQtListView;
struct TNazvyKonstant;

class TFImportCest : public TImportDialog {
  Q_OBJECT

 public:
  explicit TFImportCest(QWidget* parent = nullptr);
  ~TFImportCest() override;

  // True when a way was imported; wayList (may be null) gets a row per new way.
  bool Execute(TOblast* region, TListView* wayList, const TNazvyKonstant& names);
  void RegisterStateSteps(TFormStateSteps& steps);

  TImageList* Icons = nullptr;  // the program's pictograms (not owned; may be null)
  // The heights of GPX points without them; null: the program's default lookup at the run.
  TElevationLookup* Lookup = nullptr;

  void BOKClick();

  QComboBox* CTyp;
  TQtListView* LVZnaceniSport;
  TQtListView* LVZnaceniPesi;
  QLineEdit* ECislaTras;
  QLineEdit* ENazev;
  QLineEdit* MPoznamka;
  QComboBox* CSpecialniCesta;
  QSpinBox* SEKoeficientDelky;
  QCheckBox* CBImportProfilu;
};

extern TFImportCest* FImportCest;
