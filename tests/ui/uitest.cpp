#include "uitest.h"

#include <QAbstractItemView>
#include <QAction>
#include <QKeyEvent>
#include <fstream>

#include "../support/itemfixture.h"

namespace uitest {

DialogDriver::DialogDriver() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &DialogDriver::poll);
}

std::vector<SeenDialog> DialogDriver::run(const std::function<void()>& action,
                                          std::deque<Answer> answers) {
  answers_ = std::move(answers);
  seen_.clear();
  unanswered_ = 0;
  answered_ = nullptr;
  timer_.start();
  action();
  timer_.stop();
  QCoreApplication::processEvents();
  if (!answers_.empty()) qWarning("DialogDriver: %zu answers were not used", answers_.size());
  if (unanswered_ > 0) qWarning("DialogDriver: %d dialogs had no answer", unanswered_);
  return seen_;
}

void DialogDriver::poll() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) {
    answered_ = nullptr;  // the window's file dialog is shown again later
    return;
  }
  if (modal == answered_) return;
  answered_ = modal;

  SeenDialog seen;
  seen.kind = modal->objectName();
  seen.title = modal->windowTitle();
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    seen.text = box->text();
    seen.icon = box->icon();
  }
  seen_.push_back(seen);

  if (answers_.empty()) {
    ++unanswered_;
    QTest::keyClick(modal, Qt::Key_Escape);
    return;
  }
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  answer(modal);
}

DialogDriver::Answer DialogDriver::pressKey(Qt::Key key) {
  return [key](QWidget* dialog) { QTest::keyClick(dialog, key); };
}

DialogDriver::Answer DialogDriver::chooseFile(const QString& path) {
  return [path](QWidget* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!name) qFatal("the open dialog has no file name box");
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
  };
}

DialogDriver::Answer DialogDriver::cancel() {
  return [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); };
}

void trigger(TMainForm& form, const char* actionName) {
  child<QAction>(form, actionName)->trigger();
}

void typeInto(QLineEdit* edit, const QString& text) {
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Backspace);
  } else {
    for (QChar c : text) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(edit, QString(c));
      } else {
        // QTest only types ASCII; other characters arrive as a keyboard layout sends them.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::sendEvent(edit, &release);
      }
    }
  }
}

void pickWeapon(TMainForm& form, int position) {
  auto* list = child<QComboBox>(form, "WeaponNameBox");
  list->showPopup();
  QAbstractItemView* view = list->view();
  const QModelIndex item = view->model()->index(position, 0);
  view->scrollTo(item);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
  if (list->view()->isVisible()) qFatal("the weapon list stayed open");
}

void WriteItemFile(const std::filesystem::path& path, std::vector<Weapon> weapons,
                   int tailRecords) {
  for (auto i = weapons.size(); i < static_cast<std::size_t>(tarvoss::RecordCount); ++i) {
    Weapon filler;
    filler.name = "Weapon " + std::to_string(i);
    filler.roundsPerClip = static_cast<std::int32_t>(i);
    weapons.push_back(filler);
  }
  std::vector<tarvoss::WeaponRecord> records;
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

QString qpath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

std::vector<SeenDialog> openFile(TMainForm& form, const std::filesystem::path& path,
                                 DialogDriver& driver) {
  return driver.run([&] { trigger(form, "OpenMenu"); }, {DialogDriver::chooseFile(qpath(path))});
}

int runTests(int argc, char** argv, QObject& test) {
  // Headless unless told otherwise; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication app(argc, argv);
  return QTest::qExec(&test, argc, argv);
}

}  // namespace uitest
