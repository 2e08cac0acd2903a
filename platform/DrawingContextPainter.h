// Inside the platform layer only: the raster operations and the painter
// that applies a coverage through the clip, shared by the shape, text and
// block-transfer parts of the drawing context.
#pragma once

#include "platform/Coverage.h"
#include "platform/DrawingContext.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <utility>
#include <vector>

namespace plat {

constexpr std::uint32_t kWordMask = 0x00FFFFFFu;

inline std::uint32_t applyRop2(int rop2, std::uint32_t p, std::uint32_t d) {
  unsigned code = unsigned(rop2 - 1) & 15u;
  std::uint32_t r = 0;
  if (code & 8) r |= p & d;
  if (code & 4) r |= p & ~d;
  if (code & 2) r |= ~p & d;
  if (code & 1) r |= ~p & ~d;
  return r & kWordMask;
}

inline std::uint32_t applyRop3(std::uint32_t rop3, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
  unsigned code = (rop3 >> 16) & 255u;
  std::uint32_t r = 0;
  for (unsigned index = 0; index < 8; ++index) {
    if (!((code >> index) & 1u)) continue;
    r |= ((index & 4) ? p : ~p) & ((index & 2) ? s : ~s) & ((index & 1) ? d : ~d);
  }
  return r & kWordMask;
}

inline int floorMod(int a, int n) { return ((a % n) + n) % n; }

inline bool hatchBit(int hatch, int x, int y) {
  switch (hatch) {
    case kHatchHorizontal:
      return y == 7;
    case kHatchVertical:
      return x == 7;
    case kHatchFDiagonal:
      return x == y;
    case kHatchBDiagonal:
      return x + y == 7;
    case kHatchCross:
      return x == 7 || y == 7;
    default:
      return x == y || x + y == 7;
  }
}

// The box of the pixels a primitive set (image coordinates), told to the image as what
// changed once the primitive is done: what a screen showing the image is sent again.
class SetPixels {
 public:
  explicit SetPixels(Image& image) : image_(image) {}
  ~SetPixels() {
    if (left_ <= right_) image_.markChanged(Box{left_, top_, right_ + 1, bottom_ + 1});
  }
  SetPixels(const SetPixels&) = delete;
  SetPixels& operator=(const SetPixels&) = delete;
  void add(int x, int y) { addRun(y, x, x + 1); }
  // Pixels [from, to) of row y.
  void addRun(int y, int from, int to) {
    left_ = std::min(left_, from);
    right_ = std::max(right_, to - 1);
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
  }

 private:
  Image& image_;
  int left_ = INT_MAX, top_ = INT_MAX, right_ = INT_MIN, bottom_ = INT_MIN;
};

// Applies a coverage to the target through the clip and the raster operation.
class DrawingContext::Painter {
 public:
  explicit Painter(DrawingContext& dc) : dc_(dc) {}

  using Source = std::function<bool(int x, int y, ColorRef& color)>;

