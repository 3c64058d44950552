#pragma once
// The diary statistics ("Statistika deníku"): a bar chart of the open diary's trips per year,
// per month of a year or per day of a month, the distance in navy and the average speed in
// red, with the axis in a picture of its own beside the scrolling chart, and the chart saved
// as a JPEG or BMP picture. The series selector and the bike filter are built but not shown.
// It only reads the diary.

#include <QDialog>

#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFileDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class TDenik;
class TFormStateSteps;
class TMessageTexts;
struct TNazvyKonstant;

class TFStatistika : public QDialog {
  Q_OBJECT

 public:
  explicit TFStatistika(QWidget* parent = nullptr);

  // Keeps the diary and the names (not owned; names may be null for the Czech ones), resets
  // the month and the series and shows the window modally.
  void Execute(TDenik* diary, const TNazvyKonstant* names);
  // "FStatistika" "Graf" in the form-state store.
  void RegisterStateSteps(TFormStateSteps& steps);

  void DrawChart();
  void BExportDoObrazkuClick();
  void CGrafChange();
  void FormCreate();

  TDenik* Diary = nullptr;
  const TNazvyKonstant* Names = nullptr;
  double MaxDistance = 0;
  double MaxSeriesValue = 0;
  int BarCount = 0;
  bool RatioSeries = false;
  AnsiString NoSeriesText = "(nezobrazovat)";
  int MonitorPpi = 96;
  TMessageTexts* Messages;

  QRadioButton* RBCelkova;
  QCheckBox* CBKDatu;
  QDateEdit* DTDatum;
  QRadioButton* RBRocni;
  QSpinBox* CSRok1;
  QRadioButton* RBMesicni;
  QComboBox* CMesic;
  QLabel* LVRoce;
  QSpinBox* CSRok2;
  QLabel* LCervenyGraf;
  QComboBox* CGraf;
  QLabel* LPouzeProKolo;
  QComboBox* CKolo;
  QLabel* LBarva1;
  QLabel* PBarva1;
  QLabel* LBarva2;
  QLabel* PBarva2;
  QPushButton* BExportDoObrazku;
  QLabel* LKvalita;
  QSpinBox* SEKomprese;
  QLabel* LProcent;
  QPushButton* BZavrit;
  QLabel* IOsa;
  QScrollArea* SB;
  QLabel* IGraf;
  QFileDialog* SPD;
  // The pictures shown in IOsa and IGraf.
  TBitmap AxisImage;
  TBitmap ChartImage;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowImages();
  int ChosenSeries() const;
};

extern TFStatistika* FStatistika;
