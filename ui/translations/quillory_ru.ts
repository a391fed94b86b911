<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FileName</name>
    <message>
        <source> and </source>
        <translation> и </translation>
    </message>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source> The first begins the name.</source>
        <translation> Первый из них стоит в начале имени.</translation>
    </message>
    <message>
        <source> The first comes after “%1”.</source>
        <translation> Первый из них стоит после «%1».</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Имя пустое.</translation>
    </message>
    <message numerus="yes">
        <source>The file name is %n bytes long in UTF-8, %1 more than the %2 that ext4, btrfs, XFS, ZFS and APFS allow.</source>
        <translation>
            <numerusform>Имя файла занимает в UTF-8 %n байт — на %1 больше, чем допускают ext4, btrfs, XFS, ZFS и APFS (не более %2).</numerusform>
            <numerusform>Имя файла занимает в UTF-8 %n байта — на %1 больше, чем допускают ext4, btrfs, XFS, ZFS и APFS (не более %2).</numerusform>
            <numerusform>Имя файла занимает в UTF-8 %n байт — на %1 больше, чем допускают ext4, btrfs, XFS, ZFS и APFS (не более %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The file name is %n UTF-16 units long, %1 more than the %2 that NTFS and exFAT allow.</source>
        <translation>
            <numerusform>Имя файла занимает %n единицу UTF-16 — на %1 больше, чем допускают NTFS и exFAT (не более %2).</numerusform>
            <numerusform>Имя файла занимает %n единицы UTF-16 — на %1 больше, чем допускают NTFS и exFAT (не более %2).</numerusform>
            <numerusform>Имя файла занимает %n единиц UTF-16 — на %1 больше, чем допускают NTFS и exFAT (не более %2).</numerusform>
        </translation>
    </message>
    <message>
        <source>It holds %1, which no file system allows in a name.</source>
        <translation>В имени есть %1 — этого не допускает ни одна файловая система.</translation>
    </message>
    <message>
        <source>It holds %1, which Windows and the drives and shares it reads refuse.</source>
        <translation>В имени есть %1 — этого не принимают Windows и диски и сетевые папки, которые она читает.</translation>
    </message>
    <message>
        <source>It holds %1, which break the name into lines or change when it is copied.</source>
        <translation>В имени есть %1 — они разбивают имя на строки или меняются при копировании.</translation>
    </message>
    <message>
        <source>It holds bytes that are not UTF-8, which many file systems refuse.</source>
        <translation>В имени есть байты не в UTF-8 — их не принимают многие файловые системы.</translation>
    </message>
    <message>
        <source>The file name ends with a full stop, which Windows drops.</source>
        <translation>Имя файла оканчивается точкой, а Windows её отбрасывает.</translation>
    </message>
    <message>
        <source>The file name ends with a blank, which Windows drops.</source>
        <translation>Имя файла оканчивается пробелом, а Windows его отбрасывает.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a Windows device name, which no file may have.</source>
        <translation>«%1» — имя устройства Windows, так файл называть нельзя.</translation>
    </message>
    <message>
        <source>This name will not do as a file name!</source>
        <translation>Такое имя файла недопустимо!</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message numerus="yes">
        <source>The text would be %n characters long, and a field holds at most %1!</source>
        <translation>
            <numerusform>Слишком длинный текст: %n символ, а поле вмещает не более %1!</numerusform>
            <numerusform>Слишком длинный текст: %n символа, а поле вмещает не более %1!</numerusform>
            <numerusform>Слишком длинный текст: %n символов, а поле вмещает не более %1!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text would be %n characters long, and the result box holds at most %1!</source>
        <translation>
            <numerusform>Слишком длинный текст: %n символ, а поле результата вмещает не более %1!</numerusform>
            <numerusform>Слишком длинный текст: %n символа, а поле результата вмещает не более %1!</numerusform>
            <numerusform>Слишком длинный текст: %n символов, а поле результата вмещает не более %1!</numerusform>
        </translation>
    </message>
    <message>
        <source>Write the title!</source>
        <translation>Введите название!</translation>
    </message>
    <message>
        <source>Rename the scan?

Now: %1
New: %2</source>
        <translation>Переименовать скан?

Текущее имя: %1
Новое имя: %2</translation>
    </message>
    <message>
        <source>The scan was not renamed: &quot;%1&quot; is no longer there!</source>
        <translation>Скан не переименован: файла «%1» больше нет!</translation>
    </message>
    <message>
        <source>The scan was not renamed: &quot;%1&quot; is no longer the file that was attached!</source>
        <translation>Скан не переименован: «%1» — уже не тот файл, что был прикреплён!</translation>
    </message>
    <message>
        <source>The scan was not renamed to &quot;%1&quot;: %2!</source>
        <translation>Скан не переименован в «%1»: %2!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not renamed back: it has been renamed or replaced since!</source>
        <translation>Файлу «%1» не возвращено прежнее имя: с тех пор он переименован или заменён!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not renamed back to &quot;%2&quot;: %3!</source>
        <translation>Файлу «%1» не возвращено имя «%2»: %3!</translation>
    </message>
    <message>
        <source>Only a file on this computer can be attached!</source>
        <translation>Прикрепить можно только файл на этом компьютере!</translation>
    </message>
    <message>
        <source>There is no scan in &quot;%1&quot;!</source>
        <translation>В папке «%1» нет сканов!</translation>
    </message>
    <message>
        <source>There is no file &quot;%1&quot;!</source>
        <translation>Файла «%1» нет!</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file; attach the scan itself!</source>
        <translation>«%1» — не файл; прикрепите сам скан!</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>The scan was not renamed: the session&apos;s journal cannot be written: %1!</source>
        <translation>Скан не переименован: журнал сеанса не удаётся записать: %1!</translation>
    </message>
    <message>
        <source>Give every scan renamed in this session its old name back?</source>
        <translation>Вернуть прежние имена всем сканам, переименованным в этом сеансе?</translation>
    </message>
    <message>
        <source>it has been renamed or replaced since</source>
        <translation>с тех пор он переименован или заменён</translation>
    </message>
    <message>
        <source>it is no longer there</source>
        <translation>его больше нет</translation>
    </message>
    <message numerus="yes">
        <source>The last naming session ended without closing. Renames it made: %n. Show them?</source>
        <translation>
            <numerusform>Прошлый сеанс именования прервался, не завершившись. Переименований: %n. Показать их?</numerusform>
            <numerusform>Прошлый сеанс именования прервался, не завершившись. Переименований: %n. Показать их?</numerusform>
            <numerusform>Прошлый сеанс именования прервался, не завершившись. Переименований: %n. Показать их?</numerusform>
        </translation>
    </message>
    <message>
        <source>The renames of the last naming session, oldest first:

%1

Its journal is &quot;%2&quot;; &quot;quillory-name --undo&quot; with it gives the files their old names back.</source>
        <translation>Переименования прошлого сеанса, от первого к последнему:

%1

Его журнал — «%2»; «quillory-name --undo» с этим журналом вернёт файлам прежние имена.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
            <numerusform>и ещё %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out of the text taken from the page:
%1</source>
        <translation>Из текста, взятого со страницы, опущено:
%1</translation>
    </message>
    <message>
        <source>The text taken from the page holds no number for this box: %1</source>
        <translation>В тексте, взятом со страницы, нет числа для этого поля: %1</translation>
    </message>
    <message>
        <source>The scan&apos;s first pages are still being read: there is no proposal yet.</source>
        <translation>Первые страницы скана ещё читаются: предложения пока нет.</translation>
    </message>
    <message>
        <source>The book read from the scan&apos;s pages is in the form; Ctrl+Z takes it back.</source>
        <translation>Книга, прочитанная со страниц скана, внесена в форму; Ctrl+Z отменяет это.</translation>
    </message>
    <message>
        <source>The proposal is taken back: the form is as it was.</source>
        <translation>Предложение отменено: форма такая же, как была.</translation>
    </message>
    <message>
        <source>The form holds every field the scan&apos;s pages give already: nothing was changed.</source>
        <translation>Форма уже содержит все поля, которые дают страницы скана: ничего не изменено.</translation>
    </message>
</context>
<context>
    <name>KeyRefusal</name>
    <message>
        <source>Use Cyrillics!</source>
        <translation>Используйте кириллицу!</translation>
    </message>
    <message>
        <source>Use Latin letters!</source>
        <translation>Используйте латиницу!</translation>
    </message>
    <message>
        <source>Do not use this symbol!</source>
        <translation>Этот символ недопустим!</translation>
    </message>
    <message>
        <source>First write the author number %1!</source>
        <translation>Сначала введите автора № %1!</translation>
    </message>
    <message>
        <source>First write the transcription number %1!</source>
        <translation>Сначала введите транскрипцию № %1!</translation>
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
        <translation>Рус.</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Нем.</translation>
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
        <translation>Исп.</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польск.</translation>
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
        <translation>Внимание</translation>
    </message>
</context>
<context>
    <name>PageLanguage</name>
    <message>
        <source>English</source>
        <translation>английский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>русский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>немецкий</translation>
    </message>
    <message>
        <source>French</source>
        <translation>французский</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>латинский</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>испанский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>польский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>украинский</translation>
    </message>
</context>
<context>
    <name>PageProblem</name>
    <message>
        <source>the sandbox refused what the page program asked for.</source>
        <translation>песочница отказала программе страниц в запрошенном.</translation>
    </message>
    <message>
        <source>the page program tried what its sandbox forbids, and was stopped.</source>
        <translation>программа страниц попыталась сделать то, что запрещает песочница, и была остановлена.</translation>
    </message>
    <message>
        <source>the page program crashed (signal %1).</source>
        <translation>программа страниц аварийно завершилась (сигнал %1).</translation>
    </message>
    <message>
        <source>the page program was killed, perhaps for using too much memory.</source>
        <translation>программа страниц была принудительно завершена — возможно, из-за нехватки памяти.</translation>
    </message>
    <message>
        <source>the page program used up its processor time.</source>
        <translation>программа страниц исчерпала отведённое ей процессорное время.</translation>
    </message>
    <message>
        <source>the page program ended unexpectedly (status %1).</source>
        <translation>программа страниц неожиданно завершилась (код %1).</translation>
    </message>
    <message numerus="yes">
        <source>it took longer than %n seconds.</source>
        <translation>
            <numerusform>рисование заняло больше %n секунды.</numerusform>
            <numerusform>рисование заняло больше %n секунд.</numerusform>
            <numerusform>рисование заняло больше %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>the page program cannot be started: %1.</source>
        <translation>не удаётся запустить программу страниц: %1.</translation>
    </message>
    <message>
        <source>the page program&apos;s answer was not understood.</source>
        <translation>ответ программы страниц не распознан.</translation>
    </message>
    <message>
        <source>The file is gone.</source>
        <translation>Файла больше нет.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Файл пуст.</translation>
    </message>
    <message>
        <source>This file cannot be read as a scan: it is damaged, or not what its name says.</source>
        <translation>Этот файл не читается как скан: он повреждён или его содержимое не соответствует расширению.</translation>
    </message>
    <message>
        <source>This PDF is encrypted, and cannot be shown without its password.</source>
        <translation>Этот PDF зашифрован, и без пароля его не показать.</translation>
    </message>
    <message>
        <source>This page is too large to show (%1 × %2 pixels).</source>
        <translation>Эта страница слишком велика для показа (%1 × %2 пикс.).</translation>
    </message>
    <message>
        <source>This is not a scan Quillory can show.</source>
        <translation>Quillory не умеет показывать такие сканы.</translation>
    </message>
    <message>
        <source>This page took too long to draw, and was given up.</source>
        <translation>Страница рисовалась слишком долго, и её показ прерван.</translation>
    </message>
    <message>
        <source>This page could not be drawn: %1</source>
        <translation>Не удалось показать страницу: %1</translation>
    </message>
    <message>
        <source>This page has no text of its own to take.</source>
        <translation>На этой странице нет своего текста, который можно взять.</translation>
    </message>
    <message>
        <source>The text of this page could not be read: %1</source>
        <translation>Не удалось прочитать текст страницы: %1</translation>
    </message>
    <message>
        <source>This book&apos;s page file “%1” cannot be opened beside its index: %2.</source>
        <translation>Файл страницы этой книги «%1» не удаётся открыть рядом с её индексным файлом: %2.</translation>
    </message>
    <message>
        <source>This book&apos;s index names a page file outside its folder, “%1”, which is not opened.</source>
        <translation>Индексный файл этой книги называет файл страницы вне её папки, «%1»; он не открыт.</translation>
    </message>
</context>
<context>
    <name>ProposalNote</name>
    <message>
        <source>%1: no page read gives it.</source>
        <translation>%1: ни на одной прочитанной странице нет.</translation>
    </message>
    <message>
        <source>%1: read from %2, page %3.</source>
        <translation>%1: прочитано — %2, страница %3.</translation>
    </message>
    <message>
        <source>%1: read from %2, page %3; another page agrees.</source>
        <translation>%1: прочитано — %2, страница %3; другая страница согласна.</translation>
    </message>
    <message>
        <source>%1: read from %2, page %3, but %4 reads otherwise.</source>
        <translation>%1: прочитано — %2, страница %3, но %4 даёт иное.</translation>
    </message>
    <message>
        <source>Check the fields marked: %1. Focus one to see why.</source>
        <translation>Проверьте отмеченные поля: %1. Перейдите в поле, чтобы узнать почему.</translation>
    </message>
</context>
<context>
    <name>ProposalProblem</name>
    <message>
        <source>No title page was found among the first pages.</source>
        <translation>Среди первых страниц не найден титульный лист.</translation>
    </message>
    <message>
        <source>The first pages hold no text.</source>
        <translation>На первых страницах нет текста.</translation>
    </message>
</context>
<context>
    <name>ProposalSource</name>
    <message>
        <source>another page</source>
        <translation>другая страница</translation>
    </message>
    <message>
        <source>the title page</source>
        <translation>титульный лист</translation>
    </message>
    <message>
        <source>the catalogue card</source>
        <translation>каталожная карточка</translation>
    </message>
    <message>
        <source>the cover</source>
        <translation>обложка</translation>
    </message>
    <message>
        <source>the imprint</source>
        <translation>выходные данные</translation>
    </message>
</context>
<context>
    <name>ProposedField</name>
    <message>
        <source>Names</source>
        <translation>Имена</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заглавие</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издательство</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Страницы</translation>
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
        <translation>отказано в доступе</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>операция не позволена</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>файл уже существует</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>на устройстве не осталось места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>превышена дисковая квота</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>нельзя переместить файл на другое устройство</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>слишком длинное имя файла</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>устройство или ресурс занято</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>ошибка ввода-вывода</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>это не каталог</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>это каталог</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>недопустимый аргумент</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>слишком много уровней символических ссылок</translation>
    </message>
    <message>
        <source>Too many links</source>
        <translation>слишком много ссылок</translation>
    </message>
    <message>
        <source>Directory not empty</source>
        <translation>каталог не пуст</translation>
    </message>
    <message>
        <source>Stale file handle</source>
        <translation>устаревший дескриптор файла</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>не удалось выделить память</translation>
    </message>
</context>
<context>
    <name>TDesk</name>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Пропустить</translation>
    </message>
    <message>
        <source>Rename &amp;back</source>
        <translation>&amp;Вернуть имя</translation>
    </message>
    <message>
        <source>Quillory — scans</source>
        <translation>Quillory — сканы</translation>
    </message>
    <message>
        <source>Scans</source>
        <translation>Сканы</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Стр. %1 из %2</translation>
    </message>
    <message>
        <source>to name</source>
        <translation>ждёт имени</translation>
    </message>
    <message>
        <source>renamed</source>
        <translation>переименован</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>пропущен</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>ошибка</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Новое имя</translation>
    </message>
    <message>
        <source>%1 of %2 named, %3 skipped, %4 failed</source>
        <translation>Названо %1 из %2, пропущено %3, ошибок %4</translation>
    </message>
    <message>
        <source>&amp;Undo this session&apos;s renames</source>
        <translation>&amp;Отменить переименования сеанса</translation>
    </message>
    <message>
        <source>Text marked on the page goes to: %1</source>
        <translation>Текст, отмеченный на странице, пойдёт в поле: %1</translation>
    </message>
    <message>
        <source>There is no text in the area marked.</source>
        <translation>В отмеченной области нет текста.</translation>
    </message>
    <message>
        <source>There is no OCR data for “%1” here: the Debian package %2 brings it.</source>
        <translation>Здесь нет данных OCR для «%1»: их даёт пакет Debian %2.</translation>
    </message>
    <message>
        <source>From the file:</source>
        <translation>Из файла:</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Заглавие: %1</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Автор: %1</translation>
    </message>
    <message>
        <source>Take the &amp;proposal</source>
        <translation>Взять &amp;предложение</translation>
    </message>
    <message>
        <source>Puts the book read from the scan&apos;s first pages into the form (Ctrl+P)</source>
        <translation>Вносит в форму книгу, прочитанную с первых страниц скана (Ctrl+P)</translation>
    </message>
    <message>
        <source>Reading the book from its first pages…</source>
        <translation>Книга читается с первых страниц…</translation>
    </message>
    <message>
        <source>The book is read: Ctrl+P puts it into the form.</source>
        <translation>Книга прочитана: Ctrl+P вносит её в форму.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>color</source>
        <translation>цвет</translation>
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
        <translation>обработан</translation>
    </message>
    <message>
        <source>Author or editor</source>
        <translation>Автор или редактор</translation>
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
        <translation>и др.</translation>
    </message>
    <message>
        <source>Publication date</source>
        <translation>Год издания</translation>
    </message>
    <message>
        <source>year</source>
        <translation>год</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Число страниц</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Издательство</translation>
    </message>
    <message>
        <source>Edition</source>
        <translation>Издание</translation>
    </message>
    <message>
        <source>Example: MCat</source>
        <translation>Например: MCat</translation>
    </message>
    <message>
        <source>Topic code</source>
        <translation>Код темы</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Составить</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Transcription number 1</source>
        <translation>Транскрипция № 1</translation>
    </message>
    <message>
        <source>Transcription number 2</source>
        <translation>Транскрипция № 2</translation>
    </message>
    <message>
        <source>Transcription number 3</source>
        <translation>Транскрипция № 3</translation>
    </message>
    <message>
        <source>Transcription number 4</source>
        <translation>Транскрипция № 4</translation>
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
        <translation>Название:</translation>
    </message>
    <message>
        <source>year:</source>
        <translation>год:</translation>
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
        <source>and edition:</source>
        <translation>и издание:</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>code:</source>
        <translation>темы</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Длина:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Publisher</source>
        <comment>the caption beside the box, abbreviated where the language needs it</comment>
        <translation>Изд-во</translation>
    </message>
</context>
<context>
    <name>TNamingSession</name>
    <message>
        <source>Open scans</source>
        <translation>Открыть сканы</translation>
    </message>
    <message>
        <source>Scans (*.djvu *.djv *.pdf *.tif *.tiff *.jpg *.jpeg *.png);;DjVu (*.djvu *.djv);;PDF (*.pdf);;TIFF (*.tif *.tiff);;Images (*.jpg *.jpeg *.png *.tif *.tiff);;All files (*)</source>
        <translation>Сканы (*.djvu *.djv *.pdf *.tif *.tiff *.jpg *.jpeg *.png);;DjVu (*.djvu *.djv);;PDF (*.pdf);;TIFF (*.tif *.tiff);;Изображения (*.jpg *.jpeg *.png *.tif *.tiff);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>TakeNote</name>
    <message>
        <source>The page seems to be in %1: the book&apos;s language is set to it.</source>
        <translation>Похоже, язык страницы — %1; он выбран языком книги.</translation>
    </message>
    <message>
        <source>The page seems to be in %1; the book&apos;s language is not.</source>
        <translation>Похоже, язык страницы — %1, а языком книги выбран другой.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is kept as printed: whether it is in the nominative cannot be told.</source>
        <translation>«%1» оставлено как напечатано: стоит ли оно в именительном падеже, определить нельзя.</translation>
    </message>
    <message>
        <source>The page seems to be in %1, and the book is not: nothing was taken. Choose the book&apos;s language first.</source>
        <translation>Похоже, язык страницы — %1, а язык книги другой: ничего не взято. Сначала выберите язык книги.</translation>
    </message>
    <message>
        <source>Every field of the names holds one already: nothing was taken.</source>
        <translation>Все поля имён уже заполнены: ничего не взято.</translation>
    </message>
    <message>
        <source>The text taken from the page holds nothing for this field.</source>
        <translation>В тексте, взятом со страницы, нет ничего для этого поля.</translation>
    </message>
    <message numerus="yes">
        <source>Names left out: %n. The form holds four; &quot;and others&quot; is ticked.</source>
        <translation>
            <numerusform>Не вошло имён: %n. В форме их четыре; отмечено «и др.».</numerusform>
            <numerusform>Не вошло имён: %n. В форме их четыре; отмечено «и др.».</numerusform>
            <numerusform>Не вошло имён: %n. В форме их четыре; отмечено «и др.».</numerusform>
        </translation>
    </message>
</context>
</TS>
