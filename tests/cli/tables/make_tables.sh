#!/usr/bin/env bash
# Makes the tables in this folder again, the way users' spreadsheet programs
# write them, from our own made-up item file: examples/demo.def with the
# values set below (the tests make the same file). Needs the built tool, and
# Debian's libreoffice-calc-nogui, gnumeric, python3-pandas, python3-uno (PYTHON
# names the python3 that has them) and the locales cs_CZ, pl_PL, de_DE, ru_RU, fr_FR and
# en_US in UTF-8 (localedef -i de_DE -f UTF-8 de_DE.UTF-8); the tests need none
# of them.
#   bash tests/cli/tables/make_tables.sh build/cli/tarvoss-weapons
set -euo pipefail
tool=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cp "$here/../../../examples/demo.def" item.def
"$tool" set item.def 5 'Object=révolver.4ds' Range=1150 >/dev/null
# Values that spreadsheets change: three decimals, an exponent, negatives,
# the values that are no number, a letter beyond ASCII.
"$tool" set item.def 0 'Object=øezák.4ds' >/dev/null
"$tool" set item.def 1 Range=1.875 Damage=2.125 >/dev/null
"$tool" set item.def 2 Range=12.375 Damage=0.125 >/dev/null
"$tool" set item.def 3 Range=1e-07 Damage=-1 >/dev/null
"$tool" set item.def 4 Range=Infinity Damage=-Infinity >/dev/null
"$tool" set item.def 9 'Damage=NaN(0x7FC00000)' >/dev/null
# Four rows keep the tables small: records 5 to 8, and records 0 to 4 and 9.
"$tool" list item.def --format csv > list.csv
sed -n '1p;7,10p' list.csv > source.csv
sed -n '1,6p;11p' list.csv > values.csv
# Calc runs with a profile of its own, so that no locale set in one and no
# window open changes what it writes.
profile=-env:UserInstallation=file://$work/profile

sheet() {  # NAME LANGUAGE MAKE_SHEET_OPTIONS...: NAME.fods and NAME.ods of source.csv
  local name=$1 language=$2
  shift 2
  "${PYTHON:-python3}" "$here/make_sheet.py" "${SOURCE:-source.csv}" --language "$language" "$@" \
    > "$name.fods"
  soffice "$profile" --headless --convert-to ods "$name.fods" >/dev/null
}
calc() {  # SHEET FILTER_OPTIONS OUTPUT: Calc's "Text CSV" export
  soffice "$profile" --headless --convert-to "csv:Text - txt - csv (StarCalc):$2" --outdir calc "$1" >/dev/null
  mv "calc/${1%.*}.csv" "$here/$3"
}
ints=RoundsPerClip,TotalRounds,BurstRateMS,ReloadRateMS,RecoilStyle

# Calc in German, integer columns shown as "#,##0", saved as shown: "2.600".
sheet grouped-de de-DE --grouped "$ints" --grouped-cell Range:5
calc grouped-de.fods '59,34,76,1,,1031,true,false,true' calc-de-grouped.csv
# The same sheet in English, saved as tab-separated UTF-16: "2,600".
sheet grouped-en en-US --grouped "$ints"
calc grouped-en.fods '9,34,65535,1,,1033,true,false,true' calc-en-grouped.txt
# Calc in German, one Range cell shown as "#,##0": "1.150" beside "33,25".
sheet range-de de-DE --grouped-cell Range:5
calc range-de.fods '59,34,76,1,,1031,true,false,true' calc-de-range.csv
# Calc's import in Windows-1252 (its default on Windows) of list's UTF-8 table,
# saved as UTF-8: "rÃ©volver.4ds".
soffice "$profile" --headless --infilter='Text - txt - csv (StarCalc):44,34,1,1,2/2/3/2/12/2/14/2,1033,true,false' \
  --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true,false,false' --outdir calc \
  source.csv >/dev/null
mv calc/source.csv "$here/calc-cp1252-import.csv"

# Calc in Czech (import in English, whose numbers are list's): an Object
# typed as "řezák.4ds", saved as "Text CSV" in Windows-1250 (Calc's default
# on a Czech Windows), ';' and decimal commas.
sed 's/"magnum\.4ds"/"řezák.4ds"/' source.csv > typed.csv
LC_ALL=cs_CZ.UTF-8 soffice --headless --infilter='Text - txt - csv (StarCalc):44,34,76,1,,1033,false,false' \
  --convert-to 'csv:Text - txt - csv (StarCalc):59,34,33,1,,1029,false,false,true' --outdir calc \
  typed.csv >/dev/null
