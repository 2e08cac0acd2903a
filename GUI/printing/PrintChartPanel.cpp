/*
 * Builds a printed copy of the results window. The constructor puts a table into the panel, notes
 * the chart's area and writes the header texts; print then lets printPage call makeTableAndChart
 * just before the page is drawn. The mode and the link are taken once, at construction, while the
 * other choices are asked of the results window again when the table and chart are made, so that
 * window must outlive the page. Without a link only the date of printing is written, and no table
 * or chart is made.
 */
#include "GUI/printing/PrintChartPanel.h"

#include "GUI/results/ChartPanel.h"
#include "GUI/common/ComboBox.h"
#include "GUI/common/Matrix.h"
#include "GUI/printing/PagePrinter.h"
#include "GUI/printing/PrintedLines.h"
#include "GUI/printing/ResultsPageText.h"
#include "GUI/results/ResultsTable.h"
#include "model/Catalogues.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"

namespace {

// The table's first form; the page's rows are lower than the window's so that a whole
// day fits.
constexpr std::uint16_t kPageTableColumns = 6;
constexpr std::uint32_t kPageColumnWidth = 48;
constexpr std::uint32_t kPageRowHeight = 10;
constexpr std::uint16_t kPageTableThickness = 2;

// The page: everything its panel file places, down to the date of printing and the logo.
const ZamRect kPage{0, 0, 744, 728};

// The text of the field a spin box of the results window shows.
std::string spinText(const ChartPanel& results, const char* name) {
  // The text field is looked for as the spin box's first child. A missing spin box, one without
  // children, a first child of another type or a null label all give an empty text.
  ZamSpinBox* spin = results.spinBox(name);
  auto* field =
      spin != nullptr && spin->getObjectCount() > 0 ? dynamic_cast<ZamTextField*>(spin->getObject(0)) : nullptr;
  const char* text = field != nullptr ? field->getLabel() : nullptr;
  return text != nullptr ? text : "";
}

// The quantity as the combo box shows it, or an empty text when there is no box or no label. The
// page compares this text by name later, so it is passed on unchanged.
std::string quantityText(const ChartPanel& results) {
  ComboBox* box = results.quantityBox();
  const char* text = box != nullptr ? static_cast<ZamTextField*>(box)->getLabel() : nullptr;
  return text != nullptr ? text : "";
}

}  // namespace

PrintChartPanel::PrintChartPanel(ZamDisplay* display, ChartPanel* results, const char* name, const ZamRect* rect)
    : GPrintChartPanel(display, name, "", rect != nullptr ? rect : &kPage),
      page_(rect != nullptr ? *rect : kPage),
      results_(results) {
  setUpTable();
  // The chart's area is taken once, here, and handed to showResultsChart each time the chart is
  // made. Without a chart named Histo the box keeps its default.
  if (auto* chart = dynamic_cast<ZamStairChart*>(getObject("Histo"))) chartBox_ = chartArea(*chart);
  if (results_ != nullptr) {
    mode_ = results_->getMode();
    link_ = results_->getLink();
  }
  // Comes last because the texts depend on link_ and mode_: called earlier, it would find no link
  // and write only the date.
  fillTexts();
}

void PrintChartPanel::setUpTable() {
  // MatrixRect only marks a place: the table is made in its bounding box, put in its stead and
  // given the name Matrix, and the marker is deleted once it has been replaced. Without the marker
  // table_ stays null, which makeTableAndChart allows for.
  ZamGraphic* place = getObject("MatrixRect");
  if (place == nullptr) return;
  ZamRect box;
  place->boundingBox(box, nullptr);
  table_ = new Matrix(getDisplay(), box, kPageTableColumns, 1, kPageColumnWidth, kPageRowHeight, kPageTableThickness,
                      false, false);
  replace(place, table_, false);
  delete place;
  getHolder()->setObjectName(table_, "Matrix");
}

void PrintChartPanel::setText(const char* name, const std::string& text) {
  if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject(name))) label->setLabel(text.c_str());
}

void PrintChartPanel::fillTexts() {
  setText("DatePrev", printDateLine());
  if (link_ == nullptr) return;
  const int unit = coordinateUnit();
  setText("Nom", link_->displayName().str());
  setText("DateIR5", dateIr5Line(*link_, currentIR5Database(), "     Indice solaire (IR5) : "));
  setText("Emetteur", stationLine(kTransmitterTitle, link_->transmitter(), unit));
  setText("Recepteur", stationLine(kReceiverTitle, link_->receiver(), unit));
  // link_ is only ever taken from results_, so past the null check above the window is known to be
  // there and can be dereferenced.
  const ResultsPageChoice shown{mode_, quantityText(*results_), spinText(*results_, "FreqHour"),
                                spinText(*results_, "Proba")};
  setText("Conditions", resultsConditionsLine(shown));
  setText("Parametre", resultsParameterLine(shown));
}

std::int32_t PrintChartPanel::pageWidth() const { return std::int32_t(page_.width); }
std::int32_t PrintChartPanel::pageHeight() const { return std::int32_t(page_.height); }

void PrintChartPanel::makeTableAndChart() {
  if (link_ == nullptr || results_ == nullptr) return;
  ResultsChoice chosen = results_->choice();
  // The mode kept at construction replaces the window's present one, so that the table and the
  // chart agree with the header lines already written for that mode.
  chosen.mode = mode_;
  if (table_ != nullptr) {
    ZamPalette* palette = getHolder()->getPalette();
    fillResultsTable(*table_, *link_, chosen, palette != nullptr ? palette : table_->getPalette());
    table_->fitWidthToSize();
    table_->fitHeightToSize();
  }
  ResultsChartGadgets gadgets = findChartGadgets(*this);
  gadgets.box = chartBox_;
  // The points are kept in the page and not in a local variable: the panel is drawn after this
  // method has returned.
  showResultsChart(gadgets, *link_, chosen, results_->quantityIndex(), points_);
}

bool PrintChartPanel::print() {
  return printPage(*this, results_, page_, [this] { makeTableAndChart(); });
}
