#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "fieldtexts.h"
#include "itemload.h"
#include "outputsyntax.h"
#include "saving.h"
#include "subcommands.h"
#include "tablecolumns.h"
#include "tableinput.h"
#include "textsafety.h"
#include "valueinput.h"

namespace tarvoss::cli {

namespace {

// Far more than list writes for 35 records; a larger file is no such table,
// and is not read into memory whole.
constexpr std::size_t LargestTable = std::size_t{16} << 20;

// One row's cells by meaning; nullopt where the row has no such column, or
// (in JSON) null.
struct RowCells {
  bool hasIndex = false;
  std::optional<std::string> index;
  bool hasName = false;
  std::optional<std::string> name;
  std::array<std::optional<std::string>, EditedFields.size()> values;
  std::array<std::optional<std::string>, EditedFields.size()> captions;
};

std::size_t Slot(Field field) { return static_cast<std::size_t>(field); }

// The reader has checked the names: each is a known column, none twice.
// The cells are moved out of the row, which is not kept: a long cell is
// held once.
Result<RowCells, std::string> CellsOf(TableRow& row) {
  RowCells cells;
  for (std::size_t c = 0; c < row.columns.size(); ++c) {
    const std::string& name = row.columns[c];
    const auto column = ColumnNamed(name);
    if (!column) continue;
    std::optional<std::string>& value = row.values[c];
    switch (column->kind) {
      case ColumnKind::Index:
        cells.hasIndex = true;
        cells.index = std::move(value);
        break;
      case ColumnKind::Name:
        cells.hasName = true;
        cells.name = std::move(value);
        break;
      case ColumnKind::Value:
        if (!value) return row.place + ", " + name + ": null is no value";
        cells.values[Slot(column->field)] = std::move(value);
        break;
      case ColumnKind::Caption:
        cells.captions[Slot(column->field)] = std::move(value);  // null or empty: no caption
        break;
    }
  }
  return cells;
}

// The decimal marks a table's number cells used.
struct DecimalMarks {
  bool point = false;
  bool comma = false;
};

constexpr std::string_view NoGrouping =
    "turn off the thousands separator in the cell format / export options";

// A number cell as ConvertValue reads it. Where ',' does not separate the
// cells, either mark is a decimal mark (Excel in German writes "190,25",
// pandas with sep=';' "190.25"). A thousands separator is never guessed:
// "1.125" is 1.125, never 1125, and a cell with two marks is refused.
// Why the cell is refused, if it is; a decimal comma becomes a point. JSON
// has no separator ('\0') and "." decimals.
std::optional<std::string> ToDecimalPoint(std::string& text, char separator, DecimalMarks& marks) {
  const auto points = std::count(text.begin(), text.end(), '.');
  const auto commas = std::count(text.begin(), text.end(), ',');
  if (points + commas > 1) {
    return Echo(text) + " has more than one decimal or grouping mark, so a thousands separator (" +
           std::string(NoGrouping) + ")";
  }
  if (commas == 1) {
    const auto after = text.size() - text.find(',') - 1;
    if (separator == '\0') {
      return Echo(text) + " has a decimal comma: JSON numbers take '.' as the decimal mark";
    }
    if (separator == ',') {
      if (after == 3) {
        return Echo(text) + " has a thousands separator: " + std::string(NoGrouping);
      }
      return Echo(text) +
             " has a decimal comma, but ',' separates this table's cells: save it with '.' as "
             "the decimal mark (the language of the numbers: English) or with ';' between cells";
    }
    text[text.find(',')] = '.';
    marks.comma = true;
  }
  if (points == 1) marks.point = true;
  return std::nullopt;
}

// A coded field has two columns: the code and its caption. An empty caption,
// or an empty code beside a caption, leaves the other to give the value;
// both given must name the same code, since taking whichever differs from
// the file would flip between them on every apply of the same table.
Result<std::optional<FieldValue>, std::string> CodedValue(Field field, const RowCells& cells,
                                                          const WeaponRecord& record) {
  const auto& codeText = cells.values[Slot(field)];
  const auto& captionText = cells.captions[Slot(field)];
  const bool hasCaption = captionText && !captionText->empty();
  std::optional<FieldValue> code;
  if (codeText && (!codeText->empty() || !hasCaption)) {
    auto converted = ConvertValue(field, *codeText, record);
    if (!converted) return std::string(InfoOf(field).name) + ": " + converted.error();
    code = std::move(converted).value();
  }
  if (!hasCaption) return code;
  auto caption = ConvertValue(field, *captionText, record);
  if (!caption) return CaptionColumnName(field) + ": " + caption.error();
  if (code && caption.value() != *code) {
    return std::string(InfoOf(field).name) + " " + Echo(*codeText) + " and " +
           CaptionColumnName(field) + " " + Echo(*captionText) +
           " name different codes; edit one column or empty the other";
  }
  return std::optional<FieldValue>(caption.value());
}

// Converts every value of a row; the changes come in the editor's save order.
Result<std::vector<FieldChange>, std::string> ChangesOf(RowCells& cells, const WeaponRecord& record,
                                                        char separator, DecimalMarks& marks) {
  std::vector<FieldChange> changes;
  for (const Field field : SaveOrder) {
    std::optional<FieldValue> value;
    if (!CodeTableOf(field).empty()) {
      auto coded = CodedValue(field, cells, record);
      if (!coded) return coded.error();
      value = std::move(coded).value();
    } else if (auto& text = cells.values[Slot(field)]) {
      const std::string name(InfoOf(field).name);
      if (InfoOf(field).kind != FieldKind::Text) {
        if (auto refused = ToDecimalPoint(*text, separator, marks)) return name + ": " + *refused;
      }
      auto converted = ConvertValue(field, *text, record);
      if (!converted) return std::string(InfoOf(field).name) + ": " + converted.error();
      value = std::move(converted).value();
    }
    if (value && !SameAsStored(record, field, *value)) changes.push_back({field, *value});
  }
  return changes;
}

// Checks each row against the file's records as it is read and converts
// every value; the edits of the records that change, by ascending index.
class TableEdits {
 public:
  TableEdits(const ItemFile& items, std::string encoding)
      : items_(items), encoding_(std::move(encoding)) {}

