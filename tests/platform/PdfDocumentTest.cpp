#include "platform/PdfDocument.h"

#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/PdfPixels.h"
#include "platform/ScratchDirectory.h"
#include "platform/SteppedReader.h"
#include "platform/UnprivilegedChild.h"

#include "FileSizeLimit.h"
#include "NonRegularFiles.h"

#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

namespace {

std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Device units of 1/96 inch from the corner of the paper.
const double kScreenUnits[6] = {0.75, 0, 0, 0.75, 0, 0};

// A picture of noise, which no compression shrinks.
plat::Image noiseOf(int side) {
  plat::Image noise(side, side);
  std::uint32_t seed = 1;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) noise.setPixel(x, y, (seed = seed * 1103515245u + 12345u) >> 8 & 0xFFFFFF);
  return noise;
}

// True when a temporary file of a print is left anywhere under the folder.
bool temporaryLeftUnder(const std::string& folder) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.path().filename().string().rfind(".save-", 0) == 0) return true;
  return false;
}

// The reader of a named pipe, there from its making, that goes away without reading: what
// is written next has no one to take it.
class LeavingReader {
 public:
  explicit LeavingReader(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~LeavingReader() { leave(); }
  LeavingReader(const LeavingReader&) = delete;
  LeavingReader& operator=(const LeavingReader&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  void leave() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The reader of a named pipe, there from its making, in a pipe as small as the system makes
// one, that takes a number of bytes and then holds the pipe without reading it (a reader that
// stopped reading) until it is let go, or until kPatience has passed, so that a writer that
// waits for ever fails the test rather than hang it; at the writer's end it goes at once.
// Whenever its thread runs, the writer is left waiting with a full pipe.
class StoppingReader {
 public:
  static constexpr std::chrono::seconds kPatience{20};

  StoppingReader(const std::string& path, std::size_t most)
      : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)), most_(most) {
    if (fd_ >= 0) ::fcntl(fd_, F_SETPIPE_SZ, 4096);
  }
  ~StoppingReader() {
    letGo();
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  StoppingReader(const StoppingReader&) = delete;
  StoppingReader& operator=(const StoppingReader&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  void start() {
    thread_ = std::thread([this] { take(); });
  }
  // Stops holding the pipe: it is closed.
  void letGo() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      letGo_ = true;
    }
    woken_.notify_all();
  }
  // What it took, once it has closed the pipe (let go first).
  std::string bytes() {
    letGo();
    if (thread_.joinable()) thread_.join();
    return bytes_;
  }

 private:
  void take() {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    char chunk[4096];
    while (bytes_.size() < most_ && std::chrono::steady_clock::now() < deadline) {
      const ssize_t n = ::read(fd_, chunk, std::min(sizeof chunk, most_ - bytes_.size()));
      if (n == 0) break;
      if (n > 0) {
        bytes_.append(chunk, std::size_t(n));
      } else {
        pollfd ready{fd_, POLLIN, 0};
        ::poll(&ready, 1, 100);
      }
    }
    if (bytes_.size() >= most_) {
      std::unique_lock<std::mutex> lock(mutex_);
      woken_.wait_until(lock, deadline, [this] { return letGo_; });
    }
    ::close(fd_);
    fd_ = -1;
  }

  int fd_;
  std::size_t most_;
  std::thread thread_;
  std::string bytes_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool letGo_ = false;
};

// The processor time the program has taken, all its threads together.
std::chrono::milliseconds processorTime() {
  timespec spent{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
  return std::chrono::milliseconds(std::int64_t(spent.tv_sec) * 1000 + spent.tv_nsec / 1000000);
}

std::vector<plat::PlacedGlyph> placedText(const plat::Font& font, const std::string& latin1, double x, double y) {
  std::vector<plat::PlacedGlyph> glyphs;
  for (char c : latin1) {
    const auto code = std::uint32_t(static_cast<unsigned char>(c));
    glyphs.push_back(plat::PlacedGlyph{code, x, y});
    x += font.advance(code);
  }
  return glyphs;
}

}  // namespace

// The pages reach the file wherever it stands: a new file, a named pipe that a reader holds
// (which it reads whole, and which stays a pipe), even one that reads slowly for longer than
// the stall limit as long as it keeps reading, or that takes a piece of the pages over
// longer than the stall limit, as long as bytes keep going, a file whose folder is renamed
// while the pages are written (it takes its place in that folder, under its new name, and
// no temporary file stays behind). Each reader takes only while the print waits for room,
// and the print counts its limits on the reader's clock (SteppedReader.h).
TEST(PdfDocumentTest, PagesOfPicturesMakeAPdfFile) {
  enum class Target { newFile, pipeWithAReader, pipeWithASlowReader, fileOfARenamedFolder };
  using std::chrono::milliseconds;
  constexpr milliseconds kPace{25};
  const struct {
    const char* name;
    Target target;
    int noiseSide;  // a picture of noise more than the pipe holds
    milliseconds stallLimit;
    milliseconds pace;  // between the reader's takes of 4 KiB
  } cases[] = {
      {"a new file", Target::newFile, 64, plat::PdfDocument::kStallLimit, kPace},
      {"a named pipe with a reader", Target::pipeWithAReader, 64, plat::PdfDocument::kStallLimit, milliseconds(0)},
      // About 19 takes: twice the stall limit in all, ten paces within it between two takes.
      {"a named pipe whose reader is slow", Target::pipeWithASlowReader, 160, 10 * kPace, kPace},
      // The pages go down in pieces of up to 16 KiB, four times what the pipe holds: one
      // piece waits for three takes or more, longer than the stall limit, and the whole
      // about two seconds, within the wait limit.
      {"a named pipe whose reader takes a piece over longer than the stall limit", Target::pipeWithASlowReader, 160,
       10 * kPace, 4 * kPace},
      {"a file whose folder is renamed", Target::fileOfARenamedFolder, 64, plat::PdfDocument::kStallLimit, kPace}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const plat::Image noise = noiseOf(c.noiseSide);
    ScratchDirectory dir;
    std::filesystem::create_directory(dir.file("folder"));
    std::string path = dir.file("folder/pages.pdf");
    std::optional<PlantedSpecialFile> pipe;
    std::optional<SteppedReader> reader;
    if (c.target == Target::pipeWithAReader || c.target == Target::pipeWithASlowReader) {
      pipe.emplace(SpecialKind::namedPipe, path);
      ASSERT_TRUE(pipe->made());
      reader.emplace(path, c.pace);
      ASSERT_TRUE(reader->isOpen());
    }
    plat::PdfDocument document(c.stallLimit, plat::PdfDocument::kWaitLimit, reader ? &*reader : nullptr);
    plat::Image image(3, 2);
    image.fill(plat::rgb(255, 0, 0));
    document.image(image, plat::Box{0, 0, 3, 2}, 0, 0);  // nothing open: nothing happens
    ASSERT_TRUE(document.open(plat::SystemPath::fromText(path), true));
    if (c.target == Target::fileOfARenamedFolder) {
      ASSERT_EQ(std::rename(dir.file("folder").c_str(), dir.file("moved").c_str()), 0);
      path = dir.file("moved/pages.pdf");
    }
    EXPECT_DOUBLE_EQ(document.widthPoints(), plat::PdfDocument::kA4HeightPoints);
    EXPECT_DOUBLE_EQ(document.heightPoints(), plat::PdfDocument::kA4WidthPoints);
    document.image(image, plat::Box{0, 0, 3, 2}, 0, 0);
    EXPECT_TRUE(document.showPage());
    document.image(noise, plat::Box{0, 0, c.noiseSide, c.noiseSide}, 10, 10);
    EXPECT_TRUE(document.close()) << std::strerror(document.error());
    EXPECT_FALSE(document.isOpen());
    if (c.target == Target::pipeWithASlowReader) {
      EXPECT_GT(reader->elapsed().count(), c.stallLimit.count()) << "the reader was not slow enough to tell";
    }
    const std::string pdf = reader ? reader->all() : contentOf(path);
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_NE(pdf.find("/Count 2"), std::string::npos);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    struct stat status {};
    ASSERT_EQ(::lstat(path.c_str(), &status), 0);
    EXPECT_EQ(S_ISFIFO(status.st_mode), pipe.has_value());
    EXPECT_FALSE(temporaryLeftUnder(dir.path()));
  }
}

// The system's wait for room sleeps: on a pipe nobody reads it returns once its bound has
// passed, having taken next to no processor time, and on one with room at once.
TEST(PdfDocumentTest, TheSystemsWaitForRoomSleepsUntilThereIsRoom) {
  using std::chrono::milliseconds;
  const struct {
    const char* name;
    bool full;
    milliseconds bound;
  } cases[] = {{"a full pipe nobody reads", true, milliseconds(300)},
               {"a pipe with room", false, std::chrono::seconds(60)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
    const std::string chunk(4096, 'x');
    while (c.full && ::write(ends[1], chunk.data(), chunk.size()) > 0) {}
    plat::SystemReaderWait wait;
    const auto started = std::chrono::steady_clock::now();
    const milliseconds processorBefore = processorTime();
    EXPECT_TRUE(wait.forRoom(ends[1], c.bound));
    const auto took = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - started);
    if (c.full) {
      EXPECT_GE(took.count(), c.bound.count()) << "milliseconds the wait took: it ended with no room";
      EXPECT_LT((processorTime() - processorBefore).count(), took.count() / 4)
          << "milliseconds of processor time in a wait of " << took.count() << ": it spun";
    } else {
      EXPECT_LT(took.count(), c.bound.count() / 2) << "milliseconds the wait took: it went on with room";
    }
    ::close(ends[0]);
    ::close(ends[1]);
  }
}

// A file refused at its opening, or one whose writes fail on the way (a full disk may take
// the opening and refuse only the last bytes, at the close, or a page's as it is written):
// the document fails with the system's reason, the first one when cairo fails after it.
// Failed or discarded unclosed (a cancelled print), it removes the temporary file beside the
// path that took its pages, and nothing else: neither a device named as the file, nor the
// file the print was to replace, nor another renamed over the path while it was written,
// and that wherever the folder went meanwhile. A named pipe nobody reads is refused at once
// (ENXIO) instead of waited on, one whose reader goes away fails the print (EPIPE) without
// ending the program, so does one whose reader took 4 KiB and then stops reading without
// closing it (ETIMEDOUT, once nothing went for the stall limit, long before the reader lets
// it go, asleep meanwhile), so does one that keeps taking a little, never stopping for the
// stall limit, but too slowly for the page to go within the wait limit (ETIME, once the
// print has waited just that long on the reader's clock, SteppedReader.h), so does one
// whose wait for room fails (with the wait's reason, at once: it is not waited on again),
// and a file the user may not write is refused (checked without the super-user's rights
// over files, as a user prints); each stays as it was.
TEST(PdfDocumentTest, AFileThatCannotBeWrittenIsRefusedWithItsReason) {
  ScratchDirectory dir;
  std::filesystem::create_directory(dir.file("folder"));
  enum class Pipe { none, withoutReader, whoseReaderLeaves, whoseReaderStops, whoseReaderIsTooSlow, whoseWaitFails };
  constexpr std::chrono::milliseconds kStallLimit{300};
  constexpr std::chrono::milliseconds kWaitLimit{1000};
  // A third of the stall limit between two takes of 4 KiB: the page of noise takes some 66
  // of them, more than six times the wait limit.
  constexpr std::chrono::milliseconds kTooSlowPace{100};
  constexpr std::size_t kTakenBeforeStopping = 4096;
  constexpr std::filesystem::perms kAsMade = std::filesystem::perms::none;
  struct Case {
    const char* name;
    std::string path;
    rlim_t sizeLimit;  // bytes the process may write in a file; 0: no limit
    bool opens;
    bool noisyPage;  // a page of noise outgrows the file's buffer: its end fails
    int reason;
    const char* before;   // the path's bytes before the print; null: none
    const char* renamed;  // bytes of a file renamed over the path once it is open
    bool cancelled;       // discarded without being closed
    bool leftAfterDiscard;
    Pipe pipe;                    // a named pipe planted at the path
    std::filesystem::perms mode;  // of the file there before
    const char* folderRenamedTo;  // the path's folder renamed once the file is open
  } const cases[] = {
      {"no such folder", "/no/such/directory/x.pdf", 0, false, false, ENOENT, nullptr, nullptr, false, false,
       Pipe::none, kAsMade, nullptr},
      {"full device", "/dev/full", 0, true, false, ENOSPC, nullptr, nullptr, false, true, Pipe::none, kAsMade, nullptr},
      {"file past the size limit", dir.file("cut.pdf"), 100, true, false, EFBIG, nullptr, nullptr, false, false,
       Pipe::none, kAsMade, nullptr},
      {"a page past the size limit over an earlier file", dir.file("earlier.pdf"), 100, true, true, EFBIG, "earlier",
       nullptr, false, true, Pipe::none, kAsMade, nullptr},
      {"a cancelled print with another file renamed over its path", dir.file("renamed.pdf"), 0, true, false, 0, nullptr,
       "other", true, true, Pipe::none, kAsMade, nullptr},
      {"a named pipe nobody reads", dir.file("fifo.pdf"), 0, false, false, ENXIO, nullptr, nullptr, false, true,
       Pipe::withoutReader, kAsMade, nullptr},
      {"a named pipe whose reader goes away", dir.file("fifo.pdf"), 0, true, false, EPIPE, nullptr, nullptr, false,
       true, Pipe::whoseReaderLeaves, kAsMade, nullptr},
      {"a named pipe whose reader stops reading", dir.file("fifo.pdf"), 0, true, true, ETIMEDOUT, nullptr, nullptr,
       false, true, Pipe::whoseReaderStops, kAsMade, nullptr},
      {"a named pipe whose reader is too slow", dir.file("fifo.pdf"), 0, true, true, ETIME, nullptr, nullptr, false,
       true, Pipe::whoseReaderIsTooSlow, kAsMade, nullptr},
      {"a named pipe whose wait for room fails", dir.file("fifo.pdf"), 0, true, true, EIO, nullptr, nullptr, false,
       true, Pipe::whoseWaitFails, kAsMade, nullptr},
      {"a file of mode 0444", dir.file("readonly.pdf"), 0, false, false, EACCES, "earlier", nullptr, false, true,
       Pipe::none, std::filesystem::perms(0444), nullptr},
      {"a cancelled print whose folder is renamed", dir.file("folder/x.pdf"), 0, true, false, 0, nullptr, nullptr, true,
       false, Pipe::none, kAsMade, "moved"},
  };
  const plat::Image noise = noiseOf(300);
  const auto print = [&](const Case& c) {
    if (c.before != nullptr) std::ofstream(c.path, std::ios::binary) << c.before;
    if (c.mode != kAsMade) std::filesystem::permissions(c.path, c.mode);
    std::optional<PlantedSpecialFile> pipe;
    std::optional<LeavingReader> reader;
    if (c.pipe != Pipe::none) {
      pipe.emplace(SpecialKind::namedPipe, c.path);
      ASSERT_TRUE(pipe->made());
    }
    if (c.pipe == Pipe::whoseReaderLeaves) {
      reader.emplace(c.path);
      ASSERT_TRUE(reader->isOpen());
    }
    std::optional<StoppingReader> stopping;
    if (c.pipe == Pipe::whoseReaderStops) {
      stopping.emplace(c.path, kTakenBeforeStopping);
      ASSERT_TRUE(stopping->isOpen());
    }
    std::optional<SteppedReader> tooSlow;
    if (c.pipe == Pipe::whoseReaderIsTooSlow || c.pipe == Pipe::whoseWaitFails) {
      tooSlow.emplace(c.path, kTooSlowPace);
      ASSERT_TRUE(tooSlow->isOpen());
    }
    if (c.pipe == Pipe::whoseWaitFails) tooSlow->failWaits(EIO);
    plat::PdfDocument document(kStallLimit, kWaitLimit, tooSlow ? &*tooSlow : nullptr);
    bool closed = true;
    int closeErrno = 0;
    {
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit != 0) limit.emplace(c.sizeLimit);
      errno = 0;
      EXPECT_EQ(document.open(plat::SystemPath::fromText(c.path), false), c.opens);
      if (!c.opens) {
        EXPECT_EQ(errno, c.reason);
      }
      if (reader) reader->leave();
      if (stopping) stopping->start();
      if (c.renamed != nullptr) {
        ASSERT_EQ(std::rename(dir.write("other", c.renamed).c_str(), c.path.c_str()), 0);
      }
      if (c.folderRenamedTo != nullptr) {
        ASSERT_EQ(std::rename(dir.file("folder").c_str(), dir.file(c.folderRenamedTo).c_str()), 0);
      }
      if (c.noisyPage) {
        document.image(noise, plat::Box{0, 0, 300, 300}, 0, 0);
        const auto started = std::chrono::steady_clock::now();
        const std::chrono::milliseconds processorBefore = processorTime();
        const std::chrono::milliseconds clockBefore = tooSlow ? tooSlow->elapsed() : std::chrono::milliseconds(0);
        EXPECT_FALSE(document.showPage());
        EXPECT_EQ(document.error(), c.reason);
        if (stopping) {
          const auto waited =
              std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
          EXPECT_GE(waited, kStallLimit);
          EXPECT_LT(waited, StoppingReader::kPatience / 2) << "the print waited for the reader to let the pipe go";
          EXPECT_LT((processorTime() - processorBefore).count(), waited.count() / 4)
              << "milliseconds of processor time in a print that waited " << waited.count()
              << ": it spun while it waited for room";
        }
        if (c.pipe == Pipe::whoseReaderIsTooSlow) {
          EXPECT_EQ((tooSlow->elapsed() - clockBefore).count(), kWaitLimit.count())
              << "milliseconds the print waited for the slow reader, not its wait limit";
        }
        if (c.pipe == Pipe::whoseWaitFails) {
          EXPECT_EQ(tooSlow->failedWaits(), 1) << "the waits for room that failed";
        }
      }
      errno = 0;
      if (!c.cancelled) closed = document.close();
      closeErrno = errno;
    }
    if (c.pipe == Pipe::whoseReaderStops) {
      EXPECT_EQ(stopping->bytes().size(), kTakenBeforeStopping);
    }
    EXPECT_EQ(document.error(), c.reason);
    if (!c.cancelled) {
      EXPECT_FALSE(closed);
      EXPECT_FALSE(document.isOpen());
    }
    if (c.opens && !c.cancelled) {
      EXPECT_EQ(closeErrno, c.reason);
    }
    document.discard();
    EXPECT_FALSE(document.isOpen());
    struct stat status;
    EXPECT_EQ(::lstat(c.path.c_str(), &status) == 0, c.leftAfterDiscard);
    if (pipe) {
      EXPECT_TRUE(S_ISFIFO(status.st_mode));
      EXPECT_FALSE(pipe->writerWaited()) << "the print waited in the pipe's opening until it was let go";
    }
    const char* kept = c.renamed != nullptr ? c.renamed : c.before;
    if (kept != nullptr) {
      EXPECT_EQ(contentOf(c.path), kept);
    }
    if (c.mode != kAsMade) {
      EXPECT_EQ(std::filesystem::status(c.path).permissions(), c.mode);
    }
    EXPECT_FALSE(temporaryLeftUnder(dir.path()));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.mode != kAsMade) {
      EXPECT_TRUE(UnprivilegedChild::run([&] { print(c); })) << UnprivilegedChild::failed();
    } else {
      print(c);
    }
  }
  struct stat device;
  ASSERT_EQ(::stat("/dev/full", &device), 0);
  EXPECT_TRUE(S_ISCHR(device.st_mode));
}

