/*
 * Writes the diary site in one pass over the trips, sorted newest first. Each trip's route is
 * loaded through the source, its route page is written, and a row is added to the page of its year
 * while the year's totals grow. A year page stays in memory until the year changes or the trips
 * end. The index comes last, since it needs the finished totals. A page or folder of the site
 * itself that cannot be written stops the run, while a failed route page or icon is only recorded.
 */
#include "output/diary_pages.h"

#include <cmath>
#include <map>

#include "diary/trip.h"
#include "output/diary_pages_source.h"
#include "output/page_head.h"
#include "output/page_images.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "platform/graphics/image_list.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"
#include "routing/route.h"

namespace {

// Halves away from zero, written without decimals.
AnsiString Whole(double x) { return IntToStr(static_cast<int64_t>(x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5))); }

// Pads 0 to 9 with a zero, so that page names sort by date as plain text.
AnsiString TwoDigits(int n) { return (n < 10 ? "0" : "") + IntToStr(n); }

// One year's sums for its index row. They start at zero, so the map can create an entry at the
// first trip of a year.
struct TYearTotals {
  int Trips = 0;
  float Distance = 0;
  float Climb = 0;
  float Descent = 0;
};

int YearOf(TDateTime date) {
  int year, month, day;
  DecodeDate(date, year, month, day);
  return year;
}

// Closes the table, div, body and html tags that the start of a new year opened, so it must run
// once for each year page, just before saving.
void CloseYearPage(THtmlPage& page, bool last) {
  page.Put("</table>\n");
  WriteFooter(page, last);
  page.Put("</div>\n</body>\n</html>\n");
}

}  // namespace

// The name is unique only if the caller counts the trips of a date correctly; a count of 1 adds no
// suffix.
AnsiString TripPageName(TDateTime date, int sameDateCount) {
  int year, month, day;
  DecodeDate(date, year, month, day);
  AnsiString name = IntToStr(year) + "-" + TwoDigits(month) + "-" + TwoDigits(day);
  if (sameDateCount > 1) name += "-" + IntToStr(sameDateCount);
  return name + ".htm";
}

AnsiString TripDateText(TDateTime date) {
  int year, month, day;
  DecodeDate(date, year, month, day);
  return IntToStr(day) + "." + IntToStr(month) + "." + IntToStr(year);
}

// Only the column choice is copied. The other arguments are kept as references and must outlive
// the writer.
TDiaryPagesWriter::TDiaryPagesWriter(TDiaryPagesSource& source, const TRoutePageContext& base,
                                     const TRoutePageOptions& options, const THtmlAppearance& look,
                                     const TRoutePageTexts& texts, const TPageGpxOptions& gpx,
                                     const TDiaryYearColumns& columns)
    : source_(source), base_(base), options_(options), look_(look), texts_(texts), gpx_(gpx), columns_(columns) {}

