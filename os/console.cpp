#include "os/console.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string_view>

#ifdef _WIN32
#include <conio.h>
#include <fcntl.h>
#include <io.h>

#include <cstring>
#include <streambuf>
#ifndef NOMINMAX  // no min and max macros in the way of std::min and std::max
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, whose types it takes.
#include <shellapi.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif
#if defined(_WIN32) || !defined(__GLIBCXX__)
#include <iostream>
#else
#include <ext/stdio_sync_filebuf.h>
#endif

namespace tarvoss::os {

#ifdef _WIN32
namespace {

// A UTF-16 text in a code page, UTF-8 unless another is named.
std::string Encoded(const wchar_t* text, UINT codePage = CP_UTF8) {
  const int bytes = WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return {};
  std::string encoded(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(codePage, 0, text, -1, encoded.data(), bytes, nullptr, nullptr);
  encoded.pop_back();  // the terminating NUL
  return encoded;
}

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// A console takes text, not bytes: bytes written to it are read in its output
// code page, an OEM one such as 437 or 850, so UTF-8 would show "Café" as
// "Caf├⌐". What goes to a console is therefore converted to UTF-16 and
// written with WriteConsoleW, a line at a time (a character split between two
// writes waits for its end).
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}
  ~ConsoleBuffer() override { WriteComplete(); }
  ConsoleBuffer(const ConsoleBuffer&) = delete;
  ConsoleBuffer& operator=(const ConsoleBuffer&) = delete;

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

// A file or pipe that a windowed program was handed as standard output has
// no C stream (its number is negative): the bytes go to the handle itself.
class HandleBuffer : public std::streambuf {
 public:
  explicit HandleBuffer(HANDLE handle) : handle_(handle) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }

  std::streamsize xsputn(const char* text, std::streamsize size) override {
    std::streamsize done = 0;
    while (done < size) {
      DWORD written = 0;
      if (!WriteFile(handle_, text + done, static_cast<DWORD>(size - done), &written, nullptr) ||
          written == 0) {
        break;
      }
      done += written;
    }
    return done;
  }

 private:
  HANDLE handle_;
};

bool IsValid(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

}  // namespace

struct StandardStreams::Consoles {
  HANDLE outHandle = GetStdHandle(STD_OUTPUT_HANDLE);
  HANDLE errHandle = GetStdHandle(STD_ERROR_HANDLE);
  ConsoleBuffer outBuffer{outHandle};
  ConsoleBuffer errBuffer{errHandle};
  std::ostream out{&outBuffer};
  std::ostream err{&errBuffer};
  HandleBuffer outFileBuffer{outHandle};
  HandleBuffer errFileBuffer{errHandle};
  std::ostream outFile{&outFileBuffer};
  std::ostream errFile{&errFileBuffer};
};

StandardStreams::StandardStreams() {
  // A windowed program may have no C streams at all (a negative number).
  for (FILE* stream : {stdin, stdout, stderr}) {
    if (const int number = _fileno(stream); number >= 0) _setmode(number, _O_BINARY);
  }
  consoles_ = std::make_unique<Consoles>();
  consoles_->err.setf(std::ios::unitbuf);
}

StandardStreams::~StandardStreams() = default;

std::ostream& StandardStreams::Out() {
  if (IsConsole(consoles_->outHandle)) return consoles_->out;
  if (_fileno(stdout) < 0 && IsValid(consoles_->outHandle)) return consoles_->outFile;
  return std::cout;
}

std::ostream& StandardStreams::Err() {
  if (IsConsole(consoles_->errHandle)) return consoles_->err;
  if (_fileno(stderr) < 0 && IsValid(consoles_->errHandle)) return consoles_->errFile;
  return std::cerr;
}

bool StandardStreams::OutIsTerminal() const { return _isatty(_fileno(stdout)) != 0; }

// The console's window, not its buffer, which is often far wider. A handle
// that is no console (a file, a pipe, NUL, which _isatty takes for one) has
// no size, and the table stays whole.
std::optional<std::size_t> StandardStreams::OutColumns() const {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(consoles_->outHandle, &info)) {
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    if (columns > 0) return static_cast<std::size_t>(columns);
  }
  return std::nullopt;
}

std::vector<std::string> Arguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  // main's argv is the command line converted to the ANSI code page, which
  // lacks most letters; when argv is that, its UTF-16 text is taken instead.
  // A list made otherwise (a test's) is UTF-8 already.
  bool own = wide != nullptr && count == argc;
  for (int i = 1; own && i < argc; ++i) own = Encoded(wide[i], CP_ACP) == argv[i];
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(own ? Encoded(wide[i]) : std::string(argv[i]));
  if (wide != nullptr) LocalFree(wide);
  return args;
}

