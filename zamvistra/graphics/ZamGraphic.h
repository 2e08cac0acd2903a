// The root of every drawable object of the toolkit. A graphic knows its
// geometry only through its bounding box, changes it only through
// applyTransform, belongs to at most one holder and keeps its name,
// callbacks, flags and user data in a property list made on first use.
#pragma once

#include "zamvistra/display/drawing/ZamRect.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/support/ZamAList.h"
#include "zamvistra/display/values/ZamValueInterface.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

class ZamAbstractPort;
class ZamCallback;
class ZamColor;
class ZamColorPattern;
class ZamDisplay;
class ZamFont;
class ZamHolderLink;
class ZamInputFile;
class ZamLineStyle;
class ZamNamedProperty;
class ZamOutputFile;
class ZamPalette;
class ZamPattern;
class ZamRegion;
class ZamSymbol;
class ZamValueAttribute;
struct ZamCallbackTable;
struct ZamEvent;
template <class Object>
class ZamMethodTable;
template <class Object>
class ZamPropertyTable;

// Direction values: 16 centre, 32 horizontal, 64 vertical.
enum ZamSymmetry : int { kZamSymmetryCentre = 16, kZamSymmetryHorizontal = 32, kZamSymmetryVertical = 64 };

// The property and accessor symbols of graphics, made once.
struct ZamGraphicSymbols {
  ZamSymbol* name;
  ZamSymbol* sensitive;
  ZamSymbol* highlight;
  ZamSymbol* focus;
  ZamSymbol* focusable;
  ZamSymbol* nextFocus;
  ZamSymbol* prevFocus;
  ZamSymbol* callbacks;
  ZamSymbol* clientData;
  ZamSymbol* tags;
  ZamSymbol* interactor;
  ZamSymbol* genericCallback;
  ZamSymbol* secondaryCallback;
  // Named properties, value attributes and smart-set membership.
  ZamSymbol* namedProperties;
  ZamSymbol* attributes;
  ZamSymbol* smartSet;
  static const ZamGraphicSymbols& get();
};

class ZamGraphic : public ZamValueInterface {
 public:
  ZamGraphic() = default;
  // Starts without holder and property list and copies the properties that
  // travel with a copy (not the name, focus links or focus flags).
  ZamGraphic(const ZamGraphic& other);
  ZamGraphic& operator=(const ZamGraphic&) = delete;
  ~ZamGraphic() override;

  // Value interface.
  void queryValue(ZamValue& value) override;
  int beforeChangeValues() override;
  void afterChangeValues() override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  const char* getName() override;

  // Calls function(graphic, argument) for each graphic this one stands
  // for: nothing at the root, each member in a set.
  virtual void apply(ZamObjectFunction, void*) {}
  // The graphics this one refers to, for writers that keep references.
  virtual void applyReferences(ZamObjectFunction, void*) {}
  virtual bool zoomable() const { return true; }
  // Palette setters: nothing at the root, so that sets and handles can
  // forward them through any graphic.
  virtual void setBackground(ZamColor*) {}
  virtual void setForeground(ZamColor*) {}
  virtual void setFont(ZamFont*) {}
  virtual void setColorPattern(ZamColorPattern*) {}
  virtual void setPattern(ZamPattern*) {}
  virtual void setAttribute(std::int32_t) {}
  virtual void setMode(std::int32_t) {}
  virtual void setFillStyle(std::int32_t) {}
  virtual void setLineStyle(ZamLineStyle*) {}
  virtual void setLineWidth(std::uint16_t) {}
  virtual void setMask(std::int32_t) {}
  virtual void setArcMode(std::int32_t) {}
  virtual void setFillRule(std::int32_t) {}
  virtual void setPalette(ZamPalette*) {}
  // Flag 0: the colours exchanged in another palette; else in place.
  virtual void invert(int) {}
  virtual ZamPalette* getPalette() const { return nullptr; }
  // Draws once with another palette.
  virtual void drawPalette(ZamPalette*, ZamAbstractPort*, const ZamTransformer*, const ZamRegion*) {}
  // Stores a palette without counting (drawing with a borrowed palette).
  virtual void setPaletteField(ZamPalette*) {}

