// What a number field keeps of its text between two typed or pasted
// characters, so that checking one costs the same whatever the length of the
// number: the scan's state after the text before the cursor, and the verdict
// on the text after the cursor from each state already met. A character put
// in at the cursor leaves the text after it as it was; the memo holds while
// the field's label, its cursor and its format are those it last saw.
#pragma once

#include "zamvistra/gadgets/fields/ZamNumberScanner.h"

#include <cstdint>
#include <string>
#include <vector>

class ZamNumberTypingMemo {
 public:
  ZamNumberTypingMemo() = default;
  // A copy of a field starts afresh: what it knew belongs to the other field.
  ZamNumberTypingMemo(const ZamNumberTypingMemo&) {}
  ZamNumberTypingMemo& operator=(const ZamNumberTypingMemo&) {
    forget();
    return *this;
  }

  // Makes the memo hold for the text, at this revision (the count of the
  // label's changes), with the cursor at `at`: kept when it already did,
  // else learnt again by reading the text before the cursor.
  void follow(const ZamNumberScanner& scanner, const std::string& text, std::uint64_t revision, std::size_t at);
  // Whether c, put in at the cursor after the characters taken, leaves a text
  // that may still become a number; the text is the one followed.
  bool accepts(const ZamNumberScanner& scanner, const std::string& text, char c);
  // The character last accepted is taken: the next ones go in after it.
  void take() { before_ = next_; }
  // The characters taken went in at the cursor, which moved past them, and
  // nothing else changed: the label is now at this revision.
  void inserted(std::uint64_t revision, std::size_t count);
  void forget() { valid_ = false; }

 private:
  enum Verdict : std::int8_t { kUnknown, kNo, kYes };

  bool valid_ = false;
  std::uint64_t revision_ = 0;
  std::size_t cursor_ = 0;
  ZamNumberScanner::Format format_;
  ZamNumberScanner::State before_ = ZamNumberScanner::kStart;
  ZamNumberScanner::State next_ = ZamNumberScanner::kStart;
  std::vector<Verdict> after_;
};
