#pragma once
// One link of the run: read it, prepare it, study it and write its results.

#include "kernel/run/Ombrel.h"
#include "kernel/text/InputText.h"
#include "kernel/text/lectureAntenne.h"

#include <ostream>
#include <string>

namespace kernel {

struct KernelState;

// The memos a link shares between its two studies, all kept by a run: the maps' values at its
// reflection points, its paths' medians by hour, its receiver's noise, its ground wave. Without
// one, each study computes its own values, and the link's results are the same to the last digit.
struct MemosLiaison {
  bool medianes = true;
  bool chemins = true;
  bool bruit = true;
  bool ondeSol = true;
};

// What the run keeps from one link to the next.
struct RunMemory {
  int mois = 0;             // month of the maps in memory (0: none)
  int ir5 = 0;              // IR5 of the maps in memory
  AntennaMemory emission;   // the previous transmitting antenna
  AntennaMemory reception;  // the previous receiving antenna
  MemosLiaison memos;       // the memos its links keep
};

// Reads the next link from text and computes it; the trace goes through etat.trace, the
// result text to result (named resultName in messages).
void calculLiaison(KernelState& etat, InputText& text, RunMemory& memory, std::ostream& result,
                   const std::string& resultName, const RunEnvironment& env);

}  // namespace kernel
