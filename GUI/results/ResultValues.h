#pragma once
// What the results window reads of a link's result tables: the quantities it offers, the
// choice of probability, hour and frequency it shows them for, and the stored values
// with their no-value markers. Every read is bounded by the tables, so a choice that
// names no hour, frequency or probability of them reads nothing.

#include <string>

class Link;

// The quantities, in the order of the results window's list.
enum ResultQuantity : int {
  kLossQuantity = 0,
  kElevationQuantity = 1,
  kGroupDelayQuantity = 2,
  kSnrQuantity = 3,
  kReliabilityQuantity = 4,
  kQuantityCount = 5,
};

// The two ways of reading the results: along the hours for one frequency, or along the
// frequencies for one hour.
constexpr int kByHour = 0;
constexpr int kByFrequency = 1;

// The probabilities offered, per cent, in the order of the tables' probability index.
constexpr int kOfferedProbabilities[] = {30, 40, 50, 60, 70, 80, 90};
constexpr int kOfferedProbabilityCount = 7;

struct ResultsChoice {
  int mode = kByHour;
  int probability = 0;  // 0..6 for 30 ... 90 %; any other value chooses none
  int hour = 0;         // the hour shown by frequency
  int frequency = -1;   // the frequency index shown by hour; -1: none
};

// The value of the quantity for probability p, hour h and frequency index f (the
// reliability has no probability); false when an index lies outside the tables or the
// link's frequency list.
bool storedResult(const Link& link, int quantity, int p, int h, int f, float& value);

// Whether a stored value is the no-value marker of its quantity's table.
bool isNoResult(int quantity, float value);

// The propagation path's name for (p, h, f); empty outside the tables.
std::string storedPath(const Link& link, int p, int h, int f);
