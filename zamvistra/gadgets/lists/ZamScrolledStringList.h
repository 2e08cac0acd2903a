// A string list with up to two scroll bars of its own beside its items: a
// vertical one following the first visible item and a horizontal one
// following the text offset. Each bar is shown always, never or while it
// is needed, on either side. The bars are no objects of the panel: the list
// creates, places, draws, stores and deletes them and hands them their
// events.
#pragma once

#include "zamvistra/gadgets/lists/ZamStringList.h"

#include <memory>

class ZamScrollBar;
class ZamWindowsScrolledStringListLFHandler;

template <class Object>
class ZamPropertyTable;

class ZamScrolledStringList : public ZamStringList {
 public:
  // Scroll flags.
  static constexpr std::uint16_t kVerticalAsNeeded = 1;
  static constexpr std::uint16_t kHorizontalAsNeeded = 2;
  static constexpr std::uint16_t kVerticalAlternative = 4;
  static constexpr std::uint16_t kHorizontalOnTop = 8;
  // Positions of the bars.
  static constexpr std::uint32_t kLeft = 1;
  static constexpr std::uint32_t kRight = 2;
  static constexpr std::uint32_t kTop = 4;
  static constexpr std::uint32_t kBottom = 8;
  // What received the last press.
  static constexpr std::uint16_t kGrabList = 1;
  static constexpr std::uint16_t kGrabVertical = 2;
  static constexpr std::uint16_t kGrabHorizontal = 4;

  ZamScrolledStringList(ZamDisplay* display, const ZamRect& rect, const char* const* labels, std::uint16_t count,
                        std::uint16_t thickness, ZamPalette* palette = nullptr);
  ZamScrolledStringList(ZamInputFile& input, ZamPalette* palette);
  ZamScrolledStringList(const ZamScrolledStringList& other);
  ~ZamScrolledStringList() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setBackground(ZamColor* color) override;
  void setForeground(ZamColor* color) override;
  void setAttribute(std::int32_t word) override;
  void setMode(std::int32_t mode) override;
  void setPalette(ZamPalette* palette) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  // The items' box grown by the bars.
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamScrolledStringList(*this); }
  void write(ZamOutputFile& output) const override;
  void setHolder(ZamGraphicHolder* holder) override;
  const char* getDefaultInteractor() const override { return "ScrolledStringList"; }
  void setThickness(std::uint16_t thickness) override;
  bool handleEvent(ZamEvent& event) override;
  void lookChanged() override;
  void setLabels(const char* const* labels, const std::uint32_t* itemData, std::uint16_t count) override;
  using ZamStringList::setLabels;
  void addLabel(const char* label, std::uint32_t data) override;
  void insertLabel(std::uint16_t index, const char* label, std::uint32_t data) override;
  void removeLabel(std::uint16_t index) override;
  void setLabel(std::uint16_t index, const char* label) override;
  void removeSelectedLabels() override;
  void setFirstVisibleItem(std::uint16_t index, bool redraw) override;
  void setHorizontalOffset(std::uint32_t offset, bool redraw) override;
  void recomputeGeometry() override;
  // Called when a button is released on a bar; nothing here.
  virtual void scrollBarReleased(ZamScrollBar*, std::uint32_t) {}

  // Directions are ZamScrollBar::kVertical and kHorizontal.
  void setAsNeeded(bool vertical, bool horizontal);
  bool isVerticalAsNeeded() const { return (scrollFlags_ & kVerticalAsNeeded) != 0; }
  bool isHorizontalAsNeeded() const { return (scrollFlags_ & kHorizontalAsNeeded) != 0; }
  void addScrollBar(std::uint32_t direction);
  void removeScrollBar(std::uint32_t direction);
  std::uint32_t getScrollBarPosition(std::uint32_t direction) const;
  void setScrollBarPosition(std::uint32_t direction, std::uint32_t position);
  void setListGrab(bool on);
  std::uint16_t getGrab() const { return grab_; }
  std::uint16_t getScrollFlags() const { return scrollFlags_; }
  ZamScrollBar* getVerticalBar() const { return verticalBar_.get(); }
  ZamScrollBar* getHorizontalBar() const { return horizontalBar_.get(); }
  // Whether the vertical bar stands left of the items (after mirroring).
  bool verticalBarOnLeft() const;
  bool horizontalBarOnTop() const { return (scrollFlags_ & kHorizontalOnTop) != 0; }
  // Shows, hides and sets the bars after a change of the items or the box.
  void adjustScrollBars();
  // The scrolled list whose events were handled last.
  static ZamScrolledStringList* handlingList();

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The scrolled list's properties, one row each.
  static const ZamPropertyTable<ZamScrolledStringList>& propertyTable();
  void showScrollBar(std::uint32_t direction, bool on);
  ZamWindowsScrolledStringListLFHandler* scrolledHandler() const;
  std::unique_ptr<ZamScrollBar>& barOf(std::uint32_t direction);
  ZamRect barRect(std::uint32_t direction) const;
  void makeBar(std::uint32_t direction, ZamPalette* palette);
  void placeBars();
  void updateAsNeeded();
  bool updateOne(std::uint32_t direction, bool needed);
  void readBarCodes(ZamInputFile& input);
  char barCode(std::uint32_t direction) const;
  // How far the stored x lies left of the shown one (right-to-left layout).
  std::int32_t mirroredShift() const;
  bool routeToBar(ZamScrollBar* bar, ZamEvent& event);
  template <typename Apply>
  void forEachBar(Apply apply);
  template <typename Apply>
  void forEachFollowingBar(Apply apply);
  static void verticalMoved(ZamGraphic* bar, ZamWord list);
  static void horizontalMoved(ZamGraphic* bar, ZamWord list);

  std::unique_ptr<ZamScrollBar> verticalBar_;
  std::unique_ptr<ZamScrollBar> horizontalBar_;
  std::uint16_t scrollFlags_ = 0;
  std::uint16_t grab_ = 0;
};
