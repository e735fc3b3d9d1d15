"""What a screen reader finds in the running editor, asked through AT-SPI.

Run by screenreader_test.sh, which starts the editor on predmety.def (whose
first weapon's Damage is 600 and differs from the backup predmety.bak) once
this script has written RUN_DIR/listening. Asks what
Orca asks and drives the editor with real keys (xdotool) where a person
would press them: every control's announced name, the text of every edit
and type list to its very end, the weapon list and its announced change of
weapon, the All Weapons table (name, description, cells, marks, headings)
and its sort from the keyboard menu, the weapon list's focus after
Enter on a row, the Balance Chart's bars (each read with its weapon, figure,
value and baseline, focused as Down moves, Enter showing its weapon), and a mod merged by keys: the message read, the conflict's
cell naming both values, and its Take from the table's menu.

Every AT-SPI call runs in a thread of its own: one that gets no answer in
time ends the test at once as failed, rather than hanging it (the editor
once looped for ever on the word at the end of a text).

Usage: screenreader_check.py RUN_DIR
Environment: SCREENREADER_ANSWER=s, the bound of each text question
(default 1); SCREENREADER_WAIT=s, the bound of each wait for a window or
an event (default 30).
"""

import os
import subprocess
import sys
import threading
import time

import pyatspi
from gi.repository import Atspi, Gio, GLib

ANSWER_S = float(os.environ.get("SCREENREADER_ANSWER", "1"))
# Questions about the tree are not what can loop; they get more time.
TREE_S = max(10.0, 5 * ANSWER_S)
WAIT_S = float(os.environ.get("SCREENREADER_WAIT", "30"))
APP = "Tarvoss Weapon Value Editor"

run_dir = sys.argv[1]
failures = []
shots = 0


def say(message):
    print(f"screenreader_test: {message}", flush=True)


def shot(name):
    global shots
    shots += 1
    path = os.path.join(run_dir, f"{shots:02d}-{name}.png")
    subprocess.run(["timeout", "20", "import", "-window", "root", path],
                   stderr=subprocess.DEVNULL, check=False)
    return path


def fail(message):
    failures.append(message)
    say(f"FAILED: {message} (screenshot {shot('failed')})")


def give_up(message):
    fail(message)
    say(f"{len(failures)} failure(s)")
    # A thread may still wait on the editor: end without joining it.
    os._exit(1)


def ask(what, call, *args, limit=None):
    """One AT-SPI call, bounded: no answer in time ends the test."""
    limit = limit or TREE_S
    box = {}

    def run():
        try:
            box["value"] = call(*args)
        except Exception as error:  # the editor's answer was an error
            box["error"] = error

    thread = threading.Thread(target=run, daemon=True)
    thread.start()
    thread.join(limit)
    if thread.is_alive():
        give_up(f"no answer within {limit:g}s to {what}")
    if "error" in box:
        give_up(f"{what} answered with an error: {box['error']}")
    return box["value"]


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, found, heard_since=None):
    """Polls `found` (events arriving meanwhile) until it returns a value.
    Giving up, it tells the events heard since `heard_since`, if given."""
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        value = found()
        if value:
            return value
        pump(0.1)
    heard_now = "" if heard_since is None else f"; heard: {described(events[heard_since:])}"
    give_up(f"no {what} within {WAIT_S:g}s{heard_now}")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def role(obj):
    return ask("getRoleName", obj.getRoleName)


def name(obj):
    return ask("name", lambda: obj.name)


def children(obj):
    count = ask("childCount", lambda: obj.childCount)
    return [ask(f"child {i}", obj.getChildAtIndex, i) for i in range(count)]


def walk(obj, into_lists=False):
    """The object and its descendants, the entries of lists and tables left out."""
    yield obj
    if role(obj) in ("list", "table") and not into_lists:
        return
    for child in children(obj):
        yield from walk(child)


def states(obj):
    return ask("getState", obj.getState)


def labels(obj):
    """The names of the labels that label the object: what Orca speaks first."""
    found = []
    for relation in ask("getRelationSet", obj.getRelationSet):
        if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
            continue
        for i in range(relation.getNTargets()):
            found.append(name(relation.getTarget(i)))
    return found


def announced(obj):
    """The name Orca speaks for a control: its labels', or its own."""
    return " ".join(labels(obj)) or name(obj)


