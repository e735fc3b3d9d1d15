<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CodePage</name>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
</context>
<context>
    <name>ConflictChoices</name>
    <message>
        <source>&amp;Take %1 (%2)</source>
        <translation>%1 (%2) über&amp;nehmen</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>%1 &amp;behalten</translation>
    </message>
    <message>
        <source>&amp;Take the Mods&apos; %1 Values</source>
        <translation>%1 Werte der Mods über&amp;nehmen</translation>
    </message>
    <message>
        <source>&amp;Keep the %1 Values Shown</source>
        <translation>%1 angezeigte Werte &amp;behalten</translation>
    </message>
</context>
<context>
    <name>DocumentBaseline</name>
    <message>
        <source>Not compared: %1 is not there</source>
        <translation>Nicht verglichen: %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <source>No backup %1 to compare with</source>
        <translation>Keine Sicherungskopie %1 zum Vergleichen</translation>
    </message>
    <message>
        <source>Not compared: %1%2</source>
        <translation>Nicht verglichen: %1%2</translation>
    </message>
    <message>
        <source>Not compared with the backup: %1%2</source>
        <translation>Nicht mit der Sicherungskopie verglichen: %1%2</translation>
    </message>
    <message>
        <source>Not compared: %1</source>
        <translation>Nicht verglichen: %1</translation>
    </message>
</context>
<context>
    <name>EditMenuFlows</name>
    <message>
        <source>Select the numbers to adjust: cells of the number columns in View, All Weapons</source>
        <translation>Wählen Sie die anzupassenden Zahlen aus: Zellen der Zahlenspalten unter Ansicht, Alle Waffen</translation>
    </message>
</context>
<context>
    <name>EditorMenus</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>%1 (Windows-%2)</source>
        <translation>%1 (Windows-%2)</translation>
    </message>
</context>
<context>
    <name>EditorSettings</name>
    <message>
        <source>The editor&apos;s settings in %1 could not be read or written: it goes on with its defaults, and may not remember its windows, recent files and language next time.</source>
        <translation>Die Einstellungen des Editors in %1 ließen sich nicht lesen oder schreiben: er arbeitet mit den Standardeinstellungen weiter und merkt sich beim nächsten Mal womöglich weder seine Fenster noch die zuletzt geöffneten Dateien noch die Sprache.</translation>
    </message>
</context>
<context>
    <name>EditorWindows</name>
    <message>
        <source>Export Chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>PNG and SVG (*.png)</source>
        <translation>PNG und SVG (*.png)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Open Tarvoss predmety.def File</source>
        <translation>predmety.def-Datei von Tarvoss öffnen</translation>
    </message>
