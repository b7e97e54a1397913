<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CalendarSync</name>
    <message>
        <source>Could not store the downloaded events. Nothing was imported.</source>
        <translation>No se pudieron guardar los eventos descargados. No se importó nada.</translation>
    </message>
    <message>
        <source>Could not clear the calendar sync links. Nothing was changed.</source>
        <translation>No se pudieron borrar los vínculos de sincronización del calendario. No se cambió nada.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>Could not record the calendar links. Nothing was uploaded.</source>
        <translation>No se pudieron registrar los vínculos del calendario. No se subió nada.</translation>
    </message>
</context>
<context>
    <name>CalendarSyncSettings</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 is malformed.</source>
        <translation>El archivo %1 está mal formado.</translation>
    </message>
    <message>
        <source>No system keyring is available, so Larkspan keeps the calendar secrets and sign-ins only until it is closed.</source>
        <translation>No hay ningún llavero del sistema disponible, así que Larkspan guarda los secretos y los inicios de sesión del calendario solo hasta que se cierre.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Copied item (no children)</source>
        <translation>Elemento copiado (sin hijos)</translation>
    </message>
    <message>
        <source>Copied %1 item(s) as CSV</source>
        <translation>%1 elemento(s) copiado(s) como CSV</translation>
    </message>
    <message>
        <source>Copied %1 item(s) with columns</source>
        <translation>%1 elemento(s) copiado(s) con columnas</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>No se puede escribir el archivo:
%1

Un archivo anterior con ese nombre se deja como estaba.</translation>
    </message>
    <message>
        <source>Cut Items</source>
        <translation>Cortar elementos</translation>
    </message>
    <message>
        <source>Cut Items entirely from file (all Views)?</source>
        <translation>¿Cortar los elementos por completo del archivo (todas las vistas)?</translation>
    </message>
    <message>
        <source>Could not paste items. No items were pasted.</source>
        <translation>No se pudieron pegar los elementos. No se pegó ningún elemento.</translation>
    </message>
    <message>
        <source>Pasted items; skipped %1 field values without a unique compatible destination field.</source>
        <translation>Elementos pegados; se omitieron %1 valores de campo sin un campo de destino compatible y único.</translation>
    </message>
    <message>
        <source>Pasted items with column values</source>
        <translation>Elementos pegados con valores de columna</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Pasted %1 items from OPML</source>
        <translation>%1 elementos pegados desde OPML</translation>
    </message>
</context>
<context>
    <name>CsvImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <translation>Asistente de importación</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the delimiter that separates your fields.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Elija el delimitador que separa sus campos.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>Comma  ,</source>
        <translation>Coma  ,</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulación</translation>
    </message>
    <message>
        <source>Semicolon  ;</source>
        <translation>Punto y coma  ;</translation>
    </message>
    <message>
        <source>Pipe  |</source>
        <translation>Barra vertical  |</translation>
    </message>
    <message>
        <source>Fixed Width — set column breaks on next page</source>
        <translation>Ancho fijo — defina los cortes de columna en la página siguiente</translation>
    </message>
    <message>
        <source>First row contains column headers</source>
        <translation>La primera fila contiene los encabezados de columna</translation>
    </message>
    <message>
        <source>File preview:</source>
        <translation>Vista previa del archivo:</translation>
    </message>
    <message>
        <source>Click to add break, double-click to delete, drag to move.  Right-click for auto-detect.</source>
        <translation>Haga clic para añadir un corte, doble clic para eliminarlo, arrastre para moverlo.  Clic derecho para detectarlos automáticamente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Preview — verify your columns look correct.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vista previa — compruebe que sus columnas se ven bien.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>Open Web Page</source>
        <translation>Abrir página web</translation>
    </message>
    <message>
        <source>The web page could not be opened: no web browser answered. Copy its address to open it elsewhere:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>No se pudo abrir la página web: ningún navegador respondió. Copie su dirección para abrirla en otro lugar:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>SBOM</source>
        <translation>SBOM</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Copy &amp;Diagnostics</source>
        <translation>Copiar &amp;diagnóstico</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>DialogAddAppt</name>
    <message>
        <source>Every %1 days</source>
        <translation>Cada %1 días</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>Cada %1 semanas: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>Semanalmente: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Cada %1 meses</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensualmente</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>Cada %1 meses (por día de la semana)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>Mensualmente (por día de la semana)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>Cada %1 meses (día hábil)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>Mensualmente (día hábil)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Cada %1 años</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source> until %1</source>
        <translation> hasta el %1</translation>
    </message>
    <message>
        <source>Add Appointment</source>
        <translation>Agregar cita</translation>
    </message>
    <message>
        <source>Change Date:</source>
        <translation>Cambiar fecha:</translation>
    </message>
    <message>
        <source>*** TIME CONFLICT ***</source>
        <translation>*** CONFLICTO DE HORARIO ***</translation>
    </message>
    <message>
        <source>Change Time:</source>
        <translation>Cambiar hora:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Tickler...</source>
        <translation>Recordatorio...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Recur...</source>
        <translation>Repetir...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>The end time must be after the start time.</source>
        <translation>La hora de fin debe ser posterior a la hora de inicio.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>La repetición debe terminar después de la primera cita.</translation>
    </message>
</context>
<context>
    <name>DialogAddByForm</name>
    <message>
        <source>Add by Form</source>
        <translation>Agregar con formulario</translation>
    </message>
    <message>
        <source>Add a new item, specifying folders and column values.</source>
        <translation>Agregar un elemento nuevo indicando carpetas y valores de columna.</translation>
    </message>
    <message>
        <source>&amp;Name (Last, First):</source>
        <translation>&amp;Nombre (Apellido, Nombre):</translation>
    </message>
    <message>
        <source>Enter item text...</source>
        <translation>Escriba el texto del elemento...</translation>
    </message>
    <message>
        <source>Click below to specify folders and column values for item</source>
        <translation>Haga clic abajo para indicar las carpetas y los valores de columna del elemento</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Add to active View</source>
        <translation>Agregar a la vista activa</translation>
    </message>
    <message>
        <source>Based on &amp;Last</source>
        <translation>Basado en el &amp;último</translation>
    </message>
    <message>
        <source>Add As S&amp;ub</source>
        <translation>Agregar como su&amp;belemento</translation>
    </message>
    <message>
        <source>Clear Current &amp;Value</source>
        <translation>Borrar el &amp;valor actual</translation>
    </message>
    <message>
        <source>Clear &amp;All Values</source>
        <translation>Borrar &amp;todos los valores</translation>
    </message>
    <message>
        <source>Add by Form: %1</source>
        <translation>Agregar con formulario: %1</translation>
    </message>
    <message>
        <source>Apply Form: %1</source>
        <translation>Aplicar formulario: %1</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>[x] Based on &amp;Last</source>
        <translation>[x] Basado en el &amp;último</translation>
    </message>
    <message>
        <source>Could not add the item. Nothing was changed.</source>
        <translation>No se pudo agregar el elemento. No se cambió nada.</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>Un elemento afectado está bloqueado — desbloquéelo primero</translation>
    </message>
    <message>
        <source>Could not apply the form. Nothing was changed.</source>
        <translation>No se pudo aplicar el formulario. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>DialogAddMulti</name>
    <message>
        <source>Add Multi-Day Appointment</source>
        <translation>Agregar cita de varios días</translation>
    </message>
    <message>
        <source>Multi-day appointments are shown in the Tickler Section.</source>
        <translation>Las citas de varios días se muestran en la sección de recordatorios.</translation>
    </message>
    <message>
        <source>Beginning:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>Ending:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Appointment Text:</source>
        <translation>Texto de la cita:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Jump to Notes</source>
        <translation>Ir a las notas</translation>
    </message>
    <message>
        <source>The ending date must not be before the beginning date.</source>
        <translation>La fecha de fin no puede ser anterior a la fecha de inicio.</translation>
    </message>
</context>
<context>
    <name>DialogAddRelatedDate</name>
    <message>
        <source>Add Related Date</source>
        <translation>Agregar fecha relacionada</translation>
    </message>
    <message>
        <source>Related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Relacionada con: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>e.g. Book flight, Hotel check-in</source>
        <translation>p. ej. Reservar vuelo, Registro en el hotel</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>9:00 AM</source>
        <translation>9:00</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>10:00 AM</source>
        <translation>10:00</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Transport, location, or other details</source>
        <translation>Transporte, lugar u otros detalles</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Edit Related Date</source>
        <translation>Editar fecha relacionada</translation>
    </message>
</context>
<context>
    <name>DialogAddTickler</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 día antes</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 días antes</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 días antes</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>5 días antes</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 semana antes</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>2 semanas antes</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>3 semanas antes</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>30 días antes</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>60 días antes</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>90 días antes</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>120 días antes</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>Hasta marcarlo como hecho</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 día después</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>2 días después</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>3 días después</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>5 días después</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>1 semana después</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>2 semanas después</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>3 semanas después</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>30 días después</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>60 días después</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>90 días después</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>120 días después</translation>
    </message>
    <message>
        <source>Add Tickler Item</source>
        <translation>Agregar elemento de recordatorio</translation>
    </message>
    <message>
        <source>Add Tickler For:</source>
        <translation>Agregar recordatorio para:</translation>
    </message>
    <message>
        <source>Tickler Text</source>
        <translation>Texto del recordatorio</translation>
    </message>
    <message>
        <source>Advance Warning:</source>
        <translation>Aviso anticipado:</translation>
    </message>
    <message>
        <source>(Begin showing in Calendar)</source>
        <translation>(Empezar a mostrar en el calendario)</translation>
    </message>
    <message>
        <source>Carry Forward:</source>
        <translation>Trasladar:</translation>
    </message>
    <message>
        <source>Type of Tickler (Add to which Folder ):</source>
        <translation>Tipo de recordatorio (a qué carpeta agregarlo):</translation>
    </message>
    <message>
        <source>Item&apos;s Calendar Tickler Options</source>
        <translation>Opciones de recordatorio del elemento en el calendario</translation>
    </message>
    <message>
        <source>Tickler Date:</source>
        <translation>Fecha del recordatorio:</translation>
    </message>
</context>
<context>
    <name>DialogAlarmNotify</name>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alarm!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Alarma!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Item: %1</source>
        <translation>Elemento: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Programada: %1</translation>
    </message>
    <message>
        <source>Snooze for:</source>
        <translation>Posponer durante:</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 horas</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 horas</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Posponer</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>&amp;Ir al elemento</translation>
    </message>
</context>
<context>
    <name>DialogArchive</name>
    <message>
        <source>Archive Appointments and Ticklers</source>
        <translation>Archivar citas y recordatorios</translation>
    </message>
    <message>
        <source>Archive items that match:</source>
        <translation>Archivar los elementos que cumplan:</translation>
    </message>
    <message>
        <source>Date folder values &amp;before:</source>
        <translation>Valores de carpetas de fecha &amp;anteriores a:</translation>
    </message>
    <message>
        <source>Completed (checked) &amp;items</source>
        <translation>&amp;Elementos completados (marcados)</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Archive to file:</source>
        <translation>Archivar en el archivo:</translation>
    </message>
    <message>
        <source>&amp;Delete archived items from active file</source>
        <translation>&amp;Eliminar del archivo activo los elementos archivados</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Archive As</source>
        <translation>Archivar como</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;All Files (*)</source>
        <translation>Base de datos de Larkspan (*.lkb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Please specify a destination file.</source>
        <translation>Indique un archivo de destino.</translation>
    </message>
</context>
<context>
    <name>DialogCalcSum</name>
    <message>
        <source>Calculate Sum</source>
        <translation>Calcular suma</translation>
    </message>
    <message>
        <source>Items to Calculate:</source>
        <translation>Elementos que calcular:</translation>
    </message>
    <message>
        <source>Selected items only</source>
        <translation>Solo los elementos seleccionados</translation>
    </message>
    <message>
        <source>All items in view</source>
        <translation>Todos los elementos de la vista</translation>
    </message>
    <message>
        <source>All items in opened file</source>
        <translation>Todos los elementos del archivo abierto</translation>
    </message>
    <message>
        <source>Type of sum:</source>
        <translation>Tipo de suma:</translation>
    </message>
    <message>
        <source>Sum the value of</source>
        <translation>Sumar el valor de</translation>
    </message>
    <message>
        <source>for each item</source>
        <translation>para cada elemento</translation>
    </message>
    <message>
        <source>For each item, multiply then add up the results</source>
        <translation>Para cada elemento, multiplicar y luego sumar los resultados</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints:&lt;/b&gt;&lt;ul style=&apos;margin-top:2px; margin-bottom:2px;&apos;&gt;&lt;li&gt;Checkmark columns produce a count.&lt;/li&gt;&lt;li&gt;Appointment and Date columns add up hours and minutes.&lt;/li&gt;&lt;li&gt;Other columns (e.g., popup and text) add up only actual numeric values.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;Sugerencias:&lt;/b&gt;&lt;ul style='margin-top:2px; margin-bottom:2px;'&gt;&lt;li&gt;Las columnas de casilla dan un recuento.&lt;/li&gt;&lt;li&gt;Las columnas de cita y de fecha suman horas y minutos.&lt;/li&gt;&lt;li&gt;Las demás columnas (p. ej., lista desplegable y texto) solo suman los valores numéricos reales.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>Agregar una línea de "Totales" a la vista (p. ej., para imprimir)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(Puede eliminar este elemento en cualquier momento)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>C&amp;alcular</translation>
    </message>
    <message>
        <source>No columns</source>
        <translation>Sin columnas</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Sin elementos</translation>
    </message>
    <message>
        <source>the view</source>
        <translation>la vista</translation>
    </message>
    <message>
        <source>Sum of &apos;%1&apos; is %2.</source>
        <translation>La suma de '%1' es %2.</translation>
    </message>
    <message>
        <source>Could not add the totals item. Nothing was changed.</source>
        <translation>No se pudo agregar el elemento de totales. No se cambió nada.</translation>
    </message>
</context>
<context>
    <name>DialogCalendarSync</name>
    <message>
        <source>Sync Calendar</source>
        <translation>Sincronizar calendario</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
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
        <translation>Calendario principal</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Google calendar:</source>
        <translation>Calendario de Google:</translation>
    </message>
    <message>
        <source>Sync Direction</source>
        <translation>Dirección de sincronización</translation>
    </message>
    <message>
        <source>Download from provider</source>
        <translation>Descargar del proveedor</translation>
    </message>
    <message>
        <source>Upload to provider</source>
        <translation>Subir al proveedor</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Sincronización en ambos sentidos</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Próximos 7 días</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>Próximos 30 días</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>Próximos 90 días</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>All future events</source>
        <translation>Todos los eventos futuros</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervalo de fechas:</translation>
    </message>
    <message>
        <source>Run automatically while this file is open</source>
        <translation>Ejecutar automáticamente mientras este archivo esté abierto</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Cada:</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>&amp;Sincronizar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (principal)</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (solo lectura)</translation>
    </message>
</context>
<context>
    <name>DialogCharacterFormat</name>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fuente:</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>Es&amp;tilo de fuente:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>&amp;Writing System:</source>
        <translation>&amp;Sistema de escritura:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>Su&amp;perscript</source>
        <translation>Su&amp;períndice</translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <translation>Su&amp;bíndice</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color de fuente</translation>
    </message>
</context>
<context>
    <name>DialogCompact</name>
    <message>
        <source>Compact Database</source>
        <translation>Compactar base de datos</translation>
    </message>
    <message>
        <source>Current size: %1 KB</source>
        <translation>Tamaño actual: %1 KB</translation>
    </message>
    <message>
        <source>&amp;Vacuum (reclaim unused space)</source>
        <translation>&amp;Vaciar (recuperar espacio sin usar)</translation>
    </message>
    <message>
        <source>&amp;Rebuild indexes</source>
        <translation>&amp;Reconstruir índices</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>C&amp;ompactar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DialogCopyNotepads</name>
    <message>
        <source>Copy Notepads</source>
        <translation>Copiar blocs de notas</translation>
    </message>
    <message>
        <source>Select notepad views to copy.</source>
        <translation>Seleccione las vistas de bloc de notas que copiar.</translation>
    </message>
    <message>
        <source>Copy Items Also</source>
        <translation>Copiar también los elementos</translation>
    </message>
    <message>
        <source>Select file to receive the copied notepad views.</source>
        <translation>Seleccione el archivo que recibirá las vistas de bloc de notas copiadas.</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Atrás</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Siguiente &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Select Destination File</source>
        <translation>Seleccionar archivo de destino</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)</source>
        <translation>Base de datos de Larkspan (*.lkb);;Plantilla de Larkspan (*.lkt);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>DialogCreateAlarm</name>
    <message>
        <source>Create an Alarm</source>
        <translation>Crear una alarma</translation>
    </message>
    <message>
        <source>Attach alarm to selected Item</source>
        <translation>Asociar la alarma al elemento seleccionado</translation>
    </message>
    <message>
        <source>Alarm
Text:</source>
        <translation>Texto de
la alarma:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Simple Alarm</source>
        <translation>Alarma simple</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogCrossTab</name>
    <message>
        <source>Cross Tab</source>
        <translation>Tabla cruzada</translation>
    </message>
    <message>
        <source>Row folder:</source>
        <translation>Carpeta de filas:</translation>
    </message>
    <message>
        <source>Col folder:</source>
        <translation>Carpeta de columnas:</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Value folder:</source>
        <translation>Carpeta de valores:</translation>
    </message>
    <message>
        <source>Aggregate:</source>
        <translation>Agregado:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogCustomHolidays</name>
    <message>
        <source>Custom Holidays</source>
        <translation>Festivos propios</translation>
    </message>
    <message>
        <source>Add your own fixed-date holidays to the calendar:</source>
        <translation>Agregue al calendario sus propios festivos de fecha fija:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>New Holiday</source>
        <translation>Nuevo festivo</translation>
    </message>
</context>
<context>
    <name>DialogCustomizeMenu</name>
    <message>
        <source>Customize Menu</source>
        <translation>Personalizar menú</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Subi&amp;r</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Asignar</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Rese&amp;t All</source>
        <translation>Res&amp;tablecer todo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>Ca&amp;tegoría:</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>C&amp;omandos:</translation>
    </message>
    <message>
        <source>Current &amp;Keys:</source>
        <translation>&amp;Teclas actuales:</translation>
    </message>
    <message>
        <source>&amp;New shortcut key:</source>
        <translation>&amp;Nueva tecla de atajo:</translation>
    </message>
    <message>
        <source>Currently assigned to:</source>
        <translation>Asignado actualmente a:</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Sin asignar]</translation>
    </message>
    <message>
        <source>The shortcut %1 is currently assigned to &quot;%2&quot;.</source>
        <translation>El atajo %1 está asignado actualmente a "%2".</translation>
    </message>
    <message>
        <source>Do you want to reassign it?</source>
        <translation>¿Desea reasignarlo?</translation>
    </message>
    <message>
        <source>Shortcut Conflict</source>
        <translation>Conflicto de atajos</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Restablecer todos los atajos</translation>
    </message>
    <message>
        <source>Reset all keyboard shortcuts to their defaults?</source>
        <translation>¿Restablecer todos los atajos de teclado a sus valores predeterminados?</translation>
    </message>
</context>
<context>
    <name>DialogDateFormat</name>
    <message>
        <source>Date/Time Stamp Format</source>
        <translation>Formato de marca de fecha/hora</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personalizado:</translation>
    </message>
    <message>
        <source>Select a format for date/time stamps:</source>
        <translation>Seleccione un formato para las marcas de fecha/hora:</translation>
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
        <translation>Editar bloc de notas: %1</translation>
    </message>
    <message>
        <source>System notepad — name cannot be changed.</source>
        <translation>Bloc de notas del sistema — el nombre no se puede cambiar.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Internal ID:</source>
        <translation>ID interno:</translation>
    </message>
    <message>
        <source>Show in tab bar</source>
        <translation>Mostrar en la barra de pestañas</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visible:</translation>
    </message>
    <message>
        <source>%1 [System]</source>
        <translation>%1 [Sistema]</translation>
    </message>
    <message>
        <source>System notepad — label set is fixed.</source>
        <translation>Bloc de notas del sistema — el juego de etiquetas es fijo.</translation>
    </message>
    <message>
        <source>Outline Labels:</source>
        <translation>Etiquetas de esquema:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Tab Color:</source>
        <translation>Color de la pestaña:</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Grid Color:</source>
        <translation>Color de la cuadrícula:</translation>
    </message>
    <message>
        <source>Label Area Color:</source>
        <translation>Color del área de etiquetas:</translation>
    </message>
    <message>
        <source>Vertical Line Color:</source>
        <translation>Color de la línea vertical:</translation>
    </message>
    <message>
        <source>Notepad Folders:</source>
        <translation>Carpetas del bloc de notas:</translation>
    </message>
    <message>
        <source>Column Folders:</source>
        <translation>Carpetas de columna:</translation>
    </message>
    <message>
        <source>(All Items)</source>
        <translation>(Todos los elementos)</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Ninguno)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>DialogExportNotepad</name>
    <message>
        <source>Export Notepad</source>
        <translation>Exportar bloc de notas</translation>
    </message>
    <message>
        <source>Items To Export:</source>
        <translation>Elementos que exportar:</translation>
    </message>
    <message>
        <source>All Items in View</source>
        <translation>Todos los elementos de la vista</translation>
    </message>
    <message>
        <source>Selected Items</source>
        <translation>Elementos seleccionados</translation>
    </message>
    <message>
        <source>Selected Items &amp;&amp; Subs</source>
        <translation>Elementos seleccionados y subelementos</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Larkspan to Larkspan</source>
        <translation>De Larkspan a Larkspan</translation>
    </message>
    <message>
        <source>Tab Delimited</source>
        <translation>Delimitado por tabulaciones</translation>
    </message>
    <message>
        <source>Comma Delimited (CSV)</source>
        <translation>Delimitado por comas (CSV)</translation>
    </message>
    <message>
        <source>Export to file:</source>
        <translation>Exportar al archivo:</translation>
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
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>Columnas...</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Export Columns</source>
        <translation>Exportar columnas</translation>
    </message>
    <message>
        <source>Choose folders to export as columns:</source>
        <translation>Elija las carpetas que exportar como columnas:</translation>
    </message>
    <message>
        <source>Available folders:</source>
        <translation>Carpetas disponibles:</translation>
    </message>
    <message>
        <source>Columns to export:</source>
        <translation>Columnas que exportar:</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Exportar a archivo</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;CSV Files (*.csv);;All Files (*)</source>
        <translation>Archivos de texto (*.txt);;Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>DialogExpressionEval</name>
    <message>
        <source>Lua Files (*.lua);;All Files (*)</source>
        <translation>Archivos Lua (*.lua);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Data Viewer</source>
        <translation>Visor de datos</translation>
    </message>
    <message>
        <source>Please input the expression to evaluate:</source>
        <translation>Introduzca la expresión que evaluar:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Cargar...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Guardar...</translation>
    </message>
    <message>
        <source>&amp;Builder...</source>
        <translation>&amp;Generador...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Lua engine not available</source>
        <translation>El motor Lua no está disponible</translation>
    </message>
    <message>
        <source>Load Lua Script</source>
        <translation>Cargar script de Lua</translation>
    </message>
    <message>
        <source>Could not read %1: %2
The script in the editor is unchanged.</source>
        <translation>No se pudo leer %1: %2
El script del editor no ha cambiado.</translation>
    </message>
    <message>
        <source>Save Lua Script</source>
        <translation>Guardar script de Lua</translation>
    </message>
    <message>
        <source>Could not save the script to %1: %2
