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

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // The same bytes as on Linux: "\n" stays "\n", and a table read from
  // standard input arrives as it was written.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

  // Run flushes standard output and judges a failure to write it.
  return tarvoss::cli::Run(args, std::cin, std::cout, std::cerr, StandardOutputTarget());
}
