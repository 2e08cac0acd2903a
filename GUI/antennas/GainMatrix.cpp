/*
 * Lays out one frequency of a measured antenna's gains as a table of float cells under read-only
 * headers, with a corner button that swaps the axes. rebuild makes the whole table from antenna_
 * and transposed_, while setFreqIndex rewrites only the gains. gainCell and gainOf are inverse
 * mappings between gain indices and cells, and both follow transposed_. Typed gains stay in the
 * cells until store copies them into an antenna; laying the gains out again replaces them with the
 * antenna's values, so store has to come first.
 */
#include "GUI/antennas/GainMatrix.h"

#include "GUI/common/MessageText.h"
#include "model/MeasuredAntenna.h"
#include "zamvistra/display/support/ZamTypedNumber.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamGadgetMatrixItem.h"

#include <cstdlib>

namespace {

// Each label names the rows' axis first and the columns' axis second.
const char kNormalCorner[] = "El\xE9vation \\ A^zimut";
const char kTransposedCorner[] = "A^zimut \\ El\xE9vation";
const char kOmni[] = "Omnidirectionnelle";
constexpr std::uint32_t kCornerWidth = 120, kCornerHeight = 24;

std::string azimuthRowLabel(float degrees) { return formatMessage("Azimut %3.f deg", double(degrees)); }
std::string elevationText(float degrees) { return formatMessage("El\xE9vation %2.f deg", double(degrees)); }

}  // namespace

GainMatrix::GainMatrix(ZamDisplay* display, const ZamRect& rect, std::uint16_t columns, std::uint16_t rows,
                       std::uint32_t columnWidth, std::uint32_t rowHeight, std::uint16_t thickness)
    : AntMatrix(display, rect, false, columns, rows, columnWidth, rowHeight, thickness) {
  setAllowEdition(false);
  putCorner();
}

// Needed after each reinitialize; corner_ then points to the button now in the table, labelled for
// the current transposed_.
void GainMatrix::putCorner() {
  corner_ = new ZamButton(getDisplay(), transposed_ ? kTransposedCorner : kNormalCorner,
                          ZamRect{0, 0, kCornerWidth, kCornerHeight}, 2);
  corner_->setCallback(ZamGraphicSymbols::get().genericCallback, cornerPressed, ZamToWord(this));
  set(0, 0, new ZamGadgetMatrixItem(corner_));
}

void GainMatrix::cornerPressed(ZamGraphic*, ZamWord matrix) { ZamFromWord<GainMatrix>(matrix)->toggleOrientation(); }

// The pointer reaches the corner button, which the headers would otherwise keep from it.
bool GainMatrix::handleEvent(ZamEvent& event) {
  const bool pointer = event.type == ZamButtonDown || event.type == ZamButtonUp || event.type == ZamButtonDragged;
  std::uint16_t column = 1, row = 1;
  if (pointer && pointToCell(ZamPoint{event.x, event.y}, column, row, getTransformer()) && column == 0 && row == 0)
    return ZamSheet::handleEvent(event);
  return AntMatrix::handleEvent(event);
}

void GainMatrix::setEditable(bool editable) {
  setAllowEdition(editable);
  reDraw();
}

// None leaves the corner alone: no gain of an antenna gone stays on show.
void GainMatrix::setAntenna(MeasuredAntenna* antenna, int freqIndex, bool noRedraw) {
  antenna_ = antenna;
  if (antenna_ != nullptr) freqIndex_ = freqIndex;
  rebuild();
  if (!noRedraw) reDraw();
}

// A gain still being typed belongs to the frequency it was typed at, not to the next one.
void GainMatrix::setFreqIndex(int freqIndex, bool noRedraw) {
  if (antenna_ == nullptr) return;
  if (getTextField() != nullptr) cancelEdition();
  freqIndex_ = freqIndex;
  // The headers depend on the grid, not on the frequency, so they stay.
  putGains(antenna_->nAzim(), antenna_->nElev());
  if (!noRedraw) reDraw();
}

void GainMatrix::rebuild() {
  if (getTextField() != nullptr) cancelEdition();
  const int nAz = antenna_ != nullptr ? antenna_->nAzim() : 0;
  const int nEl = antenna_ != nullptr ? antenna_->nElev() : 0;
  if (nAz <= 0 || nEl <= 0) {
    reinitialize(1, 1);
    putCorner();
    selectCell(0, 0);
    return;
  }
  std::uint16_t column = 0, row = 0;
  getCursor(column, row);
  // One more each way for the headers: 36 azimuths by 10 elevations give 37 columns and 11 rows,
  // or 11 columns and 37 rows when transposed.
  const std::uint16_t columns = std::uint16_t((transposed_ ? nEl : nAz) + 1);
  const std::uint16_t rows = std::uint16_t((transposed_ ? nAz : nEl) + 1);
  // Down to the corner first, so that no old cell nor its flags survive.
  reinitialize(1, 1);
  reinitialize(columns, rows);
  putCorner();
  putHeaders(nAz, nEl);
  putGains(nAz, nEl);
  if (column == 0 || row == 0 || column >= columns || row >= rows) selectCell(1, 1);
}

