<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>CalendarSync</name>
    <message>
        <source>Could not store the downloaded events. Nothing was imported.</source>
        <translation>Не вдалося зберегти завантажені події. Нічого не імпортовано.</translation>
    </message>
    <message>
        <source>Could not clear the calendar sync links. Nothing was changed.</source>
        <translation>Не вдалося очистити зв&apos;язки синхронізації календаря. Нічого не змінено.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Без назви)</translation>
    </message>
    <message>
        <source>Could not record the calendar links. Nothing was uploaded.</source>
        <translation>Не вдалося записати зв&apos;язки календаря. Нічого не вивантажено.</translation>
    </message>
</context>
<context>
    <name>CalendarSyncSettings</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Не вдається записати файл %1.</translation>
    </message>
    <message>
        <source>The file %1 is malformed.</source>
        <translation>Файл %1 пошкоджено.</translation>
    </message>
    <message>
        <source>No system keyring is available, so Larkspan keeps the calendar secrets and sign-ins only until it is closed.</source>
        <translation>Системне сховище ключів недоступне, тому Larkspan зберігає секрети й входи календаря лише до свого закриття.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Copied item (no children)</source>
        <translation>Елемент скопійовано (без підпунктів)</translation>
    </message>
    <message>
        <source>Copied %1 item(s) as CSV</source>
        <translation>Скопійовано як CSV елементів: %1</translation>
    </message>
    <message>
        <source>Copied %1 item(s) with columns</source>
        <translation>Скопійовано зі стовпцями елементів: %1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>Не вдається записати файл:
%1

Наявний файл із такою назвою залишено без змін.</translation>
    </message>
    <message>
        <source>Cut Items</source>
        <translation>Вирізати елементи</translation>
    </message>
    <message>
        <source>Cut Items entirely from file (all Views)?</source>
        <translation>Вирізати елементи з файлу повністю (з усіх подань)?</translation>
    </message>
    <message>
        <source>Could not paste items. No items were pasted.</source>
        <translation>Не вдалося вставити елементи. Нічого не вставлено.</translation>
    </message>
    <message>
        <source>Pasted items; skipped %1 field values without a unique compatible destination field.</source>
        <translation>Елементи вставлено; пропущено значень полів без єдиного сумісного поля призначення: %1.</translation>
    </message>
    <message>
        <source>Pasted items with column values</source>
        <translation>Елементи вставлено зі значеннями стовпців</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Pasted %1 items from OPML</source>
        <translation>Вставлено елементів з OPML: %1</translation>
    </message>
</context>
<context>
    <name>CsvImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <translation>Майстер імпорту</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the delimiter that separates your fields.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Виберіть роздільник, що відокремлює поля.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Роздільник</translation>
    </message>
    <message>
        <source>Comma  ,</source>
        <translation>Кома  ,</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляція</translation>
    </message>
    <message>
        <source>Semicolon  ;</source>
        <translation>Крапка з комою  ;</translation>
    </message>
    <message>
        <source>Pipe  |</source>
        <translation>Вертикальна риска  |</translation>
    </message>
    <message>
        <source>Fixed Width — set column breaks on next page</source>
        <translation>Фіксована ширина — межі стовпців задаються на наступній сторінці</translation>
    </message>
    <message>
        <source>First row contains column headers</source>
        <translation>Перший рядок містить заголовки стовпців</translation>
    </message>
    <message>
        <source>File preview:</source>
        <translation>Попередній перегляд файлу:</translation>
    </message>
    <message>
        <source>Click to add break, double-click to delete, drag to move.  Right-click for auto-detect.</source>
        <translation>Клацніть, щоб додати межу, двічі клацніть, щоб видалити, перетягніть, щоб перемістити.  Клацніть правою кнопкою для автовизначення.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Preview — verify your columns look correct.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Попередній перегляд — перевірте, чи правильні стовпці.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Назад</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Далі &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Стовпець %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>Open Web Page</source>
        <translation>Відкрити вебсторінку</translation>
    </message>
    <message>
        <source>The web page could not be opened: no web browser answered. Copy its address to open it elsewhere:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Не вдалося відкрити вебсторінку: жоден браузер не відповів. Скопіюйте її адресу, щоб відкрити деінде:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>SBOM</source>
        <translation>SBOM</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>Copy &amp;Diagnostics</source>
        <translation>Копіювати &amp;діагностику</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>DialogAddAppt</name>
    <message>
        <source>Every %1 days</source>
        <translation>Кожні %1 дн.</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>Кожні %1 тиж.: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>Щотижня: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Кожні %1 міс.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Щомісяця</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>Кожні %1 міс. (за днем тижня)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>Щомісяця (за днем тижня)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>Кожні %1 міс. (робочий день)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>Щомісяця (робочий день)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Кожні %1 р.</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Щороку</translation>
    </message>
    <message>
        <source> until %1</source>
        <translation> до %1</translation>
    </message>
    <message>
        <source>Add Appointment</source>
        <translation>Додати зустріч</translation>
    </message>
    <message>
        <source>Change Date:</source>
        <translation>Змінити дату:</translation>
    </message>
    <message>
        <source>*** TIME CONFLICT ***</source>
        <translation>*** КОНФЛІКТ ЧАСУ ***</translation>
    </message>
    <message>
        <source>Change Time:</source>
        <translation>Змінити час:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Tickler...</source>
        <translation>Справа...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Recur...</source>
        <translation>Повтор...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>The end time must be after the start time.</source>
        <translation>Час завершення має бути пізнішим за час початку.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>Повторення має закінчуватися після першої зустрічі.</translation>
    </message>
</context>
<context>
    <name>DialogAddByForm</name>
    <message>
        <source>Add by Form</source>
        <translation>Додати за формою</translation>
    </message>
    <message>
        <source>Add a new item, specifying folders and column values.</source>
        <translation>Додати новий елемент, вказавши теки та значення стовпців.</translation>
    </message>
    <message>
        <source>&amp;Name (Last, First):</source>
        <translation>&amp;Ім&apos;я (прізвище, ім&apos;я):</translation>
    </message>
    <message>
        <source>Enter item text...</source>
        <translation>Введіть текст елемента...</translation>
    </message>
    <message>
        <source>Click below to specify folders and column values for item</source>
        <translation>Клацніть нижче, щоб вказати теки та значення стовпців для елемента</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>Add to active View</source>
        <translation>Додати до активного подання</translation>
    </message>
    <message>
        <source>Based on &amp;Last</source>
        <translation>На основі &amp;попереднього</translation>
    </message>
    <message>
        <source>Add As S&amp;ub</source>
        <translation>Додати як &amp;підпункт</translation>
    </message>
    <message>
        <source>Clear Current &amp;Value</source>
        <translation>Очистити поточне &amp;значення</translation>
    </message>
    <message>
        <source>Clear &amp;All Values</source>
        <translation>Очистити &amp;всі значення</translation>
    </message>
    <message>
        <source>Add by Form: %1</source>
        <translation>Додати за формою: %1</translation>
    </message>
    <message>
        <source>Apply Form: %1</source>
        <translation>Застосувати форму: %1</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Застосувати</translation>
    </message>
    <message>
        <source>[x] Based on &amp;Last</source>
        <translation>[x] На основі &amp;попереднього</translation>
    </message>
    <message>
        <source>Could not add the item. Nothing was changed.</source>
        <translation>Не вдалося додати елемент. Нічого не змінено.</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>Один із зачеплених елементів заблоковано — спершу розблокуйте його</translation>
    </message>
    <message>
        <source>Could not apply the form. Nothing was changed.</source>
        <translation>Не вдалося застосувати форму. Нічого не змінено.</translation>
    </message>
</context>
<context>
    <name>DialogAddMulti</name>
    <message>
        <source>Add Multi-Day Appointment</source>
        <translation>Додати багатоденну зустріч</translation>
    </message>
    <message>
        <source>Multi-day appointments are shown in the Tickler Section.</source>
        <translation>Багатоденні зустрічі показуються в розділі справ.</translation>
    </message>
    <message>
        <source>Beginning:</source>
        <translation>Початок:</translation>
    </message>
    <message>
        <source>Ending:</source>
        <translation>Кінець:</translation>
    </message>
    <message>
        <source>Appointment Text:</source>
        <translation>Текст зустрічі:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Jump to Notes</source>
        <translation>Перейти до нотаток</translation>
    </message>
    <message>
        <source>The ending date must not be before the beginning date.</source>
        <translation>Дата завершення не може бути раніше за дату початку.</translation>
    </message>
</context>
<context>
    <name>DialogAddRelatedDate</name>
    <message>
        <source>Add Related Date</source>
        <translation>Додати пов&apos;язану дату</translation>
    </message>
    <message>
        <source>Related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Пов&apos;язано з: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Опис:</translation>
    </message>
    <message>
        <source>e.g. Book flight, Hotel check-in</source>
        <translation>напр., Забронювати квиток, Заселення в готель</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>9:00 AM</source>
        <translation>9:00</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>10:00 AM</source>
        <translation>10:00</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Нотатки:</translation>
    </message>
    <message>
        <source>Transport, location, or other details</source>
        <translation>Транспорт, місце або інші подробиці</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Edit Related Date</source>
        <translation>Змінити пов&apos;язану дату</translation>
    </message>
</context>
<context>
    <name>DialogAddTickler</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>За 1 день</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>За 2 дні</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>За 3 дні</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>За 5 днів</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>За 1 тиждень</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>За 2 тижні</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>За 3 тижні</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>За 30 днів</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>За 60 днів</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>За 90 днів</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>За 120 днів</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>Доки не позначено як виконане</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>Через 1 день</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>Через 2 дні</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>Через 3 дні</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>Через 5 днів</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>Через 1 тиждень</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>Через 2 тижні</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>Через 3 тижні</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>Через 30 днів</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>Через 60 днів</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>Через 90 днів</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>Через 120 днів</translation>
    </message>
    <message>
        <source>Add Tickler Item</source>
        <translation>Додати справу</translation>
    </message>
    <message>
        <source>Add Tickler For:</source>
        <translation>Додати справу для:</translation>
    </message>
    <message>
        <source>Tickler Text</source>
        <translation>Текст справи</translation>
    </message>
    <message>
        <source>Advance Warning:</source>
        <translation>Попередження заздалегідь:</translation>
    </message>
    <message>
        <source>(Begin showing in Calendar)</source>
        <translation>(Почати показ у календарі)</translation>
    </message>
    <message>
        <source>Carry Forward:</source>
        <translation>Переносити далі:</translation>
    </message>
    <message>
        <source>Type of Tickler (Add to which Folder ):</source>
        <translation>Тип справи (до якої теки додати):</translation>
    </message>
    <message>
        <source>Item&apos;s Calendar Tickler Options</source>
        <translation>Параметри справи елемента в календарі</translation>
    </message>
    <message>
        <source>Tickler Date:</source>
        <translation>Дата справи:</translation>
    </message>
</context>
<context>
    <name>DialogAlarmNotify</name>
    <message>
        <source>Alarm</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alarm!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Нагадування!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Item: %1</source>
        <translation>Елемент: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Заплановано: %1</translation>
    </message>
    <message>
        <source>Snooze for:</source>
        <translation>Відкласти на:</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 хвилин</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 хвилин</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 хвилин</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 хвилин</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 годину</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 години</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 години</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Відкласти</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>&amp;Перейти до елемента</translation>
    </message>
</context>
<context>
    <name>DialogArchive</name>
    <message>
        <source>Archive Appointments and Ticklers</source>
        <translation>Архівувати зустрічі та справи</translation>
    </message>
    <message>
        <source>Archive items that match:</source>
        <translation>Архівувати елементи, що відповідають:</translation>
    </message>
    <message>
        <source>Date folder values &amp;before:</source>
        <translation>Значення тек дат &amp;до:</translation>
    </message>
    <message>
        <source>Completed (checked) &amp;items</source>
        <translation>Виконані (позначені) &amp;елементи</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Archive to file:</source>
        <translation>Архівувати до файлу:</translation>
    </message>
    <message>
        <source>&amp;Delete archived items from active file</source>
        <translation>&amp;Видалити заархівовані елементи з активного файлу</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Archive As</source>
        <translation>Архівувати як</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;All Files (*)</source>
        <translation>База даних Larkspan(*.lkb);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архівувати</translation>
    </message>
    <message>
        <source>Please specify a destination file.</source>
        <translation>Вкажіть файл призначення.</translation>
    </message>
</context>
<context>
    <name>DialogCalcSum</name>
    <message>
        <source>Calculate Sum</source>
        <translation>Обчислити суму</translation>
    </message>
    <message>
        <source>Items to Calculate:</source>
        <translation>Елементи для обчислення:</translation>
    </message>
    <message>
        <source>Selected items only</source>
        <translation>Лише виділені елементи</translation>
    </message>
    <message>
        <source>All items in view</source>
        <translation>Усі елементи подання</translation>
    </message>
    <message>
        <source>All items in opened file</source>
        <translation>Усі елементи відкритого файлу</translation>
    </message>
    <message>
        <source>Type of sum:</source>
        <translation>Тип суми:</translation>
    </message>
    <message>
        <source>Sum the value of</source>
        <translation>Підсумувати значення</translation>
    </message>
    <message>
        <source>for each item</source>
        <translation>для кожного елемента</translation>
    </message>
    <message>
        <source>For each item, multiply then add up the results</source>
        <translation>Для кожного елемента перемножити, потім додати результати</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints:&lt;/b&gt;&lt;ul style=&apos;margin-top:2px; margin-bottom:2px;&apos;&gt;&lt;li&gt;Checkmark columns produce a count.&lt;/li&gt;&lt;li&gt;Appointment and Date columns add up hours and minutes.&lt;/li&gt;&lt;li&gt;Other columns (e.g., popup and text) add up only actual numeric values.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;Підказки:&lt;/b&gt;&lt;ul style=&apos;margin-top:2px; margin-bottom:2px;&apos;&gt;&lt;li&gt;Стовпці позначок дають кількість.&lt;/li&gt;&lt;li&gt;Стовпці зустрічей і дат додають години й хвилини.&lt;/li&gt;&lt;li&gt;Інші стовпці (наприклад, списки вибору й текст) додають лише справжні числові значення.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>Додати до подання рядок «Підсумки» (наприклад, для друку)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(Цей елемент можна будь-коли видалити)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>&amp;Обчислити</translation>
    </message>
    <message>
        <source>No columns</source>
        <translation>Немає стовпців</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Немає елементів</translation>
    </message>
    <message>
        <source>the view</source>
        <translation>подання</translation>
    </message>
    <message>
        <source>Sum of &apos;%1&apos; is %2.</source>
        <translation>Сума «%1» дорівнює %2.</translation>
    </message>
    <message>
        <source>Could not add the totals item. Nothing was changed.</source>
        <translation>Не вдалося додати елемент підсумків. Нічого не змінено.</translation>
    </message>
</context>
<context>
    <name>DialogCalendarSync</name>
    <message>
        <source>Sync Calendar</source>
        <translation>Синхронізувати календар</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Календар</translation>
    </message>
    <message>
        <source>Office 365 / Outlook</source>
        <translation>Office 365 / Outlook</translation>
    </message>
    <message>
        <source>Apple iCloud</source>
        <translation>Apple iCloud</translation>
    </message>
    <message>
        <source>Primary calendar</source>
        <translation>Основний календар</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Постачальник:</translation>
    </message>
    <message>
        <source>Google calendar:</source>
        <translation>Календар Google:</translation>
    </message>
    <message>
        <source>Sync Direction</source>
        <translation>Напрямок синхронізації</translation>
    </message>
    <message>
        <source>Download from provider</source>
        <translation>Завантажити від постачальника</translation>
    </message>
    <message>
        <source>Upload to provider</source>
        <translation>Вивантажити до постачальника</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Двостороння синхронізація</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Наступні 7 днів</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>Наступні 30 днів</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>Наступні 90 днів</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Цей місяць</translation>
    </message>
    <message>
        <source>All future events</source>
        <translation>Усі майбутні події</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Діапазон дат:</translation>
    </message>
    <message>
        <source>Run automatically while this file is open</source>
        <translation>Запускати автоматично, поки цей файл відкрито</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> хв</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Кожні:</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>&amp;Синхронізувати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (основний)</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (лише читання)</translation>
    </message>
</context>
<context>
    <name>DialogCharacterFormat</name>
    <message>
        <source>Character</source>
        <translation>Символи</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Шрифт:</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>&amp;Накреслення:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Розмір:</translation>
    </message>
    <message>
        <source>&amp;Writing System:</source>
        <translation>Система &amp;письма:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Будь-яка</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Ефекти</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Підкреслений</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Закреслений</translation>
    </message>
    <message>
        <source>Su&amp;perscript</source>
        <translation>&amp;Верхній індекс</translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <translation>&amp;Нижній індекс</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Колір:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Колір шрифту</translation>
    </message>
</context>
<context>
    <name>DialogCompact</name>
    <message>
        <source>Compact Database</source>
        <translation>Стиснути базу даних</translation>
    </message>
    <message>
        <source>Current size: %1 KB</source>
        <translation>Поточний розмір: %1 КБ</translation>
    </message>
    <message>
        <source>&amp;Vacuum (reclaim unused space)</source>
        <translation>&amp;Очистити (звільнити невикористане місце)</translation>
    </message>
    <message>
        <source>&amp;Rebuild indexes</source>
        <translation>&amp;Перебудувати індекси</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>&amp;Стиснути</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Очистити журнал</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>DialogCopyNotepads</name>
    <message>
        <source>Copy Notepads</source>
        <translation>Копіювати блокноти</translation>
    </message>
    <message>
        <source>Select notepad views to copy.</source>
        <translation>Виберіть подання блокнотів для копіювання.</translation>
    </message>
    <message>
        <source>Copy Items Also</source>
        <translation>Копіювати також елементи</translation>
    </message>
    <message>
        <source>Select file to receive the copied notepad views.</source>
        <translation>Виберіть файл, до якого буде скопійовано подання блокнотів.</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Назад</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Далі &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Select Destination File</source>
        <translation>Вибір файлу призначення</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)</source>
        <translation>База даних Larkspan(*.lkb);;Шаблон Larkspan (*.lkt);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>DialogCreateAlarm</name>
    <message>
        <source>Create an Alarm</source>
        <translation>Поставити нагадування</translation>
    </message>
    <message>
        <source>Attach alarm to selected Item</source>
        <translation>Прикріпити нагадування до виділеного елемента</translation>
    </message>
    <message>
        <source>Alarm
Text:</source>
        <translation>Текст
нагадування:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Simple Alarm</source>
        <translation>Просте нагадування</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogCrossTab</name>
    <message>
        <source>Cross Tab</source>
        <translation>Перехресна таблиця</translation>
    </message>
    <message>
        <source>Row folder:</source>
        <translation>Тека рядків:</translation>
    </message>
    <message>
        <source>Col folder:</source>
        <translation>Тека стовпців:</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Value folder:</source>
        <translation>Тека значень:</translation>
    </message>
    <message>
        <source>Aggregate:</source>
        <translation>Агрегування:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>УСЬОГО</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n елемент</numerusform>
            <numerusform>%n елементи</numerusform>
            <numerusform>%n елементів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogCustomHolidays</name>
    <message>
        <source>Custom Holidays</source>
        <translation>Власні свята</translation>
    </message>
    <message>
        <source>Add your own fixed-date holidays to the calendar:</source>
        <translation>Додайте до календаря власні свята з фіксованою датою:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Місяць</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Додати</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>New Holiday</source>
        <translation>Нове свято</translation>
    </message>
</context>
<context>
    <name>DialogCustomizeMenu</name>
    <message>
        <source>Customize Menu</source>
        <translation>Налаштувати меню</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Скорочення</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Вгору</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Призначити</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Прибрати</translation>
    </message>
    <message>
        <source>Rese&amp;t All</source>
        <translation>&amp;Скинути все</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>&amp;Категорія:</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>К&amp;оманди:</translation>
    </message>
    <message>
        <source>Current &amp;Keys:</source>
        <translation>Поточні &amp;клавіші:</translation>
    </message>
    <message>
        <source>&amp;New shortcut key:</source>
        <translation>&amp;Нове клавіатурне скорочення:</translation>
    </message>
    <message>
        <source>Currently assigned to:</source>
        <translation>Зараз призначено:</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Не призначено]</translation>
    </message>
    <message>
        <source>The shortcut %1 is currently assigned to &quot;%2&quot;.</source>
        <translation>Скорочення %1 зараз призначено команді «%2».</translation>
    </message>
    <message>
        <source>Do you want to reassign it?</source>
        <translation>Призначити його заново?</translation>
    </message>
    <message>
        <source>Shortcut Conflict</source>
        <translation>Конфлікт скорочень</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Скинути всі скорочення</translation>
    </message>
    <message>
        <source>Reset all keyboard shortcuts to their defaults?</source>
        <translation>Скинути всі клавіатурні скорочення до типових?</translation>
    </message>
</context>
<context>
    <name>DialogDateFormat</name>
    <message>
        <source>Date/Time Stamp Format</source>
        <translation>Формат позначки дати й часу</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Власний:</translation>
    </message>
    <message>
        <source>Select a format for date/time stamps:</source>
        <translation>Виберіть формат позначок дати й часу:</translation>
    </message>
</context>
<context>
    <name>DialogEditNotepad</name>
    <message>
        <source>GID %1</source>
        <translation>GID %1</translation>
    </message>
    <message>
        <source>Edit Notepad: %1</source>
        <translation>Змінити блокнот: %1</translation>
    </message>
    <message>
        <source>System notepad — name cannot be changed.</source>
        <translation>Системний блокнот — назву змінити не можна.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Internal ID:</source>
        <translation>Внутрішній ідентифікатор:</translation>
    </message>
    <message>
        <source>Show in tab bar</source>
        <translation>Показувати на панелі вкладок</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Видимий:</translation>
    </message>
    <message>
        <source>%1 [System]</source>
        <translation>%1 [Системний]</translation>
    </message>
    <message>
        <source>System notepad — label set is fixed.</source>
        <translation>Системний блокнот — набір нумерації фіксований.</translation>
    </message>
    <message>
        <source>Outline Labels:</source>
        <translation>Нумерація структури:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Tab Color:</source>
        <translation>Колір вкладки:</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Вибрати колір</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Колір тла:</translation>
    </message>
    <message>
        <source>Grid Color:</source>
        <translation>Колір сітки:</translation>
    </message>
    <message>
        <source>Label Area Color:</source>
        <translation>Колір області нумерації:</translation>
    </message>
    <message>
        <source>Vertical Line Color:</source>
        <translation>Колір вертикальних ліній:</translation>
    </message>
    <message>
        <source>Notepad Folders:</source>
        <translation>Теки блокнота:</translation>
    </message>
    <message>
        <source>Column Folders:</source>
        <translation>Теки стовпців:</translation>
    </message>
    <message>
        <source>(All Items)</source>
        <translation>(Усі елементи)</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Немає)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Не задано</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>DialogExportNotepad</name>
    <message>
        <source>Export Notepad</source>
        <translation>Експортувати блокнот</translation>
    </message>
    <message>
        <source>Items To Export:</source>
        <translation>Елементи для експорту:</translation>
    </message>
    <message>
        <source>All Items in View</source>
        <translation>Усі елементи подання</translation>
    </message>
    <message>
        <source>Selected Items</source>
        <translation>Виділені елементи</translation>
    </message>
    <message>
        <source>Selected Items &amp;&amp; Subs</source>
        <translation>Виділені елементи й підпункти</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Larkspan to Larkspan</source>
        <translation>З Larkspan до Larkspan</translation>
    </message>
    <message>
        <source>Tab Delimited</source>
        <translation>З роздільником-табуляцією</translation>
    </message>
    <message>
        <source>Comma Delimited (CSV)</source>
        <translation>З роздільником-комою (CSV)</translation>
    </message>
    <message>
        <source>Export to file:</source>
        <translation>Експортувати до файлу:</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source>ANSI</source>
        <translation>ANSI</translation>
    </message>
    <message>
        <source>UTF-16</source>
        <translation>UTF-16</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>Стовпці...</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Export Columns</source>
        <translation>Стовпці експорту</translation>
    </message>
    <message>
        <source>Choose folders to export as columns:</source>
        <translation>Виберіть теки для експорту як стовпців:</translation>
    </message>
    <message>
        <source>Available folders:</source>
        <translation>Доступні теки:</translation>
    </message>
    <message>
        <source>Columns to export:</source>
        <translation>Стовпці для експорту:</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Експортувати до файлу</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;CSV Files (*.csv);;All Files (*)</source>
        <translation>Текстові файли (*.txt);;Файли CSV (*.csv);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>DialogExpressionEval</name>
    <message>
        <source>Lua Files (*.lua);;All Files (*)</source>
        <translation>Файли Lua (*.lua);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Data Viewer</source>
        <translation>Переглядач даних</translation>
    </message>
    <message>
        <source>Please input the expression to evaluate:</source>
        <translation>Введіть вираз для обчислення:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Завантажити...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>З&amp;берегти...</translation>
    </message>
    <message>
        <source>&amp;Builder...</source>
        <translation>&amp;Конструктор...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Перевірити</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>Lua engine not available</source>
        <translation>Рушій Lua недоступний</translation>
    </message>
    <message>
        <source>Load Lua Script</source>
        <translation>Завантажити скрипт Lua</translation>
    </message>
    <message>
        <source>Could not read %1: %2
