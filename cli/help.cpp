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

  RECORD  a record index 0-34, or the exact name of a weapon (UTF-8). A
          number from 0 to 34 is always an index. A name that several
          records share is an error that lists their indices. Put "--"
          before a RECORD that starts with "-".
  FIELD   Object, RoundsPerClip, TotalRounds, Range, Damage, BurstRateMS,
          ReloadRateMS, RecoilStyle, SoundType or HoldingType, in any case.
  VALUE   converted exactly as the editor converts what is typed: "." is
          the decimal character, an integer field truncates ("12.9" stores
          12), Range and Damage round to the nearest 32-bit float, Object
          takes at most 16 Windows-1252 characters. SoundType and
          HoldingType take a code of their table or its caption ("68" or
          "68 Magnum", any case).
  --backup  before writing, copy FILE to its backup: the same name with
          the extension .bak, replaced if it exists. When the copy fails,
          nothing is written. A FILE that is itself the .bak is not copied,
          and with nothing to write nothing is copied.

Every value is checked before anything is written. Only values that differ
from the stored ones are written (floats compare by their bits), each at its
own bytes; every other byte of the file stays as it was. Prints each changed
field as FIELD: OLD -> NEW.

Exit status: 0 on success, also when nothing needed changing; 2 on an error,
including a failed write.
)help";
}

}  // namespace tarvoss::cli
