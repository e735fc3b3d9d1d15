/*
 * Turns a command line into a call of one of six commands (list, diff, set, apply, patch, merge)
 * and yields the exit status. CommandLine's constructor declares the commands to CLI11 and binds
 * their options to argument structs that it holds itself, so parsing fills the struct which the
 * chosen command's stored function reads afterwards. The order is fixed: parse, pick the one fault
 * to report, put the code page in force, run the command, then flush the output in Finish, which
 * may still change the status. The help constants state rules that users and scripts rely on, so
 * their wording has to follow the commands' behaviour.
 */
#include "cli/commands.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/help.h"
#include "cli/outcome.h"
#include "cli/outputformat.h"
#include "cli/subcommands.h"
#include "itemfile/release.h"
#include "itemfile/textcodepage.h"
#include "itemfile/textsafety.h"

namespace tarvoss::cli {

namespace {

// The record count is also written into the summary of list, the footer of diff and the index
// range 0-34 in the help of set and apply, so these texts have to agree.
constexpr const char* ProgramDescription =
    R"help(Lists, compares and changes the 35 weapon records at the start of a Tarvoss
item file (predmety.def, or its .bak copy).
)help";

// Shown with the program's own help; AddCommand gives each command a footer that takes its place
// there. Scripts branch on the status numbers, so the figures here, in the commands' footers and
// behind the Exit constants must stay the same.
constexpr const char* ProgramFooter =
    R"help(The item file's texts (Name, Object) are single bytes of a Windows code page:
by default the system's, which on Windows is its ANSI code page, and elsewhere
the one Windows has for the language of the locale (LC_ALL, LC_CTYPE, LANG):
1250 for cs, pl, sk, hu, sl, hr, ro, sq and sr@latin; 1251 for ru, uk, be,
bg, mk, sr; 1253 el; 1254 tr; 1255 he; 1256 ar, fa, ur; 1257 et, lv, lt;
1258 vi; 874 th; 1252 for every other language and for C and POSIX. Every
command takes --code-page to name another.

Exit status: 0 on success (diff: the files are byte-identical), 1 when diff
finds differences or when patch or merge leave changes outside the ten values
unwritten, 2 on an error, 3 when patch or merge stop at conflicts. Each error
is one line on standard error.
Output is UTF-8 with "\n" line ends. On a terminal it holds no terminal codes:
control characters and bytes that are not UTF-8 in texts show as \xNN. To a
file or a pipe, list --format csv writes the texts' exact bytes, for apply.
)help";

// Lines are broken by hand. The option descriptions end without a line break, whereas the footers
// and the command summaries end with one; a new text should follow its kind.
constexpr const char* ListFormatHelp = R"help(table: aligned columns (the default). SoundType and
HoldingType show their caption ("67 Colt Detective"), or the
code alone when its table lacks it. Control characters in
texts show as \xNN. On a terminal narrower than the table,
the captions and then the last fields are left out, as a
last line says.
csv: a header row, then one row per record; texts (Name,
Object, the captions) are always quoted, other fields when
they hold a comma, a quote or a line break; quotes are
doubled; lines end with "\n". SoundType and HoldingType are
codes, each followed by a column SoundTypeCaption or
HoldingTypeCaption (empty when the table lacks the code).
Texts are written byte for byte, except on a terminal,
where control characters show as \xNN.
json: an array of objects, one per record and line, with the
CSV header's names as keys; a missing caption is null.
Control characters are written as \u00XX.)help";

// The "see below" points at ListFooter, which holds the formulas, so the two texts belong
// together.
constexpr const char* ListFiguresHelp =
    R"help(add the figures, computed from the values, as columns
after them: RoundsPerMinute, FiringDPS, ClipTimeMS,
SustainedDPS, SupplyDamage (see below))help";

// A worked row: Damage 40, BurstRateMS 300, RoundsPerClip 10 and ReloadRateMS 2000 give
// RoundsPerMinute 60000 / 300 = 200, FiringDPS 40000 / 300 = 133.333, ClipTimeMS 10 x 300 = 3000
// and SustainedDPS 400000 / (3000 + 2000) = 80. With RoundsPerClip 0 the clip terms vanish, and
// SustainedDPS falls back to 133.333.
constexpr const char* ListFooter =
    R"help(The columns: Index, Name, Object, RoundsPerClip, TotalRounds, Range, Damage,
BurstRateMS, ReloadRateMS, RecoilStyle, SoundType and HoldingType.

