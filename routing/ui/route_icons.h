#pragma once
// The pictograms of a route's difficulty (easy, medium, difficult) and of its bike type
// (road, trekking, mountain), at the list pictograms' size: index code - 1, as the route
// dialogs show them; code 0 has none.

class TImageList;

void AddDifficultyIcons(TImageList& icons);
void AddBikeTypeIcons(TImageList& icons);
