#include "uitest.h"

#include <QSettings>
#include <QTemporaryDir>

#include <QAbstractItemView>
#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>
#include <clocale>
#include <fstream>

#include "../support/itemfixture.h"
#include "ui/language.h"

namespace uitest {

DialogDriver::DialogDriver() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &DialogDriver::poll);
}

std::vector<SeenDialog> DialogDriver::run(const std::function<void()>& action,
                                          std::deque<Answer> answers) {
  // Starting afresh keeps the returned dialogs and the unused-answer count to this run alone.
  answers_ = std::move(answers);
  seen_.clear();
  unanswered_ = 0;
  answered_ = nullptr;
  timer_.start();
  // poll can run only while the action itself spins an event loop, as a modal dialog does. A
  // dialog that appears after the action has returned meets a stopped timer and gets no answer.
  action();
  timer_.stop();
  QCoreApplication::processEvents();
  // An answer left over means a dialog the test waited for never came: the
  // test is wrong about the window, or the window is wrong.
  if (!answers_.empty()) {
    const QString unused =
        QStringLiteral("DialogDriver: %1 answers were not used (%2 dialogs seen)")
            .arg(answers_.size())
            .arg(seen_.size());
    answers_.clear();
    // Outside a test function there is no test for qFail to mark, so the program stops instead.
    if (!QTest::currentTestFunction()) qFatal("%s", qPrintable(unused));
    QTest::qFail(qPrintable(unused), __FILE__, __LINE__);
  }
  // Too few answers only warn. A test that cares must check the returned list, as the
  // EditorWithFile constructor does by its size.
  if (unanswered_ > 0) qWarning("DialogDriver: %d dialogs had no answer", unanswered_);
  return seen_;
}

void DialogDriver::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) {
    answered_ = nullptr;  // the window's file dialog is shown again later
    return;
  }
  // The timer ticks many times while one dialog is open; without this check each tick would record
  // it again and use up another answer.
  if (modal == answered_) return;
  // Set before the answer runs, since the answer may destroy the dialog. The QPointer then turns
  // null, so a new dialog at the same address is not taken for the old one.
  answered_ = modal;

  SeenDialog seen;
  seen.kind = modal->objectName();
  seen.title = modal->windowTitle();
  // Other dialogs, such as the file dialog, are recorded by kind and title only, with empty texts
  // and no icon.
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    seen.text = box->text();
    seen.informative = box->informativeText();
    seen.icon = box->icon();
  }
  seen_.push_back(seen);

  if (answers_.empty()) {
    ++unanswered_;
    pressKey(Qt::Key_Escape)(modal);
    return;
  }
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  answer(modal);
}

DialogDriver::Answer DialogDriver::pressKey(Qt::Key key) {
  return [key](QWidget* dialog) {
    activate(dialog);
    // The qualifier is needed: inside the class, pressKey names the member that builds an answer
    // and presses nothing.
    uitest::pressKey(key);
  };
}

DialogDriver::Answer DialogDriver::chooseFile(const QString& path) {
  return [path](QWidget* dialog) {
    activate(dialog);
    // The dialog opens with the focus in its file name box.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name || QApplication::focusWidget() != name) qFatal("the file name box has no focus");
    // Selects whatever name is already in the box, so that the typed path replaces it.
    uitest::pressKey(Qt::Key_A, Qt::ControlModifier);
    typeKeys(name, path);
    uitest::pressKey(Qt::Key_Return);
  };
}

DialogDriver::Answer DialogDriver::cancel() { return pressKey(Qt::Key_Escape); }

void trigger(TMainForm& form, const char* actionName) {
  auto* action = child<QAction>(form, actionName);
  QMenu* menu = nullptr;
  for (QMenu* candidate : form.findChildren<QMenu*>()) {
    // A menu of the menu bar, which has a title; not a context menu that
    // holds the action too.
    if (candidate->actions().contains(action) && !candidate->title().isEmpty()) menu = candidate;
  }
  if (!menu) qFatal("%s is in no menu", actionName);
  activate(&form);
  // Alt and the menu's access key open it; the item's access key chooses.
  pressAccessKey(menu->title(), Qt::AltModifier);
  if (!QTest::qWaitForWindowExposed(menu))
    qFatal("the %s menu did not open", qPrintable(menu->title()));
  pressAccessKey(action->text());
}

void activate(QWidget* window) {
  window = window->window();
  // Active and holding the keyboard: a popup just closed may leave the
  // window active but no window the keyboard's.
  if (window->isActiveWindow() && QGuiApplication::focusWindow() == window->windowHandle()) return;
  window->activateWindow();
  // Until it has the keyboard itself: QWindow::isActive(), which
  // qWaitForWindowActive waits for, already holds for a dialog over the
  // window that has it, before the dialog is given the keyboard.
  const auto keyboard = [window] {
    return QGuiApplication::focusWindow() == window->windowHandle();
  };
  if (!QTest::qWaitFor(keyboard))
    qWarning("window %s did not become active", qPrintable(window->objectName()));
}

