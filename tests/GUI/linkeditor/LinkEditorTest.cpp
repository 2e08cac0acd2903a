#include "GUI/linkeditor/LinkEditor.h"

#include "GUI/BuildTree.h"
#include "GUI/DrawnPanel.h"
#include "GUI/FileText.h"
#include "GUI/GuiDisplay.h"
#include "GUI/LeastSize.h"
#include "GUI/TypedKeys.h"
#include "GUI/common/Matrix.h"
#include "GUI/linkeditor/EditFreq.h"
#include "model/Catalogues.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "model/StationListNode.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

// The editor with its help pages recorded instead of opened.
struct HelpRecordingLinkEditor : LinkEditor {
  HelpRecordingLinkEditor(ZamDisplay* display, Link* link, int step, int editing)
      : LinkEditor(display, link, step, editing) {}
  void showHelp(const char* page) override { helps.push_back(page); }
  std::string prompt() const { return static_cast<ZamMessageLabel*>(getObject("Prompt"))->getLabel(); }
  std::vector<std::string> helps;
};

}  // namespace

TEST(LinkEditorTest, TheTitleSaysNewOrEditedWithTheStepAndTheName) {
  const struct {
    int editing;
    const char* name;
    int step;
    const char* title;
  } cases[] = {{0, "", 0, "Nouvelle liaison (1/6)"},
               {0, "Paris", 2, "Nouvelle liaison (3/6) - \"Paris\""},
               {1, "", 1, "Editeur de liaison (2/6)"},
               {1, "Paris", 5, "Editeur de liaison (6/6) - \"Paris\""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    GuiDisplay d;
    Link link;
    link.setName(c.name);
    HelpRecordingLinkEditor editor(d.display.get(), &link, c.step, c.editing);
    EXPECT_EQ(std::string(editor.getTitle()), c.title);
  }
}

TEST(LinkEditorTest, EachStepShowsItsPrompt) {
  const char* const prompts[] = {"S\xE9lection de la m\xE9thode de calcul :",
                                 "Param\xE8tres de propagation :",
                                 "Emetteur :",
                                 "R\351cepteur :",
                                 "Nom de la liaison et prise en compte de l'onde de sol :",
                                 "Fr\xE9quences \xE0 prendre en compte pour le calcul :"};
  GuiDisplay d;
  Link link;
  HelpRecordingLinkEditor editor(d.display.get(), &link, 0, 0);
  for (int step = 0; step < LinkEditor::kStepCount; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(editor.getStep(), step);
    EXPECT_EQ(editor.prompt(), prompts[step]);
    editor.onNext(nullptr);
  }
  EXPECT_EQ(editor.getStep(), 5);
}

TEST(LinkEditorTest, F1InAStepOpensTheStepsAnchorAndElsewhereThePageAlone) {
  GuiDisplay d;
  Link link;
  HelpRecordingLinkEditor editor(d.display.get(), &link, 0, 1);
  GuiDisplay::key(editor.stepPanel(), ZamKeyF1);
  GuiDisplay::key(&editor, ZamKeyF1);
  editor.onHelp(nullptr);
  EXPECT_EQ(editor.helps, (std::vector<std::string>{"hlv_liaison.htm#Etape 1", "hlv_liaison.htm", "hlv_liaison.htm"}));
}

TEST(LinkEditorTest, OpenedOverAWindowItAnswersHowItWasClosed) {
  const struct {
    int way;  // 0 cancel, 1 calculate, 2 validate
    int result;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    GuiDisplay d;
    ZamGadgetContainer window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 800, 600}, 0, true, 0);
    Link link;
    ZamModalScript::pushApply([&c](ZamView* view) {
      auto* editor = dynamic_cast<LinkEditor*>(view);
      ASSERT_NE(editor, nullptr);
      if (c.way == 0) editor->onCancel(nullptr);
      if (c.way == 1) editor->onCalculate(nullptr);
      if (c.way == 2) editor->onTerminate(nullptr);
    });
    EXPECT_EQ(LinkEditor::edit(&window, &link, 1, 1), c.result);
    EXPECT_EQ(GuiDisplay::openedTitles().size(), 1U);
  }
}

TEST(LinkEditorTest, NoLinkOpensNothing) {
  GuiDisplay d;
  ZamGadgetContainer window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 800, 600}, 0, true, 0);
  EXPECT_EQ(LinkEditor::edit(&window, nullptr, 0, 0), 0);
  EXPECT_TRUE(ZamModalScript::opened().empty());
}

