<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>AlternativeCalendars</name>
        <message>
            <source>Tishrei</source>
            <translation>Tischri</translation>
        </message>
        <message>
            <source>Cheshvan</source>
            <translation>Cheschwan</translation>
        </message>
        <message>
            <source>Kislev</source>
            <translation>Kislew</translation>
        </message>
        <message>
            <source>Tevet</source>
            <translation>Tevet</translation>
        </message>
        <message>
            <source>Shevat</source>
            <translation>Schevat</translation>
        </message>
        <message>
            <source>Adar</source>
            <translation>Adar</translation>
        </message>
        <message>
            <source>Adar I</source>
            <translation>Adar I</translation>
        </message>
        <message>
            <source>Adar II</source>
            <translation>Adar II</translation>
        </message>
        <message>
            <source>Nisan</source>
            <translation>Nisan</translation>
        </message>
        <message>
            <source>Iyar</source>
            <translation>Ijar</translation>
        </message>
        <message>
            <source>Sivan</source>
            <translation>Siwan</translation>
        </message>
        <message>
            <source>Tammuz</source>
            <translation>Tammus</translation>
        </message>
        <message>
            <source>Av</source>
            <translation>Aw</translation>
        </message>
        <message>
            <source>Elul</source>
            <translation>Elul</translation>
        </message>
        <message>
            <source>Muharram</source>
            <translation>Muharram</translation>
        </message>
        <message>
            <source>Safar</source>
            <translation>Safar</translation>
        </message>
        <message>
            <source>Rabi al-Awwal</source>
            <translation>Rabiʿ al-awwal</translation>
        </message>
        <message>
            <source>Rabi al-Thani</source>
            <translation>Rabiʿ ath-thani</translation>
        </message>
        <message>
            <source>Jumada al-Ula</source>
            <translation>Dschumada l-ula</translation>
        </message>
        <message>
            <source>Jumada al-Thani</source>
            <translation>Dschumada th-thaniya</translation>
        </message>
        <message>
            <source>Rajab</source>
            <translation>Radschab</translation>
        </message>
        <message>
            <source>Sha&apos;ban</source>
            <translation>Schaʿban</translation>
        </message>
        <message>
            <source>Ramadan</source>
            <translation>Ramadan</translation>
        </message>
        <message>
            <source>Shawwal</source>
            <translation>Schawwal</translation>
        </message>
        <message>
            <source>Dhu al-Qi&apos;dah</source>
            <translation>Dhu l-qaʿda</translation>
        </message>
        <message>
            <source>Dhu al-Hijjah</source>
            <translation>Dhu l-hiddscha</translation>
        </message>
    </context>
    <context>
        <name>CalendarSync</name>
        <message>
            <source>(No title)</source>
            <translation>(Kein Titel)</translation>
        </message>
        <message>
            <source>Could not store the downloaded events. Nothing was imported.</source>
            <translation>Die heruntergeladenen Termine konnten nicht gespeichert werden. Es wurde nichts importiert.</translation>
        </message>
        <message>
            <source>Could not clear the calendar sync links. Nothing was changed.</source>
            <translation>Die Kalender-Synchronisierungsverknüpfungen konnten nicht gelöscht werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Could not record the calendar links. Nothing was uploaded.</source>
            <translation>Die Kalenderverknüpfungen konnten nicht gespeichert werden. Es wurde nichts hochgeladen.</translation>
        </message>
    </context>
    <context>
        <name>CalendarSyncSettings</name>
        <message>
            <source>The file %1 cannot be written.</source>
            <translation>Die Datei %1 kann nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>The file %1 is malformed.</source>
            <translation>Die Datei %1 ist fehlerhaft.</translation>
        </message>
        <message>
            <source>No system keyring is available, so Larkspan keeps the calendar secrets and sign-ins only until it is closed.</source>
            <translation>Es ist kein Schlüsselbund des Systems verfügbar; Larkspan behält die Kalender-Geheimnisse und Anmeldungen daher nur, bis es geschlossen wird.</translation>
        </message>
    </context>
    <context>
        <name>ClipboardCommands</name>
        <message>
            <source>Copied item (no children)</source>
            <translation>Eintrag kopiert (ohne Untereinträge)</translation>
        </message>
        <message>
            <source>Copied %1 item(s) as CSV</source>
            <translation>%1 Eintrag/Einträge als CSV kopiert</translation>
        </message>
        <message>
            <source>Copied %1 item(s) with columns</source>
            <translation>%1 Eintrag/Einträge mit Spalten kopiert</translation>
        </message>
        <message>
            <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
            <translation>Datei kann nicht geschrieben werden:
%1

Eine frühere Datei dieses Namens bleibt unverändert.</translation>
        </message>
        <message>
            <source>Cut Items</source>
            <translation>Einträge ausschneiden</translation>
        </message>
        <message>
            <source>Cut Items entirely from file (all Views)?</source>
            <translation>Einträge vollständig aus der Datei ausschneiden (alle Ansichten)?</translation>
        </message>
        <message>
            <source>Could not paste items. No items were pasted.</source>
            <translation>Die Einträge konnten nicht eingefügt werden. Es wurde nichts eingefügt.</translation>
        </message>
        <message>
            <source>Pasted items; skipped %1 field values without a unique compatible destination field.</source>
            <translation>Einträge eingefügt; %1 Feldwerte ohne eindeutiges passendes Zielfeld übersprungen.</translation>
        </message>
        <message>
            <source>Pasted items with column values</source>
            <translation>Einträge mit Spaltenwerten eingefügt</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Pasted %1 items from OPML</source>
            <translation>%1 Einträge aus OPML eingefügt</translation>
        </message>
    </context>
    <context>
        <name>CsvImportWizard</name>
        <message>
            <source>Import Wizard</source>
            <translation>Import-Assistent</translation>
        </message>
        <message>
            <source>&lt;b&gt;Choose the delimiter that separates your fields.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Wählen Sie das Trennzeichen, das Ihre Felder trennt.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Delimiter</source>
            <translation>Trennzeichen</translation>
        </message>
        <message>
            <source>Comma  ,</source>
            <translation>Komma  ,</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>Tabulator</translation>
        </message>
        <message>
            <source>Semicolon  ;</source>
            <translation>Semikolon  ;</translation>
        </message>
        <message>
            <source>Pipe  |</source>
            <translation>Senkrechter Strich  |</translation>
        </message>
        <message>
            <source>Fixed Width — set column breaks on next page</source>
            <translation>Feste Breite — Spaltengrenzen auf der nächsten Seite setzen</translation>
        </message>
        <message>
            <source>First row contains column headers</source>
            <translation>Erste Zeile enthält Spaltenüberschriften</translation>
        </message>
        <message>
            <source>File preview:</source>
            <translation>Dateivorschau:</translation>
        </message>
        <message>
            <source>Click to add break, double-click to delete, drag to move.  Right-click for auto-detect.</source>
            <translation>Klicken fügt eine Grenze ein, Doppelklick löscht sie, Ziehen verschiebt sie.  Rechtsklick erkennt sie automatisch.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Preview — verify your columns look correct.&lt;/b&gt;</source>
            <translation>&lt;b&gt;Vorschau — prüfen Sie, ob Ihre Spalten stimmen.&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; &amp;Zurück</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>&amp;Weiter &gt;</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>&amp;Fertig stellen</translation>
        </message>
        <message>
            <source>Column %1</source>
            <translation>Spalte %1</translation>
        </message>
    </context>
    <context>
        <name>DialogAbout</name>
        <message>
            <source>About</source>
            <translation>Info</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Mitwirkende</translation>
        </message>
        <message>
            <source>SBOM</source>
            <translation>SBOM</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>Diagnose</translation>
        </message>
        <message>
            <source>Copy &amp;Diagnostics</source>
            <translation>&amp;Diagnose kopieren</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
    </context>
    <context>
        <name>DialogAddAppt</name>
        <message>
            <source>Add Appointment</source>
            <translation>Termin hinzufügen</translation>
        </message>
        <message>
            <source>Change Date:</source>
            <translation>Datum ändern:</translation>
        </message>
        <message>
            <source>*** TIME CONFLICT ***</source>
            <translation>*** ZEITKONFLIKT ***</translation>
        </message>
        <message>
            <source>Change Time:</source>
            <translation>Uhrzeit ändern:</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Tickler...</source>
            <translation>Wiedervorlage...</translation>
        </message>
        <message>
            <source>Alarms</source>
            <translation>Alarme</translation>
        </message>
        <message>
            <source>Recur...</source>
            <translation>Wiederholung...</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>The end time must be after the start time.</source>
            <translation>Die Endzeit muss nach der Anfangszeit liegen.</translation>
        </message>
        <message>
            <source>The recurrence must end after the first appointment.</source>
            <translation>Die Wiederholung muss nach dem ersten Termin enden.</translation>
        </message>
        <message>
            <source>Every %1 days</source>
            <translation>Alle %1 Tage</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Täglich</translation>
        </message>
        <message>
            <source>Every %1 weeks: %2</source>
            <translation>Alle %1 Wochen: %2</translation>
        </message>
        <message>
            <source>Weekly: %1</source>
            <translation>Wöchentlich: %1</translation>
        </message>
        <message>
            <source>Every %1 months</source>
            <translation>Alle %1 Monate</translation>
        </message>
        <message>
            <source>Monthly</source>
            <translation>Monatlich</translation>
        </message>
        <message>
            <source>Every %1 months (by weekday)</source>
            <translation>Alle %1 Monate (nach Wochentag)</translation>
        </message>
        <message>
            <source>Monthly (by weekday)</source>
            <translation>Monatlich (nach Wochentag)</translation>
        </message>
        <message>
            <source>Every %1 months (business day)</source>
            <translation>Alle %1 Monate (Werktag)</translation>
        </message>
        <message>
            <source>Monthly (business day)</source>
            <translation>Monatlich (Werktag)</translation>
        </message>
        <message>
            <source>Every %1 years</source>
            <translation>Alle %1 Jahre</translation>
        </message>
        <message>
            <source>Yearly</source>
            <translation>Jährlich</translation>
        </message>
        <message>
            <source> until %1</source>
            <translation> bis %1</translation>
        </message>
    </context>
    <context>
        <name>DialogAddByForm</name>
        <message>
            <source>Add by Form</source>
            <translation>Mit Formular hinzufügen</translation>
        </message>
        <message>
            <source>Add a new item, specifying folders and column values.</source>
            <translation>Neuen Eintrag hinzufügen und dabei Ordner und Spaltenwerte angeben.</translation>
        </message>
        <message>
            <source>&amp;Name (Last, First):</source>
            <translation>&amp;Name (Nachname, Vorname):</translation>
        </message>
        <message>
            <source>Enter item text...</source>
            <translation>Eintragstext eingeben...</translation>
        </message>
        <message>
            <source>Click below to specify folders and column values for item</source>
            <translation>Klicken Sie unten, um Ordner und Spaltenwerte für den Eintrag anzugeben</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Hinzufügen</translation>
        </message>
        <message>
            <source>Cl&amp;ose</source>
            <translation>Schl&amp;ießen</translation>
        </message>
        <message>
            <source>Add to active View</source>
            <translation>Zur aktiven Ansicht hinzufügen</translation>
        </message>
        <message>
            <source>Based on &amp;Last</source>
            <translation>Auf &amp;letztem basierend</translation>
        </message>
        <message>
            <source>Add As S&amp;ub</source>
            <translation>Als &amp;Untereintrag hinzufügen</translation>
        </message>
        <message>
            <source>Clear Current &amp;Value</source>
            <translation>Aktuellen &amp;Wert löschen</translation>
        </message>
        <message>
            <source>Clear &amp;All Values</source>
            <translation>&amp;Alle Werte löschen</translation>
        </message>
        <message>
            <source>Add by Form: %1</source>
            <translation>Mit Formular hinzufügen: %1</translation>
        </message>
        <message>
            <source>Apply Form: %1</source>
            <translation>Formular anwenden: %1</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>&amp;Übernehmen</translation>
        </message>
        <message>
            <source>[x] Based on &amp;Last</source>
            <translation>[x] Auf &amp;letztem basierend</translation>
        </message>
        <message>
            <source>Could not add the item. Nothing was changed.</source>
            <translation>Der Eintrag konnte nicht hinzugefügt werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>An affected item is locked — unlock it first</source>
            <translation>Ein betroffener Eintrag ist gesperrt — entsperren Sie ihn zuerst</translation>
        </message>
        <message>
            <source>Could not apply the form. Nothing was changed.</source>
            <translation>Das Formular konnte nicht angewendet werden. Es wurde nichts geändert.</translation>
        </message>
    </context>
    <context>
        <name>DialogAddMulti</name>
        <message>
            <source>Add Multi-Day Appointment</source>
            <translation>Mehrtägigen Termin hinzufügen</translation>
        </message>
        <message>
            <source>Multi-day appointments are shown in the Tickler Section.</source>
            <translation>Mehrtägige Termine werden im Wiedervorlagebereich angezeigt.</translation>
        </message>
        <message>
            <source>Beginning:</source>
            <translation>Beginn:</translation>
        </message>
        <message>
            <source>Ending:</source>
            <translation>Ende:</translation>
        </message>
        <message>
            <source>Appointment Text:</source>
            <translation>Termintext:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Jump to Notes</source>
            <translation>Zu den Notizen springen</translation>
        </message>
        <message>
            <source>The ending date must not be before the beginning date.</source>
            <translation>Das Enddatum darf nicht vor dem Anfangsdatum liegen.</translation>
        </message>
    </context>
    <context>
        <name>DialogAddRelatedDate</name>
        <message>
            <source>Add Related Date</source>
            <translation>Zugehöriges Datum hinzufügen</translation>
        </message>
        <message>
            <source>Related to: &lt;b&gt;%1&lt;/b&gt;</source>
            <translation>Bezogen auf: &lt;b&gt;%1&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>e.g. Book flight, Hotel check-in</source>
            <translation>z. B. Flug buchen, Hotel einchecken</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Datum:</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>Uhrzeit:</translation>
        </message>
        <message>
            <source>9:00 AM</source>
            <translation>9:00</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>10:00 AM</source>
            <translation>10:00</translation>
        </message>
        <message>
            <source>Notes:</source>
            <translation>Notizen:</translation>
        </message>
        <message>
            <source>Transport, location, or other details</source>
            <translation>Anreise, Ort oder andere Angaben</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Edit Related Date</source>
            <translation>Zugehöriges Datum bearbeiten</translation>
        </message>
    </context>
    <context>
        <name>DialogAddTickler</name>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>1 day before</source>
            <translation>1 Tag vorher</translation>
        </message>
        <message>
            <source>2 days before</source>
            <translation>2 Tage vorher</translation>
        </message>
        <message>
            <source>3 days before</source>
            <translation>3 Tage vorher</translation>
        </message>
        <message>
            <source>5 days before</source>
            <translation>5 Tage vorher</translation>
        </message>
        <message>
            <source>1 week before</source>
            <translation>1 Woche vorher</translation>
        </message>
        <message>
            <source>2 weeks before</source>
            <translation>2 Wochen vorher</translation>
        </message>
        <message>
            <source>3 weeks before</source>
            <translation>3 Wochen vorher</translation>
        </message>
        <message>
            <source>30 days before</source>
            <translation>30 Tage vorher</translation>
        </message>
        <message>
            <source>60 days before</source>
            <translation>60 Tage vorher</translation>
        </message>
        <message>
            <source>90 days before</source>
            <translation>90 Tage vorher</translation>
        </message>
        <message>
            <source>120 days before</source>
            <translation>120 Tage vorher</translation>
        </message>
        <message>
            <source>Until marked Done</source>
            <translation>Bis als erledigt markiert</translation>
        </message>
        <message>
            <source>1 day after</source>
            <translation>1 Tag danach</translation>
        </message>
        <message>
            <source>2 days after</source>
            <translation>2 Tage danach</translation>
        </message>
        <message>
            <source>3 days after</source>
            <translation>3 Tage danach</translation>
        </message>
        <message>
            <source>5 days after</source>
            <translation>5 Tage danach</translation>
        </message>
        <message>
            <source>1 week after</source>
            <translation>1 Woche danach</translation>
        </message>
        <message>
            <source>2 weeks after</source>
            <translation>2 Wochen danach</translation>
        </message>
        <message>
            <source>3 weeks after</source>
            <translation>3 Wochen danach</translation>
        </message>
        <message>
            <source>30 days after</source>
            <translation>30 Tage danach</translation>
        </message>
        <message>
            <source>60 days after</source>
            <translation>60 Tage danach</translation>
        </message>
        <message>
            <source>90 days after</source>
            <translation>90 Tage danach</translation>
        </message>
        <message>
            <source>120 days after</source>
            <translation>120 Tage danach</translation>
        </message>
        <message>
            <source>Add Tickler Item</source>
            <translation>Wiedervorlage hinzufügen</translation>
        </message>
        <message>
            <source>Add Tickler For:</source>
            <translation>Wiedervorlage für:</translation>
        </message>
        <message>
            <source>Tickler Text</source>
            <translation>Wiedervorlagetext</translation>
        </message>
        <message>
            <source>Advance Warning:</source>
            <translation>Vorwarnung:</translation>
        </message>
        <message>
            <source>(Begin showing in Calendar)</source>
            <translation>(Ab dann im Kalender anzeigen)</translation>
        </message>
        <message>
            <source>Carry Forward:</source>
            <translation>Übertragen:</translation>
        </message>
        <message>
            <source>Type of Tickler (Add to which Folder ):</source>
            <translation>Art der Wiedervorlage (in welchen Ordner):</translation>
        </message>
        <message>
            <source>Item's Calendar Tickler Options</source>
            <translation>Wiedervorlage-Optionen des Eintrags</translation>
        </message>
        <message>
            <source>Tickler Date:</source>
            <translation>Wiedervorlagedatum:</translation>
        </message>
    </context>
    <context>
        <name>DialogAlarmNotify</name>
        <message>
            <source>Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>&lt;b&gt;Alarm!&lt;/b&gt;</source>
            <translation>&lt;b&gt;Alarm!&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Item: %1</source>
            <translation>Eintrag: %1</translation>
        </message>
        <message>
            <source>Scheduled: %1</source>
            <translation>Geplant: %1</translation>
        </message>
        <message>
            <source>Snooze for:</source>
            <translation>Erneut erinnern in:</translation>
        </message>
        <message>
            <source>5 minutes</source>
            <translation>5 Minuten</translation>
        </message>
        <message>
            <source>10 minutes</source>
            <translation>10 Minuten</translation>
        </message>
        <message>
            <source>15 minutes</source>
            <translation>15 Minuten</translation>
        </message>
        <message>
            <source>30 minutes</source>
            <translation>30 Minuten</translation>
        </message>
        <message>
            <source>1 hour</source>
            <translation>1 Stunde</translation>
        </message>
        <message>
            <source>2 hours</source>
            <translation>2 Stunden</translation>
        </message>
        <message>
            <source>4 hours</source>
            <translation>4 Stunden</translation>
        </message>
        <message>
            <source>1 day</source>
            <translation>1 Tag</translation>
        </message>
        <message>
            <source>&amp;Dismiss</source>
            <translation>&amp;Verwerfen</translation>
        </message>
        <message>
            <source>&amp;Snooze</source>
            <translation>&amp;Schlummern</translation>
        </message>
        <message>
            <source>&amp;Go To Item</source>
            <translation>&amp;Zum Eintrag</translation>
        </message>
    </context>
    <context>
        <name>DialogArchive</name>
        <message>
            <source>Archive Appointments and Ticklers</source>
            <translation>Termine und Wiedervorlagen archivieren</translation>
        </message>
        <message>
            <source>Archive items that match:</source>
            <translation>Einträge archivieren, die zutreffen:</translation>
        </message>
        <message>
            <source>Date folder values &amp;before:</source>
            <translation>Datumswerte &amp;vor:</translation>
        </message>
        <message>
            <source>Completed (checked) &amp;items</source>
            <translation>Erledigte (abgehakte) &amp;Einträge</translation>
        </message>
        <message>
            <source>&amp;.</source>
            <translation>&amp;.</translation>
        </message>
        <message>
            <source>Archive to file:</source>
            <translation>In Datei archivieren:</translation>
        </message>
        <message>
            <source>&amp;Delete archived items from active file</source>
            <translation>Archivierte Einträge aus der aktiven Datei &amp;löschen</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Archive As</source>
            <translation>Archivieren unter</translation>
        </message>
        <message>
            <source>Larkspan Database(*.lkb);;All Files (*)</source>
            <translation>Larkspan-Datenbank(*.lkb);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Archive</source>
            <translation>Archivieren</translation>
        </message>
        <message>
            <source>Please specify a destination file.</source>
            <translation>Bitte geben Sie eine Zieldatei an.</translation>
        </message>
    </context>
    <context>
        <name>DialogCalcSum</name>
        <message>
            <source>Calculate Sum</source>
            <translation>Summe berechnen</translation>
        </message>
        <message>
            <source>Items to Calculate:</source>
            <translation>Zu berechnende Einträge:</translation>
        </message>
        <message>
            <source>Selected items only</source>
            <translation>Nur ausgewählte Einträge</translation>
        </message>
        <message>
            <source>All items in view</source>
            <translation>Alle Einträge der Ansicht</translation>
        </message>
        <message>
            <source>All items in opened file</source>
            <translation>Alle Einträge der geöffneten Datei</translation>
        </message>
        <message>
            <source>Type of sum:</source>
            <translation>Art der Summe:</translation>
        </message>
        <message>
            <source>Sum the value of</source>
            <translation>Summiere den Wert von</translation>
        </message>
        <message>
            <source>for each item</source>
            <translation>für jeden Eintrag</translation>
        </message>
        <message>
            <source>For each item, multiply then add up the results</source>
            <translation>Für jeden Eintrag multiplizieren, dann die Ergebnisse addieren</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>&lt;b&gt;Hints:&lt;/b&gt;&lt;ul style='margin-top:2px; margin-bottom:2px;'&gt;&lt;li&gt;Checkmark columns produce a count.&lt;/li&gt;&lt;li&gt;Appointment and Date columns add up hours and minutes.&lt;/li&gt;&lt;li&gt;Other columns (e.g., popup and text) add up only actual numeric values.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;b&gt;Hinweise:&lt;/b&gt;&lt;ul style='margin-top:2px; margin-bottom:2px;'&gt;&lt;li&gt;Häkchenspalten ergeben eine Anzahl.&lt;/li&gt;&lt;li&gt;Termin- und Datumsspalten summieren Stunden und Minuten.&lt;/li&gt;&lt;li&gt;Andere Spalten (z. B. Auswahl und Text) summieren nur echte Zahlenwerte.&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Ergebnis:</translation>
        </message>
        <message>
            <source>Add "Totals" line to view (e.g., for printing)</source>
            <translation>Zeile "Summen" zur Ansicht hinzufügen (z. B. zum Drucken)</translation>
        </message>
        <message>
            <source>(You may delete this item at any time)</source>
            <translation>(Sie können diesen Eintrag jederzeit löschen)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>C&amp;alculate</source>
            <translation>&amp;Berechnen</translation>
        </message>
        <message>
            <source>No columns</source>
            <translation>Keine Spalten</translation>
        </message>
        <message>
            <source>No items</source>
            <translation>Keine Einträge</translation>
        </message>
        <message>
            <source>the view</source>
            <translation>die Ansicht</translation>
        </message>
        <message>
            <source>Sum of '%1' is %2.</source>
            <translation>Die Summe von '%1' ist %2.</translation>
        </message>
        <message>
            <source>Could not add the totals item. Nothing was changed.</source>
            <translation>Der Summeneintrag konnte nicht hinzugefügt werden. Es wurde nichts geändert.</translation>
        </message>
    </context>
    <context>
        <name>DialogCalendarSync</name>
        <message>
            <source>Sync Calendar</source>
            <translation>Kalender synchronisieren</translation>
        </message>
        <message>
            <source>Google Calendar</source>
            <translation>Google Kalender</translation>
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
            <translation>Hauptkalender</translation>
        </message>
        <message>
            <source>Provider:</source>
            <translation>Anbieter:</translation>
        </message>
        <message>
            <source>Google calendar:</source>
            <translation>Google-Kalender:</translation>
        </message>
        <message>
            <source>Sync Direction</source>
            <translation>Synchronisierungsrichtung</translation>
        </message>
        <message>
            <source>Download from provider</source>
            <translation>Vom Anbieter herunterladen</translation>
        </message>
        <message>
            <source>Upload to provider</source>
            <translation>Zum Anbieter hochladen</translation>
        </message>
        <message>
            <source>Two-way sync</source>
            <translation>In beide Richtungen</translation>
        </message>
        <message>
            <source>Next 7 days</source>
            <translation>Nächste 7 Tage</translation>
        </message>
        <message>
            <source>Next 30 days</source>
            <translation>Nächste 30 Tage</translation>
        </message>
        <message>
            <source>Next 90 days</source>
            <translation>Nächste 90 Tage</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>Dieser Monat</translation>
        </message>
        <message>
            <source>All future events</source>
            <translation>Alle künftigen Termine</translation>
        </message>
        <message>
            <source>Date range:</source>
            <translation>Zeitraum:</translation>
        </message>
        <message>
            <source>Run automatically while this file is open</source>
            <translation>Automatisch ausführen, solange diese Datei geöffnet ist</translation>
        </message>
        <message>
            <source> minutes</source>
            <translation> Minuten</translation>
        </message>
        <message>
            <source>Every:</source>
            <translation>Alle:</translation>
        </message>
        <message>
            <source>&amp;Sync</source>
            <translation>&amp;Synchronisieren</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source> (primary)</source>
            <translation> (Haupt)</translation>
        </message>
        <message>
            <source> (read-only)</source>
            <translation> (schreibgeschützt)</translation>
        </message>
    </context>
    <context>
        <name>DialogCharacterFormat</name>
        <message>
            <source>Character</source>
            <translation>Zeichen</translation>
        </message>
        <message>
            <source>&amp;Font:</source>
            <translation>&amp;Schriftart:</translation>
        </message>
        <message>
            <source>Font St&amp;yle:</source>
            <translation>Schrift&amp;schnitt:</translation>
        </message>
        <message>
            <source>&amp;Size:</source>
            <translation>&amp;Größe:</translation>
        </message>
        <message>
            <source>&amp;Writing System:</source>
            <translation>Schrift&amp;system:</translation>
        </message>
        <message>
            <source>Any</source>
            <translation>Beliebig</translation>
        </message>
        <message>
            <source>Effects</source>
            <translation>Effekte</translation>
        </message>
        <message>
            <source>&amp;Underline</source>
            <translation>&amp;Unterstrichen</translation>
        </message>
        <message>
            <source>Stri&amp;keout</source>
            <translation>&amp;Durchgestrichen</translation>
        </message>
        <message>
            <source>Su&amp;perscript</source>
            <translation>&amp;Hochgestellt</translation>
        </message>
        <message>
            <source>Su&amp;bscript</source>
            <translation>&amp;Tiefgestellt</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>Farbe:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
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
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Font Color</source>
            <translation>Schriftfarbe</translation>
        </message>
    </context>
    <context>
        <name>DialogCompact</name>
        <message>
            <source>Compact Database</source>
            <translation>Datenbank komprimieren</translation>
        </message>
        <message>
            <source>Current size: %1 KB</source>
            <translation>Aktuelle Größe: %1 KB</translation>
        </message>
        <message>
            <source>&amp;Vacuum (reclaim unused space)</source>
            <translation>&amp;Bereinigen (ungenutzten Platz freigeben)</translation>
        </message>
        <message>
            <source>&amp;Rebuild indexes</source>
            <translation>&amp;Indizes neu aufbauen</translation>
        </message>
        <message>
            <source>C&amp;ompact</source>
            <translation>&amp;Komprimieren</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>Protokoll leeren</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>DialogCopyNotepads</name>
        <message>
            <source>Copy Notepads</source>
            <translation>Notizblöcke kopieren</translation>
        </message>
        <message>
            <source>Select notepad views to copy.</source>
            <translation>Zu kopierende Notizblockansichten auswählen.</translation>
        </message>
        <message>
            <source>Copy Items Also</source>
            <translation>Auch Einträge kopieren</translation>
        </message>
        <message>
            <source>Select file to receive the copied notepad views.</source>
            <translation>Datei auswählen, die die kopierten Notizblockansichten erhält.</translation>
        </message>
        <message>
            <source>&amp;.</source>
            <translation>&amp;.</translation>
        </message>
        <message>
            <source>&lt; Back</source>
            <translation>&lt; Zurück</translation>
        </message>
        <message>
            <source>Next &gt;</source>
            <translation>Weiter &gt;</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>Fertig stellen</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Select Destination File</source>
            <translation>Zieldatei auswählen</translation>
        </message>
        <message>
            <source>Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)</source>
            <translation>Larkspan-Datenbank(*.lkb);;Larkspan-Vorlage (*.lkt);;Alle Dateien (*)</translation>
        </message>
    </context>
    <context>
        <name>DialogCreateAlarm</name>
        <message>
            <source>Create an Alarm</source>
            <translation>Alarm erstellen</translation>
        </message>
        <message>
            <source>Attach alarm to selected Item</source>
            <translation>Alarm an den ausgewählten Eintrag anhängen</translation>
        </message>
        <message>
            <source>Alarm
Text:</source>
            <translation>Alarm-
