// Turns the scripted answers of modal windows on for the length of one
// test: a modal window opened with no answer queued fails the test, and so
// does an answer left unused.
#pragma once

#include "zamvistra/display/views/ZamModalScript.h"

#include <gtest/gtest.h>

#include <string>

class ScriptedAnswers {
 public:
  ScriptedAnswers() {
    ZamModalScript::start([](const std::string& message) { ADD_FAILURE() << message; });
  }
  ~ScriptedAnswers() {
    EXPECT_EQ(ZamModalScript::pending(), 0u) << "scripted answers left unused";
    ZamModalScript::stop();
  }
  ScriptedAnswers(const ScriptedAnswers&) = delete;
  ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;
};
