/*
 * Reads whole panel files, well-formed and malformed, and checks the objects they give, the bytes
 * written back and the reports made. Each text is read on a fresh board, whose display supplies
 * the colours, fonts and palettes and whose errors.lines keeps the reports in order. The base
 * reader ZamInputFile is also run alone, on a display without a container, and then the caller
 * gets the objects. Some tests go through readFile, which first has to find the file and lets the
 * panel find other files beside it while it is read.
 */
#include "zamvistra/graphics/ZamContainer.h"

#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/GraphicsBoard.h"
#include "zamvistra/graphics/PanelBoard.h"
#include "zamvistra/graphics/PanelFileHead.h"
#include "zamvistra/graphics/ZamCallback.h"
#include "zamvistra/graphics/internal/ZamFilledLabel.h"
#include "zamvistra/graphics/panelfiles/ZamContainerInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"
#include "platform/SystemPath.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// Read in binary so that the text compared with the output of write has the file's own bytes on
// every platform.
std::string panelFileText() {
  std::ifstream in(HLV_TEST_DATA_DIR "/zamvistra/graphics/panel.zam", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts a CR before each LF, so "a\n" becomes "a\r\n". The input must have bare LF line ends, since
// an existing CR LF would become CR CR LF.
std::string withCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

TEST(ZamPanelFileTest, APanelReadAndWrittenBackGivesTheSameBytes) {
  PanelBoard b;
  const std::string text = panelFileText();
  ASSERT_FALSE(text.empty());
  ZamContainer& panel = *b.container;
  std::istringstream in(text);
  ASSERT_TRUE(panel.read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  std::ostringstream out;
  panel.write(out, kPanelFileDate);
  EXPECT_EQ(out.str(), text);
}

TEST(ZamPanelFileTest, TheReadPanelHoldsItsObjects) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  std::istringstream in(withCrLf(panelFileText()));  // CR LF reads like LF
  ASSERT_TRUE(panel.read(in));
  ASSERT_EQ(panel.getObjects().size(), 5u);
  auto* frame = dynamic_cast<ZamRectangle*>(panel.getObject("Frame"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->rect(), (ZamRect{36, 19, 47, 29}));
  EXPECT_EQ(frame->getPalette()->foreground(), b.display->getColor("red"));
  ZamGraphic* p0 = panel.getObject("P0");
  ASSERT_NE(dynamic_cast<ZamFilledRectangle*>(p0), nullptr);
  // A hidden object is still found by its name.
  EXPECT_FALSE(panel.isVisible(p0));
  EXPECT_EQ(p0->getPalette()->lineWidth(), 2);
  // The display knows the palette by its name, and the object uses that very palette, not a copy
  // of it.
  EXPECT_EQ(b.display->findPaletteEntry("blueline"), p0->getPalette());
  ZamSymbol* generic = ZamGetSymbol("__zamCallback", 1);
  ASSERT_NE(p0->getCallbacks(generic), nullptr);
  // Both callbacks hang under the one generic name, and the first in the list carries the value 3.
  ASSERT_EQ(p0->getCallbacks(generic)->size(), 2u);
  EXPECT_EQ(p0->getCallbacks(generic)->at(0)->getValue().toInt(), 3);
  EXPECT_EQ(p0->getCallbackLanguage(generic, ZamGetSymbol("onScript", 1)), ZamGetSymbol("Xoscript", 1));
  auto* caption = dynamic_cast<ZamLabel*>(panel.getObject("Caption"));
  ASSERT_NE(caption, nullptr);
  // The literal is split after \xE9 because a hexadecimal escape takes every hex digit that
  // follows it, and the "ce" of the next word would be read as part of the number.
  EXPECT_STREQ(caption->getLabel(),
               "Azimut vu du r\xE9"
               "cepteur :");
  ZamRect box;
  caption->boundingBox(box, nullptr);
  EXPECT_EQ(box.x, 10);  // the file gives the left and the bottom
  // Halving and doubling drops the odd unit of the height: a height of 13 counts as 12, so y must
  // be 34, the same as for a height of 12.
  EXPECT_EQ(box.y + std::int32_t(box.height / 2) * 2, 46);
  auto* empty = dynamic_cast<ZamLabel*>(panel.getObject("Empty"));
  ASSERT_NE(empty, nullptr);
  // An empty label gives a null text, not an empty string, and its box shrinks to one by one at
  // its position.
  EXPECT_EQ(empty->getLabel(), nullptr);
  empty->boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{150, 90, 1, 1}));
  auto* quoted = dynamic_cast<ZamFilledLabel*>(panel.getObjects()[3]);
  ASSERT_NE(quoted, nullptr);
  EXPECT_STREQ(quoted->getLabel(), "a \"quoted\" \\ word");
}

TEST(ZamPanelFileTest, OlderVersionsCommentsAndSkippedSectionsAreRead) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  // Named properties: no class of them is registered, so their lines are skipped.
  std::istringstream in(
      "// Zam Version: 2.4\n// Creator class: ZamGadgetManagerOutput\n// a comment\nPalettes 0\n"
      "// between sections\nZamObjects 2\n{ 0 P2\nZamAttr \"a\" 1\nZamAttr \"b\" 2\n 7 ZamRectangle 1 2 3 4 } 0\n"
      "{ -1 0 ZamRectangle 5 6 7 8 } \n"
      "//Size\n200 100\nBackground\n\"gray\"\nGeometryHandlers\n1 100 0 200 0 200 0\n0\n1 100 0 100 0 100 0\n0\nEOF\n");
  // The older version, the comments between sections, the unregistered properties and the sections
  // after the objects must all pass without a single report.
  EXPECT_TRUE(panel.read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  ASSERT_EQ(panel.getObjects().size(), 1u);                                        // the entry numbered -1 is not added
  EXPECT_EQ(panel.getObjects()[0]->getPalette(), b.display->getDefaultPalette());  // palette 7 does not exist
}

TEST(ZamPanelFileTest, TheBaseReaderGivesItsObjectsToTheCaller) {
  GraphicsBoard b;
  std::istringstream in(panelFileText());
  // The reader gets the display and no container, so it only makes objects and adds them nowhere.
  ZamInputFile reader(&b.display, in, nullptr);
  std::vector<ZamGraphic*> objects = reader.readAll();
  EXPECT_EQ(objects.size(), 5u);  // the container parts are skipped on the way to each "{"
  EXPECT_EQ(reader.getCreatorClass(), "ZamContainerOutput");
  EXPECT_DOUBLE_EQ(reader.getVersion(), 3.0);
  // No container has taken the objects, so the test must free them, and it does so while the
  // display they were read for still exists.
  for (ZamGraphic* object : objects) delete object;
}

struct BadPanel {
  const char* what;
  // A text that is empty or starts with "//" is read as it stands; any other gets kUndatedHead put
  // before it.
  const char* text;
  const char* error;  // the first report
};

// The reader needs both lines: without the version or without the creator class the text is
// refused as no data file. A date is not required.
const char* const kUndatedHead = "// Zam Version: 3.0\n// Creator class: ZamContainerOutput\n";

TEST(ZamPanelFileTest, MalformedPanelsAreReportedNeverCrash) {
  // 1e300 is refused as too new, whereas -1e300 and nan, neither being above 0, are refused as no
  // data file. A table of one palette has only the number 0, so number 1 is out of range. Flags of
  // 32 need a name after them and flags of 512 a callback list, hence the errors when these are
  // cut off. A count of 0 objects is well formed, but a panel that gives no object still fails.
  const BadPanel cases[] = {
      {"empty file", "", "E:ZamInput::readHeader: Not an OrzoVistra data file"},
      {"no creator", "// Zam Version: 3.0\nPalettes 0\nEOF\n", "E:ZamInput::readHeader: Not an OrzoVistra data file"},
      {"no version", "// Creator class: X\nPalettes 0\n", "E:ZamInput::readHeader: Not an OrzoVistra data file"},
      {"version not a number", "// Zam Version: abc\n// Creator class: X\nEOF\n",
       "E:ZamInput::readHeader: Not an OrzoVistra data file"},
      {"header only", "// Zam Version: 3.0\n// Creator class: X\n",
       "E:ZamInput::readHeader: Not an OrzoVistra data file"},
      {"newer version", "// Zam Version: 3.1\n// Creator class: X\nEOF\n",
       "E:ZamInput::readHeader: OrzoVistra versions do not match"},
      {"version past any integer", "// Zam Version: 1e300\n// Creator class: X\nEOF\n",
       "E:ZamInput::readHeader: OrzoVistra versions do not match"},
      {"negative version", "// Zam Version: -1e300\n// Creator class: X\nEOF\n",
       "E:ZamInput::readHeader: Not an OrzoVistra data file"},
      {"version not a number at all", "// Zam Version: nan\n// Creator class: X\nEOF\n",
       "E:ZamInput::readHeader: Not an OrzoVistra data file"},
      {"unknown section", "Bogus 1\nEOF\n", "W:ZamInput::parseBlock: Unknown block descriptor: 'Bogus'"},
      {"palette count not a number", "Palettes x\n", "E:ZamInput::readPalettes: Bad palette count"},
      {"palette number out of range", "Palettes 1\n1 \"white\" \"red\" \"x\" 0 solid solid 0 0 0\n",
       "E:ZamInput::readPalettes: Bad palette number"},
      {"palette cut short", "Palettes 1\n0 \"white\" \"red\" \"x\" 0 solid\n", "E:ZamInput::readPalettes: Bad palette"},
      {"colour component too large", "Palettes 1\n0 70000 0 0 \"red\" \"x\" 0 solid solid 0 0 0\n",
       "E:ZamInput::readPalettes: Bad palette"},
      {"object count too large", "ZamObjects 99999999999\n", "E:ZamInput::readObjects: Bad object count"},
      {"negative object count", "ZamObjects -1\n", "E:ZamInput::readObjects: Bad object count"},
      {"object cut before its brace", "ZamObjects 2\n{ 0 0 ZamRectangle 1 2 3 4 } 0\n0 0 ZamRectangle",
       "E:ZamInput::readObjectBlock: EOF unexpected"},
      {"no closing brace", "ZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 0\n",
       "E:ZamInput::readObjectBlock: unexpected EOF"},
      {"unknown class", "ZamObjects 1\n{ 0 0 ZamNoSuch 1 2 } 0\n",
       "E:ZamInput::readNext: Unregistered class: ZamNoSuch"},
      {"bad number in a field", "ZamObjects 1\n{ 0 0 ZamRectangle 1 x 3 4 } 0\n",
       "E:ZamInput::readObjectBlock: No Object."},
      {"negative width", "ZamObjects 1\n{ 0 0 ZamRectangle 1 2 -3 4 } 0\n", "E:ZamInput::readObjectBlock: No Object."},
      {"number too large", "ZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 99999999999 } 0\n",
       "E:ZamInput::readObjectBlock: No Object."},
      {"unterminated string", "ZamObjects 1\n{ 0 0 ZamLabel 1 2 \"abc } 0\nEOF\n", "W:Bad file near abc } 0\nEOF\n"},
      {"label without text", "ZamObjects 1\n{ 0 0 ZamLabel 1 2 } 0\n", "E:ZamInput::readObjectBlock: No Object."},
      {"class table entry missing", "ZamObjects 1\n{ 0 0 3 1 2 3 4 } 0\n", "E:ZamInput::readObjectBlock: No Object."},
      {"unknown class in the table", "GraphicClasses 1\nZamNoSuch\n",
       "E:ZamInput::readGraphicClass: Unregistered class: ZamNoSuch"},
      {"flags missing", "ZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 }\n", "E:ZamInput::readObject: Bad object flags"},
      {"name missing", "ZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 32\n", "E:ZamInput::readObject: Bad object flags"},
      {"callback list cut", "ZamObjects 1\n{ 0 0 ZamRectangle 1 2 3 4 } 512\n1\n1 \"__zamCallback\"\n",
       "E:ZamInput::readObject: Bad callback list"},
      {"no objects", "ZamObjects 0\nEOF\n", "E:ZamContainer::read: The panel could not be read"},
  };
  for (const BadPanel& c : cases) {
    // The run ends at the first fault: what follows it is never read.
    SCOPED_TRACE(c.what);
    PanelBoard b;
    ZamContainer& panel = *b.container;
    // rfind with position 0 only tests whether the text starts with "//". The empty text is let
    // through unchanged too, otherwise the "empty file" case would be given a header.
    bool headed = std::string(c.text).rfind("//", 0) == 0 || c.text[0] == '\0';
    std::istringstream in(headed ? std::string(c.text) : std::string(kUndatedHead) + c.text);
    EXPECT_FALSE(panel.read(in));
    ASSERT_FALSE(b.errors.lines.empty());
    if (c.error != nullptr) {
      EXPECT_EQ(b.errors.lines.front(), c.error);
    }
    // The container closes each failed read with this report, after the one that gives the cause.
    // For "no objects" there is no other cause, so the first and the last report are the same
    // line.
    EXPECT_EQ(b.errors.lines.back(), "E:ZamContainer::read: The panel could not be read");
  }
}

TEST(ZamPanelFileTest, ObjectsReadBeforeAFaultStay) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  std::istringstream in(std::string(kUndatedHead) +
                        "ZamObjects 3\n{ 0 0 ZamRectangle 1 2 3 4 } 32 \"Kept\"\n{ 1 0 ZamNoSuch } 0\n"
                        "{ 2 0 ZamRectangle 1 2 3 4 } 0\nEOF\n");
  EXPECT_FALSE(panel.read(in));
  // The unknown class of the second entry ends the reading, so the third entry is never added. The
  // first is already in the container and stays there although read returned false.
  ASSERT_EQ(panel.getObjects().size(), 1u);
  EXPECT_NE(panel.getObject("Kept"), nullptr);
}

