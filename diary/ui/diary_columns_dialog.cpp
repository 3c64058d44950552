/*
 * Builds the check list with its buttons and runs it modally. Execute clears Result and waits; of
 * the two button handlers BOKClick alone sets it, so closing the dialog in another way gives
 * false.
 */
#include "diary/ui/diary_columns_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "diary/ui/dialog_buttons.h"
#include "platform/ui/modal.h"

TFNastDeniku* FNastDeniku = nullptr;

TFNastDeniku::TFNastDeniku(QWidget* parent) : QDialog(parent), CLBSloupce(new QListWidget(this)) {
  const TOkCancelButtons buttons = MakeOkCancelButtons(this);
  BOK = buttons.OK;
  BStorno = buttons.Cancel;
  setObjectName("FNastDeniku");
  setWindowTitle(QString::fromUtf8("Nastavení deníku"));
  auto* label = new QLabel(QString::fromUtf8("Zobrazené sloupce"), this);
  label->setObjectName("Label1");
  CLBSloupce->setObjectName("CLBSloupce");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(CLBSloupce, 1);
  // From here on the dialog's layout owns the row.
  layout->addLayout(buttons.Row);
  connect(BOK, &QPushButton::clicked, this, &TFNastDeniku::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFNastDeniku::BStornoClick);
  resize(260, 300);
}

bool TFNastDeniku::Execute() {
  // The dialog can be run again, so an earlier "&OK" must not remain.
  Result = false;
  ExecuteModal(*this);
  return Result;
}

void TFNastDeniku::BOKClick() {
  Result = true;
  accept();
}

void TFNastDeniku::BStornoClick() { reject(); }
