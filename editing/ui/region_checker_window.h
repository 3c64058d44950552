#pragma once
// "Kontrola oblasti": checks the working map for data errors and doubtful values and lists the
// findings; a double click opens the place, way or media editor on a finding's element.

#include <QDialog>
#include <QSpinBox>
#include <cstdint>
#include <memory>

#include "editing/region_checks.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class TFormStateSteps;
class TImageList;
class TListItem;
class TOblast;
class TQtListView;
class TQtProgressBinding;
class TStat;
struct TNazvyKonstant;

// A threshold box: only digits and backspace are typed; leaving it pulls its text into the
// range, a text that is no number counting as the minimum.
class TThresholdSpinEdit : public QSpinBox {
  Q_OBJECT

 public:
  TThresholdSpinEdit(int minimum, int maximum, int value, QWidget* parent = nullptr);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;
};

class TFKontrolor : public QDialog {
  Q_OBJECT

 public:
  explicit TFKontrolor(QWidget* parent = nullptr);
  ~TFKontrolor() override;

  // Empties the list and shows the window modally; true when an editor opened from the list
  // journalled a change.
  bool Execute(TOblast* region, TStat* catalogue, TNazvyKonstant* names);

  TOblast* Region = nullptr;  // not owned
  TStat* Catalogue = nullptr;
  TNazvyKonstant* Names = nullptr;
  bool Edited = false;
  int SortColumn = 0;
  bool SortAscending = true;
  int PixelsPerInch = 96;
  // Where the saved-route list is read from; the settings' maps folder when empty.
  AnsiString MapsFolder;

  QGroupBox* GBNastaveni;
  QLabel* LMaxSklon;
  TThresholdSpinEdit* SEMaxSklon;
  QLabel* LMinSklon;
  TThresholdSpinEdit* SEMinVyska;
  QLabel* LMaxVyska;
  TThresholdSpinEdit* SEMaxVyska;
  QLabel* LMaxDelka;
  TThresholdSpinEdit* SEMaxDelka;
  QLabel* LMinVzdalenost;
  TThresholdSpinEdit* SEMinVzdalenost;
  TQtListView* LVChyby;
  QPushButton* BKontrola;
  QPushButton* BZavrit;
  QProgressBar* Progress;
  TProgressBar ProgressBar;

  void SetListImages(const TImageList* images);
  // The spin edits' values now.
  TCheckThresholds Thresholds() const;

  void AddFinding(void* element, int image, const AnsiString& label, const AnsiString& name,
                  const AnsiString& finding, const AnsiString& detail);
  void CheckWays(int share);
  void CheckPlaces(int share);
  void CheckMedia(int share);
  void CheckRoutes(int share);

  void FormCreate();
  void FormResize();
  void BKontrolaClick();
  void BZavritClick();
  void LVChybyDblClick();
  void LVChybyColumnClick(int column);
  int LVChybyCompare(const TListItem& a, const TListItem& b) const;
  // The key as a threshold box takes it; 0 drops it.
  static char32_t SEMaxSklonKeyPress(char32_t key);

  // "ChybyRaditSloupec", "ChybyRaditVzestupne" and the five thresholds of "FKontrolor".
  void RegisterStateSteps(TFormStateSteps& steps);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Sort();
  TFindingSink Sink();

  std::unique_ptr<TQtProgressBinding> progressBinding_;
};

extern TFKontrolor* FKontrolor;
