#pragma once
// Everything the computing units of the kernel share for one run, in one context passed by
// reference (no globals): the link's parameters, its results, the antennas, the coefficient
// tables, the data directory and the outputs. A unit reads what it needs and fills its own
// results; physics routines should stay pure functions of the values taken from here.
// The state is large (about 1 MB): make it once per run on the heap (std::make_unique).

#include "kernel/data/cartesUsk.h"
#include "kernel/data/grilleGeomCor.h"
#include "kernel/data/grilleTerre.h"
#include "kernel/data/tableRS.h"
#include "kernel/noise/BruitAtmospherique.h"
#include "kernel/run/parametresLiaison.h"
#include "kernel/run/resultatsHoraires.h"
#include "kernel/run/resultatsMinutes.h"
#include "kernel/text/descriptionAntenne.h"

#include <ostream>
#include <string>

namespace kernel {

class BruitLiaison;
class MemoChemins;
class MemoMedianes;
class OndeSolLiaison;
class TraceOutput;

struct KernelState {
  parametresLiaison liaison;            // the link being computed
  resultatsHoraires horaires;           // hourly results of the link
  resultatsMinutes minutes;             // smoothed MUF/LUF curves of the link
  descriptionAntenne antenneEmission;   // transmitting antenna
  descriptionAntenne antenneReception;  // receiving antenna
  tableRS rs;                           // decile ratios of the link's month
  grilleGeomCor geomCor;                // corrected geomagnetic grid (loaded at start-up)
  grilleTerre terre;                    // ground-class series (loaded at start-up)
  cartesUsk usk;                        // ionospheric maps of the month and IR5
  BruitAtmospherique bruit;             // the month's atmospheric noise at the receiver (path study)
  std::string repertoireDonnees;        // data directory, "<kernel path>/data"
  TraceOutput* trace = nullptr;         // progress lines (always set during a run)
  std::ostream* debug = nullptr;        // debug lines of the path study (option "D" only)
  MemoMedianes* medianes = nullptr;     // the maps' values at the reflection points (during a link)
  MemoChemins* chemins = nullptr;       // the sky-wave paths' geometries and medians (during a link)

  // The receiver's noise that both studies share (during a link).
  const BruitLiaison* bruitLiaison = nullptr;
  // The ground wave that both studies share (during a link that has one), with the losses it
  // keeps per frequency: the residue series' roots are its costliest values.
  OndeSolLiaison* ondeSol = nullptr;
};

}  // namespace kernel
