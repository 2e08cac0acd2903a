/*
 * Groups graphics under a set name and gives named members a stored name made of the set name, a
 * separator and their own name. The set keeps the own names in members_ and marks each graphic
 * with a smartSet property that points back to the set, which of() reads. Adding, copying,
 * removing and destroying must keep list, property and stored name in step. The set does not own
 * its graphics, and deletes one only when removeObject is told to destroy it.
 */
#include "zamvistra/graphics/internal/ZamSmartSet.h"

#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <algorithm>
#include <cstring>
#include <ostream>

namespace {

// A set of more members than any panel holds is refused.
constexpr std::uint32_t kMostSmartSetMembers = 100000;

ZamSmartSet* readSmartSet(ZamInputFile& input) { return new ZamSmartSet(input); }

}  // namespace

ZamSmartSet::ZamSmartSet(const char* name) : hasName_(name != nullptr), name_(name ? name : "") {}

ZamSmartSet::ZamSmartSet(const ZamSmartSet& source, const char* name) {
  const char* chosen = name != nullptr && *name != '\0' ? name : source.getName();
  hasName_ = chosen != nullptr;
  name_ = chosen ? chosen : "";
  for (const Member& member : source.members_) {
    ZamGraphic* copy = member.object->copy();
    // A member that cannot be copied is left out, so the new set can be smaller than its source.
    if (copy == nullptr) continue;
    members_.push_back(Member{copy, member.hasName, member.ownName});
    // The copy must point at this set, because of() finds the set through this property alone.
    copy->setProperty(ZamGraphicSymbols::get().smartSet, ZamToWord(this));
    nameMember(members_.back());
  }
}

ZamSmartSet::ZamSmartSet(ZamInputFile& input) {
  std::uint32_t count = 0;
  std::string name;
  if (!input.readUInt(count) || count > kMostSmartSetMembers || !input.readQuoted(name)) {
    input.stream().setstate(std::ios::failbit);
    return;
  }
  hasName_ = !name.empty();
  name_ = name;
  for (std::uint32_t i = 0; i < count; ++i) {
    ZamGraphic* object = nullptr;
    if (!input.getObjectByIndex(object)) return;
    // A null object is skipped, and addObject refuses a graphic that is already in a set, so the
    // set may end up with fewer members than count.
    if (object != nullptr) addObject(object);
  }
}

ZamSmartSet::~ZamSmartSet() {
  for (const Member& member : members_) {
    member.object->removeProperty(ZamGraphicSymbols::get().smartSet);
    // Puts back the name without the set prefix; an unnamed member gets none.
    member.object->storeName(member.hasName ? member.ownName.c_str() : nullptr);
  }
}

ZamClassInfo* ZamSmartSet::classInfo() {
  static ZamGraphicClassInfo* record = [] {
    auto* info = new ZamGraphicClassInfo("ZamSmartSet", nullptr, nullptr, nullptr);
    info->setSmartSetFactory(readSmartSet);
    return info;
  }();
  return record;
}

ZamClassInfo* ZamSmartSet::getClassInfo() const { return classInfo(); }

ZamGraphic* ZamSmartSet::getObject(const char* name) const {
  if (name == nullptr || *name == '\0') return nullptr;
  // Either name finds a member: its own name or the full stored one. The first member in list
  // order that matches wins.
  for (const Member& member : members_) {
    if (member.hasName && member.ownName == name) return member.object;
    const char* current = member.object->getName();
    if (current != nullptr && std::strcmp(current, name) == 0) return member.object;
  }
  return nullptr;
}

void ZamSmartSet::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  out << members_.size() << ' ';
  output.writeQuoted(name_.c_str());
  for (const Member& member : members_) out << ' ' << output.numberOf(member.object);
  out << '\n';
}

void ZamSmartSet::setName(const char* name) {
  if (name == nullptr) return;
  hasName_ = true;
  name_ = name;
  // Names are rebuilt from ownName, so a new set name replaces the old prefix and does not pile up
  // on it.
  for (const Member& member : members_)
    if (member.hasName) nameMember(member);
}

bool ZamSmartSet::addObject(ZamGraphic* object) {
  if (object == nullptr || of(object) != nullptr) return false;
  const char* current = object->getName();
  // The own name must be saved before nameMember overwrites the graphic's stored name.
  members_.push_back(Member{object, current != nullptr, current ? current : ""});
  object->setProperty(ZamGraphicSymbols::get().smartSet, ZamToWord(this));
  nameMember(members_.back());
  return true;
}

bool ZamSmartSet::removeObject(ZamGraphic* object, bool destroy) {
  auto found = std::find_if(members_.begin(), members_.end(), [object](const Member& m) { return m.object == object; });
  if (found == members_.end()) return false;
  // Copied out because erase destroys the entry whose ownName is needed below.
  Member member = *found;
  members_.erase(found);
  object->removeProperty(ZamGraphicSymbols::get().smartSet);
  if (destroy)
    delete object;
  else
    object->storeName(member.hasName ? member.ownName.c_str() : nullptr);
  return true;
}

void ZamSmartSet::setMemberName(ZamGraphic* object, const char* ownName) {
  Member* member = find(object);
  if (member == nullptr) return;
  member->hasName = ownName != nullptr && *ownName != '\0';
  member->ownName = member->hasName ? ownName : "";
  if (member->hasName)
    nameMember(*member);
  else
    object->storeName(nullptr);
}

const char* ZamSmartSet::getMemberName(const ZamGraphic* object) const {
  const Member* member = find(object);
  // The text belongs to the member entry, and is good only until the member list or that name
  // changes.
  return member != nullptr && member->hasName ? member->ownName.c_str() : nullptr;
}

bool ZamSmartSet::contains(const ZamGraphic* object) const { return find(object) != nullptr; }

std::vector<ZamGraphic*> ZamSmartSet::getObjects() const {
  std::vector<ZamGraphic*> objects;
  for (const Member& member : members_) objects.push_back(member.object);
  return objects;
}

ZamSmartSet* ZamSmartSet::of(const ZamGraphic* object) {
  return object != nullptr ? ZamFromWord<ZamSmartSet>(object->getProperty(ZamGraphicSymbols::get().smartSet)) : nullptr;
}

const char* ZamSmartSet::getOwnName(const ZamGraphic* object) {
  ZamSmartSet* set = of(object);
  return set != nullptr ? set->getMemberName(object) : nullptr;
}

ZamSmartSet::Member* ZamSmartSet::find(const ZamGraphic* object) {
  for (Member& member : members_)
    if (member.object == object) return &member;
  return nullptr;
}

const ZamSmartSet::Member* ZamSmartSet::find(const ZamGraphic* object) const {
  return const_cast<ZamSmartSet*>(this)->find(object);
}

void ZamSmartSet::nameMember(const Member& member) {
  if (!member.hasName) return;
  // With set name "Panel" and own name "Dial" the stored name is "Panel", the separator, then
  // "Dial"; if either is empty, the own name is stored alone.
  if (name_.empty() || member.ownName.empty()) {
    member.object->storeName(member.ownName.c_str());
    return;
  }
  member.object->storeName((name_ + getSeparator() + member.ownName).c_str());
}
