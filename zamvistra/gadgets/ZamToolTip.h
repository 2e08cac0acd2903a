// Tool tips: a gadget has one when its "__zamToolTip" property holds a
// tip. At most one tip is pending or shown at a time, and only in the
// active window: the pointer entering a gadget starts a one-shot timer
// ("_zamTT") whose expiry shows the tip below the pointer, kept on the
// screen, for five seconds; a move over the gadget starts the delay again,
// leaving it takes the tip down.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/graphics/ZamNamedProperty.h"

#include <cstdint>
#include <string>

class ZamAbstractPort;
class ZamAbstractView;
class ZamDisplay;
class ZamGraphic;
class ZamPalette;
class ZamRegion;
class ZamTimer;
class ZamToolTipView;

class ZamToolTip : public ZamNamedProperty {
 public:
  static constexpr std::int32_t kVerticalOffset = 20;
  static constexpr std::int32_t kHorizontalOffset = 0;

  explicit ZamToolTip(const char* text, std::uint16_t horizontalMargin = 4, std::uint16_t verticalMargin = 2,
                      ZamSymbol* name = nullptr);
  ~ZamToolTip() override;

  // Panel files: "ZamToolTip", the name, then flags (1: a palette number
  // follows, 2: a quoted label follows) and the two margins.
  ZamNamedProperty* clone() const override;
  void write(ZamOutputFile& output) const override;
  ZamClassInfo* getClassInfo() const override;
  static ZamClassInfo* classInfo();

  ZamToolTip(const ZamToolTip&) = delete;
  ZamToolTip& operator=(const ZamToolTip&) = delete;
  const std::string& getText() const { return text_; }
  std::uint16_t getHorizontalMargin() const { return horizontalMargin_; }
  std::uint16_t getVerticalMargin() const { return verticalMargin_; }
  // Its own colours and font (locked); none takes the display's settings.
  void setPalette(ZamPalette* palette);
  ZamPalette* getOwnPalette() const { return palette_; }
  // Shows the tip below a point of the screen in a window of its own;
  // nothing when the pointer has left that point meanwhile.
  virtual void show(const ZamPoint& screenPoint);
  virtual void takeDown();
  // Notifications for derived tips.
  virtual void enter(ZamGraphic*) {}
  virtual void motion(ZamGraphic*) {}
  virtual void leave(ZamGraphic*) {}

  // The own palette, else one made of the resources "toolTipForeground",
  // "toolTipBackground" and "toolTipFont" (black on light yellow in the
  // font "normal"), else the gadget's.
  ZamPalette* getPalette(ZamDisplay* display, ZamGraphic* gadget) const;
  // (0, 0, w, h): the text and the margins; empty without a text.
  ZamRect boundingBox(ZamDisplay* display, ZamGraphic* gadget) const;
  void draw(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip, ZamDisplay* display) const;
  // The window of the shown tip, or none.
  static ZamToolTipView* getShownView();

  // The tip of a gadget (set here, else read with it), or none; none
  // removes the one set here.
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
  // The tip of the pending timer, else the shown tip, else none.
  static ZamToolTip* getCurrent();
  // A view going away takes its tip and timer with it.
  static void forgetView(ZamAbstractView* view);

 private:
  static void expired(ZamTimer* timer, void* argument);

  std::string text_;
  ZamPalette* palette_ = nullptr;
  std::uint16_t horizontalMargin_;
  std::uint16_t verticalMargin_;
};
