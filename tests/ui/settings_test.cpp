// What the editor remembers between runs: each run here is a window made
// and closed again, on a settings folder of the test's own.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "../support/itemfixture.h"
#include "ui/editorsettings.h"
#include "ui/filepath.h"
#include "ui/weapontableform.h"
#include "ui/weapontablemodel.h"
#include "uitest.h"

using namespace uitest;

namespace {

// The settings of one test in a folder of its own; `folder` may name a
// path that cannot be one.
struct SettingsFolder {
  // Declared before `folder`, whose initializer asks it for a path. It removes the temporary
  // folder when the test ends.
  QTemporaryDir dir;
  QString folder;

  // With `inside` empty the settings go straight into the temporary folder; otherwise into that
  // path below it, which is not created here, so a test can put an obstacle in its place first.
  explicit SettingsFolder(const QString& inside = QString())
      : folder(inside.isEmpty() ? dir.path() : dir.filePath(inside)) {
    // The path holds for the whole process and for QSettings objects made after this call, so a
    // test has to make its SettingsFolder before its first window or EditorSettings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
  }
  // Where QSettings puts the file below the user path. The corrupt-file test writes to this path
  // itself and expects it in the editor's message.
  QString file() const { return folder + QStringLiteral("/Tarvoss/tarvoss-weapon-editor.ini"); }
};

// File, Open Recent's entries as the File menu, opened by its keys, has them.
QStringList RecentEntries(TMainForm& form) {
  // Keys reach the menu only in a window on the screen, so a form not yet shown is shown here.
  if (!form.isVisible()) {
    form.show();
    // A function that returns a value cannot use QVERIFY. A text in brackets that no entry could
    // have makes the caller's comparison fail and tells which step went wrong.
    if (!QTest::qWaitForWindowExposed(&form)) return {QStringLiteral("(not shown)")};
  }
  activate(&form);
  pressKey(Qt::Key_F, Qt::AltModifier);
  auto* fileMenu = child<QMenu>(form, "FileMenu");
  if (!QTest::qWaitForWindowExposed(fileMenu)) return {QStringLiteral("(no File menu)")};
  QStringList texts;
  // Read while the File menu is open; the submenu itself is not opened.
  for (QAction* entry : child<QMenu>(form, "OpenRecentMenu")->actions()) texts << entry->text();
  pressKey(Qt::Key_Escape);
  // Until the menu is really closed, the next keys would go to it and not to the window.
  if (!QTest::qWaitFor([&] { return !fileMenu->isVisible(); })) texts << "(File menu stays)";
  return texts;
}

// File, Open Recent and the entry of `number`, by keys.
std::vector<SeenDialog> ChooseRecent(TMainForm& form, int number, DialogDriver& driver,
                                     std::deque<DialogDriver::Answer> answers = {}) {
  // A QVERIFY that fails inside the lambda leaves only the lambda. The failure is recorded, but
  // the run still ends and its dialogs are returned.
  return driver.run(
      [&] {
        activate(&form);
        pressKey(Qt::Key_F, Qt::AltModifier);
        auto* recent = child<QMenu>(form, "OpenRecentMenu");
        QVERIFY(QTest::qWaitForWindowExposed(child<QMenu>(form, "FileMenu")));
        // The File menu has to be exposed before this key, and the submenu before the digit, or
        // the key would go to the wrong menu.
        pressKey(Qt::Key_R);
        QVERIFY(QTest::qWaitForWindowExposed(recent));
        // The digit is the access key that the entry's text begins with: 2 gives Qt::Key_2, which
        // picks "&2 ...". This works for one digit only, which is enough for a list of eight.
        pressKey(static_cast<Qt::Key>(Qt::Key_0 + number));
        QTRY_VERIFY(!recent->isVisible());
      },
      std::move(answers));
}

// File, Exit, with nothing pending: no question.
void Exit(TMainForm& form) {
  // A driver of its own with no answers: a question asked on the way out appears in `seen` and
  // fails the comparison. That failure returns from Exit, not from the test that called it.
  DialogDriver driver;
  const auto seen = driver.run([&] { trigger(form, "ExitMenu"); });
  QCOMPARE(DialogTexts(seen), QStringList());
  QVERIFY(!form.isVisible());
}

// An item file in `dir`, its first weapon named as the file.
std::filesystem::path ItemFile(const tarvoss::testing::TempDir& dir, const char* name) {
  // `name` may hold a subfolder, as in "mods/predmety.def"; the test that does so creates the
  // folder beforehand.
  const auto path = dir.path() / name;
  WriteItemFile(path, WeaponsNamed({name}));
  return path;
}

// Entry(2, path) gives "&2 " and the path. An & in the path is not doubled here, so a test with
// such a name builds its text by hand. The path is filled in last, so a % in it is left as it is.
QString Entry(int number, const std::filesystem::path& path) {
  return QStringLiteral("&%1 %2").arg(number).arg(qpath(path));
}

}  // namespace