  std::optional<std::string> Take(TableRow& row) {
    auto cells = CellsOf(row);
    if (!cells) return cells.error();
    if (!cells.value().hasIndex) return row.columnsPlace + ": no column Index";
    const auto& indexText = cells.value().index;
    if (!indexText || indexText->empty()) return row.place + ": no Index";
    const auto index = IndexValue(*indexText);
    if (!index || *index >= RecordCount) {
      return row.place + ", Index: " + Echo(*indexText) + " is not a record index 0-34";
    }
    const auto at = static_cast<std::size_t>(*index);
    if (!placeOf_[at].empty()) {
      return row.place + ", Index: record " + std::to_string(*index) + " is also on " +
             placeOf_[at];
    }
    placeOf_[at] = row.place;

    const std::string place = row.place + " (record " + std::to_string(*index) + "), ";
    const WeaponRecord& record = items_.Records[at];
    if (cells.value().hasName) {
      const auto& name = cells.value().name;
      if (!name || *name != NameText(record)) {
        return place + "Name: " + (name ? Echo(*name) : std::string("null")) +
               " is not the name of record " + std::to_string(*index) + ", " +
               Quoted(NameText(record)) +
               NameCause(name ? std::string_view(*name) : std::string_view(), NameText(record));
      }
    }
    auto changes = ChangesOf(cells.value(), record, row.separator, marks);
    if (!changes) return place + changes.error();
    if (!changes.value().empty()) edits_.push_back({*index, std::move(changes).value()});
    return std::nullopt;
  }

