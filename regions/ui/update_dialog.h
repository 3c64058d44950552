#pragma once
// "Aktualizace map": the maker's maps that are new or newer than the installed ones, ticked,
// downloaded and installed by a worker thread while the dialog stays usable (closing and a
// second start refused). The list is fetched off the GUI thread with the dialog's input held.

#include <QDialog>
#include <memory>
#include <thread>
#include <vector>

#include "platform/text/ansi_string.h"
#include "regions/map_update_list.h"
#include "regions/map_update_run.h"

class QCheckBox;
class QCloseEvent;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TMessageTexts;
class TFormStateSteps;
class TStat;

class TFAktualizace : public QDialog {
  Q_OBJECT

 public:
  explicit TFAktualizace(QWidget* parent = nullptr);
  // Waits for a worker still running.
  ~TFAktualizace() override;

  // Fills the list, shows the dialog modally; whether a map open in the catalogue was
  // installed meanwhile (the caller then rebuilds its working map).
  bool Execute(TStat* catalogue);
  // Whether any map is offered. dialogMode false is the start-up check: a failed fetch is
  // reported, an empty list is not. Returns only after the fetch.
  bool FillUpdateList(bool dialogMode);

  TStat* Catalogue = nullptr;  // not owned
  bool Busy = false;
  bool OpenMapUpdated = false;
  int SortColumn = 0;
  bool SortAscending = true;
  AnsiString AllCurrentMessage;
  // Set by the main window: the edition site (ends with "/"), the map service, the maps
  // folder and the network's options.
  AnsiString ProductHomePage;
  TMapUpdateSettings Settings;

  QTreeWidget* LVOblasti;
  QPushButton* BOK;
  QPushButton* BOznacVse;
  QPushButton* BZrusOznaceni;
  QCheckBox* CBNacistUpravy;
  QCheckBox* CBUpozorneniNaAktualizace;
  QProgressBar* Progress;
  QPushButton* BStorno;
  TMessageTexts* Messages;

  void FormCreate();
  void BOKClick();
  void ThreadTerminated();
  bool FormCloseQuery() const { return !Busy; }
  void BStornoClick();
  void LVOblastiChange();
  void BOznacVseClick();
  void BZrusOznaceniClick();
  void LVOblastiColumnClick(int column);

  // Its window-state steps: the check boxes early in the read order, the sort later.
  void RegisterStateSteps(TFormStateSteps& steps);

  // The offer a row shows.
  const TMapUpdateOffer& OfferOf(int row) const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  class TSteps;

  void SetAllTicks(bool ticked);
  void Sort();
  QTreeWidgetItem* Row(int row) const;

  std::vector<TMapUpdateOffer> offers_;
  std::thread worker_;
  bool busyCursor_ = false;
  bool filling_ = false;
};

extern TFAktualizace* FAktualizace;
