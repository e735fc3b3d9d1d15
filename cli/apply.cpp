#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/figurecells.h"
#include "cli/inputtext.h"
#include "cli/itemload.h"
#include "cli/outputsyntax.h"
#include "cli/saving.h"
#include "cli/subcommands.h"
#include "cli/tablecolumns.h"
#include "cli/tableinput.h"
#include "cli/tablenumbers.h"
#include "itemfile/fieldtexts.h"
#include "itemfile/paths.h"
#include "itemfile/textcodepage.h"
#include "itemfile/textsafety.h"
#include "itemfile/valueinput.h"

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
  std::vector<Field> order;  // the fields as the row's columns give them, each once
  // The figure columns' cells, in the row's order; apply writes no figure.
  std::vector<std::pair<Figure, std::optional<std::string>>> figures;
  std::optional<std::string> null;  // why the row's first JSON null is refused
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
    const bool newField =
        std::find(cells.order.begin(), cells.order.end(), column->field) == cells.order.end();
    const bool valued = column->kind == ColumnKind::Value || column->kind == ColumnKind::Caption;
    if (valued && newField) cells.order.push_back(column->field);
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
        if (!value) {
          // Said once the row's record is known.
          if (!cells.null) {
            cells.null = name + ": null is no value" +
                         (column->field == Field::Object
                              ? std::string(" (an empty Object is \"\")")
                              : std::string(" (give a number, or leave the key out)"));
          }
          break;
        }
        cells.values[Slot(column->field)] = std::move(value);
        break;
      case ColumnKind::Caption:
        cells.captions[Slot(column->field)] = std::move(value);  // null or empty: no caption
        break;
      case ColumnKind::Figure:
        cells.figures.emplace_back(column->figure, std::move(value));
        break;
    }
  }
  return cells;
}

// How programs write a missing text, compared in any case, and which write
// it so: a cell that is one of them stands for no text, not a file name.
struct MissingMarker {
  std::string_view text;
  std::string_view writer;
};
constexpr std::array<MissingMarker, 7> MissingMarkers = {{
    {"NA", "pandas' na_rep='NA', or R's write.csv"},
    {"nan", "pandas' na_rep='nan', or a NaN written as text"},
    {"None", "Python's None written as text"},
    {"<NA>", "pandas' <NA> written as text"},
    {"NULL", "a database's NULL"},
    {"N/A", "a spreadsheet's N/A"},
    {"#N/A", "a spreadsheet's #N/A"},
}};

// Why a text cell is a missing-value marker, with the fix; nullopt for
// other texts. `what` is what the cell should have been ("file name").
std::optional<std::string> MarkerCause(std::string_view cell, std::string_view what) {
  for (const MissingMarker& marker : MissingMarkers) {
    if (EqualIgnoringCase(cell, marker.text)) {
      return "marks a missing value (" + std::string(marker.writer) + "), not a " +
             std::string(what) +
             ": write missing texts as empty cells (pandas: na_rep=''; R: write.csv(..., "
             "na = \"\"))";
    }
  }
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
    auto converted = ConvertValue(field, WithAsciiMinus(*codeText), record);
    if (!converted) return std::string(InfoOf(field).name) + ": " + English(converted.error());
    code = std::move(converted).value();
  }
  if (!hasCaption) return code;
  if (auto marker = MarkerCause(*captionText, "caption")) {
    return CaptionColumnName(field) + ": " + Echo(*captionText) + " " + *marker;
  }
  auto caption = ConvertValue(field, *captionText, record);
  if (!caption) return CaptionColumnName(field) + ": " + English(caption.error());
  if (code && caption.value() != *code) {
    return std::string(InfoOf(field).name) + " " + Echo(*codeText) + " and " +
           CaptionColumnName(field) + " " + Echo(*captionText) +
           " name different codes; edit one column or empty the other";
  }
  return std::optional<FieldValue>(caption.value());
}

