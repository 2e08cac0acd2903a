/*
 * Keeps the settings of a file request (start folder, filters, title, mode, custom pattern) and
 * hands them to one of two dialogs when get() runs it. setOption() decides which dialog exists, so
 * system_ and chooser_ are not both held. The setters for those settings only store them, some
 * with a mark that they changed; runSystemDialog() or runToolkitDialog() passes them on. Both end
 * in finish(), which records the outcome that getPathName() reads. What the default option stands
 * for is shared by the browsers of the process until forgetProcessOption().
 */
#include "zamvistra/menus/choosers/ZamFileBrowser.h"

#include "platform/FileDialog.h"
#include "platform/FileSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/gadgets/dialogs/ZamSystemFileDialog.h"
#include "zamvistra/menus/choosers/ZamFileSelector.h"
#include "zamvistra/menus/internal/ZamFileDialogHook.h"

#include <cctype>

namespace {

// Returned by reference so that reading, caching and forgetting work on one variable; -1 means
// that nothing has been read yet.
int& optionOfProcess() {
  static int option = -1;
  return option;
}

const char kVariable[] = "ZAMFILEBROWSEROPTIONS";
const char kUseDefaultText[] = "UseDefault";
const char kUseSystemText[] = "UseAlwaysSystemDialog";
const char kUseToolkitText[] = "UseAlwaysVistraDialog";

bool sameText(const char* a, const char* b) {
  // The cast matters: tolower() is undefined for the negative values that a plain char may hold.
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  // True only if both texts ended together: "Use" against "UseDefault" compares a zero with 'D'
  // and fails.
  return *a == *b;
}

// Read once per process, so that a bad value is reported once.
int readProcessOption(ZamDisplay* display) {
  const char* text = display->getEnvOrResource(kVariable, kVariable, kUseDefaultText);
  if (text == nullptr) text = kUseDefaultText;
  if (sameText(text, kUseSystemText)) return ZamFileBrowser::kUseSystemDialog;
  if (sameText(text, kUseToolkitText)) return ZamFileBrowser::kUseToolkitDialog;
  if (!sameText(text, kUseDefaultText))
    ZamError("ZamFileBrowserOption::SetInitOption: Bad value %s. Valid values are: %s %s %s.", text, kUseDefaultText,
             kUseSystemText, kUseToolkitText);
  return ZamFileBrowser::kUseDefault;
}

// A path whose status can't be had counts as no folder.
bool isFolder(const std::string& text) {
  const std::optional<plat::FileStatus> status = plat::fileStatus(plat::SystemPath::fromText(text));
  return status && status->isDirectory;
}

// A list of strings each ended by a zero, and one more zero.
std::string zeroList(const std::vector<std::string>& strings) {
  // The strings "*.a" and "*.b" give "*.a", zero, "*.b", zero, zero. The zeros are part of the
  // string's length, so the result must be passed on as a std::string and not through c_str().
  std::string list;
  for (const std::string& text : strings) list += text + '\0';
  return list + '\0';
}

}  // namespace

ZamFileBrowser::ZamFileBrowser(ZamDisplay* display, plat::WindowHandle ownerWindow, const char* directory,
                               int filterCount, const char* const* patterns, const char* const* descriptions,
                               int option)
    : display_(display), ownerWindow_(ownerWindow) {
  // These two only fill fields, so they can run before a dialog exists; setOption() then makes the
  // dialog, and get() hands the fields to it.
  setDirectory(directory);
  setFilters(filterCount, patterns, descriptions);
  setOption(option);
}

// Defined here, where the dialog and hook classes are complete; the header only declares them, and
// their unique_ptr members couldn't be destroyed there.
ZamFileBrowser::~ZamFileBrowser() = default;

int ZamFileBrowser::processOption() { return optionOfProcess(); }

// The next decision for the default option reads the setting again. Browsers that already have a
// dialog keep it until their setOption() is called.
void ZamFileBrowser::forgetProcessOption() { optionOfProcess() = -1; }

std::string ZamFileBrowser::systemPattern(const std::string& pattern) {
  std::string text;
  for (char c : pattern) {
    // "(*.a|*.b)" becomes "*.a;*.b"; a pattern without brackets or bars comes out unchanged.
    if (c == '(' || c == ')') continue;
    text += c == '|' ? ';' : c;
  }
  return text;
}