// Qt Test runs each private slot as a test, except the one ending in _data, which supplies the
// rows for its namesake. The tests share nothing: each starts with a SettingsFolder of its own.
class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // The first window is arranged, closed and destroyed in an inner block; a second one, made on
  // the same settings, must then come up the same way.
  void theNextRunHasTheWindowsTheTableAndTheRecentFiles() {
    SettingsFolder settings;
    tarvoss::testing::TempDir dir;
    const auto first = ItemFile(dir, "first.def");
    const auto second = ItemFile(dir, "second.def");
    // Kept outside the block, because the first window is gone when they are compared.
    QPoint mainPlace;
    QRect tablePlace;
    int nameWidth = 0;
    {
      TMainForm form;
      form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&form));
      DialogDriver driver;
      QCOMPARE(DialogTexts(openFile(form, first, driver)), QStringList({"OpenDialog: "}));
      QCOMPARE(DialogTexts(openFile(form, second, driver)), QStringList({"OpenDialog: "}));
      // Dragged there by the person.
      form.move(form.pos() + QPoint(23, 17));
      // Read back rather than calculated, so the comparison is with the place the window really
      // got.
      mainPlace = form.pos();
      trigger(form, "AllWeaponsMenu");
      TWeaponTableForm* table = form.GetWeaponTableForm();
      QVERIFY(QTest::qWaitForWindowExposed(table));
      // Moves the top left corner by 9 and 7 and makes the table 40 narrower and 36 lower, so both
      // its place and its size differ from what it opened with.
      table->setGeometry(table->geometry().adjusted(9, 7, -31, -29));
      tablePlace = table->geometry();
      // Before the widths: it fits the columns to what they show.
      trigger(form, "ShowBaselineMenu");
      auto* view = child<QTableView>(*table, "WeaponTable");
      QHeaderView* header = view->horizontalHeader();
      // 40 wider than the fitted width, so a column merely fitted again in the next run would not
      // pass for a remembered one.
      nameWidth = header->sectionSize(WeaponTableModel::NameColumn) + 40;
      header->resizeSection(WeaponTableModel::NameColumn, nameWidth);
      // Sorted by the name, down: two clicks on its heading.
      for (int clicks = 0; clicks < 2; ++clicks) {
        // The click goes to the viewport, because sectionViewportPosition counts in its
        // coordinates. The first click sorts by the name ascending, the second turns the order
        // round.
        click(header->viewport(),
              QPoint(header->sectionViewportPosition(WeaponTableModel::NameColumn) + 5,
                     header->height() / 2));
      }
      // Checked before closing, so clicks that missed are not mistaken for a sort order that was
      // not kept.
      QCOMPARE(header->sortIndicatorSection(), WeaponTableModel::NameColumn);
      QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
      Exit(form);
    }
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), mainPlace);
    QVERIFY(child<QAction>(form, "ShowBaselineMenu")->isChecked());
    // The last opened first; nothing is open yet.
    QCOMPARE(RecentEntries(form), QStringList({Entry(1, second), Entry(2, first)}));
    QCOMPARE(form.DefFilePath(), QString());
    DialogDriver driver;
    // Entry 2 is first.def, opened before second.def. Choosing it moves it to the top, so the two
    // entries change places below.
    QCOMPARE(DialogTexts(ChooseRecent(form, 2, driver)), QStringList());
    QCOMPARE(form.DefFilePath(), qpath(first));
    QCOMPARE(RecentEntries(form), QStringList({Entry(1, first), Entry(2, second)}));
    trigger(form, "AllWeaponsMenu");
    TWeaponTableForm* table = form.GetWeaponTableForm();
    QVERIFY(QTest::qWaitForWindowExposed(table));
    QCOMPARE(table->geometry(), tablePlace);
    QHeaderView* header = child<QTableView>(*table, "WeaponTable")->horizontalHeader();
    QCOMPARE(header->sectionSize(WeaponTableModel::NameColumn), nameWidth);
    QCOMPARE(header->sortIndicatorSection(), WeaponTableModel::NameColumn);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    // The baseline's values beside the changed ones, as the menu says.
    QVERIFY(table->Model().ShowsBaseline());
  }

  void theLanguageIsKept() {
    SettingsFolder settings;
    // Every call makes a new EditorSettings, so a value that comes back was kept in the settings
    // and not in the object.
    QCOMPARE(EditorSettings().Language(), QString());
    EditorSettings().SetLanguage(QStringLiteral("cs"));
    QCOMPARE(EditorSettings().Language(), QStringLiteral("cs"));
    // An empty language reads the same as one never set, so this returns to the state at the
    // start.
    EditorSettings().SetLanguage(QString());
    QCOMPARE(EditorSettings().Language(), QString());
    QCOMPARE(EditorSettings::Problem(), std::nullopt);
  }

  void theLastEightFilesMostRecentFirstByEveryWayOfOpening() {
    SettingsFolder settings;
    tarvoss::testing::TempDir dir;
    std::vector<std::filesystem::path> files;
    // Nine files, one more than the list holds. Indexes below follow the letters: 0 is a.def, 8 is
    // i.def.
    for (const char* name :
         {"a.def", "b.def", "c.def", "d.def", "e.def", "f.def", "g.def", "h.def", "i.def"}) {
      files.push_back(ItemFile(dir, name));
    }
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // As the command line and a drop open them, and File, Open.
    for (std::size_t i = 0; i + 1 < files.size(); ++i) form.OpenFile(files[i]);
    DialogDriver driver;
    // The loop above stopped one short, after h.def, so i.def arrives by the drop and pushes a.def
    // off the list.
    QVERIFY(Drop(form, driver, {QUrl::fromLocalFile(qpath(files.back()))}).first);
    // Before this the list runs i, h, g, f, e, d, c, b. Opening d.def moves it up and drops
    // nothing: d, i, h, g, f, e, c, b.
    QCOMPARE(DialogTexts(openFile(form, files[3], driver)), QStringList({"OpenDialog: "}));
    // d.def again goes on top, once; a.def, the ninth, is off the list.
    QCOMPARE(RecentEntries(form),
             QStringList({Entry(1, files[3]), Entry(2, files[8]), Entry(3, files[7]),
                          Entry(4, files[6]), Entry(5, files[5]), Entry(6, files[4]),
                          Entry(7, files[2]), Entry(8, files[1])}));
  }

  void aPathGivenFromTheWorkingFolderIsKeptWhole() {
    SettingsFolder settings;
    tarvoss::testing::TempDir dir;
    const auto file = ItemFile(dir, "items.def");
    const QString before = QDir::currentPath();
    // The working folder belongs to the whole process, so it is put back below.
    QVERIFY(QDir::setCurrent(qpath(dir.path())));
    TMainForm form;
    // As the command line gives it.
    form.OpenFile("items.def");
    // Put back before the entries are read: a path kept as "items.def", or completed only when
    // shown, would not match the full one.
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(RecentEntries(form), QStringList({Entry(1, file)}));
  }

  void aRecentFileAsksFirstAboutValuesNotSaved() {
    SettingsFolder settings;
    tarvoss::testing::TempDir dir;
    const auto other = ItemFile(dir, "other.def");
    const auto open = ItemFile(dir, "open.def");
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Opened first, so that it is entry 2 when open.def is the file shown.
    form.OpenFile(other);
    form.OpenFile(open);
    QVERIFY(typeInto(child<QLineEdit>(form, "EditRoundsPerClip"), "77"));
    DialogDriver driver;
    // Cancel: the file and the value typed stay.
    auto seen = ChooseRecent(form, 2, driver, {DialogDriver::cancel()});
    // The cancelled choice must leave the list's order alone too: the next choice counts on
    // other.def still being entry 2.
    QCOMPARE(DialogTexts(seen),
             QStringList("SaveChanges: Save the changes to open.def in open.def?"));
    QCOMPARE(form.DefFilePath(), qpath(open));
    QCOMPARE(child<QLineEdit>(form, "EditRoundsPerClip")->text(), QStringLiteral("77"));
    // Discard: the other file opens.
    seen = ChooseRecent(form, 2, driver, {DialogDriver::pressKey(Qt::Key_D)});
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(form.DefFilePath(), qpath(other));
  }

  void aFileThatIsGoneIsSaidSoAndTakenOff() {
    SettingsFolder settings;
    tarvoss::testing::TempDir dir;
    const auto gone = ItemFile(dir, "gone & lost.def");
    const auto kept = ItemFile(dir, "kept.def");
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.OpenFile(gone);
    form.OpenFile(kept);
    // Deleted only after the editor has listed it. The entry stays until it is chosen, which is
    // when the editor finds the file gone.
    std::filesystem::remove(gone);
    // Its & shows as itself, not as an access key.
    QCOMPARE(RecentEntries(form),
             QStringList({Entry(1, kept), "&2 " + qpath(gone).replace("&", "&&")}));
    DialogDriver driver;
    const auto seen = ChooseRecent(form, 2, driver, {DialogDriver::pressKey(Qt::Key_Return)});
    QCOMPARE(DialogTexts(seen),
             QStringList(QStringLiteral("PlainMessage: %1 is gone: it was moved, renamed or "
                                        "deleted since it was opened. It is taken off File, "
                                        "Open Recent.")
                             .arg(qpath(gone))));
    QCOMPARE(form.DefFilePath(), qpath(kept));
    QCOMPARE(RecentEntries(form), QStringList({Entry(1, kept)}));
    // Another window of the editor finds the list as this one left it.
    TMainForm next;
    // The first window is still open here, so the shortened list has to be stored when the entry
    // is taken off, not when the window closes.
    QCOMPARE(RecentEntries(next), QStringList({Entry(1, kept)}));
  }

  void theOpenDialogStartsInTheFolderLastOpenedFrom() {
    SettingsFolder settings;
    tarvoss::testing::TempDir dir;
    std::filesystem::create_directory(dir.path() / "mods");
    const auto file = ItemFile(dir, "mods/predmety.def");
    {
      // This window is neither shown nor closed by File, Exit; opening the file has to be enough
      // for its folder to be remembered.
      TMainForm form;
      form.OpenFile(file);
    }
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QString started;
    DialogDriver driver;
    // The answer is a function that gets the dialog itself: it notes the folder while the dialog
    // is open, then cancels it. The cast relies on this being the Open dialog, whose kind is
    // compared afterwards.
    const auto seen = driver.run([&] { trigger(form, "OpenMenu"); }, {[&](QWidget* dialog) {
                                   started = static_cast<QFileDialog*>(dialog)->directory().path();
                                   DialogDriver::cancel()(dialog);
                                 }});
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen.front().kind, QStringLiteral("OpenDialog"));
    // Canonical paths, since a temporary folder may be reached through a symbolic link and be
    // spelled in two ways.
    QCOMPARE(QDir(started).canonicalPath(), QDir(qpath(dir.path() / "mods")).canonicalPath());
  }

  void aPlaceOffEveryScreenStillShowsTheWindows() {
    SettingsFolder settings;
    tarvoss::testing::TempDir dir;
    const auto file = ItemFile(dir, "items.def");
    {
      TMainForm form;
      form.show();
      form.OpenFile(file);
      trigger(form, "AllWeaponsMenu");
      QVERIFY(QTest::qWaitForWindowExposed(form.GetWeaponTableForm()));
      // Left on a screen since unplugged.
      form.move(20000, 15000);
      form.GetWeaponTableForm()->move(-30000, 12000);
      // Closes the window while both places are off the screen, so those are the places the next
      // run finds.
      Exit(form);
    }
    TMainForm form;
    form.show();
    form.OpenFile(file);
    trigger(form, "AllWeaponsMenu");
    QVERIFY(QTest::qWaitForWindowExposed(form.GetWeaponTableForm()));
    const QRect screen = form.screen()->availableGeometry();
    for (QWidget* window :
         {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.GetWeaponTableForm())}) {
      // Only the frame's top left corner has to be on the screen, in the part that task bars leave
      // free; the window may reach past the other edges.
      QVERIFY2(screen.contains(window->frameGeometry().topLeft()),
               qPrintable(window->objectName()));
    }
  }

  void aCorruptSettingsFileGivesTheDefaultsAndOneMessage() {
    SettingsFolder settings;
    // An ofstream creates no folders, so the one for the settings file is made first.
    QDir().mkpath(QFileInfo(settings.file()).path());
    {
      // Cut short and overwritten, with values no editor wrote.
      std::ofstream out(settings.file().toStdString(), std::ios::binary);
      // Besides the broken lines, the values are wrong in kind or range: a sort column of 99, an
      // order and a yes or no that are other words, and widths that are negative, not a number or
      // far too large.
      out << "\xff\xfe[\x01garbage\n=== \n[General\nrecentFiles=12\n"
             "[mainWindow]\ngeometry=@ByteArray(\\0\\x1\\xd9\\xd0\\0\\x3\\0\n"
             "[allWeapons]\nsortColumn=99\nsortOrder=sideways\ncolumnWidths=-5, abc, 100000\n"
             "showBaseline=perhaps\n";
    }
    tarvoss::testing::TempDir dir;
    const auto file = ItemFile(dir, "items.def");
    DialogDriver driver;
    // A pointer, so that the window can be made inside the run, where the driver answers a message
    // it brings up, and still be there for the checks after it.
    std::unique_ptr<TMainForm> form;
    QPoint centred;
    auto seen = driver.run(
        [&] {
          form = std::make_unique<TMainForm>();
          // Noted before the window is shown, as the default place that the unreadable geometry
          // must not change.
          centred = form->pos();
          form->show();
          QVERIFY(QTest::qWaitForWindowExposed(form.get()));
          // Lets the event loop run a little, so that what the window puts off until after it is
          // shown happens before the file opens.
          QTest::qWait(50);
          form->OpenFile(file);
          trigger(*form, "AllWeaponsMenu");
        },
        {DialogDriver::pressKey(Qt::Key_Return)});
    // Starting, opening a file and showing the table together bring just one message, the same for
    // reading and writing.
    QCOMPARE(
        DialogTexts(seen),
        QStringList(QStringLiteral("PlainMessage: The editor's settings in %1 could not be read "
                                   "or written: it goes on with its defaults, and may not "
                                   "remember its windows, recent files and language next time.")
                        .arg(QDir::toNativeSeparators(settings.file()))));
    QCOMPARE(form->pos(), centred);
    QVERIFY(!child<QAction>(*form, "ShowBaselineMenu")->isChecked());
    QHeaderView* header =
        child<QTableView>(*form->GetWeaponTableForm(), "WeaponTable")->horizontalHeader();
    QCOMPARE(header->sortIndicatorSection(), WeaponTableModel::IndexColumn);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    // Each column before the figures must have a usable width: -5 and 100000 from the file both
    // fall outside these bounds.
    for (int column = 0; column < WeaponTableModel::FirstFigureColumn; ++column) {
      QVERIFY(header->sectionSize(column) > 0 && header->sectionSize(column) < 1000);
    }
    QCOMPARE(RecentEntries(*form), QStringList({Entry(1, file)}));
    // Said once: closing writes the file anew, without a word.
    seen = driver.run([&] { Exit(*form); });
    QCOMPARE(DialogTexts(seen), QStringList());
    // A fresh EditorSettings reads the list back, so the rewritten file holds good values again.
    QCOMPARE(EditorSettings().RecentFiles(), std::vector{file});
  }

  // Each row is one run of the test below: `inside` is the settings' path under the temporary
  // folder, and `readOnly` chooses how writing there is prevented.
  void aFolderThatCannotBeWrittenNeverStopsTheEditor_data() {
    QTest::addColumn<QString>("inside");
    QTest::addColumn<bool>("readOnly");
    // A file where the settings' folder would be made.
    QTest::newRow("a file in the way") << QStringLiteral("taken/config") << false;
    QTest::newRow("a read-only folder") << QStringLiteral("config") << true;
  }

  void aFolderThatCannotBeWrittenNeverStopsTheEditor() {
    QFETCH(QString, inside);
    QFETCH(bool, readOnly);
    SettingsFolder settings(inside);
    if (readOnly) {
#ifdef _WIN32
      QSKIP("Windows lets a folder's owner write into it whatever its read-only mark says");
#else
      if (geteuid() == 0) QSKIP("root writes into a read-only folder");
#endif
      QDir().mkpath(settings.folder);
      // Without the write permission the folder can be entered and listed, but no file can be made
      // in it.
      QFile::setPermissions(settings.folder, QFile::ReadOwner | QFile::ExeOwner);
    } else {
      // The settings are to go into "taken/config", which cannot be created while "taken" is a
      // plain file. Opening it for writing is enough to make it.
      QFile taken(settings.dir.filePath(QStringLiteral("taken")));
      QVERIFY(taken.open(QIODevice::WriteOnly));
    }
    tarvoss::testing::TempDir dir;
    const auto first = ItemFile(dir, "first.def");
    const auto second = ItemFile(dir, "second.def");
    DialogDriver driver;
    TMainForm form;
    const auto seen = driver.run(
        [&] {
          form.show();
          QVERIFY(QTest::qWaitForWindowExposed(&form));
          form.OpenFile(first);
          form.OpenFile(second);
          trigger(form, "AllWeaponsMenu");
          Exit(form);
        },
        {DialogDriver::pressKey(Qt::Key_Return)});
    // Made writable again before the checks, since a failed one leaves the function at once and
    // the temporary folder is then to be deleted.
    if (readOnly) {
      QFile::setPermissions(settings.folder,
                            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Two files opened, a table shown and the window closed, with one message in all.
    QCOMPARE(seen.size(), std::size_t{1});
    QVERIFY(seen.front().text.startsWith(QStringLiteral("The editor's settings in ")));
    // The editor went on: both files opened, and it closed.
    QCOMPARE(form.DefFilePath(), qpath(second));
    QVERIFY(!form.isVisible());
  }

  void theWindowStartedWithoutAFileSaysHowToBegin() {
    SettingsFolder settings;
    TMainForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* list = child<QComboBox>(form, "WeaponNameBox");
    QCOMPARE(list->placeholderText(), QStringLiteral("File, Open (Recent) or drop a file"));
    // A combo box shows its placeholder only while no row is current.
    QCOMPARE(list->currentIndex(), -1);
    // Whole in the list's text part, at the editor's font.
    QVERIFY(list->fontMetrics().horizontalAdvance(list->placeholderText()) <=
            listPart(list, QStyle::SC_ComboBoxEditField).width());
    // No recent file yet: the menu has nothing to offer.
    QCOMPARE(RecentEntries(form), QStringList());
    // The menu's action is its own entry in the File menu, which is greyed while the list is
    // empty.
    QVERIFY(!child<QMenu>(form, "OpenRecentMenu")->menuAction()->isEnabled());
  }
};

UITEST_MAIN(SettingsTest)
#include "settings_test.moc"
