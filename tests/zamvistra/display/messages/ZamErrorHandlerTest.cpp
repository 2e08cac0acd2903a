/*
 * Checks where errors, warnings, prints, informs and trace lines end up: a message box, the trace
 * callback or standard error. Boxes are caught by MessageBoxRecorder, and SystemDirectory supplies
 * the vistra.ini that decides whether warnings show. The trace switch and the installed handler
 * are global, so each test that changes them puts them back before it ends.
 */
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include "zamvistra/display/MessageBoxRecorder.h"
#include "zamvistra/display/SystemDirectory.h"
#include "zamvistra/display/messages/ZamInform.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The callback argument is the string to extend, so that string must outlive the tracing.
void appendTo(const char* text, void* trace) { *static_cast<std::string*>(trace) += text; }

// Both messages are sent, yet only one box is recorded: without an ini entry the warning is
// dropped.
TEST(ZamErrorHandlerTest, ErrorsShowAStopBoxAndWarningsStaySilentByDefault) {
  SystemDirectory system;
  MessageBoxRecorder recorder;
  ZamError("ZamDisplay::dupFont: font alias %s already used", "button");
  ZamWarning("a warning %d", 1);
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].text, "ZamDisplay::dupFont: font alias button already used");
  EXPECT_EQ(recorder.boxes[0].title, "OrzoVistra Error");
  EXPECT_EQ(recorder.boxes[0].style, plat::kMessageBoxIconStop);
}

TEST(ZamErrorHandlerTest, WarningsShowWhenTheIniFileAsksForThem) {
  SystemDirectory system;
  // Written before the first message, so the setting can be found when the warning is raised.
  system.dir.write("vistra.ini", "[OrzoVistra]\nWarnings=TRUE\n");
  MessageBoxRecorder recorder;
  ZamWarning("careful");
  ZamPrint("note %s", "this");
  ASSERT_EQ(recorder.boxes.size(), 2u);
  EXPECT_EQ(recorder.boxes[0].title, "OrzoVistra Warning");
  EXPECT_EQ(recorder.boxes[0].style, plat::kMessageBoxIconExclamation);
  EXPECT_EQ(recorder.boxes[1].text, "note this");
  EXPECT_EQ(recorder.boxes[1].title, " ");
  EXPECT_EQ(recorder.boxes[1].style, plat::kMessageBoxIconInformation);
}

TEST(ZamErrorHandlerTest, TraceTakesEverythingAndShowsNoBox) {
  SystemDirectory system;
  MessageBoxRecorder recorder;
  std::string trace;
  ZamSetTrace(true, appendTo, &trace);
  ZamError("e");
  ZamWarning("w");
  ZamPrint("p");
  ZamSetTrace(false, nullptr, nullptr);
  // Each message is followed by a line feed of its own, and the three kinds arrive in calling
  // order without any mark of their kind.
  EXPECT_EQ(trace, "e\nw\np\n");
  EXPECT_TRUE(recorder.boxes.empty());
}

// An information box under a title of its own; a trace line never shows a box: it goes to
// the trace when tracing is on, else to the standard error stream.
TEST(ZamErrorHandlerTest, InformHasItsTitleAndTraceLinesShowNoBox) {
  SystemDirectory system;
  MessageBoxRecorder recorder;
  ZamInform("Halvane", "note %d", 2);
  // Standard error is captured only around the first trace line, which is sent while tracing is
  // off.
  testing::internal::CaptureStderr();
  ZamTrace("line %d", 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "line 1\n");
  ASSERT_EQ(recorder.boxes.size(), 1u);
  EXPECT_EQ(recorder.boxes[0].text, "note 2");
  EXPECT_EQ(recorder.boxes[0].title, "Halvane");
  EXPECT_EQ(recorder.boxes[0].style, plat::kMessageBoxIconInformation);
  std::string trace;
  ZamSetTrace(true, appendTo, &trace);
  ZamTrace("line %d", 2);
  ZamSetTrace(false, nullptr, nullptr);
  EXPECT_EQ(trace, "line 2\n");
  EXPECT_EQ(recorder.boxes.size(), 1u);
}

TEST(ZamErrorHandlerTest, LongMessagesAreCutTo511Characters) {
  std::string trace;
  ZamSetTrace(true, appendTo, &trace);
  // The text is passed through "%s", so the limit is applied to the formatted result and not to
  // the format.
  ZamError("%s", std::string(2000, 'x').c_str());
  ZamSetTrace(false, nullptr, nullptr);
  EXPECT_EQ(trace.size(), 512u);  // 511 characters and the line feed
}

// Counts deletions through a pointer to the test's variable, because a member would be gone
// together with the handler.
class CountingHandler : public ZamErrorHandler {
 public:
  explicit CountingHandler(int* deleted) : deleted_(deleted) {}
  ~CountingHandler() override { ++*deleted_; }
  void error(const char* text) override { last = text; }
  std::string last;

 private:
  int* deleted_;
};

TEST(ZamErrorHandlerTest, InstallingAHandlerDeletesTheOneBefore) {
  int deleted = 0;
  auto* first = new CountingHandler(&deleted);
  // The handler now belongs to the toolkit. The test may read it through its own pointer only
  // until the next one is installed.
  ZamSetErrorHandler(first);
  ZamError("to %s", "first");
  EXPECT_EQ(first->last, "to first");
  ZamSetErrorHandler(new CountingHandler(&deleted));
  EXPECT_EQ(deleted, 1);
  // Null removes and deletes the current handler, but a handler is still in place afterwards, so
  // callers need no null check.
  ZamSetErrorHandler(nullptr);
  EXPECT_EQ(deleted, 2);
  EXPECT_NE(ZamGetErrorHandler(), nullptr);
}

}  // namespace
