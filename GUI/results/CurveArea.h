#pragma once
// The curve area of a panel: a manager of its own, in the place the panel file keeps for
// it ("CurveMgrRectangle"), over the drawing space of the probability curves filled
// with the background colour of probabilities below 30 %. The main window and the
// printed summary page put theirs in place alike.

#include "zamvistra/display/drawing/ZamRect.h"

class ZamContainer;
class ZamManagerRectangle;
class ZamPalette;

// The drawing space of the curves.
constexpr ZamRect kCurveWorld{0, 0, 1000, 600};

// Replaces the placeholder by the curve area named "CurveMgr": a manager of the curve
// layers, double buffered on its view, with the background "P0Rect" of that palette in
// its layer. None when the panel has no placeholder.
ZamManagerRectangle* placeCurveArea(ZamContainer& panel, ZamPalette* background);
