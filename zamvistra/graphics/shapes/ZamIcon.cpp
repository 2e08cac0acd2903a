/*
 * Shows a bitmap at a position and holds a lock on it while it is the icon's own. Constructors and
 * the "bitmap" property go through setBitmap, which keeps the locks balanced, and the destructor
 * gives back the last one. boundingBox decides where the icon lies under a transformer; placement,
 * draw and applyTransform build on it and so agree. bitmap_ may be null: then nothing is drawn and
 * the box is one pixel.
 */
#include "zamvistra/graphics/shapes/ZamIcon.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamTransformer.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamMessageReport.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cctype>
#include <istream>
#include <ostream>

namespace {

ZamGraphic* readIcon(ZamInputFile& input, ZamPalette* palette) { return new ZamIcon(input, palette); }

// A quoted name, or one word of at most 255 characters; the stream fails
// when the entry has no name.
std::string readName(ZamInputFile& input) {
  std::istream& in = input.stream();
  std::string name;
  in >> std::ws;
  // A quoted name may be empty, which stands for an icon without bitmap; a bare word may not, and
  // it ends before a closing brace so that the brace is left in the stream.
  if (in.peek() == '"') {
    input.readQuoted(name);
    return name;
  }
  while (name.size() < 255 && in.peek() != EOF && !std::isspace(in.peek()) && in.peek() != '}') name += char(in.get());
  if (name.empty()) in.setstate(std::ios::failbit);
  return name;
}

}  // namespace

ZamIcon::ZamIcon(ZamDisplay* display, const ZamPoint& position, ZamBitmap* bitmap, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette), position_(position) {
  // bitmap_ is still null here, so this only takes a lock. The qualified name shows that no
  // subclass's setBitmap runs during construction.
  ZamIcon::setBitmap(bitmap);
}

ZamIcon::ZamIcon(const ZamIcon& other) : ZamSimpleGraphic(other), position_(other.position_) {
  // The copy shares the bitmap and takes a lock of its own, matching the unlock in its destructor.
  ZamIcon::setBitmap(other.bitmap_);
}

ZamIcon::ZamIcon(ZamInputFile& input, ZamPalette* palette) : ZamSimpleGraphic(input.getDisplay(), palette) {
  if (!input.readInt(position_.x) || !input.readInt(position_.y)) return;
  std::string name = readName(input);
  // An empty name is an icon written without bitmap.
  if (!input.stream() || name.empty()) return;
  ZamBitmap* bitmap = findBitmap(getDisplay(), name);
  if (bitmap == nullptr) {
    ZamReportWarning(getDisplay(), "&ZamMsg030000", "ZamIcon: Bitmap %s not found, the default bitmap is shown",
                     name.c_str());
    // When the display has no default bitmap either, the icon is left without one.
    bitmap = getDisplay()->getBitmap("default");
  }
  ZamIcon::setBitmap(bitmap);
}

ZamIcon::~ZamIcon() {
  if (bitmap_) bitmap_->unLock();
}

ZamClassInfo* ZamIcon::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamIcon", ZamSimpleGraphic::classInfo(), addOwnAccessors, readIcon);
  return record;
}

ZamClassInfo* ZamIcon::getClassInfo() { return classInfo(); }

ZamBitmap* ZamIcon::findBitmap(ZamDisplay* display, const std::string& name) {
  // The display is asked first, so a file is read only when no bitmap of that name is known.
  if (ZamBitmap* named = display->getBitmap(name.c_str())) return named;
  return display->readBitmap(name.c_str());
}

const ZamPropertyTable<ZamIcon>& ZamIcon::propertyTable() {
  using I = ZamIcon;
  using V = ZamValue;
  static const ZamPropertyTable<ZamIcon> table{
      // Refused, keeping the bitmap shown, when the value names none of the display's.
      {"bitmap", ZamTypeOf<ZamTypeCode::Bitmap>, [](I& i, V& v) { v.setBitmap(i.bitmap_); }, nullptr,
       [](I& i, V& v) {
         // The cast gives null both for a failed conversion and for a result that is not a
         // ZamBitmap, so one test refuses either.
         auto* bitmap = dynamic_cast<ZamBitmap*>(v.toBitmap(i.getDisplay()));
         if (bitmap == nullptr) return false;
         i.setBitmap(bitmap);
         return true;
       }},
  };
  return table;
}

void ZamIcon::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamIcon, ZamSimpleGraphic)

void ZamIcon::setBitmap(ZamBitmap* bitmap) {
  // Setting the same bitmap again must not add a second lock, as the destructor gives back just
  // one.
  if (bitmap == bitmap_) return;
  if (bitmap) bitmap->lock();
  if (bitmap_) bitmap_->unLock();
  bitmap_ = bitmap;
}

void ZamIcon::boundingBox(ZamRect& rect, const ZamTransformer* transformer) const {
  if (bitmap_ == nullptr) {
    ZamPoint p = position_;
    if (transformer) transformer->applyPoint(p);
    rect = ZamRect{p.x, p.y, 1, 1};
    return;
  }
  std::int32_t bw = bitmap_->width(), bh = bitmap_->height();
  if (transformer == nullptr) {
    rect = ZamRect{position_.x, position_.y, std::uint32_t(bw), std::uint32_t(bh)};
    return;
  }
  // The centre is transformed and the box is rebuilt round it at the bitmap's own size. A 16 by 8
  // bitmap at (10, 20) has its centre at (18, 24); a doubling moves that to (36, 48), and the box
  // starts at (28, 44). Subtracting the same halves that were added keeps odd sizes from drifting.
  ZamPoint centre{position_.x + bw / 2, position_.y + bh / 2};
  transformer->applyPoint(centre);
  rect = ZamRect{centre.x - bw / 2, centre.y - bh / 2, std::uint32_t(bw), std::uint32_t(bh)};
}

void ZamIcon::applyTransform(const ZamTransformer& transformer) {
  ZamRect box;
  boundingBox(box, &transformer);
  // Stores the corner of the transformed box, not the transformed corner, so the icon drawn later
  // without a transformer lies where this transformer would have shown it.
  position_ = ZamPoint{box.x, box.y};
}

void ZamIcon::placement(const ZamTransformer* transformer, ZamPoint& at, ZamRect& source) const {
  ZamRect box;
  boundingBox(box, transformer);
  at = ZamPoint{box.x, box.y};
  // The box has the bitmap's size under any transformer, so it serves as the source area too; draw
  // returns earlier when there is no bitmap.
  source = ZamRect{0, 0, box.width, box.height};
}

void ZamIcon::draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) {
  if (bitmap_ == nullptr) return;
  ZamPalette* palette = getPalette();
  ZamPoint at;
  ZamRect source;
  placement(transformer, at, source);
  ZamClipGuard clipGuard(palette, clip);
  port->drawBitmap(palette, bitmap_, source, at);
}

void ZamIcon::write(ZamOutputFile& output) const {
  output.stream() << position_.x << ' ' << position_.y << ' ';
  // No bitmap is written as an empty quoted name, which the reading constructor accepts. The bare
  // word noname is instead looked up like other names when read back, with the default bitmap as
  // the fallback.
  const char* name = bitmap_ ? bitmap_->getName() : "";
  if (bitmap_ && (name == nullptr || *name == '\0')) {
    ZamReportWarning(getDisplay(), "&ZamMsg030001", "ZamIcon::write: The bitmap has no name, it is written as noname");
    output.stream() << "noname";
  } else {
    output.writeQuoted(name);
  }
}
