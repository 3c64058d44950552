#pragma once
// The route list ("Otevřít trasu mapy", "Značené trasy mapy", "On-line trasy mapy") and the
// naming of a route saved among the map's routes: the routes with length, climb, difficulty
// and note, filtered by name and by a place they cross, the selected one's profile; in the
// map's own list the routes are renamed and deleted here.

#include <QDialog>
#include <memory>

#include "model/name_tables.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"
#include "platform/net/http_request.h"
#include "platform/text/ansi_string.h"
#include "platform/ui/progress_bar.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QWidget;
class TFNastTras;
class TFormStateSteps;
class TListItem;
class TMessageTexts;
class TNastaveni;
class TOblast;
class TQtListView;
class TQtProgressBinding;
class TTrasa;
class TUkazateleNaTrasy;
class TUzel;

class TFTrasa : public QDialog {
  Q_OBJECT

 public:
  explicit TFTrasa(QWidget* parent = nullptr);
  ~TFTrasa() override;

  // Mode 0 the map's saved routes, 1 on-line routes, 2 marked routes. Returns Confirmed; the
  // caller then takes ChosenRoute.
  bool Execute(TOblast* map, TUkazateleNaTrasy* routes, const TImageList* icons, const TNazvyKonstant& names,
               bool unnamedPlaces, int mode);
  // Save mode over the map's list: the route gets the next free ID and, after the dialog,
  // the name in the name box. ChosenRoute is the existing route to overwrite, if any.
  bool ExecuteSave(const AnsiString& proposedName, TOblast* map, TUkazateleNaTrasy* routes, TTrasa* routeToSave,
                   const TImageList* icons, const TNazvyKonstant& names);

  // What the dialog reads besides its arguments: the preferences (maps folder, profile), the
  // route-list settings and the text of a route list that could not be written.
  const TNastaveni* Settings = nullptr;
  TFNastTras* RouteSettings = nullptr;
  const AnsiString* NotSavedText = nullptr;
  // The time-outs and trust of the on-line routes' downloads.
  TNetOptions NetOptions;

  TUkazateleNaTrasy* Routes = nullptr;
  TOblast* Map = nullptr;
  const TImageList* Icons = nullptr;
  TNazvyKonstant Names;
  bool UnnamedPlaces = false;
  int SaveMode = 0;
  bool Confirmed = false;
  TTrasa* ChosenRoute = nullptr;
  TTrasa* RouteToSave = nullptr;
  AnsiString TypedText;
  bool Typing = false;
  int CompletionStart = 0;
  int SortColumn = 0;
  bool SortAscending = true;
  int Tolerance = 0;  // km, kept with the sort order in the section "FTrasa"

  TQtListView* LVTrasy;
  QProgressBar* ProgressWidget;
  TProgressBar Progress;
  QWidget* PProfil;
  QLabel* IProfil;
  QLabel* LNazev;
  QLineEdit* ENazev;
  QLabel* LUzel;
  QComboBox* CUzel;
  QLabel* LTolerance;
  QSpinBox* SETolerance;
  QLabel* LKm;
  QPushButton* BOK;
  QPushButton* BStorno;
  QPushButton* BOdstranit;
  QPushButton* BDetaily;
  QPushButton* BNastaveni;
  TImageList ILOstatni;
  QTimer* THledani;
  TMessageTexts* Messages;

  void FormShow();
  void FillRouteList(const TUzel* place);
  void LVTrasySelectItem();
  void LVTrasyEdited(TListItem* item, const AnsiString& caption);
  void LVTrasyColumnClick(int column);
  void ENazevChange();
  // Backspace with the completion selected; true when it removed the completion.
  bool ENazevKeyPress();
  void CUzelSelect();
  void CUzelKeyPress(const QString& typed);
  void THledaniTimer();
  void SEToleranceChange();
  void DeleteSelectedRoute();
  void Confirm();
  void BStornoClick();
  void BProhlizetClick();
  void BNastaveniClick();

  // The sort order and the tolerance in the section "FTrasa", at its places in the saved-state
  // order (the dialog's size and columns are kept with the other dialogs' geometry).
  void RegisterState(TFormStateSteps& steps);

  // The selected crossing place; null for the first item.
  const TUzel* SelectedPlace() const;
  const TBitmap& ProfileImage() const { return image_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnMapList() const;
  void ClearProfile();
  void DrawProfile();
  // The chosen on-line route fetched and put in its row's place; false when that failed.
  bool FetchChosenOnlineRoute(TListItem& row);
  void SaveRouteList();
  void Sort();

  TBitmap image_;
  // The map of the on-line route being shown, when the working map lacks its places.
  std::unique_ptr<TOblast> onlineMap_;
  std::unique_ptr<TQtProgressBinding> progressBinding_;
  bool quiet_ = false;     // the program selects rows itself
  bool renaming_ = false;  // row captions are edited in place (mode 0)
};

extern TFTrasa* FTrasa;
