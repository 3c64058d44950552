// The main window's profile from the preferences: which switches and colours reach which
// layer, and the panel sizes the curve is fitted into.

#include <gtest/gtest.h>

#include "platform/graphics/recording_canvas.h"
#include "routing/route.h"
#include "routing/route_profile_setup.h"

namespace {

// The sky switch is on, so the second sky colour is taken over. The ground switch is off, so the
// first ground colour serves as the second too and the ground has one even colour.
TEST(RouteProfileSetup, GradientsOnlyWhereTheirSwitchesAreOn) {
  TNastaveni settings;
  settings.ProfilBarvaNebe1 = 0x010101;
  settings.ProfilBarvaNebe2 = 0x020202;
  settings.ProfilBarvaZeme1 = 0x030303;
  settings.ProfilBarvaZeme2 = 0x040404;
  settings.ProfilBarevnyPrechodNebe = true;
  settings.ProfilBarevnyPrechodZeme = false;
  settings.ProfilPesiZnaceni = false;
  settings.ProfilMedia = true;
  const TFont font = CanvasFontOf(TSettingsFont{12, "DejaVu Sans", 0x0000FF});
  TRecordingCanvas canvas;
  TProfil profile;
  SetUpRouteProfile(profile, settings, &font, true, &canvas, nullptr, {}, 1.25, nullptr);
  EXPECT_EQ(profile.SkyColour2, 0x020202);
  EXPECT_EQ(profile.GroundColour2, 0x030303);
  EXPECT_FALSE(profile.ShowHikingMarkings);
  EXPECT_TRUE(profile.ShowMedia);
  EXPECT_TRUE(profile.EditMode);
  EXPECT_FALSE(profile.ShowWebAddress);
  EXPECT_TRUE(profile.Antialiased);
  // The profile keeps the pointer and not a copy of the font, so the font has to outlive it.
  EXPECT_EQ(profile.LabelFont, &font);
  EXPECT_EQ(font.Size, 12);
  EXPECT_EQ(font.Color, 0x0000FF);
  EXPECT_DOUBLE_EQ(profile.FontScale, 1.25);
}

TEST(RouteProfileSetup, FittedDirectionsTakeThePanelLessTheOtherScrollBar) {
  struct TCase {
    bool autoX, autoY;
    int width, height;  // of the curve; 0 to 100 m with the margins span 114.49 m, 58 rows at 2 m
  };
  TTrasa route;
  route.Start(nullptr);
  route.AppendLeg(nullptr, nullptr);
  // The leg has neither way nor place to measure, so the length and the profile point are set by
  // hand.
  route.Length = 10;
  route.ProfilePoints->Add(10, 100, 1);
  const TProfileViewport panel{800, 300, 16, 12};
  // Fitted to both directions, the curve gets 800 - 40 by 300 - 40. With only the width fitted,
  // the upright scroll bar takes 16 more, leaving 744; with only the height fitted, the other bar
  // takes 12, leaving 248. Unfitted, 114.49 m at 2 m a row is 57.245, rounded up to 58.
  for (const TCase& c : {TCase{true, true, 760, 260}, TCase{true, false, 744, 58}, TCase{false, true, 500, 248},
                         TCase{false, false, 500, 58}}) {
    TNastaveni settings;
    settings.ProfilAutoX = c.autoX;
    settings.ProfilAutoY = c.autoY;
    TProfil profile;
    SetUpRouteProfile(profile, settings, nullptr, false, nullptr, nullptr, {}, 1.0, nullptr);
    const TProfileImageSize image = ComputeRouteProfile(profile, settings, &route, panel, 1.0);
    EXPECT_EQ(profile.PixelWidth(), c.width) << c.autoX << c.autoY;
    EXPECT_EQ(profile.PixelHeight(), c.height) << c.autoX << c.autoY;
    EXPECT_EQ(image.Width, c.width + 10);
    EXPECT_EQ(image.Height, c.height + 40);
  }
}

}  // namespace
