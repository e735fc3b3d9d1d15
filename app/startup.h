#pragma once

#include <QStringList>

class TMainForm;

// Shows the main window and, when the command line names a file (the
// first argument after the program's name), opens it as File, Open would,
// once the event loop runs, so that any message about it shows over the
// window.
void StartEditor(TMainForm& form, const QStringList& arguments);