// Each print of a document gets the whole wait limit to wait for its reader: printed a first
// time to a slow reader, which it waited for more than half of the limit, then a second time
// to one too slow for it, the document waits the whole limit again before it fails (ETIME),
// not what the first print left of it. The real limits, on the reader's clock
// (SteppedReader.h).
TEST(PdfDocumentTest, EachPrintOfADocumentGetsTheWholeWaitLimit) {
  using std::chrono::milliseconds;
  ScratchDirectory dir;
  const std::string path = dir.file("fifo.pdf");
  PlantedSpecialFile pipe(SpecialKind::namedPipe, path);
  ASSERT_TRUE(pipe.made());
  // A take of 4 KiB just within the stall limit each time: neither print ever stalls.
  constexpr milliseconds kPace{1900};
  SteppedReader reader(path, kPace);
  ASSERT_TRUE(reader.isOpen());
  plat::PdfDocument document(plat::PdfDocument::kStallLimit, plat::PdfDocument::kWaitLimit, &reader);
  // A small page: a few takes.
  ASSERT_TRUE(document.open(plat::SystemPath::fromText(path), false));
  document.image(noiseOf(48), plat::Box{0, 0, 48, 48}, 0, 0);
  EXPECT_TRUE(document.close()) << std::strerror(document.error());
  const milliseconds first = reader.elapsed();
  ASSERT_GT(first.count(), plat::PdfDocument::kWaitLimit.count() / 2) << "milliseconds the first print waited";
  EXPECT_NE(reader.all().find("%%EOF"), std::string::npos);
  // A page of noise, far more than the reader takes within the limit.
  reader.readOn(kPace);
  ASSERT_TRUE(document.open(plat::SystemPath::fromText(path), false));
  document.image(noiseOf(300), plat::Box{0, 0, 300, 300}, 0, 0);
  EXPECT_FALSE(document.close());
  EXPECT_EQ(document.error(), ETIME);
  EXPECT_EQ((reader.elapsed() - first).count(), plat::PdfDocument::kWaitLimit.count())
      << "milliseconds the second print waited";
}

