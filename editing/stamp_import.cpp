/*
 * Turns the stamps of a CSV or XML file into places of a region. Both readers fill a fresh TUzel
 * per stamp and pass it to a shared TStampRun, which ignores it, updates a place with it or adds
 * it. The stamp's number travels in Altitude, and that is what existing places are matched by. The
 * run opens its journal group when constructed and needs Finish on the way out; a number that
 * cannot be converted ends the reading, while stamps judged before it stay in the region.
 */
#include "editing/stamp_import.h"

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "model/place.h"
#include "platform/files/file_io.h"
#include "platform/text/encoding.h"
#include "platform/text/numbers.h"
#include "platform/ui/progress_bar.h"
#include "regions/journal_lines.h"
#include "regions/region.h"

namespace {

constexpr int32_t kStampImportance = 6;
// Columns of the CSV list without the coordinate headers.
constexpr int kDefaultLatitudeColumn = 31;
constexpr int kDefaultLongitudeColumn = 32;
// Lines up to this one are searched for the coordinate headers and yield no stamps.
constexpr int kHeaderLines = 4;

std::unique_ptr<TUzel> NewStamp() {
  auto stamp = std::make_unique<TUzel>();
  stamp->PlaceType = TouristStampPlaceType;
  stamp->Importance = kStampImportance;
  return stamp;
}

// The list may write a decimal comma: "49,5" is converted as "49.5". A failed conversion raises
// EConvertError, which the importer catches to end the run.
double Coordinate(std::string_view text) {
  AnsiString value(text);
  for (char& c : value) {
    if (c == ',') c = '.';
  }
  return StrToFloat(value);
}

// The run's journal group and counts: each stamp judged against the map.
class TStampRun {
 public:
  TStampRun(TOblast& region, TProgressBar* progress, size_t size)
      : region_(region), progress_(progress), size_(size) {
    region_.AddJournalEntry(AnsiString(JournalGroupStart));
    opened_ = region_.Journal.Count();
  }

  // Takes the stamp over; unless it is added as a place, it is destroyed on return.
  void Judge(std::unique_ptr<TUzel> stamp) {
    // The comparisons are strict, so a stamp exactly on the region's border counts as outside.
    const bool inside = region_.West < stamp->Longitude && stamp->Longitude < region_.East &&
                        region_.South < stamp->Latitude && stamp->Latitude < region_.North;
    if (!inside) return;
    // Place type and number together identify the stamp. An update replaces the four texts and
    // leaves the place's ID and position as they are; it is journalled and counted even if the
    // texts were equal.
    for (TUzel* place : *region_.Places) {
      if (place->PlaceType != TouristStampPlaceType || place->Altitude != stamp->Altitude) continue;
      const AnsiString before = place->ToText();
      place->Name = stamp->Name;
      place->Note = stamp->Note;
      place->BriefNote = stamp->BriefNote;
      place->Description = stamp->Description;
      region_.AddJournalEntry(AnsiString(JournalChangePrefix) + before + AnsiString(JournalChangeSeparator) +
                              place->ToText());
      ++count_.Updated;
      return;
    }
    // The highest ID is looked up once, at the first added stamp, and counted up from there: with
    // 57 as the highest, the new places get 58, 59 and so on. This holds as long as nothing else
    // adds places during the run.
    if (nextId_ < 0) nextId_ = region_.Places->MaxId() + 1;
    stamp->ID = nextId_++;
    // Released so that the place outlives this call; the region's list holds the pointer from here
    // on.
    TUzel* added = stamp.release();
    region_.Places->InsertSortedByName(added);
    region_.AddJournalEntry(AnsiString(JournalCreatePrefix) + added->ToText());
    ++count_.Added;
  }

  void Progress(size_t bytesRead) {
    // The + 1 keeps an empty file from dividing by zero. It also suits the CSV reader, whose
    // position ends one past a last line without a line break: for 999 bytes, 1000 * 100 / 1000 =
    // 100.
    if (progress_ != nullptr) progress_->SetPosition(static_cast<int>(bytesRead * 100 / (size_ + 1)));
  }

