// A callback through a function pointer; never saved.
#pragma once

#include "zamvistra/graphics/ZamCallback.h"

// Forwards each call to a plain function pointer fixed at construction.
class ZamFunctionCallback : public ZamCallback {
 public:
  explicit ZamFunctionCallback(ZamCallbackFunction function) : function_(function) {}

  bool isPersistent() const override { return false; }
  // The function gets the graphic and the data but not the holder; its pointer must not be null.
  void call(ZamGraphic* graphic, ZamGraphicHolder*, ZamWord data) override { function_(graphic, data); }
  ZamCallbackFunction getFunction() const override { return function_; }

 private:
  ZamCallbackFunction function_;
};
