/*
 * Builds the objects of the main window at fixed pixel positions and adds them to the panel it is
 * given. layOutMainPanel calls one helper for each region, from the menu bar and toolbar at the
 * top to the left column, the curve area and the right column. Menus, buttons and the frequency
 * list refer to their actions by callback name, and many objects are added under a name of their
 * own. The regions share no state but the constants below, so moving one means checking its
 * neighbours' coordinates.
 */
#include "tools/panels/MainPanelLayout.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamFrame.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamToolTip.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/lists/ZamScrolledStringList.h"
#include "zamvistra/graphics/ZamCallback.h"
#include "zamvistra/graphics/charts/ZamRectangularScale.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"
#include "zamvistra/graphics/shapes/ZamReliefLine.h"
#include "zamvistra/menus/ZamMenuBar.h"
#include "zamvistra/menus/ZamMenuItem.h"
#include "zamvistra/menus/ZamPopupMenu.h"
#include "zamvistra/menus/matrix/ZamLabelMatrixItem.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// The window opens at its minimum size, 784 x 529, whose room for scroll bars leaves
// 768 x 513 to the objects: everything lies inside that.
constexpr int kPanelWidth = 768;
constexpr std::uint16_t kFieldThickness = 2;
constexpr std::int32_t kRowHeight = 22;

// The left column of summary frames, the curve area and the right column.
constexpr std::int32_t kLeftX = 8;
constexpr std::uint32_t kLeftWidth = 236;
// The inner edges of the left column's frames.
constexpr std::int32_t kInnerX = 16;
// 8 + 236 - 8 = 236, which leaves 8 pixels inside the frame's right edge at 244, as kInnerX does
// on the left.
constexpr std::int32_t kInnerRight = kLeftX + std::int32_t(kLeftWidth) - 8;
constexpr std::int32_t kCurveX = 284;
constexpr std::int32_t kCurveY = 76;
constexpr std::uint32_t kCurveWidth = 318;
// The area ends at y 76 + 360 = 436, level with the bottom of the frequency frame in
// addFrequencyList.
constexpr std::uint32_t kCurveHeight = 360;
constexpr std::int32_t kRightX = 612;
// The column runs from 612 to 762, inside the panel's 768, and starts 10 pixels after the curve
// area, which ends at 284 + 318 = 602.
constexpr std::uint32_t kRightWidth = 150;

// The legend: a header row and eight ranges, P7 (90-100 %) at the top.
constexpr std::uint32_t kLegendColumn[] = {52, 44, 52};
// With the header the legend has nine rows, 9 * 17 + 2 = 155 pixels high, so it ends at y 213,
// before the frequency frame at 220.
constexpr std::uint32_t kLegendRowHeight = 17;
constexpr std::int32_t kLegendY = 58;

// One line of a menu, turned into a menu item by makeMenu. The accelerator text and the key with
// its modifiers are separate: the text is what is shown, so the two must be kept in agreement by
// hand. A subMenu that is not empty makes the entry a cascade.
struct Entry {
  const char* label;     // none: a separator
  const char* callback;  // none: no callback (a cascade title)
  const char* accelerator = nullptr;
  std::uint16_t key = 0;
  std::uint16_t modifiers = 0;
  bool radio = false;
  bool checked = false;
  std::vector<Entry> subMenu = {};
};

// One title of the menu bar with the entries that drop down from it.
struct Title {
  const char* label;
  std::vector<Entry> entries;
};

// The control code of a capital letter: 'A' gives 1 and 'N' gives 14. A small letter would give
// another number, so callers pass capitals.
constexpr std::uint16_t ctrl(char letter) { return std::uint16_t(letter - 'A' + 1); }

// Builds an ordinary entry. Without a letter the key stays 0, which makeMenu takes as no
// accelerator key.
Entry command(const char* label, const char* callback, const char* accelerator = nullptr, char letter = 0) {
  Entry entry{label, callback, accelerator};
  if (letter != 0) {
    entry.key = ctrl(letter);
    entry.modifiers = ZamControlMask;
  }
  return entry;
}