The script is still in the editor; any earlier file there is unchanged.</source>
        <translation>No se pudo guardar el script en %1: %2
El script sigue en el editor; cualquier archivo anterior en ese lugar no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>DialogFileProperties</name>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Password protection is not available in this build yet.</source>
        <translation>La protección con contraseña aún no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>&amp;Set Password...</source>
        <translation>&amp;Establecer contraseña...</translation>
    </message>
    <message>
        <source>The backup settings could not be saved.</source>
        <translation>No se pudo guardar la configuración de copias de seguridad.</translation>
    </message>
</context>
<context>
    <name>DialogFilter</name>
    <message>
        <source>New Filter</source>
        <translation>Nuevo filtro</translation>
    </message>
    <message>
        <source>Filter criteria:</source>
        <translation>Criterios del filtro:</translation>
    </message>
    <message>
        <source>Add &amp;Line...</source>
        <translation>Agregar &amp;línea...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Add to &amp;menu</source>
        <translation>Agregar al &amp;menú</translation>
    </message>
    <message>
        <source>Filter name</source>
        <translation>Nombre del filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogFilterLine</name>
    <message>
        <source>Filter Criteria</source>
        <translation>Criterios del filtro</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
    <message>
        <source>or</source>
        <translation>o</translation>
    </message>
    <message>
        <source>Connector:</source>
        <translation>Conector:</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Texto del elemento</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Columna:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogFind</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Highlight search string</source>
        <translation>Resaltar el texto buscado</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>No se encontró el texto.</translation>
    </message>
</context>
<context>
    <name>DialogFindFolder</name>
    <message>
        <source>Find Folder</source>
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Coincidir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Palabras completas</translation>
    </message>
</context>
<context>
    <name>DialogFindReplace</name>
    <message>
        <source>Find and Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Repl &amp;All</source>
        <translation>Reemplazar &amp;todo</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Reemplazar:</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vista actual</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>Todo el archivo</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Ámbito:</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Texto del elemento</translation>
    </message>
    <message>
        <source>Selected column</source>
        <translation>Columna seleccionada</translation>
    </message>
    <message>
        <source>Item text &amp;&amp; column values</source>
        <translation>Texto del elemento y valores de columna</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Coincidencia:</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Find Items Matching Filter:</source>
        <translation>Buscar elementos que cumplan el filtro:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguno&gt;</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>No se encontró el texto.</translation>
    </message>
    <message>
        <source>Invalid regular expression.</source>
        <translation>Expresión regular no válida.</translation>
    </message>
    <message>
        <source>Could not replace the text. Nothing was changed.</source>
        <translation>No se pudo reemplazar el texto. No se cambió nada.</translation>
    </message>
    <message>
        <source>Replaced %1 occurrence(s).</source>
        <translation>Se reemplazaron %1 apariciones.</translation>
    </message>
</context>
<context>
    <name>DialogFolderPicker</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Add &gt;&gt;</source>
        <translation>Agregar &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Remove</source>
        <translation>&lt;&lt; Quitar</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Reordenar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>DialogFolderProperties</name>
    <message>
        <source>Checkmark / Text / Date</source>
        <translation>Casilla / Texto / Fecha</translation>
    </message>
    <message>
        <source>Subfolder of</source>
        <translation>Subcarpeta de</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; containing item</source>
        <translation>Elemento que contiene &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cell displays:</source>
        <translation>La celda muestra:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Ninguno&gt;</translation>
    </message>
    <message>
        <source>&lt;Self&gt;</source>
        <translation>&lt;Propio&gt;</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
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
        <translation>Espacio de trabajo de scripts</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Could not save the global rules. The previous rules were kept.</source>
        <translation>No se pudieron guardar las reglas globales. Se conservaron las reglas anteriores.</translation>
    </message>
</context>
<context>
    <name>DialogGoToDate</name>
    <message>
        <source>Go to Date</source>
        <translation>Ir a la fecha</translation>
    </message>
</context>
<context>
    <name>DialogGoogleOAuth</name>
    <message>
        <source>Calendar Login Settings</source>
        <translation>Configuración de inicio de sesión del calendario</translation>
    </message>
    <message>
        <source>Enter calendar provider login settings.</source>
        <translation>Introduzca la configuración de inicio de sesión del proveedor de calendario.</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>ID de cliente:</translation>
    </message>
    <message>
        <source>Client secret:</source>
        <translation>Secreto de cliente:</translation>
    </message>
    <message>
        <source>Redirect URI:</source>
        <translation>URI de redirección:</translation>
    </message>
    <message>
        <source>Authorized JavaScript origin:</source>
        <translation>Origen de JavaScript autorizado:</translation>
    </message>
    <message>
        <source>Office 365</source>
        <translation>Office 365</translation>
    </message>
    <message>
        <source>Use an Azure App Registration with Microsoft Graph Calendar permissions.</source>
        <translation>Use un registro de aplicación de Azure con permisos de calendario de Microsoft Graph.</translation>
    </message>
    <message>
        <source>Application/client ID:</source>
        <translation>ID de aplicación/cliente:</translation>
    </message>
    <message>
        <source>Apple iCloud</source>
        <translation>Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud Calendar uses CalDAV and requires an Apple app-specific password.</source>
        <translation>El calendario de iCloud usa CalDAV y necesita una contraseña específica de aplicación de Apple.</translation>
    </message>
    <message>
        <source>Apple ID:</source>
        <translation>ID de Apple:</translation>
    </message>
    <message>
        <source>App-specific password:</source>
        <translation>Contraseña específica de aplicación:</translation>
    </message>
    <message>
        <source>CalDAV server:</source>
        <translation>Servidor CalDAV:</translation>
    </message>
    <message>
        <source>Show secrets/passwords</source>
        <translation>Mostrar secretos/contraseñas</translation>
    </message>
    <message>
        <source>Clear Calendar Sync &amp;Links...</source>
        <translation>Borrar &amp;vínculos de sincronización del calendario...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>DialogHeaderFooter</name>
    <message>
        <source>Header and Footer</source>
        <translation>Encabezado y pie de página</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Page Header</source>
        <translation>Encabezado de página</translation>
    </message>
    <message>
        <source>Page Footer</source>
        <translation>Pie de página</translation>
    </message>
    <message>
        <source>Print Date in Footer</source>
        <translation>Imprimir la fecha en el pie de página</translation>
    </message>
    <message>
        <source>Page Number in Footer</source>
        <translation>Número de página en el pie de página</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogImportLaunch</name>
    <message>
        <source>Import Launch Tools from Registry</source>
        <translation>Importar herramientas de lanzamiento del registro</translation>
    </message>
    <message>
        <source>Select which Ecco Pro launch tools to import:</source>
        <translation>Seleccione las herramientas de lanzamiento de Ecco Pro que importar:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import from Registry</source>
        <translation>Importar del registro</translation>
    </message>
    <message>
        <source>No Ecco Pro launch tools found in the registry.

Looked in:%1</source>
        <translation>No se encontraron herramientas de lanzamiento de Ecco Pro en el registro.

Se buscó en:%1</translation>
    </message>
</context>
<context>
    <name>DialogInsertColumn</name>
    <message>
        <source>Insert Column</source>
        <translation>Insertar columna</translation>
    </message>
    <message>
        <source>Select a folder to add as a column:</source>
        <translation>Seleccione una carpeta que agregar como columna:</translation>
    </message>
    <message>
        <source>Insert Column (%1 selected)</source>
        <translation>Insertar columna (%1 seleccionadas)</translation>
    </message>
</context>
<context>
    <name>DialogItemNotAFile</name>
    <message>
        <source>Selected Item Not a File</source>
        <translation>El elemento seleccionado no es un archivo</translation>
    </message>
    <message>
        <source>Selected Item&apos;s text is not a file name.
Choose a file to run:</source>
        <translation>El texto del elemento seleccionado no es un nombre de archivo.
Elija un archivo que ejecutar:</translation>
    </message>
    <message>
        <source>&amp;Replace item text with file name</source>
        <translation>&amp;Reemplazar el texto del elemento por el nombre del archivo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose a file to run</source>
        <translation>Elija un archivo que ejecutar</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>DialogLaunchTool</name>
    <message>
        <source>Define Launchable Tool</source>
        <translation>Definir herramienta de lanzamiento</translation>
    </message>
    <message>
        <source>Tool Name:</source>
        <translation>Nombre de la herramienta:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Launch as:</source>
        <translation>Lanzar como:</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Tool Available</source>
        <translation>Herramienta disponible</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Based on folder</source>
        <translation>Según la carpeta</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Sufijo:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contiene:</translation>
    </message>
    <message>
        <source>Check Parent Item Values Also</source>
        <translation>Comprobar también los valores del elemento padre</translation>
    </message>
    <message>
        <source>Don&apos;t Launch Tool On Double Click</source>
        <translation>No lanzar la herramienta con doble clic</translation>
    </message>
    <message>
        <source>Toolbar Icon</source>
        <translation>Icono de la barra de herramientas</translation>
    </message>
    <message>
        <source>Use default icons</source>
        <translation>Usar los iconos predeterminados</translation>
    </message>
    <message>
        <source>Use icons in file</source>
        <translation>Usar los iconos del archivo</translation>
    </message>
    <message>
        <source>Choose Icon File...</source>
        <translation>Elegir archivo de icono...</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Elegir archivo de icono</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.bmp *.png);;All Files (*)</source>
        <translation>Archivos de icono (*.ico *.bmp *.png);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>DialogManageList</name>
    <message>
        <source>&amp;Rename:</source>
        <translation>&amp;Cambiar nombre:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Reordenar</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>&amp;Dn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>%1 (System)</source>
        <translation>%1 (Sistema)</translation>
    </message>
</context>
<context>
    <name>DialogMergeValues</name>
    <message>
        <source>&amp;Empty</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>&amp;A:</translation>
    </message>
    <message>
        <source>&amp;Replace existing values</source>
        <translation>&amp;Reemplazar los valores existentes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogMessage</name>
    <message>
        <source>Don&apos;t show this alert again</source>
        <translation>No volver a mostrar este aviso</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogMoveColumn</name>
    <message>
        <source>Move Column</source>
        <translation>Mover columna</translation>
    </message>
    <message>
        <source>← Left</source>
        <translation>← Izquierda</translation>
    </message>
    <message>
        <source>Right →</source>
        <translation>Derecha →</translation>
    </message>
    <message>
        <source>To avoid this dialog, drag column headings with the mouse.</source>
        <translation>Para evitar este diálogo, arrastre los encabezados de columna con el ratón.</translation>
    </message>
</context>
<context>
    <name>DialogMoveDates</name>
    <message>
        <source>Move Items&apos; Dates</source>
        <translation>Mover las fechas de los elementos</translation>
    </message>
    <message>
        <source>For all selected Items, move all dates forward or
backward:</source>
        <translation>En todos los elementos seleccionados, mover todas las fechas hacia delante o
hacia atrás:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>days to each date</source>
        <translation>días a cada fecha</translation>
    </message>
    <message>
        <source>(Negative numbers are permitted)</source>
        <translation>(Se permiten números negativos)</translation>
    </message>
    <message>
        <source>Count business days only</source>
        <translation>Contar solo días hábiles</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogMruManage</name>
    <message>
        <source>Manage Recent Files, Favorites and Startup</source>
        <translation>Administrar archivos recientes, favoritos e inicio</translation>
    </message>
    <message>
        <source>Recent &amp; Favorites</source>
        <translation>Recientes y favoritos</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Agregar...</translation>
    </message>
    <message>
        <source>Add to Recent</source>
        <translation>Agregar a recientes</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Agregar a favoritos</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Al iniciar</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Open last file</source>
        <translation>Abrir el último archivo</translation>
    </message>
    <message>
        <source>Restore all active files</source>
        <translation>Restaurar todos los archivos activos</translation>
    </message>
    <message>
        <source>Open selected files</source>
        <translation>Abrir los archivos seleccionados</translation>
    </message>
    <message>
        <source>Files that will open:</source>
        <translation>Archivos que se abrirán:</translation>
    </message>
    <message>
        <source>Files to open on startup:</source>
        <translation>Archivos que abrir al iniciar:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>Reordenar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>* Changes take effect on next startup</source>
        <translation>* Los cambios surten efecto en el próximo inicio</translation>
    </message>
    <message>
        <source>Add Startup File</source>
        <translation>Agregar archivo de inicio</translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation>(no hay archivos recientes)</translation>
    </message>
    <message>
        <source>(no active files saved yet)</source>
        <translation>(aún no se han guardado archivos activos)</translation>
    </message>
</context>
<context>
    <name>DialogNamedAlarm</name>
    <message>
        <source>Edit Named Alarm</source>
        <translation>Editar alarma con nombre</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Cambiar nombre:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Invoke Alarm at time of event</source>
        <translation>Activar la alarma a la hora del evento</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Additional Alarms before event:</source>
        <translation>Alarmas adicionales antes del evento:</translation>
    </message>
    <message>
        <source>Options &gt;&gt;</source>
        <translation>Opciones &gt;&gt;</translation>
    </message>
    <message>
        <source>Follow-Up Alarms after event:</source>
        <translation>Alarmas de seguimiento después del evento:</translation>
    </message>
    <message>
        <source>Dialog Message:</source>
        <translation>Mensaje del diálogo:</translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation>Reproducir sonido:</translation>
    </message>
    <message>
        <source>Launch Document/.Bat File:</source>
        <translation>Lanzar documento/archivo .bat:</translation>
    </message>
    <message>
        <source>Confirm Before Launch</source>
        <translation>Confirmar antes de lanzar</translation>
    </message>
    <message>
        <source>Options &lt;&lt;</source>
        <translation>Opciones &lt;&lt;</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Seleccionar archivo de sonido</translation>
    </message>
    <message>
        <source>Sound Files (*.wav *.mp3);;All Files (*)</source>
        <translation>Archivos de sonido (*.wav *.mp3);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>DialogNewGantt</name>
    <message>
        <source>Dk Red</source>
        <translation>Rojo osc.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Dk Blue</source>
        <translation>Azul osc.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Dk Green</source>
        <translation>Verde osc.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Dk Cyan</source>
        <translation>Cian osc.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Dk Magenta</source>
        <translation>Magenta osc.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dk Yellow</source>
        <translation>Amarillo osc.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Dk Gray</source>
        <translation>Gris osc.</translation>
    </message>
    <message>
        <source>Lt Gray</source>
        <translation>Gris cl.</translation>
    </message>
    <message>
        <source>Create New Gantt Column</source>
        <translation>Crear columna de Gantt nueva</translation>
    </message>
    <message>
        <source>Chart Range:</source>
        <translation>Intervalo del diagrama:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Choose folders which best describe start and end of each
Gantt bar:</source>
        <translation>Elija las carpetas que mejor describan el inicio y el fin de cada
barra de Gantt:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Bar Color:</source>
        <translation>Color de la barra:</translation>
    </message>
    <message>
        <source>Invalid Chart Range</source>
        <translation>Intervalo del diagrama no válido</translation>
    </message>
    <message>
        <source>Please enter a valid start and end date.</source>
        <translation>Introduzca una fecha de inicio y de fin válidas.</translation>
    </message>
    <message>
        <source>The end date must be later than the start date.

Start: %1
End: %2</source>
        <translation>La fecha de fin debe ser posterior a la fecha de inicio.

Inicio: %1
Fin: %2</translation>
    </message>
</context>
<context>
    <name>DialogNewLookup</name>
    <message>
        <source>New Lookup Column</source>
        <translation>Nueva columna de búsqueda</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;Encabezado:</translation>
    </message>
    <message>
        <source>Use &amp;self (items in this folder)</source>
        <translation>Usar la &amp;propia (elementos de esta carpeta)</translation>
    </message>
    <message>
        <source>Use &amp;other folder:</source>
        <translation>Usar &amp;otra carpeta:</translation>
    </message>
    <message>
        <source>One lookup value per line</source>
        <translation>Un valor de búsqueda por línea</translation>
    </message>
    <message>
        <source>Lookup values:</source>
        <translation>Valores de búsqueda:</translation>
    </message>
</context>
<context>
    <name>DialogNewNotepad</name>
    <message>
        <source>Notepads display the items from one or more folders.</source>
        <translation>Los blocs de notas muestran los elementos de una o varias carpetas.</translation>
    </message>
    <message>
        <source>Click on a folder to add to notepad:</source>
        <translation>Haga clic en una carpeta para agregarla al bloc de notas:</translation>
    </message>
    <message>
        <source>Folders in notepad:</source>
        <translation>Carpetas del bloc de notas:</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>Nuevo bloc de notas</translation>
    </message>
    <message>
        <source>&amp;Notepad Name:</source>
        <translation>&amp;Nombre del bloc de notas:</translation>
    </message>
    <message>
        <source>Outline &amp;Labels:</source>
        <translation>&amp;Etiquetas de esquema:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Op&amp;tions...</source>
        <translation>Op&amp;ciones...</translation>
    </message>
    <message>
        <source>New Notepad Options</source>
        <translation>Opciones del nuevo bloc de notas</translation>
    </message>
    <message>
        <source>Create a new folder called &quot;%1&quot;,
to store items typed into this notepad.</source>
        <translation>Crear una carpeta nueva llamada "%1",
para guardar los elementos escritos en este bloc de notas.</translation>
    </message>
    <message>
        <source>Display the items from existing folders in this notepad.</source>
        <translation>Mostrar en este bloc de notas los elementos de carpetas existentes.</translation>
    </message>
</context>
<context>
    <name>DialogNlpDate</name>
    <message>
        <source>Natural Date</source>
        <translation>Fecha en lenguaje natural</translation>
    </message>
    <message>
        <source>Type a date in natural language, e.g.:</source>
        <translation>Escriba una fecha en lenguaje natural, p. ej.:</translation>
    </message>
    <message>
        <source>e.g. Meeting with Bob next tuesday at 2pm</source>
        <translation>p. ej. Reunión con Bob el próximo martes a las 14:00</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>&amp;Navigate calendar to date</source>
        <translation>&amp;Navegar en el calendario hasta la fecha</translation>
    </message>
    <message>
        <source>&amp;Create appointment on date</source>
        <translation>&amp;Crear una cita en la fecha</translation>
    </message>
    <message>
        <source>(no date detected)</source>
        <translation>(no se detectó ninguna fecha)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>  •  Time: %1:%2</source>
        <translation>  •  Hora: %1:%2</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>Título: </translation>
    </message>
</context>
<context>
    <name>DialogOfficeColor</name>
    <message>
        <source>More Colors...</source>
        <translation>Más colores...</translation>
    </message>
    <message>
        <source>&amp;Colors:</source>
        <translation>&amp;Colores:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Color:</translation>
    </message>
    <message>
        <source>Color mo&amp;del:</source>
        <translation>&amp;Modelo de color:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>&amp;Blue:</source>
        <translation>&amp;Azul:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Click then drag on screen to pick a color</source>
        <translation>Haga clic y arrastre por la pantalla para tomar un color</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>H&amp;ue:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat.:</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>&amp;Lum.:</translation>
    </message>
    <message>
        <source>Picking... (ESC to cancel)</source>
        <translation>Tomando color... (Esc para cancelar)</translation>
    </message>
</context>
<context>
    <name>DialogOperationPicker</name>
    <message>
        <source>Insert Operation</source>
        <translation>Insertar operación</translation>
    </message>
    <message>
        <source>Search operations</source>
        <translation>Buscar operaciones</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>Todas las operaciones</translation>
    </message>
    <message>
        <source>Show advanced API operations</source>
        <translation>Mostrar operaciones avanzadas de la API</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Duration %1 hr %2 min</source>
        <translation>Duración %1 h %2 min</translation>
    </message>
    <message>
        <source>Duration %1 hours</source>
        <translation>Duración %1 horas</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Off (no dictionary)</source>
        <translation>Desactivada (sin diccionario)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Información sobre herramientas</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografía</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>PhoneBook</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Language *</source>
        <translation>Idioma *</translation>
    </message>
    <message>
        <source>On Startup *</source>
        <translation>Al iniciar *</translation>
    </message>
    <message>
        <source>Start minimized *</source>
        <translation>Iniciar minimizado *</translation>
    </message>
    <message>
        <source>System Tray</source>
        <translation>Bandeja del sistema</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Mostrar icono en la bandeja</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Cerrar a la bandeja</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>Modo USB</translation>
    </message>
    <message>
        <source>Installed Mode</source>
        <translation>Modo instalado</translation>
    </message>
    <message>
        <source>larkspan.ini detected in the application folder</source>
        <translation>Se detectó larkspan.ini en la carpeta de la aplicación</translation>
    </message>
    <message>
        <source>Settings are stored in:</source>
        <translation>La configuración se guarda en:</translation>
    </message>
    <message>
        <source>Open folder in Explorer</source>
        <translation>Abrir carpeta en el explorador</translation>
    </message>
    <message>
        <source>* requires restart</source>
        <translation>* requiere reiniciar</translation>
    </message>
    <message>
        <source>Backup on file close</source>
        <translation>Copia de seguridad al cerrar el archivo</translation>
    </message>
    <message>
        <source>Auto-backup every</source>
        <translation>Copia de seguridad automática cada</translation>
    </message>
    <message>
        <source>Auto-backup all files every …</source>
        <translation>Copia de seguridad automática de todos los archivos cada …</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>backup(s)</source>
        <translation>copia(s) de seguridad</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>The language&apos;s own date and time</source>
        <translation>La fecha y hora propias del idioma</translation>
    </message>
    <message>
        <source>Status bar date/time:</source>
        <translation>Fecha/hora de la barra de estado:</translation>
    </message>
    <message>
        <source>Lowercase (am/pm)</source>
        <translation>Minúsculas (am/pm)</translation>
    </message>
    <message>
        <source>Single letter (A/P)</source>
        <translation>Una sola letra (A/P)</translation>
    </message>
    <message>
        <source>Font Menu</source>
        <translation>Menú de fuentes</translation>
    </message>
    <message>
        <source>Arial, Times New Roman, Courier New</source>
        <translation>Arial, Times New Roman, Courier New</translation>
    </message>
    <message>
        <source>Default fonts:</source>
        <translation>Fuentes predeterminadas:</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Diálogos</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Restaurar todos</translation>
    </message>
    <message>
        <source>%1 dialog(s) suppressed</source>
        <translation>%1 diálogo(s) suprimido(s)</translation>
    </message>
    <message>
        <source>No suppressed dialogs</source>
        <translation>No hay diálogos suprimidos</translation>
    </message>
    <message>
        <source>Folder Tooltip</source>
        <translation>Información de carpeta</translation>
    </message>
    <message>
        <source>Notepad Tooltip</source>
        <translation>Información de bloc de notas</translation>
    </message>
    <message>
        <source>Follow Cursor Tooltip</source>
        <translation>Información que sigue al cursor</translation>
    </message>
    <message>
        <source>Calendar Tooltip</source>
        <translation>Información del calendario</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Tipo de carpeta</translation>
    </message>
    <message>
        <source>Folder Item Count</source>
        <translation>Número de elementos de la carpeta</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>Revisar la ortografía mientras se escribe</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Diccionario</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>No dictionary is available for Portuguese, Ukrainian, Japanese, Korean, Hebrew or Chinese. Spell checking is turned off for those.</source>
        <translation>No hay diccionario disponible para portugués, ucraniano, japonés, coreano, hebreo ni chino. La revisión ortográfica está desactivada para esos idiomas.</translation>
    </message>
    <message>
        <source>Script Security</source>
        <translation>Seguridad de los scripts</translation>
    </message>
    <message>
        <source>Allow scripts to launch external programs (lk.start)</source>
        <translation>Permitir que los scripts lancen programas externos (lk.start)</translation>
    </message>
    <message>
        <source>&lt;i&gt;When off, scripts that try to run a process via &lt;b&gt;lk.start(&quot;cmd&quot;)&lt;/b&gt; are blocked. Web links (http/https/mailto) and, when this is on, programs open only after you confirm each one.&lt;br&gt;Leave this &lt;b&gt;off&lt;/b&gt; unless you trust every script in every file you open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Si está desactivado, se bloquean los scripts que intentan ejecutar un proceso mediante &lt;b&gt;lk.start("cmd")&lt;/b&gt;. Los enlaces web (http/https/mailto) y, si está activado, los programas solo se abren después de que confirme cada uno.&lt;br&gt;Déjelo &lt;b&gt;desactivado&lt;/b&gt; salvo que confíe en todos los scripts de todos los archivos que abra.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Day Hours</source>
        <translation>Horas del día</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Festivos</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Opciones de visualización</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Mostrar números de semana</translation>
    </message>
    <message>
        <source>Show days/weeks/months left</source>
        <translation>Mostrar días/semanas/meses restantes</translation>
    </message>
    <message>
        <source>Show Zodiac signs</source>
        <translation>Mostrar signos del zodiaco</translation>
    </message>
    <message>
        <source>Show Chinese Calendar</source>
        <translation>Mostrar calendario chino</translation>
    </message>
    <message>
        <source>Show Chinese Zodiac</source>
        <translation>Mostrar zodiaco chino</translation>
    </message>
    <message>
        <source>Show Islamic calendar</source>
        <translation>Mostrar calendario islámico</translation>
    </message>
    <message>
        <source>Show Jewish calendar</source>
        <translation>Mostrar calendario judío</translation>
    </message>
    <message>
        <source>Show Japanese calendar</source>
        <translation>Mostrar calendario japonés</translation>
    </message>
    <message>
        <source>Start / End of Day</source>
        <translation>Inicio / fin del día</translation>
    </message>
    <message>
        <source>Start Hour:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Time slot:</source>
        <translation>Franja horaria:</translation>
    </message>
    <message>
        <source>Time Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>First Day of Week</source>
        <translation>Primer día de la semana</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Holiday Days (weekend highlighting)</source>
        <translation>Días festivos (resaltado de fin de semana)</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Ninguno)</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Religious Holidays</source>
        <translation>Festivos religiosos</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>Cristianos</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Ortodoxos</translation>
    </message>
    <message>
        <source>Jewish</source>
        <translation>Judíos</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>Islámicos</translation>
    </message>
    <message>
        <source>Hindu</source>
        <translation>Hindúes</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>Budistas</translation>
    </message>
    <message>
        <source>Shinto</source>
        <translation>Sintoístas</translation>
    </message>
    <message>
        <source>Sikh</source>
        <translation>Sijes</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Año:</translation>
    </message>
    <message>
        <source>No holiday engine.</source>
        <translation>No hay motor de festivos.</translation>
    </message>
    <message>
        <source>(no country)</source>
        <translation>(ningún país)</translation>
    </message>
    <message>
        <source>Holidays for %1 — %2
