/*
 * Holds the state of one menu entry and reports changes to it. The content setters go through
 * releaseContent(), which turns the item back into a bare separator, and then store the new
 * content with its kind. Most other setters compare first and stay silent when nothing differs.
 * Reports go through notify() to a single hook shared by all items, and a shared counter mutes
 * them while it is above zero.
 */
#include "zamvistra/menus/ZamMenuItem.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamMnemonic.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/ZamPopupMenu.h"

namespace {

std::uint16_t suspension = 0;
ZamMenuItem::ChangeHook changeHook = nullptr;

}  // namespace

void ZamMenuItem::setChangeHook(ChangeHook hook) { changeHook = hook; }
ZamMenuItem::ChangeHook ZamMenuItem::getChangeHook() { return changeHook; }
void ZamMenuItem::suspendNotification() { ++suspension; }
void ZamMenuItem::resumeNotification() {
  // Suspensions nest: after two suspends, one resume still leaves items muted. A surplus resume is
  // ignored, because the unsigned counter would otherwise wrap to 65535 and mute every item.
  if (suspension > 0) --suspension;
}
bool ZamMenuItem::notificationSuspended() { return suspension != 0; }

void ZamMenuItem::notify() {
  if (suspension == 0 && changeHook != nullptr) changeHook(this);
}

ZamMenuItem::ZamMenuItem() = default;

ZamMenuItem::~ZamMenuItem() {
  releaseContent();
  delete subMenu_;
}

void ZamMenuItem::releaseContent() {
  // The old kind decides how the content is given up: a bitmap is unlocked, a graphic is deleted.
  // This must happen before the fields are reset below.
  if (kind_ == kBitmap && bitmap_ != nullptr) bitmap_->unLock();
  if (kind_ == kGraphic) delete graphic_;
  label_ = nullptr;
  ownLabel_.clear();
  bitmap_ = nullptr;
  graphic_ = nullptr;
  hasAccelerator_ = false;
  acceleratorText_.clear();
  hasAux_ = false;
  auxText_.clear();
  kind_ = kSeparator;
}

void ZamMenuItem::copy(const ZamMenuItem& other) {
  if (&other == this) return;
  // The setters used here would each report a half-copied item, so they are muted and one report
  // follows at the end. That report too is silent if the caller had already suspended
  // notification.
  suspendNotification();
  releaseContent();
  if (other.kind_ == kLabel) {
    setLabel(other.label_, true);
  } else if (other.kind_ == kBitmap) {
    setBitmap(other.bitmap_);
  } else if (other.kind_ == kGraphic) {
    setGraphic(other.graphic_ ? other.graphic_->copy() : nullptr);
  } else if (other.kind_ == kTearOff) {
    setTearOff();
  }
  setSubMenu(other.subMenu_, true);
  // Both texts must come after the content, since the content setters clear them through
  // releaseContent().
  setAcceleratorText(other.getAcceleratorText());
  setAuxText(other.getAuxText());
  acceleratorKey_ = other.acceleratorKey_;
  acceleratorModifiers_ = other.acceleratorModifiers_;
  toggle_ = other.toggle_;
  checked_ = other.checked_;
  radio_ = other.radio_;
  sensitive_ = other.sensitive_;
  callbackName_ = other.callbackName_;
  callback_ = other.callback_;
  clientData_ = other.clientData_;
  readOnly_ = other.readOnly_;
  callbackLanguage_ = other.callbackLanguage_;
  resumeNotification();
  notify();
}

void ZamMenuItem::setLabel(const char* text, bool copy) {
  releaseContent();
  if (copy) {
    ownLabel_ = text ? text : "";
    // The label points into the item's own string, so ownLabel_ must not change without label_
    // being set again.
    label_ = ownLabel_.c_str();
  } else {
    label_ = text;
  }
  kind_ = kLabel;
  notify();
}

void ZamMenuItem::setBitmap(ZamBitmap* bitmap) {
  // Locked before the old content is released: when the item is given the bitmap it already holds,
  // releasing first could drop the last lock on it.
  if (bitmap != nullptr) bitmap->lock();
  releaseContent();
  bitmap_ = bitmap;
  kind_ = kBitmap;
  notify();
}

void ZamMenuItem::setGraphic(ZamGraphic* graphic) {
  // Setting the graphic already held must stop here, as releaseContent() would delete it and leave
  // a dangling pointer. The item owns what it is given.
  if (kind_ == kGraphic && graphic == graphic_) return;
  releaseContent();
  graphic_ = graphic;
  kind_ = kGraphic;
  notify();
}

