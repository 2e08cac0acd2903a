// What the file chooser's objects do: reading a directory into the lists,
// moving between directories, taking a file from the list or from what
// the user typed.
#include "platform/FileSystem.h"
#include "platform/LocaleText.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPathName.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/dialogs/ZamIMessageDialog.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/lists/ZamDirectoryListing.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/menus/choosers/ZamFileSelector.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"

namespace {

constexpr std::uint16_t kNoItem = 65535;

ZamFileSelector* selectorOf(ZamGraphic* gadget) { return dynamic_cast<ZamFileSelector*>(ZamDialog::of(gadget)); }

void onSelectDirectory(ZamGraphic* gadget, ZamWord) {
  if (ZamFileSelector* s = selectorOf(gadget)) s->selectDirectory();
}

void onEnterDirectory(ZamGraphic* gadget, ZamWord) {
  if (ZamFileSelector* s = selectorOf(gadget)) s->enterDirectory();
}

void onShowDirectory(ZamGraphic* gadget, ZamWord) {
  if (ZamFileSelector* s = selectorOf(gadget)) s->showSelectedDirectory();
}

void onSelectFile(ZamGraphic* gadget, ZamWord) {
  if (ZamFileSelector* s = selectorOf(gadget)) s->selectFile();
}

void onInputFile(ZamGraphic* gadget, ZamWord) {
  if (ZamFileSelector* s = selectorOf(gadget)) {
    s->selectFile();
    s->apply();
  }
}

void onInputFileFromChoice(ZamGraphic* gadget, ZamWord) {
  if (ZamFileSelector* s = selectorOf(gadget)) s->apply();
}

void onChangeFileType(ZamGraphic* gadget, ZamWord) {
  if (ZamFileSelector* s = selectorOf(gadget)) s->changeFileType();
}

void makeDefault(ZamGraphic* gadget, const char* button) {
  ZamFileSelector* s = selectorOf(gadget);
  if (s == nullptr) return;
  if (auto* b = dynamic_cast<ZamButton*>(s->getObject(button))) s->setDefaultButton(b, true);
}

void onFileFocus(ZamGraphic* gadget, ZamWord) { makeDefault(gadget, "ok"); }

void onDirectoryFocus(ZamGraphic* gadget, ZamWord) { makeDefault(gadget, "reset"); }

// The row picked in a list: never its label, which may show several names alike.
const plat::SystemPath* selectedName(ZamStringList* list, const std::vector<plat::SystemPath>& names) {
  if (list == nullptr) return nullptr;
  std::uint16_t index = list->getFirstSelectedItem();
  return index == kNoItem || index >= names.size() ? nullptr : &names[index];
}

void fill(ZamStringList* list, const std::vector<std::string>& names) {
  if (list == nullptr) return;
  std::vector<const char*> labels;
  labels.reserve(names.size());
  for (const std::string& name : names) labels.push_back(name.c_str());
  list->setLabels(labels.data(), std::uint16_t(labels.size()));
  list->setFirstVisibleItem(0, false);
  list->reDraw();
}

bool isDirectory(const plat::SystemPath& path) {
  std::optional<plat::FileStatus> status = plat::fileStatus(path);
  return status && status->isDirectory;
}

std::string lastPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isPattern(const std::string& name) { return name.find_first_of("*?(|") != std::string::npos; }

}  // namespace

void ZamFileSelector::bindCallbacks() {
  ZamGraphicHolder* holder = getHolder();
  for (const char* name : {"SelectDir", "ChangeDir", "reset"}) holder->registerCallback(name, onSelectDirectory);
  holder->registerCallback("SelectFile", onSelectFile);
  holder->registerCallback("InputFile", onInputFile);
  holder->registerCallback("InputFileFromChoice", onInputFileFromChoice);
  holder->registerCallback("ChangeFileType", onChangeFileType);
  ZamSymbol* focusIn = ZamGadgetSymbols::get().focusIn;
  for (const char* name : {"filelist", "filetext"})
    if (ZamGraphic* object = getObject(name)) object->addCallback(focusIn, onFileFocus);
  for (const char* name : {"dirlist", "dirtext"})
    if (ZamGraphic* object = getObject(name)) object->addCallback(focusIn, onDirectoryFocus);
  const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
  // A click or an arrow key only picks; a double click enters or answers.
  if (ZamStringList* files = fileList()) files->addCallback(s.secondaryCallback, onSelectFile);
  if (ZamStringList* directories = directoryList()) {
    directories->addCallback(s.secondaryCallback, onShowDirectory);
    directories->addCallback(s.genericCallback, onEnterDirectory);
  }
}

void ZamFileSelector::showDirectoryText() { showPath(directoryText(), directoryShown_, directory_); }

void ZamFileSelector::badDirectory(const plat::SystemPath& directory) {
  ZamError("%s: %s", getDisplay()->getMessage("&ZamIFSRBadDirectory"), directory.shown().c_str());
}

plat::SystemPath ZamFileSelector::typedPath(const std::string& text, const ShownPath& shown) const {
  if (text.empty()) return directory_;
  if (!shown.text.empty() && text == shown.text) return shown.path;
  std::string directory = directory_.shown();
  if (!directory_.text() && text.compare(0, directory.size(), directory) == 0)
    return directory_.joined(plat::SystemPath::fromText(text.substr(directory.size())));
  const plat::SystemPath typed = plat::SystemPath::fromText(text);
  return text[0] == '/' ? typed : directory_.joined(typed);
}

