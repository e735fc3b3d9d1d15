// What a power loss during a save may leave on the disk. The system calls of
// real saves are recorded (strace, with every byte written), and every state
// a crash after any of them can leave is built from that record under two
// models of the disk, with 4 KiB and 512-byte units:
//   - in order: the calls since the last sync reach the disk in the order
//     made, the last one perhaps only in part (some of its units);
//   - worst case: any subset of the units written since the file's last
//     sync, each at any of the versions it passed through.
// In both, a folder's entries (creations, renames, removals) reach the disk
// in order, but independently of the files' bytes, all of them by the time
// the folder is synced, and a file's bytes all by the time it is synced. Each state must hold, for
// every value the save changed, its old bytes or its new ones (per unit, for a value that straddles
// two); bytes it did not change as they were; and whenever a value is no longer old, the whole old
// file at the backup's name, when a backup was asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "clisupport.h"
#include "itemfixture.h"
#include "systemcalls.h"
#include "toolrun.h"

namespace tarvoss {
namespace {

using testing::Bytes;
using testing::Call;
using testing::ReadCalls;
using testing::ReadFile;
using testing::RunTool;
using testing::TempDir;
using testing::ToolRun;
using testing::WhyStraceCannotTrace;
using testing::WriteFile;
namespace fs = std::filesystem;

// ---- the record: what a save did to the files of its folder ----

struct Op {
  enum Kind { Write, Sync, Create, Rename, Remove, FolderSync } kind;
  int file = -1;  // Write, Sync, Create: which file (an index into the files)
  std::size_t offset = 0;
  Bytes bytes;           // Write
  std::string from, to;  // Create (to), Rename, Remove (from): names in the folder
};

struct Record {
  std::map<std::string, int> names;  // the folder's entries before the save
  std::vector<Bytes> files;          // the files' bytes before the save (new ones: empty)
  std::vector<Op> ops;
};

bool HasFlag(const Call& call, const char* flag) {
  return call.arguments.find(flag) != std::string::npos;
}

// The files of `folder` before the save.
Record Before(const fs::path& folder) {
  Record record;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    record.names[entry.path().filename().string()] = static_cast<int>(record.files.size());
    record.files.push_back(ReadFile(entry.path()));
  }
  return record;
}

// Adds the calls that touched `folder` or a file in it, as operations on
// its files; files outside it are not followed.
void AddCalls(Record& record, const std::vector<Call>& calls, const fs::path& folder) {
  std::map<std::string, int> now = record.names;  // the names as the save goes on
  std::map<long, int> fileOf;                     // open descriptors of files in the folder
  std::vector<long> folderFds;
  const auto inFolder = [&](const std::string& path) -> std::optional<std::string> {
    const fs::path p(path);
    if (p.parent_path() != folder) return std::nullopt;
    return p.filename().string();
  };
  for (const Call& call : calls) {
    if (call.result < 0) continue;
    const std::string path = call.paths.empty() ? "" : call.paths.front();
    if (testing::IsOpen(call)) {
      if (fs::path(path) == folder && HasFlag(call, "O_DIRECTORY")) {
        folderFds.push_back(call.result);
      } else if (const auto name = inFolder(path)) {
        if (!now.contains(*name) && HasFlag(call, "O_CREAT")) {
          now[*name] = static_cast<int>(record.files.size());
          record.files.push_back({});
          record.ops.push_back({Op::Create, now[*name], 0, {}, "", *name});
        }
        if (now.contains(*name)) fileOf[call.result] = now[*name];
      }
    } else if (call.name == "close") {
      fileOf.erase(call.fd);
      folderFds.erase(std::remove(folderFds.begin(), folderFds.end(), call.fd), folderFds.end());
    } else if (testing::IsWrite(call) && fileOf.contains(call.fd)) {
      EXPECT_EQ(call.name, "pwrite64") << "a write at no given place: " << call.arguments;
      const std::string& data = call.paths.at(0);
      const std::size_t last = call.arguments.rfind(", ");
      const auto offset = std::strtoull(call.arguments.c_str() + last + 2, nullptr, 10);
      Bytes bytes(data.begin(), data.begin() + call.result);
      record.ops.push_back({Op::Write, fileOf[call.fd], offset, bytes, "", ""});
    } else if (testing::IsSync(call)) {
      if (fileOf.contains(call.fd))
        record.ops.push_back({Op::Sync, fileOf[call.fd], 0, {}, "", ""});
      if (std::find(folderFds.begin(), folderFds.end(), call.fd) != folderFds.end()) {
        record.ops.push_back({Op::FolderSync, -1, 0, {}, "", ""});
      }
    } else if (testing::IsRename(call) && call.paths.size() == 2) {
      const auto from = inFolder(call.paths[0]);
      const auto to = inFolder(call.paths[1]);
      if (from && to && now.contains(*from)) {
        now[*to] = now[*from];
        now.erase(*from);
        record.ops.push_back({Op::Rename, -1, 0, {}, *from, *to});
      }
    } else if (call.name.rfind("unlink", 0) == 0) {
      if (const auto name = inFolder(path); name && now.contains(*name)) {
        now.erase(*name);
        record.ops.push_back({Op::Remove, -1, 0, {}, *name, ""});
      }
    }
  }
}

// ---- the states a crash may leave ----

enum class Model { InOrder, WorstCase };

// One unit of one file written since that file's last sync: the versions it
// passed through, the first as the disk last surely held it.
struct PendingUnit {
  int file;
  std::size_t start;
  std::vector<Bytes> versions;  // the unit's bytes (as long as the file then was)
};

void Put(Bytes& file, std::size_t offset, const Bytes& bytes) {
  if (file.size() < offset + bytes.size()) file.resize(offset + bytes.size());
  std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(offset));
}