mv calc/typed.csv "$here/calc-cs-cp1250.csv"
# The same in Russian (Windows-1251), records 6 to 8, which Windows-1251 can
# hold (record 5's "é" it cannot).
sed -n '1p;3,5p' source.csv | sed 's/"service_rev\.4ds"/"обрез.4ds"/' > typed-ru.csv
LC_ALL=ru_RU.UTF-8 soffice --headless --infilter='Text - txt - csv (StarCalc):44,34,76,1,,1033,false,false' \
  --convert-to 'csv:Text - txt - csv (StarCalc):59,34,34,1,,1049,false,false,true' --outdir calc \
  typed-ru.csv >/dev/null
mv calc/typed-ru.csv "$here/calc-ru-cp1251.csv"
# Gnumeric in Polish, saved in Windows-1250.
sed -n '1p;3,5p' source.csv | sed 's/"revolver02\.4ds"/"łuk_ś.4ds"/' > typed-pl.csv
LC_ALL=pl_PL.UTF-8 ssconvert -T Gnumeric_stf:stf_assistant \
  -O "separator=; charset=WINDOWS-1250 locale=pl_PL.UTF-8" typed-pl.csv \
  "$here/gnumeric-pl-cp1250.csv" 2>/dev/null

# Gnumeric in German, TotalRounds shown in scientific format, format=preserve: "3E+01".
sheet scientific-de de-DE --scientific TotalRounds
ssconvert -T Gnumeric_stf:stf_assistant \
  -O "separator=; locale=de_DE.UTF-8 format=preserve" scientific-de.ods \
  "$here/gnumeric-de-scientific.csv" 2>/dev/null
# Gnumeric's UTF-16, tab-separated: no byte order mark.
sheet plain en-US
ssconvert -T Gnumeric_stf:stf_assistant -O "separator='	' charset=UTF-16LE" plain.ods \
  "$here/gnumeric-utf16.txt" 2>/dev/null
# Gnumeric with the old Mac line ends: CR alone.
ssconvert -T Gnumeric_stf:stf_assistant -O "eol=mac" plain.ods "$here/gnumeric-mac.csv" 2>/dev/null

# pandas: its index kept; an integer column with a missing value filled in
# (a float column then: "7.0"); a missing Object in JSON (null).
"${PYTHON:-python3}" - "$here" <<'PY'
import sys
import numpy as np
import pandas as pd
here = sys.argv[1]
df = pd.read_csv("source.csv", keep_default_na=False)
df.to_csv(here + "/pandas-index.csv")
filled = df.copy()
filled.loc[filled["Index"] == 8, "RoundsPerClip"] = np.nan
filled["RoundsPerClip"] = filled["RoundsPerClip"].fillna(7)
filled.to_csv(here + "/pandas-filled.csv", sep=";", index=False)
missing = df.copy()
missing["Object"] = missing["Object"].astype(object)
missing.loc[missing["Index"] == 6, "Object"] = None
missing.to_json(here + "/pandas-null.json", orient="records", lines=True, force_ascii=False)
PY

# The same in each of the players' languages, LANG as a desktop sets it.
locales="cs_CZ pl_PL de_DE ru_RU fr_FR en_US"
in_locale() {  # LOCALE COMMAND...
  local locale=$1
  shift
  env -u LC_ALL LANG="$locale.UTF-8" LANGUAGE= "$@"
}

# Calc opening list's table with its import dialog's defaults (the language
# "Default", the system's), saved as Text CSV with ',' and, in German, ';'.
for locale in $locales; do
  in_locale "$locale" soffice "$profile" --headless \
    --infilter='Text - txt - csv (StarCalc):44,34,76,1,,0,false,false' \
    --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,false,false' \
    --outdir calc values.csv >/dev/null
  mv calc/values.csv "$here/calc-defaults-$locale.csv"
done
in_locale de_DE soffice "$profile" --headless \
  --infilter='Text - txt - csv (StarCalc):44,34,76,1,,0,false,false' \
  --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1,,0,false,false,false' \
  --outdir calc values.csv >/dev/null
mv calc/values.csv "$here/calc-defaults-de_DE-semicolon.csv"

# The guide's LibreOffice commands (docs/tool.md: the indented blocks that
# start with LC_ALL=), each run as written, one after another, in each
# locale; recipes.txt keeps them as run, for the tests to compare with the guide.
awk '/^    LC_ALL=/ { r = 1 } r { sub(/^    /, ""); print; if ($0 !~ /\\$/) { print ""; r = 0 } }' \
  "$here/../../../docs/tool.md" > "$here/recipes.txt"
