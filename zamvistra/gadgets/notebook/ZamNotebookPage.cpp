/*
 * Keeps what one notebook page consists of (label, bitmap, background, file name and view) and
 * reads, writes and copies it. The page holds locks on its bitmap, background and four palettes,
 * and it deletes its view when it goes. The view is made late: getView asks ensureView, which goes
 * through the notebook's createView, and placeView then ties the result to the page. After that
 * selected, deselected and resized show, hide and move it. Tab sizes and palettes depend on the
 * notebook, so setNotebook has to come before they mean anything.
 */
#include "zamvistra/gadgets/notebook/ZamNotebookPage.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/graphics/shapes/ZamIcon.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>

ZamNotebookPage::ZamNotebookPage(const char* label, const char* fileName)
    : fileName_(fileName ? fileName : ""), label_(label ? label : "") {}

ZamNotebookPage::~ZamNotebookPage() {
  // The view goes first, while the bitmap, colours and palettes of the page are still locked.
  deleteView();
  for (ZamPalette* palette : palettes_)
    if (palette != nullptr) palette->unLock();
  if (bitmap_ != nullptr) bitmap_->unLock();
  if (background_ != nullptr) background_->unLock();
}

namespace {

// The bitmap of a page block: by name on the display, else read as an image;
// the display's default bitmap stands in for one that cannot be found.
ZamBitmap* pageBitmap(ZamDisplay* display, const std::string& name) {
  if (display == nullptr) return nullptr;
  if (ZamBitmap* bitmap = ZamIcon::findBitmap(display, name)) return bitmap;
  ZamError("ZamNotebookPage::ZamNotebookPage: couldn't find bitmap %s", name.c_str());
  return display->getBitmap("default");
}

}  // namespace

ZamNotebookPage* ZamNotebookPage::read(ZamInputFile& input) {
  std::string label, bitmap, file;
  std::uint32_t transparent = 1, sensitive = 1, red = 0, green = 0, blue = 0;
  if (!input.readQuoted(label) || !input.readQuoted(bitmap)) return nullptr;
  // The transparency flag is present only after a bitmap name that is not empty, as write leaves
  // it out after an empty one. Both have to change together or the fields that follow are misread.
  if (!bitmap.empty() && !input.readUInt(transparent)) return nullptr;
  if (!input.readUInt(sensitive) || !input.readUInt(red) || !input.readUInt(green) || !input.readUInt(blue) ||
      !input.readQuoted(file))
    return nullptr;
  // The page is allocated only once all fields are read, so a failed read has nothing to free. The
  // caller takes over the page returned.
  auto* page = new ZamNotebookPage(label.c_str(), file.c_str());
  page->sensitive_ = sensitive != 0;
  if (!bitmap.empty()) page->setBitmap(pageBitmap(input.getDisplay(), bitmap), transparent != 0);
  if (ZamDisplay* display = input.getDisplay())
    page->setBackground(display->getColorByRGB(std::uint16_t(std::min<std::uint32_t>(red, 65535)),
                                               std::uint16_t(std::min<std::uint32_t>(green, 65535)),
                                               std::uint16_t(std::min<std::uint32_t>(blue, 65535))));
  return page;
}

ZamNotebookPage* ZamNotebookPage::copy() const {
  // The copy shares the bitmap and the background under locks of its own. It is given neither the
  // notebook nor the view.
  auto* page = new ZamNotebookPage(label_.c_str(), fileName_.c_str());
  page->sensitive_ = sensitive_;
  page->setBitmap(bitmap_, transparentBitmap_);
  page->setBackground(background_);
  return page;
}

void ZamNotebookPage::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  output.writeQuoted(label_.c_str());
  out << ' ';
  if (bitmap_ != nullptr) {
    const char* name = bitmap_->getName();
    if (name == nullptr || *name == '\0') {
      ZamWarning("ZamNotebookPage::write: Bitmap has no name");
      name = "default";
    }
    output.writeQuoted(name);
    out << ' ' << (transparentBitmap_ ? 1 : 0);
  } else {
    out << "\"\"";
  }
  out << ' ' << (sensitive_ ? 1 : 0);
  std::uint16_t r = 0, g = 0, b = 0;
  ZamColor* colour = background_;
  // A page without its own background is written with the notebook's, so once read back with a
  // display it has that colour as its own and no longer follows the notebook.
  if (colour == nullptr && notebook_ != nullptr) colour = notebook_->getPalette()->background();
  if (colour != nullptr) colour->getRGB(&r, &g, &b);
  out << ' ' << r << ' ' << g << ' ' << b << ' ';
  output.writeQuoted(fileName_.c_str());
}

