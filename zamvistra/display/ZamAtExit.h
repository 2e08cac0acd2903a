// Clean-ups run once at program exit.
#pragma once

using ZamExitFunction = void (*)();

// Appends a clean-up (a function already listed is not added again). At exit
// the clean-ups run in list order, then the small-block allocator's blocks are
// freed.
void ZamAtExit(ZamExitFunction function);

// Makes sure the toolkit's exit routine is registered with the run-time
// library's exit processing (done by the first ZamAtExit and by the allocator).
void ZamRegisterExitRoutine();
