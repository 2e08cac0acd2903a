// Every panel file the program carries, read from its resource block by its generated
// base: each object the program's code names is there with its class, every callback a
// gadget of the file names is bound by the base, and the toolkit writes the panel back as
// the file stands (so every entry reads with the meaning it was written with).
#include "GUI/generated/GACParams.h"
#include "GUI/generated/GAboutDlg.h"
#include "GUI/generated/GAntPanel.h"
#include "GUI/generated/GAntenneEditor.h"
#include "GUI/generated/GChartPanel.h"
#include "GUI/generated/GChooseModel.h"
#include "GUI/generated/GChooseMethod.h"
#include "GUI/generated/GEditDlg.h"
#include "GUI/generated/GEditFreq.h"
#include "GUI/generated/GEditIR5Dlg.h"
#include "GUI/generated/GEditName.h"
#include "GUI/generated/GEditPropagParam.h"
#include "GUI/generated/GEditScenarioName.h"
#include "GUI/generated/GEditStationDlg.h"
#include "GUI/generated/GEditStationER.h"
#include "GUI/generated/GMainPanel.h"
#include "GUI/generated/GPrintChartPanel.h"
#include "GUI/generated/GPrintMainPanel.h"
#include "GUI/generated/GProgress.h"
#include "GUI/generated/PanelTable.h"
#include "GUI/GuiDisplay.h"
#include "platform/Resources.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/images/ZamBitmapReaders.h"
#include "zamvistra/display/images/ZamImageReaders.h"
#include "zamvistra/graphics/ZamCallback.h"
#include "zamvistra/gadgets/ZamFrame.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One gadget a panel must hold: name is the key given to getObject(), and className must equal the
// text of the object's own class name, so an entry that names a base class fails.
struct NamedObject {
  const char* name;
  const char* className;
};

// A panel made for the test, with the view that owns it: a window of its own, or the
// window that an embedded panel is placed in.
struct MadePanel {
  // Deleting this frees the panel too, whether it is that panel or its host. Each test declares
  // its GuiDisplay before the MadePanel, so the views go while their display still exists.
  std::unique_ptr<ZamAbstractView> owner;
  // Not a second owner: for a panel with its own window it is the object that owner holds, for an
  // embedded one a child of the host, so it is valid only as long as owner is.
  ZamContainer* panel;
};

// One new object fills both members, seen once as the view to delete and once as the container to
// search. Instantiations are stored in PanelObjects::make, so the signature has to stay the same
// as embedded()'s.
template <typename Panel>
MadePanel window(ZamDisplay* display) {
  auto* panel = new Panel(display);
  return {std::unique_ptr<ZamAbstractView>(panel), panel};
}

template <typename Panel>
MadePanel embedded(ZamDisplay* display) {
  const ZamRect rect{0, 0, 800, 600};
  auto* host = new ZamGadgetContainer(display, "host", "", rect, 0, false, 0);
  // Members in a braced list are initialised from left to right, so the host already has its owner
  // when the panel's constructor runs and is freed if that constructor throws.
  return {std::unique_ptr<ZamAbstractView>(host), new Panel(host)};
}

// The printed chart's page, as the program builds it: its panel file lays out a page taller
// than the panel's default window.
MadePanel printedChartPage(ZamDisplay* display) {
  const ZamRect page{0, 0, 744, 728};
  auto* panel = new GPrintChartPanel(display, "printWindows", "", &page);
  return {std::unique_ptr<ZamAbstractView>(panel), panel};
}

struct PanelObjects {
  // Used three ways: as the trace label of a failure, as the key for findPanelEntry(), and with
  // ".zam" added as the file name that blockName() turns into a resource name. It has to match the
  // generated names exactly.
  const char* panel;
  MadePanel (*make)(ZamDisplay*);
  // Names to look up, not a full inventory: an object left out is still covered by the callback,
  // write-back and layout checks, but its name and class are not.
  std::vector<NamedObject> objects;
};

