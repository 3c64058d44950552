#pragma once
// A catalogue of map headers made in code for the map dialogs' tests and benchmark: Czech,
// Slovak and other maps with boxes over their country and joins between them.

#include <cstdint>
#include <initializer_list>

#include "platform/text/ansi_string.h"
#include "regions/region_header_list.h"

struct TTestHeader {
  int32_t Id = 0;
  int32_t Country = 1;
  const char* Name = "";
  double West = 0;
  double East = 0;
  double South = 0;
  double North = 0;
  const char* Joins = "";  // join text, "101S0;102V0;"
};

THlavickaOblasti* AddTestHeader(THlavicky& headers, const TTestHeader& header);
// count Czech maps with IDs from 1000 on a grid over the Czech box, each joined to the next.
void AddGridHeaders(THlavicky& headers, int32_t count);
