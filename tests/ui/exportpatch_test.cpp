// File, Export Patch: the values shown (pending ones as a save would write
// them) against the baseline, as the tool's diff --format json writes the
// patch; Apply Patch of it on a copy of the baseline then saves the same
// bytes. Refused, with a message, without a baseline, when nothing differs
// and over the item file; a file that cannot be written is left as it was.

#include <QLineEdit>
#include <QTest>
#include <sstream>

#include "../support/itemfixture.h"
#include "cli/commands.h"
#include "os/osfile.h"
#include "uitest.h"

using namespace uitest;
using tarvoss::testing::ReadFile;
using Answer = DialogDriver::Answer;

namespace {

const Answer Return = DialogDriver::pressKey(Qt::Key_Return);

// What `tarvoss-weapons` writes for these arguments, run in `folder` so
// that the files are named as the window names them.
std::string Tool(const std::filesystem::path& folder, std::vector<std::string> args) {
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  std::istringstream in;
  std::ostringstream out, err;
  tarvoss::cli::Run(args, in, out, err, tarvoss::cli::OutputTarget::FileOrPipe);
  std::filesystem::current_path(before);
  return out.str() + err.str();
}

std::string Text(const std::filesystem::path& path) {
  const auto bytes = ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}

std::vector<Weapon> Weapons() { return WeaponsNamed({"Alpha", "Bravo", "Charlie", "Delta"}); }

struct Exporting : EditorWithFile {
  Exporting() : EditorWithFile(Weapons()) {}
  std::vector<SeenDialog> exportTo(const std::filesystem::path& target,
                                   std::deque<Answer> more = {}) {
    more.push_front(DialogDriver::chooseFile(qpath(target)));
    return driver.run([&] { trigger(form, "ExportPatchMenu"); }, std::move(more));
  }
  std::vector<SeenDialog> exportRefused() {
    return driver.run([&] { trigger(form, "ExportPatchMenu"); }, {Return});
  }
  void type(int weapon, const char* edit, const QString& text) {
    pickWeapon(form, weapon);
    if (!typeInto(child<QLineEdit>(form, edit), text)) qFatal("could not type into %s", edit);
  }
};

}  // namespace

class ExportPatchTest : public QObject {
  Q_OBJECT

 private slots:
  // A value saved and one pending, exported: the tool's diff of the saved
  // file against its backup, byte for byte; applied to a copy of the backup
  // and saved, the same bytes as the file.
  void exportedPatchAppliesToTheSameBytes() {
    Exporting e;
    const auto original = ReadFile(e.file);
    // No backup yet: nothing to compare with.
    QCOMPARE(DialogTexts(e.exportRefused()),
             QStringList{"StandardError: No patch to export: No backup items.bak to compare with"});

    e.type(0, "EditDamage", "34.5");
    QCOMPARE(DialogTexts(e.save({Return, Return})),
             (QStringList{"Confirmation: Backup items.def to items.bak?",
                          "PlainMessage: Record Saved"}));
    e.type(2, "EditBurstRateMS", "150");
    e.type(3, "EditRange", "-12.25");  // a negative float, which the patch writes exactly
    const auto patch = e.dir / "balance.json";
    const auto seen = e.exportTo(patch);
    QCOMPARE(seen.size(), std::size_t{1});
    QCOMPARE(seen[0].title, QStringLiteral("Export Patch"));
    QVERIFY(std::filesystem::exists(patch));
    // Exported from pending values: the file is as saved before.
    QVERIFY(e.form.Document().Cells().HasPending());

    // Saved, the backup kept (Enter keeps a backup that differs): the
    // tool's diff of the two files is the patch exported.
    QCOMPARE(DialogTexts(e.driver.run([&] { trigger(e.form, "SaveAllMenu"); }, {Return})),
             QStringList{"Confirmation: Backup items.def to items.bak?"});
    QVERIFY(ReadFile(e.dir / "items.bak") == original);
    QCOMPARE(Text(patch),
             Tool(e.dir.path(), {"diff", "items.bak", "items.def", "--format", "json"}));

    // On a copy of the original, Apply Patch and Save All give the file's bytes.
    const auto copy = e.dir / "copy.def";
    std::filesystem::copy_file(e.dir / "items.bak", copy);
    openFile(e.form, copy, e.driver);
    e.driver.run([&] { trigger(e.form, "PatchMenu"); },
                 {DialogDriver::chooseFile(qpath(patch)), Return});
    QCOMPARE(DialogTexts(e.driver.run([&] { trigger(e.form, "SaveAllMenu"); }, {Return})),
             QStringList{"Confirmation: Backup copy.def to copy.bak?"});
    QVERIFY(ReadFile(copy) == ReadFile(e.file));

    // Compared with a file of the same values: nothing to export.
    e.driver.run([&] { trigger(e.form, "CompareMenu"); },
                 {DialogDriver::chooseFile(qpath(e.file))});
    QCOMPARE(DialogTexts(e.exportRefused()),
             QStringList{"PlainMessage: No value differs from items.def: there is no patch to "
                         "export"});
  }