// The objects the windows' code reaches by name.
const std::vector<PanelObjects>& panels() {
  // Built on the first call and shared from then on. The rows are not compared with panelTable(),
  // so a newly generated base is checked here only once it has a row of its own; the order of the
  // rows decides only the order of the checks.
  static const std::vector<PanelObjects> table = {
      {"GAboutDlg", window<GAboutDlg>, {{"Message", "ZamMessageLabel"}, {"CloseBtn", "ZamButton"}}},
      {"GProgress",
       window<GProgress>,
       {{"ScenarioName", "ZamMessageLabel"},
        {"Phase", "ZamMessageLabel"},
        {"PBar", "ZamRectangularGauge"},
        {"Annuler", "ZamButton"}}},
      {"GEditDlg",
       window<GEditDlg>,
       {{"Prompt", "ZamMessageLabel"},
        {"ParamContainer", "ZamGadgetContainerRectangle"},
        {"Help", "ZamButton"},
        {"CalculateBtn", "ZamButton"},
        {"TerminateBtn", "ZamButton"},
        {"CancelBtn", "ZamButton"},
        {"PrevBtn", "ZamButton"},
        {"NextBtn", "ZamButton"}}},
      {"GChooseMethod",
       embedded<GChooseMethod>,
       {{"MethodSelector", "ZamSelector"},
        {"Affaiblissement", "ZamSpinBox"},
        {"SignalBruit", "ZamSpinBox"},
        {"LargeurBande", "ZamSpinBox"},
        {"Fiabilite", "ZamToggle"}}},
      {"GEditPropagParam",
       embedded<GEditPropagParam>,
       {{"Month", "ZamSpinBox"},
        {"Year", "ZamSpinBox"},
        {"Hour", "ZamSpinBox"},
        {"24Hours", "ZamToggle"},
        {"IR5", "ZamSpinBox"},
        {"UseBrakIR5", "ZamToggle"},
        {"BrakIR5Type", "ZamMessageLabel"}}},
      {"GEditStationER",
       embedded<GEditStationER>,
       {{"StationNameRect", "ZamRectangle"},
        {"Latitude", "ZamSpinBox"},
        {"Longitude", "ZamSpinBox"},
        {"UnitLat", "ZamMessageLabel"},
        {"UnitLong", "ZamMessageLabel"},
        {"LatRef", "ZamSelector"},
        {"LongRef", "ZamSelector"},
        {"Elev", "ZamSpinBox"},
        {"AntLabel", "ZamMessageLabel"},
        {"AntType", "ZamSelector"},
        {"ChooseAnt", "ZamButton"},
        {"AntTypeLabel", "ZamMessageLabel"},
        {"AntTypeMsg", "ZamMessageLabel"},
        {"AntNameLabel", "ZamMessageLabel"},
        {"AntNameMsg", "ZamMessageLabel"},
        {"OrientAntLabel", "ZamMessageLabel"},
        {"OrientAntAngle", "ZamSpinBox"},
        {"OrientAntUnit", "ZamMessageLabel"},
        {"OrientAntRef", "ZamSelector"},
        {"GainLabel", "ZamMessageLabel"},
        {"Gain", "ZamSpinBox"},
        {"GainUnit", "ZamMessageLabel"},
        {"GTypeMsg", "ZamMessageLabel"},
        {"GroundTypeRect", "ZamRectangle"},
        {"CondMsg", "ZamMessageLabel"},
        {"Cond", "ZamSpinBox"},
        {"PermMsg", "ZamMessageLabel"},
        {"Perm", "ZamSpinBox"},
        {"PuissNoiseMsg", "ZamMessageLabel"},
        {"Puiss", "ZamSpinBox"},
        {"UnitPuiss", "ZamMessageLabel"},
        {"NoiseTypeRect", "ZamRectangle"}}},
      {"GEditScenarioName",
       embedded<GEditScenarioName>,
       {{"ScenarioName", "ZamTextField"},
        {"ScenarioInfo", "ZamMessageLabel"},
        {"GroundMsg", "ZamMessageLabel"},
        {"Ground", "ZamToggle"},
        {"GTypeMsg", "ZamMessageLabel"},
        {"GroundTypeRect", "ZamRectangle"},
        {"CondMsg", "ZamMessageLabel"},
        {"CondUnitMsg", "ZamMessageLabel"},
        {"Cond", "ZamSpinBox"},
        {"PermMsg", "ZamMessageLabel"},
        {"Perm", "ZamSpinBox"}}},
      {"GEditFreq",
       embedded<GEditFreq>,
       {{"FrequenciesRect", "ZamRectangle"},
        {"CleanAll", "ZamButton"},
        {"FMin", "ZamSpinBox"},
        {"FMax", "ZamSpinBox"},
        {"FStep", "ZamSpinBox"}}},
      {"GEditStationDlg",
       window<GEditStationDlg>,
       {{"StationSheetRect", "ZamRectangle"},
        {"StationName", "ZamTextField"},
        {"StationCountry", "ZamTextField"},
        {"Latitude", "ZamSpinBox"},
        {"UnitLat", "ZamMessageLabel"},
        {"LatRef", "ZamSelector"},
        {"Longitude", "ZamSpinBox"},
        {"UnitLong", "ZamMessageLabel"},
        {"LongRef", "ZamSelector"},
        {"AddBtn", "ZamButton"},
        {"ModifyBtn", "ZamButton"},
        {"DeleteBtn", "ZamButton"},
        {"OkBtn", "ZamButton"},
        {"CancelBtn", "ZamButton"}}},
      {"GEditIR5Dlg",
       window<GEditIR5Dlg>,
       {{"IR5SheetRect", "ZamRectangle"},
        {"Month", "ZamSpinBox"},
        {"Year", "ZamSpinBox"},
        {"IR5", "ZamSpinBox"},
        {"IR5Type", "ZamSelector"},
        {"AddBtn", "ZamButton"},
        {"ModifyBtn", "ZamButton"},
        {"DeleteBtn", "ZamButton"},
        {"OkBtn", "ZamButton"},
        {"CancelBtn", "ZamButton"}}},
      {"GAntenneEditor",
       window<GAntenneEditor>,
       {{"NoteBookAntenne", "ZamNotebook"},
        {"AddBtn", "ZamButton"},
        {"ModifyBtn", "ZamButton"},
        {"DeleteBtn", "ZamButton"},
        {"CancelBtn", "ZamButton"},
        {"SelectBtn", "ZamButton"},
        {"ValidateBtn", "ZamButton"}}},
      {"GAntPanel",
       embedded<GAntPanel>,
       {{"TypeLabel", "ZamMessageLabel"},
        {"NameLabel", "ZamMessageLabel"},
        {"ParamFrame", "ZamFrame"},
        {"ParamContainer", "ZamGadgetContainerRectangle"},
        {"AntTypeRect", "ZamRectangle"},
        {"AntNameRect", "ZamRectangle"}}},
      {"GACParams",
       embedded<GACParams>,
       {{"FMin", "ZamNumberField"},
        {"FMax", "ZamNumberField"},
        {"FStep", "ZamNumberField"},
        {"AntOmni", "ZamToggle"},
        {"AzimLabel", "ZamMessageLabel"},
        {"AMinLabel", "ZamMessageLabel"},
        {"AMin", "ZamNumberField"},
        {"AMaxLabel", "ZamMessageLabel"},
        {"AMax", "ZamNumberField"},
        {"AStepLabel", "ZamMessageLabel"},
        {"AStep", "ZamNumberField"},
        {"EMin", "ZamNumberField"},
        {"EMax", "ZamNumberField"},
        {"EStep", "ZamNumberField"}}},
      {"GChooseModel", embedded<GChooseModel>, {{"AntModel", "ZamSelector"}}},
      {"GEditName",
       embedded<GEditName>,
       {{"TypeLabel", "ZamMessageLabel"},
        {"NameLabel", "ZamMessageLabel"},
        {"AntName", "ZamTextField"},
        {"AntTypeRect", "ZamRectangle"}}},
      {"GMainPanel",
       [](ZamDisplay* d) {
         // The toolbar's bitmaps are read as the program reads them.
         ZamRegisterBitmapReader("bmp", ZamReadBMPBitmap);
         // Building the panel loads its objects, so the reader must be registered first. The
         // lambda captures nothing, which lets it stand in make beside the plain functions.
         return window<GMainPanel>(d);
       },
       {{"MenuBar", "ZamMenuBar"},
        {"SaveScenarioBtn", "ZamButton"},
        {"EditScenarioBtn", "ZamButton"},
        {"CalculateBtn", "ZamButton"},
        {"ShowChartBtn", "ZamButton"},
        {"PrintBtn", "ZamButton"},
        {"NameFrame", "ZamFrame"},
        {"DateFrame", "ZamFrame"},
        {"MethodFrame", "ZamFrame"},
        {"EFrame", "ZamFrame"},
        {"RFrame", "ZamFrame"},
        {"FreqFrame", "ZamFrame"},
        {"ScenarioName", "ZamTextField"},
        {"Date", "ZamTextField"},
        {"IR5", "ZamTextField"},
        {"Emetteur", "ZamTextField"},
        {"Recepteur", "ZamTextField"},
        {"AffSB", "ZamNumberField"},
        {"BandWidth", "ZamNumberField"},
        {"PuissEmiss", "ZamNumberField"},
        {"LatE", "ZamNumberField"},
        {"LongE", "ZamNumberField"},
        {"LatR", "ZamNumberField"},
        {"LongR", "ZamNumberField"},
        {"Frequencies", "ZamScrolledStringList"},
        {"CurveMgrRectangle", "ZamRectangle"},
        {"MatrixSelector", "ZamMatrix"},
        {"P0", "ZamFilledRectangle"},
        {"P1", "ZamFilledRectangle"},
        {"P2", "ZamFilledRectangle"},
        {"P3", "ZamFilledRectangle"},
        {"P4", "ZamFilledRectangle"},
        {"P5", "ZamFilledRectangle"},
        {"P6", "ZamFilledRectangle"},
        {"P7", "ZamFilledRectangle"},
        {"HeureCurs", "ZamMessageLabel"},
        {"FreqCurs", "ZamMessageLabel"},
        {"Distance", "ZamMessageLabel"},
        {"AzimutE", "ZamMessageLabel"},
        {"AzimutR", "ZamMessageLabel"},
        {"AffSBLabel", "ZamMessageLabel"},
        {"BandWidthLabel", "ZamMessageLabel"},
        {"BandWidthUnit", "ZamMessageLabel"},
        {"PuissLabel", "ZamMessageLabel"},
        {"PuissUnit", "ZamMessageLabel"},
        {"LatRefE", "ZamMessageLabel"},
        {"LongRefE", "ZamMessageLabel"},
        {"LatRefR", "ZamMessageLabel"},
        {"LongRefR", "ZamMessageLabel"}}},
      {"GChartPanel",
       window<GChartPanel>,
       {{"FreqHourLabel", "ZamMessageLabel"},
        {"Evolution", "ZamSelector"},
        {"HScale", "ZamRectangularScale"},
        {"VScale", "ZamRectangularScale"},
        {"VLabel", "ZamMessageLabel"},
        {"HLabel", "ZamMessageLabel"},
        {"Proba", "ZamSpinBox"},
        {"FreqHour", "ZamSpinBox"},
        {"MatrixRect", "ZamRectangle"},
        {"ParamRect", "ZamRectangle"},
        {"CloseBtn", "ZamButton"},
        {"PrintBtn", "ZamButton"},
        {"HelpBtn", "ZamButton"},
        {"Histo", "ZamStairChart"}}},
      {"GPrintChartPanel",
       printedChartPage,
       {{"MatrixRect", "ZamRectangle"},
        {"VLabel", "ZamMessageLabel"},
        {"HLabel", "ZamMessageLabel"},
        {"VScale", "ZamRectangularScale"},
        {"HScale", "ZamRectangularScale"},
        {"Histo", "ZamStairChart"},
        {"Parametre", "ZamMessageLabel"},
        {"Conditions", "ZamMessageLabel"},
        {"Nom", "ZamMessageLabel"},
        {"DatePrev", "ZamMessageLabel"},
        {"DateIR5", "ZamMessageLabel"},
        {"Emetteur", "ZamMessageLabel"},
        {"Recepteur", "ZamMessageLabel"}}},
      {"GPrintMainPanel",
       window<GPrintMainPanel>,
       {{"Nom", "ZamMessageLabel"},
        {"CurveMgrRectangle", "ZamRectangle"},
        {"MatrixSelector", "ZamMatrix"},
        {"P7", "ZamFilledRectangle"},
        {"P6", "ZamFilledRectangle"},
        {"P5", "ZamFilledRectangle"},
        {"P4", "ZamFilledRectangle"},
        {"P3", "ZamFilledRectangle"},
        {"P2", "ZamFilledRectangle"},
        {"P1", "ZamFilledRectangle"},
        {"P0", "ZamFilledRectangle"},
        {"DateIR5", "ZamMessageLabel"},
        {"Methode", "ZamMessageLabel"},
        {"Distance", "ZamMessageLabel"},
        {"OndeDeSol", "ZamMessageLabel"},
        {"StationE", "ZamMessageLabel"},
        {"AngleE", "ZamMessageLabel"},
        {"PuissanceE", "ZamMessageLabel"},
        {"AntenneE", "ZamMessageLabel"},
        {"AntenneTypeE", "ZamMessageLabel"},
        {"AntenneNomE", "ZamMessageLabel"},
        {"AntenneOrientE", "ZamMessageLabel"},
        {"StationR", "ZamMessageLabel"},
        {"AngleR", "ZamMessageLabel"},
        {"TypeBruitR", "ZamMessageLabel"},
        {"AntenneR", "ZamMessageLabel"},
        {"AntenneTypeR", "ZamMessageLabel"},
        {"AntenneNomR", "ZamMessageLabel"},
        {"AntenneOrientR", "ZamMessageLabel"},
        {"DatePrev", "ZamMessageLabel"}}},
  };
  return table;
}

