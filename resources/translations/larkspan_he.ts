<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>CalendarSync</name>
    <message>
        <source>Could not store the downloaded events. Nothing was imported.</source>
        <translation>לא ניתן היה לשמור את האירועים שהורדו. לא יובא דבר.</translation>
    </message>
    <message>
        <source>Could not clear the calendar sync links. Nothing was changed.</source>
        <translation>לא ניתן היה לנקות את קישורי הסנכרון של לוח השנה. לא שונה דבר.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(ללא כותרת)</translation>
    </message>
    <message>
        <source>Could not record the calendar links. Nothing was uploaded.</source>
        <translation>לא ניתן היה לרשום את קישורי לוח השנה. לא הועלה דבר.</translation>
    </message>
</context>
<context>
    <name>CalendarSyncSettings</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>לא ניתן לכתוב את הקובץ %1.</translation>
    </message>
    <message>
        <source>The file %1 is malformed.</source>
        <translation>הקובץ %1 פגום.</translation>
    </message>
    <message>
        <source>No system keyring is available, so Larkspan keeps the calendar secrets and sign-ins only until it is closed.</source>
        <translation>אין מחזיק מפתחות של המערכת, ולכן Larkspan שומר את הסודות וההתחברויות של לוח השנה רק עד לסגירתו.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Copied item (no children)</source>
        <translation>הפריט הועתק (ללא פריטי משנה)</translation>
    </message>
    <message>
        <source>Copied %1 item(s) as CSV</source>
        <translation>הועתקו כ-CSV פריטים: %1</translation>
    </message>
    <message>
        <source>Copied %1 item(s) with columns</source>
        <translation>הועתקו עם עמודות פריטים: %1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>לא ניתן לכתוב את הקובץ:
%1

קובץ קודם בשם זה נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>Cut Items</source>
        <translation>גזירת פריטים</translation>
    </message>
    <message>
        <source>Cut Items entirely from file (all Views)?</source>
        <translation>לגזור את הפריטים מהקובץ כולו (כל התצוגות)?</translation>
    </message>
    <message>
        <source>Could not paste items. No items were pasted.</source>
        <translation>לא ניתן היה להדביק את הפריטים. לא הודבקו פריטים.</translation>
    </message>
    <message>
        <source>Pasted items; skipped %1 field values without a unique compatible destination field.</source>
        <translation>הפריטים הודבקו; דולגו ערכי שדות ללא שדה יעד תואם וייחודי: %1.</translation>
    </message>
    <message>
        <source>Pasted items with column values</source>
        <translation>הפריטים הודבקו עם ערכי העמודות</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
    <message>
        <source>Pasted %1 items from OPML</source>
        <translation>הודבקו פריטים מ-OPML: %1</translation>
    </message>
</context>
<context>
    <name>CsvImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <translation>אשף הייבוא</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the delimiter that separates your fields.&lt;/b&gt;</source>
        <translation>&lt;b&gt;בחר את התו המפריד בין השדות.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>מפריד</translation>
    </message>
    <message>
        <source>Comma  ,</source>
        <translation>פסיק  ,</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>טאב</translation>
    </message>
    <message>
        <source>Semicolon  ;</source>
        <translation>נקודה-פסיק  ;</translation>
    </message>
    <message>
        <source>Pipe  |</source>
        <translation>קו אנכי  |</translation>
    </message>
    <message>
        <source>Fixed Width — set column breaks on next page</source>
        <translation>רוחב קבוע — הגדרת גבולות עמודות בדף הבא</translation>
    </message>
    <message>
        <source>First row contains column headers</source>
        <translation>השורה הראשונה מכילה כותרות עמודות</translation>
    </message>
    <message>
        <source>File preview:</source>
        <translation>תצוגה מקדימה של הקובץ:</translation>
    </message>
    <message>
        <source>Click to add break, double-click to delete, drag to move.  Right-click for auto-detect.</source>
        <translation>לחיצה מוסיפה גבול, לחיצה כפולה מוחקת, גרירה מזיזה.  לחיצה ימנית לזיהוי אוטומטי.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Preview — verify your columns look correct.&lt;/b&gt;</source>
        <translation>&lt;b&gt;תצוגה מקדימה — ודא שהעמודות נראות נכון.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; ה&amp;קודם</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>ה&amp;בא &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;סיום</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>עמודה %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>Open Web Page</source>
        <translation>פתיחת דף אינטרנט</translation>
    </message>
    <message>
        <source>The web page could not be opened: no web browser answered. Copy its address to open it elsewhere:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>לא ניתן היה לפתוח את דף האינטרנט: אף דפדפן לא הגיב. העתק את הכתובת כדי לפתוח אותה במקום אחר:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>תודות</translation>
    </message>
    <message>
        <source>SBOM</source>
        <translation>SBOM</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>אבחון</translation>
    </message>
    <message>
        <source>Copy &amp;Diagnostics</source>
        <translation>העתקת &amp;אבחון</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
</context>
<context>
    <name>DialogAddAppt</name>
    <message>
        <source>Every %1 days</source>
        <translation>כל %1 ימים</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>יומי</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>כל %1 שבועות: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>שבועי: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>כל %1 חודשים</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>חודשי</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>כל %1 חודשים (לפי יום בשבוע)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>חודשי (לפי יום בשבוע)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>כל %1 חודשים (יום עסקים)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>חודשי (יום עסקים)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>כל %1 שנים</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>שנתי</translation>
    </message>
    <message>
        <source> until %1</source>
        <translation> עד %1</translation>
    </message>
    <message>
        <source>Add Appointment</source>
        <translation>הוספת פגישה</translation>
    </message>
    <message>
        <source>Change Date:</source>
        <translation>שינוי תאריך:</translation>
    </message>
    <message>
        <source>*** TIME CONFLICT ***</source>
        <translation>*** התנגשות זמנים ***</translation>
    </message>
    <message>
        <source>Change Time:</source>
        <translation>שינוי שעה:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>עד</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Tickler...</source>
        <translation>תזכורת...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>התראות</translation>
    </message>
    <message>
        <source>Recur...</source>
        <translation>חזרה...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message>
        <source>The end time must be after the start time.</source>
        <translation>שעת הסיום חייבת להיות אחרי שעת ההתחלה.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>החזרה חייבת להסתיים אחרי הפגישה הראשונה.</translation>
    </message>
</context>
<context>
    <name>DialogAddByForm</name>
    <message>
        <source>Add by Form</source>
        <translation>הוספה לפי טופס</translation>
    </message>
    <message>
        <source>Add a new item, specifying folders and column values.</source>
        <translation>הוספת פריט חדש, עם ציון תיקיות וערכי עמודות.</translation>
    </message>
    <message>
        <source>&amp;Name (Last, First):</source>
        <translation>&amp;שם (משפחה, פרטי):</translation>
    </message>
    <message>
        <source>Enter item text...</source>
        <translation>הזן את טקסט הפריט...</translation>
    </message>
    <message>
        <source>Click below to specify folders and column values for item</source>
        <translation>לחץ למטה כדי לציין תיקיות וערכי עמודות לפריט</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;הוספה</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Add to active View</source>
        <translation>הוספה לתצוגה הפעילה</translation>
    </message>
    <message>
        <source>Based on &amp;Last</source>
        <translation>מבוסס על ה&amp;אחרון</translation>
    </message>
    <message>
        <source>Add As S&amp;ub</source>
        <translation>הוספה כפריט &amp;משנה</translation>
    </message>
    <message>
        <source>Clear Current &amp;Value</source>
        <translation>ניקוי ה&amp;ערך הנוכחי</translation>
    </message>
    <message>
        <source>Clear &amp;All Values</source>
        <translation>ניקוי &amp;כל הערכים</translation>
    </message>
    <message>
        <source>Add by Form: %1</source>
        <translation>הוספה לפי טופס: %1</translation>
    </message>
    <message>
        <source>Apply Form: %1</source>
        <translation>החלת טופס: %1</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>ה&amp;חלה</translation>
    </message>
    <message>
        <source>[x] Based on &amp;Last</source>
        <translation>[x] מבוסס על ה&amp;אחרון</translation>
    </message>
    <message>
        <source>Could not add the item. Nothing was changed.</source>
        <translation>לא ניתן היה להוסיף את הפריט. לא שונה דבר.</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>אחד הפריטים המושפעים נעול — בטל את נעילתו תחילה</translation>
    </message>
    <message>
        <source>Could not apply the form. Nothing was changed.</source>
        <translation>לא ניתן היה להחיל את הטופס. לא שונה דבר.</translation>
    </message>
</context>
<context>
    <name>DialogAddMulti</name>
    <message>
        <source>Add Multi-Day Appointment</source>
        <translation>הוספת פגישה רב-יומית</translation>
    </message>
    <message>
        <source>Multi-day appointments are shown in the Tickler Section.</source>
        <translation>פגישות רב-יומיות מוצגות באזור התזכורות.</translation>
    </message>
    <message>
        <source>Beginning:</source>
        <translation>התחלה:</translation>
    </message>
    <message>
        <source>Ending:</source>
        <translation>סיום:</translation>
    </message>
    <message>
        <source>Appointment Text:</source>
        <translation>טקסט הפגישה:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Jump to Notes</source>
        <translation>מעבר להערות</translation>
    </message>
    <message>
        <source>The ending date must not be before the beginning date.</source>
        <translation>תאריך הסיום אינו יכול להיות לפני תאריך ההתחלה.</translation>
    </message>
</context>
<context>
    <name>DialogAddRelatedDate</name>
    <message>
        <source>Add Related Date</source>
        <translation>הוספת תאריך קשור</translation>
    </message>
    <message>
        <source>Related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>קשור אל: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>תיאור:</translation>
    </message>
    <message>
        <source>e.g. Book flight, Hotel check-in</source>
        <translation>לדוגמה: הזמנת טיסה, צ&apos;ק-אין במלון</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>תאריך:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>שעה:</translation>
    </message>
    <message>
        <source>9:00 AM</source>
        <translation>9:00</translation>
    </message>
    <message>
        <source>to</source>
        <translation>עד</translation>
    </message>
    <message>
        <source>10:00 AM</source>
        <translation>10:00</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>הערות:</translation>
    </message>
    <message>
        <source>Transport, location, or other details</source>
        <translation>תחבורה, מיקום או פרטים אחרים</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Edit Related Date</source>
        <translation>עריכת תאריך קשור</translation>
    </message>
</context>
<context>
    <name>DialogAddTickler</name>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>יום אחד לפני</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>יומיים לפני</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 ימים לפני</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>5 ימים לפני</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>שבוע לפני</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>שבועיים לפני</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>3 שבועות לפני</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>30 ימים לפני</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>60 ימים לפני</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>90 ימים לפני</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>120 ימים לפני</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>עד לסימון כבוצע</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>יום אחד אחרי</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>יומיים אחרי</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>3 ימים אחרי</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>5 ימים אחרי</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>שבוע אחרי</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>שבועיים אחרי</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>3 שבועות אחרי</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>30 ימים אחרי</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>60 ימים אחרי</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>90 ימים אחרי</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>120 ימים אחרי</translation>
    </message>
    <message>
        <source>Add Tickler Item</source>
        <translation>הוספת תזכורת</translation>
    </message>
    <message>
        <source>Add Tickler For:</source>
        <translation>הוספת תזכורת עבור:</translation>
    </message>
    <message>
        <source>Tickler Text</source>
        <translation>טקסט התזכורת</translation>
    </message>
    <message>
        <source>Advance Warning:</source>
        <translation>אזהרה מוקדמת:</translation>
    </message>
    <message>
        <source>(Begin showing in Calendar)</source>
        <translation>(התחלת הצגה בלוח השנה)</translation>
    </message>
    <message>
        <source>Carry Forward:</source>
        <translation>העברה הלאה:</translation>
    </message>
    <message>
        <source>Type of Tickler (Add to which Folder ):</source>
        <translation>סוג התזכורת (לאיזו תיקייה להוסיף):</translation>
    </message>
    <message>
        <source>Item&apos;s Calendar Tickler Options</source>
        <translation>אפשרויות התזכורת של הפריט בלוח השנה</translation>
    </message>
    <message>
        <source>Tickler Date:</source>
        <translation>תאריך התזכורת:</translation>
    </message>
</context>
<context>
    <name>DialogAlarmNotify</name>
    <message>
        <source>Alarm</source>
        <translation>התראה</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alarm!&lt;/b&gt;</source>
        <translation>&lt;b&gt;התראה!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Item: %1</source>
        <translation>פריט: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>מתוזמן: %1</translation>
    </message>
    <message>
        <source>Snooze for:</source>
        <translation>נודניק למשך:</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 דקות</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 דקות</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 דקות</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 דקות</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>שעה</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>שעתיים</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 שעות</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>יום אחד</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;דחייה</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;נודניק</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>&amp;מעבר לפריט</translation>
    </message>
</context>
<context>
    <name>DialogArchive</name>
    <message>
        <source>Archive Appointments and Ticklers</source>
        <translation>העברת פגישות ותזכורות לארכיון</translation>
    </message>
    <message>
        <source>Archive items that match:</source>
        <translation>העברה לארכיון של פריטים התואמים:</translation>
    </message>
    <message>
        <source>Date folder values &amp;before:</source>
        <translation>ערכי תיקיות תאריך &amp;לפני:</translation>
    </message>
    <message>
        <source>Completed (checked) &amp;items</source>
        <translation>&amp;פריטים שהושלמו (מסומנים)</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Archive to file:</source>
        <translation>העברה לארכיון בקובץ:</translation>
    </message>
    <message>
        <source>&amp;Delete archived items from active file</source>
        <translation>&amp;מחיקת הפריטים שהועברו לארכיון מהקובץ הפעיל</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Archive As</source>
        <translation>העברה לארכיון בשם</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;All Files (*)</source>
        <translation>מסד נתונים של Larkspan(*.lkb);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>ארכיון</translation>
    </message>
    <message>
        <source>Please specify a destination file.</source>
        <translation>ציין קובץ יעד.</translation>
    </message>
</context>
<context>
    <name>DialogCalcSum</name>
    <message>
        <source>Calculate Sum</source>
        <translation>חישוב סכום</translation>
    </message>
    <message>
        <source>Items to Calculate:</source>
        <translation>פריטים לחישוב:</translation>
    </message>
    <message>
        <source>Selected items only</source>
        <translation>הפריטים שנבחרו בלבד</translation>
    </message>
    <message>
        <source>All items in view</source>
        <translation>כל הפריטים בתצוגה</translation>
    </message>
    <message>
        <source>All items in opened file</source>
        <translation>כל הפריטים בקובץ הפתוח</translation>
    </message>
    <message>
        <source>Type of sum:</source>
        <translation>סוג הסכום:</translation>
    </message>
    <message>
        <source>Sum the value of</source>
        <translation>סכום הערך של</translation>
    </message>
    <message>
        <source>for each item</source>
        <translation>עבור כל פריט</translation>
    </message>
    <message>
        <source>For each item, multiply then add up the results</source>
        <translation>עבור כל פריט, הכפלה ולאחר מכן סכימת התוצאות</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints:&lt;/b&gt;&lt;ul style=&apos;margin-top:2px; margin-bottom:2px;&apos;&gt;&lt;li&gt;Checkmark columns produce a count.&lt;/li&gt;&lt;li&gt;Appointment and Date columns add up hours and minutes.&lt;/li&gt;&lt;li&gt;Other columns (e.g., popup and text) add up only actual numeric values.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;רמזים:&lt;/b&gt;&lt;ul style=&apos;margin-top:2px; margin-bottom:2px;&apos;&gt;&lt;li&gt;עמודות סימון מחזירות ספירה.&lt;/li&gt;&lt;li&gt;עמודות פגישה ותאריך מסכמות שעות ודקות.&lt;/li&gt;&lt;li&gt;עמודות אחרות (למשל רשימה נפתחת וטקסט) מסכמות רק ערכים מספריים של ממש.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>תוצאה:</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>הוספת שורת &quot;סיכומים&quot; לתצוגה (למשל להדפסה)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(ניתן למחוק פריט זה בכל עת)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>&amp;חישוב</translation>
    </message>
    <message>
        <source>No columns</source>
        <translation>אין עמודות</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>אין פריטים</translation>
    </message>
    <message>
        <source>the view</source>
        <translation>התצוגה</translation>
    </message>
    <message>
        <source>Sum of &apos;%1&apos; is %2.</source>
        <translation>הסכום של &apos;%1&apos; הוא %2.</translation>
    </message>
    <message>
        <source>Could not add the totals item. Nothing was changed.</source>
        <translation>לא ניתן היה להוסיף את פריט הסיכומים. לא שונה דבר.</translation>
    </message>
</context>
<context>
    <name>DialogCalendarSync</name>
    <message>
        <source>Sync Calendar</source>
        <translation>סנכרון לוח שנה</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>יומן Google</translation>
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
        <translation>לוח שנה ראשי</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>ספק:</translation>
    </message>
    <message>
        <source>Google calendar:</source>
        <translation>לוח שנה של Google:</translation>
    </message>
    <message>
        <source>Sync Direction</source>
        <translation>כיוון הסנכרון</translation>
    </message>
    <message>
        <source>Download from provider</source>
        <translation>הורדה מהספק</translation>
    </message>
    <message>
        <source>Upload to provider</source>
        <translation>העלאה לספק</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>סנכרון דו-כיווני</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>7 הימים הבאים</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>30 הימים הבאים</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>90 הימים הבאים</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>החודש הזה</translation>
    </message>
    <message>
        <source>All future events</source>
        <translation>כל האירועים העתידיים</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>טווח תאריכים:</translation>
    </message>
    <message>
        <source>Run automatically while this file is open</source>
        <translation>הפעלה אוטומטית כל עוד הקובץ פתוח</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> דקות</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>כל:</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>&amp;סנכרון</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (ראשי)</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (קריאה בלבד)</translation>
    </message>
</context>
<context>
    <name>DialogCharacterFormat</name>
    <message>
        <source>Character</source>
        <translation>תו</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;גופן:</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>&amp;סגנון גופן:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;גודל:</translation>
    </message>
    <message>
        <source>&amp;Writing System:</source>
        <translation>&amp;מערכת כתב:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>כלשהי</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>אפקטים</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;קו תחתון</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>קו &amp;חוצה</translation>
    </message>
    <message>
        <source>Su&amp;perscript</source>
        <translation>כתב &amp;עילי</translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <translation>כתב &amp;תחתי</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>צבע:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>צבע גופן</translation>
    </message>
</context>
<context>
    <name>DialogCompact</name>
    <message>
        <source>Compact Database</source>
        <translation>דחיסת מסד הנתונים</translation>
    </message>
    <message>
        <source>Current size: %1 KB</source>
        <translation>גודל נוכחי: %1 KB</translation>
    </message>
    <message>
        <source>&amp;Vacuum (reclaim unused space)</source>
        <translation>&amp;ניקוי (שחרור מקום שאינו בשימוש)</translation>
    </message>
    <message>
        <source>&amp;Rebuild indexes</source>
        <translation>&amp;בנייה מחדש של האינדקסים</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>&amp;דחיסה</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>ניקוי היומן</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>DialogCopyNotepads</name>
    <message>
        <source>Copy Notepads</source>
        <translation>העתקת פנקסים</translation>
    </message>
    <message>
        <source>Select notepad views to copy.</source>
        <translation>בחר את תצוגות הפנקסים להעתקה.</translation>
    </message>
    <message>
        <source>Copy Items Also</source>
        <translation>העתקת הפריטים גם כן</translation>
    </message>
    <message>
        <source>Select file to receive the copied notepad views.</source>
        <translation>בחר את הקובץ שיקבל את תצוגות הפנקסים שהועתקו.</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; הקודם</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>הבא &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>סיום</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Select Destination File</source>
        <translation>בחירת קובץ יעד</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)</source>
        <translation>מסד נתונים של Larkspan(*.lkb);;תבנית Larkspan (*.lkt);;כל הקבצים (*)</translation>
    </message>
</context>
<context>
    <name>DialogCreateAlarm</name>
    <message>
        <source>Create an Alarm</source>
        <translation>יצירת התראה</translation>
    </message>
    <message>
        <source>Attach alarm to selected Item</source>
        <translation>צירוף ההתראה לפריט שנבחר</translation>
    </message>
    <message>
        <source>Alarm
Text:</source>
        <translation>טקסט
ההתראה:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>תאריך:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>שעה:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>סוג:</translation>
    </message>
    <message>
        <source>Simple Alarm</source>
        <translation>התראה פשוטה</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogCrossTab</name>
    <message>
        <source>Cross Tab</source>
        <translation>טבלת הצלבה</translation>
    </message>
    <message>
        <source>Row folder:</source>
        <translation>תיקיית שורות:</translation>
    </message>
    <message>
        <source>Col folder:</source>
        <translation>תיקיית עמודות:</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>ספירה</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>סכום</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>ממוצע</translation>
    </message>
    <message>
        <source>Value folder:</source>
        <translation>תיקיית ערכים:</translation>
    </message>
    <message>
        <source>Aggregate:</source>
        <translation>צבירה:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ללא)</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>סה&quot;כ</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n פריט</numerusform>
            <numerusform>%n פריטים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogCustomHolidays</name>
    <message>
        <source>Custom Holidays</source>
        <translation>חגים מותאמים אישית</translation>
    </message>
    <message>
        <source>Add your own fixed-date holidays to the calendar:</source>
        <translation>הוסף ללוח השנה חגים משלך בתאריך קבוע:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;הוספה</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>New Holiday</source>
        <translation>חג חדש</translation>
    </message>
</context>
<context>
    <name>DialogCustomizeMenu</name>
    <message>
        <source>Customize Menu</source>
        <translation>התאמת התפריט</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>פקודה</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>קיצור מקשים</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>הזזה למ&amp;עלה</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>הזזה למ&amp;טה</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;הקצאה</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>ה&amp;סרה</translation>
    </message>
    <message>
        <source>Rese&amp;t All</source>
        <translation>&amp;איפוס הכול</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>&amp;קטגוריה:</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>&amp;פקודות:</translation>
    </message>
    <message>
        <source>Current &amp;Keys:</source>
        <translation>מקשים &amp;נוכחיים:</translation>
    </message>
    <message>
        <source>&amp;New shortcut key:</source>
        <translation>&amp;קיצור מקשים חדש:</translation>
    </message>
    <message>
        <source>Currently assigned to:</source>
        <translation>מוקצה כעת ל:</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[לא מוקצה]</translation>
    </message>
    <message>
        <source>The shortcut %1 is currently assigned to &quot;%2&quot;.</source>
        <translation>קיצור המקשים %1 מוקצה כעת ל-&quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Do you want to reassign it?</source>
        <translation>להקצות אותו מחדש?</translation>
    </message>
    <message>
        <source>Shortcut Conflict</source>
        <translation>התנגשות קיצורי מקשים</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>איפוס כל קיצורי המקשים</translation>
    </message>
    <message>
        <source>Reset all keyboard shortcuts to their defaults?</source>
        <translation>לאפס את כל קיצורי המקשים לברירת המחדל?</translation>
    </message>
</context>
<context>
    <name>DialogDateFormat</name>
    <message>
        <source>Date/Time Stamp Format</source>
        <translation>תבנית חותמת תאריך/שעה</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>מותאם אישית:</translation>
    </message>
    <message>
        <source>Select a format for date/time stamps:</source>
        <translation>בחר תבנית לחותמות תאריך/שעה:</translation>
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
        <translation>עריכת פנקס: %1</translation>
    </message>
    <message>
        <source>System notepad — name cannot be changed.</source>
        <translation>פנקס מערכת — לא ניתן לשנות את השם.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Internal ID:</source>
        <translation>מזהה פנימי:</translation>
    </message>
    <message>
        <source>Show in tab bar</source>
        <translation>הצגה בשורת הלשוניות</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>גלוי:</translation>
    </message>
    <message>
        <source>%1 [System]</source>
        <translation>%1 [מערכת]</translation>
    </message>
    <message>
        <source>System notepad — label set is fixed.</source>
        <translation>פנקס מערכת — ערכת המספור קבועה.</translation>
    </message>
    <message>
        <source>Outline Labels:</source>
        <translation>מספור מתאר:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Tab Color:</source>
        <translation>צבע לשונית:</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>בחירת צבע</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>צבע רקע:</translation>
    </message>
    <message>
        <source>Grid Color:</source>
        <translation>צבע רשת:</translation>
    </message>
    <message>
        <source>Label Area Color:</source>
        <translation>צבע אזור המספור:</translation>
    </message>
    <message>
        <source>Vertical Line Color:</source>
        <translation>צבע קווים אנכיים:</translation>
    </message>
    <message>
        <source>Notepad Folders:</source>
        <translation>תיקיות הפנקס:</translation>
    </message>
    <message>
        <source>Column Folders:</source>
        <translation>תיקיות העמודות:</translation>
    </message>
    <message>
        <source>(All Items)</source>
        <translation>(כל הפריטים)</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(ללא)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>לא הוגדר</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
</context>
<context>
    <name>DialogExportNotepad</name>
    <message>
        <source>Export Notepad</source>
        <translation>ייצוא פנקס</translation>
    </message>
    <message>
        <source>Items To Export:</source>
        <translation>פריטים לייצוא:</translation>
    </message>
    <message>
        <source>All Items in View</source>
        <translation>כל הפריטים בתצוגה</translation>
    </message>
    <message>
        <source>Selected Items</source>
        <translation>הפריטים שנבחרו</translation>
    </message>
    <message>
        <source>Selected Items &amp;&amp; Subs</source>
        <translation>הפריטים שנבחרו ופריטי המשנה</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>תבנית:</translation>
    </message>
    <message>
        <source>Larkspan to Larkspan</source>
        <translation>מ-Larkspan ל-Larkspan</translation>
    </message>
    <message>
        <source>Tab Delimited</source>
        <translation>מופרד בטאבים</translation>
    </message>
    <message>
        <source>Comma Delimited (CSV)</source>
        <translation>מופרד בפסיקים (CSV)</translation>
    </message>
    <message>
        <source>Export to file:</source>
        <translation>ייצוא לקובץ:</translation>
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
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>עמודות...</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Export Columns</source>
        <translation>עמודות לייצוא</translation>
    </message>
    <message>
        <source>Choose folders to export as columns:</source>
        <translation>בחר תיקיות לייצוא כעמודות:</translation>
    </message>
    <message>
        <source>Available folders:</source>
        <translation>תיקיות זמינות:</translation>
    </message>
    <message>
        <source>Columns to export:</source>
        <translation>עמודות לייצוא:</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>ייצוא לקובץ</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;CSV Files (*.csv);;All Files (*)</source>
        <translation>קובצי טקסט (*.txt);;קובצי CSV (*.csv);;כל הקבצים (*)</translation>
    </message>
</context>
<context>
    <name>DialogExpressionEval</name>
    <message>
        <source>Lua Files (*.lua);;All Files (*)</source>
        <translation>קובצי Lua (*.lua);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Data Viewer</source>
        <translation>מציג נתונים</translation>
    </message>
    <message>
        <source>Please input the expression to evaluate:</source>
        <translation>הזן את הביטוי לחישוב:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>תוצאה:</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;טעינה...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;שמירה...</translation>
    </message>
    <message>
        <source>&amp;Builder...</source>
        <translation>&amp;בונה...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;בדיקה</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;ניקוי</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Lua engine not available</source>
        <translation>מנוע Lua אינו זמין</translation>
    </message>
    <message>
        <source>Load Lua Script</source>
        <translation>טעינת סקריפט Lua</translation>
    </message>
    <message>
        <source>Could not read %1: %2
