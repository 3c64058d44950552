// The way editor's imports: the shape, or shape, profile and length, from a navigation file,
// the ends snapped to the nearest places; and the profile and length from the heights of
// the web elevation service.

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>

#include "editing/point_rows.h"
#include "editing/ui/open_file_choice.h"
#include "editing/ui/place_combo_model.h"
#include "editing/ui/way_dialog.h"
#include "editing/way_ends.h"
#include "editing/way_heights.h"
#include "gps/elevation_lookup.h"
#include "gps/import_error.h"
#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "model/way.h"
#include "model/way_list.h"
#include "platform/files/path_names.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "platform/ui/qt_list_view.h"
#include "regions/region.h"

namespace {

constexpr const char* kShapeFilter =
    "OziExplorer (*.plt *.txt);;GPS eXchange (*.gpx);;Gps utility (*.gps);;GoogleEarth (*.kml *.kmz);;"
    "Všechny soubory (*.*)";
constexpr const char* kShapeAndProfileFilter =
    "OziExplorer (*.txt *.plt);;GPS eXchange (*.gpx);;GoogleEarth (*.kml *.kmz);;Všechny soubory (*.*)";

// Expects the extension in lower case with its dot, as both callers prepare it. It is needed
// because the filter for all files lets the user pick anything. ".gps" is missing on purpose of
// the flow: the shape import has its own reader for it.
bool IsWayFile(const AnsiString& extension) {
  return extension == ".plt" || extension == ".txt" || extension == ".gpx" || extension == ".kml" ||
         extension == ".kmz";
}

// The end-place box shows the place when it offers it, else keeps its selection.
void ShowEnd(QComboBox& box, const TUzel* place) {
  const int row = static_cast<TPlaceComboModel*>(box.model())->RowOf(place);
  if (row < 0) return;
  // The way already has this end, so the selection must not run PlaceChosen and set it a second
  // time.
  const QSignalBlocker quiet(&box);
  box.setCurrentIndex(row);
}

// Runs read; a number in the file that does not convert is said, naming file and line, and
// false tells the caller to change nothing.
template <class Read>
bool ReadWithoutFault(const TMessageTexts& messages, const AnsiString& file, Read read) {
  int line = 0;
  try {
    read();
    return true;
  } catch (const EImportError& e) {
    // Just the import error knows its line; a plain conversion error leaves 0, which is shown as
    // "?".
    line = e.Line;
  } catch (const EConvertError&) {
  }
  AnsiString text = messages.Text("ChybaSouboru");
  // Each pass fills the first "#" still left, so the message takes the file name first and the
  // line second.
  for (const AnsiString& value : {file, line > 0 ? IntToStr(line) : AnsiString("?")}) {
    const size_t at = text.find('#');
    if (at != AnsiString::npos) text.replace(at, 1, value);
  }
  if (FZprava != nullptr) FZprava->Execute(text, 2, 0);
  return false;
}

}  // namespace

AnsiString TFCesta::ChooseFile(const char* filter) { return ChooseOpenFile(this, filter, OpenFolder); }

// Common end of both file imports, called when the way already holds the new data. The ends are
// taken from the shape before the boxes show them, and the preview is rebuilt last.
void TFCesta::AfterShapeImport(bool withProfile) {
  AttachShapeEnds(*Way, *Region->Places);
  ShowEnd(*CUzel1, Way->Place1);
  ShowEnd(*CUzel2, Way->Place2);
  // Setting the length box would otherwise run EDelkaChange, which reads the rows back into the
  // way. The former value is restored, not plain false, in case a caller was already filling.
  const bool filling = Filling;
  Filling = true;
  if (withProfile) {
    FillProfileRows(LVProfil->List(), *Way->Profile);
    EDelka->setText(ToQString(FloatToStr(Way->Length)));
  }
  FillShapeRows(LVTvar->List(), *Way->Shape);
  Filling = filling;
  // The new shape may reach beyond the region's box: the map measures it anew.
  Preview.Free();
  RecomputePreview();
}

// Replaces the shape alone; the way's profile and length stay as they are. Nothing in the way
// changes until the file has been read without a fault.
void TFCesta::BTvarImportClick() {
  if (Mode == 2) return;
  const AnsiString file = ChooseFile(kShapeFilter);
  if (file.empty()) return;
  const AnsiString extension = LowerCase(ExtractFileExt(file));
  if (extension == ".gps") {
    if (!ReadShapeFromGps) return;
    // Read into a new body, so a failure halfway leaves the old shape whole.
    auto shape = std::make_unique<TBody>();
    if (!ReadWithoutFault(*Messages, file, [&] { ReadShapeFromGps(*shape, file); })) return;
    Way->Shape = std::move(shape);
  } else {
    if (!IsWayFile(extension) || !ReadWays) return;
    TUkazateleNaHrany ways;
    const bool read = ReadWithoutFault(*Messages, file, [&] { ReadWays(extension, ways, file, 0, 0, false); });
    // A file may hold several ways; the first is used. Null means that none was read.
    THrana* first = ways.First();
    if (!read || first == nullptr) {
      ways.DeleteAll();
      return;
    }
    // Cloned before DeleteAll, because the shape belongs to a way that DeleteAll removes.
    Way->Shape = first->Shape->Clone();
    ways.DeleteAll();
  }
  AfterShapeImport(false);
}

void TFCesta::BImportVsehoClick() {
  if (Mode == 2) return;
  const AnsiString file = ChooseFile(kShapeAndProfileFilter);
  if (file.empty()) return;
  const AnsiString extension = LowerCase(ExtractFileExt(file));
  if (!IsWayFile(extension) || !ReadWays) return;
  // The box holds a percentage to add to the length: 5 gives 1.05 and 0 gives 1, which changes
  // nothing.
  const double factor = SEKoeficientDelky->value() / 100.0 + 1;
  TUkazateleNaHrany ways;
  const bool read = ReadWithoutFault(*Messages, file, [&] { ReadWays(extension, ways, file, factor, 0, true); });
  THrana* first = ways.First();
  if (!read || first == nullptr) {
    ways.DeleteAll();
    return;
  }
  // Shape, profile and length come from the same way in the file, so that the distances in the
  // profile fit the length.
  Way->Shape = first->Shape->Clone();
  Way->Profile = first->Profile->Clone();
  Way->Length = first->Length;
  ways.DeleteAll();
  AfterShapeImport(true);
}

// Needs both ends but no length, since the length is among the values this import fills in.
void TFCesta::BImportSrtmClick() {
  if (Mode == 2 || Way->Place1 == nullptr || Way->Place2 == nullptr) return;
  const double factor = SEKoeficientDelky->value() / 100.0 + 1;
  // A lookup set on the dialog takes precedence over the default one. The same percentage factor
  // applies as in the file import.
  FillHeightsFromService(*Way, factor, Elevation != nullptr ? Elevation : DefaultElevationLookup());
  const bool filling = Filling;
  // Keeps the length box's handler from reading the profile back from the rows while they are
  // being filled.
  Filling = true;
  FillProfileRows(LVProfil->List(), *Way->Profile);
  EDelka->setText(ToQString(FloatToStr(Way->Length)));
  Filling = filling;
  RecomputePreview();
}