// The table is built on the first call and reused after that. Accented letters are written as
// single-byte escapes. A literal is cut in two where the next letter is also a hexadecimal digit,
// as in "Donn\xE9" "es", because the escape would otherwise take in the "e" as well.
const std::vector<Title>& menus() {
  static const std::vector<Title> titles = {
      {"^Fichier",
       {command("^Nouvelle Liaison...", "onNewScenario", "Ctrl+N", 'N'),
        command("^Ouvrir une liaison...", "onLoadScenario", "Ctrl+O", 'O'),
        command("^Fermer", "onCloseScenario", "Ctrl+F", 'F'), Entry{nullptr, nullptr},
        command("^Enregistrer la liaison", "onSaveScenario", "Ctrl+S", 'S'),
        command("Enregistrer la liaison ^sous...", "onSaveScenarioAs"),
        command("S^upprimer la liaison courante", "onDeleteScenario"), Entry{nullptr, nullptr},
        command("^Imprimer", "onPrint", "Ctrl+P", 'P'), Entry{nullptr, nullptr},
        command("^Quitter", "onQuit", "Ctrl+Q", 'Q')}},
      {"^Liaison",
       {Entry{"^Modifier",
              nullptr,
              nullptr,
              0,
              0,
              false,
              false,
              {command("Le ^nom...", "onEditName"), command("Les ^param\xE8tres de propagation...", "onEditParam"),
               command("La ^m\xE9thode de calcul...", "onEditMethod"), command("L'\xE9m^etteur...", "onEditE"),
               command("Le ^r\xE9"
                       "cepteur...",
                       "onEditR"),
               command("Les ^fr\xE9quences...", "onEditFreq")}},
        command("^Calculer", "onCalculate", "Ctrl+G", 'G'),
        command("^Tableau et Graphique", "onShowChart", "Ctrl+H", 'H')}},
      {"^Donn\xE9"
       "es",
       {command("Antennes", "onEditAnt", "Ctrl+A", 'A'), command("S^tations", "onEditStation", "Ctrl+T", 'T'),
        command("Indice Solaire ^IR5", "onEditIR5", "Ctrl+I", 'I')}},
      {"^Param\xE8tres",
       {Entry{"Degr\xE9s, centi\xE8mes", "onChangeUnit", nullptr, 0, 0, true, true},
        Entry{"Degr\xE9s, minutes", "onChangeUnit", nullptr, 0, 0, true, false}, Entry{nullptr, nullptr},
        command("Revenir aux couleurs par d\xE9"
                "faut",
                "onChangePalette")}},
      {"^Aide",
       {Entry{"Aide", "onHelp", "F1", ZamKeyF1, 0}, command("Sommaire de l'aide", "onSummary"), Entry{nullptr, nullptr},
        command("A propos de Halvane...", "onAbout")}},
  };
  return titles;
}

// Creates the menu from its labels alone, then goes through the entries again to complete each
// item. Item i belongs to entry i, so separators must keep their place in the label list as null
// pointers.
ZamPopupMenu* makeMenu(ZamDisplay* display, const std::vector<Entry>& entries) {
  std::vector<const char*> labels;
  for (const Entry& entry : entries) labels.push_back(entry.label);
  auto* menu = new ZamPopupMenu(display, std::uint16_t(labels.size()), labels.data());
  for (std::uint16_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    ZamMenuItem* item = menu->getItem(i);
    // A separator has nothing more to set.
    if (entry.label == nullptr) continue;
    if (entry.callback != nullptr) item->setCallbackName(ZamGetSymbol(entry.callback, 1));
    if (entry.accelerator != nullptr) item->setAcceleratorText(entry.accelerator);
    if (entry.key != 0) {
      item->setAcceleratorKey(entry.key);
      item->setAcceleratorModifiers(entry.modifiers);
    }
    // Only radio entries have their checked state applied; on any other entry the checked field
    // has no effect.
    if (entry.radio) {
      item->setRadio(true);
      item->setChecked(entry.checked);
    }
    // The same function builds the cascade, so entries can be nested to any depth.
    if (!entry.subMenu.empty()) item->setSubMenu(makeMenu(display, entry.subMenu), false);
  }
  return menu;
}

