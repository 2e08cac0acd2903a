/*
 * Builds the main window and answers its double clicks and its F1 key. The constructor runs
 * initialize, whose steps lean on one another: the application data is loaded first, the curve
 * area is placed, the cursor is attached to it, and the summary, menu and legend are prepared
 * before the first refresh. curveRectangle_ links the curve parts, since its manager and view
 * carry the cursor lines, the interactor and the view hook. The destructor takes the interactor
 * and the hook out of that manager again. Panel objects are found by name, so the names here must
 * match those of the panel.
 */
#include "GUI/mainwindow/MainPanel.h"

#include "GUI/ApplicationData.h"
#include "GUI/results/ChartPanel.h"
#include "GUI/results/CurveCursor.h"
#include "GUI/results/CurveArea.h"
#include "GUI/results/CurveShapes.h"
#include "GUI/results/CurveViewHook.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamCursor.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamManagerRectangle.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"
#include "zamvistra/graphics/shapes/ZamLine.h"
#include "zamvistra/graphics/manager/ZamManager.h"
#include "zamvistra/menus/ZamMenuItem.h"

#include <vector>

namespace {

// The pointer's size on the screens the program knows.
constexpr std::uint16_t kCursorSize = 32;
constexpr std::uint16_t kF1 = 0x201;

const char* const kReadOnlyFields[] = {"ScenarioName", "Date", "IR5",   "AffSB",     "BandWidth", "PuissEmiss",
                                       "Emetteur",     "LatE", "LongE", "Recepteur", "LatR",      "LongR"};
// These five are in kReadOnlyFields as well; here they are listed again because they also need
// their decimal point set, which takes a ZamNumberField.
const char* const kDecimalFields[] = {"PuissEmiss", "LatE", "LongE", "LatR", "LongR"};

}  // namespace

MainPanel::MainPanel(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool accelerators,
                     bool visible, std::uint32_t windowFlags, plat::WindowHandle owner)
    : GMainPanel(display, name, title, rect, accelerators, visible, windowFlags, owner) {
  initialize();
}

MainPanel::~MainPanel() {
  // The interactor and the hook leave the manager before the panel's objects go.
  if (ZamManager* manager = curveManager()) {
    if (cursor_ && cursor_->getView() != nullptr) manager->removeInteractor(cursor_->getView());
    if (viewHook_) manager->removeViewHook(viewHook_.get());
  }
  cursor_.reset();
  viewHook_.reset();
  // A method gadget out of the panel is still the window's.
  for (ZamGadget* gadget : {bandWidth_, power_})
    if (gadget != nullptr && gadget->getHolder() == nullptr) delete gadget;
}

void MainPanel::initialize() {
  setUpWindow();
  // Must come before the unit menu and the legend colours, which are set from the settings.
  loadApplicationData(getDisplay());
  moveToScreen(ZamCenter, 0, 0, true);
  setUpAccelerators();
  // Before setUpCursor, which takes its manager and view from curveRectangle_.
  setUpCurveArea();
  setUpCursor();
  followWindowSize();
  setUpResultsPanel();
  // Both gadgets can leave the panel later, so their pointers are kept. They are looked up before
  // the first refresh, while they are still in it.
  bandWidth_ = dynamic_cast<ZamGadget*>(getObject("BandWidth"));
  power_ = dynamic_cast<ZamGadget*>(getObject("PuissEmiss"));
  setUpSummaryFields();
  setUpUnitMenu();
  setUpLegendColours();
  // refresh is virtual, but during construction the call stays with this class's version, even
  // when the object is of a derived class.
  refresh();
}

void MainPanel::setUpWindow() {
  getDisplay()->setCurrentLanguage(ZamGetSymbol("french", 1));
  ZamBitmap* icon = bitmap("IconeHlv16.bmp");
  ZamBitmap* mask = bitmap("IconeHlv16Mask.bmp");
  if (icon != nullptr) iconBitmap(icon, mask);
  setTitle("Halvane");
}

