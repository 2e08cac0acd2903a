// Serial numbers for records on lists that the calls of a walk may change.
// A walk that copied a list tells by the serial whether a record it copied
// is still listed: an address cannot tell, since the allocator gives a freed
// record's address to the next record made, which the walk would then call
// in the place of the removed one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// A number never given before in the program's run (never 0).
std::uint64_t ZamNextSerial();

// Calls call(record) for each record of a list as it stood when the walk
// began, unless a call before took it off (a record added meanwhile is not
// called). listOf() gives the list as it stands now, or null once it went;
// records answer getSerial().
template <typename Record, typename ListOf, typename Call>
void ZamCallListed(ListOf listOf, Call call) {
  std::vector<std::uint64_t> serials;
  if (const std::vector<Record*>* list = listOf())
    for (const Record* record : *list) serials.push_back(record->getSerial());
  for (std::uint64_t serial : serials) {
    const std::vector<Record*>* list = listOf();
    if (list == nullptr) return;
    auto found = std::find_if(list->begin(), list->end(),
                              [serial](const Record* record) { return record->getSerial() == serial; });
    if (found != list->end()) call(*found);
  }
}