def text_of(obj):
    text = ask("queryText", obj.queryText)
    return text, ask("getText", text.getText, 0, -1)


def editor_app():
    def found():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if name(app) == APP:
                return app
        return None
    return wait_for(f"application named '{APP}' on the AT-SPI bus", found)


def window(app, title):
    def found():
        for frame in children(app):
            if name(frame) == title and states(frame).contains(pyatspi.STATE_ACTIVE):
                return frame
        return None
    return wait_for(f"active window '{title}'", found)


# ------------------------------------------------------------- the events
events = []


def heard(event):
    events.append(event)


def described(heard_events):
    def one(event):
        try:
            source = f"'{event.source.name}' ({event.source.getRoleName()})"
        except Exception as error:
            source = f"a source that cannot be asked ({error})"
        return f"{event.type} {event.detail1} on {source}"
    return ", ".join(one(event) for event in heard_events) or "nothing"


def focus_on(expected_name, role_name=None, since=0):
    """The first focus event after `since` on an object named so."""
    for event in events[since:]:
        if event.type.startswith("object:state-changed:focused") and not event.detail1:
            continue
        try:
            source_name = event.source.name
            source_role = event.source.getRoleName()
        except Exception:
            continue
        if source_name == expected_name and role_name in (None, source_role):
            return event
    return None


# ------------------------------------------------------------- the checks
def check_text(obj, what):
    """Text questions at the end of the text, as Orca asks them, each
    answered in time; attribute runs that cover the whole text."""
    text, value = text_of(obj)
    length = ask(f"{what}: characterCount", lambda: text.characterCount, limit=ANSWER_S)
    if length != len(value):
        fail(f"{what}: {length} characters counted for '{value}'")
    for boundary in (pyatspi.TEXT_BOUNDARY_WORD_START, pyatspi.TEXT_BOUNDARY_WORD_END,
                     pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_SENTENCE_END,
                     pyatspi.TEXT_BOUNDARY_LINE_START):
        for offset in range(len(value) + 1):
            found, start, end = ask(f"{what}: getTextAtOffset({offset}, {boundary})",
                                    text.getTextAtOffset, offset, boundary, limit=ANSWER_S)
            if value and (found != value[start:end] or not start <= offset <= end
                          or not found):
                fail(f"{what} '{value}': at {offset} ({boundary}) '{found}' {start}-{end}")
        for call in (text.getTextBeforeOffset, text.getTextAfterOffset):
            ask(f"{what}: {call.__name__}({len(value)}, {boundary})", call, len(value),
                boundary, limit=ANSWER_S)
    # Orca reads a value by its attribute runs: they must add up to all of it.
    read = ""
    offset = 0
    while offset < len(value):
        _, start, end = ask(f"{what}: getAttributeRun({offset})", text.getAttributeRun,
                            offset, False, limit=ANSWER_S)
        read += value[max(start, offset):end]
        offset = max(end, offset + 1)
    if read != value:
        fail(f"{what}: read by its attribute runs as '{read}', not '{value}'")
    ask(f"{what}: getDefaultAttributes", text.getDefaultAttributes, limit=ANSWER_S)
    return value


def check_main_window(frame):
    controls = [obj for obj in walk(frame)
                if states(obj).contains(pyatspi.STATE_FOCUSABLE)
                and role(obj) in ("combo box", "push button", "text")]
    by_name = {}
    for obj in controls:
        parent = ask("parent", lambda: obj.parent)
        if role(obj) == "text" and role(parent) == "combo box":
            by_name[announced(parent) + " text"] = obj  # spoken with its list's label
            continue
        by_name[announced(obj)] = obj
    expected = {
        "Weapon": "combo box", "Save": "push button", "Object": "text",
        "RoundsPerClip": "text", "TotalRounds": "text", "Range": "text", "Damage": "text",
        "BurstRateMS": "text", "ReloadRateMS": "text", "RecoilStyle": "text",
        "SoundType": "combo box", "HoldingType": "combo box",
        "SoundType text": "text", "HoldingType text": "text",
    }
    for label, kind in expected.items():
        if label not in by_name:
            fail(f"no {kind} announced as '{label}' (found: {sorted(by_name)})")
        elif role(by_name[label]) != kind:
            fail(f"'{label}' is a {role(by_name[label])}, not a {kind}")
    if set(by_name) - set(expected):
        fail(f"controls announced by other names: {sorted(set(by_name) - set(expected))}")

    # Every edit and type list's text part, read to its end.
    texts = {label: obj for label, obj in by_name.items() if role(obj) == "text"}
    values = {label: check_text(obj, label) for label, obj in texts.items()}
    if values.get("Damage") != "600":
        fail(f"Damage shows '{values.get('Damage')}', not 600")

    # The lists are named by their labels, not by what they show.
    for label in ("Weapon", "SoundType", "HoldingType"):
        if label in by_name and name(by_name[label]) != label:
            fail(f"the {label} list is named '{name(by_name[label])}'")
    return by_name


