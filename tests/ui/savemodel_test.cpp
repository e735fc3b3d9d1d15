// A randomized model test of editing and saving. From a random item file,
// a long seeded sequence of edits, picks (which keep the values typed on the
// weapon left), saves of the weapon shown (the backup question answered
// Yes, No or Cancel at random) and re-opens runs against the real window. A
// simple model of its own holds the file's expected bytes: the original with
// exactly the saved fields replaced, and the values kept on each weapon.
// After every step the controls, and after every save the file, the backup
// and the records in memory, must match it. Set TARVOSS_MODEL_SEED to replay
// another sequence.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <random>

#include "../support/itemfixture.h"
#include "itemfile/bytes.h"
#include "uitest.h"

using namespace uitest;
using namespace tarvoss::testing::offsets;
using tarvoss::testing::Bytes;
using tarvoss::testing::ReadFile;
using tarvoss::testing::TempDir;

namespace {

constexpr int Weapons = static_cast<int>(FixtureWeaponCount);
constexpr int Size = static_cast<int>(FixtureRecordSize);

// The fields as the model knows them: control, byte offset, kind, typing
// limit, and how long a random text typed into it runs.
enum class Kind { Text, Int, Float };
struct ModelField {
  const char* control;
  int offset;
  Kind kind;
  int limit;
  int typed;
};
// In the order a save visits them; the two code lists follow.
const ModelField EditFields[] = {
    {"EditObject", ObjectAt, Kind::Text, 16, 16},
    {"EditRoundsPerClip", RoundsPerClipAt, Kind::Int, 11, 5},
    {"EditTotalRounds", TotalRoundsAt, Kind::Int, 11, 5},
    {"EditDamage", DamageAt, Kind::Float, 22, 5},
    {"EditRange", RangeAt, Kind::Float, 22, 5},
    {"EditBurstRateMS", BurstRateMSAt, Kind::Int, 11, 5},
    {"EditReloadRateMS", ReloadRateMSAt, Kind::Int, 11, 5},
    {"EditRecoilStyle", RecoilStyleAt, Kind::Int, 1, 1},
};
struct ModelList {
  const char* control;
  const char* name;  // as the refusal of a text no row stands for names it
  int offset;
  std::vector<std::pair<std::int32_t, QString>> rows;
};
const ModelList Lists[] = {
    {"SoundTypeBox",
     "SoundType",
     SoundTypeAt,
     {{0, "0 None"},
      {63, "63 Knuckleduster/Bottle"},
      {65, "65 Knife/Crowbar"},
      {66, "66 Bat"},
      {67, "67 Colt Detective"},
      {68, "68 Magnum"},
      {69, "69 M&P"},
      {70, "70 Colt 1911"},
      {71, "71 Thompson"},
      {72, "72 Pump shotgun"},
      {73, "73 Saw off shotgun"},
      {74, "74 M1903 Springfield"},
      {189, "189 Mosin-Nagant Rifle"}}},
    {"HoldingTypeBox",
     "HoldingType",
     HoldingTypeAt,
     {{0, "0 Item"},
      {1, "1 Handgun"},
      {2, "2 Sniper"},
      {3, "3 Rifle"},
      {4, "4 Throwing"},
      {5, "5 Over Fist"},
      {6, "6 In Hand"},
      {7, "7 Swing"}}},
};

std::int32_t GetInt(const Bytes& b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return static_cast<std::int32_t>(v);
}

void PutInt(Bytes& b, std::size_t at, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i, v >>= 8) b[at + static_cast<std::size_t>(i)] = v & 0xFF;
}

float GetFloat(const Bytes& b, std::size_t at) {
  const std::int32_t bits = GetInt(b, at);
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

void PutFloat(Bytes& b, std::size_t at, float f) {
  std::int32_t bits;
  std::memcpy(&bits, &f, 4);
  PutInt(b, at, bits);
}

QString Shown(const Bytes& file, int record, const ModelField& field) {
  const std::size_t at = static_cast<std::size_t>(record * Size + field.offset);
  switch (field.kind) {
    case Kind::Text: {
      QString text;
      for (std::size_t i = 0; i < 16 && file[at + i] != 0; ++i)
        text += QLatin1Char(char(file[at + i]));
      return text;
    }
    case Kind::Int:
      return QString::number(GetInt(file, at));
    case Kind::Float: {
      // The shortest digits that read back to the float; the model's values
      // never need an exponent.
      char buffer[64];
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, GetFloat(file, at),
                                     std::chars_format::fixed)
                           .ptr;
      return QString::fromLatin1(buffer, static_cast<qsizetype>(end - buffer));
    }
  }
  return {};
}

