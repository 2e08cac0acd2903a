// The writer of ".zam" panel description files: header, palettes, object
// entries and the subclass's own sections, ended by "EOF".
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class ZamClassInfo;
class ZamGraphic;
class ZamGraphicHolder;
class ZamPalette;

class ZamOutputFile {
 public:
  ZamOutputFile(std::ostream& out, ZamGraphicHolder* holder);
  virtual ~ZamOutputFile();
  ZamOutputFile(const ZamOutputFile&) = delete;
  ZamOutputFile& operator=(const ZamOutputFile&) = delete;

  virtual const char* className() const { return "ZamOutput"; }
  // Writes the whole file for the objects, in their order.
  virtual void write(const std::vector<ZamGraphic*>& objects);
  virtual void writeOwnSections() {}
  // "{", number, palette, class, the class fields, "}".
  virtual void writeObject(ZamGraphic* object);

  std::ostream& stream() { return out_; }
  // The number of a palette in the file's table (0 when it is not there).
  int paletteNumber(const ZamPalette* palette) const;
  void writeQuoted(const char* text);
  // The text of the "File generated" line; the current time when none is set.
  void setDateText(const char* text) { date_ = text ? text : ""; }
  // With a class table, a "GraphicClasses" section lists the classes and
  // the entries name their class by its number there.
  void setWriteClassTable(bool flag) { writeClassTable_ = flag; }
  // The file number of an object written, -1 when it has none.
  int numberOf(const ZamGraphic* object) const;
  // Whether the object has an entry of its own that comes before the entry
  // being written, so that a reader can name it by its number.
  bool isWrittenBefore(const ZamGraphic* object) const;
  // Around entries written inside another one: they get no number (-1)
  // and nothing of their owner's, even when they have an entry of their own.
  void enterMembers() { ++memberDepth_; }
  void leaveMembers() { --memberDepth_; }
  bool writingMembers() const { return memberDepth_ > 0; }
  // The number the object's entry is written under now.
  int entryNumber(const ZamGraphic* object) const { return writingMembers() ? -1 : numberOf(object); }

 protected:
  void writeHeader(const std::vector<ZamGraphic*>& objects);
  void listPaletteAndClass(ZamGraphic* object);
  void writePalette(const ZamPalette* palette, int number);
  // The " P<count>" list of the properties to be saved, one a line.
  void writeNamedProperties(const ZamGraphic* object);
  // The smart sets of the objects written, each once.
  void writeSmartSets();

  std::ostream& out_;
  ZamGraphicHolder* holder_;
  std::vector<ZamPalette*> palettes_;
  std::vector<ZamClassInfo*> classes_;
  bool writeClassTable_ = false;
  std::vector<ZamGraphic*> numbered_;
  // The number of the entry being written.
  int writing_ = 0;
  int memberDepth_ = 0;
  std::string date_;
};

// The toolkit version of the files it writes and reads (3.0).
int ZamGetFileVersion();
