#include "regions/region_record_reader.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "model/tagged_field_splitter.h"
#include "regions/region.h"
#include "regions/region_sections.h"

namespace {

constexpr size_t kMaxThreads = 8;
constexpr size_t kMinRecordsPerPart = 2000;

struct TRecordSpan {
  size_t Begin;  // the record's first tag
  size_t End;    // just behind its last terminator
};

// Hands each field value of one record to onField.
template <class OnField>
void ForEachField(std::string_view record, OnField onField) {
  TTaggedFieldSplitter splitter(record, TTaggedFieldSplitter::TStart::Tag);
  for (TTaggedFieldEvent ev; splitter.Next(ev);) {
    if (ev.Kind == TTaggedFieldEventKind::Field) onField(ev.Tag, ev.Value);
  }
}

}  // namespace

struct TRegionRecordReader::TSection {
  uint8_t Byte = 0;
  std::vector<TRecordSpan> Records;  // complete records not yet handed to a part
};

template <class Element>
struct TRegionRecordReader::TParsed {
  std::vector<std::unique_ptr<Element>> Elements;
  // Places: the collation keys of their display names.
  std::vector<std::string> Keys;
  std::exception_ptr Failure;  // raised by the record that follows the last element
  size_t End = 0;              // the offset behind the last record of the run
};

namespace {

// Builds the elements of records[first, last); stops at the first record that raises.
template <class Parsed, class Element>
Parsed ParseRecords(std::string_view bytes, const std::vector<TRecordSpan>& records, size_t first, size_t last,
                    const TRegionReadRules& rules) {
  Parsed parsed;
  parsed.End = records[last - 1].End;
  std::string scratch;
  try {
    for (size_t i = first; i < last; ++i) {
      auto element = std::make_unique<Element>();
      ForEachField(bytes.substr(records[i].Begin, records[i].End - records[i].Begin), [&](int tag, std::string_view value) {
        ReadRecordField(*element, tag, RuleValue(value, rules, scratch), rules.Shift);
      });
      FinishRecordElement(*element, rules);
      if constexpr (std::is_same_v<Element, TUzel>)
        parsed.Keys.push_back(TUkazateleNaUzly::NameKey(element.get()));
      parsed.Elements.push_back(std::move(element));
    }
  } catch (...) {
    parsed.Failure = std::current_exception();
  }
  return parsed;
}

}  // namespace

TRegionRecordReader::TRegionRecordReader(TOblast& map, const TRegionReadRules& rules)
    : map_(map), rules_(rules) {}

size_t TRegionRecordReader::Read(std::string_view bytes, TProgressShare progress) {
  size_t routeAt = std::string_view::npos;
  try {
    routeAt = ReadSections(bytes, progress);
  } catch (...) {
    running_.clear();  // waits for the parts still parsing
    InsertPlaces();
    throw;
  }
  InsertPlaces();
  return routeAt;
}

size_t TRegionRecordReader::ReadSections(std::string_view bytes, TProgressShare& progress) {
  // Runs of records are parsed on other threads while the scan goes on; they are taken in
  // file order, so a damaged record ends the read where a record-by-record read would end.
  TTaggedFieldSplitter splitter(bytes);
  std::optional<TSection> section;
  size_t begin = 0;
  for (TTaggedFieldEvent ev; splitter.NextRecordEdge(ev);) {
    switch (ev.Kind) {
      case TTaggedFieldEventKind::Section:
        if (section) EndSection(bytes, *section, progress);
        if (ev.Section == rsRoute && rules_.StopAtRoute) {
          FinishParts();
          return splitter.Offset();
        }
        section.emplace().Byte = ev.Section;
        break;
      case TTaggedFieldEventKind::RecordStart: begin = splitter.Offset() - 1; break;
      case TTaggedFieldEventKind::Field: break;
      case TTaggedFieldEventKind::RecordEnd:
        if (Taken(section->Byte)) {
          section->Records.push_back({begin, splitter.Offset()});
          if (section->Byte != rsHeader && section->Records.size() == kMinRecordsPerPart) {
            StartPart(bytes, *section, progress);
          }
        }
        break;
    }
  }
  cutShort_ = splitter.InsideRecord();
  // A header cut off by the end keeps the fields completed before the cut, as the header-only
  // reader keeps them; a cut element is dropped.
  if (section && section->Byte == rsHeader && splitter.InsideRecord() && Taken(rsHeader)) {
    section->Records.push_back({begin, bytes.size()});
  }
  if (section) EndSection(bytes, *section, progress);
  FinishParts();
  return std::string_view::npos;
}

