// What every view window has: one platform window, its geometry, background,
// cursor, focus and capture flags, and its child views. A view is also a
// drawing port.
#pragma once

#include "platform/WindowSystem.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/views/ZamEvent.h"

#include <cstdint>
#include <vector>

class ZamBitmap;
class ZamColor;
class ZamCursor;
class ZamAbstractView;
class ZamView;
template <class Object>
class ZamPropertyTable;

// The state of a scrolled view: a view whose one child view is larger and
// is moved under it.
struct ZamScrollState {
  std::int32_t offsetX = 0;
  std::int32_t offsetY = 0;
  std::int32_t rangeX = 0;
  std::int32_t rangeY = 0;
};

// A message filter sees every message of the view's window first; non-zero
// answers the message with the result word.
using ZamMessageFilter = int (*)(ZamAbstractView* view, plat::WindowHandle window, unsigned message,
                                 std::uintptr_t wParam, std::intptr_t lParam, std::intptr_t* result, void* argument);

class ZamAbstractView : public ZamPort {
 public:
  ZamAbstractView(ZamDisplay* display, ZamAbstractView* parent);
  ~ZamAbstractView() override;

  virtual void move(std::int32_t x, std::int32_t y);
  virtual void resize(std::uint32_t width, std::uint32_t height);
  virtual void moveResize(const ZamRect& rect);
  // The position in the parent's client coordinates (the client origin on
  // the screen for top views).
  virtual ZamPoint position();
  virtual void eraseArea(const ZamRect& rect);
  virtual void eraseBackground();
  virtual void setBackground(ZamColor* color);
  virtual void setBackgroundBitmap(ZamBitmap* bitmap);
  virtual void raise();
  virtual void lower();
  virtual void show();
  virtual void hide();
  virtual void grab(ZamCursor* cursor = nullptr);
  virtual void ungrab();
  // The window exists, is shown and is not iconic.
  virtual bool isViewable();
  virtual bool hasScrolledParent();
  virtual void expose(ZamEvent& event);
  virtual void input(ZamEvent& event);
  virtual void resizeNotify(const ZamRect& rect);
  // The answer of the close request (non-zero: closed or handled).
  virtual int close();
  virtual void childAdded(ZamAbstractView* child);
  virtual void childRemoved(ZamAbstractView* child);
  virtual int mnemonicTest(std::uint16_t key);
  virtual int acceleratorTest(std::uint16_t key);
  // The same test given the whole key event, modifiers included; by default
  // the key alone is tested.
  virtual bool takesAccelerator(const ZamEvent& event);
  virtual void refreshTitle();
  // Takes the keyboard focus (focus-out to the old focus view, focus-in here).
  virtual int setFocus(const ZamEvent& event);
  // Called by the window procedure for a size message (width in the low 16
  // bits, height in the high 16 bits).
  virtual void sizeChanged(std::uint32_t sizeWord);
  virtual bool isIconified();
  virtual void destroyCallbacks() {}

  // Geometry.
  ZamRect boundingBox();
  ZamRect globalBBox();
  ZamRect visibleBBox();
  bool isWindow() const;
  void setSensitive(bool flag);
  bool isSensitive() const;
  void setCursor(ZamCursor* cursor);
  ZamCursor* getCursor() const { return cursor_; }
  void ensurePointVisible(const ZamPoint& point);
  void ensureRectVisible(const ZamRect& rect);

