#include "GUI/antennawizard/NewAntennaWizard.h"

#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/antennas/ACParams.h"
#include "GUI/antennas/AntUITR.h"
#include "GUI/antennawizard/ChooseModel.h"
#include "GUI/common/ComboBox.h"
#include "GUI/antennawizard/EditName.h"
#include "GUI/antennas/GainMatrix.h"
#include "GUI/antennas/GainMatrixContainer.h"
#include "GUI/DrawnPanel.h"
#include "GUI/GuiDisplay.h"
#include "GUI/KeyboardWalk.h"
#include "GUI/ParamTableColumns.h"
#include "zamvistra/gadgets/ZamScrollBar.h"
#include "GUI/antennas/ParamTable.h"
#include "GUI/TypedKeys.h"
#include "GUI/WaysOutOfAField.h"
#include "model/Settings.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/menus/matrix/ZamAbstractMatrixItem.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

std::unique_ptr<Antenna> measured(const char* type = "", const char* name = "") {
  return std::make_unique<MeasuredAntenna>(measuredAntenna(type, name));
}

// A wizard on a custom catalogue of its own, with the ITU-R models of another when asked.
struct WizardRun {
  WizardRun() : target("antPERSO"), models("antUITR") {
    models.add(uitrAntenna("Monopole", "m10", 10.0f));
    models.add(uitrAntenna("Monopole", "m20", 20.0f));
  }
  NewAntennaWizard& open(std::unique_ptr<Antenna> antenna, int modify = 0, bool withModels = false) {
    wizard = std::make_unique<NewAntennaWizard>(withModels ? models.db.get() : nullptr, target.db.get(),
                                                std::move(antenna), modify, d.display.get(), "EditAnt", "Titre");
    return *wizard;
  }
  // A measured antenna's gain or an ITU-R antenna's parameter typed in the first cell of
  // the parameter step's table, left open; answers the table.
  ZamMatrix* typeInFirstCell(bool isMeasured, const char* text) {
    open(isMeasured ? measured("Maker", "m") : std::make_unique<UitrAntenna>(uitrAntenna("Monopole", "", 10.0f)));
    wizard->onNext(nullptr);
    EXPECT_EQ(NewAntennaWizard::kParamStep, wizard->getStep());
    ZamMatrix* table = isMeasured ? static_cast<ZamMatrix*>(wizard->gains()->matrix()) : wizard->table();
    EXPECT_TRUE(table->editCell(1, 1));
    if (table->getTextField() != nullptr) table->getTextField()->setLabel(text);
    return table;
  }
  std::string title() const { return wizard->getTitle(); }
  std::string prompt() const { return static_cast<ZamMessageLabel*>(wizard->getObject("Prompt"))->getLabel(); }
  bool sensitive(const char* name) const { return wizard->getObject(name)->isSensitive(); }
  void name(const char* type, const char* name) {
    wizard->names()->typeBox()->setLabel(type);
    static_cast<ZamTextField*>(wizard->names()->getObject("AntName"))->setLabel(name);
  }
  // The antenna as a fresh reading of the catalogue's files finds it, or none.
  std::unique_ptr<Antenna> filed(const char* type, const char* name) const {
    AntDB reread(plat::SystemPath::fromText(target.index.c_str()), plat::SystemPath::fromText(target.data.c_str()));
    int code = 0;
    return reread.getAntenna(type, name, code);
  }
  GuiDisplay d;
  AntennaCatalogue target, models;
  std::unique_ptr<NewAntennaWizard> wizard;
};

}  // namespace