  TStampImportCount Finish(bool damaged) {
    // Compared with the count taken just after opening: no further entry means no stamp was added
    // or updated, and the opening entry is dropped.
    if (region_.Journal.Count() > opened_) {
      region_.AddJournalEntry(AnsiString(JournalGroupEnd));
    } else {
      region_.DropLastJournalEntry();
    }
    count_.Damaged = damaged;
    return count_;
  }

 private:
  TOblast& region_;
  TProgressBar* progress_;
  size_t size_;
  int opened_ = 0;
  int32_t nextId_ = -1;
  TStampImportCount count_;
};

// The fields of one line. A field that begins with a quote is read as RFC 4180 says; every
// other one loses its quotes wherever they stand. A quote still open at the line end makes
// the whole line read the plain way, every ";" ending a field.
std::vector<std::string> CsvFields(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  size_t i = 0;
  bool unbalanced = false;
  // The position may equal the size, so that "a;" yields "a" and an empty field, and an empty line
  // yields one empty field.
  while (i <= line.size()) {
    field.clear();
    if (i < line.size() && line[i] == '"') {
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        if (line[i] != '"') {
          field += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          closed = true;
          ++i;
          break;
        }
      }
      if (!closed) {
        unbalanced = true;
        break;
      }
    }
    // Also picks up what follows a closing quote: "x;y" in quotes followed by z gives the field
    // x;yz.
    for (; i < line.size() && line[i] != ';'; ++i) {
      if (line[i] != '"') field += line[i];
    }
    fields.push_back(field);
    ++i;
  }
  if (!unbalanced) return fields;
  // The fields read so far are thrown away and the line is split anew: x;"a;b gives x, a and b.
  fields.clear();
  field.clear();
  for (char c : line) {
    if (c == ';') {
      fields.push_back(field);
      field.clear();
    } else if (c != '"') {
      field += c;
    }
  }
  fields.push_back(field);
  return fields;
}

}  // namespace

std::optional<TStampImportCount> ImportTouristStampsCsv(TOblast& region, const AnsiString& fileName,
                                                        TProgressBar* progress) {
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  // Returns before the run exists, so an unreadable file leaves the journal untouched.
  if (!bytes) return std::nullopt;
  TStampRun run(region, progress, bytes->size());
  int latitudeColumn = kDefaultLatitudeColumn;
  int longitudeColumn = kDefaultLongitudeColumn;
  size_t start = 0;
  int lineNumber = 0;
  try {
    while (start < bytes->size()) {
      // Lines are cut before quotes are looked at, so a quoted field cannot span two lines; its
      // open quote sends the line to the plain reading in CsvFields.
      size_t end = bytes->find('\n', start);
      if (end == std::string::npos) end = bytes->size();
      std::string line = bytes->substr(start, end - start);
      std::erase(line, '\r');
      start = end + 1;
      ++lineNumber;
      const std::vector<std::string> fields = CsvFields(line);
      if (lineNumber <= kHeaderLines) {
        for (size_t column = 0; column < fields.size(); ++column) {
          if (fields[column] == "GPS - lat") latitudeColumn = static_cast<int>(column);
          if (fields[column] == "GPS - lng") longitudeColumn = static_cast<int>(column);
        }
        run.Progress(start);
        continue;
      }
      std::unique_ptr<TUzel> stamp = NewStamp();
      for (size_t c = 0; c < fields.size(); ++c) {
        const std::string& field = fields[c];
        const int column = static_cast<int>(c);
        // Skipping empty fields keeps them from the number conversions and keeps blank lines out
        // of the note.
        if (field.empty()) continue;
        // The order of these tests matters: the default coordinate columns 31 and 32 also lie in
        // the note ranges below and would end up in the note if those came first. Column 5 starts
        // the note by assignment, and the later columns append to it.
        if (column == 0) {
          stamp->Altitude = StrToInt(field);
        } else if (column == 1) {
          stamp->Name = field;
        } else if (column == 5) {
          stamp->BriefNote = stamp->Description = "Prodejn\xED m\xEDsto: " + field;
          stamp->Note = field + "\n";
        } else if (column == latitudeColumn) {
          stamp->Latitude = Coordinate(field);
        } else if (column == longitudeColumn) {
          stamp->Longitude = Coordinate(field);
        } else if (column >= 6 && column <= 32 && column % 2 == 0) {
          stamp->Note += "  " + field + "\n";
        } else if (column >= 7 && column <= 33) {
          stamp->Note += field + "\n";
        }
      }
      run.Judge(std::move(stamp));
      run.Progress(start);
    }
  } catch (const EConvertError&) {
    // The stamp being read is dropped; the ones judged earlier stay, inside a properly closed
    // group.
    return run.Finish(true);
  }
  return run.Finish(false);
}

