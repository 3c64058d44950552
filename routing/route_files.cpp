/*
 * Saves and loads routes, alone or as a list. The writers stream records into a TAtomicFile and
 * report success only through its Commit, so a return before that must be false. The loaders read
 * all the bytes first and leave the parsing to the record reader, which finds places and ways
 * through the lookup.
 */
#include "routing/route_files.h"

#include <cstdio>
#include <unordered_set>
#include <vector>

#include "model/tagged_field.h"
#include "platform/files/atomic_file.h"
#include "platform/files/file_io.h"
#include "routing/list_entries.h"

namespace {

// The non-null elements in order, each ID once.
template <class T>
std::vector<T*> DistinctById(TCursorList<T>& list) {
  std::vector<T*> distinct;
  std::unordered_set<int32_t> seen;
  for (T* element : EntriesOf(list)) {
    // insert reports true only for an ID not met before: 5, 7, 5 gives 5, 7, as when a circuit
    // returns to its first place.
    if (element != nullptr && seen.insert(element->ID).second) distinct.push_back(element);
  }
  return distinct;
}

template <class T>
void WriteSection(uint8_t section, const std::vector<T*>& elements, FILE* stream) {
  if (elements.empty()) return;
  std::fputc(section, stream);
  for (size_t i = 0; i < elements.size(); ++i) {
    // The closing tag tells a reader what follows: of three records, two end with ftNextRecord and
    // the last with ftEndOfSection.
    elements[i]->WriteRecord(stream, i + 1 < elements.size() ? ftNextRecord : ftEndOfSection);
  }
}

}  // namespace

bool WriteRouteList(const AnsiString& fileName, TUkazateleNaTrasy& routes, const TProgressStep& progress) {
  TAtomicFile file(fileName);
  if (!file.IsOpen()) return false;
  const auto entries = EntriesOf(routes);
  for (size_t i = 0; i < entries.size(); ++i) {
    // Null entries write nothing but still count as progress, so the last step reaches the total.
    if (entries[i] != nullptr) entries[i]->WriteRecord(file.File());
    if (progress) progress(i + 1, entries.size());
  }
  return file.Commit();
}

// When the file cannot be read, state is not written either and keeps what the caller put there.
bool LoadRouteList(const AnsiString& fileName, TRouteElementLookup& lookup, TUkazateleNaTrasy& routes,
                   TRouteDataState* state, const TProgressStep& progress) {
  const auto data = ReadFileBytes(fileName);
  if (!data) return false;
  routes.DeleteAll();
  const TRouteDataState reached = ReadRouteRecords(*data, lookup, routes, progress);
  if (state != nullptr) *state = reached;
  return true;
}

std::unique_ptr<TTrasa> LoadRouteRecordFile(const AnsiString& fileName, TRouteElementLookup& lookup,
                                            TRouteDataState* state, const TProgressStep& progress) {
  const auto data = ReadFileBytes(fileName);
  if (!data) return nullptr;
  return ReadRouteRecord(*data, lookup, state, progress);
}

bool WriteRouteFile(const AnsiString& fileName, const AnsiString& fileStem, TTrasa& route) {
  TAtomicFile file(fileName);
  if (!file.IsOpen()) return false;
  FILE* stream = file.File();
  std::fputc(0, stream);
  WriteTaggedField(0, fileStem, ftEndOfSection, stream);
  WriteSection(1, DistinctById(*route.Places), stream);
  WriteSection(2, DistinctById(*route.Ways), stream);
  std::fputc(RouteFileRouteSection, stream);
  route.WriteRecord(stream);
  return file.Commit();
}