def check_weapon_list(weapons):
    """The weapon list tells its weapon; Down and Up are announced."""
    list_part = next(child for child in children(weapons) if role(child) == "list")
    table = ask("queryTable", list_part.queryTable)
    entries = [name(ask(f"entry {row}", table.getAccessibleAt, row, 0)) for row in range(3)]
    _, shown = text_of(weapons)
    if shown != entries[0]:
        fail(f"the weapon list tells '{shown}', its first entry is '{entries[0]}'")
    check_text(weapons, "Weapon")
    if not states(weapons).contains(pyatspi.STATE_FOCUSED):
        fail("the weapon list does not have the focus at start")
        return entries
    for key, entry in (("Down", entries[1]), ("Down", entries[2]), ("Up", entries[1])):
        since = len(events)
        keys(key)
        wait_for(f"announcement of '{entry}' after {key} on the weapon list",
                 lambda entry=entry, since=since: focus_on(entry, since=since),
                 heard_since=since)
        _, shown = text_of(weapons)
        if shown != entry:
            fail(f"after {key} the weapon list tells '{shown}', not '{entry}'")
    return entries


def cell_names(table, rows, column):
    return [name(ask(f"cell {row},{column}", table.getAccessibleAt, row, column))
            for row in range(rows)]


def numbers(texts):
    return [float(text) for text in texts]


def open_menu(key, column_name):
    """Opens the table's menu with `key` and goes to its first item with
    Down, as a person does; the menu, as the focus shows it."""
    since = len(events)
    keys(key)
    keys("Down")
    item = wait_for(f"the focus on Sort Ascending after {key}, Down",
                    lambda: focus_on("Sort Ascending", "menu item", since), heard_since=since)
    menu = ask("parent", lambda: item.source.parent)
    items = [name(child) for child in children(menu)]
    if items != ["Sort Ascending", "Sort Descending", "", "Adjust Values...", "Revert",
                 "Discard Changes"]:
        fail(f"the table's menu holds {items}")
    if name(menu) != f"Sort by {column_name}":
        fail(f"the table's menu is named '{name(menu)}', not 'Sort by {column_name}'")


