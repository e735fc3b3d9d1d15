<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CodePage</name>
    <message>
        <source>Central European</source>
        <translation>Středoevropské</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrilice</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Západoevropské</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Řecké</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecké</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrejské</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabské</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Baltské</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamské</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thajské</translation>
    </message>
</context>
<context>
    <name>ConflictChoices</name>
    <message>
        <source>&amp;Take %1 (%2)</source>
        <translation>&amp;Převzít %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>&amp;Zachovat %1</translation>
    </message>
    <message>
        <source>&amp;Take the Mods&apos; %1 Values</source>
        <translation>&amp;Převzít hodnoty z modů (%1)</translation>
    </message>
    <message>
        <source>&amp;Keep the %1 Values Shown</source>
        <translation>&amp;Zachovat zobrazené hodnoty (%1)</translation>
    </message>
</context>
<context>
    <name>DocumentBaseline</name>
    <message>
        <source>Not compared: %1 is not there</source>
        <translation>Neporovnáno: %1 neexistuje</translation>
    </message>
    <message>
        <source>No backup %1 to compare with</source>
        <translation>Chybí záloha %1, není s čím porovnat</translation>
    </message>
    <message>
        <source>Not compared: %1%2</source>
        <translation>Neporovnáno: %1%2</translation>
    </message>
    <message>
        <source>Not compared with the backup: %1%2</source>
        <translation>Neporovnáno se zálohou: %1%2</translation>
    </message>
    <message>
        <source>Not compared: %1</source>
        <translation>Neporovnáno: %1</translation>
    </message>
</context>
<context>
    <name>EditMenuFlows</name>
    <message>
        <source>Select the numbers to adjust: cells of the number columns in View, All Weapons</source>
        <translation>Vyberte čísla k úpravě: buňky číselných sloupců v Zobrazit, Všechny zbraně</translation>
    </message>
</context>
<context>
    <name>EditorMenus</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Zpět: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>Z&amp;novu: %1</translation>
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
        <translation>Nastavení editoru v %1 nelze načíst ani zapsat: editor pokračuje s výchozím nastavením a příště si nemusí pamatovat okna, nedávné soubory ani jazyk.</translation>
    </message>
</context>
<context>
    <name>EditorWindows</name>
    <message>
        <source>Export Chart</source>
        <translation>Exportovat graf</translation>
    </message>
    <message>
        <source>PNG and SVG (*.png)</source>
        <translation>PNG a SVG (*.png)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Open Tarvoss predmety.def File</source>
        <translation>Otevřít soubor predmety.def hry Tarvoss</translation>
    </message>
