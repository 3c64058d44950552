#pragma once
// The way editor ("Informace o cestě"): one way of the working map created (mode 0), changed
// (mode 1) or only looked at (mode 2), with its shape on a preview map and its profile on a
// preview profile, both kept up to date while the fields change. The way is edited in place;
// OK checks it and writes one journal line, cancel restores it.
//
// The handlers live by topic: way_dialog.cpp (the form and its layout), way_dialog_execute.cpp
// (Execute, filling, the preview, the fields, OK), way_dialog_points.cpp (the point lists),
// way_dialog_mouse.cpp (the mouse on the two pictures), way_dialog_imports.cpp (geometry from
// navigation files and heights), way_dialog_keys.cpp (key filters and type-ahead).

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editing/ui/preview_editor_dialog.h"
#include "editing/ui/point_list_editing.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"
#include "regions/map_state.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimer;
class QToolButton;
class QWidget;
class TElevationLookup;
class TFormStateSteps;
class THrana;
class TListItem;
class TListView;
class TMapa;
class TMessageTexts;
class TOblast;
class TPreviewMapView;
class TPreviewSurface;
class TProfil;
class TQtListView;
class TQtProgressBinding;
class TStat;
class TTrasa;
class TUkazateleNaHrany;
struct TNazvyKonstant;

class TFCesta : public TPreviewEditorDialog {
  Q_OBJECT

 public:
  explicit TFCesta(QWidget* parent = nullptr);
  ~TFCesta() override;

  // mode 0 new (the caller appended the way to the region's list), 1 edit, 2 view. True when
  // closed through OK with the way accepted (in mode 2 on OK and Esc).
  bool Execute(int mode, TOblast* region, TStat* catalogue, THrana* way, TNazvyKonstant* names);
  // The length coefficient and the open dialog's folder, kept between runs.
  void RegisterStateSteps(TFormStateSteps& steps);

  // ---- Set up by the program.

  TImageList* PlaceIcons = nullptr;  // the main window's list: place pictograms, markings, way types
  AnsiString MapsFolder;             // where the region's route list lives; the settings' when empty
  AnsiString OpenFolder;             // AdresarOtevreni
  // The navigation-file readers: one new way per track of the file, with its shape, its
  // length times coefficient and, when asked, its profile. Null: that kind is not read.
  std::function<void(const AnsiString& extension, TUkazateleNaHrany& ways, const AnsiString& fileName,
                     double coefficient, int32_t firstId, bool profile)>
      ReadWays;
  // The coordinate pairs of a ".gps" file appended to points, the first and last kept.
  std::function<void(class TBody& points, const AnsiString& fileName)> ReadShapeFromGps;
  // The elevation service; null: the program's default lookup.
  TElevationLookup* Elevation = nullptr;

  // ---- The dialog's members.

  THrana* Way = nullptr;
  std::unique_ptr<THrana> Backup;
  TOblast* Region = nullptr;
  TStat* Catalogue = nullptr;
  TNazvyKonstant* Names = nullptr;
  std::unique_ptr<TTrasa> WayRoute;
  std::unique_ptr<TProfil> PreviewProfile;
  bool PendingRecompute = false;
  AnsiString TypeAheadText;
  bool InsertArmed = false;
  // The profile's picture and its drag rectangle.
  TBitmap ProfileImage;
  TDragRect ProfileRect;

  // The pictograms of way types 1.. and of hiking and ski markings 1.. (index code - 1).
  TImageList ILTypCesty;
  TImageList ILZnaceniPesi;
  TImageList ILZnaceniLyze;

  // ---- Controls.

  QLineEdit* EID;
  QPushButton* BMinID;
  QPushButton* BMaxID;
  QComboBox* CUzel1;
  QComboBox* CUzel2;
  QToolButton* BOtocMista;
  QLineEdit* EDelka;
  QComboBox* CTyp;
  QComboBox* CSpecialniCesta;
  TQtListView* LVZnaceniPesi;
  TQtListView* LVZnaceniSport;
  QLineEdit* ECislaTras;
  QLineEdit* ENazev;
  QLineEdit* MPoznamka;  // one line of at most 256 characters
  QLabel* LCasTam;
  QLineEdit* ECasTam;
  QLabel* LCasZpet;
  QLineEdit* ECasZpet;
  QTabWidget* PCData;
  QWidget* TSTvar;
  QWidget* TSProfil;
  TQtListView* LVTvar;
  TQtListView* LVProfil;
  QWidget* PTvarOvladani;
  QPushButton* BTvarPridej;
  QPushButton* BTvarUprav;
  QPushButton* BTvarOdstran;
  QToolButton* BTvarPred;
  QToolButton* BTvarZa;
  QToolButton* BTvarOtoc;
  QPushButton* BTvarImport;
  QWidget* PProfilOvladani;
  QPushButton* BProfilPridej;
  QPushButton* BProfilUprav;
  QPushButton* BProfilOdstran;
  QToolButton* BProfilPred;
  QToolButton* BProfilZa;
  QPushButton* BImportSrtm;
  QWidget* PImport;
  QSpinBox* SEKoeficientDelky;
  QPushButton* BImportVseho;
  QPushButton* BOtocVse;
  TPreviewSurface* PBProfil;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;