Bytes UnitOf(const Bytes& file, std::size_t start, std::size_t unit) {
  if (start >= file.size()) return {};
  const std::size_t end = std::min(file.size(), start + unit);
  return Bytes(file.begin() + static_cast<std::ptrdiff_t>(start),
               file.begin() + static_cast<std::ptrdiff_t>(end));
}

struct DiskState {
  std::map<std::string, int> names;
  std::vector<Bytes> files;
};

// Calls `visit` with every state a crash right after the first `done`
// operations may leave.
template <class Visit>
void CrashStates(const Record& record, std::size_t done, Model model, std::size_t unit,
                 Visit&& visit) {
  // What the disk surely holds (everything up to each file's and the
  // folder's last sync), what the system held, and the names' changes since
  // the folder's last sync.
  std::vector<Bytes> durable = record.files;
  std::vector<Bytes> current = record.files;
  std::vector<std::vector<std::size_t>> writesSinceSync(record.files.size());
  std::map<std::string, int> durableNames = record.names;
  std::vector<const Op*> nameOps;
  std::vector<std::size_t> orderSinceBarrier;  // for InOrder: the writes since any sync
  for (std::size_t i = 0; i < done; ++i) {
    const Op& op = record.ops[i];
    switch (op.kind) {
      case Op::Write:
        Put(current[static_cast<std::size_t>(op.file)], op.offset, op.bytes);
        writesSinceSync[static_cast<std::size_t>(op.file)].push_back(i);
        orderSinceBarrier.push_back(i);
        break;
      case Op::Sync:
        durable[static_cast<std::size_t>(op.file)] = current[static_cast<std::size_t>(op.file)];
        writesSinceSync[static_cast<std::size_t>(op.file)].clear();
        std::erase_if(orderSinceBarrier,
                      [&](std::size_t w) { return record.ops[w].file == op.file; });
        break;
      case Op::Create:
      case Op::Rename:
      case Op::Remove:
        nameOps.push_back(&op);
        break;
      case Op::FolderSync:
        for (const Op* pending : nameOps) {
          if (pending->kind == Op::Create) durableNames[pending->to] = pending->file;
          if (pending->kind == Op::Rename) {
            durableNames[pending->to] = durableNames[pending->from];
            durableNames.erase(pending->from);
          }
          if (pending->kind == Op::Remove) durableNames.erase(pending->from);
        }
        nameOps.clear();
        break;
    }
  }
  // The names: any prefix of their changes since the folder's last sync.
  std::vector<std::map<std::string, int>> nameStates = {durableNames};
  for (const Op* op : nameOps) {
    auto next = nameStates.back();
    if (op->kind == Op::Create) next[op->to] = op->file;
    if (op->kind == Op::Rename) {
      next[op->to] = next[op->from];
      next.erase(op->from);
    }
    if (op->kind == Op::Remove) next.erase(op->from);
    nameStates.push_back(std::move(next));
  }

  // The bytes, of the files the item file's or the backup's name may lead to
  // (a temporary copy is synced before it is renamed): the others' do not
  // matter.
  std::vector<bool> named(record.files.size(), false);
  for (const auto& names : nameStates) {
    for (const char* name : {"item.def", "item.bak"}) {
      if (const auto entry = names.find(name); entry != names.end()) {
        named[static_cast<std::size_t>(entry->second)] = true;
      }
    }
  }
  std::erase_if(orderSinceBarrier, [&](std::size_t w) {
    return !named[static_cast<std::size_t>(record.ops[w].file)];
  });
  std::vector<std::vector<Bytes>> fileStates;
  if (model == Model::WorstCase) {
    std::vector<PendingUnit> units;
    for (std::size_t f = 0; f < record.files.size(); ++f) {
      if (!named[f]) continue;
      std::map<std::size_t, PendingUnit> touched;
      Bytes file = durable[f];
      for (const std::size_t w : writesSinceSync[f]) {
        const Op& op = record.ops[w];
        for (std::size_t start = op.offset / unit * unit; start < op.offset + op.bytes.size();
             start += unit) {
          if (!touched.contains(start)) {
            touched[start] = {static_cast<int>(f), start, {UnitOf(file, start, unit)}};
          }
        }
        Put(file, op.offset, op.bytes);
        for (std::size_t start = op.offset / unit * unit; start < op.offset + op.bytes.size();
             start += unit) {
          touched[start].versions.push_back(UnitOf(file, start, unit));
        }
      }
      for (auto& [start, pending] : touched) units.push_back(std::move(pending));
    }
    // Every combination of the units' versions.
    std::vector<std::size_t> pick(units.size(), 0);
    for (;;) {
      std::vector<Bytes> files = durable;
      for (std::size_t u = 0; u < units.size(); ++u) {
        Put(files[static_cast<std::size_t>(units[u].file)], units[u].start,
            units[u].versions[pick[u]]);
      }
      fileStates.push_back(std::move(files));
      std::size_t u = 0;
      while (u < units.size() && ++pick[u] == units[u].versions.size()) pick[u++] = 0;
      if (u == units.size()) break;
    }
  } else {
    // The writes since the last sync in order: a prefix whole, the next one
    // in part, unit by unit from its start.
    for (std::size_t whole = 0; whole <= orderSinceBarrier.size(); ++whole) {
      std::vector<Bytes> files = durable;
      for (std::size_t w = 0; w < whole; ++w) {
        const Op& op = record.ops[orderSinceBarrier[w]];
        Put(files[static_cast<std::size_t>(op.file)], op.offset, op.bytes);
      }
      fileStates.push_back(files);
      if (whole == orderSinceBarrier.size()) break;
      const Op& next = record.ops[orderSinceBarrier[whole]];
      for (std::size_t end = (next.offset / unit + 1) * unit; end < next.offset + next.bytes.size();
           end += unit) {
        std::vector<Bytes> torn = files;
        const Bytes part(next.bytes.begin(),
                         next.bytes.begin() + static_cast<std::ptrdiff_t>(end - next.offset));
        Put(torn[static_cast<std::size_t>(next.file)], next.offset, part);
        fileStates.push_back(std::move(torn));
      }
    }
  }
  for (const auto& names : nameStates) {
    for (const auto& files : fileStates) visit(DiskState{names, files});
  }
}

