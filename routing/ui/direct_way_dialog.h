#pragma once
// The choice among the ways that join two stops directly ("Více možných cest"): the
// candidates in a list with their lengths and way-type pictograms, the selected one drawn on
// a small map. There is no cancel: however the dialog closes, the way selected then is the
// answer.

#include <QDialog>
#include <memory>

#include "platform/graphics/bitmap.h"
#include "platform/ui/progress_bar.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class TImageList;
class TMapa;
class TOblast;
class TQtProgressBinding;
class TStat;
class THrana;
class TUkazateleNaHrany;

class TFViceCest : public QDialog {
  Q_OBJECT

 public:
  explicit TFViceCest(QWidget* parent = nullptr);
  ~TFViceCest() override;

  // Lists the candidates (two or more, not owned) and shows the dialog modally; the way
  // chosen, by default the first. icons is the itinerary's icon list (may be null).
  THrana* Execute(TOblast* map, TStat* catalogue, TUkazateleNaHrany* ways, TImageList* icons);

  TOblast* Map = nullptr;
  TUkazateleNaHrany* Ways = nullptr;
  THrana* ChosenWay = nullptr;
  std::unique_ptr<TMapa> PreviewMap;  // owned; null until the first Execute

  QLabel* LDotaz;
  QComboBox* CCesta;
  QWidget* Panel1;
  QLabel* IMapa;
  QPushButton* BOK;
  QWidget* PDolni;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;

  void CCestaChange();
  void BOKClick();
  // The selected candidate becomes the chosen way, drawn alone on the preview, fitted to it.
  void ShowSelectedWay();

  // The preview's picture.
  const TBitmap& PreviewImage() const { return image_; }

 private:
  TBitmap image_;
  std::unique_ptr<TQtProgressBinding> progressBinding_;
};

extern TFViceCest* FViceCest;
