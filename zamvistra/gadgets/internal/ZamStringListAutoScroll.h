// The one timer that scrolls a string list while the pointer is dragged
// outside it: every 30 ms it shifts the texts sideways by 10 pixels or
// moves the focus or selection one item up or down, as a key would.
#pragma once

#include "zamvistra/display/views/ZamTimer.h"

#include <cstdint>

class ZamStringList;
struct ZamRect;

class ZamStringListAutoScroll : public ZamTimer {
 public:
  static constexpr std::uint32_t kPeriod = 30;
  // Where the pointer is, as direction bits.
  static constexpr std::uint32_t kBelow = 1;
  static constexpr std::uint32_t kAbove = 2;
  static constexpr std::uint32_t kRight = 4;
  static constexpr std::uint32_t kLeft = 8;
  static constexpr std::uint32_t kSideStep = 10;

  ~ZamStringListAutoScroll() override;

  // Starts the timer for the list, or gives the running one the new
  // directions.
  static void start(ZamStringList* list, std::uint32_t directions, std::uint16_t button);
  static void stop();
  // The running timer, or none.
  static ZamStringListAutoScroll* current();
  // The directions of a point outside the box (0 inside); with mirrored,
  // right and left exchange.
  static std::uint32_t directionsOf(const ZamRect& box, std::int32_t x, std::int32_t y, bool mirrored);

  void doIt() override;
  bool isFiring() const { return firing_; }
  ZamStringList* getList() const { return list_; }
  std::uint32_t getDirections() const { return directions_; }
  std::uint16_t getButton() const { return button_; }

 private:
  ZamStringListAutoScroll(ZamStringList* list, std::uint32_t directions, std::uint16_t button);

  ZamStringList* list_;
  std::uint32_t directions_;
  std::uint16_t button_;
  bool firing_ = false;
};