bool ZamFileSelector::readDirectory() {
  showDirectoryText();
  ZamDirectoryListing listing;
  bool read = listing.read(directory_, pattern_.c_str());
  if (!read) badDirectory(directory_);
  fill(directoryList(), listing.directories());
  fill(fileList(), listing.files());
  directoryNames_ = listing.directoryNames();
  fileNames_ = listing.fileNames();
  return read;
}

void ZamFileSelector::selectDirectory() {
  ZamTextField* field = directoryText();
  std::string text = field ? field->getLabel() : "";
  if (text.empty()) return;
  plat::SystemPath path = typedPath(text, directoryShown_);
  std::optional<std::string> name = path.fileName().text();
  if (!path.fileName().empty() && !isDirectory(path) && name) {
    pattern_ = *name;
    path = path.directory();
  }
  setDirectoryPath(path);
  readDirectory();
  setFileText(nullptr);
}

void ZamFileSelector::enterDirectory() {
  const plat::SystemPath* item = selectedName(directoryList(), directoryNames_);
  if (item == nullptr) return;
  plat::SystemPath path = directory_.joined(*item);
  if (!isDirectory(path)) {
    badDirectory(path);
    return;
  }
  ZamTextField* field = fileText();
  plat::SystemPath name = field ? typedPath(field->getLabel(), fileShown_).fileName() : plat::SystemPath();
  setDirectoryPath(path);
  readDirectory();
  showPath(fileText(), fileShown_, directory_.joined(name));
}

void ZamFileSelector::showSelectedDirectory() {
  if (const plat::SystemPath* item = selectedName(directoryList(), directoryNames_))
    showPath(directoryText(), directoryShown_, directory_.joined(*item));
}

void ZamFileSelector::selectFile() {
  const plat::SystemPath* item = selectedName(fileList(), fileNames_);
  showPath(fileText(), fileShown_, item ? directory_.joined(*item) : directory_);
}

void ZamFileSelector::changeFileType() {
  auto* menu = dynamic_cast<ZamOptionMenu*>(getObject("fileTypeOption"));
  if (menu == nullptr || menu->getSelected() >= patterns_.size()) return;
  pattern_ = patterns_[menu->getSelected()];
  if (pattern_.empty()) pattern_ = "*.*";
  readDirectory();
}

bool ZamFileSelector::acceptFileText() {
  ZamTextField* field = fileText();
  std::string text = field ? field->getLabel() : "";
  if (text.empty()) return false;
  plat::SystemPath named = typedPath(text, fileShown_);
  std::optional<std::string> name = named.fileName().text();
  // A file that is there is itself, even when its name could be a pattern ("?.lsn").
  bool pattern = name && isPattern(*name) && !plat::fileStatus(named);
  if (isDirectory(named) || pattern) {
    if (pattern) pattern_ = *name;
    setDirectoryPath(pattern ? named.directory() : named);
    readDirectory();
    setFileText(nullptr);
    return false;
  }
  plat::SystemPath directory = named.directory();
  if (named.fileName().empty() || !isDirectory(directory)) {
    badDirectory(directory);
    return false;
  }
  // The program's files are named by its texts: a name without one would be another file's.
  // The user is told what fails: an open cannot read the file, a save cannot write its name.
  std::optional<std::string> exact = named.text();
  if (!exact) {
    const char* reason = mode_ == kOpen ? "&ZamIFSRNoTextNameOpen" : "&ZamIFSRNoTextName";
    ZamError("%s: %s", getDisplay()->getMessage(reason), named.shown().c_str());
    return false;
  }
  std::string path = *exact;
  // The question and the answer are for the file that will be written.
  if (mode_ == kSave && !defaultExtension_.empty() && name->find('.') == std::string::npos)
    path += "." + defaultExtension_;
  ZamPathName full;
  full.setString(path.c_str());
  full.normalize();
  path = full.getString(ZamPathName::kSystemSyntax, false);
  const plat::SystemPath target = plat::SystemPath::fromText(path);
  const std::optional<plat::FileStatus> status = plat::fileStatus(target);
  const bool exists = status.has_value();
  if (mode_ == kOpen && !exists) {
    ZamError("%s: %s", getDisplay()->getMessage("&ZamIFSRNoFile"), path.c_str());
    return false;
  }
  // A file that may not be written is refused as soon as it is named, before any question
  // about it or about what is written into it, as the write itself would refuse it. A save
  // makes its new file in the folder and renames it over the old one, so a folder the user
  // may not write refuses it too, however free the file itself is; but a device or a named
  // pipe there is written where it stands (a print's; a save refuses it itself), and asks
  // only its own right. An open asks neither.
  const bool writtenInPlace = exists && !status->isRegularFile;
  if (mode_ == kSave && ((!writtenInPlace && !plat::mayWrite(directory)) || (exists && !plat::mayWrite(target)))) {
    const int reason = errno;
    ZamError("%s : %s", path.c_str(), plat::systemErrorText(reason).c_str());
    return false;
  }
  if (mode_ == kSave && exists && !confirmOverwrite(path)) return false;
  setText(field, path);
  return true;
}

bool ZamFileSelector::confirmOverwrite(const std::string& path) {
  std::string message = getDisplay()->getMessage("&ZamIFSRReplace");
  std::size_t mark = message.find("%s");
  if (mark != std::string::npos) message.replace(mark, 2, lastPart(path));
  ZamIMessageDialog question(getDisplay(), message.c_str(), nullptr, true, getSystemView());
  // Asked over the chooser, where the user looks.
  question.moveToView(this, ZamCenter, 0, 0, true);
  return question.get(0, 0);
}
