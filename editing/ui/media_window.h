#pragma once
// "Média": the photos and texts of the working map's media stream. As a manager it attaches
// files, removes items and edits an item's name and description, every change journalled; as
// a chooser (the place editor's photo and text buttons) the user picks rows and presses
// "&Otevřít", and the caller reads ChosenMedia. Summer photos are listed nowhere.

#include <QDialog>
#include <memory>

#include "model/media_list.h"
#include "platform/graphics/bitmap.h"
#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;
class TFormStateSteps;
class TListItem;
class TMessageTexts;
class TOblast;
class TQtListView;

class TFMedia : public QDialog {
  Q_OBJECT

 public:
  explicit TFMedia(QWidget* parent = nullptr);
  ~TFMedia() override;

  // Opens on the photo tab (photosTab) or the text tab; choose shows "&Otevřít". True when
  // closed by choosing; ChosenMedia then holds the chosen items, in list order, until the
  // next call. Callers in manager mode compare the journal's line count before and after.
  bool Execute(TOblast* region, bool photosTab, bool choose);

  TOblast* Region = nullptr;  // not owned
  bool Chosen = false;
  // The chosen items; the items belong to the region.
  std::unique_ptr<TUkazateleNaData> ChosenMedia;
  int PhotoSortColumn = 0;
  int TextSortColumn = 0;
  bool PhotoSortAscending = true;
  bool TextSortAscending = true;
  // Folder of OPD, kept between runs.
  AnsiString OpenFolder;

  QTabWidget* PCData;
  QWidget* TSObrazky;
  QWidget* TSTexty;
  TQtListView* LVObrazky;
  TQtListView* LVTexty;
  QWidget* PFotka;
  QLabel* IFoto;
  QWidget* PText;
  QPlainTextEdit* MText;
  QTextEdit* RtfText;
  QPushButton* BOK;
  QPushButton* BPripojitSoubor;
  QPushButton* BOdstranit;
  QPushButton* BUpravit;
  QPushButton* BStorno;
  QLabel* LMediaNedostupna;
  QFileDialog* OPD;
  TMessageTexts* Messages;

  void FormShow();
  void LVObrazkySelectItem();
  void LVTextySelectItem();
  void LVObrazkyColumnClick(int column);
  void LVTextyColumnClick(int column);
  void LVObrazkyDblClick();
  void LVTextyDblClick();
  // Enter chooses, Insert attaches, Delete removes; true when the key was taken.
  bool ListKeyUp(int key);
  void PCDataChange();
  void BOKClick();
  void BPripojitSouborClick();
  // What attaching does with the files chosen in OPD, in their order.
  void AttachFiles(const TStringList& files);
  void BOdstranitClick();
  void BUpravitClick();
  void BStornoClick();

  // "ObrRaditSloupec", "ObrRaditVzestupne", "TextyRaditSloupec", "TextyRaditVzestupne" and
  // "AdresarOtevreni" in the section "FMedia".
  void RegisterStateSteps(TFormStateSteps& steps);

  // The list of the tab shown.
  TQtListView* ActiveList() const;
  const TBitmap& PhotoImage() const { return image_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillLists();
  void SortPhotos();
  void SortTexts();
  // The remove, edit and choose buttons by the active list's selection.
  void EnableButtons(TQtListView& list);
  void ClearPhoto();
  bool HasStream() const;

  TBitmap image_;
};

extern TFMedia* FMedia;
