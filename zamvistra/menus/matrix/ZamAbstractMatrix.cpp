/*
 * Keeps the state that matrix gadgets share: the fixed rows and columns, the first shown cell, the
 * drawing switches and two optional scroll bars. The state can be reached by name through a
 * property table, whose setters go through the ordinary methods where a value needs clamping or
 * the bars are concerned. Changes of palette, mode, attribute, holder and look go to the base
 * gadget first and then on to the bars. The fixed counts stay within the row and column counts and
 * the first cell is kept from falling among the fixed ones, which the drawing and geometry rely
 * on.
 */
#include "zamvistra/menus/internal/ZamAbstractMatrix.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/menus/internal/ZamMatrixTable.h"
#include "zamvistra/menus/looks/ZamWindowsMatrixLFHandler.h"
#include "zamvistra/menus/matrix/ZamMatrixModule.h"

#include <algorithm>

namespace {

// Clamps instead of letting the cast cut off the high bits: 70000 becomes 65535, not 4464.
std::uint16_t clampedCount(std::uint32_t value) { return std::uint16_t(std::min<std::uint32_t>(value, 0xFFFF)); }

}  // namespace

ZamAbstractMatrix::ZamAbstractMatrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t thickness,
                                     ZamPalette* palette)
    : ZamGadget(display, rect, thickness, palette) {
  init();
}

ZamAbstractMatrix::ZamAbstractMatrix(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette) { init(); }

// The scroll bars are copied, not shared, because each matrix deletes its own. The table is made
// anew by init since it is built around a pointer to its matrix.
ZamAbstractMatrix::ZamAbstractMatrix(const ZamAbstractMatrix& other)
    : ZamGadget(other),
      allowCellMode_(other.allowCellMode_),
      showGrid_(other.showGrid_),
      useRelief_(other.useRelief_),
      fillBackground_(other.fillBackground_),
      fixedRowCount_(other.fixedRowCount_),
      fixedColumnCount_(other.fixedColumnCount_),
      firstRow_(other.firstRow_),
      firstColumn_(other.firstColumn_) {
  init();
  for (ZamScrollBar* source : {other.verticalBar_, other.horizontalBar_}) {
    if (source == nullptr) continue;
    auto* bar = static_cast<ZamScrollBar*>(source->copy());
    // Taken off before adoptBar, so that nothing the source bar carried under this symbol stays
    // with the bar of the new matrix.
    bar->removeProperty(ZamGraphicSymbols::get().clientData);
    adoptBar(bar);
    (bar->isVertical() ? verticalBar_ : horizontalBar_) = bar;
  }
}

// Runs in each constructor, so the module's initialisation has to bear repeated calls.
void ZamAbstractMatrix::init() {
  ZamMatrixModuleInit();
  table_ = std::make_unique<ZamMatrixTable>(this);
}

// The matrix owns its bars, and those given out by getScrollBar must not be deleted by the caller.
// The table goes with its unique_ptr.
ZamAbstractMatrix::~ZamAbstractMatrix() {
  delete verticalBar_;
  delete horizontalBar_;
}

ZamClassInfo* ZamAbstractMatrix::classInfo() {
  // Made at the first call and kept for the life of the program, so the pointer can be compared
  // and stored freely.
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamAbstractMatrix", ZamGadget::classInfo(), addOwnAccessors, nullptr);
  return record;
}

ZamClassInfo* ZamAbstractMatrix::getClassInfo() { return classInfo(); }

