/*
 * Computes speeds that change linearly with the grade and maps the same six model values to and
 * from slider notches. The table SpeedModelScales, indexed by TSpeedModelValue, supplies the
 * default, step and default notch of each value. SpeedExamples runs the speed functions and
 * TravelMinutes together for the settings page. All functions work on their arguments and constant
 * tables, so they may be called in any order.
 */
#include "preferences/speed_model.h"

#include <cmath>

#include "platform/text/numbers.h"

namespace {

// The enumerator is the index, so a new or moved enumerator needs the same change in
// SpeedModelScales and SliderDecimals.
const TSpeedModelScale& ScaleOf(TSpeedModelValue value) { return SpeedModelScales[static_cast<std::size_t>(value)]; }

// Decimals a slider's value is shown with, in the order of TSpeedModelValue.
constexpr std::array<int, 6> SliderDecimals = {1, 2, 2, 1, 2, 2};

constexpr double ExampleKm = 5.0;

}  // namespace

namespace {

// A template, so that one switch serves both overloads of SpeedModelField: a const model yields a
// const reference.
template <class TModel>
auto& FieldOf(TModel& model, TSpeedModelValue value) {
  switch (value) {
    case TSpeedModelValue::PoRovine: return model.PoRovine;
    case TSpeedModelValue::Zrychleni: return model.Zrychleni;
    case TSpeedModelValue::Zpomaleni: return model.Zpomaleni;
    case TSpeedModelValue::MaxRychlost: return model.MaxRychlost;
    case TSpeedModelValue::MinRychlost: return model.MinRychlost;
    // Leaves the switch so that the function ends in a return on every path.
    case TSpeedModelValue::VlivUnavy: break;
  }
  return model.VlivUnavy;
}

}  // namespace

double& SpeedModelField(TSpeedModel& model, TSpeedModelValue value) { return FieldOf(model, value); }
double SpeedModelField(const TSpeedModel& model, TSpeedModelValue value) { return FieldOf(model, value); }

// With PoRovine 20, Zpomaleni 1 and VlivUnavy 2, a grade of 5 after 250 m climbed gives the factor
// (100 - 5) / 100 = 0.95 and (20 - 5) x 0.95 = 14.25 km/h.
double UphillSpeed(const TSpeedModel& model, double grade, double climbedMetres) {
  // Past the point where fatigue would take all the speed, a negative factor must not turn
  // a negative speed (a grade too steep to ride) into a positive one.
  const double fatigue = std::fmax(0.0, (100.0 - climbedMetres / 100.0 * model.VlivUnavy) / 100.0);
  const double v = (model.PoRovine - grade * model.Zpomaleni) * fatigue;
  return model.MinRychlost > v ? model.MinRychlost : v;
}

double DownhillSpeed(const TSpeedModel& model, double grade) {
  const double v = model.Zrychleni * grade + model.PoRovine;
  return model.MaxRychlost < v ? model.MaxRychlost : v;
}

std::optional<double> TravelMinutes(double km, double speed) {
  // Written as a negation so that a NaN speed is refused too.
  if (!(speed > 0.0)) return std::nullopt;
  return km * 60.0 / speed;
}

std::array<TSpeedExample, SpeedExampleCount> SpeedExamples(const TSpeedModel& model) {
  auto example = [](double speed) { return TSpeedExample{speed, TravelMinutes(ExampleKm, speed)}; };
  // Metres climbed over the whole stretch: 5 km at 5 % make 250 m, so the uphill examples show the
  // speed with the fatigue reached at its end.
  auto climb = [](double grade) { return ExampleKm * 1000.0 * grade / 100.0; };
  return {example(model.PoRovine), example(UphillSpeed(model, 5, climb(5))),
          example(UphillSpeed(model, 10, climb(10))), example(DownhillSpeed(model, 5)),
          example(DownhillSpeed(model, 10))};
}

double SpeedSliderValue(TSpeedModelValue value, int notch) {
  const double scale = std::pow(10.0, SliderDecimals[static_cast<std::size_t>(value)]);
  return static_cast<double>(RoundHalfAway(SpeedModelValueAtNotch(value, notch) * scale)) / scale;
}

int SpeedSliderNotch(TSpeedModelValue value, double fieldValue) {
  const TSpeedModelScale& scale = ScaleOf(value);
  const double steps = (fieldValue - scale.Default) / scale.Step;
  const double bound = static_cast<double>(SpeedSliderMaxNotch);
  // Checked first because fmax and fmin drop a NaN in favour of their other argument, which would
  // send it to the slider's end.
  if (std::isnan(steps)) return scale.DefaultNotch;
  // Clamped before the conversion so that an absurd stored value cannot overflow it.
  const double notch = std::fmin(bound + 1.0, std::fmax(-bound - 1.0, steps));
  // With a default notch inside the slider, a value clamped one past the bound still falls outside
  // after the addition, and the next line brings it to the nearer end.
  const int result = static_cast<int>(RoundHalfAway(notch)) + scale.DefaultNotch;
  return result < 0 ? 0 : (result > SpeedSliderMaxNotch ? SpeedSliderMaxNotch : result);
}
