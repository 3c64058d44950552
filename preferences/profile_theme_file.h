#pragma once
// A profile colour theme file: one section "Profil" with the profile's fills, gradients, nine
// colours and label font. The font's size is the settings dialog's sample size, as shown.

#include "platform/graphics/color.h"
#include "platform/text/ansi_string.h"
#include "preferences/settings_font.h"

struct TProfileTheme {
  bool Nebe{};
  bool Zeme{};
  bool Krivka{};
  bool PodkladNazvu{};
  bool BarevnyPrechodNebe{};
  bool BarevnyPrechodZeme{};
  TColor BarvaZeme1{};
  TColor BarvaZeme2{};
  TColor BarvaNebe1{};
  TColor BarvaNebe2{};
  TColor BarvaPodkladu{};
  TColor BarvaMrizek{};
  TColor BarvaOs{};
  TColor BarvaKrivky{};
  TColor BarvaPodkladuNazvu{};
  TSettingsFont Font;
  bool operator==(const TProfileTheme&) const = default;
};

// The theme of the default preferences.
TProfileTheme DefaultProfileTheme();

// The name with ".ini" appended unless it ends so already, in any letter case.
AnsiString WithThemeExtension(const AnsiString& fileName);
// The theme's keys written into the file; other content of the file stays. False when the
// file could not be written.
bool WriteProfileTheme(const AnsiString& fileName, const TProfileTheme& theme);
// Each missing or unreadable key takes its default; a missing "BarvaPodkladu" takes
// background, the stored sky colour of the preferences, not the theme's.
TProfileTheme ReadProfileTheme(const AnsiString& fileName, TColor background);