namespace {

void clickWith(Qt::MouseButton button, QWidget* widget, std::optional<QPoint> at,
               Qt::KeyboardModifiers modifiers) {
  QWidget* window = widget->window();
  activate(window);
  // The event is sent to the window, so the point must be in its coordinates: (10, 5) in a widget
  // placed at (100, 40) becomes (110, 45).
  const QPoint point = widget->mapTo(window, at.value_or(widget->rect().center()));
  QTest::mouseClick(window->windowHandle(), button, modifiers, point);
}

}  // namespace

void click(QWidget* widget, std::optional<QPoint> at, Qt::KeyboardModifiers modifiers) {
  clickWith(Qt::LeftButton, widget, at, modifiers);
}

void rightClick(QWidget* widget, std::optional<QPoint> at) {
  clickWith(Qt::RightButton, widget, at, Qt::NoModifier);
}

void doubleClick(QWidget* widget, std::optional<QPoint> at) {
  QWidget* window = widget->window();
  activate(window);
  const QPoint point = widget->mapTo(window, at.value_or(widget->rect().center()));
  QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

bool focusByClick(QWidget* control) {
  click(control);
  if (QApplication::focusWidget() == control) return true;
  // qFail records the failure but does not leave the function, so callers need the false result to
  // stop.
  QTest::qFail(
      qPrintable(QStringLiteral("a click did not give %1 the focus").arg(control->objectName())),
      __FILE__, __LINE__);
  return false;
}

namespace {

// Looked up anew for each key, because one key may open or close a window and the next must follow
// the focus.
QWindow* focusWindow() {
  QWindow* window = QGuiApplication::focusWindow();
  if (!window) qFatal("no window has the keyboard focus");
  return window;
}

}  // namespace

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(focusWindow(), key, modifiers);
}

void pressAccessKey(const QString& caption, Qt::KeyboardModifiers modifiers) {
  const qsizetype amp = caption.indexOf(QLatin1Char('&'));
  if (amp < 0 || amp + 1 >= caption.size()) qFatal("%s has no access key", qPrintable(caption));
  const QChar letter = caption[amp + 1];
  // The key of the letter and the text it types, any script's: QTest's
  // clicks know Latin letters only.
  const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
  QWindow* window = focusWindow();
  QTest::sendKeyEvent(QTest::Click, window, key, QString(letter.toLower()), modifiers);
}

