/*
 * Keeps a label and the text shown for it, with a cursor, a selection and a first visible
 * character held within the text's length. A new label passes through setLabelQuietly, which
 * rebuilds the shown text and fits the positions to it; replace edits both texts in place when it
 * can. An editable field shows its label as it is, a read-only one the display's message for it.
 * Focus, word bounds and the notify switch sit in the shared ZamTextFieldState. The selection and
 * field palettes come from the look, are dropped when font or palette is set, and are made anew on
 * demand.
 */
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/internal/ZamTextFieldState.h"
#include "zamvistra/gadgets/looks/ZamWindowsTextFieldLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cstring>
#include <ostream>

namespace {

ZamGraphic* readTextField(ZamInputFile& input, ZamPalette* palette) { return new ZamTextField(input, palette); }

// A negative high counts as 0, since std::clamp needs its low bound not to exceed the high one.
int limited(int value, int high) { return std::clamp(value, 0, std::max(high, 0)); }

// The number of leading characters two texts share.
std::size_t sharedStart(const std::string& a, const std::string& b) {
  std::size_t n = std::min(a.size(), b.size());
  return std::size_t(std::mismatch(a.begin(), a.begin() + std::ptrdiff_t(n), b.begin()).first - a.begin());
}

}  // namespace

ZamTextField::ZamTextField(ZamDisplay* display, const char* text, const ZamRect& rect, std::uint16_t thickness,
                           ZamPalette* palette)
    : ZamGadget(display, rect, thickness, palette) {
  init(text);
  cursor_ = getLength();
}

ZamTextField::ZamTextField(ZamInputFile& input, ZamPalette* palette, bool ownFields) : ZamGadget(input, palette) {
  std::uint32_t fileFlags = getFlags();
  init("");
  if (!ownFields) {
    // init turns on both stored flags, but readFields uses them to tell which numbers the file
    // holds, so the file's own flags must be put back first.
    setFlags(fileFlags);
    readFields(input);
  }
  // write puts out both numbers without a test, so the flags must announce them from here on.
  setFlag(kAlignmentStored | kMaxCharStored, true);
  setFlag(kPressing, false);
}

ZamTextField::ZamTextField(const ZamTextField& other)
    : ZamGadget(other),
      label_(other.label_),
      labelRevision_(other.labelRevision_),
      cursor_(other.cursor_),
      firstVisible_(other.firstVisible_),
      cursorShown_(other.cursorShown_),
      alignment_(other.alignment_),
      maxChar_(other.maxChar_),
      shown_(other.shown_),
      usesInputMethod_(other.usesInputMethod_) {
  // Rebuilds the shown text, and opens an input method for an editable copy if the field uses one.
  // The selection and the derived palettes are not taken over; each field makes and unlocks its
  // own palettes.
  setEditable(other.isEditable());
}

ZamTextField::~ZamTextField() {
  // The shared state may point to this field, for instance as the focused one, so it has to let go
  // before the field is gone.
  ZamTextFieldState::get().forget(this);
  dropDerivedPalettes();
}

void ZamTextField::init(const char* text) {
  setFlag(kAlignmentStored | kMaxCharStored, true);
  setLabelQuietly(text ? text : "");
}

void ZamTextField::readFields(ZamInputFile& input) {
  std::int32_t alignment = std::int32_t(kLeft), maxChar = -1;
  std::uint32_t first = 0;
  std::string text;
  bool ok = true;
  if (getFlags() & kAlignmentStored) ok = input.readInt(alignment);
  if (ok && (getFlags() & kMaxCharStored)) ok = input.readInt(maxChar);
  // Everything is read into locals first, so a failed read leaves the field with the empty label
  // from init.
  if (!ok || !input.readUInt(first) || !input.readQuoted(text, kLongestText)) return;
  alignment_ = std::uint32_t(alignment);
  setMaxChar(maxChar);
  setLabelQuietly(text);
  cursor_ = 0;
  // Cut down before the conversion, since a large unsigned number could turn negative as an int.
  // It follows the label because its limit is the text's length.
  setFirstVisible(int(std::min<std::uint32_t>(first, kLongestText)));
}

ZamClassInfo* ZamTextField::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamTextField", ZamGadget::classInfo(), addOwnAccessors, readTextField);
  return record;
}

ZamClassInfo* ZamTextField::getClassInfo() { return classInfo(); }

ZamTextField* ZamTextField::focusedField() { return ZamTextFieldState::get().focused; }

void ZamTextField::rebuildShown() {
  shownIsLabel_ = isEditable();
  const char* shown = shownIsLabel_ ? label_.c_str() : getDisplay()->getMessage(label_.c_str());
  std::string text = shown ? shown : "";
  // The widths are reported as changed only from the first difference on: going from hello to help
  // leaves the first three alone. This must come before shown_ is replaced.
  widths_.changedFrom(int(sharedStart(shown_, text)));
  shown_ = std::move(text);
}