The figures of --figures are computed from the values, not measured in the
game:
  RoundsPerMinute  60000 / BurstRateMS
  FiringDPS        Damage x 1000 / BurstRateMS (damage per second while firing)
  ClipTimeMS       RoundsPerClip x BurstRateMS (milliseconds to empty a clip)
  SustainedDPS     Damage x RoundsPerClip x 1000 /
                   (RoundsPerClip x BurstRateMS + ReloadRateMS): over a clip
                   and its reload; with RoundsPerClip 0 (no clip), FiringDPS
  SupplyDamage     TotalRounds x Damage (the damage of the whole supply)
A figure needs each of its values to be above zero: where one is 0, below
zero, Infinity or NaN there is no figure (an empty cell in csv, null in
json, "-" in the table). ClipTimeMS is exact; the others have six
significant digits ("133.333", "2.79397e-05"), always with ".". apply reads
past these columns.

Texts are decoded from the code page in force and printed as UTF-8. Range and Damage
are printed exactly: the shortest decimal that reads back to the same 32-bit
float ("0.1", "150.75", "3000000000"), as the editor's window shows them.
Values that are no number print as Infinity, -Infinity, or NaN with its bits
(e.g. NaN(0x7FC00000)); JSON, which has no such numbers, gets these as
strings ("NaN(0x7FC00000)").

Exit status: 0 on success, 2 on an error.
)help";

// The JSON form is the input of patch, so these key names are an interface between two commands:
// renaming one here and in diff alone would break patches already saved.
constexpr const char* DiffFormatHelp = R"help(table: lines for reading (the default)
json: one object, the patch that patch reads: "version" (1),
"files" ("a" and "b": A and B as given), "equal", "records"
(each with "Index", "Name" (A's), "fields", "staleBytes",
"words"; values as "a" and "b"), and "rest" (null, or
"firstDifference" and "sizes"))help";

// The positions add up: 36 bytes of Name and 16 of Object make the 52 at which word 0 starts, and
// word 33 starts at 52 + 4 x 33 = 184, covering bytes 184 to 187 of the record.
constexpr const char* DiffFooter =
    R"help(For each weapon record that differs it reports, as "value in A -> value in B":
  - the Name and the ten fields that differ (Object, RoundsPerClip,
    TotalRounds, Range, Damage, BurstRateMS, ReloadRateMS, RecoilStyle,
    SoundType, HoldingType);
  - stale bytes of Name or Object that differ: bytes after the text that no
    text change accounts for, as positions within the field (0-35, 0-15);
  - the record words that the editor does not interpret and that differ,
    by word number 0-33 (word w lies at byte 52 + 4w of the record), as
    32-bit little-endian values in hexadecimal.
Then whether any byte after the 35 weapon records differs, the file length
included: the first differing byte offset and both file sizes.

Floats compare by their bits, so 0 and -0 differ, as do NaNs with different
bits; they print exactly, as in list. With nothing different, the table
format prints nothing.

Exit status: 0 when the files are byte-identical, 1 when they differ, 2 on an
error.
)help";

// Because digits always mean an index, a weapon whose name is digits only can be reached by its
// index alone. The "--" is needed since CLI11 would otherwise read a leading "-" as the start of
// an option.
constexpr const char* SetRecordHelp = R"help(a record index 0-34, or the exact name of a weapon
(UTF-8). Text of digits only is always an index ("3",
"03", "003"); anything else ("+3", " 3") is a name. A
name that several records share is an error that lists
their indices. Put "--" before a RECORD that starts
with "-".)help";

// Each assignment is one operand, so a caption with a space has to be quoted in the shell, as in
// "SoundType=68 Magnum". The bounds are those of a signed 32-bit integer: 2147483647 is taken and
// 2147483648 refused.
constexpr const char* SetAssignmentHelp = R"help(FIELD is Object, RoundsPerClip, TotalRounds, Range,
Damage, BurstRateMS, ReloadRateMS, RecoilStyle, SoundType
or HoldingType, in any case. VALUE is converted as the
editor converts what is typed: "." is the decimal
character, an integer field takes a whole number ("12" or
"12.0"; "12.9", "4E+01" or "2.600" is refused, never cut),
Range and Damage round to the nearest 32-bit float,
Object takes at most 16 characters of the code page in
force, none of them NUL (a table's cell could hold one). Unlike the
editor, an integer outside -2147483648 to 2147483647 is
refused, not wrapped. Range and Damage also take what
list prints for values that are no number: Infinity,
-Infinity and NaN(0x7FC00000) with the NaN's bits,
stored exactly. SoundType and HoldingType take a code of
their table or its caption ("68" or "68 Magnum", any
case); a code the table lacks is taken only when it is
the stored one.)help";

