// Display services: look handlers, object resources from the settings, the
// printing switch and the list of modal views.
#include "platform/Environment.h"
#include "platform/Profile.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/internal/ZamFillMessage.h"
#include "zamvistra/display/internal/ZamText.h"
#include "zamvistra/display/looks/ZamLookFeel.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamPathName.h"
#include "zamvistra/display/values/ZamClassInfo.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// True at both ends of the name and on either side of a dot. The position may be at most the
// name's length, since the character there is read.
bool isBoundary(const char* name, std::size_t position) {
  return position == 0 || name[position - 1] == '.' || name[position] == '.' || name[position] == 0;
}

// Text outside a '*' must match exactly, case included; a '*' stands for any stretch that starts
// and ends at a boundary. "*font" matches "main.panel.font": the tries at 0, 4, 5 and 10 fail, and
// the one at 11 fits to the end. It does not match "bigfont", which has no boundary before the
// 'f'.
bool matchFrom(const char* name, std::size_t at, const char* key) {
  while (*key && *key != '*') {
    if (name[at] != *key) return false;
    ++at;
    ++key;
  }
  if (*key == 0) return name[at] == 0;
  while (*key == '*') ++key;
  // Thus "main*" matches "main" and "main.font" but not "mainly".
  if (!isBoundary(name, at)) return false;
  if (*key == 0) return true;
  std::size_t length = std::strlen(name);
  for (std::size_t q = at; q <= length; ++q)
    if (isBoundary(name, q) && matchFrom(name, q, key)) return true;
  return false;
}

}  // namespace

bool ZamResourcePatternMatch(const char* name, const char* key) {
  if (name == nullptr || key == nullptr) return false;
  return matchFrom(name, 0, key);
}

ZamLookFeel* ZamDisplay::getLookFeel() { return resources()->currentLook(); }
ZamLookFeel* ZamDisplay::getDefaultLookFeel() { return resources()->defaultLook(); }
int ZamDisplay::getLookNumber() { return resources()->lookNumber(); }

// Gives null without a current look. A class the current look cannot serve brings a warning at
// each call, even when the default look then serves it.
ZamLFHandler* ZamDisplay::getLookFeelHandler(ZamClassInfo* record) {
  ZamDisplayResources* state = resources();
  ZamLookFeel* current = state->currentLook();
  if (current == nullptr) return nullptr;
  if (ZamLFHandler* handler = current->getLFHandler(record)) return handler;
  ZamLookFeel* fallback = state->defaultLook();
  const char* text = translate(this, "&ZamDGOLFHBadCurrentLookWarning",
                               "The look %s has no handler for the class %s: the look %s is used");
  std::string message =
      ZamFillMessage(text, {current->getName(), record ? record->getName() : "", fallback ? fallback->getName() : ""});
  // The message is passed as an argument, because a name within it may contain a percent sign.
  ZamWarning("%s", message.c_str());
  return fallback ? fallback->getLFHandler(record) : nullptr;
}

const std::vector<std::pair<std::string, std::string>>& ZamDisplayResources::resourceTable() {
  readSettings();
  return resourceTable_;
}

void ZamDisplayResources::readSettings() {
  if (resourceTableRead_) return;
  resourceTableRead_ = true;
  // The files beside the program are named in its directory as the system spells it; the
  // program's own name also names a section, and so is used only when it is a text.
  const plat::SystemPath program = plat::moduleFileName();
  const std::optional<std::string> programText = program.fileName().text();
  const std::string programName = programText ? ZamPathName(programText->c_str()).baseName() : std::string();
  const bool haveProgram = !programName.empty();
  auto beside = [&program](const std::string& file) {
    const plat::SystemPath name = plat::SystemPath::fromText(file);
    return program.empty() ? name : program.directory().joined(name);
  };
  std::string name = display_->getName();
  // Earlier files win. With display "app" and program "demo" the order is app.ini and demo.ini in
  // the program's directory, the same two by bare name, then vistra.ini in that directory and by
  // bare name.
  settingFiles_ = {beside(name + ".ini")};
  if (haveProgram) settingFiles_.push_back(beside(programName + ".ini"));
  settingFiles_.push_back(plat::SystemPath::fromText(name + ".ini"));
  if (haveProgram) settingFiles_.push_back(plat::SystemPath::fromText(programName + ".ini"));
  settingFiles_.push_back(beside("vistra.ini"));
  settingFiles_.push_back(plat::SystemPath::fromText("vistra.ini"));
  std::vector<std::string> sections{name};
  if (haveProgram) sections.push_back(programName);
  sections.push_back("OrzoVistra");
  for (std::size_t file = 0; file < settingFiles_.size(); ++file)
    for (const std::string& section : sections)
      for (plat::ProfileEntry& entry : plat::readProfileSection(settingFiles_[file], section)) {
        // The settings keep each value whole: a path's stored bytes are cut nowhere (a cut
        // could split a character and name another file); getResource cuts the texts it
        // gives, and the object resources keep the length the toolkit always gave them.
        resourceTable_.emplace_back(entry.key, entry.value.substr(0, 127));
        settings_.push_back(Setting{file, section, entry.key, entry.value});
      }
  sectionsRead_ = sections;
}

