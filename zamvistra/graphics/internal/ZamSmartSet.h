// A named group of graphics of one container: while an object is a member
// it is known by the set's name, "#" and its own name, and it gets its own
// name back when it leaves.
#pragma once

#include <string>
#include <utility>
#include <vector>

class ZamClassInfo;
class ZamGraphic;
class ZamInputFile;
class ZamOutputFile;

class ZamSmartSet {
 public:
  explicit ZamSmartSet(const char* name = nullptr);
  // Copies of the source's members under their own names; the name given,
  // else the source's.
  ZamSmartSet(const ZamSmartSet& source, const char* name);
  // A count, the quoted name and that many object numbers of the file.
  explicit ZamSmartSet(ZamInputFile& input);
  ZamSmartSet& operator=(const ZamSmartSet&) = delete;
  // Gives every member its own name back.
  virtual ~ZamSmartSet();

  // The member whose own or current name is that text; none for an empty one.
  virtual ZamGraphic* getObject(const char* name) const;
  virtual const char* getSeparator() const { return "#"; }
  virtual ZamSmartSet* copy() const { return new ZamSmartSet(*this, nullptr); }
  // The member count, the quoted name and each member's file number.
  virtual void write(ZamOutputFile& output) const;
  virtual ZamClassInfo* getClassInfo() const;
  static ZamClassInfo* classInfo();

  const char* getName() const { return hasName_ ? name_.c_str() : nullptr; }
  // A null name is ignored; the members take the new composed names.
  void setName(const char* name);
  // False when the object already belongs to a set.
  bool addObject(ZamGraphic* object);
  // False when it is not a member; with destroy the object is deleted,
  // else it gets its own name back.
  bool removeObject(ZamGraphic* object, bool destroy);
  void setMemberName(ZamGraphic* object, const char* ownName);
  // The member's own name; none when it is not a member or has none.
  const char* getMemberName(const ZamGraphic* object) const;
  bool contains(const ZamGraphic* object) const;
  std::vector<ZamGraphic*> getObjects() const;
  std::size_t getCardinal() const { return members_.size(); }

  // The set an object belongs to, and its own name there.
  static ZamSmartSet* of(const ZamGraphic* object);
  static const char* getOwnName(const ZamGraphic* object);

 private:
  struct Member {
    ZamGraphic* object;
    bool hasName;
    std::string ownName;
  };
  Member* find(const ZamGraphic* object);
  const Member* find(const ZamGraphic* object) const;
  // The composed name when set and member are named, else the own name.
  void nameMember(const Member& member);

  bool hasName_ = false;
  std::string name_;
  std::vector<Member> members_;
};
