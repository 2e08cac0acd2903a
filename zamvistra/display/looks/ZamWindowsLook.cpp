/*
 * Resolves the colours of the Windows looks, pairs them into palettes and draws indicator frames
 * with these. Each colour comes from a resource, the system or a default name, and the palettes
 * built from them stay locked until the look is destroyed. The drawing methods use the stored
 * palettes without testing them, so makePalettes has to run before an indicator is drawn.
 */
#include "zamvistra/display/looks/ZamWindowsLook.h"

#include "platform/SystemLook.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/drawing/ZamClipGuard.h"
#include "zamvistra/display/drawing/ZamPort.h"
#include "zamvistra/display/drawing/ZamRegion.h"
#include "zamvistra/display/resources/ZamColor.h"
#include "zamvistra/display/resources/ZamPalette.h"

#include <string>

namespace {

// Gives the resource name under which a system colour can be overridden. An index outside the list
// gives null, and getSystemColor then skips the override step.
const char* keyOf(int index) {
  switch (index) {
    case plat::kColorScrollbar:
      return "WindowsScrollbar";
    case plat::kColorMenu:
      return "WindowsMenu";
    case plat::kColorWindow:
      return "WindowsBackground";
    case plat::kColorWindowFrame:
      return "WindowsFrame";
    case plat::kColorMenuText:
      return "WindowsMenuText";
    case plat::kColorWindowText:
      return "WindowsText";
    case plat::kColorHighlight:
      return "WindowsHighlight";
    case plat::kColorHighlightText:
      return "WindowsHighlightText";
    case plat::kColorBtnFace:
      return "WindowsBtnFace";
    case plat::kColorBtnShadow:
      return "WindowsBtnShadow";
    case plat::kColorGrayText:
      return "WindowsGrayText";
    case plat::kColorBtnText:
      return "WindowsBtnText";
    case plat::kColorBtnHighlight:
      return "WindowsBtnHighlight";
    case plat::kColor3DDarkShadow:
      return "WindowsDarkShadow";
    case plat::kColor3DLight:
      return "Windows3DLight";
    default:
      return nullptr;
  }
}

}  // namespace

// Gives back the lock that makePalettes took on each palette. The pointers stay null when
// makePalettes never ran, hence the test.
ZamWindowsLook::~ZamWindowsLook() {
  for (ZamPalette* p :
       {focus_, highlightXor_, inverseText_, text_, frame_, grayed_, inverseButton_, button_, buttonHighlight_,
        buttonShadow_, inverseSelection_, selection_, scrollBar_, inverseMenu_, menu_})
    if (p) p->unLock();
}

// Takes the sizes from the system at the time of the call and narrows them to 16 bits; they do not
// follow a later change of the system settings until this runs again.
void ZamWindowsLook::setScrollBarMetrics() {
  hScrollArrowWidth_ = std::uint16_t(plat::systemMetric(plat::kMetricCxHScroll));
  hScrollHeight_ = std::uint16_t(plat::systemMetric(plat::kMetricCyHScroll));
  vScrollWidth_ = std::uint16_t(plat::systemMetric(plat::kMetricCxVScroll));
  vScrollArrowHeight_ = std::uint16_t(plat::systemMetric(plat::kMetricCyVScroll));
  hThumbWidth_ = std::uint16_t(plat::systemMetric(plat::kMetricCxHThumb));
  vThumbHeight_ = std::uint16_t(plat::systemMetric(plat::kMetricCyVThumb));
  menuHeight_ = std::uint16_t(plat::systemMetric(plat::kMetricCyMenu));
}