TEST(LinkEditorTest, ARefusedParameterKeepsTheEditorOnItsStepBothWays) {
  GuiDisplay d;
  Link link;
  HelpRecordingLinkEditor editor(d.display.get(), &link, 1, 1);
  auto* year = dynamic_cast<ZamSpinBox*>(editor.stepPanel()->getObject("Year"));
  ASSERT_NE(year, nullptr);
  auto* field = dynamic_cast<ZamNumberField*>(year->getObject(0));
  field->setLabel("1899");
  std::string message;
  for (void (LinkEditor::*move)(ZamGraphic*) : {&LinkEditor::onNext, &LinkEditor::onPrev}) {
    GuiDisplay::answerMessage(message);
    (editor.*move)(nullptr);
    EXPECT_EQ(editor.getStep(), 1);
    EXPECT_EQ(message,
              " L'ann\xE9"
              "e doit \xEAtre un entier compris entre 1900 et 2100");
  }
  field->setLabel("2030");
  editor.onPrev(nullptr);
  EXPECT_EQ(editor.getStep(), 0);
  EXPECT_EQ(link.year(), 2030);
}

// Each step shown in turn, with the method that shows every gadget, has every caption and
// button of its panel drawn as soon as it is shown (a step's panel is made while the
// editor is on the screen).
TEST(LinkEditorTest, EveryStepIsDrawnWholeWhenShown) {
  GuiDisplay d;
  Link link;
  link.setMethod(kMethodSnr);
  HelpRecordingLinkEditor editor(d.display.get(), &link, 0, 0);
  editor.show();
  ZamView::showPendingViews();
  for (int step = 0; step < LinkEditor::kStepCount; ++step) {
    SCOPED_TRACE(step);
    ZamDispatchPending();
    EXPECT_EQ(drawn::blankTexts(editor.stepPanel()), std::vector<std::string>{});
    editor.onNext(nullptr);
  }
}

