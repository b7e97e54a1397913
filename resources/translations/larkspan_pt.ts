<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CalendarSync</name>
    <message>
        <source>Could not store the downloaded events. Nothing was imported.</source>
        <translation>Não foi possível armazenar os eventos baixados. Nada foi importado.</translation>
    </message>
    <message>
        <source>Could not clear the calendar sync links. Nothing was changed.</source>
        <translation>Não foi possível limpar os vínculos de sincronização do calendário. Nada foi alterado.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>Could not record the calendar links. Nothing was uploaded.</source>
        <translation>Não foi possível registrar os vínculos do calendário. Nada foi enviado.</translation>
    </message>
</context>
<context>
    <name>CalendarSyncSettings</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>Não é possível gravar o arquivo %1.</translation>
    </message>
    <message>
        <source>The file %1 is malformed.</source>
        <translation>O arquivo %1 está malformado.</translation>
    </message>
    <message>
        <source>No system keyring is available, so Larkspan keeps the calendar secrets and sign-ins only until it is closed.</source>
        <translation>Nenhum chaveiro do sistema está disponível, então o Larkspan guarda os segredos e logins do calendário apenas até ser fechado.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Copied item (no children)</source>
        <translation>Item copiado (sem filhos)</translation>
    </message>
    <message>
        <source>Copied %1 item(s) as CSV</source>
        <translation>%1 item(ns) copiado(s) como CSV</translation>
    </message>
    <message>
        <source>Copied %1 item(s) with columns</source>
        <translation>%1 item(ns) copiado(s) com colunas</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>Não é possível gravar o arquivo:
%1

Um arquivo anterior com esse nome foi mantido como estava.</translation>
    </message>
    <message>
        <source>Cut Items</source>
        <translation>Recortar itens</translation>
    </message>
    <message>
        <source>Cut Items entirely from file (all Views)?</source>
        <translation>Recortar os itens totalmente do arquivo (todas as visões)?</translation>
    </message>
    <message>
        <source>Could not paste items. No items were pasted.</source>
        <translation>Não foi possível colar os itens. Nenhum item foi colado.</translation>
    </message>
    <message>
        <source>Pasted items; skipped %1 field values without a unique compatible destination field.</source>
        <translation>Itens colados; %1 valores de campo sem um campo de destino compatível e único foram ignorados.</translation>
    </message>
    <message>
        <source>Pasted items with column values</source>
        <translation>Itens colados com valores de coluna</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Pasted %1 items from OPML</source>
        <translation>%1 itens colados do OPML</translation>
    </message>
</context>
<context>
    <name>CsvImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <translation>Assistente de importação</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the delimiter that separates your fields.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Escolha o delimitador que separa seus campos.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimitador</translation>
    </message>
    <message>
        <source>Comma  ,</source>
        <translation>Vírgula  ,</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
    </message>
    <message>
        <source>Semicolon  ;</source>
        <translation>Ponto e vírgula  ;</translation>
    </message>
    <message>
        <source>Pipe  |</source>
        <translation>Barra vertical  |</translation>
    </message>
    <message>
        <source>Fixed Width — set column breaks on next page</source>
        <translation>Largura fixa — defina as quebras de coluna na próxima página</translation>
    </message>
    <message>
        <source>First row contains column headers</source>
        <translation>A primeira linha contém os cabeçalhos das colunas</translation>
    </message>
    <message>
        <source>File preview:</source>
        <translation>Visualização do arquivo:</translation>
    </message>
    <message>
        <source>Click to add break, double-click to delete, drag to move.  Right-click for auto-detect.</source>
        <translation>Clique para adicionar uma quebra, clique duas vezes para excluí-la, arraste para movê-la.  Clique com o botão direito para detectar automaticamente.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Preview — verify your columns look correct.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Visualização — verifique se as colunas estão corretas.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Avançar &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Concluir</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Coluna %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>Open Web Page</source>
        <translation>Abrir página da web</translation>
    </message>
    <message>
        <source>The web page could not be opened: no web browser answered. Copy its address to open it elsewhere:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>Não foi possível abrir a página da web: nenhum navegador respondeu. Copie o endereço para abri-la em outro lugar:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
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
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>DialogAddAppt</name>
    <message>
        <source>Every %1 days</source>
        <translation>A cada %1 dias</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>A cada %1 semanas: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>Semanalmente: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>A cada %1 meses</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>A cada %1 meses (por dia da semana)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>Mensalmente (por dia da semana)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>A cada %1 meses (dia útil)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>Mensalmente (dia útil)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>A cada %1 anos</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source> until %1</source>
        <translation> até %1</translation>
    </message>
    <message>
        <source>Add Appointment</source>
        <translation>Adicionar compromisso</translation>
    </message>
    <message>
        <source>Change Date:</source>
        <translation>Alterar data:</translation>
    </message>
    <message>
        <source>*** TIME CONFLICT ***</source>
        <translation>*** CONFLITO DE HORÁRIO ***</translation>
    </message>
    <message>
        <source>Change Time:</source>
        <translation>Alterar hora:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Tickler...</source>
        <translation>Lembrete...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Recur...</source>
        <translation>Repetir...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>The end time must be after the start time.</source>
        <translation>O horário de término deve ser posterior ao horário de início.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>A repetição deve terminar depois do primeiro compromisso.</translation>
    </message>
</context>
<context>
    <name>DialogAddByForm</name>
    <message>
        <source>Add by Form</source>
        <translation>Adicionar por formulário</translation>
    </message>
    <message>
        <source>Add a new item, specifying folders and column values.</source>
        <translation>Adicionar um novo item, especificando pastas e valores de coluna.</translation>
    </message>
    <message>
        <source>&amp;Name (Last, First):</source>
        <translation>&amp;Nome (Sobrenome, Nome):</translation>
    </message>
    <message>
        <source>Enter item text...</source>
        <translation>Digite o texto do item...</translation>
    </message>
    <message>
        <source>Click below to specify folders and column values for item</source>
        <translation>Clique abaixo para especificar as pastas e os valores de coluna do item</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Add to active View</source>
        <translation>Adicionar à visão ativa</translation>
    </message>
    <message>
        <source>Based on &amp;Last</source>
        <translation>Baseado no ú&amp;ltimo</translation>
    </message>
    <message>
        <source>Add As S&amp;ub</source>
        <translation>Adicionar como su&amp;bitem</translation>
    </message>
    <message>
        <source>Clear Current &amp;Value</source>
        <translation>Limpar o &amp;valor atual</translation>
    </message>
    <message>
        <source>Clear &amp;All Values</source>
        <translation>Limpar &amp;todos os valores</translation>
    </message>
    <message>
        <source>Add by Form: %1</source>
        <translation>Adicionar por formulário: %1</translation>
    </message>
    <message>
        <source>Apply Form: %1</source>
        <translation>Aplicar formulário: %1</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>[x] Based on &amp;Last</source>
        <translation>[x] Baseado no ú&amp;ltimo</translation>
    </message>
    <message>
        <source>Could not add the item. Nothing was changed.</source>
        <translation>Não foi possível adicionar o item. Nada foi alterado.</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>Um item afetado está bloqueado — desbloqueie-o primeiro</translation>
    </message>
    <message>
        <source>Could not apply the form. Nothing was changed.</source>
        <translation>Não foi possível aplicar o formulário. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>DialogAddMulti</name>
    <message>
        <source>Add Multi-Day Appointment</source>
        <translation>Adicionar compromisso de vários dias</translation>
    </message>
    <message>
        <source>Multi-day appointments are shown in the Tickler Section.</source>
        <translation>Os compromissos de vários dias são mostrados na seção de lembretes.</translation>
    </message>
    <message>
        <source>Beginning:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>Ending:</source>
        <translation>Término:</translation>
    </message>
    <message>
        <source>Appointment Text:</source>
        <translation>Texto do compromisso:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Jump to Notes</source>
        <translation>Ir para as notas</translation>
    </message>
    <message>
        <source>The ending date must not be before the beginning date.</source>
        <translation>A data de término não pode ser anterior à data de início.</translation>
    </message>
</context>
<context>
    <name>DialogAddRelatedDate</name>
    <message>
        <source>Add Related Date</source>
        <translation>Adicionar data relacionada</translation>
    </message>
    <message>
        <source>Related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Relacionada a: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>e.g. Book flight, Hotel check-in</source>
        <translation>ex.: Reservar voo, Check-in no hotel</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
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
        <translation>Transporte, local ou outros detalhes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Edit Related Date</source>
        <translation>Editar data relacionada</translation>
    </message>
</context>
<context>
    <name>DialogAddTickler</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 dia antes</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 dias antes</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 dias antes</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>5 dias antes</translation>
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
        <translation>30 dias antes</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>60 dias antes</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>90 dias antes</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>120 dias antes</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>Até marcar como concluído</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 dia depois</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>2 dias depois</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>3 dias depois</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>5 dias depois</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>1 semana depois</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>2 semanas depois</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>3 semanas depois</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>30 dias depois</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>60 dias depois</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>90 dias depois</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>120 dias depois</translation>
    </message>
    <message>
        <source>Add Tickler Item</source>
        <translation>Adicionar item de lembrete</translation>
    </message>
    <message>
        <source>Add Tickler For:</source>
        <translation>Adicionar lembrete para:</translation>
    </message>
    <message>
        <source>Tickler Text</source>
        <translation>Texto do lembrete</translation>
    </message>
    <message>
        <source>Advance Warning:</source>
        <translation>Aviso antecipado:</translation>
    </message>
    <message>
        <source>(Begin showing in Calendar)</source>
        <translation>(Começar a mostrar no calendário)</translation>
    </message>
    <message>
        <source>Carry Forward:</source>
        <translation>Transferir para a frente:</translation>
    </message>
    <message>
        <source>Type of Tickler (Add to which Folder ):</source>
        <translation>Tipo de lembrete (em qual pasta adicionar):</translation>
    </message>
    <message>
        <source>Item&apos;s Calendar Tickler Options</source>
        <translation>Opções de lembrete do item no calendário</translation>
    </message>
    <message>
        <source>Tickler Date:</source>
        <translation>Data do lembrete:</translation>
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
        <translation>&lt;b&gt;Alarme!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Item: %1</source>
        <translation>Item: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>Agendado: %1</translation>
    </message>
    <message>
        <source>Snooze for:</source>
        <translation>Adiar por:</translation>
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
        <translation>1 dia</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>&amp;Dispensar</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Adiar</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>&amp;Ir para o item</translation>
    </message>
</context>
<context>
    <name>DialogArchive</name>
    <message>
        <source>Archive Appointments and Ticklers</source>
        <translation>Arquivar compromissos e lembretes</translation>
    </message>
    <message>
        <source>Archive items that match:</source>
        <translation>Arquivar os itens que correspondem a:</translation>
    </message>
    <message>
        <source>Date folder values &amp;before:</source>
        <translation>Valores de pastas de data &amp;anteriores a:</translation>
    </message>
    <message>
        <source>Completed (checked) &amp;items</source>
        <translation>&amp;Itens concluídos (marcados)</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Archive to file:</source>
        <translation>Arquivar no arquivo:</translation>
    </message>
    <message>
        <source>&amp;Delete archived items from active file</source>
        <translation>&amp;Excluir do arquivo ativo os itens arquivados</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Archive As</source>
        <translation>Arquivar como</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;All Files (*)</source>
        <translation>Banco de dados do Larkspan (*.lkb);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>Please specify a destination file.</source>
        <translation>Especifique um arquivo de destino.</translation>
    </message>
</context>
<context>
    <name>DialogCalcSum</name>
    <message>
        <source>Calculate Sum</source>
        <translation>Calcular soma</translation>
    </message>
    <message>
        <source>Items to Calculate:</source>
        <translation>Itens a calcular:</translation>
    </message>
    <message>
        <source>Selected items only</source>
        <translation>Somente os itens selecionados</translation>
    </message>
    <message>
        <source>All items in view</source>
        <translation>Todos os itens da visão</translation>
    </message>
    <message>
        <source>All items in opened file</source>
        <translation>Todos os itens do arquivo aberto</translation>
    </message>
    <message>
        <source>Type of sum:</source>
        <translation>Tipo de soma:</translation>
    </message>
    <message>
        <source>Sum the value of</source>
        <translation>Somar o valor de</translation>
    </message>
    <message>
        <source>for each item</source>
        <translation>para cada item</translation>
    </message>
    <message>
        <source>For each item, multiply then add up the results</source>
        <translation>Para cada item, multiplicar e depois somar os resultados</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints:&lt;/b&gt;&lt;ul style=&apos;margin-top:2px; margin-bottom:2px;&apos;&gt;&lt;li&gt;Checkmark columns produce a count.&lt;/li&gt;&lt;li&gt;Appointment and Date columns add up hours and minutes.&lt;/li&gt;&lt;li&gt;Other columns (e.g., popup and text) add up only actual numeric values.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;Dicas:&lt;/b&gt;&lt;ul style='margin-top:2px; margin-bottom:2px;'&gt;&lt;li&gt;Colunas de caixa de seleção produzem uma contagem.&lt;/li&gt;&lt;li&gt;Colunas de compromisso e de data somam horas e minutos.&lt;/li&gt;&lt;li&gt;As demais colunas (ex.: lista suspensa e texto) somam apenas os valores numéricos reais.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>Adicionar uma linha de "Totais" à visão (ex.: para imprimir)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(Você pode excluir este item a qualquer momento)</translation>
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
        <translation>Sem colunas</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>Sem itens</translation>
    </message>
    <message>
        <source>the view</source>
        <translation>a visão</translation>
    </message>
    <message>
        <source>Sum of &apos;%1&apos; is %2.</source>
        <translation>A soma de '%1' é %2.</translation>
    </message>
    <message>
        <source>Could not add the totals item. Nothing was changed.</source>
        <translation>Não foi possível adicionar o item de totais. Nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>DialogCalendarSync</name>
    <message>
        <source>Sync Calendar</source>
        <translation>Sincronizar calendário</translation>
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
        <translation>Calendário principal</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Provedor:</translation>
    </message>
    <message>
        <source>Google calendar:</source>
        <translation>Calendário do Google:</translation>
    </message>
    <message>
        <source>Sync Direction</source>
        <translation>Direção da sincronização</translation>
    </message>
    <message>
        <source>Download from provider</source>
        <translation>Baixar do provedor</translation>
    </message>
    <message>
        <source>Upload to provider</source>
        <translation>Enviar ao provedor</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>Sincronização bidirecional</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>Próximos 7 dias</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>Próximos 30 dias</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>Próximos 90 dias</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>All future events</source>
        <translation>Todos os eventos futuros</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Intervalo de datas:</translation>
    </message>
    <message>
        <source>Run automatically while this file is open</source>
        <translation>Executar automaticamente enquanto este arquivo estiver aberto</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>A cada:</translation>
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
        <translation> (somente leitura)</translation>
    </message>
</context>
<context>
    <name>DialogCharacterFormat</name>
    <message>
        <source>Character</source>
        <translation>Caractere</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Fonte:</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>&amp;Estilo da fonte:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamanho:</translation>
    </message>
    <message>
        <source>&amp;Writing System:</source>
        <translation>&amp;Sistema de escrita:</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Qualquer</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>S&amp;ublinhado</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>Tac&amp;hado</translation>
    </message>
    <message>
        <source>Su&amp;perscript</source>
        <translation>Sobr&amp;escrito</translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <translation>Su&amp;bscrito</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Cor da fonte</translation>
    </message>
</context>
<context>
    <name>DialogCompact</name>
    <message>
        <source>Compact Database</source>
        <translation>Compactar banco de dados</translation>
    </message>
    <message>
        <source>Current size: %1 KB</source>
        <translation>Tamanho atual: %1 KB</translation>
    </message>
    <message>
        <source>&amp;Vacuum (reclaim unused space)</source>
        <translation>&amp;Vacuum (recuperar espaço não usado)</translation>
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
        <translation>Limpar registro</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DialogCopyNotepads</name>
    <message>
        <source>Copy Notepads</source>
        <translation>Copiar blocos de notas</translation>
    </message>
    <message>
        <source>Select notepad views to copy.</source>
        <translation>Selecione as visões de bloco de notas a copiar.</translation>
    </message>
    <message>
        <source>Copy Items Also</source>
        <translation>Copiar também os itens</translation>
    </message>
    <message>
        <source>Select file to receive the copied notepad views.</source>
        <translation>Selecione o arquivo que receberá as visões de bloco de notas copiadas.</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Voltar</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Avançar &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Select Destination File</source>
        <translation>Selecionar arquivo de destino</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)</source>
        <translation>Banco de dados do Larkspan (*.lkb);;Modelo do Larkspan (*.lkt);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>DialogCreateAlarm</name>
    <message>
        <source>Create an Alarm</source>
        <translation>Criar um alarme</translation>
    </message>
    <message>
        <source>Attach alarm to selected Item</source>
        <translation>Anexar o alarme ao item selecionado</translation>
    </message>
    <message>
        <source>Alarm
Text:</source>
        <translation>Texto do
alarme:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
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
        <translation>Alarme simples</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Tabela cruzada</translation>
    </message>
    <message>
        <source>Row folder:</source>
        <translation>Pasta das linhas:</translation>
    </message>
    <message>
        <source>Col folder:</source>
        <translation>Pasta das colunas:</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Value folder:</source>
        <translation>Pasta dos valores:</translation>
    </message>
    <message>
        <source>Aggregate:</source>
        <translation>Agregação:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogCustomHolidays</name>
    <message>
        <source>Custom Holidays</source>
        <translation>Feriados personalizados</translation>
    </message>
    <message>
        <source>Add your own fixed-date holidays to the calendar:</source>
        <translation>Adicione ao calendário seus próprios feriados de data fixa:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>New Holiday</source>
        <translation>Novo feriado</translation>
    </message>
</context>
<context>
    <name>DialogCustomizeMenu</name>
    <message>
        <source>Customize Menu</source>
        <translation>Personalizar menu</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>&amp;Atribuir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Rese&amp;t All</source>
        <translation>Redefinir &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>Ca&amp;tegoria:</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>C&amp;omandos:</translation>
    </message>
    <message>
        <source>Current &amp;Keys:</source>
        <translation>&amp;Teclas atuais:</translation>
    </message>
    <message>
        <source>&amp;New shortcut key:</source>
        <translation>&amp;Nova tecla de atalho:</translation>
    </message>
    <message>
        <source>Currently assigned to:</source>
        <translation>Atribuído atualmente a:</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Não atribuído]</translation>
    </message>
    <message>
        <source>The shortcut %1 is currently assigned to &quot;%2&quot;.</source>
        <translation>O atalho %1 está atribuído atualmente a "%2".</translation>
    </message>
    <message>
        <source>Do you want to reassign it?</source>
        <translation>Deseja reatribuí-lo?</translation>
    </message>
    <message>
        <source>Shortcut Conflict</source>
        <translation>Conflito de atalhos</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>Redefinir todos os atalhos</translation>
    </message>
    <message>
        <source>Reset all keyboard shortcuts to their defaults?</source>
        <translation>Redefinir todos os atalhos de teclado para os padrões?</translation>
    </message>
</context>
<context>
    <name>DialogDateFormat</name>
    <message>
        <source>Date/Time Stamp Format</source>
        <translation>Formato do carimbo de data/hora</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>Personalizado:</translation>
    </message>
    <message>
        <source>Select a format for date/time stamps:</source>
        <translation>Selecione um formato para os carimbos de data/hora:</translation>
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
        <translation>Editar bloco de notas: %1</translation>
    </message>
    <message>
        <source>System notepad — name cannot be changed.</source>
        <translation>Bloco de notas do sistema — o nome não pode ser alterado.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Internal ID:</source>
        <translation>ID interno:</translation>
    </message>
    <message>
        <source>Show in tab bar</source>
        <translation>Mostrar na barra de abas</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visível:</translation>
    </message>
    <message>
        <source>%1 [System]</source>
        <translation>%1 [Sistema]</translation>
    </message>
    <message>
        <source>System notepad — label set is fixed.</source>
        <translation>Bloco de notas do sistema — o conjunto de numeração é fixo.</translation>
    </message>
    <message>
        <source>Outline Labels:</source>
        <translation>Numeração de tópicos:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Tab Color:</source>
        <translation>Cor da aba:</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Escolher cor</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Grid Color:</source>
        <translation>Cor da grade:</translation>
    </message>
    <message>
        <source>Label Area Color:</source>
        <translation>Cor da área de numeração:</translation>
    </message>
    <message>
        <source>Vertical Line Color:</source>
        <translation>Cor da linha vertical:</translation>
    </message>
    <message>
        <source>Notepad Folders:</source>
        <translation>Pastas do bloco de notas:</translation>
    </message>
    <message>
        <source>Column Folders:</source>
        <translation>Pastas de coluna:</translation>
    </message>
    <message>
        <source>(All Items)</source>
        <translation>(Todos os itens)</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Nenhum)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>DialogExportNotepad</name>
    <message>
        <source>Export Notepad</source>
        <translation>Exportar bloco de notas</translation>
    </message>
    <message>
        <source>Items To Export:</source>
        <translation>Itens a exportar:</translation>
    </message>
    <message>
        <source>All Items in View</source>
        <translation>Todos os itens da visão</translation>
    </message>
    <message>
        <source>Selected Items</source>
        <translation>Itens selecionados</translation>
    </message>
    <message>
        <source>Selected Items &amp;&amp; Subs</source>
        <translation>Itens selecionados e subitens</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Larkspan to Larkspan</source>
        <translation>Larkspan para Larkspan</translation>
    </message>
    <message>
        <source>Tab Delimited</source>
        <translation>Delimitado por tabulações</translation>
    </message>
    <message>
        <source>Comma Delimited (CSV)</source>
        <translation>Delimitado por vírgulas (CSV)</translation>
    </message>
    <message>
        <source>Export to file:</source>
        <translation>Exportar para o arquivo:</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>Colunas...</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Export Columns</source>
        <translation>Exportar colunas</translation>
    </message>
    <message>
        <source>Choose folders to export as columns:</source>
        <translation>Escolha as pastas a exportar como colunas:</translation>
    </message>
    <message>
        <source>Available folders:</source>
        <translation>Pastas disponíveis:</translation>
    </message>
    <message>
        <source>Columns to export:</source>
        <translation>Colunas a exportar:</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>Exportar para arquivo</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;CSV Files (*.csv);;All Files (*)</source>
        <translation>Arquivos de texto (*.txt);;Arquivos CSV (*.csv);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>DialogExpressionEval</name>
    <message>
        <source>Lua Files (*.lua);;All Files (*)</source>
        <translation>Arquivos Lua (*.lua);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Data Viewer</source>
        <translation>Visualizador de dados</translation>
    </message>
    <message>
        <source>Please input the expression to evaluate:</source>
        <translation>Digite a expressão a avaliar:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Carregar...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Salvar...</translation>
    </message>
    <message>
        <source>&amp;Builder...</source>
        <translation>&amp;Construtor...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Lua engine not available</source>
        <translation>O mecanismo Lua não está disponível</translation>
    </message>
    <message>
        <source>Load Lua Script</source>
        <translation>Carregar script Lua</translation>
    </message>
    <message>
        <source>Could not read %1: %2
