// MainPanel: the refresh of the summary, the enabling rule and the curves.
#include "GUI/mainwindow/MainPanel.h"

#include "GUI/results/CurveCursor.h"
#include "GUI/results/CurveShapes.h"
#include "GUI/mainwindow/LinkSummary.h"
#include "model/Catalogues.h"
#include "model/DateText.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/menus/ZamMenuBar.h"
#include "zamvistra/menus/ZamPopupMenu.h"

#include <vector>

namespace {

// The summary's texts, blanked without a link.
const char* const kSummaryTexts[] = {
    "ScenarioName", "Distance",  "AzimutR", "AzimutE", "AffSB",    "AffSBLabel", "BandWidthLabel", "BandWidthUnit",
    "PuissLabel",   "PuissUnit", "Date",    "IR5",     "Emetteur", "LatE",       "LatRefE",        "LongE",
    "LongRefE",     "Recepteur", "LatR",    "LatRefR", "LongR",    "LongRefR"};

// What needs a link, with the bitmaps of its two states.
struct LinkButton {
  const char* name;
  const char* enabled;
  const char* disabled;
};
// The names are looked up in the panel and the file names passed to bitmap(). A button the panel
// lacks is skipped by applyEnablingRule.
const LinkButton kLinkButtons[] = {{"SaveScenarioBtn", "Save.bmp", "SaveDisabled.bmp"},
                                   {"EditScenarioBtn", "Edit.bmp", "EditDisabled.bmp"},
                                   {"CalculateBtn", "Go.bmp", "GoDisabled.bmp"},
                                   {"ShowChartBtn", "Chart.bmp", "ChartDisabled.bmp"},
                                   {"PrintBtn", "Print.bmp", "PrintDisabled.bmp"}};
// These labels are search keys, compared whole by findItem, carets and dots included. An entry
// reworded in the menu but not here is no longer found, and stops following the presence of a
// link.
const char* const kLinkMenuItems[] = {"^Fermer",
                                      "^Enregistrer la liaison",
                                      "Enregistrer la liaison ^sous...",
                                      "S^upprimer la liaison courante",
                                      "^Imprimer",
                                      "^Modifier",
                                      "^Calculer"};

// Searches depth first: an item's own label is tested before its submenu is entered, so the first
// match in menu order wins when two entries share a label. Null when nothing matches.
ZamMenuItem* findItem(const ZamAbstractMenu* menu, const char* label) {
  for (std::uint16_t i = 0; i < menu->getItemsCount(); ++i) {
    ZamMenuItem* item = menu->getItem(i);
    // An item may have no label, and a std::string cannot be built from a null pointer.
    if (item->getLabel() != nullptr && std::string(item->getLabel()) == label) return item;
    if (ZamPopupMenu* sub = item->getSubMenu())
      if (ZamMenuItem* found = findItem(sub, label)) return found;
  }
  return nullptr;
}

// A null graphic fails both casts, so a name that the panel does not hold is passed over without a
// test by the caller.
void setText(ZamGraphic* graphic, const std::string& text) {
  if (auto* field = dynamic_cast<ZamTextField*>(graphic))
    field->setLabel(text.c_str(), false);
  else if (auto* label = dynamic_cast<ZamMessageLabel*>(graphic))
    label->setLabel(text.c_str());
}

void setPrecision(ZamNumberField* field, int decimals) {
  ZamValue precision("precision");
  precision = std::uint32_t(decimals);
  field->applyValue(precision);
}

}  // namespace

// The bar is searched afresh at each call, and null comes back when either the bar or the label is
// missing: callers test the result before using it.
ZamMenuItem* MainPanel::menuItem(const char* label) const {
  auto* bar = dynamic_cast<ZamMenuBar*>(getObject("MenuBar"));
  return bar != nullptr ? findItem(bar, label) : nullptr;
}

// Brings the whole window in line with link_, which must already hold its new value: setLink
// assigns it first. writeLink also calls this after a rename, with the link unchanged.
void MainPanel::refresh() {
  // Emptied here because showSummary fills the list only when there is a link. Without one it
  // stays empty.
  if (auto* list = dynamic_cast<ZamStringList*>(getObject("Frequencies"))) list->setLabels(nullptr, 0);
  showSummary();
  applyEnablingRule();
  showResults();
  // A closed link leaves no reading of its chart behind: the cursor reads as at the start.
  if (!link_ && cursor_) cursor_->reset();
  redrawCurves();
}

