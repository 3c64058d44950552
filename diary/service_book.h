#pragma once
// The service book: its records in the order of addition (a loaded book in file order), the
// service file ".svs", and the filtered view of the book as list rows and price totals.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "diary/service_record.h"
#include "platform/text/ansi_string.h"
#include "platform/text/date_time.h"

class TListView;

// The filter of a view: dates by day, both inclusive; an empty bike or component matches
// every record, any other matches ignoring letter case.
struct TServiceFilter {
  TDateTime From = 0;
  TDateTime To = 0;
  AnsiString Bike;
  AnsiString Component;
};

class TServis {
 public:
  TServis() = default;
  TServis(const TServis&) = delete;
  TServis& operator=(const TServis&) = delete;

  int Count() const { return static_cast<int>(records_.size()); }
  TZaznam* Item(int index) const { return records_[static_cast<size_t>(index)].get(); }
  // Appends the record and takes it over.
  TZaznam* Add(std::unique_ptr<TZaznam> record);
  // Takes the record out of the book and deletes it.
  void Remove(TZaznam* record);

  // The whole book, written atomically; false when it could not be written (the old file
  // then stays as it was).
  bool SaveToFile(const AnsiString& path) const;
  // Appends the file's records; false when it cannot be read (the book unchanged). A date
  // or price that does not convert raises EConvertError; the records before it stay.
  bool LoadFromFile(const AnsiString& path);
  // The file's bytes, and the same reading from bytes.
  std::string FileBytes() const;
  void ReadBytes(std::string_view bytes);

  // One row per matching record, in book order, after clearing the list.
  void FillList(const TServiceFilter& filter, TListView& listView);
  // The matching records' prices summed per currency: "30  + 120 Kč + 50 EUR", the sum of
  // records without a currency first, then the currencies in the order the records bring
  // them (letter case counts); "0" when nothing is priced.
  AnsiString PriceTotals(const TServiceFilter& filter) const;

 private:
  std::vector<std::unique_ptr<TZaznam>> records_;
};

// Whether the record passes the filter.
bool Matches(const TZaznam& record, const TServiceFilter& filter);
