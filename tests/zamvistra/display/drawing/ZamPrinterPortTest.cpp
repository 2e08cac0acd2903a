#include "zamvistra/display/drawing/ZamPrinterPort.h"

#include "platform/Image.h"
#include "platform/LocaleText.h"
#include "platform/PdfPixels.h"
#include "platform/PrintDialog.h"
#include "platform/ScratchDirectory.h"
#include "platform/SteppedReader.h"
#include "zamvistra/display/ErrorRecorder.h"
#include "zamvistra/display/PrintAnswer.h"
#include "zamvistra/display/SystemDirectory.h"
#include "zamvistra/display/ZamDisplay.h"

#include "FileSizeLimit.h"
#include "NonRegularFiles.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <optional>

TEST(ZamPrinterPortTest, TheDialogChoosesThePdfFile) {
  {
    PrintAnswer cancel("ignored.pdf", plat::kOrientationPortrait, false);
    EXPECT_EQ(ZamChoosePrinter(true), nullptr);
  }
  PrintAnswer answer("/tmp/out,1.pdf", plat::kOrientationLandscape, true);
  EXPECT_STREQ(ZamChoosePrinter(true), "PDF,pdf,/tmp/out,1.pdf");
  EXPECT_STREQ(ZamChoosePrinter(false), "PDF,pdf,/tmp/out,1.pdf");
  EXPECT_EQ(answer.calls, 1);
}

TEST(ZamPrinterPortTest, RefusedOpeningsReportTheirErrors) {
  SystemDirectory system;
  ScratchDirectory dir;
  const std::string underFile = dir.write("plain", "x") + "/x.pdf";
  ZamDisplay display("PrinterPortTest");
  struct Case {
    const char* name;
    std::string printer;
    std::string line;
  };
  // A file that cannot be created is reported with the system's reason, as the save of a
  // link is.
  const Case cases[] = {
      {"no commas", "PDF", "E:Bad printer description \"PDF\""},
      {"empty", "", "E:Bad printer description \"\""},
      {"no file", "PDF,pdf,", "E:Bad printer description \"PDF,pdf,\""},
      {"no such folder", "PDF,pdf,/no/such/dir/x.pdf",
       "E:Cannot create the print file /no/such/dir/x.pdf: " + plat::systemErrorText(ENOENT)},
      {"folder is a file", "PDF,pdf," + underFile,
       "E:Cannot create the print file " + underFile + ": " + plat::systemErrorText(ENOTDIR)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorRecorder recorder;
    ZamPrinterPort port(&display);
    EXPECT_EQ(port.initDevice(c.printer.c_str(), nullptr), 0);
    EXPECT_EQ(port.isBad(), 1);
    EXPECT_EQ(port.newPage(), 0);
    EXPECT_EQ(recorder.lines, std::vector<std::string>{c.line});
  }
  ErrorRecorder recorder;
  ZamPrinterPort closed(&display);
  EXPECT_EQ(ZamGetPaperWidth(&closed), 0);
  EXPECT_EQ(ZamGetPaperHeight(&closed), 0);
  EXPECT_EQ(recorder.lines.size(), 2u);
  EXPECT_EQ(recorder.lines[0], "E:The paper size is known only while printing");
}

// A print file that takes the opening and refuses its bytes (a full disk may refuse only the
// last ones, at the close, or a page's as the next is started) is reported once with the
// system's reason, as one that cannot be created is, and not written, as a cancelled print's
// is not: only the print's temporary file goes, never a device named in its place.
TEST(ZamPrinterPortTest, AFileThatCannotBeWrittenIsReportedWithItsReasonAndRemoved) {
  SystemDirectory system;
  ScratchDirectory dir;
  ZamDisplay display("PrinterPortTest");
  ZamPalette* black =
      display.getPalette(nullptr, display.getColor("black"), nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  ASSERT_NE(black, nullptr);
  struct Case {
    const char* name;
    std::string file;
    rlim_t sizeLimit;  // bytes the process may write in a file; 0: no limit
    int shapes;        // a page of thousands of shapes outgrows the file's buffer
    bool turnPage;
    int reason;
    bool left;
  } const cases[] = {
      {"full device", "/dev/full", 0, 1, false, ENOSPC, true},
      {"file past the size limit", dir.path() + "/cut.pdf", 100, 1, false, EFBIG, false},
      {"a page turned past the size limit", dir.path() + "/turned.pdf", 100, 3000, true, EFBIG, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorRecorder recorder;
    ZamPrinterPort port(&display);
    {
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit != 0) limit.emplace(c.sizeLimit);
      ASSERT_EQ(port.initDevice(("PDF,pdf," + c.file).c_str(), nullptr), 1);
      ASSERT_EQ(display.initDump(&port), 1);
      for (int i = 0; i < c.shapes; ++i)
        port.fillRectangle(black,
                           ZamRect{i * 37 % 700, i * 53 % 1000, std::uint32_t(3 + i % 7), std::uint32_t(2 + i % 5)});
      if (c.turnPage) {
        EXPECT_EQ(port.newPage(), 0);
      }
      display.endDump();
    }
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"E:Cannot write the print file " + c.file + ": " +
                                                       plat::systemErrorText(c.reason)});
    struct stat status;
    EXPECT_EQ(::lstat(c.file.c_str(), &status) == 0, c.left);
  }
  struct stat device;
  ASSERT_EQ(::stat("/dev/full", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));
}

