// Clipping of a line segment to a rectangle with integer arithmetic.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"

// Clips the segment in place to the rectangle, edge by edge (top, right,
// bottom, left); false when nothing of it lies strictly inside. A point on
// an edge's line counts as outside.
bool ZamClipSegment(ZamPoint& p0, ZamPoint& p1, const ZamRect& rect);
// The intersection of the line through p0 and p1 with a horizontal or
// vertical edge, in one static point that the next call overwrites.
const ZamPoint& ZamSegmentIntersection(const ZamPoint& p0, const ZamPoint& p1, const ZamPoint& edgeStart,
                                       const ZamPoint& edgeEnd);
