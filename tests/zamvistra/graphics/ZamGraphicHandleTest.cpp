/*
 * Checks a handle, a graphic that stands for another one and either owns or merely shares it. The
 * first tests record which calls get through to the held object and how ownership decides
 * deletion, copying and the naming of references. The later ones run handles through the panel
 * file format, where an entry holds either the number of an object read earlier or a whole nested
 * object. Malformed entries must end in a failed read and a reported error, with no handle left
 * empty in the container.
 */
#include "zamvistra/graphics/internal/ZamGraphicHandle.h"

#include "GraphicsBoard.h"
#include "PanelBoard.h"
#include "RecordingGraphic.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/graphics/PanelFileHead.h"
#include "zamvistra/graphics/ZamTransformedGraphic.h"
#include "zamvistra/graphics/shapes/ZamFilledRectangle.h"

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Notes the geometry and drawing operations too.
struct NotingGraphic : RecordingGraphic {
  using RecordingGraphic::RecordingGraphic;
  // Only notes the call, so the tests may pass a null port.
  void draw(ZamAbstractPort*, const ZamTransformer*, const ZamRegion*) override { note("draw"); }
  void boundingBox(ZamRect& rect, const ZamTransformer* transformer) const override {
    // The list is reached through a pointer, which lets a const method add to it.
    calls->push_back("boundingBox");
    RecordingGraphic::boundingBox(rect, transformer);
  }
  void applyTransform(const ZamTransformer& transformer) override {
    note("applyTransform");
    RecordingGraphic::applyTransform(transformer);
  }
  // The false has to come back through the handle, where the zoomable case checks it.
  bool zoomable() const override {
    calls->push_back("zoomable");
    return false;
  }
};

struct CountedRectangle : ZamFilledRectangle {
  CountedRectangle(ZamDisplay* display, int* deleted)
      : ZamFilledRectangle(display, ZamRect{0, 0, 5, 5}), deleted(deleted) {}
  // Counts through a pointer, so the counter must outlive the rectangle.
  ~CountedRectangle() override { ++*deleted; }
  int* deleted;
};

// Casts seen without checking it, so null may be passed only where no graphic will be visited, as
// with the owning handle in the applyReferences case.
void noteObject(ZamGraphic* graphic, void* seen) { static_cast<std::vector<ZamGraphic*>*>(seen)->push_back(graphic); }

