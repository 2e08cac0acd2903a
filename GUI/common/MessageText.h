#pragma once
// A message formatted printf-like into a text of its own length, so that a long file
// path is shown whole and never overruns a buffer.

#include <string>

std::string formatMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