// A font alias named by two palettes of a panel file stands for one font, the one its first
// use describes: the second use gets that font too, whatever description comes with it.
TEST(ZamPanelFileTest, AnAliasNamedTwiceWithTwoDescriptionsGivesBothUsesTheFirstFont) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  std::istringstream in(std::string(kUndatedHead) +
                        "Palettes 2\n"
                        "0 \"white\" \"black\" \"titre\" \"%Arial-11-B\" 0 solid solid 0 0 0\n"
                        "1 \"white\" \"red\" \"titre\" \"%Arial-17-\" 0 solid solid 0 0 0\n"
                        "ZamObjects 2\n"
                        "{ 0 0 ZamRectangle 1 2 3 4 } 32 \"First\"\n"
                        "{ 1 1 ZamRectangle 5 6 7 8 } 32 \"Second\"\nEOF\n");
  ASSERT_TRUE(panel.read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  ZamFont* aliased = b.display->getFont("titre");
  ASSERT_NE(aliased, nullptr);
  // 11 is the size in the description of palette 0; the 17 that comes with palette 1 is ignored
  // because the alias already stands for a font.
  EXPECT_EQ(aliased->size(), 11);
  EXPECT_EQ(panel.getObject("First")->getPalette()->font(), aliased);
  EXPECT_EQ(panel.getObject("Second")->getPalette()->font(), aliased);
  // Only the font is shared: the rest of the second palette, such as its red foreground, is taken
  // from its own line.
  EXPECT_EQ(panel.getObject("Second")->getPalette()->foreground(), b.display->getColor("red"));
}