// The full rules of the backup. The --backup texts of apply, patch and merge are short and refer
// to set, so a change of these rules has to be made here.
constexpr const char* SetBackupHelp = R"help(before writing, copy FILE to its backup: the same name
with the extension .bak, replaced if it exists. When FILE
cannot be written, or the copy fails, nothing is written
and an existing backup stays as it was. A backup made
read-only is not replaced, and a FILE that is itself the
.bak (by its own name or through a link) cannot be its
own backup: --backup then fails and nothing is written.
With nothing to write nothing is copied. The copy is made
before the first write; when a later write fails it
stays, a copy of FILE as it was, which FILE is again.)help";

// The full account of locking, checking and putting back. The footer of apply refers to it, and
// the one of patch and merge refers to apply, so all four writing commands lean on this text.
constexpr const char* SetFooter =
    R"help(Every value is checked before anything is written. Only values that differ
from the stored ones are written (floats compare by their bits), each at its
own bytes, after the record is checked to be still the one read; every other
byte of the file stays as it was, and the file is synced before the command
ends. Prints each changed field as FIELD: OLD -> NEW.

One save at a time: from the check to the sync FILE is locked (a lock the
editor's saves take too); a save that finds it locked tries for a second,
then fails with "file is busy" and writes nothing. All or nothing: when a
write or the sync fails, or the record is found changed on disk by a
program that takes no lock, every value already written is put back, and
the error says "(nothing was changed)" (or, should putting back fail too,
that not every value could be put back).

Exit status: 0 on success, also when nothing needed changing, and also when
the file was written but the report could not be printed (that is said on
standard error); 2 on an error, including a failed write.
)help";

// Standard input has no extension, so with "-" the content decides: a table starting with "[" is
// read as JSON, one starting with "Index,Name" as CSV.
constexpr const char* ApplyTableHelp = R"help(a CSV or JSON file, or "-" for standard input. The
format follows the extension (.csv, .json, .jsonl), else the
content: JSON when its first non-blank character is "["
or "{".)help";

// Two cases with numbers: a cell "1225%" stands for 1225 / 100 = 12.25, which fits Range or Damage
// but is no whole number for an integer column. A FiringDPS cell next to Damage 22.3 and
// BurstRateMS 280 has to be 22300 / 280 = 79.6429 or that figure with fewer digits, when the table
// changes no value.
constexpr const char* ApplyFooter =
    R"help(The table:
  - CSV: a header row of column names, then a row per record; cells that
    hold the separator, a quote or a line break are in double quotes, with
    quotes doubled; "\r\n", "\n" or "\r" line ends. The separator is the
    one a first line "sep=;" names (as Excel writes it), else the one of
    ",", ";" and tab that splits the header into column names, as
    spreadsheets save in any language. Empty header cells at the end, and
    rows whose cells are all empty, are skipped.
  - Encoding: UTF-8 (with or without a byte order mark), UTF-16 LE or BE
    (Excel's "Unicode Text" with a byte order mark, Gnumeric's without),
    else the code page in force (see --code-page); a table of UTF-8 and
    other bytes is refused.
  - Numbers: in a ";" or tab table "," or "." is the decimal mark
    ("190,25" or "190.25"); in a "," table only ".". A thousands separator
    is never guessed: "1.125,5", "2 600" and, in an integer column,
    "2.600" are refused; so is "1.150" in Range or Damage unless its
    column uses "." as its decimal mark elsewhere and no number of the
    table uses ",". Integer columns take whole numbers only. A percent
    cell ("1225%", "1225,00 %") is its number divided by 100; dates and
    amounts of money are refused, and so is a Range or Damage that is a
    date's day number (32874 to 73050) where the stored value is under
    1000.
  - Rounding: a Range or Damage that is the stored value rounded to fewer
    digits, with decimals ("1.88" for 1.875) or an exponent ("1.2E-38"),
    is refused as the spreadsheet's rounding, and so are three or more
    changed values of a column all rounded to the same number of
    decimals, whole numbers included; --take-rounded takes them.
  - JSON: an array of objects (or one object, or objects one after
    another as JSON Lines), the column names as keys.
  - Columns (any case, any order): Index, which every row needs; Name,
    which, when present, must be the record's name exactly (a table made
    from another file is refused); any of the ten fields; SoundTypeCaption
    and HoldingTypeCaption; the figures of list --figures. Other columns
    are errors. A missing field column leaves that field alone.
  - Figures (RoundsPerMinute, FiringDPS, ClipTimeMS, SustainedDPS,
    SupplyDamage) are computed from the values, so they are never written:
    their columns are ignored, and --dry-run names them. A table that
    changes no value but holds a figure cell that is not its row's figure
    nor that figure rounded to fewer digits (an empty cell changes
    nothing) is refused: "FiringDPS: '90' is not the figure of the row's
    values (79.6429): a figure is computed; change Damage, BurstRateMS
    instead", naming the values the figure is computed from.
  - Rows are matched to records by Index (digits only, 0-34); a record may
    have one row at most, and records without a row are left alone.
  - Values convert as set converts them, so everything list prints reads
    back to the same bytes: exact floats, Infinity, NaN(0x...) with its
    bits, codes that are in no table, texts of the code page in force.
  - A code and its caption: when both are given they must name the same
    code, so to change one, edit it and edit the other to match, or empty
    the other; an empty (or null) caption, or an empty code beside a
    caption, is ignored.

