/*
 * Keeps a scale's rectangle, step counts and sizes, and a row of text labels with their measured
 * widths, ascents and descents. Labels either come ready from the input stream or are made by
 * setValues from a count, a range and a printf format. Once they are in place measureLabels takes
 * their sizes from the palette's font, and it runs again when the font or palette changes.
 * Property writes travel through the holder, if there is one, and come back as a call of
 * applyAccessor. The stream constructor and write share one field order, so they must change
 * together.
 */
#include "zamvistra/graphics/internal/ZamScale.h"

#include "zamvistra/display/resources/ZamFont.h"
#include "zamvistra/display/resources/ZamPalette.h"
#include "zamvistra/display/support/ZamStreamUtils.h"
#include "zamvistra/display/support/ZamTypedNumber.h"
#include "zamvistra/display/values/ZamPropertyTable.h"
#include "zamvistra/graphics/ZamGraphicClassInfo.h"
#include "zamvistra/graphics/internal/ZamHeldSetting.h"
#include "zamvistra/graphics/panelfiles/ZamInputFile.h"
#include "zamvistra/graphics/panelfiles/ZamOutputFile.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ostream>

namespace {

// True when the format has exactly one conversion, of a floating kind, with
// no "*" width and a width and precision of at most two digits.
bool safeFormat(const char* format) {
  int conversions = 0;
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%') continue;
    ++p;
    // "%%" prints a percent sign and takes no argument, so it is not counted.
    if (*p == '%') continue;
    while (*p != '\0' && std::strchr("-+ #0", *p)) ++p;
    int digits = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p, ++digits;
    // Width and precision are counted apart, so "%12.10f" passes and "%123f" is refused.
    if (digits > 2) return false;
    if (*p == '.') {
      ++p;
      digits = 0;
      while (std::isdigit(static_cast<unsigned char>(*p))) ++p, ++digits;
      if (digits > 2) return false;
    }
    if (*p == 'l' || *p == 'L') ++p;
    // strchr also finds the terminating null, so a format that ends inside a conversion, such as
    // "5%", needs the separate test for it.
    if (*p == '\0' || !std::strchr("eEfFgGaA", *p)) return false;
    ++conversions;
  }
  // Plain text with no conversion passes too. Two conversions are refused because snprintf is
  // given a single value.
  return conversions <= 1;
}

}  // namespace