bool typeKeys(QWidget* control, const QString& text) {
  // Checked once, before the first character. Typing may then move the focus: the first key sent
  // to a table cell opens its editor, and the rest land there.
  if (QApplication::focusWidget() != control) {
    QTest::qFail(qPrintable(QStringLiteral("refusing to type into %1: it does not have the focus")
                                .arg(control->objectName())),
                 __FILE__, __LINE__);
    return false;
  }
  for (QChar c : text) {
    if (c == QLatin1Char('\b')) {
      pressKey(Qt::Key_Backspace);
    } else if (c.unicode() < 0x80) {
      QTest::keyClick(focusWindow(), c.toLatin1());
    } else {
      // Characters no key of QTest's names: sent as a keyboard layout sends them.
      QTest::sendKeyEvent(QTest::Press, focusWindow(), Qt::Key_unknown, QString(c), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, focusWindow(), Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
    }
  }
  return true;
}

bool typeInto(QWidget* control, const QString& text) {
  if (!focusByClick(control)) return false;
  // Selects the whole line wherever the click put the cursor, so the first character typed
  // replaces it all.
  pressKey(Qt::Key_End);
  pressKey(Qt::Key_Home, Qt::ShiftModifier);
  // With no character to overwrite the selection, the old text would stay.
  if (text.isEmpty()) {
    pressKey(Qt::Key_Backspace);
    return true;
  }
  return typeKeys(control, text);
}

QRect listPart(QComboBox* list, QStyle::SubControl part) {
  QStyleOptionComboBox option;
  option.initFrom(list);
  // A style may lay out an editable list differently, so the option has to say which kind this is.
  option.editable = list->isEditable();
  return list->style()->subControlRect(QStyle::CC_ComboBox, &option, part, list);
}

bool openList(QComboBox* list) {
  click(list, listPart(list, QStyle::SC_ComboBoxArrow).center());
  if (list->view()->isVisible() && QTest::qWaitForWindowExposed(list->view()->window())) {
    return true;
  }
  QTest::qFail(qPrintable(QStringLiteral("%1 did not open").arg(list->objectName())), __FILE__,
               __LINE__);
  return false;
}

void pickWeapon(TMainForm& form, int position) {
  auto* list = child<QComboBox>(form, "WeaponNameBox");
  if (!openList(list)) return;
  QAbstractItemView* view = list->view();
  const QModelIndex item = view->model()->index(position, 0);
  // An entry outside the visible part has no clickable place in the viewport, so scrolling comes
  // before visualRect.
  view->scrollTo(item);
  click(view->viewport(), view->visualRect(item).center());
  if (view->isVisible()) qFatal("the weapon list stayed open");
}

EditorWithFile::EditorWithFile(std::vector<Weapon> weapons, const char* name) {
  file = dir / name;
  WriteItemFile(file, std::move(weapons));
  form.show();
  // One dialog means the file dialog alone; a message about the file would make it two.
  if (openFile(form, file, driver).size() != 1) qFatal("the file did not open quietly");
}

std::vector<SeenDialog> EditorWithFile::save(std::deque<DialogDriver::Answer> answers) {
  return driver.run([&] { click(child<QPushButton>(form, "SaveButton")); }, std::move(answers));
}

void WriteItemFile(const std::filesystem::path& path, std::vector<Weapon> weapons,
                   int tailRecords) {
  // Fillers continue the numbering: after five given weapons the first is "Weapon 5" with 5 rounds
  // per clip. A list already at RecordCount or longer gets none.
  for (auto i = weapons.size(); i < static_cast<std::size_t>(tarvoss::RecordCount); ++i) {
    Weapon filler;
    filler.name = "Weapon " + std::to_string(i);
    filler.roundsPerClip = static_cast<std::int32_t>(i);
    weapons.push_back(filler);
  }
  std::vector<tarvoss::WeaponRecord> records;
  // Each record gets its own seed: 35 weapons take 100 to 134, and the two default tail records
  // 135 and 136.
  std::uint32_t seed = 100;
  for (const Weapon& weapon : weapons) {
    records.push_back(tarvoss::examples::MakeWeaponRecord(weapon, seed++));
  }
  for (int i = 0; i < tailRecords; ++i) {
    tarvoss::WeaponRecord other;
    tarvoss::examples::FillWords(other, seed++);
    records.push_back(other);
  }
  if (!tarvoss::examples::WriteRecords(path, records)) qFatal("cannot write a fixture");
}

std::vector<Weapon> WeaponsNamed(std::initializer_list<const char*> names) {
  std::vector<Weapon> weapons(names.size());
  std::size_t i = 0;
  for (const char* name : names) weapons[i++].name = name;
  return weapons;
}

QString qpath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

std::vector<SeenDialog> openFile(TMainForm& form, const std::filesystem::path& path,
                                 DialogDriver& driver) {
  return driver.run([&] { trigger(form, "OpenMenu"); }, {DialogDriver::chooseFile(qpath(path))});
}

std::pair<bool, std::vector<SeenDialog>> Drop(TMainForm& form, DialogDriver& driver,
                                              const QList<QUrl>& urls,
                                              std::deque<DialogDriver::Answer> answers) {
  QMimeData data;
  data.setUrls(urls);
  // Dropped on the panel; the window, which takes drops, receives it.
  QWidget* panel = child<QWidget>(form, "GroupBox1");
  const QPoint at = panel->mapTo(&form, panel->rect().center());
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&form, &enter);
  if (!enter.isAccepted()) return {false, {}};
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  return {true, driver.run([&] { QApplication::sendEvent(&form, &drop); }, std::move(answers))};
}

int runTests(int argc, char** argv, QObject& test) {
  // Headless unless told otherwise; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef TARVOSS_TEST_FONT_DIR
  // Qt's offscreen platform reads fonts from a folder on Windows; the tests
  // lay out the windows in the font they are made for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
    qputenv("QT_QPA_FONTDIR", TARVOSS_TEST_FONT_DIR);
#endif
  // The run's settings in a fresh folder of its own: no test reads or
  // writes the person's, nor what another test left.
  QTemporaryDir settings;
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  TApplication app(argc, argv);
  // English as the editor speaks it: with the English forms of the counted
  // texts ("1 value", "3 values").
  SpeakLanguage(QStringLiteral("en"));
  // In a locale of numbers (tests/CMakeLists.txt) both the C library's
  // locale, which the application object took from the environment, and
  // Qt's must have its mark: a locale missing from the system would leave
  // "." and the run would prove nothing.
  if (const QByteArray expected = qgetenv("EXPECTED_DECIMAL_MARK"); !expected.isEmpty()) {
    const QByteArray c = std::localeconv()->decimal_point;
    const QString qt = QLocale::system().decimalPoint();
    if (c != expected || qt != QString::fromUtf8(expected)) {
      qFatal(
          "The decimal mark is '%s' (C library) and '%s' (Qt), not '%s': is the locale of "
          "LC_NUMERIC (%s) missing? scripts/setup.sh makes it.",
          c.constData(), qPrintable(qt), expected.constData(), qgetenv("LC_NUMERIC").constData());
    }
  }
  return QTest::qExec(&test, argc, argv);
}

}  // namespace uitest
