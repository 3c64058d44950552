#pragma once
// The main window's profile of the current route, set up from the profile preferences and
// fitted into the profile panel: what every redisplay of the route does before it sizes the
// images and draws.

#include "platform/graphics/canvas.h"
#include "preferences/preference_values.h"
#include "routing/profile.h"

// A zoom step of the profile, and the limits of its stored scale in km per pixel.
inline constexpr double ProfileZoomStep = 1.3;
inline constexpr double FinestKmPerPixel = 0.01;
inline constexpr double CoarsestKmPerPixel = 1;

// The canvas font of a font the preferences keep.
TFont CanvasFontOf(const TSettingsFont& font);

// Layers, colours and canvases from the preferences: the label font (kept alive by the
// caller), no web address, anti-aliased; a colour gradient only where its switch is on.
void SetUpRouteProfile(TProfil& profile, const TNastaveni& settings, const TFont* labelFont, bool editMode,
                       TCanvas* canvas, TCanvas* scaleCanvas, TProfil::TScaleTextReceiver scaleControl,
                       double dpiFactor, TProgressBar* progressBar);

// A printed profile: the layers the preferences print, white fills, grey grid, fitted both
// ways to what Compute is given.
void SetUpPrintedProfile(TProfil& profile, const TNastaveni& settings, TCanvas* canvas, double dpiFactor,
                         TProgressBar* progressBar);

// The panel the profile is shown in, with the scroll bars beside and under it.
struct TProfileViewport {
  int PanelWidth = 0;
  int PanelHeight = 0;
  int VertBarWidth = 0;
  int HorzBarHeight = 0;
};

// The size of the curve image a computed profile needs.
struct TProfileImageSize {
  int Width = 0;
  int Height = 0;
};

// Computes the route's profile: fitted to the panel where the preferences fit it (less the
// other direction's scroll bar when that one scrolls), else at their fixed scales.
TProfileImageSize ComputeRouteProfile(TProfil& profile, const TNastaveni& settings, const TTrasa* route,
                                      const TProfileViewport& viewport, double dpiFactor);
