#pragma once
// "FRozcestnik": a borderless full-screen launcher with three picture tiles and a close
// label. A tile lights up under the mouse; a click on the first ends the window with result
// 1. Created with the other windows; nothing in the program shows it.

#include <QDialog>
#include <array>

class QLabel;

class TFRozcestnik : public QDialog {
  Q_OBJECT

 public:
  explicit TFRozcestnik(QWidget* parent = nullptr);

  static constexpr int TileCount = 3;
  // Each tile: its picture and, at the same place and size, its lit picture (hidden at start).
  std::array<QLabel*, TileCount> IDlazdice{};
  std::array<QLabel*, TileCount> IDlazdiceAktivni{};
  QLabel* LZavrit;

  void FormCreate();
  // The tiles and the close label laid out for a screen of this size.
  void PlaceTiles(QSize screen);
  void IDlazdiceMouseMove(int tile);
  void FormMouseMove();
  void LZavritMouseMove();
  void IDlazdiceAktivniClick(int tile);
  void LZavritClick();
  void FormKeyPress(char key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetCloseColour(bool lit);
};

extern TFRozcestnik* FRozcestnik;
