/*
 * Runs panel texts through a new container, either to catch the first report of a refused entry or
 * to get a good text written out again.
 */
#include "PanelTextFixture.h"

#include "PanelBoard.h"

#include <sstream>

std::string firstRefusedEntryReport(const char* head, const char* entry) {
  PanelBoard b;
  std::istringstream in(std::string(head) + "ZamObjects 1\n" + entry);
  EXPECT_FALSE(b.container->read(in));
  return b.errors.lines.empty() ? std::string() : b.errors.lines.front();
}

std::string panelWrittenBack(const std::string& text) {
  PanelBoard b;
  std::istringstream in(text);
  bool read = b.container->read(in);
  EXPECT_TRUE(read);
  EXPECT_TRUE(b.errors.lines.empty());
  // EXPECT_TRUE does not end the function, so a failed read has to leave here before the write.
  if (!read) return std::string();
  std::ostringstream out;
  b.container->write(out, "Wed Mar 04 09:19:17 1998");
  return out.str();
}