// Tries three sources in order: an override from the environment or resources, the system's own
// colour, then the default name. An override that names no known colour is passed over rather than
// treated as an error. The result can be null, above all when the default name is null, so callers
// need a fallback of their own.
ZamColor* ZamWindowsLook::getSystemColor(int index, const char* defaultName) {
  if (const char* key = keyOf(index)) {
    if (const char* value = display_->getEnvOrResource(key, nullptr, nullptr)) {
      std::string name = value;
      if (ZamColor* color = display_->getColor(name.c_str())) return color;
    }
  }
  ZamColor* color = nullptr;
  // The system colour counts only when this look is the platform's own; another look shown there
  // uses its default names.
  if (look_ == platformLook(display_)) {
    // Multiplying by 257 spreads an 8-bit channel over the full 16-bit range: 255 becomes 65535
    // and 128 becomes 32896.
    plat::ColorRef c = plat::systemColor(index);
    color = display_->getColorByRGB(std::uint16_t(plat::redOf(c) * 257), std::uint16_t(plat::greenOf(c) * 257),
                                    std::uint16_t(plat::blueOf(c) * 257));
  }
  if (color == nullptr && defaultName) color = display_->getColor(defaultName);
  return color;
}

// Resolves the colours first and then builds the palettes from pairs of them. Each call takes new
// locks while the destructor releases one per palette, so it is meant to run once for a look.
void ZamWindowsLook::makePalettes() {
  ZamColor* background = display_->getDefaultBackground();
  ZamColor* foreground = display_->getDefaultForeground();
  // Makes sure that a colour without any source still gets a value: the flag chooses between the
  // display's default background and foreground, so that text and its ground stay apart.
  auto take = [&](int index, const char* name, bool isBackground) {
    ZamColor* c = getSystemColor(index, name);
    return c ? c : (isBackground ? background : foreground);
  };
  ZamColor* window = take(plat::kColorWindow, "white", true);
  ZamColor* windowText = take(plat::kColorWindowText, "black", false);
  ZamColor* highlight = take(plat::kColorHighlight, "Navy", false);
  ZamColor* highlightText = take(plat::kColorHighlightText, "white", true);
  ZamColor* windowFrame = take(plat::kColorWindowFrame, "black", false);
  ZamColor* btnFace = take(plat::kColorBtnFace, "gray", false);
  ZamColor* grayText = take(plat::kColorGrayText, "gray", false);
  ZamColor* btnText = take(plat::kColorBtnText, "black", false);
  ZamColor* btnShadow = take(plat::kColorBtnShadow, "grey51", false);
  ZamColor* btnHighlight = take(plat::kColorBtnHighlight, "white", false);
  ZamColor* scrollbar = take(plat::kColorScrollbar, "lightgray", false);
  // The default name comes from a virtual method, which lets a derived look change the menu colour
  // without repeating this method.
  ZamColor* menuColor = take(plat::kColorMenu, menuDefault(), true);
  ZamColor* menuText = take(plat::kColorMenuText, "black", false);
  // Fetches a palette from the display and locks it; the lock is what the destructor later undoes.
  // Arguments are background first, then foreground, so an inverse palette is the same pair
  // swapped.
  auto palette = [&](ZamColor* bg, ZamColor* fg, const char* pattern = nullptr, const char* style = nullptr) {
    ZamPalette* p = display_->getPalette(bg, fg, pattern ? display_->getPattern(pattern) : nullptr, nullptr, nullptr,
                                         style ? display_->getLineStyle(style) : nullptr, 0, 0, 0, 0);
    p->lock();
    return p;
  };
  focus_ = palette(background, display_->getColor("black"), "solid", "alternate");
  inverseText_ = palette(windowText, window);
  text_ = palette(window, windowText);
  frame_ = palette(window, windowFrame);
  inverseButton_ = palette(btnText, btnFace);
  buttonShadow_ = palette(btnText, btnShadow);
  buttonHighlight_ = palette(btnText, btnHighlight);
  button_ = palette(btnFace, btnText);
  grayed_ = palette(grayText, grayText, "gray");
  inverseSelection_ = palette(highlightText, highlight);
  selection_ = palette(highlight, highlightText);
  std::uint16_t hr, hg, hb, tr, tg, tb;
  highlight->getRGB(&hr, &hg, &hb);
  highlightText->getRGB(&tr, &tg, &tb);
  scrollBar_ = palette(btnHighlight, scrollbar);
  inverseMenu_ = palette(menuText, menuColor);
  menu_ = palette(menuColor, menuText);
  // Each channel is the text value minus the highlight value minus one, cut to 16 bits. With text
  // 65535 and highlight 0 it is 65534; with text 0 and highlight 32896 the negative result wraps
  // to 32639.
  ZamColor* xorColor =
      display_->getColorByRGB(std::uint16_t(tr - hr - 1), std::uint16_t(tg - hg - 1), std::uint16_t(tb - hb - 1));
  highlightXor_ = palette(window, xorColor ? xorColor : foreground);
}