void ZamFileBrowser::setFilters(int count, const char* const* patterns, const char* const* descriptions) {
  patterns_.clear();
  descriptions_.clear();
  for (int i = 0; i < count; ++i) {
    // A null array or entry becomes an empty string, so both lists keep the same length and an
    // index means the same filter in each.
    const char* pattern = patterns ? patterns[i] : nullptr;
    const char* description = descriptions ? descriptions[i] : nullptr;
    patterns_.emplace_back(pattern ? display_->getMessage(pattern) : "");
    descriptions_.emplace_back(description ? display_->getMessage(description) : "");
  }
  filtersChanged_ = true;
}

bool ZamFileBrowser::decideSystemDialog(int option) {
  if (option == kUseSystemDialog) return true;
  if (option == kUseToolkitDialog) return false;
  // An explicit option has returned by now, so the setting is read only when a browser really
  // depends on it. A stored kUseDefault is 0, not negative, and isn't read again; the look is
  // still asked each time.
  if (optionOfProcess() < 0) optionOfProcess() = readProcessOption(display_);
  if (optionOfProcess() == kUseSystemDialog) return true;
  if (optionOfProcess() == kUseToolkitDialog) return false;
  // The "windows" and "win95" looks have a platform dialog of their own kind.
  return display_->getLookNumber() != 0;
}

void ZamFileBrowser::setOption(int option) {
  if (option != kUseDefault && option != kUseSystemDialog && option != kUseToolkitDialog) {
    ZamError("Option %d is not valid.", option);
    return;
  }
  option_ = option;
  bool system = decideSystemDialog(option);
  // hasDialog_ is needed because useSystemDialog_ starts as true: without it a first decision for
  // the system dialog would return here with no dialog made. If the kind stays the same, the
  // present dialog and what it was told are kept.
  if (hasDialog_ && system == useSystemDialog_) return;
  // The new dialog knows none of the filters or the title, so both are marked to be passed at the
  // next request.
  filtersChanged_ = true;
  titleChanged_ = true;
  system_.reset();
  chooser_.reset();
  useSystemDialog_ = system;
  hasDialog_ = true;
  if (system) {
    system_ = std::make_unique<ZamSystemFileDialog>(ownerWindow_, nullptr, "", nullptr);
  } else {
    chooser_ = std::make_unique<ZamFileSelector>(display_, nullptr, nullptr, nullptr, ownerWindow_);
    chooser_->setTextFieldFlag(textFieldFlag_);
  }
}

void ZamFileBrowser::setTitle(const char* text) {
  // Remembered apart from the text, because without a title the toolkit's chooser gets "File
  // Chooser" while the system dialog gets the empty text.
  hasTitle_ = text != nullptr;
  title_ = text ? display_->getMessage(text) : "";
  titleChanged_ = true;
}

void ZamFileBrowser::setDirectory(const char* path) {
  ZamPathName name;
  // A path that is a directory is set as one, so that its last part isn't taken for a file name.
  if (path != nullptr && ZamPathName(path).isDirectory())
    name.setDirectory(path);
  else
    name.setString(path ? path : "");
  directory_ = name;
}

void ZamFileBrowser::setCustomPattern(const char* text) {
  customPattern_ = text ? text : "";
  customPatternChanged_ = true;
}

bool ZamFileBrowser::get() {
  // Must come first: both runs below read their start folder from directory_.
  startInAFolderThatExists();
  return useSystemDialog_ ? runSystemDialog() : runToolkitDialog();
}

// The folder of the last choice may have been removed since: the dialog opens in the
// nearest folder above it that still exists, the name kept, rather than in a folder that
// can be neither listed nor left.
void ZamFileBrowser::startInAFolderThatExists() {
  const std::string start = directory_.directory();
  std::string folder = start;
  while (!folder.empty() && folder != "/" && !isFolder(folder)) {
    // With only "/a/" left of "/a/b/c/", the slash goes, then "c", giving "/a/b/", and the next
    // round gives "/a/". A relative "x/" has no other slash and becomes empty, which ends the
    // loop.
    if (folder.back() == '/') folder.pop_back();
    const std::size_t slash = folder.rfind('/');
    folder.erase(slash == std::string::npos ? 0 : slash + 1);
  }
  if (folder != start) directory_.setDirectory(folder.c_str());
}

