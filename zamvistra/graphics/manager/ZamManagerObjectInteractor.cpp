/*
 * Makes manager object interactors by name. ZamRegisterManagerInteractor puts factories in one
 * shared table, and ZamGetManagerInteractor finds the factory there and returns what it makes.
 */
#include "zamvistra/graphics/internal/ZamManagerObjectInteractor.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <map>
#include <memory>
#include <string>

namespace {

// Made when the first interactor is registered.
std::unique_ptr<std::map<std::string, ZamManagerInteractorFactory>>& managerInteractorFactories() {
  static std::unique_ptr<std::map<std::string, ZamManagerInteractorFactory>> table;
  return table;
}

}  // namespace

// Registering a name again replaces its factory; a null name or factory is ignored.
void ZamRegisterManagerInteractor(const char* name, ZamManagerInteractorFactory factory) {
  if (name == nullptr || factory == nullptr) return;
  if (!managerInteractorFactories())
    managerInteractorFactories() = std::make_unique<std::map<std::string, ZamManagerInteractorFactory>>();
  (*managerInteractorFactories())[name] = factory;
}

ZamManagerObjectInteractor* ZamGetManagerInteractor(const char* name) {
  // Before the first registration there is no table, and the answer is null without the error an
  // unknown name gets.
  if (!managerInteractorFactories() || name == nullptr) return nullptr;
  auto found = managerInteractorFactories()->find(name);
  if (found == managerInteractorFactories()->end()) {
    ZamError("ZamGetManagerInteractor: %s not registered", name);
    return nullptr;
  }
  return found->second();
}
