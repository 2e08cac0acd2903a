// Hit tests, line intersection, arrow heads and rectangle fitting.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/drawing/ZamTransformer.h"

// The point tolerance: a squared distance in pixels (8 at start).
void ZamSetPointTolerance(float tolerance);
float ZamGetPointTolerance();

// Arrow heads: length 8 and half-width 4 pixels.
extern int ZamArrowLength;
extern int ZamArrowHalfWidth;

bool ZamPointOnSegment(const ZamPoint& point, const ZamPoint& a, const ZamPoint& b);
// The point touches one of the count - 1 segments; a single point is never touched.
bool ZamPointInPolyline(const ZamPoint& point, int count, const ZamPoint* points);
// Inside or on an edge.
bool ZamPointInPolygon(const ZamPoint& point, int count, const ZamPoint* points);
// False for parallel lines; otherwise true and the intersection when asked.
bool ZamLineIntersection(const ZamPoint& a1, const ZamPoint& a2, const ZamPoint& b1, const ZamPoint& b2,
                         ZamPoint* result);
// The tip and the two base corners of an arrow head at the fraction position
// (0 to 1) of the segment from -> to.
void ZamComputeArrow(const ZamPoint& from, const ZamPoint& to, float position, ZamPoint result[3]);
// The box from the leftmost and topmost points to the rightmost and bottommost
// ones, whose right and bottom edges pass through those points (count > 0).
ZamRect ZamPointsBox(int count, const ZamPoint* points);
// Sets the transformer that maps the first rectangle onto the second.
void ZamFitTransformer(const ZamRect& from, const ZamRect& to, ZamTransformer& transformer);