// Each case makes one call on the handle and lists what the held object must have noted. An empty
// list means the call stops at the handle: setMask, setPaletteField and applyReferences. Some
// calls arrive under another name: translate becomes applyTransform, and move first asks for the
// box and then applies a transform.
TEST(ZamGraphicHandleTest, EveryRootOperationReachesTheHeldObjectOrNothingAsTheHandleSays) {
  struct Case {
    const char* operation;
    std::function<void(ZamGraphic&)> call;
    std::vector<std::string> reached;
  };
  ZamRegion region(ZamRect{0, 0, 50, 50});
  // Adds 3 to x and changes nothing else, so the boundingBox case expects the box at 3, 0.
  ZamTransformer shift(1, 0, 0, 1, 3, 0);
  const Case cases[] = {
      {"setBackground", [](ZamGraphic& g) { g.setBackground(nullptr); }, {"setBackground"}},
      {"setForeground", [](ZamGraphic& g) { g.setForeground(nullptr); }, {"setForeground"}},
      {"setFont", [](ZamGraphic& g) { g.setFont(nullptr); }, {"setFont"}},
      {"setColorPattern", [](ZamGraphic& g) { g.setColorPattern(nullptr); }, {"setColorPattern"}},
      {"setPattern", [](ZamGraphic& g) { g.setPattern(nullptr); }, {"setPattern"}},
      {"setAttribute", [](ZamGraphic& g) { g.setAttribute(1); }, {"setAttribute"}},
      {"setMode", [](ZamGraphic& g) { g.setMode(1); }, {"setMode"}},
      {"setFillStyle", [](ZamGraphic& g) { g.setFillStyle(1); }, {"setFillStyle"}},
      {"setLineStyle", [](ZamGraphic& g) { g.setLineStyle(nullptr); }, {"setLineStyle"}},
      {"setLineWidth", [](ZamGraphic& g) { g.setLineWidth(2); }, {"setLineWidth"}},
      {"setMask", [](ZamGraphic& g) { g.setMask(1); }, {}},
      {"setArcMode", [](ZamGraphic& g) { g.setArcMode(1); }, {"setArcMode"}},
      {"setFillRule", [](ZamGraphic& g) { g.setFillRule(1); }, {"setFillRule"}},
      {"setPalette", [](ZamGraphic& g) { g.setPalette(nullptr); }, {"setPalette"}},
      {"invert", [](ZamGraphic& g) { g.invert(0); }, {"invert"}},
      {"setPaletteField", [](ZamGraphic& g) { g.setPaletteField(nullptr); }, {}},
      {"zoomable", [](ZamGraphic& g) { EXPECT_FALSE(g.zoomable()); }, {"zoomable"}},
      {"draw", [](ZamGraphic& g) { g.draw(nullptr, nullptr, nullptr); }, {"draw"}},
      {"drawPalette", [](ZamGraphic& g) { g.drawPalette(nullptr, nullptr, nullptr, nullptr); }, {"drawPalette"}},
      {"boundingBox",
       [&](ZamGraphic& g) {
         ZamRect box;
         g.boundingBox(box, &shift);
         EXPECT_EQ(box, (ZamRect{3, 0, 5, 5}));
       },
       {"boundingBox"}},
      {"applyTransform", [&](ZamGraphic& g) { g.applyTransform(shift); }, {"applyTransform"}},
      {"translate", [](ZamGraphic& g) { g.translate(1, 1); }, {"applyTransform"}},
      {"move", [](ZamGraphic& g) { g.move(9, 9); }, {"boundingBox", "applyTransform"}},
      {"intersects", [&](ZamGraphic& g) { EXPECT_TRUE(g.intersects(region, nullptr)); }, {"boundingBox"}},
      {"inside", [&](ZamGraphic& g) { EXPECT_TRUE(g.inside(region, nullptr)); }, {"boundingBox"}},
      {"applyReferences", [](ZamGraphic& g) { g.applyReferences(noteObject, nullptr); }, {}},
  };
  GraphicsBoard b;
  std::vector<std::string> calls;
  // The handle owns the recorder, which writes to calls; calls is declared first and therefore
  // outlives both.
  ZamGraphicHandle handle(new NotingGraphic(&b.display, &calls), true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    // All cases share one handle and one list, so the notes of the case before must go.
    calls.clear();
    c.call(handle);
    EXPECT_EQ(calls, c.reached);
  }
}

// A reference is an object the handle uses but does not own. The sharing handle names its object
// through applyReferences; the owning one names none there, yet apply still visits the held
// object.
TEST(ZamGraphicHandleTest, OnlyAHandleThatDoesNotOwnItsObjectNamesItAsAReference) {
  GraphicsBoard b;
  ZamFilledRectangle object(&b.display, ZamRect{0, 0, 5, 5});
  std::vector<ZamGraphic*> seen;
  // The object lives on the stack, so the handle has to be a sharing one: an owner would call
  // delete on it.
  ZamGraphicHandle sharing(&object, false);
  sharing.applyReferences(noteObject, &seen);
  EXPECT_EQ(seen, std::vector<ZamGraphic*>{&object});
  seen.clear();
  ZamGraphicHandle owning(new ZamFilledRectangle(&b.display, ZamRect{0, 0, 5, 5}), true);
  owning.applyReferences(noteObject, &seen);
  EXPECT_TRUE(seen.empty());
  owning.apply(noteObject, &seen);
  EXPECT_EQ(seen, std::vector<ZamGraphic*>{owning.getObject()});
}

TEST(ZamGraphicHandleTest, AnOwnerDeletesItsObjectAndASharingHandleLeavesIt) {
  GraphicsBoard b;
  int deleted = 0;
  // The same rectangle is held twice in turn. The sharing handle's end leaves the count at 0, the
  // owning handle's end makes it 1, and kept must not be used after that.
  auto* kept = new CountedRectangle(&b.display, &deleted);
  { ZamGraphicHandle sharing(kept, false); }
  EXPECT_EQ(deleted, 0);
  { ZamGraphicHandle owning(kept, true); }
  EXPECT_EQ(deleted, 1);
}

