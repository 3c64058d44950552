/*
 * Builds small Qt widget trees and checks how they are seen as form components: which kind an
 * object is, which named objects belong to a form, and how its texts are read and set. The kind
 * ties these together, since the text functions take it as an argument and use it to choose where
 * the text lives. Texts pass as windows-1250 bytes on one side and as Unicode in Qt on the other.
 * Qt needs a QApplication before any of these widgets is created.
 */
#include "language/form_components.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "platform/ui/qt_list_view.h"

namespace {

// Hands back the pointer it was given, so an object can be created, named and stored in one
// expression. Ownership stays with the Qt parent.
template <class T>
T* Named(T* object, const char* name) {
  object->setObjectName(name);
  return object;
}

std::vector<std::string> NamesOf(const std::vector<QObject*>& components) {
  std::vector<std::string> names;
  for (const QObject* c : components) names.push_back(c->objectName().toStdString());
  return names;
}

TEST(FormComponents, KindsByQtClass) {
  // The form is declared before its children on the stack, so these are destroyed first and leave
  // its child list. In the other order the form would delete objects it did not allocate.
  QWidget form;
  QMenuBar menuBar(&form);
  QToolBar toolBar(&form);
  QMenu* menu = menuBar.addMenu("Menu");
  QAction* menuItem = menu->addAction("Item");
  QAction* toolAction = toolBar.addAction("Tool");
  // An action in both a menu and a tool bar; the menu has to win.
  QAction* both = menu->addAction("Both");
  toolBar.addAction(both);
  QTabWidget pages(&form);
  auto* page = new QWidget;
  pages.addTab(page, "Page");
  // The class decides before the role: a group box used as a page stays a group box, while a plain
  // widget becomes a tab sheet only by being a page.
  auto* groupPage = new QGroupBox("Group page");
  pages.addTab(groupPage, "Group page");
  // The bar inside the tab widget is no component of its own, unlike the free-standing QTabBar in
  // the table, which is a tab set.
  auto* tabBar = pages.findChild<QTabBar*>();
  struct TCase {
    const char* Name;
    const QObject* Component;
    TComponentKind Kind;
  };
  const TCase cases[] = {
      {"tool button", new QToolButton(&form), TComponentKind::ToolButton},
      {"tool bar action", toolAction, TComponentKind::ToolButton},
      {"button", new QPushButton(&form), TComponentKind::Button},
      {"menu", menu, TComponentKind::MenuItem},
      {"menu item", menuItem, TComponentKind::MenuItem},
      {"menu item on a tool bar too", both, TComponentKind::MenuItem},
      {"unshown action", new QAction(&form), TComponentKind::MenuItem},
      {"label", new QLabel(&form), TComponentKind::Label},
      {"group box", new QGroupBox(&form), TComponentKind::GroupBox},
      {"tab page", page, TComponentKind::TabSheet},
      {"group box as a tab page", groupPage, TComponentKind::GroupBox},
      {"radio button", new QRadioButton(&form), TComponentKind::RadioButton},
      {"check box", new QCheckBox(&form), TComponentKind::CheckBox},
      {"list view", new TQtListView(&form), TComponentKind::ListView},
      {"tab set", new QTabBar(&form), TComponentKind::TabSet},
      {"tab widget's own tab bar", tabBar, TComponentKind::None},
      {"tab widget", &pages, TComponentKind::None},
      {"edit", new QLineEdit(&form), TComponentKind::None},
      {"combo box", new QComboBox(&form), TComponentKind::None},
      {"plain widget", new QWidget(&form), TComponentKind::None},
  };
  for (const TCase& c : cases) EXPECT_EQ(KindOf(*c.Component), c.Kind) << c.Name;
}

TEST(FormComponents, TheFormsOwnComponentsInTreeOrder) {
  QWidget form;
  auto* group = Named(new QGroupBox(&form), "GBObecne");
  Named(new QCheckBox(group), "CBVyska");
  // Has no object name, so it must be missing from the list.
  new QLabel("unnamed", &form);
  auto* scroll = Named(new QScrollArea(&form), "SBSeznam");
  // Created without a parent; setWidget later moves it under the scroll area's viewport. It is
  // still expected right after the scroll area, so the walk passes through Qt's inner widgets
  // without listing them.
  auto* inner = Named(new QWidget, "PSeznam");
  Named(new QPushButton(inner), "BPridat");
  scroll->setWidget(inner);
  auto* pages = Named(new QTabWidget(&form), "PCNast");
  auto* page = Named(new QWidget, "TSMapa");
  Named(new QRadioButton(page), "RBMapa");
  pages->addTab(page, "Mapa");
  Named(new QComboBox(&form), "CBJazyk")->addItem("Cesky");
  auto* button = Named(new QToolButton(&form), "BMenu");
  // Neither this action nor the dialog below is expected, and the dialog's button is left out with
  // it: the walk does not enter a nested dialog.
  Named(new QAction(button), "AInside");
  auto* dialog = Named(new QDialog(&form), "ODialog");
  Named(new QPushButton(dialog), "BInDialog");
  std::vector<std::string> names = NamesOf(ComponentsOf(form));
  // Qt's own parts (viewports, stacks, tab bars of tab widgets) carry "qt_" names.
  EXPECT_EQ(
      std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("qt_"); }),
      0);
  EXPECT_EQ(names, (std::vector<std::string>{"GBObecne", "CBVyska", "SBSeznam", "PSeznam", "BPridat",
                                             "PCNast", "TSMapa", "RBMapa", "CBJazyk", "BMenu"}));
}

// The tag is a dynamic Qt property, so a widget that never received one reads as 0.
TEST(FormComponents, TagIsZeroWhenNotSet) {
  QLabel label;
  EXPECT_EQ(TagOf(label), 0);
  label.setProperty("Tag", -1);
  EXPECT_EQ(TagOf(label), -1);
}

TEST(FormComponents, TextsByKind) {
  QTabWidget pages;
  auto* page = new QWidget;
  pages.addTab(new QWidget, "First");
  pages.addTab(page, "Second");
  // Only the page is passed, so its tab has to be found through the tab widget around it. The
  // first tab must keep its text. Byte E1 is á in windows-1250.
  SetSingleText(*page, TComponentKind::TabSheet, "Druh\xE1");
  EXPECT_EQ(pages.tabText(1), QString::fromUtf8("Druhá"));
  EXPECT_EQ(pages.tabText(0), "First");
  EXPECT_EQ(SingleText(*page, TComponentKind::TabSheet), "Druh\xE1");

  QMenu menu("&Mapa");
  SetSingleText(menu, TComponentKind::MenuItem, "&Map");
  // A menu's caption belongs to its menu action, and the ampersand marking the shortcut is kept.
  EXPECT_EQ(menu.menuAction()->text(), "&Map");

  TQtListView list;
  list.List().AddColumn("M\xEDsto", 50);
  // The parts of a list view are its columns, counted from 0.
  SetPartText(list, TComponentKind::ListView, 0, "Place");
  EXPECT_EQ(PartCount(list, TComponentKind::ListView), 1);
  EXPECT_EQ(PartText(list, TComponentKind::ListView, 0), "Place");
}

}  // namespace
