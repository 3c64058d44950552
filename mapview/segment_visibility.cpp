/*
 * Tests both ends' codes for a common bit; a segment passing just outside a corner can still count
 * as possibly visible.
 */
#include "mapview/segment_visibility.h"

bool SegmentMayBeVisible(double x1, double y1, double x2, double y2, double xmin, double ymin, double xmax,
                         double ymax) {
  return (OutCode(x1, y1, xmin, ymin, xmax, ymax) & OutCode(x2, y2, xmin, ymin, xmax, ymax)) == 0;
}
