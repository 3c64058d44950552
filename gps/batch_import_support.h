#pragma once
// What the batch imports share: the extension that picks a reader, the journal group of a
// run, and the fault of a file.

#include <optional>

#include "gps/batch_import.h"
#include "gps/import_error.h"
#include "regions/journal_lines.h"
#include "regions/region.h"

// The extension, lower-cased, with its dot.
AnsiString ImportExtension(const AnsiString& path);

// The run's lines between "ZACATEK" and "KONEC". The group opens with its first line, so a
// run that makes nothing touches the journal not at all (its redo tail stays too).
class TJournalGroup {
 public:
  explicit TJournalGroup(TOblast& region) : region_(region) {}
  void Add(const AnsiString& line) {
    if (!open_) region_.AddJournalEntry(AnsiString(JournalGroupStart));
    open_ = true;
    region_.AddJournalEntry(line);
  }
  bool Made() const { return open_; }
  void Close() {
    if (open_) region_.AddJournalEntry(AnsiString(JournalGroupEnd));
    open_ = false;
  }

 private:
  TOblast& region_;
  bool open_ = false;
};

// Runs read(); an import error it raises becomes the fault, and false says the run ends.
template <class F>
bool ReadImportFile(const AnsiString& path, std::optional<TImportFault>& fault, F read) {
  try {
    read();
    return true;
  } catch (const EImportError& e) {
    fault = TImportFault{path, e.Line};
  } catch (const EConvertError&) {
    fault = TImportFault{path, 0};
  }
  return false;
}
