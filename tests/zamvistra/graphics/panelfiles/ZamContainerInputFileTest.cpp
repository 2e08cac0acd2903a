/*
 * Drives a panel container through whole panel texts, taken from a stored fixture or built as
 * strings, and checks the objects, named properties, smart sets, scripts and reports that the
 * reading leaves. Each test works on a fresh PanelBoard, whose errors.lines gathers the reports in
 * order, "E:" for errors and "W:" for warnings. The round trips pass kPanelFileDate to write and
 * compare the text written with the text read. Two subclasses of ZamContainerInputFile replace its
 * hooks: one is handed out by a container's createInputFile, the other is run directly.
 */
#include "zamvistra/graphics/panelfiles/ZamContainerInputFile.h"

#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/PanelFileHead.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamNamedProperty.h"
#include "zamvistra/graphics/ZamScriptContext.h"
#include "zamvistra/graphics/internal/ZamScript.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Binary mode keeps the line ends as stored, which the byte-for-byte comparison needs. A file that
// cannot be opened gives an empty string, so the round trip checks for that before it reads.
std::string fixture() {
  std::ifstream in(HLV_TEST_DATA_DIR "/zamvistra/graphics/sections.zam", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ZamContainerInputFileTest, NamedPropertiesSmartSetsAndScriptsAreWrittenBackByteForByte) {
  PanelBoard b;
  const std::string text = fixture();
  ASSERT_FALSE(text.empty());
  std::istringstream in(text);
  ASSERT_TRUE(b.container->read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  std::ostringstream out;
  b.container->write(out, kPanelFileDate);
  EXPECT_EQ(out.str(), text);
}

TEST(ZamContainerInputFileTest, TheSectionsGiveTheirObjectsPropertiesSetsAndScripts) {
  PanelBoard b;
  std::istringstream in(fixture());
  ASSERT_TRUE(b.container->read(in));
  ZamGraphic* frame = b.container->getObject("Group#Frame");
  ASSERT_NE(frame, nullptr);
  // The container knows a set's member only by its full name, "Group#Frame", while the set itself
  // finds its members by the bare name, as with "P0" below.
  EXPECT_EQ(b.container->getObject("Frame"), nullptr);
  EXPECT_STREQ(ZamSmartSet::getOwnName(frame), "Frame");
  ASSERT_EQ(b.container->getSmartSets().size(), 1u);
  EXPECT_EQ(b.container->getSmartSets()[0]->getObject("P0"), b.container->getObject("Group#P0"));
  ZamNamedProperty* colour = frame->getNamedProperty(ZamGetSymbol("colour", 1));
  ASSERT_NE(colour, nullptr);
  // The fields come back as one raw text, with the quotes around "three" kept.
  EXPECT_EQ(colour->getFields(), "1 2 \"three\"");
  ZamScriptContext* context = b.container->getHolder()->getScriptContext(ZamGetSymbol("Xoscript", 1));
  ASSERT_NE(context, nullptr);
  ASSERT_EQ(context->getScriptCount(), 2u);
  EXPECT_EQ(context->getScript(0)->getName(), "panelScript");
  EXPECT_EQ(context->getScript(0)->getLines(),
            (std::vector<std::string>{"function onPick(object)", "  return object", "end"}));
  // A script without lines still counts as a script and keeps its place in the context.
  EXPECT_TRUE(context->getScript(1)->getLines().empty());
}

TEST(ZamContainerInputFileTest, AMemberDeletedLeavesItsSmartSetSound) {
  PanelBoard b;
  std::istringstream in(fixture());
  ASSERT_TRUE(b.container->read(in));
  ZamSmartSet* set = b.container->getSmartSets().at(0);
  ZamGraphic* frame = b.container->getObject("Group#Frame");
  ZamGraphic* p0 = b.container->getObject("Group#P0");
  // removeObject only detaches the object, so the test deletes it itself. The set must have let go
  // of the pointer by then, since its name lookup and its object list are used right after.
  ASSERT_TRUE(b.container->removeObject(frame, true));
  delete frame;
  EXPECT_EQ(set->getCardinal(), 1u);
  EXPECT_EQ(set->getObject("Frame"), nullptr);
  EXPECT_EQ(set->getObjects(), std::vector<ZamGraphic*>{p0});
  // The set is written with the member it keeps, and reads back so.
  std::ostringstream out;
  b.container->write(out, kPanelFileDate);
  EXPECT_NE(out.str().find("SmartSets 1\n1 \"Group\" 0\n"), std::string::npos) << out.str();
  // The container is emptied but the set stays in its list with no members. The next read adds the
  // set of the written text after it, which is why two sets are counted and the one just read is
  // at index 1.
  b.container->removeObjects(true, false);
  EXPECT_EQ(set->getCardinal(), 0u);
  std::istringstream again(out.str());
  ASSERT_TRUE(b.container->read(again));
  ASSERT_EQ(b.container->getSmartSets().size(), 2u);
  EXPECT_EQ(b.container->getSmartSets()[1]->getObject("P0"), b.container->getObject("Group#P0"));
  EXPECT_TRUE(b.errors.lines.empty());
}

// A reader that notes the comments of the files it reads.
struct NotingReader : ZamContainerInputFile {
  NotingReader(ZamContainer* container, std::istream& in, std::vector<std::string>* comments)
      : ZamContainerInputFile(container, in), comments(comments) {}
  void commentRead(const std::string& text) override { comments->push_back(text); }
  // Not owned: this is the vector of the NotingPanel that made the reader, so the notes do not
  // depend on how long the reader lives.
  std::vector<std::string>* comments;
};

struct NotingPanel : ZamContainer {
  using ZamContainer::ZamContainer;
  // Container reading reaches commentRead only through this override, and the notes of each reader
  // made here end up in the panel's one vector.
  std::unique_ptr<ZamContainerInputFile> createInputFile(std::istream& in) override {
    return std::make_unique<NotingReader>(this, in, &comments);
  }
  std::vector<std::string> comments;
};

TEST(ZamContainerInputFileTest, APanelIsReadThroughTheReaderItsContainerMakes) {
  PanelBoard b;
  NotingPanel panel(b.container.get(), ZamRect{0, 0, 40, 40}, true);
  std::istringstream in(
      "// Zam Version: 3.0\n// Creator class: ZamContainerOutput\n// made by hand\nPalettes 0\nZamObjects 1\n"
      "{ 0 0 ZamRectangle 1 2 3 4 } 0\nEOF\n");
  ASSERT_TRUE(panel.read(in));
  // The version and creator lines also start with "//" but are not passed on as comments. The
  // third line arrives without its slashes and line end, and with the space that followed them.
  EXPECT_EQ(panel.comments, std::vector<std::string>{" made by hand"});
}

TEST(ZamContainerInputFileTest, AScriptCallbackReportsThatItsLanguageIsNotLoaded) {
  PanelBoard b;
  std::istringstream in(fixture());
  ASSERT_TRUE(b.container->read(in));
  ZamGraphic* pick = b.container->getObject("Group#P0");
  ASSERT_NE(pick, nullptr);
  pick->callCallbacks(ZamGetSymbol("__zamCallback", 1));
  // The file's scripts give the holder a context for Xoscript, yet that is not enough to run a
  // callback: the language itself must be loaded, and the call reports that instead of failing.
  EXPECT_EQ(b.errors.lines, std::vector<std::string>{"E:Language Xoscript not loaded"});
  // While the holder forbids scripts, nothing is run nor reported.
  b.errors.lines.clear();
  b.container->getHolder()->setScriptsAllowed(0);
  pick->callCallbacks(ZamGetSymbol("__zamCallback", 1));
  EXPECT_TRUE(b.errors.lines.empty());
}

// One tail of a panel file and what must be left after reading it. The read itself succeeds in
// each case, since a dropped script or set does not end it.
struct SectionCase {
  const char* what;
  const char* sections;  // between the object list and "EOF"
  // The complete list of reports in order; an empty one means that nothing is said about the
  // section.
  std::vector<std::string> reports;
  std::size_t scripts;  // kept by the holder's "Xoscript" context
};

TEST(ZamContainerInputFileTest, ScriptsAndSetsThatCannotBeKeptAreDroppedAndTheReadingGoesOn) {
  // The script file that is not found is dropped in silence, the unknown kind with a warning and
  // the unregistered set class with an error. In the third case "ScriptEndings" closes the script
  // that holds the line "a", so one script is kept.
  const SectionCase cases[] = {
      {"a file script not on the path", "Script \"Xoscript\" File \"noSuch.xo\" \"lib\"\n", {}, 0},
      {"an unknown script kind",
       "Script \"Xoscript\" Remote \"x\"\n",
       {"W:ZamScriptContext::read: Unknown script type"},
       0},
      {"a line that only begins with ScriptEnd ends the script",
       "Script \"Xoscript\" Inline \"s\"\na\nScriptEndings\n",
       {},
       1},
      {"an unregistered smart-set class",
       "SmartSets 2\nZamDialSet 1 \"D\" 0\n1 \"Kept\" 0\n",
       {"E:ZamInput::parseBlock: Unregistered smart set class: ZamDialSet"},
       0},
  };
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.what);
    PanelBoard b;
    std::istringstream in(std::string("// Zam Version: 3.0\n// Creator class: ZamContainerOutput\n"
                                      "Palettes 0\nZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 32 \"R\"\n") +
                          c.sections + "EOF\n");
    EXPECT_TRUE(b.container->read(in));
    EXPECT_EQ(b.errors.lines, c.reports);
    ZamScriptContext* context = b.container->getHolder()->getScriptContext(ZamGetSymbol("Xoscript", 1));
    // With no script kept there may be no context at all, which counts as 0 scripts here.
    EXPECT_EQ(context != nullptr ? context->getScriptCount() : 0u, c.scripts);
  }
}