The script in the editor is unchanged.</source>
        <translation>Não foi possível ler %1: %2
O script no editor não foi alterado.</translation>
    </message>
    <message>
        <source>Save Lua Script</source>
        <translation>Salvar script Lua</translation>
    </message>
    <message>
        <source>Could not save the script to %1: %2
The script is still in the editor; any earlier file there is unchanged.</source>
        <translation>Não foi possível salvar o script em %1: %2
O script continua no editor; qualquer arquivo anterior nesse local não foi alterado.</translation>
    </message>
</context>
<context>
    <name>DialogFileProperties</name>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Password protection is not available in this build yet.</source>
        <translation>A proteção por senha ainda não está disponível nesta versão.</translation>
    </message>
    <message>
        <source>&amp;Set Password...</source>
        <translation>&amp;Definir senha...</translation>
    </message>
    <message>
        <source>The backup settings could not be saved.</source>
        <translation>Não foi possível salvar as configurações de backup.</translation>
    </message>
</context>
<context>
    <name>DialogFilter</name>
    <message>
        <source>New Filter</source>
        <translation>Novo filtro</translation>
    </message>
    <message>
        <source>Filter criteria:</source>
        <translation>Critérios do filtro:</translation>
    </message>
    <message>
        <source>Add &amp;Line...</source>
        <translation>Adicionar &amp;linha...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Add to &amp;menu</source>
        <translation>Adicionar ao &amp;menu</translation>
    </message>
    <message>
        <source>Filter name</source>
        <translation>Nome do filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Critérios do filtro</translation>
    </message>
    <message>
        <source>and</source>
        <translation>e</translation>
    </message>
    <message>
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message>
        <source>Connector:</source>
        <translation>Conector:</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Texto do item</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Coluna:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operador:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Localizar</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Highlight search string</source>
        <translation>Realçar o texto pesquisado</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Texto não encontrado.</translation>
    </message>
</context>
<context>
    <name>DialogFindFolder</name>
    <message>
        <source>Find Folder</source>
        <translation>Localizar pasta</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Localizar:</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>&amp;Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Palavras inteiras</translation>
    </message>
</context>
<context>
    <name>DialogFindReplace</name>
    <message>
        <source>Find and Replace</source>
        <translation>Localizar e substituir</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substituir</translation>
    </message>
    <message>
        <source>Repl &amp;All</source>
        <translation>Substituir &amp;tudo</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Visão atual</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>Arquivo inteiro</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Escopo:</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Texto do item</translation>
    </message>
    <message>
        <source>Selected column</source>
        <translation>Coluna selecionada</translation>
    </message>
    <message>
        <source>Item text &amp;&amp; column values</source>
        <translation>Texto do item e valores de coluna</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>Correspondência:</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expressão regular</translation>
    </message>
    <message>
        <source>Find Items Matching Filter:</source>
        <translation>Localizar itens que correspondem ao filtro:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;nenhum&gt;</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Texto não encontrado.</translation>
    </message>
    <message>
        <source>Invalid regular expression.</source>
        <translation>Expressão regular inválida.</translation>
    </message>
    <message>
        <source>Could not replace the text. Nothing was changed.</source>
        <translation>Não foi possível substituir o texto. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Replaced %1 occurrence(s).</source>
        <translation>%1 ocorrência(s) substituída(s).</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Add &gt;&gt;</source>
        <translation>Adicionar &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Remove</source>
        <translation>&lt;&lt; Remover</translation>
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
        <translation>Descer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>DialogFolderProperties</name>
    <message>
        <source>Checkmark / Text / Date</source>
        <translation>Caixa de seleção / Texto / Data</translation>
    </message>
    <message>
        <source>Subfolder of</source>
        <translation>Subpasta de</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; containing item</source>
        <translation>Item que contém &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Cell displays:</source>
        <translation>A célula mostra:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;Nenhum&gt;</translation>
    </message>
    <message>
        <source>&lt;Self&gt;</source>
        <translation>&lt;Próprio&gt;</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
</context>
<context>
    <name>DialogGlobalRules</name>
    <message>
        <source>Script Workspace</source>
        <translation>Área de trabalho de scripts</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Could not save the global rules. The previous rules were kept.</source>
        <translation>Não foi possível salvar as regras globais. As regras anteriores foram mantidas.</translation>
    </message>
</context>
<context>
    <name>DialogGoToDate</name>
    <message>
        <source>Go to Date</source>
        <translation>Ir para a data</translation>
    </message>
</context>
<context>
    <name>DialogGoogleOAuth</name>
    <message>
        <source>Calendar Login Settings</source>
        <translation>Configurações de login do calendário</translation>
    </message>
    <message>
        <source>Enter calendar provider login settings.</source>
        <translation>Informe as configurações de login do provedor de calendário.</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>ID do cliente:</translation>
    </message>
    <message>
        <source>Client secret:</source>
        <translation>Segredo do cliente:</translation>
    </message>
    <message>
        <source>Redirect URI:</source>
        <translation>URI de redirecionamento:</translation>
    </message>
    <message>
        <source>Authorized JavaScript origin:</source>
        <translation>Origem JavaScript autorizada:</translation>
    </message>
    <message>
        <source>Office 365</source>
        <translation>Office 365</translation>
    </message>
    <message>
        <source>Use an Azure App Registration with Microsoft Graph Calendar permissions.</source>
        <translation>Use um registro de aplicativo do Azure com permissões de calendário do Microsoft Graph.</translation>
    </message>
    <message>
        <source>Application/client ID:</source>
        <translation>ID do aplicativo/cliente:</translation>
    </message>
    <message>
        <source>Apple iCloud</source>
        <translation>Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud Calendar uses CalDAV and requires an Apple app-specific password.</source>
        <translation>O calendário do iCloud usa CalDAV e exige uma senha específica de app da Apple.</translation>
    </message>
    <message>
        <source>Apple ID:</source>
        <translation>ID Apple:</translation>
    </message>
    <message>
        <source>App-specific password:</source>
        <translation>Senha específica de app:</translation>
    </message>
    <message>
        <source>CalDAV server:</source>
        <translation>Servidor CalDAV:</translation>
    </message>
    <message>
        <source>Show secrets/passwords</source>
        <translation>Mostrar segredos/senhas</translation>
    </message>
    <message>
        <source>Clear Calendar Sync &amp;Links...</source>
        <translation>Limpar &amp;vínculos de sincronização do calendário...</translation>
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
        <translation>Cabeçalho e rodapé</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>Fonte:</translation>
    </message>
    <message>
        <source>Page Header</source>
        <translation>Cabeçalho da página</translation>
    </message>
    <message>
        <source>Page Footer</source>
        <translation>Rodapé da página</translation>
    </message>
    <message>
        <source>Print Date in Footer</source>
        <translation>Imprimir a data no rodapé</translation>
    </message>
    <message>
        <source>Page Number in Footer</source>
        <translation>Número da página no rodapé</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Importar ferramentas de execução do registro</translation>
    </message>
    <message>
        <source>Select which Ecco Pro launch tools to import:</source>
        <translation>Selecione quais ferramentas de execução do Ecco Pro importar:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Import from Registry</source>
        <translation>Importar do registro</translation>
    </message>
    <message>
        <source>No Ecco Pro launch tools found in the registry.

Looked in:%1</source>
        <translation>Nenhuma ferramenta de execução do Ecco Pro foi encontrada no registro.

Locais pesquisados:%1</translation>
    </message>
</context>
<context>
    <name>DialogInsertColumn</name>
    <message>
        <source>Insert Column</source>
        <translation>Inserir coluna</translation>
    </message>
    <message>
        <source>Select a folder to add as a column:</source>
        <translation>Selecione uma pasta para adicionar como coluna:</translation>
    </message>
    <message>
        <source>Insert Column (%1 selected)</source>
        <translation>Inserir coluna (%1 selecionadas)</translation>
    </message>
</context>
<context>
    <name>DialogItemNotAFile</name>
    <message>
        <source>Selected Item Not a File</source>
        <translation>O item selecionado não é um arquivo</translation>
    </message>
    <message>
        <source>Selected Item&apos;s text is not a file name.
Choose a file to run:</source>
        <translation>O texto do item selecionado não é um nome de arquivo.
Escolha um arquivo para executar:</translation>
    </message>
    <message>
        <source>&amp;Replace item text with file name</source>
        <translation>&amp;Substituir o texto do item pelo nome do arquivo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose a file to run</source>
        <translation>Escolha um arquivo para executar</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>DialogLaunchTool</name>
    <message>
        <source>Define Launchable Tool</source>
        <translation>Definir ferramenta de execução</translation>
    </message>
    <message>
        <source>Tool Name:</source>
        <translation>Nome da ferramenta:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Executar como:</translation>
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
        <translation>Ferramenta disponível</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Based on folder</source>
        <translation>Conforme a pasta</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefixo:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>Sufixo:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>Contém:</translation>
    </message>
    <message>
        <source>Check Parent Item Values Also</source>
        <translation>Verificar também os valores do item pai</translation>
    </message>
    <message>
        <source>Don&apos;t Launch Tool On Double Click</source>
        <translation>Não executar a ferramenta com clique duplo</translation>
    </message>
    <message>
        <source>Toolbar Icon</source>
        <translation>Ícone da barra de ferramentas</translation>
    </message>
    <message>
        <source>Use default icons</source>
        <translation>Usar os ícones padrão</translation>
    </message>
    <message>
        <source>Use icons in file</source>
        <translation>Usar os ícones do arquivo</translation>
    </message>
    <message>
        <source>Choose Icon File...</source>
        <translation>Escolher arquivo de ícone...</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>Escolher arquivo de ícone</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.bmp *.png);;All Files (*)</source>
        <translation>Arquivos de ícone (*.ico *.bmp *.png);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>DialogManageList</name>
    <message>
        <source>&amp;Rename:</source>
        <translation>&amp;Renomear:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Novo...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;xcluir</translation>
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
        <translation>&amp;Descer</translation>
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
        <translation>&amp;Esvaziar</translation>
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
        <translation>&amp;Para:</translation>
    </message>
    <message>
        <source>&amp;Replace existing values</source>
        <translation>&amp;Substituir os valores existentes</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Não mostrar este aviso novamente</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Mover coluna</translation>
    </message>
    <message>
        <source>← Left</source>
        <translation>← Esquerda</translation>
    </message>
    <message>
        <source>Right →</source>
        <translation>Direita →</translation>
    </message>
    <message>
        <source>To avoid this dialog, drag column headings with the mouse.</source>
        <translation>Para evitar esta caixa de diálogo, arraste os cabeçalhos das colunas com o mouse.</translation>
    </message>
</context>
<context>
    <name>DialogMoveDates</name>
    <message>
        <source>Move Items&apos; Dates</source>
        <translation>Mover as datas dos itens</translation>
    </message>
    <message>
        <source>For all selected Items, move all dates forward or
backward:</source>
        <translation>Em todos os itens selecionados, mover todas as datas para a frente ou
para trás:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>days to each date</source>
        <translation>dias a cada data</translation>
    </message>
    <message>
        <source>(Negative numbers are permitted)</source>
        <translation>(Números negativos são permitidos)</translation>
    </message>
    <message>
        <source>Count business days only</source>
        <translation>Contar somente dias úteis</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Gerenciar arquivos recentes, favoritos e inicialização</translation>
    </message>
    <message>
        <source>Recent &amp; Favorites</source>
        <translation>Recentes e favoritos</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Adicionar...</translation>
    </message>
    <message>
        <source>Add to Recent</source>
        <translation>Adicionar aos recentes</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Na inicialização</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Open last file</source>
        <translation>Abrir o último arquivo</translation>
    </message>
    <message>
        <source>Restore all active files</source>
        <translation>Restaurar todos os arquivos ativos</translation>
    </message>
    <message>
        <source>Open selected files</source>
        <translation>Abrir os arquivos selecionados</translation>
    </message>
    <message>
        <source>Files that will open:</source>
        <translation>Arquivos que serão abertos:</translation>
    </message>
    <message>
        <source>Files to open on startup:</source>
        <translation>Arquivos a abrir na inicialização:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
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
        <translation>Descer</translation>
    </message>
    <message>
        <source>* Changes take effect on next startup</source>
        <translation>* As alterações entram em vigor na próxima inicialização</translation>
    </message>
    <message>
        <source>Add Startup File</source>
        <translation>Adicionar arquivo de inicialização</translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation>(nenhum arquivo recente)</translation>
    </message>
    <message>
        <source>(no active files saved yet)</source>
        <translation>(nenhum arquivo ativo salvo ainda)</translation>
    </message>
</context>
<context>
    <name>DialogNamedAlarm</name>
    <message>
        <source>Edit Named Alarm</source>
        <translation>Editar alarme nomeado</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>Renomear:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Invoke Alarm at time of event</source>
        <translation>Disparar o alarme no horário do evento</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Additional Alarms before event:</source>
        <translation>Alarmes adicionais antes do evento:</translation>
    </message>
    <message>
        <source>Options &gt;&gt;</source>
        <translation>Opções &gt;&gt;</translation>
    </message>
    <message>
        <source>Follow-Up Alarms after event:</source>
        <translation>Alarmes de acompanhamento após o evento:</translation>
    </message>
    <message>
        <source>Dialog Message:</source>
        <translation>Mensagem da caixa de diálogo:</translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation>Tocar som:</translation>
    </message>
    <message>
        <source>Launch Document/.Bat File:</source>
        <translation>Executar documento/arquivo .bat:</translation>
    </message>
    <message>
        <source>Confirm Before Launch</source>
        <translation>Confirmar antes de executar</translation>
    </message>
    <message>
        <source>Options &lt;&lt;</source>
        <translation>Opções &lt;&lt;</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>Selecionar arquivo de som</translation>
    </message>
    <message>
        <source>Sound Files (*.wav *.mp3);;All Files (*)</source>
        <translation>Arquivos de som (*.wav *.mp3);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>DialogNewGantt</name>
    <message>
        <source>Dk Red</source>
        <translation>Vermelho esc.</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Dk Blue</source>
        <translation>Azul esc.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Dk Green</source>
        <translation>Verde esc.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Dk Cyan</source>
        <translation>Ciano esc.</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Dk Magenta</source>
        <translation>Magenta esc.</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Dk Yellow</source>
        <translation>Amarelo esc.</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>Dk Gray</source>
        <translation>Cinza esc.</translation>
    </message>
    <message>
        <source>Lt Gray</source>
        <translation>Cinza cl.</translation>
    </message>
    <message>
        <source>Create New Gantt Column</source>
        <translation>Criar nova coluna de Gantt</translation>
    </message>
    <message>
        <source>Chart Range:</source>
        <translation>Intervalo do gráfico:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Choose folders which best describe start and end of each
Gantt bar:</source>
        <translation>Escolha as pastas que melhor descrevem o início e o fim de cada
barra de Gantt:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Bar Color:</source>
        <translation>Cor da barra:</translation>
    </message>
    <message>
        <source>Invalid Chart Range</source>
        <translation>Intervalo do gráfico inválido</translation>
    </message>
    <message>
        <source>Please enter a valid start and end date.</source>
        <translation>Informe uma data de início e de fim válidas.</translation>
    </message>
    <message>
        <source>The end date must be later than the start date.

Start: %1
End: %2</source>
        <translation>A data de fim deve ser posterior à data de início.

Início: %1
Fim: %2</translation>
    </message>
</context>
<context>
    <name>DialogNewLookup</name>
    <message>
        <source>New Lookup Column</source>
        <translation>Nova coluna de pesquisa</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;Cabeçalho:</translation>
    </message>
    <message>
        <source>Use &amp;self (items in this folder)</source>
        <translation>Usar a &amp;própria (itens desta pasta)</translation>
    </message>
    <message>
        <source>Use &amp;other folder:</source>
        <translation>Usar &amp;outra pasta:</translation>
    </message>
    <message>
        <source>One lookup value per line</source>
        <translation>Um valor de pesquisa por linha</translation>
    </message>
    <message>
        <source>Lookup values:</source>
        <translation>Valores de pesquisa:</translation>
    </message>
</context>
<context>
    <name>DialogNewNotepad</name>
    <message>
        <source>Notepads display the items from one or more folders.</source>
        <translation>Os blocos de notas mostram os itens de uma ou mais pastas.</translation>
    </message>
    <message>
        <source>Click on a folder to add to notepad:</source>
        <translation>Clique em uma pasta para adicioná-la ao bloco de notas:</translation>
    </message>
    <message>
        <source>Folders in notepad:</source>
        <translation>Pastas no bloco de notas:</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>Novo bloco de notas</translation>
    </message>
    <message>
        <source>&amp;Notepad Name:</source>
        <translation>&amp;Nome do bloco de notas:</translation>
    </message>
    <message>
        <source>Outline &amp;Labels:</source>
        <translation>&amp;Numeração de tópicos:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Op&amp;tions...</source>
        <translation>Op&amp;ções...</translation>
    </message>
    <message>
        <source>New Notepad Options</source>
        <translation>Opções do novo bloco de notas</translation>
    </message>
    <message>
        <source>Create a new folder called &quot;%1&quot;,
to store items typed into this notepad.</source>
        <translation>Criar uma nova pasta chamada "%1",
para guardar os itens digitados neste bloco de notas.</translation>
    </message>
    <message>
        <source>Display the items from existing folders in this notepad.</source>
        <translation>Mostrar neste bloco de notas os itens de pastas existentes.</translation>
    </message>
</context>
<context>
    <name>DialogNlpDate</name>
    <message>
        <source>Natural Date</source>
        <translation>Data em linguagem natural</translation>
    </message>
    <message>
        <source>Type a date in natural language, e.g.:</source>
        <translation>Digite uma data em linguagem natural, ex.:</translation>
    </message>
    <message>
        <source>e.g. Meeting with Bob next tuesday at 2pm</source>
        <translation>ex.: Reunião com o Bob na próxima terça às 14h</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>&amp;Navigate calendar to date</source>
        <translation>&amp;Navegar no calendário até a data</translation>
    </message>
    <message>
        <source>&amp;Create appointment on date</source>
        <translation>&amp;Criar compromisso na data</translation>
    </message>
    <message>
        <source>(no date detected)</source>
        <translation>(nenhuma data detectada)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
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
        <translation>Mais cores...</translation>
    </message>
    <message>
        <source>&amp;Colors:</source>
        <translation>&amp;Cores:</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>C&amp;or:</translation>
    </message>
    <message>
        <source>Color mo&amp;del:</source>
        <translation>&amp;Modelo de cor:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Vermelho:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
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
        <translation>Capturar da tela</translation>
    </message>
    <message>
        <source>Click then drag on screen to pick a color</source>
        <translation>Clique e arraste na tela para capturar uma cor</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>H&amp;ue:</source>
        <translation>&amp;Matiz:</translation>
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
        <translation>Capturando... (Esc para cancelar)</translation>
    </message>
</context>
<context>
    <name>DialogOperationPicker</name>
    <message>
        <source>Insert Operation</source>
        <translation>Inserir operação</translation>
    </message>
    <message>
        <source>Search operations</source>
        <translation>Pesquisar operações</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>Todas as operações</translation>
    </message>
    <message>
        <source>Show advanced API operations</source>
        <translation>Mostrar operações avançadas da API</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Duration %1 hr %2 min</source>
        <translation>Duração %1 h %2 min</translation>
    </message>
    <message>
        <source>Duration %1 hours</source>
        <translation>Duração %1 horas</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Off (no dictionary)</source>
        <translation>Desativada (sem dicionário)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>Dicas de ferramenta</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>Ortografia</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>Scripts</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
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
        <translation>Na inicialização *</translation>
    </message>
    <message>
        <source>Start minimized *</source>
        <translation>Iniciar minimizado *</translation>
    </message>
    <message>
        <source>System Tray</source>
        <translation>Bandeja do sistema</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Mostrar ícone na bandeja</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>Fechar para a bandeja</translation>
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
        <translation>larkspan.ini detectado na pasta do aplicativo</translation>
    </message>
    <message>
        <source>Settings are stored in:</source>
        <translation>As configurações são armazenadas em:</translation>
    </message>
    <message>
        <source>Open folder in Explorer</source>
        <translation>Abrir pasta no Explorer</translation>
    </message>
    <message>
        <source>* requires restart</source>
        <translation>* requer reinicialização</translation>
    </message>
    <message>
        <source>Backup on file close</source>
        <translation>Backup ao fechar o arquivo</translation>
    </message>
    <message>
        <source>Auto-backup every</source>
        <translation>Backup automático a cada</translation>
    </message>
    <message>
        <source>Auto-backup all files every …</source>
        <translation>Backup automático de todos os arquivos a cada …</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>backup(s)</source>
        <translation>backup(s)</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de status</translation>
    </message>
    <message>
        <source>The language&apos;s own date and time</source>
        <translation>A data e a hora próprias do idioma</translation>
    </message>
    <message>
        <source>Status bar date/time:</source>
        <translation>Data/hora da barra de status:</translation>
    </message>
    <message>
        <source>Lowercase (am/pm)</source>
        <translation>Minúsculas (am/pm)</translation>
    </message>
    <message>
        <source>Single letter (A/P)</source>
        <translation>Uma só letra (A/P)</translation>
    </message>
    <message>
        <source>Font Menu</source>
        <translation>Menu de fontes</translation>
    </message>
    <message>
        <source>Arial, Times New Roman, Courier New</source>
        <translation>Arial, Times New Roman, Courier New</translation>
    </message>
    <message>
        <source>Default fonts:</source>
        <translation>Fontes padrão:</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Caixas de diálogo</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>Restaurar todas</translation>
    </message>
    <message>
        <source>%1 dialog(s) suppressed</source>
        <translation>%1 caixa(s) de diálogo suprimida(s)</translation>
    </message>
    <message>
        <source>No suppressed dialogs</source>
        <translation>Nenhuma caixa de diálogo suprimida</translation>
    </message>
    <message>
        <source>Folder Tooltip</source>
        <translation>Dica de pasta</translation>
    </message>
    <message>
        <source>Notepad Tooltip</source>
        <translation>Dica de bloco de notas</translation>
    </message>
    <message>
        <source>Follow Cursor Tooltip</source>
        <translation>Dica que segue o cursor</translation>
    </message>
    <message>
        <source>Calendar Tooltip</source>
        <translation>Dica do calendário</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufixo</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Tipo de pasta</translation>
    </message>
    <message>
        <source>Folder Item Count</source>
        <translation>Número de itens da pasta</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>Verificar a ortografia ao digitar</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>Dicionário</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>No dictionary is available for Portuguese, Ukrainian, Japanese, Korean, Hebrew or Chinese. Spell checking is turned off for those.</source>
        <translation>Não há dicionário disponível para português, ucraniano, japonês, coreano, hebraico ou chinês. A verificação ortográfica fica desativada para esses idiomas.</translation>
    </message>
    <message>
        <source>Script Security</source>
        <translation>Segurança de scripts</translation>
    </message>
    <message>
        <source>Allow scripts to launch external programs (lk.start)</source>
        <translation>Permitir que scripts executem programas externos (lk.start)</translation>
    </message>
    <message>
        <source>&lt;i&gt;When off, scripts that try to run a process via &lt;b&gt;lk.start(&quot;cmd&quot;)&lt;/b&gt; are blocked. Web links (http/https/mailto) and, when this is on, programs open only after you confirm each one.&lt;br&gt;Leave this &lt;b&gt;off&lt;/b&gt; unless you trust every script in every file you open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;Quando desativado, os scripts que tentam executar um processo via &lt;b&gt;lk.start("cmd")&lt;/b&gt; são bloqueados. Links da web (http/https/mailto) e, quando ativado, programas só abrem depois que você confirma cada um.&lt;br&gt;Deixe &lt;b&gt;desativado&lt;/b&gt; a menos que confie em todos os scripts de todos os arquivos que abrir.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Day Hours</source>
        <translation>Horas do dia</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Feriados</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Opções de exibição</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>Mostrar números das semanas</translation>
    </message>
    <message>
        <source>Show days/weeks/months left</source>
        <translation>Mostrar dias/semanas/meses restantes</translation>
    </message>
    <message>
        <source>Show Zodiac signs</source>
        <translation>Mostrar signos do zodíaco</translation>
    </message>
    <message>
        <source>Show Chinese Calendar</source>
        <translation>Mostrar calendário chinês</translation>
    </message>
    <message>
        <source>Show Chinese Zodiac</source>
        <translation>Mostrar zodíaco chinês</translation>
    </message>
    <message>
        <source>Show Islamic calendar</source>
        <translation>Mostrar calendário islâmico</translation>
    </message>
    <message>
        <source>Show Jewish calendar</source>
        <translation>Mostrar calendário judaico</translation>
    </message>
    <message>
        <source>Show Japanese calendar</source>
        <translation>Mostrar calendário japonês</translation>
    </message>
    <message>
        <source>Start / End of Day</source>
        <translation>Início / fim do dia</translation>
    </message>
    <message>
        <source>Start Hour:</source>
        <translation>Hora de início:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Time slot:</source>
        <translation>Intervalo de horário:</translation>
    </message>
    <message>
        <source>Time Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>First Day of Week</source>
        <translation>Primeiro dia da semana</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Segunda-feira</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Terça-feira</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Quarta-feira</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Quinta-feira</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Sexta-feira</translation>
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
        <translation>Dias de folga (destaque do fim de semana)</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Nenhum)</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Religious Holidays</source>
        <translation>Feriados religiosos</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>Cristãos</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>Ortodoxos</translation>
    </message>
    <message>
        <source>Jewish</source>
        <translation>Judaicos</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>Islâmicos</translation>
    </message>
    <message>
        <source>Hindu</source>
        <translation>Hindus</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>Budistas</translation>
    </message>
    <message>
        <source>Shinto</source>
        <translation>Xintoístas</translation>
    </message>
    <message>
        <source>Sikh</source>
        <translation>Siques</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Ano:</translation>
    </message>
    <message>
        <source>No holiday engine.</source>
        <translation>Nenhum mecanismo de feriados.</translation>
    </message>
    <message>
        <source>(no country)</source>
        <translation>(nenhum país)</translation>
    </message>
    <message>
        <source>Holidays for %1 — %2