  // Never over the item file or its backup; a write that fails leaves the
  // file that had the name as it was, and no temporary file beside it.
  void refusedOverTheFilesAndLeftWholeOnFailure() {
    Exporting e;
    e.type(1, "EditDamage", "99");
    e.save({Return, Return});
    e.type(1, "EditDamage", "98");
    const auto before = ReadFile(e.file);
    const Answer replace = DialogDriver::pressKey(Qt::Key_Y);
    QCOMPARE(DialogTexts(e.exportTo(e.file, {Return})).mid(1),
             QStringList{"StandardError: A patch is not written over " + qpath(e.file) +
                         ": choose another name"});
    QVERIFY(ReadFile(e.file) == before);

    const auto old = e.dir / "old.json";
    tarvoss::testing::WriteFile(old, tarvoss::testing::Bytes{'o', 'l', 'd'});
    tarvoss::os::SetFailureHook(
        [](tarvoss::os::Call call) { return call == tarvoss::os::Call::Write; });
    const auto seen = e.exportTo(old, {replace, Return});
    tarvoss::os::SetFailureHook(nullptr);
    QCOMPARE(DialogTexts(seen).mid(1),
             (QStringList{"Confirmation: Replace " + qpath(old) + " with the patch?",
                          "StandardError: The patch could not be written to " + qpath(old) +
                              "; a file that had the name is as it was"}));
    QCOMPARE(Text(old), std::string("old"));
    QVERIFY(!std::filesystem::exists(e.dir / "old.json.0.tmp"));

    // Enter keeps the file; Yes replaces it, once the system lets it.
    QCOMPARE(DialogTexts(e.exportTo(old, {Return})).mid(1),
             QStringList{"Confirmation: Replace " + qpath(old) + " with the patch?"});
    QCOMPARE(Text(old), std::string("old"));
    e.exportTo(old, {replace});
    const std::string written = Text(old);
    QVERIFY(
        written.starts_with("{\n  \"version\": 1,\n  \"files\": {\"a\": \"items.bak\", "
                            "\"b\": \"items.def\"}"));

    // A conflict not decided: the patch would hold a value no save writes.
    std::vector<Weapon> from = Weapons(), to = Weapons();
    from[1].damage = 99.0f;
    to[1].damage = 97.0f;
    WriteItemFile(e.dir / "from.def", from);
    WriteItemFile(e.dir / "to.def", to);
    const std::string mod = Tool(e.dir.path(), {"diff", "from.def", "to.def", "--format", "json"});
    tarvoss::testing::WriteFile(e.dir / "mod.json",
                                tarvoss::testing::Bytes(mod.begin(), mod.end()));
    e.driver.run([&] { trigger(e.form, "PatchMenu"); },
                 {DialogDriver::chooseFile(qpath(e.dir / "mod.json")), Return});
    QCOMPARE(DialogTexts(e.exportRefused()),
             QStringList{"StandardError: No patch to export: Damage of Bravo conflicts with "
                         "mod.json (97 there, 98 "
                         "here): take or keep it with the menu of its cell"});
    QCOMPARE(Text(old), written);
  }
};

UITEST_MAIN(ExportPatchTest)
#include "exportpatch_test.moc"