Text:</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>Datum:</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>Uhrzeit:</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Art:</translation>
        </message>
        <message>
            <source>Simple Alarm</source>
            <translation>Einfacher Alarm</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogCrossTab</name>
        <message>
            <source>Cross Tab</source>
            <translation>Kreuztabelle</translation>
        </message>
        <message>
            <source>Row folder:</source>
            <translation>Zeilenordner:</translation>
        </message>
        <message>
            <source>Col folder:</source>
            <translation>Spaltenordner:</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>Anzahl</translation>
        </message>
        <message>
            <source>Sum</source>
            <translation>Summe</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Mittelwert</translation>
        </message>
        <message>
            <source>Value folder:</source>
            <translation>Wertordner:</translation>
        </message>
        <message>
            <source>Aggregate:</source>
            <translation>Zusammenfassung:</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(keiner)</translation>
        </message>
        <message>
            <source>TOTAL</source>
            <translation>GESAMT</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s)</source>
            <translation>
                <numerusform>%n Eintrag</numerusform>
                <numerusform>%n Einträge</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>DialogCustomHolidays</name>
        <message>
            <source>Custom Holidays</source>
            <translation>Eigene Feiertage</translation>
        </message>
        <message>
            <source>Add your own fixed-date holidays to the calendar:</source>
            <translation>Fügen Sie dem Kalender eigene Feiertage mit festem Datum hinzu:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Month</source>
            <translation>Monat</translation>
        </message>
        <message>
            <source>Day</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>&amp;Hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>New Holiday</source>
            <translation>Neuer Feiertag</translation>
        </message>
    </context>
    <context>
        <name>DialogCustomizeMenu</name>
        <message>
            <source>Customize Menu</source>
            <translation>Menü anpassen</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Befehl</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Nach &amp;oben</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>Nach &amp;unten</translation>
        </message>
        <message>
            <source>&amp;Assign</source>
            <translation>&amp;Zuweisen</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>&amp;Entfernen</translation>
        </message>
        <message>
            <source>Rese&amp;t All</source>
            <translation>Alle &amp;zurücksetzen</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Ca&amp;tegory:</source>
            <translation>&amp;Kategorie:</translation>
        </message>
        <message>
            <source>C&amp;ommands:</source>
            <translation>&amp;Befehle:</translation>
        </message>
        <message>
            <source>Current &amp;Keys:</source>
            <translation>Aktuelle &amp;Tasten:</translation>
        </message>
        <message>
            <source>&amp;New shortcut key:</source>
            <translation>&amp;Neues Tastenkürzel:</translation>
        </message>
        <message>
            <source>Currently assigned to:</source>
            <translation>Derzeit zugewiesen an:</translation>
        </message>
        <message>
            <source>[Unassigned]</source>
            <translation>[Nicht zugewiesen]</translation>
        </message>
        <message>
            <source>The shortcut %1 is currently assigned to "%2".</source>
            <translation>Das Tastenkürzel %1 ist derzeit "%2" zugewiesen.</translation>
        </message>
        <message>
            <source>Do you want to reassign it?</source>
            <translation>Möchten Sie es neu zuweisen?</translation>
        </message>
        <message>
            <source>Shortcut Conflict</source>
            <translation>Tastenkürzel-Konflikt</translation>
        </message>
        <message>
            <source>Reset All Shortcuts</source>
            <translation>Alle Tastenkürzel zurücksetzen</translation>
        </message>
        <message>
            <source>Reset all keyboard shortcuts to their defaults?</source>
            <translation>Alle Tastenkürzel auf ihre Standardwerte zurücksetzen?</translation>
        </message>
    </context>
    <context>
        <name>DialogDateFormat</name>
        <message>
            <source>Date/Time Stamp Format</source>
            <translation>Format für Datums-/Zeitstempel</translation>
        </message>
        <message>
            <source>Custom:</source>
            <translation>Benutzerdefiniert:</translation>
        </message>
        <message>
            <source>Select a format for date/time stamps:</source>
            <translation>Format für Datums-/Zeitstempel auswählen:</translation>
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
            <translation>Notizblock bearbeiten: %1</translation>
        </message>
        <message>
            <source>System notepad — name cannot be changed.</source>
            <translation>System-Notizblock — der Name kann nicht geändert werden.</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Internal ID:</source>
            <translation>Interne ID:</translation>
        </message>
        <message>
            <source>Show in tab bar</source>
            <translation>In der Registerleiste anzeigen</translation>
        </message>
        <message>
            <source>Visible:</source>
            <translation>Sichtbar:</translation>
        </message>
        <message>
            <source>%1 [System]</source>
            <translation>%1 [System]</translation>
        </message>
        <message>
            <source>System notepad — label set is fixed.</source>
            <translation>System-Notizblock — die Beschriftungen sind fest.</translation>
        </message>
        <message>
            <source>Outline Labels:</source>
            <translation>Gliederungsbeschriftungen:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Tab Color:</source>
            <translation>Registerfarbe:</translation>
        </message>
        <message>
            <source>Choose Color</source>
            <translation>Farbe wählen</translation>
        </message>
        <message>
            <source>Background Color:</source>
            <translation>Hintergrundfarbe:</translation>
        </message>
        <message>
            <source>Grid Color:</source>
            <translation>Gitterfarbe:</translation>
        </message>
        <message>
            <source>Label Area Color:</source>
            <translation>Farbe des Beschriftungsbereichs:</translation>
        </message>
        <message>
            <source>Vertical Line Color:</source>
            <translation>Farbe der senkrechten Linien:</translation>
        </message>
        <message>
            <source>Notepad Folders:</source>
            <translation>Notizblock-Ordner:</translation>
        </message>
        <message>
            <source>Column Folders:</source>
            <translation>Spaltenordner:</translation>
        </message>
        <message>
            <source>(All Items)</source>
            <translation>(Alle Einträge)</translation>
        </message>
        <message>
            <source>(None)</source>
            <translation>(Keine)</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Not Set</source>
            <translation>Nicht gesetzt</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
    </context>
    <context>
        <name>DialogExportNotepad</name>
        <message>
            <source>Export Notepad</source>
            <translation>Notizblock exportieren</translation>
        </message>
        <message>
            <source>Items To Export:</source>
            <translation>Zu exportierende Einträge:</translation>
        </message>
        <message>
            <source>All Items in View</source>
            <translation>Alle Einträge der Ansicht</translation>
        </message>
        <message>
            <source>Selected Items</source>
            <translation>Ausgewählte Einträge</translation>
        </message>
        <message>
            <source>Selected Items &amp;&amp; Subs</source>
            <translation>Ausgewählte Einträge &amp;&amp; Untereinträge</translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>Format:</translation>
        </message>
        <message>
            <source>Larkspan to Larkspan</source>
            <translation>Larkspan nach Larkspan</translation>
        </message>
        <message>
            <source>Tab Delimited</source>
            <translation>Tabulatorgetrennt</translation>
        </message>
        <message>
            <source>Comma Delimited (CSV)</source>
            <translation>Kommagetrennt (CSV)</translation>
        </message>
        <message>
            <source>Export to file:</source>
            <translation>In Datei exportieren:</translation>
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
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Columns...</source>
            <translation>Spalten...</translation>
        </message>
        <message>
            <source>&amp;.</source>
            <translation>&amp;.</translation>
        </message>
        <message>
            <source>Export Columns</source>
            <translation>Spalten exportieren</translation>
        </message>
        <message>
            <source>Choose folders to export as columns:</source>
            <translation>Ordner wählen, die als Spalten exportiert werden:</translation>
        </message>
        <message>
            <source>Available folders:</source>
            <translation>Verfügbare Ordner:</translation>
        </message>
        <message>
            <source>Columns to export:</source>
            <translation>Zu exportierende Spalten:</translation>
        </message>
        <message>
            <source>Export to File</source>
            <translation>In Datei exportieren</translation>
        </message>
        <message>
            <source>Text Files (*.txt);;CSV Files (*.csv);;All Files (*)</source>
            <translation>Textdateien (*.txt);;CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
        </message>
    </context>
    <context>
        <name>DialogExpressionEval</name>
        <message>
            <source>Lua Files (*.lua);;All Files (*)</source>
            <translation>Lua-Dateien (*.lua);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Data Viewer</source>
            <translation>Datenbetrachter</translation>
        </message>
        <message>
            <source>Please input the expression to evaluate:</source>
            <translation>Bitte geben Sie den auszuwertenden Ausdruck ein:</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Ergebnis:</translation>
        </message>
        <message>
            <source>&amp;Load...</source>
            <translation>&amp;Laden...</translation>
        </message>
        <message>
            <source>&amp;Save...</source>
            <translation>&amp;Speichern...</translation>
        </message>
        <message>
            <source>&amp;Builder...</source>
            <translation>&amp;Baukasten...</translation>
        </message>
        <message>
            <source>&amp;Test</source>
            <translation>&amp;Testen</translation>
        </message>
        <message>
            <source>&amp;Clear</source>
            <translation>&amp;Leeren</translation>
        </message>
        <message>
            <source>Cl&amp;ose</source>
            <translation>Schl&amp;ießen</translation>
        </message>
        <message>
            <source>Lua engine not available</source>
            <translation>Lua-Engine nicht verfügbar</translation>
        </message>
        <message>
            <source>Load Lua Script</source>
            <translation>Lua-Skript laden</translation>
        </message>
        <message>
            <source>Could not read %1: %2
The script in the editor is unchanged.</source>
            <translation>%1 konnte nicht gelesen werden: %2
Das Skript im Editor ist unverändert.</translation>
        </message>
        <message>
            <source>Save Lua Script</source>
            <translation>Lua-Skript speichern</translation>
        </message>
        <message>
            <source>Could not save the script to %1: %2
The script is still in the editor; any earlier file there is unchanged.</source>
            <translation>Das Skript konnte nicht in %1 gespeichert werden: %2
Das Skript ist noch im Editor; eine frühere Datei dort bleibt unverändert.</translation>
        </message>
    </context>
    <context>
        <name>DialogFileProperties</name>
        <message>
            <source>Backups</source>
            <translation>Sicherungen</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Kennwort</translation>
        </message>
        <message>
            <source>Password protection is not available in this build yet.</source>
            <translation>Kennwortschutz ist in dieser Version noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>&amp;Set Password...</source>
            <translation>Kennwort &amp;festlegen...</translation>
        </message>
        <message>
            <source>The backup settings could not be saved.</source>
            <translation>Die Sicherungseinstellungen konnten nicht gespeichert werden.</translation>
        </message>
    </context>
    <context>
        <name>DialogFilter</name>
        <message>
            <source>New Filter</source>
            <translation>Neuer Filter</translation>
        </message>
        <message>
            <source>Filter criteria:</source>
            <translation>Filterkriterien:</translation>
        </message>
        <message>
            <source>Add &amp;Line...</source>
            <translation>&amp;Zeile hinzufügen...</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <translation>&amp;Ändern...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>Add to &amp;menu</source>
            <translation>Zum &amp;Menü hinzufügen</translation>
        </message>
        <message>
            <source>Filter name</source>
            <translation>Filtername</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogFilterLine</name>
        <message>
            <source>Filter Criteria</source>
            <translation>Filterkriterien</translation>
        </message>
        <message>
            <source>and</source>
            <translation>und</translation>
        </message>
        <message>
            <source>or</source>
            <translation>oder</translation>
        </message>
        <message>
            <source>Connector:</source>
            <translation>Verknüpfung:</translation>
        </message>
        <message>
            <source>Item Text</source>
            <translation>Eintragstext</translation>
        </message>
        <message>
            <source>Column:</source>
            <translation>Spalte:</translation>
        </message>
        <message>
            <source>Operator:</source>
            <translation>Operator:</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Value:</source>
            <translation>Wert:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogFind</name>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Suchen</translation>
        </message>
        <message>
            <source>Scope:</source>
            <translation>Bereich:</translation>
        </message>
        <message>
            <source>Current view</source>
            <translation>Aktuelle Ansicht</translation>
        </message>
        <message>
            <source>Entire File</source>
            <translation>Gesamte Datei</translation>
        </message>
        <message>
            <source>Match:</source>
            <translation>Abgleich:</translation>
        </message>
        <message>
            <source>Item text</source>
            <translation>Eintragstext</translation>
        </message>
        <message>
            <source>Selected column</source>
            <translation>Ausgewählte Spalte</translation>
        </message>
        <message>
            <source>Item text &amp;&amp; column values</source>
            <translation>Eintragstext &amp;&amp; Spaltenwerte</translation>
        </message>
        <message>
            <source>Match case</source>
            <translation>Groß-/Kleinschreibung beachten</translation>
        </message>
        <message>
            <source>Regular expression</source>
            <translation>Regulärer Ausdruck</translation>
        </message>
        <message>
            <source>And search</source>
            <translation>Und-Suche</translation>
        </message>
        <message>
            <source>Highlight search string</source>
            <translation>Suchbegriff hervorheben</translation>
        </message>
        <message>
            <source>Close dialog after collect all</source>
            <translation>Dialog nach „Alle sammeln“ schließen</translation>
        </message>
        <message>
            <source>Find Items Matching Filter:</source>
            <translation>Einträge suchen, die dem Filter entsprechen:</translation>
        </message>
        <message>
            <source>&lt;none&gt;</source>
            <translation>&lt;keiner&gt;</translation>
        </message>
        <message>
            <source>Actions:</source>
            <translation>Aktionen:</translation>
        </message>
        <message>
            <source>Find Next</source>
            <translation>Weitersuchen</translation>
        </message>
        <message>
            <source>Select All in View</source>
            <translation>Alle in der Ansicht auswählen</translation>
        </message>
        <message>
            <source>Copy to "Search Results" view:</source>
            <translation>In die Ansicht "Suchergebnisse" kopieren:</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Append</source>
            <translation>Anhängen</translation>
        </message>
        <message>
            <source>Text not found.</source>
            <translation>Text nicht gefunden.</translation>
        </message>
    </context>
    <context>
        <name>DialogFindFolder</name>
        <message>
            <source>Find Folder</source>
            <translation>Ordner suchen</translation>
        </message>
        <message>
            <source>F&amp;ind:</source>
            <translation>&amp;Suchen:</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Suchen</translation>
        </message>
        <message>
            <source>&amp;Match case</source>
            <translation>&amp;Groß-/Kleinschreibung</translation>
        </message>
        <message>
            <source>&amp;Whole words</source>
            <translation>Nur &amp;ganze Wörter</translation>
        </message>
    </context>
    <context>
        <name>DialogFindReplace</name>
        <message>
            <source>Find and Replace</source>
            <translation>Suchen und Ersetzen</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>&amp;Suchen</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>&amp;Ersetzen</translation>
        </message>
        <message>
            <source>Repl &amp;All</source>
            <translation>&amp;Alle ersetzen</translation>
        </message>
        <message>
            <source>Find:</source>
            <translation>Suchen:</translation>
        </message>
        <message>
            <source>Replace:</source>
            <translation>Ersetzen:</translation>
        </message>
        <message>
            <source>Current view</source>
            <translation>Aktuelle Ansicht</translation>
        </message>
        <message>
            <source>Entire File</source>
            <translation>Gesamte Datei</translation>
        </message>
        <message>
            <source>Scope:</source>
            <translation>Bereich:</translation>
        </message>
        <message>
            <source>Item text</source>
            <translation>Eintragstext</translation>
        </message>
        <message>
            <source>Selected column</source>
            <translation>Ausgewählte Spalte</translation>
        </message>
        <message>
            <source>Item text &amp;&amp; column values</source>
            <translation>Eintragstext &amp;&amp; Spaltenwerte</translation>
        </message>
        <message>
            <source>Match:</source>
            <translation>Abgleich:</translation>
        </message>
        <message>
            <source>Regular expression</source>
            <translation>Regulärer Ausdruck</translation>
        </message>
        <message>
            <source>Find Items Matching Filter:</source>
            <translation>Einträge suchen, die dem Filter entsprechen:</translation>
        </message>
        <message>
            <source>&lt;none&gt;</source>
            <translation>&lt;keiner&gt;</translation>
        </message>
        <message>
            <source>Text not found.</source>
            <translation>Text nicht gefunden.</translation>
        </message>
        <message>
            <source>Invalid regular expression.</source>
            <translation>Ungültiger regulärer Ausdruck.</translation>
        </message>
        <message>
            <source>Could not replace the text. Nothing was changed.</source>
            <translation>Der Text konnte nicht ersetzt werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Replaced %1 occurrence(s).</source>
            <translation>%1 Vorkommen ersetzt.</translation>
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
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Add &gt;&gt;</source>
            <translation>Hinzufügen &gt;&gt;</translation>
        </message>
        <message>
            <source>&lt;&lt; Remove</source>
            <translation>&lt;&lt; Entfernen</translation>
        </message>
        <message>
            <source>Reorder</source>
            <translation>Neu ordnen</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Auf</translation>
        </message>
        <message>
            <source>Dn</source>
            <translation>Ab</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
    </context>
    <context>
        <name>DialogFolderProperties</name>
        <message>
            <source>Checkmark / Text / Date</source>
            <translation>Häkchen / Text / Datum</translation>
        </message>
        <message>
            <source>Subfolder of</source>
            <translation>Unterordner von</translation>
        </message>
        <message>
            <source>&lt;b&gt;%1&lt;/b&gt; containing item</source>
            <translation>Eintrag, der &lt;b&gt;%1&lt;/b&gt; enthält</translation>
        </message>
        <message>
            <source>Cell displays:</source>
            <translation>Zelle zeigt:</translation>
        </message>
        <message>
            <source>&lt;None&gt;</source>
            <translation>&lt;Keine&gt;</translation>
        </message>
        <message>
            <source>&lt;Self&gt;</source>
            <translation>&lt;Selbst&gt;</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Lila</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>Orange</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Grau</translation>
        </message>
    </context>
    <context>
        <name>DialogGlobalRules</name>
        <message>
            <source>Script Workspace</source>
            <translation>Skript-Arbeitsbereich</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Could not save the global rules. The previous rules were kept.</source>
            <translation>Die globalen Regeln konnten nicht gespeichert werden. Die bisherigen Regeln bleiben erhalten.</translation>
        </message>
    </context>
    <context>
        <name>DialogGoToDate</name>
        <message>
            <source>Go to Date</source>
            <translation>Gehe zu Datum</translation>
        </message>
    </context>
    <context>
        <name>DialogGoogleOAuth</name>
        <message>
            <source>Calendar Login Settings</source>
            <translation>Anmeldeeinstellungen für Kalender</translation>
        </message>
        <message>
            <source>Enter calendar provider login settings.</source>
            <translation>Anmeldeeinstellungen des Kalenderanbieters eingeben.</translation>
        </message>
        <message>
            <source>Google</source>
            <translation>Google</translation>
        </message>
        <message>
            <source>Client ID:</source>
            <translation>Client-ID:</translation>
        </message>
        <message>
            <source>Client secret:</source>
            <translation>Client-Geheimnis:</translation>
        </message>
        <message>
            <source>Redirect URI:</source>
            <translation>Weiterleitungs-URI:</translation>
        </message>
        <message>
            <source>Authorized JavaScript origin:</source>
            <translation>Autorisierter JavaScript-Ursprung:</translation>
        </message>
        <message>
            <source>Office 365</source>
            <translation>Office 365</translation>
        </message>
        <message>
            <source>Use an Azure App Registration with Microsoft Graph Calendar permissions.</source>
            <translation>Verwenden Sie eine Azure-App-Registrierung mit Kalenderberechtigungen für Microsoft Graph.</translation>
        </message>
        <message>
            <source>Application/client ID:</source>
            <translation>Anwendungs-/Client-ID:</translation>
        </message>
        <message>
            <source>Apple iCloud</source>
            <translation>Apple iCloud</translation>
        </message>
        <message>
            <source>iCloud Calendar uses CalDAV and requires an Apple app-specific password.</source>
            <translation>iCloud-Kalender verwendet CalDAV und erfordert ein app-spezifisches Apple-Kennwort.</translation>
        </message>
        <message>
            <source>Apple ID:</source>
            <translation>Apple-ID:</translation>
        </message>
        <message>
            <source>App-specific password:</source>
            <translation>App-spezifisches Kennwort:</translation>
        </message>
        <message>
            <source>CalDAV server:</source>
            <translation>CalDAV-Server:</translation>
        </message>
        <message>
            <source>Show secrets/passwords</source>
            <translation>Geheimnisse/Kennwörter anzeigen</translation>
        </message>
        <message>
            <source>Clear Calendar Sync &amp;Links...</source>
            <translation>Kalender-Synchronisierungs&amp;verknüpfungen löschen...</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
    </context>
    <context>
        <name>DialogHeaderFooter</name>
        <message>
            <source>Header and Footer</source>
            <translation>Kopf- und Fußzeile</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Text:</translation>
        </message>
        <message>
            <source>Font:</source>
            <translation>Schriftart:</translation>
        </message>
        <message>
            <source>Page Header</source>
            <translation>Kopfzeile</translation>
        </message>
        <message>
            <source>Page Footer</source>
            <translation>Fußzeile</translation>
        </message>
        <message>
            <source>Print Date in Footer</source>
            <translation>Druckdatum in der Fußzeile</translation>
        </message>
        <message>
            <source>Page Number in Footer</source>
            <translation>Seitenzahl in der Fußzeile</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogImportLaunch</name>
        <message>
            <source>Import Launch Tools from Registry</source>
            <translation>Startwerkzeuge aus der Registrierung importieren</translation>
        </message>
        <message>
            <source>Select which Ecco Pro launch tools to import:</source>
            <translation>Zu importierende Ecco-Pro-Startwerkzeuge auswählen:</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>&amp;Importieren</translation>
        </message>
        <message>
            <source>Import from Registry</source>
            <translation>Aus der Registrierung importieren</translation>
        </message>
        <message>
            <source>No Ecco Pro launch tools found in the registry.

Looked in:%1</source>
            <translation>In der Registrierung wurden keine Ecco-Pro-Startwerkzeuge gefunden.

Gesucht in:%1</translation>
        </message>
    </context>
    <context>
        <name>DialogInsertColumn</name>
        <message>
            <source>Insert Column</source>
            <translation>Spalte einfügen</translation>
        </message>
        <message>
            <source>Select a folder to add as a column:</source>
            <translation>Ordner auswählen, der als Spalte hinzugefügt wird:</translation>
        </message>
        <message>
            <source>Insert Column (%1 selected)</source>
            <translation>Spalte einfügen (%1 ausgewählt)</translation>
        </message>
    </context>
    <context>
        <name>DialogItemNotAFile</name>
        <message>
            <source>Selected Item Not a File</source>
            <translation>Ausgewählter Eintrag ist keine Datei</translation>
        </message>
        <message>
            <source>Selected Item's text is not a file name.
Choose a file to run:</source>
            <translation>Der Text des ausgewählten Eintrags ist kein Dateiname.
Wählen Sie eine auszuführende Datei:</translation>
        </message>
        <message>
            <source>&amp;Replace item text with file name</source>
            <translation>Eintragstext durch Dateinamen &amp;ersetzen</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>&amp;Durchsuchen...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Choose a file to run</source>
            <translation>Auszuführende Datei wählen</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
    </context>
    <context>
        <name>DialogLaunchTool</name>
        <message>
            <source>Define Launchable Tool</source>
            <translation>Startwerkzeug festlegen</translation>
        </message>
        <message>
            <source>Tool Name:</source>
            <translation>Werkzeugname:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Command:</source>
            <translation>Befehl:</translation>
        </message>
        <message>
            <source>&amp;.</source>
            <translation>&amp;.</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Launch as:</source>
            <translation>Starten als:</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>Programm</translation>
        </message>
        <message>
            <source>Document</source>
            <translation>Dokument</translation>
        </message>
        <message>
            <source>Tool Available</source>
            <translation>Werkzeug verfügbar</translation>
        </message>
        <message>
            <source>Always</source>
            <translation>Immer</translation>
        </message>
        <message>
            <source>Based on folder</source>
            <translation>Je nach Ordner</translation>
        </message>
        <message>
            <source>Prefix:</source>
            <translation>Präfix:</translation>
        </message>
        <message>
            <source>Suffix:</source>
            <translation>Suffix:</translation>
        </message>
        <message>
            <source>Contains:</source>
            <translation>Enthält:</translation>
        </message>
        <message>
            <source>Check Parent Item Values Also</source>
            <translation>Auch Werte des übergeordneten Eintrags prüfen</translation>
        </message>
        <message>
            <source>Don't Launch Tool On Double Click</source>
            <translation>Werkzeug nicht per Doppelklick starten</translation>
        </message>
        <message>
            <source>Toolbar Icon</source>
            <translation>Symbolleisten-Symbol</translation>
        </message>
        <message>
            <source>Use default icons</source>
            <translation>Standardsymbole verwenden</translation>
        </message>
        <message>
            <source>Use icons in file</source>
            <translation>Symbole der Datei verwenden</translation>
        </message>
        <message>
            <source>Choose Icon File...</source>
            <translation>Symboldatei wählen...</translation>
        </message>
        <message>
            <source>Select File</source>
            <translation>Datei auswählen</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Choose Icon File</source>
            <translation>Symboldatei wählen</translation>
        </message>
        <message>
            <source>Icon Files (*.ico *.bmp *.png);;All Files (*)</source>
            <translation>Symboldateien (*.ico *.bmp *.png);;Alle Dateien (*)</translation>
        </message>
    </context>
    <context>
        <name>DialogManageList</name>
        <message>
            <source>&amp;Rename:</source>
            <translation>&amp;Umbenennen:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>&amp;Neu...</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <translation>&amp;Bearbeiten...</translation>
        </message>
        <message>
            <source>De&amp;lete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>Reorder</source>
            <translation>Neu ordnen</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>Nach &amp;oben</translation>
        </message>
        <message>
            <source>&amp;Dn</source>
            <translation>Nach &amp;unten</translation>
        </message>
        <message>
            <source>%1 (System)</source>
            <translation>%1 (System)</translation>
        </message>
    </context>
    <context>
        <name>DialogMergeValues</name>
        <message>
            <source>&amp;Empty</source>
            <translation>&amp;Leeren</translation>
        </message>
        <message>
            <source>Co&amp;py</source>
            <translation>&amp;Kopieren</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>&amp;Verschieben</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>&amp;Von:</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>&amp;Nach:</translation>
        </message>
        <message>
            <source>&amp;Replace existing values</source>
            <translation>Vorhandene Werte &amp;ersetzen</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogMessage</name>
        <message>
            <source>Don't show this alert again</source>
            <translation>Diesen Hinweis nicht mehr anzeigen</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Yes</source>
            <translation>&amp;Ja</translation>
        </message>
        <message>
            <source>&amp;No</source>
            <translation>&amp;Nein</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogMoveColumn</name>
        <message>
            <source>Move Column</source>
            <translation>Spalte verschieben</translation>
        </message>
        <message>
            <source>← Left</source>
            <translation>← Links</translation>
        </message>
        <message>
            <source>Right →</source>
            <translation>Rechts →</translation>
        </message>
        <message>
            <source>To avoid this dialog, drag column headings with the mouse.</source>
            <translation>Um diesen Dialog zu vermeiden, ziehen Sie Spaltenköpfe mit der Maus.</translation>
        </message>
    </context>
    <context>
        <name>DialogMoveDates</name>
        <message>
            <source>Move Items' Dates</source>
            <translation>Daten der Einträge verschieben</translation>
        </message>
        <message>
            <source>For all selected Items, move all dates forward or
backward:</source>
            <translation>Alle Daten der ausgewählten Einträge vorwärts oder
rückwärts verschieben:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Addiere</translation>
        </message>
        <message>
            <source>days to each date</source>
            <translation>Tage zu jedem Datum</translation>
        </message>
        <message>
            <source>(Negative numbers are permitted)</source>
            <translation>(Negative Zahlen sind erlaubt)</translation>
        </message>
        <message>
            <source>Count business days only</source>
            <translation>Nur Werktage zählen</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogMruManage</name>
        <message>
            <source>Manage Recent Files, Favorites and Startup</source>
            <translation>Zuletzt geöffnete Dateien, Favoriten und Start verwalten</translation>
        </message>
        <message>
            <source>Recent &amp; Favorites</source>
            <translation>Zuletzt geöffnet &amp; Favoriten</translation>
        </message>
        <message>
            <source>Startup</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Add...</source>
            <translation>Hinzufügen...</translation>
        </message>
        <message>
            <source>Add to Recent</source>
            <translation>Zu „Zuletzt geöffnet“ hinzufügen</translation>
        </message>
        <message>
            <source>Add to Favorites</source>
            <translation>Zu Favoriten hinzufügen</translation>
        </message>
        <message>
            <source>On Startup</source>
            <translation>Beim Start</translation>
        </message>
        <message>
            <source>Do nothing</source>
            <translation>Nichts tun</translation>
        </message>
        <message>
            <source>Open last file</source>
            <translation>Letzte Datei öffnen</translation>
        </message>
        <message>
            <source>Restore all active files</source>
            <translation>Alle aktiven Dateien wiederherstellen</translation>
        </message>
        <message>
            <source>Open selected files</source>
            <translation>Ausgewählte Dateien öffnen</translation>
        </message>
        <message>
            <source>Files that will open:</source>
            <translation>Dateien, die geöffnet werden:</translation>
        </message>
        <message>
            <source>Files to open on startup:</source>
            <translation>Beim Start zu öffnende Dateien:</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Reorder</source>
            <translation>Neu ordnen</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>Auf</translation>
        </message>
        <message>
            <source>Dn</source>
            <translation>Ab</translation>
        </message>
        <message>
            <source>* Changes take effect on next startup</source>
            <translation>* Änderungen werden beim nächsten Start wirksam</translation>
        </message>
        <message>
            <source>Add Startup File</source>
            <translation>Startdatei hinzufügen</translation>
        </message>
        <message>
            <source>(no recent files)</source>
            <translation>(keine zuletzt geöffneten Dateien)</translation>
        </message>
        <message>
            <source>(no active files saved yet)</source>
            <translation>(noch keine aktiven Dateien gespeichert)</translation>
        </message>
    </context>
    <context>
        <name>DialogNamedAlarm</name>
        <message>
            <source>Edit Named Alarm</source>
            <translation>Benannten Alarm bearbeiten</translation>
        </message>
        <message>
            <source>Rename:</source>
            <translation>Umbenennen:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Invoke Alarm at time of event</source>
            <translation>Alarm zum Zeitpunkt des Ereignisses auslösen</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Additional Alarms before event:</source>
            <translation>Zusätzliche Alarme vor dem Ereignis:</translation>
        </message>
        <message>
            <source>Options &gt;&gt;</source>
            <translation>Optionen &gt;&gt;</translation>
        </message>
        <message>
            <source>Follow-Up Alarms after event:</source>
            <translation>Folgealarme nach dem Ereignis:</translation>
        </message>
        <message>
            <source>Dialog Message:</source>
            <translation>Dialogmeldung:</translation>
        </message>
        <message>
            <source>Play Sound:</source>
            <translation>Klang abspielen:</translation>
        </message>
        <message>
            <source>Launch Document/.Bat File:</source>
            <translation>Dokument/.Bat-Datei starten:</translation>
        </message>
        <message>
            <source>Confirm Before Launch</source>
            <translation>Vor dem Start bestätigen</translation>
        </message>
        <message>
            <source>Options &lt;&lt;</source>
            <translation>Optionen &lt;&lt;</translation>
        </message>
        <message>
            <source>Select Sound File</source>
            <translation>Klangdatei auswählen</translation>
        </message>
        <message>
            <source>Sound Files (*.wav *.mp3);;All Files (*)</source>
            <translation>Klangdateien (*.wav *.mp3);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Select File</source>
            <translation>Datei auswählen</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
    </context>
    <context>
        <name>DialogNewGantt</name>
        <message>
            <source>Dk Red</source>
            <translation>Dunkelrot</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Dk Blue</source>
            <translation>Dunkelblau</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Dk Green</source>
            <translation>Dunkelgrün</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Dk Cyan</source>
            <translation>Dunkelcyan</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Dk Magenta</source>
            <translation>Dunkelmagenta</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>Dk Yellow</source>
            <translation>Dunkelgelb</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>Dk Gray</source>
            <translation>Dunkelgrau</translation>
        </message>
        <message>
            <source>Lt Gray</source>
            <translation>Hellgrau</translation>
        </message>
        <message>
            <source>Create New Gantt Column</source>
            <translation>Neue Gantt-Spalte erstellen</translation>
        </message>
        <message>
            <source>Chart Range:</source>
            <translation>Diagrammzeitraum:</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Choose folders which best describe start and end of each
Gantt bar:</source>
            <translation>Ordner wählen, die Anfang und Ende jedes
Gantt-Balkens am besten beschreiben:</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Start:</source>
            <translation>Anfang:</translation>
        </message>
        <message>
            <source>End:</source>
            <translation>Ende:</translation>
        </message>
        <message>
            <source>Bar Color:</source>
            <translation>Balkenfarbe:</translation>
        </message>
        <message>
            <source>Invalid Chart Range</source>
            <translation>Ungültiger Diagrammzeitraum</translation>
        </message>
        <message>
            <source>Please enter a valid start and end date.</source>
            <translation>Bitte geben Sie ein gültiges Anfangs- und Enddatum ein.</translation>
        </message>
        <message>
            <source>The end date must be later than the start date.

Start: %1
End: %2</source>
            <translation>Das Enddatum muss nach dem Anfangsdatum liegen.

Anfang: %1
Ende: %2</translation>
        </message>
    </context>
    <context>
        <name>DialogNewLookup</name>
        <message>
            <source>New Lookup Column</source>
            <translation>Neue Auswahlspalte</translation>
        </message>
        <message>
            <source>&amp;Header:</source>
            <translation>&amp;Überschrift:</translation>
        </message>
        <message>
            <source>Use &amp;self (items in this folder)</source>
            <translation>&amp;Selbst verwenden (Einträge dieses Ordners)</translation>
        </message>
        <message>
            <source>Use &amp;other folder:</source>
            <translation>&amp;Anderen Ordner verwenden:</translation>
        </message>
        <message>
            <source>One lookup value per line</source>
            <translation>Ein Auswahlwert pro Zeile</translation>
        </message>
        <message>
            <source>Lookup values:</source>
            <translation>Auswahlwerte:</translation>
        </message>
    </context>
    <context>
        <name>DialogNewNotepad</name>
        <message>
            <source>Notepads display the items from one or more folders.</source>
            <translation>Notizblöcke zeigen die Einträge eines oder mehrerer Ordner.</translation>
        </message>
        <message>
            <source>Click on a folder to add to notepad:</source>
            <translation>Klicken Sie auf einen Ordner, um ihn dem Notizblock hinzuzufügen:</translation>
        </message>
        <message>
            <source>Folders in notepad:</source>
            <translation>Ordner im Notizblock:</translation>
        </message>
        <message>
            <source>New Notepad</source>
            <translation>Neuer Notizblock</translation>
        </message>
        <message>
            <source>&amp;Notepad Name:</source>
            <translation>Name des &amp;Notizblocks:</translation>
        </message>
        <message>
            <source>Outline &amp;Labels:</source>
            <translation>Gliederungs&amp;beschriftungen:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Op&amp;tions...</source>
            <translation>&amp;Optionen...</translation>
        </message>
        <message>
            <source>New Notepad Options</source>
            <translation>Optionen für neuen Notizblock</translation>
        </message>
        <message>
            <source>Create a new folder called "%1",
to store items typed into this notepad.</source>
            <translation>Einen neuen Ordner namens "%1" erstellen,
