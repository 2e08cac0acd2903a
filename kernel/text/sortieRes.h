#pragma once
// The result text of one link, sections "#40" to "#45" and the trailer "#94" or "#98".

#include <ostream>
#include <string>

namespace kernel {

struct KernelState;

// What the run sequence knows of the link's computation besides the shared records.
struct LinkTiming {
  std::string dateFin;  // end of the computation, local date and time (24 characters)
  long duree_s = 0;     // duration of the computation, whole seconds
};

// Writes the result text of etat's link to out (file name for messages; code 4102 on a
// failed write). With option "D" the rows of "#43" also go to "debug_e22.txt".
void sortieRes(std::ostream& out, const std::string& nomFichier, const KernelState& etat, const LinkTiming& timing);

}  // namespace kernel
