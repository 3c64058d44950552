/*
 * Finds a text to call a route by, trying the file name, then the stored name, then the named
 * places along the walk. Nothing is stored, and the result is empty when none of the three yields
 * a text.
 */
#include <cmath>
#include <vector>

#include "model/program_folders.h"
#include "platform/files/path_names.h"
#include "routing/list_entries.h"
#include "routing/route.h"

namespace {

struct TNamedPlace {
  const TUzel* Place = nullptr;
  AnsiString Name;
  double FromStart = 0;  // km along the route
};

}  // namespace

AnsiString TTrasa::DisplayName(const AnsiString& fileName) {
  if (!fileName.empty()) {
    const AnsiString temp = TempFolder();
    // Pos gives 0 when the temporary folder does not occur in the path; a file inside that folder
    // does not lend the route its name.
    if (temp.empty() || Pos(temp, fileName) == 0) return ExtractFileStem(fileName);
  }
  if (!Name.empty()) return Name;

  const auto places = EntriesOf(*Places);
  const auto ways = EntriesOf(*Ways);
  std::vector<TNamedPlace> named;
  double fromStart = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    // Added before a place is skipped, so distances stay right past null or unnamed places.
    if (i >= 1 && i - 1 < ways.size() && ways[i - 1] != nullptr) fromStart += ways[i - 1]->Length;
    if (places[i] == nullptr) continue;
    AnsiString name = places[i]->DescriptiveName(false);
    if (!name.empty()) named.push_back({places[i], std::move(name), fromStart});
  }
  if (named.empty()) return {};

  const TNamedPlace& first = named.front();
  const TNamedPlace& last = named.back();
  if (first.Place != last.Place) return first.Name + " -> " + last.Name;
  // The named places start and end at the same place, so the one nearest half the length tells the
  // circuit apart. With A at 0, B at 4, C at 7 and A at 10 km, B is 1 km from the middle: "A ->
  // B". On a tie the earlier one stays.
  const TNamedPlace* middle = &first;
  for (const TNamedPlace& candidate : named) {
    if (std::fabs(candidate.FromStart - Length / 2) < std::fabs(middle->FromStart - Length / 2)) middle = &candidate;
  }
  if (middle->Place != first.Place) return first.Name + " -> " + middle->Name;
  return first.Name;
}