// A click on a check box of a step shows its tick, and the next click takes it away.
TEST(LinkEditorTest, AClickedCheckBoxShowsItsNewState) {
  const struct {
    int step;
    const char* name;
  } cases[] = {{0, "Fiabilite"}, {4, "Ground"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GuiDisplay d;
    Link link;
    link.setMethod(kMethodSnr);
    HelpRecordingLinkEditor editor(d.display.get(), &link, c.step, 1);
    editor.show();
    ZamView::showPendingViews();
    ZamGadgetContainer* panel = editor.stepPanel();
    auto* box = dynamic_cast<ZamToggle*>(panel->getObject(c.name));
    ASSERT_NE(box, nullptr);
    ZamRect where;
    box->boundingBox(where, panel->getTransformer());
    // The square of the mark, at the box's left end.
    const ZamRect mark{where.x, where.y, where.height, where.height};
    const bool before = box->getState();
    const int inkBefore = drawn::inkIn(panel, mark);
    for (bool expected : {!before, before}) {
      d.wait(1000);  // two clicks, not a double click
      drawn::clickAt(panel, where.x + int(where.height) / 2, where.y + int(where.height) / 2);
      EXPECT_EQ(box->getState(), expected);
      if (expected)
        EXPECT_GT(drawn::inkIn(panel, mark), inkBefore + 4) << "the tick is drawn";
      else
        EXPECT_EQ(drawn::inkIn(panel, mark), inkBefore) << "the tick is gone";
    }
  }
}

// The link's name typed with the letters of the buttons' mnemonics ("Pr\xE9c\xE9dent",
// "Suivant", "Calculer", "Valider"): every one goes into the field, none to a button.
TEST(LinkEditorTest, LettersTypedInTheNameAreTheFieldsNotTheButtons) {
  GuiDisplay d;
  Link link;
  link.setMethod(kMethodSnr);
  HelpRecordingLinkEditor editor(d.display.get(), &link, 4, 1);
  editor.show();
  ZamView::showPendingViews();
  ZamDispatchPending();
  ZamGadgetContainer* panel = editor.stepPanel();
  auto* field = dynamic_cast<ZamTextField*>(panel->getObject("ScenarioName"));
  ASSERT_NE(field, nullptr);
  field->setLabel("");
  ZamRect box;
  field->boundingBox(box, nullptr);
  drawn::clickAt(panel, box.x + 5, box.y + 5);
  for (int key : {'P', 'S', 'C', 'V'}) {
    typed::type(key);
    ASSERT_EQ(editor.getStep(), 4) << char(key);
    ASSERT_EQ(editor.stepPanel(), panel) << char(key);
    ASSERT_EQ(editor.getResult(), 0) << char(key);
  }
  EXPECT_STREQ(field->getLabel(), "pscv");
}

// The link editor and the antenna wizard share their panel: neither is ever smaller.
TEST(LinkEditorTest, TheEditorIsNeverSmallerThanItsPanel) {
  GuiDisplay d;
  Link link;
  HelpRecordingLinkEditor editor(d.display.get(), &link, 0, 0);
  expectKeepsPanelSize(editor, 526, 334);
}

namespace {

// The name of the gadget that has the keyboard: in the step, else among the editor's buttons.
std::string keyboardAt(LinkEditor& editor) {
  ZamGraphic* focus = editor.stepPanel()->getFocus();
  if (focus == nullptr) focus = editor.getFocus();
  return focus != nullptr && focus->getName() != nullptr ? focus->getName() : "-";
}

}  // namespace

// A new link of 556 km, its fifth step from the keyboard alone: Tab to the ground wave's
// box and Space to tick it, then Tab goes on to the ground's type and constants at once,
// not only once the step has been left and shown again.
TEST(LinkEditorTest, TheGroundWaveTickedFromTheKeyboardLetsTabReachItsTypeAndConstants) {
  GuiDisplay d;
  Link link;
  link.setMethod(kMethodSnr);
  link.transmitter().setStation(StationListNode("Ouest", "", 0.0, 0.0, 0));
  link.receiver().setStation(StationListNode("Est", "", 0.0, 5.0, 0));
  HelpRecordingLinkEditor editor(d.display.get(), &link, 4, 0);
  editor.show();
  ZamView::showPendingViews();
  ZamDispatchPending();
  ASSERT_EQ(keyboardAt(editor), "ScenarioName");
  typed::type(plat::kKeyTab);
  ASSERT_EQ(keyboardAt(editor), "Ground");
  typed::type(plat::kKeySpace);
  auto* ground = dynamic_cast<ZamToggle*>(editor.stepPanel()->getObject("Ground"));
  ASSERT_NE(ground, nullptr);
  ASSERT_TRUE(ground->getState());
  for (const char* next : {"GroundType", "Cond", "Perm", "CancelBtn"}) {
    typed::type(plat::kKeyTab);
    EXPECT_EQ(keyboardAt(editor), next);
  }
}

// The frequencies are the last step, where "Suivant" is greyed: Shift+Tab out of the list
// comes to "Pr\xE9c\xE9dent" and Tab from there goes back into the list.
TEST(LinkEditorTest, OnTheFrequencyStepTabGoesRoundTheListAndTheButtons) {
  for (int editing : {0, 1}) {
    SCOPED_TRACE(editing);
    GuiDisplay d;
    Link link;
    link.setMethod(kMethodSnr);
    HelpRecordingLinkEditor editor(d.display.get(), &link, 5, editing);
    editor.show();
    ZamView::showPendingViews();
    ZamDispatchPending();
    ASSERT_EQ(keyboardAt(editor), "Frequencies");
    typed::type(plat::kKeyTab, {plat::kKeyShift});
    EXPECT_EQ(keyboardAt(editor), "PrevBtn");
    typed::type(plat::kKeyTab);
    EXPECT_EQ(keyboardAt(editor), "Frequencies");
  }
}

namespace {

// The texts of a step's ground: the type's label and the constants' fields.
struct GroundTexts {
  std::string type, conductivity, permittivity;
};

// The link's three grounds, for a failure's message: the ends' and the ground wave's.
std::string groundsOf(const Link& link) {
  std::ostringstream out;
  out.precision(9);
  for (const LinkStation* end : {&link.transmitter(), &link.receiver()})
    out << '"' << end->groundTypeName().str() << "\" " << end->conductivity() << " S/m " << end->permittivity() << "; ";
  out << '"' << link.groundTypeName().str() << "\" " << link.groundConductivity() << " S/m "
      << link.groundPermittivity();
  return out.str();
}

GroundTexts groundTexts(ZamGadgetContainer* step) {
  const auto text = [step](const char* name) -> std::string {
    auto* box = dynamic_cast<ZamSpinBox*>(step->getObject(name));
    auto* field = box != nullptr ? dynamic_cast<ZamNumberField*>(box->getObject(0)) : nullptr;
    return field != nullptr ? field->getLabel() : "(none)";
  };
  auto* type = dynamic_cast<ZamTextField*>(step->getObject("GroundType"));
  return {type != nullptr ? type->getLabel() : "(none)", text("Cond"), text("Perm")};
}

}  // namespace

// A link file whose ground constants no field can show (out of the field's bounds, the
// record's own default of 80 S/m among them, or beyond its decimals), at each end under an
// ITU-R antenna and for the ground wave, under a listed type's name: each step that shows
// them shows them as they are, under "Autres", and "Valider" with nothing typed leaves the
// file as it was, byte for byte, the type's name with it.
TEST(LinkEditorTest, GroundConstantsNoFieldCanShowAreShownAsTheyAreAndValidatedUnchanged) {
  loadCatalogues(builtFile("/data"));
  const struct {
    float conductivity;
    const char* conductivityShown;
    int permittivity;
    const char* permittivityShown;
  } cases[] = {
      {80.0f, "80", 2, "2"},       {6.0f, "6", 0, "0"},           {3e38f, "3e+38", 99, "99"},
      {1e-30f, "1e-30", -4, "-4"}, {-0.005f, "-0.005", 81, "81"}, {0.005005f, "0.005005", 25, "25"},
  };
  const int steps[] = {2, 3, 4};  // the transmitter's, the receiver's, the name's
  ScratchDirectory scratch;
  const std::string path = scratch.file("propre.lsn");
  for (const auto& c : cases)
    for (int step : steps) {
      SCOPED_TRACE(testing::Message() << c.conductivity << " S/m, " << c.permittivity << ", step " << step);
      GuiDisplay d;
      {
        Link earlier;
        earlier.setMethod(kMethodSnr);
        earlier.setName("Essai");
        earlier.transmitter().setStation(StationListNode("Ouest", "", 0.0, 0.0, 0));
        earlier.receiver().setStation(StationListNode("Est", "", 0.0, 5.0, 0));
        for (LinkStation* end : {&earlier.transmitter(), &earlier.receiver()}) {
          end->setConstantGain(0);
          end->setAntenna(Antenna(1, "Monopole", "Monopole 10 m", 1));
          end->setGroundTypeName("Sol humide");
          end->setConductivity(c.conductivity);
          end->setPermittivity(c.permittivity);
        }
        earlier.setGroundWave(1);
        earlier.setGroundTypeName("Sol humide");
        earlier.setGroundConductivity(c.conductivity);
        earlier.setGroundPermittivity(c.permittivity);
        ASSERT_EQ(earlier.save(plat::SystemPath::fromText(path)), kLinkOk);
      }
      const std::string before = fileText(path);
      Link link;
      ASSERT_EQ(link.load(plat::SystemPath::fromText(path)), kLinkOk);
      HelpRecordingLinkEditor editor(d.display.get(), &link, step, 1);
      editor.show();
      ZamView::showPendingViews();
      ZamDispatchPending();
      const GroundTexts shown = groundTexts(editor.stepPanel());
      EXPECT_EQ(shown.type, "Autres");
      EXPECT_EQ(shown.conductivity, c.conductivityShown);
      EXPECT_EQ(shown.permittivity, c.permittivityShown);
      editor.onTerminate(nullptr);
      EXPECT_EQ(editor.getResult(), LinkEditor::kValidated);
      ASSERT_EQ(link.save(plat::SystemPath::fromText(path)), kLinkOk);
      EXPECT_TRUE(fileText(path) == before) << "the file holds " << groundsOf(link);
    }
}

namespace {

// The text a step shows for one of the link's values: a number field (the spin box's
// object index), or a row of the frequency table.
std::string shownText(ZamGadgetContainer* step, const char* name, int index) {
  if (auto* freq = dynamic_cast<EditFreq*>(step)) return freq->table()->getItem(1, std::uint16_t(index))->getLabel();
  auto* box = dynamic_cast<ZamSpinBox*>(step->getObject(name));
  auto* field = box != nullptr ? dynamic_cast<ZamNumberField*>(box->getObject(std::size_t(index))) : nullptr;
  return field != nullptr ? field->getLabel() : "(none)";
}

// An end with a measured antenna, so that its orientation is shown and read.
void measuredAntenna(LinkStation& end, int orientation, float alpha) {
  end.setConstantGain(0);
  end.setAntenna(Antenna(0,
                         "Mesur\xE9"
                         "e",
                         "Dip\xF4le", 0));
  end.setOrientation(orientation);
  end.setAlpha(alpha);
}

}  // namespace

// A link file holding a value that its step's number field cannot show (out of the
// field's bounds, or beyond its decimals; the file's check limits only the width the
// kernel reads): the step shows it as it is, and "Valider" with nothing typed leaves the
// file as it was, byte for byte, in either unit of the positions.
TEST(LinkEditorTest, ValuesNoFieldCanShowAreShownAsTheyAreAndValidatedUnchanged) {
  loadCatalogues(builtFile("/data"));
  using Set = void (*)(Link&);
  const struct {
    int step;
    const char* field;
    int index;  // the field in its spin box, or the table's row
    Set set;
    const char* shown;
  } cases[] = {
      {0, "SignalBruit", 0, [](Link& l) { l.setRequiredSnr(-50); }, "-50"},
      {0, "LargeurBande", 0, [](Link& l) { l.setBandwidth(0); }, "0"},
      {0, "LargeurBande", 0, [](Link& l) { l.setBandwidth(99999); }, "99999"},
      {0, "Affaiblissement", 0,
       [](Link& l) {
         l.setMethod(kMethodLoss);
         l.setMaxLoss(50);
       },
       "50"},
      {1, "Month", 1, [](Link& l) { l.setMonth(13); }, "13"},
      {1, "Month", 1, [](Link& l) { l.setMonth(0); }, "0"},
      {1, "Year", 0, [](Link& l) { l.setYear(2500); }, "2500"},
      {1, "IR5", 0, [](Link& l) { l.setIr5(300); }, "300"},
      {1, "IR5", 0, [](Link& l) { l.setIr5(-5); }, "-5"},
      {2, "Elev", 0, [](Link& l) { l.transmitter().setMinElevation(95.0f); }, "95"},
      {2, "Elev", 0, [](Link& l) { l.transmitter().setMinElevation(-5.0f); }, "-5"},
      {3, "Elev", 0, [](Link& l) { l.receiver().setMinElevation(0.05f); }, "0.05"},
      {2, "Gain", 0, [](Link& l) { l.transmitter().setGain(20); }, "20"},
      {3, "Gain", 0, [](Link& l) { l.receiver().setGain(-11); }, "-11"},
      {2, "OrientAntAngle", 0, [](Link& l) { measuredAntenna(l.transmitter(), 2, -10.0f); }, "-10"},
      {3, "OrientAntAngle", 0, [](Link& l) { measuredAntenna(l.receiver(), 3, 12.34f); }, "12.34"},
      {2, "OrientAntAngle", 0, [](Link& l) { measuredAntenna(l.transmitter(), 2, 400.0f); }, "400"},
      {2, "Puiss", 0, [](Link& l) { l.transmitter().setPower(5000.0f); }, "5000"},
      {2, "Puiss", 0, [](Link& l) { l.transmitter().setPower(1.2345f); }, "1.2345"},
      {2, "Puiss", 0, [](Link& l) { l.transmitter().setPower(0.0001f); }, "0.0001"},
      {2, "Latitude", 0, [](Link& l) { l.transmitter().setStation(StationListNode("", "", 45.123, 2.0, 0)); }, nullptr},
      {3, "Longitude", 0, [](Link& l) { l.receiver().setStation(StationListNode("", "", -10.0, -2.3456, 0)); },
       nullptr},
      {3, "Latitude", 0, [](Link& l) { l.receiver().setStation(StationListNode("", "", -0.001, 5.0, 0)); }, "0.00"},
      {5, "Frequencies", 0, [](Link& l) { l.setFrequency(0, 7.05f); }, "7.1 MHz"},
      {5, "Frequencies", 1,
       [](Link& l) {
         l.setFrequencyCount(3);
         l.setFrequency(0, 5.0f);
         l.setFrequency(1, 0.0f);
         l.setFrequency(2, 7.0f);
       },
       ""},
      {5, "Frequencies", 0,
       [](Link& l) {
         l.setFrequencyCount(2);
         l.setFrequency(0, 10.0f);
         l.setFrequency(1, 5.0f);
       },
       "10.0 MHz"},
      {5, "Frequencies", 2, [](Link& l) { l.setFrequency(2, 45.0f); }, "45.0 MHz"},
  };
  struct KeptUnit {
    ~KeptUnit() { theSettings().angleUnit = unit; }
    int unit = theSettings().angleUnit;
  } keptUnit;
  ScratchDirectory scratch;
  const std::string path = scratch.file("propre.lsn");
  for (int unit : {0, 1})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "step " << c.step << ", " << c.field << " " << c.index << ", unit " << unit);
      GuiDisplay d;
      theSettings().angleUnit = unit;
      {
        Link earlier;
        earlier.setMethod(kMethodSnr);
        earlier.setName("Essai");
        earlier.setMonth(6);
        earlier.setYear(2020);
        earlier.setIr5(50);
        earlier.transmitter().setStation(StationListNode("Ouest", "", 0.0, 0.0, 0));
        earlier.receiver().setStation(StationListNode("Est", "", 0.0, 5.0, 0));
        for (LinkStation* end : {&earlier.transmitter(), &earlier.receiver()}) {
          end->setConstantGain(1);
          end->setGain(3);
        }
        c.set(earlier);
        ASSERT_EQ(earlier.save(plat::SystemPath::fromText(path)), kLinkOk);
      }
      const std::string before = fileText(path);
      Link link;
      ASSERT_EQ(link.load(plat::SystemPath::fromText(path)), kLinkOk);
      HelpRecordingLinkEditor editor(d.display.get(), &link, c.step, 1);
      editor.show();
      ZamView::showPendingViews();
      ZamDispatchPending();
      if (c.shown != nullptr) {
        EXPECT_EQ(shownText(editor.stepPanel(), c.field, c.index), c.shown);
      }
      editor.onTerminate(nullptr);
      EXPECT_EQ(editor.getResult(), LinkEditor::kValidated);
      ASSERT_EQ(link.save(plat::SystemPath::fromText(path)), kLinkOk);
      EXPECT_TRUE(fileText(path) == before);
    }
}

