#pragma once
// The cross-hair of the curve area: while the pointer moves over the curve view, two
// dotted lines follow it and two labels read the time of day and the frequency under it.

#include "zamvistra/display/drawing/ZamPoint.h"
#include "zamvistra/graphics/manager/ZamManagerViewInteractor.h"

#include <cstdint>
#include <string>

class ZamLine;
class ZamMessageLabel;

// What the cursor shows for a pointer at (x, y) of a view of width x height pixels.
struct CursorReadout {
  std::string time;       // "%2dh%.2d": " 0h00" at the first column ... "23h58" at the last of 1000
  std::string frequency;  // "%.2f MHz": "40.00 MHz" at the top row ... "2.06 MHz" at the last of 600
  ZamPoint world;         // the point in the 1000 x 600 drawing space
};

// The pointer is taken inside the view (a point outside reads as the nearest edge).
CursorReadout cursorReadout(std::int32_t x, std::int32_t y, std::uint32_t width, std::uint32_t height);

class CurveCursor : public ZamManagerViewInteractor {
 public:
  // The lines are objects of the manager; the labels belong to the window.
  CurveCursor(ZamManager* manager, ZamView* view, ZamLine* horizontal, ZamLine* vertical, ZamMessageLabel* time,
              ZamMessageLabel* frequency);

  // Entering hides the pointer; moving moves the lines and rewrites the labels. Other
  // events are left to the view.
  bool handleEvent(ZamEvent& event) override;
  // Back to what the window showed before the pointer first came: the labels' texts of
  // then, the lines along the top and left edges of the area.
  void reset();

 private:
  void follow(std::int32_t x, std::int32_t y);
  void place(const ZamPoint& world);

  ZamLine* horizontal_;
  ZamLine* vertical_;
  ZamMessageLabel* time_;
  ZamMessageLabel* frequency_;
  std::string firstTime_;
  std::string firstFrequency_;
};
