#pragma once

#include <QString>
#include <QStringList>

// The application's title: the main window's caption and the caption of
// every message box.
inline const QString AppTitle = QStringLiteral("Tarvoss Weapon Value Editor");

class QMessageBox;
class QWidget;

// A window's title: a file's `name` with the window's modified marker after
// it (a "[*]" in the name itself doubled, which Qt shows as it is rather
// than as the marker), then each part that is not empty after " - ".
QString WindowTitle(QString name, const QStringList& parts);

// Widens a message box, which is only as wide as its text needs, so that the
// title bar the desktop draws shows the whole title even over a short text
// such as "Record Saved".
void MakeRoomForTitle(QMessageBox& box);

// A modal message with one OK button, taken by Enter and Escape: a plain
// one has no icon, an error the stop icon (see errordisplay.h).
enum class OkMessage { Plain, Error };
void ShowOkMessage(OkMessage kind, const QString& text, QWidget* over = nullptr);

// A plain message: what the window says of a file or a save.
// `over`, when given, is the window the message belongs to: it is shown
// over it, which has the keyboard again when the message closes.
void ShowPlainMessage(const QString& text, QWidget* over = nullptr);

enum class Confirmation { Yes, No, Cancel };

// A modal Yes/No/Cancel question captioned "Confirm"; `byDefault` (Yes or
// No) is taken by Enter, Cancel by Escape and by the close box.
// `informative`, when not empty, says more under the question. `over` as
// for ShowPlainMessage.
Confirmation AskConfirmation(const QString& text, const QString& informative = QString(),
                             Confirmation byDefault = Confirmation::Yes, QWidget* over = nullptr);

enum class SaveChoice { Save, Discard, Cancel };

// A modal Save/Discard/Cancel question before unsaved values would be
// replaced or closed; Save is the default (Enter), Cancel is taken by
// Escape and by the close box.
SaveChoice AskSaveChanges(const QString& text);
