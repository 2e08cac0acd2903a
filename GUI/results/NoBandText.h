#pragma once
// What the curve area says when a calculated link has no usable frequency at any hour of
// its results: a chart left blank would look like a failed calculation. The reason is
// read from the results: a propagation mode that opens but whose band closes (the
// required signal-to-noise ratio never reached, or the LUF above the MUF), or no mode
// opening at all.

#include <string>
#include <vector>

class Link;

// The lines to show, first the fact then its reason; none when the link has a usable
// band at some hour or no valid results.
std::vector<std::string> noBandLines(const Link& link);
