/*
 * Shows what is known of a place, waypoint or track in a bubble. ShowBubble gathers its arguments
 * into one input, lets LayoutPlaceBubble decide texts, boxes and visibility, and then applies that
 * layout to the labels and images. The window is sized and shown last, when its contents are
 * ready.
 */
#include "mapview/ui/place_bubble_window.h"

#include <QLabel>

#include "language/message_texts.h"
#include "model/media_item.h"
#include "model/media_list.h"
#include "model/place.h"
#include "platform/graphics/bitmap.h"
#include "regions/region.h"

TFBublinaUzlu* FBublinaUzlu = nullptr;

namespace {

constexpr int TextsIconWidth = 15;
constexpr int TextsIconHeight = 11;

}  // namespace

TFBublinaUzlu::TFBublinaUzlu(QWidget* parent)
    : TBubbleWindow("FBublinaUzlu", parent),
      LNazev(NewLabel("LNazev")),
      ITyp(NewImage("ITyp")),
      LTyp(NewLabel("LTyp")),
      LVyska(NewLabel("LVyska")),
      LSirka(NewLabel("LSirka")),
      LDelka(NewLabel("LDelka")),
      IPoznamka(NewImage("IPoznamka")),
      IFoto(NewImage("IFoto")),
      IText(NewImage("IText")),
      Messages(new TMessageTexts("FBublinaUzlu", this)),
      textsIcon_(TextsIconWidth, TextsIconHeight) {
  Messages->Bind("Vzdalenost", DistanceCaption);
  textsIcon_.AddSvgFile(ProgramIconFolder() + "bubble_texts.svg");
  // This picture is the same for every bubble, so it is set once here and ShowBubble only places
  // or hides it.
  SetPicture(*IText, textsIcon_.Image(0));
  IText->hide();
  ITyp->hide();
}

void TFBublinaUzlu::ShowBubble(const TOblast* region, const TUzel* place, const TWpt* waypoint, const TTrack* track,
                               const AnsiString& distances, const TNazvyKonstant& names, const TImageList& icons,
                               int ppi, int notation) {
  TPlaceBubbleInput input;
  input.Place = place;
  input.Waypoint = waypoint;
  input.Track = track;
  input.Distances = distances;
  input.DistanceCaption = DistanceCaption;
  input.Names = &names;
  input.Notation = notation;
  input.Ppi = ppi;
  // One pixel is enough, as the canvas serves only to measure text.
  TBitmap measure(1, 1);
  layout_ = LayoutPlaceBubble(measure.Canvas(), input);
  const TPlaceBubbleLayout& b = layout_;

  Apply(*LNazev, b.LNazev, BubbleFont(ppi, true));
  for (auto [label, box] : {std::pair{LTyp, &b.LTyp}, {LVyska, &b.LVyska}, {LSirka, &b.LSirka}, {LDelka, &b.LDelka}})
    Apply(*label, *box, BubbleFont(ppi, false));
  ApplyIcon(*ITyp, b.ITyp, icons, b.TypeIcon);

  ApplyNote(*IPoznamka, b.IPoznamka, ppi);

  Apply(*IFoto, b.IFoto);
  // The layout may make this box visible only when place is set, because its media list is read
  // below.
  if (b.IFoto.Visible) {
    TBitmap photo(b.IFoto.Width, b.IFoto.Height);
    TCanvas& canvas = photo.Canvas();
    // The background is filled first, so with no winter photo or no region the box stays in the
    // bubble's colour.
    canvas.Brush = TBrush{BubbleColour, bsSolid, nullptr};
    canvas.FillRect({0, 0, photo.Width(), photo.Height()});
    const TData* first = place->Media->WinterPhoto(0);
    if (first != nullptr && region != nullptr)
      first->DrawPhoto(canvas, photo.Width(), photo.Height(), region->MediaStream.get());
    SetPicture(*IFoto, photo);
  }
  Apply(*IText, b.IText);
  ShowSized(b.Width, b.Height);
}
