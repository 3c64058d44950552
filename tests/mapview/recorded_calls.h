/*
 * Walks two recorded call lists in step and reports each compared field that differs, with the
 * index of its call.
 */
#pragma once
// Comparing what two recording canvases were asked to draw.

#include <gtest/gtest.h>

#include <cstddef>

#include "platform/graphics/recording_canvas.h"

inline void ExpectSameCalls(const TRecordingCanvas& actual, const TRecordingCanvas& expected) {
  // ASSERT leaves the function when the counts differ, so the loop cannot index past the shorter
  // list.
  ASSERT_EQ(actual.Calls().size(), expected.Calls().size());
  for (std::size_t i = 0; i < actual.Calls().size(); ++i) {
    const TCanvasCall& a = actual.Calls()[i];
    const TCanvasCall& e = expected.Calls()[i];
    EXPECT_EQ(a.Op, e.Op) << "call " << i;
    EXPECT_EQ(a.Points, e.Points) << "call " << i;
    EXPECT_EQ(a.Rect, e.Rect) << "call " << i;
    EXPECT_EQ(a.Pen, e.Pen) << "call " << i;
    EXPECT_EQ(a.Colour, e.Colour) << "call " << i;
  }
}
