/*
 * Finds the forms, edits, tabs and message sets that the language loader and writer share, so both
 * address the same object under the same section and key. Lookups go by object name through
 * FormNamed and ComponentOf, and a missing form or component comes back as null for the caller to
 * skip. The name tables are put into file order once and then reused.
 */
#include "language/language_forms.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <string>

#include "language/message_texts.h"
#include "platform/graphics/qt_string.h"

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString QtName(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Sections in the language file's order.
constexpr std::array<std::string_view, NameTableMemberCount> kNameTableOrder = {
    "NazevStatistiky",      "NazevTistenehoSloupce", "NazevTypuMista",       "NazevPolohySvu",
    "NazevTypuCesty",       "NazevZnaceniPesi",      "NazevZnaceniCyklo",    "NazevZnaceniLyze",
    "NazevSpecialniCesty",  "NazevTypuEntity",       "NazevPlosneEntity",    "NazevLinioveEntity",
    "NazevNarocnostiTrasy", "NazevTypuTrasy",        "NazevPocasi",          "NazevVetru",
    "NazevOddiluHtml",      "NazevMesice",           "NazevGrafuStatistiky", "NazevZapisuPolohy",
    "NazevTypuProfilu",
};

// Each name in kNameTableOrder must equal the Section of a member: an unmatched name leaves a null
// slot, which the loader and writer would dereference.
std::array<const TNameTableMember*, NameTableMemberCount> MembersInFileOrder() {
  std::array<const TNameTableMember*, NameTableMemberCount> ordered{};
  for (std::size_t i = 0; i < kNameTableOrder.size(); ++i)
    for (const TNameTableMember& member : NameTableMembers())
      if (member.Section == kNameTableOrder[i]) ordered[i] = &member;
  return ordered;
}

}  // namespace

AnsiString SectionOf(const QWidget& form) { return FromQString(form.objectName()); }

bool IsMainWindow(const QWidget& form) { return form.objectName() == QtName(MainWindowName); }

QWidget* FormNamed(TFormList forms, std::string_view name) {
  // If two forms share a name, the one created first wins.
  for (QWidget* form : forms)
    if (form->objectName() == QtName(name)) return form;
  return nullptr;
}

QObject* ComponentOf(TFormList forms, std::string_view form, std::string_view component) {
  QWidget* owner = FormNamed(forms, form);
  return owner != nullptr ? owner->findChild<QObject*>(QtName(component)) : nullptr;
}

QTabBar* RouteTabs(TFormList forms) {
  return qobject_cast<QTabBar*>(ComponentOf(forms, MainWindowName, RouteTabsName));
}

QWidget* SampleTextEdit(TFormList forms) {
  // qobject_cast passes null through, so a missing form, a missing component and one of the wrong
  // class all end in the null return below.
  QWidget* edit = qobject_cast<QWidget*>(ComponentOf(forms, SettingsFormName, "EMUkazkovyText"));
  const bool isEdit = qobject_cast<QLineEdit*>(edit) != nullptr ||
                      qobject_cast<QPlainTextEdit*>(edit) != nullptr ||
                      qobject_cast<QTextEdit*>(edit) != nullptr;
  return isEdit ? edit : nullptr;
}

AnsiString EditText(const QWidget& edit) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&edit)) return FromQString(line->text());
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&edit))
    return FromQString(plain->toPlainText());
  if (const auto* rich = qobject_cast<const QTextEdit*>(&edit)) return FromQString(rich->toPlainText());
  // An edit of another class reads as empty, and SetEditText leaves such a one unchanged.
  return AnsiString();
}

void SetEditText(QWidget& edit, const AnsiString& text) {
  if (auto* line = qobject_cast<QLineEdit*>(&edit))
    line->setText(ToQString(text));
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(&edit))
    plain->setPlainText(ToQString(text));
  else if (auto* rich = qobject_cast<QTextEdit*>(&edit))
    rich->setPlainText(ToQString(text));
}

std::vector<TMessageTexts*> MessageTextsOf(TFormList forms) {
  std::vector<TMessageTexts*> texts;
  // findChildren searches the whole tree below a form, so sets nested in panels are found too. The
  // pointers stay owned by their forms.
  for (QWidget* form : forms)
    for (TMessageTexts* set : form->findChildren<TMessageTexts*>()) texts.push_back(set);
  return texts;
}

const std::array<const TNameTableMember*, NameTableMemberCount>& NameTablesInFileOrder() {
  static const std::array<const TNameTableMember*, NameTableMemberCount> ordered = MembersInFileOrder();
  return ordered;
}

// IndexedKey("TSTrasa", 0) gives "TSTrasa0"; with an empty name the key is the bare number, as the
// name tables use it.
AnsiString IndexedKey(std::string_view name, std::size_t i) { return AnsiString(name) + std::to_string(i); }
