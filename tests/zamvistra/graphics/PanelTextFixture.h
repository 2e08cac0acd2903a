// Panel texts read into a fresh panel, for the read and write tests.
#pragma once

#include <string>

// Reads `head`, then a one-object list holding `entry`, into a fresh panel;
// the read must fail. Returns the first report made, or "" when none was.
std::string firstRefusedEntryReport(const char* head, const char* entry);

// Reads `text` into a fresh panel, which must succeed without a report, and
// returns the panel written back ("" when the read failed).
std::string panelWrittenBack(const std::string& text);
