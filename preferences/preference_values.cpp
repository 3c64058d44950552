/*
 * Builds a TNastaveni with the defaults its header leaves open, converting the two Czech texts
 * once and asking MapsFolder() for each new object.
 */
#include "preferences/preference_values.h"

#include "model/program_folders.h"
#include "platform/text/encoding.h"

namespace {

const AnsiString& DefaultLanguage() {
  static const AnsiString text = Utf8ToAnsi("Česky");
  return text;
}

const AnsiString& DefaultResetQuestion() {
  static const AnsiString text = Utf8ToAnsi(
      "Veškeré Vaše nastavení bude zapomenuto. Přejete si skutečně nastavit implicitní hodnoty?");
  return text;
}

}  // namespace

TNastaveni::TNastaveni()
    : ProstrediJazyk(DefaultLanguage()), ProstrediSlozkaMap(MapsFolder()), DefaultsQuestion(DefaultResetQuestion()) {
  // The array has no initialiser in the class, so without this the widths would be indeterminate.
  ItinerarSirkaSloupce.fill(-1);
}