// A sharing handle's copy points to the same object and does not own it either, while an owner's
// copy gets an object of its own, so that both can delete what they hold.
TEST(ZamGraphicHandleTest, CopiesShareWhatTheSourceSharesAndCopyWhatItOwns) {
  GraphicsBoard b;
  ZamFilledRectangle object(&b.display, ZamRect{2, 2, 5, 5}, b.red);
  ZamGraphicHandle sharing(&object, false);
  std::unique_ptr<ZamGraphic> copy(sharing.copy());
  auto* shared = dynamic_cast<ZamGraphicHandle*>(copy.get());
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->getObject(), &object);
  EXPECT_FALSE(shared->isOwner());
  // Drawing through the copy must ink the shared rectangle, which spans 2 to 7 on both axes.
  shared->draw(b.bitmap, nullptr, nullptr);
  EXPECT_TRUE(b.inked(4, 4));

  ZamGraphicHandle owning(new ZamFilledRectangle(&b.display, ZamRect{2, 2, 5, 5}), true);
  std::unique_ptr<ZamGraphic> own(owning.copy());
  auto* owned = static_cast<ZamGraphicHandle*>(own.get());
  EXPECT_TRUE(owned->isOwner());
  EXPECT_NE(owned->getObject(), owning.getObject());

  // A handle holding nothing must still answer: its copy is null, its box is empty, and drawing or
  // setting a colour does nothing.
  ZamGraphicHandle empty(nullptr, false);
  EXPECT_EQ(empty.copy(), nullptr);
  ZamRect box;
  empty.boundingBox(box, nullptr);
  EXPECT_EQ(box, ZamRect{});
  empty.draw(b.bitmap, nullptr, nullptr);
  empty.setBackground(nullptr);
}

TEST(ZamGraphicHandleTest, PrintSaysTheOwner) {
  GraphicsBoard b;
  ZamGraphicHandle owning(new ZamFilledRectangle(&b.display, ZamRect{1, 2, 3, 4}), true);
  std::ostringstream out;
  owning.print(out);
  // The four numbers are the held rectangle's, and the word owner follows because the handle was
  // made with true.
  EXPECT_EQ(out.str(), "(ZamGraphicHandle: 1 2 3 4 owner)\n");
}

// The start of a panel file up to and including its single palette. The date in it has to match
// the one passed to write, since the round trip compares every byte.
const char* const kHead =
    "// Zam Version: 3.0\n// File generated: Wed Mar 04 09:19:17 1998\n"
    "// Creator class: ZamContainerOutput\n"
    "Palettes 1\n"
    "0 \"white\" \"red\" \"default\" \"StockedDefaultGui\" 0 solid solid 0 0 0\n";

// Inside a handle entry, 0 is followed by the number of an object already read, and 1 by the
// object itself in braces, numbered -1. So Twice shares Shown, which is entry 0, while the
// transformed graphic owns its rectangle. The transform's numbers come after the object.
TEST(ZamGraphicHandleTest, HandlesAreWrittenAndReadBackByteForByte) {
  PanelBoard b;
  const std::string text = std::string(kHead) +
                           "ZamObjects 3\n"
                           "{ 0 0 ZamFilledRectangle 1 2 3 4 } 32 \"Shown\"\n"
                           "{ 1 0 ZamGraphicHandle 0 0 } 32 \"Twice\"\n"
                           "{ 2 0 ZamTransformedGraphic 1 { -1 0 ZamFilledRectangle 5 6 7 8 } "
                           "2 0 0 1 10 0.25 } 0\n"
                           "EOF\n";
  std::istringstream in(text);
  ASSERT_TRUE(b.container->read(in));
  EXPECT_TRUE(b.errors.lines.empty());
  auto* twice = dynamic_cast<ZamGraphicHandle*>(b.container->getObject("Twice"));
  ASSERT_NE(twice, nullptr);
  EXPECT_EQ(twice->getObject(), b.container->getObject("Shown"));
  EXPECT_FALSE(twice->isOwner());
  auto* transformed = dynamic_cast<ZamTransformedGraphic*>(b.container->getObjects()[2]);
  ASSERT_NE(transformed, nullptr);
  EXPECT_TRUE(transformed->isOwner());
  ZamRect box;
  transformed->boundingBox(box, nullptr);
  // The rectangle 5 6 7 8 goes through x * 2 + 10 and y + 0.25: x becomes 20, the width 14, y is
  // 6.25 and comes out as 6, and the height stays 8.
  EXPECT_EQ(box, (ZamRect{20, 6, 14, 8}));
  std::ostringstream out;
  b.container->write(out, kPanelFileDate);
  EXPECT_EQ(out.str(), text);
}