void ZamTextField::setLabelQuietly(const std::string& text) {
  label_ = text.substr(0, kLongestText);
  ++labelRevision_;
  rebuildShown();
  selectionStart_ = selectionEnd_ = -1;
  cursor_ = limited(cursor_, getLength());
  firstVisible_ = limited(firstVisible_, getLength());
}

void ZamTextField::setLabel(const char* text, bool redraw) {
  // This compares addresses, not characters: the field's own buffer is no change, while equal text
  // from elsewhere goes through the full update.
  if (text != label_.c_str()) {
    setLabelQuietly(text ? text : "");
    afterLabelChange();
  }
  if (redraw) reDraw();
  firstVisible_ = 0;
}

void ZamTextField::afterLabelChange() {
  if (ZamTextFieldState::get().notify) valueChanged();
}

void ZamTextField::valueChanged() { callCallbacks(ZamGraphicSymbols::get().secondaryCallback); }

void ZamTextField::setCursorPosition(int index) { cursor_ = limited(index, getLength()); }

void ZamTextField::setFirstVisible(int index) { firstVisible_ = limited(index, getLength()); }

int ZamTextField::selectedCount() const {
  if (selectionStart_ < 0 || selectionEnd_ < selectionStart_) return 0;
  return selectionEnd_ - selectionStart_;
}

void ZamTextField::setSelection(int start, int end) {
  int length = getLength();
  selectionStart_ = start < 0 ? -1 : std::min(start, length);
  selectionEnd_ = end < 0 ? -1 : std::min(end, length);
  ZamTextFieldState& state = ZamTextFieldState::get();
  // The anchor and the shared word bounds are pulled into the new selection, unless unset: for 4
  // to 7, an anchor of 2 becomes 4 and one of 9 becomes 7.
  for (int* bound : {&selectionAnchor_, &state.wordStart, &state.wordEnd}) {
    if (*bound < 0) continue;
    if (*bound < selectionStart_) *bound = selectionStart_;
    if (selectionEnd_ >= 0 && *bound > selectionEnd_) *bound = selectionEnd_;
    if (*bound < 0) *bound = 0;
  }
  if (selectionStart_ != selectionEnd_)
    if (auto* container = dynamic_cast<ZamGadgetContainer*>(getContainer())) container->setCurrentGadget(this);
}

bool ZamTextField::replace(int from, int to, const char* text, int count) {
  int length = getLength();
  from = std::clamp(from, 0, length);
  // Limited from below by from, so a reversed range removes nothing and becomes a plain insertion.
  to = std::clamp(to, from, length);
  std::string inserted;
  if (text != nullptr) inserted.assign(text, count < 0 ? std::strlen(text) : std::size_t(count));
  int first = firstVisible_;
  // The shown text is the label: both change in place, at the cost of the
  // characters after the change rather than of the whole text, so that a
  // paste inserting its characters one by one stays linear. A zero byte ends
  // the label, which setLabel does.
  bool inPlace = inserted.find('\0') == std::string::npos && canEditInPlace(std::size_t(to - from), inserted.size());
  if (inPlace) {
    label_.replace(std::size_t(from), std::size_t(to - from), inserted);
    ++labelRevision_;
    shown_.replace(std::size_t(from), std::size_t(to - from), inserted);
    widths_.changedFrom(from);
    selectionStart_ = selectionEnd_ = -1;
    cursor_ = limited(cursor_, getLength());
    afterLabelChange();
  } else {
    std::string result = shown_.substr(0, std::size_t(from)) + inserted + shown_.substr(std::size_t(to));
    setLabel(result.c_str(), false);
  }
  // setLabel sets the first visible character to 0, so the saved one is put back, limited to the
  // new length.
  setFirstVisible(first);
  return inPlace;
}

bool ZamTextField::canEditInPlace(std::size_t removed, std::size_t added) const {
  // removed must not exceed the shown length, or the unsigned subtraction wraps; replace sees to
  // that by limiting its range first.
  return shownIsLabel_ && isEditable() && shown_.size() - removed + added <= kLongestText;
}

std::size_t ZamTextField::longestText() const {
  return maxChar_ >= 0 ? std::min(std::size_t(maxChar_), kLongestText) : kLongestText;
}

void ZamTextField::setEditable(bool flag) {
  setFlag(kReadOnly, !flag);
  std::string text = label_;
  // The shown text depends on the flag just set, so it is rebuilt though the label is the same.
  // This also clears the selection.
  setLabelQuietly(text);
  if (!usesInputMethod_) return;
  if (flag)
    openInputMethod();
  else
    imClose();
}

void ZamTextField::setCursorShown(bool shown, bool redraw) {
  cursorShown_ = shown;
  if (redraw) reDraw();
}

