/*
 * Builds, copies, saves and exposes a gadget made of two arrow buttons and a row of graphics,
 * where a graphic with a record is a field the arrows step and one without is plain decoration.
 * Both constructors shown fill the row first, then make the buttons, then call finishConstruction,
 * which needs both. The writing and the reading of a panel file mirror each other item by item, so
 * a change to one needs the same change in the other. Colours, font, palette, thickness and holder
 * are set on the box and then passed on to its parts.
 */
#include "zamvistra/gadgets/fields/ZamSpinBox.h"

#include "zamvistra/display/ZamDisplay.h"
#include "zamvistra/display/messages/ZamErrorHandler.h"
#include "zamvistra/display/messages/ZamLocale.h"
#include "zamvistra/display/resources/ZamStyleNames.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/display/values/ZamSymbol.h"
#include "zamvistra/display/values/ZamValue.h"
#include "zamvistra/gadgets/fields/ZamNumberField.h"
#include "zamvistra/gadgets/internal/ZamArrowButton.h"
#include "zamvistra/gadgets/looks/ZamWindowsSpinBoxLFHandler.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cmath>
#include <ostream>

namespace {

// A panel file's row and label lists are read no longer than this.
constexpr std::uint32_t kLongestRow = 1024;

struct SpinSymbols {
  ZamSymbol* increment = ZamGetSymbol("increment", 1);
  ZamSymbol* decrement = ZamGetSymbol("decrement", 1);
};

// The symbols are looked up at the first call rather than during static initialization, and the
// same pair serves from then on.
const SpinSymbols& spinSymbols() {
  static const SpinSymbols s;
  return s;
}

ZamGraphic* readSpinBox(ZamInputFile& input, ZamPalette* palette) { return new ZamSpinBox(input, palette); }

// Whether the record may stand on that graphic: numbers on number fields,
// labels on text fields.
bool fits(const ZamGraphic* graphic, const ZamSpinRecord& record) {
  if (record.numeric) return dynamic_cast<const ZamNumberField*>(graphic) != nullptr;
  return dynamic_cast<const ZamTextField*>(graphic) != nullptr;
}

}  // namespace

// The buttons are made even when the reading fails or stops halfway, because finishConstruction
// uses them without a test; the box then has the entries read so far, possibly none.
ZamSpinBox::ZamSpinBox(ZamInputFile& input, ZamPalette* palette) : ZamGadget(input, palette) {
  if (input.stream()) readContents(input);
  makeButtons(nullptr, nullptr);
  finishConstruction();
}

// The graphics are copied, not shared, since each box deletes its own row. The current field of
// the copy is its first graphic with a record, whichever field was current in the other box.
ZamSpinBox::ZamSpinBox(const ZamSpinBox& other)
    : ZamGadget(other),
      arrowDirection_(other.arrowDirection_),
      arrowLayout_(other.arrowLayout_),
      repeatPeriod_(other.repeatPeriod_) {
  for (const Member& member : other.row_) {
    ZamGraphic* graphic = member.graphic->copy();
    std::unique_ptr<ZamSpinRecord> record;
    if (member.record) {
      record = std::make_unique<ZamSpinRecord>(*member.record);
      // The copied record still points to the other box's graphic, so it is turned to the new one.
      record->field = graphic;
      if (currentField_ == nullptr) currentField_ = graphic;
    }
    row_.push_back(Member{graphic, std::move(record)});
  }
  makeButtons(other.decrementButton_, other.incrementButton_);
  finishConstruction();
}

// The box owns its buttons and the graphics of its row; the records go with the row's entries.
ZamSpinBox::~ZamSpinBox() {
  delete decrementButton_;
  delete incrementButton_;
  for (Member& member : row_) delete member.graphic;
  row_.clear();
}

