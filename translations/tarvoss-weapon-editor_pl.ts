<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CodePage</name>
    <message>
        <source>Central European</source>
        <translation>Środkowoeuropejskie</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Zachodnioeuropejskie</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greckie</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Tureckie</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrajskie</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabskie</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Bałtyckie</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Wietnamskie</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajskie</translation>
    </message>
</context>
<context>
    <name>ConflictChoices</name>
    <message>
        <source>&amp;Take %1 (%2)</source>
        <translation>Prze&amp;jmij %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>&amp;Zachowaj %1</translation>
    </message>
    <message>
        <source>&amp;Take the Mods&apos; %1 Values</source>
        <translation>Prze&amp;jmij wartości z modów (%1)</translation>
    </message>
    <message>
        <source>&amp;Keep the %1 Values Shown</source>
        <translation>&amp;Zachowaj pokazane wartości (%1)</translation>
    </message>
</context>
<context>
    <name>DocumentBaseline</name>
    <message>
        <source>Not compared: %1 is not there</source>
        <translation>Nie porównano: brak pliku %1</translation>
    </message>
    <message>
        <source>No backup %1 to compare with</source>
        <translation>Brak kopii zapasowej %1 do porównania</translation>
    </message>
    <message>
        <source>Not compared: %1%2</source>
        <translation>Nie porównano: %1%2</translation>
    </message>
    <message>
        <source>Not compared with the backup: %1%2</source>
        <translation>Nie porównano z kopią zapasową: %1%2</translation>
    </message>
    <message>
        <source>Not compared: %1</source>
        <translation>Nie porównano: %1</translation>
    </message>
</context>
<context>
    <name>EditMenuFlows</name>
    <message>
        <source>Select the numbers to adjust: cells of the number columns in View, All Weapons</source>
        <translation>Zaznacz liczby do dostosowania: komórki kolumn liczbowych w Widok, Wszystkie bronie</translation>
    </message>
</context>
<context>
    <name>EditorMenus</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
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
        <translation>Nie udało się odczytać lub zapisać ustawień edytora w %1: edytor działa dalej z ustawieniami domyślnymi i przy następnym uruchomieniu może nie pamiętać swoich okien, ostatnich plików ani języka.</translation>
    </message>
</context>
<context>
    <name>EditorWindows</name>
    <message>
        <source>Export Chart</source>
        <translation>Eksportuj wykres</translation>
    </message>
    <message>
        <source>PNG and SVG (*.png)</source>
        <translation>PNG i SVG (*.png)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Open Tarvoss predmety.def File</source>
        <translation>Otwórz plik predmety.def gry Tarvoss</translation>
    </message>
