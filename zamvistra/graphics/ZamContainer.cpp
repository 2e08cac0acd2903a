/*
 * Keeps an ordered list of graphics in a view, draws it from first to last and searches it by
 * point from last to first, so the end of the list is on top. An object's holder link ties it to
 * the container, and adding, removing and replacing change list and link together. One optional
 * transformer serves drawing, hit tests and bounding boxes. Changes collect the boxes they touch
 * between initReDraws and reDrawView, and the outermost reDrawView repaints them together. Reading
 * a panel fills the list first and runs the scripts' OnLoad afterwards.
 */
#include "zamvistra/graphics/ZamContainer.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamMessageReport.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamHolderLink.h"
#include "zamvistra/graphics/ZamScriptContext.h"
#include "zamvistra/graphics/ZamScriptLanguage.h"
#include "zamvistra/graphics/internal/ZamScript.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/panelfiles/ZamContainerInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamContainerOutputFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <memory>
#include <string>

ZamContainer::ZamContainer(ZamDisplay* display, const char* name, const char* title, const ZamRect& rect,
                           std::uint32_t styleFlags, bool visible, plat::WindowHandle parentWindow,
                           bool defaultAccelerators)
    : ZamSizeKeepingView(display, name, title, rect, styleFlags, visible, parentWindow), holder_(this) {
  init(defaultAccelerators);
}

ZamContainer::ZamContainer(ZamAbstractView* parent, const ZamRect& rect, bool visible, bool defaultAccelerators)
    : ZamSizeKeepingView(parent, rect, visible), holder_(this) {
  // A panel inside a panel finds the callbacks of the one around it.
  if (auto* enclosing = dynamic_cast<ZamContainer*>(parent)) holder_.setParent(enclosing->getHolder());
  init(defaultAccelerators);
}

// The shared end of both constructors; the guides start from the size the view has at this point.
void ZamContainer::init(bool defaultAccelerators) {
  ZamGraphicModuleInit();
  holder_.resetGuides(std::int32_t(lastWidth()), std::int32_t(lastHeight()));
  makeBackgroundPalette();
  if (defaultAccelerators) installDefaultAccelerators();
}

// The smart sets go before the objects, and the objects are deleted without a redraw. The buffer,
// palette, pattern and scripts are given up with unLock, not deleted here.
ZamContainer::~ZamContainer() {
  if (!destroying_) {
    destroying_ = true;
    deleteSmartSets();
    removeObjects(true, false);
  }
  if (buffer_) buffer_->unLock();
  if (backgroundPalette_) backgroundPalette_->unLock();
  if (backgroundPattern_) backgroundPattern_->unLock();
  for (ZamValueInterface* script : panelScripts_)
    if (script) script->unLock();
}

void ZamContainer::reportAlreadyHeld() {
  ZamReportError(getDisplay(), "&ZamMsg020003", "ZamContainer::addObject: The object already belongs to a container");
}

// The graphic hands back the record it had, at most a free one as the callers have checked, and
// that is deleted here.
void ZamContainer::adopt(ZamGraphic* object) {
  ZamHolderLink* previous = object->setHolderRecord(new ZamHolderLink(ZamHolderLink::kInitialFlags, &holder_));
  delete previous;
}

// The link is tested here as well as in the other addObject, so that a refused object does not get
// the new name. Drawing waits until the name is set.
void ZamContainer::addObject(const char* name, ZamGraphic* object, bool redraw) {
  if (object == nullptr) return;
  const ZamHolderLink* link = object->getHolderLink();
  if (link != nullptr && !link->isFree()) {
    reportAlreadyHeld();
    return;
  }
  addObject(object, false);
  object->setName(name);
  if (redraw) reDrawObject(object);
}

// Puts the object at the end of the list, on top of the others. An object whose link is not free
// is reported and left where it is; null is ignored.
void ZamContainer::addObject(ZamGraphic* object, bool redraw) {
  if (object == nullptr) return;
  const ZamHolderLink* link = object->getHolderLink();
  if (link != nullptr && !link->isFree()) {
    reportAlreadyHeld();
    return;
  }
  objects_.push_back(object);
  adopt(object);
  objectAdded(object);
  if (redraw) reDrawObject(object);
}

