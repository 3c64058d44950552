/*
 * Walks the components of the about box and looks up each label by its object name in the language
 * file. The built-in language returns before a file is opened.
 */
#include "shell/about_box_language.h"

#include <QObject>

#include "language/form_components.h"
#include "language/language_commands.h"
#include "language/language_file.h"
#include "language/language_forms.h"
#include "platform/graphics/qt_string.h"
#include "shell/about_box.h"

void TranslateAboutBox(TFAbout& about, const AnsiString& language) {
  if (IsBuiltInLanguage(language)) return;
  const TLanguageFile file(LanguageFileName(language));
  const AnsiString section = SectionOf(about);
  for (QObject* component : ComponentsOf(about)) {
    // LVer carries the tag -1 and keeps its version number, while LVerze is translated.
    if (KindOf(*component) != TComponentKind::Label || TagOf(*component) == -1) continue;
    SetSingleText(*component, TComponentKind::Label,
                  file.ReadText(section, FromQString(component->objectName()), AnsiString()));
  }
}
