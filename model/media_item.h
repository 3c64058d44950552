#pragma once
// A media item: a photo or a text whose bytes lie in the region's media stream at a 64-bit
// offset and size, with the name it was added under, a description, its kind and the path it
// was last added from.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/text/ansi_string.h"

class QPlainTextEdit;
class QTextEdit;
class TCanvas;
class TListItem;
class TMediaStream;

enum TMediaKind : int32_t {
  mkUnknown = 0,
  mkSummerPhoto = 1,  // JPEG
  mkPlainText = 2,
  mkRtfText = 3,
  mkWinterPhoto = 4,  // JPEG; the photos this edition shows
};

class TData {
 public:
  int32_t ID = 0;  // left for the creator to assign
  int64_t Offset = 0;
  int64_t Size = 0;
  AnsiString FileName;  // without folder
  AnsiString Description;
  int32_t Kind = mkUnknown;
  // Kept in memory and in the "DATA|" line, never in the region file.
  AnsiString SourcePath;

  bool IsPhoto() const { return Kind == mkSummerPhoto || Kind == mkWinterPhoto; }
  bool IsText() const { return Kind == mkPlainText || Kind == mkRtfText; }
  // "jpg letní", "txt", "rtf", "jpg zimní"; empty for any other kind.
  AnsiString KindName() const;
  // One row of a media list: caption the file name, then ID, offset, size, kind name and
  // description; the row's data is the item.
  void FillListItem(TListItem& item);

  // ID, offset, size, file name, kind and description; the copy has no source path.
  std::unique_ptr<TData> Clone() const;

  // The region-file record: tags 0 ID, 1 offset, 2 size, 3 kind, 5 description (left out when
  // empty), 4 file name with the record terminator.
  void WriteRecord(FILE* stream, uint8_t recordTerminator) const;
  // One field of a region-file record or of a "DATA|" line. Offsets and sizes are read as
  // 64-bit. A number that does not convert raises EConvertError; other tags are ignored.
  void ReadField(int tag, std::string_view text);

  // "DATA|" ID | offset | size | kind | file name | description | source path |
  AnsiString ToText() const;
  // Reads ID, kind, file name, description and source path from a "DATA|" line; offset and
  // size never come from a line. False, and the item unchanged, for a line with another
  // prefix, an outsize line or a number that does not convert. Fields the line does not reach
  // keep their values.
  bool FromText(std::string_view line);

  // Adds the file's bytes at the end of the stream and points the item at them: offset, size
  // and ID; the source path and file name when they are empty; the kind by the extension
  // (".jpg"/".jpeg" winter photo, ".txt", ".rtf"; others leave it). False, with item and
  // stream unchanged, when the file cannot be read whole or the stream cannot take it.
  bool AppendFile(TMediaStream& mediaStream, const AnsiString& path, int32_t id);
  // Replaces the stream by a new one without this item's bytes. False, with the stream left
  // as it was, when there is no stream, the item's bytes are not inside it or a copy fails.
  // The caller then lowers the offsets of the items behind the cut.
  bool CutFromStream(std::unique_ptr<TMediaStream>& mediaStream) const;
  // Writes the item's bytes as the whole new file at path. True without writing when there
  // is no stream; false, with no file written, when the bytes are not inside the stream or
  // reading or writing fails.
  bool SaveToFile(const AnsiString& path, const TMediaStream* mediaStream) const;

  // Draws the item's JPEG picture centred in the box of the given size at the canvas origin,
  // scaled down to fit both width and height with its aspect kept when it is larger, else
  // at its own size. Nothing is drawn without a stream (true) or when the bytes are not
  // inside the stream or are not a JPEG picture (false).
  bool DrawPhoto(TCanvas& canvas, int boxWidth, int boxHeight, const TMediaStream* mediaStream) const;
  // Hides both controls, then loads a plain text item (kind 2) into the memo or an RTF item
  // (kind 3) into the rich edit, each cleared first, and shows that control. True when a
  // control was shown; false without a stream, for other kinds or when the bytes cannot be
  // read. Part of the forms library (model_ui).
  bool ShowText(QPlainTextEdit& memo, QTextEdit& richEdit, const TMediaStream* mediaStream) const;
};
