#pragma once
// What the language loader and writer look up among the program's forms. The forms are
// given in creation order; each is found by its object name, which is also its section of
// the language file, and the main window is the one named "Form1".

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "model/name_tables.h"
#include "platform/text/ansi_string.h"

class QObject;
class QTabBar;
class QWidget;
class TMessageTexts;

using TFormList = std::span<QWidget* const>;

inline constexpr std::string_view MainWindowName = "Form1";
inline constexpr std::string_view SettingsFormName = "FNast";
// Key of the settings dialog's sample text, in the dialog's section.
inline constexpr std::string_view SampleTextKey = "UkazkovyText";
// The main window's tab set of the route panel; its tabs are keys of section "Form1".
inline constexpr std::string_view RouteTabsName = "TSTrasa";

// The form's section: its object name; empty for a form without one.
AnsiString SectionOf(const QWidget& form);
bool IsMainWindow(const QWidget& form);
QWidget* FormNamed(TFormList forms, std::string_view name);
// The named component of the named form; null when either is missing.
QObject* ComponentOf(TFormList forms, std::string_view form, std::string_view component);

// The main window's route tabs; null when there are none.
QTabBar* RouteTabs(TFormList forms);
// The settings dialog's sample-text edit (a line edit or a plain or rich text edit); null
// when there is none.
QWidget* SampleTextEdit(TFormList forms);
AnsiString EditText(const QWidget& edit);
void SetEditText(QWidget& edit, const AnsiString& text);

// Every message-text set the forms own, form by form.
std::vector<TMessageTexts*> MessageTextsOf(TFormList forms);

// The name tables in the order in which the language file holds them.
const std::array<const TNameTableMember*, NameTableMemberCount>& NameTablesInFileOrder();
// The key of entry, list view column or tab i: the name followed by i in decimal.
AnsiString IndexedKey(std::string_view name, std::size_t i);
