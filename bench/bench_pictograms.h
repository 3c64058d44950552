#pragma once
// The program's pictograms, loaded once for the benchmarks that draw maps.

#include <memory>

#include "mapview/pictograms.h"
#include "platform/graphics/image_list.h"

inline TImageList& BenchPictograms() {
  static const std::unique_ptr<TImageList> icons = [] {
    auto list = std::make_unique<TImageList>(PictogramSize, PictogramSize);
    AddPictograms(*list);
    return list;
  }();
  return *icons;
}
