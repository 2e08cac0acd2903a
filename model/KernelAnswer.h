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
  notSaved            // computed, but the link file could not be written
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
// nothing; a kernel that ends with an error after its results is an error too.
KernelAnswer readKernelOutput(const std::string& output, int exitStatus, Link& link);
