// Tool tips: a gadget has one when its "__zamToolTip" property holds a
// tip. At most one tip is pending or shown at a time: the pointer entering
// a gadget starts a one-shot timer ("_zamTT") whose expiry shows the tip;
// leaving the gadget, moving over a shown tip or another gadget takes it
// down.
#pragma once

#include "zamvistra/display/ZamRect.h"

#include <cstdint>
#include <string>

class ZamAbstractView;
class ZamGraphic;
class ZamTimer;

class ZamToolTip {
 public:
  explicit ZamToolTip(const char* text) : text_(text ? text : "") {}
  virtual ~ZamToolTip() = default;
  const std::string& getText() const { return text_; }
  // Shows or takes down the tip at a point of the screen.
  virtual void show(const ZamPoint&) {}
  virtual void takeDown() {}

  // The tip of a gadget (its property), or none; none removes it.
  static ZamToolTip* of(const ZamGraphic* gadget);
  static void set(ZamGraphic* gadget, ZamToolTip* tip);

  static bool isEnabled();
  static void setEnabled(bool flag);
  static std::uint32_t getDelay();
  static void setDelay(std::uint32_t milliseconds);
  static void startTimer(ZamAbstractView* view, ZamGraphic* gadget, const ZamPoint& point);
  static void pointerMoved(ZamAbstractView* view, ZamGraphic* gadget, const ZamPoint& point);
  static void hide(ZamAbstractView* view, ZamGraphic* gadget);
  // The gadget the pending timer or the shown tip belongs to.
  static ZamGraphic* getGadget();
  // The shown tip, or none.
  static ZamToolTip* getShown();
  // A view going away takes its tip and timer with it.
  static void forgetView(ZamAbstractView* view);

 private:
  static void expired(ZamTimer* timer, void* argument);

  std::string text_;
};
