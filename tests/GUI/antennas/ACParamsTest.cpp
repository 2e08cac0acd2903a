/*
 * Types texts into the fields of a measured antenna's ranges, applies them, and compares the
 * messages shown and the ranges the antenna ends up with. The dialogs are modal, so their answers
 * are queued before the apply that opens them, and each answer records the text and title of its
 * dialog. An apply that shows a message returns 1 and leaves the antenna's counts as they were;
 * one that passes returns 0 and stores the ranges.
 */
#include "GUI/antennas/ACParams.h"

#include "GUI/AntennaCatalogueFixture.h"
#include "GUI/GuiDisplay.h"
#include "zamvistra/gadgets/ZamGadgetContainer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct RangesPanel {
  RangesPanel() {
    window = std::make_unique<ZamGadgetContainer>(d.display.get(), "host", "", ZamRect{0, 0, 500, 200}, 0, true, 0);
    panel = new ACParams(window.get());
    panel->setEditable(true);
  }
  // Sets the field texts as given, with no check at this point: the ranges are judged when apply()
  // runs. Each name must be that of a field of the panel.
  void type(const std::map<std::string, std::string>& texts) {
    for (const auto& [name, text] : texts) panel->field(name.c_str())->setLabel(text.c_str());
  }
  // The handler is called by hand after the toggle's state is set, so the panel takes the new
  // state without a click.
  void setOmni(bool on) {
    static_cast<ZamToggle*>(panel->getObject("AntOmni"))->setState(on);
    panel->onAntOmni(nullptr);
  }
  // Applies, answering as many messages as expected and keeping them; one more would be
  // an unanswered dialog, which fails the test.
  int apply(MeasuredAntenna& antenna, std::size_t expected) {
    for (std::size_t i = 0; i < expected; ++i)
      ZamModalScript::pushApply([this](ZamView* view) {
        // The texts are copied into strings while the dialog is open, so they can be compared
        // after it has closed.
        auto* dialog = static_cast<ZamGadgetContainer*>(view);
        messages.push_back(static_cast<ZamMessageLabel*>(dialog->getObject("title"))->getLabel());
        titles.push_back(dialog->getTitle());
      });
    return panel->apply(&antenna);
  }
  // The display comes before the window so that it outlives it; the panel is a plain pointer, made
  // inside the window.
  GuiDisplay d;
  std::unique_ptr<ZamGadgetContainer> window;
  ACParams* panel = nullptr;
  std::vector<std::string> messages, titles;
};

}  // namespace

