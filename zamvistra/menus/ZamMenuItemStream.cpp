// The form of one item inside a menu's entry of a panel file: a flags word,
// then the data the flags announce.
#include "zamvistra/menus/ZamMenuItem.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/graphics/shapes/ZamIcon.h"
#include "zamvistra/menus/ZamPopupMenu.h"

#include <cctype>
#include <istream>
#include <ostream>
#include <string>

namespace {

// Bitmap names and callback names of a panel are far shorter.
constexpr std::size_t kLongestName = 511;

ZamBitmap* findBitmap(ZamDisplay* display, const std::string& name) {
  if (ZamBitmap* bitmap = ZamIcon::findBitmap(display, name)) return bitmap;
  ZamWarning("ZamMenuItem::ZamMenuItem: Couldn't find bitmap '%s'. Using default", name.c_str());
  // A missing name costs only a warning: the item still gets a bitmap and reading goes on.
  return display->getBitmap("default");
}

}  // namespace

int ZamMenuItem::nextAfterBlanks(std::istream& in) {
  // Looks ahead without failing the stream at its end.
  if (!in || in.eof()) return EOF;
  // Only blanks are consumed; the character returned stays in the stream for the next read.
  int c = in.peek();
  while (c != EOF && std::isspace(c)) {
    in.get();
    c = in.peek();
  }
  return c;
}

ZamMenuItem::ZamMenuItem(ZamInputFile& input, ZamPalette* palette) {
  // The setters used while reading would report an item that is still incomplete. Both ways out
  // must resume, or the shared counter would keep every item muted.
  suspendNotification();
  std::uint32_t flags = 0;
  if (!input.readUInt(flags)) {
    resumeNotification();
    return;
  }
  // The known bits run from 0x0002 to 0x4000, so 0x8002 is refused. An unknown bit may announce
  // data this reader can't skip, and everything after it would be misread.
  if (flags > 0xFFFF || (flags & ~kKnownFlags) != 0) {
    ZamWarning("ZamMenuItem::ZamMenuItem: Unknown flags %s", std::to_string(flags).c_str());
    // Failing the stream makes the reads that follow fail too, instead of taking this item's
    // leftover data for the next one.
    input.stream().setstate(std::ios::failbit);
  } else {
    readContent(input, palette, flags);
    if (input.stream()) readLinks(input, flags);
  }
  resumeNotification();
}

void ZamMenuItem::readContent(ZamInputFile& input, ZamPalette* palette, std::uint32_t flags) {
  // With no content flag the item stays a separator. If several are set, the one read last wins,
  // since each setter releases the content before it.
  if (flags & kIsTearOff) setTearOff();
  std::string text;
  if ((flags & kHasLabel) && input.readQuoted(text)) setLabel(text.c_str(), true);
  if ((flags & kHasBitmap) && input.readStringOrWord(text, kLongestName)) {
    // The palette's display comes first; the file's own display serves when there is no palette or
    // it has none.
    ZamDisplay* display = palette ? palette->getDisplay() : input.getDisplay();
    setBitmap(findBitmap(display ? display : input.getDisplay(), text));
  }
  if ((flags & kHasGraphic) && input.stream()) {
    ZamGraphic* graphic = input.readNext();
    if (graphic != nullptr)
      setGraphic(graphic);
    else
      ZamWarning("ZamMenuItem::ZamMenuItem: Couldn't read graphic reference");
  }
  // Stored directly, as notification is suspended here anyway. Sensitivity is written inverted, so
  // a flags word without that bit means a sensitive item.
  checked_ = (flags & kIsChecked) != 0;
  toggle_ = (flags & kIsToggle) != 0;
  radio_ = (flags & kIsRadio) != 0;
  sensitive_ = (flags & kIsInsensitive) == 0;
  readOnly_ = (flags & kIsReadOnly) != 0;
}

