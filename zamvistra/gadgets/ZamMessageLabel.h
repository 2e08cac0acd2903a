// A gadget that shows a translatable, possibly multi-line text with an
// alignment, optionally on an opaque relief-framed background. A "^" marks
// its mnemonic: a label with one takes the focus and passes it on.
#pragma once

#include "platform/MessageLines.h"
#include "zamvistra/display/resources/ZamLabelString.h"
#include "zamvistra/gadgets/ZamGadget.h"

#include <memory>
#include <optional>
#include <string>

namespace plat {
class Font;
}

template <class Object>
class ZamPropertyTable;

class ZamMessageLabel : public ZamGadget {
 public:
  // Alignments: 1 left, 2 right, 16 centre.
  static constexpr std::uint32_t kLeft = 1;
  static constexpr std::uint32_t kRight = 2;
  static constexpr std::uint32_t kCentre = 16;
  static constexpr std::uint32_t kOpaqueBit = 0x100;
  // No text of a panel comes near this.
  static constexpr std::size_t kLongestText = 65536;

  ZamMessageLabel(ZamDisplay* display, const char* text, const ZamRect& rect, std::uint32_t alignment,
                  std::uint16_t thickness, ZamPalette* palette, bool copy = true);
  // The gadget fields, then (unless a subclass reads the rest) the quoted
  // text and the alignment word.
  ZamMessageLabel(ZamInputFile& input, ZamPalette* palette, bool subclass = false);
  ZamMessageLabel(const ZamMessageLabel& other);

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  bool matchMnemonic(const ZamEvent& event) override;
  bool defaultFocusable() const override { return getMnemonic() != 0; }
  void drawHighlight(ZamAbstractPort*, ZamPalette*, const ZamTransformer*, const ZamRegion*) override {}
  bool handleEvent(ZamEvent& event) override;
  ZamGraphic* copy() const override { return new ZamMessageLabel(*this); }
  void write(ZamOutputFile& output) const override;

  // The width of a blank in the palette's font.
  virtual std::uint32_t getHorizontalMargin() const;
  virtual std::uint32_t getVerticalMargin() const { return 2; }

  // Width and height become the label's size.
  void fitToLabel();
  const char* getLabel() const { return label_->getText(); }
  const ZamLabelString& getLabelString() const { return *label_; }
  void setLabel(const char* text);
  std::uint32_t getAlignment() const { return label_->getFlags(); }
  void setAlignment(std::uint32_t alignment);
  bool isOpaque() const { return opaque_; }
  void setOpaque(bool flag) { opaque_ = flag; }
  // The mnemonic of the translated text, 0 when none.
  char getMnemonic() const;
  // The text as shown: translated by the display's message database and, in a label given a
  // room, broken into the lines a message box shows (MessageLines.h) in the label's font.
  const char* getShownText() const;
  // The room of a message box's text: the label shows its text broken to fit it and fits
  // its size to the lines so shown.
  void setTextRoom(const plat::TextRoom& room);
  // The alignment drawn: left and right exchanged under right-to-left.
  std::uint32_t drawnAlignment() const;

 protected:
  // Reads the quoted text and the alignment word.
  void readLabel(ZamInputFile& input);

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The label's own properties, one row each.
  static const ZamPropertyTable<ZamMessageLabel>& propertyTable();

  std::unique_ptr<ZamLabelString> label_;
  bool opaque_ = false;
  std::optional<plat::TextRoom> room_;
  // The last text broken to the room, with the font it was measured in (held, so that no
  // other font can take its place unseen), and its lines.
  mutable std::string brokenFrom_;
  mutable std::shared_ptr<plat::Font> brokenWith_;
  mutable std::string broken_;
};