// A print into a named pipe whose reader is too slow for it is told in words of its own,
// the system's for a time out saying nothing of it: a reader that took nothing for the
// stall limit, and one that keeps taking a little but did not take everything within the
// wait limit. The pipe is left as it was. The reader and the print's clock are the test's
// (SteppedReader.h).
TEST(ZamPrinterPortTest, APrintWhoseReaderIsTooSlowIsToldInWords) {
  SystemDirectory system;
  ScratchDirectory dir;
  ZamDisplay display("PrinterPortTest");
  ZamPalette* black =
      display.getPalette(nullptr, display.getColor("black"), nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  ASSERT_NE(black, nullptr);
  const struct {
    const char* name;
    std::chrono::milliseconds pace;  // between two takes of 4 KiB
    std::size_t most;                // bytes taken before the reader stops
    const char* reason;
  } cases[] = {
      {"a reader that stops reading", std::chrono::milliseconds(0), 4096,
       "the program reading it has taken nothing for 2 s"},
      // A take every 1.5 s never stalls the print, whose page needs more than the four the
      // wait limit leaves room for.
      {"a reader too slow", std::chrono::milliseconds(1500), SteppedReader::kAll,
       "the program reading it has not taken it all in 5 s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir.file("fifo.pdf");
    PlantedSpecialFile pipe(SpecialKind::namedPipe, file);
    ASSERT_TRUE(pipe.made());
    SteppedReader reader(file, c.pace, c.most);
    ASSERT_TRUE(reader.isOpen());
    ErrorRecorder recorder;
    ZamPrinterPort port(&display);
    port.setReaderWait(&reader);
    ASSERT_EQ(port.initDevice(("PDF,pdf," + file).c_str(), nullptr), 1);
    ASSERT_EQ(display.initDump(&port), 1);
    for (int i = 0; i < 3000; ++i)
      port.fillRectangle(black,
                         ZamRect{i * 37 % 700, i * 53 % 1000, std::uint32_t(3 + i % 7), std::uint32_t(2 + i % 5)});
    display.endDump();
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"E:Cannot write the print file " + file + ": " + c.reason});
    struct stat status;
    ASSERT_EQ(::lstat(file.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
  }
}

TEST(ZamPrinterPortTest, PagesAreDrawnAtTheScreensSizeInsideTheArea) {
  SystemDirectory system;
  ScratchDirectory dir;
  std::string file = dir.path() + "/print.pdf";
  ZamDisplay display("PrinterPortTest");
  ZamPalette* black =
      display.getPalette(nullptr, display.getColor("black"), nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0);
  ASSERT_NE(black, nullptr);
  ErrorRecorder recorder;
  ZamPrinterPort port(&display);
  port.setOrientation(plat::kOrientationPortrait);  // whatever the dialog chose last
  const ZamRect area{10, 10, 100, 50};
  ASSERT_EQ(port.initDevice(("PDF,pdf," + file).c_str(), &area), 1);
  // A4 at 96 logical units per inch.
  EXPECT_EQ(ZamGetPaperWidth(&port), 794);
  EXPECT_EQ(ZamGetPaperHeight(&port), 1123);
  ASSERT_EQ(display.initDump(&port), 1);
  port.fillRectangle(black, ZamRect{0, 0, 200, 200});
  plat::Image* page = port.surface();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->getPixel(10, 10), plat::rgb(0, 0, 0));
  EXPECT_EQ(page->getPixel(109, 59), plat::rgb(0, 0, 0));
  EXPECT_EQ(page->getPixel(110, 30), plat::rgb(255, 255, 255));
  EXPECT_EQ(page->getPixel(5, 5), plat::rgb(255, 255, 255));

  ASSERT_EQ(port.newPage(), 1);
  page = port.surface();
  EXPECT_EQ(page->getPixel(50, 30), plat::rgb(255, 255, 255));
  port.fillRectangle(black, ZamRect{0, 0, 200, 200});
  EXPECT_EQ(page->getPixel(50, 30), plat::rgb(0, 0, 0));
  EXPECT_EQ(page->getPixel(150, 30), plat::rgb(255, 255, 255));  // the area clips the second page too

  // Half size on paper: the page in memory covers twice the logical units.
  ZamTransformer half(0.5, 0, 0, 0.5, 0, 0);
  port.setTransformer(&half);
  ASSERT_NE(port.surface(), nullptr);
  EXPECT_EQ(port.surface()->width(), 1588);
  EXPECT_EQ(port.surface()->height(), 2246);
  ASSERT_EQ(port.newPage(), 1);  // the third page has the first one's mapping and clip
  EXPECT_EQ(port.surface()->width(), 794);
  port.fillRectangle(black, ZamRect{0, 0, 200, 200});
  EXPECT_EQ(port.surface()->getPixel(150, 30), plat::rgb(255, 255, 255));
  display.endDump();
  EXPECT_EQ(port.isBad(), 1);
  EXPECT_TRUE(recorder.lines.empty());
  std::string pdf = PrintAnswer::contentOf(file);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_EQ(PrintAnswer::pageCount(file), 3);
}

TEST(ZamPrinterPortTest, OrientationAndAbortedDocuments) {
  SystemDirectory system;
  ScratchDirectory dir;
  std::string file = dir.path() + "/landscape.pdf";
  ZamDisplay display("PrinterPortTest");
  ZamPrinterPort port(&display);
  port.setOrientation(plat::kOrientationLandscape);
  ASSERT_EQ(port.initDevice(("PDF,pdf," + file).c_str(), nullptr), 1);
  EXPECT_EQ(port.paperWidth(), 1123);
  EXPECT_EQ(port.paperHeight(), 794);
  EXPECT_EQ(port.surface()->width(), 1123);
  port.abortDump();
  EXPECT_FALSE(port.isOpen());
  EXPECT_TRUE(PrintAnswer::contentOf(file).empty());
  std::string other = dir.path() + "/other.pdf";
  port.setOutputFileName(other.c_str());
  ASSERT_EQ(port.initDevice(("PDF,pdf," + file).c_str(), nullptr), 1);
  port.end();
  EXPECT_EQ(PrintAnswer::pageCount(other), 1);
}

// What is drawn through the port reaches the paper as shapes and text where the
// transformer puts it, inside the area: the file holds the text and no picture.
TEST(ZamPrinterPortTest, ThePaperTakesShapesAndTextWhereTheTransformerPutsThem) {
  if (!PdfPixels::available()) GTEST_FAIL() << "poppler-utils (pdftoppm, pdftotext, pdfimages) are not installed";
  SystemDirectory system;
  ScratchDirectory dir;
  const std::string file = dir.path() + "/shapes.pdf";
  ZamDisplay display("PrinterPortTest");
  ZamFont* font = display.getFont("Times New Roman", 14, 0);
  ASSERT_NE(font, nullptr);
  ZamPalette* black =
      display.getPalette(nullptr, display.getColor("black"), nullptr, nullptr, font, nullptr, 0, 0, 0, 0);
  ASSERT_NE(black, nullptr);
  ErrorRecorder recorder;
  ZamPrinterPort port(&display);
  port.setOrientation(plat::kOrientationPortrait);
  const ZamRect area{0, 0, 300, 100};
  ASSERT_EQ(port.initDevice(("PDF,pdf," + file).c_str(), &area), 1);
  const ZamTransformer twice(2, 0, 0, 2, 50, 100);
  port.setTransformer(&twice);
  ASSERT_EQ(display.initDump(&port), 1);
  port.fillRectangle(black, ZamRect{10, 10, 20, 10});
  port.fillRectangle(black, ZamRect{290, 10, 20, 10});  // half of it outside the area
  port.drawString(black, ZamPoint{10, 60}, "Temp\xE9rature \xE0 l'\xE9metteur : 12.5", -1, 1);
  display.endDump();
  EXPECT_TRUE(recorder.lines.empty());
  EXPECT_NE(PdfPixels::textOf(file).find("Temp\xE9rature \xE0 l'\xE9metteur : 12.5"), std::string::npos);
  EXPECT_TRUE(PdfPixels::picturesOf(file).empty());
  // On paper at 96 per inch: x' = 2 x + 50, y' = 2 y + 100.
  PdfPixels paper;
  ASSERT_TRUE(paper.render(file, dir.path() + "/shapes"));
  struct Probe {
    int x, y;
    std::uint32_t rgb;
  };
  static const Probe probes[] = {{72, 122, 0x000000}, {108, 138, 0x000000}, {66, 122, 0xFFFFFF},  {114, 138, 0xFFFFFF},
                                 {72, 116, 0xFFFFFF}, {72, 144, 0xFFFFFF},  {640, 130, 0x000000}, {656, 130, 0xFFFFFF}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(paper.at(p.x, p.y), p.rgb);
  }
}