// The reads must keep the order used in write(): callback name, language, submenu, accelerator
// text, key, modifiers. Nothing but the flags word tells which of the optional parts are present,
// apart from the language.
void ZamMenuItem::readLinks(ZamInputFile& input, std::uint32_t flags) {
  std::istream& in = input.stream();
  std::string text;
  if ((flags & kHasCallbackName) && input.readQuoted(text, kLongestName)) callbackName_ = ZamGetSymbol(text.c_str(), 1);
  // The language has no flag of its own; a leading S announces it. The character is only looked
  // at, so when it is something else the next part still finds it.
  if (in && nextAfterBlanks(in) == 'S') {
    in.get();
    if (input.readQuoted(text, kLongestName)) callbackLanguage_ = ZamGetSymbol(text.c_str(), 1);
  }
  if ((flags & kHasSubMenu) && in) {
    ZamGraphic* read = input.readNext();
    // The file may hold an object of another class here. Such an object is deleted, as nobody else
    // owns it, and the item goes without a submenu.
    auto* menu = dynamic_cast<ZamPopupMenu*>(read);
    if (menu != nullptr)
      setSubMenu(menu, false);
    else {
      delete read;
      ZamWarning("ZamMenuItem::ZamMenuItem: Couldn't read submenu reference");
    }
  }
  if ((flags & kHasAcceleratorText) && input.readQuoted(text)) setAcceleratorText(text.c_str());
  std::uint32_t number = 0;
  if ((flags & kHasAcceleratorKey) && input.readUInt(number)) acceleratorKey_ = std::uint16_t(number);
  if ((flags & kHasAcceleratorModifiers) && input.readUInt(number)) acceleratorModifiers_ = std::uint16_t(number);
}

void ZamMenuItem::write(ZamOutputFile& output) const {
  // The word collects its bits first and is written as a decimal number: a checked, insensitive
  // label gives 0x02 + 0x10 + 0x20 = 50. The callback function, its client data and the aux text
  // are not written.
  std::uint32_t flags = 0;
  if (kind_ == kLabel) flags |= kHasLabel;
  if (kind_ == kBitmap) flags |= kHasBitmap;
  // A graphic item without a graphic sets no content flag, so it reads back as a separator.
  if (kind_ == kGraphic && graphic_ != nullptr) flags |= kHasGraphic;
  if (kind_ == kTearOff) flags |= kIsTearOff;
  if (checked_) flags |= kIsChecked;
  if (!sensitive_) flags |= kIsInsensitive;
  if (readOnly_) flags |= kIsReadOnly;
  if (callbackName_ != nullptr) flags |= kHasCallbackName;
  if (subMenu_ != nullptr) flags |= kHasSubMenu;
  if (hasAccelerator_) flags |= kHasAcceleratorText;
  if (acceleratorKey_ != 0) flags |= kHasAcceleratorKey;
  if (acceleratorModifiers_ != 0) flags |= kHasAcceleratorModifiers;
  if (toggle_) flags |= kIsToggle;
  if (radio_) flags |= kIsRadio;
  std::ostream& out = output.stream();
  out << '\n' << flags;
  if (flags & kHasLabel) {
    out << ' ';
    output.writeQuoted(label_ ? label_ : "");
  }
  if (flags & kHasBitmap) {
    const char* name = bitmap_ ? bitmap_->getName() : nullptr;
    out << ' ';
    // The flag has already announced a name, so one must follow even when the bitmap has none;
    // otherwise the reader would take the next part for it.
    output.writeQuoted(name && *name ? name : "noname");
  }
  if (flags & kHasGraphic) {
    out << ' ';
    output.writeObject(graphic_);
  }
  if (flags & kHasCallbackName) {
    out << ' ';
    output.writeQuoted(callbackName_->getName());
  }
  if (callbackLanguage_ != nullptr) {
    // Written without a flag, right after the callback name, where readLinks() looks for the S.
    out << " S";
    output.writeQuoted(callbackLanguage_->getName());
  }
  if (flags & kHasSubMenu) {
    out << ' ';
    output.writeObject(subMenu_);
  }
  if (flags & kHasAcceleratorText) {
    out << ' ';
    output.writeQuoted(acceleratorText_.c_str());
  }
  // A key or modifier of 0 is left out, and the reader's default of 0 restores it.
  if (flags & kHasAcceleratorKey) out << ' ' << acceleratorKey_;
  if (flags & kHasAcceleratorModifiers) out << ' ' << acceleratorModifiers_;
}