// Maps a file name to the name its resource block is stored under: each dot becomes "_1_" and the
// other characters are copied, so "GAboutDlg.zam" gives "GAboutDlg_1_zam".
std::string blockName(const std::string& file) {
  std::string name;
  for (char c : file) name += c == '.' ? std::string("_1_") : std::string(1, c);
  return name;
}

// The date line of a panel file's header.
std::string fileDate(const std::string& text) {
  const std::string key = "// File generated: ";
  const std::size_t at = text.find(key);
  if (at == std::string::npos) return "";
  const std::size_t start = at + key.size();
  // Stops before the line's newline. When no newline follows, find() gives npos, and npos - start
  // still exceeds what is left, so substr() takes the rest of the text.
  return text.substr(start, text.find('\n', start) - start);
}

// A panel file without its "FileName" and "Size" lines: the writer adds the one when the
// file was read by name and leaves out the other for dialogs, which take their size from
// their rectangle.
std::string withoutSizeAndName(const std::string& text) {
  std::istringstream in(text);
  std::string kept, line;
  // getline() removes the newline and each kept line gets it back, so a text with or without a
  // final newline comes out the same. rfind(key, 0) can match only at the start of the line, so an
  // indented "Size" line is kept, and the space in the key spares longer keywords.
  while (std::getline(in, line))
    if (line.rfind("FileName ", 0) != 0 && line.rfind("Size ", 0) != 0) kept += line + "\n";
  return kept;
}