// Text stays text: a reader finds it, French accents included, in the screen's font
// embedded in the file, and the page holds no picture.
TEST(PdfDocumentTest, TextIsKeptAsSearchableCharacters) {
  if (!PdfPixels::available()) GTEST_FAIL() << "poppler-utils (pdftotext, pdfimages) are not installed";
  ScratchDirectory dir;
  const std::string path = dir.path() + "/text.pdf";
  plat::FontRequest request;
  request.face = "Times New Roman";
  request.pixelHeight = 19;
  const std::shared_ptr<plat::Font> font = plat::Font::create(request);
  ASSERT_TRUE(font);
  plat::PdfDocument document;
  ASSERT_TRUE(document.open(plat::SystemPath::fromText(path), false));
  document.setDeviceMatrix(kScreenUnits);
  document.text(*font, placedText(*font, "R\xE9\x63\x65pteur : Dakar (14.75 ; -17.50)", 40, 60), 0);
  document.text(*font, placedText(*font, "Imprim\xE9 le 13/12/2026 \xE0 23:59", 40, 100), plat::rgb(0, 0, 255));
  ASSERT_TRUE(document.close());
  const std::string text = PdfPixels::textOf(path);
  EXPECT_NE(text.find("R\xE9\x63\x65pteur : Dakar (14.75 ; -17.50)"), std::string::npos) << text;
  EXPECT_NE(text.find("Imprim\xE9 le 13/12/2026 \xE0 23:59"), std::string::npos) << text;
  EXPECT_TRUE(PdfPixels::picturesOf(path).empty());
  // Ink where the first line is, at its size: 19 units high at 96 per inch.
  PdfPixels paper;
  ASSERT_TRUE(paper.render(path, dir.path() + "/text"));
  int inkRows = 0;
  for (int y = 30; y < 70; ++y) {
    bool ink = false;
    for (int x = 40; x < 340; ++x) ink = ink || paper.at(x, y) != 0xFFFFFF;
    inkRows += ink ? 1 : 0;
  }
  EXPECT_GE(inkRows, 14);
  EXPECT_LE(inkRows, 22);
}

