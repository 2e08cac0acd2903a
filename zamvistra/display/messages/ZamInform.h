// Two more ways into the toolkit's error sink (ZamErrorHandler.h): an information box
// under a title of its own, and a line for the trace output alone.
#pragma once

#include "zamvistra/display/messages/ZamErrorHandler.h"

// ZamPrint's information box under a title of its own (ZamPrint's is one blank).
void ZamInform(const char* title, const char* format, ...) ZAM_PRINTF_LIKE(2, 3);
// A line for the trace output, never a box: the trace window while tracing is on, else
// the standard error stream.
void ZamTrace(const char* format, ...) ZAM_PRINTF_LIKE(1, 2);