Every value of every row is converted and checked before anything is
written; the first error names the row (CSV: its line; JSON: the object's
number) and the column, and the likely cause, and nothing is written. Only values that differ
from the stored ones are written, each in place; every edited record is
checked to be still the one read before anything is written. An unedited
table changes nothing. Prints each changed record and field as set does,
once all are written; --dry-run also says how the table was read (its
encoding, separator and decimal mark).

All records are saved through one open file, locked and all or nothing as
set saves one: a failure at any record puts back every record written
before it, so an error means FILE is as it was (a .bak made with --backup
stays, a copy of FILE as it was).

Exit status: 0 on success, also when nothing needed changing; 2 on an
error.
)help";

// Reading from "-" lets the output of diff be piped straight into patch, with no file in between.
constexpr const char* PatchFileHelp =
    R"help(what diff A B --format json printed, or "-" for standard
input)help";

// Shared by patch and merge through AddPatchOptions, which is why it speaks both of FILE's value
// and of an earlier MOD's.
constexpr const char* PreferHelp = R"help(decide every conflict: ours keeps the value FILE holds
(or an earlier MOD brought), theirs takes the patch's (the
later MOD's))help";

// Footer of both patch and merge. With a = 10 and b = 12: a FILE holding 10 gets 12, a FILE
// holding 12 is left as it is, and a FILE holding 11 conflicts; then --prefer ours keeps 11 and
// --prefer theirs writes 12. Without --prefer that one conflict stops the whole save, including
// values that could have been written.
constexpr const char* PatchRulesFooter =
    R"help(A patch's side a is the original and b the mod; for merge, BASE and each MOD.
Records are matched by index. A record of FILE whose name is neither the
original's nor the mod's is another weapon: a conflict as a whole, which only
--prefer ours decides, by leaving the record alone; none of its values is
taken. For each of the ten values the mod changes: where FILE holds the
original's value (a), the mod's (b) is written; where FILE holds b already,
nothing is to do; where FILE holds neither, the value conflicts. Values
compare as diff compares them (floats by their bits), and convert as set
converts them, except that SoundType and HoldingType take any code, as a
file may hold it.

Conflicts are listed, one line each ("conflict: record N "NAME" FIELD: A in
BASE, VALUE in FILE, B in MOD", where an earlier MOD that brought VALUE is
named instead of FILE), and nothing is written, unless --prefer decides them
all; what it decided is listed ("kept: ..." or "taken: ...").
What the patch changes outside the ten values (the Name, stale bytes, the
record words the editor does not interpret, the bytes after the weapons) is
never written; it is listed as "not written (B): ...".

All values are checked before anything is written; then they are saved as
apply saves a table: through one guarded save, every record checked to be
still the one read, all or nothing. Prints the changes as set does, then
the lines above; --dry-run prints the same and writes nothing.

Exit status: 0 when every change of the ten values is in FILE now (written,
there already, or decided by --prefer); 1 when it is, but a change outside
them was left alone (a partial patch or merge: see the "not written" lines);
2 on an error, with nothing written; 3 when conflicts stopped it, with
nothing written.
)help";

// Joins the names in the order given, with the separator between them and none at either end.
// AddFormatOption uses it twice: with ", " for the error message and with "|" for the value's
// placeholder in the help.
std::string FormatList(const std::vector<Format>& formats, std::string_view separator) {
  std::string list;
  for (const Format format : formats) {
    if (!list.empty()) list += separator;
    list += NameOf(format);
  }
  return list;
}

