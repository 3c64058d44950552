#pragma once
// The main icon list: every pictogram the map, the lists and the dialogs draw by index, and
// the SVG file in the program's icon folder that each index shows.
//
// Layout: 0..96 place types (index = type; 83 is also the generic geocache), 111..122 hiking
// markings 1..12, 123..133 ski markings 0..10, 134..144 way types 1..11, 145 photo, 146 text,
// 147..159 geocache kinds 2..14, 160..164 area tiles. 97..110 hold no picture.

#include <array>
#include <string_view>

#include "platform/graphics/image_list.h"
#include "platform/text/ansi_string.h"

inline constexpr int PictogramCount = 165;
// Pictograms are drawn at this size (times the screen's scale).
inline constexpr int PictogramSize = 16;

// Index of the first entry of each group, as the callers compute it: base + code.
inline constexpr int HikingMarkingIconBase = 110;
inline constexpr int SkiMarkingIconBase = 123;
inline constexpr int WayTypeIconBase = 133;
inline constexpr int GeocacheIconBase = 145;
inline constexpr int PhotoIcon = 145;
inline constexpr int TextIcon = 146;
inline constexpr int AreaTileIconBase = 160;
inline constexpr int GenericGeocacheIcon = 83;

// The symbol of a geocache kind 1..14 on the map and in the lists.
inline constexpr int GeocacheIcon(int kind) { return kind == 1 ? GenericGeocacheIcon : GeocacheIconBase + kind; }

// File name (within the icon folder) of each index; empty for an index without a picture.
const std::array<std::string_view, PictogramCount>& PictogramFiles();

// Appends the PictogramCount pictures in index order, so an empty list ends with index =
// slot; an index without a picture gets a transparent one. False when a file was missing or
// not SVG; its slot is transparent and the later indexes stay in place.
bool AddPictograms(TImageList& list, const AnsiString& folder = ProgramIconFolder());
// Appends the pictures of indexes first to last, in order (a list of one group: the way types,
// say). False when a file was missing or not SVG.
bool AddPictogramRange(TImageList& list, int first, int last, const AnsiString& folder = ProgramIconFolder());
