/*
 * Lets the user edit a heading and reach the page and printer settings before printing. Execute
 * keeps page, catalogue and names for BVzhledClick, clears both result flags and runs the window
 * modally. Afterwards the caller takes the answer from its return value, the text from Heading and
 * the settings outcome from AppearanceChanged.
 */
#include "output/ui/print_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/graphics/qt_string.h"
#include "platform/printer/printer_setup.h"
#include "platform/printer/qt_printer.h"
#include "platform/ui/modal.h"
#include "preferences/ui/dialog_components.h"
#include "preferences/ui/settings_dialog.h"
#include "routing/ui/button_row.h"

TFTisk* FTisk = nullptr;

// Children are created in the order of the member declarations, which Qt also takes as the tab
// order. PrinterObject keeps only the address of the program's printer and does not own it.
TFTisk::TFTisk(QWidget* parent)
    : QDialog(parent),
      LNadpis(Named(new QLabel(Utf8Text("Nadpis"), this), "LNadpis")),
      ENadpis(Named(new QLineEdit(this), "ENadpis")),
      BVzhled(Named(new QPushButton(Utf8Text("&Vzhled stránky..."), this), "BVzhled")),
      BTiskarna(Named(new QPushButton(Utf8Text("&Nastavní tisku..."), this), "BTiskarna")),
      BOK(Named(new QPushButton(Utf8Text("&Tisk"), this), "BOK")),
      BStorno(Named(new QPushButton(Utf8Text("&Storno"), this), "BStorno")),
      PrinterObject(&Printer()) {
  setObjectName("FTisk");
  setWindowTitle(Utf8Text("Tisk"));
  BOK->setDefault(true);
  LNadpis->setBuddy(ENadpis);
  ENadpis->setMinimumWidth(300);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LNadpis);
  layout->addWidget(ENadpis);
  auto* setup = new QHBoxLayout;
  setup->addWidget(BVzhled);
  setup->addWidget(BTiskarna);
  setup->addStretch(1);
  layout->addLayout(setup);
  layout->addLayout(ButtonRow({BOK, BStorno}));
  connect(BVzhled, &QPushButton::clicked, this, &TFTisk::BVzhledClick);
  connect(BTiskarna, &QPushButton::clicked, this, &TFTisk::BTiskarnaClick);
  connect(BOK, &QPushButton::clicked, this, &TFTisk::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFTisk::BStornoClick);
}

bool TFTisk::Execute(const AnsiString& heading, QWidget* page, TStat* catalogue, const TNazvyKonstant& names) {
  Page = page;
  Catalogue = catalogue;
  ENadpis->setText(ToQString(heading));
  DialogResult = false;
  BVzhled->setVisible(page != nullptr);
  ENadpis->setFocus();
  // Cleared like DialogResult, so that a change confirmed in an earlier showing is not reported
  // again.
  AppearanceChanged = false;
  Names = names;
  ExecuteModal(*this);
  return DialogResult;
}

// Reads the box itself, so it also gives the edited text after a cancelled dialog.
AnsiString TFTisk::Heading() const { return FromQString(ENadpis->text()); }

void TFTisk::BVzhledClick() {
  // Only ever raised here: cancelling the settings at a second visit does not take back a change
  // confirmed at the first. AppearanceChanged can therefore be true although Execute returns
  // false.
  if (FNast != nullptr && FNast->Execute(Page, Catalogue, Names)) AppearanceChanged = true;
}

// Works on the printer object directly; BStornoClick puts nothing back.
void TFTisk::BTiskarnaClick() { ExecutePrinterSetup(*PrinterObject, this); }

void TFTisk::BOKClick() {
  DialogResult = true;
  accept();
}

void TFTisk::BStornoClick() { reject(); }
