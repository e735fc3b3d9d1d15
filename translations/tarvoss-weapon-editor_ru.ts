<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CodePage</name>
    <message>
        <source>Central European</source>
        <translation>Центральноевропейская</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Western</source>
        <translation>Западноевропейская</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческая</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкая</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабская</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>Балтийская</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамская</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайская</translation>
    </message>
</context>
<context>
    <name>ConflictChoices</name>
    <message>
        <source>&amp;Take %1 (%2)</source>
        <translation>В&amp;зять %1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Keep %1</source>
        <translation>&amp;Оставить %1</translation>
    </message>
    <message>
        <source>&amp;Take the Mods&apos; %1 Values</source>
        <translation>В&amp;зять значения модов (%1)</translation>
    </message>
    <message>
        <source>&amp;Keep the %1 Values Shown</source>
        <translation>&amp;Оставить показанные значения (%1)</translation>
    </message>
</context>
<context>
    <name>DocumentBaseline</name>
    <message>
        <source>Not compared: %1 is not there</source>
        <translation>Не сравнивалось: файла %1 нет</translation>
    </message>
    <message>
        <source>No backup %1 to compare with</source>
        <translation>Нет резервной копии %1 для сравнения</translation>
    </message>
    <message>
        <source>Not compared: %1%2</source>
        <translation>Не сравнивалось: %1%2</translation>
    </message>
    <message>
        <source>Not compared with the backup: %1%2</source>
        <translation>Не сравнивалось с резервной копией: %1%2</translation>
    </message>
    <message>
        <source>Not compared: %1</source>
        <translation>Не сравнивалось: %1</translation>
    </message>
</context>
<context>
    <name>EditMenuFlows</name>
    <message>
        <source>Select the numbers to adjust: cells of the number columns in View, All Weapons</source>
        <translation>Выделите числа для изменения: ячейки числовых столбцов в «Вид, Всё оружие»</translation>
    </message>
</context>
<context>
    <name>EditorMenus</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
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
        <translation>Не удалось прочитать или записать настройки редактора в %1: он продолжит работу с настройками по умолчанию и в следующий раз может не вспомнить свои окна, недавние файлы и язык.</translation>
    </message>
</context>
<context>
    <name>EditorWindows</name>
    <message>
        <source>Export Chart</source>
        <translation>Экспорт диаграммы</translation>
    </message>
    <message>
        <source>PNG and SVG (*.png)</source>
        <translation>PNG и SVG (*.png)</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Open Tarvoss predmety.def File</source>
        <translation>Открыть файл predmety.def игры Tarvoss</translation>
    </message>
</context>
<context>
    <name>FileMenuFlows</name>
    <message>
        <source>Compare With Item File</source>
        <translation>Сравнить с файлом предметов</translation>
    </message>
    <message>
        <source>Merge Mod: the Original File the Mod Was Made From</source>
        <translation>Влить мод: исходный файл, из которого сделан мод</translation>
    </message>
    <message>
        <source>Merge Mod: the Mod</source>
        <translation>Влить мод: файл мода</translation>
    </message>
    <message>
        <source>Apply Patch</source>
        <translation>Применить патч</translation>
    </message>
    <message>
        <source>Export Patch</source>
        <translation>Экспорт патча</translation>
    </message>
    <message>
        <source>Replace %1 with the patch?</source>
        <translation>Заменить %1 патчем?</translation>
    </message>