The script in the editor is unchanged.</source>
        <translation>Не вдалося прочитати %1: %2
Скрипт у редакторі не змінено.</translation>
    </message>
    <message>
        <source>Save Lua Script</source>
        <translation>Зберегти скрипт Lua</translation>
    </message>
    <message>
        <source>Could not save the script to %1: %2
The script is still in the editor; any earlier file there is unchanged.</source>
        <translation>Не вдалося зберегти скрипт до %1: %2
Скрипт залишається в редакторі; наявний там файл не змінено.</translation>
    </message>
</context>
<context>
    <name>DialogFileProperties</name>
    <message>
        <source>Backups</source>
        <translation>Резервні копії</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Password protection is not available in this build yet.</source>
        <translation>Захист паролем у цій збірці поки недоступний.</translation>
    </message>
    <message>
        <source>&amp;Set Password...</source>
        <translation>&amp;Задати пароль...</translation>
    </message>
    <message>
        <source>The backup settings could not be saved.</source>
        <translation>Не вдалося зберегти параметри резервного копіювання.</translation>
    </message>
</context>
<context>
    <name>DialogFilter</name>
    <message>
        <source>New Filter</source>
        <translation>Новий фільтр</translation>
    </message>
    <message>
        <source>Filter criteria:</source>
        <translation>Умови фільтра:</translation>
    </message>
    <message>
        <source>Add &amp;Line...</source>
        <translation>Додати &amp;рядок...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Змінити...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>Add to &amp;menu</source>
        <translation>Додати до &amp;меню</translation>
    </message>
    <message>
        <source>Filter name</source>
        <translation>Назва фільтра</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogFilterLine</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Умови фільтра</translation>
    </message>
    <message>
        <source>and</source>
        <translation>і</translation>
    </message>
    <message>
        <source>or</source>
        <translation>або</translation>
    </message>
    <message>
        <source>Connector:</source>
        <translation>Сполучник:</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Текст елемента</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Стовпець:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Оператор:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Значення:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogFind</name>
    <message>
        <source>Find</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Знайти</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Регулярний вираз</translation>
    </message>
    <message>
        <source>Highlight search string</source>
        <translation>Підсвічувати шуканий рядок</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Текст не знайдено.</translation>
    </message>
</context>
<context>
    <name>DialogFindFolder</name>
    <message>
        <source>Find Folder</source>
        <translation>Знайти теку</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Шукати:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Знайти</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>З урахуванням &amp;регістру</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>Лише &amp;цілі слова</translation>
    </message>
</context>
<context>
    <name>DialogFindReplace</name>
    <message>
        <source>Find and Replace</source>
        <translation>Знайти й замінити</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Знайти</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>За&amp;мінити</translation>
    </message>
    <message>
        <source>Repl &amp;All</source>
        <translation>Замінити &amp;все</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Знайти:</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Замінити на:</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Поточне подання</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>Увесь файл</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Область:</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Текст елемента</translation>
    </message>
    <message>
        <source>Selected column</source>
        <translation>Виділений стовпець</translation>
    </message>
    <message>
        <source>Item text &amp;&amp; column values</source>
        <translation>Текст елемента й значення стовпців</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Збіг:</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Регулярний вираз</translation>
    </message>
    <message>
        <source>Find Items Matching Filter:</source>
        <translation>Знайти елементи, що відповідають фільтру:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;немає&gt;</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Текст не знайдено.</translation>
    </message>
    <message>
        <source>Invalid regular expression.</source>
        <translation>Недійсний регулярний вираз.</translation>
    </message>
    <message>
        <source>Could not replace the text. Nothing was changed.</source>
        <translation>Не вдалося замінити текст. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Replaced %1 occurrence(s).</source>
        <translation>Замін виконано: %1.</translation>
    </message>
</context>
<context>
    <name>DialogFolderPicker</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Add &gt;&gt;</source>
        <translation>Додати &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Remove</source>
        <translation>&lt;&lt; Прибрати</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
</context>
<context>
    <name>DialogFolderProperties</name>
    <message>
        <source>Checkmark / Text / Date</source>
        <translation>Позначка / текст / дата</translation>
    </message>
    <message>
        <source>Subfolder of</source>
        <translation>Підтека</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; containing item</source>
        <translation>Елемент, що містить &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cell displays:</source>
        <translation>У клітинці показується:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Немає&gt;</translation>
    </message>
    <message>
        <source>&lt;Self&gt;</source>
        <translation>&lt;Сама тека&gt;</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
</context>
<context>
    <name>DialogGlobalRules</name>
    <message>
        <source>Script Workspace</source>
        <translation>Робоча область скриптів</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Could not save the global rules. The previous rules were kept.</source>
        <translation>Не вдалося зберегти глобальні правила. Попередні правила збережено.</translation>
    </message>
</context>
<context>
    <name>DialogGoToDate</name>
    <message>
        <source>Go to Date</source>
        <translation>Перейти до дати</translation>
    </message>
</context>
<context>
    <name>DialogGoogleOAuth</name>
    <message>
        <source>Calendar Login Settings</source>
        <translation>Параметри входу до календаря</translation>
    </message>
    <message>
        <source>Enter calendar provider login settings.</source>
        <translation>Введіть параметри входу постачальника календаря.</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>Ідентифікатор клієнта:</translation>
    </message>
    <message>
        <source>Client secret:</source>
        <translation>Секрет клієнта:</translation>
    </message>
    <message>
        <source>Redirect URI:</source>
        <translation>URI переспрямування:</translation>
    </message>
    <message>
        <source>Authorized JavaScript origin:</source>
        <translation>Дозволене джерело JavaScript:</translation>
    </message>
    <message>
        <source>Office 365</source>
        <translation>Office 365</translation>
    </message>
    <message>
        <source>Use an Azure App Registration with Microsoft Graph Calendar permissions.</source>
        <translation>Використовуйте реєстрацію застосунку Azure з дозволами Microsoft Graph на календар.</translation>
    </message>
    <message>
        <source>Application/client ID:</source>
        <translation>Ідентифікатор застосунку/клієнта:</translation>
    </message>
    <message>
        <source>Apple iCloud</source>
        <translation>Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud Calendar uses CalDAV and requires an Apple app-specific password.</source>
        <translation>Календар iCloud використовує CalDAV і потребує пароля для застосунку Apple.</translation>
    </message>
    <message>
        <source>Apple ID:</source>
        <translation>Apple ID:</translation>
    </message>
    <message>
        <source>App-specific password:</source>
        <translation>Пароль для застосунку:</translation>
    </message>
    <message>
        <source>CalDAV server:</source>
        <translation>Сервер CalDAV:</translation>
    </message>
    <message>
        <source>Show secrets/passwords</source>
        <translation>Показувати секрети/паролі</translation>
    </message>
    <message>
        <source>Clear Calendar Sync &amp;Links...</source>
        <translation>Очистити &amp;зв&apos;язки синхронізації календаря...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
</context>
<context>
    <name>DialogHeaderFooter</name>
    <message>
        <source>Header and Footer</source>
        <translation>Верхній і нижній колонтитули</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Шрифт:</translation>
    </message>
    <message>
        <source>Page Header</source>
        <translation>Верхній колонтитул</translation>
    </message>
    <message>
        <source>Page Footer</source>
        <translation>Нижній колонтитул</translation>
    </message>
    <message>
        <source>Print Date in Footer</source>
        <translation>Дата друку в нижньому колонтитулі</translation>
    </message>
    <message>
        <source>Page Number in Footer</source>
        <translation>Номер сторінки в нижньому колонтитулі</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogImportLaunch</name>
    <message>
        <source>Import Launch Tools from Registry</source>
        <translation>Імпорт засобів запуску з реєстру</translation>
    </message>
    <message>
        <source>Select which Ecco Pro launch tools to import:</source>
        <translation>Виберіть засоби запуску Ecco Pro для імпорту:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Імпортувати</translation>
    </message>
    <message>
        <source>Import from Registry</source>
        <translation>Імпорт із реєстру</translation>
    </message>
    <message>
        <source>No Ecco Pro launch tools found in the registry.

Looked in:%1</source>
        <translation>У реєстрі не знайдено засобів запуску Ecco Pro.

Переглянуто:%1</translation>
    </message>
</context>
<context>
    <name>DialogInsertColumn</name>
    <message>
        <source>Insert Column</source>
        <translation>Вставити стовпець</translation>
    </message>
    <message>
        <source>Select a folder to add as a column:</source>
        <translation>Виберіть теку, яку додати як стовпець:</translation>
    </message>
    <message>
        <source>Insert Column (%1 selected)</source>
        <translation>Вставити стовпець (вибрано: %1)</translation>
    </message>
</context>
<context>
    <name>DialogItemNotAFile</name>
    <message>
        <source>Selected Item Not a File</source>
        <translation>Виділений елемент не є файлом</translation>
    </message>
    <message>
        <source>Selected Item&apos;s text is not a file name.
Choose a file to run:</source>
        <translation>Текст виділеного елемента не є назвою файлу.
Виберіть файл для запуску:</translation>
    </message>
    <message>
        <source>&amp;Replace item text with file name</source>
        <translation>&amp;Замінити текст елемента назвою файлу</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Огляд...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Choose a file to run</source>
        <translation>Вибір файлу для запуску</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>DialogLaunchTool</name>
    <message>
        <source>Define Launchable Tool</source>
        <translation>Визначити засіб запуску</translation>
    </message>
    <message>
        <source>Tool Name:</source>
        <translation>Назва засобу:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Команда:</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Launch as:</source>
        <translation>Запускати як:</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Tool Available</source>
        <translation>Доступність засобу</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Завжди</translation>
    </message>
    <message>
        <source>Based on folder</source>
        <translation>Залежно від теки</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Префікс:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Суфікс:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Містить:</translation>
    </message>
    <message>
        <source>Check Parent Item Values Also</source>
        <translation>Перевіряти також значення батьківського елемента</translation>
    </message>
    <message>
        <source>Don&apos;t Launch Tool On Double Click</source>
        <translation>Не запускати засіб подвійним клацанням</translation>
    </message>
    <message>
        <source>Toolbar Icon</source>
        <translation>Значок панелі інструментів</translation>
    </message>
    <message>
        <source>Use default icons</source>
        <translation>Типові значки</translation>
    </message>
    <message>
        <source>Use icons in file</source>
        <translation>Значки з файлу</translation>
    </message>
    <message>
        <source>Choose Icon File...</source>
        <translation>Вибрати файл значка...</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Вибір файлу</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Вибір файлу значка</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.bmp *.png);;All Files (*)</source>
        <translation>Файли значків (*.ico *.bmp *.png);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>DialogManageList</name>
    <message>
        <source>&amp;Rename:</source>
        <translation>&amp;Перейменувати:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Створити...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Змінити...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>В&amp;идалити</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Вгору</translation>
    </message>
    <message>
        <source>&amp;Dn</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>%1 (System)</source>
        <translation>%1 (системний)</translation>
    </message>
</context>
<context>
    <name>DialogMergeValues</name>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Очистити</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Перемістити</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;З:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;До:</translation>
    </message>
    <message>
        <source>&amp;Replace existing values</source>
        <translation>&amp;Замінювати наявні значення</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogMessage</name>
    <message>
        <source>Don&apos;t show this alert again</source>
        <translation>Більше не показувати це попередження</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogMoveColumn</name>
    <message>
        <source>Move Column</source>
        <translation>Перемістити стовпець</translation>
    </message>
    <message>
        <source>← Left</source>
        <translation>← Ліворуч</translation>
    </message>
    <message>
        <source>Right →</source>
        <translation>Праворуч →</translation>
    </message>
    <message>
        <source>To avoid this dialog, drag column headings with the mouse.</source>
        <translation>Щоб обійтися без цього вікна, перетягуйте заголовки стовпців мишею.</translation>
    </message>
</context>
<context>
    <name>DialogMoveDates</name>
    <message>
        <source>Move Items&apos; Dates</source>
        <translation>Перенести дати елементів</translation>
    </message>
    <message>
        <source>For all selected Items, move all dates forward or
backward:</source>
        <translation>Для всіх виділених елементів перенести всі дати вперед або
назад:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>days to each date</source>
        <translation>днів до кожної дати</translation>
    </message>
    <message>
        <source>(Negative numbers are permitted)</source>
        <translation>(Від&apos;ємні числа дозволено)</translation>
    </message>
    <message>
        <source>Count business days only</source>
        <translation>Рахувати лише робочі дні</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogMruManage</name>
    <message>
        <source>Manage Recent Files, Favorites and Startup</source>
        <translation>Керування нещодавніми файлами, обраними та запуском</translation>
    </message>
    <message>
        <source>Recent &amp; Favorites</source>
        <translation>Нещодавні й обрані</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Додати...</translation>
    </message>
    <message>
        <source>Add to Recent</source>
        <translation>Додати до нещодавніх</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Додати до обраних</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Під час запуску</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Нічого не робити</translation>
    </message>
    <message>
        <source>Open last file</source>
        <translation>Відкрити останній файл</translation>
    </message>
    <message>
        <source>Restore all active files</source>
        <translation>Відновити всі активні файли</translation>
    </message>
    <message>
        <source>Open selected files</source>
        <translation>Відкрити вибрані файли</translation>
    </message>
    <message>
        <source>Files that will open:</source>
        <translation>Файли, які буде відкрито:</translation>
    </message>
    <message>
        <source>Files to open on startup:</source>
        <translation>Файли для відкриття під час запуску:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Порядок</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>* Changes take effect on next startup</source>
        <translation>* Зміни наберуть чинності під час наступного запуску</translation>
    </message>
    <message>
        <source>Add Startup File</source>
        <translation>Додати файл запуску</translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation>(немає нещодавніх файлів)</translation>
    </message>
    <message>
        <source>(no active files saved yet)</source>
        <translation>(ще не збережено активних файлів)</translation>
    </message>
</context>
<context>
    <name>DialogNamedAlarm</name>
    <message>
        <source>Edit Named Alarm</source>
        <translation>Змінити іменоване нагадування</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Перейменувати:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Invoke Alarm at time of event</source>
        <translation>Спрацювати в час події</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Additional Alarms before event:</source>
        <translation>Додаткові нагадування до події:</translation>
    </message>
    <message>
        <source>Options &gt;&gt;</source>
        <translation>Параметри &gt;&gt;</translation>
    </message>
    <message>
        <source>Follow-Up Alarms after event:</source>
        <translation>Подальші нагадування після події:</translation>
    </message>
    <message>
        <source>Dialog Message:</source>
        <translation>Повідомлення у вікні:</translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation>Відтворити звук:</translation>
    </message>
    <message>
        <source>Launch Document/.Bat File:</source>
        <translation>Запустити документ/файл .bat:</translation>
    </message>
    <message>
        <source>Confirm Before Launch</source>
        <translation>Підтверджувати перед запуском</translation>
    </message>
    <message>
        <source>Options &lt;&lt;</source>
        <translation>Параметри &lt;&lt;</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Вибір звукового файлу</translation>
    </message>
    <message>
        <source>Sound Files (*.wav *.mp3);;All Files (*)</source>
        <translation>Звукові файли (*.wav *.mp3);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Вибір файлу</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>DialogNewGantt</name>
    <message>
        <source>Dk Red</source>
        <translation>Темно-червоний</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Dk Blue</source>
        <translation>Темно-синій</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Dk Green</source>
        <translation>Темно-зелений</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Dk Cyan</source>
        <translation>Темно-блакитний</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>Dk Magenta</source>
        <translation>Темно-пурпуровий</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпуровий</translation>
    </message>
    <message>
        <source>Dk Yellow</source>
        <translation>Темно-жовтий</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Чорний</translation>
    </message>
    <message>
        <source>Dk Gray</source>
        <translation>Темно-сірий</translation>
    </message>
    <message>
        <source>Lt Gray</source>
        <translation>Світло-сірий</translation>
    </message>
    <message>
        <source>Create New Gantt Column</source>
        <translation>Створити новий стовпець Ганта</translation>
    </message>
    <message>
        <source>Chart Range:</source>
        <translation>Діапазон діаграми:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Choose folders which best describe start and end of each
Gantt bar:</source>
        <translation>Виберіть теки, що найкраще описують початок і кінець кожної
смуги Ганта:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Початок:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Кінець:</translation>
    </message>
    <message>
        <source>Bar Color:</source>
        <translation>Колір смуги:</translation>
    </message>
    <message>
        <source>Invalid Chart Range</source>
        <translation>Недійсний діапазон діаграми</translation>
    </message>
    <message>
        <source>Please enter a valid start and end date.</source>
        <translation>Введіть дійсні дати початку й кінця.</translation>
    </message>
    <message>
        <source>The end date must be later than the start date.

Start: %1
End: %2</source>
        <translation>Дата кінця має бути пізнішою за дату початку.

Початок: %1
Кінець: %2</translation>
    </message>
</context>
<context>
    <name>DialogNewLookup</name>
    <message>
        <source>New Lookup Column</source>
        <translation>Новий стовпець-довідник</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;Заголовок:</translation>
    </message>
    <message>
        <source>Use &amp;self (items in this folder)</source>
        <translation>Використовувати &amp;саму теку (елементи цієї теки)</translation>
    </message>
    <message>
        <source>Use &amp;other folder:</source>
        <translation>Використовувати &amp;іншу теку:</translation>
    </message>
    <message>
        <source>One lookup value per line</source>
        <translation>Одне значення довідника на рядок</translation>
    </message>
    <message>
        <source>Lookup values:</source>
        <translation>Значення довідника:</translation>
    </message>
</context>
<context>
    <name>DialogNewNotepad</name>
    <message>
        <source>Notepads display the items from one or more folders.</source>
        <translation>Блокноти показують елементи з однієї або кількох тек.</translation>
    </message>
    <message>
        <source>Click on a folder to add to notepad:</source>
        <translation>Клацніть теку, щоб додати її до блокнота:</translation>
    </message>
    <message>
        <source>Folders in notepad:</source>
        <translation>Теки в блокноті:</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>Новий блокнот</translation>
    </message>
    <message>
        <source>&amp;Notepad Name:</source>
        <translation>&amp;Назва блокнота:</translation>
    </message>
    <message>
        <source>Outline &amp;Labels:</source>
        <translation>&amp;Нумерація структури:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Op&amp;tions...</source>
        <translation>&amp;Параметри...</translation>
    </message>
    <message>
        <source>New Notepad Options</source>
        <translation>Параметри нового блокнота</translation>
    </message>
    <message>
        <source>Create a new folder called &quot;%1&quot;,
to store items typed into this notepad.</source>
        <translation>Створити нову теку «%1»,
щоб зберігати елементи, введені в цей блокнот.</translation>
    </message>
    <message>
        <source>Display the items from existing folders in this notepad.</source>
        <translation>Показувати в цьому блокноті елементи з наявних тек.</translation>
    </message>
</context>
<context>
    <name>DialogNlpDate</name>
    <message>
        <source>Natural Date</source>
        <translation>Дата природною мовою</translation>
    </message>
    <message>
        <source>Type a date in natural language, e.g.:</source>
        <translation>Введіть дату природною мовою, наприклад:</translation>
    </message>
    <message>
        <source>e.g. Meeting with Bob next tuesday at 2pm</source>
        <translation>напр., Meeting with Bob next tuesday at 2pm</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>&amp;Navigate calendar to date</source>
        <translation>&amp;Перейти в календарі до дати</translation>
    </message>
    <message>
        <source>&amp;Create appointment on date</source>
        <translation>&amp;Створити зустріч на дату</translation>
    </message>
    <message>
        <source>(no date detected)</source>
        <translation>(дату не розпізнано)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Дата: %1</translation>
    </message>
    <message>
        <source>  •  Time: %1:%2</source>
        <translation>  •  Час: %1:%2</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Назва: </translation>
    </message>
</context>
<context>
    <name>DialogOfficeColor</name>
    <message>
        <source>More Colors...</source>
        <translation>Інші кольори...</translation>
    </message>
    <message>
        <source>&amp;Colors:</source>
        <translation>&amp;Кольори:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартні</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Колір:</translation>
    </message>
    <message>
        <source>Color mo&amp;del:</source>
        <translation>&amp;Модель кольору:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Червоний:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Зелений:</translation>
    </message>
    <message>
        <source>&amp;Blue:</source>
        <translation>&amp;Синій:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Взяти з екрана</translation>
    </message>
    <message>
        <source>Click then drag on screen to pick a color</source>
        <translation>Клацніть і перетягніть по екрану, щоб узяти колір</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власні</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новий</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Поточний</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>H&amp;ue:</source>
        <translation>&amp;Відтінок:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Насич.:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Яскр.:</translation>
    </message>
    <message>
        <source>Picking... (ESC to cancel)</source>
        <translation>Вибір... (Esc — скасувати)</translation>
    </message>
</context>
<context>
    <name>DialogOperationPicker</name>
    <message>
        <source>Insert Operation</source>
        <translation>Вставити операцію</translation>
    </message>
    <message>
        <source>Search operations</source>
        <translation>Пошук операцій</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>Усі операції</translation>
    </message>
    <message>
        <source>Show advanced API operations</source>
        <translation>Показувати розширені операції API</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операція</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Duration %1 hr %2 min</source>
        <translation>Тривалість %1 год %2 хв</translation>
    </message>
    <message>
        <source>Duration %1 hours</source>
        <translation>Тривалість %1 год</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайська</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французька</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Іврит</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японська</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейська</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальська</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Іспанська</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Off (no dictionary)</source>
        <translation>Вимкнено (немає словника)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервне копіювання</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Відображення</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Підказки</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Правопис</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>Скрипти</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>PhoneBook</source>
        <translation>Телефонна книга</translation>
    </message>
    <message>
        <source>Language *</source>
        <translation>Мова *</translation>
    </message>
    <message>
        <source>On Startup *</source>
        <translation>Під час запуску *</translation>
    </message>
    <message>
        <source>Start minimized *</source>
        <translation>Запускати згорнутим *</translation>
    </message>
    <message>
        <source>System Tray</source>
        <translation>Системний лоток</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Показувати значок у лотку</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Згортати до лотка</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Закривати до лотка</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>Режим USB</translation>
    </message>
    <message>
        <source>Installed Mode</source>
        <translation>Режим встановлення</translation>
    </message>
    <message>
        <source>larkspan.ini detected in the application folder</source>
        <translation>У теці програми виявлено larkspan.ini</translation>
    </message>
    <message>
        <source>Settings are stored in:</source>
        <translation>Параметри зберігаються в:</translation>
    </message>
    <message>
        <source>Open folder in Explorer</source>
        <translation>Відкрити теку у файловому менеджері</translation>
    </message>
    <message>
        <source>* requires restart</source>
        <translation>* потребує перезапуску</translation>
    </message>
    <message>
        <source>Backup on file close</source>
        <translation>Резервна копія під час закриття файлу</translation>
    </message>
    <message>
        <source>Auto-backup every</source>
        <translation>Автоматична резервна копія кожні</translation>
    </message>
    <message>
        <source>Auto-backup all files every …</source>
        <translation>Автоматична резервна копія всіх файлів кожні …</translation>
    </message>
    <message>
        <source> min</source>
        <translation> хв</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Зберігати</translation>
    </message>
    <message>
        <source>backup(s)</source>
        <translation>резервних копій</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Рядок стану</translation>
    </message>
    <message>
        <source>The language&apos;s own date and time</source>
        <translation>Дата й час самої мови</translation>
    </message>
    <message>
        <source>Status bar date/time:</source>
        <translation>Дата/час у рядку стану:</translation>
    </message>
    <message>
        <source>Lowercase (am/pm)</source>
        <translation>Малі літери (am/pm)</translation>
    </message>
    <message>
        <source>Single letter (A/P)</source>
        <translation>Одна літера (A/P)</translation>
    </message>
    <message>
        <source>Font Menu</source>
        <translation>Меню шрифтів</translation>
    </message>
    <message>
        <source>Arial, Times New Roman, Courier New</source>
        <translation>Arial, Times New Roman, Courier New</translation>
    </message>
    <message>
        <source>Default fonts:</source>
        <translation>Типові шрифти:</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Діалогові вікна</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Відновити всі</translation>
    </message>
    <message>
        <source>%1 dialog(s) suppressed</source>
        <translation>Приховано вікон: %1</translation>
    </message>
    <message>
        <source>No suppressed dialogs</source>
        <translation>Немає прихованих вікон</translation>
    </message>
    <message>
        <source>Folder Tooltip</source>
        <translation>Підказка теки</translation>
    </message>
    <message>
        <source>Notepad Tooltip</source>
        <translation>Підказка блокнота</translation>
    </message>
    <message>
        <source>Follow Cursor Tooltip</source>
        <translation>Підказка за курсором</translation>
    </message>
    <message>
        <source>Calendar Tooltip</source>
        <translation>Підказка календаря</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суфікс</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Тип теки</translation>
    </message>
    <message>
        <source>Folder Item Count</source>
        <translation>Кількість елементів теки</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>Перевіряти правопис під час введення</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Словник</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>No dictionary is available for Portuguese, Ukrainian, Japanese, Korean, Hebrew or Chinese. Spell checking is turned off for those.</source>
        <translation>Для португальської, української, японської, корейської, івриту та китайської словника немає. Для цих мов перевірку правопису вимкнено.</translation>
    </message>
    <message>
        <source>Script Security</source>
        <translation>Безпека скриптів</translation>
    </message>
    <message>
        <source>Allow scripts to launch external programs (lk.start)</source>
        <translation>Дозволити скриптам запускати зовнішні програми (lk.start)</translation>
    </message>
    <message>
        <source>&lt;i&gt;When off, scripts that try to run a process via &lt;b&gt;lk.start(&quot;cmd&quot;)&lt;/b&gt; are blocked. Web links (http/https/mailto) and, when this is on, programs open only after you confirm each one.&lt;br&gt;Leave this &lt;b&gt;off&lt;/b&gt; unless you trust every script in every file you open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Коли вимкнено, скрипти, що намагаються запустити процес через &lt;b&gt;lk.start(&quot;cmd&quot;)&lt;/b&gt;, блокуються. Вебпосилання (http/https/mailto) і, коли це ввімкнено, програми відкриваються лише після того, як ви підтвердите кожне.&lt;br&gt;Залишайте це &lt;b&gt;вимкненим&lt;/b&gt;, якщо не довіряєте кожному скрипту в кожному файлі, який відкриваєте.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Day Hours</source>
        <translation>Години дня</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Свята</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Параметри відображення</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Показувати номери тижнів</translation>
    </message>
    <message>
        <source>Show days/weeks/months left</source>
        <translation>Показувати, скільки лишилося днів/тижнів/місяців</translation>
    </message>
    <message>
        <source>Show Zodiac signs</source>
        <translation>Показувати знаки зодіаку</translation>
    </message>
    <message>
        <source>Show Chinese Calendar</source>
        <translation>Показувати китайський календар</translation>
    </message>
    <message>
        <source>Show Chinese Zodiac</source>
        <translation>Показувати китайський зодіак</translation>
    </message>
    <message>
        <source>Show Islamic calendar</source>
        <translation>Показувати ісламський календар</translation>
    </message>
    <message>
        <source>Show Jewish calendar</source>
        <translation>Показувати єврейський календар</translation>
    </message>
    <message>
        <source>Show Japanese calendar</source>
        <translation>Показувати японський календар</translation>
    </message>
    <message>
        <source>Start / End of Day</source>
        <translation>Початок / кінець дня</translation>
    </message>
    <message>
        <source>Start Hour:</source>
        <translation>Початкова година:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Кінець:</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>Time slot:</source>
        <translation>Часовий інтервал:</translation>
    </message>
    <message>
        <source>Time Duration:</source>
        <translation>Тривалість:</translation>
    </message>
    <message>
        <source>First Day of Week</source>
        <translation>Перший день тижня</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Понеділок</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Вівторок</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Середа</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Четвер</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>П&apos;ятниця</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Субота</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Неділя</translation>
    </message>
    <message>
        <source>Holiday Days (weekend highlighting)</source>
        <translation>Вихідні дні (виділення вихідних)</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Нд</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Немає)</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Країна:</translation>
    </message>
    <message>
        <source>Religious Holidays</source>
        <translation>Релігійні свята</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>Християнські</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Православні</translation>
    </message>
    <message>
        <source>Jewish</source>
        <translation>Юдейські</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>Ісламські</translation>
    </message>
    <message>
        <source>Hindu</source>
        <translation>Індуїстські</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>Буддійські</translation>
    </message>
    <message>
        <source>Shinto</source>
        <translation>Синтоїстські</translation>
    </message>
    <message>
        <source>Sikh</source>
        <translation>Сикхські</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Рік:</translation>
    </message>
    <message>
        <source>No holiday engine.</source>
        <translation>Немає обчислювача свят.</translation>
    </message>
    <message>
        <source>(no country)</source>
        <translation>(немає країни)</translation>
    </message>
    <message>
        <source>Holidays for %1 — %2
