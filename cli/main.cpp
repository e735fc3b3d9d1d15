// tarvoss-weapons: lists, compares and changes the weapon records of an item
// file from the command line. No Qt: the standard library, the item-file core
// and two header-only libraries. All of it is in Run; this only hands it the
// process's arguments and standard streams.

#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "os/console.h"

int main(int argc, char** argv) {
  tarvoss::os::StandardStreams streams;
  const std::vector<std::string> args = tarvoss::os::Arguments(argc, argv);
  // A terminal gets no raw control bytes from the records' texts.
  const auto target = streams.OutIsTerminal() ? tarvoss::cli::OutputTarget::Terminal
                                              : tarvoss::cli::OutputTarget::FileOrPipe;
  // Run flushes standard output and judges a failure to write it.
  const int status =
      tarvoss::cli::Run(args, std::cin, streams.Out(), streams.Err(), target, streams.OutColumns());
  // Double-clicked in Explorer, the console window would close before the
  // usage could be read.
  if (args.empty() && tarvoss::os::OwnsClosingConsole()) {
    streams.Out() << "\nThis is a console program: run it from a command prompt, for example\n"
                     "  tarvoss-weapons list predmety.def\n"
                     "Press a key to close this window.\n"
                  << std::flush;
    tarvoss::os::WaitForKey();
  }
  return status;
}
