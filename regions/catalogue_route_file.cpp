// Opening a route file together with the maps it belongs to.

#include "platform/files/file_system.h"
#include "platform/text/numbers.h"
#include "regions/catalogue.h"

bool IsCurrentRouteFile(const AnsiString& fileName) {
  return fileName.size() >= 2 && LowerCase(fileName.substr(fileName.size() - 2)) == ".t";
}

AnsiString MapListOf(const AnsiString& fileName) {
  if (IsCurrentRouteFile(fileName)) return TStat::ReadRouteFileMapList(fileName);
  return fileName.size() >= 3 ? fileName.substr(fileName.size() - 3) : fileName;
}

std::unique_ptr<TTrasa> TStat::OpenRouteFile(const AnsiString& folder, const AnsiString& fileName,
                                             std::unique_ptr<TOblast>& workingMap, TProgressBar* progress) {
  // A file that is not there, or names no map, leaves the open maps open.
  if (!FileExists(fileName)) return nullptr;
  const AnsiString mapList = MapListOf(fileName);
  if (mapList.empty()) return nullptr;
  if (workingMap == nullptr || mapList != workingMap->FileStem) {
    if (!FirstMissingMap(folder, mapList).empty()) return nullptr;
    OpenHeaders->Clear();
    for (const AnsiString& number : SplitMapList(mapList)) {
      int id = 0;
      if (TryStrToInt(number, id)) OpenHeaders->Add(Headers->FindById(id));
    }
    workingMap = BuildJoinedMap(folder, std::move(workingMap), progress);
  }
  // Only the route record: its places and ways are those of the working map.
  if (IsCurrentRouteFile(fileName)) return workingMap->Load(folder, false, false, fileName, progress, 1);
  return workingMap->LoadRoutes(fileName, folder, progress, 1);
}
