#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fieldtexts.h"
#include "loader.h"
#include "osfile.h"
#include "outputsyntax.h"
#include "paths.h"
#include "recorddiff.h"
#include "report.h"
#include "subcommands.h"
#include "textsafety.h"

namespace tarvoss::cli {

namespace {

// The bytes after the 35 records: where they first differ, length included.
struct RestDiff {
  std::uintmax_t firstDifference = 0;
  std::uintmax_t sizeA = 0;
  std::uintmax_t sizeB = 0;
};

// An item file open for reading, its weapon records read through it, so
// that the bytes after them come from the very file the records did.
struct OpenedFile {
  std::string path;  // as the user gave it
  os::File file;
  ItemFile items;
};

Result<OpenedFile, Failure> OpenForDiff(const std::string& path) {
  const auto failed = [&path](LoadError error) {
    return Failure{std::string(LoadErrorPhrase(error)) + path};
  };
  auto file = OpenItemFile(PathOfArgument(path));
  if (!file) return failed(file.error());
  auto items = ReadItemFile(file.value());
  if (!items) return failed(items.error());
  return OpenedFile{path, std::move(file).value(), std::move(items).value()};
}

// Reads the piece of the file that starts at `size` and adds its length to
// `size`; the piece is shorter than the buffer once the file has ended.
Result<std::span<const std::uint8_t>, Failure> NextPiece(const OpenedFile& opened,
                                                         std::uintmax_t& size,
                                                         std::vector<std::uint8_t>& buffer) {
  const auto got = opened.file.ReadAt(static_cast<std::int64_t>(size), buffer);
  if (!got) return Failure{"unable to read file " + opened.path};
  size += *got;
  return std::span<const std::uint8_t>(buffer.data(), *got);
}

// Compares what follows the weapon records, reading both files to their
// ends for their sizes; nothing when it is the same.
Result<std::optional<RestDiff>, Failure> CompareRest(const OpenedFile& a, const OpenedFile& b) {
  std::vector<std::uint8_t> bufferA(1 << 16), bufferB(1 << 16);
  std::uintmax_t sizeA = WeaponBytes;
  std::uintmax_t sizeB = WeaponBytes;
  std::optional<std::uintmax_t> firstDifference;
  for (bool ended = false; !ended;) {
    // Until the first difference both are read in step; after it only the
    // sizes are wanted.
    const bool inStep = sizeA == sizeB;
    const std::uintmax_t position = sizeA;
    const auto pieceA = NextPiece(a, sizeA, bufferA);
    if (!pieceA) return pieceA.error();
    const auto pieceB = NextPiece(b, sizeB, bufferB);
    if (!pieceB) return pieceB.error();
    const std::span<const std::uint8_t> x = pieceA.value();
    const std::span<const std::uint8_t> y = pieceB.value();
    if (!firstDifference && inStep) {
      const std::size_t common = std::min(x.size(), y.size());
      const auto at = static_cast<std::size_t>(
          std::mismatch(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(common), y.begin())
              .first -
          x.begin());
      if (at < common || x.size() != y.size()) firstDifference = position + at;
    }
    ended = x.size() < bufferA.size() && y.size() < bufferB.size();
  }
  if (!firstDifference) return std::optional<RestDiff>();
  return std::optional<RestDiff>(RestDiff{*firstDifference, sizeA, sizeB});
}

// "3, 5-9, 12"
std::string Ranges(const std::vector<int>& positions) {
  std::string text;
  for (std::size_t i = 0; i < positions.size();) {
    std::size_t last = i;
    while (last + 1 < positions.size() && positions[last + 1] == positions[last] + 1) ++last;
    if (!text.empty()) text += ", ";
    text += FieldText(positions[i]);
    if (last > i) {
      text += '-';
      text += FieldText(positions[last]);
    }
    i = last + 1;
  }
  return text;
}

// The records a diff compared: Records[diff.index] of each file.
struct Compared {
  const ItemFile& a;
  const ItemFile& b;
  const WeaponRecord& A(const RecordDiff& diff) const { return At(a, diff); }
  const WeaponRecord& B(const RecordDiff& diff) const { return At(b, diff); }
  static const WeaponRecord& At(const ItemFile& items, const RecordDiff& diff) {
    return items.Records.at(static_cast<std::size_t>(diff.index));
  }
};

void WriteRecordTable(const RecordDiff& diff, const Compared& compared, std::ostream& out) {
  const WeaponRecord& a = compared.A(diff);
  const WeaponRecord& b = compared.B(diff);
  out << RecordHeading(diff.index, a) << '\n';
  if (diff.nameDiffers) {
    out << "  Name: " << Quoted(NameText(a)) << " -> " << Quoted(NameText(b)) << '\n';
  }
  for (const Field field : diff.fields) {
    out << ChangeLine(field, a, b) << '\n';
  }
  for (const StaleBytes& stale : diff.stale) {
    out << "  " << stale.field << ": bytes after the text differ at " << Ranges(stale.positions)
        << '\n';
  }
  for (const int word : diff.words) {
    out << "  word " << word << ": " << Hex32(WordAt(a, word)) << " -> " << Hex32(WordAt(b, word))
        << '\n';
  }
}

void WriteTable(const std::vector<RecordDiff>& records, const Compared& compared,
                const std::optional<RestDiff>& rest, std::ostream& out) {
  for (const RecordDiff& diff : records) WriteRecordTable(diff, compared, out);
  if (rest) {
    out << "after the weapon records: first difference at byte " << rest->firstDifference
        << " (sizes " << rest->sizeA << " and " << rest->sizeB << ")\n";
  }
}

// Items of a JSON array, separated by ", ".
template <class Items, class Render>
std::string JsonArray(const Items& items, Render render) {
  return '[' + Join(items, render) + ']';
}

std::string JsonChange(std::string_view field, const std::string& a, const std::string& b) {
  return "{\"field\": " + JsonString(field) + ", \"a\": " + a + ", \"b\": " + b + '}';
}

std::string RecordJson(const RecordDiff& diff, const Compared& compared) {
  const WeaponRecord& a = compared.A(diff);
  const WeaponRecord& b = compared.B(diff);
  std::vector<std::string> fields;
  if (diff.nameDiffers) {
    fields.push_back(JsonChange("Name", JsonString(NameText(a)), JsonString(NameText(b))));
  }
  for (const Field field : diff.fields) {
    fields.push_back(JsonChange(InfoOf(field).name, JsonLiteral(JsonValueOf(a, field)),
                                JsonLiteral(JsonValueOf(b, field))));
  }
  const auto number = [](auto value) { return std::to_string(value); };
  const auto stale = JsonArray(diff.stale, [&](const StaleBytes& s) {
    return "{\"field\": " + JsonString(s.field) +
           ", \"positions\": " + JsonArray(s.positions, number) + '}';
  });
  const auto words = JsonArray(diff.words, [&](int word) {
    return "{\"word\": " + number(word) + ", \"a\": " + number(WordAt(a, word)) +
           ", \"b\": " + number(WordAt(b, word)) + '}';
  });
  return "{\"Index\": " + number(diff.index) + ", \"Name\": " + JsonString(NameText(a)) +
         ", \"fields\": " + JsonArray(fields, [](const std::string& f) { return f; }) +
         ", \"staleBytes\": " + stale + ", \"words\": " + words + '}';
}

void WriteJson(const std::vector<RecordDiff>& records, const Compared& compared,
               const std::optional<RestDiff>& rest, std::ostream& out) {
  const bool equal = records.empty() && !rest;
  out << "{\n  \"equal\": " << (equal ? "true" : "false") << ",\n  \"records\": [";
  for (std::size_t i = 0; i < records.size(); ++i) {
    out << (i == 0 ? "\n" : ",\n") << "    " << RecordJson(records[i], compared);
  }
  out << (records.empty() ? "" : "\n  ") << "],\n  \"rest\": ";
  if (rest) {
    out << "{\"firstDifference\": " << rest->firstDifference << ", \"sizes\": [" << rest->sizeA
        << ", " << rest->sizeB << "]}";
  } else {
    out << "null";
  }
  out << "\n}\n";
}

}  // namespace

Outcome DiffCommand(const DiffArguments& args, Console& console) {
  std::ostream& out = console.out;
  const auto a = OpenForDiff(args.fileA);
  if (!a) return a.error();
  const auto b = OpenForDiff(args.fileB);
  if (!b) return b.error();
  const auto rest = CompareRest(a.value(), b.value());
  if (!rest) return rest.error();

  const std::vector<RecordDiff> records =
      DifferingRecords(a.value().items.Records, b.value().items.Records);
  const Compared compared{a.value().items, b.value().items};
  if (args.format == Format::Json) {
    WriteJson(records, compared, rest.value(), out);
  } else {
    WriteTable(records, compared, rest.value(), out);
  }
  return records.empty() && !rest.value() ? ExitSuccess : ExitDiffer;
}

}  // namespace tarvoss::cli