// Shapes keep their place and colour; a clip keeps them inside it; a picture keeps the
// page where its coverage is 0.
TEST(PdfDocumentTest, ShapesClipsAndPicturesLandInDeviceUnits) {
  if (!PdfPixels::available()) GTEST_FAIL() << "poppler-utils (pdftoppm) are not installed";
  ScratchDirectory dir;
  const std::string path = dir.path() + "/shapes.pdf";
  plat::PdfDocument document;
  ASSERT_TRUE(document.open(plat::SystemPath::fromText(path), false));
  document.setDeviceMatrix(kScreenUnits);
  plat::Paint red;
  red.color = plat::rgb(255, 0, 0);
  document.setClip({{plat::Box{10, 10, 60, 60}}});
  document.fill([](cairo_t* cr) { cairo_rectangle(cr, 0, 0, 100, 40); }, true, red);
  document.setClip({});
  plat::Stroke line;
  line.width = 4;
  line.color = plat::rgb(0, 0, 255);
  document.stroke(
      [](cairo_t* cr) {
        cairo_move_to(cr, 100, 102);
        cairo_line_to(cr, 200, 102);
      },
      line);
  plat::Paint tiles;
  tiles.tileWidth = 8;
  tiles.tileHeight = 1;
  tiles.tile = {0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF000000u, 0xFF000000u, 0xFF000000u, 0xFF000000u};
  tiles.origin = plat::Point{300, 0};
  document.fill([](cairo_t* cr) { cairo_rectangle(cr, 300, 300, 32, 8); }, true, tiles);
  plat::Paint hatch;  // columns 7, 15, ... from the origin (0, 0)
  hatch.color = plat::rgb(255, 0, 0);
  hatch.hatch = plat::kHatchVertical;
  document.fill([](cairo_t* cr) { cairo_rectangle(cr, 300, 200, 32, 8); }, true, hatch);
  plat::Image picture(8, 8);
  picture.fill(plat::rgb(0, 0, 0));
  std::vector<std::uint8_t> coverage;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) coverage.push_back(x < 4 ? 255 : 0);
  document.image(picture, plat::Box{0, 0, 8, 8}, 400, 400, &coverage);
  ASSERT_TRUE(document.close());
  PdfPixels paper;
  ASSERT_TRUE(paper.render(path, dir.path() + "/shapes", false));
  struct Probe {
    int x, y;
    std::uint32_t rgb;
  };
  static const Probe probes[] = {{12, 12, 0xFF0000},   {58, 38, 0xFF0000},   {5, 5, 0xFFFFFF},     {70, 20, 0xFFFFFF},
                                 {30, 45, 0xFFFFFF},   {150, 101, 0x0000FF}, {150, 103, 0x0000FF}, {150, 98, 0xFFFFFF},
                                 {150, 106, 0xFFFFFF}, {301, 304, 0x00FF00}, {306, 304, 0x000000}, {310, 304, 0x00FF00},
                                 {311, 204, 0xFF0000}, {319, 204, 0xFF0000}, {315, 204, 0xFFFFFF}, {307, 204, 0xFFFFFF},
                                 {401, 404, 0x000000}, {406, 404, 0xFFFFFF}};
  for (const Probe& p : probes) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    EXPECT_EQ(paper.at(p.x, p.y), p.rgb);
  }
}

