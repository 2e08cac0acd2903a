/*
 * Builds a message box from a panel file and keeps its size, colours and icon right as the text,
 * window and look change. The constructors load the panel through readPanel, which records how
 * much room it needs beside its label; setMessage and layOut use those figures to fit the window
 * to the text, and placeObjects then shifts a lone button and the icon. Gadgets are looked up by
 * name at each step, so a step whose gadget is absent is skipped. Showing the box reapplies the
 * look if its number has changed.
 */
#include "zamvistra/gadgets/dialogs/ZamIMessageDialog.h"

#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/looks/ZamWindowsLook.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/shapes/ZamIcon.h"

#include <cstdint>
#include <set>
#include <string>

namespace {

constexpr int kWindowsLook = 1;
constexpr int kMotifLook = 0;

ZamRect boundingBoxOf(const ZamGraphic* object) {
  ZamRect box{0, 0, 0, 0};
  if (object != nullptr) object->boundingBox(box, nullptr);
  return box;
}

// A file without one of the named objects is reported once per program.
bool firstReport(const std::string& file, const char* object) {
  static std::set<std::string> reported;
  // The newline keeps the two parts apart: without it, file "ab" with object "c" and file "a" with
  // object "bc" would share one entry. insert tells true only the first time.
  return reported.insert(file + '\n' + object).second;
}

}  // namespace

ZamIMessageDialog::ZamIMessageDialog(ZamDisplay* display, const char* message, const char* panelFile, bool withCancel,
                                     plat::WindowHandle parentWindow)
    : ZamDialog(display, "Message", "&MessageTitle", ZamRect{0, 0, 400, 400}, 4, parentWindow) {
  getIcon(display, "question");
  readPanel(panelFile ? panelFile : kPanelFile, withCancel);
  if (message != nullptr) setMessage(message);
  layOut();
}

ZamIMessageDialog::ZamIMessageDialog(ZamDisplay* display, const char* message, const char* applyLabel,
                                     const char* cancelLabel, const ZamAbstractView* transientFor)
    : ZamIMessageDialog(display, message, nullptr, cancelLabel != nullptr,
                        transientFor ? transientFor->getSystemView() : 0) {
  // readPanel has supplied a button when the panel had none, so the cast gives null only if
  // "apply" is some other kind of gadget.
  if (auto* apply = dynamic_cast<ZamButton*>(getObject("apply")); apply && applyLabel) apply->setLabel(applyLabel);
  if (auto* cancel = dynamic_cast<ZamButton*>(getObject("cancel")); cancel && cancelLabel)
    cancel->setLabel(cancelLabel);
}

ZamIMessageDialog::~ZamIMessageDialog() {
  // The callback holds a bare pointer to this dialog, so it has to go before the object does. The
  // background's lock is still held if the box dies under the "windows" look.
  removeResizeCallback(resized);
  if (savedBackground_ != nullptr) savedBackground_->unLock();
}

ZamClassInfo* ZamIMessageDialog::getClassInfo() {
  static ZamClassInfo* record = new ZamClassInfo("ZamIMessageDialog", ZamDialog::getClassInfo());
  return record;
}

void ZamIMessageDialog::readPanel(const char* panelFile, bool withCancel) {
  std::string file = panelFile ? panelFile : "";
  // When nothing is read, the steps below work on the window as it was constructed.
  if (file.size() > 1 && readFile(file.c_str())) {
    resizeObjects(1.0f, 1.0f, false);
    resize(lastWidth(), lastHeight());
  }
  reportMissingObjects(file);
  // The cancel button is hidden, not removed: getObject still finds it, which is why placeObjects
  // also asks isVisible.
  if (!withCancel && getObject("cancel") != nullptr) setVisible(getObject("cancel"), false, false);
  if (auto* apply = dynamic_cast<ZamButton*>(getObject("apply"))) setDefaultButton(apply, true);
  baseWidth_ = lastWidth();
  baseHeight_ = lastHeight();
  ZamRect title = boundingBoxOf(getObject("title"));
  ZamRect icon = boundingBoxOf(getObject("bitmap"));
  extraWidth_ = baseWidth_ - icon.width - title.width;
  // Measured with the panel's own label, before any message is set: a panel 120 high with a label
  // of 16 leaves 104.
  extraHeight_ = baseHeight_ - title.height;
  addResizeCallback(resized, this);
}