// A field changed and written while a later field was refused, then typed back to the
// link's value as the step first showed it, is read again through its check: the value
// written stands for the link's, and the earlier text no longer does.
TEST(LinkEditorTest, AValueTypedBackToTheOneFirstShownAfterARefusalIsCheckedAgain) {
  loadCatalogues(builtFile("/data"));
  using Set = void (*)(Link&);
  const struct {
    int step;
    Set set;
    const char* field;
    int index;
    const char *shown, *typed;
    const char *later, *refused, *accepted;
    const char *refusal, *message;
  } cases[] = {
      {0, [](Link& l) { l.setRequiredSnr(-50); }, "SignalBruit", 0, "-50", "10", "LargeurBande", "0", "3000",
       " La largeur de bande doit \xEAtre un entier compris entre 1 et 10000",
       " Le signal sur bruit doit \xEAtre un entier compris entre -12 et 88"},
      {1, [](Link& l) { l.setMonth(13); }, "Month", 1, "13", "6", "Year", "1800", "2020",
       " L'ann\xE9"
       "e doit \xEAtre un entier compris entre 1900 et 2100",
       " Le mois doit \xEAtre un entier compris entre 1 et 12"},
      {2, [](Link& l) { l.transmitter().setMinElevation(95.0f); }, "Elev", 0, "95", "10", "Puiss", "0", "1",
       "La puissance doit \xEAtre comprise entre 0.001 et 2000.000 kW",
       "L'\xE9l\xE9vation doit \xEAtre comprise entre 0.00 et 90.00 deg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    GuiDisplay d;
    Link link;
    link.setMethod(kMethodSnr);
    link.setIr5(50);
    link.transmitter().setConstantGain(1);
    c.set(link);
    HelpRecordingLinkEditor editor(d.display.get(), &link, c.step, 1);
    ZamGadgetContainer* step = editor.stepPanel();
    ASSERT_EQ(shownText(step, c.field, c.index), c.shown);
    const auto type = [step](const char* name, int index, const char* text) {
      dynamic_cast<ZamNumberField*>(dynamic_cast<ZamSpinBox*>(step->getObject(name))->getObject(std::size_t(index)))
          ->setLabel(text, false);
    };
    type(c.field, c.index, c.typed);
    type(c.later, 0, c.refused);
    std::string message;
    GuiDisplay::answerMessage(message);
    editor.onTerminate(nullptr);
    EXPECT_EQ(message, c.refusal);
    type(c.field, c.index, c.shown);
    type(c.later, 0, c.accepted);
    GuiDisplay::answerMessage(message);
    editor.onTerminate(nullptr);
    EXPECT_EQ(message, c.message);
    EXPECT_NE(editor.getResult(), LinkEditor::kValidated);
  }
}
