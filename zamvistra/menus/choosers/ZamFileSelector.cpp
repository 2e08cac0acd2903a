/*
 * A modal dialog, laid out from a panel file, in which the user picks or types a file name. Its
 * lists and text fields are looked up by name at each use, and the code here copes with a panel
 * that lacks one. directory_ and pattern_ say what is to be listed; a setter called without
 * rereading needs a later readDirectory() to show its effect. get() runs wait(), which shows the
 * dialog until it is applied or cancelled, and then takes the answer from the file text rather
 * than from the list.
 */
#include "zamvistra/menus/choosers/ZamFileSelector.h"

#include "platform/FileSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/resources/ZamPathName.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/display/views/ZamModalScript.h"
#include "zamvistra/gadgets/ZamButton.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/gadgets/lists/ZamStringList.h"
#include "zamvistra/graphics/ZamBoundingBoxOf.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/interactors/ZamViewInteractor.h"
#include "zamvistra/menus/ZamMenuModule.h"
#include "zamvistra/menus/internal/ZamFileTextInteractor.h"
#include "zamvistra/menus/internal/ZamOptionMenu.h"

#include <algorithm>
#include <cstring>
#include <sstream>

ZamFileSelector::ZamFileSelector(ZamDisplay* display, const char* directory, const char* pattern, const char* panelFile,
                                 plat::WindowHandle parentWindow, std::uint32_t windowFlags)
    : ZamDialog(display, "File Chooser", "File Chooser", ZamRect{0, 0, 400, 400}, windowFlags, parentWindow) {
  ZamMenuModuleInit();
  // The panel is read before anything else is set up, because the steps below look up its objects
  // by name.
  if (readFile(panelFile ? panelFile : kPanelFile)) {
    resizeObjects(1.0f, 1.0f, false);
    resize(lastWidth(), lastHeight());
    // Smaller than the panel's own size, the lists and the texts would cover each other.
    setMinimumSize(lastWidth(), lastHeight());
    // Tells placeFileTypeRow() that a minimum size was set here and has to change along with the
    // row.
    holdsPanelSize_ = true;
  }
  setDirectory(directory, false);
  setPattern(pattern, false);
  if (ZamTextField* text = fileText()) {
    fileTextInteractor_ = new ZamFileTextInteractor(this);
    ZamViewInteractor::set(text, fileTextInteractor_);
  }
  bindCallbacks();
  for (ZamStringList* list : {directoryList(), fileList()}) {
    if (list == nullptr) continue;
    list->setExclusive(true);
    list->setSelectionMode(4);
  }
  setTextFieldFlag(textFieldFlag_);
  if (auto* ok = dynamic_cast<ZamButton*>(getObject("ok"))) setDefaultButton(ok, false);
  // The directory and the pattern were set without rereading, so the folder is listed once, here.
  readDirectory();
  setFileText(nullptr);
}

ZamFileSelector::~ZamFileSelector() {
  // The field is still there while this body runs, so it must let go of the interactor before that
  // is deleted.
  if (ZamTextField* text = fileText()) ZamViewInteractor::set(text, nullptr);
  delete fileTextInteractor_;
}

ZamClassInfo* ZamFileSelector::getClassInfo() {
  // Made at the first call and kept for the life of the process, so each caller gets the same
  // record.
  static ZamClassInfo* record = new ZamClassInfo("ZamFileSelector", ZamDialog::getClassInfo());
  return record;
}

ZamStringList* ZamFileSelector::directoryList() const { return dynamic_cast<ZamStringList*>(getObject("dirlist")); }

ZamStringList* ZamFileSelector::fileList() const { return dynamic_cast<ZamStringList*>(getObject("filelist")); }

ZamTextField* ZamFileSelector::directoryText() const { return dynamic_cast<ZamTextField*>(getObject("dirtext")); }

ZamTextField* ZamFileSelector::fileText() const { return dynamic_cast<ZamTextField*>(getObject("filetext")); }

