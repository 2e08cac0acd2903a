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

// Reads the kernel's whole output at once through the one reader of its output
// (KernelOutputReader, which says how each kind of output is answered); exitStatus is the
// kernel's.
KernelAnswer readKernelOutput(const std::string& output, int exitStatus, Link& link);

// True when text holds a whole end record: a line "#50", four lines, then "#95".
bool hasEndRecord(const std::string& text);

// The messages of a kernel that wrote results without its end record, that a signal
// ended (its number and name), and that was ended at its time limit.
std::string missingEndRecordText();
std::string kernelSignalText(int signalNumber);
std::string kernelTimeLimitText(int seconds);
