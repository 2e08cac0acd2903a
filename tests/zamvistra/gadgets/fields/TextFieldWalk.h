#pragma once
// The text field's layout as its definition gives it step by step, measured with the font
// at every step: the cursor's x for a given firstVisible, the scroll of ensureVisible as a
// walk of one character at a time, the nearest boundary to a point as a scan, and the
// characters brought back into view by a wider field as a loop. The field finds the same
// answers without the steps; the checks below compare it with them over texts of
// characters of unlike widths (some wider than a narrow field), every alignment, several
// field widths, starting scrolls and indexes.
#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/gadgets/fields/ZamTextField.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/display/drawing/ZamTransformer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace textfieldwalk {

inline int widthOf(const ZamTextField& field, int from, int count) {
  if (count <= 0) return 0;
  return field.getPalette()->font()->stringWidth(field.getDisplayedLabel() + from, count);
}

inline int cursorX(const ZamTextField& field, int firstVisible, int index, const ZamRect& area) {
  const int length = field.getLength();
  const bool rtl = ZamGetRightToLeft();
  std::uint32_t alignment = field.getAlignment();
  if (rtl && (alignment == ZamTextField::kLeft || alignment == ZamTextField::kRight))
    alignment = ZamTextField::kLeft + ZamTextField::kRight - alignment;
  const bool rightAnchored = alignment == ZamTextField::kRight || (alignment != ZamTextField::kLeft && rtl);
  const int first = rightAnchored ? 0 : firstVisible;
  const int count = std::max(length - firstVisible, 0);
  const int width = widthOf(field, first, count), areaWidth = int(area.width);
  int start = area.x;
  if (alignment == ZamTextField::kRight)
    start = area.x + areaWidth - width;
  else if (alignment != ZamTextField::kLeft && width < areaWidth)
    start = area.x + (areaWidth - width) / 2;
  if (index >= first) return start + widthOf(field, first, index - first);
  return start - widthOf(field, index, first - index);
}

// firstVisible after ensureVisible (index), walked one character at a time.
inline int walkedFirstVisible(const ZamTextField& field, int index) {
  const int length = field.getLength();
  const ZamRect area = field.textArea(nullptr);
  const int step = field.isRightAnchored() ? -1 : 1;
  int first = field.getFirstVisible();
  for (int tries = 0; area.width > 0 && tries <= length; ++tries) {
    const int x = cursorX(field, first, index, area);
    int next = first;
    if (x < area.x)
      next -= step;
    else if (x > area.x + int(area.width))
      next += step;
    else
      break;
    if (next < 0 || next > length) break;
    first = next;
  }
  return first;
}

inline int scannedIndex(const ZamTextField& field, int pointX) {
  const int length = field.getLength();
  const ZamRect area = field.textArea(nullptr);
  const int first = field.getFirstVisible();
  if (length == 0 || pointX <= cursorX(field, first, 0, area)) return 0;
  int previous = cursorX(field, first, 0, area);
  for (int i = 1; i <= length; ++i) {
    const int x = cursorX(field, first, i, area);
    if (x >= pointX) return x - pointX < pointX - previous ? i : i - 1;
    previous = x;
  }
  return length;
}

// Characters of unlike widths, a few of which are wider than the narrowest field's area.
inline std::string mixedText(int length) {
  const std::string pattern = "Il \xE9tait WWW, \xAB mm \xBB iiii; @@ .";
  std::string text;
  while (int(text.size()) < length) text += pattern;
  text.resize(std::size_t(length));
  return text;
}

// Compares the field with the walk, the scan and the cursor's x measured step by step.
inline void expectTheFieldFollowsTheSteps(ZamDisplay* display) {
  const std::string text = mixedText(70);
  const int length = int(text.size());
  const std::uint32_t alignments[] = {ZamTextField::kLeft, ZamTextField::kRight, ZamTextField::kCentre};
  const std::uint32_t widths[] = {16, 40, 110, 700};
  const int firsts[] = {0, 1, 9, 35, 67, 70};
  const int indexes[] = {0, 1, 6, 33, 52, 69, 70};
  for (std::uint32_t alignment : alignments)
    for (std::uint32_t width : widths) {
      ZamTextField field(display, text.c_str(), ZamRect{5, 5, width, 24}, 2);
      field.setAlignment(alignment);
      const ZamRect area = field.textArea(nullptr);
      for (int start : firsts)
        for (int index : indexes) {
          SCOPED_TRACE("alignment " + std::to_string(alignment) + ", width " + std::to_string(width) + ", from " +
                       std::to_string(start) + " to the cursor at " + std::to_string(index));
          field.setFirstVisible(start);
          const int walked = walkedFirstVisible(field, index);
          field.ensureVisible(index);
          ASSERT_EQ(field.getFirstVisible(), walked);
          for (int i = 0; i <= length; ++i) ASSERT_EQ(field.cursorX(i, area), cursorX(field, walked, i, area)) << i;
          for (int x = area.x - 3; x <= area.x + int(area.width) + 3; x += 2)
            ASSERT_EQ(field.positionToIndex(ZamPoint{x, 10}), scannedIndex(field, x)) << x;
        }
    }
}

// A field made wider brings back as many of its hidden characters as then fit.
inline void expectAWiderFieldShowsWhatFits(ZamDisplay* display) {
  const std::string text = mixedText(70);
  const int starts[] = {0, 5, 40, 69, 70};
  const double scales[] = {1.2, 2, 9};
  for (int start : starts)
    for (double scale : scales) {
      SCOPED_TRACE(std::to_string(start) + " hidden, wider by " + std::to_string(scale));
      ZamTextField field(display, text.c_str(), ZamRect{0, 0, 60, 24}, 2);
      field.setFirstVisible(start);
      field.applyTransform(ZamTransformer(scale, 0, 0, 1, 0, 0));
      const int areaWidth = int(field.textArea(nullptr).width);
      int first = start;
      while (first > 0 && widthOf(field, first - 1, int(text.size()) - first + 1) <= areaWidth) --first;
      EXPECT_EQ(field.getFirstVisible(), first);
    }
}

}  // namespace textfieldwalk