um die in diesen Notizblock eingegebenen Einträge zu speichern.</translation>
        </message>
        <message>
            <source>Display the items from existing folders in this notepad.</source>
            <translation>Die Einträge vorhandener Ordner in diesem Notizblock anzeigen.</translation>
        </message>
    </context>
    <context>
        <name>DialogNlpDate</name>
        <message>
            <source>Natural Date</source>
            <translation>Natürliches Datum</translation>
        </message>
        <message>
            <source>Type a date in natural language, e.g.:</source>
            <translation>Geben Sie ein Datum in natürlicher Sprache ein, z. B.:</translation>
        </message>
        <message>
            <source>e.g. Meeting with Bob next tuesday at 2pm</source>
            <translation>z. B. Treffen mit Bob nächsten Dienstag um 14 Uhr</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>Aktion</translation>
        </message>
        <message>
            <source>&amp;Navigate calendar to date</source>
            <translation>Kalender zum Datum &amp;navigieren</translation>
        </message>
        <message>
            <source>&amp;Create appointment on date</source>
            <translation>Termin am Datum &amp;erstellen</translation>
        </message>
        <message>
            <source>(no date detected)</source>
            <translation>(kein Datum erkannt)</translation>
        </message>
        <message>
            <source>Date: %1</source>
            <translation>Datum: %1</translation>
        </message>
        <message>
            <source>  •  Time: %1:%2</source>
            <translation>  •  Uhrzeit: %1:%2</translation>
        </message>
        <message>
            <source>Title: </source>
            <translation>Titel: </translation>
        </message>
    </context>
    <context>
        <name>DialogOfficeColor</name>
        <message>
            <source>More Colors...</source>
            <translation>Weitere Farben...</translation>
        </message>
        <message>
            <source>&amp;Colors:</source>
            <translation>&amp;Farben:</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>&amp;Color:</source>
            <translation>&amp;Farbe:</translation>
        </message>
        <message>
            <source>Color mo&amp;del:</source>
            <translation>Farb&amp;modell:</translation>
        </message>
        <message>
            <source>&amp;Red:</source>
            <translation>&amp;Rot:</translation>
        </message>
        <message>
            <source>&amp;Green:</source>
            <translation>&amp;Grün:</translation>
        </message>
        <message>
            <source>&amp;Blue:</source>
            <translation>&amp;Blau:</translation>
        </message>
        <message>
            <source>&amp;HTML:</source>
            <translation>&amp;HTML:</translation>
        </message>
        <message>
            <source>Pick from Screen</source>
            <translation>Vom Bildschirm aufnehmen</translation>
        </message>
        <message>
            <source>Click then drag on screen to pick a color</source>
            <translation>Klicken und über den Bildschirm ziehen, um eine Farbe aufzunehmen</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>Aktuell</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>H&amp;ue:</source>
            <translation>&amp;Farbton:</translation>
        </message>
        <message>
            <source>&amp;Sat:</source>
            <translation>&amp;Sättigung:</translation>
        </message>
        <message>
            <source>&amp;Lum:</source>
            <translation>&amp;Helligkeit:</translation>
        </message>
        <message>
            <source>Picking... (ESC to cancel)</source>
            <translation>Aufnahme... (Esc bricht ab)</translation>
        </message>
    </context>
    <context>
        <name>DialogOperationPicker</name>
        <message>
            <source>Insert Operation</source>
            <translation>Operation einfügen</translation>
        </message>
        <message>
            <source>Search operations</source>
            <translation>Operationen suchen</translation>
        </message>
        <message>
            <source>All operations</source>
            <translation>Alle Operationen</translation>
        </message>
        <message>
            <source>Show advanced API operations</source>
            <translation>Erweiterte API-Operationen anzeigen</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
    </context>
    <context>
        <name>DialogOptions</name>
        <message>
            <source>Duration %1 hr %2 min</source>
            <translation>Dauer %1 Std. %2 Min.</translation>
        </message>
        <message>
            <source>Duration %1 hours</source>
            <translation>Dauer %1 Stunden</translation>
        </message>
        <message>
            <source>English</source>
            <translation>Englisch</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Chinesisch</translation>
        </message>
        <message>
            <source>French</source>
            <translation>Französisch</translation>
        </message>
        <message>
            <source>German</source>
            <translation>Deutsch</translation>
        </message>
        <message>
            <source>Hebrew</source>
            <translation>Hebräisch</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>Japanisch</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>Koreanisch</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>Portugiesisch</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>Spanisch</translation>
        </message>
        <message>
            <source>Ukrainian</source>
            <translation>Ukrainisch</translation>
        </message>
        <message>
            <source>Off (no dictionary)</source>
            <translation>Aus (kein Wörterbuch)</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>Sicherung</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Anzeige</translation>
        </message>
        <message>
            <source>Tooltips</source>
            <translation>QuickInfos</translation>
        </message>
        <message>
            <source>Spelling</source>
            <translation>Rechtschreibung</translation>
        </message>
        <message>
            <source>Scripting</source>
            <translation>Skripte</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Farben</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>Kalender</translation>
        </message>
        <message>
            <source>PhoneBook</source>
            <translation>Telefonbuch</translation>
        </message>
        <message>
            <source>Language *</source>
            <translation>Sprache *</translation>
        </message>
        <message>
            <source>On Startup *</source>
            <translation>Beim Start *</translation>
        </message>
        <message>
            <source>Start minimized *</source>
            <translation>Minimiert starten *</translation>
        </message>
        <message>
            <source>System Tray</source>
            <translation>Infobereich</translation>
        </message>
        <message>
            <source>Show tray icon</source>
            <translation>Symbol im Infobereich anzeigen</translation>
        </message>
        <message>
            <source>Minimize to tray</source>
            <translation>In den Infobereich minimieren</translation>
        </message>
        <message>
            <source>Close to tray</source>
            <translation>In den Infobereich schließen</translation>
        </message>
        <message>
            <source>USB Mode</source>
            <translation>USB-Modus</translation>
        </message>
        <message>
            <source>Installed Mode</source>
            <translation>Installierter Modus</translation>
        </message>
        <message>
            <source>larkspan.ini detected in the application folder</source>
            <translation>larkspan.ini im Programmordner gefunden</translation>
        </message>
        <message>
            <source>Settings are stored in:</source>
            <translation>Einstellungen werden gespeichert in:</translation>
        </message>
        <message>
            <source>Open folder in Explorer</source>
            <translation>Ordner im Explorer öffnen</translation>
        </message>
        <message>
            <source>* requires restart</source>
            <translation>* erfordert Neustart</translation>
        </message>
        <message>
            <source>Backup on file close</source>
            <translation>Beim Schließen der Datei sichern</translation>
        </message>
        <message>
            <source>Auto-backup every</source>
            <translation>Automatisch sichern alle</translation>
        </message>
        <message>
            <source>Auto-backup all files every …</source>
            <translation>Alle Dateien automatisch sichern alle …</translation>
        </message>
        <message>
            <source> min</source>
            <translation> Min.</translation>
        </message>
        <message>
            <source>Keep</source>
            <translation>Behalte</translation>
        </message>
        <message>
            <source>backup(s)</source>
            <translation>Sicherung(en)</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>Statusleiste</translation>
        </message>
        <message>
            <source>Status bar date/time:</source>
            <translation>Datum/Uhrzeit der Statusleiste:</translation>
        </message>
        <message>
            <source>Lowercase (am/pm)</source>
            <translation>Kleinbuchstaben (am/pm)</translation>
        </message>
        <message>
            <source>Single letter (A/P)</source>
            <translation>Ein Buchstabe (A/P)</translation>
        </message>
        <message>
            <source>Font Menu</source>
            <translation>Schriftartenmenü</translation>
        </message>
        <message>
            <source>Arial, Times New Roman, Courier New</source>
            <translation>Arial, Times New Roman, Courier New</translation>
        </message>
        <message>
            <source>Default fonts:</source>
            <translation>Standardschriftarten:</translation>
        </message>
        <message>
            <source>Dialogs</source>
            <translation>Dialoge</translation>
        </message>
        <message>
            <source>Restore All</source>
            <translation>Alle wiederherstellen</translation>
        </message>
        <message>
            <source>%1 dialog(s) suppressed</source>
            <translation>%1 Dialog(e) unterdrückt</translation>
        </message>
        <message>
            <source>No suppressed dialogs</source>
            <translation>Keine unterdrückten Dialoge</translation>
        </message>
        <message>
            <source>Folder Tooltip</source>
            <translation>QuickInfo für Ordner</translation>
        </message>
        <message>
            <source>Notepad Tooltip</source>
            <translation>QuickInfo für Notizblöcke</translation>
        </message>
        <message>
            <source>Follow Cursor Tooltip</source>
            <translation>QuickInfo folgt dem Mauszeiger</translation>
        </message>
        <message>
            <source>Calendar Tooltip</source>
            <translation>QuickInfo im Kalender</translation>
        </message>
        <message>
            <source>Suffix</source>
            <translation>Suffix</translation>
        </message>
        <message>
            <source>Folder Type</source>
            <translation>Ordnertyp</translation>
        </message>
        <message>
            <source>Folder Item Count</source>
            <translation>Anzahl der Einträge im Ordner</translation>
        </message>
        <message>
            <source>Check spelling as you type</source>
            <translation>Rechtschreibung während der Eingabe prüfen</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <translation>Wörterbuch</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Sprache:</translation>
        </message>
        <message>
            <source>No dictionary is available for Portuguese, Ukrainian, Japanese, Korean, Hebrew or Chinese. Spell checking is turned off for those.</source>
            <translation>Für Portugiesisch, Ukrainisch, Japanisch, Koreanisch, Hebräisch und Chinesisch ist kein Wörterbuch verfügbar. Die Rechtschreibprüfung ist für diese Sprachen ausgeschaltet.</translation>
        </message>
        <message>
            <source>Script Security</source>
            <translation>Skriptsicherheit</translation>
        </message>
        <message>
            <source>Allow scripts to launch external programs (lk.start)</source>
            <translation>Skripten erlauben, externe Programme zu starten (lk.start)</translation>
        </message>
        <message>
            <source>&lt;i&gt;When off, scripts that try to run a process via &lt;b&gt;lk.start("cmd")&lt;/b&gt; are blocked. Web links (http/https/mailto) and, when this is on, programs open only after you confirm each one.&lt;br&gt;Leave this &lt;b&gt;off&lt;/b&gt; unless you trust every script in every file you open.&lt;/i&gt;</source>
            <translation>&lt;i&gt;Wenn aus, werden Skripte blockiert, die über &lt;b&gt;lk.start("cmd")&lt;/b&gt; einen Prozess ausführen wollen. Weblinks (http/https/mailto) und, wenn dies an ist, Programme öffnen sich erst, nachdem Sie jeden einzeln bestätigt haben.&lt;br&gt;Lassen Sie dies &lt;b&gt;aus&lt;/b&gt;, sofern Sie nicht jedem Skript in jeder geöffneten Datei vertrauen.&lt;/i&gt;</translation>
        </message>
        <message>
            <source>Day Hours</source>
            <translation>Tagesstunden</translation>
        </message>
        <message>
            <source>Holidays</source>
            <translation>Feiertage</translation>
        </message>
        <message>
            <source>Display Options</source>
            <translation>Anzeigeoptionen</translation>
        </message>
        <message>
            <source>Show week numbers</source>
            <translation>Kalenderwochen anzeigen</translation>
        </message>
        <message>
            <source>Show days/weeks/months left</source>
            <translation>Verbleibende Tage/Wochen/Monate anzeigen</translation>
        </message>
        <message>
            <source>Show Zodiac signs</source>
            <translation>Tierkreiszeichen anzeigen</translation>
        </message>
        <message>
            <source>Show Chinese Calendar</source>
            <translation>Chinesischen Kalender anzeigen</translation>
        </message>
        <message>
            <source>Show Chinese Zodiac</source>
            <translation>Chinesisches Tierkreiszeichen anzeigen</translation>
        </message>
        <message>
            <source>Show Islamic calendar</source>
            <translation>Islamischen Kalender anzeigen</translation>
        </message>
        <message>
            <source>Show Jewish calendar</source>
            <translation>Jüdischen Kalender anzeigen</translation>
        </message>
        <message>
            <source>Show Japanese calendar</source>
            <translation>Japanischen Kalender anzeigen</translation>
        </message>
        <message>
            <source>Start / End of Day</source>
            <translation>Beginn / Ende des Tages</translation>
        </message>
        <message>
            <source>Start Hour:</source>
            <translation>Anfangsstunde:</translation>
        </message>
        <message>
            <source>End:</source>
            <translation>Ende:</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 Min.</translation>
        </message>
        <message>
            <source>Time slot:</source>
            <translation>Zeitraster:</translation>
        </message>
        <message>
            <source>Time Duration:</source>
            <translation>Zeitdauer:</translation>
        </message>
        <message>
            <source>First Day of Week</source>
            <translation>Erster Wochentag</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>Montag</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Dienstag</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Mittwoch</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Donnerstag</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Freitag</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Samstag</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Sonntag</translation>
        </message>
        <message>
            <source>Holiday Days (weekend highlighting)</source>
            <translation>Freie Tage (Hervorhebung des Wochenendes)</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>So</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>Mo</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>Di</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>Mi</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>Do</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>Fr</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>Sa</translation>
        </message>
        <message>
            <source>(None)</source>
            <translation>(Keine)</translation>
        </message>
        <message>
            <source>Country:</source>
            <translation>Land:</translation>
        </message>
        <message>
            <source>Religious Holidays</source>
            <translation>Religiöse Feiertage</translation>
        </message>
        <message>
            <source>Christian</source>
            <translation>Christlich</translation>
        </message>
        <message>
            <source>Orthodox</source>
            <translation>Orthodox</translation>
        </message>
        <message>
            <source>Jewish</source>
            <translation>Jüdisch</translation>
        </message>
        <message>
            <source>Islamic</source>
            <translation>Islamisch</translation>
        </message>
        <message>
            <source>Hindu</source>
            <translation>Hinduistisch</translation>
        </message>
        <message>
            <source>Buddhist</source>
            <translation>Buddhistisch</translation>
        </message>
        <message>
            <source>Shinto</source>
            <translation>Shintoistisch</translation>
        </message>
        <message>
            <source>Sikh</source>
            <translation>Sikh</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>Berechnen</translation>
        </message>
        <message>
            <source>Year:</source>
            <translation>Jahr:</translation>
        </message>
        <message>
            <source>No holiday engine.</source>
            <translation>Keine Feiertagsberechnung.</translation>
        </message>
        <message>
            <source>(no country)</source>
            <translation>(kein Land)</translation>
        </message>
        <message>
            <source>Holidays for %1 — %2
</source>
            <translation>Feiertage für %1 — %2
</translation>
        </message>
        <message>
            <source>
%1 holidays total.
</source>
            <translation>
Insgesamt %1 Feiertage.
</translation>
        </message>
        <message>
            <source>(no holidays found)
</source>
            <translation>(keine Feiertage gefunden)
