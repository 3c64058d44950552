// The main window's commands that open the route dialogs: the route's properties, saving
// among the map's routes and opening one of them through the route list.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/files/file_io.h"
#include "platform/files/file_system.h"
#include "platform/ui/qt_list_view.h"
#include "routing/route_list.h"
#include "routing/ui/route_detail_dialog.h"
#include "routing/ui/route_list_dialog.h"
#include "tests/platform/files/scratch_folder.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/https_test_server.h"

namespace {

// Opens a map, gives the main window a short route and runs the commands that show the route
// dialogs, each answered by a function set up beforehand. The dialogs belong to the fixture and
// are reached by the program through FDetailTrasy and FTrasa. The checks then compare the window's
// route, its modified flag and where the route is said to come from.
class RouteDialogCommands : public ShellTest {
 protected:
  std::unique_ptr<TFDetailTrasy> details;
  std::unique_ptr<TFTrasa> routeList;

  void SetUp() override {
    ShellTest::SetUp();
    InstallSeamMaps();
    OpenMaps({105});
    details = std::make_unique<TFDetailTrasy>();
    FDetailTrasy = details.get();
    routeList = std::make_unique<TFTrasa>();
    // The list dialog works with the same preferences as the test and the window.
    routeList->Settings = &preferences;
    FTrasa = routeList.get();
    TForm1& form = Window();
    auto route = std::make_unique<TTrasa>();
    route->Name = "Okruh";
    // The smallest route there is with a leg: the map's first place and the other end of one of
    // its ways. The tests later count its two places.
    TUzel* place = form.WorkingMap->Places->First();
    route->Start(place);
    THrana* way = place->Way(1);
    // The place may be either end of the way, so the leg leads to whichever end it is not.
    route->AppendLeg(way, way->Place1 == place ? way->Place2 : way->Place1);
    form.Route = std::move(route);
    // Starts from a route without changes and with saving disabled, so a test can tell that a
    // command marked it modified and enabled saving.
    form.RouteModified = false;
    form.MUlozitTrasu->setEnabled(false);
    form.BUlozitTrasu->setEnabled(false);
    form.MVlastnostiTrasy->setEnabled(true);
  }