bool TRegionRecordReader::Taken(uint8_t section) const {
  switch (section) {
    case rsHeader: return rules_.Header;
    case rsPlaces:
    case rsWays: return rules_.PlacesAndWays;
    case rsMedia:
    case rsObjects: return true;
    default: return false;  // another section's records are passed over
  }
}

void TRegionRecordReader::EndSection(std::string_view bytes, TSection& section, TProgressShare& progress) {
  if (section.Byte == rsHeader) {
    FinishParts();  // the header goes into the map at once, so only after what came before it
    ReadHeaderRecords(bytes, section);
  } else {
    StartPart(bytes, section, progress);
  }
}

void TRegionRecordReader::StartPart(std::string_view bytes, TSection& section, TProgressShare& progress) {
  if (section.Records.empty()) return;
  switch (section.Byte) {
    case rsPlaces: StartPartOf<TUzel>(bytes, section, progress); break;
    case rsWays: StartPartOf<THrana>(bytes, section, progress); break;
    case rsMedia: StartPartOf<TData>(bytes, section, progress); break;
    case rsObjects: StartPartOf<TEntita>(bytes, section, progress); break;
    default: break;
  }
  section.Records.clear();
}

void TRegionRecordReader::ReadHeaderRecords(std::string_view bytes, const TSection& section) {
  std::string scratch;
  for (const TRecordSpan& record : section.Records) {
    ForEachField(bytes.substr(record.Begin, record.End - record.Begin), [&](int tag, std::string_view value) {
      map_.ReadHeaderField(tag, RuleValue(value, rules_, scratch));
    });
  }
}

template <class Element>
void TRegionRecordReader::StartPartOf(std::string_view bytes, TSection& section, TProgressShare& progress) {
  // A short run (a small section, or a section's last) is parsed on this thread when taken.
  const auto policy = section.Records.size() < kMinRecordsPerPart ? std::launch::deferred : std::launch::async;
  auto parsing = std::make_shared<std::future<TParsed<Element>>>(
      std::async(policy, [this, bytes, records = std::move(section.Records)] {
        return ParseRecords<TParsed<Element>, Element>(bytes, records, 0, records.size(), rules_);
      }));
  running_.push_back([this, parsing, &progress, total = bytes.size()] {
    TParsed<Element> parsed = parsing->get();
    Take(parsed);
    progress.Step(static_cast<long long>(parsed.End), static_cast<long long>(total));
    if (parsed.Failure) std::rethrow_exception(parsed.Failure);
  });
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxThreads);
  if (running_.size() > threads) FinishOldest();
}

void TRegionRecordReader::FinishOldest() {
  const std::function<void()> take = std::move(running_.front());
  running_.pop_front();
  take();
}

void TRegionRecordReader::FinishParts() {
  while (!running_.empty()) FinishOldest();
}

void TRegionRecordReader::Take(TParsed<TUzel>& parsed) {
  for (size_t i = 0; i < parsed.Elements.size(); ++i) {
    places_.push_back(std::move(parsed.Elements[i]));
    placeKeys_.push_back(std::move(parsed.Keys[i]));
  }
}

void TRegionRecordReader::InsertPlaces() {
  std::vector<TUkazateleNaUzly::TKeyedPlace> keyed;
  keyed.reserve(places_.size());
  for (size_t i = 0; i < places_.size(); ++i) keyed.push_back({places_[i].get(), std::move(placeKeys_[i])});
  map_.Places->InsertSortedByName(std::move(keyed));
  for (auto& place : places_) static_cast<void>(place.release());  // the map's list owns them now
  places_.clear();
  placeKeys_.clear();
}

void TRegionRecordReader::Take(TParsed<THrana>& parsed) {
  for (auto& way : parsed.Elements) map_.Ways->Add(way.release());
}

// Every media record is kept, also the one at offset 0: it is the media file's first item.
void TRegionRecordReader::Take(TParsed<TData>& parsed) {
  for (auto& item : parsed.Elements) map_.Media->Add(item.release());
}

void TRegionRecordReader::Take(TParsed<TEntita>& parsed) {
  for (auto& object : parsed.Elements) map_.Objects->Add(object.release());
}