std::string ZamFormatScaleLabel(const char* format, double value) {
  // Longer text is cut by snprintf to 255 characters and the null.
  char text[256];
  // A null or refused format falls back to "%g": "%d" with 2.5 gives "2.5".
  if (format == nullptr || !safeFormat(format)) format = "%g";
  // A format without a conversion gives its own text; the argument is unused.
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Callback for the holder's applyToObject, which passes the setting as an untyped pointer. As it
// returns nothing, the result goes back through held->taken, which applyThroughHolder reads.
void ZamApplyScaleValue(ZamGraphic* graphic, void* setting) {
  auto* held = static_cast<ZamHeldSetting*>(setting);
  held->taken = static_cast<ZamScale*>(graphic)->applyAccessor(held->value);
}

ZamScale::ZamScale(ZamDisplay* display, const ZamRect& rect, std::uint16_t steps, std::uint16_t subSteps,
                   std::uint16_t stepSize, std::uint16_t subStepSize, ZamPalette* palette)
    : ZamSimpleGraphic(display, palette),
      rect_(rect),
      steps_(steps),
      subSteps_(subSteps),
      stepSize_(stepSize),
      subStepSize_(subStepSize) {}

ZamScale::ZamScale(const ZamScale& other) = default;

// Reads the rectangle, four counts, an optional letter with range and format, then one quoted
// label per step. A failed read returns at once, so the later members keep their initial values
// and the labels stay unmeasured.
ZamScale::ZamScale(ZamInputFile& input, ZamPalette* palette) : ZamSimpleGraphic(input.getDisplay(), palette) {
  std::uint32_t counts[4] = {};
  if (!input.readRect(rect_)) return;
  for (std::uint32_t& c : counts)
    if (!input.readUInt(c)) return;
  // The members hold 16 bits. A count such as 65536 would become 0 when narrowed, so the stream is
  // marked as failed instead.
  if (counts[0] > 0xFFFF || counts[1] > 0xFFFF || counts[2] > 0xFFFF || counts[3] > 0xFFFF) {
    input.stream().setstate(std::ios::failbit);
    return;
  }
  steps_ = std::uint16_t(counts[0]);
  subSteps_ = std::uint16_t(counts[1]);
  stepSize_ = std::uint16_t(counts[2]);
  subStepSize_ = std::uint16_t(counts[3]);
  std::istream& in = input.stream();
  ZamSkipSpaces(in);
  // The letter may be absent. Range and format are then not in the stream, and the range is worked
  // out from the labels further down.
  bool letter = in.peek() == 'M' || in.peek() == 'm';
  std::string format;
  if (letter) {
    // 'm' marks labels made by setValues and 'M' the others, the same letters that write puts out.
    generated_ = in.get() == 'm';
    if (!(in >> min_ >> max_) || !input.readQuoted(format)) return;
  }
  // An absent or empty format becomes "%4.f", a width of four and no decimals: 7 gives three
  // spaces and a 7.
  format_ = format.empty() ? std::string("%4.f") : format;
  for (std::uint16_t i = 0; i < steps_; ++i) {
    std::string label;
    if (!input.readQuoted(label)) return;
    labels_.emplace_back(label);
  }
  if (!letter) {
    // This range stays when there are no steps and so no first and last label to read it from.
    max_ = 100;
    min_ = 0;
    // The labels are shown texts, written with a point or a comma: read either way,
    // whatever the process's locale.
    if (!labels_.empty()) {
      min_ = float(ZamReadTypedNumber(labels_.front()->c_str()));
      max_ = float(ZamReadTypedNumber(labels_.back()->c_str()));
    }
  }
  measureLabels();
}

// The record is made on the first call and is not deleted, so its address can be kept. Its
// initializer asks for the parent's record, which therefore exists first.
ZamClassInfo* ZamScale::classInfo() {
  static ZamGraphicClassInfo* record = new ZamGraphicClassInfo(
      "ZamScale", ZamSimpleGraphic::classInfo(),
      [](ZamAccessorList& accessors) { propertyTable().addAccessors(accessors); }, nullptr);
  return record;
}

ZamClassInfo* ZamScale::getClassInfo() { return classInfo(); }

// Replaces the range, the format and the labels together. A null format leaves the scale with a
// step count but no labels.
void ZamScale::setValues(std::uint16_t steps, float min, float max, const char* format) {
  min_ = min;
  max_ = max;
  format_.reset();
  if (format != nullptr) format_ = std::string(format);
  labels_.clear();
  steps_ = steps;
  // One step would divide by zero in the increment, so fewer than two steps get no labels.
  if (steps >= 2 && format != nullptr) {
    float value = min;
    // The first label is min and the last falls on max, so the gaps number one less than the
    // steps: 0 to 100 in 5 steps gives 25, hence 0, 25, 50, 75 and 100.
    float increment = (max - min) / float(steps - 1);
    for (std::uint16_t i = 0; i < steps; ++i, value += increment)
      labels_.emplace_back(ZamFormatScaleLabel(format, double(value)));
  }
  measureLabels();
  layoutDirty_ = true;
  generated_ = true;
}

// Must run after a change of labels, font or palette. The arrays are zeroed to the length of
// labels_ first, so a missing label or a missing font leaves sizes of 0 and not those of an
// earlier label.
void ZamScale::measureLabels() {
  widths_.assign(labels_.size(), 0);
  ascents_.assign(labels_.size(), 0);
  descents_.assign(labels_.size(), 0);
  ZamFont* font = getPalette()->font();
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (!labels_[i] || font == nullptr) continue;
    int width = 0, height = 0, descent = 0;
    font->sizes(labels_[i]->c_str(), -1, &width, &height, &descent);
    widths_[i] = width;
    // The ascent is what remains above the descent: a height of 15 with a descent of 4 gives 11.
    ascents_[i] = height - descent;
    descents_[i] = descent;
  }
  layoutDirty_ = true;
}

void ZamScale::getLabelSize(std::uint16_t index, int& width, int& ascent, int& descent) const {
  width = ascent = descent = 0;
  // Both limits are needed: a single step from setValues has no label, and a read that stopped
  // early has no widths yet. The sizes are then 0.
  if (index >= steps_ || index >= widths_.size()) return;
  width = widths_[index];
  ascent = ascents_[index];
  descent = descents_[index];
}

// The pointer leads into the stored label, so do not keep it across setValues, which clears the
// labels.
const char* ZamScale::getLabel(std::uint16_t index) const {
  if (index >= labels_.size() || !labels_[index]) return nullptr;
  return labels_[index]->c_str();
}