</source>
        <translation>Festivos de %1 — %2
</translation>
    </message>
    <message>
        <source>
%1 holidays total.
</source>
        <translation>
%1 festivos en total.
</translation>
    </message>
    <message>
        <source>(no holidays found)
</source>
        <translation>(no se encontraron festivos)
</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook search options have been moved to&lt;br&gt;&lt;b&gt;PhoneBook Search&lt;/b&gt; (the Options button beside Search for).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Las opciones de búsqueda de la agenda se han trasladado a&lt;br&gt;&lt;b&gt;Búsqueda en la agenda&lt;/b&gt; (el botón Opciones junto a Buscar).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook printing options have been moved to&lt;br&gt;&lt;b&gt;File &amp;gt; Print&lt;/b&gt; (when printing a PhoneBook view).&lt;/i&gt;</source>
        <translation>&lt;i&gt;Las opciones de impresión de la agenda se han trasladado a&lt;br&gt;&lt;b&gt;Archivo &amp;gt; Imprimir&lt;/b&gt; (al imprimir una vista de agenda).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Theme Colors</source>
        <translation>Colores del tema</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Toolbar Buttons:</source>
        <translation>Botones de la barra de herramientas:</translation>
    </message>
    <message>
        <source>Borders, Hover:</source>
        <translation>Bordes, al pasar el ratón:</translation>
    </message>
    <message>
        <source>Active/Selected:</source>
        <translation>Activo/seleccionado:</translation>
    </message>
    <message>
        <source>Tooltip Background:</source>
        <translation>Fondo de la información:</translation>
    </message>
    <message>
        <source>Editor (bg):</source>
        <translation>Editor (fondo):</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Disabled Text:</source>
        <translation>Texto desactivado:</translation>
    </message>
    <message>
        <source>Selection &amp; Chrome</source>
        <translation>Selección y marco</translation>
    </message>
    <message>
        <source>Selection (bg):</source>
        <translation>Selección (fondo):</translation>
    </message>
    <message>
        <source>Selection (font):</source>
        <translation>Selección (fuente):</translation>
    </message>
    <message>
        <source>Disabled Field (bg):</source>
        <translation>Campo desactivado (fondo):</translation>
    </message>
    <message>
        <source>Drag Bar (font):</source>
        <translation>Barra de arrastre (fuente):</translation>
    </message>
    <message>
        <source>Notepad Tab Colors</source>
        <translation>Colores de las pestañas de bloc de notas</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>Color 1:</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>Color 2:</translation>
    </message>
    <message>
        <source>Color 3:</source>
        <translation>Color 3:</translation>
    </message>
    <message>
        <source>Color 4:</source>
        <translation>Color 4:</translation>
    </message>
    <message>
        <source>Background (bg):</source>
        <translation>Fondo (fondo):</translation>
    </message>
    <message>
        <source>Day View (bg):</source>
        <translation>Vista de día (fondo):</translation>
    </message>
    <message>
        <source>Tickler (bg):</source>
        <translation>Recordatorio (fondo):</translation>
    </message>
    <message>
        <source>Week View (bg):</source>
        <translation>Vista de semana (fondo):</translation>
    </message>
    <message>
        <source>Month View (bg):</source>
        <translation>Vista de mes (fondo):</translation>
    </message>
    <message>
        <source>Today (bg):</source>
        <translation>Hoy (fondo):</translation>
    </message>
    <message>
        <source>Selected Day (bg):</source>
        <translation>Día seleccionado (fondo):</translation>
    </message>
    <message>
        <source>Days with Items (bg):</source>
        <translation>Días con elementos (fondo):</translation>
    </message>
    <message>
        <source>Out-of-month (bg):</source>
        <translation>Fuera del mes (fondo):</translation>
    </message>
    <message>
        <source>Weekend (bg):</source>
        <translation>Fin de semana (fondo):</translation>
    </message>
    <message>
        <source>Weekend (font):</source>
        <translation>Fin de semana (fuente):</translation>
    </message>
    <message>
        <source>Holiday (font):</source>
        <translation>Festivo (fuente):</translation>
    </message>
    <message>
        <source>Current Time Marker (font):</source>
        <translation>Marca de la hora actual (fuente):</translation>
    </message>
    <message>
        <source>Busy Bar (font):</source>
        <translation>Barra de ocupación (fuente):</translation>
    </message>
    <message>
        <source>On-the-Hour Line (font):</source>
        <translation>Línea de hora en punto (fuente):</translation>
    </message>
    <message>
        <source>Half-Hour Line (font):</source>
        <translation>Línea de media hora (fuente):</translation>
    </message>
    <message>
        <source>Untimed Appointment (font):</source>
        <translation>Cita sin hora (fuente):</translation>
    </message>
    <message>
        <source>Hebrew Calendar (font):</source>
        <translation>Calendario hebreo (fuente):</translation>
    </message>
    <message>
        <source>Islamic Calendar (font):</source>
        <translation>Calendario islámico (fuente):</translation>
    </message>
    <message>
        <source>Japanese Calendar (font):</source>
        <translation>Calendario japonés (fuente):</translation>
    </message>
    <message>
        <source>Month Sidebar Bar (font):</source>
        <translation>Barra lateral del mes (fuente):</translation>
    </message>
    <message>
        <source>PhoneBook (bg):</source>
        <translation>Agenda (fondo):</translation>
    </message>
    <message>
        <source>PhoneBook Card (bg):</source>
        <translation>Ficha de la agenda (fondo):</translation>
    </message>
    <message>
        <source>Outline / Grid</source>
        <translation>Esquema / cuadrícula</translation>
    </message>
    <message>
        <source>Outline (bg):</source>
        <translation>Esquema (fondo):</translation>
    </message>
    <message>
        <source>Folder Tree (bg):</source>
        <translation>Árbol de carpetas (fondo):</translation>
    </message>
    <message>
        <source>List Alternate Row (bg):</source>
        <translation>Fila alterna de lista (fondo):</translation>
    </message>
    <message>
        <source>Alert Icon (font):</source>
        <translation>Icono de aviso (fuente):</translation>
    </message>
    <message>
        <source>Marked Item Dot (font):</source>
        <translation>Punto de elemento marcado (fuente):</translation>
    </message>
    <message>
        <source>Label Separator (font):</source>
        <translation>Separador de etiqueta (fuente):</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fondo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground&lt;/b&gt;</source>
        <translation>&lt;b&gt;Primer plano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Reset All to Defaults</source>
        <translation>Restablecer todo a los valores predeterminados</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Elegir color</translation>
    </message>
</context>
<context>
    <name>DialogOutlineLabels</name>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Edit Outline Labels</source>
        <translation>Editar etiquetas de esquema</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefijo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufijo</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Estilo de fuente</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Sangría</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>Acumulativa</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;ninguno&gt;</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Sample item text</source>
        <translation>Texto de elemento de ejemplo</translation>
    </message>
    <message>
        <source>Apply this row to all levels</source>
        <translation>Aplicar esta fila a todos los niveles</translation>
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
        <translation>(predeterminado)</translation>
    </message>
    <message>
        <source>1. Project Kickoff</source>
        <translation>1. Inicio del proyecto</translation>
    </message>
    <message>
        <source>1.1. Goals and success metrics</source>
        <translation>1.1. Objetivos y métricas de éxito</translation>
    </message>
    <message>
        <source>1.1.1. Revenue target by Q4</source>
        <translation>1.1.1. Objetivo de ingresos para el 4.º trimestre</translation>
    </message>
    <message>
        <source>1.1.1.1. Regional breakdown</source>
        <translation>1.1.1.1. Desglose regional</translation>
    </message>
    <message>
        <source>1.1.1.1.1. North America</source>
        <translation>1.1.1.1.1. América del Norte</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1. United States</source>
        <translation>1.1.1.1.1.1. Estados Unidos</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1. West coast</source>
        <translation>1.1.1.1.1.1.1. Costa oeste</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1. San Francisco office</source>
        <translation>1.1.1.1.1.1.1.1. Oficina de San Francisco</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1.1. Team leads</source>
        <translation>1.1.1.1.1.1.1.1.1. Jefes de equipo</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>Estilos de esquema</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Level %1 Color</source>
        <translation>Color del nivel %1</translation>
    </message>