  void TearDown() override {
    // The dialogs live until the fixture itself is destroyed, so their pointers are cleared here,
    // before the base class takes the rest down.
    FDetailTrasy = nullptr;
    FTrasa = nullptr;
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
  // The command is run through its menu item, which SetUp enabled. A disabled QAction does nothing
  // when triggered.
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
  // The new name was typed into the dialog before the cancel, so it must not have reached the
  // route.
  EXPECT_EQ(form.Route->Name, "Okruh");
  EXPECT_FALSE(form.RouteModified);
  EXPECT_FALSE(form.MUlozitTrasu->isEnabled());
}

TEST_F(RouteDialogCommands, SavedAmongTheMapsRoutesAndOpenedAgain) {
  TForm1& form = Window();
  ASSERT_TRUE(form.MUlozitReg->isEnabled());
  AnswerDialog([](QDialog& shown) {
    auto& dialog = static_cast<TFTrasa&>(shown);
    EXPECT_EQ(dialog.ENazev->text(), "Okruh");
    dialog.ENazev->setText("Nova");
    dialog.BOK->click();
  });
  form.MUlozitReg->trigger();
  ASSERT_NE(form.WorkingMap->SavedRoutes, nullptr);
  ASSERT_EQ(form.WorkingMap->SavedRoutes->Count(), 1);
  EXPECT_EQ(form.WorkingMap->SavedRoutes->First()->Name, "Nova");
  // The first route saved into an empty list gets the number 0.
  EXPECT_EQ(form.WorkingMap->SavedRoutes->First()->ID, 0);
  EXPECT_TRUE(FileExists(maps + form.WorkingMap->FileStem + ".snt"));
  EXPECT_EQ(form.Route->Name, "Nova");
  // Saving under a new name renames the current route too and leaves it without unsaved changes.
  EXPECT_FALSE(form.RouteModified);

  // The current route is renamed so that the name Nova seen after opening can come only from the
  // saved one.
  form.Route->Name = "Jina";
  form.RouteModified = false;
  ASSERT_TRUE(form.BOtevritReg->isEnabled());
  AnswerDialog([](QDialog& shown) {
    auto& dialog = static_cast<TFTrasa&>(shown);
    ASSERT_EQ(dialog.LVTrasy->List().Count(), 1);
    // The list's only route is already chosen when the dialog opens, so OK is enough without
    // selecting anything.
    EXPECT_EQ(dialog.ChosenRoute, dialog.LVTrasy->List().Item(0)->Data);
    dialog.BOK->click();
  });
  form.BOtevritReg->click();
  EXPECT_EQ(form.Route->Name, "Nova");
  EXPECT_NE(form.Route.get(), form.WorkingMap->SavedRoutes->First());  // a copy
  EXPECT_TRUE(form.RouteInMapList);
  EXPECT_TRUE(form.RouteFileName.empty());
  EXPECT_EQ(form.LVPruchoziMista->List().Count(), 2);
}

TEST_F(RouteDialogCommands, CancelledRouteListsChangeNothing) {
  TForm1& form = Window();
  TTrasa* before = form.Route.get();
  AnswerDialog([](QDialog& shown) { static_cast<TFTrasa&>(shown).BStorno->click(); });
  EXPECT_FALSE(form.SaveRouteToMapListAs());
  AnswerDialog([](QDialog& shown) { static_cast<TFTrasa&>(shown).BStorno->click(); });
  form.MOtevritTrasuClick();
  // The pointers are compared, not the contents: the route object itself must still be there, not
  // an equal one put in its place.
  EXPECT_EQ(form.Route.get(), before);
  EXPECT_EQ(form.WorkingMap->SavedRoutes->Count(), 0);
}

TEST_F(RouteDialogCommands, AMarkedRouteBecomesTheCurrentRoute) {
  TForm1& form = Window();
  THrana* way = form.WorkingMap->Ways->First();
  // The text is split at the space into two marks, EV and 13, so one way gives two routes in the
  // list. Their order is left open, and the check after the command accepts either name.
  way->TrailNumbers = "EV 13";
  AnswerDialog([](QDialog& shown) {
    auto& dialog = static_cast<TFTrasa&>(shown);
    ASSERT_EQ(dialog.LVTrasy->List().Count(), 2);
    EXPECT_FALSE(dialog.BOdstranit->isVisibleTo(&dialog));
    dialog.LVTrasy->List().SetItemIndex(0);
    dialog.BOK->click();
  });
  form.MOtevritZnaceneClick();
  ASSERT_NE(form.Route, nullptr);
  EXPECT_TRUE(form.Route->Name == "13" || form.Route->Name == "EV");
  // Only one way carries the marks, so the route made from it has just its two ends.
  EXPECT_EQ(form.Route->Places->Count(), 2);
  EXPECT_FALSE(form.RouteInMapList);
  EXPECT_TRUE(form.RouteFileName.empty());
  EXPECT_FALSE(form.RouteModified);
}

// Routes from the on-line diary, served by a local HTTPS server: the list for the working map,
// the chosen route's file fetched and opened.
class OnlineRoutes : public RouteDialogCommands {
 protected:
  // Starts the server first, because its port goes into the diary's address, and then lets the
  // window accept the test's own certificate. The served file is the fixture's route, saved under
  // another name.
  void SetUp() override {
    RouteDialogCommands::SetUp();
    // Keeps a proxy set in the environment from being used for the local address.
    setenv("no_proxy", "127.0.0.1", 1);
    ASSERT_TRUE(MakeTestCertificates(scratch.Path(), "", certificates));
    server = std::make_unique<THttpsTestServer>(certificates);
    ASSERT_TRUE(server->Start());
    preferences.ProstrediServerDeniku = "127.0.0.1:" + std::to_string(server->Port());
    TForm1& form = Window();
    form.OnlineDiaryOptions.CaFile = certificates.CaFile;
    // Short limits, so that a connection that hangs ends the request within seconds.
    form.OnlineDiaryOptions.ConnectTimeoutSeconds = 5;
    form.OnlineDiaryOptions.StallTimeoutSeconds = 2;
    const AnsiString file = scratch / "published.t";
    form.Route->Name = "Publikovana";
    ASSERT_TRUE(form.WorkingMap->SaveRouteFile(file, *form.Route));
    server->Serve("/routes/published.t", {200, "", *ReadFileBytes(file), true, false});
    // The name goes back to Okruh, so a route called Publikovana afterwards can only be the
    // downloaded one.
    form.Route->Name = "Okruh";
  }
  void TearDown() override {
    server->Stop();
    RouteDialogCommands::TearDown();
  }

  // The list the service publishes: the route file's block, and one without an address.
  std::string Reply() const {
    // Put together on each call, since the file's address contains the port that the server got
    // when it started.
    return "<export><trasa><nazev>Publikovana</nazev><poznamka>z deniku</poznamka><vzdalenost>2.5</vzdalenost>"
           "<nahoru>10</nahoru><dolu>20</dolu><url>" + server->Url("/routes/published.t") +
           "</url></trasa><trasa><nazev>Bez adresy</nazev><vzdalenost>1</vzdalenost><nahoru>0</nahoru>"
           "<dolu>0</dolu></trasa></export>";
  }

