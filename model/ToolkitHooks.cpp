#include "model/ToolkitHooks.h"

#include <cstdio>
#include <cstdlib>

namespace {

void printToStandardError(const char* message) { std::fprintf(stderr, "%s\n", message); }

void exitProcess(int status) { std::exit(status); }

PrintHook printHook = printToStandardError;
ExitHook exitHook = exitProcess;

}  // namespace

void setToolkitHooks(PrintHook print, ExitHook exit) {
  printHook = print != nullptr ? print : printToStandardError;
  exitHook = exit != nullptr ? exit : exitProcess;
}

void toolkitPrint(const char* message) { printHook(message != nullptr ? message : ""); }

void toolkitExit(int status) { exitHook(status); }