</context>
<context>
    <name>FileMenuFlows</name>
    <message>
        <source>Compare With Item File</source>
        <translation>Mit Gegenstandsdatei vergleichen</translation>
    </message>
    <message>
        <source>Merge Mod: the Original File the Mod Was Made From</source>
        <translation>Mod zusammenführen: die Ausgangsdatei der Mod</translation>
    </message>
    <message>
        <source>Merge Mod: the Mod</source>
        <translation>Mod zusammenführen: die Mod</translation>
    </message>
    <message>
        <source>Apply Patch</source>
        <translation>Patch anwenden</translation>
    </message>
    <message>
        <source>Export Patch</source>
        <translation>Patch exportieren</translation>
    </message>
    <message>
        <source>Replace %1 with the patch?</source>
        <translation>%1 durch den Patch ersetzen?</translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>unable to open file for reading </source>
        <translation>Datei lässt sich nicht zum Lesen öffnen: </translation>
    </message>
    <message>
        <source>file too short to hold 35 weapon records </source>
        <translation>Datei zu kurz für 35 Waffendatensätze: </translation>
    </message>
    <message>
        <source>unable to open file for writing </source>
        <translation>Datei lässt sich nicht zum Schreiben öffnen: </translation>
    </message>
    <message>
        <source>file changed on disk since it was read; open it again: </source>
        <translation>Datei wurde seit dem Einlesen auf der Festplatte geändert; bitte neu öffnen: </translation>
    </message>
    <message>
        <source>file cut short, it no longer holds 35 weapon records; nothing was written: </source>
        <translation>Datei wurde gekürzt und enthält keine 35 Waffendatensätze mehr; nichts geschrieben: </translation>
    </message>
    <message>
        <source>file no longer there, moved or deleted since it was read: </source>
        <translation>Datei nicht mehr vorhanden, seit dem Einlesen verschoben oder gelöscht: </translation>
    </message>
    <message>
        <source>unable to make backup copy </source>
        <translation>Sicherungskopie lässt sich nicht anlegen: </translation>
    </message>
    <message>
        <source>unable to write to file </source>
        <translation>In die Datei lässt sich nicht schreiben: </translation>
    </message>
    <message>
        <source>file is busy, another save is writing it: </source>
        <translation>Datei ist belegt, ein anderer Speichervorgang schreibt sie: </translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not in the list</source>
        <translation>%1: „%2“ steht nicht in der Liste</translation>
    </message>
    <message>
        <source>The amount takes a number: %1</source>
        <translation>Faktor oder Betrag muss eine Zahl sein: %1</translation>
    </message>
    <message>
        <source>%1 is not a number to adjust</source>
        <translation>%1 ist kein Zahlenwert und lässt sich nicht anpassen</translation>
    </message>
    <message>
        <source>%1 has no number to adjust: %2</source>
        <translation>%1 enthält keine Zahl, die sich anpassen lässt: %2</translation>
    </message>
    <message>
        <source>%1 would be too large: %2</source>
        <translation>%1 würde zu groß werden: %2</translation>
    </message>
    <message>
        <source>%1 takes whole numbers from -2147483648 to 2147483647</source>
        <translation>%1 erlaubt nur ganze Zahlen von -2147483648 bis 2147483647</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ist %2</translation>
    </message>
    <message>
        <source>%1 is %2, below zero</source>
        <translation>%1 ist %2, also negativ</translation>
    </message>
    <message>
        <source>%1 is %2, no number</source>
        <translation>%1 ist %2, also keine Zahl</translation>
    </message>
    <message>
        <source>unable to read file %1</source>
        <translation>Datei %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>%1 is not an item file: most of its weapon names are not text</source>
        <translation>%1 ist keine Gegenstandsdatei: die meisten ihrer Waffennamen sind kein Text</translation>
    </message>
    <message>
        <source>every temporary name beside it, .0.tmp to .99.tmp, is taken</source>
        <translation>alle temporären Namen daneben, .0.tmp bis .99.tmp, sind belegt</translation>
    </message>
    <message>
        <source>record %1 %2</source>
        <translation>Datensatz %1 %2</translation>
    </message>
    <message>
        <source>%1 is %2 in %3, moved from record %4</source>
        <translation>%1 ist %2 in %3, aus Datensatz %4 verschoben</translation>
    </message>
    <message>
        <source>Name: %1 -&gt; %2</source>
        <translation>Name: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: bytes after the text differ at %2</source>
        <translation>%1: Bytes hinter dem Text weichen bei %2 ab</translation>
    </message>
    <message>
        <source>word %1: %2 -&gt; %3</source>
        <translation>Wort %1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>after the weapon records: first difference at byte %1 (sizes %2 and %3)</source>
        <translation>nach den Waffendatensätzen: erster Unterschied bei Byte %1 (Größen %2 und %3)</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>%1 is outside the 32-bit integer range (-2147483648 to 2147483647)</source>
        <translation>%1 liegt außerhalb des Bereichs einer 32-Bit-Ganzzahl (-2147483648 bis 2147483647)</translation>
    </message>
    <message>
        <source>%1 gives bits that are no NaN&apos;s</source>
        <translation>%1 ergibt Bits, die kein NaN sind</translation>
    </message>
    <message>
        <source>%1 is outside the range of a 32-bit float (-3.4028235e+38 to 3.4028235e+38)</source>
        <translation>%1 liegt außerhalb des Bereichs einer 32-Bit-Gleitkommazahl (-3.4028235e+38 bis 3.4028235e+38)</translation>
    </message>
    <message>
        <source>%1 is in scientific notation: an integer field takes its digits (format the column as a number without exponent)</source>
        <translation>%1 steht in wissenschaftlicher Schreibweise: ein Ganzzahlfeld braucht die ausgeschriebenen Ziffern (formatieren Sie die Spalte als Zahl ohne Exponent)</translation>
    </message>
    <message>
        <source>%1 is not a whole number: an integer field takes no fraction</source>
        <translation>%1 ist keine ganze Zahl: ein Ganzzahlfeld hat keine Nachkommastellen</translation>
    </message>
    <message>
        <source>%1 looks like a number with a thousands separator: an integer field takes its digits alone</source>
        <translation>%1 sieht nach einer Zahl mit Tausendertrennzeichen aus: ein Ganzzahlfeld braucht die Ziffern allein</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>%1 is neither a code nor a caption of its table (codes %2)</source>
        <translation>%1 ist weder ein Code noch eine Bezeichnung aus der Tabelle des Feldes (Codes %2)</translation>
    </message>
    <message>
        <source>%1 is not a code of its table (codes %2)</source>
        <translation>%1 ist kein Code aus der Tabelle des Feldes (Codes %2)</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which would end the text there</source>
        <translation>%1 enthält ein NUL-Zeichen, an dem der Text enden würde</translation>
    </message>
    <message>
        <source>%1 cannot be stored: &apos;%2&apos; is not a character of %3 (%4)</source>
        <translation>%1 lässt sich nicht speichern: „%2“ ist in %3 (%4) nicht enthalten</translation>
    </message>
    <message>
        <source>%1 is longer than 16 characters</source>
        <translation>%1 ist länger als 16 Zeichen</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid floating point value</source>
        <translation>%1: „%2“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>%1 takes whole numbers: %2</source>
        <translation>%1 erlaubt nur ganze Zahlen: %2</translation>
    </message>
    <message>
        <source>%1 takes whole numbers from -2147483648 to 2147483647: %2</source>
        <translation>%1 erlaubt nur ganze Zahlen von -2147483648 bis 2147483647: %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos;</source>
        <translation>%1: „%2“</translation>
    </message>
    <message>
        <source>nested deeper than any patch</source>
        <translation>tiefer verschachtelt als jeder Patch</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>ein Wahrheitswert</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>eine Zahl</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>ein Text</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 ist %2, erwartet wird %3</translation>
    </message>
    <message>
        <source>%1: unknown key %2</source>
        <translation>%1: unbekannter Schlüssel %2</translation>
    </message>
    <message>
        <source>%1: key %2 twice</source>
        <translation>%1: Schlüssel %2 kommt zweimal vor</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1: %2 fehlt</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number from 0 to %3</source>
        <translation>%1 %2 ist keine ganze Zahl von 0 bis %3</translation>
    </message>
    <message>
        <source>%1: is %2, not a text</source>
        <translation>%1: ist %2, kein Text</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: is %2, not a number</source>
        <translation>%1: ist %2, keine Zahl</translation>
    </message>
    <message>
        <source>%1: %2 is not a code (a whole number of 32 bits)</source>
        <translation>%1: %2 ist kein Code (eine ganze 32-Bit-Zahl)</translation>
    </message>
    <message>
        <source>%1: %2 is a text: a number is written without quotes</source>
        <translation>%1: %2 ist ein Text: eine Zahl wird ohne Anführungszeichen geschrieben</translation>
    </message>
    <message>
        <source>not a patch: a patch is the JSON object that diff --format json prints</source>
        <translation>kein Patch: ein Patch ist das JSON-Objekt, das diff --format json ausgibt</translation>
    </message>
    <message>
        <source>not a patch: no &quot;version&quot; (a patch is what diff --format json prints)</source>
        <translation>kein Patch: &quot;version&quot; fehlt (ein Patch ist das, was diff --format json ausgibt)</translation>
    </message>
    <message>
        <source>patch version %1, which this program does not read (it reads version %2)</source>
        <translation>Patch der Version %1, die dieses Programm nicht liest (es liest Version %2)</translation>
    </message>
    <message>
        <source>the patch</source>
        <translation>Patch</translation>
    </message>
    <message>
        <source>a record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Index %1 is not a record index 0-34</source>
        <translation>Index %1 ist kein Datensatzindex von 0 bis 34</translation>
    </message>
    <message>
        <source>record %1 is also on line %2</source>
        <translation>Datensatz %1 steht auch in Zeile %2</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>Datensatz %1</translation>
    </message>
    <message>
        <source>a field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>%1: unknown field %2 (Name, %3)</source>
        <translation>%1: unbekanntes Feld %2 (bekannte Felder: Name, %3)</translation>
    </message>
    <message>
        <source>%1: field %2 twice</source>
        <translation>%1: Feld %2 kommt zweimal vor</translation>
    </message>
    <message>
        <source>%1 %2 is not the record&apos;s Name %3</source>
        <translation>%1 %2 stimmt nicht mit dem Name des Datensatzes %3 überein</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>word a</source>
        <translation>Wort a</translation>
    </message>
    <message>
        <source>word b</source>
        <translation>Wort b</translation>
    </message>
    <message>
        <source>stale bytes</source>
        <translation>Bytes hinter dem Text</translation>
    </message>
    <message>
        <source>stale bytes field</source>
        <translation>Feld der Bytes hinter dem Text</translation>
    </message>
    <message>
        <source>%1: stale bytes of %2, which is neither Name nor Object</source>
        <translation>%1: Bytes hinter dem Text von %2, das weder Name noch Object ist</translation>
    </message>
    <message>
        <source>position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>rest, sizes is not an array of two sizes</source>
        <translation>rest, sizes ist kein Array aus zwei Größen</translation>
    </message>
    <message>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>%1: not a patch: its text is not valid %2</source>
        <translation>%1: kein Patch: sein Text ist kein gültiges %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>not valid JSON, so no patch</source>
        <translation>kein gültiges JSON, also kein Patch</translation>
    </message>
