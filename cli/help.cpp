#include "subcommands.h"

namespace tarvoss::cli {

std::string_view ProgramHelp() {
  return R"help(Usage: tarvoss-weapons COMMAND ARGUMENTS...
       tarvoss-weapons COMMAND --help

Lists, compares and changes the 35 weapon records at the start of a Tarvoss
item file (predmety.def, or its .bak copy).

Commands:
  list FILE [--format table|csv|json]
      the weapon records, one row each
  diff A B [--format table|json]
      the differences between two item files
  set FILE RECORD FIELD=VALUE... [--backup]
      changes values of one weapon record in place
  apply FILE TABLE [--backup] [--dry-run]
      changes the values a table (as list writes it) gives

Exit status: 0 on success (diff: the files are byte-identical), 1 when diff
finds differences, 2 on an error. Each error is one line on standard error.
Output is UTF-8 with "\n" line ends and no terminal codes.
)help";
}

std::string_view ListHelp() {
  return R"help(Usage: tarvoss-weapons list FILE [--format table|csv|json]

Prints the 35 weapon records of FILE, one row each: Index, Name, Object,
RoundsPerClip, TotalRounds, Range, Damage, BurstRateMS, ReloadRateMS,
RecoilStyle, SoundType and HoldingType.

  --format table  aligned columns (the default). SoundType and HoldingType
                  show their caption ("67 Colt Detective"), or the code
                  alone when its table lacks it. Control characters in
                  texts show as \xNN.
  --format csv    a header row, then one row per record; fields holding a
                  comma, a quote or a line break are quoted, with quotes
                  doubled; lines end with "\n". SoundType and HoldingType
                  are codes, each followed by a column SoundTypeCaption or
                  HoldingTypeCaption (empty when the table lacks the code).
  --format json   an array of objects, one per record and line, with the
                  CSV header's names as keys; a missing caption is null.
                  Control characters are written as \u00XX.

Texts are decoded from Windows-1252 and printed as UTF-8. Range and Damage
are printed exactly: the shortest decimal that reads back to the same 32-bit
float ("0.1", "150.75"), never truncated as the editor's window shows them.
Values that are no number print as Infinity, -Infinity, or NaN with its bits
(e.g. NaN(0x7FC00000)); JSON, which has no such numbers, gets these as
strings ("NaN(0x7FC00000)").

Exit status: 0 on success, 2 on an error.
)help";
}

std::string_view DiffHelp() {
  return R"help(Usage: tarvoss-weapons diff A B [--format table|json]

Compares two item files, typically a file and its .bak copy. For each weapon
record that differs it reports, as "value in A -> value in B":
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

  --format table  lines for reading (the default)
  --format json   one object: "equal", "records" (each with "Index", "Name"
                  (A's), "fields", "staleBytes", "words"; values as "a" and
                  "b"), and "rest" (null, or "firstDifference" and "sizes")

Exit status: 0 when the files are byte-identical, 1 when they differ, 2 on an
error.
)help";
}

std::string_view SetHelp() {
  return R"help(Usage: tarvoss-weapons set FILE RECORD FIELD=VALUE... [--backup]

Changes values of one weapon record of FILE in place.

  RECORD  a record index 0-34, or the exact name of a weapon (UTF-8). Text
          of digits only is always an index ("3", "03", "003"); anything
          else ("+3", " 3") is a name. A name that several records share is
          an error that lists their indices. Put "--" before a RECORD that
          starts with "-".
  FIELD   Object, RoundsPerClip, TotalRounds, Range, Damage, BurstRateMS,
          ReloadRateMS, RecoilStyle, SoundType or HoldingType, in any case.
  VALUE   converted as the editor converts what is typed: "." is the
          decimal character, an integer field truncates ("12.9" stores 12),
          Range and Damage round to the nearest 32-bit float, Object takes
          at most 16 Windows-1252 characters, none of them NUL (a table's
          cell could hold one). Unlike the editor, an integer
          outside -2147483648 to 2147483647 is refused, not wrapped.
          Range and Damage also take what list prints for values that are
          no number: Infinity, -Infinity and NaN(0x7FC00000) with the NaN's
          bits, stored exactly. SoundType and HoldingType take a code of
          their table or its caption ("68" or "68 Magnum", any case); a code
          the table lacks is taken only when it is the stored one.
  --backup  before writing, copy FILE to its backup: the same name with
          the extension .bak, replaced if it exists. When FILE cannot be
          written, or the copy fails, nothing is written and an existing
          backup stays as it was. A backup made read-only is not replaced,
          and a FILE that is itself the .bak (by its own name or through a
          link) cannot be its own backup: --backup then fails and nothing
          is written. With nothing to write nothing is copied. The copy is
          made before the first write; when a later write fails it stays,
          a copy of FILE as it was, which FILE is again.

Every value is checked before anything is written. Only values that differ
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
}

std::string_view ApplyHelp() {
  return R"help(Usage: tarvoss-weapons apply FILE TABLE [--backup] [--dry-run]

Changes the weapon records of FILE to the values of TABLE, a table in the
form list writes: edit the output of list --format csv (or json) in a
spreadsheet or an editor, then apply it.

  TABLE      a CSV or JSON file, or "-" for standard input. The format
             follows the extension (.csv, .json), else the content: JSON
             when its first non-blank character is "[" or "{".
  --backup   copy FILE to its .bak once, before the first write, as set does
  --dry-run  print what would change, and write nothing

The table:
  - CSV: a header row of column names, then a row per record; cells that
    hold a comma, a quote or a line break are in double quotes, with quotes
    doubled; "
" or "
" line ends; blank lines are skipped.
  - JSON: an array of objects (or one object), the column names as keys.
  - Columns (any case, any order): Index, which every row needs; Name,
    which, when present, must be the record's name exactly (a table made
    from another file is refused); any of the ten fields; SoundTypeCaption
    and HoldingTypeCaption. Other columns are errors. A missing field
    column leaves that field alone.
  - Rows are matched to records by Index (digits only, 0-34); a record may
    have one row at most, and records without a row are left alone.
  - Values convert as set converts them, so everything list prints reads
    back to the same bytes: exact floats, Infinity, NaN(0x...) with its
    bits, codes that are in no table, Windows-1252 texts.
  - A code and its caption: when both are given they must name the same
    code, so to change one, edit it and edit the other to match, or empty
    the other; an empty (or null) caption, or an empty code beside a
    caption, is ignored.

Every value of every row is converted and checked before anything is
written; the first error names the row (CSV: its line; JSON: the object's
number) and the column, and nothing is written. Only values that differ
from the stored ones are written, each in place; every edited record is
checked to be still the one read before anything is written. An unedited
table changes nothing. Prints each changed record and field as set does,
once all are written.

All records are saved through one open file, locked and all or nothing as
set saves one: a failure at any record puts back every record written
before it, so an error means FILE is as it was (a .bak made with --backup
stays, a copy of FILE as it was).

Exit status: 0 on success, also when nothing needed changing; 2 on an
error.
)help";
}

}  // namespace tarvoss::cli
