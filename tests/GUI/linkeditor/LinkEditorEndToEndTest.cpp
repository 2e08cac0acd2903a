// A new signal-to-noise link made through the six steps of the link editor, from the
// sample catalogues, the transmitter's antenna chosen in the antenna catalogue editor,
// then calculated from the editor by the real kernel: the window's results are the
// kernel's own for the same input.
#include "GUI/antennas/AntenneEditor.h"
#include "GUI/BuildTree.h"
#include "GUI/linkeditor/ChooseMethod.h"
#include "GUI/common/ComboBox.h"
#include "GUI/linkeditor/EditFreq.h"
#include "GUI/linkeditor/EditPropagParam.h"
#include "GUI/linkeditor/EditStationER.h"
#include "GUI/linkeditor/LinkEditor.h"
#include "GUI/mainwindow/MainPanel.h"

#include "GUI/KernelRun.h"
#include "GUI/MainWindow.h"
#include "model/Catalogues.h"
#include "model/KernelInputWriter.h"
#include "model/KernelProcess.h"
#include "model/KernelResultParser.h"
#include "model/Link.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/ZamSelector.h"
#include "zamvistra/gadgets/ZamToggle.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/notebook/ZamNotebook.h"

#include <cstring>
#include <sstream>
#include <string>

namespace {

// Drives the editors through scripted answers: each callback is queued before the call that opens
// its window, and runs while that window is up. The callback for the link editor walks its steps 0
// to 5 and queues two more answers on the way, one for the antenna editor and one for the kernel
// run. Once the call that opened the editor returns, the link held by the main panel is checked
// against what was typed. A second kernel run on that link then gives the tables to compare with.
constexpr int kHour = 14;
const float kFrequencies[] = {6.0f, 9.5f, 14.0f};

// Asked for again at each use: every step has its own panel, so a pointer kept across a change of
// step would no longer be the one shown.
ZamGadgetContainer* panelOf(LinkEditor& editor) { return editor.stepPanel(); }

// The number field at this index inside a spin box, or null when the box or the field is missing
// or of another type.
ZamNumberField* field(LinkEditor& editor, const char* box, int index = 0) {
  auto* spin = dynamic_cast<ZamSpinBox*>(panelOf(editor)->getObject(box));
  return spin != nullptr ? dynamic_cast<ZamNumberField*>(spin->getObject(std::size_t(index))) : nullptr;
}

// Typed and validated, as the user does.
void typeInBox(LinkEditor& editor, const char* box, const char* text, int index = 0) {
  ZamNumberField* typed = field(editor, box, index);
  ASSERT_NE(typed, nullptr) << box;
  typed->setLabel(text, false);
  typed->validate();
}

void select(LinkEditor& editor, const char* selector, std::size_t index) {
  auto* set = dynamic_cast<ZamSelector*>(panelOf(editor)->getObject(selector));
  ASSERT_NE(set, nullptr) << selector;
  set->setSelected(set->getObjects()[index]);
}

void chooseIn(LinkEditor& editor, const char* list, const char* label) {
  auto* box = dynamic_cast<ComboBox*>(panelOf(editor)->getObject(list));
  ASSERT_NE(box, nullptr) << list;
  box->choose(label);
}

// A refused value would leave the editor on its step, so the step number shows that the input was
// accepted. A failed ASSERT leaves only this helper, not its caller.
void next(LinkEditor& editor, int expectedStep) {
  editor.onNext(nullptr);
  ASSERT_EQ(editor.getStep(), expectedStep);
}

// Copied into a string; empty when the catalogue has no station at this index.
std::string stationKey(std::size_t index) {
  const AppString* key = currentStationList().stations().keyAt(index);
  return key != nullptr ? key->c_str() : "";
}

// The antenna catalogue editor answered with the first antenna of its ITU-R page.
void answerAntennaEditor(std::string& chosenName) {
  // The callback runs later, when the antenna editor opens, so the string it holds by reference
  // must outlive this function.
  ZamModalScript::pushApply([&chosenName](ZamView* view) {
    auto* editor = dynamic_cast<AntenneEditor*>(view);
    ASSERT_NE(editor, nullptr);
    editor->notebook()->setSelected(AntenneEditor::kUitrPage, false);
    editor->onSelAntClass(nullptr);
    ASSERT_NE(editor->selectedAntenna(), nullptr);
    chosenName = editor->selectedAntenna()->name().str();
    dynamic_cast<ZamButton*>(editor->getObject("SelectBtn"))->activate();
  });
}

// Taking the arrays by reference keeps their full size, so sizeof covers every dimension, and
// tables of different shapes do not compile. The comparison is of bytes, with no tolerance for
// rounding.
template <typename T, std::size_t N>
bool sameTable(const T (&mine)[N], const T (&kernels)[N]) {
  return std::memcmp(mine, kernels, sizeof mine) == 0;
}

}  // namespace

