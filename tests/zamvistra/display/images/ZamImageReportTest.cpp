/*
 * Collects messages in a report, sends them to a display and checks the lines that reach the error
 * handler. Texts starting with "&" are looked up and completed with a number or the file name;
 * other texts pass unchanged.
 */
#include "zamvistra/display/images/ZamImageReport.h"

#include "zamvistra/display/ErrorRecorder.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ZamImageReportTest, KeysAreCompletedAndTextsPassedOn) {
  ErrorRecorder recorder;
  ZamDisplay display;
  ZamImageReport report;
  report.error("&ZamRMBBadFormatError");
  report.error("&ZamBRUnColIdxError", 7);
  report.warning("ZamReadPBMBitmap: bad values");
  // The percent sign must survive, so the text may not be used as a format string.
  report.error("ZamGifFile() - 100% wrong");
  // An unknown key is still sent, followed by the file name.
  report.error("&ZamNoSuchKey");
  report.send(&display, "arrow.xbm");
  const std::vector<std::string> expected = {
      "E:Bad format in bitmap file arrow.xbm", "E:Unknown colour index 7",  "W:ZamReadPBMBitmap: bad values",
      "E:ZamGifFile() - 100% wrong",           "E:&ZamNoSuchKey arrow.xbm",
  };
  EXPECT_EQ(recorder.lines, expected);
  EXPECT_TRUE(report.hasError());
  EXPECT_EQ(report.firstError(), "&ZamRMBBadFormatError");
}

TEST(ZamImageReportTest, WarningsAloneAreNoError) {
  ZamImageReport report;
  report.warning("ZamReadPBMBitmap: bad value");
  EXPECT_FALSE(report.hasError());
  EXPECT_EQ(report.firstError(), "");
}
