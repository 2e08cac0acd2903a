// The one-line editable text gadget: a framed box showing one line of
// Latin-1 text, scrolled horizontally, with a cursor and a selection, edited
// from the keyboard and the pointer, exchanging text with the clipboard (a
// pasted text of several lines is refused whole, as one too long is). The
// main callback runs when the user validates with Return, the secondary one
// on every change of the text.
#pragma once

#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/fields/ZamTextWidths.h"

#include <algorithm>
#include <initializer_list>
#include <string>

class ZamTimer;
template <class Object>
class ZamPropertyTable;
struct ZamEvent;
struct ZamPoint;

class ZamTextField : public ZamGadget {
 public:
  static constexpr std::uint32_t kReadOnly = 1;
  static constexpr std::uint32_t kAlignmentStored = 2;
  static constexpr std::uint32_t kMaxCharStored = 4;
  static constexpr std::uint32_t kNoFocusChange = 8;
  static constexpr std::uint32_t kPressing = 16;
  static constexpr std::uint32_t kLeft = 1;
  static constexpr std::uint32_t kRight = 2;
  static constexpr std::uint32_t kCentre = 16;
  // The longest text a field holds: as long as a panel file's text or the
  // clipboard's may be. A paste or a key that would make it longer is refused
  // as one past the field's maximum is.
  static constexpr std::size_t kLongestText = std::size_t{1} << 20;
  // The largest maximum length a field keeps (a 16-bit count).
  static constexpr int kLargestMaxChar = 32767;

