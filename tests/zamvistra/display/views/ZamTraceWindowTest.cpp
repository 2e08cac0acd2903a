/*
 * These tests exercise the display's trace window: collecting text, measuring it, scrolling,
 * clearing, saving and drawing. Text goes in through addText(), which updates the measurements and
 * scrolls to the end, while commands arrive as character and scroll messages sent to its window.
 * Questions, warnings and the file chooser are answered by handlers that the tests install and set
 * back to null before they end.
 */
#include "zamvistra/display/internal/ZamTraceWindow.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/ScratchDirectory.h"
#include "zamvistra/display/DisplayFixture.h"
#include "zamvistra/display/views/ZamEventLoop.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <string>

namespace {

// The handler is a plain function pointer, so the answer to give and the number of boxes seen are
// static and shared between tests. A test has to set them before it uses them.
class ZamTraceWindowTest : public DisplayFixture {
 protected:
  static int answer;
  static int boxes;
  static int reply(const std::string&, const std::string& title, unsigned style, void*) {
    ++boxes;
    EXPECT_EQ(title, "ORZO VISTRA Question");
    // Masks the style so that further flags, such as an icon, do not matter.
    EXPECT_EQ(style & plat::kMessageBoxYesNo, plat::kMessageBoxYesNo);
    return answer;
  }
};
int ZamTraceWindowTest::answer = 0;
int ZamTraceWindowTest::boxes = 0;

TEST_F(ZamTraceWindowTest, TextDropsCarriageReturnsAndMeasuresLines) {
  ZamTraceWindow* trace = display->getTraceWindow();
  ASSERT_NE(trace, nullptr);
  EXPECT_TRUE(trace->addText("ab\r\ncdef\n\tx"));
  EXPECT_EQ(trace->text(), "ab\ncdef\n\tx");
  // Three lines count although the last has no newline at its end.
  EXPECT_EQ(trace->textHeight(), 3 * trace->lineHeight());
  // The widest line is the one with the tab, 4 + 1 = 5 columns against 4 for "cdef".
  EXPECT_EQ(trace->widestLine(), 5 * trace->charWidth());  // the tab reaches 4 characters, then x
}

TEST_F(ZamTraceWindowTest, TextReachingTheCapacityIsRefusedWhole) {
  ZamTraceWindow* trace = display->getTraceWindow();
  // Leaves 11 characters before the capacity. Adding 11 would reach it and is refused, while
  // adding 10 stops one short and is accepted.
  std::string block(ZamTraceWindow::kCapacity - 11, 'a');
  ASSERT_TRUE(trace->addText(block.c_str()));
  EXPECT_FALSE(trace->addText("0123456789A"));  // would reach the capacity exactly
  // The size is unchanged after the refusal, so no part of the text was appended.
  EXPECT_EQ(trace->text().size(), block.size());
  EXPECT_TRUE(trace->addText("0123456789"));
}

TEST_F(ZamTraceWindowTest, ResetAsksFirst) {
  ZamTraceWindow* trace = display->getTraceWindow();
  trace->addText("kept\n");
  plat::setMessageBoxHandler(reply, nullptr);
  boxes = 0;
  // The same character message is sent twice and only the answer differs: No must leave the text
  // alone, Yes empties it and brings its height back to 0. Two boxes in all show that it asked
  // both times.
  answer = plat::kMessageBoxAnswerNo;
  ws().sendMessage(trace->getWindow(), plat::kMsgChar, 18, 0);
  EXPECT_EQ(trace->text(), "kept\n");
  answer = plat::kMessageBoxAnswerYes;
  ws().sendMessage(trace->getWindow(), plat::kMsgChar, 18, 0);
  EXPECT_EQ(trace->text(), "");
  EXPECT_EQ(trace->textHeight(), 0);
  EXPECT_EQ(boxes, 2);
  plat::setMessageBoxHandler(nullptr, nullptr);
}

TEST_F(ZamTraceWindowTest, ScrollStaysWithinItsRange) {
  ZamTraceWindow* trace = display->getTraceWindow();
  std::string lines;
  // Twenty lines are more than the window can show, which the positive range checks before any
  // scrolling is tried.
  for (int i = 0; i < 20; ++i) lines += "line\n";
  trace->addText(lines.c_str());
  int range = trace->rangeY();
  EXPECT_GT(range, 0);
  EXPECT_EQ(trace->scrollY(), range);                             // the end of the text is shown
  ws().sendMessage(trace->getWindow(), plat::kMsgVScroll, 6, 0);  // top
  EXPECT_EQ(trace->scrollY(), 0);
  ws().sendMessage(trace->getWindow(), plat::kMsgVScroll, 0, 0);  // a line up from the top
  EXPECT_EQ(trace->scrollY(), 0);
  // The low 16 bits hold the scroll request and the bits above them the position. A position of
  // 5000 lies past the end and is held to the range.
  ws().sendMessage(trace->getWindow(), plat::kMsgVScroll, 4 | (5000 << 16), 0);
  EXPECT_EQ(trace->scrollY(), range);
}

TEST_F(ZamTraceWindowTest, SaveWritesTheWholeTextToTheChosenFile) {
  ZamTraceWindow* trace = display->getTraceWindow();
  trace->addText("first\r\nsecond\n");
  ScratchDirectory dir;
  // Static because a lambda used as a plain function pointer cannot capture; it also lets the test
  // change the path later without installing a new handler.
  static std::string chosen;
  chosen = dir.file("trace.log");
  plat::setFileDialogHandler(
      [](const plat::FileDialogRequest& request, void*) -> std::optional<std::string> {
        EXPECT_TRUE(request.save);
        EXPECT_EQ(request.filters.at(0).second, "*.log");
        return chosen;
      },
      nullptr);
  ws().sendMessage(trace->getWindow(), plat::kMsgChar, 19, 0);
  // Opened in binary mode so that line ends are compared byte for byte, with the carriage return
  // already dropped.
  std::ifstream in(chosen, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), "first\nsecond\n");
  // A file that cannot be written gives a warning box.
  chosen = dir.file("no/such/dir/trace.log");
  // The directory in the new path does not exist, so opening the file must fail, and exactly one
  // warning is expected.
  boxes = 0;
  plat::setMessageBoxHandler(
      [](const std::string& text, const std::string& title, unsigned, void*) {
        EXPECT_EQ(title, "ORZO VISTRA Warning");
        EXPECT_NE(text.find("Can't write in file"), std::string::npos);
        ++boxes;
        return plat::kMessageBoxAnswerOk;
      },
      nullptr);
  trace->save();
  EXPECT_EQ(boxes, 1);
  plat::setMessageBoxHandler(nullptr, nullptr);
  plat::setFileDialogHandler(nullptr, nullptr);
}

TEST_F(ZamTraceWindowTest, ShownTextPutsInkOnTheWindow) {
  ZamTraceWindow* trace = display->getTraceWindow();
  trace->addText("MMMM\n");
  trace->show(plat::kShowNormal);
  ZamDispatchPending();
  // Counts the pixels that are not white in the area of the four letters. Any ink will do, so the
  // test does not depend on the shapes of the font.
  int ink = 0;
  for (int y = 0; y < trace->lineHeight(); ++y)
    for (int x = 0; x < 4 * trace->charWidth(); ++x)
      if (ws().windowPixel(trace->getWindow(), x, y) != plat::rgb(255, 255, 255)) ++ink;
  EXPECT_GT(ink, 0);
  // A point below the only line of text must still be background.
  EXPECT_EQ(ws().windowPixel(trace->getWindow(), 150, trace->lineHeight() + 5), plat::rgb(255, 255, 255));
}

}  // namespace
