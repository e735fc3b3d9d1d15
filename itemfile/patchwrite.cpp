/*
 * Turns a comparison of two sets of weapon records into patch text in JSON. PatchJson writes the
 * outer object and calls RecordJson for each differing record, which takes the values from both
 * sides through the diff's fields, stale positions and words. The text is built by hand, so names
 * and texts pass through JsonString before they are joined in.
 */
#include "itemfile/patchwrite.h"

#include <string>

#include "itemfile/fieldtexts.h"
#include "itemfile/jsontext.h"
#include "itemfile/patch.h"
#include "itemfile/textsafety.h"

namespace tarvoss {

namespace {

// Items of a JSON array, separated by ", ".
template <class Items, class Render>
std::string JsonArray(const Items& items, Render render) {
  return '[' + Join(items, render) + ']';
}

// Only `field` is quoted here: `a` and `b` must already be JSON, since they are inserted as they
// stand.
std::string JsonChange(std::string_view field, const std::string& a, const std::string& b) {
  return "{\"field\": " + JsonString(field) + ", \"a\": " + a + ", \"b\": " + b + '}';
}

std::string RecordJson(const RecordDiff& diff, const WeaponRecord& a, const WeaponRecord& b) {
  std::vector<std::string> fields;
  if (diff.nameDiffers) {
    fields.push_back(JsonChange("Name", JsonString(NameText(a)), JsonString(NameText(b))));
  }
  for (const Field field : diff.fields) {
    fields.push_back(JsonChange(InfoOf(field).name, JsonLiteral(JsonValueOf(a, field)),
                                JsonLiteral(JsonValueOf(b, field))));
  }
  // Taking `auto` lets one function print the signed index and positions as well as the unsigned
  // words.
  const auto number = [](auto value) { return std::to_string(value); };
  const auto stale = JsonArray(diff.stale, [&](const StaleBytes& s) {
    return "{\"field\": " + JsonString(s.field) +
           ", \"positions\": " + JsonArray(s.positions, number) + '}';
  });
  const auto words = JsonArray(diff.words, [&](int word) {
    return "{\"word\": " + number(word) + ", \"a\": " + number(WordAt(a, word)) +
           ", \"b\": " + number(WordAt(b, word)) + '}';
  });
  // "Name" holds side a's name even when the names differ; b's name then appears only in the
  // "Name" entry of "fields".
  return "{\"Index\": " + number(diff.index) + ", \"Name\": " + JsonString(NameText(a)) +
         ", \"fields\": " + JsonArray(fields, [](const std::string& f) { return f; }) +
         ", \"staleBytes\": " + stale + ", \"words\": " + words + '}';
}

}  // namespace

// The version of this form and the files compared come first. Integers by
// std::to_string, never a stream's locale.
std::string PatchJson(const PatchSide& a, const PatchSide& b,
                      const std::vector<RecordDiff>& records, const std::optional<RestDiff>& rest) {
  const bool equal = records.empty() && !rest;
  std::string out = "{\n  \"version\": " + std::to_string(PatchVersion) +
                    ",\n  \"files\": {\"a\": " + JsonString(a.name) +
                    ", \"b\": " + JsonString(b.name) +
                    "},\n  \"equal\": " + (equal ? "true" : "false") + ",\n  \"records\": [";
  for (std::size_t i = 0; i < records.size(); ++i) {
    // A negative index becomes a huge one in this cast, so at() throws for it as for one past the
    // end of either side.
    const auto at = static_cast<std::size_t>(records[i].index);
    // The line break goes before each record, so no comma trails the last one, and an empty list
    // stays "[]".
    out += (i == 0 ? "\n" : ",\n");
    out += "    " + RecordJson(records[i], a.records.at(at), b.records.at(at));
  }
  out += records.empty() ? "" : "\n  ";
  out += "],\n  \"rest\": ";
  if (rest) {
    out += "{\"firstDifference\": " + std::to_string(rest->firstDifference) + ", \"sizes\": [" +
           std::to_string(rest->sizeA) + ", " + std::to_string(rest->sizeB) + "]}";
  } else {
    out += "null";
  }
  return out + "\n}\n";
}

}  // namespace tarvoss
