#pragma once
// The root of the named model elements: note, name and an ID that stays -1 until the element
// is given one. Elements are freed through base pointers, so the destructor is virtual; it is
// the only virtual operation. Copies are explicit operations of the derived classes.

#include <cstdint>

#include "model/media_id_list.h"
#include "model/rare_text.h"
#include "platform/text/ansi_string.h"

class TZakladniInfo {
 public:
  TZakladniInfo() = default;
  TZakladniInfo(const TZakladniInfo&) = delete;
  TZakladniInfo& operator=(const TZakladniInfo&) = delete;
  virtual ~TZakladniInfo() = default;

  TRareText Note;  // most elements have none
  AnsiString Name;
  int32_t ID = -1;
};

// A named element that can carry media items; a file stores only their IDs, the owner of
// the element resolves them into pointers after loading.
class TRozsireneInfo : public TZakladniInfo {
 public:
  TRozsireneInfo() = default;

  TMediaIdList MediaIds;
};
