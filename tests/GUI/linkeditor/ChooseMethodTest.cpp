/*
 * Drives the ChooseMethod step over a Link: fields are filled, apply() is called, and the tests
 * read back what reached the link, which message appeared and where the focus went. MethodStep
 * builds the step in a window and reaches its gadgets by name. Error dialogs are answered from a
 * queue, so an answer has to be pushed before the apply() that opens the dialog.
 */
#include "GUI/linkeditor/ChooseMethod.h"

#include "GUI/GuiDisplay.h"
#include "model/Link.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

#include <memory>
#include <string>

namespace {

// The method step in a window of its own, over a link.
struct MethodStep {
  explicit MethodStep(GuiDisplay& d, Link* link)
      : window(d.display.get(), "Main", "Principale", ZamRect{0, 0, 600, 400}, 0, true, 0),
        panel(new ChooseMethod(&window, nullptr, link)) {}
  ZamSpinBox* box(const char* name) const { return dynamic_cast<ZamSpinBox*>(panel->getObject(name)); }
  // The editable number is the spin box's first object; the tests type into it, while sensitivity
  // and focus belong to the box.
  ZamNumberField* field(const char* name) const { return dynamic_cast<ZamNumberField*>(box(name)->getObject(0)); }
  ZamToggle* reliability() const { return dynamic_cast<ZamToggle*>(panel->getObject("Fiabilite")); }
  void choose(int method) {
    auto* selector = dynamic_cast<ZamSelector*>(panel->getObject("MethodSelector"));
    selector->setSelected(selector->getObjects()[std::size_t(method)]);
    // The selection is made by code, so the callback a user's choice would trigger is called here
    // by hand.
    panel->onChooseMethod(nullptr);
  }
  ZamGadgetContainer window;
  ChooseMethod* panel;
};

// Answers the next error dialog and keeps its message.
void keepNextErrorMessage(std::string& message) {
  ZamModalScript::pushApply([&message](ZamView* view) {
    message = static_cast<ZamMessageLabel*>(static_cast<ZamGadgetContainer*>(view)->getObject("title"))->getLabel();
  });
}

}  // namespace

TEST(ChooseMethodTest, TheLinkIsShownAndOnlyTheChosenMethodsFieldsAreSensitive) {
  for (int method : {kMethodLoss, kMethodSnr}) {
    SCOPED_TRACE(method);
    GuiDisplay d;
    Link link;
    link.setMethod(method);
    link.setMaxLoss(120);
    link.setRequiredSnr(-5);
    link.setBandwidth(2400);
    link.setReliability(1);
    MethodStep s(d, &link);
    const bool loss = method == kMethodLoss;
    EXPECT_EQ(s.box("Affaiblissement")->isSensitive(), loss);
    EXPECT_EQ(s.box("SignalBruit")->isSensitive(), !loss);
    EXPECT_EQ(s.box("LargeurBande")->isSensitive(), !loss);
    EXPECT_EQ(s.reliability()->isSensitive(), !loss);
    // The link's reliability is 1 in both runs, yet the toggle shows it only with the
    // signal-to-noise method.
    EXPECT_EQ(s.reliability()->getState(), !loss);
    bool error = true;
    // Fields made insensitive still show the link's values.
    EXPECT_EQ(s.field("Affaiblissement")->getIntValue(error), 120);
    EXPECT_EQ(s.field("SignalBruit")->getIntValue(error), -5);
    EXPECT_EQ(s.field("LargeurBande")->getIntValue(error), 2400);
  }
}

