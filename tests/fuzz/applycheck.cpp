#include "applycheck.h"

#include <algorithm>
#include <sstream>
#include <string_view>
#include <vector>

#include "fuzzsupport.h"
#include "itemfile/layout.h"
#include "recordoffsets.h"

namespace tarvoss::fuzz {

namespace {

std::string Explain(const ToolRun& run) {
  return "status " + std::to_string(run.status) + "\nout:\n" + run.out + "err:\n" + run.err;
}

// The lines of the report between the first and the last (the dry run's
// "read ..." line, with the line naming the figure columns it ignores after
// it when the table has some, and its "dry run: nothing written").
std::string Inner(const std::string& out) {
  std::size_t first = out.find('\n');
  if (first != std::string::npos &&
      out.compare(first + 1, 46, "ignored, as figures computed from the values: ") == 0) {
    first = out.find('\n', first + 1);
  }
  const std::size_t last = out.rfind('\n', out.size() - 2);
  if (first == std::string::npos || last == std::string::npos || last < first) return "";
  return out.substr(first + 1, last - first);
}

// Which bytes of the file a report of changes allows to differ: every
// reported field of every reported record.
std::vector<bool> ReportedBytes(const std::string& report, std::size_t fileSize) {
  std::vector<bool> allowed(fileSize, false);
  std::istringstream lines(report);
  long record = -1;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("record ", 0) == 0) {
      record = std::strtol(line.c_str() + 7, nullptr, 10);
      continue;
    }
    if (line.rfind("  ", 0) != 0 || record < 0 || record >= RecordCount) continue;
    const std::string_view name = std::string_view(line).substr(2, line.find(':') - 2);
    for (const FieldInfo& info : EditedFields) {
      if (info.name != name) continue;
      const auto start =
          testing::At(static_cast<std::size_t>(record), testing::FieldAt(info.field));
      const auto width = testing::FieldWidth(info.field);
      for (std::size_t b = start; b < start + width && b < fileSize; ++b) allowed[b] = true;
    }
  }
  return allowed;
}

void CheckUnchangedByItsOwnList(const std::string& item, const std::string& format,
                                bool figures = false) {
  std::vector<std::string> args = {"list", item, "--format", format};
  if (figures) args.push_back("--figures");
  const ToolRun list = RunTool(args);
  Check(list.status == 0, "the result lists", Explain(list));
  const auto table = RunFolder() / ("listed." + format);
  WriteFile(table, Bytes(list.out.begin(), list.out.end()));
  const Bytes before = ReadFile(item);
  const ToolRun again = RunTool({"apply", item, table.string()});
  Check(again.status == 0 && again.out == "nothing to change\n",
        "the list of the result applied unchanged changes nothing", format + "\n" + Explain(again));
  Check(ReadFile(item) == before, "the list of the result applied unchanged writes nothing",
        format);
}

}  // namespace

void CheckApply(const std::uint8_t* data, std::size_t size, const std::string& name) {
  const auto item = (RunFolder() / "item.def").string();
  const auto table = (RunFolder() / name).string();
  const Bytes& original = DemoFile();
  WriteFile(item, original);
  WriteFile(table, Bytes(data, data + size));

  const ToolRun dry = RunTool({"apply", item, table, "--dry-run"});
  Check(ReadFile(item) == original, "a dry run writes nothing", Explain(dry));
  const ToolRun real = RunTool({"apply", item, table});
  const Bytes result = ReadFile(item);
  Check(dry.status == real.status && dry.err == real.err, "a dry run and a real apply end alike",
        "dry run:\n" + Explain(dry) + "apply:\n" + Explain(real));
  if (real.status != 0) {
    Check(result == original, "a refusal writes nothing", Explain(real));
    return;
  }
  Check(real.status == 0 && real.err.empty(), "a success says nothing on standard error",
        Explain(real));
  if (real.out == "nothing to change\n") {
    Check(dry.out.ends_with("\nnothing to change\n"), "a dry run and a real apply end alike",
          Explain(dry));
    Check(result == original, "nothing to change writes nothing");
  } else {
    Check(Inner(dry.out) == real.out, "a dry run reports what the apply writes",
          "dry run:\n" + dry.out + "apply:\n" + real.out);
    Check(result.size() == original.size(), "a save keeps the file's length");
    const std::vector<bool> allowed = ReportedBytes(real.out, result.size());
    for (std::size_t b = 0; b < result.size(); ++b) {
      Check(result[b] == original[b] || allowed[b], "a save changes only the values it reports",
            "byte " + std::to_string(b) + "\n" + real.out);
    }
    Check(result != original, "a reported change is written", real.out);
  }
  CheckUnchangedByItsOwnList(item, "csv");
  CheckUnchangedByItsOwnList(item, "json");
  CheckUnchangedByItsOwnList(item, "csv", true);
}

}  // namespace tarvoss::fuzz