namespace {

// The samples of a binary PPM (P6) or PGM (P5) file of 8-bit values; empty when unreadable.
std::vector<std::uint8_t> samplesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int width = 0, height = 0, maximum = 0;
  in >> magic >> width >> height >> maximum;
  in.get();
  if (!in || (magic != "P5" && magic != "P6") || maximum != 255 || width <= 0 || height <= 0) return {};
  std::vector<std::uint8_t> samples(std::size_t(width) * std::size_t(height) * (magic == "P6" ? 3 : 1));
  in.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size()));
  return in ? samples : std::vector<std::uint8_t>{};
}

}  // namespace

// A picture's colours go to the paper premultiplied by their coverage, rounded to the
// nearest ((value x coverage + 127) / 255), and the file keeps them divided back with the
// coverage as the picture's mask: the red written out is what that rounding leaves.
TEST(PdfDocumentTest, APicturesColoursArePremultipliedByTheirCoverageRoundedToTheNearest) {
  if (!PdfPixels::available()) GTEST_FAIL() << "poppler-utils (pdfimages) are not installed";
  const struct {
    std::uint8_t red, coverage, written;
  } cases[] = {
      {200, 255, 200},  // opaque: as it is
      {200, 254, 200},  // 199.2: 199, divided back 200 (left as it is, 201)
      {200, 2, 255},    // 200 x 2 / 255 = 1.57: premultiplied 2, divided back 255
      {130, 100, 130},  // 50.98: 51, divided back 130
      {130, 101, 129},  // 51.49: 51, divided back 129
      {255, 1, 255},    // 1.00: 1
      {127, 1, 0},      // 0.498: 0
      {128, 1, 255},    // 0.502: 1
      {90, 0, 0},       // not covered
  };
  ScratchDirectory dir;
  const std::string path = dir.path() + "/alpha.pdf";
  plat::PdfDocument document;
  ASSERT_TRUE(document.open(plat::SystemPath::fromText(path), false));
  const int count = int(std::size(cases));
  plat::Image picture(count, 1);
  std::vector<std::uint8_t> coverage;
  for (int i = 0; i < count; ++i) {
    picture.setPixel(i, 0, plat::rgb(cases[i].red, 0, 0));
    coverage.push_back(cases[i].coverage);
  }
  document.image(picture, plat::Box{0, 0, count, 1}, 10, 10, &coverage);
  ASSERT_TRUE(document.close());
  const std::string base = dir.path() + "/alpha";
  ASSERT_EQ(std::system(("pdfimages '" + path + "' '" + base + "'").c_str()), 0);
  const std::vector<std::uint8_t> colours = samplesOf(base + "-000.ppm"), mask = samplesOf(base + "-001.ppm");
  ASSERT_EQ(colours.size(), std::size_t(3 * count));
  ASSERT_EQ(mask.size(), std::size_t(3 * count));  // grey, written as a colour picture
  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE(testing::Message() << int(cases[i].red) << " at " << int(cases[i].coverage));
    EXPECT_EQ(int(colours[std::size_t(3 * i)]), int(cases[i].written));
    EXPECT_EQ(int(mask[std::size_t(3 * i)]), int(cases[i].coverage));
  }
}

