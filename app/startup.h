#pragma once

#include <filesystem>
#include <functional>
#include <optional>

class TMainForm;

// The editor's command line: [options] [FILE].

// Before the application object exists, which needs a display: prints the
// help or the version and ends the program with status 0 when the command
// line asks for either. A command line it cannot read, as one with Qt's own
// options still in it, is left for FileArgument.
void AnswerHelpAndVersion(int argc, char** argv);

// The file the command line names, once the application object has taken
// out Qt's own options. On POSIX it is the bytes of its argument as given,
// since a file's name need not be UTF-8 and no text holds every name. A
// command line the editor cannot take (an unknown option, more than one
// file) is reported and ends the program with status 1, as QCommandLineParser
// does.
std::optional<std::filesystem::path> FileArgument(int argc, char** argv);

// Makes the code page --code-page names the one in force (else the system's
// stays); an unknown one is reported and ends the program with status 1.
void UseCodePageArgument(int argc, char** argv);

// Shows the main window and, when a file is given, opens it as File, Open
// would, once the event loop runs, so that any message about it shows over
// the window.
void StartEditor(TMainForm& form, const std::optional<std::filesystem::path>& file);

// The editor's whole run, as main runs it: the command line answered, the
// application object, the main window started, the event loop. shown, when
// given, gets the main window before it is first shown (the start-up
// benchmark ends the run at its first paint), so that everything the editor
// loads at start-up is loaded in one place for both. The exit status.
int RunEditor(int argc, char** argv, const std::function<void(TMainForm&)>& shown = {});
