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

// Opens "ZACATEK" at its start; Close appends "KONEC" when something was made, else takes the
// opening line back.
class TJournalGroup {
 public:
  explicit TJournalGroup(TOblast& region) : region_(region) { region_.AddJournalEntry(AnsiString(JournalGroupStart)); }
  void Close(bool made) {
    if (made) {
      region_.AddJournalEntry(AnsiString(JournalGroupEnd));
    } else {
      region_.DropLastJournalEntry();
    }
  }

 private:
  TOblast& region_;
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