std::optional<TStampImportCount> ImportTouristStampsXml(TOblast& region, const AnsiString& fileName,
                                                        TProgressBar* progress) {
  const std::optional<std::string> bytes = ReadFileBytes(fileName);
  if (!bytes) return std::nullopt;
  TStampRun run(region, progress, bytes->size());
  pugi::xml_document document;
  // A file cut short keeps the stamps read before the cut.
  document.load_buffer(bytes->data(), bytes->size(), pugi::parse_default, pugi::encoding_utf8);
  // Gathered at whatever depth they stand, in document order, before the first one is judged.
  std::vector<pugi::xml_node> stamps;
  struct TCollect : pugi::xml_tree_walker {
    std::vector<pugi::xml_node>* found;
    bool for_each(pugi::xml_node& node) override {
      if (node.type() == pugi::node_element && std::string_view(node.name()) == "tz") found->push_back(node);
      return true;
    }
  } collect;
  collect.found = &stamps;
  document.traverse(collect);
  // An element without text gives an empty string here, not a null pointer.
  const auto text = [](const pugi::xml_node& node) { return Utf8ToAnsi(node.text().get()); };
  try {
    for (const pugi::xml_node& element : stamps) {
      // A tag with attributes matched nothing in the old lists: no stamp, and its children
      // belong to none.
      if (element.first_attribute()) continue;
      std::unique_ptr<TUzel> stamp = NewStamp();
      for (const pugi::xml_node& child : element.children()) {
        const std::string_view name = child.name();
        if (name == "nazev") {
          stamp->Name = text(child);
        } else if (name == "no") {
          stamp->Altitude = StrToInt(text(child));
        } else if (name == "popis") {
          stamp->BriefNote = stamp->Description = text(child);
        } else if (name == "misto") {
          // Repeated elements add up, one line each; for the other names the last element wins.
          stamp->Note += text(child) + "\n";
        } else if (name == "gps-s") {
          stamp->Latitude = StrToFloat(text(child));
        } else if (name == "gps-d") {
          stamp->Longitude = StrToFloat(text(child));
        }
      }
      run.Judge(std::move(stamp));
      // The offset is where the stamp's element begins, so the bar lags behind by the current
      // stamp until the closing call after the loop.
      run.Progress(static_cast<size_t>(element.offset_debug()));
    }
  } catch (const EConvertError&) {
    return run.Finish(true);
  }
  run.Progress(bytes->size());
  return run.Finish(false);
}

// The literals are split after \xFD because the "c" that follows would otherwise be read as
// another hex digit of the escape.
AnsiString StampImportMessage(const TStampImportCount& count) {
  return "P\xF8idan\xFD" "ch turistick\xFD" "ch zn\xE1mek: " + IntToStr(count.Added) +
         ", upraven\xFD" "ch turistick\xFD" "ch zn\xE1mek: " + IntToStr(count.Updated);
}
