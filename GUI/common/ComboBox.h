#pragma once
// The program's combo box: a scrolled combo box in which, when its text cannot be typed, a
// character or a moving key opens the drop-down list and acts in it at once, as in a
// pick list; the keys that leave the box or belong to the window keep their meaning.
// Registered with the toolkit as "ComboBox", so panel files may name it.

#include "zamvistra/menus/dropdowns/ZamScrolledComboBox.h"

#include <cstdint>

struct ZamEvent;

class ComboBox : public ZamScrolledComboBox {
 public:
  ComboBox(ZamDisplay* display, const ZamRect& rect, const char* text, const char* const* labels, std::uint16_t count,
           std::uint16_t thickness = 1, ZamPalette* palette = nullptr);
  ComboBox(ZamInputFile& input, ZamPalette* palette);
  ComboBox(const ComboBox& other);

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  ZamGraphic* copy() const override;
  bool handleEvent(ZamEvent& event) override;

  // Whether a key-down event opens the list of a pick-only box and goes to it: the text
  // cannot be typed, the list is closed, no Control, Alt or other command modifier is held
  // alone, and the key neither leaves the box nor belongs to the window.
  bool opensListOn(const ZamEvent& event) const;
};
