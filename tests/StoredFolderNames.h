#pragma once
// The ways a settings file may spell one folder's name: UTF-8 (the build, a Linux editor),
// an older file's Windows-1252 text, characters beyond Windows-1252, plain ASCII; each with
// the system's bytes of the folder the value must lead to.
#include <string>
#include <vector>

struct StoredFolderName {
  const char* what;
  std::string stored;  // as brak.ini holds it
  std::string folder;  // the system's name of the folder
};

inline const std::vector<StoredFolderName>& storedFolderNames() {
  static const std::vector<StoredFolderName> names = {
      {"UTF-8, as the build and a Linux editor write it",
       "T\xC3\xA9l\xC3\xA9"
       "chargements",
       "T\xC3\xA9l\xC3\xA9"
       "chargements"},
      {"Windows-1252, as an older file holds it",
       "T\xE9l\xE9"
       "chargements",
       "T\xC3\xA9l\xC3\xA9"
       "chargements"},
      {"beyond Windows-1252", "\xD0\x97\xD0\xB0\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7\xD0\xBA\xD0\xB8",
       "\xD0\x97\xD0\xB0\xD0\xB3\xD1\x80\xD1\x83\xD0\xB7\xD0\xBA\xD0\xB8"},
      {"ASCII", "Downloads", "Downloads"},
  };
  return names;
}
