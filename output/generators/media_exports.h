#pragma once
// The media of every place of a map written out for the maker's pages: all photos and texts
// under numbered names with an SQL script listing them, or the photos alone under their own
// names, one folder per map.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text/ansi_string.h"

class TData;
class TOblast;

// Items the generators pass over: those without bytes of their own (a negative offset) and
// four texts by name.
bool IsPassedOverMedium(const TData& item);

// The extension and SQL type of a summer photo, a plain text or an RTF text; nothing for
// other kinds (winter photos among them).
struct TMediaKindFile {
  const char* Extension;
  const char* Type;
};
std::optional<TMediaKindFile> MediaKindFile(int32_t kind);

// The place's ID across all maps.
inline int64_t GlobalPlaceId(int32_t mapId, int32_t placeId) { return int64_t{mapId} * 100000 + placeId; }

// "INSERT INTO media (id_mista, soubor, typ, poznamka) VALUES" and its rows.
class TMediaScript {
 public:
  void AddRow(int64_t globalPlaceId, const AnsiString& fileName, const AnsiString& type,
              const AnsiString& description);
  int RowCount() const { return rows_; }
  AnsiString Text() const;

 private:
  AnsiString text_;
  int rows_ = 0;
};

// Each place's photos and texts, in place order and then media order, written into folder
// as global ID + "-" + n + extension, n counting from 1 the items written for the place,
// each with its row. Items whose bytes the map's media stream does not hold are passed over;
// files that cannot be written are added to failed.
void WriteRegionMedia(const TOblast& map, const AnsiString& folder, TMediaScript& script,
                      std::vector<AnsiString>& failed);

// The photo's own name, with ".jpg" appended unless it ends so in any case.
AnsiString PhotoFileName(const AnsiString& name);
// The summer and winter photos of the map's places into photoFolder + mapId + "/", made
// when the map has a place. Names that are not plain are added to skipped, files that
// cannot be written to failed (IsPlainFileName of output/route_xml.h).
void WriteRegionPhotos(const TOblast& map, int32_t mapId, const AnsiString& photoFolder,
                       std::vector<AnsiString>& skipped, std::vector<AnsiString>& failed);