  void paint(const Coverage& coverage, const Source& source, bool blend = false, int rop2 = 0) {
    Image& image = *dc_.target_;
    if (rop2 == 0) rop2 = dc_.state_.rop2;
    const Box& box = coverage.box();
    int ox = dc_.origin_.x, oy = dc_.origin_.y;
    int x0 = std::max(box.left, -ox), x1 = std::min(box.right, image.width() - ox);
    int y0 = std::max(box.top, -oy), y1 = std::min(box.bottom, image.height() - oy);
    SetPixels set(image);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        std::uint8_t a = coverage.at(x, y);
        if (a == 0 || !dc_.clipContains(x, y)) continue;
        ColorRef color;
        if (!source(x, y, color)) continue;
        std::uint32_t p = image.toWord(color);
        std::uint32_t& d = image.word(x + ox, y + oy);
        if (blend && a < 255 && rop2 == kR2CopyPen && !image.isMonochrome()) {
          d = mix(p, d, a);
        } else if (a >= 128) {
          d = applyRop2(rop2, p, d);
        } else {
          continue;
        }
        set.add(x + ox, y + oy);
      }
    }
  }

  // Single pixels (one-pixel lines): no coverage image is needed.
  void paintPixels(const std::vector<Point>& pixels, const Source& source) {
    Image& image = *dc_.target_;
    int rop2 = dc_.state_.rop2;
    SetPixels set(image);
    for (const Point& p : pixels) {
      if (!dc_.clipContains(p.x, p.y)) continue;
      ColorRef color;
      if (!source(p.x, p.y, color)) continue;
      std::uint32_t& d = image.word(p.x + dc_.origin_.x, p.y + dc_.origin_.y);
      d = applyRop2(rop2, image.toWord(color), d);
      set.add(p.x + dc_.origin_.x, p.y + dc_.origin_.y);
    }
  }

  // A whole box, row by row.
  void paintBox(const Box& box, const Source& source, int rop2 = 0) {
    Image& image = *dc_.target_;
    if (rop2 == 0) rop2 = dc_.state_.rop2;
    int ox = dc_.origin_.x, oy = dc_.origin_.y;
    int x0 = std::max(box.left, -ox), x1 = std::min(box.right, image.width() - ox);
    int y0 = std::max(box.top, -oy), y1 = std::min(box.bottom, image.height() - oy);
    Runs runs;
    SetPixels set(image);
    for (int y = y0; y < y1; ++y) {
      std::uint32_t* row = &image.word(0, y + oy);
      clipRuns(y, x0, x1, runs);
      for (const Run& run : runs) {
        if (run.first < run.second) set.addRun(y + oy, run.first + ox, run.second + ox);
        for (int x = run.first; x < run.second; ++x) {
          ColorRef color;
          if (!source(x, y, color)) continue;
          std::uint32_t& d = row[x + ox];
          d = rop2 == kR2CopyPen ? image.toWord(color) : applyRop2(rop2, image.toWord(color), d);
        }
      }
    }
  }

  // Pixels [first, second) of a row.
  using Run = std::pair<int, int>;
  using Runs = std::vector<Run>;

  // The pixels of row y between x0 and x1 that the clips let through, left to right: what
  // clipContains says pixel by pixel, at the cost of a few boxes per row instead of per pixel.
  void clipRuns(int y, int x0, int x1, Runs& runs) const {
    runs.assign(1, Run{x0, x1});
    if (dc_.systemClip_) intersect(runs, rowRuns(*dc_.systemClip_, y, x0, x1));
    if (dc_.state_.clip) intersect(runs, rowRuns(*dc_.state_.clip, y, x0, x1));
  }

  // The union of the boxes on row y, between x0 and x1, as sorted runs that do not touch.
  static Runs rowRuns(const std::vector<Box>& boxes, int y, int x0, int x1) {
    Runs row;
    for (const Box& b : boxes) {
      if (y < b.top || y >= b.bottom) continue;
      int from = std::max(b.left, x0), to = std::min(b.right, x1);
      if (from < to) row.push_back(Run{from, to});
    }
    std::sort(row.begin(), row.end());
    Runs merged;
    for (const Run& run : row) {
      if (!merged.empty() && run.first <= merged.back().second)
        merged.back().second = std::max(merged.back().second, run.second);
      else
        merged.push_back(run);
    }
    return merged;
  }

  // Keeps of runs what the other runs cover too (both sorted, not touching).
  static void intersect(Runs& runs, const Runs& other) {
    Runs both;
    std::size_t i = 0, j = 0;
    while (i < runs.size() && j < other.size()) {
      int from = std::max(runs[i].first, other[j].first);
      int to = std::min(runs[i].second, other[j].second);
      if (from < to) both.push_back(Run{from, to});
      if (runs[i].second < other[j].second)
        ++i;
      else
        ++j;
    }
    runs.swap(both);
  }

  Source penSource() const {
    ColorRef c = dc_.state_.pen.color;
    return [c](int, int, ColorRef& out) {
      out = c;
      return true;
    };
  }

  Source brushSource(const Brush& brush) const {
    const State& s = dc_.state_;
    Point origin = s.brushOrigin;
    ColorRef text = s.textColor, back = s.backgroundColor;
    bool opaque = s.backgroundMode == kOpaque;
    switch (brush.kind) {
      case Brush::kNull:
        return [](int, int, ColorRef&) { return false; };
      case Brush::kSolid:
        return [c = brush.color](int, int, ColorRef& out) {
          out = c;
          return true;
        };
      case Brush::kHatched:
        return [=](int x, int y, ColorRef& out) {
          if (hatchBit(brush.hatch, floorMod(x - origin.x, 8), floorMod(y - origin.y, 8))) {
            out = brush.color;
            return true;
          }
          out = back;
          return opaque;
        };
      case Brush::kPattern:
      default: {
        std::shared_ptr<const Image> pattern = brush.pattern;
        if (!pattern || pattern->width() == 0 || pattern->height() == 0)
          return [c = brush.color](int, int, ColorRef& out) {
            out = c;
            return true;
          };
        return [=](int x, int y, ColorRef& out) {
          int px = floorMod(x - origin.x, pattern->width());
          int py = floorMod(y - origin.y, pattern->height());
          std::uint32_t w = pattern->word(px, py);
          if (pattern->isMonochrome())
            out = w ? back : text;
          else
            out = Image::fromWord(w);
          return true;
        };
      }
    }
  }

 private:
  static std::uint32_t mix(std::uint32_t p, std::uint32_t d, unsigned a) {
    std::uint32_t r = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      unsigned pc = (p >> shift) & 255u, dc = (d >> shift) & 255u;
      r |= ((pc * a + dc * (255 - a) + 127) / 255) << shift;
    }
    return r;
  }

  DrawingContext& dc_;
};

}  // namespace plat