// Like addObject, but at the front of the list, beneath all the others.
void ZamContainer::insertObject(ZamGraphic* object, bool redraw) {
  if (object == nullptr) return;
  const ZamHolderLink* link = object->getHolderLink();
  if (link != nullptr && !link->isFree()) {
    reportAlreadyHeld();
    return;
  }
  objects_.insert(objects_.begin(), object);
  adopt(object);
  objectAdded(object);
  if (redraw) reDrawObject(object);
}

// Undoes what ties an object to this container, but leaves the list to the caller and does not
// delete the object.
void ZamContainer::detachObject(ZamGraphic* object) {
  if (current_ == object) current_ = nullptr;
  holder_.removeAttachments(object);
  object->removeProperty(ZamGraphicSymbols::get().interactor);
  delete object->setHolderRecord(nullptr);
}

// The object is not deleted: it passes back to the caller. False means it was not in this
// container.
bool ZamContainer::removeObject(ZamGraphic* object, bool redraw) {
  auto found = std::find(objects_.begin(), objects_.end(), object);
  if (found == objects_.end()) return false;
  if (redraw) {
    initReDraws();
    // The box is taken while the object is still in place; the drawing comes after it has left the
    // list, so what lay beneath shows.
    invalidateObject(object);
  }
  detachObject(object);
  objects_.erase(found);
  if (redraw) reDrawView();
  return true;
}

void ZamContainer::removeObjects(bool destroy, bool redraw) {
  // One at a time off the list itself: an object that leaves or dies may take out
  // of the container what it had put there (a matrix its edit field), which then
  // is never reached again.
  while (!objects_.empty()) {
    ZamGraphic* object = objects_.front();
    // Off the list before it is detached or deleted, so that changes to the list during those
    // calls meet no dead entry and no kept iterator.
    objects_.erase(objects_.begin());
    detachObject(object);
    if (destroy) delete object;
  }
  current_ = nullptr;
  if (redraw) reDraw();
}

// Exchanges the stacking places of two objects; nothing happens unless both are here, and nothing
// is redrawn.
void ZamContainer::swap(ZamGraphic* first, ZamGraphic* second) {
  auto a = std::find(objects_.begin(), objects_.end(), first);
  auto b = std::find(objects_.begin(), objects_.end(), second);
  if (a != objects_.end() && b != objects_.end()) std::iter_swap(a, b);
}

// The replacement takes over place, name, interactor, smart set and holder link. The old object is
// not deleted and stays with the caller. Nothing happens when the old one is not here or the new
// one is null or the same; a replacement held elsewhere is reported.
void ZamContainer::replace(ZamGraphic* old, ZamGraphic* replacement, bool redraw) {
  auto found = std::find(objects_.begin(), objects_.end(), old);
  if (found == objects_.end() || replacement == nullptr || replacement == old) return;
  const ZamHolderLink* link = replacement->getHolderLink();
  if (link != nullptr && !link->isFree()) {
    reportAlreadyHeld();
    return;
  }
  if (redraw) {
    initReDraws();
    invalidateObject(old);
  }
  // The new object takes the old one's place in its smart set too.
  ZamSmartSet* set = ZamSmartSet::of(old);
  if (set != nullptr) set->removeObject(old, false);
  ZamSymbol* interactor = ZamGraphicSymbols::get().interactor;
  if (old->hasProperty(interactor)) {
    replacement->setProperty(interactor, old->getProperty(interactor));
    old->removeProperty(interactor);
  }
  // This pointer comes from the old object, so the replacement is named before the old name is
  // cleared.
  const char* name = old->getName();
  replacement->setName(name);
  old->setName(nullptr);
  // A replacement that already belongs to a smart set stays in that one.
  if (set != nullptr && ZamSmartSet::of(replacement) == nullptr) set->addObject(replacement);
  // The old link moves over whole, with its flags, so a hidden object is replaced by a hidden one.
  // The replacement's own free record, if any, is deleted.
  delete replacement->setHolderRecord(old->setHolderRecord(nullptr));
  holder_.removeAttachments(old);
  if (current_ == old) current_ = nullptr;
  *found = replacement;
  if (redraw) {
    invalidateObject(replacement);
    reDrawView();
  }
}