void GainMatrix::putHeader(std::uint16_t column, std::uint16_t row, const char* text) {
  set(column, row, new ZamFilledLabelMatrixItem(this, text));
  setItemReadOnly(column, row, true);
}

void GainMatrix::putHeaders(int nAz, int nEl) {
  const bool omni = antenna_->omni() != 0;
  for (int a = 0; a < nAz; ++a) {
    const std::string text = omni ? kOmni : azimuthRowLabel(antenna_->azimMin() + float(a) * antenna_->azimStep());
    if (transposed_)
      putHeader(0, std::uint16_t(a + 1), text.c_str());
    else
      putHeader(std::uint16_t(a + 1), 0, text.c_str());
  }
  // Transposed, e counts up from elevMin; otherwise it counts rows down from elevMax. With
  // elevations 0, 10 and 20 the rows read 20, 10, 0 and the transposed columns 0, 10, 20. The two
  // agree only if elevMax is elevMin plus nElev - 1 steps.
  for (int e = 0; e < nEl; ++e) {
    if (transposed_)
      putHeader(std::uint16_t(e + 1), 0, elevationText(antenna_->elevMin() + float(e) * antenna_->elevStep()).c_str());
    else
      putHeader(0, std::uint16_t(e + 1), elevationText(antenna_->elevMax() - float(e) * antenna_->elevStep()).c_str());
  }
}

// With 3 elevations, index 0 falls on row 3 and index 2 on row 1; transposed, they fall on columns
// 1 and 3.
void GainMatrix::gainCell(int a, int e, std::uint16_t& column, std::uint16_t& row) const {
  const int nEl = antenna_ != nullptr ? antenna_->nElev() : 0;
  column = std::uint16_t(transposed_ ? e + 1 : a + 1);
  row = std::uint16_t(transposed_ ? a + 1 : nEl - e);
}

// Undoes gainCell: with 3 elevations, row 1 gives e = 2. Row and column 0 are refused first, so a
// cannot be negative.
bool GainMatrix::gainOf(std::uint16_t column, std::uint16_t row, int& a, int& e) const {
  if (antenna_ == nullptr || column == 0 || row == 0) return false;
  a = transposed_ ? row - 1 : column - 1;
  e = transposed_ ? column - 1 : antenna_->nElev() - row;
  return a < antenna_->nAzim() && e >= 0 && e < antenna_->nElev();
}

void GainMatrix::putGains(int nAz, int nEl) {
  for (int a = 0; a < nAz; ++a)
    for (int e = 0; e < nEl; ++e) {
      std::uint16_t column = 0, row = 0;
      gainCell(a, e, column, row);
      // setFreqIndex does not resize the table, so a grid grown since the last rebuild is cut at
      // the table's edge.
      if (column >= columnCount() || row >= rowCount()) continue;
      set(column, row, new ZamFloatMatrixItem(antenna_->gain(freqIndex_, a, e)));
      setItemAlignment(column, row, kRight);
    }
}

void GainMatrix::selectCell(std::uint16_t column, std::uint16_t row) {
  deSelectAll();
  goToCell(column, row);
}

void GainMatrix::toggleOrientation() {
  std::uint16_t column = 0, row = 0;
  getCursor(column, row);
  int a = 0, e = 0;
  // The gain is found with the old orientation and its cell with the new one: with 3 elevations,
  // column 5, row 1 is a = 4, e = 2, which moves to column 3, row 5.
  const bool onGain = gainOf(column, row, a, e);
  transposed_ = !transposed_;
  rebuild();
  if (onGain) {
    gainCell(a, e, column, row);
    selectCell(column, row);
  }
  reDraw();
}

// Cells are mapped through antenna_, the antenna shown, so the one passed needs the same grid.
int GainMatrix::store(MeasuredAntenna* antenna) {
  if (antenna == nullptr) return 1;
  for (std::uint16_t c = 1; c < columnCount(); ++c)
    for (std::uint16_t r = 1; r < rowCount(); ++r) {
      int a = 0, e = 0;
      auto* cell = dynamic_cast<ZamFloatMatrixItem*>(getItem(c, r));
      if (cell != nullptr && gainOf(c, r, a, e)) antenna->setGain(freqIndex_, a, e, cell->getValue());
    }
  // An open field comes last, so that the text being typed replaces the older cell value just
  // written.
  ZamTextField* field = getTextField();
  int a = 0, e = 0;
  if (field != nullptr && gainOf(getEditedColumn(), getEditedRow(), a, e)) {
    const char* typed = field->getLabel();
    antenna->setGain(freqIndex_, a, e, float(ZamReadTypedNumber(typed)));
  }
  return 0;
}
