#include "GUI/linkeditor/EditScenarioName.h"

#include "GUI/common/ComboBox.h"
#include "GUI/GuiDisplay.h"
#include "GUI/WaysOutOfAField.h"
#include "GUI/linkeditor/LinkEditor.h"
#include "model/Catalogues.h"
#include "model/Link.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <cmath>
#include <string>

namespace {

// The step in a window of its own, over a link.
struct NameStep {
  NameStep(GuiDisplay& d, Link* link)
      : window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 600, 400}, 0, true, 0),
        panel(new EditScenarioName(&window, nullptr, link)) {}
  ZamSpinBox* box(const char* name) const { return dynamic_cast<ZamSpinBox*>(panel->getObject(name)); }
  ZamNumberField* field(const char* name) const { return dynamic_cast<ZamNumberField*>(box(name)->getObject(0)); }
  ZamToggle* ground() const { return dynamic_cast<ZamToggle*>(panel->getObject("Ground")); }
  ComboBox* type() const { return dynamic_cast<ComboBox*>(panel->getObject("GroundType")); }
  double conductivity() const {
    bool error = true;
    return field("Cond")->getFloatValue(error);
  }
  int permittivity() const {
    bool error = true;
    return field("Perm")->getIntValue(error);
  }
  // The entry chosen in the open list, as the user does.
  void choose(const char* label) {
    for (std::uint16_t i = 0; i < type()->getCount(); ++i)
      if (std::string(type()->getLabel(i)) == label) type()->listChose(i);
  }
  ZamGadgetContainer window;
  EditScenarioName* panel;
};

// A link between two points of the equator, the receiver east of the transmitter.
void placeStations(Link& link, double longitude) {
  link.transmitter().setStation(StationListNode("Ouest", "", 0.0, 0.0, 0));
  link.receiver().setStation(StationListNode("Est", "", 0.0, longitude, 0));
}

// The ground types of the catalogue: three of the sample's.
class EditScenarioNameTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::string path = scratch.write("sol", "5.00000 70 Eau de mer\n0.01000 30 Sol humide\n0.00100 4  Sol sec\n");
    ASSERT_EQ(groundTypeTable().load(plat::SystemPath::fromText(path)), 0);
    ASSERT_EQ(groundTypeTable().count(), 3U);
  }
  void TearDown() override { groundTypeTable().load(plat::SystemPath::fromText(scratch.write("empty", ""))); }
  ScratchDirectory scratch;
  GuiDisplay d;
};

}  // namespace

TEST_F(EditScenarioNameTest, TheListOffersOtherThenTheCatalogueAndTheLinkIsShown) {
  Link link;
  placeStations(link, 5.0);
  link.setName("Essai");
  link.setGroundWave(1);
  // The type's own constants: the link is of that type.
  link.setGroundTypeName("Sol humide");
  link.setGroundConductivity(0.01f);
  link.setGroundPermittivity(30);
  NameStep s(d, &link);
  ASSERT_NE(s.type(), nullptr);
  EXPECT_EQ(s.panel->getObject("GroundTypeRect"), nullptr);
  ASSERT_EQ(s.type()->getCount(), 4);
  const char* const labels[] = {"Autres", "Eau de mer", "Sol humide", "Sol sec"};
  for (std::uint16_t i = 0; i < 4; ++i) EXPECT_STREQ(s.type()->getLabel(i), labels[i]);
  EXPECT_STREQ(dynamic_cast<ZamTextField*>(s.panel->getObject("ScenarioName"))->getLabel(), "Essai");
  const std::string info = dynamic_cast<ZamMessageLabel*>(s.panel->getObject("ScenarioInfo"))->getLabel();
  char expected[120];
  std::snprintf(expected, sizeof expected, "Distance : %.1f km  Azimut vu de l'\xE9metteur : %.1f deg",
                double(link.getDistance()), double(link.getAzimuth()));
  EXPECT_EQ(info, expected);
  EXPECT_NE(info.find("Azimut vu de l'\xE9metteur : 90.0 deg"), std::string::npos);
  EXPECT_TRUE(s.ground()->getState());
  EXPECT_STREQ(s.type()->getLabel(), "Sol humide");
  EXPECT_NEAR(s.conductivity(), 0.01, 1e-9);
  EXPECT_EQ(s.permittivity(), 30);
}

