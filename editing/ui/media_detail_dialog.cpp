/*
 * Edits the name and description of one media item in a modal window. Execute copies the item's
 * values into the fields and runs the window, BOKClick checks the name and sets Confirmed, and
 * only then does Execute pass the new texts to ChangeMediaDetail. The item itself is therefore
 * untouched while the window is open.
 */
#include "editing/ui/media_detail_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editing/media_edits.h"
#include "language/message_texts.h"
#include "model/media_item.h"
#include "model/ui/message_box.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "preferences/ui/dialog_components.h"
#include "regions/region.h"

TFDetailMedia* FDetailMedia = nullptr;

namespace {
constexpr int kEditWidth = 260;  // at 96 dpi
}  // namespace

TFDetailMedia::TFDetailMedia(QWidget* parent)
    : QDialog(parent),
      LID(Named(new QLabel(Utf8Text("ID"), this), "LID")),
      EID(Named(new QLineEdit(this), "EID")),
      LNazev(Named(new QLabel(Utf8Text("Název souboru"), this), "LNazev")),
      ENazev(Named(new QLineEdit(this), "ENazev")),
      LPoznamka(Named(new QLabel(Utf8Text("Poznámka"), this), "LPoznamka")),
      EPoznamka(Named(new QLineEdit(this), "EPoznamka")),
      LDruh(Named(new QLabel(Utf8Text("Druh"), this), "LDruh")),
      CDruh(Named(new QComboBox(this), "CDruh")),
      BOK(Named(new QPushButton(Utf8Text("OK"), this), "BOK")),
      BStorno(Named(new QPushButton(Utf8Text("Storno"), this), "BStorno")),
      Messages(new TMessageTexts("FDetailMedia", this)) {
  setObjectName("FDetailMedia");
  setWindowTitle(Utf8Text("Úprava média"));
  EID->setReadOnly(true);
  CDruh->addItems({Utf8Text("Letní"), Utf8Text("Zimní")});
  ENazev->setMinimumWidth(kEditWidth);
  BOK->setDefault(true);

  auto* grid = new QGridLayout;
  int row = 0;
  // The row number advances only with the field, so a label and its field share one grid row.
  for (auto [label, field] : {std::pair<QLabel*, QWidget*>{LID, EID}, {LNazev, ENazev}, {LPoznamka, EPoznamka},
                              {LDruh, CDruh}}) {
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row++, 1);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BOK);
  buttons->addWidget(BStorno);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  // The window always takes the size its contents need, so the hidden kind row leaves no gap and
  // the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(BOK, &QPushButton::clicked, this, &TFDetailMedia::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFDetailMedia::BStornoClick);
}

bool TFDetailMedia::Execute(TData* item, TOblast* region) {
  Item = item;
  Region = region;
  // Without an item or a region the window is not shown at all.
  if (item == nullptr || region == nullptr) return false;
  EID->setText(QString::number(item->ID));
  ENazev->setText(ToQString(item->FileName));
  EPoznamka->setText(ToQString(item->Description));
  // The kind is never changed here.
  LDruh->hide();
  CDruh->hide();
  // The window is reused, so a confirmation from an earlier run must be cleared before this one.
  Confirmed = false;
  ENazev->setFocus();
  ExecuteModal(*this);
  if (!Confirmed) return false;
  ChangeMediaDetail(*region, *item, FromQString(ENazev->text()), FromQString(EPoznamka->text()));
  return true;
}

// A refused name keeps the window open with the typed text in place and the focus back on it. The
// refusal holds even when there is no message box to explain it.
void TFDetailMedia::BOKClick() {
  if (Item != nullptr && Region != nullptr &&
      CheckMediaName(*Region->Media, *Item, FromQString(ENazev->text())) != TMediaNameCheck::Accepted) {
    if (FZprava != nullptr) FZprava->Execute(Messages->Text("NeplatnyNazev"), 2, 0);
    ENazev->setFocus();
    return;
  }
  Confirmed = true;
  accept();
}

void TFDetailMedia::BStornoClick() { reject(); }