TEST(ZamContainerInputFileTest, AnUnterminatedInlineScriptFailsTheRead) {
  PanelBoard b;
  std::istringstream in(
      "// Zam Version: 3.0\n// Creator class: ZamContainerOutput\nPalettes 0\n"
      "ZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 0\nScript \"Xoscript\" Inline \"s\"\nline\n");
  // The stream ends after "line" with no ScriptEnd, so the end of the script is unknown and the
  // whole read fails, unlike the scripts that are merely dropped.
  EXPECT_FALSE(b.container->read(in));
  ASSERT_FALSE(b.errors.lines.empty());
  // Only the first report is compared, because a failed read adds a closing report of its own
  // after the cause.
  EXPECT_EQ(b.errors.lines.front(), "E:ZamInput::parseBlock: Bad Script");
}

TEST(ZamContainerInputFileTest, NamedPropertiesOfUnregisteredClassesAreSkipped) {
  PanelBoard b;
  std::istringstream in(
      "// Zam Version: 3.0\n// Creator class: ZamContainerOutput\nPalettes 0\n"
      "ZamObjects 1\n{ 0 P2\nZamDialProperty \"x\" 1 2\nZamNamedProperty \"kept\" v\n 0 ZamRectangle 1 2 3 4 } 32 "
      "\"R\"\n"
      "EOF\n");
  // P2 announces two property lines. The first names an unregistered class and its line is passed
  // over without a report; the second is kept with "v" as its fields, so the list holds one
  // property and the object after it is read normally.
  ASSERT_TRUE(b.container->read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  ZamGraphic* r = b.container->getObject("R");
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->getNamedProperties(), nullptr);
  ASSERT_EQ(r->getNamedProperties()->size(), 1u);
  EXPECT_EQ(r->getNamedProperty(ZamGetSymbol("kept", 1))->getFields(), "v");
}

}  // namespace