// First column past the rectangle: x 10 and width 20 give 30. The width is cast before the
// addition so that the sum stays signed for an x below zero.
std::int32_t right(const ZamRect& r) { return r.x + std::int32_t(r.width); }
std::int32_t bottom(const ZamRect& r) { return r.y + std::int32_t(r.height); }

// Shared edges count as inside. In an outer box at 0,0 of 100x50, an inner one at 90,40 of 10x10
// ends at 100,50 and is held; one column wider it ends at 101 and is not. Both boxes have to be in
// the same coordinates.
bool holds(const ZamRect& outer, const ZamRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && right(inner) <= right(outer) && bottom(inner) <= bottom(outer);
}

// Text for a failure message, such as: ZamButton "CloseBtn" at 10,20 80x25. A null name is shown
// as empty, and class and position then identify the object.
std::string describe(ZamGraphic* object, const ZamRect& box) {
  const char* name = object->getName();
  std::ostringstream out;
  out << object->getClassInfo()->getName() << " \"" << (name != nullptr ? name : "") << "\" at " << box.x << ","
      << box.y << " " << box.width << "x" << box.height;
  return out.str();
}

}  // namespace

// Needs no display, only the generated table and the resources. EXPECT rather than ASSERT lets one
// run report each panel that lacks an entry or a block.
TEST(PanelLintTest, EachPanelFileIsAResourceBlockOfAGeneratedBase) {
  for (const PanelObjects& panel : panels()) {
    SCOPED_TRACE(panel.panel);
    EXPECT_NE(findPanelEntry(panel.panel), nullptr);
    EXPECT_NE(plat::findResource(blockName(std::string(panel.panel) + ".zam"), "ORZOVistraDataBlock"), nullptr);
  }
}

