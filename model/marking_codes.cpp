/*
 * Keeps a list of codes either packed into one 64-bit word or in a heap block the word points to.
 * Add starts with the packed form and moves to a block when a code does not fit; the list then
 * stays in its block until it is released. Iteration reads through CodeAt, which handles both
 * forms, so copying and text output need not know which is in use.
 */
#include "model/marking_codes.h"

#include <algorithm>
#include <new>

#include "platform/text/numbers.h"

bool TZnaceni::Contains(int32_t code) const {
  if (IsOutside()) {
    TBlock* block = Outside();
    return std::find(block->Codes(), block->Codes() + block->Count, code) != block->Codes() + block->Count;
  }
  if (!FitsInside(code)) return false;
  const int32_t count = InsideCount();
  for (int32_t i = 0; i < count; ++i) {
    if (CodeAt(i) == code) return true;
  }
  return false;
}

void TZnaceni::Add(int32_t code) {
  if (!IsOutside()) {
    const int32_t count = InsideCount();
    if (count < kInside && FitsInside(code)) {
      const auto countBits = uint64_t{7} << 1;
      // Adding 4 to a list holding 1 turns 0x0103 into 0x040105: the count goes from 1 to 2 and
      // the code lands in byte 2. The cast to uint8_t keeps a negative code from spreading its
      // sign bits over the higher bytes.
      word_ = (word_ & ~countBits) | kInsideMark | (static_cast<uint64_t>(count + 1) << 1) |
              (static_cast<uint64_t>(static_cast<uint8_t>(code)) << (8 * (count + 1)));
      return;
    }
    // Reached with seven codes inside, or with any number when the new code is outside -128 to
    // 127.
    MoveOutside(2 * kInside);
  }
  if (Outside()->Count == Outside()->Capacity) MoveOutside(Outside()->Capacity * 2);
  // Fetched after any growth, because MoveOutside frees the previous block.
  TBlock* block = Outside();
  block->Codes()[block->Count++] = code;
}

void TZnaceni::MoveOutside(int32_t capacity) {
  const int32_t count = Count();
  auto* block = static_cast<TBlock*>(::operator new(sizeof(TBlock) + sizeof(int32_t) * static_cast<size_t>(capacity)));
  block->Count = count;
  block->Capacity = capacity;
  // Count and the iterators read through word_, so the copy must finish before Release clears it.
  std::copy(begin(), end(), block->Codes());
  Release();
  word_ = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(block));
}

void TZnaceni::Release() {
  if (IsOutside()) ::operator delete(Outside());
  word_ = 0;
}

AnsiString TZnaceni::ToText() const {
  AnsiString text;
  for (int32_t code : *this) text += IntToStr(code) + ";";
  return text;
}

void TZnaceni::FromText(std::string_view text) {
  TZnaceni parsed;
  while (!text.empty()) {
    const size_t end = text.find(';');
    // An unterminated last item is made empty so that StrToInt rejects it: "1;4" raises, while
    // "1;0;4;" gives 1 and 4.
    const std::string_view item = end == std::string_view::npos ? std::string_view{} : text.substr(0, end);
    if (item != "0") {
      const int32_t code = StrToInt(item);
      if (code < 100) parsed.Add(code);
    }
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  *this = std::move(parsed);
}

std::unique_ptr<TZnaceni> TZnaceni::Clone() const {
  auto copy = std::make_unique<TZnaceni>();
  // Codes are added one by one, so the clone gets a block of its own and never shares one.
  for (int32_t code : *this) copy->Add(code);
  return copy;
}
