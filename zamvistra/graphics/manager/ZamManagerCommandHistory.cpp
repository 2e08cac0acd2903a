/*
 * Keeps a bounded stack of commands, newest at the back, and owns them: they are deleted when
 * undone, cleared or pushed out by newer ones.
 */
#include "zamvistra/graphics/internal/ZamManagerCommandHistory.h"

#include "zamvistra/graphics/internal/ZamManagerCommand.h"

ZamManagerCommandHistory::~ZamManagerCommandHistory() { clear(); }

void ZamManagerCommandHistory::clear() {
  for (ZamManagerCommand* command : commands_) delete command;
  commands_.clear();
}

void ZamManagerCommandHistory::push(ZamManagerCommand* command) {
  if (command == nullptr) return;
  while (!commands_.empty() && commands_.size() >= capacity_) {
    delete commands_.front();
    commands_.erase(commands_.begin());
  }
  commands_.push_back(command);
}

bool ZamManagerCommandHistory::unDo() {
  if (commands_.empty()) return false;
  ZamManagerCommand* command = commands_.back();
  // The command leaves the stack before it runs, so a forget() triggered by the undo no longer
  // reaches it.
  commands_.pop_back();
  command->unDo();
  delete command;
  return true;
}

bool ZamManagerCommandHistory::repeat() {
  if (commands_.empty()) return false;
  ZamManagerCommand* copy = commands_.back()->copy();
  if (copy == nullptr) return false;
  // The copy is made before the push because, at a capacity of 1, pushing deletes the command it
  // came from.
  push(copy);
  copy->doIt();
  return true;
}

void ZamManagerCommandHistory::forget(const ZamGraphic* object) {
  for (ZamManagerCommand* command : commands_) command->forget(object);
}