TEST(PanelLintTest, EveryNamedObjectIsThereWithItsClassAndEveryCallbackIsBound) {
  for (const PanelObjects& panel : panels()) {
    SCOPED_TRACE(panel.panel);
    GuiDisplay d;
    MadePanel made = panel.make(d.display.get());
    ZamContainer* container = made.panel;
    // Checked before the lookups, so a failure to read the file is reported with its own first
    // error line and not just as missing objects.
    EXPECT_TRUE(d.errors.lines.empty()) << (d.errors.lines.empty() ? "" : d.errors.lines[0]);
    for (const NamedObject& object : panel.objects) {
      SCOPED_TRACE(object.name);
      ZamGraphic* graphic = container->getObject(object.name);
      // ASSERT, as the next line dereferences the pointer: the first missing object ends the whole
      // test, while a wrong class is reported and the loop goes on.
      ASSERT_NE(graphic, nullptr);
      EXPECT_STREQ(graphic->getClassInfo()->getName(), object.className);
    }
    int bound = 0;
    for (ZamGraphic* graphic : container->getObjects()) {
      // Only callbacks under the generic symbol are looked at. The result may be null for an
      // object with none, which the loop condition tests before it asks for the size.
      const auto* callbacks = graphic->getCallbacks(ZamGraphicSymbols::get().genericCallback);
      for (std::size_t i = 0; callbacks != nullptr && i < callbacks->size(); ++i) {
        ZamSymbol* name = (*callbacks)[i]->getName();
        ASSERT_NE(name, nullptr);
        SCOPED_TRACE(name->getName());
        // The file gives a callback by name, and the panel's holder resolves that name to a
        // function; null here means a gadget whose callback has nothing to call.
        EXPECT_NE(container->getHolder()->getCallback(name->getName()), nullptr);
        ++bound;
      }
    }
    // Compares presence, not numbers, since bound counts one for each use of a callback.
    // GAntPanel's entry has no callbacks, so its gadgets must name none; GAboutDlg's has one, so
    // at least one gadget must use it.
    EXPECT_EQ(bound > 0, !findPanelEntry(panel.panel)->callbacks.empty());
  }
}