</context>
<context>
    <name>FileMenuFlows</name>
    <message>
        <source>Compare With Item File</source>
        <translation>Porównaj z plikiem przedmiotów</translation>
    </message>
    <message>
        <source>Merge Mod: the Original File the Mod Was Made From</source>
        <translation>Scal z modem: oryginalny plik, z którego powstał mod</translation>
    </message>
    <message>
        <source>Merge Mod: the Mod</source>
        <translation>Scal z modem: mod</translation>
    </message>
    <message>
        <source>Apply Patch</source>
        <translation>Zastosuj łatkę</translation>
    </message>
    <message>
        <source>Export Patch</source>
        <translation>Eksportuj łatkę</translation>
    </message>
    <message>
        <source>Replace %1 with the patch?</source>
        <translation>Zastąpić plik %1 łatką?</translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>unable to open file for reading </source>
        <translation>nie można otworzyć pliku do odczytu </translation>
    </message>
    <message>
        <source>file too short to hold 35 weapon records </source>
        <translation>plik jest za krótki, by pomieścić 35 rekordów broni </translation>
    </message>
    <message>
        <source>unable to open file for writing </source>
        <translation>nie można otworzyć pliku do zapisu </translation>
    </message>
    <message>
        <source>file changed on disk since it was read; open it again: </source>
        <translation>plik zmienił się na dysku od czasu odczytu; otwórz go ponownie: </translation>
    </message>
    <message>
        <source>file cut short, it no longer holds 35 weapon records; nothing was written: </source>
        <translation>plik został skrócony i nie zawiera już 35 rekordów broni; niczego nie zapisano: </translation>
    </message>
    <message>
        <source>file no longer there, moved or deleted since it was read: </source>
        <translation>pliku już nie ma, od odczytu został przeniesiony lub usunięty: </translation>
    </message>
    <message>
        <source>unable to make backup copy </source>
        <translation>nie można utworzyć kopii zapasowej </translation>
    </message>
    <message>
        <source>unable to write to file </source>
        <translation>nie można zapisać do pliku </translation>
    </message>
    <message>
        <source>file is busy, another save is writing it: </source>
        <translation>plik jest zajęty, zapisuje go inny zapis: </translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not in the list</source>
        <translation>%1: &apos;%2&apos; nie występuje na liście</translation>
    </message>
    <message>
        <source>The amount takes a number: %1</source>
        <translation>Mnożnik lub wartość musi być liczbą: %1</translation>
    </message>
    <message>
        <source>%1 is not a number to adjust</source>
        <translation>%1 nie jest liczbą, którą można dostosować</translation>
    </message>
    <message>
        <source>%1 has no number to adjust: %2</source>
        <translation>%1 nie zawiera liczby do dostosowania: %2</translation>
    </message>
    <message>
        <source>%1 would be too large: %2</source>
        <translation>%1 – wynik byłby za duży: %2</translation>
    </message>
    <message>
        <source>%1 takes whole numbers from -2147483648 to 2147483647</source>
        <translation>%1 przyjmuje liczby całkowite od -2147483648 do 2147483647</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 ma wartość %2</translation>
    </message>
    <message>
        <source>%1 is %2, below zero</source>
        <translation>%1 ma wartość %2, poniżej zera</translation>
    </message>
    <message>
        <source>%1 is %2, no number</source>
        <translation>%1 ma wartość %2, która nie jest liczbą</translation>
    </message>
    <message>
        <source>unable to read file %1</source>
        <translation>nie można odczytać pliku %1</translation>
    </message>
    <message>
        <source>%1 is not an item file: most of its weapon names are not text</source>
        <translation>%1 nie jest plikiem przedmiotów: większość nazw broni w nim nie jest tekstem</translation>
    </message>
    <message>
        <source>every temporary name beside it, .0.tmp to .99.tmp, is taken</source>
        <translation>wszystkie nazwy tymczasowe obok niej, od .0.tmp do .99.tmp, są zajęte</translation>
    </message>
    <message>
        <source>record %1 %2</source>
        <translation>rekord %1 %2</translation>
    </message>
    <message>
        <source>%1 is %2 in %3, moved from record %4</source>
        <translation>%1 w %3 to %2, po przeniesieniu z rekordu %4</translation>
    </message>
    <message>
        <source>Name: %1 -&gt; %2</source>
        <translation>Nazwa: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: bytes after the text differ at %2</source>
        <translation>%1: bajty za tekstem się różnią (pozycje: %2)</translation>
    </message>
    <message>
        <source>word %1: %2 -&gt; %3</source>
        <translation>słowo %1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>after the weapon records: first difference at byte %1 (sizes %2 and %3)</source>
        <translation>za rekordami broni: pierwsza różnica w bajcie %1 (rozmiary %2 i %3)</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 nie jest poprawną liczbą zmiennoprzecinkową</translation>
    </message>
    <message>
        <source>%1 is outside the 32-bit integer range (-2147483648 to 2147483647)</source>
        <translation>%1 wykracza poza zakres 32-bitowej liczby całkowitej (od -2147483648 do 2147483647)</translation>
    </message>
    <message>
        <source>%1 gives bits that are no NaN&apos;s</source>
        <translation>%1 daje bity, które nie są wartością NaN</translation>
    </message>
    <message>
        <source>%1 is outside the range of a 32-bit float (-3.4028235e+38 to 3.4028235e+38)</source>
        <translation>%1 wykracza poza zakres 32-bitowej liczby zmiennoprzecinkowej (od -3.4028235e+38 do 3.4028235e+38)</translation>
    </message>
    <message>
        <source>%1 is in scientific notation: an integer field takes its digits (format the column as a number without exponent)</source>
        <translation>%1 to zapis w notacji wykładniczej: pole liczb całkowitych przyjmuje same cyfry (sformatuj kolumnę jako liczbę bez wykładnika)</translation>
    </message>
    <message>
        <source>%1 is not a whole number: an integer field takes no fraction</source>
        <translation>%1 nie jest liczbą całkowitą: pole liczb całkowitych nie przyjmuje części ułamkowej</translation>
    </message>
    <message>
        <source>%1 looks like a number with a thousands separator: an integer field takes its digits alone</source>
        <translation>%1 wygląda na liczbę z separatorem tysięcy: pole liczb całkowitych przyjmuje same cyfry</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 nie jest liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 is neither a code nor a caption of its table (codes %2)</source>
        <translation>%1 nie jest ani kodem, ani opisem z tabeli tego pola (kody: %2)</translation>
    </message>
    <message>
        <source>%1 is not a code of its table (codes %2)</source>
        <translation>%1 nie jest kodem z tabeli tego pola (kody: %2)</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which would end the text there</source>
        <translation>%1 zawiera znak NUL, który zakończyłby tekst w tym miejscu</translation>
    </message>
    <message>
        <source>%1 cannot be stored: &apos;%2&apos; is not a character of %3 (%4)</source>
        <translation>%1 nie da się zapisać: &apos;%2&apos; nie jest znakiem kodowania %3 (%4)</translation>
    </message>
    <message>
        <source>%1 is longer than 16 characters</source>
        <translation>%1 ma więcej niż 16 znaków</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid floating point value</source>
        <translation>%1: &apos;%2&apos; nie jest poprawną liczbą zmiennoprzecinkową</translation>
    </message>
    <message>
        <source>%1 takes whole numbers: %2</source>
        <translation>%1 przyjmuje liczby całkowite: %2</translation>
    </message>
    <message>
        <source>%1 takes whole numbers from -2147483648 to 2147483647: %2</source>
        <translation>%1 przyjmuje liczby całkowite od -2147483648 do 2147483647: %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos;</source>
        <translation>%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>nested deeper than any patch</source>
        <translation>zagnieżdżenie głębsze niż w jakiejkolwiek łatce</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>wartość logiczna</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>liczba</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>tablica</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>obiekt</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>wartość</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 to %2, a nie %3</translation>
    </message>
    <message>
        <source>%1: unknown key %2</source>
        <translation>%1: nieznany klucz %2</translation>
    </message>
    <message>
        <source>%1: key %2 twice</source>
        <translation>%1: klucz %2 występuje dwa razy</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1: brak %2</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number from 0 to %3</source>
        <translation>%1 %2 nie jest liczbą całkowitą od 0 do %3</translation>
    </message>
    <message>
        <source>%1: is %2, not a text</source>
        <translation>%1: to %2, a nie tekst</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: is %2, not a number</source>
        <translation>%1: to %2, a nie liczba</translation>
    </message>
    <message>
        <source>%1: %2 is not a code (a whole number of 32 bits)</source>
        <translation>%1: %2 nie jest kodem (32-bitową liczbą całkowitą)</translation>
    </message>
    <message>
        <source>%1: %2 is a text: a number is written without quotes</source>
        <translation>%1: %2 to tekst: liczbę zapisuje się bez cudzysłowu</translation>
    </message>
    <message>
        <source>not a patch: a patch is the JSON object that diff --format json prints</source>
        <translation>to nie jest łatka: łatka to obiekt JSON wypisywany przez diff --format json</translation>
    </message>
    <message>
        <source>not a patch: no &quot;version&quot; (a patch is what diff --format json prints)</source>
        <translation>to nie jest łatka: brak &quot;version&quot; (łatka to wynik polecenia diff --format json)</translation>
    </message>
    <message>
        <source>patch version %1, which this program does not read (it reads version %2)</source>
        <translation>łatka w wersji %1, której ten program nie odczytuje (odczytuje wersję %2)</translation>
    </message>
    <message>
        <source>the patch</source>
        <translation>łatka</translation>
    </message>
    <message>
        <source>a record</source>
        <translation>rekord</translation>
    </message>
    <message>
        <source>Index %1 is not a record index 0-34</source>
        <translation>Index %1 nie jest indeksem rekordu od 0 do 34</translation>
    </message>
    <message>
        <source>record %1 is also on line %2</source>
        <translation>rekord %1 występuje też w wierszu %2</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>rekord %1</translation>
    </message>
    <message>
        <source>a field</source>
        <translation>pole</translation>
    </message>
    <message>
        <source>%1: unknown field %2 (Name, %3)</source>
        <translation>%1: nieznane pole %2 (znane pola: Name, %3)</translation>
    </message>
    <message>
        <source>%1: field %2 twice</source>
        <translation>%1: pole %2 występuje dwa razy</translation>
    </message>
    <message>
        <source>%1 %2 is not the record&apos;s Name %3</source>
        <translation>%1 %2 nie zgadza się z Name rekordu %3</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>słowo</translation>
    </message>
    <message>
        <source>word a</source>
        <translation>słowo a</translation>
    </message>
    <message>
        <source>word b</source>
        <translation>słowo b</translation>
    </message>
    <message>
        <source>stale bytes</source>
        <translation>bajty za tekstem</translation>
    </message>
    <message>
        <source>stale bytes field</source>
        <translation>pole bajtów za tekstem</translation>
    </message>
    <message>
        <source>%1: stale bytes of %2, which is neither Name nor Object</source>
        <translation>%1: bajty za tekstem pola %2, które nie jest ani Name, ani Object</translation>
    </message>
    <message>
        <source>position</source>
        <translation>pozycja</translation>
    </message>
    <message>
        <source>rest, sizes is not an array of two sizes</source>
        <translation>rest, sizes nie jest tablicą dwóch rozmiarów</translation>
    </message>
    <message>
        <source>size</source>
        <translation>rozmiar</translation>
    </message>
    <message>
        <source>%1: not a patch: its text is not valid %2</source>
        <translation>%1: to nie jest łatka: jej tekst nie jest poprawny w kodowaniu %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>not valid JSON, so no patch</source>
        <translation>niepoprawny JSON, więc to nie jest łatka</translation>
    </message>
