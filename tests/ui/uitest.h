#pragma once

// Helpers for driving the real windows as a user would: keys, clicks, menu
// actions, and the modal dialogs answered as they appear.

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "../support/itemfixture.h"
#include "itemfile/layout.h"
#include "itemfile/weaponrecord.h"
#include "ui/application.h"
#include "ui/mainform.h"
#include "weaponbuilder.h"

namespace uitest {

// What a modal dialog showed.
struct SeenDialog {
  // The dialog's objectName: PlainMessage, Confirmation, SaveChanges, StandardError,
  // OpenDialog.
  QString kind;
  QString title;
  QString text;
  QString informative;  // a message box's informative text
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The dialogs seen, each as "kind: text", for a comparison in one line.
inline QStringList DialogTexts(const std::vector<SeenDialog>& seen) {
  QStringList texts;
  for (const SeenDialog& dialog : seen) texts << dialog.kind + ": " + dialog.text;
  return texts;
}

// Answers the modal dialogs that appear while an action runs, one queued
// answer each, and records what every dialog showed. A dialog with no answer
// left is recorded and closed with Escape, so a test never hangs; an answer
// no dialog took fails the test.
class DialogDriver : public QObject {
 public:
  using Answer = std::function<void(QWidget*)>;

  DialogDriver();

  // Runs `action` (which may open modal dialogs) with these answers.
  std::vector<SeenDialog> run(const std::function<void()>& action, std::deque<Answer> answers = {});

  static Answer pressKey(Qt::Key key);
  static Answer chooseFile(const QString& path);  // typed into the file dialog, then Enter
  static Answer cancel();                         // the dialog's Cancel/Escape

 private:
  void poll();

  QTimer timer_;
  std::deque<Answer> answers_;
  std::vector<SeenDialog> seen_;
  QPointer<QWidget> answered_;  // cleared by Qt when the dialog is destroyed
  int unanswered_ = 0;
};

// Menu items are actions found by their names.
void trigger(TMainForm& form, const char* actionName);

// Input goes in as a person's does: a mouse click lands on the window at a
// point and Qt routes it to whatever is there; keys go to the window that
// has the focus and Qt routes them to its focus widget (or an open popup).

// Makes a window the active one, as clicking on it does, and waits for it.
void activate(QWidget* window);

// Clicks at the centre of `widget` (or at `at`, in its coordinates) through
// its window, activating that window first; with keys such as Ctrl held.
void click(QWidget* widget, std::optional<QPoint> at = std::nullopt,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same with a double-click.
void doubleClick(QWidget* widget, std::optional<QPoint> at = std::nullopt);
// The same with the right button, which opens a context menu.
void rightClick(QWidget* widget, std::optional<QPoint> at = std::nullopt);

// Gives `control` the focus with a click; fails the test if it does not
// take it.
bool focusByClick(QWidget* control);

// Presses keys on the keyboard: each goes to the focus window. The text
// form types each character; "\b" stands for Backspace.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The access key of a caption ("&Open" gives O, "&Файл" Ф), as a person
// presses it, to the window with the keyboard.
void pressAccessKey(const QString& caption, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Refuses (fails the test, types nothing) unless `control` has the focus.
bool typeKeys(QWidget* control, const QString& text);

// Replaces the text of an edit or of a list's text part as a person does:
// a click into it, End, Shift+Home, then the keys (Backspace for none).
bool typeInto(QWidget* control, const QString& text);

// Where a part of a list lies in it, as its style draws it (the arrow, the
// text part).
QRect listPart(QComboBox* list, QStyle::SubControl part);

// Opens a list's drop-down with a click on its arrow; fails the test if it
// does not open.
bool openList(QComboBox* list);

// Picks a weapon from the list with the mouse: a click opens it, a click on
// the entry chooses it.
void pickWeapon(TMainForm& form, int position);

template <class T>
T* child(const QWidget& parent, const char* name) {
  T* found = parent.findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no child %s", name);
  return found;
}

// A weapon's values for fixtures, with readable defaults.
using Weapon = tarvoss::examples::WeaponValues;
// Weapons of these names, with the default values otherwise.
std::vector<Weapon> WeaponsNamed(std::initializer_list<const char*> names);

// Writes an item file: the records given, padded to 35 with numbered
// weapons, then `tailRecords` more patterned records.
void WriteItemFile(const std::filesystem::path& path, std::vector<Weapon> weapons,
                   int tailRecords = 2);

QString qpath(const std::filesystem::path& path);

// Opens `path` through File, Open and returns the dialogs seen.
std::vector<SeenDialog> openFile(TMainForm& form, const std::filesystem::path& path,
                                 DialogDriver& driver);

// Drags `urls` over the window's panel and, when the window takes them,
// drops them there. Whether it took them, and the dialogs the drop opened.
std::pair<bool, std::vector<SeenDialog>> Drop(TMainForm& form, DialogDriver& driver,
                                              const QList<QUrl>& urls,
                                              std::deque<DialogDriver::Answer> answers = {});

// A window with an item file of `weapons` (as WriteItemFile writes them)
// in a fresh folder, opened through File, Open.
struct EditorWithFile {
  tarvoss::testing::TempDir dir;
  std::filesystem::path file;
  TMainForm form;
  DialogDriver driver;

  explicit EditorWithFile(std::vector<Weapon> weapons = {}, const char* name = "items.def");
  // A click on Save, its dialogs answered with `answers`.
  std::vector<SeenDialog> save(std::deque<DialogDriver::Answer> answers);
};

// Runs a QtTest object inside the editor's own application object.
int runTests(int argc, char** argv, QObject& test);

}  // namespace uitest

#define UITEST_MAIN(TestClass)                 \
  int main(int argc, char** argv) {            \
    TestClass test;                            \
    return uitest::runTests(argc, argv, test); \
  }
