// The open-map dialog's lists, information panel and overviews.

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include "platform/files/file_system.h"
#include "platform/graphics/qt_string.h"
#include "platform/text/date_time.h"
#include "platform/text/numbers.h"
#include "regions/region_header.h"
#include "regions/region_header_list.h"
#include "regions/ui/open_map_dialog.h"
#include "regions/ui/region_box_shape.h"

namespace {

// Drawing and hit-testing both take their boxes from here, so a shape and a click work from the
// same edges.
TGeoBox HeaderBox(const THlavickaOblasti& header) {
  return {header.East, header.North, header.West, header.South, false};
}

// These are the countries with an overview picture. DefaultCountryBoxes is indexed by code minus
// one, so no other code may reach it.
bool IsHomeCountry(int32_t country) { return country == 1 || country == 2; }

}  // namespace

// Rebuilds the three country lists from Headers and keeps each tab's selection by comparing header
// addresses. The fourth list, the search results, is only emptied.
void TFOblast::FillRegionLists() {
  quiet_ = true;
  std::array<const THlavickaOblasti*, 4> remembered{};
  for (std::size_t i = 0; i < LVOblasti.size(); ++i) {
    const QList<QListWidgetItem*> selected = LVOblasti[i]->selectedItems();
    // The header has to be read before clear() deletes the row that refers to it.
    remembered[i] = selected.isEmpty() ? nullptr : RowHeader(selected.front());
    LVOblasti[i]->clear();
    // With sorting off, the rows are appended in catalogue order and each country list is sorted
    // once at the end.
    LVOblasti[i]->setSortingEnabled(false);
  }
  std::array<QListWidgetItem*, 3> reselect{};
  for (int32_t i = 0; Headers != nullptr && i < Headers->Count(); ++i) {
    THlavickaOblasti* header = Headers->Item(i);
    // Code 1 goes to tab 0 and code 2 to tab 1; any other code, such as 0 or 7, goes to tab 2.
    const std::size_t tab = header->CountryCode == 1 ? 0 : header->CountryCode == 2 ? 1 : 2;
    QListWidgetItem* item = AddRow(LVOblasti[tab], header);
    if (header == remembered[tab]) reselect[tab] = item;
  }
  for (std::size_t tab = 0; tab < reselect.size(); ++tab) {
    QListWidget* list = LVOblasti[tab];
    list->sortItems();
    // Sorting moves the rows without recreating them, so the remembered pointer still holds.
    // Without one, the first row in sorted order is taken; an empty list gives null.
    QListWidgetItem* item = reselect[tab] != nullptr ? reselect[tab] : list->item(0);
    if (item == nullptr) continue;
    list->setCurrentItem(item);
    item->setSelected(true);
  }
  // The row handlers were silent during the rebuild, so the flag is lowered first and the tab
  // change is then run once by hand.
  quiet_ = false;
  PCOblastiChange();
}

// The list owns the row, but the row holds just the header's address, so the catalogue must
// outlive the rows.
QListWidgetItem* TFOblast::AddRow(QListWidget* list, THlavickaOblasti* header) const {
  auto* item = new QListWidgetItem(ToQString(header->Name));
  item->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(header)));
  if (Multiple) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Set before the row joins the list, so that the list emits no itemChanged signal for it.
    item->setCheckState(Qt::Unchecked);
  }
  list->addItem(item);
  return item;
}

// Takes the picture's position and size as they are now, so it must run before shapes are placed
// or clicks looked up, and again if the label moves. Other countries leave projection_ unchanged.
void TFOblast::ShowOverview(int country) {
  if (IsHomeCountry(country)) {
    QLabel* shown = country == 1 ? IMapaCR : IMapaSR;
    QLabel* hidden = country == 1 ? IMapaSR : IMapaCR;
    projection_ = TOverviewProjection(DefaultCountryBoxes[static_cast<std::size_t>(country - 1)], shown->x(),
                                      shown->y(), shown->width(), shown->height());
    shown->show();
    hidden->hide();
    LMapa->hide();
    LStat->hide();
    return;
  }
  IMapaCR->hide();
  IMapaSR->hide();
  LStat->show();
}