// The bar has no constructor from items: it is read from its own file form.
ZamMenuBar* makeMenuBar(ZamDisplay* display) {
  // The text form of the bar is written to memory and read straight back. It starts with the
  // position, the size and the flags, then the number of titles, then the items themselves.
  std::ostringstream out;
  ZamOutputFile output(out, nullptr);
  const std::vector<Title>& titles = menus();
  // Every title on the left, "Aide" too, as users of such programs expect.
  out << "0 0 " << kPanelWidth << " 22 F" << (ZamAbstractMenu::kItemsRead | ZamMenuBar::kNotFlushRight) << " 0 "
      << titles.size();
  // One item must be written for every title counted in the header above. Each item lives for one
  // pass of the loop; the bar gets its own from the text.
  for (const Title& title : titles) {
    ZamMenuItem item;
    item.setLabel(title.label, true);
    item.setSubMenu(makeMenu(display, title.entries), false);
    item.write(output);
  }
  // The text is copied here, so all items must have been written by now.
  std::istringstream in(out.str());
  ZamInputFile input(display, in, nullptr);
  return new ZamMenuBar(input, display->getDefaultPalette());
}

// Ties a graphic to an action by name. The name becomes a symbol just as in makeMenu, so a toolbar
// button and a menu entry that both say "onPrint" name the same action.
void bind(ZamGraphic* graphic, const char* callback) {
  graphic->setCallback(ZamGraphicSymbols::get().genericCallback, ZamGetSymbol(callback, 1), nullptr);
}

// One toolbar button; x is its left edge in pixels, while the top and the size are common to all.
struct Tool {
  const char* name;  // none: an unnamed button
  const char* bitmap;
  const char* tip;
  const char* callback;
  std::int32_t x;
};

// Buttons in a group touch, 26 pixels apart, and a new group starts 34 pixels after the previous
// button, leaving a gap of 8: 6, 32, 58, then 92. A button inserted in the table means shifting
// every x after it.
void addToolbar(ZamGadgetContainer* panel) {
  constexpr std::int32_t kTop = 26;
  constexpr std::uint32_t kSize = 26;
  static const Tool tools[] = {
      {nullptr, "New.bmp", "Nouvelle liaison (Ctrl+N)", "onNewScenario", 6},
      {nullptr, "Open.bmp", "Ouvrir une liaison (Ctrl+O)", "onLoadScenario", 32},
      {"SaveScenarioBtn", "Save.bmp", "Enregistrer la liaison (Ctrl+S)", "onSaveScenario", 58},
      {"EditScenarioBtn", "Edit.bmp", "Editer la liaison (pas \xE0 pas)", "onEditScenario", 92},
      {"CalculateBtn", "Go.bmp", "Calculer (Ctrl+G)", "onCalculate", 118},
      {"ShowChartBtn", "Chart.bmp", "Tableau et graphique (Ctrl+H)", "onShowChart", 144},
      {nullptr, "Antenne.bmp", "Editer les antennes (Ctrl+A)", "onEditAnt", 178},
      {nullptr, "Station.bmp", "Editer les stations (Ctrl+T)", "onEditStation", 204},
      {nullptr, "IR5.bmp", "Editer les indices solaires IR5 (Ctrl+I)", "onEditIR5", 230},
      {"PrintBtn", "Print.bmp", "Imprimer (Ctrl+P)", "onPrint", 264},
      {nullptr, "Help.bmp", "Aide (F1)", "onHelp", 298},
  };
  ZamDisplay* display = panel->getDisplay();
  for (const Tool& tool : tools) {
    auto* button = new ZamButton(display, "", ZamRect{tool.x, kTop, kSize, kSize}, 2);
    ZamBitmap* bitmap = display->getBitmap(tool.bitmap);
    // The file is read only when the display does not already have a bitmap under that name.
    button->setBitmap(bitmap != nullptr ? bitmap : display->readBitmap(tool.bitmap));
    button->setNamedProperty(new ZamToolTip(tool.tip, 4, 2, ZamGadgetSymbols::get().toolTip));
    bind(button, tool.callback);
    if (tool.name != nullptr)
      panel->addObject(tool.name, button, false);
    else
      panel->addObject(button, false);
  }
  // The buttons end at y 26 + 26 = 52, so the line at 55 lies between them and the first frames at
  // 58.
  panel->addObject("ToolbarLine", new ZamReliefLine(display, ZamPoint{0, 55}, ZamPoint{kPanelWidth, 55}, 1), false);
}

