#pragma once
// The service records window ("Servisní záznamy"): one service book listed for a date range,
// a bike and a component, with the total price per currency and the number of rows (or,
// with a diary loaded, the km ridden); the book opened, saved and exported as a table, its
// records added, edited and deleted through the record editor, and each record's km on its
// bike taken from a diary. The book stays in memory between openings for the whole run; it
// counts as modified exactly while "Uložit servis" is enabled.

#include <QDialog>
#include <memory>

#include "platform/text/ansi_string.h"

class QAction;
class QComboBox;
class QDateEdit;
class QFileDialog;
class QLabel;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;
class TDenik;
class TFormStateSteps;
class TListView;
class TMessageTexts;
class TQtListView;
class TServis;
struct TServiceFilter;

class TFServis : public QDialog {
  Q_OBJECT

 public:
  explicit TFServis(QWidget* parent = nullptr);
  ~TFServis() override;

  // Shows the window modally; returns when it has closed.
  void Execute();
  // Section "FServis": the book's name, the last bike and currency, the sort and the folders.
  void RegisterStateSteps(TFormStateSteps& steps);

  void OpenFile();
  void FillFilters();
  void AddRecord();
  void EditRecord();
  void DeleteRecord();
  void Save();
  bool SaveAs();
  // Whether the caller may go on: asks to save a modified book (Yes, No, Cancel).
  bool QuerySave();
  // The date range and the chosen bike and component.
  TServiceFilter Filter() const;
  bool Modified() const;

  // Handlers.
  void BNovyDenikClick();
  void BOtevritClick();
  void BUlozitClick();
  void BUlozitJakoClick();
  void Exportdotabulky1Click();
  // The list as a web page in the look of the appearance dialog, without pictograms.
  void Webovstrnka1Click();
  void MNacistKmClick();
  void MZavritClick();
  void BNovyClick();
  void LVZaznamyDblClick();
  void BOdstranitClick();
  void DTDoChange();
  void LVZaznamySelectItem();
  void LVZaznamyColumnClick(int column);
  // Enter, Insert and Delete in the list; true when taken.
  bool LVZaznamyKeyDown(int key);
  bool FormCloseQuery();

  std::unique_ptr<TServis> Book;  // always present
  AnsiString FileName;            // empty for a book never saved
  AnsiString LastBike;
  AnsiString LastCurrency;
  int SortColumn = 0;
  bool SortAscending = true;
  std::unique_ptr<TDenik> Diary;  // loaded for the distances, or none
  int DistanceWidth = 75;         // of the distance column when it is shown
  bool Filling = false;
  AnsiString OpenFolder;
  AnsiString SaveFolder;
  // The working copy of a diary archive loaded for the distances; never the diary window's.
  AnsiString DiaryCopyPath;

  // From the language file.
  AnsiString Title;
  AnsiString DeleteQuestion;
  AnsiString SaveQuestion;
  AnsiString ExportDone;
  AnsiString NoBike;
  AnsiString NoComponent;
  TMessageTexts* Messages;

  QMenuBar* MainMenu;
  QAction* MNovy;
  QAction* MOtevrit;
  QAction* MUlozit;
  QAction* MUlozitJako;
  QMenu* MExport;
  QAction* Exportdotabulky1;
  QAction* Webovstrnka1;
  QAction* MNacistKm;
  QAction* MZavrit;
  QAction* MPridat;
  QAction* MUpravit;
  QAction* MOdstranit;
  QToolBar* ToolBar1;
  QAction* BNovy;
  QAction* BOtevrit;
  QAction* BUlozit;
  QAction* BPridat;
  QAction* BUpravit;
  QAction* BOdstranit;
  QMenu* PopUpZaznam;
  QAction* MUpravit2;
  QAction* MSmazat2;
  TQtListView* LVZaznamy;
  QDateEdit* DTOd;
  QDateEdit* DTDo;
  QComboBox* CKolo;
  QComboBox* CKomponenta;
  QWidget* PAgregace;
  QLabel* LCena1;
  QLabel* LCena2;
  QLabel* LPocet1;
  QLabel* LPocet2;
  QFileDialog* OD;
  QFileDialog* SD;

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TListView& List() const;
  void RefreshTotals();
  // LPocet1 back to its own caption from the distance column's.
  void ShowCountCaption();
  void SortRows();
  void SetCaption();
  void SetSaved();
  // After an addition or edit: "Uložit servis" on, "&Uložit" with a file name.
  void SetChanged();
  // Writes the book to FileName; a failure is reported and the book stays modified.
  bool WriteBook();
  // The chosen file, or false when the dialog was cancelled or the name cannot be spelt.
  bool ChosenFile(QFileDialog& dialog, AnsiString& path);
  void ShowError(const AnsiString& key, const AnsiString& path);
  void ShowContextMenu(const QPoint& at);

  // LPocet1's own caption while it names the distance column.
  QString countCaption_;
  bool showingKm_ = false;
};

extern TFServis* FServis;
