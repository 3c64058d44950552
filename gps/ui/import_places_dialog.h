#pragma once
// The batch place import ("Hromadný import míst"): the waypoints of several files as new
// places of the region being edited, with a kind, name, height and note for what the files
// do not say. One run is one journal group (a single place one line).

#include "gps/ui/import_dialog_base.h"

class QComboBox;
class QLineEdit;
class QTimer;
class TFormStateSteps;
class TImageList;
class TListView;
class TOblast;
struct TNazvyKonstant;

class TFImportMist : public TImportDialog {
  Q_OBJECT

 public:
  explicit TFImportMist(QWidget* parent = nullptr);
  ~TFImportMist() override;

  // True when a place was imported; placeList (may be null) gets a row per new place.
  bool Execute(TOblast* region, TListView* placeList, const TNazvyKonstant& names);
  void RegisterStateSteps(TFormStateSteps& steps);

  TImageList* Icons = nullptr;  // the program's pictograms (not owned; may be null)
  // The letters typed into CTyp since the last pause.
  AnsiString SearchText;

  void BOKClick();
  // One typed character of the kind combo's search.
  void CTypKeyPress(char key);
  void THledaniTimer();

  QLineEdit* ENazev;
  QComboBox* CTyp;
  QLineEdit* EVyska;
  QLineEdit* MPoznamka;
  QTimer* THledani;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TFImportMist* FImportMist;