// Sizes the view to reach the far edges of the visible objects, measured through the transformer.
// With nothing visible the size is left alone.
void ZamContainer::fitToContents() {
  ZamRect c;
  for (ZamGraphic* object : objects_) {
    if (!isVisible(object)) continue;
    ZamRect box;
    object->boundingBox(box, transformer_.get());
    c.add(box);
  }
  if (c.isEmpty()) return;
  // The gap before the contents is kept: a box at x 10 of width 100 gives a width of 110.
  resize(c.width + std::uint32_t(std::max(c.x, 0)), c.height + std::uint32_t(std::max(c.y, 0)));
}

// Moves the object to the end of the list, where it is drawn last. An object that is not here is
// ignored.
void ZamContainer::raiseObject(ZamGraphic* object, bool redraw) {
  auto found = std::find(objects_.begin(), objects_.end(), object);
  if (found == objects_.end()) return;
  objects_.erase(found);
  objects_.push_back(object);
  if (redraw) reDrawObject(object);
}

void ZamContainer::lowerObject(ZamGraphic* object, bool redraw) {
  auto found = std::find(objects_.begin(), objects_.end(), object);
  if (found == objects_.end()) return;
  objects_.erase(found);
  objects_.insert(objects_.begin(), object);
  if (redraw) reDrawObject(object);
}

// An object without a holder link counts as visible.
bool ZamContainer::isVisible(const ZamGraphic* object) const {
  const ZamHolderLink* link = object->getHolderLink();
  return link == nullptr || link->isVisible();
}

void ZamContainer::setVisible(ZamGraphic* object, bool visible, bool redraw) {
  ZamHolderLink* link = object->getHolderLink();
  // The holder is compared so that one container cannot change the flag of an object held by
  // another.
  if (link == nullptr || link->holder != &holder_ || isVisible(object) == visible) return;
  if (visible)
    link->flags |= ZamHolderLink::kVisible;
  else
    link->flags &= ~ZamHolderLink::kVisible;
  // The box is repainted in both cases: hiding erases the object and draws what it covered.
  if (redraw) reDrawObject(object);
}

// Any change to an object's geometry should go through here when it is to be redrawn: the box is
// invalidated before and after the function, so both the place it left and the one it took are
// painted.
void ZamContainer::applyToObject(ZamGraphic* object, void (*function)(ZamGraphic*, void*), void* argument,
                                 bool redraw) {
  if (redraw) {
    initReDraws();
    invalidateObject(object);
  }
  function(object, argument);
  if (redraw) {
    // The function may have taken the object out (and deleted it).
    if (getIndex(object) >= 0) invalidateObject(object);
    reDrawView();
  }
}

// The first match from the bottom of the list is returned when several objects share a name.
// Objects without a name are passed over.
ZamGraphic* ZamContainer::getObject(const char* name) const {
  if (name == nullptr) return nullptr;
  for (ZamGraphic* object : objects_) {
    const char* own = object->getName();
    if (own != nullptr && std::strcmp(own, name) == 0) return object;
  }
  return nullptr;
}

// Compares addresses only, so it may be asked about an object that has since been deleted, as
// applyToObject does. The answer is -1 when it is not here.
int ZamContainer::getIndex(const ZamGraphic* object) const {
  auto found = std::find(objects_.begin(), objects_.end(), object);
  return found == objects_.end() ? -1 : int(found - objects_.begin());
}

// Finds the topmost visible object at a point of the view, or null.
ZamGraphic* ZamContainer::getObjectAt(const ZamPoint& p) const {
  ZamPoint q = p;
  const ZamTransformer* t = transformer_.get();
  // The contains test gets both points: q in the objects' own coordinates, p in those of the view.
  if (t != nullptr) t->inverse(q);
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
    ZamGraphic* object = *it;
    if (!isVisible(object)) continue;
    ZamRect box;
    object->boundingBox(box, t);
    // A cheap test against the transformed box, in view coordinates, spares most objects the exact
    // one.
    if (p.x < box.x || p.x > box.right() || p.y < box.y || p.y > box.bottom()) continue;
    if (object->contains(q, p, t)) return object;
  }
  return nullptr;
}