TEST(NewAntennaWizardTest, FourStepsFromNothingThreeWithAnAntennaAndTerminateOnEveryStepWhenChanging) {
  struct Case {
    const char* what;
    bool given, isMeasured;
    int modify;
    const char* firstTitle;
    const char* firstPrompt;
    const char* lastTitle;
  };
  const Case cases[] = {
      {"from nothing", false, false, 0, "Nouvelle Antenne (1/4)",
       "S\xE9lection du type de la nouvelle antenne :", "Antenne UIT-R (4/4)"},
      {"an ITU-R antenna changed", true, false, 1, "Antenne UIT-R (1/3)",
       "Choix du mod\xE8le pour la nouvelle antenne :", "Antenne UIT-R (3/3)"},
      {"a measured antenna", true, true, 0,
       "Antenne Mesur\xE9"
       "e (1/3)",
       "Saisie des param\xE8tres de la nouvelle antenne :",
       "Antenne Mesur\xE9"
       "e (3/3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WizardRun r;
    std::unique_ptr<Antenna> antenna;
    if (c.given && c.isMeasured) antenna = measured("Maker", "m");
    if (c.given && !c.isMeasured) antenna = std::make_unique<UitrAntenna>(uitrAntenna("Monopole", "m10", 10.0f));
    NewAntennaWizard& w = r.open(std::move(antenna), c.modify);
    EXPECT_EQ(nullptr, w.getObject("CalculateBtn"));
    EXPECT_EQ(c.firstTitle, r.title());
    EXPECT_EQ(c.firstPrompt, r.prompt());
    EXPECT_FALSE(r.sensitive("PrevBtn"));
    for (int step = w.getStep(); step < NewAntennaWizard::kNameStep; ++step) {
      EXPECT_EQ(c.modify != 0, r.sensitive("TerminateBtn")) << "step " << step;
      w.onNext(nullptr);
    }
    EXPECT_EQ(NewAntennaWizard::kNameStep, w.getStep());
    EXPECT_EQ(c.lastTitle, r.title());
    EXPECT_EQ("Saisie du nom de la nouvelle antenne :", r.prompt());
    EXPECT_FALSE(r.sensitive("NextBtn"));
    EXPECT_TRUE(r.sensitive("TerminateBtn"));
    EXPECT_TRUE(r.sensitive("PrevBtn"));
  }
}

TEST(NewAntennaWizardTest, TheSameKindChosenAgainKeepsTheAntennaAnotherReplacesIt) {
  WizardRun r;
  NewAntennaWizard& w = r.open(nullptr);
  EXPECT_EQ(ChooseModel::kUitr, w.chooser()->getSelection());
  w.chooser()->select(ChooseModel::kMeasured);
  w.onNext(nullptr);
  auto* first = dynamic_cast<MeasuredAntenna*>(w.antenna());
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(kAntennaMeasured | kAntennaCustom, first->category()) << "made by the user";
  EXPECT_EQ("Saisie des param\xE8tres de la nouvelle antenne :", r.prompt());
  w.ranges()->field("FMax")->setLabel("8.0");
  w.onNext(nullptr);
  EXPECT_EQ("Saisie du diagramme de rayonnement :", r.prompt());
  EXPECT_EQ(2, w.gains()->getPageCount());
  w.onPrev(nullptr);
  w.onPrev(nullptr);
  EXPECT_EQ(ChooseModel::kMeasured, w.chooser()->getSelection()) << "the kind already chosen is shown";
  w.onNext(nullptr);
  EXPECT_EQ(first, w.antenna());
  EXPECT_FLOAT_EQ(8.0f, first->fMax());
  w.onPrev(nullptr);
  w.chooser()->select(ChooseModel::kUitr);
  w.onNext(nullptr);
  EXPECT_NE(nullptr, dynamic_cast<UitrAntenna*>(w.antenna()));
  EXPECT_EQ(kAntennaUitr | kAntennaCustom, w.antenna()->category());
}

TEST(NewAntennaWizardTest, RangesRefusedKeepTheWizardOnTheirStep) {
  WizardRun r;
  NewAntennaWizard& w = r.open(measured("Maker", "m"));
  w.ranges()->field("FMax")->setLabel("40.0");
  w.ranges()->field("FStep")->setLabel("1.0");  // 39 frequencies
  std::string message;
  GuiDisplay::answerMessage(message);
  w.onNext(nullptr);
  EXPECT_EQ(NewAntennaWizard::kModelStep, w.getStep());
  EXPECT_NE(std::string::npos, message.find("30"));
  EXPECT_FLOAT_EQ(6.0f, static_cast<MeasuredAntenna*>(w.antenna())->fMax()) << "unchanged";
}

TEST(NewAntennaWizardTest, WithoutModelsTheParameterCountIsCheckedAtItsBounds) {
  const struct {
    const char* typed;
    bool accepted;
    int count;
  } cases[] = {{"0", false, 0}, {"1", true, 1}, {"100", true, 100}, {"101", false, 0}, {"", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    WizardRun r;
    NewAntennaWizard& w = r.open(std::make_unique<UitrAntenna>());
    ASSERT_NE(nullptr, w.paramCount());
    EXPECT_EQ("1", std::string(w.paramCount()->getLabel())) << "at least one";
    w.paramCount()->setLabel(c.typed);
    w.nameFormat()->setLabel("Doublet %.1f m");
    std::string message;
    if (!c.accepted) GuiDisplay::answerMessage(message);
    w.onNext(nullptr);
    EXPECT_EQ(c.accepted ? NewAntennaWizard::kParamStep : NewAntennaWizard::kModelStep, w.getStep());
    if (!c.accepted) {
      EXPECT_EQ("Le nombre de param\xE8tres doit \xEAtre un entier compris entre 1 et 100", message);
      continue;
    }
    auto* uitr = static_cast<UitrAntenna*>(w.antenna());
    EXPECT_EQ(c.count, uitr->paramCount());
    EXPECT_STREQ("Doublet %.1f m", uitr->model().c_str());
    EXPECT_EQ(c.count + 1, w.table()->rowCount());
  }
}

TEST(NewAntennaWizardTest, ACustomAntennaOnAModelIsNamedAfterItsParametersAndFiled) {
  WizardRun r;
  NewAntennaWizard& w = r.open(nullptr, 0, true);
  w.onNext(nullptr);
  ASSERT_NE(nullptr, w.models());
  EXPECT_EQ("Choix du mod\xE8le pour la nouvelle antenne :", r.prompt());
  w.onNext(nullptr);
  auto* uitr = dynamic_cast<UitrAntenna*>(w.antenna());
  ASSERT_NE(nullptr, uitr);
  EXPECT_STREQ("Monopole", uitr->type().c_str());
  EXPECT_EQ(2, uitr->paramCount());
  ASSERT_NE(nullptr, w.table());
  EXPECT_FALSE(w.table()->isExtended());
  EXPECT_EQ(3, w.table()->rowCount());
  w.onNext(nullptr);
  EXPECT_STREQ("Monopole de 10.0 m", uitr->name().c_str());
  EXPECT_FALSE(w.names()->typeBox()->isSensitive()) << "a custom ITU-R antenna keeps its model's type";
  w.onTerminate(nullptr);
  EXPECT_FALSE(w.isCanceled());
  auto filed = r.filed("Monopole", "Monopole de 10.0 m");
  ASSERT_NE(nullptr, filed);
  EXPECT_EQ(kAntennaUitr | kAntennaCustom, filed->category());
}

TEST(NewAntennaWizardTest, AnEmptyTypeIsReportedBeforeAnEmptyName) {
  WizardRun r;
  NewAntennaWizard& w = r.open(measured());
  w.onNext(nullptr);
  w.onNext(nullptr);
  ASSERT_NE(nullptr, w.names());
  const struct {
    const char *type, *name, *message;
  } steps[] = {{"", "",
                "Le type doit \xEAtre sp\xE9"
                "cifi\xE9"},
               {"", "m1",
                "Le type doit \xEAtre sp\xE9"
                "cifi\xE9"},
               {"Maker", "",
                "Le nom doit \xEAtre sp\xE9"
                "cifi\xE9"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.message);
    r.name(step.type, step.name);
    std::string message;
    GuiDisplay::answerMessage(message);
    w.onTerminate(nullptr);
    EXPECT_EQ(step.message, message);
    EXPECT_EQ(nullptr, r.filed(step.type, step.name));
  }
  r.name("Maker", "m1");
  w.onTerminate(nullptr);
  auto filed = r.filed("Maker", "m1");
  ASSERT_NE(nullptr, filed);
  EXPECT_TRUE(filed->isMeasured());
}

TEST(NewAntennaWizardTest, AChangeReplacesTheEntryAndNeverFilesOverAnotherOne) {
  WizardRun r;
  ASSERT_TRUE(r.target.add(measuredAntenna("Maker", "m1")));
  ASSERT_TRUE(r.target.add(measuredAntenna("Maker", "m2")));
  int code = 0;
  NewAntennaWizard& w = r.open(r.target.db->getAntenna("Maker", "m1", code), 1);
  w.onNext(nullptr);
  w.onNext(nullptr);
  r.name("Maker", "m2");
  std::string message;
  GuiDisplay::answerMessage(message);
  w.onTerminate(nullptr);
  EXPECT_NE(std::string::npos, message.find("(code 32 - 0)"));
  EXPECT_NE(nullptr, r.filed("Maker", "m1")) << "nothing removed";
  EXPECT_NE(nullptr, r.filed("Maker", "m2"));
  r.name("Maker", "m3");
  w.onTerminate(nullptr);
  EXPECT_EQ(nullptr, r.filed("Maker", "m1"));
  EXPECT_NE(nullptr, r.filed("Maker", "m2"));
  EXPECT_NE(nullptr, r.filed("Maker", "m3"));
}

TEST(NewAntennaWizardTest, AChangeKeepingItsNameReplacesItsEntryInPlace) {
  WizardRun r;
  ASSERT_TRUE(r.target.add(measuredAntenna("Maker", "m1")));
  int code = 0;
  NewAntennaWizard& w = r.open(r.target.db->getAntenna("Maker", "m1", code), 1);
  w.ranges()->field("FMax")->setLabel("10.0");
  w.onTerminate(nullptr);
  auto filed = r.filed("Maker", "m1");
  ASSERT_NE(nullptr, filed);
  EXPECT_FLOAT_EQ(10.0f, static_cast<MeasuredAntenna*>(filed.get())->fMax());
  EXPECT_EQ(1, r.target.db->nameCount("Maker"));
}

TEST(NewAntennaWizardTest, AValueStillBeingTypedWhenTheParametersAreLeftIsTaken) {
  for (bool isMeasured : {false, true}) {
    SCOPED_TRACE(isMeasured ? "a gain" : "a parameter");
    WizardRun r;
    r.typeInFirstCell(isMeasured, "5.5");
    NewAntennaWizard& w = *r.wizard;
    w.onNext(nullptr);
    EXPECT_EQ(NewAntennaWizard::kNameStep, w.getStep());
    if (isMeasured)
      EXPECT_FLOAT_EQ(5.5f, static_cast<MeasuredAntenna*>(w.antenna())->gain(0, 0, 2));  // the highest elevation
    else
      EXPECT_FLOAT_EQ(5.5f, static_cast<UitrAntenna*>(w.antenna())->param(0).value);
  }
}

// A gain of the third azimuth, whose column the table shows only in part, opened by two
// clicks as a user opens it: the table scrolls it into sight and the field to type in lies
// over the cell, inside the table; the value typed is the antenna's when the step is left.
TEST(NewAntennaWizardTest, AGainOpenedInAColumnShownInPartIsTypedOverItsCellAndKept) {
  for (bool returnTyped : {true, false}) {
    SCOPED_TRACE(returnTyped ? "Return typed" : "left open");
    WizardRun r;
    NewAntennaWizard& w = r.open(measured("Maker", "m"));
    w.show();
    ZamView::showPendingViews();
    w.onNext(nullptr);
    ZamDispatchPending();
    ASSERT_EQ(NewAntennaWizard::kParamStep, w.getStep());
    ZamMatrix* table = w.gains()->matrix();
    auto* page = dynamic_cast<ZamGadgetContainer*>(table->getHolder()->getContainer());
    ASSERT_NE(nullptr, page);
    ZamRect inner, cell;
    table->innerRect(inner, nullptr);
    ASSERT_TRUE(table->cellBBox(3, 2, cell, nullptr));
    ASSERT_GT(cell.right(), inner.right()) << "the third azimuth is shown whole";
    for (int click = 0; click < 2; ++click) {
      r.d.wait(1000);
      drawn::clickAt(page, cell.x + 10, cell.y + std::int32_t(cell.height / 2));
    }
    ZamTextField* field = table->getTextField();
    ASSERT_NE(nullptr, field) << "no cell opened";
    EXPECT_EQ(3, table->getEditedColumn());
    ZamRect shown, typedIn;
    ASSERT_TRUE(table->cellBBox(3, 2, shown, nullptr));
    field->boundingBox(typedIn, nullptr);
    EXPECT_EQ(shown, typedIn) << "the field is not over its cell";
    EXPECT_LE(typedIn.right(), inner.right()) << "the field runs past the table";
    // 0xBE: the key of the full stop.
    for (int key : {int('7'), 0xBE, int('5')}) typed::type(key);
    if (returnTyped) {
      typed::type(plat::kKeyReturn);
      EXPECT_EQ(nullptr, table->getTextField()) << "Return left the cell open";
      EXPECT_EQ(NewAntennaWizard::kParamStep, w.getStep()) << "Return in the table left the step";
    }
    EXPECT_TRUE(drawn::upToDate(page, inner)) << "the table shows pixels it scrolled away";
    w.onNext(nullptr);
    ASSERT_EQ(NewAntennaWizard::kNameStep, w.getStep());
    // Row 2 is the second highest elevation; column 3 the third azimuth.
    const auto* antenna = static_cast<MeasuredAntenna*>(w.antenna());
    EXPECT_FLOAT_EQ(7.5f, antenna->gain(0, 2, antenna->nElev() - 2));
  }
}

TEST(NewAntennaWizardTest, CancellingWithACellOpenKeepsNothingTyped) {
  for (bool isMeasured : {false, true}) {
    SCOPED_TRACE(isMeasured ? "a gain" : "a parameter");
    WizardRun r;
    ZamMatrix* table = r.typeInFirstCell(isMeasured, "5.5");
    NewAntennaWizard& w = *r.wizard;
    w.onCancel(nullptr);
    EXPECT_TRUE(w.isCanceled());
    EXPECT_EQ(nullptr, table->getTextField());
    if (isMeasured)
      EXPECT_FLOAT_EQ(1.0f, static_cast<MeasuredAntenna*>(w.antenna())->gain(0, 0, 2));
    else
      EXPECT_FLOAT_EQ(10.0f, static_cast<UitrAntenna*>(w.antenna())->param(0).value);
    r.wizard.reset();  // the page goes with its table
  }
}

TEST(NewAntennaWizardTest, EscapeInAPanelInsideAStepCancels) {
  for (bool withModels : {false, true}) {
    SCOPED_TRACE(withModels ? "the models" : "the ranges");
    WizardRun r;
    NewAntennaWizard& w = withModels ? r.open(nullptr, 0, true) : r.open(measured("Maker", "m"));
    if (withModels) w.onNext(nullptr);
    ZamGadgetContainer* inner = withModels ? static_cast<ZamGadgetContainer*>(w.models()) : w.ranges();
    ASSERT_NE(nullptr, inner);
    GuiDisplay::key(inner, ZamKeyEscape);
    EXPECT_TRUE(w.isCanceled());
  }
}

// Each step shown while the wizard is on the screen has every caption and button drawn,
// those of the panels inside the step included.
TEST(NewAntennaWizardTest, EveryStepIsDrawnWholeWhenShown) {
  for (bool isMeasured : {true, false}) {
    SCOPED_TRACE(isMeasured ? "measured" : "ITU-R on a model");
    WizardRun run;
    NewAntennaWizard& wizard = isMeasured ? run.open(measured("Maker", "m")) : run.open(nullptr, 0, true);
    if (!isMeasured) wizard.chooser()->select(ChooseModel::kUitr);
    wizard.show();
    ZamView::showPendingViews();
    for (int step = wizard.getStep(); step <= NewAntennaWizard::kNameStep; ++step) {
      SCOPED_TRACE(step);
      ZamDispatchPending();
      ASSERT_EQ(wizard.getStep(), step);
      EXPECT_EQ(drawn::blankTexts(wizard.stepPanel()), std::vector<std::string>{});
      for (ZamGadgetContainer* inner :
           {static_cast<ZamGadgetContainer*>(wizard.ranges()), static_cast<ZamGadgetContainer*>(wizard.models())})
        if (inner != nullptr) {
          EXPECT_EQ(drawn::blankTexts(inner), std::vector<std::string>{});
        }
      wizard.onNext(nullptr);
    }
  }
}

// A letter typed in the name field is the field's, even one that is a button's mnemonic
// ("Pr\xE9c\xE9dent", "Valider"): the wizard stays on its step and stays open.
TEST(NewAntennaWizardTest, LettersTypedInTheNameFieldAreTheFieldsNotTheButtons) {
  WizardRun run;
  NewAntennaWizard& wizard = run.open(measured("Maker", "m"));
  wizard.show();
  ZamView::showPendingViews();
  wizard.onNext(nullptr);
  wizard.onNext(nullptr);
  ZamDispatchPending();
  ASSERT_EQ(wizard.getStep(), NewAntennaWizard::kNameStep);
  auto* field = static_cast<ZamTextField*>(wizard.names()->getObject("AntName"));
  field->setLabel("");
  ZamRect box;
  field->boundingBox(box, nullptr);
  drawn::clickAt(wizard.names(), box.x + 5, box.y + 5);
  for (int key : {'P', 'V', 'A'}) {
    typed::type(key);
    ASSERT_EQ(wizard.getStep(), NewAntennaWizard::kNameStep) << char(key);
    ASSERT_EQ(wizard.names()->getObject("AntName"), field) << char(key);
  }
  EXPECT_STREQ(field->getLabel(), "pva");
  EXPECT_EQ(run.target.db->nameCount("Maker"), 0) << "filed by the V";
}

// Each step's gadgets, those of the panels inside it included, lie whole inside the step:
// none is cut off at its edge.
TEST(NewAntennaWizardTest, EveryGadgetOfAStepLiesInsideIt) {
  for (bool isMeasured : {true, false}) {
    SCOPED_TRACE(isMeasured ? "measured" : "ITU-R on a model");
    WizardRun run;
    NewAntennaWizard& wizard = isMeasured ? run.open(measured("Maker", "m")) : run.open(nullptr, 0, true);
    wizard.show();
    ZamView::showPendingViews();
    for (int step = wizard.getStep(); step <= NewAntennaWizard::kNameStep; ++step) {
      SCOPED_TRACE(step);
      ZamDispatchPending();
      for (ZamGadgetContainer* panel : {wizard.stepPanel(), static_cast<ZamGadgetContainer*>(wizard.ranges()),
                                        static_cast<ZamGadgetContainer*>(wizard.models())}) {
        if (panel == nullptr) continue;
        const ZamRect area = panel->boundingBox();
        const std::int32_t width = std::int32_t(area.width), height = std::int32_t(area.height);
        for (ZamGraphic* object : panel->getObjects()) {
          ZamRect box;
          object->boundingBox(box, nullptr);
          EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + std::int32_t(box.width) <= width &&
                      box.y + std::int32_t(box.height) <= height)
              << object->getName() << " at " << box.x << "," << box.y << " " << box.width << "x" << box.height << " in "
              << width << "x" << height;
        }
      }
      // The model's parameter table fills the area left for it.
      if (wizard.models() != nullptr) {
        ZamRect area, table;
        wizard.models()->getObject("ParamContainer")->boundingBox(area, nullptr);
        wizard.models()->table()->boundingBox(table, nullptr);
        EXPECT_TRUE(table.x == 0 && table.y == 0 && table.width == area.width && table.height == area.height)
            << "the table is " << table.width << "x" << table.height << " in " << area.width << "x" << area.height;
      }
      wizard.onNext(nullptr);
    }
  }
}

// The ITU-R model step holds the model panel as a view of its own: it fills the step
// whatever the wizard's size: at its first showing, when shown after a resize and at the next one.
// The step itself fills the room the wizard has for it at the wizard's size.
TEST(NewAntennaWizardTest, TheModelPanelFillsTheModelStepWhenTheWizardIsResized) {
  struct Case {
    const char* what;
    std::uint32_t before;  // grown before the step is shown, across and down
    std::uint32_t after;   // grown again once it is shown; 0: not resized then
  };
  const Case cases[] = {{"at its first showing, before any resize", 0, 0},
                        {"shown after a resize", 150, 0},
                        {"resized once shown", 150, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WizardRun run;
    NewAntennaWizard& wizard = run.open(nullptr, 0, true);
    wizard.chooser()->select(ChooseModel::kUitr);
    wizard.show();
    ZamView::showPendingViews();
    const std::uint32_t width = wizard.width(), height = wizard.height();
    ZamRect designed;
    wizard.getObject("ParamContainer")->boundingBox(designed, nullptr);
    if (c.before != 0) wizard.resize(width + c.before, height + c.before);
    ZamDispatchPending();
    wizard.onNext(nullptr);
    ZamDispatchPending();
    ASSERT_EQ(NewAntennaWizard::kModelStep, wizard.getStep());
    ASSERT_NE(wizard.models(), nullptr);
    if (c.after != 0) wizard.resize(width + c.before + c.after, height + c.before + c.after);
    ZamDispatchPending();
    ZamRect page;
    wizard.getObject("ParamContainer")->boundingBox(page, nullptr);
    EXPECT_EQ(page.width, designed.width + c.before + c.after);
    EXPECT_EQ(page.height, designed.height + c.before + c.after);
    EXPECT_EQ(wizard.models()->width(), page.width);
    EXPECT_EQ(wizard.models()->height(), page.height);
  }
}

// Enlarged on one step, then taken back a step and enlarged again: the step keeps to the
// room above the buttons, and the buttons keep to the bottom of the wizard.
TEST(NewAntennaWizardTest, AStepShownAfterAResizeFollowsTheNextResize) {
  WizardRun run;
  NewAntennaWizard& wizard = run.open(nullptr, 0, true);
  wizard.chooser()->select(ChooseModel::kUitr);
  wizard.show();
  ZamView::showPendingViews();
  for (int step = 0; step < NewAntennaWizard::kNameStep; ++step) wizard.onNext(nullptr);
  ZamDispatchPending();
  ZamRect before, buttonBefore;
  wizard.getObject("ParamContainer")->boundingBox(before, nullptr);
  wizard.getObject("NextBtn")->boundingBox(buttonBefore, nullptr);
  const std::uint32_t width = wizard.width(), height = wizard.height();
  wizard.resize(width + 274, height + 116);
  ZamDispatchPending();
  wizard.onPrev(nullptr);
  ZamDispatchPending();
  wizard.resize(width + 374, height + 116);
  ZamDispatchPending();
  ZamRect page, button;
  wizard.getObject("ParamContainer")->boundingBox(page, nullptr);
  wizard.getObject("NextBtn")->boundingBox(button, nullptr);
  EXPECT_EQ(button.y, buttonBefore.y + 116);
  EXPECT_EQ(button.x, buttonBefore.x + 374);
  EXPECT_EQ(page.x, before.x);
  EXPECT_EQ(page.y, before.y);
  EXPECT_EQ(page.width, before.width + 374);
  EXPECT_EQ(page.height, before.height + 116);
  // The parameter table fills the step.
  ZamRect table;
  wizard.table()->boundingBox(table, nullptr);
  EXPECT_EQ(table.width, page.width);
  EXPECT_EQ(table.height, page.height);
}

// A range refused when the step is left gives the keyboard back to its field, the first
// one refused when several are: typed keys go into it. A count of samples refused gives it
// to the minimum of its range.
TEST(NewAntennaWizardTest, ARefusedRangeGivesTheKeyboardBackToItsField) {
  const struct {
    std::vector<std::pair<const char*, const char*>> typed;
    int messages;
    const char* focus;
  } cases[] = {{{{"FMin", ""}}, 1, "FMin"},
               {{{"EMax", "95"}}, 1, "EMax"},
               {{{"FStep", "0.1"}}, 1, "FMin"},
               {{{"AStep", ""}, {"EMin", "-1"}}, 2, "EMin"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focus);
    WizardRun r;
    NewAntennaWizard& w = r.open(measured("Maker", "m"));
    w.show();
    ZamView::showPendingViews();
    ZamDispatchPending();
    for (const auto& [name, text] : c.typed) w.ranges()->field(name)->setLabel(text);
    for (int i = 0; i < c.messages; ++i) ZamModalScript::pushApply();
    w.onNext(nullptr);
    ASSERT_EQ(NewAntennaWizard::kModelStep, w.getStep());
    ZamNumberField* faulty = w.ranges()->field(c.focus);
    EXPECT_EQ(w.ranges()->getFocus(), faulty);
    faulty->setLabel("");
    typed::type('7');
    EXPECT_STREQ(faulty->getLabel(), "7") << "the keys went elsewhere";
  }
}

// An empty type or name refused by "Valider" gives the keyboard back to its box.
TEST(NewAntennaWizardTest, AnEmptyTypeOrNameGivesTheKeyboardBackToItsBox) {
  WizardRun r;
  NewAntennaWizard& w = r.open(measured());
  w.show();
  ZamView::showPendingViews();
  w.onNext(nullptr);
  w.onNext(nullptr);
  ZamDispatchPending();
  ASSERT_NE(nullptr, w.names());
  const struct {
    const char *type, *name;
    bool onType;
  } steps[] = {{"", "m1", true}, {"Maker", "", false}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.onType ? "type" : "name");
    r.name(step.type, step.name);
    w.names()->setFocus(nullptr, true);
    ZamModalScript::pushApply();
    w.onTerminate(nullptr);
    ZamGraphic* box = step.onType ? static_cast<ZamGraphic*>(w.names()->typeBox()) : w.names()->getObject("AntName");
    EXPECT_EQ(w.names()->getFocus(), box);
  }
  auto* name = static_cast<ZamTextField*>(w.names()->getObject("AntName"));
  typed::type('Z', {plat::kKeyShift});
  EXPECT_STREQ(name->getLabel(), "Z") << "the keys went elsewhere";
}

// A parameter refused, however its cell was left (Return, an arrow, a click in another
// cell), gives the keyboard back to its cell: the table keeps the keyboard, the cell is the
// cursor and opens again on the value put back, and the keys typed next replace it. A text
// that is no number is refused so, with the value's message naming it.
namespace {

// The wizard shown and moved on to its parameter step, the keyboard in the value cell of the
// row: the page that holds the table, or none when the step was not reached.
ZamGadgetContainer* toParamStep(NewAntennaWizard& w, std::uint16_t row) {
  w.show();
  ZamView::showPendingViews();
  w.onNext(nullptr);
  ZamDispatchPending();
  if (w.getStep() != NewAntennaWizard::kParamStep) return nullptr;
  ParamTable* table = w.table();
  auto* page = dynamic_cast<ZamGadgetContainer*>(table->getHolder()->getContainer());
  if (page == nullptr) return nullptr;
  page->setFocus(table, true);
  table->goToCell(ParamTable::kValue, row);
  return page;
}

// Types a text of lower-case letters, digits, minus signs, points and commas key by key,
// by the keys of the layout.
void typeText(const char* text) {
  constexpr int kMinusKey = 0xBD;
  for (const char* c = text; *c != 0; ++c) {
    if (*c >= 'a' && *c <= 'z')
      typed::type(*c - 'a' + 'A');
    else if (*c == '-')
      typed::type(kMinusKey);
    else
      typed::number(std::string(1, *c).c_str());
  }
}

// The message that refuses a text typed in a parameter of the fixture's antenna.
std::string refusal(const std::string& shown, std::uint16_t row) {
  return "La valeur (" + shown + ") du param\xE8tre " +
         (row == 1 ? "\"Hauteur\"\n n'est pas comprise entre le minimum (1.0) et le maximum (30.0)"
                   : "\"Gain additionnel\"\n n'est pas comprise entre le minimum (-10) et le maximum (10)");
}

}  // namespace

TEST(NewAntennaWizardTest, ARefusedParameterGivesTheKeyboardBackToItsCell) {
  enum Leave { kReturn, kArrow, kClick };
  const struct {
    const char* what;
    std::uint16_t row;
    Leave leave;
    const char* putBack;
  } cases[] = {{"Return", 1, kReturn, "10.0"},
               {"Down", 1, kArrow, "10.0"},
               {"Up", 2, kArrow, "0"},
               {"a click in the other value", 1, kClick, "10.0"}};
  for (const char* text : {"99", "abc", "1e", "-"})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "\"" << text << "\" left by " << c.what);
      WizardRun r;
      NewAntennaWizard& w = r.open(std::make_unique<UitrAntenna>(uitrAntenna("Monopole", "", 10.0f)));
      ZamGadgetContainer* page = toParamStep(w, c.row);
      ASSERT_NE(nullptr, page) << "the parameter step was not reached";
      ParamTable* table = w.table();
      typeText(text);
      ASSERT_NE(nullptr, table->getTextField());
      std::string message;
      GuiDisplay::answerMessage(message);
      if (c.leave == kReturn) typed::type(plat::kKeyReturn);
      if (c.leave == kArrow) typed::type(c.row == 1 ? plat::kKeyDown : plat::kKeyUp);
      if (c.leave == kClick) {
        ZamRect other;
        ASSERT_TRUE(table->cellBBox(ParamTable::kValue, 2, other, nullptr));
        r.d.wait(1000);
        drawn::clickAt(page, other.x + 10, other.y + std::int32_t(other.height / 2));
      }
      EXPECT_EQ(0u, ZamModalScript::pending()) << "no refusal shown";
      const bool number = text[0] == '9';
      EXPECT_EQ(refusal(number ? (c.row == 1 ? "99.0" : "99") : text, c.row), message);
      EXPECT_EQ(table, page->getFocus());
      std::uint16_t column = 0, row = 0;
      table->getCursor(column, row);
      EXPECT_EQ(ParamTable::kValue, column);
      EXPECT_EQ(c.row, row);
      ZamTextField* field = table->getTextField();
      ASSERT_NE(nullptr, field) << "the refused cell is not open";
      EXPECT_EQ(ParamTable::kValue, table->getEditedColumn());
      EXPECT_EQ(c.row, table->getEditedRow());
      EXPECT_STREQ(c.putBack, field->getLabel());
      for (int key : {int('7'), int(plat::kKeyReturn)}) typed::type(key);
      EXPECT_EQ(nullptr, table->getTextField());
      ZamAbstractMatrixItem* cell = table->getItem(ParamTable::kValue, c.row);
      EXPECT_STREQ(c.row == 1 ? "7.0" : "7", cell->getLabel()) << "the keys went elsewhere";
    }
}

