#pragma once
// What the kernel's whole output says to the windowed program: its results read into the
// link, or the message of its error.

#include <string>

class Link;

// Results of a link computation; the message says more.
enum class Computation {
  done,
  linkUnreadable,     // the link file cannot be read
  linkIncomplete,     // the catalogues lack what the link names
  inputRefused,       // the input text cannot be written (an antenna cannot be read)
  kernelNotStarted,   // the kernel program could not be started
  kernelFailed,       // the kernel reported an error or gave no results
  resultsUnreadable,  // the result text could not be read
  notSaved,           // computed, but the link file could not be written
  outOfMemory         // memory ran out on this side
};

// What the kernel's output says: results read into the link, or why not.
struct KernelAnswer {
  Computation result = Computation::kernelFailed;
  std::string message;
};

// Reads the kernel's whole output as the windowed program does: progress lines are
// skipped; an error record ("#50") before any result gives its message line; after the
// line "#40" the rest is the result text, parsed into the link (whose resultsValid then
// tells whether it was read whole). exitStatus is the kernel's, shown when it said
// nothing; a kernel that ends with an error after its results is an error too, and so
// are results without the end record ("#50" ... "#95") the kernel always writes last: a
// kernel that died after its last result line did not succeed.
KernelAnswer readKernelOutput(const std::string& output, int exitStatus, Link& link);

// True when text holds a whole end record: a line "#50", four lines, then "#95".
bool hasEndRecord(const std::string& text);

// The messages of a kernel that wrote results without its end record, that a signal
// ended (its number and name), and that was ended at its time limit.
std::string missingEndRecordText();
std::string kernelSignalText(int signalNumber);
std::string kernelTimeLimitText(int seconds);
