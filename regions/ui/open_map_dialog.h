#pragma once
// The open-map dialog ("Otevřít mapu"): the installed maps by country on tabs, the selected
// map's data, its box and its joinable neighbours' boxes over a country overview, and the
// map service's answer to which maps hold a place. One map is chosen (single mode) or up to
// three are ticked to be joined (multiple mode).

#include <QDialog>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/net/http_request.h"
#include "platform/text/ansi_string.h"
#include "regions/ui/overview_projection.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QWidget;
class THlavicky;
class THlavickaOblasti;
class TMessageTexts;
class TNetJob;
class TRegionBoxShape;

// At most this many maps are joined.
inline constexpr int MaxOpenMaps = 3;

class TFOblast : public QDialog {
  Q_OBJECT

 public:
  explicit TFOblast(QWidget* parent = nullptr);
  ~TFOblast() override;

  // True when a map was chosen: SelectedStem in single mode, ChosenHeaders (never empty) in
  // multiple mode. Confirming with nothing chosen counts as a cancel in multiple mode.
  bool Execute(bool multiple, THlavicky* headers);

  THlavicky* Headers = nullptr;  // not owned
  bool Confirmed = false;
  bool Multiple = false;
  AnsiString SelectedStem;
  // Headers of the catalogue, not owned by this list.
  std::vector<THlavickaOblasti*> ChosenHeaders;
  AnsiString MaxMapsMessage;
  // The maps folder, for the region files' dates.
  AnsiString MapsFolder;
  // The map service and the request's limits; tests point them at a local server.
  AnsiString MapServiceAddress;
  TNetOptions SearchOptions;

  QLabel* LMisto;
  QLineEdit* EMisto;
  QTabWidget* PCOblasti;
  std::array<QWidget*, 4> TSOblasti{};
  std::array<QListWidget*, 4> LVOblasti{};
  QGroupBox* GBOblast;
  QLabel* LNazev;
  QLabel* LJmenoSpravce;
  QLabel* LEmailSpravce;
  QLabel* LAktualizace;
  QLabel* LSpojeni;
  QLabel* LID;
  QLabel* LMapa;
  QLabel* LPocetMist;
  QLabel* LPocetCest;
  QLabel* LPocetObjektu;
  QLabel* LPocetFotek;
  QLabel* LPocetTextu;
  QLabel* LStat;
  QLabel* LWeb;
  QLabel* IMapaCR;
  QLabel* IMapaSR;
  TRegionBoxShape* SOblast;
  std::array<TRegionBoxShape*, 10> SSoused{};
  QPushButton* BOtevrit;
  QPushButton* BStorno;
  TMessageTexts* Messages;

  void FillRegionLists();
  void ShowRegionInfo();
  void ShowOverview(int country);
  // The row under the pixel of the shown overview (relative to the picture), or null.
  QListWidgetItem* RegionAtImagePoint(int x, int y) const;
  // Starts the look-up of the place in EMisto off the GUI thread; a newer text supersedes it.
  void SearchMapsOnline();
  // Whether a look-up is still waiting for its answer.
  bool SearchRunning() const;

  void FormShow();
  void PCOblastiChange();
  void LVOblasti1SelectItem(QListWidget* list);
  void LVOblasti1Change(QListWidget* list, QListWidgetItem* item);
  void LVOblasti1DblClick();
  void BZrusitClick();
  void IMapaCRMouseDown(int x, int y);
  void IMapaCRMouseMove(int x, int y);
  void SSoused10MouseDown(TRegionBoxShape& shape);
  void SSoused1MouseUp(TRegionBoxShape& shape);
  void SOblastMouseUp();
  void LWebClick();
  void LEmailSpravceClick();
  void EMistoChange();

  // The current tab's list, and the header of a row.
  QListWidget* CurrentList() const;
  static THlavickaOblasti* RowHeader(const QListWidgetItem* item);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct TSearch;
  void EnableOpenButton();
  // A row for the header, with a tick box in multiple mode.
  QListWidgetItem* AddRow(QListWidget* list, THlavickaOblasti* header) const;
  int TickedCount(const QListWidget* list) const;
  void SelectRow(QListWidget* list, QListWidgetItem* item);
  void SearchAnswered(uint64_t generation, const THttpReply& reply);
  void PlaceShape(TRegionBoxShape& shape, const THlavickaOblasti& header, const AnsiString& hint);

  TOverviewProjection projection_;
  bool searchPending_ = false;
  bool quiet_ = false;  // the program is changing rows: the list handlers stay still
  uint64_t searchGeneration_ = 0;
  std::vector<std::shared_ptr<TSearch>> searches_;
};

extern TFOblast* FOblast;