  // Members are destroyed in reverse order, so the server goes before the folder in which its
  // certificates were made.
  TScratchFolder scratch;
  TTestCertificates certificates;
  std::unique_ptr<THttpsTestServer> server;
};

TEST_F(OnlineRoutes, TheChosenRoutesFileIsFetchedAndOpened) {
  TForm1& form = Window();
  server->Serve("/robot/export.php", {200, "", Reply(), true, false});
  AnswerDialog([](QDialog& shown) {
    auto& dialog = static_cast<TFTrasa&>(shown);
    ASSERT_EQ(dialog.LVTrasy->List().Count(), 2);
    EXPECT_FALSE(dialog.BOdstranit->isVisibleTo(&dialog)) << "a read-only list";
    for (int i = 0; i < 2; ++i) {
      // The route is looked up by name, so the test does not depend on how the dialog sorts its
      // rows.
      if (static_cast<TTrasa*>(dialog.LVTrasy->List().Item(i)->Data)->Name == "Publikovana")
        dialog.LVTrasy->List().SetItemIndex(i);
    }
    dialog.BOK->click();
  });
  form.BOtevritOnLineClick();
  const std::vector<TTestRequest> requests = server->Requests();
  // At least two requests: the list first, with the map's file stem as its parameter, and then the
  // chosen route's file.
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].Target, "/robot/export.php?mapa=" + std::string(form.WorkingMap->FileStem));
  ASSERT_NE(form.Route, nullptr);
  EXPECT_EQ(form.Route->Name, "Publikovana");
  // The list's reply has no places in it, so two places show that the file was fetched and read.
  EXPECT_EQ(form.Route->Places->Count(), 2);
  EXPECT_TRUE(form.RouteFileName.empty()) << "opened from a temporary copy";
  EXPECT_FALSE(form.RouteInMapList);
  EXPECT_EQ(form.LVPruchoziMista->List().Count(), 2);
}

TEST_F(OnlineRoutes, ARouteWithoutAnAddressOpensAsItsHeaderAlone) {
  TForm1& form = Window();
  server->Serve("/robot/export.php", {200, "", Reply(), true, false});
  AnswerDialog([](QDialog& shown) {
    auto& dialog = static_cast<TFTrasa&>(shown);
    for (int i = 0; i < dialog.LVTrasy->List().Count(); ++i) {
      if (static_cast<TTrasa*>(dialog.LVTrasy->List().Item(i)->Data)->Name == "Bez adresy")
        dialog.LVTrasy->List().SetItemIndex(i);
    }
    dialog.BOK->click();
  });
  form.BOtevritOnLineClick();
  ASSERT_NE(form.Route, nullptr);
  EXPECT_EQ(form.Route->Name, "Bez adresy");
  // With no address there is nothing to fetch, so the route has the name from the list and no
  // places.
  EXPECT_EQ(form.Route->Places->Count(), 0);
  EXPECT_FALSE(form.RouteInMapList);
}

TEST_F(OnlineRoutes, AFailedRequestOrABadReplyIsReportedAndTheRouteStays) {
  TForm1& form = Window();
  TTrasa* before = form.Route.get();
  // First the server answers with an error status. The second reply arrives with status 200, but
  // it lacks the outer export element and has a letter where a number belongs.
  server->Serve("/robot/export.php", {500, "", "chyba", true, false});
  AnswerButton(0);
  form.BOtevritOnLineClick();
  ASSERT_EQ(asked.size(), 1u);
  server->Serve("/robot/export.php", {200, "", "<trasa><nazev>A</nazev><dolu>x</dolu></trasa>", true, false});
  AnswerButton(0);
  form.BOtevritOnLineClick();
  // Each failure adds one message, and the count goes from 1 to 2. The route is still the same
  // object after both.
  EXPECT_EQ(asked.size(), 2u);
  EXPECT_EQ(form.Route.get(), before);
}

TEST_F(OnlineRoutes, ACancelledListLeavesTheRoute) {
  TForm1& form = Window();
  TTrasa* before = form.Route.get();
  // An empty reply means a diary without routes, unlike the malformed one in the test above: the
  // dialog opens with no rows and no message is expected.
  server->Serve("/robot/export.php", {200, "", "", true, false});
  AnswerDialog([](QDialog& shown) {
    auto& dialog = static_cast<TFTrasa&>(shown);
    EXPECT_EQ(dialog.LVTrasy->List().Count(), 0) << "an empty list is still shown";
    dialog.BStorno->click();
  });
  form.BOtevritOnLineClick();
  EXPECT_EQ(form.Route.get(), before);
}

}  // namespace