</source>
        <translation>Свята для %1 — %2
</translation>
    </message>
    <message>
        <source>
%1 holidays total.
</source>
        <translation>
Усього свят: %1.
</translation>
    </message>
    <message>
        <source>(no holidays found)
</source>
        <translation>(свят не знайдено)
</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook search options have been moved to&lt;br&gt;&lt;b&gt;PhoneBook Search&lt;/b&gt; (the Options button beside Search for).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Параметри пошуку телефонної книги перенесено до&lt;br&gt;&lt;b&gt;Пошук у телефонній книзі&lt;/b&gt; (кнопка «Параметри» біля «Шукати»).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook printing options have been moved to&lt;br&gt;&lt;b&gt;File &amp;gt; Print&lt;/b&gt; (when printing a PhoneBook view).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Параметри друку телефонної книги перенесено до&lt;br&gt;&lt;b&gt;Файл &amp;gt; Друк&lt;/b&gt; (під час друку подання телефонної книги).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Theme Colors</source>
        <translation>Кольори теми</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Тло:</translation>
    </message>
    <message>
        <source>Toolbar Buttons:</source>
        <translation>Кнопки панелі інструментів:</translation>
    </message>
    <message>
        <source>Borders, Hover:</source>
        <translation>Рамки, наведення:</translation>
    </message>
    <message>
        <source>Active/Selected:</source>
        <translation>Активне/виділене:</translation>
    </message>
    <message>
        <source>Tooltip Background:</source>
        <translation>Тло підказки:</translation>
    </message>
    <message>
        <source>Editor (bg):</source>
        <translation>Редактор (тло):</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Disabled Text:</source>
        <translation>Неактивний текст:</translation>
    </message>
    <message>
        <source>Selection &amp; Chrome</source>
        <translation>Виділення й оформлення</translation>
    </message>
    <message>
        <source>Selection (bg):</source>
        <translation>Виділення (тло):</translation>
    </message>
    <message>
        <source>Selection (font):</source>
        <translation>Виділення (шрифт):</translation>
    </message>
    <message>
        <source>Disabled Field (bg):</source>
        <translation>Неактивне поле (тло):</translation>
    </message>
    <message>
        <source>Drag Bar (font):</source>
        <translation>Смуга перетягування (шрифт):</translation>
    </message>
    <message>
        <source>Notepad Tab Colors</source>
        <translation>Кольори вкладок блокнотів</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>Колір 1:</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>Колір 2:</translation>
    </message>
    <message>
        <source>Color 3:</source>
        <translation>Колір 3:</translation>
    </message>
    <message>
        <source>Color 4:</source>
        <translation>Колір 4:</translation>
    </message>
    <message>
        <source>Background (bg):</source>
        <translation>Тло (тло):</translation>
    </message>
    <message>
        <source>Day View (bg):</source>
        <translation>Подання дня (тло):</translation>
    </message>
    <message>
        <source>Tickler (bg):</source>
        <translation>Справи (тло):</translation>
    </message>
    <message>
        <source>Week View (bg):</source>
        <translation>Подання тижня (тло):</translation>
    </message>
    <message>
        <source>Month View (bg):</source>
        <translation>Подання місяця (тло):</translation>
    </message>
    <message>
        <source>Today (bg):</source>
        <translation>Сьогодні (тло):</translation>
    </message>
    <message>
        <source>Selected Day (bg):</source>
        <translation>Вибраний день (тло):</translation>
    </message>
    <message>
        <source>Days with Items (bg):</source>
        <translation>Дні з елементами (тло):</translation>
    </message>
    <message>
        <source>Out-of-month (bg):</source>
        <translation>Поза місяцем (тло):</translation>
    </message>
    <message>
        <source>Weekend (bg):</source>
        <translation>Вихідні (тло):</translation>
    </message>
    <message>
        <source>Weekend (font):</source>
        <translation>Вихідні (шрифт):</translation>
    </message>
    <message>
        <source>Holiday (font):</source>
        <translation>Свято (шрифт):</translation>
    </message>
    <message>
        <source>Current Time Marker (font):</source>
        <translation>Позначка поточного часу (шрифт):</translation>
    </message>
    <message>
        <source>Busy Bar (font):</source>
        <translation>Смуга зайнятості (шрифт):</translation>
    </message>
    <message>
        <source>On-the-Hour Line (font):</source>
        <translation>Лінія повної години (шрифт):</translation>
    </message>
    <message>
        <source>Half-Hour Line (font):</source>
        <translation>Лінія півгодини (шрифт):</translation>
    </message>
    <message>
        <source>Untimed Appointment (font):</source>
        <translation>Зустріч без часу (шрифт):</translation>
    </message>
    <message>
        <source>Hebrew Calendar (font):</source>
        <translation>Єврейський календар (шрифт):</translation>
    </message>
    <message>
        <source>Islamic Calendar (font):</source>
        <translation>Ісламський календар (шрифт):</translation>
    </message>
    <message>
        <source>Japanese Calendar (font):</source>
        <translation>Японський календар (шрифт):</translation>
    </message>
    <message>
        <source>Month Sidebar Bar (font):</source>
        <translation>Смуга бічної панелі місяця (шрифт):</translation>
    </message>
    <message>
        <source>PhoneBook (bg):</source>
        <translation>Телефонна книга (тло):</translation>
    </message>
    <message>
        <source>PhoneBook Card (bg):</source>
        <translation>Картка телефонної книги (тло):</translation>
    </message>
    <message>
        <source>Outline / Grid</source>
        <translation>Структура / сітка</translation>
    </message>
    <message>
        <source>Outline (bg):</source>
        <translation>Структура (тло):</translation>
    </message>
    <message>
        <source>Folder Tree (bg):</source>
        <translation>Дерево тек (тло):</translation>
    </message>
    <message>
        <source>List Alternate Row (bg):</source>
        <translation>Чергування рядків списку (тло):</translation>
    </message>
    <message>
        <source>Alert Icon (font):</source>
        <translation>Значок попередження (шрифт):</translation>
    </message>
    <message>
        <source>Marked Item Dot (font):</source>
        <translation>Крапка позначеного елемента (шрифт):</translation>
    </message>
    <message>
        <source>Label Separator (font):</source>
        <translation>Роздільник нумерації (шрифт):</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background&lt;/b&gt;</source>
        <translation>&lt;b&gt;Тло&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground&lt;/b&gt;</source>
        <translation>&lt;b&gt;Передній план&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Reset All to Defaults</source>
        <translation>Скинути все до типового</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Вибрати колір</translation>
    </message>
</context>
<context>
    <name>DialogOutlineLabels</name>
    <message>
        <source>Level %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Edit Outline Labels</source>
        <translation>Змінити нумерацію структури</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префікс</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суфікс</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Накреслення</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Відступ</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>Накопичувальна</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;немає&gt;</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Sample item text</source>
        <translation>Зразок тексту елемента</translation>
    </message>
    <message>
        <source>Apply this row to all levels</source>
        <translation>Застосувати цей рядок до всіх рівнів</translation>
    </message>
    <message>
        <source>1, 2, 3, 4</source>
        <translation>1, 2, 3, 4</translation>
    </message>
    <message>
        <source>i, ii, iii</source>
        <translation>i, ii, iii</translation>
    </message>
    <message>
        <source>I, II, III</source>
        <translation>I, II, III</translation>
    </message>
    <message>
        <source>a, b, c</source>
        <translation>a, b, c</translation>
    </message>
    <message>
        <source>A, B, C</source>
        <translation>A, B, C</translation>
    </message>
</context>
<context>
    <name>DialogOutlineStyles</name>
    <message>
        <source>(default)</source>
        <translation>(типовий)</translation>
    </message>
    <message>
        <source>1. Project Kickoff</source>
        <translation>1. Початок проєкту</translation>
    </message>
    <message>
        <source>1.1. Goals and success metrics</source>
        <translation>1.1. Цілі та показники успіху</translation>
    </message>
    <message>
        <source>1.1.1. Revenue target by Q4</source>
        <translation>1.1.1. Цільовий дохід до IV кварталу</translation>
    </message>
    <message>
        <source>1.1.1.1. Regional breakdown</source>
        <translation>1.1.1.1. Розподіл за регіонами</translation>
    </message>
    <message>
        <source>1.1.1.1.1. North America</source>
        <translation>1.1.1.1.1. Північна Америка</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1. United States</source>
        <translation>1.1.1.1.1.1. Сполучені Штати</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1. West coast</source>
        <translation>1.1.1.1.1.1.1. Західне узбережжя</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1. San Francisco office</source>
        <translation>1.1.1.1.1.1.1.1. Офіс у Сан-Франциско</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1.1. Team leads</source>
        <translation>1.1.1.1.1.1.1.1.1. Керівники команд</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>Стилі структури</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рівень</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Підкреслений</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Зразок</translation>
    </message>
    <message>
        <source>Level %1 Color</source>
        <translation>Колір рівня %1</translation>
    </message>
</context>
<context>
    <name>DialogPageSetup</name>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Letter, 8,5 x 11 дюйм.</translation>
    </message>
    <message>
        <source>Legal, 8.5 x 14 in.</source>
        <translation>Legal, 8,5 x 14 дюйм.</translation>
    </message>
    <message>
        <source>Tabloid, 11 x 17 in.</source>
        <translation>Tabloid, 11 x 17 дюйм.</translation>
    </message>
    <message>
        <source>Ledger, 17 x 11 in.</source>
        <translation>Ledger, 17 x 11 дюйм.</translation>
    </message>
    <message>
        <source>Statement, 5.5 x 8.5 in.</source>
        <translation>Statement, 5,5 x 8,5 дюйм.</translation>
    </message>
    <message>
        <source>Executive, 7.25 x 10.5 in.</source>
        <translation>Executive, 7,25 x 10,5 дюйм.</translation>
    </message>
    <message>
        <source>Half Letter, 5.5 x 8.5 in.</source>
        <translation>Half Letter, 5,5 x 8,5 дюйм.</translation>
    </message>
    <message>
        <source>A3, 297 x 420 mm</source>
        <translation>A3, 297 x 420 мм</translation>
    </message>
    <message>
        <source>A4, 210 x 297 mm</source>
        <translation>A4, 210 x 297 мм</translation>
    </message>
    <message>
        <source>A5, 148 x 210 mm</source>
        <translation>A5, 148 x 210 мм</translation>
    </message>
    <message>
        <source>A6, 105 x 148 mm</source>
        <translation>A6, 105 x 148 мм</translation>
    </message>
    <message>
        <source>B4, 250 x 353 mm</source>
        <translation>B4, 250 x 353 мм</translation>
    </message>
    <message>
        <source>B5, 176 x 250 mm</source>
        <translation>B5, 176 x 250 мм</translation>
    </message>
    <message>
        <source>JIS B4, 257 x 364 mm</source>
        <translation>JIS B4, 257 x 364 мм</translation>
    </message>
    <message>
        <source>JIS B5, 182 x 257 mm</source>
        <translation>JIS B5, 182 x 257 мм</translation>
    </message>
    <message>
        <source>Envelope #10, 4.125 x 9.5 in.</source>
        <translation>Конверт #10, 4,125 x 9,5 дюйм.</translation>
    </message>
    <message>
        <source>Envelope #9, 3.875 x 8.875 in.</source>
        <translation>Конверт #9, 3,875 x 8,875 дюйм.</translation>
    </message>
    <message>
        <source>Envelope DL, 110 x 220 mm</source>
        <translation>Конверт DL, 110 x 220 мм</translation>
    </message>
    <message>
        <source>Envelope C5, 162 x 229 mm</source>
        <translation>Конверт C5, 162 x 229 мм</translation>
    </message>
    <message>
        <source>Envelope Monarch, 3.875 x 7.5 in.</source>
        <translation>Конверт Monarch, 3,875 x 7,5 дюйм.</translation>
    </message>
    <message>
        <source>Filofax Personal, 95 x 171 mm</source>
        <translation>Filofax Personal, 95 x 171 мм</translation>
    </message>
    <message>
        <source>Filofax Pocket, 81 x 120 mm</source>
        <translation>Filofax Pocket, 81 x 120 мм</translation>
    </message>
    <message>
        <source>Filofax Mini, 67 x 105 mm</source>
        <translation>Filofax Mini, 67 x 105 мм</translation>
    </message>
    <message>
        <source>Folio, 8.5 x 13 in.</source>
        <translation>Folio, 8,5 x 13 дюйм.</translation>
    </message>
    <message>
        <source>Quarto, 8 x 10 in.</source>
        <translation>Quarto, 8 x 10 дюйм.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власний</translation>
    </message>
    <message>
        <source>1 x 1 (Full page)</source>
        <translation>1 x 1 (уся сторінка)</translation>
    </message>
    <message>
        <source>2 x 1 (2-up)</source>
        <translation>2 x 1 (2 на сторінці)</translation>
    </message>
    <message>
        <source>Avery 5160/5260 (1x2⅝&quot;, 30/sht)</source>
        <translation>Avery 5160/5260 (1x2⅝&quot;, 30/арк.)</translation>
    </message>
    <message>
        <source>Avery 5161/5261 (1x4&quot;, 20/sht)</source>
        <translation>Avery 5161/5261 (1x4&quot;, 20/арк.)</translation>
    </message>
    <message>
        <source>Avery 5162/5262 (1⅓x4&quot;, 14/sht)</source>
        <translation>Avery 5162/5262 (1⅓x4&quot;, 14/арк.)</translation>
    </message>
    <message>
        <source>Avery 5163 Shipping (2x4&quot;, 10/sht)</source>
        <translation>Avery 5163 для відправлень (2x4&quot;, 10/арк.)</translation>
    </message>
    <message>
        <source>Avery 5164 Shipping (3⅓x4&quot;, 6/sht)</source>
        <translation>Avery 5164 для відправлень (3⅓x4&quot;, 6/арк.)</translation>
    </message>
    <message>
        <source>Avery 5267 Return (½x1¾&quot;, 80/sht)</source>
        <translation>Avery 5267 зворотна адреса (½x1¾&quot;, 80/арк.)</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Параметри сторінки</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Edit Settings For</source>
        <translation>Змінити параметри для</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Розмір сторінки</translation>
    </message>
    <message>
        <source>Page margins</source>
        <translation>Поля сторінки</translation>
    </message>
    <message>
        <source>Print areas</source>
        <translation>Області друку</translation>
    </message>
    <message>
        <source>Envelope address positions</source>
        <translation>Розташування адрес на конверті</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Папір</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжкова</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомна</translation>
    </message>
    <message>
        <source>Enable envelope addresses</source>
        <translation>Увімкнути адреси на конверті</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Розмір:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ширина:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Висота:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Орієнтація:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Угорі:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Ліворуч:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Праворуч:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Унизу:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source># Across:</source>
        <translation>Кількість у ширину:</translation>
    </message>
    <message>
        <source># Down:</source>
        <translation>Кількість у висоту:</translation>
    </message>
    <message>
        <source>Col. spacing:</source>
        <translation>Інтервал стовпців:</translation>
    </message>
    <message>
        <source>Row spacing:</source>
        <translation>Інтервал рядків:</translation>
    </message>
    <message>
        <source>Return Address:</source>
        <translation>Зворотна адреса:</translation>
    </message>
    <message>
        <source>    Offset from left:</source>
        <translation>    Відступ зліва:</translation>
    </message>
    <message>
        <source>    Offset from top:</source>
        <translation>    Відступ згори:</translation>
    </message>
    <message>
        <source>Mailing Address:</source>
        <translation>Адреса одержувача:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Width: %1 in    Height: %2 in</source>
        <translation>Ширина: %1 дюйм.    Висота: %2 дюйм.</translation>
    </message>
    <message>
        <source>Paper width and height must be greater than zero.</source>
        <translation>Ширина й висота паперу мають бути більшими за нуль.</translation>
    </message>
    <message>
        <source>Margins cannot be negative.</source>
        <translation>Поля не можуть бути від&apos;ємними.</translation>
    </message>
    <message>
        <source>Left + right margins must be less than the paper width.</source>
        <translation>Сума лівого й правого полів має бути меншою за ширину паперу.</translation>
    </message>
    <message>
        <source>Top + bottom margins must be less than the paper height.</source>
        <translation>Сума верхнього й нижнього полів має бути меншою за висоту паперу.</translation>
    </message>
    <message>
        <source>Label spacing cannot be negative.</source>
        <translation>Інтервал між етикетками не може бути від&apos;ємним.</translation>
    </message>
    <message>
        <source>Please enter a name for the page setup.</source>
        <translation>Введіть назву параметрів сторінки.</translation>
    </message>
    <message>
        <source>No printer. Please set up a printer prior to printing a test page.</source>
        <translation>Немає принтера. Перш ніж друкувати пробну сторінку, налаштуйте принтер.</translation>
    </message>
    <message>
        <source>Test page sent to %1.</source>
        <translation>Пробну сторінку надіслано на %1.</translation>
    </message>
    <message>
        <source>Could not print the test page on %1.</source>
        <translation>Не вдалося надрукувати пробну сторінку на %1.</translation>
    </message>