// The field's name as messages give it.
QString NameOf(const ModelField& field) { return QString::fromLatin1(field.control).mid(4); }

// What Save says of a text it will not write, or nothing. The typed texts
// are digits and at most one point (all a numeric edit takes of them), so
// the model's conversion needs only this much: an integer takes a whole
// number, a point and zeros allowed unless they look like grouping.
std::optional<QString> Refusal(const ModelField& field, const QString& text) {
  // A mark alone holds no number.
  if (text.isEmpty() || text == "-" || text == ".") {
    return NameOf(field) + ": '" + text + "' is not a valid floating point value";
  }
  if (field.kind != Kind::Int || !text.contains('.')) return std::nullopt;
  const QString whole = text.section('.', 0, 0);
  const QString fraction = text.section('.', 1);
  const bool zeros = !fraction.isEmpty() && fraction.count('0') == fraction.size();
  if (whole.isEmpty() || !zeros || fraction.size() == 3) {
    return NameOf(field) + " takes whole numbers: " + text;
  }
  return std::nullopt;
}

std::int32_t ModelInt(const QString& text) { return text.section('.', 0, 0).toInt(); }

float ModelFloat(const QString& text) {
  const std::string s = text.toStdString();
  float f = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), f);
  if (error != std::errc() || end != s.data() + s.size()) qFatal("model cannot read %s", s.c_str());
  return f;
}

// Whether a control's text is a change of the stored value: texts that
// convert are compared by value ("07" is 7, "2.50" is 2.5), a text that does
// not convert is a change.
bool Differs(const Bytes& file, int record, const ModelField& field, const QString& text) {
  if (text == Shown(file, record, field)) return false;
  if (field.kind == Kind::Text || Refusal(field, text)) return true;
  const std::size_t at = static_cast<std::size_t>(record * Size + field.offset);
  if (field.kind == Kind::Int) return ModelInt(text) != GetInt(file, at);
  return GetInt(file, at) != [&] {
    const float f = ModelFloat(text);
    std::int32_t bits;
    std::memcpy(&bits, &f, 4);
    return bits;
  }();
}

class Run {
 public:
  explicit Run(std::uint32_t seed) : random_(seed) {}

  void start() {
    file_ = dir_ / "items.def";
    expected_ = RandomFile();
    tarvoss::testing::WriteFile(file_, expected_);
    form_.show();
    if (openFile(form_, file_, driver_).size() != 1) qFatal("the file did not open quietly");
    showRecord(0);
  }

  void step() {
    const int what = Pick(100);
    if (what < 15) {
      pick();
    } else if (what < 55) {
      typeEdit();
    } else if (what < 70) {
      typeList();
    } else if (what < 95) {
      save();
    } else {
      reopen();
    }
    checkControls();
  }

  int saves = 0;
  int writingSaves = 0;

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  QString RandomText(const char* alphabet, int maxLength) {
    QString text;
    const int length = Pick(maxLength + 1);
    const int letters = static_cast<int>(std::strlen(alphabet));
    for (int i = 0; i < length; ++i) text += QLatin1Char(alphabet[Pick(letters)]);
    return text;
  }

  Bytes RandomFile() {
    Bytes bytes = tarvoss::testing::PatternBytes(static_cast<std::size_t>((Weapons + 3) * Size),
                                                 static_cast<std::uint32_t>(random_()));
    for (int r = 0; r < Weapons; ++r) {
      const std::size_t base = static_cast<std::size_t>(r * Size);
      const QString name = "W" + RandomText("abcdefgh ", 20);
      for (int i = 0; i <= name.size(); ++i) {
        bytes[base + static_cast<std::size_t>(i)] =
            i < name.size() ? std::uint8_t(name[i].toLatin1()) : 0;
      }
      const QString object = RandomText("abcxyz09._-", 16);
      for (int i = 0; i < object.size(); ++i)
        bytes[base + ObjectAt + static_cast<std::size_t>(i)] = std::uint8_t(object[i].toLatin1());
      if (object.size() < 16) bytes[base + ObjectAt + static_cast<std::size_t>(object.size())] = 0;
      for (const ModelField& field : EditFields) {
        const std::size_t at = base + static_cast<std::size_t>(field.offset);
        if (field.kind == Kind::Int && Pick(4) > 0) PutInt(bytes, at, Pick(200000) - 1000);
        // Eighths, some negative: values whose shortest text the model can
        // tell without an exponent. Other floats have a test of their own.
        if (field.kind == Kind::Float) PutFloat(bytes, at, float(Pick(48000) - 8000) / 8.0f);
      }
      for (const ModelList& list : Lists) {
        const std::size_t at = base + static_cast<std::size_t>(list.offset);
        if (Pick(5) > 0)
          PutInt(bytes, at, list.rows[std::size_t(Pick(int(list.rows.size())))].first);
      }
    }
    return bytes;
  }

