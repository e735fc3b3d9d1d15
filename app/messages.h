#pragma once

#include <QString>

// The application's title: the main window's caption and the caption of
// every message box.
inline const QString AppTitle = QStringLiteral("Tarvoss Weapon Value Editor");

class QMessageBox;

// Widens a message box, which is only as wide as its text needs, so that the
// title bar the desktop draws shows the whole title even over a short text
// such as "Record Saved".
void MakeRoomForTitle(QMessageBox& box);

// A modal message with no icon and one OK button, taken by Enter and Escape.
void ShowPlainMessage(const QString& text);

// A modal Yes/No question captioned "Confirm"; Yes is the default (Enter),
// No is taken by Escape and by the close box. True when Yes was chosen.
bool AskConfirmation(const QString& text);