  virtual void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) = 0;
  // Point in view coordinates and the same point in object coordinates.
  virtual bool contains(const ZamPoint& point, const ZamPoint& transformed, const ZamTransformer* transformer);
  virtual bool intersects(const ZamRegion& region, const ZamTransformer* transformer);
  virtual bool inside(const ZamRegion& region, const ZamTransformer* transformer);
  virtual void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const = 0;
  virtual void move(std::int32_t x, std::int32_t y);
  virtual void translate(std::int32_t dx, std::int32_t dy);
  virtual void applyTransform(const ZamTransformer& transformer) = 0;
  virtual void rotate(const ZamPoint& centre, float angle_deg);
  virtual void scale(float sx, float sy);
  virtual void resize(std::uint32_t width, std::uint32_t height);
  virtual void symmetry(int direction);
  virtual ZamGraphic* copy() const = 0;
  // The class fields of an object entry.
  virtual void write(ZamOutputFile& output) const = 0;
  // "(", class name, ": ", the box as x y w h, ")" and a line break.
  virtual void print(std::ostream& out);
  // A member of a smart set is renamed by its set.
  virtual void setName(const char* name);
  // Stores the name as it is, past any smart set (the sets' own renaming).
  void storeName(const char* name);
  virtual void callCallbacks(ZamSymbol* type);
  // Appends ("Generic", "__zamCallback") and ("Secondary", "__zamSCallback").
  virtual int getCallbackTypes(std::vector<const char*>& names, std::vector<ZamSymbol*>& types);
  virtual bool defaultFocusable() const { return true; }
  // The focus frame: two rectangles around the box.
  virtual void drawHighlight(ZamAbstractPort* port, ZamPalette* palette, const ZamTransformer* transformer,
                             const ZamRegion* clip);
  // The area drawHighlight paints.
  virtual void computeHighlightRegion(ZamRegion& region, const ZamTransformer* transformer);
  // Adds the box grown by 1 on every side.
  virtual void computeOutlineRegion(ZamRegion& region, const ZamTransformer* transformer);

  // The settings "x", "y", "w", "h", "width" and "height" of the object
  // (display object resources under the two pairs of names) replace the
  // matching parts of its box.
  virtual void applyResources(ZamDisplay* display, const char* second1, const char* second2, const char* first1,
                              const char* first2);
  // Moves and resizes the box onto the rectangle.
  void reshape(const ZamRect& rect);

  // Input. The name of the view interactor the class uses when the panel
  // names none.
  virtual const char* getDefaultInteractor() const { return nullptr; }
  // Objects that handle their own events (gadgets) answer true; the
  // container then hands them the events no view interactor takes.
  virtual bool takesOwnInput() const { return false; }
  // An object that takes its own input but is switched off for now.
  virtual bool isInactive() const { return false; }
  // True when the object used the event.
  virtual bool handleEvent(ZamEvent&) { return false; }
  // Whether the key event is the object's mnemonic.
  virtual bool matchMnemonic(const ZamEvent&) { return false; }
  virtual bool wantsToolTip() const { return true; }
  virtual bool usesInputMethod() const { return false; }
  virtual void setUsesInputMethod(bool) {}

  // Holder.
  ZamGraphicHolder* getHolder() const;
  virtual void setHolder(ZamGraphicHolder* holder);
  const ZamHolderLink* getHolderLink() const { return holderLink_; }
  ZamHolderLink* getHolderLink() { return holderLink_; }
  // Exchanges the link record (the caller owns the one given back when it
  // is not free) and tells setHolder of a new holder; answers the previous
  // record.
  ZamHolderLink* setHolderRecord(ZamHolderLink* record);

  // Properties.
  ZamAList* getProperties() const { return properties_; }
  void setProperty(ZamSymbol* key, ZamWord value);
  bool removeProperty(ZamSymbol* key);
  bool hasProperty(ZamSymbol* key) const;
  ZamWord getProperty(ZamSymbol* key) const;
  bool isSensitive() const;
  void setSensitive(bool flag);
  bool isHighlighted() const;
  void setHighlight(bool flag);
  bool hasFocusFlag() const;
  void setFocusFlag(bool flag);
  // The focus mark, as gadgets and matrices set it.
  void setOtherFlag(bool on) { setFocusFlag(on); }
  bool isFocusable() const;
  void setFocusable(bool flag);
  ZamWord getClientData() const;
  void setClientData(ZamWord data);
  void addTag(ZamSymbol* tag);
  bool hasTag(ZamSymbol* tag) const;
  void setNextFocus(ZamSymbol* name);
  void setPrevFocus(ZamSymbol* name);
  void clearNextFocus();
  void clearPrevFocus();
  bool hasNoNextFocus() const;
  bool hasNoPrevFocus() const;

  // Callbacks by type symbol.
  const std::vector<ZamCallback*>* getCallbacks(ZamSymbol* type) const;
  ZamSymbol* getCallbackName(ZamSymbol* type) const;
  void addCallback(ZamSymbol* type, ZamSymbol* name, ZamSymbol* language);
  void addCallback(ZamSymbol* type, ZamSymbol* name, ZamWord data, ZamSymbol* language);
  void addCallback(ZamSymbol* type, ZamSymbol* name, const ZamValue& value, ZamSymbol* language);
  void addCallback(ZamSymbol* type, ZamCallbackFunction function);
  void addCallback(ZamSymbol* type, ZamCallbackFunction function, ZamWord data);
  // Replaces every record of the type; a null target removes the type.
  void setCallback(ZamSymbol* type, ZamSymbol* name, ZamSymbol* language);
  void setCallback(ZamSymbol* type, ZamCallbackFunction function);
  void setCallback(ZamSymbol* type, ZamCallbackFunction function, ZamWord data);
  void removeCallbacks(ZamSymbol* type, bool dropType);
  ZamCallback* findCallback(ZamSymbol* type, ZamSymbol* name) const;
  ZamCallback* findCallback(ZamSymbol* type, ZamCallbackFunction function) const;
  ZamSymbol* getCallbackLanguage(ZamSymbol* type, ZamSymbol* name) const;
  ZamCallback* setCallbackData(ZamSymbol* type, ZamCallbackFunction function, ZamWord data);
  int getCallbackCount(ZamSymbol* type) const;
  bool hasPersistentCallbacks() const;
  void writeCallbacks(std::ostream& out) const;
  // False when the text breaks off; what was read stays.
  bool readCallbacks(std::istream& in);

  // Named properties, one per name symbol; the graphic owns them.
  ZamNamedProperty* getNamedProperty(ZamSymbol* name) const;
  // Replaces the property of the same name and gives the old one back to
  // the caller, or appends it and answers none.
  ZamNamedProperty* setNamedProperty(ZamNamedProperty* property);
  const std::vector<ZamNamedProperty*>* getNamedProperties() const;

  // Value attributes: objects that follow one value of the graphic (a
  // slider's position, a field's text). The graphic owns them.
  void addValueAttribute(ZamValueAttribute* attribute);
  // Gives the attribute back to the caller; false when it is not here.
  bool removeValueAttribute(ZamValueAttribute* attribute);
  const std::vector<ZamValueAttribute*>* getValueAttributes() const;
  // Gives the value to every attribute of that class name that accepts
  // the graphic; true when one took it.
  bool propagateAttribute(const char* className, int value, void* argument);
  bool propagateAttribute(const char* className, const char* value, void* argument);
  // The same for a value with a fraction.
  bool propagateDoubleAttribute(const char* className, double value, void* argument);

  // The callback being called (type, name, language, argument), or none.
  static ZamSymbol* currentCallbackType();
  static ZamSymbol* currentCallbackName();
  static ZamSymbol* currentCallbackLanguage();
  // Callers that run a callback outside callCallbacks name its language.
  static void setCurrentCallbackLanguage(ZamSymbol* language);
  static const ZamValue* currentCallbackValue();

 protected:
  void copyProperties(const ZamGraphic& source);
  void removeProperties();
  // The box test of contains, edges included.
  static bool boxContains(const ZamRect& box, const ZamPoint& point);

 private:
  ZamCallbackTable* callbackTable(bool create);
  std::vector<ZamCallback*>* recordsOf(ZamSymbol* type, bool create);
  void renameInFocusChain(ZamSymbol* oldName, ZamSymbol* newName);
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The graphic's own properties and methods, one row each.
  static const ZamPropertyTable<ZamGraphic>& propertyTable();
  static const ZamMethodTable<ZamGraphic>& methodTable();

  ZamHolderLink* holderLink_ = nullptr;
  ZamAList* properties_ = nullptr;
};

// "ZAMRIGHTTOLEFT" is exactly "on"; read once.
bool ZamGetRightToLeft();
// Registers the graphic classes of this module (once).
void ZamGraphicModuleInit();
