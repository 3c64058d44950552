#pragma once
// One place, way or map object copied to the clipboard as its one-line record, and a record
// from the clipboard pasted into a map as a new element that the user confirms in the
// element's editor. The clipboard is the only channel, so a record may come from another map,
// another run or another program.

#include <functional>

#include "editing/clipboard_text.h"

class TEntita;
class THrana;
class TOblast;
class TUzel;

// The element's record in place of what the clipboard held; the map is not touched.
void CopyPlace(TClipboardText& clipboard, const TUzel& place);
void CopyWay(TClipboardText& clipboard, const THrana& way);
void CopyObject(TClipboardText& clipboard, const TEntita& object);

// An element editor opened in mode 0 on the new element (ID -1); true when closed through OK,
// having written its journal line.
using TNewPlaceEditor = std::function<bool(TUzel& place)>;
using TNewWayEditor = std::function<bool(THrana& way)>;
using TNewObjectEditor = std::function<bool(TEntita& object)>;

// The pasted element, now in the map's list, when the editor was closed through OK. Null,
// with the map as it was, when the clipboard holds no record of the kind, the record is
// refused, or the editor is cancelled.
// The place is outside the place list while its editor is open and is then inserted by name.
TUzel* PastePlace(TClipboardText& clipboard, TOblast& region, const TNewPlaceEditor& edit);
// The way ends at the places of this map nearest to the recorded ends; it is in the way list
// while its editor is open.
THrana* PasteWay(TClipboardText& clipboard, TOblast& region, const TNewWayEditor& edit);
// The object is in the object list while its editor is open.
TEntita* PasteObject(TClipboardText& clipboard, TOblast& region, const TNewObjectEditor& edit);