// Why a table's text names a text of the file in another encoding.
std::string EncodingHint(std::string_view encoding) {
  return "saved in another encoding than " + std::string(encoding) +
         ", or read so by a spreadsheet: open and save it as UTF-8";
}

// A cell that is a stored text's UTF-8 read in the code page in force
// ("rÃ©volver.4ds" for "révolver.4ds" in Windows-1252), as a spreadsheet's
// import in the system's code page gives it: its bytes in that code page are
// the stored text's UTF-8.
bool IsMisreadUtf8(std::string_view cell, const std::string& storedUtf8) {
  const auto bytes = TextCodePage().Encode(cell);
  return cell != storedUtf8 && bytes && bytes.value() == storedUtf8;
}

std::string MisreadCause(std::string_view encoding) {
  return " (its UTF-8 read as " + TextCodePage().Name() + ": " + EncodingHint(encoding) + ")";
}

// A cell that is the stored text with some of its letters '?', as a
// spreadsheet saves a letter its encoding lacks ("?ezák.4ds" for "řezák.4ds").
bool HasLostLetters(std::string_view cell, std::string_view stored) {
  if (cell == stored || cell.find('?') == std::string_view::npos) return false;
  std::size_t at = 0;
  std::size_t from = 0;
  for (; at < cell.size() && from < stored.size(); ++at) {
    const std::size_t length = std::max<std::size_t>(os::Utf8SequenceLength(stored, from), 1);
    if (cell[at] == '?' && stored[from] != '?') {
      from += length;
      continue;
    }
    if (stored.substr(from, length) != cell.substr(at, length)) return false;
    from += length;
    at += length - 1;
  }
  return at == cell.size() && from == stored.size();
}

// A text that is the stored one with some of its '.' turned into ','
// ("magnum,4ds"), as a Find & Replace of '.' over the whole sheet leaves it.
bool HasCommasForDots(std::string_view cell, std::string_view stored) {
  if (cell.size() != stored.size() || cell == stored) return false;
  for (std::size_t at = 0; at < cell.size(); ++at) {
    if (cell[at] != stored[at] && (stored[at] != '.' || cell[at] != ',')) return false;
  }
  return true;
}

constexpr std::string_view CommasForDotsCause =
    "with ',' for '.': a Find & Replace of '.' with ',' over the whole sheet changed it "
    "(replace within the Range and Damage columns only, and save the table again)";

constexpr std::string_view KeptQuote =
    "a program read a quoted cell with blanks before it as text, quotes and all; remove the "
    "quotes";

// Why an Object cell that changes the stored Object (both UTF-8) is no file
// name a person typed, if it is not: the shapes spreadsheets and scripts
// leave a text in, each with its cause and fix.
std::optional<std::string> ObjectProblem(std::string_view cell, const std::string& stored,
                                         std::string_view encoding) {
  const std::string start = Echo(cell) + " ";
  if (IsMisreadUtf8(cell, stored)) {
    return start + "is the record's Object " + Quoted(stored) + MisreadCause(encoding);
  }
  if (HasLostLetters(cell, stored)) {
    return start + "is the record's Object " + Quoted(stored) +
           " with '?' for letters the spreadsheet could not save in the table's encoding "
           "(no file name holds '?'): save the table as UTF-8";
  }
  if (auto marker = MarkerCause(cell, "file name")) return start + *marker;
  if (HasCommasForDots(cell, stored)) {
    return start + "is the record's Object " + Quoted(stored) + " " +
           std::string(CommasForDotsCause);
  }
  const auto character = NewCharacterNoFileNameHolds(cell, stored);
  if (!character) return std::nullopt;
  const std::string holds = start + "holds '" + *character + "'";
  constexpr std::string_view NoFileName = ", which no Windows file name holds";
  if (*character == "?") {
    return holds + std::string(NoFileName) +
           ": most likely a letter the spreadsheet could not save in the table's encoding "
           "(save the table as UTF-8, and type the letter again)";
  }
  if (*character == "\"") return holds + std::string(NoFileName) + ": " + std::string(KeptQuote);
  if (character->find_first_of("*<>|") == std::string::npos) {
    return holds + ", a control character" + std::string(NoFileName);
  }
  return holds + std::string(NoFileName);
}

