/*
 * Joins a manager to the view of a rectangle, and keeps the two in step as either is replaced. The
 * manager is owned or borrowed, and owned_ decides whether letting it go deletes it or only takes
 * the view out. The view may come later than the manager, so both ensureView() and setManager()
 * enter it, whichever completes the pair. Colour changes run through the base class first and then
 * through followBackground(). On a dumping display the manager is drawn straight into the port
 * instead.
 */
#include "zamvistra/gadgets/ZamManagerRectangle.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamAbstractPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamView.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/graphics/manager/ZamManagerView.h"

namespace {

ZamGraphic* readManagerRectangle(ZamInputFile& input, ZamPalette* palette) {
  return new ZamManagerRectangle(input, palette);
}

}  // namespace

ZamManager* ZamManagerRectangle::makeManager(ZamDisplay* display) { return new ZamManager(display, 3, true, 30, 30); }

ZamManagerRectangle::ZamManagerRectangle(ZamDisplay* display, const ZamRect& rect, ZamPalette* palette)
    : ZamViewRectangle(display, rect, palette), manager_(makeManager(display)) {}

// The base class is built first, so getDisplay() already answers when the manager is made.
ZamManagerRectangle::ZamManagerRectangle(ZamInputFile& input, ZamPalette* palette)
    : ZamViewRectangle(input, palette), manager_(makeManager(getDisplay())) {}

// An owning copy reads the file again, so objects added to the original's manager after its load
// are not carried over. With no file name the new manager stays as makeManager() gives it.
ZamManagerRectangle::ZamManagerRectangle(const ZamManagerRectangle& other)
    : ZamViewRectangle(other), owned_(other.owned_), fileName_(other.fileName_) {
  if (!owned_) {
    manager_ = other.manager_;
    return;
  }
  manager_ = makeManager(getDisplay());
  if (!fileName_.empty()) manager_->readFile(fileName_.c_str());
}

ZamManagerRectangle::~ZamManagerRectangle() { releaseManager(); }

ZamClassInfo* ZamManagerRectangle::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamManagerRectangle", ZamViewRectangle::classInfo(), nullptr, readManagerRectangle);
  return record;
}

ZamClassInfo* ZamManagerRectangle::getClassInfo() { return classInfo(); }

// Clearing the pointer makes a second call do nothing. The destructor calls this while the base
// class is still whole, so viewIfMade() can be used.
void ZamManagerRectangle::releaseManager() {
  if (manager_ == nullptr) return;
  if (owned_)
    delete manager_;
  else if (ZamView* view = viewIfMade())
    manager_->removeView(view);
  manager_ = nullptr;
}

void ZamManagerRectangle::setManager(ZamManager* manager, bool owned) {
  // Without this return, setting the same owned manager again would delete it and then store the
  // dead pointer. The owned argument is ignored in that case.
  if (manager == manager_) return;
  releaseManager();
  manager_ = manager;
  owned_ = owned;
  if (manager_ != nullptr)
    if (ZamView* view = viewIfMade()) manager_->addView(view);
}

void ZamManagerRectangle::ensureView(ZamAbstractPort* port, const ZamTransformer* transformer) {
  // Noted before the base call, so that the view is entered only by the call that makes it and not
  // again by later ones.
  bool had = viewIfMade() != nullptr;
  ZamViewRectangle::ensureView(port, transformer);
  ZamView* view = viewIfMade();
  if (!had && view != nullptr && manager_ != nullptr) manager_->addView(view);
}

// A null or empty name just empties the manager and forgets the old file. The redraw comes last,
// so one pass shows the final contents.
void ZamManagerRectangle::readFile(const char* name, bool redraw) {
  if (manager_ == nullptr) return;
  manager_->deleteAll(true, false);
  fileName_ = name != nullptr ? name : "";
  if (!fileName_.empty()) manager_->readFile(fileName_.c_str());
  if (redraw) manager_->reDraw();
}

// Must run after the base setter, because it reads the new background from getPalette(). The
// manager's palette for the view is remade before the redraw that uses it.
void ZamManagerRectangle::followBackground() {
  ZamView* view = viewIfMade();
  if (manager_ == nullptr || view == nullptr) return;
  view->setBackground(getPalette()->background());
  if (ZamManagerView* record = manager_->getView(view)) record->remakePalette();
  manager_->reDraw();
}

void ZamManagerRectangle::setBackground(ZamColor* color) {
  ZamViewRectangle::setBackground(color);
  followBackground();
}

void ZamManagerRectangle::setPalette(ZamPalette* palette) {
  ZamViewRectangle::setPalette(palette);
  followBackground();
}

void ZamManagerRectangle::drawContents(ZamAbstractPort* port, const ZamRect& rect, const ZamRegion* clip) {
  ZamView* view = viewIfMade();
  if (view == nullptr || manager_ == nullptr || !getDisplay()->isDumping()) {
    ZamViewRectangle::drawContents(port, rect, clip);
    return;
  }
  // A null clip means the whole rectangle. The region is a copy, so cutting it down leaves the
  // caller's clip alone.
  ZamRegion area = clip != nullptr ? *clip : ZamRegion(rect);
  area.intersection(rect);
  ZamPalette* palette = getPalette();
  fillContents(port, palette->background(), rect, area);
  // The palette outlives this call, so its clip is taken off again as soon as the frame is drawn.
  palette->setClip(&area);
  port->drawRectangle(palette, rect);
  palette->resetClip();
  ZamTransformer at = placedAt(manager_->getTransformer(view), rect);
  manager_->draw(port, &at, nullptr, &area);
}