void ZamFileSelector::setText(ZamTextField* field, const std::string& text) {
  if (field == nullptr) return;
  field->setLabel(text.c_str(), false);
  // With the cursor at the end and the end in view, a path too long for the field shows its file
  // name.
  field->setCursorPosition(field->getLength());
  field->ensureVisible(field->getLength());
  field->reDraw();
}

void ZamFileSelector::setFilters(int count, const char* const* patterns, const char* const* descriptions) {
  patterns_.clear();
  std::vector<const char*> labels;
  // The menu takes a 16-bit count, and 65535 is the largest that fits. With null patterns both the
  // list and the menu end up empty, and show() then hides the row.
  for (int i = 0; patterns != nullptr && i < count && i < 65535; ++i) {
    patterns_.emplace_back(patterns[i] ? patterns[i] : "");
    // A filter without a description is shown by its pattern.
    const char* label = descriptions != nullptr && descriptions[i] != nullptr ? descriptions[i] : patterns[i];
    labels.push_back(label ? label : "");
  }
  if (auto* menu = dynamic_cast<ZamOptionMenu*>(getObject("fileTypeOption")))
    menu->setLabels(labels.data(), std::uint16_t(labels.size()));
}

void ZamFileSelector::setFilterIndex(int index) {
  // An index outside the filters leaves both the menu and the present pattern as they are.
  if (patterns_.empty() || index < 0 || std::size_t(index) >= patterns_.size()) return;
  if (auto* menu = dynamic_cast<ZamOptionMenu*>(getObject("fileTypeOption")))
    menu->setSelected(std::uint16_t(index), false);
  pattern_ = patterns_[std::size_t(index)];
}

void ZamFileSelector::setPattern(const char* pattern, bool reread) {
  // Null and the empty string both mean "*.*", so pattern_ isn't left empty here.
  pattern_ = pattern != nullptr && pattern[0] != '\0' ? pattern : "*.*";
  if (reread) readDirectory();
}

void ZamFileSelector::setDirectory(const char* path, bool reread) {
  ZamPathName name;
  // Only the directory part of the path counts below; a file name at its end is dropped.
  name.setString(path ? path : "");
  std::string directory = name.directory();
  // A relative directory is taken from where the process stands, by its own name.
  if (directory.empty() || directory[0] != '/') {
    setDirectoryPath(plat::currentDirectory().joined(plat::SystemPath::fromText(directory)));
  } else {
    name.normalize();
    directory_ = plat::SystemPath::fromText(name.directory().empty() ? "/" : name.directory());
  }
  if (reread) readDirectory();
}

// "." and ".." are resolved on the bytes: neither byte is part of any other
// character, in UTF-8 or out of it.
void ZamFileSelector::setDirectoryPath(const plat::SystemPath& directory) {
  // "/a/./b/../c" leaves the parts "a" and "c" and so gives "/a/c/". A ".." at the root has
  // nothing to remove and is ignored, and no parts at all give "/". The result always starts and
  // ends with a slash.
  std::vector<std::string> parts;
  std::istringstream in(directory.bytes());
  for (std::string part; std::getline(in, part, '/');) {
    if (part.empty() || part == ".") continue;
    if (part != "..")
      parts.push_back(part);
    else if (!parts.empty())
      parts.pop_back();
  }
  std::string bytes = "/";
  for (const std::string& part : parts) bytes += part + "/";
  directory_ = plat::SystemPath::fromBytes(bytes);
}

void ZamFileSelector::setFileText(const char* name) {
  // Null shows the directory alone. The name is joined to directory_, so the directory must be set
  // first.
  showPath(fileText(), fileShown_, directory_.joined(plat::SystemPath::fromText(name ? name : "")));
}

