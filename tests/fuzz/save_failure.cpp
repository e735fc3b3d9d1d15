// A save of a few values, with or without a backup, while the system fails
// where the input says: each call of the platform layer (open, create,
// read, write, sync, lock, close, rename, the folder's sync) takes the next
// bit of the input's failure plan, and fails when it is set. Whatever
// fails, the save says so, and leaves the item file and the backup as it
// promises: all the new values after a success; the old file after a
// failure whose writes were put back; the old backup, or a whole copy of
// the item file, and no temporary copy beside it. The same save then
// succeeds once the system works again.

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "itemfile/fieldedit.h"
#include "itemfile/loader.h"
#include "itemfile/recordsave.h"
#include "os/osfile.h"

using namespace tarvoss;
using namespace tarvoss::fuzz;

namespace {

// Takes bytes from the front of the input; zeros once it is used up.
struct Input {
  const std::uint8_t* data;
  std::size_t size;
  std::uint8_t Byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  std::uint32_t Word() {
    std::uint32_t word = 0;
    for (int b = 0; b < 4; ++b) word |= std::uint32_t{Byte()} << (8 * b);
    return word;
  }
};

// Fails the calls whose bits are set, in order; none once the plan ends.
struct FailurePlan {
  std::vector<std::uint8_t> bits;
  std::size_t next = 0;
  std::vector<os::Call> failed;
  bool operator()(os::Call call) {
    if (next >= bits.size() * 8) return false;
    const bool fail = (bits[next / 8] >> (next % 8)) & 1;
    ++next;
    if (fail) failed.push_back(call);
    return fail;
  }
};

std::string Names(const std::vector<os::Call>& calls) {
  static const char* const names[] = {"open", "create", "read",   "write",     "sync",
                                      "lock", "close",  "rename", "foldersync"};
  std::string text = "failed calls:";
  for (const os::Call call : calls) text += std::string(" ") + names[static_cast<int>(call)];
  return text;
}

// Whether a temporary name beside the backup holds anything but the
// leftover `left` put at the first one (which stays when opening or
// locking it failed).
bool CopiesLeftBeside(const std::filesystem::path& backup, const Bytes* left) {
  for (int n = 0; n < BackupTemporaryNames; ++n) {
    const auto path = BackupTemporaryPath(backup, n);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) continue;
    if (n != 0 || left == nullptr || ReadFile(path) != *left) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input input{data, size};
  const auto item = RunFolder() / "item.def";
  const auto backup = RunFolder() / "item.bak";
  const Bytes& original = DemoFile();
  const Bytes oldBackup(original.begin(), original.begin() + 400);
  for (const auto& entry : std::filesystem::directory_iterator(RunFolder())) {
    std::filesystem::remove_all(entry.path());
  }
  WriteFile(item, original);
  const std::uint8_t shape = input.Byte();
  const bool wantBackup = shape & 1;
  if (shape & 2) WriteFile(backup, oldBackup);
  // A copy a save cut off before its rename left behind, which goes first.
  if (shape & 4) {
    WriteFile(BackupTemporaryPath(backup, 0), oldBackup);
    std::filesystem::last_write_time(
        BackupTemporaryPath(backup, 0),
        std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  }

  // Up to four records, each with up to three changes.
  const auto loaded = LoadItemFile(item);
  Check(loaded.ok(), "the demo file loads");
  std::vector<HeldRecord> held;
  std::vector<std::vector<FieldChange>> changes;
  const int records = 1 + (shape >> 3) % 4;
  for (int r = 0; r < records; ++r) {
    const auto index = static_cast<std::size_t>(input.Byte() % RecordCount);
    if (std::any_of(held.begin(), held.end(), [&](const HeldRecord& h) {
          return h.offset == loaded.value().RecordOffsets[index];
        })) {
      continue;
    }
    held.push_back({loaded.value().RecordOffsets[index], loaded.value().Records[index]});
    std::vector<FieldChange> record;
    const int count = 1 + input.Byte() % 3;
    for (int c = 0; c < count; ++c) {
      const FieldInfo& info = EditedFields[input.Byte() % EditedFields.size()];
      const std::uint32_t word = input.Word();
      FieldValue value = static_cast<std::int32_t>(word);
      if (info.kind == FieldKind::Text) {
        value = std::string(word % 17, static_cast<char>('a' + word % 26));
      } else if (info.kind == FieldKind::Float32) {
        float number = 0;
        std::memcpy(&number, &word, 4);
        value = number;
      }
      record.push_back(FieldChange{info.field, std::move(value)});
    }
    changes.push_back(std::move(record));
  }
  // The file after the save, and each state a record passes through on the
  // way (two changes of one field pass through the first one's value).
  Bytes expected = original;
  std::vector<Bytes> passed;
  for (std::size_t r = 0; r < held.size(); ++r) {
    WeaponRecord after = held[r].record;
    for (const FieldChange& change : changes[r]) {
      StoreField(after, change.field, change.value);
      Bytes state = original;
      std::copy(after.bytes.begin(), after.bytes.end(), state.begin() + held[r].offset);
      passed.push_back(std::move(state));
    }
    std::copy(after.bytes.begin(), after.bytes.end(), expected.begin() + held[r].offset);
  }
  const Bytes backupBefore = std::filesystem::exists(backup) ? ReadFile(backup) : Bytes{};

  FailurePlan plan;
  while (input.size > 0) plan.bits.push_back(input.Byte());
  os::SetFailureHook([&](os::Call call) { return plan(call); });
  auto save = RecordSave::Begin(item, held);
  bool backedUp = false;
  std::optional<SaveFailure> failure;
  if (!save) {
    failure = save.error();
  } else if (wantBackup) {
    const auto made = save.value().Backup(backup);
    if (!made) failure = made.error();
    backedUp = made.ok();
  }
  if (save && !failure) failure = save.value().WriteRecords(changes);
  os::SetFailureHook({});
  const std::string failed = Names(plan.failed);

  const Bytes result = ReadFile(item);
  if (!failure) {
    Check(result == expected, "a save that succeeds writes every value", failed);
  } else if (!failure->leftChanged) {
    Check(result == original, "a failed save leaves the file as it was", failed);
  } else {
    Check(failure->error == SaveError::WriteFailed, "only a write leaves values changed", failed);
    for (std::size_t b = 0; b < result.size(); ++b) {
      const bool written = std::any_of(passed.begin(), passed.end(),
                                       [&](const Bytes& state) { return state[b] == result[b]; });
      Check(result[b] == original[b] || written, "a save writes only its own values", failed);
    }
  }
  // An open or a lock may fail unreported where it serves only to remove a
  // leftover copy or to mark one in use; a close, once the file is synced.
  const bool mustReport = std::any_of(plan.failed.begin(), plan.failed.end(), [](os::Call call) {
    return call != os::Call::Open && call != os::Call::Lock && call != os::Call::Close;
  });
  Check(!mustReport || failure, "a failure to create, read, write, sync or rename is reported",
        failed);
  Check(!CopiesLeftBeside(backup, (shape & 4) ? &oldBackup : nullptr),
        "no temporary copy of the save is left beside the backup", failed);
  if (wantBackup && save) {
    const bool exists = std::filesystem::exists(backup);
    const Bytes now = exists ? ReadFile(backup) : Bytes{};
    if (backedUp) {
      Check(now == original, "a backup made is a copy of the file as read", failed);
    } else {
      // Only when the folder's sync alone failed has the new copy replaced it.
      Check((now == backupBefore && exists == ((shape & 2) != 0)) || now == original,
            "a failed backup leaves the old one or a whole copy", failed);
    }
  }

  // Nothing is left half done: the same save, or a new one, can still write.
  if (failure && failure->leftChanged) return 0;  // the records are no longer the ones held
  if (save) {
    Check(!save.value().WriteRecords(changes), "the save writes once the system works", failed);
  } else {
    auto again = RecordSave::Begin(item, held);
    Check(again.ok(), "a new save begins once the system works", failed);
    Check(!again.value().WriteRecords(changes), "the save writes once the system works", failed);
  }
  Check(ReadFile(item) == expected, "a save that succeeds writes every value", failed);
  return 0;
}
