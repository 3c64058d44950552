#pragma once
// The size, maximised state and list-column widths of a dialog in its own section (the
// dialog's object name), in 96-dpi units of the screen the dialog lies on. The columns of
// every list view of the dialog whose "Tag" is not -1 are stored under the list view's name
// followed by the column index.

#include <array>
#include <string_view>

class QWidget;
class TRegIniFile;

// The dialogs that keep their geometry, in the order they are read and written.
inline constexpr std::array<std::string_view, 11> GeometryDialogs = {
    "FAdmin",      "FDenik",    "FStatistika", "FExportObr", "FKontrolor", "FTrasa",
    "FGeocaching", "FPravitko", "FServis",     "FGps",       "FStopa"};

// A missing size leaves the dialog's; a column width of 0 or less leaves the column's.
void LoadFormGeometry(const TRegIniFile& store, QWidget& form);
// The size only while the dialog is not maximised.
void SaveFormGeometry(TRegIniFile& store, const QWidget& form);