// Works in three passes: blank the texts, fill them from the summary if there is a link, then
// redraw. Nothing of the previous link can remain in a field that the new one leaves unset.
void MainPanel::showSummary() {
  int year = 0, month = 0;
  currentYearMonth(year, month);
  // link_ may be null here; s.hasLink then decides whether the fields are filled.
  const LinkSummary s = summarizeLink(link_.get(), coordinateUnit(), currentIR5Database(), year, month);
  for (const char* name : kSummaryTexts) setText(getObject(name), "");
  // The two gadgets are reached through members, not by name, because getObject no longer finds
  // them once they have left the panel.
  showMethodGadget(bandWidth_, "BandWidth", s.snrMethod);
  showMethodGadget(power_, "PuissEmiss", s.snrMethod);
  if (s.hasLink) {
    auto text = [this](const char* name, const std::string& value) { setText(getObject(name), value); };
    text("ScenarioName", s.name);
    text("Distance", s.distance);
    text("AzimutE", s.azimuthE);
    text("AzimutR", s.azimuthR);
    text("AffSBLabel", s.criterionLabel);
    if (auto* field = dynamic_cast<ZamNumberField*>(getObject("AffSB"))) field->setIntValue(s.criterion);
    text("BandWidthLabel", s.bandwidthLabel);
    text("BandWidthUnit", s.bandwidthUnit);
    text("PuissLabel", s.powerLabel);
    text("PuissUnit", s.powerUnit);
    if (s.snrMethod) {
      if (auto* field = dynamic_cast<ZamNumberField*>(bandWidth_)) field->setIntValue(s.bandwidth);
      if (auto* field = dynamic_cast<ZamNumberField*>(power_)) {
        // The number of decimals varies with the summary, so it is set before the value it applies
        // to.
        setPrecision(field, s.powerDecimals);
        field->setFloatValue(s.power);
      }
    }
    text("Date", s.date);
    text("IR5", s.ir5);
    if (ZamGraphic* ir5 = getObject("IR5")) {
      ZamColor* colour = getDisplay()->getColor(s.ir5Colour);
      // A colour name that the display cannot resolve gives null, and the text falls back to
      // black.
      ir5->setForeground(colour != nullptr ? colour : getDisplay()->getColor("black"));
      ir5->setBackground(getDisplay()->getColor("white"));
    }
    struct Side {
      const StationSummary& station;
      const char* name;
      const char* suffix;
    };
    // The suffix builds the gadget names: "Lat" and "E" give "LatE", the transmitter's latitude,
    // and "LatR" is the receiver's. onChangeUnit rewrites these same four coordinate fields.
    for (const Side& side : {Side{s.transmitter, "Emetteur", "E"}, Side{s.receiver, "Recepteur", "R"}}) {
      const std::string suffix = side.suffix;
      text(side.name, side.station.name);
      if (auto* field = dynamic_cast<ZamNumberField*>(getObject(("Lat" + suffix).c_str())))
        field->setFloatValue(side.station.latitude);
      if (auto* field = dynamic_cast<ZamNumberField*>(getObject(("Long" + suffix).c_str())))
        field->setFloatValue(side.station.longitude);
      text(("LatRef" + suffix).c_str(), side.station.latitudeSide);
      text(("LongRef" + suffix).c_str(), side.station.longitudeSide);
    }
    // The pointers refer to the strings inside s.frequencies, so s must stay alive and unchanged
    // until setLabels has been called.
    std::vector<const char*> lines;
    for (const std::string& line : s.frequencies) lines.push_back(line.c_str());
    if (auto* list = dynamic_cast<ZamStringList*>(getObject("Frequencies")))
      list->setLabels(lines.data(), std::uint16_t(lines.size()));
  }
  for (const char* name : kSummaryTexts)
    if (ZamGraphic* graphic = getObject(name)) reDrawObject(graphic);
  // A number set redraws only what it thinks changed: a bandwidth or a power put back
  // with the link would show its first digits cut off until the window is next covered.
  for (ZamGadget* gadget : {bandWidth_, power_})
    if (gadget != nullptr && getObject(gadget == bandWidth_ ? "BandWidth" : "PuissEmiss") == gadget)
      reDrawObject(gadget);
  // Done with or without a link, so that the emptying made by refresh also reaches the screen.
  if (ZamGraphic* list = getObject("Frequencies")) reDrawObject(list);
}

// The bandwidth and the power belong to the signal-to-noise method only: for the other
// they leave the panel, and their place is redrawn empty.
void MainPanel::showMethodGadget(ZamGadget* gadget, const char* name, bool shown) {
  if (gadget == nullptr) return;
  // Compares the object found with the gadget itself, so asking again for the state it is already
  // in neither adds it twice nor removes it twice.
  const bool inPanel = getObject(name) == gadget;
  if (shown && !inPanel) {
    addObject(name, gadget, false);
    reDrawObject(gadget);
  } else if (!shown && inPanel) {
    ZamRect box;
    // The box is taken while the gadget is still in the panel; it is the area to repaint once the
    // gadget is gone. The member keeps its pointer, through which the gadget is added back later.
    gadget->boundingBox(box, getTransformer());
    removeObject(gadget, false);
    ZamRegion region(box);
    reDraw(&region);
  }
}

// Everything that works on a link is enabled exactly when there is one.
void MainPanel::applyEnablingRule() {
  const bool enabled = link_ != nullptr;
  for (const char* label : kLinkMenuItems)
    if (ZamMenuItem* item = menuItem(label)) item->setSensitive(enabled);
  for (const LinkButton& entry : kLinkButtons) {
    auto* button = dynamic_cast<ZamButton*>(getObject(entry.name));
    if (button == nullptr) continue;
    button->setSensitive(enabled);
    // If the bitmap is not found the button keeps its present image, but its sensitivity has
    // changed all the same.
    if (ZamBitmap* image = bitmap(enabled ? entry.enabled : entry.disabled)) button->setBitmap(image);
    button->reDraw();
  }
}

void MainPanel::redrawCurves() {
  ZamManager* manager = curveManager();
  if (manager == nullptr) return;
  // The old shapes go first in every case, so a closed link, or one whose results editLink has
  // marked invalid, leaves an empty chart.
  for (int layer = kFirstRowLayer; layer <= kLastRowLayer; ++layer) manager->deleteLayer(layer, true, false);
  if (link_ != nullptr && link_->resultsValid()) {
    std::array<ZamPalette*, 8> palettes{};
    // Indexed by legend square. recolourCurves later relies on the same pairing with layers:
    // square 3 colours the shapes of layer kFirstRowLayer + 2.
    for (int i = 0; i < 8; ++i) palettes[std::size_t(i)] = legendPalette(i);
    const ZamRect world{0, 0, 1000, 600};
    for (const CurveGraphic& curve : makeCurveGraphics(getDisplay(), *link_, world, palettes))
      manager->addObject(curve.graphic, false, curve.layer);
  }
  // The shapes were added without drawing each one; this single redraw shows them together, or the
  // emptied area.
  manager->reDraw();
}
