// The step of one end of the link: its gadgets by method and end, the catalogue station
// and the typed position, every checked field with its message, the antenna, its
// orientation and its ground, and what is written to the link.
#include "GUI/linkeditor/EditStationER.h"

#include "GUI/BuildTree.h"
#include "GUI/linkeditor/AntennaChooser.h"
#include "GUI/common/AngleField.h"
#include "GUI/common/ComboBox.h"
#include "GUI/common/StepFields.h"
#include "GUI/linkeditor/LinkEditor.h"
#include "GUI/DrawnPanel.h"
#include "GUI/GuiDisplay.h"
#include "GUI/OneStepAngles.h"
#include "model/Catalogues.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "platform/ScratchDirectory.h"
#include "platform/headless/HeadlessBackend.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/ZamToolTip.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTransmitter = 1;
constexpr int kReceiver = 0;
constexpr double kTolerance = 1e-4;

// The step in a window of its own over a link, with the sample catalogues (and the
// stations added to them) and the unit.
struct StationStep {
  StationStep(GuiDisplay& d, Link* link, int end, int unit = 0, const std::vector<StationListNode>& added = {})
      : window((prepare(unit, added), d.display.get()), "Main", "Principale", ZamRect{0, 0, 600, 400}, 0, true, 0),
        panel(new EditStationER(&window, nullptr, link, end)) {}
  static void prepare(int unit, const std::vector<StationListNode>& added = {}) {
    loadCatalogues(builtFile("/data"));
    for (const StationListNode& station : added) currentStationList().add(std::make_unique<StationListNode>(station));
    theSettings().angleUnit = unit;
  }
  ZamSpinBox* box(const char* name) const { return dynamic_cast<ZamSpinBox*>(panel->getObject(name)); }
  ZamNumberField* field(const char* name) const { return dynamic_cast<ZamNumberField*>(box(name)->getObject(0)); }
  ComboBox* list(const char* name) const { return dynamic_cast<ComboBox*>(panel->getObject(name)); }
  std::string label(const char* name) const {
    auto* shown = dynamic_cast<ZamMessageLabel*>(panel->getObject(name));
    return shown != nullptr ? shown->getLabel() : "(none)";
  }
  std::string listText(const char* name) const { return list(name)->ZamTextField::getLabel(); }
  double value(const char* name) const {
    bool error = true;
    const double read = field(name)->getFloatValue(error);
    EXPECT_FALSE(error) << name;
    return read;
  }
  // The integer of an integer field (the permittivity, the gain).
  int intValue(const char* name) const {
    bool error = true;
    const int read = field(name)->getIntValue(error);
    EXPECT_FALSE(error) << name;
    return read;
  }
  // Types a text in a field, as the keyboard does, without validating it.
  void type(const char* name, const char* text) { field(name)->setLabel(text, false); }
  // Keys pressed in a field emptied first, one character each.
  void typeKeys(const char* name, const char* text) {
    field(name)->setLabel("", false);
    panel->setFocus(box(name));
    for (const char* c = text; *c != '\0'; ++c) GuiDisplay::key(panel, std::uint16_t(static_cast<unsigned char>(*c)));
  }
  void select(const char* selector, int index) {
    auto* set = dynamic_cast<ZamSelector*>(panel->getObject(selector));
    set->setSelected(set->getObjects()[std::size_t(index)]);
  }
  int selected(const char* selector) const {
    return dynamic_cast<ZamSelector*>(panel->getObject(selector))->getSelectedIndex();
  }
  // The step applied; when a message is expected (not null) it must refuse with that
  // message. What apply returned.
  int applyExpecting(const char* message) {
    std::string shown;
    if (message != nullptr) GuiDisplay::answerMessage(shown);
    const int result = panel->apply();
    if (message != nullptr) {
      EXPECT_EQ(result, -1);
      EXPECT_EQ(shown, message);
    }
    return result;
  }
  ZamGadgetContainer window;
  EditStationER* panel;
};

const StationListNode& catalogueStation(const char* key) {
  const StationListNode* station = currentStationList().find(key);
  EXPECT_NE(station, nullptr) << key;
  static const StationListNode none;
  return station != nullptr ? *station : none;
}

// The catalogue key of the first station and of the second, as the list shows them.
std::string keyAt(std::size_t index) {
  const AppString* key = currentStationList().stations().keyAt(index);
  return key != nullptr ? key->c_str() : "";
}

Link signalToNoiseLink() {
  Link link;
  link.setMethod(kMethodSnr);
  return link;
}

// An antenna of the catalogues: odd categories are ITU-R ones.
void catalogueAntenna(LinkStation& end, int category) {
  end.setConstantGain(0);
  end.setAntenna(Antenna(category, "Dip\xF4le", "Horizontal", 0));
}

}  // namespace

TEST(EditStationERTest, EachEndAndMethodShowsItsOwnGadgets) {
  const char* const antenna[] = {"AntType", "ChooseAnt", "OrientAntAngle", "Gain", "PuissNoiseMsg"};
  struct Case {
    const char* name;
    int method;
    int end;
    bool power, noise;
    const char* antennaLabel;
  };
  const Case cases[] = {
      {"loss, transmitter", kMethodLoss, kTransmitter, false, false, "(none)"},
      {"loss, receiver", kMethodLoss, kReceiver, false, false, "(none)"},
      {"signal/noise, transmitter", kMethodSnr, kTransmitter, true, false, "Antenne \xE9mission :"},
      {"signal/noise, receiver", kMethodSnr, kReceiver, false, true,
       "Antenne de r\xE9"
       "ception :"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    GuiDisplay d;
    Link link;
    link.setMethod(row.method);
    StationStep s(d, &link, row.end);
    const bool snr = row.method != kMethodLoss;
    for (const char* name : antenna) EXPECT_EQ(s.panel->getObject(name) != nullptr, snr) << name;
    ASSERT_NE(s.list("StationName"), nullptr);
    const auto* tip =
        dynamic_cast<const ZamToolTip*>(s.list("StationName")->getNamedProperty(ZamGadgetSymbols::get().toolTip));
    ASSERT_NE(tip, nullptr) << "the list keeps the tip of the place it took";
    EXPECT_EQ(tip->getText(),
              "Pour d\xE9"
              "finir une nouvelle station, utilisez l'\xE9"
              "diteur de stations");
    EXPECT_NE(s.box("Latitude"), nullptr);
    EXPECT_NE(s.box("Elev"), nullptr);
    EXPECT_EQ(s.box("Puiss") != nullptr, row.power);
    EXPECT_EQ(s.list("NoiseType") != nullptr, row.noise);
    EXPECT_EQ(s.label("AntLabel"), row.antennaLabel);
    // The ground shows only under an ITU-R antenna.
    EXPECT_EQ(s.panel->getObject("Cond"), nullptr);
    EXPECT_EQ(s.panel->getObject("GroundType"), nullptr);
  }
}

// The stations are offered in the catalogue's order, that of their keys' bytes (name, then
// country; an accented letter after every plain one); each item is the station's catalogue
// key and chooses that station.
TEST(EditStationERTest, TheStationsAreOfferedInTheCataloguesOrder) {
  GuiDisplay d;
  StationStep::prepare(0);
  StationList& stations = currentStationList();
  stations.clear();
  const struct {
    const char *name, *country;
  } offered[] = {{"Lima", ""},
                 {"Lima", "P\xE9rou"},
                 {"Noum\xE9"
                  "a",
                  "France"},
                 {"N\xEEmes", "France"},
                 {"Zurich", "Suisse"},
                 {"\xC9"
                  "cully",
                  "France"}};
  for (int i = 5; i >= 0; --i)
    stations.add(std::make_unique<StationListNode>(offered[i].name, offered[i].country, 10.0 + i, 20.0, 0));
  Link link;
  ZamGadgetContainer window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 600, 400}, 0, true, 0);
  auto* panel = new EditStationER(&window, nullptr, &link, kTransmitter);
  auto* list = dynamic_cast<ComboBox*>(panel->getObject("StationName"));
  ASSERT_NE(list, nullptr);
  std::vector<std::string> labels;
  for (const char* label : list->getLabels()) labels.push_back(label);
  ASSERT_EQ(labels.size(), 6u);
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(offered[i].name);
    const StationListNode expected(offered[i].name, offered[i].country, 0.0, 0.0, 0);
    EXPECT_EQ(labels[i], makeSortKey(expected, " ").str());
    list->choose(labels[i].c_str());
    ASSERT_EQ(panel->apply(), 0);
    EXPECT_EQ(link.transmitter().station().name().str(), offered[i].name);
    EXPECT_EQ(link.transmitter().station().country().str(), offered[i].country);
  }
  loadCatalogues(builtFile("/data"));
}

