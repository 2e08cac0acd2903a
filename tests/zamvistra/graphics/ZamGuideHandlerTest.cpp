/*
 * Tests how guides keep a panel's objects in place when the panel changes size, and how that
 * layout is read, written and edited. Most of the work goes through the panel's holder, which
 * resizes the objects along chains of elements: a gap, the object, another gap. The layout comes
 * either from the text of a panel file, with one part for each direction, or from calls to attach.
 * A size is worked out from stored reference sizes, so a chain of resizes does not build up
 * rounding or clipping errors.
 */
#include "zamvistra/graphics/ZamGuideHandler.h"

#include "PanelBoard.h"
#include "PanelFileHead.h"
#include "zamvistra/graphics/ZamGraphicHolder.h"
#include "zamvistra/graphics/ZamGuide.h"
#include "zamvistra/graphics/ZamGuideAttachment.h"
#include "zamvistra/graphics/shapes/ZamRectangle.h"

#include <sstream>
#include <string>

namespace {

// A panel 787 wide: a bar that stretches with the width, a button that
// keeps its distance to the right edge, and a line kept one pixel inside
// both edges; vertically the button keeps its distance to the bottom and
// the line's height, squeezed below nothing, stays at nothing.
const char* const kGuides =
    "GeometryHandlers\n"
    "1 100 0 787 0 787 0\n"
    "3 3 0 0 0  787 0 787 0  0 0 0 0\n"
    " 3 622 0 622  0 0 44 1  0 0 121 0\n"
    " 3 0 1 1  787 0 787 2  0 -1 -1 0\n"
    "1 100 0 100 0 100 0\n"
    "2 3 30 0 30  0 0 20 1  0 0 50 0\n"
    " 3 0 0 60  2 0 2 2  0 0 38 0\n";

// The three boxes agree with the reference sizes in kGuides. The button, for one, has 622 + 44 +
// 121 = 787 across and 30 + 20 + 50 = 100 down. The last number of a chain's middle element is the
// object's index in this list, so the order of the objects matters.
std::string panelText() {
  return std::string("// Zam Version: 3.0\n// File generated: ") + kPanelFileDate +
         "\n// Creator class: ZamContainerOutput\nPalettes 0\nZamObjects 3\n"
         "{ 0 0 ZamRectangle 0 0 787 20 } 0\n"
         "{ 1 0 ZamRectangle 622 30 44 20 } 0\n"
         "{ 2 0 ZamRectangle 1 60 787 2 } 0\n" +
         kGuides + "EOF\n";
}

// The index is the object's place in the panel, which for a panel just read is its place in the
// file. It must exist; there is no range check.
ZamRect boxOfObjectAt(ZamContainer& panel, int index) {
  ZamRect box;
  panel.getObjects()[std::size_t(index)]->boundingBox(box, nullptr);
  return box;
}

TEST(ZamGuideHandlerTest, APanelKeepsItsLayoutWhenResized) {
  PanelBoard b;
  std::istringstream in(panelText());
  ASSERT_TRUE(b.container->read(in));
  ZamGraphicHolder* holder = b.container->getHolder();
  // Each size is computed from the reference sizes, whatever came before;
  // a width of nothing collapses the guide and the next size starts again.
  struct Row {
    std::int32_t width, height;
    ZamRect bar, button, line;
  };
  // At width 887 the 100 extra pixels go to the gap before the button, 622 to 722; at 500 that gap
  // loses 287 and is 335. At width 3 it would be negative and stops at 0. At height 200 the button
  // moves from 30 to 130 and the line grows from 2 to 102. The bar has no vertical chain, so its
  // height stays 20.
  const Row rows[] = {
      {887, 100, {0, 0, 887, 20}, {722, 30, 44, 20}, {1, 60, 887, 2}},
      {500, 100, {0, 0, 500, 20}, {335, 30, 44, 20}, {1, 60, 500, 2}},
      {0, 0, {0, 0, 1, 20}, {0, 0, 44, 20}, {1, 60, 1, 1}},  // a rectangle keeps one pixel
      {887, 100, {0, 0, 887, 20}, {722, 30, 44, 20}, {1, 60, 887, 2}},
      {787, 200, {0, 0, 787, 20}, {622, 130, 44, 20}, {1, 60, 787, 102}},
      {3, 1, {0, 0, 3, 20}, {0, 0, 44, 20}, {1, 60, 3, 1}},
  };
  std::int32_t oldWidth = 787, oldHeight = 100;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
    holder->resize(ZamRect{0, 0, std::uint32_t(row.width), std::uint32_t(row.height)}, oldWidth, oldHeight);
    EXPECT_EQ(boxOfObjectAt(*b.container, 0), row.bar);
    EXPECT_EQ(boxOfObjectAt(*b.container, 1), row.button);
    EXPECT_EQ(boxOfObjectAt(*b.container, 2), row.line);
    // Each resize is told the size the previous one left, as a real sequence of window changes
    // would do.
    oldWidth = row.width;
    oldHeight = row.height;
  }
  EXPECT_TRUE(b.errors.lines.empty());
}

