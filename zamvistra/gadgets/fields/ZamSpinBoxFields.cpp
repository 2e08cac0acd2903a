// The spin box's fields: their records, values and labels, the stepping of
// the current field by its arrows, and the layout of arrows and row.
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/fields/ZamSpinBox.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/looks/ZamWindowsSpinBoxLFHandler.h"

#include <cmath>

namespace {

// The cast is unchecked: call it only for a record whose numeric flag is set. textOf serves every
// record, since a number field is used through the text field's interface too.
ZamNumberField* numberOf(const ZamSpinRecord& record) { return static_cast<ZamNumberField*>(record.field); }
ZamTextField* textOf(const ZamSpinRecord& record) { return static_cast<ZamTextField*>(record.field); }

// The integer part of a double, kept within the 32-bit integers.
std::int64_t wholePart(double value) {
  // Clamping comes before the conversion, because converting a double outside the integer's range
  // is undefined. So -2.7 gives -2, 3e9 gives 2147483647, and a NaN or infinity gives 0.
  if (!std::isfinite(value)) return 0;
  return std::int64_t(std::max(-2147483648.0, std::min(std::trunc(value), 2147483647.0)));
}

}  // namespace

ZamSpinRecord* ZamSpinBox::recordOf(const ZamGraphic* field) const {
  for (const Member& member : row_)
    if (member.graphic == field) return member.record.get();
  return nullptr;
}

ZamGraphic* ZamSpinBox::getObject(std::size_t index) const {
  return index < row_.size() ? row_[index].graphic : nullptr;
}

double ZamSpinBox::getValue(ZamGraphic* field, bool& error) const {
  ZamSpinRecord* record = recordOf(field);
  if (record == nullptr || !record->numeric) {
    error = true;
    return 0;
  }
  ZamNumberField* number = numberOf(*record);
  double value = number->isFloatMode() ? number->getFloatValue(error) : double(number->getIntValue(error));
  if (!error) return value;
  // Text that doesn't parse is not reported; the last value kept in the record stands in for it.
  error = false;
  return record->value;
}

int ZamSpinBox::setValue(ZamGraphic* field, double value, bool redraw) {
  ZamSpinRecord* record = recordOf(field);
  if (record == nullptr || !record->numeric || !std::isfinite(value)) return 1;
  ZamNumberField* number = numberOf(*record);
  bool taken = number->isFloatMode() ? number->setFloatValue(value, redraw)
                                     : number->setIntValue(std::int32_t(wholePart(value)), redraw);
  // The record keeps what the field took: 7.9 in an integer field is kept as 7, and a refused
  // value leaves the record as it was.
  if (taken) record->value = number->isFloatMode() ? value : double(wholePart(value));
  computeFlags(*record);
  return taken ? 1 : 0;
}

void ZamSpinBox::setIncrement(ZamGraphic* field, double increment) {
  ZamSpinRecord* record = recordOf(field);
  // No computeFlags here, since the flags depend on value, bounds and wrap but not on the size of
  // the step.
  if (record != nullptr && std::isfinite(increment)) record->increment = increment;
}

void ZamSpinBox::setWrap(ZamGraphic* field, bool wrap) {
  if (ZamSpinRecord* record = recordOf(field)) {
    record->wrap = wrap;
    computeFlags(*record);
  }
}

const char* ZamSpinBox::getLabel(ZamGraphic* field) const {
  ZamSpinRecord* record = recordOf(field);
  return record ? textOf(*record)->getLabel() : nullptr;
}

std::uint16_t ZamSpinBox::getLabelsCount(ZamGraphic* field) const {
  ZamSpinRecord* record = recordOf(field);
  return record ? std::uint16_t(record->labels.size()) : 0;
}

void ZamSpinBox::addLabel(ZamGraphic* field, const char* text) {
  ZamSpinRecord* record = recordOf(field);
  // The cap keeps the count and the indexes within the 16 bits in which they are handed out.
  if (record == nullptr || record->numeric || record->labels.size() >= 0xFFFF) return;
  record->labels.push_back(text ? text : "");
  computeFlags(*record);
}

void ZamSpinBox::removeLabel(ZamGraphic* field, std::uint16_t index) {
  ZamSpinRecord* record = recordOf(field);
  if (record == nullptr || record->numeric || index >= record->labels.size()) return;
  record->labels.erase(record->labels.begin() + index);
  if (record->currentLabel == index || record->currentLabel >= record->labels.size()) record->currentLabel = 0;
  computeFlags(*record);
}

void ZamSpinBox::selectLabel(ZamGraphic* field, std::uint16_t index, bool redraw) {
  ZamSpinRecord* record = recordOf(field);
  if (record == nullptr || record->numeric || index >= record->labels.size()) return;
  // Stored first, since showLabel and computeFlags both read it.
  record->currentLabel = index;
  showLabel(*record, redraw);
  computeFlags(*record);
}

