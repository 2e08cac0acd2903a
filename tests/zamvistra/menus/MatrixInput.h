// Keys and clicks given straight to a matrix, and counters of its
// callbacks.
#pragma once

#include "zamvistra/display/views/ZamEvent.h"
#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/graphics/ZamGraphic.h"
#include "zamvistra/menus/matrix/ZamMatrix.h"

#include <cstdint>
#include <string>
#include <vector>

// A gadget for cells that takes every event and records its type.
class RecordingGadget : public ZamGadget {
 public:
  explicit RecordingGadget(ZamDisplay* display) : ZamGadget(display, ZamRect{0, 0, 10, 10}, 1, nullptr) {}
  // Answers true without calling ZamGadget's handler, so the base class's own reaction to events
  // does not take place.
  bool handleEvent(ZamEvent& event) override {
    events.push_back(event.type);
    return true;
  }
  std::vector<std::uint32_t> events;
};

struct MatrixInput {
  // Both callbacks get the address of a counter in this object, so it must stay in place for as
  // long as the matrix may call them. A copy would not receive the counts.
  explicit MatrixInput(ZamMatrix& matrix) : m(matrix) {
    const ZamGraphicSymbols& s = ZamGraphicSymbols::get();
    m.setCallback(s.genericCallback, count, ZamWord(&generic));
    m.setCallback(s.secondaryCallback, count, ZamWord(&secondary));
  }

  bool key(std::uint16_t code, std::uint16_t modifiers = 0, std::uint32_t type = ZamKeyDown) {
    ZamEvent event;
    event.type = type;
    event.detail = code;
    event.modifiers = modifiers;
    return m.handleEvent(event);
  }
  // Pressed and released.
  bool stroke(std::uint16_t code, std::uint16_t modifiers = 0) {
    // The answer is the one given to the press; that of the release is dropped.
    bool answer = key(code, modifiers);
    key(code, modifiers, ZamKeyUp);
    return answer;
  }
  bool pointer(std::uint32_t type, std::uint16_t column, std::uint16_t row, std::uint16_t button = 1,
               std::uint16_t modifiers = 0) {
    // The event is aimed at the middle of the cell: a box at 20,10 of 20 by 10 gives 30,15. Halves
    // are rounded down.
    ZamRect box;
    m.cellBBox(column, row, box, nullptr);
    ZamEvent event;
    event.type = type;
    event.detail = button;
    event.modifiers = modifiers;
    event.x = box.x + std::int32_t(box.width / 2);
    event.y = box.y + std::int32_t(box.height / 2);
    return m.handleEvent(event);
  }
  void click(std::uint16_t column, std::uint16_t row, std::uint16_t button = 1, std::uint16_t modifiers = 0) {
    pointer(ZamButtonDown, column, row, button, modifiers);
    pointer(ZamButtonUp, column, row, button, modifiers);
  }
  // The cursor cell as "column,row".
  std::string cursor() const {
    std::uint16_t column = 0, row = 0;
    m.getLastSelected(column, row);
    return std::to_string(column) + "," + std::to_string(row);
  }

  // Static, so it can serve as a plain callback; data says which counter to raise.
  static void count(ZamGraphic*, ZamWord data) { ++*reinterpret_cast<int*>(data); }

  ZamMatrix& m;
  int generic = 0;
  int secondary = 0;
};