// Asked for anew at each call, so a change of look takes effect without a cached pointer to renew.
// The result is null when the registered handler is of another type, and callers have to check for
// that.
ZamWindowsMatrixLFHandler* ZamAbstractMatrix::lookHandler() const {
  return dynamic_cast<ZamWindowsMatrixLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

const ZamPropertyTable<ZamAbstractMatrix>& ZamAbstractMatrix::propertyTable() {
  using A = ZamAbstractMatrix;
  using V = ZamValue;
  // One table serves all matrices, so the functions in it capture nothing and get the matrix as an
  // argument. The four drawing switches are stored directly without a redraw. The two settings for
  // bars shown as needed share one setter, so each entry passes the other direction's present
  // value back unchanged.
  static const ZamPropertyTable<ZamAbstractMatrix> table{
      // The counts follow the cells: read only.
      {"rowCount", ZamTypeOf<ZamTypeCode::UInt>, [](A& a, V& v) { v = std::uint32_t(a.rowCount()); }, nullptr},
      {"columnCount", ZamTypeOf<ZamTypeCode::UInt>, [](A& a, V& v) { v = std::uint32_t(a.columnCount()); }, nullptr},
      {"allowCellMode", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.allowCellMode_; },
       [](A& a, V& v) { a.allowCellMode_ = v.toBoolean(); }},
      {"showGrid", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.showGrid_; },
       [](A& a, V& v) { a.showGrid_ = v.toBoolean(); }},
      {"useRelief", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.useRelief_; },
       [](A& a, V& v) { a.useRelief_ = v.toBoolean(); }},
      {"fillBackground", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.fillBackground_; },
       [](A& a, V& v) { a.fillBackground_ = v.toBoolean(); }},
      {"fixedColumnCount", ZamTypeOf<ZamTypeCode::UInt>, [](A& a, V& v) { v = std::uint32_t(a.fixedColumnCount_); },
       [](A& a, V& v) { a.setFixedColumnCount(clampedCount(v.toUInt())); }},
      {"fixedRowCount", ZamTypeOf<ZamTypeCode::UInt>, [](A& a, V& v) { v = std::uint32_t(a.fixedRowCount_); },
       [](A& a, V& v) { a.setFixedRowCount(clampedCount(v.toUInt())); }},
      {"verticalScrollbar", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.verticalBar_ != nullptr; },
       [](A& a, V& v) { a.showScrollBar(ZamScrollBar::kVertical, v.toBoolean()); }},
      {"horizontalScrollbar", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.horizontalBar_ != nullptr; },
       [](A& a, V& v) { a.showScrollBar(ZamScrollBar::kHorizontal, v.toBoolean()); }},
      {"verticalScrollbarAsNeeded", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.barsAsNeeded().first; },
       [](A& a, V& v) { a.setScrollBarsAsNeeded(v.toBoolean(), a.barsAsNeeded().second); }},
      {"horizontalScrollbarAsNeeded", ZamTypeOf<ZamTypeCode::Boolean>, [](A& a, V& v) { v = a.barsAsNeeded().second; },
       [](A& a, V& v) { a.setScrollBarsAsNeeded(a.barsAsNeeded().first, v.toBoolean()); }},
  };
  return table;
}

// Adds or removes the bar of the direction.
void ZamAbstractMatrix::showScrollBar(std::uint32_t direction, bool on) {
  if (on)
    addScrollBar(direction);
  else
    removeScrollBar(direction);
}

// Returns the vertical setting first, the order the property table counts on.
std::pair<bool, bool> ZamAbstractMatrix::barsAsNeeded() const {
  bool vertical = false, horizontal = false;
  getScrollBarsAsNeeded(vertical, horizontal);
  return {vertical, horizontal};
}

void ZamAbstractMatrix::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamAbstractMatrix, ZamGadget)

void ZamAbstractMatrix::setBackground(ZamColor* color) {
  ZamGadget::setBackground(color);
  ZamWindowsMatrixLFHandler* look = lookHandler();
  // The bars follow the matrix's colours only when the look says they share its palette; without a
  // handler they keep their own.
  if (look == nullptr || !look->barsUseMatrixPalette()) return;
  for (ZamScrollBar* bar : {verticalBar_, horizontalBar_})
    if (bar) bar->setBackground(color);
}

void ZamAbstractMatrix::setPalette(ZamPalette* palette) {
  ZamGadget::setPalette(palette);
  ZamWindowsMatrixLFHandler* look = lookHandler();
  if (look == nullptr || !look->barsUseMatrixPalette()) return;
  for (ZamScrollBar* bar : {verticalBar_, horizontalBar_})
    if (bar) bar->setPalette(palette);
}

// Unlike colours, the mode goes to the bars whatever the look says. The grid palette comes last
// and may be the gadget's own palette if there is no look handler.
void ZamAbstractMatrix::setMode(std::int32_t mode) {
  ZamGadget::setMode(mode);
  if (ZamWindowsMatrixLFHandler* look = lookHandler()) look->setDrawingMode(this, mode);
  for (ZamScrollBar* bar : {verticalBar_, horizontalBar_})
    if (bar) bar->setMode(mode);
  if (ZamPalette* grid = gridPalette()) grid->setMode(mode);
}

