/*
 * Builds a modal-style dialog with one name field and an OK and Cancel pair, and leaves reading
 * the entered name from the public edit to the caller.
 */
#include "diary/ui/name_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "diary/ui/dialog_buttons.h"

TFUlozit* FUlozit = nullptr;

TFUlozit::TFUlozit(QWidget* parent) : QDialog(parent), ENazev(new QLineEdit(this)) {
  const TOkCancelButtons buttons = MakeOkCancelButtons(this);
  // The helper returns both buttons and their row. The buttons must be stored before the lines
  // below use them, while the row only joins the layout at the end.
  BOK = buttons.OK;
  BStorno = buttons.Cancel;
  BOK->setDefault(false);  // Enter belongs to the edit
  setObjectName("FUlozit");
  setWindowTitle(QString::fromUtf8("Uložit"));
  auto* label = new QLabel(QString::fromUtf8("Název"), this);
  label->setObjectName("Label1");
  ENazev->setObjectName("ENazev");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(ENazev);
  layout->addLayout(buttons.Row);
  connect(ENazev, &QLineEdit::returnPressed, this, &QDialog::accept);  // Enter confirms
  connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BStorno, &QPushButton::clicked, this, &QDialog::reject);
}