// ---- the checks ----

struct Saved {
  std::string name;
  std::vector<std::string> args;  // after the tool's name; the item file and table as placed
  bool backup = false;
};

struct Verdict {
  std::size_t states = 0;
  std::size_t lostBoth = 0;    // old values gone, and no whole backup
  std::size_t mixedValue = 0;  // a value neither old nor new
  std::size_t straddlingMixed = 0;
  std::size_t otherBytes = 0;  // a byte the save did not change, changed
};

struct ValueBytes {
  std::size_t start, end;
};

// The values the save changed: the bytes that differ, taken by field.
std::vector<ValueBytes> ChangedValues(const Bytes& before, const Bytes& after) {
  std::vector<ValueBytes> values;
  for (std::size_t record = 0; record < 35; ++record) {
    for (const FieldInfo& info : EditedFields) {
      const std::size_t start = testing::At(record, testing::FieldAt(info.field));
      const std::size_t width = testing::FieldWidth(info.field);
      if (!std::equal(before.begin() + static_cast<std::ptrdiff_t>(start),
                      before.begin() + static_cast<std::ptrdiff_t>(start + width),
                      after.begin() + static_cast<std::ptrdiff_t>(start))) {
        values.push_back({start, start + width});
      }
    }
  }
  return values;
}

Verdict Replay(const Record& record, Model model, std::size_t unit, const Bytes& before,
               const Bytes& after, bool backupAsked) {
  const std::vector<ValueBytes> values = ChangedValues(before, after);
  const auto isChanged = [&](std::size_t b) {
    return std::any_of(values.begin(), values.end(),
                       [&](const ValueBytes& v) { return b >= v.start && b < v.end; });
  };
  const auto same = [](const Bytes& a, const Bytes& b, std::size_t from, std::size_t to) {
    return a.size() >= to && b.size() >= to &&
           std::equal(a.begin() + static_cast<std::ptrdiff_t>(from),
                      a.begin() + static_cast<std::ptrdiff_t>(to),
                      b.begin() + static_cast<std::ptrdiff_t>(from));
  };
  Verdict verdict;
  for (std::size_t done = 0; done <= record.ops.size(); ++done) {
    CrashStates(record, done, model, unit, [&](const DiskState& state) {
      ++verdict.states;
      const auto item = state.names.find("item.def");
      if (item == state.names.end()) {
        ++verdict.lostBoth;  // no item file at all
        return;
      }
      const Bytes& file = state.files[static_cast<std::size_t>(item->second)];
      bool allOld = file.size() == before.size();
      for (std::size_t b = 0; b < before.size() && b < file.size(); ++b) {
        if (!isChanged(b) && file[b] != before[b]) ++verdict.otherBytes;
      }
      for (const ValueBytes& v : values) {
        const bool old = same(file, before, v.start, v.end);
        allOld = allOld && old;
        if (old || same(file, after, v.start, v.end)) continue;
        // Straddling two units: each part old or new.
        const std::size_t cut = (v.start / unit + 1) * unit;
        if (cut < v.end) {
          const bool first = same(file, before, v.start, cut) || same(file, after, v.start, cut);
          const bool second = same(file, before, cut, v.end) || same(file, after, cut, v.end);
          if (first && second) {
            ++verdict.straddlingMixed;
            continue;
          }
        }
        ++verdict.mixedValue;
      }
      if (!allOld && backupAsked) {
        const auto backup = state.names.find("item.bak");
        if (backup == state.names.end() ||
            state.files[static_cast<std::size_t>(backup->second)] != before) {
          ++verdict.lostBoth;
        }
      }
    });
  }
  return verdict;
}

