#include "platform/DrawingContext.h"

#include "Windows1252Cases.h"
#include "platform/Font.h"
#include "platform/PdfDocument.h"
#include "platform/PdfPixels.h"
#include "platform/ScratchDirectory.h"
#include "platform/Text.h"
#include "platform/VectorPage.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

constexpr plat::ColorRef kWhite = plat::rgb(255, 255, 255);
constexpr plat::ColorRef kRed = plat::rgb(255, 0, 0);
constexpr plat::ColorRef kBlue = plat::rgb(0, 0, 255);
constexpr plat::ColorRef kGreen = plat::rgb(0, 160, 0);

// The extents of a traced path, in device units.
struct Extents {
  double left = 0, top = 0, right = 0, bottom = 0;
};

Extents extentsOf(const plat::VectorPage::Trace& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  path(cr);
  Extents e;
  cairo_path_extents(cr, &e.left, &e.top, &e.right, &e.bottom);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return e;
}

// A page that writes down what it is given.
struct RecordingPage : plat::VectorPage {
  struct Call {
    std::string kind;
    std::vector<std::vector<plat::Box>> clip;
    Extents extents;
    plat::ColorRef color = 0;
    double width = 0;
    std::vector<double> dashes;
    std::vector<plat::PlacedGlyph> glyphs;
    plat::Box part;
    int x = 0, y = 0;
    std::vector<std::uint8_t> coverage;
  };
  std::vector<Call> calls;
  std::vector<std::vector<plat::Box>> clip;

  Call made(const char* kind) const {
    Call call;
    call.kind = kind;
    call.clip = clip;
    return call;
  }
  void setClip(const std::vector<std::vector<plat::Box>>& boxes) override { clip = boxes; }
  void fill(const Trace& path, bool, const plat::Paint& paint) override {
    Call call = made("fill");
    call.extents = extentsOf(path);
    call.color = paint.color;
    calls.push_back(call);
  }
  void stroke(const Trace& path, const plat::Stroke& stroke) override {
    Call call = made("stroke");
    call.extents = extentsOf(path);
    call.color = stroke.color;
    call.width = stroke.width;
    call.dashes = stroke.dashes;
    calls.push_back(call);
  }
  void text(const plat::Font&, const std::vector<plat::PlacedGlyph>& glyphs, plat::ColorRef color) override {
    Call call = made("text");
    call.glyphs = glyphs;
    call.color = color;
    calls.push_back(call);
  }
  void image(const plat::Image&, const plat::Box& part, int x, int y,
             const std::vector<std::uint8_t>* coverage) override {
    Call call = made("image");
    call.part = part;
    call.x = x;
    call.y = y;
    if (coverage) call.coverage = *coverage;
    calls.push_back(call);
  }
};

struct PaperCanvas {
  plat::Image image{200, 100};
  plat::DrawingContext dc{&image};
  RecordingPage page;
  PaperCanvas() {
    image.fill(kWhite);
    dc.setVectorPage(&page);
    dc.setPen(plat::Pen{plat::kPenSolid, 1, kRed, {}});
    dc.setBrush(plat::Brush::solid(kBlue));
  }
};

std::shared_ptr<plat::Font> serif(int height) {
  plat::FontRequest request;
  request.face = "Times New Roman";
  request.pixelHeight = height;
  return plat::Font::create(request);
}

// How many pixels of the box [left, right) x [top, bottom) have that colour.
int countOf(const std::function<std::uint32_t(int, int)>& at, int left, int top, int right, int bottom,
            std::uint32_t rgb) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += at(x, y) == rgb ? 1 : 0;
  return count;
}

// The pixels around a case's place where the paper, moved by (dx, dy), differs from the pixels.
int mismatches(const std::function<std::uint32_t(int, int)>& pixels,
               const std::function<std::uint32_t(int, int)>& paper, int left, int top, int dx, int dy) {
  int count = 0;
  for (int y = top - 10; y < top + 110; ++y)
    for (int x = left - 10; x < left + 110; ++x) count += pixels(x, y) != paper(x + dx, y + dy) ? 1 : 0;
  return count;
}

}  // namespace

