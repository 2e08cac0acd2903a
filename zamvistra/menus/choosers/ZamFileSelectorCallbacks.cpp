// What the file chooser's objects do: reading a directory into the lists,
// moving between directories, taking a file from the list or from what
// the user typed.
#include "platform/FileSystem.h"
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

const char* selectedLabel(ZamStringList* list) {
  if (list == nullptr) return nullptr;
  std::uint16_t index = list->getFirstSelectedItem();
  return index == kNoItem ? nullptr : list->getLabel(index);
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

bool isDirectory(const std::string& path) {
  std::optional<plat::FileStatus> status = plat::fileStatus(path);
  return status && status->isDirectory;
}

std::string lastPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withoutLastPart(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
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

void ZamFileSelector::showDirectoryText() { setText(directoryText(), directory_); }

void ZamFileSelector::badDirectory(const std::string& directory) {
  ZamError("%s: %s", getDisplay()->getMessage("&ZamIFSRBadDirectory"), directory.c_str());
}

bool ZamFileSelector::readDirectory() {
  showDirectoryText();
  ZamDirectoryListing listing;
  bool read = listing.read(directory_, pattern_.c_str());
  if (!read) badDirectory(directory_);
  fill(directoryList(), listing.directories());
  fill(fileList(), listing.files());
  return read;
}

void ZamFileSelector::selectDirectory() {
  ZamTextField* field = directoryText();
  std::string text = field ? field->getLabel() : "";
  if (text.empty()) return;
  std::string path = text[0] == '/' ? text : directory_ + text;
  std::string name = lastPart(path);
  if (!name.empty() && !isDirectory(path)) {
    pattern_ = name;
    path = withoutLastPart(path);
  }
  setDirectory((path + "/").c_str(), false);
  readDirectory();
  setFileText(nullptr);
}

void ZamFileSelector::enterDirectory() {
  const char* item = selectedLabel(directoryList());
  if (item == nullptr) return;
  std::string path = directory_ + item;
  if (!isDirectory(path)) {
    badDirectory(path);
    return;
  }
  ZamTextField* field = fileText();
  std::string name = field ? lastPart(field->getLabel()) : "";
  setDirectory((path + "/").c_str(), false);
  readDirectory();
  setFileText(name.c_str());
}

void ZamFileSelector::showSelectedDirectory() {
  if (const char* item = selectedLabel(directoryList())) setText(directoryText(), directory_ + item);
}

void ZamFileSelector::selectFile() { setFileText(selectedLabel(fileList())); }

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
  std::string path = text[0] == '/' ? text : directory_ + text;
  std::string name = lastPart(path);
  if (isDirectory(path) || isPattern(name)) {
    if (isPattern(name)) pattern_ = name;
    setDirectory((isPattern(name) ? withoutLastPart(path) : path + "/").c_str(), false);
    readDirectory();
    setFileText(nullptr);
    return false;
  }
  std::string directory = withoutLastPart(path);
  if (name.empty() || !isDirectory(directory)) {
    badDirectory(directory);
    return false;
  }
  // The question and the answer are for the file that will be written.
  if (mode_ == kSave && !defaultExtension_.empty() && name.find('.') == std::string::npos)
    path += "." + defaultExtension_;
  ZamPathName full;
  full.setString(path.c_str());
  full.normalize();
  path = full.getString(ZamPathName::kSystemSyntax, false);
  bool exists = plat::fileStatus(path).has_value();
  if (mode_ == kOpen && !exists) {
    ZamError("%s: %s", getDisplay()->getMessage("&ZamIFSRNoFile"), path.c_str());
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
