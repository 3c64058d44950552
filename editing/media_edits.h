#pragma once
// The media window's edits of a map's media: attaching files to the media stream (a file
// whose name the map has already replaces that item when the user agrees), removing an item
// from the stream, the places and the list, and changing an item's name and description.
// Each edit writes its journal lines; attaching and removing bracket theirs as one group.

#include <cstdint>
#include <functional>

#include "platform/text/ansi_string.h"
#include "platform/text/string_list.h"

class TData;
class TOblast;
class TUkazateleNaData;

// The user's answer to replacing an item of the same name; All answers every later file too.
enum class TMediaReplaceAnswer { Yes, No, All };
using TMediaReplaceQuestion = std::function<TMediaReplaceAnswer(const AnsiString& fileName)>;

struct TMediaAttachResult {
  int32_t Added = 0;
  int32_t Replaced = 0;
  // The first file that could not be read, with its folder; the files after it are not
  // attached. Empty when every file was read.
  AnsiString UnreadableFile;
};

// Attaches the files in their order (the map needs its media stream; without one nothing
// happens). A new name becomes a new item under the next free ID. A name the map has is
// asked about, unless All was answered before; Yes or All replaces that item's bytes by the
// file's, keeping its ID, name and description: its bytes move to the end of the stream and
// the items behind its old bytes move down. The file is read before anything of the old item
// goes, so an unreadable file leaves the item whole. The group's "ZACATEK" is dropped again
// when no line followed it.
TMediaAttachResult AttachMediaFiles(TOblast& map, const TStringList& paths, const TMediaReplaceQuestion& ask);

// Cuts the item's bytes out of the stream, takes it off every place (a change line each),
// off the map's list (its removal line) and frees it, all in one group.
void RemoveMediaFromMap(TOblast& map, TData* item);

// Why a new file name is refused: places and the attach check find media by name, so a name
// must be there and belong to no other item (a photo also answers to its name + ".jpg").
enum class TMediaNameCheck { Accepted, Empty, Taken };
TMediaNameCheck CheckMediaName(const TUkazateleNaData& media, const TData& item, const AnsiString& name);

// Sets the name and description and journals the change (also when nothing changed).
void ChangeMediaDetail(TOblast& map, TData& item, const AnsiString& fileName, const AnsiString& description);