namespace {

const char* const kPanelHead = "// Zam Version: 3.0\n// Creator class: ZamContainerOutput\n";

// A reader that notes its hooks and reads the old name "Box" of the
// rectangle class in its class table.
struct HookedReader : ZamContainerInputFile {
  using ZamContainerInputFile::ZamContainerInputFile;
  // Takes exactly one word from the stream for each table entry, so the next entry starts where it
  // should. "Box" is looked up as ZamRectangle and other names are looked up unchanged.
  ZamGraphicClassInfo* readGraphicClass() override {
    std::string name;
    stream() >> name;
    return ZamGraphicClassInfo::find(name == "Box" ? "ZamRectangle" : name.c_str());
  }
  void palettesRead(std::uint32_t count) override { calls.push_back("palettes " + std::to_string(count)); }
  void graphicClassesRead(std::uint32_t count) override { calls.push_back("classes " + std::to_string(count)); }
  void objectsRead(std::uint32_t count) override { calls.push_back("objects " + std::to_string(count)); }
  // Filled in the order in which the hooks run, so one comparison checks both the order of the
  // sections and their counts.
  std::vector<std::string> calls;
};

}  // namespace

TEST(ZamContainerInputFileTest, TheReaderCallsItsHookAfterEachSectionAndReadsClassesThroughItsOwnOperation) {
  PanelBoard b;
  // The first object gives its class as 0, the table entry "Box", and so becomes a ZamRectangle;
  // the second gives the class name itself. Both forms may stand in one file.
  std::istringstream in(std::string(kPanelHead) +
                        "GraphicClasses 1\nBox\nPalettes 1\n0 \"white\" \"red\" \"x\" 0 solid solid 0 0 0\n"
                        "ZamObjects 2\n{ 0 0 0 1 2 3 4 } 0\n{ 1 0 ZamRectangle 5 6 7 8 } 0\nEOF\n");
  // Built on the container but run by its own read, so createInputFile plays no part; the objects
  // still end up in the container.
  HookedReader reader(b.container.get(), in);
  EXPECT_TRUE(reader.read());
  EXPECT_EQ(reader.calls, (std::vector<std::string>{"classes 1", "palettes 1", "objects 2"}));
  ASSERT_EQ(b.container->getObjects().size(), 2u);
  EXPECT_NE(dynamic_cast<ZamRectangle*>(b.container->getObjects()[0]), nullptr);
}

