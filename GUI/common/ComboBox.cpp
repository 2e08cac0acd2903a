#include "GUI/common/ComboBox.h"

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/menus/dropdowns/ZamComboList.h"

#include <new>

namespace {

constexpr std::uint16_t kFunctionKeys = 0x200;  // the range of F1 to F19
constexpr std::uint16_t kLastFunctionKey = 0x213;
constexpr std::uint16_t kLastLockKey = 0x242;  // the end of the modifier and lock keys
// A modifier bit beyond the toolkit's named ones, which also keeps a key from the list.
constexpr std::uint16_t kFurtherModifier = 0x4000;

ZamGraphic* readComboBox(ZamInputFile& input, ZamPalette* palette) {
  return new (std::nothrow) ComboBox(input, palette);
}

// The modifier words that keep a key from the list: each one alone (Shift with Control,
// for example, does not).
bool commandModifier(std::uint16_t modifiers) {
  return modifiers == ZamControlMask || modifiers == ZamAltLikeMask || modifiers == ZamAltMask ||
         modifiers == kFurtherModifier;
}

// Keys that keep their ordinary meaning in a pick-only box: Delete, the function keys,
// Left and Right, Insert, Help, the modifier and lock keys and the rest of their range,
// and the editing and window keys.
bool ordinaryKey(std::uint16_t key) {
  if (key == ZamKeyDelete || key == ZamKeyLeftArrow || key == ZamKeyRightArrow) return true;
  if (key >= kFunctionKeys && key <= kLastFunctionKey) return true;
  if (key >= ZamKeyInsert && key <= kLastLockKey) return true;
  switch (key) {
    case ZamKeyBackSpace:
    case ZamKeyTab:
    case ZamKeyClear:
    case ZamKeyReturn:
    case ZamKeyPause:
    case ZamKeyScrollLock:
    case ZamKeyEscape:
      return true;
    default:
      return false;
  }
}

// Registered during static initialisation, before any panel is read.
[[maybe_unused]] const ZamClassInfo* const registered = ComboBox::classInfo();

}  // namespace

ComboBox::ComboBox(ZamDisplay* display, const ZamRect& rect, const char* text, const char* const* labels,
                   std::uint16_t count, std::uint16_t thickness, ZamPalette* palette)
    : ZamScrolledComboBox(display, rect, text, labels, count, thickness, palette) {}

ComboBox::ComboBox(ZamInputFile& input, ZamPalette* palette) : ZamScrolledComboBox(input, palette) {}

ComboBox::ComboBox(const ComboBox& other) = default;

ZamClassInfo* ComboBox::classInfo() {
  static ZamGraphicClassInfo* record =
      new (std::nothrow) ZamGraphicClassInfo("ComboBox", ZamScrolledComboBox::classInfo(), nullptr, readComboBox);
  return record;
}

ZamClassInfo* ComboBox::getClassInfo() { return classInfo(); }

ZamGraphic* ComboBox::copy() const { return new (std::nothrow) ComboBox(*this); }

bool ComboBox::opensListOn(const ZamEvent& event) const {
  return event.type == ZamKeyDown && !isEditable() && !commandModifier(event.modifiers) && !isListShown() &&
         !ordinaryKey(event.detail);
}

bool ComboBox::handleEvent(ZamEvent& event) {
  if (!opensListOn(event) || getList() == nullptr) return ZamScrolledComboBox::handleEvent(event);
  // The list belongs to this box and hands its choice back to it.
  showList(true);
  return getList()->handleEvent(event);
}