// A float cell of digits alone that is the stored value's text without its
// '.' ("1875" for 1.875, "125" for 0.125): a spreadsheet read the '.' before
// three digits as a thousands separator.
bool IsWithoutMark(std::string_view cell, std::uint32_t storedBits) {
  const std::string stored = FloatText(storedBits);
  const auto point = stored.find('.');
  const std::size_t lead = stored.starts_with('-') ? 1 : 0;
  const bool groupable = point != std::string::npos && point > lead && point - lead <= 3 &&
                         stored.size() - point == 4 &&
                         stored.find_first_not_of("0123456789", lead) == point &&
                         stored.find_first_not_of("0123456789", point + 1) == std::string::npos;
  if (!groupable) return false;
  const auto significant = [](std::string_view digits) {
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
    return std::string(negative ? "-" : "") + std::string(digits);
  };
  const std::string_view trimmed = TrimBlanks(cell);
  const std::size_t sign = trimmed.starts_with('-') || trimmed.starts_with('+') ? 1 : 0;
  if (trimmed.size() == sign ||
      trimmed.find_first_not_of("0123456789", sign) != std::string_view::npos) {
    return false;
  }
  return significant(trimmed) == significant(stored.substr(0, point) + stored.substr(point + 1));
}

// An Index as pandas writes an integer column that has an empty cell
// ("5.0"), as the other integer columns take it: without its zero fraction,
// unless the mark is before three digits ("1.000"), a thousands separator.
std::string_view WithoutZeroFraction(std::string_view index) {
  const std::size_t mark = index.find_last_of(".,");
  const bool zeros = mark != std::string_view::npos && mark + 1 < index.size() &&
                     index.size() - mark - 1 != 3 &&
                     index.find_first_not_of('0', mark + 1) == std::string_view::npos;
  return zeros ? index.substr(0, mark) : index;
}

// Converts every value of a row, cell by cell in the row's order, so that a
// fault names the first bad cell; the changes come in the editor's save order.
Result<std::vector<FieldChange>, std::string> ChangesOf(RowCells& cells, const WeaponRecord& record,
                                                        const std::string& place,
                                                        std::string_view encoding,
                                                        TableNumbers& numbers) {
  std::vector<FieldChange> changes;
  for (const Field field : cells.order) {
    std::optional<FieldValue> value;
    const std::string name(InfoOf(field).name);
    if (!CodeTableOf(field).empty()) {
      auto coded = CodedValue(field, cells, record);
      if (!coded) return coded.error();
      value = std::move(coded).value();
    } else if (auto& cell = cells.values[Slot(field)]) {
      const bool number = InfoOf(field).kind != FieldKind::Text;
      std::string text = *cell;
      char mark = '.';
      std::string percent;  // why a percent cell is refused, after the cause
      if (number) {
        const NumberCell read = ReadNumberCell(*cell);
        if (auto cause = FormattedCellCause(read.text)) return name + ": " + *cause;
        if (read.percent) {
          percent = " (" + Echo(*cell) +
                    " is in a percent format, read as its number divided by 100: format the "
                    "column as a number, General, and save the table again)";
        }
        const auto marked = numbers.MarkOf(field, read.text, place + name);
        if (!marked) return name + ": " + marked.error() + percent;
        mark = marked.value();
        text = read.percent ? Hundredth(read.text, mark) : read.text;
      }
      auto converted = ConvertValue(field, text, record, mark);
      if (!converted) return name + ": " + English(converted.error()) + percent;
      if (field == Field::Object) {
        const std::string stored = TextCodePage().Decode(record.Object());
        // A stored Object with blanks at its ends comes back without them
        // from a spreadsheet that saves texts unquoted: the same Object.
        if (text != stored && text == TrimBlanks(stored)) continue;
        if (text != stored) {
          if (auto problem = ObjectProblem(text, stored, encoding)) return name + ": " + *problem;
        }
      }
      value = std::move(converted).value();
      if (InfoOf(field).kind == FieldKind::Float32 && !SameAsStored(record, field, *value)) {
        if (IsWithoutMark(text, BitsOf(record, field))) {
          return name + ": " + Echo(text) + " is the stored " + FloatText(BitsOf(record, field)) +
                 " without its decimal mark: the spreadsheet read '.' as a thousands separator "
                 "(open list's table with the language English (USA), or with Range and Damage "
                 "as text, and save it again)";
        }
        if (auto date = DayNumberCause(*cell, std::get<float>(*value), BitsOf(record, field))) {
          return name + ": " + *date;
        }
        numbers.Changed(field, *cell, text, mark, BitsOf(record, field),
                        std::string_view(place).substr(0, place.size() - 2));
      }
    }
    if (value && !SameAsStored(record, field, *value)) changes.push_back({field, *value});
  }
  const auto saved = [](Field field) {
    return std::find(SaveOrder.begin(), SaveOrder.end(), field) - SaveOrder.begin();
  };
  std::sort(changes.begin(), changes.end(), [&](const FieldChange& a, const FieldChange& b) {
    return saved(a.field) < saved(b.field);
  });
  return changes;
}