</context>
<context>
    <name>FileMenuFlows</name>
    <message>
        <source>Compare With Item File</source>
        <translation>Porovnat se souborem předmětů</translation>
    </message>
    <message>
        <source>Merge Mod: the Original File the Mod Was Made From</source>
        <translation>Sloučit s modem: původní soubor, ze kterého mod vznikl</translation>
    </message>
    <message>
        <source>Merge Mod: the Mod</source>
        <translation>Sloučit s modem: mod</translation>
    </message>
    <message>
        <source>Apply Patch</source>
        <translation>Použít patch</translation>
    </message>
    <message>
        <source>Export Patch</source>
        <translation>Exportovat patch</translation>
    </message>
    <message>
        <source>Replace %1 with the patch?</source>
        <translation>Nahradit soubor %1 patchem?</translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>unable to open file for reading </source>
        <translation>soubor nelze otevřít pro čtení </translation>
    </message>
    <message>
        <source>file too short to hold 35 weapon records </source>
        <translation>soubor je příliš krátký, nevejde se do něj 35 záznamů zbraní </translation>
    </message>
    <message>
        <source>unable to open file for writing </source>
        <translation>soubor nelze otevřít pro zápis </translation>
    </message>
    <message>
        <source>file changed on disk since it was read; open it again: </source>
        <translation>soubor se od načtení na disku změnil; otevřete ho znovu: </translation>
    </message>
    <message>
        <source>file cut short, it no longer holds 35 weapon records; nothing was written: </source>
        <translation>soubor byl zkrácen a už neobsahuje 35 záznamů zbraní; nic se nezapsalo: </translation>
    </message>
    <message>
        <source>file no longer there, moved or deleted since it was read: </source>
        <translation>soubor už neexistuje, od načtení byl přesunut nebo smazán: </translation>
    </message>
    <message>
        <source>unable to make backup copy </source>
        <translation>nelze vytvořit zálohu </translation>
    </message>
    <message>
        <source>unable to write to file </source>
        <translation>do souboru nelze zapisovat </translation>
    </message>
    <message>
        <source>file is busy, another save is writing it: </source>
        <translation>soubor je obsazený, zapisuje do něj jiné ukládání: </translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not in the list</source>
        <translation>%1: &apos;%2&apos; není v seznamu</translation>
    </message>
    <message>
        <source>The amount takes a number: %1</source>
        <translation>Násobek nebo přírůstek musí být číslo: %1</translation>
    </message>
    <message>
        <source>%1 is not a number to adjust</source>
        <translation>%1 není číselná hodnota, nelze ji upravit</translation>
    </message>
    <message>
        <source>%1 has no number to adjust: %2</source>
        <translation>%1 nemá číselnou hodnotu, kterou by šlo upravit: %2</translation>
    </message>
    <message>
        <source>%1 would be too large: %2</source>
        <translation>%1: výsledek %2 by byl příliš velký</translation>
    </message>
    <message>
        <source>%1 takes whole numbers from -2147483648 to 2147483647</source>
        <translation>%1 přijímá jen celá čísla od -2147483648 do 2147483647</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 je %2</translation>
    </message>
    <message>
        <source>%1 is %2, below zero</source>
        <translation>%1 je %2, méně než nula</translation>
    </message>
    <message>
        <source>%1 is %2, no number</source>
        <translation>%1 je %2, což není číslo</translation>
    </message>
    <message>
        <source>unable to read file %1</source>
        <translation>soubor %1 nelze přečíst</translation>
    </message>
    <message>
        <source>%1 is not an item file: most of its weapon names are not text</source>
        <translation>%1 není soubor předmětů: většina názvů zbraní v něm není text</translation>
    </message>
    <message>
        <source>every temporary name beside it, .0.tmp to .99.tmp, is taken</source>
        <translation>všechny dočasné názvy vedle zálohy, .0.tmp až .99.tmp, jsou obsazené</translation>
    </message>
    <message>
        <source>record %1 %2</source>
        <translation>záznam %1 %2</translation>
    </message>
    <message>
        <source>%1 is %2 in %3, moved from record %4</source>
        <translation>%1 je v souboru %3 %2 (přesunuto ze záznamu %4)</translation>
    </message>
    <message>
        <source>Name: %1 -&gt; %2</source>
        <translation>Název: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: bytes after the text differ at %2</source>
        <translation>%1: bajty za koncem textu se liší (pozice %2)</translation>
    </message>
    <message>
        <source>word %1: %2 -&gt; %3</source>
        <translation>slovo %1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>after the weapon records: first difference at byte %1 (sizes %2 and %3)</source>
        <translation>za záznamy zbraní: první rozdíl na bajtu %1 (velikosti %2 a %3)</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 není platné číslo</translation>
    </message>
    <message>
        <source>%1 is outside the 32-bit integer range (-2147483648 to 2147483647)</source>
        <translation>%1 je mimo rozsah 32bitového celého čísla (-2147483648 až 2147483647)</translation>
    </message>
    <message>
        <source>%1 gives bits that are no NaN&apos;s</source>
        <translation>%1 udává bity, které nejsou NaN</translation>
    </message>
    <message>
        <source>%1 is outside the range of a 32-bit float (-3.4028235e+38 to 3.4028235e+38)</source>
        <translation>%1 je mimo rozsah 32bitového čísla s plovoucí čárkou (-3.4028235e+38 až 3.4028235e+38)</translation>
    </message>
    <message>
        <source>%1 is in scientific notation: an integer field takes its digits (format the column as a number without exponent)</source>
        <translation>%1 je v exponenciálním zápisu: celočíselná hodnota se zadává jen číslicemi (naformátujte sloupec jako číslo bez exponentu)</translation>
    </message>
    <message>
        <source>%1 is not a whole number: an integer field takes no fraction</source>
        <translation>%1 není celé číslo: celočíselná hodnota nemůže mít desetinnou část</translation>
    </message>
    <message>
        <source>%1 looks like a number with a thousands separator: an integer field takes its digits alone</source>
        <translation>%1 vypadá jako číslo s oddělovačem tisíců: celočíselná hodnota se zadává jen číslicemi</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 není celé číslo</translation>
    </message>
    <message>
        <source>%1 is neither a code nor a caption of its table (codes %2)</source>
        <translation>%1 není kód ani popisek z příslušného seznamu (kódy %2)</translation>
    </message>
    <message>
        <source>%1 is not a code of its table (codes %2)</source>
        <translation>%1 není kód z příslušného seznamu (kódy %2)</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which would end the text there</source>
        <translation>%1 obsahuje znak NUL, na kterém by text skončil</translation>
    </message>
    <message>
        <source>%1 cannot be stored: &apos;%2&apos; is not a character of %3 (%4)</source>
        <translation>%1 nelze uložit: kódování %3 (%4) nemá znak &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 is longer than 16 characters</source>
        <translation>%1 je delší než 16 znaků</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid floating point value</source>
        <translation>%1: &apos;%2&apos; není platné číslo</translation>
    </message>
    <message>
        <source>%1 takes whole numbers: %2</source>
        <translation>%1 přijímá jen celá čísla: %2</translation>
    </message>
    <message>
        <source>%1 takes whole numbers from -2147483648 to 2147483647: %2</source>
        <translation>%1 přijímá jen celá čísla od -2147483648 do 2147483647: %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos;</source>
        <translation>%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>nested deeper than any patch</source>
        <translation>vnořeno hlouběji než v kterémkoli patchi</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>logická hodnota</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>číslo</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>seznam</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>objekt</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>hodnota</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 je %2, ne %3</translation>
    </message>
    <message>
        <source>%1: unknown key %2</source>
        <translation>%1: neznámý klíč %2</translation>
    </message>
    <message>
        <source>%1: key %2 twice</source>
        <translation>%1: klíč %2 je tam dvakrát</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1: chybí %2</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number from 0 to %3</source>
        <translation>%1 %2 není celé číslo od 0 do %3</translation>
    </message>
    <message>
        <source>%1: is %2, not a text</source>
        <translation>%1: je %2, ne text</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: is %2, not a number</source>
        <translation>%1: je %2, ne číslo</translation>
    </message>
    <message>
        <source>%1: %2 is not a code (a whole number of 32 bits)</source>
        <translation>%1: %2 není kód (celé 32bitové číslo)</translation>
    </message>
    <message>
        <source>%1: %2 is a text: a number is written without quotes</source>
        <translation>%1: %2 je text: číslo se píše bez uvozovek</translation>
    </message>
    <message>
        <source>not a patch: a patch is the JSON object that diff --format json prints</source>
        <translation>není to patch: patch je objekt JSON, který vypisuje diff --format json</translation>
    </message>
    <message>
        <source>not a patch: no &quot;version&quot; (a patch is what diff --format json prints)</source>
        <translation>není to patch: chybí &quot;version&quot; (patch je to, co vypisuje diff --format json)</translation>
    </message>
    <message>
        <source>patch version %1, which this program does not read (it reads version %2)</source>
        <translation>patch verze %1, kterou tento program neumí číst (čte verzi %2)</translation>
    </message>
    <message>
        <source>the patch</source>
        <translation>patch</translation>
    </message>
    <message>
        <source>a record</source>
        <translation>záznam</translation>
    </message>
    <message>
        <source>Index %1 is not a record index 0-34</source>
        <translation>Index %1 není index záznamu od 0 do 34</translation>
    </message>
    <message>
        <source>record %1 is also on line %2</source>
        <translation>záznam %1 je také na řádku %2</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>záznam %1</translation>
    </message>
    <message>
        <source>a field</source>
        <translation>pole</translation>
    </message>
    <message>
        <source>%1: unknown field %2 (Name, %3)</source>
        <translation>%1: neznámé pole %2 (známá pole: Name, %3)</translation>
    </message>
    <message>
        <source>%1: field %2 twice</source>
        <translation>%1: pole %2 je tam dvakrát</translation>
    </message>
    <message>
        <source>%1 %2 is not the record&apos;s Name %3</source>
        <translation>%1 %2 se neshoduje s Name záznamu %3</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>slovo</translation>
    </message>
    <message>
        <source>word a</source>
        <translation>slovo a</translation>
    </message>
    <message>
        <source>word b</source>
        <translation>slovo b</translation>
    </message>
    <message>
        <source>stale bytes</source>
        <translation>bajty za textem</translation>
    </message>
    <message>
        <source>stale bytes field</source>
        <translation>pole bajtů za textem</translation>
    </message>
    <message>
        <source>%1: stale bytes of %2, which is neither Name nor Object</source>
        <translation>%1: bajty za textem pole %2, které není Name ani Object</translation>
    </message>
    <message>
        <source>position</source>
        <translation>pozice</translation>
    </message>
    <message>
        <source>rest, sizes is not an array of two sizes</source>
        <translation>rest, sizes není seznam dvou velikostí</translation>
    </message>
    <message>
        <source>size</source>
        <translation>velikost</translation>
    </message>
    <message>
        <source>%1: not a patch: its text is not valid %2</source>
        <translation>%1: není to patch: jeho text není platný v kódování %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, řádek %2: %3</translation>
    </message>
    <message>
        <source>not valid JSON, so no patch</source>
        <translation>neplatný JSON, takže to není patch</translation>
    </message>