// Takes the stored text straight from the resource, builds the panel from the generated base,
// writes it out and compares the two texts. An entry the reader drops or the writer words
// differently shows up as a differing line.
TEST(PanelLintTest, EachPanelFileIsWrittenBackAsItStands) {
  for (const PanelObjects& panel : panels()) {
    SCOPED_TRACE(panel.panel);
    const plat::ResourceEntry* block =
        plat::findResource(blockName(std::string(panel.panel) + ".zam"), "ORZOVistraDataBlock");
    ASSERT_NE(block, nullptr);
    // The file's text begins four bytes into the block, so the block must hold at least four. The
    // length is passed explicitly, so the data needs no terminating zero.
    const std::string text(reinterpret_cast<const char*>(block->data) + 4, block->size - 4);
    GuiDisplay d;
    MadePanel made = panel.make(d.display.get());
    std::ostringstream out;
    // The file's own date is handed back to the writer, so that the header's date line does not
    // make the comparison fail.
    made.panel->write(out, fileDate(text).c_str());
    EXPECT_EQ(withoutSizeAndName(out.str()), withoutSizeAndName(text));
  }
}

// What a gadget draws (its bounding box: a scrolled list's bars lie outside the rectangle
// its file gives) stays inside the panel, and a gadget placed in a frame stays inside that
// frame: nothing is cut off at a window's edge or runs across a frame's line.
TEST(PanelLintTest, EveryObjectLiesWholeInsideItsPanelAndTheFrameItStartsIn) {
  for (const PanelObjects& panel : panels()) {
    SCOPED_TRACE(panel.panel);
    GuiDisplay d;
    MadePanel made = panel.make(d.display.get());
    // The panel's box carries its own position, while its objects are placed relative to its
    // corner, so only the size is taken over and the limit starts at 0,0.
    const ZamRect area = made.panel->boundingBox();
    const ZamRect local{0, 0, area.width, area.height};
    std::vector<ZamRect> frames;
    // Frames are gathered in a pass of their own, since a gadget may come before its frame in the
    // list of objects.
    for (ZamGraphic* object : made.panel->getObjects()) {
      ZamRect box;
      object->boundingBox(box, nullptr);
      if (dynamic_cast<ZamFrame*>(object) != nullptr) frames.push_back(box);
    }
    for (ZamGraphic* object : made.panel->getObjects()) {
      ZamRect box;
      object->boundingBox(box, nullptr);
      EXPECT_TRUE(holds(local, box)) << describe(object, box) << " in a panel of " << area.width << "x" << area.height;
      // A frame is checked against the panel only, not against other frames.
      if (dynamic_cast<ZamFrame*>(object) != nullptr) continue;
      // A gadget belongs to a frame when its top left corner lies strictly inside it, so one that
      // starts on the frame's line is not tested. With a frame at 10,10 of 100x50, a gadget at
      // 20,20 of 95x10 starts inside and ends at 115, past the frame's 110, and fails. A corner
      // inside several frames is tested against each of them.
      for (const ZamRect& frame : frames)
        if (box.x > frame.x && box.y > frame.y && box.x < right(frame) && box.y < bottom(frame)) {
          EXPECT_TRUE(holds(frame, box)) << describe(object, box) << " starts in the frame at " << frame.x << ","
                                         << frame.y << " " << frame.width << "x" << frame.height;
        }
    }
  }
}