TEST_F(EditScenarioNameTest, TheGroundWaveIsOfferedUpTo2000Km) {
  const struct {
    double longitude;
    bool allowed;
  } cases[] = {{5.0, true}, {17.9, true}, {18.1, false}, {22.5, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longitude);
    Link link;
    placeStations(link, c.longitude);
    ASSERT_EQ(link.getDistance() <= 2000.0f, c.allowed) << link.getDistance();
    link.setGroundWave(1);
    NameStep s(d, &link);
    EXPECT_EQ(s.ground()->isSensitive(), c.allowed);
    EXPECT_EQ(s.ground()->getState(), c.allowed);
    EXPECT_EQ(s.type()->isSensitive(), c.allowed);
    EXPECT_EQ(s.box("Cond")->isSensitive(), c.allowed);
    EXPECT_EQ(s.box("Perm")->isSensitive(), c.allowed);
    EXPECT_EQ(s.panel->apply(), 0);
    EXPECT_EQ(link.groundWave(), c.allowed ? 1 : 0);
  }
}

TEST_F(EditScenarioNameTest, ATypeGivesItsConstantsAndATypedConstantMakesThemTheLinksOwn) {
  Link link;
  placeStations(link, 1.0);
  link.setGroundWave(1);
  NameStep s(d, &link);
  s.choose("Eau de mer");
  EXPECT_STREQ(s.type()->getLabel(), "Eau de mer");
  EXPECT_NEAR(s.conductivity(), 5.0, 1e-9);
  EXPECT_EQ(s.permittivity(), 70);
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.groundTypeName().str(), "Eau de mer");
  EXPECT_FLOAT_EQ(link.groundConductivity(), 5.0f);
  EXPECT_EQ(link.groundPermittivity(), 70);
  // Typing a constant, or stepping one with the arrows, leaves the type.
  s.field("Cond")->setLabel("0.5");
  s.field("Cond")->callCallbacks(ZamGraphicSymbols::get().genericCallback);
  EXPECT_STREQ(s.type()->getLabel(), "Autres");
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.groundTypeName().str(), "");
  EXPECT_FLOAT_EQ(link.groundConductivity(), 0.5f);
  // The text the step first showed, typed again once the link holds another value, is
  // that value changed again.
  s.field("Cond")->setLabel("0.001");
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_FLOAT_EQ(link.groundConductivity(), 0.001f);
  s.choose("Sol sec");
  s.box("Perm")->callCallbacks(ZamGetSymbol("decrement", 1));
  EXPECT_STREQ(s.type()->getLabel(), "Autres");
  // "Autres" chosen keeps the constants shown.
  s.choose("Sol humide");
  s.choose("Autres");
  EXPECT_NEAR(s.conductivity(), 0.01, 1e-9);
  EXPECT_EQ(s.permittivity(), 30);
}