// Window coordinates become device units (the origin added), clip included; outlines run
// through the middles of the pixels their pixels cover, fills inside them.
TEST(DrawingContextPaperTest, ShapesAndTextGoToThePaperInDeviceUnits) {
  PaperCanvas canvas;
  canvas.dc.setOrigin(plat::Point{5, 7});
  canvas.dc.setClip({plat::Box{0, 0, 50, 50}});
  canvas.dc.rectangle(10, 10, 20, 16);
  ASSERT_EQ(canvas.page.calls.size(), 2u);
  const RecordingPage::Call& inside = canvas.page.calls[0];
  EXPECT_EQ(inside.kind, "fill");
  EXPECT_EQ(inside.color, kBlue);
  EXPECT_DOUBLE_EQ(inside.extents.left, 16);
  EXPECT_DOUBLE_EQ(inside.extents.top, 18);
  EXPECT_DOUBLE_EQ(inside.extents.right, 24);
  EXPECT_DOUBLE_EQ(inside.extents.bottom, 22);
  ASSERT_EQ(inside.clip.size(), 1u);
  ASSERT_EQ(inside.clip[0].size(), 1u);
  EXPECT_EQ(inside.clip[0][0].left, 5);
  EXPECT_EQ(inside.clip[0][0].top, 7);
  EXPECT_EQ(inside.clip[0][0].right, 55);
  EXPECT_EQ(inside.clip[0][0].bottom, 57);
  const RecordingPage::Call& outline = canvas.page.calls[1];
  EXPECT_EQ(outline.kind, "stroke");
  EXPECT_EQ(outline.color, kRed);
  EXPECT_DOUBLE_EQ(outline.width, 1);
  EXPECT_DOUBLE_EQ(outline.extents.left, 15.5);
  EXPECT_DOUBLE_EQ(outline.extents.top, 17.5);
  EXPECT_DOUBLE_EQ(outline.extents.right, 24.5);
  EXPECT_DOUBLE_EQ(outline.extents.bottom, 22.5);

  // A line from (0, 2) to (10, 2) covers x = 0 .. 9: the stroke ends at the edges.
  canvas.page.calls.clear();
  canvas.dc.setPen(plat::Pen{plat::kPenDot, 1, kRed, {}});
  canvas.dc.setBackgroundMode(plat::kTransparent);
  canvas.dc.moveTo(0, 2);
  canvas.dc.lineTo(10, 2);
  ASSERT_EQ(canvas.page.calls.size(), 1u);
  EXPECT_DOUBLE_EQ(canvas.page.calls[0].extents.left, 5);
  EXPECT_DOUBLE_EQ(canvas.page.calls[0].extents.right, 15);
  EXPECT_DOUBLE_EQ(canvas.page.calls[0].extents.top, 9.5);
  EXPECT_EQ(canvas.page.calls[0].dashes, (std::vector<double>{3, 3}));

  // Text at its top left corner: the glyphs on the baseline, one advance apart, each
  // byte as its character.
  canvas.page.calls.clear();
  const std::shared_ptr<plat::Font> font = serif(16);
  ASSERT_TRUE(font);
  canvas.dc.setFont(font);
  canvas.dc.setTextColor(kBlue);
  canvas.dc.textOut(2, 3, "R\xE9gl\xE9 \x9C\x80", 8);
  ASSERT_EQ(canvas.page.calls.size(), 1u);
  const RecordingPage::Call& text = canvas.page.calls[0];
  EXPECT_EQ(text.kind, "text");
  EXPECT_EQ(text.color, kBlue);
  ASSERT_EQ(text.glyphs.size(), 8u);
  EXPECT_EQ(text.glyphs[1].codepoint, 0xE9u);
  EXPECT_EQ(text.glyphs[6].codepoint, 0x153u);  // Windows-1252's oe ligature and euro sign
  EXPECT_EQ(text.glyphs[7].codepoint, 0x20ACu);
  EXPECT_DOUBLE_EQ(text.glyphs[0].x, 7);
  EXPECT_DOUBLE_EQ(text.glyphs[0].y, 3 + font->metrics().ascent + 7);
  EXPECT_DOUBLE_EQ(text.glyphs[1].x, 7 + font->advance('R'));
  EXPECT_DOUBLE_EQ(text.glyphs[4].y, text.glyphs[0].y);
}

