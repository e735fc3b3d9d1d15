// Item-file bytes into the loader and into list: a file loads exactly when
// it holds 35 whole records, each record is the file's bytes at its place,
// and list shows whatever loads.

#include <algorithm>

#include "fuzzsupport.h"
#include "itemfile/layout.h"
#include "itemfile/loader.h"
#include "recordoffsets.h"

using namespace tarvoss;
using namespace tarvoss::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = RunFolder() / "item.def";
  WriteFile(path, Bytes(data, data + size));
  const auto loaded = LoadItemFile(path);
  const bool whole = size >= testing::WeaponsEnd;
  Check(loaded.ok() == whole, "a file loads exactly when it holds 35 whole records",
        std::to_string(size) + " bytes");
  if (!loaded) {
    Check(loaded.error() == LoadError::TooShort, "a short file is too short");
  } else {
    const ItemFile& items = loaded.value();
    Check(items.Records.size() == testing::FixtureWeaponCount &&
              items.RecordOffsets.size() == items.Records.size(),
          "35 records are loaded");
    for (std::size_t r = 0; r < items.Records.size(); ++r) {
      const auto offset = static_cast<std::size_t>(items.RecordOffsets[r]);
      Check(offset == testing::At(r, 0), "records lie back to back");
      Check(std::equal(items.Records[r].bytes.begin(), items.Records[r].bytes.end(), data + offset),
            "a record is the file's bytes at its place", std::to_string(r));
    }
  }
  for (const char* format : {"table", "csv", "json"}) {
    const ToolRun list = RunTool({"list", path.string(), "--format", format});
    Check(list.status == (whole ? 0 : 2), "list shows exactly the files that load",
          std::string(format) + "\n" + list.err);
  }
  return 0;
}
