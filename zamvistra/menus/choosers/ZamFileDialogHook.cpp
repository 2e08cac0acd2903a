/*
 * Answers the platform's file dialog requests with the toolkit's own file selector. The
 * constructor installs serve() with the object as its argument, and serve() leads back to run(),
 * which builds a selector for that one request and returns the chosen path or nothing. Only the
 * last folder is carried from one request to the next.
 */
#include "zamvistra/menus/internal/ZamFileDialogHook.h"

#include "zamvistra/menus/choosers/ZamFileSelector.h"

#include <vector>

ZamFileDialogHook::ZamFileDialogHook(ZamDisplay* display) : display_(display) {
  previous_ = plat::setFileDialogHandler(serve, this, &previousArgument_);
}

ZamFileDialogHook::~ZamFileDialogHook() {
  // The earlier handler comes back only if this object's is still the installed one. The argument
  // is compared too, because all hooks share the function serve().
  void* argument = nullptr;
  if (plat::fileDialogHandler(&argument) == serve && argument == this)
    plat::setFileDialogHandler(previous_, previousArgument_);
}

std::optional<std::string> ZamFileDialogHook::serve(const plat::FileDialogRequest& request, void* argument) {
  return static_cast<ZamFileDialogHook*>(argument)->run(request);
}

std::string ZamFileDialogHook::chooserPattern(const std::string& systemPattern) {
  if (systemPattern.find(';') == std::string::npos) return systemPattern;
  // "*.a;*.b" becomes "(*.a|*.b)".
  std::string text = "(";
  for (char c : systemPattern) text += c == ';' ? '|' : c;
  return text + ")";
}

std::optional<std::string> ZamFileDialogHook::run(const plat::FileDialogRequest& request) {
  std::string directory = !request.initialDirectory.empty() ? request.initialDirectory : lastDirectory_;
  if (!directory.empty() && directory.back() != '/') directory += '/';
  ZamFileSelector chooser(display_, directory.empty() ? nullptr : directory.c_str(), nullptr, nullptr, request.owner);
  std::vector<std::string> patterns;
  std::vector<const char*> patternTexts, descriptions;
  for (const auto& filter : request.filters) patterns.push_back(chooserPattern(filter.second));
  // Pointers are taken only after the list is complete, since a growing vector may move its
  // strings.
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    patternTexts.push_back(patterns[i].c_str());
    descriptions.push_back(request.filters[i].first.c_str());
  }
  chooser.setFilters(int(patterns.size()), patternTexts.data(), descriptions.data());
  chooser.setFilterIndex(request.filterIndex);
  chooser.setMode(request.save ? ZamFileSelector::kSave : ZamFileSelector::kOpen);
  chooser.setDefaultExtension(request.defaultExtension.c_str());
  if (!request.title.empty()) chooser.setTitle(request.title.c_str());
  chooser.readDirectory();
  chooser.setFileText(request.initialName.c_str());
  // Over the window it belongs to, as a system dialog opens; at the pointer without one.
  if (!chooser.centreOver(request.owner)) chooser.moveToMouse(0, 0, 0, true);
  const char* answer = chooser.get();
  if (answer == nullptr) return std::nullopt;
  // Copied because answer points into chooser, which ends with this call. For "/a/b.txt" the
  // remembered folder is "/a/".
  std::string path = answer;
  lastDirectory_ = path.substr(0, path.rfind('/') + 1);
  return path;
}
