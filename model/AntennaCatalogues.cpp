/*
 * Keeps one AntDB for each of three fixed names and finds them by name or by category. Before
 * openAntennaCatalogues, and after closing, a lookup gives null. The array owns the catalogues, so
 * a pointer obtained earlier must not be used after reopening or closing.
 */
#include "model/AntennaCatalogues.h"

#include <array>
#include <cstring>
#include <memory>

namespace {

constexpr std::array<const char*, 3> kNames = {"antUITR", "antMesur", "antPERSO"};

std::array<std::unique_ptr<AntDB>, 3>& catalogues() {
  static std::array<std::unique_ptr<AntDB>, 3> opened;
  return opened;
}

}  // namespace

int openAntennaCatalogues(const plat::SystemPath& dataDirectory) {
  int first = 0;
  for (size_t i = 0; i < kNames.size(); ++i) {
    const std::string name = kNames[i];
    catalogues()[i] = std::make_unique<AntDB>(dataDirectory.joined(plat::SystemPath::fromText(name + ".idx")),
                                              dataDirectory.joined(plat::SystemPath::fromText(name + ".dat")));
    // A failed load does not stop the others: codes 0, 12, 11 return 12.
    if (first == 0) {
      first = catalogues()[i]->loadCode();
    }
  }
  return first;
}

AntDB* antennaCatalogue(const char* name) {
  // A null name skips the loop, so strcmp never receives it.
  for (size_t i = 0; name != nullptr && i < kNames.size(); ++i) {
    if (std::strcmp(name, kNames[i]) == 0) {
      return catalogues()[i].get();
    }
  }
  return nullptr;
}

AntDB* antennaCatalogueOf(int32_t category) { return antennaCatalogue(antDBForCategory(category)); }

void closeAntennaCatalogues() {
  for (auto& catalogue : catalogues()) {
    catalogue.reset();
  }
}
