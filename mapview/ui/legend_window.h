#pragma once
// The legend ("Legenda"): three pictures of the map's symbols painted with the map's own
// symbology on sample ways and objects, so that the legend always matches the map: the way
// types and trail markings, the place pictograms, the areas and lines. Modal; it keeps
// nothing but the icon list and its own copy of the name tables of the last opening.

#include <QDialog>

#include "model/name_tables.h"
#include "platform/graphics/bitmap.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TCanvas;
class TImageList;

class TFVysvetlivky : public QDialog {
  Q_OBJECT

 public:
  explicit TFVysvetlivky(QWidget* parent = nullptr);
  ~TFVysvetlivky() override;

  // Keeps the icon list (not owned) and the tables, and shows the legend modally.
  void Execute(TImageList* icons, TNazvyKonstant names);

  TImageList* Icons = nullptr;
  TNazvyKonstant Names;

  QTabWidget* PageControl1;
  QWidget* TSMista;
  QLabel* IMista;
  QWidget* TSCesty;
  QLabel* ICesty;
  QWidget* TSObjekty;
  QLabel* IObjekty;
  QPushButton* BStorno;

  void BStornoClick();
  void FormShow();
  void FormResize();

  // The three pictures anew, at the pixels per inch of the monitor the window lies on.
  void PaintAll();
  // The picture of one sheet (ICesty, IMista or IObjekty) on a canvas of px(605) x px(455),
  // laid out for ppi: the background, the font and the painters with their 96-dpi constants
  // scaled.
  enum TPicture { pcCesty, pcMista, pcObjekty };
  void PaintPicture(TPicture picture, TCanvas& canvas, int ppi);

  // Rows at y = b + d x n from left a; c is the sample or column width.
  void PaintMarkings(TCanvas& canvas, int a, int b, int c, int d);
  void PaintWayTypes(TCanvas& canvas, int a, int b, int c, int d);
  void PaintPlaces(TCanvas& canvas, int a, int b, int c, int d);
  void PaintObjects(TCanvas& canvas, int a, int b, int c, int d);

  // The pictures of the last PaintAll.
  const TBitmap& Picture(TPicture picture) const { return pictures_[picture]; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The icon with its top-left corner 8 pixels above the row's centre line, and a caption
  // centred on it.
  void Icon(TCanvas& canvas, int x, int y, int index) const;
  static void Caption(TCanvas& canvas, int x, int y, const AnsiString& text);

  TBitmap pictures_[3];
  int paintPpi_ = 96;  // of the picture being painted
};

extern TFVysvetlivky* FVysvetlivky;
