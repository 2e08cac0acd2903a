/*
 * Parses a panel description from a stream into graphic objects. readAll() checks the comment
 * header, then passes one section keyword after another to parseBlock() until a section returns
 * false or the input ends. The palette and class sections fill tables that object entries refer to
 * by number, so they have to come before the entries that use them. Objects are filed under their
 * own numbers as they are read, and later entries and the layout section look them up there. Field
 * readers signal a fault by failing the stream; the section readers turn that into a report
 * through fail().
 */
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/ZamNamedProperty.h"
#include "zamvistra/graphics/ZamScriptContext.h"
#include "zamvistra/graphics/ZamScriptLanguage.h"
#include "zamvistra/graphics/internal/ZamScript.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Marks a header without a version line; readHeader() refuses a file whose version still has this
// value.
constexpr double kNoVersion = 999.99;
// Upper bound for a declared count, tested before a table is sized or a loop is run from it.
constexpr std::uint32_t kMostEntries = 100000;

bool startsWith(const std::string& text, const char* prefix) {
  return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// Blanks and line ends before the word are skipped.
std::string readWord(std::istream& in, int size) {
  ZamSkipSpaces(in);
  std::vector<char> buffer(std::size_t(size) + 1);
  int length = size + 1;
  ZamReadWord(in, buffer.data(), length);
  return std::string(buffer.data(), std::size_t(length));
}

// Consumes the line to its end but keeps at most the given number of characters, so a limit of 0
// simply skips the line. The carriage return of a CR LF ending is dropped when it was kept.
std::string restOfLine(std::istream& in, std::size_t most) {
  std::string line;
  for (int c = in.get(); c != EOF && c != '\n'; c = in.get())
    if (line.size() < most) line += char(c);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

ZamInputFile::ZamInputFile(ZamDisplay* display, std::istream& in, ZamGraphicHolder* holder)
    : ZamDisplayResourceLookup(display, &in), holder_(holder) {
  ZamGraphicModuleInit();
}

// Releases the palette locks still held when readAll() did not run to its end; after readAll() the
// table is empty and nothing is unlocked twice.
ZamInputFile::~ZamInputFile() {
  for (ZamPalette* palette : palettes_)
    if (palette) palette->unLock();
}

// Formats take the class name first and the argument second; a missing argument becomes an empty
// string, which is why some messages end in a bare %s. The stream state is left alone, so callers
// must return their own failure value.
void ZamInputFile::fail(const char* format, const char* argument) {
  failed_ = true;
  ZamError(format, className(), argument ? argument : "");
}

// A warning ends the reading but fails nothing: what came before stands.
void ZamInputFile::warn(const char* format, const char* argument) {
  ZamWarning(format, className(), argument ? argument : "");
}

// Reads into a wider type so that the range can be tested: 3000000000 parses as a number but is
// refused here. On failure the stream is failed and the value is left untouched.
bool ZamInputFile::readInt(std::int32_t& value) {
  long long number = 0;
  if (!(*in_ >> number) || number < std::numeric_limits<std::int32_t>::min() ||
      number > std::numeric_limits<std::int32_t>::max()) {
    in_->setstate(std::ios::failbit);
    return false;
  }
  value = std::int32_t(number);
  return true;
}

// Goes through readInt(), so the largest accepted value is 2147483647. The sign is tested before
// reading, which makes even "-0" a fault.
bool ZamInputFile::readUInt(std::uint32_t& value) {
  std::int32_t number = 0;
  ZamSkipSpaces(*in_);
  if (in_->peek() == '-' || !readInt(number)) {
    in_->setstate(std::ios::failbit);
    return false;
  }
  value = std::uint32_t(number);
  return true;
}

bool ZamInputFile::readRect(ZamRect& rect) {
  return readInt(rect.x) && readInt(rect.y) && readUInt(rect.width) && readUInt(rect.height);
}

bool ZamInputFile::readQuoted(std::string& text, std::size_t maxLength) {
  ZamSkipSpaces(*in_);
  if (in_->peek() != '"') {
    in_->setstate(std::ios::failbit);
    return false;
  }
  const char* read = ZamReadString(*in_, maxLength);
  text = read ? read : "";
  return bool(*in_);
}

// The length limit applies to the quoted form only; a bare word is read with a size of 255. An
// empty word fails the stream.
bool ZamInputFile::readStringOrWord(std::string& text, std::size_t maxLength) {
  ZamSkipSpaces(*in_);
  if (in_->peek() == '"') return readQuoted(text, maxLength);
  // The end of an object entry is no word of it.
  if (in_->peek() == '}') {
    in_->setstate(std::ios::failbit);
    return false;
  }
  text = readWord(*in_, 255);
  if (text.empty()) in_->setstate(std::ios::failbit);
  return bool(*in_);
}

// Reads comment lines up to the first word that does not start with "//". That word is already
// taken from the stream, so it is kept in pendingKeyword_ for readAll() to parse as the first
// section.
bool ZamInputFile::readHeader() {
  // strtod follows the decimal point of the C locale, so this call and its counterpart enclose the
  // whole loop. The loop is left by break only, which ensures that the counterpart runs.
  ZamSetCLocale(true);
  version_ = kNoVersion;
  std::string first;
  while (true) {
    ZamSkipSpaces(*in_);
    std::string word = readWord(*in_, 512);
    if (word.empty()) break;
    if (!startsWith(word, "//")) {
      first = word;
      break;
    }
    // The word and the rest of its line are joined again because the prefixes below span several
    // words; the offsets 16, 19 and 18 are the lengths of those prefixes.
    std::string line = word + restOfLine(*in_, 512);
    if (startsWith(line, "// Zam Version: ")) {
      version_ = std::strtod(line.c_str() + 16, nullptr);
    } else if (startsWith(line, "// File generated: ")) {
      date_ = line.substr(19);
    } else if (creator_.empty() && startsWith(line, "// Creator class: ")) {
      creator_ = line.substr(18);
    } else if (creator_.empty() && line.size() > 4 && line[3] == ' ') {
      // Accepts a creator without its label when the fourth character is a blank: "//X Name" gives
      // "Name". Once a creator is set, further lines of either form go to commentRead().
      creator_ = line.substr(4);
    } else {
      commentRead(line.substr(2));
    }
  }
  ZamSetCLocale(false);
  // A version that is no positive number (damage: "nan", "-1e300") cannot be compared.
  if (first.empty() || creator_.empty() || !(version_ > 0) || version_ == kNoVersion) {
    fail("%s::readHeader: Not an OrzoVistra data file");
    return false;
  }
  // Called before the version comparison, so a subclass sees the header of a file that is then
  // refused as too new.
  headerRead(version_, date_, creator_);
  // Compared as a real: a huge version would not fit an integer.
  if (version_ * 100 + 1e-9 >= ZamGetFileVersion() + 1.0) {
    // Only the first two decimals count. If ZamGetFileVersion() gives 500, versions 5.00 and 5.009
    // pass, while 5.01 reaches 501 and is refused; the 1e-9 covers a product that lands just below
    // the whole number. Older versions pass.
    fail("%s::readHeader: OrzoVistra versions do not match");
    return false;
  }
  pendingKeyword_ = first;
  return true;
}

std::vector<ZamGraphic*> ZamInputFile::readAll() {
  ZamGraphicModuleInit();
  if (readHeader() && parseBlock(pendingKeyword_))
    while (readBlock()) {}
  // The locks protect the table only while entries are being read. After this,
  // getPaletteByNumber() finds nothing, while the objects and their numbers stay available.
  for (ZamPalette* palette : palettes_)
    if (palette) palette->unLock();
  palettes_.clear();
  return objects_;
}

// Returns true to go on. A word starting with a quote, a digit, a minus sign or "//" is no
// keyword: its line goes to a hook and reading continues, with "//Size" as the one exception.
bool ZamInputFile::readBlock() {
  ZamSkipSpaces(*in_);
  if (in_->peek() == EOF) return false;
  std::string word = readWord(*in_, 512);
  if (word.empty()) return false;
  if (word[0] != '"' && !std::isdigit(static_cast<unsigned char>(word[0])) && word[0] != '-' && !startsWith(word, "//"))
    return parseBlock(word);
  if (word == "//Size") return parseBlock("Size");
  std::string line = word + restOfLine(*in_, 256);
  if (startsWith(line, "//"))
    commentRead(line.substr(2));
  else
    lineSkipped(line);
  return true;
}

bool ZamInputFile::parseBlock(const std::string& keyword) {
  if (keyword == "FileName" || keyword == "PathName") {
    std::string name;
    if (!readStringOrWord(name)) {
      fail("%s::parseBlock: Bad %s", keyword.c_str());
      return false;
    }
    // The name has been read from the stream by now, so switching off recording does not disturb
    // the sections that follow.
    if (holder_ != nullptr && recordNames_) {
      if (keyword == "FileName")
        holder_->setFileName(name.c_str());
      else
        holder_->setPathName(name.c_str());
    }
    return true;
  }
  if (keyword == "GraphicClasses") return readGraphicClasses();
  if (keyword == "Palettes") return readPalettes();
  if (keyword == "GraphicObjects" || keyword == "ZamObjects") return readObjects();
  if (keyword == "Script") return readScript();
  // Ends the reading without a report, unlike a damaged section.
  if (keyword == "EOF") return false;
  if (keyword == "GeometryHandlers") return readGeometryHandlers();
  // Nothing is consumed for these keywords. Data after them that starts with a digit, as in "Size
  // 0 0 400 300", is dropped by the next readBlock() as a skipped line.
  if (keyword == "Views" || keyword == "Layers" || keyword == "Size" || keyword == "Background") return true;
  warn("%s::parseBlock: Unknown block descriptor: '%s'", keyword.c_str());
  return false;
}

bool ZamInputFile::readGeometryHandlers() {
  if (holder_ == nullptr) {
    fail("%s::readGeometryHandlers: No holder%s");
    return false;
  }
  std::string fault;
  // Numbers resolve only to objects already read, so this section has to follow the object entries
  // it names.
  auto lookup = [this](std::int32_t number) -> ZamGraphic* {
    // Only an object its holder shows can be laid out by it: an entry that
    // no container took is deleted after the reading.
    auto found = numbered_.find(number);
    if (number < 0 || found == numbered_.end() || found->second->getHolder() != holder_) return nullptr;
    return found->second;
  };
  if (!holder_->readGuides(*in_, lookup, fault)) {
    fail("%s::readGeometryHandlers: %s", fault.c_str());
    return false;
  }
  return true;
}

bool ZamInputFile::readGraphicClasses() {
  std::uint32_t count = 0;
  if (!readUInt(count) || count > kMostEntries) {
    fail("%s::readGraphicClass: Bad class count%s");
    return false;
  }
  classesGiven_ = true;
  for (std::uint32_t i = 0; i < count; ++i) {
    ZamGraphicClassInfo* record = readGraphicClass();
    if (record == nullptr) return false;
    // Entries use the position in this table as class number. A second section appends and so
    // continues the numbering, whereas a second palette section replaces its table.
    classes_.push_back(record);
  }
  graphicClassesRead(count);
  return true;
}

ZamGraphicClassInfo* ZamInputFile::readGraphicClass() {
  std::string name = readWord(*in_, 127);
  ZamGraphicClassInfo* record = ZamGraphicClassInfo::find(name.c_str());
  if (record == nullptr) fail("%s::readGraphicClass: Unregistered class: %s", name.c_str());
  return record;
}

bool ZamInputFile::readPalettes() {
  std::uint32_t count = 0;
  if (!readUInt(count) || count > kMostEntries) {
    fail("%s::readPalettes: Bad palette count%s");
    return false;
  }
  for (ZamPalette* palette : palettes_)
    if (palette) palette->unLock();
  // Slots start empty because palettes carry their own numbers and may come in any order; an entry
  // that names an empty slot gets the default palette.
  palettes_.assign(count, nullptr);
  for (std::uint32_t i = 0; i < count; ++i) {
    ZamSkipSpaces(*in_);
    std::string name;
    if (in_->peek() == '"' && !readQuoted(name)) break;
    std::uint32_t k = 0;
    if (!readUInt(k) || k >= count) {
      fail("%s::readPalettes: Bad palette number%s");
      return false;
    }
    ZamPalette* palette = readPaletteBody();
    if (palette == nullptr) {
      fail("%s::readPalettes: Bad palette%s");
      return false;
    }
    if (!name.empty()) {
      // A palette of that name wins; else the palette read takes the name
      // when it has none yet, so that it is written back under it.
      if (ZamPalette* known = display_->findPaletteEntry(name.c_str()))
        palette = known;
      else if (palette->getName() == nullptr || palette->getName()[0] == '\0')
        palette->setName(name.c_str());
    }
    // The new palette is locked before the old one is released, since a repeated number may bring
    // the same palette again.
    palette->lock();
    if (palettes_[k]) palettes_[k]->unLock();
    palettes_[k] = palette;
  }
  palettesRead(count);
  return true;
}

// One quoted string is a font description; two are an alias followed by its description. A
// description that yields no font falls back to the display's default font, which then also takes
// the alias.
ZamFont* ZamInputFile::readPaletteFont() {
  std::string first, second;
  if (!readQuoted(first)) return nullptr;
  ZamSkipSpaces(*in_);
  bool hasAlias = in_->peek() == '"';
  if (hasAlias && !readQuoted(second)) return nullptr;
  // A known alias is its font, without making the described one again; a plain font of
  // the alias's name is no such font.
  if (hasAlias)
    if (ZamFont* known = fontOfAlias(first)) return known;
  const std::string& description = hasAlias ? second : first;
  ZamFont* font = display_->getFont(description.c_str());
  if (font == nullptr) font = display_->getDefaultFont();
  if (!hasAlias || font == nullptr) return font;
  return aliased(font, first);
}

ZamColor* ZamInputFile::readPaletteColor(bool foreground) {
  ZamSkipSpaces(*in_);
  if (in_->peek() == '"') {
    std::string name;
    return readQuoted(name) ? getColor(name.c_str(), foreground) : nullptr;
  }
  // Components above 65535 are refused because the casts below would wrap them: 65536 would become
  // 0.
  std::uint32_t red = 0, green = 0, blue = 0;
  if (!readUInt(red) || !readUInt(green) || !readUInt(blue) || red > 65535 || green > 65535 || blue > 65535)
    return nullptr;
  return getColor(std::uint16_t(red), std::uint16_t(green), std::uint16_t(blue), foreground);
}

// Reports nothing itself and returns null on a malformed field, leaving the message to the caller.
ZamPalette* ZamInputFile::readPaletteBody() {
  ZamColor* background = readPaletteColor(false);
  ZamColor* foreground = background ? readPaletteColor(true) : nullptr;
  if (foreground == nullptr || !*in_) return nullptr;
  ZamFont* font = readPaletteFont();
  std::int32_t fillStyle = 0, arcMode = 0, fillRule = 0;
  std::uint32_t lineWidth = 0;
  std::string patternName, lineStyleName;
  if (!readInt(fillStyle) || !readStringOrWord(patternName) || !readStringOrWord(lineStyleName) ||
      !readUInt(lineWidth) || lineWidth > 65535 || !readInt(arcMode) || !readInt(fillRule))
    return nullptr;
  // The same name field is looked up as a colour pattern or a plain pattern, depending on the fill
  // style read before it.
  ZamPattern* pattern = nullptr;
  ZamColorPattern* colorPattern = nullptr;
  if (fillStyle == ZamFillColorPattern)
    colorPattern = getColorPattern(patternName.c_str());
  else
    pattern = getPattern(patternName.c_str());
  // The file holds the arc mode before the fill rule, while getPalette() takes them the other way
  // round.
  return display_->getPalette(background, foreground, pattern, colorPattern, font, getLineStyle(lineStyleName.c_str()),
                              std::uint16_t(lineWidth), fillStyle, fillRule, arcMode);
}

bool ZamInputFile::readObjects() {
  std::uint32_t count = 0;
  if (!readUInt(count) || count > kMostEntries) {
    fail("%s::readObjects: Bad object count%s");
    return false;
  }
  objectsDeclared_ = count;
  for (std::uint32_t i = 0; i < count; ++i) {
    ZamSkipSpaces(*in_);
    // Fewer entries than declared are no fault when the input simply ends; objectsRead() still
    // gets the declared count.
    if (in_->peek() == EOF) break;
    ZamGraphic* object = readObject();
    if (object == nullptr) return false;
    objects_.push_back(object);
    // Filed only after the entry is complete, so an entry cannot find itself or a later one. With
    // a repeated number the last object wins here, while objects_ keeps both.
    numbered_[lastNumber_] = object;
  }
  objectsRead(count);
  return true;
}

// Without a leading 'P' nothing is consumed and the result is true. The caller owns the collected
// properties even when this returns false.
bool ZamInputFile::readNamedProperties(std::vector<ZamNamedProperty*>& properties) {
  ZamSkipSpaces(*in_);
  if (in_->peek() != 'P') return true;
  in_->get();
  std::uint32_t count = 0;
  if (!readUInt(count) || count > kMostEntries) return false;
  restOfLine(*in_, 0);
  for (std::uint32_t i = 0; i < count && *in_; ++i) {
    std::string className = readWord(*in_, 127);
    ZamGraphicClassInfo* record = ZamGraphicClassInfo::find(className.c_str());
    std::string name;
    if (record != nullptr && record->getNamedPropertyFactory() != nullptr && readStringOrWord(name)) {
      if (ZamNamedProperty* property = record->getNamedPropertyFactory()(*this, ZamGetSymbol(name.c_str(), 1)))
        properties.push_back(property);
    }
    // Each property has a line to itself; dropping the remainder keeps the loop in step when the
    // class is unknown or its factory reads only part of the line.
    restOfLine(*in_, 0);
  }
  return bool(*in_);
}

bool ZamInputFile::getObjectByIndex(ZamGraphic*& object) {
  std::int32_t number = 0;
  object = nullptr;
  if (!readInt(number)) return false;
  auto found = numbered_.find(number);
  if (number >= 0 && found != numbered_.end()) object = found->second;
  return true;
}

// Not virtual, so nested entries are read in the plain form even when a subclass expects more
// after each entry in readObject().
ZamGraphic* ZamInputFile::readNext() {
  std::int32_t number = 0;
  return readObjectEntry(number);
}

bool ZamInputFile::readScript() {
  std::string language;
  if (!readStringOrWord(language)) {
    fail("%s::parseBlock: Bad %s", "Script");
    return false;
  }
  ZamSymbol* name = ZamGetSymbol(language.c_str(), 1);
  // The holder's context comes first, then the global context of the language, and last a
  // temporary one.
  ZamScriptContext* context = holder_ != nullptr ? holder_->getOrCreateScriptContext(name) : nullptr;
  if (context == nullptr)
    if (ZamScriptLanguage* loaded = ZamFindScriptLanguage(name)) context = loaded->getGlobalContext();
  // A script no context keeps is still read past, so that its lines are not
  // taken for sections.
  std::unique_ptr<ZamScriptContext> dropped;
  if (context == nullptr) {
    ZamWarning("%s::parseBlock: Unknown script language: '%s'", className(), language.c_str());
    dropped = std::make_unique<ZamScriptContext>(name, nullptr);
    context = dropped.get();
  }
  ZamScript* script = context->read(*this, holder_ != nullptr ? holder_->getPathName().c_str() : "",
                                    holder_ == nullptr || holder_->getLoadFlag());
  if (!*in_) {
    fail("%s::parseBlock: Bad %s", "Script");
    return false;
  }
  // Runs only once the stream is known to be good, and before a temporary context is destroyed at
  // the end of the function.
  if (script != nullptr) script->afterRead();
  return true;
}

ZamGraphic* ZamInputFile::readObject() {
  std::int32_t number = 0;
  return readObjectEntry(number);
}

// Reads one braced entry. The named properties come before the class in the file, so they wait in
// a local list until the object exists; until then each failure path has to delete them.
ZamGraphic* ZamInputFile::readObjectEntry(std::int32_t& number) {
  ZamSkipTo(*in_, '{');
  if (!*in_ || in_->eof()) {
    fail("%s::readObjectBlock: EOF unexpected");
    return nullptr;
  }
  std::int32_t paletteNumber = 0;
  std::vector<ZamNamedProperty*> properties;
  if (!readInt(number) || !readNamedProperties(properties) || !readInt(paletteNumber)) {
    for (ZamNamedProperty* property : properties) delete property;
    fail("%s::readObjectBlock: Bad number%s");
    return nullptr;
  }
  lastNumber_ = number;

  std::string word = readWord(*in_, 127);
  ZamGraphicClassInfo* record = nullptr;
  // A word starting with a digit is an index into the class table, so "3" means its fourth class;
  // an index past the end leaves no record and ends as a missing object below.
  if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) {
    unsigned long index = std::strtoul(word.c_str(), nullptr, 10);
    if (index < classes_.size()) record = classes_[index];
  } else {
    record = ZamGraphicClassInfo::find(word.c_str());
    if (record == nullptr) fail("%s::readNext: Unregistered class: %s", word.c_str());
  }
  ZamGraphic* object = nullptr;
  if (record != nullptr && record->getReadFactory() != nullptr) {
    // A negative, too large or unfilled palette number is no fault: the factory gets the default
    // palette.
    ZamPalette* palette = paletteNumber >= 0 && std::size_t(paletteNumber) < palettes_.size()
                              ? palettes_[std::size_t(paletteNumber)]
                              : nullptr;
    object = record->getReadFactory()(*this, palette ? palette : display_->getDefaultPalette());
    lastNumber_ = number;  // entries nested in this one (set members) numbered themselves
  }
  // A factory may return an object although a field failed to parse; such an object is discarded
  // before it receives any properties.
  if (object != nullptr && !*in_) {
    delete object;
    object = nullptr;
  }
  if (object == nullptr) {
    for (ZamNamedProperty* property : properties) delete property;
    fail("%s::readObjectBlock: No Object.");
    return nullptr;
  }
  // The object takes over the properties here, and whatever setNamedProperty() hands back is
  // deleted. Later failures therefore delete only the object.
  for (ZamNamedProperty* property : properties) delete object->setNamedProperty(property);
  ZamSkipSpaces(*in_);
  // Leftover fields are skipped and the object is kept; it is dropped only when the input ends
  // before the closing brace.
  if (in_->peek() != '}') {
    // Fields the class did not take: the entry is broken.
    ZamSkipTo(*in_, '}');
    if (!*in_ || in_->eof()) {
      delete object;
      fail("%s::readObjectBlock: unexpected EOF");
      return nullptr;
    }
  } else {
    in_->get();
  }
  return object;
}