void ZamAbstractMatrix::setAttribute(std::int32_t word) {
  ZamGadget::setAttribute(word);
  if (ZamWindowsMatrixLFHandler* look = lookHandler()) look->setPaletteAttribute(this, word);
  for (ZamScrollBar* bar : {verticalBar_, horizontalBar_})
    if (bar) bar->setAttribute(word);
  if (ZamPalette* grid = gridPalette()) grid->setAttribute(word);
}

ZamPalette* ZamAbstractMatrix::gridPalette() const {
  ZamWindowsMatrixLFHandler* look = lookHandler();
  return look ? look->palette() : getPalette();
}

// Only the gadget's part is written, in step with the reading constructor, which reads only that
// part. A field added on one side has to be added on the other in the same place.
void ZamAbstractMatrix::write(ZamOutputFile& output) const { ZamGadget::write(output); }

void ZamAbstractMatrix::setHolder(ZamGraphicHolder* holder) {
  // The bars are not looked after by the holder on their own account here, so they are given the
  // same holder as the matrix, including null.
  ZamGadget::setHolder(holder);
  for (ZamScrollBar* bar : {verticalBar_, horizontalBar_})
    if (bar) bar->setHolder(holder);
}

void ZamAbstractMatrix::lookChanged() {
  ZamGadget::lookChanged();
  ZamWindowsMatrixLFHandler* look = lookHandler();
  // Bars that do not share the matrix's palette go back to the display's default colours, so none
  // are left over from the previous look.
  ZamPalette* barPalette = look && look->barsUseMatrixPalette() ? getPalette() : getDisplay()->getDefaultPalette();
  for (ZamScrollBar* bar : {verticalBar_, horizontalBar_}) {
    if (bar == nullptr) continue;
    bar->setBackground(barPalette->background());
    bar->setForeground(barPalette->foreground());
  }
  // The look also decides the inner rectangle, so the bars are placed again before they are
  // adjusted.
  moveBars();
  adjustScrollBars();
}

// With 5 rows, a count of 9 becomes 5 and firstRow_ rises to 5, one past the last row, so nothing
// is left to scroll. Lowering the count leaves firstRow_ where it is. Nothing is redrawn here.
void ZamAbstractMatrix::setFixedRowCount(std::uint16_t count) {
  fixedRowCount_ = std::min(count, rowCount());
  firstRow_ = std::max(firstRow_, fixedRowCount_);
  if (verticalBar_ == nullptr) return;
  ZamRect rect;
  // The null transformer asks for the rectangle in untransformed coordinates, the ones the bar is
  // reshaped in.
  verticalScrollBarRect(rect, nullptr);
  verticalBar_->reshape(rect);
}

void ZamAbstractMatrix::setFixedColumnCount(std::uint16_t count) {
  fixedColumnCount_ = std::min(count, columnCount());
  firstColumn_ = std::max(firstColumn_, fixedColumnCount_);
  if (horizontalBar_ == nullptr) return;
  ZamRect rect;
  horizontalScrollBarRect(rect, nullptr);
  horizontalBar_->reshape(rect);
}

// Any direction other than kVertical gives the horizontal bar. The result is null while that bar
// is not shown.
ZamScrollBar* ZamAbstractMatrix::getScrollBar(std::uint32_t direction) const {
  return direction == ZamScrollBar::kVertical ? verticalBar_ : horizontalBar_;
}

// Compares with the present flags first, so the bars are adjusted only for a direction that really
// changes.
void ZamAbstractMatrix::setScrollBarsAsNeeded(bool vertical, bool horizontal) {
  bool oldVertical = false, oldHorizontal = false;
  getScrollBarsAsNeeded(oldVertical, oldHorizontal);
  if (vertical != oldVertical) {
    setFlag(kVerticalAsNeeded, vertical);
    adjustScrollBars();
  }
  if (horizontal != oldHorizontal) {
    setFlag(kHorizontalAsNeeded, horizontal);
    adjustScrollBars();
  }
}

void ZamAbstractMatrix::getScrollBarsAsNeeded(bool& vertical, bool& horizontal) const {
  vertical = (getFlags() & kVerticalAsNeeded) != 0;
  horizontal = (getFlags() & kHorizontalAsNeeded) != 0;
}