ZamPalette* ZamTextField::getSelectionPalette() {
  if (selectionPalette_ == nullptr)
    if (auto* handler = ZamWindowsTextFieldLFHandler::of(this)) {
      selectionPalette_ = handler->makeSelectionPalette(this);
      // Locked while the field keeps it; dropDerivedPalettes gives the lock back. If the look
      // makes none, the next call tries again.
      if (selectionPalette_) selectionPalette_->lock();
    }
  return selectionPalette_ ? selectionPalette_ : getInversePalette();
}

ZamPalette* ZamTextField::getFieldPalette() {
  if (fieldPalette_ == nullptr)
    if (auto* handler = ZamWindowsTextFieldLFHandler::of(this)) {
      fieldPalette_ = handler->makeFieldPalette(this);
      if (fieldPalette_) fieldPalette_->lock();
    }
  return fieldPalette_ ? fieldPalette_ : getPalette();
}

void ZamTextField::dropDerivedPalettes() {
  for (ZamPalette** p : {&selectionPalette_, &fieldPalette_}) {
    if (*p) (*p)->unLock();
    *p = nullptr;
  }
}

void ZamTextField::setFont(ZamFont* font) {
  ZamGadget::setFont(font);
  dropDerivedPalettes();
  tellInputMethod({"imFont", "imArea", "imPoint"});
}

void ZamTextField::setPalette(ZamPalette* palette) {
  ZamGadget::setPalette(palette);
  dropDerivedPalettes();
  tellInputMethod({"imFont", "imArea"});
}

void ZamTextField::setAttribute(std::int32_t word) {
  ZamGadget::setAttribute(word);
  for (ZamPalette* p : {selectionPalette_, fieldPalette_})
    if (p) p->setAttribute(word);
}

void ZamTextField::setMode(std::int32_t mode) {
  ZamGadget::setMode(mode);
  for (ZamPalette* p : {selectionPalette_, fieldPalette_})
    if (p) p->setMode(mode);
}

const ZamPropertyTable<ZamTextField>& ZamTextField::propertyTable() {
  using F = ZamTextField;
  using V = ZamValue;
  // The selection's bounds can be set one after the other because each setter passes the other
  // bound along: from an unset selection, selectionStart 2 and then selectionEnd 5 call
  // setSelection(2, -1) and setSelection(2, 5).
  static const ZamPropertyTable<ZamTextField> table{
      {"label", ZamTypeOf<ZamTypeCode::String>, [](F& f, V& v) { v = f.label_.c_str(); },
       [](F& f, V& v) {
         const char* text = v.toString();
         f.setLabel(text ? text : "", false);
         // setLabel keeps the cursor where it was as far as the text allows, so it is moved to the
         // start here.
         f.cursor_ = 0;
         f.ensureVisible(0);
       }},
      {"cursorPosition", ZamTypeOf<ZamTypeCode::Int>, [](F& f, V& v) { v = std::int32_t(f.cursor_); },
       [](F& f, V& v) {
         f.setCursorPosition(v.toInt());
         f.ensureVisible(f.cursor_);
       }},
      {"selectionStart", ZamTypeOf<ZamTypeCode::Int>, [](F& f, V& v) { v = std::int32_t(f.selectionStart_); },
       [](F& f, V& v) { f.setSelection(v.toInt(), f.selectionEnd_); }},
      {"selectionEnd", ZamTypeOf<ZamTypeCode::Int>, [](F& f, V& v) { v = std::int32_t(f.selectionEnd_); },
       [](F& f, V& v) { f.setSelection(f.selectionStart_, v.toInt()); }},
      {"alignment", ZamTypeOf<ZamTypeCode::Direction>, [](F& f, V& v) { v = ZamDirection(f.alignment_); },
       [](F& f, V& v) { f.alignment_ = std::uint32_t(v.toDirection()); }},
      {"maxChar", ZamTypeOf<ZamTypeCode::Int>, [](F& f, V& v) { v = std::int32_t(f.maxChar_); },
       [](F& f, V& v) { f.setMaxChar(v.toInt()); }},
      {"editable", ZamTypeOf<ZamTypeCode::Boolean>, [](F& f, V& v) { v = f.isEditable(); },
       [](F& f, V& v) { f.setEditable(v.toBoolean()); }},
      {"focusChange", ZamTypeOf<ZamTypeCode::Boolean>, [](F& f, V& v) { v = f.isFocusChangeAllowed(); },
       [](F& f, V& v) { f.setFocusChange(v.toBoolean()); }},
  };
  return table;
}

void ZamTextField::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamTextField, ZamGadget)

void ZamTextField::write(ZamOutputFile& output) const {
  // The base part comes first, then the fields in the order in which readFields takes them.
  ZamGadget::write(output);
  std::ostream& out = output.stream();
  // The alignment is read as a signed number: written so, any value read comes back.
  out << ' ' << std::int32_t(alignment_) << ' ' << maxChar_ << ' ' << firstVisible_ << ' ';
  output.writeQuoted(label_.c_str());
}