// The base call comes first because measureLabels asks getPalette for the font.
void ZamScale::setFont(ZamFont* font) {
  ZamSimpleGraphic::setFont(font);
  measureLabels();
}

void ZamScale::setPalette(ZamPalette* palette) {
  ZamSimpleGraphic::setPalette(palette);
  measureLabels();
}

// The rectangle alone is transformed; step sizes and measured label sizes keep their values.
void ZamScale::applyTransform(const ZamTransformer& transformer) {
  transformer.apply(rect_);
  layoutDirty_ = true;
}

// The range and the format make the labels again, in the format kept or "%g".
const ZamPropertyTable<ZamScale>& ZamScale::propertyTable() {
  using S = ZamScale;
  using V = ZamValue;
  // Built once and shared by all scales: the entries are given the scale as an argument and hold
  // none themselves.
  static const ZamPropertyTable<ZamScale> table{
      {"steps", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = std::int32_t(s.steps_); },
       [](S& s, V& v) { s.setValues(std::uint16_t(v.toUInt()), s.min_, s.max_, s.formatOrDefault()); }},
      {"subSteps", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = std::int32_t(s.subSteps_); },
       [](S& s, V& v) { s.setSubSteps(std::uint16_t(v.toUInt())); }},
      {"stepSize", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = std::int32_t(s.stepSize_); },
       [](S& s, V& v) { s.setStepSize(std::uint16_t(v.toUInt())); }},
      {"subStepSize", ZamTypeOf<ZamTypeCode::Int>, [](S& s, V& v) { v = std::int32_t(s.subStepSize_); },
       [](S& s, V& v) { s.setSubStepSize(std::uint16_t(v.toUInt())); }},
      {"min", ZamTypeOf<ZamTypeCode::Float>, [](S& s, V& v) { v = s.min_; },
       [](S& s, V& v) { s.setValues(s.steps_, v.toFloat(), s.max_, s.formatOrDefault()); }},
      {"max", ZamTypeOf<ZamTypeCode::Float>, [](S& s, V& v) { v = s.max_; },
       [](S& s, V& v) { s.setValues(s.steps_, s.min_, v.toFloat(), s.formatOrDefault()); }},
      {"format", ZamTypeOf<ZamTypeCode::String>, [](S& s, V& v) { v = s.getFormat(); },
       [](S& s, V& v) { s.setValues(s.steps_, s.min_, s.max_, v.toString()); }},
  };
  return table;
}

// Names the table does not answer are passed on to the parent class.
void ZamScale::queryValue(ZamValue& value) {
  if (!propertyTable().query(*this, value)) ZamSimpleGraphic::queryValue(value);
}

// True needs both the table's own result and the answer it fills in, which starts as false.
bool ZamScale::applyOwn(ZamValue& value) {
  bool answer = false;
  return propertyTable().apply(*this, value, answer) && answer;
}

bool ZamScale::applyThroughHolder(ZamValue& value) {
  if (ZamGraphicHolder* holder = getHolder()) {
    // Lives on this stack frame, so the callback has to run before applyToObject returns. If it
    // does not run, taken stays false.
    ZamHeldSetting held{value, false};
    holder->applyToObject(this, ZamApplyScaleValue, &held, false);
    return held.taken;
  }
  return applyAccessor(value);
}

bool ZamScale::applyValue(ZamValue& value) {
  // A name the table can set goes through the holder, the rest to the parent class.
  if (propertyTable().sets(value.getName())) return applyThroughHolder(value);
  return ZamSimpleGraphic::applyValue(value);
}

void ZamScale::write(ZamOutputFile& output) const {
  std::ostream& out = output.stream();
  out << rect_.x << ' ' << rect_.y << ' ' << rect_.width << ' ' << rect_.height << ' ' << steps_ << ' ' << subSteps_
      << ' ' << stepSize_ << ' ' << subStepSize_ << ' ' << (generated_ ? 'm' : 'M') << ' ' << min_ << ' ' << max_
      << ' ';
  output.writeQuoted(getFormat() ? getFormat() : "");
  out << '\n';
  // Runs to steps_ and not to the number of labels, because the reader expects exactly that many
  // quoted texts.
  for (std::uint16_t i = 0; i < steps_; ++i) {
    output.writeQuoted(getLabel(i) ? getLabel(i) : "");
    out << ' ';
  }
}
