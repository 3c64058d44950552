#pragma once
// Takes the records of a region file's bytes into a map by a set of rules: the state machine
// shared by the full reader and the merge reader.
//
// The records of a section are first located; the elements of a large section are then built
// in parts on several threads (building them, numbers above all, is most of a load) and
// handed to the map's lists in file order on the calling thread, so the map ends as a
// record-by-record read would leave it, also when a record raises an error. The places of a
// section go into the name-ordered list together when the section ends (or the read does),
// in the order their inserts one by one would give.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/ansi_string.h"
#include "model/place_list.h"
#include "platform/ui/progress_bar.h"
#include "regions/region_record_fields.h"

class TOblast;

class TRegionRecordReader {
 public:
  TRegionRecordReader(TOblast& map, const TRegionReadRules& rules);

  // Reads the records into the map; a record cut off by the end of the data is dropped.
  // Returns the offset just behind a route section byte when StopAtRoute met one, else npos.
  // A number that does not convert raises EConvertError; the records before it stay in the
  // map, the one that raised it is dropped and nothing after it is read.
  size_t Read(std::string_view bytes, TProgressShare progress);
  // Whether the last Read met the end of the data inside a record.
  bool CutShort() const { return cutShort_; }

 private:
  struct TSection;  // a section byte and where its records lie
  template <class Element>
  struct TParsed;  // the elements of a run of records

  size_t ReadSections(std::string_view bytes, TProgressShare& progress);
  // Adds the record [begin, end) to the section's spans.
  void AddRecord(std::string_view bytes, TSection& section, size_t begin, size_t end, TProgressShare& progress);
  bool Taken(uint8_t section) const;
  void ReadSection(std::string_view bytes, TSection& section, TProgressShare& progress);
  void ReadHeaderRecords(std::string_view bytes, const TSection& section);
  template <class Element>
  void ReadElementRecords(std::string_view bytes, TSection& section, TProgressShare& progress);
  void Take(TParsed<TUzel>& parsed);
  void Take(TParsed<THrana>& parsed);
  void Take(TParsed<TData>& parsed);
  void Take(TParsed<TEntita>& parsed);

  // The places read, inserted into the map's list in one pass when their section ends or the
  // read ends, however it ends; the collation keys of their display names, computed by the parts.
  void InsertPlaces();

  TOblast& map_;
  const TRegionReadRules rules_;
  // Owners of the places until they are inserted; keyed_ holds the same places with their keys,
  // in the form the insert takes, so that no copy of them all is made at the end.
  std::vector<std::unique_ptr<TUzel>> places_;
  std::vector<TUkazateleNaUzly::TKeyedPlace> keyed_;
  bool cutShort_ = false;
  size_t released_ = 0;  // the bytes before are given back, under ReleaseReadBytes
};