// --format, table when absent; only `allowed` formats are taken, and the
// last of several --format options counts.
void AddFormatOption(CLI::App& command, Format& format, std::vector<Format> allowed,
                     const char* description) {
  // Built once here, as the validator needs the text whenever it refuses a value.
  const std::string choices = FormatList(allowed, ", ");
  // The validator runs during parsing, long after this function has returned, so it holds copies
  // of the list and of the text. Captured by reference, both would be gone by then.
  const CLI::Validator oneOf(
      [allowed, choices](std::string& text) -> std::string {
        for (const Format candidate : allowed) {
          if (NameOf(candidate) == text) return "";
        }
        return "unknown format " + Echo(text) + " (one of " + choices + ")";
      },
      "");
  // The format is held by reference and set only when the option is given, so its initial value is
  // the default. It must therefore live as long as the command, which the argument structs inside
  // CommandLine do.
  command
      .add_option_function<std::string>(
          "--format",
          [&format](const std::string& text) {
            // Turns the accepted name back into its value. The validator compares with NameOf and
            // this loop with FormatNames, so both must know the same names; a name known to NameOf
            // alone would pass and leave the format as it was.
            for (const auto& [name, value] : FormatNames) {
              if (name == text) format = value;
            }
          },
          description)
      ->check(oneOf)
      ->type_name(FormatList(allowed, "|"))
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// A flag that takes no value: "--backup=no" is refused rather than read.
void AddFlag(CLI::App& command, const char* name, bool& flag, const char* description) {
  command.add_flag(name, flag, description)->disable_flag_override();
}

// The program and its commands as CLI11 declares them, with what each
// command's arguments are parsed into.
class CommandLine {
 public:
  // CLI11 copies settings such as the help flag and the formatter into a subcommand at the moment
  // it is added, so they are set before the Declare calls; set afterwards, they would reach the
  // program but not its commands. The minimum of 0 subcommands keeps CLI11 from refusing an empty
  // line itself, which leaves the wording of "missing command" to FaultOf.
  CommandLine() {
    program_.set_help_flag("-h,--help", "print this help and exit");
    program_.set_version_flag("--version",
                              std::string(ProgramName) + ' ' + std::string(ReleaseVersion),
                              "print the version and exit");
    program_.require_subcommand(0, 1);  // after the command, a command's name is an operand
    program_.formatter(MakeHelpFormatter());
    program_.footer(ProgramFooter);
    DeclareList();
    DeclareDiff();
    DeclareSet();
    DeclareApply();
    DeclarePatch();
    DeclareMerge();
    // Last, after each command's own options.
    for (const Command& command : commands_) AddCodePageOption(command.app);
  }

  // Parses `args` and runs the command they name, printing its help, the
  // version or the fault of the command line instead where they ask for it.
  int Run(std::span<const std::string> args, Console& console, std::ostream& err);

 private:
  // Registers a command with CLI11 and keeps its function next to it, for Run to find. The
  // function is only stored here; it is called after parsing, when the argument struct it reads
  // has been filled.
  CLI::App& AddCommand(const char* name, const char* summary, const char* footer,
                       std::function<Outcome(Console&)> run) {
    CLI::App& command = *program_.add_subcommand(name, summary);
    command.footer(footer);
    // Unknown options are kept for the fault that names them and the command.
    command.allow_extras();
    // The program owns its subcommands and keeps them at fixed addresses, so this pointer stays
    // valid while the vector grows, and Run can recognise the chosen command by comparing
    // pointers.
    commands_.push_back({&command, std::move(run)});
    return command;
  }

  // Added to each command, not to the program, so it is written after the command's name. All the
  // copies store into the one codePage_, which is enough because a line runs a single command.
  void AddCodePageOption(CLI::App* command) {
    // Accepts exactly the names that CodePageNamed can resolve. The setter below asks the same
    // function again, and since the check comes first it gets a number there.
    const CLI::Validator known(
        [](std::string& text) -> std::string {
          if (os::CodePageNamed(text)) return "";
          return "unknown code page " + Echo(text) + " (one of " + os::CodePageNumbers() + ")";
        },
        "");
    command
        ->add_option_function<std::string>(
            "--code-page", [this](const std::string& text) { codePage_ = os::CodePageNamed(text); },
            "the code page of the file's texts, by its number\n(1250, or Windows-1250); by "
            "default the system's")
        ->check(known)
        ->type_name("NUMBER")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

  // The code page --code-page names, else the system's, made the one in force.
  std::optional<Failure> UseCodePage() const {
    // Called once per run, after the line has proved free of faults and before the command starts,
    // because commands convert texts with the code page in force and are not handed one. A known
    // number can still fail here, when the system has no conversion for it; then the command is
    // not run.
    const unsigned number = codePage_.value_or(os::SystemCodePage());
    const auto codePage = os::CodePage::Open(number);
    if (!codePage) {
      return Failure{"this system cannot convert texts of Windows-" + std::to_string(number)};
    }
    SetTextCodePage(*codePage);
    return std::nullopt;
  }

  // Operands past the last that `command` takes, for the fault that names the
  // command and its usage; no group, so help leaves them out.
  void CollectSurplus(CLI::App& command) { command.add_option("surplus", surplus_)->group(""); }

  // The pattern of the Declare methods: required operands in the order they are typed, then
  // CollectSurplus, then options. CLI11 fills operands in the order of declaration, so the surplus
  // must follow the last real one: in "list a b", a becomes FILE and b the surplus that FaultOf
  // reports.
  void DeclareList() {
    CLI::App& list =
        AddCommand("list", "Prints the 35 weapon records of FILE, one row each.\n", ListFooter,
                   [this](Console& console) { return ListCommand(list_, console); });
    list.add_option("FILE", list_.file, "the item file")->required();
    CollectSurplus(list);
    AddFormatOption(list, list_.format, {Format::Table, Format::Csv, Format::Json}, ListFormatHelp);
    AddFlag(list, "--figures", list_.figures, ListFiguresHelp);
  }

  // Only table and json are allowed, so "--format csv", which list takes, is refused here with a
  // message naming these two.
  void DeclareDiff() {
    CLI::App& diff =
        AddCommand("diff", "Compares two item files, typically a file and its .bak copy.\n",
                   DiffFooter, [this](Console& console) { return DiffCommand(diff_, console); });
    diff.add_option("A", diff_.fileA, "the item file the changes are from")->required();
    diff.add_option("B", diff_.fileB, "the item file the changes are to")->required();
    CollectSurplus(diff);
    AddFormatOption(diff, diff_.format, {Format::Table, Format::Json}, DiffFormatHelp);
  }

  // No CollectSurplus: every operand after RECORD is a further FIELD=VALUE, so there can be none
  // too many. Being required, the list needs at least one assignment.
  void DeclareSet() {
    CLI::App& set =
        AddCommand("set", "Changes values of one weapon record of FILE in place.\n", SetFooter,
                   [this](Console& console) { return SetCommand(set_, console); });
    set.add_option("FILE", set_.file, "the item file")->required();
    set.add_option("RECORD", set_.record, SetRecordHelp)->required();
    set.add_option("FIELD=VALUE", set_.assignments, SetAssignmentHelp)->required();
    AddFlag(set, "--backup", set_.backup, SetBackupHelp);
  }

  // Both --backup and --dry-run may be given together, as nothing here excludes either; the
  // command itself gets both flags and decides.
  void DeclareApply() {
    CLI::App& apply =
        AddCommand("apply",
                   "Changes the weapon records of FILE to the values of TABLE, a table in the\n"
                   "form list writes: edit the output of list --format csv (or json) in a\n"
                   "spreadsheet or an editor, then apply it.\n",
                   ApplyFooter, [this](Console& console) { return ApplyCommand(apply_, console); });
    apply.add_option("FILE", apply_.file, "the item file")->required();
    apply.add_option("TABLE", apply_.table, ApplyTableHelp)->required();
    CollectSurplus(apply);
    AddFlag(apply, "--backup", apply_.backup,
            "copy FILE to its .bak once, before the first write, as\nset does");
    AddFlag(apply, "--dry-run", apply_.dryRun, "print what would change, and write nothing");
    AddFlag(apply, "--take-rounded", apply_.takeRounded,
            "take values that look rounded by the spreadsheet (the\nstored value with fewer "
            "digits), as when rounded on\npurpose");
  }

  // Options common to patch and merge. They are written into the struct passed in, which is held
  // by reference and so has to be a member of CommandLine, not a local.
  void AddPatchOptions(CLI::App& command, PatchOptions& options) {
    AddFlag(command, "--backup", options.backup,
            "copy FILE to its .bak once, before the first write, as\nset does");
    AddFlag(command, "--dry-run", options.dryRun, "print what would change, and write nothing");
    const CLI::Validator oneOf(
        [](std::string& text) -> std::string {
          if (text == "ours" || text == "theirs") return "";
          return "unknown choice " + Echo(text) + " (ours or theirs)";
        },
        "");
    command
        .add_option_function<std::string>(
            "--prefer",
            [&options](const std::string& text) {
              // The check has let through only "ours" and "theirs", so whatever is not "ours" here
              // is "theirs". A third choice would need its own case here as well as in the
              // validator.
              options.prefer = text == "ours" ? Prefer::Ours : Prefer::Theirs;
            },
            PreferHelp)
        ->check(oneOf)
        ->type_name("ours|theirs")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  }

  void DeclarePatch() {
    CLI::App& patch = AddCommand(
        "patch",
        "Brings into FILE, in place, the values a patch changes: the output of\n"
        "diff A B --format json, where A is the original and B a mod of it.\n",
        PatchRulesFooter, [this](Console& console) { return PatchCommand(patch_, console); });
    patch.add_option("FILE", patch_.file, "the item file")->required();
    patch.add_option("PATCH", patch_.patch, PatchFileHelp)->required();
    CollectSurplus(patch);
    AddPatchOptions(patch, patch_.options);
  }

  // MOD takes the rest of the line, so there is no surplus to collect. The order of the mods
  // matters: they are brought in one after another, and --prefer tells an earlier one from a later
  // one.
  void DeclareMerge() {
    CLI::App& merge = AddCommand(
        "merge",
        "Brings into FILE, in place, what each MOD changed from BASE, its original,\n"
        "mod after mod: as diff BASE MOD --format json | patch FILE - would, all\n"
        "checked before anything is written, then one save. Two mods that change a\n"
        "value to the same number agree; to different numbers, they conflict.\n",
        PatchRulesFooter, [this](Console& console) { return MergeCommand(merge_, console); });
    merge.add_option("FILE", merge_.file, "the item file the mods go into")->required();
    merge.add_option("BASE", merge_.base, "the original item file the mods were made from")
        ->required();
    merge.add_option("MOD", merge_.mods, "an item file: BASE with a mod's changes")->required();
    AddPatchOptions(merge, merge_.options);
  }

  // The command named on the line, or null before parsing and when none was named. At most one can
  // be there, because the constructor allows no second subcommand, so the first is the only one.
  const CLI::App* Chosen() const {
    const auto chosen = program_.get_subcommands();
    return chosen.empty() ? nullptr : chosen.front();
  }

  std::optional<Failure> FaultOf(const CLI::ParseError* error) const;

  // Ties a CLI11 command to the function that carries it out; the pointer does not own the
  // command.
  struct Command {
    CLI::App* app;
    std::function<Outcome(Console&)> run;
  };

  // The options hold references to the members below, and the stored functions hold the address of
  // this object, so it must not be moved or copied once constructed.
  CLI::App program_{ProgramDescription, std::string(ProgramName)};
  std::vector<Command> commands_;
  // One struct per command. Parsing fills only that of the command named; the others keep their
  // initial values and are not read.
  ListArguments list_;
  DiffArguments diff_;
  SetArguments set_;
  ApplyArguments apply_;
  PatchArguments patch_;
  MergeArguments merge_;
  // Shared by the commands that call CollectSurplus; anything in it after parsing is a fault.
  std::vector<std::string> surplus_;
  // Empty when --code-page was not given, which UseCodePage takes to mean the system's code page.
  std::optional<unsigned> codePage_;
};

// What CLI11 refused, in the words of this program's messages.
std::string Explain(const CLI::ParseError& error, const CLI::App& command) {
  // The kind of error is told by its class, as CLI11 derives each from ParseError. Kinds not
  // picked out below keep CLI11's own message.
  const std::string what = error.what();
  if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
    return "missing arguments; usage: " + UsageOf(command);
  }
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    // The message begins with the option's name, with or without its dashes.
    std::string name = what.substr(0, what.find_first_of(": "));
    // The name needs its dashes for the lookup and for the message. For "--backup=no" the message
    // may begin with plain "backup"; it becomes "--backup", whose maximum of 0 values marks it as
    // a flag, so the answer is "takes no value". For "--format" with nothing after it the maximum
    // is above 0, and the answer is "needs a value".
    if (name.rfind("--", 0) != 0) name = "--" + name;
    const CLI::Option* option = command.get_option_no_throw(name);
    if (option != nullptr && option->get_expected_max() == 0) {
      return "option " + name + " takes no value";
    }
    return "option " + name + " needs a value";
  }
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) {
    // In "--prefer: unknown choice ..." the first ": " is at position 8, so the text from position
    // 10 on is kept. This is why the validators write whole messages: they reach the user as they
    // are, after the command's name.
    return what.substr(what.find(": ") + 2);  // after the option's name: the validator's words
  }
  return what;
}

