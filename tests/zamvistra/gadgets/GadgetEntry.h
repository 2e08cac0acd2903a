// One object entry of a class as a panel file holds it, and its reading
// into a test panel: the round trip of the gadget tests.
#pragma once

#include "GadgetPanel.h"

#include <sstream>
#include <string>

// A panel file of the given version holding one object of the class, with
// the entry's fields, under the name.
inline std::string gadgetEntryPanel(const char* className, const std::string& entry, const char* name = "E",
                                    const char* version = "3.0") {
  return std::string("// Zam Version: ") + version + "\n// Creator class: ZamContainerOutput\nZamObjects 1\n{ 0 0 " +
         className + " " + entry + " } 32 \"" + name + "\"\nEOF\n";
}

// Reads that panel into the test panel; the object, or none when the entry
// was refused (a refusal reading its file is a failure unless allowed).
template <class Gadget>
Gadget* readGadgetEntry(GadgetPanel& p, const char* className, const std::string& entry, const char* name = "E",
                        const char* version = "3.0", bool mayRefuse = false) {
  std::istringstream in(gadgetEntryPanel(className, entry, name, version));
  bool ok = p.panel->read(in);
  if (!mayRefuse) {
    EXPECT_TRUE(ok);
    if (!ok)
      for (const std::string& line : p.errors.lines) ADD_FAILURE() << line;
  }
  return dynamic_cast<Gadget*>(p.panel->getObject(name));
}