void ZamNotebookPage::setBitmap(ZamBitmap* bitmap, bool transparent) {
  // The new bitmap is locked before the old one is released, so setting the same bitmap again
  // cannot drop its last lock.
  if (bitmap != nullptr) bitmap->lock();
  if (bitmap_ != nullptr) bitmap_->unLock();
  bitmap_ = bitmap;
  transparentBitmap_ = transparent;
  if (bitmap_ != nullptr && transparent && bitmap_->depth() != 1 && bitmap_->getMask() == nullptr)
    bitmap_->setTransparency();
}

void ZamNotebookPage::setNotebook(ZamNotebook* notebook) {
  notebook_ = notebook;
  takePalettes();
}

void ZamNotebookPage::takePalettes() {
  ZamPalette* taken[4] = {nullptr, nullptr, nullptr, nullptr};
  // palettesIn hands the palettes over already locked, so they are stored without another lock.
  // Without a notebook the four entries become null.
  if (notebook_ != nullptr && notebook_->getPalette() != nullptr) notebook_->palettesIn(background_, taken);
  for (int i = 0; i < 4; ++i) {
    if (palettes_[i] != nullptr) palettes_[i]->unLock();
    palettes_[i] = taken[i];
  }
}

void ZamNotebookPage::setPalettesMode(std::int32_t mode) {
  for (ZamPalette* palette : palettes_)
    if (palette != nullptr) palette->setMode(mode);
}

void ZamNotebookPage::setPalettesAttribute(std::int32_t word) {
  for (ZamPalette* palette : palettes_)
    if (palette != nullptr) palette->setAttribute(word);
}

void ZamNotebookPage::setBackground(ZamColor* color) {
  if (color != nullptr) color->lock();
  if (background_ != nullptr) background_->unLock();
  background_ = color;
  // takePalettes reads background_, so it must run after the new colour is stored.
  takePalettes();
  if (view_ != nullptr && notebook_ != nullptr) notebook_->applyPageBackground(this, view_);
}

std::string ZamNotebookPage::tabText() const {
  const char* text = label_.c_str();
  if (notebook_ != nullptr) text = notebook_->getDisplay()->getMessage(text);
  std::string shown = text ? text : "";
  // Only spaces are trimmed, and a label of nothing else becomes empty: "  ^File " gives "^File".
  std::size_t first = shown.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return shown.substr(first, shown.find_last_not_of(' ') - first + 1);
}

std::string ZamNotebookPage::shownLabel() const {
  std::string shown = tabText();
  // Only the first caret is the mark and is taken out, so "^File" shows as "File" and "A^^B" as
  // "A^B".
  std::size_t at = shown.find('^');
  if (at != std::string::npos) shown.erase(at, 1);
  return shown;
}

char ZamNotebookPage::getMnemonic() const {
  const char* text = label_.c_str();
  if (notebook_ != nullptr) text = notebook_->getDisplay()->getMessage(text);
  const char* mark = text ? std::strchr(text, '^') : nullptr;
  // A caret at the very end yields the terminating zero, which means no mnemonic, just like a
  // label without a caret.
  return mark != nullptr ? mark[1] : 0;
}

bool ZamNotebookPage::matchMnemonic(const ZamEvent& event) const {
  char mnemonic = getMnemonic();
  // Both characters are kept below 128 before the comparison, which ignores case, so "^File"
  // answers to f and F alike.
  if (event.type != ZamKeyDown || event.detail >= 128 || mnemonic == 0 || static_cast<unsigned char>(mnemonic) >= 128)
    return false;
  return std::tolower(static_cast<unsigned char>(mnemonic)) == std::tolower(event.detail);
}

void ZamNotebookPage::tabSize(std::uint32_t& width, std::uint32_t& height) const {
  width = height = 0;
  if (notebook_ == nullptr) return;
  const ZamFont* font = notebook_->getPalette()->font();
  std::string text = shownLabel();
  std::uint32_t labelWidth = font && !text.empty() ? std::uint32_t(font->stringWidth(text.c_str())) : 0;
  // Sizes are first worked out along and across the label and swapped at the end for vertical
  // ones. A label 40 wide with x margin 3, text height 14, y margin 2 and a 16 by 16 bitmap gives
  // 46 + 16 + 5 = 67 by 18, or 18 by 67 when vertical.
  width = labelWidth + 2 * notebook_->getTabXMargin();
  height = notebook_->getTabTextHeight() + 2 * notebook_->getTabYMargin();
  bool vertical = notebook_->getVerticalLabels();
  if (bitmap_ != nullptr) {
    // The bitmap stands upright whichever way the label reads.
    std::uint32_t along = vertical ? bitmap_->height() : bitmap_->width();
    std::uint32_t across = vertical ? bitmap_->width() : bitmap_->height();
    width += along + (labelWidth != 0 ? 5 : 0);
    height = std::max(height, across);
  }
  if (vertical) std::swap(width, height);
}

