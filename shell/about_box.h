#pragma once
// "O programu": one borderless window that is the start-up splash (pictures, version and
// date, on top, faded out and freed by the main window) and the modal about box with the
// credits of the program and of every installed map.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TStat;

class TFAbout : public QDialog {
  Q_OBJECT

 public:
  explicit TFAbout(QWidget* parent = nullptr);
  ~TFAbout() override;

  // about true: the modal about box with the credits of catalogue's maps; false: the splash,
  // shown on top without waiting.
  void Execute(bool about, TStat* catalogue);

  TStat* Catalogue = nullptr;  // not owned

  QWidget* Shape1;
  QLabel* ILogo;
  QLabel* INazev;
  QLabel* LVerze;
  QLabel* LVer;
  QLabel* LVytvoreno;
  QLabel* LDatum;
  QLabel* LAdresaWebu;
  QLabel* LTym;
  QPlainTextEdit* MVyplatniListina;
  QPushButton* BZavrit;

  void FormCreate();
  void LAdresaWebuClick();
  void BZavritClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Null while no about window exists: the splash's is freed after its fade.
extern TFAbout* FAbout;
