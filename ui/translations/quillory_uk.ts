<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>FileName</name>
    <message>
        <source> and </source>
        <translation> і </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> і ще %n</numerusform>
            <numerusform> і ще %n</numerusform>
            <numerusform> і ще %n</numerusform>
        </translation>
    </message>
    <message>
        <source> The first begins the name.</source>
        <translation> Перший із них стоїть на початку імені.</translation>
    </message>
    <message>
        <source> The first comes after “%1”.</source>
        <translation> Перший із них стоїть після «%1».</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Ім&apos;я порожнє.</translation>
    </message>
    <message numerus="yes">
        <source>The file name is %n bytes long in UTF-8, %1 more than the %2 that ext4, btrfs, XFS, ZFS and APFS allow.</source>
        <translation>
            <numerusform>Ім&apos;я файлу займає в UTF-8 %n байт — на %1 більше, ніж допускають ext4, btrfs, XFS, ZFS і APFS (не більше %2).</numerusform>
            <numerusform>Ім&apos;я файлу займає в UTF-8 %n байти — на %1 більше, ніж допускають ext4, btrfs, XFS, ZFS і APFS (не більше %2).</numerusform>
            <numerusform>Ім&apos;я файлу займає в UTF-8 %n байтів — на %1 більше, ніж допускають ext4, btrfs, XFS, ZFS і APFS (не більше %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file name is %n UTF-16 units long, %1 more than the %2 that NTFS and exFAT allow.</source>
        <translation>
            <numerusform>Ім&apos;я файлу займає %n одиницю UTF-16 — на %1 більше, ніж допускають NTFS і exFAT (не більше %2).</numerusform>
            <numerusform>Ім&apos;я файлу займає %n одиниці UTF-16 — на %1 більше, ніж допускають NTFS і exFAT (не більше %2).</numerusform>
            <numerusform>Ім&apos;я файлу займає %n одиниць UTF-16 — на %1 більше, ніж допускають NTFS і exFAT (не більше %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>It holds %1, which no file system allows in a name.</source>
        <translation>В імені є %1 — цього не допускає жодна файлова система.</translation>
    </message>
    <message>
        <source>It holds %1, which Windows and the drives and shares it reads refuse.</source>
        <translation>В імені є %1 — цього не приймають Windows і диски та мережеві теки, які вона читає.</translation>
    </message>
    <message>
        <source>It holds %1, which break the name into lines or change when it is copied.</source>
        <translation>В імені є %1 — вони розбивають ім&apos;я на рядки або змінюються під час копіювання.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8, which many file systems refuse.</source>
        <translation>В імені є байти не в UTF-8 — їх не приймає багато файлових систем.</translation>
    </message>
    <message>
        <source>The file name ends with a full stop, which Windows drops.</source>
        <translation>Ім&apos;я файлу закінчується крапкою, а Windows її відкидає.</translation>
    </message>
    <message>
        <source>The file name ends with a blank, which Windows drops.</source>
        <translation>Ім&apos;я файлу закінчується пробілом, а Windows його відкидає.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a Windows device name, which no file may have.</source>
        <translation>«%1» — ім&apos;я пристрою Windows, так файл називати не можна.</translation>
    </message>
    <message>
        <source>This name will not do as a file name!</source>
        <translation>Таке ім&apos;я файлу неприпустиме!</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message numerus="yes">
        <source>The text would be %n characters long, and a field holds at most %1!</source>
        <translation>
            <numerusform>Задовгий текст: %n символ, а поле вміщує не більше %1!</numerusform>
            <numerusform>Задовгий текст: %n символи, а поле вміщує не більше %1!</numerusform>
            <numerusform>Задовгий текст: %n символів, а поле вміщує не більше %1!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text would be %n characters long, and the result box holds at most %1!</source>
        <translation>
            <numerusform>Задовгий текст: %n символ, а поле результату вміщує не більше %1!</numerusform>
            <numerusform>Задовгий текст: %n символи, а поле результату вміщує не більше %1!</numerusform>
            <numerusform>Задовгий текст: %n символів, а поле результату вміщує не більше %1!</numerusform>
        </translation>
    </message>
    <message>
        <source>Write the title!</source>
        <translation>Введіть назву!</translation>
    </message>
    <message>
        <source>Rename the scan?

Now: %1
New: %2</source>
        <translation>Перейменувати скан?

Поточне ім&apos;я: %1
Нове ім&apos;я: %2</translation>
    </message>
    <message>
        <source>The scan was not renamed: &quot;%1&quot; is no longer there!</source>
        <translation>Скан не перейменовано: файлу «%1» більше немає!</translation>
    </message>
    <message>
        <source>The scan was not renamed: &quot;%1&quot; is no longer the file that was attached!</source>
        <translation>Скан не перейменовано: «%1» — вже не той файл, що був прикріплений!</translation>
    </message>
    <message>
        <source>The scan was not renamed to &quot;%1&quot;: %2!</source>
        <translation>Скан не перейменовано на «%1»: %2!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not renamed back: it has been renamed or replaced since!</source>
        <translation>Файлу «%1» не повернуто попереднє ім&apos;я: відтоді його перейменовано або замінено!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not renamed back to &quot;%2&quot;: %3!</source>
        <translation>Файлу «%1» не повернуто ім&apos;я «%2»: %3!</translation>
    </message>
    <message>
        <source>Only a file on this computer can be attached!</source>
        <translation>Прикріпити можна лише файл на цьому комп&apos;ютері!</translation>
    </message>
    <message>
        <source>There is no scan in &quot;%1&quot;!</source>
        <translation>У теці «%1» немає сканів!</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;!</source>
        <translation>Файлу «%1» немає!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file; attach the scan itself!</source>
        <translation>«%1» — не файл; прикріпіть сам скан!</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <source>The scan was not renamed: the session&apos;s journal cannot be written: %1!</source>
        <translation>Скан не перейменовано: журнал сеансу не вдається записати: %1!</translation>
    </message>
    <message>
        <source>Give every scan renamed in this session its old name back?</source>
        <translation>Повернути попередні імена всім сканам, перейменованим у цьому сеансі?</translation>
    </message>
    <message>
        <source>it has been renamed or replaced since</source>
        <translation>відтоді його перейменовано або замінено</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>його більше немає</translation>
    </message>
    <message numerus="yes">
        <source>The last naming session ended without closing. Renames it made: %n. Show them?</source>
        <translation>
            <numerusform>Попередній сеанс іменування перервався, не завершившись. Перейменувань: %n. Показати їх?</numerusform>
            <numerusform>Попередній сеанс іменування перервався, не завершившись. Перейменувань: %n. Показати їх?</numerusform>
            <numerusform>Попередній сеанс іменування перервався, не завершившись. Перейменувань: %n. Показати їх?</numerusform>
        </translation>
    </message>
    <message>
        <source>The renames of the last naming session, oldest first:

%1

Its journal is &quot;%2&quot;; &quot;quillory-name --undo&quot; with it gives the files their old names back.</source>
        <translation>Перейменування попереднього сеансу, від першого до останнього:

%1

Його журнал — «%2»; «quillory-name --undo» з цим журналом поверне файлам попередні імена.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>і ще %n</numerusform>
            <numerusform>і ще %n</numerusform>
            <numerusform>і ще %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out of the text taken from the page:
%1</source>
        <translation>З тексту, узятого зі сторінки, пропущено:
%1</translation>
    </message>
    <message>
        <source>The text taken from the page holds no number for this box: %1</source>
        <translation>У тексті, узятому зі сторінки, немає числа для цього поля: %1</translation>
    </message>
    <message>
        <source>The scan&apos;s first pages are still being read: there is no proposal yet.</source>
        <translation>Перші сторінки скану ще читаються: пропозиції поки немає.</translation>
    </message>
    <message>
        <source>The book read from the scan&apos;s pages is in the form; Ctrl+Z takes it back.</source>
        <translation>Книгу, прочитану зі сторінок скану, внесено у форму; Ctrl+Z скасовує це.</translation>
    </message>
    <message>
        <source>The proposal is taken back: the form is as it was.</source>
        <translation>Пропозицію скасовано: форма така сама, як була.</translation>
    </message>
    <message>
        <source>The form holds every field the scan&apos;s pages give already: nothing was changed.</source>
        <translation>Форма вже містить усі поля, які дають сторінки скану: нічого не змінено.</translation>
    </message>
</context>
<context>
    <name>KeyRefusal</name>
    <message>
        <source>Use Cyrillics!</source>
        <translation>Використовуйте кирилицю!</translation>
    </message>
    <message>
        <source>Use Latin letters!</source>
        <translation>Використовуйте латиницю!</translation>
    </message>
    <message>
        <source>Do not use this symbol!</source>
        <translation>Цей символ неприпустимий!</translation>
    </message>
    <message>
        <source>First write the author number %1!</source>
        <translation>Спочатку введіть автора № %1!</translation>
    </message>
    <message>
        <source>First write the transcription number %1!</source>
        <translation>Спочатку введіть транскрипцію № %1!</translation>
    </message>
</context>
<context>
    <name>Languages</name>
    <message>
        <source>English</source>
        <translation>Англ.</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Рос.</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Нім.</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Франц.</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Лат.</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Ісп.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польськ.</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Укр.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Warning</source>
        <translation>Увага</translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>English</source>
        <translation>англійська</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>російська</translation>
    </message>
    <message>
        <source>German</source>
        <translation>німецька</translation>
    </message>
    <message>
        <source>French</source>
        <translation>французька</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>латинська</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>іспанська</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>польська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>українська</translation>
    </message>
</context>
<context>
    <name>PageProblem</name>
    <message>
        <source>the sandbox refused what the page program asked for.</source>
        <translation>пісочниця відмовила програмі сторінок у запитаному.</translation>
    </message>
    <message>
        <source>the page program tried what its sandbox forbids, and was stopped.</source>
        <translation>програма сторінок спробувала зробити те, що забороняє пісочниця, і її зупинено.</translation>
    </message>
    <message>
        <source>the page program crashed (signal %1).</source>
        <translation>програма сторінок аварійно завершилася (сигнал %1).</translation>
    </message>
    <message>
        <source>the page program was killed, perhaps for using too much memory.</source>
        <translation>програму сторінок примусово завершено — можливо, через нестачу пам&apos;яті.</translation>
    </message>
    <message>
        <source>the page program used up its processor time.</source>
        <translation>програма сторінок вичерпала відведений їй процесорний час.</translation>
    </message>
    <message>
        <source>the page program ended unexpectedly (status %1).</source>
        <translation>програма сторінок неочікувано завершилася (код %1).</translation>
    </message>
    <message numerus="yes">
        <source>it took longer than %n seconds.</source>
        <translation>
            <numerusform>малювання тривало понад %n секунду.</numerusform>
            <numerusform>малювання тривало понад %n секунди.</numerusform>
            <numerusform>малювання тривало понад %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>the page program cannot be started: %1.</source>
        <translation>не вдається запустити програму сторінок: %1.</translation>
    </message>
    <message>
        <source>the page program&apos;s answer was not understood.</source>
        <translation>відповідь програми сторінок не розпізнано.</translation>
    </message>
    <message>
        <source>The file is gone.</source>
        <translation>Файлу більше немає.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл порожній.</translation>
    </message>
    <message>
        <source>This file cannot be read as a scan: it is damaged, or not what its name says.</source>
        <translation>Цей файл не читається як скан: він пошкоджений або його вміст не відповідає розширенню.</translation>
    </message>
    <message>
        <source>This PDF is encrypted, and cannot be shown without its password.</source>
        <translation>Цей PDF зашифровано, і без пароля його не показати.</translation>
    </message>
    <message>
        <source>This page is too large to show (%1 × %2 pixels).</source>
        <translation>Ця сторінка завелика для показу (%1 × %2 пікс.).</translation>
    </message>
    <message>
        <source>This is not a scan Quillory can show.</source>
        <translation>Quillory не вміє показувати такі скани.</translation>
    </message>
    <message>
        <source>This page took too long to draw, and was given up.</source>
        <translation>Сторінка малювалася надто довго, і її показ перервано.</translation>
    </message>
    <message>
        <source>This page could not be drawn: %1</source>
        <translation>Не вдалося показати сторінку: %1</translation>
    </message>
    <message>
        <source>This page has no text of its own to take.</source>
        <translation>На цій сторінці немає власного тексту, який можна взяти.</translation>
    </message>
    <message>
        <source>The text of this page could not be read: %1</source>
        <translation>Не вдалося прочитати текст сторінки: %1</translation>
    </message>
    <message>
        <source>This book&apos;s page file “%1” cannot be opened beside its index: %2.</source>
        <translation>Файл сторінки цієї книги «%1» не вдається відкрити поруч із її індексним файлом: %2.</translation>
    </message>
    <message>
        <source>This book&apos;s index names a page file outside its folder, “%1”, which is not opened.</source>
        <translation>Індексний файл цієї книги називає файл сторінки поза її текою, «%1»; його не відкрито.</translation>
    </message>
</context>
<context>
    <name>ProposalNote</name>
    <message>
        <source>%1: no page read gives it.</source>
        <translation>%1: на жодній прочитаній сторінці немає.</translation>
    </message>
    <message>
        <source>%1: read from %2, page %3.</source>
        <translation>%1: прочитано — %2, сторінка %3.</translation>
    </message>
    <message>
        <source>%1: read from %2, page %3; another page agrees.</source>
        <translation>%1: прочитано — %2, сторінка %3; інша сторінка згодна.</translation>
    </message>
    <message>
        <source>%1: read from %2, page %3, but %4 reads otherwise.</source>
        <translation>%1: прочитано — %2, сторінка %3, але %4 дає інше.</translation>
    </message>
    <message>
        <source>Check the fields marked: %1. Focus one to see why.</source>
        <translation>Перевірте позначені поля: %1. Перейдіть у поле, щоб дізнатися чому.</translation>
    </message>
</context>
<context>
    <name>ProposalProblem</name>
    <message>
        <source>No title page was found among the first pages.</source>
        <translation>Серед перших сторінок не знайдено титульного аркуша.</translation>
    </message>
    <message>
        <source>The first pages hold no text.</source>
        <translation>На перших сторінках немає тексту.</translation>
    </message>
</context>
<context>
    <name>ProposalSource</name>
    <message>
        <source>another page</source>
        <translation>інша сторінка</translation>
    </message>
    <message>
        <source>the title page</source>
        <translation>титульний аркуш</translation>
    </message>
    <message>
        <source>the catalogue card</source>
        <translation>каталожна картка</translation>
    </message>
    <message>
        <source>the cover</source>
        <translation>обкладинка</translation>
    </message>
    <message>
        <source>the imprint</source>
        <translation>вихідні дані</translation>
    </message>
</context>
<context>
    <name>ProposedField</name>
    <message>
        <source>Names</source>
        <translation>Імена</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Видавництво</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Рік</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Сторінки</translation>
    </message>
</context>
<context>
    <name>Roles</name>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Редактор</translation>
    </message>
</context>
<context>
    <name>SystemError</name>
    <message>
        <source>Permission denied</source>
        <translation>доступ заборонено</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>операцію не дозволено</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>файл уже існує</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>немає такого файлу або каталогу</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>файлова система доступна лише для читання</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>на пристрої не залишилося місця</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>перевищено дискову квоту</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>не можна перемістити файл на інший пристрій</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>задовге ім&apos;я файлу</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>пристрій або ресурс зайнятий</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>помилка введення-виведення</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>це не каталог</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>це каталог</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>неприпустимий аргумент</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>забагато рівнів символічних посилань</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>забагато посилань</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>каталог не порожній</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>застарілий дескриптор файлу</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>не вдалося виділити пам&apos;ять</translation>
    </message>
</context>
<context>
    <name>TDesk</name>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Пропустити</translation>
    </message>
    <message>
        <source>Rename &amp;back</source>
        <translation>&amp;Повернути ім&apos;я</translation>
    </message>
    <message>
        <source>Quillory — scans</source>
        <translation>Quillory — скани</translation>
    </message>
    <message>
        <source>Scans</source>
        <translation>Скани</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Стор. %1 з %2</translation>
    </message>
    <message>
        <source>to name</source>
        <translation>чекає на ім&apos;я</translation>
    </message>
    <message>
        <source>renamed</source>
        <translation>перейменовано</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущено</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>помилка</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Нове ім&apos;я</translation>
    </message>
    <message>
        <source>%1 of %2 named, %3 skipped, %4 failed</source>
        <translation>Названо %1 з %2, пропущено %3, помилок %4</translation>
    </message>
    <message>
        <source>&amp;Undo this session&apos;s renames</source>
        <translation>&amp;Скасувати перейменування сеансу</translation>
    </message>
    <message>
        <source>Text marked on the page goes to: %1</source>
        <translation>Текст, позначений на сторінці, піде в поле: %1</translation>
    </message>
    <message>
        <source>There is no text in the area marked.</source>
        <translation>У позначеній області немає тексту.</translation>
    </message>
    <message>
        <source>There is no OCR data for “%1” here: the Debian package %2 brings it.</source>
        <translation>Тут немає даних OCR для «%1»: їх дає пакунок Debian %2.</translation>
    </message>
    <message>
        <source>From the file:</source>
        <translation>З файлу:</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Назва: %1</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Автор: %1</translation>
    </message>
    <message>
        <source>Take the &amp;proposal</source>
        <translation>Взяти &amp;пропозицію</translation>
    </message>
    <message>
        <source>Puts the book read from the scan&apos;s first pages into the form (Ctrl+P)</source>
        <translation>Вносить у форму книгу, прочитану з перших сторінок скану (Ctrl+P)</translation>
    </message>
    <message>
        <source>Reading the book from its first pages…</source>
        <translation>Книга читається з перших сторінок…</translation>
    </message>
    <message>
        <source>The book is read: Ctrl+P puts it into the form.</source>
        <translation>Книгу прочитано: Ctrl+P вносить її у форму.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>color</source>
        <translation>колір</translation>
    </message>
    <message>
        <source>landscape</source>
        <translation>альбомн.</translation>
    </message>
    <message>
        <source>OCR</source>
        <translation>OCR</translation>
    </message>
    <message>
        <source>kromsated</source>
        <translation>оброблено</translation>
    </message>
    <message>
        <source>Author or editor</source>
        <translation>Автор або редактор</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Номер 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Номер 2</translation>
    </message>
    <message>
        <source>Number 3</source>
        <translation>Номер 3</translation>
    </message>
    <message>
        <source>Number 4</source>
        <translation>Номер 4</translation>
    </message>
    <message>
        <source>and others</source>
        <translation>та ін.</translation>
    </message>
    <message>
        <source>Publication date</source>
        <translation>Рік видання</translation>
    </message>
    <message>
        <source>year</source>
        <translation>рік</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Кількість сторінок</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Видавництво</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Видання</translation>
    </message>
    <message>
        <source>Example: MCat</source>
        <translation>Наприклад: MCat</translation>
    </message>
    <message>
        <source>Topic code</source>
        <translation>Код теми</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Скласти</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Transcription number 1</source>
        <translation>Транскрипція № 1</translation>
    </message>
    <message>
        <source>Transcription number 2</source>
        <translation>Транскрипція № 2</translation>
    </message>
    <message>
        <source>Transcription number 3</source>
        <translation>Транскрипція № 3</translation>
    </message>
    <message>
        <source>Transcription number 4</source>
        <translation>Транскрипція № 4</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Transcription:</source>
        <translation>Транскр.:</translation>
    </message>
    <message>
        <source>Number 2:</source>
        <translation>Номер 2:</translation>
    </message>
    <message>
        <source>Number 3:</source>
        <translation>Номер 3:</translation>
    </message>
    <message>
        <source>Number 4:</source>
        <translation>Номер 4:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>рік:</translation>
    </message>
    <message>
        <source>p.:</source>
        <translation>с.:</translation>
    </message>
    <message>
        <source>dpi:</source>
        <translation>dpi:</translation>
    </message>
    <message>
        <source>Publisher</source>
        <comment>the caption beside the box, abbreviated where the language needs it</comment>
        <translation>Вид-во</translation>
    </message>
    <message>
        <source>and edition:</source>
        <translation>і видання:</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>code:</source>
        <translation>теми</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Довж.:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>TNamingSession</name>
    <message>
        <source>Open scans</source>
        <translation>Відкрити скани</translation>
    </message>
    <message>
        <source>Scans (*.djvu *.djv *.pdf *.tif *.tiff *.jpg *.jpeg *.png);;DjVu (*.djvu *.djv);;PDF (*.pdf);;TIFF (*.tif *.tiff);;Images (*.jpg *.jpeg *.png *.tif *.tiff);;All files (*)</source>
        <translation>Скани (*.djvu *.djv *.pdf *.tif *.tiff *.jpg *.jpeg *.png);;DjVu (*.djvu *.djv);;PDF (*.pdf);;TIFF (*.tif *.tiff);;Зображення (*.jpg *.jpeg *.png *.tif *.tiff);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>TakeNote</name>
    <message>
        <source>The page seems to be in %1: the book&apos;s language is set to it.</source>
        <translation>Схоже, мова сторінки — %1; її вибрано мовою книги.</translation>
    </message>
    <message>
        <source>The page seems to be in %1; the book&apos;s language is not.</source>
        <translation>Схоже, мова сторінки — %1, а мовою книги вибрано іншу.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is kept as printed: whether it is in the nominative cannot be told.</source>
        <translation>«%1» залишено як надруковано: чи стоїть воно в називному відмінку, визначити не можна.</translation>
    </message>
    <message>
        <source>The page seems to be in %1, and the book is not: nothing was taken. Choose the book&apos;s language first.</source>
        <translation>Схоже, мова сторінки — %1, а мова книги інша: нічого не взято. Спершу виберіть мову книги.</translation>
    </message>
    <message>
        <source>Every field of the names holds one already: nothing was taken.</source>
        <translation>Усі поля імен уже заповнені: нічого не взято.</translation>
    </message>
    <message>
        <source>The text taken from the page holds nothing for this field.</source>
        <translation>У тексті, взятому зі сторінки, немає нічого для цього поля.</translation>
    </message>
    <message numerus="yes">
        <source>Names left out: %n. The form holds four; &quot;and others&quot; is ticked.</source>
        <translation>
            <numerusform>Не ввійшло імен: %n. У формі їх чотири; позначено «та ін.».</numerusform>
            <numerusform>Не ввійшло імен: %n. У формі їх чотири; позначено «та ін.».</numerusform>
            <numerusform>Не ввійшло імен: %n. У формі їх чотири; позначено «та ін.».</numerusform>
        </translation>
    </message>
</context>
</TS>