TEST(LinkEditorEndToEndTest, ANewSignalToNoiseLinkMadeStepByStepGetsTheKernelsOwnResults) {
  MainWindow w;
  std::string antennaName;
  // Read from the table rather than written out, so the test follows whatever ground types the
  // catalogue holds.
  const std::string groundName = groundTypeTable().types().begin()->second->name().c_str();
  ZamModalScript::pushApply([&](ZamView* view) {
    auto* editor = dynamic_cast<LinkEditor*>(view);
    ASSERT_NE(editor, nullptr);
    LinkEditor& e = *editor;
    // The method: a required signal-to-noise ratio.
    select(e, "MethodSelector", kMethodSnr);
    // The handler is called by hand after the selector is set, as for the other choices below.
    dynamic_cast<ChooseMethod*>(panelOf(e))->onChooseMethod(nullptr);
    next(e, 1);
    // The month, a typed IR5 and one hour.
    typeInBox(e, "Year", "2001");
    typeInBox(e, "Month", "6", 1);
    typeInBox(e, "IR5", "80");
    auto* allHours = dynamic_cast<ZamToggle*>(panelOf(e)->getObject("24Hours"));
    ASSERT_NE(allHours, nullptr);
    // The whole-day box is cleared and its handler run before the hour is typed, so that the link
    // is for a single hour.
    allHours->setState(false);
    dynamic_cast<EditPropagParam*>(panelOf(e))->on24Hours(allHours);
    typeInBox(e, "Hour", std::to_string(kHour).c_str());
    next(e, 2);
    // The transmitter: a catalogue station, an ITU-R antenna over a ground type.
    chooseIn(e, "StationName", stationKey(0).c_str());
    select(e, "AntType", 0);
    dynamic_cast<EditStationER*>(panelOf(e))->onChooseAntType(nullptr);
    // Queued before onChooseAnt, which opens the antenna editor and needs its answer ready.
    answerAntennaEditor(antennaName);
    dynamic_cast<EditStationER*>(panelOf(e))->onChooseAnt(nullptr);
    chooseIn(e, "GroundType", groundName.c_str());
    typeInBox(e, "Puiss", "5");
    next(e, 3);
    // The receiver: another station, a constant gain, rural noise.
    chooseIn(e, "StationName", stationKey(1).c_str());
    select(e, "AntType", 1);
    dynamic_cast<EditStationER*>(panelOf(e))->onChooseAntType(nullptr);
    typeInBox(e, "Gain", "3");
    chooseIn(e, "NoiseType", "Zones rurales calme");
    next(e, 4);
    auto* name = dynamic_cast<ZamTextField*>(panelOf(e)->getObject("ScenarioName"));
    ASSERT_NE(name, nullptr);
    name->setLabel("Essai complet", false);
    next(e, 5);
    auto* frequencies = dynamic_cast<EditFreq*>(panelOf(e));
    ASSERT_NE(frequencies, nullptr);
    // Rows are emptied first, so that the link ends with exactly the three frequencies set here,
    // in rows 0 to 2.
    frequencies->onCleanAll(nullptr);
    for (std::size_t i = 0; i < std::size(kFrequencies); ++i) frequencies->setRowValue(int(i), kFrequencies[i]);
    // "Calculer": the window calculates the new link at once.
    pushKernelRun(w.d);
    e.onCalculate(nullptr);
  });
  // Everything scripted above happens inside this call.
  w.panel->onNewScenario(nullptr);
  // An answer left over would mean that a window expected by the script never opened.
  EXPECT_EQ(ZamModalScript::pending(), 0u);

  Link* link = w.panel->getLink();
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(link->name().str(), "Essai complet");
  EXPECT_EQ(link->method(), kMethodSnr);
  EXPECT_EQ(link->hour(), kHour);
  EXPECT_EQ(link->ir5(), 80);
  EXPECT_EQ(makeSortKey(link->transmitter().station(), " ").str(), stationKey(0));
  EXPECT_EQ(makeSortKey(link->receiver().station(), " ").str(), stationKey(1));
  EXPECT_FALSE(antennaName.empty());
  EXPECT_EQ(link->transmitter().antenna().name().str(), antennaName);
  // 0 stands for a chosen antenna and 1 for a constant gain, matching the entries selected in the
  // two station steps.
  EXPECT_EQ(link->transmitter().constantGain(), 0);
  EXPECT_EQ(link->transmitter().groundTypeName().str(), groundName);
  EXPECT_FLOAT_EQ(link->transmitter().power(), 5.0f);
  EXPECT_EQ(link->receiver().constantGain(), 1);
  EXPECT_EQ(link->receiver().gain(), 3);
  EXPECT_EQ(link->receiver().noiseCategory(), kNoiseQuietRural);
  ASSERT_EQ(link->frequencyCount(), int(std::size(kFrequencies)));
  ASSERT_EQ(link->resultsValid(), 1);

  // The kernel run again, outside the windows, on the input of the link made.
  std::ostringstream input;
  ASSERT_EQ(writeKernelInput(input, *link, currentIR5Database()), 0);
  const KernelRun run = runKernel(builtFile("/kernel/ombrel"), builtFile("/kernel"), input.str());
  ASSERT_TRUE(run.started) << run.error;
  ASSERT_EQ(run.exitStatus, 0) << run.output;
  // The second run is read into a separate link, leaving the results shown by the window untouched
  // for the comparison.
  Link kernels(*link, false);
  std::istringstream output(run.output);
  ASSERT_TRUE(readResults(output, kernels));
  const LinkResults& shown = link->results();
  const LinkResults& expected = kernels.results();
  EXPECT_TRUE(sameTable(shown.luf, expected.luf));
  EXPECT_TRUE(sameTable(shown.muf, expected.muf));
  EXPECT_TRUE(sameTable(shown.snr, expected.snr));
  EXPECT_TRUE(sameTable(shown.loss, expected.loss));
  EXPECT_TRUE(sameTable(shown.reliability, expected.reliability));
  EXPECT_TRUE(sameTable(shown.elevation, expected.elevation));
  // The run computed something for the hour asked: some ratio at some frequency.
  bool computed = false;
  // Two equally empty sets of tables would also match, so at least one ratio must differ from the
  // no-value mark. Only index 14, the hour asked for, is searched, over the frequencies in use.
  for (int p = 0; p < kProbabilityCount; ++p)
    for (int f = 0; f < link->frequencyCount(); ++f) computed = computed || shown.snr[p][kHour][f] != kNoSnr_db;
  EXPECT_TRUE(computed);
}
