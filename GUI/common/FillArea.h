#pragma once
// A gadget that fills its area follows it when the window is resized: each of its sides, and its
// width and height, keep their distance to the area's edges.

#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

inline void fillArea(ZamGraphic* gadget) {
  constexpr int kFixedDistance = 1;  // the attachment kind that keeps a side at its distance
  for (int side : {ZamLeft, ZamRight, ZamTop, ZamBottom, ZamHorizontal, ZamVertical})
    ZamGraphicHolder::attachNamed(gadget, side, kFixedDistance, 0);
}