TEST(ZamContainerInputFileTest, AnUnknownSectionEndsTheReadingWithOneWarning) {
  struct Case {
    const char* what;
    const char* text;  // after the header
    bool read;
    std::size_t objects;
    std::vector<std::string> reports;
  };
  const std::string warning = "W:ZamInput::parseBlock: Unknown block descriptor: 'Bogus'";
  // An object read before the unknown word makes the read succeed with the warning alone. In the
  // second case the later ZamObjects section is not reached, so the count stays 1. In the third
  // nothing has been read yet, so read returns false and the container adds its error after the
  // warning.
  const Case cases[] = {
      {"after well-read objects", "ZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 0\nBogus 1\nEOF\n", true, 1, {warning}},
      {"what follows it is not read",
       "ZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 0\nBogus\nZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 0\nEOF\n",
       true,
       1,
       {warning}},
      {"before any object",
       "Bogus 1\nZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 0\nEOF\n",
       false,
       0,
       {warning, "E:ZamContainer::read: The panel could not be read"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PanelBoard b;
    std::istringstream in(std::string(kPanelHead) + c.text);
    EXPECT_EQ(b.container->read(in), c.read);
    EXPECT_EQ(b.container->getObjects().size(), c.objects);
    EXPECT_EQ(b.errors.lines, c.reports);
  }
}

TEST(ZamContainerInputFileTest, TheStoredDrawingModeIsWrittenBack) {
  struct Case {
    std::int32_t flags;
    std::int32_t mode;  // -1: none stored
  };
  // The cases with 128 in their flags store a mode: 160 is 128 + 32 and gives mode 1, while 416 is
  // 256 + 128 + 32 and gives mode 0. With 32 alone no mode is stored.
  const Case cases[] = {{32, -1}, {160, 1}, {416, 0}, {128, 1}, {384, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    PanelBoard b;
    // The flag 32 says that a name follows, so the name is added only then: 160 is followed by
    // "R", 384 by nothing.
    std::string entry = "{ 0 0 ZamRectangle 1 2 3 4 } " + std::to_string(c.flags) + ((c.flags & 32) ? " \"R\"" : "");
    std::istringstream in(std::string(kPanelHead) + "Palettes 0\nZamObjects 1\n" + entry + "\nEOF\n");
    ASSERT_TRUE(b.container->read(in));
    ASSERT_EQ(b.container->getObjects().size(), 1u);
    if (c.mode >= 0) {
      EXPECT_EQ(b.container->getObjects()[0]->getPalette()->mode(), c.mode);
    }
    std::ostringstream out;
    b.container->write(out, kPanelFileDate);
    // The line end in the searched text makes the match stop exactly after the flags or the name,
    // so nothing may be added to the entry.
    EXPECT_NE(out.str().find(entry + "\n"), std::string::npos) << out.str();
  }
}

// The header's version at each side of the last accepted one (3.0: 300 / 100, the version
// times 100 truncated) and of the lowest (above 0).
TEST(ZamContainerInputFileTest, TheVersionIsAcceptedUpToThreeAndAHundredthPastIsRefused) {
  // 3.009 gives 300.9, cut to 300 and accepted; 3.011 gives 301.1, cut to 301 and refused.
  static const struct {
    const char* version;
    bool accepted;
  } cases[] = {
      {"2.99", true},   {"3.0", true},  {"3.00", true}, {"3.009", true}, {"3.01", false},
      {"3.011", false}, {"3.1", false}, {"0.01", true}, {"0", false},    {"-0.01", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    PanelBoard b;
    std::istringstream in(std::string("// Zam Version: ") + c.version +
                          "\n// Creator class: ZamContainerOutput\nPalettes 0\n"
                          "ZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 32 \"R\"\nEOF\n");
    EXPECT_EQ(b.container->read(in), c.accepted);
    // The version is judged before any object is read, so a refused file leaves no "R" behind.
    EXPECT_EQ(b.container->getObject("R") != nullptr, c.accepted);
    if (!c.accepted) {
      ASSERT_FALSE(b.errors.lines.empty());
      // A version that is too high and one that is not above 0 get different messages, so only the
      // part they share is looked for.
      EXPECT_NE(b.errors.lines.front().find("readHeader"), std::string::npos) << b.errors.lines.front();
    }
  }
}