The script in the editor is unchanged.</source>
        <translation>לא ניתן היה לקרוא את %1: %2
הסקריפט בעורך לא שונה.</translation>
    </message>
    <message>
        <source>Save Lua Script</source>
        <translation>שמירת סקריפט Lua</translation>
    </message>
    <message>
        <source>Could not save the script to %1: %2
The script is still in the editor; any earlier file there is unchanged.</source>
        <translation>לא ניתן היה לשמור את הסקריפט ב-%1: %2
הסקריפט עדיין בעורך; קובץ קודם שם לא שונה.</translation>
    </message>
</context>
<context>
    <name>DialogFileProperties</name>
    <message>
        <source>Backups</source>
        <translation>גיבויים</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Password protection is not available in this build yet.</source>
        <translation>הגנה בסיסמה עדיין אינה זמינה בגרסה זו.</translation>
    </message>
    <message>
        <source>&amp;Set Password...</source>
        <translation>&amp;הגדרת סיסמה...</translation>
    </message>
    <message>
        <source>The backup settings could not be saved.</source>
        <translation>לא ניתן היה לשמור את הגדרות הגיבוי.</translation>
    </message>
</context>
<context>
    <name>DialogFilter</name>
    <message>
        <source>New Filter</source>
        <translation>מסנן חדש</translation>
    </message>
    <message>
        <source>Filter criteria:</source>
        <translation>תנאי הסינון:</translation>
    </message>
    <message>
        <source>Add &amp;Line...</source>
        <translation>הוספת &amp;שורה...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;שינוי...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>Add to &amp;menu</source>
        <translation>הוספה ל&amp;תפריט</translation>
    </message>
    <message>
        <source>Filter name</source>
        <translation>שם המסנן</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogFilterLine</name>
    <message>
        <source>Filter Criteria</source>
        <translation>תנאי סינון</translation>
    </message>
    <message>
        <source>and</source>
        <translation>וגם</translation>
    </message>
    <message>
        <source>or</source>
        <translation>או</translation>
    </message>
    <message>
        <source>Connector:</source>
        <translation>מחבר:</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>טקסט הפריט</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>עמודה:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>אופרטור:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>ערך:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogFind</name>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;חיפוש</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>התאמת רישיות</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>ביטוי רגולרי</translation>
    </message>
    <message>
        <source>Highlight search string</source>
        <translation>הדגשת מחרוזת החיפוש</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>הטקסט לא נמצא.</translation>
    </message>
</context>
<context>
    <name>DialogFindFolder</name>
    <message>
        <source>Find Folder</source>
        <translation>חיפוש תיקייה</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;חפש:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;חיפוש</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;התאמת רישיות</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;מילים שלמות</translation>
    </message>
</context>
<context>
    <name>DialogFindReplace</name>
    <message>
        <source>Find and Replace</source>
        <translation>חיפוש והחלפה</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;חיפוש</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>ה&amp;חלפה</translation>
    </message>
    <message>
        <source>Repl &amp;All</source>
        <translation>החלפת ה&amp;כול</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>חפש:</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>החלף ב:</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>התצוגה הנוכחית</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>הקובץ כולו</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>טווח:</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>טקסט הפריט</translation>
    </message>
    <message>
        <source>Selected column</source>
        <translation>העמודה שנבחרה</translation>
    </message>
    <message>
        <source>Item text &amp;&amp; column values</source>
        <translation>טקסט הפריט וערכי העמודות</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>התאמה:</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>ביטוי רגולרי</translation>
    </message>
    <message>
        <source>Find Items Matching Filter:</source>
        <translation>חיפוש פריטים התואמים למסנן:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ללא&gt;</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>הטקסט לא נמצא.</translation>
    </message>
    <message>
        <source>Invalid regular expression.</source>
        <translation>ביטוי רגולרי לא חוקי.</translation>
    </message>
    <message>
        <source>Could not replace the text. Nothing was changed.</source>
        <translation>לא ניתן היה להחליף את הטקסט. לא שונה דבר.</translation>
    </message>
    <message>
        <source>Replaced %1 occurrence(s).</source>
        <translation>מספר ההחלפות: %1.</translation>
    </message>
</context>
<context>
    <name>DialogFolderPicker</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Add &gt;&gt;</source>
        <translation>הוספה &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Remove</source>
        <translation>&lt;&lt; הסרה</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>סידור מחדש</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
</context>
<context>
    <name>DialogFolderProperties</name>
    <message>
        <source>Checkmark / Text / Date</source>
        <translation>סימון / טקסט / תאריך</translation>
    </message>
    <message>
        <source>Subfolder of</source>
        <translation>תיקיית משנה של</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; containing item</source>
        <translation>פריט המכיל את &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cell displays:</source>
        <translation>התא מציג:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;ללא&gt;</translation>
    </message>
    <message>
        <source>&lt;Self&gt;</source>
        <translation>&lt;עצמה&gt;</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>סגול</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>כתום</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>טורקיז</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>אפור</translation>
    </message>
</context>
<context>
    <name>DialogGlobalRules</name>
    <message>
        <source>Script Workspace</source>
        <translation>סביבת סקריפטים</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Could not save the global rules. The previous rules were kept.</source>
        <translation>לא ניתן היה לשמור את הכללים הגלובליים. הכללים הקודמים נשמרו.</translation>
    </message>
</context>
<context>
    <name>DialogGoToDate</name>
    <message>
        <source>Go to Date</source>
        <translation>מעבר לתאריך</translation>
    </message>
</context>
<context>
    <name>DialogGoogleOAuth</name>
    <message>
        <source>Calendar Login Settings</source>
        <translation>הגדרות התחברות ללוח השנה</translation>
    </message>
    <message>
        <source>Enter calendar provider login settings.</source>
        <translation>הזן את הגדרות ההתחברות של ספק לוח השנה.</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>מזהה לקוח:</translation>
    </message>
    <message>
        <source>Client secret:</source>
        <translation>סוד לקוח:</translation>
    </message>
    <message>
        <source>Redirect URI:</source>
        <translation>URI להפניה:</translation>
    </message>
    <message>
        <source>Authorized JavaScript origin:</source>
        <translation>מקור JavaScript מורשה:</translation>
    </message>
    <message>
        <source>Office 365</source>
        <translation>Office 365</translation>
    </message>
    <message>
        <source>Use an Azure App Registration with Microsoft Graph Calendar permissions.</source>
        <translation>השתמש ברישום אפליקציה של Azure עם הרשאות לוח שנה של Microsoft Graph.</translation>
    </message>
    <message>
        <source>Application/client ID:</source>
        <translation>מזהה אפליקציה/לקוח:</translation>
    </message>
    <message>
        <source>Apple iCloud</source>
        <translation>Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud Calendar uses CalDAV and requires an Apple app-specific password.</source>
        <translation>לוח השנה של iCloud משתמש ב-CalDAV ודורש סיסמה ייעודית לאפליקציה של Apple.</translation>
    </message>
    <message>
        <source>Apple ID:</source>
        <translation>Apple ID:</translation>
    </message>
    <message>
        <source>App-specific password:</source>
        <translation>סיסמה ייעודית לאפליקציה:</translation>
    </message>
    <message>
        <source>CalDAV server:</source>
        <translation>שרת CalDAV:</translation>
    </message>
    <message>
        <source>Show secrets/passwords</source>
        <translation>הצגת סודות/סיסמאות</translation>
    </message>
    <message>
        <source>Clear Calendar Sync &amp;Links...</source>
        <translation>ניקוי &amp;קישורי הסנכרון של לוח השנה...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
</context>
<context>
    <name>DialogHeaderFooter</name>
    <message>
        <source>Header and Footer</source>
        <translation>כותרת עליונה ותחתונה</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>טקסט:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>גופן:</translation>
    </message>
    <message>
        <source>Page Header</source>
        <translation>כותרת עליונה</translation>
    </message>
    <message>
        <source>Page Footer</source>
        <translation>כותרת תחתונה</translation>
    </message>
    <message>
        <source>Print Date in Footer</source>
        <translation>תאריך ההדפסה בכותרת התחתונה</translation>
    </message>
    <message>
        <source>Page Number in Footer</source>
        <translation>מספר העמוד בכותרת התחתונה</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogImportLaunch</name>
    <message>
        <source>Import Launch Tools from Registry</source>
        <translation>ייבוא כלי הפעלה מהרישום</translation>
    </message>
    <message>
        <source>Select which Ecco Pro launch tools to import:</source>
        <translation>בחר אילו כלי הפעלה של Ecco Pro לייבא:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;ייבוא</translation>
    </message>
    <message>
        <source>Import from Registry</source>
        <translation>ייבוא מהרישום</translation>
    </message>
    <message>
        <source>No Ecco Pro launch tools found in the registry.

Looked in:%1</source>
        <translation>לא נמצאו ברישום כלי הפעלה של Ecco Pro.

נבדק ב:%1</translation>
    </message>
</context>
<context>
    <name>DialogInsertColumn</name>
    <message>
        <source>Insert Column</source>
        <translation>הוספת עמודה</translation>
    </message>
    <message>
        <source>Select a folder to add as a column:</source>
        <translation>בחר תיקייה להוספה כעמודה:</translation>
    </message>
    <message>
        <source>Insert Column (%1 selected)</source>
        <translation>הוספת עמודה (נבחרו %1)</translation>
    </message>
</context>
<context>
    <name>DialogItemNotAFile</name>
    <message>
        <source>Selected Item Not a File</source>
        <translation>הפריט שנבחר אינו קובץ</translation>
    </message>
    <message>
        <source>Selected Item&apos;s text is not a file name.
Choose a file to run:</source>
        <translation>הטקסט של הפריט שנבחר אינו שם קובץ.
בחר קובץ להפעלה:</translation>
    </message>
    <message>
        <source>&amp;Replace item text with file name</source>
        <translation>&amp;החלפת טקסט הפריט בשם הקובץ</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;עיון...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Choose a file to run</source>
        <translation>בחירת קובץ להפעלה</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
</context>
<context>
    <name>DialogLaunchTool</name>
    <message>
        <source>Define Launchable Tool</source>
        <translation>הגדרת כלי הפעלה</translation>
    </message>
    <message>
        <source>Tool Name:</source>
        <translation>שם הכלי:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>פקודה:</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Launch as:</source>
        <translation>הפעלה כ:</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>תוכנית</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>מסמך</translation>
    </message>
    <message>
        <source>Tool Available</source>
        <translation>זמינות הכלי</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>תמיד</translation>
    </message>
    <message>
        <source>Based on folder</source>
        <translation>לפי תיקייה</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>קידומת:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>סיומת:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>מכיל:</translation>
    </message>
    <message>
        <source>Check Parent Item Values Also</source>
        <translation>בדיקה גם של ערכי פריט האב</translation>
    </message>
    <message>
        <source>Don&apos;t Launch Tool On Double Click</source>
        <translation>לא להפעיל את הכלי בלחיצה כפולה</translation>
    </message>
    <message>
        <source>Toolbar Icon</source>
        <translation>סמל בסרגל הכלים</translation>
    </message>
    <message>
        <source>Use default icons</source>
        <translation>שימוש בסמלי ברירת המחדל</translation>
    </message>
    <message>
        <source>Use icons in file</source>
        <translation>שימוש בסמלים מהקובץ</translation>
    </message>
    <message>
        <source>Choose Icon File...</source>
        <translation>בחירת קובץ סמל...</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>בחירת קובץ</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>בחירת קובץ סמל</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.bmp *.png);;All Files (*)</source>
        <translation>קובצי סמלים (*.ico *.bmp *.png);;כל הקבצים (*)</translation>
    </message>
</context>
<context>
    <name>DialogManageList</name>
    <message>
        <source>&amp;Rename:</source>
        <translation>&amp;שינוי שם:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;חדש...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;עריכה...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>סידור מחדש</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>למ&amp;עלה</translation>
    </message>
    <message>
        <source>&amp;Dn</source>
        <translation>למ&amp;טה</translation>
    </message>
    <message>
        <source>%1 (System)</source>
        <translation>%1 (מערכת)</translation>
    </message>
</context>
<context>
    <name>DialogMergeValues</name>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;ריקון</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>ה&amp;עתקה</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>ה&amp;זזה</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;מ:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;אל:</translation>
    </message>
    <message>
        <source>&amp;Replace existing values</source>
        <translation>ה&amp;חלפת ערכים קיימים</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogMessage</name>
    <message>
        <source>Don&apos;t show this alert again</source>
        <translation>אל תציג התראה זו שוב</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogMoveColumn</name>
    <message>
        <source>Move Column</source>
        <translation>הזזת עמודה</translation>
    </message>
    <message>
        <source>← Left</source>
        <translation>← שמאלה</translation>
    </message>
    <message>
        <source>Right →</source>
        <translation>ימינה →</translation>
    </message>
    <message>
        <source>To avoid this dialog, drag column headings with the mouse.</source>
        <translation>כדי להימנע מחלון זה, גרור את כותרות העמודות בעכבר.</translation>
    </message>
</context>
<context>
    <name>DialogMoveDates</name>
    <message>
        <source>Move Items&apos; Dates</source>
        <translation>הזזת תאריכי פריטים</translation>
    </message>
    <message>
        <source>For all selected Items, move all dates forward or
backward:</source>
        <translation>עבור כל הפריטים שנבחרו, הזז את כל התאריכים קדימה או
אחורה:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוסף</translation>
    </message>
    <message>
        <source>days to each date</source>
        <translation>ימים לכל תאריך</translation>
    </message>
    <message>
        <source>(Negative numbers are permitted)</source>
        <translation>(מותרים מספרים שליליים)</translation>
    </message>
    <message>
        <source>Count business days only</source>
        <translation>ספירת ימי עסקים בלבד</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogMruManage</name>
    <message>
        <source>Manage Recent Files, Favorites and Startup</source>
        <translation>ניהול קבצים אחרונים, מועדפים ואתחול</translation>
    </message>
    <message>
        <source>Recent &amp; Favorites</source>
        <translation>אחרונים ומועדפים</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>אתחול</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>הוספה...</translation>
    </message>
    <message>
        <source>Add to Recent</source>
        <translation>הוספה לאחרונים</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>הוספה למועדפים</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>בעת האתחול</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>לא לעשות דבר</translation>
    </message>
    <message>
        <source>Open last file</source>
        <translation>פתיחת הקובץ האחרון</translation>
    </message>
    <message>
        <source>Restore all active files</source>
        <translation>שחזור כל הקבצים הפעילים</translation>
    </message>
    <message>
        <source>Open selected files</source>
        <translation>פתיחת הקבצים שנבחרו</translation>
    </message>
    <message>
        <source>Files that will open:</source>
        <translation>קבצים שייפתחו:</translation>
    </message>
    <message>
        <source>Files to open on startup:</source>
        <translation>קבצים לפתיחה בעת האתחול:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>סידור מחדש</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>* Changes take effect on next startup</source>
        <translation>* השינויים ייכנסו לתוקף באתחול הבא</translation>
    </message>
    <message>
        <source>Add Startup File</source>
        <translation>הוספת קובץ אתחול</translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation>(אין קבצים אחרונים)</translation>
    </message>
    <message>
        <source>(no active files saved yet)</source>
        <translation>(עדיין לא נשמרו קבצים פעילים)</translation>
    </message>
</context>
<context>
    <name>DialogNamedAlarm</name>
    <message>
        <source>Edit Named Alarm</source>
        <translation>עריכת התראה בעלת שם</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>שינוי שם:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Invoke Alarm at time of event</source>
        <translation>הפעלת ההתראה בזמן האירוע</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Additional Alarms before event:</source>
        <translation>התראות נוספות לפני האירוע:</translation>
    </message>
    <message>
        <source>Options &gt;&gt;</source>
        <translation>אפשרויות &gt;&gt;</translation>
    </message>
    <message>
        <source>Follow-Up Alarms after event:</source>
        <translation>התראות המשך אחרי האירוע:</translation>
    </message>
    <message>
        <source>Dialog Message:</source>
        <translation>הודעה בחלון:</translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation>השמעת צליל:</translation>
    </message>
    <message>
        <source>Launch Document/.Bat File:</source>
        <translation>הפעלת מסמך/קובץ .bat:</translation>
    </message>
    <message>
        <source>Confirm Before Launch</source>
        <translation>אישור לפני ההפעלה</translation>
    </message>
    <message>
        <source>Options &lt;&lt;</source>
        <translation>אפשרויות &lt;&lt;</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>בחירת קובץ צליל</translation>
    </message>
    <message>
        <source>Sound Files (*.wav *.mp3);;All Files (*)</source>
        <translation>קובצי צליל (*.wav *.mp3);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>בחירת קובץ</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
</context>
<context>
    <name>DialogNewGantt</name>
    <message>
        <source>Dk Red</source>
        <translation>אדום כהה</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>Dk Blue</source>
        <translation>כחול כהה</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Dk Green</source>
        <translation>ירוק כהה</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>Dk Cyan</source>
        <translation>טורקיז כהה</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>טורקיז</translation>
    </message>
    <message>
        <source>Dk Magenta</source>
        <translation>מג&apos;נטה כהה</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>מג&apos;נטה</translation>
    </message>
    <message>
        <source>Dk Yellow</source>
        <translation>צהוב כהה</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>Dk Gray</source>
        <translation>אפור כהה</translation>
    </message>
    <message>
        <source>Lt Gray</source>
        <translation>אפור בהיר</translation>
    </message>
    <message>
        <source>Create New Gantt Column</source>
        <translation>יצירת עמודת גאנט חדשה</translation>
    </message>
    <message>
        <source>Chart Range:</source>
        <translation>טווח התרשים:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>עד</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Choose folders which best describe start and end of each
Gantt bar:</source>
        <translation>בחר תיקיות המתארות בצורה הטובה ביותר את ההתחלה והסיום של כל
פס גאנט:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>התחלה:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>סיום:</translation>
    </message>
    <message>
        <source>Bar Color:</source>
        <translation>צבע הפס:</translation>
    </message>
    <message>
        <source>Invalid Chart Range</source>
        <translation>טווח תרשים לא חוקי</translation>
    </message>
    <message>
        <source>Please enter a valid start and end date.</source>
        <translation>הזן תאריך התחלה ותאריך סיום חוקיים.</translation>
    </message>
    <message>
        <source>The end date must be later than the start date.

Start: %1
End: %2</source>
        <translation>תאריך הסיום חייב להיות מאוחר מתאריך ההתחלה.

התחלה: %1
סיום: %2</translation>
    </message>
</context>
<context>
    <name>DialogNewLookup</name>
    <message>
        <source>New Lookup Column</source>
        <translation>עמודת בדיקה חדשה</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;כותרת:</translation>
    </message>
    <message>
        <source>Use &amp;self (items in this folder)</source>
        <translation>שימוש ב&amp;תיקייה עצמה (פריטים בתיקייה זו)</translation>
    </message>
    <message>
        <source>Use &amp;other folder:</source>
        <translation>שימוש בתיקייה &amp;אחרת:</translation>
    </message>
    <message>
        <source>One lookup value per line</source>
        <translation>ערך בדיקה אחד בכל שורה</translation>
    </message>
    <message>
        <source>Lookup values:</source>
        <translation>ערכי בדיקה:</translation>
    </message>
</context>
<context>
    <name>DialogNewNotepad</name>
    <message>
        <source>Notepads display the items from one or more folders.</source>
        <translation>פנקסים מציגים את הפריטים מתיקייה אחת או יותר.</translation>
    </message>
    <message>
        <source>Click on a folder to add to notepad:</source>
        <translation>לחץ על תיקייה כדי להוסיף אותה לפנקס:</translation>
    </message>
    <message>
        <source>Folders in notepad:</source>
        <translation>תיקיות בפנקס:</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>פנקס חדש</translation>
    </message>
    <message>
        <source>&amp;Notepad Name:</source>
        <translation>&amp;שם הפנקס:</translation>
    </message>
    <message>
        <source>Outline &amp;Labels:</source>
        <translation>&amp;מספור מתאר:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Op&amp;tions...</source>
        <translation>&amp;אפשרויות...</translation>
    </message>
    <message>
        <source>New Notepad Options</source>
        <translation>אפשרויות פנקס חדש</translation>
    </message>
    <message>
        <source>Create a new folder called &quot;%1&quot;,
to store items typed into this notepad.</source>
        <translation>יצירת תיקייה חדשה בשם &quot;%1&quot;,
לשמירת הפריטים שמוקלדים בפנקס זה.</translation>
    </message>
    <message>
        <source>Display the items from existing folders in this notepad.</source>
        <translation>הצגת הפריטים מתיקיות קיימות בפנקס זה.</translation>
    </message>
</context>
<context>
    <name>DialogNlpDate</name>
    <message>
        <source>Natural Date</source>
        <translation>תאריך בשפה טבעית</translation>
    </message>
    <message>
        <source>Type a date in natural language, e.g.:</source>
        <translation>הקלד תאריך בשפה טבעית, לדוגמה:</translation>
    </message>
    <message>
        <source>e.g. Meeting with Bob next tuesday at 2pm</source>
        <translation>לדוגמה: Meeting with Bob next tuesday at 2pm</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <source>&amp;Navigate calendar to date</source>
        <translation>&amp;מעבר בלוח השנה לתאריך</translation>
    </message>
    <message>
        <source>&amp;Create appointment on date</source>
        <translation>&amp;יצירת פגישה בתאריך</translation>
    </message>
    <message>
        <source>(no date detected)</source>
        <translation>(לא זוהה תאריך)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>תאריך: %1</translation>
    </message>
    <message>
        <source>  •  Time: %1:%2</source>
        <translation>  •  שעה: %1:%2</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>כותרת: </translation>
    </message>
</context>
<context>
    <name>DialogOfficeColor</name>
    <message>
        <source>More Colors...</source>
        <translation>צבעים נוספים...</translation>
    </message>
    <message>
        <source>&amp;Colors:</source>
        <translation>&amp;צבעים:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>רגיל</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;צבע:</translation>
    </message>
    <message>
        <source>Color mo&amp;del:</source>
        <translation>&amp;מודל צבע:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;אדום:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;ירוק:</translation>
    </message>
    <message>
        <source>&amp;Blue:</source>
        <translation>&amp;כחול:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>בחירה מהמסך</translation>
    </message>
    <message>
        <source>Click then drag on screen to pick a color</source>
        <translation>לחץ וגרור על המסך כדי לבחור צבע</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>נוכחי</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>H&amp;ue:</source>
        <translation>&amp;גוון:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;רוויה:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;בהירות:</translation>
    </message>
    <message>
        <source>Picking... (ESC to cancel)</source>
        <translation>בוחר... (ESC לביטול)</translation>
    </message>