std::uint16_t ZamSpinBox::getSelectedIndex(ZamGraphic* field, bool& error) {
  ZamSpinRecord* record = recordOf(field);
  if (record == nullptr || record->numeric) {
    error = true;
    return 0;
  }
  ZamTextField* text = textOf(*record);
  error = false;
  if (!text->isEditable()) return record->currentLabel;
  // The current label is compared first so that duplicates keep their place: with labels a, b, a
  // and index 2, the text a stays at 2 instead of jumping to 0.
  if (record->currentLabel < record->labels.size() && record->labels[record->currentLabel] == text->getLabel())
    return record->currentLabel;
  for (std::size_t i = 0; i < record->labels.size(); ++i)
    if (record->labels[i] == text->getLabel()) {
      record->currentLabel = std::uint16_t(i);
      return record->currentLabel;
    }
  // No label matches the typed text. The index returned is the last one stored, which stepLabel
  // goes on from.
  error = true;
  return record->currentLabel;
}

void ZamSpinBox::computeFlags(ZamSpinRecord& record) const {
  ZamTextField* text = textOf(record);
  // What the user types isn't tracked in the record, so both directions stay open and step checks
  // the bounds itself.
  if (text->isEditable()) {
    record.canIncrement = record.canDecrement = true;
    return;
  }
  if (record.numeric) {
    ZamNumberField* number = numberOf(record);
    bool floating = number->isFloatMode();
    double value = floating ? record.value : double(wholePart(record.value));
    double low = floating ? number->getMinFloat() : number->getMinInt();
    double high = floating ? number->getMaxFloat() : number->getMaxInt();
    record.canIncrement = record.wrap || value < high;
    record.canDecrement = record.wrap || value > low;
    return;
  }
  std::size_t count = record.labels.size();
  // With three labels and no wrap, index 0 allows only up and index 2 only down; without labels
  // neither is allowed, even with wrap.
  record.canIncrement = count != 0 && (record.wrap || record.currentLabel + 1u < count);
  record.canDecrement = count != 0 && (record.wrap || record.currentLabel > 0);
}

void ZamSpinBox::updateArrows(bool redraw) {
  ZamSpinRecord* record = recordOf(currentField_);
  // Without a current field the arrows can step as soon as there is a row.
  bool any = !row_.empty();
  const std::pair<ZamArrowButton*, bool> buttons[] = {{incrementButton_, record ? record->canIncrement : any},
                                                      {decrementButton_, record ? record->canDecrement : any}};
  for (const auto& button : buttons) {
    // An arrow already in the right state is skipped, which saves a redraw on repeated steps.
    if (button.first->isSensitive() == button.second) continue;
    button.first->setSensitive(button.second);
    if (redraw) button.first->reDraw();
  }
}

void ZamSpinBox::showLabel(ZamSpinRecord& record, bool redraw) {
  ZamTextField* text = textOf(record);
  if (record.currentLabel >= record.labels.size()) return;
  text->setCursorPosition(0);
  text->setLabel(record.labels[record.currentLabel].c_str(), redraw);
}

void ZamSpinBox::stepLabel(ZamSpinRecord& record, int direction) {
  std::size_t count = record.labels.size();
  if (count == 0) return;
  bool error = false;
  // The typed text may name another label than the stored one, so the index is brought in line
  // before stepping. The error is ignored: unknown text steps from the last index.
  if (textOf(record)->isEditable()) getSelectedIndex(record.field, error);
  std::size_t current = record.currentLabel;
  std::size_t end = direction > 0 ? count - 1 : 0;
  if (current == end) {
    if (!record.wrap) return;
    // With three labels, going up from 2 leads to 0 and going down from 0 leads to 2.
    current = direction > 0 ? 0 : count - 1;
  } else {
    current = direction > 0 ? current + 1 : current - 1;
  }
  record.currentLabel = std::uint16_t(current);
  showLabel(record, true);
  computeFlags(record);
}

void ZamSpinBox::step(ZamSpinRecord& record, int direction) {
  if (!record.numeric) {
    stepLabel(record, direction);
    return;
  }
  // A field stepped by nothing is stepped by the box's callbacks alone: its text stays as
  // typed until they change it, which they may refuse to do.
  if (record.increment == 0.0) return;
  ZamNumberField* number = numberOf(record);
  bool error = false;
  if (number->isFloatMode()) {
    double value = number->getFloatValue(error);
    if (error) value = record.value;
    double next = value + direction * record.increment;
    double low = number->getMinFloat(), high = number->getMaxFloat();
    if (!std::isfinite(next)) return;
    // Only the bound in the direction of the step is tested. With bounds 0 and 10 and an increment
    // of 3, going up from 9 gives 12: without wrap nothing changes, with wrap the value becomes 0,
    // not the remainder.
    if (direction > 0 ? next > high : next < low) {
      if (!record.wrap) return;
      next = direction > 0 ? low : high;
    }
    record.value = next;
    number->setCursorPosition(0);
    number->setFloatValue(next, true);
  } else {
    // The sum is formed in 64 bits, so 2147483647 plus 1 is seen as above the maximum instead of
    // overflowing.
    std::int64_t value = number->getIntValue(error);
    if (error) value = wholePart(record.value);
    std::int64_t next = value + direction * wholePart(record.increment);
    std::int64_t low = number->getMinInt(), high = number->getMaxInt();
    if (direction > 0 ? next > high : next < low) {
      if (!record.wrap) return;
      next = direction > 0 ? low : high;
    }
    record.value = double(next);
    number->setCursorPosition(0);
    number->setIntValue(std::int32_t(next), true);
  }
  computeFlags(record);
}