// Takes a copy, so the caller keeps its own; null removes the transformer. Passing the container's
// current one changes nothing. The contents are not redrawn.
void ZamContainer::setTransformer(const ZamTransformer* transformer) {
  if (transformer == transformer_.get()) return;
  if (transformer == nullptr)
    transformer_.reset();
  else
    transformer_ = std::make_unique<ZamTransformer>(*transformer);
  transformerChanged();
}

// Composes with the present transformer instead of replacing it, and does not redraw.
void ZamContainer::addTransformer(const ZamTransformer& transformer) {
  if (transformer_ == nullptr)
    transformer_ = std::make_unique<ZamTransformer>(transformer);
  else
    transformer_->compose(transformer);
  // An identity result is dropped, so that zooming in and back out can return to the plain case of
  // no transformer.
  if (transformer_->isIdentity()) transformer_.reset();
  transformerChanged();
}

// Window and buffer get the same brush origin, so patterns line up whichever of them is drawn
// into.
void ZamContainer::transformerChanged() {
  setBrushOrigin(transformer_.get());
  if (buffer_ != nullptr) buffer_->setBrushOrigin(transformer_.get());
}

// Scales about the point c, which stays where it is on the view. A zero sy means the same factor
// as sx.
void ZamContainer::zoomView(const ZamPoint& c, float sx, float sy, bool redraw) {
  if (sy == 0) sy = sx;
  // Written as a negated comparison so that NaN is refused along with zero and negative factors.
  if (!(sx > 0) || !(sy > 0)) return;
  float cx = float(c.x), cy = float(c.y);
  // With c.x 100 and sx 2 the offset is 100 - 200 = -100: x 100 stays at 100, while 150 goes to
  // 200.
  addTransformer(ZamTransformer(sx, 0, 0, sy, cx - cx * sx, cy - cy * sy));
  if (redraw) reDraw();
}

void ZamContainer::translateView(std::int32_t dx, std::int32_t dy, bool redraw) {
  if (dx == 0 && dy == 0) return;
  addTransformer(ZamTransformer(1, 0, 0, 1, dx, dy));
  if (redraw) scrollContents(dx, dy);
}

// Moves the pixels already drawn and paints only what comes into view. The transformer must
// already include the move, as translateView sees to, or the new bands would not match the moved
// part.
void ZamContainer::scrollContents(std::int32_t dx, std::int32_t dy) {
  if (!isViewable()) return;
  const ZamRect v = visibleArea();
  // Taken in 64 bits, because the lowest 32-bit value has no positive counterpart in 32 bits.
  const std::int64_t across = std::llabs(std::int64_t(dx)), down = std::llabs(std::int64_t(dy));
  // A move by the full width or height or more leaves no pixels to reuse.
  if (across >= std::int64_t(v.width) || down >= std::int64_t(v.height)) {
    reDraw();
    return;
  }
  const auto w = std::uint32_t(across), h = std::uint32_t(down);
  // In a view 200 wide, dx 10 copies the columns from 0 to x 10, 190 wide; dx -10 copies from x 10
  // to 0.
  const ZamRect source{dx < 0 ? std::int32_t(w) : 0, dy < 0 ? std::int32_t(h) : 0, v.width - w, v.height - h};
  const ZamPoint to{dx > 0 ? dx : 0, dy > 0 ? dy : 0};
  ZamPort* pixels = buffer_ != nullptr ? static_cast<ZamPort*>(buffer_) : this;
  if (!pixels->copyArea(source, to)) {
    reDraw();
    return;
  }
  // The window takes the moved pixels from the buffer, which holds them whole.
  if (buffer_ != nullptr) drawBitmap(backgroundPalette_, buffer_, ZamRect{to.x, to.y, source.width, source.height}, to);
  // Only the bands the move uncovered are drawn.
  initReDraws();
  // For a width of 200, dx 10 uncovers the band at x 0 and dx -10 the one at x 190, each 10 wide.
  if (w != 0) invalidateRegion(ZamRect{dx > 0 ? 0 : std::int32_t(v.width - w), 0, w, v.height});
  if (h != 0) invalidateRegion(ZamRect{0, dy > 0 ? 0 : std::int32_t(v.height - h), v.width, h});
  reDrawView();
}