TEST(EditStationERTest, TheUnitLabelsAndThePositionFollowTheUnitSetting) {
  for (const int unit : {0, 1}) {
    SCOPED_TRACE(unit);
    GuiDisplay d;
    Link link;
    link.transmitter().setStation(StationListNode("", "", -12.5, -0.75, 0));
    StationStep s(d, &link, kTransmitter, unit);
    EXPECT_EQ(s.label("UnitLat"), unit == 1 ? "deg, min" : "deg, cent");
    EXPECT_EQ(s.label("UnitLong"), unit == 1 ? "deg, min" : "deg, cent");
    EXPECT_NEAR(s.value("Latitude"), unit == 1 ? 12.30 : 12.5, kTolerance);
    EXPECT_NEAR(s.value("Longitude"), unit == 1 ? 0.45 : 0.75, kTolerance);
    EXPECT_EQ(s.selected("LatRef"), 1);
    EXPECT_EQ(s.selected("LongRef"), 1);
    EXPECT_EQ(s.listText("StationName"), "");
  }
}

// Positions are typed in the unit of the settings; degrees and minutes hold at most 59
// minutes; the second side makes them negative.
TEST(EditStationERTest, TypedPositionsAreCheckedInTheirUnitAndSigned) {
  struct Case {
    const char* name;
    int unit;
    const char* latitude;
    const char* longitude;
    int latSide, longSide;
    const char* message;  // none: accepted
    double storedLatitude, storedLongitude;
  };
  const Case cases[] = {
      {"north east", 0, "45.50", "2.25", 0, 0, nullptr, 45.5, 2.25},
      {"south turns negative", 0, "12.5", "0", 1, 0, nullptr, -12.5, 0.0},
      {"west turns negative", 0, "12.5", "100", 0, 1, nullptr, 12.5, -100.0},
      {"latitude at its limit", 0, "90", "180", 0, 0, nullptr, 90.0, 180.0},
      {"latitude past its limit", 0, "91", "0", 0, 0, "La latitude doit \xEAtre comprise entre 0.00 et 90.00", 0, 0},
      {"longitude past its limit", 0, "0", "181", 0, 0, "La longitude doit \xEAtre comprise entre 0.00 et 180.00", 0,
       0},
      {"no number", 0, "4x", "0", 0, 0, "La latitude doit \xEAtre comprise entre 0.00 et 90.00", 0, 0},
      {"58 minutes", 1, "45.58", "0", 0, 0, nullptr, 45.0 + 58.0 / 60, 0.0},
      {"59 minutes", 1, "45.59", "0", 0, 0, nullptr, 45.0 + 59.0 / 60, 0.0},
      {"60 minutes", 1, "45.60", "0", 0, 0,
       "La latitude doit \xEAtre exprim\xE9"
       "e en degr\xE9 minutes",
       0, 0},
      {"60 minutes of longitude", 1, "0", "2.60", 0, 0,
       "La longitude doit \xEAtre exprim\xE9"
       "e en degr\xE9 minutes",
       0, 0},
      {"60 hundredths", 0, "45.60", "0", 0, 0, nullptr, 45.6, 0.0},
      {"south in minutes", 1, "12.30", "0", 1, 0, nullptr, -12.5, 0.0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    GuiDisplay d;
    Link link;
    StationStep s(d, &link, kTransmitter, row.unit);
    s.type("Latitude", row.latitude);
    s.type("Longitude", row.longitude);
    s.select("LatRef", row.latSide);
    s.select("LongRef", row.longSide);
    const int result = s.applyExpecting(row.message);
    if (row.message != nullptr) continue;
    EXPECT_EQ(result, 0);
    EXPECT_NEAR(link.transmitter().station().latitude(), row.storedLatitude, kTolerance);
    EXPECT_NEAR(link.transmitter().station().longitude(), row.storedLongitude, kTolerance);
    EXPECT_TRUE(link.transmitter().station().name().empty());
  }
}

// What a user types, decimal commas included, is taken as the value meant or refused
// with the field's message: never another number ("2,5" read as 25).
TEST(EditStationERTest, TypedDecimalCommasAreTheValueMeantOrRefusedWithTheFieldsMessage) {
  struct Case {
    const char* field;
    const char* typed;
    double stored;
    const char* message;  // none: accepted
  };
  const Case cases[] = {
      {"Latitude", "36,75", 36.75, nullptr},
      {"Latitude", "47,30", 47.3, nullptr},
      {"Latitude", "91,5", 0, "La latitude doit \xEAtre comprise entre 0.00 et 90.00"},
      {"Longitude", "2,5", 2.5, nullptr},
      {"Elev", "5,5", 5.5, nullptr},
      {"OrientAntAngle", "12,5", 12.5, nullptr},
      {"Puiss", "2,5", 2.5, nullptr},
      {"Cond", "0,01", 0.01, nullptr},
      {"Perm", "4,5", 0, "La permittivit\xE9 doit \xEAtre un entier compris entre 3 et 80 dB"},
      {"Perm", "15", 15, nullptr},
      {"Gain", "2,5", 0, "Le gain doit \xEAtre un entier compris entre -10 et 10 dB"},
      {"Gain", "-3", -3, nullptr},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.field) + " " + row.typed);
    GuiDisplay d;
    Link link = signalToNoiseLink();
    const bool gain = std::string(row.field) == "Gain";
    if (gain)
      link.transmitter().setConstantGain(1);
    else
      catalogueAntenna(link.transmitter(), 1);
    StationStep s(d, &link, kTransmitter);
    s.typeKeys(row.field, row.typed);
    const int result = s.applyExpecting(row.message);
    if (row.message != nullptr) continue;
    ASSERT_EQ(result, 0);
    const LinkStation& end = link.transmitter();
    const std::map<std::string, double> stored = {
        {"Latitude", end.station().latitude()},
        {"Longitude", end.station().longitude()},
        {"Elev", end.minElevation()},
        {"OrientAntAngle", end.alpha()},
        {"Puiss", end.power()},
        {"Cond", end.conductivity()},
        {"Perm", end.permittivity()},
        {"Gain", end.gain()},
    };
    EXPECT_NEAR(stored.at(row.field), row.stored, kTolerance);
  }
}

