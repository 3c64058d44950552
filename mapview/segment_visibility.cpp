#include "mapview/segment_visibility.h"

namespace {

int OutCode(double x, double y, double xmin, double ymin, double xmax, double ymax) {
  int code = 0;
  if (x < xmin) {
    code = 8;
  } else if (x > xmax) {
    code = 4;
  }
  if (y > ymax) {
    code += 2;
  } else if (y < ymin) {
    code += 1;
  }
  return code;
}

}  // namespace

bool SegmentMayBeVisible(double x1, double y1, double x2, double y2, double xmin, double ymin, double xmax,
                         double ymax) {
  return (OutCode(x1, y1, xmin, ymin, xmax, ymax) & OutCode(x2, y2, xmin, ymin, xmax, ymax)) == 0;
}