// Checks each row against the file's records as it is read and converts
// every value; the edits of the records that change, by ascending index.
class TableEdits {
 public:
  TableEdits(const ItemFile& items, std::string encoding, bool takeRounded)
      : items_(items), encoding_(std::move(encoding)), takeRounded_(takeRounded) {}

  std::optional<std::string> Take(TableRow& row) {
    auto cells = CellsOf(row);
    if (!cells) return cells.error();
    if (!cells.value().hasIndex) return row.columnsPlace + ": no column Index";
    const auto& indexText = cells.value().index;
    if (!indexText || indexText->empty()) return row.place + ": no Index";
    const auto index = IndexValue(WithoutZeroFraction(*indexText));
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
    if (cells.value().null) return place + *cells.value().null;
    if (cells.value().hasName) {
      const auto& name = cells.value().name;
      if (!name || *name != NameText(record)) {
        return place + "Name: " + (name ? Echo(*name) : std::string("null")) +
               " is not the name of record " + std::to_string(*index) + ", " +
               Quoted(NameText(record)) +
               NameCause(name ? std::string_view(*name) : std::string_view(), NameText(record));
      }
    }
    if (!numbers_) numbers_.emplace(row.separator, takeRounded_);
    auto changes = ChangesOf(cells.value(), record, place, encoding_, *numbers_);
    if (!changes) return place + changes.error();
    NoteFigures(cells.value(), record, changes.value().empty(), place);
    if (!changes.value().empty()) edits_.push_back({*index, std::move(changes).value()});
    return std::nullopt;
  }

  // The figure columns the table has, in the order it first gives them.
  const std::vector<Figure>& FigureColumns() const { return figureColumns_; }

  // After the last row, when no value changes: why the table is refused, if
  // a figure cell is changed.
  const std::optional<std::string>& FigureChange() const { return figureChange_; }

  std::vector<RecordEdit> Edits() {
    std::sort(edits_.begin(), edits_.end(),
              [](const RecordEdit& a, const RecordEdit& b) { return a.index < b.index; });
    return std::move(edits_);
  }

  // After the last row: why a number cell is refused that only the whole
  // table could judge, if one is.
  std::optional<std::string> Verdict() const {
    return numbers_ ? numbers_->Verdict() : std::nullopt;
  }

  std::string DecimalMarksShown() const { return numbers_ ? numbers_->Shown() : "'.'"; }

