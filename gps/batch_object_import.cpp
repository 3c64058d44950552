// The batch object import: tracks and shapes as new areas, lines or labels of the region.

#include <memory>

#include "gps/batch_import_support.h"
#include "gps/gps_shape.h"
#include "gps/way_import.h"
#include "model/map_object_list.h"
#include "model/way_list.h"
#include "platform/files/path_names.h"
#include "platform/ui/list_view.h"

namespace {

// Whether the kind can be drawn from that many points.
bool Enough(int32_t kind, int32_t points) {
  if (kind == okArea) return points > 2;
  if (kind == okLine) return points > 1;
  // Other kinds, labels among them, pass with any number of points, even none.
  return true;
}

// One import run: ReadFile for each file in turn, then Finish once. The files share one journal
// group, which Make opens with the first object. The choices and names are held by reference and
// must outlive the run.
class TObjectRun {
 public:
  TObjectRun(TOblast& region, const TObjectImportChoices& choices, TListView* list, const TNazvyKonstant& names)
      : region_(region), group_(region), choices_(choices), list_(list), names_(names) {}

  // Takes over the vertices and turns them into one object in the region, with its journal line
  // and, if there is a list, its row.
  void Make(std::unique_ptr<TBody> vertices, const AnsiString& path) {
    auto object = std::make_unique<TEntita>();
    // Asked afresh for each object, since the one just added counts too: after 41 come 42 and 43.
    object->ID = region_.Objects->MaxId() + 1;
    object->Kind = choices_.Kind;
    object->Type = choices_.Type;
    object->NameDisplayMode = object->DefaultNameDisplayMode();
    // "tracks/ridge.gpx" gives "ridge".
    const AnsiString baseName = ChangeFileExt(ExtractFileName(path), "");
    object->Name = choices_.NameFromFile ? baseName : choices_.Name;
    object->Note = choices_.NoteFromFile ? baseName : choices_.Note;
    object->Vertices = std::move(vertices);
    TEntita* added = object.release();
    region_.Objects->Add(added);
    // The line holds the object's full text, so it is written after the fields above are set.
    group_.Add(AnsiString(JournalCreatePrefix) + added->ToText());
    if (list_ != nullptr) added->FillListItem(*list_->Add(), names_);
  }

  // False when the file ended the run.
  bool ReadFile(const AnsiString& path, std::optional<TImportFault>& fault) {
    const AnsiString ext = ImportExtension(path);
    // This format gives a bare shape instead of a list of ways, so it has its own path. A shape
    // with too few points is skipped and the run goes on.
    if (ext == ".gps") {
      auto vertices = std::make_unique<TBody>();
      ImportShapeFromGps(*vertices, path, true);
      if (choices_.Kind != okLabel && Enough(choices_.Kind, vertices->Count())) Make(std::move(vertices), path);
      return true;
    }
    // These ways only carry the shapes, so the length factor and first ID are passed as 0 and
    // profiles are not asked for. An extension that matches none of the readers leaves the list
    // empty and counts as read.
    TUkazateleNaHrany ways;
    const bool read = ReadImportFile(path, fault, [&] {
      // The shapes need no heights, so the elevation service is not asked.
      if (ext == ".gpx") ImportWaysFromGpx(ways, path, 0, 0, false, nullptr);
      if (ext == ".kml") ImportWaysFromKml(ways, path, 0, 0, false);
      if (ext == ".kmz") ImportWaysFromKmz(ways, path, 0, 0, false);
      if (ext == ".plt") ImportWaysFromPlt(ways, path, 0, 0, false);
      if (ext == ".txt") ImportWaysFromTxt(ways, path, 0, 0, false);
    });
    // Runs after a fault as well, so that tracks read before it still become objects.
    for (THrana* way : ways) {
      // The shape is cloned because the ways themselves are deleted below, while the object keeps
      // its vertices.
      if (Enough(choices_.Kind, way->Shape->Count())) Make(way->Shape->Clone(), path);
    }
    ways.DeleteAll();
    return read;
  }

  // True when an object was made.
  bool Finish() {
    // Read before Close, which resets the flag that Made reports.
    const bool made = group_.Made();
    group_.Close();
    return made;
  }

 private:
  TOblast& region_;
  TJournalGroup group_;
  const TObjectImportChoices& choices_;
  TListView* list_;
  const TNazvyKonstant& names_;
};

}  // namespace

bool ImportObjectFiles(TOblast& region, const TStringList& files, const TObjectImportChoices& choices,
                       TListView* objectList, const TNazvyKonstant& names, std::optional<TImportFault>& fault) {
  // Clears a fault left from an earlier run, so a value afterwards belongs to this one.
  fault.reset();
  TObjectRun run(region, choices, objectList, names);
  for (int i = 0; i < files.Count(); ++i) {
    if (!run.ReadFile(files[i], fault)) break;
  }
  // Reached after a break too, so the group is closed even when a file ended the run.
  return run.Finish();
}