</translation>
        </message>
        <message>
            <source>&lt;i&gt;PhoneBook search options have been moved to&lt;br&gt;&lt;b&gt;PhoneBook Search&lt;/b&gt; (the Options button beside Search for).&lt;/i&gt;</source>
            <translation>&lt;i&gt;Die Suchoptionen des Telefonbuchs befinden sich jetzt unter&lt;br&gt;&lt;b&gt;Telefonbuchsuche&lt;/b&gt; (die Schaltfläche „Optionen“ neben „Suchen nach“).&lt;/i&gt;</translation>
        </message>
        <message>
            <source>&lt;i&gt;PhoneBook printing options have been moved to&lt;br&gt;&lt;b&gt;File &amp;gt; Print&lt;/b&gt; (when printing a PhoneBook view).&lt;/i&gt;</source>
            <translation>&lt;i&gt;Die Druckoptionen des Telefonbuchs befinden sich jetzt unter&lt;br&gt;&lt;b&gt;Datei &amp;gt; Drucken&lt;/b&gt; (beim Drucken einer Telefonbuchansicht).&lt;/i&gt;</translation>
        </message>
        <message>
            <source>Theme Colors</source>
            <translation>Designfarben</translation>
        </message>
        <message>
            <source>Background:</source>
            <translation>Hintergrund:</translation>
        </message>
        <message>
            <source>Toolbar Buttons:</source>
            <translation>Symbolleisten-Schaltflächen:</translation>
        </message>
        <message>
            <source>Borders, Hover:</source>
            <translation>Rahmen, Überfahren:</translation>
        </message>
        <message>
            <source>Active/Selected:</source>
            <translation>Aktiv/Ausgewählt:</translation>
        </message>
        <message>
            <source>Tooltip Background:</source>
            <translation>QuickInfo-Hintergrund:</translation>
        </message>
        <message>
            <source>Editor (bg):</source>
            <translation>Editor (Hg.):</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Text:</translation>
        </message>
        <message>
            <source>Disabled Text:</source>
            <translation>Deaktivierter Text:</translation>
        </message>
        <message>
            <source>Selection &amp; Chrome</source>
            <translation>Auswahl &amp; Rahmen</translation>
        </message>
        <message>
            <source>Selection (bg):</source>
            <translation>Auswahl (Hg.):</translation>
        </message>
        <message>
            <source>Selection (font):</source>
            <translation>Auswahl (Schrift):</translation>
        </message>
        <message>
            <source>Disabled Field (bg):</source>
            <translation>Deaktiviertes Feld (Hg.):</translation>
        </message>
        <message>
            <source>Drag Bar (font):</source>
            <translation>Ziehleiste (Schrift):</translation>
        </message>
        <message>
            <source>Notepad Tab Colors</source>
            <translation>Registerfarben der Notizblöcke</translation>
        </message>
        <message>
            <source>Color 1:</source>
            <translation>Farbe 1:</translation>
        </message>
        <message>
            <source>Color 2:</source>
            <translation>Farbe 2:</translation>
        </message>
        <message>
            <source>Color 3:</source>
            <translation>Farbe 3:</translation>
        </message>
        <message>
            <source>Color 4:</source>
            <translation>Farbe 4:</translation>
        </message>
        <message>
            <source>Background (bg):</source>
            <translation>Hintergrund (Hg.):</translation>
        </message>
        <message>
            <source>Day View (bg):</source>
            <translation>Tagesansicht (Hg.):</translation>
        </message>
        <message>
            <source>Tickler (bg):</source>
            <translation>Wiedervorlage (Hg.):</translation>
        </message>
        <message>
            <source>Week View (bg):</source>
            <translation>Wochenansicht (Hg.):</translation>
        </message>
        <message>
            <source>Month View (bg):</source>
            <translation>Monatsansicht (Hg.):</translation>
        </message>
        <message>
            <source>Today (bg):</source>
            <translation>Heute (Hg.):</translation>
        </message>
        <message>
            <source>Selected Day (bg):</source>
            <translation>Ausgewählter Tag (Hg.):</translation>
        </message>
        <message>
            <source>Days with Items (bg):</source>
            <translation>Tage mit Einträgen (Hg.):</translation>
        </message>
        <message>
            <source>Out-of-month (bg):</source>
            <translation>Außerhalb des Monats (Hg.):</translation>
        </message>
        <message>
            <source>Weekend (bg):</source>
            <translation>Wochenende (Hg.):</translation>
        </message>
        <message>
            <source>Weekend (font):</source>
            <translation>Wochenende (Schrift):</translation>
        </message>
        <message>
            <source>Holiday (font):</source>
            <translation>Feiertag (Schrift):</translation>
        </message>
        <message>
            <source>Current Time Marker (font):</source>
            <translation>Markierung der aktuellen Zeit (Schrift):</translation>
        </message>
        <message>
            <source>Busy Bar (font):</source>
            <translation>Belegt-Balken (Schrift):</translation>
        </message>
        <message>
            <source>On-the-Hour Line (font):</source>
            <translation>Linie zur vollen Stunde (Schrift):</translation>
        </message>
        <message>
            <source>Half-Hour Line (font):</source>
            <translation>Linie zur halben Stunde (Schrift):</translation>
        </message>
        <message>
            <source>Untimed Appointment (font):</source>
            <translation>Termin ohne Uhrzeit (Schrift):</translation>
        </message>
        <message>
            <source>Hebrew Calendar (font):</source>
            <translation>Hebräischer Kalender (Schrift):</translation>
        </message>
        <message>
            <source>Islamic Calendar (font):</source>
            <translation>Islamischer Kalender (Schrift):</translation>
        </message>
        <message>
            <source>Japanese Calendar (font):</source>
            <translation>Japanischer Kalender (Schrift):</translation>
        </message>
        <message>
            <source>Month Sidebar Bar (font):</source>
            <translation>Monats-Seitenleiste (Schrift):</translation>
        </message>
        <message>
            <source>PhoneBook (bg):</source>
            <translation>Telefonbuch (Hg.):</translation>
        </message>
        <message>
            <source>PhoneBook Card (bg):</source>
            <translation>Telefonbuchkarte (Hg.):</translation>
        </message>
        <message>
            <source>Outline / Grid</source>
            <translation>Gliederung / Gitter</translation>
        </message>
        <message>
            <source>Outline (bg):</source>
            <translation>Gliederung (Hg.):</translation>
        </message>
        <message>
            <source>Folder Tree (bg):</source>
            <translation>Ordnerbaum (Hg.):</translation>
        </message>
        <message>
            <source>List Alternate Row (bg):</source>
            <translation>Abwechselnde Listenzeile (Hg.):</translation>
        </message>
        <message>
            <source>Alert Icon (font):</source>
            <translation>Hinweissymbol (Schrift):</translation>
        </message>
        <message>
            <source>Marked Item Dot (font):</source>
            <translation>Punkt markierter Einträge (Schrift):</translation>
        </message>
        <message>
            <source>Label Separator (font):</source>
            <translation>Beschriftungstrenner (Schrift):</translation>
        </message>
        <message>
            <source>&lt;b&gt;Background&lt;/b&gt;</source>
            <translation>&lt;b&gt;Hintergrund&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt;b&gt;Foreground&lt;/b&gt;</source>
            <translation>&lt;b&gt;Vordergrund&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Reset All to Defaults</source>
            <translation>Alle auf Standard zurücksetzen</translation>
        </message>
        <message>
            <source>Choose Color</source>
            <translation>Farbe wählen</translation>
        </message>
        <message>
            <source>The language's own date and time</source>
            <translation>Datum und Uhrzeit der Sprache</translation>
        </message>
        <message>
            <source>public</source>
            <translation>gesetzlich</translation>
        </message>
        <message>
            <source>bank</source>
            <translation>Bankfeiertag</translation>
        </message>
        <message>
            <source>observance</source>
            <translation>Gedenktag</translation>
        </message>
        <message>
            <source>christian</source>
            <translation>christlich</translation>
        </message>
        <message>
            <source>orthodox</source>
            <translation>orthodox</translation>
        </message>
        <message>
            <source>jewish</source>
            <translation>jüdisch</translation>
        </message>
        <message>
            <source>islamic</source>
            <translation>islamisch</translation>
        </message>
        <message>
            <source>hindu</source>
            <translation>hinduistisch</translation>
        </message>
        <message>
            <source>buddhist</source>
            <translation>buddhistisch</translation>
        </message>
        <message>
            <source>chinese</source>
            <translation>chinesisch</translation>
        </message>
        <message>
            <source>shinto</source>
            <translation>shintoistisch</translation>
        </message>
        <message>
            <source>sikh</source>
            <translation>Sikh</translation>
        </message>
        <message>
            <source>custom</source>
            <translation>eigener</translation>
        </message>
    </context>
    <context>
        <name>DialogOutlineLabels</name>
        <message>
            <source>Level %1</source>
            <translation>Ebene %1</translation>
        </message>
        <message>
            <source>Edit Outline Labels</source>
            <translation>Gliederungsbeschriftungen bearbeiten</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Ebene</translation>
        </message>
        <message>
            <source>Prefix</source>
            <translation>Präfix</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>Beschriftung</translation>
        </message>
        <message>
            <source>Suffix</source>
            <translation>Suffix</translation>
        </message>
        <message>
            <source>Font Style</source>
            <translation>Schriftschnitt</translation>
        </message>
        <message>
            <source>Indent</source>
            <translation>Einzug</translation>
        </message>
        <message>
            <source>Cumulative</source>
            <translation>Kumulativ</translation>
        </message>
        <message>
            <source>&lt;none&gt;</source>
            <translation>&lt;keiner&gt;</translation>
        </message>
        <message>
            <source>ID:</source>
            <translation>ID:</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Sample item text</source>
            <translation>Beispieltext eines Eintrags</translation>
        </message>
        <message>
            <source>Apply this row to all levels</source>
            <translation>Diese Zeile auf alle Ebenen anwenden</translation>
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
            <translation>(Standard)</translation>
        </message>
        <message>
            <source>1. Project Kickoff</source>
            <translation>1. Projektstart</translation>
        </message>
        <message>
            <source>1.1. Goals and success metrics</source>
            <translation>1.1. Ziele und Erfolgskennzahlen</translation>
        </message>
        <message>
            <source>1.1.1. Revenue target by Q4</source>
            <translation>1.1.1. Umsatzziel bis Q4</translation>
        </message>
        <message>
            <source>1.1.1.1. Regional breakdown</source>
            <translation>1.1.1.1. Aufteilung nach Regionen</translation>
        </message>
        <message>
            <source>1.1.1.1.1. North America</source>
            <translation>1.1.1.1.1. Nordamerika</translation>
        </message>
        <message>
            <source>1.1.1.1.1.1. United States</source>
            <translation>1.1.1.1.1.1. Vereinigte Staaten</translation>
        </message>
        <message>
            <source>1.1.1.1.1.1.1. West coast</source>
            <translation>1.1.1.1.1.1.1. Westküste</translation>
        </message>
        <message>
            <source>1.1.1.1.1.1.1.1. San Francisco office</source>
            <translation>1.1.1.1.1.1.1.1. Büro San Francisco</translation>
        </message>
        <message>
            <source>1.1.1.1.1.1.1.1.1. Team leads</source>
            <translation>1.1.1.1.1.1.1.1.1. Teamleiter</translation>
        </message>
        <message>
            <source>Outline Styles</source>
            <translation>Gliederungsformate</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>Ebene</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Schriftart</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Größe</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Fett</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Kursiv</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Unterstrichen</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Level %1 Color</source>
            <translation>Farbe der Ebene %1</translation>
        </message>
    </context>
    <context>
        <name>DialogPageSetup</name>
        <message>
            <source>Letter, 8.5 x 11 in.</source>
            <translation>Letter, 8,5 x 11 Zoll</translation>
        </message>
        <message>
            <source>Legal, 8.5 x 14 in.</source>
            <translation>Legal, 8,5 x 14 Zoll</translation>
        </message>
        <message>
            <source>Tabloid, 11 x 17 in.</source>
            <translation>Tabloid, 11 x 17 Zoll</translation>
        </message>
        <message>
            <source>Ledger, 17 x 11 in.</source>
            <translation>Ledger, 17 x 11 Zoll</translation>
        </message>
        <message>
            <source>Statement, 5.5 x 8.5 in.</source>
            <translation>Statement, 5,5 x 8,5 Zoll</translation>
        </message>
        <message>
            <source>Executive, 7.25 x 10.5 in.</source>
            <translation>Executive, 7,25 x 10,5 Zoll</translation>
        </message>
        <message>
            <source>Half Letter, 5.5 x 8.5 in.</source>
            <translation>Half Letter, 5,5 x 8,5 Zoll</translation>
        </message>
        <message>
            <source>A3, 297 x 420 mm</source>
            <translation>A3, 297 x 420 mm</translation>
        </message>
        <message>
            <source>A4, 210 x 297 mm</source>
            <translation>A4, 210 x 297 mm</translation>
        </message>
        <message>
            <source>A5, 148 x 210 mm</source>
            <translation>A5, 148 x 210 mm</translation>
        </message>
        <message>
            <source>A6, 105 x 148 mm</source>
            <translation>A6, 105 x 148 mm</translation>
        </message>
        <message>
            <source>B4, 250 x 353 mm</source>
            <translation>B4, 250 x 353 mm</translation>
        </message>
        <message>
            <source>B5, 176 x 250 mm</source>
            <translation>B5, 176 x 250 mm</translation>
        </message>
        <message>
            <source>JIS B4, 257 x 364 mm</source>
            <translation>JIS B4, 257 x 364 mm</translation>
        </message>
        <message>
            <source>JIS B5, 182 x 257 mm</source>
            <translation>JIS B5, 182 x 257 mm</translation>
        </message>
        <message>
            <source>Envelope #10, 4.125 x 9.5 in.</source>
            <translation>Umschlag #10, 4,125 x 9,5 Zoll</translation>
        </message>
        <message>
            <source>Envelope #9, 3.875 x 8.875 in.</source>
            <translation>Umschlag #9, 3,875 x 8,875 Zoll</translation>
        </message>
        <message>
            <source>Envelope DL, 110 x 220 mm</source>
            <translation>Umschlag DL, 110 x 220 mm</translation>
        </message>
        <message>
            <source>Envelope C5, 162 x 229 mm</source>
            <translation>Umschlag C5, 162 x 229 mm</translation>
        </message>
        <message>
            <source>Envelope Monarch, 3.875 x 7.5 in.</source>
            <translation>Umschlag Monarch, 3,875 x 7,5 Zoll</translation>
        </message>
        <message>
            <source>Filofax Personal, 95 x 171 mm</source>
            <translation>Filofax Personal, 95 x 171 mm</translation>
        </message>
        <message>
            <source>Filofax Pocket, 81 x 120 mm</source>
            <translation>Filofax Pocket, 81 x 120 mm</translation>
        </message>
        <message>
            <source>Filofax Mini, 67 x 105 mm</source>
            <translation>Filofax Mini, 67 x 105 mm</translation>
        </message>
        <message>
            <source>Folio, 8.5 x 13 in.</source>
            <translation>Folio, 8,5 x 13 Zoll</translation>
        </message>
        <message>
            <source>Quarto, 8 x 10 in.</source>
            <translation>Quarto, 8 x 10 Zoll</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>1 x 1 (Full page)</source>
            <translation>1 x 1 (ganze Seite)</translation>
        </message>
        <message>
            <source>2 x 1 (2-up)</source>
            <translation>2 x 1 (2 pro Seite)</translation>
        </message>
        <message>
            <source>Avery 5160/5260 (1x2⅝", 30/sht)</source>
            <translation>Avery 5160/5260 (1x2⅝", 30/Blatt)</translation>
        </message>
        <message>
            <source>Avery 5161/5261 (1x4", 20/sht)</source>
            <translation>Avery 5161/5261 (1x4", 20/Blatt)</translation>
        </message>
        <message>
            <source>Avery 5162/5262 (1⅓x4", 14/sht)</source>
            <translation>Avery 5162/5262 (1⅓x4", 14/Blatt)</translation>
        </message>
        <message>
            <source>Avery 5163 Shipping (2x4", 10/sht)</source>
            <translation>Avery 5163 Versand (2x4", 10/Blatt)</translation>
        </message>
        <message>
            <source>Avery 5164 Shipping (3⅓x4", 6/sht)</source>
            <translation>Avery 5164 Versand (3⅓x4", 6/Blatt)</translation>
        </message>
        <message>
            <source>Avery 5267 Return (½x1¾", 80/sht)</source>
            <translation>Avery 5267 Absender (½x1¾", 80/Blatt)</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Seite einrichten</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Edit Settings For</source>
            <translation>Einstellungen bearbeiten für</translation>
        </message>
        <message>
            <source>Page size</source>
            <translation>Seitengröße</translation>
        </message>
        <message>
            <source>Page margins</source>
            <translation>Seitenränder</translation>
        </message>
        <message>
            <source>Print areas</source>
            <translation>Druckbereiche</translation>
        </message>
        <message>
            <source>Envelope address positions</source>
            <translation>Positionen der Umschlagadressen</translation>
        </message>
        <message>
            <source>Paper</source>
            <translation>Papier</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>Hochformat</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>Querformat</translation>
        </message>
        <message>
            <source>Enable envelope addresses</source>
            <translation>Umschlagadressen aktivieren</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Größe:</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Breite:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Höhe:</translation>
        </message>
        <message>
            <source>Orientation:</source>
            <translation>Ausrichtung:</translation>
        </message>
        <message>
            <source>Top:</source>
            <translation>Oben:</translation>
        </message>
        <message>
            <source>Left:</source>
            <translation>Links:</translation>
        </message>
        <message>
            <source>Right:</source>
            <translation>Rechts:</translation>
        </message>
        <message>
            <source>Bottom:</source>
            <translation>Unten:</translation>
        </message>
        <message>
            <source>Preset:</source>
            <translation>Vorlage:</translation>
        </message>
        <message>
            <source># Across:</source>
            <translation># nebeneinander:</translation>
        </message>
        <message>
            <source># Down:</source>
            <translation># untereinander:</translation>
        </message>
        <message>
            <source>Col. spacing:</source>
            <translation>Spaltenabstand:</translation>
        </message>
        <message>
            <source>Row spacing:</source>
            <translation>Zeilenabstand:</translation>
        </message>
        <message>
            <source>Return Address:</source>
            <translation>Absenderadresse:</translation>
        </message>
        <message>
            <source>    Offset from left:</source>
            <translation>    Abstand von links:</translation>
        </message>
        <message>
            <source>    Offset from top:</source>
            <translation>    Abstand von oben:</translation>
        </message>
        <message>
            <source>Mailing Address:</source>
            <translation>Empfängeradresse:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Width: %1 in    Height: %2 in</source>
            <translation>Breite: %1 Zoll    Höhe: %2 Zoll</translation>
        </message>
        <message>
            <source>Paper width and height must be greater than zero.</source>
            <translation>Papierbreite und -höhe müssen größer als null sein.</translation>
        </message>
        <message>
            <source>Margins cannot be negative.</source>
            <translation>Ränder dürfen nicht negativ sein.</translation>
        </message>
        <message>
            <source>Left + right margins must be less than the paper width.</source>
            <translation>Linker + rechter Rand müssen kleiner als die Papierbreite sein.</translation>
        </message>
        <message>
            <source>Top + bottom margins must be less than the paper height.</source>
            <translation>Oberer + unterer Rand müssen kleiner als die Papierhöhe sein.</translation>
        </message>
        <message>
            <source>Label spacing cannot be negative.</source>
            <translation>Der Etikettenabstand darf nicht negativ sein.</translation>
        </message>
        <message>
            <source>Please enter a name for the page setup.</source>
            <translation>Bitte geben Sie einen Namen für die Seiteneinrichtung ein.</translation>
        </message>
        <message>
            <source>No printer. Please set up a printer prior to printing a test page.</source>
            <translation>Kein Drucker. Bitte richten Sie einen Drucker ein, bevor Sie eine Testseite drucken.</translation>
        </message>
        <message>
            <source>Test page sent to %1.</source>
            <translation>Testseite an %1 gesendet.</translation>
        </message>
        <message>
            <source>Could not print the test page on %1.</source>
            <translation>Die Testseite konnte nicht auf %1 gedruckt werden.</translation>
        </message>
    </context>
    <context>
        <name>DialogPasteSpecial</name>
        <message>
            <source>Normal Paste</source>
            <translation>Normal einfügen</translation>
        </message>
        <message>
            <source>As Single Item Block</source>
            <translation>Als ein Eintragsblock</translation>
        </message>
        <message>
            <source>With Column Values (TSV)</source>
            <translation>Mit Spaltenwerten (TSV)</translation>
        </message>
        <message>
            <source>RTF Text</source>
            <translation>RTF-Text</translation>
        </message>
        <message>
            <source>RTF Text with Outline</source>
            <translation>RTF-Text mit Gliederung</translation>
        </message>
        <message>
            <source>Markdown Text</source>
            <translation>Markdown-Text</translation>
        </message>
        <message>
            <source>Markdown Text with Outline</source>
            <translation>Markdown-Text mit Gliederung</translation>
        </message>
        <message>
            <source>OPML Outline</source>
            <translation>OPML-Gliederung</translation>
        </message>
        <message>
            <source>OPML with Hierarchy</source>
            <translation>OPML mit Hierarchie</translation>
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
            <translation>Nur Text</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(keiner)</translation>
        </message>
        <message>
            <source>Paste Special</source>
            <translation>Inhalte einfügen</translation>
        </message>
        <message>
            <source>Paste as:</source>
            <translation>Einfügen als:</translation>
        </message>
        <message>
            <source>Available formats: %1</source>
            <translation>Verfügbare Formate: %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogPhoneDial</name>
        <message>
            <source>Dial / Send — %1</source>
            <translation>Wählen / Senden — %1</translation>
        </message>
        <message>
            <source>Number:</source>
            <translation>Nummer:</translation>
        </message>
        <message>
            <source>Dial (tel://)</source>
            <translation>Wählen (tel://)</translation>
        </message>
        <message>
            <source>Open default phone app via tel:// URI</source>
            <translation>Standard-Telefon-App über die tel://-URI öffnen</translation>
        </message>
        <message>
            <source>Send SMS (sms://)</source>
            <translation>SMS senden (sms://)</translation>
        </message>
        <message>
            <source>Open default SMS app via sms:// URI</source>
            <translation>Standard-SMS-App über die sms://-URI öffnen</translation>
        </message>
        <message>
            <source>Send via Twilio...</source>
            <translation>Über Twilio senden...</translation>
        </message>
        <message>
            <source>Send SMS via Twilio API (requires config)</source>
            <translation>SMS über die Twilio-API senden (erfordert Konfiguration)</translation>
        </message>
        <message>
            <source>Copy to Clipboard</source>
            <translation>In die Zwischenablage kopieren</translation>
        </message>
        <message>
            <source>Copy number to clipboard</source>
            <translation>Nummer in die Zwischenablage kopieren</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Twilio SMS</source>
            <translation>Twilio-SMS</translation>
        </message>
        <message>
            <source>Message to %1 (%2):</source>
            <translation>Nachricht an %1 (%2):</translation>
        </message>
        <message>
            <source>Twilio SMS requires API keys — configure in Tools &gt; Options &gt; Online APIs</source>
            <translation>Twilio-SMS erfordert API-Schlüssel — unter Extras &gt; Optionen &gt; Online-APIs konfigurieren</translation>
        </message>
        <message>
            <source>Copied: %1</source>
            <translation>Kopiert: %1</translation>
        </message>
    </context>
    <context>
        <name>DialogPhoneTimeLog</name>
        <message>
            <source>Phone / Time Log</source>
            <translation>Telefon-/Zeitprotokoll</translation>
        </message>
        <message>
            <source>Show Phone / Time Log Entries</source>
            <translation>Einträge des Telefon-/Zeitprotokolls anzeigen</translation>
        </message>
        <message>
            <source>From:</source>
            <translation>Von:</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>Bis:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogPopupPicker</name>
        <message>
            <source>Select Value</source>
            <translation>Wert auswählen</translation>
        </message>
    </context>
    <context>
        <name>DialogPrint</name>
        <message>
            <source>Print Notepad</source>
            <translation>Notizblock drucken</translation>
        </message>
        <message>
            <source>Print Calendar View</source>
            <translation>Kalenderansicht drucken</translation>
        </message>
        <message>
            <source>Print PhoneBook View</source>
            <translation>Telefonbuchansicht drucken</translation>
        </message>
        <message>
            <source>&lt;no printers available&gt;</source>
            <translation>&lt;keine Drucker verfügbar&gt;</translation>
        </message>
        <message>
            <source>Printer:</source>
            <translation>Drucker:</translation>
        </message>
        <message>
            <source>Setup...</source>
            <translation>Einrichten...</translation>
        </message>
        <message>
            <source>Page:</source>
            <translation>Seite:</translation>
        </message>
        <message>
            <source>Day at a Glance</source>
            <translation>Tag auf einen Blick</translation>
        </message>
        <message>
            <source>Week at a Glance</source>
            <translation>Woche auf einen Blick</translation>
        </message>
        <message>
            <source>Month at a Glance</source>
            <translation>Monat auf einen Blick</translation>
        </message>
        <message>
            <source>Year at a Glance</source>
            <translation>Jahr auf einen Blick</translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>Format:</translation>
        </message>
        <message>
            <source>Header/Footer...</source>
            <translation>Kopf-/Fußzeile...</translation>
        </message>
        <message>
            <source>Font...</source>
            <translation>Schriftart...</translation>
        </message>
        <message>
            <source>Notes/Columns...</source>
            <translation>Notizen/Spalten...</translation>
        </message>
        <message>
            <source>2-Sided</source>
            <translation>Beidseitig</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>Umgekehrt</translation>
        </message>
        <message>
            <source>Multi-Copy</source>
            <translation>Mehrere Kopien</translation>
        </message>
        <message>
            <source>Copies:</source>
            <translation>Kopien:</translation>
        </message>
        <message>
            <source>Pre&amp;view...</source>
            <translation>&amp;Vorschau...</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>&amp;Drucken...</translation>
        </message>
        <message>
            <source>Export &amp;PDF...</source>
            <translation>&amp;PDF exportieren...</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Date Range</source>
            <translation>Zeitraum</translation>
        </message>
        <message>
            <source>From:</source>
            <translation>Von:</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>Bis:</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>Abschnitte</translation>
        </message>
        <message>
            <source>Appointments &amp;&amp; Ticklers</source>
            <translation>Termine &amp;&amp; Wiedervorlagen</translation>
        </message>
        <message>
            <source>Appointments</source>
            <translation>Termine</translation>
        </message>
        <message>
            <source>Ticklers</source>
            <translation>Wiedervorlagen</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
        </message>
        <message>
            <source>Print Group Calendar In Summary</source>
            <translation>Gruppenkalender zusammengefasst drucken</translation>
        </message>
        <message>
            <source>Range:</source>
            <translation>Bereich:</translation>
        </message>
        <message>
            <source>Print All Items</source>
            <translation>Alle Einträge drucken</translation>
        </message>
        <message>
            <source>Print Selected Items &amp;&amp; Subs Only</source>
            <translation>Nur ausgewählte Einträge &amp;&amp; Untereinträge drucken</translation>
        </message>
        <message>
            <source>Item Options:</source>
            <translation>Eintragsoptionen:</translation>
        </message>
        <message>
            <source>Print Items Only to Level:</source>
            <translation>Einträge nur bis Ebene drucken:</translation>
        </message>
        <message>
            <source>Skip Hidden Sub Items</source>
            <translation>Ausgeblendete Untereinträge überspringen</translation>
        </message>
        <message>
            <source>Print Item Icons</source>
            <translation>Eintragssymbole drucken</translation>
        </message>
        <message>
            <source>Columns:</source>
            <translation>Spalten:</translation>
        </message>
        <message>
            <source>Print Columns</source>
            <translation>Spalten drucken</translation>
        </message>
        <message>
            <source>Skip Minimized Columns</source>
            <translation>Minimierte Spalten überspringen</translation>
        </message>
        <message>
            <source>Custom Columns:</source>
            <translation>Eigene Spalten:</translation>
        </message>
        <message>
            <source>Columns...</source>
            <translation>Spalten...</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>Bereich</translation>
        </message>
        <message>
            <source>Entire PhoneBook</source>
            <translation>Gesamtes Telefonbuch</translation>
        </message>
        <message>
            <source>All Items Currently In This View</source>
            <translation>Alle Einträge in dieser Ansicht</translation>
        </message>
        <message>
            <source>Selected Items Only</source>
            <translation>Nur ausgewählte Einträge</translation>
        </message>
        <message>
            <source>View's Sort</source>
            <translation>Sortierung der Ansicht</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Zip Code</source>
            <translation>Postleitzahl</translation>
        </message>
        <message>
            <source>Sort:</source>
            <translation>Sortierung:</translation>
        </message>
        <message>
            <source>One Name Per Print Area</source>
            <translation>Ein Name pro Druckbereich</translation>
        </message>
        <message>
            <source>Names and Addresses Only</source>
            <translation>Nur Namen und Adressen</translation>
        </message>
        <message>
            <source>All Fields</source>
            <translation>Alle Felder</translation>
        </message>
        <message>
            <source>Custom...</source>
            <translation>Benutzerdefiniert...</translation>
        </message>
        <message>
            <source>Style:</source>
            <translation>Stil:</translation>
        </message>
        <message>
            <source>Address Printing</source>
            <translation>Adressdruck</translation>
        </message>
        <message>
            <source>New page at start of each letter</source>
            <translation>Neue Seite bei jedem Anfangsbuchstaben</translation>
        </message>
        <message>
            <source>Switch "Lastname, Firstname" to "Firstname Lastname"</source>
            <translation>"Nachname, Vorname" in "Vorname Nachname" umstellen</translation>
        </message>
        <message>
            <source>Print both Home and Business addresses</source>
            <translation>Privat- und Geschäftsadresse drucken</translation>
        </message>
        <message>
            <source>Print Outline Notes</source>
            <translation>Gliederungsnotizen drucken</translation>
        </message>
        <message>
            <source>Manage Custom Labels...</source>
            <translation>Eigene Etiketten verwalten...</translation>
        </message>
        <message>
            <source>Return Address...</source>
            <translation>Absenderadresse...</translation>
        </message>
        <message>
            <source>Letter, 8.5 x 11 in.</source>
            <translation>Letter, 8,5 x 11 Zoll</translation>
        </message>
        <message>
            <source>Could not save the print settings to %1.</source>
            <translation>Die Druckeinstellungen konnten nicht in %1 gespeichert werden.</translation>
        </message>
        <message>
            <source>Label Width (mm):</source>
            <translation>Etikettenbreite (mm):</translation>
        </message>
        <message>
            <source>Label Height (mm):</source>
            <translation>Etikettenhöhe (mm):</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Custom Label Settings</source>
            <translation>Einstellungen für eigene Etiketten</translation>
        </message>
        <message>
            <source>Select Columns to Print</source>
            <translation>Zu druckende Spalten auswählen</translation>
        </message>
        <message>
            <source>Return Address</source>
            <translation>Absenderadresse</translation>
        </message>
        <message>
            <source>Return address (for envelope/label printing):</source>
            <translation>Absenderadresse (für den Druck von Umschlägen/Etiketten):</translation>
        </message>
    </context>
    <context>
        <name>DialogQueryByForm</name>
        <message>
            <source>Query By Form</source>
            <translation>Abfrage per Formular</translation>
        </message>
        <message>
            <source>Search every field for...</source>
            <translation>Jedes Feld durchsuchen nach...</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>Wert</translation>
        </message>
        <message>
            <source>&amp;Search</source>
            <translation>&amp;Suchen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>&amp;Every Field</source>
            <translation>&amp;Jedes Feld</translation>
        </message>
        <message>
            <source>A&amp;ny Field</source>
            <translation>&amp;Irgendein Feld</translation>
        </message>
        <message>
            <source>Must Match:</source>
            <translation>Muss passen:</translation>
        </message>
        <message>
            <source>&amp;Begins With</source>
            <translation>&amp;Beginnt mit</translation>
        </message>
        <message>
            <source>&amp;Contains</source>
            <translation>&amp;Enthält</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>&amp;First Name</source>
            <translation>&amp;Vorname</translation>
        </message>
        <message>
            <source>&amp;Notes</source>
            <translation>&amp;Notizen</translation>
        </message>
        <message>
            <source>Last name and...</source>
            <translation>Nachname und...</translation>
        </message>
        <message>
            <source>Name (Last, First)</source>
            <translation>Name (Nachname, Vorname)</translation>
        </message>
    </context>
    <context>
        <name>DialogRecover</name>
        <message>
            <source>Recover Database</source>
            <translation>Datenbank wiederherstellen</translation>
        </message>
        <message>
            <source>This process will recover data from a Larkspan file that has been damaged. It will not be possible to recover all the data.</source>
            <translation>Dieser Vorgang stellt Daten aus einer beschädigten Larkspan-Datei wieder her. Es werden sich nicht alle Daten wiederherstellen lassen.</translation>
        </message>
        <message>
            <source>Recover contents of an actively open file</source>
            <translation>Inhalt einer gerade geöffneten Datei wiederherstellen</translation>
        </message>
        <message>
            <source>Recover contents of a file on disk</source>
            <translation>Inhalt einer Datei auf dem Datenträger wiederherstellen</translation>
        </message>
        <message>
            <source>&amp;Recover</source>
            <translation>&amp;Wiederherstellen</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Dump to &amp;CSV...</source>
            <translation>Als &amp;CSV ausgeben...</translation>
        </message>
    </context>
    <context>
        <name>DialogRecurrence</name>
        <message>
            <source>Repeats on the %1 %2 of each month</source>
            <translation>Wiederholt sich am %1 %2 jedes Monats</translation>
        </message>
        <message>
            <source>Recurrence Pattern</source>
            <translation>Wiederholungsmuster</translation>
        </message>
        <message>
            <source>Recurrence Type</source>
            <translation>Art der Wiederholung</translation>
        </message>
        <message>
            <source>&amp;None (one-time)</source>
            <translation>&amp;Keine (einmalig)</translation>
        </message>
        <message>
            <source>&amp;Daily</source>
            <translation>&amp;Täglich</translation>
        </message>
        <message>
            <source>&amp;Weekly</source>
            <translation>&amp;Wöchentlich</translation>
        </message>
        <message>
            <source>Monthly (by &amp;date)</source>
            <translation>Monatlich (nach &amp;Datum)</translation>
        </message>
        <message>
            <source>Monthly (by wee&amp;kday)</source>
            <translation>Monatlich (nach Wochen&amp;tag)</translation>
        </message>
        <message>
            <source>Monthly (&amp;business day)</source>
            <translation>Monatlich (&amp;Werktag)</translation>
        </message>
        <message>
            <source>&amp;Yearly</source>
            <translation>&amp;Jährlich</translation>
        </message>
        <message>
            <source>Every</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>day(s)</source>
            <translation>Tag(e)</translation>
        </message>
        <message>
            <source>Range of Recurrence</source>
            <translation>Dauer der Wiederholung</translation>
        </message>
        <message>
            <source>No e&amp;nd date</source>
            <translation>Kein &amp;Enddatum</translation>
        </message>
        <message>
            <source>End &amp;by:</source>
            <translation>Ende &amp;am:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>week(s)</source>
            <translation>Woche(n)</translation>
        </message>
        <message>
            <source>month(s)</source>
            <translation>Monat(e)</translation>
        </message>
        <message>
            <source>year(s)</source>
            <translation>Jahr(e)</translation>
        </message>
        <message>
            <source>The recurrence must end after the first appointment.</source>
            <translation>Die Wiederholung muss nach dem ersten Termin enden.</translation>
        </message>
        <message>
            <source>Choose at least one day of the week.</source>
            <translation>Wählen Sie mindestens einen Wochentag.</translation>
        </message>
        <message>
            <source>1st</source>
            <translation>1.</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>2.</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>3.</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>4.</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>5.</translation>
        </message>
    </context>
    <context>
        <name>DialogRelPicker</name>
        <message>
            <source>Select Item</source>
            <translation>Eintrag auswählen</translation>
        </message>
        <message>
            <source>Select Items</source>
            <translation>Einträge auswählen</translation>
        </message>
        <message>
            <source>Select Linked Items</source>
            <translation>Verknüpfte Einträge auswählen</translation>
        </message>
    </context>
    <context>
        <name>DialogRenameBookmark</name>
        <message>
            <source>Input &amp;name:</source>
            <translation>&amp;Name eingeben:</translation>
        </message>
        <message>
            <source>&amp;Change</source>
            <translation>Ä&amp;ndern</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogRenameFolder</name>
        <message>
            <source>Rename Folder</source>
            <translation>Ordner umbenennen</translation>
        </message>
        <message>
            <source>Folder name:</source>
            <translation>Ordnername:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogReviewAlarms</name>
        <message>
            <source>Review Alarms</source>
            <translation>Alarme prüfen</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>Eintrag</translation>
        </message>
        <message>
            <source>Trigger</source>
            <translation>Auslöser</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Named Alarm</source>
            <translation>Benannter Alarm</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Notiz</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <translation>&amp;Bearbeiten...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>&amp;Go To Item</source>
            <translation>&amp;Zum Eintrag</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>(unnamed)</source>
            <translation>(unbenannt)</translation>
        </message>
        <message>
            <source>(unknown item %1)</source>
            <translation>(unbekannter Eintrag %1)</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(keiner)</translation>
        </message>
        <message>
            <source>Fired</source>
            <translation>Ausgelöst</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>Ausstehend</translation>
        </message>
        <message>
            <source>(custom)</source>
            <translation>(benutzerdefiniert)</translation>
        </message>
        <message>
            <source>(deleted)</source>
            <translation>(gelöscht)</translation>
        </message>
        <message>
            <source>Edit Alarm</source>
            <translation>Alarm bearbeiten</translation>
        </message>
        <message>
            <source>Note:</source>
            <translation>Notiz:</translation>
        </message>
        <message>
            <source>Trigger:</source>
            <translation>Auslöser:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>Status:</translation>
        </message>
        <message>
            <source>Could not save the alarm.</source>
            <translation>Der Alarm konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Delete this alarm?</source>
            <translation>Diesen Alarm löschen?</translation>
        </message>
        <message>
            <source>Delete %1 alarms?</source>
            <translation>%1 Alarme löschen?</translation>
        </message>
        <message>
            <source>Delete Alarm</source>
            <translation>Alarm löschen</translation>
        </message>
        <message>
            <source>Could not delete alarms from this file.</source>
            <translation>Die Alarme konnten nicht aus dieser Datei gelöscht werden.</translation>
        </message>
    </context>
    <context>
        <name>DialogRuleBuilder</name>
        <message>
            <source>Rule Builder</source>
            <translation>Regel-Baukasten</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>Schritt</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>Operation</translation>
        </message>
        <message>
            <source>&amp;Insert...</source>
            <translation>&amp;Einfügen...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>Nach &amp;oben</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>Nach &amp;unten</translation>
        </message>
        <message>
            <source>(select a step)</source>
            <translation>(Schritt auswählen)</translation>
        </message>
        <message>
            <source>Live Lua Preview</source>
            <translation>Lua-Vorschau</translation>
        </message>
        <message>
            <source>(no parameters)</source>
            <translation>(keine Parameter)</translation>
        </message>
        <message>
            <source>Rule Builder: %1</source>
            <translation>Regel-Baukasten: %1</translation>
        </message>
        <message>
            <source>The visual builder cannot show all of this script exactly. If you press OK there, the script is rewritten from its steps and the parts it cannot show change or are lost. Open it anyway?</source>
            <translation>Der Baukasten kann dieses Skript nicht vollständig darstellen. Wenn Sie dort OK drücken, wird das Skript aus seinen Schritten neu geschrieben, und die Teile, die er nicht darstellen kann, ändern sich oder gehen verloren. Trotzdem öffnen?</translation>
        </message>
    </context>
    <context>
        <name>DialogShortcutSearch</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Search commands...</source>
            <translation>Befehle suchen...</translation>
        </message>
        <message>
            <source>Enter a &amp;string to search for:</source>
            <translation>Zu suchende &amp;Zeichenfolge eingeben:</translation>
        </message>
        <message>
            <source>Use &amp;case sensitive search</source>
            <translation>&amp;Groß-/Kleinschreibung beachten</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Befehl</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>Kategorie</translation>
        </message>
        <message>
            <source>Cl&amp;ose</source>
            <translation>Schl&amp;ießen</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
    </context>
    <context>
        <name>DialogShowLevels</name>
        <message>
            <source>Show Levels</source>
            <translation>Ebenen anzeigen</translation>
        </message>
        <message>
            <source>For:</source>
            <translation>Für:</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Selected</source>
            <translation>Ausgewählte</translation>
        </message>
        <message>
            <source>Unselected Only</source>
            <translation>Nur nicht ausgewählte</translation>
        </message>
    </context>
    <context>
        <name>DialogShowRelatedDates</name>
        <message>
            <source>Related Dates</source>
            <translation>Zugehörige Daten</translation>
        </message>
        <message>
            <source>Dates related to: &lt;b&gt;%1&lt;/b&gt;</source>
            <translation>Daten zu: &lt;b&gt;%1&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>&amp;Hinzufügen...</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <translation>&amp;Bearbeiten...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>C&amp;lose</source>
            <translation>Schl&amp;ießen</translation>
        </message>
        <message>
            <source>The related date could not be saved.</source>
            <translation>Das zugehörige Datum konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>The related date could not be deleted.</source>
            <translation>Das zugehörige Datum konnte nicht gelöscht werden.</translation>
        </message>
    </context>
    <context>
        <name>DialogSortItems</name>
        <message>
            <source>Sort Items</source>
            <translation>Einträge sortieren</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Sort:</source>
            <translation>Sortierung:</translation>
        </message>
        <message>
            <source>&amp;Entire view</source>
            <translation>&amp;Gesamte Ansicht</translation>
        </message>
        <message>
            <source>&amp;Sub-items of selected items or folders</source>
            <translation>&amp;Untereinträge der ausgewählten Einträge oder Ordner</translation>
        </message>
        <message>
            <source>Sort key &amp;1:</source>
            <translation>Sortierschlüssel &amp;1:</translation>
        </message>
        <message>
            <source>Ascending</source>
            <translation>Aufsteigend</translation>
        </message>
        <message>
            <source>Descending</source>
            <translation>Absteigend</translation>
        </message>
        <message>
            <source>Sort key &amp;2:</source>
            <translation>Sortierschlüssel &amp;2:</translation>
        </message>
        <message>
            <source>Quickly sort a column with Sort Up and Sort Down in the column shortcut menu; click the right mouse button in a column cell.</source>
            <translation>Eine Spalte sortieren Sie schnell mit „Aufsteigend sortieren“ und „Absteigend sortieren“ im Kontextmenü der Spalte; klicken Sie mit der rechten Maustaste in eine Zelle der Spalte.</translation>
        </message>
        <message>
            <source>&lt;Item Text&gt;</source>
            <translation>&lt;Eintragstext&gt;</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(keiner)</translation>
        </message>
    </context>
    <context>
        <name>DialogSpellCheck</name>
        <message>
            <source>Spell Check</source>
            <translation>Rechtschreibprüfung</translation>
        </message>
        <message>
            <source>Not in dictionary:</source>
            <translation>Nicht im Wörterbuch:</translation>
        </message>
        <message>
            <source>Suggestions:</source>
            <translation>Vorschläge:</translation>
        </message>
        <message>
            <source>&amp;Change</source>
            <translation>Ä&amp;ndern</translation>
        </message>
        <message>
            <source>Change &amp;All</source>
            <translation>&amp;Alle ändern</translation>
        </message>
        <message>
            <source>&amp;Ignore</source>
            <translation>&amp;Ignorieren</translation>
        </message>
        <message>
            <source>I&amp;gnore All</source>
            <translation>Alle i&amp;gnorieren</translation>
        </message>
        <message>
            <source>A&amp;dd to Dictionary</source>
            <translation>Zum Wörterbuch &amp;hinzufügen</translation>
        </message>
        <message>
            <source>Cl&amp;ose</source>
            <translation>Schl&amp;ießen</translation>
        </message>
        <message>
            <source>Word %1 of %2</source>
            <translation>Wort %1 von %2</translation>
        </message>
        <message>
            <source>Spell check complete — no misspelt words found in %1 items.</source>
            <translation>Rechtschreibprüfung abgeschlossen — keine falsch geschriebenen Wörter in %1 Einträgen gefunden.</translation>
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
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplates</name>
        <message>
            <source>Templates</source>
            <translation>Vorlagen</translation>
        </message>
        <message>
            <source>Templates are stored in: &lt;a href="%1"&gt;%2&lt;/a&gt;</source>
            <translation>Vorlagen sind gespeichert in: &lt;a href="%1"&gt;%2&lt;/a&gt;</translation>
        </message>
        <message>
            <source>The starter templates could not be written here; the folder was left as it was.
%1</source>
            <translation>Die Startvorlagen konnten hier nicht geschrieben werden; der Ordner blieb unverändert.
%1</translation>
        </message>
        <message>
            <source>&amp;New From Template</source>
            <translation>&amp;Neu aus Vorlage</translation>
        </message>
        <message>
            <source>Copy selected template to a new file and open it</source>
            <translation>Die ausgewählte Vorlage in eine neue Datei kopieren und diese öffnen</translation>
        </message>
        <message>
            <source>&amp;Open Template</source>
            <translation>Vorlage ö&amp;ffnen</translation>
        </message>
        <message>
            <source>Open the template file directly for editing</source>
            <translation>Die Vorlagendatei direkt zum Bearbeiten öffnen</translation>
        </message>
        <message>
            <source>&amp;Save Current As Template</source>
            <translation>Aktuelle Datei als Vorlage &amp;speichern</translation>
        </message>
        <message>
            <source>Save the current file as a template</source>
            <translation>Die aktuelle Datei als Vorlage speichern</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>&amp;Löschen</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>%1
Size: %2 KB
Modified: %3</source>
            <translation>%1
Größe: %2 KB
Geändert: %3</translation>
        </message>
        <message>
            <source>(No templates found — copy .lkb files here)</source>
            <translation>(Keine Vorlagen gefunden — kopieren Sie .lkb-Dateien hierher)</translation>
        </message>
        <message>
            <source>Create New File From Template</source>
            <translation>Neue Datei aus Vorlage erstellen</translation>
        </message>
        <message>
            <source>File is already open at that path</source>
            <translation>Die Datei unter diesem Pfad ist bereits geöffnet</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Fehler</translation>
        </message>
        <message>
            <source>Failed to copy template.</source>
            <translation>Die Vorlage konnte nicht kopiert werden.</translation>
        </message>
        <message>
            <source>Save As Template</source>
            <translation>Als Vorlage speichern</translation>
        </message>
        <message>
            <source>Failed to save template.</source>
            <translation>Die Vorlage konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Template saved: %1</source>
            <translation>Vorlage gespeichert: %1</translation>
        </message>
        <message>
            <source>Delete Template</source>
            <translation>Vorlage löschen</translation>
        </message>
        <message>
            <source>Delete template "%1"?</source>
            <translation>Vorlage "%1" löschen?</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
        </message>
    </context>
    <context>
        <name>DialogTestDatabase</name>
        <message>
            <source>Test Database</source>
            <translation>Datenbank testen</translation>
        </message>
        <message>
            <source>Test Results</source>
            <translation>Testergebnisse</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>&amp;Run Tests</source>
            <translation>Tests &amp;ausführen</translation>
        </message>
        <message>
            <source>Running integrity check...</source>
            <translation>Integritätsprüfung läuft...</translation>
        </message>
        <message>
            <source>Running foreign key check...</source>
            <translation>Fremdschlüsselprüfung läuft...</translation>
        </message>
        <message>
            <source>  FK violation: %1 rowid %2 -&gt; %3</source>
            <translation>  Fremdschlüsselverletzung: %1 rowid %2 -&gt; %3</translation>
        </message>
        <message>
            <source>  No foreign key violations.</source>
            <translation>  Keine Fremdschlüsselverletzungen.</translation>
        </message>
        <message>
            <source>Table summary:</source>
            <translation>Tabellenübersicht:</translation>
        </message>
        <message>
            <source>File size: %1 KB</source>
            <translation>Dateigröße: %1 KB</translation>
        </message>
        <message>
            <source>Tables: %1, Indexes: %2</source>
            <translation>Tabellen: %1, Indizes: %2</translation>
        </message>
        <message>
            <source>Database is healthy.</source>
            <translation>Die Datenbank ist in Ordnung.</translation>
        </message>
        <message>
            <source>Database has issues -- see above.</source>
            <translation>Die Datenbank hat Probleme -- siehe oben.</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
    </context>
    <context>
        <name>DialogTimeExpenses</name>
        <message>
            <source>Calculate Time and Expense Billing</source>
            <translation>Zeit- und Spesenabrechnung berechnen</translation>
        </message>
        <message>
            <source>Calculate expense totals for:</source>
            <translation>Spesensummen berechnen für:</translation>
        </message>
        <message>
            <source>All Items in view</source>
            <translation>Alle Einträge der Ansicht</translation>
        </message>
        <message>
            <source>Selected Items only</source>
            <translation>Nur ausgewählte Einträge</translation>
        </message>
        <message>
            <source>Items matching:</source>
            <translation>Passende Einträge:</translation>
        </message>
        <message>
            <source>Date Range:</source>
            <translation>Zeitraum:</translation>
        </message>
        <message>
            <source>to</source>
            <translation>bis</translation>
        </message>
        <message>
            <source>Billing Code:</source>
            <translation>Abrechnungscode:</translation>
        </message>
        <message>
            <source>Expense Type:</source>
            <translation>Spesenart:</translation>
        </message>
        <message>
            <source>Default Hourly Rate: *</source>
            <translation>Standard-Stundensatz: *</translation>
        </message>
        <message>
            <source>(* required — used for any item that doesn't have a rate in the view)</source>
            <translation>(* erforderlich — gilt für jeden Eintrag, der in der Ansicht keinen Satz hat)</translation>
        </message>
        <message>
            <source>Add "Totals" line to view (e.g., for printing)</source>
            <translation>Zeile "Summen" zur Ansicht hinzufügen (z. B. zum Drucken)</translation>
        </message>
        <message>
            <source>(You may delete this item at any time)</source>
            <translation>(Sie können diesen Eintrag jederzeit löschen)</translation>
        </message>
        <message>
            <source>To enter expenses you can:</source>
            <translation>Spesen können Sie so eingeben:</translation>
        </message>
        <message>
            <source>- Enter them directly in this view;</source>
            <translation>- direkt in dieser Ansicht;</translation>
        </message>
        <message>
            <source>- Or, choose "Expense" from the Add New Item by Form command in the Tools menu;</source>
            <translation>- oder wählen Sie "Spesen" beim Befehl „Neuen Eintrag mit Formular hinzufügen“ im Menü Extras;</translation>
        </message>
        <message>
            <source>- Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
            <translation>- oder geben Sie stundenweise Spesen für ein Telefonprotokoll oder einen Termin an, indem Sie ihn auswählen und im Menü Extras „Eintrag mit Formular anzeigen“ wählen.</translation>
        </message>
        <message>
            <source>Calculate</source>
            <translation>Berechnen</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogTimeLogger</name>
        <message>
            <source>Time Logger</source>
            <translation>Zeiterfassung</translation>
        </message>
        <message>
            <source>Add Logged Item</source>
            <translation>Erfassten Eintrag hinzufügen</translation>
        </message>
        <message>
            <source>below selected item</source>
            <translation>unter dem ausgewählten Eintrag</translation>
        </message>
        <message>
            <source>to Time &amp;&amp; Expenses view</source>
            <translation>zur Ansicht Zeit &amp;&amp; Spesen</translation>
        </message>
        <message>
            <source>to both</source>
            <translation>zu beiden</translation>
        </message>
        <message>
            <source>&amp;Begin</source>
            <translation>&amp;Beginnen</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Set Up Time Expense Billing</source>
            <translation>Zeit- und Spesenabrechnung einrichten</translation>
        </message>
        <message>
            <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:

  • Enter them directly in this view;

  • Or, choose "Expense" from the Add New Item
     by Form command in the Tools menu;

  • Or, specify hourly expenses for any Phone Log
     or appointment by selecting it and choosing the
     View Item by Form command in the Tools menu.</source>
            <translation>Larkspan fügt dieser Datei jetzt eine Ansicht „Zeit &amp; Spesen“ hinzu.

Spesen können Sie so eingeben:

  • direkt in dieser Ansicht;

  • oder wählen Sie "Spesen" beim Befehl „Neuen Eintrag
     mit Formular hinzufügen“ im Menü Extras;

  • oder geben Sie stundenweise Spesen für ein Telefonprotokoll
     oder einen Termin an, indem Sie ihn auswählen und im
     Menü Extras „Eintrag mit Formular anzeigen“ wählen.</translation>
        </message>
        <message>
            <source>(no item selected)</source>
            <translation>(kein Eintrag ausgewählt)</translation>
        </message>
        <message>
            <source>Timer running...</source>
            <translation>Zeitmessung läuft...</translation>
        </message>
        <message>
            <source>&amp;Done</source>
            <translation>&amp;Fertig</translation>
        </message>
    </context>
    <context>
        <name>DialogToolbar</name>
        <message>
            <source>Toolbar</source>
            <translation>Symbolleiste</translation>
        </message>
        <message>
            <source>Toolbar &amp;Rows:</source>
            <translation>Symbolleisten-&amp;Zeilen:</translation>
        </message>
        <message>
            <source>No Toolbar</source>
            <translation>Keine Symbolleiste</translation>
        </message>
        <message>
            <source>1 Row</source>
            <translation>1 Zeile</translation>
        </message>
        <message>
            <source>2 Rows</source>
            <translation>2 Zeilen</translation>
        </message>
        <message>
            <source>3 Rows</source>
            <translation>3 Zeilen</translation>
        </message>
        <message>
            <source>4 Rows</source>
            <translation>4 Zeilen</translation>
        </message>
        <message>
            <source>&amp;View Rows:</source>
            <translation>&amp;Ansichtszeilen:</translation>
        </message>
        <message>
            <source>&amp;Show large buttons with captions</source>
            <translation>Große Schaltflächen mit &amp;Beschriftung anzeigen</translation>
        </message>
        <message>
            <source>Align Toolbar</source>
            <translation>Symbolleiste ausrichten</translation>
        </message>
        <message>
            <source>&amp;Left</source>
            <translation>&amp;Links</translation>
        </message>
        <message>
            <source>C&amp;enter</source>
            <translation>&amp;Mitte</translation>
        </message>
        <message>
            <source>R&amp;ight</source>
            <translation>&amp;Rechts</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>DialogTransparency</name>
        <message>
            <source>Window Transparency</source>
            <translation>Fenstertransparenz</translation>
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
            <translation>Alpha:</translation>
        </message>
    </context>
    <context>
        <name>DialogUsage</name>
        <message>
            <source>Usage</source>
            <translation>Nutzung</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Core Data</source>
            <translation>Kerndaten</translation>
        </message>
        <message>
            <source>Items</source>
            <translation>Einträge</translation>
        </message>
        <message>
            <source>Folders (total)</source>
            <translation>Ordner (gesamt)</translation>
        </message>
        <message>
            <source>  Checkmark</source>
            <translation>  Häkchen</translation>
        </message>
        <message>
            <source>  Date</source>
            <translation>  Datum</translation>
        </message>
        <message>
            <source>  Number</source>
            <translation>  Zahl</translation>
        </message>
        <message>
            <source>  Text</source>
            <translation>  Text</translation>
        </message>
        <message>
            <source>  Pop-Up</source>
            <translation>  Auswahlliste</translation>
        </message>
        <message>
            <source>  Lookup</source>
            <translation>  Nachschlagen</translation>
        </message>
        <message>
            <source>Item-Folder Values</source>
            <translation>Eintrag-Ordner-Werte</translation>
        </message>
        <message>
            <source>Folder-Item Memberships</source>
            <translation>Ordner-Eintrag-Zugehörigkeiten</translation>
        </message>
        <message>
            <source>Views</source>
            <translation>Ansichten</translation>
        </message>
        <message>
            <source>Notepads</source>
            <translation>Notizblöcke</translation>
        </message>
        <message>
            <source>Notepad Columns</source>
            <translation>Notizblock-Spalten</translation>
        </message>
        <message>
            <source>Notepad Folders</source>
            <translation>Notizblock-Ordner</translation>
        </message>
        <message>
            <source>TLI Items</source>
            <translation>Einträge der obersten Ebene</translation>
        </message>
        <message>
            <source>Pop-Up Choices</source>
            <translation>Auswahllisten-Einträge</translation>
        </message>
        <message>
            <source>Pop-Up Folders</source>
            <translation>Auswahllisten-Ordner</translation>
        </message>
        <message>
            <source>Total Choices</source>
            <translation>Auswahlmöglichkeiten gesamt</translation>
        </message>
        <message>
            <source>Formatting</source>
            <translation>Formatierung</translation>
        </message>
        <message>
            <source>Format Runs</source>
            <translation>Formatabschnitte</translation>
        </message>
        <message>
            <source>Touch-Ups</source>
            <translation>Nachbesserungen</translation>
        </message>
        <message>
            <source>Outline Label Sets</source>
            <translation>Gliederungsbeschriftungs-Sätze</translation>
        </message>
        <message>
            <source>Outline Labels</source>
            <translation>Gliederungsbeschriftungen</translation>
        </message>
        <message>
            <source>Filters &amp; Rules</source>
            <translation>Filter &amp; Regeln</translation>
        </message>
        <message>
            <source>Filters</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Filter Conditions</source>
            <translation>Filterbedingungen</translation>
        </message>
        <message>
            <source>Folder Rules</source>
            <translation>Ordnerregeln</translation>
        </message>
        <message>
            <source>Global Rules</source>
            <translation>Globale Regeln</translation>
        </message>
        <message>
            <source>Alarms &amp; Forms</source>
            <translation>Alarme &amp; Formulare</translation>
        </message>
        <message>
            <source>Named Alarms</source>
            <translation>Benannte Alarme</translation>
        </message>
        <message>
            <source>Item Alarms</source>
            <translation>Eintragsalarme</translation>
        </message>
        <message>
            <source>Phone Forms</source>
            <translation>Telefonformulare</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>Sonstiges</translation>
        </message>
        <message>
            <source>Bookmarks</source>
            <translation>Lesezeichen</translation>
        </message>
        <message>
            <source>Item Dependencies</source>
            <translation>Eintragsabhängigkeiten</translation>
        </message>
        <message>
            <source>File Properties</source>
            <translation>Dateieigenschaften</translation>
        </message>
    </context>
    <context>
        <name>DurationPicker</name>
        <message>
            <source>%1w</source>
            <translation>%1 Wo.</translation>
        </message>
        <message>
            <source>%1d</source>
            <translation>%1 T.</translation>
        </message>
        <message>
            <source>%1h</source>
            <translation>%1 Std.</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 Min.</translation>
        </message>
    </context>
    <context>
        <name>DurationPickerPopup</name>
        <message>
            <source>min</source>
            <translation>Min.</translation>
        </message>
        <message>
            <source>Mins</source>
            <translation>Min.</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Stunden</translation>
        </message>
        <message>
            <source>Hrs</source>
            <translation>Std.</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Stunde</translation>
        </message>
        <message>
            <source>hrs</source>
            <translation>Std.</translation>
        </message>
        <message>
            <source>dys</source>
            <translation>Tg.</translation>
        </message>
        <message>
            <source>wks</source>
            <translation>Wo.</translation>
        </message>
    </context>
    <context>
        <name>EcoImportLoader</name>
        <message>
            <source>No document</source>
            <translation>Kein Dokument</translation>
        </message>
        <message>
            <source>The import was cancelled.</source>
            <translation>Der Import wurde abgebrochen.</translation>
        </message>
        <message>
            <source>Could not persist imported alarms</source>
            <translation>Die importierten Alarme konnten nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Could not write the imported data: %1</source>
            <translation>Die importierten Daten konnten nicht geschrieben werden: %1</translation>
        </message>
        <message>
            <source>Folder "%1" is number %2 in the Ecco file, a number Larkspan documents keep for themselves; it was imported as folder %3, with its values and everything that names it.</source>
            <translation>Ordner "%1" hat in der Ecco-Datei die Nummer %2, eine Nummer, die Larkspan-Dokumente für sich reservieren; er wurde als Ordner %3 importiert, mit seinen Werten und allem, was ihn nennt.</translation>
        </message>
        <message>
            <source>Imported alarm %1</source>
            <translation>Alarm %1 importiert</translation>
        </message>
        <message>
            <source>Item %1 references missing alarm %2; reference retained</source>
            <translation>Eintrag %1 verweist auf den fehlenden Alarm %2; der Verweis bleibt erhalten</translation>
        </message>
        <message>
            <source>Item %1 alarm %2 has no valid event time; reference retained</source>
            <translation>Alarm %2 von Eintrag %1 hat keine gültige Ereigniszeit; der Verweis bleibt erhalten</translation>
        </message>
        <message>
            <source>Item %1 alarm %2 has an invalid other-days time</source>
            <translation>Alarm %2 von Eintrag %1 hat eine ungültige Zeit für andere Tage</translation>
        </message>
        <message>
            <source>Filter "%1": %2.</source>
            <translation>Filter "%1": %2.</translation>
        </message>
        <message>
            <source>Filter "%1": %2 condition(s) use a comparison value that cannot be represented (a date relative to today, or a numeric value); the value was left blank and needs to be re-entered.</source>
            <translation>Filter "%1": %2 Bedingung(en) verwenden einen Vergleichswert, der sich nicht darstellen lässt (ein Datum relativ zu heute oder ein Zahlenwert); der Wert wurde leer gelassen und muss neu eingegeben werden.</translation>
        </message>
    </context>
    <context>
        <name>ExportCommands</name>
        <message>
            <source>Export as Markdown</source>
            <translation>Als Markdown exportieren</translation>
        </message>
        <message>
            <source>Markdown (*.md);;All Files (*)</source>
            <translation>Markdown (*.md);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Exported markdown to %1</source>
            <translation>Markdown nach %1 exportiert</translation>
        </message>
        <message>
            <source>Markdown export failed</source>
            <translation>Markdown-Export fehlgeschlagen</translation>
        </message>
        <message>
            <source>Export as iCalendar</source>
            <translation>Als iCalendar exportieren</translation>
        </message>
        <message>
            <source>iCalendar (*.ics);;All Files (*)</source>
            <translation>iCalendar (*.ics);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Exported calendar to %1</source>
            <translation>Kalender nach %1 exportiert</translation>
        </message>
        <message>
            <source>iCalendar export failed</source>
            <translation>iCalendar-Export fehlgeschlagen</translation>
        </message>
        <message>
            <source>No item selected.</source>
            <translation>Kein Eintrag ausgewählt.</translation>
        </message>
        <message>
            <source>Export Error</source>
            <translation>Exportfehler</translation>
        </message>
        <message>
            <source>Cannot open file for writing:
%1</source>
            <translation>Datei kann nicht zum Schreiben geöffnet werden:
%1</translation>
        </message>
        <message>
            <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
            <translation>Datei kann nicht geschrieben werden:
%1

Eine frühere Datei dieses Namens bleibt unverändert.</translation>
        </message>
        <message>
            <source>Exported %1 items to %2</source>
            <translation>%1 Einträge nach %2 exportiert</translation>
        </message>
    </context>
    <context>
        <name>FilterLine</name>
        <message>
            <source>Contains</source>
            <translation>Enthält</translation>
        </message>
        <message>
            <source>Does Not Contain</source>
            <translation>Enthält nicht</translation>
        </message>
        <message>
            <source>Begins With</source>
            <translation>Beginnt mit</translation>
        </message>
        <message>
            <source>Equals</source>
            <translation>Gleich</translation>
        </message>
        <message>
            <source>Not Equal</source>
            <translation>Ungleich</translation>
        </message>
        <message>
            <source>Is Empty</source>
            <translation>Ist leer</translation>
        </message>
        <message>
            <source>Is Not Empty</source>
            <translation>Ist nicht leer</translation>
        </message>
        <message>
            <source>Greater Than</source>
            <translation>Größer als</translation>
        </message>
        <message>
            <source>Less Than</source>
            <translation>Kleiner als</translation>
        </message>
        <message>
            <source>Item Text</source>
            <translation>Eintragstext</translation>
        </message>
        <message>
            <source>(unknown)</source>
            <translation>(unbekannt)</translation>
        </message>
        <message>
            <source>or </source>
            <translation>oder </translation>
        </message>
        <message>
            <source>and </source>
            <translation>und </translation>
        </message>
    </context>
    <context>
        <name>FormatCodes</name>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>General (%.7G)</source>
            <translation>Allgemein (%.7G)</translation>
        </message>
        <message>
            <source>Integer</source>
            <translation>Ganzzahl</translation>
        </message>
        <message>
            <source>2 decimals</source>
            <translation>2 Dezimalstellen</translation>
        </message>
        <message>
            <source>4 decimals</source>
            <translation>4 Dezimalstellen</translation>
        </message>
        <message>
            <source>Thousands, integer</source>
            <translation>Tausender, ganzzahlig</translation>
        </message>
        <message>
            <source>Thousands, 2 dec</source>
            <translation>Tausender, 2 Dez.</translation>
        </message>
        <message>
            <source>Currency</source>
            <translation>Währung</translation>
        </message>
        <message>
            <source>Currency, integer</source>
            <translation>Währung, ganzzahlig</translation>
        </message>
        <message>
            <source>Percent, 1 dec</source>
            <translation>Prozent, 1 Dez.</translation>
        </message>
        <message>
            <source>Percent, 2 dec</source>
            <translation>Prozent, 2 Dez.</translation>
        </message>
        <message>
            <source>Scientific</source>
            <translation>Wissenschaftlich</translation>
        </message>
        <message>
            <source>Accounting (neg parens)</source>
            <translation>Buchhaltung (negativ in Klammern)</translation>
        </message>
        <message>
            <source>Accounting, integer</source>
            <translation>Buchhaltung, ganzzahlig</translation>
        </message>
    </context>
    <context>
        <name>GoogleCalendarClient</name>
        <message>
            <source>Google OAuth Client ID is empty.</source>
            <translation>Die Google-OAuth-Client-ID ist leer.</translation>
        </message>
        <message>
            <source>Google sent more than %1 pages of calendars; the list was not used.</source>
            <translation>Google hat mehr als %1 Seiten mit Kalendern gesendet; die Liste wurde nicht verwendet.</translation>
        </message>
        <message>
            <source>Google Calendar sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
            <translation>Google Kalender hat mehr als %1 Seiten mit Terminen gesendet (bisher %2); es wurde nichts übernommen. Wählen Sie einen kürzeren Zeitraum.</translation>
        </message>
        <message>
            <source>Google Calendar sent the same page of events twice; nothing was taken.</source>
            <translation>Google Kalender hat dieselbe Seite mit Terminen zweimal gesendet; es wurde nichts übernommen.</translation>
        </message>
        <message>
            <source>Google did not return an event id.</source>
            <translation>Google hat keine Termin-ID zurückgegeben.</translation>
        </message>
        <message>
            <source>(No date)</source>
            <translation>(Kein Datum)</translation>
        </message>
        <message>
            <source>(No title)</source>
            <translation>(Kein Titel)</translation>
        </message>
    </context>
    <context>
        <name>ICloudCalDavClient</name>
        <message>
            <source>Apple ID is empty.</source>
            <translation>Die Apple-ID ist leer.</translation>
        </message>
        <message>
            <source>iCloud app-specific password is empty.</source>
            <translation>Das app-spezifische iCloud-Kennwort ist leer.</translation>
        </message>
        <message>
            <source>iCloud CalDAV server URL is invalid.</source>
            <translation>Die URL des iCloud-CalDAV-Servers ist ungültig.</translation>
        </message>
        <message>
            <source>iCloud CalDAV request timed out.</source>
            <translation>Zeitüberschreitung bei der iCloud-CalDAV-Anfrage.</translation>
        </message>
        <message>
            <source>iCloud refused the login. Check the Apple ID and use an app-specific password (made at appleid.apple.com), not the account password.</source>
            <translation>iCloud hat die Anmeldung abgelehnt. Prüfen Sie die Apple-ID und verwenden Sie ein app-spezifisches Kennwort (erstellt auf appleid.apple.com), nicht das Kontokennwort.</translation>
        </message>
        <message>
            <source>The server did not answer as a CalDAV server (HTTP %1).</source>
            <translation>Der Server hat nicht als CalDAV-Server geantwortet (HTTP %1).</translation>
        </message>
    </context>
    <context>
        <name>KwBreakWidget</name>
        <message>
            <source>Remove break at %1</source>
            <translation>Umbruch bei %1 entfernen</translation>
        </message>
        <message>
            <source>Auto-detect breaks</source>
            <translation>Umbrüche automatisch erkennen</translation>
        </message>
        <message>
            <source>Clear all breaks</source>
            <translation>Alle Umbrüche entfernen</translation>
        </message>
    </context>
    <context>
        <name>KwButtonsBar</name>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
    </context>
    <context>
        <name>KwCalendar</name>
        <message>
            <source>Select country for holiday display</source>
            <translation>Land für die Feiertagsanzeige wählen</translation>
        </message>
    </context>
    <context>
        <name>LarkCalendarView</name>
        <message>
            <source>Det</source>
            <translation>Det.</translation>
        </message>
        <message>
            <source>Go to Today</source>
            <translation>Gehe zu heute</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>Heute</translation>
        </message>
        <message>
            <source>Day View</source>
            <translation>Tagesansicht</translation>
        </message>
        <message>
            <source>Week View</source>
            <translation>Wochenansicht</translation>
        </message>
        <message>
            <source>Month View</source>
            <translation>Monatsansicht</translation>
        </message>
        <message>
            <source>Year View</source>
            <translation>Jahresansicht</translation>
        </message>
        <message>
            <source>No Sidebar</source>
            <translation>Keine Seitenleiste</translation>
        </message>
        <message>
            <source>Three Months Busy Bar</source>
            <translation>Belegt-Balken für drei Monate</translation>
        </message>
        <message>
            <source>Day Busy Bar</source>
            <translation>Belegt-Balken für den Tag</translation>
        </message>
        <message>
            <source>Week Busy Bar</source>
            <translation>Belegt-Balken für die Woche</translation>
        </message>
        <message>
            <source>Month Busy Bar</source>
            <translation>Belegt-Balken für den Monat</translation>
        </message>
        <message>
            <source>Detail &lt;-&gt; summary</source>
            <translation>Detail &lt;-&gt; Übersicht</translation>
        </message>
        <message>
            <source>Go to month</source>
            <translation>Gehe zu Monat</translation>
        </message>
        <message>
            <source>Go to day</source>
            <translation>Gehe zu Tag</translation>
        </message>
        <message>
            <source>Go to week</source>
            <translation>Gehe zu Woche</translation>
        </message>
        <message>
            <source>Go to year</source>
            <translation>Gehe zu Jahr</translation>
        </message>
        <message>
            <source>Go back a day</source>
            <translation>Einen Tag zurück</translation>
        </message>
        <message>
            <source>Go to next day</source>
            <translation>Zum nächsten Tag</translation>
        </message>
        <message>
            <source>Go back a week</source>
            <translation>Eine Woche zurück</translation>
        </message>
        <message>
            <source>Go to next week</source>
            <translation>Zur nächsten Woche</translation>
        </message>
        <message>
            <source>Go back a month</source>
            <translation>Einen Monat zurück</translation>
        </message>
        <message>
            <source>Go to next month</source>
            <translation>Zum nächsten Monat</translation>
        </message>
        <message>
            <source>Go back a year</source>
            <translation>Ein Jahr zurück</translation>
        </message>
        <message>
            <source>Go to next year</source>
            <translation>Zum nächsten Jahr</translation>
        </message>
        <message>
            <source>Go to today</source>
            <translation>Gehe zu heute</translation>
        </message>
        <message>
            <source>Three Months</source>
            <translation>Drei Monate</translation>
        </message>
        <message>
            <source>%1st</source>
            <translation>%1.</translation>
        </message>
        <message>
            <source>%1nd</source>
            <translation>%1.</translation>
        </message>
        <message>
            <source>%1rd</source>
            <translation>%1.</translation>
        </message>
        <message>
            <source>%1th</source>
            <translation>%1.</translation>
        </message>
        <message>
            <source>%1 day, %2 %3 left (%4%)</source>
            <translation>%1 Tag, noch %2 %3 (%4 %)</translation>
        </message>
        <message>
            <source>day</source>
            <translation>Tag</translation>
        </message>
        <message>
            <source>days</source>
            <translation>Tage</translation>
        </message>
        <message>
            <source>%1 week, %2 %3 left</source>
            <translation>%1 Woche, noch %2 %3</translation>
        </message>
        <message>
            <source>week</source>
            <translation>Woche</translation>
        </message>
        <message>
            <source>weeks</source>
            <translation>Wochen</translation>
        </message>
        <message>
            <source>%1 %2 left</source>
            <translation>noch %1 %2</translation>
        </message>
        <message>
            <source>month</source>
            <translation>Monat</translation>
        </message>
        <message>
            <source>months</source>
            <translation>Monate</translation>
        </message>
        <message>
            <source>Capricorn</source>
            <translation>Steinbock</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>Wassermann</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>Fische</translation>
        </message>
        <message>
            <source>Aries</source>
            <translation>Widder</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>Stier</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>Zwillinge</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>Krebs</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>Löwe</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>Jungfrau</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>Waage</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>Skorpion</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>Schütze</translation>
        </message>
        <message>
            <source>Year of the Rat</source>
            <translation>Jahr der Ratte</translation>
        </message>
        <message>
            <source>Year of the Ox</source>
            <translation>Jahr des Büffels</translation>
        </message>
        <message>
            <source>Year of the Tiger</source>
            <translation>Jahr des Tigers</translation>
        </message>
        <message>
            <source>Year of the Rabbit</source>
            <translation>Jahr des Hasen</translation>
        </message>
        <message>
            <source>Year of the Dragon</source>
            <translation>Jahr des Drachen</translation>
        </message>
        <message>
            <source>Year of the Snake</source>
            <translation>Jahr der Schlange</translation>
        </message>
        <message>
            <source>Year of the Horse</source>
            <translation>Jahr des Pferdes</translation>
        </message>
        <message>
            <source>Year of the Goat</source>
            <translation>Jahr der Ziege</translation>
        </message>
        <message>
            <source>Year of the Monkey</source>
            <translation>Jahr des Affen</translation>
        </message>
        <message>
            <source>Year of the Rooster</source>
            <translation>Jahr des Hahns</translation>
        </message>
        <message>
            <source>Year of the Dog</source>
            <translation>Jahr des Hundes</translation>
        </message>
        <message>
            <source>Year of the Pig</source>
            <translation>Jahr des Schweins</translation>
        </message>
        <message>
            <source>Islamic year %1 AH</source>
            <translation>Islamisches Jahr %1 n. H.</translation>
        </message>
        <message>
            <source>Jewish year %1</source>
            <translation>Jüdisches Jahr %1</translation>
        </message>
        <message>
            <source>%1 %2 %3 AH</source>
            <translation>%1. %2 %3 n. H.</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Wk</source>
            <translation>KW</translation>
        </message>
        <message>
            <source>W</source>
            <translation>KW</translation>
        </message>
    </context>
    <context>
        <name>LarkCellEditor</name>
        <message>
            <source>Not a date: %1</source>
            <translation>Kein Datum: %1</translation>
        </message>
    </context>
    <context>
        <name>LarkCodes</name>
        <message>
            <source>Check</source>
            <translation>Häkchen</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>Zahl</translation>
        </message>
        <message>
            <source>Pop-Up</source>
            <translation>Auswahlliste</translation>
        </message>
        <message>
            <source>Lookup</source>
            <translation>Nachschlagen</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Multi-Select</source>
            <translation>Mehrfachauswahl</translation>
        </message>
        <message>
            <source>Back-Reference</source>
            <translation>Rückverweis</translation>
        </message>
        <message>
            <source>Linked Items</source>
            <translation>Verknüpfte Einträge</translation>
        </message>
        <message>
            <source>Computed Lookup</source>
            <translation>Berechnetes Nachschlagen</translation>
        </message>
        <message>
            <source>Parent-Child</source>
            <translation>Eltern-Kind</translation>
        </message>
        <message>
            <source>Single Lookup</source>
            <translation>Einfaches Nachschlagen</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>Lila</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>Orange</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>Gray</source>
            <translation>Grau</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Right</source>
            <translation>Rechts</translation>
        </message>
        <message>
            <source>Center</source>
            <translation>Zentriert</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Every %1 days</source>
            <translation>Alle %1 Tage</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Täglich</translation>
        </message>
        <message>
            <source>Every %1 weeks: %2</source>
            <translation>Alle %1 Wochen: %2</translation>
        </message>
        <message>
            <source>Weekly: %1</source>
            <translation>Wöchentlich: %1</translation>
        </message>
        <message>
            <source>Every %1 months</source>
            <translation>Alle %1 Monate</translation>
        </message>
        <message>
            <source>Monthly</source>
            <translation>Monatlich</translation>
        </message>
        <message>
            <source>Every %1 months (by weekday)</source>
            <translation>Alle %1 Monate (nach Wochentag)</translation>
        </message>
        <message>
            <source>Monthly (by weekday)</source>
            <translation>Monatlich (nach Wochentag)</translation>
        </message>
        <message>
            <source>Every %1 months (business day)</source>
            <translation>Alle %1 Monate (Werktag)</translation>
        </message>
        <message>
            <source>Monthly (business day)</source>
            <translation>Monatlich (Werktag)</translation>
        </message>
        <message>
            <source>Every %1 years</source>
            <translation>Alle %1 Jahre</translation>
        </message>
        <message>
            <source>Yearly</source>
            <translation>Jährlich</translation>
        </message>
        <message>
            <source>None</source>
            <translation>Keine</translation>
        </message>
        <message>
            <source>1 day before</source>
            <translation>1 Tag vorher</translation>
        </message>
        <message>
            <source>2 days before</source>
            <translation>2 Tage vorher</translation>
        </message>
        <message>
            <source>3 days before</source>
            <translation>3 Tage vorher</translation>
        </message>
        <message>
            <source>5 days before</source>
            <translation>5 Tage vorher</translation>
        </message>
        <message>
            <source>1 week before</source>
            <translation>1 Woche vorher</translation>
        </message>
        <message>
            <source>2 weeks before</source>
            <translation>2 Wochen vorher</translation>
        </message>
        <message>
            <source>3 weeks before</source>
            <translation>3 Wochen vorher</translation>
        </message>
        <message>
            <source>30 days before</source>
            <translation>30 Tage vorher</translation>
        </message>
        <message>
            <source>60 days before</source>
            <translation>60 Tage vorher</translation>
        </message>
        <message>
            <source>90 days before</source>
            <translation>90 Tage vorher</translation>
        </message>
        <message>
            <source>120 days before</source>
            <translation>120 Tage vorher</translation>
        </message>
        <message>
            <source>Until marked Done</source>
            <translation>Bis als erledigt markiert</translation>
        </message>
        <message>
            <source>1 day after</source>
            <translation>1 Tag danach</translation>
        </message>
        <message>
            <source>2 days after</source>
            <translation>2 Tage danach</translation>
        </message>
        <message>
            <source>3 days after</source>
            <translation>3 Tage danach</translation>
        </message>
        <message>
            <source>5 days after</source>
            <translation>5 Tage danach</translation>
        </message>
        <message>
            <source>1 week after</source>
            <translation>1 Woche danach</translation>
        </message>
        <message>
            <source>2 weeks after</source>
            <translation>2 Wochen danach</translation>
        </message>
        <message>
            <source>3 weeks after</source>
            <translation>3 Wochen danach</translation>
        </message>
        <message>
            <source>30 days after</source>
            <translation>30 Tage danach</translation>
        </message>
        <message>
            <source>60 days after</source>
            <translation>60 Tage danach</translation>
        </message>
        <message>
            <source>90 days after</source>
            <translation>90 Tage danach</translation>
        </message>
        <message>
            <source>120 days after</source>
            <translation>120 Tage danach</translation>
        </message>
    </context>
    <context>
        <name>LarkDocument</name>
        <message>
            <source>The edit could not be saved: %1 was deleted or moved while it was open, so nothing more can be written to it. Use File &gt; Save As to keep the document with every change made so far.</source>
            <translation>Die Änderung konnte nicht gespeichert werden: %1 wurde gelöscht oder verschoben, während die Datei geöffnet war, daher kann nichts mehr hineingeschrieben werden. Speichern Sie das Dokument mit Datei &gt; Speichern unter, um alle bisherigen Änderungen zu behalten.</translation>
        </message>
        <message>
            <source>The edit could not be saved: the disk that holds %1 is full. The file is as it was before the edit; make room on the disk and make the edit again.</source>
            <translation>Die Änderung konnte nicht gespeichert werden: Der Datenträger mit %1 ist voll. Die Datei ist wie vor der Änderung; schaffen Sie Platz auf dem Datenträger und nehmen Sie die Änderung erneut vor.</translation>
        </message>
        <message>
            <source>%1 is open in another Larkspan. It cannot be replaced or deleted while that program has it open; close it there first.</source>
            <translation>%1 ist in einem anderen Larkspan geöffnet. Die Datei kann nicht ersetzt oder gelöscht werden, solange sie dort geöffnet ist; schließen Sie sie dort zuerst.</translation>
        </message>
        <message>
            <source>%1 is open in another Larkspan (%2). It cannot be replaced or deleted while that program has it open; close it there first.</source>
            <translation>%1 ist in einem anderen Larkspan geöffnet (%2). Die Datei kann nicht ersetzt oder gelöscht werden, solange sie dort geöffnet ist; schließen Sie sie dort zuerst.</translation>
        </message>
        <message>
            <source>The document is not open.</source>
            <translation>Das Dokument ist nicht geöffnet.</translation>
        </message>
        <message>
            <source>No target file was given.</source>
            <translation>Es wurde keine Zieldatei angegeben.</translation>
        </message>
        <message>
            <source>The target file is open as a document.</source>
            <translation>Die Zieldatei ist als Dokument geöffnet.</translation>
        </message>
        <message>
            <source>The target is a folder.</source>
            <translation>Das Ziel ist ein Ordner.</translation>
        </message>
        <message>
            <source>The target file is read-only.</source>
            <translation>Die Zieldatei ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>Copy of %1</source>
            <translation>Kopie von %1</translation>
        </message>
        <message>
            <source>No file name was given for the new document.</source>
            <translation>Für das neue Dokument wurde kein Dateiname angegeben.</translation>
        </message>
        <message>
            <source>A file named %1 already exists; a new document is never written over it.</source>
            <translation>Eine Datei namens %1 existiert bereits; ein neues Dokument wird niemals darüber geschrieben.</translation>
        </message>
        <message>
            <source>The file %1 cannot be created.</source>
            <translation>Die Datei %1 kann nicht erstellt werden.</translation>
        </message>
        <message>
            <source>The new file %1 cannot be given its tables and default content: %2</source>
            <translation>Die neue Datei %1 kann ihre Tabellen und ihren Standardinhalt nicht erhalten: %2</translation>
        </message>
        <message>
            <source>The new file %1 cannot be written: %2</source>
            <translation>Die neue Datei %1 kann nicht geschrieben werden: %2</translation>
        </message>
        <message>
            <source>The new file %1 cannot be put in place: %2</source>
            <translation>Die neue Datei %1 kann nicht an ihren Platz gebracht werden: %2</translation>
        </message>
        <message>
            <source>The new file %1 cannot be given its tables: %2</source>
            <translation>Die neue Datei %1 kann ihre Tabellen nicht erhalten: %2</translation>
        </message>
        <message>
            <source>The new file %1 cannot be read back: %2</source>
            <translation>Die neue Datei %1 kann nicht zurückgelesen werden: %2</translation>
        </message>
        <message>
            <source>Unnamed</source>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>The related date was not added: the file did not say which number is free.</source>
            <translation>Das zugehörige Datum wurde nicht hinzugefügt: Die Datei hat nicht angegeben, welche Nummer frei ist.</translation>
        </message>
        <message>
            <source>The related date could not be saved.</source>
            <translation>Das zugehörige Datum konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>a table it needs cannot be read (%1)</source>
            <translation>eine benötigte Tabelle kann nicht gelesen werden (%1)</translation>
        </message>
        <message>
            <source>an item has no usable number and none is free to give it</source>
            <translation>ein Eintrag hat keine brauchbare Nummer, und keine freie ist dafür vorhanden</translation>
        </message>
        <message>
            <source>its items cannot be put back into one outline</source>
            <translation>seine Einträge lassen sich nicht wieder zu einer Gliederung zusammensetzen</translation>
        </message>
        <message>
            <source>it is damaged beyond what the repair of its items mends (%1)</source>
            <translation>sie ist weiter beschädigt, als die Reparatur ihrer Einträge beheben kann (%1)</translation>
        </message>
        <message>
            <source>its repairs could not be written (%1)</source>
            <translation>ihre Reparaturen konnten nicht geschrieben werden (%1)</translation>
        </message>
        <message>
            <source>its repairs could not be written</source>
            <translation>ihre Reparaturen konnten nicht geschrieben werden</translation>
        </message>
        <message>
            <source>The file had damaged item links. They were repaired; every item was kept.</source>
            <translation>Die Datei hatte beschädigte Eintragsverknüpfungen. Sie wurden repariert; alle Einträge blieben erhalten.</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>Die Datei %1 existiert nicht.</translation>
        </message>
        <message>
            <source>%1 is a folder, not a document file.</source>
            <translation>%1 ist ein Ordner, keine Dokumentdatei.</translation>
        </message>
        <message>
            <source>%1 is not a regular file, so it cannot be a document.</source>
            <translation>%1 ist keine normale Datei und kann daher kein Dokument sein.</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
        </message>
        <message>
            <source>The file %1 is empty; it holds no Larkspan document.</source>
            <translation>Die Datei %1 ist leer; sie enthält kein Larkspan-Dokument.</translation>
        </message>
        <message>
            <source>The file %1 is not a Larkspan document.</source>
            <translation>Die Datei %1 ist kein Larkspan-Dokument.</translation>
        </message>
        <message>
            <source>The file %1 is damaged: it is shorter than the database it holds (it was probably cut off while being copied or saved).</source>
            <translation>Die Datei %1 ist beschädigt: Sie ist kürzer als die enthaltene Datenbank (wahrscheinlich wurde sie beim Kopieren oder Speichern abgeschnitten).</translation>
        </message>
        <message>
            <source>The file %1 is damaged: %2</source>
            <translation>Die Datei %1 ist beschädigt: %2</translation>
        </message>
        <message>
            <source>The file %1 cannot be opened: %2</source>
            <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
        </message>
        <message>
            <source>The file %1 is an empty database; it holds no Larkspan document.</source>
            <translation>Die Datei %1 ist eine leere Datenbank; sie enthält kein Larkspan-Dokument.</translation>
        </message>
        <message>
            <source>The file %1 is a database of another program, not a Larkspan document.</source>
            <translation>Die Datei %1 ist eine Datenbank eines anderen Programms, kein Larkspan-Dokument.</translation>
        </message>
        <message>
            <source>%1 is open in another Larkspan. It was opened read-only.</source>
            <translation>%1 ist in einem anderen Larkspan geöffnet. Die Datei wurde schreibgeschützt geöffnet.</translation>
        </message>
        <message>
            <source>%1 is open in another Larkspan (%2). It was opened read-only.</source>
            <translation>%1 ist in einem anderen Larkspan geöffnet (%2). Die Datei wurde schreibgeschützt geöffnet.</translation>
        </message>
        <message>
            <source>The file %1 cannot be opened: its folder is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing in that folder. Copy the file together with its journal to a folder you can write to and open it there.</source>
            <translation>Die Datei %1 kann nicht geöffnet werden: Ihr Ordner ist schreibgeschützt, und ein Absturz hat daneben ein Journal (%2) hinterlassen, das ihre letzten Änderungen enthält und nur gelesen werden kann, wenn in diesem Ordner geschrieben wird. Kopieren Sie die Datei zusammen mit ihrem Journal in einen beschreibbaren Ordner und öffnen Sie sie dort.</translation>
        </message>
        <message>
            <source>The file %1 cannot be opened: it is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing beside the file. Make the file writable and open it again.</source>
            <translation>Die Datei %1 kann nicht geöffnet werden: Sie ist schreibgeschützt, und ein Absturz hat daneben ein Journal (%2) hinterlassen, das ihre letzten Änderungen enthält und nur gelesen werden kann, wenn neben der Datei geschrieben wird. Machen Sie die Datei beschreibbar und öffnen Sie sie erneut.</translation>
        </message>
        <message>
            <source>The file %1 cannot be opened for reading.</source>
            <translation>Die Datei %1 kann nicht zum Lesen geöffnet werden.</translation>
        </message>
        <message>
            <source>The file %1 was written by an older Larkspan and must be brought up to date, which a read-only file cannot be. Open a copy of it that can be written.</source>
            <translation>Die Datei %1 wurde von einem älteren Larkspan geschrieben und muss aktualisiert werden, was bei einer schreibgeschützten Datei nicht möglich ist. Öffnen Sie eine beschreibbare Kopie davon.</translation>
        </message>
        <message>
            <source>The file %1 cannot be opened.</source>
            <translation>Die Datei %1 kann nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>The file %1 cannot be brought up to date: %2</source>
            <translation>Die Datei %1 kann nicht aktualisiert werden: %2</translation>
        </message>
        <message>
            <source>The file refused the changes of a script: %1</source>
            <translation>Die Datei hat die Änderungen eines Skripts abgelehnt: %1</translation>
        </message>
        <message>
            <source>The document is not open for changes.</source>
            <translation>Das Dokument ist nicht für Änderungen geöffnet.</translation>
        </message>
        <message>
            <source>The change was not made.</source>
            <translation>Die Änderung wurde nicht vorgenommen.</translation>
        </message>
        <message>
            <source>The document file refused the change.</source>
            <translation>Die Dokumentdatei hat die Änderung abgelehnt.</translation>
        </message>
        <message>
            <source>Could not save the linked item's update.</source>
            <translation>Die Aktualisierung des verknüpften Eintrags konnte nicht gespeichert werden.</translation>
        </message>
    </context>
    <context>
        <name>LarkFileWindow</name>
        <message>
            <source>the file refused the change</source>
            <translation>die Datei hat die Änderung abgelehnt</translation>
        </message>
        <message>
            <source>the document is not open</source>
            <translation>das Dokument ist nicht geöffnet</translation>
        </message>
        <message>
            <source>Could not save the notepads: %1</source>
            <translation>Die Notizblöcke konnten nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <source>Could not save the view settings: the file refused the change</source>
            <translation>Die Ansichtseinstellungen konnten nicht gespeichert werden: Die Datei hat die Änderung abgelehnt</translation>
        </message>
    </context>
    <context>
        <name>LarkFolderTree</name>
        <message>
            <source>Delete Folder</source>
            <translation>Ordner löschen</translation>
        </message>
        <message>
            <source>Delete folder "%1"?</source>
            <translation>Ordner "%1" löschen?</translation>
        </message>
        <message>
            <source>Find Folder</source>
            <translation>Ordner suchen</translation>
        </message>
        <message>
            <source>Folder not found.</source>
            <translation>Ordner nicht gefunden.</translation>
        </message>
        <message>
            <source>Reached end of folder list.
Continue from beginning?</source>
            <translation>Ende der Ordnerliste erreicht.
Am Anfang fortsetzen?</translation>
        </message>
    </context>
    <context>
        <name>LarkFormView</name>
        <message>
            <source>Form</source>
            <translation>Formular</translation>
        </message>
        <message>
            <source>Form - %1</source>
            <translation>Formular - %1</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Name (Last, First)</source>
            <translation>Name (Nachname, Vorname)</translation>
        </message>
        <message>
            <source>Item Text</source>
            <translation>Eintragstext</translation>
        </message>
        <message>
            <source>No folder values for this item.</source>
            <translation>Keine Ordnerwerte für diesen Eintrag.</translation>
        </message>
        <message>
            <source>The change could not be saved; the form shows the value from before.</source>
            <translation>Die Änderung konnte nicht gespeichert werden; das Formular zeigt den vorherigen Wert.</translation>
        </message>
    </context>
    <context>
        <name>LarkGridCore</name>
        <message>
            <source>Item</source>
            <translation>Eintrag</translation>
        </message>
        <message>
            <source>Home Folder</source>
            <translation>Stammordner</translation>
        </message>
        <message>
            <source>Gantt</source>
            <translation>Gantt</translation>
        </message>
        <message>
            <source>Subfolders</source>
            <translation>Unterordner</translation>
        </message>
        <message>
            <source>Subfolders of %1</source>
            <translation>Unterordner von %1</translation>
        </message>
        <message>
            <source>This view is read-only.</source>
            <translation>Diese Ansicht ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>The item is locked.</source>
            <translation>Der Eintrag ist gesperrt.</translation>
        </message>
        <message>
            <source>Filtered</source>
            <translation>Gefiltert</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Hilite</source>
            <translation>Hervorheben</translation>
        </message>
    </context>
    <context>
        <name>LarkLogPane</name>
        <message>
            <source>Timestamps</source>
            <translation>Zeitstempel</translation>
        </message>
        <message>
            <source>Auto-scroll</source>
            <translation>Automatisch blättern</translation>
        </message>
        <message>
            <source>Copy All</source>
            <translation>Alles kopieren</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source> … [cut: %L1 characters in all]</source>
            <translation> … [gekürzt: insgesamt %L1 Zeichen]</translation>
        </message>
    </context>
    <context>
        <name>LarkModel</name>
        <message>
            <source>[deleted]</source>
            <translation>[gelöscht]</translation>
        </message>
    </context>
    <context>
        <name>LarkNotesView</name>
        <message>
            <source>The notes could not be saved; the pane shows them as they were.</source>
            <translation>Die Notizen konnten nicht gespeichert werden; der Bereich zeigt sie wie zuvor.</translation>
        </message>
        <message>
            <source>(no selection)</source>
            <translation>(keine Auswahl)</translation>
        </message>
    </context>
    <context>
        <name>LarkOutlineView</name>
        <message>
            <source>Hilite</source>
            <translation>Hervorheben</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>Filter</translation>
        </message>
    </context>
    <context>
        <name>LarkSpellScan</name>
        <message>
            <source>The dictionary could not be loaded, so spell check cannot run.</source>
            <translation>Das Wörterbuch konnte nicht geladen werden, daher kann die Rechtschreibprüfung nicht laufen.</translation>
        </message>
    </context>
    <context>
        <name>LarkTextEditImpl</name>
        <message>
            <source>Make Link Plain Text</source>
            <translation>Verknüpfung in einfachen Text umwandeln</translation>
        </message>
    </context>
    <context>
        <name>LarkViewPanel</name>
        <message>
            <source>Confirmation</source>
            <translation>Bestätigung</translation>
        </message>
        <message>
            <source>No match, search from start?</source>
            <translation>Kein Treffer, am Anfang suchen?</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>No match found.</source>
            <translation>Kein Treffer gefunden.</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Could not change the folder value. Nothing was changed.</source>
            <translation>Der Ordnerwert konnte nicht geändert werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>The appointment could not be added; the document is unchanged.</source>
            <translation>Der Termin konnte nicht hinzugefügt werden; das Dokument ist unverändert.</translation>
        </message>
        <message>
            <source>Edit Appointment</source>
            <translation>Termin bearbeiten</translation>
        </message>
        <message>
            <source>The appointment could not be changed; the document is unchanged.</source>
            <translation>Der Termin konnte nicht geändert werden; das Dokument ist unverändert.</translation>
        </message>
        <message>
            <source>The tickler options could not be changed; the document is unchanged.</source>
            <translation>Die Wiedervorlage-Optionen konnten nicht geändert werden; das Dokument ist unverändert.</translation>
        </message>
        <message>
            <source>The dated items could not be added; the document is unchanged.</source>
            <translation>Die datierten Einträge konnten nicht hinzugefügt werden; das Dokument ist unverändert.</translation>
        </message>
        <message>
            <source>The dates could not be moved; the document is unchanged.</source>
            <translation>Die Daten konnten nicht verschoben werden; das Dokument ist unverändert.</translation>
        </message>
        <message numerus="yes">
            <source>Some dates could not be moved; %n item(s) have the new date.</source>
            <translation>
                <numerusform>Einige Daten konnten nicht verschoben werden; %n Eintrag hat das neue Datum.</numerusform>
                <numerusform>Einige Daten konnten nicht verschoben werden; %n Einträge haben das neue Datum.</numerusform>
            </translation>
        </message>
        <message>
            <source>The appointment could not be moved; the document is unchanged.</source>
            <translation>Der Termin konnte nicht verschoben werden; das Dokument ist unverändert.</translation>
        </message>
        <message>
            <source>The calendar's column order could not be saved.</source>
            <translation>Die Spaltenreihenfolge des Kalenders konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Delete Items</source>
            <translation>Einträge löschen</translation>
        </message>
        <message>
            <source>Delete selected items from the current view, or delete them from the whole file?</source>
            <translation>Ausgewählte Einträge aus der aktuellen Ansicht oder aus der ganzen Datei löschen?</translation>
        </message>
        <message>
            <source>Delete this item from the current view, or delete it from the whole file?</source>
            <translation>Diesen Eintrag aus der aktuellen Ansicht oder aus der ganzen Datei löschen?</translation>
        </message>
        <message>
            <source>From Calendar and Date Folder</source>
            <translation>Aus Kalender und Datumsordner</translation>
        </message>
        <message>
            <source>From Folder: "%1"</source>
            <translation>Aus Ordner: "%1"</translation>
        </message>
        <message>
            <source>Delete entirely from file (all Views)</source>
            <translation>Vollständig aus der Datei löschen (alle Ansichten)</translation>
        </message>
        <message>
            <source>Remove From Folder</source>
            <translation>Aus Ordner entfernen</translation>
        </message>
        <message>
            <source>Delete selected PhoneBook records entirely from file (all Views)?</source>
            <translation>Ausgewählte Telefonbucheinträge vollständig aus der Datei löschen (alle Ansichten)?</translation>
        </message>
        <message>
            <source>Delete selected items entirely from file (all Views)?</source>
            <translation>Ausgewählte Einträge vollständig aus der Datei löschen (alle Ansichten)?</translation>
        </message>
        <message>
            <source>Delete Items entirely from file (all Views)?</source>
            <translation>Einträge vollständig aus der Datei löschen (alle Ansichten)?</translation>
        </message>
        <message>
            <source>Move Items</source>
            <translation>Einträge verschieben</translation>
        </message>
        <message>
            <source>Could not move the items. Nothing was changed.</source>
            <translation>Die Einträge konnten nicht verschoben werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Could not save the order of the folders.</source>
            <translation>Die Reihenfolge der Ordner konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Save edit</source>
            <translation>Änderung speichern</translation>
        </message>
        <message>
            <source>Could not save the edit. The previously saved value was kept. Please retry.</source>
            <translation>Die Änderung konnte nicht gespeichert werden. Der zuvor gespeicherte Wert bleibt erhalten. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Could not save the edit. The previously saved text and images were kept. Please retry.</source>
            <translation>Die Änderung konnte nicht gespeichert werden. Der zuvor gespeicherte Text und die Bilder bleiben erhalten. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>&amp;Assign Folders</source>
            <translation>Ordner &amp;zuweisen</translation>
        </message>
        <message>
            <source>&amp;Edit Folders</source>
            <translation>Ordner &amp;bearbeiten</translation>
        </message>
        <message>
            <source>&amp;Find Folder...</source>
            <translation>Ordner &amp;suchen...</translation>
        </message>
        <message>
            <source>&amp;New Folder</source>
            <translation>&amp;Neuer Ordner</translation>
        </message>
        <message>
            <source>Folder &amp;Type</source>
            <translation>Ordner&amp;typ</translation>
        </message>
        <message>
            <source>&amp;Format</source>
            <translation>&amp;Format</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>&amp;Eigenschaften...</translation>
        </message>
        <message>
            <source>&amp;Transfer Folder Values...</source>
            <translation>Ordnerwerte &amp;übertragen...</translation>
        </message>
        <message>
            <source>&amp;Delete Folder</source>
            <translation>Ordner &amp;löschen</translation>
        </message>
        <message>
            <source>&amp;Assign...</source>
            <translation>&amp;Zuweisen...</translation>
        </message>
        <message>
            <source>&amp;Add Item to Folder...</source>
            <translation>Eintrag zum Ordner &amp;hinzufügen...</translation>
        </message>
        <message>
            <source>&amp;Remove Item from Folder...</source>
            <translation>Eintrag aus Ordner &amp;entfernen...</translation>
        </message>
        <message>
            <source>&amp;View Item's Folders</source>
            <translation>&amp;Ordner des Eintrags anzeigen</translation>
        </message>
        <message>
            <source>Add Folder to &amp;Notepad</source>
            <translation>Ordner zum &amp;Notizblock hinzufügen</translation>
        </message>
        <message>
            <source>Add Folders to &amp;View</source>
            <translation>Ordner zur &amp;Ansicht hinzufügen</translation>
        </message>
        <message>
            <source>&amp;Show Folder Columns</source>
            <translation>Ordner&amp;spalten anzeigen</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>(Leer)</translation>
        </message>
        <message>
            <source>(No values)</source>
            <translation>(Keine Werte)</translation>
        </message>
        <message>
            <source>Folder Format</source>
            <translation>Ordnerformat</translation>
        </message>
        <message>
            <source>Could not save the folder's format. The previous format was kept.</source>
            <translation>Das Format des Ordners konnte nicht gespeichert werden. Das vorherige Format bleibt erhalten.</translation>
        </message>
        <message>
            <source>Folder %1</source>
            <translation>Ordner %1</translation>
        </message>
        <message>
            <source>(no folders assigned)</source>
            <translation>(keine Ordner zugewiesen)</translation>
        </message>
        <message>
            <source>Add to Folder</source>
            <translation>Zum Ordner hinzufügen</translation>
        </message>
        <message>
            <source>Remove from Folder</source>
            <translation>Aus Ordner entfernen</translation>
        </message>
        <message>
            <source>View Item's Folders</source>
            <translation>Ordner des Eintrags anzeigen</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(leer)</translation>
        </message>
        <message>
            <source>Item text:</source>
            <translation>Eintragstext:</translation>
        </message>
        <message>
            <source>Parent %1:</source>
            <translation>Übergeordnet %1:</translation>
        </message>
        <message>
            <source>Folders:</source>
            <translation>Ordner:</translation>
        </message>
        <message>
            <source>Could not save the item's folders. Nothing was changed. Please retry.</source>
            <translation>Die Ordner des Eintrags konnten nicht gespeichert werden. Es wurde nichts geändert. Bitte versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Insert item</source>
            <translation>Eintrag einfügen</translation>
        </message>
        <message>
            <source>Could not insert the item. Nothing was changed.</source>
            <translation>Der Eintrag konnte nicht eingefügt werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Indent</source>
            <translation>Einzug</translation>
        </message>
        <message>
            <source>Outdent</source>
            <translation>Ausrücken</translation>
        </message>
        <message>
            <source>Could not indent the items. Nothing was changed.</source>
            <translation>Die Einträge konnten nicht eingerückt werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Could not outdent the items. Nothing was changed.</source>
            <translation>Die Einträge konnten nicht ausgerückt werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Linked item</source>
            <translation>Verknüpfter Eintrag</translation>
        </message>
        <message>
            <source>Could not save the linked item's update. Please retry the edit.</source>
            <translation>Die Aktualisierung des verknüpften Eintrags konnte nicht gespeichert werden. Bitte wiederholen Sie die Änderung.</translation>
        </message>
        <message>
            <source>%1 items</source>
            <translation>%1 Einträge</translation>
        </message>
        <message>
            <source>Phone / Time Log</source>
            <translation>Telefon-/Zeitprotokoll</translation>
        </message>
        <message>
            <source>The date could not be saved; the document is unchanged.</source>
            <translation>Das Datum konnte nicht gespeichert werden; das Dokument ist unverändert.</translation>
        </message>
        <message>
            <source>Launch</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Cannot launch:
%1</source>
            <translation>Starten nicht möglich:
%1</translation>
        </message>
        <message>
            <source>Gantt Bar Dates</source>
            <translation>Daten des Gantt-Balkens</translation>
        </message>
        <message>
            <source>Start:</source>
            <translation>Anfang:</translation>
        </message>
        <message>
            <source>End:</source>
            <translation>Ende:</translation>
        </message>
        <message>
            <source>Could not save the dates. The previously saved dates were kept.</source>
            <translation>Die Daten konnten nicht gespeichert werden. Die zuvor gespeicherten Daten bleiben erhalten.</translation>
        </message>
        <message>
            <source>Could not save the collapse state. The item is shown as before.</source>
            <translation>Der Einklappzustand konnte nicht gespeichert werden. Der Eintrag wird wie zuvor angezeigt.</translation>
        </message>
        <message>
            <source>Could not delete the items. No items were deleted.</source>
            <translation>Die Einträge konnten nicht gelöscht werden. Es wurden keine Einträge gelöscht.</translation>
        </message>
        <message>
            <source>Could not remove items from the folder. No items were changed.</source>
            <translation>Die Einträge konnten nicht aus dem Ordner entfernt werden. Es wurden keine Einträge geändert.</translation>
        </message>
    </context>
    <context>
        <name>LuaRuleEngine</name>
        <message>
            <source>The scripts of %1 may run until it is closed; the answer could not be remembered because the settings file cannot be written.</source>
            <translation>Die Skripte von %1 dürfen laufen, bis die Datei geschlossen wird; die Antwort konnte nicht gespeichert werden, weil die Einstellungsdatei nicht geschrieben werden kann.</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Alarm — %1</source>
            <translation>Alarm — %1</translation>
        </message>
        <message>
            <source>Larkspan Alarm</source>
            <translation>Larkspan-Alarm</translation>
        </message>
        <message>
            <source>(untitled item)</source>
            <translation>(Eintrag ohne Titel)</translation>
        </message>
        <message>
            <source>%1 (%2 min before)</source>
            <translation>%1 (%2 Min. vorher)</translation>
        </message>
        <message>
            <source>%1 (%2 min after)</source>
            <translation>%1 (%2 Min. danach)</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>Alarm</translation>
        </message>
        <message>
            <source>Could not save the alarm. Existing alarms were preserved.</source>
            <translation>Der Alarm konnte nicht gespeichert werden. Vorhandene Alarme bleiben erhalten.</translation>
        </message>
        <message>
            <source>Manage Named Alarms</source>
            <translation>Benannte Alarme verwalten</translation>
        </message>
        <message>
            <source>Named Alarms:</source>
            <translation>Benannte Alarme:</translation>
        </message>
        <message>
            <source>New Alarm</source>
            <translation>Neuer Alarm</translation>
        </message>
        <message>
            <source>Named Alarms</source>
            <translation>Benannte Alarme</translation>
        </message>
        <message>
            <source>Could not save named alarms. Existing templates were preserved.</source>
            <translation>Die benannten Alarme konnten nicht gespeichert werden. Vorhandene Vorlagen bleiben erhalten.</translation>
        </message>
        <message>
            <source>Alarms</source>
            <translation>Alarme</translation>
        </message>
        <message>
            <source>"%1" cannot be written. Its alarms ring, but that they have rung is kept only until Larkspan closes.</source>
            <translation>"%1" kann nicht geschrieben werden. Die Alarme klingeln, aber dass sie geklingelt haben, bleibt nur bis zum Beenden von Larkspan bekannt.</translation>
        </message>
        <message>
            <source>Alarm - Confirm Launch</source>
            <translation>Alarm - Start bestätigen</translation>
        </message>
        <message>
            <source>Launch "%1"?</source>
            <translation>"%1" starten?</translation>
        </message>
        <message>
            <source>Snooze Alarm</source>
            <translation>Alarm zurückstellen</translation>
        </message>
        <message>
            <source>Could not save the snoozed alarm.</source>
            <translation>Der zurückgestellte Alarm konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Recurring Notes</source>
            <translation>Wiederkehrende Notizen</translation>
        </message>
        <message>
            <source>Backup failed - could not complete checkpoint</source>
            <translation>Sicherung fehlgeschlagen - Prüfpunkt konnte nicht abgeschlossen werden</translation>
        </message>
        <message>
            <source>Backup checkpoint created</source>
            <translation>Sicherungsprüfpunkt erstellt</translation>
        </message>
        <message>
            <source>Backup disabled - no checkpoint created</source>
            <translation>Sicherung deaktiviert - kein Prüfpunkt erstellt</translation>
        </message>
        <message>
            <source>Auto-backup: %1 created, %2 failed</source>
            <translation>Automatische Sicherung: %1 erstellt, %2 fehlgeschlagen</translation>
        </message>
        <message>
            <source>Auto-backup: %1 checkpoint(s) created</source>
            <translation>Automatische Sicherung: %1 Prüfpunkt(e) erstellt</translation>
        </message>
        <message>
            <source>Auto-backup: no checkpoints created</source>
            <translation>Automatische Sicherung: keine Prüfpunkte erstellt</translation>
        </message>
        <message>
            <source>Backups</source>
            <translation>Sicherungen</translation>
        </message>
        <message>
            <source>No active file is open.</source>
            <translation>Keine aktive Datei geöffnet.</translation>
        </message>
        <message>
            <source>The backup folder could not be found.</source>
            <translation>Der Sicherungsordner wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>The folder change could not be saved; the folders are as they were.</source>
            <translation>Die Ordneränderung konnte nicht gespeichert werden; die Ordner sind wie zuvor.</translation>
        </message>
        <message>
            <source>File bookmark %1 could not be saved; the document was not changed.</source>
            <translation>Datei-Lesezeichen %1 konnte nicht gespeichert werden; das Dokument wurde nicht geändert.</translation>
        </message>
        <message>
            <source>No item selected</source>
            <translation>Kein Eintrag ausgewählt</translation>
        </message>
        <message>
            <source>File bookmark %1 set → %2</source>
            <translation>Datei-Lesezeichen %1 gesetzt → %2</translation>
        </message>
        <message>
            <source>File bookmark %1 is not set</source>
            <translation>Datei-Lesezeichen %1 ist nicht gesetzt</translation>
        </message>
        <message>
            <source>Bookmarked item no longer exists</source>
            <translation>Der Eintrag des Lesezeichens existiert nicht mehr</translation>
        </message>
        <message>
            <source>Global bookmark %1 set → %2</source>
            <translation>Globales Lesezeichen %1 gesetzt → %2</translation>
        </message>
        <message>
            <source>Global bookmark %1 is not set</source>
            <translation>Globales Lesezeichen %1 ist nicht gesetzt</translation>
        </message>
        <message>
            <source>Could not open file: %1</source>
            <translation>Datei konnte nicht geöffnet werden: %1</translation>
        </message>
        <message>
            <source>Bookmarked item no longer exists in %1</source>
            <translation>Der Eintrag des Lesezeichens existiert in %1 nicht mehr</translation>
        </message>
        <message>
            <source>Bookmark %1</source>
            <translation>Lesezeichen %1</translation>
        </message>
        <message>
            <source>GID %1</source>
            <translation>GID %1</translation>
        </message>
        <message>
            <source>Change File Bookmark Name</source>
            <translation>Namen des Datei-Lesezeichens ändern</translation>
        </message>
        <message>
            <source>&amp;File Bookmarks:</source>
            <translation>&amp;Datei-Lesezeichen:</translation>
        </message>
        <message>
            <source>File bookmark %1 renamed</source>
            <translation>Datei-Lesezeichen %1 umbenannt</translation>
        </message>
        <message>
            <source>Change Global Bookmark Name</source>
            <translation>Namen des globalen Lesezeichens ändern</translation>
        </message>
        <message>
            <source>&amp;Global Bookmarks:</source>
            <translation>&amp;Globale Lesezeichen:</translation>
        </message>
        <message>
            <source>Bookmark %1 renamed</source>
            <translation>Lesezeichen %1 umbenannt</translation>
        </message>
        <message>
            <source>Global bookmarks could not be saved to %1; they hold until Larkspan closes.</source>
            <translation>Die globalen Lesezeichen konnten nicht in %1 gespeichert werden; sie gelten, bis Larkspan beendet wird.</translation>
        </message>
        <message>
            <source>(appointment)</source>
            <translation>(Termin)</translation>
        </message>
        <message>
            <source>Natural Date</source>
            <translation>Natürliches Datum</translation>
        </message>
        <message>
            <source>The appointment could not be added to the document.</source>
            <translation>Der Termin konnte dem Dokument nicht hinzugefügt werden.</translation>
        </message>
        <message>
            <source>The item could not be added; the document is unchanged.</source>
            <translation>Der Eintrag konnte nicht hinzugefügt werden; das Dokument ist unverändert.</translation>
        </message>
        <message>
            <source>Select an item or appointment first</source>
            <translation>Wählen Sie zuerst einen Eintrag oder Termin aus</translation>
        </message>
        <message>
            <source>Related date added</source>
            <translation>Zugehöriges Datum hinzugefügt</translation>
        </message>
        <message>
            <source>Calendar Sync</source>
            <translation>Kalendersynchronisierung</translation>
        </message>
        <message>
            <source>The document was closed during the calendar sync. Nothing was imported.</source>
            <translation>Das Dokument wurde während der Kalendersynchronisierung geschlossen. Es wurde nichts importiert.</translation>
        </message>
        <message>
            <source>Reading calendar events... %1 read</source>
            <translation>Kalendertermine werden gelesen... %1 gelesen</translation>
        </message>
        <message>
            <source>No file open</source>
            <translation>Keine Datei geöffnet</translation>
        </message>
        <message>
            <source>Upload and two-way sync are currently available for Google Calendar only.</source>
            <translation>Hochladen und Synchronisieren in beide Richtungen sind derzeit nur für Google Kalender verfügbar.</translation>
        </message>
        <message>
            <source>Google Calendar Sync</source>
            <translation>Google-Kalender-Synchronisierung</translation>
        </message>
        <message>
            <source>The selected Google calendar is read-only. Choose Download or a writable calendar.</source>
            <translation>Der ausgewählte Google-Kalender ist schreibgeschützt. Wählen Sie „Herunterladen“ oder einen beschreibbaren Kalender.</translation>
        </message>
        <message>
            <source>Apple iCloud Calendar</source>
            <translation>Apple-iCloud-Kalender</translation>
        </message>
        <message>
            <source>iCloud credentials are required for scheduled Calendar sync.</source>
            <translation>Für die geplante Kalendersynchronisierung sind iCloud-Zugangsdaten erforderlich.</translation>
        </message>
        <message>
            <source>Could not connect to iCloud Calendar:

%1</source>
            <translation>Keine Verbindung zum iCloud-Kalender möglich:

%1</translation>
        </message>
        <message>
            <source>iCloud CalDAV login succeeded. Event import will be added through the CalDAV calendar discovery path.</source>
            <translation>Die iCloud-CalDAV-Anmeldung war erfolgreich. Der Terminimport wird über die CalDAV-Kalendersuche ergänzt.</translation>
        </message>
        <message>
            <source>iCloud Calendar login succeeded</source>
            <translation>Anmeldung beim iCloud-Kalender erfolgreich</translation>
        </message>
        <message>
            <source>%1 no longer accepts the stored sign-in.

Sign in again in the browser?</source>
            <translation>%1 akzeptiert die gespeicherte Anmeldung nicht mehr.

Im Browser erneut anmelden?</translation>
        </message>
        <message>
            <source>Reading calendar events...</source>
            <translation>Kalendertermine werden gelesen...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Office 365 Calendar</source>
            <translation>Office-365-Kalender</translation>
        </message>
        <message>
            <source>Office 365 Application/Client ID is required for scheduled Calendar sync.</source>
            <translation>Für die geplante Kalendersynchronisierung ist die Office-365-Anwendungs-/Client-ID erforderlich.</translation>
        </message>
        <message>
            <source>Office 365 Application/Client ID is required for Calendar sync.</source>
            <translation>Für die Kalendersynchronisierung ist die Office-365-Anwendungs-/Client-ID erforderlich.</translation>
        </message>
        <message>
            <source>Connecting to Office 365 Calendar...</source>
            <translation>Verbindung zum Office-365-Kalender wird hergestellt...</translation>
        </message>
        <message>
            <source>Could not connect to Office 365 Calendar:

%1</source>
            <translation>Keine Verbindung zum Office-365-Kalender möglich:

%1</translation>
        </message>
        <message>
            <source>Calendar sync cancelled. Nothing was imported.</source>
            <translation>Kalendersynchronisierung abgebrochen. Es wurde nichts importiert.</translation>
        </message>
        <message>
            <source>Could not read Office 365 Calendar events:

%1</source>
            <translation>Termine des Office-365-Kalenders konnten nicht gelesen werden:

%1</translation>
        </message>
        <message>
            <source>Google Calendar</source>
            <translation>Google Kalender</translation>
        </message>
        <message>
            <source>Google OAuth Client ID is required for scheduled Calendar sync.</source>
            <translation>Für die geplante Kalendersynchronisierung ist die Google-OAuth-Client-ID erforderlich.</translation>
        </message>
        <message>
            <source>Google OAuth Client ID is required for Calendar sync.</source>
            <translation>Für die Kalendersynchronisierung ist die Google-OAuth-Client-ID erforderlich.</translation>
        </message>
        <message>
            <source>Connecting to Google Calendar...</source>
            <translation>Verbindung zum Google Kalender wird hergestellt...</translation>
        </message>
        <message>
            <source>Could not connect to Google Calendar:

%1</source>
            <translation>Keine Verbindung zum Google Kalender möglich:

%1</translation>
        </message>
        <message>
            <source>Could not read Google Calendar events:

%1</source>
            <translation>Termine des Google Kalenders konnten nicht gelesen werden:

%1</translation>
        </message>
        <message>
            <source>Uploading Larkspan appointments to Google Calendar...</source>
            <translation>Larkspan-Termine werden zum Google Kalender hochgeladen...</translation>
        </message>
        <message>
            <source>Uploading appointments to Google Calendar...</source>
            <translation>Termine werden zum Google Kalender hochgeladen...</translation>
        </message>
        <message>
            <source>Calendar sync cancelled. Appointments sent before the Cancel stay on Google Calendar; nothing was imported.</source>
            <translation>Kalendersynchronisierung abgebrochen. Vor dem Abbruch gesendete Termine bleiben im Google Kalender; es wurde nichts importiert.</translation>
        </message>
        <message>
            <source>Could not write Google Calendar events:

%1</source>
            <translation>Termine des Google Kalenders konnten nicht geschrieben werden:

%1</translation>
        </message>
        <message>
            <source>

If this account was connected before upload support was added, open OAuth Logins and reconnect Google Calendar so Larkspan can request write permission.</source>
            <translation>

Wurde dieses Konto verbunden, bevor das Hochladen unterstützt wurde, öffnen Sie die OAuth-Anmeldungen und verbinden Sie Google Kalender erneut, damit Larkspan Schreibrechte anfordern kann.</translation>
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
            <translation>%1 Termine mit Larkspan-Terminen synchronisiert.

Heruntergeladen: %2
Importiert: %3
Lokal aktualisiert: %4
Herunterladen übersprungen: %5
Neu hochgeladen: %6
Bei Google aktualisiert: %7
Hochladen übersprungen: %8</translation>
        </message>
        <message>
            <source>

Changed on both sides, left as they were (%1):</source>
            <translation>

Auf beiden Seiten geändert, unverändert gelassen (%1):</translation>
        </message>
        <message>
            <source>
- and %1 more</source>
            <translation>
- und %1 weitere</translation>
        </message>
        <message>
            <source>

A sync log was written to the logs folder.</source>
            <translation>

Ein Synchronisierungsprotokoll wurde in den Protokollordner geschrieben.</translation>
        </message>
        <message>
            <source>Calendar sync complete</source>
            <translation>Kalendersynchronisierung abgeschlossen</translation>
        </message>
        <message>
            <source>Clear Calendar Sync Links</source>
            <translation>Kalender-Synchronisierungsverknüpfungen löschen</translation>
        </message>
        <message>
            <source>This keeps your appointments but removes stored provider/calendar/event links from synced calendar items in the active file.

After this, a future upload may create new provider events instead of updating old ones.

Continue?</source>
            <translation>Ihre Termine bleiben erhalten, aber gespeicherte Anbieter-/Kalender-/Terminverknüpfungen werden aus den synchronisierten Kalendereinträgen der aktiven Datei entfernt.

Danach kann ein künftiges Hochladen neue Termine beim Anbieter anlegen, statt alte zu aktualisieren.

Fortfahren?</translation>
        </message>
        <message>
            <source>Cleared calendar sync links from %1 item(s).</source>
            <translation>Kalender-Synchronisierungsverknüpfungen von %1 Eintrag/Einträgen gelöscht.</translation>
        </message>
        <message>
            <source>Read-only mode — editing is disabled</source>
            <translation>Schreibgeschützter Modus — Bearbeiten ist deaktiviert</translation>
        </message>
        <message>
            <source>An affected item is locked — unlock it first</source>
            <translation>Ein betroffener Eintrag ist gesperrt — entsperren Sie ihn zuerst</translation>
        </message>
        <message>
            <source>Calendar Login Settings</source>
            <translation>Anmeldeeinstellungen für Kalender</translation>
        </message>
        <message>
            <source>Could not save the calendar login settings: %1

The values you entered stay in effect until Larkspan is closed.</source>
            <translation>Die Anmeldeeinstellungen für Kalender konnten nicht gespeichert werden: %1

Die eingegebenen Werte gelten, bis Larkspan beendet wird.</translation>
        </message>
        <message>
            <source>Calendar login settings saved</source>
            <translation>Anmeldeeinstellungen für Kalender gespeichert</translation>
        </message>
        <message>
            <source>&amp;Header:</source>
            <translation>&amp;Überschrift:</translation>
        </message>
        <message>
            <source>Date &amp;Formats</source>
            <translation>Datums&amp;formate</translation>
        </message>
        <message>
            <source>Number &amp;Formats</source>
            <translation>Zahlen&amp;formate</translation>
        </message>
        <message>
            <source>Drop Down &amp;Values</source>
            <translation>Auswahl&amp;werte</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>(Leer)</translation>
        </message>
        <message>
            <source>(No values)</source>
            <translation>(Keine Werte)</translation>
        </message>
        <message>
            <source>The column change could not be saved; nothing was changed.</source>
            <translation>Die Spaltenänderung konnte nicht gespeichert werden; es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Column Width</source>
            <translation>Spaltenbreite</translation>
        </message>
        <message>
            <source>Item width (pixels, 0 = auto-fill):</source>
            <translation>Eintragsbreite (Pixel, 0 = automatisch füllen):</translation>
        </message>
        <message>
            <source>Width (pixels):</source>
            <translation>Breite (Pixel):</translation>
        </message>
        <message>
            <source>The CSV import could not be saved. No changes were made.</source>
            <translation>Der CSV-Import konnte nicht gespeichert werden. Es wurden keine Änderungen vorgenommen.</translation>
        </message>
        <message>
            <source>No file open — open or create a file first</source>
            <translation>Keine Datei geöffnet — öffnen oder erstellen Sie zuerst eine Datei</translation>
        </message>
        <message>
            <source>Import CSV / Text File</source>
            <translation>CSV-/Textdatei importieren</translation>
        </message>
        <message>
            <source>CSV Files (*.csv *.txt *.tsv);;All Files (*)</source>
            <translation>CSV-Dateien (*.csv *.txt *.tsv);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>No data to import</source>
            <translation>Keine Daten zum Importieren</translation>
        </message>
        <message>
            <source>Import failed</source>
            <translation>Import fehlgeschlagen</translation>
        </message>
        <message>
            <source>Imported %1 items with %2 columns from %3</source>
            <translation>%1 Einträge mit %2 Spalten aus %3 importiert</translation>
        </message>
        <message>
            <source>Persistent &amp;Sort</source>
            <translation>&amp;Dauerhafte Sortierung</translation>
        </message>
        <message>
            <source>Sort &amp;None</source>
            <translation>&amp;Keine Sortierung</translation>
        </message>
        <message>
            <source>Sort &amp;Up</source>
            <translation>&amp;Aufsteigend sortieren</translation>
        </message>
        <message>
            <source>Sort &amp;Down</source>
            <translation>Ab&amp;steigend sortieren</translation>
        </message>
        <message>
            <source>Cannot import the file:
%1

The file is empty or unavailable — it may be locked, still being written, or open in another program.</source>
            <translation>Die Datei kann nicht importiert werden:
%1

Die Datei ist leer oder nicht verfügbar — sie ist vielleicht gesperrt, wird noch geschrieben oder ist in einem anderen Programm geöffnet.</translation>
        </message>
        <message>
            <source>Cannot replace the existing target file:
%1

Close any open copy of the file and try again.</source>
            <translation>Die vorhandene Zieldatei kann nicht ersetzt werden:
%1

Schließen Sie alle geöffneten Kopien der Datei und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Reading imported file...</source>
            <translation>Importierte Datei wird gelesen...</translation>
        </message>
        <message>
            <source>Cannot open the file:
%1

It is locked by another program. Please close the file in Ecco Pro (or wherever it is open) and try again.</source>
            <translation>Die Datei kann nicht geöffnet werden:
%1

Sie ist von einem anderen Programm gesperrt. Bitte schließen Sie die Datei in Ecco Pro (oder wo sie geöffnet ist) und versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>Failed to parse file:
%1</source>
            <translation>Datei konnte nicht analysiert werden:
%1</translation>
        </message>
        <message>
            <source>Importing data into Larkspan...</source>
            <translation>Daten werden in Larkspan importiert...</translation>
        </message>
        <message>
            <source>The import was cancelled; nothing was changed.</source>
            <translation>Der Import wurde abgebrochen; es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Failed to create file:
%1

Check that this folder is writable and that the target file is not already open.</source>
            <translation>Datei konnte nicht erstellt werden:
%1

Prüfen Sie, ob dieser Ordner beschreibbar ist und die Zieldatei nicht bereits geöffnet ist.</translation>
        </message>
        <message>
            <source>Import failed:
%1</source>
            <translation>Import fehlgeschlagen:
%1</translation>
        </message>
        <message>
            <source>Refreshing imported views...</source>
            <translation>Importierte Ansichten werden aktualisiert...</translation>
        </message>
        <message>
            <source>The imported file %1 cannot be opened: %2</source>
            <translation>Die importierte Datei %1 kann nicht geöffnet werden: %2</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>Import abgeschlossen</translation>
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
            <translation>Importiert aus %1:
  %2 Ordner
  %3 Einträge
  %4 Ordnerwerte
  %5 Notizblöcke
  %6 Filter
  %7 Ordnerregeln
  %8 Telefonformulare
  %9 Nachbesserungen
  %10 benannte Alarme
  %11 Formatabschnitte
  %12 Warnung(en)

Gespeichert unter %13
Importprotokoll: %14</translation>
        </message>
        <message>
            <source>could not write log</source>
            <translation>Protokoll konnte nicht geschrieben werden</translation>
        </message>
        <message>
            <source>This .eco file uses an older password format that Larkspan cannot verify yet.</source>
            <translation>Diese .eco-Datei verwendet ein älteres Kennwortformat, das Larkspan noch nicht prüfen kann.</translation>
        </message>
        <message>
            <source>Please Enter Password for this File</source>
            <translation>Bitte Kennwort für diese Datei eingeben</translation>
        </message>
        <message>
            <source>This file has a password. To use this file, please enter the password and press OK.</source>
            <translation>Diese Datei hat ein Kennwort. Um sie zu verwenden, geben Sie bitte das Kennwort ein und drücken Sie OK.</translation>
        </message>
        <message>
            <source>That is the wrong password. Passwords are case sensitive.</source>
            <translation>Das Kennwort ist falsch. Bei Kennwörtern wird die Groß-/Kleinschreibung beachtet.</translation>
        </message>
        <message>
            <source>The correct password was not provided.</source>
            <translation>Das richtige Kennwort wurde nicht angegeben.</translation>
        </message>
        <message>
            <source>%1 already exists.

Do you want to delete the existing file and re-import from the .eco file?</source>
            <translation>%1 existiert bereits.

Möchten Sie die vorhandene Datei löschen und erneut aus der .eco-Datei importieren?</translation>
        </message>
        <message>
            <source>Cannot create a pre-import backup for:
%1

The existing file was not changed.</source>
            <translation>Für folgende Datei kann keine Sicherung vor dem Import erstellt werden:
%1

Die vorhandene Datei wurde nicht geändert.</translation>
        </message>
        <message>
            <source>Cannot create the target file because the folder does not exist:
%1</source>
            <translation>Die Zieldatei kann nicht erstellt werden, weil der Ordner nicht existiert:
%1</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>File is already open at that path</source>
            <translation>Die Datei unter diesem Pfad ist bereits geöffnet</translation>
        </message>
        <message>
            <source>Open Read-only</source>
            <translation>Schreibgeschützt öffnen</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 existiert bereits.
Möchten Sie die Datei ersetzen?</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>No item selected.</source>
            <translation>Kein Eintrag ausgewählt.</translation>
        </message>
        <message>
            <source>The mail program could not be started.</source>
            <translation>Das E-Mail-Programm konnte nicht gestartet werden.</translation>
        </message>
        <message>
            <source>File moved or deleted</source>
            <translation>Datei verschoben oder gelöscht</translation>
        </message>
        <message>
            <source>%1 was deleted or moved while it was open, so nothing more can be written to it; the document is now read-only.

Everything it held, with every change made so far, is still here. Save it under a name of your choice now?</source>
            <translation>%1 wurde gelöscht oder verschoben, während die Datei geöffnet war, daher kann nichts mehr hineingeschrieben werden; das Dokument ist jetzt schreibgeschützt.

Alles, was es enthielt, mit allen bisherigen Änderungen, ist noch hier. Jetzt unter einem Namen Ihrer Wahl speichern?</translation>
        </message>
        <message>
            <source>  [missing]</source>
            <translation>  [fehlt]</translation>
        </message>
        <message>
            <source>Filters</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Could not save the filters. The saved filters were not changed.</source>
            <translation>Die Filter konnten nicht gespeichert werden. Die gespeicherten Filter wurden nicht geändert.</translation>
        </message>
        <message>
            <source>Manage Filters</source>
            <translation>Filter verwalten</translation>
        </message>
        <message>
            <source>Saved Filters:</source>
            <translation>Gespeicherte Filter:</translation>
        </message>
        <message>
            <source>Filter %1</source>
            <translation>Filter %1</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Text not found.</source>
            <translation>Text nicht gefunden.</translation>
        </message>
        <message>
            <source>Could not save the folder properties. Nothing was changed.</source>
            <translation>Die Ordnereigenschaften konnten nicht gespeichert werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Folder Properties</source>
            <translation>Ordnereigenschaften</translation>
        </message>
        <message>
            <source>Delete Folder</source>
            <translation>Ordner löschen</translation>
        </message>
        <message>
            <source>Delete Folder from all Views and Columns,
and remove all Item assignments?</source>
            <translation>Ordner aus allen Ansichten und Spalten löschen
und alle Eintragszuweisungen entfernen?</translation>
        </message>
        <message>
            <source>Delete %1 folders from all Views and Columns,
and remove all Item assignments?</source>
            <translation>%1 Ordner aus allen Ansichten und Spalten löschen
und alle Eintragszuweisungen entfernen?</translation>
        </message>
        <message>
            <source>Delete %1 folders from all Views and Columns?</source>
            <translation>%1 Ordner aus allen Ansichten und Spalten löschen?</translation>
        </message>
        <message>
            <source>Delete Folders</source>
            <translation>Ordner löschen</translation>
        </message>
        <message>
            <source>Could not save the formatting. The previously saved formatting was kept.</source>
            <translation>Die Formatierung konnte nicht gespeichert werden. Die zuvor gespeicherte Formatierung bleibt erhalten.</translation>
        </message>
        <message>
            <source>More Fonts...</source>
            <translation>Weitere Schriftarten...</translation>
        </message>
        <message>
            <source>More Colors...</source>
            <translation>Weitere Farben...</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>Textfarbe</translation>
        </message>
        <message>
            <source>New Name: %1</source>
            <translation>Neuer Name: %1</translation>
        </message>
        <message>
            <source>Gantt Column Properties</source>
            <translation>Eigenschaften der Gantt-Spalte</translation>
        </message>
        <message>
            <source>Could not save the custom holidays: %1</source>
            <translation>Die eigenen Feiertage konnten nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <source>%1 custom holidays saved</source>
            <translation>%1 eigene Feiertage gespeichert</translation>
        </message>
        <message>
            <source>Split Item</source>
            <translation>Eintrag teilen</translation>
        </message>
        <message>
            <source>Join Items</source>
            <translation>Einträge verbinden</translation>
        </message>
        <message>
            <source>Item Information — GID %1</source>
            <translation>Eintragsinformationen — GID %1</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>Add File to Launch Menu</source>
            <translation>Datei zum Startmenü hinzufügen</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Added to Launch menu: %1</source>
            <translation>Zum Startmenü hinzugefügt: %1</translation>
        </message>
        <message>
            <source>Manage Launch Menu</source>
            <translation>Startmenü verwalten</translation>
        </message>
        <message>
            <source>Launchable Tools</source>
            <translation>Startbare Werkzeuge</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>&amp;Importieren...</translation>
        </message>
        <message>
            <source>Imported %1 launch tools from registry</source>
            <translation>%1 Startwerkzeuge aus der Registrierung importiert</translation>
        </message>
        <message>
            <source>Launch</source>
            <translation>Starten</translation>
        </message>
        <message>
            <source>Run this program named in the document?

%1</source>
            <translation>Dieses im Dokument genannte Programm ausführen?

%1</translation>
        </message>
        <message>
            <source>Launched: %1</source>
            <translation>Gestartet: %1</translation>
        </message>
        <message>
            <source>Cannot launch: %1</source>
            <translation>Starten nicht möglich: %1</translation>
        </message>
        <message>
            <source>Select an item first</source>
            <translation>Wählen Sie zuerst einen Eintrag aus</translation>
        </message>
        <message>
            <source>The item's text could not be changed; it was kept as it was.</source>
            <translation>Der Text des Eintrags konnte nicht geändert werden; er bleibt, wie er war.</translation>
        </message>
        <message>
            <source>Cannot launch:
%1</source>
            <translation>Starten nicht möglich:
%1</translation>
        </message>
        <message>
            <source>Add File as Item</source>
            <translation>Datei als Eintrag hinzufügen</translation>
        </message>
        <message>
            <source>Added file item: %1</source>
            <translation>Dateieintrag hinzugefügt: %1</translation>
        </message>
        <message>
            <source>Could not add file item: %1</source>
            <translation>Dateieintrag konnte nicht hinzugefügt werden: %1</translation>
        </message>
        <message>
            <source>The phone forms could not be saved; nothing was changed.</source>
            <translation>Die Telefonformulare konnten nicht gespeichert werden; es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Script Log</source>
            <translation>Skriptprotokoll</translation>
        </message>
        <message>
            <source>Script Workspace</source>
            <translation>Skript-Arbeitsbereich</translation>
        </message>
        <message>
            <source>Could not create the lookup column. Nothing was changed.</source>
            <translation>Die Auswahlspalte konnte nicht erstellt werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>New Lookup Column</source>
            <translation>Neue Auswahlspalte</translation>
        </message>
        <message>
            <source>Pre-compact backup checkpoint created.</source>
            <translation>Sicherungsprüfpunkt vor dem Komprimieren erstellt.</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>unbekannter Fehler</translation>
        </message>
        <message>
            <source>VACUUM completed successfully.</source>
            <translation>VACUUM erfolgreich abgeschlossen.</translation>
        </message>
        <message>
            <source>VACUUM failed: %1</source>
            <translation>VACUUM fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>REINDEX completed successfully.</source>
            <translation>REINDEX erfolgreich abgeschlossen.</translation>
        </message>
        <message>
            <source>REINDEX failed: %1</source>
            <translation>REINDEX fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>New size: %1 KB</source>
            <translation>Neue Größe: %1 KB</translation>
        </message>
        <message>
            <source>Select Database to Recover</source>
            <translation>Wiederherzustellende Datenbank auswählen</translation>
        </message>
        <message>
            <source>Recovery</source>
            <translation>Wiederherstellung</translation>
        </message>
        <message>
            <source>Cannot open file: %1</source>
            <translation>Datei kann nicht geöffnet werden: %1</translation>
        </message>
        <message>
            <source>Save Recovered Data As</source>
            <translation>Wiederhergestellte Daten speichern unter</translation>
        </message>
        <message>
            <source>SQL Files (*.sql);;All Files (*.*)</source>
            <translation>SQL-Dateien (*.sql);;Alle Dateien (*.*)</translation>
        </message>
        <message>
            <source>Recovery complete. Data saved to:
%1</source>
            <translation>Wiederherstellung abgeschlossen. Daten gespeichert unter:
%1</translation>
        </message>
        <message>
            <source>Recovery failed: %1</source>
            <translation>Wiederherstellung fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>Dump Database</source>
            <translation>Datenbank ausgeben</translation>
        </message>
        <message>
            <source>No database is open.</source>
            <translation>Keine Datenbank geöffnet.</translation>
        </message>
        <message>
            <source>Select Output Folder for CSV Export</source>
            <translation>Ausgabeordner für den CSV-Export wählen</translation>
        </message>
        <message>
            <source>Failed to query table list: %1</source>
            <translation>Die Tabellenliste konnte nicht abgefragt werden: %1</translation>
        </message>
        <message>
            <source>Exported %1 tables (%2 total rows) to:
%3</source>
            <translation>%1 Tabellen (%2 Zeilen insgesamt) exportiert nach:
%3</translation>
        </message>
        <message>
            <source>Errors:
</source>
            <translation>Fehler:
</translation>
        </message>
        <message>
            <source>Archive</source>
            <translation>Archivieren</translation>
        </message>
        <message>
            <source>No items match the archive criteria.</source>
            <translation>Keine Einträge entsprechen den Archivkriterien.</translation>
        </message>
        <message>
            <source>%1 item(s) will be archived.
Proceed?</source>
            <translation>%1 Eintrag/Einträge werden archiviert.
Fortfahren?</translation>
        </message>
        <message>
            <source>Archiving items...</source>
            <translation>Einträge werden archiviert...</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Archive failed — nothing was archived and nothing was deleted.
%1</source>
            <translation>Archivieren fehlgeschlagen — nichts wurde archiviert und nichts gelöscht.
%1</translation>
        </message>
        <message>
            <source>Could not create archive file:
%1</source>
            <translation>Archivdatei konnte nicht erstellt werden:
%1</translation>
        </message>
        <message>
            <source>Could not create the archive schema in:
%1</source>
            <translation>Das Archivschema konnte nicht erstellt werden in:
%1</translation>
        </message>
        <message>
            <source>A write to the archive file failed:
%1</source>
            <translation>Ein Schreibvorgang in die Archivdatei ist fehlgeschlagen:
%1</translation>
        </message>
        <message>
            <source>Archive completed, but the items could not be deleted from this file. Nothing was deleted.</source>
            <translation>Archivieren abgeschlossen, aber die Einträge konnten nicht aus dieser Datei gelöscht werden. Es wurde nichts gelöscht.</translation>
        </message>
        <message>
            <source>Archived %1 item(s) to:
%2</source>
            <translation>%1 Eintrag/Einträge archiviert nach:
%2</translation>
        </message>
        <message>
            <source>Scramble</source>
            <translation>Verwürfeln</translation>
        </message>
        <message>
            <source>Scramble failed — nothing was changed.
%1</source>
            <translation>Verwürfeln fehlgeschlagen — es wurde nichts geändert.
%1</translation>
        </message>
        <message>
            <source>Scrambled %1 item(s) and %2 column value(s)</source>
            <translation>%1 Eintrag/Einträge und %2 Spaltenwert(e) verwürfelt</translation>
        </message>
        <message>
            <source>This view is read-only.</source>
            <translation>Diese Ansicht ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>Could not move the dates. The file was not changed.</source>
            <translation>Die Daten konnten nicht verschoben werden. Die Datei wurde nicht geändert.</translation>
        </message>
        <message>
            <source>No dates on the selected item(s) to move</source>
            <translation>Die ausgewählten Einträge haben keine Daten zum Verschieben</translation>
        </message>
        <message>
            <source>Moved %1 date(s) by %2 days</source>
            <translation>%1 Datum/Daten um %2 Tage verschoben</translation>
        </message>
        <message>
            <source>Could not move any dates (%1 value(s) unreadable)</source>
            <translation>Es konnten keine Daten verschoben werden (%1 Wert(e) unlesbar)</translation>
        </message>
        <message>
            <source>Move Items</source>
            <translation>Einträge verschieben</translation>
        </message>
        <message>
            <source>Could not move the items. Nothing was changed.</source>
            <translation>Die Einträge konnten nicht verschoben werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>New Notepad</source>
            <translation>Neuer Notizblock</translation>
        </message>
        <message>
            <source>The folder of the new notepad could not be created. No notepad was added.</source>
            <translation>Der Ordner des neuen Notizblocks konnte nicht erstellt werden. Es wurde kein Notizblock hinzugefügt.</translation>
        </message>
        <message>
            <source>Manage Named Notepads</source>
            <translation>Benannte Notizblöcke verwalten</translation>
        </message>
        <message>
            <source>Edit/Create Named Notepads</source>
            <translation>Benannte Notizblöcke bearbeiten/erstellen</translation>
        </message>
        <message>
            <source>Cannot Delete</source>
            <translation>Löschen nicht möglich</translation>
        </message>
        <message>
            <source>%1 is a system notepad and cannot be deleted.

To stop showing it, use Edit and uncheck "Visible".</source>
            <translation>%1 ist ein System-Notizblock und kann nicht gelöscht werden.

Um ihn nicht mehr anzuzeigen, wählen Sie „Bearbeiten“ und entfernen Sie das Häkchen bei "Sichtbar".</translation>
        </message>
        <message>
            <source>%1 is currently open through View &gt; Add View to Window.

Remove that added view before deleting the notepad.</source>
            <translation>%1 ist derzeit über Ansicht &gt; Ansicht zum Fenster hinzufügen geöffnet.

Entfernen Sie diese hinzugefügte Ansicht, bevor Sie den Notizblock löschen.</translation>
        </message>
        <message>
            <source>The folder "%1" could not be renamed.</source>
            <translation>Der Ordner "%1" konnte nicht umbenannt werden.</translation>
        </message>
        <message>
            <source>Copy Notepad</source>
            <translation>Notizblock kopieren</translation>
        </message>
        <message>
            <source>The destination file must be open.
Please open "%1" first, then try again.</source>
            <translation>Die Zieldatei muss geöffnet sein.
Bitte öffnen Sie zuerst "%1" und versuchen Sie es dann erneut.</translation>
        </message>
        <message>
            <source>The notepads could not be copied. No changes were saved.</source>
            <translation>Die Notizblöcke konnten nicht kopiert werden. Es wurden keine Änderungen gespeichert.</translation>
        </message>
        <message>
            <source>Choose Notepad Folders</source>
            <translation>Notizblock-Ordner wählen</translation>
        </message>
        <message>
            <source>Remove Folder...</source>
            <translation>Ordner entfernen...</translation>
        </message>
        <message>
            <source>Remove Folder from this View

Items will remain assigned</source>
            <translation>Ordner aus dieser Ansicht entfernen

Die Einträge bleiben zugewiesen</translation>
        </message>
        <message>
            <source>Options could not be saved to %1; they hold until Larkspan closes.</source>
            <translation>Die Optionen konnten nicht in %1 gespeichert werden; sie gelten, bis Larkspan beendet wird.</translation>
        </message>
        <message>
            <source>The dialog alerts could not be restored: %1 cannot be written.</source>
            <translation>Die Dialoghinweise konnten nicht wiederhergestellt werden: %1 kann nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>All dialog alerts restored</source>
            <translation>Alle Dialoghinweise wiederhergestellt</translation>
        </message>
        <message>
            <source>Translation</source>
            <translation>Übersetzung</translation>
        </message>
        <message>
            <source>Language changed. Larkspan will now close.
Please reopen to apply the new language.</source>
            <translation>Die Sprache wurde geändert. Larkspan wird jetzt geschlossen.
Bitte starten Sie es erneut, um die neue Sprache zu verwenden.</translation>
        </message>
        <message>
            <source>Export &amp;FreeMind (.mm)...</source>
            <translation>&amp;FreeMind exportieren (.mm)...</translation>
        </message>
        <message>
            <source>Import Free&amp;Mind (.mm)...</source>
            <translation>Free&amp;Mind importieren (.mm)...</translation>
        </message>
        <message>
            <source>New Label Set</source>
            <translation>Neuer Beschriftungssatz</translation>
        </message>
        <message>
            <source>Level %1</source>
            <translation>Ebene %1</translation>
        </message>
        <message>
            <source>Outline Labels</source>
            <translation>Gliederungsbeschriftungen</translation>
        </message>
        <message>
            <source>Could not save outline label sets.</source>
            <translation>Die Gliederungsbeschriftungs-Sätze konnten nicht gespeichert werden.</translation>
        </message>
        <message>
            <source> [System]</source>
            <translation> [System]</translation>
        </message>
        <message>
            <source>Manage Outline Labels</source>
            <translation>Gliederungsbeschriftungen verwalten</translation>
        </message>
        <message>
            <source>Outline Label Sets:</source>
            <translation>Gliederungsbeschriftungs-Sätze:</translation>
        </message>
        <message>
            <source>The notepad could not be saved; nothing was changed.</source>
            <translation>Der Notizblock konnte nicht gespeichert werden; es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Could not save the label mark. The item was left as it was.</source>
            <translation>Die Beschriftungsmarke konnte nicht gespeichert werden. Der Eintrag bleibt, wie er war.</translation>
        </message>
        <message>
            <source>Outline Styles — %1</source>
            <translation>Gliederungsformate — %1</translation>
        </message>
        <message>
            <source>Outline Styles</source>
            <translation>Gliederungsformate</translation>
        </message>
        <message>
            <source>Could not save outline styles.</source>
            <translation>Die Gliederungsformate konnten nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Clipboard is empty</source>
            <translation>Die Zwischenablage ist leer</translation>
        </message>
        <message>
            <source>The search options could not be saved.</source>
            <translation>Die Suchoptionen konnten nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>No document open</source>
            <translation>Kein Dokument geöffnet</translation>
        </message>
        <message>
            <source>The options could not be saved.</source>
            <translation>Die Optionen konnten nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Select folder(s), then press Add &gt;&gt;:</source>
            <translation>Ordner auswählen und dann „Hinzufügen &gt;&gt;“ drücken:</translation>
        </message>
        <message>
            <source>Fields in Form:</source>
            <translation>Felder im Formular:</translation>
        </message>
        <message>
            <source>Form Name:</source>
            <translation>Formularname:</translation>
        </message>
        <message>
            <source>Untitled Form</source>
            <translation>Unbenanntes Formular</translation>
        </message>
        <message>
            <source>New Phone Form</source>
            <translation>Neues Telefonformular</translation>
        </message>
        <message>
            <source>Manage Phone Forms</source>
            <translation>Telefonformulare verwalten</translation>
        </message>
        <message>
            <source>Edit/Create Phone Forms</source>
            <translation>Telefonformulare bearbeiten/erstellen</translation>
        </message>
        <message>
            <source>View Phone Form (read-only)</source>
            <translation>Telefonformular anzeigen (schreibgeschützt)</translation>
        </message>
        <message>
            <source>Edit Phone Form</source>
            <translation>Telefonformular bearbeiten</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>Seite einrichten</translation>
        </message>
        <message>
            <source>Could not save the page sizes to %1. The changes stay until Larkspan closes.</source>
            <translation>Die Seitengrößen konnten nicht in %1 gespeichert werden. Die Änderungen gelten, bis Larkspan beendet wird.</translation>
        </message>
        <message>
            <source>Manage Page Setups</source>
            <translation>Seiteneinrichtungen verwalten</translation>
        </message>
        <message>
            <source>Page Setups</source>
            <translation>Seiteneinrichtungen</translation>
        </message>
        <message>
            <source>New Page Setup</source>
            <translation>Neue Seiteneinrichtung</translation>
        </message>
        <message>
            <source>Cannot store the keyboard shortcuts in %1</source>
            <translation>Die Tastenkürzel können nicht in %1 gespeichert werden</translation>
        </message>
        <message>
            <source>Sort Items</source>
            <translation>Einträge sortieren</translation>
        </message>
        <message>
            <source>Could not sort the items. The outline was not changed.</source>
            <translation>Die Einträge konnten nicht sortiert werden. Die Gliederung wurde nicht geändert.</translation>
        </message>
        <message>
            <source>Checking spelling…</source>
            <translation>Rechtschreibung wird geprüft…</translation>
        </message>
        <message>
            <source>Spell Check</source>
            <translation>Rechtschreibprüfung</translation>
        </message>
        <message>
            <source>Could not save the word in the user dictionary; it is known until Larkspan closes.</source>
            <translation>Das Wort konnte nicht im Benutzerwörterbuch gespeichert werden; es ist bekannt, bis Larkspan beendet wird.</translation>
        </message>
        <message>
            <source>Could not replace the word. Nothing was changed.</source>
            <translation>Das Wort konnte nicht ersetzt werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Create Synchronized Copy</source>
            <translation>Synchronisierte Kopie erstellen</translation>
        </message>
        <message>
            <source>Larkspan Database (*.lkb);;All Files (*)</source>
            <translation>Larkspan-Datenbank (*.lkb);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Synchronize</source>
            <translation>Synchronisieren</translation>
        </message>
        <message>
            <source>Failed to copy database to:
%1</source>
            <translation>Die Datenbank konnte nicht kopiert werden nach:
%1</translation>
        </message>
        <message>
            <source>Synchronized copy created: %1</source>
            <translation>Synchronisierte Kopie erstellt: %1</translation>
        </message>
        <message>
            <source>Locate Sync Partner</source>
            <translation>Synchronisierungspartner suchen</translation>
        </message>
        <message>
            <source>Export Changes</source>
            <translation>Änderungen exportieren</translation>
        </message>
        <message>
            <source>Cannot write file:
%1</source>
            <translation>Datei kann nicht geschrieben werden:
%1</translation>
        </message>
        <message>
            <source>Exported %1 changes to %2</source>
            <translation>%1 Änderungen nach %2 exportiert</translation>
        </message>
        <message>
            <source>Import Changes</source>
            <translation>Änderungen importieren</translation>
        </message>
        <message>
            <source>Cannot read file:
%1</source>
            <translation>Datei kann nicht gelesen werden:
%1</translation>
        </message>
        <message>
            <source>No changes to import.</source>
            <translation>Keine Änderungen zum Importieren.</translation>
        </message>
        <message>
            <source>This changeset is not a valid Larkspan sync delta:

%1</source>
            <translation>Dieser Änderungssatz ist kein gültiges Larkspan-Synchronisierungsdelta:

%1</translation>
        </message>
        <message>
            <source>Apply changes from:
%1

</source>
            <translation>Änderungen übernehmen aus:
%1

</translation>
        </message>
        <message>
            <source>This changeset adds or changes %1 script rule(s).

</source>
            <translation>Dieser Änderungssatz fügt %1 Skriptregel(n) hinzu oder ändert sie.

</translation>
        </message>
        <message>
            <source>This will modify your database. Continue?</source>
            <translation>Dadurch wird Ihre Datenbank geändert. Fortfahren?</translation>
        </message>
        <message>
            <source>Applying changes...</source>
            <translation>Änderungen werden übernommen...</translation>
        </message>
        <message>
            <source>Changes imported from %1</source>
            <translation>Änderungen aus %1 importiert</translation>
        </message>
        <message>
            <source>Time Logged</source>
            <translation>Zeit erfasst</translation>
        </message>
        <message>
            <source>The item no longer exists; the time was not logged.</source>
            <translation>Der Eintrag existiert nicht mehr; die Zeit wurde nicht erfasst.</translation>
        </message>
        <message>
            <source>Could not log the time. The file was not changed.</source>
            <translation>Die Zeit konnte nicht erfasst werden. Die Datei wurde nicht geändert.</translation>
        </message>
        <message>
            <source>Logged %1 hours to item</source>
            <translation>%1 Stunden für den Eintrag erfasst</translation>
        </message>
        <message>
            <source>All Items in view</source>
            <translation>Alle Einträge der Ansicht</translation>
        </message>
        <message>
            <source>Selected Items only</source>
            <translation>Nur ausgewählte Einträge</translation>
        </message>
        <message>
            <source>Items matching filter</source>
            <translation>Einträge, die dem Filter entsprechen</translation>
        </message>
        <message>
            <source>Could not add the totals item. The file was not changed.</source>
            <translation>Der Summeneintrag konnte nicht hinzugefügt werden. Die Datei wurde nicht geändert.</translation>
        </message>
        <message>
            <source>Time Expense Billing</source>
            <translation>Zeit- und Spesenabrechnung</translation>
        </message>
        <message>
            <source>Both items and their sub-items have been found with expense amounts.

In such cases only the parent item's expense amount will be used.</source>
            <translation>Es wurden sowohl Einträge als auch ihre Untereinträge mit Spesenbeträgen gefunden.

In solchen Fällen wird nur der Spesenbetrag des übergeordneten Eintrags verwendet.</translation>
        </message>
        <message>
            <source>Some items have both Expense Amounts and Billable Hours.

Both amounts are included in the totals.</source>
            <translation>Einige Einträge haben sowohl Spesenbeträge als auch abrechenbare Stunden.

Beide Beträge sind in den Summen enthalten.</translation>
        </message>
        <message>
            <source>Time &amp; Expenses: %1 items, Time: $%2, Expenses: $%3, Total: $%4</source>
            <translation>Zeit &amp; Spesen: %1 Einträge, Zeit: $%2, Spesen: $%3, Gesamt: $%4</translation>
        </message>
        <message>
            <source>No "Phone / Time Log" folder found</source>
            <translation>Kein Ordner "Telefon-/Zeitprotokoll" gefunden</translation>
        </message>
        <message>
            <source>Showing %1 Phone / Time Log entries (%2 to %3)</source>
            <translation>%1 Einträge des Telefon-/Zeitprotokolls (%2 bis %3)</translation>
        </message>
        <message>
            <source>No Phone / Time Log entries for %1 to %2 — notepad ready for new entries</source>
            <translation>Keine Einträge des Telefon-/Zeitprotokolls von %1 bis %2 — der Notizblock ist bereit für neue Einträge</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>View all items</source>
            <translation>Alle Einträge anzeigen</translation>
        </message>
        <message>
            <source>New Touch Up</source>
            <translation>Neue Nachbesserung</translation>
        </message>
        <message>
            <source>Touch Ups</source>
            <translation>Nachbesserungen</translation>
        </message>
        <message>
            <source>Could not save touch-ups. Existing touch-ups were preserved.</source>
            <translation>Die Nachbesserungen konnten nicht gespeichert werden. Vorhandene Nachbesserungen bleiben erhalten.</translation>
        </message>
        <message>
            <source>Manage Text Touch Ups</source>
            <translation>Textnachbesserungen verwalten</translation>
        </message>
        <message>
            <source>Text Touch Ups:</source>
            <translation>Textnachbesserungen:</translation>
        </message>
        <message>
            <source>Could not transfer the values. Nothing was changed.</source>
            <translation>Die Werte konnten nicht übertragen werden. Es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Transfer Column Values</source>
            <translation>Spaltenwerte übertragen</translation>
        </message>
        <message>
            <source>Transfer Folder Values</source>
            <translation>Ordnerwerte übertragen</translation>
        </message>
        <message>
            <source>Larkspan Properties...</source>
            <translation>Larkspan-Eigenschaften...</translation>
        </message>
        <message>
            <source>Larkspan Options...</source>
            <translation>Larkspan-Optionen...</translation>
        </message>
        <message>
            <source>Show/Hide Larkspan</source>
            <translation>Larkspan ein-/ausblenden</translation>
        </message>
        <message>
            <source>Exit Larkspan</source>
            <translation>Larkspan beenden</translation>
        </message>
        <message>
            <source>The file is open read-only</source>
            <translation>Die Datei ist schreibgeschützt geöffnet</translation>
        </message>
        <message>
            <source>Opening %1...</source>
            <translation>%1 wird geöffnet...</translation>
        </message>
        <message>
            <source>%1 %2%</source>
            <translation>%1 %2%</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Datei öffnen</translation>
        </message>
        <message>
            <source>Larkspan could not open this file:
%1

%2

Your original file was not changed.</source>
            <translation>Larkspan konnte diese Datei nicht öffnen:
%1

%2

Ihre ursprüngliche Datei wurde nicht geändert.</translation>
        </message>
        <message>
            <source>%1

%2</source>
            <translation>%1

%2</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(unbenannt)</translation>
        </message>
        <message>
            <source>Clipboard does not contain OPML data</source>
            <translation>Die Zwischenablage enthält keine OPML-Daten</translation>
        </message>
        <message>
            <source>Could not parse OPML data</source>
            <translation>Die OPML-Daten konnten nicht analysiert werden</translation>
        </message>
        <message>
            <source>No OPML items found</source>
            <translation>Keine OPML-Einträge gefunden</translation>
        </message>
        <message>
            <source>Scramble Database</source>
            <translation>Datenbank verwürfeln</translation>
        </message>
        <message>
            <source>This will irreversibly replace ALL item text
with random characters. This cannot be undone.

Type YES to confirm:</source>
            <translation>Dadurch wird unwiderruflich der GESAMTE Eintragstext
durch Zufallszeichen ersetzt. Dies kann nicht rückgängig gemacht werden.

Geben Sie zur Bestätigung YES ein:</translation>
        </message>
        <message>
            <source>New Column</source>
            <translation>Neue Spalte</translation>
        </message>
        <message>
            <source>This document has no "New Columns" folder, under which new columns are made. No column was made.</source>
            <translation>Dieses Dokument hat keinen Ordner "Neue Spalten", unter dem neue Spalten angelegt werden. Es wurde keine Spalte angelegt.</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>New</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>New Database...</source>
            <translation>Neue Datenbank...</translation>
        </message>
        <message>
            <source>Manage Templates...</source>
            <translation>Vorlagen verwalten...</translation>
        </message>
        <message>
            <source>Open...</source>
            <translation>Öffnen...</translation>
        </message>
        <message>
            <source>Launch "%1"?

The document names this program. Launch it only if you trust the document.</source>
            <translation>"%1" starten?

Das Dokument nennt dieses Programm. Starten Sie es nur, wenn Sie dem Dokument vertrauen.</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
    </context>
    <context>
        <name>MainWindowScriptHost</name>
        <message>
            <source>&lt;b&gt;This document contains %1 active script(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scripts in this file can run automatically and have access to your data and (if enabled in Tools &amp;gt; Options &amp;gt; Scripting) can launch external programs.&lt;br&gt;&lt;br&gt;Only open files from sources you trust.&lt;br&gt;&lt;br&gt;&lt;i&gt;File:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Allow the scripts of this document to run?</source>
            <translation>&lt;b&gt;Dieses Dokument enthält %1 aktive(s) Skript(e).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Skripte in dieser Datei können automatisch laufen, haben Zugriff auf Ihre Daten und können (wenn unter Extras &amp;gt; Optionen &amp;gt; Skripte aktiviert) externe Programme starten.&lt;br&gt;&lt;br&gt;Öffnen Sie nur Dateien aus vertrauenswürdigen Quellen.&lt;br&gt;&lt;br&gt;&lt;i&gt;Datei:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Sollen die Skripte dieses Dokuments laufen dürfen?</translation>
        </message>
        <message>
            <source>Document contains scripts</source>
            <translation>Dokument enthält Skripte</translation>
        </message>
    </context>
    <context>
        <name>MaintenanceDialogs</name>
        <message>
            <source>File:</source>
            <translation>Datei:</translation>
        </message>
    </context>
    <context>
        <name>OAuthCalendarClientBase</name>
        <message>
            <source>%1 address %2 must use https.</source>
            <translation>Die %1-Adresse %2 muss https verwenden.</translation>
        </message>
        <message>
            <source>No %1 refresh token is stored.</source>
            <translation>Es ist kein %1-Aktualisierungstoken gespeichert.</translation>
        </message>
        <message>
            <source>Could not start local OAuth listener: %1</source>
            <translation>Der lokale OAuth-Empfänger konnte nicht gestartet werden: %1</translation>
        </message>
        <message>
            <source>Could not open the system browser for %1 OAuth.</source>
            <translation>Der Systembrowser konnte für die %1-OAuth-Anmeldung nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>%1 did not return an access token.</source>
            <translation>%1 hat kein Zugriffstoken zurückgegeben.</translation>
        </message>
        <message>
            <source>The calendar sync was cancelled.</source>
            <translation>Die Kalendersynchronisierung wurde abgebrochen.</translation>
        </message>
        <message>
            <source>%1 request timed out.</source>
            <translation>Zeitüberschreitung bei der %1-Anfrage.</translation>
        </message>
        <message>
            <source>%1 refused the stored sign-in (%2). Sign in again.</source>
            <translation>%1 hat die gespeicherte Anmeldung abgelehnt (%2). Melden Sie sich erneut an.</translation>
        </message>
        <message>
            <source>%1 refused the sign-in (%2). Sign in again.</source>
            <translation>%1 hat die Anmeldung abgelehnt (%2). Melden Sie sich erneut an.</translation>
        </message>
        <message>
            <source>%1 is busy; trying again in %2 s (%3 of %4)...</source>
            <translation>%1 ist ausgelastet; neuer Versuch in %2 s (%3 von %4)...</translation>
        </message>
        <message>
            <source>%1 is busy and still refused after %2 tries: %3</source>
            <translation>%1 ist ausgelastet und lehnte nach %2 Versuchen weiterhin ab: %3</translation>
        </message>
        <message>
            <source>%1 OAuth state check failed.</source>
            <translation>Die Prüfung des %1-OAuth-Status ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>%1 did not return an authorization code.</source>
            <translation>%1 hat keinen Autorisierungscode zurückgegeben.</translation>
        </message>
        <message>
            <source>Timed out waiting for %1 OAuth.</source>
            <translation>Zeitüberschreitung beim Warten auf %1-OAuth.</translation>
        </message>
        <message>
            <source>%1 returned an invalid JSON response.</source>
            <translation>%1 hat eine ungültige JSON-Antwort zurückgegeben.</translation>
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
            <translation>Die Office-365-Anwendungs-/Client-ID ist leer.</translation>
        </message>
        <message>
            <source>Office 365 sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
            <translation>Office 365 hat mehr als %1 Seiten mit Terminen gesendet (bisher %2); es wurde nichts übernommen. Wählen Sie einen kürzeren Zeitraum.</translation>
        </message>
        <message>
            <source>Office 365 pointed the next page of events to another address; nothing was taken.</source>
            <translation>Office 365 hat für die nächste Seite mit Terminen auf eine andere Adresse verwiesen; es wurde nichts übernommen.</translation>
        </message>
        <message>
            <source>Office 365 sent the same page of events twice; nothing was taken.</source>
            <translation>Office 365 hat dieselbe Seite mit Terminen zweimal gesendet; es wurde nichts übernommen.</translation>
        </message>
    </context>
    <context>
        <name>OutlineCommands</name>
        <message>
            <source>Exported to %1</source>
            <translation>Nach %1 exportiert</translation>
        </message>
        <message>
            <source>Export failed</source>
            <translation>Export fehlgeschlagen</translation>
        </message>
        <message>
            <source>Imported %1 items from %2</source>
            <translation>%1 Einträge aus %2 importiert</translation>
        </message>
        <message>
            <source>Import failed</source>
            <translation>Import fehlgeschlagen</translation>
        </message>
        <message>
            <source>The imported items could not be saved. No changes were made.</source>
            <translation>Die importierten Einträge konnten nicht gespeichert werden. Es wurden keine Änderungen vorgenommen.</translation>
        </message>
        <message>
            <source>Export as OPML</source>
            <translation>Als OPML exportieren</translation>
        </message>
        <message>
            <source>OPML (*.opml);;All Files (*)</source>
            <translation>OPML (*.opml);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Import OPML</source>
            <translation>OPML importieren</translation>
        </message>
        <message>
            <source>Import failed — invalid OPML file</source>
            <translation>Import fehlgeschlagen — ungültige OPML-Datei</translation>
        </message>
        <message>
            <source>Export as FreeMind</source>
            <translation>Als FreeMind exportieren</translation>
        </message>
        <message>
            <source>FreeMind (*.mm);;All Files (*)</source>
            <translation>FreeMind (*.mm);;Alle Dateien (*)</translation>
        </message>
        <message>
            <source>Import FreeMind</source>
            <translation>FreeMind importieren</translation>
        </message>
        <message>
            <source>Import failed — invalid .mm file</source>
            <translation>Import fehlgeschlagen — ungültige .mm-Datei</translation>
        </message>
    </context>
    <context>
        <name>PageSetupTestPage</name>
        <message>
            <source>%1  (%2)  %3 x %4 in</source>
            <translation>%1  (%2)  %3 x %4 Zoll</translation>
        </message>
        <message>
            <source>Margins: L=%1  T=%2  R=%3  B=%4 in</source>
            <translation>Ränder: L=%1  O=%2  R=%3  U=%4 Zoll</translation>
        </message>
        <message>
            <source>Print Areas: %1 across x %2 down  Cell: %3 x %4 in</source>
            <translation>Druckbereiche: %1 nebeneinander x %2 untereinander  Zelle: %3 x %4 Zoll</translation>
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
            <translation>&amp;Suchen nach:</translation>
        </message>
        <message>
            <source>Search options</source>
            <translation>Suchoptionen</translation>
        </message>
        <message>
            <source>Find previous</source>
            <translation>Vorherigen suchen</translation>
        </message>
        <message>
            <source>Find next</source>
            <translation>Nächsten suchen</translation>
        </message>
        <message>
            <source>New...</source>
            <translation>Neu...</translation>
        </message>
        <message>
            <source>&amp;Query...</source>
            <translation>S&amp;uchabfrage...</translation>
        </message>
        <message>
            <source>Un-Query</source>
            <translation>Abfrage aufheben</translation>
        </message>
        <message>
            <source>Dial Phone</source>
            <translation>Anrufen</translation>
        </message>
        <message>
            <source>The phone book's check marks could not be repaired: the file refused the change.</source>
            <translation>Die Häkchen des Telefonbuchs konnten nicht repariert werden: Die Datei hat die Änderung abgelehnt.</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>No more matches for "%1".</source>
            <translation>Keine weiteren Treffer für "%1".</translation>
        </message>
        <message>
            <source>No match found for "%1".</source>
            <translation>Kein Treffer für "%1" gefunden.</translation>
        </message>
        <message>
            <source>Could not save the collapse state. The item is shown as before.</source>
            <translation>Der Einklappzustand konnte nicht gespeichert werden. Der Eintrag wird wie zuvor angezeigt.</translation>
        </message>
        <message>
            <source>The document has no phone book folder for a new contact.</source>
            <translation>Das Dokument hat keinen Telefonbuch-Ordner für einen neuen Kontakt.</translation>
        </message>
        <message>
            <source>A new contact could not be added: the file refused the change.</source>
            <translation>Ein neuer Kontakt konnte nicht hinzugefügt werden: Die Datei hat die Änderung abgelehnt.</translation>
        </message>
    </context>
    <context>
        <name>PrintCalendarPages</name>
        <message>
            <source>Tickler</source>
            <translation>Wiedervorlage</translation>
        </message>
        <message>
            <source>Week of %1 - %2</source>
            <translation>Woche vom %1 bis %2</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>Zu erledigen</translation>
        </message>
        <message>
            <source>%1 (continued)</source>
            <translation>%1 (Fortsetzung)</translation>
        </message>
        <message>
            <source>+%1 more</source>
            <translation>+%1 weitere</translation>
        </message>
    </context>
    <context>
        <name>PrintDocumentBuilder</name>
        <message>
            <source>Export PDF</source>
            <translation>PDF exportieren</translation>
        </message>
        <message>
            <source>PDF Files (*.pdf)</source>
            <translation>PDF-Dateien (*.pdf)</translation>
        </message>
        <message>
            <source>Could not write the PDF file %1.</source>
            <translation>Die PDF-Datei %1 konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Exported PDF: %1</source>
            <translation>PDF exportiert: %1</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>Could not print to %1.</source>
            <translation>Drucken auf %1 nicht möglich.</translation>
        </message>
        <message>
            <source>Printed %1 items to %2</source>
            <translation>%1 Einträge auf %2 gedruckt</translation>
        </message>
        <message>
            <source>Printed %1 %2</source>
            <translation>Gedruckt %1 %2</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Seite %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>PrintPreview</name>
        <message>
            <source>Print Preview</source>
            <translation>Druckvorschau</translation>
        </message>
        <message>
            <source>Export PDF...</source>
            <translation>PDF exportieren...</translation>
        </message>
        <message>
            <source>Export PDF</source>
            <translation>PDF exportieren</translation>
        </message>
        <message>
            <source>PDF Files (*.pdf)</source>
            <translation>PDF-Dateien (*.pdf)</translation>
        </message>
        <message>
            <source>Could not write the PDF file %1.</source>
            <translation>Die PDF-Datei %1 konnte nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>Exported PDF: %1</source>
            <translation>PDF exportiert: %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>QDialog</name>
        <message>
            <source>PhoneBook Search</source>
            <translation>Telefonbuchsuche</translation>
        </message>
        <message>
            <source>Search by</source>
            <translation>Suchen nach</translation>
        </message>
        <message>
            <source>Names</source>
            <translation>Namen</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Any Field</source>
            <translation>Beliebiges Feld</translation>
        </message>
        <message>
            <source>Search Last Name and...</source>
            <translation>Nachnamen suchen und...</translation>
        </message>
        <message>
            <source>First Name</source>
            <translation>Vorname</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Prompt for Search Fields</source>
            <translation>Nach Suchfeldern fragen</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Begins with</source>
            <translation>Beginnt mit</translation>
        </message>
        <message>
            <source>Contains</source>
            <translation>Enthält</translation>
        </message>
    </context>
    <context>
        <name>QMenu</name>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>Firma</translation>
        </message>
        <message>
            <source>Any Field</source>
            <translation>Beliebiges Feld</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Totals calculated on %1
%2</source>
            <translation>Summen berechnet am %1
%2</translation>
        </message>
        <message>
            <source>Total Hourly Expenses: $%1</source>
            <translation>Stundenspesen gesamt: $%1</translation>
        </message>
        <message>
            <source>Total Other Expenses: $%1</source>
            <translation>Sonstige Spesen gesamt: $%1</translation>
        </message>
        <message>
            <source>Total Expenses: $%1</source>
            <translation>Spesen gesamt: $%1</translation>
        </message>
        <message>
            <source>Calculated Expenses</source>
            <translation>Berechnete Spesen</translation>
        </message>
        <message>
            <source>Total &amp;Hourly Expenses:</source>
            <translation>&amp;Stundenspesen gesamt:</translation>
        </message>
        <message>
            <source>Total &amp;Other Expenses:</source>
            <translation>S&amp;onstige Spesen gesamt:</translation>
        </message>
        <message>
            <source>&amp;Total Expenses:</source>
            <translation>&amp;Gesamtspesen:</translation>
        </message>
        <message>
            <source>Items counted:</source>
            <translation>Gezählte Einträge:</translation>
        </message>
        <message>
            <source>&amp;Done</source>
            <translation>&amp;Fertig</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>&amp;Zurück</translation>
        </message>
        <message>
            <source>Set Up Time Expense Billing</source>
            <translation>Zeit- und Spesenabrechnung einrichten</translation>
        </message>
        <message>
            <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:
  - Enter them directly in this view;
  - Or, choose "Expense" from the Add New Item by Form command in the Tools menu;
  - Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
            <translation>Larkspan fügt dieser Datei jetzt eine Ansicht „Zeit &amp; Spesen“ hinzu.

Spesen können Sie so eingeben:
  - direkt in dieser Ansicht;
  - oder wählen Sie "Spesen" beim Befehl „Neuen Eintrag mit Formular hinzufügen“ im Menü Extras;
  - oder geben Sie stundenweise Spesen für ein Telefonprotokoll oder einen Termin an, indem Sie ihn auswählen und im Menü Extras „Eintrag mit Formular anzeigen“ wählen.</translation>
        </message>
        <message>
            <source>Folder %1</source>
            <translation>Ordner %1</translation>
        </message>
        <message>
            <source>Edit Touch Up — %1</source>
            <translation>Nachbesserung bearbeiten — %1</translation>
        </message>
        <message>
            <source>  Cannot prepare query: %1</source>
            <translation>  Abfrage kann nicht vorbereitet werden: %1</translation>
        </message>
        <message>
            <source>The phone book could not be put in name order: the file refused the change.</source>
            <translation>Das Telefonbuch konnte nicht nach Namen geordnet werden: Die Datei hat die Änderung abgelehnt.</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>&amp;OK</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>&amp;Abbrechen</translation>
        </message>
        <message>
            <source>Unicode Block:</source>
            <translation>Unicode-Block:</translation>
        </message>
        <message>
            <source>Characters:</source>
            <translation>Zeichen:</translation>
        </message>
        <message>
            <source>Double-click to add</source>
            <translation>Doppelklicken zum Hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>QTableWidget</name>
        <message>
            <source>Folder %1</source>
            <translation>Ordner %1</translation>
        </message>
    </context>
    <context>
        <name>Recovery</name>
        <message>
            <source>Cannot create output file: %1</source>
            <translation>Die Ausgabedatei kann nicht erstellt werden: %1</translation>
        </message>
        <message>
            <source>Failed to read schema: %1</source>
            <translation>Das Schema konnte nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>Cannot write %1</source>
            <translation>%1 kann nicht geschrieben werden</translation>
        </message>
        <message>
            <source>Cannot query table %1: %2</source>
            <translation>Tabelle %1 kann nicht abgefragt werden: %2</translation>
        </message>
        <message>
            <source>[BLOB %1 bytes]</source>
            <translation>[BLOB %1 Byte]</translation>
        </message>
    </context>
    <context>
        <name>RuleListEditor</name>
        <message>
            <source>On Column Change</source>
            <translation>Bei Spaltenänderung</translation>
        </message>
        <message>
            <source>On Item Change</source>
            <translation>Bei Eintragsänderung</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>Berechnen</translation>
        </message>
        <message>
            <source>Validate</source>
            <translation>Prüfen</translation>
        </message>
        <message>
            <source>On File Open</source>
            <translation>Beim Öffnen der Datei</translation>
        </message>
        <message>
            <source>On File Close</source>
            <translation>Beim Schließen der Datei</translation>
        </message>
        <message>
            <source>Auto-Assign</source>
            <translation>Automatisch zuweisen</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Addiere</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Trigger:</source>
            <translation>Auslöser:</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>Ergebnis:</translation>
        </message>
        <message>
            <source>Test Rule</source>
            <translation>Regel testen</translation>
        </message>
        <message>
            <source>Visual Editor...</source>
            <translation>Visueller Editor...</translation>
        </message>
        <message>
            <source>(empty script)</source>
            <translation>(leeres Skript)</translation>
        </message>
        <message>
            <source>(no document)</source>
            <translation>(kein Dokument)</translation>
        </message>
    </context>
    <context>
        <name>Scramble</name>
        <message>
            <source>The document is not open.</source>
            <translation>Das Dokument ist nicht geöffnet.</translation>
        </message>
    </context>
    <context>
        <name>ScriptApi</name>
        <message>
            <source>this document</source>
            <translation>dieses Dokument</translation>
        </message>
        <message>
            <source>A script of %1 wants to open this link:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Open it?</source>
            <translation>Ein Skript von %1 möchte diesen Link öffnen:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Öffnen?</translation>
        </message>
        <message>
            <source>Open link</source>
            <translation>Link öffnen</translation>
        </message>
        <message>
            <source>A script of %1 wants to start the program:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Start it?</source>
            <translation>Ein Skript von %1 möchte das Programm starten:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Starten?</translation>
        </message>
        <message>
            <source>Start program</source>
            <translation>Programm starten</translation>
        </message>
    </context>
    <context>
        <name>SecretStore</name>
        <message>
            <source>The system keyring did not answer in time.</source>
            <translation>Der Schlüsselbund des Systems hat nicht rechtzeitig geantwortet.</translation>
        </message>
    </context>
    <context>
        <name>Synchronize</name>
        <message>
            <source>Cannot prepare sync query:
%1</source>
            <translation>Die Synchronisierungsabfrage kann nicht vorbereitet werden:
%1</translation>
        </message>
        <message>
            <source>The column name %1 of %2 is not a plain name.</source>
            <translation>Der Spaltenname %1 von %2 ist kein einfacher Name.</translation>
        </message>
        <message>
            <source>Cannot attach partner database:
%1</source>
            <translation>Die Partnerdatenbank kann nicht angehängt werden:
%1</translation>
        </message>
        <message>
            <source>Changeset contains a blocked SQL command.</source>
            <translation>Der Änderungssatz enthält einen gesperrten SQL-Befehl.</translation>
        </message>
        <message>
            <source>Changeset contains an unsupported SQL statement.</source>
            <translation>Der Änderungssatz enthält eine nicht unterstützte SQL-Anweisung.</translation>
        </message>
        <message>
            <source>Unterminated quoted string.</source>
            <translation>Nicht abgeschlossene Zeichenkette in Anführungszeichen.</translation>
        </message>
        <message>
            <source>SQL changeset has trailing text without a semicolon.</source>
            <translation>Der SQL-Änderungssatz hat nachfolgenden Text ohne Semikolon.</translation>
        </message>
        <message>
            <source>Changeset does not contain a transaction.</source>
            <translation>Der Änderungssatz enthält keine Transaktion.</translation>
        </message>
        <message>
            <source>Changeset must start with BEGIN TRANSACTION.</source>
            <translation>Der Änderungssatz muss mit BEGIN TRANSACTION beginnen.</translation>
        </message>
        <message>
            <source>Changeset must end with COMMIT.</source>
            <translation>Der Änderungssatz muss mit COMMIT enden.</translation>
        </message>
        <message>
            <source>Changeset references an unsupported table: %1</source>
            <translation>Der Änderungssatz verweist auf eine nicht unterstützte Tabelle: %1</translation>
        </message>
        <message>
            <source>The import was cancelled; nothing was changed.</source>
            <translation>Der Import wurde abgebrochen; es wurde nichts geändert.</translation>
        </message>
        <message>
            <source>Error applying changes:
%1</source>
            <translation>Fehler beim Übernehmen der Änderungen:
%1</translation>
        </message>
        <message>
            <source>The document cannot be written.</source>
            <translation>Das Dokument kann nicht geschrieben werden.</translation>
        </message>
        <message>
            <source>The changed file could not be read as a document.</source>
            <translation>Die geänderte Datei konnte nicht als Dokument gelesen werden.</translation>
        </message>
        <message>
            <source>The changes were refused: they would break the outline (an item's level or links would not fit the items around it). Nothing was changed.</source>
            <translation>Die Änderungen wurden abgelehnt: Sie würden die Gliederung zerstören (die Ebene oder die Verknüpfungen eines Eintrags würden nicht zu den umgebenden Einträgen passen). Es wurde nichts geändert.</translation>
        </message>
    </context>
    <context>
        <name>DesktopServices</name>
        <message>
            <source>Open Web Page</source>
            <translation>Webseite öffnen</translation>
        </message>
        <message>
            <source>The web page could not be opened: no web browser answered. Copy its address to open it elsewhere:&lt;br&gt;&lt;br&gt;%1</source>
            <translation>Die Webseite konnte nicht geöffnet werden: Kein Webbrowser hat geantwortet. Kopieren Sie ihre Adresse, um sie anderswo zu öffnen:&lt;br&gt;&lt;br&gt;%1</translation>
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
            <translation>Kein Dokument ist geöffnet.</translation>
        </message>
        <message>
            <source>To make a new document, choose %1</source>
            <translation>Ein neues Dokument erstellen Sie mit %1</translation>
        </message>
        <message>
            <source>To begin from one of the starter templates, choose %1</source>
            <translation>Um mit einer der Startvorlagen zu beginnen, wählen Sie %1</translation>
        </message>
        <message>
            <source>To open a document you have, choose %1</source>
            <translation>Ein vorhandenes Dokument öffnen Sie mit %1</translation>
        </message>
    </context>
    <context>
        <name>ScriptHost</name>
        <message>
            <source> … [cut: %L1 characters in all]</source>
            <translation> … [gekürzt: insgesamt %L1 Zeichen]</translation>
        </message>
        <message>
            <source>… [cut: %L1 lines in all]</source>
            <translation>… [gekürzt: insgesamt %L1 Zeilen]</translation>
        </message>
    </context>
</TS>
