#pragma once
// Keeps the whole drawing space of the curve area in its view: whenever the view changes
// size, the view is fitted to the manager's contents again.

#include "zamvistra/graphics/manager/ZamManagerViewHook.h"

class CurveViewHook : public ZamManagerViewHook {
 public:
  using ZamManagerViewHook::ZamManagerViewHook;
  void viewResized() override;
  // Fits the view now, redrawn.
  void fit();
};