// Escape in a parameter being typed throws that typing away and nothing more: the wizard
// stays open on its step with all that was entered in it; a second Escape cancels it.
TEST(NewAntennaWizardTest, EscapeInAParameterBeingTypedCancelsTheTypingOnly) {
  WizardRun r;
  NewAntennaWizard& w = r.open(std::make_unique<UitrAntenna>(uitrAntenna("Monopole", "", 10.0f)));
  ZamGadgetContainer* page = toParamStep(w, 1);
  ASSERT_NE(nullptr, page) << "the parameter step was not reached";
  ParamTable* table = w.table();
  typed::number("25");
  ASSERT_NE(nullptr, table->getTextField());
  typed::type(plat::kKeyEscape);
  ASSERT_TRUE(static_cast<ZamView&>(w).isVisible()) << "the Escape that cancelled the typing closed the wizard";
  ASSERT_EQ(NewAntennaWizard::kParamStep, w.getStep());
  EXPECT_EQ(nullptr, table->getTextField());
  EXPECT_STREQ("10.0", table->getItem(ParamTable::kValue, 1)->getLabel());
  EXPECT_EQ(table, page->getFocus());
  typed::type(plat::kKeyEscape);
  EXPECT_FALSE(static_cast<ZamView&>(w).isVisible()) << "the second Escape did not reach the wizard";
  EXPECT_TRUE(w.isCanceled());
}

