#pragma once
// The zoom rectangle dragged on the map, drawn with the map picture's aspect: only the
// drawing is adjusted, the zoom takes the corners the mouse gave.

struct TZoomBox {
  int X0 = 0;
  int Y0 = 0;
  int X1 = 0;
  int Y1 = 0;
};

// From the press pixel (x0, y0) to the mouse (x1, y1) on a surface of width x height: a drag
// relatively wider than the surface gets its height from its width, any other its width
// from its height; a drag along one row is left as it is.
TZoomBox AdjustedZoomBox(int x0, int y0, int x1, int y1, int width, int height);
