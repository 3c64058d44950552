/*
 * Adds up trip distances from the diary by bike and day. One function gives each service record
 * the km ridden up to its day, using sorted running totals; the other sums a date range in a
 * single pass.
 */
#include "diary/service_distances.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "diary/diary.h"
#include "diary/service_book.h"

bool LoadServiceDistances(TServis& book, const TDenik& diary) {
  // Per bike the trips' days in order with the running km, so that each record is one
  // binary search rather than a walk over the whole diary.
  struct TDay {
    double Day;
    double Km;  // up to and including this day
  };
  std::map<AnsiString, std::vector<TDay>> bikes;
  for (int i = 0; i < diary.Count(); ++i) {
    const TVylet& trip = *diary.Item(i);
    bikes[trip.Bike].push_back({std::floor(trip.Date), trip.Distance});
  }
  for (auto& [bike, days] : bikes) {
    // The running sum below needs the days in order.
    std::stable_sort(days.begin(), days.end(), [](const TDay& a, const TDay& b) { return a.Day < b.Day; });
    // Trips on days 10, 10 and 12 with 20, 5 and 30 km become 20, 25 and 55.
    for (size_t i = 1; i < days.size(); ++i) days[i].Km += days[i - 1].Km;
  }
  bool any = false;
  for (int i = 0; i < book.Count(); ++i) {
    TZaznam& record = *book.Item(i);
    // Cleared first, so a record whose bike has no trips does not keep an earlier distance.
    record.Distance = 0;
    // An empty bike here matches just the trips without a bike, unlike in DiaryDistance.
    const auto found = bikes.find(record.Bike);
    if (found == bikes.end()) continue;
    const std::vector<TDay>& days = found->second;
    const double day = std::floor(record.Date);
    // Finds the first trip after the record's day, so the entry before it includes that whole day.
    // With the days above, a record on day 11 gets 25 km.
    const auto after = std::upper_bound(days.begin(), days.end(), day,
                                        [](double d, const TDay& t) { return d < t.Day; });
    // The bike's trips are all later than the record.
    if (after == days.begin()) continue;
    record.Distance = (after - 1)->Km;
    any = any || record.Distance != 0;
  }
  return any;
}

double DiaryDistance(const TDenik& diary, TDateTime from, TDateTime to, const AnsiString& bike) {
  const double first = std::floor(from);
  const double last = std::floor(to);
  double km = 0;
  for (int i = 0; i < diary.Count(); ++i) {
    const TVylet& trip = *diary.Item(i);
    const double day = std::floor(trip.Date);
    if (day >= first && day <= last && (bike.empty() || trip.Bike == bike)) km += trip.Distance;
  }
  return km;
}
