/*
 * Asks for the two IDs of a seam and writes them into the caller's TSev after an accepted OK.
 * Execute fills the fields, runs the modal loop and reads the fields back. BOKClick, called from
 * inside that loop, sets Confirmed and ends it when both texts pass CheckIdFields. The seam is not
 * touched before that, so leaving by Storno changes nothing. BOblastiClick works on the region
 * field alone, with the catalogue Execute was given.
 */
#include "regions/ui/seam_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "language/message_texts.h"
#include "model/seams.h"
#include "platform/ui/modal.h"
#include "regions/ui/id_field.h"
#include "regions/ui/map_chooser.h"

TFSev* FSev = nullptr;

TFSev::TFSev(QWidget* parent)
    : QDialog(parent),
      LIDOblasti(Named(new QLabel(QString::fromUtf8("ID připojované oblasti"), this), "LIDOblasti")),
      EIDOblasti(Named(new QLineEdit(this), "EIDOblasti")),
      LIDMista(Named(new QLabel(QString::fromUtf8("ID připojovaného místa"), this), "LIDMista")),
      EIDUzlu(Named(new QLineEdit(this), "EIDUzlu")),
      BOblasti(Named(new QPushButton(QString::fromUtf8("Oblasti..."), this), "BOblasti")),
      BOK(Named(new QPushButton(QString::fromUtf8("&OK"), this), "BOK")),
      BStorno(Named(new QPushButton(QString::fromUtf8("&Storno"), this), "BStorno")),
      Messages(new TMessageTexts("FSev", this)) {
  setObjectName("FSev");
  setWindowTitle(QString::fromUtf8("Šev"));
  Messages->Bind("NeniCeleCislo", NotWholeNumberMessage);
  LayOutIdDialog(*this, {{LIDOblasti, EIDOblasti, BOblasti}, {LIDMista, EIDUzlu}}, *BOK, *BStorno);
  connect(BOK, &QPushButton::clicked, this, &TFSev::BOKClick);
  connect(BStorno, &QPushButton::clicked, this, &TFSev::BStornoClick);
  connect(BOblasti, &QPushButton::clicked, this, &TFSev::BOblastiClick);
}

bool TFSev::Execute(TSev& seam, TStat* catalogue) {
  Catalogue = catalogue;
  // An ID below 1 counts as unset and shows as an empty field, so a RegionId of 0 left blank stays
  // 0.
  EIDOblasti->setText(seam.RegionId < 1 ? QString() : QString::number(seam.RegionId));
  EIDUzlu->setText(seam.PlaceId < 1 ? QString() : QString::number(seam.PlaceId));
  // Cleared on each run: a true left from an earlier OK would make a later Storno store the
  // fields.
  Confirmed = false;
  EIDOblasti->setFocus();
  ExecuteModal(*this);
  if (!Confirmed) return false;
  // Both fields were checked on OK, so nothing here fails half-way.
  std::optional<int32_t> mapId;
  std::optional<int32_t> placeId;
  ReadIdField(EIDOblasti->text(), mapId);
  ReadIdField(EIDUzlu->text(), placeId);
  if (mapId) seam.RegionId = *mapId;
  if (placeId) seam.PlaceId = *placeId;
  return true;
}

void TFSev::BOKClick() {
  if (!CheckIdFields({EIDOblasti, EIDUzlu}, NotWholeNumberMessage)) return;
  Confirmed = true;
  accept();
}

void TFSev::BStornoClick() { reject(); }

void TFSev::BOblastiClick() { ChooseMapInto(*EIDOblasti, Catalogue); }
