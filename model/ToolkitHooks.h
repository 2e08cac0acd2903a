#pragma once
// The toolkit services the model calls: printing a message for the user (with a title of
// its own or the toolkit's) and ending the program. The model must link and be tested without the toolkit, so it calls them
// through replaceable hooks; the application installs the toolkit's own at start-up.

using PrintHook = void (*)(const char* message);
using ExitHook = void (*)(int status);
using NoticeHook = void (*)(const char* title, const char* message);

// Installs the hooks; a null pointer restores the default (standard error, std::exit).
void setToolkitHooks(PrintHook print, ExitHook exit);

// Shows a message through the installed print hook.
void toolkitPrint(const char* message);

// Installs the hook that shows a message under a title; a null pointer restores the
// default, the print hook with the message alone.
void setToolkitNoticeHook(NoticeHook notice);
void toolkitNotice(const char* title, const char* message);

// Ends the program through the installed exit hook. When a hook returns (as a test's
// does), the caller continues, so callers return right after this call.
void toolkitExit(int status);