bool TDiaryPagesWriter::WriteDiaryPages(const AnsiString& path, const AnsiString& title) {
  Failures.clear();
  FailedTrips.clear();
  const TPageFileName index = PageFileName(path);
  // An index page with the base name "denik" gets its year pages in the folder "denik" beside it,
  // with the shared pictures one level deeper.
  const AnsiString diaryFolder = index.Folder + index.Base + "/";
  const AnsiString& folderName = look_.Folder;
  const AnsiString imageFolder = diaryFolder + folderName + "/";
  for (const AnsiString& folder : {diaryFolder, imageFolder}) {
    if (!ForceDirectories(folder)) {
      Failures.push_back({TExportFailure::Folder, folder});
      return false;
    }
  }
  // The grouping below relies on this order: trips of one year, and trips of one date, stand next
  // to each other.
  const std::vector<TVylet*> trips = source_.SortTripsNewestFirst();
  std::vector<int> years;
  for (const TVylet* trip : trips) {
    const int year = YearOf(trip->Date);
    // Comparing with the last year alone is enough in sorted order: 2023, 2023, 2021 gives 2023
    // and 2021.
    if (years.empty() || years.back() != year) years.push_back(year);
  }
  // An empty diary counts as success, with the folders created but no page written.
  if (trips.empty()) return true;

  std::map<int, TYearTotals> totals;
  const TImageList* icons = source_.TripIcons();
  const AnsiString ext = PictureExtension(look_);
  THtmlPage yearPage;
  AnsiString yearPath;
  int currentYear = 0;
  int sameDate = 0;
  TDateTime previousDate = -1;
  // A year page is written whole when the next year begins or after the last trip.
  const auto saveYearPage = [&](bool last) {
    // Works on whichever page and path are current, so it has to be called before either is
    // replaced for the next year.
    CloseYearPage(yearPage, last);
    if (yearPage.Save(yearPath)) return true;
    Failures.push_back({TExportFailure::Page, yearPath});
    return false;
  };
  for (size_t i = 0; i < trips.size(); ++i) {
    TVylet& trip = *trips[i];
    if (OnTrip) OnTrip(static_cast<int>(i) + 1, static_cast<int>(trips.size()));
    const int year = YearOf(trip.Date);
    // The test for the first trip opens a page without relying on the starting value of
    // currentYear.
    const bool newYear = i == 0 || year != currentYear;
    if (newYear) {
      if (i > 0 && !saveYearPage(false)) return false;
      currentYear = year;
      yearPath = diaryFolder + IntToStr(year) + ".htm";
      yearPage = THtmlPage();
      const AnsiString yearTitle = Utf8ToAnsi("Výlety v roce ") + IntToStr(year);
      WritePageHead(yearPage, look_, yearTitle);
      yearPage.Put("<body>\n<div>\n");
      yearPage.Put("<p>");
      yearPage.Link("../" + ExtractFileName(index.File), "Úvod");
      yearPage.Put(" \n");
      // Links to every year, including pages not yet written, which is why the years are collected
      // before this loop.
      for (int y : years) yearPage.Put("<a href='" + IntToStr(y) + ".htm'>" + IntToStr(y) + "</a> ");
      yearPage.Put("</p>\n<h1>" + yearTitle + "</h1>\n");
      yearPage.Put(AnsiString("<table style='border: 0px;") + (look_.FixedWidth ? " width: 100%;" : "") + "'>\n");
    }
    // The whole part of a date is its day, so trips at different times of one day count as the
    // same date.
    const bool sameAsBefore = i > 0 && std::floor(trip.Date) == std::floor(previousDate);
    // Three trips on 7 May 2023 get 1, 2 and 3, hence the names 2023-05-07.htm, 2023-05-07-2.htm
    // and 2023-05-07-3.htm. Trips without a route are counted too.
    sameDate = sameAsBefore ? sameDate + 1 : 1;
    previousDate = trip.Date;

    // Has to come before the route file, route and map are asked for: the source holds one loaded
    // trip at a time, so all use of the route stays within this round.
    source_.LoadTripRoute(trip, options_.Map, base_.Progress);
    const AnsiString routeFile = source_.TripRouteFile();
    TTrasa* route = routeFile.empty() ? nullptr : source_.TripRoute();
    const AnsiString pageName = TripPageName(trip.Date, sameDate);
    bool linked = false;
    if (route != nullptr) {
      const AnsiString tripFolder = diaryFolder + IntToStr(year) + "/";
      AnsiString name = !trip.Name.empty() ? trip.Name : route->Name;
      const AnsiString date = TripDateText(trip.Date);
      const AnsiString pageTitle = name.empty() ? date : date + ": " + name;
      // A fresh copy for each trip, so the route and map set here never reach the shared base.
      TRoutePageContext context = base_;
      context.Route = route;
      context.Region = source_.TripMap();
      context.SpeedRoute = nullptr;
      context.DiaryMode = true;
      context.EmailMode = false;
      TRoutePageWriter writer(context, options_, look_, texts_, gpx_);
      // The page is not attempted when its folder cannot be made. Either failure leaves the row
      // without a link and the run goes on.
      linked = ForceDirectories(tripFolder) &&
               writer.WriteRoutePage(tripFolder + pageName, pageTitle, "../" + IntToStr(year) + ".htm", routeFile,
                                     std::floor(trip.Date) + trip.StartTime, trip.AverageSpeed);
      if (!linked) FailedTrips.push_back(&trip);
    }
    TYearTotals& sum = totals[year];
    ++sum.Trips;
    // A distance entered for the trip wins over the route's length: 0 with a route of 12.4 km adds
    // 12.4, and 0 without a route adds nothing.
    sum.Distance += static_cast<float>(trip.Distance != 0 ? trip.Distance : route != nullptr ? route->Length : 0);
    if (route != nullptr) {
      sum.Climb += static_cast<float>(route->GetClimb());
      sum.Descent += static_cast<float>(route->GetDescent());
    }

    // A thin coloured row separates trips, so the first trip of a page gets none.
    if (!newYear)
      yearPage.Put("  <tr style='height: 5px; background-color: #" + ColourToHex(look_.AreaBackground) +
                   ";'><td></td></tr>\n");
    yearPage.Put("  <tr><td><h3>");
    if (linked) yearPage.Put("<a href='./" + IntToStr(year) + "/" + pageName + "'>");
    yearPage.Put(TripDateText(trip.Date));
    if (linked) yearPage.Put("</a>");
    yearPage.Put(" ");
    if (!trip.Name.empty())
      yearPage.Escaped(trip.Name);
    else if (route != nullptr && !route->Name.empty())
      yearPage.Escaped(route->Name);
    else
      yearPage.Put("Trasa");
    if (route != nullptr) yearPage.Put(" (" + Whole(route->Length) + "&nbsp;km)");
    // Turns the trip's values into icon indexes, with -1 for a value not set: weather 3 gives icon
    // 2 and wind 1 gives icon 7.
    for (const int icon : {trip.Weather > 0 ? trip.Weather - 1 : -1, trip.Wind > 0 ? trip.Wind + 6 : -1}) {
      if (icon < 0 || icons == nullptr) continue;
      const AnsiString name = "LVVylety" + IntToStr(icon) + ext;
      if (!SaveImage(imageFolder + name, IconOnBackground(*icons, icon, look_.TableBackground), false, look_))
        Failures.push_back({TExportFailure::File, imageFolder + name});
      yearPage.Put(" <img src='./" + HtmlEscape(folderName) + "/" + name + "'>");
    }
    yearPage.Put("  </h3>");
    if (!trip.Note.empty()) {
      yearPage.Escaped(trip.Note);
      yearPage.Put("<br>");
    } else {
      yearPage.Put("&nbsp;");
    }
    if (trip.Distance > 0) yearPage.Literal("<strong>Délka: </strong>" + Whole(trip.Distance) + "km&nbsp; ");
    yearPage.Put("</td></tr>\n");
  }
  // The loop saves a page only when another year follows, so the last one is still open here.
  // There is at least one trip at this point.
  if (!saveYearPage(true)) return false;

  THtmlPage page;
  const AnsiString indexTitle = !title.empty() ? title : Utf8ToAnsi("Deník výletů");
  WritePageHead(page, look_, indexTitle);
  page.Put("<body>\n<div>\n<h1>");
  page.Escaped(indexTitle);
  page.Put("</h1>\n");
  page.Literal("<table>\n  <th>Rok</th>\n  <th>Počet</th>\n");
  if (columns_.Distance) page.Literal("  <th>Vzdálenost</th>\n");
  if (columns_.Climb) page.Literal("  <th>Nahoru</th>\n");
  if (columns_.Descent) page.Literal("  <th>Dolů</th>\n");
  const AnsiString cell = "    <td style='text-align: right;'>";
  for (int y : years) {
    // Each year in the list came from a trip the loop has handled, so its entry exists.
    const TYearTotals& sum = totals[y];
    page.Put("  <tr>\n    <td><a href='./" + HtmlEscape(index.Base) + "/" + IntToStr(y) + ".htm'>" + IntToStr(y) +
             "</a></td>\n");
    page.Put(cell + IntToStr(sum.Trips) + "</td>\n");
    // The cells depend on the same flags, in the same order, as the headings above, or the columns
    // would not line up. Rounding is applied to the year's sum and not to each trip.
    if (columns_.Distance) page.Put(cell + Whole(sum.Distance) + "&nbsp;km</td>\n");
    if (columns_.Climb) page.Put(cell + Whole(sum.Climb) + "&nbsp;m</td>\n");
    if (columns_.Descent) page.Put(cell + Whole(sum.Descent) + "&nbsp;m</td>\n");
    page.Put("  </tr>\n");
  }
  page.Put("</table>\n");
  WriteFooter(page, true);
  page.Put("</div>\n</body>\n</html>\n");
  if (!page.Save(index.File)) {
    Failures.push_back({TExportFailure::Page, index.File});
    return false;
  }
  // An icon that could not be saved gives false even though the index is written. Failed route
  // pages do not count here; the caller finds them in FailedTrips.
  return Failures.empty();
}
