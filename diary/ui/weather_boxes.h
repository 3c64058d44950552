#pragma once
// The weather and wind boxes of the diary's dialogs: the names, entry i of the weather with
// icon i - 1, entry j of the wind with icon j + 6; entry 0 shows none.

class QComboBox;
class TImageList;
struct TNazvyKonstant;

// names and icons may be null (the Czech names, no icons).
void FillWeatherBox(QComboBox& box, const TNazvyKonstant* names, const TImageList* icons);
void FillWindBox(QComboBox& box, const TNazvyKonstant* names, const TImageList* icons);