TEST(ZamGuideHandlerTest, TheGeometrySectionIsWrittenBackByteForByte) {
  std::string written;
  {
    // The first panel lives only in this block, so what follows depends on the written text alone.
    PanelBoard b;
    std::istringstream in(panelText());
    ASSERT_TRUE(b.container->read(in));
    std::ostringstream out;
    // The date is passed in, not taken from the clock; otherwise two writes could not be compared
    // as whole texts.
    b.container->write(out, kPanelFileDate);
    written = out.str();
  }
  const std::size_t at = written.find("GeometryHandlers\n");
  ASSERT_NE(at, std::string::npos);
  // Comparing up to the end of the text also shows that the geometry section comes last, directly
  // before EOF.
  EXPECT_EQ(written.substr(at), std::string(kGuides) + "EOF\n");
  // Read again, it writes the same file.
  PanelBoard again;
  std::istringstream back(written);
  ASSERT_TRUE(again.container->read(back));
  std::ostringstream second;
  again.container->write(second, kPanelFileDate);
  EXPECT_EQ(second.str(), written);
  // A panel without layout writes no section.
  again.container->getHolder()->clearGuides();
  std::ostringstream plain;
  again.container->write(plain, kPanelFileDate);
  EXPECT_EQ(plain.str().find("GeometryHandlers"), std::string::npos);
}