TEST(ZamPanelFileTest, AMissingFileIsReported) {
  PanelBoard b;
  ZamContainer& panel = *b.container;
  EXPECT_FALSE(panel.readFile("noSuchPanel.zam"));
  // The whole list is compared, so a file that is not found gives this one report and not the
  // closing one of a failed read.
  EXPECT_EQ(b.errors.lines, std::vector<std::string>{"E:ZamContainer::readFile: File noSuchPanel.zam not found"});
}

}  // namespace

namespace {

TEST(ZamPanelFileTest, AClassTableNamesClassesByNumber) {
  // Only this text leaves the inner block. The first board is gone before the second reads it, so
  // nothing can be shared between the two.
  std::string written;
  {
    PanelBoard b;
    std::istringstream in(panelFileText());
    ASSERT_TRUE(b.container->read(in));
    std::ostringstream out;
    // The last argument asks for the class table; without it, as in the second write below,
    // objects carry their class names.
    b.container->write(out, kPanelFileDate, true);
    written = out.str();
  }
  // Five objects give four entries, because a class used more than once is listed once.
  EXPECT_NE(written.find("GraphicClasses 4\nZamRectangle\nZamLabel\nZamFilledRectangle\nZamFilledLabel\n"),
            std::string::npos);
  // The fields are the object's number, its palette and its class. Class 2, counted from 0, is the
  // table's ZamFilledRectangle.
  EXPECT_NE(written.find("{ 2 2 2 120 10 44 25 }"), std::string::npos);
  PanelBoard again;
  std::istringstream in(written);
  ASSERT_TRUE(again.container->read(in));
  std::ostringstream out;
  again.container->write(out, kPanelFileDate);
  // Written without a table, the panel gives the original text again, so the numbers have lost
  // nothing.
  EXPECT_EQ(out.str(), panelFileText());
}

}  // namespace

