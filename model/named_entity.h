#pragma once
// The root of the named model elements: note, name and an ID that stays -1 until the element
// is given one. Elements are freed through base pointers, so the destructor is virtual; it is
// the only virtual operation. Copies are explicit operations of the derived classes.

#include <cstddef>
#include <cstdint>

#include "model/bulk_slabs.h"
#include "model/media_id_list.h"
#include "model/rare_text.h"
#include "platform/text/ansi_string.h"

class TZakladniInfo {
 public:
  TZakladniInfo() = default;
  TZakladniInfo(const TZakladniInfo&) = delete;
  TZakladniInfo& operator=(const TZakladniInfo&) = delete;
  virtual ~TZakladniInfo() = default;

  // An element made while a map is read lies in a slab (model/bulk_slabs.h), at the
  // alignment of this class.
  static void* operator new(size_t bytes) { return BulkOrHeapAllocate(bytes, alignof(TZakladniInfo)); }
  static void operator delete(void* block) noexcept { BulkOrHeapFree(block); }

  TRareText Note;  // most elements have none
  TRareText Name;  // most ways have none
  int32_t ID = -1;
};

// A named element that can carry media items; a file stores only their IDs, the owner of
// the element resolves them into pointers after loading.
class TRozsireneInfo : public TZakladniInfo {
 public:
  TRozsireneInfo() = default;

  TMediaIdList MediaIds;
};
