#pragma once
// Values kept by an exact key (the bits of a frequency, with one more word where the value
// depends on more), for as long as the memo lives: nothing kept is ever pushed out, so no value
// is computed twice. The memo starts small and doubles its slots whenever they are half full;
// the values are stored densely in the order they were made, so a memo touches the memory of
// what the link asked for, not that of a table sized for the largest link.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace kernel {

// The exact key of a kept value.
struct CleMemo {
  std::uint64_t a = 0;
  std::uint64_t b = 0;

  // A frequency (its bits: a frequency one bit away is another key) and an optional word.
  static CleMemo de(double f, std::uint64_t autre = 0) {
    CleMemo cle;
    std::memcpy(&cle.a, &f, sizeof cle.a);
    cle.b = autre;
    return cle;
  }
  bool operator==(const CleMemo& o) const { return a == o.a && b == o.b; }
};

template <class Valeur>
class MemoCroissant {
 public:
  MemoCroissant() = default;

  // The value kept for cle, or null.
  Valeur* trouve(const CleMemo& cle) {
    if (entrees_.empty()) return nullptr;
    for (std::size_t i = premiere(cle);; i = (i + 1) & masque_) {
      const std::uint32_t e = cases_[i];
      if (e == 0) return nullptr;
      if (entrees_[e - 1].first == cle) return &entrees_[e - 1].second;
    }
  }

  // Keeps valeur for cle, which the memo does not hold yet: its place, until the next value
  // is kept.
  Valeur& garde(const CleMemo& cle, Valeur valeur) {
    if (2 * (entrees_.size() + 1) > cases_.size()) agrandit();
    entrees_.emplace_back(cle, std::move(valeur));
    place(cle, static_cast<std::uint32_t>(entrees_.size()));
    return entrees_.back().second;
  }

  // Room for n values made at once, none of them copied as they come.
  void reserve(std::size_t n) { entrees_.reserve(n); }

  std::size_t taille() const { return entrees_.size(); }  // values kept
  std::size_t cases() const { return cases_.size(); }     // slots, at least twice the values

 private:
  static constexpr std::size_t kCasesInitiales = 16;

  std::size_t premiere(const CleMemo& cle) const {
    const std::uint64_t h = (cle.a ^ (cle.a >> 29) ^ (cle.b * 0xC2B2AE3D27D4EB4Full)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h >> 32) & masque_;
  }
  void place(const CleMemo& cle, std::uint32_t entree) {
    std::size_t i = premiere(cle);
    while (cases_[i] != 0) i = (i + 1) & masque_;
    cases_[i] = entree;
  }
  void agrandit() {
    const std::size_t n = cases_.empty() ? kCasesInitiales : 2 * cases_.size();
    cases_.assign(n, 0);
    masque_ = n - 1;
    for (std::size_t e = 0; e < entrees_.size(); ++e) place(entrees_[e].first, static_cast<std::uint32_t>(e + 1));
  }

  std::vector<std::uint32_t> cases_;  // 1 + the place of a slot's value, 0 while empty
  std::size_t masque_ = 0;
  std::vector<std::pair<CleMemo, Valeur>> entrees_;
};

}  // namespace kernel
