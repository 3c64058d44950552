#pragma once
// The reviews of looked-up heights before they replace the map's data: "Srtm" for the places'
// heights, "Srtm cest" for the ways' lengths and profiles. The caller fills the list
// (editing/height_review.h) and calls Execute; the user marks rows, applies the marked ones
// or edits a row's element.

#include <QDialog>

class QPushButton;
class TElevationLookup;
class TImageList;
class TListItem;
class TOblast;
class TQtListView;
class TStat;
struct TNazvyKonstant;

// What both reviews share: the list, the five buttons and the sort.
class THeightReview : public QDialog {
  Q_OBJECT

 public:
  // Stores the three, clears the result and shows the window modally; true when values were
  // applied or an element was edited from the list.
  bool Execute(TStat* catalogue, TOblast* region, TNazvyKonstant* names);

  TOblast* Region = nullptr;  // not owned
  TStat* Catalogue = nullptr;
  TNazvyKonstant* Names = nullptr;
  bool Result = false;
  int SortColumn = 0;
  bool SortAscending = true;

  TQtListView* List;  // LVUzly or LVHrany
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button5;
  QPushButton* Button3;
  QPushButton* Button4;

  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  // Sorts the list by the current column and direction.
  void SortList();

 protected:
  THeightReview(const char* name, const char* caption, const char* markCaption, QWidget* parent);
  void ColumnClick(int column);

  virtual void Sort(int column, bool ascending) = 0;
  virtual bool HasProposal(const TListItem& row) const = 0;
  virtual const char* ApplyQuestion() const = 0;
  virtual void Apply() = 0;
};

class TFSrtm : public THeightReview {
  Q_OBJECT

 public:
  explicit TFSrtm(QWidget* parent = nullptr);

  // The lookup a row edited from the list asks; the program's default one when null.
  TElevationLookup* Lookup = nullptr;
  TQtListView* LVUzly;

  void SetListImages(const TImageList* images);
  // Asks for the greatest difference and marks by it.
  void Button5Click();
  void LVUzlyColumnClick(int column);
  int LVUzlyCompare(const TListItem& a, const TListItem& b) const;
  void LVUzlyDblClick();

 protected:
  void Sort(int column, bool ascending) override;
  bool HasProposal(const TListItem& row) const override;
  const char* ApplyQuestion() const override;
  void Apply() override;
};

class TFSrtmHran : public THeightReview {
  Q_OBJECT

 public:
  explicit TFSrtmHran(QWidget* parent = nullptr);

  TQtListView* LVHrany;

  // Marks the rows whose values differ.
  void Button5Click();
  void LVHranyColumnClick(int column);
  int LVHranyCompare(const TListItem& a, const TListItem& b) const;
  void LVHranyDblClick();

 protected:
  void Sort(int column, bool ascending) override;
  bool HasProposal(const TListItem& row) const override;
  const char* ApplyQuestion() const override;
  void Apply() override;
};

extern TFSrtm* FSrtm;
extern TFSrtmHran* FSrtmHran;