</source>
        <translation>Feriados de %1 — %2
</translation>
    </message>
    <message>
        <source>
%1 holidays total.
</source>
        <translation>
%1 feriados no total.
</translation>
    </message>
    <message>
        <source>(no holidays found)
</source>
        <translation>(nenhum feriado encontrado)
</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook search options have been moved to&lt;br&gt;&lt;b&gt;PhoneBook Search&lt;/b&gt; (the Options button beside Search for).&lt;/i&gt;</source>
        <translation>&lt;i&gt;As opções de pesquisa da agenda foram movidas para&lt;br&gt;&lt;b&gt;Pesquisa na agenda&lt;/b&gt; (o botão Opções ao lado de Pesquisar).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook printing options have been moved to&lt;br&gt;&lt;b&gt;File &amp;gt; Print&lt;/b&gt; (when printing a PhoneBook view).&lt;/i&gt;</source>
        <translation>&lt;i&gt;As opções de impressão da agenda foram movidas para&lt;br&gt;&lt;b&gt;Arquivo &amp;gt; Imprimir&lt;/b&gt; (ao imprimir uma visão da agenda).&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Theme Colors</source>
        <translation>Cores do tema</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Toolbar Buttons:</source>
        <translation>Botões da barra de ferramentas:</translation>
    </message>
    <message>
        <source>Borders, Hover:</source>
        <translation>Bordas, ao passar o mouse:</translation>
    </message>
    <message>
        <source>Active/Selected:</source>
        <translation>Ativo/selecionado:</translation>
    </message>
    <message>
        <source>Tooltip Background:</source>
        <translation>Fundo da dica:</translation>
    </message>
    <message>
        <source>Editor (bg):</source>
        <translation>Editor (fundo):</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Disabled Text:</source>
        <translation>Texto desativado:</translation>
    </message>
    <message>
        <source>Selection &amp; Chrome</source>
        <translation>Seleção e moldura</translation>
    </message>
    <message>
        <source>Selection (bg):</source>
        <translation>Seleção (fundo):</translation>
    </message>
    <message>
        <source>Selection (font):</source>
        <translation>Seleção (fonte):</translation>
    </message>
    <message>
        <source>Disabled Field (bg):</source>
        <translation>Campo desativado (fundo):</translation>
    </message>
    <message>
        <source>Drag Bar (font):</source>
        <translation>Barra de arrasto (fonte):</translation>
    </message>
    <message>
        <source>Notepad Tab Colors</source>
        <translation>Cores das abas do bloco de notas</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>Cor 1:</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>Cor 2:</translation>
    </message>
    <message>
        <source>Color 3:</source>
        <translation>Cor 3:</translation>
    </message>
    <message>
        <source>Color 4:</source>
        <translation>Cor 4:</translation>
    </message>
    <message>
        <source>Background (bg):</source>
        <translation>Fundo (fundo):</translation>
    </message>
    <message>
        <source>Day View (bg):</source>
        <translation>Visão do dia (fundo):</translation>
    </message>
    <message>
        <source>Tickler (bg):</source>
        <translation>Lembrete (fundo):</translation>
    </message>
    <message>
        <source>Week View (bg):</source>
        <translation>Visão da semana (fundo):</translation>
    </message>
    <message>
        <source>Month View (bg):</source>
        <translation>Visão do mês (fundo):</translation>
    </message>
    <message>
        <source>Today (bg):</source>
        <translation>Hoje (fundo):</translation>
    </message>
    <message>
        <source>Selected Day (bg):</source>
        <translation>Dia selecionado (fundo):</translation>
    </message>
    <message>
        <source>Days with Items (bg):</source>
        <translation>Dias com itens (fundo):</translation>
    </message>
    <message>
        <source>Out-of-month (bg):</source>
        <translation>Fora do mês (fundo):</translation>
    </message>
    <message>
        <source>Weekend (bg):</source>
        <translation>Fim de semana (fundo):</translation>
    </message>
    <message>
        <source>Weekend (font):</source>
        <translation>Fim de semana (fonte):</translation>
    </message>
    <message>
        <source>Holiday (font):</source>
        <translation>Feriado (fonte):</translation>
    </message>
    <message>
        <source>Current Time Marker (font):</source>
        <translation>Marcador da hora atual (fonte):</translation>
    </message>
    <message>
        <source>Busy Bar (font):</source>
        <translation>Barra de ocupação (fonte):</translation>
    </message>
    <message>
        <source>On-the-Hour Line (font):</source>
        <translation>Linha da hora cheia (fonte):</translation>
    </message>
    <message>
        <source>Half-Hour Line (font):</source>
        <translation>Linha da meia hora (fonte):</translation>
    </message>
    <message>
        <source>Untimed Appointment (font):</source>
        <translation>Compromisso sem horário (fonte):</translation>
    </message>
    <message>
        <source>Hebrew Calendar (font):</source>
        <translation>Calendário hebraico (fonte):</translation>
    </message>
    <message>
        <source>Islamic Calendar (font):</source>
        <translation>Calendário islâmico (fonte):</translation>
    </message>
    <message>
        <source>Japanese Calendar (font):</source>
        <translation>Calendário japonês (fonte):</translation>
    </message>
    <message>
        <source>Month Sidebar Bar (font):</source>
        <translation>Barra lateral do mês (fonte):</translation>
    </message>
    <message>
        <source>PhoneBook (bg):</source>
        <translation>Agenda (fundo):</translation>
    </message>
    <message>
        <source>PhoneBook Card (bg):</source>
        <translation>Ficha da agenda (fundo):</translation>
    </message>
    <message>
        <source>Outline / Grid</source>
        <translation>Tópicos / grade</translation>
    </message>
    <message>
        <source>Outline (bg):</source>
        <translation>Tópicos (fundo):</translation>
    </message>
    <message>
        <source>Folder Tree (bg):</source>
        <translation>Árvore de pastas (fundo):</translation>
    </message>
    <message>
        <source>List Alternate Row (bg):</source>
        <translation>Linha alternada da lista (fundo):</translation>
    </message>
    <message>
        <source>Alert Icon (font):</source>
        <translation>Ícone de alerta (fonte):</translation>
    </message>
    <message>
        <source>Marked Item Dot (font):</source>
        <translation>Ponto de item marcado (fonte):</translation>
    </message>
    <message>
        <source>Label Separator (font):</source>
        <translation>Separador da numeração (fonte):</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background&lt;/b&gt;</source>
        <translation>&lt;b&gt;Fundo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground&lt;/b&gt;</source>
        <translation>&lt;b&gt;Primeiro plano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Reset All to Defaults</source>
        <translation>Redefinir tudo para o padrão</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Escolher cor</translation>
    </message>
</context>
<context>
    <name>DialogOutlineLabels</name>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Edit Outline Labels</source>
        <translation>Editar numeração de tópicos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefixo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufixo</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>Estilo da fonte</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>Cumulativo</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;nenhum&gt;</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Sample item text</source>
        <translation>Texto de item de exemplo</translation>
    </message>
    <message>
        <source>Apply this row to all levels</source>
        <translation>Aplicar esta linha a todos os níveis</translation>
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
        <translation>(padrão)</translation>
    </message>
    <message>
        <source>1. Project Kickoff</source>
        <translation>1. Início do projeto</translation>
    </message>
    <message>
        <source>1.1. Goals and success metrics</source>
        <translation>1.1. Metas e métricas de sucesso</translation>
    </message>
    <message>
        <source>1.1.1. Revenue target by Q4</source>
        <translation>1.1.1. Meta de receita até o 4º trimestre</translation>
    </message>
    <message>
        <source>1.1.1.1. Regional breakdown</source>
        <translation>1.1.1.1. Detalhamento regional</translation>
    </message>
    <message>
        <source>1.1.1.1.1. North America</source>
        <translation>1.1.1.1.1. América do Norte</translation>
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
        <translation>1.1.1.1.1.1.1.1. Escritório de São Francisco</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1.1. Team leads</source>
        <translation>1.1.1.1.1.1.1.1.1. Líderes de equipe</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>Estilos de tópicos</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Level %1 Color</source>
        <translation>Cor do nível %1</translation>
    </message>
