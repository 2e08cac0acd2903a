#include "zamvistra/graphics/internal/ZamManagerObjectInteractor.h"

#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <map>
#include <memory>
#include <string>

namespace {

// Made when the first interactor is registered.
std::unique_ptr<std::map<std::string, ZamManagerInteractorFactory>>& registry() {
  static std::unique_ptr<std::map<std::string, ZamManagerInteractorFactory>> table;
  return table;
}

}  // namespace

void ZamRegisterManagerInteractor(const char* name, ZamManagerInteractorFactory factory) {
  if (name == nullptr || factory == nullptr) return;
  if (!registry()) registry() = std::make_unique<std::map<std::string, ZamManagerInteractorFactory>>();
  (*registry())[name] = factory;
}

ZamManagerObjectInteractor* ZamGetManagerInteractor(const char* name) {
  if (!registry() || name == nullptr) return nullptr;
  auto found = registry()->find(name);
  if (found == registry()->end()) {
    ZamError("ZamGetManagerInteractor: %s not registered", name);
    return nullptr;
  }
  return found->second();
}