// Typing a position away from the station chosen empties the list at once: the step no
// longer shows a station whose position it does not hold. Retyped as shown, or with a
// third decimal that still reads as shown, the station stays.
TEST(EditStationERTest, TypingAPositionAwayFromTheChosenStationEmptiesTheList) {
  GuiDisplay d;
  Link link;
  StationStep s(d, &link, kReceiver);
  const std::string key = keyAt(1);
  s.list("StationName")->choose(key.c_str());
  s.type("Latitude", std::to_string(s.value("Latitude") + 0.004).c_str());
  EXPECT_EQ(s.listText("StationName"), key);
  s.typeKeys("Latitude", "1");
  EXPECT_EQ(s.listText("StationName"), "");
  // The same for the longitude, and for the link's own station the list shows.
  s.list("StationName")->choose(key.c_str());
  s.typeKeys("Longitude", "179,5");
  EXPECT_EQ(s.listText("StationName"), "");
  ASSERT_EQ(s.panel->apply(), 0);
  EXPECT_TRUE(link.receiver().station().name().empty());
  EXPECT_NEAR(link.receiver().station().longitude(), 179.5, kTolerance);
  link.receiver().setStation(catalogueStation(key.c_str()));
  StationStep again(d, &link, kReceiver);
  EXPECT_EQ(again.listText("StationName"), key);
  again.typeKeys("Latitude", "0");
  EXPECT_EQ(again.listText("StationName"), "");
}

// A station chosen in the catalogue stays itself while the position typed reads as the
// field showed it, to the hundredth; a third decimal that reads as another hundredth
// makes it a bare position.
TEST(EditStationERTest, AChosenStationKeepsItsNameWhileThePositionReadsAsShown) {
  struct Case {
    const char* name;
    double latitudeShift;  // from the value shown
    bool named;
  };
  const Case cases[] = {{"as shown", 0.0, true},
                        {"0.004 above", 0.004, true},
                        {"0.004 below", -0.004, true},
                        {"0.006 above", 0.006, false},
                        {"0.006 below", -0.006, false}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    GuiDisplay d;
    Link link;
    StationStep s(d, &link, kReceiver);
    const std::string key = keyAt(1);
    s.list("StationName")->choose(key.c_str());
    const StationListNode& station = catalogueStation(key.c_str());
    EXPECT_NEAR(s.value("Latitude"), std::fabs(station.getLatitude(0)), 0.006);
    const double typed = s.value("Latitude") + row.latitudeShift;
    s.type("Latitude", std::to_string(typed).c_str());
    ASSERT_EQ(s.panel->apply(), 0);
    const StationListNode& stored = link.receiver().station();
    EXPECT_EQ(stored.name() == station.name(), row.named);
    if (!row.named) {
      EXPECT_NEAR(std::fabs(stored.latitude()), typed, kTolerance);
    }
  }
}

// Every sample station in either unit: a latitude or a longitude typed one step of its
// last decimal away from what the field shows (a hundredth, a minute) makes the end a bare
// position at the typed value, however the stored value lies between two steps; the
// station untouched keeps its name and its position.
TEST(EditStationERTest, EveryOneStepEditOfASampleStationMakesABarePosition) {
  for (const int unit : {0, 1}) {
    GuiDisplay d;
    Link link;
    StationStep s(d, &link, kReceiver, unit);
    ASSERT_GT(currentStationList().count(), 30u);
    for (const auto& entry : currentStationList().stations()) {
      const StationListNode& station = *entry.second;
      const std::string key = entry.first.c_str();
      for (const bool latitude : {true, false}) {
        const char* field = latitude ? "Latitude" : "Longitude";
        for (const int direction : {1, -1}) {
          s.list("StationName")->choose(key.c_str());
          const std::string before = s.field(field)->getLabel();
          const std::string typed = one_step::away(before, unit, direction);
          SCOPED_TRACE(key + " " + field + " " + before + " -> " + typed + " unit " + std::to_string(unit));
          ASSERT_FALSE(typed.empty());
          s.type(field, typed.c_str());
          ASSERT_EQ(s.panel->apply(), 0);
          const StationListNode& stored = link.receiver().station();
          EXPECT_TRUE(stored.name().empty());
          const double angle = latitude ? station.latitude() : station.longitude();
          const double expected = std::copysign(one_step::degrees(typed, unit), angle);
          EXPECT_NEAR(latitude ? stored.latitude() : stored.longitude(), expected, kTolerance);
        }
      }
      s.list("StationName")->choose(key.c_str());
      ASSERT_EQ(s.panel->apply(), 0);
      EXPECT_EQ(link.receiver().station().name(), station.name()) << key;
      EXPECT_EQ(link.receiver().station().latitude(), station.latitude()) << key;
      EXPECT_EQ(link.receiver().station().longitude(), station.longitude()) << key;
    }
  }
}

