#pragma once

// The process's standard streams as UTF-8 text, the same on every system: on
// Windows a console is written in UTF-16 (its own code page would garble
// anything but ASCII), and files and pipes get the UTF-8 bytes as they are.

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvoss::os {

class StandardStreams {
 public:
  // On Windows, standard input, output and error are put in binary mode, so
  // "\n" stays "\n" and a table read from standard input arrives as written.
  StandardStreams();
  ~StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

  std::ostream& Out();
  std::ostream& Err();  // unbuffered, as std::cerr
  bool OutIsTerminal() const;
  // The width in columns of the terminal or console window standard output
  // shows in; none for a file or a pipe, or a terminal that does not say.
  std::optional<std::size_t> OutColumns() const;

 private:
  struct Consoles;
  std::unique_ptr<Consoles> consoles_;
};

// The arguments after the program's name, as UTF-8 on Windows: when argv is
// main's, from the UTF-16 command line (argv there is in the ANSI code page,
// which lacks most of a player's letters); elsewhere, and for a list made by
// the program itself, as given.
std::vector<std::string> Arguments(int argc, char** argv);

// For a windowed program, which Windows starts without standard output: unless
// its output was redirected to a file or a pipe, attaches to the console of
// the program that started it (a command prompt) and points standard output
// and error, the C streams too, there; an error redirected stays. Whether
// standard output now leads somewhere; elsewhere always true.
bool ConnectStandardOutput();

// Whether the program has a console window of its own that closes as it ends,
// as when a console program is double-clicked in Explorer; never elsewhere.
bool OwnsClosingConsole();

// Waits for a key press in the program's own console.
void WaitForKey();

}  // namespace tarvoss::os