TEST(ZamGuideHandlerTest, MalformedGeometrySectionsAreReported) {
  // Each text breaks off or goes wrong at one place, and the fault names that place. Object 9 and
  // end guide 1 fail because the panel has one object and one guide, both numbered 0. In the last
  // row the horizontal part is complete, and EOF stands where the vertical guide count should be.
  const struct {
    const char* section;
    const char* fault;
  } cases[] = {
      {"x", "Bad guide count"},
      {"-1", "Bad guide count"},
      {"1 100 0", "Bad guide"},
      {"1 100 0 787 0 787 99999999", "Bad guide"},
      {"1 100 0 787 0 787 0\n", "Bad attachment count"},
      {"1 100 0 787 0 787 0\n1 2 0 0 0  1 1 1 0  0", "Bad attachment"},
      {"1 100 0 787 0 787 0\n1 3 0 0 0  1 1 1 9  0 0 0 0", "Bad attached object"},
      {"1 100 0 787 0 787 0\n1 3 0 0 0  1 1 1 0  0 0 0 1", "Bad end guide"},
      {"1 100 0 787 0 787 0\n1 3 0 0 0  1 1 1 0  0 0", "Bad attachment element"},
      {"1 100 0 787 0 787 0\n0\n", "Bad guide count"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    PanelBoard b;
    std::istringstream in(
        std::string("// Zam Version: 3.0\n// Creator class: ZamContainerOutput\nPalettes 0\nZamObjects 1\n"
                    "{ 0 0 ZamRectangle 0 0 787 20 } 0\nGeometryHandlers\n") +
        c.section + "\nEOF\n");
    EXPECT_FALSE(b.container->read(in));
    ASSERT_FALSE(b.errors.lines.empty());  // the reader's fault, then the container's report
    EXPECT_EQ(b.errors.lines[0], std::string("E:ZamInput::readGeometryHandlers: ") + c.fault);
    // The guides the panel had stay.
    EXPECT_EQ(b.container->getHolder()->getGuideCount(ZamGuideHandler::kHorizontal), 1);
    // The objects were read before the section, and a bad layout does not take them out again,
    // although read returns false.
    EXPECT_EQ(b.container->getObjects().size(), 1u);
  }
}

TEST(ZamGuideHandlerTest, AttachingShapesTheChainAroundTheObject) {
  PanelBoard b;
  ZamGraphicHolder* holder = b.container->getHolder();
  // Sets the reference size of both directions, which the chain made by attach is measured
  // against.
  holder->resetGuides(787, 100);
  auto* button = new ZamRectangle(b.display.get(), ZamRect{622, 30, 44, 20}, nullptr);
  b.container->addObject(button, false);
  holder->attach(button, ZamGuideHandler::kHorizontal, 1, 0, 0, 5, 5);
  ZamGuideAttachment* attachment = holder->getAttachment(button, ZamGuideHandler::kHorizontal);
  ASSERT_NE(attachment, nullptr);
  ASSERT_EQ(attachment->elements.size(), 3u);
  // The sizes come from the object's present box: 622 before it, 44 for itself, and 787 - 622 - 44
  // = 121 after it. The object must therefore be in its final place before it is attached.
  EXPECT_EQ(attachment->elements[0]->size, 622);
  EXPECT_EQ(attachment->elements[1]->size, 44);
  EXPECT_EQ(attachment->elements[2]->size, 121);
  EXPECT_EQ(holder->getAttachment(button, ZamGuideHandler::kVertical), nullptr);
  holder->resize(ZamRect{0, 0, 887, 100}, 787, 100);
  ZamRect box;
  button->boundingBox(box, nullptr);
  // Only the leading gap was given a weight, so it takes the whole 100: 722 + 44 + 121 = 887.
  EXPECT_EQ(box, (ZamRect{722, 30, 44, 20}));

  holder->attach(button, 16, 0, 0, 0, 0, 0);
  EXPECT_EQ(b.errors.lines,
            std::vector<std::string>{"W:ZamGraphicHolder::attach: the direction must be ZamHorizontal or ZamVertical"});
  // Removing the object takes its attachment with it.
  b.container->removeObject(button, false);
  EXPECT_EQ(holder->getAttachment(button, ZamGuideHandler::kHorizontal), nullptr);
  // The panel no longer has the object after removeObject, so the test has to delete it.
  delete button;
}

TEST(ZamGuideHandlerTest, GuidesSplitAndMerge) {
  ZamGuideHandler handler(787, ZamGuideHandler::kHorizontal);
  // A position beyond the size 787 is refused with -1. A position inside splits the guide there,
  // 300 + 487, and returns the index of the new second part.
  EXPECT_EQ(handler.addGuide(900, 0, 0), -1);
  EXPECT_EQ(handler.addGuide(300, 0, 0), 1);
  ASSERT_EQ(handler.getGuideCount(), 2);
  EXPECT_EQ(handler.getGuide(0)->size, 300);
  EXPECT_EQ(handler.getGuide(1)->size, 487);
  EXPECT_EQ(handler.getSize(), 787);
  // The first guide has none before it to merge with, and 2 is past the end. Removing guide 1
  // gives its 487 back to guide 0.
  EXPECT_FALSE(handler.removeGuide(0));
  EXPECT_FALSE(handler.removeGuide(2));
  EXPECT_TRUE(handler.removeGuide(1));
  ASSERT_EQ(handler.getGuideCount(), 1);
  EXPECT_EQ(handler.getGuide(0)->size, 787);
}

}  // namespace

namespace {

TEST(ZamGuideHandlerTest, ResizingThePanelsWindowAppliesTheGuides) {
  PanelBoard b;
  ZamGraphicHolder* holder = b.container->getHolder();
  // The guides already have the panel's width, so this test can attach without calling
  // resetGuides.
  ASSERT_EQ(holder->getGuideHandler(ZamGuideHandler::kHorizontal)->getSize(), PanelBoard::kWidth);
  auto* button = new ZamRectangle(b.display.get(), ZamRect{90, 10, 20, 10}, nullptr);
  b.container->addObject(button, false);
  // Glued to the right edge: the gap before it takes every change.
  holder->attach(button, ZamGuideHandler::kHorizontal, 90, 0, 0, 0, 0);
  b.container->resize(PanelBoard::kWidth + 50, PanelBoard::kHeight);
  // Runs pending events before the box is read, as a window's new size can arrive as an event.
  ZamDispatchPending();
  ZamRect box;
  button->boundingBox(box, nullptr);
  // The 50 added pixels all go to the gap before the button, 90 + 50 = 140; its size and its
  // vertical place stay.
  EXPECT_EQ(box, (ZamRect{140, 10, 20, 10}));
  EXPECT_TRUE(b.errors.lines.empty());
}

}  // namespace
