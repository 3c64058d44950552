/*
 * Collects the texts shown now into an open language file, which the caller then saves. The form
 * pass runs before the message pass, because the latter leaves a form's caption key to it.
 * WriteText refreshes an entry, while WriteMissing keeps what the file already holds, such as a
 * translator's own wording. Keys are built as in the loader, so what is written here can be read
 * back there.
 */
#include "language/language_writer.h"

#include <QTabBar>
#include <QWidget>

#include "language/form_components.h"
#include "language/language_file.h"
#include "language/message_texts.h"
#include "model/name_tables.h"
#include "platform/graphics/qt_string.h"

namespace {

void WriteFormTexts(TLanguageFile& file, const QWidget& form) {
  const AnsiString section = SectionOf(form);
  // The main window's title is left out here, and the loader does not set it either.
  if (!IsMainWindow(form)) file.WriteText(section, section, FromQString(form.windowTitle()));
  for (const QObject* component : ComponentsOf(form)) {
    const TComponentKind kind = KindOf(*component);
    const AnsiString name = FromQString(component->objectName());
    if (kind == TComponentKind::ListView || kind == TComponentKind::TabSet) {
      for (int i = 0; i < PartCount(*component, kind); ++i)
        file.WriteText(section, IndexedKey(name, static_cast<std::size_t>(i)), PartText(*component, kind, i));
      continue;
    }
    // Tag -1 leaves out a component of any single-text kind here, while the loader applies that
    // rule to labels alone.
    if (kind == TComponentKind::None || TagOf(*component) == -1) continue;
    // Shorter texts are menu separators and the like.
    const AnsiString text = SingleText(*component, kind);
    // The length is counted in Windows-1250 bytes, one per character, so a two-letter text is
    // still written.
    if (text.size() >= 2) file.WriteMissing(section, name, text);
  }
}

void WriteSampleText(TLanguageFile& file, TFormList forms) {
  if (const QWidget* edit = SampleTextEdit(forms))
    file.WriteMissing(SettingsFormName, SampleTextKey, EditText(*edit));
}

void WriteRouteTabs(TLanguageFile& file, TFormList forms) {
  const QTabBar* tabs = RouteTabs(forms);
  if (tabs == nullptr) return;
  for (int i = 0; i < tabs->count(); ++i)
    file.WriteMissing(MainWindowName, IndexedKey(RouteTabsName, static_cast<std::size_t>(i)),
                      FromQString(tabs->tabText(i)));
}

void WriteNameTables(TLanguageFile& file, const TNazvyKonstant& names) {
  for (const TNameTableMember* member : NameTablesInFileOrder()) {
    // These are the entries in use now, not the Czech defaults, so a loaded translation is what
    // fills the gaps.
    const std::span<const AnsiString> entries = member->ConstEntries(names);
    for (std::size_t i = 0; i < entries.size(); ++i)
      file.WriteMissing(member->Section, IndexedKey("", i), entries[i]);
  }
}

const TMessageTexts* OwnerOf(const std::vector<TMessageTexts*>& owned, const TMessageSection& section) {
  // Sections are matched by address, so a set must refer to the element of MessageSections()
  // itself; a copy with equal content would not be found.
  for (const TMessageTexts* texts : owned)
    if (&texts->Section() == &section) return texts;
  return nullptr;
}

void WriteMessageTexts(TLanguageFile& file, TFormList forms) {
  const std::vector<TMessageTexts*> owned = MessageTextsOf(forms);
  // Going through the section list rather than the owned sets also brings sections without an
  // owner into the file, with their defaults.
  for (const TMessageSection& section : MessageSections()) {
    const TMessageTexts* texts = OwnerOf(owned, section);
    for (std::size_t i = 0; i < section.Keys.size(); ++i) {
      const TMessageKey& key = section.Keys[i];
      if (texts == nullptr)
        file.WriteMissing(section.Name, key.Key, key.Default);
      else if (!key.FormCaption)  // the form pass wrote the caption under this key
        file.WriteText(section.Name, key.Key, texts->TextAt(i));
    }
  }
}

}  // namespace

void WriteLanguage(TLanguageFile& file, TFormList forms, const TNazvyKonstant& names) {
  // Has to precede WriteMessageTexts, which relies on the captions of "FDenik" and "FServis" being
  // written already.
  for (const QWidget* form : forms)
    if (!SectionOf(*form).empty()) WriteFormTexts(file, *form);
  WriteSampleText(file, forms);
  WriteRouteTabs(file, forms);
  WriteNameTables(file, names);
  WriteMessageTexts(file, forms);
}