  plat::WindowHandle getSystemView() const { return window_; }
  // A frame of documents draws into the client window that covers it.
  plat::WindowHandle getDrawingWindow() const { return mdiClient_ != 0 ? mdiClient_ : window_; }
  plat::WindowHandle getMdiClient() const { return mdiClient_; }
  void setMdiClient(plat::WindowHandle client) { mdiClient_ = client; }
  ZamAbstractView* getParent() const { return parent_; }
  const std::vector<ZamAbstractView*>& getChildren() const { return children_; }
  bool isTopView() const { return topView_; }
  bool hasFocusMark() const { return focusMark_; }
  void setFocusMark(bool flag) { focusMark_ = flag; }
  bool keepsCapture() const { return keepCapture_; }
  ZamColor* getBackground() const { return background_; }
  ZamBitmap* getBackgroundBitmap() const { return backgroundBitmap_; }
  void setMessageFilter(ZamMessageFilter filter, void* argument);
  ZamMessageFilter getMessageFilter(void** argument) const;
  // The procedure the window had before the view took it over, and whether
  // default processing forwards to it.
  plat::WindowProcedure getPreviousProcedure() const { return previousProcedure_; }
  bool forwardsToPrevious() const { return forwarding_; }
  // Called when the window procedure handles the window's destruction.
  void windowDestroyed();
  std::int32_t getX() const { return x_; }
  std::int32_t getY() const { return y_; }
  void setPosition(std::int32_t x, std::int32_t y) {
    x_ = x;
    y_ = y;
  }
  // The child list, kept in creation order; adding tells childAdded.
  void addChild(ZamAbstractView* child);
  void removeChild(ZamAbstractView* child);
  bool isNoActivate() const;
  // Scrolled views: the visible part is the view less the scroll bars;
  // the ranges follow the child's size and the offsets stay within them.
  void setScrolled(bool flag);
  bool isScrolled() const { return scroll_ != nullptr; }
  const ZamScrollState* scrollState() const { return scroll_; }
  std::int32_t visibleWidth() const;
  std::int32_t visibleHeight() const;
  void updateScrollRanges();
  // Drawing goes to the backing store of the view's top-level window, at
  // the view's origin there, within its visible region.
  plat::Image* surface() override;
  // Fills the area with the background colour; a non-zero flag also asks
  // for a repaint of it.
  void clearArea(const ZamRect& rect, int flag) override;
  // Nothing is copied when part of the source is hidden (under a child
  // window or outside a parent): those pixels are not the view's, the caller
  // draws the whole area instead.
  bool copyArea(const ZamRect& source, const ZamPoint& destination, const ZamCopyLimits& limits = {}) override;
  void prepareContext(plat::DrawingContext* context) override;

  // Value interface: the accessors of views (see ZamViewAccessors.cpp).
  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  // The class's own properties, one row each; its class record lists them.
  static const ZamPropertyTable<ZamAbstractView>& propertyTable();
  // Makes this view the display's current view; the old one gets an event
  // of type 27 first. Answers the old view's answer (0 when there was none).
  int setCurrent();
  bool isCurrent() const { return current_; }
  // The view as a ZamView (every concrete view is one), or none.
  virtual ZamView* asView() { return nullptr; }

 protected:
  // Enters the window in the display's table and gives it the toolkit's
  // window procedure.
  void adoptWindow(plat::WindowHandle window);
  virtual std::uint32_t styleFlags() const { return 0; }
  void updateScrolledParent();
  // The outer box of a top window around this client box, moved right and
  // down as far as needed for its frame to start on the screen.
  static plat::Box outerBoxOnScreen(const plat::Box& client, std::uint32_t style, std::uint32_t exStyle);

  plat::WindowHandle window_ = 0;
  plat::WindowHandle mdiClient_ = 0;
  ZamAbstractView* parent_;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  ZamColor* background_ = nullptr;
  ZamBitmap* backgroundBitmap_ = nullptr;
  ZamCursor* cursor_ = nullptr;
  ZamCursor* setAsideCursor_ = nullptr;
  bool topView_ = false;
  bool focusMark_ = false;
  bool keepCapture_ = false;
  plat::WindowProcedure previousProcedure_ = nullptr;
  bool forwarding_ = true;
  ZamMessageFilter filter_ = nullptr;
  void* filterArgument_ = nullptr;
  std::vector<ZamAbstractView*> children_;
  ZamScrollState* scroll_ = nullptr;
  bool current_ = false;
};