// What a shape cannot say reaches the paper as the pixels it left: other raster
// operations, greyed text and block transfers; the operation that draws nothing sends
// nothing; a masked bitmap keeps the page where its mask is white.
TEST(DrawingContextPaperTest, WhatNoShapeSaysGoesAsItsPixels) {
  PaperCanvas canvas;
  canvas.dc.setRasterOp(plat::kR2XorPen);
  canvas.dc.rectangle(10, 10, 20, 16);
  ASSERT_EQ(canvas.page.calls.size(), 1u);
  EXPECT_EQ(canvas.page.calls[0].kind, "image");
  EXPECT_EQ(canvas.page.calls[0].part.left, 8);
  EXPECT_EQ(canvas.page.calls[0].part.bottom, 18);
  EXPECT_EQ(canvas.page.calls[0].x, 8);
  canvas.page.calls.clear();
  canvas.dc.setRasterOp(plat::kR2Nop);
  canvas.dc.moveTo(0, 0);
  canvas.dc.lineTo(30, 30);
  canvas.dc.rectangle(10, 10, 20, 16);
  EXPECT_TRUE(canvas.page.calls.empty());
  canvas.dc.setRasterOp(plat::kR2CopyPen);

  const std::shared_ptr<plat::Font> font = serif(13);
  ASSERT_TRUE(font);
  canvas.dc.setFont(font);
  canvas.dc.greyTextOut(40, 40, "Gris", 4);
  ASSERT_EQ(canvas.page.calls.size(), 2u);
  EXPECT_EQ(canvas.page.calls[0].kind, "fill");  // the opaque background behind
  EXPECT_EQ(canvas.page.calls[1].kind, "image");

  canvas.page.calls.clear();
  plat::Image picture(4, 2);
  picture.fill(plat::rgb(0, 128, 0));
  plat::Image mask(4, 2, true);
  mask.fill(plat::rgb(255, 255, 255));
  mask.setPixel(1, 0, plat::rgb(0, 0, 0));
  mask.setPixel(2, 1, plat::rgb(0, 0, 0));
  canvas.dc.bitBlt(100, 50, 4, 2, picture, 0, 0, plat::kSrcCopy);
  canvas.dc.maskedBlt(120, 50, 4, 2, picture, mask, 0, 0);
  ASSERT_EQ(canvas.page.calls.size(), 2u);
  EXPECT_EQ(canvas.page.calls[0].kind, "image");
  EXPECT_EQ(canvas.page.calls[0].part.left, 100);
  EXPECT_EQ(canvas.page.calls[0].part.right, 104);
  EXPECT_TRUE(canvas.page.calls[0].coverage.empty());
  EXPECT_EQ(canvas.page.calls[1].x, 120);
  EXPECT_EQ(canvas.page.calls[1].coverage, (std::vector<std::uint8_t>{0, 255, 0, 0, 0, 0, 255, 0}));
  EXPECT_EQ(canvas.image.getPixel(121, 50), plat::rgb(0, 128, 0));
  EXPECT_EQ(canvas.image.getPixel(120, 50), kWhite);
  EXPECT_EQ(canvas.image.getPixel(122, 51), plat::rgb(0, 128, 0));
}

// An A4 PDF page at one device unit per screen pixel, drawn on through a context that
// paints a white image of the page's size at the same time.
struct ScreenUnitPage {
  plat::PdfDocument document;
  plat::Image image{794, 1123};
  plat::DrawingContext dc{whitened(image)};

  bool open(const std::string& path) {
    if (!document.open(plat::SystemPath::fromText(path), false)) return false;
    const double screenUnits[6] = {0.75, 0, 0, 0.75, 0, 0};
    document.setDeviceMatrix(screenUnits);
    dc.setVectorPage(&document);
    return true;
  }
  static plat::Image* whitened(plat::Image& blank) {
    blank.fill(kWhite);
    return &blank;
  }
};

