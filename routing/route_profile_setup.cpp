/*
 * Carries the stored profile preferences over to a profile and works out how large its image has
 * to be. A set-up function hands over layers, colours and canvases, and ComputeRouteProfile then
 * computes the curve and returns the image size. The two fit switches are read in both steps:
 * SetCanvas gets them as flags, and ComputeRouteProfile uses them to decide what its two numbers
 * mean, so both steps need the same settings.
 */
#include "routing/route_profile_setup.h"

#include <cmath>
#include <utility>

namespace {

// Room beside and under the curve for the axes, labels and bands, at 96 dpi.
constexpr double kMarginAcross = 40;
constexpr double kImageExtraWidth = 10;
constexpr double kImageExtraHeight = 40;

}  // namespace

// Carries over name, size and colour; whatever else a TFont holds keeps its default.
TFont CanvasFontOf(const TSettingsFont& font) {
  TFont canvasFont;
  canvasFont.Name = font.Name;
  canvasFont.Size = font.Size;
  canvasFont.Color = font.Color;
  return canvasFont;
}

void SetUpRouteProfile(TProfil& profile, const TNastaveni& settings, const TFont* labelFont, bool editMode,
                       TCanvas* canvas, TCanvas* scaleCanvas, TProfil::TScaleTextReceiver scaleControl,
                       double dpiFactor, TProgressBar* progressBar) {
  profile.SetLayers(settings.ProfilCykloZnaceni, settings.ProfilPesiZnaceni, settings.ProfilNazev,
                    settings.ProfilCyklisteVitani, settings.ProfilTypMista, settings.ProfilTypCesty,
                    settings.ProfilKrivka, settings.ProfilPodkladNazvu, labelFont, editMode, settings.ProfilMedia,
                    false, true);
  // With a gradient switched off, the first colour is passed for both ends, so the fill has one
  // colour whatever second colour is stored.
  profile.SetColours(settings.ProfilNebe, settings.ProfilBarvaNebe1,
                     settings.ProfilBarevnyPrechodNebe ? settings.ProfilBarvaNebe2 : settings.ProfilBarvaNebe1,
                     settings.ProfilZeme, settings.ProfilBarvaZeme1,
                     settings.ProfilBarevnyPrechodZeme ? settings.ProfilBarvaZeme2 : settings.ProfilBarvaZeme1,
                     settings.ProfilBarvaPodkladu, settings.ProfilBarvaMrizek, settings.ProfilBarvaOs,
                     settings.ProfilBarvaKrivky, settings.ProfilBarvaPodkladuNazvu);
  profile.SetCanvas(canvas, scaleCanvas, settings.ProfilAutoX, settings.ProfilAutoY, settings.ProfilMinY,
                    settings.ProfilMaxY, settings.ProfilMrizkaX, settings.ProfilMrizkaY, std::move(scaleControl),
                    dpiFactor, dpiFactor, progressBar);
}

void SetUpPrintedProfile(TProfil& profile, const TNastaveni& p, TCanvas* canvas, double dpiFactor,
                         TProgressBar* progressBar) {
  profile.SetLayers(p.ProfilCykloZnaceni, p.ProfilPesiZnaceni, p.ProfilNazev, p.ProfilCyklisteVitani, false,
                    p.ProfilTypCesty, p.ProfilKrivka, p.ProfilPodkladNazvu, nullptr, false, false, false, false);
  // The sky and ground switches are off and their colours white. The grey has three equal bytes,
  // so it reads the same in either byte order of a TColor.
  profile.SetColours(false, clWhite, clWhite, false, clWhite, clWhite, clWhite, static_cast<TColor>(0xC0C0C0), clBlack,
                     p.ProfilBarvaKrivky, p.ProfilBarvaPodkladuNazvu);
  // Paper has no separate scale canvas and no receiver for scale texts. Both fit flags are fixed
  // to true, so the numbers later given to Compute are taken as sizes to fit, even where the
  // preferences hold fixed scales.
  profile.SetCanvas(canvas, nullptr, true, true, p.ProfilMinY, p.ProfilMaxY, p.ProfilMrizkaX, p.ProfilMrizkaY,
                    nullptr, dpiFactor, dpiFactor, progressBar);
}

TProfileImageSize ComputeRouteProfile(TProfil& profile, const TNastaveni& settings, const TTrasa* route,
                                      const TProfileViewport& viewport, double dpiFactor) {
  const double margin = kMarginAcross * dpiFactor;
  // A size in pixels when fitted, the stored scale otherwise. In a panel 800 wide with a bar of 17
  // and a factor of 1.5 the margin is 60, leaving 740 when both directions are fitted and 723 when
  // the vertical one scrolls.
  const double horizontal =
      settings.ProfilAutoX
          ? viewport.PanelWidth - (settings.ProfilAutoY ? 0 : viewport.VertBarWidth) - margin
          : settings.ProfilPomerX;
  const double vertical =
      settings.ProfilAutoY
          ? viewport.PanelHeight - (settings.ProfilAutoX ? 0 : viewport.HorzBarHeight) - margin
          : settings.ProfilPomerY;
  profile.Compute(route, horizontal, vertical, settings.ProfilHodnotaMinY, settings.ProfilHodnotaMaxY);
  // The pixel sizes are read after Compute, which settles them. A curve 600 wide at a factor of
  // 1.25 gives 612.5, cut to 612.
  return {static_cast<int>(std::trunc(profile.PixelWidth() + kImageExtraWidth * dpiFactor)),
          static_cast<int>(std::trunc(profile.PixelHeight() + kImageExtraHeight * dpiFactor))};
}