void ZamFileSelector::showPath(ZamTextField* field, ShownPath& shown, const plat::SystemPath& path) {
  // The text for display and the exact path are stored as a pair, before the field gets the text.
  shown = {path.shown(), path};
  setText(field, shown.text);
}

void ZamFileSelector::deselectFile() {
  ZamStringList* list = fileList();
  // With nothing selected (65535) the list is left alone, which saves a redraw.
  if (list == nullptr || list->getFirstSelectedItem() == 65535) return;
  list->deSelectAll();
  list->reDraw();
}

void ZamFileSelector::setTextFieldFlag(std::int32_t value) {
  textFieldFlag_ = value;
  for (ZamGraphic* object : getObjects()) {
    const char* name = object->getClassInfo()->getName();
    // The class name is compared exactly, so a field of a derived class with its own name is
    // passed over; the cast alone would accept it.
    if (std::strcmp(name, "ZamTextField") != 0 && std::strcmp(name, "ZamText") != 0) continue;
    if (auto* field = dynamic_cast<ZamTextField*>(object)) field->setUsesInputMethod(value != 0);
  }
}

const char* ZamFileSelector::get(int a, int b) {
  if (ZamTextField* text = fileText(); text != nullptr && isVisible(text)) setFocus(text, false);
  // The selector can be run again, and a choice from the last run shouldn't still be marked.
  for (ZamStringList* list : {directoryList(), fileList()})
    if (list != nullptr) list->deSelectAll();
  wait(a, b);
  if (isCanceled()) return nullptr;
  ZamTextField* text = fileText();
  // Copied into a member so that the pointer holds until the next get(). Without a file text the
  // answer is an empty string, which differs from the null of a cancel.
  answer_ = text ? text->getLabel() : "";
  return answer_.c_str();
}

bool ZamFileSelector::centreOver(plat::WindowHandle window) {
  auto* owner = window != 0 ? dynamic_cast<ZamView*>(getDisplay()->findViewOfWindow(window)) : nullptr;
  // False tells the caller that nothing was moved and that it must place the dialog another way,
  // as the hook does with the pointer.
  if (owner == nullptr || !owner->isTopView()) return false;
  moveToView(owner, ZamCenter, 0, 0, true);
  return true;
}

void ZamFileSelector::show() {
  // An Escape pressed in an earlier run must not count in this one.
  escapePressed_ = false;
  auto* menu = dynamic_cast<ZamOptionMenu*>(getObject("fileTypeOption"));
  bool shown = menu != nullptr && menu->getCount() > 0;
  // Filters may have come or gone since the last showing. The row is touched only on a change,
  // because placeFileTypeRow() shifts by a fixed amount and a second call for the same state would
  // shift again.
  if (shown != fileTypeShown_) placeFileTypeRow(shown);
  ZamDialog::show();
}

// The row at the bottom goes or comes: the lists and the file text keep
// their place, the dialog's height follows.
void ZamFileSelector::placeFileTypeRow(bool shown) {
  fileTypeShown_ = shown;
  for (const char* name : {"fileTypeOption", "fileTypeLabel"})
    if (ZamGraphic* object = getObject(name)) setVisible(object, shown, false);
  // The objects are moved by d first, and the dialog's height then changes by -d, which brings
  // those attached to its bottom back to where they were. Were the row 30 high, hiding it would
  // take a list from 200 to 230 and the dialog from 400 to 370, and the attachment would return
  // the list to 200.
  std::int32_t d = shown ? -kFileTypeRow : kFileTypeRow;
  for (const char* name : {"dirlist", "filelist"}) {
    ZamGraphic* object = getObject(name);
    if (object == nullptr) continue;
    ZamRect box = ZamBoundingBoxOf(*object);
    // Reckoned in signed 64 bits and held to at least 1, since an unsigned height less a larger
    // shift would wrap round to a huge one.
    box.height = std::uint32_t(std::max<std::int64_t>(std::int64_t(box.height) + d, 1));
    object->reshape(box);
    reattachVertically(object, 0, d);
  }
  for (const char* name : {"title", "filetext"}) {
    ZamGraphic* object = getObject(name);
    if (object == nullptr) continue;
    ZamRect box = ZamBoundingBoxOf(*object);
    box.y += d;
    object->reshape(box);
    reattachVertically(object, d, d);
  }
  // The least height goes and comes with the row: lowered before the dialog shrinks,
  // raised once it has grown.
  std::uint32_t least = std::uint32_t(std::max<std::int64_t>(std::int64_t(getMinimumHeight()) - d, 1));
  if (holdsPanelSize_) setMinimumSize(getMinimumWidth(), std::min(least, getMinimumHeight()));
  resize(lastWidth(), std::uint32_t(std::max<std::int64_t>(std::int64_t(lastHeight()) - d, 1)));
  if (holdsPanelSize_) setMinimumSize(getMinimumWidth(), least);
}

