/*
 * Builds the gadgets of the results window and keeps their choices in step with the link shown.
 * Setting up puts the table and the quantity list in their places, hooks the callbacks and lists
 * the probabilities. A new link refills the quantities, then the hours or frequencies. That last
 * listing ends in refreshTable, which also redraws the chart, so a change of link or of evolution
 * mode runs down one path. The choices are held in the gadgets' texts and selections, apart from
 * the mode, and are read back at each refresh.
 */
#include "GUI/results/ChartPanel.h"

#include "GUI/common/ComboBox.h"
#include "GUI/HelpPages.h"
#include "GUI/common/Matrix.h"
#include "model/HelpLauncher.h"
#include "model/Link.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/charts/ZamStairChart.h"

#include <cstdio>
#include <string>

namespace {

// The table's first form, before a link gives it its size.
constexpr std::uint16_t kWindowTableColumns = 6;
constexpr std::uint32_t kWindowColumnWidth = 48;
constexpr std::uint32_t kWindowRowHeight = 22;
constexpr std::uint16_t kWindowTableThickness = 2;

ZamRect placeOf(ZamGraphic* place) {
  ZamRect box;
  place->boundingBox(box, nullptr);
  return box;
}

}  // namespace

ChartPanel::ChartPanel(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool accelerators,
                       bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : GChartPanel(display, name, title, rect, accelerators, visible, windowFlags, owner) {
  initialize();
}

// The order matters: the table, the quantity box and the chart's area must be there before the
// closing onChangeEvolution, which reads the mode, lists the entries and refreshes. No link is set
// yet at that point, so the refresh fills nothing and the lists stay empty until setLink.
void ChartPanel::initialize() {
  keepPanelSize(this, "GChartPanel");
  addAccelerator([](ZamContainer*, ZamEvent&, void*) { openHelpPage(kResultsHelpPage); }, ZamKeyDown, ZamKeyF1, 0,
                 nullptr);
  setUpTable();
  setUpQuantityBox();
  addCloseCallback(closeRequested, this);
  setUpSpinBoxes();
  // The area is taken once, from the chart as the panel file lays it out, and redrawChart hands
  // this same box over at each redraw.
  if (auto* chart = dynamic_cast<ZamStairChart*>(getObject("Histo"))) chartBox_ = chartArea(*chart);
  listProbabilities();
  onChangeEvolution(nullptr);
}

// The table and the quantity list are the program's own gadgets, made in the places
// the panel file keeps for them.
void ChartPanel::setUpTable() {
  ZamGraphic* place = getObject("MatrixRect");
  // Without its placeholder the table stays null, which refreshTable checks before filling it.
  if (place == nullptr) return;
  table_ = new Matrix(getDisplay(), placeOf(place), kWindowTableColumns, 1, kWindowColumnWidth, kWindowRowHeight,
                      kWindowTableThickness, true, true);
  // The scroll bars stand outside the cells: the whole takes the place, not the cells alone.
  table_->reshape(placeOf(place));
  table_->setScrollBarsAsNeeded(true, true);
  table_->setFixedRowCount(1);
  table_->setFixedColumnCount(1);
  // The results are read, never typed.
  table_->setAllowEdition(false);
  // The table takes the placeholder's position in the panel first; the placeholder, then out of
  // the panel, is ours to delete. The object name is given after that, once the table belongs to
  // the holder.
  replace(place, table_, false);
  delete place;
  getHolder()->setObjectName(table_, "Matrix");
}

void ChartPanel::setUpQuantityBox() {
  ZamGraphic* place = getObject("ParamRect");
  if (place == nullptr) return;
  quantityBox_ = new ComboBox(getDisplay(), placeOf(place), "", nullptr, 0);
  if (ZamFont* font = getDisplay()->getFont("normal")) quantityBox_->setFont(font);
  // The text must stay one of the entries, because quantityIndex finds the choice by comparing the
  // shown text with each of them.
  quantityBox_->setEditable(false);
  quantityBox_->setCallback(ZamGraphicSymbols::get().genericCallback, quantityChosen, ZamToWord(this));
  replace(place, quantityBox_, false);
  delete place;
  getHolder()->setObjectName(quantityBox_, "Param");
}

// Either arrow of either spin box makes the table (and so the chart) again.
void ChartPanel::setUpSpinBoxes() {
  if (ZamSpinBox* proba = spinBox("Proba")) {
    if (ZamColor* blue = getDisplay()->getColor("medium blue")) proba->setForeground(blue);
    if (ZamColor* white = getDisplay()->getColor("white")) proba->setBackground(white);
  }
  // Both boxes share one callback, since the table depends on the probability as much as on the
  // hour or frequency. A box missing from the panel is passed over.
  for (const char* name : {"Proba", "FreqHour"}) {
    ZamSpinBox* spin = spinBox(name);
    if (spin == nullptr) continue;
    for (const char* type : {"increment", "decrement"}) spin->addCallback(ZamGetSymbol(type, 1), spun, ZamToWord(this));
  }
}

ZamSpinBox* ChartPanel::spinBox(const char* name) const { return dynamic_cast<ZamSpinBox*>(getObject(name)); }

// The entries belong to the text field inside the spin box, taken to be its first object; null
// when the box is missing, empty or begins with another kind of object.
ZamTextField* ChartPanel::spinField(const char* name) const {
  ZamSpinBox* spin = spinBox(name);
  return spin != nullptr && spin->getObjectCount() > 0 ? dynamic_cast<ZamTextField*>(spin->getObject(0)) : nullptr;
}

void ChartPanel::listProbabilities() {
  ZamSpinBox* spin = spinBox("Proba");
  ZamTextField* field = spinField("Proba");
  if (spin == nullptr || field == nullptr) return;
  // probabilityIndex reads the number back from this text and stops at the blank, so "50 " gives
  // 50. Any new wording must still begin with the number.
  for (int percent : kOfferedProbabilities) spin->addLabel(field, (std::to_string(percent) + " ").c_str());
  spin->setIncrementSensitive(true, false);
  spin->setDecrementSensitive(true, false);
  spin->selectLabel(field, 0, false);
}

// The quantities come first because listing the hours or frequencies ends in the refresh, whose
// chart needs a quantity already chosen. A null link empties both lists.
void ChartPanel::setLink(Link* link) {
  link_ = link;
  listQuantities();
  listHoursOrFrequencies();
}

void ChartPanel::onClose(ZamGraphic*) { hide(); }

int ChartPanel::closeRequested(ZamView*, void* argument) {
  static_cast<ChartPanel*>(argument)->onClose(nullptr);
  return 1;
}

void ChartPanel::onHelp(ZamGraphic*) { openHelpPage(kResultsHelpPage); }

void ChartPanel::onChangeEvolution(ZamGraphic*) {
  auto* evolution = dynamic_cast<ZamSelector*>(getObject("Evolution"));
  // A missing selector, or any selection other than by frequency, counts as by hour.
  mode_ = evolution != nullptr && evolution->getSelectedIndex() == kByFrequency ? kByFrequency : kByHour;
  listHoursOrFrequencies();
}

// The quantities the link has results of; the signal-to-noise ratio and the reliability
// belong to the signal-to-noise method, which alone computes them.
void ChartPanel::listQuantities() {
  if (quantityBox_ == nullptr) return;
  quantityBox_->setLabels(nullptr, 0, false);
  if (link_ == nullptr) return;
  for (int quantity = 0; quantity < kQuantityCount; ++quantity) {
    // quantityIndex returns a position in this list, which is then used as the quantity's number.
    // The two agree as long as the quantities left out come after those listed.
    if (quantity == kSnrQuantity && !link_->isSnrMethod()) continue;
    if (quantity == kReliabilityQuantity && !link_->hasReliability()) continue;
    quantityBox_->addLabel(quantityAxis(quantity)->name);
  }
  // The first entry becomes the shown text, so that a quantity chosen for the former link does not
  // linger.
  quantityBox_->setLabel(quantityBox_->getLabel(std::uint16_t(0)), false);
  reDrawObject(quantityBox_);
}

void ChartPanel::listHoursOrFrequencies() {
  ZamSpinBox* spin = spinBox("FreqHour");
  ZamTextField* field = spinField("FreqHour");
  if (spin != nullptr && field != nullptr) {
    while (spin->getLabelsCount(field) > 0) spin->removeLabel(field, 0);
    // Clears the former link's entry, which would otherwise stay shown when there is no link to
    // list.
    field->setLabel("", false);
    if (link_ != nullptr) {
      char text[64];
      if (mode_ == kByFrequency) {
        // The end hour is left out: a link from 0 to 24 lists "0:00" to "23:00". chosenHour reads
        // the number before the colon, so "7:00" gives 7.
        for (int h = link_->getFirstHour(); h < link_->getEndHour(); ++h) {
          std::snprintf(text, sizeof text, "%d:00", h);
          spin->addLabel(field, text);
        }
      } else {
        // A frequency is found again by its position in the list and not by its text, so rounding
        // to one decimal loses nothing. The entries must therefore keep the link's order, without
        // gaps.
        for (int f = 0; f < link_->frequencyCount(); ++f) {
          std::snprintf(text, sizeof text, "%.1f MHz", double(link_->getFrequency(f)));
          spin->addLabel(field, text);
        }
      }
      spin->setIncrementSensitive(true, false);
      spin->setDecrementSensitive(true, false);
      spin->selectLabel(field, 0, false);
    }
    reDrawObject(spin);
  }
  if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject("FreqHourLabel"))) {
    label->setLabel(mode_ == kByFrequency ? "Heure :" : "Fr\xE9quence :");
    reDrawObject(label);
  }
  // Runs even when the gadgets above are missing or there is no link, so callers need no refresh
  // of their own.
  refreshTable();
}

void ChartPanel::spun(ZamGraphic*, ZamWord data) { ZamFromWord<ChartPanel>(data)->refreshTable(); }

// The chart alone is redrawn: the quantity is no part of the choice the table is filled from.
void ChartPanel::quantityChosen(ZamGraphic*, ZamWord data) { ZamFromWord<ChartPanel>(data)->redrawChart(); }
