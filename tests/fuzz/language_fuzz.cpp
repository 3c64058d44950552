// Arbitrary bytes read as a language file (every name table and every message text as the
// loader reads them) and written into one as a text, which must read back the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "language/language_file.h"
#include "language/language_value.h"
#include "language/message_tables.h"
#include "model/name_tables.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = InputBytes(data, size);
  DecodeLanguageValue(bytes);
  // Any text survives a language file: written as one value, saved, and read again.
  {
    const AnsiString written = PrivateTempFolder() + "fuzz_written.ini";
    std::remove(written.c_str());
    TLanguageFile out(written);
    out.WriteText("FMain", "Text", AnsiString(bytes));
    if (!out.Save()) return 0;
    if (TLanguageFile(written).ReadText("FMain", "Text", "") != bytes) PropertyFailed();
  }

  const AnsiString path = InputFile(data, size, "fuzz.ini");
  if (path.empty()) return 0;
  TNazvyKonstant names;
  names.FillFromFile(path);
  const TLanguageFile file(path);
  for (const TMessageSection& section : MessageSections())
    for (const TMessageKey& key : section.Keys) file.ReadText(section.Name, key.Key, key.Default);
  return 0;
}