// The five numbers come in the order write puts them, the count last. Any failure ends the
// reading, and the entries already in the row stay.
void ZamSpinBox::readContents(ZamInputFile& input) {
  std::uint32_t count = 0;
  if (!(input.readUInt(reserved_) && input.readUInt(repeatPeriod_) && input.readUInt(arrowDirection_) &&
        input.readUInt(arrowLayout_) && input.readUInt(count)))
    return;
  // Tested before the loop, and the stream is marked as failed so that whoever reads on from it
  // sees the refusal.
  if (count > kLongestRow) {
    ZamError("ZamSpinBox::read: %u graphics, more than %u", count, kLongestRow);
    input.stream().setstate(std::ios::failbit);
    return;
  }
  std::istream& in = input.stream();
  for (std::uint32_t i = 0; i < count && in; ++i) {
    // The entry alone, without the holder's own fields after it.
    ZamGraphic* graphic = input.ZamInputFile::readObject();
    if (!in) {
      // The graphic is not in the row yet, so no destructor would free it.
      delete graphic;
      return;
    }
    ZamSkipSpaces(in);
    int marker = in.get();
    auto record = std::make_unique<ZamSpinRecord>();
    bool spinnable = marker == 'f';
    // The record is read before the graphic is tested for null, so that the stream stands at the
    // next entry even when this one is skipped.
    if (spinnable && !readRecord(input, *record)) {
      delete graphic;
      return;
    }
    if (graphic == nullptr) {
      ZamError("ZamSpinBox::read: No ZamGraphic!!");
      continue;
    }
    // A record that does not fit is dropped but its graphic is kept as a plain member. The casts
    // to a text field in the "value" property rely on this.
    if (!spinnable || !fits(graphic, *record)) record.reset();
    if (record) {
      record->field = graphic;
      if (currentField_ == nullptr) currentField_ = graphic;
    }
    row_.push_back(Member{graphic, std::move(record)});
  }
}

bool ZamSpinBox::readRecord(ZamInputFile& input, ZamSpinRecord& record) {
  std::uint32_t numeric = 0, wrap = 0;
  if (!input.readUInt(numeric) || !input.readUInt(wrap)) return false;
  record.numeric = numeric != 0;
  record.wrap = wrap != 0;
  std::istream& in = input.stream();
  if (record.numeric) {
    // The locale is switched back before any return, so a failed extraction does not leave it
    // changed.
    ZamSetCLocale(true);
    in >> record.increment >> record.value;
    ZamSetCLocale(false);
    // A step or value that is not a finite number steps by 1 from 0.
    if (!std::isfinite(record.increment)) record.increment = 1;
    if (!std::isfinite(record.value)) record.value = 0;
    return bool(in);
  }
  std::uint32_t labels = 0, current = 0;
  if (!input.readUInt(labels) || !input.readUInt(current)) return false;
  // The index of the current label is held in 16 bits, which this limit keeps sufficient.
  if (labels > 0xFFFF) {
    in.setstate(std::ios::failbit);
    return false;
  }
  // Labels are added one by one rather than reserved from the count, so a count larger than the
  // file's content stops at the first label that cannot be read.
  for (std::uint32_t i = 0; i < labels; ++i) {
    std::string text;
    if (!input.readQuoted(text)) return false;
    record.labels.push_back(text);
  }
  // An index past the end falls back to the first label: with 3 labels, 2 is kept and 3 becomes 0.
  // With no labels it is 0 too, so the list must be tested before it is indexed.
  record.currentLabel = current < labels ? std::uint16_t(current) : 0;
  return true;
}

// A null argument asks for a new button, another for a copy of it.
void ZamSpinBox::makeButtons(ZamArrowButton* decrement, ZamArrowButton* increment) {
  ZamRect small{0, 0, 10, 10};
  decrementButton_ = decrement ? new ZamArrowButton(*decrement)
                               : new ZamArrowButton(getDisplay(), 8, small, getThickness(), getPalette());
  incrementButton_ = increment ? new ZamArrowButton(*increment)
                               : new ZamArrowButton(getDisplay(), 4, small, getThickness(), getPalette());
  ZamSymbol* generic = ZamGraphicSymbols::get().genericCallback;
  // The callbacks are set on copied buttons as well, so that their argument is this box and not
  // the one copied from.
  decrementButton_->setCallback(generic, decrementPressed, ZamWord(this));
  incrementButton_->setCallback(generic, incrementPressed, ZamWord(this));
}