</context>
<context>
    <name>ItemFileSession</name>
    <message>
        <source>%2 was replaced by another file, and %1 in it differ from the ones you are editing.</source>
        <translation>Plik %2 został zastąpiony innym i %1 w nim różnią się od tych, które edytujesz.</translation>
    </message>
    <message>
        <source>%2 was replaced by another file, and %1 in it differs from the one you are editing.</source>
        <translation>Plik %2 został zastąpiony innym i %1 w nim różni się od tej, którą edytujesz.</translation>
    </message>
    <message>
        <source>%1 were changed in %2 by another program.</source>
        <translation>%1 w pliku %2 zmienił inny program.</translation>
    </message>
    <message>
        <source>%1 was changed in %2 by another program.</source>
        <translation>%1 w pliku %2 zmienił inny program.</translation>
    </message>
    <message>
        <source>%1 were changed in %2 by another program, so nothing was saved.</source>
        <translation>%1 w pliku %2 zmienił inny program, więc niczego nie zapisano.</translation>
    </message>
    <message>
        <source>%1 was changed in %2 by another program, so nothing was saved.</source>
        <translation>%1 w pliku %2 zmienił inny program, więc niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Not taken, weapons the mod moved to another record:</source>
        <translation>Nie przejęto, bronie, które mod przeniósł do innego rekordu:</translation>
    </message>
    <message>
        <source>No patch to export: %1</source>
        <translation>Brak łatki do eksportu: %1</translation>
    </message>
    <message>
        <source>No value differs from %1: there is no patch to export</source>
        <translation>Żadna wartość nie różni się od pliku %1: nie ma łatki do eksportu</translation>
    </message>
    <message>
        <source>A patch is not written over %1: choose another name</source>
        <translation>Łatka nie nadpisze pliku %1: wybierz inną nazwę</translation>
    </message>
    <message>
        <source>The patch could not be written to %1; a file that had the name is as it was</source>
        <translation>Nie udało się zapisać łatki do pliku %1; plik, który nosił tę nazwę, pozostał bez zmian</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1 already exists; Yes replaces it.</source>
        <translation>Plik %1 już istnieje; Tak go zastąpi.</translation>
    </message>
    <message>
        <source>%1 already exists and differs from %2 outside the weapon values; Yes replaces it.</source>
        <translation>Plik %1 już istnieje i różni się od pliku %2 poza wartościami broni; Tak go zastąpi.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is the file open. No saves without one.</source>
        <translation>Nie można utworzyć kopii zapasowej: %1 to otwarty plik. Bez kopii zapasowej nic nie zostanie zapisane.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is a folder. No saves without one.</source>
        <translation>Nie można utworzyć kopii zapasowej: %1 to folder. Bez kopii zapasowej nic nie zostanie zapisane.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is read-only. No saves without one.</source>
        <translation>Nie można utworzyć kopii zapasowej: plik %1 jest tylko do odczytu. Bez kopii zapasowej nic nie zostanie zapisane.</translation>
    </message>
    <message>
        <source>No backup can be made: every temporary name beside %1, .0.tmp to .99.tmp, is taken. No saves without one.</source>
        <translation>Nie można utworzyć kopii zapasowej: wszystkie nazwy tymczasowe obok %1, od .0.tmp do .99.tmp, są zajęte. Bez kopii zapasowej nic nie zostanie zapisane.</translation>
    </message>
    <message>
        <source>No backup can be made: where %1 lies cannot be told. No saves without one.</source>
        <translation>Nie można utworzyć kopii zapasowej: nie da się ustalić, gdzie leży %1. Bez kopii zapasowej nic nie zostanie zapisane.</translation>
    </message>
    <message>
        <source>%1 The values you have not edited now show the file&apos;s; your edits are kept.</source>
        <translation>%1 Nieedytowane wartości pokazują teraz to, co jest w pliku; wprowadzone zmiany zostały zachowane.</translation>
    </message>
    <message>
        <source>Backup %1 to %2?</source>
        <translation>Utworzyć kopię zapasową pliku %1 jako %2?</translation>
    </message>
    <message>
        <source>%1 holds %2 as it was before your first save at %3; Yes replaces it.</source>
        <translation>Plik %1 zawiera %2 w stanie sprzed pierwszego zapisu o %3; Tak go zastąpi.</translation>
    </message>
    <message>
        <source>%1 holds %2 as it was before your save at %3; Yes replaces it.</source>
        <translation>Plik %1 zawiera %2 w stanie sprzed zapisu o %3; Tak go zastąpi.</translation>
    </message>
    <message>
        <source>%1 was replaced by another file since it was read, so nothing was saved.</source>
        <translation>Plik %1 został od odczytu zastąpiony innym plikiem, więc niczego nie zapisano.</translation>
    </message>
    <message>
        <source>%1 The file already holds the values shown.</source>
        <translation>%1 Plik zawiera już pokazane wartości.</translation>
    </message>
    <message>
        <source>%1 The values you have not edited now show the file&apos;s; your edits are kept, and Save writes them into the file as it now is.</source>
        <translation>%1 Nieedytowane wartości pokazują teraz to, co jest w pliku; wprowadzone zmiany zostały zachowane, a zapis wprowadzi je do pliku w jego obecnej postaci.</translation>
    </message>
    <message>
        <source>Merge %1</source>
        <translation>scalenie z %1</translation>
    </message>
    <message>
        <source>%1: larger than 1 MiB, which no patch of 35 records is</source>
        <translation>%1: ponad 1 MiB, a żadna łatka 35 rekordów nie jest tak duża</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>zastosowanie łatki %1</translation>
    </message>
    <message>
        <source>Nothing to take from %1: the values it changes are there already.</source>
        <translation>Nic do przejęcia z pliku %1: zmieniane przez niego wartości już tu są.</translation>
    </message>
    <message>
        <source>Nothing taken from %1.</source>
        <translation>Z pliku %1 niczego nie przejęto.</translation>
    </message>
    <message>
        <source>Nothing to take from %1: it changes no weapon value.</source>
        <translation>Nic do przejęcia z pliku %1: nie zmienia on żadnej wartości broni.</translation>
    </message>
    <message>
        <source>Not taken, another weapon here:</source>
        <translation>Nie przejęto, tu jest inna broń:</translation>
    </message>
    <message>
        <source>Not written, outside the weapon values:</source>
        <translation>Nie zapisano, poza wartościami broni:</translation>
    </message>
    <message>
        <source>the weapon with index %1</source>
        <translation>broń o indeksie %1</translation>
    </message>
    <message>
        <source>%1 (index %2)</source>
        <translation>%1 (indeks %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists and differs from %2 in %n value(s) of %3; Yes replaces it.</source>
        <translation>
            <numerusform>Plik %1 już istnieje i różni się od pliku %2 %n wartością w %3; Tak go zastąpi.</numerusform>
            <numerusform>Plik %1 już istnieje i różni się od pliku %2 %n wartościami w %3; Tak go zastąpi.</numerusform>
            <numerusform>Plik %1 już istnieje i różni się od pliku %2 %n wartościami w %3; Tak go zastąpi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>of: 3 values of 2 weapons</comment>
        <translation>
            <numerusform>%n broni</numerusform>
            <numerusform>%n broniach</numerusform>
            <numerusform>%n broniach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n value(s) pending on %2, marked green in View, All Weapons. Save All Weapons writes them.</source>
        <translation>
            <numerusform>Z pliku %1 przejęto %n wartość w %2, jeszcze niezapisaną, oznaczoną na zielono w Widok, Wszystkie bronie. Zapisze ją polecenie Zapisz wszystkie bronie.</numerusform>
            <numerusform>Z pliku %1 przejęto %n wartości w %2, jeszcze niezapisane, oznaczone na zielono w Widok, Wszystkie bronie. Zapisze je polecenie Zapisz wszystkie bronie.</numerusform>
            <numerusform>Z pliku %1 przejęto %n wartości w %2, jeszcze niezapisanych, oznaczonych na zielono w Widok, Wszystkie bronie. Zapisze je polecenie Zapisz wszystkie bronie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>on: 3 values pending on 2 weapons</comment>
        <translation>
            <numerusform>%n broni</numerusform>
            <numerusform>%n broniach</numerusform>
            <numerusform>%n broniach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1 conflict(s) with the values shown, marked red: take or keep each with the menu of its cell. Nothing of their weapons is saved before.</source>
        <translation>
            <numerusform>%n wartość z pliku %1 koliduje z pokazaną wartością (oznaczono na czerwono): przejmij ją lub zachowaj z menu jej komórki. Do tego czasu ta broń nie zostanie zapisana.</numerusform>
            <numerusform>%n wartości z pliku %1 kolidują z pokazanymi wartościami (oznaczono na czerwono): przejmij lub zachowaj każdą z nich z menu jej komórki. Do tego czasu żadna z tych broni nie zostanie zapisana.</numerusform>
            <numerusform>%n wartości z pliku %1 koliduje z pokazanymi wartościami (oznaczono na czerwono): przejmij lub zachowaj każdą z nich z menu jej komórki. Do tego czasu żadna z tych broni nie zostanie zapisana.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not Saving. %1</source>
        <translation>Nie zapisano. %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
            <numerusform>i jeszcze %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>jeszcze %n</numerusform>
            <numerusform>jeszcze %n</numerusform>
            <numerusform>jeszcze %n</numerusform>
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
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The editor speaks the language chosen when it starts again.</source>
        <translation>Edytor użyje wybranego języka po ponownym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Confirm</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>no figure: %1</source>
        <translation>brak wskaźnika: %1</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>, baseline %1</source>
        <translation>, bazowo %1</translation>
    </message>
    <message>
        <source>, baseline %1, %2</source>
        <translation>, bazowo %1, %2</translation>
    </message>
    <message>
        <source>, pending</source>
        <translation>, niezapisane</translation>
    </message>
    <message>
        <source>%1 (was %2)</source>
        <translation>%1 (było %2)</translation>
    </message>
    <message>
        <source>%1 (was %2, %3)</source>
        <translation>%1 (było %2, %3)</translation>
    </message>
    <message>
        <source>%1 of every weapon, largest first; the thin bar is the baseline&apos;s</source>
        <translation>%1 każdej broni, od największej; cienki pasek to wartość bazowa</translation>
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
        <translation>Pliku %1 już nie ma: od otwarcia został przeniesiony, przemianowany lub usunięty. Usunięto go z menu Plik, Ostatnie pliki.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Tarvoss Weapon Value Editor</source>
        <translation>Tarvoss Weapon Value Editor</translation>
    </message>
    <message>
        <source>Written by the Tarvoss editor team</source>
        <translation>Autorzy: zespół edytora Tarvoss</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message>
        <source>Adjust Values</source>
        <translation>Dostosuj wartości</translation>
    </message>
    <message>
        <source>&amp;Multiply by</source>
        <translation>&amp;Pomnóż przez</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Dodaj</translation>
    </message>
    <message>
        <source>Factor or amount</source>
        <translation>Mnożnik lub wartość</translation>
    </message>
    <message>
        <source>%1: whole numbers; each result is rounded to the nearest whole number.</source>
        <translation>%1: liczby całkowite; każdy wynik zostanie zaokrąglony do najbliższej liczby całkowitej.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <translation>
            <numerusform>%n wartość kolumny %1</numerusform>
            <numerusform>%n wartości (%1)</numerusform>
            <numerusform>%n wartości (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBalanceChartForm</name>
    <message>
        <source>Balance Chart</source>
        <translation>Wykres balansu</translation>
    </message>
    <message>
        <source>&amp;Figure:</source>
        <translation>&amp;Wskaźnik:</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Wykres balansu</translation>
    </message>
    <message>
        <source>Could not write the chart to %1: %2</source>
        <translation>Nie udało się zapisać wykresu do %1: %2</translation>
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
        <translation>Broń</translation>
    </message>
    <message>
        <source>Click Here to Select A Weapon Record</source>
        <translation>Kliknij, aby wybrać rekord broni</translation>
    </message>
    <message>
        <source>Click Here to Save Current Record</source>
        <translation>Kliknij, aby zapisać bieżący rekord</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Graphic object file</source>
        <translation>Plik obiektu graficznego</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Total rounds per clip/round</source>
        <translation>Liczba naboi w magazynku</translation>
    </message>
    <message>
        <source>RoundsPerClip</source>
        <translation>RoundsPerClip</translation>
    </message>
    <message>
        <source>Total Rounds</source>
        <translation>Łączny zapas amunicji</translation>
    </message>
    <message>
        <source>TotalRounds</source>
        <translation>TotalRounds</translation>
    </message>
    <message>
        <source>Range of weapon</source>
        <translation>Zasięg broni</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Total damage inflicted by weapon</source>
        <translation>Obrażenia zadawane przez broń</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Rate that the rounds shoot in milliseconds</source>
        <translation>Odstęp między strzałami w milisekundach</translation>
    </message>
    <message>
        <source>BurstRateMS</source>
        <translation>BurstRateMS</translation>
    </message>
    <message>
        <source>Rate that the weapon reloads in milliseconds</source>
        <translation>Czas przeładowania w milisekundach</translation>
    </message>
    <message>
        <source>ReloadRateMS</source>
        <translation>ReloadRateMS</translation>
    </message>
    <message>
        <source>Type of recoil the weapon produces (0-7)</source>
        <translation>Rodzaj odrzutu broni (0-7)</translation>
    </message>
    <message>
        <source>RecoilStyle</source>
        <translation>RecoilStyle</translation>
    </message>
    <message>
        <source>Type of sound the weapon produces</source>
        <translation>Rodzaj dźwięku broni</translation>
    </message>
    <message>
        <source>SoundType</source>
        <translation>SoundType</translation>
    </message>
    <message>
        <source>The style the weapon is held</source>
        <translation>Sposób trzymania broni</translation>
    </message>
    <message>
        <source>HoldingType</source>
        <translation>HoldingType</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Text &amp;Encoding</source>
        <translation>Kodowanie &amp;tekstu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Save &amp;All Weapons</source>
        <translation>&amp;Zapisz wszystkie bronie</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Merge Mod...</source>
        <translation>&amp;Scal z modem...</translation>
    </message>
    <message>
        <source>Apply &amp;Patch...</source>
        <translation>Zastosuj &amp;łatkę...</translation>
    </message>
    <message>
        <source>E&amp;xport Patch...</source>
        <translation>&amp;Eksportuj łatkę...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Ad&amp;just Values...</source>
        <translation>&amp;Dostosuj wartości...</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation>P&amp;rzywróć</translation>
    </message>
    <message>
        <source>Discard &amp;Changes</source>
        <translation>&amp;Odrzuć zmiany</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Porównaj z...</translation>
    </message>
    <message>
        <source>Show &amp;Baseline Values</source>
        <translation>Pokaż wartości &amp;bazowe</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Show &amp;Figures</source>
        <translation>Pokaż w&amp;skaźniki</translation>
    </message>
    <message>
        <source>&amp;All Weapons</source>
        <translation>&amp;Wszystkie bronie</translation>
    </message>
    <message>
        <source>Balance C&amp;hart</source>
        <translation>Wy&amp;kres balansu</translation>
    </message>
    <message>
        <source>Export C&amp;hart...</source>
        <translation>Eksportuj &amp;wykres...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Record Saved</source>
        <translation>Rekord zapisany</translation>
    </message>
    <message>
        <source>File, Open (Recent) or drop a file</source>
        <translation>Plik, Otwórz (Ostatnie), upuść plik</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ostatnie pl&amp;iki</translation>
    </message>
    <message>
        <source>Save the changes to %1 in %2?</source>
        <translation>Zapisać zmiany w pliku %2 (%1)?</translation>
    </message>
    <message>
        <source>Not Saving. No item file is open</source>
        <translation>Nie zapisano. Nie otwarto żadnego pliku przedmiotów</translation>
    </message>
    <message>
        <source>Not Saving. Nothing has been Changed</source>
        <translation>Nie zapisano. Nic nie zostało zmienione</translation>
    </message>
    <message>
        <source>This system cannot convert texts of Windows-%1</source>
        <translation>Ten system nie potrafi konwertować tekstów w kodowaniu Windows-%1</translation>
    </message>
    <message numerus="yes">
        <source>Save the changes to %n weapon(s) in %1?</source>
        <translation>
            <numerusform>Zapisać w pliku %1 zmiany w %n broni?</numerusform>
            <numerusform>Zapisać w pliku %1 zmiany w %n broniach?</numerusform>
            <numerusform>Zapisać w pliku %1 zmiany w %n broniach?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Record(s) Saved</source>
        <translation>
            <numerusform>Zapisano %n rekord</numerusform>
            <numerusform>Zapisano %n rekordy</numerusform>
            <numerusform>Zapisano %n rekordów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWeaponTableForm</name>
    <message>
        <source>All Weapons</source>
        <translation>Wszystkie bronie</translation>
    </message>
    <message>
        <source>All weapons</source>
        <translation>Wszystkie bronie</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. Sorted by %2, %3.</source>
        <translation>%1. Posortowano według %2, %3.</translation>
    </message>
    <message>
        <source>%1. Sorted by %2, %3, before the latest changes.</source>
        <translation>%1. Posortowano według %2, %3, sprzed ostatnich zmian.</translation>
    </message>
    <message>
        <source>ascending</source>
        <translation>rosnąco</translation>
    </message>
    <message>
        <source>descending</source>
        <translation>malejąco</translation>
    </message>
    <message>
        <source>%1, sorted %2</source>
        <translation>%1, posortowano %2</translation>
    </message>
    <message>
        <source>Sort &amp;Ascending</source>
        <translation>&amp;Sortuj rosnąco</translation>
    </message>
    <message>
        <source>Sort &amp;Descending</source>
        <translation>Sortuj &amp;malejąco</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Sortuj według %1</translation>
    </message>
</context>
<context>
    <name>TypingLimit</name>
    <message>
        <source>%1 holds at most %2 characters</source>
        <translation>%1 mieści najwyżej %2 znaków</translation>
    </message>
    <message>
        <source>%1 takes digits, a leading -, one decimal mark and an exponent; %2 at most</source>
        <translation>%1 przyjmuje cyfry, początkowy -, jeden znak dziesiętny i wykładnik; najwyżej %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number: digits and a leading -; %2 at most</source>
        <translation>%1 przyjmuje liczbę całkowitą: cyfry i początkowy -; najwyżej %2</translation>
    </message>
</context>
<context>
    <name>WeaponCells</name>
    <message>
        <source>%1 of %2 conflicts with %3 (%4 there, %5 here): take or keep it with the menu of its cell</source>
        <translation>Wartość %1 broni %2 koliduje z plikiem %3 (tam %4, tu %5): przejmij ją lub zachowaj z menu jej komórki</translation>
    </message>
</context>
<context>
    <name>WeaponDocument</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Revert %1</source>
        <translation>przywrócenie %1</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>dostosowanie %1</translation>
    </message>
    <message>
        <source>Discard Changes to %1</source>
        <translation>odrzucenie zmian (%1)</translation>
    </message>
    <message>
        <source>%1 is %2 in %3</source>
        <translation>%1: w pliku %3 to %2</translation>
    </message>
    <message>
        <source>%1 of %2 still conflicts with %3: take or keep it first (the menu of its cell in View, All Weapons), then bring in %4</source>
        <translation>Wartość %1 broni %2 wciąż koliduje z plikiem %3: najpierw ją przejmij lub zachowaj (menu jej komórki w Widok, Wszystkie bronie), potem wprowadź %4</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>przejęcie %1</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>zachowanie %1</translation>
    </message>
    <message>
        <source>Save of %1</source>
        <translation>zapis %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>of: 3 values of 2 weapons</comment>
        <translation>
            <numerusform>%n broni</numerusform>
            <numerusform>%n broniach</numerusform>
            <numerusform>%n broniach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard Changes to %n weapon(s)</source>
        <translation>
            <numerusform>odrzucenie zmian w %n broni</numerusform>
            <numerusform>odrzucenie zmian w %n broniach</numerusform>
            <numerusform>odrzucenie zmian w %n broniach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save of %n weapon(s)</source>
        <translation>
            <numerusform>zapis %n broni</numerusform>
            <numerusform>zapis %n broni</numerusform>
            <numerusform>zapis %n broni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <comment>%1: a weapon&apos;s name</comment>
        <translation>
            <numerusform>%n wartość (%1)</numerusform>
            <numerusform>%n wartości (%1)</numerusform>
            <numerusform>%n wartości (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <comment>%1: 2 weapons</comment>
        <translation>
            <numerusform>%n wartość w %1</numerusform>
            <numerusform>%n wartości w %1</numerusform>
            <numerusform>%n wartości w %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeaponTableModel</name>
    <message>
        <source>Rounds per minute: 60000 / BurstRateMS</source>
        <translation>Strzałów na minutę: 60000 / BurstRateMS</translation>
    </message>
    <message>
        <source>Damage per second while firing: Damage x 1000 / BurstRateMS</source>
        <translation>Obrażenia na sekundę podczas strzelania: Damage x 1000 / BurstRateMS</translation>
    </message>
    <message>
        <source>Milliseconds to empty a clip: RoundsPerClip x BurstRateMS</source>
        <translation>Milisekundy do opróżnienia magazynka: RoundsPerClip x BurstRateMS</translation>
    </message>
    <message>
        <source>Damage per second over a clip and its reload: Damage x RoundsPerClip x 1000 / (RoundsPerClip x BurstRateMS + ReloadRateMS); without a clip, FiringDPS</source>
        <translation>Obrażenia na sekundę w cyklu magazynka z przeładowaniem: Damage x RoundsPerClip x 1000 / (RoundsPerClip x BurstRateMS + ReloadRateMS); bez magazynka FiringDPS</translation>
    </message>
    <message>
        <source>Damage of the whole supply: TotalRounds x Damage</source>
        <translation>Obrażenia całego zapasu: TotalRounds x Damage</translation>
    </message>
    <message>
        <source>No figure: %1</source>
        <translation>Brak wskaźnika: %1</translation>
    </message>
    <message>
        <source>no figure, %1</source>
        <translation>brak wskaźnika, %1</translation>
    </message>
    <message>
        <source>%1 or %2?</source>
        <translation>%1 czy %2?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has &quot;%2&quot;</source>
        <translation>W pliku %1: „%2”</translation>
    </message>
    <message>
        <source>%1 has %2 (now %3)</source>
        <translation>W pliku %1: %2 (teraz %3)</translation>
    </message>
    <message>
        <source>Conflict: %1 has %2, the file it was made from %3; the menu of this cell takes or keeps it</source>
        <translation>Konflikt: w pliku %1 jest %2, w pliku, z którego powstał, %3; przejmij lub zachowaj tę wartość z menu tej komórki</translation>
    </message>
    <message>
        <source>From %1, not saved; the file has %2</source>
        <translation>Z pliku %1, niezapisane; w pliku jest %2</translation>
    </message>
    <message>
        <source>conflict, %1 has %2, the file it was made from %3</source>
        <translation>konflikt, w pliku %1 jest %2, w pliku, z którego powstał, %3</translation>
    </message>
    <message>
        <source>not saved, from %1, file has %2</source>
        <translation>niezapisane, z pliku %1, w pliku jest %2</translation>
    </message>
    <message>
        <source>not saved, file has %1</source>
        <translation>niezapisane, w pliku jest %1</translation>
    </message>
    <message>
        <source>changed, backup %1</source>
        <translation>zmienione, w kopii zapasowej %1</translation>
    </message>
    <message>
        <source>changed, %1 has %2</source>
        <translation>zmienione, w pliku %1 jest %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 has %2 (now %3, %4)</source>
        <translation>W pliku %1: %2 (teraz %3, %4)</translation>
    </message>
    <message>
        <source>No value differs from %1</source>
        <translation>Żadna wartość nie różni się od pliku %1</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>in: 3 values in 2 weapons</comment>
        <translation>
            <numerusform>%n broni</numerusform>
            <numerusform>%n broniach</numerusform>
            <numerusform>%n broniach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n value(s) in %1 not saved</source>
        <translation>
            <numerusform>; %n niezapisana wartość w %1</numerusform>
            <numerusform>; %n niezapisane wartości w %1</numerusform>
            <numerusform>; %n niezapisanych wartości w %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n conflict(s) to take or keep</source>
        <translation>
            <numerusform>; %n konflikt do przejęcia lub zachowania</numerusform>
            <numerusform>; %n konflikty do przejęcia lub zachowania</numerusform>
            <numerusform>; %n konfliktów do przejęcia lub zachowania</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) in %1 differ(s) from %2</source>
        <translation>
            <numerusform>%n wartość w %1 różni się od pliku %2</numerusform>
            <numerusform>%n wartości w %1 różnią się od pliku %2</numerusform>
            <numerusform>%n wartości w %1 różni się od pliku %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n weapon(s) also differ(s) in bytes the table does not show</source>
        <translation>
            <numerusform>; %n broń różni się też w bajtach, których tabela nie pokazuje</numerusform>
            <numerusform>; %n bronie różnią się też w bajtach, których tabela nie pokazuje</numerusform>
            <numerusform>; %n broni różni się też w bajtach, których tabela nie pokazuje</numerusform>
        </translation>
    </message>
</context>
</TS>
