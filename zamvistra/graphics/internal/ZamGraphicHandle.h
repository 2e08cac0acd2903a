// A graphic that stands for another one: it passes drawing, geometry and
// palette requests to the graphic it holds, so that one object can be shown
// in several places. It deletes the held object only when it owns it.
#pragma once

#include "zamvistra/graphics/internal/ZamStyleForwardingGraphic.h"

class ZamGraphicHandle : public ZamStyleForwardingGraphic<ZamGraphicHandle> {
 public:
  ZamGraphicHandle(ZamGraphic* object, bool owner) : object_(object), owner_(owner) {}
  // An owner copy owns a copy of the object; any other copy shares it.
  ZamGraphicHandle(const ZamGraphicHandle& other);
  // The owner flag, then the number of an object read before (not owner)
  // or the object's whole entry (owner). Failing leaves the stream failed.
  explicit ZamGraphicHandle(ZamInputFile& input);
  ~ZamGraphicHandle() override;

  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();

  ZamGraphic* getObject() const { return object_; }
  bool isOwner() const { return owner_; }

  void apply(ZamObjectFunction function, void* argument) override;
  // The object, when it is not owned (it is written elsewhere).
  void applyReferences(ZamObjectFunction function, void* argument) override;
  bool zoomable() const override;
  // The mask is the held object's own business.
  void setMask(std::int32_t) override {}
  void setPaletteField(ZamPalette*) override {}

  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void drawPalette(ZamPalette* palette, ZamAbstractPort* port, const ZamTransformer* transformer,
                   const ZamRegion* clip) override;
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override;
  void applyTransform(const ZamTransformer& transformer) override;
  // None when the copy ends up without an object.
  ZamGraphic* copy() const override;
  void write(ZamOutputFile& output) const override;
  void print(std::ostream& out) override;
  // With the address of the held object.
  void print(std::ostream& out, bool withAddress);

 protected:
  // The owner flag and the object, as the reading constructor takes them.
  void writeObjectPart(ZamOutputFile& output) const;
  // The copy made, or none (deleted) when it holds no object.
  static ZamGraphic* keptIfHolding(ZamGraphicHandle* copy);

 private:
  friend class ZamStyleForwardingGraphic<ZamGraphicHandle>;
  template <typename Action>
  void forEachHeld(Action action) {
    if (object_ != nullptr) action(object_);
  }

  ZamGraphic* object_ = nullptr;
  bool owner_ = false;
};
