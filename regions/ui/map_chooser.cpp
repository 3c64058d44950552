/*
 * Serves dialogs that ask for map IDs with a common layout, a chooser and a check, which uses
 * ReadIdField so that it accepts exactly what the dialogs can read afterwards.
 */
#include "regions/ui/map_chooser.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "regions/catalogue.h"
#include "regions/ui/id_field.h"
#include "regions/ui/open_map_dialog.h"

void ChooseMapInto(QLineEdit& field, TStat* catalogue) {
  // The open-map dialog is one shared object that need not exist yet; without it or a catalogue
  // the field stays unchanged.
  if (FOblast == nullptr || catalogue == nullptr) return;
  if (FOblast->Execute(false, catalogue->Headers.get())) field.setText(ToQString(FOblast->SelectedStem));
}

bool CheckIdFields(std::initializer_list<QLineEdit*> fields, const AnsiString& message) {
  for (QLineEdit* field : fields) {
    std::optional<int32_t> value;
    // The number itself is dropped, as just its validity matters here.
    if (ReadIdField(field->text(), value)) continue;
    if (FZprava != nullptr) FZprava->Execute(message, 2, 0);
    field->setFocus();
    field->selectAll();
    return false;
  }
  return true;
}

void LayOutIdDialog(QDialog& dialog, std::initializer_list<std::initializer_list<QWidget*>> rows, QPushButton& ok,
                    QPushButton& cancel) {
  auto* layout = new QGridLayout(&dialog);
  int row = 0;
  for (const auto& widgets : rows) {
    int column = 0;
    for (QWidget* widget : widgets) layout->addWidget(widget, row, column++);
    ++row;
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(&ok);
  buttons->addWidget(&cancel);
  // After the loop row is the first free line, so the buttons lie below all controls, across three
  // columns.
  layout->addLayout(buttons, row, 0, 1, 3);
  ok.setDefault(true);
}