// A text of the program reaches the PDF as its characters, those of Windows-1252
// beyond Latin-1 (the euro sign, the oe ligature) as well as the accented letters.
TEST(DrawingContextPaperTest, TextReachesThePdfAsItsCharacters) {
  if (!PdfPixels::available()) GTEST_FAIL() << "poppler-utils (pdftotext) are not installed";
  ScratchDirectory dir;
  const std::string path = dir.path() + "/letters.pdf";
  ScreenUnitPage page;
  ASSERT_TRUE(page.open(path));
  plat::PdfDocument& document = page.document;
  plat::DrawingContext& dc = page.dc;
  const std::shared_ptr<plat::Font> font = serif(16);
  ASSERT_TRUE(font);
  dc.setFont(font);
  std::string letters, expected;
  for (const Windows1252Case& c : kWindows1252Cases) {
    if (!plat::isPrintableByte(c.byte) || c.byte == 0xA0) continue;
    letters += char(c.byte);
    expected += c.utf8;
  }
  dc.textOut(40, 60, letters.c_str(), int(letters.size()));
  dc.setVectorPage(nullptr);
  ASSERT_TRUE(document.close());
  const std::string text = PdfPixels::textOf(path, "UTF-8");
  EXPECT_NE(text.find(expected), std::string::npos) << text;
}