// The geometry is in the coordinates of the overview label's parent, so the shape needs that same
// parent. raise() puts the shape placed last on top.
void TFOblast::PlaceShape(TRegionBoxShape& shape, const THlavickaOblasti& header, const AnsiString& hint) {
  const TPixelBox box = projection_.FormBox(HeaderBox(header));
  shape.setGeometry(box.Left, box.Top, box.Width, box.Height);
  shape.setToolTip(ToQString(hint));
  shape.show();
  shape.raise();
}

void TFOblast::ShowRegionInfo() {
  // Hiding every shape first keeps the previous map's boxes from staying when the new one has
  // fewer neighbours or nothing is selected.
  SOblast->hide();
  for (TRegionBoxShape* shape : SSoused) shape->hide();
  const QList<QListWidgetItem*> selected = CurrentList()->selectedItems();
  GBOblast->setVisible(!selected.isEmpty());
  if (selected.isEmpty()) return;
  const THlavickaOblasti& header = *RowHeader(selected.front());

  LNazev->setText(ToQString(header.Name));
  LJmenoSpravce->setText(ToQString(header.AdminName));
  LEmailSpravce->setText(ToQString(header.AdminEmail));

  AnsiString joins;
  std::size_t shapes = 0;
  for (const TSpojOblast* join : *header.Joins) {
    if (!joins.empty()) joins += ", ";
    joins += IntToStr(join->MapId);
    const THlavickaOblasti* neighbour = Headers != nullptr ? Headers->FindById(join->MapId) : nullptr;
    // The ID is already in the text, so a map absent from the catalogue is still listed but gets
    // no box. With joins 12 and 40 and only 12 installed, the text is "12, 40" and one box is
    // shown. The country tested is the selected map's, because its overview is the one on display.
    if (neighbour == nullptr || !IsHomeCountry(header.CountryCode) || shapes >= SSoused.size()) continue;
    TRegionBoxShape& shape = *SSoused[shapes++];
    shape.Tag = neighbour->ID;
    PlaceShape(shape, *neighbour, neighbour->Name);
  }
  LSpojeni->setText(joins.empty() ? QString::fromUtf8("Nejde aktuálně spojit s žádnou mapou") : ToQString(joins));

  // Both ends count: 101 and 170 are recommended, 171 is not. The recommendation takes precedence
  // over the country name, and its text shows the file stem rather than the ID.
  const bool recommended = header.ID >= 101 && header.ID <= 170;
  LMapa->setVisible(recommended || header.CountryCode > 2);
  if (recommended)
    LMapa->setText(QString::fromUtf8("Doporučujeme Zemovid č. ") + ToQString(header.FileStem));
  else if (header.CountryCode > 2)
    LMapa->setText(ToQString(header.CountryName()));

  LWeb->setVisible(header.ID > 0);
  LEmailSpravce->setVisible(header.ID > 0);
  LID->setText(ToQString(header.FileStem));
  TDateTime age = 0;
  // When the file's date can't be read, the label is emptied so that the previous map's date does
  // not remain.
  LAktualizace->setText(FileAge(MapsFolder + header.FileStem + ".obl", age) ? ToQString(FormatDateTime("d.m.yyyy", age))
                                                                            : QString());
  LPocetMist->setText(QString::number(header.PlaceCount));
  LPocetCest->setText(QString::number(header.WayCount));
  LPocetObjektu->setText(QString::number(header.ObjectCount));
  LPocetFotek->setText(QString::number(header.PhotoCount()));
  LPocetTextu->setText(QString::number(header.TextCount));
  // Placed after the neighbours so that it lies above them where boxes overlap.
  if (IsHomeCountry(header.CountryCode)) PlaceShape(*SOblast, header, header.Name);
}

QListWidgetItem* TFOblast::RegionAtImagePoint(int x, int y) const {
  // isHidden() reports the label's own state, so the choice follows ShowOverview even while a
  // parent is not visible.
  QListWidget* list = !IMapaCR->isHidden() ? LVOblasti[0] : !IMapaSR->isHidden() ? LVOblasti[1] : nullptr;
  if (list == nullptr) return nullptr;
  std::vector<TGeoBox> boxes;
  // The boxes are collected in row order, so the index found is also the row number.
  for (int i = 0; i < list->count(); ++i) boxes.push_back(HeaderBox(*RowHeader(list->item(i))));
  const std::optional<std::size_t> nearest = projection_.NearestBox(boxes, x, y);
  return nearest ? list->item(static_cast<int>(*nearest)) : nullptr;
}