// In degrees and minutes the arrows (here the arrow keys, which press them) move a position
// by one minute, carried across the degree, and stop at the field's bounds; in decimal
// degrees by a hundredth, shown with two decimals. Whatever they show the step's own check
// takes, on either side; a value it refuses stays as typed, with the bell.
TEST(EditStationERTest, TheArrowsShowOnlyPositionsTheCheckTakes) {
  struct Case {
    int unit;
    const char* field;
    const char* typed;
    int side;       // 1: south or west
    int direction;  // 1: the upper arrow
    const char* shown;
    double read;  // by the step's check, signed; kRefusedAngle: refused, the bell rung
  };
  const Case cases[] = {
      {1, "Latitude", "2", 0, -1, "1.59", 1.59},
      {1, "Latitude", "1.59", 0, 1, "2.00", 2.00},
      {1, "Latitude", "46.59", 1, 1, "47.00", -47.00},
      {1, "Latitude", "47", 1, -1, "46.59", -46.59},
      {1, "Latitude", "89.59", 0, 1, "90.00", 90.00},
      {1, "Latitude", "90", 0, 1, "90.00", 90.00},
      {1, "Latitude", "0.01", 0, -1, "0.00", 0.00},
      {1, "Latitude", "0", 1, -1, "0.00", 0.00},
      {1, "Longitude", "2", 0, -1, "1.59", 1.59},
      {1, "Longitude", "1.59", 1, 1, "2.00", -2.00},
      {1, "Longitude", "179.59", 1, 1, "180.00", -180.0},
      {1, "Longitude", "180", 0, 1, "180.00", 180.0},
      {1, "Longitude", "0", 0, -1, "0.00", 0.00},
      {0, "Latitude", "2", 0, -1, "1.99", 1.99},
      {0, "Latitude", "1.99", 1, 1, "2.00", -2.00},
      {0, "Longitude", "179.99", 1, 1, "180.00", -180.0},
      {0, "Latitude", "1.59", 0, 1, "1.60", 1.60},
      {1, "Longitude", "179.6", 1, 1, "179.6", kRefusedAngle},
      {1, "Latitude", "1.6", 0, 1, "1.6", kRefusedAngle},
      {1, "Latitude", "1.995", 0, 1, "1.995", kRefusedAngle},
      {0, "Longitude", "181", 0, -1, "181", kRefusedAngle},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.field) + " " + row.typed + (row.direction > 0 ? " up" : " down") + " unit " +
                 std::to_string(row.unit));
    GuiDisplay d;
    Link link;
    StationStep s(d, &link, kTransmitter, row.unit);
    s.type(row.field, row.typed);
    const bool latitude = std::string(row.field) == "Latitude";
    s.select(latitude ? "LatRef" : "LongRef", row.side);
    s.panel->setFocus(s.box(row.field));
    const int bells = plat::headlessBackend()->beeps();
    GuiDisplay::key(s.panel, row.direction > 0 ? ZamKeyUpArrow : ZamKeyDownArrow);
    EXPECT_STREQ(s.field(row.field)->getLabel(), row.shown);
    EXPECT_EQ(s.selected(latitude ? "LatRef" : "LongRef"), row.side);
    EXPECT_EQ(plat::headlessBackend()->beeps(), bells + (row.read == kRefusedAngle ? 1 : 0));
    if (row.read == kRefusedAngle) continue;
    // A refusal would open a message box, which fails the test with none answered.
    bool error = true;
    const double read = latitude ? s.panel->readLatitude(true, error) : s.panel->readLongitude(true, error);
    EXPECT_FALSE(error);
    EXPECT_NEAR(read, row.read, 1e-9);
  }
}

// A position validated in its field, or moved by its arrows or its side, is no
// catalogue station any more.
TEST(EditStationERTest, AValidatedPositionLeavesTheCatalogueStation) {
  GuiDisplay d;
  Link link;
  StationStep::prepare(0);
  link.transmitter().setStation(catalogueStation(keyAt(0).c_str()));
  StationStep s(d, &link, kTransmitter);
  EXPECT_EQ(s.listText("StationName"), keyAt(0));
  s.panel->onChangeLatRef(nullptr);
  EXPECT_EQ(s.listText("StationName"), "");
  ASSERT_EQ(s.panel->apply(), 0);
  EXPECT_TRUE(link.transmitter().station().name().empty());
  // The same for a value validated in its field.
  s.list("StationName")->choose(keyAt(0).c_str());
  EXPECT_EQ(s.listText("StationName"), keyAt(0));
  s.field("Longitude")->validate();
  EXPECT_EQ(s.listText("StationName"), "");
}

// The link's own station, unknown to the catalogue, stays as it is while its position
// is kept; one step of the last decimal shown away (a hundredth, a minute) it is a bare
// position.
TEST(EditStationERTest, AStationUnknownToTheCatalogueStaysWhileItsPositionIsKept) {
  struct Case {
    int unit;
    const char* field;
    const char* typed;  // none: untouched
    bool kept;
  };
  const Case cases[] = {
      {0, "Latitude", nullptr, true},  {0, "Latitude", "10.02", false},  {0, "Latitude", "10.01", false},
      {0, "Latitude", "9.99", false},  {0, "Longitude", "20.01", false}, {1, "Latitude", nullptr, true},
      {1, "Latitude", "10.01", false}, {1, "Latitude", "9.59", false},   {1, "Longitude", "19.59", false},
      {1, "Longitude", "20.00", true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.field) + " " + (row.typed != nullptr ? row.typed : "untouched") + " unit " +
                 std::to_string(row.unit));
    GuiDisplay d;
    Link link;
    link.transmitter().setStation(StationListNode("Atlantide", "Mythe", 10.0, 20.0, 0));
    StationStep s(d, &link, kTransmitter, row.unit);
    EXPECT_EQ(s.listText("StationName"), makeSortKey(link.transmitter().station(), " ").c_str());
    if (row.typed != nullptr) s.type(row.field, row.typed);
    ASSERT_EQ(s.panel->apply(), 0);
    EXPECT_EQ(link.transmitter().station().name().str(), row.kept ? "Atlantide" : "");
  }
}

// An unnamed position stays the link's own, to the last digit, while it reads as the
// step showed it; typed to another position, it is the position typed.
TEST(EditStationERTest, AnUnnamedPositionStaysAsItIsWhileItReadsAsShown) {
  struct Case {
    int unit;
    const char* field;
    const char* typed;  // none: untouched
    float latitude, longitude;
  };
  const Case cases[] = {
      {0, "Latitude", nullptr, 45.123f, -2.3456f},   {0, "Latitude", "45.12", 45.123f, -2.3456f},
      {0, "Latitude", "45.13", 45.13f, -2.35f},      {0, "Longitude", "2.34", 45.12f, -2.34f},
      {1, "Latitude", nullptr, 45.123f, -2.3456f},   {1, "Latitude", "45.07", 45.123f, -2.3456f},
      {1, "Latitude", "45.08", 45.1333333f, -2.35f}, {1, "Longitude", "2.20", 45.1166667f, -2.3333333f},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.field) + " " + (row.typed != nullptr ? row.typed : "untouched") + " unit " +
                 std::to_string(row.unit));
    GuiDisplay d;
    Link link;
    link.transmitter().setStation(StationListNode("", "", 45.123, -2.3456, 0));
    StationStep s(d, &link, kTransmitter, row.unit);
    EXPECT_EQ(s.listText("StationName"), "");
    if (row.typed != nullptr) s.type(row.field, row.typed);
    ASSERT_EQ(s.panel->apply(), 0);
    EXPECT_EQ(link.transmitter().station().latitude(), row.latitude);
    EXPECT_EQ(link.transmitter().station().longitude(), row.longitude);
  }
}