// Runs once the row is filled and both buttons exist. An empty row leaves the arrows insensitive,
// as there is nothing to step.
void ZamSpinBox::finishConstruction() {
  for (ZamArrowButton* button : {decrementButton_, incrementButton_}) {
    button->setAutoRepeat(true);
    button->setSensitive(!row_.empty());
  }
  pointArrows();
  setRepeatPeriod(repeatPeriod_);
  for (Member& member : row_)
    if (member.record) computeFlags(*member.record);
  layout();
  target_ = incrementButton_;
  updateArrows(false);
}

// The record is made once and never deleted, so pointers to it stay good until the program ends.
// It names readSpinBox as the function that makes a box from a panel file.
ZamClassInfo* ZamSpinBox::classInfo() {
  static ZamGraphicClassInfo* record =
      new ZamGraphicClassInfo("ZamSpinBox", ZamGadget::classInfo(), addOwnAccessors, readSpinBox);
  return record;
}

ZamClassInfo* ZamSpinBox::getClassInfo() { return classInfo(); }

// Each entry is its graphic, then 'n' alone or 'f' and the record. A wrapping number stepping by 1
// from 5 gives "f 1 1 1 5"; two labels without wrap, the second current, give "f 0 0 2 1" and then
// each label quoted on its own line.
void ZamSpinBox::write(ZamOutputFile& output) const {
  ZamGadget::write(output);
  std::ostream& out = output.stream();
  out << ' ' << reserved_ << ' ' << getRepeatPeriod() << ' ' << arrowDirection_ << ' ' << arrowLayout_ << ' '
      << row_.size();
  ZamSetCLocale(true);
  for (const Member& member : row_) {
    out << '\n';
    output.writeObject(member.graphic);
    out << ' ' << (member.record ? 'f' : 'n');
    if (!member.record) continue;
    const ZamSpinRecord& r = *member.record;
    out << ' ' << (r.numeric ? 1 : 0) << ' ' << (r.wrap ? 1 : 0);
    if (r.numeric) {
      out << ' ' << r.increment << ' ' << r.value;
      continue;
    }
    out << ' ' << r.labels.size() << ' ' << r.currentLabel;
    for (const std::string& label : r.labels) {
      out << '\n';
      output.writeQuoted(label.c_str());
    }
  }
  ZamSetCLocale(false);
}

const ZamPropertyTable<ZamSpinBox>& ZamSpinBox::propertyTable() {
  using S = ZamSpinBox;
  using V = ZamValue;
  static const ZamPropertyTable<ZamSpinBox> table{
      // The texts of the row's text fields, in their order.
      {"value", ZamTypeOf<ZamTypeCode::StringArray>,
       [](S& s, V& v) {
         // Members without a record are left out, so a place in this array is not a place in the
         // row.
         std::vector<const char*> texts;
         for (const Member& member : s.row_)
           if (member.record) texts.push_back(static_cast<ZamTextField*>(member.graphic)->getLabel());
         v.setStringArray(std::uint16_t(texts.size()), texts.data());
       },
       [](S& s, V& v) {
         std::uint16_t count = 0;
         char** texts = v.toStringArray(&count);
         // Counts the fields with a record: in a row of label, field, label, field, two texts go
         // to the second and fourth members. Fields beyond the texts keep what they have, and
         // extra texts are ignored.
         std::uint16_t next = 0;
         for (Member& member : s.row_)
           if (member.record && next < count) {
             const char* text = texts[next++];
             static_cast<ZamTextField*>(member.graphic)->setLabel(text ? text : "", false);
           }
         // The array belongs to this function and is freed after the last label is set, with the
         // count it came with.
         ZamFreeStringArray(texts, count);
       }},
      {"arrowDirection", ZamTypeOf<ZamTypeCode::Direction>, [](S& s, V& v) { v = ZamDirection(s.arrowDirection_); },
       [](S& s, V& v) {
         // A new direction both turns the arrows and lays the box out again, while a new arrow
         // layout below needs just the latter.
         s.arrowDirection_ = std::uint32_t(v.toDirection());
         s.pointArrows();
         s.layout();
       }},
      {"arrowLayout", ZamTypeOf<ZamTypeCode::Direction>, [](S& s, V& v) { v = ZamDirection(s.arrowLayout_); },
       [](S& s, V& v) {
         s.arrowLayout_ = std::uint32_t(v.toDirection());
         s.layout();
       }},
      {"repeatPeriod", ZamTypeOf<ZamTypeCode::UInt>, [](S& s, V& v) { v = s.getRepeatPeriod(); },
       [](S& s, V& v) { s.setRepeatPeriod(v.toUInt()); }},
  };
  return table;
}

