#pragma once
// The route header: what a list of saved routes shows without loading the routes.

#include "model/named_entity.h"
#include "platform/text/ansi_string.h"

class THlavickaTrasy : public TRozsireneInfo {
 public:
  THlavickaTrasy() = default;

  double Length = 0;   // km
  double Climb = 0;    // metres
  double Descent = 0;  // metres
  // A route listed from the on-line diary service: its address and the downloaded copy.
  AnsiString WebAddress;
  AnsiString LocalCopy;
};