// A position shows with its two decimals in either unit, so that 51.30 (51 degrees 30
// minutes) never reads as 51.3; in degrees and minutes a position whose minutes round to
// 60 shows the next degree, and the step takes what it shows as it stands: the station
// keeps its name and its position, whether it is the link's own or one chosen in the
// catalogue. A position that shows as zero is on the positive side in either unit.
TEST(EditStationERTest, APositionNearAWholeDegreeIsShownInWholeMinutesAndTakenBackAsIs) {
  struct Case {
    int unit;
    double latitude, longitude;  // decimal degrees
    const char *latitudeText, *longitudeText;
    int latSide, longSide;
  };
  const Case cases[] = {
      {1, 51.5, -0.1166667, "51.30", "0.07", 0, 1},
      {0, 51.5, -0.1166667, "51.50", "0.12", 0, 1},
      {1, 46.948, 1.993, "46.57", "2.00", 0, 0},
      {0, 46.948, 1.993, "46.95", "1.99", 0, 0},
      {0, 2.0, -2.1, "2.00", "2.10", 0, 1},
      {1, 48.9916, -2.9916, "48.59", "2.59", 0, 1},
      {1, 48.9999, -151.9999, "49.00", "152.00", 0, 1},
      {1, -0.9999, 0.9999, "1.00", "1.00", 1, 0},
      {1, -1.9925, -1.9925, "2.00", "2.00", 1, 1},
      {1, 89.9999, 89.9999, "90.00", "90.00", 0, 0},
      {1, -89.9999, -179.9999, "90.00", "180.00", 1, 1},
      {1, 12.5, -70.99966, "12.30", "71.00", 0, 1},
      {1, 0.0, 0.0, "0.00", "0.00", 0, 0},
      {0, 0.0, 0.0, "0.00", "0.00", 0, 0},
      {1, -0.0001, -0.0001, "0.00", "0.00", 0, 0},
      {0, -0.0001, -0.0001, "0.00", "0.00", 0, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::to_string(row.latitude) + " " + std::to_string(row.longitude) + " unit " +
                 std::to_string(row.unit));
    GuiDisplay d;
    Link link;
    const StationListNode own("Station", "Pays", row.latitude, row.longitude, 0);
    link.transmitter().setStation(own);
    StationStep s(d, &link, kTransmitter, row.unit);
    EXPECT_STREQ(s.field("Latitude")->getLabel(), row.latitudeText);
    EXPECT_STREQ(s.field("Longitude")->getLabel(), row.longitudeText);
    EXPECT_EQ(s.selected("LatRef"), row.latSide);
    EXPECT_EQ(s.selected("LongRef"), row.longSide);
    // A refusal would open a message box, which fails the test with none answered.
    ASSERT_EQ(s.panel->apply(), 0);
    EXPECT_EQ(link.transmitter().station().name().str(), "Station");
    EXPECT_EQ(link.transmitter().station().latitude(), own.latitude());
    EXPECT_EQ(link.transmitter().station().longitude(), own.longitude());
  }
  // Chosen in the catalogue: a sample station whose longitude rounds up to the next degree,
  // and one whose latitude does.
  const StationListNode edge("Limite", "Pays", 48.9999, 2.5, 0);
  const struct {
    const StationListNode* station;  // none: Issoudun of the sample
    const char *latitudeText, *longitudeText;
  } chosen[] = {{nullptr, "46.57", "2.00"}, {&edge, "49.00", "2.30"}};
  for (const auto& row : chosen) {
    SCOPED_TRACE(row.latitudeText);
    GuiDisplay d;
    Link link;
    StationStep s(d, &link, kReceiver, 1, {edge});
    const StationListNode named =
        row.station != nullptr ? *row.station : StationListNode("Issoudun", "France", 0, 0, 0);
    const std::string key = makeSortKey(named, " ").str();
    const StationListNode& station = catalogueStation(key.c_str());
    s.list("StationName")->choose(key.c_str());
    EXPECT_STREQ(s.field("Latitude")->getLabel(), row.latitudeText);
    EXPECT_STREQ(s.field("Longitude")->getLabel(), row.longitudeText);
    ASSERT_EQ(s.panel->apply(), 0);
    EXPECT_EQ(link.receiver().station().name(), station.name());
    EXPECT_EQ(link.receiver().station().latitude(), station.latitude());
    EXPECT_EQ(link.receiver().station().longitude(), station.longitude());
  }
  loadCatalogues(builtFile("/data"));
}

// A name composed from the two stations follows a new station; a name of its own stays.
TEST(EditStationERTest, AComposedLinkNameFollowsTheStation) {
  for (const bool composed : {true, false}) {
    SCOPED_TRACE(composed ? "composed" : "own name");
    GuiDisplay d;
    Link link;
    StationStep::prepare(0);
    link.transmitter().setStation(catalogueStation(keyAt(0).c_str()));
    link.receiver().setStation(catalogueStation(keyAt(1).c_str()));
    link.setName(composed ? link.fullName() : AppString("Essai"));
    StationStep s(d, &link, kTransmitter);
    s.list("StationName")->choose(keyAt(2).c_str());
    ASSERT_EQ(s.panel->apply(), 0);
    const std::string expected = composed ? std::string(catalogueStation(keyAt(2).c_str()).name().c_str()) + "-" +
                                                catalogueStation(keyAt(1).c_str()).name().c_str()
                                          : "Essai";
    EXPECT_EQ(link.name().str(), expected);
  }
}

TEST(EditStationERTest, EachFieldRefusesWhatLiesOutsideItsBoundsWithItsMessage) {
  struct Case {
    const char* field;
    const char* text;
    int constantGain;
    int category;
    const char* message;
  };
  const Case cases[] = {
      {"Elev", "91", 1, 0, "L'\xE9l\xE9vation doit \xEAtre comprise entre 0.00 et 90.00 deg"},
      {"Elev", "-1", 1, 0, "L'\xE9l\xE9vation doit \xEAtre comprise entre 0.00 et 90.00 deg"},
      {"Gain", "11", 1, 0, "Le gain doit \xEAtre un entier compris entre -10 et 10 dB"},
      {"Gain", "-11", 1, 0, "Le gain doit \xEAtre un entier compris entre -10 et 10 dB"},
      {"OrientAntAngle", "361", 0, 2,
       "L'angle d'orientation de l'antenne doit \xEAtre comprise entre 0.00 et 360.00 deg"},
      {"Puiss", "2001", 1, 0, "La puissance doit \xEAtre comprise entre 0.001 et 2000.000 kW"},
      {"Puiss", "0", 1, 0, "La puissance doit \xEAtre comprise entre 0.001 et 2000.000 kW"},
      {"Perm", "81", 0, 1, "La permittivit\xE9 doit \xEAtre un entier compris entre 3 et 80 dB"},
      {"Cond", "5.1", 0, 1, "La conductivit\xE9 doit \xEAtre comprise entre 0.00001 et 5.00000 S/m"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.field) + " " + row.text);
    GuiDisplay d;
    Link link = signalToNoiseLink();
    if (row.constantGain == 0) catalogueAntenna(link.transmitter(), row.category);
    StationStep s(d, &link, kTransmitter);
    s.type(row.field, row.text);
    s.applyExpecting(row.message);
    EXPECT_EQ(s.panel->getFocus(), s.box(row.field));
  }
}

