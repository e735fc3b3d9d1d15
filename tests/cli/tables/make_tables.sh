#!/usr/bin/env bash
# Makes the tables in this folder again, the way users' spreadsheet programs
# write them, from our own made-up item file: examples/demo.def with record 5's
# Object set to "révolver.4ds" and its Range to 1150 (the tests make the same
# file). Needs the built tool, and Debian's libreoffice-calc-nogui, gnumeric,
# python3-pandas (PYTHON names the python3 that has it) and the de_DE, cs_CZ,
# ru_RU and pl_PL UTF-8 locales; the tests need none of them.
#   bash tests/cli/tables/make_tables.sh build/cli/tarvoss-weapons
set -euo pipefail
tool=$(realpath "$1")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cp "$here/../../../examples/demo.def" item.def
"$tool" set item.def 5 'Object=révolver.4ds' Range=1150 >/dev/null
# Four rows keep the tables small.
"$tool" list item.def --format csv | sed -n '1p;7,10p' > source.csv

sheet() {  # NAME LANGUAGE MAKE_SHEET_OPTIONS...: NAME.fods and NAME.ods
  local name=$1 language=$2
  shift 2
  "${PYTHON:-python3}" "$here/make_sheet.py" source.csv --language "$language" "$@" > "$name.fods"
  soffice --headless --convert-to ods "$name.fods" >/dev/null
}
calc() {  # SHEET FILTER_OPTIONS OUTPUT: Calc's "Text CSV" export
  soffice --headless --convert-to "csv:Text - txt - csv (StarCalc):$2" --outdir calc "$1" >/dev/null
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
soffice --headless --infilter='Text - txt - csv (StarCalc):44,34,1,1,2/2/3/2/12/2/14/2,1033,true,false' \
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
