/*
 * Shows the header data of a region as rows of bold captions and regular values. The fixed
 * captions live in their labels, where the language file can translate them; ShowBubble reads them
 * back from there, so the layout measures the words in current use. LayoutRegionBubble turns these
 * and the header into boxes, which are applied to the labels before the window is sized and shown.
 */
#include "mapview/ui/region_bubble_window.h"

#include <QLabel>

#include "language/message_texts.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/qt_string.h"

TFBublinaOblasti* FBublinaOblasti = nullptr;

namespace {

// A fixed caption of the form, translated by the language file.
QLabel* Caption(QLabel* label, const char* utf8) {
  // Tag 0 leaves the text to the language file, whereas -1 marks controls elsewhere that have no
  // text in it.
  label->setProperty("Tag", 0);
  label->setText(QString::fromUtf8(utf8));
  return label;
}

AnsiString Text(const QLabel* label) { return FromQString(label->text()); }

}  // namespace

TFBublinaOblasti::TFBublinaOblasti(QWidget* parent)
    : TBubbleWindow("FBublinaOblasti", parent),
      LNazev(NewLabel("LNazev")),
      LAktualizace2(Caption(NewLabel("LAktualizace2"), "Aktualizace")),
      LAktualizace(NewLabel("LAktualizace")),
      LSpravce(Caption(NewLabel("LSpravce"), "Správce")),
      LJmenoSpravce(NewLabel("LJmenoSpravce")),
      LEmail(Caption(NewLabel("LEmail"), "E-mail")),
      LEmailSpravce(NewLabel("LEmailSpravce")),
      LStat(Caption(NewLabel("LStat"), "Stát")),
      LMapa(NewLabel("LMapa")),
      LPocetMist2(Caption(NewLabel("LPocetMist2"), "Míst")),
      LPocetMist(NewLabel("LPocetMist")),
      LPocetCest2(Caption(NewLabel("LPocetCest2"), "Cest")),
      LPocetCest(NewLabel("LPocetCest")),
      LPocetObjektu2(Caption(NewLabel("LPocetObjektu2"), "Objektů")),
      LPocetObjektu(NewLabel("LPocetObjektu")),
      LPocetFotek2(Caption(NewLabel("LPocetFotek2"), "Fotografií")),
      LPocetFotek(NewLabel("LPocetFotek")),
      LPocetTextu2(Caption(NewLabel("LPocetTextu2"), "Textů")),
      LPocetTextu(NewLabel("LPocetTextu")),
      Messages(new TMessageTexts("FBublinaOblasti", this)) {
  // Shape belongs to the base class and must already exist when this body runs.
  Shape->setObjectName("Shape1");
  Messages->Bind("Mapa", MapCaption);
}

void TFBublinaOblasti::ShowBubble(const THlavickaOblasti& header, const AnsiString& mapsFolder, int ppi) {
  TRegionBubbleInput input;
  // The input only points to the header, which therefore has to live until the layout is done.
  input.Header = &header;
  input.MapCaption = MapCaption;
  input.MapsFolder = mapsFolder;
  // Taken from the labels at each call rather than stored, so a change of language reaches the
  // next bubble.
  input.Updated = Text(LAktualizace2);
  input.Administrator = Text(LSpravce);
  input.Email = Text(LEmail);
  input.Country = Text(LStat);
  input.Places = Text(LPocetMist2);
  input.Ways = Text(LPocetCest2);
  input.Objects = Text(LPocetObjektu2);
  input.Photos = Text(LPocetFotek2);
  input.Texts = Text(LPocetTextu2);
  input.Ppi = ppi;
  TBitmap measure(1, 1);
  layout_ = LayoutRegionBubble(measure.Canvas(), input);
  const TRegionBubbleLayout& b = layout_;
  const TFont bold = BubbleFont(ppi, true);
  const TFont font = BubbleFont(ppi, false);
  // Each label is paired with the box of the same name. The title and the nine captions are bold;
  // a new label must be added to one of the two tables, or it never receives its text and place.
  const std::pair<QLabel*, const TBubbleLabel*> captions[] = {
      {LNazev, &b.LNazev},           {LAktualizace2, &b.LAktualizace2}, {LSpravce, &b.LSpravce},
      {LEmail, &b.LEmail},           {LStat, &b.LStat},                 {LPocetMist2, &b.LPocetMist2},
      {LPocetCest2, &b.LPocetCest2}, {LPocetObjektu2, &b.LPocetObjektu2}, {LPocetFotek2, &b.LPocetFotek2},
      {LPocetTextu2, &b.LPocetTextu2}};
  for (const auto& [label, box] : captions) Apply(*label, *box, bold);
  const std::pair<QLabel*, const TBubbleLabel*> values[] = {
      {LAktualizace, &b.LAktualizace}, {LJmenoSpravce, &b.LJmenoSpravce}, {LEmailSpravce, &b.LEmailSpravce},
      {LMapa, &b.LMapa},               {LPocetMist, &b.LPocetMist},       {LPocetCest, &b.LPocetCest},
      {LPocetObjektu, &b.LPocetObjektu}, {LPocetFotek, &b.LPocetFotek}, {LPocetTextu, &b.LPocetTextu}};
  for (const auto& [label, box] : values) Apply(*label, *box, font);
  ShowSized(b.Width, b.Height);
}
