/*
 * Feeds a container a panel text with one bad object entry and hands back the first error it
 * reported.
 */
#include "PanelEntryFixture.h"

#include "PanelBoard.h"

#include <sstream>

std::string firstRefusedEntryReport(const char* head, const char* entry) {
  PanelBoard b;
  std::istringstream in(std::string(head) + "ZamObjects 1\n" + entry);
  EXPECT_FALSE(b.container->read(in));
  return b.errors.lines.empty() ? std::string() : b.errors.lines.front();
}
