/*
 * Turns a link and the user's choice into a grid of styled matrix items. The filling function
 * first asks for the list of columns, and that one list then sets the table's width, the header
 * texts and the order of the value cells, so the three stay aligned. Row 0 and column 0 hold
 * headers, hence the offsets of one throughout. Each value cell goes from a column description,
 * through a lookup of the stored result, to an item of a matching kind, which is styled and then
 * placed. The table must be resized before the first item is put in it.
 */
#include "GUI/results/ResultsTable.h"

#include "model/Link.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/menus/matrix/ZamFilledFloatMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledIntMatrixItem.h"
#include "zamvistra/menus/matrix/ZamFilledLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include <string>

namespace {

// A header cell of the frequencies: in MHz with one decimal on the header's fill, and
// empty for 0, which stands for no frequency.
class FrequencyHeaderItem : public ZamFilledFloatMatrixItem {
 public:
  FrequencyHeaderItem(ZamPalette* palette, float frequency_mhz) : ZamFilledFloatMatrixItem(palette, frequency_mhz) {}
  const char* getFormat() const override { return "%.1f MHz"; }
  const char* getLabel() const override { return getValue() == 0.0f ? "" : ZamFilledFloatMatrixItem::getLabel(); }
  // Copies as its own type, so that a copied header keeps the MHz format and the empty text for 0.
  ZamAbstractMatrixItem* copy() const override { return new FrequencyHeaderItem(*this); }
};

struct ColumnInfo {
  ResultsColumn column;
  const char* header;
  int quantity;  // -1: the path's name, shown as stored
  bool integer;
};

// Found by column, not by position, so the order here does not set the order on screen. The
// accented letters are single Latin-1 bytes.
const ColumnInfo kResultsColumns[] = {
    {ResultsColumn::snr, "S/B", kSnrQuantity, true},
    {ResultsColumn::loss, "Aff", kLossQuantity, true},
    {ResultsColumn::elevation, "El\xE9v.", kElevationQuantity, false},
    {ResultsColumn::path, "Trajet", -1, false},
    {ResultsColumn::groupDelay, "Tps Grp", kGroupDelayQuantity, false},
    {ResultsColumn::reliability, "Fiab.", kReliabilityQuantity, true},
};

const ColumnInfo& infoOf(ResultsColumn column) {
  for (const ColumnInfo& info : kResultsColumns)
    if (info.column == column) return info;
  // Reached only by a column without an entry above; each present enumerator has one.
  return kResultsColumns[0];
}

// The colours and font of one kind of cell.
struct CellStyle {
  ZamColor* foreground;
  ZamColor* background;
  ZamFont* font;
};

struct TableStyles {
  CellStyle header, value, reliability;
};

TableStyles tableStyles(ZamDisplay* display) {
  ZamFont* font = display->getFont("normal");
  ZamColor* black = display->getColor("black");
  ZamColor* white = display->getColor("white");
  return {
      {black, display->getColor("wheat"), font}, {display->getColor("medium blue"), white, font}, {black, white, font}};
}

// A null colour or font in the style leaves the item with what it was built with. The item is
// styled before the table receives it, and nothing here deletes it.
void put(ZamMatrix& table, int column, int row, ZamAbstractMatrixItem* item, const CellStyle& style) {
  if (style.foreground != nullptr) item->setForeground(style.foreground);
  if (style.background != nullptr) item->setBackground(style.background);
  if (style.font != nullptr) item->setFont(style.font);
  table.set(std::uint16_t(column), std::uint16_t(row), item);
}

void putText(ZamMatrix& table, int column, int row, const std::string& text, ZamPalette* palette,
             const CellStyle& style) {
  put(table, column, row, new ZamFilledLabelMatrixItem(palette, text.c_str()), style);
}

std::string hourText(int hour) { return std::to_string(hour) + ":00"; }

void putHeaders(ZamMatrix& table, const Link& link, const ResultsChoice& choice,
                const std::vector<ResultsColumn>& columns, ZamPalette* palette, const CellStyle& style) {
  putText(table, 0, 0, choice.mode == kByFrequency ? "Fr\xE9q." : "Heure", palette, style);
  for (std::size_t c = 0; c < columns.size(); ++c)
    putText(table, int(c) + 1, 0, infoOf(columns[c]).header, palette, style);
  if (choice.mode == kByFrequency) {
    for (int f = 0; f < link.frequencyCount(); ++f)
      put(table, 0, f + 1, new FrequencyHeaderItem(palette, link.getFrequency(f)), style);
  } else {
    // The end hour is excluded. With a first hour of 6, hour 8 goes to row 8 - 6 + 1 = 3, the same
    // row putValues computes for it.
    for (int h = link.getFirstHour(); h < link.getEndHour(); ++h)
      putText(table, 0, h - link.getFirstHour() + 1, hourText(h), palette, style);
  }
}

// The cell of one column at (p, h, f): the value in the column's kind, or an empty text
// where the table holds its no-value marker or nothing at all.
ZamAbstractMatrixItem* valueItem(const ColumnInfo& info, const Link& link, int p, int h, int f, ZamPalette* palette) {
  // The path has to leave first: its quantity of -1 is no index for the numeric lookup below.
  if (info.quantity < 0) return new ZamFilledLabelMatrixItem(palette, storedPath(link, p, h, f).c_str());
  float value = 0;
  // The order matters: the value is tested against the marker only once the lookup has succeeded;
  // otherwise it would still be the initial 0.
  if (!storedResult(link, info.quantity, p, h, f, value) || isNoResult(info.quantity, value))
    return new ZamFilledLabelMatrixItem(palette, "");
  // The cast drops any fraction towards zero, so 12.7 gives 12.
  if (info.integer) return new ZamFilledIntMatrixItem(palette, std::int32_t(value));
  return new ZamFilledFloatMatrixItem(palette, value);
}

// The mode decides which index follows the row and which stays as chosen. Row 3 is frequency index
// 2 by frequency, and hour 8 by hour when the link starts at 6.
void putValues(ZamMatrix& table, const Link& link, const ResultsChoice& choice,
               const std::vector<ResultsColumn>& columns, ZamPalette* palette, const TableStyles& styles) {
  const int rows = resultsRowCount(link, choice.mode);
  for (int row = 1; row < rows; ++row) {
    const bool byFrequency = choice.mode == kByFrequency;
    const int h = byFrequency ? choice.hour : link.getFirstHour() + row - 1;
    const int f = byFrequency ? row - 1 : choice.frequency;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const ColumnInfo& info = infoOf(columns[c]);
      const CellStyle& style = info.column == ResultsColumn::reliability ? styles.reliability : styles.value;
      put(table, int(c) + 1, row, valueItem(info, link, choice.probability, h, f, palette), style);
    }
  }
}

}  // namespace

