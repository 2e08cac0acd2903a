/*
 * Routes the model's messages and its exit through function pointers shared by the whole program.
 * The print and exit pointers are never null, so they are called untested; a null notice pointer
 * means printing the message without its title.
 */
#include "model/ToolkitHooks.h"

#include <cstdio>
#include <cstdlib>

namespace {

void printToStandardError(const char* message) { std::fprintf(stderr, "%s\n", message); }

void exitProcess(int status) { std::exit(status); }

PrintHook printHook = printToStandardError;
ExitHook exitHook = exitProcess;
NoticeHook noticeHook = nullptr;

}  // namespace

// Both hooks are replaced together: passing null for one resets it to its default.
void setToolkitHooks(PrintHook print, ExitHook exit) {
  printHook = print != nullptr ? print : printToStandardError;
  exitHook = exit != nullptr ? exit : exitProcess;
}

void toolkitPrint(const char* message) { printHook(message != nullptr ? message : ""); }

void setToolkitNoticeHook(NoticeHook notice) { noticeHook = notice; }

void toolkitNotice(const char* title, const char* message) {
  if (noticeHook != nullptr)
    noticeHook(title != nullptr ? title : "", message != nullptr ? message : "");
  else
    toolkitPrint(message);
}

void toolkitExit(int status) { exitHook(status); }
