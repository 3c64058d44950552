// The main window's commands that open the route dialogs: the route's properties.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <memory>

#include "routing/ui/route_detail_dialog.h"
#include "tests/shell/shell_fixture.h"

namespace {

class RouteDialogCommands : public ShellTest {
 protected:
  std::unique_ptr<TFDetailTrasy> details;

  void SetUp() override {
    ShellTest::SetUp();
    InstallSeamMaps();
    OpenMaps({105});
    details = std::make_unique<TFDetailTrasy>();
    FDetailTrasy = details.get();
    TForm1& form = Window();
    auto route = std::make_unique<TTrasa>();
    route->Name = "Okruh";
    TUzel* place = form.WorkingMap->Places->First();
    route->Start(place);
    THrana* way = place->Way(1);
    route->AppendLeg(way, way->Place1 == place ? way->Place2 : way->Place1);
    form.Route = std::move(route);
    form.RouteModified = false;
    form.MUlozitTrasu->setEnabled(false);
    form.BUlozitTrasu->setEnabled(false);
    form.MVlastnostiTrasy->setEnabled(true);
  }

  void TearDown() override {
    FDetailTrasy = nullptr;
    ShellTest::TearDown();
  }
};

TEST_F(RouteDialogCommands, PropertiesOnOkMarkTheRouteModified) {
  TForm1& form = Window();
  AnswerDialog([](QDialog& shown) {
    auto& dialog = static_cast<TFDetailTrasy&>(shown);
    EXPECT_FALSE(dialog.ENazev->isReadOnly());
    dialog.ENazev->setText("Hrebenovka");
    dialog.BOK->click();
  });
  form.MVlastnostiTrasy->trigger();
  EXPECT_EQ(form.Route->Name, "Hrebenovka");
  EXPECT_TRUE(form.RouteModified);
  EXPECT_TRUE(form.MUlozitTrasu->isEnabled());
  EXPECT_TRUE(form.BUlozitTrasu->isEnabled());
}

TEST_F(RouteDialogCommands, PropertiesCancelledChangeNothing) {
  TForm1& form = Window();
  AnswerDialog([](QDialog& shown) {
    auto& dialog = static_cast<TFDetailTrasy&>(shown);
    dialog.ENazev->setText("Hrebenovka");
    dialog.BStorno->click();
  });
  form.MVlastnostiTrasyClick();
  EXPECT_EQ(form.Route->Name, "Okruh");
  EXPECT_FALSE(form.RouteModified);
  EXPECT_FALSE(form.MUlozitTrasu->isEnabled());
}

}  // namespace
