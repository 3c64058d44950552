#pragma once
// The main window shown at 1280 x 800 over the sample region, with the route's dialogs made,
// and the mouse on its surfaces as Qt delivers it: the events go through the window's event
// filter, so a test sees the sequence a user's hand makes.

#include <QPoint>
#include <vector>

#include "tests/shell/shell_fixture.h"

class QWidget;

class PlanningTest : public ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The window over the sample region, drawn.
  TForm1& Shown();
  // The pixel of the map picture where the place is drawn.
  QPoint PixelOf(const TUzel* place);
  // Named places with ways that the map shows, none another's neighbour and each the only
  // place within the double click's reach of its pixel, spread out from west to east.
  // With withPictogram only places whose pictogram is drawn, which a single click takes.
  std::vector<TUzel*> DrawnPlaces(int count, bool withPictogram = false);
  // A route of the working map from its first place of two ways to a place two ways on,
  // planned through the via list.
  void PlanShortRoute(TForm1& form);

  // Qt's events on a surface of the window, at a pixel of it.
  static void Press(QWidget* surface, QPoint at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  static void Move(QWidget* surface, QPoint at, Qt::MouseButtons buttons = Qt::NoButton);
  static void Release(QWidget* surface, QPoint at, Qt::MouseButton button = Qt::LeftButton);
  // Press, release, double click, release.
  static void DoubleClick(QWidget* surface, QPoint at);

  // The places of the stops, and of the current route.
  std::vector<TUzel*> Stops();
  std::vector<TUzel*> RoutePlaces();
  std::vector<TUzel*> AvoidedPlaces();

  // The map picture painted over, so that a test sees whether the map was drawn since.
  void SpoilPicture();
  bool Redrawn();

  // A second way alongside the way, between the same places, as the map's last way.
  THrana* TwinWay(THrana* way);
};
