<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CalendarSync</name>
    <message>
        <source>Could not store the downloaded events. Nothing was imported.</source>
        <translation>Impossible d'enregistrer les événements téléchargés. Rien n'a été importé.</translation>
    </message>
    <message>
        <source>Could not clear the calendar sync links. Nothing was changed.</source>
        <translation>Impossible d'effacer les liens de synchronisation du calendrier. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
    <message>
        <source>Could not record the calendar links. Nothing was uploaded.</source>
        <translation>Impossible d'enregistrer les liens du calendrier. Rien n'a été envoyé.</translation>
    </message>
</context>
<context>
    <name>CalendarSyncSettings</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Impossible d'écrire le fichier %1.</translation>
    </message>
    <message>
        <source>The file %1 is malformed.</source>
        <translation>Le fichier %1 est mal formé.</translation>
    </message>
    <message>
        <source>No system keyring is available, so Larkspan keeps the calendar secrets and sign-ins only until it is closed.</source>
        <translation>Aucun trousseau système n'est disponible : Larkspan ne conserve donc les secrets et les connexions du calendrier que jusqu'à sa fermeture.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Copied item (no children)</source>
        <translation>Élément copié (sans enfants)</translation>
    </message>
    <message>
        <source>Copied %1 item(s) as CSV</source>
        <translation>%1 élément(s) copié(s) en CSV</translation>
    </message>
    <message>
        <source>Copied %1 item(s) with columns</source>
        <translation>%1 élément(s) copié(s) avec les colonnes</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>Impossible d'écrire le fichier :
%1

Un fichier antérieur portant ce nom est laissé tel quel.</translation>
    </message>
    <message>
        <source>Cut Items</source>
        <translation>Couper les éléments</translation>
    </message>
    <message>
        <source>Cut Items entirely from file (all Views)?</source>
        <translation>Couper entièrement les éléments du fichier (toutes les vues) ?</translation>
    </message>
    <message>
        <source>Could not paste items. No items were pasted.</source>
        <translation>Impossible de coller les éléments. Aucun élément n'a été collé.</translation>
    </message>
    <message>
        <source>Pasted items; skipped %1 field values without a unique compatible destination field.</source>
        <translation>Éléments collés ; %1 valeurs de champ sans champ de destination compatible et unique ont été ignorées.</translation>
    </message>
    <message>
        <source>Pasted items with column values</source>
        <translation>Éléments collés avec les valeurs de colonne</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Pasted %1 items from OPML</source>
        <translation>%1 éléments collés depuis l'OPML</translation>
    </message>
</context>
<context>
    <name>CsvImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <translation>Assistant d'importation</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the delimiter that separates your fields.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Choisissez le délimiteur qui sépare vos champs.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Délimiteur</translation>
    </message>
    <message>
        <source>Comma  ,</source>
        <translation>Virgule  ,</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Semicolon  ;</source>
        <translation>Point-virgule  ;</translation>
    </message>
    <message>
        <source>Pipe  |</source>
        <translation>Barre verticale  |</translation>
    </message>
    <message>
        <source>Fixed Width — set column breaks on next page</source>
        <translation>Largeur fixe — définissez les coupures de colonne à la page suivante</translation>
    </message>
    <message>
        <source>First row contains column headers</source>
        <translation>La première ligne contient les en-têtes de colonne</translation>
    </message>
    <message>
        <source>File preview:</source>
        <translation>Aperçu du fichier :</translation>
    </message>
    <message>
        <source>Click to add break, double-click to delete, drag to move.  Right-click for auto-detect.</source>
        <translation>Cliquez pour ajouter une coupure, double-cliquez pour la supprimer, faites glisser pour la déplacer.  Clic droit pour la détection automatique.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Preview — verify your columns look correct.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aperçu — vérifiez que vos colonnes sont correctes.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>Open Web Page</source>
        <translation>Ouvrir la page web</translation>
    </message>
    <message>
        <source>The web page could not be opened: no web browser answered. Copy its address to open it elsewhere:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>La page web n'a pas pu être ouverte : aucun navigateur n'a répondu. Copiez son adresse pour l'ouvrir ailleurs :&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>SBOM</source>
        <translation>SBOM</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnostic</translation>
    </message>
    <message>
        <source>Copy &amp;Diagnostics</source>
        <translation>Copier le &amp;diagnostic</translation>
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
        <translation>Tous les %1 jours</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>Toutes les %1 semaines : %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>Chaque semaine : %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Tous les %1 mois</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>Tous les %1 mois (par jour de la semaine)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>Tous les mois (par jour de la semaine)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>Tous les %1 mois (jour ouvré)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>Tous les mois (jour ouvré)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Tous les %1 ans</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Tous les ans</translation>
    </message>
    <message>
        <source> until %1</source>
        <translation> jusqu'au %1</translation>
    </message>
    <message>
        <source>Add Appointment</source>
        <translation>Ajouter un rendez-vous</translation>
    </message>
    <message>
        <source>Change Date:</source>
        <translation>Modifier la date :</translation>
    </message>
    <message>
        <source>*** TIME CONFLICT ***</source>
        <translation>*** CONFLIT D'HORAIRE ***</translation>
    </message>
    <message>
        <source>Change Time:</source>
        <translation>Modifier l'heure :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Tickler...</source>
        <translation>Rappel...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Recur...</source>
        <translation>Répéter...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>The end time must be after the start time.</source>
        <translation>L'heure de fin doit être postérieure à l'heure de début.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>La répétition doit se terminer après le premier rendez-vous.</translation>
    </message>
</context>
<context>
    <name>DialogAddByForm</name>
    <message>
        <source>Add by Form</source>
        <translation>Ajouter par formulaire</translation>
    </message>
    <message>
        <source>Add a new item, specifying folders and column values.</source>
        <translation>Ajouter un nouvel élément en indiquant les dossiers et les valeurs de colonne.</translation>
    </message>
    <message>
        <source>&amp;Name (Last, First):</source>
        <translation>&amp;Nom (Nom, Prénom) :</translation>
    </message>
    <message>
        <source>Enter item text...</source>
        <translation>Saisissez le texte de l'élément...</translation>
    </message>
    <message>
        <source>Click below to specify folders and column values for item</source>
        <translation>Cliquez ci-dessous pour indiquer les dossiers et les valeurs de colonne de l'élément</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Add to active View</source>
        <translation>Ajouter à la vue active</translation>
    </message>
    <message>
        <source>Based on &amp;Last</source>
        <translation>D'après le &amp;dernier</translation>
    </message>
    <message>
        <source>Add As S&amp;ub</source>
        <translation>Ajouter en so&amp;us-élément</translation>
    </message>
    <message>
        <source>Clear Current &amp;Value</source>
        <translation>Effacer la &amp;valeur actuelle</translation>
    </message>
    <message>
        <source>Clear &amp;All Values</source>
        <translation>Effacer &amp;toutes les valeurs</translation>
    </message>
    <message>
        <source>Add by Form: %1</source>
        <translation>Ajouter par formulaire : %1</translation>
    </message>
    <message>
        <source>Apply Form: %1</source>
        <translation>Appliquer le formulaire : %1</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;ppliquer</translation>
    </message>
    <message>
        <source>[x] Based on &amp;Last</source>
        <translation>[x] D'après le &amp;dernier</translation>
    </message>
    <message>
        <source>Could not add the item. Nothing was changed.</source>
        <translation>Impossible d'ajouter l'élément. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>Un élément concerné est verrouillé — déverrouillez-le d'abord</translation>
    </message>
    <message>
        <source>Could not apply the form. Nothing was changed.</source>
        <translation>Impossible d'appliquer le formulaire. Rien n'a été modifié.</translation>
    </message>
</context>
<context>
    <name>DialogAddMulti</name>
    <message>
        <source>Add Multi-Day Appointment</source>
        <translation>Ajouter un rendez-vous sur plusieurs jours</translation>
    </message>
    <message>
        <source>Multi-day appointments are shown in the Tickler Section.</source>
        <translation>Les rendez-vous sur plusieurs jours s'affichent dans la section des rappels.</translation>
    </message>
    <message>
        <source>Beginning:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>Ending:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Appointment Text:</source>
        <translation>Texte du rendez-vous :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Jump to Notes</source>
        <translation>Aller aux notes</translation>
    </message>
    <message>
        <source>The ending date must not be before the beginning date.</source>
        <translation>La date de fin ne doit pas précéder la date de début.</translation>
    </message>
</context>
<context>
    <name>DialogAddRelatedDate</name>
    <message>
        <source>Add Related Date</source>
        <translation>Ajouter une date liée</translation>
    </message>
    <message>
        <source>Related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Liée à : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>e.g. Book flight, Hotel check-in</source>
        <translation>p. ex. Réserver le vol, Enregistrement à l'hôtel</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>9:00 AM</source>
        <translation>9:00</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>10:00 AM</source>
        <translation>10:00</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Transport, location, or other details</source>
        <translation>Transport, lieu ou autres détails</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Edit Related Date</source>
        <translation>Modifier la date liée</translation>
    </message>
</context>
<context>
    <name>DialogAddTickler</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 jour avant</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 jours avant</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 jours avant</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>5 jours avant</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 semaine avant</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>2 semaines avant</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>3 semaines avant</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>30 jours avant</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>60 jours avant</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>90 jours avant</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>120 jours avant</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>Jusqu'à ce qu'il soit marqué comme fait</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 jour après</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>2 jours après</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>3 jours après</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>5 jours après</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>1 semaine après</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>2 semaines après</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>3 semaines après</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>30 jours après</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>60 jours après</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>90 jours après</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>120 jours après</translation>
    </message>
    <message>
        <source>Add Tickler Item</source>
        <translation>Ajouter un élément de rappel</translation>
    </message>
    <message>
        <source>Add Tickler For:</source>
        <translation>Ajouter un rappel pour :</translation>
    </message>
    <message>
        <source>Tickler Text</source>
        <translation>Texte du rappel</translation>
    </message>
    <message>
        <source>Advance Warning:</source>
        <translation>Préavis :</translation>
    </message>
    <message>
        <source>(Begin showing in Calendar)</source>
        <translation>(Commencer à afficher dans le calendrier)</translation>
    </message>
    <message>
        <source>Carry Forward:</source>
        <translation>Reporter :</translation>
    </message>
    <message>
        <source>Type of Tickler (Add to which Folder ):</source>
        <translation>Type de rappel (dans quel dossier l'ajouter) :</translation>
    </message>
    <message>
        <source>Item&apos;s Calendar Tickler Options</source>
        <translation>Options de rappel de l'élément dans le calendrier</translation>
    </message>
    <message>
        <source>Tickler Date:</source>
        <translation>Date du rappel :</translation>
    </message>
</context>
<context>
    <name>DialogAlarmNotify</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alarm!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Alarme !&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Item: %1</source>
        <translation>Élément : %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Prévue : %1</translation>
    </message>
    <message>
        <source>Snooze for:</source>
        <translation>Répéter dans :</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>&amp;Aller à l'élément</translation>
    </message>
</context>
<context>
    <name>DialogArchive</name>
    <message>
        <source>Archive Appointments and Ticklers</source>
        <translation>Archiver les rendez-vous et les rappels</translation>
    </message>
    <message>
        <source>Archive items that match:</source>
        <translation>Archiver les éléments qui correspondent à :</translation>
    </message>
    <message>
        <source>Date folder values &amp;before:</source>
        <translation>Valeurs des dossiers de date &amp;antérieures au :</translation>
    </message>
    <message>
        <source>Completed (checked) &amp;items</source>
        <translation>&amp;Éléments terminés (cochés)</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Archive to file:</source>
        <translation>Archiver dans le fichier :</translation>
    </message>
    <message>
        <source>&amp;Delete archived items from active file</source>
        <translation>&amp;Supprimer du fichier actif les éléments archivés</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Archive As</source>
        <translation>Archiver sous</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;All Files (*)</source>
        <translation>Base de données Larkspan (*.lkb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>Please specify a destination file.</source>
        <translation>Indiquez un fichier de destination.</translation>
    </message>
</context>
<context>
    <name>DialogCalcSum</name>
    <message>
        <source>Calculate Sum</source>
        <translation>Calculer une somme</translation>
    </message>
    <message>
        <source>Items to Calculate:</source>
        <translation>Éléments à calculer :</translation>
    </message>
    <message>
        <source>Selected items only</source>
        <translation>Éléments sélectionnés uniquement</translation>
    </message>
    <message>
        <source>All items in view</source>
        <translation>Tous les éléments de la vue</translation>
    </message>
    <message>
        <source>All items in opened file</source>
        <translation>Tous les éléments du fichier ouvert</translation>
    </message>
    <message>
        <source>Type of sum:</source>
        <translation>Type de somme :</translation>
    </message>
    <message>
        <source>Sum the value of</source>
        <translation>Additionner la valeur de</translation>
    </message>
    <message>
        <source>for each item</source>
        <translation>pour chaque élément</translation>
    </message>
    <message>
        <source>For each item, multiply then add up the results</source>
        <translation>Pour chaque élément, multiplier puis additionner les résultats</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints:&lt;/b&gt;&lt;ul style=&apos;margin-top:2px; margin-bottom:2px;&apos;&gt;&lt;li&gt;Checkmark columns produce a count.&lt;/li&gt;&lt;li&gt;Appointment and Date columns add up hours and minutes.&lt;/li&gt;&lt;li&gt;Other columns (e.g., popup and text) add up only actual numeric values.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;Conseils :&lt;/b&gt;&lt;ul style='margin-top:2px; margin-bottom:2px;'&gt;&lt;li&gt;Les colonnes à cocher donnent un décompte.&lt;/li&gt;&lt;li&gt;Les colonnes de rendez-vous et de date additionnent les heures et les minutes.&lt;/li&gt;&lt;li&gt;Les autres colonnes (p. ex. liste déroulante et texte) n'additionnent que les valeurs numériques réelles.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>Ajouter une ligne « Totaux » à la vue (p. ex. pour l'impression)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(Vous pouvez supprimer cet élément à tout moment)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alculer</translation>
    </message>
    <message>
        <source>No columns</source>
        <translation>Aucune colonne</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Aucun élément</translation>
    </message>
    <message>
        <source>the view</source>
        <translation>la vue</translation>
    </message>
    <message>
        <source>Sum of &apos;%1&apos; is %2.</source>
        <translation>La somme de « %1 » est %2.</translation>
    </message>
    <message>
        <source>Could not add the totals item. Nothing was changed.</source>
        <translation>Impossible d'ajouter l'élément des totaux. Rien n'a été modifié.</translation>
    </message>
</context>
<context>
    <name>DialogCalendarSync</name>
    <message>
        <source>Sync Calendar</source>
        <translation>Synchroniser le calendrier</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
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
        <translation>Calendrier principal</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Fournisseur :</translation>
    </message>
    <message>
        <source>Google calendar:</source>
        <translation>Calendrier Google :</translation>
    </message>
    <message>
        <source>Sync Direction</source>
        <translation>Sens de la synchronisation</translation>
    </message>
    <message>
        <source>Download from provider</source>
        <translation>Télécharger depuis le fournisseur</translation>
    </message>
    <message>
        <source>Upload to provider</source>
        <translation>Envoyer au fournisseur</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Synchronisation bidirectionnelle</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>7 prochains jours</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>30 prochains jours</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>90 prochains jours</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>All future events</source>
        <translation>Tous les événements à venir</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Plage de dates :</translation>
    </message>
    <message>
        <source>Run automatically while this file is open</source>
        <translation>Exécuter automatiquement tant que ce fichier est ouvert</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Toutes les :</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>&amp;Synchroniser</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (principal)</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (lecture seule)</translation>
    </message>
</context>
<context>
    <name>DialogCharacterFormat</name>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>St&amp;yle de police :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
    <message>
        <source>&amp;Writing System:</source>
        <translation>&amp;Système d'écriture :</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>So&amp;uligné</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Barr&amp;é</translation>
    </message>
    <message>
        <source>Su&amp;perscript</source>
        <translation>E&amp;xposant</translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <translation>In&amp;dice</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur de police</translation>
    </message>
</context>
<context>
    <name>DialogCompact</name>
    <message>
        <source>Compact Database</source>
        <translation>Compacter la base de données</translation>
    </message>
    <message>
        <source>Current size: %1 KB</source>
        <translation>Taille actuelle : %1 Ko</translation>
    </message>
    <message>
        <source>&amp;Vacuum (reclaim unused space)</source>
        <translation>&amp;Vacuum (récupérer l'espace inutilisé)</translation>
    </message>
    <message>
        <source>&amp;Rebuild indexes</source>
        <translation>&amp;Reconstruire les index</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>C&amp;ompacter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DialogCopyNotepads</name>
    <message>
        <source>Copy Notepads</source>
        <translation>Copier des blocs-notes</translation>
    </message>
    <message>
        <source>Select notepad views to copy.</source>
        <translation>Sélectionnez les vues de bloc-notes à copier.</translation>
    </message>
    <message>
        <source>Copy Items Also</source>
        <translation>Copier aussi les éléments</translation>
    </message>
    <message>
        <source>Select file to receive the copied notepad views.</source>
        <translation>Sélectionnez le fichier qui recevra les vues de bloc-notes copiées.</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Suivant &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Select Destination File</source>
        <translation>Sélectionner le fichier de destination</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)</source>
        <translation>Base de données Larkspan (*.lkb);;Modèle Larkspan (*.lkt);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>DialogCreateAlarm</name>
    <message>
        <source>Create an Alarm</source>
        <translation>Créer une alarme</translation>
    </message>
    <message>
        <source>Attach alarm to selected Item</source>
        <translation>Associer l'alarme à l'élément sélectionné</translation>
    </message>
    <message>
        <source>Alarm
Text:</source>
        <translation>Texte de
l'alarme :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Simple Alarm</source>
        <translation>Alarme simple</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogCrossTab</name>
    <message>
        <source>Cross Tab</source>
        <translation>Tableau croisé</translation>
    </message>
    <message>
        <source>Row folder:</source>
        <translation>Dossier des lignes :</translation>
    </message>
    <message>
        <source>Col folder:</source>
        <translation>Dossier des colonnes :</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Value folder:</source>
        <translation>Dossier des valeurs :</translation>
    </message>
    <message>
        <source>Aggregate:</source>
        <translation>Agrégat :</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n élément</numerusform>
            <numerusform>%n éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogCustomHolidays</name>
    <message>
        <source>Custom Holidays</source>
        <translation>Jours fériés personnalisés</translation>
    </message>
    <message>
        <source>Add your own fixed-date holidays to the calendar:</source>
        <translation>Ajoutez au calendrier vos propres jours fériés à date fixe :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>New Holiday</source>
        <translation>Nouveau jour férié</translation>
    </message>
</context>
<context>
    <name>DialogCustomizeMenu</name>
    <message>
        <source>Customize Menu</source>
        <translation>Personnaliser le menu</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Affecter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Rese&amp;t All</source>
        <translation>Réinitialiser &amp;tout</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>&amp;Catégorie :</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>C&amp;ommandes :</translation>
    </message>
    <message>
        <source>Current &amp;Keys:</source>
        <translation>Touc&amp;hes actuelles :</translation>
    </message>
    <message>
        <source>&amp;New shortcut key:</source>
        <translation>&amp;Nouvelle touche de raccourci :</translation>
    </message>
    <message>
        <source>Currently assigned to:</source>
        <translation>Affecté actuellement à :</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Non affecté]</translation>
    </message>
    <message>
        <source>The shortcut %1 is currently assigned to &quot;%2&quot;.</source>
        <translation>Le raccourci %1 est affecté actuellement à « %2 ».</translation>
    </message>
    <message>
        <source>Do you want to reassign it?</source>
        <translation>Voulez-vous le réaffecter ?</translation>
    </message>
    <message>
        <source>Shortcut Conflict</source>
        <translation>Conflit de raccourcis</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Réinitialiser tous les raccourcis</translation>
    </message>
    <message>
        <source>Reset all keyboard shortcuts to their defaults?</source>
        <translation>Rétablir les valeurs par défaut de tous les raccourcis clavier ?</translation>
    </message>
</context>
<context>
    <name>DialogDateFormat</name>
    <message>
        <source>Date/Time Stamp Format</source>
        <translation>Format de l'horodatage</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personnalisé :</translation>
    </message>
    <message>
        <source>Select a format for date/time stamps:</source>
        <translation>Sélectionnez un format pour les horodatages :</translation>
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
        <translation>Modifier le bloc-notes : %1</translation>
    </message>
    <message>
        <source>System notepad — name cannot be changed.</source>
        <translation>Bloc-notes système — le nom ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Internal ID:</source>
        <translation>ID interne :</translation>
    </message>
    <message>
        <source>Show in tab bar</source>
        <translation>Afficher dans la barre d'onglets</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visible :</translation>
    </message>
    <message>
        <source>%1 [System]</source>
        <translation>%1 [Système]</translation>
    </message>
    <message>
        <source>System notepad — label set is fixed.</source>
        <translation>Bloc-notes système — le jeu de numérotation est fixe.</translation>
    </message>
    <message>
        <source>Outline Labels:</source>
        <translation>Numérotation du plan :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Tab Color:</source>
        <translation>Couleur de l'onglet :</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur d'arrière-plan :</translation>
    </message>
    <message>
        <source>Grid Color:</source>
        <translation>Couleur de la grille :</translation>
    </message>
    <message>
        <source>Label Area Color:</source>
        <translation>Couleur de la zone de numérotation :</translation>
    </message>
    <message>
        <source>Vertical Line Color:</source>
        <translation>Couleur de la ligne verticale :</translation>
    </message>
    <message>
        <source>Notepad Folders:</source>
        <translation>Dossiers du bloc-notes :</translation>
    </message>
    <message>
        <source>Column Folders:</source>
        <translation>Dossiers des colonnes :</translation>
    </message>
    <message>
        <source>(All Items)</source>
        <translation>(Tous les éléments)</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucun)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>DialogExportNotepad</name>
    <message>
        <source>Export Notepad</source>
        <translation>Exporter le bloc-notes</translation>
    </message>
    <message>
        <source>Items To Export:</source>
        <translation>Éléments à exporter :</translation>
    </message>
    <message>
        <source>All Items in View</source>
        <translation>Tous les éléments de la vue</translation>
    </message>
    <message>
        <source>Selected Items</source>
        <translation>Éléments sélectionnés</translation>
    </message>
    <message>
        <source>Selected Items &amp;&amp; Subs</source>
        <translation>Éléments sélectionnés et sous-éléments</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Larkspan to Larkspan</source>
        <translation>Larkspan vers Larkspan</translation>
    </message>
    <message>
        <source>Tab Delimited</source>
        <translation>Délimité par des tabulations</translation>
    </message>
    <message>
        <source>Comma Delimited (CSV)</source>
        <translation>Délimité par des virgules (CSV)</translation>
    </message>
    <message>
        <source>Export to file:</source>
        <translation>Exporter vers le fichier :</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>Colonnes...</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Export Columns</source>
        <translation>Exporter des colonnes</translation>
    </message>
    <message>
        <source>Choose folders to export as columns:</source>
        <translation>Choisissez les dossiers à exporter comme colonnes :</translation>
    </message>
    <message>
        <source>Available folders:</source>
        <translation>Dossiers disponibles :</translation>
    </message>
    <message>
        <source>Columns to export:</source>
        <translation>Colonnes à exporter :</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Exporter vers un fichier</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;CSV Files (*.csv);;All Files (*)</source>
        <translation>Fichiers texte (*.txt);;Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>DialogExpressionEval</name>
    <message>
        <source>Lua Files (*.lua);;All Files (*)</source>
        <translation>Fichiers Lua (*.lua);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Data Viewer</source>
        <translation>Visionneuse de données</translation>
    </message>
    <message>
        <source>Please input the expression to evaluate:</source>
        <translation>Saisissez l'expression à évaluer :</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Charger...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Enregistrer...</translation>
    </message>
    <message>
        <source>&amp;Builder...</source>
        <translation>&amp;Générateur...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Eff&amp;acer</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Lua engine not available</source>
        <translation>Moteur Lua indisponible</translation>
    </message>
    <message>
        <source>Load Lua Script</source>
        <translation>Charger un script Lua</translation>
    </message>
    <message>
        <source>Could not read %1: %2
