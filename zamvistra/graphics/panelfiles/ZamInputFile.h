// The reader of ".zam" panel description files. Files come from outside:
// every fault is reported through the error sink and ends the reading;
// what was read before stays read.
#pragma once

#include "zamvistra/display/ZamDisplayResourceLookup.h"
#include "zamvistra/display/drawing/ZamRect.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

class ZamGraphic;
class ZamGraphicClassInfo;
class ZamGraphicHolder;
class ZamNamedProperty;
class ZamSmartSet;

class ZamInputFile : public ZamDisplayResourceLookup {
 public:
  ZamInputFile(ZamDisplay* display, std::istream& in, ZamGraphicHolder* holder);
  ~ZamInputFile() override;

  // Reads the whole file; answers the objects in file order (entries that
  // could not be read are none). The caller owns them unless a subclass
  // gave them to a container.
  std::vector<ZamGraphic*> readAll();
  virtual ZamGraphic* readObject();
  // A section keyword; true to go on.
  virtual bool parseBlock(const std::string& keyword);
  virtual const char* className() const { return "ZamInput"; }
  // One class name of the "GraphicClasses" table; none (reported) when no
  // class of that name is registered.
  virtual ZamGraphicClassInfo* readGraphicClass();
  // Hooks.
  virtual void headerRead(double, const std::string&, const std::string&) {}
  // After the "Palettes", "GraphicClasses" and object sections, with the
  // count each declared.
  virtual void palettesRead(std::uint32_t) {}
  virtual void graphicClassesRead(std::uint32_t) {}
  virtual void objectsRead(std::uint32_t) {}
  virtual void commentRead(const std::string&) {}
  virtual void lineSkipped(const std::string&) {}
  // A smart set read from the "SmartSets" section, for the reader's owner;
  // false when it refuses the set (which the reader then deletes).
  virtual bool takeSmartSet(ZamSmartSet*) { return false; }
  // A "SmartSets" line names a class that makes no sets; the line is skipped.
  virtual void smartSetClassUnknown(const std::string& setClass);

  // Field readers for the classes; false (stream failed) on a fault.
  bool readInt(std::int32_t& value);
  bool readUInt(std::uint32_t& value);
  bool readRect(ZamRect& rect);
  // A quoted string, or a word when no double quote comes next.
  // A quoted text longer than maxLength fails the stream.
  bool readStringOrWord(std::string& text, std::size_t maxLength = kLongestText);
  bool readQuoted(std::string& text, std::size_t maxLength = kLongestText);
  // A palette written within an entry, as its palette line holds it
  // (shared, not locked); none on a fault.
  ZamPalette* readPalette() { return readPaletteBody(); }
  // No text of a panel comes near this; a longer one is damage.
  static constexpr std::size_t kLongestText = std::size_t{1} << 20;

  // Reads a file number and gives the object read under it; none for a
  // negative number or one not read (yet). False when no number came.
  bool getObjectByIndex(ZamGraphic*& object);
  // The next object entry: "{", number, named properties, palette, class
  // and fields, "}"; none (reported) on a fault.
  ZamGraphic* readNext();

  ZamDisplay* getDisplay() const { return display_; }
  // A palette of the file's table by number, or none.
  ZamPalette* getPaletteByNumber(std::int32_t number) const {
    return number >= 0 && std::size_t(number) < palettes_.size() ? palettes_[std::size_t(number)] : nullptr;
  }
  ZamGraphicHolder* getHolder() const { return holder_; }
  std::istream& stream() { return *in_; }
  double getVersion() const { return version_; }
  const std::string& getDateText() const { return date_; }
  const std::string& getCreatorClass() const { return creator_; }
  // An object read before, by the number of its entry; none when absent.
  ZamGraphic* getObjectByIndex(std::int32_t number) const {
    auto found = numbered_.find(number);
    return found == numbered_.end() ? nullptr : found->second;
  }
  // Set once a fault was reported.
  bool failed() const { return failed_; }
  // Around the entries of a set's members.
  void enterMembers() { ++memberDepth_; }
  void leaveMembers() { --memberDepth_; }
  bool readingMembers() const { return memberDepth_ > 0; }
  void setRecordNames(bool flag) { recordNames_ = flag; }

 protected:
  bool readHeader();
  bool readBlock();
  bool readPalettes();
  bool readObjects();
  bool readGraphicClasses();
  // The holder's guides and attachments, naming objects by file number.
  bool readGeometryHandlers();
  // The "SmartSets" section: a count, then a set a line, given to takeSmartSet.
  bool readSmartSets();
  ZamPalette* readPaletteBody();
  // A quoted colour name or three 16-bit components; none when malformed.
  ZamColor* readPaletteColor(bool foreground);
  ZamFont* readPaletteFont();
  ZamGraphic* readObjectEntry(std::int32_t& number);
  // The optional "P<count>" list of named properties after the number;
  // lines of classes that are not registered are skipped.
  bool readNamedProperties(std::vector<ZamNamedProperty*>& properties);
  // The "Script" section: the language and one script, kept by the
  // holder's context of that language.
  bool readScript();
  void fail(const char* format, const char* argument = nullptr);
  void warn(const char* format, const char* argument);

  ZamGraphicHolder* holder_;
  std::vector<ZamPalette*> palettes_;
  std::vector<ZamGraphic*> objects_;
  std::vector<ZamGraphicClassInfo*> classes_;
  bool classesGiven_ = false;
  std::string creator_;
  std::string date_;
  double version_ = 999.99;
  bool recordNames_ = true;
  bool failed_ = false;
  std::string pendingKeyword_;
  std::uint32_t objectsDeclared_ = 0;
  // The objects read, by the number in their entry.
  std::map<std::int32_t, ZamGraphic*> numbered_;
  std::int32_t lastNumber_ = 0;
  int memberDepth_ = 0;
};
