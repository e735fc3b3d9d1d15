"""Opens a CSV table in LibreOffice Calc as its import filter options say,
types texts into cells as a person types them (through Calc's input line, so
that Calc reads them in its locale's language), or with --replace=SEARCH=REPLACE
replaces every SEARCH in the sheet as Find & Replace's Replace All does, and
saves the table as the export filter options say (OUT.xlsx: as Excel 2007-365,
which takes no options). CELL!COMMAND runs one of Calc's commands on the cell
instead, as its toolbar button does (F2!NumberFormatPercent). Run by
make_tables.sh with Debian's python3-uno:
  type_cells.py IN.csv IMPORT_OPTIONS EXPORT_OPTIONS OUT.csv CELL=TEXT|CELL!COMMAND|--replace=SEARCH=REPLACE...
Calc must listen on the pipe "tarvoss-calc" (soffice --accept=...); it is
ended when the table is saved."""

import os
import sys
import time

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name, p.Value = name, value
    return p


source, import_options, export_options, target = sys.argv[1:5]
typed = [a.split("=", 1) if "=" in a else a.split("!", 1) + [None] for a in sys.argv[5:]]
context = uno.getComponentContext()
resolver = context.ServiceManager.createInstanceWithContext(
    "com.sun.star.bridge.UnoUrlResolver", context)
for attempt in range(100):
    try:
        remote = resolver.resolve(
            "uno:pipe,name=tarvoss-calc;urp;StarOffice.ComponentContext")
        break
    except Exception:
        time.sleep(0.2)
else:
    sys.exit("type_cells.py: Calc does not listen")
manager = remote.ServiceManager
desktop = manager.createInstanceWithContext("com.sun.star.frame.Desktop", remote)
dispatcher = manager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", remote)
filter_name = "Text - txt - csv (StarCalc)"
document = desktop.loadComponentFromURL(
    uno.systemPathToFileUrl(os.path.abspath(source)), "_blank", 0,
    (prop("FilterName", filter_name), prop("FilterOptions", import_options),
     prop("Hidden", True)))
frame = document.getCurrentController().getFrame()
for cell, *text in typed:
    if cell == "--replace":
        # What Edit, Find & Replace records for Replace All over the sheet.
        search, replace = text[0].split("=", 1)
        dispatcher.executeDispatch(frame, ".uno:ExecuteSearch", "", 0, (
            prop("SearchItem.SearchString", search), prop("SearchItem.ReplaceString", replace),
            prop("SearchItem.Command", 3), prop("SearchItem.AlgorithmType", 0),
            prop("SearchItem.SearchFlags", 65536), prop("SearchItem.Backward", False),
            prop("SearchItem.RowDirection", True), prop("Quiet", True)))
        continue
    dispatcher.executeDispatch(frame, ".uno:GoToCell", "", 0, (prop("ToPoint", cell),))
    if text[-1] is None:
        dispatcher.executeDispatch(frame, ".uno:" + text[0], "", 0, ())
    else:
        dispatcher.executeDispatch(frame, ".uno:EnterString", "", 0,
                                   (prop("StringName", text[0]),))
if target.endswith(".xlsx"):
    export = (prop("FilterName", "Calc MS Excel 2007 XML"),)
else:
    export = (prop("FilterName", filter_name), prop("FilterOptions", export_options))
document.storeToURL(uno.systemPathToFileUrl(os.path.abspath(target)), export)
document.close(True)
desktop.terminate()