  ZamTextField(ZamDisplay* display, const char* text, const ZamRect& rect, std::uint16_t thickness,
               ZamPalette* palette = nullptr);
  // With ownFields, a subclass reads the rest of the block itself.
  ZamTextField(ZamInputFile& input, ZamPalette* palette, bool ownFields = false);
  ZamTextField(const ZamTextField& other);
  ~ZamTextField() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setFont(ZamFont* font) override;
  void setAttribute(std::int32_t word) override;
  void setMode(std::int32_t mode) override;
  void setPalette(ZamPalette* palette) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamTextField(*this); }
  void write(ZamOutputFile& output) const override;
  bool usesInputMethod() const override { return usesInputMethod_; }
  // On: joins the input method and tells it where the field is; off: leaves it.
  void setUsesInputMethod(bool flag) override;
  const char* getDefaultInteractor() const override { return "TextField"; }
  bool wantsToolTip() const override { return (getFlags() & kPressing) == 0; }
  bool defaultFocusable() const override { return true; }
  bool handleEvent(ZamEvent& event) override;

  // The same text storage as the label's is no change; a copy is one.
  virtual void setLabel(const char* text, bool redraw = false);
  virtual const char* getDisplayedLabel() const { return shown_.c_str(); }
  virtual void deleteSelection();
  void valueChanged() override;
  virtual const char* insertChar(char c);
  virtual const char* insertString(const char* text);
  virtual void validate();
  // The editing key map; true when the key was used.
  virtual bool handleKey(std::uint16_t key);
  virtual void moveCursor(int index) { setCursorPosition(index); }
  virtual void beginningOfLine() { setCursorPosition(0); }
  virtual void endOfLine() { setCursorPosition(getLength()); }
  virtual void backwardChar() { setCursorPosition(cursor_ - 1); }
  virtual void forwardChar() { setCursorPosition(cursor_ + 1); }
  virtual void killLine();
  virtual void deleteChar();
  virtual void deleteBackwardChar();
  virtual void insertCharAtCursor(char c);
  virtual void textBox(ZamRect& rect) const { rect = getRect(); }
  virtual void backSpaceKey() { deleteBackwardChar(); }
  virtual void deleteKey() { deleteChar(); }
  virtual bool handleKeyDown(ZamEvent& event);
  virtual bool handleButtonDown(ZamEvent& event);
  virtual bool handleButtonDragged(ZamEvent& event);
  virtual bool handleButtonUp(ZamEvent& event);
  virtual bool handleDoubleClick(ZamEvent& event);
  virtual void selectAll();
  virtual void copySelection();
  virtual void paste(bool redraw);

  const char* getLabel() const { return label_.c_str(); }
  int getLength() const { return int(shown_.size()); }
  int getCursorPosition() const { return cursor_; }
  void setCursorPosition(int index);
  int getFirstVisible() const { return firstVisible_; }
  void setFirstVisible(int index);
  int getSelectionStart() const { return selectionStart_; }
  int getSelectionEnd() const { return selectionEnd_; }
  void setSelection(int start, int end);
  // The number of selected characters (0 without a selection).
  int selectedCount() const;
  // Replaces the characters from..to with count bytes of text (all of it
  // when count is negative); keeps firstVisible. True when the label was
  // edited in place, exactly those characters replaced; false when the
  // result was set as setLabel sets a text (a zero byte ends it, a text too
  // long is cut, a translated label is replaced by its edited translation).
  bool replace(int from, int to, const char* text, int count = -1);
  void ensureVisible(int index);
  int positionToIndex(const ZamPoint& point) const;
  void wordBounds(int index, int& start, int& end) const;
  ZamPoint cursorPoint() const;
  std::uint32_t getAlignment() const { return alignment_; }
  void setAlignment(std::uint32_t alignment) { alignment_ = alignment; }
  int getMaxChar() const { return maxChar_; }
  void setMaxChar(int count) { maxChar_ = std::int16_t(count < 0 ? -1 : std::min(count, kLargestMaxChar)); }
  bool isEditable() const { return (getFlags() & kReadOnly) == 0; }
  void setEditable(bool flag);
  bool isCursorShown() const { return cursorShown_; }
  void setCursorShown(bool shown, bool redraw);
  bool isFocusChangeAllowed() const { return (getFlags() & kNoFocusChange) == 0; }
  void setFocusChange(bool flag) { setFlag(kNoFocusChange, !flag); }
  ZamPalette* getSelectionPalette();
  ZamPalette* getFieldPalette();

  // The text area: the box less thickness + 3 on the sides and thickness
  // above and below; empty when nothing fits.
  ZamRect textArea(const ZamTransformer* transformer) const;
  // Whether the text is anchored on the right of its area.
  bool isRightAnchored() const;
  // The x of the cursor at an index, drawn in the area.
  int cursorX(int index, const ZamRect& area) const;
  // The shown text's visible characters: first index and count.
  void visibleRange(int& first, int& count) const { visibleRangeAt(firstVisible_, first, count); }
  // The field with the focus and a blinking cursor, or none.
  static ZamTextField* focusedField();

 protected:
  // A key or button being pressed is no part of the field's form.
  std::uint32_t storedFlags() const override { return getFlags() & ~kPressing; }
  void readFields(ZamInputFile& input);
  void setLabelQuietly(const std::string& text);
  // The label as it is stored, and a count of its changes: a subclass that
  // keeps what it learnt of the text knows it still holds while the count
  // has not moved.
  const std::string& labelText() const { return label_; }
  std::uint64_t labelRevision() const { return labelRevision_; }
  // Whether replace can edit the label in place for a change that takes
  // `removed` characters out and puts `added` in.
  bool canEditInPlace(std::size_t removed, std::size_t added) const;
  // The characters of a paste put in at the cursor (change notification off):
  // at once in a plain field whose hooks are its own, else one by one through
  // the insert hook.
  virtual void insertPasted(const std::string& text);
  // Whether the editing hooks run the field's own operations: it has no
  // interactor that redirects them (the default one does not).
  bool hooksAreOwn() const;
  // The editing hooks, through the field's interactor when it has one.
  bool callHandleKey(std::uint16_t key);
  void callInsertString(const char* text);
  void callInsertChar(char c);
  void callValidate();

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The field's properties, one row each.
  static const ZamPropertyTable<ZamTextField>& propertyTable();
  void init(const char* text);
  void rebuildShown();
  // The longest text this field takes: its maximum when it has one.
  std::size_t longestText() const;
  // Puts the characters over the selection, or at the cursor when none is
  // selected, and the cursor after them.
  void replaceAtCursor(const char* text, int count);
  // What setLabel does after storing a text other than the label's own.
  void afterLabelChange();
  // The widths of the shown text in the field's font, brought up to date.
  const ZamTextWidths& widths() const;
  // The alignment once right-to-left layout has swapped left and right.
  std::uint32_t effectiveAlignment() const;
  // The visible characters and the cursor's x as they are with firstVisible
  // at the value given.
  void visibleRangeAt(int firstVisible, int& first, int& count) const;
  std::int64_t cursorXAt(int firstVisible, int index, const ZamRect& area) const;
  // The firstVisible that ensureVisible reaches for an index.
  int firstVisibleShowing(int index, const ZamRect& area) const;
  // The characters of the visible range that reach into the area.
  void drawnRange(const ZamRect& area, int& from, int& to) const;
  void dropDerivedPalettes();
  void selectionKey(std::uint16_t key, std::uint16_t modifiers);
  void controlSelectionKey(std::uint16_t key, bool shift);
  bool commandKey(const ZamEvent& event);
  void takeFocus(const ZamEvent& event);
  void focusOut() override;
  void hideToolTip();
  bool pointerMoved(const ZamEvent& event);
  // Joins the input method and gives it the cursor point, the font, the
  // colours and the field's area.
  void openInputMethod();
  // Gives the input method the field's current values of the named
  // attributes ("imPoint", "imArea", "imFont", "imBackground",
  // "imForeground"); with focus, the field also becomes its focus.
  void tellInputMethod(std::initializer_list<const char*> attributes, bool focus = false);
  // The text a typed key makes, asked of the input method; empty when it
  // gives none.
  std::string typedText(const ZamEvent& event);
  int lookUpTypedText(const ZamEvent& event, char* buffer, int size, int* status);
  static void blink(ZamTimer* timer, void* argument);

  std::string label_;
  std::uint64_t labelRevision_ = 0;
  int cursor_ = 0;
  int firstVisible_ = 0;
  bool cursorShown_ = false;
  int selectionStart_ = -1;
  int selectionEnd_ = -1;
  std::uint32_t alignment_ = kLeft;
  ZamPalette* selectionPalette_ = nullptr;
  ZamPalette* fieldPalette_ = nullptr;
  std::int16_t maxChar_ = -1;
  int selectionAnchor_ = -1;
  std::string shown_;
  // shown_ was made from the label itself, not from its translation.
  bool shownIsLabel_ = false;
  mutable ZamTextWidths widths_;
  bool usesInputMethod_ = true;
};