 private:
  // Notes the row's figure columns and, in a row whose values change nothing
  // (whose values are the record's), its first figure cell that is not the
  // record's figure. An empty cell, a JSON null or a missing-value marker
  // gives no figure and changes none.
  void NoteFigures(const RowCells& cells, const WeaponRecord& record, bool unchanged,
                   const std::string& place) {
    for (const auto& [figure, cell] : cells.figures) {
      if (std::find(figureColumns_.begin(), figureColumns_.end(), figure) == figureColumns_.end()) {
        figureColumns_.push_back(figure);
      }
      if (!unchanged || figureChange_ || !cell || cell->empty() || MarkerCause(*cell, "")) {
        continue;
      }
      const auto computed = FigureOf(figure, record);
      if (!IsFigureCell(*cell, computed)) {
        figureChange_ = place + std::string(InfoOf(figure).name) + ": " +
                        FigureChangeCause(figure, *cell, computed);
      }
    }
  }

  // A name that reads as a number was most likely turned into one; a name
  // beyond ASCII may have been saved in another encoding than it is read in.
  std::string NameCause(std::string_view name, const std::string& stored) const {
    if (MarkerCause(name, "name")) {
      return " (a missing-value marker: write missing texts as empty cells, pandas' "
             "na_rep='')";
    }
    if (HasCommasForDots(name, stored)) return " (it is " + std::string(CommasForDotsCause) + ")";
    if (name.find('"') != std::string_view::npos && stored.find('"') == std::string::npos) {
      return " (" + std::string(KeptQuote) + ")";
    }
    const bool number =
        !name.empty() && name.find_first_not_of("0123456789.,+-eE ") == std::string_view::npos;
    if (number) {
      return " (a spreadsheet read the name as a number: import the Name and Object columns as "
             "text)";
    }
    if (IsMisreadUtf8(name, stored)) return MisreadCause(encoding_);
    const bool ascii = std::all_of(stored.begin(), stored.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
      return " (a table of another file, or " + EncodingHint(encoding_) + ")";
    }
    return " (a table of another file?)";
  }

  const ItemFile& items_;
  std::string encoding_;  // the table's, as read
  bool takeRounded_;
  std::array<std::string, RecordCount> placeOf_;  // where each record's row is
  std::vector<RecordEdit> edits_;
  std::optional<TableNumbers> numbers_;  // made with the first row, which tells the separator
  std::vector<Figure> figureColumns_;
  std::optional<std::string> figureChange_;  // the first figure cell a row changes
};

std::string TableName(const std::string& name) { return name == "-" ? "standard input" : name; }

Result<std::string, Failure> ReadTableText(const std::string& name, std::istream& standardInput) {
  return ReadInputText(name, standardInput, LargestTable, "table",
                       "table larger than 16 MiB, no table of 35 records");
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
  TableEdits taken(items.value(), text.value().encoding, args.takeRounded);
  const auto shape = ReadTable(text.value(), [&](TableRow& row) { return taken.Take(row); });
  if (!shape) return Failure{shownName + ": " + shape.error()};
  if (auto refused = taken.Verdict()) return Failure{shownName + ": " + *refused};
  const std::vector<RecordEdit> edits = taken.Edits();

  if (args.dryRun) {
    console.out << "read " << Printable(shownName) << " as " << text.value().encoding;
    if (format == TableFormat::Csv) {
      console.out << ", separator " << SeparatorName(shape.value().separator) << ", decimal mark "
                  << taken.DecimalMarksShown();
    } else {
      console.out << ", JSON";
    }
    console.out << "\n";
    if (!taken.FigureColumns().empty()) {
      console.out << "ignored, as figures computed from the values: "
                  << Join(taken.FigureColumns(),
                          [](Figure figure) { return std::string(InfoOf(figure).name); })
                  << "\n";
    }
  }
  if (edits.empty()) {
    if (const auto& change = taken.FigureChange()) return Failure{shownName + ": " + *change};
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