ZamView* ZamNotebookPage::createView(ZamAbstractView* parent, const ZamRect& rect) {
  auto* view = new ZamGadgetContainer(parent, rect, false);
  if (!fileName_.empty()) view->readFile(fileName_.c_str());
  return view;
}

// Runs when the view is destroyed by someone other than deleteView, so that the page does not keep
// a dangling pointer.
void ZamNotebookPage::viewDestroyed(ZamView*, void* page) { static_cast<ZamNotebookPage*>(page)->view_ = nullptr; }

void ZamNotebookPage::deleteView() {
  ZamView* view = view_;
  if (view == nullptr) return;
  view_ = nullptr;
  // The callback is taken off before the delete, because the page has already let go of the view
  // and may itself be in its destructor.
  view->removeDestroyCallback(viewDestroyed);
  delete view;
}

void ZamNotebookPage::placeView(ZamView* view) {
  // view_ is set before the notebook is called, so a getView made from there finds this view and
  // does not create a second one. Callers make sure that notebook_ is set.
  view_ = view;
  view->addDestroyCallback(viewDestroyed, this);
  notebook_->applyPageBackground(this, view);
  notebook_->pageResized(this);
}

bool ZamNotebookPage::setView(ZamView* view) {
  // Only a child of the notebook's own view is accepted. A refused view is left alone, and the
  // page keeps the one it has.
  if (view == nullptr || notebook_ == nullptr || notebook_->getView() == nullptr ||
      view->getParent() != notebook_->getView())
    return false;
  // Setting the current view again must stop here, since the next step would delete it.
  if (view == view_) return true;
  notebook_->deletePageView(this);
  if (notebook_->getSelectedPage() != this) view->hide();
  placeView(view);
  return true;
}

void ZamNotebookPage::ensureView() {
  if (view_ != nullptr || notebook_ == nullptr || !notebook_->getAutoCreateViews()) return;
  ZamView* parent = notebook_->getView();
  ZamRect area = notebook_->pageArea(notebook_->getTransformer());
  // With no parent or no room the page simply stays without a view, and a later getView tries
  // again.
  if (parent == nullptr || area.width == 0 || area.height == 0) return;
  if (ZamView* view = notebook_->createView(this, parent, area)) placeView(view);
}

ZamView* ZamNotebookPage::getView() {
  if (view_ == nullptr && notebook_ != nullptr && notebook_->getHolder() != nullptr) ensureView();
  return view_;
}

void ZamNotebookPage::setFileName(const char* name) {
  std::string text = name ? name : "";
  if (text == fileName_) return;
  fileName_ = text;
  auto* container = dynamic_cast<ZamGadgetContainer*>(view_);
  // Without a container the new name is only stored; createView reads the file when the view is
  // made.
  if (container == nullptr) return;
  container->removeObjects(true, true);
  if (fileName_.empty()) return;
  container->readFile(fileName_.c_str());
  // The background is set after the file is read, so the page's colour, or else the notebook's, is
  // the one that stands.
  ZamColor* colour = background_ ? background_ : notebook_->getPalette()->background();
  if (colour != nullptr) container->setBackground(colour);
  notebook_->pageResized(this);
}

void ZamNotebookPage::selected() {
  if (view_ == nullptr || notebook_ == nullptr) return;
  ZamRect area = notebook_->pageArea(notebook_->getTransformer());
  if (view_->isVisible() || area.width == 0 || area.height == 0) return;
  // The view is moved before it is shown, so it does not appear at its old place. With automatic
  // views off it is placed but not shown.
  view_->moveResize(area);
  if (notebook_->getAutoCreateViews()) view_->show();
}

void ZamNotebookPage::deselected() {
  if (view_ != nullptr) view_->hide();
}

void ZamNotebookPage::resized() {
  if (view_ == nullptr || notebook_ == nullptr) return;
  ZamRect area = notebook_->pageArea(notebook_->getTransformer());
  if (area.width == 0 || area.height == 0) {
    // A view hidden for lack of room is shown again below once there is some, if its page is
    // selected and automatic views are on.
    if (view_->isVisible()) view_->hide();
    return;
  }
  view_->moveResize(area);
  if (notebook_->getSelectedPage() == this && notebook_->getAutoCreateViews() && !view_->isVisible()) view_->show();
}