def check_table(app, main_title, weapons, first_weapon):
    keys("alt+v", "a")
    frame = window(app, "predmety.def - All Weapons")
    table_obj = wait_for("the All Weapons table", lambda: next(
        (obj for obj in walk(frame) if role(obj) == "table"), None))
    if name(table_obj) != "All weapons":
        fail(f"the table is named '{name(table_obj)}'")
    description = ask("description", lambda: table_obj.description)
    expected = "1 value in 1 weapon differs from predmety.bak. Sorted by Index, ascending."
    if description != expected:
        fail(f"the table is described as '{description}', not '{expected}'")
    table = ask("queryTable", table_obj.queryTable)
    rows = ask("nRows", lambda: table.nRows)
    columns = ask("nColumns", lambda: table.nColumns)
    if (rows, columns) != (35, 12):
        fail(f"the table has {rows} rows and {columns} columns")
    headings = [name(ask(f"heading {c}", table.getColumnHeader, c)) for c in range(columns)]
    if headings[:2] != ["Index, sorted ascending", "Name"] or "Damage" not in headings:
        fail(f"the headings are {headings}")
        return
    damage = headings.index("Damage")
    if cell_names(table, 1, 1) != [first_weapon]:
        fail(f"the first row's name is {cell_names(table, 1, 1)}, not '{first_weapon}'")
    # The one mark: the first weapon's Damage, with the backup's value.
    marks = {}
    for row in range(rows):
        for column in range(columns):
            cell = ask(f"cell {row},{column}", table.getAccessibleAt, row, column)
            text = ask("description", lambda cell=cell: cell.description)
            if text:
                marks[(row, column)] = text
    mark = marks.get((0, damage), "")
    if list(marks) != [(0, damage)] or not mark.startswith("changed, backup ") \
            or mark == "changed, backup 600":
        fail(f"the marks are {marks}, not one on the first weapon's Damage")

    # The sort from the keyboard: to the Damage column, the Menu key, Down,
    # Down, Enter; then Shift+F10 and the item's letter.
    if not states(table_obj).contains(pyatspi.STATE_FOCUSED):
        fail("the table does not have the focus")
    keys(*["Right"] * damage)
    open_menu("Menu", "Damage")
    shot("sort-menu")
    keys("Down", "Return")
    sorted_down = "Sorted by Damage, descending."
    wait_for("the table described as sorted by Damage, descending",
             lambda: ask("description", lambda: table_obj.description).endswith(sorted_down))
    values = numbers(cell_names(table, rows, damage))
    if values != sorted(values, reverse=True):
        fail(f"Damage after Sort Descending: {values}")
    heading = name(ask("heading", table.getColumnHeader, damage))
    if heading != "Damage, sorted descending":
        fail(f"the Damage heading is named '{heading}' after Sort Descending")
    open_menu("shift+F10", "Damage")
    keys("a")
    wait_for("the table described as sorted by Damage, ascending",
             lambda: ask("description", lambda: table_obj.description).endswith(
                 "Sorted by Damage, ascending."))
    values = numbers(cell_names(table, rows, damage))
    if values != sorted(values):
        fail(f"Damage after Sort Ascending: {values}")
    shot("sorted")

    # Enter on the first row: the main window, its focus on the weapon list
    # announced with the weapon of that row.
    keys("ctrl+Home")
    chosen = cell_names(table, 1, 1)[0]
    since = len(events)
    keys("Return")
    window(app, main_title)
    wait_for(f"the weapon list focused after Enter on '{chosen}'",
             lambda: focus_on("Weapon", "combo box", since), heard_since=since)
    _, shown = text_of(weapons)
    if shown != chosen:
        fail(f"after Enter on '{chosen}' the weapon list tells '{shown}'")
    shot("weapon-chosen")


def check_chart(app, main_title, weapons, first_weapon):
    """View, Balance Chart: a list of bars, each read with its weapon, the
    figure, its value and the baseline's; the focus on the bar the arrows
    move to; Enter on it shows its weapon, which the weapon list speaks."""
    keys("alt+v", "h")
    frame = window(app, "predmety.def - Balance Chart")
    chart = wait_for("the Balance Chart's list of bars", lambda: next(
        (obj for obj in walk(frame) if role(obj) == "list" and name(obj) == "Balance chart"),
        None))
    bars = [name(bar) for bar in children(chart)]
    if len(bars) != 35:
        fail(f"the chart has {len(bars)} bars, not 35")
        return
    # The first weapon's Damage, 600, differs from the backup's: the one bar
    # whose reading ends with the change.
    changed = [bar for bar in bars if bar.endswith("%")]
    if len(changed) != 1 or not changed[0].startswith(f"{first_weapon}, FiringDPS ") \
            or ", baseline " not in changed[0]:
        fail(f"the bars with a change are {changed}, not one of '{first_weapon}'")
    shot("chart")
    keys("Tab")
    since = len(events)
    keys("Down")
    wait_for(f"the second bar, '{bars[1]}', focused after Down",
             lambda: focus_on(bars[1], "list item", since), heard_since=since)
    chosen = bars[1].split(", FiringDPS ")[0]
    since = len(events)
    keys("Return")
    window(app, main_title)
    wait_for(f"the weapon list focused after Enter on the bar of '{chosen}'",
             lambda: focus_on("Weapon", "combo box", since), heard_since=since)
    _, shown = text_of(weapons)
    if shown != chosen:
        fail(f"after Enter on the bar of '{chosen}' the weapon list tells '{shown}'")


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "30", text], check=True)


