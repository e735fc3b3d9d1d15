// tarvoss-weapons: lists, compares and changes the weapon records of an item
// file from the command line. No Qt: the standard library, the item-file core
// and two header-only libraries. All of it is in Run; this only hands it the
// process's arguments and standard streams.

#include <iostream>
#include <string>
#include <vector>

#include "commands.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstring>
#include <streambuf>
#ifndef NOMINMAX  // no min and max macros in the way of std::min and std::max
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// A terminal gets no raw control bytes from the records' texts.
tarvoss::cli::OutputTarget StandardOutputTarget() {
#ifdef _WIN32
  const bool terminal = _isatty(_fileno(stdout)) != 0;
#else
  const bool terminal = isatty(fileno(stdout)) != 0;
#endif
  return terminal ? tarvoss::cli::OutputTarget::Terminal : tarvoss::cli::OutputTarget::FileOrPipe;
}

#ifdef _WIN32
// A console takes text, not bytes: bytes written to it are read in its output
// code page, an OEM one such as 437 or 850, so the tool's UTF-8 would show
// "Café" as "Caf├⌐". What goes to a console is therefore converted to UTF-16
// and written with WriteConsoleW, a line at a time (a character split between
// two writes waits for its end); files and pipes get the UTF-8 bytes as they are.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}
  ~ConsoleBuffer() override { WriteComplete(); }
  ConsoleBuffer(const ConsoleBuffer&) = delete;
  ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

  static bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
  }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
    }
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

  std::streamsize xsputn(const char* text, std::streamsize size) override {
    const auto count = static_cast<std::size_t>(size);
    pending_.append(text, count);
    if (std::memchr(text, '\n', count) != nullptr && !WriteComplete()) return 0;
    return size;
  }

  int sync() override { return WriteComplete() ? 0 : -1; }

 private:
  // Writes what is pending but an unfinished UTF-8 sequence at its end.
  bool WriteComplete() {
    std::size_t complete = pending_.size();
    for (std::size_t back = 1; back <= 4 && back <= pending_.size(); ++back) {
      const auto byte = static_cast<unsigned char>(pending_[pending_.size() - back]);
      if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
      const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
      if (length > back) complete = pending_.size() - back;
      break;
    }
    if (complete == 0) return true;
    // Bytes that are no UTF-8 become U+FFFD (the tool escapes them for a
    // terminal before they get here).
    const int bytes = static_cast<int>(complete);
    const int units = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), bytes, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pending_.data(), bytes, text.data(), units);
    pending_.erase(0, complete);
    for (std::size_t done = 0; done < text.size();) {
      DWORD written = 0;
      if (!WriteConsoleW(console_, text.data() + done, static_cast<DWORD>(text.size() - done),
                         &written, nullptr) ||
          written == 0) {
        return false;
      }
      done += written;
    }
    return true;
  }

  HANDLE console_;
  std::string pending_;
};
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // The same bytes as on Linux: "\n" stays "\n", and a table read from
  // standard input arrives as it was written.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  const HANDLE outHandle = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE errHandle = GetStdHandle(STD_ERROR_HANDLE);
  ConsoleBuffer outConsole(outHandle);
  ConsoleBuffer errConsole(errHandle);
  std::ostream consoleOut(&outConsole);
  std::ostream consoleErr(&errConsole);
  consoleErr.setf(std::ios::unitbuf);  // as std::cerr: each message at once
  std::ostream& out = ConsoleBuffer::IsConsole(outHandle) ? consoleOut : std::cout;
  std::ostream& err = ConsoleBuffer::IsConsole(errHandle) ? consoleErr : std::cerr;
#else
  std::ostream& out = std::cout;
  std::ostream& err = std::cerr;
#endif
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

  // Run flushes standard output and judges a failure to write it.
  return tarvoss::cli::Run(args, std::cin, out, err, StandardOutputTarget());
}
