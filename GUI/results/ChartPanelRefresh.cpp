// ChartPanel: the choices as the table and the chart read them, the table's refresh and
// the chart's redraw.
#include "GUI/results/ChartPanel.h"

#include "GUI/common/ComboBox.h"
#include "GUI/common/Matrix.h"
#include "GUI/results/ResultsTable.h"
#include "model/Link.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/charts/ZamChartDataPoints.h"
#include "zamvistra/graphics/charts/ZamRectangularScale.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"

#include <cstdlib>
#include <cstring>

namespace {

// The chart, its scales and their titles: what a chart redraw changes.
const ZamRect kChartRegion{372, 56, 379, 315};

// The decimal number a text begins with (blanks before it skipped), 0 for none.
int leadingNumber(const char* text) { return text != nullptr ? int(std::strtol(text, nullptr, 10)) : 0; }

}  // namespace

int ChartPanel::probabilityIndex() const {
  ZamTextField* field = spinField("Proba");
  if (field == nullptr) return kOfferedProbabilityCount;
  const int percent = leadingNumber(field->getLabel());
  for (int i = 0; i < kOfferedProbabilityCount; ++i)
    if (kOfferedProbabilities[i] == percent) return i;
  return kOfferedProbabilityCount;
}

int ChartPanel::chosenHour() const {
  ZamTextField* field = spinField("FreqHour");
  return field != nullptr ? leadingNumber(field->getLabel()) : -1;
}

int ChartPanel::frequencyIndex() const {
  ZamSpinBox* spin = spinBox("FreqHour");
  ZamTextField* field = spinField("FreqHour");
  if (spin == nullptr || field == nullptr) return -1;
  bool error = false;
  const std::uint16_t index = spin->getSelectedIndex(field, error);
  return error || index >= spin->getLabelsCount(field) ? -1 : index;
}

int ChartPanel::quantityIndex() const {
  if (quantityBox_ == nullptr) return 0;
  const char* shown = static_cast<ZamTextField*>(quantityBox_)->getLabel();
  const std::uint16_t count = quantityBox_->getCount();
  for (std::uint16_t i = 0; i < count; ++i) {
    const char* entry = quantityBox_->getLabel(i);
    if (entry != nullptr && shown != nullptr && std::strcmp(entry, shown) == 0) return i;
  }
  return count;
}

ResultsChoice ChartPanel::choice() const {
  ResultsChoice chosen;
  chosen.mode = mode_;
  chosen.probability = probabilityIndex();
  if (mode_ == kByFrequency)
    chosen.hour = chosenHour();
  else
    chosen.frequency = frequencyIndex();
  return chosen;
}

// The panel's own palette, which every cell starts from.
ZamPalette* ChartPanel::cellPalette() {
  ZamPalette* palette = getHolder() != nullptr ? getHolder()->getPalette() : nullptr;
  return palette != nullptr ? palette : table_->getPalette();
}

// The table comes back to the cells it was scrolled to, when they are still there, but
// no further down than its last row lets it: a shorter list (the frequencies after the
// hours) would else begin past rows that no scroll bar could bring back.
void ChartPanel::refreshTable() {
  if (link_ != nullptr && table_ != nullptr) {
    const std::uint16_t column = table_->getFirstColumn(), row = table_->getFirstRow();
    fillResultsTable(*table_, *link_, choice(), cellPalette());
    table_->scrollTo(column, row);
    table_->fitFirstCell(false);
    table_->reDraw();
  }
  redrawChart();
}

void ChartPanel::redrawChart() {
  if (link_ == nullptr) return;
  ResultsChartGadgets gadgets = findChartGadgets(*this);
  gadgets.box = chartBox_;
  showResultsChart(gadgets, *link_, choice(), quantityIndex(), points_);
  ZamRegion region(kChartRegion);
  reDraw(&region);
}