namespace {

// The first parameter of an antenna being changed typed and left open on its step, which
// is left by way; value: what it reads as, 0 when its check refuses it (the height 1..30),
// naming shown.
void leaveATypedParameter(const char* typedText, float value, const char* shown, const ways_out::Way& way) {
  WizardRun r;
  ASSERT_TRUE(r.target.add(uitrAntenna("Monopole", "m10", 10.0f)));
  int code = 0;
  NewAntennaWizard& w = r.open(r.target.db->getAntenna("Monopole", "m10", code), 1);
  ZamGadgetContainer* page = toParamStep(w, 1);
  ASSERT_NE(nullptr, page) << "the parameter step was not reached";
  ParamTable* table = w.table();
  typeText(typedText);
  ASSERT_NE(nullptr, table->getTextField());
  std::string message;
  if (value == 0.0f) GuiDisplay::answerMessage(message);
  ways_out::leave(r.d, w, way, nullptr);
  EXPECT_EQ(0u, ZamModalScript::pending()) << "no refusal shown";
  const float kept = value != 0.0f ? value : 10.0f;
  EXPECT_FLOAT_EQ(kept, static_cast<UitrAntenna*>(w.antenna())->param(0).value);
  auto filed = r.filed("Monopole", "m10");
  ASSERT_NE(nullptr, filed);
  const std::string button = way.button != nullptr ? way.button : "";
  const bool validates = button == "TerminateBtn" || way.key == 'V';
  EXPECT_FLOAT_EQ(validates ? kept : 10.0f, static_cast<UitrAntenna*>(filed.get())->param(0).value);
  if (value != 0.0f) {
    const bool back = button == "PrevBtn" || way.key == 'P';
    if (!validates) {
      EXPECT_EQ(back ? NewAntennaWizard::kModelStep : NewAntennaWizard::kNameStep, w.getStep());
    }
    return;
  }
  EXPECT_EQ(refusal(shown, 1), message);
  ASSERT_TRUE(static_cast<ZamView&>(w).isVisible());
  ASSERT_EQ(NewAntennaWizard::kParamStep, w.getStep()) << "the table is gone with its step";
  ASSERT_NE(nullptr, table->getTextField()) << "the refused cell is not open";
  EXPECT_STREQ("10.0", table->getTextField()->getLabel());
  for (int key : {int('7'), int(plat::kKeyReturn)}) typed::type(key);
  EXPECT_EQ(nullptr, table->getTextField());
  EXPECT_STREQ("7.0", table->getItem(ParamTable::kValue, 1)->getLabel()) << "the keys went elsewhere";
}

}  // namespace

