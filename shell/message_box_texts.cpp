/*
 * Binds each caption by its key through a heap object that outlives the call, since the box owns
 * it.
 */
#include "shell/message_box_texts.h"

#include "language/message_texts.h"
#include "model/ui/message_box.h"

void BindMessageBoxTexts(TFZprava& box) {
  auto* texts = new TMessageTexts("FZprava", &box);  // owned by the box
  texts->Bind("Dotaz", box.QuestionCaption);
  texts->Bind("Varovani", box.WarningCaption);
  texts->Bind("Chyba", box.ErrorCaption);
  texts->Bind("Info", box.InfoCaption);
}
