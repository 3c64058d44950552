#pragma once
// The diary window ("Deník"): the trips of one diary in a sortable list, the selected trip's
// details, and its route as a profile, an itinerary and a statistics table. It creates, opens
// and saves diaries, adds, edits and deletes trips, and starts the table export, the adding of
// several trips, the web pages, the statistics, the summary and the column chooser. A
// long-lived singleton shown modally through Execute; the diary stays in memory between
// showings.
//
// Its methods live by purpose: diary_window.cpp (layout, showing, keys, the other dialogs),
// diary_window_files.cpp (new, open, save and the save prompt), diary_window_trips.cpp (the
// list, the details, adding, editing, deleting, the table export and adding several trips),
// diary_window_route.cpp (the selected trip's route views), diary_window_pages.cpp (the web
// pages of the diary).

#include <QDialog>
#include <QSize>
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QAction;
class QFileDialog;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QSplitter;
class QTabBar;
class QToolButton;
class TDenik;
class TFormStateSteps;
class TImageList;
class TMessageTexts;
class TOblast;
class TQtListView;
class TQtProgressBinding;
class TStat;
class TTrasa;
class TVylet;
struct TNazvyKonstant;

class TFDenik : public QDialog {
  Q_OBJECT

 public:
  explicit TFDenik(QWidget* parent = nullptr);
  ~TFDenik() override;

  // Shows the window modally on the main window's documents (not owned); with a route file,
  // first adds a trip for it and shows nothing when that was cancelled. True when the user
  // asked to open the trip's route (TripRouteFile) in the main window. names may be null
  // (Czech defaults).
  bool Execute(TOblast* workingMap, TTrasa* mainRoute, TStat* catalogue, const AnsiString& routeFile,
               TImageList* iconList, const TNazvyKonstant* names);
  // Loads the trip's route into TripRouteFile, TripMap and TripRoute and shows it; the web
  // pages of the diary call it for every trip.
  void LoadTripRoute(TVylet* trip, bool throughCatalogue, TProgressBar* progress);
  // "Diary" section of the form-state store.
  void RegisterStateSteps(TFormStateSteps& steps);

  // ---- Documents.
  TStat* Catalogue = nullptr;
  TOblast* WorkingMap = nullptr;
  TTrasa* MainRoute = nullptr;
  TImageList* IconList = nullptr;
  const TNazvyKonstant* Names = nullptr;
  std::unique_ptr<TDenik> Diary;
  // Empty for a diary never saved; set before Execute to have that file opened.
  AnsiString DiaryFileName;
  TVylet* CurrentTrip = nullptr;  // owned by Diary
  // The extracted route file of the trip shown (empty for none); after Execute returned true,
  // the file the main window opens.
  AnsiString TripRouteFile;
  std::unique_ptr<TOblast> TripMap;  // for a ".t" route; null for GPS routes
  std::unique_ptr<TTrasa> TripRoute;
  int SortColumn = 0;
  bool SortAscending = true;
  // Of the lower panel PDolni, in plain pixels; kept when the splitter moves.
  int LowerPanelHeight = 180;
  bool OpenRouteRequested = false;
  bool MouseOverProfile = false;
  int MonitorPpi = 96;
  // The area, without scroll bars, the profile was last fitted to.
  QSize ProfileArea;
  AnsiString NewTripRouteFile;
  TMessageTexts* Messages;

  // ---- Commands.
  void MNovyClick();
  void MOtevrit();
  void BUlozitClick();
  bool SaveAs();
  bool ConfirmSave();
  // Opens path by its extension (".dnz", ".dnk"); false, with the shown diary kept and a
  // message naming the file, when it cannot be read. Other extensions are ignored (true).
  bool OpenDiaryFile(const AnsiString& path);
  bool AddTrip(const AnsiString& routeFile);
  void EditTrip();
  void DeleteTrip();
  void MUpravitClick();
  void MOtevritTrasuClick();
  void MExportCSVClick();
  // The diary as web pages through the export dialog; the list stays sorted newest first.
  void MExportHtmlClick();
  void MPridatViceClick();
  // The trip's ".t" route loaded through the catalogue before an upload; false, said so, when
  // it cannot be loaded.
  bool PrepareOnlineExport();
  // The trip and its route to the on-line diary through the export dialog.
  void MExportOnLineClick();
  void MStatistikaClick();
  void MSouhrnClick();
  void MNastaveniClick();
  void LVVyletyColumnClick(int column);
  // sender is the trip editor when the selection follows an edit.
  void LVVyletySelectItem(const QObject* sender, bool selected);
  void SortTrips();

