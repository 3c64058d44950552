// The pictures of prepared route files, and where the generators read and write.

#include "output/generators/route_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/constants.h"
#include "output/generators/generator_settings.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/jpeg.h"
#include "platform/settings/reg_ini_file.h"
#include "tests/output/route_page_fixture.h"
#include "tests/preferences/settings_fixture.h"

namespace {

// The whole name has to match: "12" and "1a" begin with 1 but get the narrow margin, as does an
// empty name.
TEST(RouteMapMargin, IsWideForTheFirstTwoRoutesOnly) {
  const struct {
    const char* name;
    int margin;
  } cases[] = {{"1", 250}, {"2", 250}, {"3", 50}, {"12", 50}, {"1a", 50}, {"", 50}};
  for (const auto& c : cases) EXPECT_EQ(RouteMapMargin(c.name), c.margin) << c.name;
}

TEST(RouteFileNames, AreTheRouteFilesWithoutTheirExtension) {
  TScratchFolder dir;
  // The ending is matched in either case, so Okruh.T counts, while a.tt and a bare t do not. The
  // files are created out of order to show that the names come back sorted.
  for (const char* name : {"2.t", "1.t", "Okruh.T", "a.tt", "b.txt", "t"}) WriteNative(dir / name, "");
  EXPECT_EQ(RouteFileNames(dir.Path()), (std::vector<AnsiString>{"1", "2", "Okruh"}));
}

TEST(PlainPictureSettings, SwitchesOffTheMarkingsAndTheScaleOnTheCopyOnly) {
  TNastaveni preferences;
  // Switched on by hand, so that the false in the copy can come only from the call below.
  preferences.MapaMeritko = true;
  const TNastaveni plain = PlainPictureSettings(preferences);
  for (bool on : {plain.ProfilPesiZnaceni, plain.ProfilCykloZnaceni, plain.MapaPesiZnaceni, plain.MapaCykloZnaceni,
                  plain.MapaMeritko})
    EXPECT_FALSE(on);
  // The original still has its markings and scale, so the user's preferences survive the export.
  EXPECT_TRUE(preferences.MapaPesiZnaceni && preferences.MapaMeritko);
  EXPECT_EQ(plain.MapaBarvaTrasy, preferences.MapaBarvaTrasy);
}

class RoutePictures : public RoutePageTest {
 protected:
  // The sources hold pointers to the fixture's own route, map, icons and settings, so a change to
  // the route in a test shows in the next pictures.
  TImageExportSources Sources() {
    TImageExportSources sources;
    sources.Route = route.get();
    sources.Region = &map;
    sources.Icons = &icons;
    sources.Settings = &settings;
    return sources;
  }
  // The columns in which the map shows the route's colour.
  std::pair<int, int> RouteColumns(TBitmap& picture) {
    const TColor colour = settings.MapaBarvaTrasy;
    // If no pixel matches, these starting values come back as they are, with first greater than
    // last, and the test's ASSERT_LT catches it for the wide picture.
    int first = picture.Width();
    int last = -1;
    // Every second row is enough to find the outermost columns and halves the slow pixel reads.
    for (int y = 0; y < picture.Height(); y += 2) {
      for (int x = 0; x < picture.Width(); ++x) {
        const TColor pixel = picture.Canvas().Pixel(x, y);
        // JPEG compression shifts colours a little, so a pixel still counts when its three channel
        // differences add up to 60 or less.
        if (std::abs(GetRValue(pixel) - GetRValue(colour)) + std::abs(GetGValue(pixel) - GetGValue(colour)) +
                std::abs(GetBValue(pixel) - GetBValue(colour)) > 60)
          continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    return {first, last};
  }
};

TEST_F(RoutePictures, GivesAProfileAndAMapBesideTheRouteFile) {
  std::vector<AnsiString> failed;
  // The same route is drawn under two names. Only the name differs, so a different layout must
  // come from the margin: 250 for "1" and 50 for "3".
  for (const char* name : {"1", "3"}) WriteRoutePictures(Sources(), dir.Path(), name, failed);
  EXPECT_TRUE(failed.empty());
  TBitmap profile;
  LoadJpegFile(dir / "1 - profil.jpg", profile);
  EXPECT_EQ(profile.Width(), 1299);
  EXPECT_EQ(profile.Height(), 352);
  TBitmap wide;
  TBitmap narrow;
  LoadJpegFile(dir / "1 - mapa.jpg", wide);
  LoadJpegFile(dir / "3 - mapa.jpg", narrow);
  EXPECT_EQ(wide.Width(), 1382);
  EXPECT_EQ(wide.Height(), 709);
  // The wide margin leaves the route a smaller part of the picture.
  const auto [wideFirst, wideLast] = RouteColumns(wide);
  const auto [narrowFirst, narrowLast] = RouteColumns(narrow);
  // Makes sure the colour was found at all before the widths are compared.
  ASSERT_LT(wideFirst, wideLast);
  EXPECT_LT(wideLast - wideFirst, narrowLast - narrowFirst);
  // The margin is 250; the 10 columns of slack allow for the width of the line and its blurred
  // edge.
  EXPECT_GE(wideFirst, 240);
  // A route without a profile draws no profile: the file is reported, the map still made.
  route->ProfilePoints->DeleteAll();
  // The list is still empty at this point. Both names in it afterwards show that a failed profile
  // does not stop the attempt at the map.
  WriteRoutePictures(Sources(), dir / "missing/", "4", failed);
  EXPECT_EQ(failed, (std::vector<AnsiString>{dir / "missing/4 - profil.jpg", dir / "missing/4 - mapa.jpg"}));
}

class GeneratorSettingsTest : public SettingsTest {};

TEST_F(GeneratorSettingsTest, DefaultToTheGeneratorFolderWithoutStampFiles) {
  // Nothing has been written to the store, so what comes back are the defaults.
  const TGeneratorSettings settings = ReadGeneratorSettings(TRegIniFile(RegistryKeyPath, StoreFile()));
  const AnsiString output = dir_ / ("data/" + MakerFolderPath + "Generator/");
  EXPECT_EQ(settings.OutputFolder, output);
  // The default route folder hangs below the output folder instead of having a root of its own.
  EXPECT_EQ(settings.RouteFolder, output + "dokumenty/kolostezky/trelk/snehostopy/");
  EXPECT_EQ(settings.StampCsvFile, "");
  EXPECT_EQ(settings.StampXmlFile, "");
  EXPECT_EQ(settings.MapPictureFile("105"), output + "map105.jpg");
  EXPECT_EQ(settings.PlaceScriptFile("105"), output + "Dokumenty/mista105.txt");
  EXPECT_EQ(settings.OverviewFile(2), output + "Dokumenty/mapasr.bmp");
}

TEST_F(GeneratorSettingsTest, TakesTheFoldersAndFilesOfItsSection) {
  TRegIniFile store(RegistryKeyPath, StoreFile());
  // Written without a closing slash, which the reader adds; SlozkaTras below already has one and
  // does not get a second.
  store.WriteString(GeneratorSection, "SlozkaVystupu", "/srv/out");
  store.WriteString(GeneratorSection, "SlozkaTras", "/srv/trasy/");
  store.WriteString(GeneratorSection, "ZnamkyCSV", "/srv/tz.csv");
  store.WriteString(GeneratorSection, "ZnamkyXML", "/srv/tz.xml");
  const TGeneratorSettings settings = ReadGeneratorSettings(store);
  EXPECT_EQ(settings.OutputFolder, "/srv/out/");
  EXPECT_EQ(settings.RouteFolder, "/srv/trasy/");
  EXPECT_EQ(settings.StampCsvFile, "/srv/tz.csv");
  EXPECT_EQ(settings.StampXmlFile, "/srv/tz.xml");
  // The derived folders follow the configured output folder, not the default one.
  EXPECT_EQ(settings.MediaFolder(), "/srv/out/Dokumenty/Media/");
}

}  // namespace