void ZamDisplayResources::readSection(const std::string& section) {
  // Noted even if no file holds the section, so that it is looked for only once.
  sectionsRead_.push_back(section);
  for (std::size_t file = 0; file < settingFiles_.size(); ++file)
    for (plat::ProfileEntry& entry : plat::readProfileSection(settingFiles_[file], section))
      settings_.push_back(Setting{file, section, entry.key, std::move(entry.value)});
}

// File order outranks section order: a value under the last section in the first file beats one
// under the first section in the second file. The result points into settings_, which grows when a
// later call reads a new section, so it must be used or copied before that.
const std::string* ZamDisplayResources::findSetting(const char* key, const std::vector<std::string>& sections) {
  readSettings();
  for (const std::string& section : sections) {
    bool known = std::any_of(sectionsRead_.begin(), sectionsRead_.end(), [&section](const std::string& read) {
      return ZamEqualIgnoringCase(read.c_str(), section.c_str());
    });
    if (!known) readSection(section);
  }
  for (std::size_t file = 0; file < settingFiles_.size(); ++file)
    for (const std::string& section : sections)
      for (const Setting& setting : settings_)
        if (setting.file == file && !setting.value.empty() &&
            ZamEqualIgnoringCase(setting.section.c_str(), section.c_str()) &&
            ZamEqualIgnoringCase(setting.key.c_str(), key))
          return &setting.value;
  return nullptr;
}

const char* ZamDisplay::getObjectResource(const char* attribute, const char* second1, const char* second2,
                                          const char* first1, const char* first2) {
  if (attribute == nullptr) return nullptr;
  // A null or empty part is left out together with its dot, so with no parts at all the name is
  // the attribute alone.
  auto build = [&](const char* first, const char* second) {
    std::string key;
    if (first && *first) key += std::string(first) + ".";
    if (second && *second) key += std::string(second) + ".";
    return key + attribute;
  };
  std::vector<std::string> names;
  auto present = [](const char* s) { return s != nullptr && *s != 0; };
  if (present(first1) && present(second1)) names.push_back(build(first1, second1));
  if (present(first1) && present(second2)) names.push_back(build(first1, second2));
  if (present(first2) && present(second1)) names.push_back(build(first2, second1));
  names.push_back(build(first2, second2));
  // Each name is tried against the whole table before the next, more general one. With "ok" and
  // "Button" as firsts, "main" and "Panel" as seconds, "ok.main.color" comes first and
  // "Button.Panel.color" last. An entry "*color" already matches the first name and so hides an
  // entry written for a later one. The result stays valid because the table is filled only once.
  const auto& table = resources()->resourceTable();
  for (const std::string& dotted : names)
    for (const auto& entry : table)
      if (ZamResourcePatternMatch(dotted.c_str(), entry.first.c_str())) return entry.second.c_str();
  return nullptr;
}

int ZamDisplay::initDump(ZamPort* port) {
  ZamDisplayResources* state = resources();
  if (port != nullptr && !port->isBad()) {
    // The drawing under way belongs to the former target, so it is closed before the switch.
    closeDrawing();
    state->dumpPort = port;
    state->dumping = true;
    state->drawingError = false;
    return 1;
  }
  state->dumpPort = nullptr;
  state->dumping = false;
  return 0;
}

void ZamDisplay::endDump() {
  ZamDisplayResources* state = resources();
  // Closed first, while dumpPort is still set, so that the drawing has ended before the port is
  // told to finish. The port is not deleted here.
  closeDrawing();
  if (state->dumpPort) state->dumpPort->endDump();
  state->dumpPort = nullptr;
  state->dumping = false;
}

// Only the flag is cleared; dumpPort is kept, and resumeDump() relies on it to take the dump up
// again.
void ZamDisplay::suspendDump() {
  closeDrawing();
  resources()->dumping = false;
}

void ZamDisplay::resumeDump() {
  closeDrawing();
  if (resources()->dumpPort) resources()->dumping = true;
}

ZamPort* ZamDisplay::getDumpPort() { return resources()->dumpPort; }

// The newest view goes to the front, but one already listed keeps its place. The list does not own
// its views, so a view must be removed before it is deleted.
void ZamDisplay::addModalView(ZamAbstractView* view) {
  auto& list = resources()->modalViews();
  if (view == nullptr || std::find(list.begin(), list.end(), view) != list.end()) return;
  list.insert(list.begin(), view);
}

void ZamDisplay::removeModalView(ZamAbstractView* view) {
  auto& list = resources()->modalViews();
  list.erase(std::remove(list.begin(), list.end(), static_cast<void*>(view)), list.end());
}

bool ZamDisplay::isModalView(ZamAbstractView* view) {
  auto& list = resources()->modalViews();
  return std::find(list.begin(), list.end(), static_cast<void*>(view)) != list.end();
}

ZamAbstractView* ZamDisplay::getFirstModalView() {
  auto& list = resources()->modalViews();
  // The cast back is valid because addModalView() stores nothing but ZamAbstractView pointers.
  return list.empty() ? nullptr : static_cast<ZamAbstractView*>(list.front());
}
