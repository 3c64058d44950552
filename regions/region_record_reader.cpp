#include "regions/region_record_reader.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "model/bulk_slabs.h"
#include "model/tagged_field_splitter.h"
#include "platform/files/page_release.h"
#include "regions/region.h"
#include "regions/region_sections.h"

namespace {

constexpr size_t kMaxThreads = 8;
constexpr size_t kMinRecordsPerPart = 2000;
// Parts are taken by the threads as they come free, in file order; with several parts to a
// thread the bytes of the parts handed over go back while later parts are still being built.
constexpr size_t kPartsPerThread = 4;
constexpr size_t kReleaseStep = size_t{4} << 20;
// A part gives back the pages of the records it has built as it goes: the parts being built
// side by side would otherwise hold their bytes beside the elements made of them.
constexpr size_t kPartReleaseStep = size_t{128} << 10;

// Offsets from the section's base, in 32 bits: a map's section can hold millions of records.
struct TRecordSpan {
  uint32_t Begin;  // the record's first tag
  uint32_t End;    // just behind its last terminator
};

// Hands each field value of one record to onField.
template <class OnField>
void ForEachField(std::string_view record, OnField onField) {
  TTaggedFieldSplitter splitter(record, TTaggedFieldSplitter::TStart::Tag);
  for (TTaggedFieldEvent ev; splitter.Next(ev);) {
    if (ev.Kind == TTaggedFieldEventKind::Field) onField(ev.Tag, ev.Value);
  }
}

// A section's record spans in blocks of a fixed number: none is copied as the list grows, and
// the blocks of the records already built go back while the rest are being built.
class TRecordSpans {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const TRecordSpan& operator[](size_t i) const { return blocks_[i >> kShift][i & kMask]; }
  void push_back(TRecordSpan span) {
    if ((size_ & kMask) == 0) blocks_.push_back(std::make_unique<TRecordSpan[]>(kMask + 1));
    blocks_.back()[size_ & kMask] = span;
    ++size_;
  }
  void clear() {
    blocks_.clear();
    size_ = 0;
  }
  // Frees the blocks that hold only records before index, which must not be read again.
  void ReleaseBefore(size_t index) {
    for (size_t block = 0; block < (index >> kShift) && block < blocks_.size(); ++block) blocks_[block].reset();
  }

 private:
  static constexpr size_t kShift = 14;
  static constexpr size_t kMask = (size_t{1} << kShift) - 1;

  std::vector<std::unique_ptr<TRecordSpan[]>> blocks_;
  size_t size_ = 0;
};

}  // namespace

struct TRegionRecordReader::TSection {
  uint8_t Byte = 0;
  size_t Base = 0;       // the offset the records' spans count from
  TRecordSpans Records;  // complete records only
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

// A way's points are read into lists that one thread reuses from way to way, then copied into
// blocks of just their number: the way's own lists would grow block by block and be packed
// again, allocating and freeing twice as often.
class TWayPointLists {
 public:
  void Lend(THrana& way) {
    *way.Shape = std::move(shape_);
    *way.Profile = std::move(profile_);
  }
  void TakeBack(THrana& way) {
    shape_ = std::move(*way.Shape);
    profile_ = std::move(*way.Profile);
    way.Shape->AssignPacked(shape_);
    way.Profile->AssignPacked(profile_);
    shape_.ClearKeepingBlocks();
    profile_.ClearKeepingBlocks();
  }

