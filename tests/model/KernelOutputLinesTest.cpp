/*
 * Gives KernelOutputLines text in pieces and takes whole lines out of it, then the rest that
 * follows them. A line comes out once its end has arrived, whether LF or CRLF, and a line past the
 * limit comes out cut.
 */
#include "model/KernelOutputLines.h"

#include <gtest/gtest.h>

#include <string>

TEST(KernelOutputLinesTest, WholeLinesComeWithoutTheirEndsAsTheyArrive) {
  KernelOutputLines lines;
  std::string line;
  lines.append("#60\r\nEtude du ");
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(line, "#60");
  EXPECT_FALSE(lines.next(line));
  lines.append("chemin 02 : 2F\r\n\nplain\n#40\r\nrest");
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(line, "Etude du chemin 02 : 2F");
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(line, "");
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(line, "plain");
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(line, "#40");
  EXPECT_EQ(lines.takeRest(), "rest");
  EXPECT_EQ(lines.rest(), "");
}

TEST(KernelOutputLinesTest, ALongLineIsCutAtTheLimitAndTheNextLineFollows) {
  const std::size_t limit = KernelOutputLines::kLongestLine;
  // Lengths at the limit and just past it show where cutting starts; the surplus is dropped up to
  // the line end, so "next" comes out whole.
  for (std::size_t length : {limit, limit + 1, limit + 2, std::size_t{5000}}) {
    SCOPED_TRACE(length);
    KernelOutputLines lines;
    std::string line;
    // In pieces, as a pipe gives it.
    const std::string text(length, 'a');
    for (std::size_t at = 0; at < text.size(); at += 100) lines.append(text.substr(at, 100));
    lines.append("\r\nnext\r\n");
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, std::string(std::min(length, limit), 'a'));
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, "next");
    EXPECT_LE(lines.rest().size(), limit + 1);
  }
}

TEST(KernelOutputLinesTest, WhatFollowsAWholeLineIsKeptWholeForTheResults) {
  KernelOutputLines lines;
  std::string line;
  // No line end follows these 2000 bytes, so they are not a line and must come back in full.
  lines.append("#40\r\n" + std::string(2000, 'r'));
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(lines.takeRest().size(), 2000u);
}