// Stretches the visible objects to fill the view, with separate factors across and down, so
// proportions may change. Nothing happens when there are no contents or they fit exactly.
void ZamContainer::fitTransformerToContents(bool redraw) {
  ZamRect v = visibleArea(), c;
  for (ZamGraphic* object : objects_) {
    if (!isVisible(object)) continue;
    ZamRect box;
    object->boundingBox(box, transformer_.get());
    c.add(box);
  }
  if (c.isEmpty() || c == v) return;
  float sx = float(v.width) / float(c.width), sy = float(v.height) / float(c.height);
  // The boxes were measured through the present transformer, so this one is composed on top of it.
  // Contents from x 50, 100 wide, in a view 200 wide give factor 2 and offset -100: 50 goes to 0
  // and 150 to 200.
  addTransformer(ZamTransformer(sx, 0, 0, sy, float(v.x) - float(c.x) * sx, float(v.y) - float(c.y) * sy));
  if (redraw) reDraw();
}

// Opens a level of collecting, to be closed by one reDrawView. Only the outermost level starts
// with an empty region; inner ones add to it.
void ZamContainer::initReDraws() {
  if (++reDrawLevel_ == 1) pending_ = ZamRegion();
}

void ZamContainer::invalidateObject(ZamGraphic* object) {
  ZamRect box;
  object->boundingBox(box, transformer_.get());
  invalidateRegion(box);
}

void ZamContainer::invalidateRegion(const ZamRect& rect) {
  pending_.add(rect);
  // Past the limit the rectangles become their one bounding box: more may be painted than needed,
  // but the region stays short.
  if (pending_.count() > kMostPendingRectangles) {
    ZamRect box = pending_.boundingBox();
    pending_ = ZamRegion(box);
  }
}

// Closes one level. Inner levels paint nothing, and a call without a matching initReDraws is
// ignored. The area is erased first unless both flags are false.
void ZamContainer::reDrawView(bool erase, bool immediate) {
  if (reDrawLevel_ == 0) return;
  if (--reDrawLevel_ != 0) return;
  ZamRegion region(pending_);
  // Emptied before painting, which works from the copy, so changes made while drawing collect a
  // region of their own.
  pending_ = ZamRegion();
  if (region.count() == 0) return;
  if (immediate || erase)
    reDraw(&region);
  else
    reDrawNoErase(&region);
}

// Inside an open initReDraws this only adds the object's box, and the outer reDrawView paints it.
void ZamContainer::reDrawObject(ZamGraphic* object) {
  initReDraws();
  invalidateObject(object);
  reDrawView(true, false);
}

ZamRect ZamContainer::visibleArea() const {
  // Negative sizes are taken as 0, since the conversion to unsigned would make them huge.
  return ZamRect{0, 0, std::uint32_t(std::max(visibleWidth(), 0)), std::uint32_t(std::max(visibleHeight(), 0))};
}

void ZamContainer::reDraw(const ZamRegion* region) {
  if (!isViewable()) return;
  ZamRegion area = reDrawArea(region);
  eraseRegion(area);
  paint(area);
}

