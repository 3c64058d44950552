#pragma once
// The map-editing workbench ("Úpravy mapy"): the working map's places, ways, objects and map
// joins in four filtered, sorted lists, each element created, edited and deleted through its
// editor, with the clipboard, the way split, the stamp and seam imports, the batch imports,
// the checker and the height lookups beside them. The editors journal what they change; the
// workbench journals the map joins, deleted objects and the imports.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>

#include "editing/workbench_lists.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class TClipboardText;
class TEditClipboard;
class TFormStateSteps;
class TImageList;
class TListView;
class TMessageTexts;
class TNastaveni;
class TOblast;
class TQtListView;
class TQtProgressBinding;
class TStat;
class TTrasa;
struct TNazvyKonstant;
enum class TRegionFileState;

class TFAdmin : public QDialog {
  Q_OBJECT

 public:
  explicit TFAdmin(QWidget* parent = nullptr);
  ~TFAdmin() override;

  // The main window's map-editing command in one call: the members set, the four lists
  // filled and sorted (progress from progress, the form's own bar when null), then Execute.
  // True when the map was changed.
  bool Open(TTrasa* route, TOblast* region, TStat* catalogue, TNazvyKonstant* names,
            TProgressBar* progress = nullptr);
  // Shows the workbench modally over the members and lists the caller prepared; true when
  // any command changed the map.
  bool Execute();
  // One row per map join of Region, named from Catalogue's headers.
  void FillConnectedMapsList(TListView& list, const TNazvyKonstant& names);
  // "MistaRaditSloupec" ... "ObjektyRaditVzestupne" and "AdresarOtevreni" of "FAdmin".
  void RegisterStateSteps(TFormStateSteps& steps);

  // ---- Set by the caller before Execute; not owned.
  TOblast* Region = nullptr;
  TStat* Catalogue = nullptr;
  TTrasa* Route = nullptr;  // may be null
  TNazvyKonstant* Names = nullptr;
  // The preferences read (full lists, maps folder); FNast when null.
  TNastaveni* Settings = nullptr;
  // The pictograms of the place and way lists and of the object editor; may be null.
  TImageList* ListImages = nullptr;
  // The clipboard of the copy and paste buttons; the one carried by ESchranka when null.
  TClipboardText* Clipboard = nullptr;

  // The message naming a map file read only in part (the file name alone when unset).
  std::function<AnsiString(const AnsiString& fileName, TRegionFileState state)> FileProblem;

  bool Modified = false;
  TListSort PlaceSort;
  TListSort WaySort;
  TListSort ObjectSort;
  TListSort JoinSort{0, false};
  int PixelsPerInch = 96;
  AnsiString OpenFolder;  // "AdresarOtevreni"
  TMessageTexts* Messages;
  TProgressBar ProgressBar;  // shown by Progress

  // ---- Components.
  QTabWidget* PC;
  QWidget* TSMista;
  QWidget* TSCesty;
  QWidget* TabSheet1;
  QWidget* TabSheet2;
  TQtListView* LVUzly;
  TQtListView* LVHrany;
  TQtListView* LVEntity;
  TQtListView* LVOblasti;
  QLabel* LFiltrUzlu;
  QLineEdit* EUzel;
  QLabel* LFiltrHran;
  QLineEdit* EUzel1;
  QLineEdit* EUzel2;
  QLabel* LFiltrEntit;
  QLineEdit* EObjekt;
  QPushButton* BNovyUzel;
  QPushButton* BUpravUzel;
  QPushButton* BSmazUzel;
  QToolButton* BKopirujUzel;
  QToolButton* BVlozUzel;
  QPushButton* BAdminMedii;
  QPushButton* BImportUzlu;
  QPushButton* BImportSvu;
  QPushButton* BCVTZ;
  QPushButton* Button11;
  QPushButton* BNovaHrana;
  QPushButton* BUpravHranu;
  QPushButton* BSmazHranu;
  QPushButton* BRozdelit;
  QToolButton* BKopirujHranu;
  QToolButton* BVlozHranu;
  QPushButton* BImportHran;
  QPushButton* Button12;
  QPushButton* BNovaEntita;
  QPushButton* BUpravEntitu;
  QPushButton* BSmazEntitu;
  QToolButton* BKopirujEntitu;
  QToolButton* BVlozEntitu;
  QPushButton* BImportEntit;
  QPushButton* BNovaOblast;
  QPushButton* BUpravOblast;
  QPushButton* BSmazOblast;
  QWidget* PDole;
  QPushButton* BitBtn2;
  QPushButton* BZavrit;
  // The maintenance row, never shown.
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPushButton* Button4;
  QPushButton* Button5;
  QPushButton* Button6;
  QPushButton* Button7;
  QPushButton* Button8;
  QPushButton* Button9;
  QPushButton* Button10;
  QPushButton* Button13;
  QLabel* Label1;
  QLineEdit* EMaska;
  QLineEdit* ESchranka;
  QProgressBar* Progress;