void ZamSpinBox::increment() {
  // The callbacks run after the step, so they see the new value, and they run even if nothing was
  // stepped. updateArrows comes last because a callback may change the field and with it the
  // flags.
  if (ZamSpinRecord* record = recordOf(currentField_)) step(*record, 1);
  callCallbacks(ZamGetSymbol("increment", 1));
  updateArrows(true);
}

void ZamSpinBox::decrement() {
  if (ZamSpinRecord* record = recordOf(currentField_)) step(*record, -1);
  callCallbacks(ZamGetSymbol("decrement", 1));
  updateArrows(true);
}

void ZamSpinBox::incrementPressed(ZamGraphic*, ZamWord data) { reinterpret_cast<ZamSpinBox*>(data)->increment(); }
void ZamSpinBox::decrementPressed(ZamGraphic*, ZamWord data) { reinterpret_cast<ZamSpinBox*>(data)->decrement(); }

void ZamSpinBox::setIncrementSensitive(bool flag, bool redraw) {
  incrementButton_->setSensitive(flag);
  if (redraw) incrementButton_->reDraw();
}

void ZamSpinBox::setDecrementSensitive(bool flag, bool redraw) {
  decrementButton_->setSensitive(flag);
  if (redraw) decrementButton_->reDraw();
}

// The buttons keep a direction of their own, so this has to run whenever arrowDirection_ changes.
void ZamSpinBox::pointArrows() {
  bool horizontal = arrowDirection_ == kHorizontal;
  incrementButton_->setArrowDirection(horizontal ? 2 : 4);
  decrementButton_->setArrowDirection(horizontal ? 1 : 8);
}

void ZamSpinBox::setArrowDirection(std::uint32_t direction, bool redraw) {
  arrowDirection_ = direction;
  pointArrows();
  layout();
  if (redraw) reDraw();
}

void ZamSpinBox::setArrowLayout(std::uint32_t layoutSide, bool redraw) {
  arrowLayout_ = layoutSide;
  layout();
  if (redraw) reDraw();
}

void ZamSpinBox::setRepeatPeriod(std::uint32_t period) {
  repeatPeriod_ = period;
  incrementButton_->setAutoRepeatPeriod(period);
  decrementButton_->setAutoRepeatPeriod(period);
}

std::uint32_t ZamSpinBox::getRepeatPeriod() const { return decrementButton_->getAutoRepeatPeriod(); }

void ZamSpinBox::layout() {
  ZamWindowsSpinBoxLFHandler* look = handler();
  if (look == nullptr) return;
  ZamRect down, up, area;
  look->computeRects(this, getRect(), down, up, area);
  decrementButton_->reshape(down);
  incrementButton_->reshape(up);
  std::int64_t others = 0, spinnable = 0;
  for (const Member& member : row_) {
    ZamRect box;
    member.graphic->boundingBox(box, nullptr);
    if (member.record)
      ++spinnable;
    else
      others += box.width;
  }
  std::int64_t gaps = row_.empty() ? 0 : std::int64_t(row_.size() - 1) * look->gap();
  // Plain graphics keep their width and the spinnable fields share what is left. In an area 201
  // wide with gaps of 2, one plain graphic of 20 and two fields, that leaves 177: a share of 88
  // and a rest of 1.
  std::int64_t share = spinnable ? (std::int64_t(area.width) - gaps - others) / spinnable : 0;
  std::int64_t rest = spinnable ? (std::int64_t(area.width) - gaps - others) % spinnable : 0;
  // A share that is too small, or even negative, gives each field 15 instead, so the row may run
  // past the area, where draw clips it.
  bool narrow = share < kNarrowestField;
  std::int32_t x = area.x;
  for (std::size_t i = 0; i < row_.size(); ++i) {
    ZamGraphic* graphic = row_[i].graphic;
    ZamRect box;
    graphic->boundingBox(box, nullptr);
    if (row_[i].record) {
      // The rest goes to the last member of the row if it is a field; behind a plain last graphic
      // it is left as space.
      std::int64_t width = narrow ? kNarrowestField : share + (i + 1 == row_.size() ? rest : 0);
      box = ZamRect{x, area.y, std::uint32_t(width), std::max<std::uint32_t>(area.height, 1)};
    } else {
      // Heights are made signed before subtracting, so a graphic taller than the area gets a
      // negative offset and sticks out about equally at top and bottom.
      box = ZamRect{x, area.y + (std::int32_t(area.height) - std::int32_t(box.height)) / 2, box.width, box.height};
    }
    graphic->reshape(box);
    x += std::int32_t(box.width) + look->gap();
  }
}
