/*
 * Shows one way's details in a popup by carrying a computed layout over to label and image
 * widgets. ShowBubble gathers the way, the captions and the name tables into one input, has
 * LayoutWayBubble measure and place everything, then applies the result widget by widget and sizes
 * the window last. The result stays in layout_, so Layout() describes the bubble last shown.
 */
#include "mapview/ui/way_bubble_window.h"

#include <QLabel>

#include "language/message_texts.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/image_list.h"

TFBublinaHrany* FBublinaHrany = nullptr;

namespace {

// Must equal the step in way_bubble.cpp, which makes the strip as wide as the icon count times 20.
constexpr int MarkingIconStep = 20;

}  // namespace

TFBublinaHrany::TFBublinaHrany(QWidget* parent)
    : TBubbleWindow("FBublinaHrany", parent),
      LNazev(NewLabel("LNazev")),
      ITyp(NewImage("ITyp")),
      LTyp(NewLabel("LTyp")),
      IZnaceni(NewImage("IZnaceni")),
      LDelka(NewLabel("LDelka")),
      IPoznamka(NewImage("IPoznamka")),
      Messages(new TMessageTexts("FBublinaHrany", this)) {
  Messages->Bind("Cesta1", WayFromCaption);
  Messages->Bind("Cesta2", WayToCaption);
  Messages->Bind("Nahoru", AscentCaption);
  Messages->Bind("Dolu", DescentCaption);
  Messages->Bind("Vzdalenost", DistanceCaption);
  Messages->Bind("Znaceni", MarkingCaption);
  ITyp->hide();
}

void TFBublinaHrany::ShowBubble(const THrana* way, const TUzel* toward, const AnsiString& distances,
                                const TNazvyKonstant& names, const TImageList& icons, int ppi) {
  TWayBubbleInput input;
  input.Way = way;
  input.Toward = toward;
  input.Distances = distances;
  // The order must follow the fields of TWayBubbleCaptions: they are all strings, so a swap would
  // still compile.
  input.Captions = {WayFromCaption, WayToCaption, AscentCaption, DescentCaption, DistanceCaption, MarkingCaption};
  input.Names = &names;
  input.Ppi = ppi;
  // Only lends a canvas for measuring text, so one pixel is enough.
  TBitmap measure(1, 1);
  layout_ = LayoutWayBubble(measure.Canvas(), input);
  const TWayBubbleLayout& b = layout_;

  Apply(*LNazev, b.LNazev, BubbleFont(ppi, true));
  Apply(*LTyp, b.LTyp, BubbleFont(ppi, false));
  Apply(*LDelka, b.LDelka, BubbleFont(ppi, false));
  ApplyIcon(*ITyp, b.ITyp, icons, b.TypeIcon);

  Apply(*IZnaceni, b.IZnaceni);
  if (b.IZnaceni.Width > 0) {
    TBitmap markings(b.IZnaceni.Width, b.IZnaceni.Height);
    TCanvas& canvas = markings.Canvas();
    canvas.Brush = TBrush{BubbleColour, bsSolid, nullptr};
    // Filled first, so that pixels no icon covers keep the bubble's colour.
    canvas.FillRect({0, 0, markings.Width(), markings.Height()});
    int x = 0;
    for (const int icon : b.MarkingIcons) {
      icons.Draw(canvas, x, 0, icon);
      x += MarkingIconStep;
    }
    SetPicture(*IZnaceni, markings);
  }

  ApplyNote(*IPoznamka, b.IPoznamka, ppi);
  ShowSized(b.Width, b.Height);
}
