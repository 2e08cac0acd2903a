// The bounded stack of a manager's undo commands; it owns them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class ZamGraphic;
class ZamManagerCommand;

class ZamManagerCommandHistory {
 public:
  explicit ZamManagerCommandHistory(std::size_t capacity) : capacity_(capacity) {}
  ~ZamManagerCommandHistory();
  ZamManagerCommandHistory(const ZamManagerCommandHistory&) = delete;
  ZamManagerCommandHistory& operator=(const ZamManagerCommandHistory&) = delete;

  // When full, the oldest command is deleted first.
  void push(ZamManagerCommand* command);
  // Pops the last command, undoes and deletes it; false when empty.
  bool unDo();
  // Pushes and does a copy of the last command; false when empty or the
  // command has no copy.
  bool repeat();
  std::size_t count() const { return commands_.size(); }
  std::size_t capacity() const { return capacity_; }
  ZamManagerCommand* last() const { return commands_.empty() ? nullptr : commands_.back(); }
  ZamManagerCommand* at(std::size_t index) const { return commands_[index]; }
  void clear();
  // Tells every command that the object is being destroyed.
  void forget(const ZamGraphic* object);

 private:
  std::size_t capacity_;
  std::vector<ZamManagerCommand*> commands_;
};