// A parameter still being typed when its step is left by a button of the wizard, clicked or
// by its letter with Alt, passes the check its Return makes: in range (with a decimal
// comma) it is the antenna's, on the step the wizard goes to or filed by "Valider"; out of
// range the same message refuses it, the antenna and its entry keep their value, the
// wizard stays on the step and the cell, open again on the value put back, has the keys.
// A text that is no number is refused so, its message naming it.
TEST(NewAntennaWizardTest, AParameterStillBeingTypedPassesItsCheckHoweverTheStepIsLeft) {
  const struct {
    const char* typed;
    float value;        // 0: refused
    const char* shown;  // in the refusal
  } values[] = {
      {"12,5", 12.5f, nullptr}, {"99", 0.0f, "99.0"}, {"abc", 0.0f, "abc"}, {"1e", 0.0f, "1e"}, {"-", 0.0f, "-"}};
  for (const auto& v : values)
    for (const ways_out::Way& way : ways_out::kWays) {
      // The table's own ways out of a cell (Return, an arrow, a click) have a row of their own.
      if (way.button == nullptr && way.held != plat::kKeyMenu) continue;
      SCOPED_TRACE(testing::Message() << v.typed << " left by " << way.name);
      leaveATypedParameter(v.typed, v.value, v.shown, way);
    }
}

