// The All Weapons table's model and the sort over it, with no window: when
// the document takes in another file (or reads its texts again), the model
// says so while it still shows the old rows, and nothing else is said in
// the midst of it, as Qt's proxy models and views need; Qt's own model
// checker watches every signal.

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>
#include <QTest>

#include "../support/itemfixture.h"
#include "itemfile/loader.h"
#include "ui/filepath.h"
#include "ui/weapondocument.h"
#include "ui/weapontablemodel.h"
#include "uitest.h"

using tarvoss::Field;

namespace {

constexpr int Name = WeaponTableModel::NameColumn;
const int Damage = WeaponTableModel::ColumnOf(Field::Damage);

tarvoss::ItemFile Load(const std::filesystem::path& path) {
  auto loaded = tarvoss::LoadItemFile(path);
  if (!loaded) qFatal("the fixture does not load");
  return std::move(loaded).value();
}

// Three weapons of these names and damages, the rest padded.
std::filesystem::path WriteFile(const std::filesystem::path& path,
                                std::initializer_list<std::pair<const char*, float>> weapons) {
  std::vector<uitest::Weapon> records;
  for (const auto& [name, damage] : weapons) {
    uitest::Weapon& weapon = records.emplace_back();
    weapon.name = name;
    weapon.damage = damage;
  }
  uitest::WriteItemFile(path, records);
  return path;
}

// The model, its sort as the table has it, and what each reset found.
struct Watched {
  WeaponDocument document;
  WeaponTableModel model{document, {}};
  QSortFilterProxyModel sorted;
  QAbstractItemModelTester modelChecker{&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest};
  std::unique_ptr<QAbstractItemModelTester> sortedChecker;
  bool resetting = false;
  // At each reset's beginning: the first row's name and damage, as the
  // sort shows them.
  QStringList before;
  int changedInReset = 0;

  explicit Watched(const std::filesystem::path& path) {
    document.Open(Load(path), TextOfPath(path.filename()), BackupFileOf(path));
    sorted.setDynamicSortFilter(false);
    sorted.setSortRole(WeaponTableModel::SortRole);
    sorted.setSourceModel(&model);
    sortedChecker = std::make_unique<QAbstractItemModelTester>(
        &sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, [this] {
      resetting = true;
      before << First();
    });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { resetting = false; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [this] {
      if (resetting) ++changedInReset;
    });
  }

  QString First() const {
    return sorted.index(0, Name).data().toString() + QLatin1Char(' ') +
           sorted.index(0, Damage).data().toString();
  }
};

}  // namespace

class TableModelTest : public QObject {
  Q_OBJECT

 private slots:
  // Another file opened over a sorted table: the reset begins while the
  // rows are the old file's, and the new rows come in by the sort asked.
  void anotherFileResetsTheRowsAfterSayingSo() {
    tarvoss::testing::TempDir dir;
    Watched w(WriteFile(dir / "a.def", {{"Alpha", 3}, {"Beta", 1}, {"Gamma", 2}}));
    w.sorted.sort(Damage, Qt::AscendingOrder);
    QCOMPARE(w.First(), QStringLiteral("Beta 1"));
    const auto other = WriteFile(dir / "b.def", {{"Delta", 7}, {"Echo", 9}, {"Foxtrot", 0.5f}});
    w.document.Open(Load(other), TextOfPath(other.filename()), BackupFileOf(other));
    QCOMPARE(w.before, QStringList{QStringLiteral("Beta 1")});
    QVERIFY(!w.resetting);
    QCOMPARE(w.changedInReset, 0);
    QCOMPARE(w.First(), QStringLiteral("Foxtrot 0.5"));
    QCOMPARE(w.sorted.rowCount(), w.document.Cells().WeaponCount());
  }

  // Reading the texts again drops the pending values: the reset begins
  // while they still show, and ends with the file's own.
  void readingTheTextsAgainResetsAfterSayingSo() {
    tarvoss::testing::TempDir dir;
    Watched w(WriteFile(dir / "a.def", {{"Alpha", 3}}));
    QVERIFY(w.document.Apply({{0, Field::Damage, QStringLiteral("0.25")}}));
    w.sorted.sort(Damage, Qt::AscendingOrder);
    QCOMPARE(w.First(), QStringLiteral("* Alpha 0.25"));
    w.document.ReadTextsAgain();
    QCOMPARE(w.before, QStringList{QStringLiteral("* Alpha 0.25")});
    QCOMPARE(w.changedInReset, 0);
    QVERIFY(!w.document.Cells().HasPending());
    QCOMPARE(w.First(), QStringLiteral("Alpha 3"));
  }
};

UITEST_MAIN(TableModelTest)
#include "tablemodel_test.moc"
