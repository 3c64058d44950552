/*
 * Helper functions through which the dialogs report a failed file, keep their folder between
 * sessions and fill their combos. They hold no state: the folder and the combo belong to the
 * caller.
 */
#include "gps/ui/import_dialog_support.h"

#include <QComboBox>
#include <QIcon>

#include "language/message_texts.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_image_list.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/numbers.h"
#include "preferences/form_state_steps.h"

namespace {

void ReplaceFirstMark(AnsiString& text, const AnsiString& value) {
  const size_t at = text.find('#');
  if (at != AnsiString::npos) text.replace(at, 1, value);
}

}  // namespace

void ShowImportFault(const TMessageTexts& messages, const TImportFault& fault) {
  AnsiString text = messages.Text("ChybaSouboru");
  ReplaceFirstMark(text, fault.FileName);
  // A line of 0 or less means the place in the file is unknown and shows as "?".
  ReplaceFirstMark(text, fault.Line > 0 ? IntToStr(fault.Line) : AnsiString("?"));
  if (FZprava != nullptr) FZprava->Execute(text, 2, 0);
}

void RegisterImportFolderState(TFormStateSteps& steps, std::string_view section, AnsiString& folder) {
  const AnsiString name(section);
  // The section name is copied into the closures, while folder is captured by reference.
  steps.RegisterRead(section, [name, &folder](const TRegIniFile& store) {
    folder = store.ReadString(name, "AdresarOtevreni", folder);
  });
  steps.RegisterWrite(section, [name, &folder](TRegIniFile& store) { store.WriteString(name, "AdresarOtevreni", folder); });
}

void FillNameCombo(QComboBox& combo, std::span<const AnsiString> names, const TImageList* icons, int firstIcon) {
  combo.clear();
  for (size_t i = 0; i < names.size(); ++i) {
    // With firstIcon 5, names[2] gets icon 7; a null icons leaves plain text.
    const int icon = firstIcon + static_cast<int>(i);
    if (icons != nullptr && icon >= 0) {
      combo.addItem(QIcon(ImageListPixmap(*icons, icon)), ToQString(names[i]));
    } else {
      combo.addItem(ToQString(names[i]));
    }
  }
}