void ZamSpinBox::addOwnAccessors(ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }

ZAM_PROPERTY_TABLE_FIRST(ZamSpinBox, ZamGadget)

ZamWindowsSpinBoxLFHandler* ZamSpinBox::handler() const {
  return dynamic_cast<ZamWindowsSpinBoxLFHandler*>(getDisplay()->getLookFeelHandler(classInfo()));
}

// Applies a plain function to the buttons, then to the row. The functions passed cannot capture,
// so their value travels through the void pointer, and each must cast it back to the type its
// caller gave. A null button is passed over, but a row member must not be null, which is why
// readContents skips null graphics.
void ZamSpinBox::forEachPart(void (*apply)(ZamGraphic*, void*), void* argument) {
  for (ZamGraphic* button : {static_cast<ZamGraphic*>(decrementButton_), static_cast<ZamGraphic*>(incrementButton_)})
    if (button != nullptr) apply(button, argument);
  for (Member& member : row_) apply(member.graphic, argument);
}

void ZamSpinBox::setBackground(ZamColor* color) {
  ZamGadget::setBackground(color);
  forEachPart([](ZamGraphic* g, void* c) { g->setBackground(static_cast<ZamColor*>(c)); }, color);
}

void ZamSpinBox::setForeground(ZamColor* color) {
  ZamGadget::setForeground(color);
  forEachPart([](ZamGraphic* g, void* c) { g->setForeground(static_cast<ZamColor*>(c)); }, color);
}

void ZamSpinBox::setFont(ZamFont* font) {
  ZamGadget::setFont(font);
  forEachPart([](ZamGraphic* g, void* f) { g->setFont(static_cast<ZamFont*>(f)); }, font);
}

void ZamSpinBox::setPalette(ZamPalette* palette) {
  ZamGadget::setPalette(palette);
  forEachPart([](ZamGraphic* g, void* p) { g->setPalette(static_cast<ZamPalette*>(p)); }, palette);
}

void ZamSpinBox::setThickness(std::uint16_t thickness) {
  ZamGadget::setThickness(thickness);
  // The address of the parameter is enough, as the parts are all visited before this function
  // returns.
  forEachPart(
      [](ZamGraphic* g, void* t) {
        // The row may hold graphics that are not gadgets and have no thickness to set; they are
        // passed over.
        if (auto* gadget = dynamic_cast<ZamGadget*>(g)) gadget->setThickness(*static_cast<std::uint16_t*>(t));
      },
      &thickness);
}

// The parts get the box's own holder, not the box, as theirs.
void ZamSpinBox::setHolder(ZamGraphicHolder* holder) {
  ZamGadget::setHolder(holder);
  forEachPart([](ZamGraphic* g, void* h) { g->setHolder(static_cast<ZamGraphicHolder*>(h)); }, holder);
}

// Names and types are added in the same order, so that one index serves both lists. The count
// returned is that of the whole list, with the base class's entries and whatever the caller had in
// it.
int ZamSpinBox::getCallbackTypes(std::vector<const char*>& names, std::vector<ZamSymbol*>& types) {
  ZamGadget::getCallbackTypes(names, types);
  names.insert(names.end(), {"Increment", "Decrement"});
  types.insert(types.end(), {spinSymbols().increment, spinSymbols().decrement});
  return int(names.size());
}