  // What the controls show of a weapon once it is left: its values as
  // typed where they differ from the record's, else the record's own.
  struct Kept {
    QString texts[std::size(EditFields)];
    int rows[2];
    QString listTexts[2];
  };

  void keepCurrent() {
    const std::size_t o = static_cast<std::size_t>(current_ * Size);
    Kept kept;
    bool any = false;
    for (std::size_t k = 0; k < std::size(EditFields); ++k) {
      const bool holds = !Differs(expected_, current_, EditFields[k], texts_[k]);
      kept.texts[k] = holds ? Shown(expected_, current_, EditFields[k]) : texts_[k];
      any = any || !holds;
    }
    for (std::size_t l = 0; l < std::size(Lists); ++l) {
      kept.rows[l] = rows_[l];
      kept.listTexts[l] = listTexts_[l];
      const std::int32_t own = GetInt(expected_, o + static_cast<std::size_t>(Lists[l].offset));
      const bool rowHolds = rows_[l] >= 0 &&
                            listTexts_[l] == Lists[l].rows[std::size_t(rows_[l])].second &&
                            Lists[l].rows[std::size_t(rows_[l])].first == own;
      const bool ownCode = rows_[l] < 0 && listTexts_[l] == QString::number(own);
      if (!rowHolds && !ownCode) any = true;
    }
    if (any) {
      kept_[current_] = kept;
    } else {
      kept_.erase(current_);
    }
  }

  void showWeapon(int record) {
    keepCurrent();
    const auto found = kept_.find(record);
    if (found == kept_.end()) return showRecord(record);
    current_ = record;
    const Kept& kept = found->second;
    std::copy(std::begin(kept.texts), std::end(kept.texts), std::begin(texts_));
    for (std::size_t l = 0; l < std::size(Lists); ++l) {
      rows_[l] = kept.rows[l];
      listTexts_[l] = kept.listTexts[l];
      // A row chosen, shown with no text of its own, stands for its code.
      if (rows_[l] >= 0 && listTexts_[l] != Lists[l].rows[std::size_t(rows_[l])].second) {
        rows_[l] = -1;
      }
    }
  }

  void showRecord(int record) {
    current_ = record;
    for (std::size_t k = 0; k < std::size(EditFields); ++k)
      texts_[k] = Shown(expected_, record, EditFields[k]);
    for (std::size_t l = 0; l < std::size(Lists); ++l) {
      const std::int32_t code =
          GetInt(expected_, static_cast<std::size_t>(record * Size + Lists[l].offset));
      // A code with no row shows no row, and itself.
      rows_[l] = -1;
      listTexts_[l] = QString::number(code);
      for (std::size_t row = 0; row < Lists[l].rows.size(); ++row) {
        if (Lists[l].rows[row].first == code) {
          rows_[l] = static_cast<int>(row);
          listTexts_[l] = Lists[l].rows[row].second;
        }
      }
    }
  }

  // Whether any weapon has values a save would write or refuse: on the one
  // shown, what its controls show.
  bool pending() {
    keepCurrent();
    return !kept_.empty();
  }

  // Runs what would replace the shown values; with edits pending the window
  // asks, and the model answers Discard or Cancel. Whether it went on.
  bool replacing(const std::function<void()>& action, std::deque<DialogDriver::Answer> answers) {
    const bool asked = pending();
    const bool cancel = asked && Pick(3) == 0;
    if (asked) answers.push_back(DialogDriver::pressKey(cancel ? Qt::Key_Escape : Qt::Key_D));
    const auto seen = driver_.run(action, std::move(answers));
    const bool askedSeen = std::any_of(seen.begin(), seen.end(),
                                       [](const SeenDialog& d) { return d.kind == "SaveChanges"; });
    if (askedSeen != asked) qFatal("edits pending: %d, asked: %d", asked, askedSeen);
    return !cancel;
  }

