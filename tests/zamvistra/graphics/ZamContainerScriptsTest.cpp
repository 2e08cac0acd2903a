/*
 * Checks when a container runs the scripts attached to it: show, hide and close scripts set as
 * values, inline scripts in a panel's text, and script files lying beside a panel file. Small
 * script languages defined here stand in for real ones; they must be registered before a panel is
 * read, because the reader finds them by name or file extension. A global hook notes each panel
 * for which "OnLoad" runs. Languages and hook are global registrations that point at test locals,
 * so they are undone before a test or case ends.
 */
#include "zamvistra/graphics/ZamContainer.h"

#include "PanelBoard.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/graphics/ZamGlobalHook.h"
#include "zamvistra/graphics/ZamScriptContext.h"
#include "zamvistra/graphics/ZamScriptLanguage.h"
#include "zamvistra/graphics/internal/ZamScript.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A script object that notes the panels its default method was run with.
struct NotingScript : ZamValueInterface {
  // Accepts only a method call named "defaultMethod" and turns everything else down. Names are
  // compared as symbol pointers, which works because ZamGetSymbol gives the same symbol for the
  // same text. The panel is read from argument 1, so callers must pass at least two arguments.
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
    // Reads the accessor back to confirm that the panel holds this very script object, not merely
    // that it accepted the value.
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
  // Detaches the scripts while they still exist: they are locals declared after the board and so
  // are destroyed before it.
  for (const Case& c : cases) {
    ZamValue none(c.accessor);
    none.setObject(nullptr);
    panel.applyValue(none);
  }
  panel.hide();
  // The one entry comes from the first hide. It shows that the cleared script no longer runs, and
  // that close did not run the hide script either.
  EXPECT_EQ(hidden.panels.size(), 1u);
}

// A language whose contexts keep their scripts.
struct KeepingLanguage : ZamScriptLanguage {
  KeepingLanguage() : ZamScriptLanguage(ZamGetSymbol("Keeping", 1)), global(getName(), nullptr) {}
  ZamScriptContext* getGlobalContext() override { return &global; }
  ZamScriptContext* createContext(ZamScriptContext* parent) override { return new ZamScriptContext(getName(), parent); }
  ZamScriptContext global;
};

// Lives at file level because the hook is a plain function with no user argument to carry a
// destination. Tests clear it before they install the hook.
std::vector<ZamValueInterface*> loaded;
int noteOnLoad(ZamScriptContext*, ZamValueInterface* panel) {
  loaded.push_back(panel);
  return 1;
}

// A complete saved panel with one rectangle and an inline script. The word "Keeping" after Script
// must match the name of the registered language.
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
  // The inner panel's own holder is left alone; the ban on the enclosing holder is enough to keep
  // "OnLoad" from running, so the count stays at 1.
  b.container->getHolder()->setScriptsAllowed(0);
  // The first stream has already been read, so the same text needs a new one.
  std::istringstream second(kPanel);
  inner.read(second);
  EXPECT_EQ(loaded.size(), 1u);
  ZamSetOnLoadHook(nullptr);
  ZamUnregisterScriptLanguage(&language);
}

}  // namespace

namespace {

// A language whose script files end in ".kp"; its contexts load a script
// unless told to refuse, and note what they loaded.
struct FileLanguage : ZamScriptLanguage {
  struct Context : ZamScriptContext {
    Context(FileLanguage* language, ZamScriptContext* parent)
        : ZamScriptContext(language->getName(), parent), language(language) {}
    // Notes the source before deciding, so a refused script is recorded too. Returning 0 is what
    // makes the container warn.
    int loadScript(ZamScript* script) override {
      language->loaded.push_back(script->getSource());
      return language->refuse ? 0 : 1;
    }
    FileLanguage* language;
  };
  // A null extension stands for a language without script files. The global context gets this
  // pointer while the language is still being built, which is fine because its constructor only
  // reads the name, already set by the base class, and stores the pointer.
  explicit FileLanguage(const char* extension)
      : ZamScriptLanguage(ZamGetSymbol("Filed", 1)), extension(extension), global(this, nullptr) {}
  ZamScriptContext* getGlobalContext() override { return &global; }
  ZamScriptContext* createContext(ZamScriptContext* parent) override { return new Context(this, parent); }
  const char* getFileExtension() const override { return extension; }
  const char* extension;
  bool refuse = false;
  std::vector<std::string> loaded;
  Context global;
};

const char* const kPlainPanel =
    "// Zam Version: 3.0\n// Creator class: ZamContainerOutput\n"
    "Palettes 0\nZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 0\nEOF\n";

}  // namespace

TEST(ZamContainerScriptsTest, AScriptFileBesideThePanelIsLoadedIntoItsLanguagesContext) {
  struct Case {
    const char* what;
    const char* extension;  // of the language
    const char* companion;  // the file written beside "form.zam", or none
    bool refuse;
    bool loaded;
    bool warned;
  };
  // The refused companion still counts as loaded: its context and script exist and "OnLoad" runs,
  // with a warning on top.
  const Case cases[] = {
      {"a companion that loads", "kp", "form.kp", false, true, false},
      {"a companion that does not load", "kp", "form.kp", true, true, true},
      {"no companion", "kp", nullptr, false, false, false},
      {"a file of another extension", "kp", "form.xo", false, false, false},
      {"a language without script files", nullptr, "form.kp", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PanelBoard b;
    FileLanguage language(c.extension);
    language.refuse = c.refuse;
    ZamRegisterScriptLanguage(&language);
    loaded.clear();
    ZamSetOnLoadHook(noteOnLoad);
    // A random suffix keeps directories of different cases and parallel runs apart.
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("zam-companion-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(directory);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before readFile opens it.
    std::ofstream((directory / "form.zam").string(), std::ios::binary) << kPlainPanel;
    std::string companion = c.companion ? (directory / c.companion).string() : std::string();
    if (c.companion) std::ofstream(companion, std::ios::binary) << "function OnLoad(panel)\nend\n";
    EXPECT_TRUE(b.container->readFile((directory / "form.zam").string().c_str()));
    ZamScriptContext* context = b.container->getHolder()->getScriptContext(language.getName());
    // A context exists only if a companion was found, so null is the expected answer in the other
    // cases. The check also guards the uses of context below.
    ASSERT_EQ(context != nullptr, c.loaded);
    if (c.loaded) {
      ASSERT_EQ(context->getScriptCount(), 1u);
      EXPECT_EQ(context->getScript(0)->getSource(), companion);
      // The script is named after the file without its extension.
      EXPECT_EQ(context->getScript(0)->getName(), "form");
      EXPECT_EQ(language.loaded, std::vector<std::string>{companion});
      // "OnLoad" runs for the language the companion brought.
      EXPECT_EQ(loaded, std::vector<ZamValueInterface*>{b.container.get()});
    }
    std::vector<std::string> reports;
    if (c.warned) reports.push_back("W:ZamContainer::readFile: Cannot load the script file " + companion);
    // With no warning expected the list is empty, so this also fails on any unexpected report.
    EXPECT_EQ(b.errors.lines, reports);
    ZamSetOnLoadHook(nullptr);
    ZamUnregisterScriptLanguage(&language);
    // The overload with an error code does not throw, so a failed cleanup cannot break the test.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
}