</context>
<context>
    <name>ItemFile</name>
    <message>
        <source>unable to open file for reading </source>
        <translation>не удаётся открыть файл для чтения </translation>
    </message>
    <message>
        <source>file too short to hold 35 weapon records </source>
        <translation>файл слишком короткий для 35 записей оружия </translation>
    </message>
    <message>
        <source>unable to open file for writing </source>
        <translation>не удаётся открыть файл для записи </translation>
    </message>
    <message>
        <source>file changed on disk since it was read; open it again: </source>
        <translation>файл изменился на диске после чтения; откройте его заново: </translation>
    </message>
    <message>
        <source>file cut short, it no longer holds 35 weapon records; nothing was written: </source>
        <translation>файл укорочен и больше не содержит 35 записей оружия; ничего не записано: </translation>
    </message>
    <message>
        <source>file no longer there, moved or deleted since it was read: </source>
        <translation>файла больше нет: после чтения его переместили или удалили: </translation>
    </message>
    <message>
        <source>unable to make backup copy </source>
        <translation>не удаётся создать резервную копию </translation>
    </message>
    <message>
        <source>unable to write to file </source>
        <translation>не удаётся записать в файл </translation>
    </message>
    <message>
        <source>file is busy, another save is writing it: </source>
        <translation>файл занят, в него пишет другое сохранение: </translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not in the list</source>
        <translation>%1: значения &apos;%2&apos; нет в списке</translation>
    </message>
    <message>
        <source>The amount takes a number: %1</source>
        <translation>В поле «Множитель или величина» нужно число: %1</translation>
    </message>
    <message>
        <source>%1 is not a number to adjust</source>
        <translation>%1 — не числовое значение, изменить его так нельзя</translation>
    </message>
    <message>
        <source>%1 has no number to adjust: %2</source>
        <translation>В %1 нет числа, которое можно изменить: %2</translation>
    </message>
    <message>
        <source>%1 would be too large: %2</source>
        <translation>Значение %1 было бы слишком большим: %2</translation>
    </message>
    <message>
        <source>%1 takes whole numbers from -2147483648 to 2147483647</source>
        <translation>%1 принимает целые числа от -2147483648 до 2147483647</translation>
    </message>
    <message>
        <source>%1 is %2</source>
        <translation>%1 равно %2</translation>
    </message>
    <message>
        <source>%1 is %2, below zero</source>
        <translation>%1 равно %2, меньше нуля</translation>
    </message>
    <message>
        <source>%1 is %2, no number</source>
        <translation>%1 равно %2, это не число</translation>
    </message>
    <message>
        <source>unable to read file %1</source>
        <translation>не удаётся прочитать файл %1</translation>
    </message>
    <message>
        <source>%1 is not an item file: most of its weapon names are not text</source>
        <translation>%1 — не файл предметов: большинство названий оружия в нём — не текст</translation>
    </message>
    <message>
        <source>every temporary name beside it, .0.tmp to .99.tmp, is taken</source>
        <translation>все временные имена рядом с ней, от .0.tmp до .99.tmp, заняты</translation>
    </message>
    <message>
        <source>record %1 %2</source>
        <translation>запись %1 %2</translation>
    </message>
    <message>
        <source>%1 is %2 in %3, moved from record %4</source>
        <translation>%1 — в %3 это %2, перенесённое из записи %4</translation>
    </message>
    <message>
        <source>Name: %1 -&gt; %2</source>
        <translation>Название: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>%1: bytes after the text differ at %2</source>
        <translation>%1: байты после текста различаются в позициях %2</translation>
    </message>
    <message>
        <source>word %1: %2 -&gt; %3</source>
        <translation>слово %1: %2 -&gt; %3</translation>
    </message>
    <message>
        <source>after the weapon records: first difference at byte %1 (sizes %2 and %3)</source>
        <translation>после записей оружия: первое различие в байте %1 (размеры %2 и %3)</translation>
    </message>
    <message>
        <source>%1 is not a valid floating point value</source>
        <translation>%1 не является допустимым числом с плавающей точкой</translation>
    </message>
    <message>
        <source>%1 is outside the 32-bit integer range (-2147483648 to 2147483647)</source>
        <translation>%1 выходит за диапазон 32-битных целых чисел (от -2147483648 до 2147483647)</translation>
    </message>
    <message>
        <source>%1 gives bits that are no NaN&apos;s</source>
        <translation>%1 задаёт биты, которые не образуют NaN</translation>
    </message>
    <message>
        <source>%1 is outside the range of a 32-bit float (-3.4028235e+38 to 3.4028235e+38)</source>
        <translation>%1 выходит за диапазон 32-битных чисел с плавающей точкой (от -3.4028235e+38 до 3.4028235e+38)</translation>
    </message>
    <message>
        <source>%1 is in scientific notation: an integer field takes its digits (format the column as a number without exponent)</source>
        <translation>%1 записано в экспоненциальной форме: целочисленное поле принимает только цифры (задайте столбцу числовой формат без экспоненты)</translation>
    </message>
    <message>
        <source>%1 is not a whole number: an integer field takes no fraction</source>
        <translation>%1 — не целое число: целочисленное поле не принимает дробную часть</translation>
    </message>
    <message>
        <source>%1 looks like a number with a thousands separator: an integer field takes its digits alone</source>
        <translation>%1 похоже на число с разделителем тысяч: целочисленное поле принимает только цифры</translation>
    </message>
    <message>
        <source>%1 is not a whole number</source>
        <translation>%1 — не целое число</translation>
    </message>
    <message>
        <source>%1 is neither a code nor a caption of its table (codes %2)</source>
        <translation>%1 — не код и не подпись из таблицы этого поля (коды: %2)</translation>
    </message>
    <message>
        <source>%1 is not a code of its table (codes %2)</source>
        <translation>%1 — не код из таблицы этого поля (коды: %2)</translation>
    </message>
    <message>
        <source>%1 holds a NUL character, which would end the text there</source>
        <translation>%1 содержит символ NUL, на котором текст оборвался бы</translation>
    </message>
    <message>
        <source>%1 cannot be stored: &apos;%2&apos; is not a character of %3 (%4)</source>
        <translation>%1 нельзя сохранить: символа &apos;%2&apos; нет в кодировке %3 (%4)</translation>
    </message>
    <message>
        <source>%1 is longer than 16 characters</source>
        <translation>%1 длиннее 16 символов</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a valid floating point value</source>
        <translation>%1: &apos;%2&apos; не является допустимым числом с плавающей точкой</translation>
    </message>
    <message>
        <source>%1 takes whole numbers: %2</source>
        <translation>%1 принимает только целые числа: %2</translation>
    </message>
    <message>
        <source>%1 takes whole numbers from -2147483648 to 2147483647: %2</source>
        <translation>%1 принимает целые числа от -2147483648 до 2147483647: %2</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos;</source>
        <translation>%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>nested deeper than any patch</source>
        <translation>вложенность глубже, чем в любом патче</translation>
    </message>
    <message>
        <source>null</source>
        <translation>null</translation>
    </message>
    <message>
        <source>a boolean</source>
        <translation>логическое значение</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>число</translation>
    </message>
    <message>
        <source>a text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>an array</source>
        <translation>массив</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>объект</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>значение</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 — %2, а не %3</translation>
    </message>
    <message>
        <source>%1: unknown key %2</source>
        <translation>%1: неизвестный ключ %2</translation>
    </message>
    <message>
        <source>%1: key %2 twice</source>
        <translation>%1: ключ %2 встречается дважды</translation>
    </message>
    <message>
        <source>%1 has no %2</source>
        <translation>%1: нет %2</translation>
    </message>
    <message>
        <source>%1 %2 is not a whole number from 0 to %3</source>
        <translation>%1 %2 не является целым числом от 0 до %3</translation>
    </message>
    <message>
        <source>%1: is %2, not a text</source>
        <translation>%1: это %2, а не текст</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: is %2, not a number</source>
        <translation>%1: это %2, а не число</translation>
    </message>
    <message>
        <source>%1: %2 is not a code (a whole number of 32 bits)</source>
        <translation>%1: %2 не является кодом (целым 32-битным числом)</translation>
    </message>
    <message>
        <source>%1: %2 is a text: a number is written without quotes</source>
        <translation>%1: %2 — это текст: число пишется без кавычек</translation>
    </message>
    <message>
        <source>not a patch: a patch is the JSON object that diff --format json prints</source>
        <translation>это не патч: патч — это объект JSON, который выводит diff --format json</translation>
    </message>
    <message>
        <source>not a patch: no &quot;version&quot; (a patch is what diff --format json prints)</source>
        <translation>это не патч: нет &quot;version&quot; (патч — это то, что выводит diff --format json)</translation>
    </message>
    <message>
        <source>patch version %1, which this program does not read (it reads version %2)</source>
        <translation>патч версии %1, которую эта программа не читает (она читает версию %2)</translation>
    </message>
    <message>
        <source>the patch</source>
        <translation>патч</translation>
    </message>
    <message>
        <source>a record</source>
        <translation>запись</translation>
    </message>
    <message>
        <source>Index %1 is not a record index 0-34</source>
        <translation>Index %1 не является индексом записи от 0 до 34</translation>
    </message>
    <message>
        <source>record %1 is also on line %2</source>
        <translation>запись %1 есть также в строке %2</translation>
    </message>
    <message>
        <source>record %1</source>
        <translation>запись %1</translation>
    </message>
    <message>
        <source>a field</source>
        <translation>поле</translation>
    </message>
    <message>
        <source>%1: unknown field %2 (Name, %3)</source>
        <translation>%1: неизвестное поле %2 (известные поля: Name, %3)</translation>
    </message>
    <message>
        <source>%1: field %2 twice</source>
        <translation>%1: поле %2 указано дважды</translation>
    </message>
    <message>
        <source>%1 %2 is not the record&apos;s Name %3</source>
        <translation>%1 %2 не совпадает с Name записи %3</translation>
    </message>
    <message>
        <source>a word</source>
        <translation>слово</translation>
    </message>
    <message>
        <source>word a</source>
        <translation>слово a</translation>
    </message>
    <message>
        <source>word b</source>
        <translation>слово b</translation>
    </message>
    <message>
        <source>stale bytes</source>
        <translation>байты после текста</translation>
    </message>
    <message>
        <source>stale bytes field</source>
        <translation>поле байтов после текста</translation>
    </message>
    <message>
        <source>%1: stale bytes of %2, which is neither Name nor Object</source>
        <translation>%1: байты после текста поля %2, которое не является ни Name, ни Object</translation>
    </message>
    <message>
        <source>position</source>
        <translation>позиция</translation>
    </message>
    <message>
        <source>rest, sizes is not an array of two sizes</source>
        <translation>rest, sizes не является массивом из двух размеров</translation>
    </message>
    <message>
        <source>size</source>
        <translation>размер</translation>
    </message>
    <message>
        <source>%1: not a patch: its text is not valid %2</source>
        <translation>%1: это не патч: его текст не является допустимым текстом в кодировке %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>not valid JSON, so no patch</source>
        <translation>недопустимый JSON, а значит, не патч</translation>
    </message>