// The distances kept to the top and the bottom follow a move of the
// object's edges. They are shifted rather than measured again: a list keeps
// its height to whole rows, and the next resize of the dialog must give it
// back its own.
void ZamFileSelector::reattachVertically(ZamGraphic* object, std::int32_t topShift, std::int32_t bottomShift) {
  // Side 4 is handled as the top and 8 as the bottom. An edge that moves down gets farther from
  // the top and nearer to the bottom, hence the opposite signs: 50 to the bottom with a shift of
  // 30 becomes 20.
  for (int side : {4, 8}) {
    int type = ZamGraphicHolder::getAttachmentType(object, side);
    std::int32_t delta = ZamGraphicHolder::getAttachmentDelta(object, side);
    if (type == 1 || type == 3)
      ZamGraphicHolder::attachNamed(object, side, type, delta + (side == 4 ? topShift : -bottomShift));
  }
}

bool ZamFileSelector::handleKeyDown(ZamEvent& event) {
  if (event.detail == kEscapeKey) {
    // The press is only noted; the dialog is cancelled at the release.
    escapePressed_ = true;
    return true;
  }
  return ZamDialog::handleKeyDown(event);
}

bool ZamFileSelector::handleKeyUp(ZamEvent& event) {
  if (event.detail == kEscapeKey) {
    const bool pressedHere = escapePressed_;
    escapePressed_ = false;
    // A release whose press went elsewhere, for instance before the dialog was shown, is swallowed
    // without cancelling.
    if (pressedHere) cancel();
    return true;
  }
  return ZamDialog::handleKeyUp(event);
}

void ZamFileSelector::apply() {
  // A text that acceptFileText() turns down never reaches the base class, so the dialog isn't
  // applied.
  if (acceptFileText()) ZamDialog::apply();
}

// Under the scripted answers a file name stands for what the user types
// into the file text before pressing OK; a name that doesn't answer the
// dialog (a directory, a pattern) leaves it open for the next answer.
void ZamFileSelector::wait(int a, int b) {
  if (!ZamModalScript::isOn()) {
    ZamDialog::wait(a, b);
    return;
  }
  show();
  // Each round takes one answer, and the loop ends when applying or cancelling has taken the
  // dialog off the screen.
  while (isViewable()) {
    ZamModalScript::Answer answer;
    if (!ZamModalScript::take(this, "file chooser",
                              {ZamModalScript::kFileName, ZamModalScript::kApply, ZamModalScript::kCancel}, answer)) {
      // With no answer to take, the dialog is cancelled; waiting on would hang a scripted run.
      cancel();
      return;
    }
    if (!isViewable()) return;  // the inspection answered it itself
    if (answer.kind == ZamModalScript::kCancel) {
      cancel();
    } else {
      // A scripted name replaces the file text, while kApply accepts what is already there; both
      // then go through the same apply() as a user's answer.
      if (answer.kind == ZamModalScript::kFileName) setText(fileText(), answer.text);
      apply();
    }
  }
}