TEST(ChooseMethodTest, EachFieldRefusesWhatLiesOutsideItsBoundsWithItsMessage) {
  // The cases take each limit and its neighbour: 70 and 130 pass, 69 and 131 are refused. Accepted
  // cases also put values like 999 or an empty text in the other method's fields, which shows that
  // only the chosen method's fields are checked.
  const struct {
    int method;
    const char* loss;
    const char* snr;
    const char* bandwidth;
    const char* message;  // none: accepted
    const char* focus;
  } cases[] = {
      {0, "130", "999", "0", nullptr, nullptr},
      {0, "70", "", "", nullptr, nullptr},
      {0, "131", "0", "1", " L'affaiblissement doit \xEAtre un entier compris entre 70 et 130", "Affaiblissement"},
      {0, "69", "0", "1", " L'affaiblissement doit \xEAtre un entier compris entre 70 et 130", "Affaiblissement"},
      {0, "1a", "0", "1", " L'affaiblissement doit \xEAtre un entier compris entre 70 et 130", "Affaiblissement"},
      {1, "999", "-1", "3000", nullptr, nullptr},
      {1, "", "88", "10000", nullptr, nullptr},
      {1, "", "-12", "1", nullptr, nullptr},
      {1, "0", "89", "1", " Le signal sur bruit doit \xEAtre un entier compris entre -12 et 88", "SignalBruit"},
      {1, "0", "-13", "1", " Le signal sur bruit doit \xEAtre un entier compris entre -12 et 88", "SignalBruit"},
      {1, "0", "", "1", " Le signal sur bruit doit \xEAtre un entier compris entre -12 et 88", "SignalBruit"},
      {1, "0", "0", "10001", " La largeur de bande doit \xEAtre un entier compris entre 1 et 10000", "LargeurBande"},
      {1, "0", "0", "0", " La largeur de bande doit \xEAtre un entier compris entre 1 et 10000", "LargeurBande"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << " " << c.loss << " " << c.snr << " " << c.bandwidth);
    GuiDisplay d;
    Link link;
    // The link starts with the other method, so finding c.method in it later proves that apply()
    // wrote it.
    link.setMethod(1 - c.method);
    MethodStep s(d, &link);
    s.choose(c.method);
    s.field("Affaiblissement")->setLabel(c.loss);
    s.field("SignalBruit")->setLabel(c.snr);
    s.field("LargeurBande")->setLabel(c.bandwidth);
    std::string message;
    if (c.message != nullptr) keepNextErrorMessage(message);
    EXPECT_EQ(s.panel->apply(), c.message != nullptr ? -1 : 0);
    EXPECT_EQ(link.method(), c.method);  // written before any check
    if (c.message != nullptr) {
      EXPECT_EQ(message, c.message);
      EXPECT_EQ(s.panel->getFocus(), s.box(c.focus));
    } else if (c.method == kMethodLoss) {
      EXPECT_EQ(link.maxLoss(), std::stoi(c.loss));
    } else {
      EXPECT_EQ(link.requiredSnr(), std::stoi(c.snr));
      EXPECT_EQ(link.bandwidth(), std::stoi(c.bandwidth));
    }
  }
}

TEST(ChooseMethodTest, TheReliabilityIsWrittenWithTheSignalToNoiseMethodOnly) {
  GuiDisplay d;
  Link link;
  link.setMethod(kMethodSnr);
  link.setReliability(1);
  MethodStep s(d, &link);
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.reliability(), 1);
  s.choose(kMethodLoss);
  // Choosing the loss method switches the toggle off, and the next apply() writes that as 0. Going
  // back to the first method does not bring the old 1 back; it has to be set again.
  EXPECT_FALSE(s.reliability()->getState());
  s.field("Affaiblissement")->setLabel("100");
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.reliability(), 0);
  s.choose(kMethodSnr);
  EXPECT_FALSE(s.reliability()->getState());
  s.reliability()->setState(true);
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_EQ(link.reliability(), 1);
}

TEST(ChooseMethodTest, WithoutALinkTheStepAccepts) {
  GuiDisplay d;
  MethodStep s(d, nullptr);
  // A loss of 1 is below 70 and would be refused with a link; without one, apply() returns 0 and
  // opens no dialog.
  s.field("Affaiblissement")->setLabel("1");
  EXPECT_EQ(s.panel->apply(), 0);
  EXPECT_TRUE(ZamModalScript::opened().empty());
}
