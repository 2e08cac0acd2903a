#pragma once
// The path study of one link: fills etat.horaires (MUF, LUF and, per frequency, the best
// mode) for the hours premiereHeure..derniereHeure of etat.liaison. Writes its progress lines
// through etat.trace and, with option "D", its debug lines to etat.debug.

namespace kernel {

struct KernelState;

void etudeChemins(KernelState& etat);

}  // namespace kernel