// Returns the state reached, not whether the call succeeded: false after switching off, and also
// when the bitmap cannot be made.
bool ZamContainer::setDoubleBuffering(bool on) {
  if (on == doubleBuffering_) return on;
  if (!on) {
    buffer_->unLock();
    buffer_ = nullptr;
    doubleBuffering_ = false;
    return false;
  }
  ZamRect v = visibleArea();
  // The bitmap takes 16-bit sizes, so a larger view would be cut to a wrong size by the casts; it
  // is refused with a warning, as is an empty one.
  auto* buffer = v.isEmpty() || v.width > 65535 || v.height > 65535
                     ? nullptr
                     : new ZamBitmap(getDisplay(), std::uint16_t(v.width), std::uint16_t(v.height), depth());
  if (buffer == nullptr || buffer->isBad()) {
    if (buffer) delete buffer;
    ZamReportWarning(getDisplay(), "&ZamMsg020002",
                     "ZamContainer::setDoubleBuffering: Cannot make the double-buffering bitmap");
    return false;
  }
  buffer->lock();
  buffer_ = buffer;
  buffer_->setBrushOrigin(transformer_.get());
  doubleBuffering_ = true;
  // The new buffer holds nothing yet, so everything is drawn once.
  reDraw(nullptr);
  return true;
}

void ZamContainer::viewResized(const ZamRect& rect) {
  // Only a change of size reaches the holder, together with the previous width and height it has
  // to scale from.
  if (rect.width != lastWidth() || rect.height != lastHeight())
    holder_.resize(rect, std::int32_t(lastWidth()), std::int32_t(lastHeight()));
  ZamRect v = visibleArea();
  // The buffer must match the visible area, so one of another size is dropped and made anew, which
  // also redraws the contents.
  if (buffer_ != nullptr && (buffer_->width() != v.width || buffer_->height() != v.height)) {
    setDoubleBuffering(false);
    setDoubleBuffering(true);
    return;
  }
  ZamSizeKeepingView::viewResized(rect);
}

// Draws into another port, such as one that is not this view. A given transformer stands in for
// the container's own during the drawing only; null keeps the container's own. Without a clip the
// whole visible area is drawn.
void ZamContainer::drawInPort(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  std::unique_ptr<ZamTransformer> saved;
  if (transformer != nullptr) {
    saved = std::move(transformer_);
    transformer_ = std::make_unique<ZamTransformer>(*transformer);
  }
  ZamRegion area(clip ? *clip : ZamRegion(visibleArea()));
  drawContents(port, area);
  if (transformer != nullptr) transformer_ = std::move(saved);
}

// Hidden objects and those whose box misses the region are passed over. The drawing hooks run
// around the objects even when none is drawn.
void ZamContainer::drawContents(ZamAbstractPort* port, const ZamRegion& region) {
  if (port == nullptr) {
    ZamReportError(getDisplay(), "&ZamMsg020001", "ZamContainer::drawContents: No port to draw into");
    return;
  }
  beforeDraw(port, transformer_.get(), &region);
  for (ZamGraphic* object : objects_) {
    if (!isVisible(object)) continue;
    ZamRect box;
    object->boundingBox(box, transformer_.get());
    if (region.intersects(box)) object->draw(port, transformer_.get(), &region);
  }
  afterDraw(port, transformer_.get(), &region);
}

std::unique_ptr<ZamContainerInputFile> ZamContainer::createInputFile(std::istream& in) {
  return std::make_unique<ZamContainerInputFile>(this, in);
}

std::unique_ptr<ZamContainerOutputFile> ZamContainer::createOutputFile(std::ostream& out) {
  return std::make_unique<ZamContainerOutputFile>(out, this);
}

// Reports a failure but leaves OnLoad to its callers, because readFile has companion scripts to
// load in between.
bool ZamContainer::readContents(std::istream& in) {
  std::unique_ptr<ZamContainerInputFile> reader = createInputFile(in);
  reader->setRecordNames(recordNames_);
  if (!reader->read()) {
    const char* name = getClassInfo() ? getClassInfo()->getName() : "ZamContainer";
    ZamReportError(getDisplay(), "&ZamMsg020008", "%s: The panel could not be read",
                   (name + std::string("::read")).c_str());
    return false;
  }
  return true;
}

// A stream has no file name or directory, so unlike readFile this sets no names, looks for no
// companion scripts and passes no list of languages to OnLoad.
bool ZamContainer::read(std::istream& in) {
  if (!readContents(in)) return false;
  runOnLoad(nullptr);
  return true;
}

