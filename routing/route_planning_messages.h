#pragma once
// The route driver's messages to the user, which the language file replaces (section
// "Form1", the keys below); "#" in a text stands for its variable part.

#include <span>

#include "platform/text/ansi_string.h"

struct TRoutePlanningMessages {
  AnsiString MistaVTrase;        // two equal stops in a row; "#" the stop's caption (error)
  AnsiString SpojeniNenalezeno;  // a leg without a route (information)
  AnsiString NepovolenaCesta;    // a way that cannot be added to the route (information)
  AnsiString DveStejnaMista;     // the place is a neighbouring stop already (information)
  AnsiString JinePruchoziMisto;  // the nearest place that allowed ways reach is taken (information)

  // The Czech defaults.
  TRoutePlanningMessages();
};

// The language file's key of each text.
struct TRoutePlanningMessageKey {
  const char* Key;
  AnsiString TRoutePlanningMessages::*Text;
};
std::span<const TRoutePlanningMessageKey> RoutePlanningMessageKeys();

// text with every "#" replaced by value.
AnsiString WithValue(const AnsiString& text, const AnsiString& value);
