// A link with nothing in it but its name, for the tests of the main panel's list of links.
#pragma once

#include "model/Link.h"

#include <memory>

inline std::unique_ptr<Link> emptyLinkNamed(const char* name) {
  auto link = std::make_unique<Link>();
  link->setName(name);
  return link;
}
