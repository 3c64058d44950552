/*
 * Supplies the planner's message texts and the means to replace them by key. The constructor sets
 * the defaults, converted from UTF-8, and RoutePlanningMessageKeys pairs each key with a pointer
 * to member, so one loop can overwrite the texts of any instance. WithValue then fills in the
 * variable part.
 */
#include "routing/route_planning_messages.h"

#include <array>

#include "platform/text/encoding.h"

TRoutePlanningMessages::TRoutePlanningMessages()
    : MistaVTrase(Utf8ToAnsi("V trase nesmí být dvě stejná místa za sebou (#).")),
      SpojeniNenalezeno(Utf8ToAnsi("Hledaná trasa nebyla nalezena. Důvodem může být omezení vyhledávání na cesty "
                                   "určitého typu (změňte Funkce/Nastavení.../Vyhledávání Trasy).")),
      NepovolenaCesta(Utf8ToAnsi("Zadaná cesta není povolena. Cesty můžete povolit v menu Funkce / Nastavení / "
                                 "záložka Vyhledávání trasy.")),
      DveStejnaMista(Utf8ToAnsi("Zadané místo je již v trase na tomto pořadí.")),
      JinePruchoziMisto(Utf8ToAnsi("K zadanému místu nevedou vámi povolené cesty. Proto bude přidáno nejbližší "
                                   "místo, ke kterému povolené cesty vedou. Cesty můžete povolit v menu Funkce / "
                                   "Nastavení / záložka Vyhledávání trasy.")) {}

std::span<const TRoutePlanningMessageKey> RoutePlanningMessageKeys() {
  // Static because the returned span only points at the array, which must outlive the call.
  static constexpr std::array<TRoutePlanningMessageKey, 5> keys{{
      {"MistaVTrase", &TRoutePlanningMessages::MistaVTrase},
      {"SpojeniNenalezeno", &TRoutePlanningMessages::SpojeniNenalezeno},
      {"NepovolenaCesta", &TRoutePlanningMessages::NepovolenaCesta},
      {"DveStejnaMista", &TRoutePlanningMessages::DveStejnaMista},
      {"JinePruchoziMisto", &TRoutePlanningMessages::JinePruchoziMisto},
  }};
  return keys;
}

AnsiString WithValue(const AnsiString& text, const AnsiString& value) {
  AnsiString result;
  // An inserted value is not scanned again, so a "#" within it stays. "(#)." with "Brno" gives
  // "(Brno).".
  for (const char c : text) {
    if (c == '#') {
      result += value;
    } else {
      result += c;
    }
  }
  return result;
}
