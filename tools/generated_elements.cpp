/*
 * Adds markings and media to a region held in memory. MarkWay can be repeated for the same trail
 * without leaving duplicates, while each successful AddMediaItem call appends another item.
 */
#include "tools/generated_elements.h"

#include <cstdio>
#include <memory>
#include <string>

#include "model/media_stream.h"

void MarkWay(THrana& way, int kind, int32_t code, const AnsiString& trailNumber) {
  TZnaceni& codes = kind == mkHiking ? *way.HikingCodes : kind == mkCycle ? *way.CycleCodes : *way.SkiCodes;
  if (!codes.Contains(code)) codes.Add(code);
  way.SetMarkingCode(kind, codes.FirstCode());
  if (trailNumber.empty()) return;
  // Spaces around both sides make whole numbers match: "12" is not found in "112 7".
  const AnsiString padded = " " + way.TrailNumbers + " ";
  if (padded.find(" " + trailNumber + " ") != AnsiString::npos) return;
  way.TrailNumbers = way.TrailNumbers.empty() ? trailNumber : way.TrailNumbers + " " + trailNumber;
}

TData* AddMediaItem(TOblast& map, int32_t id, const AnsiString& fileName, int32_t kind, std::string_view bytes) {
  if (map.MediaStream == nullptr) map.MediaStream = TMediaStream::Create();
  if (map.MediaStream == nullptr) return nullptr;
  std::string copy(bytes);
  FILE* source = copy.empty() ? nullptr : fmemopen(copy.data(), copy.size(), "rb");
  if (source == nullptr) return nullptr;
  auto item = std::make_unique<TData>();
  item->ID = id;
  item->FileName = fileName;
  item->Kind = kind;
  // Taken before the append, when the stream's end is where the new bytes will start: with 100
  // bytes stored, the offset is 100.
  item->Offset = map.MediaStream->Size();
  item->Size = map.MediaStream->AppendFrom(source);
  std::fclose(source);
  if (item->Size != static_cast<int64_t>(bytes.size())) return nullptr;
  map.Media->Add(item.get());
  return item.release();
}
