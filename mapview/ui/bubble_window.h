#pragma once
// What the four hover bubbles share: a frameless window above the others that never takes
// the focus (the hover timer wants the main window to stay active), showing a rounded
// rectangle whose corners are truly see-through.

#include <QWidget>
#include <vector>

#include "platform/graphics/rect.h"

class QLabel;
class TBitmap;
class TImageList;
struct TBubbleBox;
struct TBubbleLabel;
struct TBubbleNote;
struct TFont;

// The rounded rectangle filling the window (clInfoBk, one-pixel black outline).
class TBubbleShape : public QWidget {
  Q_OBJECT

 public:
  explicit TBubbleShape(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TBubbleWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TBubbleWindow(const char* name, QWidget* parent = nullptr);

  TBubbleShape* Shape;

  // The screens' rectangles, the bubble being kept inside the one holding its top-left
  // corner less one pixel (the cursor); tests give made-up screens.
  static void SetScreensOverride(std::vector<TRect> screens);

 protected:
  // Sizes the window and its shape, keeps it inside the screen and shows it.
  void ShowSized(int width, int height);
  QLabel* NewLabel(const char* name);
  QLabel* NewImage(const char* name);
  static void Apply(QLabel& label, const TBubbleLabel& layout, const TFont& font);
  static void Apply(QLabel& image, const TBubbleBox& layout);
  static void SetPicture(QLabel& image, const TBitmap& bitmap);
  // An image of the icon list in an image control shown at the box.
  static void ApplyIcon(QLabel& image, const TBubbleBox& box, const TImageList& icons, int index);
  // Places the note and draws its lines into its bitmap.
  static void ApplyNote(QLabel& image, const TBubbleNote& note, int ppi);
  void resizeEvent(QResizeEvent* event) override;
};