The script in the editor is unchanged.</source>
        <translation>Impossible de lire %1 : %2
Le script de l'éditeur n'a pas été modifié.</translation>
    </message>
    <message>
        <source>Save Lua Script</source>
        <translation>Enregistrer le script Lua</translation>
    </message>
    <message>
        <source>Could not save the script to %1: %2
The script is still in the editor; any earlier file there is unchanged.</source>
        <translation>Impossible d'enregistrer le script dans %1 : %2
Le script est toujours dans l'éditeur ; tout fichier antérieur à cet emplacement est inchangé.</translation>
    </message>
</context>
<context>
    <name>DialogFileProperties</name>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Password protection is not available in this build yet.</source>
        <translation>La protection par mot de passe n'est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>&amp;Set Password...</source>
        <translation>&amp;Définir un mot de passe...</translation>
    </message>
    <message>
        <source>The backup settings could not be saved.</source>
        <translation>Impossible d'enregistrer les paramètres de sauvegarde.</translation>
    </message>
</context>
<context>
    <name>DialogFilter</name>
    <message>
        <source>New Filter</source>
        <translation>Nouveau filtre</translation>
    </message>
    <message>
        <source>Filter criteria:</source>
        <translation>Critères du filtre :</translation>
    </message>
    <message>
        <source>Add &amp;Line...</source>
        <translation>Ajouter une &amp;ligne...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Add to &amp;menu</source>
        <translation>Ajouter au &amp;menu</translation>
    </message>
    <message>
        <source>Filter name</source>
        <translation>Nom du filtre</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogFilterLine</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Critères du filtre</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Connector:</source>
        <translation>Connecteur :</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Texte de l'élément</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonne :</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Opérateur :</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valeur :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogFind</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Highlight search string</source>
        <translation>Surligner le texte recherché</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Texte introuvable.</translation>
    </message>
</context>
<context>
    <name>DialogFindFolder</name>
    <message>
        <source>Find Folder</source>
        <translation>Rechercher un dossier</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>Rech&amp;ercher :</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Mots entiers</translation>
    </message>
</context>
<context>
    <name>DialogFindReplace</name>
    <message>
        <source>Find and Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Rem&amp;placer</translation>
    </message>
    <message>
        <source>Repl &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vue actuelle</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>Fichier entier</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Portée :</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Texte de l'élément</translation>
    </message>
    <message>
        <source>Selected column</source>
        <translation>Colonne sélectionnée</translation>
    </message>
    <message>
        <source>Item text &amp;&amp; column values</source>
        <translation>Texte de l'élément et valeurs de colonne</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Correspondance :</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Find Items Matching Filter:</source>
        <translation>Rechercher les éléments correspondant au filtre :</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucun&gt;</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Texte introuvable.</translation>
    </message>
    <message>
        <source>Invalid regular expression.</source>
        <translation>Expression régulière non valide.</translation>
    </message>
    <message>
        <source>Could not replace the text. Nothing was changed.</source>
        <translation>Impossible de remplacer le texte. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Replaced %1 occurrence(s).</source>
        <translation>%1 occurrence(s) remplacée(s).</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Add &gt;&gt;</source>
        <translation>Ajouter &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Remove</source>
        <translation>&lt;&lt; Retirer</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Réordonner</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>DialogFolderProperties</name>
    <message>
        <source>Checkmark / Text / Date</source>
        <translation>Case à cocher / Texte / Date</translation>
    </message>
    <message>
        <source>Subfolder of</source>
        <translation>Sous-dossier de</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; containing item</source>
        <translation>Élément contenant &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cell displays:</source>
        <translation>La cellule affiche :</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Aucun&gt;</translation>
    </message>
    <message>
        <source>&lt;Self&gt;</source>
        <translation>&lt;Lui-même&gt;</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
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
        <translation>Gris</translation>
    </message>
</context>
<context>
    <name>DialogGlobalRules</name>
    <message>
        <source>Script Workspace</source>
        <translation>Espace de scripts</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Could not save the global rules. The previous rules were kept.</source>
        <translation>Impossible d'enregistrer les règles globales. Les règles précédentes ont été conservées.</translation>
    </message>
</context>
<context>
    <name>DialogGoToDate</name>
    <message>
        <source>Go to Date</source>
        <translation>Aller à la date</translation>
    </message>
</context>
<context>
    <name>DialogGoogleOAuth</name>
    <message>
        <source>Calendar Login Settings</source>
        <translation>Paramètres de connexion du calendrier</translation>
    </message>
    <message>
        <source>Enter calendar provider login settings.</source>
        <translation>Saisissez les paramètres de connexion du fournisseur de calendrier.</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>ID client :</translation>
    </message>
    <message>
        <source>Client secret:</source>
        <translation>Secret client :</translation>
    </message>
    <message>
        <source>Redirect URI:</source>
        <translation>URI de redirection :</translation>
    </message>
    <message>
        <source>Authorized JavaScript origin:</source>
        <translation>Origine JavaScript autorisée :</translation>
    </message>
    <message>
        <source>Office 365</source>
        <translation>Office 365</translation>
    </message>
    <message>
        <source>Use an Azure App Registration with Microsoft Graph Calendar permissions.</source>
        <translation>Utilisez une inscription d'application Azure avec les autorisations Calendrier de Microsoft Graph.</translation>
    </message>
    <message>
        <source>Application/client ID:</source>
        <translation>ID d'application/client :</translation>
    </message>
    <message>
        <source>Apple iCloud</source>
        <translation>Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud Calendar uses CalDAV and requires an Apple app-specific password.</source>
        <translation>Le calendrier iCloud utilise CalDAV et exige un mot de passe pour app d'Apple.</translation>
    </message>
    <message>
        <source>Apple ID:</source>
        <translation>Identifiant Apple :</translation>
    </message>
    <message>
        <source>App-specific password:</source>
        <translation>Mot de passe pour app :</translation>
    </message>
    <message>
        <source>CalDAV server:</source>
        <translation>Serveur CalDAV :</translation>
    </message>
    <message>
        <source>Show secrets/passwords</source>
        <translation>Afficher les secrets/mots de passe</translation>
    </message>
    <message>
        <source>Clear Calendar Sync &amp;Links...</source>
        <translation>Effacer les &amp;liens de synchronisation du calendrier...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>DialogHeaderFooter</name>
    <message>
        <source>Header and Footer</source>
        <translation>En-tête et pied de page</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Police :</translation>
    </message>
    <message>
        <source>Page Header</source>
        <translation>En-tête de page</translation>
    </message>
    <message>
        <source>Page Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Print Date in Footer</source>
        <translation>Imprimer la date dans le pied de page</translation>
    </message>
    <message>
        <source>Page Number in Footer</source>
        <translation>Numéro de page dans le pied de page</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogImportLaunch</name>
    <message>
        <source>Import Launch Tools from Registry</source>
        <translation>Importer les outils de lancement du registre</translation>
    </message>
    <message>
        <source>Select which Ecco Pro launch tools to import:</source>
        <translation>Sélectionnez les outils de lancement d'Ecco Pro à importer :</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import from Registry</source>
        <translation>Importer depuis le registre</translation>
    </message>
    <message>
        <source>No Ecco Pro launch tools found in the registry.

Looked in:%1</source>
        <translation>Aucun outil de lancement d'Ecco Pro trouvé dans le registre.

Emplacements examinés :%1</translation>
    </message>
</context>
<context>
    <name>DialogInsertColumn</name>
    <message>
        <source>Insert Column</source>
        <translation>Insérer une colonne</translation>
    </message>
    <message>
        <source>Select a folder to add as a column:</source>
        <translation>Sélectionnez un dossier à ajouter comme colonne :</translation>
    </message>
    <message>
        <source>Insert Column (%1 selected)</source>
        <translation>Insérer une colonne (%1 sélectionnés)</translation>
    </message>
</context>
<context>
    <name>DialogItemNotAFile</name>
    <message>
        <source>Selected Item Not a File</source>
        <translation>L'élément sélectionné n'est pas un fichier</translation>
    </message>
    <message>
        <source>Selected Item&apos;s text is not a file name.
Choose a file to run:</source>
        <translation>Le texte de l'élément sélectionné n'est pas un nom de fichier.
Choisissez un fichier à exécuter :</translation>
    </message>
    <message>
        <source>&amp;Replace item text with file name</source>
        <translation>&amp;Remplacer le texte de l'élément par le nom du fichier</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose a file to run</source>
        <translation>Choisissez un fichier à exécuter</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>DialogLaunchTool</name>
    <message>
        <source>Define Launchable Tool</source>
        <translation>Définir un outil de lancement</translation>
    </message>
    <message>
        <source>Tool Name:</source>
        <translation>Nom de l'outil :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Launch as:</source>
        <translation>Lancer comme :</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Tool Available</source>
        <translation>Outil disponible</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Based on folder</source>
        <translation>Selon le dossier</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Préfixe :</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Suffixe :</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contient :</translation>
    </message>
    <message>
        <source>Check Parent Item Values Also</source>
        <translation>Vérifier aussi les valeurs de l'élément parent</translation>
    </message>
    <message>
        <source>Don&apos;t Launch Tool On Double Click</source>
        <translation>Ne pas lancer l'outil sur un double-clic</translation>
    </message>
    <message>
        <source>Toolbar Icon</source>
        <translation>Icône de la barre d'outils</translation>
    </message>
    <message>
        <source>Use default icons</source>
        <translation>Utiliser les icônes par défaut</translation>
    </message>
    <message>
        <source>Use icons in file</source>
        <translation>Utiliser les icônes du fichier</translation>
    </message>
    <message>
        <source>Choose Icon File...</source>
        <translation>Choisir un fichier d'icône...</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Choisir un fichier d'icône</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.bmp *.png);;All Files (*)</source>
        <translation>Fichiers d'icône (*.ico *.bmp *.png);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>DialogManageList</name>
    <message>
        <source>&amp;Rename:</source>
        <translation>&amp;Renommer :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>Supprime&amp;r</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Réordonner</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>&amp;Dn</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <source>%1 (System)</source>
        <translation>%1 (Système)</translation>
    </message>
</context>
<context>
    <name>DialogMergeValues</name>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De :</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;Vers :</translation>
    </message>
    <message>
        <source>&amp;Replace existing values</source>
        <translation>&amp;Remplacer les valeurs existantes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogMessage</name>
    <message>
        <source>Don&apos;t show this alert again</source>
        <translation>Ne plus afficher cet avertissement</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogMoveColumn</name>
    <message>
        <source>Move Column</source>
        <translation>Déplacer la colonne</translation>
    </message>
    <message>
        <source>← Left</source>
        <translation>← Gauche</translation>
    </message>
    <message>
        <source>Right →</source>
        <translation>Droite →</translation>
    </message>
    <message>
        <source>To avoid this dialog, drag column headings with the mouse.</source>
        <translation>Pour éviter cette boîte de dialogue, faites glisser les en-têtes de colonne avec la souris.</translation>
    </message>
</context>
<context>
    <name>DialogMoveDates</name>
    <message>
        <source>Move Items&apos; Dates</source>
        <translation>Déplacer les dates des éléments</translation>
    </message>
    <message>
        <source>For all selected Items, move all dates forward or
backward:</source>
        <translation>Pour tous les éléments sélectionnés, avancer ou reculer
toutes les dates de :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>days to each date</source>
        <translation>jours à chaque date</translation>
    </message>
    <message>
        <source>(Negative numbers are permitted)</source>
        <translation>(Les nombres négatifs sont autorisés)</translation>
    </message>
    <message>
        <source>Count business days only</source>
        <translation>Ne compter que les jours ouvrés</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogMruManage</name>
    <message>
        <source>Manage Recent Files, Favorites and Startup</source>
        <translation>Gérer les fichiers récents, les favoris et le démarrage</translation>
    </message>
    <message>
        <source>Recent &amp; Favorites</source>
        <translation>Récents et favoris</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Add to Recent</source>
        <translation>Ajouter aux récents</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Au démarrage</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Open last file</source>
        <translation>Ouvrir le dernier fichier</translation>
    </message>
    <message>
        <source>Restore all active files</source>
        <translation>Restaurer tous les fichiers actifs</translation>
    </message>
    <message>
        <source>Open selected files</source>
        <translation>Ouvrir les fichiers sélectionnés</translation>
    </message>
    <message>
        <source>Files that will open:</source>
        <translation>Fichiers qui seront ouverts :</translation>
    </message>
    <message>
        <source>Files to open on startup:</source>
        <translation>Fichiers à ouvrir au démarrage :</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Réordonner</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>* Changes take effect on next startup</source>
        <translation>* Les modifications prennent effet au prochain démarrage</translation>
    </message>
    <message>
        <source>Add Startup File</source>
        <translation>Ajouter un fichier de démarrage</translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation>(aucun fichier récent)</translation>
    </message>
    <message>
        <source>(no active files saved yet)</source>
        <translation>(aucun fichier actif enregistré pour l'instant)</translation>
    </message>
</context>
<context>
    <name>DialogNamedAlarm</name>
    <message>
        <source>Edit Named Alarm</source>
        <translation>Modifier l'alarme nommée</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Renommer :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Invoke Alarm at time of event</source>
        <translation>Déclencher l'alarme à l'heure de l'événement</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Additional Alarms before event:</source>
        <translation>Alarmes supplémentaires avant l'événement :</translation>
    </message>
    <message>
        <source>Options &gt;&gt;</source>
        <translation>Options &gt;&gt;</translation>
    </message>
    <message>
        <source>Follow-Up Alarms after event:</source>
        <translation>Alarmes de suivi après l'événement :</translation>
    </message>
    <message>
        <source>Dialog Message:</source>
        <translation>Message de la boîte de dialogue :</translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation>Jouer un son :</translation>
    </message>
    <message>
        <source>Launch Document/.Bat File:</source>
        <translation>Lancer un document/fichier .bat :</translation>
    </message>
    <message>
        <source>Confirm Before Launch</source>
        <translation>Confirmer avant de lancer</translation>
    </message>
    <message>
        <source>Options &lt;&lt;</source>
        <translation>Options &lt;&lt;</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Sélectionner un fichier son</translation>
    </message>
    <message>
        <source>Sound Files (*.wav *.mp3);;All Files (*)</source>
        <translation>Fichiers son (*.wav *.mp3);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>DialogNewGantt</name>
    <message>
        <source>Dk Red</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Dk Blue</source>
        <translation>Bleu foncé</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Dk Green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Dk Cyan</source>
        <translation>Cyan foncé</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dk Magenta</source>
        <translation>Magenta foncé</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dk Yellow</source>
        <translation>Jaune foncé</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dk Gray</source>
        <translation>Gris foncé</translation>
    </message>
    <message>
        <source>Lt Gray</source>
        <translation>Gris clair</translation>
    </message>
    <message>
        <source>Create New Gantt Column</source>
        <translation>Créer une colonne de Gantt</translation>
    </message>
    <message>
        <source>Chart Range:</source>
        <translation>Plage du diagramme :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Choose folders which best describe start and end of each
Gantt bar:</source>
        <translation>Choisissez les dossiers qui décrivent le mieux le début et la fin de chaque
barre de Gantt :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Bar Color:</source>
        <translation>Couleur de la barre :</translation>
    </message>
    <message>
        <source>Invalid Chart Range</source>
        <translation>Plage du diagramme non valide</translation>
    </message>
    <message>
        <source>Please enter a valid start and end date.</source>
        <translation>Saisissez une date de début et de fin valides.</translation>
    </message>
    <message>
        <source>The end date must be later than the start date.

Start: %1
End: %2</source>
        <translation>La date de fin doit être postérieure à la date de début.

Début : %1
Fin : %2</translation>
    </message>
</context>
<context>
    <name>DialogNewLookup</name>
    <message>
        <source>New Lookup Column</source>
        <translation>Nouvelle colonne de recherche</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;En-tête :</translation>
    </message>
    <message>
        <source>Use &amp;self (items in this folder)</source>
        <translation>Utiliser le dossier &amp;lui-même (éléments de ce dossier)</translation>
    </message>
    <message>
        <source>Use &amp;other folder:</source>
        <translation>Utiliser un &amp;autre dossier :</translation>
    </message>
    <message>
        <source>One lookup value per line</source>
        <translation>Une valeur de recherche par ligne</translation>
    </message>
    <message>
        <source>Lookup values:</source>
        <translation>Valeurs de recherche :</translation>
    </message>
</context>
<context>
    <name>DialogNewNotepad</name>
    <message>
        <source>Notepads display the items from one or more folders.</source>
        <translation>Les blocs-notes affichent les éléments d'un ou de plusieurs dossiers.</translation>
    </message>
    <message>
        <source>Click on a folder to add to notepad:</source>
        <translation>Cliquez sur un dossier pour l'ajouter au bloc-notes :</translation>
    </message>
    <message>
        <source>Folders in notepad:</source>
        <translation>Dossiers du bloc-notes :</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>Nouveau bloc-notes</translation>
    </message>
    <message>
        <source>&amp;Notepad Name:</source>
        <translation>&amp;Nom du bloc-notes :</translation>
    </message>
    <message>
        <source>Outline &amp;Labels:</source>
        <translation>Numérotation du &amp;plan :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Op&amp;tions...</source>
        <translation>Op&amp;tions...</translation>
    </message>
    <message>
        <source>New Notepad Options</source>
        <translation>Options du nouveau bloc-notes</translation>
    </message>
    <message>
        <source>Create a new folder called &quot;%1&quot;,
to store items typed into this notepad.</source>
        <translation>Créer un nouveau dossier nommé « %1 »
pour stocker les éléments saisis dans ce bloc-notes.</translation>
    </message>
    <message>
        <source>Display the items from existing folders in this notepad.</source>
        <translation>Afficher dans ce bloc-notes les éléments de dossiers existants.</translation>
    </message>
</context>
<context>
    <name>DialogNlpDate</name>
    <message>
        <source>Natural Date</source>
        <translation>Date en langage naturel</translation>
    </message>
    <message>
        <source>Type a date in natural language, e.g.:</source>
        <translation>Saisissez une date en langage naturel, p. ex. :</translation>
    </message>
    <message>
        <source>e.g. Meeting with Bob next tuesday at 2pm</source>
        <translation>p. ex. Réunion avec Bob mardi prochain à 14 h</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>&amp;Navigate calendar to date</source>
        <translation>&amp;Aller à cette date dans le calendrier</translation>
    </message>
    <message>
        <source>&amp;Create appointment on date</source>
        <translation>&amp;Créer un rendez-vous à cette date</translation>
    </message>
    <message>
        <source>(no date detected)</source>
        <translation>(aucune date détectée)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>  •  Time: %1:%2</source>
        <translation>  •  Heure : %1:%2</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Titre : </translation>
    </message>
</context>
<context>
    <name>DialogOfficeColor</name>
    <message>
        <source>More Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
    <message>
        <source>&amp;Colors:</source>
        <translation>&amp;Couleurs :</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>C&amp;ouleur :</translation>
    </message>
    <message>
        <source>Color mo&amp;del:</source>
        <translation>&amp;Modèle de couleur :</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rouge :</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Vert :</translation>
    </message>
    <message>
        <source>&amp;Blue:</source>
        <translation>&amp;Bleu :</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML :</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Prélever à l'écran</translation>
    </message>
    <message>
        <source>Click then drag on screen to pick a color</source>
        <translation>Cliquez puis faites glisser sur l'écran pour prélever une couleur</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuelle</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>H&amp;ue:</source>
        <translation>&amp;Teinte :</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat. :</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Lum. :</translation>
    </message>
    <message>
        <source>Picking... (ESC to cancel)</source>
        <translation>Prélèvement... (Échap pour annuler)</translation>
    </message>
</context>
<context>
    <name>DialogOperationPicker</name>
    <message>
        <source>Insert Operation</source>
        <translation>Insérer une opération</translation>
    </message>
    <message>
        <source>Search operations</source>
        <translation>Rechercher des opérations</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>Toutes les opérations</translation>
    </message>
    <message>
        <source>Show advanced API operations</source>
        <translation>Afficher les opérations avancées de l'API</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Duration %1 hr %2 min</source>
        <translation>Durée %1 h %2 min</translation>
    </message>
    <message>
        <source>Duration %1 hours</source>
        <translation>Durée %1 heures</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Off (no dictionary)</source>
        <translation>Désactivée (pas de dictionnaire)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>PhoneBook</source>
        <translation>Carnet d'adresses</translation>
    </message>
    <message>
        <source>Language *</source>
        <translation>Langue *</translation>
    </message>
    <message>
        <source>On Startup *</source>
        <translation>Au démarrage *</translation>
    </message>
    <message>
        <source>Start minimized *</source>
        <translation>Démarrer réduit *</translation>
    </message>
    <message>
        <source>System Tray</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Afficher l'icône dans la zone de notification</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Fermer dans la zone de notification</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>Mode USB</translation>
    </message>
    <message>
        <source>Installed Mode</source>
        <translation>Mode installé</translation>
    </message>
    <message>
        <source>larkspan.ini detected in the application folder</source>
        <translation>larkspan.ini détecté dans le dossier de l'application</translation>
    </message>
    <message>
        <source>Settings are stored in:</source>
        <translation>Les paramètres sont stockés dans :</translation>
    </message>
    <message>
        <source>Open folder in Explorer</source>
        <translation>Ouvrir le dossier dans l'Explorateur</translation>
    </message>
    <message>
        <source>* requires restart</source>
        <translation>* nécessite un redémarrage</translation>
    </message>
    <message>
        <source>Backup on file close</source>
        <translation>Sauvegarder à la fermeture du fichier</translation>
    </message>
    <message>
        <source>Auto-backup every</source>
        <translation>Sauvegarde automatique toutes les</translation>
    </message>
    <message>
        <source>Auto-backup all files every …</source>
        <translation>Sauvegarde automatique de tous les fichiers toutes les …</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>backup(s)</source>
        <translation>sauvegarde(s)</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d'état</translation>
    </message>
    <message>
        <source>The language&apos;s own date and time</source>
        <translation>La date et l'heure propres à la langue</translation>
    </message>
    <message>
        <source>Status bar date/time:</source>
        <translation>Date/heure de la barre d'état :</translation>
    </message>
    <message>
        <source>Lowercase (am/pm)</source>
        <translation>Minuscules (am/pm)</translation>
    </message>
    <message>
        <source>Single letter (A/P)</source>
        <translation>Une seule lettre (A/P)</translation>
    </message>
    <message>
        <source>Font Menu</source>
        <translation>Menu des polices</translation>
    </message>
    <message>
        <source>Arial, Times New Roman, Courier New</source>
        <translation>Arial, Times New Roman, Courier New</translation>
    </message>
    <message>
        <source>Default fonts:</source>
        <translation>Polices par défaut :</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Boîtes de dialogue</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Tout restaurer</translation>
    </message>
    <message>
        <source>%1 dialog(s) suppressed</source>
        <translation>%1 boîte(s) de dialogue masquée(s)</translation>
    </message>
    <message>
        <source>No suppressed dialogs</source>
        <translation>Aucune boîte de dialogue masquée</translation>
    </message>
    <message>
        <source>Folder Tooltip</source>
        <translation>Infobulle des dossiers</translation>
    </message>
    <message>
        <source>Notepad Tooltip</source>
        <translation>Infobulle des blocs-notes</translation>
    </message>
    <message>
        <source>Follow Cursor Tooltip</source>
        <translation>Infobulle qui suit le curseur</translation>
    </message>
    <message>
        <source>Calendar Tooltip</source>
        <translation>Infobulle du calendrier</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Type de dossier</translation>
    </message>
    <message>
        <source>Folder Item Count</source>
        <translation>Nombre d'éléments du dossier</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>Vérifier l'orthographe pendant la saisie</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dictionnaire</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>No dictionary is available for Portuguese, Ukrainian, Japanese, Korean, Hebrew or Chinese. Spell checking is turned off for those.</source>
        <translation>Aucun dictionnaire n'est disponible pour le portugais, l'ukrainien, le japonais, le coréen, l'hébreu ou le chinois. La vérification orthographique est désactivée pour ces langues.</translation>
    </message>
    <message>
        <source>Script Security</source>
        <translation>Sécurité des scripts</translation>
    </message>
    <message>
        <source>Allow scripts to launch external programs (lk.start)</source>
        <translation>Autoriser les scripts à lancer des programmes externes (lk.start)</translation>
    </message>
    <message>
        <source>&lt;i&gt;When off, scripts that try to run a process via &lt;b&gt;lk.start(&quot;cmd&quot;)&lt;/b&gt; are blocked. Web links (http/https/mailto) and, when this is on, programs open only after you confirm each one.&lt;br&gt;Leave this &lt;b&gt;off&lt;/b&gt; unless you trust every script in every file you open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Si cette option est désactivée, les scripts qui tentent d'exécuter un processus via &lt;b&gt;lk.start("cmd")&lt;/b&gt; sont bloqués. Les liens web (http/https/mailto) et, si elle est activée, les programmes ne s'ouvrent qu'après votre confirmation pour chacun.&lt;br&gt;Laissez-la &lt;b&gt;désactivée&lt;/b&gt; sauf si vous faites confiance à chaque script de chaque fichier que vous ouvrez.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Day Hours</source>
        <translation>Heures de la journée</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Jours fériés</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Options d'affichage</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Afficher les numéros de semaine</translation>
    </message>
    <message>
        <source>Show days/weeks/months left</source>
        <translation>Afficher les jours/semaines/mois restants</translation>
    </message>
    <message>
        <source>Show Zodiac signs</source>
        <translation>Afficher les signes du zodiaque</translation>
    </message>
    <message>
        <source>Show Chinese Calendar</source>
        <translation>Afficher le calendrier chinois</translation>
    </message>
    <message>
        <source>Show Chinese Zodiac</source>
        <translation>Afficher le zodiaque chinois</translation>
    </message>
    <message>
        <source>Show Islamic calendar</source>
        <translation>Afficher le calendrier islamique</translation>
    </message>
    <message>
        <source>Show Jewish calendar</source>
        <translation>Afficher le calendrier hébraïque</translation>
    </message>
    <message>
        <source>Show Japanese calendar</source>
        <translation>Afficher le calendrier japonais</translation>
    </message>
    <message>
        <source>Start / End of Day</source>
        <translation>Début / fin de journée</translation>
    </message>
    <message>
        <source>Start Hour:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Time slot:</source>
        <translation>Créneau horaire :</translation>
    </message>
    <message>
        <source>Time Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>First Day of Week</source>
        <translation>Premier jour de la semaine</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Holiday Days (weekend highlighting)</source>
        <translation>Jours chômés (mise en évidence du week-end)</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucun)</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Religious Holidays</source>
        <translation>Fêtes religieuses</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>Chrétiennes</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Orthodoxes</translation>
    </message>
    <message>
        <source>Jewish</source>
        <translation>Juives</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>Musulmanes</translation>
    </message>
    <message>
        <source>Hindu</source>
        <translation>Hindoues</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>Bouddhistes</translation>
    </message>
    <message>
        <source>Shinto</source>
        <translation>Shintoïstes</translation>
    </message>
    <message>
        <source>Sikh</source>
        <translation>Sikhes</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Année :</translation>
    </message>
    <message>
        <source>No holiday engine.</source>
        <translation>Aucun moteur de jours fériés.</translation>
    </message>
    <message>
        <source>(no country)</source>
        <translation>(aucun pays)</translation>
    </message>
    <message>
        <source>Holidays for %1 — %2
