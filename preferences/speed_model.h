#pragma once
// The traveller's speed on the flat, uphill and downhill, from which itineraries and track
// details compute travel times, and the settings sliders that set it.

#include <array>
#include <cstddef>
#include <optional>

#include "model/constants.h"

struct TSpeedModel {
  // km/h on the flat.
  double PoRovine = SpeedModelScales[static_cast<std::size_t>(TSpeedModelValue::PoRovine)].Default;
  // km/h lost per percent of uphill grade.
  double Zpomaleni = SpeedModelScales[static_cast<std::size_t>(TSpeedModelValue::Zpomaleni)].Default;
  // The lowest uphill speed, km/h.
  double MinRychlost = SpeedModelScales[static_cast<std::size_t>(TSpeedModelValue::MinRychlost)].Default;
  // km/h gained per percent of downhill grade.
  double Zrychleni = SpeedModelScales[static_cast<std::size_t>(TSpeedModelValue::Zrychleni)].Default;
  // The highest downhill speed, km/h.
  double MaxRychlost = SpeedModelScales[static_cast<std::size_t>(TSpeedModelValue::MaxRychlost)].Default;
  // Percent of the uphill speed lost per 100 m climbed.
  double VlivUnavy = SpeedModelScales[static_cast<std::size_t>(TSpeedModelValue::VlivUnavy)].Default;
  bool operator==(const TSpeedModel&) const = default;
};

double& SpeedModelField(TSpeedModel& model, TSpeedModelValue value);
double SpeedModelField(const TSpeedModel& model, TSpeedModelValue value);

// Uphill at grade percent with climbedMetres behind the traveller (fatigue), never below
// MinRychlost.
double UphillSpeed(const TSpeedModel& model, double grade, double climbedMetres);
// Downhill at grade percent, never above MaxRychlost.
double DownhillSpeed(const TSpeedModel& model, double grade);
// Minutes for km at speed; empty when the speed is not positive (the stretch cannot be done
// in any time), which a model with MinRychlost 0 or below can yield.
std::optional<double> TravelMinutes(double km, double speed);

// The settings page's worked examples of a 5 km stretch: flat, uphill 5 % and 10 %,
// downhill 5 % and 10 %, in this order.
struct TSpeedExample {
  double Speed;
  std::optional<double> Minutes;
};
inline constexpr std::size_t SpeedExampleCount = 5;
std::array<TSpeedExample, SpeedExampleCount> SpeedExamples(const TSpeedModel& model);

// The value a speed slider shows at a notch, rounded (halves away from zero) to the value's
// display step; notches beyond the slider count as its ends.
double SpeedSliderValue(TSpeedModelValue value, int notch);
// The notch nearest to a value, within the slider.
int SpeedSliderNotch(TSpeedModelValue value, double fieldValue);