// The parameter step's table shows every column whole, the maximum the last of them.
TEST(NewAntennaWizardTest, EveryParameterColumnShowsWholeInTheParameterStep) {
  WizardRun r;
  NewAntennaWizard& w = r.open(std::make_unique<UitrAntenna>(uitrAntenna("Monopole", "", 10.0f)));
  w.show();
  ZamView::showPendingViews();
  w.onNext(nullptr);
  ASSERT_EQ(NewAntennaWizard::kParamStep, w.getStep());
  ZamDispatchPending();
  ASSERT_NE(w.table(), nullptr);
  ASSERT_FALSE(w.table()->isExtended());
  expectEveryColumnShowsWhole(*w.table());
}

// The expert's parameter table, scrolled to its last columns by the right arrow of its
// horizontal bar, comes back by the left arrow: the bar starts past the names' column
// (250 wide), where its arrows are drawn and pressed, not where the default width left it.
TEST(NewAntennaWizardTest, TheExpertsParameterTableScrolledRightComesBackByItsLeftArrow) {
  ScratchDirectory scratch;
  struct ExpertLevel {
    explicit ExpertLevel(ScratchDirectory& s) : scratch(s) {
      readSettings(plat::SystemPath::fromText(scratch.write("brak.ini", "[HLV]\r\nlevel=AjoutAnt\r\n").c_str()));
    }
    ~ExpertLevel() { readSettings(plat::SystemPath::fromText(scratch.write("brak.ini", "[HLV]\r\n").c_str())); }
    ScratchDirectory& scratch;
  } expert(scratch);
  WizardRun r;
  NewAntennaWizard& w = r.open(std::make_unique<UitrAntenna>());
  w.show();
  ZamView::showPendingViews();
  w.paramCount()->setLabel("2");
  w.nameFormat()->setLabel("Dip\xF4le %.1f m");
  w.onNext(nullptr);
  ASSERT_EQ(NewAntennaWizard::kParamStep, w.getStep());
  ZamDispatchPending();
  ParamTable* table = w.table();
  ASSERT_TRUE(table->isExtended());
  auto* step = dynamic_cast<ZamGadgetContainer*>(table->getView());
  ZamScrollBar* bar = table->getScrollBar(ZamScrollBar::kHorizontal);
  ASSERT_NE(step, nullptr);
  ASSERT_NE(bar, nullptr);
  ZamRect box;
  bar->boundingBox(box, nullptr);
  EXPECT_EQ(box.x, 250);
  const std::uint16_t firstShown[] = {2, 3, 4, 5, 5};
  for (std::uint16_t first : firstShown) {
    drawn::clickAt(step, box.x + int(box.width) - 6, box.y + int(box.height) / 2);
    EXPECT_EQ(table->getFirstColumn(), first) << "after the right arrow";
  }
  for (std::uint16_t first : {4, 3, 2, 1, 1}) {
    drawn::clickAt(step, box.x + 6, box.y + int(box.height) / 2);
    EXPECT_EQ(table->getFirstColumn(), first) << "after the left arrow";
  }
}

