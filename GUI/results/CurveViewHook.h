#pragma once
// Keeps the whole drawing space of the curve area in its view: whenever the view changes
// size, the drawing space is stretched over the view again.

#include "zamvistra/graphics/manager/ZamManagerViewHook.h"

class CurveViewHook : public ZamManagerViewHook {
 public:
  using ZamManagerViewHook::ZamManagerViewHook;
  void viewResized() override;
  // Fits the view now, redrawn.
  void fit();
};
