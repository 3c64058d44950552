#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QToolButton>
#include <QWidget>

#include "model/constants.h"
#include "platform/settings/reg_ini_file.h"
#include "tests/preferences/settings_fixture.h"

namespace {

using MainWindowConstruction = SettingsTest;

TEST_F(MainWindowConstruction, StartsWithNoDocumentsAndTheSelectionHandlersOff) {
  TForm1 window;
  EXPECT_TRUE(window.IgnoreSelection);
  EXPECT_EQ(window.WorkingMap, nullptr);
  EXPECT_EQ(window.MapView, nullptr);
  EXPECT_EQ(window.Route, nullptr);
  EXPECT_EQ(window.Profile, nullptr);
  ASSERT_NE(window.Catalogue, nullptr);
  EXPECT_EQ(window.Catalogue->Headers->Count(), 0);
  EXPECT_EQ(window.Catalogue->OpenHeaders->Count(), 0);
  EXPECT_EQ(window.PlacesUnderCursor->Count(), 0);
  EXPECT_TRUE(window.RouteFileName.empty());
  EXPECT_FALSE(window.RouteModified);
  EXPECT_TRUE(window.Names.PlaceTypeNames[0].empty());
  EXPECT_EQ(window.windowTitle(), QString("Snehostopy 2.54"));
}

// The language loader and the window-state store find components by name and tag.
TEST_F(MainWindowConstruction, ComponentsCarryTheirNamesAndTags) {
  TForm1 window;
  for (const char* name :
       {"Form1", "MainMenu1", "MMapa", "MPripojitOblast", "MOdpojitOblast", "MUlozitOblast", "MKonec", "rasa1",
        "MOtevritTrasu", "MOtevritSoub", "MUlozitTrasu", "MUlozitTrasuJako", "MUlozitSoub", "PHorni", "TB",
        "BUlozitOblast", "BOtevritSoub", "BUlozitTrasu", "CMeritkoMapy", "CMeritkoProfilu", "PMapa", "IMapa", "PBMapa",
        "PuntikMapa", "SBMapaHoriz", "SBMapaVert", "SPravy", "PLevy", "Progress", "GBTrasa", "LVPruchoziMista",
        "PZakazanaMista", "LVZakazanaMista", "GBMista", "EMisto", "LVMista", "PZemovid", "LPartner", "IZemovid",
        "SDolni", "PTrasa", "TSTrasa", "PProfil", "Panel3", "IMeritkoY", "IProfil", "PuntikProfil", "SBProfilHoriz",
        "SBProfilVert", "LVItinerar", "LVStatistika", "OD", "SD", "TUvod"}) {
    const QObject* component = window.objectName() == name ? &window : window.findChild<QObject*>(name);
    ASSERT_NE(component, nullptr) << name;
    EXPECT_EQ(component->property("Tag").toInt(), 0) << name;
    EXPECT_TRUE(component->property("Tag").isValid()) << name;
  }
  // The edition's missing commands and commands whose code is not there are not dead items.
  for (const char* name : {"MServis", "BServis", "MOtevritOnLine", "BOtevritOnLine", "MOtevritZnacene",
                           "BOtevritZnacene", "MOnLineDenik", "MUlozitOnLine", "BNovaTrasa", "MOtevritReg"})
    EXPECT_EQ(window.findChild<QObject*>(name), nullptr) << name;
}

TEST_F(MainWindowConstruction, CommandsStartInTheirDesignState) {
  TForm1 window;
  window.show();
  EXPECT_FALSE(window.MUlozitOblast->isEnabled());
  EXPECT_FALSE(window.MUlozitOblast->isVisible());
  EXPECT_FALSE(window.BUlozitOblast->isVisible());
  EXPECT_FALSE(window.MPripojitOblast->menuAction()->isVisible());
  EXPECT_FALSE(window.MUlozitTrasu->isEnabled());
  EXPECT_FALSE(window.BUlozitTrasu->isEnabled());
  EXPECT_FALSE(window.MUlozitTrasuJako->menuAction()->isEnabled());
  EXPECT_TRUE(window.BOtevritSoub->isEnabled());
  EXPECT_TRUE(window.MOtevritSoub->isEnabled());
  EXPECT_FALSE(window.PTrasa->isVisible());
  EXPECT_FALSE(window.PZakazanaMista->isVisible());
  EXPECT_FALSE(window.SBMapaHorizWidget->isVisible());
  EXPECT_FALSE(window.SBMapaHoriz.Enabled());
  EXPECT_FALSE(window.SBMapaVert.Enabled());
}

}  // namespace
