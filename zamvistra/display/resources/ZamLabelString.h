// The text of a gadget label: a message key or a text, measured and drawn
// on one or several lines, with "^" before the mnemonic character.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"

#include <cstdint>

class ZamDisplay;
class ZamPalette;
class ZamPort;
class ZamRegion;

class ZamLabelString {
 public:
  // With copy the text is copied (none becomes an empty text); without, the
  // text (made with new[]) is taken over. Either way the label frees it.
  ZamLabelString(const char* text, std::uint32_t flags, bool copy);
  ZamLabelString(const ZamLabelString& other);
  ZamLabelString& operator=(const ZamLabelString&) = delete;
  ~ZamLabelString();

  const char* getText() const { return text_; }
  std::uint32_t getFlags() const { return flags_; }
  void setText(const char* text, bool copy);

  // The size of the translated text in the palette's font: the widest line
  // without its mnemonic markers, and lines x font height + 3.
  void getSize(ZamPalette* palette, std::uint32_t* width, std::uint32_t* height) const;
  // The same size of a text already translated.
  static void sizeOf(const char* shown, ZamPalette* palette, std::uint32_t* width, std::uint32_t* height);
  // One line through the port's label operation; several lines one below
  // the other, centred as a block, each in a band of one font height.
  void draw(ZamPort* port, ZamPalette* palette, const ZamRect& rect, const ZamRegion* clip) const;
  // The character after the first unescaped "^" of the translated text; 0
  // when there is none.
  char getMnemonic(ZamDisplay* display) const;

 private:
  const char* translated(ZamDisplay* display) const;

  char* text_ = nullptr;
  std::uint32_t flags_;
};

// Frees the old text, then copies (none copied gives an empty text) or takes
// over the new one.
void ZamSetString(char*& field, const char* text, bool copy);
// The largest number of bytes of one character: the toolkit's texts are
// single-byte Latin-1.
int ZamGetMbCurMax();