// Without its message label or its button the dialog could neither say
// nor be answered: those two get plain stand-ins.
void ZamIMessageDialog::reportMissingObjects(const std::string& file) {
  for (const char* name : {"title", "bitmap", "apply", "cancel", "line"}) {
    if (getObject(name) != nullptr) continue;
    if (firstReport(file, name))
      ZamWarning("ZamIMessageDialog: the panel file %s has no object \"%s\"", file.c_str(), name);
  }
  if (getObject("title") == nullptr)
    addObject("title", new ZamMessageLabel(getDisplay(), "", ZamRect{48, 16, 1, 1}, 1, 0, nullptr), false);
  if (getObject("apply") == nullptr) {
    auto* apply = new ZamButton(getDisplay(), "OK", ZamRect{10, 60, 80, 24}, 2);
    apply->setCallback(ZamGraphicSymbols::get().genericCallback, ZamGetSymbol("apply", 1), nullptr);
    addObject("apply", apply, false);
  }
}

void ZamIMessageDialog::setMessage(const char* text) {
  auto* title = dynamic_cast<ZamMessageLabel*>(getObject("title"));
  if (title == nullptr) return;
  title->setLabel(text);
  // textRoom needs the extra sizes that readPanel stored. The label must have its room before it
  // is fitted, and be fitted before layOut measures it.
  title->setTextRoom(textRoom(*title));
  title->fitToLabel();
  layOut();
}

// The message's lines are broken as the platform's box breaks its own, so that the dialog,
// with its frame, icon, margins and buttons around them, fits the screen.
plat::TextRoom ZamIMessageDialog::textRoom(const ZamMessageLabel& title) const {
  plat::WindowSystem& windows = plat::windowSystem();
  const plat::Box outer = windows.windowRect(getSystemView());
  const plat::Box inner = windows.clientRect(getSystemView());
  // The frame is what the window has beyond its client area: 416 outside and 400 inside give 16.
  const int frameWidth = (outer.right - outer.left) - (inner.right - inner.left);
  const int frameHeight = (outer.bottom - outer.top) - (inner.bottom - inner.top);
  const ZamFont* font = title.getPalette() ? title.getPalette()->font() : nullptr;
  const int lineHeight = font != nullptr ? font->ascent() + font->descent() : 1;
  const plat::Box screen{0, 0, getDisplay()->getScreenWidth(), getDisplay()->getScreenHeight()};
  // The panel's own room beside its label (a label's height is its lines and three pixels).
  const int besideWidth = std::int32_t(extraWidth_) + frameWidth;
  const int besideHeight = std::int32_t(extraHeight_) + 3 + frameHeight;
  return plat::messageTextRoom(screen, besideWidth, besideHeight, lineHeight);
}

// Works from the panel's figures and not from the current size, so a short message after a long
// one brings the box back down, though never below the panel's own size. With 104 extra and a base
// of 120, a label 55 high gives 159, and one of 10 gives 114, raised to 120.
void ZamIMessageDialog::layOut() {
  ZamRect title = boundingBoxOf(getObject("title"));
  std::uint32_t width = extraWidth_ + title.width;
  if (width <= baseWidth_) width = baseWidth_;
  std::uint32_t height = extraHeight_ + title.height;
  if (height <= baseHeight_) height = baseHeight_;
  resize(width, height);
  if (ZamGraphic* object = getObject("title")) {
    getHolder()->refreshAttachment(object, 64);
    getHolder()->refreshAttachment(object, 32);
  }
  // Called directly as well as from the resize callback: the label may have changed height while
  // the window kept its size, and the icon has to follow it.
  placeObjects(width);
}

void ZamIMessageDialog::resized(ZamView*, const ZamRect* frame, void* argument) {
  auto* dialog = static_cast<ZamIMessageDialog*>(argument);
  dialog->placeObjects(frame ? frame->width : dialog->lastWidth());
}

void ZamIMessageDialog::placeObjects(std::uint32_t width) {
  bool moved = false;
  ZamGraphic* apply = getObject("apply");
  ZamGraphic* cancel = getObject("cancel");
  // With two visible buttons, both stay where the panel put them.
  if (apply != nullptr && isVisible(apply) && (cancel == nullptr || !isVisible(cancel))) {
    ZamRect box = boundingBoxOf(apply);
    // A button of 80 in a width of 300 goes to 150 - 40 = 110. If the button is the wider one, the
    // unsigned difference wraps and the cast makes it a negative x.
    std::int32_t x = std::int32_t(width / 2 - box.width / 2);
    if (x != box.x) {
      apply->move(x, box.y);
      moved = true;
    }
  }
  ZamGraphic* title = getObject("title");
  ZamGraphic* icon = getObject("bitmap");
  if (title != nullptr && icon != nullptr) {
    ZamRect t = boundingBoxOf(title);
    ZamRect b = boundingBoxOf(icon);
    // Centres the icon on the label: a label at 16 with height 60 and an icon of 32 give 16 + 30 -
    // 16 = 30.
    std::int32_t y = t.y + std::int32_t(t.height / 2) - std::int32_t(b.height / 2);
    if (y != b.y) {
      icon->move(b.x, y);
      moved = true;
    }
  }
  if (moved) reDrawView();
}

