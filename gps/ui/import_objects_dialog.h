#pragma once
// The batch object import ("Hromadný import objektů"): every track, line string or shape of
// several files as one area, line or label of the kind and type chosen, named from the dialog
// or from each file's name. One run is one journal group.

#include "gps/ui/import_dialog_base.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class TFormStateSteps;
class TListView;
class TOblast;
struct TNazvyKonstant;

class TFImportObj : public TImportDialog {
  Q_OBJECT

 public:
  explicit TFImportObj(QWidget* parent = nullptr);
  ~TFImportObj() override;

  // True when an object was imported; objectList (may be null) gets a row per new object.
  bool Execute(TOblast* region, TListView* objectList, const TNazvyKonstant& names);
  void RegisterStateSteps(TFormStateSteps& steps);
  // The type combo for the selected kind: area or line types, none for labels.
  void FillTypeCombo();
  int NextObjectId() const;

  void CTypSelect();
  void BOKClick();

  QComboBox* CTyp;
  QComboBox* CDruh;
  QLineEdit* ENazev;
  QLineEdit* EPoznamka;
  QCheckBox* CBNazev;
  QCheckBox* CBPoznamka;
};

extern TFImportObj* FImportObj;
