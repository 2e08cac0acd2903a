// What a graphic that stands for others (a set for its members, a handle for the
// object it holds) does with a styling request: it passes it on to each graphic it
// holds, which the class names through forEachHeld.
#pragma once

#include "zamvistra/graphics/ZamGraphic.h"

#include <cstdint>

// Passes styling requests on to the held graphics without storing anything itself. Each setter
// wraps its argument in a small lambda and gives it to held(), which has the Holder's forEachHeld
// run it on the graphics. A Holder with nothing to visit therefore drops the request.
template <class Holder>
class ZamStyleForwardingGraphic : public ZamGraphic {
 public:
  void setBackground(ZamColor* color) override {
    held([color](ZamGraphic* g) { g->setBackground(color); });
  }
  void setForeground(ZamColor* color) override {
    held([color](ZamGraphic* g) { g->setForeground(color); });
  }
  void setFont(ZamFont* font) override {
    held([font](ZamGraphic* g) { g->setFont(font); });
  }
  void setColorPattern(ZamColorPattern* pattern) override {
    held([pattern](ZamGraphic* g) { g->setColorPattern(pattern); });
  }
  void setPattern(ZamPattern* pattern) override {
    held([pattern](ZamGraphic* g) { g->setPattern(pattern); });
  }
  void setAttribute(std::int32_t word) override {
    held([word](ZamGraphic* g) { g->setAttribute(word); });
  }
  void setMode(std::int32_t mode) override {
    held([mode](ZamGraphic* g) { g->setMode(mode); });
  }
  void setFillStyle(std::int32_t style) override {
    held([style](ZamGraphic* g) { g->setFillStyle(style); });
  }
  void setLineStyle(ZamLineStyle* style) override {
    held([style](ZamGraphic* g) { g->setLineStyle(style); });
  }
  // The call on each graphic is virtual, so nested holders pass it down: width 2 set on a set
  // holding a handle reaches the handle's object as 2.
  void setLineWidth(std::uint16_t width) override {
    held([width](ZamGraphic* g) { g->setLineWidth(width); });
  }
  void setMask(std::int32_t mask) override {
    held([mask](ZamGraphic* g) { g->setMask(mask); });
  }
  void setArcMode(std::int32_t mode) override {
    held([mode](ZamGraphic* g) { g->setArcMode(mode); });
  }
  void setFillRule(std::int32_t rule) override {
    held([rule](ZamGraphic* g) { g->setFillRule(rule); });
  }
  void setPalette(ZamPalette* palette) override {
    held([palette](ZamGraphic* g) { g->setPalette(palette); });
  }
  // Declaring this form hides any other invert overload of the base from calls made through this
  // type.
  void invert(int flag) override {
    held([flag](ZamGraphic* g) { g->invert(flag); });
  }

 protected:
  ZamStyleForwardingGraphic() = default;
  // Copies the ZamGraphic part alone; the held graphics are left to the Holder's own copy
  // constructor.
  ZamStyleForwardingGraphic(const ZamStyleForwardingGraphic& other) = default;

 private:
  template <typename Action>
  void held(Action action) {
    // Valid only when Holder derives from this template with itself as the argument; forEachHeld
    // must also be accessible from here.
    static_cast<Holder*>(this)->forEachHeld(action);
  }
};