 private:
  TBody shape_;
  TBody profile_;
};

// Builds the elements of records[first, last); stops at the first record that raises. bytes
// are the section's from its base on. Nothing reads a record's bytes again once its element is
// built, so with ReleaseReadBytes their pages go back (those shared with the parts beside go
// when the parts are taken in order).
template <class Parsed, class Element>
Parsed ParseRecords(std::string_view bytes, size_t base, const TRecordSpans& records, size_t first,
                    size_t last, const TRegionReadRules& rules) {
  Parsed parsed;
  parsed.End = base + records[last - 1].End;
  parsed.Elements.reserve(last - first);
  if constexpr (std::is_same_v<Element, TUzel>) parsed.Keys.reserve(last - first);
  std::string scratch;
  [[maybe_unused]] TWayPointLists pointLists;
  size_t released = records[first].Begin;
  const auto release = [&](size_t end) {
    if (!rules.ReleaseReadBytes) return;
    ReleaseWholePages(bytes.substr(released, end - released));
    released = end;
  };
  try {
    for (size_t i = first; i < last; ++i) {
      if (records[i].Begin - released >= kPartReleaseStep) release(records[i].Begin);
      auto element = std::make_unique<Element>();
      if constexpr (std::is_same_v<Element, THrana>) pointLists.Lend(*element);
      ForEachField(bytes.substr(records[i].Begin, records[i].End - records[i].Begin), [&](int tag, std::string_view value) {
        ReadRecordField(*element, tag, RuleValue(value, rules, scratch), rules.Shift);
      });
      if constexpr (std::is_same_v<Element, THrana>) pointLists.TakeBack(*element);
      FinishRecordElement(*element, rules);
      parsed.Elements.push_back(std::move(element));
    }
  } catch (...) {
    parsed.Failure = std::current_exception();
  }
  if constexpr (std::is_same_v<Element, TUzel>) {
    // After the places, not beside each one: freed once the places are in the list, the keys
    // then leave whole free pages that go back, not holes between the names' bytes.
    try {
      for (const auto& place : parsed.Elements) parsed.Keys.push_back(TUkazateleNaUzly::NameKey(place.get()));
    } catch (...) {
      if (!parsed.Failure) parsed.Failure = std::current_exception();
      parsed.Elements.resize(parsed.Keys.size());
    }
  }
  release(records[last - 1].End);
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
    InsertPlaces();
    throw;
  }
  InsertPlaces();
  return routeAt;
}

size_t TRegionRecordReader::ReadSections(std::string_view bytes, TProgressShare& progress) {
  // Each section is read once its records are located, before the next is scanned: a damaged
  // header ends the read at once, and only one section's record list is ever held.
  TTaggedFieldSplitter splitter(bytes);
  std::optional<TSection> section;
  size_t begin = 0;
  for (TTaggedFieldEvent ev; splitter.NextRecordEdge(ev);) {
    switch (ev.Kind) {
      case TTaggedFieldEventKind::Section:
        if (section) ReadSection(bytes, *section, progress);
        if (ev.Section == rsRoute && rules_.StopAtRoute) return splitter.Offset();
        section.emplace().Byte = ev.Section;
        section->Base = splitter.Offset();
        break;
      case TTaggedFieldEventKind::RecordStart: begin = splitter.Offset() - 1; break;
      case TTaggedFieldEventKind::Field: break;
      case TTaggedFieldEventKind::RecordEnd:
        if (Taken(section->Byte)) AddRecord(bytes, *section, begin, splitter.Offset(), progress);
        break;
    }
  }
  cutShort_ = splitter.InsideRecord();
  // A header cut off by the end keeps the fields completed before the cut, as the header-only
  // reader keeps them; a cut element is dropped.
  if (section && section->Byte == rsHeader && splitter.InsideRecord() && Taken(rsHeader)) {
    AddRecord(bytes, *section, begin, bytes.size(), progress);
  }
  if (section) ReadSection(bytes, *section, progress);
  return std::string_view::npos;
}