// Adds a label, under a name when one is given and anonymously when name is null.
ZamMessageLabel* label(ZamGadgetContainer* panel, const char* name, const char* text, const ZamRect& rect,
                       std::uint32_t alignment = ZamMessageLabel::kLeft) {
  auto* gadget = new ZamMessageLabel(panel->getDisplay(), text, rect, alignment, 0, nullptr);
  if (name != nullptr)
    panel->addObject(name, gadget, false);
  else
    panel->addObject(gadget, false);
  return gadget;
}

void textField(ZamGadgetContainer* panel, const char* name, const ZamRect& rect) {
  panel->addObject(name, new ZamTextField(panel->getDisplay(), "", rect, kFieldThickness), false);
}

// A read-only number: a decimal one shows the program's '.' whatever the locale.
void numberField(ZamGadgetContainer* panel, const char* name, const ZamRect& rect, bool decimal) {
  // Starts at zero and shows whole numbers unless decimal is set.
  auto* field = new ZamNumberField(panel->getDisplay(), 0, rect, kFieldThickness);
  if (decimal) {
    // These settings are passed as named values: the constructor gives the name, the assignment
    // the type and content. Hence the cast of the precision to an unsigned 32-bit number below.
    ZamValue mode("floatMode");
    mode = true;
    field->applyValue(mode);
    ZamValue precision("precision");
    precision = std::uint32_t(2);
    field->applyValue(precision);
    // Every decimal shown: 12.30 in degrees and minutes is 12 degrees 30 minutes.
    ZamValue padded("padright");
    padded = true;
    field->applyValue(padded);
  }
  field->setAlignment(ZamMessageLabel::kRight);
  panel->addObject(name, field, false);
}

// Frames of the left column share their x and width, so callers choose only the vertical place and
// height.
void frame(ZamGadgetContainer* panel, const char* name, const char* text, std::int32_t y, std::uint32_t height) {
  panel->addObject(name, new ZamFrame(panel->getDisplay(), text, ZamRect{kLeftX, y, kLeftWidth, height}, 1, 2, nullptr),
                   false);
}

// One station: its name, then latitude and longitude with their hemispheres.
void stationFrame(ZamGadgetContainer* panel, const char* frameName, const char* title, const char* suffix,
                  const char* station, std::int32_t y) {
  // The rows start 18, 42 and 66 pixels below the frame's top, and the last ends at 88, inside the
  // height of 94.
  frame(panel, frameName, title, y, 94);
  // The suffix keeps the names of the two stations apart: "E" gives LatE, LatRefE, LongE and
  // LongRefE.
  const std::string s = suffix;
  textField(panel, station, ZamRect{kInnerX, y + 18, kInnerRight - kInnerX, kRowHeight});
  label(panel, nullptr, "Latitude :", ZamRect{16, y + 42, 70, kRowHeight});
  numberField(panel, ("Lat" + s).c_str(), ZamRect{90, y + 42, 80, kRowHeight}, true);
  label(panel, ("LatRef" + s).c_str(), "", ZamRect{176, y + 42, 66, kRowHeight});
  label(panel, nullptr, "Longitude :", ZamRect{16, y + 66, 70, kRowHeight});
  numberField(panel, ("Long" + s).c_str(), ZamRect{90, y + 66, 80, kRowHeight}, true);
  label(panel, ("LongRef" + s).c_str(), "", ZamRect{176, y + 66, 66, kRowHeight});
}