ZamBitmap* MainPanel::bitmap(const char* name) {
  // The display's own bitmap comes first; the file is read only when there is none. The result can
  // still be null, which setUpWindow tests before it sets the icon.
  ZamBitmap* cached = getDisplay()->getBitmap(name);
  return cached != nullptr ? cached : getDisplay()->readBitmap(name);
}

void MainPanel::setUpAccelerators() {
  addCloseCallback(windowClosed, this);
  addAccelerator(frameClicked, ZamDoubleClick, 1, 0, this);
  addAccelerator([](ZamContainer* panel, ZamEvent&, void*) { static_cast<MainPanel*>(panel)->onHelp(nullptr); },
                 ZamKeyDown, kF1, 0, nullptr);
}

// A double click in a frame of the summary opens the editor of what the frame shows; on
// a legend square, the colour chooser for it.
void MainPanel::frameClicked(ZamContainer* container, ZamEvent& event, void*) {
  // The cast holds because setUpAccelerators registers this function on a MainPanel. The last
  // argument is not used.
  auto* panel = static_cast<MainPanel*>(container);
  struct Frame {
    const char* name;
    void (MainPanel::*handler)(ZamGraphic*);
  };
  static const Frame frames[] = {{"NameFrame", &MainPanel::onEditName},     {"DateFrame", &MainPanel::onEditParam},
                                 {"MethodFrame", &MainPanel::onEditMethod}, {"EFrame", &MainPanel::onEditE},
                                 {"RFrame", &MainPanel::onEditR},           {"FreqFrame", &MainPanel::onEditFreq}};
  const ZamPoint point{event.x, event.y};
  // Edges included.
  const auto hit = [panel, point](ZamGraphic* graphic) {
    if (graphic == nullptr) return false;
    ZamRect box;
    // The box goes through the panel's transformer so that it can be compared with the position of
    // the event.
    graphic->boundingBox(box, panel->getTransformer());
    // With x 10 and width 5, the points from 10 to 15 are in, both ends counted.
    return point.x >= box.x && point.y >= box.y && point.x <= box.x + std::int32_t(box.width) &&
           point.y <= box.y + std::int32_t(box.height);
  };
  for (const Frame& frame : frames) {
    ZamGraphic* graphic = panel->getObject(frame.name);
    // A frame the panel does not have is null, for which hit answers false, so its handler does
    // not run.
    if (hit(graphic)) (panel->*frame.handler)(graphic);
  }
  for (int i = 0; i < 8; ++i)
    if (hit(panel->getObject(("P" + std::to_string(i)).c_str()))) panel->changeLegendColour(i);
}

void MainPanel::setUpCurveArea() { curveRectangle_ = placeCurveArea(*this, legendPalette(0)); }

