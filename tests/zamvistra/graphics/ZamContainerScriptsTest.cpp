#include "zamvistra/graphics/ZamContainer.h"

#include "PanelBoard.h"
#include "zamvistra/display/ZamSymbol.h"
#include "zamvistra/display/ZamValue.h"
#include "zamvistra/graphics/ZamGlobalHook.h"
#include "zamvistra/graphics/ZamScriptContext.h"
#include "zamvistra/graphics/ZamScriptLanguage.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A script object that notes the panels its default method was run with.
struct NotingScript : ZamValueInterface {
  bool applyValue(ZamValue& value) override {
    if (value.getName() != ZamGetSymbol("defaultMethod", 1) || value.getTypeCode() != ZamTypeCode::Method) return false;
    ZamValue& panel = value.getArguments()[1];
    EXPECT_EQ(panel.getName(), ZamGetSymbol("panel", 1));
    panels.push_back(panel.getObject());
    return true;
  }
  std::vector<ZamValueInterface*> panels;
};

TEST(ZamContainerScriptsTest, TheShowHideAndCloseScriptsRunWithThePanel) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  NotingScript shown, hidden, closed;
  struct Case {
    const char* accessor;
    NotingScript* script;
  } cases[] = {{"onShow", &shown}, {"onHide", &hidden}, {"onClose", &closed}};
  for (const Case& c : cases) {
    ZamValue value(c.accessor);
    value.setObject(c.script);
    EXPECT_TRUE(panel.applyValue(value));
    ZamValue read(c.accessor);
    panel.queryValue(read);
    EXPECT_EQ(read.getObject(), c.script);
  }
  panel.hide();
  EXPECT_EQ(hidden.panels, std::vector<ZamValueInterface*>{&panel});
  EXPECT_TRUE(shown.panels.empty());
  panel.show();
  EXPECT_EQ(shown.panels, std::vector<ZamValueInterface*>{&panel});
  panel.close();
  EXPECT_EQ(closed.panels, std::vector<ZamValueInterface*>{&panel});
  for (const Case& c : cases) {
    ZamValue none(c.accessor);
    none.setObject(nullptr);
    panel.applyValue(none);
  }
  panel.hide();
  EXPECT_EQ(hidden.panels.size(), 1u);
}

// A language whose contexts keep their scripts.
struct KeepingLanguage : ZamScriptLanguage {
  KeepingLanguage() : ZamScriptLanguage(ZamGetSymbol("Keeping", 1)), global(getName(), nullptr) {}
  ZamScriptContext* getGlobalContext() override { return &global; }
  ZamScriptContext* createContext(ZamScriptContext* parent) override { return new ZamScriptContext(getName(), parent); }
  ZamScriptContext global;
};

std::vector<ZamValueInterface*> loaded;
int noteOnLoad(ZamScriptContext*, ZamValueInterface* panel) {
  loaded.push_back(panel);
  return 1;
}

const char* const kPanel =
    "// Zam Version: 3.0\n// Creator class: ZamContainerOutput\n"
    "Palettes 0\nZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 0\n"
    "Script \"Keeping\" Inline \"setup\"\nfunction OnLoad(panel)\nend\nScriptEnd\nEOF\n";

TEST(ZamContainerScriptsTest, OnLoadRunsOnceAfterAPanelIsReadAndOnlyWhereScriptsAreAllowed) {
  PanelBoard b;
  KeepingLanguage language;
  ZamRegisterScriptLanguage(&language);
  loaded.clear();
  ZamSetOnLoadHook(noteOnLoad);
  std::istringstream first(kPanel);
  b.container->read(first);
  EXPECT_EQ(loaded, std::vector<ZamValueInterface*>{b.container.get()});
  // A panel inside one that forbids scripts waits.
  ZamContainer inner(b.container.get(), ZamRect{0, 0, 20, 20}, true);
  b.container->getHolder()->setScriptsAllowed(0);
  std::istringstream second(kPanel);
  inner.read(second);
  EXPECT_EQ(loaded.size(), 1u);
  ZamSetOnLoadHook(nullptr);
  ZamUnregisterScriptLanguage(&language);
}

}  // namespace
