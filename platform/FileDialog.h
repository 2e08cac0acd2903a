// The platform's file dialogs. The toolkit fills the hook with its own file
// chooser; tests fill it with their answer. Without a hook every dialog is
// cancelled.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct FileDialogRequest {
  bool save = false;
  std::string title;
  // Pairs of description and pattern ("Trace files", "*.log").
  std::vector<std::pair<std::string, std::string>> filters;
  // The filter shown first (0-based).
  int filterIndex = 0;
  // The directory shown first ("" for the process's current one) and the
  // name proposed in it.
  std::string initialDirectory;
  std::string initialName;
  bool overwritePrompt = false;
  // The extension ("lsn") that a name saved without one gets: the dialog answers, and
  // asks before replacing, the file that will be written.
  std::string defaultExtension;
  // An open dialog that answers only a file that exists.
  bool fileMustExist = false;
  // The window the dialog belongs to (0: none): it opens centred over it.
  std::uintptr_t owner = 0;
};

using FileDialogHandler = std::optional<std::string> (*)(const FileDialogRequest& request, void* argument);

// The chosen file's path, or nothing when the dialog was cancelled.
std::optional<std::string> runFileDialog(const FileDialogRequest& request);
// The hook installed now (nullptr: none) and its argument.
FileDialogHandler fileDialogHandler(void** argument = nullptr);
// Installs the hook (nullptr: none) and answers the previous one.
FileDialogHandler setFileDialogHandler(FileDialogHandler handler, void* argument, void** previousArgument = nullptr);

}  // namespace plat