</context>
<context>
    <name>DialogOperationPicker</name>
    <message>
        <source>Insert Operation</source>
        <translation>הוספת פעולה</translation>
    </message>
    <message>
        <source>Search operations</source>
        <translation>חיפוש פעולות</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>כל הפעולות</translation>
    </message>
    <message>
        <source>Show advanced API operations</source>
        <translation>הצגת פעולות API מתקדמות</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Duration %1 hr %2 min</source>
        <translation>משך %1 שע&apos; %2 דק&apos;</translation>
    </message>
    <message>
        <source>Duration %1 hours</source>
        <translation>משך %1 שעות</translation>
    </message>
    <message>
        <source>English</source>
        <translation>אנגלית</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>סינית</translation>
    </message>
    <message>
        <source>French</source>
        <translation>צרפתית</translation>
    </message>
    <message>
        <source>German</source>
        <translation>גרמנית</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>יפנית</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>קוריאנית</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>פורטוגזית</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>ספרדית</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>אוקראינית</translation>
    </message>
    <message>
        <source>Off (no dictionary)</source>
        <translation>כבוי (אין מילון)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>גיבוי</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>תיאורי כלים</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>איות</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>סקריפטים</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>צבעים</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>לוח שנה</translation>
    </message>
    <message>
        <source>PhoneBook</source>
        <translation>ספר טלפונים</translation>
    </message>
    <message>
        <source>Language *</source>
        <translation>שפה *</translation>
    </message>
    <message>
        <source>On Startup *</source>
        <translation>בעת האתחול *</translation>
    </message>
    <message>
        <source>Start minimized *</source>
        <translation>הפעלה ממוזערת *</translation>
    </message>
    <message>
        <source>System Tray</source>
        <translation>מגש המערכת</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>הצגת סמל במגש</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>מזעור למגש</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>סגירה למגש</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>מצב USB</translation>
    </message>
    <message>
        <source>Installed Mode</source>
        <translation>מצב מותקן</translation>
    </message>
    <message>
        <source>larkspan.ini detected in the application folder</source>
        <translation>נמצא larkspan.ini בתיקיית היישום</translation>
    </message>
    <message>
        <source>Settings are stored in:</source>
        <translation>ההגדרות נשמרות ב:</translation>
    </message>
    <message>
        <source>Open folder in Explorer</source>
        <translation>פתיחת התיקייה במנהל הקבצים</translation>
    </message>
    <message>
        <source>* requires restart</source>
        <translation>* מחייב הפעלה מחדש</translation>
    </message>
    <message>
        <source>Backup on file close</source>
        <translation>גיבוי בעת סגירת קובץ</translation>
    </message>
    <message>
        <source>Auto-backup every</source>
        <translation>גיבוי אוטומטי כל</translation>
    </message>
    <message>
        <source>Auto-backup all files every …</source>
        <translation>גיבוי אוטומטי של כל הקבצים כל …</translation>
    </message>
    <message>
        <source> min</source>
        <translation> דק&apos;</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>לשמור</translation>
    </message>
    <message>
        <source>backup(s)</source>
        <translation>גיבויים</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>שורת המצב</translation>
    </message>
    <message>
        <source>The language&apos;s own date and time</source>
        <translation>התאריך והשעה של השפה עצמה</translation>
    </message>
    <message>
        <source>Status bar date/time:</source>
        <translation>תאריך/שעה בשורת המצב:</translation>
    </message>
    <message>
        <source>Lowercase (am/pm)</source>
        <translation>אותיות קטנות (am/pm)</translation>
    </message>
    <message>
        <source>Single letter (A/P)</source>
        <translation>אות אחת (A/P)</translation>
    </message>
    <message>
        <source>Font Menu</source>
        <translation>תפריט גופנים</translation>
    </message>
    <message>
        <source>Arial, Times New Roman, Courier New</source>
        <translation>Arial, Times New Roman, Courier New</translation>
    </message>
    <message>
        <source>Default fonts:</source>
        <translation>גופני ברירת מחדל:</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>חלונות דו-שיח</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>שחזור הכול</translation>
    </message>
    <message>
        <source>%1 dialog(s) suppressed</source>
        <translation>חלונות דו-שיח מוסתרים: %1</translation>
    </message>
    <message>
        <source>No suppressed dialogs</source>
        <translation>אין חלונות דו-שיח מוסתרים</translation>
    </message>
    <message>
        <source>Folder Tooltip</source>
        <translation>תיאור כלי לתיקייה</translation>
    </message>
    <message>
        <source>Notepad Tooltip</source>
        <translation>תיאור כלי לפנקס</translation>
    </message>
    <message>
        <source>Follow Cursor Tooltip</source>
        <translation>תיאור כלי העוקב אחר הסמן</translation>
    </message>
    <message>
        <source>Calendar Tooltip</source>
        <translation>תיאור כלי בלוח השנה</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>סיומת</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>סוג התיקייה</translation>
    </message>
    <message>
        <source>Folder Item Count</source>
        <translation>מספר הפריטים בתיקייה</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>בדיקת איות בזמן ההקלדה</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>מילון</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>שפה:</translation>
    </message>
    <message>
        <source>No dictionary is available for Portuguese, Ukrainian, Japanese, Korean, Hebrew or Chinese. Spell checking is turned off for those.</source>
        <translation>אין מילון זמין לפורטוגזית, אוקראינית, יפנית, קוריאנית, עברית או סינית. בדיקת האיות כבויה עבורן.</translation>
    </message>
    <message>
        <source>Script Security</source>
        <translation>אבטחת סקריפטים</translation>
    </message>
    <message>
        <source>Allow scripts to launch external programs (lk.start)</source>
        <translation>לאפשר לסקריפטים להפעיל תוכניות חיצוניות (lk.start)</translation>
    </message>
    <message>
        <source>&lt;i&gt;When off, scripts that try to run a process via &lt;b&gt;lk.start(&quot;cmd&quot;)&lt;/b&gt; are blocked. Web links (http/https/mailto) and, when this is on, programs open only after you confirm each one.&lt;br&gt;Leave this &lt;b&gt;off&lt;/b&gt; unless you trust every script in every file you open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;כשהאפשרות כבויה, סקריפטים המנסים להריץ תהליך דרך &lt;b&gt;lk.start(&quot;cmd&quot;)&lt;/b&gt; נחסמים. קישורי אינטרנט (http/https/mailto) וגם תוכניות, כשהאפשרות פעילה, נפתחים רק לאחר שתאשר כל אחד מהם.&lt;br&gt;השאר אפשרות זו &lt;b&gt;כבויה&lt;/b&gt; אלא אם אתה סומך על כל סקריפט בכל קובץ שאתה פותח.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Day Hours</source>
        <translation>שעות היום</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>חגים</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>אפשרויות תצוגה</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>הצגת מספרי שבועות</translation>
    </message>
    <message>
        <source>Show days/weeks/months left</source>
        <translation>הצגת הימים/השבועות/החודשים שנותרו</translation>
    </message>
    <message>
        <source>Show Zodiac signs</source>
        <translation>הצגת מזלות</translation>
    </message>
    <message>
        <source>Show Chinese Calendar</source>
        <translation>הצגת לוח השנה הסיני</translation>
    </message>
    <message>
        <source>Show Chinese Zodiac</source>
        <translation>הצגת המזל הסיני</translation>
    </message>
    <message>
        <source>Show Islamic calendar</source>
        <translation>הצגת לוח השנה המוסלמי</translation>
    </message>
    <message>
        <source>Show Jewish calendar</source>
        <translation>הצגת לוח השנה העברי</translation>
    </message>
    <message>
        <source>Show Japanese calendar</source>
        <translation>הצגת לוח השנה היפני</translation>
    </message>
    <message>
        <source>Start / End of Day</source>
        <translation>תחילת / סוף היום</translation>
    </message>
    <message>
        <source>Start Hour:</source>
        <translation>שעת התחלה:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>סיום:</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 דק&apos;</translation>
    </message>
    <message>
        <source>Time slot:</source>
        <translation>משבצת זמן:</translation>
    </message>
    <message>
        <source>Time Duration:</source>
        <translation>משך זמן:</translation>
    </message>
    <message>
        <source>First Day of Week</source>
        <translation>היום הראשון בשבוע</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>שני</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>שלישי</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>רביעי</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>חמישי</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>שישי</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>שבת</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>ראשון</translation>
    </message>
    <message>
        <source>Holiday Days (weekend highlighting)</source>
        <translation>ימי חג (הדגשת סוף השבוע)</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>א&apos;</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ב&apos;</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ג&apos;</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ד&apos;</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>ה&apos;</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ו&apos;</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ש&apos;</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(ללא)</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>מדינה:</translation>
    </message>
    <message>
        <source>Religious Holidays</source>
        <translation>חגים דתיים</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>נוצריים</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>אורתודוקסיים</translation>
    </message>
    <message>
        <source>Jewish</source>
        <translation>יהודיים</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>מוסלמיים</translation>
    </message>
    <message>
        <source>Hindu</source>
        <translation>הינדיים</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>בודהיסטיים</translation>
    </message>
    <message>
        <source>Shinto</source>
        <translation>שינטו</translation>
    </message>
    <message>
        <source>Sikh</source>
        <translation>סיקהיים</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>חישוב</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>שנה:</translation>
    </message>
    <message>
        <source>No holiday engine.</source>
        <translation>אין מנוע חגים.</translation>
    </message>
    <message>
        <source>(no country)</source>
        <translation>(אין מדינה)</translation>
    </message>
    <message>
        <source>Holidays for %1 — %2
</source>
        <translation>חגים עבור %1 — %2
</translation>
    </message>
    <message>
        <source>
%1 holidays total.
</source>
        <translation>
סה&quot;כ חגים: %1.
</translation>
    </message>
    <message>
        <source>(no holidays found)
</source>
        <translation>(לא נמצאו חגים)
</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook search options have been moved to&lt;br&gt;&lt;b&gt;PhoneBook Search&lt;/b&gt; (the Options button beside Search for).&lt;/i&gt;</source>
        <translation>&lt;i&gt;אפשרויות החיפוש של ספר הטלפונים הועברו אל&lt;br&gt;&lt;b&gt;חיפוש בספר הטלפונים&lt;/b&gt; (לחצן האפשרויות ליד &quot;חפש&quot;).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook printing options have been moved to&lt;br&gt;&lt;b&gt;File &amp;gt; Print&lt;/b&gt; (when printing a PhoneBook view).&lt;/i&gt;</source>
        <translation>&lt;i&gt;אפשרויות ההדפסה של ספר הטלפונים הועברו אל&lt;br&gt;&lt;b&gt;קובץ &amp;gt; הדפסה&lt;/b&gt; (בעת הדפסת תצוגת ספר טלפונים).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Theme Colors</source>
        <translation>צבעי ערכת הנושא</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>רקע:</translation>
    </message>
    <message>
        <source>Toolbar Buttons:</source>
        <translation>לחצני סרגל הכלים:</translation>
    </message>
    <message>
        <source>Borders, Hover:</source>
        <translation>גבולות, ריחוף:</translation>
    </message>
    <message>
        <source>Active/Selected:</source>
        <translation>פעיל/נבחר:</translation>
    </message>
    <message>
        <source>Tooltip Background:</source>
        <translation>רקע תיאור כלי:</translation>
    </message>
    <message>
        <source>Editor (bg):</source>
        <translation>עורך (רקע):</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>טקסט:</translation>
    </message>
    <message>
        <source>Disabled Text:</source>
        <translation>טקסט מושבת:</translation>
    </message>
    <message>
        <source>Selection &amp; Chrome</source>
        <translation>בחירה ומסגרת</translation>
    </message>
    <message>
        <source>Selection (bg):</source>
        <translation>בחירה (רקע):</translation>
    </message>
    <message>
        <source>Selection (font):</source>
        <translation>בחירה (גופן):</translation>
    </message>
    <message>
        <source>Disabled Field (bg):</source>
        <translation>שדה מושבת (רקע):</translation>
    </message>
    <message>
        <source>Drag Bar (font):</source>
        <translation>פס גרירה (גופן):</translation>
    </message>
    <message>
        <source>Notepad Tab Colors</source>
        <translation>צבעי לשוניות הפנקסים</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>צבע 1:</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>צבע 2:</translation>
    </message>
    <message>
        <source>Color 3:</source>
        <translation>צבע 3:</translation>
    </message>
    <message>
        <source>Color 4:</source>
        <translation>צבע 4:</translation>
    </message>
    <message>
        <source>Background (bg):</source>
        <translation>רקע (רקע):</translation>
    </message>
    <message>
        <source>Day View (bg):</source>
        <translation>תצוגת יום (רקע):</translation>
    </message>
    <message>
        <source>Tickler (bg):</source>
        <translation>תזכורות (רקע):</translation>
    </message>
    <message>
        <source>Week View (bg):</source>
        <translation>תצוגת שבוע (רקע):</translation>
    </message>
    <message>
        <source>Month View (bg):</source>
        <translation>תצוגת חודש (רקע):</translation>
    </message>
    <message>
        <source>Today (bg):</source>
        <translation>היום (רקע):</translation>
    </message>
    <message>
        <source>Selected Day (bg):</source>
        <translation>יום נבחר (רקע):</translation>
    </message>
    <message>
        <source>Days with Items (bg):</source>
        <translation>ימים עם פריטים (רקע):</translation>
    </message>
    <message>
        <source>Out-of-month (bg):</source>
        <translation>מחוץ לחודש (רקע):</translation>
    </message>
    <message>
        <source>Weekend (bg):</source>
        <translation>סוף שבוע (רקע):</translation>
    </message>
    <message>
        <source>Weekend (font):</source>
        <translation>סוף שבוע (גופן):</translation>
    </message>
    <message>
        <source>Holiday (font):</source>
        <translation>חג (גופן):</translation>
    </message>
    <message>
        <source>Current Time Marker (font):</source>
        <translation>סמן השעה הנוכחית (גופן):</translation>
    </message>
    <message>
        <source>Busy Bar (font):</source>
        <translation>פס תפוסה (גופן):</translation>
    </message>
    <message>
        <source>On-the-Hour Line (font):</source>
        <translation>קו שעה עגולה (גופן):</translation>
    </message>
    <message>
        <source>Half-Hour Line (font):</source>
        <translation>קו חצי שעה (גופן):</translation>
    </message>
    <message>
        <source>Untimed Appointment (font):</source>
        <translation>פגישה ללא שעה (גופן):</translation>
    </message>
    <message>
        <source>Hebrew Calendar (font):</source>
        <translation>לוח שנה עברי (גופן):</translation>
    </message>
    <message>
        <source>Islamic Calendar (font):</source>
        <translation>לוח שנה מוסלמי (גופן):</translation>
    </message>
    <message>
        <source>Japanese Calendar (font):</source>
        <translation>לוח שנה יפני (גופן):</translation>
    </message>
    <message>
        <source>Month Sidebar Bar (font):</source>
        <translation>פס סרגל הצד החודשי (גופן):</translation>
    </message>
    <message>
        <source>PhoneBook (bg):</source>
        <translation>ספר טלפונים (רקע):</translation>
    </message>
    <message>
        <source>PhoneBook Card (bg):</source>
        <translation>כרטיס ספר טלפונים (רקע):</translation>
    </message>
    <message>
        <source>Outline / Grid</source>
        <translation>מתאר / רשת</translation>
    </message>
    <message>
        <source>Outline (bg):</source>
        <translation>מתאר (רקע):</translation>
    </message>
    <message>
        <source>Folder Tree (bg):</source>
        <translation>עץ התיקיות (רקע):</translation>
    </message>
    <message>
        <source>List Alternate Row (bg):</source>
        <translation>שורה מתחלפת ברשימה (רקע):</translation>
    </message>
    <message>
        <source>Alert Icon (font):</source>
        <translation>סמל התראה (גופן):</translation>
    </message>
    <message>
        <source>Marked Item Dot (font):</source>
        <translation>נקודת פריט מסומן (גופן):</translation>
    </message>
    <message>
        <source>Label Separator (font):</source>
        <translation>מפריד מספור (גופן):</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background&lt;/b&gt;</source>
        <translation>&lt;b&gt;רקע&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground&lt;/b&gt;</source>
        <translation>&lt;b&gt;חזית&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Reset All to Defaults</source>
        <translation>איפוס הכול לברירת המחדל</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>בחירת צבע</translation>
    </message>
</context>
<context>
    <name>DialogOutlineLabels</name>
    <message>
        <source>Level %1</source>
        <translation>רמה %1</translation>
    </message>
    <message>
        <source>Edit Outline Labels</source>
        <translation>עריכת מספור מתאר</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>רמה</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>קידומת</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>מספור</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>סיומת</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>סגנון גופן</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>הזחה</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>מצטבר</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ללא&gt;</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>מזהה:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Sample item text</source>
        <translation>טקסט פריט לדוגמה</translation>
    </message>
    <message>
        <source>Apply this row to all levels</source>
        <translation>החלת שורה זו על כל הרמות</translation>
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
        <translation>(ברירת מחדל)</translation>
    </message>
    <message>
        <source>1. Project Kickoff</source>
        <translation>1. השקת הפרויקט</translation>
    </message>
    <message>
        <source>1.1. Goals and success metrics</source>
        <translation>1.1. יעדים ומדדי הצלחה</translation>
    </message>
    <message>
        <source>1.1.1. Revenue target by Q4</source>
        <translation>1.1.1. יעד הכנסות עד הרבעון הרביעי</translation>
    </message>
    <message>
        <source>1.1.1.1. Regional breakdown</source>
        <translation>1.1.1.1. פילוח לפי אזורים</translation>
    </message>
    <message>
        <source>1.1.1.1.1. North America</source>
        <translation>1.1.1.1.1. צפון אמריקה</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1. United States</source>
        <translation>1.1.1.1.1.1. ארצות הברית</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1. West coast</source>
        <translation>1.1.1.1.1.1.1. החוף המערבי</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1. San Francisco office</source>
        <translation>1.1.1.1.1.1.1.1. משרד סן פרנסיסקו</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1.1. Team leads</source>
        <translation>1.1.1.1.1.1.1.1.1. ראשי צוותים</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>סגנונות מתאר</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>רמה</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>גופן</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>גודל</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>מודגש</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>נטוי</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>קו תחתון</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>צבע</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Level %1 Color</source>
        <translation>צבע רמה %1</translation>
    </message>
</context>
<context>
    <name>DialogPageSetup</name>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Letter, 8.5 x 11 אינץ&apos;</translation>
    </message>
    <message>
        <source>Legal, 8.5 x 14 in.</source>
        <translation>Legal, 8.5 x 14 אינץ&apos;</translation>
    </message>
    <message>
        <source>Tabloid, 11 x 17 in.</source>
        <translation>Tabloid, 11 x 17 אינץ&apos;</translation>
    </message>
    <message>
        <source>Ledger, 17 x 11 in.</source>
        <translation>Ledger, 17 x 11 אינץ&apos;</translation>
    </message>
    <message>
        <source>Statement, 5.5 x 8.5 in.</source>
        <translation>Statement, 5.5 x 8.5 אינץ&apos;</translation>
    </message>
    <message>
        <source>Executive, 7.25 x 10.5 in.</source>
        <translation>Executive, 7.25 x 10.5 אינץ&apos;</translation>
    </message>
    <message>
        <source>Half Letter, 5.5 x 8.5 in.</source>
        <translation>Half Letter, 5.5 x 8.5 אינץ&apos;</translation>
    </message>
    <message>
        <source>A3, 297 x 420 mm</source>
        <translation>A3, 297 x 420 מ&quot;מ</translation>
    </message>
    <message>
        <source>A4, 210 x 297 mm</source>
        <translation>A4, 210 x 297 מ&quot;מ</translation>
    </message>
    <message>
        <source>A5, 148 x 210 mm</source>
        <translation>A5, 148 x 210 מ&quot;מ</translation>
    </message>
    <message>
        <source>A6, 105 x 148 mm</source>
        <translation>A6, 105 x 148 מ&quot;מ</translation>
    </message>
    <message>
        <source>B4, 250 x 353 mm</source>
        <translation>B4, 250 x 353 מ&quot;מ</translation>
    </message>
    <message>
        <source>B5, 176 x 250 mm</source>
        <translation>B5, 176 x 250 מ&quot;מ</translation>
    </message>
    <message>
        <source>JIS B4, 257 x 364 mm</source>
        <translation>JIS B4, 257 x 364 מ&quot;מ</translation>
    </message>
    <message>
        <source>JIS B5, 182 x 257 mm</source>
        <translation>JIS B5, 182 x 257 מ&quot;מ</translation>
    </message>
    <message>
        <source>Envelope #10, 4.125 x 9.5 in.</source>
        <translation>מעטפה #10, 4.125 x 9.5 אינץ&apos;</translation>
    </message>
    <message>
        <source>Envelope #9, 3.875 x 8.875 in.</source>
        <translation>מעטפה #9, 3.875 x 8.875 אינץ&apos;</translation>
    </message>
    <message>
        <source>Envelope DL, 110 x 220 mm</source>
        <translation>מעטפה DL, 110 x 220 מ&quot;מ</translation>
    </message>
    <message>
        <source>Envelope C5, 162 x 229 mm</source>
        <translation>מעטפה C5, 162 x 229 מ&quot;מ</translation>
    </message>
    <message>
        <source>Envelope Monarch, 3.875 x 7.5 in.</source>
        <translation>מעטפה Monarch, 3.875 x 7.5 אינץ&apos;</translation>
    </message>
    <message>
        <source>Filofax Personal, 95 x 171 mm</source>
        <translation>Filofax Personal, 95 x 171 מ&quot;מ</translation>
    </message>
    <message>
        <source>Filofax Pocket, 81 x 120 mm</source>
        <translation>Filofax Pocket, 81 x 120 מ&quot;מ</translation>
    </message>
    <message>
        <source>Filofax Mini, 67 x 105 mm</source>
        <translation>Filofax Mini, 67 x 105 מ&quot;מ</translation>
    </message>
    <message>
        <source>Folio, 8.5 x 13 in.</source>
        <translation>Folio, 8.5 x 13 אינץ&apos;</translation>
    </message>
    <message>
        <source>Quarto, 8 x 10 in.</source>
        <translation>Quarto, 8 x 10 אינץ&apos;</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>מותאם אישית</translation>
    </message>
    <message>
        <source>1 x 1 (Full page)</source>
        <translation>1 x 1 (עמוד מלא)</translation>
    </message>
    <message>
        <source>2 x 1 (2-up)</source>
        <translation>2 x 1 (2 בעמוד)</translation>
    </message>
    <message>
        <source>Avery 5160/5260 (1x2⅝&quot;, 30/sht)</source>
        <translation>Avery 5160/5260 (1x2⅝&quot;, 30 לגיליון)</translation>
    </message>
    <message>
        <source>Avery 5161/5261 (1x4&quot;, 20/sht)</source>
        <translation>Avery 5161/5261 (1x4&quot;, 20 לגיליון)</translation>
    </message>
    <message>
        <source>Avery 5162/5262 (1⅓x4&quot;, 14/sht)</source>
        <translation>Avery 5162/5262 (1⅓x4&quot;, 14 לגיליון)</translation>
    </message>
    <message>
        <source>Avery 5163 Shipping (2x4&quot;, 10/sht)</source>
        <translation>Avery 5163 משלוח (2x4&quot;, 10 לגיליון)</translation>
    </message>
    <message>
        <source>Avery 5164 Shipping (3⅓x4&quot;, 6/sht)</source>
        <translation>Avery 5164 משלוח (3⅓x4&quot;, 6 לגיליון)</translation>
    </message>
    <message>
        <source>Avery 5267 Return (½x1¾&quot;, 80/sht)</source>
        <translation>Avery 5267 מען השולח (½x1¾&quot;, 80 לגיליון)</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>הגדרת עמוד</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>בדיקה</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Edit Settings For</source>
        <translation>עריכת הגדרות עבור</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>גודל העמוד</translation>
    </message>
    <message>
        <source>Page margins</source>
        <translation>שולי העמוד</translation>
    </message>
    <message>
        <source>Print areas</source>
        <translation>אזורי הדפסה</translation>
    </message>
    <message>
        <source>Envelope address positions</source>
        <translation>מיקומי הכתובות במעטפה</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>נייר</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>לאורך</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>לרוחב</translation>
    </message>
    <message>
        <source>Enable envelope addresses</source>
        <translation>הפעלת כתובות במעטפה</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>גודל:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>רוחב:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>גובה:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>כיוון:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>עליון:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>שמאל:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>ימין:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>תחתון:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>הגדרה מוכנה:</translation>
    </message>
    <message>
        <source># Across:</source>
        <translation># לרוחב:</translation>
    </message>
    <message>
        <source># Down:</source>
        <translation># לאורך:</translation>
    </message>
    <message>
        <source>Col. spacing:</source>
        <translation>ריווח עמודות:</translation>
    </message>
    <message>
        <source>Row spacing:</source>
        <translation>ריווח שורות:</translation>
    </message>
    <message>
        <source>Return Address:</source>
        <translation>מען השולח:</translation>
    </message>
    <message>
        <source>    Offset from left:</source>
        <translation>    היסט משמאל:</translation>
    </message>
    <message>
        <source>    Offset from top:</source>
        <translation>    היסט מלמעלה:</translation>
    </message>
    <message>
        <source>Mailing Address:</source>
        <translation>מען הנמען:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Width: %1 in    Height: %2 in</source>
        <translation>רוחב: %1 אינץ&apos;    גובה: %2 אינץ&apos;</translation>
    </message>
    <message>
        <source>Paper width and height must be greater than zero.</source>
        <translation>רוחב הנייר וגובהו חייבים להיות גדולים מאפס.</translation>
    </message>
    <message>
        <source>Margins cannot be negative.</source>
        <translation>השוליים אינם יכולים להיות שליליים.</translation>
    </message>
    <message>
        <source>Left + right margins must be less than the paper width.</source>
        <translation>סכום השוליים השמאליים והימניים חייב להיות קטן מרוחב הנייר.</translation>
    </message>
    <message>
        <source>Top + bottom margins must be less than the paper height.</source>
        <translation>סכום השוליים העליונים והתחתונים חייב להיות קטן מגובה הנייר.</translation>
    </message>
    <message>
        <source>Label spacing cannot be negative.</source>
        <translation>הריווח בין התוויות אינו יכול להיות שלילי.</translation>
    </message>
    <message>
        <source>Please enter a name for the page setup.</source>
        <translation>הזן שם להגדרת העמוד.</translation>
    </message>
    <message>
        <source>No printer. Please set up a printer prior to printing a test page.</source>
        <translation>אין מדפסת. הגדר מדפסת לפני הדפסת עמוד ניסיון.</translation>
    </message>
    <message>
        <source>Test page sent to %1.</source>
        <translation>עמוד הניסיון נשלח אל %1.</translation>
    </message>
    <message>
        <source>Could not print the test page on %1.</source>
        <translation>לא ניתן היה להדפיס את עמוד הניסיון ב-%1.</translation>
    </message>
