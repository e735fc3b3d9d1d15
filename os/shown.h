#pragma once

// Marks an English text the window shows in the person's language: lupdate
// reads the mark (`make translations`, as QT_TRANSLATE_NOOP), the window
// translates the text with QCoreApplication::translate(context, text), and
// the tool prints it as it is. No Qt here: the mark is the text itself.
#define TARVOSS_SHOWN(context, text) text