namespace {

// The panel's path is a text of the program: the one that names the test data's folder,
// whatever characters the system spells it with.
TEST(ZamPanelFileTest, AFileFoundOnThePathNamesTheHolder) {
  PanelBoard b;
  // text() may give no value for a path it cannot express; the substitute then makes readFile fail
  // with a report instead of reading an empty optional.
  const std::string folder =
      plat::SystemPath::fromBytes(HLV_TEST_DATA_DIR "/zamvistra/graphics").text().value_or("(no text)");
  const std::string path = folder + "/panel.zam";
  ASSERT_TRUE(b.container->readFile(path.c_str()));
  // The path is split at the last slash: the holder gets the bare file name and, apart from it,
  // the folder without the slash.
  EXPECT_EQ(b.container->getHolder()->getFileName(), "panel.zam");
  EXPECT_EQ(b.container->getHolder()->getPathName(), folder);
  EXPECT_EQ(b.container->getObjects().size(), 5u);
}

// A directory of its own for one test, removed afterwards.
struct ScratchDirectory {
  // The random number keeps runs at the same time from using, and removing, each other's
  // directory.
  ScratchDirectory() {
    path = std::filesystem::temp_directory_path() / ("zam-panel-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path);
  }
  ~ScratchDirectory() {
    // With an error code, remove_all does not throw when a file cannot be removed; an exception
    // leaving a destructor would end the whole test program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  // The stream is a temporary that closes at the end of its statement, so the text is in the file
  // before the caller gets its name.
  std::string write(const char* name, const std::string& text) const {
    std::string file = (path / name).string();
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  std::filesystem::path path;
};

TEST(ZamPanelFileTest, APanelFindsWhatItNamesBesideItWhileItIsRead) {
  PanelBoard b;
  ScratchDirectory directory;
  directory.write("chip.pbm", "P1\n2 2\n1 0\n0 1\n");
  std::string panel =
      directory.write("icon.zam", std::string("// Zam Version: 3.0\n// Creator class: ZamContainerOutput\n"
                                              "Palettes 0\nZamObjects 1\n"
                                              "{ 0 0 ZamIcon 3 4 \"chip.pbm\" } 0\nEOF\n"));
  // A search path without the bitmap makes sure that chip.pbm can only be found through the folder
  // of the panel.
  b.display->setPath("/nowhere");
  // Taken from the display after it is set, so that the later comparison does not depend on how
  // the display spells its path.
  const std::string before = b.display->getPath();
  ASSERT_TRUE(b.container->readFile(panel.c_str()));
  EXPECT_TRUE(b.errors.lines.empty());  // no "Bitmap chip.pbm not found"
  // The panel's folder counts only during the read: afterwards the path is as before, and the same
  // lookup of chip.pbm finds nothing.
  EXPECT_EQ(b.display->getPath(), before);
  EXPECT_EQ(b.display->findInPathName("chip.pbm"), nullptr);
}

}  // namespace
