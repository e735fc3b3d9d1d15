"""Writes a flat OpenDocument spreadsheet (.fods) from list's CSV, its
number cells formatted as a user might: `--grouped COLUMNS` shows those
columns with a thousands separator ("#,##0"), `--scientific COLUMNS` in
scientific notation ("0E+00"), `--fixed COLUMNS` with two decimals
("0.00"), `--grouped-cell COLUMN:INDEX` one cell only, `--percent COLUMNS` as
a percentage ("0.00%"), `--currency COLUMNS` as an amount of euros,
`--english COLUMNS` in a number format of the language English (USA)
("General" in another language than the sheet's), `--width INCHES` every
column that wide. The name, object and caption columns are text."""

import argparse
import csv
import sys
from xml.sax.saxutils import escape

TEXT = {"Name", "Object", "SoundTypeCaption", "HoldingTypeCaption"}

parser = argparse.ArgumentParser()
parser.add_argument("source")
parser.add_argument("--grouped", default="")
parser.add_argument("--scientific", default="")
parser.add_argument("--fixed", default="")
parser.add_argument("--grouped-cell", default="")
parser.add_argument("--percent", default="")
parser.add_argument("--currency", default="")
parser.add_argument("--english", default="")
parser.add_argument("--width", default="")
parser.add_argument("--language", default="en-US", help="the numbers' language, e.g. de-DE")
args = parser.parse_args()
language, country = args.language.split("-")
grouped = set(filter(None, args.grouped.split(",")))
scientific = set(filter(None, args.scientific.split(",")))
fixed = set(filter(None, args.fixed.split(",")))
percent = set(filter(None, args.percent.split(",")))
currency = set(filter(None, args.currency.split(",")))
english = set(filter(None, args.english.split(",")))
cells = {tuple(c.split(":")) for c in args.grouped_cell.split(",") if c}

with open(args.source, newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f))
header = rows[0]


def cell(column, index, text, is_header):
    if is_header or column in TEXT:
        return ('<table:table-cell office:value-type="string"><text:p>%s</text:p>'
                "</table:table-cell>" % escape(text))
    style = ' table:style-name="plain"'
    if column in grouped or (column, index) in cells:
        style = ' table:style-name="grouped"'
    elif column in scientific:
        style = ' table:style-name="scientific"'
    elif column in fixed:
        style = ' table:style-name="fixed"'
    elif column in percent:
        style = ' table:style-name="percent"'
    elif column in currency:
        style = ' table:style-name="currency"'
    elif column in english:
        style = ' table:style-name="english"'
    return ('<table:table-cell%s office:value-type="float" office:value="%s">'
            "<text:p>%s</text:p></table:table-cell>" % (style, text, text))


body = []
for r, row in enumerate(rows):
    body.append("<table:table-row>" + "".join(
        cell(header[c], row[0], text, r == 0) for c, text in enumerate(row)) + "</table:table-row>")

sys.stdout.write("""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:styles>
 <style:default-style style:family="table-cell"><style:text-properties fo:language="LANG" fo:country="COUNTRY"/></style:default-style>
 <style:style style:name="Default" style:family="table-cell"/>
</office:styles>
<office:automatic-styles>
 <number:number-style style:name="N1" number:language="LANG" number:country="COUNTRY"><number:number number:decimal-places="0" number:min-decimal-places="0" number:min-integer-digits="1" number:grouping="true"/></number:number-style>
 <number:number-style style:name="N2" number:language="LANG" number:country="COUNTRY"><number:scientific-number number:decimal-places="0" number:min-integer-digits="1" number:min-exponent-digits="2"/></number:number-style>
 <number:number-style style:name="N3" number:language="LANG" number:country="COUNTRY"><number:number number:min-integer-digits="1"/></number:number-style>
 <number:number-style style:name="N4" number:language="LANG" number:country="COUNTRY"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/></number:number-style>
 <number:percentage-style style:name="N5" number:language="LANG" number:country="COUNTRY"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/><number:text>%%</number:text></number:percentage-style>
 <number:currency-style style:name="N6" number:language="LANG" number:country="COUNTRY"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/><number:text> </number:text><number:currency-symbol>€</number:currency-symbol></number:currency-style>
 <number:number-style style:name="N7" number:language="en" number:country="US"><number:number number:min-integer-digits="1"/></number:number-style>
 <style:style style:name="percent" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N5"/>
 <style:style style:name="currency" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N6"/>
 <style:style style:name="english" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N7"/>
 <style:style style:name="narrow" style:family="table-column"><style:table-column-properties style:column-width="WIDTHin"/></style:style>
 <style:style style:name="plain" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N3"/>
 <style:style style:name="grouped" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N1"/>
 <style:style style:name="scientific" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N2"/>
 <style:style style:name="fixed" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N4"/>
</office:automatic-styles>
<office:body><office:spreadsheet><table:table table:name="weapons">
COLUMNS%s
</table:table></office:spreadsheet></office:body></office:document>
""".replace("LANG", language).replace("COUNTRY", country).replace("WIDTH", args.width or "1")
  .replace("COLUMNS", '<table:table-column table:style-name="narrow" table:number-columns-repeated="%d"/>\n'
           % len(header) if args.width else "") % "\n".join(body))