  void pick() {
    // Nothing is asked: the values typed stay on the weapon left.
    const int record = Pick(Weapons);
    const auto seen = driver_.run([&] { pickWeapon(form_, record); });
    if (!seen.empty()) qFatal("a pick asked %s", qPrintable(seen.front().text));
    showWeapon(record);
  }

  void typeEdit() {
    const std::size_t k = static_cast<std::size_t>(Pick(int(std::size(EditFields))));
    const ModelField& field = EditFields[k];
    QString text = field.kind == Kind::Text ? RandomText("abcxyz09._-", 16)
                                            : RandomText("0123456789.", field.typed);
    // Often the shown value, so saves with nothing to write happen too. A
    // numeric edit takes one point; the limit cuts what is typed.
    if (Pick(4) == 0) text = Shown(expected_, current_, field);
    if (field.kind != Kind::Text) {
      const qsizetype point = text.indexOf('.');
      if (point >= 0) text = text.left(point + 1) + text.mid(point + 1).remove('.');
    }
    if (text.size() > field.limit) text.truncate(field.limit);
    typeInto(child<QLineEdit>(form_, field.control), text);
    texts_[k] = text;
  }

  void typeList() {
    const std::size_t l = static_cast<std::size_t>(Pick(2));
    auto* box = child<QComboBox>(form_, Lists[l].control);
    const int choice = Pick(int(Lists[l].rows.size()) + 2);
    if (choice < int(Lists[l].rows.size())) {
      listTexts_[l] = Lists[l].rows[std::size_t(choice)].second;
      rows_[l] = choice;
    } else {
      // Texts no row stands for: Save refuses them.
      listTexts_[l] = choice == int(Lists[l].rows.size()) ? "" : "z";
      rows_[l] = -1;
    }
    typeInto(box, listTexts_[l]);
  }

  void save() {
    ++saves;
    enum { Yes, No, Cancel } const answer = static_cast<decltype(Yes)>(Pick(3));
    const std::size_t o = static_cast<std::size_t>(current_ * Size);
    Bytes after = expected_;
    QStringList expectedDialogs;
    std::optional<QString> badText;  // what Save says of the first text it refuses
    bool changed = false;
    for (std::size_t k = 0; k < std::size(EditFields); ++k) {
      const ModelField& field = EditFields[k];
      if (!Differs(expected_, current_, field, texts_[k])) continue;
      changed = true;
      const std::size_t at = o + static_cast<std::size_t>(field.offset);
      if (field.kind == Kind::Text) {
        const QByteArray text = texts_[k].toLatin1();
        for (int i = 0; i < text.size(); ++i) after[at + std::size_t(i)] = std::uint8_t(text[i]);
        if (text.size() < 16) after[at + std::size_t(text.size())] = 0;
      } else if (const auto refused = Refusal(field, texts_[k])) {
        if (!badText) badText = refused;
      } else if (field.kind == Kind::Int) {
        PutInt(after, at, ModelInt(texts_[k]));
      } else {
        PutFloat(after, at, ModelFloat(texts_[k]));
      }
    }
    for (std::size_t l = 0; l < std::size(Lists); ++l) {
      const std::size_t at = o + static_cast<std::size_t>(Lists[l].offset);
      if (rows_[l] < 0) continue;
      const std::int32_t code = Lists[l].rows[std::size_t(rows_[l])].first;
      if (code == GetInt(expected_, at)) continue;
      changed = true;
      PutInt(after, at, code);
    }

    // A list's text that is neither its row's caption nor, with no row, the
    // record's own code stops the save first.
    std::optional<QString> refusal;
    for (std::size_t l = 0; l < std::size(Lists) && !refusal; ++l) {
      const QString stands =
          rows_[l] >= 0 ? Lists[l].rows[std::size_t(rows_[l])].second
                        : QString::number(GetInt(expected_, o + std::size_t(Lists[l].offset)));
      if (listTexts_[l] != stands) {
        refusal = QStringLiteral("%1: '%2' is not in the list").arg(Lists[l].name, listTexts_[l]);
      }
    }

    std::deque<DialogDriver::Answer> answers;
    if (refusal) {
      expectedDialogs << "PlainMessage: " + *refusal;
      answers = {DialogDriver::pressKey(Qt::Key_Return)};
    } else if (!changed) {
      expectedDialogs << "PlainMessage: Not Saving. Nothing has been Changed";
      answers = {DialogDriver::pressKey(Qt::Key_Return)};
    } else if (badText) {
      expectedDialogs << "StandardError: " + *badText;
      answers = {DialogDriver::pressKey(Qt::Key_Return)};
    } else if (answer == Cancel) {
      expectedDialogs << "Confirmation: Backup items.def to items.bak?";
      answers = {DialogDriver::pressKey(Qt::Key_Escape)};
    } else {
      expectedDialogs << "Confirmation: Backup items.def to items.bak?"
                      << "PlainMessage: Record Saved";
      answers = {DialogDriver::pressKey(answer == Yes ? Qt::Key_Return : Qt::Key_N),
                 DialogDriver::pressKey(Qt::Key_Return)};
    }

    std::filesystem::remove(dir_ / "items.bak");
    const auto seen =
        driver_.run([&] { click(child<QPushButton>(form_, "SaveButton")); }, std::move(answers));
    QStringList dialogs;
    for (const SeenDialog& dialog : seen) dialogs << dialog.kind + ": " + dialog.text;
    if (dialogs != expectedDialogs) {
      qFatal("save %d showed %s, expected %s", saves, qPrintable(dialogs.join(" | ")),
             qPrintable(expectedDialogs.join(" | ")));
    }

    const bool wrote = changed && !badText && !refusal && answer != Cancel;
    if (wrote && answer == Yes) {
      if (ReadFile(dir_ / "items.bak") != expected_) qFatal("save %d: backup differs", saves);
    } else if (std::filesystem::exists(dir_ / "items.bak")) {
      qFatal("save %d: a backup nobody asked for", saves);
    }
    if (wrote) {
      ++writingSaves;
      expected_ = after;
      // The controls now show the values saved, as the file holds them.
      kept_.erase(current_);
      showRecord(current_);
    }
    if (ReadFile(file_) != expected_) qFatal("save %d: the file differs from the model", saves);
    for (int r = 0; r < Weapons; ++r) {
      const auto& record = form_.Document().Cells().GetRecords()[std::size_t(r)];
      if (!std::equal(record.bytes.begin(), record.bytes.end(), expected_.begin() + r * Size)) {
        qFatal("save %d: record %d in memory differs from the file", saves, r);
      }
    }
  }