// A ground type no longer listed shows "Autres" with the link's own constants, and the
// link no longer names it once applied, as the calculation asks the user to check it.
// A listed type's name with constants of the link's own stays the link's while nothing
// changes; a constant changed makes the ground the user's own, "Autres" with no name,
// though the list showed "Autres" already.
TEST_F(EditScenarioNameTest, AGroundTypeNoLongerListedOrAConstantChangedLeavesTheLinkNoTypeName) {
  const struct {
    const char* name;   // the link's
    const char* field;  // where a value is typed: none, nothing typed
    const char* typed;
    const char* written;  // the name the link then holds
  } cases[] = {
      {"Marais", nullptr, "", ""},
      {"Sol humide", nullptr, "", "Sol humide"},
      {"Sol humide", "Cond", "0.5", ""},
      {"Sol humide", "Perm", "13", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " " << c.typed);
    Link link;
    placeStations(link, 1.0);
    link.setGroundWave(1);
    link.setGroundTypeName(c.name);
    link.setGroundConductivity(0.25f);
    link.setGroundPermittivity(12);
    NameStep s(d, &link);
    EXPECT_STREQ(s.type()->getLabel(), "Autres");
    EXPECT_NEAR(s.conductivity(), 0.25, 1e-6);
    EXPECT_EQ(s.permittivity(), 12);
    if (c.field != nullptr) s.field(c.field)->setLabel(c.typed);
    EXPECT_EQ(s.panel->apply(), 0);
    EXPECT_EQ(link.groundTypeName().str(), c.written);
  }
}

TEST_F(EditScenarioNameTest, WithTheGroundWaveTheConstantsAreCheckedWithTheirBounds) {
  const char kConductivity[] = "La conductivit\xE9 doit \xEAtre comprise entre 0.00001 et 5.00000 S/m";
  const char kPermittivity[] = "La permittivit\xE9 doit \xEAtre un entier compris entre 3 et 80 dB";
  const struct {
    bool ground;
    const char* conductivity;
    const char* permittivity;
    const char* message;  // none: accepted
    const char* focus;
  } cases[] = {
      {true, "5", "80", nullptr, nullptr},      {true, "0.00001", "3", nullptr, nullptr},
      {true, "6", "10", kConductivity, "Cond"}, {true, "5.00001", "10", kConductivity, "Cond"},
      {true, "0", "10", kConductivity, "Cond"}, {true, "", "10", kConductivity, "Cond"},
      {true, "1", "81", kPermittivity, "Perm"}, {true, "1", "2", kPermittivity, "Perm"},
      {true, "1", "4a", kPermittivity, "Perm"}, {false, "6", "99", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ground << " " << c.conductivity << " " << c.permittivity);
    Link link;
    placeStations(link, 1.0);
    link.setGroundWave(c.ground ? 1 : 0);
    link.setGroundConductivity(0.125f);
    link.setGroundPermittivity(7);
    NameStep s(d, &link);
    s.field("Cond")->setLabel(c.conductivity);
    s.field("Perm")->setLabel(c.permittivity);
    std::string message;
    if (c.message != nullptr) GuiDisplay::answerMessage(message);
    EXPECT_EQ(s.panel->apply(), c.message != nullptr ? -1 : 0);
    EXPECT_EQ(link.groundWave(), c.ground ? 1 : 0);  // written before the checks
    if (c.message != nullptr) {
      EXPECT_EQ(message, c.message);
      EXPECT_EQ(s.panel->getFocus(), s.box(c.focus));
    } else if (c.ground) {
      EXPECT_FLOAT_EQ(link.groundConductivity(), std::stof(c.conductivity));
      EXPECT_EQ(link.groundPermittivity(), std::stoi(c.permittivity));
    } else {
      EXPECT_FLOAT_EQ(link.groundConductivity(), 0.125f);
      EXPECT_EQ(link.groundPermittivity(), 7);
    }
  }
}

TEST_F(EditScenarioNameTest, TheNameTypedIsTheLinks) {
  Link link;
  placeStations(link, 1.0);
  NameStep s(d, &link);
  EXPECT_STREQ(dynamic_cast<ZamTextField*>(s.panel->getObject("ScenarioName"))->getLabel(), "Ouest-Est");
  dynamic_cast<ZamTextField*>(s.panel->getObject("ScenarioName"))->setLabel("Liaison test", false);
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.name().str(), "Liaison test");
}