namespace {

// A handle the program was started with that leads somewhere: a file, a
// pipe, NUL, or a console it shares with the program that started it (as
// wine hands one on).
bool Usable(HANDLE handle) { return IsValid(handle) && GetFileType(handle) != FILE_TYPE_UNKNOWN; }

// The C stream and the process's handle of `which` both lead to the console
// now attached, so that what the C library and Qt print goes there too.
bool ReopenOnConsole(DWORD which, FILE* stream) {
  FILE* reopened = nullptr;
  if (_wfreopen_s(&reopened, L"CONOUT$", L"w", stream) != 0 || reopened == nullptr) return false;
  const HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  return console != INVALID_HANDLE_VALUE && SetStdHandle(which, console);
}

}  // namespace

bool ConnectStandardOutput() {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  const DWORD outType = IsValid(out) ? GetFileType(out) : FILE_TYPE_UNKNOWN;
  // Redirected to a file or a pipe: written there, with no console.
  if (outType == FILE_TYPE_DISK || outType == FILE_TYPE_PIPE) return true;
  // Started from a command prompt, the prompt's console (already attached
  // when access is denied); from Explorer or a shortcut there is none, and
  // Qt shows the text in a message box.
  const bool attached =
      AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
  if (!attached) return Usable(out);
  const bool reopen = !Usable(out);
  if (reopen && !ReopenOnConsole(STD_OUTPUT_HANDLE, stdout)) return false;
  if (!Usable(GetStdHandle(STD_ERROR_HANDLE))) ReopenOnConsole(STD_ERROR_HANDLE, stderr);
  // The prompt was printed before this program started, and comes back at
  // once, as a windowed program is not waited for: a line of its own keeps
  // the output apart from it.
  if (reopen) {
    DWORD written = 0;
    WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), L"\r\n", 2, &written, nullptr);
  }
  return true;
}

bool OwnsClosingConsole() {
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1;
}

void WaitForKey() { _getwch(); }

#else

namespace {

// COLUMNS, for a terminal that gives no size of its own (a serial line, some
// editors' shells): a shell sets it from the size it knows.
std::optional<std::size_t> ColumnsVariable() {
  const char* text = std::getenv("COLUMNS");
  if (text == nullptr) return std::nullopt;
  const std::string_view digits(text);
  std::size_t columns = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), columns);
  if (error != std::errc() || end != digits.data() + digits.size() || columns == 0) {
    return std::nullopt;
  }
  return columns;
}

}  // namespace

struct StandardStreams::Consoles {};

StandardStreams::StandardStreams() = default;
StandardStreams::~StandardStreams() = default;
#ifdef __GLIBCXX__
namespace {

// What std::cout and std::cerr are in libstdc++: unbuffered streams in step
// with C's. Made when first used: <iostream> would make its eight streams and
// their locale at every start of the editor, some 300 kB of the C++
// library's pages, for a --help it seldom prints.
std::ostream& StandardOut() {
  static __gnu_cxx::stdio_sync_filebuf<char> buffer(stdout);
  static std::ostream out(&buffer);
  return out;
}

// As std::cerr: flushed after every output, and standard output's C buffer
// before it, so that what was written there before comes first.
class ErrorStream : public std::ostream {
 public:
  explicit ErrorStream(std::streambuf* buffer) : std::ostream(buffer) {
    setf(std::ios::unitbuf);
    tie(&StandardOut());
  }
};

std::ostream& StandardErr() {
  static __gnu_cxx::stdio_sync_filebuf<char> buffer(stderr);
  static ErrorStream err(&buffer);
  return err;
}

}  // namespace

std::ostream& StandardStreams::Out() { return StandardOut(); }
std::ostream& StandardStreams::Err() { return StandardErr(); }
#else
std::ostream& StandardStreams::Out() { return std::cout; }
std::ostream& StandardStreams::Err() { return std::cerr; }
#endif
bool StandardStreams::OutIsTerminal() const { return isatty(fileno(stdout)) != 0; }

std::optional<std::size_t> StandardStreams::OutColumns() const {
  if (!OutIsTerminal()) return std::nullopt;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return ColumnsVariable();
}

std::vector<std::string> Arguments(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return args;
}

bool ConnectStandardOutput() { return true; }
bool OwnsClosingConsole() { return false; }
void WaitForKey() {}

#endif

}  // namespace tarvoss::os
