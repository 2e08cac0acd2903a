/*
 * Gathers settings into one request for the platform's file dialog and keeps what comes back. The
 * setters only change members, which run reads together, so they must be called before it. Filters
 * are held as one string of zero-terminated descriptions and patterns; defaultFilter and
 * rebuildFilter write it, and requestFilters splits it into pairs again. A chosen file updates the
 * directory and title, while a cancelled dialog leaves the last choice alone.
 */
#include "zamvistra/gadgets/dialogs/ZamSystemFileDialog.h"

#include "platform/Environment.h"
#include "platform/FileDialog.h"
#include "platform/FileSystem.h"
#include "zamvistra/display/resources/ZamPathName.h"

#include <optional>

namespace {

const char kAllFiles[] = "All Files (*.*)";

// The directory part of a path, "/" separated, with its trailing "/".
std::string directoryOf(const std::string& path) {
  ZamPathName name;
  name.setString(path.c_str());
  return name.getDirectory(ZamPathName::kSystemSyntax, true, false);
}

std::string fileNameOf(const std::string& path) {
  // Only "/" separates here. A path without one is returned whole, and one ending in "/" gives an
  // empty name.
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

ZamSystemFileDialog::ZamSystemFileDialog(plat::WindowHandle ownerWindow, const char* title,
                                         const char* initialDirectory, const char* defaultPattern)
    : ownerWindow_(ownerWindow), title_(title ? title : "") {
  if (initialDirectory != nullptr) {
    directory_ = initialDirectory;
  } else {
    // The dialog's directory is a text: one without an exact text form is not offered.
    std::optional<std::string> program = plat::moduleFileName().text();
    if (program && !program->empty())
      directory_ = directoryOf(*program);
    else
      directory_ = plat::currentDirectory().text().value_or("");
  }
  filter_ = defaultFilter(defaultPattern ? defaultPattern : "");
}

void ZamSystemFileDialog::setMode(int mode) {
  mode_ = mode;
  if (mode == kOpen) flags_ = kPathMustExist | kFileMustExist;
  if (mode == kSave) flags_ = kHideReadOnly | kOverwritePrompt;
}

std::vector<std::string> ZamSystemFileDialog::split(const std::string& list) {
  std::vector<std::string> strings;
  std::size_t start = 0;
  // An empty string ends the list, so anything after two zeros in a row is ignored. A last string
  // without its zero is still taken, up to the end of the text.
  while (start < list.size() && list[start] != '\0') {
    std::size_t end = list.find('\0', start);
    if (end == std::string::npos) end = list.size();
    strings.push_back(list.substr(start, end - start));
    start = end + 1;
  }
  return strings;
}

std::string ZamSystemFileDialog::defaultFilter(const std::string& pattern) {
  std::string text;
  // The pattern serves as its own description. The zeros are appended as characters, since a
  // literal would stop at the first one.
  if (!pattern.empty()) text += pattern + '\0' + pattern + '\0';
  text += std::string(kAllFiles) + '\0' + "*.*" + '\0' + '\0';
  return text;
}

// Replaces whatever filter the constructor or run had set. Setting patterns and descriptions in
// either order ends the same; in between, while the counts differ, only the all-files filter is
// offered.
void ZamSystemFileDialog::setPatterns(const std::string& list) {
  patterns_ = list;
  rebuildFilter();
}

void ZamSystemFileDialog::setDescriptions(const std::string& list) {
  descriptions_ = list;
  rebuildFilter();
}

// Descriptions and patterns pair up only when they are as many: otherwise
// the user is offered every file.
void ZamSystemFileDialog::rebuildFilter() {
  std::vector<std::string> patterns = split(patterns_);
  std::vector<std::string> descriptions = split(descriptions_);
  if (patterns.empty() || patterns.size() != descriptions.size()) {
    filter_ = defaultFilter("");
    return;
  }
  filter_.clear();
  for (std::size_t i = 0; i < patterns.size(); ++i) filter_ += descriptions[i] + '\0' + patterns[i] + '\0';
  filter_ += '\0';
}

void ZamSystemFileDialog::setCustomFilter(const char* description, const char* pattern) {
  customFilter_ = {description ? description : "", pattern ? pattern : ""};
  // A separate flag is needed because null arguments become empty texts and still count as a
  // filter.
  hasCustomFilter_ = true;
}

std::vector<std::pair<std::string, std::string>> ZamSystemFileDialog::requestFilters(int& index) const {
  std::vector<std::pair<std::string, std::string>> filters;
  // A custom filter too long for the dialog's buffer is left out.
  bool custom = hasCustomFilter_ && customFilter_.first.size() + customFilter_.second.size() + 3 < kBufferSize;
  // Description and pattern may have 252 characters together: 252 + 3 is below 256, 253 + 3 is
  // not. Placed first, so that index 0 selects it.
  if (custom) filters.push_back(customFilter_);
  std::vector<std::string> strings = split(filter_);
  // A description left without a pattern at the end is dropped.
  for (std::size_t i = 0; i + 1 < strings.size(); i += 2) filters.emplace_back(strings[i], strings[i + 1]);
  index = custom ? 0 : filterIndex_;
  return filters;
}

const char* ZamSystemFileDialog::run(const char* directory, const char* pattern) {
  // Both arguments outlast the call: a later run with nulls uses them again, and the pattern
  // replaces a filter built from the lists.
  if (directory != nullptr) directory_ = directory;
  if (pattern != nullptr) filter_ = defaultFilter(pattern);
  plat::FileDialogRequest request;
  request.save = mode_ == kSave;
  request.title = title_;
  request.filters = requestFilters(request.filterIndex);
  request.initialDirectory = directory_;
  // A name of 256 characters or more is left out, and the dialog opens without it.
  if (initialFile_.size() < kBufferSize) request.initialName = initialFile_;
  request.overwritePrompt = (flags_ & kOverwritePrompt) != 0;
  request.fileMustExist = (flags_ & kFileMustExist) != 0;
  request.defaultExtension = defaultExtension_;
  request.owner = ownerWindow_;
  // Whatever the dialog does, the process stays where it was.
  const plat::SystemPath current = plat::currentDirectory();
  std::optional<std::string> answer = plat::runFileDialog(request);
  // Done before the answer is looked at, so a cancelled dialog restores the directory too. An
  // empty saved path leaves nothing to go back to.
  if (!current.empty() && plat::currentDirectory() != current) plat::changeDirectory(current);
  if (!answer || answer->empty()) return nullptr;
  chosen_ = *answer;
  fileTitle_ = fileNameOf(chosen_);
  directory_ = directoryOf(chosen_);
  return chosen_.c_str();
}
