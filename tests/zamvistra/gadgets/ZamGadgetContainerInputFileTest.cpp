/*
 * Feeds small panel files, built as strings, to a panel's read and checks the objects, focus
 * links, attachments, size and background that come out. The creator name in the header decides
 * whether a line of focus data follows each object entry. One test also writes the panel back and
 * compares the text.
 */
#include "zamvistra/gadgets/internal/ZamGadgetContainerInputFile.h"

#include "GadgetPanel.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/graphics/ZamCallback.h"

#include <sstream>
#include <string>

namespace {

// Goes both into the header and to write, so the date line cannot make the round trip differ.
const char* const kDate = "Wed Mar 04 09:19:17 1998";

// The caller appends as many entries as objects says, then EOF.
std::string header(const char* creator, int objects) {
  return std::string("// Zam Version: 3.0\n// File generated: ") + kDate + "\n// Creator class: " + creator +
         "\nPalettes 1\n\"default\" 0 \"gray\" \"black\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 "
         "0\nZamObjects " +
         std::to_string(objects) + "\n";
}

// The number opening each entry's second line decides what follows it: one name after 10240, two
// after 6144, integers after 80.
const char* const kEntries =
    "{ 0 0 ZamGadget 10 10 60 20 F1 2 } 32 \"A\"\n"
    "10240 \"B\"\n"
    "{ 1 0 ZamGadget 10 40 60 20 0 } 32 \"B\"\n"
    "6144 \"C\" \"A\"\n"
    "{ 2 0 ZamGadget 10 70 60 20 0 } 32 \"C\"\n"
    "20482 \"B\"\n"
    "{ 3 0 ZamGadget 100 10 60 20 0 } 32 \"D\"\n"
    "80 1 4 2\n";

}  // namespace

TEST(ZamGadgetContainerInputFileTest, FocusLinesAreReadAndWrittenBack) {
  GadgetPanel p;
  std::string text = header("ZamGadgetManagerOutput", 4) + kEntries + "EOF\n";
  std::istringstream in(text);
  ASSERT_TRUE(p.panel->read(in));
  EXPECT_TRUE(p.errors.lines.empty());
  ZamGraphic* a = p.panel->getObject("A");
  ZamGraphic* c = p.panel->getObject("C");
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(a->hasNoPrevFocus());
  EXPECT_EQ(p.panel->getFirstFocus(), a);
  EXPECT_TRUE(c->hasNoNextFocus());
  EXPECT_FALSE(c->isSensitive());
  // From "80 1 4 2": side 1 gets type 1 with delta 4, side 2 gets type 2, which has no delta in
  // the line.
  EXPECT_EQ(ZamGraphicHolder::getAttachmentType(p.panel->getObject("D"), 1), 1);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentDelta(p.panel->getObject("D"), 1), 4);
  EXPECT_EQ(ZamGraphicHolder::getAttachmentType(p.panel->getObject("D"), 2), 2);
  std::ostringstream out;
  p.panel->write(out, kDate);
  // The comparison is exact, so kEntries must keep the writer's own spacing and order.
  EXPECT_EQ(out.str(), text);
}

TEST(ZamGadgetContainerInputFileTest, FilesOfPlainContainersHaveNoFocusLines) {
  GadgetPanel p;
  // With this creator the entry runs straight into EOF.
  std::string text = header("ZamContainerOutput", 1) + "{ 0 0 ZamGadget 10 10 60 20 0 } 32 \"A\"\nEOF\n";
  std::istringstream in(text);
  EXPECT_TRUE(p.panel->read(in));
  EXPECT_TRUE(p.errors.lines.empty());
  EXPECT_NE(p.panel->getObject("A"), nullptr);
}

TEST(ZamGadgetContainerInputFileTest, SizeAndBackgroundSections) {
  GadgetPanel p;
  // The lone 0 is A's focus line; the sections come after it.
  std::string text = header("ZamGadgetManagerOutput", 1) + "{ 0 0 ZamGadget 10 10 60 20 0 } 32 \"A\"\n0\n" +
                     "Size 300 150\nBackground \"red\"\nEOF\n";
  std::istringstream in(text);
  EXPECT_TRUE(p.panel->read(in));
  EXPECT_TRUE(p.errors.lines.empty());
  EXPECT_EQ(p.panel->getBackground(), p.display->getColor("red"));
  EXPECT_EQ(p.panel->lastWidth(), 300u);
  EXPECT_EQ(p.panel->lastHeight(), 150u);
}

TEST(ZamGadgetContainerInputFileTest, BadFocusLinesAreReported) {
  // 4294967296 is 2^32, one more than 32 bits hold.
  const char* lines[] = {"x", "16", "16 9", "-1", "4294967296"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    // A new panel per line keeps earlier errors from satisfying the check.
    GadgetPanel p;
    std::string text =
        header("ZamGadgetManagerOutput", 1) + "{ 0 0 ZamGadget 10 10 60 20 0 } 32 \"A\"\n" + line + "\nEOF\n";
    std::istringstream in(text);
    EXPECT_FALSE(p.panel->read(in));
    ASSERT_FALSE(p.errors.lines.empty());
  }
}
