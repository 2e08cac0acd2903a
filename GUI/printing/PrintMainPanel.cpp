/*
 * Builds the summary page of the main window's link. Construction sets up the curve area and
 * writes the texts; print lets printPage call makeCurves just before the page is drawn. The link
 * pointer is taken once, in the constructor, and used again by makeCurves, so the link must stay
 * alive until printing is over. The curves are put into the manager of curveRectangle_ and take
 * their colours from the page's legend squares.
 */
#include "GUI/printing/PrintMainPanel.h"

#include "GUI/results/CurveArea.h"
#include "GUI/results/CurveShapes.h"
#include "GUI/mainwindow/MainPanel.h"
#include "GUI/printing/PagePrinter.h"
#include "GUI/printing/PrintedLines.h"
#include "GUI/printing/SummaryPageText.h"
#include "model/Catalogues.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/manager/ZamManager.h"

#include <string>

PrintMainPanel::PrintMainPanel(ZamDisplay* display, MainPanel* main, const char* name, const ZamRect* rect)
    : GPrintMainPanel(display, name, "", rect), page_(panelRectangle("GPrintMainPanel", rect)), main_(main) {
  setUpCurveArea();
  link_ = main_ != nullptr ? main_->getLink() : nullptr;
  fillTexts();
}

// The page's curve area shows the whole drawing space in the page's place for it.
void PrintMainPanel::setUpCurveArea() {
  // The area gets the palette of the first legend square, which is null when the panel has no P0.
  curveRectangle_ = placeCurveArea(*this, legendPalettes()[0]);
  ZamManager* manager = curveManager();
  if (manager == nullptr) return;
  // The page has no cursor: its layer is never printed.
  manager->setLayerVisible(kCursorLayer, false);
  // A manager can only have come from curveRectangle_, so that pointer needs no check of its own
  // here.
  if (ZamView* view = curveRectangle_->getView()) manager->fitTransformerToContents(view, false, false);
}

ZamManager* PrintMainPanel::curveManager() const {
  return curveRectangle_ != nullptr ? curveRectangle_->getManager() : nullptr;
}

std::array<ZamPalette*, 8> PrintMainPanel::legendPalettes() const {
  std::array<ZamPalette*, 8> palettes{};
  for (std::size_t i = 0; i < palettes.size(); ++i) {
    // The squares are found by the names P0 to P7. A missing one leaves a null at its index, so
    // the others keep their places and each row its colour.
    ZamGraphic* square = getObject(("P" + std::to_string(i)).c_str());
    palettes[i] = square != nullptr ? square->getPalette() : nullptr;
  }
  return palettes;
}

void PrintMainPanel::setText(const char* name, const std::string& text) {
  if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject(name))) label->setLabel(text.c_str());
}

void PrintMainPanel::fillTexts() {
  setText("DatePrev", printDateLine());
  // The date above does not depend on the link; everything below does.
  if (link_ == nullptr) return;
  const SummaryPageText text = summaryPageText(*link_, currentIR5Database(), coordinateUnit());
  setText("Nom", text.name);
  setText("DateIR5", text.dateIr5);
  setText("Methode", text.method);
  setText("Distance", text.distance);
  setText("OndeDeSol", text.groundWave);
  // Both stations have the same set of labels, told apart by a last letter: Station with E is the
  // transmitter's StationE, with R the receiver's StationR. Each End refers to lines inside text,
  // which must outlive the loop.
  struct End {
    const PrintedStation& lines;
    const char* suffix;
  };
  for (const End& end : {End{text.transmitter, "E"}, End{text.receiver, "R"}}) {
    const std::string e = end.suffix;
    setText(("Station" + e).c_str(), end.lines.station);
    setText(("Angle" + e).c_str(), end.lines.angle);
    // The one label whose name differs by more than its last letter: power for the transmitter,
    // type of noise for the receiver.
    setText(e == "E" ? "PuissanceE" : "TypeBruitR", end.lines.powerOrNoise);
    setText(("Antenne" + e).c_str(), end.lines.antenna);
    setText(("AntenneType" + e).c_str(), end.lines.antennaType);
    setText(("AntenneNom" + e).c_str(), end.lines.antennaName);
    setText(("AntenneOrient" + e).c_str(), end.lines.orientation);
  }
}

std::int32_t PrintMainPanel::pageWidth() const { return std::int32_t(page_.width); }
std::int32_t PrintMainPanel::pageHeight() const { return std::int32_t(page_.height); }

void PrintMainPanel::makeCurves() {
  ZamManager* manager = curveManager();
  if (manager == nullptr) return;
  const std::array<ZamPalette*, 8> palettes = legendPalettes();
  // The old curves go before the link is looked at. A repeated call therefore does not pile up a
  // second set, and a link without valid results leaves the row layers empty instead of showing
  // curves that no longer hold.
  for (int layer = kFirstRowLayer; layer <= kLastRowLayer; ++layer) manager->deleteLayer(layer, true, false);
  if (link_ == nullptr || !link_->resultsValid()) return;
  for (const CurveGraphic& curve : makeCurveGraphics(getDisplay(), *link_, kCurveWorld, palettes))
    manager->addObject(curve.graphic, false, curve.layer);
}

// The curve area draws its manager's layers onto the printer as it is drawn with the
// rest of the page.
bool PrintMainPanel::print() {
  return printPage(*this, main_, page_, [this] { makeCurves(); });
}