std::string Show(const Verdict& v) {
  std::ostringstream text;
  text << v.states << " states: " << v.lostBoth << " lose the old values and the backup, "
       << v.mixedValue << " hold a value neither old nor new, " << v.otherBytes
       << " bytes changed that the save did not change, " << v.straddlingMixed
       << " hold a value straddling two units in part old, in part new";
  return text.str();
}

// Record 27's Object, bytes 5112 to 5127, straddles the 512-byte sector
// boundary at 5120: a power loss may keep half of a new Object.
TEST(PowerLossTest, EveryStateHoldsEachValueOldOrNewAndNeverLosesBothOldValuesAndBackup) {
  if (const auto why = WhyStraceCannotTrace()) GTEST_SKIP() << *why;
  TempDir dir;
  const fs::path item = dir / "item.def";
  const fs::path backup = dir / "item.bak";
  const fs::path table = dir / "table.csv";
  const Bytes original = testing::WeaponFileBytes([](std::uint32_t, examples::WeaponValues&) {});
  const std::string tableText =
      "Index,Object,RoundsPerClip,Damage\n4,knife.4ds,9,30.5\n27,straddling.4ds,7,2\n";
  const Saved saves[] = {
      {"set", {"set", item.string(), "4", "Damage=30.5", "RoundsPerClip=9"}, false},
      {"set --backup",
       {"set", item.string(), "4", "Damage=30.5", "RoundsPerClip=9", "--backup"},
       true},
      {"apply", {"apply", item.string(), table.string()}, false},
      {"apply --backup", {"apply", item.string(), table.string(), "--backup"}, true},
  };
  std::size_t straddled = 0;
  for (const Saved& save : saves) {
    SCOPED_TRACE(save.name);
    for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
    WriteFile(item, original);
    WriteFile(backup, testing::PatternBytes(400, 3));  // an older backup, of another file
    if (save.args[0] == "apply") WriteFile(table, Bytes(tableText.begin(), tableText.end()));
    const auto log = dir / "strace.log";
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string noLeakCheck =
        "ASAN_OPTIONS=" + std::string(sanitizer ? sanitizer : "") + ":detect_leaks=0";
    Record record = Before(dir.path());
    const ToolRun run = RunTool(save.args, dir.path(),
                                {"",
                                 "",
                                 {"env", noLeakCheck, "strace", "-f", "-xx", "-s", "1048576", "-e",
                                  "trace=openat,open,creat,write,pwrite64,fsync,fdatasync,"
                                  "rename,renameat,renameat2,close,unlink,unlinkat",
                                  "-o", log.string()}});
    ASSERT_EQ(run.status, 0) << run.err;
    const Bytes saved = ReadFile(item);
    ASSERT_NE(saved, original);
    AddCalls(record, ReadCalls(log), dir.path());
    ASSERT_FALSE(record.ops.empty());

    for (const Model model : {Model::InOrder, Model::WorstCase}) {
      for (const std::size_t unit : {std::size_t{4096}, std::size_t{512}}) {
        SCOPED_TRACE((model == Model::InOrder ? "in order, " : "worst case, ") +
                     std::to_string(unit) + "-byte units");
        const Verdict verdict = Replay(record, model, unit, original, saved, save.backup);
        std::cout << save.name << ", " << (model == Model::InOrder ? "in order" : "worst case")
                  << ", " << unit << ": " << Show(verdict) << '\n';
        EXPECT_GT(verdict.states, record.ops.size());
        EXPECT_EQ(verdict.lostBoth, 0u) << Show(verdict);
        EXPECT_EQ(verdict.mixedValue, 0u) << Show(verdict);
        EXPECT_EQ(verdict.otherBytes, 0u) << Show(verdict);
        straddled += verdict.straddlingMixed;
      }
    }

    // The barrier that makes this hold: without the folder's sync between
    // the backup's rename and the first write, the disk may keep new values
    // while the rename is lost.
    if (save.backup) {
      Record unsynced = record;
      std::erase_if(unsynced.ops, [](const Op& op) { return op.kind == Op::FolderSync; });
      const Verdict verdict = Replay(unsynced, Model::WorstCase, 4096, original, saved, true);
      EXPECT_GT(verdict.lostBoth, 0u) << "without the folder's sync: " << Show(verdict);
    }
  }
  EXPECT_GT(straddled, 0u) << "record 27's Object, straddling a 512-byte unit, is never torn";
}

}  // namespace
}  // namespace tarvoss