TEST_F(EditScenarioNameTest, WithoutALinkTheStepAcceptsAndOffersTheGroundWave) {
  NameStep s(d, nullptr);
  EXPECT_TRUE(s.ground()->isSensitive());
  s.field("Cond")->setLabel("99");
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_TRUE(ZamModalScript::opened().empty());
}

// A name left empty or made of blanks is no name: the link is shown by its stations'
// names. Blanks around a name are dropped.
TEST_F(EditScenarioNameTest, ANameLeftEmptyShowsTheLinkByItsStations) {
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"", "Ouest-Est"}, {"   ", "Ouest-Est"}, {"  Essai ", "Essai"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.typed + "\"");
    Link link;
    placeStations(link, 1.0);
    NameStep s(d, &link);
    dynamic_cast<ZamTextField*>(s.panel->getObject("ScenarioName"))->setLabel(c.typed, false);
    EXPECT_EQ(s.panel->apply(), 0);
    EXPECT_EQ(link.displayName().str(), c.shown);
  }
}

namespace {

constexpr int kNameStep = 4;

// The step's constants, and its type unless none is given, as shown.
void expectGroundShown(ZamGadgetContainer* panel, const char* type, float conductivity, int permittivity) {
  auto* step = dynamic_cast<EditScenarioName*>(panel);
  ASSERT_NE(step, nullptr);
  if (type != nullptr) {
    EXPECT_STREQ(step->groundTypeBox()->getLabel(), type);
  }
  bool error = true;
  auto* cond = dynamic_cast<ZamNumberField*>(dynamic_cast<ZamSpinBox*>(step->getObject("Cond"))->getObject(0));
  EXPECT_FLOAT_EQ(float(cond->getFloatValue(error)), conductivity);
  EXPECT_FALSE(error) << cond->getLabel();
  auto* perm = dynamic_cast<ZamNumberField*>(dynamic_cast<ZamSpinBox*>(step->getObject("Perm"))->getObject(0));
  EXPECT_EQ(perm->getIntValue(error), permittivity);
}

}  // namespace

// In the link editor, a ground type chosen and then a constant typed (Tab into the field,
// the value, then out of it in every way a user leaves a field): the type becomes
// "Autres" and the value typed is the link's, in the step shown again, in the file written
// and in the editor opened again on the file. The decimal comma is typed as the French
// user types it.
TEST_F(EditScenarioNameTest, AConstantTypedAndLeftInAnyWayMakesTheTypeOtherAndStaysTheLinks) {
  const struct {
    const char* field;
    const char* typed;
    float conductivity;
    int permittivity;
  } constants[] = {{"Cond", "0,02", 0.02f, 30}, {"Perm", "25", 0.01f, 25}};
  for (const auto& constant : constants)
    for (const ways_out::Way& way : ways_out::kWays) {
      SCOPED_TRACE(testing::Message() << constant.typed << " left by " << way.name);
      Link link;
      placeStations(link, 5.0);
      link.setGroundWave(1);
      LinkEditor editor(d.display.get(), &link, kNameStep, 1);
      editor.show();
      ZamView::showPendingViews();
      ZamDispatchPending();
      auto* step = dynamic_cast<EditScenarioName*>(editor.stepPanel());
      ASSERT_NE(step, nullptr);
      ComboBox* type = step->groundTypeBox();
      for (std::uint16_t i = 0; i < type->getCount(); ++i)
        if (std::string(type->getLabel(i)) == "Sol humide") type->listChose(i);
      for (int tabs = 0; tabs < 8 && step->getFocus() != step->getObject(constant.field); ++tabs)
        typed::type(plat::kKeyTab);
      ASSERT_EQ(step->getFocus(), step->getObject(constant.field));
      typed::number(constant.typed);
      expectGroundShown(step, nullptr, constant.conductivity, constant.permittivity);
      ways_out::leave(d, editor, way, "ScenarioName");
      if (static_cast<ZamView&>(editor).isVisible() && editor.getStep() == kNameStep)
        expectGroundShown(editor.stepPanel(), "Autres", constant.conductivity, constant.permittivity);
      if (ways_out::backTo(editor, kNameStep)) {
        // Left and shown again.
        editor.onPrev(nullptr);
        editor.onNext(nullptr);
        ASSERT_EQ(editor.getStep(), kNameStep);
        expectGroundShown(editor.stepPanel(), "Autres", constant.conductivity, constant.permittivity);
        editor.onTerminate(nullptr);
      }
      EXPECT_EQ(editor.getResult(), LinkEditor::kValidated);
      EXPECT_EQ(link.groundTypeName().str(), "");
      EXPECT_FLOAT_EQ(link.groundConductivity(), constant.conductivity);
      EXPECT_EQ(link.groundPermittivity(), constant.permittivity);

      const std::string path = scratch.file("sol-humide.lsn");
      ASSERT_EQ(link.save(plat::SystemPath::fromText(path)), kLinkOk);
      Link back;
      ASSERT_EQ(back.load(plat::SystemPath::fromText(path)), kLinkOk);
      EXPECT_EQ(back.groundTypeName().str(), "");
      EXPECT_FLOAT_EQ(back.groundConductivity(), constant.conductivity);
      EXPECT_EQ(back.groundPermittivity(), constant.permittivity);
      LinkEditor again(d.display.get(), &back, kNameStep, 1);
      expectGroundShown(again.stepPanel(), "Autres", constant.conductivity, constant.permittivity);
    }
}