bool ZamFileBrowser::runSystemDialog() {
  // The platform's dialogs are the toolkit's chooser; a program that
  // installed none gets one for the browser's life.
  if (plat::fileDialogHandler() == nullptr) hook_ = std::make_unique<ZamFileDialogHook>(display_);
  if (filtersChanged_) {
    std::vector<std::string> patterns;
    for (const std::string& pattern : patterns_) patterns.push_back(systemPattern(pattern));
    system_->setPatterns(zeroList(patterns));
    system_->setDescriptions(zeroList(descriptions_));
  }
  // Passed only after a change, since system_ is kept between requests; an empty pattern takes the
  // earlier one away.
  if (customPatternChanged_) {
    if (customPattern_.empty())
      system_->clearCustomFilter();
    else
      system_->setCustomFilter(customPattern_.c_str(), systemPattern(customPattern_).c_str());
    customPatternChanged_ = false;
  }
  if (titleChanged_) {
    system_->setTitle(title_.c_str());
    titleChanged_ = false;
  }
  // These have no mark for a change, so they are passed at every request.
  system_->setMode(mode_);
  system_->setDefaultExtension(defaultExtension_.c_str());
  system_->setFilterIndex(filterIndex_);
  system_->setInitialFile(directory_.getFileName());
  finish(system_->run(directory_.getDirectory(), nullptr));
  return !canceled_;
}

bool ZamFileBrowser::runToolkitDialog() {
  if (filtersChanged_ || customPatternChanged_) {
    std::vector<const char*> patterns, descriptions;
    for (const std::string& pattern : patterns_) patterns.push_back(pattern.c_str());
    for (const std::string& description : descriptions_) descriptions.push_back(description.c_str());
    chooser_->setFilters(int(patterns.size()), patterns.data(), descriptions.data());
  }
  chooser_->setFilterIndex(filterIndex_);
  // Has to follow setFilterIndex(), which puts the selected filter's pattern into the chooser; in
  // this order a custom pattern wins. For the same reason it is passed at each request and not
  // only after a change.
  if (!customPattern_.empty()) chooser_->setPattern(customPattern_.c_str(), false);
  customPatternChanged_ = false;
  if (titleChanged_) {
    chooser_->setTitle(hasTitle_ ? title_.c_str() : "File Chooser");
    titleChanged_ = false;
  }
  chooser_->setMode(mode_);
  chooser_->setDefaultExtension(defaultExtension_.c_str());
  // The folder goes before the file text, because setFileText() joins the name to the chooser's
  // current directory. Nothing is listed yet: the one readDirectory() below does it with the final
  // folder and pattern.
  chooser_->setDirectory(directory_.getDirectory(), false);
  chooser_->setFileText(directory_.getFileName());
  chooser_->readDirectory();
  // Unless told where, the chooser opens over its owner as the system dialog does.
  if (!placed_) chooser_->centreOver(ownerWindow_);
  finish(chooser_->get());
  return !canceled_;
}

void ZamFileBrowser::finish(const char* chosen) {
  // Cleared even after a cancel, since the dialog has received the filters by then.
  filtersChanged_ = false;
  if (chosen == nullptr) {
    // Only the flag changes: the start folder stays as it was for the next request, and
    // getPathName() answers null whatever result_ still holds.
    canceled_ = true;
    return;
  }
  result_.setString(chosen);
  directory_.setString(chosen);
  // Drops the name, so the next request starts in the chosen file's folder without proposing that
  // file again.
  directory_.setFileName(nullptr);
  canceled_ = false;
}

const char* ZamFileBrowser::getPathName() {
  if (canceled_) return nullptr;
  // Copied into a member so that the returned pointer outlives this call.
  resultBuffer_ = result_.getString();
  return resultBuffer_.c_str();
}

void ZamFileBrowser::move(std::int32_t x, std::int32_t y) {
  // With the system dialog in use there is no chooser, and the call does nothing.
  if (!chooser_) return;
  chooser_->move(x, y);
  placed_ = true;
}

void ZamFileBrowser::moveToMouse(int anchor, int dx, int dy, bool keepOnScreen) {
  if (!chooser_) return;
  chooser_->moveToMouse(anchor, dx, dy, keepOnScreen);
  // Keeps runToolkitDialog() from centring the chooser over its owner, which would undo this
  // position.
  placed_ = true;
}
