/*
 * Runs the progress dialog against a child process and checks what it shows, what it sends and
 * what it leaves behind. FakeRun writes a script, names it in the environment and points the
 * settings at a fake kernel that follows it; the dialog then sends the link's input and reads the
 * output on its timer until it is finished, cancelled or not. The timer runs on a simulated clock
 * that the tests advance, while the child runs in real time, so the tick loops also sleep.
 * Settings and environment are global, so FakeRun undoes its changes to both.
 */
#include "GUI/results/Progress.h"

#include "GUI/BuildTree.h"
#include "GUI/FileText.h"
#include "GUI/GuiDisplay.h"
#include "model/AntennaCatalogues.h"
#include "model/Catalogues.h"
#include "model/KernelInputWriter.h"
#include "model/KernelProcess.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "platform/ScratchDirectory.h"
#include "ChildWait.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/gauges/ZamGauge.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

namespace {

// The iterator's own descriptor on the directory is counted too. It adds one to each count, so two
// counts can be compared with each other, but neither is the exact number held.
std::size_t openDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

// An ended child that nobody has waited for keeps its /proc entry, so false after a run means that
// the kernel was reaped as well as ended. The test on pid keeps -1, the id when no kernel was
// started, from being looked up.
bool processExists(int pid) { return pid > 0 && std::filesystem::exists("/proc/" + std::to_string(pid)); }

// The kernel setting names a program for the length of a test, by the system's bytes of
// its path (a build tree's path is the system's, whatever characters it holds).
struct KernelSetting {
  // The whole settings are saved, not the two paths alone, so a test may change another one
  // afterwards, such as the time limit, and still have it restored.
  KernelSetting(const std::string& program, const std::string& directory) {
    saved = theSettings();
    theSettings().kernelPath = plat::SystemPath::fromBytes(program);
    theSettings().kernelDirectory = plat::SystemPath::fromBytes(directory);
  }
  ~KernelSetting() { theSettings() = saved; }
  Settings saved;
};

// Lets the dialog's timer tick until the run is over (or the ticks run out).
void tickUntilFinished(GuiDisplay& d, Progress& progress, int ticks) {
  // The bound is simulated time, ticks x kTickMs; the real sleep lets the child run between ticks.
  // Running out of ticks is not reported, so a caller that needs the end checks finished() itself.
  for (int i = 0; i < ticks && !progress.finished(); ++i) {
    d.clock.advance(Progress::kTickMs);
    ZamDispatchPending();
    if (!progress.finished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Lets the dialog's timer tick until the condition holds, for what the kernel, a child
// process, must do first; answers the ticks made. Within the wait's limit the ticks stay
// far below the kernel's own time limit on the dialog's clock.
int tickUntil(GuiDisplay& d, const std::function<bool()>& done) {
  // This limit is real time, since the child does not follow the dialog's clock. The condition may
  // be asked twice in a tick, so it must change nothing. A wait that ran out returns like one that
  // succeeded: callers check the state afterwards.
  const auto deadline = std::chrono::steady_clock::now() + kChildWaitLimit;
  int ticks = 0;
  while (!done() && std::chrono::steady_clock::now() < deadline) {
    d.clock.advance(Progress::kTickMs);
    ZamDispatchPending();
    ++ticks;
    if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return ticks;
}

// One calculation on the fake kernel, which follows the script given.
struct FakeRun {
  explicit FakeRun(const std::string& script) : kernel(HLV_FAKE_KERNEL, scratch.path()) {
    setenv("HLV_FAKE_KERNEL_SCRIPT", scratch.write("script", script).c_str(), 1);
    link.setIr5(100);  // its own: no IR5 table is loaded, and the input writer needs one
  }
  ~FakeRun() { unsetenv("HLV_FAKE_KERNEL_SCRIPT"); }
  // Starts the run and lets the timer tick until it is over (or the wait's limit passed).
  void run() {
    progress->runKernel(&link);
    tickUntil([this] { return progress->finished(); });
  }
  void tick(int ticks) { tickUntilFinished(d, *progress, ticks); }
  int tickUntil(const std::function<bool()>& done) { return ::tickUntil(d, done); }
  std::string phase() const { return static_cast<ZamMessageLabel*>(progress->getObject("Phase"))->getLabel(); }
  float gauge() const { return static_cast<ZamGauge*>(progress->getObject("PBar"))->getValue(); }

  // The order of these members matters: the kernel setting takes scratch's path and the dialog
  // takes the display. Destruction goes the other way, so the dialog goes first, while the display
  // and the link it was given by address still exist.
  GuiDisplay d;
  ScratchDirectory scratch;
  KernelSetting kernel;
  Link link;
  std::unique_ptr<Progress> progress =
      std::make_unique<Progress>(d.display.get(), "progress", "Calcul en cours...", nullptr, false, 900);
};

const char kRecordedOutput[] = HLV_TEST_DATA_DIR "/kernel/example-loss-3000km.out";

}  // namespace

TEST(ProgressTest, ARecordedRunFillsTheGaugeAndIsAnsweredWithTheKernelsInput) {
  const std::size_t descriptors = openDescriptors();
  int pid = 0;
  {
    FakeRun run("read\nsave input\nfile " + std::string(kRecordedOutput) + "\n");
    run.run();
    pid = run.progress->kernelProcessId();
    ASSERT_TRUE(run.progress->finished());
    EXPECT_FALSE(run.progress->isCanceled());
    EXPECT_EQ(run.progress->getExitCode(), 0);
    // By the step rule chemin 12 stands for 12 + 3 = 15. The gauge is at 28, the maximum without a
    // reliability study, because a run that ends well fills the rest.
    EXPECT_EQ(run.gauge(), 28.0f);
    EXPECT_EQ(run.phase(), "Etude du chemin 12 : F+E");
    std::ostringstream input;
    writeKernelInput(input, run.link, currentIR5Database());
    EXPECT_EQ(fileText(run.scratch.file("input")), input.str());
    EXPECT_STREQ(static_cast<ZamMessageLabel*>(run.progress->getObject("ScenarioName"))->getLabel(),
                 run.link.displayName().c_str());
  }
  // Both checks wait for the end of the block, where the dialog is destroyed and whatever it held
  // open must be closed; the pid is taken before, while the dialog can still give it.
  EXPECT_FALSE(processExists(pid));
  EXPECT_EQ(openDescriptors(), descriptors);
}

TEST(ProgressTest, TheGaugeEndsAtTheStudyAskedFor) {
  for (bool reliability : {true, false}) {
    SCOPED_TRACE(reliability);
    FakeRun run("read\nhang\n");
    run.link.setMethod(1);
    run.link.setReliability(reliability ? 1 : 0);
    ASSERT_EQ(run.link.hasReliability(), reliability);
    run.progress->runKernel(&run.link);
    // The maximum is set when runKernel returns, before a single tick. With the reliability it is
    // the step of the last hour, 30 + 23 = 53; without it the gauge ends at 28.
    EXPECT_EQ(static_cast<ZamGauge*>(run.progress->getObject("PBar"))->getMaximum(), reliability ? 53.0f : 28.0f);
    run.progress->onCancel(nullptr);
  }
}

TEST(ProgressTest, AnErrorRecordGivesItsMessageAndItsCode) {
  // The record runs from #50 to #95. The 1004 answered comes from "Erreur=1004" in its last line,
  // not from the process's exit status, which is 1.
  FakeRun run(
      "read\necho #60\necho Etude du mod\xE8le g\xE9om\xE9trique\necho #50\necho 0001\necho Halvane version 2.6\n"
      "echo Sat Dec 12 18:04:16 2026\necho lectureEntree : Erreur=1004 (frequence hors limites)\necho #95\nexit 1\n");
  run.run();
  EXPECT_TRUE(run.progress->isCanceled());
  EXPECT_EQ(run.progress->getExitCode(), 1004);
  // The text is split after \xE9 because a hexadecimal escape takes in every hex digit that
  // follows: joined to the "e", it would be E9E, too large for a char.
  EXPECT_EQ(ZamModalScript::prints(),
            std::vector<std::string>({"Erreur retourn\xE9"
                                      "e par le noyau:\n'lectureEntree : Erreur=1004 (frequence hors limites)'"}));
}

TEST(ProgressTest, AnOutputEndedEarlyGivesTheExitStatusThatWasWaitedFor) {
  struct Case {
    const char* script;
    const char* message;
    int code;
  };
  // The first script breaks off inside a #50 record, the second before any, and the third is ended
  // by a signal. The first two answer the exit status, 3 and 7; a signal leaves no such status, so
  // the code is -1.
  const Case cases[] = {
      {"read\necho #50\necho 0001\necho version\nexit 3\n",
       "Erreur retourn\xE9"
       "e par le noyau, code = 3",
       3},
      {"read\necho Etude du mod\xE8le g\xE9om\xE9trique\nexit 7\n",
       "Erreur retourn\xE9"
       "e par le noyau: code = 7",
       7},
      {"crash\n", "Le noyau a \xE9t\xE9 arr\xEAt\xE9 par le signal 6 SIGABRT", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    FakeRun run(c.script);
    run.run();
    EXPECT_TRUE(run.progress->isCanceled());
    EXPECT_EQ(run.progress->getExitCode(), c.code);
    EXPECT_EQ(ZamModalScript::prints(), std::vector<std::string>({c.message}));
  }
}

TEST(ProgressTest, MarkersAreSkippedAndALongLineIsCutInStepWithTheLineFeeds) {
  // The 1000 letters have no line feed until the empty echo gives one. Reading must take up again
  // right after it, or the phase line further on would not be recognised.
  FakeRun run("read\nbytes 1000 A\necho \necho #60\necho Etude du mod\xE8le g\xE9om\xE9trique\necho #96\nhang\n");
  run.progress->runKernel(&run.link);
  run.tickUntil([&] { return run.phase() == "Etude du mod\xE8le g\xE9om\xE9trique"; });
  EXPECT_EQ(run.phase(), "Etude du mod\xE8le g\xE9om\xE9trique");
  EXPECT_EQ(run.progress->step(), 1);
  run.tick(50);
  EXPECT_EQ(run.phase(), "Etude du mod\xE8le g\xE9om\xE9trique");
  run.progress->onCancel(nullptr);
}

TEST(ProgressTest, CancellingEndsOurKernelAndLeavesNothingBehind) {
  const std::size_t descriptors = openDescriptors();
  int pid = 0;
  {
    FakeRun run("read\necho Etude du mod\xE8le g\xE9om\xE9trique\nhang\n");
    run.progress->runKernel(&run.link);
    run.tickUntil([&] { return run.progress->step() == 1; });
    pid = run.progress->kernelProcessId();
    EXPECT_TRUE(processExists(pid));
    run.progress->onCancel(nullptr);
    EXPECT_TRUE(run.progress->isCanceled());
    EXPECT_TRUE(run.progress->finished());
    EXPECT_EQ(run.progress->getExitCode(), Progress::kCancelledCode);
    EXPECT_FALSE(processExists(pid));
    // Ticks after the cancel must stay silent: the child that the dialog ended itself is not to be
    // reported as a kernel that failed.
    run.tick(5);
    EXPECT_TRUE(ZamModalScript::prints().empty());
  }
  EXPECT_EQ(openDescriptors(), descriptors);
}

TEST(ProgressTest, AKernelThatWritesMuchBeforeReadingIsNeverWaitedFor) {
  // 300 000 bytes are more than a Linux pipe holds by default, so this kernel stays blocked until
  // its output is read, before it has taken any input. The run ends uncancelled with code 0
  // although its results are unusable: that shows in resultsValid and in the message.
  FakeRun run("bytes 300000 x\necho \nread\nsave input\necho #40\nbytes 600000 y\nexit 0\n");
  run.run();
  ASSERT_TRUE(run.progress->finished());
  EXPECT_FALSE(run.progress->isCanceled());
  EXPECT_EQ(run.progress->getExitCode(), 0);
  EXPECT_FALSE(fileText(run.scratch.file("input")).empty());
  EXPECT_EQ(run.link.resultsValid(), 0);
  EXPECT_EQ(ZamModalScript::prints(), std::vector<std::string>({"erreur de lecture des resultats"}));
}

// The real kernel's output for an example link, its last line lost, or its end record
// changed to say that the kernel failed after its results: the results are refused and
// the user is told why.
TEST(ProgressTest, ResultsWithoutAGoodEndRecordAreRefused) {
  openAntennaCatalogues(builtFile("/data"));
  loadCatalogues(builtFile("/data"));
  Link link;
  ASSERT_EQ(link.load(builtFile("/liaisons/exemple-affaiblissement.lsn")), kLinkOk);
  std::ostringstream input;
  ASSERT_EQ(writeKernelInput(input, link, currentIR5Database()), 0);
  const KernelRun kernel = runKernel(builtFile("/kernel/ombrel"), builtFile("/kernel"), input.str());
  closeAntennaCatalogues();
  ASSERT_EQ(kernel.exitStatus, 0);
  // A missing "#50" needs no check of its own: rfind then gives npos, the search from there finds
  // nothing, and the assertion on code fails.
  const std::size_t record = kernel.output.rfind("#50");
  const std::size_t code = kernel.output.find("Erreur=   0", record);
  ASSERT_NE(code, std::string::npos);
  std::string failed = kernel.output;
  // Both texts have 11 characters, so the line keeps its length and code still points at the
  // changed field.
  failed.replace(code, 11, "Erreur=1301");
  const std::size_t lineEnd = failed.find('\r', code);
  const std::string failedLine = failed.substr(failed.rfind('\n', code) + 1, lineEnd - failed.rfind('\n', code) - 1);
  // An output cut before #95 is refused although the code is 0, so the code alone does not tell
  // success; isCanceled has to be asked as well.
  const struct {
    const char* what;
    std::string output;
    std::string message;
    int code;
  } cases[] = {
      {"end record lost", kernel.output.substr(0, kernel.output.rfind("#95")),
       "R\xE9sultats du noyau incomplets : l'enregistrement de fin (#50 ... #95) manque, le noyau s'est "
       "arr\xEAt\xE9 avant la fin",
       0},
      {"end record with an error", failed,
       "Erreur retourn\xE9"
       "e par le noyau:\n'" +
           failedLine + "'",
       1301},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // FakeRun's own directory exists only once it is built, and its script must already name the
    // output file, hence a second directory. Declared first, it outlives the run.
    ScratchDirectory output;
    FakeRun run("read\nfile " + output.write("kernel.out", c.output) + "\n");
    run.link = link;
    run.run();
    ASSERT_TRUE(run.progress->finished());
    EXPECT_TRUE(run.progress->isCanceled());
    EXPECT_EQ(run.progress->getExitCode(), c.code);
    EXPECT_EQ(run.link.resultsValid(), 0);
    EXPECT_EQ(ZamModalScript::prints(), std::vector<std::string>({c.message}));
  }
}

TEST(ProgressTest, AKernelStillRunningAtTheTimeLimitIsEndedWithAMessage) {
  FakeRun run("read\nhang\n");
  theSettings().kernelTimeLimit = 1;
  run.progress->runKernel(&run.link);
  const int pid = run.progress->kernelProcessId();
  // The limit of 1 s is 1000 / kTickMs ticks of simulated time. Ten ticks short of it the kernel
  // must still run, and the 100 ticks that follow go past it, however fast the test itself runs.
  run.tick(1000 / Progress::kTickMs - 10);
  EXPECT_FALSE(run.progress->finished());
  run.tick(100);
  ASSERT_TRUE(run.progress->finished());
  EXPECT_TRUE(run.progress->isCanceled());
  EXPECT_FALSE(processExists(pid));
  EXPECT_EQ(ZamModalScript::prints(),
            std::vector<std::string>({"Le noyau n'a pas termin\xE9 en 1 s (cl\xE9 \"delaiNoyau\" de la section HLV de "
                                      "brak.ini) : il a \xE9t\xE9 arr\xEAt\xE9"}));
}

TEST(ProgressTest, AFloodOfProgressLinesIsRedrawnAtMostEveryFiftyMilliseconds) {
  std::string script = "read\n";
  for (int path = 1; path <= 200; ++path) script += "echo Etude du chemin " + std::to_string(path) + " : F\nsleep 2\n";
  FakeRun run(script + "hang\n");
  run.progress->runKernel(&run.link);
  // The kernel hangs after its last line, so neither a later line nor the end of the run can bring
  // the last phase to the screen: a redraw held back must still be made by a later tick.
  const int ticks = run.tickUntil([&] { return run.phase() == "Etude du chemin 200 : F"; });
  EXPECT_EQ(run.phase(), "Etude du chemin 200 : F");
  EXPECT_GE(run.progress->redrawCount(), 1);
  // Simulated time spent, ticks x kTickMs, divided by kRedrawMs gives the redraws that fit; 2 more
  // are allowed for the ends of that span and the rounding.
  EXPECT_LE(run.progress->redrawCount(), ticks * int(Progress::kTickMs) / int(Progress::kRedrawMs) + 2);
  run.progress->onCancel(nullptr);
}

TEST(ProgressTest, AKernelThatCannotStartIsReportedAndTheDialogCancelled) {
  FakeRun run("");
  // The settings are read when the run starts, so replacing the path after FakeRun is built is in
  // time. The file named is not made by this test.
  theSettings().kernelPath = plat::SystemPath::fromBytes(run.scratch.file("none-such-kernel"));
  run.run();
  EXPECT_TRUE(run.progress->isCanceled());
  ASSERT_EQ(ZamModalScript::prints().size(), 1u);
  EXPECT_EQ(ZamModalScript::prints()[0],
            "Echec lors de la cr\xE9"
            "ation du processus n\xE9"
            "cessaire \xE0 l'ex\xE9"
            "cution du noyau : 2\n" +
                theSettings().kernelPath.shown() +
                " : programme ou dossier introuvable\n"
                "(chemin donn\xE9 par la cl\xE9 \"noyau\" de la section HLV de brak.ini)");
  EXPECT_EQ(ZamModalScript::printTitles(), std::vector<std::string>({"Lancement du noyau impossible"}));
}

TEST(ProgressTest, TheRealKernelComputesAnExampleLink) {
  GuiDisplay d;
  KernelSetting kernel(HLV_BUILD_DIR "/kernel/ombrel", HLV_BUILD_DIR "/kernel");
  openAntennaCatalogues(builtFile("/data"));
  loadCatalogues(builtFile("/data"));
  Link link;
  ASSERT_EQ(link.load(builtFile("/liaisons/exemple-affaiblissement.lsn")), kLinkOk);
  ASSERT_EQ(link.validate(), 0);
  {
    Progress progress(d.display.get(), "progress", "Calcul en cours...", nullptr, false, 900);
    progress.runKernel(&link);
    // The real calculation is bounded by ticks and not by tickUntil's limit: 600 000 ticks with 1
    // ms of sleep allow at least ten minutes of real time.
    tickUntilFinished(d, progress, 600000);
    ASSERT_TRUE(progress.finished());
    EXPECT_FALSE(progress.isCanceled());
    EXPECT_EQ(progress.getExitCode(), 0);
    auto* gauge = static_cast<ZamGauge*>(progress.getObject("PBar"));
    EXPECT_EQ(gauge->getValue(), gauge->getMaximum());
    EXPECT_TRUE(ZamModalScript::prints().empty());
  }
  EXPECT_EQ(link.resultsValid(), 1);
  // Some hour of the median has an upper frequency.
  bool someMuf = false;
  for (int hour = 0; hour < kHourCount; ++hour) {
    const float muf = link.results().muf[2][hour][0];
    someMuf = someMuf || (muf > 1.0f && muf < kNoFrequency_mhz);
  }
  EXPECT_TRUE(someMuf);
  closeAntennaCatalogues();
}

// The kernel is sent the whole input text up to 204 800 characters. A longer text is
// refused before any kernel starts (cut, it would reach the kernel as a line it cannot
// read), and the message names the link's longest text: here the transmitter's name.
TEST(ProgressTest, AnInputTextLongerThanItsLimitIsRefusedBeforeTheKernelStarts) {
  // This link must be made like FakeRun's, with the same IR5, or the two input texts would differ
  // in more than the name.
  Link sized;
  sized.setIr5(100);
  std::ostringstream base;
  writeKernelInput(base, sized, currentIR5Database());
  // The name that brings the text to the limit exactly (the name is written whole once).
  const std::size_t atLimit = Progress::kInputLimit - base.str().size();
  const struct {
    const char* name;
    std::size_t nameLength;
    bool sent;
  } cases[] = {{"short", 10, true},
               {"at the limit", atLimit, true},
               {"one character over", atLimit + 1, false},
               {"a 300 000-character name", 300000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRun run("read\nsave input\nfile " + std::string(kRecordedOutput) + "\n");
    // Messages already printed are counted so that the checks below look past them. In a sent case
    // other messages are let through; the one about length must be absent.
    const std::size_t printed = ZamModalScript::prints().size();
    run.link.transmitter().station().setName(std::string(c.nameLength, 'x'));
    std::ostringstream whole;
    writeKernelInput(whole, run.link, currentIR5Database());
    run.run();
    ASSERT_TRUE(run.progress->finished());
    EXPECT_EQ(whole.str().size() <= Progress::kInputLimit, c.sent);
    if (c.sent) {
      EXPECT_EQ(fileText(run.scratch.file("input")), whole.str());
      for (std::size_t i = printed; i < ZamModalScript::prints().size(); ++i)
        EXPECT_EQ(ZamModalScript::prints()[i].find("trop longue"), std::string::npos);
      continue;
    }
    // The script's "save input" would have made this file, so its absence shows that no kernel
    // took the text; -1 is the id when none was started.
    EXPECT_FALSE(std::filesystem::exists(run.scratch.file("input")));
    EXPECT_EQ(run.progress->kernelProcessId(), -1);
    EXPECT_TRUE(run.progress->isCanceled());
    ASSERT_EQ(ZamModalScript::prints().size(), printed + 1);
    EXPECT_EQ(ZamModalScript::prints().back(),
              "La description de la liaison est trop longue pour le calcul : elle compte " +
                  std::to_string(whole.str().size()) +
                  " caract\xE8res, le noyau en re\xE7oit 204800 au plus.\n"
                  "Le plus long de ses champs est le nom de la station d'\xE9mission (" +
                  std::to_string(c.nameLength) + " caract\xE8res).");
  }
}

// A link name wider than its place in the dialog ends with "..." inside the label; a
// short name is shown whole.
TEST(ProgressTest, ALongLinkNameEndsWithDotsInsideItsLabel) {
  const struct {
    const char* name;
    std::string linkName;
    bool cut;
  } cases[] = {{"short", "Paris-Dakar", false},
               {"long", "Exemple Issoudun-Libreville (signal/bruit) sur antennes losanges", true},
               {"huge", std::string(5000, 'W'), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeRun run("read\nfile " + std::string(kRecordedOutput) + "\n");
    run.link.setName(c.linkName);
    run.run();
    auto* label = static_cast<ZamMessageLabel*>(run.progress->getObject("ScenarioName"));
    const std::string shown = label->getLabel();
    if (!c.cut) {
      EXPECT_EQ(shown, c.linkName);
      continue;
    }
    // Guards the size() - 3 below, which would wrap round on a shorter text, and asks for at least
    // one character of the name before the dots.
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_EQ(c.linkName.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0);
    ZamRect box;
    label->boundingBox(box, nullptr);
    // The text is measured in the label's own font, dots included. Cutting the box's width to a
    // whole number can make the check stricter, not looser.
    EXPECT_LE(label->getPalette()->font()->stringWidth(shown.c_str()), int(box.width));
  }
}