</context>
<context>
    <name>DialogPasteSpecial</name>
    <message>
        <source>Normal Paste</source>
        <translation>הדבקה רגילה</translation>
    </message>
    <message>
        <source>As Single Item Block</source>
        <translation>כגוש פריט יחיד</translation>
    </message>
    <message>
        <source>With Column Values (TSV)</source>
        <translation>עם ערכי עמודות (TSV)</translation>
    </message>
    <message>
        <source>RTF Text</source>
        <translation>טקסט RTF</translation>
    </message>
    <message>
        <source>RTF Text with Outline</source>
        <translation>טקסט RTF עם מתאר</translation>
    </message>
    <message>
        <source>Markdown Text</source>
        <translation>טקסט Markdown</translation>
    </message>
    <message>
        <source>Markdown Text with Outline</source>
        <translation>טקסט Markdown עם מתאר</translation>
    </message>
    <message>
        <source>OPML Outline</source>
        <translation>מתאר OPML</translation>
    </message>
    <message>
        <source>OPML with Hierarchy</source>
        <translation>OPML עם היררכיה</translation>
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
        <translation>טקסט פשוט</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ללא)</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>הדבקה מיוחדת</translation>
    </message>
    <message>
        <source>Paste as:</source>
        <translation>הדבקה בתור:</translation>
    </message>
    <message>
        <source>Available formats: %1</source>
        <translation>תבניות זמינות: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>DialogPhoneDial</name>
    <message>
        <source>Dial / Send — %1</source>
        <translation>חיוג / שליחה — %1</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>מספר:</translation>
    </message>
    <message>
        <source>Dial (tel://)</source>
        <translation>חיוג (tel://)</translation>
    </message>
    <message>
        <source>Open default phone app via tel:// URI</source>
        <translation>פתיחת אפליקציית הטלפון המוגדרת כברירת מחדל דרך URI מסוג tel://</translation>
    </message>
    <message>
        <source>Send SMS (sms://)</source>
        <translation>שליחת SMS (sms://)</translation>
    </message>
    <message>
        <source>Open default SMS app via sms:// URI</source>
        <translation>פתיחת אפליקציית ה-SMS המוגדרת כברירת מחדל דרך URI מסוג sms://</translation>
    </message>
    <message>
        <source>Send via Twilio...</source>
        <translation>שליחה דרך Twilio...</translation>
    </message>
    <message>
        <source>Send SMS via Twilio API (requires config)</source>
        <translation>שליחת SMS דרך ה-API של Twilio (מחייב הגדרה)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>העתקה ללוח</translation>
    </message>
    <message>
        <source>Copy number to clipboard</source>
        <translation>העתקת המספר ללוח</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Twilio SMS</source>
        <translation>SMS של Twilio</translation>
    </message>
    <message>
        <source>Message to %1 (%2):</source>
        <translation>הודעה אל %1 (%2):</translation>
    </message>
    <message>
        <source>Twilio SMS requires API keys — configure in Tools &gt; Options &gt; Online APIs</source>
        <translation>SMS של Twilio מחייב מפתחות API — הגדר בכלים &gt; אפשרויות &gt; שירותים מקוונים</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>הועתק: %1</translation>
    </message>
</context>
<context>
    <name>DialogPhoneTimeLog</name>
    <message>
        <source>Phone / Time Log</source>
        <translation>יומן שיחות / זמן</translation>
    </message>
    <message>
        <source>Show Phone / Time Log Entries</source>
        <translation>הצגת רשומות יומן השיחות / זמן</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>מ:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>עד:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogPopupPicker</name>
    <message>
        <source>Select Value</source>
        <translation>בחירת ערך</translation>
    </message>
</context>
<context>
    <name>DialogPrint</name>
    <message>
        <source>Print Notepad</source>
        <translation>הדפסת פנקס</translation>
    </message>
    <message>
        <source>Print Calendar View</source>
        <translation>הדפסת תצוגת לוח השנה</translation>
    </message>
    <message>
        <source>Print PhoneBook View</source>
        <translation>הדפסת תצוגת ספר הטלפונים</translation>
    </message>
    <message>
        <source>&lt;no printers available&gt;</source>
        <translation>&lt;אין מדפסות זמינות&gt;</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>מדפסת:</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>הגדרה...</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>עמוד:</translation>
    </message>
    <message>
        <source>Day at a Glance</source>
        <translation>יום במבט אחד</translation>
    </message>
    <message>
        <source>Week at a Glance</source>
        <translation>שבוע במבט אחד</translation>
    </message>
    <message>
        <source>Month at a Glance</source>
        <translation>חודש במבט אחד</translation>
    </message>
    <message>
        <source>Year at a Glance</source>
        <translation>שנה במבט אחד</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>תבנית:</translation>
    </message>
    <message>
        <source>Header/Footer...</source>
        <translation>כותרות עליונה/תחתונה...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>גופן...</translation>
    </message>
    <message>
        <source>Notes/Columns...</source>
        <translation>הערות/עמודות...</translation>
    </message>
    <message>
        <source>2-Sided</source>
        <translation>דו-צדדי</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>בסדר הפוך</translation>
    </message>
    <message>
        <source>Multi-Copy</source>
        <translation>עותקים מרובים</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>עותקים:</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;תצוגה מקדימה...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;הדפסה...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>ייצוא ל-&amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>טווח תאריכים</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>מ:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>עד:</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>מקטעים</translation>
    </message>
    <message>
        <source>Appointments &amp;&amp; Ticklers</source>
        <translation>פגישות ותזכורות</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>פגישות</translation>
    </message>
    <message>
        <source>Ticklers</source>
        <translation>תזכורות</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Print Group Calendar In Summary</source>
        <translation>הדפסת לוח שנה קבוצתי בסיכום</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>טווח:</translation>
    </message>
    <message>
        <source>Print All Items</source>
        <translation>הדפסת כל הפריטים</translation>
    </message>
    <message>
        <source>Print Selected Items &amp;&amp; Subs Only</source>
        <translation>הדפסת הפריטים שנבחרו ופריטי המשנה בלבד</translation>
    </message>
    <message>
        <source>Item Options:</source>
        <translation>אפשרויות פריטים:</translation>
    </message>
    <message>
        <source>Print Items Only to Level:</source>
        <translation>הדפסת פריטים עד רמה:</translation>
    </message>
    <message>
        <source>Skip Hidden Sub Items</source>
        <translation>דילוג על פריטי משנה מוסתרים</translation>
    </message>
    <message>
        <source>Print Item Icons</source>
        <translation>הדפסת סמלי הפריטים</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>עמודות:</translation>
    </message>
    <message>
        <source>Print Columns</source>
        <translation>הדפסת עמודות</translation>
    </message>
    <message>
        <source>Skip Minimized Columns</source>
        <translation>דילוג על עמודות ממוזערות</translation>
    </message>
    <message>
        <source>Custom Columns:</source>
        <translation>עמודות מותאמות אישית:</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>עמודות...</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>טווח</translation>
    </message>
    <message>
        <source>Entire PhoneBook</source>
        <translation>ספר הטלפונים כולו</translation>
    </message>
    <message>
        <source>All Items Currently In This View</source>
        <translation>כל הפריטים שבתצוגה זו</translation>
    </message>
    <message>
        <source>Selected Items Only</source>
        <translation>הפריטים שנבחרו בלבד</translation>
    </message>
    <message>
        <source>View&apos;s Sort</source>
        <translation>המיון של התצוגה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>מיקוד</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>מיון:</translation>
    </message>
    <message>
        <source>One Name Per Print Area</source>
        <translation>שם אחד לכל אזור הדפסה</translation>
    </message>
    <message>
        <source>Names and Addresses Only</source>
        <translation>שמות וכתובות בלבד</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>כל השדות</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>מותאם אישית...</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>סגנון:</translation>
    </message>
    <message>
        <source>Address Printing</source>
        <translation>הדפסת כתובות</translation>
    </message>
    <message>
        <source>New page at start of each letter</source>
        <translation>עמוד חדש בתחילת כל אות</translation>
    </message>
    <message>
        <source>Switch &quot;Lastname, Firstname&quot; to &quot;Firstname Lastname&quot;</source>
        <translation>החלפת &quot;משפחה, פרטי&quot; ל&quot;פרטי משפחה&quot;</translation>
    </message>
    <message>
        <source>Print both Home and Business addresses</source>
        <translation>הדפסת כתובת הבית וגם כתובת העבודה</translation>
    </message>
    <message>
        <source>Print Outline Notes</source>
        <translation>הדפסת הערות המתאר</translation>
    </message>
    <message>
        <source>Manage Custom Labels...</source>
        <translation>ניהול תוויות מותאמות אישית...</translation>
    </message>
    <message>
        <source>Return Address...</source>
        <translation>מען השולח...</translation>
    </message>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Letter, 8.5 x 11 אינץ&apos;</translation>
    </message>
    <message>
        <source>Could not save the print settings to %1.</source>
        <translation>לא ניתן היה לשמור את הגדרות ההדפסה ב-%1.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Custom Label Settings</source>
        <translation>הגדרות תווית מותאמת אישית</translation>
    </message>
    <message>
        <source>Label Width (mm):</source>
        <translation>רוחב התווית (מ&quot;מ):</translation>
    </message>
    <message>
        <source>Label Height (mm):</source>
        <translation>גובה התווית (מ&quot;מ):</translation>
    </message>
    <message>
        <source>Select Columns to Print</source>
        <translation>בחירת עמודות להדפסה</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>מען השולח</translation>
    </message>
    <message>
        <source>Return address (for envelope/label printing):</source>
        <translation>מען השולח (להדפסת מעטפות/תוויות):</translation>
    </message>
</context>
<context>
    <name>DialogQueryByForm</name>
    <message>
        <source>Query By Form</source>
        <translation>שאילתא לפי טופס</translation>
    </message>
    <message>
        <source>Search every field for...</source>
        <translation>חיפוש בכל שדה אחר...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;חיפוש</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>&amp;Every Field</source>
        <translation>&amp;כל השדות</translation>
    </message>
    <message>
        <source>A&amp;ny Field</source>
        <translation>&amp;שדה כלשהו</translation>
    </message>
    <message>
        <source>Must Match:</source>
        <translation>חייב להתאים:</translation>
    </message>
    <message>
        <source>&amp;Begins With</source>
        <translation>&amp;מתחיל ב</translation>
    </message>
    <message>
        <source>&amp;Contains</source>
        <translation>&amp;מכיל</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;שם פרטי</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;הערות</translation>
    </message>
    <message>
        <source>Last name and...</source>
        <translation>שם משפחה ו...</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>שם (משפחה, פרטי)</translation>
    </message>
</context>
<context>
    <name>DialogRecover</name>
    <message>
        <source>Recover Database</source>
        <translation>שחזור מסד הנתונים</translation>
    </message>
    <message>
        <source>This process will recover data from a Larkspan file that has been damaged. It will not be possible to recover all the data.</source>
        <translation>תהליך זה ישחזר נתונים מקובץ Larkspan שנפגם. לא ניתן יהיה לשחזר את כל הנתונים.</translation>
    </message>
    <message>
        <source>Recover contents of an actively open file</source>
        <translation>שחזור התוכן של קובץ פתוח כעת</translation>
    </message>
    <message>
        <source>Recover contents of a file on disk</source>
        <translation>שחזור התוכן של קובץ בדיסק</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;שחזור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Dump to &amp;CSV...</source>
        <translation>שמירה כ-&amp;CSV...</translation>
    </message>
</context>
<context>
    <name>DialogRecurrence</name>
    <message>
        <source>Repeats on the %1 %2 of each month</source>
        <translation>חוזר ב-%1 %2 בכל חודש</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>תבנית חזרה</translation>
    </message>
    <message>
        <source>Recurrence Type</source>
        <translation>סוג החזרה</translation>
    </message>
    <message>
        <source>&amp;None (one-time)</source>
        <translation>&amp;ללא (חד-פעמי)</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;יומי</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;שבועי</translation>
    </message>
    <message>
        <source>Monthly (by &amp;date)</source>
        <translation>חודשי (לפי &amp;תאריך)</translation>
    </message>
    <message>
        <source>Monthly (by wee&amp;kday)</source>
        <translation>חודשי (לפי יום &amp;בשבוע)</translation>
    </message>
    <message>
        <source>Monthly (&amp;business day)</source>
        <translation>חודשי (יום &amp;עסקים)</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>ש&amp;נתי</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>כל</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>ימים</translation>
    </message>
    <message>
        <source>Range of Recurrence</source>
        <translation>טווח החזרה</translation>
    </message>
    <message>
        <source>No e&amp;nd date</source>
        <translation>&amp;ללא תאריך סיום</translation>
    </message>
    <message>
        <source>End &amp;by:</source>
        <translation>סיום &amp;עד:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>שבועות</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>חודשים</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>שנים</translation>
    </message>
    <message>
        <source>Choose at least one day of the week.</source>
        <translation>בחר לפחות יום אחד בשבוע.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>החזרה חייבת להסתיים אחרי הפגישה הראשונה.</translation>
    </message>
</context>
<context>
    <name>DialogRelPicker</name>
    <message>
        <source>Select Item</source>
        <translation>בחירת פריט</translation>
    </message>
    <message>
        <source>Select Items</source>
        <translation>בחירת פריטים</translation>
    </message>
    <message>
        <source>Select Linked Items</source>
        <translation>בחירת פריטים מקושרים</translation>
    </message>
</context>
<context>
    <name>DialogRenameBookmark</name>
    <message>
        <source>Input &amp;name:</source>
        <translation>הזן &amp;שם:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;שינוי</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>DialogRenameFolder</name>
    <message>
        <source>Rename Folder</source>
        <translation>שינוי שם תיקייה</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>שם התיקייה:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogReviewAlarms</name>
    <message>
        <source>Review Alarms</source>
        <translation>סקירת התראות</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>פריט</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Named Alarm</source>
        <translation>התראה בעלת שם</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>הערה</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;עריכה...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>&amp;מעבר לפריט</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(ללא שם)</translation>
    </message>
    <message>
        <source>(unknown item %1)</source>
        <translation>(פריט לא ידוע %1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ללא)</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>הופעלה</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>ממתינה</translation>
    </message>
    <message>
        <source>(custom)</source>
        <translation>(מותאם אישית)</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(נמחק)</translation>
    </message>
    <message>
        <source>Edit Alarm</source>
        <translation>עריכת התראה</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>הערה:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>הפעלה:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>מצב:</translation>
    </message>
    <message>
        <source>Could not save the alarm.</source>
        <translation>לא ניתן היה לשמור את ההתראה.</translation>
    </message>
    <message>
        <source>Delete this alarm?</source>
        <translation>למחוק התראה זו?</translation>
    </message>
    <message>
        <source>Delete %1 alarms?</source>
        <translation>למחוק %1 התראות?</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>מחיקת התראה</translation>
    </message>
    <message>
        <source>Could not delete alarms from this file.</source>
        <translation>לא ניתן היה למחוק התראות מקובץ זה.</translation>
    </message>
</context>
<context>
    <name>DialogRuleBuilder</name>
    <message>
        <source>Rule Builder</source>
        <translation>בונה הכללים</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>שלב</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>פעולה</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;הוספה...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>הזזה למ&amp;עלה</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>הזזה למ&amp;טה</translation>
    </message>
    <message>
        <source>(select a step)</source>
        <translation>(בחר שלב)</translation>
    </message>
    <message>
        <source>Live Lua Preview</source>
        <translation>תצוגה מקדימה חיה של Lua</translation>
    </message>
    <message>
        <source>(no parameters)</source>
        <translation>(ללא פרמטרים)</translation>
    </message>
    <message>
        <source>Rule Builder: %1</source>
        <translation>בונה הכללים: %1</translation>
    </message>
    <message>
        <source>The visual builder cannot show all of this script exactly. If you press OK there, the script is rewritten from its steps and the parts it cannot show change or are lost. Open it anyway?</source>
        <translation>הבונה החזותי אינו יכול להציג את כל הסקריפט הזה במדויק. אם תלחץ שם על אישור, הסקריפט ייכתב מחדש מתוך השלבים שלו, והחלקים שאינו יכול להציג ישתנו או יאבדו. לפתוח בכל זאת?</translation>
    </message>
</context>
<context>
    <name>DialogShortcutSearch</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>קיצורי מקשים</translation>
    </message>
    <message>
        <source>Search commands...</source>
        <translation>חיפוש פקודות...</translation>
    </message>
    <message>
        <source>Enter a &amp;string to search for:</source>
        <translation>הזן &amp;מחרוזת לחיפוש:</translation>
    </message>
    <message>
        <source>Use &amp;case sensitive search</source>
        <translation>חיפוש עם &amp;התאמת רישיות</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>פקודה</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>קיצור מקשים</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>קטגוריה</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
</context>
<context>
    <name>DialogShowLevels</name>
    <message>
        <source>Show Levels</source>
        <translation>הצגת רמות</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>עבור:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>נבחרים</translation>
    </message>
    <message>
        <source>Unselected Only</source>
        <translation>לא נבחרים בלבד</translation>
    </message>
</context>
<context>
    <name>DialogShowRelatedDates</name>
    <message>
        <source>Related Dates</source>
        <translation>תאריכים קשורים</translation>
    </message>
    <message>
        <source>Dates related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>תאריכים הקשורים אל: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;הוספה...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;עריכה...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>לא ניתן היה לשמור את התאריך הקשור.</translation>
    </message>
    <message>
        <source>The related date could not be deleted.</source>
        <translation>לא ניתן היה למחוק את התאריך הקשור.</translation>
    </message>
</context>
<context>
    <name>DialogSortItems</name>
    <message>
        <source>Sort Items</source>
        <translation>מיון פריטים</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>מיון:</translation>
    </message>
    <message>
        <source>&amp;Entire view</source>
        <translation>&amp;התצוגה כולה</translation>
    </message>
    <message>
        <source>&amp;Sub-items of selected items or folders</source>
        <translation>&amp;פריטי המשנה של הפריטים או התיקיות שנבחרו</translation>
    </message>
    <message>
        <source>Sort key &amp;1:</source>
        <translation>מפתח מיון &amp;1:</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>סדר עולה</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>סדר יורד</translation>
    </message>
    <message>
        <source>Sort key &amp;2:</source>
        <translation>מפתח מיון &amp;2:</translation>
    </message>
    <message>
        <source>Quickly sort a column with Sort Up and Sort Down in the column shortcut menu; click the right mouse button in a column cell.</source>
        <translation>למיון מהיר של עמודה השתמש ב&quot;מיון בסדר עולה&quot; וב&quot;מיון בסדר יורד&quot; בתפריט ההקשר של העמודה; לחץ לחיצה ימנית בתא של העמודה.</translation>
    </message>
    <message>
        <source>&lt;Item Text&gt;</source>
        <translation>&lt;טקסט הפריט&gt;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ללא)</translation>
    </message>
</context>
<context>
    <name>DialogSpellCheck</name>
    <message>
        <source>Spell Check</source>
        <translation>בדיקת איות</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>לא במילון:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>הצעות:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;שינוי</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>שינוי ה&amp;כול</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;התעלמות</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>התעלמות מה&amp;כול</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>הוספה ל&amp;מילון</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>Word %1 of %2</source>
        <translation>מילה %1 מתוך %2</translation>
    </message>
    <message>
        <source>Spell check complete — no misspelt words found in %1 items.</source>
        <translation>בדיקת האיות הושלמה — לא נמצאו שגיאות כתיב ב-%1 פריטים.</translation>
    </message>
</context>
<context>
    <name>DialogStringInput</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Templates</source>
        <translation>תבניות</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 כבר קיים.
להחליף אותו?</translation>
    </message>
    <message>
        <source>Templates are stored in: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>התבניות מאוחסנות ב: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The starter templates could not be written here; the folder was left as it was.
%1</source>
        <translation>לא ניתן היה לכתוב כאן את תבניות הפתיחה; התיקייה נשארה כפי שהייתה.
%1</translation>
    </message>
    <message>
        <source>&amp;New From Template</source>
        <translation>&amp;חדש מתבנית</translation>
    </message>
    <message>
        <source>Copy selected template to a new file and open it</source>
        <translation>העתקת התבנית שנבחרה לקובץ חדש ופתיחתו</translation>
    </message>
    <message>
        <source>&amp;Open Template</source>
        <translation>&amp;פתיחת תבנית</translation>
    </message>
    <message>
        <source>Open the template file directly for editing</source>
        <translation>פתיחת קובץ התבנית ישירות לעריכה</translation>
    </message>
    <message>
        <source>&amp;Save Current As Template</source>
        <translation>&amp;שמירת הנוכחי כתבנית</translation>
    </message>
    <message>
        <source>Save the current file as a template</source>
        <translation>שמירת הקובץ הנוכחי כתבנית</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>%1
Size: %2 KB
Modified: %3</source>
        <translation>%1
גודל: %2 KB
שונה: %3</translation>
    </message>
    <message>
        <source>(No templates found — copy .lkb files here)</source>
        <translation>(לא נמצאו תבניות — העתק לכאן קובצי .lkb)</translation>
    </message>
    <message>
        <source>Create New File From Template</source>
        <translation>יצירת קובץ חדש מתבנית</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>הקובץ בנתיב זה כבר פתוח</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Failed to copy template.</source>
        <translation>העתקת התבנית נכשלה.</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>שמירה כתבנית</translation>
    </message>
    <message>
        <source>Failed to save template.</source>
        <translation>שמירת התבנית נכשלה.</translation>
    </message>
    <message>
        <source>Template saved: %1</source>
        <translation>התבנית נשמרה: %1</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>מחיקת תבנית</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>למחוק את התבנית &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>DialogTestDatabase</name>
    <message>
        <source>Running integrity check...</source>
        <translation>מריץ בדיקת תקינות...</translation>
    </message>
    <message>
        <source>Running foreign key check...</source>
        <translation>מריץ בדיקת מפתחות זרים...</translation>
    </message>
    <message>
        <source>  FK violation: %1 rowid %2 -&gt; %3</source>
        <translation>  הפרת מפתח זר: %1 rowid %2 -&gt; %3</translation>
    </message>
    <message>
        <source>  No foreign key violations.</source>
        <translation>  אין הפרות של מפתחות זרים.</translation>
    </message>
    <message>
        <source>Table summary:</source>
        <translation>סיכום טבלאות:</translation>
    </message>
    <message>
        <source>File size: %1 KB</source>
        <translation>גודל הקובץ: %1 KB</translation>
    </message>
    <message>
        <source>Tables: %1, Indexes: %2</source>
        <translation>טבלאות: %1, אינדקסים: %2</translation>
    </message>
    <message>
        <source>Database is healthy.</source>
        <translation>מסד הנתונים תקין.</translation>
    </message>
    <message>
        <source>Database has issues -- see above.</source>
        <translation>במסד הנתונים יש בעיות -- ראה לעיל.</translation>
    </message>
    <message>
        <source>Test Database</source>
        <translation>בדיקת מסד הנתונים</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>תוצאות הבדיקה</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>&amp;Run Tests</source>
        <translation>&amp;הרצת הבדיקות</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
</context>
<context>
    <name>DialogTimeExpenses</name>
    <message>
        <source>Calculate Time and Expense Billing</source>
        <translation>חישוב חיוב זמן והוצאות</translation>
    </message>
    <message>
        <source>Calculate expense totals for:</source>
        <translation>חישוב סיכומי ההוצאות עבור:</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>כל הפריטים בתצוגה</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>הפריטים שנבחרו בלבד</translation>
    </message>
    <message>
        <source>Items matching:</source>
        <translation>פריטים התואמים ל:</translation>
    </message>
    <message>
        <source>Date Range:</source>
        <translation>טווח תאריכים:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>עד</translation>
    </message>
    <message>
        <source>Billing Code:</source>
        <translation>קוד חיוב:</translation>
    </message>
    <message>
        <source>Expense Type:</source>
        <translation>סוג הוצאה:</translation>
    </message>
    <message>
        <source>Default Hourly Rate: *</source>
        <translation>תעריף שעתי ברירת מחדל: *</translation>
    </message>
    <message>
        <source>(* required — used for any item that doesn&apos;t have a rate in the view)</source>
        <translation>(* חובה — משמש לכל פריט שאין לו תעריף בתצוגה)</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>הוספת שורת &quot;סיכומים&quot; לתצוגה (למשל להדפסה)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(ניתן למחוק פריט זה בכל עת)</translation>
    </message>
    <message>
        <source>To enter expenses you can:</source>
        <translation>כדי להזין הוצאות אפשר:</translation>
    </message>
    <message>
        <source>- Enter them directly in this view;</source>
        <translation>- להזין אותן ישירות בתצוגה זו;</translation>
    </message>
    <message>
        <source>- Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;</source>
        <translation>- או לבחור &quot;הוצאה&quot; בפקודה &quot;הוספת פריט לפי טופס&quot; בתפריט כלים;</translation>
    </message>
    <message>
        <source>- Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>- או לציין הוצאות שעתיות לכל רשומת יומן שיחות או פגישה על ידי בחירתה ובחירה בפקודה &quot;הצגת פריט לפי טופס&quot; בתפריט כלים.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>חישוב</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogTimeLogger</name>
    <message>
        <source>Time Logger</source>
        <translation>רישום זמן</translation>
    </message>
    <message>
        <source>Add Logged Item</source>
        <translation>הוספת פריט רשום</translation>
    </message>
    <message>
        <source>below selected item</source>
        <translation>מתחת לפריט שנבחר</translation>
    </message>
    <message>
        <source>to Time &amp;&amp; Expenses view</source>
        <translation>לתצוגת זמן והוצאות</translation>
    </message>
    <message>
        <source>to both</source>
        <translation>לשניהם</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;התחלה</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>הגדרת חיוב זמן והוצאות</translation>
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
        <translation>Larkspan יוסיף כעת לקובץ זה תצוגת &quot;זמן והוצאות&quot;.

כדי להזין הוצאות אפשר:

  • להזין אותן ישירות בתצוגה זו;

  • או לבחור &quot;הוצאה&quot; בפקודה &quot;הוספת פריט
     לפי טופס&quot; בתפריט כלים;

  • או לציין הוצאות שעתיות לכל רשומת יומן שיחות
     או פגישה על ידי בחירתה ובחירה בפקודה
     &quot;הצגת פריט לפי טופס&quot; בתפריט כלים.</translation>
    </message>
    <message>
        <source>(no item selected)</source>
        <translation>(לא נבחר פריט)</translation>
    </message>
    <message>
        <source>Timer running...</source>
        <translation>מדידת הזמן פועלת...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;סיום</translation>
    </message>
</context>
<context>
    <name>DialogToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>סרגל כלים</translation>
    </message>
    <message>
        <source>Toolbar &amp;Rows:</source>
        <translation>&amp;שורות סרגל הכלים:</translation>
    </message>
    <message>
        <source>No Toolbar</source>
        <translation>ללא סרגל כלים</translation>
    </message>
    <message>
        <source>1 Row</source>
        <translation>שורה אחת</translation>
    </message>
    <message>
        <source>2 Rows</source>
        <translation>2 שורות</translation>
    </message>
    <message>
        <source>3 Rows</source>
        <translation>3 שורות</translation>
    </message>
    <message>
        <source>4 Rows</source>
        <translation>4 שורות</translation>
    </message>
    <message>
        <source>&amp;View Rows:</source>
        <translation>שורות &amp;תצוגות:</translation>
    </message>
    <message>
        <source>&amp;Show large buttons with captions</source>
        <translation>&amp;הצגת לחצנים גדולים עם כיתובים</translation>
    </message>
    <message>
        <source>Align Toolbar</source>
        <translation>יישור סרגל הכלים</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;שמאל</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;מרכז</translation>
    </message>
    <message>
        <source>R&amp;ight</source>
        <translation>&amp;ימין</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
<context>
    <name>DialogTransparency</name>
    <message>
        <source>Window Transparency</source>
        <translation>שקיפות החלון</translation>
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
        <translation>אלפא:</translation>
    </message>
</context>
<context>
    <name>DialogUsage</name>
    <message>
        <source>Usage</source>
        <translation>שימוש</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Core Data</source>
        <translation>נתוני ליבה</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>פריטים</translation>
    </message>
    <message>
        <source>Folders (total)</source>
        <translation>תיקיות (סה&quot;כ)</translation>
    </message>
    <message>
        <source>  Checkmark</source>
        <translation>  סימון</translation>
    </message>
    <message>
        <source>  Date</source>
        <translation>  תאריך</translation>
    </message>
    <message>
        <source>  Number</source>
        <translation>  מספר</translation>
    </message>
    <message>
        <source>  Text</source>
        <translation>  טקסט</translation>
    </message>
    <message>
        <source>  Pop-Up</source>
        <translation>  רשימה נפתחת</translation>
    </message>
    <message>
        <source>  Lookup</source>
        <translation>  בדיקה</translation>
    </message>
    <message>
        <source>Item-Folder Values</source>
        <translation>ערכי פריט-תיקייה</translation>
    </message>
    <message>
        <source>Folder-Item Memberships</source>
        <translation>שיוכי תיקייה-פריט</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>תצוגות</translation>
    </message>
    <message>
        <source>Notepads</source>
        <translation>פנקסים</translation>
    </message>
    <message>
        <source>Notepad Columns</source>
        <translation>עמודות הפנקסים</translation>
    </message>
    <message>
        <source>Notepad Folders</source>
        <translation>תיקיות הפנקסים</translation>
    </message>
    <message>
        <source>TLI Items</source>
        <translation>פריטים ברמה העליונה</translation>
    </message>
    <message>
        <source>Pop-Up Choices</source>
        <translation>אפשרויות ברשימות נפתחות</translation>
    </message>
    <message>
        <source>Pop-Up Folders</source>
        <translation>תיקיות רשימה נפתחת</translation>
    </message>
    <message>
        <source>Total Choices</source>
        <translation>סה&quot;כ אפשרויות</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>עיצוב</translation>
    </message>
    <message>
        <source>Format Runs</source>
        <translation>קטעי עיצוב</translation>
    </message>
    <message>
        <source>Touch-Ups</source>
        <translation>עיצובים מהירים</translation>
    </message>
    <message>
        <source>Outline Label Sets</source>
        <translation>ערכות מספור מתאר</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>מספור מתאר</translation>
    </message>
    <message>
        <source>Filters &amp; Rules</source>
        <translation>מסננים וכללים</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>מסננים</translation>
    </message>
    <message>
        <source>Filter Conditions</source>
        <translation>תנאי סינון</translation>
    </message>
    <message>
        <source>Folder Rules</source>
        <translation>כללי תיקיות</translation>
    </message>
    <message>
        <source>Global Rules</source>
        <translation>כללים גלובליים</translation>
    </message>
    <message>
        <source>Alarms &amp; Forms</source>
        <translation>התראות וטפסים</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>התראות בעלות שם</translation>
    </message>
    <message>
        <source>Item Alarms</source>
        <translation>התראות של פריטים</translation>
    </message>
    <message>
        <source>Phone Forms</source>
        <translation>טופסי ספר טלפונים</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>אחר</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>סימניות</translation>
    </message>
    <message>
        <source>Item Dependencies</source>
        <translation>תלויות בין פריטים</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>מאפייני הקובץ</translation>
    </message>
</context>
<context>
    <name>EcoImportLoader</name>
    <message>
        <source>No document</source>
        <translation>אין מסמך</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>הייבוא בוטל.</translation>
    </message>
    <message>
        <source>Could not persist imported alarms</source>
        <translation>לא ניתן היה לשמור את ההתראות שיובאו</translation>
    </message>
    <message>
        <source>Could not write the imported data: %1</source>
        <translation>לא ניתן היה לכתוב את הנתונים שיובאו: %1</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; is number %2 in the Ecco file, a number Larkspan documents keep for themselves; it was imported as folder %3, with its values and everything that names it.</source>
        <translation>לתיקייה &quot;%1&quot; יש בקובץ Ecco את המספר %2, מספר שמסמכי Larkspan שומרים לעצמם; היא יובאה כתיקייה %3, עם ערכיה וכל מה שמפנה אליה.</translation>
    </message>
    <message>
        <source>Imported alarm %1</source>
        <translation>יובאה התראה %1</translation>
    </message>
    <message>
        <source>Item %1 references missing alarm %2; reference retained</source>
        <translation>פריט %1 מפנה להתראה חסרה %2; ההפניה נשמרה</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has no valid event time; reference retained</source>
        <translation>להתראה %2 של פריט %1 אין זמן אירוע תקף; ההפניה נשמרה</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has an invalid other-days time</source>
        <translation>להתראה %2 של פריט %1 יש זמן לא תקף לימים אחרים</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2.</source>
        <translation>מסנן &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2 condition(s) use a comparison value that cannot be represented (a date relative to today, or a numeric value); the value was left blank and needs to be re-entered.</source>
        <translation>מסנן &quot;%1&quot;: תנאים המשתמשים בערך השוואה שלא ניתן לייצג (תאריך יחסי להיום או ערך מספרי): %2; הערך נשאר ריק ויש להזין אותו מחדש.</translation>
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
        <translation>אין מסמך פתוח.</translation>
    </message>
    <message>
        <source>To make a new document, choose %1</source>
        <translation>כדי ליצור מסמך חדש, בחר %1</translation>
    </message>
    <message>
        <source>To begin from one of the starter templates, choose %1</source>
        <translation>כדי להתחיל מאחת מתבניות הפתיחה, בחר %1</translation>
    </message>
    <message>
        <source>To open a document you have, choose %1</source>
        <translation>כדי לפתוח מסמך קיים, בחר %1</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Export as Markdown</source>
        <translation>ייצוא ל-Markdown</translation>
    </message>
    <message>
        <source>Markdown (*.md);;All Files (*)</source>
        <translation>Markdown (*.md);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Exported markdown to %1</source>
        <translation>ה-Markdown יוצא אל %1</translation>
    </message>
    <message>
        <source>Markdown export failed</source>
        <translation>ייצוא ה-Markdown נכשל</translation>
    </message>
    <message>
        <source>Export as iCalendar</source>
        <translation>ייצוא ל-iCalendar</translation>
    </message>
    <message>
        <source>iCalendar (*.ics);;All Files (*)</source>
        <translation>iCalendar (*.ics);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Exported calendar to %1</source>
        <translation>לוח השנה יוצא אל %1</translation>
    </message>
    <message>
        <source>iCalendar export failed</source>
        <translation>ייצוא ה-iCalendar נכשל</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>לא נבחר פריט.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>שגיאת ייצוא</translation>
    </message>
    <message>
        <source>Cannot open file for writing:
%1</source>
        <translation>לא ניתן לפתוח את הקובץ לכתיבה:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>לא ניתן לכתוב את הקובץ:
%1

קובץ קודם בשם זה נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>Exported %1 items to %2</source>
        <translation>יוצאו אל %2 פריטים: %1</translation>
    </message>
</context>
<context>
    <name>FilterLine</name>
    <message>
        <source>Contains</source>
        <translation>מכיל</translation>
    </message>
    <message>
        <source>Does Not Contain</source>
        <translation>אינו מכיל</translation>
    </message>
    <message>
        <source>Begins With</source>
        <translation>מתחיל ב</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>שווה ל</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>שונה מ</translation>
    </message>
    <message>
        <source>Is Empty</source>
        <translation>ריק</translation>
    </message>
    <message>
        <source>Is Not Empty</source>
        <translation>אינו ריק</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>גדול מ</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>קטן מ</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>טקסט הפריט</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(לא ידוע)</translation>
    </message>
    <message>
        <source>or </source>
        <translation>או </translation>
    </message>
    <message>
        <source>and </source>
        <translation>וגם </translation>
    </message>
</context>
<context>
    <name>FormatCodes</name>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>General (%.7G)</source>
        <translation>כללי (%.7G)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>מספר שלם</translation>
    </message>
    <message>
        <source>2 decimals</source>
        <translation>2 ספרות עשרוניות</translation>
    </message>
    <message>
        <source>4 decimals</source>
        <translation>4 ספרות עשרוניות</translation>
    </message>
    <message>
        <source>Thousands, integer</source>
        <translation>אלפים, מספר שלם</translation>
    </message>
    <message>
        <source>Thousands, 2 dec</source>
        <translation>אלפים, 2 ספרות</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>מטבע</translation>
    </message>
    <message>
        <source>Currency, integer</source>
        <translation>מטבע, מספר שלם</translation>
    </message>
    <message>
        <source>Percent, 1 dec</source>
        <translation>אחוזים, ספרה אחת</translation>
    </message>
    <message>
        <source>Percent, 2 dec</source>
        <translation>אחוזים, 2 ספרות</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>מדעי</translation>
    </message>
    <message>
        <source>Accounting (neg parens)</source>
        <translation>חשבונאי (שליליים בסוגריים)</translation>
    </message>
    <message>
        <source>Accounting, integer</source>
        <translation>חשבונאי, מספר שלם</translation>
    </message>
</context>
<context>
    <name>GoogleCalendarClient</name>
    <message>
        <source>Google OAuth Client ID is empty.</source>
        <translation>מזהה הלקוח של Google OAuth ריק.</translation>
    </message>
    <message>
        <source>Google sent more than %1 pages of calendars; the list was not used.</source>
        <translation>Google שלח יותר מ-%1 דפים של לוחות שנה; הרשימה לא נוצלה.</translation>
    </message>
    <message>
        <source>Google Calendar sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>יומן Google שלח יותר מ-%1 דפים של אירועים (%2 עד כה); לא נלקח דבר. בחר טווח תאריכים קצר יותר.</translation>
    </message>
    <message>
        <source>Google Calendar sent the same page of events twice; nothing was taken.</source>
        <translation>יומן Google שלח את אותו דף אירועים פעמיים; לא נלקח דבר.</translation>
    </message>
    <message>
        <source>Google did not return an event id.</source>
        <translation>Google לא החזיר מזהה אירוע.</translation>
    </message>
    <message>
        <source>(No date)</source>
        <translation>(ללא תאריך)</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(ללא כותרת)</translation>
    </message>
</context>
<context>
    <name>ICloudCalDavClient</name>
    <message>
        <source>Apple ID is empty.</source>
        <translation>ה-Apple ID ריק.</translation>
    </message>
    <message>
        <source>iCloud app-specific password is empty.</source>
        <translation>הסיסמה הייעודית לאפליקציה של iCloud ריקה.</translation>
    </message>
    <message>
        <source>iCloud CalDAV server URL is invalid.</source>
        <translation>כתובת ה-URL של שרת iCloud CalDAV אינה חוקית.</translation>
    </message>
    <message>
        <source>iCloud CalDAV request timed out.</source>
        <translation>תם הזמן הקצוב לבקשת iCloud CalDAV.</translation>
    </message>
    <message>
        <source>iCloud refused the login. Check the Apple ID and use an app-specific password (made at appleid.apple.com), not the account password.</source>
        <translation>iCloud דחה את הכניסה. בדוק את ה-Apple ID והשתמש בסיסמה ייעודית לאפליקציה (שנוצרה ב-appleid.apple.com), לא בסיסמת החשבון.</translation>
    </message>
    <message>
        <source>The server did not answer as a CalDAV server (HTTP %1).</source>
        <translation>השרת לא ענה כשרת CalDAV (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>KwCalendar</name>
    <message>
        <source>Select country for holiday display</source>
        <translation>בחירת מדינה להצגת חגים</translation>
    </message>
</context>
<context>
    <name>LarkCalendarView</name>
    <message>
        <source>%1st</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 day, %2 %3 left (%4%)</source>
        <translation>יום %1, נותרו %2 %3 (%4%)</translation>
    </message>
    <message>
        <source>day</source>
        <translation>יום</translation>
    </message>
    <message>
        <source>days</source>
        <translation>ימים</translation>
    </message>
    <message>
        <source>%1 week, %2 %3 left</source>
        <translation>שבוע %1, נותרו %2 %3</translation>
    </message>
    <message>
        <source>week</source>
        <translation>שבוע</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>שבועות</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>נותרו %1 %2</translation>
    </message>
    <message>
        <source>month</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>months</source>
        <translation>חודשים</translation>
    </message>
    <message>
        <source>Det</source>
        <translation>פירוט</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>מעבר להיום</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>היום</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>תצוגת יום</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>תצוגת שבוע</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>תצוגת חודש</translation>
    </message>
    <message>
        <source>Year View</source>
        <translation>תצוגת שנה</translation>
    </message>
    <message>
        <source>No Sidebar</source>
        <translation>ללא סרגל צד</translation>
    </message>
    <message>
        <source>Three Months Busy Bar</source>
        <translation>פס תפוסה לשלושה חודשים</translation>
    </message>
    <message>
        <source>Day Busy Bar</source>
        <translation>פס תפוסה יומי</translation>
    </message>
    <message>
        <source>Week Busy Bar</source>
        <translation>פס תפוסה שבועי</translation>
    </message>
    <message>
        <source>Month Busy Bar</source>
        <translation>פס תפוסה חודשי</translation>
    </message>
    <message>
        <source>Detail &lt;-&gt; summary</source>
        <translation>פירוט &lt;-&gt; סיכום</translation>
    </message>
    <message>
        <source>Go to month</source>
        <translation>מעבר לחודש</translation>
    </message>
    <message>
        <source>Go to day</source>
        <translation>מעבר ליום</translation>
    </message>
    <message>
        <source>Go to week</source>
        <translation>מעבר לשבוע</translation>
    </message>
    <message>
        <source>Go to year</source>
        <translation>מעבר לשנה</translation>
    </message>
    <message>
        <source>Go back a day</source>
        <translation>יום אחד אחורה</translation>
    </message>
    <message>
        <source>Go to next day</source>
        <translation>מעבר ליום הבא</translation>
    </message>
    <message>
        <source>Go back a week</source>
        <translation>שבוע אחד אחורה</translation>
    </message>
    <message>
        <source>Go to next week</source>
        <translation>מעבר לשבוע הבא</translation>
    </message>
    <message>
        <source>Go back a month</source>
        <translation>חודש אחד אחורה</translation>
    </message>
    <message>
        <source>Go to next month</source>
        <translation>מעבר לחודש הבא</translation>
    </message>
    <message>
        <source>Go back a year</source>
        <translation>שנה אחת אחורה</translation>
    </message>
    <message>
        <source>Go to next year</source>
        <translation>מעבר לשנה הבאה</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>מעבר להיום</translation>
    </message>
    <message>
        <source>Three Months</source>
        <translation>שלושה חודשים</translation>
    </message>
</context>
<context>
    <name>LarkCellEditor</name>
    <message>
        <source>Not a date: %1</source>
        <translation>לא תאריך: %1</translation>
    </message>
</context>
<context>
    <name>LarkCodes</name>
    <message>
        <source>Check</source>
        <translation>סימון</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>מספר</translation>
    </message>
    <message>
        <source>Pop-Up</source>
        <translation>רשימה נפתחת</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>בדיקה</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Multi-Select</source>
        <translation>בחירה מרובה</translation>
    </message>
    <message>
        <source>Back-Reference</source>
        <translation>הפניה חוזרת</translation>
    </message>
    <message>
        <source>Linked Items</source>
        <translation>פריטים מקושרים</translation>
    </message>
    <message>
        <source>Computed Lookup</source>
        <translation>בדיקה מחושבת</translation>
    </message>
    <message>
        <source>Parent-Child</source>
        <translation>הורה-צאצא</translation>
    </message>
    <message>
        <source>Single Lookup</source>
        <translation>בדיקה יחידה</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>סגול</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>כתום</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>טורקיז</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>אפור</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>שמאל</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ימין</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>מרכז</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>כל %1 ימים</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>יומי</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>כל %1 שבועות: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>שבועי: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>כל %1 חודשים</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>חודשי</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>כל %1 חודשים (לפי יום בשבוע)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>חודשי (לפי יום בשבוע)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>כל %1 חודשים (יום עסקים)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>חודשי (יום עסקים)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>כל %1 שנים</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>שנתי</translation>
    </message>
    <message>
        <source>None</source>
        <translation>ללא</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>יום אחד לפני</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>יומיים לפני</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 ימים לפני</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>5 ימים לפני</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>שבוע לפני</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>שבועיים לפני</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>3 שבועות לפני</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>30 ימים לפני</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>60 ימים לפני</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>90 ימים לפני</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>120 ימים לפני</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>עד לסימון כבוצע</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>יום אחד אחרי</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>יומיים אחרי</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>3 ימים אחרי</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>5 ימים אחרי</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>שבוע אחרי</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>שבועיים אחרי</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>3 שבועות אחרי</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>30 ימים אחרי</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>60 ימים אחרי</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>90 ימים אחרי</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>120 ימים אחרי</translation>
    </message>
</context>
<context>
    <name>LarkDocument</name>
    <message>
        <source>The edit could not be saved: %1 was deleted or moved while it was open, so nothing more can be written to it. Use File &gt; Save As to keep the document with every change made so far.</source>
        <translation>לא ניתן היה לשמור את העריכה: %1 נמחק או הועבר בזמן שהיה פתוח, ולכן לא ניתן לכתוב אליו עוד. השתמש בקובץ &gt; שמירה בשם כדי לשמור את המסמך עם כל השינויים שנעשו עד כה.</translation>
    </message>
    <message>
        <source>The edit could not be saved: the disk that holds %1 is full. The file is as it was before the edit; make room on the disk and make the edit again.</source>
        <translation>לא ניתן היה לשמור את העריכה: הדיסק שמכיל את %1 מלא. הקובץ נשאר כפי שהיה לפני העריכה; פנה מקום בדיסק ובצע את העריכה שוב.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 פתוח במופע אחר של Larkspan. לא ניתן להחליף או למחוק אותו כל עוד אותה תוכנית מחזיקה אותו פתוח; סגור אותו שם תחילה.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 פתוח במופע אחר של Larkspan (%2). לא ניתן להחליף או למחוק אותו כל עוד אותה תוכנית מחזיקה אותו פתוח; סגור אותו שם תחילה.</translation>
    </message>
    <message>
        <source>The document is not open.</source>
        <translation>המסמך אינו פתוח.</translation>
    </message>
    <message>
        <source>No target file was given.</source>
        <translation>לא צוין קובץ יעד.</translation>
    </message>
    <message>
        <source>The target file is open as a document.</source>
        <translation>קובץ היעד פתוח כמסמך.</translation>
    </message>
    <message>
        <source>The target is a folder.</source>
        <translation>היעד הוא תיקייה.</translation>
    </message>
    <message>
        <source>The target file is read-only.</source>
        <translation>קובץ היעד מיועד לקריאה בלבד.</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>עותק של %1</translation>
    </message>
    <message>
        <source>No file name was given for the new document.</source>
        <translation>לא צוין שם קובץ למסמך החדש.</translation>
    </message>
    <message>
        <source>A file named %1 already exists; a new document is never written over it.</source>
        <translation>קובץ בשם %1 כבר קיים; מסמך חדש לעולם אינו נכתב מעליו.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>לא ניתן ליצור את הקובץ %1.</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables and default content: %2</source>
        <translation>לא ניתן ליצור בקובץ החדש %1 את הטבלאות ואת תוכן ברירת המחדל: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be written: %2</source>
        <translation>לא ניתן לכתוב את הקובץ החדש %1: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be put in place: %2</source>
        <translation>לא ניתן להציב את הקובץ החדש %1 במקומו: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables: %2</source>
        <translation>לא ניתן ליצור בקובץ החדש %1 את הטבלאות: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be read back: %2</source>
        <translation>לא ניתן לקרוא בחזרה את הקובץ החדש %1: %2</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>ללא שם</translation>
    </message>
    <message>
        <source>The related date was not added: the file did not say which number is free.</source>
        <translation>התאריך הקשור לא נוסף: הקובץ לא ציין איזה מספר פנוי.</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>לא ניתן היה לשמור את התאריך הקשור.</translation>
    </message>
    <message>
        <source>a table it needs cannot be read (%1)</source>
        <translation>לא ניתן לקרוא טבלה נחוצה (%1)</translation>
    </message>
    <message>
        <source>an item has no usable number and none is free to give it</source>
        <translation>לפריט אין מספר שמיש ואין מספר פנוי שאפשר לתת לו</translation>
    </message>
    <message>
        <source>its items cannot be put back into one outline</source>
        <translation>לא ניתן להרכיב מחדש את הפריטים שלו למתאר אחד</translation>
    </message>
    <message>
        <source>it is damaged beyond what the repair of its items mends (%1)</source>
        <translation>הוא פגום מעבר למה שתיקון הפריטים שלו מסוגל לתקן (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written (%1)</source>
        <translation>לא ניתן היה לכתוב את התיקונים שלו (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written</source>
        <translation>לא ניתן היה לכתוב את התיקונים שלו</translation>
    </message>
    <message>
        <source>The file had damaged item links. They were repaired; every item was kept.</source>
        <translation>בקובץ היו קישורי פריטים פגומים. הם תוקנו; כל הפריטים נשמרו.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>הקובץ %1 אינו קיים.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a document file.</source>
        <translation>%1 הוא תיקייה, לא קובץ מסמך.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot be a document.</source>
        <translation>%1 אינו קובץ רגיל, ולכן אינו יכול להיות מסמך.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>לא ניתן לקרוא את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is empty; it holds no Larkspan document.</source>
        <translation>הקובץ %1 ריק; אין בו מסמך Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is not a Larkspan document.</source>
        <translation>הקובץ %1 אינו מסמך Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is shorter than the database it holds (it was probably cut off while being copied or saved).</source>
        <translation>הקובץ %1 פגום: הוא קצר ממסד הנתונים שהוא מכיל (כנראה נקטע בעת העתקה או שמירה).</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2</source>
        <translation>הקובץ %1 פגום: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>לא ניתן לפתוח את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is an empty database; it holds no Larkspan document.</source>
        <translation>הקובץ %1 הוא מסד נתונים ריק; אין בו מסמך Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is a database of another program, not a Larkspan document.</source>
        <translation>הקובץ %1 הוא מסד נתונים של תוכנית אחרת, לא מסמך Larkspan.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It was opened read-only.</source>
        <translation>%1 פתוח במופע אחר של Larkspan. הוא נפתח לקריאה בלבד.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It was opened read-only.</source>
        <translation>%1 פתוח במופע אחר של Larkspan (%2). הוא נפתח לקריאה בלבד.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its folder is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing in that folder. Copy the file together with its journal to a folder you can write to and open it there.</source>
        <translation>לא ניתן לפתוח את הקובץ %1: התיקייה שלו מיועדת לקריאה בלבד, וקריסה השאירה לידו יומן (%2) שמכיל את השינויים האחרונים שלו ושאי אפשר לקרוא בלי לכתוב בתיקייה זו. העתק את הקובץ יחד עם היומן שלו לתיקייה שניתן לכתוב בה ופתח אותו שם.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: it is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing beside the file. Make the file writable and open it again.</source>
        <translation>לא ניתן לפתוח את הקובץ %1: הוא מיועד לקריאה בלבד, וקריסה השאירה לידו יומן (%2) שמכיל את השינויים האחרונים שלו ושאי אפשר לקרוא בלי לכתוב לצד הקובץ. הפוך את הקובץ לניתן לכתיבה ופתח אותו שוב.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened for reading.</source>
        <translation>לא ניתן לפתוח את הקובץ %1 לקריאה.</translation>
    </message>
    <message>
        <source>The file %1 was written by an older Larkspan and must be brought up to date, which a read-only file cannot be. Open a copy of it that can be written.</source>
        <translation>הקובץ %1 נכתב בגרסה ישנה יותר של Larkspan ויש לעדכן אותו, ואת זה אי אפשר לעשות לקובץ לקריאה בלבד. פתח עותק שלו שניתן לכתוב בו.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>לא ניתן לפתוח את הקובץ %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be brought up to date: %2</source>
        <translation>לא ניתן לעדכן את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>The file refused the changes of a script: %1</source>
        <translation>הקובץ דחה את השינויים של סקריפט: %1</translation>
    </message>
    <message>
        <source>The document is not open for changes.</source>
        <translation>המסמך אינו פתוח לשינויים.</translation>
    </message>
    <message>
        <source>The change was not made.</source>
        <translation>השינוי לא בוצע.</translation>
    </message>
    <message>
        <source>The document file refused the change.</source>
        <translation>קובץ המסמך דחה את השינוי.</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update.</source>
        <translation>לא ניתן היה לשמור את העדכון של הפריט המקושר.</translation>
    </message>
</context>
<context>
    <name>LarkFileWindow</name>
    <message>
        <source>the file refused the change</source>
        <translation>הקובץ דחה את השינוי</translation>
    </message>
    <message>
        <source>the document is not open</source>
        <translation>המסמך אינו פתוח</translation>
    </message>
    <message>
        <source>Could not save the notepads: %1</source>
        <translation>לא ניתן היה לשמור את הפנקסים: %1</translation>
    </message>
    <message>
        <source>Could not save the view settings: the file refused the change</source>
        <translation>לא ניתן היה לשמור את הגדרות התצוגה: הקובץ דחה את השינוי</translation>
    </message>
</context>
<context>
    <name>LarkFolderTree</name>
    <message>
        <source>Delete Folder</source>
        <translation>מחיקת תיקייה</translation>
    </message>
    <message>
        <source>Delete folder &quot;%1&quot;?</source>
        <translation>למחוק את התיקייה &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Find Folder</source>
        <translation>חיפוש תיקייה</translation>
    </message>
    <message>
        <source>Folder not found.</source>
        <translation>התיקייה לא נמצאה.</translation>
    </message>
    <message>
        <source>Reached end of folder list.
Continue from beginning?</source>
        <translation>הגעת לסוף רשימת התיקיות.
להמשיך מההתחלה?</translation>
    </message>
</context>
<context>
    <name>LarkFormView</name>
    <message>
        <source>Form</source>
        <translation>טופס</translation>
    </message>
    <message>
        <source>Form - %1</source>
        <translation>טופס - %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>שם (משפחה, פרטי)</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>טקסט הפריט</translation>
    </message>
    <message>
        <source>No folder values for this item.</source>
        <translation>אין ערכי תיקיות לפריט זה.</translation>
    </message>
    <message>
        <source>The change could not be saved; the form shows the value from before.</source>
        <translation>לא ניתן היה לשמור את השינוי; הטופס מציג את הערך הקודם.</translation>
    </message>
</context>
<context>
    <name>LarkGridCore</name>
    <message>
        <source>Item</source>
        <translation>פריט</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>תיקיית הבית</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>גאנט</translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation>תיקיות משנה</translation>
    </message>
    <message>
        <source>Subfolders of %1</source>
        <translation>תיקיות המשנה של %1</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>תצוגה זו מיועדת לקריאה בלבד.</translation>
    </message>
    <message>
        <source>The item is locked.</source>
        <translation>הפריט נעול.</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>מסונן</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>מסנן</translation>
    </message>
    <message>
        <source>Hilite</source>
        <translation>הדגשה</translation>
    </message>
</context>
<context>
    <name>LarkLogPane</name>
    <message>
        <source>Timestamps</source>
        <translation>חותמות זמן</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>גלילה אוטומטית</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>העתקת הכול</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [נקטע: %L1 תווים בסך הכול]</translation>
    </message>
</context>
<context>
    <name>LarkModel</name>
    <message>
        <source>[deleted]</source>
        <translation>[נמחק]</translation>
    </message>
</context>
<context>
    <name>LarkNotesView</name>
    <message>
        <source>The notes could not be saved; the pane shows them as they were.</source>
        <translation>לא ניתן היה לשמור את ההערות; החלונית מציגה אותן כפי שהיו.</translation>
    </message>
    <message>
        <source>(no selection)</source>
        <translation>(אין בחירה)</translation>
    </message>
</context>
<context>
    <name>LarkOutlineView</name>
    <message>
        <source>Hilite</source>
        <translation>הדגשה</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>מסנן</translation>
    </message>
</context>
<context>
    <name>LarkSpellScan</name>
    <message>
        <source>The dictionary could not be loaded, so spell check cannot run.</source>
        <translation>לא ניתן היה לטעון את המילון, ולכן בדיקת האיות אינה יכולה לפעול.</translation>
    </message>
</context>
<context>
    <name>LarkTextEditImpl</name>
    <message>
        <source>Make Link Plain Text</source>
        <translation>המרת הקישור לטקסט רגיל</translation>
    </message>
</context>
<context>
    <name>LarkViewPanel</name>
    <message>
        <source>Could not delete the items. No items were deleted.</source>
        <translation>לא ניתן היה למחוק את הפריטים. לא נמחקו פריטים.</translation>
    </message>
    <message>
        <source>Could not remove items from the folder. No items were changed.</source>
        <translation>לא ניתן היה להסיר את הפריטים מהתיקייה. לא שונו פריטים.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>No match, search from start?</source>
        <translation>אין התאמה, לחפש מההתחלה?</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>לא נמצאה התאמה.</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>תיקיות</translation>
    </message>
    <message>
        <source>Could not change the folder value. Nothing was changed.</source>
        <translation>לא ניתן היה לשנות את ערך התיקייה. לא שונה דבר.</translation>
    </message>
    <message>
        <source>The appointment could not be added; the document is unchanged.</source>
        <translation>לא ניתן היה להוסיף את הפגישה; המסמך לא שונה.</translation>
    </message>
    <message>
        <source>Edit Appointment</source>
        <translation>עריכת פגישה</translation>
    </message>
    <message>
        <source>The appointment could not be changed; the document is unchanged.</source>
        <translation>לא ניתן היה לשנות את הפגישה; המסמך לא שונה.</translation>
    </message>
    <message>
        <source>The tickler options could not be changed; the document is unchanged.</source>
        <translation>לא ניתן היה לשנות את אפשרויות התזכורת; המסמך לא שונה.</translation>
    </message>
    <message>
        <source>The dated items could not be added; the document is unchanged.</source>
        <translation>לא ניתן היה להוסיף את הפריטים המתוארכים; המסמך לא שונה.</translation>
    </message>
    <message>
        <source>The dates could not be moved; the document is unchanged.</source>
        <translation>לא ניתן היה להזיז את התאריכים; המסמך לא שונה.</translation>
    </message>
    <message numerus="yes">
        <source>Some dates could not be moved; %n item(s) have the new date.</source>
        <translation>
            <numerusform>חלק מהתאריכים לא הוזזו; ל-%n פריט יש את התאריך החדש.</numerusform>
            <numerusform>חלק מהתאריכים לא הוזזו; ל-%n פריטים יש את התאריך החדש.</numerusform>
        </translation>
    </message>
    <message>
        <source>The appointment could not be moved; the document is unchanged.</source>
        <translation>לא ניתן היה להזיז את הפגישה; המסמך לא שונה.</translation>
    </message>
    <message>
        <source>The calendar&apos;s column order could not be saved.</source>
        <translation>לא ניתן היה לשמור את סדר העמודות של לוח השנה.</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>מחיקת פריטים</translation>
    </message>
    <message>
        <source>Delete selected items from the current view, or delete them from the whole file?</source>
        <translation>למחוק את הפריטים שנבחרו מהתצוגה הנוכחית, או למחוק אותם מהקובץ כולו?</translation>
    </message>
    <message>
        <source>Delete this item from the current view, or delete it from the whole file?</source>
        <translation>למחוק פריט זה מהתצוגה הנוכחית, או למחוק אותו מהקובץ כולו?</translation>
    </message>
    <message>
        <source>From Calendar and Date Folder</source>
        <translation>מלוח השנה ומתיקיית התאריך</translation>
    </message>
    <message>
        <source>From Folder: &quot;%1&quot;</source>
        <translation>מהתיקייה: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete entirely from file (all Views)</source>
        <translation>מחיקה מהקובץ כולו (כל התצוגות)</translation>
    </message>
    <message>
        <source>Remove From Folder</source>
        <translation>הסרה מהתיקייה</translation>
    </message>
    <message>
        <source>Delete selected PhoneBook records entirely from file (all Views)?</source>
        <translation>למחוק את רשומות ספר הטלפונים שנבחרו מהקובץ כולו (כל התצוגות)?</translation>
    </message>
    <message>
        <source>Delete selected items entirely from file (all Views)?</source>
        <translation>למחוק את הפריטים שנבחרו מהקובץ כולו (כל התצוגות)?</translation>
    </message>
    <message>
        <source>Delete Items entirely from file (all Views)?</source>
        <translation>למחוק את הפריטים מהקובץ כולו (כל התצוגות)?</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>הזזת פריטים</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>לא ניתן היה להזיז את הפריטים. לא שונה דבר.</translation>
    </message>
    <message>
        <source>Could not save the order of the folders.</source>
        <translation>לא ניתן היה לשמור את סדר התיקיות.</translation>
    </message>
    <message>
        <source>Save edit</source>
        <translation>שמירת עריכה</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved value was kept. Please retry.</source>
        <translation>לא ניתן היה לשמור את העריכה. הערך שנשמר קודם נשמר. נסה שוב.</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved text and images were kept. Please retry.</source>
        <translation>לא ניתן היה לשמור את העריכה. הטקסט והתמונות שנשמרו קודם נשמרו. נסה שוב.</translation>
    </message>
    <message>
        <source>&amp;Assign Folders</source>
        <translation>&amp;הקצאת תיקיות</translation>
    </message>
    <message>
        <source>&amp;Edit Folders</source>
        <translation>&amp;עריכת תיקיות</translation>
    </message>
    <message>
        <source>&amp;Find Folder...</source>
        <translation>&amp;חיפוש תיקייה...</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;תיקייה חדשה</translation>
    </message>
    <message>
        <source>Folder &amp;Type</source>
        <translation>&amp;סוג התיקייה</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;תבנית</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;מאפיינים...</translation>
    </message>
    <message>
        <source>&amp;Transfer Folder Values...</source>
        <translation>ה&amp;עברת ערכי תיקייה...</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>&amp;מחיקת תיקייה</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>ה&amp;קצאה...</translation>
    </message>
    <message>
        <source>&amp;Add Item to Folder...</source>
        <translation>&amp;הוספת פריט לתיקייה...</translation>
    </message>
    <message>
        <source>&amp;Remove Item from Folder...</source>
        <translation>ה&amp;סרת פריט מתיקייה...</translation>
    </message>
    <message>
        <source>&amp;View Item&apos;s Folders</source>
        <translation>ה&amp;צגת תיקיות הפריט</translation>
    </message>
    <message>
        <source>Add Folder to &amp;Notepad</source>
        <translation>הוספת תיקייה ל&amp;פנקס</translation>
    </message>
    <message>
        <source>Add Folders to &amp;View</source>
        <translation>הוספת תיקיות ל&amp;תצוגה</translation>
    </message>
    <message>
        <source>&amp;Show Folder Columns</source>
        <translation>הצגת &amp;עמודות התיקיות</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(ריק)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(אין ערכים)</translation>
    </message>
    <message>
        <source>Folder Format</source>
        <translation>תבנית התיקייה</translation>
    </message>
    <message>
        <source>Could not save the folder&apos;s format. The previous format was kept.</source>
        <translation>לא ניתן היה לשמור את התבנית של התיקייה. התבנית הקודמת נשמרה.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>תיקייה %1</translation>
    </message>
    <message>
        <source>(no folders assigned)</source>
        <translation>(לא הוקצו תיקיות)</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>הוספה לתיקייה</translation>
    </message>
    <message>
        <source>Remove from Folder</source>
        <translation>הסרה מהתיקייה</translation>
    </message>
    <message>
        <source>View Item&apos;s Folders</source>
        <translation>תיקיות הפריט</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(ריק)</translation>
    </message>
    <message>
        <source>Item text:</source>
        <translation>טקסט הפריט:</translation>
    </message>
    <message>
        <source>Parent %1:</source>
        <translation>הורה %1:</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>תיקיות:</translation>
    </message>
    <message>
        <source>Could not save the item&apos;s folders. Nothing was changed. Please retry.</source>
        <translation>לא ניתן היה לשמור את תיקיות הפריט. לא שונה דבר. נסה שוב.</translation>
    </message>
    <message>
        <source>Insert item</source>
        <translation>הוספת פריט</translation>
    </message>
    <message>
        <source>Could not insert the item. Nothing was changed.</source>
        <translation>לא ניתן היה להוסיף את הפריט. לא שונה דבר.</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>הגדלת הזחה</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>הקטנת הזחה</translation>
    </message>
    <message>
        <source>Could not indent the items. Nothing was changed.</source>
        <translation>לא ניתן היה להגדיל את הזחת הפריטים. לא שונה דבר.</translation>
    </message>
    <message>
        <source>Could not outdent the items. Nothing was changed.</source>
        <translation>לא ניתן היה להקטין את הזחת הפריטים. לא שונה דבר.</translation>
    </message>
    <message>
        <source>Linked item</source>
        <translation>פריט מקושר</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update. Please retry the edit.</source>
        <translation>לא ניתן היה לשמור את העדכון של הפריט המקושר. נסה את העריכה שוב.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>פריטים: %1</translation>
    </message>
    <message>
        <source>Phone / Time Log</source>
        <translation>יומן שיחות / זמן</translation>
    </message>
    <message>
        <source>The date could not be saved; the document is unchanged.</source>
        <translation>לא ניתן היה לשמור את התאריך; המסמך לא שונה.</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>לא ניתן להפעיל:
%1</translation>
    </message>
    <message>
        <source>Gantt Bar Dates</source>
        <translation>תאריכי פס הגאנט</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>התחלה:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>סיום:</translation>
    </message>
    <message>
        <source>Could not save the dates. The previously saved dates were kept.</source>
        <translation>לא ניתן היה לשמור את התאריכים. התאריכים שנשמרו קודם נשמרו.</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>לא ניתן היה לשמור את מצב הכיווץ. הפריט מוצג כמו קודם.</translation>
    </message>
</context>
<context>
    <name>LuaRuleEngine</name>
    <message>
        <source>The scripts of %1 may run until it is closed; the answer could not be remembered because the settings file cannot be written.</source>
        <translation>הסקריפטים של %1 רשאים לפעול עד שייסגר; לא ניתן היה לזכור את התשובה כי לא ניתן לכתוב את קובץ ההגדרות.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Alarm — %1</source>
        <translation>התראה — %1</translation>
    </message>
    <message>
        <source>Larkspan Alarm</source>
        <translation>התראת Larkspan</translation>
    </message>
    <message>
        <source>(untitled item)</source>
        <translation>(פריט ללא כותרת)</translation>
    </message>
    <message>
        <source>%1 (%2 min before)</source>
        <translation>%1 (%2 דק&apos; לפני)</translation>
    </message>
    <message>
        <source>%1 (%2 min after)</source>
        <translation>%1 (%2 דק&apos; אחרי)</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>עמודה חדשה</translation>
    </message>
    <message>
        <source>This document has no &quot;New Columns&quot; folder, under which new columns are made. No column was made.</source>
        <translation>במסמך זה אין תיקייה &quot;עמודות חדשות&quot;, שתחתיה נוצרות עמודות חדשות. לא נוצרה עמודה.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>New Database...</source>
        <translation>מסד נתונים חדש...</translation>
    </message>
    <message>
        <source>Manage Templates...</source>
        <translation>ניהול תבניות...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>פתיחה...</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>התראה</translation>
    </message>
    <message>
        <source>Could not save the alarm. Existing alarms were preserved.</source>
        <translation>לא ניתן היה לשמור את ההתראה. ההתראות הקיימות נשמרו.</translation>
    </message>
    <message>
        <source>Manage Named Alarms</source>
        <translation>ניהול התראות בעלות שם</translation>
    </message>
    <message>
        <source>Named Alarms:</source>
        <translation>התראות בעלות שם:</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>התראה חדשה</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>התראות בעלות שם</translation>
    </message>
    <message>
        <source>Could not save named alarms. Existing templates were preserved.</source>
        <translation>לא ניתן היה לשמור את ההתראות בעלות השם. התבניות הקיימות נשמרו.</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>התראות</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written. Its alarms ring, but that they have rung is kept only until Larkspan closes.</source>
        <translation>לא ניתן לכתוב את &quot;%1&quot;. ההתראות שלו מצלצלות, אך העובדה שצלצלו נשמרת רק עד לסגירת Larkspan.</translation>
    </message>
    <message>
        <source>Alarm - Confirm Launch</source>
        <translation>התראה - אישור הפעלה</translation>
    </message>
    <message>
        <source>Launch &quot;%1&quot;?

The document names this program. Launch it only if you trust the document.</source>
        <translation>להפעיל את &quot;%1&quot;?

המסמך מציין תוכנית זו. הפעל אותה רק אם אתה סומך על המסמך.</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>נודניק להתראה</translation>
    </message>
    <message>
        <source>Could not save the snoozed alarm.</source>
        <translation>לא ניתן היה לשמור את ההתראה שנדחתה.</translation>
    </message>
    <message>
        <source>Recurring Notes</source>
        <translation>הערות חוזרות</translation>
    </message>
    <message>
        <source>Backup failed - could not complete checkpoint</source>
        <translation>הגיבוי נכשל - לא ניתן היה להשלים את נקודת הביקורת</translation>
    </message>
    <message>
        <source>Backup checkpoint created</source>
        <translation>נוצרה נקודת ביקורת לגיבוי</translation>
    </message>
    <message>
        <source>Backup disabled - no checkpoint created</source>
        <translation>הגיבוי מושבת - לא נוצרה נקודת ביקורת</translation>
    </message>
    <message>
        <source>Auto-backup: %1 created, %2 failed</source>
        <translation>גיבוי אוטומטי: %1 נוצרו, %2 נכשלו</translation>
    </message>
    <message>
        <source>Auto-backup: %1 checkpoint(s) created</source>
        <translation>גיבוי אוטומטי: נוצרו נקודות ביקורת: %1</translation>
    </message>
    <message>
        <source>Auto-backup: no checkpoints created</source>
        <translation>גיבוי אוטומטי: לא נוצרו נקודות ביקורת</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>גיבויים</translation>
    </message>
    <message>
        <source>No active file is open.</source>
        <translation>אין קובץ פעיל פתוח.</translation>
    </message>
    <message>
        <source>The backup folder could not be found.</source>
        <translation>לא ניתן היה למצוא את תיקיית הגיבויים.</translation>
    </message>
    <message>
        <source>The folder change could not be saved; the folders are as they were.</source>
        <translation>לא ניתן היה לשמור את השינוי בתיקיות; התיקיות נשארו כפי שהיו.</translation>
    </message>
    <message>
        <source>File bookmark %1 could not be saved; the document was not changed.</source>
        <translation>לא ניתן היה לשמור את סימניית הקובץ %1; המסמך לא שונה.</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>לא נבחר פריט</translation>
    </message>
    <message>
        <source>File bookmark %1 set → %2</source>
        <translation>סימניית הקובץ %1 הוצבה ← %2</translation>
    </message>
    <message>
        <source>File bookmark %1 is not set</source>
        <translation>סימניית הקובץ %1 לא הוצבה</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists</source>
        <translation>הפריט שבסימנייה כבר אינו קיים</translation>
    </message>
    <message>
        <source>Global bookmark %1 set → %2</source>
        <translation>הסימנייה הכללית %1 הוצבה ← %2</translation>
    </message>
    <message>
        <source>Global bookmark %1 is not set</source>
        <translation>הסימנייה הכללית %1 לא הוצבה</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>לא ניתן היה לפתוח את הקובץ: %1</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists in %1</source>
        <translation>הפריט שבסימנייה כבר אינו קיים ב-%1</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>סימנייה %1</translation>
    </message>
    <message>
        <source>GID %1</source>
        <translation>GID %1</translation>
    </message>
    <message>
        <source>Change File Bookmark Name</source>
        <translation>שינוי שם סימניית קובץ</translation>
    </message>
    <message>
        <source>&amp;File Bookmarks:</source>
        <translation>&amp;סימניות הקובץ:</translation>
    </message>
    <message>
        <source>File bookmark %1 renamed</source>
        <translation>שם סימניית הקובץ %1 שונה</translation>
    </message>
    <message>
        <source>Change Global Bookmark Name</source>
        <translation>שינוי שם סימנייה כללית</translation>
    </message>
    <message>
        <source>&amp;Global Bookmarks:</source>
        <translation>&amp;סימניות כלליות:</translation>
    </message>
    <message>
        <source>Bookmark %1 renamed</source>
        <translation>שם הסימנייה %1 שונה</translation>
    </message>
    <message>
        <source>Global bookmarks could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>לא ניתן היה לשמור את הסימניות הכלליות ב-%1; הן תקפות עד לסגירת Larkspan.</translation>
    </message>
    <message>
        <source>(appointment)</source>
        <translation>(פגישה)</translation>
    </message>
    <message>
        <source>Natural Date</source>
        <translation>תאריך בשפה טבעית</translation>
    </message>
    <message>
        <source>The appointment could not be added to the document.</source>
        <translation>לא ניתן היה להוסיף את הפגישה למסמך.</translation>
    </message>
    <message>
        <source>The item could not be added; the document is unchanged.</source>
        <translation>לא ניתן היה להוסיף את הפריט; המסמך לא שונה.</translation>
    </message>
    <message>
        <source>Select an item or appointment first</source>
        <translation>בחר תחילה פריט או פגישה</translation>
    </message>
    <message>
        <source>Related date added</source>
        <translation>נוסף תאריך קשור</translation>
    </message>
    <message>
        <source>Calendar Sync</source>
        <translation>סנכרון לוח שנה</translation>
    </message>
    <message>
        <source>The document was closed during the calendar sync. Nothing was imported.</source>
        <translation>המסמך נסגר במהלך סנכרון לוח השנה. לא יובא דבר.</translation>
    </message>
    <message>
        <source>Reading calendar events... %1 read</source>
        <translation>קורא אירועי לוח שנה... נקראו %1</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>אין קובץ פתוח</translation>
    </message>
    <message>
        <source>Upload and two-way sync are currently available for Google Calendar only.</source>
        <translation>העלאה וסנכרון דו-כיווני זמינים כרגע עבור יומן Google בלבד.</translation>
    </message>
    <message>
        <source>Google Calendar Sync</source>
        <translation>סנכרון יומן Google</translation>
    </message>
    <message>
        <source>The selected Google calendar is read-only. Choose Download or a writable calendar.</source>
        <translation>לוח השנה של Google שנבחר מיועד לקריאה בלבד. בחר הורדה או לוח שנה הניתן לכתיבה.</translation>
    </message>
    <message>
        <source>Apple iCloud Calendar</source>
        <translation>לוח השנה של Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud credentials are required for scheduled Calendar sync.</source>
        <translation>נדרשים פרטי התחברות של iCloud לסנכרון לוח שנה מתוזמן.</translation>
    </message>
    <message>
        <source>Could not connect to iCloud Calendar:

%1</source>
        <translation>לא ניתן היה להתחבר ללוח השנה של iCloud:

%1</translation>
    </message>
    <message>
        <source>iCloud CalDAV login succeeded. Event import will be added through the CalDAV calendar discovery path.</source>
        <translation>הכניסה ל-iCloud CalDAV הצליחה. ייבוא האירועים יתווסף דרך נתיב הגילוי של לוחות שנה ב-CalDAV.</translation>
    </message>
    <message>
        <source>iCloud Calendar login succeeded</source>
        <translation>הכניסה ללוח השנה של iCloud הצליחה</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in.

Sign in again in the browser?</source>
        <translation>%1 כבר אינו מקבל את ההתחברות השמורה.

להתחבר שוב בדפדפן?</translation>
    </message>
    <message>
        <source>Reading calendar events...</source>
        <translation>קורא אירועי לוח שנה...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Office 365 Calendar</source>
        <translation>לוח השנה של Office 365</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for scheduled Calendar sync.</source>
        <translation>לסנכרון לוח שנה מתוזמן נדרש מזהה האפליקציה/לקוח של Office 365.</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for Calendar sync.</source>
        <translation>לסנכרון לוח שנה נדרש מזהה האפליקציה/לקוח של Office 365.</translation>
    </message>
    <message>
        <source>Connecting to Office 365 Calendar...</source>
        <translation>מתחבר ללוח השנה של Office 365...</translation>
    </message>
    <message>
        <source>Could not connect to Office 365 Calendar:

%1</source>
        <translation>לא ניתן היה להתחבר ללוח השנה של Office 365:

%1</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Nothing was imported.</source>
        <translation>סנכרון לוח השנה בוטל. לא יובא דבר.</translation>
    </message>
    <message>
        <source>Could not read Office 365 Calendar events:

%1</source>
        <translation>לא ניתן היה לקרוא את אירועי לוח השנה של Office 365:

%1</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>יומן Google</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for scheduled Calendar sync.</source>
        <translation>לסנכרון לוח שנה מתוזמן נדרש מזהה הלקוח של Google OAuth.</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for Calendar sync.</source>
        <translation>לסנכרון לוח שנה נדרש מזהה הלקוח של Google OAuth.</translation>
    </message>
    <message>
        <source>Connecting to Google Calendar...</source>
        <translation>מתחבר ליומן Google...</translation>
    </message>
    <message>
        <source>Could not connect to Google Calendar:

%1</source>
        <translation>לא ניתן היה להתחבר ליומן Google:

%1</translation>
    </message>
    <message>
        <source>Could not read Google Calendar events:

%1</source>
        <translation>לא ניתן היה לקרוא את אירועי יומן Google:

%1</translation>
    </message>
    <message>
        <source>Uploading Larkspan appointments to Google Calendar...</source>
        <translation>מעלה פגישות של Larkspan ליומן Google...</translation>
    </message>
    <message>
        <source>Uploading appointments to Google Calendar...</source>
        <translation>מעלה פגישות ליומן Google...</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Appointments sent before the Cancel stay on Google Calendar; nothing was imported.</source>
        <translation>סנכרון לוח השנה בוטל. פגישות שנשלחו לפני הביטול נשארות ביומן Google; לא יובא דבר.</translation>
    </message>
    <message>
        <source>Could not write Google Calendar events:

%1</source>
        <translation>לא ניתן היה לכתוב את אירועי יומן Google:

%1</translation>
    </message>
    <message>
        <source>

If this account was connected before upload support was added, open OAuth Logins and reconnect Google Calendar so Larkspan can request write permission.</source>
        <translation>

אם חשבון זה חובר לפני שנוספה תמיכה בהעלאה, פתח את כניסות OAuth וחבר מחדש את יומן Google כדי ש-Larkspan יוכל לבקש הרשאת כתיבה.</translation>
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
        <translation>סונכרנו %1 אירועים עם הפגישות של Larkspan.

הורדו: %2
יובאו: %3
עודכנו מקומית: %4
דולגו בהורדה: %5
הועלו חדשים: %6
עודכנו ב-Google: %7
דולגו בהעלאה: %8</translation>
    </message>
    <message>
        <source>

Changed on both sides, left as they were (%1):</source>
        <translation>

שונו בשני הצדדים, נשארו כפי שהיו (%1):</translation>
    </message>
    <message>
        <source>
- and %1 more</source>
        <translation>
- ועוד %1</translation>
    </message>
    <message>
        <source>

A sync log was written to the logs folder.</source>
        <translation>

יומן סנכרון נכתב לתיקיית היומנים.</translation>
    </message>
    <message>
        <source>Calendar sync complete</source>
        <translation>סנכרון לוח השנה הושלם</translation>
    </message>
    <message>
        <source>Clear Calendar Sync Links</source>
        <translation>ניקוי קישורי הסנכרון של לוח השנה</translation>
    </message>
    <message>
        <source>This keeps your appointments but removes stored provider/calendar/event links from synced calendar items in the active file.

After this, a future upload may create new provider events instead of updating old ones.

Continue?</source>
        <translation>הפגישות שלך יישמרו, אך קישורי הספק/לוח השנה/האירוע השמורים יוסרו מפריטי לוח השנה המסונכרנים בקובץ הפעיל.

לאחר מכן, העלאה עתידית עשויה ליצור אירועים חדשים אצל הספק במקום לעדכן את הישנים.

להמשיך?</translation>
    </message>
    <message>
        <source>Cleared calendar sync links from %1 item(s).</source>
        <translation>קישורי הסנכרון של לוח השנה נוקו מפריטים: %1.</translation>
    </message>
    <message>
        <source>Read-only mode — editing is disabled</source>
        <translation>מצב קריאה בלבד — העריכה מושבתת</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>אחד הפריטים המושפעים נעול — בטל את נעילתו תחילה</translation>
    </message>
    <message>
        <source>Calendar Login Settings</source>
        <translation>הגדרות התחברות ללוח השנה</translation>
    </message>
    <message>
        <source>Could not save the calendar login settings: %1

The values you entered stay in effect until Larkspan is closed.</source>
        <translation>לא ניתן היה לשמור את הגדרות ההתחברות ללוח השנה: %1

הערכים שהזנת יישארו בתוקף עד לסגירת Larkspan.</translation>
    </message>
    <message>
        <source>Calendar login settings saved</source>
        <translation>הגדרות ההתחברות ללוח השנה נשמרו</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;כותרת:</translation>
    </message>
    <message>
        <source>Date &amp;Formats</source>
        <translation>&amp;תבניות תאריך</translation>
    </message>
    <message>
        <source>Number &amp;Formats</source>
        <translation>&amp;תבניות מספר</translation>
    </message>
    <message>
        <source>Drop Down &amp;Values</source>
        <translation>&amp;ערכי הרשימה הנפתחת</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(ריק)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(אין ערכים)</translation>
    </message>
    <message>
        <source>The column change could not be saved; nothing was changed.</source>
        <translation>לא ניתן היה לשמור את השינוי בעמודה; לא שונה דבר.</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>רוחב העמודה</translation>
    </message>
    <message>
        <source>Item width (pixels, 0 = auto-fill):</source>
        <translation>רוחב הפריט (פיקסלים, 0 = מילוי אוטומטי):</translation>
    </message>
    <message>
        <source>Width (pixels):</source>
        <translation>רוחב (פיקסלים):</translation>
    </message>
    <message>
        <source>The CSV import could not be saved. No changes were made.</source>
        <translation>לא ניתן היה לשמור את ייבוא ה-CSV. לא בוצעו שינויים.</translation>
    </message>
    <message>
        <source>No file open — open or create a file first</source>
        <translation>אין קובץ פתוח — פתח או צור קובץ תחילה</translation>
    </message>
    <message>
        <source>Import CSV / Text File</source>
        <translation>ייבוא קובץ CSV / טקסט</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.txt *.tsv);;All Files (*)</source>
        <translation>קובצי CSV (*.csv *.txt *.tsv);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>No data to import</source>
        <translation>אין נתונים לייבוא</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>הייבוא נכשל</translation>
    </message>
    <message>
        <source>Imported %1 items with %2 columns from %3</source>
        <translation>יובאו %1 פריטים עם %2 עמודות מ-%3</translation>
    </message>
    <message>
        <source>Persistent &amp;Sort</source>
        <translation>מיון &amp;קבוע</translation>
    </message>
    <message>
        <source>Sort &amp;None</source>
        <translation>&amp;ללא מיון</translation>
    </message>
    <message>
        <source>Sort &amp;Up</source>
        <translation>מיון בסדר &amp;עולה</translation>
    </message>
    <message>
        <source>Sort &amp;Down</source>
        <translation>מיון בסדר &amp;יורד</translation>
    </message>
    <message>
        <source>Cannot import the file:
%1

The file is empty or unavailable — it may be locked, still being written, or open in another program.</source>
        <translation>לא ניתן לייבא את הקובץ:
%1

הקובץ ריק או אינו זמין — ייתכן שהוא נעול, עדיין נכתב או פתוח בתוכנית אחרת.</translation>
    </message>
    <message>
        <source>Cannot replace the existing target file:
%1

Close any open copy of the file and try again.</source>
        <translation>לא ניתן להחליף את קובץ היעד הקיים:
%1

סגור כל עותק פתוח של הקובץ ונסה שוב.</translation>
    </message>
    <message>
        <source>Reading imported file...</source>
        <translation>קורא את הקובץ המיובא...</translation>
    </message>
    <message>
        <source>Cannot open the file:
%1

It is locked by another program. Please close the file in Ecco Pro (or wherever it is open) and try again.</source>
        <translation>לא ניתן לפתוח את הקובץ:
%1

הוא נעול על ידי תוכנית אחרת. סגור את הקובץ ב-Ecco Pro (או היכן שהוא פתוח) ונסה שוב.</translation>
    </message>
    <message>
        <source>Failed to parse file:
%1</source>
        <translation>ניתוח הקובץ נכשל:
%1</translation>
    </message>
    <message>
        <source>Importing data into Larkspan...</source>
        <translation>מייבא נתונים ל-Larkspan...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>הייבוא בוטל; לא שונה דבר.</translation>
    </message>
    <message>
        <source>Failed to create file:
%1

Check that this folder is writable and that the target file is not already open.</source>
        <translation>יצירת הקובץ נכשלה:
%1

ודא שניתן לכתוב בתיקייה זו ושקובץ היעד אינו פתוח כבר.</translation>
    </message>
    <message>
        <source>Import failed:
%1</source>
        <translation>הייבוא נכשל:
%1</translation>
    </message>
    <message>
        <source>Refreshing imported views...</source>
        <translation>מרענן את התצוגות שיובאו...</translation>
    </message>
    <message>
        <source>The imported file %1 cannot be opened: %2</source>
        <translation>לא ניתן לפתוח את הקובץ המיובא %1: %2</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>הייבוא הושלם</translation>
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
        <translation>יובא מ-%1:
  תיקיות: %2
  פריטים: %3
  ערכי תיקיות: %4
  פנקסים: %5
  מסננים: %6
  כללי תיקיות: %7
  טופסי ספר טלפונים: %8
  עיצובים מהירים: %9
  התראות בעלות שם: %10
  קטעי עיצוב: %11
  אזהרות: %12

נשמר ב-%13
יומן ייבוא: %14</translation>
    </message>
    <message>
        <source>could not write log</source>
        <translation>לא ניתן היה לכתוב את היומן</translation>
    </message>
    <message>
        <source>This .eco file uses an older password format that Larkspan cannot verify yet.</source>
        <translation>קובץ .eco זה משתמש בתבנית סיסמה ישנה ש-Larkspan עדיין אינו יכול לאמת.</translation>
    </message>
    <message>
        <source>Please Enter Password for this File</source>
        <translation>הזן את הסיסמה לקובץ זה</translation>
    </message>
    <message>
        <source>This file has a password. To use this file, please enter the password and press OK.</source>
        <translation>לקובץ זה יש סיסמה. כדי להשתמש בקובץ, הזן את הסיסמה ולחץ על אישור.</translation>
    </message>
    <message>
        <source>That is the wrong password. Passwords are case sensitive.</source>
        <translation>הסיסמה שגויה. סיסמאות תלויות רישיות.</translation>
    </message>
    <message>
        <source>The correct password was not provided.</source>
        <translation>לא סופקה הסיסמה הנכונה.</translation>
    </message>
    <message>
        <source>%1 already exists.

Do you want to delete the existing file and re-import from the .eco file?</source>
        <translation>%1 כבר קיים.

למחוק את הקובץ הקיים ולייבא מחדש מקובץ ה-.eco?</translation>
    </message>
    <message>
        <source>Cannot create a pre-import backup for:
%1

The existing file was not changed.</source>
        <translation>לא ניתן ליצור גיבוי לפני הייבוא עבור:
%1

הקובץ הקיים לא שונה.</translation>
    </message>
    <message>
        <source>Cannot create the target file because the folder does not exist:
%1</source>
        <translation>לא ניתן ליצור את קובץ היעד כי התיקייה אינה קיימת:
%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>הערות</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>הקובץ בנתיב זה כבר פתוח</translation>
    </message>
    <message>
        <source>Open Read-only</source>
        <translation>פתיחה לקריאה בלבד</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>שמירה בשם</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 כבר קיים.
להחליף אותו?</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>דוא&quot;ל</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>לא נבחר פריט.</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>לא ניתן היה להפעיל את תוכנית הדואר.</translation>
    </message>
    <message>
        <source>File moved or deleted</source>
        <translation>הקובץ הועבר או נמחק</translation>
    </message>
    <message>
        <source>%1 was deleted or moved while it was open, so nothing more can be written to it; the document is now read-only.

Everything it held, with every change made so far, is still here. Save it under a name of your choice now?</source>
        <translation>%1 נמחק או הועבר בזמן שהיה פתוח, ולכן לא ניתן לכתוב אליו עוד; המסמך מיועד כעת לקריאה בלבד.

כל מה שהכיל, עם כל השינויים שנעשו עד כה, עדיין כאן. לשמור אותו עכשיו בשם לבחירתך?</translation>
    </message>
    <message>
        <source>  [missing]</source>
        <translation>  [חסר]</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>מסננים</translation>
    </message>
    <message>
        <source>Could not save the filters. The saved filters were not changed.</source>
        <translation>לא ניתן היה לשמור את המסננים. המסננים השמורים לא שונו.</translation>
    </message>
    <message>
        <source>Manage Filters</source>
        <translation>ניהול מסננים</translation>
    </message>
    <message>
        <source>Saved Filters:</source>
        <translation>מסננים שמורים:</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>מסנן %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>הטקסט לא נמצא.</translation>
    </message>
    <message>
        <source>Could not save the folder properties. Nothing was changed.</source>
        <translation>לא ניתן היה לשמור את מאפייני התיקייה. לא שונה דבר.</translation>
    </message>
    <message>
        <source>Folder Properties</source>
        <translation>מאפייני התיקייה</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>מחיקת תיקייה</translation>
    </message>
    <message>
        <source>Delete Folder from all Views and Columns,
and remove all Item assignments?</source>
        <translation>למחוק את התיקייה מכל התצוגות והעמודות,
ולהסיר את כל הקצאות הפריטים?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns,
and remove all Item assignments?</source>
        <translation>למחוק %1 תיקיות מכל התצוגות והעמודות,
ולהסיר את כל הקצאות הפריטים?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns?</source>
        <translation>למחוק %1 תיקיות מכל התצוגות והעמודות?</translation>
    </message>
    <message>
        <source>Delete Folders</source>
        <translation>מחיקת תיקיות</translation>
    </message>
    <message>
        <source>Could not save the formatting. The previously saved formatting was kept.</source>
        <translation>לא ניתן היה לשמור את העיצוב. העיצוב שנשמר קודם נשמר.</translation>
    </message>
    <message>
        <source>More Fonts...</source>
        <translation>גופנים נוספים...</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>צבעים נוספים...</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>צבע הטקסט</translation>
    </message>
    <message>
        <source>New Name: %1</source>
        <translation>שם חדש: %1</translation>
    </message>
    <message>
        <source>Gantt Column Properties</source>
        <translation>מאפייני עמודת גאנט</translation>
    </message>
    <message>
        <source>Could not save the custom holidays: %1</source>
        <translation>לא ניתן היה לשמור את החגים המותאמים אישית: %1</translation>
    </message>
    <message>
        <source>%1 custom holidays saved</source>
        <translation>נשמרו חגים מותאמים אישית: %1</translation>
    </message>
    <message>
        <source>Split Item</source>
        <translation>פיצול פריט</translation>
    </message>
    <message>
        <source>Join Items</source>
        <translation>איחוד פריטים</translation>
    </message>
    <message>
        <source>Item Information — GID %1</source>
        <translation>מידע על הפריט — GID %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>Add File to Launch Menu</source>
        <translation>הוספת קובץ לתפריט ההפעלה</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Added to Launch menu: %1</source>
        <translation>נוסף לתפריט ההפעלה: %1</translation>
    </message>
    <message>
        <source>Manage Launch Menu</source>
        <translation>ניהול תפריט ההפעלה</translation>
    </message>
    <message>
        <source>Launchable Tools</source>
        <translation>כלי הפעלה</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;ייבוא...</translation>
    </message>
    <message>
        <source>Imported %1 launch tools from registry</source>
        <translation>יובאו מהרישום כלי הפעלה: %1</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Run this program named in the document?

%1</source>
        <translation>להריץ את התוכנית הזו שמצוינת במסמך?

%1</translation>
    </message>
    <message>
        <source>Launched: %1</source>
        <translation>הופעל: %1</translation>
    </message>
    <message>
        <source>Cannot launch: %1</source>
        <translation>לא ניתן להפעיל: %1</translation>
    </message>
    <message>
        <source>Select an item first</source>
        <translation>בחר תחילה פריט</translation>
    </message>
    <message>
        <source>The item&apos;s text could not be changed; it was kept as it was.</source>
        <translation>לא ניתן היה לשנות את טקסט הפריט; הוא נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>לא ניתן להפעיל:
%1</translation>
    </message>
    <message>
        <source>Add File as Item</source>
        <translation>הוספת קובץ כפריט</translation>
    </message>
    <message>
        <source>Added file item: %1</source>
        <translation>נוסף פריט קובץ: %1</translation>
    </message>
    <message>
        <source>Could not add file item: %1</source>
        <translation>לא ניתן היה להוסיף פריט קובץ: %1</translation>
    </message>
    <message>
        <source>The phone forms could not be saved; nothing was changed.</source>
        <translation>לא ניתן היה לשמור את טופסי ספר הטלפונים; לא שונה דבר.</translation>
    </message>
    <message>
        <source>Script Log</source>
        <translation>יומן סקריפטים</translation>
    </message>
    <message>
        <source>Script Workspace</source>
        <translation>סביבת סקריפטים</translation>
    </message>
    <message>
        <source>Could not create the lookup column. Nothing was changed.</source>
        <translation>לא ניתן היה ליצור את עמודת הבדיקה. לא שונה דבר.</translation>
    </message>
    <message>
        <source>New Lookup Column</source>
        <translation>עמודת בדיקה חדשה</translation>
    </message>
    <message>
        <source>Pre-compact backup checkpoint created.</source>
        <translation>נוצרה נקודת ביקורת לגיבוי לפני הדחיסה.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
    <message>
        <source>VACUUM completed successfully.</source>
        <translation>VACUUM הושלם בהצלחה.</translation>
    </message>
    <message>
        <source>VACUUM failed: %1</source>
        <translation>VACUUM נכשל: %1</translation>
    </message>
    <message>
        <source>REINDEX completed successfully.</source>
        <translation>REINDEX הושלם בהצלחה.</translation>
    </message>
    <message>
        <source>REINDEX failed: %1</source>
        <translation>REINDEX נכשל: %1</translation>
    </message>
    <message>
        <source>New size: %1 KB</source>
        <translation>גודל חדש: %1 KB</translation>
    </message>
    <message>
        <source>Select Database to Recover</source>
        <translation>בחירת מסד נתונים לשחזור</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>שחזור</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>לא ניתן לפתוח את הקובץ: %1</translation>
    </message>
    <message>
        <source>Save Recovered Data As</source>
        <translation>שמירת הנתונים המשוחזרים בשם</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All Files (*.*)</source>
        <translation>קובצי SQL (*.sql);;כל הקבצים (*.*)</translation>
    </message>
    <message>
        <source>Recovery complete. Data saved to:
%1</source>
        <translation>השחזור הושלם. הנתונים נשמרו ב:
%1</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>השחזור נכשל: %1</translation>
    </message>
    <message>
        <source>Dump Database</source>
        <translation>פריקת מסד הנתונים</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>אין מסד נתונים פתוח.</translation>
    </message>
    <message>
        <source>Select Output Folder for CSV Export</source>
        <translation>בחירת תיקיית פלט לייצוא CSV</translation>
    </message>
    <message>
        <source>Failed to query table list: %1</source>
        <translation>שאילתת רשימת הטבלאות נכשלה: %1</translation>
    </message>
    <message>
        <source>Exported %1 tables (%2 total rows) to:
%3</source>
        <translation>יוצאו %1 טבלאות (%2 שורות בסך הכול) אל:
%3</translation>
    </message>
    <message>
        <source>Errors:
</source>
        <translation>שגיאות:
</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>ארכיון</translation>
    </message>
    <message>
        <source>No items match the archive criteria.</source>
        <translation>אין פריטים התואמים לתנאי הארכיון.</translation>
    </message>
    <message>
        <source>%1 item(s) will be archived.
Proceed?</source>
        <translation>יועברו לארכיון פריטים: %1.
להמשיך?</translation>
    </message>
    <message>
        <source>Archiving items...</source>
        <translation>מעביר פריטים לארכיון...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Archive failed — nothing was archived and nothing was deleted.
%1</source>
        <translation>ההעברה לארכיון נכשלה — לא הועבר דבר לארכיון ולא נמחק דבר.
%1</translation>
    </message>
    <message>
        <source>Could not create archive file:
%1</source>
        <translation>לא ניתן היה ליצור את קובץ הארכיון:
%1</translation>
    </message>
    <message>
        <source>Could not create the archive schema in:
%1</source>
        <translation>לא ניתן היה ליצור את סכמת הארכיון ב:
%1</translation>
    </message>
    <message>
        <source>A write to the archive file failed:
%1</source>
        <translation>כתיבה לקובץ הארכיון נכשלה:
%1</translation>
    </message>
    <message>
        <source>Archive completed, but the items could not be deleted from this file. Nothing was deleted.</source>
        <translation>ההעברה לארכיון הושלמה, אך לא ניתן היה למחוק את הפריטים מקובץ זה. לא נמחק דבר.</translation>
    </message>
    <message>
        <source>Archived %1 item(s) to:
%2</source>
        <translation>הועברו לארכיון פריטים: %1 אל:
%2</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>ערבול</translation>
    </message>
    <message>
        <source>Scramble failed — nothing was changed.
%1</source>
        <translation>הערבול נכשל — לא שונה דבר.
%1</translation>
    </message>
    <message>
        <source>Scrambled %1 item(s) and %2 column value(s)</source>
        <translation>עורבלו פריטים: %1 וערכי עמודות: %2</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>תצוגה זו מיועדת לקריאה בלבד.</translation>
    </message>
    <message>
        <source>Could not move the dates. The file was not changed.</source>
        <translation>לא ניתן היה להזיז את התאריכים. הקובץ לא שונה.</translation>
    </message>
    <message>
        <source>No dates on the selected item(s) to move</source>
        <translation>אין בפריטים שנבחרו תאריכים להזזה</translation>
    </message>
    <message>
        <source>Moved %1 date(s) by %2 days</source>
        <translation>הוזזו תאריכים: %1 ב-%2 ימים</translation>
    </message>
    <message>
        <source>Could not move any dates (%1 value(s) unreadable)</source>
        <translation>לא ניתן היה להזיז אף תאריך (ערכים שלא ניתן לקרוא: %1)</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>הזזת פריטים</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>לא ניתן היה להזיז את הפריטים. לא שונה דבר.</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>פנקס חדש</translation>
    </message>
    <message>
        <source>The folder of the new notepad could not be created. No notepad was added.</source>
        <translation>לא ניתן היה ליצור את התיקייה של הפנקס החדש. לא נוסף פנקס.</translation>
    </message>
    <message>
        <source>Manage Named Notepads</source>
        <translation>ניהול פנקסים בעלי שם</translation>
    </message>
    <message>
        <source>Edit/Create Named Notepads</source>
        <translation>עריכה/יצירה של פנקסים בעלי שם</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>לא ניתן למחוק</translation>
    </message>
    <message>
        <source>%1 is a system notepad and cannot be deleted.

To stop showing it, use Edit and uncheck &quot;Visible&quot;.</source>
        <translation>%1 הוא פנקס מערכת ולא ניתן למחוק אותו.

כדי להפסיק להציג אותו, בחר עריכה ובטל את הסימון &quot;גלוי&quot;.</translation>
    </message>
    <message>
        <source>%1 is currently open through View &gt; Add View to Window.

Remove that added view before deleting the notepad.</source>
        <translation>%1 פתוח כעת דרך תצוגה &gt; הוספת תצוגה לחלון.

הסר את התצוגה שנוספה לפני מחיקת הפנקס.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be renamed.</source>
        <translation>לא ניתן היה לשנות את שם התיקייה &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Copy Notepad</source>
        <translation>העתקת פנקס</translation>
    </message>
    <message>
        <source>The destination file must be open.
Please open &quot;%1&quot; first, then try again.</source>
        <translation>קובץ היעד חייב להיות פתוח.
פתח תחילה את &quot;%1&quot;, ולאחר מכן נסה שוב.</translation>
    </message>
    <message>
        <source>The notepads could not be copied. No changes were saved.</source>
        <translation>לא ניתן היה להעתיק את הפנקסים. לא נשמרו שינויים.</translation>
    </message>
    <message>
        <source>Choose Notepad Folders</source>
        <translation>בחירת תיקיות הפנקס</translation>
    </message>
    <message>
        <source>Remove Folder...</source>
        <translation>הסרת תיקייה...</translation>
    </message>
    <message>
        <source>Remove Folder from this View

Items will remain assigned</source>
        <translation>הסרת התיקייה מתצוגה זו

הפריטים יישארו מוקצים</translation>
    </message>
    <message>
        <source>Options could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>לא ניתן היה לשמור את האפשרויות ב-%1; הן תקפות עד לסגירת Larkspan.</translation>
    </message>
    <message>
        <source>The dialog alerts could not be restored: %1 cannot be written.</source>
        <translation>לא ניתן היה לשחזר את התראות החלונות: לא ניתן לכתוב את %1.</translation>
    </message>
    <message>
        <source>All dialog alerts restored</source>
        <translation>כל התראות החלונות שוחזרו</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>תרגום</translation>
    </message>
    <message>
        <source>Language changed. Larkspan will now close.
Please reopen to apply the new language.</source>
        <translation>השפה שונתה. Larkspan ייסגר כעת.
פתח אותו מחדש כדי להחיל את השפה החדשה.</translation>
    </message>
    <message>
        <source>Export &amp;FreeMind (.mm)...</source>
        <translation>ייצוא ל-&amp;FreeMind (.mm)...</translation>
    </message>
    <message>
        <source>Import Free&amp;Mind (.mm)...</source>
        <translation>ייבוא מ-Free&amp;Mind (.mm)...</translation>
    </message>
    <message>
        <source>New Label Set</source>
        <translation>ערכת מספור חדשה</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>רמה %1</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>מספור מתאר</translation>
    </message>
    <message>
        <source>Could not save outline label sets.</source>
        <translation>לא ניתן היה לשמור את ערכות מספור המתאר.</translation>
    </message>
    <message>
        <source> [System]</source>
        <translation> [מערכת]</translation>
    </message>
    <message>
        <source>Manage Outline Labels</source>
        <translation>ניהול מספור מתאר</translation>
    </message>
    <message>
        <source>Outline Label Sets:</source>
        <translation>ערכות מספור מתאר:</translation>
    </message>
    <message>
        <source>The notepad could not be saved; nothing was changed.</source>
        <translation>לא ניתן היה לשמור את הפנקס; לא שונה דבר.</translation>
    </message>
    <message>
        <source>Could not save the label mark. The item was left as it was.</source>
        <translation>לא ניתן היה לשמור את סימן המספור. הפריט נשאר כפי שהיה.</translation>
    </message>
    <message>
        <source>Outline Styles — %1</source>
        <translation>סגנונות מתאר — %1</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>סגנונות מתאר</translation>
    </message>
    <message>
        <source>Could not save outline styles.</source>
        <translation>לא ניתן היה לשמור את סגנונות המתאר.</translation>
    </message>
    <message>
        <source>Clipboard is empty</source>
        <translation>הלוח ריק</translation>
    </message>
    <message>
        <source>The search options could not be saved.</source>
        <translation>לא ניתן היה לשמור את אפשרויות החיפוש.</translation>
    </message>
    <message>
        <source>No document open</source>
        <translation>אין מסמך פתוח</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>לא ניתן היה לשמור את האפשרויות.</translation>
    </message>
    <message>
        <source>Select folder(s), then press Add &gt;&gt;:</source>
        <translation>בחר תיקיות ולאחר מכן לחץ על &quot;הוספה &gt;&gt;&quot;:</translation>
    </message>
    <message>
        <source>Fields in Form:</source>
        <translation>שדות בטופס:</translation>
    </message>
    <message>
        <source>Form Name:</source>
        <translation>שם הטופס:</translation>
    </message>
    <message>
        <source>Untitled Form</source>
        <translation>טופס ללא שם</translation>
    </message>
    <message>
        <source>New Phone Form</source>
        <translation>טופס ספר טלפונים חדש</translation>
    </message>
    <message>
        <source>Manage Phone Forms</source>
        <translation>ניהול טופסי ספר טלפונים</translation>
    </message>
    <message>
        <source>Edit/Create Phone Forms</source>
        <translation>עריכה/יצירה של טופסי ספר טלפונים</translation>
    </message>
    <message>
        <source>View Phone Form (read-only)</source>
        <translation>הצגת טופס ספר טלפונים (קריאה בלבד)</translation>
    </message>
    <message>
        <source>Edit Phone Form</source>
        <translation>עריכת טופס ספר טלפונים</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>הגדרת עמוד</translation>
    </message>
    <message>
        <source>Could not save the page sizes to %1. The changes stay until Larkspan closes.</source>
        <translation>לא ניתן היה לשמור את גודלי העמודים ב-%1. השינויים תקפים עד לסגירת Larkspan.</translation>
    </message>
    <message>
        <source>Manage Page Setups</source>
        <translation>ניהול הגדרות עמוד</translation>
    </message>
    <message>
        <source>Page Setups</source>
        <translation>הגדרות עמוד</translation>
    </message>
    <message>
        <source>New Page Setup</source>
        <translation>הגדרת עמוד חדשה</translation>
    </message>
    <message>
        <source>Cannot store the keyboard shortcuts in %1</source>
        <translation>לא ניתן לאחסן את קיצורי המקשים ב-%1</translation>
    </message>
    <message>
        <source>Sort Items</source>
        <translation>מיון פריטים</translation>
    </message>
    <message>
        <source>Could not sort the items. The outline was not changed.</source>
        <translation>לא ניתן היה למיין את הפריטים. המתאר לא שונה.</translation>
    </message>
    <message>
        <source>Checking spelling…</source>
        <translation>בודק איות…</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>בדיקת איות</translation>
    </message>
    <message>
        <source>Could not save the word in the user dictionary; it is known until Larkspan closes.</source>
        <translation>לא ניתן היה לשמור את המילה במילון המשתמש; היא מוכרת עד לסגירת Larkspan.</translation>
    </message>
    <message>
        <source>Could not replace the word. Nothing was changed.</source>
        <translation>לא ניתן היה להחליף את המילה. לא שונה דבר.</translation>
    </message>
    <message>
        <source>Create Synchronized Copy</source>
        <translation>יצירת עותק מסונכרן</translation>
    </message>
    <message>
        <source>Larkspan Database (*.lkb);;All Files (*)</source>
        <translation>מסד נתונים של Larkspan (*.lkb);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>סנכרון</translation>
    </message>
    <message>
        <source>Failed to copy database to:
%1</source>
        <translation>העתקת מסד הנתונים נכשלה אל:
%1</translation>
    </message>
    <message>
        <source>Synchronized copy created: %1</source>
        <translation>נוצר עותק מסונכרן: %1</translation>
    </message>
    <message>
        <source>Locate Sync Partner</source>
        <translation>איתור שותף סנכרון</translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>ייצוא שינויים</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>לא ניתן לכתוב את הקובץ:
%1</translation>
    </message>
    <message>
        <source>Exported %1 changes to %2</source>
        <translation>יוצאו %1 שינויים אל %2</translation>
    </message>
    <message>
        <source>Import Changes</source>
        <translation>ייבוא שינויים</translation>
    </message>
    <message>
        <source>Cannot read file:
%1</source>
        <translation>לא ניתן לקרוא את הקובץ:
%1</translation>
    </message>
    <message>
        <source>No changes to import.</source>
        <translation>אין שינויים לייבוא.</translation>
    </message>
    <message>
        <source>This changeset is not a valid Larkspan sync delta:

%1</source>
        <translation>ערכת שינויים זו אינה דלתא סנכרון חוקית של Larkspan:

%1</translation>
    </message>
    <message>
        <source>Apply changes from:
%1

</source>
        <translation>החלת שינויים מ:
%1

</translation>
    </message>
    <message>
        <source>This changeset adds or changes %1 script rule(s).

</source>
        <translation>ערכת שינויים זו מוסיפה או משנה כללי סקריפט: %1.

</translation>
    </message>
    <message>
        <source>This will modify your database. Continue?</source>
        <translation>פעולה זו תשנה את מסד הנתונים שלך. להמשיך?</translation>
    </message>
    <message>
        <source>Applying changes...</source>
        <translation>מחיל שינויים...</translation>
    </message>
    <message>
        <source>Changes imported from %1</source>
        <translation>השינויים יובאו מ-%1</translation>
    </message>
    <message>
        <source>Time Logged</source>
        <translation>הזמן נרשם</translation>
    </message>
    <message>
        <source>The item no longer exists; the time was not logged.</source>
        <translation>הפריט כבר אינו קיים; הזמן לא נרשם.</translation>
    </message>
    <message>
        <source>Could not log the time. The file was not changed.</source>
        <translation>לא ניתן היה לרשום את הזמן. הקובץ לא שונה.</translation>
    </message>
    <message>
        <source>Logged %1 hours to item</source>
        <translation>נרשמו לפריט %1 שעות</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>כל הפריטים בתצוגה</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>הפריטים שנבחרו בלבד</translation>
    </message>
    <message>
        <source>Items matching filter</source>
        <translation>פריטים התואמים למסנן</translation>
    </message>
    <message>
        <source>Could not add the totals item. The file was not changed.</source>
        <translation>לא ניתן היה להוסיף את פריט הסיכומים. הקובץ לא שונה.</translation>
    </message>
    <message>
        <source>Time Expense Billing</source>
        <translation>חיוב זמן והוצאות</translation>
    </message>
    <message>
        <source>Both items and their sub-items have been found with expense amounts.

In such cases only the parent item&apos;s expense amount will be used.</source>
        <translation>נמצאו סכומי הוצאות גם בפריטים וגם בפריטי המשנה שלהם.

במקרים כאלה ישמש רק סכום ההוצאה של פריט האב.</translation>
    </message>
    <message>
        <source>Some items have both Expense Amounts and Billable Hours.

Both amounts are included in the totals.</source>
        <translation>לחלק מהפריטים יש גם סכומי הוצאה וגם שעות לחיוב.

שני הסכומים נכללים בסיכומים.</translation>
    </message>
    <message>
        <source>Time &amp; Expenses: %1 items, Time: $%2, Expenses: $%3, Total: $%4</source>
        <translation>זמן והוצאות: %1 פריטים, זמן: $%2, הוצאות: $%3, סה&quot;כ: $%4</translation>
    </message>
    <message>
        <source>No &quot;Phone / Time Log&quot; folder found</source>
        <translation>לא נמצאה תיקייה &quot;יומן שיחות / זמן&quot;</translation>
    </message>
    <message>
        <source>Showing %1 Phone / Time Log entries (%2 to %3)</source>
        <translation>מוצגות %1 רשומות של יומן שיחות / זמן (%2 עד %3)</translation>
    </message>
    <message>
        <source>No Phone / Time Log entries for %1 to %2 — notepad ready for new entries</source>
        <translation>אין רשומות של יומן שיחות / זמן מ-%1 עד %2 — הפנקס מוכן לרשומות חדשות</translation>
    </message>
    <message>
        <source>All</source>
        <translation>הכול</translation>
    </message>
    <message>
        <source>View all items</source>
        <translation>הצגת כל הפריטים</translation>
    </message>
    <message>
        <source>New Touch Up</source>
        <translation>עיצוב מהיר חדש</translation>
    </message>
    <message>
        <source>Touch Ups</source>
        <translation>עיצובים מהירים</translation>
    </message>
    <message>
        <source>Could not save touch-ups. Existing touch-ups were preserved.</source>
        <translation>לא ניתן היה לשמור את העיצובים המהירים. העיצובים המהירים הקיימים נשמרו.</translation>
    </message>
    <message>
        <source>Manage Text Touch Ups</source>
        <translation>ניהול עיצובים מהירים לטקסט</translation>
    </message>
    <message>
        <source>Text Touch Ups:</source>
        <translation>עיצובים מהירים לטקסט:</translation>
    </message>
    <message>
        <source>Could not transfer the values. Nothing was changed.</source>
        <translation>לא ניתן היה להעביר את הערכים. לא שונה דבר.</translation>
    </message>
    <message>
        <source>Transfer Column Values</source>
        <translation>העברת ערכי עמודה</translation>
    </message>
    <message>
        <source>Transfer Folder Values</source>
        <translation>העברת ערכי תיקייה</translation>
    </message>
    <message>
        <source>Larkspan Properties...</source>
        <translation>מאפייני Larkspan...</translation>
    </message>
    <message>
        <source>Larkspan Options...</source>
        <translation>אפשרויות Larkspan...</translation>
    </message>
    <message>
        <source>Show/Hide Larkspan</source>
        <translation>הצגה/הסתרה של Larkspan</translation>
    </message>
    <message>
        <source>Exit Larkspan</source>
        <translation>יציאה מ-Larkspan</translation>
    </message>
    <message>
        <source>The file is open read-only</source>
        <translation>הקובץ פתוח לקריאה בלבד</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>פותח את %1...</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1 %2%</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>פתיחת קובץ</translation>
    </message>
    <message>
        <source>Larkspan could not open this file:
%1

%2

Your original file was not changed.</source>
        <translation>Larkspan לא הצליח לפתוח את הקובץ הזה:
%1

%2

הקובץ המקורי שלך לא שונה.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(ללא שם)</translation>
    </message>
    <message>
        <source>Clipboard does not contain OPML data</source>
        <translation>הלוח אינו מכיל נתוני OPML</translation>
    </message>
    <message>
        <source>Could not parse OPML data</source>
        <translation>לא ניתן היה לנתח את נתוני ה-OPML</translation>
    </message>
    <message>
        <source>No OPML items found</source>
        <translation>לא נמצאו פריטי OPML</translation>
    </message>
    <message>
        <source>Scramble Database</source>
        <translation>ערבול מסד הנתונים</translation>
    </message>
    <message>
        <source>This will irreversibly replace ALL item text
with random characters. This cannot be undone.

Type YES to confirm:</source>
        <translation>פעולה זו תחליף באופן בלתי הפיך את כל טקסט הפריטים
בתווים אקראיים. לא ניתן לבטל זאת.

הקלד YES לאישור:</translation>
    </message>
</context>
<context>
    <name>MainWindowScriptHost</name>
    <message>
        <source>&lt;b&gt;This document contains %1 active script(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scripts in this file can run automatically and have access to your data and (if enabled in Tools &amp;gt; Options &amp;gt; Scripting) can launch external programs.&lt;br&gt;&lt;br&gt;Only open files from sources you trust.&lt;br&gt;&lt;br&gt;&lt;i&gt;File:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Allow the scripts of this document to run?</source>
        <translation>&lt;b&gt;מסמך זה מכיל סקריפטים פעילים: %1.&lt;/b&gt;&lt;br&gt;&lt;br&gt;סקריפטים בקובץ זה יכולים לפעול אוטומטית, יש להם גישה לנתונים שלך, והם יכולים (אם הדבר הופעל בכלים &amp;gt; אפשרויות &amp;gt; סקריפטים) להפעיל תוכניות חיצוניות.&lt;br&gt;&lt;br&gt;פתח רק קבצים ממקורות שאתה סומך עליהם.&lt;br&gt;&lt;br&gt;&lt;i&gt;קובץ:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;לאפשר לסקריפטים של מסמך זה לפעול?</translation>
    </message>
    <message>
        <source>Document contains scripts</source>
        <translation>המסמך מכיל סקריפטים</translation>
    </message>
</context>
<context>
    <name>MaintenanceDialogs</name>
    <message>
        <source>File:</source>
        <translation>קובץ:</translation>
    </message>
</context>
<context>
    <name>OAuthCalendarClientBase</name>
    <message>
        <source>%1 address %2 must use https.</source>
        <translation>הכתובת של %1 %2 חייבת להשתמש ב-https.</translation>
    </message>
    <message>
        <source>%1 OAuth state check failed.</source>
        <translation>בדיקת מצב ה-OAuth של %1 נכשלה.</translation>
    </message>
    <message>
        <source>%1 did not return an authorization code.</source>
        <translation>%1 לא החזיר קוד הרשאה.</translation>
    </message>
    <message>
        <source>Timed out waiting for %1 OAuth.</source>
        <translation>תם הזמן הקצוב בהמתנה ל-OAuth של %1.</translation>
    </message>
    <message>
        <source>No %1 refresh token is stored.</source>
        <translation>לא שמור אסימון רענון של %1.</translation>
    </message>
    <message>
        <source>Could not start local OAuth listener: %1</source>
        <translation>לא ניתן היה להפעיל את המאזין המקומי של OAuth: %1</translation>
    </message>
    <message>
        <source>Could not open the system browser for %1 OAuth.</source>
        <translation>לא ניתן היה לפתוח את דפדפן המערכת עבור ה-OAuth של %1.</translation>
    </message>
    <message>
        <source>%1 did not return an access token.</source>
        <translation>%1 לא החזיר אסימון גישה.</translation>
    </message>
    <message>
        <source>The calendar sync was cancelled.</source>
        <translation>סנכרון לוח השנה בוטל.</translation>
    </message>
    <message>
        <source>%1 request timed out.</source>
        <translation>תם הזמן הקצוב לבקשה אל %1.</translation>
    </message>
    <message>
        <source>%1 refused the stored sign-in (%2). Sign in again.</source>
        <translation>%1 דחה את ההתחברות השמורה (%2). התחבר שוב.</translation>
    </message>
    <message>
        <source>%1 refused the sign-in (%2). Sign in again.</source>
        <translation>%1 דחה את ההתחברות (%2). התחבר שוב.</translation>
    </message>
    <message>
        <source>%1 is busy; trying again in %2 s (%3 of %4)...</source>
        <translation>%1 עמוס; ניסיון חוזר בעוד %2 שניות (%3 מתוך %4)...</translation>
    </message>
    <message>
        <source>%1 is busy and still refused after %2 tries: %3</source>
        <translation>%1 עמוס ועדיין דחה אחרי %2 ניסיונות: %3</translation>
    </message>
    <message>
        <source>%1 returned an invalid JSON response.</source>
        <translation>%1 החזיר תגובת JSON לא חוקית.</translation>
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
        <translation>מזהה האפליקציה/לקוח של Office 365 ריק.</translation>
    </message>
    <message>
        <source>Office 365 sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Office 365 שלח יותר מ-%1 דפים של אירועים (%2 עד כה); לא נלקח דבר. בחר טווח תאריכים קצר יותר.</translation>
    </message>
    <message>
        <source>Office 365 pointed the next page of events to another address; nothing was taken.</source>
        <translation>Office 365 הפנה את דף האירועים הבא לכתובת אחרת; לא נלקח דבר.</translation>
    </message>
    <message>
        <source>Office 365 sent the same page of events twice; nothing was taken.</source>
        <translation>Office 365 שלח את אותו דף אירועים פעמיים; לא נלקח דבר.</translation>
    </message>
</context>
<context>
    <name>OutlineCommands</name>
    <message>
        <source>Exported to %1</source>
        <translation>יוצא אל %1</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>הייצוא נכשל</translation>
    </message>
    <message>
        <source>Imported %1 items from %2</source>
        <translation>יובאו %1 פריטים מ-%2</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>הייבוא נכשל</translation>
    </message>
    <message>
        <source>The imported items could not be saved. No changes were made.</source>
        <translation>לא ניתן היה לשמור את הפריטים שיובאו. לא בוצעו שינויים.</translation>
    </message>
    <message>
        <source>Export as OPML</source>
        <translation>ייצוא ל-OPML</translation>
    </message>
    <message>
        <source>OPML (*.opml);;All Files (*)</source>
        <translation>OPML (*.opml);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Import OPML</source>
        <translation>ייבוא OPML</translation>
    </message>
    <message>
        <source>Import failed — invalid OPML file</source>
        <translation>הייבוא נכשל — קובץ OPML לא חוקי</translation>
    </message>
    <message>
        <source>Export as FreeMind</source>
        <translation>ייצוא ל-FreeMind</translation>
    </message>
    <message>
        <source>FreeMind (*.mm);;All Files (*)</source>
        <translation>FreeMind (*.mm);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Import FreeMind</source>
        <translation>ייבוא FreeMind</translation>
    </message>
    <message>
        <source>Import failed — invalid .mm file</source>
        <translation>הייבוא נכשל — קובץ .mm לא חוקי</translation>
    </message>
</context>
<context>
    <name>PhonebookPanel</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>&amp;חפש:</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>אפשרויות חיפוש</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>חיפוש הקודם</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>חיפוש הבא</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>חדש...</translation>
    </message>
    <message>
        <source>&amp;Query...</source>
        <translation>&amp;שאילתא...</translation>
    </message>
    <message>
        <source>Un-Query</source>
        <translation>בטל שאילתא</translation>
    </message>
    <message>
        <source>Dial Phone</source>
        <translation>חיוג</translation>
    </message>
    <message>
        <source>The phone book&apos;s check marks could not be repaired: the file refused the change.</source>
        <translation>לא ניתן היה לתקן את סימוני ספר הטלפונים: הקובץ דחה את השינוי.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>No more matches for &quot;%1&quot;.</source>
        <translation>אין התאמות נוספות ל-&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;.</source>
        <translation>לא נמצאה התאמה ל-&quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>לא ניתן היה לשמור את מצב הכיווץ. הפריט מוצג כמו קודם.</translation>
    </message>
    <message>
        <source>The document has no phone book folder for a new contact.</source>
        <translation>אין במסמך תיקיית ספר טלפונים לאיש קשר חדש.</translation>
    </message>
    <message>
        <source>A new contact could not be added: the file refused the change.</source>
        <translation>לא ניתן היה להוסיף איש קשר חדש: הקובץ דחה את השינוי.</translation>
    </message>
</context>
<context>
    <name>PrintDocumentBuilder</name>
    <message>
        <source>Export PDF</source>
        <translation>ייצוא ל-PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>לא ניתן היה לכתוב את קובץ ה-PDF %1.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF יוצא: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>לא ניתן היה להדפיס ל-%1.</translation>
    </message>
    <message>
        <source>Printed %1 items to %2</source>
        <translation>הודפסו %1 פריטים ל-%2</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>תצוגה מקדימה לפני הדפסה</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>ייצוא ל-PDF...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>ייצוא ל-PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>קובצי PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>לא ניתן היה לכתוב את קובץ ה-PDF %1.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF יוצא: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>PhoneBook Search</source>
        <translation>חיפוש בספר הטלפונים</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>חיפוש לפי</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>שמות</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>חברה</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>שדה כלשהו</translation>
    </message>
    <message>
        <source>Search Last Name and...</source>
        <translation>חיפוש שם משפחה ו...</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>שם פרטי</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>הערות</translation>
    </message>
    <message>
        <source>Prompt for Search Fields</source>
        <translation>בקשת שדות חיפוש</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>מתחיל ב</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>מכיל</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>חברה</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>שדה כלשהו</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Totals calculated on %1
%2</source>
        <translation>הסיכומים חושבו ב-%1
%2</translation>
    </message>
    <message>
        <source>Total Hourly Expenses: $%1</source>
        <translation>סה&quot;כ הוצאות שעתיות: $%1</translation>
    </message>
    <message>
        <source>Total Other Expenses: $%1</source>
        <translation>סה&quot;כ הוצאות אחרות: $%1</translation>
    </message>
    <message>
        <source>Total Expenses: $%1</source>
        <translation>סה&quot;כ הוצאות: $%1</translation>
    </message>
    <message>
        <source>Calculated Expenses</source>
        <translation>הוצאות מחושבות</translation>
    </message>
    <message>
        <source>Total &amp;Hourly Expenses:</source>
        <translation>סה&quot;כ הוצאות &amp;שעתיות:</translation>
    </message>
    <message>
        <source>Total &amp;Other Expenses:</source>
        <translation>סה&quot;כ הוצאות &amp;אחרות:</translation>
    </message>
    <message>
        <source>&amp;Total Expenses:</source>
        <translation>סה&quot;כ &amp;הוצאות:</translation>
    </message>
    <message>
        <source>Items counted:</source>
        <translation>פריטים שנספרו:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;סיום</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;הקודם</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>הגדרת חיוב זמן והוצאות</translation>
    </message>
    <message>
        <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:
  - Enter them directly in this view;
  - Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;
  - Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>Larkspan יוסיף כעת לקובץ זה תצוגת &quot;זמן והוצאות&quot;.

כדי להזין הוצאות אפשר:
  - להזין אותן ישירות בתצוגה זו;
  - או לבחור &quot;הוצאה&quot; בפקודה &quot;הוספת פריט לפי טופס&quot; בתפריט כלים;
  - או לציין הוצאות שעתיות לכל רשומת יומן שיחות או פגישה על ידי בחירתה ובחירה בפקודה &quot;הצגת פריט לפי טופס&quot; בתפריט כלים.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>תיקייה %1</translation>
    </message>
    <message>
        <source>Edit Touch Up — %1</source>
        <translation>עריכת עיצוב מהיר — %1</translation>
    </message>
    <message>
        <source>  Cannot prepare query: %1</source>
        <translation>  לא ניתן להכין את השאילתא: %1</translation>
    </message>
    <message>
        <source>The phone book could not be put in name order: the file refused the change.</source>
        <translation>לא ניתן היה לסדר את ספר הטלפונים לפי שם: הקובץ דחה את השינוי.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message>
        <source>Unicode Block:</source>
        <translation>בלוק Unicode:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>תווים:</translation>
    </message>
    <message>
        <source>Double-click to add</source>
        <translation>לחיצה כפולה להוספה</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <source>Folder %1</source>
        <translation>תיקייה %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Cannot create output file: %1</source>
        <translation>לא ניתן ליצור את קובץ הפלט: %1</translation>
    </message>
    <message>
        <source>Failed to read schema: %1</source>
        <translation>קריאת הסכמה נכשלה: %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>לא ניתן לכתוב את %1</translation>
    </message>
    <message>
        <source>Cannot query table %1: %2</source>
        <translation>לא ניתן לבצע שאילתא על הטבלה %1: %2</translation>
    </message>
    <message>
        <source>[BLOB %1 bytes]</source>
        <translation>[BLOB %1 בתים]</translation>
    </message>
</context>
<context>
    <name>RuleListEditor</name>
    <message>
        <source>On Column Change</source>
        <translation>בשינוי עמודה</translation>
    </message>
    <message>
        <source>On Item Change</source>
        <translation>בשינוי פריט</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>חישוב</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>אימות</translation>
    </message>
    <message>
        <source>On File Open</source>
        <translation>בפתיחת קובץ</translation>
    </message>
    <message>
        <source>On File Close</source>
        <translation>בסגירת קובץ</translation>
    </message>
    <message>
        <source>Auto-Assign</source>
        <translation>הקצאה אוטומטית</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>הסרה</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>שם:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>הפעלה:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>תוצאה:</translation>
    </message>
    <message>
        <source>Test Rule</source>
        <translation>בדיקת הכלל</translation>
    </message>
    <message>
        <source>Visual Editor...</source>
        <translation>עורך חזותי...</translation>
    </message>
    <message>
        <source>(empty script)</source>
        <translation>(סקריפט ריק)</translation>
    </message>
    <message>
        <source>(no document)</source>
        <translation>(אין מסמך)</translation>
    </message>
</context>
<context>
    <name>Scramble</name>
    <message>
        <source>The document is not open.</source>
        <translation>המסמך אינו פתוח.</translation>
    </message>
</context>
<context>
    <name>ScriptApi</name>
    <message>
        <source>this document</source>
        <translation>מסמך זה</translation>
    </message>
    <message>
        <source>A script of %1 wants to open this link:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Open it?</source>
        <translation>סקריפט של %1 רוצה לפתוח את הקישור הזה:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;לפתוח אותו?</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>פתיחת קישור</translation>
    </message>
    <message>
        <source>A script of %1 wants to start the program:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Start it?</source>
        <translation>סקריפט של %1 רוצה להפעיל את התוכנית:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;להפעיל אותה?</translation>
    </message>
    <message>
        <source>Start program</source>
        <translation>הפעלת תוכנית</translation>
    </message>
</context>
<context>
    <name>ScriptHost</name>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [נקטע: %L1 תווים בסך הכול]</translation>
    </message>
    <message>
        <source>… [cut: %L1 lines in all]</source>
        <translation>… [נקטע: %L1 שורות בסך הכול]</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>The system keyring did not answer in time.</source>
        <translation>מחזיק המפתחות של המערכת לא ענה בזמן.</translation>
    </message>
</context>
<context>
    <name>Synchronize</name>
    <message>
        <source>Cannot prepare sync query:
%1</source>
        <translation>לא ניתן להכין את שאילתת הסנכרון:
%1</translation>
    </message>
    <message>
        <source>The column name %1 of %2 is not a plain name.</source>
        <translation>שם העמודה %1 של %2 אינו שם פשוט.</translation>
    </message>
    <message>
        <source>Cannot attach partner database:
%1</source>
        <translation>לא ניתן לצרף את מסד הנתונים של השותף:
%1</translation>
    </message>
    <message>
        <source>Changeset contains a blocked SQL command.</source>
        <translation>ערכת השינויים מכילה פקודת SQL חסומה.</translation>
    </message>
    <message>
        <source>Changeset contains an unsupported SQL statement.</source>
        <translation>ערכת השינויים מכילה משפט SQL שאינו נתמך.</translation>
    </message>
    <message>
        <source>Unterminated quoted string.</source>
        <translation>מחרוזת במירכאות שלא נסגרה.</translation>
    </message>
    <message>
        <source>SQL changeset has trailing text without a semicolon.</source>
        <translation>בערכת השינויים של SQL יש טקסט בסוף ללא נקודה-פסיק.</translation>
    </message>
    <message>
        <source>Changeset does not contain a transaction.</source>
        <translation>ערכת השינויים אינה מכילה טרנזקציה.</translation>
    </message>
    <message>
        <source>Changeset must start with BEGIN TRANSACTION.</source>
        <translation>ערכת השינויים חייבת להתחיל ב-BEGIN TRANSACTION.</translation>
    </message>
    <message>
        <source>Changeset must end with COMMIT.</source>
        <translation>ערכת השינויים חייבת להסתיים ב-COMMIT.</translation>
    </message>
    <message>
        <source>Changeset references an unsupported table: %1</source>
        <translation>ערכת השינויים מפנה לטבלה שאינה נתמכת: %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>הייבוא בוטל; לא שונה דבר.</translation>
    </message>
    <message>
        <source>Error applying changes:
%1</source>
        <translation>שגיאה בהחלת השינויים:
%1</translation>
    </message>
    <message>
        <source>The document cannot be written.</source>
        <translation>לא ניתן לכתוב את המסמך.</translation>
    </message>
    <message>
        <source>The changed file could not be read as a document.</source>
        <translation>לא ניתן היה לקרוא את הקובץ ששונה כמסמך.</translation>
    </message>
    <message>
        <source>The changes were refused: they would break the outline (an item&apos;s level or links would not fit the items around it). Nothing was changed.</source>
        <translation>השינויים נדחו: הם היו שוברים את המתאר (הרמה או הקישורים של פריט לא היו מתאימים לפריטים שסביבו). לא שונה דבר.</translation>
    </message>
</context>
    <context>
        <name>AlternativeCalendars</name>
        <message>
            <source>Tishrei</source>
            <translation>תשרי</translation>
        </message>
        <message>
            <source>Cheshvan</source>
            <translation>חשוון</translation>
        </message>
        <message>
            <source>Kislev</source>
            <translation>כסלו</translation>
        </message>
        <message>
            <source>Tevet</source>
            <translation>טבת</translation>
        </message>
        <message>
            <source>Shevat</source>
            <translation>שבט</translation>
        </message>
        <message>
            <source>Adar</source>
            <translation>אדר</translation>
        </message>
        <message>
            <source>Adar I</source>
            <translation>אדר א׳</translation>
        </message>
        <message>
            <source>Adar II</source>
            <translation>אדר ב׳</translation>
        </message>
        <message>
            <source>Nisan</source>
            <translation>ניסן</translation>
        </message>
        <message>
            <source>Iyar</source>
            <translation>אייר</translation>
        </message>
        <message>
            <source>Sivan</source>
            <translation>סיוון</translation>
        </message>
        <message>
            <source>Tammuz</source>
            <translation>תמוז</translation>
        </message>
        <message>
            <source>Av</source>
            <translation>אב</translation>
        </message>
        <message>
            <source>Elul</source>
            <translation>אלול</translation>
        </message>
        <message>
            <source>Muharram</source>
            <translation>מוחרם</translation>
        </message>
        <message>
            <source>Safar</source>
            <translation>צפר</translation>
        </message>
        <message>
            <source>Rabi al-Awwal</source>
            <translation>רביע אל-אוול</translation>
        </message>
        <message>
            <source>Rabi al-Thani</source>
            <translation>רביע א-ת׳אני</translation>
        </message>
        <message>
            <source>Jumada al-Ula</source>
            <translation>ג׳ומאדא אל-אולא</translation>
        </message>
        <message>
            <source>Jumada al-Thani</source>
            <translation>ג׳ומאדא א-ת׳אניה</translation>
        </message>
        <message>
            <source>Rajab</source>
            <translation>רג׳ב</translation>
        </message>
        <message>
            <source>Sha&apos;ban</source>
            <translation>שעבאן</translation>
        </message>
        <message>
            <source>Ramadan</source>
            <translation>רמדאן</translation>
        </message>
        <message>
            <source>Shawwal</source>
            <translation>שוואל</translation>
        </message>
        <message>
            <source>Dhu al-Qi&apos;dah</source>
            <translation>ד׳ו אל-קעדה</translation>
        </message>
        <message>
            <source>Dhu al-Hijjah</source>
            <translation>ד׳ו אל-חיג׳ה</translation>
        </message>
    </context>
    <context>
        <name>DialogOptions</name>
        <message>
            <source>public</source>
            <translation>רשמי</translation>
        </message>
        <message>
            <source>bank</source>
            <translation>בנקים</translation>
        </message>
        <message>
            <source>observance</source>
            <translation>יום ציון</translation>
        </message>
        <message>
            <source>christian</source>
            <translation>נוצרי</translation>
        </message>
        <message>
            <source>orthodox</source>
            <translation>אורתודוקסי</translation>
        </message>
        <message>
            <source>jewish</source>
            <translation>יהודי</translation>
        </message>
        <message>
            <source>islamic</source>
            <translation>מוסלמי</translation>
        </message>
        <message>
            <source>hindu</source>
            <translation>הינדי</translation>
        </message>
        <message>
            <source>buddhist</source>
            <translation>בודהיסטי</translation>
        </message>
        <message>
            <source>chinese</source>
            <translation>סיני</translation>
        </message>
        <message>
            <source>shinto</source>
            <translation>שינטו</translation>
        </message>
        <message>
            <source>sikh</source>
            <translation>סיקי</translation>
        </message>
        <message>
            <source>custom</source>
            <translation>מותאם אישית</translation>
        </message>
    </context>
    <context>
        <name>DialogRecurrence</name>
        <message>
            <source>1st</source>
            <translation>1</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>2</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>3</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>4</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>5</translation>
        </message>
    </context>
    <context>
        <name>DurationPicker</name>
        <message>
            <source>%1w</source>
            <translation>%1 שב׳</translation>
        </message>
        <message>
            <source>%1d</source>
            <translation>%1 ימ׳</translation>
        </message>
        <message>
            <source>%1h</source>
            <translation>%1 שע׳</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 דק׳</translation>
        </message>
    </context>
    <context>
        <name>DurationPickerPopup</name>
        <message>
            <source>min</source>
            <translation>דק׳</translation>
        </message>
        <message>
            <source>Mins</source>
            <translation>דקות</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>שעות</translation>
        </message>
        <message>
            <source>Hrs</source>
            <translation>שע׳</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>שעה</translation>
        </message>
        <message>
            <source>hrs</source>
            <translation>שע׳</translation>
        </message>
        <message>
            <source>dys</source>
            <translation>ימים</translation>
        </message>
        <message>
            <source>wks</source>
            <translation>שבועות</translation>
        </message>
    </context>
    <context>
        <name>KwBreakWidget</name>
        <message>
            <source>Remove break at %1</source>
            <translation>הסר את השבירה במיקום %1</translation>
        </message>
        <message>
            <source>Auto-detect breaks</source>
            <translation>זיהוי שבירות אוטומטי</translation>
        </message>
        <message>
            <source>Clear all breaks</source>
            <translation>נקה את כל השבירות</translation>
        </message>
    </context>
    <context>
        <name>KwButtonsBar</name>
        <message>
            <source>All</source>
            <translation>הכל</translation>
        </message>
    </context>
    <context>
        <name>LarkCalendarView</name>
        <message>
            <source>Capricorn</source>
            <translation>גדי</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>דלי</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>דגים</translation>
        </message>
        <message>
            <source>Aries</source>
            <translation>טלה</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>שור</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>תאומים</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>סרטן</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>אריה</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>בתולה</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>מאזניים</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>עקרב</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>קשת</translation>
        </message>
        <message>
            <source>Year of the Rat</source>
            <translation>שנת העכברוש</translation>
        </message>
        <message>
            <source>Year of the Ox</source>
            <translation>שנת השור</translation>
        </message>
        <message>
            <source>Year of the Tiger</source>
            <translation>שנת הנמר</translation>
        </message>
        <message>
            <source>Year of the Rabbit</source>
            <translation>שנת הארנב</translation>
        </message>
        <message>
            <source>Year of the Dragon</source>
            <translation>שנת הדרקון</translation>
        </message>
        <message>
            <source>Year of the Snake</source>
            <translation>שנת הנחש</translation>
        </message>
        <message>
            <source>Year of the Horse</source>
            <translation>שנת הסוס</translation>
        </message>
        <message>
            <source>Year of the Goat</source>
            <translation>שנת העז</translation>
        </message>
        <message>
            <source>Year of the Monkey</source>
            <translation>שנת הקוף</translation>
        </message>
        <message>
            <source>Year of the Rooster</source>
            <translation>שנת התרנגול</translation>
        </message>
        <message>
            <source>Year of the Dog</source>
            <translation>שנת הכלב</translation>
        </message>
        <message>
            <source>Year of the Pig</source>
            <translation>שנת החזיר</translation>
        </message>
        <message>
            <source>Islamic year %1 AH</source>
            <translation>שנת %1 להג׳רה</translation>
        </message>
        <message>
            <source>Jewish year %1</source>
            <translation>שנה עברית %1</translation>
        </message>
        <message>
            <source>%1 %2 %3 AH</source>
            <translation>%1 ב%2 %3 להג׳רה</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>העתק</translation>
        </message>
        <message>
            <source>Wk</source>
            <translation>שב׳</translation>
        </message>
        <message>
            <source>W</source>
            <translation>ש</translation>
        </message>
    </context>
    <context>
        <name>PageSetupTestPage</name>
        <message>
            <source>%1  (%2)  %3 x %4 in</source>
            <translation>%1  (%2)  %3 x %4 אינץ׳</translation>
        </message>
        <message>
            <source>Margins: L=%1  T=%2  R=%3  B=%4 in</source>
            <translation>שוליים: שמאל=%1  עליון=%2  ימין=%3  תחתון=%4 אינץ׳</translation>
        </message>
        <message>
            <source>Print Areas: %1 across x %2 down  Cell: %3 x %4 in</source>
            <translation>אזורי הדפסה: %1 לרוחב x %2 לאורך  תא: %3 x %4 אינץ׳</translation>
        </message>
    </context>
    <context>
        <name>PrintCalendarPages</name>
        <message>
            <source>Tickler</source>
            <translation>תזכורת</translation>
        </message>
        <message>
            <source>Week of %1 - %2</source>
            <translation>שבוע %1 - %2</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>לביצוע</translation>
        </message>
        <message>
            <source>%1 (continued)</source>
            <translation>%1 (המשך)</translation>
        </message>
        <message>
            <source>+%1 more</source>
            <translation>+%1 נוספים</translation>
        </message>
    </context>
    <context>
        <name>PrintDocumentBuilder</name>
        <message>
            <source>Printed %1 %2</source>
            <translation>הודפס %1 %2</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>עמוד %1 מתוך %2</translation>
        </message>
    </context>
</TS>