// The fields at their limits are accepted and written.
TEST(EditStationERTest, TheFieldsAtTheirLimitsAreWritten) {
  GuiDisplay d;
  Link link = signalToNoiseLink();
  StationStep s(d, &link, kTransmitter);
  s.type("Elev", "90");
  s.type("Puiss", "2000");
  s.select("AntType", 1);
  s.panel->onChooseAntType(nullptr);
  s.type("Gain", "-10");
  ASSERT_EQ(s.panel->apply(), 0);
  EXPECT_FLOAT_EQ(link.transmitter().minElevation(), 90.0f);
  EXPECT_FLOAT_EQ(link.transmitter().power(), 2000.0f);
  EXPECT_EQ(link.transmitter().constantGain(), 1);
  EXPECT_EQ(link.transmitter().gain(), -10);
}

TEST(EditStationERTest, TheOrientationCodeTellsTheReferenceAndWhetherAnAngleIsGiven) {
  struct Case {
    const char* angle;
    int reference;
    int code;
  };
  const Case cases[] = {
      {"0.0", 1, kAlongLink}, {"10.0", 0, kAngleFromNorth}, {"0.0", 0, kTowardsNorth}, {"10.0", 1, kAngleFromLink}};
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.angle) + " " + std::to_string(row.reference));
    GuiDisplay d;
    Link link = signalToNoiseLink();
    catalogueAntenna(link.transmitter(), 2);
    StationStep s(d, &link, kTransmitter);
    EXPECT_EQ(s.label("AntTypeMsg"), "Dip\xF4le");
    EXPECT_EQ(s.label("AntNameMsg"), "Horizontal");
    s.type("OrientAntAngle", row.angle);
    s.select("OrientAntRef", row.reference);
    ASSERT_EQ(s.panel->apply(), 0);
    EXPECT_EQ(link.transmitter().orientation(), row.code);
    EXPECT_EQ(link.transmitter().constantGain(), 0);
  }
}

TEST(EditStationERTest, ACatalogueAntennaMustBeChosen) {
  GuiDisplay d;
  Link link = signalToNoiseLink();
  link.transmitter().setConstantGain(0);
  StationStep s(d, &link, kTransmitter);
  EXPECT_EQ(s.selected("AntType"), 0);
  EXPECT_TRUE(s.panel->getObject("ChooseAnt")->isSensitive());
  EXPECT_FALSE(s.box("Gain")->isSensitive());
  s.applyExpecting("Vous devez choisir une antenne dans la liste ou utiliser une antenne \xE0 gain constant");
  // A constant gain needs none.
  s.select("AntType", 1);
  s.panel->onChooseAntType(nullptr);
  EXPECT_FALSE(s.panel->getObject("ChooseAnt")->isSensitive());
  EXPECT_FALSE(s.box("OrientAntAngle")->isSensitive());
  EXPECT_TRUE(s.box("Gain")->isSensitive());
  EXPECT_EQ(s.panel->apply(), 0);
}

// Under an ITU-R antenna the ground shows: a named ground type fills the fields, and a
// changed field makes it "Autres" again.
TEST(EditStationERTest, TheGroundOfAnItuAntennaFollowsItsTypeUntilAFieldIsChanged) {
  GuiDisplay d;
  Link link = signalToNoiseLink();
  catalogueAntenna(link.transmitter(), 1);
  StationStep s(d, &link, kTransmitter);
  ASSERT_NE(s.list("GroundType"), nullptr);
  EXPECT_EQ(s.listText("GroundType"), "Autres");
  const GroundType* type = groundTypeTable().types().begin()->second.get();
  s.list("GroundType")->choose(type->name().c_str());
  EXPECT_NEAR(s.value("Cond"), type->conductivity(), 1e-6);
  EXPECT_EQ(s.intValue("Perm"), type->permittivity());
  ASSERT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.transmitter().groundTypeName(), type->name());
  EXPECT_EQ(link.transmitter().permittivity(), type->permittivity());
  s.type("Cond", "0.5");
  s.field("Cond")->validate();
  EXPECT_EQ(s.listText("GroundType"), "Autres");
  ASSERT_EQ(s.panel->apply(), 0);
  EXPECT_TRUE(link.transmitter().groundTypeName().empty());
  EXPECT_FLOAT_EQ(link.transmitter().conductivity(), 0.5f);
  // The text the step first showed, typed again once the end holds another value, is
  // that value changed again.
  s.type("Cond", "0.001");
  ASSERT_EQ(s.panel->apply(), 0);
  EXPECT_FLOAT_EQ(link.transmitter().conductivity(), 0.001f);
}

// A ground type chosen, then a constant typed key by key and left by Tab, without Return:
// the type is "Autres" and the constant typed the end's own, as Return makes them.
TEST(EditStationERTest, AGroundConstantTypedAndLeftByTabMakesTheTypeOther) {
  const struct {
    const char* field;
    const char* typed;
    float conductivity;  // 0: the type's
    int permittivity;    // 0: the type's
  } cases[] = {{"Cond", "0,5", 0.5f, 0}, {"Perm", "12", 0.0f, 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    GuiDisplay d;
    Link link = signalToNoiseLink();
    catalogueAntenna(link.transmitter(), 1);
    StationStep s(d, &link, kTransmitter);
    const GroundType* type = groundTypeTable().types().begin()->second.get();
    s.list("GroundType")->choose(type->name().c_str());
    ASSERT_EQ(s.listText("GroundType"), type->name().str());
    s.panel->setFocus(s.list("GroundType"));
    for (int tabs = 0; tabs < 4 && s.panel->getFocus() != s.box(c.field); ++tabs) GuiDisplay::key(s.panel, ZamKeyTab);
    ASSERT_EQ(s.panel->getFocus(), s.box(c.field));
    for (const char* key = c.typed; *key != '\0'; ++key) GuiDisplay::key(s.panel, std::uint16_t(*key));
    GuiDisplay::key(s.panel, ZamKeyTab);
    EXPECT_NE(s.panel->getFocus(), s.box(c.field));
    EXPECT_EQ(s.listText("GroundType"), "Autres");
    ASSERT_EQ(s.panel->apply(), 0);
    EXPECT_TRUE(link.transmitter().groundTypeName().empty());
    EXPECT_FLOAT_EQ(link.transmitter().conductivity(), c.conductivity != 0.0f ? c.conductivity : type->conductivity());
    EXPECT_EQ(link.transmitter().permittivity(), c.permittivity != 0 ? c.permittivity : type->permittivity());
  }
}

TEST(EditStationERTest, TheReceiverWritesItsNoiseCategory) {
  GuiDisplay d;
  Link link = signalToNoiseLink();
  link.receiver().setNoiseCategory(kNoiseResidential);
  StationStep s(d, &link, kReceiver);
  EXPECT_EQ(s.listText("NoiseType"), "Quartiers r\xE9sidentiels");
  EXPECT_EQ(s.label("PuissNoiseMsg"),
            "Type de bruit industriel \xE0 la r\xE9"
            "ception :");
  s.list("NoiseType")->choose("Zones rurales calme");
  ASSERT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.receiver().noiseCategory(), kNoiseQuietRural);
}

