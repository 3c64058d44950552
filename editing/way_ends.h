#pragma once
// The way editor's imports join a track to the map: its first and last points give way to the
// nearest places that a way may end at (tourist stamps and caches passed over).

class THrana;
class TUkazateleNaUzly;
class TUzel;

// Makes place end n (1 or 2) of the way: it leaves its old end's way list, joins the new one's
// and takes its ID.
void SetWayEnd(THrana& way, int n, TUzel* place);
// The shape's first point is removed and its nearest place becomes end 1; then the same with
// the last point of what is left for end 2. An empty shape changes nothing.
void AttachShapeEnds(THrana& way, TUkazateleNaUzly& places);