// A link whose ground type is listed but whose constants are its own (as a constant typed
// and left by Tab was written before, or as a file edited elsewhere holds them) shows them
// under "Autres", and "Valider" with no key typed leaves them the link's, with its type's
// name, in the file too: the kernel computes with them. Only the type's own constants, as
// the fields show them, show the type.
TEST_F(EditScenarioNameTest, ALinksOwnConstantsUnderAListedTypeShowAsOtherAndStayWhenValidated) {
  const struct {
    float conductivity;
    int permittivity;
    const char* shown;
  } cases[] = {
      {0.02f, 25, "Autres"},
      {0.01f, 25, "Autres"},
      {0.01001f, 30, "Autres"},
      {0.01f, 30, "Sol humide"},
      // Beyond the field's fifth decimal the type shows, and the constant stays the link's.
      {0.010004f, 30, "Sol humide"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.conductivity << " " << c.permittivity);
    const std::string path = scratch.file("ancien.lsn");
    {
      Link earlier;
      placeStations(earlier, 5.0);
      earlier.setGroundWave(1);
      earlier.setGroundTypeName("Sol humide");
      earlier.setGroundConductivity(c.conductivity);
      earlier.setGroundPermittivity(c.permittivity);
      ASSERT_EQ(earlier.save(plat::SystemPath::fromText(path)), kLinkOk);
    }
    Link link;
    ASSERT_EQ(link.load(plat::SystemPath::fromText(path)), kLinkOk);
    LinkEditor editor(d.display.get(), &link, kNameStep, 1);
    editor.show();
    ZamView::showPendingViews();
    ZamDispatchPending();
    expectGroundShown(editor.stepPanel(), c.shown, c.conductivity, c.permittivity);
    editor.onTerminate(nullptr);
    EXPECT_EQ(editor.getResult(), LinkEditor::kValidated);
    EXPECT_EQ(link.groundTypeName().str(), "Sol humide");
    EXPECT_EQ(link.groundConductivity(), c.conductivity);
    EXPECT_EQ(link.groundPermittivity(), c.permittivity);
    ASSERT_EQ(link.save(plat::SystemPath::fromText(path)), kLinkOk);
    Link back;
    ASSERT_EQ(back.load(plat::SystemPath::fromText(path)), kLinkOk);
    EXPECT_EQ(back.groundConductivity(), c.conductivity);
    EXPECT_EQ(back.groundPermittivity(), c.permittivity);
  }
}