</context>
<context>
    <name>ItemFileSession</name>
    <message>
        <source>%2 was replaced by another file, and %1 in it differ from the ones you are editing.</source>
        <translation>%2 wurde durch eine andere Datei ersetzt, und %1 darin weichen von denen ab, die Sie bearbeiten.</translation>
    </message>
    <message>
        <source>%2 was replaced by another file, and %1 in it differs from the one you are editing.</source>
        <translation>%2 wurde durch eine andere Datei ersetzt, und %1 darin weicht von dem ab, den Sie bearbeiten.</translation>
    </message>
    <message>
        <source>%1 were changed in %2 by another program.</source>
        <translation>%1 wurden in %2 von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>%1 was changed in %2 by another program.</source>
        <translation>%1 wurde in %2 von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>%1 were changed in %2 by another program, so nothing was saved.</source>
        <translation>%1 wurden in %2 von einem anderen Programm geändert, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 was changed in %2 by another program, so nothing was saved.</source>
        <translation>%1 wurde in %2 von einem anderen Programm geändert, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Not taken, weapons the mod moved to another record:</source>
        <translation>Nicht übernommen, Waffen, die die Mod in einen anderen Datensatz verschoben hat:</translation>
    </message>
    <message>
        <source>No patch to export: %1</source>
        <translation>Kein Patch zu exportieren: %1</translation>
    </message>
    <message>
        <source>No value differs from %1: there is no patch to export</source>
        <translation>Kein Wert weicht von %1 ab: es gibt keinen Patch zu exportieren</translation>
    </message>
    <message>
        <source>A patch is not written over %1: choose another name</source>
        <translation>Ein Patch überschreibt %1 nicht: wählen Sie einen anderen Namen</translation>
    </message>
    <message>
        <source>The patch could not be written to %1; a file that had the name is as it was</source>
        <translation>Der Patch ließ sich nicht nach %1 schreiben; eine Datei, die so hieß, ist unverändert</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 already exists; Yes replaces it.</source>
        <translation>%1 ist bereits vorhanden; „Ja“ ersetzt sie.</translation>
    </message>
    <message>
        <source>%1 already exists and differs from %2 outside the weapon values; Yes replaces it.</source>
        <translation>%1 ist bereits vorhanden und weicht außerhalb der Waffenwerte von %2 ab; „Ja“ ersetzt sie.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is the file open. No saves without one.</source>
        <translation>Keine Sicherungskopie möglich: %1 ist die geöffnete Datei. Ohne Sicherungskopie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is a folder. No saves without one.</source>
        <translation>Keine Sicherungskopie möglich: %1 ist ein Ordner. Ohne Sicherungskopie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is read-only. No saves without one.</source>
        <translation>Keine Sicherungskopie möglich: %1 ist schreibgeschützt. Ohne Sicherungskopie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>No backup can be made: every temporary name beside %1, .0.tmp to .99.tmp, is taken. No saves without one.</source>
        <translation>Keine Sicherungskopie möglich: alle temporären Namen neben %1, .0.tmp bis .99.tmp, sind belegt. Ohne Sicherungskopie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>No backup can be made: where %1 lies cannot be told. No saves without one.</source>
        <translation>Keine Sicherungskopie möglich: wo %1 liegt, lässt sich nicht feststellen. Ohne Sicherungskopie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 The values you have not edited now show the file&apos;s; your edits are kept.</source>
        <translation>%1 Die Werte, die Sie nicht bearbeitet haben, zeigen jetzt den Stand der Datei; Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Backup %1 to %2?</source>
        <translation>Sicherungskopie von %1 als %2 anlegen?</translation>
    </message>
    <message>
        <source>%1 holds %2 as it was before your first save at %3; Yes replaces it.</source>
        <translation>%1 enthält %2 im Stand vor Ihrem ersten Speichern um %3; „Ja“ ersetzt sie.</translation>
    </message>
    <message>
        <source>%1 holds %2 as it was before your save at %3; Yes replaces it.</source>
        <translation>%1 enthält %2 im Stand vor Ihrem Speichern um %3; „Ja“ ersetzt sie.</translation>
    </message>
    <message>
        <source>%1 was replaced by another file since it was read, so nothing was saved.</source>
        <translation>%1 wurde seit dem Einlesen durch eine andere Datei ersetzt, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>%1 The file already holds the values shown.</source>
        <translation>%1 Die Datei enthält bereits die angezeigten Werte.</translation>
    </message>
    <message>
        <source>%1 The values you have not edited now show the file&apos;s; your edits are kept, and Save writes them into the file as it now is.</source>
        <translation>%1 Die Werte, die Sie nicht bearbeitet haben, zeigen jetzt den Stand der Datei; Ihre Änderungen bleiben erhalten, und Speichern schreibt sie in die Datei, wie sie jetzt ist.</translation>
    </message>
    <message>
        <source>Merge %1</source>
        <translation>%1 zusammenführen</translation>
    </message>
    <message>
        <source>%1: larger than 1 MiB, which no patch of 35 records is</source>
        <translation>%1: größer als 1 MiB, so groß ist kein Patch für 35 Datensätze</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>Patch %1 anwenden</translation>
    </message>
    <message>
        <source>Nothing to take from %1: the values it changes are there already.</source>
        <translation>Aus %1 ist nichts zu übernehmen: die Werte, die sie ändert, sind bereits vorhanden.</translation>
    </message>
    <message>
        <source>Nothing taken from %1.</source>
        <translation>Aus %1 wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>Nothing to take from %1: it changes no weapon value.</source>
        <translation>Aus %1 ist nichts zu übernehmen: sie ändert keinen Waffenwert.</translation>
    </message>
    <message>
        <source>Not taken, another weapon here:</source>
        <translation>Nicht übernommen, hier steht eine andere Waffe:</translation>
    </message>
    <message>
        <source>Not written, outside the weapon values:</source>
        <translation>Nicht geschrieben, außerhalb der Waffenwerte:</translation>
    </message>
    <message>
        <source>the weapon with index %1</source>
        <translation>die Waffe mit Index %1</translation>
    </message>
    <message>
        <source>%1 (index %2)</source>
        <translation>%1 (Index %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists and differs from %2 in %n value(s) of %3; Yes replaces it.</source>
        <translation>
            <numerusform>%1 ist bereits vorhanden und weicht in %n Wert bei %3 von %2 ab; „Ja“ ersetzt sie.</numerusform>
            <numerusform>%1 ist bereits vorhanden und weicht in %n Werten bei %3 von %2 ab; „Ja“ ersetzt sie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>of: 3 values of 2 weapons</comment>
        <translation>
            <numerusform>%n Waffe</numerusform>
            <numerusform>%n Waffen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n value(s) pending on %2, marked green in View, All Weapons. Save All Weapons writes them.</source>
        <translation>
            <numerusform>Aus %1: %n Wert bei %2 übernommen, noch nicht gespeichert und grün markiert unter Ansicht, Alle Waffen. „Alle Waffen speichern“ schreibt ihn in die Datei.</numerusform>
            <numerusform>Aus %1: %n Werte bei %2 übernommen, noch nicht gespeichert und grün markiert unter Ansicht, Alle Waffen. „Alle Waffen speichern“ schreibt sie in die Datei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>on: 3 values pending on 2 weapons</comment>
        <translation>
            <numerusform>%n Waffe</numerusform>
            <numerusform>%n Waffen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1 conflict(s) with the values shown, marked red: take or keep each with the menu of its cell. Nothing of their weapons is saved before.</source>
        <translation>
            <numerusform>%n Wert aus %1 steht im Konflikt mit dem angezeigten Wert, rot markiert: übernehmen oder behalten Sie ihn über das Menü seiner Zelle. Bis dahin wird von dieser Waffe nichts gespeichert.</numerusform>
            <numerusform>%n Werte aus %1 stehen im Konflikt mit den angezeigten Werten, rot markiert: übernehmen oder behalten Sie jeden über das Menü seiner Zelle. Bis dahin wird von diesen Waffen nichts gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not Saving. %1</source>
        <translation>Nicht gespeichert. %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weitere</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A save&apos;s failure, naming the file, and the reason the system gave.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The editor speaks the language chosen when it starts again.</source>
        <translation>Der Editor verwendet die gewählte Sprache beim nächsten Start.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>no figure: %1</source>
        <translation>keine Kennzahl: %1</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>, baseline %1</source>
        <translation>, Basis %1</translation>
    </message>
    <message>
        <source>, baseline %1, %2</source>
        <translation>, Basis %1, %2</translation>
    </message>
    <message>
        <source>, pending</source>
        <translation>, ungespeichert</translation>
    </message>
    <message>
        <source>%1 (was %2)</source>
        <translation>%1 (vorher %2)</translation>
    </message>
    <message>
        <source>%1 (was %2, %3)</source>
        <translation>%1 (vorher %2, %3)</translation>
    </message>
    <message>
        <source>%1 of every weapon, largest first; the thin bar is the baseline&apos;s</source>
        <translation>%1 jeder Waffe, die größte zuerst; der schmale Balken ist der Basiswert</translation>
    </message>
</context>
<context>
    <name>RecentFilesMenu</name>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>%1 is gone: it was moved, renamed or deleted since it was opened. It is taken off File, Open Recent.</source>
        <translation>%1 ist nicht mehr vorhanden: die Datei wurde seit dem Öffnen verschoben, umbenannt oder gelöscht. Sie wird aus Datei, Zuletzt geöffnet entfernt.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tarvoss Weapon Value Editor</source>
        <translation>Tarvoss Weapon Value Editor</translation>
    </message>
    <message>
        <source>Written by the Tarvoss editor team</source>
        <translation>Vom Team des Tarvoss-Editors</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message>
        <source>Adjust Values</source>
        <translation>Werte anpassen</translation>
    </message>
    <message>
        <source>&amp;Multiply by</source>
        <translation>&amp;Multiplizieren mit</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;ddieren</translation>
    </message>
    <message>
        <source>Factor or amount</source>
        <translation>Faktor oder Betrag</translation>
    </message>
    <message>
        <source>%1: whole numbers; each result is rounded to the nearest whole number.</source>
        <translation>%1: ganze Zahlen; jedes Ergebnis wird auf die nächste ganze Zahl gerundet.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <translation>
            <numerusform>%n Wert von %1</numerusform>
            <numerusform>%n Werte von %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBalanceChartForm</name>
    <message>
        <source>Balance Chart</source>
        <translation>Balance-Diagramm</translation>
    </message>
    <message>
        <source>&amp;Figure:</source>
        <translation>&amp;Kennzahl:</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Balance-Diagramm</translation>
    </message>
    <message>
        <source>Could not write the chart to %1: %2</source>
        <translation>Das Diagramm ließ sich nicht nach %1 schreiben: %2</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Tarvoss Weapon Value Editor</source>
        <translation>Tarvoss Weapon Value Editor</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Waffe</translation>
    </message>
    <message>
        <source>Click Here to Select A Weapon Record</source>
        <translation>Hier klicken, um einen Waffendatensatz zu wählen</translation>
    </message>
    <message>
        <source>Click Here to Save Current Record</source>
        <translation>Hier klicken, um den aktuellen Datensatz zu speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Graphic object file</source>
        <translation>Datei des Grafikobjekts</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Total rounds per clip/round</source>
        <translation>Patronen pro Magazin</translation>
    </message>
    <message>
        <source>RoundsPerClip</source>
        <translation>RoundsPerClip</translation>
    </message>
    <message>
        <source>Total Rounds</source>
        <translation>Munitionsvorrat insgesamt</translation>
    </message>
    <message>
        <source>TotalRounds</source>
        <translation>TotalRounds</translation>
    </message>
    <message>
        <source>Range of weapon</source>
        <translation>Reichweite der Waffe</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Total damage inflicted by weapon</source>
        <translation>Schaden, den die Waffe verursacht</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Rate that the rounds shoot in milliseconds</source>
        <translation>Abstand zwischen den Schüssen in Millisekunden</translation>
    </message>
    <message>
        <source>BurstRateMS</source>
        <translation>BurstRateMS</translation>
    </message>
    <message>
        <source>Rate that the weapon reloads in milliseconds</source>
        <translation>Nachladezeit in Millisekunden</translation>
    </message>
    <message>
        <source>ReloadRateMS</source>
        <translation>ReloadRateMS</translation>
    </message>
    <message>
        <source>Type of recoil the weapon produces (0-7)</source>
        <translation>Art des Rückstoßes der Waffe (0-7)</translation>
    </message>
    <message>
        <source>RecoilStyle</source>
        <translation>RecoilStyle</translation>
    </message>
    <message>
        <source>Type of sound the weapon produces</source>
        <translation>Art des Waffengeräuschs</translation>
    </message>
    <message>
        <source>SoundType</source>
        <translation>SoundType</translation>
    </message>
    <message>
        <source>The style the weapon is held</source>
        <translation>Art, wie die Waffe gehalten wird</translation>
    </message>
    <message>
        <source>HoldingType</source>
        <translation>HoldingType</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Text &amp;Encoding</source>
        <translation>&amp;Textkodierung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Save &amp;All Weapons</source>
        <translation>&amp;Alle Waffen speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Merge Mod...</source>
        <translation>Mod &amp;zusammenführen...</translation>
    </message>
    <message>
        <source>Apply &amp;Patch...</source>
        <translation>&amp;Patch anwenden...</translation>
    </message>
    <message>
        <source>E&amp;xport Patch...</source>
        <translation>Patch e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Ad&amp;just Values...</source>
        <translation>Werte an&amp;passen...</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Discard &amp;Changes</source>
        <translation>Änderungen &amp;verwerfen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>Show &amp;Baseline Values</source>
        <translation>Basis&amp;werte anzeigen</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Show &amp;Figures</source>
        <translation>&amp;Kennzahlen anzeigen</translation>
    </message>
    <message>
        <source>&amp;All Weapons</source>
        <translation>&amp;Alle Waffen</translation>
    </message>
    <message>
        <source>Balance C&amp;hart</source>
        <translation>&amp;Balance-Diagramm</translation>
    </message>
    <message>
        <source>Export C&amp;hart...</source>
        <translation>&amp;Diagramm exportieren...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Record Saved</source>
        <translation>Datensatz gespeichert</translation>
    </message>
    <message>
        <source>File, Open (Recent) or drop a file</source>
        <translation>Öffnen (Zuletzt) oder Datei ablegen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Zu&amp;letzt geöffnet</translation>
    </message>
    <message>
        <source>Save the changes to %1 in %2?</source>
        <translation>Änderungen an %1 in %2 speichern?</translation>
    </message>
    <message>
        <source>Not Saving. No item file is open</source>
        <translation>Nicht gespeichert. Keine Gegenstandsdatei geöffnet</translation>
    </message>
    <message>
        <source>Not Saving. Nothing has been Changed</source>
        <translation>Nicht gespeichert. Es wurde nichts geändert</translation>
    </message>
    <message>
        <source>This system cannot convert texts of Windows-%1</source>
        <translation>Dieses System kann Texte in Windows-%1 nicht umwandeln</translation>
    </message>
    <message numerus="yes">
        <source>Save the changes to %n weapon(s) in %1?</source>
        <translation>
            <numerusform>Änderungen an %n Waffe in %1 speichern?</numerusform>
            <numerusform>Änderungen an %n Waffen in %1 speichern?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Record(s) Saved</source>
        <translation>
            <numerusform>%n Datensatz gespeichert</numerusform>
            <numerusform>%n Datensätze gespeichert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWeaponTableForm</name>
    <message>
        <source>All Weapons</source>
        <translation>Alle Waffen</translation>
    </message>
    <message>
        <source>All weapons</source>
        <translation>Alle Waffen</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. Sorted by %2, %3.</source>
        <translation>%1. Sortiert nach %2, %3.</translation>
    </message>
    <message>
        <source>%1. Sorted by %2, %3, before the latest changes.</source>
        <translation>%1. Sortiert nach %2, %3, vor den letzten Änderungen.</translation>
    </message>
    <message>
        <source>ascending</source>
        <translation>aufsteigend</translation>
    </message>
    <message>
        <source>descending</source>
        <translation>absteigend</translation>
    </message>
    <message>
        <source>%1, sorted %2</source>
        <translation>%1, %2 sortiert</translation>
    </message>
    <message>
        <source>Sort &amp;Ascending</source>
        <translation>&amp;Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort &amp;Descending</source>
        <translation>Ab&amp;steigend sortieren</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Nach %1 sortieren</translation>
    </message>
</context>
<context>
    <name>TypingLimit</name>
    <message>
        <source>%1 holds at most %2 characters</source>
        <translation>%1 fasst höchstens %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 takes digits, a leading -, one decimal mark and an exponent; %2 at most</source>
        <translation>%1 nimmt Ziffern, ein führendes -, ein Dezimalzeichen und einen Exponenten; höchstens %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number: digits and a leading -; %2 at most</source>
        <translation>%1 nimmt eine ganze Zahl: Ziffern und ein führendes -; höchstens %2</translation>
    </message>
</context>
<context>
    <name>WeaponCells</name>
    <message>
        <source>%1 of %2 conflicts with %3 (%4 there, %5 here): take or keep it with the menu of its cell</source>
        <translation>%1 von %2 steht im Konflikt mit %3 (dort %4, hier %5): übernehmen oder behalten Sie den Wert über das Menü seiner Zelle</translation>
    </message>
</context>
<context>
    <name>WeaponDocument</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Revert %1</source>
        <translation>%1 zurücksetzen</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>%1 anpassen</translation>
    </message>
    <message>
        <source>Discard Changes to %1</source>
        <translation>Änderungen an %1 verwerfen</translation>
    </message>
    <message>
        <source>%1 is %2 in %3</source>
        <translation>%1 ist %2 in %3</translation>
    </message>
    <message>
        <source>%1 of %2 still conflicts with %3: take or keep it first (the menu of its cell in View, All Weapons), then bring in %4</source>
        <translation>%1 von %2 steht noch im Konflikt mit %3: übernehmen oder behalten Sie den Wert zuerst (über das Menü seiner Zelle unter Ansicht, Alle Waffen), erst dann lässt sich %4 übernehmen</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>%1 übernehmen</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>%1 behalten</translation>
    </message>
    <message>
        <source>Save of %1</source>
        <translation>Speichern von %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>of: 3 values of 2 weapons</comment>
        <translation>
            <numerusform>%n Waffe</numerusform>
            <numerusform>%n Waffen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard Changes to %n weapon(s)</source>
        <translation>
            <numerusform>Änderungen an %n Waffe verwerfen</numerusform>
            <numerusform>Änderungen an %n Waffen verwerfen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save of %n weapon(s)</source>
        <translation>
            <numerusform>Speichern von %n Waffe</numerusform>
            <numerusform>Speichern von %n Waffen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <comment>%1: a weapon&apos;s name</comment>
        <translation>
            <numerusform>%n Wert von %1</numerusform>
            <numerusform>%n Werte von %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <comment>%1: 2 weapons</comment>
        <translation>
            <numerusform>%n Wert von %1</numerusform>
            <numerusform>%n Werte von %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeaponTableModel</name>
    <message>
        <source>Rounds per minute: 60000 / BurstRateMS</source>
        <translation>Schuss pro Minute: 60000 / BurstRateMS</translation>
    </message>
    <message>
        <source>Damage per second while firing: Damage x 1000 / BurstRateMS</source>
        <translation>Schaden pro Sekunde beim Feuern: Damage x 1000 / BurstRateMS</translation>
    </message>
    <message>
        <source>Milliseconds to empty a clip: RoundsPerClip x BurstRateMS</source>
        <translation>Millisekunden, bis ein Magazin leer ist: RoundsPerClip x BurstRateMS</translation>
    </message>
    <message>
        <source>Damage per second over a clip and its reload: Damage x RoundsPerClip x 1000 / (RoundsPerClip x BurstRateMS + ReloadRateMS); without a clip, FiringDPS</source>
        <translation>Schaden pro Sekunde über ein Magazin samt Nachladen: Damage x RoundsPerClip x 1000 / (RoundsPerClip x BurstRateMS + ReloadRateMS); ohne Magazin FiringDPS</translation>
    </message>
    <message>
        <source>Damage of the whole supply: TotalRounds x Damage</source>
        <translation>Schaden des ganzen Vorrats: TotalRounds x Damage</translation>
    </message>
    <message>
        <source>No figure: %1</source>
        <translation>Keine Kennzahl: %1</translation>
    </message>
    <message>
        <source>no figure, %1</source>
        <translation>keine Kennzahl, %1</translation>
    </message>
    <message>
        <source>%1 or %2?</source>
        <translation>%1 oder %2?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has &quot;%2&quot;</source>
        <translation>%1 hat „%2“</translation>
    </message>
    <message>
        <source>%1 has %2 (now %3)</source>
        <translation>%1 hat %2 (jetzt %3)</translation>
    </message>
    <message>
        <source>Conflict: %1 has %2, the file it was made from %3; the menu of this cell takes or keeps it</source>
        <translation>Konflikt: %1 hat %2, die Ausgangsdatei %3; über das Menü dieser Zelle übernehmen oder behalten Sie den Wert</translation>
    </message>
    <message>
        <source>From %1, not saved; the file has %2</source>
        <translation>Aus %1, nicht gespeichert; die Datei hat %2</translation>
    </message>
    <message>
        <source>conflict, %1 has %2, the file it was made from %3</source>
        <translation>Konflikt, %1 hat %2, die Ausgangsdatei %3</translation>
    </message>
    <message>
        <source>not saved, from %1, file has %2</source>
        <translation>nicht gespeichert, aus %1, Datei hat %2</translation>
    </message>
    <message>
        <source>not saved, file has %1</source>
        <translation>nicht gespeichert, Datei hat %1</translation>
    </message>
    <message>
        <source>changed, backup %1</source>
        <translation>geändert, Sicherungskopie %1</translation>
    </message>
    <message>
        <source>changed, %1 has %2</source>
        <translation>geändert, %1 hat %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 has %2 (now %3, %4)</source>
        <translation>%1 hat %2 (jetzt %3, %4)</translation>
    </message>
    <message>
        <source>No value differs from %1</source>
        <translation>Kein Wert weicht von %1 ab</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>in: 3 values in 2 weapons</comment>
        <translation>
            <numerusform>%n Waffe</numerusform>
            <numerusform>%n Waffen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n value(s) in %1 not saved</source>
        <translation>
            <numerusform>; %n Wert in %1 nicht gespeichert</numerusform>
            <numerusform>; %n Werte in %1 nicht gespeichert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n conflict(s) to take or keep</source>
        <translation>
            <numerusform>; %n Konflikt zu übernehmen oder zu behalten</numerusform>
            <numerusform>; %n Konflikte zu übernehmen oder zu behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) in %1 differ(s) from %2</source>
        <translation>
            <numerusform>%n Wert in %1 weicht von %2 ab</numerusform>
            <numerusform>%n Werte in %1 weichen von %2 ab</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n weapon(s) also differ(s) in bytes the table does not show</source>
        <translation>
            <numerusform>; %n Waffe weicht auch in Bytes ab, die die Tabelle nicht zeigt</numerusform>
            <numerusform>; %n Waffen weichen auch in Bytes ab, die die Tabelle nicht zeigt</numerusform>
        </translation>
    </message>
</context>
</TS>