std::vector<ResultsColumn> resultsColumns(const Link& link) {
  std::vector<ResultsColumn> columns;
  if (link.isSnrMethod()) columns.push_back(ResultsColumn::snr);
  columns.insert(columns.end(),
                 {ResultsColumn::loss, ResultsColumn::elevation, ResultsColumn::path, ResultsColumn::groupDelay});
  if (link.hasReliability()) columns.push_back(ResultsColumn::reliability);
  return columns;
}

// The leading 1 is the header row; hours 6 to 18, the end excluded, give 13 rows.
int resultsRowCount(const Link& link, int mode) {
  return 1 + (mode == kByFrequency ? link.frequencyCount() : link.getEndHour() - link.getFirstHour());
}

void fillResultsTable(ZamMatrix& table, const Link& link, const ResultsChoice& choice, ZamPalette* palette) {
  const std::vector<ResultsColumn> columns = resultsColumns(link);
  table.reinitialize(std::uint16_t(columns.size() + 1), std::uint16_t(resultsRowCount(link, choice.mode)));
  const TableStyles styles = tableStyles(table.getDisplay());
  putHeaders(table, link, choice, columns, palette, styles.header);
  if (link.resultsValid()) {
    putValues(table, link, choice, columns, palette, styles);
  } else {
    // Without results the value cells stay empty, in their styles.
    ResultsChoice nothing = choice;
    // Probability -1 reaches each lookup in both modes, whereas the hour or the frequency is
    // recomputed from the row in one of them. The mode is kept in the copy, so the rows still
    // match the headers.
    nothing.probability = -1;
    nothing.frequency = -1;
    nothing.hour = -1;
    putValues(table, link, nothing, columns, palette, styles);
  }
}