  // ---- Handlers.
  void FormCreate();
  void FormShow();
  void FormResize();
  void BZavritClick();
  void LVUzlyColumnClick(int column);
  void LVHranyColumnClick(int column);
  void LVEntityColumnClick(int column);
  void LVOblastiColumnClick(int column);
  void LVUzlySelectItem();
  void LVHranySelectItem();
  void LVEntitySelectItem();
  void LVOblastiSelectItem();
  // Enter, Insert and Delete on a list; true when the key was taken.
  bool LVUzlyKeyUp(int key);
  bool LVHranyKeyUp(int key);
  bool LVEntityKeyUp(int key);
  bool LVOblastiKeyDown(int key);
  void EUzelChange();
  void EUzel1Change();
  void EObjektChange();
  void BNovyUzelClick() { NewPlace(); }
  void BUpravUzelClick() { EditPlace(); }
  void BSmazUzelClick() { RemovePlace(); }
  void BNovaHranaClick() { NewWay(); }
  void BUpravHranuClick() { EditWay(); }
  void BSmazHranuClick() { RemoveWay(); }
  void BNovaEntitaClick() { NewObject(); }
  void BUpravEntituClick() { EditObject(); }
  void BSmazEntituClick() { RemoveObjects(); }
  void BNovaOblastClick() { NewJoin(); }
  void BUpravOblastClick() { EditJoin(); }
  void BSmazOblastClick() { RemoveJoins(); }
  void BKopirujUzelClick();
  void BVlozUzelClick();
  void BKopirujHranuClick();
  void BVlozHranuClick();
  void BKopirujEntituClick();
  void BVlozEntituClick();
  void BRozdelitClick();
  void BCVTZClick();
  void BImportSvuClick();
  void DoOziExploreru1Click();
  void BImportUzluClick();
  void BImportHranClick();
  void BImportEntitClick();
  void BitBtn2Click();
  void Button10Click();
  void Button12Click();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button13Click();

  // ---- The commands shared by buttons and keys.
  void NewPlace();
  void EditPlace();
  void RemovePlace();
  void NewWay();
  void EditWay();
  void RemoveWay();
  void NewObject();
  void EditObject();
  void RemoveObjects();
  void NewJoin();
  void EditJoin();
  void RemoveJoins();

  // ---- The lists refilled from the map with their current filters, and sorted.
  void RefillPlaces(int share);
  void RefillWays(int share);
  void RefillObjects(int share);
  void SortPlaces();
  void SortWays();
  void SortObjects();
  void SortJoins();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The places list was last filled from the map as it stands (no journal line since): a
  // filter keystroke may then keep or drop its rows instead of making them again.
  void NotePlaceRowsFilled();
  bool PlaceRowsCurrent() const;
  bool placeRowsFilled_ = false;
  uint64_t placeRowsAppends_ = 0;
  void BuildLayout();
  void ConnectHandlers();
  bool FullLists() const;
  AnsiString MapsFolder() const;
  TClipboardText& ActiveClipboard();
  int Ask(const AnsiString& text, int kind, int buttons);
  std::function<int(const AnsiString& text, int kind, int buttons)> MessageCall();
  // Every list but the joins refilled without filters, by these shares of the bar.
  void RefillUnfiltered(int placeShare, int wayShare, int objectShare);

  std::unique_ptr<TEditClipboard> editClipboard_;
  std::unique_ptr<TQtProgressBinding> progressBinding_;
};

extern TFAdmin* FAdmin;