for locale in $locales; do
  rm -rf run && mkdir run && cp list.csv run/weapons.csv
  number=0
  while IFS= read -r -d '' recipe; do
    number=$((number + 1))
    (cd run && in_locale "$locale" bash -c "$recipe" >/dev/null 2>&1)
    output=$(sed -n 's/.*--outdir \([^ ]*\) .*/\1/p' <<<"${recipe//$'\\\n'/ }")
    cp "run/$output/weapons.csv" "$here/recipe$number-$locale.csv"
  done < <(awk 'BEGIN { RS = ""; ORS = "\0" } { print }' "$here/recipes.txt")
done

# Values typed into Calc's cells, in Czech: into the table opened with the
# import dialog's defaults, and opened as the guide says (saved without its
# LC_ALL, so in Czech); in German, into the guide's German table.
typed() {  # LOCALE IN IMPORT_OPTIONS EXPORT_OPTIONS OUTPUT CELL=TEXT...
  local locale=$1
  in_locale "$locale" soffice -env:UserInstallation=file://$work/typing --headless --invisible \
    --norestore --accept='pipe,name=tarvoss-calc;urp;' >/dev/null 2>&1 &
  local calc=$!
  local saved=typed.${5##*.}  # .xlsx is saved as Excel's
  in_locale "$locale" "${PYTHON:-python3}" "$here/type_cells.py" "$2" "$3" "$4" "$saved" "${@:6}"
  # type_cells.py ends Calc; this only stops one that outlived a failure.
  kill "$calc" 2>/dev/null || true
  wait "$calc" || true
  mv "$saved" "$here/$5"
}
english='44,34,76,1,2/2/3/2/12/2/14/2,1033,true,false'
typed cs_CZ values.csv '44,34,76,1,,0,false,false' '44,34,76,1,,0,false,false,false' \
  calc-typed-cs_CZ-defaults.csv G2=40,5
typed cs_CZ values.csv "$english" '44,34,76,1,,1033,true,false,false' \
  calc-typed-cs_CZ-guide.csv G2=40,5
typed de_DE values.csv "$english" '59,34,76,1,,1031,true,false,false' \
  calc-typed-de_DE-guide.csv G3=2,5

# A Czech system's list writes record 0's Object "řezák.4ds"; Calc saving
# that in Windows-1252 writes "?ezák.4ds".
sed 's/øezák/řezák/' values.csv > czech.csv
soffice "$profile" --headless \
  --infilter='Text - txt - csv (StarCalc):44,34,76,1,2/2/3/2/12/2/14/2,1033,true,false' \
  --convert-to 'csv:Text - txt - csv (StarCalc):44,34,1,1,,1033,true,false,false' \
  --outdir calc czech.csv >/dev/null
mv calc/czech.csv "$here/calc-cp1252-lost.csv"

# Range shown with two decimals ("0.00"), saved as shown: "1.88" for 1.875.
head -5 values.csv > finite.csv
SOURCE=finite.csv sheet fixed en-US --fixed Range
calc fixed.fods '44,34,76,1,,1033,true,false,true' calc-fixed.csv

# Gnumeric saving as shown: "−1" and "1E−07" with U+2212, and in Windows-1252
# with an en dash; and its default ',' save in each decimal-comma language:
# "1,5" quoted.
in_locale en_US ssconvert -T Gnumeric_stf:stf_assistant -O "format=preserve" values.csv \
  "$here/gnumeric-minus.csv" 2>/dev/null
in_locale en_US ssconvert -T Gnumeric_stf:stf_assistant \
  -O "format=preserve charset=windows-1252" values.csv "$here/gnumeric-minus-cp1252.csv" 2>/dev/null
for locale in cs_CZ pl_PL de_DE ru_RU fr_FR; do
  in_locale en_US ssconvert -T Gnumeric_stf:stf_assistant -O "locale=$locale.UTF-8" values.csv \
    "$here/gnumeric-comma-$locale.csv" 2>/dev/null
done

# pandas: float_format='%.2f'; Infinity read as inf; NaN written as "nan";
# decimal=',' with ',' and with ';' and its index.
"${PYTHON:-python3}" - "$here" <<'PY'
import sys
import pandas as pd
here = sys.argv[1]
text = {"Name": str, "Object": str, "SoundTypeCaption": str, "HoldingTypeCaption": str}
df = pd.read_csv("values.csv", keep_default_na=False, dtype=text)
finite = pd.read_csv("finite.csv", keep_default_na=False, dtype=text)
finite.to_csv(here + "/pandas-float-format.csv", index=False, float_format="%.2f")
df.to_csv(here + "/pandas-inf.csv", index=False)
numeric = df.copy()
numeric["Damage"] = pd.to_numeric(numeric["Damage"], errors="coerce")
numeric.to_csv(here + "/pandas-nan.csv", index=False, na_rep="nan")
finite.to_csv(here + "/pandas-decimal-comma.csv", index=False, decimal=",")
finite.to_csv(here + "/pandas-semicolon-index.csv", sep=";", decimal=",")
PY

# --- Text cells: Objects, names and captions as spreadsheets, scripts and
# text editors leave them ---

# Calc in Czech, "řezák.4ds" typed as record 1's new Object, saved as "Text
# CSV" in Windows-1252: "?ezák.4ds".
typed cs_CZ values.csv "$english" '44,34,1,1,,1033,true,false,false' \
  calc-typed-cp1252-lost.csv 'C3=řezák.4ds'
# Find & Replace of "." with "," over the whole sheet (Replace All), in a
# Czech, German and Russian Calc that opened list's table with its defaults
# (so "1.5" stayed text), saved with ';': "øezák,4ds".
for locale in cs_CZ de_DE ru_RU; do
  typed "$locale" values.csv '44,34,76,1,,0,false,false' '59,34,76,1,,0,false,false,false' \
    "calc-replaced-$locale.csv" '--replace=.=,'
done

# Typed in a text editor (printf here): blanks after each ',', before a
# quoted cell, after a cell (a space, a tab), and after a closing quote.
printf 'Index, Name, Object, Damage\n7, Heavy Revolver, magnum2.4ds, 60\n' > "$here/hand-blanks.csv"
printf 'Index,Name,Object,Damage\n7,Heavy Revolver ,magnum2.4ds\t,60\n' > "$here/hand-trailing.csv"
printf 'Index, Name, Object, Damage\n7, "Heavy Revolver", "magnum2.4ds", 60\n' \
  > "$here/hand-quoted.csv"
printf 'Index,Name,Object,Damage\n7,"Heavy Revolver","magnum2.4ds" ,60\n' \
  > "$here/hand-quote-blank.csv"

# Record 6's Object emptied, for the ways scripts write a missing text.
cp item.def texts.def
"$tool" set texts.def 6 'Object=' >/dev/null
"$tool" list texts.def --format csv | sed -n '1p;7,10p' > empty.csv
"${PYTHON:-python3}" - "$here" <<'PY'
import csv
import sys
import pandas as pd
here = sys.argv[1]
# pandas reading the hand-typed tables: with its defaults it keeps the blanks
# after each ',' and writes them unquoted; Python's csv module reads the
# quoted cells after a blank as texts with their quotes, and writes those.
pd.read_csv(here + "/hand-blanks.csv").to_csv(here + "/pandas-blanks.csv", index=False)
with open(here + "/hand-quoted.csv", newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
with open(here + "/python-csv-quoted.csv", "w", newline="", encoding="utf-8") as f:
    csv.writer(f).writerows(rows)
# pandas reads the empty Object as missing and writes it as na_rep says.
empty = pd.read_csv("empty.csv")
empty.to_csv(here + "/pandas-na-rep-NA.csv", index=False, na_rep="NA")
empty.to_csv(here + "/pandas-na-rep-nan.csv", index=False, na_rep="nan")
# A caption emptied so that the code gives the value, written with na_rep='NA'.
typed = pd.read_csv("source.csv", keep_default_na=False)
typed.loc[typed["Index"] == 7, "SoundType"] = 69
typed["SoundTypeCaption"] = typed["SoundTypeCaption"].astype(object)
typed.loc[typed["Index"] == 7, "SoundTypeCaption"] = None
typed.to_csv(here + "/pandas-caption-NA.csv", index=False, na_rep="NA")
# A script with None for an empty cell, writing each value with str() (as
# print and f-strings do) through Python's csv module.
with open("empty.csv", newline="", encoding="utf-8") as f:
    reader = csv.DictReader(f)
    records = [{k: v if v != "" else None for k, v in row.items()} for row in reader]
with open(here + "/python-none.csv", "w", newline="", encoding="utf-8") as f:
    writer = csv.writer(f)
    writer.writerow(reader.fieldnames)
    writer.writerows([str(row[k]) for k in reader.fieldnames] for row in records)
# As R's write.csv(df, row.names = FALSE) writes a table (R is not needed):
# names and texts quoted, numbers bare, a missing value NA, unquoted.
texts = {"Name", "Object", "SoundTypeCaption", "HoldingTypeCaption"}
with open("empty.csv", newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
def r_cell(name, cell, header):
    if header or (name in texts and cell != ""):
        return '"' + cell.replace('"', '""') + '"'
    return cell if cell != "" else "NA"
with open(here + "/r-write-csv.csv", "w", newline="", encoding="utf-8") as f:
    for r, row in enumerate(rows):
        f.write(",".join(r_cell(rows[0][c], cell, r == 0) for c, cell in enumerate(row)) + "\n")
# ---- Numbers as spreadsheets round, date and format them (records 10 to 13
# of a copy with the values set below; the tests make the same file).
cp item.def numbers.def
"$tool" set numbers.def 10 Range=1.1754944e-38 Damage=123456.79 >/dev/null
"$tool" set numbers.def 11 Range=0.33333334 Damage=1.875 >/dev/null
"$tool" set numbers.def 12 Range=2.125 Damage=1e-07 >/dev/null
"$tool" set numbers.def 13 Range=12.25 >/dev/null
"$tool" list numbers.def --format csv | sed -n '1p;12,15p' > numbers.csv

# Gnumeric saving as shown (format=preserve) a sheet in its default General
# format, its columns 0.7 in wide: "1,2E−38", "123456,8", "0,333333".
for locale in cs_CZ de_DE en_US; do
  SOURCE=numbers.csv sheet general-$locale "${locale/_/-}" --width 0.7
  in_locale "$locale" ssconvert -T Gnumeric_stf:stf_assistant -O "format=preserve" \
    general-$locale.ods "$here/gnumeric-general-$locale.csv" 2>/dev/null
done

# Dates: "1.5." typed into Range in a Czech, German or Russian Calc, "3/4"
# in an English one, saved as xlsx and converted by ssconvert as raw values:
# the day number (46508, 46450 in 2027, the year Calc was run). Saved by the
# Czech Calc as Text CSV: "01.05.2027".
for locale in cs_CZ de_DE ru_RU en_US; do
  date=1.5.
  [ "$locale" = en_US ] && date=3/4
  typed "$locale" numbers.csv "$english" '' date-$locale.xlsx F2=$date
  ssconvert -T Gnumeric_stf:stf_assistant -O "format=raw" "$here/date-$locale.xlsx" \
    "$here/calc-date-$locale-ssconvert.csv" 2>/dev/null
  rm "$here/date-$locale.xlsx"
done
typed cs_CZ numbers.csv "$english" '44,34,76,1,,0,true,false,false' calc-date-cs_CZ.csv F2=1.5.

# Calc's percent format (its toolbar button) on Range, and Damage typed as
# 12,5 and then formatted so, in Czech: "1225%", "1250%"; saved as shown:
# "1225,00 %" .
typed cs_CZ numbers.csv "$english" '44,34,76,1,,0,true,false,false' calc-percent-cs_CZ.csv \
  F5!NumberFormatPercent G5=12,5 G5!NumberFormatPercent
typed cs_CZ numbers.csv "$english" '44,34,76,1,,0,true,false,true' calc-percent-shown-cs_CZ.csv \
  F5!NumberFormatPercent
# Its currency format, saved as shown: "1,88 Kč".
typed cs_CZ numbers.csv "$english" '44,34,76,1,,0,true,false,true' calc-currency-cs_CZ.csv \
  G3!NumberFormatCurrency

# A Czech sheet whose Damage cells have a number format of the language
# English (USA): Calc writes them with '.' beside the Czech ','.
SOURCE=numbers.csv sheet english-cs cs-CZ --english Damage
calc english-cs.fods '44,34,76,1,,0,true,false,false' calc-english-format-cs_CZ.csv

# pandas: float_format='%.3f' ("0.333", "0.000" for 1.1754944e-38 and
# 1e-07); a total row added and dropped, so that Index is a float column
# ("10.0"), with one Damage changed.
"${PYTHON:-python3}" - "$here" <<'PY'
import sys
import pandas as pd
here = sys.argv[1]
text = {"Name": str, "Object": str, "SoundTypeCaption": str, "HoldingTypeCaption": str}
df = pd.read_csv("numbers.csv", keep_default_na=False, dtype=text)
df.to_csv(here + "/pandas-float-format-3f.csv", index=False, float_format="%.3f")
total = pd.concat([df, pd.DataFrame([{"Name": "Total", "Damage": df["Damage"].sum()}])])
total = total[total["Name"] != "Total"]
total.loc[total["Index"] == 13, "Damage"] = 90
total.to_csv(here + "/pandas-float-index.csv", index=False)
PY
