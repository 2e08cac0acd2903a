#pragma once
// A value of a mode that depends on the frequency alone (its ground-reflection losses, an
// antenna gain at its elevation), kept for the frequencies asked for: the searches of the
// path and reliability studies ask for the same grid frequencies at every hour and probability.

#include "kernel/skywave/MemoCroissant.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>

namespace kernel {

// The slot of a memo of `cases` slots for a key of exact values (their bits hashed); inline,
// as it runs at every look-up.
inline std::size_t caseMemo(std::initializer_list<double> cle, std::size_t cases) {
  std::uint64_t hache = 0;
  for (double v : cle) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    hache = (hache ^ bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull;
  }
  return static_cast<std::size_t>(hache >> 40) % cases;
}

class MemoFrequence {
 public:
  explicit MemoFrequence(std::function<double(double f_mhz)> calcul);
  ~MemoFrequence();

  MemoFrequence(const MemoFrequence&) = delete;
  MemoFrequence& operator=(const MemoFrequence&) = delete;

  // calcul(f), computed the first time f (to the last bit) is asked for, and kept.
  double operator()(double f_mhz) const;

  // The same as a function that shares this memo.
  static std::function<double(double)> partage(std::function<double(double f_mhz)> calcul);

 private:
  std::function<double(double)> calcul_;
  mutable MemoCroissant<double> valeurs_;
};

}  // namespace kernel
