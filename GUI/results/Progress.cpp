#include "GUI/results/Progress.h"

#include "GUI/common/FittedText.h"
#include "GUI/common/MessageText.h"
#include "GUI/results/ProgressStep.h"
#include "model/Catalogues.h"
#include "model/KernelAnswer.h"
#include "model/KernelInputWriter.h"
#include "model/KernelResultParser.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/views/ZamTimer.h"
#include "zamvistra/gadgets/ZamMessageLabel.h"
#include "zamvistra/graphics/gauges/ZamGauge.h"

#include <sstream>

namespace {

// The gauge's ends: the path study alone, or followed by the reliability study.
constexpr float kLastPathStep = 28;
constexpr float kLastReliabilityStep = 53;
// The lines of an error record after its "#50", the last of them carrying the message.
constexpr int kRecordLines = 4;
// The inside margin of the link name's label.
constexpr int kNameInset = 6;

const char kKernelCodeText[] =
    "Erreur retourn\xE9"
    "e par le noyau: code = %d";

}  // namespace

Progress::Progress(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect, bool visible,
                   std::uint32_t windowFlags, plat::WindowHandle owner)
    : GProgress(display, name, title, rect, visible, windowFlags, owner) {
  reset();
}

Progress::~Progress() {
  stopTimer();
  delete timer_;
}

void Progress::reset() {
  stopTimer();
  delete timer_;
  timer_ = nullptr;
  lines_ = KernelOutputLines();
  results_.clear();
  step_ = 0;
  phase_.clear();
  progressChanged_ = false;
  redraws_ = 0;
  setLabel("Phase", "Initialisation...");
}

void Progress::runKernel(Link* link) {
  link_ = link;
  showLinkName(link->displayName().str());
  if (ZamGauge* bar = gauge()) {
    bar->setMinimum(0);
    bar->setMaximum(link->hasReliability() ? kLastReliabilityStep : kLastPathStep);
    bar->setValue(0);
    reDrawObject(bar);
  }
  stage_ = Stage::phases;
  if (!writeInput() || !startKernel()) return;
  startMs_ = plat::windowSystem().nowMs();
  lastRedrawMs_ = startMs_;
  timer_ = new ZamTimer(getDisplay(), 0, kTickMs, timerTicked, this);
  timer_->run();
}

bool Progress::writeInput() {
  std::ostringstream text;
  std::string error;
  if (writeKernelInput(text, *link_, currentIR5Database(), &error) != 0) {
    fail(error);
    return false;
  }
  std::string input = text.str();
  if (input.size() > kInputLimit) input.resize(kInputLimit);
  child_ = std::make_unique<plat::ChildProcess>();
  child_->setInput(std::move(input));
  return true;
}

bool Progress::startKernel() {
  if (child_->start(kernelPath(), {kernelPath()}, kernelDirectory())) return true;
  const plat::ChildRun& state = child_->state();
  switch (state.failure) {
    case plat::ChildRun::Failure::outputPipe:
      fail(
          "Echec lors de la cr\xE9"
          "ation du pipe de sortie (stdout)\n");
      break;
    case plat::ChildRun::Failure::inputPipe:
      fail(
          "Echec lors de la cr\xE9"
          "ation du pipe d'entr\xE9"
          "e (stdin)\n");
      break;
    default:
      fail(
          formatMessage("Echec lors de la cr\xE9"
                        "ation du processus n\xE9"
                        "cessaire \xE0 l'ex\xE9"
                        "cution du noyau : %d",
                        state.errorNumber));
  }
  return false;
}

void Progress::timerTicked(ZamTimer*, void* argument) { static_cast<Progress*>(argument)->onTimer(); }

void Progress::onTimer() {
  if (stage_ == Stage::idle || stage_ == Stage::over || !child_) return;
  if (endAtTimeLimit()) return;
  std::string chunk;
  const bool open = child_->exchange(chunk, kResultLimit);
  if (stage_ == Stage::results) {
    results_.append(chunk, 0, kResultLimit - std::min(kResultLimit, results_.size()));
  } else {
    lines_.append(chunk);
    std::string line;
    while (stage_ != Stage::over && stage_ != Stage::results && lines_.next(line)) handleLine(line);
    if (stage_ == Stage::results) results_ = lines_.takeRest().substr(0, kResultLimit);
  }
  if (stage_ != Stage::over) redrawProgress(!open || stage_ == Stage::results);
  if (!open && stage_ != Stage::over) endOfOutput();
}

bool Progress::endAtTimeLimit() {
  const int limit = theSettings().kernelTimeLimit;
  if (plat::windowSystem().nowMs() - startMs_ < std::uint64_t(limit) * 1000) return false;
  finishKernel(false);
  ZamPrint("%s", kernelTimeLimitText(limit).c_str());
  cancel();
  return true;
}

