// ZamView: the window icon of a top view made from bitmaps.
#include "platform/Image.h"
#include "platform/WindowSystem.h"
#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/ZamDisplayResources.h"
#include "zamvistra/display/internal/ZamWindowsPort.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/resources/ZamBitmap.h"
#include "zamvistra/display/views/ZamView.h"

bool ZamView::iconBitmap(ZamBitmap* bitmap, ZamBitmap* mask) {
  if (bitmap == nullptr || !bitmap->image()) {
    ZamError("ZamTopView::iconBitmap : Can't read image data");
    return false;
  }
  const plat::Image& image = *bitmap->image();
  if (mask != nullptr) {
    if (mask->width() != bitmap->width() || mask->height() != bitmap->height()) {
      ZamError("ZamTopView::iconBitmap : Bitmaps must have the same size");
      return false;
    }
    if (mask->depth() != 1) {
      ZamError("ZamTopView::iconBitmap : The mask must be monochrome");
      return false;
    }
    if (!mask->image()) {
      ZamError("ZamTopView::iconBitmap : Can't read mask data");
      return false;
    }
  }
  plat::Image maskImage(image.width(), image.height(), true);
  const plat::Image& source = mask != nullptr ? *mask->image() : image;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) maskImage.setPixel(x, y, source.getPixel(x, y));
  plat::windowSystem().setIcon(getSystemView(), image, maskImage);
  // The icon is the program's too: every top view shares the display's one window class,
  // so a window with no icon of its own (one with no owner, its boxes) shows it.
  if (getDisplay()->resources()->windowsPort()->isNT())
    plat::windowSystem().setClassIcon(getSystemView(), image, maskImage);
  bitmapIcon_ = true;
  return true;
}
