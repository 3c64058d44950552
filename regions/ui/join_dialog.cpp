/*
 * Edits one join record in a modal dialog. Execute fills the controls from the record, runs the
 * dialog and writes back after BOKClick has checked the ID field and set Confirmed. The map button
 * merely puts text into that field, so a chosen map passes the same check as a typed number.
 * Cancelling leaves the record untouched.
 */
#include "regions/ui/join_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "language/message_texts.h"
#include "model/name_tables.h"
#include "platform/graphics/qt_string.h"
#include "platform/ui/modal.h"
#include "regions/region_joins.h"
#include "regions/ui/id_field.h"
#include "regions/ui/map_chooser.h"

TFSpojenaOblast* FSpojenaOblast = nullptr;

TFSpojenaOblast::TFSpojenaOblast(QWidget* parent)
    : QDialog(parent),
      LIDOblasti(Named(new QLabel(QString::fromUtf8("ID připojované mapy"), this), "LIDOblasti")),
      EIDOblasti(Named(new QLineEdit(this), "EIDOblasti")),
      BOblasti(Named(new QPushButton(QString::fromUtf8("Mapy..."), this), "BOblasti")),
      LPoloha(Named(new QLabel(QString::fromUtf8("Poloha připojované mapy"), this), "LPoloha")),
      CPoloha(Named(new QComboBox(this), "CPoloha")),
      BOK(Named(new QPushButton(QString::fromUtf8("&OK"), this), "BOK")),
      BStorno(Named(new QPushButton(QString::fromUtf8("&Storno"), this), "BStorno")),
      Messages(new TMessageTexts("FSpojenaOblast", this)) {
  setObjectName("FSpojenaOblast");
  setWindowTitle(QString::fromUtf8("Připojitelná mapa"));
  Messages->Bind("NeniCeleCislo", NotWholeNumberMessage);
  CPoloha->setEditable(false);
  LayOutIdDialog(*this, {{LIDOblasti, EIDOblasti, BOblasti}, {LPoloha, CPoloha}}, *BOK, *BStorno);
  connect(BOK, &QPushButton::clicked, this, &TFSpojenaOblast::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFSpojenaOblast::BStornoClick);
  connect(BOblasti, &QPushButton::clicked, this, &TFSpojenaOblast::BOblastiClick);
}

bool TFSpojenaOblast::Execute(TSpojOblast& join, TStat* catalogue, const TNazvyKonstant& names) {
  Catalogue = catalogue;
  CPoloha->clear();
  for (const AnsiString& side : names.CompassSideNames) CPoloha->addItem(ToQString(side));
  // Side is stored as the index in CompassSideNames, so reordering those names would change the
  // meaning of stored joins.
  CPoloha->setCurrentIndex(join.Side);
  // A negative ID stands for no map and is shown as an empty field; leaving it empty keeps the
  // negative ID.
  EIDOblasti->setText(join.MapId < 0 ? QString() : QString::number(join.MapId));
  // Reset on each run, since a true left from an earlier OK would turn a cancel into a
  // confirmation.
  Confirmed = false;
  EIDOblasti->setFocus();
  ExecuteModal(*this);
  if (!Confirmed) return false;
  join.Side = CPoloha->currentIndex();
  std::optional<int32_t> mapId;
  // The result needs no check here: BOKClick let the dialog close with OK after the same test had
  // passed.
  ReadIdField(EIDOblasti->text(), mapId);
  if (mapId) join.MapId = *mapId;
  return true;
}

void TFSpojenaOblast::BOKClick() {
  if (!CheckIdFields({EIDOblasti}, NotWholeNumberMessage)) return;
  Confirmed = true;
  accept();
}

void TFSpojenaOblast::BStornoClick() { reject(); }

void TFSpojenaOblast::BOblastiClick() { ChooseMapInto(*EIDOblasti, Catalogue); }