</context>
<context>
    <name>DialogPasteSpecial</name>
    <message>
        <source>Normal Paste</source>
        <translation>Звичайне вставлення</translation>
    </message>
    <message>
        <source>As Single Item Block</source>
        <translation>Як один блок елемента</translation>
    </message>
    <message>
        <source>With Column Values (TSV)</source>
        <translation>Зі значеннями стовпців (TSV)</translation>
    </message>
    <message>
        <source>RTF Text</source>
        <translation>Текст RTF</translation>
    </message>
    <message>
        <source>RTF Text with Outline</source>
        <translation>Текст RTF зі структурою</translation>
    </message>
    <message>
        <source>Markdown Text</source>
        <translation>Текст Markdown</translation>
    </message>
    <message>
        <source>Markdown Text with Outline</source>
        <translation>Текст Markdown зі структурою</translation>
    </message>
    <message>
        <source>OPML Outline</source>
        <translation>Структура OPML</translation>
    </message>
    <message>
        <source>OPML with Hierarchy</source>
        <translation>OPML з ієрархією</translation>
    </message>
    <message>
        <source>Ecco</source>
        <translation>Ecco</translation>
    </message>
    <message>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>XML/OPML</source>
        <translation>XML/OPML</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Звичайний текст</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Спеціальне вставлення</translation>
    </message>
    <message>
        <source>Paste as:</source>
        <translation>Вставити як:</translation>
    </message>
    <message>
        <source>Available formats: %1</source>
        <translation>Доступні формати: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogPhoneDial</name>
    <message>
        <source>Dial / Send — %1</source>
        <translation>Набір / надсилання — %1</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Номер:</translation>
    </message>
    <message>
        <source>Dial (tel://)</source>
        <translation>Набрати (tel://)</translation>
    </message>
    <message>
        <source>Open default phone app via tel:// URI</source>
        <translation>Відкрити типовий застосунок телефону через URI tel://</translation>
    </message>
    <message>
        <source>Send SMS (sms://)</source>
        <translation>Надіслати SMS (sms://)</translation>
    </message>
    <message>
        <source>Open default SMS app via sms:// URI</source>
        <translation>Відкрити типовий застосунок SMS через URI sms://</translation>
    </message>
    <message>
        <source>Send via Twilio...</source>
        <translation>Надіслати через Twilio...</translation>
    </message>
    <message>
        <source>Send SMS via Twilio API (requires config)</source>
        <translation>Надіслати SMS через API Twilio (потребує налаштування)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Копіювати до буфера обміну</translation>
    </message>
    <message>
        <source>Copy number to clipboard</source>
        <translation>Копіювати номер до буфера обміну</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Twilio SMS</source>
        <translation>SMS Twilio</translation>
    </message>
    <message>
        <source>Message to %1 (%2):</source>
        <translation>Повідомлення для %1 (%2):</translation>
    </message>
    <message>
        <source>Twilio SMS requires API keys — configure in Tools &gt; Options &gt; Online APIs</source>
        <translation>Для SMS Twilio потрібні ключі API — налаштуйте в Інструменти &gt; Параметри &gt; Онлайн-сервіси</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Скопійовано: %1</translation>
    </message>
</context>
<context>
    <name>DialogPhoneTimeLog</name>
    <message>
        <source>Phone / Time Log</source>
        <translation>Журнал дзвінків і часу</translation>
    </message>
    <message>
        <source>Show Phone / Time Log Entries</source>
        <translation>Показати записи журналу дзвінків і часу</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>З:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogPopupPicker</name>
    <message>
        <source>Select Value</source>
        <translation>Вибір значення</translation>
    </message>
</context>
<context>
    <name>DialogPrint</name>
    <message>
        <source>Print Notepad</source>
        <translation>Друк блокнота</translation>
    </message>
    <message>
        <source>Print Calendar View</source>
        <translation>Друк подання календаря</translation>
    </message>
    <message>
        <source>Print PhoneBook View</source>
        <translation>Друк подання телефонної книги</translation>
    </message>
    <message>
        <source>&lt;no printers available&gt;</source>
        <translation>&lt;немає доступних принтерів&gt;</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Принтер:</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Налаштувати...</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Сторінка:</translation>
    </message>
    <message>
        <source>Day at a Glance</source>
        <translation>День з одного погляду</translation>
    </message>
    <message>
        <source>Week at a Glance</source>
        <translation>Тиждень з одного погляду</translation>
    </message>
    <message>
        <source>Month at a Glance</source>
        <translation>Місяць з одного погляду</translation>
    </message>
    <message>
        <source>Year at a Glance</source>
        <translation>Рік з одного погляду</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Header/Footer...</source>
        <translation>Колонтитули...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Шрифт...</translation>
    </message>
    <message>
        <source>Notes/Columns...</source>
        <translation>Нотатки/стовпці...</translation>
    </message>
    <message>
        <source>2-Sided</source>
        <translation>Двосторонній</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>У зворотному порядку</translation>
    </message>
    <message>
        <source>Multi-Copy</source>
        <translation>Кілька копій</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Копій:</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>Попередній &amp;перегляд...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Друк...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Експорт у &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Діапазон дат</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>З:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Розділи</translation>
    </message>
    <message>
        <source>Appointments &amp;&amp; Ticklers</source>
        <translation>Зустрічі й справи</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Зустрічі</translation>
    </message>
    <message>
        <source>Ticklers</source>
        <translation>Справи</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Print Group Calendar In Summary</source>
        <translation>Друкувати груповий календар зведено</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Діапазон:</translation>
    </message>
    <message>
        <source>Print All Items</source>
        <translation>Друкувати всі елементи</translation>
    </message>
    <message>
        <source>Print Selected Items &amp;&amp; Subs Only</source>
        <translation>Друкувати лише виділені елементи й підпункти</translation>
    </message>
    <message>
        <source>Item Options:</source>
        <translation>Параметри елементів:</translation>
    </message>
    <message>
        <source>Print Items Only to Level:</source>
        <translation>Друкувати елементи лише до рівня:</translation>
    </message>
    <message>
        <source>Skip Hidden Sub Items</source>
        <translation>Пропускати приховані підпункти</translation>
    </message>
    <message>
        <source>Print Item Icons</source>
        <translation>Друкувати значки елементів</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Стовпці:</translation>
    </message>
    <message>
        <source>Print Columns</source>
        <translation>Друкувати стовпці</translation>
    </message>
    <message>
        <source>Skip Minimized Columns</source>
        <translation>Пропускати згорнуті стовпці</translation>
    </message>
    <message>
        <source>Custom Columns:</source>
        <translation>Власні стовпці:</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>Стовпці...</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Діапазон</translation>
    </message>
    <message>
        <source>Entire PhoneBook</source>
        <translation>Уся телефонна книга</translation>
    </message>
    <message>
        <source>All Items Currently In This View</source>
        <translation>Усі елементи цього подання</translation>
    </message>
    <message>
        <source>Selected Items Only</source>
        <translation>Лише виділені елементи</translation>
    </message>
    <message>
        <source>View&apos;s Sort</source>
        <translation>Сортування подання</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>Поштовий індекс</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Сортування:</translation>
    </message>
    <message>
        <source>One Name Per Print Area</source>
        <translation>Одне ім&apos;я на область друку</translation>
    </message>
    <message>
        <source>Names and Addresses Only</source>
        <translation>Лише імена й адреси</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Усі поля</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Власний...</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Стиль:</translation>
    </message>
    <message>
        <source>Address Printing</source>
        <translation>Друк адрес</translation>
    </message>
    <message>
        <source>New page at start of each letter</source>
        <translation>Нова сторінка для кожної літери</translation>
    </message>
    <message>
        <source>Switch &quot;Lastname, Firstname&quot; to &quot;Firstname Lastname&quot;</source>
        <translation>Перетворювати «Прізвище, Ім&apos;я» на «Ім&apos;я Прізвище»</translation>
    </message>
    <message>
        <source>Print both Home and Business addresses</source>
        <translation>Друкувати і домашню, і робочу адреси</translation>
    </message>
    <message>
        <source>Print Outline Notes</source>
        <translation>Друкувати нотатки структури</translation>
    </message>
    <message>
        <source>Manage Custom Labels...</source>
        <translation>Керувати власними етикетками...</translation>
    </message>
    <message>
        <source>Return Address...</source>
        <translation>Зворотна адреса...</translation>
    </message>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Letter, 8,5 x 11 дюйм.</translation>
    </message>
    <message>
        <source>Could not save the print settings to %1.</source>
        <translation>Не вдалося зберегти параметри друку до %1.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Custom Label Settings</source>
        <translation>Параметри власних етикеток</translation>
    </message>
    <message>
        <source>Label Width (mm):</source>
        <translation>Ширина етикетки (мм):</translation>
    </message>
    <message>
        <source>Label Height (mm):</source>
        <translation>Висота етикетки (мм):</translation>
    </message>
    <message>
        <source>Select Columns to Print</source>
        <translation>Вибір стовпців для друку</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Зворотна адреса</translation>
    </message>
    <message>
        <source>Return address (for envelope/label printing):</source>
        <translation>Зворотна адреса (для друку конвертів/етикеток):</translation>
    </message>
</context>
<context>
    <name>DialogQueryByForm</name>
    <message>
        <source>Query By Form</source>
        <translation>Запит за формою</translation>
    </message>
    <message>
        <source>Search every field for...</source>
        <translation>Шукати в кожному полі...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Шукати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Every Field</source>
        <translation>&amp;Кожне поле</translation>
    </message>
    <message>
        <source>A&amp;ny Field</source>
        <translation>&amp;Будь-яке поле</translation>
    </message>
    <message>
        <source>Must Match:</source>
        <translation>Має відповідати:</translation>
    </message>
    <message>
        <source>&amp;Begins With</source>
        <translation>&amp;Починається з</translation>
    </message>
    <message>
        <source>&amp;Contains</source>
        <translation>&amp;Містить</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;Ім&apos;я</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Нотатки</translation>
    </message>
    <message>
        <source>Last name and...</source>
        <translation>Прізвище та...</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>Ім&apos;я (прізвище, ім&apos;я)</translation>
    </message>
</context>
<context>
    <name>DialogRecover</name>
    <message>
        <source>Recover Database</source>
        <translation>Відновити базу даних</translation>
    </message>
    <message>
        <source>This process will recover data from a Larkspan file that has been damaged. It will not be possible to recover all the data.</source>
        <translation>Цей процес відновить дані з пошкодженого файлу Larkspan. Відновити всі дані не вдасться.</translation>
    </message>
    <message>
        <source>Recover contents of an actively open file</source>
        <translation>Відновити вміст відкритого зараз файлу</translation>
    </message>
    <message>
        <source>Recover contents of a file on disk</source>
        <translation>Відновити вміст файлу на диску</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Відновити</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Dump to &amp;CSV...</source>
        <translation>Вивантажити в &amp;CSV...</translation>
    </message>
</context>
<context>
    <name>DialogRecurrence</name>
    <message>
        <source>Repeats on the %1 %2 of each month</source>
        <translation>Повторюється в %1 %2 кожного місяця</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>Шаблон повторення</translation>
    </message>
    <message>
        <source>Recurrence Type</source>
        <translation>Тип повторення</translation>
    </message>
    <message>
        <source>&amp;None (one-time)</source>
        <translation>&amp;Немає (одноразово)</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Щодня</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>Щ&amp;отижня</translation>
    </message>
    <message>
        <source>Monthly (by &amp;date)</source>
        <translation>Щомісяця (за &amp;датою)</translation>
    </message>
    <message>
        <source>Monthly (by wee&amp;kday)</source>
        <translation>Щомісяця (за днем &amp;тижня)</translation>
    </message>
    <message>
        <source>Monthly (&amp;business day)</source>
        <translation>Щомісяця (&amp;робочий день)</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>Щ&amp;ороку</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Кожні</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Range of Recurrence</source>
        <translation>Межі повторення</translation>
    </message>
    <message>
        <source>No e&amp;nd date</source>
        <translation>&amp;Без дати завершення</translation>
    </message>
    <message>
        <source>End &amp;by:</source>
        <translation>&amp;Завершити:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>тиж.</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>міс.</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>р.</translation>
    </message>
    <message>
        <source>Choose at least one day of the week.</source>
        <translation>Виберіть принаймні один день тижня.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>Повторення має закінчуватися після першої зустрічі.</translation>
    </message>
</context>
<context>
    <name>DialogRelPicker</name>
    <message>
        <source>Select Item</source>
        <translation>Вибір елемента</translation>
    </message>
    <message>
        <source>Select Items</source>
        <translation>Вибір елементів</translation>
    </message>
    <message>
        <source>Select Linked Items</source>
        <translation>Вибір пов&apos;язаних елементів</translation>
    </message>
</context>
<context>
    <name>DialogRenameBookmark</name>
    <message>
        <source>Input &amp;name:</source>
        <translation>Введіть &amp;назву:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Змінити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogRenameFolder</name>
    <message>
        <source>Rename Folder</source>
        <translation>Перейменувати теку</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Назва теки:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogReviewAlarms</name>
    <message>
        <source>Review Alarms</source>
        <translation>Перегляд нагадувань</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Елемент</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Спрацювання</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Стан</translation>
    </message>
    <message>
        <source>Named Alarm</source>
        <translation>Іменоване нагадування</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Змінити...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>&amp;Перейти до елемента</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(без назви)</translation>
    </message>
    <message>
        <source>(unknown item %1)</source>
        <translation>(невідомий елемент %1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Спрацювало</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Очікує</translation>
    </message>
    <message>
        <source>(custom)</source>
        <translation>(власне)</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(видалено)</translation>
    </message>
    <message>
        <source>Edit Alarm</source>
        <translation>Змінити нагадування</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Примітка:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Спрацювання:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Стан:</translation>
    </message>
    <message>
        <source>Could not save the alarm.</source>
        <translation>Не вдалося зберегти нагадування.</translation>
    </message>
    <message>
        <source>Delete this alarm?</source>
        <translation>Видалити це нагадування?</translation>
    </message>
    <message>
        <source>Delete %1 alarms?</source>
        <translation>Видалити нагадування (%1)?</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Видалити нагадування</translation>
    </message>
    <message>
        <source>Could not delete alarms from this file.</source>
        <translation>Не вдалося видалити нагадування з цього файлу.</translation>
    </message>
</context>
<context>
    <name>DialogRuleBuilder</name>
    <message>
        <source>Rule Builder</source>
        <translation>Конструктор правил</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Крок</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операція</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Вставити...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Вгору</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>В&amp;низ</translation>
    </message>
    <message>
        <source>(select a step)</source>
        <translation>(виберіть крок)</translation>
    </message>
    <message>
        <source>Live Lua Preview</source>
        <translation>Попередній перегляд Lua</translation>
    </message>
    <message>
        <source>(no parameters)</source>
        <translation>(без параметрів)</translation>
    </message>
    <message>
        <source>Rule Builder: %1</source>
        <translation>Конструктор правил: %1</translation>
    </message>
    <message>
        <source>The visual builder cannot show all of this script exactly. If you press OK there, the script is rewritten from its steps and the parts it cannot show change or are lost. Open it anyway?</source>
        <translation>Візуальний конструктор не може точно показати весь цей скрипт. Якщо там натиснути OK, скрипт буде переписано з його кроків, а частини, яких він не може показати, зміняться або втратяться. Усе одно відкрити?</translation>
    </message>
</context>
<context>
    <name>DialogShortcutSearch</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Клавіатурні скорочення</translation>
    </message>
    <message>
        <source>Search commands...</source>
        <translation>Пошук команд...</translation>
    </message>
    <message>
        <source>Enter a &amp;string to search for:</source>
        <translation>Введіть &amp;рядок для пошуку:</translation>
    </message>
    <message>
        <source>Use &amp;case sensitive search</source>
        <translation>Пошук з урахуванням &amp;регістру</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Скорочення</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорія</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
</context>
<context>
    <name>DialogShowLevels</name>
    <message>
        <source>Show Levels</source>
        <translation>Показати рівні</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Для:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усіх</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Виділених</translation>
    </message>
    <message>
        <source>Unselected Only</source>
        <translation>Лише невиділених</translation>
    </message>
</context>
<context>
    <name>DialogShowRelatedDates</name>
    <message>
        <source>Related Dates</source>
        <translation>Пов&apos;язані дати</translation>
    </message>
    <message>
        <source>Dates related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Дати, пов&apos;язані з: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Додати...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Змінити...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>Не вдалося зберегти пов&apos;язану дату.</translation>
    </message>
    <message>
        <source>The related date could not be deleted.</source>
        <translation>Не вдалося видалити пов&apos;язану дату.</translation>
    </message>
</context>
<context>
    <name>DialogSortItems</name>
    <message>
        <source>Sort Items</source>
        <translation>Сортувати елементи</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Сортувати:</translation>
    </message>
    <message>
        <source>&amp;Entire view</source>
        <translation>&amp;Усе подання</translation>
    </message>
    <message>
        <source>&amp;Sub-items of selected items or folders</source>
        <translation>&amp;Підпункти виділених елементів або тек</translation>
    </message>
    <message>
        <source>Sort key &amp;1:</source>
        <translation>Ключ сортування &amp;1:</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>За зростанням</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>За спаданням</translation>
    </message>
    <message>
        <source>Sort key &amp;2:</source>
        <translation>Ключ сортування &amp;2:</translation>
    </message>
    <message>
        <source>Quickly sort a column with Sort Up and Sort Down in the column shortcut menu; click the right mouse button in a column cell.</source>
        <translation>Швидко відсортувати стовпець можна командами «За зростанням» і «За спаданням» у контекстному меню стовпця; клацніть правою кнопкою миші в клітинці стовпця.</translation>
    </message>
    <message>
        <source>&lt;Item Text&gt;</source>
        <translation>&lt;Текст елемента&gt;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(немає)</translation>
    </message>
</context>
<context>
    <name>DialogSpellCheck</name>
    <message>
        <source>Spell Check</source>
        <translation>Перевірка правопису</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Немає в словнику:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Варіанти:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Замінити</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>Замінити &amp;всі</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Пропустити</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Пропустити в&amp;сі</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>&amp;Додати до словника</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>Word %1 of %2</source>
        <translation>Слово %1 з %2</translation>
    </message>
    <message>
        <source>Spell check complete — no misspelt words found in %1 items.</source>
        <translation>Перевірку правопису завершено — у %1 елементах помилок не знайдено.</translation>
    </message>
</context>
<context>
    <name>DialogStringInput</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Templates</source>
        <translation>Шаблони</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>Templates are stored in: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Шаблони зберігаються в: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The starter templates could not be written here; the folder was left as it was.
%1</source>
        <translation>Не вдалося записати сюди початкові шаблони; теку залишено без змін.
%1</translation>
    </message>
    <message>
        <source>&amp;New From Template</source>
        <translation>&amp;Створити з шаблону</translation>
    </message>
    <message>
        <source>Copy selected template to a new file and open it</source>
        <translation>Скопіювати вибраний шаблон до нового файлу й відкрити його</translation>
    </message>
    <message>
        <source>&amp;Open Template</source>
        <translation>&amp;Відкрити шаблон</translation>
    </message>
    <message>
        <source>Open the template file directly for editing</source>
        <translation>Відкрити файл шаблону безпосередньо для редагування</translation>
    </message>
    <message>
        <source>&amp;Save Current As Template</source>
        <translation>&amp;Зберегти поточний як шаблон</translation>
    </message>
    <message>
        <source>Save the current file as a template</source>
        <translation>Зберегти поточний файл як шаблон</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>%1
Size: %2 KB
Modified: %3</source>
        <translation>%1
Розмір: %2 КБ
Змінено: %3</translation>
    </message>
    <message>
        <source>(No templates found — copy .lkb files here)</source>
        <translation>(Шаблонів не знайдено — скопіюйте сюди файли .lkb)</translation>
    </message>
    <message>
        <source>Create New File From Template</source>
        <translation>Створити новий файл із шаблону</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>Файл за цим шляхом уже відкрито</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Failed to copy template.</source>
        <translation>Не вдалося скопіювати шаблон.</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Зберегти як шаблон</translation>
    </message>
    <message>
        <source>Failed to save template.</source>
        <translation>Не вдалося зберегти шаблон.</translation>
    </message>
    <message>
        <source>Template saved: %1</source>
        <translation>Шаблон збережено: %1</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Видалити шаблон</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>Видалити шаблон «%1»?</translation>
    </message>
</context>
<context>
    <name>DialogTestDatabase</name>
    <message>
        <source>Running integrity check...</source>
        <translation>Перевірка цілісності...</translation>
    </message>
    <message>
        <source>Running foreign key check...</source>
        <translation>Перевірка зовнішніх ключів...</translation>
    </message>
    <message>
        <source>  FK violation: %1 rowid %2 -&gt; %3</source>
        <translation>  Порушення зовнішнього ключа: %1 rowid %2 -&gt; %3</translation>
    </message>
    <message>
        <source>  No foreign key violations.</source>
        <translation>  Порушень зовнішніх ключів немає.</translation>
    </message>
    <message>
        <source>Table summary:</source>
        <translation>Зведення таблиць:</translation>
    </message>
    <message>
        <source>File size: %1 KB</source>
        <translation>Розмір файлу: %1 КБ</translation>
    </message>
    <message>
        <source>Tables: %1, Indexes: %2</source>
        <translation>Таблиць: %1, індексів: %2</translation>
    </message>
    <message>
        <source>Database is healthy.</source>
        <translation>База даних справна.</translation>
    </message>
    <message>
        <source>Database has issues -- see above.</source>
        <translation>У базі даних є проблеми -- див. вище.</translation>
    </message>
    <message>
        <source>Test Database</source>
        <translation>Перевірити базу даних</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Результати перевірки</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>&amp;Run Tests</source>
        <translation>&amp;Запустити перевірку</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
</context>
<context>
    <name>DialogTimeExpenses</name>
    <message>
        <source>Calculate Time and Expense Billing</source>
        <translation>Обчислення рахунку за час і витрати</translation>
    </message>
    <message>
        <source>Calculate expense totals for:</source>
        <translation>Обчислити підсумки витрат для:</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>Усіх елементів подання</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>Лише виділених елементів</translation>
    </message>
    <message>
        <source>Items matching:</source>
        <translation>Елементів, що відповідають:</translation>
    </message>
    <message>
        <source>Date Range:</source>
        <translation>Діапазон дат:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>до</translation>
    </message>
    <message>
        <source>Billing Code:</source>
        <translation>Код рахунку:</translation>
    </message>
    <message>
        <source>Expense Type:</source>
        <translation>Вид витрат:</translation>
    </message>
    <message>
        <source>Default Hourly Rate: *</source>
        <translation>Типова погодинна ставка: *</translation>
    </message>
    <message>
        <source>(* required — used for any item that doesn&apos;t have a rate in the view)</source>
        <translation>(* обов&apos;язково — застосовується до кожного елемента, що не має ставки в поданні)</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>Додати до подання рядок «Підсумки» (наприклад, для друку)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(Цей елемент можна будь-коли видалити)</translation>
    </message>
    <message>
        <source>To enter expenses you can:</source>
        <translation>Ввести витрати можна так:</translation>
    </message>
    <message>
        <source>- Enter them directly in this view;</source>
        <translation>- безпосередньо в цьому поданні;</translation>
    </message>
    <message>
        <source>- Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;</source>
        <translation>- або вибрати «Витрати» в команді «Додати елемент за формою» меню «Інструменти»;</translation>
    </message>
    <message>
        <source>- Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>- або вказати погодинні витрати для будь-якого запису журналу дзвінків чи зустрічі, виділивши його й вибравши команду «Переглянути елемент за формою» в меню «Інструменти».</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Обчислити</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogTimeLogger</name>
    <message>
        <source>Time Logger</source>
        <translation>Облік часу</translation>
    </message>
    <message>
        <source>Add Logged Item</source>
        <translation>Додати облікований елемент</translation>
    </message>
    <message>
        <source>below selected item</source>
        <translation>під виділеним елементом</translation>
    </message>
    <message>
        <source>to Time &amp;&amp; Expenses view</source>
        <translation>до подання «Час і витрати»</translation>
    </message>
    <message>
        <source>to both</source>
        <translation>до обох</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Почати</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>Налаштування рахунку за час і витрати</translation>
    </message>
    <message>
        <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:

  • Enter them directly in this view;

  • Or, choose &quot;Expense&quot; from the Add New Item
     by Form command in the Tools menu;

  • Or, specify hourly expenses for any Phone Log
     or appointment by selecting it and choosing the
     View Item by Form command in the Tools menu.</source>
        <translation>Larkspan зараз додасть до цього файлу подання «Час і витрати».

Ввести витрати можна так:

  • безпосередньо в цьому поданні;

  • або вибрати «Витрати» в команді «Додати елемент
     за формою» меню «Інструменти»;

  • або вказати погодинні витрати для будь-якого запису
     журналу дзвінків чи зустрічі, виділивши його й вибравши
     команду «Переглянути елемент за формою» в меню «Інструменти».</translation>
    </message>
    <message>
        <source>(no item selected)</source>
        <translation>(елемент не виділено)</translation>
    </message>
    <message>
        <source>Timer running...</source>
        <translation>Таймер працює...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
</context>
<context>
    <name>DialogToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>Toolbar &amp;Rows:</source>
        <translation>&amp;Рядки панелі інструментів:</translation>
    </message>
    <message>
        <source>No Toolbar</source>
        <translation>Без панелі інструментів</translation>
    </message>
    <message>
        <source>1 Row</source>
        <translation>1 рядок</translation>
    </message>
    <message>
        <source>2 Rows</source>
        <translation>2 рядки</translation>
    </message>
    <message>
        <source>3 Rows</source>
        <translation>3 рядки</translation>
    </message>
    <message>
        <source>4 Rows</source>
        <translation>4 рядки</translation>
    </message>
    <message>
        <source>&amp;View Rows:</source>
        <translation>Рядки &amp;подань:</translation>
    </message>
    <message>
        <source>&amp;Show large buttons with captions</source>
        <translation>&amp;Великі кнопки з підписами</translation>
    </message>
    <message>
        <source>Align Toolbar</source>
        <translation>Вирівнювання панелі інструментів</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Ліворуч</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>По &amp;центру</translation>
    </message>
    <message>
        <source>R&amp;ight</source>
        <translation>&amp;Праворуч</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
</context>
<context>
    <name>DialogTransparency</name>
    <message>
        <source>Window Transparency</source>
        <translation>Прозорість вікна</translation>
    </message>
    <message>
        <source>100</source>
        <translation>100</translation>
    </message>
    <message>
        <source>255</source>
        <translation>255</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Альфа:</translation>
    </message>
</context>
<context>
    <name>DialogUsage</name>
    <message>
        <source>Usage</source>
        <translation>Використання</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Core Data</source>
        <translation>Основні дані</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Елементи</translation>
    </message>
    <message>
        <source>Folders (total)</source>
        <translation>Теки (усього)</translation>
    </message>
    <message>
        <source>  Checkmark</source>
        <translation>  Позначка</translation>
    </message>
    <message>
        <source>  Date</source>
        <translation>  Дата</translation>
    </message>
    <message>
        <source>  Number</source>
        <translation>  Число</translation>
    </message>
    <message>
        <source>  Text</source>
        <translation>  Текст</translation>
    </message>
    <message>
        <source>  Pop-Up</source>
        <translation>  Список вибору</translation>
    </message>
    <message>
        <source>  Lookup</source>
        <translation>  Довідник</translation>
    </message>
    <message>
        <source>Item-Folder Values</source>
        <translation>Значення елемент-тека</translation>
    </message>
    <message>
        <source>Folder-Item Memberships</source>
        <translation>Належність елементів до тек</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Подання</translation>
    </message>
    <message>
        <source>Notepads</source>
        <translation>Блокноти</translation>
    </message>
    <message>
        <source>Notepad Columns</source>
        <translation>Стовпці блокнотів</translation>
    </message>
    <message>
        <source>Notepad Folders</source>
        <translation>Теки блокнотів</translation>
    </message>
    <message>
        <source>TLI Items</source>
        <translation>Елементи верхнього рівня</translation>
    </message>
    <message>
        <source>Pop-Up Choices</source>
        <translation>Варіанти списків вибору</translation>
    </message>
    <message>
        <source>Pop-Up Folders</source>
        <translation>Теки списків вибору</translation>
    </message>
    <message>
        <source>Total Choices</source>
        <translation>Усього варіантів</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Форматування</translation>
    </message>
    <message>
        <source>Format Runs</source>
        <translation>Фрагменти форматування</translation>
    </message>
    <message>
        <source>Touch-Ups</source>
        <translation>Швидкі формати</translation>
    </message>
    <message>
        <source>Outline Label Sets</source>
        <translation>Набори нумерації структури</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>Нумерація структури</translation>
    </message>
    <message>
        <source>Filters &amp; Rules</source>
        <translation>Фільтри й правила</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фільтри</translation>
    </message>
    <message>
        <source>Filter Conditions</source>
        <translation>Умови фільтрів</translation>
    </message>
    <message>
        <source>Folder Rules</source>
        <translation>Правила тек</translation>
    </message>
    <message>
        <source>Global Rules</source>
        <translation>Глобальні правила</translation>
    </message>
    <message>
        <source>Alarms &amp; Forms</source>
        <translation>Нагадування й форми</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>Іменовані нагадування</translation>
    </message>
    <message>
        <source>Item Alarms</source>
        <translation>Нагадування елементів</translation>
    </message>
    <message>
        <source>Phone Forms</source>
        <translation>Форми телефонної книги</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Закладки</translation>
    </message>
    <message>
        <source>Item Dependencies</source>
        <translation>Залежності елементів</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Властивості файлу</translation>
    </message>
</context>
<context>
    <name>EcoImportLoader</name>
    <message>
        <source>No document</source>
        <translation>Немає документа</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Імпорт скасовано.</translation>
    </message>
    <message>
        <source>Could not persist imported alarms</source>
        <translation>Не вдалося зберегти імпортовані нагадування</translation>
    </message>
    <message>
        <source>Could not write the imported data: %1</source>
        <translation>Не вдалося записати імпортовані дані: %1</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; is number %2 in the Ecco file, a number Larkspan documents keep for themselves; it was imported as folder %3, with its values and everything that names it.</source>
        <translation>Тека «%1» має у файлі Ecco номер %2, який документи Larkspan залишають за собою; її імпортовано як теку %3 з її значеннями та всім, що на неї посилається.</translation>
    </message>
    <message>
        <source>Imported alarm %1</source>
        <translation>Імпортовано нагадування %1</translation>
    </message>
    <message>
        <source>Item %1 references missing alarm %2; reference retained</source>
        <translation>Елемент %1 посилається на відсутнє нагадування %2; посилання збережено</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has no valid event time; reference retained</source>
        <translation>Нагадування %2 елемента %1 не має дійсного часу події; посилання збережено</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has an invalid other-days time</source>
        <translation>Нагадування %2 елемента %1 має недійсний час для інших днів</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2.</source>
        <translation>Фільтр «%1»: %2.</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2 condition(s) use a comparison value that cannot be represented (a date relative to today, or a numeric value); the value was left blank and needs to be re-entered.</source>
        <translation>Фільтр «%1»: умов із порівнюваним значенням, яке не можна відтворити (дата відносно сьогодні або числове значення): %2; значення залишено порожнім, його треба ввести знову.</translation>
    </message>
</context>
<context>
    <name>EmptyAreaHint</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No document is open.</source>
        <translation>Жоден документ не відкрито.</translation>
    </message>
    <message>
        <source>To make a new document, choose %1</source>
        <translation>Щоб створити новий документ, виберіть %1</translation>
    </message>
    <message>
        <source>To begin from one of the starter templates, choose %1</source>
        <translation>Щоб почати з одного з початкових шаблонів, виберіть %1</translation>
    </message>
    <message>
        <source>To open a document you have, choose %1</source>
        <translation>Щоб відкрити наявний документ, виберіть %1</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Export as Markdown</source>
        <translation>Експорт у Markdown</translation>
    </message>
    <message>
        <source>Markdown (*.md);;All Files (*)</source>
        <translation>Markdown (*.md);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Exported markdown to %1</source>
        <translation>Markdown експортовано до %1</translation>
    </message>
    <message>
        <source>Markdown export failed</source>
        <translation>Не вдалося експортувати Markdown</translation>
    </message>
    <message>
        <source>Export as iCalendar</source>
        <translation>Експорт в iCalendar</translation>
    </message>
    <message>
        <source>iCalendar (*.ics);;All Files (*)</source>
        <translation>iCalendar (*.ics);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Exported calendar to %1</source>
        <translation>Календар експортовано до %1</translation>
    </message>
    <message>
        <source>iCalendar export failed</source>
        <translation>Не вдалося експортувати iCalendar</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Елемент не виділено.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>Cannot open file for writing:
%1</source>
        <translation>Не вдається відкрити файл для запису:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>Не вдається записати файл:
%1

Наявний файл із такою назвою залишено без змін.</translation>
    </message>
    <message>
        <source>Exported %1 items to %2</source>
        <translation>Експортовано елементів до %2: %1</translation>
    </message>
</context>
<context>
    <name>FilterLine</name>
    <message>
        <source>Contains</source>
        <translation>Містить</translation>
    </message>
    <message>
        <source>Does Not Contain</source>
        <translation>Не містить</translation>
    </message>
    <message>
        <source>Begins With</source>
        <translation>Починається з</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Дорівнює</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Не дорівнює</translation>
    </message>
    <message>
        <source>Is Empty</source>
        <translation>Порожнє</translation>
    </message>
    <message>
        <source>Is Not Empty</source>
        <translation>Не порожнє</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>Більше ніж</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Менше ніж</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Текст елемента</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(невідомо)</translation>
    </message>
    <message>
        <source>or </source>
        <translation>або </translation>
    </message>
    <message>
        <source>and </source>
        <translation>і </translation>
    </message>
</context>
<context>
    <name>FormatCodes</name>
    <message>
        <source>Default</source>
        <translation>Типовий</translation>
    </message>
    <message>
        <source>General (%.7G)</source>
        <translation>Загальний (%.7G)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Ціле число</translation>
    </message>
    <message>
        <source>2 decimals</source>
        <translation>2 десяткові знаки</translation>
    </message>
    <message>
        <source>4 decimals</source>
        <translation>4 десяткові знаки</translation>
    </message>
    <message>
        <source>Thousands, integer</source>
        <translation>З розрядами, ціле</translation>
    </message>
    <message>
        <source>Thousands, 2 dec</source>
        <translation>З розрядами, 2 знаки</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Грошовий</translation>
    </message>
    <message>
        <source>Currency, integer</source>
        <translation>Грошовий, ціле</translation>
    </message>
    <message>
        <source>Percent, 1 dec</source>
        <translation>Відсотки, 1 знак</translation>
    </message>
    <message>
        <source>Percent, 2 dec</source>
        <translation>Відсотки, 2 знаки</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Експоненційний</translation>
    </message>
    <message>
        <source>Accounting (neg parens)</source>
        <translation>Бухгалтерський (від&apos;ємні в дужках)</translation>
    </message>
    <message>
        <source>Accounting, integer</source>
        <translation>Бухгалтерський, ціле</translation>
    </message>
</context>
<context>
    <name>GoogleCalendarClient</name>
    <message>
        <source>Google OAuth Client ID is empty.</source>
        <translation>Ідентифікатор клієнта Google OAuth порожній.</translation>
    </message>
    <message>
        <source>Google sent more than %1 pages of calendars; the list was not used.</source>
        <translation>Google надіслав понад %1 сторінок календарів; список не використано.</translation>
    </message>
    <message>
        <source>Google Calendar sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Google Календар надіслав понад %1 сторінок подій (поки що %2); нічого не взято. Виберіть коротший діапазон дат.</translation>
    </message>
    <message>
        <source>Google Calendar sent the same page of events twice; nothing was taken.</source>
        <translation>Google Календар двічі надіслав ту саму сторінку подій; нічого не взято.</translation>
    </message>
    <message>
        <source>Google did not return an event id.</source>
        <translation>Google не повернув ідентифікатор події.</translation>
    </message>
    <message>
        <source>(No date)</source>
        <translation>(Без дати)</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Без назви)</translation>
    </message>
</context>
<context>
    <name>ICloudCalDavClient</name>
    <message>
        <source>Apple ID is empty.</source>
        <translation>Apple ID порожній.</translation>
    </message>
    <message>
        <source>iCloud app-specific password is empty.</source>
        <translation>Пароль для застосунку iCloud порожній.</translation>
    </message>
    <message>
        <source>iCloud CalDAV server URL is invalid.</source>
        <translation>Недійсна URL-адреса сервера iCloud CalDAV.</translation>
    </message>
    <message>
        <source>iCloud CalDAV request timed out.</source>
        <translation>Час очікування запиту iCloud CalDAV вичерпано.</translation>
    </message>
    <message>
        <source>iCloud refused the login. Check the Apple ID and use an app-specific password (made at appleid.apple.com), not the account password.</source>
        <translation>iCloud відхилив вхід. Перевірте Apple ID і використовуйте пароль для застосунку (створений на appleid.apple.com), а не пароль облікового запису.</translation>
    </message>
    <message>
        <source>The server did not answer as a CalDAV server (HTTP %1).</source>
        <translation>Сервер не відповів як сервер CalDAV (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>KwCalendar</name>
    <message>
        <source>Select country for holiday display</source>
        <translation>Виберіть країну для показу свят</translation>
    </message>
</context>
<context>
    <name>LarkCalendarView</name>
    <message>
        <source>%1st</source>
        <translation>%1-й</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1-й</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1-й</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1-й</translation>
    </message>
    <message>
        <source>%1 day, %2 %3 left (%4%)</source>
        <translation>%1 день, лишилося %2 %3 (%4%)</translation>
    </message>
    <message>
        <source>day</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>%1 week, %2 %3 left</source>
        <translation>%1 тиждень, лишилося %2 %3</translation>
    </message>
    <message>
        <source>week</source>
        <translation>тиж.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>тиж.</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>лишилося %1 %2</translation>
    </message>
    <message>
        <source>month</source>
        <translation>міс.</translation>
    </message>
    <message>
        <source>months</source>
        <translation>міс.</translation>
    </message>
    <message>
        <source>Det</source>
        <translation>Дет.</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>Перейти до сьогодні</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Подання дня</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Подання тижня</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Подання місяця</translation>
    </message>
    <message>
        <source>Year View</source>
        <translation>Подання року</translation>
    </message>
    <message>
        <source>No Sidebar</source>
        <translation>Без бічної панелі</translation>
    </message>
    <message>
        <source>Three Months Busy Bar</source>
        <translation>Смуга зайнятості на три місяці</translation>
    </message>
    <message>
        <source>Day Busy Bar</source>
        <translation>Смуга зайнятості дня</translation>
    </message>
    <message>
        <source>Week Busy Bar</source>
        <translation>Смуга зайнятості тижня</translation>
    </message>
    <message>
        <source>Month Busy Bar</source>
        <translation>Смуга зайнятості місяця</translation>
    </message>
    <message>
        <source>Detail &lt;-&gt; summary</source>
        <translation>Докладно &lt;-&gt; зведено</translation>
    </message>
    <message>
        <source>Go to month</source>
        <translation>Перейти до місяця</translation>
    </message>
    <message>
        <source>Go to day</source>
        <translation>Перейти до дня</translation>
    </message>
    <message>
        <source>Go to week</source>
        <translation>Перейти до тижня</translation>
    </message>
    <message>
        <source>Go to year</source>
        <translation>Перейти до року</translation>
    </message>
    <message>
        <source>Go back a day</source>
        <translation>На день назад</translation>
    </message>
    <message>
        <source>Go to next day</source>
        <translation>До наступного дня</translation>
    </message>
    <message>
        <source>Go back a week</source>
        <translation>На тиждень назад</translation>
    </message>
    <message>
        <source>Go to next week</source>
        <translation>До наступного тижня</translation>
    </message>
    <message>
        <source>Go back a month</source>
        <translation>На місяць назад</translation>
    </message>
    <message>
        <source>Go to next month</source>
        <translation>До наступного місяця</translation>
    </message>
    <message>
        <source>Go back a year</source>
        <translation>На рік назад</translation>
    </message>
    <message>
        <source>Go to next year</source>
        <translation>До наступного року</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Перейти до сьогодні</translation>
    </message>
    <message>
        <source>Three Months</source>
        <translation>Три місяці</translation>
    </message>
</context>
<context>
    <name>LarkCellEditor</name>
    <message>
        <source>Not a date: %1</source>
        <translation>Не дата: %1</translation>
    </message>
</context>
<context>
    <name>LarkCodes</name>
    <message>
        <source>Check</source>
        <translation>Позначка</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Pop-Up</source>
        <translation>Список вибору</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Довідник</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Multi-Select</source>
        <translation>Множинний вибір</translation>
    </message>
    <message>
        <source>Back-Reference</source>
        <translation>Зворотне посилання</translation>
    </message>
    <message>
        <source>Linked Items</source>
        <translation>Пов&apos;язані елементи</translation>
    </message>
    <message>
        <source>Computed Lookup</source>
        <translation>Обчислюваний довідник</translation>
    </message>
    <message>
        <source>Parent-Child</source>
        <translation>Батько-нащадок</translation>
    </message>
    <message>
        <source>Single Lookup</source>
        <translation>Простий довідник</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелений</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Блакитний</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Сірий</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Ліворуч</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Праворуч</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Кожні %1 дн.</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>Кожні %1 тиж.: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>Щотижня: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Кожні %1 міс.</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Щомісяця</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>Кожні %1 міс. (за днем тижня)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>Щомісяця (за днем тижня)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>Кожні %1 міс. (робочий день)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>Щомісяця (робочий день)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Кожні %1 р.</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Щороку</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>За 1 день</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>За 2 дні</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>За 3 дні</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>За 5 днів</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>За 1 тиждень</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>За 2 тижні</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>За 3 тижні</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>За 30 днів</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>За 60 днів</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>За 90 днів</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>За 120 днів</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>Доки не позначено як виконане</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>Через 1 день</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>Через 2 дні</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>Через 3 дні</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>Через 5 днів</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>Через 1 тиждень</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>Через 2 тижні</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>Через 3 тижні</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>Через 30 днів</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>Через 60 днів</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>Через 90 днів</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>Через 120 днів</translation>
    </message>
</context>
<context>
    <name>LarkDocument</name>
    <message>
        <source>The edit could not be saved: %1 was deleted or moved while it was open, so nothing more can be written to it. Use File &gt; Save As to keep the document with every change made so far.</source>
        <translation>Не вдалося зберегти зміну: %1 видалено або переміщено, поки файл був відкритий, тож записати до нього більше нічого не можна. Скористайтеся командою Файл &gt; Зберегти як, щоб зберегти документ з усіма досі внесеними змінами.</translation>
    </message>
    <message>
        <source>The edit could not be saved: the disk that holds %1 is full. The file is as it was before the edit; make room on the disk and make the edit again.</source>
        <translation>Не вдалося зберегти зміну: диск, на якому зберігається %1, заповнено. Файл залишився таким, як до зміни; звільніть місце на диску й внесіть зміну знову.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 відкрито в іншому екземплярі Larkspan. Його не можна замінити чи видалити, поки та програма тримає його відкритим; спершу закрийте його там.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 відкрито в іншому екземплярі Larkspan (%2). Його не можна замінити чи видалити, поки та програма тримає його відкритим; спершу закрийте його там.</translation>
    </message>
    <message>
        <source>The document is not open.</source>
        <translation>Документ не відкрито.</translation>
    </message>
    <message>
        <source>No target file was given.</source>
        <translation>Не вказано цільовий файл.</translation>
    </message>
    <message>
        <source>The target file is open as a document.</source>
        <translation>Цільовий файл відкрито як документ.</translation>
    </message>
    <message>
        <source>The target is a folder.</source>
        <translation>Ціль є текою.</translation>
    </message>
    <message>
        <source>The target file is read-only.</source>
        <translation>Цільовий файл доступний лише для читання.</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>Копія %1</translation>
    </message>
    <message>
        <source>No file name was given for the new document.</source>
        <translation>Не вказано назву файлу для нового документа.</translation>
    </message>
    <message>
        <source>A file named %1 already exists; a new document is never written over it.</source>
        <translation>Файл %1 уже існує; новий документ ніколи не записується поверх нього.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>Не вдається створити файл %1.</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables and default content: %2</source>
        <translation>Не вдається створити таблиці й типовий вміст у новому файлі %1: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be written: %2</source>
        <translation>Не вдається записати новий файл %1: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be put in place: %2</source>
        <translation>Не вдається розмістити новий файл %1: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables: %2</source>
        <translation>Не вдається створити таблиці в новому файлі %1: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be read back: %2</source>
        <translation>Не вдається прочитати новий файл %1: %2</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>The related date was not added: the file did not say which number is free.</source>
        <translation>Пов&apos;язану дату не додано: файл не повідомив, який номер вільний.</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>Не вдалося зберегти пов&apos;язану дату.</translation>
    </message>
    <message>
        <source>a table it needs cannot be read (%1)</source>
        <translation>не вдається прочитати потрібну таблицю (%1)</translation>
    </message>
    <message>
        <source>an item has no usable number and none is free to give it</source>
        <translation>елемент не має придатного номера, і немає вільного, щоб його надати</translation>
    </message>
    <message>
        <source>its items cannot be put back into one outline</source>
        <translation>його елементи не вдається знову скласти в одну структуру</translation>
    </message>
    <message>
        <source>it is damaged beyond what the repair of its items mends (%1)</source>
        <translation>його пошкоджено більше, ніж може виправити відновлення елементів (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written (%1)</source>
        <translation>не вдалося записати виправлення (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written</source>
        <translation>не вдалося записати виправлення</translation>
    </message>
    <message>
        <source>The file had damaged item links. They were repaired; every item was kept.</source>
        <translation>У файлі були пошкоджені зв&apos;язки елементів. Їх виправлено; усі елементи збережено.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Файл %1 не існує.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a document file.</source>
        <translation>%1 — це тека, а не файл документа.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot be a document.</source>
        <translation>%1 не є звичайним файлом, тому не може бути документом.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Не вдається прочитати файл %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is empty; it holds no Larkspan document.</source>
        <translation>Файл %1 порожній; у ньому немає документа Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is not a Larkspan document.</source>
        <translation>Файл %1 не є документом Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is shorter than the database it holds (it was probably cut off while being copied or saved).</source>
        <translation>Файл %1 пошкоджено: він коротший за базу даних, яку містить (імовірно, його обрізано під час копіювання або збереження).</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2</source>
        <translation>Файл %1 пошкоджено: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Не вдається відкрити файл %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is an empty database; it holds no Larkspan document.</source>
        <translation>Файл %1 — порожня база даних; у ньому немає документа Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is a database of another program, not a Larkspan document.</source>
        <translation>Файл %1 — база даних іншої програми, а не документ Larkspan.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It was opened read-only.</source>
        <translation>%1 відкрито в іншому екземплярі Larkspan. Його відкрито лише для читання.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It was opened read-only.</source>
        <translation>%1 відкрито в іншому екземплярі Larkspan (%2). Його відкрито лише для читання.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its folder is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing in that folder. Copy the file together with its journal to a folder you can write to and open it there.</source>
        <translation>Не вдається відкрити файл %1: його тека доступна лише для читання, а після збою поруч залишився журнал (%2), що містить останні зміни й не може бути прочитаний без запису в цю теку. Скопіюйте файл разом із журналом до теки, у яку можна записувати, і відкрийте його там.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: it is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing beside the file. Make the file writable and open it again.</source>
        <translation>Не вдається відкрити файл %1: він доступний лише для читання, а після збою поруч залишився журнал (%2), що містить останні зміни й не може бути прочитаний без запису поруч із файлом. Зробіть файл доступним для запису й відкрийте його знову.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened for reading.</source>
        <translation>Не вдається відкрити файл %1 для читання.</translation>
    </message>
    <message>
        <source>The file %1 was written by an older Larkspan and must be brought up to date, which a read-only file cannot be. Open a copy of it that can be written.</source>
        <translation>Файл %1 записано старішою версією Larkspan, і його треба оновити, а файл лише для читання оновити не можна. Відкрийте його копію, доступну для запису.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Не вдається відкрити файл %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be brought up to date: %2</source>
        <translation>Не вдається оновити файл %1: %2</translation>
    </message>
    <message>
        <source>The file refused the changes of a script: %1</source>
        <translation>Файл відхилив зміни скрипту: %1</translation>
    </message>
    <message>
        <source>The document is not open for changes.</source>
        <translation>Документ не відкрито для змін.</translation>
    </message>
    <message>
        <source>The change was not made.</source>
        <translation>Зміну не внесено.</translation>
    </message>
    <message>
        <source>The document file refused the change.</source>
        <translation>Файл документа відхилив зміну.</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update.</source>
        <translation>Не вдалося зберегти оновлення пов&apos;язаного елемента.</translation>
    </message>
</context>
<context>
    <name>LarkFileWindow</name>
    <message>
        <source>the file refused the change</source>
        <translation>файл відхилив зміну</translation>
    </message>
    <message>
        <source>the document is not open</source>
        <translation>документ не відкрито</translation>
    </message>
    <message>
        <source>Could not save the notepads: %1</source>
        <translation>Не вдалося зберегти блокноти: %1</translation>
    </message>
    <message>
        <source>Could not save the view settings: the file refused the change</source>
        <translation>Не вдалося зберегти параметри подання: файл відхилив зміну</translation>
    </message>
</context>
<context>
    <name>LarkFolderTree</name>
    <message>
        <source>Delete Folder</source>
        <translation>Видалити теку</translation>
    </message>
    <message>
        <source>Delete folder &quot;%1&quot;?</source>
        <translation>Видалити теку «%1»?</translation>
    </message>
    <message>
        <source>Find Folder</source>
        <translation>Знайти теку</translation>
    </message>
    <message>
        <source>Folder not found.</source>
        <translation>Теку не знайдено.</translation>
    </message>
    <message>
        <source>Reached end of folder list.
Continue from beginning?</source>
        <translation>Досягнуто кінця списку тек.
Продовжити з початку?</translation>
    </message>
</context>
<context>
    <name>LarkFormView</name>
    <message>
        <source>Form</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Form - %1</source>
        <translation>Форма - %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>Ім&apos;я (прізвище, ім&apos;я)</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Текст елемента</translation>
    </message>
    <message>
        <source>No folder values for this item.</source>
        <translation>Для цього елемента немає значень тек.</translation>
    </message>
    <message>
        <source>The change could not be saved; the form shows the value from before.</source>
        <translation>Не вдалося зберегти зміну; форма показує попереднє значення.</translation>
    </message>
</context>
<context>
    <name>LarkGridCore</name>
    <message>
        <source>Item</source>
        <translation>Елемент</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>Домашня тека</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Гант</translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation>Підтеки</translation>
    </message>
    <message>
        <source>Subfolders of %1</source>
        <translation>Підтеки %1</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>Це подання лише для читання.</translation>
    </message>
    <message>
        <source>The item is locked.</source>
        <translation>Елемент заблоковано.</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Відфільтровано</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Hilite</source>
        <translation>Підсвітити</translation>
    </message>
</context>
<context>
    <name>LarkLogPane</name>
    <message>
        <source>Timestamps</source>
        <translation>Позначки часу</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Автопрокручування</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Копіювати все</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [обрізано: усього символів %L1]</translation>
    </message>
</context>
<context>
    <name>LarkModel</name>
    <message>
        <source>[deleted]</source>
        <translation>[видалено]</translation>
    </message>
</context>
<context>
    <name>LarkNotesView</name>
    <message>
        <source>The notes could not be saved; the pane shows them as they were.</source>
        <translation>Не вдалося зберегти нотатки; панель показує їх такими, як були.</translation>
    </message>
    <message>
        <source>(no selection)</source>
        <translation>(нічого не виділено)</translation>
    </message>
</context>
<context>
    <name>LarkOutlineView</name>
    <message>
        <source>Hilite</source>
        <translation>Підсвітити</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фільтр</translation>
    </message>
</context>
<context>
    <name>LarkSpellScan</name>
    <message>
        <source>The dictionary could not be loaded, so spell check cannot run.</source>
        <translation>Не вдалося завантажити словник, тому перевірка правопису неможлива.</translation>
    </message>
</context>
<context>
    <name>LarkTextEditImpl</name>
    <message>
        <source>Make Link Plain Text</source>
        <translation>Перетворити посилання на звичайний текст</translation>
    </message>
</context>
<context>
    <name>LarkViewPanel</name>
    <message>
        <source>Could not delete the items. No items were deleted.</source>
        <translation>Не вдалося видалити елементи. Жодного елемента не видалено.</translation>
    </message>
    <message>
        <source>Could not remove items from the folder. No items were changed.</source>
        <translation>Не вдалося прибрати елементи з теки. Жодного елемента не змінено.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>No match, search from start?</source>
        <translation>Збігів немає, шукати з початку?</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Збігів не знайдено.</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Теки</translation>
    </message>
    <message>
        <source>Could not change the folder value. Nothing was changed.</source>
        <translation>Не вдалося змінити значення теки. Нічого не змінено.</translation>
    </message>
    <message>
        <source>The appointment could not be added; the document is unchanged.</source>
        <translation>Не вдалося додати зустріч; документ не змінено.</translation>
    </message>
    <message>
        <source>Edit Appointment</source>
        <translation>Змінити зустріч</translation>
    </message>
    <message>
        <source>The appointment could not be changed; the document is unchanged.</source>
        <translation>Не вдалося змінити зустріч; документ не змінено.</translation>
    </message>
    <message>
        <source>The tickler options could not be changed; the document is unchanged.</source>
        <translation>Не вдалося змінити параметри справи; документ не змінено.</translation>
    </message>
    <message>
        <source>The dated items could not be added; the document is unchanged.</source>
        <translation>Не вдалося додати елементи з датами; документ не змінено.</translation>
    </message>
    <message>
        <source>The dates could not be moved; the document is unchanged.</source>
        <translation>Не вдалося перенести дати; документ не змінено.</translation>
    </message>
    <message numerus="yes">
        <source>Some dates could not be moved; %n item(s) have the new date.</source>
        <translation>
            <numerusform>Деякі дати не вдалося перенести; %n елемент має нову дату.</numerusform>
            <numerusform>Деякі дати не вдалося перенести; %n елементи мають нову дату.</numerusform>
            <numerusform>Деякі дати не вдалося перенести; %n елементів мають нову дату.</numerusform>
        </translation>
    </message>
    <message>
        <source>The appointment could not be moved; the document is unchanged.</source>
        <translation>Не вдалося перенести зустріч; документ не змінено.</translation>
    </message>
    <message>
        <source>The calendar&apos;s column order could not be saved.</source>
        <translation>Не вдалося зберегти порядок стовпців календаря.</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Видалити елементи</translation>
    </message>
    <message>
        <source>Delete selected items from the current view, or delete them from the whole file?</source>
        <translation>Видалити виділені елементи з поточного подання чи з усього файлу?</translation>
    </message>
    <message>
        <source>Delete this item from the current view, or delete it from the whole file?</source>
        <translation>Видалити цей елемент з поточного подання чи з усього файлу?</translation>
    </message>
    <message>
        <source>From Calendar and Date Folder</source>
        <translation>З календаря й теки дати</translation>
    </message>
    <message>
        <source>From Folder: &quot;%1&quot;</source>
        <translation>З теки: «%1»</translation>
    </message>
    <message>
        <source>Delete entirely from file (all Views)</source>
        <translation>Видалити з файлу повністю (з усіх подань)</translation>
    </message>
    <message>
        <source>Remove From Folder</source>
        <translation>Прибрати з теки</translation>
    </message>
    <message>
        <source>Delete selected PhoneBook records entirely from file (all Views)?</source>
        <translation>Видалити виділені записи телефонної книги з файлу повністю (з усіх подань)?</translation>
    </message>
    <message>
        <source>Delete selected items entirely from file (all Views)?</source>
        <translation>Видалити виділені елементи з файлу повністю (з усіх подань)?</translation>
    </message>
    <message>
        <source>Delete Items entirely from file (all Views)?</source>
        <translation>Видалити елементи з файлу повністю (з усіх подань)?</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>Перемістити елементи</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>Не вдалося перемістити елементи. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Could not save the order of the folders.</source>
        <translation>Не вдалося зберегти порядок тек.</translation>
    </message>
    <message>
        <source>Save edit</source>
        <translation>Зберегти зміну</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved value was kept. Please retry.</source>
        <translation>Не вдалося зберегти зміну. Попередньо збережене значення залишено. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved text and images were kept. Please retry.</source>
        <translation>Не вдалося зберегти зміну. Попередньо збережені текст і зображення залишено. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>&amp;Assign Folders</source>
        <translation>&amp;Призначити теки</translation>
    </message>
    <message>
        <source>&amp;Edit Folders</source>
        <translation>&amp;Редагувати теки</translation>
    </message>
    <message>
        <source>&amp;Find Folder...</source>
        <translation>&amp;Знайти теку...</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Нова тека</translation>
    </message>
    <message>
        <source>Folder &amp;Type</source>
        <translation>&amp;Тип теки</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Формат</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Властивості...</translation>
    </message>
    <message>
        <source>&amp;Transfer Folder Values...</source>
        <translation>Пере&amp;нести значення теки...</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>&amp;Видалити теку</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>П&amp;ризначити...</translation>
    </message>
    <message>
        <source>&amp;Add Item to Folder...</source>
        <translation>&amp;Додати елемент до теки...</translation>
    </message>
    <message>
        <source>&amp;Remove Item from Folder...</source>
        <translation>Пр&amp;ибрати елемент з теки...</translation>
    </message>
    <message>
        <source>&amp;View Item&apos;s Folders</source>
        <translation>&amp;Показати теки елемента</translation>
    </message>
    <message>
        <source>Add Folder to &amp;Notepad</source>
        <translation>Додати теку до &amp;блокнота</translation>
    </message>
    <message>
        <source>Add Folders to &amp;View</source>
        <translation>Додати теки до п&amp;одання</translation>
    </message>
    <message>
        <source>&amp;Show Folder Columns</source>
        <translation>Показати &amp;стовпці тек</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Порожньо)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(Немає значень)</translation>
    </message>
    <message>
        <source>Folder Format</source>
        <translation>Формат теки</translation>
    </message>
    <message>
        <source>Could not save the folder&apos;s format. The previous format was kept.</source>
        <translation>Не вдалося зберегти формат теки. Попередній формат залишено.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Тека %1</translation>
    </message>
    <message>
        <source>(no folders assigned)</source>
        <translation>(теки не призначено)</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>Додати до теки</translation>
    </message>
    <message>
        <source>Remove from Folder</source>
        <translation>Прибрати з теки</translation>
    </message>
    <message>
        <source>View Item&apos;s Folders</source>
        <translation>Теки елемента</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(порожньо)</translation>
    </message>
    <message>
        <source>Item text:</source>
        <translation>Текст елемента:</translation>
    </message>
    <message>
        <source>Parent %1:</source>
        <translation>Батьківський %1:</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Теки:</translation>
    </message>
    <message>
        <source>Could not save the item&apos;s folders. Nothing was changed. Please retry.</source>
        <translation>Не вдалося зберегти теки елемента. Нічого не змінено. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Insert item</source>
        <translation>Вставити елемент</translation>
    </message>
    <message>
        <source>Could not insert the item. Nothing was changed.</source>
        <translation>Не вдалося вставити елемент. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Збільшити відступ</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Зменшити відступ</translation>
    </message>
    <message>
        <source>Could not indent the items. Nothing was changed.</source>
        <translation>Не вдалося збільшити відступ елементів. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Could not outdent the items. Nothing was changed.</source>
        <translation>Не вдалося зменшити відступ елементів. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Linked item</source>
        <translation>Пов&apos;язаний елемент</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update. Please retry the edit.</source>
        <translation>Не вдалося зберегти оновлення пов&apos;язаного елемента. Повторіть зміну.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Елементів: %1</translation>
    </message>
    <message>
        <source>Phone / Time Log</source>
        <translation>Журнал дзвінків і часу</translation>
    </message>
    <message>
        <source>The date could not be saved; the document is unchanged.</source>
        <translation>Не вдалося зберегти дату; документ не змінено.</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>Не вдається запустити:
%1</translation>
    </message>
    <message>
        <source>Gantt Bar Dates</source>
        <translation>Дати смуги Ганта</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Початок:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Кінець:</translation>
    </message>
    <message>
        <source>Could not save the dates. The previously saved dates were kept.</source>
        <translation>Не вдалося зберегти дати. Попередньо збережені дати залишено.</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>Не вдалося зберегти стан згортання. Елемент показано як раніше.</translation>
    </message>
</context>
<context>
    <name>LuaRuleEngine</name>
    <message>
        <source>The scripts of %1 may run until it is closed; the answer could not be remembered because the settings file cannot be written.</source>
        <translation>Скрипти %1 можуть працювати, доки файл не закрито; відповідь не вдалося запам&apos;ятати, бо файл параметрів неможливо записати.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Alarm — %1</source>
        <translation>Нагадування — %1</translation>
    </message>
    <message>
        <source>Larkspan Alarm</source>
        <translation>Нагадування Larkspan</translation>
    </message>
    <message>
        <source>(untitled item)</source>
        <translation>(елемент без назви)</translation>
    </message>
    <message>
        <source>%1 (%2 min before)</source>
        <translation>%1 (за %2 хв)</translation>
    </message>
    <message>
        <source>%1 (%2 min after)</source>
        <translation>%1 (через %2 хв)</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Новий стовпець</translation>
    </message>
    <message>
        <source>This document has no &quot;New Columns&quot; folder, under which new columns are made. No column was made.</source>
        <translation>У цьому документі немає теки «Нові стовпці», у якій створюються нові стовпці. Стовпець не створено.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>New Database...</source>
        <translation>Нова база даних...</translation>
    </message>
    <message>
        <source>Manage Templates...</source>
        <translation>Керувати шаблонами...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Відкрити...</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Could not save the alarm. Existing alarms were preserved.</source>
        <translation>Не вдалося зберегти нагадування. Наявні нагадування збережено.</translation>
    </message>
    <message>
        <source>Manage Named Alarms</source>
        <translation>Керування іменованими нагадуваннями</translation>
    </message>
    <message>
        <source>Named Alarms:</source>
        <translation>Іменовані нагадування:</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Нове нагадування</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>Іменовані нагадування</translation>
    </message>
    <message>
        <source>Could not save named alarms. Existing templates were preserved.</source>
        <translation>Не вдалося зберегти іменовані нагадування. Наявні шаблони збережено.</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written. Its alarms ring, but that they have rung is kept only until Larkspan closes.</source>
        <translation>Не вдається записати «%1». Його нагадування спрацьовують, але те, що вони спрацювали, пам&apos;ятається лише до закриття Larkspan.</translation>
    </message>
    <message>
        <source>Alarm - Confirm Launch</source>
        <translation>Нагадування - підтвердження запуску</translation>
    </message>
    <message>
        <source>Launch &quot;%1&quot;?

The document names this program. Launch it only if you trust the document.</source>
        <translation>Запустити «%1»?

Цю програму вказано в документі. Запускайте її, лише якщо довіряєте документу.</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>Відкласти нагадування</translation>
    </message>
    <message>
        <source>Could not save the snoozed alarm.</source>
        <translation>Не вдалося зберегти відкладене нагадування.</translation>
    </message>
    <message>
        <source>Recurring Notes</source>
        <translation>Повторювані нотатки</translation>
    </message>
    <message>
        <source>Backup failed - could not complete checkpoint</source>
        <translation>Не вдалося створити резервну копію - контрольну точку не завершено</translation>
    </message>
    <message>
        <source>Backup checkpoint created</source>
        <translation>Контрольну точку резервної копії створено</translation>
    </message>
    <message>
        <source>Backup disabled - no checkpoint created</source>
        <translation>Резервне копіювання вимкнено - контрольну точку не створено</translation>
    </message>
    <message>
        <source>Auto-backup: %1 created, %2 failed</source>
        <translation>Автоматична резервна копія: створено %1, не вдалося %2</translation>
    </message>
    <message>
        <source>Auto-backup: %1 checkpoint(s) created</source>
        <translation>Автоматична резервна копія: створено контрольних точок: %1</translation>
    </message>
    <message>
        <source>Auto-backup: no checkpoints created</source>
        <translation>Автоматична резервна копія: контрольних точок не створено</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Резервні копії</translation>
    </message>
    <message>
        <source>No active file is open.</source>
        <translation>Немає відкритого активного файлу.</translation>
    </message>
    <message>
        <source>The backup folder could not be found.</source>
        <translation>Не вдалося знайти теку резервних копій.</translation>
    </message>
    <message>
        <source>The folder change could not be saved; the folders are as they were.</source>
        <translation>Не вдалося зберегти зміну тек; теки залишилися як були.</translation>
    </message>
    <message>
        <source>File bookmark %1 could not be saved; the document was not changed.</source>
        <translation>Не вдалося зберегти закладку файлу %1; документ не змінено.</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>Елемент не виділено</translation>
    </message>
    <message>
        <source>File bookmark %1 set → %2</source>
        <translation>Закладку файлу %1 поставлено → %2</translation>
    </message>
    <message>
        <source>File bookmark %1 is not set</source>
        <translation>Закладку файлу %1 не поставлено</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists</source>
        <translation>Елемент закладки більше не існує</translation>
    </message>
    <message>
        <source>Global bookmark %1 set → %2</source>
        <translation>Глобальну закладку %1 поставлено → %2</translation>
    </message>
    <message>
        <source>Global bookmark %1 is not set</source>
        <translation>Глобальну закладку %1 не поставлено</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Не вдалося відкрити файл: %1</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists in %1</source>
        <translation>Елемент закладки більше не існує в %1</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>Закладка %1</translation>
    </message>
    <message>
        <source>GID %1</source>
        <translation>GID %1</translation>
    </message>
    <message>
        <source>Change File Bookmark Name</source>
        <translation>Змінити назву закладки файлу</translation>
    </message>
    <message>
        <source>&amp;File Bookmarks:</source>
        <translation>&amp;Закладки файлу:</translation>
    </message>
    <message>
        <source>File bookmark %1 renamed</source>
        <translation>Закладку файлу %1 перейменовано</translation>
    </message>
    <message>
        <source>Change Global Bookmark Name</source>
        <translation>Змінити назву глобальної закладки</translation>
    </message>
    <message>
        <source>&amp;Global Bookmarks:</source>
        <translation>&amp;Глобальні закладки:</translation>
    </message>
    <message>
        <source>Bookmark %1 renamed</source>
        <translation>Закладку %1 перейменовано</translation>
    </message>
    <message>
        <source>Global bookmarks could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>Не вдалося зберегти глобальні закладки до %1; вони діятимуть до закриття Larkspan.</translation>
    </message>
    <message>
        <source>(appointment)</source>
        <translation>(зустріч)</translation>
    </message>
    <message>
        <source>Natural Date</source>
        <translation>Дата природною мовою</translation>
    </message>
    <message>
        <source>The appointment could not be added to the document.</source>
        <translation>Не вдалося додати зустріч до документа.</translation>
    </message>
    <message>
        <source>The item could not be added; the document is unchanged.</source>
        <translation>Не вдалося додати елемент; документ не змінено.</translation>
    </message>
    <message>
        <source>Select an item or appointment first</source>
        <translation>Спершу виділіть елемент або зустріч</translation>
    </message>
    <message>
        <source>Related date added</source>
        <translation>Пов&apos;язану дату додано</translation>
    </message>
    <message>
        <source>Calendar Sync</source>
        <translation>Синхронізація календаря</translation>
    </message>
    <message>
        <source>The document was closed during the calendar sync. Nothing was imported.</source>
        <translation>Документ було закрито під час синхронізації календаря. Нічого не імпортовано.</translation>
    </message>
    <message>
        <source>Reading calendar events... %1 read</source>
        <translation>Читання подій календаря... прочитано %1</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Немає відкритого файлу</translation>
    </message>
    <message>
        <source>Upload and two-way sync are currently available for Google Calendar only.</source>
        <translation>Вивантаження й двостороння синхронізація наразі доступні лише для Google Календаря.</translation>
    </message>
    <message>
        <source>Google Calendar Sync</source>
        <translation>Синхронізація з Google Календарем</translation>
    </message>
    <message>
        <source>The selected Google calendar is read-only. Choose Download or a writable calendar.</source>
        <translation>Вибраний календар Google доступний лише для читання. Виберіть завантаження або календар, доступний для запису.</translation>
    </message>
    <message>
        <source>Apple iCloud Calendar</source>
        <translation>Календар Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud credentials are required for scheduled Calendar sync.</source>
        <translation>Для синхронізації календаря за розкладом потрібні облікові дані iCloud.</translation>
    </message>
    <message>
        <source>Could not connect to iCloud Calendar:

%1</source>
        <translation>Не вдалося під&apos;єднатися до календаря iCloud:

%1</translation>
    </message>
    <message>
        <source>iCloud CalDAV login succeeded. Event import will be added through the CalDAV calendar discovery path.</source>
        <translation>Вхід до iCloud CalDAV успішний. Імпорт подій буде додано через пошук календарів CalDAV.</translation>
    </message>
    <message>
        <source>iCloud Calendar login succeeded</source>
        <translation>Вхід до календаря iCloud успішний</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in.

Sign in again in the browser?</source>
        <translation>%1 більше не приймає збережений вхід.

Увійти знову в браузері?</translation>
    </message>
    <message>
        <source>Reading calendar events...</source>
        <translation>Читання подій календаря...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Office 365 Calendar</source>
        <translation>Календар Office 365</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for scheduled Calendar sync.</source>
        <translation>Для синхронізації календаря за розкладом потрібен ідентифікатор застосунку/клієнта Office 365.</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for Calendar sync.</source>
        <translation>Для синхронізації календаря потрібен ідентифікатор застосунку/клієнта Office 365.</translation>
    </message>
    <message>
        <source>Connecting to Office 365 Calendar...</source>
        <translation>Під&apos;єднання до календаря Office 365...</translation>
    </message>
    <message>
        <source>Could not connect to Office 365 Calendar:

%1</source>
        <translation>Не вдалося під&apos;єднатися до календаря Office 365:

%1</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Nothing was imported.</source>
        <translation>Синхронізацію календаря скасовано. Нічого не імпортовано.</translation>
    </message>
    <message>
        <source>Could not read Office 365 Calendar events:

%1</source>
        <translation>Не вдалося прочитати події календаря Office 365:

%1</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Календар</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for scheduled Calendar sync.</source>
        <translation>Для синхронізації календаря за розкладом потрібен ідентифікатор клієнта Google OAuth.</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for Calendar sync.</source>
        <translation>Для синхронізації календаря потрібен ідентифікатор клієнта Google OAuth.</translation>
    </message>
    <message>
        <source>Connecting to Google Calendar...</source>
        <translation>Під&apos;єднання до Google Календаря...</translation>
    </message>
    <message>
        <source>Could not connect to Google Calendar:

%1</source>
        <translation>Не вдалося під&apos;єднатися до Google Календаря:

%1</translation>
    </message>
    <message>
        <source>Could not read Google Calendar events:

%1</source>
        <translation>Не вдалося прочитати події Google Календаря:

%1</translation>
    </message>
    <message>
        <source>Uploading Larkspan appointments to Google Calendar...</source>
        <translation>Вивантаження зустрічей Larkspan до Google Календаря...</translation>
    </message>
    <message>
        <source>Uploading appointments to Google Calendar...</source>
        <translation>Вивантаження зустрічей до Google Календаря...</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Appointments sent before the Cancel stay on Google Calendar; nothing was imported.</source>
        <translation>Синхронізацію календаря скасовано. Зустрічі, надіслані до скасування, залишаються в Google Календарі; нічого не імпортовано.</translation>
    </message>
    <message>
        <source>Could not write Google Calendar events:

%1</source>
        <translation>Не вдалося записати події Google Календаря:

%1</translation>
    </message>
    <message>
        <source>

If this account was connected before upload support was added, open OAuth Logins and reconnect Google Calendar so Larkspan can request write permission.</source>
        <translation>

Якщо цей обліковий запис під&apos;єднано до появи підтримки вивантаження, відкрийте входи OAuth і знову під&apos;єднайте Google Календар, щоб Larkspan міг запросити дозвіл на запис.</translation>
    </message>
    <message>
        <source>Synced %1 events with Larkspan Appointments.

Downloaded: %2
Imported: %3
Updated locally: %4
Download skipped: %5
Uploaded new: %6
Updated on Google: %7
Upload skipped: %8</source>
        <translation>Синхронізовано подій із зустрічами Larkspan: %1.

Завантажено: %2
Імпортовано: %3
Оновлено локально: %4
Пропущено під час завантаження: %5
Вивантажено нових: %6
Оновлено в Google: %7
Пропущено під час вивантаження: %8</translation>
    </message>
    <message>
        <source>

Changed on both sides, left as they were (%1):</source>
        <translation>

Змінено з обох боків, залишено як є (%1):</translation>
    </message>
    <message>
        <source>
- and %1 more</source>
        <translation>
- і ще %1</translation>
    </message>
    <message>
        <source>

A sync log was written to the logs folder.</source>
        <translation>

Журнал синхронізації записано до теки журналів.</translation>
    </message>
    <message>
        <source>Calendar sync complete</source>
        <translation>Синхронізацію календаря завершено</translation>
    </message>
    <message>
        <source>Clear Calendar Sync Links</source>
        <translation>Очистити зв&apos;язки синхронізації календаря</translation>
    </message>
    <message>
        <source>This keeps your appointments but removes stored provider/calendar/event links from synced calendar items in the active file.

After this, a future upload may create new provider events instead of updating old ones.

Continue?</source>
        <translation>Ваші зустрічі залишаться, але з синхронізованих елементів календаря в активному файлі буде прибрано збережені зв&apos;язки з постачальником/календарем/подією.

Після цього наступне вивантаження може створити нові події в постачальника замість оновлення старих.

Продовжити?</translation>
    </message>
    <message>
        <source>Cleared calendar sync links from %1 item(s).</source>
        <translation>Зв&apos;язки синхронізації календаря очищено в елементах: %1.</translation>
    </message>
    <message>
        <source>Read-only mode — editing is disabled</source>
        <translation>Режим лише для читання — редагування вимкнено</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>Один із зачеплених елементів заблоковано — спершу розблокуйте його</translation>
    </message>
    <message>
        <source>Calendar Login Settings</source>
        <translation>Параметри входу до календаря</translation>
    </message>
    <message>
        <source>Could not save the calendar login settings: %1

The values you entered stay in effect until Larkspan is closed.</source>
        <translation>Не вдалося зберегти параметри входу до календаря: %1

Введені значення діятимуть до закриття Larkspan.</translation>
    </message>
    <message>
        <source>Calendar login settings saved</source>
        <translation>Параметри входу до календаря збережено</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;Заголовок:</translation>
    </message>
    <message>
        <source>Date &amp;Formats</source>
        <translation>&amp;Формати дати</translation>
    </message>
    <message>
        <source>Number &amp;Formats</source>
        <translation>Формати &amp;чисел</translation>
    </message>
    <message>
        <source>Drop Down &amp;Values</source>
        <translation>&amp;Значення списку</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Порожньо)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(Немає значень)</translation>
    </message>
    <message>
        <source>The column change could not be saved; nothing was changed.</source>
        <translation>Не вдалося зберегти зміну стовпця; нічого не змінено.</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Ширина стовпця</translation>
    </message>
    <message>
        <source>Item width (pixels, 0 = auto-fill):</source>
        <translation>Ширина елемента (пікселі, 0 = автозаповнення):</translation>
    </message>
    <message>
        <source>Width (pixels):</source>
        <translation>Ширина (пікселі):</translation>
    </message>
    <message>
        <source>The CSV import could not be saved. No changes were made.</source>
        <translation>Не вдалося зберегти імпорт CSV. Жодних змін не внесено.</translation>
    </message>
    <message>
        <source>No file open — open or create a file first</source>
        <translation>Немає відкритого файлу — спершу відкрийте або створіть файл</translation>
    </message>
    <message>
        <source>Import CSV / Text File</source>
        <translation>Імпорт файлу CSV / текстового файлу</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.txt *.tsv);;All Files (*)</source>
        <translation>Файли CSV (*.csv *.txt *.tsv);;Усі файли (*)</translation>
    </message>
    <message>
        <source>No data to import</source>
        <translation>Немає даних для імпорту</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Не вдалося імпортувати</translation>
    </message>
    <message>
        <source>Imported %1 items with %2 columns from %3</source>
        <translation>Імпортовано з %3 елементів: %1, стовпців: %2</translation>
    </message>
    <message>
        <source>Persistent &amp;Sort</source>
        <translation>&amp;Постійне сортування</translation>
    </message>
    <message>
        <source>Sort &amp;None</source>
        <translation>&amp;Без сортування</translation>
    </message>
    <message>
        <source>Sort &amp;Up</source>
        <translation>Сортувати за &amp;зростанням</translation>
    </message>
    <message>
        <source>Sort &amp;Down</source>
        <translation>Сортувати за &amp;спаданням</translation>
    </message>
    <message>
        <source>Cannot import the file:
%1

The file is empty or unavailable — it may be locked, still being written, or open in another program.</source>
        <translation>Не вдається імпортувати файл:
%1

Файл порожній або недоступний — можливо, його заблоковано, він ще записується або відкритий в іншій програмі.</translation>
    </message>
    <message>
        <source>Cannot replace the existing target file:
%1

Close any open copy of the file and try again.</source>
        <translation>Не вдається замінити наявний цільовий файл:
%1

Закрийте всі відкриті копії файлу й спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Reading imported file...</source>
        <translation>Читання імпортованого файлу...</translation>
    </message>
    <message>
        <source>Cannot open the file:
%1

It is locked by another program. Please close the file in Ecco Pro (or wherever it is open) and try again.</source>
        <translation>Не вдається відкрити файл:
%1

Його заблоковано іншою програмою. Закрийте файл в Ecco Pro (або там, де його відкрито) і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Failed to parse file:
%1</source>
        <translation>Не вдалося розібрати файл:
%1</translation>
    </message>
    <message>
        <source>Importing data into Larkspan...</source>
        <translation>Імпорт даних до Larkspan...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>Імпорт скасовано; нічого не змінено.</translation>
    </message>
    <message>
        <source>Failed to create file:
%1

Check that this folder is writable and that the target file is not already open.</source>
        <translation>Не вдалося створити файл:
%1

Перевірте, чи ця тека доступна для запису і чи цільовий файл ще не відкрито.</translation>
    </message>
    <message>
        <source>Import failed:
%1</source>
        <translation>Не вдалося імпортувати:
%1</translation>
    </message>
    <message>
        <source>Refreshing imported views...</source>
        <translation>Оновлення імпортованих подань...</translation>
    </message>
    <message>
        <source>The imported file %1 cannot be opened: %2</source>
        <translation>Не вдається відкрити імпортований файл %1: %2</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>Імпорт завершено</translation>
    </message>
    <message>
        <source>Imported from %1:
  %2 folders
  %3 items
  %4 folder values
  %5 notepads
  %6 filters
  %7 folder rules
  %8 phone forms
  %9 touch-ups
  %10 named alarms
  %11 format runs
  %12 warning(s)

Saved to %13
Import log: %14</source>
        <translation>Імпортовано з %1:
  тек: %2
  елементів: %3
  значень тек: %4
  блокнотів: %5
  фільтрів: %6
  правил тек: %7
  форм телефонної книги: %8
  швидких форматів: %9
  іменованих нагадувань: %10
  фрагментів форматування: %11
  попереджень: %12

Збережено до %13
Журнал імпорту: %14</translation>
    </message>
    <message>
        <source>could not write log</source>
        <translation>не вдалося записати журнал</translation>
    </message>
    <message>
        <source>This .eco file uses an older password format that Larkspan cannot verify yet.</source>
        <translation>Цей файл .eco використовує старіший формат пароля, який Larkspan поки не може перевірити.</translation>
    </message>
    <message>
        <source>Please Enter Password for this File</source>
        <translation>Введіть пароль для цього файлу</translation>
    </message>
    <message>
        <source>This file has a password. To use this file, please enter the password and press OK.</source>
        <translation>Цей файл захищено паролем. Щоб скористатися ним, введіть пароль і натисніть OK.</translation>
    </message>
    <message>
        <source>That is the wrong password. Passwords are case sensitive.</source>
        <translation>Неправильний пароль. Паролі чутливі до регістру.</translation>
    </message>
    <message>
        <source>The correct password was not provided.</source>
        <translation>Правильний пароль не надано.</translation>
    </message>
    <message>
        <source>%1 already exists.

Do you want to delete the existing file and re-import from the .eco file?</source>
        <translation>%1 уже існує.

Видалити наявний файл і повторно імпортувати з файлу .eco?</translation>
    </message>
    <message>
        <source>Cannot create a pre-import backup for:
%1

The existing file was not changed.</source>
        <translation>Не вдається створити резервну копію перед імпортом для:
%1

Наявний файл не змінено.</translation>
    </message>
    <message>
        <source>Cannot create the target file because the folder does not exist:
%1</source>
        <translation>Не вдається створити цільовий файл, бо теки не існує:
%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>Файл за цим шляхом уже відкрито</translation>
    </message>
    <message>
        <source>Open Read-only</source>
        <translation>Відкрити лише для читання</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже існує.
Замінити його?</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Ел. пошта</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Елемент не виділено.</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>Не вдалося запустити поштову програму.</translation>
    </message>
    <message>
        <source>File moved or deleted</source>
        <translation>Файл переміщено або видалено</translation>
    </message>
    <message>
        <source>%1 was deleted or moved while it was open, so nothing more can be written to it; the document is now read-only.

Everything it held, with every change made so far, is still here. Save it under a name of your choice now?</source>
        <translation>%1 видалено або переміщено, поки файл був відкритий, тож записати до нього більше нічого не можна; документ тепер лише для читання.

Усе, що він містив, з усіма досі внесеними змінами, досі тут. Зберегти його зараз під вибраною назвою?</translation>
    </message>
    <message>
        <source>  [missing]</source>
        <translation>  [відсутній]</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фільтри</translation>
    </message>
    <message>
        <source>Could not save the filters. The saved filters were not changed.</source>
        <translation>Не вдалося зберегти фільтри. Збережені фільтри не змінено.</translation>
    </message>
    <message>
        <source>Manage Filters</source>
        <translation>Керування фільтрами</translation>
    </message>
    <message>
        <source>Saved Filters:</source>
        <translation>Збережені фільтри:</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Фільтр %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Текст не знайдено.</translation>
    </message>
    <message>
        <source>Could not save the folder properties. Nothing was changed.</source>
        <translation>Не вдалося зберегти властивості теки. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Folder Properties</source>
        <translation>Властивості теки</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Видалити теку</translation>
    </message>
    <message>
        <source>Delete Folder from all Views and Columns,
and remove all Item assignments?</source>
        <translation>Видалити теку з усіх подань і стовпців
і прибрати всі призначення елементів?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns,
and remove all Item assignments?</source>
        <translation>Видалити теки (%1) з усіх подань і стовпців
і прибрати всі призначення елементів?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns?</source>
        <translation>Видалити теки (%1) з усіх подань і стовпців?</translation>
    </message>
    <message>
        <source>Delete Folders</source>
        <translation>Видалити теки</translation>
    </message>
    <message>
        <source>Could not save the formatting. The previously saved formatting was kept.</source>
        <translation>Не вдалося зберегти форматування. Попередньо збережене форматування залишено.</translation>
    </message>
    <message>
        <source>More Fonts...</source>
        <translation>Інші шрифти...</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Інші кольори...</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>New Name: %1</source>
        <translation>Нове ім&apos;я: %1</translation>
    </message>
    <message>
        <source>Gantt Column Properties</source>
        <translation>Властивості стовпця Ганта</translation>
    </message>
    <message>
        <source>Could not save the custom holidays: %1</source>
        <translation>Не вдалося зберегти власні свята: %1</translation>
    </message>
    <message>
        <source>%1 custom holidays saved</source>
        <translation>Збережено власних свят: %1</translation>
    </message>
    <message>
        <source>Split Item</source>
        <translation>Розділити елемент</translation>
    </message>
    <message>
        <source>Join Items</source>
        <translation>Об&apos;єднати елементи</translation>
    </message>
    <message>
        <source>Item Information — GID %1</source>
        <translation>Відомості про елемент — GID %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Add File to Launch Menu</source>
        <translation>Додати файл до меню запуску</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>Added to Launch menu: %1</source>
        <translation>Додано до меню запуску: %1</translation>
    </message>
    <message>
        <source>Manage Launch Menu</source>
        <translation>Керування меню запуску</translation>
    </message>
    <message>
        <source>Launchable Tools</source>
        <translation>Засоби запуску</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Імпортувати...</translation>
    </message>
    <message>
        <source>Imported %1 launch tools from registry</source>
        <translation>Імпортовано засобів запуску з реєстру: %1</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Run this program named in the document?

%1</source>
        <translation>Запустити цю програму, вказану в документі?

%1</translation>
    </message>
    <message>
        <source>Launched: %1</source>
        <translation>Запущено: %1</translation>
    </message>
    <message>
        <source>Cannot launch: %1</source>
        <translation>Не вдається запустити: %1</translation>
    </message>
    <message>
        <source>Select an item first</source>
        <translation>Спершу виділіть елемент</translation>
    </message>
    <message>
        <source>The item&apos;s text could not be changed; it was kept as it was.</source>
        <translation>Не вдалося змінити текст елемента; його залишено як був.</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>Не вдається запустити:
%1</translation>
    </message>
    <message>
        <source>Add File as Item</source>
        <translation>Додати файл як елемент</translation>
    </message>
    <message>
        <source>Added file item: %1</source>
        <translation>Додано елемент-файл: %1</translation>
    </message>
    <message>
        <source>Could not add file item: %1</source>
        <translation>Не вдалося додати елемент-файл: %1</translation>
    </message>
    <message>
        <source>The phone forms could not be saved; nothing was changed.</source>
        <translation>Не вдалося зберегти форми телефонної книги; нічого не змінено.</translation>
    </message>
    <message>
        <source>Script Log</source>
        <translation>Журнал скриптів</translation>
    </message>
    <message>
        <source>Script Workspace</source>
        <translation>Робоча область скриптів</translation>
    </message>
    <message>
        <source>Could not create the lookup column. Nothing was changed.</source>
        <translation>Не вдалося створити стовпець-довідник. Нічого не змінено.</translation>
    </message>
    <message>
        <source>New Lookup Column</source>
        <translation>Новий стовпець-довідник</translation>
    </message>
    <message>
        <source>Pre-compact backup checkpoint created.</source>
        <translation>Контрольну точку резервної копії перед стисненням створено.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message>
        <source>VACUUM completed successfully.</source>
        <translation>VACUUM успішно завершено.</translation>
    </message>
    <message>
        <source>VACUUM failed: %1</source>
        <translation>Помилка VACUUM: %1</translation>
    </message>
    <message>
        <source>REINDEX completed successfully.</source>
        <translation>REINDEX успішно завершено.</translation>
    </message>
    <message>
        <source>REINDEX failed: %1</source>
        <translation>Помилка REINDEX: %1</translation>
    </message>
    <message>
        <source>New size: %1 KB</source>
        <translation>Новий розмір: %1 КБ</translation>
    </message>
    <message>
        <source>Select Database to Recover</source>
        <translation>Вибір бази даних для відновлення</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Відновлення</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Не вдається відкрити файл: %1</translation>
    </message>
    <message>
        <source>Save Recovered Data As</source>
        <translation>Зберегти відновлені дані як</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All Files (*.*)</source>
        <translation>Файли SQL (*.sql);;Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Recovery complete. Data saved to:
%1</source>
        <translation>Відновлення завершено. Дані збережено до:
%1</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>Не вдалося відновити: %1</translation>
    </message>
    <message>
        <source>Dump Database</source>
        <translation>Вивантажити базу даних</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Жодну базу даних не відкрито.</translation>
    </message>
    <message>
        <source>Select Output Folder for CSV Export</source>
        <translation>Вибір теки виводу для експорту CSV</translation>
    </message>
    <message>
        <source>Failed to query table list: %1</source>
        <translation>Не вдалося отримати список таблиць: %1</translation>
    </message>
    <message>
        <source>Exported %1 tables (%2 total rows) to:
%3</source>
        <translation>Експортовано таблиць: %1 (усього рядків: %2) до:
%3</translation>
    </message>
    <message>
        <source>Errors:
</source>
        <translation>Помилки:
</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Архівування</translation>
    </message>
    <message>
        <source>No items match the archive criteria.</source>
        <translation>Жоден елемент не відповідає умовам архівування.</translation>
    </message>
    <message>
        <source>%1 item(s) will be archived.
Proceed?</source>
        <translation>Буде заархівовано елементів: %1.
Продовжити?</translation>
    </message>
    <message>
        <source>Archiving items...</source>
        <translation>Архівування елементів...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Archive failed — nothing was archived and nothing was deleted.
%1</source>
        <translation>Не вдалося заархівувати — нічого не заархівовано й нічого не видалено.
%1</translation>
    </message>
    <message>
        <source>Could not create archive file:
%1</source>
        <translation>Не вдалося створити файл архіву:
%1</translation>
    </message>
    <message>
        <source>Could not create the archive schema in:
%1</source>
        <translation>Не вдалося створити схему архіву в:
%1</translation>
    </message>
    <message>
        <source>A write to the archive file failed:
%1</source>
        <translation>Помилка запису до файлу архіву:
%1</translation>
    </message>
    <message>
        <source>Archive completed, but the items could not be deleted from this file. Nothing was deleted.</source>
        <translation>Архівування завершено, але елементи не вдалося видалити з цього файлу. Нічого не видалено.</translation>
    </message>
    <message>
        <source>Archived %1 item(s) to:
%2</source>
        <translation>Заархівовано елементів: %1 до:
%2</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Перемішування</translation>
    </message>
    <message>
        <source>Scramble failed — nothing was changed.
%1</source>
        <translation>Не вдалося перемішати — нічого не змінено.
%1</translation>
    </message>
    <message>
        <source>Scrambled %1 item(s) and %2 column value(s)</source>
        <translation>Перемішано елементів: %1 і значень стовпців: %2</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>Це подання лише для читання.</translation>
    </message>
    <message>
        <source>Could not move the dates. The file was not changed.</source>
        <translation>Не вдалося перенести дати. Файл не змінено.</translation>
    </message>
    <message>
        <source>No dates on the selected item(s) to move</source>
        <translation>У виділених елементах немає дат для перенесення</translation>
    </message>
    <message>
        <source>Moved %1 date(s) by %2 days</source>
        <translation>Перенесено дат: %1 на %2 дн.</translation>
    </message>
    <message>
        <source>Could not move any dates (%1 value(s) unreadable)</source>
        <translation>Не вдалося перенести жодної дати (непрочитаних значень: %1)</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>Перемістити елементи</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>Не вдалося перемістити елементи. Нічого не змінено.</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>Новий блокнот</translation>
    </message>
    <message>
        <source>The folder of the new notepad could not be created. No notepad was added.</source>
        <translation>Не вдалося створити теку нового блокнота. Блокнот не додано.</translation>
    </message>
    <message>
        <source>Manage Named Notepads</source>
        <translation>Керування іменованими блокнотами</translation>
    </message>
    <message>
        <source>Edit/Create Named Notepads</source>
        <translation>Редагування/створення іменованих блокнотів</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>Неможливо видалити</translation>
    </message>
    <message>
        <source>%1 is a system notepad and cannot be deleted.

To stop showing it, use Edit and uncheck &quot;Visible&quot;.</source>
        <translation>%1 — системний блокнот, його не можна видалити.

Щоб не показувати його, виберіть «Змінити» і зніміть позначку «Видимий».</translation>
    </message>
    <message>
        <source>%1 is currently open through View &gt; Add View to Window.

Remove that added view before deleting the notepad.</source>
        <translation>%1 зараз відкрито через Вигляд &gt; Додати подання до вікна.

Прибріть це додане подання, перш ніж видаляти блокнот.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be renamed.</source>
        <translation>Не вдалося перейменувати теку «%1».</translation>
    </message>
    <message>
        <source>Copy Notepad</source>
        <translation>Копіювати блокнот</translation>
    </message>
    <message>
        <source>The destination file must be open.
Please open &quot;%1&quot; first, then try again.</source>
        <translation>Файл призначення має бути відкритим.
Спершу відкрийте «%1», потім спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The notepads could not be copied. No changes were saved.</source>
        <translation>Не вдалося скопіювати блокноти. Жодних змін не збережено.</translation>
    </message>
    <message>
        <source>Choose Notepad Folders</source>
        <translation>Вибір тек блокнота</translation>
    </message>
    <message>
        <source>Remove Folder...</source>
        <translation>Прибрати теку...</translation>
    </message>
    <message>
        <source>Remove Folder from this View

Items will remain assigned</source>
        <translation>Прибрати теку з цього подання

Елементи залишаться призначеними</translation>
    </message>
    <message>
        <source>Options could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>Не вдалося зберегти параметри до %1; вони діятимуть до закриття Larkspan.</translation>
    </message>
    <message>
        <source>The dialog alerts could not be restored: %1 cannot be written.</source>
        <translation>Не вдалося відновити попередження діалогових вікон: неможливо записати %1.</translation>
    </message>
    <message>
        <source>All dialog alerts restored</source>
        <translation>Усі попередження діалогових вікон відновлено</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Переклад</translation>
    </message>
    <message>
        <source>Language changed. Larkspan will now close.
Please reopen to apply the new language.</source>
        <translation>Мову змінено. Larkspan зараз закриється.
Відкрийте його знову, щоб застосувати нову мову.</translation>
    </message>
    <message>
        <source>Export &amp;FreeMind (.mm)...</source>
        <translation>Експорт у &amp;FreeMind (.mm)...</translation>
    </message>
    <message>
        <source>Import Free&amp;Mind (.mm)...</source>
        <translation>Імпорт з Free&amp;Mind (.mm)...</translation>
    </message>
    <message>
        <source>New Label Set</source>
        <translation>Новий набір нумерації</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Рівень %1</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>Нумерація структури</translation>
    </message>
    <message>
        <source>Could not save outline label sets.</source>
        <translation>Не вдалося зберегти набори нумерації структури.</translation>
    </message>
    <message>
        <source> [System]</source>
        <translation> [Системний]</translation>
    </message>
    <message>
        <source>Manage Outline Labels</source>
        <translation>Керування нумерацією структури</translation>
    </message>
    <message>
        <source>Outline Label Sets:</source>
        <translation>Набори нумерації структури:</translation>
    </message>
    <message>
        <source>The notepad could not be saved; nothing was changed.</source>
        <translation>Не вдалося зберегти блокнот; нічого не змінено.</translation>
    </message>
    <message>
        <source>Could not save the label mark. The item was left as it was.</source>
        <translation>Не вдалося зберегти позначку нумерації. Елемент залишено як був.</translation>
    </message>
    <message>
        <source>Outline Styles — %1</source>
        <translation>Стилі структури — %1</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>Стилі структури</translation>
    </message>
    <message>
        <source>Could not save outline styles.</source>
        <translation>Не вдалося зберегти стилі структури.</translation>
    </message>
    <message>
        <source>Clipboard is empty</source>
        <translation>Буфер обміну порожній</translation>
    </message>
    <message>
        <source>The search options could not be saved.</source>
        <translation>Не вдалося зберегти параметри пошуку.</translation>
    </message>
    <message>
        <source>No document open</source>
        <translation>Немає відкритого документа</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Не вдалося зберегти параметри.</translation>
    </message>
    <message>
        <source>Select folder(s), then press Add &gt;&gt;:</source>
        <translation>Виберіть теки й натисніть «Додати &gt;&gt;»:</translation>
    </message>
    <message>
        <source>Fields in Form:</source>
        <translation>Поля форми:</translation>
    </message>
    <message>
        <source>Form Name:</source>
        <translation>Назва форми:</translation>
    </message>
    <message>
        <source>Untitled Form</source>
        <translation>Форма без назви</translation>
    </message>
    <message>
        <source>New Phone Form</source>
        <translation>Нова форма телефонної книги</translation>
    </message>
    <message>
        <source>Manage Phone Forms</source>
        <translation>Керування формами телефонної книги</translation>
    </message>
    <message>
        <source>Edit/Create Phone Forms</source>
        <translation>Редагування/створення форм телефонної книги</translation>
    </message>
    <message>
        <source>View Phone Form (read-only)</source>
        <translation>Перегляд форми телефонної книги (лише читання)</translation>
    </message>
    <message>
        <source>Edit Phone Form</source>
        <translation>Змінити форму телефонної книги</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Параметри сторінки</translation>
    </message>
    <message>
        <source>Could not save the page sizes to %1. The changes stay until Larkspan closes.</source>
        <translation>Не вдалося зберегти розміри сторінок до %1. Зміни діятимуть до закриття Larkspan.</translation>
    </message>
    <message>
        <source>Manage Page Setups</source>
        <translation>Керування параметрами сторінок</translation>
    </message>
    <message>
        <source>Page Setups</source>
        <translation>Параметри сторінок</translation>
    </message>
    <message>
        <source>New Page Setup</source>
        <translation>Нові параметри сторінки</translation>
    </message>
    <message>
        <source>Cannot store the keyboard shortcuts in %1</source>
        <translation>Не вдається зберегти клавіатурні скорочення до %1</translation>
    </message>
    <message>
        <source>Sort Items</source>
        <translation>Сортувати елементи</translation>
    </message>
    <message>
        <source>Could not sort the items. The outline was not changed.</source>
        <translation>Не вдалося відсортувати елементи. Структуру не змінено.</translation>
    </message>
    <message>
        <source>Checking spelling…</source>
        <translation>Перевірка правопису…</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Перевірка правопису</translation>
    </message>
    <message>
        <source>Could not save the word in the user dictionary; it is known until Larkspan closes.</source>
        <translation>Не вдалося зберегти слово в словнику користувача; воно буде відоме до закриття Larkspan.</translation>
    </message>
    <message>
        <source>Could not replace the word. Nothing was changed.</source>
        <translation>Не вдалося замінити слово. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Create Synchronized Copy</source>
        <translation>Створити синхронізовану копію</translation>
    </message>
    <message>
        <source>Larkspan Database (*.lkb);;All Files (*)</source>
        <translation>База даних Larkspan (*.lkb);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Синхронізація</translation>
    </message>
    <message>
        <source>Failed to copy database to:
%1</source>
        <translation>Не вдалося скопіювати базу даних до:
%1</translation>
    </message>
    <message>
        <source>Synchronized copy created: %1</source>
        <translation>Синхронізовану копію створено: %1</translation>
    </message>
    <message>
        <source>Locate Sync Partner</source>
        <translation>Знайти партнера синхронізації</translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>Експортувати зміни</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Не вдається записати файл:
%1</translation>
    </message>
    <message>
        <source>Exported %1 changes to %2</source>
        <translation>Експортовано змін до %2: %1</translation>
    </message>
    <message>
        <source>Import Changes</source>
        <translation>Імпортувати зміни</translation>
    </message>
    <message>
        <source>Cannot read file:
%1</source>
        <translation>Не вдається прочитати файл:
%1</translation>
    </message>
    <message>
        <source>No changes to import.</source>
        <translation>Немає змін для імпорту.</translation>
    </message>
    <message>
        <source>This changeset is not a valid Larkspan sync delta:

%1</source>
        <translation>Цей набір змін не є дійсною дельтою синхронізації Larkspan:

%1</translation>
    </message>
    <message>
        <source>Apply changes from:
%1

</source>
        <translation>Застосувати зміни з:
%1

</translation>
    </message>
    <message>
        <source>This changeset adds or changes %1 script rule(s).

</source>
        <translation>Цей набір змін додає або змінює правил скриптів: %1.

</translation>
    </message>
    <message>
        <source>This will modify your database. Continue?</source>
        <translation>Це змінить вашу базу даних. Продовжити?</translation>
    </message>
    <message>
        <source>Applying changes...</source>
        <translation>Застосування змін...</translation>
    </message>
    <message>
        <source>Changes imported from %1</source>
        <translation>Зміни імпортовано з %1</translation>
    </message>
    <message>
        <source>Time Logged</source>
        <translation>Час обліковано</translation>
    </message>
    <message>
        <source>The item no longer exists; the time was not logged.</source>
        <translation>Елемент більше не існує; час не обліковано.</translation>
    </message>
    <message>
        <source>Could not log the time. The file was not changed.</source>
        <translation>Не вдалося облікувати час. Файл не змінено.</translation>
    </message>
    <message>
        <source>Logged %1 hours to item</source>
        <translation>До елемента записано годин: %1</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>Усі елементи подання</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>Лише виділені елементи</translation>
    </message>
    <message>
        <source>Items matching filter</source>
        <translation>Елементи, що відповідають фільтру</translation>
    </message>
    <message>
        <source>Could not add the totals item. The file was not changed.</source>
        <translation>Не вдалося додати елемент підсумків. Файл не змінено.</translation>
    </message>
    <message>
        <source>Time Expense Billing</source>
        <translation>Рахунок за час і витрати</translation>
    </message>
    <message>
        <source>Both items and their sub-items have been found with expense amounts.

In such cases only the parent item&apos;s expense amount will be used.</source>
        <translation>Знайдено суми витрат і в елементах, і в їхніх підпунктах.

У таких випадках використовується лише сума витрат батьківського елемента.</translation>
    </message>
    <message>
        <source>Some items have both Expense Amounts and Billable Hours.

Both amounts are included in the totals.</source>
        <translation>Деякі елементи мають і суми витрат, і оплачувані години.

Обидві суми включено до підсумків.</translation>
    </message>
    <message>
        <source>Time &amp; Expenses: %1 items, Time: $%2, Expenses: $%3, Total: $%4</source>
        <translation>Час і витрати: елементів %1, час: $%2, витрати: $%3, усього: $%4</translation>
    </message>
    <message>
        <source>No &quot;Phone / Time Log&quot; folder found</source>
        <translation>Теку «Журнал дзвінків / часу» не знайдено</translation>
    </message>
    <message>
        <source>Showing %1 Phone / Time Log entries (%2 to %3)</source>
        <translation>Показано записів журналу дзвінків і часу: %1 (з %2 до %3)</translation>
    </message>
    <message>
        <source>No Phone / Time Log entries for %1 to %2 — notepad ready for new entries</source>
        <translation>Немає записів журналу дзвінків і часу з %1 до %2 — блокнот готовий до нових записів</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message>
        <source>View all items</source>
        <translation>Показати всі елементи</translation>
    </message>
    <message>
        <source>New Touch Up</source>
        <translation>Новий швидкий формат</translation>
    </message>
    <message>
        <source>Touch Ups</source>
        <translation>Швидкі формати</translation>
    </message>
    <message>
        <source>Could not save touch-ups. Existing touch-ups were preserved.</source>
        <translation>Не вдалося зберегти швидкі формати. Наявні швидкі формати збережено.</translation>
    </message>
    <message>
        <source>Manage Text Touch Ups</source>
        <translation>Керування швидкими форматами тексту</translation>
    </message>
    <message>
        <source>Text Touch Ups:</source>
        <translation>Швидкі формати тексту:</translation>
    </message>
    <message>
        <source>Could not transfer the values. Nothing was changed.</source>
        <translation>Не вдалося перенести значення. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Transfer Column Values</source>
        <translation>Перенести значення стовпця</translation>
    </message>
    <message>
        <source>Transfer Folder Values</source>
        <translation>Перенести значення теки</translation>
    </message>
    <message>
        <source>Larkspan Properties...</source>
        <translation>Властивості Larkspan...</translation>
    </message>
    <message>
        <source>Larkspan Options...</source>
        <translation>Параметри Larkspan...</translation>
    </message>
    <message>
        <source>Show/Hide Larkspan</source>
        <translation>Показати/сховати Larkspan</translation>
    </message>
    <message>
        <source>Exit Larkspan</source>
        <translation>Вийти з Larkspan</translation>
    </message>
    <message>
        <source>The file is open read-only</source>
        <translation>Файл відкрито лише для читання</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Відкриття %1...</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1 %2%</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Larkspan could not open this file:
%1

%2

Your original file was not changed.</source>
        <translation>Larkspan не вдалося відкрити цей файл:
%1

%2

Ваш оригінальний файл не змінено.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(без назви)</translation>
    </message>
    <message>
        <source>Clipboard does not contain OPML data</source>
        <translation>Буфер обміну не містить даних OPML</translation>
    </message>
    <message>
        <source>Could not parse OPML data</source>
        <translation>Не вдалося розібрати дані OPML</translation>
    </message>
    <message>
        <source>No OPML items found</source>
        <translation>Елементів OPML не знайдено</translation>
    </message>
    <message>
        <source>Scramble Database</source>
        <translation>Перемішати базу даних</translation>
    </message>
    <message>
        <source>This will irreversibly replace ALL item text
with random characters. This cannot be undone.

Type YES to confirm:</source>
        <translation>Це безповоротно замінить УВЕСЬ текст елементів
випадковими символами. Скасувати це неможливо.

Для підтвердження введіть YES:</translation>
    </message>
</context>
<context>
    <name>MainWindowScriptHost</name>
    <message>
        <source>&lt;b&gt;This document contains %1 active script(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scripts in this file can run automatically and have access to your data and (if enabled in Tools &amp;gt; Options &amp;gt; Scripting) can launch external programs.&lt;br&gt;&lt;br&gt;Only open files from sources you trust.&lt;br&gt;&lt;br&gt;&lt;i&gt;File:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Allow the scripts of this document to run?</source>
        <translation>&lt;b&gt;Цей документ містить активних скриптів: %1.&lt;/b&gt;&lt;br&gt;&lt;br&gt;Скрипти в цьому файлі можуть запускатися автоматично, мають доступ до ваших даних і (якщо це ввімкнено в Інструменти &amp;gt; Параметри &amp;gt; Скрипти) можуть запускати зовнішні програми.&lt;br&gt;&lt;br&gt;Відкривайте лише файли з джерел, яким довіряєте.&lt;br&gt;&lt;br&gt;&lt;i&gt;Файл:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Дозволити скриптам цього документа працювати?</translation>
    </message>
    <message>
        <source>Document contains scripts</source>
        <translation>Документ містить скрипти</translation>
    </message>
</context>
<context>
    <name>MaintenanceDialogs</name>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
</context>
<context>
    <name>OAuthCalendarClientBase</name>
    <message>
        <source>%1 address %2 must use https.</source>
        <translation>Адреса %1 %2 має використовувати https.</translation>
    </message>
    <message>
        <source>%1 OAuth state check failed.</source>
        <translation>Не вдалося перевірити стан OAuth %1.</translation>
    </message>
    <message>
        <source>%1 did not return an authorization code.</source>
        <translation>%1 не повернув код авторизації.</translation>
    </message>
    <message>
        <source>Timed out waiting for %1 OAuth.</source>
        <translation>Час очікування OAuth %1 вичерпано.</translation>
    </message>
    <message>
        <source>No %1 refresh token is stored.</source>
        <translation>Токен оновлення %1 не збережено.</translation>
    </message>
    <message>
        <source>Could not start local OAuth listener: %1</source>
        <translation>Не вдалося запустити локальний прослуховувач OAuth: %1</translation>
    </message>
    <message>
        <source>Could not open the system browser for %1 OAuth.</source>
        <translation>Не вдалося відкрити системний браузер для OAuth %1.</translation>
    </message>
    <message>
        <source>%1 did not return an access token.</source>
        <translation>%1 не повернув токен доступу.</translation>
    </message>
    <message>
        <source>The calendar sync was cancelled.</source>
        <translation>Синхронізацію календаря скасовано.</translation>
    </message>
    <message>
        <source>%1 request timed out.</source>
        <translation>Час очікування запиту %1 вичерпано.</translation>
    </message>
    <message>
        <source>%1 refused the stored sign-in (%2). Sign in again.</source>
        <translation>%1 відхилив збережений вхід (%2). Увійдіть знову.</translation>
    </message>
    <message>
        <source>%1 refused the sign-in (%2). Sign in again.</source>
        <translation>%1 відхилив вхід (%2). Увійдіть знову.</translation>
    </message>
    <message>
        <source>%1 is busy; trying again in %2 s (%3 of %4)...</source>
        <translation>%1 зайнятий; повторна спроба через %2 с (%3 з %4)...</translation>
    </message>
    <message>
        <source>%1 is busy and still refused after %2 tries: %3</source>
        <translation>%1 зайнятий і після %2 спроб досі відмовляє: %3</translation>
    </message>
    <message>
        <source>%1 returned an invalid JSON response.</source>
        <translation>%1 повернув недійсну відповідь JSON.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>HTTP %1: %2</source>
        <translation>HTTP %1: %2</translation>
    </message>
</context>
<context>
    <name>Office365CalendarClient</name>
    <message>
        <source>Office 365 Application/Client ID is empty.</source>
        <translation>Ідентифікатор застосунку/клієнта Office 365 порожній.</translation>
    </message>
    <message>
        <source>Office 365 sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Office 365 надіслав понад %1 сторінок подій (поки що %2); нічого не взято. Виберіть коротший діапазон дат.</translation>
    </message>
    <message>
        <source>Office 365 pointed the next page of events to another address; nothing was taken.</source>
        <translation>Office 365 вказав для наступної сторінки подій іншу адресу; нічого не взято.</translation>
    </message>
    <message>
        <source>Office 365 sent the same page of events twice; nothing was taken.</source>
        <translation>Office 365 двічі надіслав ту саму сторінку подій; нічого не взято.</translation>
    </message>
</context>
<context>
    <name>OutlineCommands</name>
    <message>
        <source>Exported to %1</source>
        <translation>Експортовано до %1</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Не вдалося експортувати</translation>
    </message>
    <message>
        <source>Imported %1 items from %2</source>
        <translation>Імпортовано з %2 елементів: %1</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Не вдалося імпортувати</translation>
    </message>
    <message>
        <source>The imported items could not be saved. No changes were made.</source>
        <translation>Не вдалося зберегти імпортовані елементи. Жодних змін не внесено.</translation>
    </message>
    <message>
        <source>Export as OPML</source>
        <translation>Експорт в OPML</translation>
    </message>
    <message>
        <source>OPML (*.opml);;All Files (*)</source>
        <translation>OPML (*.opml);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Import OPML</source>
        <translation>Імпорт з OPML</translation>
    </message>
    <message>
        <source>Import failed — invalid OPML file</source>
        <translation>Не вдалося імпортувати — недійсний файл OPML</translation>
    </message>
    <message>
        <source>Export as FreeMind</source>
        <translation>Експорт у FreeMind</translation>
    </message>
    <message>
        <source>FreeMind (*.mm);;All Files (*)</source>
        <translation>FreeMind (*.mm);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Import FreeMind</source>
        <translation>Імпорт з FreeMind</translation>
    </message>
    <message>
        <source>Import failed — invalid .mm file</source>
        <translation>Не вдалося імпортувати — недійсний файл .mm</translation>
    </message>
</context>
<context>
    <name>PhonebookPanel</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>&amp;Шукати:</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>Параметри пошуку</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Знайти попередній</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Знайти наступний</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Створити...</translation>
    </message>
    <message>
        <source>&amp;Query...</source>
        <translation>&amp;Запит...</translation>
    </message>
    <message>
        <source>Un-Query</source>
        <translation>Скасувати запит</translation>
    </message>
    <message>
        <source>Dial Phone</source>
        <translation>Набрати номер</translation>
    </message>
    <message>
        <source>The phone book&apos;s check marks could not be repaired: the file refused the change.</source>
        <translation>Не вдалося виправити позначки телефонної книги: файл відхилив зміну.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>No more matches for &quot;%1&quot;.</source>
        <translation>Більше збігів для «%1» немає.</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;.</source>
        <translation>Збігів для «%1» не знайдено.</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>Не вдалося зберегти стан згортання. Елемент показано як раніше.</translation>
    </message>
    <message>
        <source>The document has no phone book folder for a new contact.</source>
        <translation>У документі немає теки телефонної книги для нового контакту.</translation>
    </message>
    <message>
        <source>A new contact could not be added: the file refused the change.</source>
        <translation>Не вдалося додати новий контакт: файл відхилив зміну.</translation>
    </message>
</context>
<context>
    <name>PrintDocumentBuilder</name>
    <message>
        <source>Export PDF</source>
        <translation>Експорт у PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>Не вдалося записати файл PDF %1.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF експортовано: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>Не вдалося надрукувати на %1.</translation>
    </message>
    <message>
        <source>Printed %1 items to %2</source>
        <translation>Надруковано елементів на %2: %1</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Попередній перегляд друку</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Експорт у PDF...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Експорт у PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Файли PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>Не вдалося записати файл PDF %1.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF експортовано: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>PhoneBook Search</source>
        <translation>Пошук у телефонній книзі</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>Шукати за</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Іменами</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компанією</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>Будь-яким полем</translation>
    </message>
    <message>
        <source>Search Last Name and...</source>
        <translation>Шукати прізвище та...</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <source>Prompt for Search Fields</source>
        <translation>Запитувати поля пошуку</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>Починається з</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Містить</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Name</source>
        <translation>Ім&apos;я</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компанія</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>Будь-яке поле</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Totals calculated on %1
%2</source>
        <translation>Підсумки обчислено %1
%2</translation>
    </message>
    <message>
        <source>Total Hourly Expenses: $%1</source>
        <translation>Усього погодинних витрат: $%1</translation>
    </message>
    <message>
        <source>Total Other Expenses: $%1</source>
        <translation>Усього інших витрат: $%1</translation>
    </message>
    <message>
        <source>Total Expenses: $%1</source>
        <translation>Усього витрат: $%1</translation>
    </message>
    <message>
        <source>Calculated Expenses</source>
        <translation>Обчислені витрати</translation>
    </message>
    <message>
        <source>Total &amp;Hourly Expenses:</source>
        <translation>Усього &amp;погодинних витрат:</translation>
    </message>
    <message>
        <source>Total &amp;Other Expenses:</source>
        <translation>Усього &amp;інших витрат:</translation>
    </message>
    <message>
        <source>&amp;Total Expenses:</source>
        <translation>&amp;Усього витрат:</translation>
    </message>
    <message>
        <source>Items counted:</source>
        <translation>Враховано елементів:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Готово</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>Налаштування рахунку за час і витрати</translation>
    </message>
    <message>
        <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:
  - Enter them directly in this view;
  - Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;
  - Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>Larkspan зараз додасть до цього файлу подання «Час і витрати».

Ввести витрати можна так:
  - безпосередньо в цьому поданні;
  - або вибрати «Витрати» в команді «Додати елемент за формою» меню «Інструменти»;
  - або вказати погодинні витрати для будь-якого запису журналу дзвінків чи зустрічі, виділивши його й вибравши команду «Переглянути елемент за формою» в меню «Інструменти».</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Тека %1</translation>
    </message>
    <message>
        <source>Edit Touch Up — %1</source>
        <translation>Змінити швидкий формат — %1</translation>
    </message>
    <message>
        <source>  Cannot prepare query: %1</source>
        <translation>  Не вдається підготувати запит: %1</translation>
    </message>
    <message>
        <source>The phone book could not be put in name order: the file refused the change.</source>
        <translation>Не вдалося впорядкувати телефонну книгу за іменами: файл відхилив зміну.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Скасувати</translation>
    </message>
    <message>
        <source>Unicode Block:</source>
        <translation>Блок Unicode:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Символи:</translation>
    </message>
    <message>
        <source>Double-click to add</source>
        <translation>Двічі клацніть, щоб додати</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <source>Folder %1</source>
        <translation>Тека %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Cannot create output file: %1</source>
        <translation>Не вдається створити файл виводу: %1</translation>
    </message>
    <message>
        <source>Failed to read schema: %1</source>
        <translation>Не вдалося прочитати схему: %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Не вдається записати %1</translation>
    </message>
    <message>
        <source>Cannot query table %1: %2</source>
        <translation>Не вдається виконати запит до таблиці %1: %2</translation>
    </message>
    <message>
        <source>[BLOB %1 bytes]</source>
        <translation>[BLOB %1 байт]</translation>
    </message>
</context>
<context>
    <name>RuleListEditor</name>
    <message>
        <source>On Column Change</source>
        <translation>Під час зміни стовпця</translation>
    </message>
    <message>
        <source>On Item Change</source>
        <translation>Під час зміни елемента</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Обчислення</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Перевірка</translation>
    </message>
    <message>
        <source>On File Open</source>
        <translation>Під час відкриття файлу</translation>
    </message>
    <message>
        <source>On File Close</source>
        <translation>Під час закриття файлу</translation>
    </message>
    <message>
        <source>Auto-Assign</source>
        <translation>Автопризначення</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Прибрати</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Спрацювання:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>Test Rule</source>
        <translation>Перевірити правило</translation>
    </message>
    <message>
        <source>Visual Editor...</source>
        <translation>Візуальний редактор...</translation>
    </message>
    <message>
        <source>(empty script)</source>
        <translation>(порожній скрипт)</translation>
    </message>
    <message>
        <source>(no document)</source>
        <translation>(немає документа)</translation>
    </message>
</context>
<context>
    <name>Scramble</name>
    <message>
        <source>The document is not open.</source>
        <translation>Документ не відкрито.</translation>
    </message>
</context>
<context>
    <name>ScriptApi</name>
    <message>
        <source>this document</source>
        <translation>цей документ</translation>
    </message>
    <message>
        <source>A script of %1 wants to open this link:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Open it?</source>
        <translation>Скрипт %1 хоче відкрити це посилання:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Відкрити його?</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Відкрити посилання</translation>
    </message>
    <message>
        <source>A script of %1 wants to start the program:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Start it?</source>
        <translation>Скрипт %1 хоче запустити програму:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Запустити її?</translation>
    </message>
    <message>
        <source>Start program</source>
        <translation>Запустити програму</translation>
    </message>
</context>
<context>
    <name>ScriptHost</name>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [обрізано: усього символів %L1]</translation>
    </message>
    <message>
        <source>… [cut: %L1 lines in all]</source>
        <translation>… [обрізано: усього рядків %L1]</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>The system keyring did not answer in time.</source>
        <translation>Системне сховище ключів не відповіло вчасно.</translation>
    </message>
</context>
<context>
    <name>Synchronize</name>
    <message>
        <source>Cannot prepare sync query:
%1</source>
        <translation>Не вдається підготувати запит синхронізації:
%1</translation>
    </message>
    <message>
        <source>The column name %1 of %2 is not a plain name.</source>
        <translation>Назва стовпця %1 у %2 не є простою назвою.</translation>
    </message>
    <message>
        <source>Cannot attach partner database:
%1</source>
        <translation>Не вдається під&apos;єднати базу даних партнера:
%1</translation>
    </message>
    <message>
        <source>Changeset contains a blocked SQL command.</source>
        <translation>Набір змін містить заблоковану команду SQL.</translation>
    </message>
    <message>
        <source>Changeset contains an unsupported SQL statement.</source>
        <translation>Набір змін містить непідтримувану інструкцію SQL.</translation>
    </message>
    <message>
        <source>Unterminated quoted string.</source>
        <translation>Незакритий рядок у лапках.</translation>
    </message>
    <message>
        <source>SQL changeset has trailing text without a semicolon.</source>
        <translation>Набір змін SQL має текст у кінці без крапки з комою.</translation>
    </message>
    <message>
        <source>Changeset does not contain a transaction.</source>
        <translation>Набір змін не містить транзакції.</translation>
    </message>
    <message>
        <source>Changeset must start with BEGIN TRANSACTION.</source>
        <translation>Набір змін має починатися з BEGIN TRANSACTION.</translation>
    </message>
    <message>
        <source>Changeset must end with COMMIT.</source>
        <translation>Набір змін має закінчуватися COMMIT.</translation>
    </message>
    <message>
        <source>Changeset references an unsupported table: %1</source>
        <translation>Набір змін посилається на непідтримувану таблицю: %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>Імпорт скасовано; нічого не змінено.</translation>
    </message>
    <message>
        <source>Error applying changes:
%1</source>
        <translation>Помилка під час застосування змін:
%1</translation>
    </message>
    <message>
        <source>The document cannot be written.</source>
        <translation>Документ неможливо записати.</translation>
    </message>
    <message>
        <source>The changed file could not be read as a document.</source>
        <translation>Змінений файл не вдалося прочитати як документ.</translation>
    </message>
    <message>
        <source>The changes were refused: they would break the outline (an item&apos;s level or links would not fit the items around it). Nothing was changed.</source>
        <translation>Зміни відхилено: вони зламали б структуру (рівень або зв&apos;язки елемента не відповідали б сусіднім елементам). Нічого не змінено.</translation>
    </message>
</context>
    <context>
        <name>AlternativeCalendars</name>
        <message>
            <source>Tishrei</source>
            <translation>Тішрей</translation>
        </message>
        <message>
            <source>Cheshvan</source>
            <translation>Хешван</translation>
        </message>
        <message>
            <source>Kislev</source>
            <translation>Кіслев</translation>
        </message>
        <message>
            <source>Tevet</source>
            <translation>Тевет</translation>
        </message>
        <message>
            <source>Shevat</source>
            <translation>Шват</translation>
        </message>
        <message>
            <source>Adar</source>
            <translation>Адар</translation>
        </message>
        <message>
            <source>Adar I</source>
            <translation>Адар I</translation>
        </message>
        <message>
            <source>Adar II</source>
            <translation>Адар II</translation>
        </message>
        <message>
            <source>Nisan</source>
            <translation>Нісан</translation>
        </message>
        <message>
            <source>Iyar</source>
            <translation>Іяр</translation>
        </message>
        <message>
            <source>Sivan</source>
            <translation>Сіван</translation>
        </message>
        <message>
            <source>Tammuz</source>
            <translation>Таммуз</translation>
        </message>
        <message>
            <source>Av</source>
            <translation>Ав</translation>
        </message>
        <message>
            <source>Elul</source>
            <translation>Елул</translation>
        </message>
        <message>
            <source>Muharram</source>
            <translation>Мухаррам</translation>
        </message>
        <message>
            <source>Safar</source>
            <translation>Сафар</translation>
        </message>
        <message>
            <source>Rabi al-Awwal</source>
            <translation>Рабі аль-авваль</translation>
        </message>
        <message>
            <source>Rabi al-Thani</source>
            <translation>Рабі ас-сані</translation>
        </message>
        <message>
            <source>Jumada al-Ula</source>
            <translation>Джумада аль-уля</translation>
        </message>
        <message>
            <source>Jumada al-Thani</source>
            <translation>Джумада ас-сані</translation>
        </message>
        <message>
            <source>Rajab</source>
            <translation>Раджаб</translation>
        </message>
        <message>
            <source>Sha&apos;ban</source>
            <translation>Шаабан</translation>
        </message>
        <message>
            <source>Ramadan</source>
            <translation>Рамадан</translation>
        </message>
        <message>
            <source>Shawwal</source>
            <translation>Шавваль</translation>
        </message>
        <message>
            <source>Dhu al-Qi&apos;dah</source>
            <translation>Зу-ль-каада</translation>
        </message>
        <message>
            <source>Dhu al-Hijjah</source>
            <translation>Зу-ль-хіджа</translation>
        </message>
    </context>
    <context>
        <name>DialogOptions</name>
        <message>
            <source>public</source>
            <translation>державне</translation>
        </message>
        <message>
            <source>bank</source>
            <translation>банківське</translation>
        </message>
        <message>
            <source>observance</source>
            <translation>пам’ятна дата</translation>
        </message>
        <message>
            <source>christian</source>
            <translation>християнське</translation>
        </message>
        <message>
            <source>orthodox</source>
            <translation>православне</translation>
        </message>
        <message>
            <source>jewish</source>
            <translation>єврейське</translation>
        </message>
        <message>
            <source>islamic</source>
            <translation>ісламське</translation>
        </message>
        <message>
            <source>hindu</source>
            <translation>індуїстське</translation>
        </message>
        <message>
            <source>buddhist</source>
            <translation>буддійське</translation>
        </message>
        <message>
            <source>chinese</source>
            <translation>китайське</translation>
        </message>
        <message>
            <source>shinto</source>
            <translation>синтоїстське</translation>
        </message>
        <message>
            <source>sikh</source>
            <translation>сикхське</translation>
        </message>
        <message>
            <source>custom</source>
            <translation>власне</translation>
        </message>
    </context>
    <context>
        <name>DialogRecurrence</name>
        <message>
            <source>1st</source>
            <translation>1-й</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>2-й</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>3-й</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>4-й</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>5-й</translation>
        </message>
    </context>
    <context>
        <name>DurationPicker</name>
        <message>
            <source>%1w</source>
            <translation>%1 тиж</translation>
        </message>
        <message>
            <source>%1d</source>
            <translation>%1 д</translation>
        </message>
        <message>
            <source>%1h</source>
            <translation>%1 год</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 хв</translation>
        </message>
    </context>
    <context>
        <name>DurationPickerPopup</name>
        <message>
            <source>min</source>
            <translation>хв</translation>
        </message>
        <message>
            <source>Mins</source>
            <translation>Хв</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Години</translation>
        </message>
        <message>
            <source>Hrs</source>
            <translation>год</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Година</translation>
        </message>
        <message>
            <source>hrs</source>
            <translation>год</translation>
        </message>
        <message>
            <source>dys</source>
            <translation>дн</translation>
        </message>
        <message>
            <source>wks</source>
            <translation>тиж</translation>
        </message>
    </context>
    <context>
        <name>KwBreakWidget</name>
        <message>
            <source>Remove break at %1</source>
            <translation>Видалити розрив у позиції %1</translation>
        </message>
        <message>
            <source>Auto-detect breaks</source>
            <translation>Визначити розриви автоматично</translation>
        </message>
        <message>
            <source>Clear all breaks</source>
            <translation>Видалити всі розриви</translation>
        </message>
    </context>
    <context>
        <name>KwButtonsBar</name>
        <message>
            <source>All</source>
            <translation>Усі</translation>
        </message>
    </context>
    <context>
        <name>LarkCalendarView</name>
        <message>
            <source>Capricorn</source>
            <translation>Козеріг</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>Водолій</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>Риби</translation>
        </message>
        <message>
            <source>Aries</source>
            <translation>Овен</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>Телець</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>Близнюки</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>Рак</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>Лев</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>Діва</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>Терези</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>Скорпіон</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>Стрілець</translation>
        </message>
        <message>
            <source>Year of the Rat</source>
            <translation>Рік Щура</translation>
        </message>
        <message>
            <source>Year of the Ox</source>
            <translation>Рік Бика</translation>
        </message>
        <message>
            <source>Year of the Tiger</source>
            <translation>Рік Тигра</translation>
        </message>
        <message>
            <source>Year of the Rabbit</source>
            <translation>Рік Кролика</translation>
        </message>
        <message>
            <source>Year of the Dragon</source>
            <translation>Рік Дракона</translation>
        </message>
        <message>
            <source>Year of the Snake</source>
            <translation>Рік Змії</translation>
        </message>
        <message>
            <source>Year of the Horse</source>
            <translation>Рік Коня</translation>
        </message>
        <message>
            <source>Year of the Goat</source>
            <translation>Рік Кози</translation>
        </message>
        <message>
            <source>Year of the Monkey</source>
            <translation>Рік Мавпи</translation>
        </message>
        <message>
            <source>Year of the Rooster</source>
            <translation>Рік Півня</translation>
        </message>
        <message>
            <source>Year of the Dog</source>
            <translation>Рік Собаки</translation>
        </message>
        <message>
            <source>Year of the Pig</source>
            <translation>Рік Свині</translation>
        </message>
        <message>
            <source>Islamic year %1 AH</source>
            <translation>%1 рік за хіджрою</translation>
        </message>
        <message>
            <source>Jewish year %1</source>
            <translation>%1 рік за єврейським календарем</translation>
        </message>
        <message>
            <source>%1 %2 %3 AH</source>
            <translation>%1 %2 %3 р. х.</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Копіювати</translation>
        </message>
        <message>
            <source>Wk</source>
            <translation>Тиж</translation>
        </message>
        <message>
            <source>W</source>
            <translation>Т</translation>
        </message>
    </context>
    <context>
        <name>PageSetupTestPage</name>
        <message>
            <source>%1  (%2)  %3 x %4 in</source>
            <translation>%1  (%2)  %3 x %4 дюйм.</translation>
        </message>
        <message>
            <source>Margins: L=%1  T=%2  R=%3  B=%4 in</source>
            <translation>Поля: Л=%1  В=%2  П=%3  Н=%4 дюйм.</translation>
        </message>
        <message>
            <source>Print Areas: %1 across x %2 down  Cell: %3 x %4 in</source>
            <translation>Області друку: %1 по горизонталі x %2 по вертикалі  Клітинка: %3 x %4 дюйм.</translation>
        </message>
    </context>
    <context>
        <name>PrintCalendarPages</name>
        <message>
            <source>Tickler</source>
            <translation>Справа</translation>
        </message>
        <message>
            <source>Week of %1 - %2</source>
            <translation>Тиждень %1 – %2</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>Зробити</translation>
        </message>
        <message>
            <source>%1 (continued)</source>
            <translation>%1 (продовження)</translation>
        </message>
        <message>
            <source>+%1 more</source>
            <translation>ще %1</translation>
        </message>
    </context>
    <context>
        <name>PrintDocumentBuilder</name>
        <message>
            <source>Printed %1 %2</source>
            <translation>Надруковано %1 %2</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Сторінка %1 з %2</translation>
        </message>
    </context>
</TS>