TEST(ACParamsTest, TheChecksShowOneMessageEachAndStoreOnlyWhenAllPass) {
  struct Case {
    const char* what;
    // Only what differs from the common 2 to 20 MHz by 1; the other fields keep what the panel
    // shows for no antenna.
    std::map<std::string, std::string> typed;
    bool omni;
    // The messages expected, in the order they are shown; none means the apply must succeed.
    std::vector<std::string> messages;
    // The counts in the antenna after the apply. A refused case expects 2, 3 and 3, the counts the
    // fixture's antenna starts with.
    int frequencies, elevations, azimuths;
  };
  const std::string tooManyFrequencies =
      "Le nombre de fr\xE9quences ne doit pas \xEAtre sup\xE9rieur \xE0 30.\nModifier les valeurs min, max ou le pas.";
  const std::string tooManyElevations =
      "Le nombre d'\xE9l\xE9vations ne doit pas \xEAtre sup\xE9rieur \xE0 19.\nModifier les valeurs min, max ou le "
      "pas.";
  // A count is the number of whole steps in the range plus one: 90 / 4.9 is 18.4, hence 19
  // elevations, while 90 / 4 is 22.5, hence 23, over the limit of 19. The 0.1 steps check
  // rounding: in floats 40.0 - 39.9 is about 0.099998, and plain truncation of its quotient by 0.1
  // would give 1 value where 2 are expected. The cases with two messages show that the checks go
  // on after the first failure.
  const Case cases[] = {
      {"2 to 40 MHz by 1 gives 39 frequencies", {{"FMax", "40.0"}}, false, {tooManyFrequencies}, 2, 3, 3},
      {"2 to 31 MHz by 1 gives 30", {{"FMax", "31.0"}}, false, {}, 30, 4, 3},
      {"the bounds typed as they read: a 0.1 step, 39.9 MHz, 89.9 degrees",
       {{"FMin", "39.9"}, {"FMax", "40.0"}, {"FStep", "0.1"}, {"EMin", "89.90"}, {"EMax", "90.00"}, {"EStep", "0.10"}},
       false,
       {},
       2,
       2,
       3},
      {"elevation 0 to 90 by 5 gives 19", {{"EMax", "90.00"}, {"EStep", "5.00"}}, false, {}, 19, 19, 3},
      {"by 4.9 as well", {{"EMax", "90.00"}, {"EStep", "4.90"}}, false, {}, 19, 19, 3},
      {"by 4 gives 23", {{"EMax", "90.00"}, {"EStep", "4.00"}}, false, {tooManyElevations}, 2, 3, 3},
      {"an empty minimum frequency: its message with the empty text; 0 to 20 by 1 fits",
       {{"FMin", ""}},
       false,
       {"La valeur de la fr\xE9quence minimale ()\n n'est pas comprise entre le minimum (2.0) et le maximum (39.9)"},
       2,
       3,
       3},
      {"a maximum frequency that is no number and a step below its minimum",
       {{"FMax", "abc"}, {"FStep", "0.01"}},
       false,
       {"La valeur de la fr\xE9quence maximale (abc)\n n'est pas comprise entre le minimum (2.1) et le maximum (40.0)",
        "La valeur du pas de la fr\xE9quence (0.01) \n n'est pas comprise entre le minimum (0.1) et le maximum (38.0)"},
       2,
       3,
       3},
      {"the maximum elevation out of range is shown as a number",
       {{"EMax", "95"}},
       false,
       {"La valeur de l'\xE9l\xE9vation maximale (95.0) \n n'est pas comprise entre le minimum (0.1) et le maximum "
        "(90.0)"},
       2,
       3,
       3},
      {"the azimuth step likewise, and the minimum azimuth as typed",
       {{"AStep", "0"}, {"AMin", "-200"}},
       false,
       {"La valeur de l'azimut minimal (-200) \n n'est pas comprise entre le minimum (-180.0) et le maximum (179.9)",
        "La valeur du pas de l'azimut (0.0) \n n'est pas comprise entre le minimum (0.1) et le maximum (360.0)"},
       2,
       3,
       3},
      {"omnidirectional: the azimuths are not read", {{"AStep", "0"}, {"AMin", "-200"}}, true, {}, 19, 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new panel and display for each case, so no text or message is carried over from the case
    // before.
    RangesPanel p;
    p.panel->show(nullptr);
    // The common ranges go in before the case's own texts, which overwrite them where both name a
    // field.
    p.type({{"FMin", "2.0"}, {"FMax", "20.0"}, {"FStep", "1.0"}});
    p.type(c.typed);
    p.setOmni(c.omni);
    MeasuredAntenna antenna = measuredAntenna("Dipole", "d");
    EXPECT_EQ(p.apply(antenna, c.messages.size()), c.messages.empty() ? 0 : 1);
    // An answer still queued would mean that fewer dialogs opened than the case expects.
    EXPECT_EQ(ZamModalScript::pending(), 0u);
    EXPECT_EQ(p.messages, c.messages);
    for (const std::string& title : p.titles) EXPECT_EQ(title, "Erreur de saisie");
    EXPECT_EQ(antenna.nFreq(), c.frequencies);
    EXPECT_EQ(antenna.nElev(), c.elevations);
    EXPECT_EQ(antenna.nAzim(), c.azimuths);
    // Without direction a single azimuth is stored: minimum, maximum and step are all 0, whatever
    // was typed in the azimuth fields.
    if (!c.omni) continue;
    EXPECT_EQ(antenna.omni(), 1);
    EXPECT_EQ(antenna.azimMin(), 0.0f);
    EXPECT_EQ(antenna.azimMax(), 0.0f);
    EXPECT_EQ(antenna.azimStep(), 0.0f);
  }
}

// Ranges finer than the fields' decimals (an imported diagram's 0.125 MHz step) come
// back whole while their fields are left as shown; a field typed over takes its text.
TEST(ACParamsTest, RangesShownFinerThanTheFieldsStayExactUnlessTypedOver) {
  RangesPanel p;
  MeasuredAntenna antenna = measuredAntenna("Dipole", "d");
  // From 2 to 3 MHz by 0.125 there are 9 frequencies, well under the limit of 30, so the apply has
  // nothing to refuse.
  antenna.setRanges(2.0f, 3.0f, 0.125f, 0.0f, 20.0f, 10.0f, -10.0f, 10.0f, 10.0f);
  p.panel->show(&antenna);
  // Nothing was typed since show(), so the step must come from the antenna's own value and not
  // from the rounded text of its field.
  ASSERT_EQ(p.apply(antenna, 0), 0);
  EXPECT_FLOAT_EQ(antenna.fStep(), 0.125f);
  EXPECT_FLOAT_EQ(antenna.fMax(), 3.0f);
  p.type({{"FStep", "0.5"}});
  ASSERT_EQ(p.apply(antenna, 0), 0);
  EXPECT_FLOAT_EQ(antenna.fStep(), 0.5f);
  // Typing over the step alone leaves the minimum as it was.
  EXPECT_FLOAT_EQ(antenna.fMin(), 2.0f);
}