void MainPanel::setUpCursor() {
  ZamManager* manager = curveManager();
  ZamView* view = curveRectangle_ != nullptr ? curveRectangle_->getView() : nullptr;
  // Without a curve area there is nothing to attach to. cursor_ and viewHook_ then stay null,
  // which the destructor allows for.
  if (manager == nullptr || view == nullptr) return;
  ZamDisplay* display = getDisplay();
  // Made only when the display knows no cursor of that name. Image and mask each take 32 * 32 / 8
  // = 128 bytes, one bit for each pixel.
  if (display->getCursor("none") == nullptr) {
    // Nothing set in the image nor in its mask: the pointer shows nothing.
    const std::vector<std::uint8_t> clear(kCursorSize * kCursorSize / 8, 0);
    auto* image = new ZamBitmap(display, kCursorSize, kCursorSize, 1, clear.data());
    auto* mask = new ZamBitmap(display, kCursorSize, kCursorSize, 1, clear.data());
    new ZamCursor(display, "none", image, mask, ZamPoint{0, 0});
  }
  ZamPalette* dotted = display->getPalette(display->getColor("black"), display->getColor("black"), nullptr, nullptr,
                                           nullptr, display->getLineStyle("dot"), 0, 0, 0, 0);
  // Each line runs the full width or height of the curve world, not of the window, so its length
  // does not depend on the window's size.
  auto* across = new ZamLine(display, ZamPoint{0, 0}, ZamPoint{std::int32_t(kCurveWorld.width), 0}, dotted);
  auto* down = new ZamLine(display, ZamPoint{0, 0}, ZamPoint{0, std::int32_t(kCurveWorld.height)}, dotted);
  manager->addObject("CurseurLineH", across, false, kCursorLayer);
  manager->addObject("CurseurLineV", down, false, kCursorLayer);
  // A label that is absent, or of another type, is passed to the cursor as null.
  cursor_ =
      std::make_unique<CurveCursor>(manager, view, across, down, dynamic_cast<ZamMessageLabel*>(getObject("HeureCurs")),
                                    dynamic_cast<ZamMessageLabel*>(getObject("FreqCurs")));
  // The manager is given a plain pointer while cursor_ keeps the ownership, and the same goes for
  // the view hook below. Whoever replaces or resets either one must first remove it from the
  // manager, as the destructor does.
  manager->setInteractor(cursor_.get(), view);
  viewHook_ = std::make_unique<CurveViewHook>(manager, view);
  manager->installViewHook(viewHook_.get());
  viewHook_->fit();
}

void MainPanel::setUpSummaryFields() {
  // A name that is absent or is not a text field is skipped by the cast.
  for (const char* name : kReadOnlyFields)
    if (auto* field = dynamic_cast<ZamTextField*>(getObject(name))) field->setEditable(false);
  for (const char* name : kDecimalFields)
    if (auto* field = dynamic_cast<ZamNumberField*>(getObject(name))) field->setDecimalPoint('.');
}

void MainPanel::setUpUnitMenu() {
  // Unit 1 is degrees and minutes and any other value is decimal degrees, so one entry is checked
  // and the other cleared. The entries are found by their label, accents included: a label changed
  // in the menu must be changed here too.
  const bool minutes = coordinateUnit() == 1;
  if (ZamMenuItem* item = menuItem("Degr\xE9s, minutes")) item->setChecked(minutes);
  if (ZamMenuItem* item = menuItem("Degr\xE9s, centi\xE8mes")) item->setChecked(!minutes);
}

// The legend squares take the settings' palette: 8-bit channels made 16-bit.
void MainPanel::setUpLegendColours() {
  for (int i = 0; i < 8; ++i) {
    ZamGraphic* square = getObject(("P" + std::to_string(i)).c_str());
    if (square == nullptr) continue;
    const RgbColour rgb = paletteColour(i);
    // The largest channel, 255, becomes 65280, which still fits in 16 bits.
    ZamColor* colour = getDisplay()->getColorByRGB(std::uint16_t(rgb.red * 256), std::uint16_t(rgb.green * 256),
                                                   std::uint16_t(rgb.blue * 256));
    square->setForeground(colour);
    square->setBackground(colour);
  }
  // setUpCurveArea took the palette of square 0 before the loop above coloured the squares, so the
  // background has to take it again here.
  if (ZamManager* manager = curveManager())
    if (ZamGraphic* background = manager->getObject("P0Rect")) background->setPalette(legendPalette(0));
}

ZamManager* MainPanel::curveManager() const {
  // Null until setUpCurveArea has placed the area, so callers test the result.
  return curveRectangle_ != nullptr ? curveRectangle_->getManager() : nullptr;
}

ZamPalette* MainPanel::legendPalette(int index) const {
  ZamGraphic* square = getObject(("P" + std::to_string(index)).c_str());
  // Null when the panel has no such square.
  return square != nullptr ? square->getPalette() : nullptr;
}
