// The platform's message box: on a real screen a modal box drawn by the layer
// (MessageBoxWindow.h); in memory, where nobody could answer it, the text goes
// to the standard error stream. Tests install a handler of their own.
#pragma once

#include <string>

namespace plat {

// Icon and button style bits, with the values the toolkit's code passes.
constexpr unsigned kMessageBoxOk = 0x00;
constexpr unsigned kMessageBoxYesNo = 0x04;
constexpr unsigned kMessageBoxIconStop = 0x10;
constexpr unsigned kMessageBoxIconQuestion = 0x20;
constexpr unsigned kMessageBoxIconExclamation = 0x30;
constexpr unsigned kMessageBoxIconInformation = 0x40;

// Answer code of the OK button.
constexpr int kMessageBoxAnswerOk = 1;
constexpr int kMessageBoxAnswerYes = 6;
constexpr int kMessageBoxAnswerNo = 7;

using MessageBoxHandler = int (*)(const std::string& text, const std::string& title, unsigned style, void* argument);

// Shows a message box owned by no window and answers the button pressed.
int messageBox(const std::string& text, const std::string& title, unsigned style);

// Installs the function that shows boxes (nullptr restores the default); the
// previous handler and its argument come back through the out-parameters.
void setMessageBoxHandler(MessageBoxHandler handler, void* argument, MessageBoxHandler* previous = nullptr,
                          void** previousArgument = nullptr);

}  // namespace plat
