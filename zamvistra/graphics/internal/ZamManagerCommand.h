// A change of a manager that can be undone, and perhaps done again.
#pragma once

class ZamGraphic;
class ZamManager;

class ZamManagerCommand {
 public:
  explicit ZamManagerCommand(ZamManager* manager) : manager_(manager) {}
  virtual ~ZamManagerCommand() = default;
  ZamManagerCommand(const ZamManagerCommand&) = delete;
  ZamManagerCommand& operator=(const ZamManagerCommand&) = delete;

  virtual void doIt() {}
  virtual void unDo() {}
  // A new command that does the same again, or none when it cannot be
  // repeated.
  virtual ZamManagerCommand* copy() const = 0;
  // The object is being destroyed: a command that refers to it does
  // nothing from now on.
  virtual void forget(const ZamGraphic*) {}
  ZamManager* getManager() const { return manager_; }

 protected:
  ZamManager* manager_;
};
