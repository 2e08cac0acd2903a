/*
 * Leaves the hourly and minute results as given: each function returns at once.
 */
#include "kernel/lissageMufLuf.h"

namespace kernel {

void lissageMufLuf(int, resultatsHoraires&, int, resultatsMinutes&) {}
void coherenceMufLuf(int, int, resultatsMinutes&) {}
void coherenceMufLufHoraire(int, resultatsHoraires&, int, int) {}

}  // namespace kernel