</context>
<context>
    <name>ItemFileSession</name>
    <message>
        <source>%2 was replaced by another file, and %1 in it differ from the ones you are editing.</source>
        <translation>Файл %2 заменён другим, и %1 в нём отличаются от тех, что вы редактируете.</translation>
    </message>
    <message>
        <source>%2 was replaced by another file, and %1 in it differs from the one you are editing.</source>
        <translation>Файл %2 заменён другим, и %1 в нём отличается от того, что вы редактируете.</translation>
    </message>
    <message>
        <source>%1 were changed in %2 by another program.</source>
        <translation>%1 в файле %2 изменила другая программа.</translation>
    </message>
    <message>
        <source>%1 was changed in %2 by another program.</source>
        <translation>%1 в файле %2 изменила другая программа.</translation>
    </message>
    <message>
        <source>%1 were changed in %2 by another program, so nothing was saved.</source>
        <translation>%1 в файле %2 изменила другая программа, поэтому ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 was changed in %2 by another program, so nothing was saved.</source>
        <translation>%1 в файле %2 изменила другая программа, поэтому ничего не сохранено.</translation>
    </message>
    <message>
        <source>Not taken, weapons the mod moved to another record:</source>
        <translation>Не принято: оружие, которое мод перенёс в другую запись:</translation>
    </message>
    <message>
        <source>No patch to export: %1</source>
        <translation>Нет патча для экспорта: %1</translation>
    </message>
    <message>
        <source>No value differs from %1: there is no patch to export</source>
        <translation>Ни одно значение не отличается от %1: экспортировать нечего</translation>
    </message>
    <message>
        <source>A patch is not written over %1: choose another name</source>
        <translation>Патч не записывается поверх %1: выберите другое имя</translation>
    </message>
    <message>
        <source>The patch could not be written to %1; a file that had the name is as it was</source>
        <translation>Не удалось записать патч в %1; файл, который уже носил это имя, остался прежним</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>%1 already exists; Yes replaces it.</source>
        <translation>Файл %1 уже существует; «Да» заменит его.</translation>
    </message>
    <message>
        <source>%1 already exists and differs from %2 outside the weapon values; Yes replaces it.</source>
        <translation>Файл %1 уже существует и отличается от %2 за пределами значений оружия; «Да» заменит его.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is the file open. No saves without one.</source>
        <translation>Резервную копию не создать: %1 — это открытый файл. Без неё сохранение невозможно.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is a folder. No saves without one.</source>
        <translation>Резервную копию не создать: %1 — это папка. Без неё сохранение невозможно.</translation>
    </message>
    <message>
        <source>No backup can be made: %1 is read-only. No saves without one.</source>
        <translation>Резервную копию не создать: файл %1 доступен только для чтения. Без неё сохранение невозможно.</translation>
    </message>
    <message>
        <source>No backup can be made: every temporary name beside %1, .0.tmp to .99.tmp, is taken. No saves without one.</source>
        <translation>Резервную копию не создать: все временные имена рядом с %1, от .0.tmp до .99.tmp, заняты. Без неё сохранение невозможно.</translation>
    </message>
    <message>
        <source>No backup can be made: where %1 lies cannot be told. No saves without one.</source>
        <translation>Резервную копию не создать: не удаётся определить, где находится %1. Без неё сохранение невозможно.</translation>
    </message>
    <message>
        <source>%1 The values you have not edited now show the file&apos;s; your edits are kept.</source>
        <translation>%1 Значения, которые вы не меняли, теперь взяты из файла; ваши правки не тронуты.</translation>
    </message>
    <message>
        <source>Backup %1 to %2?</source>
        <translation>Сделать резервную копию %1 в %2?</translation>
    </message>
    <message>
        <source>%1 holds %2 as it was before your first save at %3; Yes replaces it.</source>
        <translation>В %1 хранится файл %2 таким, каким он был до вашего первого сохранения в %3; «Да» заменит эту копию.</translation>
    </message>
    <message>
        <source>%1 holds %2 as it was before your save at %3; Yes replaces it.</source>
        <translation>В %1 хранится файл %2 таким, каким он был до вашего сохранения в %3; «Да» заменит эту копию.</translation>
    </message>
    <message>
        <source>%1 was replaced by another file since it was read, so nothing was saved.</source>
        <translation>Файл %1 после чтения заменён другим, поэтому ничего не сохранено.</translation>
    </message>
    <message>
        <source>%1 The file already holds the values shown.</source>
        <translation>%1 В файле уже те значения, что показаны.</translation>
    </message>
    <message>
        <source>%1 The values you have not edited now show the file&apos;s; your edits are kept, and Save writes them into the file as it now is.</source>
        <translation>%1 Значения, которые вы не меняли, теперь взяты из файла; ваши правки не тронуты, и «Сохранить» запишет их в файл в его нынешнем виде.</translation>
    </message>
    <message>
        <source>Merge %1</source>
        <translation>вливание мода %1</translation>
    </message>
    <message>
        <source>%1: larger than 1 MiB, which no patch of 35 records is</source>
        <translation>%1: больше 1 МиБ, а патч на 35 записей таким не бывает</translation>
    </message>
    <message>
        <source>Apply Patch %1</source>
        <translation>применение патча %1</translation>
    </message>
    <message>
        <source>Nothing to take from %1: the values it changes are there already.</source>
        <translation>Из %1 брать нечего: значения, которые он меняет, уже на месте.</translation>
    </message>
    <message>
        <source>Nothing taken from %1.</source>
        <translation>Из %1 ничего не взято.</translation>
    </message>
    <message>
        <source>Nothing to take from %1: it changes no weapon value.</source>
        <translation>Из %1 брать нечего: он не меняет ни одного значения оружия.</translation>
    </message>
    <message>
        <source>Not taken, another weapon here:</source>
        <translation>Не принято, так как здесь другое оружие:</translation>
    </message>
    <message>
        <source>Not written, outside the weapon values:</source>
        <translation>Не записано (за пределами значений оружия):</translation>
    </message>
    <message>
        <source>the weapon with index %1</source>
        <translation>оружие с индексом %1</translation>
    </message>
    <message>
        <source>%1 (index %2)</source>
        <translation>%1 (индекс %2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 already exists and differs from %2 in %n value(s) of %3; Yes replaces it.</source>
        <translation>
            <numerusform>Файл %1 уже существует и отличается от %2 %n значением в %3; «Да» заменит его.</numerusform>
            <numerusform>Файл %1 уже существует и отличается от %2 %n значениями в %3; «Да» заменит его.</numerusform>
            <numerusform>Файл %1 уже существует и отличается от %2 %n значениями в %3; «Да» заменит его.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>of: 3 values of 2 weapons</comment>
        <translation>
            <numerusform>%n записи оружия</numerusform>
            <numerusform>%n записях оружия</numerusform>
            <numerusform>%n записях оружия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>From %1: %n value(s) pending on %2, marked green in View, All Weapons. Save All Weapons writes them.</source>
        <translation>
            <numerusform>Из %1 взято %n значение в %2, ещё не сохранённое; в «Вид, Всё оружие» взятые значения отмечены зелёным. Их запишет «Сохранить всё оружие».</numerusform>
            <numerusform>Из %1 взяты %n значения в %2, ещё не сохранённые; в «Вид, Всё оружие» взятые значения отмечены зелёным. Их запишет «Сохранить всё оружие».</numerusform>
            <numerusform>Из %1 взято %n значений в %2, ещё не сохранённых; в «Вид, Всё оружие» взятые значения отмечены зелёным. Их запишет «Сохранить всё оружие».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>on: 3 values pending on 2 weapons</comment>
        <translation>
            <numerusform>%n записи оружия</numerusform>
            <numerusform>%n записях оружия</numerusform>
            <numerusform>%n записях оружия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1 conflict(s) with the values shown, marked red: take or keep each with the menu of its cell. Nothing of their weapons is saved before.</source>
        <translation>
            <numerusform>%n значение из %1 конфликтует с показанными значениями (отмечено красным): возьмите или оставьте каждое через меню его ячейки. До тех пор из этих записей оружия ничего не сохраняется.</numerusform>
            <numerusform>%n значения из %1 конфликтуют с показанными значениями (отмечены красным): каждое возьмите или оставьте через меню его ячейки. До тех пор из этих записей оружия ничего не сохраняется.</numerusform>
            <numerusform>%n значений из %1 конфликтуют с показанными значениями (отмечены красным): каждое возьмите или оставьте через меню его ячейки. До тех пор из этих записей оружия ничего не сохраняется.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not Saving. %1</source>
        <translation>Не сохранено. %1</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>ещё %n</numerusform>
            <numerusform>ещё %n</numerusform>
            <numerusform>ещё %n</numerusform>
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
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System Language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>The editor speaks the language chosen when it starts again.</source>
        <translation>Редактор перейдёт на выбранный язык при следующем запуске.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>no figure: %1</source>
        <translation>нет показателя: %1</translation>
    </message>
    <message>
        <source>%1, %2 %3</source>
        <translation>%1, %2 %3</translation>
    </message>
    <message>
        <source>, baseline %1</source>
        <translation>, базовое %1</translation>
    </message>
    <message>
        <source>, baseline %1, %2</source>
        <translation>, базовое %1, %2</translation>
    </message>
    <message>
        <source>, pending</source>
        <translation>, не сохранено</translation>
    </message>
    <message>
        <source>%1 (was %2)</source>
        <translation>%1 (было %2)</translation>
    </message>
    <message>
        <source>%1 (was %2, %3)</source>
        <translation>%1 (было %2, %3)</translation>
    </message>
    <message>
        <source>%1 of every weapon, largest first; the thin bar is the baseline&apos;s</source>
        <translation>%1 каждого оружия, по убыванию; тонкая полоса — базовое значение</translation>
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
        <translation>Файла %1 больше нет: после открытия его переместили, переименовали или удалили. Он убран из «Файл, Недавние файлы».</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Tarvoss Weapon Value Editor</source>
        <translation>Tarvoss Weapon Value Editor</translation>
    </message>
    <message>
        <source>Written by the Tarvoss editor team</source>
        <translation>Авторы: команда редактора Tarvoss</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>TAdjustForm</name>
    <message>
        <source>Adjust Values</source>
        <translation>Изменение значений</translation>
    </message>
    <message>
        <source>&amp;Multiply by</source>
        <translation>&amp;Умножить на</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Прибавить</translation>
    </message>
    <message>
        <source>Factor or amount</source>
        <translation>Множитель или величина</translation>
    </message>
    <message>
        <source>%1: whole numbers; each result is rounded to the nearest whole number.</source>
        <translation>%1: целые числа; каждый результат округляется до ближайшего целого.</translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <translation>
            <numerusform>%n значение (%1)</numerusform>
            <numerusform>%n значения (%1)</numerusform>
            <numerusform>%n значений (%1)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBalanceChartForm</name>
    <message>
        <source>Balance Chart</source>
        <translation>Диаграмма баланса</translation>
    </message>
    <message>
        <source>&amp;Figure:</source>
        <translation>&amp;Показатель:</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Показатель</translation>
    </message>
    <message>
        <source>Balance chart</source>
        <translation>Диаграмма баланса</translation>
    </message>
    <message>
        <source>Could not write the chart to %1: %2</source>
        <translation>Не удалось записать диаграмму в %1: %2</translation>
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
        <translation>Оружие</translation>
    </message>
    <message>
        <source>Click Here to Select A Weapon Record</source>
        <translation>Щёлкните, чтобы выбрать запись оружия</translation>
    </message>
    <message>
        <source>Click Here to Save Current Record</source>
        <translation>Щёлкните, чтобы сохранить текущую запись</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Graphic object file</source>
        <translation>Файл графического объекта</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Total rounds per clip/round</source>
        <translation>Патронов в магазине</translation>
    </message>
    <message>
        <source>RoundsPerClip</source>
        <translation>RoundsPerClip</translation>
    </message>
    <message>
        <source>Total Rounds</source>
        <translation>Всего патронов</translation>
    </message>
    <message>
        <source>TotalRounds</source>
        <translation>TotalRounds</translation>
    </message>
    <message>
        <source>Range of weapon</source>
        <translation>Дальность стрельбы</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Total damage inflicted by weapon</source>
        <translation>Урон, наносимый оружием</translation>
    </message>
    <message>
        <source>Damage</source>
        <translation>Damage</translation>
    </message>
    <message>
        <source>Rate that the rounds shoot in milliseconds</source>
        <translation>Интервал между выстрелами в миллисекундах</translation>
    </message>
    <message>
        <source>BurstRateMS</source>
        <translation>BurstRateMS</translation>
    </message>
    <message>
        <source>Rate that the weapon reloads in milliseconds</source>
        <translation>Время перезарядки в миллисекундах</translation>
    </message>
    <message>
        <source>ReloadRateMS</source>
        <translation>ReloadRateMS</translation>
    </message>
    <message>
        <source>Type of recoil the weapon produces (0-7)</source>
        <translation>Тип отдачи оружия (0-7)</translation>
    </message>
    <message>
        <source>RecoilStyle</source>
        <translation>RecoilStyle</translation>
    </message>
    <message>
        <source>Type of sound the weapon produces</source>
        <translation>Тип звука оружия</translation>
    </message>
    <message>
        <source>SoundType</source>
        <translation>SoundType</translation>
    </message>
    <message>
        <source>The style the weapon is held</source>
        <translation>Способ удержания оружия</translation>
    </message>
    <message>
        <source>HoldingType</source>
        <translation>HoldingType</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>Text &amp;Encoding</source>
        <translation>Кодировка &amp;текста</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>Save &amp;All Weapons</source>
        <translation>&amp;Сохранить всё оружие</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>&amp;Merge Mod...</source>
        <translation>&amp;Влить мод...</translation>
    </message>
    <message>
        <source>Apply &amp;Patch...</source>
        <translation>Применить &amp;патч...</translation>
    </message>
    <message>
        <source>E&amp;xport Patch...</source>
        <translation>&amp;Экспорт патча...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Ad&amp;just Values...</source>
        <translation>&amp;Изменить значения...</translation>
    </message>
    <message>
        <source>Ctrl+J</source>
        <translation>Ctrl+J</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <translation>&amp;Вернуть</translation>
    </message>
    <message>
        <source>Discard &amp;Changes</source>
        <translation>Сбро&amp;сить изменения</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Сравнить с...</translation>
    </message>
    <message>
        <source>Show &amp;Baseline Values</source>
        <translation>Показать &amp;базовые значения</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Show &amp;Figures</source>
        <translation>Показать по&amp;казатели</translation>
    </message>
    <message>
        <source>&amp;All Weapons</source>
        <translation>&amp;Всё оружие</translation>
    </message>
    <message>
        <source>Balance C&amp;hart</source>
        <translation>&amp;Диаграмма баланса</translation>
    </message>
    <message>
        <source>Export C&amp;hart...</source>
        <translation>Экспорт &amp;диаграммы...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Record Saved</source>
        <translation>Запись сохранена</translation>
    </message>
    <message>
        <source>File, Open (Recent) or drop a file</source>
        <translation>Файл, Открыть или перетащите</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>Save the changes to %1 in %2?</source>
        <translation>Сохранить изменения (%1) в %2?</translation>
    </message>
    <message>
        <source>Not Saving. No item file is open</source>
        <translation>Не сохранено. Файл предметов не открыт</translation>
    </message>
    <message>
        <source>Not Saving. Nothing has been Changed</source>
        <translation>Не сохранено. Ничего не изменено</translation>
    </message>
    <message>
        <source>This system cannot convert texts of Windows-%1</source>
        <translation>Эта система не умеет преобразовывать тексты в кодировке Windows-%1</translation>
    </message>
    <message numerus="yes">
        <source>Save the changes to %n weapon(s) in %1?</source>
        <translation>
            <numerusform>Сохранить в %1 изменения %n записи оружия?</numerusform>
            <numerusform>Сохранить в %1 изменения %n записей оружия?</numerusform>
            <numerusform>Сохранить в %1 изменения %n записей оружия?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Record(s) Saved</source>
        <translation>
            <numerusform>Сохранена %n запись</numerusform>
            <numerusform>Сохранены %n записи</numerusform>
            <numerusform>Сохранено %n записей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TWeaponTableForm</name>
    <message>
        <source>All Weapons</source>
        <translation>Всё оружие</translation>
    </message>
    <message>
        <source>All weapons</source>
        <translation>Всё оружие</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. Sorted by %2, %3.</source>
        <translation>%1. Сортировка по %2, %3.</translation>
    </message>
    <message>
        <source>%1. Sorted by %2, %3, before the latest changes.</source>
        <translation>%1. Сортировка по %2, %3, до последних изменений.</translation>
    </message>
    <message>
        <source>ascending</source>
        <translation>по возрастанию</translation>
    </message>
    <message>
        <source>descending</source>
        <translation>по убыванию</translation>
    </message>
    <message>
        <source>%1, sorted %2</source>
        <translation>%1, сортировка %2</translation>
    </message>
    <message>
        <source>Sort &amp;Ascending</source>
        <translation>Сортировать по возр&amp;астанию</translation>
    </message>
    <message>
        <source>Sort &amp;Descending</source>
        <translation>Сортировать по &amp;убыванию</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Сортировка по %1</translation>
    </message>
</context>
<context>
    <name>TypingLimit</name>
    <message>
        <source>%1 holds at most %2 characters</source>
        <translation>%1 вмещает не более %2 символов</translation>
    </message>
    <message>
        <source>%1 takes digits, a leading -, one decimal mark and an exponent; %2 at most</source>
        <translation>%1 принимает цифры, начальный -, один десятичный знак и порядок; не более %2</translation>
    </message>
    <message>
        <source>%1 takes a whole number: digits and a leading -; %2 at most</source>
        <translation>%1 принимает целое число: цифры и начальный -; не более %2</translation>
    </message>
</context>
<context>
    <name>WeaponCells</name>
    <message>
        <source>%1 of %2 conflicts with %3 (%4 there, %5 here): take or keep it with the menu of its cell</source>
        <translation>%1 (%2) конфликтует с %3 (там %4, здесь %5): возьмите или оставьте значение через меню его ячейки</translation>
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
        <translation>возврат %1</translation>
    </message>
    <message>
        <source>Adjust %1</source>
        <translation>изменение %1</translation>
    </message>
    <message>
        <source>Discard Changes to %1</source>
        <translation>сброс изменений (%1)</translation>
    </message>
    <message>
        <source>%1 is %2 in %3</source>
        <translation>%1 — в %3 это %2</translation>
    </message>
    <message>
        <source>%1 of %2 still conflicts with %3: take or keep it first (the menu of its cell in View, All Weapons), then bring in %4</source>
        <translation>%1 (%2) всё ещё конфликтует с %3: сначала возьмите или оставьте значение (меню его ячейки в «Вид, Всё оружие»), затем берите значения из %4</translation>
    </message>
    <message>
        <source>Take %1</source>
        <translation>выбор мода для %1</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <translation>отказ от мода для %1</translation>
    </message>
    <message>
        <source>Save of %1</source>
        <translation>сохранение %1</translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>of: 3 values of 2 weapons</comment>
        <translation>
            <numerusform>%n записи оружия</numerusform>
            <numerusform>%n записях оружия</numerusform>
            <numerusform>%n записях оружия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Discard Changes to %n weapon(s)</source>
        <translation>
            <numerusform>сброс изменений %n записи оружия</numerusform>
            <numerusform>сброс изменений %n записей оружия</numerusform>
            <numerusform>сброс изменений %n записей оружия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save of %n weapon(s)</source>
        <translation>
            <numerusform>сохранение %n записи оружия</numerusform>
            <numerusform>сохранение %n записей оружия</numerusform>
            <numerusform>сохранение %n записей оружия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <comment>%1: a weapon&apos;s name</comment>
        <translation>
            <numerusform>%n значения %1</numerusform>
            <numerusform>%n значений %1</numerusform>
            <numerusform>%n значений %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) of %1</source>
        <comment>%1: 2 weapons</comment>
        <translation>
            <numerusform>%n значения в %1</numerusform>
            <numerusform>%n значений в %1</numerusform>
            <numerusform>%n значений в %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WeaponTableModel</name>
    <message>
        <source>Rounds per minute: 60000 / BurstRateMS</source>
        <translation>Выстрелов в минуту: 60000 / BurstRateMS</translation>
    </message>
    <message>
        <source>Damage per second while firing: Damage x 1000 / BurstRateMS</source>
        <translation>Урон в секунду при стрельбе: Damage x 1000 / BurstRateMS</translation>
    </message>
    <message>
        <source>Milliseconds to empty a clip: RoundsPerClip x BurstRateMS</source>
        <translation>Миллисекунд до опустошения магазина: RoundsPerClip x BurstRateMS</translation>
    </message>
    <message>
        <source>Damage per second over a clip and its reload: Damage x RoundsPerClip x 1000 / (RoundsPerClip x BurstRateMS + ReloadRateMS); without a clip, FiringDPS</source>
        <translation>Урон в секунду за магазин с перезарядкой: Damage x RoundsPerClip x 1000 / (RoundsPerClip x BurstRateMS + ReloadRateMS); без магазина — FiringDPS</translation>
    </message>
    <message>
        <source>Damage of the whole supply: TotalRounds x Damage</source>
        <translation>Урон всего боезапаса: TotalRounds x Damage</translation>
    </message>
    <message>
        <source>No figure: %1</source>
        <translation>Нет показателя: %1</translation>
    </message>
    <message>
        <source>no figure, %1</source>
        <translation>нет показателя, %1</translation>
    </message>
    <message>
        <source>%1 or %2?</source>
        <translation>%1 или %2?</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 has &quot;%2&quot;</source>
        <translation>В %1 — «%2»</translation>
    </message>
    <message>
        <source>%1 has %2 (now %3)</source>
        <translation>В %1 — %2 (сейчас %3)</translation>
    </message>
    <message>
        <source>Conflict: %1 has %2, the file it was made from %3; the menu of this cell takes or keeps it</source>
        <translation>Конфликт: в %1 — %2, в исходном файле — %3; взять или оставить значение можно через меню этой ячейки</translation>
    </message>
    <message>
        <source>From %1, not saved; the file has %2</source>
        <translation>Из %1, не сохранено; в файле — %2</translation>
    </message>
    <message>
        <source>conflict, %1 has %2, the file it was made from %3</source>
        <translation>конфликт, в %1 — %2, в исходном файле — %3</translation>
    </message>
    <message>
        <source>not saved, from %1, file has %2</source>
        <translation>не сохранено, из %1, в файле — %2</translation>
    </message>
    <message>
        <source>not saved, file has %1</source>
        <translation>не сохранено, в файле — %1</translation>
    </message>
    <message>
        <source>changed, backup %1</source>
        <translation>изменено, в резервной копии — %1</translation>
    </message>
    <message>
        <source>changed, %1 has %2</source>
        <translation>изменено, в %1 — %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 has %2 (now %3, %4)</source>
        <translation>В %1 — %2 (сейчас %3, %4)</translation>
    </message>
    <message>
        <source>No value differs from %1</source>
        <translation>Ни одно значение не отличается от %1</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message numerus="yes">
        <source>%n weapon(s)</source>
        <comment>in: 3 values in 2 weapons</comment>
        <translation>
            <numerusform>%n записи оружия</numerusform>
            <numerusform>%n записях оружия</numerusform>
            <numerusform>%n записях оружия</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n value(s) in %1 not saved</source>
        <translation>
            <numerusform>; не сохранено %n значение в %1</numerusform>
            <numerusform>; не сохранены %n значения в %1</numerusform>
            <numerusform>; не сохранено %n значений в %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n conflict(s) to take or keep</source>
        <translation>
            <numerusform>; %n конфликт ждёт выбора</numerusform>
            <numerusform>; %n конфликта ждут выбора</numerusform>
            <numerusform>; %n конфликтов ждут выбора</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) in %1 differ(s) from %2</source>
        <translation>
            <numerusform>%n значение в %1 отличается от %2</numerusform>
            <numerusform>%n значения в %1 отличаются от %2</numerusform>
            <numerusform>%n значений в %1 отличаются от %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n weapon(s) also differ(s) in bytes the table does not show</source>
        <translation>
            <numerusform>; %n запись оружия отличается и в байтах, которых таблица не показывает</numerusform>
            <numerusform>; %n записи оружия отличаются и в байтах, которых таблица не показывает</numerusform>
            <numerusform>; %n записей оружия отличаются и в байтах, которых таблица не показывает</numerusform>
        </translation>
    </message>
</context>
</TS>
