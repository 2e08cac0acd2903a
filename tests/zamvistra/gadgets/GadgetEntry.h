// Reads one object entry of a class into a test panel as a panel file
// holds it, named "E".
#pragma once

#include "GadgetPanel.h"

#include <sstream>
#include <string>

template <class Gadget>
Gadget* readGadgetEntry(GadgetPanel& p, const char* className, const std::string& entry) {
  std::istringstream in(std::string("// Zam Version: 3.0\n// Creator class: ZamContainerOutput\nZamObjects 1\n") +
                        "{ 0 0 " + className + " " + entry + " } 32 \"E\"\nEOF\n");
  bool ok = p.panel->read(in);
  EXPECT_TRUE(ok);
  if (!ok)
    for (const std::string& line : p.errors.lines) ADD_FAILURE() << line;
  return dynamic_cast<Gadget*>(p.panel->getObject("E"));
}