void TRegionRecordReader::AddRecord(std::string_view bytes, TSection& section, size_t begin, size_t end,
                                    TProgressShare& progress) {
  if (end - section.Base > UINT32_MAX) {
    // A section past what the spans reach is read in pieces, as if each were a section.
    ReadSection(bytes, section, progress);
    section.Records.clear();
    section.Base = begin;
  }
  section.Records.push_back({static_cast<uint32_t>(begin - section.Base), static_cast<uint32_t>(end - section.Base)});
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

void TRegionRecordReader::ReadSection(std::string_view bytes, TSection& section, TProgressShare& progress) {
  switch (section.Byte) {
    case rsHeader: ReadHeaderRecords(bytes, section); break;
    case rsPlaces:
      ReadElementRecords<TUzel>(bytes, section, progress);
      // Inserted now, not when the read ends, so that their keys are not held beside the ways.
      InsertPlaces();
      break;
    case rsWays: ReadElementRecords<THrana>(bytes, section, progress); break;
    case rsMedia: ReadElementRecords<TData>(bytes, section, progress); break;
    case rsObjects: ReadElementRecords<TEntita>(bytes, section, progress); break;
    default: break;
  }
}

void TRegionRecordReader::ReadHeaderRecords(std::string_view bytes, const TSection& section) {
  std::string scratch;
  const std::string_view records = bytes.substr(section.Base);
  for (size_t i = 0; i < section.Records.size(); ++i) {
    const TRecordSpan& record = section.Records[i];
    ForEachField(records.substr(record.Begin, record.End - record.Begin), [&](int tag, std::string_view value) {
      map_.ReadHeaderField(tag, RuleValue(value, rules_, scratch));
    });
  }
}

template <class Element>
void TRegionRecordReader::ReadElementRecords(std::string_view bytes, TSection& section, TProgressShare& progress) {
  const TRecordSpans& records = section.Records;
  if (records.empty()) return;
  if constexpr (std::is_same_v<Element, TUzel>) {
    // Grown by doubling, the two lists would hold up to twice the room at the peak of a load.
    places_.reserve(places_.size() + records.size());
    keyed_.reserve(keyed_.size() + records.size());
  } else if constexpr (std::is_same_v<Element, THrana>) {
    map_.Ways->Reserve(static_cast<size_t>(map_.Ways->Count()) + records.size());
  } else if constexpr (std::is_same_v<Element, TEntita>) {
    map_.Objects->Reserve(static_cast<size_t>(map_.Objects->Count()) + records.size());
  }
  const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxThreads);
  const size_t parts = std::clamp<size_t>(records.size() / kMinRecordsPerPart, 1, threads * kPartsPerThread);
  std::vector<std::promise<TParsed<Element>>> made(parts);
  std::vector<std::future<TParsed<Element>>> results;
  for (auto& part : made) results.push_back(part.get_future());
  std::atomic<size_t> next{0};
  // The elements and what they hold go into slabs, at the base's alignment.
  static_assert(alignof(Element) <= alignof(TZakladniInfo));
  const auto build = [&] {
    const TBulkPlacement inBulk;
    for (size_t part; (part = next.fetch_add(1)) < parts;) {
      made[part].set_value(ParseRecords<TParsed<Element>, Element>(bytes.substr(section.Base), section.Base, records,
                                                                  records.size() * part / parts,
                                                                  records.size() * (part + 1) / parts, rules_));
    }
  };
  // Declared last, so that leaving early waits for the threads before what they use goes.
  std::vector<std::future<void>> running;
  for (size_t thread = 0; thread < std::min(threads, parts); ++thread) {
    running.push_back(std::async(parts > 1 ? std::launch::async : std::launch::deferred, build));
  }
  if (parts == 1) running.front().get();
  // In file order: an error ends the read where a record-by-record read would have ended.
  for (size_t part = 0; part < parts; ++part) {
    TParsed<Element> parsed = results[part].get();
    Take(parsed);
    // No part being built reads spans before its own.
    section.Records.ReleaseBefore(records.size() * (part + 1) / parts);
    progress.Step(static_cast<long long>(parsed.End), static_cast<long long>(bytes.size()));
    if (parsed.Failure) {
      next = parts;  // no part behind the error is begun
      std::rethrow_exception(parsed.Failure);
    }
    // In steps of some size: each release interrupts the threads still building.
    if (rules_.ReleaseReadBytes && parsed.End - released_ >= kReleaseStep) {
      ReleaseWholePages(bytes.substr(released_, parsed.End - released_));
      released_ = parsed.End;
    }
  }
}

void TRegionRecordReader::Take(TParsed<TUzel>& parsed) {
  for (size_t i = 0; i < parsed.Elements.size(); ++i) {
    places_.push_back(std::move(parsed.Elements[i]));
    keyed_.push_back({places_.back().get(), std::move(parsed.Keys[i])});
  }
}

void TRegionRecordReader::InsertPlaces() {
  map_.Places->InsertSortedByName(std::move(keyed_));
  for (auto& place : places_) static_cast<void>(place.release());  // the map's list owns them now
  places_ = decltype(places_)();  // the room goes too
  keyed_ = decltype(keyed_)();
  // The keys' pages: the ways that follow are made in slabs, not in what the keys leave free.
  ReleaseFreeHeapPages();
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