// The first fault of the command line: a word that names no command, an
// option the command lacks, what CLI11 refused, then surplus operands.
std::optional<Failure> CommandLine::FaultOf(const CLI::ParseError* error) const {
  // Called with null after a parse that succeeded and with the error after one that failed, since
  // a line can be wrong in ways CLI11 does not refuse. Only the first match is reported, so the
  // order of the checks decides which fault the user sees.
  const std::string seeHelp = " (see " + std::string(ProgramName) + " --help)";
  const std::vector<std::string> stray = program_.remaining();
  if (!stray.empty()) return Failure{"unknown command " + Echo(stray.front()) + seeHelp};
  const CLI::App* command = Chosen();
  if (command == nullptr) {
    return Failure{error != nullptr ? std::string(error->what()) : "missing command" + seeHelp};
  }
  const std::string prefix = command->get_name() + ": ";
  // Checked ahead of CLI11's error because an unknown option is often the cause of it: in "list
  // --bogus" FILE is missing too, but naming the option helps more. The "--" separator can be
  // among the leftover words and is no option, so it is passed over.
  for (const std::string& word : command->remaining()) {
    if (word != "--") return Failure{prefix + "unknown option " + Echo(word)};
  }
  if (error != nullptr) return Failure{prefix + Explain(*error, *command)};
  // Last, so that "list a b --bogus" is reported for its unknown option and not for the operand b.
  if (!surplus_.empty()) return Failure{prefix + "too many arguments; usage: " + UsageOf(*command)};
  return std::nullopt;
}