  // ---- Handlers (7.111).

  void FormCreate();
  void FormShow();
  void FormResize() override;
  void BOKClick() override;
  void EIDChange();
  void BMinIDClick();
  void BMaxIDClick();
  void CUzel1Select();
  void CUzel2Select();
  void EDelkaChange();
  void CTypSelect();
  void CSpecialniCestaSelect();
  // The shared type-ahead of CTyp, CUzel1, CUzel2 and CSpecialniCesta.
  void CTypKeyPress(QComboBox& box, char32_t key);
  void LVZnaceniPesiChange();
  void LVZnaceniSportChange();
  void LVZnaceniPesiKeyPress(char32_t key);
  void LVZnaceniSportKeyPress(char32_t key);
  void ECislaTrasChange();
  void ENazevChange();
  void MPoznamkaChange();
  void ECasTamChange();
  void ECasZpetChange();
  void PCDataChange();
  void THledaniTimer();
  void TPreviewTimer();

  // ---- Handlers of the point lists and the pictures (7.112).

  void BTvarPridejClick();
  void BTvarUpravClick();
  void BTvarOdstranClick();
  void BProfilPridejClick();
  void BProfilUpravClick();
  void BProfilOdstranClick();
  // Move the selected row of the profile (fromProfile) or the shape one place up or down.
  void BProfilPredClick(bool fromProfile);
  void BProfilZaClick(bool fromProfile);
  void LVTvarKeyUp(int key);
  void LVProfilKeyUp(int key);
  // A row of list dragged onto row target (-1: none under the mouse).
  void LVTvarDragDrop(TListView& list, int target);
  void LVTvarSelectItem(TListItem* item, bool selected);
  void LVProfilSelectItem(TListItem* item, bool selected);
  void BTvarOtocClick();
  void BOtocVseClick();
  void BOtocMistaClick();
  void PBMapaMouseDown(Qt::MouseButton button, int x, int y);
  void PBMapaMouseMove(int x, int y);
  void PBMapaMouseUp(Qt::MouseButton button, int x, int y);
  void PBMapaDblClick();
  void LVZnaceniPesiMouseMove();
  void IProfilMouseDown(Qt::MouseButton button, int x, int y);
  void IProfilMouseMove(int x, int y);
  void IProfilMouseUp(Qt::MouseButton button, int x, int y);
  void PBProfilDblClick();

  // ---- Imports (7.113).

  void BTvarImportClick();
  void BImportVsehoClick();
  void BImportSrtmClick();

  // ---- Operations.

  void FillPlaceCombo(int n);
  void BuildWayRoute();
  void CreatePreviewMap();
  void CreateProfile();
  void RedrawPreview();
  void RecomputePreview();
  void ProfileFromList();
  void ShapeFromList(bool recreateMap, bool redraw);
  int32_t LowestFreeId();
  void Validate();
  // Complete: both ends chosen and different, a length above 0.
  bool IsComplete() const;
  void AddShapePoint();
  void AddProfilePoint();
  void EditShapePoint();
  void EditProfilePoint();
  void DeleteShapePoints();
  void DeleteProfilePoints();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void LayOut();
  void Connect();
  void PrepareControls();
  void FillMarkingRows(TListView& list, int rows, const class TZnaceni& codes, bool hiking);
  void TickMarkingRows(TListView& list, const class TZnaceni& codes);
  void MarkingsFromRows(TListView& list, bool hiking);
  void ToggleMarking(TListView& list, int code);
  void PlaceChosen(int n);
  // A file chosen in the open dialog with the filter, its folder remembered; empty when
  // cancelled.
  AnsiString ChooseFile(const char* filter);
  void AfterShapeImport(bool withProfile);
  void RowChosen(TListView& list, int index);
  bool ListMouse(TQtListView& view, QEvent* event, TRowDrag& drag);
  TRowDrag shapeDrag_;
  TRowDrag profileDrag_;
  std::unique_ptr<TQtProgressBinding> progressBinding_;
  // The state of the region each end-place box last got every place of; while the region
  // stands so, refreshing the box would write nothing, and only its selection is set.
  std::array<std::optional<TMapState>, 2> placeBoxStates_;
  // The places the boxes offer (neither stamps nor caches), as the region stood then.
  std::vector<TUzel*> offered_;
  std::optional<TMapState> offeredFrom_;
};

extern TFCesta* FCesta;