// Stacks the frames 4 pixels apart: the first covers y 58 to 104 and the next starts at 108. A
// change in one height therefore moves everything below it, down to the three plain lines that end
// at 508, just inside the 513 available.
void addSummary(ZamGadgetContainer* panel) {
  frame(panel, "NameFrame", "^Nom", 58, 46);
  textField(panel, "ScenarioName", ZamRect{kInnerX, 76, kInnerRight - kInnerX, kRowHeight});

  frame(panel, "DateFrame", "Date et IR5", 108, 46);
  textField(panel, "Date", ZamRect{kInnerX, 126, 138, kRowHeight});
  // Placed from the right edge: the label covers x 156 to 188 and its field 192 to 236, clear of
  // the date field, which ends at 154.
  label(panel, nullptr, "IR5 :", ZamRect{kInnerRight - 80, 126, 32, kRowHeight}, ZamMessageLabel::kRight);
  textField(panel, "IR5", ZamRect{kInnerRight - 44, 126, 44, kRowHeight});

  frame(panel, "MethodFrame", "^M\xE9thode", 158, 94);
  const char* const rows[][4] = {{"AffSBLabel", "AffSB", "AffSBUnit", "dB"},
                                 {"BandWidthLabel", "BandWidth", "BandWidthUnit", ""},
                                 {"PuissLabel", "PuissEmiss", "PuissUnit", ""}};
  // Each row of the table gives the label's name, the field's name, the unit's name and the unit's
  // first text. Only the third field shows decimals.
  for (int i = 0; i < 3; ++i) {
    const std::int32_t y = 176 + 24 * i;
    label(panel, rows[i][0], "", ZamRect{16, y, 104, kRowHeight});
    numberField(panel, rows[i][1], ZamRect{122, y, 64, kRowHeight}, i == 2);
    label(panel, rows[i][2], rows[i][3], ZamRect{190, y, kInnerRight - 190, kRowHeight});
  }

  stationFrame(panel, "EFrame", "^Emetteur", "E", "Emetteur", 256);
  stationFrame(panel, "RFrame",
               "^R\xE9"
               "cepteur",
               "R", "Recepteur", 354);

  const char* const lines[][2] = {{"Distance :", "Distance"},
                                  {"Azimut vu de l'\xE9metteur :", "AzimutE"},
                                  {"Azimut vu du r\xE9"
                                   "cepteur :",
                                   "AzimutR"}};
  for (int i = 0; i < 3; ++i) {
    const std::int32_t y = 454 + 18 * i;
    label(panel, nullptr, lines[i][0], ZamRect{kLeftX, y, 150, 18});
    label(panel, lines[i][1], "", ZamRect{160, y, 84, 18});
  }
}

// Lays out the rectangle of the curves with a frequency scale along its left side and an hour
// scale under it. Both scales take their place and length from the rectangle's constants, so they
// follow when it is moved or resized.
void addCurveArea(ZamGadgetContainer* panel) {
  ZamDisplay* display = panel->getDisplay();
  label(panel, nullptr, "MHz", ZamRect{kCurveX - 34, 58, 32, 18}, ZamMessageLabel::kRight);
  panel->addObject("CurveMgrRectangle", new ZamRectangle(display, ZamRect{kCurveX, kCurveY, kCurveWidth, kCurveHeight}),
                   false);
  auto* frequencies = new ZamRectangularScale(display, ZamPoint{kCurveX - 1, kCurveY + std::int32_t(kCurveHeight)},
                                              kCurveHeight, 20, 1, 5, 3, 8, 1);
  // Twenty labels from 2 to 40 lie (40 - 2) / 19 = 2 apart.
  frequencies->setValues(20, 2, 40, "%4.f");
  panel->addObject("FreqScale", frequencies, false);
  auto* hours = new ZamRectangularScale(display, ZamPoint{kCurveX, kCurveY + std::int32_t(kCurveHeight) + 1},
                                        kCurveWidth, 13, 1, 5, 3, 1, 8);
  // Thirteen labels from 0 to 24 lie 24 / 12 = 2 hours apart.
  hours->setValues(13, 0, 24, "%4.f");
  panel->addObject("HourScale", hours, false);
  // Half the curve width less half the label's 80 pixels centres it: 284 + 159 - 40 = 403.
  label(panel, nullptr, "Heure (TU)", ZamRect{kCurveX + std::int32_t(kCurveWidth) / 2 - 40, 456, 80, 18},
        ZamMessageLabel::kCentre);

  label(panel, nullptr, "Curseur :", ZamRect{kCurveX, 482, 60, 20});
  label(panel, "HeureCurs", "0h00", ZamRect{kCurveX + 62, 482, 50, 20});
  label(panel, "FreqCurs", "0.0 MHz", ZamRect{kCurveX + 116, 482, 90, 20});
}

// The legend's default colours: the settings' first palette.
constexpr int kLegendColours[8][3] = {{255, 255, 255}, {0, 255, 255}, {0, 167, 255}, {152, 242, 0},
                                      {255, 255, 0},   {255, 165, 0}, {255, 0, 0},   {195, 0, 101}};

