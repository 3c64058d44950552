/*
 * Fills the weather and wind combo boxes with names and icons. Both fillers choose between the
 * caller's names and the default ones and share one helper; they differ only in the name table and
 * in the first icon.
 */
#include "diary/ui/weather_boxes.h"

#include <QComboBox>
#include <QIcon>

#include "model/constants.h"
#include "model/name_tables.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"

namespace {

// The wind icons follow the seven weather icons, 0 to 6, in the shared list.
constexpr int kFirstWindIcon = 7;

void AddNamedEntries(QComboBox& box, const AnsiString* names, size_t count, const TImageList* icons,
                     int firstIcon) {
  // Handlers of the box must not run while it is cleared and half filled.
  const QSignalBlocker quiet(&box);
  box.clear();
  if (icons != nullptr) box.setIconSize(QSize(icons->Width(), icons->Height()));
  for (size_t i = 0; i < count; ++i) {
    // Entry 0 gets -1, meaning no icon. Wind entry 1 gets 7 + 1 - 1 = 7 and wind entry 5 gets 11.
    const int icon = i == 0 ? -1 : firstIcon + static_cast<int>(i) - 1;
    box.addItem(icon >= 0 && icons != nullptr ? QIcon(ImageListPixmap(*icons, icon)) : QIcon(), ToQString(names[i]));
  }
  // The longest name of the language in use is never cut off.
  box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  box.setMinimumWidth(box.sizeHint().width());
}

}  // namespace

void FillWeatherBox(QComboBox& box, const TNazvyKonstant* names, const TImageList* icons) {
  const auto& list = names != nullptr ? names->WeatherNames : DefaultWeatherNames();
  AddNamedEntries(box, list.data(), list.size(), icons, 0);
}

void FillWindBox(QComboBox& box, const TNazvyKonstant* names, const TImageList* icons) {
  const auto& list = names != nullptr ? names->WindNames : DefaultWindNames();
  AddNamedEntries(box, list.data(), list.size(), icons, kFirstWindIcon);
}