def check_merge(app, main_title):
    """File, Merge Mod by keys, both files typed into their dialogs; the
    message, the marked cells and the conflict's menu as a screen reader
    finds them."""
    window(app, main_title)
    keys("alt+f", "m")
    window(app, "Merge Mod: the Original File the Mod Was Made From")
    type_text(os.path.join(run_dir, "predmety.bak"))
    keys("Return")
    window(app, "Merge Mod: the Mod")
    type_text(os.path.join(run_dir, "mod.def"))
    keys("Return")
    box = window(app, APP)
    said = [name(obj) for obj in walk(box) if role(obj) == "label" and name(obj)]
    expected = ("From mod.def: 1 value pending on 1 weapon, marked green in View, All Weapons. "
                "Save All Weapons writes them.")
    if not said or not said[0].startswith(expected) or "1 value of mod.def conflicts" not in said[0]:
        fail(f"the merge's message reads {said}")
    shot("merge-message")
    keys("Return")

    # The mod's values are pending: the title is marked, as the main window's.
    frame = window(app, "predmety.def* - All Weapons")
    table_obj = wait_for("the All Weapons table", lambda: next(
        (obj for obj in walk(frame) if role(obj) == "table"), None))
    table = ask("queryTable", table_obj.queryTable)
    marked = {}
    place = None
    for row in range(ask("nRows", lambda: table.nRows)):
        for column in range(ask("nColumns", lambda: table.nColumns)):
            cell = ask(f"cell {row},{column}", table.getAccessibleAt, row, column)
            text = ask("description", lambda cell=cell: cell.description)
            if text.startswith("conflict") or "from mod.def" in text:
                marked[name(cell)] = text
                if text.startswith("conflict"):
                    place = (row, column)
    conflict = marked.get("600 or 650?", "")
    if len(marked) != 2 or not conflict.startswith("conflict, mod.def has 650, the file it was "
                                                   "made from ") \
            or not marked.get("41.5", "").startswith("not saved, from mod.def, file has "):
        fail(f"the cells marked by the merge are {marked}")

    # The conflict is the current cell: Shift+F10, Down reaches Take first.
    since = len(events)
    keys("shift+F10")
    keys("Down")
    item = wait_for("the focus on Take after shift+F10, Down",
                    lambda: focus_on("Take 650 (mod.def)", "menu item", since), heard_since=since)
    menu = ask("parent", lambda: item.source.parent)
    items = [name(child) for child in children(menu)]
    if items[:3] != ["Take 650 (mod.def)", "Keep 600", ""]:
        fail(f"the conflict's menu holds {items}")
    shot("conflict-menu")
    keys("Return")

    def taken():
        cell = ask("the conflict's cell", table.getAccessibleAt, *place)
        return cell if name(cell) == "650" else None
    if place is None:
        return
    cell = wait_for("the conflict's cell named 650 after Take", taken)
    text = ask("description", lambda: cell.description)
    if not text.startswith("not saved, from mod.def, file has 600"):
        fail(f"the taken cell is described as '{text}'")


def registered_events():
    """The events the AT-SPI registry has listeners for, in its own names
    ("Object:StateChanged:Focused")."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1,
                                None).unpack()[0]
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
             | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
    try:
        reply = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                              "org.a11y.atspi.Registry", "GetRegisteredEvents", None, None,
                              Gio.DBusCallFlags.NONE, -1, None)
        return [event for _, event in reply.unpack()[0]]
    finally:
        bus.close_sync(None)


def main():
    # libatspi's own bound on a call, past the threads' own.
    Atspi.set_timeout(int(TREE_S * 1000) + 1000, int(TREE_S * 1000) + 1000)
    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused", "focus:")
    # Qt asks the registry for its listeners once, as the editor starts, and
    # may miss one registered meanwhile: the editor starts only after the
    # registry knows this one, or it would send no focus events at all.
    wait_for("focus listener known to the AT-SPI registry",
             lambda: "Object:StateChanged:Focused" in registered_events())
    with open(os.path.join(run_dir, "listening"), "w", encoding="utf-8"):
        pass
    app = editor_app()
    frame = window(app, f"predmety.def - {APP}")
    shot("main-window")
    controls = check_main_window(frame)
    entries = check_weapon_list(controls["Weapon"]) if "Weapon" in controls else None
    if entries:
        check_table(app, name(frame), controls["Weapon"], entries[0])
        check_chart(app, name(frame), controls["Weapon"], entries[0])
        check_merge(app, name(frame))
    if failures:
        say(f"{len(failures)} failure(s)")
        os._exit(1)
    say("passed: names, texts to their end, attribute runs, the weapon list and its "
        "announcements, the table's name, description, marks, headings and keyboard sort, "
        "the Balance Chart's bars read and focused, Enter on one, "
        "a merged mod's marks and its conflict's menu")
    os._exit(0)


main()