// A number names only an object read before: a handle whose object comes
// after it carries that object in its entry instead.
TEST(ZamGraphicHandleTest, ASharedObjectWrittenAfterItsHandleTravelsInsideTheEntry) {
  PanelBoard b;
  auto* object = new ZamFilledRectangle(b.display.get(), ZamRect{1, 2, 3, 4}, b.red);
  b.container->addObject(new ZamGraphicHandle(object, false), false);
  b.container->addObject(object, false);
  std::ostringstream out;
  b.container->write(out, kPanelFileDate);
  // The handle was made as a sharing one, yet its entry says 1 and carries the object, because
  // entry 1 has not been read when entry 0 needs it.
  EXPECT_NE(out.str().find("{ 0 0 ZamGraphicHandle 1 { -1 0 ZamFilledRectangle 1 2 3 4 } } 0\n"), std::string::npos)
      << out.str();
  // Empties the panel first, so that the count of 2 below covers only what was read back.
  b.container->removeObjects(true, false);
  std::istringstream in(out.str());
  ASSERT_TRUE(b.container->read(in));
  ASSERT_EQ(b.container->getObjects().size(), 2u);
  auto* handle = dynamic_cast<ZamGraphicHandle*>(b.container->getObjects()[0]);
  ASSERT_NE(handle, nullptr);
  ASSERT_NE(handle->getObject(), nullptr);
  ZamRect box;
  handle->boundingBox(box, nullptr);
  EXPECT_EQ(box, (ZamRect{1, 2, 3, 4}));
}

// Each case leaves the handle without a usable object: a number that is its own, comes later or is
// -1, a nested object that is absent or cut short, or a word where a number belongs. The last two
// name a good object but give a transform that holds nan or ends too early.
TEST(ZamGraphicHandleTest, HandlesWithoutAnObjectToHoldAreReportedNeverCrash) {
  const std::string cases[] = {
      "{ 0 0 ZamGraphicHandle 0 0 } 0\n",  // itself
      "{ 0 0 ZamGraphicHandle 0 5 } 0\n{ 5 0 ZamFilledRectangle 1 2 3 4 } 0\n",
      "{ 0 0 ZamGraphicHandle 0 -1 } 0\n",
      "{ 0 0 ZamGraphicHandle 1 } 0\n",
      "{ 0 0 ZamGraphicHandle 1 } 0\n{ 1 0 ZamFilledRectangle 1 2 3 4 } 0\n",
      "{ 0 0 ZamGraphicHandle 1 { -1 0 ZamFilledRectangle 1 2 } } 0\n",
      "{ 0 0 ZamGraphicHandle x } 0\n",
      "{ 0 0 ZamFilledRectangle 1 2 3 4 } 0\n{ 1 0 ZamTransformedGraphic 0 0 1 0 0 1 nan 0 } 0\n",
      "{ 0 0 ZamFilledRectangle 1 2 3 4 } 0\n{ 1 0 ZamTransformedGraphic 0 0 1 0 } 0\n",
  };
  for (const std::string& entries : cases) {
    SCOPED_TRACE(entries);
    // A new panel for each case, so errors and objects of the one before cannot satisfy the
    // checks.
    PanelBoard b;
    std::istringstream in(std::string(kHead) + "ZamObjects 2\n" + entries + "EOF\n");
    EXPECT_FALSE(b.container->read(in));
    EXPECT_FALSE(b.errors.lines.empty());
    // A failed read may leave some objects in the container; any handle among them must hold
    // something, since later code would use it.
    for (ZamGraphic* object : b.container->getObjects()) {
      auto* handle = dynamic_cast<ZamGraphicHandle*>(object);
      if (handle != nullptr) {
        EXPECT_NE(handle->getObject(), nullptr);
      }
    }
  }
}

}  // namespace
