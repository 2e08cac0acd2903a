#pragma once
// The gain diagram of a measured antenna at one frequency: elevations by azimuths, the
// highest elevation on top, or, turned by the corner button, azimuths by elevations. The
// table shows the antenna's grid and writes the typed gains back into it; it never owns
// the antenna.

#include "GUI/antennas/AntMatrix.h"

class MeasuredAntenna;
class ZamButton;

class GainMatrix : public AntMatrix {
 public:
  GainMatrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t columns = 1, std::uint16_t rows = 1,
             std::uint32_t columnWidth = 120, std::uint32_t rowHeight = 25, std::uint16_t thickness = 2);

  // Shows the antenna at a frequency index (none: the corner alone).
  void setAntenna(MeasuredAntenna* antenna, int freqIndex, bool noRedraw = false);
  void setFreqIndex(int freqIndex, bool noRedraw = false);
  // Writes every gain cell, and a gain still being typed, into the antenna's grid at the
  // frequency shown: 1 with no antenna, else 0.
  int store(MeasuredAntenna* antenna);
  // Turns the table, keeping the same gain selected.
  void toggleOrientation();
  void setEditable(bool editable);

  bool isTransposed() const { return transposed_; }
  MeasuredAntenna* antenna() const { return antenna_; }
  int freqIndex() const { return freqIndex_; }
  ZamButton* corner() const { return corner_; }
  // The cell of the gain of azimuth index a and elevation index e.
  void gainCell(int a, int e, std::uint16_t& column, std::uint16_t& row) const;

  bool handleEvent(ZamEvent& event) override;

 private:
  void rebuild();
  void putHeaders(int nAz, int nEl);
  void putHeader(std::uint16_t column, std::uint16_t row, const char* text);
  void putGains(int nAz, int nEl);
  void putCorner();
  // The azimuth and elevation indices of a gain cell; false for a header.
  bool gainOf(std::uint16_t column, std::uint16_t row, int& a, int& e) const;
  void selectCell(std::uint16_t column, std::uint16_t row);
  static void cornerPressed(ZamGraphic* button, ZamWord matrix);

  bool transposed_ = false;
  MeasuredAntenna* antenna_ = nullptr;
  int freqIndex_ = 0;
  ZamButton* corner_ = nullptr;
};
