// Links with result tables for the tests of the results window: the method, whether the
// reliability is computed, the hour (24: all hours) and the frequencies; the tables hold
// their no-value markers until a test writes into them.
#pragma once

#include "model/Link.h"

#include <initializer_list>
#include <memory>

inline std::unique_ptr<Link> resultsLink(int method, bool reliability, int hour, std::initializer_list<float> mhz,
                                         bool valid = true) {
  auto link = std::make_unique<Link>();
  link->setMethod(method);
  link->setReliability(reliability ? 1 : 0);
  link->setHour(hour);
  link->setFrequencyCount(int(mhz.size()));
  int i = 0;
  for (float f : mhz) link->setFrequency(i++, f);
  link->results().clear();
  link->setResultsValid(valid ? 1 : 0);
  return link;
}
