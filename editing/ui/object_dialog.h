#pragma once
// The object editor ("Informace o objektu"): one map object (area, line or label) created
// (mode 0), changed (mode 1) or only looked at (mode 2), with its vertex list built by typing,
// by clicks into the preview map or from a navigation file's track. The object is edited in
// place; OK checks the ID and writes one journal line, cancel in mode 1 restores it.
//
// The handlers live by topic: object_dialog.cpp (the form and its layout),
// object_dialog_execute.cpp (Execute, the fields, the combos, OK), object_dialog_shape.cpp
// (the vertex list, the import, the preview and its mouse).

#include <memory>

#include "editing/ui/preview_editor_dialog.h"
#include "editing/ui/point_list_editing.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolButton;
class QWidget;
class TEntita;
class TFormStateSteps;
class TImageList;
class TListItem;
class TMapa;
class TMessageTexts;
class TOblast;
class TPreviewMapView;
class TQtListView;
class TQtProgressBinding;
class TStat;
struct TNazvyKonstant;

class TFObjekt : public TPreviewEditorDialog {
  Q_OBJECT

 public:
  explicit TFObjekt(QWidget* parent = nullptr);
  ~TFObjekt() override;

  // mode 0 new (the caller appended the object as the region's last), 1 edit, 2 view. True
  // when closed through OK (in mode 2 on OK and Esc).
  bool Execute(int mode, TOblast* region, TStat* catalogue, TEntita* object, TNazvyKonstant* names,
               TImageList* imageList);
  // The open dialog's folder, kept between runs.
  void RegisterStateSteps(TFormStateSteps& steps);

  AnsiString OpenFolder;  // AdresarOtevreni

  // ---- The dialog's members.

  TOblast* Region = nullptr;
  TStat* Catalogue = nullptr;
  TEntita* Object = nullptr;
  TNazvyKonstant* Names = nullptr;
  TImageList* Images = nullptr;
  std::unique_ptr<TEntita> Backup;
  AnsiString TypeAheadText;
  bool InsertArmed = false;

  // ---- Controls.

  QComboBox* CTyp;
  QComboBox* CDruh;
  QLineEdit* ENazev;
  QRadioButton* RBNazevNezobrazovat;
  QRadioButton* RBNazevVodorovne;
  QRadioButton* RBNazevRotovane;
  QLineEdit* MPoznamka;  // one line of at most 256 characters
  QLineEdit* EID;
  QPushButton* BMinID;
  QPushButton* BMaxID;
  QWidget* GBTvar;
  TQtListView* LVTvar;
  QWidget* PTvarOvladani;
  QToolButton* BTvarPred;
  QToolButton* BTvarZa;
  QPushButton* BTvarPridej;
  QPushButton* BTvarUprav;
  QPushButton* BTvarOdstran;
  QPushButton* BTvarImport;
  QToolButton* BTvarOtoc;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;

  // ---- Handlers.

  void FormShow();
  void FormResize() override;
  void BOKClick() override;
  void CTypSelect();
  void CDruhSelect();
  void CDruhClick();
  // The type-ahead of both combos.
  void CDruhKeyPress(QComboBox& box, char32_t key);
  void CDruhEnter();
  void THledaniTimer();
  void TPreviewTimer();
  void ENazevChange();
  void MPoznamkaChange();
  void EIDChange();
  void BMinIDClick();
  void BMaxIDClick();
  void RBNazevNezobrazovatClick();
  void LVTvarSelectItem(TListItem* item, bool selected);
  void LVTvarKeyUp(int key);
  void LVTvarDragDrop(int target);
  void LVTvarMouseMove();
  void BTvarPridejClick();
  void BTvarUpravClick();
  void BTvarOdstranClick();
  void BTvarPredClick();
  void BTvarZaClick();
  void BTvarOtocClick();
  void BTvarImportClick();
  void IMapaMouseDown(Qt::MouseButton button, int x, int y);
  void IMapaMouseMove(int x, int y);
  void IMapaMouseUp(Qt::MouseButton button, int x, int y);
  void PBMapaDblClick();

  // ---- Operations.

  void ShapeFromList(bool recreate, bool fit, bool redraw);
  void CreatePreview();
  void DrawPreview();
  int32_t LowestFreeId();
  int32_t NextFreeId();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void LayOut();
  void Connect();
  void PrepareControls();
  void FillTypes();
  void ShowNameMode();
  void TypeChosen();
  void FillVertexRows();
  TRowDrag rowDrag_;
  std::unique_ptr<TQtProgressBinding> progressBinding_;
};

extern TFObjekt* FObjekt;