void ZamMenuItem::setTearOff() {
  releaseContent();
  kind_ = kTearOff;
  notify();
}

namespace {

bool change(bool& field, bool value) {
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

void ZamMenuItem::setToggle(bool flag) {
  if (change(toggle_, flag)) notify();
}
void ZamMenuItem::setChecked(bool flag) {
  if (change(checked_, flag)) notify();
}
void ZamMenuItem::setRadio(bool flag) {
  if (change(radio_, flag)) notify();
}
void ZamMenuItem::setSensitive(bool flag) {
  if (change(sensitive_, flag)) notify();
}
void ZamMenuItem::setReadOnly(bool flag) {
  if (change(readOnly_, flag)) notify();
}

bool ZamMenuItem::isSelectable() const {
  // A tear-off line passes this test and can be selected while it is sensitive.
  if (kind_ == kSeparator || readOnly_) return false;
  return sensitive_;
}

void ZamMenuItem::setSubMenu(ZamPopupMenu* menu, bool copy) {
  // Also guards the owned menu: without this test, passing it in again would delete it before it
  // is copied or stored.
  if (menu == subMenu_) return;
  delete subMenu_;
  // With copy the caller keeps its menu; without it the item takes ownership and deletes the menu
  // later.
  subMenu_ = menu != nullptr && copy ? static_cast<ZamPopupMenu*>(menu->copy()) : menu;
  if (subMenu_ != nullptr && subMenu_->getCallbackCount(ZamGraphicSymbols::get().genericCallback) > 0)
    subMenu_->setCallbackFlag(true);
  notify();
}

// The item forgets the menu without deleting it and without a report; the caller must delete it or
// hand it on.
ZamPopupMenu* ZamMenuItem::releaseSubMenu() {
  ZamPopupMenu* menu = subMenu_;
  subMenu_ = nullptr;
  return menu;
}

void ZamMenuItem::setCallbackName(ZamSymbol* name) {
  if (name == callbackName_) return;
  callbackName_ = name;
  notify();
}

namespace {

// Stores the text when it differs; true when something changed.
bool changeText(bool& present, std::string& field, const char* text) {
  // Null means no text, which differs from an empty one. The old string stays in the field, but
  // the getters hide it while the flag is false.
  if (text == nullptr) return change(present, false);
  if (present && field == text) return false;
  present = true;
  field = text;
  return true;
}

}  // namespace

void ZamMenuItem::setAcceleratorText(const char* text) {
  if (changeText(hasAccelerator_, acceleratorText_, text)) notify();
}

void ZamMenuItem::setAuxText(const char* text) {
  if (changeText(hasAux_, auxText_, text)) notify();
}

void ZamMenuItem::setAcceleratorKey(std::uint16_t key) {
  if (key == acceleratorKey_) return;
  acceleratorKey_ = key;
  notify();
}

void ZamMenuItem::setAcceleratorModifiers(std::uint16_t modifiers) {
  if (modifiers == acceleratorModifiers_) return;
  acceleratorModifiers_ = modifiers;
  notify();
}

namespace {

// A shown title carries no marker at all: every caret goes, not only the
// mnemonic's; an escaped caret stays as one caret.
std::string withoutCarets(const char* text) {
  std::string out;
  for (const char* p = text; *p; ++p) {
    // For example, the characters a\^b^c come out as a^bc: the escaped caret stays and the plain
    // one goes. A backslash before any other character is kept.
    if (p[0] == '\\' && p[1] == '^') {
      out += '^';
      ++p;
    } else if (*p != '^') {
      out += *p;
    }
  }
  return out;
}

}  // namespace

std::string ZamMenuItem::getDisplayedLabel(ZamDisplay* display) const {
  if (kind_ != kLabel || label_ == nullptr) return std::string();
  const char* text = display ? display->getMessage(label_) : label_;
  return withoutCarets(text ? text : label_);
}

char ZamMenuItem::getMnemonic(ZamDisplay* display) const {
  if (kind_ != kLabel || label_ == nullptr) return 0;
  const char* text = display ? display->getMessage(label_) : label_;
  // The search needs the text with its carets still in place, so it doesn't use
  // getDisplayedLabel().
  return ZamGetMnemonic(text ? text : label_);
}

bool ZamMenuItem::isRightToLeft() { return ZamGetRightToLeft(); }
