/*
 * Walks a map's places and the media of each, taking the bytes from the map's media stream and
 * writing them as files. One walk numbers the files and records each written one in an SQL script,
 * the other keeps the photos' own names. Both tell a medium without bytes, which is silently
 * passed over, from a file that could not be written, which is reported.
 */
#include "output/generators/media_exports.h"

#include <array>

#include "model/media_item.h"
#include "model/media_stream.h"
#include "model/place_list.h"
#include "output/generators/output_files.h"
#include "output/generators/place_lists.h"
#include "output/route_xml.h"
#include "platform/files/file_system.h"
#include "platform/files/path_names.h"
#include "platform/text/numbers.h"
#include "regions/region.h"

// The literals are split after some \x escapes because a following a, e or d would be read as
// another hex digit.
bool IsPassedOverMedium(const TData& item) {
  // Windows-1250: "Kliča.txt", "Včelár.txt", "Starohutský vodopád.txt", "Krivín.txt".
  static const std::array<std::string_view, 4> kPassedOver = {
      "Kli\xE8" "a.txt", "V\xE8" "el\xE1r.txt", "Starohutsk\xFD vodop\xE1" "d.txt", "Kriv\xEDn.txt"};
  if (item.Offset < 0) return true;
  for (std::string_view name : kPassedOver) {
    if (item.FileName == name) return true;
  }
  return false;
}

std::optional<TMediaKindFile> MediaKindFile(int32_t kind) {
  switch (kind) {
    case mkSummerPhoto:
      return TMediaKindFile{".jpg", "jpg"};
    case mkPlainText:
      return TMediaKindFile{".txt", "txt"};
    case mkRtfText:
      return TMediaKindFile{".rtf", "rtf"};
    default:
      return std::nullopt;
  }
}

void TMediaScript::AddRow(int64_t globalPlaceId, const AnsiString& fileName, const AnsiString& type,
                          const AnsiString& description) {
  // The separator goes before every row but the first, so the text never ends in a comma.
  if (rows_++ > 0) text_ += ",\n";
  text_ += "(" + IntToStr(globalPlaceId) + ", " + SqlLiteral(fileName) + ", " + SqlLiteral(type) + ", " +
           SqlLiteral(description) + ")";
}

AnsiString TMediaScript::Text() const {
  return "INSERT INTO media (id_mista, soubor, typ, poznamka) VALUES\n" + text_ + (rows_ > 0 ? "\n" : "");
}

namespace {

// The item's bytes as the file: true when written; held false when the stream has no bytes
// for it, which is no failure of the file.
bool WriteMedium(const TData& item, const TMediaStream* stream, const AnsiString& fileName, bool& held) {
  // held is set before anything is written, so a false result with held true means that the write
  // itself failed.
  held = stream != nullptr && stream->Holds(item.Offset, item.Size);
  return held && item.SaveToFile(fileName, stream);
}

}  // namespace

void WriteRegionMedia(const TOblast& map, const AnsiString& folder, TMediaScript& script,
                      std::vector<AnsiString>& failed) {
  for (const TUzel* place : *map.Places) {
    // Map 12 and place 345 give 1200345; place IDs must stay below 100000, or they would run into
    // the next map's range.
    const int64_t id = GlobalPlaceId(map.ID, place->ID);
    int n = 1;
    for (int32_t i = 0; i < place->Media->Count(); ++i) {
      const TData* item = place->Media->Item(i);
      const std::optional<TMediaKindFile> kind = MediaKindFile(item->Kind);
      if (IsPassedOverMedium(*item) || !kind) continue;
      // The first item written for place 1200345 is "1200345-1" plus its extension. The folder is
      // put in front as it stands, so it must end with "/".
      const AnsiString name = IntToStr(id) + "-" + IntToStr(n) + kind->Extension;
      bool held = false;
      if (WriteMedium(*item, map.MediaStream.get(), folder + name, held)) {
        script.AddRow(id, name, kind->Type, item->Description);
        // Counts on only after a successful write, so the numbers have no gaps and a failed item's
        // number goes to the next one.
        ++n;
      } else if (held) {
        failed.push_back(folder + name);
      }
    }
  }
}

AnsiString PhotoFileName(const AnsiString& name) {
  // "Hrad.JPG" stays as it is, while "hrad.jpeg" becomes "hrad.jpeg.jpg".
  return LowerCase(ExtractFileExt(name)) == ".jpg" ? name : name + ".jpg";
}

void WriteRegionPhotos(const TOblast& map, int32_t mapId, const AnsiString& photoFolder,
                       std::vector<AnsiString>& skipped, std::vector<AnsiString>& failed) {
  const AnsiString folder = photoFolder + IntToStr(mapId) + "/";
  for (const TUzel* place : *map.Places) {
    // Checked inside the loop so that a map without places leaves no empty folder behind. A
    // failure ends the whole map, as all its photos go into this one folder.
    if (!DirectoryExists(folder) && !ForceDirectories(folder)) {
      failed.push_back(folder);
      return;
    }
    for (int32_t i = 0; i < place->Media->Count(); ++i) {
      const TData* item = place->Media->Item(i);
      if (IsPassedOverMedium(*item) || !item->IsPhoto()) continue;
      // The name becomes part of the path, so one that is not plain is reported and never written.
      if (!IsPlainFileName(item->FileName)) {
        skipped.push_back(item->FileName);
        continue;
      }
      const AnsiString fileName = folder + PhotoFileName(item->FileName);
      bool held = false;
      if (!WriteMedium(*item, map.MediaStream.get(), fileName, held) && held) failed.push_back(fileName);
    }
  }
}