namespace {

// The antenna editor's part: answers with a given antenna, or with none.
struct ScriptedChooser : AntennaChooser {
  bool choose(ZamView*, const char* title, Antenna& chosen) override {
    titles.push_back(title);
    if (!answer) return false;
    chosen = *answer;
    return true;
  }
  std::unique_ptr<Antenna> answer;
  std::vector<std::string> titles;
};

}  // namespace

TEST(EditStationERTest, AnAntennaChosenInTheCataloguesIsTakenAtOnce) {
  GuiDisplay d;
  Link link = signalToNoiseLink();
  link.receiver().setConstantGain(0);
  StationStep s(d, &link, kReceiver);
  ScriptedChooser chooser;
  setAntennaChooser(&chooser);
  // Cancelled: nothing changes.
  s.panel->onChooseAnt(nullptr);
  EXPECT_TRUE(link.receiver().antenna().name().empty());
  EXPECT_EQ(s.panel->getObject("Cond"), nullptr);
  // An omnidirectional ITU-R antenna: the ground shows, the orientation does not apply.
  chooser.answer = std::make_unique<Antenna>(1, "Fouet", "Vertical 10 m", 1);
  s.panel->onChooseAnt(nullptr);
  EXPECT_EQ(link.receiver().antenna().name().str(), "Vertical 10 m");
  EXPECT_EQ(link.receiver().antenna().category(), 1);
  EXPECT_EQ(s.label("AntNameMsg"), "Vertical 10 m");
  EXPECT_EQ(s.label("OrientAntLabel"), "Omnidirectionnelle");
  EXPECT_FALSE(s.box("OrientAntAngle")->isSensitive());
  EXPECT_NE(s.panel->getObject("Cond"), nullptr);
  // A directional measured antenna: no ground, the orientation again.
  chooser.answer = std::make_unique<Antenna>(2, "Log", "P\xE9riodique", 0);
  s.panel->onChooseAnt(nullptr);
  EXPECT_EQ(s.label("OrientAntLabel"), "Orientation de l'antenne :");
  EXPECT_TRUE(s.box("OrientAntAngle")->isSensitive());
  EXPECT_EQ(s.panel->getObject("Cond"), nullptr);
  setAntennaChooser(nullptr);
  EXPECT_EQ(chooser.titles, std::vector<std::string>(3,
                                                     "S\xE9lectionnez une antenne de r\xE9"
                                                     "ception"));
}

// An ITU-R antenna chosen in the catalogues brings the ground with it as the step shows
// it for such an antenna: the link's ground type with its own constants, or "Autres" with
// the end's own conductivity and permittivity; never an empty type box. Another ITU-R
// antenna keeps what the user set.
TEST(EditStationERTest, AnItuAntennaChosenShowsItsGroundTypeAtOnce) {
  StationStep::prepare(0);
  const GroundType known = *groundTypeTable().types().begin()->second;
  struct Case {
    const char* what;
    std::string groundType;  // the link's
    float conductivity;      // the end's, and shown
    int permittivity;
    std::string shown;
  };
  const Case cases[] = {
      {"no ground type", "", 0.02f, 12, "Autres"},
      {"a known ground type", known.name().c_str(), known.conductivity(), known.permittivity(), known.name().c_str()},
      {"a known ground type with constants of its own", known.name().c_str(), 0.02f, 12, "Autres"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.what);
    GuiDisplay d;
    Link link = signalToNoiseLink();
    link.transmitter().setConstantGain(0);
    link.transmitter().setGroundTypeName(AppString(row.groundType.c_str()));
    link.transmitter().setConductivity(row.conductivity);
    link.transmitter().setPermittivity(row.permittivity);
    StationStep s(d, &link, kTransmitter);
    s.window.show();
    ZamView::showPendingViews();
    ZamDispatchPending();
    ScriptedChooser chooser;
    chooser.answer = std::make_unique<Antenna>(1, "Dip\xF4le", "Horizontal", 0);
    setAntennaChooser(&chooser);
    s.panel->onChooseAnt(nullptr);
    ASSERT_NE(s.list("GroundType"), nullptr);
    EXPECT_EQ(s.listText("GroundType"), row.shown);
    EXPECT_NEAR(s.value("Cond"), row.conductivity, 1e-6);
    EXPECT_EQ(s.intValue("Perm"), row.permittivity);
    ZamRect box;
    s.list("GroundType")->boundingBox(box, s.panel->getTransformer());
    EXPECT_TRUE(drawn::upToDate(s.panel, box));
    EXPECT_EQ(drawn::blankTexts(s.panel), std::vector<std::string>{});
    // Another ITU-R antenna: the ground as the user left it.
    s.type("Perm", "30");
    chooser.answer = std::make_unique<Antenna>(1, "Fouet", "Vertical 10 m", 1);
    s.panel->onChooseAnt(nullptr);
    setAntennaChooser(nullptr);
    EXPECT_EQ(s.intValue("Perm"), 30);
  }
}

// Each end of a link whose ground type is listed but whose constants are its own (as a
// constant typed and left by Tab was written before, or as a file edited elsewhere holds
// them) shows them under "Autres", and "Valider" with no key typed leaves them the end's,
// with its type's name, in the file too: the kernel computes with them. The type's own
// constants, to the conductivity field's decimals, show the type.
TEST(EditStationERTest, AnEndsOwnConstantsUnderAListedTypeShowAsOtherAndStayWhenValidated) {
  constexpr int kTransmitterStep = 2, kReceiverStep = 3;
  struct Case {
    const char* what;
    int end, step;
    float conductivity;
    int permittivity;
    const char* shown;
  };
  const Case cases[] = {
      {"transmitter, its own constants", kTransmitter, kTransmitterStep, 0.02f, 25, "Autres"},
      {"receiver, its own constants", kReceiver, kReceiverStep, 0.02f, 25, "Autres"},
      {"transmitter, its own permittivity", kTransmitter, kTransmitterStep, 0.01f, 25, "Autres"},
      {"receiver, the type's constants", kReceiver, kReceiverStep, 0.01f, 30, "Sol humide"},
      {"transmitter, another fourth decimal", kTransmitter, kTransmitterStep, 0.0101f, 30, "Autres"},
      {"receiver, beyond the field's decimals", kReceiver, kReceiverStep, 0.010004f, 30, "Sol humide"},
  };
  ScratchDirectory scratch;
  const std::string path = scratch.file("ancien.lsn");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GuiDisplay d;
    StationStep::prepare(0);
    {
      Link earlier = signalToNoiseLink();
      LinkStation& end = c.end == kTransmitter ? earlier.transmitter() : earlier.receiver();
      catalogueAntenna(end, 1);
      end.setGroundTypeName("Sol humide");
      end.setConductivity(c.conductivity);
      end.setPermittivity(c.permittivity);
      ASSERT_EQ(earlier.save(plat::SystemPath::fromText(path)), kLinkOk);
    }
    Link link;
    ASSERT_EQ(link.load(plat::SystemPath::fromText(path)), kLinkOk);
    LinkEditor editor(d.display.get(), &link, c.step, 1);
    editor.show();
    ZamView::showPendingViews();
    ZamDispatchPending();
    auto* step = dynamic_cast<EditStationER*>(editor.stepPanel());
    ASSERT_NE(step, nullptr);
    auto* list = dynamic_cast<ComboBox*>(step->getObject("GroundType"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::string(list->ZamTextField::getLabel()), c.shown);
    bool error = true;
    EXPECT_FLOAT_EQ(float(spinField(step, "Cond")->getFloatValue(error)), c.conductivity);
    EXPECT_EQ(spinField(step, "Perm")->getIntValue(error), c.permittivity);
    editor.onTerminate(nullptr);
    EXPECT_EQ(editor.getResult(), LinkEditor::kValidated);
    const auto expectKept = [&c](const Link& kept) {
      const LinkStation& end = c.end == kTransmitter ? kept.transmitter() : kept.receiver();
      EXPECT_EQ(end.groundTypeName().str(), "Sol humide");
      EXPECT_EQ(end.conductivity(), c.conductivity);
      EXPECT_EQ(end.permittivity(), c.permittivity);
    };
    expectKept(link);
    ASSERT_EQ(link.save(plat::SystemPath::fromText(path)), kLinkOk);
    Link back;
    ASSERT_EQ(back.load(plat::SystemPath::fromText(path)), kLinkOk);
    expectKept(back);
  }
}

