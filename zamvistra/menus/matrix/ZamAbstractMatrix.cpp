#include "zamvistra/menus/internal/ZamAbstractMatrix.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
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

struct MatrixSymbols {
  ZamSymbol* rowCount = ZamGetSymbol("rowCount", 1);
  ZamSymbol* columnCount = ZamGetSymbol("columnCount", 1);
  ZamSymbol* allowCellMode = ZamGetSymbol("allowCellMode", 1);
  ZamSymbol* showGrid = ZamGetSymbol("showGrid", 1);
  ZamSymbol* useRelief = ZamGetSymbol("useRelief", 1);
  ZamSymbol* fillBackground = ZamGetSymbol("fillBackground", 1);
  ZamSymbol* fixedColumnCount = ZamGetSymbol("fixedColumnCount", 1);
  ZamSymbol* fixedRowCount = ZamGetSymbol("fixedRowCount", 1);
  ZamSymbol* verticalBar = ZamGetSymbol("verticalScrollbar", 1);
  ZamSymbol* horizontalBar = ZamGetSymbol("horizontalScrollbar", 1);
  ZamSymbol* verticalAsNeeded = ZamGetSymbol("verticalScrollbarAsNeeded", 1);
  ZamSymbol* horizontalAsNeeded = ZamGetSymbol("horizontalScrollbarAsNeeded", 1);
};

const MatrixSymbols& symbols() {
  static const MatrixSymbols s;
  return s;
}

void addAccessors(ZamAccessorList& accessors) {
  accessors.add("rowCount", ZamTypeCode::UInt);
  accessors.add("columnCount", ZamTypeCode::UInt);
  for (const char* name : {"allowCellMode", "showGrid", "useRelief", "fillBackground"})
    accessors.add(name, ZamTypeCode::Boolean);
  accessors.add("fixedColumnCount", ZamTypeCode::UInt);
  accessors.add("fixedRowCount", ZamTypeCode::UInt);
  for (const char* name :
       {"verticalScrollbar", "horizontalScrollbar", "verticalScrollbarAsNeeded", "horizontalScrollbarAsNeeded"})
    accessors.add(name, ZamTypeCode::Boolean);
}

std::uint16_t clampedCount(std::uint32_t value) { return std::uint16_t(std::min<std::uint32_t>(value, 0xFFFF)); }

}  // namespace

ZamAbstractMatrix::ZamAbstractMatrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t thickness,
                                     ZamPalette* palette)
    : ZamGadget(display, rect, thickness, palette) {
  init();
}

ZamAbstractMatrix::ZamAbstractMatrix(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette) { init(); }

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
    bar->removeProperty(ZamGraphicSymbols::get().clientData);
    adoptBar(bar);
    (bar->isVertical() ? verticalBar_ : horizontalBar_) = bar;
  }
}

void ZamAbstractMatrix::init() {
  ZamMatrixModuleInit();
  table_ = std::make_unique<ZamMatrixTable>(this);
}

ZamAbstractMatrix::~ZamAbstractMatrix() {
  delete verticalBar_;
  delete horizontalBar_;
}

ZamClassInfo* ZamAbstractMatrix::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamAbstractMatrix", ZamGadget::classInfo(), addAccessors, nullptr);
  return record;
}

ZamClassInfo* ZamAbstractMatrix::getClassInfo() { return classInfo(); }

ZamWindowsMatrixLFHandler* ZamAbstractMatrix::lookHandler() const {
  return dynamic_cast<ZamWindowsMatrixLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

void ZamAbstractMatrix::queryValue(ZamValue& value) {
  const MatrixSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  bool vertical = false, horizontal = false;
  getScrollBarsAsNeeded(vertical, horizontal);
  if (name == s.rowCount)
    value = std::uint32_t(rowCount());
  else if (name == s.columnCount)
    value = std::uint32_t(columnCount());
  else if (name == s.allowCellMode)
    value = allowCellMode_;
  else if (name == s.showGrid)
    value = showGrid_;
  else if (name == s.useRelief)
    value = useRelief_;
  else if (name == s.fillBackground)
    value = fillBackground_;
  else if (name == s.fixedColumnCount)
    value = std::uint32_t(fixedColumnCount_);
  else if (name == s.fixedRowCount)
    value = std::uint32_t(fixedRowCount_);
  else if (name == s.verticalBar)
    value = verticalBar_ != nullptr;
  else if (name == s.horizontalBar)
    value = horizontalBar_ != nullptr;
  else if (name == s.verticalAsNeeded)
    value = vertical;
  else if (name == s.horizontalAsNeeded)
    value = horizontal;
  else
    ZamGadget::queryValue(value);
}

bool ZamAbstractMatrix::applyValue(ZamValue& value) {
  const MatrixSymbols& s = symbols();
  ZamSymbol* name = value.getName();
  bool vertical = false, horizontal = false;
  getScrollBarsAsNeeded(vertical, horizontal);
  if (name == s.allowCellMode)
    allowCellMode_ = value.toBoolean();
  else if (name == s.showGrid)
    showGrid_ = value.toBoolean();
  else if (name == s.useRelief)
    useRelief_ = value.toBoolean();
  else if (name == s.fillBackground)
    fillBackground_ = value.toBoolean();
  else if (name == s.fixedColumnCount)
    setFixedColumnCount(clampedCount(value.toUInt()));
  else if (name == s.fixedRowCount)
    setFixedRowCount(clampedCount(value.toUInt()));
  else if (name == s.verticalBar || name == s.horizontalBar) {
    std::uint32_t direction = name == s.verticalBar ? ZamScrollBar::kVertical : ZamScrollBar::kHorizontal;
    if (value.toBoolean())
      addScrollBar(direction);
    else
      removeScrollBar(direction);
  } else if (name == s.verticalAsNeeded)
    setScrollBarsAsNeeded(value.toBoolean(), horizontal);
  else if (name == s.horizontalAsNeeded)
    setScrollBarsAsNeeded(vertical, value.toBoolean());
  else
    return ZamGadget::applyValue(value);
  return true;
}

void ZamAbstractMatrix::setBackground(ZamColor* color) {
  ZamGadget::setBackground(color);
  ZamWindowsMatrixLFHandler* look = lookHandler();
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

void ZamAbstractMatrix::write(ZamOutputFile& output) const { ZamGadget::write(output); }

void ZamAbstractMatrix::setHolder(ZamGraphicHolder* holder) {
  ZamGadget::setHolder(holder);
  for (ZamScrollBar* bar : {verticalBar_, horizontalBar_})
    if (bar) bar->setHolder(holder);
}

void ZamAbstractMatrix::lookChanged() {
  ZamGadget::lookChanged();
  ZamWindowsMatrixLFHandler* look = lookHandler();
  ZamPalette* barPalette = look && look->barsUseMatrixPalette() ? getPalette() : getDisplay()->getDefaultPalette();
  for (ZamScrollBar* bar : {verticalBar_, horizontalBar_}) {
    if (bar == nullptr) continue;
    bar->setBackground(barPalette->background());
    bar->setForeground(barPalette->foreground());
  }
  moveBars();
  adjustScrollBars();
}

void ZamAbstractMatrix::setFixedRowCount(std::uint16_t count) {
  fixedRowCount_ = std::min(count, rowCount());
  firstRow_ = std::max(firstRow_, fixedRowCount_);
  if (verticalBar_ == nullptr) return;
  ZamRect rect;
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

ZamScrollBar* ZamAbstractMatrix::getScrollBar(std::uint32_t direction) const {
  return direction == ZamScrollBar::kVertical ? verticalBar_ : horizontalBar_;
}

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