// A user of the keyboard alone reaches every gadget of a step by Tab, in the order the step
// reads, and leaves it by Tab and by Shift+Tab to the buttons and back: the ranges before
// "Importer...", the omnidirectional switch between the frequencies and the azimuths (which
// it passes over once ticked), the models' lists and table, the gain tabs and then their
// table. "Aide" stands outside the order of its panel file.
TEST(NewAntennaWizardTest, TabAndShiftTabGoRoundEachStepAndTheButtons) {
  const struct {
    const char* what;
    bool isMeasured, omni, withModels;
    int modify, nexts;
    std::vector<std::string> ring;
  } cases[] = {
      {"the ranges of a measured antenna",
       true,
       false,
       false,
       0,
       0,
       {"FMin", "FMax", "FStep", "AntOmni", "AMin", "AMax", "AStep", "EMin", "EMax", "EStep", "importer", "CancelBtn",
        "NextBtn"}},
      {"the ranges of an omnidirectional measured antenna",
       true,
       true,
       false,
       0,
       0,
       {"FMin", "FMax", "FStep", "AntOmni", "EMin", "EMax", "EStep", "importer", "CancelBtn", "NextBtn"}},
      {"the models of an ITU-R antenna",
       false,
       false,
       true,
       0,
       1,
       {"AntType", "AntName", "UITR", "CancelBtn", "PrevBtn", "NextBtn"}},
      {"the gains of a measured antenna changed",
       true,
       false,
       false,
       1,
       1,
       {"GainTabs", "CONST", "CancelBtn", "TerminateBtn", "PrevBtn", "NextBtn"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WizardRun r;
    std::unique_ptr<Antenna> antenna = c.isMeasured ? measured("Maker", "m") : nullptr;
    if (c.omni) antenna->setOmni(1);
    NewAntennaWizard& w = r.open(std::move(antenna), c.modify, c.withModels);
    w.show();
    ZamView::showPendingViews();
    for (int i = 0; i < c.nexts; ++i) w.onNext(nullptr);
    ZamDispatchPending();
    keyboard::expectRound(r.d.display.get(), &w, c.ring, {"Help"});
  }
}