// The paper shows what the pixels show: each shape drawn on an image and on a PDF page
// at one device unit per pixel, the page turned back into pixels without smoothing, the
// two differing only along the odd edge.
TEST(DrawingContextPaperTest, PaperAndPixelsAgree) {
  if (!PdfPixels::available()) GTEST_FAIL() << "poppler-utils (pdftoppm) are not installed";
  ScratchDirectory dir;
  const std::string path = dir.path() + "/agree.pdf";
  ScreenUnitPage page;
  ASSERT_TRUE(page.open(path));
  plat::PdfDocument& document = page.document;
  plat::Image& image = page.image;
  plat::DrawingContext& dc = page.dc;
  const std::shared_ptr<plat::Font> font = serif(16);
  ASSERT_TRUE(font);
  struct Case {
    const char* name;
    std::function<void(plat::DrawingContext&)> draw;
  };
  const plat::Pen thin{plat::kPenSolid, 1, kRed, {}};
  const plat::Pen wide{plat::kPenSolid | plat::kPenGeometric, 5, kRed, {}};
  const plat::Pen none{plat::kPenNull, 0, 0, {}};
  const plat::Point star[5] = {{50, 5}, {80, 90}, {10, 35}, {90, 35}, {20, 90}};
  const std::vector<Case> cases = {
      {"line",
       [&](plat::DrawingContext& c) {
         c.setPen(thin);
         c.moveTo(5, 10);
         c.lineTo(95, 10);
         c.moveTo(10, 20);
         c.lineTo(10, 90);
         c.moveTo(20, 20);
         c.lineTo(90, 80);
       }},
      {"wide line",
       [&](plat::DrawingContext& c) {
         c.setPen(wide);
         const plat::Point points[3] = {{10, 10}, {80, 20}, {30, 80}};
         c.polyline(points, 3);
       }},
      {"rectangle",
       [&](plat::DrawingContext& c) {
         c.setPen(thin);
         c.setBrush(plat::Brush::solid(kBlue));
         c.rectangle(10, 10, 90, 60);
         c.setPen(none);
         c.rectangle(20, 70, 80, 95);
       }},
      {"wide rectangle",
       [&](plat::DrawingContext& c) {
         c.setPen(wide);
         c.setBrush(plat::Brush::solid(kBlue));
         c.rectangle(10, 10, 90, 90);
       }},
      {"star",
       [&](plat::DrawingContext& c) {
         c.setPen(none);
         c.setBrush(plat::Brush::solid(kBlue));
         c.setFillMode(plat::kAlternate);
         c.polygon(star, 5);
       }},
      {"ellipse",
       [&](plat::DrawingContext& c) {
         c.setPen(thin);
         c.setBrush(plat::Brush::solid(kBlue));
         c.ellipse(10, 20, 90, 80);
       }},
      {"pie",
       [&](plat::DrawingContext& c) {
         c.setPen(none);
         c.setBrush(plat::Brush::solid(kBlue));
         c.pie(10, 10, 90, 90, 90, 50, 50, 10);
       }},
      // Between the hatch lines: the blue beneath when the background is transparent, the
      // background colour when it is opaque.
      {"hatched box",
       [&](plat::DrawingContext& c) {
         c.fillBox(plat::Box{10, 10, 90, 45}, plat::Brush::solid(kBlue));
         c.setBackgroundColor(kGreen);
         c.setBackgroundMode(plat::kTransparent);
         c.fillBox(plat::Box{10, 10, 90, 45}, plat::Brush{plat::Brush::kHatched, kRed, plat::kHatchCross, nullptr});
         c.setBackgroundMode(plat::kOpaque);
         c.fillBox(plat::Box{10, 55, 90, 90}, plat::Brush{plat::Brush::kHatched, kRed, plat::kHatchCross, nullptr});
         c.setBackgroundColor(kWhite);
       }},
      {"round rectangle",
       [&](plat::DrawingContext& c) {
         c.setPen(none);
         c.setBrush(plat::Brush::solid(kBlue));
         c.roundRect(10, 10, 90, 90, 30, 30);
       }},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    dc.setOrigin(plat::Point{int(i % 6) * 120 + 20, int(i / 6) * 120 + 20});
    cases[i].draw(dc);
  }
  ASSERT_TRUE(document.close());
  PdfPixels paper;
  ASSERT_TRUE(paper.render(path, dir.path() + "/agree", false));
  ASSERT_EQ(paper.width, 794);
  // A pixel of either that the other lacks within one pixel around: the two renderers
  // may round an edge differently, and a corner's last pixel or two.
  const auto rgbOf = [&image](int x, int y) {
    const plat::ColorRef pixel = image.getPixel(x, y);
    return std::uint32_t(plat::redOf(pixel)) << 16 | std::uint32_t(plat::greenOf(pixel)) << 8 |
           std::uint32_t(plat::blueOf(pixel));
  };
  const auto near = [](const std::function<std::uint32_t(int, int)>& at, int x, int y, std::uint32_t rgb) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (at(x + dx, y + dy) == rgb) return true;
    return false;
  };
  const std::function<std::uint32_t(int, int)> pixels = rgbOf;
  const std::function<std::uint32_t(int, int)> printed = [&paper](int x, int y) { return paper.at(x, y); };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    const int left = int(i % 6) * 120 + 20, top = int(i / 6) * 120 + 20;
    int ink = 0, lost = 0, added = 0;
    for (int y = top - 10; y < top + 110; ++y)
      for (int x = left - 10; x < left + 110; ++x) {
        ink += rgbOf(x, y) != 0xFFFFFF ? 1 : 0;
        lost += near(printed, x, y, rgbOf(x, y)) ? 0 : 1;
        added += near(pixels, x, y, paper.at(x, y)) ? 0 : 1;
      }
    EXPECT_GT(ink, 50);
    EXPECT_LE(lost, 4);
    EXPECT_LE(added, 4);
    // The near pixels above forgive any one-pixel shift: the paper laid on the pixels as
    // they stand must match them better than moved by one pixel any way.
    const int unmoved = mismatches(rgbOf, printed, left, top, 0, 0);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx != 0 || dy != 0) {
          EXPECT_LT(unmoved, mismatches(rgbOf, printed, left, top, dx, dy)) << dx << "," << dy;
        }
  }
  // Between the hatch lines of the transparent half the blue beneath, of the opaque half
  // the background colour.
  const int hatchLeft = 1 * 120 + 20, hatchTop = 1 * 120 + 20;  // the eighth case, second of its row
  EXPECT_GT(countOf(rgbOf, hatchLeft + 10, hatchTop + 10, hatchLeft + 90, hatchTop + 45, 0x0000FF), 1000);
  EXPECT_EQ(0, countOf(rgbOf, hatchLeft + 10, hatchTop + 10, hatchLeft + 90, hatchTop + 45, 0x00A000));
  EXPECT_GT(countOf(rgbOf, hatchLeft + 10, hatchTop + 55, hatchLeft + 90, hatchTop + 90, 0x00A000), 1000);
  EXPECT_EQ(0, countOf(rgbOf, hatchLeft + 10, hatchTop + 55, hatchLeft + 90, hatchTop + 90, 0xFFFFFF));
  EXPECT_GT(countOf(printed, hatchLeft + 10, hatchTop + 10, hatchLeft + 90, hatchTop + 45, 0x0000FF), 1000);
  EXPECT_EQ(0, countOf(printed, hatchLeft + 10, hatchTop + 10, hatchLeft + 90, hatchTop + 45, 0x00A000));
  EXPECT_GT(countOf(printed, hatchLeft + 10, hatchTop + 55, hatchLeft + 90, hatchTop + 90, 0x00A000), 1000);
  EXPECT_EQ(0, countOf(printed, hatchLeft + 10, hatchTop + 55, hatchLeft + 90, hatchTop + 90, 0xFFFFFF));
}
