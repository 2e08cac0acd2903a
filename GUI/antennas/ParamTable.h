#pragma once
// The table of an ITU-R antenna's parameters, one per row: name, value, unit, minimum and
// maximum, and in the extended table (the expert's) the decimals and the place in the
// ITU-R name as well. A typed value outside its bounds is refused with a dialog, however
// its cell is left: the antenna's value comes back and its cell opens again for typing,
// its text selected. A text that is no number, typed in any cell of numbers, is refused
// so too, the cell keeping the number it had.
// The table is filled from an antenna and written back to one; it keeps no antenna between
// calls.

#include "GUI/antennas/AntMatrix.h"

#include <string>

class UitrAntenna;

class ParamTable : public AntMatrix {
 public:
  // Column indices.
  enum : std::uint16_t { kName, kValue, kUnit, kMinimum, kMaximum, kDecimals, kOrder };

  ParamTable(ZamDisplay* display, const ZamRect& rect, bool extended, ZamPalette* palette = nullptr);

  bool isExtended() const { return extended_; }
  // A table made narrower or wider fits its names' column again.
  void applyTransform(const ZamTransformer& transformer) override;
  // Editing is off until the owner switches it on, before filling.
  void setEditable(bool editable);
  // Rebuilds every cell; none leaves the header row alone. The antenna is kept by the
  // range checks of the value cells until the next fill.
  void fill(UitrAntenna* antenna);
  using AntMatrix::apply;
  // Writes the rows into the antenna, a cell still being typed committed first through its
  // check; 1 with no antenna, -1 when that check refused the value (the antenna unchanged,
  // the cell open again), else 0.
  int apply(UitrAntenna* antenna);
  // A cell of numbers takes only a text that is one number of its kind (a whole number in
  // the integer columns): another is refused with a dialog that names it, the cell keeps
  // its number and opens again on it, however it was left.
  void validateEdition() override;

 private:
  // The names' column keeps its own width while the other columns show whole beside it; in
  // a narrower table it gives them what they lack, as long as its widest text still shows.
  void fitNamesColumn();
  std::uint32_t widestName();
  void putHeaders();
  void putRow(std::uint16_t row, UitrAntenna& antenna);
  void lockBoundsAndTexts();
  float realAt(std::uint16_t column, std::uint16_t row) const;
  int integerAt(std::uint16_t column, std::uint16_t row) const;
  const char* textAt(std::uint16_t column, std::uint16_t row) const;
  // The dialog that refuses a text typed in the cell as no number of the cell's kind.
  void refuseText(std::uint16_t column, std::uint16_t row, const std::string& typed);
  static void checkRange(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, void* antenna);
  static void decimalsChanged(ZamMatrix* matrix, std::uint16_t column, std::uint16_t row, void* antenna);

  bool extended_;
};
