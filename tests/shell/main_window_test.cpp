/*
 * Checks the main window as it stands before any map or route is opened. The tests get the form
 * from the fixture's Window() and read its state directly: first the documents and lists, then the
 * component tree by object name, then the enabled and visible flags of the commands. They open no
 * document, so an expectation that fails here points at the window's construction or first
 * showing. The names and Tag values are a contract with code that looks components up by text, so
 * renaming a component in the form has to be matched in the list here.
 */
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include "model/constants.h"
#include "platform/settings/reg_ini_file.h"
#include "tests/shell/shell_fixture.h"

namespace {

using MainWindowConstruction = ShellTest;

TEST_F(MainWindowConstruction, StartsWithNoDocumentsAndTheSelectionHandlersOff) {
  TForm1& form = Window();
  EXPECT_TRUE(form.IgnoreSelection);
  EXPECT_EQ(form.WorkingMap, nullptr);
  EXPECT_EQ(form.MapView, nullptr);
  EXPECT_EQ(form.Route, nullptr);
  EXPECT_EQ(form.Profile, nullptr);
  // The catalogue itself exists from the start with both of its header lists empty, unlike the
  // map, view, route and profile, which stay null. The assertion stops the test here because the
  // next lines dereference the pointer.
  ASSERT_NE(form.Catalogue, nullptr);
  EXPECT_EQ(form.Catalogue->Headers->Count(), 0);
  EXPECT_EQ(form.Catalogue->OpenHeaders->Count(), 0);
  EXPECT_EQ(form.PlacesUnderCursor->Count(), 0);
  EXPECT_TRUE(form.RouteFileName.empty());
  EXPECT_FALSE(form.RouteModified);
  EXPECT_TRUE(form.Names.PlaceTypeNames[0].empty());
  EXPECT_EQ(form.windowTitle(), QString("Snehostopy 2.54"));
}

// The language loader and the window-state store find components by name and tag.
TEST_F(MainWindowConstruction, ComponentsCarryTheirNamesAndTags) {
  TForm1& form = Window();
  for (const char* name :
       {"Form1", "MainMenu1", "MMapa", "MPripojitOblast", "MOdpojitOblast", "MUlozitOblast", "MKonec", "rasa1",
        "MOtevritTrasu", "MOtevritSoub", "MUlozitTrasu", "MUlozitTrasuJako", "MUlozitSoub", "PHorni", "TB",
        "BUlozitOblast", "BOtevritSoub", "BUlozitTrasu", "CMeritkoMapy", "CMeritkoProfilu", "PMapa", "IMapa", "PBMapa",
        "PuntikMapa", "SBMapaHoriz", "SBMapaVert", "SPravy", "PLevy", "Progress", "GBTrasa", "LVPruchoziMista",
        "PZakazanaMista", "LVZakazanaMista", "GBMista", "EMisto", "LVMista", "PZemovid", "LPartner", "IZemovid",
        "SDolni", "PTrasa", "TSTrasa", "PProfil", "Panel3", "IMeritkoY", "IProfil", "PuntikProfil", "SBProfilHoriz",
        "SBProfilVert", "LVItinerar", "LVStatistika", "OD", "SD", "TUvod", "MNovaTrasa", "BNovaTrasa", "MOtocitTrasu",
        "BOtocitTrasu", "MUzavritTrasu", "BUzavritTrasu", "MStejnouCestouZpet", "BStejnouCestouZpet", "BCelaMapa",
        "BPriblizitMapu", "BOddalitMapu", "BZoomTrasa", "BPriblizitProfil", "BOddalitProfil", "BZoomProfilu",
        "BNajdiTrasu", "BPruchoziPred", "BPruchoziZa", "BPruchoziSmaz", "PopUpMapa", "MPridejDoTrasy", "MZakazatUzel",
        "MOtevritRychleOblast", "MPripojitRychleOblast", "MMnozstviCest", "MHodneCest", "PopUpPruchozi",
        "MStartOkruhu", "MZakazanyUzel3", "PopUpZakazana", "PopUpMista", "PopUpItinerar", "MNepojmenovane",
        "MAutoNazev", "TMapaClick",
        "TProfilClick", "TPuntik", "TZoomMapa", "MFunkce", "SDJazyk", "MOtevritReg", "BOtevritReg", "MUlozitReg",
        "MVlastnostiTrasy"}) {
    // findChild searches descendants only, so the form has to be compared by its own objectName
    // before the search.
    const QObject* component = form.objectName() == name ? &form : form.findChild<QObject*>(name);
    ASSERT_NE(component, nullptr) << name;
    EXPECT_EQ(component->property("Tag").toInt(), 0) << name;
    // An unset property also reads as 0 through toInt, so this check is what tells a Tag of 0 from
    // a Tag that was never set.
    EXPECT_TRUE(component->property("Tag").isValid()) << name;
  }
  // The edition's missing commands and commands whose code is not there are not dead items.
  for (const char* name : {"MServis", "BServis", "MOtevritOnLine", "BOtevritOnLine", "MOtevritZnacene",
                           "BOtevritZnacene", "MOnLineDenik", "MUlozitOnLine"})
    EXPECT_EQ(form.findChild<QObject*>(name), nullptr) << name;
  // The language-file generator is never translated.
  const QObject* generator = form.findChild<QObject*>("MJazyk");
  // The item must exist although it is left out of translation; its Tag of -1 is what marks it so.
  ASSERT_NE(generator, nullptr);
  EXPECT_EQ(generator->property("Tag").toInt(), -1);
  // The gallery's item is there for the language files only.
  EXPECT_FALSE(form.MFotogalerie->isVisible());
  EXPECT_EQ(form.MFotogalerie->text(), QString::fromUtf8("&Fotogalerie..."));
}

TEST_F(MainWindowConstruction, CommandsStartInTheirDesignState) {
  TForm1& form = Window();
  // A child widget of a hidden window reports isVisible() as false, so without this call the
  // widget visibility checks below would pass whatever the design state was.
  form.show();
  EXPECT_FALSE(form.MUlozitOblast->isEnabled());
  EXPECT_FALSE(form.MUlozitOblast->isVisible());
  EXPECT_FALSE(form.BUlozitOblast->isVisible());
  // For a submenu the entry in its parent menu is menuAction(); isVisible() on the menu itself
  // would only tell whether it is popped up.
  EXPECT_FALSE(form.MPripojitOblast->menuAction()->isVisible());
  EXPECT_FALSE(form.MUlozitTrasu->isEnabled());
  EXPECT_FALSE(form.BUlozitTrasu->isEnabled());
  EXPECT_FALSE(form.MUlozitTrasuJako->menuAction()->isEnabled());
  EXPECT_TRUE(form.BOtevritSoub->isEnabled());
  EXPECT_TRUE(form.MOtevritSoub->isEnabled());
  EXPECT_FALSE(form.PTrasa->isVisible());
  EXPECT_FALSE(form.PZakazanaMista->isVisible());
  EXPECT_FALSE(form.SBMapaHorizWidget->isVisible());
  EXPECT_FALSE(form.SBMapaHoriz.Enabled());
  EXPECT_FALSE(form.SBMapaVert.Enabled());
}

}  // namespace
