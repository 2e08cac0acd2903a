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
  std::string date_;
};

// The toolkit version of the files it writes and reads (3.0).
int ZamGetFileVersion();
