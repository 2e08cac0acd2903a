// Every panel file the program carries, read from its resource block by its generated
// base: each object the program's code names is there with its class, and every
// callback a gadget of the file names is bound by the base.
#include "GUI/generated/GAboutDlg.h"
#include "GUI/generated/GProgress.h"
#include "GUI/generated/PanelTable.h"
#include "GUI/GuiDisplay.h"
#include "platform/Resources.h"
#include "zamvistra/display/ZamClassInfo.h"
#include "zamvistra/display/ZamSymbol.h"
#include "zamvistra/graphics/ZamCallback.h"
#include "zamvistra/graphics/ZamGraphic.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct NamedObject {
  const char* name;
  const char* className;
};

struct PanelObjects {
  const char* panel;
  std::function<ZamContainer*(ZamDisplay*)> make;
  std::vector<NamedObject> objects;
};

// The objects the windows' code reaches by name.
const std::vector<PanelObjects>& panels() {
  static const std::vector<PanelObjects> table = {
      {"GAboutDlg",
       [](ZamDisplay* d) { return new GAboutDlg(d); },
       {{"Message", "ZamMessageLabel"}, {"CloseBtn", "ZamButton"}}},
      {"GProgress", [](ZamDisplay* d) { return new GProgress(d); },
       {{"ScenarioName", "ZamMessageLabel"},
        {"Phase", "ZamMessageLabel"},
        {"PBar", "ZamRectangularGauge"},
        {"Annuler", "ZamButton"}}},
  };
  return table;
}

std::string blockName(const std::string& file) {
  std::string name;
  for (char c : file) name += c == '.' ? std::string("_1_") : std::string(1, c);
  return name;
}

}  // namespace

TEST(PanelLintTest, EachPanelFileIsAResourceBlockOfAGeneratedBase) {
  for (const PanelObjects& panel : panels()) {
    SCOPED_TRACE(panel.panel);
    EXPECT_NE(findPanelEntry(panel.panel), nullptr);
    EXPECT_NE(plat::findResource(blockName(std::string(panel.panel) + ".zam"), "ORZOVistraDataBlock"), nullptr);
  }
}

TEST(PanelLintTest, EveryNamedObjectIsThereWithItsClassAndEveryCallbackIsBound) {
  for (const PanelObjects& panel : panels()) {
    SCOPED_TRACE(panel.panel);
    GuiDisplay d;
    std::unique_ptr<ZamContainer> container(panel.make(d.display.get()));
    EXPECT_TRUE(d.errors.lines.empty()) << (d.errors.lines.empty() ? "" : d.errors.lines[0]);
    for (const NamedObject& object : panel.objects) {
      SCOPED_TRACE(object.name);
      ZamGraphic* graphic = container->getObject(object.name);
      ASSERT_NE(graphic, nullptr);
      EXPECT_STREQ(graphic->getClassInfo()->getName(), object.className);
    }
    int bound = 0;
    for (ZamGraphic* graphic : container->getObjects()) {
      const auto* callbacks = graphic->getCallbacks(ZamGraphicSymbols::get().genericCallback);
      for (std::size_t i = 0; callbacks != nullptr && i < callbacks->size(); ++i) {
        ZamSymbol* name = (*callbacks)[i]->getName();
        ASSERT_NE(name, nullptr);
        SCOPED_TRACE(name->getName());
        EXPECT_NE(container->getHolder()->getCallback(name->getName()), nullptr);
        ++bound;
      }
    }
    EXPECT_EQ(bound > 0, !findPanelEntry(panel.panel)->callbacks.empty());
  }
}
