#pragma once
// Entries kept by a hash of their key in a fixed number of slots, each slot pointing at its entry
// in a store that grows with the entries made: a memo touches the memory of the entries it holds,
// not that of the whole table (a link of one hour and one frequency uses a few of the
// hundreds of slots its memos have), and clears only its slots' names. The store is reserved
// whole at the start, so an entry stays where it is while the table lives. The later of two
// entries that share a slot takes the earlier's place.

#include <cstddef>
#include <vector>

namespace kernel {

template <class Entree, int Cases>
class TableDense {
 public:
  TableDense() { entrees_.reserve(Cases); }

  // The entry of slot `c` (below Cases); `nouvelle` tells that it was made for this look-up,
  // value-initialized, for the caller to fill.
  Entree& entree(std::size_t c, bool& nouvelle) {
    Entree* e = place_[c];
    nouvelle = e == nullptr;
    if (!nouvelle) return *e;
    e = &entrees_.emplace_back();
    place_[c] = e;
    return *e;
  }

  // Entries made so far.
  std::size_t taille() const { return entrees_.size(); }

 private:
  Entree* place_[Cases] = {};  // the slot's entry in entrees_, null while empty
  std::vector<Entree> entrees_;
};

}  // namespace kernel