// The same through the pointer, as a user picks it: the list opened by a click on the
// arrow, the pointer moved into it (the arrow then no longer looks pressed) and a click on
// an entry. The box shows the chosen entry at once.
TEST(EditStationERTest, AnEntryPickedWithThePointerIsShownInItsBox) {
  GuiDisplay d;
  Link link = signalToNoiseLink();
  StationStep s(d, &link, kTransmitter);
  ComboBox* list = s.list("StationName");
  ASSERT_NE(list, nullptr);
  s.window.show();
  ZamView::showPendingViews();
  ZamDispatchPending();
  ZamRect box;
  list->boundingBox(box, s.panel->getTransformer());
  const ZamRect arrow = list->arrowBox();
  drawn::clickAt(s.panel, arrow.x + std::int32_t(arrow.width / 2), arrow.y + std::int32_t(arrow.height / 2));
  ASSERT_TRUE(list->isListShown());
  // Into the list, then a click on its third row.
  const ZamRect screen = s.panel->globalBBox();
  const plat::Point entry{screen.x + box.x + 40, screen.y + std::int32_t(box.bottom()) + 40};
  for (auto kind : {plat::InputEvent::kMouseMove, plat::InputEvent::kButtonDown, plat::InputEvent::kButtonUp}) {
    plat::InputEvent event;
    event.kind = kind;
    event.screen = entry;
    plat::windowSystem().postInput(event);
    ZamDispatchPending();
  }
  ASSERT_FALSE(list->isListShown());
  ASSERT_FALSE(s.listText("StationName").empty());
  EXPECT_TRUE(drawn::upToDate(s.panel, box)) << s.listText("StationName");
}

// An entry chosen from the station or ground list is shown in the box
// at once, as its fields fill in.
TEST(EditStationERTest, AnEntryChosenFromAListIsShownInItsBox) {
  for (const char* name : {"StationName", "GroundType"}) {
    SCOPED_TRACE(name);
    GuiDisplay d;
    Link link = signalToNoiseLink();
    catalogueAntenna(link.transmitter(), 1);
    StationStep s(d, &link, kTransmitter);
    ComboBox* list = s.list(name);
    ASSERT_NE(list, nullptr);
    const std::string before = s.listText(name);
    ZamRect box;
    list->boundingBox(box, s.panel->getTransformer());
    // The list opened, and its second entry taken as a click on it takes it.
    list->showList(false);
    ZamDispatchPending();
    list->listChose(1);
    ASSERT_FALSE(list->isListShown());
    ASSERT_NE(s.listText(name), before);
    EXPECT_TRUE(drawn::upToDate(s.panel, box)) << s.listText(name);
  }
}

// The antenna's type and name stand clear of the ground's captions beside them: the type of
// the sample ITU-R antenna, the longest the kernel knows, ends a good gap before
// "Conductivit\xE9 (S/m) :", and a name longer than its place ends with "..." before
// "Permitivit\xE9 :".
TEST(EditStationERTest, TheAntennaTypeAndNameStandClearOfTheGroundCaptions) {
  GuiDisplay d;
  Link link = signalToNoiseLink();
  link.transmitter().setConstantGain(0);
  link.transmitter().setAntenna(Antenna(1, "Unipolaire_verticale_sans_plan_de_sol_artificiel",
                                        "Monopole tr\xE8s haut sur un sol tr\xE8s sec au bord de la mer", 0));
  StationStep s(d, &link, kTransmitter);
  s.window.show();
  ZamView::showPendingViews();
  ZamDispatchPending();
  EXPECT_EQ(s.label("AntTypeMsg"), "Unipolaire_verticale_sans_plan_de_sol_artificiel");
  const std::string name = s.label("AntNameMsg");
  EXPECT_EQ(name.substr(name.size() - 3), "...");
  EXPECT_EQ(name.rfind("Monopole tr\xE8s haut", 0), 0u) << name;
  // Columns of the row that hold ink, from the type's (the name's) label to the end of the
  // caption beside it.
  const auto inkColumns = [&](const char* text, const char* caption) {
    ZamRect from, to;
    s.panel->getObject(text)->boundingBox(from, s.panel->getTransformer());
    s.panel->getObject(caption)->boundingBox(to, s.panel->getTransformer());
    std::vector<int> columns;
    for (int x = from.x; x < int(to.right()); ++x)
      if (drawn::inkIn(s.panel, ZamRect{x, from.y, 1, from.height}) > 0) columns.push_back(x);
    return std::pair<std::vector<int>, int>{columns, to.x};
  };
  for (const auto& [text, caption] :
       {std::pair<const char*, const char*>{"AntTypeMsg", "CondMsg"}, {"AntNameMsg", "PermMsg"}}) {
    SCOPED_TRACE(text);
    const auto [columns, captionX] = inkColumns(text, caption);
    int textEnd = -1, captionStart = -1;
    for (int x : columns) {
      if (x < captionX) textEnd = x;
      if (x >= captionX && captionStart < 0) captionStart = x;
    }
    ASSERT_GE(textEnd, 0);
    ASSERT_GE(captionStart, 0);
    EXPECT_GE(captionStart - textEnd, 12)
        << "the text ends at " << textEnd << ", its neighbour starts at " << captionStart;
  }
}
