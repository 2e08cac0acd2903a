#include "GUI/ApplicationData.h"

#include "GUI/AboutDlg.h"
#include "GUI/common/InputErrorDialog.h"
#include "model/AntennaCatalogues.h"
#include "model/Catalogues.h"
#include "model/Settings.h"
#include "model/ToolkitHooks.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/views/ZamEventLoop.h"
#include "zamvistra/gadgets/ZamButton.h"

namespace {

// How long the splash stays up at least, in milliseconds of the toolkit's clock.
constexpr std::uint64_t kSplashMs = 3000;

// Tells that a file is missing, in a dialog centred on the screen that stays above the
// splash.
void reportMissing(ZamDisplay* display, const std::string& path, const ZamAbstractView* splash) {
  const std::string message = "Le fichier suivant est introuvable : " + path;
  InputErrorDialog dialog(display, message.c_str(), splash);
  if (auto* apply = dynamic_cast<ZamButton*>(dialog.getObject("apply"))) apply->setLabel("OK");
  dialog.setTitle("Erreur de lecture");
  dialog.moveToScreen(ZamCenter, 0, 0, true);
  dialog.get();
}

// The path of a catalogue file of the data directory; a missing one is reported, named
// as the user can read it.
class DataFiles {
 public:
  DataFiles(ZamDisplay* display, const ZamAbstractView* splash) : display_(display), splash_(splash) {}
  plat::SystemPath tested(const char* baseName, const char* extension) {
    const plat::SystemPath path = dataDirectory().joined(plat::SystemPath::fromText(std::string(baseName) + extension));
    if (plat::openFileForReading(path) == nullptr) {
      reportMissing(display_, path.shown(), splash_);
      missing_ = true;
    }
    return path;
  }
  bool missing() const { return missing_; }

 private:
  ZamDisplay* display_;
  const ZamAbstractView* splash_;
  bool missing_ = false;
};

// Lets the splash paint and answer until the deadline of the toolkit's clock. A clock
// that does not move while nothing comes (a test's own clock) cannot reach it.
void waitUntil(std::uint64_t deadlineMs) {
  plat::WindowSystem& system = plat::windowSystem();
  while (system.nowMs() < deadlineMs) {
    const std::uint64_t before = system.nowMs();
    ZamWaitEvents(static_cast<std::uint32_t>((deadlineMs - before) * 1000));
    if (system.nowMs() == before) return;
  }
}

std::function<void(const std::string&)>& splashListener() {
  static std::function<void(const std::string&)> listener;
  return listener;
}

void tell(AboutDlg& splash, const char* message) {
  splash.setMessage(message);
  if (splashListener()) splashListener()(message);
}

void loadCatalogueFiles(AboutDlg& splash, DataFiles& files) {
  tell(splash, "Chargement des antennes...");
  for (const char* name : {"antUITR", "antMesur"}) {
    files.tested(name, ".idx");
    files.tested(name, ".dat");
  }
  openAntennaCatalogues(dataDirectory());
  int count = 0;
  tell(splash, "Chargement des stations...");
  currentStationList().load(files.tested(kStationFileName, ""), count);
  tell(splash, "Chargement des IR5...");
  currentIR5Database().load(files.tested(kIR5FileName, ""), count);
  groundTypeTable().load(files.tested(kGroundTypeFileName, ""));
}

}  // namespace

void setSplashListener(std::function<void(const std::string& message)> listener) {
  splashListener() = std::move(listener);
}

plat::SystemPath settingsFileName() { return settingsFileName(plat::moduleFileName()); }

plat::SystemPath settingsFileName(const plat::SystemPath& program) {
  const plat::SystemPath name = plat::SystemPath::fromText("brak.ini");
  if (plat::openFileForReading(name) != nullptr) return name;
  const plat::SystemPath beside = program.directory().joined(name);
  return plat::openFileForReading(beside) != nullptr ? beside : name;
}

bool loadApplicationData(ZamDisplay* display) { return loadApplicationData(display, settingsFileName()); }

bool loadApplicationData(ZamDisplay* display, const plat::SystemPath& settingsFile) {
  if (!readSettings(settingsFile)) return false;
  AboutDlg splash(display, "AboutDlg", "", 0);
  // A window made without a title shows its name there; the splash has none, nor a
  // title bar.
  splash.setTitle("");
  splash.dropTitleBar();
  splash.moveToScreen(ZamCenter, 0, 0, true);
  tell(splash, "initialisation...");
  splash.show();
  splash.reDraw();
  const std::uint64_t deadline = plat::windowSystem().nowMs() + kSplashMs;
  DataFiles files(display, &splash);
  loadCatalogueFiles(splash, files);
  if (files.missing()) {
    toolkitExit(kMissingDataStatus);
    return false;
  }
  tell(splash, "");
  waitUntil(deadline);
  splash.hide();
  return true;
}
