#include "preferences/speed_model_store.h"

#include <array>
#include <cmath>

#include "platform/text/numbers.h"
#include "preferences/whole_number.h"

namespace {

struct TStoredField {
  const char* Key;
  double TSpeedModel::*Field;
};

// The store's order of the fields.
constexpr std::array<TStoredField, 6> StoredFields = {{
    {"PoRovine", &TSpeedModel::PoRovine},
    {"Zpomaleni", &TSpeedModel::Zpomaleni},
    {"MinRychlost", &TSpeedModel::MinRychlost},
    {"Zrychleni", &TSpeedModel::Zrychleni},
    {"MaxRychlost", &TSpeedModel::MaxRychlost},
    {"VlivUnavy", &TSpeedModel::VlivUnavy},
}};

// A product within this of a whole number is that number: 2.3 x 100 comes out as
// 229.99999999999997 in binary, and its integer part must still be 230.

}  // namespace

int SpeedValueToStored(double value) {
  // Rounded, not truncated: 2.3 is 229.99999999999997 hundredths in binary.
  return WholePart(std::round(value * 100.0));
}

double StoredToSpeedValue(int stored) { return stored / 100.0; }

TSpeedModel ReadSpeedModel(const TRegIniFile& store, const TSpeedModel& defaults) {
  TSpeedModel model = defaults;
  for (const TStoredField& field : StoredFields) {
    int stored = 0;
    if (TryStrToInt(store.ReadString(SpeedModelSection, field.Key, AnsiString()), stored))
      model.*field.Field = StoredToSpeedValue(stored);
  }
  return model;
}

void WriteSpeedModel(TRegIniFile& store, const TSpeedModel& model) {
  for (const TStoredField& field : StoredFields)
    store.WriteInteger(SpeedModelSection, field.Key, SpeedValueToStored(model.*field.Field));
}
