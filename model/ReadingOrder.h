#pragma once
// The collating order of names for a French reader, which the station catalogue editor
// sorts its rows by (name, then country): letters are compared first without their
// accents and case, so that "N\xEEmes" comes before "Noum\xE9" "a" and "\xC9" "cully"
// among the E; names still alike then put the unaccented letter before the accented one,
// then lower case before upper case, and last their bytes, so that two different names
// never tie. Texts are Latin-1 (the letters of Windows-1252 that Latin-1 lacks, such as the
// oe ligature, included), which the C library's collation of a UTF-8 locale cannot read;
// the process locale plays no part, so the rows come out the same whatever the settings.
//
// The catalogues themselves, and the lists that show them in their own order (the link's
// stations, antenna types and names, ground types), keep their keys' byte order.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// A text whose byte order is the reading order of the name.
std::string readingKey(const std::string& name);

// The key of a name followed by what tells alike names apart (a station's country).
std::string readingKey(const std::string& name, const std::string& second);

bool readsBefore(const std::string& name, const std::string& other);

// Puts the items in the byte order of the reading keys that keyOf gives them (each key
// made once).
template <typename Item, typename KeyOf>
void sortForReading(std::vector<Item>& items, KeyOf keyOf) {
  std::vector<std::pair<std::string, Item>> keyed;
  keyed.reserve(items.size());
  for (Item& item : items) keyed.emplace_back(keyOf(static_cast<const Item&>(item)), std::move(item));
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = std::move(keyed[i].second);
}
