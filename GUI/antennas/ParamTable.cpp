#include "GUI/antennas/ParamTable.h"

#include "GUI/common/AntErrorDialog.h"
#include "GUI/antennas/DecimalsItem.h"
#include "model/UitrAntenna.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/support/ZamTypedNumber.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamIntMatrixItem.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr std::uint16_t kPlainColumns = 5, kExtendedColumns = 7;
constexpr std::uint32_t kParamCellWidth = 140, kParamCellHeight = 25;
constexpr std::uint16_t kParamThickness = 2;
// Around a name: the relief drawn over the column's leading edge and the cell's insets.
constexpr std::uint32_t kNameMargin = 12;

struct ParamColumn {
  const char* header;
  std::uint32_t width;
};
const ParamColumn kLayout[kExtendedColumns] = {
    {"Param\xE8tre", 250},
    {"Valeur", 65},
    {"Unit\xE9", 110},
    {"Minimum", 65},
    {"Maximum", 65},
    {"Nb D\xE9"
     "cimales",
     100},
    {"Ordre nom UIT-R", 120},
};

const char kOutOfRange[] =
    "La valeur (%s) du param\xE8tre \"%s\"\n n'est pas comprise entre le minimum (%s) et le maximum (%s)";
// The columns of numbers other than the value have no bounds to quote.
const char kNotANumber[] = "La valeur (%s) de la colonne \"%s\" du param\xE8tre \"%s\"\n n'est pas un nombre";
const char kNotAWholeNumber[] =
    "La valeur (%s) de la colonne \"%s\" du param\xE8tre \"%s\"\n n'est pas un nombre entier";

// The format with each %s replaced by a text, in order.
template <class... Texts>
std::string formatted(const char* format, const Texts&... texts) {
  int size = std::snprintf(nullptr, 0, format, texts.c_str()...);
  std::string text(std::size_t(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, texts.c_str()...);
  text.resize(std::size_t(size));
  return text;
}

std::string outOfRangeMessage(const std::string& value, const std::string& name, const std::string& minimum,
                              const std::string& maximum) {
  return formatted(kOutOfRange, value, name, minimum, maximum);
}

// A real cell holds a float: a number past the float's range is none it can hold.
bool isReal(const std::string& typed) {
  return ZamIsWholeTypedNumber(typed.c_str()) &&
         std::fabs(ZamReadTypedNumber(typed.c_str())) <= double(std::numeric_limits<float>::max());
}

// A whole number of the integer cells' range, blanks around it aside, as their item reads it.
bool isInteger(const std::string& typed) {
  const std::size_t first = typed.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  const char* end = typed.data() + typed.find_last_not_of(" \t") + 1;
  const char* start = typed.data() + first;
  // from_chars reads a minus sign but no plus sign.
  if (*start == '+' && start + 1 < end && start[1] != '-') ++start;
  std::int32_t value = 0;
  const std::from_chars_result read = std::from_chars(start, end, value);
  return read.ec == std::errc() && read.ptr == end;
}

void showRangeError(const ParamTable& table, const std::string& message) {
  AntErrorDialog dialog(table.getDisplay(), table.getView(), message.c_str());
  if (auto* apply = dynamic_cast<ZamButton*>(dialog.getObject("apply"))) apply->setLabel("OK");
  dialog.setTitle("Erreur de saisie");
  dialog.moveToScreen(ZamCenter, 0, 0, true);
  dialog.get();
}

}  // namespace

ParamTable::ParamTable(ZamDisplay* display, const ZamRect& rect, bool extended, ZamPalette* palette)
    : AntMatrix(display, rect, extended, extended ? kExtendedColumns : kPlainColumns, 1, kParamCellWidth,
                kParamCellHeight, kParamThickness, palette),
      extended_(extended) {
  setAllowEdition(false);
  fill(nullptr);
}

void ParamTable::setEditable(bool editable) {
  setAllowEdition(editable);
  reDraw();
}

