/*
 * Copies the texts of an open language file into the forms, name tables and message sets. The
 * optional form pass comes first, then the sample text, route tabs, name tables and messages, and
 * last the lists built from them. Two rules for missing keys apply: form texts, the sample text
 * and the tabs keep what they show, while name tables and messages go back to their Czech
 * defaults.
 */
#include "language/language_loader.h"

#include <QTabBar>
#include <QWidget>

#include "language/form_components.h"
#include "language/language_file.h"
#include "language/language_lists.h"
#include "language/message_texts.h"
#include "model/name_tables.h"
#include "platform/graphics/qt_string.h"
#include "preferences/preference_values.h"

namespace {

void ApplyFormTexts(const TLanguageFile& file, QWidget& form) {
  const AnsiString section = SectionOf(form);
  if (!IsMainWindow(form)) {
    // The caption's key repeats the section name, as in key "FNast" of section "FNast". An empty
    // fallback makes a missing key and an empty value look alike, and both leave the title alone.
    const AnsiString caption = file.ReadText(section, section, AnsiString());
    if (!caption.empty()) form.setWindowTitle(ToQString(caption));
  }
  for (QObject* component : ComponentsOf(form)) {
    const TComponentKind kind = KindOf(*component);
    const AnsiString name = FromQString(component->objectName());
    if (kind == TComponentKind::ListView || kind == TComponentKind::TabSet) {
      for (int i = 0; i < PartCount(*component, kind); ++i) {
        const AnsiString text =
            file.ReadText(section, IndexedKey(name, static_cast<std::size_t>(i)), AnsiString());
        if (!text.empty()) SetPartText(*component, kind, i, text);
      }
      continue;
    }
    // A label with Tag -1 shows a value that the program sets.
    if (kind == TComponentKind::None || (kind == TComponentKind::Label && TagOf(*component) == -1)) continue;
    const AnsiString text = file.ReadText(section, name, AnsiString());
    if (!text.empty()) SetSingleText(*component, kind, text);
  }
}

void ApplySampleText(const TLanguageFile& file, TFormList forms) {
  // The current text is the fallback, so a missing key changes nothing, but a key with an empty
  // value clears the edit.
  if (QWidget* edit = SampleTextEdit(forms))
    SetEditText(*edit, file.ReadText(SettingsFormName, SampleTextKey, EditText(*edit)));
}

void ApplyRouteTabs(const TLanguageFile& file, TFormList forms) {
  QTabBar* tabs = RouteTabs(forms);
  if (tabs == nullptr) return;
  for (int i = 0; i < tabs->count(); ++i) {
    const AnsiString key = IndexedKey(RouteTabsName, static_cast<std::size_t>(i));
    tabs->setTabText(i, ToQString(file.ReadText(MainWindowName, key, FromQString(tabs->tabText(i)))));
  }
}

void ApplyNameTables(const TLanguageFile& file, TNazvyKonstant& names) {
  for (const TNameTableMember* member : NameTablesInFileOrder()) {
    const std::span<AnsiString> entries = member->Entries(names);
    const std::span<const AnsiString> defaults = member->Defaults();
    // Falling back to the default rather than the present entry keeps words of the previously
    // loaded language from lingering. The defaults must be at least as many as the entries.
    for (std::size_t i = 0; i < entries.size(); ++i)
      entries[i] = file.ReadText(member->Section, IndexedKey("", i), defaults[i]);
  }
}

void ApplyMessageTexts(const TLanguageFile& file, TFormList forms) {
  for (TMessageTexts* texts : MessageTextsOf(forms)) {
    const TMessageSection& section = texts->Section();
    // Index i means the same key in Section().Keys and in the set's own texts.
    for (std::size_t i = 0; i < section.Keys.size(); ++i)
      texts->SetTextAt(i, file.ReadText(section.Name, section.Keys[i].Key, section.Keys[i].Default));
  }
}

}  // namespace

void ApplyLanguage(const TLanguageFile& file, TFormList forms, bool formPass, TNazvyKonstant& names,
                   TNastaveni& preferences) {
  // A form without an object name has no section to read from and is passed over.
  if (formPass)
    for (QWidget* form : forms)
      if (!SectionOf(*form).empty()) ApplyFormTexts(file, *form);
  ApplySampleText(file, forms);
  ApplyRouteTabs(file, forms);
  ApplyNameTables(file, names);
  ApplyMessageTexts(file, forms);
  // Must stay last: the lists copy the column captions and names set above.
  RefillTranslatedLists(forms, names, preferences);
}