void Progress::redrawProgress(bool now) {
  const std::uint64_t time = plat::windowSystem().nowMs();
  if (!progressChanged_ || (!now && time - lastRedrawMs_ < kRedrawMs)) return;
  progressChanged_ = false;
  lastRedrawMs_ = time;
  ++redraws_;
  setLabel("Phase", phase_.c_str());
  if (ZamGauge* bar = gauge()) {
    bar->setValue(static_cast<float>(step_));
    reDrawObject(bar);
  }
}

void Progress::handleLine(const std::string& line) {
  if (stage_ == Stage::errorRecord) {
    if (++recordLines_ < kRecordLines) return;
    recordCame_ = true;
    recordCode_ = errorRecordCode(line, child_->state().exitStatus);
    finishKernel(false);
    ZamPrint(
        "Erreur retourn\xE9"
        "e par le noyau:\n'%s'",
        line.c_str());
    cancel();
    return;
  }
  if (line == "#60" || line == "#96") return;
  if (line == "#50") {
    stage_ = Stage::errorRecord;
    recordLines_ = 0;
    return;
  }
  if (line == "#40") {
    redrawProgress(true);
    if (ZamGauge* bar = gauge()) {
      bar->setValue(bar->getMaximum());
      reDrawObject(bar);
    }
    stage_ = Stage::results;
    return;
  }
  showPhase(line);
}

void Progress::showPhase(const std::string& line) {
  phase_ = line;
  step_ = nextProgressStep(line, step_);
  progressChanged_ = true;
}

void Progress::endOfOutput() {
  const Stage stage = stage_;
  finishKernel(true);
  if (const int signal = child_->state().signalNumber) {
    ZamPrint("%s", kernelSignalText(signal).c_str());
    cancel();
    return;
  }
  if (stage == Stage::results) {
    if (readResults()) {
      apply();
    } else {
      cancel();
    }
    return;
  }
  if (stage == Stage::errorRecord) {
    ZamPrint(
        "Erreur retourn\xE9"
        "e par le noyau, code = %d",
        getExitCode());
  } else {
    ZamPrint(kKernelCodeText, getExitCode());
  }
  cancel();
}

bool Progress::readResults() {
  std::istringstream text(results_);
  const bool read = ::readResults(text, *link_);
  link_->setResultsValid(read ? 1 : 0);
  if (!read) ZamPrint("erreur de lecture des resultats");
  if (read && !hasEndRecord(results_)) {
    // Results without the record the kernel always ends with: it died after them.
    link_->setResultsValid(0);
    ZamPrint("%s", missingEndRecordText().c_str());
    return false;
  }
  // An error record after the results still says how the kernel ended.
  KernelOutputLines after;
  after.append(results_ + "\n");
  std::string line;
  while (after.next(line)) {
    if (line != "#50") continue;
    for (int i = 0; i < kRecordLines && after.next(line); ++i) {
      if (i + 1 == kRecordLines) {
        recordCame_ = true;
        recordCode_ = errorRecordCode(line, child_->state().exitStatus);
      }
    }
    break;
  }
  return true;
}

void Progress::onCancel(ZamGraphic*) {
  stopTimer();
  if (child_ && stage_ != Stage::over) {
    cancelledByUser_ = true;
    finishKernel(false);
  }
  stage_ = Stage::over;
  cancel();
}

int Progress::getExitCode() const {
  if (cancelledByUser_) return kCancelledCode;
  if (recordCame_) return recordCode_;
  if (!child_ || child_->running()) return -1;
  return child_->state().exitStatus;
}

void Progress::stopTimer() {
  if (timer_ != nullptr) timer_->suspend();
}

void Progress::finishKernel(bool waitForIt) {
  stopTimer();
  if (!waitForIt) child_->terminate();
  child_->wait();
  stage_ = Stage::over;
}

void Progress::fail(const std::string& message) {
  ZamPrint("%s", message.c_str());
  if (child_ && child_->running()) finishKernel(false);
  stage_ = Stage::over;
  cancel();
}

ZamGauge* Progress::gauge() { return dynamic_cast<ZamGauge*>(getObject("PBar")); }

// A name wider than its place is cut and ends with "..." so that the user sees there
// is more of it, instead of losing its end at the label's edge.
void Progress::showLinkName(const std::string& name) {
  auto* label = dynamic_cast<ZamMessageLabel*>(getObject("ScenarioName"));
  ZamPalette* palette = label != nullptr ? label->getPalette() : nullptr;
  ZamFont* font = palette != nullptr ? palette->font() : nullptr;
  if (font == nullptr) {
    setLabel("ScenarioName", name.c_str());
    return;
  }
  ZamRect box;
  label->boundingBox(box, nullptr);
  setLabel("ScenarioName", fittedText(font, name, int(box.width) - kNameInset).c_str());
}

void Progress::setLabel(const char* name, const char* text) {
  if (auto* label = dynamic_cast<ZamMessageLabel*>(getObject(name))) {
    label->setLabel(text);
    reDrawObject(label);
  }
}
