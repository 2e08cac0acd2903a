#pragma once
// One month of the IR5 table: the solar index IR5 of that month, observed or predicted.

#include <cstdint>
#include <memory>

class IR5Record {
 public:
  // predicted: 0 = observed, any other value = predicted.
  IR5Record(int32_t year, uint16_t month, uint16_t value, uint8_t predicted)
      : year_(year), month_(month), value_(value), predicted_(predicted) {}
  virtual ~IR5Record() = default;
  IR5Record(const IR5Record&) = default;
  IR5Record& operator=(const IR5Record&) = default;

  virtual std::unique_ptr<IR5Record> clone() const;

  int32_t year() const { return year_; }
  uint16_t month() const { return month_; }
  uint16_t value() const { return value_; }
  uint8_t predicted() const { return predicted_; }
  bool isPredicted() const { return predicted_ != 0; }

 private:
  int32_t year_;
  uint16_t month_;
  uint16_t value_;
  uint8_t predicted_;
};
