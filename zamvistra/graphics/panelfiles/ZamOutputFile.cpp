/*
 * Writes a panel description as text. write() drives everything: it empties the tables, lets
 * writeHeader collect and print palettes and classes, numbers the objects, prints one entry for
 * each, and ends with smart sets, script contexts and the subclass's sections. Entries name
 * palettes, objects and, with a class table, classes by their index in palettes_, numbered_ and
 * classes_, so those lists must be complete before the first entry goes out. Pointers are compared
 * by identity and nothing in the lists is deleted here.
 */
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include "zamvistra/display/values/ZamClassInfo.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamLineStyle.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/resources/ZamColorPattern.h"
#include "zamvistra/display/resources/ZamPattern.h"
#include "zamvistra/display/resources/ZamResourceWriters.h"
#include "zamvistra/graphics/internal/ZamGraphicHandle.h"
#include "zamvistra/graphics/ZamGraphicSet.h"
#include "zamvistra/graphics/internal/ZamMultiChart.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/ZamNamedProperty.h"
#include "zamvistra/graphics/internal/ZamSmartSet.h"

#include <algorithm>
#include <ostream>

namespace {

bool named(const ZamResource* resource) {
  return resource != nullptr && resource->getName() != nullptr && resource->getName()[0] != '\0';
}

}  // namespace

int ZamGetFileVersion() { return 300; }

ZamOutputFile::ZamOutputFile(std::ostream& out, ZamGraphicHolder* holder) : out_(out), holder_(holder) {}

ZamOutputFile::~ZamOutputFile() = default;

void ZamOutputFile::writeQuoted(const char* text) { ZamWriteQuoted(out_, text); }

// The number is the index in numbered_, so an object has none until write() has filled that list.
int ZamOutputFile::numberOf(const ZamGraphic* object) const {
  auto found = std::find(numbered_.begin(), numbered_.end(), object);
  return found == numbered_.end() ? -1 : int(found - numbered_.begin());
}

bool ZamOutputFile::isWrittenBefore(const ZamGraphic* object) const {
  int number = numberOf(object);
  // While entry 3 is written, numbers 0 to 2 qualify and 3 itself does not. After the last entry
  // writing_ is 0 again and nothing qualifies, so later sections have to use numberOf.
  return number >= 0 && number < writing_;
}

int ZamOutputFile::paletteNumber(const ZamPalette* palette) const {
  auto found = std::find(palettes_.begin(), palettes_.end(), palette);
  // An unlisted palette shares the answer 0 with the first listed one, so the result alone does
  // not tell whether the palette is in the table.
  return found == palettes_.end() ? 0 : int(found - palettes_.begin());
}

// Walks depth first, so an object's palette is numbered before those of its members, and the first
// meeting fixes the number. The walk has to reach each graphic whose palette number is asked for
// later, otherwise paletteNumber answers 0 for it.
void ZamOutputFile::listPaletteAndClass(ZamGraphic* object) {
  ZamPalette* palette = object->getPalette();
  if (palette != nullptr && std::find(palettes_.begin(), palettes_.end(), palette) == palettes_.end())
    palettes_.push_back(palette);
  ZamClassInfo* record = object->getClassInfo();
  // Classes are gathered only for a class table; without one writeObject prints the class name.
  if (writeClassTable_ && std::find(classes_.begin(), classes_.end(), record) == classes_.end())
    classes_.push_back(record);
  // The members of a set are written inside its entry with their own palettes.
  if (auto* set = dynamic_cast<ZamGraphicSet*>(object))
    for (ZamGraphic* member : set->getObjects()) listPaletteAndClass(member);
  // So is the object of a handle, when the handle holds it in its entry.
  if (auto* handle = dynamic_cast<ZamGraphicHandle*>(object))
    if (handle->getObject() != nullptr) listPaletteAndClass(handle->getObject());
  // So are the palettes of a multi-set chart's data sets.
  if (auto* chart = dynamic_cast<ZamMultiChart*>(object))
    for (std::size_t k = 0; k < chart->getDataCount(); ++k) {
      ZamPalette* own = chart->getDataPalette(k);
      if (std::find(palettes_.begin(), palettes_.end(), own) == palettes_.end()) palettes_.push_back(own);
    }
  // And the graphics of a chart's items, each with its own palette.
  if (auto* chart = dynamic_cast<ZamAbstractChart*>(object))
    chart->apply([](ZamGraphic* item, void* writer) { static_cast<ZamOutputFile*>(writer)->listPaletteAndClass(item); },
                 this);
}

