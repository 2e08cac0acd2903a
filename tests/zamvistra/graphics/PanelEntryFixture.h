// Reads a panel holding one object entry that must be refused.
#pragma once

#include <string>

// Reads `head`, then a one-object list holding `entry`, into a fresh panel;
// the read must fail. Returns the first report made, or "" when none was.
std::string firstRefusedEntryReport(const char* head, const char* entry);