  void reopen() {
    const bool opened =
        replacing([&] { trigger(form_, "OpenMenu"); }, {DialogDriver::chooseFile(qpath(file_))});
    if (!opened) return;
    kept_.clear();
    rows_[0] = rows_[1] = -1;
    showRecord(0);
  }

  void checkControls() {
    for (std::size_t k = 0; k < std::size(EditFields); ++k) {
      const QString actual = child<QLineEdit>(form_, EditFields[k].control)->text();
      if (actual != texts_[k]) {
        qFatal("%s shows '%s', the model '%s'", EditFields[k].control, qPrintable(actual),
               qPrintable(texts_[k]));
      }
    }
    for (std::size_t l = 0; l < std::size(Lists); ++l) {
      const QString actual = child<QComboBox>(form_, Lists[l].control)->currentText();
      if (actual != listTexts_[l]) {
        qFatal("%s shows '%s', the model '%s'", Lists[l].control, qPrintable(actual),
               qPrintable(listTexts_[l]));
      }
      if (child<QComboBox>(form_, Lists[l].control)->currentIndex() != rows_[l]) {
        qFatal("%s is on row %d, the model on %d", Lists[l].control,
               child<QComboBox>(form_, Lists[l].control)->currentIndex(), rows_[l]);
      }
    }
    if (child<QComboBox>(form_, "WeaponNameBox")->currentIndex() != current_)
      qFatal("weapon list moved");
  }

  std::mt19937 random_;
  TempDir dir_;
  std::filesystem::path file_;
  TMainForm form_;
  DialogDriver driver_;
  Bytes expected_;
  int current_ = 0;
  std::map<int, Kept> kept_;  // by weapon, while it has values to save
  QString texts_[std::size(EditFields)];
  int rows_[2] = {-1, -1};
  QString listTexts_[2];
};

}  // namespace

class SaveModelTest : public QObject {
  Q_OBJECT

 private slots:
  void randomEditsAndSavesMatchTheModel() {
    const QByteArray seedText = qgetenv("TARVOSS_MODEL_SEED");
    const std::uint32_t seed = seedText.isEmpty() ? 20261215u : seedText.toUInt();
    qInfo("seed %u", seed);
    Run run(seed);
    run.start();
    for (int step = 0; step < 1000; ++step) run.step();
    qInfo("%d saves, %d of them wrote", run.saves, run.writingSaves);
    QVERIFY(run.writingSaves > 20);
  }
};

UITEST_MAIN(SaveModelTest)
#include "savemodel_test.moc"