// One line, whatever the message holds: its control characters are escaped.
int Fail(std::ostream& err, std::string_view message) {
  err << ProgramName << ": " << Printable(message) << '\n';
  return ExitError;
}

int CommandLine::Run(std::span<const std::string> args, Console& console, std::ostream& err) {
  // CLI11 takes a vector from its back, so the first argument has to stand last; in the given
  // order the command's name would be read after its operands. The copy is also needed because
  // parse changes the vector.
  std::vector<std::string> reversed(args.rbegin(), args.rend());  // as CLI11 takes them
  std::optional<Failure> fault;
  try {
    // Help and version arrive as exceptions derived from ParseError, so their handlers have to
    // stand before the general one; otherwise a request for help would be reported as a fault.
    // Both return before UseCodePage, so they work even where the code page cannot be opened.
    program_.parse(reversed);
    fault = FaultOf(nullptr);
  } catch (const CLI::CallForHelp&) {
    // Asked of the program, CLI11 prints the help of the chosen command when there is one, so
    // "list --help" shows that of list.
    console.out << program_.help();
    return ExitSuccess;
  } catch (const CLI::CallForVersion& version) {
    console.out << version.what() << '\n';
    return ExitSuccess;
  } catch (const CLI::ParseError& error) {
    fault = FaultOf(&error);
  }
  // Only a line without a fault gets this far, so a mistyped option is reported ahead of a code
  // page the system lacks.
  if (!fault) fault = UseCodePage();
  if (fault) return Fail(err, fault->message);
  for (const Command& command : commands_) {
    if (command.app != Chosen()) continue;
    const Outcome outcome = command.run(console);
    if (!outcome) {
      // The status that Fail returns is dropped in favour of the failure's own, as a command may
      // fail with another: patch and merge end with 3 at conflicts, where Fail would give the
      // general error.
      Fail(err, outcome.error().message);
      return outcome.error().status;
    }
    return outcome.value();
  }
  return Fail(err, "missing command");  // FaultOf has refused a line with no command
}

