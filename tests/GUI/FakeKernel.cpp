// A stand-in for the kernel program in the tests of the progress dialog. It follows the
// script named by HLV_FAKE_KERNEL_SCRIPT, one command a line:
//   read            reads the whole standard input
//   save <path>     writes what was read to a file
//   echo <text>     writes the text and CR LF (the bytes as they stand, Latin-1 too)
//   bytes <n> <c>   writes n times the character c, no line end
//   file <path>     writes a file's bytes
//   sleep <ms>      waits
//   hang            waits until it is ended
//   crash           ends by a signal
//   exit <status>   ends with that status
// The script ends with status 0 when it says nothing else.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

namespace {

void write(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

std::string wholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main() {
  const char* scriptPath = std::getenv("HLV_FAKE_KERNEL_SCRIPT");
  if (scriptPath == nullptr) return 90;
  std::istringstream script(wholeFile(scriptPath));
  std::string input;
  std::string line;
  while (std::getline(script, line)) {
    const std::size_t blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::string argument = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    if (command == "read") {
      input.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else if (command == "save") {
      std::ofstream(argument, std::ios::binary) << input;
    } else if (command == "echo") {
      write(argument + "\r\n");
    } else if (command == "bytes") {
      write(std::string(std::stoul(argument), argument.back()));
    } else if (command == "file") {
      write(wholeFile(argument));
    } else if (command == "sleep") {
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argument)));
    } else if (command == "hang") {
      for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
    } else if (command == "crash") {
      std::abort();
    } else if (command == "exit") {
      return std::stoi(argument);
    }
  }
  return 0;
}
