// A row of fields (number fields, text fields stepping through labels, and
// plain graphics between them) beside two repeating arrow buttons that step
// the current field, wrapping at the ends when the field asks for it.
#pragma once

#include "zamvistra/gadgets/ZamGadget.h"
#include "zamvistra/gadgets/internal/ZamSpinRecord.h"

#include <memory>
#include <vector>

class ZamArrowButton;
class ZamTextField;
class ZamWindowsSpinBoxLFHandler;

template <class Object>
class ZamPropertyTable;

// Two pointers steer the box: currentField_ is the field that the arrows step, and target_ is the
// part that receives passed-on events. They differ while an arrow is the target, so a pressed
// arrow still steps the field that was current before it.
class ZamSpinBox : public ZamGadget {
 public:
  // kHorizontal and kVertical are values for the arrow direction, compared by equality and not as
  // bits, so any value but exactly 32 makes the arrows and keys act as vertical.
  static constexpr std::uint32_t kLeft = 1;
  static constexpr std::uint32_t kRight = 2;
  static constexpr std::uint32_t kCenter = 16;
  static constexpr std::uint32_t kHorizontal = 32;
  static constexpr std::uint32_t kVertical = 64;
  // A spinnable field is never laid out narrower.
  static constexpr std::uint32_t kNarrowestField = 15;

  ZamSpinBox(ZamInputFile& input, ZamPalette* palette);
  ZamSpinBox(const ZamSpinBox& other);
  ~ZamSpinBox() override;

  void queryValue(ZamValue& value) override;
  bool applyValue(ZamValue& value) override;
  bool getValueDescriptor(ZamValue& value) override;
  ZamClassInfo* getClassInfo() override;
  static ZamClassInfo* classInfo();
  void setBackground(ZamColor* color) override;
  void setForeground(ZamColor* color) override;
  void setFont(ZamFont* font) override;
  void setPalette(ZamPalette* palette) override;
  void setThickness(std::uint16_t thickness) override;
  void draw(ZamAbstractPort* port, const ZamTransformer* transformer, const ZamRegion* clip) override;
  void applyTransform(const ZamTransformer& transformer) override;
  ZamGraphic* copy() const override { return new ZamSpinBox(*this); }
  void write(ZamOutputFile& output) const override;
  void setHolder(ZamGraphicHolder* holder) override;
  bool defaultFocusable() const override { return true; }
  int getCallbackTypes(std::vector<const char*>& names, std::vector<ZamSymbol*>& types) override;
  bool handleEvent(ZamEvent& event) override;
  void lookChanged() override;

  ZamGraphic* getObject(std::size_t index) const;
  std::size_t getObjectCount() const { return row_.size(); }
  // Text that the number field can't turn into a value does not count as an error: the record's
  // last value is returned and error is cleared. Only a field without a numeric record sets it.
  double getValue(ZamGraphic* field, bool& error) const;
  // Returns 0 only when the number field refuses the value. A field that isn't numeric, or a value
  // that isn't finite, is ignored and gives 1.
  int setValue(ZamGraphic* field, double value, bool redraw);
  // An increment of 0 leaves the field's text as it is: the box's "increment" and
  // "decrement" callbacks step it.
  void setIncrement(ZamGraphic* field, double increment);
  void setWrap(ZamGraphic* field, bool wrap);
  const char* getLabel(ZamGraphic* field) const;
  std::uint16_t getLabelsCount(ZamGraphic* field) const;
  void addLabel(ZamGraphic* field, const char* text);
  void removeLabel(ZamGraphic* field, std::uint16_t index);
  void selectLabel(ZamGraphic* field, std::uint16_t index, bool redraw);
  // Not const, because for an editable field it looks up the typed text among the labels and
  // stores the index it finds in the record.
  std::uint16_t getSelectedIndex(ZamGraphic* field, bool& error);
  // Acts on the button alone. The record's flags stay as they are, so the next updateArrows may
  // set the button back.
  void setIncrementSensitive(bool flag, bool redraw);
  void setDecrementSensitive(bool flag, bool redraw);
  void setArrowDirection(std::uint32_t direction, bool redraw);
  void setArrowLayout(std::uint32_t layout, bool redraw);
  void setRepeatPeriod(std::uint32_t period);
  std::uint32_t getRepeatPeriod() const;
  std::uint32_t getArrowDirection() const { return arrowDirection_; }
  std::uint32_t getArrowLayout() const { return arrowLayout_; }
  ZamArrowButton* getIncrementButton() const { return incrementButton_; }
  ZamArrowButton* getDecrementButton() const { return decrementButton_; }
  ZamGraphic* getCurrentField() const { return currentField_; }
  ZamGraphic* getTarget() const { return target_; }
  // Null for plain graphics as well as for graphics outside the row, which makes it the test for
  // whether something can be stepped.
  ZamSpinRecord* recordOf(const ZamGraphic* field) const;
  // Steps the current field up (or down) as its arrow does.
  void increment();
  void decrement();
  // Lays the arrows and the row out in the box.
  void layout();

 private:
  static void addOwnAccessors(ZamAccessorList& accessors);
  // The spin box's properties, one row each.
  static const ZamPropertyTable<ZamSpinBox>& propertyTable();
  struct Member {
    ZamGraphic* graphic;
    // Null marks a plain graphic: layout keeps its width, and neither Tab nor a click can make it
    // the current field.
    std::unique_ptr<ZamSpinRecord> record;
  };

  ZamWindowsSpinBoxLFHandler* handler() const;
  void readContents(ZamInputFile& input);
  bool readRecord(ZamInputFile& input, ZamSpinRecord& record);
  void finishConstruction();
  void makeButtons(ZamArrowButton* decrement, ZamArrowButton* increment);
  void pointArrows();
  void forEachPart(void (*apply)(ZamGraphic*, void*), void* argument);
  // Refreshes only the record's two flags; the arrows show them once updateArrows runs for the
  // current field.
  void computeFlags(ZamSpinRecord& record) const;
  void updateArrows(bool redraw);
  void step(ZamSpinRecord& record, int direction);
  void stepLabel(ZamSpinRecord& record, int direction);
  void showLabel(ZamSpinRecord& record, bool redraw);
  bool spinnableAndSensitive(const ZamGraphic* graphic) const;
  void changeTarget(ZamGraphic* graphic);
  bool passOn(ZamEvent& event);
  bool keyDown(ZamEvent& event);
  bool keyUp(ZamEvent& event);
  bool tab(bool backward);
  bool press(ZamEvent& event);
  bool motion(ZamEvent& event);
  bool focusEvent(ZamEvent& event);
  ZamGraphic* fieldAt(std::int32_t x, std::int32_t y) const;
  static void incrementPressed(ZamGraphic* button, ZamWord data);
  static void decrementPressed(ZamGraphic* button, ZamWord data);

  std::uint32_t reserved_ = 0;
  ZamArrowButton* decrementButton_ = nullptr;
  ZamArrowButton* incrementButton_ = nullptr;
  ZamGraphic* target_ = nullptr;
  ZamGraphic* currentField_ = nullptr;
  std::uint32_t arrowDirection_ = kVertical;
  std::uint32_t arrowLayout_ = kRight;
  std::uint32_t repeatPeriod_ = 200;
  // The order of the row is both the left-to-right order of layout and the order in which Tab
  // moves.
  std::vector<Member> row_;
};
