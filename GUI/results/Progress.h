#pragma once
// The progress dialog of one calculation: it starts the kernel program on the link's
// input text, follows the kernel's progress lines on a gauge from a fast timer, and
// reads the result text back into the link. The kernel runs as a child process with
// non-blocking pipes, polled at each tick, so that the windows never wait for it.
//
// After its modal loop the caller reads isCanceled() and getExitCode(): the run
// succeeded when the dialog was applied and the code is 0; the link's results-valid flag
// then says whether the results could be read.

#include "GUI/generated/GProgress.h"
#include "model/KernelOutputReader.h"
#include "platform/ChildProcess.h"

#include <memory>
#include <string>

class Link;
class ZamGauge;
class ZamTimer;

class Progress : public GProgress {
 public:
  // The longest input text that is sent; a longer one is refused, and no kernel started
  // (the result text kept is the reader's kKernelOutputLimit).
  static constexpr std::size_t kInputLimit = 204800;
  // The timer's period, in milliseconds.
  static constexpr std::uint32_t kTickMs = 7;
  // The shortest time between two redraws of the phase and gauge: a kernel that floods
  // progress lines must not keep the dialog drawing.
  static constexpr std::uint64_t kRedrawMs = 50;
  // The exit code of a run the user cancelled.
  static constexpr int kCancelledCode = -2;

  Progress(ZamDisplay* display, const char* name, const char* title, const ZamRect* rect = nullptr,
           bool visible = false, std::uint32_t windowFlags = 0, plat::WindowHandle owner = 0);
  ~Progress() override;

  // Back to the start: no timer, no line, step 0, phase "Initialisation...".
  void reset();
  // Shows the link, sets the gauge up, starts the kernel with the link's input text and
  // the timer; on a failure the dialog is cancelled after its message.
  void runKernel(Link* link);
  // One tick: sends and reads what the pipes take and hold, and handles every whole line.
  void onTimer();
  void onCancel(ZamGraphic* graphic) override;

  // -2 after a cancel; the code of the kernel's error record when one came; else the
  // kernel's exit status once it has ended (-1 while it runs or when it did not exit).
  int getExitCode() const;
  // True once the run is over (answered, cancelled or failed).
  bool finished() const { return stage_ == Stage::over; }
  // The gauge position.
  int step() const { return step_; }
  // The kernel's process (tests check that nothing is left of it).
  int kernelProcessId() const { return child_ ? child_->processId() : -1; }
  // How many times the phase and gauge were redrawn since the kernel started.
  int redrawCount() const { return redraws_; }

 private:
  enum class Stage { idle, running, over };

  bool startKernel();
  bool writeInput();
  void handleEvent(KernelOutputEvent event, const std::string& text);
  void showPhase(const std::string& line);
  // Redraws the phase and gauge when they changed and kRedrawMs have passed (at once
  // when now is true).
  void redrawProgress(bool now);
  // Ends a kernel still running at the time limit of the settings; true when it did.
  bool endAtTimeLimit();
  // The kernel's answer once its output ended (or its error record came): the results
  // read into the link and the dialog applied, or the reason shown and the dialog
  // cancelled.
  void answer();
  void stopTimer();
  // Ends the run: the timer stopped, the kernel reaped (ended first unless waitForIt).
  void finishKernel(bool waitForIt);
  void fail(const std::string& message, const char* title = nullptr);
  ZamGauge* gauge();
  void setLabel(const char* name, const char* text);
  void showLinkName(const std::string& name);
  static void timerTicked(ZamTimer* timer, void* argument);

  ZamTimer* timer_ = nullptr;
  Link* link_ = nullptr;
  std::unique_ptr<plat::ChildProcess> child_;
  KernelOutputReader reader_;
  int step_ = 0;
  Stage stage_ = Stage::idle;
  bool cancelledByUser_ = false;
  std::uint64_t startMs_ = 0;
  std::uint64_t lastRedrawMs_ = 0;
  std::string phase_;
  bool progressChanged_ = false;
  int redraws_ = 0;
};
