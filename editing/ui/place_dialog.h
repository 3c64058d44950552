#pragma once
// The place editor ("Informace o místě"): one place of the working map created (mode 0),
// changed (mode 1) or only looked at (mode 2): name, kind, importance, height, short note, ID,
// the position in four notations with a preview map on which the place can be dragged, the
// photos and texts attached to it, its seams and its certification ID. The place is edited in
// place; OK checks it and writes one journal line, cancel in mode 1 restores it.
//
// The handlers live by topic: place_dialog.cpp (the form and its layout),
// place_dialog_execute.cpp (Execute, the fields, photos, texts, seams, OK),
// place_dialog_position.cpp (notations, the preview and its mouse, imports, the height).

#include <memory>
#include <string>

#include "editing/ui/preview_editor_dialog.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class QWidget;
class TElevationLookup;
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
class TSvy;
class TUzel;
struct TNazvyKonstant;
struct TSev;

class TFMisto : public TPreviewEditorDialog {
  Q_OBJECT

 public:
  explicit TFMisto(QWidget* parent = nullptr);
  ~TFMisto() override;

  // mode 0 new, 1 edit, 2 view. True when closed through OK (in mode 2 on OK and Esc).
  bool Execute(int mode, TOblast* region, TUzel* place, TStat* catalogue, TNazvyKonstant* names);
  // The notation and the open dialog's folder, kept between runs.
  void RegisterStateSteps(TFormStateSteps& steps);

  // ---- Set up by the program.

  TImageList* PlaceIcons = nullptr;  // the main window's pictograms
  AnsiString OpenFolder;             // AdresarOtevreni
  // The elevation service; null: the program's default lookup.
  TElevationLookup* Elevation = nullptr;
  // Host of the certification service's pages.
  std::string CertificationHost = "www.cyklistevitani.example";

  // ---- The dialog's members.

  TUzel* Place = nullptr;
  TOblast* Region = nullptr;
  TStat* Catalogue = nullptr;
  TNazvyKonstant* Names = nullptr;
  std::unique_ptr<TUzel> Backup;
  std::unique_ptr<TSvy> SeamCopy;
  int PhotoIndex = 0;
  int TextIndex = 0;
  AnsiString TypeAheadText;

  // ---- Controls.

  QLineEdit* ENazev;
  QComboBox* CTyp;
  QLabel* LVyska;
  QLabel* LCislo;
  QLineEdit* EVyska;
  QPushButton* BImportSRTM;
  QLineEdit* MPoznamka;  // one line of at most 256 characters
  QLineEdit* EID;
  QPushButton* BMinID;
  QPushButton* BMaxID;
  QComboBox* CZapis;
  QStackedWidget* PZapis;
  QWidget* PDesetiny;
  QLineEdit* ESirka;
  QLineEdit* EDelka;
  QWidget* PMinuty;
  QLineEdit* ESirka5;
  QLineEdit* ESirka6;
  QComboBox* CSirka7;
  QLineEdit* EDelka5;
  QLineEdit* EDelka6;
  QComboBox* CDelka7;
  QWidget* PVteriny;
  QLineEdit* ESirka1;
  QLineEdit* ESirka2;
  QLineEdit* ESirka3;
  QComboBox* CSirka4;
  QLineEdit* EDelka1;
  QLineEdit* EDelka2;
  QLineEdit* EDelka3;
  QComboBox* CDelka4;
  QWidget* PVse;
  QLineEdit* EVse;
  QPushButton* BImportujPrvni;
  QPushButton* BImportujPosledni;
  QTabWidget* PCData;
  QWidget* TSFotka;
  QWidget* TSText;
  QWidget* TSMapa;
  QToolButton* BFotkaPred;
  QToolButton* BFotkaZa;
  QWidget* PFotka;
  QLabel* IFoto;
  QLineEdit* ENazevFotky;
  QLabel* LPoznFotky;
  QLabel* LFotkaNebudeZobrazena;
  QPushButton* BSmazFotku;
  QPushButton* BPridejFotku;
  QToolButton* BTextPred;
  QToolButton* BTextZa;
  QWidget* PText;
  QPlainTextEdit* MText;
  QTextEdit* RtfText;
  QLineEdit* ENazevTextu;
  QLabel* LPoznTextu;
  QLabel* LTextNebudeZobrazen;
  QPushButton* BSmazText;
  QPushButton* BPridejText;
  QSpinBox* SEDulezitost;
  QCheckBox* CBZobrazovatVysku;
  QGroupBox* GBSvy;
  TQtListView* LVSvy;
  QPushButton* BPridejSev;
  QPushButton* BUpravSev;
  QPushButton* BOdstranSev;
  QLabel* LCyklisteVitani;
  QLineEdit* ECyklisteVitani;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;
  // The photo's picture, drawn into IFoto.
  TBitmap PhotoImage;

  // ---- Handlers of the fields (place).

  void FormCreate();
  void FormShow();
  void FormResize() override;
  bool FormMouseWheel(int delta, int x, int y) override;
  void BOKClick() override;
  void ENazevChange();
  void SEDulezitostChange();
  void CBZobrazovatVyskuClick();
  void ECyklisteVitaniChange();
  void LCyklisteVitaniClick();
  void CTypChange();
  void CTypKeyPress(char32_t key);
  void THledaniTimer();
  void BMinIDClick();
  void BMaxIDClick();
  void BFotkaPredClick();
  void BFotkaZaClick();
  void BTextPredClick();
  void BTextZaClick();
  void BPridejFotkuClick();
  void BPridejTextClick();
  void BSmazFotkuClick();
  void BSmazTextClick();
  void LVSvySelectItem();
  void BPridejSevClick();
  void BUpravSevClick();
  void BOdstranSevClick();
  void PCDataChange();

  // ---- Handlers of the position (place position).

  void CZapisChange();
  void ESirkaChange();
  void EDelkaChange();
  void EVyskaChange();
  void ESirka5Change();
  void EDelka5Change();
  void ESirka1Change();
  void EDelka1Change();
  void EVseChange();
  void TPreviewTimer();
  void PBMapaMouseDown(Qt::MouseButton button, int x, int y);
  void PBMapaMouseMove(int x, int y);
  void PBMapaMouseUp(Qt::MouseButton button, int x, int y);
  void MouseLeftMap();
  // Both import buttons; last for BImportujPosledni.
  void BImportujPrvniClick(bool last);
  void BImportSRTMClick();

  // ---- Operations.

  void FillNotationPanel();
  void CreatePreview();
  void RedrawPreview();
  void ShowPhoto();
  void ShowText();
  void UpdateTabCaptions();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CreateControls();
  void LayOut();
  void Connect();
  void PrepareControls();
  void FillKinds();
  // The name tables given, or the built-in ones.
  const TNazvyKonstant& KindNames() const;
  void ShowPlace();
  void FillSeamRow(TListItem& row, const TSev& seam);
  void ApplyConfirmed();
  void FillMinutesPanel();
  void FillSecondsPanel();
  void FillAllPanel();
  void ShowNotationPanel(int item);
  // A decimal field's number into the place; false when the text is not a number.
  bool DecimalIntoPlace(const QLineEdit& edit, double& target);
  void SetDecimals(const AnsiString& latitude, const AnsiString& longitude);
  void ShowPhotoButtons();
  void ShowTextButtons();
  AnsiString ChooseFile();
  std::unique_ptr<TQtProgressBinding> progressBinding_;
  // The preview drawn once since it was made: until then it is zoomed again at the size the
  // map tab first shows it (a hidden tab has no size of its own yet).
  bool previewDrawn_ = false;
};

extern TFMisto* FMisto;