void addLegend(ZamGadgetContainer* panel) {
  ZamDisplay* display = panel->getDisplay();
  // 52 + 44 + 52 + 2 = 150, the same as kRightWidth, so the legend lines up with the frequency
  // frame below.
  const std::uint32_t width = kLegendColumn[0] + kLegendColumn[1] + kLegendColumn[2] + 2;
  auto* matrix = new ZamMatrix(display, ZamRect{kRightX, kLegendY, width, 9 * kLegendRowHeight + 2}, 3, 9,
                               kLegendColumn[0], kLegendRowHeight, 1, nullptr);
  for (std::uint16_t c = 0; c < 3; ++c) matrix->resizeColumn(std::uint16_t(c + 1), kLegendColumn[c]);
  const char* const header[] = {"min. (%)", "Couleur", "max. (%)"};
  for (std::uint16_t c = 0; c < 3; ++c) matrix->set(c, 0, new ZamLabelMatrixItem(header[c]));
  for (std::uint16_t row = 1; row <= 8; ++row) {
    // Row 1 gives 90 to 100 and row 7 gives 30 to 40, in steps of ten. Row 8 is set apart because
    // it takes in everything from 0 to 30.
    const int low = row == 8 ? 0 : 100 - 10 * row;
    const int high = row == 8 ? 30 : 110 - 10 * row;
    matrix->set(0, row, new ZamLabelMatrixItem(std::to_string(low).c_str()));
    matrix->set(2, row, new ZamLabelMatrixItem(std::to_string(high).c_str()));
  }
  matrix->setFixedRowCount(1);
  panel->addObject("MatrixSelector", matrix, false);
  // The squares over the "Couleur" column: P7 in the first range row, P0 in the last.
  for (int i = 7; i >= 0; --i) {
    // Range 7 goes to row 1 and range 0 to row 8. The same i selects the colour, so kLegendColours
    // runs from the lowest range to the highest.
    const int row = 8 - i;
    const std::int32_t x = kRightX + 1 + std::int32_t(kLegendColumn[0]) + 4;
    // The square is 6 pixels lower than its row and starts 3 down, which centres it: in row 1 it
    // covers y 79 to 90. Across, 4 pixels stay free on either side.
    const std::int32_t y = kLegendY + 1 + row * std::int32_t(kLegendRowHeight) + 3;
    // Colour parts are widened from 8 to 16 bits: 255 becomes 65280, which still fits.
    ZamColor* colour =
        display->getColorByRGB(std::uint16_t(kLegendColours[i][0] * 256), std::uint16_t(kLegendColours[i][1] * 256),
                               std::uint16_t(kLegendColours[i][2] * 256));
    ZamPalette* palette = display->getPalette(colour, colour, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
    auto* square = new ZamFilledRectangle(display, ZamRect{x, y, kLegendColumn[1] - 8, kLegendRowHeight - 6}, palette);
    // The squares are objects of their own, named P7 to P0, and not cells of the matrix. Their
    // positions repeat its geometry and must change along with it.
    panel->addObject(("P" + std::to_string(i)).c_str(), square, false);
  }
}

void addFrequencyList(ZamGadgetContainer* panel) {
  ZamDisplay* display = panel->getDisplay();
  panel->addObject("FreqFrame",
                   new ZamFrame(display, "^Fr\xE9q.(MHz)", ZamRect{kRightX, 220, kRightWidth, 216}, 1, 2, nullptr),
                   false);
  // The list starts empty and sits 8 pixels inside the frame at the sides and the bottom: it ends
  // at y 428, the frame at 436.
  auto* list = new ZamScrolledStringList(display, ZamRect{kRightX + 8, 238, kRightWidth - 16, 190}, nullptr, 0, 2);
  // The same action as the menu entry for the frequencies.
  bind(list, "onEditFreq");
  panel->addObject("Frequencies", list, false);
}

}  // namespace

// Expects a panel whose display is ready, since every helper creates its objects on that display.
void layOutMainPanel(ZamGadgetContainer* panel) {
  panel->addObject("MenuBar", makeMenuBar(panel->getDisplay()), false);
  addToolbar(panel);
  addSummary(panel);
  addCurveArea(panel);
  addLegend(panel);
  addFrequencyList(panel);
}
