// A rectangle that notes every palette setter and forwarded operation it
// receives, for sets and handles that pass them on.
#pragma once

#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <functional>
#include <string>
#include <vector>

// Each override appends its own name to a list the caller supplies and does nothing else, so a
// test can compare that list with the operations it sent through a set or handle. The overrides
// don't call the base class, so the graphic's palette never changes through them and null
// arguments are never dereferenced. The list is borrowed, not owned: it must outlive the graphic,
// and several graphics may share one to show the order between them.
struct RecordingGraphic : ZamFilledRectangle {
  RecordingGraphic(ZamDisplay* display, std::vector<std::string>* calls)
      : ZamFilledRectangle(display, ZamRect{0, 0, 5, 5}), calls(calls) {}
  void note(const char* what) { calls->push_back(what); }
  void setBackground(ZamColor*) override { note("setBackground"); }
  void setForeground(ZamColor*) override { note("setForeground"); }
  void setFont(ZamFont*) override { note("setFont"); }
  void setColorPattern(ZamColorPattern*) override { note("setColorPattern"); }
  void setPattern(ZamPattern*) override { note("setPattern"); }
  void setAttribute(std::int32_t) override { note("setAttribute"); }
  void setMode(std::int32_t) override { note("setMode"); }
  void setFillStyle(std::int32_t) override { note("setFillStyle"); }
  void setLineStyle(ZamLineStyle*) override { note("setLineStyle"); }
  void setLineWidth(std::uint16_t) override { note("setLineWidth"); }
  void setMask(std::int32_t) override { note("setMask"); }
  void setArcMode(std::int32_t) override { note("setArcMode"); }
  void setFillRule(std::int32_t) override { note("setFillRule"); }
  void setPalette(ZamPalette*) override { note("setPalette"); }
  void invert(int) override { note("invert"); }
  void drawPalette(ZamPalette*, ZamAbstractPort*, const ZamTransformer*, const ZamRegion*) override {
    note("drawPalette");
  }
  void applyReferences(ZamObjectFunction, void*) override { note("applyReferences"); }
  std::vector<std::string>* calls;
};

// The palette setters and forwarded operations, each called once on the
// graphic through the root's interface.
inline std::vector<std::string> callEveryForwardedOperation(ZamGraphic& graphic) {
  // Null and 1 are mere fillers, as the recorder ignores its arguments. A graphic that uses them
  // itself can't be passed here.
  graphic.setBackground(nullptr);
  graphic.setForeground(nullptr);
  graphic.setFont(nullptr);
  graphic.setColorPattern(nullptr);
  graphic.setPattern(nullptr);
  graphic.setAttribute(1);
  graphic.setMode(1);
  graphic.setFillStyle(1);
  graphic.setLineStyle(nullptr);
  graphic.setLineWidth(1);
  graphic.setMask(1);
  graphic.setArcMode(1);
  graphic.setFillRule(1);
  graphic.setPalette(nullptr);
  graphic.invert(0);
  graphic.drawPalette(nullptr, nullptr, nullptr, nullptr);
  graphic.applyReferences(nullptr, nullptr);
  // The names stand in the order of the calls above, 17 of each, and match the strings given to
  // note(). A new forwarded operation needs an override, a call and a name at the same place, or
  // the comparison fails.
  return {"setBackground", "setForeground", "setFont",      "setColorPattern", "setPattern",     "setAttribute",
          "setMode",       "setFillStyle",  "setLineStyle", "setLineWidth",    "setMask",        "setArcMode",
          "setFillRule",   "setPalette",    "invert",       "drawPalette",     "applyReferences"};
}
