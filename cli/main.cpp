// tarvoss-weapons: lists, compares and changes the weapon records of an item
// file from the command line. Standard library only, like the item-file core.

#include <iostream>
#include <string>
#include <vector>

#include "commands.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

int main(int argc, char** argv) {
#ifdef _WIN32
  // The same bytes as on Linux: "\n" stays "\n".
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

  // Run flushes standard output and judges a failure to write it.
  return tarvoss::cli::Run(args, std::cout, std::cerr);
}
