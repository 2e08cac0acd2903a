// The tabbed gadget: a strip of tabs along one side of its box and, in a
// framed page area, the view of the selected page. Pages are selected by the
// pointer, the arrow keys and their mnemonics; when the tabs do not all fit,
// two arrow buttons scroll the strip. The callbacks run for the page left
// ("Page Deselected") before the page taken ("Page Selected").
#pragma once

#include "zamvistra/gadgets/ZamGadget.h"

#include <memory>
#include <vector>

class ZamAbstractView;
class ZamArrowButton;
class ZamNotebookPage;
template <class Object>
class ZamPropertyTable;

class ZamNotebook : public ZamGadget {
 public:
  static constexpr std::uint32_t kLeft = 1;
  static constexpr std::uint32_t kRight = 2;
  static constexpr std::uint32_t kTop = 4;
  static constexpr std::uint32_t kBottom = 8;
  // The selected index of a notebook without pages.
  static constexpr std::uint16_t kNoIndex = 65535;
  static constexpr std::uint32_t kMostPages = 1000;

  // The areas of the notebook in view coordinates.
  struct Layout {
    ZamRect tabs, arrows, frame, page;
  };
  // What fits of the strip from the first visible tab.
  struct Visible {
    std::uint16_t last = 0;
    bool arrowsNeeded = false, lastCut = false, backUsable = false, forwardUsable = false;
  };

