#include "GUI/results/Progress.h"

#include "GUI/common/FittedText.h"
#include "GUI/common/MessageText.h"
#include "GUI/results/ProgressStep.h"
#include "model/Catalogues.h"
#include "model/KernelAnswer.h"
#include "model/KernelInputWriter.h"
#include "model/KernelProcess.h"
#include "model/Link.h"
#include "model/Settings.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamInform.h"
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
// The inside margin of the link name's label.
constexpr int kNameInset = 6;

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
  reader_ = KernelOutputReader();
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
  stage_ = Stage::running;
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
  // Cut to the limit, the text would reach the kernel as a line it cannot read: a longer
  // one is refused before the kernel starts, with what makes it long.
  if (input.size() > kInputLimit) {
    fail(inputTooLongText(*link_, input.size(), kInputLimit));
    return false;
  }
  child_ = std::make_unique<plat::ChildProcess>();
  child_->setInput(std::move(input));
  return true;
}

bool Progress::startKernel() {
  // The kernel's own name among its arguments is a text: the path as it can be shown.
  if (child_->start(kernelPath(), {kernelPath().shown()}, kernelDirectory())) return true;
  fail(kernelStartText(child_->state(), kernelPath(),
                       "chemin donn\xE9 par la cl\xE9 \"noyau\" de la section HLV de brak.ini"),
       "Lancement du noyau impossible");
  return false;
}

void Progress::timerTicked(ZamTimer*, void* argument) { static_cast<Progress*>(argument)->onTimer(); }

void Progress::onTimer() {
  if (stage_ != Stage::running || !child_) return;
  if (endAtTimeLimit()) return;
  std::string chunk;
  const bool open = child_->exchange(chunk, kKernelOutputLimit);
  reader_.take(chunk);
  KernelOutputEvent event;
  std::string text;
  while (stage_ == Stage::running && reader_.next(event, text)) handleEvent(event, text);
  if (stage_ != Stage::running) return;
  redrawProgress(!open || reader_.inResults());
  if (!open) {
    finishKernel(true);
    answer();
  }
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

void Progress::handleEvent(KernelOutputEvent event, const std::string& text) {
  switch (event) {
    case KernelOutputEvent::phase:
      showPhase(text);
      return;
    case KernelOutputEvent::results:
      redrawProgress(true);
      if (ZamGauge* bar = gauge()) {
        bar->setValue(bar->getMaximum());
        reDrawObject(bar);
      }
      return;
    case KernelOutputEvent::errorRecord:
      // The kernel has said why it stops: what it may still write is not waited for.
      finishKernel(false);
      answer();
      return;
  }
}

void Progress::showPhase(const std::string& line) {
  phase_ = line;
  step_ = nextProgressStep(line, step_);
  progressChanged_ = true;
}

void Progress::answer() {
  const plat::ChildRun& state = child_->state();
  const KernelAnswer outcome = reader_.finish(KernelEnd{state.exitStatus, state.signalNumber, false}, *link_);
  if (outcome.result != Computation::done) ZamPrint("%s", outcome.message.c_str());
  // Results that cannot be read still close the dialog as answered, their link marked
  // without valid results; every other failure cancels it.
  if (outcome.result == Computation::done || outcome.result == Computation::resultsUnreadable) {
    apply();
  } else {
    cancel();
  }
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
  if (const std::optional<int> code = reader_.recordCode()) return *code;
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

void Progress::fail(const std::string& message, const char* title) {
  if (title != nullptr) {
    ZamInform(title, "%s", message.c_str());
  } else {
    ZamPrint("%s", message.c_str());
  }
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