</context>
<context>
    <name>DialogPageSetup</name>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Carta, 8,5 x 11 pol.</translation>
    </message>
    <message>
        <source>Legal, 8.5 x 14 in.</source>
        <translation>Ofício (Legal), 8,5 x 14 pol.</translation>
    </message>
    <message>
        <source>Tabloid, 11 x 17 in.</source>
        <translation>Tabloide, 11 x 17 pol.</translation>
    </message>
    <message>
        <source>Ledger, 17 x 11 in.</source>
        <translation>Ledger, 17 x 11 pol.</translation>
    </message>
    <message>
        <source>Statement, 5.5 x 8.5 in.</source>
        <translation>Statement, 5,5 x 8,5 pol.</translation>
    </message>
    <message>
        <source>Executive, 7.25 x 10.5 in.</source>
        <translation>Executivo, 7,25 x 10,5 pol.</translation>
    </message>
    <message>
        <source>Half Letter, 5.5 x 8.5 in.</source>
        <translation>Meia carta, 5,5 x 8,5 pol.</translation>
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
        <translation>Envelope nº 10, 4,125 x 9,5 pol.</translation>
    </message>
    <message>
        <source>Envelope #9, 3.875 x 8.875 in.</source>
        <translation>Envelope nº 9, 3,875 x 8,875 pol.</translation>
    </message>
    <message>
        <source>Envelope DL, 110 x 220 mm</source>
        <translation>Envelope DL, 110 x 220 mm</translation>
    </message>
    <message>
        <source>Envelope C5, 162 x 229 mm</source>
        <translation>Envelope C5, 162 x 229 mm</translation>
    </message>
    <message>
        <source>Envelope Monarch, 3.875 x 7.5 in.</source>
        <translation>Envelope Monarch, 3,875 x 7,5 pol.</translation>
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
        <translation>Fólio, 8,5 x 13 pol.</translation>
    </message>
    <message>
        <source>Quarto, 8 x 10 in.</source>
        <translation>Quarto, 8 x 10 pol.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>1 x 1 (Full page)</source>
        <translation>1 x 1 (página inteira)</translation>
    </message>
    <message>
        <source>2 x 1 (2-up)</source>
        <translation>2 x 1 (2 por folha)</translation>
    </message>
    <message>
        <source>Avery 5160/5260 (1x2⅝&quot;, 30/sht)</source>
        <translation>Avery 5160/5260 (1x2⅝", 30/folha)</translation>
    </message>
    <message>
        <source>Avery 5161/5261 (1x4&quot;, 20/sht)</source>
        <translation>Avery 5161/5261 (1x4", 20/folha)</translation>
    </message>
    <message>
        <source>Avery 5162/5262 (1⅓x4&quot;, 14/sht)</source>
        <translation>Avery 5162/5262 (1⅓x4", 14/folha)</translation>
    </message>
    <message>
        <source>Avery 5163 Shipping (2x4&quot;, 10/sht)</source>
        <translation>Avery 5163 Remessa (2x4", 10/folha)</translation>
    </message>
    <message>
        <source>Avery 5164 Shipping (3⅓x4&quot;, 6/sht)</source>
        <translation>Avery 5164 Remessa (3⅓x4", 6/folha)</translation>
    </message>
    <message>
        <source>Avery 5267 Return (½x1¾&quot;, 80/sht)</source>
        <translation>Avery 5267 Remetente (½x1¾", 80/folha)</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Edit Settings For</source>
        <translation>Editar configurações de</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Tamanho da página</translation>
    </message>
    <message>
        <source>Page margins</source>
        <translation>Margens da página</translation>
    </message>
    <message>
        <source>Print areas</source>
        <translation>Áreas de impressão</translation>
    </message>
    <message>
        <source>Envelope address positions</source>
        <translation>Posições dos endereços no envelope</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Enable envelope addresses</source>
        <translation>Ativar endereços no envelope</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientação:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Superior:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Esquerda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Direita:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Inferior:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Predefinição:</translation>
    </message>
    <message>
        <source># Across:</source>
        <translation>Nº na horizontal:</translation>
    </message>
    <message>
        <source># Down:</source>
        <translation>Nº na vertical:</translation>
    </message>
    <message>
        <source>Col. spacing:</source>
        <translation>Espaço entre col.:</translation>
    </message>
    <message>
        <source>Row spacing:</source>
        <translation>Espaço entre linhas:</translation>
    </message>
    <message>
        <source>Return Address:</source>
        <translation>Endereço do remetente:</translation>
    </message>
    <message>
        <source>    Offset from left:</source>
        <translation>    Distância da esquerda:</translation>
    </message>
    <message>
        <source>    Offset from top:</source>
        <translation>    Distância do topo:</translation>
    </message>
    <message>
        <source>Mailing Address:</source>
        <translation>Endereço de correspondência:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Width: %1 in    Height: %2 in</source>
        <translation>Largura: %1 pol.    Altura: %2 pol.</translation>
    </message>
    <message>
        <source>Paper width and height must be greater than zero.</source>
        <translation>A largura e a altura do papel devem ser maiores que zero.</translation>
    </message>
    <message>
        <source>Margins cannot be negative.</source>
        <translation>As margens não podem ser negativas.</translation>
    </message>
    <message>
        <source>Left + right margins must be less than the paper width.</source>
        <translation>As margens esquerda + direita devem ser menores que a largura do papel.</translation>
    </message>
    <message>
        <source>Top + bottom margins must be less than the paper height.</source>
        <translation>As margens superior + inferior devem ser menores que a altura do papel.</translation>
    </message>
    <message>
        <source>Label spacing cannot be negative.</source>
        <translation>O espaçamento das etiquetas não pode ser negativo.</translation>
    </message>
    <message>
        <source>Please enter a name for the page setup.</source>
        <translation>Informe um nome para a configuração de página.</translation>
    </message>
    <message>
        <source>No printer. Please set up a printer prior to printing a test page.</source>
        <translation>Nenhuma impressora. Configure uma impressora antes de imprimir uma página de teste.</translation>
    </message>
    <message>
        <source>Test page sent to %1.</source>
        <translation>Página de teste enviada para %1.</translation>
    </message>
    <message>
        <source>Could not print the test page on %1.</source>
        <translation>Não foi possível imprimir a página de teste em %1.</translation>
    </message>
</context>
<context>
    <name>DialogPasteSpecial</name>
    <message>
        <source>Normal Paste</source>
        <translation>Colagem normal</translation>
    </message>
    <message>
        <source>As Single Item Block</source>
        <translation>Como um único bloco de item</translation>
    </message>
    <message>
        <source>With Column Values (TSV)</source>
        <translation>Com valores de coluna (TSV)</translation>
    </message>
    <message>
        <source>RTF Text</source>
        <translation>Texto RTF</translation>
    </message>
    <message>
        <source>RTF Text with Outline</source>
        <translation>Texto RTF com tópicos</translation>
    </message>
    <message>
        <source>Markdown Text</source>
        <translation>Texto Markdown</translation>
    </message>
    <message>
        <source>Markdown Text with Outline</source>
        <translation>Texto Markdown com tópicos</translation>
    </message>
    <message>
        <source>OPML Outline</source>
        <translation>Tópicos OPML</translation>
    </message>
    <message>
        <source>OPML with Hierarchy</source>
        <translation>OPML com hierarquia</translation>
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
        <translation>Texto simples</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Colar especial</translation>
    </message>
    <message>
        <source>Paste as:</source>
        <translation>Colar como:</translation>
    </message>
    <message>
        <source>Available formats: %1</source>
        <translation>Formatos disponíveis: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Discar / enviar — %1</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Dial (tel://)</source>
        <translation>Discar (tel://)</translation>
    </message>
    <message>
        <source>Open default phone app via tel:// URI</source>
        <translation>Abrir o aplicativo de telefone padrão via URI tel://</translation>
    </message>
    <message>
        <source>Send SMS (sms://)</source>
        <translation>Enviar SMS (sms://)</translation>
    </message>
    <message>
        <source>Open default SMS app via sms:// URI</source>
        <translation>Abrir o aplicativo de SMS padrão via URI sms://</translation>
    </message>
    <message>
        <source>Send via Twilio...</source>
        <translation>Enviar via Twilio...</translation>
    </message>
    <message>
        <source>Send SMS via Twilio API (requires config)</source>
        <translation>Enviar SMS pela API do Twilio (requer configuração)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>Copiar para a área de transferência</translation>
    </message>
    <message>
        <source>Copy number to clipboard</source>
        <translation>Copiar o número para a área de transferência</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Twilio SMS</source>
        <translation>SMS do Twilio</translation>
    </message>
    <message>
        <source>Message to %1 (%2):</source>
        <translation>Mensagem para %1 (%2):</translation>
    </message>
    <message>
        <source>Twilio SMS requires API keys — configure in Tools &gt; Options &gt; Online APIs</source>
        <translation>O SMS do Twilio requer chaves de API — configure em Ferramentas &gt; Opções &gt; Serviços online</translation>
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
        <translation>Registro de chamadas / tempo</translation>
    </message>
    <message>
        <source>Show Phone / Time Log Entries</source>
        <translation>Mostrar entradas do registro de chamadas / tempo</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Selecionar valor</translation>
    </message>
</context>
<context>
    <name>DialogPrint</name>
    <message>
        <source>Print Notepad</source>
        <translation>Imprimir bloco de notas</translation>
    </message>
    <message>
        <source>Print Calendar View</source>
        <translation>Imprimir visão do calendário</translation>
    </message>
    <message>
        <source>Print PhoneBook View</source>
        <translation>Imprimir visão da agenda</translation>
    </message>
    <message>
        <source>&lt;no printers available&gt;</source>
        <translation>&lt;nenhuma impressora disponível&gt;</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Impressora:</translation>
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
        <translation>Resumo do dia</translation>
    </message>
    <message>
        <source>Week at a Glance</source>
        <translation>Resumo da semana</translation>
    </message>
    <message>
        <source>Month at a Glance</source>
        <translation>Resumo do mês</translation>
    </message>
    <message>
        <source>Year at a Glance</source>
        <translation>Resumo do ano</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Header/Footer...</source>
        <translation>Cabeçalho/rodapé...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>Fonte...</translation>
    </message>
    <message>
        <source>Notes/Columns...</source>
        <translation>Notas/colunas...</translation>
    </message>
    <message>
        <source>2-Sided</source>
        <translation>Frente e verso</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Ordem inversa</translation>
    </message>
    <message>
        <source>Multi-Copy</source>
        <translation>Várias cópias</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Cópias:</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Visualizar...</translation>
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
        <translation>Intervalo de datas</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Seções</translation>
    </message>
    <message>
        <source>Appointments &amp;&amp; Ticklers</source>
        <translation>Compromissos e lembretes</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>Compromissos</translation>
    </message>
    <message>
        <source>Ticklers</source>
        <translation>Lembretes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Print Group Calendar In Summary</source>
        <translation>Imprimir o calendário de grupo em resumo</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Print All Items</source>
        <translation>Imprimir todos os itens</translation>
    </message>
    <message>
        <source>Print Selected Items &amp;&amp; Subs Only</source>
        <translation>Imprimir somente os itens selecionados e subitens</translation>
    </message>
    <message>
        <source>Item Options:</source>
        <translation>Opções de itens:</translation>
    </message>
    <message>
        <source>Print Items Only to Level:</source>
        <translation>Imprimir itens somente até o nível:</translation>
    </message>
    <message>
        <source>Skip Hidden Sub Items</source>
        <translation>Ignorar subitens ocultos</translation>
    </message>
    <message>
        <source>Print Item Icons</source>
        <translation>Imprimir ícones dos itens</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Print Columns</source>
        <translation>Imprimir colunas</translation>
    </message>
    <message>
        <source>Skip Minimized Columns</source>
        <translation>Ignorar colunas minimizadas</translation>
    </message>
    <message>
        <source>Custom Columns:</source>
        <translation>Colunas personalizadas:</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>Colunas...</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervalo</translation>
    </message>
    <message>
        <source>Entire PhoneBook</source>
        <translation>Agenda inteira</translation>
    </message>
    <message>
        <source>All Items Currently In This View</source>
        <translation>Todos os itens atualmente nesta visão</translation>
    </message>
    <message>
        <source>Selected Items Only</source>
        <translation>Somente os itens selecionados</translation>
    </message>
    <message>
        <source>View&apos;s Sort</source>
        <translation>Ordem da visão</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>CEP</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>Ordenar:</translation>
    </message>
    <message>
        <source>One Name Per Print Area</source>
        <translation>Um nome por área de impressão</translation>
    </message>
    <message>
        <source>Names and Addresses Only</source>
        <translation>Somente nomes e endereços</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Todos os campos</translation>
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
        <translation>Impressão de endereços</translation>
    </message>
    <message>
        <source>New page at start of each letter</source>
        <translation>Nova página no início de cada letra</translation>
    </message>
    <message>
        <source>Switch &quot;Lastname, Firstname&quot; to &quot;Firstname Lastname&quot;</source>
        <translation>Trocar "Sobrenome, Nome" por "Nome Sobrenome"</translation>
    </message>
    <message>
        <source>Print both Home and Business addresses</source>
        <translation>Imprimir os endereços residencial e comercial</translation>
    </message>
    <message>
        <source>Print Outline Notes</source>
        <translation>Imprimir notas de tópicos</translation>
    </message>
    <message>
        <source>Manage Custom Labels...</source>
        <translation>Gerenciar etiquetas personalizadas...</translation>
    </message>
    <message>
        <source>Return Address...</source>
        <translation>Endereço do remetente...</translation>
    </message>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Carta, 8,5 x 11 pol.</translation>
    </message>
    <message>
        <source>Could not save the print settings to %1.</source>
        <translation>Não foi possível salvar as configurações de impressão em %1.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Custom Label Settings</source>
        <translation>Configurações de etiqueta personalizada</translation>
    </message>
    <message>
        <source>Label Width (mm):</source>
        <translation>Largura da etiqueta (mm):</translation>
    </message>
    <message>
        <source>Label Height (mm):</source>
        <translation>Altura da etiqueta (mm):</translation>
    </message>
    <message>
        <source>Select Columns to Print</source>
        <translation>Selecionar colunas a imprimir</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Endereço do remetente</translation>
    </message>
    <message>
        <source>Return address (for envelope/label printing):</source>
        <translation>Endereço do remetente (para imprimir envelopes/etiquetas):</translation>
    </message>
</context>
<context>
    <name>DialogQueryByForm</name>
    <message>
        <source>Query By Form</source>
        <translation>Consulta por formulário</translation>
    </message>
    <message>
        <source>Search every field for...</source>
        <translation>Pesquisar em todos os campos...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Pesquisar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Every Field</source>
        <translation>&amp;Todos os campos</translation>
    </message>
    <message>
        <source>A&amp;ny Field</source>
        <translation>&amp;Qualquer campo</translation>
    </message>
    <message>
        <source>Must Match:</source>
        <translation>Deve corresponder:</translation>
    </message>
    <message>
        <source>&amp;Begins With</source>
        <translation>&amp;Começa com</translation>
    </message>
    <message>
        <source>&amp;Contains</source>
        <translation>C&amp;ontém</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>N&amp;otas</translation>
    </message>
    <message>
        <source>Last name and...</source>
        <translation>Sobrenome e...</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>Nome (Sobrenome, Nome)</translation>
    </message>
</context>
<context>
    <name>DialogRecover</name>
    <message>
        <source>Recover Database</source>
        <translation>Recuperar banco de dados</translation>
    </message>
    <message>
        <source>This process will recover data from a Larkspan file that has been damaged. It will not be possible to recover all the data.</source>
        <translation>Este processo recupera dados de um arquivo do Larkspan danificado. Não será possível recuperar todos os dados.</translation>
    </message>
    <message>
        <source>Recover contents of an actively open file</source>
        <translation>Recuperar o conteúdo de um arquivo aberto</translation>
    </message>
    <message>
        <source>Recover contents of a file on disk</source>
        <translation>Recuperar o conteúdo de um arquivo no disco</translation>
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
        <translation>Despejar em &amp;CSV...</translation>
    </message>
</context>
<context>
    <name>DialogRecurrence</name>
    <message>
        <source>Repeats on the %1 %2 of each month</source>
        <translation>Repete-se na %1 %2 de cada mês</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>Padrão de repetição</translation>
    </message>
    <message>
        <source>Recurrence Type</source>
        <translation>Tipo de repetição</translation>
    </message>
    <message>
        <source>&amp;None (one-time)</source>
        <translation>&amp;Nenhuma (uma vez)</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>&amp;Diária</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>&amp;Semanal</translation>
    </message>
    <message>
        <source>Monthly (by &amp;date)</source>
        <translation>Mensal (por &amp;data)</translation>
    </message>
    <message>
        <source>Monthly (by wee&amp;kday)</source>
        <translation>Mensal (por dia da se&amp;mana)</translation>
    </message>
    <message>
        <source>Monthly (&amp;business day)</source>
        <translation>Mensal (dia ú&amp;til)</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>&amp;Anual</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>A cada</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>dia(s)</translation>
    </message>
    <message>
        <source>Range of Recurrence</source>
        <translation>Intervalo de repetição</translation>
    </message>
    <message>
        <source>No e&amp;nd date</source>
        <translation>Sem data de &amp;término</translation>
    </message>
    <message>
        <source>End &amp;by:</source>
        <translation>Termina &amp;em:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>mês(es)</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>ano(s)</translation>
    </message>
    <message>
        <source>Choose at least one day of the week.</source>
        <translation>Escolha pelo menos um dia da semana.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>A repetição deve terminar depois do primeiro compromisso.</translation>
    </message>
</context>
<context>
    <name>DialogRelPicker</name>
    <message>
        <source>Select Item</source>
        <translation>Selecionar item</translation>
    </message>
    <message>
        <source>Select Items</source>
        <translation>Selecionar itens</translation>
    </message>
    <message>
        <source>Select Linked Items</source>
        <translation>Selecionar itens vinculados</translation>
    </message>
</context>
<context>
    <name>DialogRenameBookmark</name>
    <message>
        <source>Input &amp;name:</source>
        <translation>Digite o &amp;nome:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Alterar</translation>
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
        <translation>Renomear pasta</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>Nome da pasta:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Revisar alarmes</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Named Alarm</source>
        <translation>Alarme nomeado</translation>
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
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>&amp;Ir para o item</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(sem nome)</translation>
    </message>
    <message>
        <source>(unknown item %1)</source>
        <translation>(item desconhecido %1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Disparado</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>(custom)</source>
        <translation>(personalizado)</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(excluído)</translation>
    </message>
    <message>
        <source>Edit Alarm</source>
        <translation>Editar alarme</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Disparo:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Could not save the alarm.</source>
        <translation>Não foi possível salvar o alarme.</translation>
    </message>
    <message>
        <source>Delete this alarm?</source>
        <translation>Excluir este alarme?</translation>
    </message>
    <message>
        <source>Delete %1 alarms?</source>
        <translation>Excluir %1 alarmes?</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Excluir alarme</translation>
    </message>
    <message>
        <source>Could not delete alarms from this file.</source>
        <translation>Não foi possível excluir alarmes deste arquivo.</translation>
    </message>
</context>
<context>
    <name>DialogRuleBuilder</name>
    <message>
        <source>Rule Builder</source>
        <translation>Construtor de regras</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>&amp;Inserir...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover para &amp;cima</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover para &amp;baixo</translation>
    </message>
    <message>
        <source>(select a step)</source>
        <translation>(selecione uma etapa)</translation>
    </message>
    <message>
        <source>Live Lua Preview</source>
        <translation>Visualização Lua ao vivo</translation>
    </message>
    <message>
        <source>(no parameters)</source>
        <translation>(sem parâmetros)</translation>
    </message>
    <message>
        <source>Rule Builder: %1</source>
        <translation>Construtor de regras: %1</translation>
    </message>
    <message>
        <source>The visual builder cannot show all of this script exactly. If you press OK there, the script is rewritten from its steps and the parts it cannot show change or are lost. Open it anyway?</source>
        <translation>O construtor visual não consegue mostrar todo este script com exatidão. Se você clicar em OK nele, o script será reescrito a partir das etapas e as partes que ele não consegue mostrar mudarão ou serão perdidas. Abrir mesmo assim?</translation>
    </message>
</context>
<context>
    <name>DialogShortcutSearch</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Search commands...</source>
        <translation>Pesquisar comandos...</translation>
    </message>
    <message>
        <source>Enter a &amp;string to search for:</source>
        <translation>Digite um &amp;texto a pesquisar:</translation>
    </message>
    <message>
        <source>Use &amp;case sensitive search</source>
        <translation>Diferenciar &amp;maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Mostrar níveis</translation>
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
        <translation>Selecionados</translation>
    </message>
    <message>
        <source>Unselected Only</source>
        <translation>Somente os não selecionados</translation>
    </message>
</context>
<context>
    <name>DialogShowRelatedDates</name>
    <message>
        <source>Related Dates</source>
        <translation>Datas relacionadas</translation>
    </message>
    <message>
        <source>Dates related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Datas relacionadas a: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>Não foi possível salvar a data relacionada.</translation>
    </message>
    <message>
        <source>The related date could not be deleted.</source>
        <translation>Não foi possível excluir a data relacionada.</translation>
    </message>
</context>
<context>
    <name>DialogSortItems</name>
    <message>
        <source>Sort Items</source>
        <translation>Ordenar itens</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>&amp;Visão inteira</translation>
    </message>
    <message>
        <source>&amp;Sub-items of selected items or folders</source>
        <translation>&amp;Subitens dos itens ou pastas selecionados</translation>
    </message>
    <message>
        <source>Sort key &amp;1:</source>
        <translation>Chave de ordenação &amp;1:</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>Sort key &amp;2:</source>
        <translation>Chave de ordenação &amp;2:</translation>
    </message>
    <message>
        <source>Quickly sort a column with Sort Up and Sort Down in the column shortcut menu; click the right mouse button in a column cell.</source>
        <translation>Ordene rapidamente uma coluna com Ordem crescente e Ordem decrescente no menu de atalho da coluna; clique com o botão direito do mouse em uma célula da coluna.</translation>
    </message>
    <message>
        <source>&lt;Item Text&gt;</source>
        <translation>&lt;Texto do item&gt;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
</context>
<context>
    <name>DialogSpellCheck</name>
    <message>
        <source>Spell Check</source>
        <translation>Verificação ortográfica</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>Não está no dicionário:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>Sugestões:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>&amp;Alterar</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>Alterar &amp;todas</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>Ignorar t&amp;odas</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>A&amp;dicionar ao dicionário</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Word %1 of %2</source>
        <translation>Palavra %1 de %2</translation>
    </message>
    <message>
        <source>Spell check complete — no misspelt words found in %1 items.</source>
        <translation>Verificação ortográfica concluída — nenhuma palavra com erro encontrada em %1 itens.</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Templates</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Templates are stored in: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>Os modelos são armazenados em: &lt;a href="%1"&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The starter templates could not be written here; the folder was left as it was.
%1</source>
        <translation>Não foi possível gravar aqui os modelos iniciais; a pasta foi mantida como estava.
%1</translation>
    </message>
    <message>
        <source>&amp;New From Template</source>
        <translation>&amp;Novo a partir do modelo</translation>
    </message>
    <message>
        <source>Copy selected template to a new file and open it</source>
        <translation>Copiar o modelo selecionado para um novo arquivo e abri-lo</translation>
    </message>
    <message>
        <source>&amp;Open Template</source>
        <translation>&amp;Abrir modelo</translation>
    </message>
    <message>
        <source>Open the template file directly for editing</source>
        <translation>Abrir o arquivo de modelo diretamente para edição</translation>
    </message>
    <message>
        <source>&amp;Save Current As Template</source>
        <translation>&amp;Salvar o atual como modelo</translation>
    </message>
    <message>
        <source>Save the current file as a template</source>
        <translation>Salvar o arquivo atual como modelo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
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
Tamanho: %2 KB
Modificado: %3</translation>
    </message>
    <message>
        <source>(No templates found — copy .lkb files here)</source>
        <translation>(Nenhum modelo encontrado — copie arquivos .lkb para cá)</translation>
    </message>
    <message>
        <source>Create New File From Template</source>
        <translation>Criar novo arquivo a partir do modelo</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>O arquivo já está aberto nesse caminho</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to copy template.</source>
        <translation>Falha ao copiar o modelo.</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>Salvar como modelo</translation>
    </message>
    <message>
        <source>Failed to save template.</source>
        <translation>Falha ao salvar o modelo.</translation>
    </message>
    <message>
        <source>Template saved: %1</source>
        <translation>Modelo salvo: %1</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>Excluir o modelo "%1"?</translation>
    </message>
</context>
<context>
    <name>DialogTestDatabase</name>
    <message>
        <source>Running integrity check...</source>
        <translation>Executando a verificação de integridade...</translation>
    </message>
    <message>
        <source>Running foreign key check...</source>
        <translation>Executando a verificação de chaves estrangeiras...</translation>
    </message>
    <message>
        <source>  FK violation: %1 rowid %2 -&gt; %3</source>
        <translation>  Violação de chave estrangeira: %1 rowid %2 -&gt; %3</translation>
    </message>
    <message>
        <source>  No foreign key violations.</source>
        <translation>  Nenhuma violação de chave estrangeira.</translation>
    </message>
    <message>
        <source>Table summary:</source>
        <translation>Resumo das tabelas:</translation>
    </message>
    <message>
        <source>File size: %1 KB</source>
        <translation>Tamanho do arquivo: %1 KB</translation>
    </message>
    <message>
        <source>Tables: %1, Indexes: %2</source>
        <translation>Tabelas: %1, índices: %2</translation>
    </message>
    <message>
        <source>Database is healthy.</source>
        <translation>O banco de dados está íntegro.</translation>
    </message>
    <message>
        <source>Database has issues -- see above.</source>
        <translation>O banco de dados tem problemas -- veja acima.</translation>
    </message>
    <message>
        <source>Test Database</source>
        <translation>Testar banco de dados</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>Resultados do teste</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Run Tests</source>
        <translation>&amp;Executar testes</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>DialogTimeExpenses</name>
    <message>
        <source>Calculate Time and Expense Billing</source>
        <translation>Calcular o faturamento de tempo e despesas</translation>
    </message>
    <message>
        <source>Calculate expense totals for:</source>
        <translation>Calcular os totais de despesas para:</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>Todos os itens da visão</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>Somente os itens selecionados</translation>
    </message>
    <message>
        <source>Items matching:</source>
        <translation>Itens que correspondem a:</translation>
    </message>
    <message>
        <source>Date Range:</source>
        <translation>Intervalo de datas:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Billing Code:</source>
        <translation>Código de faturamento:</translation>
    </message>
    <message>
        <source>Expense Type:</source>
        <translation>Tipo de despesa:</translation>
    </message>
    <message>
        <source>Default Hourly Rate: *</source>
        <translation>Valor padrão por hora: *</translation>
    </message>
    <message>
        <source>(* required — used for any item that doesn&apos;t have a rate in the view)</source>
        <translation>(* obrigatório — usado para qualquer item que não tenha valor na visão)</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>Adicionar uma linha de "Totais" à visão (ex.: para imprimir)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(Você pode excluir este item a qualquer momento)</translation>
    </message>
    <message>
        <source>To enter expenses you can:</source>
        <translation>Para lançar despesas, você pode:</translation>
    </message>
    <message>
        <source>- Enter them directly in this view;</source>
        <translation>- Lançá-las diretamente nesta visão;</translation>
    </message>
    <message>
        <source>- Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;</source>
        <translation>- Ou escolher "Despesa" no comando Adicionar item por formulário do menu Ferramentas;</translation>
    </message>
    <message>
        <source>- Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>- Ou especificar despesas por hora para qualquer registro de chamadas ou compromisso, selecionando-o e escolhendo o comando Ver item por formulário do menu Ferramentas.</translation>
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
        <translation>Registro de tempo</translation>
    </message>
    <message>
        <source>Add Logged Item</source>
        <translation>Adicionar item registrado</translation>
    </message>
    <message>
        <source>below selected item</source>
        <translation>abaixo do item selecionado</translation>
    </message>
    <message>
        <source>to Time &amp;&amp; Expenses view</source>
        <translation>na visão Tempo e despesas</translation>
    </message>
    <message>
        <source>to both</source>
        <translation>em ambos</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>Configurar o faturamento de tempo e despesas</translation>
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
        <translation>O Larkspan vai adicionar agora uma visão Tempo e despesas a este arquivo.

Para lançar despesas, você pode:

  • Lançá-las diretamente nesta visão;

  • Ou escolher "Despesa" no comando Adicionar item
     por formulário do menu Ferramentas;

  • Ou especificar despesas por hora para qualquer registro de chamadas
     ou compromisso, selecionando-o e escolhendo o
     comando Ver item por formulário do menu Ferramentas.</translation>
    </message>
    <message>
        <source>(no item selected)</source>
        <translation>(nenhum item selecionado)</translation>
    </message>
    <message>
        <source>Timer running...</source>
        <translation>Cronômetro em andamento...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Concluído</translation>
    </message>
</context>
<context>
    <name>DialogToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Toolbar &amp;Rows:</source>
        <translation>&amp;Linhas da barra de ferramentas:</translation>
    </message>
    <message>
        <source>No Toolbar</source>
        <translation>Sem barra de ferramentas</translation>
    </message>
    <message>
        <source>1 Row</source>
        <translation>1 linha</translation>
    </message>
    <message>
        <source>2 Rows</source>
        <translation>2 linhas</translation>
    </message>
    <message>
        <source>3 Rows</source>
        <translation>3 linhas</translation>
    </message>
    <message>
        <source>4 Rows</source>
        <translation>4 linhas</translation>
    </message>
    <message>
        <source>&amp;View Rows:</source>
        <translation>Linhas de &amp;visão:</translation>
    </message>
    <message>
        <source>&amp;Show large buttons with captions</source>
        <translation>&amp;Mostrar botões grandes com legendas</translation>
    </message>
    <message>
        <source>Align Toolbar</source>
        <translation>Alinhar a barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Esquerda</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Centro</translation>
    </message>
    <message>
        <source>R&amp;ight</source>
        <translation>&amp;Direita</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
        <translation>Transparência da janela</translation>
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
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Core Data</source>
        <translation>Dados principais</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Folders (total)</source>
        <translation>Pastas (total)</translation>
    </message>
    <message>
        <source>  Checkmark</source>
        <translation>  Caixa de seleção</translation>
    </message>
    <message>
        <source>  Date</source>
        <translation>  Data</translation>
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
        <translation>  Lista suspensa</translation>
    </message>
    <message>
        <source>  Lookup</source>
        <translation>  Pesquisa</translation>
    </message>
    <message>
        <source>Item-Folder Values</source>
        <translation>Valores item-pasta</translation>
    </message>
    <message>
        <source>Folder-Item Memberships</source>
        <translation>Associações pasta-item</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>Visões</translation>
    </message>
    <message>
        <source>Notepads</source>
        <translation>Blocos de notas</translation>
    </message>
    <message>
        <source>Notepad Columns</source>
        <translation>Colunas de bloco de notas</translation>
    </message>
    <message>
        <source>Notepad Folders</source>
        <translation>Pastas de bloco de notas</translation>
    </message>
    <message>
        <source>TLI Items</source>
        <translation>Itens de nível superior</translation>
    </message>
    <message>
        <source>Pop-Up Choices</source>
        <translation>Opções de listas suspensas</translation>
    </message>
    <message>
        <source>Pop-Up Folders</source>
        <translation>Pastas de lista suspensa</translation>
    </message>
    <message>
        <source>Total Choices</source>
        <translation>Total de opções</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatação</translation>
    </message>
    <message>
        <source>Format Runs</source>
        <translation>Trechos de formatação</translation>
    </message>
    <message>
        <source>Touch-Ups</source>
        <translation>Retoques</translation>
    </message>
    <message>
        <source>Outline Label Sets</source>
        <translation>Conjuntos de numeração de tópicos</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>Numeração de tópicos</translation>
    </message>
    <message>
        <source>Filters &amp; Rules</source>
        <translation>Filtros e regras</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Filter Conditions</source>
        <translation>Condições de filtro</translation>
    </message>
    <message>
        <source>Folder Rules</source>
        <translation>Regras de pasta</translation>
    </message>
    <message>
        <source>Global Rules</source>
        <translation>Regras globais</translation>
    </message>
    <message>
        <source>Alarms &amp; Forms</source>
        <translation>Alarmes e formulários</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>Alarmes nomeados</translation>
    </message>
    <message>
        <source>Item Alarms</source>
        <translation>Alarmes de itens</translation>
    </message>
    <message>
        <source>Phone Forms</source>
        <translation>Formulários da agenda</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Item Dependencies</source>
        <translation>Dependências de itens</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>Propriedades do arquivo</translation>
    </message>
</context>
<context>
    <name>EcoImportLoader</name>
    <message>
        <source>No document</source>
        <translation>Nenhum documento</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>A importação foi cancelada.</translation>
    </message>
    <message>
        <source>Could not persist imported alarms</source>
        <translation>Não foi possível guardar os alarmes importados</translation>
    </message>
    <message>
        <source>Could not write the imported data: %1</source>
        <translation>Não foi possível gravar os dados importados: %1</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; is number %2 in the Ecco file, a number Larkspan documents keep for themselves; it was imported as folder %3, with its values and everything that names it.</source>
        <translation>A pasta "%1" tem o número %2 no arquivo do Ecco, um número que os documentos do Larkspan reservam para si; ela foi importada como pasta %3, com seus valores e tudo o que a referencia.</translation>
    </message>
    <message>
        <source>Imported alarm %1</source>
        <translation>Alarme %1 importado</translation>
    </message>
    <message>
        <source>Item %1 references missing alarm %2; reference retained</source>
        <translation>O item %1 faz referência ao alarme inexistente %2; a referência foi mantida</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has no valid event time; reference retained</source>
        <translation>O alarme %2 do item %1 não tem um horário de evento válido; a referência foi mantida</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has an invalid other-days time</source>
        <translation>O alarme %2 do item %1 tem um horário de outros dias inválido</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2.</source>
        <translation>Filtro "%1": %2.</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2 condition(s) use a comparison value that cannot be represented (a date relative to today, or a numeric value); the value was left blank and needs to be re-entered.</source>
        <translation>Filtro "%1": %2 condição(ões) usam um valor de comparação que não pode ser representado (uma data relativa a hoje ou um valor numérico); o valor ficou em branco e precisa ser informado novamente.</translation>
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
        <translation>Nenhum documento está aberto.</translation>
    </message>
    <message>
        <source>To make a new document, choose %1</source>
        <translation>Para criar um novo documento, escolha %1</translation>
    </message>
    <message>
        <source>To begin from one of the starter templates, choose %1</source>
        <translation>Para começar a partir de um dos modelos iniciais, escolha %1</translation>
    </message>
    <message>
        <source>To open a document you have, choose %1</source>
        <translation>Para abrir um documento que você já tem, escolha %1</translation>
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
        <translation>Markdown (*.md);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Exported markdown to %1</source>
        <translation>Markdown exportado para %1</translation>
    </message>
    <message>
        <source>Markdown export failed</source>
        <translation>Falha na exportação para Markdown</translation>
    </message>
    <message>
        <source>Export as iCalendar</source>
        <translation>Exportar como iCalendar</translation>
    </message>
    <message>
        <source>iCalendar (*.ics);;All Files (*)</source>
        <translation>iCalendar (*.ics);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Exported calendar to %1</source>
        <translation>Calendário exportado para %1</translation>
    </message>
    <message>
        <source>iCalendar export failed</source>
        <translation>Falha na exportação para iCalendar</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Nenhum item selecionado.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Erro de exportação</translation>
    </message>
    <message>
        <source>Cannot open file for writing:
%1</source>
        <translation>Não é possível abrir o arquivo para gravação:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>Não é possível gravar o arquivo:
%1

Um arquivo anterior com esse nome foi mantido como estava.</translation>
    </message>
    <message>
        <source>Exported %1 items to %2</source>
        <translation>%1 itens exportados para %2</translation>
    </message>
</context>
<context>
    <name>FilterLine</name>
    <message>
        <source>Contains</source>
        <translation>Contém</translation>
    </message>
    <message>
        <source>Does Not Contain</source>
        <translation>Não contém</translation>
    </message>
    <message>
        <source>Begins With</source>
        <translation>Começa com</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>É igual a</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>É diferente de</translation>
    </message>
    <message>
        <source>Is Empty</source>
        <translation>Está vazio</translation>
    </message>
    <message>
        <source>Is Not Empty</source>
        <translation>Não está vazio</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>Maior que</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Texto do item</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(desconhecido)</translation>
    </message>
    <message>
        <source>or </source>
        <translation>ou </translation>
    </message>
    <message>
        <source>and </source>
        <translation>e </translation>
    </message>
</context>
<context>
    <name>FormatCodes</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>General (%.7G)</source>
        <translation>Geral (%.7G)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Inteiro</translation>
    </message>
    <message>
        <source>2 decimals</source>
        <translation>2 casas decimais</translation>
    </message>
    <message>
        <source>4 decimals</source>
        <translation>4 casas decimais</translation>
    </message>
    <message>
        <source>Thousands, integer</source>
        <translation>Milhares, inteiro</translation>
    </message>
    <message>
        <source>Thousands, 2 dec</source>
        <translation>Milhares, 2 casas</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Currency, integer</source>
        <translation>Moeda, inteiro</translation>
    </message>
    <message>
        <source>Percent, 1 dec</source>
        <translation>Porcentagem, 1 casa</translation>
    </message>
    <message>
        <source>Percent, 2 dec</source>
        <translation>Porcentagem, 2 casas</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>Científico</translation>
    </message>
    <message>
        <source>Accounting (neg parens)</source>
        <translation>Contábil (negativos entre parênteses)</translation>
    </message>
    <message>
        <source>Accounting, integer</source>
        <translation>Contábil, inteiro</translation>
    </message>
</context>
<context>
    <name>GoogleCalendarClient</name>
    <message>
        <source>Google OAuth Client ID is empty.</source>
        <translation>O ID do cliente OAuth do Google está vazio.</translation>
    </message>
    <message>
        <source>Google sent more than %1 pages of calendars; the list was not used.</source>
        <translation>O Google enviou mais de %1 páginas de calendários; a lista não foi usada.</translation>
    </message>
    <message>
        <source>Google Calendar sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>O Google Agenda enviou mais de %1 páginas de eventos (%2 até agora); nada foi aproveitado. Escolha um intervalo de datas menor.</translation>
    </message>
    <message>
        <source>Google Calendar sent the same page of events twice; nothing was taken.</source>
        <translation>O Google Agenda enviou a mesma página de eventos duas vezes; nada foi aproveitado.</translation>
    </message>
    <message>
        <source>Google did not return an event id.</source>
        <translation>O Google não retornou um ID de evento.</translation>
    </message>
    <message>
        <source>(No date)</source>
        <translation>(Sem data)</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sem título)</translation>
    </message>
</context>
<context>
    <name>ICloudCalDavClient</name>
    <message>
        <source>Apple ID is empty.</source>
        <translation>O ID Apple está vazio.</translation>
    </message>
    <message>
        <source>iCloud app-specific password is empty.</source>
        <translation>A senha específica de app do iCloud está vazia.</translation>
    </message>
    <message>
        <source>iCloud CalDAV server URL is invalid.</source>
        <translation>A URL do servidor CalDAV do iCloud é inválida.</translation>
    </message>
    <message>
        <source>iCloud CalDAV request timed out.</source>
        <translation>A solicitação CalDAV do iCloud excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>iCloud refused the login. Check the Apple ID and use an app-specific password (made at appleid.apple.com), not the account password.</source>
        <translation>O iCloud recusou o login. Verifique o ID Apple e use uma senha específica de app (criada em appleid.apple.com), não a senha da conta.</translation>
    </message>
    <message>
        <source>The server did not answer as a CalDAV server (HTTP %1).</source>
        <translation>O servidor não respondeu como um servidor CalDAV (HTTP %1).</translation>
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
        <translation>Selecione o país para exibir os feriados</translation>
    </message>
</context>
<context>
    <name>LarkCalendarView</name>
    <message>
        <source>%1st</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1nd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1rd</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>%1 day, %2 %3 left (%4%)</source>
        <translation>%1 dia, faltam %2 %3 (%4%)</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dia</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dias</translation>
    </message>
    <message>
        <source>%1 week, %2 %3 left</source>
        <translation>%1 semana, faltam %2 %3</translation>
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
        <translation>faltam %1 %2</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mês</translation>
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
        <translation>Ir para hoje</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>Visão do dia</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>Visão da semana</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>Visão do mês</translation>
    </message>
    <message>
        <source>Year View</source>
        <translation>Visão do ano</translation>
    </message>
    <message>
        <source>No Sidebar</source>
        <translation>Sem barra lateral</translation>
    </message>
    <message>
        <source>Three Months Busy Bar</source>
        <translation>Barra de ocupação de três meses</translation>
    </message>
    <message>
        <source>Day Busy Bar</source>
        <translation>Barra de ocupação do dia</translation>
    </message>
    <message>
        <source>Week Busy Bar</source>
        <translation>Barra de ocupação da semana</translation>
    </message>
    <message>
        <source>Month Busy Bar</source>
        <translation>Barra de ocupação do mês</translation>
    </message>
    <message>
        <source>Detail &lt;-&gt; summary</source>
        <translation>Detalhe &lt;-&gt; resumo</translation>
    </message>
    <message>
        <source>Go to month</source>
        <translation>Ir para o mês</translation>
    </message>
    <message>
        <source>Go to day</source>
        <translation>Ir para o dia</translation>
    </message>
    <message>
        <source>Go to week</source>
        <translation>Ir para a semana</translation>
    </message>
    <message>
        <source>Go to year</source>
        <translation>Ir para o ano</translation>
    </message>
    <message>
        <source>Go back a day</source>
        <translation>Voltar um dia</translation>
    </message>
    <message>
        <source>Go to next day</source>
        <translation>Ir para o dia seguinte</translation>
    </message>
    <message>
        <source>Go back a week</source>
        <translation>Voltar uma semana</translation>
    </message>
    <message>
        <source>Go to next week</source>
        <translation>Ir para a semana seguinte</translation>
    </message>
    <message>
        <source>Go back a month</source>
        <translation>Voltar um mês</translation>
    </message>
    <message>
        <source>Go to next month</source>
        <translation>Ir para o mês seguinte</translation>
    </message>
    <message>
        <source>Go back a year</source>
        <translation>Voltar um ano</translation>
    </message>
    <message>
        <source>Go to next year</source>
        <translation>Ir para o ano seguinte</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>Ir para hoje</translation>
    </message>
    <message>
        <source>Three Months</source>
        <translation>Três meses</translation>
    </message>
</context>
<context>
    <name>LarkCellEditor</name>
    <message>
        <source>Not a date: %1</source>
        <translation>Não é uma data: %1</translation>
    </message>
</context>
<context>
    <name>LarkCodes</name>
    <message>
        <source>Check</source>
        <translation>Caixa de seleção</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Pop-Up</source>
        <translation>Lista suspensa</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Multi-Select</source>
        <translation>Seleção múltipla</translation>
    </message>
    <message>
        <source>Back-Reference</source>
        <translation>Referência inversa</translation>
    </message>
    <message>
        <source>Linked Items</source>
        <translation>Itens vinculados</translation>
    </message>
    <message>
        <source>Computed Lookup</source>
        <translation>Pesquisa calculada</translation>
    </message>
    <message>
        <source>Parent-Child</source>
        <translation>Pai-filho</translation>
    </message>
    <message>
        <source>Single Lookup</source>
        <translation>Pesquisa única</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>A cada %1 dias</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>A cada %1 semanas: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>Semanalmente: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>A cada %1 meses</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>A cada %1 meses (por dia da semana)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>Mensalmente (por dia da semana)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>A cada %1 meses (dia útil)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>Mensalmente (dia útil)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>A cada %1 anos</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1 dia antes</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2 dias antes</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3 dias antes</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>5 dias antes</translation>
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
        <translation>30 dias antes</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>60 dias antes</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>90 dias antes</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>120 dias antes</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>Até marcar como concluído</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1 dia depois</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>2 dias depois</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>3 dias depois</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>5 dias depois</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>1 semana depois</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>2 semanas depois</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>3 semanas depois</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>30 dias depois</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>60 dias depois</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>90 dias depois</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>120 dias depois</translation>
    </message>
</context>
<context>
    <name>LarkDocument</name>
    <message>
        <source>The edit could not be saved: %1 was deleted or moved while it was open, so nothing more can be written to it. Use File &gt; Save As to keep the document with every change made so far.</source>
        <translation>Não foi possível salvar a edição: %1 foi excluído ou movido enquanto estava aberto, então nada mais pode ser gravado nele. Use Arquivo &gt; Salvar como para manter o documento com todas as alterações feitas até agora.</translation>
    </message>
    <message>
        <source>The edit could not be saved: the disk that holds %1 is full. The file is as it was before the edit; make room on the disk and make the edit again.</source>
        <translation>Não foi possível salvar a edição: o disco que contém %1 está cheio. O arquivo está como antes da edição; libere espaço no disco e faça a edição novamente.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 está aberto em outro Larkspan. Ele não pode ser substituído nem excluído enquanto aquele programa o mantiver aberto; feche-o lá primeiro.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 está aberto em outro Larkspan (%2). Ele não pode ser substituído nem excluído enquanto aquele programa o mantiver aberto; feche-o lá primeiro.</translation>
    </message>
    <message>
        <source>The document is not open.</source>
        <translation>O documento não está aberto.</translation>
    </message>
    <message>
        <source>No target file was given.</source>
        <translation>Nenhum arquivo de destino foi informado.</translation>
    </message>
    <message>
        <source>The target file is open as a document.</source>
        <translation>O arquivo de destino está aberto como documento.</translation>
    </message>
    <message>
        <source>The target is a folder.</source>
        <translation>O destino é uma pasta.</translation>
    </message>
    <message>
        <source>The target file is read-only.</source>
        <translation>O arquivo de destino é somente leitura.</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>Cópia de %1</translation>
    </message>
    <message>
        <source>No file name was given for the new document.</source>
        <translation>Nenhum nome de arquivo foi informado para o novo documento.</translation>
    </message>
    <message>
        <source>A file named %1 already exists; a new document is never written over it.</source>
        <translation>Já existe um arquivo chamado %1; um novo documento nunca é gravado por cima dele.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>Não é possível criar o arquivo %1.</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables and default content: %2</source>
        <translation>Não é possível dar ao novo arquivo %1 suas tabelas e seu conteúdo padrão: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be written: %2</source>
        <translation>Não é possível gravar o novo arquivo %1: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be put in place: %2</source>
        <translation>Não é possível colocar o novo arquivo %1 no lugar: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables: %2</source>
        <translation>Não é possível dar ao novo arquivo %1 suas tabelas: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be read back: %2</source>
        <translation>Não é possível ler de volta o novo arquivo %1: %2</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>The related date was not added: the file did not say which number is free.</source>
        <translation>A data relacionada não foi adicionada: o arquivo não informou qual número está livre.</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>Não foi possível salvar a data relacionada.</translation>
    </message>
    <message>
        <source>a table it needs cannot be read (%1)</source>
        <translation>uma tabela de que ele precisa não pode ser lida (%1)</translation>
    </message>
    <message>
        <source>an item has no usable number and none is free to give it</source>
        <translation>um item não tem número utilizável e não há nenhum livre para lhe dar</translation>
    </message>
    <message>
        <source>its items cannot be put back into one outline</source>
        <translation>seus itens não podem ser reunidos de volta em um só tópico</translation>
    </message>
    <message>
        <source>it is damaged beyond what the repair of its items mends (%1)</source>
        <translation>ele está danificado além do que o reparo dos itens corrige (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written (%1)</source>
        <translation>não foi possível gravar os reparos (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written</source>
        <translation>não foi possível gravar os reparos</translation>
    </message>
    <message>
        <source>The file had damaged item links. They were repaired; every item was kept.</source>
        <translation>O arquivo tinha vínculos de itens danificados. Eles foram reparados; todos os itens foram mantidos.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>O arquivo %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a document file.</source>
        <translation>%1 é uma pasta, não um arquivo de documento.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot be a document.</source>
        <translation>%1 não é um arquivo comum, então não pode ser um documento.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Não é possível ler o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is empty; it holds no Larkspan document.</source>
        <translation>O arquivo %1 está vazio; não contém nenhum documento do Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is not a Larkspan document.</source>
        <translation>O arquivo %1 não é um documento do Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is shorter than the database it holds (it was probably cut off while being copied or saved).</source>
        <translation>O arquivo %1 está danificado: é menor que o banco de dados que contém (provavelmente foi cortado durante uma cópia ou um salvamento).</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2</source>
        <translation>O arquivo %1 está danificado: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Não é possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is an empty database; it holds no Larkspan document.</source>
        <translation>O arquivo %1 é um banco de dados vazio; não contém nenhum documento do Larkspan.</translation>
    </message>
    <message>
        <source>The file %1 is a database of another program, not a Larkspan document.</source>
        <translation>O arquivo %1 é um banco de dados de outro programa, não um documento do Larkspan.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It was opened read-only.</source>
        <translation>%1 está aberto em outro Larkspan. Ele foi aberto como somente leitura.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It was opened read-only.</source>
        <translation>%1 está aberto em outro Larkspan (%2). Ele foi aberto como somente leitura.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its folder is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing in that folder. Copy the file together with its journal to a folder you can write to and open it there.</source>
        <translation>Não é possível abrir o arquivo %1: a pasta dele é somente leitura, e uma falha deixou ao lado dele um diário (%2) que contém as últimas alterações e não pode ser lido sem gravar nessa pasta. Copie o arquivo junto com o diário para uma pasta em que você possa gravar e abra-o lá.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: it is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing beside the file. Make the file writable and open it again.</source>
        <translation>Não é possível abrir o arquivo %1: ele é somente leitura, e uma falha deixou ao lado dele um diário (%2) que contém as últimas alterações e não pode ser lido sem gravar ao lado do arquivo. Torne o arquivo gravável e abra-o novamente.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened for reading.</source>
        <translation>Não é possível abrir o arquivo %1 para leitura.</translation>
    </message>
    <message>
        <source>The file %1 was written by an older Larkspan and must be brought up to date, which a read-only file cannot be. Open a copy of it that can be written.</source>
        <translation>O arquivo %1 foi gravado por um Larkspan mais antigo e precisa ser atualizado, o que não é possível com um arquivo somente leitura. Abra uma cópia dele que possa ser gravada.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>Não é possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>The file %1 cannot be brought up to date: %2</source>
        <translation>Não é possível atualizar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The file refused the changes of a script: %1</source>
        <translation>O arquivo recusou as alterações de um script: %1</translation>
    </message>
    <message>
        <source>The document is not open for changes.</source>
        <translation>O documento não está aberto para alterações.</translation>
    </message>
    <message>
        <source>The change was not made.</source>
        <translation>A alteração não foi feita.</translation>
    </message>
    <message>
        <source>The document file refused the change.</source>
        <translation>O arquivo do documento recusou a alteração.</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update.</source>
        <translation>Não foi possível salvar a atualização do item vinculado.</translation>
    </message>
</context>
<context>
    <name>LarkFileWindow</name>
    <message>
        <source>the file refused the change</source>
        <translation>o arquivo recusou a alteração</translation>
    </message>
    <message>
        <source>the document is not open</source>
        <translation>o documento não está aberto</translation>
    </message>
    <message>
        <source>Could not save the notepads: %1</source>
        <translation>Não foi possível salvar os blocos de notas: %1</translation>
    </message>
    <message>
        <source>Could not save the view settings: the file refused the change</source>
        <translation>Não foi possível salvar as configurações da visão: o arquivo recusou a alteração</translation>
    </message>
</context>
<context>
    <name>LarkFolderTree</name>
    <message>
        <source>Delete Folder</source>
        <translation>Excluir pasta</translation>
    </message>
    <message>
        <source>Delete folder &quot;%1&quot;?</source>
        <translation>Excluir a pasta "%1"?</translation>
    </message>
    <message>
        <source>Find Folder</source>
        <translation>Localizar pasta</translation>
    </message>
    <message>
        <source>Folder not found.</source>
        <translation>Pasta não encontrada.</translation>
    </message>
    <message>
        <source>Reached end of folder list.
Continue from beginning?</source>
        <translation>Fim da lista de pastas.
Continuar do início?</translation>
    </message>
</context>
<context>
    <name>LarkFormView</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Form - %1</source>
        <translation>Formulário - %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>Nome (Sobrenome, Nome)</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>Texto do item</translation>
    </message>
    <message>
        <source>No folder values for this item.</source>
        <translation>Não há valores de pasta para este item.</translation>
    </message>
    <message>
        <source>The change could not be saved; the form shows the value from before.</source>
        <translation>Não foi possível salvar a alteração; o formulário mostra o valor anterior.</translation>
    </message>
</context>
<context>
    <name>LarkGridCore</name>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>Pasta de origem</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation>Subpastas</translation>
    </message>
    <message>
        <source>Subfolders of %1</source>
        <translation>Subpastas de %1</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>Esta visão é somente leitura.</translation>
    </message>
    <message>
        <source>The item is locked.</source>
        <translation>O item está bloqueado.</translation>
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
        <translation>Realce</translation>
    </message>
</context>
<context>
    <name>LarkLogPane</name>
    <message>
        <source>Timestamps</source>
        <translation>Carimbos de hora</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>Rolagem automática</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>Copiar tudo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [cortado: %L1 caracteres no total]</translation>
    </message>
</context>
<context>
    <name>LarkModel</name>
    <message>
        <source>[deleted]</source>
        <translation>[excluído]</translation>
    </message>
</context>
<context>
    <name>LarkNotesView</name>
    <message>
        <source>The notes could not be saved; the pane shows them as they were.</source>
        <translation>Não foi possível salvar as notas; o painel as mostra como estavam.</translation>
    </message>
    <message>
        <source>(no selection)</source>
        <translation>(sem seleção)</translation>
    </message>
</context>
<context>
    <name>LarkOutlineView</name>
    <message>
        <source>Hilite</source>
        <translation>Realce</translation>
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
        <translation>Não foi possível carregar o dicionário, então a verificação ortográfica não pode ser executada.</translation>
    </message>
</context>
<context>
    <name>LarkTextEditImpl</name>
    <message>
        <source>Make Link Plain Text</source>
        <translation>Transformar o link em texto simples</translation>
    </message>
</context>
<context>
    <name>LarkViewPanel</name>
    <message>
        <source>Could not delete the items. No items were deleted.</source>
        <translation>Não foi possível excluir os itens. Nenhum item foi excluído.</translation>
    </message>
    <message>
        <source>Could not remove items from the folder. No items were changed.</source>
        <translation>Não foi possível remover os itens da pasta. Nenhum item foi alterado.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>No match, search from start?</source>
        <translation>Nenhuma correspondência. Pesquisar desde o início?</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>Nenhuma correspondência encontrada.</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Could not change the folder value. Nothing was changed.</source>
        <translation>Não foi possível alterar o valor da pasta. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The appointment could not be added; the document is unchanged.</source>
        <translation>Não foi possível adicionar o compromisso; o documento não foi alterado.</translation>
    </message>
    <message>
        <source>Edit Appointment</source>
        <translation>Editar compromisso</translation>
    </message>
    <message>
        <source>The appointment could not be changed; the document is unchanged.</source>
        <translation>Não foi possível alterar o compromisso; o documento não foi alterado.</translation>
    </message>
    <message>
        <source>The tickler options could not be changed; the document is unchanged.</source>
        <translation>Não foi possível alterar as opções de lembrete; o documento não foi alterado.</translation>
    </message>
    <message>
        <source>The dated items could not be added; the document is unchanged.</source>
        <translation>Não foi possível adicionar os itens com data; o documento não foi alterado.</translation>
    </message>
    <message>
        <source>The dates could not be moved; the document is unchanged.</source>
        <translation>Não foi possível mover as datas; o documento não foi alterado.</translation>
    </message>
    <message numerus="yes">
        <source>Some dates could not be moved; %n item(s) have the new date.</source>
        <translation>
            <numerusform>Não foi possível mover algumas datas; %n item tem a nova data.</numerusform>
            <numerusform>Não foi possível mover algumas datas; %n itens têm a nova data.</numerusform>
        </translation>
    </message>
    <message>
        <source>The appointment could not be moved; the document is unchanged.</source>
        <translation>Não foi possível mover o compromisso; o documento não foi alterado.</translation>
    </message>
    <message>
        <source>The calendar&apos;s column order could not be saved.</source>
        <translation>Não foi possível salvar a ordem das colunas do calendário.</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>Excluir itens</translation>
    </message>
    <message>
        <source>Delete selected items from the current view, or delete them from the whole file?</source>
        <translation>Excluir os itens selecionados da visão atual ou do arquivo inteiro?</translation>
    </message>
    <message>
        <source>Delete this item from the current view, or delete it from the whole file?</source>
        <translation>Excluir este item da visão atual ou do arquivo inteiro?</translation>
    </message>
    <message>
        <source>From Calendar and Date Folder</source>
        <translation>Do calendário e da pasta de data</translation>
    </message>
    <message>
        <source>From Folder: &quot;%1&quot;</source>
        <translation>Da pasta: "%1"</translation>
    </message>
    <message>
        <source>Delete entirely from file (all Views)</source>
        <translation>Excluir totalmente do arquivo (todas as visões)</translation>
    </message>
    <message>
        <source>Remove From Folder</source>
        <translation>Remover da pasta</translation>
    </message>
    <message>
        <source>Delete selected PhoneBook records entirely from file (all Views)?</source>
        <translation>Excluir totalmente do arquivo (todas as visões) os registros selecionados da agenda?</translation>
    </message>
    <message>
        <source>Delete selected items entirely from file (all Views)?</source>
        <translation>Excluir totalmente do arquivo (todas as visões) os itens selecionados?</translation>
    </message>
    <message>
        <source>Delete Items entirely from file (all Views)?</source>
        <translation>Excluir os itens totalmente do arquivo (todas as visões)?</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>Mover itens</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>Não foi possível mover os itens. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Could not save the order of the folders.</source>
        <translation>Não foi possível salvar a ordem das pastas.</translation>
    </message>
    <message>
        <source>Save edit</source>
        <translation>Salvar edição</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved value was kept. Please retry.</source>
        <translation>Não foi possível salvar a edição. O valor salvo anteriormente foi mantido. Tente novamente.</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved text and images were kept. Please retry.</source>
        <translation>Não foi possível salvar a edição. O texto e as imagens salvos anteriormente foram mantidos. Tente novamente.</translation>
    </message>
    <message>
        <source>&amp;Assign Folders</source>
        <translation>&amp;Atribuir pastas</translation>
    </message>
    <message>
        <source>&amp;Edit Folders</source>
        <translation>&amp;Editar pastas</translation>
    </message>
    <message>
        <source>&amp;Find Folder...</source>
        <translation>&amp;Localizar pasta...</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova pasta</translation>
    </message>
    <message>
        <source>Folder &amp;Type</source>
        <translation>&amp;Tipo de pasta</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Formato</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Propriedades...</translation>
    </message>
    <message>
        <source>&amp;Transfer Folder Values...</source>
        <translation>T&amp;ransferir valores de pasta...</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>E&amp;xcluir pasta</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>&amp;Atribuir...</translation>
    </message>
    <message>
        <source>&amp;Add Item to Folder...</source>
        <translation>A&amp;dicionar item à pasta...</translation>
    </message>
    <message>
        <source>&amp;Remove Item from Folder...</source>
        <translation>&amp;Remover item da pasta...</translation>
    </message>
    <message>
        <source>&amp;View Item&apos;s Folders</source>
        <translation>&amp;Ver as pastas do item</translation>
    </message>
    <message>
        <source>Add Folder to &amp;Notepad</source>
        <translation>Adicionar pasta ao &amp;bloco de notas</translation>
    </message>
    <message>
        <source>Add Folders to &amp;View</source>
        <translation>Adicionar pastas à &amp;visão</translation>
    </message>
    <message>
        <source>&amp;Show Folder Columns</source>
        <translation>&amp;Mostrar colunas de pasta</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Em branco)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(Sem valores)</translation>
    </message>
    <message>
        <source>Folder Format</source>
        <translation>Formato da pasta</translation>
    </message>
    <message>
        <source>Could not save the folder&apos;s format. The previous format was kept.</source>
        <translation>Não foi possível salvar o formato da pasta. O formato anterior foi mantido.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Pasta %1</translation>
    </message>
    <message>
        <source>(no folders assigned)</source>
        <translation>(nenhuma pasta atribuída)</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>Adicionar à pasta</translation>
    </message>
    <message>
        <source>Remove from Folder</source>
        <translation>Remover da pasta</translation>
    </message>
    <message>
        <source>View Item&apos;s Folders</source>
        <translation>Ver as pastas do item</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>Item text:</source>
        <translation>Texto do item:</translation>
    </message>
    <message>
        <source>Parent %1:</source>
        <translation>%1 pai:</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>Pastas:</translation>
    </message>
    <message>
        <source>Could not save the item&apos;s folders. Nothing was changed. Please retry.</source>
        <translation>Não foi possível salvar as pastas do item. Nada foi alterado. Tente novamente.</translation>
    </message>
    <message>
        <source>Insert item</source>
        <translation>Inserir item</translation>
    </message>
    <message>
        <source>Could not insert the item. Nothing was changed.</source>
        <translation>Não foi possível inserir o item. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Recuo</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Diminuir recuo</translation>
    </message>
    <message>
        <source>Could not indent the items. Nothing was changed.</source>
        <translation>Não foi possível aumentar o recuo dos itens. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Could not outdent the items. Nothing was changed.</source>
        <translation>Não foi possível diminuir o recuo dos itens. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Linked item</source>
        <translation>Item vinculado</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update. Please retry the edit.</source>
        <translation>Não foi possível salvar a atualização do item vinculado. Tente a edição novamente.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 itens</translation>
    </message>
    <message>
        <source>Phone / Time Log</source>
        <translation>Registro de chamadas / tempo</translation>
    </message>
    <message>
        <source>The date could not be saved; the document is unchanged.</source>
        <translation>Não foi possível salvar a data; o documento não foi alterado.</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>Não é possível executar:
%1</translation>
    </message>
    <message>
        <source>Gantt Bar Dates</source>
        <translation>Datas da barra de Gantt</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Início:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Fim:</translation>
    </message>
    <message>
        <source>Could not save the dates. The previously saved dates were kept.</source>
        <translation>Não foi possível salvar as datas. As datas salvas anteriormente foram mantidas.</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>Não foi possível salvar o estado recolhido. O item é mostrado como antes.</translation>
    </message>
</context>
<context>
    <name>LuaRuleEngine</name>
    <message>
        <source>The scripts of %1 may run until it is closed; the answer could not be remembered because the settings file cannot be written.</source>
        <translation>Os scripts de %1 podem ser executados até que ele seja fechado; não foi possível lembrar a resposta porque o arquivo de configurações não pode ser gravado.</translation>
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
        <translation>Alarme do Larkspan</translation>
    </message>
    <message>
        <source>(untitled item)</source>
        <translation>(item sem título)</translation>
    </message>
    <message>
        <source>%1 (%2 min before)</source>
        <translation>%1 (%2 min antes)</translation>
    </message>
    <message>
        <source>%1 (%2 min after)</source>
        <translation>%1 (%2 min depois)</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>Nova coluna</translation>
    </message>
    <message>
        <source>This document has no &quot;New Columns&quot; folder, under which new columns are made. No column was made.</source>
        <translation>Este documento não tem a pasta "Novas colunas", sob a qual as novas colunas são criadas. Nenhuma coluna foi criada.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New Database...</source>
        <translation>Novo banco de dados...</translation>
    </message>
    <message>
        <source>Manage Templates...</source>
        <translation>Gerenciar modelos...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Could not save the alarm. Existing alarms were preserved.</source>
        <translation>Não foi possível salvar o alarme. Os alarmes existentes foram preservados.</translation>
    </message>
    <message>
        <source>Manage Named Alarms</source>
        <translation>Gerenciar alarmes nomeados</translation>
    </message>
    <message>
        <source>Named Alarms:</source>
        <translation>Alarmes nomeados:</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Novo alarme</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>Alarmes nomeados</translation>
    </message>
    <message>
        <source>Could not save named alarms. Existing templates were preserved.</source>
        <translation>Não foi possível salvar os alarmes nomeados. Os modelos existentes foram preservados.</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written. Its alarms ring, but that they have rung is kept only until Larkspan closes.</source>
        <translation>Não é possível gravar "%1". Os alarmes dele tocam, mas o fato de já terem tocado só é lembrado até o Larkspan ser fechado.</translation>
    </message>
    <message>
        <source>Alarm - Confirm Launch</source>
        <translation>Alarme - Confirmar execução</translation>
    </message>
    <message>
        <source>Launch &quot;%1&quot;?

The document names this program. Launch it only if you trust the document.</source>
        <translation>Executar "%1"?

O documento indica este programa. Execute-o somente se confiar no documento.</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>Adiar alarme</translation>
    </message>
    <message>
        <source>Could not save the snoozed alarm.</source>
        <translation>Não foi possível salvar o alarme adiado.</translation>
    </message>
    <message>
        <source>Recurring Notes</source>
        <translation>Notas recorrentes</translation>
    </message>
    <message>
        <source>Backup failed - could not complete checkpoint</source>
        <translation>Falha no backup - não foi possível concluir o ponto de verificação</translation>
    </message>
    <message>
        <source>Backup checkpoint created</source>
        <translation>Ponto de verificação de backup criado</translation>
    </message>
    <message>
        <source>Backup disabled - no checkpoint created</source>
        <translation>Backup desativado - nenhum ponto de verificação criado</translation>
    </message>
    <message>
        <source>Auto-backup: %1 created, %2 failed</source>
        <translation>Backup automático: %1 criados, %2 com falha</translation>
    </message>
    <message>
        <source>Auto-backup: %1 checkpoint(s) created</source>
        <translation>Backup automático: %1 ponto(s) de verificação criado(s)</translation>
    </message>
    <message>
        <source>Auto-backup: no checkpoints created</source>
        <translation>Backup automático: nenhum ponto de verificação criado</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>No active file is open.</source>
        <translation>Nenhum arquivo ativo está aberto.</translation>
    </message>
    <message>
        <source>The backup folder could not be found.</source>
        <translation>A pasta de backups não foi encontrada.</translation>
    </message>
    <message>
        <source>The folder change could not be saved; the folders are as they were.</source>
        <translation>Não foi possível salvar a alteração de pastas; as pastas estão como estavam.</translation>
    </message>
    <message>
        <source>File bookmark %1 could not be saved; the document was not changed.</source>
        <translation>Não foi possível salvar o marcador de arquivo %1; o documento não foi alterado.</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>Nenhum item selecionado</translation>
    </message>
    <message>
        <source>File bookmark %1 set → %2</source>
        <translation>Marcador de arquivo %1 definido → %2</translation>
    </message>
    <message>
        <source>File bookmark %1 is not set</source>
        <translation>O marcador de arquivo %1 não está definido</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists</source>
        <translation>O item marcado não existe mais</translation>
    </message>
    <message>
        <source>Global bookmark %1 set → %2</source>
        <translation>Marcador global %1 definido → %2</translation>
    </message>
    <message>
        <source>Global bookmark %1 is not set</source>
        <translation>O marcador global %1 não está definido</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>Não foi possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists in %1</source>
        <translation>O item marcado não existe mais em %1</translation>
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
        <translation>Alterar o nome do marcador de arquivo</translation>
    </message>
    <message>
        <source>&amp;File Bookmarks:</source>
        <translation>&amp;Marcadores de arquivo:</translation>
    </message>
    <message>
        <source>File bookmark %1 renamed</source>
        <translation>Marcador de arquivo %1 renomeado</translation>
    </message>
    <message>
        <source>Change Global Bookmark Name</source>
        <translation>Alterar o nome do marcador global</translation>
    </message>
    <message>
        <source>&amp;Global Bookmarks:</source>
        <translation>Marcadores &amp;globais:</translation>
    </message>
    <message>
        <source>Bookmark %1 renamed</source>
        <translation>Marcador %1 renomeado</translation>
    </message>
    <message>
        <source>Global bookmarks could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>Não foi possível salvar os marcadores globais em %1; eles valem até o Larkspan ser fechado.</translation>
    </message>
    <message>
        <source>(appointment)</source>
        <translation>(compromisso)</translation>
    </message>
    <message>
        <source>Natural Date</source>
        <translation>Data em linguagem natural</translation>
    </message>
    <message>
        <source>The appointment could not be added to the document.</source>
        <translation>Não foi possível adicionar o compromisso ao documento.</translation>
    </message>
    <message>
        <source>The item could not be added; the document is unchanged.</source>
        <translation>Não foi possível adicionar o item; o documento não foi alterado.</translation>
    </message>
    <message>
        <source>Select an item or appointment first</source>
        <translation>Selecione primeiro um item ou compromisso</translation>
    </message>
    <message>
        <source>Related date added</source>
        <translation>Data relacionada adicionada</translation>
    </message>
    <message>
        <source>Calendar Sync</source>
        <translation>Sincronização do calendário</translation>
    </message>
    <message>
        <source>The document was closed during the calendar sync. Nothing was imported.</source>
        <translation>O documento foi fechado durante a sincronização do calendário. Nada foi importado.</translation>
    </message>
    <message>
        <source>Reading calendar events... %1 read</source>
        <translation>Lendo eventos do calendário... %1 lidos</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>Nenhum arquivo aberto</translation>
    </message>
    <message>
        <source>Upload and two-way sync are currently available for Google Calendar only.</source>
        <translation>O envio e a sincronização bidirecional estão disponíveis no momento apenas para o Google Agenda.</translation>
    </message>
    <message>
        <source>Google Calendar Sync</source>
        <translation>Sincronização com o Google Agenda</translation>
    </message>
    <message>
        <source>The selected Google calendar is read-only. Choose Download or a writable calendar.</source>
        <translation>O calendário do Google selecionado é somente leitura. Escolha Baixar ou um calendário gravável.</translation>
    </message>
    <message>
        <source>Apple iCloud Calendar</source>
        <translation>Calendário do Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud credentials are required for scheduled Calendar sync.</source>
        <translation>As credenciais do iCloud são necessárias para a sincronização agendada do calendário.</translation>
    </message>
    <message>
        <source>Could not connect to iCloud Calendar:

%1</source>
        <translation>Não foi possível conectar ao calendário do iCloud:

%1</translation>
    </message>
    <message>
        <source>iCloud CalDAV login succeeded. Event import will be added through the CalDAV calendar discovery path.</source>
        <translation>Login CalDAV do iCloud bem-sucedido. A importação de eventos será adicionada pelo caminho de descoberta de calendários CalDAV.</translation>
    </message>
    <message>
        <source>iCloud Calendar login succeeded</source>
        <translation>Login no calendário do iCloud bem-sucedido</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in.

Sign in again in the browser?</source>
        <translation>%1 não aceita mais o login armazenado.

Fazer login novamente no navegador?</translation>
    </message>
    <message>
        <source>Reading calendar events...</source>
        <translation>Lendo eventos do calendário...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Office 365 Calendar</source>
        <translation>Calendário do Office 365</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for scheduled Calendar sync.</source>
        <translation>O ID do aplicativo/cliente do Office 365 é necessário para a sincronização agendada do calendário.</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for Calendar sync.</source>
        <translation>O ID do aplicativo/cliente do Office 365 é necessário para a sincronização do calendário.</translation>
    </message>
    <message>
        <source>Connecting to Office 365 Calendar...</source>
        <translation>Conectando ao calendário do Office 365...</translation>
    </message>
    <message>
        <source>Could not connect to Office 365 Calendar:

%1</source>
        <translation>Não foi possível conectar ao calendário do Office 365:

%1</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Nothing was imported.</source>
        <translation>Sincronização do calendário cancelada. Nada foi importado.</translation>
    </message>
    <message>
        <source>Could not read Office 365 Calendar events:

%1</source>
        <translation>Não foi possível ler os eventos do calendário do Office 365:

%1</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google Agenda</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for scheduled Calendar sync.</source>
        <translation>O ID do cliente OAuth do Google é necessário para a sincronização agendada do calendário.</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for Calendar sync.</source>
        <translation>O ID do cliente OAuth do Google é necessário para a sincronização do calendário.</translation>
    </message>
    <message>
        <source>Connecting to Google Calendar...</source>
        <translation>Conectando ao Google Agenda...</translation>
    </message>
    <message>
        <source>Could not connect to Google Calendar:

%1</source>
        <translation>Não foi possível conectar ao Google Agenda:

%1</translation>
    </message>
    <message>
        <source>Could not read Google Calendar events:

%1</source>
        <translation>Não foi possível ler os eventos do Google Agenda:

%1</translation>
    </message>
    <message>
        <source>Uploading Larkspan appointments to Google Calendar...</source>
        <translation>Enviando os compromissos do Larkspan para o Google Agenda...</translation>
    </message>
    <message>
        <source>Uploading appointments to Google Calendar...</source>
        <translation>Enviando compromissos para o Google Agenda...</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Appointments sent before the Cancel stay on Google Calendar; nothing was imported.</source>
        <translation>Sincronização do calendário cancelada. Os compromissos enviados antes do cancelamento permanecem no Google Agenda; nada foi importado.</translation>
    </message>
    <message>
        <source>Could not write Google Calendar events:

%1</source>
        <translation>Não foi possível gravar os eventos do Google Agenda:

%1</translation>
    </message>
    <message>
        <source>

If this account was connected before upload support was added, open OAuth Logins and reconnect Google Calendar so Larkspan can request write permission.</source>
        <translation>

Se esta conta foi conectada antes de o envio ser suportado, abra Logins OAuth e reconecte o Google Agenda para que o Larkspan possa pedir permissão de gravação.</translation>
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
        <translation>%1 eventos sincronizados com os compromissos do Larkspan.

Baixados: %2
Importados: %3
Atualizados localmente: %4
Download ignorado: %5
Novos enviados: %6
Atualizados no Google: %7
Envio ignorado: %8</translation>
    </message>
    <message>
        <source>

Changed on both sides, left as they were (%1):</source>
        <translation>

Alterados nos dois lados, mantidos como estavam (%1):</translation>
    </message>
    <message>
        <source>
- and %1 more</source>
        <translation>
- e mais %1</translation>
    </message>
    <message>
        <source>

A sync log was written to the logs folder.</source>
        <translation>

Um registro de sincronização foi gravado na pasta de registros.</translation>
    </message>
    <message>
        <source>Calendar sync complete</source>
        <translation>Sincronização do calendário concluída</translation>
    </message>
    <message>
        <source>Clear Calendar Sync Links</source>
        <translation>Limpar vínculos de sincronização do calendário</translation>
    </message>
    <message>
        <source>This keeps your appointments but removes stored provider/calendar/event links from synced calendar items in the active file.

After this, a future upload may create new provider events instead of updating old ones.

Continue?</source>
        <translation>Isto mantém seus compromissos, mas remove os vínculos armazenados de provedor/calendário/evento dos itens de calendário sincronizados no arquivo ativo.

Depois disso, um envio futuro pode criar novos eventos no provedor em vez de atualizar os antigos.

Continuar?</translation>
    </message>
    <message>
        <source>Cleared calendar sync links from %1 item(s).</source>
        <translation>Vínculos de sincronização do calendário limpos em %1 item(ns).</translation>
    </message>
    <message>
        <source>Read-only mode — editing is disabled</source>
        <translation>Modo somente leitura — a edição está desativada</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>Um item afetado está bloqueado — desbloqueie-o primeiro</translation>
    </message>
    <message>
        <source>Calendar Login Settings</source>
        <translation>Configurações de login do calendário</translation>
    </message>
    <message>
        <source>Could not save the calendar login settings: %1

The values you entered stay in effect until Larkspan is closed.</source>
        <translation>Não foi possível salvar as configurações de login do calendário: %1

Os valores informados continuam valendo até o Larkspan ser fechado.</translation>
    </message>
    <message>
        <source>Calendar login settings saved</source>
        <translation>Configurações de login do calendário salvas</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>&amp;Cabeçalho:</translation>
    </message>
    <message>
        <source>Date &amp;Formats</source>
        <translation>&amp;Formatos de data</translation>
    </message>
    <message>
        <source>Number &amp;Formats</source>
        <translation>&amp;Formatos de número</translation>
    </message>
    <message>
        <source>Drop Down &amp;Values</source>
        <translation>&amp;Valores da lista suspensa</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(Em branco)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(Sem valores)</translation>
    </message>
    <message>
        <source>The column change could not be saved; nothing was changed.</source>
        <translation>Não foi possível salvar a alteração da coluna; nada foi alterado.</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Largura da coluna</translation>
    </message>
    <message>
        <source>Item width (pixels, 0 = auto-fill):</source>
        <translation>Largura do item (pixels, 0 = preenchimento automático):</translation>
    </message>
    <message>
        <source>Width (pixels):</source>
        <translation>Largura (pixels):</translation>
    </message>
    <message>
        <source>The CSV import could not be saved. No changes were made.</source>
        <translation>Não foi possível salvar a importação CSV. Nenhuma alteração foi feita.</translation>
    </message>
    <message>
        <source>No file open — open or create a file first</source>
        <translation>Nenhum arquivo aberto — abra ou crie um arquivo primeiro</translation>
    </message>
    <message>
        <source>Import CSV / Text File</source>
        <translation>Importar arquivo CSV / de texto</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.txt *.tsv);;All Files (*)</source>
        <translation>Arquivos CSV (*.csv *.txt *.tsv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>No data to import</source>
        <translation>Nenhum dado para importar</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>Imported %1 items with %2 columns from %3</source>
        <translation>%1 itens importados com %2 colunas de %3</translation>
    </message>
    <message>
        <source>Persistent &amp;Sort</source>
        <translation>&amp;Ordenação persistente</translation>
    </message>
    <message>
        <source>Sort &amp;None</source>
        <translation>&amp;Sem ordenação</translation>
    </message>
    <message>
        <source>Sort &amp;Up</source>
        <translation>Ordem &amp;crescente</translation>
    </message>
    <message>
        <source>Sort &amp;Down</source>
        <translation>Ordem &amp;decrescente</translation>
    </message>
    <message>
        <source>Cannot import the file:
%1

The file is empty or unavailable — it may be locked, still being written, or open in another program.</source>
        <translation>Não é possível importar o arquivo:
%1

O arquivo está vazio ou indisponível — pode estar bloqueado, ainda sendo gravado ou aberto em outro programa.</translation>
    </message>
    <message>
        <source>Cannot replace the existing target file:
%1

Close any open copy of the file and try again.</source>
        <translation>Não é possível substituir o arquivo de destino existente:
%1

Feche qualquer cópia aberta do arquivo e tente novamente.</translation>
    </message>
    <message>
        <source>Reading imported file...</source>
        <translation>Lendo o arquivo importado...</translation>
    </message>
    <message>
        <source>Cannot open the file:
%1

It is locked by another program. Please close the file in Ecco Pro (or wherever it is open) and try again.</source>
        <translation>Não é possível abrir o arquivo:
%1

Ele está bloqueado por outro programa. Feche o arquivo no Ecco Pro (ou onde estiver aberto) e tente novamente.</translation>
    </message>
    <message>
        <source>Failed to parse file:
%1</source>
        <translation>Falha ao analisar o arquivo:
%1</translation>
    </message>
    <message>
        <source>Importing data into Larkspan...</source>
        <translation>Importando dados para o Larkspan...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>A importação foi cancelada; nada foi alterado.</translation>
    </message>
    <message>
        <source>Failed to create file:
%1

Check that this folder is writable and that the target file is not already open.</source>
        <translation>Falha ao criar o arquivo:
%1

Verifique se esta pasta permite gravação e se o arquivo de destino já não está aberto.</translation>
    </message>
    <message>
        <source>Import failed:
%1</source>
        <translation>Falha na importação:
%1</translation>
    </message>
    <message>
        <source>Refreshing imported views...</source>
        <translation>Atualizando as visões importadas...</translation>
    </message>
    <message>
        <source>The imported file %1 cannot be opened: %2</source>
        <translation>Não é possível abrir o arquivo importado %1: %2</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>Importação concluída</translation>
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
  %2 pastas
  %3 itens
  %4 valores de pasta
  %5 blocos de notas
  %6 filtros
  %7 regras de pasta
  %8 formulários da agenda
  %9 retoques
  %10 alarmes nomeados
  %11 trechos de formatação
  %12 aviso(s)

Salvo em %13
Registro da importação: %14</translation>
    </message>
    <message>
        <source>could not write log</source>
        <translation>não foi possível gravar o registro</translation>
    </message>
    <message>
        <source>This .eco file uses an older password format that Larkspan cannot verify yet.</source>
        <translation>Este arquivo .eco usa um formato de senha antigo que o Larkspan ainda não consegue verificar.</translation>
    </message>
    <message>
        <source>Please Enter Password for this File</source>
        <translation>Digite a senha deste arquivo</translation>
    </message>
    <message>
        <source>This file has a password. To use this file, please enter the password and press OK.</source>
        <translation>Este arquivo tem senha. Para usá-lo, digite a senha e clique em OK.</translation>
    </message>
    <message>
        <source>That is the wrong password. Passwords are case sensitive.</source>
        <translation>A senha está errada. As senhas diferenciam maiúsculas e minúsculas.</translation>
    </message>
    <message>
        <source>The correct password was not provided.</source>
        <translation>A senha correta não foi informada.</translation>
    </message>
    <message>
        <source>%1 already exists.

Do you want to delete the existing file and re-import from the .eco file?</source>
        <translation>%1 já existe.

Deseja excluir o arquivo existente e importar novamente do arquivo .eco?</translation>
    </message>
    <message>
        <source>Cannot create a pre-import backup for:
%1

The existing file was not changed.</source>
        <translation>Não é possível criar um backup prévio à importação para:
%1

O arquivo existente não foi alterado.</translation>
    </message>
    <message>
        <source>Cannot create the target file because the folder does not exist:
%1</source>
        <translation>Não é possível criar o arquivo de destino porque a pasta não existe:
%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>O arquivo já está aberto nesse caminho</translation>
    </message>
    <message>
        <source>Open Read-only</source>
        <translation>Abrir como somente leitura</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Nenhum item selecionado.</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>Não foi possível iniciar o programa de e-mail.</translation>
    </message>
    <message>
        <source>File moved or deleted</source>
        <translation>Arquivo movido ou excluído</translation>
    </message>
    <message>
        <source>%1 was deleted or moved while it was open, so nothing more can be written to it; the document is now read-only.

Everything it held, with every change made so far, is still here. Save it under a name of your choice now?</source>
        <translation>%1 foi excluído ou movido enquanto estava aberto, então nada mais pode ser gravado nele; o documento agora é somente leitura.

Tudo o que ele continha, com todas as alterações feitas até agora, continua aqui. Salvá-lo agora com um nome à sua escolha?</translation>
    </message>
    <message>
        <source>  [missing]</source>
        <translation>  [ausente]</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Could not save the filters. The saved filters were not changed.</source>
        <translation>Não foi possível salvar os filtros. Os filtros salvos não foram alterados.</translation>
    </message>
    <message>
        <source>Manage Filters</source>
        <translation>Gerenciar filtros</translation>
    </message>
    <message>
        <source>Saved Filters:</source>
        <translation>Filtros salvos:</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>Filtro %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Texto não encontrado.</translation>
    </message>
    <message>
        <source>Could not save the folder properties. Nothing was changed.</source>
        <translation>Não foi possível salvar as propriedades da pasta. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Folder Properties</source>
        <translation>Propriedades da pasta</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>Excluir pasta</translation>
    </message>
    <message>
        <source>Delete Folder from all Views and Columns,
and remove all Item assignments?</source>
        <translation>Excluir a pasta de todas as visões e colunas
e remover todas as atribuições de itens?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns,
and remove all Item assignments?</source>
        <translation>Excluir %1 pastas de todas as visões e colunas
e remover todas as atribuições de itens?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns?</source>
        <translation>Excluir %1 pastas de todas as visões e colunas?</translation>
    </message>
    <message>
        <source>Delete Folders</source>
        <translation>Excluir pastas</translation>
    </message>
    <message>
        <source>Could not save the formatting. The previously saved formatting was kept.</source>
        <translation>Não foi possível salvar a formatação. A formatação salva anteriormente foi mantida.</translation>
    </message>
    <message>
        <source>More Fonts...</source>
        <translation>Mais fontes...</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>Mais cores...</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>New Name: %1</source>
        <translation>Novo nome: %1</translation>
    </message>
    <message>
        <source>Gantt Column Properties</source>
        <translation>Propriedades da coluna de Gantt</translation>
    </message>
    <message>
        <source>Could not save the custom holidays: %1</source>
        <translation>Não foi possível salvar os feriados personalizados: %1</translation>
    </message>
    <message>
        <source>%1 custom holidays saved</source>
        <translation>%1 feriados personalizados salvos</translation>
    </message>
    <message>
        <source>Split Item</source>
        <translation>Dividir item</translation>
    </message>
    <message>
        <source>Join Items</source>
        <translation>Unir itens</translation>
    </message>
    <message>
        <source>Item Information — GID %1</source>
        <translation>Informações do item — GID %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Add File to Launch Menu</source>
        <translation>Adicionar arquivo ao menu Executar</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Added to Launch menu: %1</source>
        <translation>Adicionado ao menu Executar: %1</translation>
    </message>
    <message>
        <source>Manage Launch Menu</source>
        <translation>Gerenciar o menu Executar</translation>
    </message>
    <message>
        <source>Launchable Tools</source>
        <translation>Ferramentas de execução</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>Imported %1 launch tools from registry</source>
        <translation>%1 ferramentas de execução importadas do registro</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Run this program named in the document?

%1</source>
        <translation>Executar este programa indicado no documento?

%1</translation>
    </message>
    <message>
        <source>Launched: %1</source>
        <translation>Executado: %1</translation>
    </message>
    <message>
        <source>Cannot launch: %1</source>
        <translation>Não é possível executar: %1</translation>
    </message>
    <message>
        <source>Select an item first</source>
        <translation>Selecione um item primeiro</translation>
    </message>
    <message>
        <source>The item&apos;s text could not be changed; it was kept as it was.</source>
        <translation>Não foi possível alterar o texto do item; ele foi mantido como estava.</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>Não é possível executar:
%1</translation>
    </message>
    <message>
        <source>Add File as Item</source>
        <translation>Adicionar arquivo como item</translation>
    </message>
    <message>
        <source>Added file item: %1</source>
        <translation>Item de arquivo adicionado: %1</translation>
    </message>
    <message>
        <source>Could not add file item: %1</source>
        <translation>Não foi possível adicionar o item de arquivo: %1</translation>
    </message>
    <message>
        <source>The phone forms could not be saved; nothing was changed.</source>
        <translation>Não foi possível salvar os formulários da agenda; nada foi alterado.</translation>
    </message>
    <message>
        <source>Script Log</source>
        <translation>Registro de scripts</translation>
    </message>
    <message>
        <source>Script Workspace</source>
        <translation>Área de trabalho de scripts</translation>
    </message>
    <message>
        <source>Could not create the lookup column. Nothing was changed.</source>
        <translation>Não foi possível criar a coluna de pesquisa. Nada foi alterado.</translation>
    </message>
    <message>
        <source>New Lookup Column</source>
        <translation>Nova coluna de pesquisa</translation>
    </message>
    <message>
        <source>Pre-compact backup checkpoint created.</source>
        <translation>Ponto de verificação de backup anterior à compactação criado.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>VACUUM completed successfully.</source>
        <translation>VACUUM concluído com sucesso.</translation>
    </message>
    <message>
        <source>VACUUM failed: %1</source>
        <translation>Falha no VACUUM: %1</translation>
    </message>
    <message>
        <source>REINDEX completed successfully.</source>
        <translation>REINDEX concluído com sucesso.</translation>
    </message>
    <message>
        <source>REINDEX failed: %1</source>
        <translation>Falha no REINDEX: %1</translation>
    </message>
    <message>
        <source>New size: %1 KB</source>
        <translation>Novo tamanho: %1 KB</translation>
    </message>
    <message>
        <source>Select Database to Recover</source>
        <translation>Selecionar o banco de dados a recuperar</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperação</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>Não é possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>Save Recovered Data As</source>
        <translation>Salvar os dados recuperados como</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All Files (*.*)</source>
        <translation>Arquivos SQL (*.sql);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Recovery complete. Data saved to:
%1</source>
        <translation>Recuperação concluída. Dados salvos em:
%1</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>Falha na recuperação: %1</translation>
    </message>
    <message>
        <source>Dump Database</source>
        <translation>Despejar banco de dados</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>Nenhum banco de dados está aberto.</translation>
    </message>
    <message>
        <source>Select Output Folder for CSV Export</source>
        <translation>Selecionar a pasta de saída da exportação CSV</translation>
    </message>
    <message>
        <source>Failed to query table list: %1</source>
        <translation>Falha ao consultar a lista de tabelas: %1</translation>
    </message>
    <message>
        <source>Exported %1 tables (%2 total rows) to:
%3</source>
        <translation>%1 tabelas exportadas (%2 linhas no total) para:
%3</translation>
    </message>
    <message>
        <source>Errors:
</source>
        <translation>Erros:
</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arquivar</translation>
    </message>
    <message>
        <source>No items match the archive criteria.</source>
        <translation>Nenhum item corresponde aos critérios de arquivamento.</translation>
    </message>
    <message>
        <source>%1 item(s) will be archived.
Proceed?</source>
        <translation>%1 item(ns) será(ão) arquivado(s).
Continuar?</translation>
    </message>
    <message>
        <source>Archiving items...</source>
        <translation>Arquivando itens...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Archive failed — nothing was archived and nothing was deleted.
%1</source>
        <translation>Falha no arquivamento — nada foi arquivado e nada foi excluído.
%1</translation>
    </message>
    <message>
        <source>Could not create archive file:
%1</source>
        <translation>Não foi possível criar o arquivo de arquivamento:
%1</translation>
    </message>
    <message>
        <source>Could not create the archive schema in:
%1</source>
        <translation>Não foi possível criar o esquema de arquivamento em:
%1</translation>
    </message>
    <message>
        <source>A write to the archive file failed:
%1</source>
        <translation>Falha em uma gravação no arquivo de arquivamento:
%1</translation>
    </message>
    <message>
        <source>Archive completed, but the items could not be deleted from this file. Nothing was deleted.</source>
        <translation>O arquivamento foi concluído, mas os itens não puderam ser excluídos deste arquivo. Nada foi excluído.</translation>
    </message>
    <message>
        <source>Archived %1 item(s) to:
%2</source>
        <translation>%1 item(ns) arquivado(s) em:
%2</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Embaralhar</translation>
    </message>
    <message>
        <source>Scramble failed — nothing was changed.
%1</source>
        <translation>Falha ao embaralhar — nada foi alterado.
%1</translation>
    </message>
    <message>
        <source>Scrambled %1 item(s) and %2 column value(s)</source>
        <translation>%1 item(ns) e %2 valor(es) de coluna embaralhados</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>Esta visão é somente leitura.</translation>
    </message>
    <message>
        <source>Could not move the dates. The file was not changed.</source>
        <translation>Não foi possível mover as datas. O arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>No dates on the selected item(s) to move</source>
        <translation>Os itens selecionados não têm datas a mover</translation>
    </message>
    <message>
        <source>Moved %1 date(s) by %2 days</source>
        <translation>%1 data(s) movida(s) em %2 dias</translation>
    </message>
    <message>
        <source>Could not move any dates (%1 value(s) unreadable)</source>
        <translation>Não foi possível mover nenhuma data (%1 valor(es) ilegível(is))</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>Mover itens</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>Não foi possível mover os itens. Nada foi alterado.</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>Novo bloco de notas</translation>
    </message>
    <message>
        <source>The folder of the new notepad could not be created. No notepad was added.</source>
        <translation>Não foi possível criar a pasta do novo bloco de notas. Nenhum bloco de notas foi adicionado.</translation>
    </message>
    <message>
        <source>Manage Named Notepads</source>
        <translation>Gerenciar blocos de notas nomeados</translation>
    </message>
    <message>
        <source>Edit/Create Named Notepads</source>
        <translation>Editar/criar blocos de notas nomeados</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>Não é possível excluir</translation>
    </message>
    <message>
        <source>%1 is a system notepad and cannot be deleted.

To stop showing it, use Edit and uncheck &quot;Visible&quot;.</source>
        <translation>%1 é um bloco de notas do sistema e não pode ser excluído.

Para deixar de mostrá-lo, use Editar e desmarque "Visível".</translation>
    </message>
    <message>
        <source>%1 is currently open through View &gt; Add View to Window.

Remove that added view before deleting the notepad.</source>
        <translation>%1 está aberto no momento por Exibir &gt; Adicionar visão à janela.

Remova essa visão adicionada antes de excluir o bloco de notas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be renamed.</source>
        <translation>Não foi possível renomear a pasta "%1".</translation>
    </message>
    <message>
        <source>Copy Notepad</source>
        <translation>Copiar bloco de notas</translation>
    </message>
    <message>
        <source>The destination file must be open.
Please open &quot;%1&quot; first, then try again.</source>
        <translation>O arquivo de destino precisa estar aberto.
Abra "%1" primeiro e tente novamente.</translation>
    </message>
    <message>
        <source>The notepads could not be copied. No changes were saved.</source>
        <translation>Não foi possível copiar os blocos de notas. Nenhuma alteração foi salva.</translation>
    </message>
    <message>
        <source>Choose Notepad Folders</source>
        <translation>Escolher as pastas do bloco de notas</translation>
    </message>
    <message>
        <source>Remove Folder...</source>
        <translation>Remover pasta...</translation>
    </message>
    <message>
        <source>Remove Folder from this View

Items will remain assigned</source>
        <translation>Remover a pasta desta visão

Os itens continuarão atribuídos</translation>
    </message>
    <message>
        <source>Options could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>Não foi possível salvar as opções em %1; elas valem até o Larkspan ser fechado.</translation>
    </message>
    <message>
        <source>The dialog alerts could not be restored: %1 cannot be written.</source>
        <translation>Não foi possível restaurar os avisos das caixas de diálogo: não é possível gravar %1.</translation>
    </message>
    <message>
        <source>All dialog alerts restored</source>
        <translation>Todos os avisos das caixas de diálogo foram restaurados</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Language changed. Larkspan will now close.
Please reopen to apply the new language.</source>
        <translation>O idioma foi alterado. O Larkspan será fechado agora.
Abra-o novamente para aplicar o novo idioma.</translation>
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
        <translation>Novo conjunto de numeração</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>Numeração de tópicos</translation>
    </message>
    <message>
        <source>Could not save outline label sets.</source>
        <translation>Não foi possível salvar os conjuntos de numeração de tópicos.</translation>
    </message>
    <message>
        <source> [System]</source>
        <translation> [Sistema]</translation>
    </message>
    <message>
        <source>Manage Outline Labels</source>
        <translation>Gerenciar numeração de tópicos</translation>
    </message>
    <message>
        <source>Outline Label Sets:</source>
        <translation>Conjuntos de numeração de tópicos:</translation>
    </message>
    <message>
        <source>The notepad could not be saved; nothing was changed.</source>
        <translation>Não foi possível salvar o bloco de notas; nada foi alterado.</translation>
    </message>
    <message>
        <source>Could not save the label mark. The item was left as it was.</source>
        <translation>Não foi possível salvar a marca de numeração. O item foi mantido como estava.</translation>
    </message>
    <message>
        <source>Outline Styles — %1</source>
        <translation>Estilos de tópicos — %1</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>Estilos de tópicos</translation>
    </message>
    <message>
        <source>Could not save outline styles.</source>
        <translation>Não foi possível salvar os estilos de tópicos.</translation>
    </message>
    <message>
        <source>Clipboard is empty</source>
        <translation>A área de transferência está vazia</translation>
    </message>
    <message>
        <source>The search options could not be saved.</source>
        <translation>Não foi possível salvar as opções de pesquisa.</translation>
    </message>
    <message>
        <source>No document open</source>
        <translation>Nenhum documento aberto</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Não foi possível salvar as opções.</translation>
    </message>
    <message>
        <source>Select folder(s), then press Add &gt;&gt;:</source>
        <translation>Selecione a(s) pasta(s) e clique em Adicionar &gt;&gt;:</translation>
    </message>
    <message>
        <source>Fields in Form:</source>
        <translation>Campos do formulário:</translation>
    </message>
    <message>
        <source>Form Name:</source>
        <translation>Nome do formulário:</translation>
    </message>
    <message>
        <source>Untitled Form</source>
        <translation>Formulário sem título</translation>
    </message>
    <message>
        <source>New Phone Form</source>
        <translation>Novo formulário da agenda</translation>
    </message>
    <message>
        <source>Manage Phone Forms</source>
        <translation>Gerenciar formulários da agenda</translation>
    </message>
    <message>
        <source>Edit/Create Phone Forms</source>
        <translation>Editar/criar formulários da agenda</translation>
    </message>
    <message>
        <source>View Phone Form (read-only)</source>
        <translation>Ver formulário da agenda (somente leitura)</translation>
    </message>
    <message>
        <source>Edit Phone Form</source>
        <translation>Editar formulário da agenda</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Configurar página</translation>
    </message>
    <message>
        <source>Could not save the page sizes to %1. The changes stay until Larkspan closes.</source>
        <translation>Não foi possível salvar os tamanhos de página em %1. As alterações valem até o Larkspan ser fechado.</translation>
    </message>
    <message>
        <source>Manage Page Setups</source>
        <translation>Gerenciar configurações de página</translation>
    </message>
    <message>
        <source>Page Setups</source>
        <translation>Configurações de página</translation>
    </message>
    <message>
        <source>New Page Setup</source>
        <translation>Nova configuração de página</translation>
    </message>
    <message>
        <source>Cannot store the keyboard shortcuts in %1</source>
        <translation>Não é possível armazenar os atalhos de teclado em %1</translation>
    </message>
    <message>
        <source>Sort Items</source>
        <translation>Ordenar itens</translation>
    </message>
    <message>
        <source>Could not sort the items. The outline was not changed.</source>
        <translation>Não foi possível ordenar os itens. Os tópicos não foram alterados.</translation>
    </message>
    <message>
        <source>Checking spelling…</source>
        <translation>Verificando a ortografia…</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>Verificação ortográfica</translation>
    </message>
    <message>
        <source>Could not save the word in the user dictionary; it is known until Larkspan closes.</source>
        <translation>Não foi possível salvar a palavra no dicionário do usuário; ela será reconhecida até o Larkspan ser fechado.</translation>
    </message>
    <message>
        <source>Could not replace the word. Nothing was changed.</source>
        <translation>Não foi possível substituir a palavra. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Create Synchronized Copy</source>
        <translation>Criar cópia sincronizada</translation>
    </message>
    <message>
        <source>Larkspan Database (*.lkb);;All Files (*)</source>
        <translation>Banco de dados do Larkspan (*.lkb);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Failed to copy database to:
%1</source>
        <translation>Falha ao copiar o banco de dados para:
%1</translation>
    </message>
    <message>
        <source>Synchronized copy created: %1</source>
        <translation>Cópia sincronizada criada: %1</translation>
    </message>
    <message>
        <source>Locate Sync Partner</source>
        <translation>Localizar o parceiro de sincronização</translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>Exportar alterações</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Não é possível gravar o arquivo:
%1</translation>
    </message>
    <message>
        <source>Exported %1 changes to %2</source>
        <translation>%1 alterações exportadas para %2</translation>
    </message>
    <message>
        <source>Import Changes</source>
        <translation>Importar alterações</translation>
    </message>
    <message>
        <source>Cannot read file:
%1</source>
        <translation>Não é possível ler o arquivo:
%1</translation>
    </message>
    <message>
        <source>No changes to import.</source>
        <translation>Nenhuma alteração a importar.</translation>
    </message>
    <message>
        <source>This changeset is not a valid Larkspan sync delta:

%1</source>
        <translation>Este conjunto de alterações não é um delta de sincronização válido do Larkspan:

%1</translation>
    </message>
    <message>
        <source>Apply changes from:
%1

</source>
        <translation>Aplicar alterações de:
%1

</translation>
    </message>
    <message>
        <source>This changeset adds or changes %1 script rule(s).

</source>
        <translation>Este conjunto de alterações adiciona ou altera %1 regra(s) de script.

</translation>
    </message>
    <message>
        <source>This will modify your database. Continue?</source>
        <translation>Isto modificará seu banco de dados. Continuar?</translation>
    </message>
    <message>
        <source>Applying changes...</source>
        <translation>Aplicando alterações...</translation>
    </message>
    <message>
        <source>Changes imported from %1</source>
        <translation>Alterações importadas de %1</translation>
    </message>
    <message>
        <source>Time Logged</source>
        <translation>Tempo registrado</translation>
    </message>
    <message>
        <source>The item no longer exists; the time was not logged.</source>
        <translation>O item não existe mais; o tempo não foi registrado.</translation>
    </message>
    <message>
        <source>Could not log the time. The file was not changed.</source>
        <translation>Não foi possível registrar o tempo. O arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>Logged %1 hours to item</source>
        <translation>%1 horas registradas no item</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>Todos os itens da visão</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>Somente os itens selecionados</translation>
    </message>
    <message>
        <source>Items matching filter</source>
        <translation>Itens que correspondem ao filtro</translation>
    </message>
    <message>
        <source>Could not add the totals item. The file was not changed.</source>
        <translation>Não foi possível adicionar o item de totais. O arquivo não foi alterado.</translation>
    </message>
    <message>
        <source>Time Expense Billing</source>
        <translation>Faturamento de tempo e despesas</translation>
    </message>
    <message>
        <source>Both items and their sub-items have been found with expense amounts.

In such cases only the parent item&apos;s expense amount will be used.</source>
        <translation>Foram encontrados valores de despesa tanto em itens quanto em seus subitens.

Nesses casos, somente o valor de despesa do item pai será usado.</translation>
    </message>
    <message>
        <source>Some items have both Expense Amounts and Billable Hours.

Both amounts are included in the totals.</source>
        <translation>Alguns itens têm tanto valores de despesa quanto horas faturáveis.

Ambos os valores são incluídos nos totais.</translation>
    </message>
    <message>
        <source>Time &amp; Expenses: %1 items, Time: $%2, Expenses: $%3, Total: $%4</source>
        <translation>Tempo e despesas: %1 itens, tempo: $%2, despesas: $%3, total: $%4</translation>
    </message>
    <message>
        <source>No &quot;Phone / Time Log&quot; folder found</source>
        <translation>Nenhuma pasta "Registro de chamadas / tempo" encontrada</translation>
    </message>
    <message>
        <source>Showing %1 Phone / Time Log entries (%2 to %3)</source>
        <translation>Mostrando %1 entradas do registro de chamadas / tempo (%2 a %3)</translation>
    </message>
    <message>
        <source>No Phone / Time Log entries for %1 to %2 — notepad ready for new entries</source>
        <translation>Nenhuma entrada do registro de chamadas / tempo de %1 a %2 — o bloco de notas está pronto para novas entradas</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>View all items</source>
        <translation>Ver todos os itens</translation>
    </message>
    <message>
        <source>New Touch Up</source>
        <translation>Novo retoque</translation>
    </message>
    <message>
        <source>Touch Ups</source>
        <translation>Retoques</translation>
    </message>
    <message>
        <source>Could not save touch-ups. Existing touch-ups were preserved.</source>
        <translation>Não foi possível salvar os retoques. Os retoques existentes foram preservados.</translation>
    </message>
    <message>
        <source>Manage Text Touch Ups</source>
        <translation>Gerenciar retoques de texto</translation>
    </message>
    <message>
        <source>Text Touch Ups:</source>
        <translation>Retoques de texto:</translation>
    </message>
    <message>
        <source>Could not transfer the values. Nothing was changed.</source>
        <translation>Não foi possível transferir os valores. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Transfer Column Values</source>
        <translation>Transferir valores de coluna</translation>
    </message>
    <message>
        <source>Transfer Folder Values</source>
        <translation>Transferir valores de pasta</translation>
    </message>
    <message>
        <source>Larkspan Properties...</source>
        <translation>Propriedades do Larkspan...</translation>
    </message>
    <message>
        <source>Larkspan Options...</source>
        <translation>Opções do Larkspan...</translation>
    </message>
    <message>
        <source>Show/Hide Larkspan</source>
        <translation>Mostrar/ocultar o Larkspan</translation>
    </message>
    <message>
        <source>Exit Larkspan</source>
        <translation>Sair do Larkspan</translation>
    </message>
    <message>
        <source>The file is open read-only</source>
        <translation>O arquivo está aberto como somente leitura</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abrindo %1...</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1 %2%</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Larkspan could not open this file:
%1

%2

Your original file was not changed.</source>
        <translation>O Larkspan não conseguiu abrir este arquivo:
%1

%2

Seu arquivo original não foi alterado.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sem título)</translation>
    </message>
    <message>
        <source>Clipboard does not contain OPML data</source>
        <translation>A área de transferência não contém dados OPML</translation>
    </message>
    <message>
        <source>Could not parse OPML data</source>
        <translation>Não foi possível analisar os dados OPML</translation>
    </message>
    <message>
        <source>No OPML items found</source>
        <translation>Nenhum item OPML encontrado</translation>
    </message>
    <message>
        <source>Scramble Database</source>
        <translation>Embaralhar banco de dados</translation>
    </message>
    <message>
        <source>This will irreversibly replace ALL item text
with random characters. This cannot be undone.

Type YES to confirm:</source>
        <translation>Isto substituirá de forma irreversível TODO o texto dos itens
por caracteres aleatórios. Não é possível desfazer.

Digite YES para confirmar:</translation>
    </message>
</context>
<context>
    <name>MainWindowScriptHost</name>
    <message>
        <source>&lt;b&gt;This document contains %1 active script(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scripts in this file can run automatically and have access to your data and (if enabled in Tools &amp;gt; Options &amp;gt; Scripting) can launch external programs.&lt;br&gt;&lt;br&gt;Only open files from sources you trust.&lt;br&gt;&lt;br&gt;&lt;i&gt;File:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Allow the scripts of this document to run?</source>
        <translation>&lt;b&gt;Este documento contém %1 script(s) ativo(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Os scripts deste arquivo podem ser executados automaticamente, têm acesso aos seus dados e (se ativado em Ferramentas &amp;gt; Opções &amp;gt; Scripts) podem executar programas externos.&lt;br&gt;&lt;br&gt;Abra somente arquivos de fontes confiáveis.&lt;br&gt;&lt;br&gt;&lt;i&gt;Arquivo:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Permitir que os scripts deste documento sejam executados?</translation>
    </message>
    <message>
        <source>Document contains scripts</source>
        <translation>O documento contém scripts</translation>
    </message>
</context>
<context>
    <name>MaintenanceDialogs</name>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
</context>
<context>
    <name>OAuthCalendarClientBase</name>
    <message>
        <source>%1 address %2 must use https.</source>
        <translation>O endereço %2 de %1 precisa usar https.</translation>
    </message>
    <message>
        <source>%1 OAuth state check failed.</source>
        <translation>Falha na verificação de estado OAuth de %1.</translation>
    </message>
    <message>
        <source>%1 did not return an authorization code.</source>
        <translation>%1 não retornou um código de autorização.</translation>
    </message>
    <message>
        <source>Timed out waiting for %1 OAuth.</source>
        <translation>Tempo esgotado aguardando o OAuth de %1.</translation>
    </message>
    <message>
        <source>No %1 refresh token is stored.</source>
        <translation>Nenhum token de atualização de %1 está armazenado.</translation>
    </message>
    <message>
        <source>Could not start local OAuth listener: %1</source>
        <translation>Não foi possível iniciar o receptor OAuth local: %1</translation>
    </message>
    <message>
        <source>Could not open the system browser for %1 OAuth.</source>
        <translation>Não foi possível abrir o navegador do sistema para o OAuth de %1.</translation>
    </message>
    <message>
        <source>%1 did not return an access token.</source>
        <translation>%1 não retornou um token de acesso.</translation>
    </message>
    <message>
        <source>The calendar sync was cancelled.</source>
        <translation>A sincronização do calendário foi cancelada.</translation>
    </message>
    <message>
        <source>%1 request timed out.</source>
        <translation>A solicitação a %1 excedeu o tempo limite.</translation>
    </message>
    <message>
        <source>%1 refused the stored sign-in (%2). Sign in again.</source>
        <translation>%1 recusou o login armazenado (%2). Faça login novamente.</translation>
    </message>
    <message>
        <source>%1 refused the sign-in (%2). Sign in again.</source>
        <translation>%1 recusou o login (%2). Faça login novamente.</translation>
    </message>
    <message>
        <source>%1 is busy; trying again in %2 s (%3 of %4)...</source>
        <translation>%1 está ocupado; nova tentativa em %2 s (%3 de %4)...</translation>
    </message>
    <message>
        <source>%1 is busy and still refused after %2 tries: %3</source>
        <translation>%1 está ocupado e continuou recusando após %2 tentativas: %3</translation>
    </message>
    <message>
        <source>%1 returned an invalid JSON response.</source>
        <translation>%1 retornou uma resposta JSON inválida.</translation>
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
        <translation>O ID do aplicativo/cliente do Office 365 está vazio.</translation>
    </message>
    <message>
        <source>Office 365 sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>O Office 365 enviou mais de %1 páginas de eventos (%2 até agora); nada foi aproveitado. Escolha um intervalo de datas menor.</translation>
    </message>
    <message>
        <source>Office 365 pointed the next page of events to another address; nothing was taken.</source>
        <translation>O Office 365 apontou a próxima página de eventos para outro endereço; nada foi aproveitado.</translation>
    </message>
    <message>
        <source>Office 365 sent the same page of events twice; nothing was taken.</source>
        <translation>O Office 365 enviou a mesma página de eventos duas vezes; nada foi aproveitado.</translation>
    </message>
</context>
<context>
    <name>OutlineCommands</name>
    <message>
        <source>Exported to %1</source>
        <translation>Exportado para %1</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Imported %1 items from %2</source>
        <translation>%1 itens importados de %2</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>The imported items could not be saved. No changes were made.</source>
        <translation>Não foi possível salvar os itens importados. Nenhuma alteração foi feita.</translation>
    </message>
    <message>
        <source>Export as OPML</source>
        <translation>Exportar como OPML</translation>
    </message>
    <message>
        <source>OPML (*.opml);;All Files (*)</source>
        <translation>OPML (*.opml);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Import OPML</source>
        <translation>Importar OPML</translation>
    </message>
    <message>
        <source>Import failed — invalid OPML file</source>
        <translation>Falha na importação — arquivo OPML inválido</translation>
    </message>
    <message>
        <source>Export as FreeMind</source>
        <translation>Exportar como FreeMind</translation>
    </message>
    <message>
        <source>FreeMind (*.mm);;All Files (*)</source>
        <translation>FreeMind (*.mm);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Import FreeMind</source>
        <translation>Importar FreeMind</translation>
    </message>
    <message>
        <source>Import failed — invalid .mm file</source>
        <translation>Falha na importação — arquivo .mm inválido</translation>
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
        <translation>Pes&amp;quisar:</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>Opções de pesquisa</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Localizar próximo</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>Novo...</translation>
    </message>
    <message>
        <source>&amp;Query...</source>
        <translation>&amp;Pesquisa avançada...</translation>
    </message>
    <message>
        <source>Un-Query</source>
        <translation>Desfazer pesquisa</translation>
    </message>
    <message>
        <source>Dial Phone</source>
        <translation>Discar telefone</translation>
    </message>
    <message>
        <source>The phone book&apos;s check marks could not be repaired: the file refused the change.</source>
        <translation>Não foi possível reparar as marcas de seleção da agenda: o arquivo recusou a alteração.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>No more matches for &quot;%1&quot;.</source>
        <translation>Não há mais correspondências para "%1".</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;.</source>
        <translation>Nenhuma correspondência encontrada para "%1".</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>Não foi possível salvar o estado recolhido. O item é mostrado como antes.</translation>
    </message>
    <message>
        <source>The document has no phone book folder for a new contact.</source>
        <translation>O documento não tem uma pasta de agenda para um novo contato.</translation>
    </message>
    <message>
        <source>A new contact could not be added: the file refused the change.</source>
        <translation>Não foi possível adicionar um novo contato: o arquivo recusou a alteração.</translation>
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
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>Não foi possível gravar o arquivo PDF %1.</translation>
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
        <translation>Não foi possível imprimir em %1.</translation>
    </message>
    <message>
        <source>Printed %1 items to %2</source>
        <translation>%1 itens impressos em %2</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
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
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>Não foi possível gravar o arquivo PDF %1.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF exportado: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>PhoneBook Search</source>
        <translation>Pesquisa na agenda</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>Pesquisar por</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nomes</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>Qualquer campo</translation>
    </message>
    <message>
        <source>Search Last Name and...</source>
        <translation>Pesquisar sobrenome e...</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Prompt for Search Fields</source>
        <translation>Perguntar os campos de pesquisa</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>Começa com</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>Contém</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>Qualquer campo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Totals calculated on %1
%2</source>
        <translation>Totais calculados em %1
%2</translation>
    </message>
    <message>
        <source>Total Hourly Expenses: $%1</source>
        <translation>Total de despesas por hora: $%1</translation>
    </message>
    <message>
        <source>Total Other Expenses: $%1</source>
        <translation>Total de outras despesas: $%1</translation>
    </message>
    <message>
        <source>Total Expenses: $%1</source>
        <translation>Total de despesas: $%1</translation>
    </message>
    <message>
        <source>Calculated Expenses</source>
        <translation>Despesas calculadas</translation>
    </message>
    <message>
        <source>Total &amp;Hourly Expenses:</source>
        <translation>Total de despesas por &amp;hora:</translation>
    </message>
    <message>
        <source>Total &amp;Other Expenses:</source>
        <translation>Total de &amp;outras despesas:</translation>
    </message>
    <message>
        <source>&amp;Total Expenses:</source>
        <translation>&amp;Total de despesas:</translation>
    </message>
    <message>
        <source>Items counted:</source>
        <translation>Itens contados:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Concluído</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Voltar</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>Configurar o faturamento de tempo e despesas</translation>
    </message>
    <message>
        <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:
  - Enter them directly in this view;
  - Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;
  - Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>O Larkspan vai adicionar agora uma visão Tempo e despesas a este arquivo.

Para lançar despesas, você pode:
  - Lançá-las diretamente nesta visão;
  - Ou escolher "Despesa" no comando Adicionar item por formulário do menu Ferramentas;
  - Ou especificar despesas por hora para qualquer registro de chamadas ou compromisso, selecionando-o e escolhendo o comando Ver item por formulário do menu Ferramentas.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>Pasta %1</translation>
    </message>
    <message>
        <source>Edit Touch Up — %1</source>
        <translation>Editar retoque — %1</translation>
    </message>
    <message>
        <source>  Cannot prepare query: %1</source>
        <translation>  Não é possível preparar a consulta: %1</translation>
    </message>
    <message>
        <source>The phone book could not be put in name order: the file refused the change.</source>
        <translation>Não foi possível ordenar a agenda por nome: o arquivo recusou a alteração.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Unicode Block:</source>
        <translation>Bloco Unicode:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>Caracteres:</translation>
    </message>
    <message>
        <source>Double-click to add</source>
        <translation>Clique duas vezes para adicionar</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <source>Folder %1</source>
        <translation>Pasta %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Cannot create output file: %1</source>
        <translation>Não é possível criar o arquivo de saída: %1</translation>
    </message>
    <message>
        <source>Failed to read schema: %1</source>
        <translation>Falha ao ler o esquema: %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não é possível gravar %1</translation>
    </message>
    <message>
        <source>Cannot query table %1: %2</source>
        <translation>Não é possível consultar a tabela %1: %2</translation>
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
        <translation>Ao alterar a coluna</translation>
    </message>
    <message>
        <source>On Item Change</source>
        <translation>Ao alterar o item</translation>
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
        <translation>Ao abrir o arquivo</translation>
    </message>
    <message>
        <source>On File Close</source>
        <translation>Ao fechar o arquivo</translation>
    </message>
    <message>
        <source>Auto-Assign</source>
        <translation>Atribuição automática</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Disparo:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <source>Test Rule</source>
        <translation>Testar regra</translation>
    </message>
    <message>
        <source>Visual Editor...</source>
        <translation>Editor visual...</translation>
    </message>
    <message>
        <source>(empty script)</source>
        <translation>(script vazio)</translation>
    </message>
    <message>
        <source>(no document)</source>
        <translation>(nenhum documento)</translation>
    </message>
</context>
<context>
    <name>Scramble</name>
    <message>
        <source>The document is not open.</source>
        <translation>O documento não está aberto.</translation>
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
        <translation>Um script de %1 quer abrir este link:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Abri-lo?</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>Abrir link</translation>
    </message>
    <message>
        <source>A script of %1 wants to start the program:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Start it?</source>
        <translation>Um script de %1 quer iniciar o programa:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Iniciá-lo?</translation>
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
        <translation> … [cortado: %L1 caracteres no total]</translation>
    </message>
    <message>
        <source>… [cut: %L1 lines in all]</source>
        <translation>… [cortado: %L1 linhas no total]</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>The system keyring did not answer in time.</source>
        <translation>O chaveiro do sistema não respondeu a tempo.</translation>
    </message>
</context>
<context>
    <name>Synchronize</name>
    <message>
        <source>Cannot prepare sync query:
%1</source>
        <translation>Não é possível preparar a consulta de sincronização:
%1</translation>
    </message>
    <message>
        <source>The column name %1 of %2 is not a plain name.</source>
        <translation>O nome de coluna %1 de %2 não é um nome simples.</translation>
    </message>
    <message>
        <source>Cannot attach partner database:
%1</source>
        <translation>Não é possível anexar o banco de dados parceiro:
%1</translation>
    </message>
    <message>
        <source>Changeset contains a blocked SQL command.</source>
        <translation>O conjunto de alterações contém um comando SQL bloqueado.</translation>
    </message>
    <message>
        <source>Changeset contains an unsupported SQL statement.</source>
        <translation>O conjunto de alterações contém uma instrução SQL não suportada.</translation>
    </message>
    <message>
        <source>Unterminated quoted string.</source>
        <translation>Cadeia entre aspas não terminada.</translation>
    </message>
    <message>
        <source>SQL changeset has trailing text without a semicolon.</source>
        <translation>O conjunto de alterações SQL tem texto no final sem ponto e vírgula.</translation>
    </message>
    <message>
        <source>Changeset does not contain a transaction.</source>
        <translation>O conjunto de alterações não contém uma transação.</translation>
    </message>
    <message>
        <source>Changeset must start with BEGIN TRANSACTION.</source>
        <translation>O conjunto de alterações deve começar com BEGIN TRANSACTION.</translation>
    </message>
    <message>
        <source>Changeset must end with COMMIT.</source>
        <translation>O conjunto de alterações deve terminar com COMMIT.</translation>
    </message>
    <message>
        <source>Changeset references an unsupported table: %1</source>
        <translation>O conjunto de alterações faz referência a uma tabela não suportada: %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>A importação foi cancelada; nada foi alterado.</translation>
    </message>
    <message>
        <source>Error applying changes:
%1</source>
        <translation>Erro ao aplicar as alterações:
%1</translation>
    </message>
    <message>
        <source>The document cannot be written.</source>
        <translation>Não é possível gravar o documento.</translation>
    </message>
    <message>
        <source>The changed file could not be read as a document.</source>
        <translation>Não foi possível ler o arquivo alterado como documento.</translation>
    </message>
    <message>
        <source>The changes were refused: they would break the outline (an item&apos;s level or links would not fit the items around it). Nothing was changed.</source>
        <translation>As alterações foram recusadas: elas quebrariam os tópicos (o nível ou os vínculos de um item não se encaixariam nos itens ao redor). Nada foi alterado.</translation>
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
            <translation>Cheshvan</translation>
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
            <translation>Rabi al-Awwal</translation>
        </message>
        <message>
            <source>Rabi al-Thani</source>
            <translation>Rabi al-Thani</translation>
        </message>
        <message>
            <source>Jumada al-Ula</source>
            <translation>Jumada al-Ula</translation>
        </message>
        <message>
            <source>Jumada al-Thani</source>
            <translation>Jumada al-Thani</translation>
        </message>
        <message>
            <source>Rajab</source>
            <translation>Rajab</translation>
        </message>
        <message>
            <source>Sha&apos;ban</source>
            <translation>Shaban</translation>
        </message>
        <message>
            <source>Ramadan</source>
            <translation>Ramadã</translation>
        </message>
        <message>
            <source>Shawwal</source>
            <translation>Shawwal</translation>
        </message>
        <message>
            <source>Dhu al-Qi&apos;dah</source>
            <translation>Dhu al-Qidah</translation>
        </message>
        <message>
            <source>Dhu al-Hijjah</source>
            <translation>Dhu al-Hijjah</translation>
        </message>
    </context>
    <context>
        <name>DialogOptions</name>
        <message>
            <source>public</source>
            <translation>feriado</translation>
        </message>
        <message>
            <source>bank</source>
            <translation>bancário</translation>
        </message>
        <message>
            <source>observance</source>
            <translation>data comemorativa</translation>
        </message>
        <message>
            <source>christian</source>
            <translation>cristão</translation>
        </message>
        <message>
            <source>orthodox</source>
            <translation>ortodoxo</translation>
        </message>
        <message>
            <source>jewish</source>
            <translation>judaico</translation>
        </message>
        <message>
            <source>islamic</source>
            <translation>islâmico</translation>
        </message>
        <message>
            <source>hindu</source>
            <translation>hindu</translation>
        </message>
        <message>
            <source>buddhist</source>
            <translation>budista</translation>
        </message>
        <message>
            <source>chinese</source>
            <translation>chinês</translation>
        </message>
        <message>
            <source>shinto</source>
            <translation>xintoísta</translation>
        </message>
        <message>
            <source>sikh</source>
            <translation>sikh</translation>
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
            <translation>1ª</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>2ª</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>3ª</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>4ª</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>5ª</translation>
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
            <translation>dias</translation>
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
            <translation>Remover a quebra em %1</translation>
        </message>
        <message>
            <source>Auto-detect breaks</source>
            <translation>Detectar quebras automaticamente</translation>
        </message>
        <message>
            <source>Clear all breaks</source>
            <translation>Remover todas as quebras</translation>
        </message>
    </context>
    <context>
        <name>LarkCalendarView</name>
        <message>
            <source>Capricorn</source>
            <translation>Capricórnio</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>Aquário</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>Peixes</translation>
        </message>
        <message>
            <source>Aries</source>
            <translation>Áries</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>Touro</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>Gêmeos</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>Câncer</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>Leão</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>Virgem</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>Libra</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>Escorpião</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>Sagitário</translation>
        </message>
        <message>
            <source>Year of the Rat</source>
            <translation>Ano do Rato</translation>
        </message>
        <message>
            <source>Year of the Ox</source>
            <translation>Ano do Boi</translation>
        </message>
        <message>
            <source>Year of the Tiger</source>
            <translation>Ano do Tigre</translation>
        </message>
        <message>
            <source>Year of the Rabbit</source>
            <translation>Ano do Coelho</translation>
        </message>
        <message>
            <source>Year of the Dragon</source>
            <translation>Ano do Dragão</translation>
        </message>
        <message>
            <source>Year of the Snake</source>
            <translation>Ano da Serpente</translation>
        </message>
        <message>
            <source>Year of the Horse</source>
            <translation>Ano do Cavalo</translation>
        </message>
        <message>
            <source>Year of the Goat</source>
            <translation>Ano da Cabra</translation>
        </message>
        <message>
            <source>Year of the Monkey</source>
            <translation>Ano do Macaco</translation>
        </message>
        <message>
            <source>Year of the Rooster</source>
            <translation>Ano do Galo</translation>
        </message>
        <message>
            <source>Year of the Dog</source>
            <translation>Ano do Cão</translation>
        </message>
        <message>
            <source>Year of the Pig</source>
            <translation>Ano do Porco</translation>
        </message>
        <message>
            <source>Islamic year %1 AH</source>
            <translation>Ano islâmico %1 d.H.</translation>
        </message>
        <message>
            <source>Jewish year %1</source>
            <translation>Ano judaico %1</translation>
        </message>
        <message>
            <source>%1 %2 %3 AH</source>
            <translation>%1 de %2 de %3 d.H.</translation>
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
            <translation>%1  (%2)  %3 x %4 pol.</translation>
        </message>
        <message>
            <source>Margins: L=%1  T=%2  R=%3  B=%4 in</source>
            <translation>Margens: E=%1  S=%2  D=%3  I=%4 pol.</translation>
        </message>
        <message>
            <source>Print Areas: %1 across x %2 down  Cell: %3 x %4 in</source>
            <translation>Áreas de impressão: %1 na horizontal x %2 na vertical  Célula: %3 x %4 pol.</translation>
        </message>
    </context>
    <context>
        <name>PrintCalendarPages</name>
        <message>
            <source>Tickler</source>
            <translation>Lembrete</translation>
        </message>
        <message>
            <source>Week of %1 - %2</source>
            <translation>Semana de %1 a %2</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>A fazer</translation>
        </message>
        <message>
            <source>%1 (continued)</source>
            <translation>%1 (continuação)</translation>
        </message>
        <message>
            <source>+%1 more</source>
            <translation>+%1 a mais</translation>
        </message>
    </context>
    <context>
        <name>PrintDocumentBuilder</name>
        <message>
            <source>Printed %1 %2</source>
            <translation>Impresso %1 %2</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>Página %1 de %2</translation>
        </message>
    </context>
</TS>