  // ---- The route views.
  void ClearRouteView();
  void DrawTripRoute(int share, TProgressBar* progress);
  // A profile fitted to the area is drawn again once the area has another size: the first
  // trip is drawn before the window is laid out.
  void ProfileAreaResized();
  bool FormMouseWheel(int delta);
  void ZoomProfileIn();
  void ZoomProfileOut();
  void TSTrasaChange(int tab);
  void SOddelovacMoved();

  void FormCreate();
  void FormShow();

  // ---- Components.
  QMenu* MSoubor;
  QAction* MNovy;
  QAction* MOtevritDenik;
  QAction* MUlozit;
  QAction* MUlozitJako;
  QMenu* MExport;
  QAction* MExportHTML;
  QAction* MExportCSV;
  QAction* MExportOnLine;
  QAction* MZavrit;
  QMenu* MDenik;
  QAction* MStatistika;
  QAction* MSouhrn;
  QAction* MNastaveni;
  QMenu* MVylet;
  QAction* MPridat;
  QAction* MPridatVice;
  QAction* MUpravit;
  QAction* MOdstranit;
  QAction* MOtevritTrasu;
  QMenu* PopupMenu1;
  QAction* PUpravit;
  QAction* POdstranit;
  QAction* POtevritTrasu;
  QWidget* ToolBar1;
  QToolButton* BNovy;
  QToolButton* BOtevrit;
  QToolButton* BUlozit;
  QToolButton* BExportOnLine;
  QToolButton* BStatistika;
  QToolButton* BNastaveni;
  QToolButton* BPridat;
  QToolButton* BPridatVice;
  QToolButton* BUpravit;
  QToolButton* BOdstranit;
  QToolButton* BOtevritTrasu;
  QSplitter* SOddelovac;
  TQtListView* LVVylety;
  QWidget* PVylet;
  QLabel* LNazev;
  QLabel* LNazevVyletu;
  QLabel* LDatum;
  QLabel* LDatumVyletu;
  QLabel* LPocasi;
  QLabel* LPocasiVyletu;
  QLabel* LPopis;
  QLabel* LPopisVyletu;
  QWidget* PDolni;
  QScrollArea* SBProfil;
  QLabel* IProfil;
  TQtListView* LVItinerar;
  TQtListView* LVStatistika;
  QTabBar* TSTrasa;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;
  QFileDialog* OD;
  QFileDialog* SD;
  // The folders OD and SD last chose in, "/" at the end; empty before the first choice.
  AnsiString OpenFolder;
  AnsiString SaveFolder;
  // The profile picture shown in IProfil.
  TBitmap ProfileImage;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateCommands();
  void CreateLayout();
  // A new empty diary on the working copy.
  void ReplaceDiary(std::unique_ptr<TDenik> diary);
  // The caption: the base, and " : " with the file name for a named diary.
  void ShowCaption();
  // The save commands after a change of the diary: the tool button enabled, the menu item
  // only for a named diary.
  void MarkModified();
  void MarkSaved();
  void ShowMessage(const AnsiString& text, int kind);
  // The chosen file of a dialog that was confirmed, started where the diary or the dialog last
  // was; false when it was cancelled.
  bool ChosenFile(QFileDialog& dialog, AnsiString& fileName);
  void UpdateExportCommand();
  void ShowTripDetails(const TVylet& trip);
  void ShowProfileImage();
  void SetOpenRouteEnabled(bool enabled);
  bool IsGpsTrip() const;

  std::unique_ptr<TQtProgressBinding> progressBinding_;
  // The Czech names, for an Execute without names.
  std::unique_ptr<TNazvyKonstant> defaultNames_;
};

extern TFDenik* FDenik;