void ZamIMessageDialog::setBackground(ZamColor* color) {
  ZamDialog::setBackground(color);
  // The label has a background of its own, which would otherwise keep the old colour.
  if (auto* title = dynamic_cast<ZamGadget*>(getObject("title"))) title->setBackground(color);
}

void ZamIMessageDialog::show() {
  // A press left over from an earlier showing is forgotten, or a stray release would cancel the
  // box at once.
  escapePressed_ = false;
  int look = getDisplay()->getLookNumber();
  // The look is applied here and not in the constructor, where a virtual call would not reach a
  // derived changeLook. The flag makes the first showing apply it whatever the number is.
  if (!lookApplied_ || look != lookNumber_) {
    lookNumber_ = look;
    lookApplied_ = true;
    changeLook();
  }
  ZamDialog::show();
  // The default button has the keyboard, as a message box's has: Space answers with it,
  // Tab goes to the other.
  ZamButton* answer = getDefaultButton();
  // A focus already set is respected.
  if (getFocus() == nullptr && answer != nullptr && isVisible(answer) && answer->isSensitive()) setFocus(answer, true);
}

void ZamIMessageDialog::changeLook() {
  applyLook();
  setBitmap(getIcon(getDisplay(), "question"));
}

void ZamIMessageDialog::applyLook() {
  int look = getDisplay()->getLookNumber();
  if (ZamGraphic* line = getObject("line")) setVisible(line, look == kMotifLook, false);
  auto* windows = dynamic_cast<ZamWindowsLook*>(getDisplay()->getLookFeel());
  if (look == kWindowsLook) {
    // Saved only once per stay in this look: on a second pass getBackground would return the
    // look's own colour, and the original would be lost.
    if (savedBackground_ == nullptr) {
      savedBackground_ = getBackground() ? getBackground() : getDisplay()->getDefaultBackground();
      if (savedBackground_ != nullptr) savedBackground_->lock();
    }
    if (windows != nullptr && windows->button() != nullptr) setBackground(windows->button()->background());
  } else if (savedBackground_ != nullptr) {
    // Set back while the lock is still held. Clearing the pointer afterwards lets the next change
    // to the "windows" look save afresh.
    setBackground(savedBackground_);
    savedBackground_->unLock();
    savedBackground_ = nullptr;
  }
}

void ZamIMessageDialog::setBitmap(ZamBitmap* bitmap) {
  auto* icon = dynamic_cast<ZamIcon*>(getObject("bitmap"));
  // When getIcon finds nothing, the icon shown so far stays.
  if (bitmap == nullptr || icon == nullptr) return;
  if (bitmap->depth() != 1 && bitmap->getMask() == nullptr) bitmap->setTransparency();
  icon->setBitmap(bitmap);
}

ZamBitmap* ZamIMessageDialog::getIcon(ZamDisplay* display, const char* name) {
  ZamLookFeel* look = display->getLookFeel();
  // Gives names such as "motif/question"; "motif" also serves a display without a look. The
  // bitmaps the display has are tried before a read.
  std::string full = std::string(look ? look->getName() : "motif") + "/" + name;
  if (ZamBitmap* bitmap = display->getBitmap(full.c_str())) return bitmap;
  if (ZamBitmap* bitmap = display->readBitmap(full.c_str())) return bitmap;
  ZamWarning("%s", display->getMessage("&ZamSTDNoBitmapError"));
  return nullptr;
}

bool ZamIMessageDialog::handleKeyDown(ZamEvent& event) {
  // Escape is used up here and does not reach ZamDialog, either on the press or on the release.
  if (event.detail == kEscapeKey) {
    escapePressed_ = true;
    return true;
  }
  return ZamDialog::handleKeyDown(event);
}

bool ZamIMessageDialog::handleKeyUp(ZamEvent& event) {
  if (event.detail == kEscapeKey) {
    const bool pressedHere = escapePressed_;
    // Cleared before cancel, which is virtual, so that one press cancels once whatever an override
    // does.
    escapePressed_ = false;
    if (pressedHere) cancel();
    return true;
  }
  return ZamDialog::handleKeyUp(event);
}