</context>
<context>
    <name>DialogPageSetup</name>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Carta, 8,5 x 11 pulg.</translation>
    </message>
    <message>
        <source>Legal, 8.5 x 14 in.</source>
        <translation>Legal, 8,5 x 14 pulg.</translation>
    </message>
    <message>
        <source>Tabloid, 11 x 17 in.</source>
        <translation>Tabloide, 11 x 17 pulg.</translation>
    </message>
    <message>
        <source>Ledger, 17 x 11 in.</source>
        <translation>Ledger, 17 x 11 pulg.</translation>
    </message>
    <message>
        <source>Statement, 5.5 x 8.5 in.</source>
        <translation>Statement, 5,5 x 8,5 pulg.</translation>
    </message>
    <message>
        <source>Executive, 7.25 x 10.5 in.</source>
        <translation>Ejecutivo, 7,25 x 10,5 pulg.</translation>
    </message>
    <message>
        <source>Half Letter, 5.5 x 8.5 in.</source>
        <translation>Media carta, 5,5 x 8,5 pulg.</translation>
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
        <translation>Sobre n.º 10, 4,125 x 9,5 pulg.</translation>
    </message>
    <message>
        <source>Envelope #9, 3.875 x 8.875 in.</source>
        <translation>Sobre n.º 9, 3,875 x 8,875 pulg.</translation>
    </message>
    <message>
        <source>Envelope DL, 110 x 220 mm</source>
        <translation>Sobre DL, 110 x 220 mm</translation>
    </message>
    <message>
        <source>Envelope C5, 162 x 229 mm</source>
        <translation>Sobre C5, 162 x 229 mm</translation>
    </message>
    <message>
        <source>Envelope Monarch, 3.875 x 7.5 in.</source>
        <translation>Sobre Monarch, 3,875 x 7,5 pulg.</translation>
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
        <translation>Folio, 8,5 x 13 pulg.</translation>
    </message>
    <message>
        <source>Quarto, 8 x 10 in.</source>
        <translation>Cuarto, 8 x 10 pulg.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>1 x 1 (Full page)</source>
        <translation>1 x 1 (página completa)</translation>
    </message>
    <message>
        <source>2 x 1 (2-up)</source>
        <translation>2 x 1 (2 por hoja)</translation>
    </message>
    <message>
        <source>Avery 5160/5260 (1x2⅝&quot;, 30/sht)</source>
        <translation>Avery 5160/5260 (1x2⅝", 30/hoja)</translation>
    </message>
    <message>
        <source>Avery 5161/5261 (1x4&quot;, 20/sht)</source>
        <translation>Avery 5161/5261 (1x4", 20/hoja)</translation>
    </message>
    <message>
        <source>Avery 5162/5262 (1⅓x4&quot;, 14/sht)</source>
        <translation>Avery 5162/5262 (1⅓x4", 14/hoja)</translation>
    </message>
    <message>
        <source>Avery 5163 Shipping (2x4&quot;, 10/sht)</source>
        <translation>Avery 5163 Envío (2x4", 10/hoja)</translation>
    </message>
    <message>
        <source>Avery 5164 Shipping (3⅓x4&quot;, 6/sht)</source>
        <translation>Avery 5164 Envío (3⅓x4", 6/hoja)</translation>
    </message>
    <message>
        <source>Avery 5267 Return (½x1¾&quot;, 80/sht)</source>
        <translation>Avery 5267 Remite (½x1¾", 80/hoja)</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Edit Settings For</source>
        <translation>Editar la configuración de</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Tamaño de página</translation>
    </message>
    <message>
        <source>Page margins</source>
        <translation>Márgenes de página</translation>
    </message>
    <message>
        <source>Print areas</source>
        <translation>Áreas de impresión</translation>
    </message>
    <message>
        <source>Envelope address positions</source>
        <translation>Posiciones de las direcciones en sobres</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Enable envelope addresses</source>
        <translation>Activar direcciones en sobres</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Ancho:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientación:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierdo:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecho:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinido:</translation>
    </message>
    <message>
        <source># Across:</source>
        <translation>N.º horizontal:</translation>
    </message>
    <message>
        <source># Down:</source>
        <translation>N.º vertical:</translation>
    </message>
    <message>
        <source>Col. spacing:</source>
        <translation>Espacio entre col.:</translation>
    </message>
    <message>
        <source>Row spacing:</source>
        <translation>Espacio entre filas:</translation>
    </message>
    <message>
        <source>Return Address:</source>
        <translation>Remitente:</translation>
    </message>
    <message>
        <source>    Offset from left:</source>
        <translation>    Desplazamiento desde la izquierda:</translation>
    </message>
    <message>
        <source>    Offset from top:</source>
        <translation>    Desplazamiento desde arriba:</translation>
    </message>
    <message>
        <source>Mailing Address:</source>
        <translation>Dirección postal:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Width: %1 in    Height: %2 in</source>
        <translation>Ancho: %1 pulg.    Alto: %2 pulg.</translation>
    </message>
    <message>
        <source>Paper width and height must be greater than zero.</source>
        <translation>El ancho y el alto del papel deben ser mayores que cero.</translation>
    </message>
    <message>
        <source>Margins cannot be negative.</source>
        <translation>Los márgenes no pueden ser negativos.</translation>
    </message>
    <message>
        <source>Left + right margins must be less than the paper width.</source>
        <translation>Los márgenes izquierdo + derecho deben ser menores que el ancho del papel.</translation>
    </message>
    <message>
        <source>Top + bottom margins must be less than the paper height.</source>
        <translation>Los márgenes superior + inferior deben ser menores que el alto del papel.</translation>
    </message>
    <message>
        <source>Label spacing cannot be negative.</source>
        <translation>El espaciado de etiquetas no puede ser negativo.</translation>
    </message>
    <message>
        <source>Please enter a name for the page setup.</source>
        <translation>Introduzca un nombre para la configuración de página.</translation>
    </message>
    <message>
        <source>No printer. Please set up a printer prior to printing a test page.</source>
        <translation>No hay impresora. Configure una impresora antes de imprimir una página de prueba.</translation>
    </message>
    <message>
        <source>Test page sent to %1.</source>
        <translation>Página de prueba enviada a %1.</translation>
    </message>
    <message>
        <source>Could not print the test page on %1.</source>
        <translation>No se pudo imprimir la página de prueba en %1.</translation>
    </message>
</context>
<context>
    <name>DialogPasteSpecial</name>
    <message>
        <source>Normal Paste</source>
        <translation>Pegado normal</translation>
    </message>
    <message>
        <source>As Single Item Block</source>
        <translation>Como un único bloque de elemento</translation>
    </message>
    <message>
        <source>With Column Values (TSV)</source>
        <translation>Con valores de columna (TSV)</translation>
    </message>
    <message>
        <source>RTF Text</source>
        <translation>Texto RTF</translation>
    </message>
    <message>
        <source>RTF Text with Outline</source>
        <translation>Texto RTF con esquema</translation>
    </message>
    <message>
        <source>Markdown Text</source>
        <translation>Texto Markdown</translation>
    </message>
    <message>
        <source>Markdown Text with Outline</source>
        <translation>Texto Markdown con esquema</translation>
    </message>
    <message>
        <source>OPML Outline</source>
        <translation>Esquema OPML</translation>
    </message>
    <message>
        <source>OPML with Hierarchy</source>
        <translation>OPML con jerarquía</translation>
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
        <translation>Texto sin formato</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Pegado especial</translation>
    </message>
    <message>
        <source>Paste as:</source>
        <translation>Pegar como:</translation>
    </message>
    <message>
        <source>Available formats: %1</source>
        <translation>Formatos disponibles: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogPhoneDial</name>
    <message>
        <source>Dial / Send — %1</source>
        <translation>Marcar / enviar — %1</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Dial (tel://)</source>
        <translation>Llamar (tel://)</translation>
    </message>
    <message>
        <source>Open default phone app via tel:// URI</source>
        <translation>Abrir la aplicación de teléfono predeterminada mediante el URI tel://</translation>
    </message>
    <message>
        <source>Send SMS (sms://)</source>
        <translation>Enviar SMS (sms://)</translation>
    </message>
    <message>
        <source>Open default SMS app via sms:// URI</source>
        <translation>Abrir la aplicación de SMS predeterminada mediante el URI sms://</translation>
    </message>
    <message>
        <source>Send via Twilio...</source>
        <translation>Enviar mediante Twilio...</translation>
    </message>
    <message>
        <source>Send SMS via Twilio API (requires config)</source>
        <translation>Enviar SMS mediante la API de Twilio (requiere configuración)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar al portapapeles</translation>
    </message>
    <message>
        <source>Copy number to clipboard</source>
        <translation>Copiar el número al portapapeles</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Twilio SMS</source>
        <translation>SMS de Twilio</translation>
    </message>
    <message>
        <source>Message to %1 (%2):</source>
        <translation>Mensaje para %1 (%2):</translation>
    </message>
    <message>
        <source>Twilio SMS requires API keys — configure in Tools &gt; Options &gt; Online APIs</source>
        <translation>Los SMS de Twilio requieren claves de API — configúrelas en Herramientas &gt; Opciones &gt; API en línea</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>Copiado: %1</translation>
    </message>
</context>
<context>
    <name>DialogPhoneTimeLog</name>
    <message>
        <source>Phone / Time Log</source>
        <translation>Registro de llamadas / tiempo</translation>
    </message>
    <message>
        <source>Show Phone / Time Log Entries</source>
        <translation>Mostrar entradas del registro de llamadas / tiempo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogPopupPicker</name>
    <message>
        <source>Select Value</source>
        <translation>Seleccionar valor</translation>
    </message>
</context>
<context>
    <name>DialogPrint</name>
    <message>
        <source>Print Notepad</source>
        <translation>Imprimir bloc de notas</translation>
    </message>
    <message>
        <source>Print Calendar View</source>
        <translation>Imprimir vista de calendario</translation>
    </message>
    <message>
        <source>Print PhoneBook View</source>
        <translation>Imprimir vista de agenda</translation>
    </message>
    <message>
        <source>&lt;no printers available&gt;</source>
        <translation>&lt;no hay impresoras disponibles&gt;</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impresora:</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>Configurar...</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Day at a Glance</source>
        <translation>El día de un vistazo</translation>
    </message>
    <message>
        <source>Week at a Glance</source>
        <translation>La semana de un vistazo</translation>
    </message>
    <message>
        <source>Month at a Glance</source>
        <translation>El mes de un vistazo</translation>
    </message>
    <message>
        <source>Year at a Glance</source>
        <translation>El año de un vistazo</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Header/Footer...</source>
        <translation>Encabezado/pie...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fuente...</translation>
    </message>
    <message>
        <source>Notes/Columns...</source>
        <translation>Notas/columnas...</translation>
    </message>
    <message>
        <source>2-Sided</source>
        <translation>Doble cara</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Orden inverso</translation>
    </message>
    <message>
        <source>Multi-Copy</source>
        <translation>Varias copias</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Copias:</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>Exportar &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>Intervalo de fechas</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>Appointments &amp;&amp; Ticklers</source>
        <translation>Citas y recordatorios</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Citas</translation>
    </message>
    <message>
        <source>Ticklers</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Print Group Calendar In Summary</source>
        <translation>Imprimir el calendario de grupo en resumen</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Print All Items</source>
        <translation>Imprimir todos los elementos</translation>
    </message>
    <message>
        <source>Print Selected Items &amp;&amp; Subs Only</source>
        <translation>Imprimir solo los elementos seleccionados y sus subelementos</translation>
    </message>
    <message>
        <source>Item Options:</source>
        <translation>Opciones de elementos:</translation>
    </message>
    <message>
        <source>Print Items Only to Level:</source>
        <translation>Imprimir elementos solo hasta el nivel:</translation>
    </message>
    <message>
        <source>Skip Hidden Sub Items</source>
        <translation>Omitir subelementos ocultos</translation>
    </message>
    <message>
        <source>Print Item Icons</source>
        <translation>Imprimir iconos de elementos</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Print Columns</source>
        <translation>Imprimir columnas</translation>
    </message>
    <message>
        <source>Skip Minimized Columns</source>
        <translation>Omitir columnas minimizadas</translation>
    </message>
    <message>
        <source>Custom Columns:</source>
        <translation>Columnas personalizadas:</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>Columnas...</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Entire PhoneBook</source>
        <translation>Toda la agenda</translation>
    </message>
    <message>
        <source>All Items Currently In This View</source>
        <translation>Todos los elementos que hay en esta vista</translation>
    </message>
    <message>
        <source>Selected Items Only</source>
        <translation>Solo los elementos seleccionados</translation>
    </message>
    <message>
        <source>View&apos;s Sort</source>
        <translation>Orden de la vista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>One Name Per Print Area</source>
        <translation>Un nombre por área de impresión</translation>
    </message>
    <message>
        <source>Names and Addresses Only</source>
        <translation>Solo nombres y direcciones</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Todos los campos</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>Estilo:</translation>
    </message>
    <message>
        <source>Address Printing</source>
        <translation>Impresión de direcciones</translation>
    </message>
    <message>
        <source>New page at start of each letter</source>
        <translation>Página nueva al comienzo de cada letra</translation>
    </message>
    <message>
        <source>Switch &quot;Lastname, Firstname&quot; to &quot;Firstname Lastname&quot;</source>
        <translation>Cambiar "Apellido, Nombre" por "Nombre Apellido"</translation>
    </message>
    <message>
        <source>Print both Home and Business addresses</source>
        <translation>Imprimir las direcciones particular y del trabajo</translation>
    </message>
    <message>
        <source>Print Outline Notes</source>
        <translation>Imprimir notas de esquema</translation>
    </message>
    <message>
        <source>Manage Custom Labels...</source>
        <translation>Administrar etiquetas personalizadas...</translation>
    </message>
    <message>
        <source>Return Address...</source>
        <translation>Remitente...</translation>
    </message>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Carta, 8,5 x 11 pulg.</translation>
    </message>
    <message>
        <source>Could not save the print settings to %1.</source>
        <translation>No se pudo guardar la configuración de impresión en %1.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Custom Label Settings</source>
        <translation>Configuración de etiquetas personalizadas</translation>
    </message>
    <message>
        <source>Label Width (mm):</source>
        <translation>Ancho de etiqueta (mm):</translation>
    </message>
    <message>
        <source>Label Height (mm):</source>
        <translation>Alto de etiqueta (mm):</translation>
    </message>
    <message>
        <source>Select Columns to Print</source>
        <translation>Seleccionar columnas que imprimir</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Return address (for envelope/label printing):</source>
        <translation>Dirección del remitente (para imprimir sobres/etiquetas):</translation>
    </message>
</context>
<context>
    <name>DialogQueryByForm</name>
    <message>
        <source>Query By Form</source>
        <translation>Consulta con formulario</translation>
    </message>
    <message>
        <source>Search every field for...</source>
        <translation>Buscar en todos los campos...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Every Field</source>
        <translation>&amp;Todos los campos</translation>
    </message>
    <message>
        <source>A&amp;ny Field</source>
        <translation>&amp;Cualquier campo</translation>
    </message>
    <message>
        <source>Must Match:</source>
        <translation>Debe coincidir:</translation>
    </message>
    <message>
        <source>&amp;Begins With</source>
        <translation>&amp;Empieza por</translation>
    </message>
    <message>
        <source>&amp;Contains</source>
        <translation>C&amp;ontiene</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;Nombre de pila</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>N&amp;otas</translation>
    </message>
    <message>
        <source>Last name and...</source>
        <translation>Apellido y...</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>Nombre (Apellido, Nombre)</translation>
    </message>
</context>
<context>
    <name>DialogRecover</name>
    <message>
        <source>Recover Database</source>
        <translation>Recuperar base de datos</translation>
    </message>
    <message>
        <source>This process will recover data from a Larkspan file that has been damaged. It will not be possible to recover all the data.</source>
        <translation>Este proceso recupera datos de un archivo de Larkspan dañado. No será posible recuperar todos los datos.</translation>
    </message>
    <message>
        <source>Recover contents of an actively open file</source>
        <translation>Recuperar el contenido de un archivo abierto</translation>
    </message>
    <message>
        <source>Recover contents of a file on disk</source>
        <translation>Recuperar el contenido de un archivo del disco</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Dump to &amp;CSV...</source>
        <translation>Volcar a &amp;CSV...</translation>
    </message>
</context>
<context>
    <name>DialogRecurrence</name>
    <message>
        <source>Repeats on the %1 %2 of each month</source>
        <translation>Se repite el %1 %2 de cada mes</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>Patrón de repetición</translation>
    </message>
    <message>
        <source>Recurrence Type</source>
        <translation>Tipo de repetición</translation>
    </message>
    <message>
        <source>&amp;None (one-time)</source>
        <translation>&amp;Ninguna (una sola vez)</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Diaria</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Semanal</translation>
    </message>
    <message>
        <source>Monthly (by &amp;date)</source>
        <translation>Mensual (por &amp;fecha)</translation>
    </message>
    <message>
        <source>Monthly (by wee&amp;kday)</source>
        <translation>Mensual (por día de la se&amp;mana)</translation>
    </message>
    <message>
        <source>Monthly (&amp;business day)</source>
        <translation>Mensual (día &amp;hábil)</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Anual</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>día(s)</translation>
    </message>
    <message>
        <source>Range of Recurrence</source>
        <translation>Intervalo de repetición</translation>
    </message>
    <message>
        <source>No e&amp;nd date</source>
        <translation>Sin fecha de &amp;fin</translation>
    </message>
    <message>
        <source>End &amp;by:</source>
        <translation>&amp;Termina el:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>semana(s)</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>mes(es)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>año(s)</translation>
    </message>
    <message>
        <source>Choose at least one day of the week.</source>
        <translation>Elija al menos un día de la semana.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>La repetición debe terminar después de la primera cita.</translation>
    </message>
</context>
<context>
    <name>DialogRelPicker</name>
    <message>
        <source>Select Item</source>
        <translation>Seleccionar elemento</translation>
    </message>
    <message>
        <source>Select Items</source>
        <translation>Seleccionar elementos</translation>
    </message>
    <message>
        <source>Select Linked Items</source>
        <translation>Seleccionar elementos vinculados</translation>
    </message>
</context>
<context>
    <name>DialogRenameBookmark</name>
    <message>
        <source>Input &amp;name:</source>
        <translation>Escriba el &amp;nombre:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogRenameFolder</name>
    <message>
        <source>Rename Folder</source>
        <translation>Cambiar nombre de carpeta</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nombre de la carpeta:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogReviewAlarms</name>
    <message>
        <source>Review Alarms</source>
        <translation>Revisar alarmas</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Named Alarm</source>
        <translation>Alarma con nombre</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>&amp;Ir al elemento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>(unknown item %1)</source>
        <translation>(elemento desconocido %1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Disparada</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>(custom)</source>
        <translation>(personalizada)</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(eliminado)</translation>
    </message>
    <message>
        <source>Edit Alarm</source>
        <translation>Editar alarma</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Activación:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Could not save the alarm.</source>
        <translation>No se pudo guardar la alarma.</translation>
    </message>
    <message>
        <source>Delete this alarm?</source>
        <translation>¿Eliminar esta alarma?</translation>
    </message>
    <message>
        <source>Delete %1 alarms?</source>
        <translation>¿Eliminar %1 alarmas?</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Eliminar alarma</translation>
    </message>
    <message>
        <source>Could not delete alarms from this file.</source>
        <translation>No se pudieron eliminar alarmas de este archivo.</translation>
    </message>
</context>
<context>
    <name>DialogRuleBuilder</name>
    <message>
        <source>Rule Builder</source>
        <translation>Generador de reglas</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Insertar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Subi&amp;r</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>(select a step)</source>
        <translation>(seleccione un paso)</translation>
    </message>
    <message>
        <source>Live Lua Preview</source>
        <translation>Vista previa de Lua en directo</translation>
    </message>
    <message>
        <source>(no parameters)</source>
        <translation>(sin parámetros)</translation>
    </message>
    <message>
        <source>Rule Builder: %1</source>
        <translation>Generador de reglas: %1</translation>
    </message>
    <message>
        <source>The visual builder cannot show all of this script exactly. If you press OK there, the script is rewritten from its steps and the parts it cannot show change or are lost. Open it anyway?</source>
        <translation>El generador visual no puede mostrar todo este script con exactitud. Si pulsa Aceptar allí, el script se reescribe a partir de sus pasos y las partes que no puede mostrar cambian o se pierden. ¿Abrirlo de todos modos?</translation>
    </message>
</context>
<context>
    <name>DialogShortcutSearch</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Search commands...</source>
        <translation>Buscar comandos...</translation>
    </message>
    <message>
        <source>Enter a &amp;string to search for:</source>
        <translation>Escriba un &amp;texto que buscar:</translation>
    </message>
    <message>
        <source>Use &amp;case sensitive search</source>
        <translation>Distinguir &amp;mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>DialogShowLevels</name>
    <message>
        <source>Show Levels</source>
        <translation>Mostrar niveles</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>Para:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>Unselected Only</source>
        <translation>Solo los no seleccionados</translation>
    </message>
</context>
<context>
    <name>DialogShowRelatedDates</name>
    <message>
        <source>Related Dates</source>
        <translation>Fechas relacionadas</translation>
    </message>
    <message>
        <source>Dates related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Fechas relacionadas con: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Agregar...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>No se pudo guardar la fecha relacionada.</translation>
    </message>
    <message>
        <source>The related date could not be deleted.</source>
        <translation>No se pudo eliminar la fecha relacionada.</translation>
    </message>
</context>
<context>
    <name>DialogSortItems</name>
    <message>
        <source>Sort Items</source>
        <translation>Ordenar elementos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>&amp;Entire view</source>
        <translation>&amp;Toda la vista</translation>
    </message>
    <message>
        <source>&amp;Sub-items of selected items or folders</source>
        <translation>&amp;Subelementos de los elementos o carpetas seleccionados</translation>
    </message>
    <message>
        <source>Sort key &amp;1:</source>
        <translation>Criterio de orden &amp;1:</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Sort key &amp;2:</source>
        <translation>Criterio de orden &amp;2:</translation>
    </message>
    <message>
        <source>Quickly sort a column with Sort Up and Sort Down in the column shortcut menu; click the right mouse button in a column cell.</source>
        <translation>Ordene rápidamente una columna con Orden ascendente y Orden descendente en el menú contextual de la columna; haga clic con el botón derecho en una celda de la columna.</translation>
    </message>
    <message>
        <source>&lt;Item Text&gt;</source>
        <translation>&lt;Texto del elemento&gt;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
</context>
<context>
    <name>DialogSpellCheck</name>
    <message>
        <source>Spell Check</source>
        <translation>Revisión ortográfica</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>No está en el diccionario:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Sugerencias:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Cambiar</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>Cambiar &amp;todas</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Omitir</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Omitir t&amp;odas</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>&amp;Agregar al diccionario</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Word %1 of %2</source>
        <translation>Palabra %1 de %2</translation>
    </message>
    <message>
        <source>Spell check complete — no misspelt words found in %1 items.</source>
        <translation>Revisión ortográfica terminada — no se encontraron palabras mal escritas en %1 elementos.</translation>
    </message>
</context>
<context>
    <name>DialogStringInput</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Templates are stored in: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Las plantillas se guardan en: &lt;a href="%1"&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The starter templates could not be written here; the folder was left as it was.
%1</source>
        <translation>No se pudieron escribir aquí las plantillas iniciales; la carpeta se dejó como estaba.
%1</translation>
    </message>
    <message>
        <source>&amp;New From Template</source>
        <translation>&amp;Nuevo a partir de plantilla</translation>
    </message>
    <message>
        <source>Copy selected template to a new file and open it</source>
        <translation>Copiar la plantilla seleccionada en un archivo nuevo y abrirlo</translation>
    </message>
    <message>
        <source>&amp;Open Template</source>
        <translation>&amp;Abrir plantilla</translation>
    </message>
    <message>
        <source>Open the template file directly for editing</source>
        <translation>Abrir directamente el archivo de plantilla para editarlo</translation>
    </message>
    <message>
        <source>&amp;Save Current As Template</source>
        <translation>&amp;Guardar el actual como plantilla</translation>
    </message>
    <message>
        <source>Save the current file as a template</source>
        <translation>Guardar el archivo actual como plantilla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1
Size: %2 KB
Modified: %3</source>
        <translation>%1
Tamaño: %2 KB
Modificado: %3</translation>
    </message>
    <message>
        <source>(No templates found — copy .lkb files here)</source>
        <translation>(No se encontraron plantillas — copie aquí archivos .lkb)</translation>
    </message>
    <message>
        <source>Create New File From Template</source>
        <translation>Crear archivo nuevo a partir de plantilla</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>El archivo ya está abierto en esa ruta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to copy template.</source>
        <translation>No se pudo copiar la plantilla.</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Guardar como plantilla</translation>
    </message>
    <message>
        <source>Failed to save template.</source>
        <translation>No se pudo guardar la plantilla.</translation>
    </message>
    <message>
        <source>Template saved: %1</source>
        <translation>Plantilla guardada: %1</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Eliminar plantilla</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>¿Eliminar la plantilla "%1"?</translation>
    </message>
</context>
<context>
    <name>DialogTestDatabase</name>
    <message>
        <source>Running integrity check...</source>
        <translation>Ejecutando la comprobación de integridad...</translation>
    </message>
    <message>
        <source>Running foreign key check...</source>
        <translation>Ejecutando la comprobación de claves externas...</translation>
    </message>
    <message>
        <source>  FK violation: %1 rowid %2 -&gt; %3</source>
        <translation>  Infracción de clave externa: %1 rowid %2 -&gt; %3</translation>
    </message>
    <message>
        <source>  No foreign key violations.</source>
        <translation>  No hay infracciones de claves externas.</translation>
    </message>
    <message>
        <source>Table summary:</source>
        <translation>Resumen de tablas:</translation>
    </message>
    <message>
        <source>File size: %1 KB</source>
        <translation>Tamaño del archivo: %1 KB</translation>
    </message>
    <message>
        <source>Tables: %1, Indexes: %2</source>
        <translation>Tablas: %1, índices: %2</translation>
    </message>
    <message>
        <source>Database is healthy.</source>
        <translation>La base de datos está en buen estado.</translation>
    </message>
    <message>
        <source>Database has issues -- see above.</source>
        <translation>La base de datos tiene problemas -- vea arriba.</translation>
    </message>
    <message>
        <source>Test Database</source>
        <translation>Comprobar base de datos</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultados de la comprobación</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Run Tests</source>
        <translation>&amp;Ejecutar comprobaciones</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>DialogTimeExpenses</name>
    <message>
        <source>Calculate Time and Expense Billing</source>
        <translation>Calcular la facturación de tiempo y gastos</translation>
    </message>
    <message>
        <source>Calculate expense totals for:</source>
        <translation>Calcular los totales de gastos para:</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>Todos los elementos de la vista</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>Solo los elementos seleccionados</translation>
    </message>
    <message>
        <source>Items matching:</source>
        <translation>Elementos que cumplan:</translation>
    </message>
    <message>
        <source>Date Range:</source>
        <translation>Intervalo de fechas:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Billing Code:</source>
        <translation>Código de facturación:</translation>
    </message>
    <message>
        <source>Expense Type:</source>
        <translation>Tipo de gasto:</translation>
    </message>
    <message>
        <source>Default Hourly Rate: *</source>
        <translation>Tarifa por hora predeterminada: *</translation>
    </message>
    <message>
        <source>(* required — used for any item that doesn&apos;t have a rate in the view)</source>
        <translation>(* obligatorio — se usa para cualquier elemento que no tenga tarifa en la vista)</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>Agregar una línea de "Totales" a la vista (p. ej., para imprimir)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(Puede eliminar este elemento en cualquier momento)</translation>
    </message>
    <message>
        <source>To enter expenses you can:</source>
        <translation>Para introducir gastos puede:</translation>
    </message>
    <message>
        <source>- Enter them directly in this view;</source>
        <translation>- Introducirlos directamente en esta vista;</translation>
    </message>
    <message>
        <source>- Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;</source>
        <translation>- O elegir "Gasto" con el comando Agregar elemento con formulario del menú Herramientas;</translation>
    </message>
    <message>
        <source>- Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>- O indicar gastos por hora para cualquier registro de llamadas o cita seleccionándolo y eligiendo el comando Ver elemento con formulario del menú Herramientas.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogTimeLogger</name>
    <message>
        <source>Time Logger</source>
        <translation>Registro de tiempo</translation>
    </message>
    <message>
        <source>Add Logged Item</source>
        <translation>Agregar elemento registrado</translation>
    </message>
    <message>
        <source>below selected item</source>
        <translation>debajo del elemento seleccionado</translation>
    </message>
    <message>
        <source>to Time &amp;&amp; Expenses view</source>
        <translation>en la vista de tiempo y gastos</translation>
    </message>
    <message>
        <source>to both</source>
        <translation>en ambos</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Comenzar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>Configurar la facturación de tiempo y gastos</translation>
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
        <translation>Larkspan agregará ahora una vista de tiempo y gastos a este archivo.

Para introducir gastos puede:

  • Introducirlos directamente en esta vista;

  • O elegir "Gasto" con el comando Agregar elemento
     con formulario del menú Herramientas;

  • O indicar gastos por hora para cualquier registro de llamadas
     o cita seleccionándolo y eligiendo el
     comando Ver elemento con formulario del menú Herramientas.</translation>
    </message>
    <message>
        <source>(no item selected)</source>
        <translation>(ningún elemento seleccionado)</translation>
    </message>
    <message>
        <source>Timer running...</source>
        <translation>Cronómetro en marcha...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
</context>
<context>
    <name>DialogToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Toolbar &amp;Rows:</source>
        <translation>&amp;Filas de la barra de herramientas:</translation>
    </message>
    <message>
        <source>No Toolbar</source>
        <translation>Sin barra de herramientas</translation>
    </message>
    <message>
        <source>1 Row</source>
        <translation>1 fila</translation>
    </message>
    <message>
        <source>2 Rows</source>
        <translation>2 filas</translation>
    </message>
    <message>
        <source>3 Rows</source>
        <translation>3 filas</translation>
    </message>
    <message>
        <source>4 Rows</source>
        <translation>4 filas</translation>
    </message>
    <message>
        <source>&amp;View Rows:</source>
        <translation>Filas de &amp;vista:</translation>
    </message>
    <message>
        <source>&amp;Show large buttons with captions</source>
        <translation>&amp;Mostrar botones grandes con rótulos</translation>
    </message>
    <message>
        <source>Align Toolbar</source>
        <translation>Alinear la barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Izquierda</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>C&amp;entro</translation>
    </message>
    <message>
        <source>R&amp;ight</source>
        <translation>&amp;Derecha</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogTransparency</name>
    <message>
        <source>Window Transparency</source>
        <translation>Transparencia de la ventana</translation>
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
        <translation>Alfa:</translation>
    </message>
</context>
<context>
    <name>DialogUsage</name>
    <message>
        <source>Usage</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Core Data</source>
        <translation>Datos principales</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
    <message>
        <source>Folders (total)</source>
        <translation>Carpetas (total)</translation>
    </message>
    <message>
        <source>  Checkmark</source>
        <translation>  Casilla</translation>
    </message>
    <message>
        <source>  Date</source>
        <translation>  Fecha</translation>
    </message>
    <message>
        <source>  Number</source>
        <translation>  Número</translation>
    </message>
    <message>
        <source>  Text</source>
        <translation>  Texto</translation>
    </message>
    <message>
        <source>  Pop-Up</source>
        <translation>  Lista desplegable</translation>
    </message>
    <message>
        <source>  Lookup</source>
        <translation>  Búsqueda</translation>
    </message>
    <message>
        <source>Item-Folder Values</source>
        <translation>Valores elemento-carpeta</translation>
    </message>
    <message>
        <source>Folder-Item Memberships</source>
        <translation>Pertenencias carpeta-elemento</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Vistas</translation>
    </message>
    <message>
        <source>Notepads</source>
        <translation>Blocs de notas</translation>
    </message>
    <message>
        <source>Notepad Columns</source>
        <translation>Columnas de bloc de notas</translation>
    </message>
    <message>
        <source>Notepad Folders</source>
        <translation>Carpetas de bloc de notas</translation>
    </message>
    <message>
        <source>TLI Items</source>
        <translation>Elementos de nivel superior</translation>
    </message>
    <message>
        <source>Pop-Up Choices</source>
        <translation>Opciones de listas desplegables</translation>
    </message>
    <message>
        <source>Pop-Up Folders</source>
        <translation>Carpetas de lista desplegable</translation>
    </message>
    <message>
        <source>Total Choices</source>
        <translation>Total de opciones</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format Runs</source>
        <translation>Tramos de formato</translation>
    </message>
    <message>
        <source>Touch-Ups</source>
        <translation>Retoques</translation>
    </message>
    <message>
        <source>Outline Label Sets</source>
        <translation>Juegos de etiquetas de esquema</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>Etiquetas de esquema</translation>
    </message>
    <message>
        <source>Filters &amp; Rules</source>
        <translation>Filtros y reglas</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Filter Conditions</source>
        <translation>Condiciones de filtro</translation>
    </message>
    <message>
        <source>Folder Rules</source>
        <translation>Reglas de carpeta</translation>
    </message>
    <message>
        <source>Global Rules</source>
        <translation>Reglas globales</translation>
    </message>
    <message>
        <source>Alarms &amp; Forms</source>
        <translation>Alarmas y formularios</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>Alarmas con nombre</translation>
    </message>
    <message>
        <source>Item Alarms</source>
        <translation>Alarmas de elementos</translation>
    </message>
    <message>
        <source>Phone Forms</source>
        <translation>Formularios de la agenda</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Item Dependencies</source>
        <translation>Dependencias de elementos</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propiedades del archivo</translation>
    </message>
</context>
<context>
    <name>EcoImportLoader</name>
    <message>
        <source>No document</source>
        <translation>No hay documento</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>Se canceló la importación.</translation>
    </message>
    <message>
        <source>Could not persist imported alarms</source>
        <translation>No se pudieron guardar las alarmas importadas</translation>
    </message>
    <message>
        <source>Could not write the imported data: %1</source>
        <translation>No se pudieron escribir los datos importados: %1</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; is number %2 in the Ecco file, a number Larkspan documents keep for themselves; it was imported as folder %3, with its values and everything that names it.</source>
        <translation>La carpeta "%1" tiene el número %2 en el archivo de Ecco, un número que los documentos de Larkspan reservan para sí mismos; se importó como carpeta %3, con sus valores y todo lo que la nombra.</translation>
    </message>
    <message>
        <source>Imported alarm %1</source>
        <translation>Alarma %1 importada</translation>
    </message>
    <message>
        <source>Item %1 references missing alarm %2; reference retained</source>
        <translation>El elemento %1 hace referencia a la alarma inexistente %2; se conservó la referencia</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has no valid event time; reference retained</source>
        <translation>La alarma %2 del elemento %1 no tiene una hora de evento válida; se conservó la referencia</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has an invalid other-days time</source>
        <translation>La alarma %2 del elemento %1 tiene una hora de otros días no válida</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2.</source>
        <translation>Filtro "%1": %2.</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2 condition(s) use a comparison value that cannot be represented (a date relative to today, or a numeric value); the value was left blank and needs to be re-entered.</source>
        <translation>Filtro "%1": %2 condición(es) usan un valor de comparación que no se puede representar (una fecha relativa a hoy o un valor numérico); el valor se dejó en blanco y hay que volver a introducirlo.</translation>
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
        <translation>No hay ningún documento abierto.</translation>
    </message>
    <message>
        <source>To make a new document, choose %1</source>
        <translation>Para crear un documento nuevo, elija %1</translation>
    </message>
    <message>
        <source>To begin from one of the starter templates, choose %1</source>
        <translation>Para empezar a partir de una de las plantillas iniciales, elija %1</translation>
    </message>
    <message>
        <source>To open a document you have, choose %1</source>
        <translation>Para abrir un documento que ya tiene, elija %1</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Export as Markdown</source>
        <translation>Exportar como Markdown</translation>
    </message>
    <message>
        <source>Markdown (*.md);;All Files (*)</source>
        <translation>Markdown (*.md);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Exported markdown to %1</source>
        <translation>Markdown exportado a %1</translation>
    </message>
    <message>
        <source>Markdown export failed</source>
        <translation>Falló la exportación a Markdown</translation>
    </message>
    <message>
        <source>Export as iCalendar</source>
        <translation>Exportar como iCalendar</translation>
    </message>
    <message>
        <source>iCalendar (*.ics);;All Files (*)</source>
        <translation>iCalendar (*.ics);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Exported calendar to %1</source>
        <translation>Calendario exportado a %1</translation>
    </message>
    <message>
        <source>iCalendar export failed</source>
        <translation>Falló la exportación a iCalendar</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>No hay ningún elemento seleccionado.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Error de exportación</translation>
    </message>
    <message>
        <source>Cannot open file for writing:
%1</source>
        <translation>No se puede abrir el archivo para escribir:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>No se puede escribir el archivo:
%1

Un archivo anterior con ese nombre se deja como estaba.</translation>
    </message>
    <message>
        <source>Exported %1 items to %2</source>
        <translation>%1 elementos exportados a %2</translation>
    </message>
</context>
<context>
    <name>FilterLine</name>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
    <message>
        <source>Does Not Contain</source>
        <translation>No contiene</translation>
    </message>
    <message>
        <source>Begins With</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>Es igual a</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>No es igual a</translation>
    </message>
    <message>
        <source>Is Empty</source>
        <translation>Está vacío</translation>
    </message>
    <message>
        <source>Is Not Empty</source>
        <translation>No está vacío</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Texto del elemento</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(desconocido)</translation>
    </message>
    <message>
        <source>or </source>
        <translation>o </translation>
    </message>
    <message>
        <source>and </source>
        <translation>y </translation>
    </message>
</context>
<context>
    <name>FormatCodes</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>General (%.7G)</source>
        <translation>General (%.7G)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>2 decimals</source>
        <translation>2 decimales</translation>
    </message>
    <message>
        <source>4 decimals</source>
        <translation>4 decimales</translation>
    </message>
    <message>
        <source>Thousands, integer</source>
        <translation>Miles, entero</translation>
    </message>
    <message>
        <source>Thousands, 2 dec</source>
        <translation>Miles, 2 dec.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Currency, integer</source>
        <translation>Moneda, entero</translation>
    </message>
    <message>
        <source>Percent, 1 dec</source>
        <translation>Porcentaje, 1 dec.</translation>
    </message>
    <message>
        <source>Percent, 2 dec</source>
        <translation>Porcentaje, 2 dec.</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Científico</translation>
    </message>
    <message>
        <source>Accounting (neg parens)</source>
        <translation>Contabilidad (negativos entre paréntesis)</translation>
    </message>
    <message>
        <source>Accounting, integer</source>
        <translation>Contabilidad, entero</translation>
    </message>
</context>
<context>
    <name>GoogleCalendarClient</name>
    <message>
        <source>Google OAuth Client ID is empty.</source>
        <translation>El ID de cliente OAuth de Google está vacío.</translation>
    </message>
    <message>
        <source>Google sent more than %1 pages of calendars; the list was not used.</source>
        <translation>Google envió más de %1 páginas de calendarios; no se usó la lista.</translation>
    </message>
    <message>
        <source>Google Calendar sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Google Calendar envió más de %1 páginas de eventos (%2 hasta ahora); no se tomó nada. Elija un intervalo de fechas más corto.</translation>
    </message>
    <message>
        <source>Google Calendar sent the same page of events twice; nothing was taken.</source>
        <translation>Google Calendar envió dos veces la misma página de eventos; no se tomó nada.</translation>
    </message>
    <message>
        <source>Google did not return an event id.</source>
        <translation>Google no devolvió ningún ID de evento.</translation>
    </message>
    <message>
        <source>(No date)</source>
        <translation>(Sin fecha)</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
</context>
<context>
    <name>ICloudCalDavClient</name>
    <message>
        <source>Apple ID is empty.</source>
        <translation>El ID de Apple está vacío.</translation>
    </message>
    <message>
        <source>iCloud app-specific password is empty.</source>
        <translation>La contraseña específica de aplicación de iCloud está vacía.</translation>
    </message>
    <message>
        <source>iCloud CalDAV server URL is invalid.</source>
        <translation>La URL del servidor CalDAV de iCloud no es válida.</translation>
    </message>
    <message>
        <source>iCloud CalDAV request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud CalDAV de iCloud.</translation>
    </message>
    <message>
        <source>iCloud refused the login. Check the Apple ID and use an app-specific password (made at appleid.apple.com), not the account password.</source>
        <translation>iCloud rechazó el inicio de sesión. Compruebe el ID de Apple y use una contraseña específica de aplicación (creada en appleid.apple.com), no la contraseña de la cuenta.</translation>
    </message>
    <message>
        <source>The server did not answer as a CalDAV server (HTTP %1).</source>
        <translation>El servidor no respondió como un servidor CalDAV (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>KwButtonsBar</name>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
</context>
<context>
    <name>KwCalendar</name>
    <message>
        <source>Select country for holiday display</source>
        <translation>Seleccione el país para mostrar los festivos</translation>
    </message>
</context>
<context>
    <name>LarkCalendarView</name>
    <message>
        <source>%1st</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>%1 day, %2 %3 left (%4%)</source>
        <translation>%1 día, quedan %2 %3 (%4%)</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>%1 week, %2 %3 left</source>
        <translation>%1 semana, quedan %2 %3</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semanas</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>quedan %1 %2</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>months</source>
        <translation>meses</translation>
    </message>
    <message>
        <source>Det</source>
        <translation>Det</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>Ir a hoy</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Vista de día</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Vista de semana</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Vista de mes</translation>
    </message>
    <message>
        <source>Year View</source>
        <translation>Vista de año</translation>
    </message>
    <message>
        <source>No Sidebar</source>
        <translation>Sin barra lateral</translation>
    </message>
    <message>
        <source>Three Months Busy Bar</source>
        <translation>Barra de ocupación de tres meses</translation>
    </message>
    <message>
        <source>Day Busy Bar</source>
        <translation>Barra de ocupación del día</translation>
    </message>
    <message>
        <source>Week Busy Bar</source>
        <translation>Barra de ocupación de la semana</translation>
    </message>
    <message>
        <source>Month Busy Bar</source>
        <translation>Barra de ocupación del mes</translation>
    </message>
    <message>
        <source>Detail &lt;-&gt; summary</source>
        <translation>Detalle &lt;-&gt; resumen</translation>
    </message>
    <message>
        <source>Go to month</source>
        <translation>Ir al mes</translation>
    </message>
    <message>
        <source>Go to day</source>
        <translation>Ir al día</translation>
    </message>
    <message>
        <source>Go to week</source>
        <translation>Ir a la semana</translation>
    </message>
    <message>
        <source>Go to year</source>
        <translation>Ir al año</translation>
    </message>
    <message>
        <source>Go back a day</source>
        <translation>Retroceder un día</translation>
    </message>
    <message>
        <source>Go to next day</source>
        <translation>Ir al día siguiente</translation>
    </message>
    <message>
        <source>Go back a week</source>
        <translation>Retroceder una semana</translation>
    </message>
    <message>
        <source>Go to next week</source>
        <translation>Ir a la semana siguiente</translation>
    </message>
    <message>
        <source>Go back a month</source>
        <translation>Retroceder un mes</translation>
    </message>
    <message>
        <source>Go to next month</source>
        <translation>Ir al mes siguiente</translation>
    </message>
    <message>
        <source>Go back a year</source>
        <translation>Retroceder un año</translation>
    </message>
    <message>
        <source>Go to next year</source>
        <translation>Ir al año siguiente</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ir a hoy</translation>
    </message>
    <message>
        <source>Three Months</source>
        <translation>Tres meses</translation>
    </message>
</context>
<context>
    <name>LarkCellEditor</name>
    <message>
        <source>Not a date: %1</source>
        <translation>No es una fecha: %1</translation>
    </message>
</context>
<context>
    <name>LarkCodes</name>
    <message>
        <source>Check</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Pop-Up</source>
        <translation>Lista desplegable</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Multi-Select</source>
        <translation>Selección múltiple</translation>
    </message>
    <message>
        <source>Back-Reference</source>
        <translation>Referencia inversa</translation>
    </message>
    <message>
        <source>Linked Items</source>
        <translation>Elementos vinculados</translation>
    </message>
    <message>
        <source>Computed Lookup</source>
        <translation>Búsqueda calculada</translation>
    </message>
    <message>
        <source>Parent-Child</source>
        <translation>Padre-hijo</translation>
    </message>
    <message>
        <source>Single Lookup</source>
        <translation>Búsqueda única</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cian</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Cada %1 días</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>Cada %1 semanas: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>Semanalmente: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>Cada %1 meses</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensualmente</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>Cada %1 meses (por día de la semana)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>Mensualmente (por día de la semana)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>Cada %1 meses (día hábil)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>Mensualmente (día hábil)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>Cada %1 años</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 día antes</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 días antes</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 días antes</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>5 días antes</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1 semana antes</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>2 semanas antes</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>3 semanas antes</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>30 días antes</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>60 días antes</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>90 días antes</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>120 días antes</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>Hasta marcarlo como hecho</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 día después</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>2 días después</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>3 días después</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>5 días después</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>1 semana después</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>2 semanas después</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>3 semanas después</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>30 días después</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>60 días después</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>90 días después</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>120 días después</translation>
    </message>
</context>
<context>
    <name>LarkDocument</name>
    <message>
        <source>The edit could not be saved: %1 was deleted or moved while it was open, so nothing more can be written to it. Use File &gt; Save As to keep the document with every change made so far.</source>
        <translation>No se pudo guardar la edición: %1 se eliminó o se movió mientras estaba abierto, así que ya no se puede escribir nada en él. Use Archivo &gt; Guardar como para conservar el documento con todos los cambios hechos hasta ahora.</translation>
    </message>
    <message>
        <source>The edit could not be saved: the disk that holds %1 is full. The file is as it was before the edit; make room on the disk and make the edit again.</source>
        <translation>No se pudo guardar la edición: el disco que contiene %1 está lleno. El archivo está como antes de la edición; libere espacio en el disco y vuelva a hacer la edición.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 está abierto en otro Larkspan. No se puede reemplazar ni eliminar mientras ese programa lo tenga abierto; ciérrelo allí primero.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 está abierto en otro Larkspan (%2). No se puede reemplazar ni eliminar mientras ese programa lo tenga abierto; ciérrelo allí primero.</translation>
    </message>
    <message>
        <source>The document is not open.</source>
        <translation>El documento no está abierto.</translation>
    </message>
    <message>
        <source>No target file was given.</source>
        <translation>No se indicó ningún archivo de destino.</translation>
    </message>
    <message>
        <source>The target file is open as a document.</source>
        <translation>El archivo de destino está abierto como documento.</translation>
    </message>
    <message>
        <source>The target is a folder.</source>
        <translation>El destino es una carpeta.</translation>
    </message>
    <message>
        <source>The target file is read-only.</source>
        <translation>El archivo de destino es de solo lectura.</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>Copia de %1</translation>
    </message>
    <message>
        <source>No file name was given for the new document.</source>
        <translation>No se indicó ningún nombre de archivo para el documento nuevo.</translation>
    </message>
    <message>
        <source>A file named %1 already exists; a new document is never written over it.</source>
        <translation>Ya existe un archivo llamado %1; un documento nuevo nunca se escribe encima.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>No se puede crear el archivo %1.</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables and default content: %2</source>
        <translation>No se pueden dar al archivo nuevo %1 sus tablas y su contenido predeterminado: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo nuevo %1: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be put in place: %2</source>
        <translation>No se puede colocar en su sitio el archivo nuevo %1: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables: %2</source>
        <translation>No se pueden dar al archivo nuevo %1 sus tablas: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be read back: %2</source>
        <translation>No se puede volver a leer el archivo nuevo %1: %2</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>The related date was not added: the file did not say which number is free.</source>
        <translation>No se agregó la fecha relacionada: el archivo no indicó qué número está libre.</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>No se pudo guardar la fecha relacionada.</translation>
    </message>
    <message>
        <source>a table it needs cannot be read (%1)</source>
        <translation>no se puede leer una tabla que necesita (%1)</translation>
    </message>
    <message>
        <source>an item has no usable number and none is free to give it</source>
        <translation>un elemento no tiene un número utilizable y no hay ninguno libre para darle</translation>
    </message>
    <message>
        <source>its items cannot be put back into one outline</source>
        <translation>sus elementos no se pueden volver a reunir en un solo esquema</translation>
    </message>
    <message>
        <source>it is damaged beyond what the repair of its items mends (%1)</source>
        <translation>está dañado más allá de lo que repara la reparación de sus elementos (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written (%1)</source>
        <translation>no se pudieron escribir sus reparaciones (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written</source>
        <translation>no se pudieron escribir sus reparaciones</translation>
    </message>
    <message>
        <source>The file had damaged item links. They were repaired; every item was kept.</source>
        <translation>El archivo tenía vínculos de elementos dañados. Se repararon; se conservaron todos los elementos.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>El archivo %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a document file.</source>
        <translation>%1 es una carpeta, no un archivo de documento.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot be a document.</source>
        <translation>%1 no es un archivo normal, así que no puede ser un documento.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is empty; it holds no Larkspan document.</source>
        <translation>El archivo %1 está vacío; no contiene ningún documento de Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is not a Larkspan document.</source>
        <translation>El archivo %1 no es un documento de Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is shorter than the database it holds (it was probably cut off while being copied or saved).</source>
        <translation>El archivo %1 está dañado: es más corto que la base de datos que contiene (probablemente se cortó mientras se copiaba o se guardaba).</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2</source>
        <translation>El archivo %1 está dañado: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is an empty database; it holds no Larkspan document.</source>
        <translation>El archivo %1 es una base de datos vacía; no contiene ningún documento de Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is a database of another program, not a Larkspan document.</source>
        <translation>El archivo %1 es una base de datos de otro programa, no un documento de Larkspan.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It was opened read-only.</source>
        <translation>%1 está abierto en otro Larkspan. Se abrió en modo de solo lectura.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It was opened read-only.</source>
        <translation>%1 está abierto en otro Larkspan (%2). Se abrió en modo de solo lectura.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its folder is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing in that folder. Copy the file together with its journal to a folder you can write to and open it there.</source>
        <translation>No se puede abrir el archivo %1: su carpeta es de solo lectura, y un bloqueo dejó junto a él un diario (%2) que contiene sus últimos cambios y que no se puede leer sin escribir en esa carpeta. Copie el archivo junto con su diario a una carpeta en la que pueda escribir y ábralo allí.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: it is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing beside the file. Make the file writable and open it again.</source>
        <translation>No se puede abrir el archivo %1: es de solo lectura, y un bloqueo dejó junto a él un diario (%2) que contiene sus últimos cambios y que no se puede leer sin escribir junto al archivo. Haga que el archivo se pueda escribir y vuelva a abrirlo.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened for reading.</source>
        <translation>No se puede abrir el archivo %1 para leerlo.</translation>
    </message>
    <message>
        <source>The file %1 was written by an older Larkspan and must be brought up to date, which a read-only file cannot be. Open a copy of it that can be written.</source>
        <translation>El archivo %1 lo escribió un Larkspan más antiguo y hay que actualizarlo, lo que no se puede hacer con un archivo de solo lectura. Abra una copia que se pueda escribir.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be brought up to date: %2</source>
        <translation>No se puede actualizar el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file refused the changes of a script: %1</source>
        <translation>El archivo rechazó los cambios de un script: %1</translation>
    </message>
    <message>
        <source>The document is not open for changes.</source>
        <translation>El documento no está abierto para cambios.</translation>
    </message>
    <message>
        <source>The change was not made.</source>
        <translation>No se hizo el cambio.</translation>
    </message>
    <message>
        <source>The document file refused the change.</source>
        <translation>El archivo del documento rechazó el cambio.</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update.</source>
        <translation>No se pudo guardar la actualización del elemento vinculado.</translation>
    </message>
</context>
<context>
    <name>LarkFileWindow</name>
    <message>
        <source>the file refused the change</source>
        <translation>el archivo rechazó el cambio</translation>
    </message>
    <message>
        <source>the document is not open</source>
        <translation>el documento no está abierto</translation>
    </message>
    <message>
        <source>Could not save the notepads: %1</source>
        <translation>No se pudieron guardar los blocs de notas: %1</translation>
    </message>
    <message>
        <source>Could not save the view settings: the file refused the change</source>
        <translation>No se pudo guardar la configuración de la vista: el archivo rechazó el cambio</translation>
    </message>
</context>
<context>
    <name>LarkFolderTree</name>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Delete folder &quot;%1&quot;?</source>
        <translation>¿Eliminar la carpeta "%1"?</translation>
    </message>
    <message>
        <source>Find Folder</source>
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>Folder not found.</source>
        <translation>No se encontró la carpeta.</translation>
    </message>
    <message>
        <source>Reached end of folder list.
Continue from beginning?</source>
        <translation>Se llegó al final de la lista de carpetas.
¿Continuar desde el principio?</translation>
    </message>
</context>
<context>
    <name>LarkFormView</name>
    <message>
        <source>Form</source>
        <translation>Formulario</translation>
    </message>
    <message>
        <source>Form - %1</source>
        <translation>Formulario - %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>Nombre (Apellido, Nombre)</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Texto del elemento</translation>
    </message>
    <message>
        <source>No folder values for this item.</source>
        <translation>Este elemento no tiene valores de carpeta.</translation>
    </message>
    <message>
        <source>The change could not be saved; the form shows the value from before.</source>
        <translation>No se pudo guardar el cambio; el formulario muestra el valor anterior.</translation>
    </message>
</context>
<context>
    <name>LarkGridCore</name>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation>Subcarpetas</translation>
    </message>
    <message>
        <source>Subfolders of %1</source>
        <translation>Subcarpetas de %1</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>Esta vista es de solo lectura.</translation>
    </message>
    <message>
        <source>The item is locked.</source>
        <translation>El elemento está bloqueado.</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>Filtrado</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Hilite</source>
        <translation>Resaltar</translation>
    </message>
</context>
<context>
    <name>LarkLogPane</name>
    <message>
        <source>Timestamps</source>
        <translation>Marcas de tiempo</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Desplazamiento automático</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [cortado: %L1 caracteres en total]</translation>
    </message>
</context>
<context>
    <name>LarkModel</name>
    <message>
        <source>[deleted]</source>
        <translation>[eliminado]</translation>
    </message>
</context>
<context>
    <name>LarkNotesView</name>
    <message>
        <source>The notes could not be saved; the pane shows them as they were.</source>
        <translation>No se pudieron guardar las notas; el panel las muestra como estaban.</translation>
    </message>
    <message>
        <source>(no selection)</source>
        <translation>(sin selección)</translation>
    </message>
</context>
<context>
    <name>LarkOutlineView</name>
    <message>
        <source>Hilite</source>
        <translation>Resaltar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
</context>
<context>
    <name>LarkSpellScan</name>
    <message>
        <source>The dictionary could not be loaded, so spell check cannot run.</source>
        <translation>No se pudo cargar el diccionario, así que la revisión ortográfica no puede ejecutarse.</translation>
    </message>
</context>
<context>
    <name>LarkTextEditImpl</name>
    <message>
        <source>Make Link Plain Text</source>
        <translation>Convertir el vínculo en texto sin formato</translation>
    </message>
</context>
<context>
    <name>LarkViewPanel</name>
    <message>
        <source>Could not delete the items. No items were deleted.</source>
        <translation>No se pudieron eliminar los elementos. No se eliminó ningún elemento.</translation>
    </message>
    <message>
        <source>Could not remove items from the folder. No items were changed.</source>
        <translation>No se pudieron quitar los elementos de la carpeta. No se cambió ningún elemento.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>No match, search from start?</source>
        <translation>No hay coincidencias, ¿buscar desde el principio?</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>No se encontraron coincidencias.</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Could not change the folder value. Nothing was changed.</source>
        <translation>No se pudo cambiar el valor de la carpeta. No se cambió nada.</translation>
    </message>
    <message>
        <source>The appointment could not be added; the document is unchanged.</source>
        <translation>No se pudo agregar la cita; el documento no ha cambiado.</translation>
    </message>
    <message>
        <source>Edit Appointment</source>
        <translation>Editar cita</translation>
    </message>
    <message>
        <source>The appointment could not be changed; the document is unchanged.</source>
        <translation>No se pudo cambiar la cita; el documento no ha cambiado.</translation>
    </message>
    <message>
        <source>The tickler options could not be changed; the document is unchanged.</source>
        <translation>No se pudieron cambiar las opciones de recordatorio; el documento no ha cambiado.</translation>
    </message>
    <message>
        <source>The dated items could not be added; the document is unchanged.</source>
        <translation>No se pudieron agregar los elementos con fecha; el documento no ha cambiado.</translation>
    </message>
    <message>
        <source>The dates could not be moved; the document is unchanged.</source>
        <translation>No se pudieron mover las fechas; el documento no ha cambiado.</translation>
    </message>
    <message numerus="yes">
        <source>Some dates could not be moved; %n item(s) have the new date.</source>
        <translation>
            <numerusform>No se pudieron mover algunas fechas; %n elemento tiene la nueva fecha.</numerusform>
            <numerusform>No se pudieron mover algunas fechas; %n elementos tienen la nueva fecha.</numerusform>
        </translation>
    </message>
    <message>
        <source>The appointment could not be moved; the document is unchanged.</source>
        <translation>No se pudo mover la cita; el documento no ha cambiado.</translation>
    </message>
    <message>
        <source>The calendar&apos;s column order could not be saved.</source>
        <translation>No se pudo guardar el orden de las columnas del calendario.</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Eliminar elementos</translation>
    </message>
    <message>
        <source>Delete selected items from the current view, or delete them from the whole file?</source>
        <translation>¿Eliminar los elementos seleccionados de la vista actual o eliminarlos de todo el archivo?</translation>
    </message>
    <message>
        <source>Delete this item from the current view, or delete it from the whole file?</source>
        <translation>¿Eliminar este elemento de la vista actual o eliminarlo de todo el archivo?</translation>
    </message>
    <message>
        <source>From Calendar and Date Folder</source>
        <translation>Del calendario y de la carpeta de fecha</translation>
    </message>
    <message>
        <source>From Folder: &quot;%1&quot;</source>
        <translation>De la carpeta: "%1"</translation>
    </message>
    <message>
        <source>Delete entirely from file (all Views)</source>
        <translation>Eliminar por completo del archivo (todas las vistas)</translation>
    </message>
    <message>
        <source>Remove From Folder</source>
        <translation>Quitar de la carpeta</translation>
    </message>
    <message>
        <source>Delete selected PhoneBook records entirely from file (all Views)?</source>
        <translation>¿Eliminar por completo del archivo (todas las vistas) los registros de la agenda seleccionados?</translation>
    </message>
    <message>
        <source>Delete selected items entirely from file (all Views)?</source>
        <translation>¿Eliminar por completo del archivo (todas las vistas) los elementos seleccionados?</translation>
    </message>
    <message>
        <source>Delete Items entirely from file (all Views)?</source>
        <translation>¿Eliminar los elementos por completo del archivo (todas las vistas)?</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>Mover elementos</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>No se pudieron mover los elementos. No se cambió nada.</translation>
    </message>
    <message>
        <source>Could not save the order of the folders.</source>
        <translation>No se pudo guardar el orden de las carpetas.</translation>
    </message>
    <message>
        <source>Save edit</source>
        <translation>Guardar edición</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved value was kept. Please retry.</source>
        <translation>No se pudo guardar la edición. Se conservó el valor guardado anteriormente. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved text and images were kept. Please retry.</source>
        <translation>No se pudo guardar la edición. Se conservaron el texto y las imágenes guardados anteriormente. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>&amp;Assign Folders</source>
        <translation>&amp;Asignar carpetas</translation>
    </message>
    <message>
        <source>&amp;Edit Folders</source>
        <translation>&amp;Editar carpetas</translation>
    </message>
    <message>
        <source>&amp;Find Folder...</source>
        <translation>&amp;Buscar carpeta...</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>Folder &amp;Type</source>
        <translation>&amp;Tipo de carpeta</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Propiedades...</translation>
    </message>
    <message>
        <source>&amp;Transfer Folder Values...</source>
        <translation>T&amp;ransferir valores de carpeta...</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>&amp;Eliminar carpeta</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>&amp;Asignar...</translation>
    </message>
    <message>
        <source>&amp;Add Item to Folder...</source>
        <translation>&amp;Agregar elemento a la carpeta...</translation>
    </message>
    <message>
        <source>&amp;Remove Item from Folder...</source>
        <translation>&amp;Quitar elemento de la carpeta...</translation>
    </message>
    <message>
        <source>&amp;View Item&apos;s Folders</source>
        <translation>&amp;Ver las carpetas del elemento</translation>
    </message>
    <message>
        <source>Add Folder to &amp;Notepad</source>
        <translation>Agregar carpeta al &amp;bloc de notas</translation>
    </message>
    <message>
        <source>Add Folders to &amp;View</source>
        <translation>Agregar carpetas a la &amp;vista</translation>
    </message>
    <message>
        <source>&amp;Show Folder Columns</source>
        <translation>&amp;Mostrar columnas de carpeta</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(En blanco)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(Sin valores)</translation>
    </message>
    <message>
        <source>Folder Format</source>
        <translation>Formato de carpeta</translation>
    </message>
    <message>
        <source>Could not save the folder&apos;s format. The previous format was kept.</source>
        <translation>No se pudo guardar el formato de la carpeta. Se conservó el formato anterior.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Carpeta %1</translation>
    </message>
    <message>
        <source>(no folders assigned)</source>
        <translation>(no hay carpetas asignadas)</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>Agregar a la carpeta</translation>
    </message>
    <message>
        <source>Remove from Folder</source>
        <translation>Quitar de la carpeta</translation>
    </message>
    <message>
        <source>View Item&apos;s Folders</source>
        <translation>Ver las carpetas del elemento</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Item text:</source>
        <translation>Texto del elemento:</translation>
    </message>
    <message>
        <source>Parent %1:</source>
        <translation>%1 padre:</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Carpetas:</translation>
    </message>
    <message>
        <source>Could not save the item&apos;s folders. Nothing was changed. Please retry.</source>
        <translation>No se pudieron guardar las carpetas del elemento. No se cambió nada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Insert item</source>
        <translation>Insertar elemento</translation>
    </message>
    <message>
        <source>Could not insert the item. Nothing was changed.</source>
        <translation>No se pudo insertar el elemento. No se cambió nada.</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Sangría</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Reducir sangría</translation>
    </message>
    <message>
        <source>Could not indent the items. Nothing was changed.</source>
        <translation>No se pudo aumentar la sangría de los elementos. No se cambió nada.</translation>
    </message>
    <message>
        <source>Could not outdent the items. Nothing was changed.</source>
        <translation>No se pudo reducir la sangría de los elementos. No se cambió nada.</translation>
    </message>
    <message>
        <source>Linked item</source>
        <translation>Elemento vinculado</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update. Please retry the edit.</source>
        <translation>No se pudo guardar la actualización del elemento vinculado. Vuelva a intentar la edición.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>Phone / Time Log</source>
        <translation>Registro de llamadas / tiempo</translation>
    </message>
    <message>
        <source>The date could not be saved; the document is unchanged.</source>
        <translation>No se pudo guardar la fecha; el documento no ha cambiado.</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lanzar</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>No se puede lanzar:
%1</translation>
    </message>
    <message>
        <source>Gantt Bar Dates</source>
        <translation>Fechas de la barra de Gantt</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Inicio:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fin:</translation>
    </message>
    <message>
        <source>Could not save the dates. The previously saved dates were kept.</source>
        <translation>No se pudieron guardar las fechas. Se conservaron las fechas guardadas anteriormente.</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>No se pudo guardar el estado contraído. El elemento se muestra como antes.</translation>
    </message>
</context>
<context>
    <name>LuaRuleEngine</name>
    <message>
        <source>The scripts of %1 may run until it is closed; the answer could not be remembered because the settings file cannot be written.</source>
        <translation>Los scripts de %1 pueden ejecutarse hasta que se cierre; no se pudo recordar la respuesta porque no se puede escribir el archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Alarm — %1</source>
        <translation>Alarma — %1</translation>
    </message>
    <message>
        <source>Larkspan Alarm</source>
        <translation>Alarma de Larkspan</translation>
    </message>
    <message>
        <source>(untitled item)</source>
        <translation>(elemento sin título)</translation>
    </message>
    <message>
        <source>%1 (%2 min before)</source>
        <translation>%1 (%2 min antes)</translation>
    </message>
    <message>
        <source>%1 (%2 min after)</source>
        <translation>%1 (%2 min después)</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Columna nueva</translation>
    </message>
    <message>
        <source>This document has no &quot;New Columns&quot; folder, under which new columns are made. No column was made.</source>
        <translation>Este documento no tiene la carpeta "Columnas nuevas", bajo la cual se crean las columnas nuevas. No se creó ninguna columna.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Database...</source>
        <translation>Nueva base de datos...</translation>
    </message>
    <message>
        <source>Manage Templates...</source>
        <translation>Administrar plantillas...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Could not save the alarm. Existing alarms were preserved.</source>
        <translation>No se pudo guardar la alarma. Se conservaron las alarmas existentes.</translation>
    </message>
    <message>
        <source>Manage Named Alarms</source>
        <translation>Administrar alarmas con nombre</translation>
    </message>
    <message>
        <source>Named Alarms:</source>
        <translation>Alarmas con nombre:</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Nueva alarma</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>Alarmas con nombre</translation>
    </message>
    <message>
        <source>Could not save named alarms. Existing templates were preserved.</source>
        <translation>No se pudieron guardar las alarmas con nombre. Se conservaron las plantillas existentes.</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written. Its alarms ring, but that they have rung is kept only until Larkspan closes.</source>
        <translation>No se puede escribir "%1". Sus alarmas suenan, pero que ya han sonado solo se recuerda hasta que se cierre Larkspan.</translation>
    </message>
    <message>
        <source>Alarm - Confirm Launch</source>
        <translation>Alarma - Confirmar lanzamiento</translation>
    </message>
    <message>
        <source>Launch &quot;%1&quot;?

The document names this program. Launch it only if you trust the document.</source>
        <translation>¿Lanzar "%1"?

El documento nombra este programa. Lánzelo solo si confía en el documento.</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>Posponer alarma</translation>
    </message>
    <message>
        <source>Could not save the snoozed alarm.</source>
        <translation>No se pudo guardar la alarma pospuesta.</translation>
    </message>
    <message>
        <source>Recurring Notes</source>
        <translation>Notas periódicas</translation>
    </message>
    <message>
        <source>Backup failed - could not complete checkpoint</source>
        <translation>Falló la copia de seguridad - no se pudo completar el punto de control</translation>
    </message>
    <message>
        <source>Backup checkpoint created</source>
        <translation>Se creó el punto de control de la copia de seguridad</translation>
    </message>
    <message>
        <source>Backup disabled - no checkpoint created</source>
        <translation>Copia de seguridad desactivada - no se creó ningún punto de control</translation>
    </message>
    <message>
        <source>Auto-backup: %1 created, %2 failed</source>
        <translation>Copia de seguridad automática: %1 creados, %2 fallidos</translation>
    </message>
    <message>
        <source>Auto-backup: %1 checkpoint(s) created</source>
        <translation>Copia de seguridad automática: %1 punto(s) de control creado(s)</translation>
    </message>
    <message>
        <source>Auto-backup: no checkpoints created</source>
        <translation>Copia de seguridad automática: no se creó ningún punto de control</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>No active file is open.</source>
        <translation>No hay ningún archivo activo abierto.</translation>
    </message>
    <message>
        <source>The backup folder could not be found.</source>
        <translation>No se encontró la carpeta de copias de seguridad.</translation>
    </message>
    <message>
        <source>The folder change could not be saved; the folders are as they were.</source>
        <translation>No se pudo guardar el cambio de carpeta; las carpetas están como estaban.</translation>
    </message>
    <message>
        <source>File bookmark %1 could not be saved; the document was not changed.</source>
        <translation>No se pudo guardar el marcador de archivo %1; el documento no cambió.</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>No hay ningún elemento seleccionado</translation>
    </message>
    <message>
        <source>File bookmark %1 set → %2</source>
        <translation>Marcador de archivo %1 puesto → %2</translation>
    </message>
    <message>
        <source>File bookmark %1 is not set</source>
        <translation>El marcador de archivo %1 no está puesto</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists</source>
        <translation>El elemento marcado ya no existe</translation>
    </message>
    <message>
        <source>Global bookmark %1 set → %2</source>
        <translation>Marcador global %1 puesto → %2</translation>
    </message>
    <message>
        <source>Global bookmark %1 is not set</source>
        <translation>El marcador global %1 no está puesto</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists in %1</source>
        <translation>El elemento marcado ya no existe en %1</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>Marcador %1</translation>
    </message>
    <message>
        <source>GID %1</source>
        <translation>GID %1</translation>
    </message>
    <message>
        <source>Change File Bookmark Name</source>
        <translation>Cambiar el nombre del marcador de archivo</translation>
    </message>
    <message>
        <source>&amp;File Bookmarks:</source>
        <translation>&amp;Marcadores de archivo:</translation>
    </message>
    <message>
        <source>File bookmark %1 renamed</source>
        <translation>Marcador de archivo %1 renombrado</translation>
    </message>
    <message>
        <source>Change Global Bookmark Name</source>
        <translation>Cambiar el nombre del marcador global</translation>
    </message>
    <message>
        <source>&amp;Global Bookmarks:</source>
        <translation>Marcadores &amp;globales:</translation>
    </message>
    <message>
        <source>Bookmark %1 renamed</source>
        <translation>Marcador %1 renombrado</translation>
    </message>
    <message>
        <source>Global bookmarks could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>No se pudieron guardar los marcadores globales en %1; se mantienen hasta que se cierre Larkspan.</translation>
    </message>
    <message>
        <source>(appointment)</source>
        <translation>(cita)</translation>
    </message>
    <message>
        <source>Natural Date</source>
        <translation>Fecha en lenguaje natural</translation>
    </message>
    <message>
        <source>The appointment could not be added to the document.</source>
        <translation>No se pudo agregar la cita al documento.</translation>
    </message>
    <message>
        <source>The item could not be added; the document is unchanged.</source>
        <translation>No se pudo agregar el elemento; el documento no ha cambiado.</translation>
    </message>
    <message>
        <source>Select an item or appointment first</source>
        <translation>Seleccione primero un elemento o una cita</translation>
    </message>
    <message>
        <source>Related date added</source>
        <translation>Fecha relacionada agregada</translation>
    </message>
    <message>
        <source>Calendar Sync</source>
        <translation>Sincronización del calendario</translation>
    </message>
    <message>
        <source>The document was closed during the calendar sync. Nothing was imported.</source>
        <translation>El documento se cerró durante la sincronización del calendario. No se importó nada.</translation>
    </message>
    <message>
        <source>Reading calendar events... %1 read</source>
        <translation>Leyendo eventos del calendario... %1 leídos</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>No hay ningún archivo abierto</translation>
    </message>
    <message>
        <source>Upload and two-way sync are currently available for Google Calendar only.</source>
        <translation>La subida y la sincronización en ambos sentidos solo están disponibles por ahora para Google Calendar.</translation>
    </message>
    <message>
        <source>Google Calendar Sync</source>
        <translation>Sincronización con Google Calendar</translation>
    </message>
    <message>
        <source>The selected Google calendar is read-only. Choose Download or a writable calendar.</source>
        <translation>El calendario de Google seleccionado es de solo lectura. Elija Descargar o un calendario en el que se pueda escribir.</translation>
    </message>
    <message>
        <source>Apple iCloud Calendar</source>
        <translation>Calendario de Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud credentials are required for scheduled Calendar sync.</source>
        <translation>Se necesitan las credenciales de iCloud para la sincronización programada del calendario.</translation>
    </message>
    <message>
        <source>Could not connect to iCloud Calendar:

%1</source>
        <translation>No se pudo conectar con el calendario de iCloud:

%1</translation>
    </message>
    <message>
        <source>iCloud CalDAV login succeeded. Event import will be added through the CalDAV calendar discovery path.</source>
        <translation>El inicio de sesión CalDAV de iCloud fue correcto. La importación de eventos se agregará mediante la detección de calendarios CalDAV.</translation>
    </message>
    <message>
        <source>iCloud Calendar login succeeded</source>
        <translation>Inicio de sesión en el calendario de iCloud correcto</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in.

Sign in again in the browser?</source>
        <translation>%1 ya no acepta el inicio de sesión guardado.

¿Volver a iniciar sesión en el navegador?</translation>
    </message>
    <message>
        <source>Reading calendar events...</source>
        <translation>Leyendo eventos del calendario...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Office 365 Calendar</source>
        <translation>Calendario de Office 365</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for scheduled Calendar sync.</source>
        <translation>Se necesita el ID de aplicación/cliente de Office 365 para la sincronización programada del calendario.</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for Calendar sync.</source>
        <translation>Se necesita el ID de aplicación/cliente de Office 365 para la sincronización del calendario.</translation>
    </message>
    <message>
        <source>Connecting to Office 365 Calendar...</source>
        <translation>Conectando con el calendario de Office 365...</translation>
    </message>
    <message>
        <source>Could not connect to Office 365 Calendar:

%1</source>
        <translation>No se pudo conectar con el calendario de Office 365:

%1</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Nothing was imported.</source>
        <translation>Sincronización del calendario cancelada. No se importó nada.</translation>
    </message>
    <message>
        <source>Could not read Office 365 Calendar events:

%1</source>
        <translation>No se pudieron leer los eventos del calendario de Office 365:

%1</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Calendar</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for scheduled Calendar sync.</source>
        <translation>Se necesita el ID de cliente OAuth de Google para la sincronización programada del calendario.</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for Calendar sync.</source>
        <translation>Se necesita el ID de cliente OAuth de Google para la sincronización del calendario.</translation>
    </message>
    <message>
        <source>Connecting to Google Calendar...</source>
        <translation>Conectando con Google Calendar...</translation>
    </message>
    <message>
        <source>Could not connect to Google Calendar:

%1</source>
        <translation>No se pudo conectar con Google Calendar:

%1</translation>
    </message>
    <message>
        <source>Could not read Google Calendar events:

%1</source>
        <translation>No se pudieron leer los eventos de Google Calendar:

%1</translation>
    </message>
    <message>
        <source>Uploading Larkspan appointments to Google Calendar...</source>
        <translation>Subiendo las citas de Larkspan a Google Calendar...</translation>
    </message>
    <message>
        <source>Uploading appointments to Google Calendar...</source>
        <translation>Subiendo citas a Google Calendar...</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Appointments sent before the Cancel stay on Google Calendar; nothing was imported.</source>
        <translation>Sincronización del calendario cancelada. Las citas enviadas antes de cancelar permanecen en Google Calendar; no se importó nada.</translation>
    </message>
    <message>
        <source>Could not write Google Calendar events:

%1</source>
        <translation>No se pudieron escribir los eventos de Google Calendar:

%1</translation>
    </message>
    <message>
        <source>

If this account was connected before upload support was added, open OAuth Logins and reconnect Google Calendar so Larkspan can request write permission.</source>
        <translation>

Si esta cuenta se conectó antes de que se admitiera la subida, abra Inicios de sesión OAuth y vuelva a conectar Google Calendar para que Larkspan pueda pedir permiso de escritura.</translation>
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
        <translation>Se sincronizaron %1 eventos con las citas de Larkspan.

Descargados: %2
Importados: %3
Actualizados localmente: %4
Descarga omitida: %5
Subidos nuevos: %6
Actualizados en Google: %7
Subida omitida: %8</translation>
    </message>
    <message>
        <source>

Changed on both sides, left as they were (%1):</source>
        <translation>

Cambiados en ambos lados, se dejaron como estaban (%1):</translation>
    </message>
    <message>
        <source>
- and %1 more</source>
        <translation>
- y %1 más</translation>
    </message>
    <message>
        <source>

A sync log was written to the logs folder.</source>
        <translation>

Se escribió un registro de sincronización en la carpeta de registros.</translation>
    </message>
    <message>
        <source>Calendar sync complete</source>
        <translation>Sincronización del calendario terminada</translation>
    </message>
    <message>
        <source>Clear Calendar Sync Links</source>
        <translation>Borrar vínculos de sincronización del calendario</translation>
    </message>
    <message>
        <source>This keeps your appointments but removes stored provider/calendar/event links from synced calendar items in the active file.

After this, a future upload may create new provider events instead of updating old ones.

Continue?</source>
        <translation>Esto conserva sus citas pero quita de los elementos de calendario sincronizados del archivo activo los vínculos guardados de proveedor/calendario/evento.

Después de esto, una subida futura puede crear eventos nuevos en el proveedor en lugar de actualizar los antiguos.

¿Continuar?</translation>
    </message>
    <message>
        <source>Cleared calendar sync links from %1 item(s).</source>
        <translation>Se borraron los vínculos de sincronización del calendario de %1 elemento(s).</translation>
    </message>
    <message>
        <source>Read-only mode — editing is disabled</source>
        <translation>Modo de solo lectura — la edición está desactivada</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>Un elemento afectado está bloqueado — desbloquéelo primero</translation>
    </message>
    <message>
        <source>Calendar Login Settings</source>
        <translation>Configuración de inicio de sesión del calendario</translation>
    </message>
    <message>
        <source>Could not save the calendar login settings: %1

The values you entered stay in effect until Larkspan is closed.</source>
        <translation>No se pudo guardar la configuración de inicio de sesión del calendario: %1

Los valores introducidos siguen vigentes hasta que se cierre Larkspan.</translation>
    </message>
    <message>
        <source>Calendar login settings saved</source>
        <translation>Configuración de inicio de sesión del calendario guardada</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;Encabezado:</translation>
    </message>
    <message>
        <source>Date &amp;Formats</source>
        <translation>&amp;Formatos de fecha</translation>
    </message>
    <message>
        <source>Number &amp;Formats</source>
        <translation>&amp;Formatos de número</translation>
    </message>
    <message>
        <source>Drop Down &amp;Values</source>
        <translation>&amp;Valores de la lista desplegable</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(En blanco)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(Sin valores)</translation>
    </message>
    <message>
        <source>The column change could not be saved; nothing was changed.</source>
        <translation>No se pudo guardar el cambio de columna; no se cambió nada.</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Ancho de columna</translation>
    </message>
    <message>
        <source>Item width (pixels, 0 = auto-fill):</source>
        <translation>Ancho del elemento (píxeles, 0 = ajuste automático):</translation>
    </message>
    <message>
        <source>Width (pixels):</source>
        <translation>Ancho (píxeles):</translation>
    </message>
    <message>
        <source>The CSV import could not be saved. No changes were made.</source>
        <translation>No se pudo guardar la importación CSV. No se hizo ningún cambio.</translation>
    </message>
    <message>
        <source>No file open — open or create a file first</source>
        <translation>No hay ningún archivo abierto — abra o cree un archivo primero</translation>
    </message>
    <message>
        <source>Import CSV / Text File</source>
        <translation>Importar archivo CSV / de texto</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.txt *.tsv);;All Files (*)</source>
        <translation>Archivos CSV (*.csv *.txt *.tsv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>No data to import</source>
        <translation>No hay datos que importar</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Falló la importación</translation>
    </message>
    <message>
        <source>Imported %1 items with %2 columns from %3</source>
        <translation>Se importaron %1 elementos con %2 columnas de %3</translation>
    </message>
    <message>
        <source>Persistent &amp;Sort</source>
        <translation>&amp;Orden persistente</translation>
    </message>
    <message>
        <source>Sort &amp;None</source>
        <translation>&amp;Sin orden</translation>
    </message>
    <message>
        <source>Sort &amp;Up</source>
        <translation>Orden &amp;ascendente</translation>
    </message>
    <message>
        <source>Sort &amp;Down</source>
        <translation>Orden &amp;descendente</translation>
    </message>
    <message>
        <source>Cannot import the file:
%1

The file is empty or unavailable — it may be locked, still being written, or open in another program.</source>
        <translation>No se puede importar el archivo:
%1

El archivo está vacío o no está disponible — puede estar bloqueado, aún escribiéndose o abierto en otro programa.</translation>
    </message>
    <message>
        <source>Cannot replace the existing target file:
%1

Close any open copy of the file and try again.</source>
        <translation>No se puede reemplazar el archivo de destino existente:
%1

Cierre cualquier copia abierta del archivo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Reading imported file...</source>
        <translation>Leyendo el archivo importado...</translation>
    </message>
    <message>
        <source>Cannot open the file:
%1

It is locked by another program. Please close the file in Ecco Pro (or wherever it is open) and try again.</source>
        <translation>No se puede abrir el archivo:
%1

Está bloqueado por otro programa. Cierre el archivo en Ecco Pro (o dondequiera que esté abierto) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Failed to parse file:
%1</source>
        <translation>No se pudo analizar el archivo:
%1</translation>
    </message>
    <message>
        <source>Importing data into Larkspan...</source>
        <translation>Importando datos en Larkspan...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>Se canceló la importación; no se cambió nada.</translation>
    </message>
    <message>
        <source>Failed to create file:
%1

Check that this folder is writable and that the target file is not already open.</source>
        <translation>No se pudo crear el archivo:
%1

Compruebe que se puede escribir en esta carpeta y que el archivo de destino no está ya abierto.</translation>
    </message>
    <message>
        <source>Import failed:
%1</source>
        <translation>Falló la importación:
%1</translation>
    </message>
    <message>
        <source>Refreshing imported views...</source>
        <translation>Actualizando las vistas importadas...</translation>
    </message>
    <message>
        <source>The imported file %1 cannot be opened: %2</source>
        <translation>No se puede abrir el archivo importado %1: %2</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>Importación terminada</translation>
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
        <translation>Importado de %1:
  %2 carpetas
  %3 elementos
  %4 valores de carpeta
  %5 blocs de notas
  %6 filtros
  %7 reglas de carpeta
  %8 formularios de la agenda
  %9 retoques
  %10 alarmas con nombre
  %11 tramos de formato
  %12 advertencia(s)

Guardado en %13
Registro de importación: %14</translation>
    </message>
    <message>
        <source>could not write log</source>
        <translation>no se pudo escribir el registro</translation>
    </message>
    <message>
        <source>This .eco file uses an older password format that Larkspan cannot verify yet.</source>
        <translation>Este archivo .eco usa un formato de contraseña antiguo que Larkspan aún no puede verificar.</translation>
    </message>
    <message>
        <source>Please Enter Password for this File</source>
        <translation>Introduzca la contraseña de este archivo</translation>
    </message>
    <message>
        <source>This file has a password. To use this file, please enter the password and press OK.</source>
        <translation>Este archivo tiene contraseña. Para usarlo, introduzca la contraseña y pulse Aceptar.</translation>
    </message>
    <message>
        <source>That is the wrong password. Passwords are case sensitive.</source>
        <translation>La contraseña no es correcta. Las contraseñas distinguen mayúsculas y minúsculas.</translation>
    </message>
    <message>
        <source>The correct password was not provided.</source>
        <translation>No se proporcionó la contraseña correcta.</translation>
    </message>
    <message>
        <source>%1 already exists.

Do you want to delete the existing file and re-import from the .eco file?</source>
        <translation>%1 ya existe.

¿Desea eliminar el archivo existente y volver a importar desde el archivo .eco?</translation>
    </message>
    <message>
        <source>Cannot create a pre-import backup for:
%1

The existing file was not changed.</source>
        <translation>No se puede crear una copia de seguridad previa a la importación para:
%1

El archivo existente no se cambió.</translation>
    </message>
    <message>
        <source>Cannot create the target file because the folder does not exist:
%1</source>
        <translation>No se puede crear el archivo de destino porque la carpeta no existe:
%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>El archivo ya está abierto en esa ruta</translation>
    </message>
    <message>
        <source>Open Read-only</source>
        <translation>Abrir en solo lectura</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>No hay ningún elemento seleccionado.</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>No se pudo iniciar el programa de correo.</translation>
    </message>
    <message>
        <source>File moved or deleted</source>
        <translation>Archivo movido o eliminado</translation>
    </message>
    <message>
        <source>%1 was deleted or moved while it was open, so nothing more can be written to it; the document is now read-only.

Everything it held, with every change made so far, is still here. Save it under a name of your choice now?</source>
        <translation>%1 se eliminó o se movió mientras estaba abierto, así que ya no se puede escribir nada en él; el documento es ahora de solo lectura.

Todo lo que contenía, con todos los cambios hechos hasta ahora, sigue aquí. ¿Guardarlo ahora con el nombre que elija?</translation>
    </message>
    <message>
        <source>  [missing]</source>
        <translation>  [falta]</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Could not save the filters. The saved filters were not changed.</source>
        <translation>No se pudieron guardar los filtros. Los filtros guardados no se cambiaron.</translation>
    </message>
    <message>
        <source>Manage Filters</source>
        <translation>Administrar filtros</translation>
    </message>
    <message>
        <source>Saved Filters:</source>
        <translation>Filtros guardados:</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filtro %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>No se encontró el texto.</translation>
    </message>
    <message>
        <source>Could not save the folder properties. Nothing was changed.</source>
        <translation>No se pudieron guardar las propiedades de la carpeta. No se cambió nada.</translation>
    </message>
    <message>
        <source>Folder Properties</source>
        <translation>Propiedades de la carpeta</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Eliminar carpeta</translation>
    </message>
    <message>
        <source>Delete Folder from all Views and Columns,
and remove all Item assignments?</source>
        <translation>¿Eliminar la carpeta de todas las vistas y columnas,
y quitar todas las asignaciones de elementos?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns,
and remove all Item assignments?</source>
        <translation>¿Eliminar %1 carpetas de todas las vistas y columnas,
y quitar todas las asignaciones de elementos?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns?</source>
        <translation>¿Eliminar %1 carpetas de todas las vistas y columnas?</translation>
    </message>
    <message>
        <source>Delete Folders</source>
        <translation>Eliminar carpetas</translation>
    </message>
    <message>
        <source>Could not save the formatting. The previously saved formatting was kept.</source>
        <translation>No se pudo guardar el formato. Se conservó el formato guardado anteriormente.</translation>
    </message>
    <message>
        <source>More Fonts...</source>
        <translation>Más fuentes...</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Más colores...</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>New Name: %1</source>
        <translation>Nombre nuevo: %1</translation>
    </message>
    <message>
        <source>Gantt Column Properties</source>
        <translation>Propiedades de la columna de Gantt</translation>
    </message>
    <message>
        <source>Could not save the custom holidays: %1</source>
        <translation>No se pudieron guardar los festivos propios: %1</translation>
    </message>
    <message>
        <source>%1 custom holidays saved</source>
        <translation>%1 festivos propios guardados</translation>
    </message>
    <message>
        <source>Split Item</source>
        <translation>Dividir elemento</translation>
    </message>
    <message>
        <source>Join Items</source>
        <translation>Unir elementos</translation>
    </message>
    <message>
        <source>Item Information — GID %1</source>
        <translation>Información del elemento — GID %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Add File to Launch Menu</source>
        <translation>Agregar archivo al menú Lanzar</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Added to Launch menu: %1</source>
        <translation>Agregado al menú Lanzar: %1</translation>
    </message>
    <message>
        <source>Manage Launch Menu</source>
        <translation>Administrar el menú Lanzar</translation>
    </message>
    <message>
        <source>Launchable Tools</source>
        <translation>Herramientas de lanzamiento</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Imported %1 launch tools from registry</source>
        <translation>Se importaron %1 herramientas de lanzamiento del registro</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lanzar</translation>
    </message>
    <message>
        <source>Run this program named in the document?

%1</source>
        <translation>¿Ejecutar este programa nombrado en el documento?

%1</translation>
    </message>
    <message>
        <source>Launched: %1</source>
        <translation>Lanzado: %1</translation>
    </message>
    <message>
        <source>Cannot launch: %1</source>
        <translation>No se puede lanzar: %1</translation>
    </message>
    <message>
        <source>Select an item first</source>
        <translation>Seleccione primero un elemento</translation>
    </message>
    <message>
        <source>The item&apos;s text could not be changed; it was kept as it was.</source>
        <translation>No se pudo cambiar el texto del elemento; se dejó como estaba.</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>No se puede lanzar:
%1</translation>
    </message>
    <message>
        <source>Add File as Item</source>
        <translation>Agregar archivo como elemento</translation>
    </message>
    <message>
        <source>Added file item: %1</source>
        <translation>Elemento de archivo agregado: %1</translation>
    </message>
    <message>
        <source>Could not add file item: %1</source>
        <translation>No se pudo agregar el elemento de archivo: %1</translation>
    </message>
    <message>
        <source>The phone forms could not be saved; nothing was changed.</source>
        <translation>No se pudieron guardar los formularios de la agenda; no se cambió nada.</translation>
    </message>
    <message>
        <source>Script Log</source>
        <translation>Registro de scripts</translation>
    </message>
    <message>
        <source>Script Workspace</source>
        <translation>Espacio de trabajo de scripts</translation>
    </message>
    <message>
        <source>Could not create the lookup column. Nothing was changed.</source>
        <translation>No se pudo crear la columna de búsqueda. No se cambió nada.</translation>
    </message>
    <message>
        <source>New Lookup Column</source>
        <translation>Nueva columna de búsqueda</translation>
    </message>
    <message>
        <source>Pre-compact backup checkpoint created.</source>
        <translation>Se creó el punto de control de copia de seguridad previo a la compactación.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>VACUUM completed successfully.</source>
        <translation>VACUUM terminó correctamente.</translation>
    </message>
    <message>
        <source>VACUUM failed: %1</source>
        <translation>Falló VACUUM: %1</translation>
    </message>
    <message>
        <source>REINDEX completed successfully.</source>
        <translation>REINDEX terminó correctamente.</translation>
    </message>
    <message>
        <source>REINDEX failed: %1</source>
        <translation>Falló REINDEX: %1</translation>
    </message>
    <message>
        <source>New size: %1 KB</source>
        <translation>Tamaño nuevo: %1 KB</translation>
    </message>
    <message>
        <source>Select Database to Recover</source>
        <translation>Seleccionar la base de datos que recuperar</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>Save Recovered Data As</source>
        <translation>Guardar los datos recuperados como</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All Files (*.*)</source>
        <translation>Archivos SQL (*.sql);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Recovery complete. Data saved to:
%1</source>
        <translation>Recuperación terminada. Datos guardados en:
%1</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>Falló la recuperación: %1</translation>
    </message>
    <message>
        <source>Dump Database</source>
        <translation>Volcar base de datos</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>No hay ninguna base de datos abierta.</translation>
    </message>
    <message>
        <source>Select Output Folder for CSV Export</source>
        <translation>Seleccionar la carpeta de salida para la exportación CSV</translation>
    </message>
    <message>
        <source>Failed to query table list: %1</source>
        <translation>No se pudo consultar la lista de tablas: %1</translation>
    </message>
    <message>
        <source>Exported %1 tables (%2 total rows) to:
%3</source>
        <translation>Se exportaron %1 tablas (%2 filas en total) a:
%3</translation>
    </message>
    <message>
        <source>Errors:
</source>
        <translation>Errores:
</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>No items match the archive criteria.</source>
        <translation>Ningún elemento cumple los criterios de archivado.</translation>
    </message>
    <message>
        <source>%1 item(s) will be archived.
Proceed?</source>
        <translation>Se archivarán %1 elemento(s).
¿Continuar?</translation>
    </message>
    <message>
        <source>Archiving items...</source>
        <translation>Archivando elementos...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Archive failed — nothing was archived and nothing was deleted.
%1</source>
        <translation>Falló el archivado — no se archivó ni se eliminó nada.
%1</translation>
    </message>
    <message>
        <source>Could not create archive file:
%1</source>
        <translation>No se pudo crear el archivo de archivado:
%1</translation>
    </message>
    <message>
        <source>Could not create the archive schema in:
%1</source>
        <translation>No se pudo crear el esquema de archivado en:
%1</translation>
    </message>
    <message>
        <source>A write to the archive file failed:
%1</source>
        <translation>Falló una escritura en el archivo de archivado:
%1</translation>
    </message>
    <message>
        <source>Archive completed, but the items could not be deleted from this file. Nothing was deleted.</source>
        <translation>El archivado terminó, pero no se pudieron eliminar los elementos de este archivo. No se eliminó nada.</translation>
    </message>
    <message>
        <source>Archived %1 item(s) to:
%2</source>
        <translation>Se archivaron %1 elemento(s) en:
%2</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Desordenar</translation>
    </message>
    <message>
        <source>Scramble failed — nothing was changed.
%1</source>
        <translation>Falló el desordenado — no se cambió nada.
%1</translation>
    </message>
    <message>
        <source>Scrambled %1 item(s) and %2 column value(s)</source>
        <translation>Se desordenaron %1 elemento(s) y %2 valor(es) de columna</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>Esta vista es de solo lectura.</translation>
    </message>
    <message>
        <source>Could not move the dates. The file was not changed.</source>
        <translation>No se pudieron mover las fechas. El archivo no se cambió.</translation>
    </message>
    <message>
        <source>No dates on the selected item(s) to move</source>
        <translation>Los elementos seleccionados no tienen fechas que mover</translation>
    </message>
    <message>
        <source>Moved %1 date(s) by %2 days</source>
        <translation>Se movieron %1 fecha(s) %2 días</translation>
    </message>
    <message>
        <source>Could not move any dates (%1 value(s) unreadable)</source>
        <translation>No se pudo mover ninguna fecha (%1 valor(es) ilegibles)</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>Mover elementos</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>No se pudieron mover los elementos. No se cambió nada.</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>Nuevo bloc de notas</translation>
    </message>
    <message>
        <source>The folder of the new notepad could not be created. No notepad was added.</source>
        <translation>No se pudo crear la carpeta del bloc de notas nuevo. No se agregó ningún bloc de notas.</translation>
    </message>
    <message>
        <source>Manage Named Notepads</source>
        <translation>Administrar blocs de notas con nombre</translation>
    </message>
    <message>
        <source>Edit/Create Named Notepads</source>
        <translation>Editar/crear blocs de notas con nombre</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>No se puede eliminar</translation>
    </message>
    <message>
        <source>%1 is a system notepad and cannot be deleted.

To stop showing it, use Edit and uncheck &quot;Visible&quot;.</source>
        <translation>%1 es un bloc de notas del sistema y no se puede eliminar.

Para dejar de mostrarlo, use Editar y desmarque "Visible".</translation>
    </message>
    <message>
        <source>%1 is currently open through View &gt; Add View to Window.

Remove that added view before deleting the notepad.</source>
        <translation>%1 está abierto mediante Ver &gt; Agregar vista a la ventana.

Quite esa vista agregada antes de eliminar el bloc de notas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be renamed.</source>
        <translation>No se pudo cambiar el nombre de la carpeta "%1".</translation>
    </message>
    <message>
        <source>Copy Notepad</source>
        <translation>Copiar bloc de notas</translation>
    </message>
    <message>
        <source>The destination file must be open.
Please open &quot;%1&quot; first, then try again.</source>
        <translation>El archivo de destino debe estar abierto.
Abra primero "%1" y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The notepads could not be copied. No changes were saved.</source>
        <translation>No se pudieron copiar los blocs de notas. No se guardó ningún cambio.</translation>
    </message>
    <message>
        <source>Choose Notepad Folders</source>
        <translation>Elegir carpetas del bloc de notas</translation>
    </message>
    <message>
        <source>Remove Folder...</source>
        <translation>Quitar carpeta...</translation>
    </message>
    <message>
        <source>Remove Folder from this View

Items will remain assigned</source>
        <translation>Quitar la carpeta de esta vista

Los elementos seguirán asignados</translation>
    </message>
    <message>
        <source>Options could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>No se pudieron guardar las opciones en %1; se mantienen hasta que se cierre Larkspan.</translation>
    </message>
    <message>
        <source>The dialog alerts could not be restored: %1 cannot be written.</source>
        <translation>No se pudieron restaurar los avisos de los diálogos: no se puede escribir %1.</translation>
    </message>
    <message>
        <source>All dialog alerts restored</source>
        <translation>Se restauraron todos los avisos de los diálogos</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Traducción</translation>
    </message>
    <message>
        <source>Language changed. Larkspan will now close.
Please reopen to apply the new language.</source>
        <translation>El idioma ha cambiado. Larkspan se cerrará ahora.
Vuelva a abrirlo para aplicar el idioma nuevo.</translation>
    </message>
    <message>
        <source>Export &amp;FreeMind (.mm)...</source>
        <translation>Exportar &amp;FreeMind (.mm)...</translation>
    </message>
    <message>
        <source>Import Free&amp;Mind (.mm)...</source>
        <translation>Importar Free&amp;Mind (.mm)...</translation>
    </message>
    <message>
        <source>New Label Set</source>
        <translation>Nuevo juego de etiquetas</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>Etiquetas de esquema</translation>
    </message>
    <message>
        <source>Could not save outline label sets.</source>
        <translation>No se pudieron guardar los juegos de etiquetas de esquema.</translation>
    </message>
    <message>
        <source> [System]</source>
        <translation> [Sistema]</translation>
    </message>
    <message>
        <source>Manage Outline Labels</source>
        <translation>Administrar etiquetas de esquema</translation>
    </message>
    <message>
        <source>Outline Label Sets:</source>
        <translation>Juegos de etiquetas de esquema:</translation>
    </message>
    <message>
        <source>The notepad could not be saved; nothing was changed.</source>
        <translation>No se pudo guardar el bloc de notas; no se cambió nada.</translation>
    </message>
    <message>
        <source>Could not save the label mark. The item was left as it was.</source>
        <translation>No se pudo guardar la marca de etiqueta. El elemento se dejó como estaba.</translation>
    </message>
    <message>
        <source>Outline Styles — %1</source>
        <translation>Estilos de esquema — %1</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>Estilos de esquema</translation>
    </message>
    <message>
        <source>Could not save outline styles.</source>
        <translation>No se pudieron guardar los estilos de esquema.</translation>
    </message>
    <message>
        <source>Clipboard is empty</source>
        <translation>El portapapeles está vacío</translation>
    </message>
    <message>
        <source>The search options could not be saved.</source>
        <translation>No se pudieron guardar las opciones de búsqueda.</translation>
    </message>
    <message>
        <source>No document open</source>
        <translation>No hay ningún documento abierto</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>No se pudieron guardar las opciones.</translation>
    </message>
    <message>
        <source>Select folder(s), then press Add &gt;&gt;:</source>
        <translation>Seleccione carpeta(s) y pulse Agregar &gt;&gt;:</translation>
    </message>
    <message>
        <source>Fields in Form:</source>
        <translation>Campos del formulario:</translation>
    </message>
    <message>
        <source>Form Name:</source>
        <translation>Nombre del formulario:</translation>
    </message>
    <message>
        <source>Untitled Form</source>
        <translation>Formulario sin título</translation>
    </message>
    <message>
        <source>New Phone Form</source>
        <translation>Nuevo formulario de la agenda</translation>
    </message>
    <message>
        <source>Manage Phone Forms</source>
        <translation>Administrar formularios de la agenda</translation>
    </message>
    <message>
        <source>Edit/Create Phone Forms</source>
        <translation>Editar/crear formularios de la agenda</translation>
    </message>
    <message>
        <source>View Phone Form (read-only)</source>
        <translation>Ver formulario de la agenda (solo lectura)</translation>
    </message>
    <message>
        <source>Edit Phone Form</source>
        <translation>Editar formulario de la agenda</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Could not save the page sizes to %1. The changes stay until Larkspan closes.</source>
        <translation>No se pudieron guardar los tamaños de página en %1. Los cambios se mantienen hasta que se cierre Larkspan.</translation>
    </message>
    <message>
        <source>Manage Page Setups</source>
        <translation>Administrar configuraciones de página</translation>
    </message>
    <message>
        <source>Page Setups</source>
        <translation>Configuraciones de página</translation>
    </message>
    <message>
        <source>New Page Setup</source>
        <translation>Nueva configuración de página</translation>
    </message>
    <message>
        <source>Cannot store the keyboard shortcuts in %1</source>
        <translation>No se pueden guardar los atajos de teclado en %1</translation>
    </message>
    <message>
        <source>Sort Items</source>
        <translation>Ordenar elementos</translation>
    </message>
    <message>
        <source>Could not sort the items. The outline was not changed.</source>
        <translation>No se pudieron ordenar los elementos. El esquema no cambió.</translation>
    </message>
    <message>
        <source>Checking spelling…</source>
        <translation>Revisando la ortografía…</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Revisión ortográfica</translation>
    </message>
    <message>
        <source>Could not save the word in the user dictionary; it is known until Larkspan closes.</source>
        <translation>No se pudo guardar la palabra en el diccionario del usuario; se conoce hasta que se cierre Larkspan.</translation>
    </message>
    <message>
        <source>Could not replace the word. Nothing was changed.</source>
        <translation>No se pudo reemplazar la palabra. No se cambió nada.</translation>
    </message>
    <message>
        <source>Create Synchronized Copy</source>
        <translation>Crear copia sincronizada</translation>
    </message>
    <message>
        <source>Larkspan Database (*.lkb);;All Files (*)</source>
        <translation>Base de datos de Larkspan (*.lkb);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Failed to copy database to:
%1</source>
        <translation>No se pudo copiar la base de datos en:
%1</translation>
    </message>
    <message>
        <source>Synchronized copy created: %1</source>
        <translation>Copia sincronizada creada: %1</translation>
    </message>
    <message>
        <source>Locate Sync Partner</source>
        <translation>Buscar el archivo asociado de sincronización</translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>Exportar cambios</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>No se puede escribir el archivo:
%1</translation>
    </message>
    <message>
        <source>Exported %1 changes to %2</source>
        <translation>Se exportaron %1 cambios a %2</translation>
    </message>
    <message>
        <source>Import Changes</source>
        <translation>Importar cambios</translation>
    </message>
    <message>
        <source>Cannot read file:
%1</source>
        <translation>No se puede leer el archivo:
%1</translation>
    </message>
    <message>
        <source>No changes to import.</source>
        <translation>No hay cambios que importar.</translation>
    </message>
    <message>
        <source>This changeset is not a valid Larkspan sync delta:

%1</source>
        <translation>Este conjunto de cambios no es un delta de sincronización válido de Larkspan:

%1</translation>
    </message>
    <message>
        <source>Apply changes from:
%1

</source>
        <translation>Aplicar cambios de:
%1

</translation>
    </message>
    <message>
        <source>This changeset adds or changes %1 script rule(s).

</source>
        <translation>Este conjunto de cambios agrega o cambia %1 regla(s) de script.

</translation>
    </message>
    <message>
        <source>This will modify your database. Continue?</source>
        <translation>Esto modificará su base de datos. ¿Continuar?</translation>
    </message>
    <message>
        <source>Applying changes...</source>
        <translation>Aplicando cambios...</translation>
    </message>
    <message>
        <source>Changes imported from %1</source>
        <translation>Cambios importados de %1</translation>
    </message>
    <message>
        <source>Time Logged</source>
        <translation>Tiempo registrado</translation>
    </message>
    <message>
        <source>The item no longer exists; the time was not logged.</source>
        <translation>El elemento ya no existe; no se registró el tiempo.</translation>
    </message>
    <message>
        <source>Could not log the time. The file was not changed.</source>
        <translation>No se pudo registrar el tiempo. El archivo no se cambió.</translation>
    </message>
    <message>
        <source>Logged %1 hours to item</source>
        <translation>Se registraron %1 horas en el elemento</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>Todos los elementos de la vista</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>Solo los elementos seleccionados</translation>
    </message>
    <message>
        <source>Items matching filter</source>
        <translation>Elementos que cumplen el filtro</translation>
    </message>
    <message>
        <source>Could not add the totals item. The file was not changed.</source>
        <translation>No se pudo agregar el elemento de totales. El archivo no se cambió.</translation>
    </message>
    <message>
        <source>Time Expense Billing</source>
        <translation>Facturación de tiempo y gastos</translation>
    </message>
    <message>
        <source>Both items and their sub-items have been found with expense amounts.

In such cases only the parent item&apos;s expense amount will be used.</source>
        <translation>Se encontraron importes de gastos tanto en elementos como en sus subelementos.

En esos casos solo se usará el importe de gastos del elemento padre.</translation>
    </message>
    <message>
        <source>Some items have both Expense Amounts and Billable Hours.

Both amounts are included in the totals.</source>
        <translation>Algunos elementos tienen tanto importes de gastos como horas facturables.

Ambos importes se incluyen en los totales.</translation>
    </message>
    <message>
        <source>Time &amp; Expenses: %1 items, Time: $%2, Expenses: $%3, Total: $%4</source>
        <translation>Tiempo y gastos: %1 elementos, tiempo: $%2, gastos: $%3, total: $%4</translation>
    </message>
    <message>
        <source>No &quot;Phone / Time Log&quot; folder found</source>
        <translation>No se encontró la carpeta "Registro de llamadas / tiempo"</translation>
    </message>
    <message>
        <source>Showing %1 Phone / Time Log entries (%2 to %3)</source>
        <translation>Mostrando %1 entradas del registro de llamadas / tiempo (%2 a %3)</translation>
    </message>
    <message>
        <source>No Phone / Time Log entries for %1 to %2 — notepad ready for new entries</source>
        <translation>No hay entradas del registro de llamadas / tiempo de %1 a %2 — el bloc de notas está listo para entradas nuevas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>View all items</source>
        <translation>Ver todos los elementos</translation>
    </message>
    <message>
        <source>New Touch Up</source>
        <translation>Nuevo retoque</translation>
    </message>
    <message>
        <source>Touch Ups</source>
        <translation>Retoques</translation>
    </message>
    <message>
        <source>Could not save touch-ups. Existing touch-ups were preserved.</source>
        <translation>No se pudieron guardar los retoques. Se conservaron los retoques existentes.</translation>
    </message>
    <message>
        <source>Manage Text Touch Ups</source>
        <translation>Administrar retoques de texto</translation>
    </message>
    <message>
        <source>Text Touch Ups:</source>
        <translation>Retoques de texto:</translation>
    </message>
    <message>
        <source>Could not transfer the values. Nothing was changed.</source>
        <translation>No se pudieron transferir los valores. No se cambió nada.</translation>
    </message>
    <message>
        <source>Transfer Column Values</source>
        <translation>Transferir valores de columna</translation>
    </message>
    <message>
        <source>Transfer Folder Values</source>
        <translation>Transferir valores de carpeta</translation>
    </message>
    <message>
        <source>Larkspan Properties...</source>
        <translation>Propiedades de Larkspan...</translation>
    </message>
    <message>
        <source>Larkspan Options...</source>
        <translation>Opciones de Larkspan...</translation>
    </message>
    <message>
        <source>Show/Hide Larkspan</source>
        <translation>Mostrar/ocultar Larkspan</translation>
    </message>
    <message>
        <source>Exit Larkspan</source>
        <translation>Salir de Larkspan</translation>
    </message>
    <message>
        <source>The file is open read-only</source>
        <translation>El archivo está abierto en modo de solo lectura</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1 %2%</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Larkspan could not open this file:
%1

%2

Your original file was not changed.</source>
        <translation>Larkspan no pudo abrir este archivo:
%1

%2

Su archivo original no se cambió.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>Clipboard does not contain OPML data</source>
        <translation>El portapapeles no contiene datos OPML</translation>
    </message>
    <message>
        <source>Could not parse OPML data</source>
        <translation>No se pudieron analizar los datos OPML</translation>
    </message>
    <message>
        <source>No OPML items found</source>
        <translation>No se encontraron elementos OPML</translation>
    </message>
    <message>
        <source>Scramble Database</source>
        <translation>Desordenar base de datos</translation>
    </message>
    <message>
        <source>This will irreversibly replace ALL item text
with random characters. This cannot be undone.

Type YES to confirm:</source>
        <translation>Esto reemplazará de forma irreversible TODO el texto de los elementos
por caracteres aleatorios. No se puede deshacer.

Escriba YES para confirmar:</translation>
    </message>
</context>
<context>
    <name>MainWindowScriptHost</name>
    <message>
        <source>&lt;b&gt;This document contains %1 active script(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scripts in this file can run automatically and have access to your data and (if enabled in Tools &amp;gt; Options &amp;gt; Scripting) can launch external programs.&lt;br&gt;&lt;br&gt;Only open files from sources you trust.&lt;br&gt;&lt;br&gt;&lt;i&gt;File:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Allow the scripts of this document to run?</source>
        <translation>&lt;b&gt;Este documento contiene %1 script(s) activo(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Los scripts de este archivo pueden ejecutarse automáticamente, tienen acceso a sus datos y (si está activado en Herramientas &amp;gt; Opciones &amp;gt; Scripts) pueden lanzar programas externos.&lt;br&gt;&lt;br&gt;Abra solo archivos de fuentes de confianza.&lt;br&gt;&lt;br&gt;&lt;i&gt;Archivo:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;¿Permitir que se ejecuten los scripts de este documento?</translation>
    </message>
    <message>
        <source>Document contains scripts</source>
        <translation>El documento contiene scripts</translation>
    </message>
</context>
<context>
    <name>MaintenanceDialogs</name>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
</context>
<context>
    <name>OAuthCalendarClientBase</name>
    <message>
        <source>%1 address %2 must use https.</source>
        <translation>La dirección %2 de %1 debe usar https.</translation>
    </message>
    <message>
        <source>%1 OAuth state check failed.</source>
        <translation>Falló la comprobación del estado OAuth de %1.</translation>
    </message>
    <message>
        <source>%1 did not return an authorization code.</source>
        <translation>%1 no devolvió ningún código de autorización.</translation>
    </message>
    <message>
        <source>Timed out waiting for %1 OAuth.</source>
        <translation>Se agotó el tiempo de espera de OAuth de %1.</translation>
    </message>
    <message>
        <source>No %1 refresh token is stored.</source>
        <translation>No hay guardado ningún token de actualización de %1.</translation>
    </message>
    <message>
        <source>Could not start local OAuth listener: %1</source>
        <translation>No se pudo iniciar el receptor OAuth local: %1</translation>
    </message>
    <message>
        <source>Could not open the system browser for %1 OAuth.</source>
        <translation>No se pudo abrir el navegador del sistema para OAuth de %1.</translation>
    </message>
    <message>
        <source>%1 did not return an access token.</source>
        <translation>%1 no devolvió ningún token de acceso.</translation>
    </message>
    <message>
        <source>The calendar sync was cancelled.</source>
        <translation>Se canceló la sincronización del calendario.</translation>
    </message>
    <message>
        <source>%1 request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud a %1.</translation>
    </message>
    <message>
        <source>%1 refused the stored sign-in (%2). Sign in again.</source>
        <translation>%1 rechazó el inicio de sesión guardado (%2). Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>%1 refused the sign-in (%2). Sign in again.</source>
        <translation>%1 rechazó el inicio de sesión (%2). Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>%1 is busy; trying again in %2 s (%3 of %4)...</source>
        <translation>%1 está ocupado; se reintentará en %2 s (%3 de %4)...</translation>
    </message>
    <message>
        <source>%1 is busy and still refused after %2 tries: %3</source>
        <translation>%1 está ocupado y siguió rechazando tras %2 intentos: %3</translation>
    </message>
    <message>
        <source>%1 returned an invalid JSON response.</source>
        <translation>%1 devolvió una respuesta JSON no válida.</translation>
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
        <translation>El ID de aplicación/cliente de Office 365 está vacío.</translation>
    </message>
    <message>
        <source>Office 365 sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Office 365 envió más de %1 páginas de eventos (%2 hasta ahora); no se tomó nada. Elija un intervalo de fechas más corto.</translation>
    </message>
    <message>
        <source>Office 365 pointed the next page of events to another address; nothing was taken.</source>
        <translation>Office 365 dirigió la siguiente página de eventos a otra dirección; no se tomó nada.</translation>
    </message>
    <message>
        <source>Office 365 sent the same page of events twice; nothing was taken.</source>
        <translation>Office 365 envió dos veces la misma página de eventos; no se tomó nada.</translation>
    </message>
</context>
<context>
    <name>OutlineCommands</name>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado a %1</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falló la exportación</translation>
    </message>
    <message>
        <source>Imported %1 items from %2</source>
        <translation>Se importaron %1 elementos de %2</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Falló la importación</translation>
    </message>
    <message>
        <source>The imported items could not be saved. No changes were made.</source>
        <translation>No se pudieron guardar los elementos importados. No se hizo ningún cambio.</translation>
    </message>
    <message>
        <source>Export as OPML</source>
        <translation>Exportar como OPML</translation>
    </message>
    <message>
        <source>OPML (*.opml);;All Files (*)</source>
        <translation>OPML (*.opml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import OPML</source>
        <translation>Importar OPML</translation>
    </message>
    <message>
        <source>Import failed — invalid OPML file</source>
        <translation>Falló la importación — archivo OPML no válido</translation>
    </message>
    <message>
        <source>Export as FreeMind</source>
        <translation>Exportar como FreeMind</translation>
    </message>
    <message>
        <source>FreeMind (*.mm);;All Files (*)</source>
        <translation>FreeMind (*.mm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Import FreeMind</source>
        <translation>Importar FreeMind</translation>
    </message>
    <message>
        <source>Import failed — invalid .mm file</source>
        <translation>Falló la importación — archivo .mm no válido</translation>
    </message>
</context>
<context>
    <name>PhonebookPanel</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>Opciones de búsqueda</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Query...</source>
        <translation>Cons&amp;ulta...</translation>
    </message>
    <message>
        <source>Un-Query</source>
        <translation>Deshacer consulta</translation>
    </message>
    <message>
        <source>Dial Phone</source>
        <translation>Llamar por teléfono</translation>
    </message>
    <message>
        <source>The phone book&apos;s check marks could not be repaired: the file refused the change.</source>
        <translation>No se pudieron reparar las marcas de la agenda: el archivo rechazó el cambio.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>No more matches for &quot;%1&quot;.</source>
        <translation>No hay más coincidencias para "%1".</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;.</source>
        <translation>No se encontraron coincidencias para "%1".</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>No se pudo guardar el estado contraído. El elemento se muestra como antes.</translation>
    </message>
    <message>
        <source>The document has no phone book folder for a new contact.</source>
        <translation>El documento no tiene ninguna carpeta de agenda para un contacto nuevo.</translation>
    </message>
    <message>
        <source>A new contact could not be added: the file refused the change.</source>
        <translation>No se pudo agregar un contacto nuevo: el archivo rechazó el cambio.</translation>
    </message>
</context>
<context>
    <name>PrintDocumentBuilder</name>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>No se pudo escribir el archivo PDF %1.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF exportado: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>No se pudo imprimir en %1.</translation>
    </message>
    <message>
        <source>Printed %1 items to %2</source>
        <translation>Se imprimieron %1 elementos en %2</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>Exportar PDF...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>No se pudo escribir el archivo PDF %1.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF exportado: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>PhoneBook Search</source>
        <translation>Búsqueda en la agenda</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>Buscar por</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>Cualquier campo</translation>
    </message>
    <message>
        <source>Search Last Name and...</source>
        <translation>Buscar el apellido y...</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre de pila</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Prompt for Search Fields</source>
        <translation>Preguntar los campos de búsqueda</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>Empieza por</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contiene</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>Cualquier campo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Totals calculated on %1
%2</source>
        <translation>Totales calculados el %1
%2</translation>
    </message>
    <message>
        <source>Total Hourly Expenses: $%1</source>
        <translation>Total de gastos por hora: $%1</translation>
    </message>
    <message>
        <source>Total Other Expenses: $%1</source>
        <translation>Total de otros gastos: $%1</translation>
    </message>
    <message>
        <source>Total Expenses: $%1</source>
        <translation>Total de gastos: $%1</translation>
    </message>
    <message>
        <source>Calculated Expenses</source>
        <translation>Gastos calculados</translation>
    </message>
    <message>
        <source>Total &amp;Hourly Expenses:</source>
        <translation>Total de gastos por &amp;hora:</translation>
    </message>
    <message>
        <source>Total &amp;Other Expenses:</source>
        <translation>Total de &amp;otros gastos:</translation>
    </message>
    <message>
        <source>&amp;Total Expenses:</source>
        <translation>&amp;Total de gastos:</translation>
    </message>
    <message>
        <source>Items counted:</source>
        <translation>Elementos contados:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Hecho</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>Configurar la facturación de tiempo y gastos</translation>
    </message>
    <message>
        <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:
  - Enter them directly in this view;
  - Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;
  - Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>Larkspan agregará ahora una vista de tiempo y gastos a este archivo.

Para introducir gastos puede:
  - Introducirlos directamente en esta vista;
  - O elegir "Gasto" con el comando Agregar elemento con formulario del menú Herramientas;
  - O indicar gastos por hora para cualquier registro de llamadas o cita seleccionándolo y eligiendo el comando Ver elemento con formulario del menú Herramientas.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Carpeta %1</translation>
    </message>
    <message>
        <source>Edit Touch Up — %1</source>
        <translation>Editar retoque — %1</translation>
    </message>
    <message>
        <source>  Cannot prepare query: %1</source>
        <translation>  No se puede preparar la consulta: %1</translation>
    </message>
    <message>
        <source>The phone book could not be put in name order: the file refused the change.</source>
        <translation>No se pudo ordenar la agenda por nombre: el archivo rechazó el cambio.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Unicode Block:</source>
        <translation>Bloque Unicode:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caracteres:</translation>
    </message>
    <message>
        <source>Double-click to add</source>
        <translation>Doble clic para agregar</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <source>Folder %1</source>
        <translation>Carpeta %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Cannot create output file: %1</source>
        <translation>No se puede crear el archivo de salida: %1</translation>
    </message>
    <message>
        <source>Failed to read schema: %1</source>
        <translation>No se pudo leer el esquema: %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot query table %1: %2</source>
        <translation>No se puede consultar la tabla %1: %2</translation>
    </message>
    <message>
        <source>[BLOB %1 bytes]</source>
        <translation>[BLOB de %1 bytes]</translation>
    </message>
</context>
<context>
    <name>RuleListEditor</name>
    <message>
        <source>On Column Change</source>
        <translation>Al cambiar la columna</translation>
    </message>
    <message>
        <source>On Item Change</source>
        <translation>Al cambiar el elemento</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>On File Open</source>
        <translation>Al abrir el archivo</translation>
    </message>
    <message>
        <source>On File Close</source>
        <translation>Al cerrar el archivo</translation>
    </message>
    <message>
        <source>Auto-Assign</source>
        <translation>Asignación automática</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Activación:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Test Rule</source>
        <translation>Probar regla</translation>
    </message>
    <message>
        <source>Visual Editor...</source>
        <translation>Editor visual...</translation>
    </message>
    <message>
        <source>(empty script)</source>
        <translation>(script vacío)</translation>
    </message>
    <message>
        <source>(no document)</source>
        <translation>(sin documento)</translation>
    </message>
</context>
<context>
    <name>Scramble</name>
    <message>
        <source>The document is not open.</source>
        <translation>El documento no está abierto.</translation>
    </message>
</context>
<context>
    <name>ScriptApi</name>
    <message>
        <source>this document</source>
        <translation>este documento</translation>
    </message>
    <message>
        <source>A script of %1 wants to open this link:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Open it?</source>
        <translation>Un script de %1 quiere abrir este vínculo:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;¿Abrirlo?</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Abrir vínculo</translation>
    </message>
    <message>
        <source>A script of %1 wants to start the program:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Start it?</source>
        <translation>Un script de %1 quiere iniciar el programa:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;¿Iniciarlo?</translation>
    </message>
    <message>
        <source>Start program</source>
        <translation>Iniciar programa</translation>
    </message>
</context>
<context>
    <name>ScriptHost</name>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [cortado: %L1 caracteres en total]</translation>
    </message>
    <message>
        <source>… [cut: %L1 lines in all]</source>
        <translation>… [cortado: %L1 líneas en total]</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>The system keyring did not answer in time.</source>
        <translation>El llavero del sistema no respondió a tiempo.</translation>
    </message>
</context>
<context>
    <name>Synchronize</name>
    <message>
        <source>Cannot prepare sync query:
%1</source>
        <translation>No se puede preparar la consulta de sincronización:
%1</translation>
    </message>
    <message>
        <source>The column name %1 of %2 is not a plain name.</source>
        <translation>El nombre de columna %1 de %2 no es un nombre simple.</translation>
    </message>
    <message>
        <source>Cannot attach partner database:
%1</source>
        <translation>No se puede adjuntar la base de datos asociada:
%1</translation>
    </message>
    <message>
        <source>Changeset contains a blocked SQL command.</source>
        <translation>El conjunto de cambios contiene un comando SQL bloqueado.</translation>
    </message>
    <message>
        <source>Changeset contains an unsupported SQL statement.</source>
        <translation>El conjunto de cambios contiene una instrucción SQL no admitida.</translation>
    </message>
    <message>
        <source>Unterminated quoted string.</source>
        <translation>Cadena entre comillas sin terminar.</translation>
    </message>
    <message>
        <source>SQL changeset has trailing text without a semicolon.</source>
        <translation>El conjunto de cambios SQL tiene texto final sin punto y coma.</translation>
    </message>
    <message>
        <source>Changeset does not contain a transaction.</source>
        <translation>El conjunto de cambios no contiene ninguna transacción.</translation>
    </message>
    <message>
        <source>Changeset must start with BEGIN TRANSACTION.</source>
        <translation>El conjunto de cambios debe empezar con BEGIN TRANSACTION.</translation>
    </message>
    <message>
        <source>Changeset must end with COMMIT.</source>
        <translation>El conjunto de cambios debe terminar con COMMIT.</translation>
    </message>
    <message>
        <source>Changeset references an unsupported table: %1</source>
        <translation>El conjunto de cambios hace referencia a una tabla no admitida: %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>Se canceló la importación; no se cambió nada.</translation>
    </message>
    <message>
        <source>Error applying changes:
%1</source>
        <translation>Error al aplicar los cambios:
%1</translation>
    </message>
    <message>
        <source>The document cannot be written.</source>
        <translation>No se puede escribir el documento.</translation>
    </message>
    <message>
        <source>The changed file could not be read as a document.</source>
        <translation>El archivo cambiado no se pudo leer como documento.</translation>
    </message>
    <message>
        <source>The changes were refused: they would break the outline (an item&apos;s level or links would not fit the items around it). Nothing was changed.</source>
        <translation>Se rechazaron los cambios: romperían el esquema (el nivel o los vínculos de un elemento no encajarían con los elementos que lo rodean). No se cambió nada.</translation>
    </message>
</context>
    <context>
        <name>AlternativeCalendars</name>
        <message>
            <source>Tishrei</source>
            <translation>Tishrei</translation>
        </message>
        <message>
            <source>Cheshvan</source>
            <translation>Jeshván</translation>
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
            <translation>Shevat</translation>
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
            <translation>Nisán</translation>
        </message>
        <message>
            <source>Iyar</source>
            <translation>Iyar</translation>
        </message>
        <message>
            <source>Sivan</source>
            <translation>Siván</translation>
        </message>
        <message>
            <source>Tammuz</source>
            <translation>Tamuz</translation>
        </message>
        <message>
            <source>Av</source>
            <translation>Av</translation>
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
            <translation>Rabi al-awwal</translation>
        </message>
        <message>
            <source>Rabi al-Thani</source>
            <translation>Rabi al-thani</translation>
        </message>
        <message>
            <source>Jumada al-Ula</source>
            <translation>Yumada al-ula</translation>
        </message>
        <message>
            <source>Jumada al-Thani</source>
            <translation>Yumada al-thani</translation>
        </message>
        <message>
            <source>Rajab</source>
            <translation>Rayab</translation>
        </message>
        <message>
            <source>Sha&apos;ban</source>
            <translation>Shabán</translation>
        </message>
        <message>
            <source>Ramadan</source>
            <translation>Ramadán</translation>
        </message>
        <message>
            <source>Shawwal</source>
            <translation>Shawwal</translation>
        </message>
        <message>
            <source>Dhu al-Qi&apos;dah</source>
            <translation>Dhu al-qadah</translation>
        </message>
        <message>
            <source>Dhu al-Hijjah</source>
            <translation>Dhu al-hiyyah</translation>
        </message>
    </context>
    <context>
        <name>DialogOptions</name>
        <message>
            <source>public</source>
            <translation>oficial</translation>
        </message>
        <message>
            <source>bank</source>
            <translation>bancario</translation>
        </message>
        <message>
            <source>observance</source>
            <translation>conmemoración</translation>
        </message>
        <message>
            <source>christian</source>
            <translation>cristiano</translation>
        </message>
        <message>
            <source>orthodox</source>
            <translation>ortodoxo</translation>
        </message>
        <message>
            <source>jewish</source>
            <translation>judío</translation>
        </message>
        <message>
            <source>islamic</source>
            <translation>islámico</translation>
        </message>
        <message>
            <source>hindu</source>
            <translation>hindú</translation>
        </message>
        <message>
            <source>buddhist</source>
            <translation>budista</translation>
        </message>
        <message>
            <source>chinese</source>
            <translation>chino</translation>
        </message>
        <message>
            <source>shinto</source>
            <translation>sintoísta</translation>
        </message>
        <message>
            <source>sikh</source>
            <translation>sij</translation>
        </message>
        <message>
            <source>custom</source>
            <translation>personalizado</translation>
        </message>
    </context>
    <context>
        <name>DialogRecurrence</name>
        <message>
            <source>1st</source>
            <translation>primer</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>segundo</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>tercer</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>cuarto</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>quinto</translation>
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
            <translation>%1 d</translation>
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
            <translation>Horas</translation>
        </message>
        <message>
            <source>Hrs</source>
            <translation>h</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>hrs</source>
            <translation>h</translation>
        </message>
        <message>
            <source>dys</source>
            <translation>días</translation>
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
            <translation>Quitar la división en %1</translation>
        </message>
        <message>
            <source>Auto-detect breaks</source>
            <translation>Detectar divisiones automáticamente</translation>
        </message>
        <message>
            <source>Clear all breaks</source>
            <translation>Quitar todas las divisiones</translation>
        </message>
    </context>
    <context>
        <name>LarkCalendarView</name>
        <message>
            <source>Capricorn</source>
            <translation>Capricornio</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>Acuario</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>Piscis</translation>
        </message>
        <message>
            <source>Aries</source>
            <translation>Aries</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>Tauro</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>Géminis</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>Cáncer</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>Leo</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>Virgo</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>Libra</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>Escorpio</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>Sagitario</translation>
        </message>
        <message>
            <source>Year of the Rat</source>
            <translation>Año de la Rata</translation>
        </message>
        <message>
            <source>Year of the Ox</source>
            <translation>Año del Buey</translation>
        </message>
        <message>
            <source>Year of the Tiger</source>
            <translation>Año del Tigre</translation>
        </message>
        <message>
            <source>Year of the Rabbit</source>
            <translation>Año del Conejo</translation>
        </message>
        <message>
            <source>Year of the Dragon</source>
            <translation>Año del Dragón</translation>
        </message>
        <message>
            <source>Year of the Snake</source>
            <translation>Año de la Serpiente</translation>
        </message>
        <message>
            <source>Year of the Horse</source>
            <translation>Año del Caballo</translation>
        </message>
        <message>
            <source>Year of the Goat</source>
            <translation>Año de la Cabra</translation>
        </message>
        <message>
            <source>Year of the Monkey</source>
            <translation>Año del Mono</translation>
        </message>
        <message>
            <source>Year of the Rooster</source>
            <translation>Año del Gallo</translation>
        </message>
        <message>
            <source>Year of the Dog</source>
            <translation>Año del Perro</translation>
        </message>
        <message>
            <source>Year of the Pig</source>
            <translation>Año del Cerdo</translation>
        </message>
        <message>
            <source>Islamic year %1 AH</source>
            <translation>Año islámico %1 d. H.</translation>
        </message>
        <message>
            <source>Jewish year %1</source>
            <translation>Año judío %1</translation>
        </message>
        <message>
            <source>%1 %2 %3 AH</source>
            <translation>%1 de %2 de %3 d. H.</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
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
            <translation>%1  (%2)  %3 x %4 pulg.</translation>
        </message>
        <message>
            <source>Margins: L=%1  T=%2  R=%3  B=%4 in</source>
            <translation>Márgenes: I=%1  S=%2  D=%3  Inf=%4 pulg.</translation>
        </message>
        <message>
            <source>Print Areas: %1 across x %2 down  Cell: %3 x %4 in</source>
            <translation>Áreas de impresión: %1 en horizontal x %2 en vertical  Celda: %3 x %4 pulg.</translation>
        </message>
    </context>
    <context>
        <name>PrintCalendarPages</name>
        <message>
            <source>Tickler</source>
            <translation>Recordatorio</translation>
        </message>
        <message>
            <source>Week of %1 - %2</source>
            <translation>Semana del %1 al %2</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>Pendientes</translation>
        </message>
        <message>
            <source>%1 (continued)</source>
            <translation>%1 (continuación)</translation>
        </message>
        <message>
            <source>+%1 more</source>
            <translation>+%1 más</translation>
        </message>
    </context>
    <context>
        <name>PrintDocumentBuilder</name>
        <message>
            <source>Printed %1 %2</source>
            <translation>Impreso %1 %2</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Página %1 de %2</translation>
        </message>
    </context>
</TS>
