#include "platform/InputFile.h"

#include "platform/ScratchDirectory.h"

#include "NonRegularFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>
#include <string>

namespace {

// Bytes of every value, far more of them than the stream buffers at a time.
std::string sampleBytes() {
  std::string bytes;
  for (int i = 0; i < 100000; ++i) bytes.push_back(static_cast<char>((i * 7 + i / 256) & 0xFF));
  return bytes;
}

TEST(InputFileTest, ReadsTheBytesAsTheyStand) {
  ScratchDirectory dir;
  const std::string bytes = sampleBytes() + "\r\n\x1A\r";
  plat::InputFile file(plat::SystemPath::fromText(dir.write("f", bytes)));
  ASSERT_TRUE(file.isOpen());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), bytes);
}

// Reads of every size, small ones through the buffer and large ones past it, and the
// positions seeking and telling give, as the kernel's data files are read.
TEST(InputFileTest, ReadsAndSeeksAsAFileStreamDoes) {
  ScratchDirectory dir;
  const std::string bytes = sampleBytes();
  plat::InputFile file(plat::SystemPath::fromText(dir.write("f", bytes)));
  std::string got(3, '\0');
  ASSERT_TRUE(file.read(&got[0], 3));
  EXPECT_EQ(got, bytes.substr(0, 3));
  EXPECT_EQ(file.tellg(), 3);
  EXPECT_EQ(file.peek(), static_cast<unsigned char>(bytes[3]));
  got.assign(70000, '\0');
  ASSERT_TRUE(file.read(&got[0], 70000));
  EXPECT_EQ(got, bytes.substr(3, 70000));
  EXPECT_EQ(file.tellg(), 70003);
  EXPECT_EQ(file.get(), static_cast<unsigned char>(bytes[70003]));

  struct Seek {
    std::streamoff offset;
    std::ios_base::seekdir way;
    std::streamoff reached;
  } seeks[] = {
      {12345, std::ios_base::beg, 12345}, {-45, std::ios_base::cur, 12311}, {100, std::ios_base::cur, 12422},
      {0, std::ios_base::beg, 0},         {-10, std::ios_base::end, 99990},
  };
  // Before each seek one byte is taken (and ten read after the one before): something is
  // buffered, and the position is the stream's, not the system's.
  for (const Seek& s : seeks) {
    SCOPED_TRACE(s.reached);
    file.get();
    file.seekg(s.offset, s.way);
    ASSERT_TRUE(file);
    EXPECT_EQ(file.tellg(), s.reached);
    got.assign(10, '\0');
    ASSERT_TRUE(file.read(&got[0], 10));
    EXPECT_EQ(got, bytes.substr(static_cast<std::size_t>(s.reached), 10));
  }
  // Past the end a read comes short and fails.
  file.seekg(-4, std::ios_base::end);
  got.assign(10, '\0');
  EXPECT_FALSE(file.read(&got[0], 10));
  EXPECT_EQ(file.gcount(), 4);
}

TEST(InputFileTest, OpensAgainAndClosesAsAFileStreamDoes) {
  ScratchDirectory dir;
  plat::InputFile file;
  EXPECT_FALSE(file.isOpen());
  file.close();
  EXPECT_TRUE(file.fail()) << "closing what is not open";
  file.open(plat::SystemPath::fromText(dir.write("a", "first")));
  ASSERT_TRUE(file.isOpen());
  EXPECT_TRUE(file.good()) << "a good opening clears the state";
  std::string word;
  file >> word;
  EXPECT_EQ(word, "first");
  file.open(plat::SystemPath::fromText(dir.write("b", "second")));
  file >> word;
  EXPECT_EQ(word, "second");
  file.close();
  EXPECT_FALSE(file.fail());
  EXPECT_FALSE(file.isOpen());
  errno = 0;
  file.open(plat::SystemPath::fromText(dir.file("absent")));
  EXPECT_TRUE(file.fail());
  EXPECT_EQ(errno, ENOENT);
}

// Only a regular file opens: a named pipe is refused at once rather than waited on until
// some writer comes, a device before it is read, a directory before its first read fails.
TEST(InputFileTest, WhatIsNoRegularFileIsRefusedAtOnce) {
  ScratchDirectory dir;
  for (const SpecialKindCase& c : kSpecialKinds) {
    SCOPED_TRACE(c.name);
    PlantedSpecialFile planted(c.kind, dir.file("f.lsn"));
    ASSERT_TRUE(planted.made());
    errno = 0;
    plat::InputFile file(plat::SystemPath::fromText(planted.path()));
    EXPECT_EQ(errno, c.error);
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(file.fail());
    EXPECT_FALSE(planted.readerWaited());
  }
}

}  // namespace
