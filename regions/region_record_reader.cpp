#include "regions/region_record_reader.h"

#include <limits>

#include "model/tagged_field_splitter.h"
#include "platform/text/numbers.h"
#include "regions/region.h"
#include "regions/region_sections.h"

namespace {

// Region files of one old generation carry this text where "30" was meant.
constexpr std::string_view kLegacyText = "18.$92822";
constexpr std::string_view kLegacyRepair = "30";

int32_t Shifted(int32_t id, int32_t shift) {
  if (id < 0 || shift == 0) return id;
  const int64_t raised = int64_t{id} + shift;
  if (raised > std::numeric_limits<int32_t>::max()) throw EConvertError("merged ID out of range");
  return static_cast<int32_t>(raised);
}

}  // namespace

size_t TRegionRecordReader::Read(std::string_view bytes, TProgressShare progress) {
  TTaggedFieldSplitter splitter(bytes);
  size_t nextProgress = rules_.ProgressStep;
  for (TTaggedFieldEvent ev; splitter.Next(ev);) {
    switch (ev.Kind) {
      case TTaggedFieldEventKind::Section:
        if (ev.Section == rsRoute && rules_.StopAtRoute) return splitter.Offset();
        StartSection(ev.Section);
        break;
      case TTaggedFieldEventKind::RecordStart: StartRecord(); break;
      case TTaggedFieldEventKind::Field: ReadField(ev.Tag, ev.Value); break;
      case TTaggedFieldEventKind::RecordEnd: FinishRecord(); break;
    }
    if (splitter.Offset() >= nextProgress) {
      progress.Step(static_cast<int64_t>(splitter.Offset()), static_cast<int64_t>(bytes.size()));
      nextProgress = (splitter.Offset() / rules_.ProgressStep + 1) * rules_.ProgressStep;
    }
  }
  // Whatever was under construction is dropped with its record.
  place_.reset();
  way_.reset();
  media_.reset();
  object_.reset();
  return std::string_view::npos;
}

void TRegionRecordReader::StartSection(uint8_t section) {
  section_ = section;
  switch (section) {
    case rsHeader: taken_ = rules_.Header; break;
    case rsPlaces:
    case rsWays: taken_ = rules_.PlacesAndWays; break;
    case rsMedia:
    case rsObjects: taken_ = true; break;
    default: taken_ = false; break;
  }
}

void TRegionRecordReader::StartRecord() {
  if (!taken_) return;
  switch (section_) {
    case rsPlaces:
      if (!place_) place_ = std::make_unique<TUzel>();
      break;
    case rsWays:
      if (!way_) way_ = std::make_unique<THrana>();
      break;
    case rsMedia:
      if (!media_) media_ = std::make_unique<TData>();
      break;
    case rsObjects:
      if (!object_) object_ = std::make_unique<TEntita>();
      break;
    default: break;
  }
}

void TRegionRecordReader::ReadField(int tag, std::string_view value) {
  if (!taken_) return;
  if (rules_.RepairLegacyText) {
    if (const size_t at = value.rfind(kLegacyText); at != std::string_view::npos) {
      repaired_.assign(kLegacyRepair).append(value.substr(at + kLegacyText.size()));
      value = repaired_;
    }
  }
  const TIdShift& shift = rules_.Shift;
  switch (section_) {
    case rsHeader: map_.ReadHeaderField(tag, value); break;
    case rsPlaces:
      place_->ReadField(tag, value);
      if (tag == 0) place_->ID = Shifted(place_->ID, shift.Place);
      if (tag == 8 && !place_->MediaIds.empty()) place_->MediaIds.back() = Shifted(place_->MediaIds.back(), shift.Media);
      break;
    case rsWays:
      way_->ReadField(tag, value);
      if (tag == 0) way_->ID = Shifted(way_->ID, shift.Way);
      if (tag == 1) way_->Place1Id = Shifted(way_->Place1Id, shift.Place);
      if (tag == 2) way_->Place2Id = Shifted(way_->Place2Id, shift.Place);
      break;
    case rsMedia:
      media_->ReadField(tag, value);
      if (tag == 0) media_->ID = Shifted(media_->ID, shift.Media);
      break;
    case rsObjects:
      object_->ReadField(tag, value);
      if (tag == 0) object_->ID = Shifted(object_->ID, shift.Object);
      break;
    default: break;
  }
}

void TRegionRecordReader::FinishRecord() {
  if (!taken_) return;
  switch (section_) {
    case rsPlaces: map_.Places->InsertSortedByName(place_.release()); break;
    case rsWays: map_.Ways->Add(way_.release()); break;
    // Every media record is kept, also the one at offset 0: it is the media file's first item.
    case rsMedia: map_.Media->Add(media_.release()); break;
    case rsObjects:
      if (rules_.DefaultNameModes && object_->NameDisplayMode == ndmUnset) {
        object_->NameDisplayMode = object_->DefaultNameDisplayMode();
      }
      map_.Objects->Add(object_.release());
      break;
    default: break;
  }
}
