// MainPanel: the current link, opened from its file and calculated.
#include "GUI/mainwindow/MainPanel.h"

#include "GUI/results/Progress.h"
#include "model/Link.h"
#include "zamvistra/display/resources/ZamStyleNames.h"

void MainPanel::setLink(std::unique_ptr<Link> link) {
  link_ = std::move(link);
  refresh();
}

// The file is read into a link of its own, so that a file that cannot be read leaves
// the current link, its file and its modified flag as they were.
bool MainPanel::openLinkFile(const std::string& path, int* error) {
  auto link = std::make_unique<Link>();
  const int result = link->load(plat::SystemPath::fromText(path));
  if (error != nullptr) *error = result;
  if (result != kLinkOk) return false;
  linkFile_ = FilePath(path.c_str());
  modified_ = false;
  setLink(std::move(link));
  showFileTitle();
  return true;
}

bool MainPanel::calculate(const std::function<void(Progress&)>& runDialog) {
  if (link_ == nullptr) return false;
  // A window of a fixed size, that the user neither closes, nor makes an icon, nor
  // enlarges: "Annuler" is its one way out. No window owns it, unlike the boxes the user
  // opens: the user may have gone to another program as it shows, and a window manager
  // that raises a box's owner with the box (xfwm4) would bring the main window over that
  // program, and give it the keyboard as the calculation ends.
  constexpr std::uint32_t kProgressWindow =
      ZamViewFixedSize | ZamViewCloseDisabled | ZamViewNoMinimize | ZamViewNoMaximize;
  Progress progress(getDisplay(), "progress", "Calcul en cours...", nullptr, false, kProgressWindow);
  progress.moveToView(this, ZamCenter, 0, 0, true);
  progress.runKernel(link_.get());
  if (progress.finished())
    ;  // the kernel could not be started: the dialog has said so
  else if (runDialog)
    runDialog(progress);
  else
    progress.get();
  if (progress.isCanceled() || progress.getExitCode() != 0) return false;
  modified_ = true;
  showResults();
  redrawCurves();
  return link_->resultsValid() != 0;
}