  std::vector<RecordEdit> Edits() {
    std::sort(edits_.begin(), edits_.end(),
              [](const RecordEdit& a, const RecordEdit& b) { return a.index < b.index; });
    return std::move(edits_);
  }

  DecimalMarks marks;

 private:
  // A name that reads as a number was most likely turned into one; a name
  // beyond ASCII may have been saved in another encoding than it is read in.
  std::string NameCause(std::string_view name, const std::string& stored) const {
    const bool number =
        !name.empty() && name.find_first_not_of("0123456789.,+-eE ") == std::string_view::npos;
    if (number) {
      return " (a spreadsheet read the name as a number: import the Name and Object columns as "
             "text)";
    }
    const bool ascii = std::all_of(stored.begin(), stored.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
      return " (a table of another file, or saved in another encoding than " + encoding_ +
             ": save it as UTF-8)";
    }
    return " (a table of another file?)";
  }

  const ItemFile& items_;
  std::string encoding_;                          // the table's, as read
  std::array<std::string, RecordCount> placeOf_;  // where each record's row is
  std::vector<RecordEdit> edits_;
};

std::string SeparatorName(char separator) {
  return separator == '\t' ? std::string("tab") : "'" + std::string(1, separator) + "'";
}

std::string TableName(const std::string& name) { return name == "-" ? "standard input" : name; }

Result<std::string, Failure> ReadTableText(const std::string& name, std::istream& standardInput) {
  std::ifstream file;
  std::istream* in = &standardInput;
  if (name != "-") {
    file.open(std::filesystem::path(name), std::ios::in | std::ios::binary);
    if (!file.is_open()) return Failure{std::string(LoadErrorPhrase(LoadError::CannotOpen)) + name};
    in = &file;
  }
  std::string text;
  std::array<char, 1 << 16> buffer{};
  while (*in) {
    in->read(buffer.data(), buffer.size());
    text.append(buffer.data(), static_cast<std::size_t>(in->gcount()));
    if (text.size() > LargestTable) {
      return Failure{"table larger than 16 MiB, no table of 35 records: " + TableName(name)};
    }
  }
  if (in->bad()) return Failure{"unable to read table " + TableName(name)};
  return text;
}

}  // namespace

Outcome ApplyCommand(const ApplyArguments& args, Console& console) {
  const std::string& file = args.file;
  const std::string& tableName = args.table;

  const auto items = LoadItems(file);
  if (!items) return items.error();
  auto bytes = ReadTableText(tableName, console.in);
  if (!bytes) return bytes.error();
  const std::string shownName = TableName(tableName);
  const auto text = DecodeTable(tableName, std::move(bytes).value());
  if (!text) return Failure{shownName + ": " + text.error()};
  const TableFormat format = text.value().format;
  TableEdits taken(items.value(), text.value().encoding);
  const auto shape = ReadTable(text.value(), [&](TableRow& row) { return taken.Take(row); });
  if (!shape) return Failure{shownName + ": " + shape.error()};
  const std::vector<RecordEdit> edits = taken.Edits();

  if (args.dryRun) {
    console.out << "read " << Printable(shownName) << " as " << text.value().encoding;
    if (format == TableFormat::Csv) {
      const DecimalMarks& marks = taken.marks;
      console.out << ", separator " << SeparatorName(shape.value().separator) << ", decimal mark "
                  << (marks.comma && marks.point ? "'.' and ','"
                      : marks.comma              ? "','"
                                                 : "'.'");
    } else {
      console.out << ", JSON";
    }
    console.out << "\n";
  }
  if (edits.empty()) {
    console.out << "nothing to change\n";
    return ExitSuccess;
  }
  if (args.dryRun) {
    for (const RecordEdit& edit : edits) {
      ReportEdit(items.value().Records[static_cast<std::size_t>(edit.index)], edit, console.out);
    }
    console.out << "dry run: nothing written\n";
    return ExitSuccess;
  }
  return SaveEdits(file, items.value(), edits, {args.backup}, console);
}

}  // namespace tarvoss::cli