// Output that never arrived must not pass for success, unless a file was
// changed: then the change stands, and the status says so.
int Finish(int status, const Console& console, std::ostream& err) {
  // Buffered output can fail as late as the flush, so the stream is tested after it. A diff that
  // found differences would end with 1, but when its report is lost it ends with ExitError; a set
  // that changed the file keeps its 0 and adds a line on standard error.
  console.out.flush();
  if (console.out) return status;
  if (console.fileChanged) {
    err << ProgramName << ": the file was changed, but its report could not be written to "
        << "standard output\n";
    return status;
  }
  err << ProgramName << ": unable to write to standard output\n";
  return ExitError;
}

}  // namespace

// Takes the arguments without the program's name, as the first is read as the command. Each call
// builds its own CommandLine, so no options carry over from an earlier one.
int Run(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
        OutputTarget target, std::optional<std::size_t> columns) {
  // A width is passed on only for a terminal, so a table sent to a file or a pipe is not narrowed
  // even when the caller supplies one.
  Console console{in, out, target, target == OutputTarget::Terminal ? columns : std::nullopt};
  CommandLine commandLine;
  const int status = commandLine.Run(args, console, err);
  // Comes after every outcome, help and faults included, so lost output is noticed on each path.
  // It reads fileChanged from the same console that the command was given.
  return Finish(status, console, err);
}

}  // namespace tarvoss::cli