</context>
<context>
    <name>ItemFileSession</name>
    <message>
        <source>%2 was replaced by another file, and %1 in it differ from the ones you are editing.</source>
        <translation>Soubor %2 byl nahrazen jiným a %1 v něm se liší od těch, které upravujete.</translation>
    </message>
    <message>
        <source>%2 was replaced by another file, and %1 in it differs from the one you are editing.</source>
        <translation>Soubor %2 byl nahrazen jiným a %1 v něm se liší od té, kterou upravujete.</translation>
    </message>
    <message>
        <source>%1 were changed in %2 by another program.</source>
        <translation>%1 v souboru %2 změnil jiný program.</translation>
    </message>
    <message>
        <source>%1 was changed in %2 by another program.</source>
        <translation>%1 v souboru %2 změnil jiný program.</translation>
    </message>
    <message>
        <source>%1 were changed in %2 by another program, so nothing was saved.</source>
        <translation>%1 v souboru %2 změnil jiný program, proto se nic neuložilo.</translation>
    </message>
    <message>
        <source>%1 was changed in %2 by another program, so nothing was saved.</source>
        <translation>%1 v souboru %2 změnil jiný program, proto se nic neuložilo.</translation>
    </message>
    <message>
        <source>Not taken, weapons the mod moved to another record:</source>
        <translation>Nepřevzato, zbraně, které mod přesunul do jiného záznamu:</translation>
    </message>
    <message>
        <source>No patch to export: %1</source>
        <translation>Žádný patch k exportu: %1</translation>
    </message>
    <message>
        <source>No value differs from %1: there is no patch to export</source>
        <translation>Žádná hodnota se neliší od souboru %1: není co exportovat jako patch</translation>
    </message>
    <message>
        <source>A patch is not written over %1: choose another name</source>
        <translation>Patch se nezapisuje přes soubor %1: zvolte jiný název</translation>
    </message>
    <message>
        <source>The patch could not be written to %1; a file that had the name is as it was</source>
        <translation>Patch se nepodařilo zapsat do souboru %1; soubor, který už tak byl pojmenován, zůstal beze změny</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 already exists; Yes replaces it.</source>
        <translation>Soubor %1 už existuje; Ano ho nahradí.</translation>
    </message>
    <message>
        <source>%1 already exists and differs from %2 outside the weapon values; Yes replaces it.</source>
        <translation>Soubor %1 už existuje a liší se od souboru %2 mimo hodnoty zbraní; Ano ho nahradí.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is the file open. No saves without one.</source>
        <translation>Zálohu nelze vytvořit: %1 je otevřený soubor. Bez zálohy se neukládá.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is a folder. No saves without one.</source>
        <translation>Zálohu nelze vytvořit: %1 je složka. Bez zálohy se neukládá.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is read-only. No saves without one.</source>
        <translation>Zálohu nelze vytvořit: %1 je jen pro čtení. Bez zálohy se neukládá.</translation>
    </message>
    <message>
        <source>No backup can be made: every temporary name beside %1, .0.tmp to .99.tmp, is taken. No saves without one.</source>
        <translation>Zálohu nelze vytvořit: všechny dočasné názvy vedle %1, .0.tmp až .99.tmp, jsou obsazené. Bez zálohy se neukládá.</translation>
    </message>
    <message>
        <source>No backup can be made: where %1 lies cannot be told. No saves without one.</source>
        <translation>Zálohu nelze vytvořit: nelze zjistit, kde %1 leží. Bez zálohy se neukládá.</translation>
    </message>
    <message>
        <source>%1 The values you have not edited now show the file&apos;s; your edits are kept.</source>
        <translation>%1 Hodnoty, které jste neupravovali, teď ukazují obsah souboru; vaše úpravy zůstávají.</translation>
    </message>
    <message>
        <source>Backup %1 to %2?</source>
        <translation>Zálohovat %1 do %2?</translation>
    </message>
    <message>
        <source>%1 holds %2 as it was before your first save at %3; Yes replaces it.</source>
        <translation>%1 obsahuje %2 ve stavu před vaším prvním uložením v %3; Ano ho nahradí.</translation>
    </message>
    <message>
        <source>%1 holds %2 as it was before your save at %3; Yes replaces it.</source>
        <translation>%1 obsahuje %2 ve stavu před vaším uložením v %3; Ano ho nahradí.</translation>
    </message>
    <message>
        <source>%1 was replaced by another file since it was read, so nothing was saved.</source>
        <translation>Soubor %1 byl od načtení nahrazen jiným, proto se nic neuložilo.</translation>
    </message>
    <message>
        <source>%1 The file already holds the values shown.</source>
        <translation>%1 Soubor už obsahuje zobrazené hodnoty.</translation>
    </message>
    <message>
        <source>%1 The values you have not edited now show the file&apos;s; your edits are kept, and Save writes them into the file as it now is.</source>
        <translation>%1 Hodnoty, které jste neupravovali, teď ukazují obsah souboru; vaše úpravy zůstávají a Uložit je zapíše do souboru v jeho nynější podobě.</translation>
    </message>
    <message>
        <source>Merge %1</source>
        <translation>Sloučit s modem %1</translation>
    </message>
    <message>
        <source>%1: larger than 1 MiB, which no patch of 35 records is</source>
        <translation>%1: větší než 1 MiB, tak velký patch pro 35 záznamů nikdy není</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>Použít patch %1</translation>
    </message>
    <message>
        <source>Nothing to take from %1: the values it changes are there already.</source>
        <translation>Z %1 není co převzít: hodnoty, které mění, tu už jsou.</translation>
    </message>
    <message>
        <source>Nothing taken from %1.</source>
        <translation>Z %1 se nic nepřevzalo.</translation>
    </message>
    <message>
        <source>Nothing to take from %1: it changes no weapon value.</source>
        <translation>Z %1 není co převzít: nemění žádnou hodnotu zbraní.</translation>
    </message>
    <message>
        <source>Not taken, another weapon here:</source>
        <translation>Nepřevzato, zde je jiná zbraň:</translation>
    </message>
    <message>
        <source>Not written, outside the weapon values:</source>
        <translation>Nezapsáno, mimo hodnoty zbraní:</translation>
    </message>
    <message>
        <source>the weapon with index %1</source>
        <translation>zbraň s indexem %1</translation>
    </message>
    <message>
        <source>%1 (index %2)</source>
        <translation>%1 (index %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists and differs from %2 in %n value(s) of %3; Yes replaces it.</source>
        <translation>
            <numerusform>Soubor %1 už existuje a od souboru %2 se liší %n hodnotou u %3; Ano ho nahradí.</numerusform>
            <numerusform>Soubor %1 už existuje a od souboru %2 se liší %n hodnotami u %3; Ano ho nahradí.</numerusform>
            <numerusform>Soubor %1 už existuje a od souboru %2 se liší %n hodnotami u %3; Ano ho nahradí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>of: 3 values of 2 weapons</comment>
        <translation>
            <numerusform>%n zbraně</numerusform>
            <numerusform>%n zbraní</numerusform>
            <numerusform>%n zbraní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n value(s) pending on %2, marked green in View, All Weapons. Save All Weapons writes them.</source>
        <translation>
            <numerusform>Převzato z %1: %n hodnota u %2, zatím neuložená, zeleně vyznačená v Zobrazit, Všechny zbraně. Zapíše ji Uložit všechny zbraně.</numerusform>
            <numerusform>Převzato z %1: %n hodnoty u %2, zatím neuložené, zeleně vyznačené v Zobrazit, Všechny zbraně. Zapíše je Uložit všechny zbraně.</numerusform>
            <numerusform>Převzato z %1: %n hodnot u %2, zatím neuložených, zeleně vyznačených v Zobrazit, Všechny zbraně. Zapíše je Uložit všechny zbraně.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>on: 3 values pending on 2 weapons</comment>
        <translation>
            <numerusform>%n zbraně</numerusform>
            <numerusform>%n zbraní</numerusform>
            <numerusform>%n zbraní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1 conflict(s) with the values shown, marked red: take or keep each with the menu of its cell. Nothing of their weapons is saved before.</source>
        <translation>
            <numerusform>%n hodnota z %1 je v konfliktu se zobrazenou hodnotou (vyznačeno červeně): převezměte ji, nebo zachovejte v místní nabídce její buňky. Z dotčené zbraně se do té doby nic neuloží.</numerusform>
            <numerusform>%n hodnoty z %1 jsou v konfliktu se zobrazenými hodnotami (vyznačeno červeně): každou převezměte, nebo zachovejte v místní nabídce její buňky. Z dotčených zbraní se do té doby nic neuloží.</numerusform>
            <numerusform>%n hodnot z %1 je v konfliktu se zobrazenými hodnotami (vyznačeno červeně): každou převezměte, nebo zachovejte v místní nabídce její buňky. Z dotčených zbraní se do té doby nic neuloží.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not Saving. %1</source>
        <translation>Neukládá se. %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>a %n další</numerusform>
            <numerusform>a %n další</numerusform>
            <numerusform>a %n dalších</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n další</numerusform>
            <numerusform>%n další</numerusform>
            <numerusform>%n dalších</numerusform>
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
        <translation>&amp;Jazyk</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Jazyk systému</translation>
    </message>
    <message>
        <source>The editor speaks the language chosen when it starts again.</source>
        <translation>Editor použije zvolený jazyk po příštím spuštění.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Confirm</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Uložit</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Zahodit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>no figure: %1</source>
        <translation>bez ukazatele: %1</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>, baseline %1</source>
        <translation>, výchozí %1</translation>
    </message>
    <message>
        <source>, baseline %1, %2</source>
        <translation>, výchozí %1, %2</translation>
    </message>
    <message>
        <source>, pending</source>
        <translation>, neuloženo</translation>
    </message>
    <message>
        <source>%1 (was %2)</source>
        <translation>%1 (dříve %2)</translation>
    </message>
    <message>
        <source>%1 (was %2, %3)</source>
        <translation>%1 (dříve %2, %3)</translation>
    </message>
    <message>
        <source>%1 of every weapon, largest first; the thin bar is the baseline&apos;s</source>
        <translation>%1 všech zbraní, od největší; tenký pruh je výchozí hodnota</translation>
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
        <translation>Soubor %1 už neexistuje: od otevření byl přesunut, přejmenován nebo smazán. Odebírá se z nabídky Soubor, Otevřít nedávné.</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Tarvoss Weapon Value Editor</source>
        <translation>Tarvoss Weapon Value Editor</translation>
    </message>
    <message>
        <source>Written by the Tarvoss editor team</source>
        <translation>Napsal tým editoru Tarvoss</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message>
        <source>Adjust Values</source>
        <translation>Upravit hodnoty</translation>
    </message>
    <message>
        <source>&amp;Multiply by</source>
        <translation>&amp;Násobit</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Přičíst</translation>
    </message>
    <message>
        <source>Factor or amount</source>
        <translation>Násobek nebo přírůstek</translation>
    </message>
    <message>
        <source>%1: whole numbers; each result is rounded to the nearest whole number.</source>
        <translation>%1: celá čísla; každý výsledek se zaokrouhlí na nejbližší celé číslo.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <translation>
            <numerusform>%n hodnota sloupce %1</numerusform>
            <numerusform>%n hodnoty (%1)</numerusform>
            <numerusform>%n hodnot (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBalanceChartForm</name>
    <message>
        <source>Balance Chart</source>
        <translation>Graf vyváženosti</translation>
    </message>
    <message>
        <source>&amp;Figure:</source>
        <translation>&amp;Ukazatel:</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Ukazatel</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Graf vyváženosti</translation>
    </message>
    <message>
        <source>Could not write the chart to %1: %2</source>
        <translation>Graf se nepodařilo zapsat do %1: %2</translation>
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
        <translation>Zbraň</translation>
    </message>
    <message>
        <source>Click Here to Select A Weapon Record</source>
        <translation>Klepnutím vyberte záznam zbraně</translation>
    </message>
    <message>
        <source>Click Here to Save Current Record</source>
        <translation>Klepnutím uložíte zobrazený záznam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Graphic object file</source>
        <translation>Soubor grafického objektu</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Total rounds per clip/round</source>
        <translation>Počet nábojů v zásobníku</translation>
    </message>
    <message>
        <source>RoundsPerClip</source>
        <translation>RoundsPerClip</translation>
    </message>
    <message>
        <source>Total Rounds</source>
        <translation>Celková zásoba nábojů</translation>
    </message>
    <message>
        <source>TotalRounds</source>
        <translation>TotalRounds</translation>
    </message>
    <message>
        <source>Range of weapon</source>
        <translation>Dostřel zbraně</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Total damage inflicted by weapon</source>
        <translation>Poškození, které zbraň způsobí</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Rate that the rounds shoot in milliseconds</source>
        <translation>Interval mezi výstřely v milisekundách</translation>
    </message>
    <message>
        <source>BurstRateMS</source>
        <translation>BurstRateMS</translation>
    </message>
    <message>
        <source>Rate that the weapon reloads in milliseconds</source>
        <translation>Doba přebíjení v milisekundách</translation>
    </message>
    <message>
        <source>ReloadRateMS</source>
        <translation>ReloadRateMS</translation>
    </message>
    <message>
        <source>Type of recoil the weapon produces (0-7)</source>
        <translation>Druh zpětného rázu zbraně (0-7)</translation>
    </message>
    <message>
        <source>RecoilStyle</source>
        <translation>RecoilStyle</translation>
    </message>
    <message>
        <source>Type of sound the weapon produces</source>
        <translation>Druh zvuku zbraně</translation>
    </message>
    <message>
        <source>SoundType</source>
        <translation>SoundType</translation>
    </message>
    <message>
        <source>The style the weapon is held</source>
        <translation>Způsob držení zbraně</translation>
    </message>
    <message>
        <source>HoldingType</source>
        <translation>HoldingType</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Úpr&amp;avy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Zobrazit</translation>
    </message>
    <message>
        <source>Text &amp;Encoding</source>
        <translation>&amp;Kódování textu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>Save &amp;All Weapons</source>
        <translation>&amp;Uložit všechny zbraně</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Merge Mod...</source>
        <translation>&amp;Sloučit s modem...</translation>
    </message>
    <message>
        <source>Apply &amp;Patch...</source>
        <translation>Použít &amp;patch...</translation>
    </message>
    <message>
        <source>E&amp;xport Patch...</source>
        <translation>&amp;Exportovat patch...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Ad&amp;just Values...</source>
        <translation>Upravit &amp;hodnoty...</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation>&amp;Obnovit</translation>
    </message>
    <message>
        <source>Discard &amp;Changes</source>
        <translation>Zahodit z&amp;měny</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Porovnat s...</translation>
    </message>
    <message>
        <source>Show &amp;Baseline Values</source>
        <translation>Zobrazit vý&amp;chozí hodnoty</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Show &amp;Figures</source>
        <translation>Zobrazit &amp;ukazatele</translation>
    </message>
    <message>
        <source>&amp;All Weapons</source>
        <translation>&amp;Všechny zbraně</translation>
    </message>
    <message>
        <source>Balance C&amp;hart</source>
        <translation>&amp;Graf vyváženosti</translation>
    </message>
    <message>
        <source>Export C&amp;hart...</source>
        <translation>Exportovat &amp;graf...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>Record Saved</source>
        <translation>Záznam uložen</translation>
    </message>
    <message>
        <source>File, Open (Recent) or drop a file</source>
        <translation>Otevřít (nedávné) či přetáhnout</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Otevřít &amp;nedávné</translation>
    </message>
    <message>
        <source>Save the changes to %1 in %2?</source>
        <translation>Uložit změny (%1) do souboru %2?</translation>
    </message>
    <message>
        <source>Not Saving. No item file is open</source>
        <translation>Neukládá se. Není otevřen žádný soubor předmětů</translation>
    </message>
    <message>
        <source>Not Saving. Nothing has been Changed</source>
        <translation>Neukládá se. Nic se nezměnilo</translation>
    </message>
    <message>
        <source>This system cannot convert texts of Windows-%1</source>
        <translation>Tento systém neumí převádět texty v kódování Windows-%1</translation>
    </message>
    <message numerus="yes">
        <source>Save the changes to %n weapon(s) in %1?</source>
        <translation>
            <numerusform>Uložit změny %n zbraně do souboru %1?</numerusform>
            <numerusform>Uložit změny %n zbraní do souboru %1?</numerusform>
            <numerusform>Uložit změny %n zbraní do souboru %1?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Record(s) Saved</source>
        <translation>
            <numerusform>%n záznam uložen</numerusform>
            <numerusform>%n záznamy uloženy</numerusform>
            <numerusform>%n záznamů uloženo</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWeaponTableForm</name>
    <message>
        <source>All Weapons</source>
        <translation>Všechny zbraně</translation>
    </message>
    <message>
        <source>All weapons</source>
        <translation>Všechny zbraně</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. Sorted by %2, %3.</source>
        <translation>%1. Řazeno podle sloupce %2, %3.</translation>
    </message>
    <message>
        <source>%1. Sorted by %2, %3, before the latest changes.</source>
        <translation>%1. Řazeno podle sloupce %2, %3, před posledními změnami.</translation>
    </message>
    <message>
        <source>ascending</source>
        <translation>vzestupně</translation>
    </message>
    <message>
        <source>descending</source>
        <translation>sestupně</translation>
    </message>
    <message>
        <source>%1, sorted %2</source>
        <translation>%1, řazeno %2</translation>
    </message>
    <message>
        <source>Sort &amp;Ascending</source>
        <translation>Seřadit &amp;vzestupně</translation>
    </message>
    <message>
        <source>Sort &amp;Descending</source>
        <translation>Seřadit &amp;sestupně</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Seřadit podle sloupce %1</translation>
    </message>
</context>
<context>
    <name>TypingLimit</name>
    <message>
        <source>%1 holds at most %2 characters</source>
        <translation>%1 pojme nejvýše %2 znaků</translation>
    </message>
    <message>
        <source>%1 takes digits, a leading -, one decimal mark and an exponent; %2 at most</source>
        <translation>%1 přijímá číslice, úvodní -, jednu desetinnou značku a exponent; nejvýše %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number: digits and a leading -; %2 at most</source>
        <translation>%1 přijímá celé číslo: číslice a úvodní -; nejvýše %2</translation>
    </message>
</context>
<context>
    <name>WeaponCells</name>
    <message>
        <source>%1 of %2 conflicts with %3 (%4 there, %5 here): take or keep it with the menu of its cell</source>
        <translation>Hodnota %1 zbraně %2 je v konfliktu s %3 (tam %4, zde %5): převezměte ji, nebo zachovejte v místní nabídce její buňky</translation>
    </message>
</context>
<context>
    <name>WeaponDocument</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 zbraně %2</translation>
    </message>
    <message>
        <source>Revert %1</source>
        <translation>Obnovit %1</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>Upravit %1</translation>
    </message>
    <message>
        <source>Discard Changes to %1</source>
        <translation>Zahodit změny (%1)</translation>
    </message>
    <message>
        <source>%1 is %2 in %3</source>
        <translation>%1 je v souboru %3 %2</translation>
    </message>
    <message>
        <source>%1 of %2 still conflicts with %3: take or keep it first (the menu of its cell in View, All Weapons), then bring in %4</source>
        <translation>Hodnota %1 zbraně %2 je stále v konfliktu s %3: nejdřív ji převezměte, nebo zachovejte (místní nabídka její buňky v Zobrazit, Všechny zbraně), a teprve potom použijte %4</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>Převzít %1</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>Zachovat %1</translation>
    </message>
    <message>
        <source>Save of %1</source>
        <translation>Uložit zbraň %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>of: 3 values of 2 weapons</comment>
        <translation>
            <numerusform>%n zbraně</numerusform>
            <numerusform>%n zbraní</numerusform>
            <numerusform>%n zbraní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard Changes to %n weapon(s)</source>
        <translation>
            <numerusform>Zahodit změny %n zbraně</numerusform>
            <numerusform>Zahodit změny %n zbraní</numerusform>
            <numerusform>Zahodit změny %n zbraní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save of %n weapon(s)</source>
        <translation>
            <numerusform>Uložit %n zbraň</numerusform>
            <numerusform>Uložit %n zbraně</numerusform>
            <numerusform>Uložit %n zbraní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <comment>%1: a weapon&apos;s name</comment>
        <translation>
            <numerusform>%n hodnota zbraně %1</numerusform>
            <numerusform>%n hodnoty zbraně %1</numerusform>
            <numerusform>%n hodnot zbraně %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <comment>%1: 2 weapons</comment>
        <translation>
            <numerusform>%n hodnota u %1</numerusform>
            <numerusform>%n hodnoty u %1</numerusform>
            <numerusform>%n hodnot u %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeaponTableModel</name>
    <message>
        <source>Rounds per minute: 60000 / BurstRateMS</source>
        <translation>Výstřelů za minutu: 60000 / BurstRateMS</translation>
    </message>
    <message>
        <source>Damage per second while firing: Damage x 1000 / BurstRateMS</source>
        <translation>Poškození za sekundu při střelbě: Damage x 1000 / BurstRateMS</translation>
    </message>
    <message>
        <source>Milliseconds to empty a clip: RoundsPerClip x BurstRateMS</source>
        <translation>Milisekundy do vyprázdnění zásobníku: RoundsPerClip x BurstRateMS</translation>
    </message>
    <message>
        <source>Damage per second over a clip and its reload: Damage x RoundsPerClip x 1000 / (RoundsPerClip x BurstRateMS + ReloadRateMS); without a clip, FiringDPS</source>
        <translation>Poškození za sekundu za zásobník i s přebitím: Damage x RoundsPerClip x 1000 / (RoundsPerClip x BurstRateMS + ReloadRateMS); bez zásobníku FiringDPS</translation>
    </message>
    <message>
        <source>Damage of the whole supply: TotalRounds x Damage</source>
        <translation>Poškození celé zásoby: TotalRounds x Damage</translation>
    </message>
    <message>
        <source>No figure: %1</source>
        <translation>Bez ukazatele: %1</translation>
    </message>
    <message>
        <source>no figure, %1</source>
        <translation>bez ukazatele, %1</translation>
    </message>
    <message>
        <source>%1 or %2?</source>
        <translation>%1, nebo %2?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has &quot;%2&quot;</source>
        <translation>%1 obsahuje „%2“</translation>
    </message>
    <message>
        <source>%1 has %2 (now %3)</source>
        <translation>%1 obsahuje %2 (nyní %3)</translation>
    </message>
    <message>
        <source>Conflict: %1 has %2, the file it was made from %3; the menu of this cell takes or keeps it</source>
        <translation>Konflikt: v %1 je %2, v souboru, ze kterého vznikl, %3; místní nabídka této buňky hodnotu převezme, nebo zachová</translation>
    </message>
    <message>
        <source>From %1, not saved; the file has %2</source>
        <translation>Z %1, neuloženo; soubor obsahuje %2</translation>
    </message>
    <message>
        <source>conflict, %1 has %2, the file it was made from %3</source>
        <translation>konflikt, v %1 je %2, v souboru, ze kterého vznikl, %3</translation>
    </message>
    <message>
        <source>not saved, from %1, file has %2</source>
        <translation>neuloženo, z %1, soubor obsahuje %2</translation>
    </message>
    <message>
        <source>not saved, file has %1</source>
        <translation>neuloženo, soubor obsahuje %1</translation>
    </message>
    <message>
        <source>changed, backup %1</source>
        <translation>změněno, záloha %1</translation>
    </message>
    <message>
        <source>changed, %1 has %2</source>
        <translation>změněno, %1 obsahuje %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 has %2 (now %3, %4)</source>
        <translation>%1 obsahuje %2 (nyní %3, %4)</translation>
    </message>
    <message>
        <source>No value differs from %1</source>
        <translation>Žádná hodnota se neliší od souboru %1</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>in: 3 values in 2 weapons</comment>
        <translation>
            <numerusform>%n zbraně</numerusform>
            <numerusform>%n zbraní</numerusform>
            <numerusform>%n zbraní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n value(s) in %1 not saved</source>
        <translation>
            <numerusform>; %n neuložená hodnota u %1</numerusform>
            <numerusform>; %n neuložené hodnoty u %1</numerusform>
            <numerusform>; %n neuložených hodnot u %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n conflict(s) to take or keep</source>
        <translation>
            <numerusform>; %n konflikt čeká na převzetí nebo zachování</numerusform>
            <numerusform>; %n konflikty čekají na převzetí nebo zachování</numerusform>
            <numerusform>; %n konfliktů čeká na převzetí nebo zachování</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) in %1 differ(s) from %2</source>
        <translation>
            <numerusform>%n hodnota u %1 se liší od souboru %2</numerusform>
            <numerusform>%n hodnoty u %1 se liší od souboru %2</numerusform>
            <numerusform>%n hodnot u %1 se liší od souboru %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n weapon(s) also differ(s) in bytes the table does not show</source>
        <translation>
            <numerusform>; %n zbraň se liší i v bajtech, které tabulka nezobrazuje</numerusform>
            <numerusform>; %n zbraně se liší i v bajtech, které tabulka nezobrazuje</numerusform>
            <numerusform>; %n zbraní se liší i v bajtech, které tabulka nezobrazuje</numerusform>
        </translation>
    </message>
</context>
</TS>
