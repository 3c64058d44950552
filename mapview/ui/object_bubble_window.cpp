/*
 * Lays out an object's name and type on a one-pixel canvas used only for measuring text, applies
 * the name in bold and the type in the regular font, then sizes and shows the window.
 */
#include "mapview/ui/object_bubble_window.h"

#include <QLabel>

#include "platform/graphics/bitmap.h"

TFBublinaEntity* FBublinaEntity = nullptr;

TFBublinaEntity::TFBublinaEntity(QWidget* parent)
    : TBubbleWindow("FBublinaEntity", parent), LNazev(NewLabel("LNazev")), LTyp(NewLabel("LTyp")) {}

void TFBublinaEntity::ShowBubble(const TEntita& object, bool editMode, const TNazvyKonstant& names, int ppi) {
  TBitmap measure(1, 1);
  layout_ = LayoutObjectBubble(measure.Canvas(), object, editMode, names, ppi);
  Apply(*LNazev, layout_.LNazev, BubbleFont(ppi, true));
  Apply(*LTyp, layout_.LTyp, BubbleFont(ppi, false));
  ShowSized(layout_.Width, layout_.Height);
}