// Finds the panel along the display's path, reads it with its own directory searched first, loads
// the scripts beside it and then runs OnLoad. A missing file is reported before the holder's names
// are changed.
bool ZamContainer::readFile(const char* name) {
  ZamDisplay* display = getDisplay();
  std::unique_ptr<std::istream> in(name ? display->createStreamInPath(name) : nullptr);
  if (in == nullptr) {
    ZamReportError(display, "&ZamMsg020006", "%s: File %s not found",
                   (std::string(getClassInfo()->getName()) + "::readFile").c_str(), name ? name : "");
    return false;
  }
  // The holder names the file where it was found along the path.
  const char* found = display->findInPathName(name);
  std::string path(found ? found : name);
  // Both kinds of slash count here: "panels/main.pnl" gives the directory "panels" and the file
  // name "main.pnl".
  std::size_t slash = path.find_last_of("/\\");
  std::string directory = slash == std::string::npos ? "" : path.substr(0, slash);
  holder_.setFileName(slash == std::string::npos ? path.c_str() : path.c_str() + slash + 1);
  holder_.setPathName(directory.c_str());
  // What the panel names (bitmaps, other panels) is looked for beside it first.
  const char* userPath = display->getPath();
  // Kept as a copy, since the display's path is changed while the panel is read.
  std::string saved = userPath ? userPath : "";
  if (!directory.empty()) display->prependToPath(directory.c_str());
  // "OnLoad" runs for the languages this file gave the panel scripts in.
  std::vector<ZamSymbol*> before;
  for (ZamScriptLanguage* language : ZamScriptLanguages())
    if (holder_.getScriptContext(language->getName()) != nullptr) before.push_back(language->getName());
  bool read = readContents(*in);
  // Put back before the result is looked at, so a failed read leaves the path as it was too.
  display->setPath(saved.c_str());
  if (!read) return false;
  if (found != nullptr) loadCompanionScripts(path);
  std::vector<ZamSymbol*> added;
  for (ZamScriptLanguage* language : ZamScriptLanguages())
    if (holder_.getScriptContext(language->getName()) != nullptr &&
        std::find(before.begin(), before.end(), language->getName()) == before.end())
      added.push_back(language->getName());
  // Companion scripts were loaded before the languages were compared, so a language that only they
  // brought in is included.
  runOnLoad(&added);
  return true;
}

// For each script language, looks for a file with the panel's name and the language's extension.
// Languages without an extension and files not found are skipped silently; a script that fails to
// load gives a warning and the others go on.
void ZamContainer::loadCompanionScripts(const std::string& panelPath) {
  std::size_t slash = panelPath.find_last_of('/');
  std::size_t dot = panelPath.find_last_of('.');
  // A dot counts only after the last slash: "panels/main.pnl" gives the stem "panels/main" and
  // base "main", while "panels.old/main" keeps its whole name as stem.
  bool dotted = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  std::string stem = dotted ? panelPath.substr(0, dot) : panelPath;
  std::string base = slash == std::string::npos ? stem : stem.substr(slash + 1);
  for (ZamScriptLanguage* language : ZamScriptLanguages()) {
    const char* extension = language->getFileExtension();
    if (extension == nullptr || *extension == '\0') continue;
    const char* found = getDisplay()->findInPathName((stem + '.' + extension).c_str());
    if (found == nullptr) continue;
    std::string file(found);
    ZamScriptContext* context = holder_.getOrCreateScriptContext(language->getName());
    if (context == nullptr || !context->addScript(new ZamScript(context, file.c_str(), base.c_str()), true))
      ZamReportWarning(getDisplay(), "&ZamMsg020007", "%s: Cannot load the script file %s",
                       (std::string(getClassInfo()->getName()) + "::readFile").c_str(), file.c_str());
  }
}

// The writer's settings must be made before its write call, which saves the objects in list order,
// so that reading can restore the stacking. A null date text leaves the writer's own setting.
void ZamContainer::write(std::ostream& out, const char* dateText, bool classTable) {
  std::unique_ptr<ZamContainerOutputFile> writer = createOutputFile(out);
  writer->setWriteClassTable(classTable);
  if (dateText != nullptr) writer->setDateText(dateText);
  writer->write(objects_);
}