// Draws the frame line by line from the corner coordinates; r and b are one less than the
// rectangle's right and bottom because they name the last column and row drawn. With two lines the
// inner ring is closed on all four sides, otherwise it has just its top and left.
void ZamWindowsLook::framePieces(ZamPort* port, const ZamRect& rect, bool twoLines) {
  std::int32_t l = rect.x, t = rect.y, r = std::int32_t(rect.right()) - 1, b = std::int32_t(rect.bottom()) - 1;
  // Shadow above and left, highlight below and right; the inner ring darker.
  port->drawLine(buttonShadow_, ZamPoint{l, t}, ZamPoint{r - 1, t});
  // The shadow lines end one short of the far corners, which belong to the highlight lines.
  port->drawLine(buttonShadow_, ZamPoint{l, t}, ZamPoint{l, b - 1});
  port->drawLine(buttonHighlight_, ZamPoint{l, b}, ZamPoint{r, b});
  port->drawLine(buttonHighlight_, ZamPoint{r, t}, ZamPoint{r, b});
  if (twoLines) {
    // These end at r - 2 and b - 2, since column r - 1 and row b - 1 are taken by the two lines
    // that follow.
    port->drawLine(inverseButton_, ZamPoint{l + 1, t + 1}, ZamPoint{r - 2, t + 1});
    port->drawLine(inverseButton_, ZamPoint{l + 1, t + 1}, ZamPoint{l + 1, b - 2});
    port->drawLine(button_, ZamPoint{l + 1, b - 1}, ZamPoint{r - 1, b - 1});
    port->drawLine(button_, ZamPoint{r - 1, t + 1}, ZamPoint{r - 1, b - 1});
  } else {
    // No inner line follows on the right or below here, so these run on to r - 1 and b - 1.
    port->drawLine(inverseButton_, ZamPoint{l + 1, t + 1}, ZamPoint{r - 1, t + 1});
    port->drawLine(inverseButton_, ZamPoint{l + 1, t + 1}, ZamPoint{l + 1, b - 1});
  }
}

// With the flag set the work goes to drawDoubleIndicator, which then draws a single outline; the
// outline palette matters in that case alone.
void ZamWindowsLook::drawIndicator(ZamPort* port, ZamPalette* fill, ZamPalette* outline, const ZamRect& rect, int flag,
                                   const ZamRegion* clip) {
  if (flag) {
    drawDoubleIndicator(port, fill, outline, rect, 1, clip);
    return;
  }
  ZamClipGuard clipGuard({fill, buttonShadow_, buttonHighlight_, inverseButton_, button_}, clip);
  // The fill leaves a border of one pixel, so 13 by 13 is filled as 11 by 11. It comes before the
  // frame because the inner frame lines lie on the filled area.
  if (fill && rect.width > 2 && rect.height > 2)
    port->fillRectangle(fill, ZamRect{rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2});
  if (rect.width < 4 && rect.height < 4) return;
  framePieces(port, rect, false);
}

void ZamWindowsLook::drawDoubleIndicator(ZamPort* port, ZamPalette* fill, ZamPalette* outline, const ZamRect& rect,
                                         int flag, const ZamRegion* clip) {
  ZamClipGuard clipGuard({fill, outline, frame_, buttonShadow_, buttonHighlight_, inverseButton_, button_}, clip);
  if (fill && rect.width > 2 && rect.height > 2)
    port->fillRectangle(fill, ZamRect{rect.x + 1, rect.y + 1, rect.width - 2, rect.height - 2});
  if (rect.width < 4 && rect.height < 4) return;
  // A set flag means one plain outline, with frame_ standing in for a null outline palette; a
  // clear flag means the double ring.
  if (flag)
    port->drawRectangle(outline ? outline : frame_, rect);
  else
    framePieces(port, rect, true);
}
