// Splines: the control points form cubic Bezier segments sharing their end
// points (points 0-3, 3-6, ...), flattened into a polyline.
#pragma once

#include "zamvistra/display/drawing/ZamPoint.h"

// The flattened points, in a buffer shared by all calls (valid until the
// next one), and their count.
const ZamPoint* ZamSplineToPolyline(int count, const ZamPoint* points, int* outCount);
// The same for a curve that returns to its first point.
const ZamPoint* ZamClosedSplineToPolyline(int count, const ZamPoint* points, int* outCount);

bool ZamPointInSpline(const ZamPoint& point, int count, const ZamPoint* points);
bool ZamPointInClosedSpline(const ZamPoint& point, int count, const ZamPoint* points);
bool ZamPointInFilledSpline(const ZamPoint& point, int count, const ZamPoint* points);
