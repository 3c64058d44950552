#pragma once
// The image export ("Export do obrázku"): one page per kind of picture (elevation profile,
// map, map with the profile along one side, statistics table, speed profile of a track).
// The picture is shown at its final size while the settings change and the export button
// saves exactly what is shown.

#include <QDialog>
#include <memory>

#include "gps/track_route.h"
#include "output/image_export.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;
class QTimer;
class QWidget;
class TDigitsOnly;
class TFormStateSteps;
class TImageList;
class TListView;
class TMessageTexts;
class TOblast;
class TQtProgressBinding;
class TRegIniFile;
class TStat;
class TTrack;
class TTrasa;
struct TNazvyKonstant;

class TFExportObr : public QDialog {
  Q_OBJECT

 public:
  explicit TFExportObr(QWidget* parent = nullptr);
  ~TFExportObr() override;

  // The interactive export; the caller reads SettingsChanged afterwards.
  void Execute(const AnsiString& name, TTrasa* route, TOblast* region, TStat* catalogue, TImageList* icons,
               TTrack* track, const TListView* statisticsView, const TNazvyKonstant* names);
  // The settings alone, for the batch conversion: nothing is rendered.
  void ExecuteSettings();
  // Renders a page (0 profile, 1 map, 2 map and profile, 3 statistics; other values keep the
  // current page) and writes it by its file name, without dialogs. False when nothing was
  // drawn or written.
  bool SaveImage(const AnsiString& fileName, int page);

  // What the pictures are drawn from; nothing is owned but the speed route.
  TTrasa* Route = nullptr;
  AnsiString BaseName;
  TTrack* Track = nullptr;
  std::unique_ptr<TTrackRoute> SpeedRoute;
  TOblast* Region = nullptr;
  TStat* Catalogue = nullptr;
  TImageList* Icons = nullptr;
  const TListView* StatisticsView = nullptr;
  const TNazvyKonstant* Names = nullptr;
  // The preferences the pictures are drawn with; the program's own when not set.
  const TNastaveni* Preferences = nullptr;
  bool SettingsChanged = false;
  bool Saved = false;
  int FormatIndex = 1;  // 1 JPEG, 2 BMP
  AnsiString SaveFolder;  // "AdresarUlozeni"
  // The picture as last rendered: what Export saves.
  TBitmap Picture;
  TBitmap PictureTemp;  // the profile strip of the combined picture
  // How many pictures were rendered since the dialog was made.
  int RenderCount = 0;

  void ReadState(const TRegIniFile& store);
  void WriteState(TRegIniFile& store) const;
  void RegisterStateSteps(TFormStateSteps& steps);

  QTabWidget* PC;
  QWidget* TSProfil;
  QSpinBox* SESirkaProfilu;
  QSpinBox* SEVyskaProfilu;
  QWidget* TSMapa;
  QSpinBox* SESirkaMapy;
  QSpinBox* SEVyskaMapy;
  QWidget* TSMapaProfil;
  QSpinBox* SESirkaMapyProfilu;
  QSpinBox* SEVyskaMapyProfilu;
  QSpinBox* SETloustkaMapyProfilu;
  QRadioButton* RBNahore;
  QRadioButton* RBDole;
  QRadioButton* RBVlevo;
  QRadioButton* RBVpravo;
  QWidget* TSStatistika;
  QSpinBox* SESirkaStatistiky;
  QSpinBox* SEVyskaRadkuStatistiky;
  QPushButton* BFontStatistiky;
  QLineEdit* ETextStatistiky;
  QPushButton* PBarvaStatistiky;
  QWidget* TSRychlost;
  QSpinBox* SESirkaRychlostnihoProfilu;
  QSpinBox* SEVyskaRychlostnihoProfilu;
  QGroupBox* GBMapa;
  QComboBox* CBMeritkoMapy;
  QSpinBox* SEOkrajMapy;
  QSpinBox* SERozsireniMapy;
  QPushButton* BNastMapu;
  QGroupBox* GBProfil;
  QComboBox* CBMeritkoProfiluX;
  QComboBox* CBMeritkoProfiluY;
  QSpinBox* SERozsireniProfilu;
  QPushButton* BNastProfil;
  QWidget* PHorni;
  QSpinBox* SEKomprese;
  QPushButton* BExport;
  QPushButton* BStorno;
  QScrollArea* SB;
  QLabel* Image;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;
  QFileDialog* SPD;
  QTimer* Timer;
  TMessageTexts* Messages;
  TDigitsOnly* SEOkrajMapyKeyPress;
  // The statistics table's font and background.
  TFont StatisticsFont;
  TColor StatisticsBackground = clWhite;

  void RBProfilClick();
  void SEOkrajMapyChange();
  void TimerTimer();
  void PBarvaStatistikyClick();
  void BFontStatistikyClick();
  void BNastMapuClick(int tag);
  void BExportClick();
  void BStornoClick();

 private:
  TImageExportRenderer Renderer();
  TStripSide Side() const;
  void ShowPicture();
  void ShowStatisticsFont();
  bool busy_ = true;
  int speedTab_ = -1;
  std::unique_ptr<TQtProgressBinding> progressBinding_;
};

extern TFExportObr* FExportObr;