void ZamOutputFile::writeHeader(const std::vector<ZamGraphic*>& objects) {
  int v = ZamGetFileVersion();
  // The version is held times 100: 300 prints as 3.0 and 315 would print as 3.15, the second
  // decimal appearing only when it is not zero.
  out_ << "// Zam Version: " << v / 100 << '.' << (v % 100) / 10;
  if (v % 10 != 0) out_ << v % 10;
  out_ << '\n' << "// File generated: " << (date_.empty() ? ZamGetDateString() : date_.c_str()) << '\n';
  out_ << "// Creator class: " << className() << '\n';
  if (holder_ != nullptr && !holder_->getFileName().empty()) {
    out_ << "FileName ";
    writeQuoted(holder_->getFileName().c_str());
    out_ << '\n';
  }
  if (holder_ != nullptr && !holder_->getPathName().empty()) {
    out_ << "PathName ";
    writeQuoted(holder_->getPathName().c_str());
    out_ << '\n';
  }
  // Both tables must be complete at this point, because their counts are printed ahead of their
  // rows.
  for (ZamGraphic* object : objects) listPaletteAndClass(object);
  if (writeClassTable_) {
    out_ << "GraphicClasses " << classes_.size() << '\n';
    for (ZamClassInfo* record : classes_) out_ << record->getName() << '\n';
  }
  out_ << "Palettes " << palettes_.size() << '\n';
  for (std::size_t i = 0; i < palettes_.size(); ++i) writePalette(palettes_[i], int(i));
}

void ZamOutputFile::writePalette(const ZamPalette* p, int number) {
  if (named(p)) {
    writeQuoted(p->getName());
    out_ << ' ';
  }
  out_ << number << ' ';
  ZamWritePaletteResources(out_, p);
}

// With no class table and no saved properties, object 4 with palette 1, an icon at 10, 20 whose
// bitmap has no name, becomes "{ 4 1 ZamIcon 10 20 noname }". Saved properties go between the
// object number and the palette number.
void ZamOutputFile::writeObject(ZamGraphic* object) {
  ZamClassInfo* record = object->getClassInfo();
  out_ << "{ " << entryNumber(object);
  writeNamedProperties(object);
  out_ << ' ' << paletteNumber(object->getPalette()) << ' ';
  auto listed = std::find(classes_.begin(), classes_.end(), record);
  // A class that is not in the table is named in full even when the table is on.
  if (writeClassTable_ && listed != classes_.end())
    out_ << (listed - classes_.begin());
  else
    out_ << (record ? record->getName() : "ZamGraphic");
  out_ << ' ';
  object->write(*this);
  out_ << " }";
}

void ZamOutputFile::writeNamedProperties(const ZamGraphic* object) {
  const std::vector<ZamNamedProperty*>* properties = object->getNamedProperties();
  if (properties == nullptr) return;
  // The count precedes the rows, so it is taken first; when nothing is persistent the whole list
  // is left out, not written as P0.
  auto saved = std::count_if(properties->begin(), properties->end(),
                             [](const ZamNamedProperty* p) { return p->isPersistent(); });
  if (saved == 0) return;
  out_ << " P" << saved << '\n';
  for (const ZamNamedProperty* property : *properties)
    if (property->isPersistent()) {
      property->write(*this);
      out_ << '\n';
    }
}

void ZamOutputFile::writeSmartSets() {
  std::vector<ZamSmartSet*> sets;
  // Going through the numbered objects puts the sets in the order of their first numbered member,
  // and the search in sets keeps a set from being listed again for each further member.
  for (const ZamGraphic* object : numbered_) {
    ZamSmartSet* set = ZamSmartSet::of(object);
    if (set == nullptr || std::find(sets.begin(), sets.end(), set) != sets.end()) continue;
    // A set is written only when every member has a number to be named by.
    std::vector<ZamGraphic*> members = set->getObjects();
    if (std::all_of(members.begin(), members.end(), [this](const ZamGraphic* m) { return numberOf(m) >= 0; }))
      sets.push_back(set);
  }
  if (sets.empty()) return;
  out_ << "SmartSets " << sets.size() << '\n';
  for (const ZamSmartSet* set : sets) {
    // Plain sets are known by their line starting with a digit; any other
    // class names itself, so that it is read back as the class it is.
    if (set->getClassInfo() != ZamSmartSet::classInfo()) out_ << set->getClassInfo()->getName() << ' ';
    set->write(*this);
  }
}

void ZamOutputFile::write(const std::vector<ZamGraphic*>& objects) {
  // Stays in force until after EOF, so the script contexts and the subclass's sections are written
  // under it too.
  ZamSetCLocale(true);
  palettes_.clear();
  classes_.clear();
  numbered_.clear();
  writeHeader(objects);
  // An object given twice gets one entry at its first place: A, B, A is numbered A 0 and B 1. The
  // count below is therefore that of numbered_, not of the list passed in.
  for (ZamGraphic* object : objects)
    if (std::find(numbered_.begin(), numbered_.end(), object) == numbered_.end()) numbered_.push_back(object);
  out_ << "ZamObjects " << numbered_.size() << '\n';
  for (std::size_t i = 0; i < numbered_.size(); ++i) {
    // Must be set before the entry is written, since isWrittenBefore compares against it.
    writing_ = int(i);
    writeObject(numbered_[i]);
    out_ << '\n';
  }
  writing_ = 0;
  writeSmartSets();
  if (holder_ != nullptr) holder_->forEachScriptContext(*this);
  writeOwnSections();
  out_ << "EOF\n";
  ZamSetCLocale(false);
  // numbered_ is kept until the next write, so numberOf still answers afterwards, while
  // paletteNumber gives 0 from here on.
  palettes_.clear();
}