</source>
        <translation>Jours fériés pour %1 — %2
</translation>
    </message>
    <message>
        <source>
%1 holidays total.
</source>
        <translation>
%1 jours fériés au total.
</translation>
    </message>
    <message>
        <source>(no holidays found)
</source>
        <translation>(aucun jour férié trouvé)
</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook search options have been moved to&lt;br&gt;&lt;b&gt;PhoneBook Search&lt;/b&gt; (the Options button beside Search for).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Les options de recherche du carnet d'adresses ont été déplacées vers&lt;br&gt;&lt;b&gt;Recherche dans le carnet d'adresses&lt;/b&gt; (le bouton Options à côté de Rechercher).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook printing options have been moved to&lt;br&gt;&lt;b&gt;File &amp;gt; Print&lt;/b&gt; (when printing a PhoneBook view).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Les options d'impression du carnet d'adresses ont été déplacées vers&lt;br&gt;&lt;b&gt;Fichier &amp;gt; Imprimer&lt;/b&gt; (lors de l'impression d'une vue du carnet d'adresses).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Theme Colors</source>
        <translation>Couleurs du thème</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Toolbar Buttons:</source>
        <translation>Boutons de la barre d'outils :</translation>
    </message>
    <message>
        <source>Borders, Hover:</source>
        <translation>Bordures, survol :</translation>
    </message>
    <message>
        <source>Active/Selected:</source>
        <translation>Actif/sélectionné :</translation>
    </message>
    <message>
        <source>Tooltip Background:</source>
        <translation>Arrière-plan des infobulles :</translation>
    </message>
    <message>
        <source>Editor (bg):</source>
        <translation>Éditeur (fond) :</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Disabled Text:</source>
        <translation>Texte désactivé :</translation>
    </message>
    <message>
        <source>Selection &amp; Chrome</source>
        <translation>Sélection et cadre</translation>
    </message>
    <message>
        <source>Selection (bg):</source>
        <translation>Sélection (fond) :</translation>
    </message>
    <message>
        <source>Selection (font):</source>
        <translation>Sélection (police) :</translation>
    </message>
    <message>
        <source>Disabled Field (bg):</source>
        <translation>Champ désactivé (fond) :</translation>
    </message>
    <message>
        <source>Drag Bar (font):</source>
        <translation>Barre de déplacement (police) :</translation>
    </message>
    <message>
        <source>Notepad Tab Colors</source>
        <translation>Couleurs des onglets de bloc-notes</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>Couleur 1 :</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>Couleur 2 :</translation>
    </message>
    <message>
        <source>Color 3:</source>
        <translation>Couleur 3 :</translation>
    </message>
    <message>
        <source>Color 4:</source>
        <translation>Couleur 4 :</translation>
    </message>
    <message>
        <source>Background (bg):</source>
        <translation>Arrière-plan (fond) :</translation>
    </message>
    <message>
        <source>Day View (bg):</source>
        <translation>Vue Jour (fond) :</translation>
    </message>
    <message>
        <source>Tickler (bg):</source>
        <translation>Rappel (fond) :</translation>
    </message>
    <message>
        <source>Week View (bg):</source>
        <translation>Vue Semaine (fond) :</translation>
    </message>
    <message>
        <source>Month View (bg):</source>
        <translation>Vue Mois (fond) :</translation>
    </message>
    <message>
        <source>Today (bg):</source>
        <translation>Aujourd'hui (fond) :</translation>
    </message>
    <message>
        <source>Selected Day (bg):</source>
        <translation>Jour sélectionné (fond) :</translation>
    </message>
    <message>
        <source>Days with Items (bg):</source>
        <translation>Jours avec éléments (fond) :</translation>
    </message>
    <message>
        <source>Out-of-month (bg):</source>
        <translation>Hors du mois (fond) :</translation>
    </message>
    <message>
        <source>Weekend (bg):</source>
        <translation>Week-end (fond) :</translation>
    </message>
    <message>
        <source>Weekend (font):</source>
        <translation>Week-end (police) :</translation>
    </message>
    <message>
        <source>Holiday (font):</source>
        <translation>Jour férié (police) :</translation>
    </message>
    <message>
        <source>Current Time Marker (font):</source>
        <translation>Repère de l'heure actuelle (police) :</translation>
    </message>
    <message>
        <source>Busy Bar (font):</source>
        <translation>Barre d'occupation (police) :</translation>
    </message>
    <message>
        <source>On-the-Hour Line (font):</source>
        <translation>Ligne des heures pleines (police) :</translation>
    </message>
    <message>
        <source>Half-Hour Line (font):</source>
        <translation>Ligne des demi-heures (police) :</translation>
    </message>
    <message>
        <source>Untimed Appointment (font):</source>
        <translation>Rendez-vous sans heure (police) :</translation>
    </message>
    <message>
        <source>Hebrew Calendar (font):</source>
        <translation>Calendrier hébraïque (police) :</translation>
    </message>
    <message>
        <source>Islamic Calendar (font):</source>
        <translation>Calendrier islamique (police) :</translation>
    </message>
    <message>
        <source>Japanese Calendar (font):</source>
        <translation>Calendrier japonais (police) :</translation>
    </message>
    <message>
        <source>Month Sidebar Bar (font):</source>
        <translation>Barre du panneau latéral du mois (police) :</translation>
    </message>
    <message>
        <source>PhoneBook (bg):</source>
        <translation>Carnet d'adresses (fond) :</translation>
    </message>
    <message>
        <source>PhoneBook Card (bg):</source>
        <translation>Fiche du carnet d'adresses (fond) :</translation>
    </message>
    <message>
        <source>Outline / Grid</source>
        <translation>Plan / grille</translation>
    </message>
    <message>
        <source>Outline (bg):</source>
        <translation>Plan (fond) :</translation>
    </message>
    <message>
        <source>Folder Tree (bg):</source>
        <translation>Arborescence des dossiers (fond) :</translation>
    </message>
    <message>
        <source>List Alternate Row (bg):</source>
        <translation>Ligne alternée de liste (fond) :</translation>
    </message>
    <message>
        <source>Alert Icon (font):</source>
        <translation>Icône d'alerte (police) :</translation>
    </message>
    <message>
        <source>Marked Item Dot (font):</source>
        <translation>Point d'élément marqué (police) :</translation>
    </message>
    <message>
        <source>Label Separator (font):</source>
        <translation>Séparateur de numérotation (police) :</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background&lt;/b&gt;</source>
        <translation>&lt;b&gt;Arrière-plan&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground&lt;/b&gt;</source>
        <translation>&lt;b&gt;Premier plan&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Reset All to Defaults</source>
        <translation>Tout réinitialiser par défaut</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>DialogOutlineLabels</name>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Edit Outline Labels</source>
        <translation>Modifier la numérotation du plan</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffixe</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Style de police</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>Cumulatif</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;aucun&gt;</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Sample item text</source>
        <translation>Exemple de texte d'élément</translation>
    </message>
    <message>
        <source>Apply this row to all levels</source>
        <translation>Appliquer cette ligne à tous les niveaux</translation>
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
        <translation>(par défaut)</translation>
    </message>
    <message>
        <source>1. Project Kickoff</source>
        <translation>1. Lancement du projet</translation>
    </message>
    <message>
        <source>1.1. Goals and success metrics</source>
        <translation>1.1. Objectifs et indicateurs de réussite</translation>
    </message>
    <message>
        <source>1.1.1. Revenue target by Q4</source>
        <translation>1.1.1. Objectif de chiffre d'affaires au 4e trimestre</translation>
    </message>
    <message>
        <source>1.1.1.1. Regional breakdown</source>
        <translation>1.1.1.1. Répartition régionale</translation>
    </message>
    <message>
        <source>1.1.1.1.1. North America</source>
        <translation>1.1.1.1.1. Amérique du Nord</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1. United States</source>
        <translation>1.1.1.1.1.1. États-Unis</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1. West coast</source>
        <translation>1.1.1.1.1.1.1. Côte ouest</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1. San Francisco office</source>
        <translation>1.1.1.1.1.1.1.1. Bureau de San Francisco</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1.1. Team leads</source>
        <translation>1.1.1.1.1.1.1.1.1. Chefs d'équipe</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>Styles de plan</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Level %1 Color</source>
        <translation>Couleur du niveau %1</translation>
    </message>
</context>
<context>
    <name>DialogPageSetup</name>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Lettre US, 8,5 x 11 po</translation>
    </message>
    <message>
        <source>Legal, 8.5 x 14 in.</source>
        <translation>Légal US, 8,5 x 14 po</translation>
    </message>
    <message>
        <source>Tabloid, 11 x 17 in.</source>
        <translation>Tabloïd, 11 x 17 po</translation>
    </message>
    <message>
        <source>Ledger, 17 x 11 in.</source>
        <translation>Ledger, 17 x 11 po</translation>
    </message>
    <message>
        <source>Statement, 5.5 x 8.5 in.</source>
        <translation>Statement, 5,5 x 8,5 po</translation>
    </message>
    <message>
        <source>Executive, 7.25 x 10.5 in.</source>
        <translation>Exécutif, 7,25 x 10,5 po</translation>
    </message>
    <message>
        <source>Half Letter, 5.5 x 8.5 in.</source>
        <translation>Demi-lettre, 5,5 x 8,5 po</translation>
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
        <translation>Enveloppe n° 10, 4,125 x 9,5 po</translation>
    </message>
    <message>
        <source>Envelope #9, 3.875 x 8.875 in.</source>
        <translation>Enveloppe n° 9, 3,875 x 8,875 po</translation>
    </message>
    <message>
        <source>Envelope DL, 110 x 220 mm</source>
        <translation>Enveloppe DL, 110 x 220 mm</translation>
    </message>
    <message>
        <source>Envelope C5, 162 x 229 mm</source>
        <translation>Enveloppe C5, 162 x 229 mm</translation>
    </message>
    <message>
        <source>Envelope Monarch, 3.875 x 7.5 in.</source>
        <translation>Enveloppe Monarch, 3,875 x 7,5 po</translation>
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
        <translation>Folio, 8,5 x 13 po</translation>
    </message>
    <message>
        <source>Quarto, 8 x 10 in.</source>
        <translation>Quarto, 8 x 10 po</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>1 x 1 (Full page)</source>
        <translation>1 x 1 (page entière)</translation>
    </message>
    <message>
        <source>2 x 1 (2-up)</source>
        <translation>2 x 1 (2 par feuille)</translation>
    </message>
    <message>
        <source>Avery 5160/5260 (1x2⅝&quot;, 30/sht)</source>
        <translation>Avery 5160/5260 (1x2⅝", 30/feuille)</translation>
    </message>
    <message>
        <source>Avery 5161/5261 (1x4&quot;, 20/sht)</source>
        <translation>Avery 5161/5261 (1x4", 20/feuille)</translation>
    </message>
    <message>
        <source>Avery 5162/5262 (1⅓x4&quot;, 14/sht)</source>
        <translation>Avery 5162/5262 (1⅓x4", 14/feuille)</translation>
    </message>
    <message>
        <source>Avery 5163 Shipping (2x4&quot;, 10/sht)</source>
        <translation>Avery 5163 Expédition (2x4", 10/feuille)</translation>
    </message>
    <message>
        <source>Avery 5164 Shipping (3⅓x4&quot;, 6/sht)</source>
        <translation>Avery 5164 Expédition (3⅓x4", 6/feuille)</translation>
    </message>
    <message>
        <source>Avery 5267 Return (½x1¾&quot;, 80/sht)</source>
        <translation>Avery 5267 Retour (½x1¾", 80/feuille)</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Edit Settings For</source>
        <translation>Modifier les paramètres de</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Taille de la page</translation>
    </message>
    <message>
        <source>Page margins</source>
        <translation>Marges de la page</translation>
    </message>
    <message>
        <source>Print areas</source>
        <translation>Zones d'impression</translation>
    </message>
    <message>
        <source>Envelope address positions</source>
        <translation>Positions des adresses sur l'enveloppe</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Enable envelope addresses</source>
        <translation>Activer les adresses sur l'enveloppe</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source># Across:</source>
        <translation>Nb horizontal :</translation>
    </message>
    <message>
        <source># Down:</source>
        <translation>Nb vertical :</translation>
    </message>
    <message>
        <source>Col. spacing:</source>
        <translation>Espacement col. :</translation>
    </message>
    <message>
        <source>Row spacing:</source>
        <translation>Espacement lignes :</translation>
    </message>
    <message>
        <source>Return Address:</source>
        <translation>Adresse de l'expéditeur :</translation>
    </message>
    <message>
        <source>    Offset from left:</source>
        <translation>    Décalage depuis la gauche :</translation>
    </message>
    <message>
        <source>    Offset from top:</source>
        <translation>    Décalage depuis le haut :</translation>
    </message>
    <message>
        <source>Mailing Address:</source>
        <translation>Adresse du destinataire :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Width: %1 in    Height: %2 in</source>
        <translation>Largeur : %1 po    Hauteur : %2 po</translation>
    </message>
    <message>
        <source>Paper width and height must be greater than zero.</source>
        <translation>La largeur et la hauteur du papier doivent être supérieures à zéro.</translation>
    </message>
    <message>
        <source>Margins cannot be negative.</source>
        <translation>Les marges ne peuvent pas être négatives.</translation>
    </message>
    <message>
        <source>Left + right margins must be less than the paper width.</source>
        <translation>Les marges gauche + droite doivent être inférieures à la largeur du papier.</translation>
    </message>
    <message>
        <source>Top + bottom margins must be less than the paper height.</source>
        <translation>Les marges haut + bas doivent être inférieures à la hauteur du papier.</translation>
    </message>
    <message>
        <source>Label spacing cannot be negative.</source>
        <translation>L'espacement des étiquettes ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>Please enter a name for the page setup.</source>
        <translation>Saisissez un nom pour le format de page.</translation>
    </message>
    <message>
        <source>No printer. Please set up a printer prior to printing a test page.</source>
        <translation>Aucune imprimante. Configurez une imprimante avant d'imprimer une page de test.</translation>
    </message>
    <message>
        <source>Test page sent to %1.</source>
        <translation>Page de test envoyée à %1.</translation>
    </message>
    <message>
        <source>Could not print the test page on %1.</source>
        <translation>Impossible d'imprimer la page de test sur %1.</translation>
    </message>
</context>
<context>
    <name>DialogPasteSpecial</name>
    <message>
        <source>Normal Paste</source>
        <translation>Collage normal</translation>
    </message>
    <message>
        <source>As Single Item Block</source>
        <translation>En un seul bloc d'élément</translation>
    </message>
    <message>
        <source>With Column Values (TSV)</source>
        <translation>Avec les valeurs de colonne (TSV)</translation>
    </message>
    <message>
        <source>RTF Text</source>
        <translation>Texte RTF</translation>
    </message>
    <message>
        <source>RTF Text with Outline</source>
        <translation>Texte RTF avec le plan</translation>
    </message>
    <message>
        <source>Markdown Text</source>
        <translation>Texte Markdown</translation>
    </message>
    <message>
        <source>Markdown Text with Outline</source>
        <translation>Texte Markdown avec le plan</translation>
    </message>
    <message>
        <source>OPML Outline</source>
        <translation>Plan OPML</translation>
    </message>
    <message>
        <source>OPML with Hierarchy</source>
        <translation>OPML avec la hiérarchie</translation>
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
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Collage spécial</translation>
    </message>
    <message>
        <source>Paste as:</source>
        <translation>Coller en tant que :</translation>
    </message>
    <message>
        <source>Available formats: %1</source>
        <translation>Formats disponibles : %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogPhoneDial</name>
    <message>
        <source>Dial / Send — %1</source>
        <translation>Composer / envoyer — %1</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <source>Dial (tel://)</source>
        <translation>Appeler (tel://)</translation>
    </message>
    <message>
        <source>Open default phone app via tel:// URI</source>
        <translation>Ouvrir l'application de téléphone par défaut via l'URI tel://</translation>
    </message>
    <message>
        <source>Send SMS (sms://)</source>
        <translation>Envoyer un SMS (sms://)</translation>
    </message>
    <message>
        <source>Open default SMS app via sms:// URI</source>
        <translation>Ouvrir l'application SMS par défaut via l'URI sms://</translation>
    </message>
    <message>
        <source>Send via Twilio...</source>
        <translation>Envoyer via Twilio...</translation>
    </message>
    <message>
        <source>Send SMS via Twilio API (requires config)</source>
        <translation>Envoyer un SMS via l'API Twilio (configuration requise)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy number to clipboard</source>
        <translation>Copier le numéro dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Twilio SMS</source>
        <translation>SMS Twilio</translation>
    </message>
    <message>
        <source>Message to %1 (%2):</source>
        <translation>Message à %1 (%2) :</translation>
    </message>
    <message>
        <source>Twilio SMS requires API keys — configure in Tools &gt; Options &gt; Online APIs</source>
        <translation>Les SMS Twilio nécessitent des clés d'API — configurez-les dans Outils &gt; Options &gt; Services en ligne</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copié : %1</translation>
    </message>
</context>
<context>
    <name>DialogPhoneTimeLog</name>
    <message>
        <source>Phone / Time Log</source>
        <translation>Journal appels / temps</translation>
    </message>
    <message>
        <source>Show Phone / Time Log Entries</source>
        <translation>Afficher les entrées du journal appels / temps</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogPopupPicker</name>
    <message>
        <source>Select Value</source>
        <translation>Sélectionner une valeur</translation>
    </message>
</context>
<context>
    <name>DialogPrint</name>
    <message>
        <source>Print Notepad</source>
        <translation>Imprimer le bloc-notes</translation>
    </message>
    <message>
        <source>Print Calendar View</source>
        <translation>Imprimer la vue du calendrier</translation>
    </message>
    <message>
        <source>Print PhoneBook View</source>
        <translation>Imprimer la vue du carnet d'adresses</translation>
    </message>
    <message>
        <source>&lt;no printers available&gt;</source>
        <translation>&lt;aucune imprimante disponible&gt;</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Configurer...</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Day at a Glance</source>
        <translation>La journée en un coup d'œil</translation>
    </message>
    <message>
        <source>Week at a Glance</source>
        <translation>La semaine en un coup d'œil</translation>
    </message>
    <message>
        <source>Month at a Glance</source>
        <translation>Le mois en un coup d'œil</translation>
    </message>
    <message>
        <source>Year at a Glance</source>
        <translation>L'année en un coup d'œil</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Header/Footer...</source>
        <translation>En-tête/pied de page...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Police...</translation>
    </message>
    <message>
        <source>Notes/Columns...</source>
        <translation>Notes/colonnes...</translation>
    </message>
    <message>
        <source>2-Sided</source>
        <translation>Recto verso</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordre inverse</translation>
    </message>
    <message>
        <source>Multi-Copy</source>
        <translation>Copies multiples</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copies :</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Aperçu...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Plage de dates</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <source>Appointments &amp;&amp; Ticklers</source>
        <translation>Rendez-vous et rappels</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Rendez-vous</translation>
    </message>
    <message>
        <source>Ticklers</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Print Group Calendar In Summary</source>
        <translation>Imprimer le calendrier de groupe en résumé</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Plage :</translation>
    </message>
    <message>
        <source>Print All Items</source>
        <translation>Imprimer tous les éléments</translation>
    </message>
    <message>
        <source>Print Selected Items &amp;&amp; Subs Only</source>
        <translation>Imprimer uniquement les éléments sélectionnés et leurs sous-éléments</translation>
    </message>
    <message>
        <source>Item Options:</source>
        <translation>Options des éléments :</translation>
    </message>
    <message>
        <source>Print Items Only to Level:</source>
        <translation>Imprimer les éléments jusqu'au niveau :</translation>
    </message>
    <message>
        <source>Skip Hidden Sub Items</source>
        <translation>Ignorer les sous-éléments masqués</translation>
    </message>
    <message>
        <source>Print Item Icons</source>
        <translation>Imprimer les icônes des éléments</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Print Columns</source>
        <translation>Imprimer les colonnes</translation>
    </message>
    <message>
        <source>Skip Minimized Columns</source>
        <translation>Ignorer les colonnes réduites</translation>
    </message>
    <message>
        <source>Custom Columns:</source>
        <translation>Colonnes personnalisées :</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>Colonnes...</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Entire PhoneBook</source>
        <translation>Tout le carnet d'adresses</translation>
    </message>
    <message>
        <source>All Items Currently In This View</source>
        <translation>Tous les éléments actuellement dans cette vue</translation>
    </message>
    <message>
        <source>Selected Items Only</source>
        <translation>Éléments sélectionnés uniquement</translation>
    </message>
    <message>
        <source>View&apos;s Sort</source>
        <translation>Tri de la vue</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Trier :</translation>
    </message>
    <message>
        <source>One Name Per Print Area</source>
        <translation>Un nom par zone d'impression</translation>
    </message>
    <message>
        <source>Names and Addresses Only</source>
        <translation>Noms et adresses uniquement</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Tous les champs</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Style :</translation>
    </message>
    <message>
        <source>Address Printing</source>
        <translation>Impression des adresses</translation>
    </message>
    <message>
        <source>New page at start of each letter</source>
        <translation>Nouvelle page au début de chaque lettre</translation>
    </message>
    <message>
        <source>Switch &quot;Lastname, Firstname&quot; to &quot;Firstname Lastname&quot;</source>
        <translation>Remplacer « Nom, Prénom » par « Prénom Nom »</translation>
    </message>
    <message>
        <source>Print both Home and Business addresses</source>
        <translation>Imprimer les adresses personnelle et professionnelle</translation>
    </message>
    <message>
        <source>Print Outline Notes</source>
        <translation>Imprimer les notes de plan</translation>
    </message>
    <message>
        <source>Manage Custom Labels...</source>
        <translation>Gérer les étiquettes personnalisées...</translation>
    </message>
    <message>
        <source>Return Address...</source>
        <translation>Adresse de l'expéditeur...</translation>
    </message>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Lettre US, 8,5 x 11 po</translation>
    </message>
    <message>
        <source>Could not save the print settings to %1.</source>
        <translation>Impossible d'enregistrer les paramètres d'impression dans %1.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Custom Label Settings</source>
        <translation>Paramètres d'étiquette personnalisée</translation>
    </message>
    <message>
        <source>Label Width (mm):</source>
        <translation>Largeur de l'étiquette (mm) :</translation>
    </message>
    <message>
        <source>Label Height (mm):</source>
        <translation>Hauteur de l'étiquette (mm) :</translation>
    </message>
    <message>
        <source>Select Columns to Print</source>
        <translation>Sélectionner les colonnes à imprimer</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Adresse de l'expéditeur</translation>
    </message>
    <message>
        <source>Return address (for envelope/label printing):</source>
        <translation>Adresse de l'expéditeur (pour l'impression d'enveloppes/étiquettes) :</translation>
    </message>
</context>
<context>
    <name>DialogQueryByForm</name>
    <message>
        <source>Query By Form</source>
        <translation>Requête par formulaire</translation>
    </message>
    <message>
        <source>Search every field for...</source>
        <translation>Rechercher dans tous les champs...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Every Field</source>
        <translation>&amp;Tous les champs</translation>
    </message>
    <message>
        <source>A&amp;ny Field</source>
        <translation>&amp;N'importe quel champ</translation>
    </message>
    <message>
        <source>Must Match:</source>
        <translation>Doit correspondre :</translation>
    </message>
    <message>
        <source>&amp;Begins With</source>
        <translation>&amp;Commence par</translation>
    </message>
    <message>
        <source>&amp;Contains</source>
        <translation>C&amp;ontient</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;Prénom</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>N&amp;otes</translation>
    </message>
    <message>
        <source>Last name and...</source>
        <translation>Nom et...</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>Nom (Nom, Prénom)</translation>
    </message>
</context>
<context>
    <name>DialogRecover</name>
    <message>
        <source>Recover Database</source>
        <translation>Récupérer la base de données</translation>
    </message>
    <message>
        <source>This process will recover data from a Larkspan file that has been damaged. It will not be possible to recover all the data.</source>
        <translation>Ce processus récupère les données d'un fichier Larkspan endommagé. Il ne sera pas possible de récupérer toutes les données.</translation>
    </message>
    <message>
        <source>Recover contents of an actively open file</source>
        <translation>Récupérer le contenu d'un fichier ouvert</translation>
    </message>
    <message>
        <source>Recover contents of a file on disk</source>
        <translation>Récupérer le contenu d'un fichier sur le disque</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Dump to &amp;CSV...</source>
        <translation>Vider en &amp;CSV...</translation>
    </message>
</context>
<context>
    <name>DialogRecurrence</name>
    <message>
        <source>Repeats on the %1 %2 of each month</source>
        <translation>Se répète le %1 %2 de chaque mois</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>Recurrence Type</source>
        <translation>Type de périodicité</translation>
    </message>
    <message>
        <source>&amp;None (one-time)</source>
        <translation>&amp;Aucune (une seule fois)</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Quotidienne</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly (by &amp;date)</source>
        <translation>Mensuelle (par &amp;date)</translation>
    </message>
    <message>
        <source>Monthly (by wee&amp;kday)</source>
        <translation>Mensuelle (par &amp;jour de la semaine)</translation>
    </message>
    <message>
        <source>Monthly (&amp;business day)</source>
        <translation>Mensuelle (jour &amp;ouvré)</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>A&amp;nnuelle</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>jour(s)</translation>
    </message>
    <message>
        <source>Range of Recurrence</source>
        <translation>Plage de périodicité</translation>
    </message>
    <message>
        <source>No e&amp;nd date</source>
        <translation>Pas de date de &amp;fin</translation>
    </message>
    <message>
        <source>End &amp;by:</source>
        <translation>Fin &amp;le :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semaine(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>année(s)</translation>
    </message>
    <message>
        <source>Choose at least one day of the week.</source>
        <translation>Choisissez au moins un jour de la semaine.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>La répétition doit se terminer après le premier rendez-vous.</translation>
    </message>
</context>
<context>
    <name>DialogRelPicker</name>
    <message>
        <source>Select Item</source>
        <translation>Sélectionner un élément</translation>
    </message>
    <message>
        <source>Select Items</source>
        <translation>Sélectionner des éléments</translation>
    </message>
    <message>
        <source>Select Linked Items</source>
        <translation>Sélectionner les éléments liés</translation>
    </message>
</context>
<context>
    <name>DialogRenameBookmark</name>
    <message>
        <source>Input &amp;name:</source>
        <translation>Saisissez le &amp;nom :</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogRenameFolder</name>
    <message>
        <source>Rename Folder</source>
        <translation>Renommer le dossier</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nom du dossier :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogReviewAlarms</name>
    <message>
        <source>Review Alarms</source>
        <translation>Revoir les alarmes</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclenchement</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Named Alarm</source>
        <translation>Alarme nommée</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>&amp;Aller à l'élément</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>(unknown item %1)</source>
        <translation>(élément inconnu %1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Déclenchée</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>(custom)</source>
        <translation>(personnalisée)</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(supprimé)</translation>
    </message>
    <message>
        <source>Edit Alarm</source>
        <translation>Modifier l'alarme</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Déclenchement :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Could not save the alarm.</source>
        <translation>Impossible d'enregistrer l'alarme.</translation>
    </message>
    <message>
        <source>Delete this alarm?</source>
        <translation>Supprimer cette alarme ?</translation>
    </message>
    <message>
        <source>Delete %1 alarms?</source>
        <translation>Supprimer %1 alarmes ?</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Supprimer l'alarme</translation>
    </message>
    <message>
        <source>Could not delete alarms from this file.</source>
        <translation>Impossible de supprimer des alarmes de ce fichier.</translation>
    </message>
</context>
<context>
    <name>DialogRuleBuilder</name>
    <message>
        <source>Rule Builder</source>
        <translation>Générateur de règles</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Insérer...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>(select a step)</source>
        <translation>(sélectionnez une étape)</translation>
    </message>
    <message>
        <source>Live Lua Preview</source>
        <translation>Aperçu Lua en direct</translation>
    </message>
    <message>
        <source>(no parameters)</source>
        <translation>(aucun paramètre)</translation>
    </message>
    <message>
        <source>Rule Builder: %1</source>
        <translation>Générateur de règles : %1</translation>
    </message>
    <message>
        <source>The visual builder cannot show all of this script exactly. If you press OK there, the script is rewritten from its steps and the parts it cannot show change or are lost. Open it anyway?</source>
        <translation>Le générateur visuel ne peut pas afficher tout ce script exactement. Si vous y cliquez sur OK, le script est réécrit à partir de ses étapes et les parties qu'il ne peut pas afficher changent ou sont perdues. L'ouvrir quand même ?</translation>
    </message>
</context>
<context>
    <name>DialogShortcutSearch</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>Search commands...</source>
        <translation>Rechercher des commandes...</translation>
    </message>
    <message>
        <source>Enter a &amp;string to search for:</source>
        <translation>Saisissez un &amp;texte à rechercher :</translation>
    </message>
    <message>
        <source>Use &amp;case sensitive search</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>DialogShowLevels</name>
    <message>
        <source>Show Levels</source>
        <translation>Afficher les niveaux</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Pour :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionnés</translation>
    </message>
    <message>
        <source>Unselected Only</source>
        <translation>Non sélectionnés uniquement</translation>
    </message>
</context>
<context>
    <name>DialogShowRelatedDates</name>
    <message>
        <source>Related Dates</source>
        <translation>Dates liées</translation>
    </message>
    <message>
        <source>Dates related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Dates liées à : &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>Impossible d'enregistrer la date liée.</translation>
    </message>
    <message>
        <source>The related date could not be deleted.</source>
        <translation>Impossible de supprimer la date liée.</translation>
    </message>
</context>
<context>
    <name>DialogSortItems</name>
    <message>
        <source>Sort Items</source>
        <translation>Trier les éléments</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Trier :</translation>
    </message>
    <message>
        <source>&amp;Entire view</source>
        <translation>&amp;Toute la vue</translation>
    </message>
    <message>
        <source>&amp;Sub-items of selected items or folders</source>
        <translation>&amp;Sous-éléments des éléments ou dossiers sélectionnés</translation>
    </message>
    <message>
        <source>Sort key &amp;1:</source>
        <translation>Clé de tri &amp;1 :</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>Sort key &amp;2:</source>
        <translation>Clé de tri &amp;2 :</translation>
    </message>
    <message>
        <source>Quickly sort a column with Sort Up and Sort Down in the column shortcut menu; click the right mouse button in a column cell.</source>
        <translation>Triez rapidement une colonne avec Tri croissant et Tri décroissant dans le menu contextuel de la colonne ; cliquez avec le bouton droit dans une cellule de la colonne.</translation>
    </message>
    <message>
        <source>&lt;Item Text&gt;</source>
        <translation>&lt;Texte de l'élément&gt;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>DialogSpellCheck</name>
    <message>
        <source>Spell Check</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Absent du dictionnaire :</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Suggestions :</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnorer tout</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>A&amp;jouter au dictionnaire</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Word %1 of %2</source>
        <translation>Mot %1 sur %2</translation>
    </message>
    <message>
        <source>Spell check complete — no misspelt words found in %1 items.</source>
        <translation>Vérification orthographique terminée — aucune faute trouvée dans %1 éléments.</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Templates are stored in: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Les modèles sont stockés dans : &lt;a href="%1"&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The starter templates could not be written here; the folder was left as it was.
%1</source>
        <translation>Les modèles de départ n'ont pas pu être écrits ici ; le dossier a été laissé tel quel.
%1</translation>
    </message>
    <message>
        <source>&amp;New From Template</source>
        <translation>&amp;Nouveau d'après un modèle</translation>
    </message>
    <message>
        <source>Copy selected template to a new file and open it</source>
        <translation>Copier le modèle sélectionné dans un nouveau fichier et l'ouvrir</translation>
    </message>
    <message>
        <source>&amp;Open Template</source>
        <translation>&amp;Ouvrir le modèle</translation>
    </message>
    <message>
        <source>Open the template file directly for editing</source>
        <translation>Ouvrir directement le fichier modèle pour le modifier</translation>
    </message>
    <message>
        <source>&amp;Save Current As Template</source>
        <translation>&amp;Enregistrer l'actuel comme modèle</translation>
    </message>
    <message>
        <source>Save the current file as a template</source>
        <translation>Enregistrer le fichier actuel comme modèle</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>%1
Size: %2 KB
Modified: %3</source>
        <translation>%1
Taille : %2 Ko
Modifié : %3</translation>
    </message>
    <message>
        <source>(No templates found — copy .lkb files here)</source>
        <translation>(Aucun modèle trouvé — copiez des fichiers .lkb ici)</translation>
    </message>
    <message>
        <source>Create New File From Template</source>
        <translation>Créer un nouveau fichier d'après un modèle</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>Le fichier est déjà ouvert à cet emplacement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Failed to copy template.</source>
        <translation>Échec de la copie du modèle.</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Failed to save template.</source>
        <translation>Échec de l'enregistrement du modèle.</translation>
    </message>
    <message>
        <source>Template saved: %1</source>
        <translation>Modèle enregistré : %1</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>Supprimer le modèle « %1 » ?</translation>
    </message>
</context>
<context>
    <name>DialogTestDatabase</name>
    <message>
        <source>Running integrity check...</source>
        <translation>Vérification de l'intégrité en cours...</translation>
    </message>
    <message>
        <source>Running foreign key check...</source>
        <translation>Vérification des clés étrangères en cours...</translation>
    </message>
    <message>
        <source>  FK violation: %1 rowid %2 -&gt; %3</source>
        <translation>  Violation de clé étrangère : %1 rowid %2 -&gt; %3</translation>
    </message>
    <message>
        <source>  No foreign key violations.</source>
        <translation>  Aucune violation de clé étrangère.</translation>
    </message>
    <message>
        <source>Table summary:</source>
        <translation>Résumé des tables :</translation>
    </message>
    <message>
        <source>File size: %1 KB</source>
        <translation>Taille du fichier : %1 Ko</translation>
    </message>
    <message>
        <source>Tables: %1, Indexes: %2</source>
        <translation>Tables : %1, index : %2</translation>
    </message>
    <message>
        <source>Database is healthy.</source>
        <translation>La base de données est saine.</translation>
    </message>
    <message>
        <source>Database has issues -- see above.</source>
        <translation>La base de données présente des problèmes -- voir ci-dessus.</translation>
    </message>
    <message>
        <source>Test Database</source>
        <translation>Tester la base de données</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Résultats du test</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Run Tests</source>
        <translation>&amp;Lancer les tests</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>DialogTimeExpenses</name>
    <message>
        <source>Calculate Time and Expense Billing</source>
        <translation>Calculer la facturation du temps et des dépenses</translation>
    </message>
    <message>
        <source>Calculate expense totals for:</source>
        <translation>Calculer les totaux des dépenses pour :</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>Tous les éléments de la vue</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>Éléments sélectionnés uniquement</translation>
    </message>
    <message>
        <source>Items matching:</source>
        <translation>Éléments correspondant à :</translation>
    </message>
    <message>
        <source>Date Range:</source>
        <translation>Plage de dates :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Billing Code:</source>
        <translation>Code de facturation :</translation>
    </message>
    <message>
        <source>Expense Type:</source>
        <translation>Type de dépense :</translation>
    </message>
    <message>
        <source>Default Hourly Rate: *</source>
        <translation>Taux horaire par défaut : *</translation>
    </message>
    <message>
        <source>(* required — used for any item that doesn&apos;t have a rate in the view)</source>
        <translation>(* obligatoire — utilisé pour tout élément sans taux dans la vue)</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>Ajouter une ligne « Totaux » à la vue (p. ex. pour l'impression)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(Vous pouvez supprimer cet élément à tout moment)</translation>
    </message>
    <message>
        <source>To enter expenses you can:</source>
        <translation>Pour saisir des dépenses, vous pouvez :</translation>
    </message>
    <message>
        <source>- Enter them directly in this view;</source>
        <translation>- Les saisir directement dans cette vue ;</translation>
    </message>
    <message>
        <source>- Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;</source>
        <translation>- Ou choisir « Dépense » dans la commande Ajouter un élément par formulaire du menu Outils ;</translation>
    </message>
    <message>
        <source>- Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>- Ou indiquer des dépenses horaires pour tout journal d'appels ou rendez-vous en le sélectionnant puis en choisissant la commande Voir un élément par formulaire du menu Outils.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogTimeLogger</name>
    <message>
        <source>Time Logger</source>
        <translation>Chronométreur</translation>
    </message>
    <message>
        <source>Add Logged Item</source>
        <translation>Ajouter l'élément chronométré</translation>
    </message>
    <message>
        <source>below selected item</source>
        <translation>sous l'élément sélectionné</translation>
    </message>
    <message>
        <source>to Time &amp;&amp; Expenses view</source>
        <translation>dans la vue Temps et dépenses</translation>
    </message>
    <message>
        <source>to both</source>
        <translation>dans les deux</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>Configurer la facturation du temps et des dépenses</translation>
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
        <translation>Larkspan va maintenant ajouter une vue Temps et dépenses à ce fichier.

Pour saisir des dépenses, vous pouvez :

  • Les saisir directement dans cette vue ;

  • Ou choisir « Dépense » dans la commande Ajouter un élément
     par formulaire du menu Outils ;

  • Ou indiquer des dépenses horaires pour tout journal d'appels
     ou rendez-vous en le sélectionnant puis en choisissant la
     commande Voir un élément par formulaire du menu Outils.</translation>
    </message>
    <message>
        <source>(no item selected)</source>
        <translation>(aucun élément sélectionné)</translation>
    </message>
    <message>
        <source>Timer running...</source>
        <translation>Chronomètre en marche...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>DialogToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d'outils</translation>
    </message>
    <message>
        <source>Toolbar &amp;Rows:</source>
        <translation>&amp;Lignes de la barre d'outils :</translation>
    </message>
    <message>
        <source>No Toolbar</source>
        <translation>Pas de barre d'outils</translation>
    </message>
    <message>
        <source>1 Row</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>2 Rows</source>
        <translation>2 lignes</translation>
    </message>
    <message>
        <source>3 Rows</source>
        <translation>3 lignes</translation>
    </message>
    <message>
        <source>4 Rows</source>
        <translation>4 lignes</translation>
    </message>
    <message>
        <source>&amp;View Rows:</source>
        <translation>Lignes de &amp;vue :</translation>
    </message>
    <message>
        <source>&amp;Show large buttons with captions</source>
        <translation>&amp;Afficher de grands boutons avec libellés</translation>
    </message>
    <message>
        <source>Align Toolbar</source>
        <translation>Aligner la barre d'outils</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>À &amp;gauche</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>Au c&amp;entre</translation>
    </message>
    <message>
        <source>R&amp;ight</source>
        <translation>À &amp;droite</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>DialogTransparency</name>
    <message>
        <source>Window Transparency</source>
        <translation>Transparence de la fenêtre</translation>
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
        <translation>Alpha :</translation>
    </message>
</context>
<context>
    <name>DialogUsage</name>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Core Data</source>
        <translation>Données principales</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>Folders (total)</source>
        <translation>Dossiers (total)</translation>
    </message>
    <message>
        <source>  Checkmark</source>
        <translation>  Case à cocher</translation>
    </message>
    <message>
        <source>  Date</source>
        <translation>  Date</translation>
    </message>
    <message>
        <source>  Number</source>
        <translation>  Nombre</translation>
    </message>
    <message>
        <source>  Text</source>
        <translation>  Texte</translation>
    </message>
    <message>
        <source>  Pop-Up</source>
        <translation>  Liste déroulante</translation>
    </message>
    <message>
        <source>  Lookup</source>
        <translation>  Recherche</translation>
    </message>
    <message>
        <source>Item-Folder Values</source>
        <translation>Valeurs élément-dossier</translation>
    </message>
    <message>
        <source>Folder-Item Memberships</source>
        <translation>Appartenances dossier-élément</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vues</translation>
    </message>
    <message>
        <source>Notepads</source>
        <translation>Blocs-notes</translation>
    </message>
    <message>
        <source>Notepad Columns</source>
        <translation>Colonnes de blocs-notes</translation>
    </message>
    <message>
        <source>Notepad Folders</source>
        <translation>Dossiers de blocs-notes</translation>
    </message>
    <message>
        <source>TLI Items</source>
        <translation>Éléments de premier niveau</translation>
    </message>
    <message>
        <source>Pop-Up Choices</source>
        <translation>Choix des listes déroulantes</translation>
    </message>
    <message>
        <source>Pop-Up Folders</source>
        <translation>Dossiers de liste déroulante</translation>
    </message>
    <message>
        <source>Total Choices</source>
        <translation>Total des choix</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Mise en forme</translation>
    </message>
    <message>
        <source>Format Runs</source>
        <translation>Plages de mise en forme</translation>
    </message>
    <message>
        <source>Touch-Ups</source>
        <translation>Retouches</translation>
    </message>
    <message>
        <source>Outline Label Sets</source>
        <translation>Jeux de numérotation du plan</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>Numérotation du plan</translation>
    </message>
    <message>
        <source>Filters &amp; Rules</source>
        <translation>Filtres et règles</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Filter Conditions</source>
        <translation>Conditions de filtre</translation>
    </message>
    <message>
        <source>Folder Rules</source>
        <translation>Règles de dossier</translation>
    </message>
    <message>
        <source>Global Rules</source>
        <translation>Règles globales</translation>
    </message>
    <message>
        <source>Alarms &amp; Forms</source>
        <translation>Alarmes et formulaires</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>Alarmes nommées</translation>
    </message>
    <message>
        <source>Item Alarms</source>
        <translation>Alarmes des éléments</translation>
    </message>
    <message>
        <source>Phone Forms</source>
        <translation>Formulaires du carnet d'adresses</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <source>Item Dependencies</source>
        <translation>Dépendances des éléments</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriétés du fichier</translation>
    </message>
</context>
<context>
    <name>EcoImportLoader</name>
    <message>
        <source>No document</source>
        <translation>Aucun document</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>L'importation a été annulée.</translation>
    </message>
    <message>
        <source>Could not persist imported alarms</source>
        <translation>Impossible d'enregistrer les alarmes importées</translation>
    </message>
    <message>
        <source>Could not write the imported data: %1</source>
        <translation>Impossible d'écrire les données importées : %1</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; is number %2 in the Ecco file, a number Larkspan documents keep for themselves; it was imported as folder %3, with its values and everything that names it.</source>
        <translation>Le dossier « %1 » porte le numéro %2 dans le fichier Ecco, un numéro que les documents Larkspan se réservent ; il a été importé comme dossier %3, avec ses valeurs et tout ce qui le désigne.</translation>
    </message>
    <message>
        <source>Imported alarm %1</source>
        <translation>Alarme %1 importée</translation>
    </message>
    <message>
        <source>Item %1 references missing alarm %2; reference retained</source>
        <translation>L'élément %1 fait référence à l'alarme inexistante %2 ; référence conservée</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has no valid event time; reference retained</source>
        <translation>L'alarme %2 de l'élément %1 n'a pas d'heure d'événement valide ; référence conservée</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has an invalid other-days time</source>
        <translation>L'alarme %2 de l'élément %1 a une heure des autres jours non valide</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2.</source>
        <translation>Filtre « %1 » : %2.</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2 condition(s) use a comparison value that cannot be represented (a date relative to today, or a numeric value); the value was left blank and needs to be re-entered.</source>
        <translation>Filtre « %1 » : %2 condition(s) utilisent une valeur de comparaison impossible à représenter (une date relative à aujourd'hui ou une valeur numérique) ; la valeur a été laissée vide et doit être saisie à nouveau.</translation>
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
        <translation>Aucun document n'est ouvert.</translation>
    </message>
    <message>
        <source>To make a new document, choose %1</source>
        <translation>Pour créer un nouveau document, choisissez %1</translation>
    </message>
    <message>
        <source>To begin from one of the starter templates, choose %1</source>
        <translation>Pour partir de l'un des modèles de départ, choisissez %1</translation>
    </message>
    <message>
        <source>To open a document you have, choose %1</source>
        <translation>Pour ouvrir un document existant, choisissez %1</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Export as Markdown</source>
        <translation>Exporter en Markdown</translation>
    </message>
    <message>
        <source>Markdown (*.md);;All Files (*)</source>
        <translation>Markdown (*.md);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Exported markdown to %1</source>
        <translation>Markdown exporté vers %1</translation>
    </message>
    <message>
        <source>Markdown export failed</source>
        <translation>Échec de l'exportation Markdown</translation>
    </message>
    <message>
        <source>Export as iCalendar</source>
        <translation>Exporter en iCalendar</translation>
    </message>
    <message>
        <source>iCalendar (*.ics);;All Files (*)</source>
        <translation>iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Exported calendar to %1</source>
        <translation>Calendrier exporté vers %1</translation>
    </message>
    <message>
        <source>iCalendar export failed</source>
        <translation>Échec de l'exportation iCalendar</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Aucun élément sélectionné.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erreur d'exportation</translation>
    </message>
    <message>
        <source>Cannot open file for writing:
%1</source>
        <translation>Impossible d'ouvrir le fichier en écriture :
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>Impossible d'écrire le fichier :
%1

Un fichier antérieur portant ce nom est laissé tel quel.</translation>
    </message>
    <message>
        <source>Exported %1 items to %2</source>
        <translation>%1 éléments exportés vers %2</translation>
    </message>
</context>
<context>
    <name>FilterLine</name>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
    <message>
        <source>Does Not Contain</source>
        <translation>Ne contient pas</translation>
    </message>
    <message>
        <source>Begins With</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Est égal à</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>Est différent de</translation>
    </message>
    <message>
        <source>Is Empty</source>
        <translation>Est vide</translation>
    </message>
    <message>
        <source>Is Not Empty</source>
        <translation>N'est pas vide</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>Supérieur à</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Inférieur à</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Texte de l'élément</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(inconnu)</translation>
    </message>
    <message>
        <source>or </source>
        <translation>ou </translation>
    </message>
    <message>
        <source>and </source>
        <translation>et </translation>
    </message>
</context>
<context>
    <name>FormatCodes</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>General (%.7G)</source>
        <translation>Général (%.7G)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entier</translation>
    </message>
    <message>
        <source>2 decimals</source>
        <translation>2 décimales</translation>
    </message>
    <message>
        <source>4 decimals</source>
        <translation>4 décimales</translation>
    </message>
    <message>
        <source>Thousands, integer</source>
        <translation>Milliers, entier</translation>
    </message>
    <message>
        <source>Thousands, 2 dec</source>
        <translation>Milliers, 2 déc.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Monétaire</translation>
    </message>
    <message>
        <source>Currency, integer</source>
        <translation>Monétaire, entier</translation>
    </message>
    <message>
        <source>Percent, 1 dec</source>
        <translation>Pourcentage, 1 déc.</translation>
    </message>
    <message>
        <source>Percent, 2 dec</source>
        <translation>Pourcentage, 2 déc.</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Scientifique</translation>
    </message>
    <message>
        <source>Accounting (neg parens)</source>
        <translation>Comptabilité (négatifs entre parenthèses)</translation>
    </message>
    <message>
        <source>Accounting, integer</source>
        <translation>Comptabilité, entier</translation>
    </message>
</context>
<context>
    <name>GoogleCalendarClient</name>
    <message>
        <source>Google OAuth Client ID is empty.</source>
        <translation>L'ID client OAuth de Google est vide.</translation>
    </message>
    <message>
        <source>Google sent more than %1 pages of calendars; the list was not used.</source>
        <translation>Google a envoyé plus de %1 pages d'agendas ; la liste n'a pas été utilisée.</translation>
    </message>
    <message>
        <source>Google Calendar sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Google Agenda a envoyé plus de %1 pages d'événements (%2 jusqu'ici) ; rien n'a été repris. Choisissez une plage de dates plus courte.</translation>
    </message>
    <message>
        <source>Google Calendar sent the same page of events twice; nothing was taken.</source>
        <translation>Google Agenda a envoyé deux fois la même page d'événements ; rien n'a été repris.</translation>
    </message>
    <message>
        <source>Google did not return an event id.</source>
        <translation>Google n'a pas renvoyé d'identifiant d'événement.</translation>
    </message>
    <message>
        <source>(No date)</source>
        <translation>(Sans date)</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sans titre)</translation>
    </message>
</context>
<context>
    <name>ICloudCalDavClient</name>
    <message>
        <source>Apple ID is empty.</source>
        <translation>L'identifiant Apple est vide.</translation>
    </message>
    <message>
        <source>iCloud app-specific password is empty.</source>
        <translation>Le mot de passe pour app iCloud est vide.</translation>
    </message>
    <message>
        <source>iCloud CalDAV server URL is invalid.</source>
        <translation>L'URL du serveur CalDAV iCloud n'est pas valide.</translation>
    </message>
    <message>
        <source>iCloud CalDAV request timed out.</source>
        <translation>La requête CalDAV iCloud a expiré.</translation>
    </message>
    <message>
        <source>iCloud refused the login. Check the Apple ID and use an app-specific password (made at appleid.apple.com), not the account password.</source>
        <translation>iCloud a refusé la connexion. Vérifiez l'identifiant Apple et utilisez un mot de passe pour app (créé sur appleid.apple.com), pas le mot de passe du compte.</translation>
    </message>
    <message>
        <source>The server did not answer as a CalDAV server (HTTP %1).</source>
        <translation>Le serveur n'a pas répondu comme un serveur CalDAV (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>KwButtonsBar</name>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
</context>
<context>
    <name>KwCalendar</name>
    <message>
        <source>Select country for holiday display</source>
        <translation>Sélectionnez le pays pour l'affichage des jours fériés</translation>
    </message>
</context>
<context>
    <name>LarkCalendarView</name>
    <message>
        <source>%1st</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>%1 day, %2 %3 left (%4%)</source>
        <translation>%1 jour, encore %2 %3 (%4%)</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>%1 week, %2 %3 left</source>
        <translation>%1 semaine, encore %2 %3</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>encore %1 %2</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>Det</source>
        <translation>Dét</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>Aller à aujourd'hui</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Vue Jour</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Vue Semaine</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Vue Mois</translation>
    </message>
    <message>
        <source>Year View</source>
        <translation>Vue Année</translation>
    </message>
    <message>
        <source>No Sidebar</source>
        <translation>Pas de panneau latéral</translation>
    </message>
    <message>
        <source>Three Months Busy Bar</source>
        <translation>Barre d'occupation sur trois mois</translation>
    </message>
    <message>
        <source>Day Busy Bar</source>
        <translation>Barre d'occupation du jour</translation>
    </message>
    <message>
        <source>Week Busy Bar</source>
        <translation>Barre d'occupation de la semaine</translation>
    </message>
    <message>
        <source>Month Busy Bar</source>
        <translation>Barre d'occupation du mois</translation>
    </message>
    <message>
        <source>Detail &lt;-&gt; summary</source>
        <translation>Détail &lt;-&gt; résumé</translation>
    </message>
    <message>
        <source>Go to month</source>
        <translation>Aller au mois</translation>
    </message>
    <message>
        <source>Go to day</source>
        <translation>Aller au jour</translation>
    </message>
    <message>
        <source>Go to week</source>
        <translation>Aller à la semaine</translation>
    </message>
    <message>
        <source>Go to year</source>
        <translation>Aller à l'année</translation>
    </message>
    <message>
        <source>Go back a day</source>
        <translation>Reculer d'un jour</translation>
    </message>
    <message>
        <source>Go to next day</source>
        <translation>Aller au jour suivant</translation>
    </message>
    <message>
        <source>Go back a week</source>
        <translation>Reculer d'une semaine</translation>
    </message>
    <message>
        <source>Go to next week</source>
        <translation>Aller à la semaine suivante</translation>
    </message>
    <message>
        <source>Go back a month</source>
        <translation>Reculer d'un mois</translation>
    </message>
    <message>
        <source>Go to next month</source>
        <translation>Aller au mois suivant</translation>
    </message>
    <message>
        <source>Go back a year</source>
        <translation>Reculer d'un an</translation>
    </message>
    <message>
        <source>Go to next year</source>
        <translation>Aller à l'année suivante</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Aller à aujourd'hui</translation>
    </message>
    <message>
        <source>Three Months</source>
        <translation>Trois mois</translation>
    </message>
</context>
<context>
    <name>LarkCellEditor</name>
    <message>
        <source>Not a date: %1</source>
        <translation>Pas une date : %1</translation>
    </message>
</context>
<context>
    <name>LarkCodes</name>
    <message>
        <source>Check</source>
        <translation>Case à cocher</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Pop-Up</source>
        <translation>Liste déroulante</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Multi-Select</source>
        <translation>Sélection multiple</translation>
    </message>
    <message>
        <source>Back-Reference</source>
        <translation>Référence inverse</translation>
    </message>
    <message>
        <source>Linked Items</source>
        <translation>Éléments liés</translation>
    </message>
    <message>
        <source>Computed Lookup</source>
        <translation>Recherche calculée</translation>
    </message>
    <message>
        <source>Parent-Child</source>
        <translation>Parent-enfant</translation>
    </message>
    <message>
        <source>Single Lookup</source>
        <translation>Recherche simple</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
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
        <translation>Gris</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Tous les %1 jours</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>Toutes les %1 semaines : %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>Chaque semaine : %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Tous les %1 mois</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>Tous les %1 mois (par jour de la semaine)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>Tous les mois (par jour de la semaine)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>Tous les %1 mois (jour ouvré)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>Tous les mois (jour ouvré)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Tous les %1 ans</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Tous les ans</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 jour avant</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 jours avant</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 jours avant</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>5 jours avant</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 semaine avant</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>2 semaines avant</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>3 semaines avant</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>30 jours avant</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>60 jours avant</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>90 jours avant</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>120 jours avant</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>Jusqu'à ce qu'il soit marqué comme fait</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 jour après</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>2 jours après</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>3 jours après</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>5 jours après</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>1 semaine après</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>2 semaines après</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>3 semaines après</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>30 jours après</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>60 jours après</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>90 jours après</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>120 jours après</translation>
    </message>
</context>
<context>
    <name>LarkDocument</name>
    <message>
        <source>The edit could not be saved: %1 was deleted or moved while it was open, so nothing more can be written to it. Use File &gt; Save As to keep the document with every change made so far.</source>
        <translation>La modification n'a pas pu être enregistrée : %1 a été supprimé ou déplacé pendant qu'il était ouvert, plus rien ne peut donc y être écrit. Utilisez Fichier &gt; Enregistrer sous pour conserver le document avec toutes les modifications faites jusqu'ici.</translation>
    </message>
    <message>
        <source>The edit could not be saved: the disk that holds %1 is full. The file is as it was before the edit; make room on the disk and make the edit again.</source>
        <translation>La modification n'a pas pu être enregistrée : le disque qui contient %1 est plein. Le fichier est tel qu'avant la modification ; libérez de la place sur le disque et refaites la modification.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 est ouvert dans un autre Larkspan. Il ne peut être ni remplacé ni supprimé tant que ce programme le garde ouvert ; fermez-le d'abord là-bas.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 est ouvert dans un autre Larkspan (%2). Il ne peut être ni remplacé ni supprimé tant que ce programme le garde ouvert ; fermez-le d'abord là-bas.</translation>
    </message>
    <message>
        <source>The document is not open.</source>
        <translation>Le document n'est pas ouvert.</translation>
    </message>
    <message>
        <source>No target file was given.</source>
        <translation>Aucun fichier cible n'a été indiqué.</translation>
    </message>
    <message>
        <source>The target file is open as a document.</source>
        <translation>Le fichier cible est ouvert comme document.</translation>
    </message>
    <message>
        <source>The target is a folder.</source>
        <translation>La cible est un dossier.</translation>
    </message>
    <message>
        <source>The target file is read-only.</source>
        <translation>Le fichier cible est en lecture seule.</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>Copie de %1</translation>
    </message>
    <message>
        <source>No file name was given for the new document.</source>
        <translation>Aucun nom de fichier n'a été indiqué pour le nouveau document.</translation>
    </message>
    <message>
        <source>A file named %1 already exists; a new document is never written over it.</source>
        <translation>Un fichier nommé %1 existe déjà ; un nouveau document n'est jamais écrit par-dessus.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>Impossible de créer le fichier %1.</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables and default content: %2</source>
        <translation>Impossible de doter le nouveau fichier %1 de ses tables et de son contenu par défaut : %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be written: %2</source>
        <translation>Impossible d'écrire le nouveau fichier %1 : %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be put in place: %2</source>
        <translation>Impossible de mettre en place le nouveau fichier %1 : %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables: %2</source>
        <translation>Impossible de doter le nouveau fichier %1 de ses tables : %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be read back: %2</source>
        <translation>Impossible de relire le nouveau fichier %1 : %2</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>The related date was not added: the file did not say which number is free.</source>
        <translation>La date liée n'a pas été ajoutée : le fichier n'a pas indiqué quel numéro est libre.</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>Impossible d'enregistrer la date liée.</translation>
    </message>
    <message>
        <source>a table it needs cannot be read (%1)</source>
        <translation>une table dont il a besoin ne peut pas être lue (%1)</translation>
    </message>
    <message>
        <source>an item has no usable number and none is free to give it</source>
        <translation>un élément n'a pas de numéro utilisable et aucun n'est libre pour lui en donner un</translation>
    </message>
    <message>
        <source>its items cannot be put back into one outline</source>
        <translation>ses éléments ne peuvent pas être réunis en un seul plan</translation>
    </message>
    <message>
        <source>it is damaged beyond what the repair of its items mends (%1)</source>
        <translation>il est endommagé au-delà de ce que répare la réparation de ses éléments (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written (%1)</source>
        <translation>ses réparations n'ont pas pu être écrites (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written</source>
        <translation>ses réparations n'ont pas pu être écrites</translation>
    </message>
    <message>
        <source>The file had damaged item links. They were repaired; every item was kept.</source>
        <translation>Le fichier contenait des liens d'éléments endommagés. Ils ont été réparés ; tous les éléments ont été conservés.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n'existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a document file.</source>
        <translation>%1 est un dossier, pas un fichier de document.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot be a document.</source>
        <translation>%1 n'est pas un fichier ordinaire, il ne peut donc pas être un document.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 is empty; it holds no Larkspan document.</source>
        <translation>Le fichier %1 est vide ; il ne contient aucun document Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is not a Larkspan document.</source>
        <translation>Le fichier %1 n'est pas un document Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is shorter than the database it holds (it was probably cut off while being copied or saved).</source>
        <translation>Le fichier %1 est endommagé : il est plus court que la base de données qu'il contient (il a probablement été tronqué pendant une copie ou un enregistrement).</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2</source>
        <translation>Le fichier %1 est endommagé : %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Impossible d'ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 is an empty database; it holds no Larkspan document.</source>
        <translation>Le fichier %1 est une base de données vide ; il ne contient aucun document Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is a database of another program, not a Larkspan document.</source>
        <translation>Le fichier %1 est une base de données d'un autre programme, pas un document Larkspan.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It was opened read-only.</source>
        <translation>%1 est ouvert dans un autre Larkspan. Il a été ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It was opened read-only.</source>
        <translation>%1 est ouvert dans un autre Larkspan (%2). Il a été ouvert en lecture seule.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its folder is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing in that folder. Copy the file together with its journal to a folder you can write to and open it there.</source>
        <translation>Impossible d'ouvrir le fichier %1 : son dossier est en lecture seule, et un plantage a laissé à côté un journal (%2) qui contient ses dernières modifications et ne peut pas être lu sans écrire dans ce dossier. Copiez le fichier avec son journal dans un dossier où vous pouvez écrire et ouvrez-le là.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: it is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing beside the file. Make the file writable and open it again.</source>
        <translation>Impossible d'ouvrir le fichier %1 : il est en lecture seule, et un plantage a laissé à côté un journal (%2) qui contient ses dernières modifications et ne peut pas être lu sans écrire à côté du fichier. Rendez le fichier accessible en écriture et rouvrez-le.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened for reading.</source>
        <translation>Impossible d'ouvrir le fichier %1 en lecture.</translation>
    </message>
    <message>
        <source>The file %1 was written by an older Larkspan and must be brought up to date, which a read-only file cannot be. Open a copy of it that can be written.</source>
        <translation>Le fichier %1 a été écrit par une version plus ancienne de Larkspan et doit être mis à jour, ce qui est impossible pour un fichier en lecture seule. Ouvrez-en une copie modifiable.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Impossible d'ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be brought up to date: %2</source>
        <translation>Impossible de mettre à jour le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file refused the changes of a script: %1</source>
        <translation>Le fichier a refusé les modifications d'un script : %1</translation>
    </message>
    <message>
        <source>The document is not open for changes.</source>
        <translation>Le document n'est pas ouvert en modification.</translation>
    </message>
    <message>
        <source>The change was not made.</source>
        <translation>La modification n'a pas été faite.</translation>
    </message>
    <message>
        <source>The document file refused the change.</source>
        <translation>Le fichier du document a refusé la modification.</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update.</source>
        <translation>Impossible d'enregistrer la mise à jour de l'élément lié.</translation>
    </message>
</context>
<context>
    <name>LarkFileWindow</name>
    <message>
        <source>the file refused the change</source>
        <translation>le fichier a refusé la modification</translation>
    </message>
    <message>
        <source>the document is not open</source>
        <translation>le document n'est pas ouvert</translation>
    </message>
    <message>
        <source>Could not save the notepads: %1</source>
        <translation>Impossible d'enregistrer les blocs-notes : %1</translation>
    </message>
    <message>
        <source>Could not save the view settings: the file refused the change</source>
        <translation>Impossible d'enregistrer les paramètres de la vue : le fichier a refusé la modification</translation>
    </message>
</context>
<context>
    <name>LarkFolderTree</name>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Delete folder &quot;%1&quot;?</source>
        <translation>Supprimer le dossier « %1 » ?</translation>
    </message>
    <message>
        <source>Find Folder</source>
        <translation>Rechercher un dossier</translation>
    </message>
    <message>
        <source>Folder not found.</source>
        <translation>Dossier introuvable.</translation>
    </message>
    <message>
        <source>Reached end of folder list.
Continue from beginning?</source>
        <translation>Fin de la liste des dossiers atteinte.
Continuer depuis le début ?</translation>
    </message>
</context>
<context>
    <name>LarkFormView</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Form - %1</source>
        <translation>Formulaire - %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>Nom (Nom, Prénom)</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Texte de l'élément</translation>
    </message>
    <message>
        <source>No folder values for this item.</source>
        <translation>Aucune valeur de dossier pour cet élément.</translation>
    </message>
    <message>
        <source>The change could not be saved; the form shows the value from before.</source>
        <translation>La modification n'a pas pu être enregistrée ; le formulaire affiche la valeur précédente.</translation>
    </message>
</context>
<context>
    <name>LarkGridCore</name>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>Dossier d'origine</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation>Sous-dossiers</translation>
    </message>
    <message>
        <source>Subfolders of %1</source>
        <translation>Sous-dossiers de %1</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>Cette vue est en lecture seule.</translation>
    </message>
    <message>
        <source>The item is locked.</source>
        <translation>L'élément est verrouillé.</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtré</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Hilite</source>
        <translation>Surligner</translation>
    </message>
</context>
<context>
    <name>LarkLogPane</name>
    <message>
        <source>Timestamps</source>
        <translation>Horodatages</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Défilement automatique</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [coupé : %L1 caractères au total]</translation>
    </message>
</context>
<context>
    <name>LarkModel</name>
    <message>
        <source>[deleted]</source>
        <translation>[supprimé]</translation>
    </message>
</context>
<context>
    <name>LarkNotesView</name>
    <message>
        <source>The notes could not be saved; the pane shows them as they were.</source>
        <translation>Les notes n'ont pas pu être enregistrées ; le volet les affiche telles qu'elles étaient.</translation>
    </message>
    <message>
        <source>(no selection)</source>
        <translation>(aucune sélection)</translation>
    </message>
</context>
<context>
    <name>LarkOutlineView</name>
    <message>
        <source>Hilite</source>
        <translation>Surligner</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
</context>
<context>
    <name>LarkSpellScan</name>
    <message>
        <source>The dictionary could not be loaded, so spell check cannot run.</source>
        <translation>Le dictionnaire n'a pas pu être chargé, la vérification orthographique ne peut donc pas s'exécuter.</translation>
    </message>
</context>
<context>
    <name>LarkTextEditImpl</name>
    <message>
        <source>Make Link Plain Text</source>
        <translation>Convertir le lien en texte brut</translation>
    </message>
</context>
<context>
    <name>LarkViewPanel</name>
    <message>
        <source>Could not delete the items. No items were deleted.</source>
        <translation>Impossible de supprimer les éléments. Aucun élément n'a été supprimé.</translation>
    </message>
    <message>
        <source>Could not remove items from the folder. No items were changed.</source>
        <translation>Impossible de retirer les éléments du dossier. Aucun élément n'a été modifié.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>No match, search from start?</source>
        <translation>Aucune correspondance. Rechercher depuis le début ?</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Aucune correspondance trouvée.</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Could not change the folder value. Nothing was changed.</source>
        <translation>Impossible de modifier la valeur du dossier. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>The appointment could not be added; the document is unchanged.</source>
        <translation>Le rendez-vous n'a pas pu être ajouté ; le document est inchangé.</translation>
    </message>
    <message>
        <source>Edit Appointment</source>
        <translation>Modifier le rendez-vous</translation>
    </message>
    <message>
        <source>The appointment could not be changed; the document is unchanged.</source>
        <translation>Le rendez-vous n'a pas pu être modifié ; le document est inchangé.</translation>
    </message>
    <message>
        <source>The tickler options could not be changed; the document is unchanged.</source>
        <translation>Les options de rappel n'ont pas pu être modifiées ; le document est inchangé.</translation>
    </message>
    <message>
        <source>The dated items could not be added; the document is unchanged.</source>
        <translation>Les éléments datés n'ont pas pu être ajoutés ; le document est inchangé.</translation>
    </message>
    <message>
        <source>The dates could not be moved; the document is unchanged.</source>
        <translation>Les dates n'ont pas pu être déplacées ; le document est inchangé.</translation>
    </message>
    <message numerus="yes">
        <source>Some dates could not be moved; %n item(s) have the new date.</source>
        <translation>
            <numerusform>Certaines dates n'ont pas pu être déplacées ; %n élément a la nouvelle date.</numerusform>
            <numerusform>Certaines dates n'ont pas pu être déplacées ; %n éléments ont la nouvelle date.</numerusform>
        </translation>
    </message>
    <message>
        <source>The appointment could not be moved; the document is unchanged.</source>
        <translation>Le rendez-vous n'a pas pu être déplacé ; le document est inchangé.</translation>
    </message>
    <message>
        <source>The calendar&apos;s column order could not be saved.</source>
        <translation>L'ordre des colonnes du calendrier n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Supprimer des éléments</translation>
    </message>
    <message>
        <source>Delete selected items from the current view, or delete them from the whole file?</source>
        <translation>Supprimer les éléments sélectionnés de la vue actuelle, ou les supprimer de tout le fichier ?</translation>
    </message>
    <message>
        <source>Delete this item from the current view, or delete it from the whole file?</source>
        <translation>Supprimer cet élément de la vue actuelle, ou le supprimer de tout le fichier ?</translation>
    </message>
    <message>
        <source>From Calendar and Date Folder</source>
        <translation>Du calendrier et du dossier de date</translation>
    </message>
    <message>
        <source>From Folder: &quot;%1&quot;</source>
        <translation>Du dossier : « %1 »</translation>
    </message>
    <message>
        <source>Delete entirely from file (all Views)</source>
        <translation>Supprimer entièrement du fichier (toutes les vues)</translation>
    </message>
    <message>
        <source>Remove From Folder</source>
        <translation>Retirer du dossier</translation>
    </message>
    <message>
        <source>Delete selected PhoneBook records entirely from file (all Views)?</source>
        <translation>Supprimer entièrement du fichier (toutes les vues) les fiches sélectionnées du carnet d'adresses ?</translation>
    </message>
    <message>
        <source>Delete selected items entirely from file (all Views)?</source>
        <translation>Supprimer entièrement du fichier (toutes les vues) les éléments sélectionnés ?</translation>
    </message>
    <message>
        <source>Delete Items entirely from file (all Views)?</source>
        <translation>Supprimer entièrement les éléments du fichier (toutes les vues) ?</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>Déplacer des éléments</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>Impossible de déplacer les éléments. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Could not save the order of the folders.</source>
        <translation>Impossible d'enregistrer l'ordre des dossiers.</translation>
    </message>
    <message>
        <source>Save edit</source>
        <translation>Enregistrer la modification</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved value was kept. Please retry.</source>
        <translation>Impossible d'enregistrer la modification. La valeur enregistrée auparavant a été conservée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved text and images were kept. Please retry.</source>
        <translation>Impossible d'enregistrer la modification. Le texte et les images enregistrés auparavant ont été conservés. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>&amp;Assign Folders</source>
        <translation>&amp;Affecter des dossiers</translation>
    </message>
    <message>
        <source>&amp;Edit Folders</source>
        <translation>&amp;Modifier les dossiers</translation>
    </message>
    <message>
        <source>&amp;Find Folder...</source>
        <translation>&amp;Rechercher un dossier...</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>Folder &amp;Type</source>
        <translation>&amp;Type de dossier</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Propriétés...</translation>
    </message>
    <message>
        <source>&amp;Transfer Folder Values...</source>
        <translation>Tra&amp;nsférer les valeurs du dossier...</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>&amp;Supprimer le dossier</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>&amp;Affecter...</translation>
    </message>
    <message>
        <source>&amp;Add Item to Folder...</source>
        <translation>A&amp;jouter l'élément au dossier...</translation>
    </message>
    <message>
        <source>&amp;Remove Item from Folder...</source>
        <translation>&amp;Retirer l'élément du dossier...</translation>
    </message>
    <message>
        <source>&amp;View Item&apos;s Folders</source>
        <translation>&amp;Voir les dossiers de l'élément</translation>
    </message>
    <message>
        <source>Add Folder to &amp;Notepad</source>
        <translation>Ajouter le dossier au &amp;bloc-notes</translation>
    </message>
    <message>
        <source>Add Folders to &amp;View</source>
        <translation>Ajouter des dossiers à la &amp;vue</translation>
    </message>
    <message>
        <source>&amp;Show Folder Columns</source>
        <translation>Affic&amp;her les colonnes de dossier</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Vide)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(Aucune valeur)</translation>
    </message>
    <message>
        <source>Folder Format</source>
        <translation>Format du dossier</translation>
    </message>
    <message>
        <source>Could not save the folder&apos;s format. The previous format was kept.</source>
        <translation>Impossible d'enregistrer le format du dossier. Le format précédent a été conservé.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Dossier %1</translation>
    </message>
    <message>
        <source>(no folders assigned)</source>
        <translation>(aucun dossier affecté)</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>Ajouter au dossier</translation>
    </message>
    <message>
        <source>Remove from Folder</source>
        <translation>Retirer du dossier</translation>
    </message>
    <message>
        <source>View Item&apos;s Folders</source>
        <translation>Voir les dossiers de l'élément</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Item text:</source>
        <translation>Texte de l'élément :</translation>
    </message>
    <message>
        <source>Parent %1:</source>
        <translation>%1 parent :</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Dossiers :</translation>
    </message>
    <message>
        <source>Could not save the item&apos;s folders. Nothing was changed. Please retry.</source>
        <translation>Impossible d'enregistrer les dossiers de l'élément. Rien n'a été modifié. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Insert item</source>
        <translation>Insérer un élément</translation>
    </message>
    <message>
        <source>Could not insert the item. Nothing was changed.</source>
        <translation>Impossible d'insérer l'élément. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Retrait</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Diminuer le retrait</translation>
    </message>
    <message>
        <source>Could not indent the items. Nothing was changed.</source>
        <translation>Impossible d'augmenter le retrait des éléments. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Could not outdent the items. Nothing was changed.</source>
        <translation>Impossible de diminuer le retrait des éléments. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Linked item</source>
        <translation>Élément lié</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update. Please retry the edit.</source>
        <translation>Impossible d'enregistrer la mise à jour de l'élément lié. Veuillez refaire la modification.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>Phone / Time Log</source>
        <translation>Journal appels / temps</translation>
    </message>
    <message>
        <source>The date could not be saved; the document is unchanged.</source>
        <translation>La date n'a pas pu être enregistrée ; le document est inchangé.</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>Impossible de lancer :
%1</translation>
    </message>
    <message>
        <source>Gantt Bar Dates</source>
        <translation>Dates de la barre de Gantt</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Début :</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin :</translation>
    </message>
    <message>
        <source>Could not save the dates. The previously saved dates were kept.</source>
        <translation>Impossible d'enregistrer les dates. Les dates enregistrées auparavant ont été conservées.</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>Impossible d'enregistrer l'état réduit. L'élément est affiché comme avant.</translation>
    </message>
</context>
<context>
    <name>LuaRuleEngine</name>
    <message>
        <source>The scripts of %1 may run until it is closed; the answer could not be remembered because the settings file cannot be written.</source>
        <translation>Les scripts de %1 peuvent s'exécuter jusqu'à sa fermeture ; la réponse n'a pas pu être mémorisée car le fichier de paramètres ne peut pas être écrit.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Alarm — %1</source>
        <translation>Alarme — %1</translation>
    </message>
    <message>
        <source>Larkspan Alarm</source>
        <translation>Alarme Larkspan</translation>
    </message>
    <message>
        <source>(untitled item)</source>
        <translation>(élément sans titre)</translation>
    </message>
    <message>
        <source>%1 (%2 min before)</source>
        <translation>%1 (%2 min avant)</translation>
    </message>
    <message>
        <source>%1 (%2 min after)</source>
        <translation>%1 (%2 min après)</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Nouvelle colonne</translation>
    </message>
    <message>
        <source>This document has no &quot;New Columns&quot; folder, under which new columns are made. No column was made.</source>
        <translation>Ce document n'a pas de dossier « Nouvelles colonnes », sous lequel les nouvelles colonnes sont créées. Aucune colonne n'a été créée.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Database...</source>
        <translation>Nouvelle base de données...</translation>
    </message>
    <message>
        <source>Manage Templates...</source>
        <translation>Gérer les modèles...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Could not save the alarm. Existing alarms were preserved.</source>
        <translation>Impossible d'enregistrer l'alarme. Les alarmes existantes ont été conservées.</translation>
    </message>
    <message>
        <source>Manage Named Alarms</source>
        <translation>Gérer les alarmes nommées</translation>
    </message>
    <message>
        <source>Named Alarms:</source>
        <translation>Alarmes nommées :</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Nouvelle alarme</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>Alarmes nommées</translation>
    </message>
    <message>
        <source>Could not save named alarms. Existing templates were preserved.</source>
        <translation>Impossible d'enregistrer les alarmes nommées. Les modèles existants ont été conservés.</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written. Its alarms ring, but that they have rung is kept only until Larkspan closes.</source>
        <translation>Impossible d'écrire « %1 ». Ses alarmes sonnent, mais le fait qu'elles ont sonné n'est conservé que jusqu'à la fermeture de Larkspan.</translation>
    </message>
    <message>
        <source>Alarm - Confirm Launch</source>
        <translation>Alarme - Confirmer le lancement</translation>
    </message>
    <message>
        <source>Launch &quot;%1&quot;?

The document names this program. Launch it only if you trust the document.</source>
        <translation>Lancer « %1 » ?

Le document désigne ce programme. Ne le lancez que si vous faites confiance au document.</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>Répéter l'alarme</translation>
    </message>
    <message>
        <source>Could not save the snoozed alarm.</source>
        <translation>Impossible d'enregistrer l'alarme répétée.</translation>
    </message>
    <message>
        <source>Recurring Notes</source>
        <translation>Notes périodiques</translation>
    </message>
    <message>
        <source>Backup failed - could not complete checkpoint</source>
        <translation>Échec de la sauvegarde - impossible de terminer le point de contrôle</translation>
    </message>
    <message>
        <source>Backup checkpoint created</source>
        <translation>Point de contrôle de sauvegarde créé</translation>
    </message>
    <message>
        <source>Backup disabled - no checkpoint created</source>
        <translation>Sauvegarde désactivée - aucun point de contrôle créé</translation>
    </message>
    <message>
        <source>Auto-backup: %1 created, %2 failed</source>
        <translation>Sauvegarde automatique : %1 créés, %2 en échec</translation>
    </message>
    <message>
        <source>Auto-backup: %1 checkpoint(s) created</source>
        <translation>Sauvegarde automatique : %1 point(s) de contrôle créé(s)</translation>
    </message>
    <message>
        <source>Auto-backup: no checkpoints created</source>
        <translation>Sauvegarde automatique : aucun point de contrôle créé</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>No active file is open.</source>
        <translation>Aucun fichier actif n'est ouvert.</translation>
    </message>
    <message>
        <source>The backup folder could not be found.</source>
        <translation>Le dossier des sauvegardes est introuvable.</translation>
    </message>
    <message>
        <source>The folder change could not be saved; the folders are as they were.</source>
        <translation>La modification des dossiers n'a pas pu être enregistrée ; les dossiers sont tels qu'avant.</translation>
    </message>
    <message>
        <source>File bookmark %1 could not be saved; the document was not changed.</source>
        <translation>Le signet de fichier %1 n'a pas pu être enregistré ; le document n'a pas été modifié.</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>Aucun élément sélectionné</translation>
    </message>
    <message>
        <source>File bookmark %1 set → %2</source>
        <translation>Signet de fichier %1 posé → %2</translation>
    </message>
    <message>
        <source>File bookmark %1 is not set</source>
        <translation>Le signet de fichier %1 n'est pas posé</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists</source>
        <translation>L'élément du signet n'existe plus</translation>
    </message>
    <message>
        <source>Global bookmark %1 set → %2</source>
        <translation>Signet global %1 posé → %2</translation>
    </message>
    <message>
        <source>Global bookmark %1 is not set</source>
        <translation>Le signet global %1 n'est pas posé</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Impossible d'ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists in %1</source>
        <translation>L'élément du signet n'existe plus dans %1</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>Signet %1</translation>
    </message>
    <message>
        <source>GID %1</source>
        <translation>GID %1</translation>
    </message>
    <message>
        <source>Change File Bookmark Name</source>
        <translation>Renommer le signet de fichier</translation>
    </message>
    <message>
        <source>&amp;File Bookmarks:</source>
        <translation>&amp;Signets de fichier :</translation>
    </message>
    <message>
        <source>File bookmark %1 renamed</source>
        <translation>Signet de fichier %1 renommé</translation>
    </message>
    <message>
        <source>Change Global Bookmark Name</source>
        <translation>Renommer le signet global</translation>
    </message>
    <message>
        <source>&amp;Global Bookmarks:</source>
        <translation>Signets &amp;globaux :</translation>
    </message>
    <message>
        <source>Bookmark %1 renamed</source>
        <translation>Signet %1 renommé</translation>
    </message>
    <message>
        <source>Global bookmarks could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>Les signets globaux n'ont pas pu être enregistrés dans %1 ; ils restent valables jusqu'à la fermeture de Larkspan.</translation>
    </message>
    <message>
        <source>(appointment)</source>
        <translation>(rendez-vous)</translation>
    </message>
    <message>
        <source>Natural Date</source>
        <translation>Date en langage naturel</translation>
    </message>
    <message>
        <source>The appointment could not be added to the document.</source>
        <translation>Le rendez-vous n'a pas pu être ajouté au document.</translation>
    </message>
    <message>
        <source>The item could not be added; the document is unchanged.</source>
        <translation>L'élément n'a pas pu être ajouté ; le document est inchangé.</translation>
    </message>
    <message>
        <source>Select an item or appointment first</source>
        <translation>Sélectionnez d'abord un élément ou un rendez-vous</translation>
    </message>
    <message>
        <source>Related date added</source>
        <translation>Date liée ajoutée</translation>
    </message>
    <message>
        <source>Calendar Sync</source>
        <translation>Synchronisation du calendrier</translation>
    </message>
    <message>
        <source>The document was closed during the calendar sync. Nothing was imported.</source>
        <translation>Le document a été fermé pendant la synchronisation du calendrier. Rien n'a été importé.</translation>
    </message>
    <message>
        <source>Reading calendar events... %1 read</source>
        <translation>Lecture des événements du calendrier... %1 lus</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Aucun fichier ouvert</translation>
    </message>
    <message>
        <source>Upload and two-way sync are currently available for Google Calendar only.</source>
        <translation>L'envoi et la synchronisation bidirectionnelle ne sont disponibles pour l'instant que pour Google Agenda.</translation>
    </message>
    <message>
        <source>Google Calendar Sync</source>
        <translation>Synchronisation Google Agenda</translation>
    </message>
    <message>
        <source>The selected Google calendar is read-only. Choose Download or a writable calendar.</source>
        <translation>L'agenda Google sélectionné est en lecture seule. Choisissez Télécharger ou un agenda modifiable.</translation>
    </message>
    <message>
        <source>Apple iCloud Calendar</source>
        <translation>Calendrier Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud credentials are required for scheduled Calendar sync.</source>
        <translation>Les identifiants iCloud sont nécessaires pour la synchronisation planifiée du calendrier.</translation>
    </message>
    <message>
        <source>Could not connect to iCloud Calendar:

%1</source>
        <translation>Impossible de se connecter au calendrier iCloud :

%1</translation>
    </message>
    <message>
        <source>iCloud CalDAV login succeeded. Event import will be added through the CalDAV calendar discovery path.</source>
        <translation>Connexion CalDAV iCloud réussie. L'importation des événements sera ajoutée via la découverte des calendriers CalDAV.</translation>
    </message>
    <message>
        <source>iCloud Calendar login succeeded</source>
        <translation>Connexion au calendrier iCloud réussie</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in.

Sign in again in the browser?</source>
        <translation>%1 n'accepte plus la connexion enregistrée.

Se reconnecter dans le navigateur ?</translation>
    </message>
    <message>
        <source>Reading calendar events...</source>
        <translation>Lecture des événements du calendrier...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Office 365 Calendar</source>
        <translation>Calendrier Office 365</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for scheduled Calendar sync.</source>
        <translation>L'ID d'application/client Office 365 est nécessaire pour la synchronisation planifiée du calendrier.</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for Calendar sync.</source>
        <translation>L'ID d'application/client Office 365 est nécessaire pour la synchronisation du calendrier.</translation>
    </message>
    <message>
        <source>Connecting to Office 365 Calendar...</source>
        <translation>Connexion au calendrier Office 365...</translation>
    </message>
    <message>
        <source>Could not connect to Office 365 Calendar:

%1</source>
        <translation>Impossible de se connecter au calendrier Office 365 :

%1</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Nothing was imported.</source>
        <translation>Synchronisation du calendrier annulée. Rien n'a été importé.</translation>
    </message>
    <message>
        <source>Could not read Office 365 Calendar events:

%1</source>
        <translation>Impossible de lire les événements du calendrier Office 365 :

%1</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for scheduled Calendar sync.</source>
        <translation>L'ID client OAuth de Google est nécessaire pour la synchronisation planifiée du calendrier.</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for Calendar sync.</source>
        <translation>L'ID client OAuth de Google est nécessaire pour la synchronisation du calendrier.</translation>
    </message>
    <message>
        <source>Connecting to Google Calendar...</source>
        <translation>Connexion à Google Agenda...</translation>
    </message>
    <message>
        <source>Could not connect to Google Calendar:

%1</source>
        <translation>Impossible de se connecter à Google Agenda :

%1</translation>
    </message>
    <message>
        <source>Could not read Google Calendar events:

%1</source>
        <translation>Impossible de lire les événements de Google Agenda :

%1</translation>
    </message>
    <message>
        <source>Uploading Larkspan appointments to Google Calendar...</source>
        <translation>Envoi des rendez-vous Larkspan vers Google Agenda...</translation>
    </message>
    <message>
        <source>Uploading appointments to Google Calendar...</source>
        <translation>Envoi des rendez-vous vers Google Agenda...</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Appointments sent before the Cancel stay on Google Calendar; nothing was imported.</source>
        <translation>Synchronisation du calendrier annulée. Les rendez-vous envoyés avant l'annulation restent dans Google Agenda ; rien n'a été importé.</translation>
    </message>
    <message>
        <source>Could not write Google Calendar events:

%1</source>
        <translation>Impossible d'écrire les événements de Google Agenda :

%1</translation>
    </message>
    <message>
        <source>

If this account was connected before upload support was added, open OAuth Logins and reconnect Google Calendar so Larkspan can request write permission.</source>
        <translation>

Si ce compte a été connecté avant la prise en charge de l'envoi, ouvrez Connexions OAuth et reconnectez Google Agenda pour que Larkspan puisse demander l'autorisation d'écriture.</translation>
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
        <translation>%1 événements synchronisés avec les rendez-vous Larkspan.

Téléchargés : %2
Importés : %3
Mis à jour localement : %4
Téléchargement ignoré : %5
Nouveaux envoyés : %6
Mis à jour dans Google : %7
Envoi ignoré : %8</translation>
    </message>
    <message>
        <source>

Changed on both sides, left as they were (%1):</source>
        <translation>

Modifiés des deux côtés, laissés tels quels (%1) :</translation>
    </message>
    <message>
        <source>
- and %1 more</source>
        <translation>
- et %1 de plus</translation>
    </message>
    <message>
        <source>

A sync log was written to the logs folder.</source>
        <translation>

Un journal de synchronisation a été écrit dans le dossier des journaux.</translation>
    </message>
    <message>
        <source>Calendar sync complete</source>
        <translation>Synchronisation du calendrier terminée</translation>
    </message>
    <message>
        <source>Clear Calendar Sync Links</source>
        <translation>Effacer les liens de synchronisation du calendrier</translation>
    </message>
    <message>
        <source>This keeps your appointments but removes stored provider/calendar/event links from synced calendar items in the active file.

After this, a future upload may create new provider events instead of updating old ones.

Continue?</source>
        <translation>Vos rendez-vous sont conservés, mais les liens fournisseur/calendrier/événement enregistrés sont retirés des éléments de calendrier synchronisés du fichier actif.

Ensuite, un envoi ultérieur pourra créer de nouveaux événements chez le fournisseur au lieu de mettre à jour les anciens.

Continuer ?</translation>
    </message>
    <message>
        <source>Cleared calendar sync links from %1 item(s).</source>
        <translation>Liens de synchronisation du calendrier effacés de %1 élément(s).</translation>
    </message>
    <message>
        <source>Read-only mode — editing is disabled</source>
        <translation>Mode lecture seule — la modification est désactivée</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>Un élément concerné est verrouillé — déverrouillez-le d'abord</translation>
    </message>
    <message>
        <source>Calendar Login Settings</source>
        <translation>Paramètres de connexion du calendrier</translation>
    </message>
    <message>
        <source>Could not save the calendar login settings: %1

The values you entered stay in effect until Larkspan is closed.</source>
        <translation>Impossible d'enregistrer les paramètres de connexion du calendrier : %1

Les valeurs saisies restent en vigueur jusqu'à la fermeture de Larkspan.</translation>
    </message>
    <message>
        <source>Calendar login settings saved</source>
        <translation>Paramètres de connexion du calendrier enregistrés</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;En-tête :</translation>
    </message>
    <message>
        <source>Date &amp;Formats</source>
        <translation>&amp;Formats de date</translation>
    </message>
    <message>
        <source>Number &amp;Formats</source>
        <translation>&amp;Formats de nombre</translation>
    </message>
    <message>
        <source>Drop Down &amp;Values</source>
        <translation>&amp;Valeurs de la liste déroulante</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Vide)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(Aucune valeur)</translation>
    </message>
    <message>
        <source>The column change could not be saved; nothing was changed.</source>
        <translation>La modification de la colonne n'a pas pu être enregistrée ; rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Largeur de colonne</translation>
    </message>
    <message>
        <source>Item width (pixels, 0 = auto-fill):</source>
        <translation>Largeur de l'élément (pixels, 0 = remplissage automatique) :</translation>
    </message>
    <message>
        <source>Width (pixels):</source>
        <translation>Largeur (pixels) :</translation>
    </message>
    <message>
        <source>The CSV import could not be saved. No changes were made.</source>
        <translation>L'importation CSV n'a pas pu être enregistrée. Aucune modification n'a été faite.</translation>
    </message>
    <message>
        <source>No file open — open or create a file first</source>
        <translation>Aucun fichier ouvert — ouvrez ou créez d'abord un fichier</translation>
    </message>
    <message>
        <source>Import CSV / Text File</source>
        <translation>Importer un fichier CSV / texte</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.txt *.tsv);;All Files (*)</source>
        <translation>Fichiers CSV (*.csv *.txt *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No data to import</source>
        <translation>Aucune donnée à importer</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Échec de l'importation</translation>
    </message>
    <message>
        <source>Imported %1 items with %2 columns from %3</source>
        <translation>%1 éléments importés avec %2 colonnes depuis %3</translation>
    </message>
    <message>
        <source>Persistent &amp;Sort</source>
        <translation>Tri &amp;persistant</translation>
    </message>
    <message>
        <source>Sort &amp;None</source>
        <translation>&amp;Aucun tri</translation>
    </message>
    <message>
        <source>Sort &amp;Up</source>
        <translation>Tri &amp;croissant</translation>
    </message>
    <message>
        <source>Sort &amp;Down</source>
        <translation>Tri &amp;décroissant</translation>
    </message>
    <message>
        <source>Cannot import the file:
%1

The file is empty or unavailable — it may be locked, still being written, or open in another program.</source>
        <translation>Impossible d'importer le fichier :
%1

Le fichier est vide ou indisponible — il est peut-être verrouillé, encore en cours d'écriture ou ouvert dans un autre programme.</translation>
    </message>
    <message>
        <source>Cannot replace the existing target file:
%1

Close any open copy of the file and try again.</source>
        <translation>Impossible de remplacer le fichier cible existant :
%1

Fermez toute copie ouverte du fichier et réessayez.</translation>
    </message>
    <message>
        <source>Reading imported file...</source>
        <translation>Lecture du fichier importé...</translation>
    </message>
    <message>
        <source>Cannot open the file:
%1

It is locked by another program. Please close the file in Ecco Pro (or wherever it is open) and try again.</source>
        <translation>Impossible d'ouvrir le fichier :
%1

Il est verrouillé par un autre programme. Fermez le fichier dans Ecco Pro (ou là où il est ouvert) et réessayez.</translation>
    </message>
    <message>
        <source>Failed to parse file:
%1</source>
        <translation>Échec de l'analyse du fichier :
%1</translation>
    </message>
    <message>
        <source>Importing data into Larkspan...</source>
        <translation>Importation des données dans Larkspan...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>L'importation a été annulée ; rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Failed to create file:
%1

Check that this folder is writable and that the target file is not already open.</source>
        <translation>Échec de la création du fichier :
%1

Vérifiez que ce dossier est accessible en écriture et que le fichier cible n'est pas déjà ouvert.</translation>
    </message>
    <message>
        <source>Import failed:
%1</source>
        <translation>Échec de l'importation :
%1</translation>
    </message>
    <message>
        <source>Refreshing imported views...</source>
        <translation>Actualisation des vues importées...</translation>
    </message>
    <message>
        <source>The imported file %1 cannot be opened: %2</source>
        <translation>Impossible d'ouvrir le fichier importé %1 : %2</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>Importation terminée</translation>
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
        <translation>Importé depuis %1 :
  %2 dossiers
  %3 éléments
  %4 valeurs de dossier
  %5 blocs-notes
  %6 filtres
  %7 règles de dossier
  %8 formulaires du carnet d'adresses
  %9 retouches
  %10 alarmes nommées
  %11 plages de mise en forme
  %12 avertissement(s)

Enregistré dans %13
Journal d'importation : %14</translation>
    </message>
    <message>
        <source>could not write log</source>
        <translation>impossible d'écrire le journal</translation>
    </message>
    <message>
        <source>This .eco file uses an older password format that Larkspan cannot verify yet.</source>
        <translation>Ce fichier .eco utilise un ancien format de mot de passe que Larkspan ne sait pas encore vérifier.</translation>
    </message>
    <message>
        <source>Please Enter Password for this File</source>
        <translation>Saisissez le mot de passe de ce fichier</translation>
    </message>
    <message>
        <source>This file has a password. To use this file, please enter the password and press OK.</source>
        <translation>Ce fichier est protégé par un mot de passe. Pour l'utiliser, saisissez le mot de passe et cliquez sur OK.</translation>
    </message>
    <message>
        <source>That is the wrong password. Passwords are case sensitive.</source>
        <translation>Mot de passe incorrect. Les mots de passe respectent la casse.</translation>
    </message>
    <message>
        <source>The correct password was not provided.</source>
        <translation>Le mot de passe correct n'a pas été fourni.</translation>
    </message>
    <message>
        <source>%1 already exists.

Do you want to delete the existing file and re-import from the .eco file?</source>
        <translation>%1 existe déjà.

Voulez-vous supprimer le fichier existant et réimporter depuis le fichier .eco ?</translation>
    </message>
    <message>
        <source>Cannot create a pre-import backup for:
%1

The existing file was not changed.</source>
        <translation>Impossible de créer une sauvegarde préalable à l'importation pour :
%1

Le fichier existant n'a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot create the target file because the folder does not exist:
%1</source>
        <translation>Impossible de créer le fichier cible car le dossier n'existe pas :
%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>Le fichier est déjà ouvert à cet emplacement</translation>
    </message>
    <message>
        <source>Open Read-only</source>
        <translation>Ouvrir en lecture seule</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Aucun élément sélectionné.</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>Le programme de messagerie n'a pas pu être démarré.</translation>
    </message>
    <message>
        <source>File moved or deleted</source>
        <translation>Fichier déplacé ou supprimé</translation>
    </message>
    <message>
        <source>%1 was deleted or moved while it was open, so nothing more can be written to it; the document is now read-only.

Everything it held, with every change made so far, is still here. Save it under a name of your choice now?</source>
        <translation>%1 a été supprimé ou déplacé pendant qu'il était ouvert, plus rien ne peut donc y être écrit ; le document est maintenant en lecture seule.

Tout ce qu'il contenait, avec toutes les modifications faites jusqu'ici, est toujours là. L'enregistrer maintenant sous le nom de votre choix ?</translation>
    </message>
    <message>
        <source>  [missing]</source>
        <translation>  [manquant]</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Could not save the filters. The saved filters were not changed.</source>
        <translation>Impossible d'enregistrer les filtres. Les filtres enregistrés n'ont pas été modifiés.</translation>
    </message>
    <message>
        <source>Manage Filters</source>
        <translation>Gérer les filtres</translation>
    </message>
    <message>
        <source>Saved Filters:</source>
        <translation>Filtres enregistrés :</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filtre %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Texte introuvable.</translation>
    </message>
    <message>
        <source>Could not save the folder properties. Nothing was changed.</source>
        <translation>Impossible d'enregistrer les propriétés du dossier. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Folder Properties</source>
        <translation>Propriétés du dossier</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <source>Delete Folder from all Views and Columns,
and remove all Item assignments?</source>
        <translation>Supprimer le dossier de toutes les vues et colonnes,
et retirer toutes les affectations d'éléments ?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns,
and remove all Item assignments?</source>
        <translation>Supprimer %1 dossiers de toutes les vues et colonnes,
et retirer toutes les affectations d'éléments ?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns?</source>
        <translation>Supprimer %1 dossiers de toutes les vues et colonnes ?</translation>
    </message>
    <message>
        <source>Delete Folders</source>
        <translation>Supprimer des dossiers</translation>
    </message>
    <message>
        <source>Could not save the formatting. The previously saved formatting was kept.</source>
        <translation>Impossible d'enregistrer la mise en forme. La mise en forme enregistrée auparavant a été conservée.</translation>
    </message>
    <message>
        <source>More Fonts...</source>
        <translation>Autres polices...</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Autres couleurs...</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>New Name: %1</source>
        <translation>Nouveau nom : %1</translation>
    </message>
    <message>
        <source>Gantt Column Properties</source>
        <translation>Propriétés de la colonne de Gantt</translation>
    </message>
    <message>
        <source>Could not save the custom holidays: %1</source>
        <translation>Impossible d'enregistrer les jours fériés personnalisés : %1</translation>
    </message>
    <message>
        <source>%1 custom holidays saved</source>
        <translation>%1 jours fériés personnalisés enregistrés</translation>
    </message>
    <message>
        <source>Split Item</source>
        <translation>Scinder l'élément</translation>
    </message>
    <message>
        <source>Join Items</source>
        <translation>Joindre les éléments</translation>
    </message>
    <message>
        <source>Item Information — GID %1</source>
        <translation>Informations sur l'élément — GID %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Add File to Launch Menu</source>
        <translation>Ajouter un fichier au menu Lancer</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Added to Launch menu: %1</source>
        <translation>Ajouté au menu Lancer : %1</translation>
    </message>
    <message>
        <source>Manage Launch Menu</source>
        <translation>Gérer le menu Lancer</translation>
    </message>
    <message>
        <source>Launchable Tools</source>
        <translation>Outils de lancement</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message>
        <source>Imported %1 launch tools from registry</source>
        <translation>%1 outils de lancement importés du registre</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Run this program named in the document?

%1</source>
        <translation>Exécuter ce programme désigné dans le document ?

%1</translation>
    </message>
    <message>
        <source>Launched: %1</source>
        <translation>Lancé : %1</translation>
    </message>
    <message>
        <source>Cannot launch: %1</source>
        <translation>Impossible de lancer : %1</translation>
    </message>
    <message>
        <source>Select an item first</source>
        <translation>Sélectionnez d'abord un élément</translation>
    </message>
    <message>
        <source>The item&apos;s text could not be changed; it was kept as it was.</source>
        <translation>Le texte de l'élément n'a pas pu être modifié ; il a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>Impossible de lancer :
%1</translation>
    </message>
    <message>
        <source>Add File as Item</source>
        <translation>Ajouter un fichier comme élément</translation>
    </message>
    <message>
        <source>Added file item: %1</source>
        <translation>Élément fichier ajouté : %1</translation>
    </message>
    <message>
        <source>Could not add file item: %1</source>
        <translation>Impossible d'ajouter l'élément fichier : %1</translation>
    </message>
    <message>
        <source>The phone forms could not be saved; nothing was changed.</source>
        <translation>Les formulaires du carnet d'adresses n'ont pas pu être enregistrés ; rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Script Log</source>
        <translation>Journal des scripts</translation>
    </message>
    <message>
        <source>Script Workspace</source>
        <translation>Espace de scripts</translation>
    </message>
    <message>
        <source>Could not create the lookup column. Nothing was changed.</source>
        <translation>Impossible de créer la colonne de recherche. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>New Lookup Column</source>
        <translation>Nouvelle colonne de recherche</translation>
    </message>
    <message>
        <source>Pre-compact backup checkpoint created.</source>
        <translation>Point de contrôle de sauvegarde avant compactage créé.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>VACUUM completed successfully.</source>
        <translation>VACUUM terminé avec succès.</translation>
    </message>
    <message>
        <source>VACUUM failed: %1</source>
        <translation>Échec de VACUUM : %1</translation>
    </message>
    <message>
        <source>REINDEX completed successfully.</source>
        <translation>REINDEX terminé avec succès.</translation>
    </message>
    <message>
        <source>REINDEX failed: %1</source>
        <translation>Échec de REINDEX : %1</translation>
    </message>
    <message>
        <source>New size: %1 KB</source>
        <translation>Nouvelle taille : %1 Ko</translation>
    </message>
    <message>
        <source>Select Database to Recover</source>
        <translation>Sélectionner la base de données à récupérer</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Impossible d'ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>Save Recovered Data As</source>
        <translation>Enregistrer les données récupérées sous</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All Files (*.*)</source>
        <translation>Fichiers SQL (*.sql);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Recovery complete. Data saved to:
%1</source>
        <translation>Récupération terminée. Données enregistrées dans :
%1</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>Échec de la récupération : %1</translation>
    </message>
    <message>
        <source>Dump Database</source>
        <translation>Vider la base de données</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Aucune base de données n'est ouverte.</translation>
    </message>
    <message>
        <source>Select Output Folder for CSV Export</source>
        <translation>Sélectionner le dossier de sortie de l'exportation CSV</translation>
    </message>
    <message>
        <source>Failed to query table list: %1</source>
        <translation>Impossible d'interroger la liste des tables : %1</translation>
    </message>
    <message>
        <source>Exported %1 tables (%2 total rows) to:
%3</source>
        <translation>%1 tables (%2 lignes au total) exportées vers :
%3</translation>
    </message>
    <message>
        <source>Errors:
</source>
        <translation>Erreurs :
</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>No items match the archive criteria.</source>
        <translation>Aucun élément ne correspond aux critères d'archivage.</translation>
    </message>
    <message>
        <source>%1 item(s) will be archived.
Proceed?</source>
        <translation>%1 élément(s) sera(ont) archivé(s).
Continuer ?</translation>
    </message>
    <message>
        <source>Archiving items...</source>
        <translation>Archivage des éléments...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Archive failed — nothing was archived and nothing was deleted.
%1</source>
        <translation>Échec de l'archivage — rien n'a été archivé ni supprimé.
%1</translation>
    </message>
    <message>
        <source>Could not create archive file:
%1</source>
        <translation>Impossible de créer le fichier d'archive :
%1</translation>
    </message>
    <message>
        <source>Could not create the archive schema in:
%1</source>
        <translation>Impossible de créer le schéma d'archive dans :
%1</translation>
    </message>
    <message>
        <source>A write to the archive file failed:
%1</source>
        <translation>Une écriture dans le fichier d'archive a échoué :
%1</translation>
    </message>
    <message>
        <source>Archive completed, but the items could not be deleted from this file. Nothing was deleted.</source>
        <translation>Archivage terminé, mais les éléments n'ont pas pu être supprimés de ce fichier. Rien n'a été supprimé.</translation>
    </message>
    <message>
        <source>Archived %1 item(s) to:
%2</source>
        <translation>%1 élément(s) archivé(s) dans :
%2</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Brouiller</translation>
    </message>
    <message>
        <source>Scramble failed — nothing was changed.
%1</source>
        <translation>Échec du brouillage — rien n'a été modifié.
%1</translation>
    </message>
    <message>
        <source>Scrambled %1 item(s) and %2 column value(s)</source>
        <translation>%1 élément(s) et %2 valeur(s) de colonne brouillé(s)</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>Cette vue est en lecture seule.</translation>
    </message>
    <message>
        <source>Could not move the dates. The file was not changed.</source>
        <translation>Impossible de déplacer les dates. Le fichier n'a pas été modifié.</translation>
    </message>
    <message>
        <source>No dates on the selected item(s) to move</source>
        <translation>Aucune date à déplacer sur les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Moved %1 date(s) by %2 days</source>
        <translation>%1 date(s) déplacée(s) de %2 jours</translation>
    </message>
    <message>
        <source>Could not move any dates (%1 value(s) unreadable)</source>
        <translation>Impossible de déplacer les dates (%1 valeur(s) illisible(s))</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>Déplacer des éléments</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>Impossible de déplacer les éléments. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>Nouveau bloc-notes</translation>
    </message>
    <message>
        <source>The folder of the new notepad could not be created. No notepad was added.</source>
        <translation>Le dossier du nouveau bloc-notes n'a pas pu être créé. Aucun bloc-notes n'a été ajouté.</translation>
    </message>
    <message>
        <source>Manage Named Notepads</source>
        <translation>Gérer les blocs-notes nommés</translation>
    </message>
    <message>
        <source>Edit/Create Named Notepads</source>
        <translation>Modifier/créer des blocs-notes nommés</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>%1 is a system notepad and cannot be deleted.

To stop showing it, use Edit and uncheck &quot;Visible&quot;.</source>
        <translation>%1 est un bloc-notes système et ne peut pas être supprimé.

Pour ne plus l'afficher, utilisez Modifier et décochez « Visible ».</translation>
    </message>
    <message>
        <source>%1 is currently open through View &gt; Add View to Window.

Remove that added view before deleting the notepad.</source>
        <translation>%1 est actuellement ouvert via Affichage &gt; Ajouter une vue à la fenêtre.

Retirez cette vue ajoutée avant de supprimer le bloc-notes.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be renamed.</source>
        <translation>Le dossier « %1 » n'a pas pu être renommé.</translation>
    </message>
    <message>
        <source>Copy Notepad</source>
        <translation>Copier le bloc-notes</translation>
    </message>
    <message>
        <source>The destination file must be open.
Please open &quot;%1&quot; first, then try again.</source>
        <translation>Le fichier de destination doit être ouvert.
Ouvrez d'abord « %1 », puis réessayez.</translation>
    </message>
    <message>
        <source>The notepads could not be copied. No changes were saved.</source>
        <translation>Les blocs-notes n'ont pas pu être copiés. Aucune modification n'a été enregistrée.</translation>
    </message>
    <message>
        <source>Choose Notepad Folders</source>
        <translation>Choisir les dossiers du bloc-notes</translation>
    </message>
    <message>
        <source>Remove Folder...</source>
        <translation>Retirer le dossier...</translation>
    </message>
    <message>
        <source>Remove Folder from this View

Items will remain assigned</source>
        <translation>Retirer le dossier de cette vue

Les éléments resteront affectés</translation>
    </message>
    <message>
        <source>Options could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>Les options n'ont pas pu être enregistrées dans %1 ; elles restent valables jusqu'à la fermeture de Larkspan.</translation>
    </message>
    <message>
        <source>The dialog alerts could not be restored: %1 cannot be written.</source>
        <translation>Les avertissements des boîtes de dialogue n'ont pas pu être rétablis : impossible d'écrire %1.</translation>
    </message>
    <message>
        <source>All dialog alerts restored</source>
        <translation>Tous les avertissements des boîtes de dialogue ont été rétablis</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traduction</translation>
    </message>
    <message>
        <source>Language changed. Larkspan will now close.
Please reopen to apply the new language.</source>
        <translation>La langue a changé. Larkspan va maintenant se fermer.
Rouvrez-le pour appliquer la nouvelle langue.</translation>
    </message>
    <message>
        <source>Export &amp;FreeMind (.mm)...</source>
        <translation>Exporter en &amp;FreeMind (.mm)...</translation>
    </message>
    <message>
        <source>Import Free&amp;Mind (.mm)...</source>
        <translation>Importer du Free&amp;Mind (.mm)...</translation>
    </message>
    <message>
        <source>New Label Set</source>
        <translation>Nouveau jeu de numérotation</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>Numérotation du plan</translation>
    </message>
    <message>
        <source>Could not save outline label sets.</source>
        <translation>Impossible d'enregistrer les jeux de numérotation du plan.</translation>
    </message>
    <message>
        <source> [System]</source>
        <translation> [Système]</translation>
    </message>
    <message>
        <source>Manage Outline Labels</source>
        <translation>Gérer la numérotation du plan</translation>
    </message>
    <message>
        <source>Outline Label Sets:</source>
        <translation>Jeux de numérotation du plan :</translation>
    </message>
    <message>
        <source>The notepad could not be saved; nothing was changed.</source>
        <translation>Le bloc-notes n'a pas pu être enregistré ; rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Could not save the label mark. The item was left as it was.</source>
        <translation>Impossible d'enregistrer la marque de numérotation. L'élément a été laissé tel quel.</translation>
    </message>
    <message>
        <source>Outline Styles — %1</source>
        <translation>Styles de plan — %1</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>Styles de plan</translation>
    </message>
    <message>
        <source>Could not save outline styles.</source>
        <translation>Impossible d'enregistrer les styles de plan.</translation>
    </message>
    <message>
        <source>Clipboard is empty</source>
        <translation>Le presse-papiers est vide</translation>
    </message>
    <message>
        <source>The search options could not be saved.</source>
        <translation>Les options de recherche n'ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>No document open</source>
        <translation>Aucun document ouvert</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Les options n'ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>Select folder(s), then press Add &gt;&gt;:</source>
        <translation>Sélectionnez un ou plusieurs dossiers, puis cliquez sur Ajouter &gt;&gt; :</translation>
    </message>
    <message>
        <source>Fields in Form:</source>
        <translation>Champs du formulaire :</translation>
    </message>
    <message>
        <source>Form Name:</source>
        <translation>Nom du formulaire :</translation>
    </message>
    <message>
        <source>Untitled Form</source>
        <translation>Formulaire sans titre</translation>
    </message>
    <message>
        <source>New Phone Form</source>
        <translation>Nouveau formulaire du carnet d'adresses</translation>
    </message>
    <message>
        <source>Manage Phone Forms</source>
        <translation>Gérer les formulaires du carnet d'adresses</translation>
    </message>
    <message>
        <source>Edit/Create Phone Forms</source>
        <translation>Modifier/créer des formulaires du carnet d'adresses</translation>
    </message>
    <message>
        <source>View Phone Form (read-only)</source>
        <translation>Voir le formulaire du carnet d'adresses (lecture seule)</translation>
    </message>
    <message>
        <source>Edit Phone Form</source>
        <translation>Modifier le formulaire du carnet d'adresses</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Could not save the page sizes to %1. The changes stay until Larkspan closes.</source>
        <translation>Impossible d'enregistrer les formats de page dans %1. Les modifications restent valables jusqu'à la fermeture de Larkspan.</translation>
    </message>
    <message>
        <source>Manage Page Setups</source>
        <translation>Gérer les formats de page</translation>
    </message>
    <message>
        <source>Page Setups</source>
        <translation>Formats de page</translation>
    </message>
    <message>
        <source>New Page Setup</source>
        <translation>Nouveau format de page</translation>
    </message>
    <message>
        <source>Cannot store the keyboard shortcuts in %1</source>
        <translation>Impossible de stocker les raccourcis clavier dans %1</translation>
    </message>
    <message>
        <source>Sort Items</source>
        <translation>Trier les éléments</translation>
    </message>
    <message>
        <source>Could not sort the items. The outline was not changed.</source>
        <translation>Impossible de trier les éléments. Le plan n'a pas été modifié.</translation>
    </message>
    <message>
        <source>Checking spelling…</source>
        <translation>Vérification de l'orthographe…</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>Could not save the word in the user dictionary; it is known until Larkspan closes.</source>
        <translation>Impossible d'enregistrer le mot dans le dictionnaire utilisateur ; il reste connu jusqu'à la fermeture de Larkspan.</translation>
    </message>
    <message>
        <source>Could not replace the word. Nothing was changed.</source>
        <translation>Impossible de remplacer le mot. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Create Synchronized Copy</source>
        <translation>Créer une copie synchronisée</translation>
    </message>
    <message>
        <source>Larkspan Database (*.lkb);;All Files (*)</source>
        <translation>Base de données Larkspan (*.lkb);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Failed to copy database to:
%1</source>
        <translation>Échec de la copie de la base de données vers :
%1</translation>
    </message>
    <message>
        <source>Synchronized copy created: %1</source>
        <translation>Copie synchronisée créée : %1</translation>
    </message>
    <message>
        <source>Locate Sync Partner</source>
        <translation>Localiser le partenaire de synchronisation</translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>Exporter les modifications</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Impossible d'écrire le fichier :
%1</translation>
    </message>
    <message>
        <source>Exported %1 changes to %2</source>
        <translation>%1 modifications exportées vers %2</translation>
    </message>
    <message>
        <source>Import Changes</source>
        <translation>Importer des modifications</translation>
    </message>
    <message>
        <source>Cannot read file:
%1</source>
        <translation>Impossible de lire le fichier :
%1</translation>
    </message>
    <message>
        <source>No changes to import.</source>
        <translation>Aucune modification à importer.</translation>
    </message>
    <message>
        <source>This changeset is not a valid Larkspan sync delta:

%1</source>
        <translation>Ce jeu de modifications n'est pas un delta de synchronisation Larkspan valide :

%1</translation>
    </message>
    <message>
        <source>Apply changes from:
%1

</source>
        <translation>Appliquer les modifications de :
%1

</translation>
    </message>
    <message>
        <source>This changeset adds or changes %1 script rule(s).

</source>
        <translation>Ce jeu de modifications ajoute ou modifie %1 règle(s) de script.

</translation>
    </message>
    <message>
        <source>This will modify your database. Continue?</source>
        <translation>Cela va modifier votre base de données. Continuer ?</translation>
    </message>
    <message>
        <source>Applying changes...</source>
        <translation>Application des modifications...</translation>
    </message>
    <message>
        <source>Changes imported from %1</source>
        <translation>Modifications importées depuis %1</translation>
    </message>
    <message>
        <source>Time Logged</source>
        <translation>Temps enregistré</translation>
    </message>
    <message>
        <source>The item no longer exists; the time was not logged.</source>
        <translation>L'élément n'existe plus ; le temps n'a pas été enregistré.</translation>
    </message>
    <message>
        <source>Could not log the time. The file was not changed.</source>
        <translation>Impossible d'enregistrer le temps. Le fichier n'a pas été modifié.</translation>
    </message>
    <message>
        <source>Logged %1 hours to item</source>
        <translation>%1 heures enregistrées sur l'élément</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>Tous les éléments de la vue</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>Éléments sélectionnés uniquement</translation>
    </message>
    <message>
        <source>Items matching filter</source>
        <translation>Éléments correspondant au filtre</translation>
    </message>
    <message>
        <source>Could not add the totals item. The file was not changed.</source>
        <translation>Impossible d'ajouter l'élément des totaux. Le fichier n'a pas été modifié.</translation>
    </message>
    <message>
        <source>Time Expense Billing</source>
        <translation>Facturation du temps et des dépenses</translation>
    </message>
    <message>
        <source>Both items and their sub-items have been found with expense amounts.

In such cases only the parent item&apos;s expense amount will be used.</source>
        <translation>Des montants de dépense ont été trouvés à la fois sur des éléments et sur leurs sous-éléments.

Dans ce cas, seul le montant de dépense de l'élément parent est utilisé.</translation>
    </message>
    <message>
        <source>Some items have both Expense Amounts and Billable Hours.

Both amounts are included in the totals.</source>
        <translation>Certains éléments ont à la fois des montants de dépense et des heures facturables.

Les deux montants sont inclus dans les totaux.</translation>
    </message>
    <message>
        <source>Time &amp; Expenses: %1 items, Time: $%2, Expenses: $%3, Total: $%4</source>
        <translation>Temps et dépenses : %1 éléments, temps : $%2, dépenses : $%3, total : $%4</translation>
    </message>
    <message>
        <source>No &quot;Phone / Time Log&quot; folder found</source>
        <translation>Aucun dossier « Journal appels / temps » trouvé</translation>
    </message>
    <message>
        <source>Showing %1 Phone / Time Log entries (%2 to %3)</source>
        <translation>Affichage de %1 entrées du journal appels / temps (du %2 au %3)</translation>
    </message>
    <message>
        <source>No Phone / Time Log entries for %1 to %2 — notepad ready for new entries</source>
        <translation>Aucune entrée du journal appels / temps du %1 au %2 — le bloc-notes est prêt pour de nouvelles entrées</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>View all items</source>
        <translation>Voir tous les éléments</translation>
    </message>
    <message>
        <source>New Touch Up</source>
        <translation>Nouvelle retouche</translation>
    </message>
    <message>
        <source>Touch Ups</source>
        <translation>Retouches</translation>
    </message>
    <message>
        <source>Could not save touch-ups. Existing touch-ups were preserved.</source>
        <translation>Impossible d'enregistrer les retouches. Les retouches existantes ont été conservées.</translation>
    </message>
    <message>
        <source>Manage Text Touch Ups</source>
        <translation>Gérer les retouches de texte</translation>
    </message>
    <message>
        <source>Text Touch Ups:</source>
        <translation>Retouches de texte :</translation>
    </message>
    <message>
        <source>Could not transfer the values. Nothing was changed.</source>
        <translation>Impossible de transférer les valeurs. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Transfer Column Values</source>
        <translation>Transférer les valeurs de colonne</translation>
    </message>
    <message>
        <source>Transfer Folder Values</source>
        <translation>Transférer les valeurs du dossier</translation>
    </message>
    <message>
        <source>Larkspan Properties...</source>
        <translation>Propriétés de Larkspan...</translation>
    </message>
    <message>
        <source>Larkspan Options...</source>
        <translation>Options de Larkspan...</translation>
    </message>
    <message>
        <source>Show/Hide Larkspan</source>
        <translation>Afficher/masquer Larkspan</translation>
    </message>
    <message>
        <source>Exit Larkspan</source>
        <translation>Quitter Larkspan</translation>
    </message>
    <message>
        <source>The file is open read-only</source>
        <translation>Le fichier est ouvert en lecture seule</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Ouverture de %1...</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1 %2%</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Larkspan could not open this file:
%1

%2

Your original file was not changed.</source>
        <translation>Larkspan n'a pas pu ouvrir ce fichier :
%1

%2

Votre fichier d'origine n'a pas été modifié.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>Clipboard does not contain OPML data</source>
        <translation>Le presse-papiers ne contient pas de données OPML</translation>
    </message>
    <message>
        <source>Could not parse OPML data</source>
        <translation>Impossible d'analyser les données OPML</translation>
    </message>
    <message>
        <source>No OPML items found</source>
        <translation>Aucun élément OPML trouvé</translation>
    </message>
    <message>
        <source>Scramble Database</source>
        <translation>Brouiller la base de données</translation>
    </message>
    <message>
        <source>This will irreversibly replace ALL item text
with random characters. This cannot be undone.

Type YES to confirm:</source>
        <translation>Cette opération va remplacer de façon irréversible TOUT le texte des éléments
par des caractères aléatoires. Elle ne peut pas être annulée.

Tapez YES pour confirmer :</translation>
    </message>
</context>
<context>
    <name>MainWindowScriptHost</name>
    <message>
        <source>&lt;b&gt;This document contains %1 active script(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scripts in this file can run automatically and have access to your data and (if enabled in Tools &amp;gt; Options &amp;gt; Scripting) can launch external programs.&lt;br&gt;&lt;br&gt;Only open files from sources you trust.&lt;br&gt;&lt;br&gt;&lt;i&gt;File:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Allow the scripts of this document to run?</source>
        <translation>&lt;b&gt;Ce document contient %1 script(s) actif(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Les scripts de ce fichier peuvent s'exécuter automatiquement, ont accès à vos données et (si l'option est activée dans Outils &amp;gt; Options &amp;gt; Scripts) peuvent lancer des programmes externes.&lt;br&gt;&lt;br&gt;N'ouvrez que des fichiers provenant de sources de confiance.&lt;br&gt;&lt;br&gt;&lt;i&gt;Fichier :&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Autoriser l'exécution des scripts de ce document ?</translation>
    </message>
    <message>
        <source>Document contains scripts</source>
        <translation>Le document contient des scripts</translation>
    </message>
</context>
<context>
    <name>MaintenanceDialogs</name>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
</context>
<context>
    <name>OAuthCalendarClientBase</name>
    <message>
        <source>%1 address %2 must use https.</source>
        <translation>L'adresse %2 de %1 doit utiliser https.</translation>
    </message>
    <message>
        <source>%1 OAuth state check failed.</source>
        <translation>Échec de la vérification d'état OAuth de %1.</translation>
    </message>
    <message>
        <source>%1 did not return an authorization code.</source>
        <translation>%1 n'a pas renvoyé de code d'autorisation.</translation>
    </message>
    <message>
        <source>Timed out waiting for %1 OAuth.</source>
        <translation>Délai dépassé en attendant l'OAuth de %1.</translation>
    </message>
    <message>
        <source>No %1 refresh token is stored.</source>
        <translation>Aucun jeton d'actualisation %1 n'est enregistré.</translation>
    </message>
    <message>
        <source>Could not start local OAuth listener: %1</source>
        <translation>Impossible de démarrer l'écoute OAuth locale : %1</translation>
    </message>
    <message>
        <source>Could not open the system browser for %1 OAuth.</source>
        <translation>Impossible d'ouvrir le navigateur système pour l'OAuth de %1.</translation>
    </message>
    <message>
        <source>%1 did not return an access token.</source>
        <translation>%1 n'a pas renvoyé de jeton d'accès.</translation>
    </message>
    <message>
        <source>The calendar sync was cancelled.</source>
        <translation>La synchronisation du calendrier a été annulée.</translation>
    </message>
    <message>
        <source>%1 request timed out.</source>
        <translation>La requête vers %1 a expiré.</translation>
    </message>
    <message>
        <source>%1 refused the stored sign-in (%2). Sign in again.</source>
        <translation>%1 a refusé la connexion enregistrée (%2). Reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 refused the sign-in (%2). Sign in again.</source>
        <translation>%1 a refusé la connexion (%2). Reconnectez-vous.</translation>
    </message>
    <message>
        <source>%1 is busy; trying again in %2 s (%3 of %4)...</source>
        <translation>%1 est occupé ; nouvel essai dans %2 s (%3 sur %4)...</translation>
    </message>
    <message>
        <source>%1 is busy and still refused after %2 tries: %3</source>
        <translation>%1 est occupé et refuse toujours après %2 essais : %3</translation>
    </message>
    <message>
        <source>%1 returned an invalid JSON response.</source>
        <translation>%1 a renvoyé une réponse JSON non valide.</translation>
    </message>
    <message>
        <source>HTTP %1</source>
        <translation>HTTP %1</translation>
    </message>
    <message>
        <source>HTTP %1: %2</source>
        <translation>HTTP %1 : %2</translation>
    </message>
</context>
<context>
    <name>Office365CalendarClient</name>
    <message>
        <source>Office 365 Application/Client ID is empty.</source>
        <translation>L'ID d'application/client Office 365 est vide.</translation>
    </message>
    <message>
        <source>Office 365 sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Office 365 a envoyé plus de %1 pages d'événements (%2 jusqu'ici) ; rien n'a été repris. Choisissez une plage de dates plus courte.</translation>
    </message>
    <message>
        <source>Office 365 pointed the next page of events to another address; nothing was taken.</source>
        <translation>Office 365 a dirigé la page d'événements suivante vers une autre adresse ; rien n'a été repris.</translation>
    </message>
    <message>
        <source>Office 365 sent the same page of events twice; nothing was taken.</source>
        <translation>Office 365 a envoyé deux fois la même page d'événements ; rien n'a été repris.</translation>
    </message>
</context>
<context>
    <name>OutlineCommands</name>
    <message>
        <source>Exported to %1</source>
        <translation>Exporté vers %1</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l'exportation</translation>
    </message>
    <message>
        <source>Imported %1 items from %2</source>
        <translation>%1 éléments importés depuis %2</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Échec de l'importation</translation>
    </message>
    <message>
        <source>The imported items could not be saved. No changes were made.</source>
        <translation>Les éléments importés n'ont pas pu être enregistrés. Aucune modification n'a été faite.</translation>
    </message>
    <message>
        <source>Export as OPML</source>
        <translation>Exporter en OPML</translation>
    </message>
    <message>
        <source>OPML (*.opml);;All Files (*)</source>
        <translation>OPML (*.opml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import OPML</source>
        <translation>Importer de l'OPML</translation>
    </message>
    <message>
        <source>Import failed — invalid OPML file</source>
        <translation>Échec de l'importation — fichier OPML non valide</translation>
    </message>
    <message>
        <source>Export as FreeMind</source>
        <translation>Exporter en FreeMind</translation>
    </message>
    <message>
        <source>FreeMind (*.mm);;All Files (*)</source>
        <translation>FreeMind (*.mm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Import FreeMind</source>
        <translation>Importer du FreeMind</translation>
    </message>
    <message>
        <source>Import failed — invalid .mm file</source>
        <translation>Échec de l'importation — fichier .mm non valide</translation>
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
        <translation>Rec&amp;hercher :</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>Options de recherche</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Rechercher le précédent</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Rechercher le suivant</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Query...</source>
        <translation>Re&amp;quête...</translation>
    </message>
    <message>
        <source>Un-Query</source>
        <translation>Annuler la requête</translation>
    </message>
    <message>
        <source>Dial Phone</source>
        <translation>Composer le numéro</translation>
    </message>
    <message>
        <source>The phone book&apos;s check marks could not be repaired: the file refused the change.</source>
        <translation>Les coches du carnet d'adresses n'ont pas pu être réparées : le fichier a refusé la modification.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>No more matches for &quot;%1&quot;.</source>
        <translation>Plus de correspondance pour « %1 ».</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;.</source>
        <translation>Aucune correspondance trouvée pour « %1 ».</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>Impossible d'enregistrer l'état réduit. L'élément est affiché comme avant.</translation>
    </message>
    <message>
        <source>The document has no phone book folder for a new contact.</source>
        <translation>Le document n'a pas de dossier du carnet d'adresses pour un nouveau contact.</translation>
    </message>
    <message>
        <source>A new contact could not be added: the file refused the change.</source>
        <translation>Un nouveau contact n'a pas pu être ajouté : le fichier a refusé la modification.</translation>
    </message>
</context>
<context>
    <name>PrintDocumentBuilder</name>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>Impossible d'écrire le fichier PDF %1.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF exporté : %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>Impossible d'imprimer sur %1.</translation>
    </message>
    <message>
        <source>Printed %1 items to %2</source>
        <translation>%1 éléments imprimés sur %2</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>Impossible d'écrire le fichier PDF %1.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF exporté : %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>PhoneBook Search</source>
        <translation>Recherche dans le carnet d'adresses</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>Rechercher par</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>N'importe quel champ</translation>
    </message>
    <message>
        <source>Search Last Name and...</source>
        <translation>Rechercher le nom et...</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Prompt for Search Fields</source>
        <translation>Demander les champs de recherche</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>Commence par</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contient</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>N'importe quel champ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Totals calculated on %1
%2</source>
        <translation>Totaux calculés le %1
%2</translation>
    </message>
    <message>
        <source>Total Hourly Expenses: $%1</source>
        <translation>Total des dépenses horaires : $%1</translation>
    </message>
    <message>
        <source>Total Other Expenses: $%1</source>
        <translation>Total des autres dépenses : $%1</translation>
    </message>
    <message>
        <source>Total Expenses: $%1</source>
        <translation>Total des dépenses : $%1</translation>
    </message>
    <message>
        <source>Calculated Expenses</source>
        <translation>Dépenses calculées</translation>
    </message>
    <message>
        <source>Total &amp;Hourly Expenses:</source>
        <translation>Total des dépenses &amp;horaires :</translation>
    </message>
    <message>
        <source>Total &amp;Other Expenses:</source>
        <translation>Total des &amp;autres dépenses :</translation>
    </message>
    <message>
        <source>&amp;Total Expenses:</source>
        <translation>&amp;Total des dépenses :</translation>
    </message>
    <message>
        <source>Items counted:</source>
        <translation>Éléments comptés :</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>Configurer la facturation du temps et des dépenses</translation>
    </message>
    <message>
        <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:
  - Enter them directly in this view;
  - Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;
  - Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>Larkspan va maintenant ajouter une vue Temps et dépenses à ce fichier.

Pour saisir des dépenses, vous pouvez :
  - Les saisir directement dans cette vue ;
  - Ou choisir « Dépense » dans la commande Ajouter un élément par formulaire du menu Outils ;
  - Ou indiquer des dépenses horaires pour tout journal d'appels ou rendez-vous en le sélectionnant puis en choisissant la commande Voir un élément par formulaire du menu Outils.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Dossier %1</translation>
    </message>
    <message>
        <source>Edit Touch Up — %1</source>
        <translation>Modifier la retouche — %1</translation>
    </message>
    <message>
        <source>  Cannot prepare query: %1</source>
        <translation>  Impossible de préparer la requête : %1</translation>
    </message>
    <message>
        <source>The phone book could not be put in name order: the file refused the change.</source>
        <translation>Le carnet d'adresses n'a pas pu être trié par nom : le fichier a refusé la modification.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Unicode Block:</source>
        <translation>Bloc Unicode :</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caractères :</translation>
    </message>
    <message>
        <source>Double-click to add</source>
        <translation>Double-cliquez pour ajouter</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <source>Folder %1</source>
        <translation>Dossier %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Cannot create output file: %1</source>
        <translation>Impossible de créer le fichier de sortie : %1</translation>
    </message>
    <message>
        <source>Failed to read schema: %1</source>
        <translation>Échec de la lecture du schéma : %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d'écrire %1</translation>
    </message>
    <message>
        <source>Cannot query table %1: %2</source>
        <translation>Impossible d'interroger la table %1 : %2</translation>
    </message>
    <message>
        <source>[BLOB %1 bytes]</source>
        <translation>[BLOB de %1 octets]</translation>
    </message>
</context>
<context>
    <name>RuleListEditor</name>
    <message>
        <source>On Column Change</source>
        <translation>À la modification de la colonne</translation>
    </message>
    <message>
        <source>On Item Change</source>
        <translation>À la modification de l'élément</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>On File Open</source>
        <translation>À l'ouverture du fichier</translation>
    </message>
    <message>
        <source>On File Close</source>
        <translation>À la fermeture du fichier</translation>
    </message>
    <message>
        <source>Auto-Assign</source>
        <translation>Affectation automatique</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Déclenchement :</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <source>Test Rule</source>
        <translation>Tester la règle</translation>
    </message>
    <message>
        <source>Visual Editor...</source>
        <translation>Éditeur visuel...</translation>
    </message>
    <message>
        <source>(empty script)</source>
        <translation>(script vide)</translation>
    </message>
    <message>
        <source>(no document)</source>
        <translation>(aucun document)</translation>
    </message>
</context>
<context>
    <name>Scramble</name>
    <message>
        <source>The document is not open.</source>
        <translation>Le document n'est pas ouvert.</translation>
    </message>
</context>
<context>
    <name>ScriptApi</name>
    <message>
        <source>this document</source>
        <translation>ce document</translation>
    </message>
    <message>
        <source>A script of %1 wants to open this link:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Open it?</source>
        <translation>Un script de %1 veut ouvrir ce lien :&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;L'ouvrir ?</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>A script of %1 wants to start the program:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Start it?</source>
        <translation>Un script de %1 veut démarrer le programme :&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Le démarrer ?</translation>
    </message>
    <message>
        <source>Start program</source>
        <translation>Démarrer le programme</translation>
    </message>
</context>
<context>
    <name>ScriptHost</name>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [coupé : %L1 caractères au total]</translation>
    </message>
    <message>
        <source>… [cut: %L1 lines in all]</source>
        <translation>… [coupé : %L1 lignes au total]</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>The system keyring did not answer in time.</source>
        <translation>Le trousseau système n'a pas répondu à temps.</translation>
    </message>
</context>
<context>
    <name>Synchronize</name>
    <message>
        <source>Cannot prepare sync query:
%1</source>
        <translation>Impossible de préparer la requête de synchronisation :
%1</translation>
    </message>
    <message>
        <source>The column name %1 of %2 is not a plain name.</source>
        <translation>Le nom de colonne %1 de %2 n'est pas un nom simple.</translation>
    </message>
    <message>
        <source>Cannot attach partner database:
%1</source>
        <translation>Impossible d'attacher la base de données partenaire :
%1</translation>
    </message>
    <message>
        <source>Changeset contains a blocked SQL command.</source>
        <translation>Le jeu de modifications contient une commande SQL bloquée.</translation>
    </message>
    <message>
        <source>Changeset contains an unsupported SQL statement.</source>
        <translation>Le jeu de modifications contient une instruction SQL non prise en charge.</translation>
    </message>
    <message>
        <source>Unterminated quoted string.</source>
        <translation>Chaîne entre guillemets non terminée.</translation>
    </message>
    <message>
        <source>SQL changeset has trailing text without a semicolon.</source>
        <translation>Le jeu de modifications SQL comporte du texte final sans point-virgule.</translation>
    </message>
    <message>
        <source>Changeset does not contain a transaction.</source>
        <translation>Le jeu de modifications ne contient pas de transaction.</translation>
    </message>
    <message>
        <source>Changeset must start with BEGIN TRANSACTION.</source>
        <translation>Le jeu de modifications doit commencer par BEGIN TRANSACTION.</translation>
    </message>
    <message>
        <source>Changeset must end with COMMIT.</source>
        <translation>Le jeu de modifications doit se terminer par COMMIT.</translation>
    </message>
    <message>
        <source>Changeset references an unsupported table: %1</source>
        <translation>Le jeu de modifications fait référence à une table non prise en charge : %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>L'importation a été annulée ; rien n'a été modifié.</translation>
    </message>
    <message>
        <source>Error applying changes:
%1</source>
        <translation>Erreur lors de l'application des modifications :
%1</translation>
    </message>
    <message>
        <source>The document cannot be written.</source>
        <translation>Le document ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The changed file could not be read as a document.</source>
        <translation>Le fichier modifié n'a pas pu être lu comme document.</translation>
    </message>
    <message>
        <source>The changes were refused: they would break the outline (an item&apos;s level or links would not fit the items around it). Nothing was changed.</source>
        <translation>Les modifications ont été refusées : elles casseraient le plan (le niveau ou les liens d'un élément ne correspondraient pas aux éléments qui l'entourent). Rien n'a été modifié.</translation>
    </message>
</context>
    <context>
        <name>AlternativeCalendars</name>
        <message>
            <source>Tishrei</source>
            <translation>Tichri</translation>
        </message>
        <message>
            <source>Cheshvan</source>
            <translation>Hechvan</translation>
        </message>
        <message>
            <source>Kislev</source>
            <translation>Kislev</translation>
        </message>
        <message>
            <source>Tevet</source>
            <translation>Tevet</translation>
        </message>
        <message>
            <source>Shevat</source>
            <translation>Chevat</translation>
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
            <translation>Nissan</translation>
        </message>
        <message>
            <source>Iyar</source>
            <translation>Iyar</translation>
        </message>
        <message>
            <source>Sivan</source>
            <translation>Sivan</translation>
        </message>
        <message>
            <source>Tammuz</source>
            <translation>Tamouz</translation>
        </message>
        <message>
            <source>Av</source>
            <translation>Av</translation>
        </message>
        <message>
            <source>Elul</source>
            <translation>Eloul</translation>
        </message>
        <message>
            <source>Muharram</source>
            <translation>Mouharram</translation>
        </message>
        <message>
            <source>Safar</source>
            <translation>Safar</translation>
        </message>
        <message>
            <source>Rabi al-Awwal</source>
            <translation>Rabia al-awal</translation>
        </message>
        <message>
            <source>Rabi al-Thani</source>
            <translation>Rabia ath-thani</translation>
        </message>
        <message>
            <source>Jumada al-Ula</source>
            <translation>Joumada al-oula</translation>
        </message>
        <message>
            <source>Jumada al-Thani</source>
            <translation>Joumada ath-thania</translation>
        </message>
        <message>
            <source>Rajab</source>
            <translation>Rajab</translation>
        </message>
        <message>
            <source>Sha&apos;ban</source>
            <translation>Chaabane</translation>
        </message>
        <message>
            <source>Ramadan</source>
            <translation>Ramadan</translation>
        </message>
        <message>
            <source>Shawwal</source>
            <translation>Chawwal</translation>
        </message>
        <message>
            <source>Dhu al-Qi&apos;dah</source>
            <translation>Dhou al-qi’da</translation>
        </message>
        <message>
            <source>Dhu al-Hijjah</source>
            <translation>Dhou al-hijja</translation>
        </message>
    </context>
    <context>
        <name>DialogOptions</name>
        <message>
            <source>public</source>
            <translation>férié</translation>
        </message>
        <message>
            <source>bank</source>
            <translation>jour férié bancaire</translation>
        </message>
        <message>
            <source>observance</source>
            <translation>journée</translation>
        </message>
        <message>
            <source>christian</source>
            <translation>chrétien</translation>
        </message>
        <message>
            <source>orthodox</source>
            <translation>orthodoxe</translation>
        </message>
        <message>
            <source>jewish</source>
            <translation>juif</translation>
        </message>
        <message>
            <source>islamic</source>
            <translation>islamique</translation>
        </message>
        <message>
            <source>hindu</source>
            <translation>hindou</translation>
        </message>
        <message>
            <source>buddhist</source>
            <translation>bouddhiste</translation>
        </message>
        <message>
            <source>chinese</source>
            <translation>chinois</translation>
        </message>
        <message>
            <source>shinto</source>
            <translation>shinto</translation>
        </message>
        <message>
            <source>sikh</source>
            <translation>sikh</translation>
        </message>
        <message>
            <source>custom</source>
            <translation>personnalisé</translation>
        </message>
    </context>
    <context>
        <name>DialogRecurrence</name>
        <message>
            <source>1st</source>
            <translation>premier</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>deuxième</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>troisième</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>quatrième</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>cinquième</translation>
        </message>
    </context>
    <context>
        <name>DurationPicker</name>
        <message>
            <source>%1w</source>
            <translation>%1 sem</translation>
        </message>
        <message>
            <source>%1d</source>
            <translation>%1 j</translation>
        </message>
        <message>
            <source>%1h</source>
            <translation>%1 h</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1 min</translation>
        </message>
    </context>
    <context>
        <name>DurationPickerPopup</name>
        <message>
            <source>min</source>
            <translation>min</translation>
        </message>
        <message>
            <source>Mins</source>
            <translation>Min</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>Heures</translation>
        </message>
        <message>
            <source>Hrs</source>
            <translation>h</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>hrs</source>
            <translation>h</translation>
        </message>
        <message>
            <source>dys</source>
            <translation>j</translation>
        </message>
        <message>
            <source>wks</source>
            <translation>sem</translation>
        </message>
    </context>
    <context>
        <name>KwBreakWidget</name>
        <message>
            <source>Remove break at %1</source>
            <translation>Supprimer la coupure en %1</translation>
        </message>
        <message>
            <source>Auto-detect breaks</source>
            <translation>Détecter les coupures automatiquement</translation>
        </message>
        <message>
            <source>Clear all breaks</source>
            <translation>Supprimer toutes les coupures</translation>
        </message>
    </context>
    <context>
        <name>LarkCalendarView</name>
        <message>
            <source>Capricorn</source>
            <translation>Capricorne</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>Verseau</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>Poissons</translation>
        </message>
        <message>
            <source>Aries</source>
            <translation>Bélier</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>Taureau</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>Gémeaux</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>Cancer</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>Lion</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>Vierge</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>Balance</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>Scorpion</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>Sagittaire</translation>
        </message>
        <message>
            <source>Year of the Rat</source>
            <translation>Année du Rat</translation>
        </message>
        <message>
            <source>Year of the Ox</source>
            <translation>Année du Buffle</translation>
        </message>
        <message>
            <source>Year of the Tiger</source>
            <translation>Année du Tigre</translation>
        </message>
        <message>
            <source>Year of the Rabbit</source>
            <translation>Année du Lapin</translation>
        </message>
        <message>
            <source>Year of the Dragon</source>
            <translation>Année du Dragon</translation>
        </message>
        <message>
            <source>Year of the Snake</source>
            <translation>Année du Serpent</translation>
        </message>
        <message>
            <source>Year of the Horse</source>
            <translation>Année du Cheval</translation>
        </message>
        <message>
            <source>Year of the Goat</source>
            <translation>Année de la Chèvre</translation>
        </message>
        <message>
            <source>Year of the Monkey</source>
            <translation>Année du Singe</translation>
        </message>
        <message>
            <source>Year of the Rooster</source>
            <translation>Année du Coq</translation>
        </message>
        <message>
            <source>Year of the Dog</source>
            <translation>Année du Chien</translation>
        </message>
        <message>
            <source>Year of the Pig</source>
            <translation>Année du Cochon</translation>
        </message>
        <message>
            <source>Islamic year %1 AH</source>
            <translation>Année %1 de l’Hégire</translation>
        </message>
        <message>
            <source>Jewish year %1</source>
            <translation>Année juive %1</translation>
        </message>
        <message>
            <source>%1 %2 %3 AH</source>
            <translation>%1 %2 %3 de l’Hégire</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Wk</source>
            <translation>Sem</translation>
        </message>
        <message>
            <source>W</source>
            <translation>S</translation>
        </message>
    </context>
    <context>
        <name>PageSetupTestPage</name>
        <message>
            <source>%1  (%2)  %3 x %4 in</source>
            <translation>%1  (%2)  %3 x %4 po</translation>
        </message>
        <message>
            <source>Margins: L=%1  T=%2  R=%3  B=%4 in</source>
            <translation>Marges : G=%1  H=%2  D=%3  B=%4 po</translation>
        </message>
        <message>
            <source>Print Areas: %1 across x %2 down  Cell: %3 x %4 in</source>
            <translation>Zones d’impression : %1 en largeur x %2 en hauteur  Cellule : %3 x %4 po</translation>
        </message>
    </context>
    <context>
        <name>PrintCalendarPages</name>
        <message>
            <source>Tickler</source>
            <translation>Rappel</translation>
        </message>
        <message>
            <source>Week of %1 - %2</source>
            <translation>Semaine du %1 au %2</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>À faire</translation>
        </message>
        <message>
            <source>%1 (continued)</source>
            <translation>%1 (suite)</translation>
        </message>
        <message>
            <source>+%1 more</source>
            <translation>+%1 de plus</translation>
        </message>
    </context>
    <context>
        <name>PrintDocumentBuilder</name>
        <message>
            <source>Printed %1 %2</source>
            <translation>Imprimé %1 %2</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Page %1 sur %2</translation>
        </message>
    </context>
</TS>