void ParamTable::fill(UitrAntenna* antenna) {
  if (getTextField() != nullptr) cancelEdition();
  const std::uint16_t rows = std::uint16_t(antenna != nullptr ? 1 + antenna->paramCount() : 1);
  // Down to the header row first, so that no old cell nor its flags survive.
  reinitialize(columnCount(), 1);
  reinitialize(columnCount(), rows);
  // Through the store's resize, which moves the scroll bars too: the horizontal one starts
  // past the header column, whose width changes here.
  for (std::uint16_t c = 0; c < columnCount(); ++c) resizeColumn(std::uint16_t(c + 1), kLayout[c].width);
  putHeaders();
  for (std::uint16_t r = 1; r < rows; ++r) putRow(r, *antenna);
  fitNamesColumn();
  if (getAllowEdition() && !extended_) lockBoundsAndTexts();
  reDraw();
}

void ParamTable::applyTransform(const ZamTransformer& transformer) {
  AntMatrix::applyTransform(transformer);
  fitNamesColumn();
}

// At their own widths the columns are wider than the wizard's step and, by a few pixels,
// than the editor at its first size, which cut the last of them, the maximum, at the right.
// The names need far less than their 250 pixels: they give up the difference, and every
// column shows whole without scrolling. When even the narrowest names' column leaves too
// little room (the expert's seven columns), the table keeps its widths and scrolls.
void ParamTable::fitNamesColumn() {
  // The relief along the vertical bar covers the inner area's last pixels, as the one along
  // the names covers their first.
  ZamRect inner;
  innerRect(inner, nullptr);
  const std::uint32_t room = inner.width > reliefThickness() ? inner.width - reliefThickness() : 0;
  std::uint32_t others = 0;
  for (std::uint16_t c = 1; c < columnCount(); ++c) others += kLayout[c].width;
  std::uint32_t width = kLayout[kName].width;
  if (others + width > room && room >= others + widestName()) width = room - others;
  if (columnWidth(kName) != width) resizeColumn(kName + 1, width);
}

std::uint32_t ParamTable::widestName() {
  std::uint32_t widest = 0;
  for (std::uint16_t r = 0; r < rowCount(); ++r) {
    ZamAbstractMatrixItem* item = getItem(kName, r);
    if (item == nullptr) continue;
    std::uint32_t width = 0, height = 0;
    item->computeSize(this, width, height);
    widest = std::max(widest, width);
  }
  return widest + kNameMargin;
}

void ParamTable::putHeaders() {
  ZamDisplay* display = getDisplay();
  ZamFont* bold = display->getFont("bold");
  for (std::uint16_t c = 0; c < columnCount(); ++c) {
    auto* header = new ZamFilledLabelMatrixItem(this, kLayout[c].header);
    if (bold != nullptr) header->setFont(bold);
    set(c, 0, header);
    setItemReadOnly(c, 0, true);
  }
}

void ParamTable::putRow(std::uint16_t row, UitrAntenna& antenna) {
  const UitrParameter& p = antenna.param(row - 1);
  set(kName, row, new ZamLabelMatrixItem(p.name.c_str()));
  set(kValue, row, new DecimalsItem(p.value, p.decimals));
  if (!extended_ && p.min == p.max)
    setItemReadOnly(kValue, row, true);
  else
    setItemCallback(kValue, row, checkRange, &antenna);
  set(kUnit, row, new ZamLabelMatrixItem(p.text.c_str()));
  set(kMinimum, row, new DecimalsItem(p.min, p.decimals));
  set(kMaximum, row, new DecimalsItem(p.max, p.decimals));
  if (extended_) {
    set(kDecimals, row, new ZamIntMatrixItem(p.decimals));
    setItemCallback(kDecimals, row, decimalsChanged, &antenna);
    set(kOrder, row, new ZamIntMatrixItem(p.slot));
  }
  setItemAlignment(kName, row, kLeft);
  for (std::uint16_t c : {kValue, kMinimum, kMaximum}) setItemAlignment(c, row, kRight);
}

// Only the values are typed in the ordinary table.
void ParamTable::lockBoundsAndTexts() {
  for (std::uint16_t r = 0; r < rowCount(); ++r)
    for (std::uint16_t c : {kName, kUnit, kMinimum, kMaximum}) setItemReadOnly(c, r, true);
}

float ParamTable::realAt(std::uint16_t column, std::uint16_t row) const {
  auto* item = dynamic_cast<ZamFloatMatrixItem*>(getItem(column, row));
  return item != nullptr ? item->getValue() : 0.0f;
}

int ParamTable::integerAt(std::uint16_t column, std::uint16_t row) const {
  auto* item = dynamic_cast<ZamIntMatrixItem*>(getItem(column, row));
  return item != nullptr ? item->getValue() : 0;
}

