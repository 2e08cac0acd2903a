// Interned names: one ZamSymbol per distinct text, compared by identity.
// Symbols live until program exit.
#pragma once

class ZamSymbol {
 public:
  const char* getName() const { return name_; }

  // Removes its entry from the symbol table (the table goes with its last entry).
  ~ZamSymbol();

 private:
  friend ZamSymbol* ZamGetSymbol(const char* name, int create);
  explicit ZamSymbol(const char* name);
  ZamSymbol(const ZamSymbol&) = delete;
  ZamSymbol& operator=(const ZamSymbol&) = delete;

  char* name_;
};

// The symbol of a name; with create non-zero a missing one is made, else none.
ZamSymbol* ZamGetSymbol(const char* name, int create);