// A page is A4 upright, or turned a quarter in landscape, in points.
TEST(PdfDocumentTest, ALandscapePageIsA4TurnedAQuarter) {
  if (!PdfPixels::available()) GTEST_FAIL() << "poppler-utils (pdftoppm) are not installed";
  for (bool landscape : {false, true}) {
    SCOPED_TRACE(landscape);
    ScratchDirectory dir;
    const std::string path = dir.path() + "/page.pdf";
    plat::PdfDocument document;
    ASSERT_TRUE(document.open(plat::SystemPath::fromText(path), landscape));
    EXPECT_DOUBLE_EQ(document.widthPoints(), landscape ? 841.8898 : 595.2756);
    EXPECT_DOUBLE_EQ(document.heightPoints(), landscape ? 595.2756 : 841.8898);
    ASSERT_TRUE(document.close());
    // At 96 dots per inch, 210 x 297 mm is 794 x 1123 pixels.
    PdfPixels paper;
    ASSERT_TRUE(paper.render(path, dir.path() + "/page", false));
    EXPECT_EQ(paper.width, landscape ? 1123 : 794);
    EXPECT_EQ(paper.height, landscape ? 794 : 1123);
  }
}

// Hatch lines go through the middles of the pixels of the period of 8 from the hatch's
// origin: row 7, column 7, x = y falling and x + y = 7 rising; any style past the cross
// crosses both diagonals. With the origin at (3, 5), in a box whose corner lies on a
// multiple of 8, rows fall on 4, columns on 2, x - y on 6 and x + y on 7 (modulo 8). Without
// smoothing the renderer takes every pixel a diagonal line touches: the one it goes through
// and one on either side.
TEST(PdfDocumentTest, HatchLinesFallOnThePixelsOfThePeriodFromTheOrigin) {
  if (!PdfPixels::available()) GTEST_FAIL() << "poppler-utils (pdftoppm) are not installed";
  const struct {
    int hatch;
    const char* rows[8];
  } cases[] = {
      {plat::kHatchHorizontal,
       {"........", "........", "........", "........", "########", "........", "........", "........"}},
      {plat::kHatchVertical,
       {"..#.....", "..#.....", "..#.....", "..#.....", "..#.....", "..#.....", "..#.....", "..#....."}},
      {plat::kHatchFDiagonal,
       {".....###", "#.....##", "##.....#", "###.....", ".###....", "..###...", "...###..", "....###."}},
      {plat::kHatchBDiagonal,
       {"#.....##", ".....###", "....###.", "...###..", "..###...", ".###....", "###.....", "##.....#"}},
      {plat::kHatchCross,
       {"..#.....", "..#.....", "..#.....", "..#.....", "########", "..#.....", "..#.....", "..#....."}},
      {plat::kHatchCross + 1,
       {"#....###", "#....###", "##..####", "######..", ".####...", ".####...", "######..", "##..####"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hatch);
    ScratchDirectory dir;
    const std::string path = dir.path() + "/hatch.pdf";
    plat::PdfDocument document;
    ASSERT_TRUE(document.open(plat::SystemPath::fromText(path), false));
    document.setDeviceMatrix(kScreenUnits);
    plat::Paint hatch;
    hatch.color = plat::rgb(255, 0, 0);
    hatch.hatch = c.hatch;
    hatch.origin = plat::Point{3, 5};
    document.fill([](cairo_t* cr) { cairo_rectangle(cr, 96, 200, 16, 16); }, true, hatch);
    ASSERT_TRUE(document.close());
    PdfPixels paper;
    ASSERT_TRUE(paper.render(path, dir.path() + "/hatch", false));
    std::string drawn, expected;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) drawn += paper.at(96 + x, 200 + y) == 0xFF0000 ? '#' : '.';
      drawn += '\n';
      expected += std::string(c.rows[y % 8]) + c.rows[y % 8] + '\n';
    }
    EXPECT_EQ(drawn, expected);
  }
}
