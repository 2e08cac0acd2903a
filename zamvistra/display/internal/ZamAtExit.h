// Clean-ups run once at program exit.
//
// The toolkit's process-wide state has one owner, this exit routine, and one order of
// destruction, its list of clean-ups. The run-time's own destruction of statics would
// run before or after the routine depending on which was made first: a registry that
// objects use as they go (the live scroll-bar handlers, the panels of the applications,
// the menus being activated...) is therefore made on the heap on first use and never
// destroyed, so that the objects the clean-ups delete, and a display that outlives them,
// still find it whole. The process's end takes that memory back.
#pragma once

using ZamExitFunction = void (*)();

// Appends a clean-up (a function already listed is not added again). At exit
// the clean-ups run in list order; the small-block allocator is never freed.
void ZamAtExit(ZamExitFunction function);

// Makes sure the toolkit's exit routine is registered with the run-time
// library's exit processing (done by the first ZamAtExit and by the allocator).
void ZamRegisterExitRoutine();
