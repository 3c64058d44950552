// The main menu as the user opens it: in each state of the main window (no map, one map with
// and without a route, edit mode, several maps) every title that is shown enabled drops down
// its items when clicked, and every enabled submenu of it opens too.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <string>

#include "regions/catalogue.h"
#include "shell/component_state.h"
#include "tests/shell/editing_fixture.h"

namespace {

class MainMenu : public EditingTest {
 protected:
  static std::string Caption(const QAction* item) { return item->text().toStdString(); }

  // An enabled submenu is enabled itself, and so is every enabled submenu below it.
  static void ExpectSubmenusOpen(const QMenu& menu, const std::string& path) {
    for (const QAction* item : menu.actions()) {
      const QMenu* submenu = item->menu();
      if (submenu == nullptr || !item->isVisible() || !item->isEnabled()) continue;
      EXPECT_TRUE(submenu->isEnabled()) << path << " > " << Caption(item);
      ExpectSubmenusOpen(*submenu, path + " > " + Caption(item));
    }
  }

  // Clicks every enabled title of the menu bar: its menu pops up with an item to choose.
  static void ExpectEnabledTitlesDropDown(TForm1& form, const char* state) {
    SCOPED_TRACE(state);
    QMenuBar* bar = form.menuBar();
    int opened = 0;
    for (QAction* title : bar->actions()) {
      QMenu* menu = title->menu();
      if (menu == nullptr || !title->isVisible() || !title->isEnabled()) continue;
      QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
      QApplication::processEvents();
      EXPECT_EQ(QApplication::activePopupWidget(), menu) << Caption(title);
      EXPECT_TRUE(menu->isVisible()) << Caption(title);
      EXPECT_TRUE(menu->isEnabled()) << Caption(title);
      bool choosable = false;
      for (const QAction* item : menu->actions())
        choosable = choosable || (!item->isSeparator() && item->isVisible() && item->isEnabled());
      EXPECT_TRUE(choosable) << Caption(title) << " opens with nothing to choose";
      ExpectSubmenusOpen(*menu, Caption(title));
      menu->hide();
      QApplication::processEvents();
      ++opened;
    }
    EXPECT_GT(opened, 0);
  }
};

TEST_F(MainMenu, EveryEnabledMenuDropsDownInEveryState) {
  {
    TForm1& bare = Window();
    bare.resize(1280, 800);
    bare.show();
    QApplication::processEvents();
    ExpectEnabledTitlesDropDown(bare, "no map");
    window.reset();
  }
  TForm1& form = Shown();
  ExpectEnabledTitlesDropDown(form, "one map, no route");
  PlanShortRoute(form);
  ExpectEnabledTitlesDropDown(form, "one map and a route");

  form.MRezimUpravClick();
  ASSERT_TRUE(form.MRezimUprav->isChecked());
  // The edit menu is there to open in edit mode.
  EXPECT_TRUE(IsVisible(form.MUpravy));
  EXPECT_TRUE(IsEnabled(form.MUpravy));
  ExpectEnabledTitlesDropDown(form, "edit mode and a route");
  form.ClearRoute(true);
  ExpectEnabledTitlesDropDown(form, "edit mode, no route");
  form.MRezimUpravClick();
  ASSERT_FALSE(form.MRezimUprav->isChecked());

  InstallSeamMaps();
  OpenMaps({105, 106});
  ASSERT_EQ(form.Catalogue->OpenHeaders->Count(), 2);
  ExpectEnabledTitlesDropDown(form, "several maps");
  EXPECT_FALSE(IsEnabled(form.MUpravy));
}

}  // namespace