const char* ParamTable::textAt(std::uint16_t column, std::uint16_t row) const {
  ZamAbstractMatrixItem* item = getItem(column, row);
  const char* text = item != nullptr ? item->getLabel() : nullptr;
  return text != nullptr ? text : "";
}

void ParamTable::validateEdition() {
  ZamTextField* field = getTextField();
  if (field == nullptr) return;
  const std::uint16_t column = getEditedColumn(), row = getEditedRow();
  const std::string typed = field->getLabel();
  ZamAbstractMatrixItem* item = getItem(column, row);
  const bool refused = dynamic_cast<ZamFloatMatrixItem*>(item) != nullptr ? !isReal(typed)
                       : dynamic_cast<ZamIntMatrixItem*>(item) != nullptr ? !isInteger(typed)
                                                                          : false;
  if (!refused) {
    AntMatrix::validateEdition();
    return;
  }
  // Committed, the text would be read as the number it starts with, or 0.
  cancelEdition();
  refuseText(column, row, typed);
}

void ParamTable::refuseText(std::uint16_t column, std::uint16_t row, const std::string& typed) {
  // The real cells share one text buffer: each text is copied before the next is asked.
  const std::string name = textAt(kName, row);
  std::string message;
  if (column == kValue) {
    const std::string minimum = textAt(kMinimum, row), maximum = textAt(kMaximum, row);
    message = outOfRangeMessage(typed, name, minimum, maximum);
  } else {
    const std::string header = kLayout[column].header;
    const bool real = dynamic_cast<ZamFloatMatrixItem*>(getItem(column, row)) != nullptr;
    message = formatted(real ? kNotANumber : kNotAWholeNumber, typed, header, name);
  }
  showRangeError(*this, message);
  typeAgainIn(column, row);
}

void ParamTable::checkRange(ZamMatrix* matrix, std::uint16_t, std::uint16_t row, void* data) {
  auto* table = static_cast<ParamTable*>(matrix);
  auto* antenna = static_cast<UitrAntenna*>(data);
  const float value = table->realAt(kValue, row);
  if (value >= table->realAt(kMinimum, row) && value <= table->realAt(kMaximum, row)) return;
  // The real cells share one text buffer: each text is copied before the next is asked.
  std::string shown = table->textAt(kValue, row), name = table->textAt(kName, row);
  std::string minimum = table->textAt(kMinimum, row), maximum = table->textAt(kMaximum, row);
  showRangeError(*table, outOfRangeMessage(shown, name, minimum, maximum));
  if (auto* cell = dynamic_cast<ZamFloatMatrixItem*>(table->getItem(kValue, row)))
    cell->setValue(antenna->param(row - 1).value);
  table->reDraw();
  // The keyboard goes back to the value refused, as to a field refused elsewhere.
  table->typeAgainIn(kValue, row);
}

void ParamTable::decimalsChanged(ZamMatrix* matrix, std::uint16_t, std::uint16_t row, void*) {
  auto* table = static_cast<ParamTable*>(matrix);
  const int decimals = table->integerAt(kDecimals, row);
  for (std::uint16_t c : {kValue, kMinimum, kMaximum})
    if (auto* cell = dynamic_cast<DecimalsItem*>(table->getItem(c, row))) cell->setDecimals(decimals);
  table->reDraw();
}

int ParamTable::apply(UitrAntenna* antenna) {
  if (antenna == nullptr) return 1;
  // A cell still open is committed as its Return commits it, through the same check: the
  // way the table is left (a button, its letter) lets no value past it. A value refused
  // has its cell open again, and the table is not left.
  if (getTextField() != nullptr) {
    callValidateEdition();
    if (getTextField() != nullptr) return -1;
  }
  for (std::uint16_t r = 1; r < rowCount() && r - 1 < antenna->paramCount(); ++r) {
    UitrParameter p = antenna->param(r - 1);
    if (extended_) {
      p.name = textAt(kName, r);
      p.text = textAt(kUnit, r);
      p.min = realAt(kMinimum, r);
      p.max = realAt(kMaximum, r);
      p.decimals = integerAt(kDecimals, r);
      p.slot = integerAt(kOrder, r);
    }
    p.value = realAt(kValue, r);
    antenna->setParam(r - 1, p);
  }
  return 0;
}
