// A framed column of text items of equal height with a selection, a focus
// item, a first visible item and a horizontal pixel offset. Its geometry
// and drawing belong to the handler of the display's current look; the
// list keeps the items, the selection rules of its five modes, its
// panel-file fields and its keyboard and pointer behaviour.
#pragma once

#include "zamvistra/gadgets/ZamGadget.h"

#include <string>
#include <vector>

class ZamRegion;
class ZamWindowsStringListLFHandler;
template <class Object>
class ZamPropertyTable;

enum ZamStringListSelectionMode : std::int32_t {
  ZamStringListMultiple = 0,
  ZamStringListSingle = 1,
  ZamStringListMultipleBrowse = 2,
  ZamStringListExtended = 3,
  ZamStringListBrowse = 4,
};

class ZamStringList : public ZamGadget {
 public:
  // Flag: the spacing is stored in the panel file (every list sets it).
  static constexpr std::uint32_t kSpacingStored = 1;
  static constexpr std::uint16_t kNoItem = 65535;
  // Item flags.
  static constexpr std::uint32_t kSelected = 1;
  static constexpr std::uint32_t kMarked = 2;
  using CompareFunction = int (*)(const char* a, const char* b, std::uint16_t indexA, std::uint16_t indexB);

  ZamStringList(ZamDisplay* display, const ZamRect& rect, const char* const* labels, std::uint16_t count,
                std::uint16_t thickness, ZamPalette* palette = nullptr);
  ZamStringList(ZamInputFile& input, ZamPalette* palette);
  ZamStringList(const ZamStringList& other);
  ~ZamStringList() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setFont(ZamFont* font) override;
  void setAttribute(std::int32_t word) override;
  void setMode(std::int32_t mode) override;
  void setPalette(ZamPalette* palette) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamStringList(*this); }
  void write(ZamOutputFile& output) const override;
  const char* getDefaultInteractor() const override { return "StringList"; }
  bool defaultFocusable() const override { return true; }
  void setThickness(std::uint16_t thickness) override;
  bool handleEvent(ZamEvent& event) override;
  void lookChanged() override;

  // Items. The data words may be none.
  virtual void setLabels(const char* const* labels, const std::uint32_t* itemData, std::uint16_t count);
  void setLabels(const char* const* labels, std::uint16_t count) { setLabels(labels, nullptr, count); }
  virtual void setSelected(std::uint16_t index, bool selected, bool redraw);
  virtual void addLabel(const char* label, std::uint32_t data);
  virtual void insertLabel(std::uint16_t index, const char* label, std::uint32_t data);
  virtual void removeLabel(std::uint16_t index);
  virtual void setLabel(std::uint16_t index, const char* label);
  virtual void removeSelectedLabels();
  virtual void setFirstVisibleItem(std::uint16_t index, bool redraw);
  virtual void setHorizontalOffset(std::uint32_t offset, bool redraw);
  virtual int compareLabels(const char* a, const char* b, std::uint16_t indexA, std::uint16_t indexB);
  virtual bool handleExclusiveEvent(ZamEvent& event);
  virtual void itemSelected(std::uint16_t index) { setSelected(index, true, true); }
  virtual void itemDeselected(std::uint16_t index) { setSelected(index, false, true); }
  // The generic callbacks (a Return or a double click).
  virtual void itemActivated();
  // The secondary callbacks (the selection changed).
  virtual void selectionChanged();
  // The widest label, the snapped height and the two text palettes again.
  virtual void recomputeGeometry();

  // None out of range.
  const char* getLabel(std::uint16_t index) const;
  std::uint32_t getItemData(std::uint16_t index) const;
  bool hasItemData() const { return hasItemData_; }
  bool isSelected(std::uint16_t index) const { return index < count() && (flags_[index] & kSelected) != 0; }
  bool isMarked(std::uint16_t index) const { return index < count() && (flags_[index] & kMarked) != 0; }
  std::uint16_t getFirstSelectedItem() const;
  std::vector<std::uint32_t> getSelection() const;
  // The first index from start whose label is the text, byte for byte.
  std::uint16_t getPosition(const char* text, std::uint16_t start) const;
  void deSelectAll();
  std::uint16_t count() const { return std::uint16_t(labels_.size()); }

  // Selection rules.
  void setExclusive(bool on);
  bool isExclusive() const { return exclusive_; }
  void setSelectionMode(std::int32_t mode);
  std::int32_t getSelectionMode() const { return selectionMode_; }
  void setSelectionLimit(std::int16_t limit);
  std::int16_t getSelectionLimit() const { return selectionLimit_; }
  bool selectionLimitReached() const;
  void setCompareFunction(CompareFunction function) { compare_ = function; }

  // The items' box (a scrolled list's bars lie outside it).
  ZamRect listBox(const ZamTransformer* transformer) const;
  // Geometry and scrolling. H is the height of one row.
  std::uint32_t itemHeight() const;
  std::uint32_t visibleRows(const ZamTransformer* transformer) const;
  // Answers the number of visible rows.
  std::uint32_t setSpacing(std::uint32_t spacing);
  std::uint32_t getSpacing() const { return spacing_; }
  std::uint16_t getFirstVisibleItem() const { return firstVisible_; }
  std::uint32_t getHorizontalOffset() const { return horizontalOffset_; }
  std::uint32_t getMaxLabelWidth() const { return maxLabelWidth_; }
  std::uint32_t maxHorizontalOffset() const;
  void ensureVisible(std::uint16_t index, bool redraw);
  std::uint16_t lastVisibleItem(const ZamTransformer* transformer) const;
  std::int32_t pointToIndex(const ZamPoint& point, const ZamTransformer* transformer) const;
  ZamRect itemBBox(std::uint16_t index, const ZamTransformer* transformer) const;
  std::int16_t getFocusItem() const { return focusItem_; }
  void drawFocusItem(bool on);
  std::uint16_t getLastChanged() const { return lastChanged_; }
  std::uint16_t getAnchor() const { return anchor_; }
  // The label as shown: a message key gives its translation.
  const char* shownLabel(std::uint16_t index) const;
  ZamPalette* getSelectionTextPalette() const { return selectionTextPalette_; }
  ZamPalette* getDefaultTextPalette() const { return defaultTextPalette_; }

  // Event handling of the non-exclusive modes and its helpers.
  void focusItem(std::uint16_t index, bool redraw);
  void setAnchor(std::uint16_t index);
  void extendSelection(std::uint16_t index);
  void extendDrag(std::uint16_t index);
  void markItem(std::uint16_t index);
  static void stopAutoScroll();

 protected:
  ZamWindowsStringListLFHandler* handler() const;
  // Height snapped to whole rows (at least 1).
  void snapHeight();
  void clampHorizontalOffset();
  // firstVisible pulled back so that the rows stay filled.
  void pullBackFirstVisible();
  void pullBackAfterRemoval();
  void setFocusItemField(std::int16_t focus) { focusItem_ = focus; }
  void refreshTextPalettes();
  // The gadget fields with that box, then the list's own.
  void writeFields(ZamOutputFile& output, const ZamRect& rect) const;

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The list's properties, one row each; its methods are listed there too.
  static const ZamPropertyTable<ZamStringList>& propertyTable();
  // Moves the rows still shown as pixels and draws only the rows that come
  // into view; a transparent list, or a move of a whole page, is drawn again.
  void scrollRows(std::uint16_t from);
  void init(const char* const* labels, std::uint16_t count);
  void readContents(ZamInputFile& input);
  void takeLabels(std::vector<std::string> labels);
  void measureAll();
  void widenWith(const char* label);
  void releaseTextPalettes();
  void addItemArea(ZamRegion& region, std::int32_t index) const;
  // The selection notifications, through the holder's interactor when it
  // has one of the list's kind.
  void notifySelect(std::uint16_t index);
  void notifyDeselect(std::uint16_t index);
  void notifyActivate();
  bool keyDown(ZamEvent& event);
  // The wheel scrolls the rows, no further than the last row at the bottom.
  bool turnWheel(const ZamEvent& event);
  bool extendedKey(ZamEvent& event, std::int32_t target, bool shift);
  bool press(ZamEvent& event);
  bool drag(ZamEvent& event);
  bool focusChange(bool in);
  bool doubleClick(ZamEvent& event);
  bool exclusiveKey(ZamEvent& event);
  bool exclusivePress(ZamEvent& event);
  bool exclusiveDrag(ZamEvent& event);
  bool exclusiveDoubleClick(ZamEvent& event);
  void moveExclusive(std::int32_t current, std::int32_t target, bool notify);
  std::int32_t searchLabel(std::uint16_t key, std::int32_t from) const;
  void deselectOthers(std::int32_t keep);
  void toggleItem(std::uint16_t index);
  void autoScrollOutside(const ZamEvent& event, bool mirrored);

  std::uint16_t firstVisible_ = 0;
  std::vector<std::uint32_t> flags_;
  std::vector<std::string> labels_;
  std::vector<std::uint32_t> itemData_;
  bool hasItemData_ = false;
  bool exclusive_ = false;
  std::int16_t selectionLimit_ = -1;
  std::uint32_t horizontalOffset_ = 0;
  std::uint32_t maxLabelWidth_ = 0;
  std::uint32_t spacing_ = 0;
  ZamPalette* selectionTextPalette_ = nullptr;
  ZamPalette* defaultTextPalette_ = nullptr;
  std::int16_t focusItem_ = 0;
  std::uint16_t lastChanged_ = kNoItem;
  std::uint16_t anchor_ = 0;
  std::int32_t selectionMode_ = ZamStringListMultiple;
  CompareFunction compare_ = nullptr;
};