  ZamNotebook(ZamDisplay* display, const ZamRect& rect, std::uint32_t tabsPosition = kTop, bool verticalLabels = false,
              bool flipLabels = false, std::uint32_t tabXMargin = 0, std::uint32_t tabYMargin = 0,
              std::uint16_t thickness = 2, ZamPalette* palette = nullptr);
  ZamNotebook(ZamInputFile& input, ZamPalette* palette);
  ZamNotebook(const ZamNotebook& other);
  ~ZamNotebook() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setFont(ZamFont* font) override;
  void setPalette(ZamPalette* palette) override;
  void setAttribute(std::int32_t word) override;
  void setMode(std::int32_t mode) override;
  void lookChanged() override;
  // Inside the box, only the page frame, the arrows and the visible tabs:
  // the strip beyond the last tab lets the pointer through.
  bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamNotebook(*this); }
  void write(ZamOutputFile& output) const override;
  void setHolder(ZamGraphicHolder* holder) override;
  bool matchMnemonic(const ZamEvent& event) override;
  int getCallbackTypes(std::vector<const char*>& names, std::vector<ZamSymbol*>& types) override;
  void computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer) override;
  void drawHighlight(ZamAbstractPort*, ZamPalette*, const ZamTransformer*, const ZamRegion*) override {}
  bool defaultFocusable() const override { return true; }
  void setThickness(std::uint16_t thickness) override;
  bool handleEvent(ZamEvent& event) override;

  virtual bool setSelected(std::uint16_t index, bool redraw);
  virtual ZamView* createView(ZamNotebookPage* page, ZamAbstractView* parent, const ZamRect& rect);
  virtual void deletePageView(ZamNotebookPage* page);
  virtual void pageSelected(ZamNotebookPage* page);
  virtual void pageDeselected(ZamNotebookPage* page);
  virtual void pageResized(ZamNotebookPage* page);
  virtual void resizeAllPages();

  std::uint16_t getPageCount() const { return std::uint16_t(pages_.size()); }
  ZamNotebookPage* getPage(std::uint16_t index) const;
  ZamNotebookPage* getSelectedPage() const;
  std::uint16_t getSelectedPageIndex() const { return pages_.empty() ? kNoIndex : selected_; }
  // The notebook owns the page; an index past the end appends.
  void addPage(ZamNotebookPage* page, std::uint16_t index = kNoIndex);
  void removePage(std::uint16_t index);
  void ensureVisible(std::uint16_t index, bool redraw);
  std::uint16_t getFirstVisible() const { return firstVisible_; }
  void setFirstVisible(std::uint16_t index);
  std::uint32_t getTabsPosition() const { return tabsPosition_; }
  void setTabsPosition(std::uint32_t position);
  bool getVerticalLabels() const { return verticalLabels_; }
  bool getFlipLabels() const { return flipLabels_; }
  void setVerticalLabels(bool flag);
  std::uint32_t getTabXMargin() const { return tabXMargin_; }
  std::uint32_t getTabYMargin() const { return tabYMargin_; }
  void setTabMargins(std::uint32_t x, std::uint32_t y);
  // Top, bottom, left, right.
  void setPageMargins(std::uint32_t top, std::uint32_t bottom, std::uint32_t left, std::uint32_t right);
  std::uint32_t getPageMargin(int side) const { return pageMargins_[side]; }
  std::uint32_t getTabTextHeight() const { return tabTextHeight_; }
  bool getAutoCreateViews() const { return autoCreate_; }
  void setAutoCreateViews(bool flag) { autoCreate_ = flag; }
  ZamArrowButton* getBackArrow() const { return back_.get(); }
  ZamArrowButton* getForwardArrow() const { return forward_.get(); }

  // Layout.
  bool tabsAtSide() const;
  // The tabs' side with right-to-left applied.
  std::uint32_t effectiveSide() const;
  void tabsSize(std::uint32_t& width, std::uint32_t& height, const ZamRect& box) const;
  std::uint32_t arrowSize(const ZamRect& box) const;
  Layout layout(const ZamTransformer* transformer) const;
  ZamRect pageArea(const ZamTransformer* transformer) const { return layout(transformer).page; }
  ZamRect tabRectangle(std::uint16_t index, const ZamRect& tabsArea) const;
  Visible lastVisibleIndex(const Layout& areas) const;
  // Places the arrows in the arrows area and sets their sensitivity.
  void layoutArrows();
  // Gives the page's view its background through the look.
  void applyPageBackground(ZamNotebookPage* page, ZamView* view);
  // The notebook's fill, main, light and shadow palettes as they are in
  // the colour, locked for the caller; the notebook's own are kept.
  void palettesIn(ZamColor* colour, ZamPalette* out[4]);

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The notebook's properties, one row each; its methods are listed there too.
  static const ZamPropertyTable<ZamNotebook>& propertyTable();
  bool isPageIndex(const ZamValue& value) const;
  static bool pageIndexFits(ZamNotebook& notebook, ZamValue& call);
  void replacePages(const ZamValue& value);
  std::vector<const ZamNotebookPage*> pagesView() const;
  void init(std::uint32_t tabsPosition);
  void makeArrows();
  void readFields(ZamInputFile& input);
  void stepFirstVisible(int step);
  bool arrowEvent(ZamEvent& event);
  bool pressEvent(ZamEvent& event);
  bool keyEvent(ZamEvent& event);
  void focusView(ZamNotebookPage* page);
  // Whether the keyboard focus is in the page's view or a view inside it.
  bool focusIsIn(const ZamNotebookPage* page) const;
  // The tab text height from the palette's font, the arrows laid out again.
  void fontChanged();
  std::uint16_t neighbour(std::uint16_t from, int step) const;
  static void forwardCallback(ZamGraphic* arrow, ZamWord data);
  static void backCallback(ZamGraphic* arrow, ZamWord data);

  bool lending_ = false;  // the palettes are being made in a page's background
  std::vector<std::unique_ptr<ZamNotebookPage>> pages_;
  std::uint16_t firstVisible_ = 0;
  std::uint16_t selected_ = 0;
  std::uint32_t tabsPosition_ = kTop;
  bool verticalLabels_ = false;
  bool flipLabels_ = false;
  std::uint32_t tabTextHeight_ = 0;
  std::uint32_t tabXMargin_ = 0;
  std::uint32_t tabYMargin_ = 0;
  std::uint32_t pageMargins_[4] = {10, 10, 10, 10};
  std::unique_ptr<ZamArrowButton> forward_;
  std::unique_ptr<ZamArrowButton> back_;
  ZamArrowButton* grabbing_ = nullptr;
  bool autoCreate_ = true;
};
