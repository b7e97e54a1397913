<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CalendarSync</name>
    <message>
        <source>Could not store the downloaded events. Nothing was imported.</source>
        <translation>无法保存下载的事件。未导入任何内容。</translation>
    </message>
    <message>
        <source>Could not clear the calendar sync links. Nothing was changed.</source>
        <translation>无法清除日历同步链接。未做任何更改。</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(无标题)</translation>
    </message>
    <message>
        <source>Could not record the calendar links. Nothing was uploaded.</source>
        <translation>无法记录日历链接。未上传任何内容。</translation>
    </message>
</context>
<context>
    <name>CalendarSyncSettings</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>无法写入文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 is malformed.</source>
        <translation>文件 %1 格式错误。</translation>
    </message>
    <message>
        <source>No system keyring is available, so Larkspan keeps the calendar secrets and sign-ins only until it is closed.</source>
        <translation>没有可用的系统密钥环，因此 Larkspan 只在关闭之前保留日历密钥和登录信息。</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Copied item (no children)</source>
        <translation>已复制条目 (不含子条目)</translation>
    </message>
    <message>
        <source>Copied %1 item(s) as CSV</source>
        <translation>已将 %1 个条目复制为 CSV</translation>
    </message>
    <message>
        <source>Copied %1 item(s) with columns</source>
        <translation>已连同列复制 %1 个条目</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>无法写入文件:
%1

同名的原有文件保持不变。</translation>
    </message>
    <message>
        <source>Cut Items</source>
        <translation>剪切条目</translation>
    </message>
    <message>
        <source>Cut Items entirely from file (all Views)?</source>
        <translation>要从文件中彻底剪切这些条目吗 (所有视图)?</translation>
    </message>
    <message>
        <source>Could not paste items. No items were pasted.</source>
        <translation>无法粘贴条目。未粘贴任何条目。</translation>
    </message>
    <message>
        <source>Pasted items; skipped %1 field values without a unique compatible destination field.</source>
        <translation>已粘贴条目；跳过了 %1 个没有唯一兼容目标字段的字段值。</translation>
    </message>
    <message>
        <source>Pasted items with column values</source>
        <translation>已连同列值粘贴条目</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Pasted %1 items from OPML</source>
        <translation>已从 OPML 粘贴 %1 个条目</translation>
    </message>
</context>
<context>
    <name>CsvImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <translation>导入向导</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the delimiter that separates your fields.&lt;/b&gt;</source>
        <translation>&lt;b&gt;请选择分隔字段的分隔符。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>分隔符</translation>
    </message>
    <message>
        <source>Comma  ,</source>
        <translation>逗号  ,</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>制表符</translation>
    </message>
    <message>
        <source>Semicolon  ;</source>
        <translation>分号  ;</translation>
    </message>
    <message>
        <source>Pipe  |</source>
        <translation>竖线  |</translation>
    </message>
    <message>
        <source>Fixed Width — set column breaks on next page</source>
        <translation>固定宽度 — 在下一页设置列分隔位置</translation>
    </message>
    <message>
        <source>First row contains column headers</source>
        <translation>首行包含列标题</translation>
    </message>
    <message>
        <source>File preview:</source>
        <translation>文件预览:</translation>
    </message>
    <message>
        <source>Click to add break, double-click to delete, drag to move.  Right-click for auto-detect.</source>
        <translation>单击添加分隔线，双击删除，拖动移动。右键单击自动检测。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Preview — verify your columns look correct.&lt;/b&gt;</source>
        <translation>&lt;b&gt;预览 — 请确认各列是否正确。&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 上一步(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>下一步(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>完成(&amp;F)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>第 %1 列</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>Open Web Page</source>
        <translation>打开网页</translation>
    </message>
    <message>
        <source>The web page could not be opened: no web browser answered. Copy its address to open it elsewhere:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>无法打开网页: 没有网页浏览器响应。请复制其地址，在别处打开:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>SBOM</source>
        <translation>SBOM</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>Copy &amp;Diagnostics</source>
        <translation>复制诊断信息(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
</context>
<context>
    <name>DialogAddAppt</name>
    <message>
        <source>Every %1 days</source>
        <translation>每 %1 天</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>每 %1 周: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>每周: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>每 %1 个月</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>每 %1 个月 (按星期)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>每月 (按星期)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>每 %1 个月 (工作日)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>每月 (工作日)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>每 %1 年</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source> until %1</source>
        <translation> (至 %1)</translation>
    </message>
    <message>
        <source>Add Appointment</source>
        <translation>添加约会</translation>
    </message>
    <message>
        <source>Change Date:</source>
        <translation>更改日期:</translation>
    </message>
    <message>
        <source>*** TIME CONFLICT ***</source>
        <translation>*** 时间冲突 ***</translation>
    </message>
    <message>
        <source>Change Time:</source>
        <translation>更改时间:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Tickler...</source>
        <translation>待办...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Recur...</source>
        <translation>重复...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>The end time must be after the start time.</source>
        <translation>结束时间必须晚于开始时间。</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>重复必须在第一次约会之后结束。</translation>
    </message>
</context>
<context>
    <name>DialogAddByForm</name>
    <message>
        <source>Add by Form</source>
        <translation>用表单添加</translation>
    </message>
    <message>
        <source>Add a new item, specifying folders and column values.</source>
        <translation>添加新条目，并指定文件夹和列值。</translation>
    </message>
    <message>
        <source>&amp;Name (Last, First):</source>
        <translation>姓名 (姓, 名)(&amp;N):</translation>
    </message>
    <message>
        <source>Enter item text...</source>
        <translation>输入条目文本...</translation>
    </message>
    <message>
        <source>Click below to specify folders and column values for item</source>
        <translation>单击下方，为条目指定文件夹和列值</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>Add to active View</source>
        <translation>添加到当前视图</translation>
    </message>
    <message>
        <source>Based on &amp;Last</source>
        <translation>基于上一条(&amp;L)</translation>
    </message>
    <message>
        <source>Add As S&amp;ub</source>
        <translation>添加为子条目(&amp;U)</translation>
    </message>
    <message>
        <source>Clear Current &amp;Value</source>
        <translation>清除当前值(&amp;V)</translation>
    </message>
    <message>
        <source>Clear &amp;All Values</source>
        <translation>清除全部值(&amp;A)</translation>
    </message>
    <message>
        <source>Add by Form: %1</source>
        <translation>用表单添加: %1</translation>
    </message>
    <message>
        <source>Apply Form: %1</source>
        <translation>应用表单: %1</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>[x] Based on &amp;Last</source>
        <translation>[x] 基于上一条(&amp;L)</translation>
    </message>
    <message>
        <source>Could not add the item. Nothing was changed.</source>
        <translation>无法添加条目。未做任何更改。</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>有受影响的条目已锁定 — 请先解锁</translation>
    </message>
    <message>
        <source>Could not apply the form. Nothing was changed.</source>
        <translation>无法应用表单。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>DialogAddMulti</name>
    <message>
        <source>Add Multi-Day Appointment</source>
        <translation>添加多日约会</translation>
    </message>
    <message>
        <source>Multi-day appointments are shown in the Tickler Section.</source>
        <translation>多日约会显示在待办区中。</translation>
    </message>
    <message>
        <source>Beginning:</source>
        <translation>开始:</translation>
    </message>
    <message>
        <source>Ending:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>Appointment Text:</source>
        <translation>约会文本:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Jump to Notes</source>
        <translation>转到笔记</translation>
    </message>
    <message>
        <source>The ending date must not be before the beginning date.</source>
        <translation>结束日期不能早于开始日期。</translation>
    </message>
</context>
<context>
    <name>DialogAddRelatedDate</name>
    <message>
        <source>Add Related Date</source>
        <translation>添加相关日期</translation>
    </message>
    <message>
        <source>Related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>相关于: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>说明:</translation>
    </message>
    <message>
        <source>e.g. Book flight, Hotel check-in</source>
        <translation>例如 订机票、酒店入住</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间:</translation>
    </message>
    <message>
        <source>9:00 AM</source>
        <translation>上午 9:00</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>10:00 AM</source>
        <translation>上午 10:00</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>笔记:</translation>
    </message>
    <message>
        <source>Transport, location, or other details</source>
        <translation>交通、地点或其他详情</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Edit Related Date</source>
        <translation>编辑相关日期</translation>
    </message>
</context>
<context>
    <name>DialogAddTickler</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>提前 1 天</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>提前 2 天</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>提前 3 天</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>提前 5 天</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>提前 1 周</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>提前 2 周</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>提前 3 周</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>提前 30 天</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>提前 60 天</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>提前 90 天</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>提前 120 天</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>直到标记为完成</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>之后 1 天</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>之后 2 天</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>之后 3 天</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>之后 5 天</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>之后 1 周</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>之后 2 周</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>之后 3 周</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>之后 30 天</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>之后 60 天</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>之后 90 天</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>之后 120 天</translation>
    </message>
    <message>
        <source>Add Tickler Item</source>
        <translation>添加待办条目</translation>
    </message>
    <message>
        <source>Add Tickler For:</source>
        <translation>添加待办的对象:</translation>
    </message>
    <message>
        <source>Tickler Text</source>
        <translation>待办文本</translation>
    </message>
    <message>
        <source>Advance Warning:</source>
        <translation>提前提示:</translation>
    </message>
    <message>
        <source>(Begin showing in Calendar)</source>
        <translation>(开始在日历中显示)</translation>
    </message>
    <message>
        <source>Carry Forward:</source>
        <translation>顺延:</translation>
    </message>
    <message>
        <source>Type of Tickler (Add to which Folder ):</source>
        <translation>待办类型 (添加到哪个文件夹):</translation>
    </message>
    <message>
        <source>Item&apos;s Calendar Tickler Options</source>
        <translation>条目的日历待办选项</translation>
    </message>
    <message>
        <source>Tickler Date:</source>
        <translation>待办日期:</translation>
    </message>
</context>
<context>
    <name>DialogAlarmNotify</name>
    <message>
        <source>Alarm</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alarm!&lt;/b&gt;</source>
        <translation>&lt;b&gt;提醒!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Item: %1</source>
        <translation>条目: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>预定时间: %1</translation>
    </message>
    <message>
        <source>Snooze for:</source>
        <translation>稍后提醒间隔:</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 分钟</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 分钟</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 分钟</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 小时</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 小时</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>关闭提醒(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>稍后提醒(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>转到条目(&amp;G)</translation>
    </message>
</context>
<context>
    <name>DialogArchive</name>
    <message>
        <source>Archive Appointments and Ticklers</source>
        <translation>归档约会和待办</translation>
    </message>
    <message>
        <source>Archive items that match:</source>
        <translation>归档符合以下条件的条目:</translation>
    </message>
    <message>
        <source>Date folder values &amp;before:</source>
        <translation>日期文件夹的值早于(&amp;B):</translation>
    </message>
    <message>
        <source>Completed (checked) &amp;items</source>
        <translation>已完成 (已勾选) 的条目(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Archive to file:</source>
        <translation>归档到文件:</translation>
    </message>
    <message>
        <source>&amp;Delete archived items from active file</source>
        <translation>从当前文件中删除已归档的条目(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Archive As</source>
        <translation>归档为</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;All Files (*)</source>
        <translation>Larkspan 数据库(*.lkb);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>Please specify a destination file.</source>
        <translation>请指定目标文件。</translation>
    </message>
</context>
<context>
    <name>DialogCalcSum</name>
    <message>
        <source>Calculate Sum</source>
        <translation>计算总和</translation>
    </message>
    <message>
        <source>Items to Calculate:</source>
        <translation>要计算的条目:</translation>
    </message>
    <message>
        <source>Selected items only</source>
        <translation>仅选定的条目</translation>
    </message>
    <message>
        <source>All items in view</source>
        <translation>视图中的全部条目</translation>
    </message>
    <message>
        <source>All items in opened file</source>
        <translation>已打开文件中的全部条目</translation>
    </message>
    <message>
        <source>Type of sum:</source>
        <translation>求和方式:</translation>
    </message>
    <message>
        <source>Sum the value of</source>
        <translation>求和的值</translation>
    </message>
    <message>
        <source>for each item</source>
        <translation>(每个条目)</translation>
    </message>
    <message>
        <source>For each item, multiply then add up the results</source>
        <translation>每个条目先相乘，再将结果相加</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints:&lt;/b&gt;&lt;ul style=&apos;margin-top:2px; margin-bottom:2px;&apos;&gt;&lt;li&gt;Checkmark columns produce a count.&lt;/li&gt;&lt;li&gt;Appointment and Date columns add up hours and minutes.&lt;/li&gt;&lt;li&gt;Other columns (e.g., popup and text) add up only actual numeric values.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;提示:&lt;/b&gt;&lt;ul style='margin-top:2px; margin-bottom:2px;'&gt;&lt;li&gt;复选标记列计算个数。&lt;/li&gt;&lt;li&gt;约会列和日期列累加小时和分钟。&lt;/li&gt;&lt;li&gt;其他列 (如下拉列表和文本) 只累加实际的数值。&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>结果:</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>在视图中添加 "合计" 行 (例如用于打印)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(您可以随时删除此条目)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>计算(&amp;A)</translation>
    </message>
    <message>
        <source>No columns</source>
        <translation>没有列</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>没有条目</translation>
    </message>
    <message>
        <source>the view</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Sum of &apos;%1&apos; is %2.</source>
        <translation>'%1' 的总和为 %2。</translation>
    </message>
    <message>
        <source>Could not add the totals item. Nothing was changed.</source>
        <translation>无法添加合计条目。未做任何更改。</translation>
    </message>
</context>
<context>
    <name>DialogCalendarSync</name>
    <message>
        <source>Sync Calendar</source>
        <translation>同步日历</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google 日历</translation>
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
        <translation>主日历</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>服务提供商:</translation>
    </message>
    <message>
        <source>Google calendar:</source>
        <translation>Google 日历:</translation>
    </message>
    <message>
        <source>Sync Direction</source>
        <translation>同步方向</translation>
    </message>
    <message>
        <source>Download from provider</source>
        <translation>从服务提供商下载</translation>
    </message>
    <message>
        <source>Upload to provider</source>
        <translation>上传到服务提供商</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>双向同步</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>未来 7 天</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>未来 30 天</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>未来 90 天</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>All future events</source>
        <translation>所有未来事件</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>日期范围:</translation>
    </message>
    <message>
        <source>Run automatically while this file is open</source>
        <translation>打开此文件时自动运行</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>间隔:</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>同步(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (主)</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (只读)</translation>
    </message>
</context>
<context>
    <name>DialogCharacterFormat</name>
    <message>
        <source>Character</source>
        <translation>字符</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>字体(&amp;F):</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>字形(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>字号(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Writing System:</source>
        <translation>书写系统(&amp;W):</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>删除线(&amp;K)</translation>
    </message>
    <message>
        <source>Su&amp;perscript</source>
        <translation>上标(&amp;P)</translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <translation>下标(&amp;B)</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>颜色:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>字体颜色</translation>
    </message>
</context>
<context>
    <name>DialogCompact</name>
    <message>
        <source>Compact Database</source>
        <translation>压缩数据库</translation>
    </message>
    <message>
        <source>Current size: %1 KB</source>
        <translation>当前大小: %1 KB</translation>
    </message>
    <message>
        <source>&amp;Vacuum (reclaim unused space)</source>
        <translation>清理 (回收未使用的空间)(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Rebuild indexes</source>
        <translation>重建索引(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>压缩(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>DialogCopyNotepads</name>
    <message>
        <source>Copy Notepads</source>
        <translation>复制记事本</translation>
    </message>
    <message>
        <source>Select notepad views to copy.</source>
        <translation>选择要复制的记事本视图。</translation>
    </message>
    <message>
        <source>Copy Items Also</source>
        <translation>同时复制条目</translation>
    </message>
    <message>
        <source>Select file to receive the copied notepad views.</source>
        <translation>选择接收所复制记事本视图的文件。</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; 上一步</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>下一步 &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Select Destination File</source>
        <translation>选择目标文件</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)</source>
        <translation>Larkspan 数据库(*.lkb);;Larkspan 模板 (*.lkt);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>DialogCreateAlarm</name>
    <message>
        <source>Create an Alarm</source>
        <translation>创建提醒</translation>
    </message>
    <message>
        <source>Attach alarm to selected Item</source>
        <translation>将提醒附加到选定条目</translation>
    </message>
    <message>
        <source>Alarm
Text:</source>
        <translation>提醒
文本:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日期:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>类型:</translation>
    </message>
    <message>
        <source>Simple Alarm</source>
        <translation>简单提醒</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogCrossTab</name>
    <message>
        <source>Cross Tab</source>
        <translation>交叉表</translation>
    </message>
    <message>
        <source>Row folder:</source>
        <translation>行文件夹:</translation>
    </message>
    <message>
        <source>Col folder:</source>
        <translation>列文件夹:</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>求和</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Value folder:</source>
        <translation>值文件夹:</translation>
    </message>
    <message>
        <source>Aggregate:</source>
        <translation>汇总方式:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>合计</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n 个条目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogCustomHolidays</name>
    <message>
        <source>Custom Holidays</source>
        <translation>自定义节日</translation>
    </message>
    <message>
        <source>Add your own fixed-date holidays to the calendar:</source>
        <translation>向日历添加您自己的固定日期节日:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>New Holiday</source>
        <translation>新节日</translation>
    </message>
</context>
<context>
    <name>DialogCustomizeMenu</name>
    <message>
        <source>Customize Menu</source>
        <translation>自定义菜单</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>分配(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>Rese&amp;t All</source>
        <translation>全部重置(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>类别(&amp;T):</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>命令(&amp;O):</translation>
    </message>
    <message>
        <source>Current &amp;Keys:</source>
        <translation>当前按键(&amp;K):</translation>
    </message>
    <message>
        <source>&amp;New shortcut key:</source>
        <translation>新快捷键(&amp;N):</translation>
    </message>
    <message>
        <source>Currently assigned to:</source>
        <translation>当前分配给:</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[未分配]</translation>
    </message>
    <message>
        <source>The shortcut %1 is currently assigned to &quot;%2&quot;.</source>
        <translation>快捷键 %1 当前已分配给 "%2"。</translation>
    </message>
    <message>
        <source>Do you want to reassign it?</source>
        <translation>要重新分配吗?</translation>
    </message>
    <message>
        <source>Shortcut Conflict</source>
        <translation>快捷键冲突</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>重置所有快捷键</translation>
    </message>
    <message>
        <source>Reset all keyboard shortcuts to their defaults?</source>
        <translation>要将所有键盘快捷键恢复为默认值吗?</translation>
    </message>
</context>
<context>
    <name>DialogDateFormat</name>
    <message>
        <source>Date/Time Stamp Format</source>
        <translation>日期/时间戳格式</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>自定义:</translation>
    </message>
    <message>
        <source>Select a format for date/time stamps:</source>
        <translation>请选择日期/时间戳的格式:</translation>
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
        <translation>编辑记事本: %1</translation>
    </message>
    <message>
        <source>System notepad — name cannot be changed.</source>
        <translation>系统记事本 — 名称不能更改。</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Internal ID:</source>
        <translation>内部 ID:</translation>
    </message>
    <message>
        <source>Show in tab bar</source>
        <translation>在标签栏中显示</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>可见:</translation>
    </message>
    <message>
        <source>%1 [System]</source>
        <translation>%1 [系统]</translation>
    </message>
    <message>
        <source>System notepad — label set is fixed.</source>
        <translation>系统记事本 — 编号方案固定不变。</translation>
    </message>
    <message>
        <source>Outline Labels:</source>
        <translation>大纲编号:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Tab Color:</source>
        <translation>标签颜色:</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景颜色:</translation>
    </message>
    <message>
        <source>Grid Color:</source>
        <translation>网格颜色:</translation>
    </message>
    <message>
        <source>Label Area Color:</source>
        <translation>编号区颜色:</translation>
    </message>
    <message>
        <source>Vertical Line Color:</source>
        <translation>竖线颜色:</translation>
    </message>
    <message>
        <source>Notepad Folders:</source>
        <translation>记事本文件夹:</translation>
    </message>
    <message>
        <source>Column Folders:</source>
        <translation>列文件夹:</translation>
    </message>
    <message>
        <source>(All Items)</source>
        <translation>(全部条目)</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>DialogExportNotepad</name>
    <message>
        <source>Export Notepad</source>
        <translation>导出记事本</translation>
    </message>
    <message>
        <source>Items To Export:</source>
        <translation>要导出的条目:</translation>
    </message>
    <message>
        <source>All Items in View</source>
        <translation>视图中的全部条目</translation>
    </message>
    <message>
        <source>Selected Items</source>
        <translation>选定的条目</translation>
    </message>
    <message>
        <source>Selected Items &amp;&amp; Subs</source>
        <translation>选定的条目和子条目</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式:</translation>
    </message>
    <message>
        <source>Larkspan to Larkspan</source>
        <translation>Larkspan 到 Larkspan</translation>
    </message>
    <message>
        <source>Tab Delimited</source>
        <translation>制表符分隔</translation>
    </message>
    <message>
        <source>Comma Delimited (CSV)</source>
        <translation>逗号分隔 (CSV)</translation>
    </message>
    <message>
        <source>Export to file:</source>
        <translation>导出到文件:</translation>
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
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>列...</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Export Columns</source>
        <translation>导出列</translation>
    </message>
    <message>
        <source>Choose folders to export as columns:</source>
        <translation>选择要作为列导出的文件夹:</translation>
    </message>
    <message>
        <source>Available folders:</source>
        <translation>可用的文件夹:</translation>
    </message>
    <message>
        <source>Columns to export:</source>
        <translation>要导出的列:</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>导出到文件</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;CSV Files (*.csv);;All Files (*)</source>
        <translation>文本文件 (*.txt);;CSV 文件 (*.csv);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>DialogExpressionEval</name>
    <message>
        <source>Lua Files (*.lua);;All Files (*)</source>
        <translation>Lua 文件 (*.lua);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Data Viewer</source>
        <translation>数据查看器</translation>
    </message>
    <message>
        <source>Please input the expression to evaluate:</source>
        <translation>请输入要计算的表达式:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>结果:</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>加载(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>保存(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Builder...</source>
        <translation>生成器(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>测试(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>Lua engine not available</source>
        <translation>Lua 引擎不可用</translation>
    </message>
    <message>
        <source>Load Lua Script</source>
        <translation>加载 Lua 脚本</translation>
    </message>
    <message>
        <source>Could not read %1: %2
The script in the editor is unchanged.</source>
        <translation>无法读取 %1: %2
编辑器中的脚本保持不变。</translation>
    </message>
    <message>
        <source>Save Lua Script</source>
        <translation>保存 Lua 脚本</translation>
    </message>
    <message>
        <source>Could not save the script to %1: %2
The script is still in the editor; any earlier file there is unchanged.</source>
        <translation>无法将脚本保存到 %1: %2
脚本仍在编辑器中；该位置原有的文件保持不变。</translation>
    </message>
</context>
<context>
    <name>DialogFileProperties</name>
    <message>
        <source>Backups</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Password protection is not available in this build yet.</source>
        <translation>此版本尚不支持密码保护。</translation>
    </message>
    <message>
        <source>&amp;Set Password...</source>
        <translation>设置密码(&amp;S)...</translation>
    </message>
    <message>
        <source>The backup settings could not be saved.</source>
        <translation>无法保存备份设置。</translation>
    </message>
</context>
<context>
    <name>DialogFilter</name>
    <message>
        <source>New Filter</source>
        <translation>新建筛选器</translation>
    </message>
    <message>
        <source>Filter criteria:</source>
        <translation>筛选条件:</translation>
    </message>
    <message>
        <source>Add &amp;Line...</source>
        <translation>添加条件行(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>修改(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Add to &amp;menu</source>
        <translation>添加到菜单(&amp;M)</translation>
    </message>
    <message>
        <source>Filter name</source>
        <translation>筛选器名称</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogFilterLine</name>
    <message>
        <source>Filter Criteria</source>
        <translation>筛选条件</translation>
    </message>
    <message>
        <source>and</source>
        <translation>并且</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或者</translation>
    </message>
    <message>
        <source>Connector:</source>
        <translation>连接:</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>条目文本</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>运算符:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>值:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogFind</name>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>区分大小写</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Highlight search string</source>
        <translation>突出显示搜索字符串</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>未找到文本。</translation>
    </message>
</context>
<context>
    <name>DialogFindFolder</name>
    <message>
        <source>Find Folder</source>
        <translation>查找文件夹</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>查找(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>区分大小写(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>全字匹配(&amp;W)</translation>
    </message>
</context>
<context>
    <name>DialogFindReplace</name>
    <message>
        <source>Find and Replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>替换(&amp;R)</translation>
    </message>
    <message>
        <source>Repl &amp;All</source>
        <translation>全部替换(&amp;A)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>查找:</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>替换为:</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>当前视图</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>整个文件</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>范围:</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>条目文本</translation>
    </message>
    <message>
        <source>Selected column</source>
        <translation>选定的列</translation>
    </message>
    <message>
        <source>Item text &amp;&amp; column values</source>
        <translation>条目文本和列值</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>匹配:</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>正则表达式</translation>
    </message>
    <message>
        <source>Find Items Matching Filter:</source>
        <translation>查找符合筛选器的条目:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>未找到文本。</translation>
    </message>
    <message>
        <source>Invalid regular expression.</source>
        <translation>正则表达式无效。</translation>
    </message>
    <message>
        <source>Could not replace the text. Nothing was changed.</source>
        <translation>无法替换文本。未做任何更改。</translation>
    </message>
    <message>
        <source>Replaced %1 occurrence(s).</source>
        <translation>已替换 %1 处。</translation>
    </message>
</context>
<context>
    <name>DialogFolderPicker</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Add &gt;&gt;</source>
        <translation>添加 &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Remove</source>
        <translation>&lt;&lt; 移除</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>调整顺序</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogFolderProperties</name>
    <message>
        <source>Checkmark / Text / Date</source>
        <translation>复选标记 / 文本 / 日期</translation>
    </message>
    <message>
        <source>Subfolder of</source>
        <translation>上级文件夹</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; containing item</source>
        <translation>包含 &lt;b&gt;%1&lt;/b&gt; 的条目</translation>
    </message>
    <message>
        <source>Cell displays:</source>
        <translation>单元格显示:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
    <message>
        <source>&lt;Self&gt;</source>
        <translation>&lt;自身&gt;</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
</context>
<context>
    <name>DialogGlobalRules</name>
    <message>
        <source>Script Workspace</source>
        <translation>脚本工作区</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Could not save the global rules. The previous rules were kept.</source>
        <translation>无法保存全局规则。已保留原有规则。</translation>
    </message>
</context>
<context>
    <name>DialogGoToDate</name>
    <message>
        <source>Go to Date</source>
        <translation>转到日期</translation>
    </message>
</context>
<context>
    <name>DialogGoogleOAuth</name>
    <message>
        <source>Calendar Login Settings</source>
        <translation>日历登录设置</translation>
    </message>
    <message>
        <source>Enter calendar provider login settings.</source>
        <translation>输入日历服务提供商的登录设置。</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>客户端 ID:</translation>
    </message>
    <message>
        <source>Client secret:</source>
        <translation>客户端密钥:</translation>
    </message>
    <message>
        <source>Redirect URI:</source>
        <translation>重定向 URI:</translation>
    </message>
    <message>
        <source>Authorized JavaScript origin:</source>
        <translation>已授权的 JavaScript 来源:</translation>
    </message>
    <message>
        <source>Office 365</source>
        <translation>Office 365</translation>
    </message>
    <message>
        <source>Use an Azure App Registration with Microsoft Graph Calendar permissions.</source>
        <translation>请使用具有 Microsoft Graph 日历权限的 Azure 应用注册。</translation>
    </message>
    <message>
        <source>Application/client ID:</source>
        <translation>应用程序/客户端 ID:</translation>
    </message>
    <message>
        <source>Apple iCloud</source>
        <translation>Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud Calendar uses CalDAV and requires an Apple app-specific password.</source>
        <translation>iCloud 日历使用 CalDAV，需要 Apple 专用密码。</translation>
    </message>
    <message>
        <source>Apple ID:</source>
        <translation>Apple ID:</translation>
    </message>
    <message>
        <source>App-specific password:</source>
        <translation>App 专用密码:</translation>
    </message>
    <message>
        <source>CalDAV server:</source>
        <translation>CalDAV 服务器:</translation>
    </message>
    <message>
        <source>Show secrets/passwords</source>
        <translation>显示密钥/密码</translation>
    </message>
    <message>
        <source>Clear Calendar Sync &amp;Links...</source>
        <translation>清除日历同步链接(&amp;L)...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>DialogHeaderFooter</name>
    <message>
        <source>Header and Footer</source>
        <translation>页眉和页脚</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>字体:</translation>
    </message>
    <message>
        <source>Page Header</source>
        <translation>页眉</translation>
    </message>
    <message>
        <source>Page Footer</source>
        <translation>页脚</translation>
    </message>
    <message>
        <source>Print Date in Footer</source>
        <translation>在页脚中打印日期</translation>
    </message>
    <message>
        <source>Page Number in Footer</source>
        <translation>在页脚中打印页码</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogImportLaunch</name>
    <message>
        <source>Import Launch Tools from Registry</source>
        <translation>从注册表导入启动工具</translation>
    </message>
    <message>
        <source>Select which Ecco Pro launch tools to import:</source>
        <translation>选择要导入的 Ecco Pro 启动工具:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>Import from Registry</source>
        <translation>从注册表导入</translation>
    </message>
    <message>
        <source>No Ecco Pro launch tools found in the registry.

Looked in:%1</source>
        <translation>注册表中未找到 Ecco Pro 启动工具。

查找位置:%1</translation>
    </message>
</context>
<context>
    <name>DialogInsertColumn</name>
    <message>
        <source>Insert Column</source>
        <translation>插入列</translation>
    </message>
    <message>
        <source>Select a folder to add as a column:</source>
        <translation>选择要作为列添加的文件夹:</translation>
    </message>
    <message>
        <source>Insert Column (%1 selected)</source>
        <translation>插入列 (已选 %1 个)</translation>
    </message>
</context>
<context>
    <name>DialogItemNotAFile</name>
    <message>
        <source>Selected Item Not a File</source>
        <translation>选定的条目不是文件</translation>
    </message>
    <message>
        <source>Selected Item&apos;s text is not a file name.
Choose a file to run:</source>
        <translation>选定条目的文本不是文件名。
请选择要运行的文件:</translation>
    </message>
    <message>
        <source>&amp;Replace item text with file name</source>
        <translation>用文件名替换条目文本(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose a file to run</source>
        <translation>选择要运行的文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>DialogLaunchTool</name>
    <message>
        <source>Define Launchable Tool</source>
        <translation>定义启动工具</translation>
    </message>
    <message>
        <source>Tool Name:</source>
        <translation>工具名称:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>命令:</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Launch as:</source>
        <translation>启动方式:</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Tool Available</source>
        <translation>工具可用条件</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Based on folder</source>
        <translation>根据文件夹</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>前缀:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>后缀:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>包含:</translation>
    </message>
    <message>
        <source>Check Parent Item Values Also</source>
        <translation>同时检查父条目的值</translation>
    </message>
    <message>
        <source>Don&apos;t Launch Tool On Double Click</source>
        <translation>双击时不启动工具</translation>
    </message>
    <message>
        <source>Toolbar Icon</source>
        <translation>工具栏图标</translation>
    </message>
    <message>
        <source>Use default icons</source>
        <translation>使用默认图标</translation>
    </message>
    <message>
        <source>Use icons in file</source>
        <translation>使用文件中的图标</translation>
    </message>
    <message>
        <source>Choose Icon File...</source>
        <translation>选择图标文件...</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>选择图标文件</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.bmp *.png);;All Files (*)</source>
        <translation>图标文件 (*.ico *.bmp *.png);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>DialogManageList</name>
    <message>
        <source>&amp;Rename:</source>
        <translation>重命名(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新建(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>删除(&amp;L)</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>调整顺序</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Dn</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>%1 (System)</source>
        <translation>%1 (系统)</translation>
    </message>
</context>
<context>
    <name>DialogMergeValues</name>
    <message>
        <source>&amp;Empty</source>
        <translation>清空(&amp;E)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>复制(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>源(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>目标(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Replace existing values</source>
        <translation>替换现有值(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogMessage</name>
    <message>
        <source>Don&apos;t show this alert again</source>
        <translation>不再显示此提示</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogMoveColumn</name>
    <message>
        <source>Move Column</source>
        <translation>移动列</translation>
    </message>
    <message>
        <source>← Left</source>
        <translation>← 左移</translation>
    </message>
    <message>
        <source>Right →</source>
        <translation>右移 →</translation>
    </message>
    <message>
        <source>To avoid this dialog, drag column headings with the mouse.</source>
        <translation>也可以直接用鼠标拖动列标题，而不必使用此对话框。</translation>
    </message>
</context>
<context>
    <name>DialogMoveDates</name>
    <message>
        <source>Move Items&apos; Dates</source>
        <translation>移动条目的日期</translation>
    </message>
    <message>
        <source>For all selected Items, move all dates forward or
backward:</source>
        <translation>将所有选定条目的全部日期向前或
向后移动:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加上</translation>
    </message>
    <message>
        <source>days to each date</source>
        <translation>天 (对每个日期)</translation>
    </message>
    <message>
        <source>(Negative numbers are permitted)</source>
        <translation>(允许使用负数)</translation>
    </message>
    <message>
        <source>Count business days only</source>
        <translation>只计算工作日</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogMruManage</name>
    <message>
        <source>Manage Recent Files, Favorites and Startup</source>
        <translation>管理最近的文件、收藏和启动</translation>
    </message>
    <message>
        <source>Recent &amp; Favorites</source>
        <translation>最近的文件和收藏</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>添加...</translation>
    </message>
    <message>
        <source>Add to Recent</source>
        <translation>添加到最近的文件</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>启动时</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>不执行任何操作</translation>
    </message>
    <message>
        <source>Open last file</source>
        <translation>打开上次的文件</translation>
    </message>
    <message>
        <source>Restore all active files</source>
        <translation>恢复所有活动文件</translation>
    </message>
    <message>
        <source>Open selected files</source>
        <translation>打开选定的文件</translation>
    </message>
    <message>
        <source>Files that will open:</source>
        <translation>将打开的文件:</translation>
    </message>
    <message>
        <source>Files to open on startup:</source>
        <translation>启动时打开的文件:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>调整顺序</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>* Changes take effect on next startup</source>
        <translation>* 更改在下次启动时生效</translation>
    </message>
    <message>
        <source>Add Startup File</source>
        <translation>添加启动文件</translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation>(没有最近的文件)</translation>
    </message>
    <message>
        <source>(no active files saved yet)</source>
        <translation>(尚未保存活动文件)</translation>
    </message>
</context>
<context>
    <name>DialogNamedAlarm</name>
    <message>
        <source>Edit Named Alarm</source>
        <translation>编辑命名提醒</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>重命名:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Invoke Alarm at time of event</source>
        <translation>在事件发生时提醒</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Additional Alarms before event:</source>
        <translation>事件之前的附加提醒:</translation>
    </message>
    <message>
        <source>Options &gt;&gt;</source>
        <translation>选项 &gt;&gt;</translation>
    </message>
    <message>
        <source>Follow-Up Alarms after event:</source>
        <translation>事件之后的跟进提醒:</translation>
    </message>
    <message>
        <source>Dialog Message:</source>
        <translation>对话框消息:</translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation>播放声音:</translation>
    </message>
    <message>
        <source>Launch Document/.Bat File:</source>
        <translation>启动文档/.Bat 文件:</translation>
    </message>
    <message>
        <source>Confirm Before Launch</source>
        <translation>启动前确认</translation>
    </message>
    <message>
        <source>Options &lt;&lt;</source>
        <translation>选项 &lt;&lt;</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>选择声音文件</translation>
    </message>
    <message>
        <source>Sound Files (*.wav *.mp3);;All Files (*)</source>
        <translation>声音文件 (*.wav *.mp3);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>DialogNewGantt</name>
    <message>
        <source>Dk Red</source>
        <translation>深红</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Dk Blue</source>
        <translation>深蓝</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Dk Green</source>
        <translation>深绿</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Dk Cyan</source>
        <translation>深青</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Dk Magenta</source>
        <translation>深洋红</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>洋红</translation>
    </message>
    <message>
        <source>Dk Yellow</source>
        <translation>深黄</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>Dk Gray</source>
        <translation>深灰</translation>
    </message>
    <message>
        <source>Lt Gray</source>
        <translation>浅灰</translation>
    </message>
    <message>
        <source>Create New Gantt Column</source>
        <translation>创建新甘特图列</translation>
    </message>
    <message>
        <source>Chart Range:</source>
        <translation>图表范围:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Choose folders which best describe start and end of each
Gantt bar:</source>
        <translation>请选择最能表示每个甘特条
开始和结束的文件夹:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>Bar Color:</source>
        <translation>条颜色:</translation>
    </message>
    <message>
        <source>Invalid Chart Range</source>
        <translation>图表范围无效</translation>
    </message>
    <message>
        <source>Please enter a valid start and end date.</source>
        <translation>请输入有效的开始日期和结束日期。</translation>
    </message>
    <message>
        <source>The end date must be later than the start date.

Start: %1
End: %2</source>
        <translation>结束日期必须晚于开始日期。

开始: %1
结束: %2</translation>
    </message>
</context>
<context>
    <name>DialogNewLookup</name>
    <message>
        <source>New Lookup Column</source>
        <translation>新建查找列</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>标题(&amp;H):</translation>
    </message>
    <message>
        <source>Use &amp;self (items in this folder)</source>
        <translation>使用自身 (此文件夹中的条目)(&amp;S)</translation>
    </message>
    <message>
        <source>Use &amp;other folder:</source>
        <translation>使用其他文件夹(&amp;O):</translation>
    </message>
    <message>
        <source>One lookup value per line</source>
        <translation>每行一个查找值</translation>
    </message>
    <message>
        <source>Lookup values:</source>
        <translation>查找值:</translation>
    </message>
</context>
<context>
    <name>DialogNewNotepad</name>
    <message>
        <source>Notepads display the items from one or more folders.</source>
        <translation>记事本显示一个或多个文件夹中的条目。</translation>
    </message>
    <message>
        <source>Click on a folder to add to notepad:</source>
        <translation>单击文件夹将其添加到记事本:</translation>
    </message>
    <message>
        <source>Folders in notepad:</source>
        <translation>记事本中的文件夹:</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>新建记事本</translation>
    </message>
    <message>
        <source>&amp;Notepad Name:</source>
        <translation>记事本名称(&amp;N):</translation>
    </message>
    <message>
        <source>Outline &amp;Labels:</source>
        <translation>大纲编号(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Op&amp;tions...</source>
        <translation>选项(&amp;T)...</translation>
    </message>
    <message>
        <source>New Notepad Options</source>
        <translation>新建记事本选项</translation>
    </message>
    <message>
        <source>Create a new folder called &quot;%1&quot;,
to store items typed into this notepad.</source>
        <translation>创建名为 "%1" 的新文件夹，
用来保存在此记事本中输入的条目。</translation>
    </message>
    <message>
        <source>Display the items from existing folders in this notepad.</source>
        <translation>在此记事本中显示现有文件夹中的条目。</translation>
    </message>
</context>
<context>
    <name>DialogNlpDate</name>
    <message>
        <source>Natural Date</source>
        <translation>自然语言日期</translation>
    </message>
    <message>
        <source>Type a date in natural language, e.g.:</source>
        <translation>请用自然语言输入日期，例如:</translation>
    </message>
    <message>
        <source>e.g. Meeting with Bob next tuesday at 2pm</source>
        <translation>例如 Meeting with Bob next tuesday at 2pm</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>&amp;Navigate calendar to date</source>
        <translation>日历转到该日期(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Create appointment on date</source>
        <translation>在该日期创建约会(&amp;C)</translation>
    </message>
    <message>
        <source>(no date detected)</source>
        <translation>(未识别出日期)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日期: %1</translation>
    </message>
    <message>
        <source>  •  Time: %1:%2</source>
        <translation>  •  时间: %1:%2</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>标题: </translation>
    </message>
</context>
<context>
    <name>DialogOfficeColor</name>
    <message>
        <source>More Colors...</source>
        <translation>其他颜色...</translation>
    </message>
    <message>
        <source>&amp;Colors:</source>
        <translation>颜色(&amp;C):</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>颜色(&amp;C):</translation>
    </message>
    <message>
        <source>Color mo&amp;del:</source>
        <translation>颜色模式(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>红(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>绿(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;Blue:</source>
        <translation>蓝(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>HTML(&amp;H):</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>从屏幕取色</translation>
    </message>
    <message>
        <source>Click then drag on screen to pick a color</source>
        <translation>在屏幕上单击并拖动以选取颜色</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>H&amp;ue:</source>
        <translation>色调(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>饱和度(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>亮度(&amp;L):</translation>
    </message>
    <message>
        <source>Picking... (ESC to cancel)</source>
        <translation>正在取色... (按 Esc 取消)</translation>
    </message>
</context>
<context>
    <name>DialogOperationPicker</name>
    <message>
        <source>Insert Operation</source>
        <translation>插入操作</translation>
    </message>
    <message>
        <source>Search operations</source>
        <translation>搜索操作</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>全部操作</translation>
    </message>
    <message>
        <source>Show advanced API operations</source>
        <translation>显示高级 API 操作</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>说明</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Duration %1 hr %2 min</source>
        <translation>时长 %1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>Duration %1 hours</source>
        <translation>时长 %1 小时</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国传统</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>乌克兰语</translation>
    </message>
    <message>
        <source>Off (no dictionary)</source>
        <translation>关闭 (无词典)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>工具提示</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>拼写检查</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>脚本</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>PhoneBook</source>
        <translation>电话簿</translation>
    </message>
    <message>
        <source>Language *</source>
        <translation>语言 *</translation>
    </message>
    <message>
        <source>On Startup *</source>
        <translation>启动时 *</translation>
    </message>
    <message>
        <source>Start minimized *</source>
        <translation>启动时最小化 *</translation>
    </message>
    <message>
        <source>System Tray</source>
        <translation>系统托盘</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>显示托盘图标</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>关闭时驻留托盘</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>USB 模式</translation>
    </message>
    <message>
        <source>Installed Mode</source>
        <translation>安装模式</translation>
    </message>
    <message>
        <source>larkspan.ini detected in the application folder</source>
        <translation>在程序文件夹中检测到 larkspan.ini</translation>
    </message>
    <message>
        <source>Settings are stored in:</source>
        <translation>设置保存位置:</translation>
    </message>
    <message>
        <source>Open folder in Explorer</source>
        <translation>在资源管理器中打开文件夹</translation>
    </message>
    <message>
        <source>* requires restart</source>
        <translation>* 需要重新启动</translation>
    </message>
    <message>
        <source>Backup on file close</source>
        <translation>关闭文件时备份</translation>
    </message>
    <message>
        <source>Auto-backup every</source>
        <translation>自动备份间隔</translation>
    </message>
    <message>
        <source>Auto-backup all files every …</source>
        <translation>自动备份所有文件的间隔 …</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 分钟</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>backup(s)</source>
        <translation>个备份</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>The language&apos;s own date and time</source>
        <translation>该语言自己的日期和时间</translation>
    </message>
    <message>
        <source>Status bar date/time:</source>
        <translation>状态栏日期/时间:</translation>
    </message>
    <message>
        <source>Lowercase (am/pm)</source>
        <translation>小写 (am/pm)</translation>
    </message>
    <message>
        <source>Single letter (A/P)</source>
        <translation>单个字母 (A/P)</translation>
    </message>
    <message>
        <source>Font Menu</source>
        <translation>字体菜单</translation>
    </message>
    <message>
        <source>Arial, Times New Roman, Courier New</source>
        <translation>Arial, Times New Roman, Courier New</translation>
    </message>
    <message>
        <source>Default fonts:</source>
        <translation>默认字体:</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>全部恢复</translation>
    </message>
    <message>
        <source>%1 dialog(s) suppressed</source>
        <translation>已隐藏 %1 个对话框</translation>
    </message>
    <message>
        <source>No suppressed dialogs</source>
        <translation>没有已隐藏的对话框</translation>
    </message>
    <message>
        <source>Folder Tooltip</source>
        <translation>文件夹工具提示</translation>
    </message>
    <message>
        <source>Notepad Tooltip</source>
        <translation>记事本工具提示</translation>
    </message>
    <message>
        <source>Follow Cursor Tooltip</source>
        <translation>跟随光标的工具提示</translation>
    </message>
    <message>
        <source>Calendar Tooltip</source>
        <translation>日历工具提示</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>文件夹类型</translation>
    </message>
    <message>
        <source>Folder Item Count</source>
        <translation>文件夹条目数</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>输入时检查拼写</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>词典</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言:</translation>
    </message>
    <message>
        <source>No dictionary is available for Portuguese, Ukrainian, Japanese, Korean, Hebrew or Chinese. Spell checking is turned off for those.</source>
        <translation>没有葡萄牙语、乌克兰语、日语、韩语、希伯来语或中文的词典。这些语言的拼写检查已关闭。</translation>
    </message>
    <message>
        <source>Script Security</source>
        <translation>脚本安全</translation>
    </message>
    <message>
        <source>Allow scripts to launch external programs (lk.start)</source>
        <translation>允许脚本启动外部程序 (lk.start)</translation>
    </message>
    <message>
        <source>&lt;i&gt;When off, scripts that try to run a process via &lt;b&gt;lk.start(&quot;cmd&quot;)&lt;/b&gt; are blocked. Web links (http/https/mailto) and, when this is on, programs open only after you confirm each one.&lt;br&gt;Leave this &lt;b&gt;off&lt;/b&gt; unless you trust every script in every file you open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;关闭时，试图通过 &lt;b&gt;lk.start("cmd")&lt;/b&gt; 运行进程的脚本会被阻止。网页链接 (http/https/mailto) 以及开启此项时的程序，都要在您逐一确认后才会打开。&lt;br&gt;除非您信任所打开的每个文件中的每个脚本，否则请保持&lt;b&gt;关闭&lt;/b&gt;。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Day Hours</source>
        <translation>每日时段</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>节日</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>显示选项</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>显示周数</translation>
    </message>
    <message>
        <source>Show days/weeks/months left</source>
        <translation>显示剩余的天数/周数/月数</translation>
    </message>
    <message>
        <source>Show Zodiac signs</source>
        <translation>显示星座</translation>
    </message>
    <message>
        <source>Show Chinese Calendar</source>
        <translation>显示农历</translation>
    </message>
    <message>
        <source>Show Chinese Zodiac</source>
        <translation>显示生肖</translation>
    </message>
    <message>
        <source>Show Islamic calendar</source>
        <translation>显示伊斯兰历</translation>
    </message>
    <message>
        <source>Show Jewish calendar</source>
        <translation>显示犹太历</translation>
    </message>
    <message>
        <source>Show Japanese calendar</source>
        <translation>显示日本年号历</translation>
    </message>
    <message>
        <source>Start / End of Day</source>
        <translation>一天的开始 / 结束</translation>
    </message>
    <message>
        <source>Start Hour:</source>
        <translation>开始时间:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>Time slot:</source>
        <translation>时间段:</translation>
    </message>
    <message>
        <source>Time Duration:</source>
        <translation>时长:</translation>
    </message>
    <message>
        <source>First Day of Week</source>
        <translation>每周的第一天</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Holiday Days (weekend highlighting)</source>
        <translation>休息日 (周末突出显示)</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>国家/地区:</translation>
    </message>
    <message>
        <source>Religious Holidays</source>
        <translation>宗教节日</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>基督教</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>东正教</translation>
    </message>
    <message>
        <source>Jewish</source>
        <translation>犹太教</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>伊斯兰教</translation>
    </message>
    <message>
        <source>Hindu</source>
        <translation>印度教</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>佛教</translation>
    </message>
    <message>
        <source>Shinto</source>
        <translation>神道教</translation>
    </message>
    <message>
        <source>Sikh</source>
        <translation>锡克教</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>年份:</translation>
    </message>
    <message>
        <source>No holiday engine.</source>
        <translation>没有节日引擎。</translation>
    </message>
    <message>
        <source>(no country)</source>
        <translation>(无国家/地区)</translation>
    </message>
    <message>
        <source>Holidays for %1 — %2
</source>
        <translation>%1 的节日 — %2
</translation>
    </message>
    <message>
        <source>
%1 holidays total.
</source>
        <translation>
共 %1 个节日。
</translation>
    </message>
    <message>
        <source>(no holidays found)
</source>
        <translation>(未找到节日)
</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook search options have been moved to&lt;br&gt;&lt;b&gt;PhoneBook Search&lt;/b&gt; (the Options button beside Search for).&lt;/i&gt;</source>
        <translation>&lt;i&gt;电话簿的搜索选项已移至&lt;br&gt;&lt;b&gt;电话簿搜索&lt;/b&gt; (搜索框旁的“选项”按钮)。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook printing options have been moved to&lt;br&gt;&lt;b&gt;File &amp;gt; Print&lt;/b&gt; (when printing a PhoneBook view).&lt;/i&gt;</source>
        <translation>&lt;i&gt;电话簿的打印选项已移至&lt;br&gt;&lt;b&gt;文件 &amp;gt; 打印&lt;/b&gt; (打印电话簿视图时)。&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Theme Colors</source>
        <translation>主题颜色</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <source>Toolbar Buttons:</source>
        <translation>工具栏按钮:</translation>
    </message>
    <message>
        <source>Borders, Hover:</source>
        <translation>边框、悬停:</translation>
    </message>
    <message>
        <source>Active/Selected:</source>
        <translation>活动/选中:</translation>
    </message>
    <message>
        <source>Tooltip Background:</source>
        <translation>工具提示背景:</translation>
    </message>
    <message>
        <source>Editor (bg):</source>
        <translation>编辑器 (背景):</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文本:</translation>
    </message>
    <message>
        <source>Disabled Text:</source>
        <translation>禁用的文本:</translation>
    </message>
    <message>
        <source>Selection &amp; Chrome</source>
        <translation>选中和边框</translation>
    </message>
    <message>
        <source>Selection (bg):</source>
        <translation>选中 (背景):</translation>
    </message>
    <message>
        <source>Selection (font):</source>
        <translation>选中 (文字):</translation>
    </message>
    <message>
        <source>Disabled Field (bg):</source>
        <translation>禁用的字段 (背景):</translation>
    </message>
    <message>
        <source>Drag Bar (font):</source>
        <translation>拖动条 (文字):</translation>
    </message>
    <message>
        <source>Notepad Tab Colors</source>
        <translation>记事本标签颜色</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>颜色 1:</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>颜色 2:</translation>
    </message>
    <message>
        <source>Color 3:</source>
        <translation>颜色 3:</translation>
    </message>
    <message>
        <source>Color 4:</source>
        <translation>颜色 4:</translation>
    </message>
    <message>
        <source>Background (bg):</source>
        <translation>背景 (背景):</translation>
    </message>
    <message>
        <source>Day View (bg):</source>
        <translation>日视图 (背景):</translation>
    </message>
    <message>
        <source>Tickler (bg):</source>
        <translation>待办 (背景):</translation>
    </message>
    <message>
        <source>Week View (bg):</source>
        <translation>周视图 (背景):</translation>
    </message>
    <message>
        <source>Month View (bg):</source>
        <translation>月视图 (背景):</translation>
    </message>
    <message>
        <source>Today (bg):</source>
        <translation>今天 (背景):</translation>
    </message>
    <message>
        <source>Selected Day (bg):</source>
        <translation>选中的日期 (背景):</translation>
    </message>
    <message>
        <source>Days with Items (bg):</source>
        <translation>有条目的日期 (背景):</translation>
    </message>
    <message>
        <source>Out-of-month (bg):</source>
        <translation>非本月日期 (背景):</translation>
    </message>
    <message>
        <source>Weekend (bg):</source>
        <translation>周末 (背景):</translation>
    </message>
    <message>
        <source>Weekend (font):</source>
        <translation>周末 (文字):</translation>
    </message>
    <message>
        <source>Holiday (font):</source>
        <translation>节日 (文字):</translation>
    </message>
    <message>
        <source>Current Time Marker (font):</source>
        <translation>当前时间标记 (文字):</translation>
    </message>
    <message>
        <source>Busy Bar (font):</source>
        <translation>忙碌条 (文字):</translation>
    </message>
    <message>
        <source>On-the-Hour Line (font):</source>
        <translation>整点线 (文字):</translation>
    </message>
    <message>
        <source>Half-Hour Line (font):</source>
        <translation>半点线 (文字):</translation>
    </message>
    <message>
        <source>Untimed Appointment (font):</source>
        <translation>无时间约会 (文字):</translation>
    </message>
    <message>
        <source>Hebrew Calendar (font):</source>
        <translation>犹太历 (文字):</translation>
    </message>
    <message>
        <source>Islamic Calendar (font):</source>
        <translation>伊斯兰历 (文字):</translation>
    </message>
    <message>
        <source>Japanese Calendar (font):</source>
        <translation>日本年号历 (文字):</translation>
    </message>
    <message>
        <source>Month Sidebar Bar (font):</source>
        <translation>月侧栏条 (文字):</translation>
    </message>
    <message>
        <source>PhoneBook (bg):</source>
        <translation>电话簿 (背景):</translation>
    </message>
    <message>
        <source>PhoneBook Card (bg):</source>
        <translation>电话簿卡片 (背景):</translation>
    </message>
    <message>
        <source>Outline / Grid</source>
        <translation>大纲 / 网格</translation>
    </message>
    <message>
        <source>Outline (bg):</source>
        <translation>大纲 (背景):</translation>
    </message>
    <message>
        <source>Folder Tree (bg):</source>
        <translation>文件夹树 (背景):</translation>
    </message>
    <message>
        <source>List Alternate Row (bg):</source>
        <translation>列表交替行 (背景):</translation>
    </message>
    <message>
        <source>Alert Icon (font):</source>
        <translation>警告图标 (文字):</translation>
    </message>
    <message>
        <source>Marked Item Dot (font):</source>
        <translation>已标记条目圆点 (文字):</translation>
    </message>
    <message>
        <source>Label Separator (font):</source>
        <translation>编号分隔符 (文字):</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background&lt;/b&gt;</source>
        <translation>&lt;b&gt;背景&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground&lt;/b&gt;</source>
        <translation>&lt;b&gt;前景&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Reset All to Defaults</source>
        <translation>全部恢复默认值</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
</context>
<context>
    <name>DialogOutlineLabels</name>
    <message>
        <source>Level %1</source>
        <translation>第 %1 级</translation>
    </message>
    <message>
        <source>Edit Outline Labels</source>
        <translation>编辑大纲编号</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>层级</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>后缀</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>字形</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>缩进</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>累积</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Sample item text</source>
        <translation>示例条目文本</translation>
    </message>
    <message>
        <source>Apply this row to all levels</source>
        <translation>将此行应用到所有层级</translation>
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
        <translation>(默认)</translation>
    </message>
    <message>
        <source>1. Project Kickoff</source>
        <translation>1. 项目启动</translation>
    </message>
    <message>
        <source>1.1. Goals and success metrics</source>
        <translation>1.1. 目标与成功指标</translation>
    </message>
    <message>
        <source>1.1.1. Revenue target by Q4</source>
        <translation>1.1.1. 第四季度营收目标</translation>
    </message>
    <message>
        <source>1.1.1.1. Regional breakdown</source>
        <translation>1.1.1.1. 按地区细分</translation>
    </message>
    <message>
        <source>1.1.1.1.1. North America</source>
        <translation>1.1.1.1.1. 北美</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1. United States</source>
        <translation>1.1.1.1.1.1. 美国</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1. West coast</source>
        <translation>1.1.1.1.1.1.1. 西海岸</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1. San Francisco office</source>
        <translation>1.1.1.1.1.1.1.1. 旧金山办事处</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1.1. Team leads</source>
        <translation>1.1.1.1.1.1.1.1.1. 团队负责人</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>大纲样式</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>层级</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Level %1 Color</source>
        <translation>第 %1 级颜色</translation>
    </message>
</context>
<context>
    <name>DialogPageSetup</name>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Letter, 8.5 x 11 英寸</translation>
    </message>
    <message>
        <source>Legal, 8.5 x 14 in.</source>
        <translation>Legal, 8.5 x 14 英寸</translation>
    </message>
    <message>
        <source>Tabloid, 11 x 17 in.</source>
        <translation>Tabloid, 11 x 17 英寸</translation>
    </message>
    <message>
        <source>Ledger, 17 x 11 in.</source>
        <translation>Ledger, 17 x 11 英寸</translation>
    </message>
    <message>
        <source>Statement, 5.5 x 8.5 in.</source>
        <translation>Statement, 5.5 x 8.5 英寸</translation>
    </message>
    <message>
        <source>Executive, 7.25 x 10.5 in.</source>
        <translation>Executive, 7.25 x 10.5 英寸</translation>
    </message>
    <message>
        <source>Half Letter, 5.5 x 8.5 in.</source>
        <translation>Half Letter, 5.5 x 8.5 英寸</translation>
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
        <translation>10 号信封, 4.125 x 9.5 英寸</translation>
    </message>
    <message>
        <source>Envelope #9, 3.875 x 8.875 in.</source>
        <translation>9 号信封, 3.875 x 8.875 英寸</translation>
    </message>
    <message>
        <source>Envelope DL, 110 x 220 mm</source>
        <translation>DL 信封, 110 x 220 mm</translation>
    </message>
    <message>
        <source>Envelope C5, 162 x 229 mm</source>
        <translation>C5 信封, 162 x 229 mm</translation>
    </message>
    <message>
        <source>Envelope Monarch, 3.875 x 7.5 in.</source>
        <translation>Monarch 信封, 3.875 x 7.5 英寸</translation>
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
        <translation>Folio, 8.5 x 13 英寸</translation>
    </message>
    <message>
        <source>Quarto, 8 x 10 in.</source>
        <translation>Quarto, 8 x 10 英寸</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>1 x 1 (Full page)</source>
        <translation>1 x 1 (整页)</translation>
    </message>
    <message>
        <source>2 x 1 (2-up)</source>
        <translation>2 x 1 (每页 2 版)</translation>
    </message>
    <message>
        <source>Avery 5160/5260 (1x2⅝&quot;, 30/sht)</source>
        <translation>Avery 5160/5260 (1x2⅝", 每张 30 个)</translation>
    </message>
    <message>
        <source>Avery 5161/5261 (1x4&quot;, 20/sht)</source>
        <translation>Avery 5161/5261 (1x4", 每张 20 个)</translation>
    </message>
    <message>
        <source>Avery 5162/5262 (1⅓x4&quot;, 14/sht)</source>
        <translation>Avery 5162/5262 (1⅓x4", 每张 14 个)</translation>
    </message>
    <message>
        <source>Avery 5163 Shipping (2x4&quot;, 10/sht)</source>
        <translation>Avery 5163 运输标签 (2x4", 每张 10 个)</translation>
    </message>
    <message>
        <source>Avery 5164 Shipping (3⅓x4&quot;, 6/sht)</source>
        <translation>Avery 5164 运输标签 (3⅓x4", 每张 6 个)</translation>
    </message>
    <message>
        <source>Avery 5267 Return (½x1¾&quot;, 80/sht)</source>
        <translation>Avery 5267 回邮标签 (½x1¾", 每张 80 个)</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Edit Settings For</source>
        <translation>编辑以下对象的设置</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>页面大小</translation>
    </message>
    <message>
        <source>Page margins</source>
        <translation>页边距</translation>
    </message>
    <message>
        <source>Print areas</source>
        <translation>打印区域</translation>
    </message>
    <message>
        <source>Envelope address positions</source>
        <translation>信封地址位置</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>纸张</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Enable envelope addresses</source>
        <translation>启用信封地址</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>大小:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>下:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>预设:</translation>
    </message>
    <message>
        <source># Across:</source>
        <translation>横向个数:</translation>
    </message>
    <message>
        <source># Down:</source>
        <translation>纵向个数:</translation>
    </message>
    <message>
        <source>Col. spacing:</source>
        <translation>列间距:</translation>
    </message>
    <message>
        <source>Row spacing:</source>
        <translation>行间距:</translation>
    </message>
    <message>
        <source>Return Address:</source>
        <translation>寄件人地址:</translation>
    </message>
    <message>
        <source>    Offset from left:</source>
        <translation>    距左边:</translation>
    </message>
    <message>
        <source>    Offset from top:</source>
        <translation>    距上边:</translation>
    </message>
    <message>
        <source>Mailing Address:</source>
        <translation>收件人地址:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Width: %1 in    Height: %2 in</source>
        <translation>宽度: %1 英寸    高度: %2 英寸</translation>
    </message>
    <message>
        <source>Paper width and height must be greater than zero.</source>
        <translation>纸张的宽度和高度必须大于零。</translation>
    </message>
    <message>
        <source>Margins cannot be negative.</source>
        <translation>页边距不能为负数。</translation>
    </message>
    <message>
        <source>Left + right margins must be less than the paper width.</source>
        <translation>左右页边距之和必须小于纸张宽度。</translation>
    </message>
    <message>
        <source>Top + bottom margins must be less than the paper height.</source>
        <translation>上下页边距之和必须小于纸张高度。</translation>
    </message>
    <message>
        <source>Label spacing cannot be negative.</source>
        <translation>标签间距不能为负数。</translation>
    </message>
    <message>
        <source>Please enter a name for the page setup.</source>
        <translation>请输入页面设置的名称。</translation>
    </message>
    <message>
        <source>No printer. Please set up a printer prior to printing a test page.</source>
        <translation>没有打印机。请先设置打印机，再打印测试页。</translation>
    </message>
    <message>
        <source>Test page sent to %1.</source>
        <translation>测试页已发送到 %1。</translation>
    </message>
    <message>
        <source>Could not print the test page on %1.</source>
        <translation>无法在 %1 上打印测试页。</translation>
    </message>
</context>
<context>
    <name>DialogPasteSpecial</name>
    <message>
        <source>Normal Paste</source>
        <translation>普通粘贴</translation>
    </message>
    <message>
        <source>As Single Item Block</source>
        <translation>作为单个条目块</translation>
    </message>
    <message>
        <source>With Column Values (TSV)</source>
        <translation>连同列值 (TSV)</translation>
    </message>
    <message>
        <source>RTF Text</source>
        <translation>RTF 文本</translation>
    </message>
    <message>
        <source>RTF Text with Outline</source>
        <translation>带大纲的 RTF 文本</translation>
    </message>
    <message>
        <source>Markdown Text</source>
        <translation>Markdown 文本</translation>
    </message>
    <message>
        <source>Markdown Text with Outline</source>
        <translation>带大纲的 Markdown 文本</translation>
    </message>
    <message>
        <source>OPML Outline</source>
        <translation>OPML 大纲</translation>
    </message>
    <message>
        <source>OPML with Hierarchy</source>
        <translation>带层级的 OPML</translation>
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
        <translation>纯文本</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>选择性粘贴</translation>
    </message>
    <message>
        <source>Paste as:</source>
        <translation>粘贴为:</translation>
    </message>
    <message>
        <source>Available formats: %1</source>
        <translation>可用格式: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogPhoneDial</name>
    <message>
        <source>Dial / Send — %1</source>
        <translation>拨号 / 发送 — %1</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>号码:</translation>
    </message>
    <message>
        <source>Dial (tel://)</source>
        <translation>拨号 (tel://)</translation>
    </message>
    <message>
        <source>Open default phone app via tel:// URI</source>
        <translation>通过 tel:// URI 打开默认电话应用</translation>
    </message>
    <message>
        <source>Send SMS (sms://)</source>
        <translation>发送短信 (sms://)</translation>
    </message>
    <message>
        <source>Open default SMS app via sms:// URI</source>
        <translation>通过 sms:// URI 打开默认短信应用</translation>
    </message>
    <message>
        <source>Send via Twilio...</source>
        <translation>通过 Twilio 发送...</translation>
    </message>
    <message>
        <source>Send SMS via Twilio API (requires config)</source>
        <translation>通过 Twilio API 发送短信 (需要配置)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>复制到剪贴板</translation>
    </message>
    <message>
        <source>Copy number to clipboard</source>
        <translation>将号码复制到剪贴板</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Twilio SMS</source>
        <translation>Twilio SMS</translation>
    </message>
    <message>
        <source>Message to %1 (%2):</source>
        <translation>发给 %1 (%2) 的消息:</translation>
    </message>
    <message>
        <source>Twilio SMS requires API keys — configure in Tools &gt; Options &gt; Online APIs</source>
        <translation>Twilio SMS 需要 API 密钥 — 请在 工具 &gt; 选项 &gt; 在线服务 中配置</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>已复制: %1</translation>
    </message>
</context>
<context>
    <name>DialogPhoneTimeLog</name>
    <message>
        <source>Phone / Time Log</source>
        <translation>通话 / 时间日志</translation>
    </message>
    <message>
        <source>Show Phone / Time Log Entries</source>
        <translation>显示通话 / 时间日志记录</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>至:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogPopupPicker</name>
    <message>
        <source>Select Value</source>
        <translation>选择值</translation>
    </message>
</context>
<context>
    <name>DialogPrint</name>
    <message>
        <source>Print Notepad</source>
        <translation>打印记事本</translation>
    </message>
    <message>
        <source>Print Calendar View</source>
        <translation>打印日历视图</translation>
    </message>
    <message>
        <source>Print PhoneBook View</source>
        <translation>打印电话簿视图</translation>
    </message>
    <message>
        <source>&lt;no printers available&gt;</source>
        <translation>&lt;没有可用的打印机&gt;</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>打印机:</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>页面:</translation>
    </message>
    <message>
        <source>Day at a Glance</source>
        <translation>日概览</translation>
    </message>
    <message>
        <source>Week at a Glance</source>
        <translation>周概览</translation>
    </message>
    <message>
        <source>Month at a Glance</source>
        <translation>月概览</translation>
    </message>
    <message>
        <source>Year at a Glance</source>
        <translation>年概览</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式:</translation>
    </message>
    <message>
        <source>Header/Footer...</source>
        <translation>页眉/页脚...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>字体...</translation>
    </message>
    <message>
        <source>Notes/Columns...</source>
        <translation>笔记/列...</translation>
    </message>
    <message>
        <source>2-Sided</source>
        <translation>双面</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆序</translation>
    </message>
    <message>
        <source>Multi-Copy</source>
        <translation>多份</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>份数:</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>预览(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>导出 PDF(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>日期范围</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>至:</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>Appointments &amp;&amp; Ticklers</source>
        <translation>约会和待办</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>约会</translation>
    </message>
    <message>
        <source>Ticklers</source>
        <translation>待办</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Print Group Calendar In Summary</source>
        <translation>汇总打印组日历</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>范围:</translation>
    </message>
    <message>
        <source>Print All Items</source>
        <translation>打印全部条目</translation>
    </message>
    <message>
        <source>Print Selected Items &amp;&amp; Subs Only</source>
        <translation>仅打印选定的条目和子条目</translation>
    </message>
    <message>
        <source>Item Options:</source>
        <translation>条目选项:</translation>
    </message>
    <message>
        <source>Print Items Only to Level:</source>
        <translation>只打印到第几级条目:</translation>
    </message>
    <message>
        <source>Skip Hidden Sub Items</source>
        <translation>跳过隐藏的子条目</translation>
    </message>
    <message>
        <source>Print Item Icons</source>
        <translation>打印条目图标</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Print Columns</source>
        <translation>打印列</translation>
    </message>
    <message>
        <source>Skip Minimized Columns</source>
        <translation>跳过最小化的列</translation>
    </message>
    <message>
        <source>Custom Columns:</source>
        <translation>自定义列:</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>列...</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>范围</translation>
    </message>
    <message>
        <source>Entire PhoneBook</source>
        <translation>整个电话簿</translation>
    </message>
    <message>
        <source>All Items Currently In This View</source>
        <translation>当前此视图中的全部条目</translation>
    </message>
    <message>
        <source>Selected Items Only</source>
        <translation>仅选定的条目</translation>
    </message>
    <message>
        <source>View&apos;s Sort</source>
        <translation>视图的排序</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>排序:</translation>
    </message>
    <message>
        <source>One Name Per Print Area</source>
        <translation>每个打印区域一个姓名</translation>
    </message>
    <message>
        <source>Names and Addresses Only</source>
        <translation>仅姓名和地址</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>全部字段</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>自定义...</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>样式:</translation>
    </message>
    <message>
        <source>Address Printing</source>
        <translation>地址打印</translation>
    </message>
    <message>
        <source>New page at start of each letter</source>
        <translation>每个首字母另起一页</translation>
    </message>
    <message>
        <source>Switch &quot;Lastname, Firstname&quot; to &quot;Firstname Lastname&quot;</source>
        <translation>将 "姓, 名" 改为 "名 姓"</translation>
    </message>
    <message>
        <source>Print both Home and Business addresses</source>
        <translation>同时打印住宅和单位地址</translation>
    </message>
    <message>
        <source>Print Outline Notes</source>
        <translation>打印大纲笔记</translation>
    </message>
    <message>
        <source>Manage Custom Labels...</source>
        <translation>管理自定义标签...</translation>
    </message>
    <message>
        <source>Return Address...</source>
        <translation>寄件人地址...</translation>
    </message>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>Letter, 8.5 x 11 英寸</translation>
    </message>
    <message>
        <source>Could not save the print settings to %1.</source>
        <translation>无法将打印设置保存到 %1。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Custom Label Settings</source>
        <translation>自定义标签设置</translation>
    </message>
    <message>
        <source>Label Width (mm):</source>
        <translation>标签宽度 (mm):</translation>
    </message>
    <message>
        <source>Label Height (mm):</source>
        <translation>标签高度 (mm):</translation>
    </message>
    <message>
        <source>Select Columns to Print</source>
        <translation>选择要打印的列</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>寄件人地址</translation>
    </message>
    <message>
        <source>Return address (for envelope/label printing):</source>
        <translation>寄件人地址 (用于信封/标签打印):</translation>
    </message>
</context>
<context>
    <name>DialogQueryByForm</name>
    <message>
        <source>Query By Form</source>
        <translation>按表单查询</translation>
    </message>
    <message>
        <source>Search every field for...</source>
        <translation>在所有字段中搜索...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Every Field</source>
        <translation>所有字段(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;ny Field</source>
        <translation>任一字段(&amp;N)</translation>
    </message>
    <message>
        <source>Must Match:</source>
        <translation>必须匹配:</translation>
    </message>
    <message>
        <source>&amp;Begins With</source>
        <translation>开头是(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Contains</source>
        <translation>包含(&amp;C)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>名(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>笔记(&amp;N)</translation>
    </message>
    <message>
        <source>Last name and...</source>
        <translation>姓和...</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>姓名 (姓, 名)</translation>
    </message>
</context>
<context>
    <name>DialogRecover</name>
    <message>
        <source>Recover Database</source>
        <translation>恢复数据库</translation>
    </message>
    <message>
        <source>This process will recover data from a Larkspan file that has been damaged. It will not be possible to recover all the data.</source>
        <translation>此过程将从已损坏的 Larkspan 文件中恢复数据。无法恢复全部数据。</translation>
    </message>
    <message>
        <source>Recover contents of an actively open file</source>
        <translation>恢复当前打开的文件的内容</translation>
    </message>
    <message>
        <source>Recover contents of a file on disk</source>
        <translation>恢复磁盘上某个文件的内容</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>恢复(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Dump to &amp;CSV...</source>
        <translation>转储为 CSV(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>DialogRecurrence</name>
    <message>
        <source>Repeats on the %1 %2 of each month</source>
        <translation>每月的 %1 %2 重复</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>重复模式</translation>
    </message>
    <message>
        <source>Recurrence Type</source>
        <translation>重复类型</translation>
    </message>
    <message>
        <source>&amp;None (one-time)</source>
        <translation>无 (仅一次)(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>每天(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>每周(&amp;W)</translation>
    </message>
    <message>
        <source>Monthly (by &amp;date)</source>
        <translation>每月 (按日期)(&amp;D)</translation>
    </message>
    <message>
        <source>Monthly (by wee&amp;kday)</source>
        <translation>每月 (按星期)(&amp;K)</translation>
    </message>
    <message>
        <source>Monthly (&amp;business day)</source>
        <translation>每月 (工作日)(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>每年(&amp;Y)</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>每</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>天</translation>
    </message>
    <message>
        <source>Range of Recurrence</source>
        <translation>重复范围</translation>
    </message>
    <message>
        <source>No e&amp;nd date</source>
        <translation>无结束日期(&amp;N)</translation>
    </message>
    <message>
        <source>End &amp;by:</source>
        <translation>结束于(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>周</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Choose at least one day of the week.</source>
        <translation>请至少选择一周中的一天。</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>重复必须在第一次约会之后结束。</translation>
    </message>
</context>
<context>
    <name>DialogRelPicker</name>
    <message>
        <source>Select Item</source>
        <translation>选择条目</translation>
    </message>
    <message>
        <source>Select Items</source>
        <translation>选择条目</translation>
    </message>
    <message>
        <source>Select Linked Items</source>
        <translation>选择链接的条目</translation>
    </message>
</context>
<context>
    <name>DialogRenameBookmark</name>
    <message>
        <source>Input &amp;name:</source>
        <translation>输入名称(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>更改(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DialogRenameFolder</name>
    <message>
        <source>Rename Folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>文件夹名称:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogReviewAlarms</name>
    <message>
        <source>Review Alarms</source>
        <translation>查看提醒</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>触发时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Named Alarm</source>
        <translation>命名提醒</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>转到条目(&amp;G)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(未命名)</translation>
    </message>
    <message>
        <source>(unknown item %1)</source>
        <translation>(未知条目 %1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>已触发</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>待触发</translation>
    </message>
    <message>
        <source>(custom)</source>
        <translation>(自定义)</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(已删除)</translation>
    </message>
    <message>
        <source>Edit Alarm</source>
        <translation>编辑提醒</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>备注:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>触发时间:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态:</translation>
    </message>
    <message>
        <source>Could not save the alarm.</source>
        <translation>无法保存提醒。</translation>
    </message>
    <message>
        <source>Delete this alarm?</source>
        <translation>要删除此提醒吗?</translation>
    </message>
    <message>
        <source>Delete %1 alarms?</source>
        <translation>要删除 %1 个提醒吗?</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>删除提醒</translation>
    </message>
    <message>
        <source>Could not delete alarms from this file.</source>
        <translation>无法从此文件中删除提醒。</translation>
    </message>
</context>
<context>
    <name>DialogRuleBuilder</name>
    <message>
        <source>Rule Builder</source>
        <translation>规则生成器</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>插入(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>(select a step)</source>
        <translation>(请选择一个步骤)</translation>
    </message>
    <message>
        <source>Live Lua Preview</source>
        <translation>Lua 实时预览</translation>
    </message>
    <message>
        <source>(no parameters)</source>
        <translation>(无参数)</translation>
    </message>
    <message>
        <source>Rule Builder: %1</source>
        <translation>规则生成器: %1</translation>
    </message>
    <message>
        <source>The visual builder cannot show all of this script exactly. If you press OK there, the script is rewritten from its steps and the parts it cannot show change or are lost. Open it anyway?</source>
        <translation>可视化生成器无法完全准确地显示此脚本。如果在其中按“确定”，脚本将根据步骤重写，无法显示的部分会被更改或丢失。仍要打开吗?</translation>
    </message>
</context>
<context>
    <name>DialogShortcutSearch</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Search commands...</source>
        <translation>搜索命令...</translation>
    </message>
    <message>
        <source>Enter a &amp;string to search for:</source>
        <translation>输入要搜索的字符串(&amp;S):</translation>
    </message>
    <message>
        <source>Use &amp;case sensitive search</source>
        <translation>区分大小写搜索(&amp;C)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>DialogShowLevels</name>
    <message>
        <source>Show Levels</source>
        <translation>显示层级</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>对象:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>选定的</translation>
    </message>
    <message>
        <source>Unselected Only</source>
        <translation>仅未选定的</translation>
    </message>
</context>
<context>
    <name>DialogShowRelatedDates</name>
    <message>
        <source>Related Dates</source>
        <translation>相关日期</translation>
    </message>
    <message>
        <source>Dates related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>相关于: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>编辑(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>无法保存相关日期。</translation>
    </message>
    <message>
        <source>The related date could not be deleted.</source>
        <translation>无法删除相关日期。</translation>
    </message>
</context>
<context>
    <name>DialogSortItems</name>
    <message>
        <source>Sort Items</source>
        <translation>条目排序</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>排序:</translation>
    </message>
    <message>
        <source>&amp;Entire view</source>
        <translation>整个视图(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sub-items of selected items or folders</source>
        <translation>选定条目或文件夹的子条目(&amp;S)</translation>
    </message>
    <message>
        <source>Sort key &amp;1:</source>
        <translation>排序键 1(&amp;1):</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Sort key &amp;2:</source>
        <translation>排序键 2(&amp;2):</translation>
    </message>
    <message>
        <source>Quickly sort a column with Sort Up and Sort Down in the column shortcut menu; click the right mouse button in a column cell.</source>
        <translation>在列的快捷菜单中使用“升序”和“降序”可快速对列排序；请在列单元格中单击鼠标右键。</translation>
    </message>
    <message>
        <source>&lt;Item Text&gt;</source>
        <translation>&lt;条目文本&gt;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(无)</translation>
    </message>
</context>
<context>
    <name>DialogSpellCheck</name>
    <message>
        <source>Spell Check</source>
        <translation>拼写检查</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>不在词典中:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>建议:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>更改(&amp;C)</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>全部更改(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>全部忽略(&amp;G)</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>添加到词典(&amp;D)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>关闭(&amp;O)</translation>
    </message>
    <message>
        <source>Word %1 of %2</source>
        <translation>第 %1 个单词，共 %2 个</translation>
    </message>
    <message>
        <source>Spell check complete — no misspelt words found in %1 items.</source>
        <translation>拼写检查完成 — 在 %1 个条目中未发现拼写错误。</translation>
    </message>
</context>
<context>
    <name>DialogStringInput</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Templates</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗?</translation>
    </message>
    <message>
        <source>Templates are stored in: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>模板保存在: &lt;a href="%1"&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The starter templates could not be written here; the folder was left as it was.
%1</source>
        <translation>无法在此处写入初始模板；文件夹保持不变。
%1</translation>
    </message>
    <message>
        <source>&amp;New From Template</source>
        <translation>从模板新建(&amp;N)</translation>
    </message>
    <message>
        <source>Copy selected template to a new file and open it</source>
        <translation>将选定的模板复制到新文件并打开</translation>
    </message>
    <message>
        <source>&amp;Open Template</source>
        <translation>打开模板(&amp;O)</translation>
    </message>
    <message>
        <source>Open the template file directly for editing</source>
        <translation>直接打开模板文件进行编辑</translation>
    </message>
    <message>
        <source>&amp;Save Current As Template</source>
        <translation>将当前文件另存为模板(&amp;S)</translation>
    </message>
    <message>
        <source>Save the current file as a template</source>
        <translation>将当前文件另存为模板</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>%1
Size: %2 KB
Modified: %3</source>
        <translation>%1
大小: %2 KB
修改时间: %3</translation>
    </message>
    <message>
        <source>(No templates found — copy .lkb files here)</source>
        <translation>(未找到模板 — 请将 .lkb 文件复制到此处)</translation>
    </message>
    <message>
        <source>Create New File From Template</source>
        <translation>从模板创建新文件</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>该路径的文件已经打开</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to copy template.</source>
        <translation>复制模板失败。</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>另存为模板</translation>
    </message>
    <message>
        <source>Failed to save template.</source>
        <translation>保存模板失败。</translation>
    </message>
    <message>
        <source>Template saved: %1</source>
        <translation>模板已保存: %1</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>要删除模板 "%1" 吗?</translation>
    </message>
</context>
<context>
    <name>DialogTestDatabase</name>
    <message>
        <source>Running integrity check...</source>
        <translation>正在进行完整性检查...</translation>
    </message>
    <message>
        <source>Running foreign key check...</source>
        <translation>正在进行外键检查...</translation>
    </message>
    <message>
        <source>  FK violation: %1 rowid %2 -&gt; %3</source>
        <translation>  外键冲突: %1 rowid %2 -&gt; %3</translation>
    </message>
    <message>
        <source>  No foreign key violations.</source>
        <translation>  没有外键冲突。</translation>
    </message>
    <message>
        <source>Table summary:</source>
        <translation>表摘要:</translation>
    </message>
    <message>
        <source>File size: %1 KB</source>
        <translation>文件大小: %1 KB</translation>
    </message>
    <message>
        <source>Tables: %1, Indexes: %2</source>
        <translation>表: %1，索引: %2</translation>
    </message>
    <message>
        <source>Database is healthy.</source>
        <translation>数据库状态良好。</translation>
    </message>
    <message>
        <source>Database has issues -- see above.</source>
        <translation>数据库有问题 -- 请参见上文。</translation>
    </message>
    <message>
        <source>Test Database</source>
        <translation>检查数据库</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>检查结果</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Run Tests</source>
        <translation>运行检查(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogTimeExpenses</name>
    <message>
        <source>Calculate Time and Expense Billing</source>
        <translation>计算时间和费用账单</translation>
    </message>
    <message>
        <source>Calculate expense totals for:</source>
        <translation>计算以下对象的费用合计:</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>视图中的全部条目</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>仅选定的条目</translation>
    </message>
    <message>
        <source>Items matching:</source>
        <translation>符合条件的条目:</translation>
    </message>
    <message>
        <source>Date Range:</source>
        <translation>日期范围:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Billing Code:</source>
        <translation>计费代码:</translation>
    </message>
    <message>
        <source>Expense Type:</source>
        <translation>费用类型:</translation>
    </message>
    <message>
        <source>Default Hourly Rate: *</source>
        <translation>默认小时费率: *</translation>
    </message>
    <message>
        <source>(* required — used for any item that doesn&apos;t have a rate in the view)</source>
        <translation>(* 必填 — 用于视图中没有费率的条目)</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>在视图中添加 "合计" 行 (例如用于打印)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(您可以随时删除此条目)</translation>
    </message>
    <message>
        <source>To enter expenses you can:</source>
        <translation>您可以通过以下方式输入费用:</translation>
    </message>
    <message>
        <source>- Enter them directly in this view;</source>
        <translation>- 直接在此视图中输入；</translation>
    </message>
    <message>
        <source>- Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;</source>
        <translation>- 或者，在“工具”菜单的“用表单添加新条目”命令中选择 "费用"；</translation>
    </message>
    <message>
        <source>- Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>- 或者，选中任一通话日志或约会，然后在“工具”菜单中选择“用表单查看条目”命令，为其指定按小时计的费用。</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogTimeLogger</name>
    <message>
        <source>Time Logger</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Add Logged Item</source>
        <translation>添加记录的条目</translation>
    </message>
    <message>
        <source>below selected item</source>
        <translation>在选定条目下方</translation>
    </message>
    <message>
        <source>to Time &amp;&amp; Expenses view</source>
        <translation>到时间和费用视图</translation>
    </message>
    <message>
        <source>to both</source>
        <translation>两者都添加</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>开始(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>设置时间费用计费</translation>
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
        <translation>Larkspan 现在将向此文件添加一个“时间和费用”视图。

您可以通过以下方式输入费用:

  • 直接在此视图中输入；

  • 或者，在“工具”菜单的“用表单添加新条目”
     命令中选择 "费用"；

  • 或者，选中任一通话日志或约会，
     然后在“工具”菜单中选择“用表单查看条目”
     命令，为其指定按小时计的费用。</translation>
    </message>
    <message>
        <source>(no item selected)</source>
        <translation>(未选定条目)</translation>
    </message>
    <message>
        <source>Timer running...</source>
        <translation>计时器运行中...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
</context>
<context>
    <name>DialogToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Toolbar &amp;Rows:</source>
        <translation>工具栏行数(&amp;R):</translation>
    </message>
    <message>
        <source>No Toolbar</source>
        <translation>无工具栏</translation>
    </message>
    <message>
        <source>1 Row</source>
        <translation>1 行</translation>
    </message>
    <message>
        <source>2 Rows</source>
        <translation>2 行</translation>
    </message>
    <message>
        <source>3 Rows</source>
        <translation>3 行</translation>
    </message>
    <message>
        <source>4 Rows</source>
        <translation>4 行</translation>
    </message>
    <message>
        <source>&amp;View Rows:</source>
        <translation>视图行数(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Show large buttons with captions</source>
        <translation>显示带标题的大按钮(&amp;S)</translation>
    </message>
    <message>
        <source>Align Toolbar</source>
        <translation>工具栏对齐</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>左(&amp;L)</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>居中(&amp;E)</translation>
    </message>
    <message>
        <source>R&amp;ight</source>
        <translation>右(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogTransparency</name>
    <message>
        <source>Window Transparency</source>
        <translation>窗口透明度</translation>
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
        <translation>Alpha 值:</translation>
    </message>
</context>
<context>
    <name>DialogUsage</name>
    <message>
        <source>Usage</source>
        <translation>使用情况</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Core Data</source>
        <translation>核心数据</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>Folders (total)</source>
        <translation>文件夹 (合计)</translation>
    </message>
    <message>
        <source>  Checkmark</source>
        <translation>  复选标记</translation>
    </message>
    <message>
        <source>  Date</source>
        <translation>  日期</translation>
    </message>
    <message>
        <source>  Number</source>
        <translation>  数字</translation>
    </message>
    <message>
        <source>  Text</source>
        <translation>  文本</translation>
    </message>
    <message>
        <source>  Pop-Up</source>
        <translation>  下拉列表</translation>
    </message>
    <message>
        <source>  Lookup</source>
        <translation>  查找</translation>
    </message>
    <message>
        <source>Item-Folder Values</source>
        <translation>条目-文件夹值</translation>
    </message>
    <message>
        <source>Folder-Item Memberships</source>
        <translation>文件夹-条目归属</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Notepads</source>
        <translation>记事本</translation>
    </message>
    <message>
        <source>Notepad Columns</source>
        <translation>记事本列</translation>
    </message>
    <message>
        <source>Notepad Folders</source>
        <translation>记事本文件夹</translation>
    </message>
    <message>
        <source>TLI Items</source>
        <translation>顶层条目</translation>
    </message>
    <message>
        <source>Pop-Up Choices</source>
        <translation>下拉列表选项</translation>
    </message>
    <message>
        <source>Pop-Up Folders</source>
        <translation>下拉列表文件夹</translation>
    </message>
    <message>
        <source>Total Choices</source>
        <translation>选项总数</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Format Runs</source>
        <translation>格式区段</translation>
    </message>
    <message>
        <source>Touch-Ups</source>
        <translation>快速格式</translation>
    </message>
    <message>
        <source>Outline Label Sets</source>
        <translation>大纲编号方案</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>大纲编号</translation>
    </message>
    <message>
        <source>Filters &amp; Rules</source>
        <translation>筛选器和规则</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>筛选器</translation>
    </message>
    <message>
        <source>Filter Conditions</source>
        <translation>筛选条件</translation>
    </message>
    <message>
        <source>Folder Rules</source>
        <translation>文件夹规则</translation>
    </message>
    <message>
        <source>Global Rules</source>
        <translation>全局规则</translation>
    </message>
    <message>
        <source>Alarms &amp; Forms</source>
        <translation>提醒和表单</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>命名提醒</translation>
    </message>
    <message>
        <source>Item Alarms</source>
        <translation>条目提醒</translation>
    </message>
    <message>
        <source>Phone Forms</source>
        <translation>电话表单</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>书签</translation>
    </message>
    <message>
        <source>Item Dependencies</source>
        <translation>条目依赖关系</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>文件属性</translation>
    </message>
</context>
<context>
    <name>EcoImportLoader</name>
    <message>
        <source>No document</source>
        <translation>没有文档</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>导入已取消。</translation>
    </message>
    <message>
        <source>Could not persist imported alarms</source>
        <translation>无法保存导入的提醒</translation>
    </message>
    <message>
        <source>Could not write the imported data: %1</source>
        <translation>无法写入导入的数据: %1</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; is number %2 in the Ecco file, a number Larkspan documents keep for themselves; it was imported as folder %3, with its values and everything that names it.</source>
        <translation>文件夹 "%1" 在 Ecco 文件中的编号是 %2，而这个编号由 Larkspan 文档保留自用；已将其连同它的值以及引用它的一切作为文件夹 %3 导入。</translation>
    </message>
    <message>
        <source>Imported alarm %1</source>
        <translation>已导入提醒 %1</translation>
    </message>
    <message>
        <source>Item %1 references missing alarm %2; reference retained</source>
        <translation>条目 %1 引用了不存在的提醒 %2；已保留该引用</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has no valid event time; reference retained</source>
        <translation>条目 %1 的提醒 %2 没有有效的事件时间；已保留该引用</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has an invalid other-days time</source>
        <translation>条目 %1 的提醒 %2 的其他日期时间无效</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2.</source>
        <translation>筛选器 "%1": %2。</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2 condition(s) use a comparison value that cannot be represented (a date relative to today, or a numeric value); the value was left blank and needs to be re-entered.</source>
        <translation>筛选器 "%1": 有 %2 个条件使用了无法表示的比较值 (相对于今天的日期或数值)；该值已留空，需要重新输入。</translation>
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
        <translation>没有打开的文档。</translation>
    </message>
    <message>
        <source>To make a new document, choose %1</source>
        <translation>要新建文档，请选择 %1</translation>
    </message>
    <message>
        <source>To begin from one of the starter templates, choose %1</source>
        <translation>要从初始模板开始，请选择 %1</translation>
    </message>
    <message>
        <source>To open a document you have, choose %1</source>
        <translation>要打开已有的文档，请选择 %1</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Export as Markdown</source>
        <translation>导出为 Markdown</translation>
    </message>
    <message>
        <source>Markdown (*.md);;All Files (*)</source>
        <translation>Markdown (*.md);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Exported markdown to %1</source>
        <translation>已将 Markdown 导出到 %1</translation>
    </message>
    <message>
        <source>Markdown export failed</source>
        <translation>Markdown 导出失败</translation>
    </message>
    <message>
        <source>Export as iCalendar</source>
        <translation>导出为 iCalendar</translation>
    </message>
    <message>
        <source>iCalendar (*.ics);;All Files (*)</source>
        <translation>iCalendar (*.ics);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Exported calendar to %1</source>
        <translation>已将日历导出到 %1</translation>
    </message>
    <message>
        <source>iCalendar export failed</source>
        <translation>iCalendar 导出失败</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>未选定条目。</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>导出错误</translation>
    </message>
    <message>
        <source>Cannot open file for writing:
%1</source>
        <translation>无法打开文件进行写入:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>无法写入文件:
%1

同名的原有文件保持不变。</translation>
    </message>
    <message>
        <source>Exported %1 items to %2</source>
        <translation>已将 %1 个条目导出到 %2</translation>
    </message>
</context>
<context>
    <name>FilterLine</name>
    <message>
        <source>Contains</source>
        <translation>包含</translation>
    </message>
    <message>
        <source>Does Not Contain</source>
        <translation>不包含</translation>
    </message>
    <message>
        <source>Begins With</source>
        <translation>开头是</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>等于</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>不等于</translation>
    </message>
    <message>
        <source>Is Empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>Is Not Empty</source>
        <translation>不为空</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>大于</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>小于</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>条目文本</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(未知)</translation>
    </message>
    <message>
        <source>or </source>
        <translation>或 </translation>
    </message>
    <message>
        <source>and </source>
        <translation>并且 </translation>
    </message>
</context>
<context>
    <name>FormatCodes</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>General (%.7G)</source>
        <translation>常规 (%.7G)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>2 decimals</source>
        <translation>2 位小数</translation>
    </message>
    <message>
        <source>4 decimals</source>
        <translation>4 位小数</translation>
    </message>
    <message>
        <source>Thousands, integer</source>
        <translation>千位分隔，整数</translation>
    </message>
    <message>
        <source>Thousands, 2 dec</source>
        <translation>千位分隔，2 位小数</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Currency, integer</source>
        <translation>货币，整数</translation>
    </message>
    <message>
        <source>Percent, 1 dec</source>
        <translation>百分比，1 位小数</translation>
    </message>
    <message>
        <source>Percent, 2 dec</source>
        <translation>百分比，2 位小数</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>科学计数</translation>
    </message>
    <message>
        <source>Accounting (neg parens)</source>
        <translation>会计 (负数加括号)</translation>
    </message>
    <message>
        <source>Accounting, integer</source>
        <translation>会计，整数</translation>
    </message>
</context>
<context>
    <name>GoogleCalendarClient</name>
    <message>
        <source>Google OAuth Client ID is empty.</source>
        <translation>Google OAuth 客户端 ID 为空。</translation>
    </message>
    <message>
        <source>Google sent more than %1 pages of calendars; the list was not used.</source>
        <translation>Google 发送的日历超过 %1 页；未使用该列表。</translation>
    </message>
    <message>
        <source>Google Calendar sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Google 日历发送的事件超过 %1 页 (目前已有 %2 个)；未接收任何内容。请选择更短的日期范围。</translation>
    </message>
    <message>
        <source>Google Calendar sent the same page of events twice; nothing was taken.</source>
        <translation>Google 日历两次发送了同一页事件；未接收任何内容。</translation>
    </message>
    <message>
        <source>Google did not return an event id.</source>
        <translation>Google 没有返回事件 ID。</translation>
    </message>
    <message>
        <source>(No date)</source>
        <translation>(无日期)</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(无标题)</translation>
    </message>
</context>
<context>
    <name>ICloudCalDavClient</name>
    <message>
        <source>Apple ID is empty.</source>
        <translation>Apple ID 为空。</translation>
    </message>
    <message>
        <source>iCloud app-specific password is empty.</source>
        <translation>iCloud App 专用密码为空。</translation>
    </message>
    <message>
        <source>iCloud CalDAV server URL is invalid.</source>
        <translation>iCloud CalDAV 服务器 URL 无效。</translation>
    </message>
    <message>
        <source>iCloud CalDAV request timed out.</source>
        <translation>iCloud CalDAV 请求超时。</translation>
    </message>
    <message>
        <source>iCloud refused the login. Check the Apple ID and use an app-specific password (made at appleid.apple.com), not the account password.</source>
        <translation>iCloud 拒绝了登录。请检查 Apple ID，并使用 App 专用密码 (在 appleid.apple.com 生成)，而不是账户密码。</translation>
    </message>
    <message>
        <source>The server did not answer as a CalDAV server (HTTP %1).</source>
        <translation>服务器没有以 CalDAV 服务器的方式响应 (HTTP %1)。</translation>
    </message>
</context>
<context>
    <name>KwButtonsBar</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>KwCalendar</name>
    <message>
        <source>Select country for holiday display</source>
        <translation>选择显示节日的国家/地区</translation>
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
        <translation>第 %1 天，剩余 %2 %3 (%4%)</translation>
    </message>
    <message>
        <source>day</source>
        <translation>天</translation>
    </message>
    <message>
        <source>days</source>
        <translation>天</translation>
    </message>
    <message>
        <source>%1 week, %2 %3 left</source>
        <translation>第 %1 周，剩余 %2 %3</translation>
    </message>
    <message>
        <source>week</source>
        <translation>周</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>周</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>剩余 %1 %2</translation>
    </message>
    <message>
        <source>month</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>months</source>
        <translation>个月</translation>
    </message>
    <message>
        <source>Det</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>转到今天</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>日视图</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>周视图</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>月视图</translation>
    </message>
    <message>
        <source>Year View</source>
        <translation>年视图</translation>
    </message>
    <message>
        <source>No Sidebar</source>
        <translation>无侧栏</translation>
    </message>
    <message>
        <source>Three Months Busy Bar</source>
        <translation>三个月忙闲条</translation>
    </message>
    <message>
        <source>Day Busy Bar</source>
        <translation>日忙闲条</translation>
    </message>
    <message>
        <source>Week Busy Bar</source>
        <translation>周忙闲条</translation>
    </message>
    <message>
        <source>Month Busy Bar</source>
        <translation>月忙闲条</translation>
    </message>
    <message>
        <source>Detail &lt;-&gt; summary</source>
        <translation>详细 &lt;-&gt; 摘要</translation>
    </message>
    <message>
        <source>Go to month</source>
        <translation>转到月</translation>
    </message>
    <message>
        <source>Go to day</source>
        <translation>转到日</translation>
    </message>
    <message>
        <source>Go to week</source>
        <translation>转到周</translation>
    </message>
    <message>
        <source>Go to year</source>
        <translation>转到年</translation>
    </message>
    <message>
        <source>Go back a day</source>
        <translation>后退一天</translation>
    </message>
    <message>
        <source>Go to next day</source>
        <translation>转到下一天</translation>
    </message>
    <message>
        <source>Go back a week</source>
        <translation>后退一周</translation>
    </message>
    <message>
        <source>Go to next week</source>
        <translation>转到下一周</translation>
    </message>
    <message>
        <source>Go back a month</source>
        <translation>后退一个月</translation>
    </message>
    <message>
        <source>Go to next month</source>
        <translation>转到下个月</translation>
    </message>
    <message>
        <source>Go back a year</source>
        <translation>后退一年</translation>
    </message>
    <message>
        <source>Go to next year</source>
        <translation>转到下一年</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>转到今天</translation>
    </message>
    <message>
        <source>Three Months</source>
        <translation>三个月</translation>
    </message>
</context>
<context>
    <name>LarkCellEditor</name>
    <message>
        <source>Not a date: %1</source>
        <translation>不是日期: %1</translation>
    </message>
</context>
<context>
    <name>LarkCodes</name>
    <message>
        <source>Check</source>
        <translation>复选</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Pop-Up</source>
        <translation>下拉列表</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Multi-Select</source>
        <translation>多选</translation>
    </message>
    <message>
        <source>Back-Reference</source>
        <translation>反向引用</translation>
    </message>
    <message>
        <source>Linked Items</source>
        <translation>链接的条目</translation>
    </message>
    <message>
        <source>Computed Lookup</source>
        <translation>计算查找</translation>
    </message>
    <message>
        <source>Parent-Child</source>
        <translation>父子</translation>
    </message>
    <message>
        <source>Single Lookup</source>
        <translation>单一查找</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>每 %1 天</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>每 %1 周: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>每周: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>每 %1 个月</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>每 %1 个月 (按星期)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>每月 (按星期)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>每 %1 个月 (工作日)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>每月 (工作日)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>每 %1 年</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>提前 1 天</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>提前 2 天</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>提前 3 天</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>提前 5 天</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>提前 1 周</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>提前 2 周</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>提前 3 周</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>提前 30 天</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>提前 60 天</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>提前 90 天</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>提前 120 天</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>直到标记为完成</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>之后 1 天</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>之后 2 天</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>之后 3 天</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>之后 5 天</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>之后 1 周</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>之后 2 周</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>之后 3 周</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>之后 30 天</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>之后 60 天</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>之后 90 天</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>之后 120 天</translation>
    </message>
</context>
<context>
    <name>LarkDocument</name>
    <message>
        <source>The edit could not be saved: %1 was deleted or moved while it was open, so nothing more can be written to it. Use File &gt; Save As to keep the document with every change made so far.</source>
        <translation>无法保存编辑: %1 在打开期间被删除或移动，无法再写入。请使用 文件 &gt; 另存为 保存包含目前所有更改的文档。</translation>
    </message>
    <message>
        <source>The edit could not be saved: the disk that holds %1 is full. The file is as it was before the edit; make room on the disk and make the edit again.</source>
        <translation>无法保存编辑: 存放 %1 的磁盘已满。文件保持编辑之前的状态；请腾出磁盘空间后重新编辑。</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 已在另一个 Larkspan 中打开。在该程序打开它期间无法替换或删除它；请先在那里关闭。</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1 已在另一个 Larkspan (%2) 中打开。在该程序打开它期间无法替换或删除它；请先在那里关闭。</translation>
    </message>
    <message>
        <source>The document is not open.</source>
        <translation>文档未打开。</translation>
    </message>
    <message>
        <source>No target file was given.</source>
        <translation>未指定目标文件。</translation>
    </message>
    <message>
        <source>The target file is open as a document.</source>
        <translation>目标文件已作为文档打开。</translation>
    </message>
    <message>
        <source>The target is a folder.</source>
        <translation>目标是一个文件夹。</translation>
    </message>
    <message>
        <source>The target file is read-only.</source>
        <translation>目标文件是只读的。</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>%1 的副本</translation>
    </message>
    <message>
        <source>No file name was given for the new document.</source>
        <translation>未指定新文档的文件名。</translation>
    </message>
    <message>
        <source>A file named %1 already exists; a new document is never written over it.</source>
        <translation>名为 %1 的文件已存在；新文档绝不会覆盖它。</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>无法创建文件 %1。</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables and default content: %2</source>
        <translation>无法为新文件 %1 创建表和默认内容: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be written: %2</source>
        <translation>无法写入新文件 %1: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be put in place: %2</source>
        <translation>无法将新文件 %1 放到位: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables: %2</source>
        <translation>无法为新文件 %1 创建表: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be read back: %2</source>
        <translation>无法读回新文件 %1: %2</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>The related date was not added: the file did not say which number is free.</source>
        <translation>未添加相关日期: 文件没有给出可用的编号。</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>无法保存相关日期。</translation>
    </message>
    <message>
        <source>a table it needs cannot be read (%1)</source>
        <translation>无法读取它所需的一个表 (%1)</translation>
    </message>
    <message>
        <source>an item has no usable number and none is free to give it</source>
        <translation>有一个条目没有可用的编号，也没有空闲编号可分配给它</translation>
    </message>
    <message>
        <source>its items cannot be put back into one outline</source>
        <translation>它的条目无法重新组成一个大纲</translation>
    </message>
    <message>
        <source>it is damaged beyond what the repair of its items mends (%1)</source>
        <translation>它的损坏程度超出了条目修复所能修补的范围 (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written (%1)</source>
        <translation>无法写入它的修复结果 (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written</source>
        <translation>无法写入它的修复结果</translation>
    </message>
    <message>
        <source>The file had damaged item links. They were repaired; every item was kept.</source>
        <translation>文件中有损坏的条目链接。已修复；所有条目都已保留。</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>文件 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a document file.</source>
        <translation>%1 是文件夹，不是文档文件。</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot be a document.</source>
        <translation>%1 不是普通文件，因此不能作为文档。</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>无法读取文件 %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is empty; it holds no Larkspan document.</source>
        <translation>文件 %1 是空的；其中没有 Larkspan 文档。</translation>
    </message>
    <message>
        <source>The file %1 is not a Larkspan document.</source>
        <translation>文件 %1 不是 Larkspan 文档。</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is shorter than the database it holds (it was probably cut off while being copied or saved).</source>
        <translation>文件 %1 已损坏: 它比其中包含的数据库短 (可能是在复制或保存时被截断)。</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2</source>
        <translation>文件 %1 已损坏: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>无法打开文件 %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is an empty database; it holds no Larkspan document.</source>
        <translation>文件 %1 是空数据库；其中没有 Larkspan 文档。</translation>
    </message>
    <message>
        <source>The file %1 is a database of another program, not a Larkspan document.</source>
        <translation>文件 %1 是其他程序的数据库，不是 Larkspan 文档。</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It was opened read-only.</source>
        <translation>%1 已在另一个 Larkspan 中打开。已以只读方式打开。</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It was opened read-only.</source>
        <translation>%1 已在另一个 Larkspan (%2) 中打开。已以只读方式打开。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its folder is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing in that folder. Copy the file together with its journal to a folder you can write to and open it there.</source>
        <translation>无法打开文件 %1: 它所在的文件夹是只读的，而一次崩溃在它旁边留下了日志文件 (%2)，其中保存着最后的更改，不在该文件夹中写入就无法读取。请将文件连同日志文件复制到可写的文件夹，在那里打开。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: it is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing beside the file. Make the file writable and open it again.</source>
        <translation>无法打开文件 %1: 它是只读的，而一次崩溃在它旁边留下了日志文件 (%2)，其中保存着最后的更改，不在文件旁写入就无法读取。请将文件设为可写后重新打开。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened for reading.</source>
        <translation>无法打开文件 %1 进行读取。</translation>
    </message>
    <message>
        <source>The file %1 was written by an older Larkspan and must be brought up to date, which a read-only file cannot be. Open a copy of it that can be written.</source>
        <translation>文件 %1 由旧版 Larkspan 写入，必须先升级，而只读文件无法升级。请打开它的一个可写副本。</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>无法打开文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 cannot be brought up to date: %2</source>
        <translation>无法升级文件 %1: %2</translation>
    </message>
    <message>
        <source>The file refused the changes of a script: %1</source>
        <translation>文件拒绝了脚本所做的更改: %1</translation>
    </message>
    <message>
        <source>The document is not open for changes.</source>
        <translation>文档未以可修改方式打开。</translation>
    </message>
    <message>
        <source>The change was not made.</source>
        <translation>未进行更改。</translation>
    </message>
    <message>
        <source>The document file refused the change.</source>
        <translation>文档文件拒绝了更改。</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update.</source>
        <translation>无法保存链接条目的更新。</translation>
    </message>
</context>
<context>
    <name>LarkFileWindow</name>
    <message>
        <source>the file refused the change</source>
        <translation>文件拒绝了更改</translation>
    </message>
    <message>
        <source>the document is not open</source>
        <translation>文档未打开</translation>
    </message>
    <message>
        <source>Could not save the notepads: %1</source>
        <translation>无法保存记事本: %1</translation>
    </message>
    <message>
        <source>Could not save the view settings: the file refused the change</source>
        <translation>无法保存视图设置: 文件拒绝了更改</translation>
    </message>
</context>
<context>
    <name>LarkFolderTree</name>
    <message>
        <source>Delete Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Delete folder &quot;%1&quot;?</source>
        <translation>要删除文件夹 "%1" 吗?</translation>
    </message>
    <message>
        <source>Find Folder</source>
        <translation>查找文件夹</translation>
    </message>
    <message>
        <source>Folder not found.</source>
        <translation>未找到文件夹。</translation>
    </message>
    <message>
        <source>Reached end of folder list.
Continue from beginning?</source>
        <translation>已到达文件夹列表末尾。
要从头继续吗?</translation>
    </message>
</context>
<context>
    <name>LarkFormView</name>
    <message>
        <source>Form</source>
        <translation>表单</translation>
    </message>
    <message>
        <source>Form - %1</source>
        <translation>表单 - %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>姓名 (姓, 名)</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>条目文本</translation>
    </message>
    <message>
        <source>No folder values for this item.</source>
        <translation>此条目没有文件夹值。</translation>
    </message>
    <message>
        <source>The change could not be saved; the form shows the value from before.</source>
        <translation>无法保存更改；表单显示的是之前的值。</translation>
    </message>
</context>
<context>
    <name>LarkGridCore</name>
    <message>
        <source>Item</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>所属文件夹</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>甘特图</translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation>子文件夹</translation>
    </message>
    <message>
        <source>Subfolders of %1</source>
        <translation>%1 的子文件夹</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>此视图是只读的。</translation>
    </message>
    <message>
        <source>The item is locked.</source>
        <translation>该条目已锁定。</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>已筛选</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Hilite</source>
        <translation>突出显示</translation>
    </message>
</context>
<context>
    <name>LarkLogPane</name>
    <message>
        <source>Timestamps</source>
        <translation>时间戳</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>自动滚动</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [已截断: 共 %L1 个字符]</translation>
    </message>
</context>
<context>
    <name>LarkModel</name>
    <message>
        <source>[deleted]</source>
        <translation>[已删除]</translation>
    </message>
</context>
<context>
    <name>LarkNotesView</name>
    <message>
        <source>The notes could not be saved; the pane shows them as they were.</source>
        <translation>无法保存笔记；窗格中显示的是原来的内容。</translation>
    </message>
    <message>
        <source>(no selection)</source>
        <translation>(未选择)</translation>
    </message>
</context>
<context>
    <name>LarkOutlineView</name>
    <message>
        <source>Hilite</source>
        <translation>突出显示</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
</context>
<context>
    <name>LarkSpellScan</name>
    <message>
        <source>The dictionary could not be loaded, so spell check cannot run.</source>
        <translation>无法加载词典，因此无法进行拼写检查。</translation>
    </message>
</context>
<context>
    <name>LarkTextEditImpl</name>
    <message>
        <source>Make Link Plain Text</source>
        <translation>将链接转为纯文本</translation>
    </message>
</context>
<context>
    <name>LarkViewPanel</name>
    <message>
        <source>Could not delete the items. No items were deleted.</source>
        <translation>无法删除条目。未删除任何条目。</translation>
    </message>
    <message>
        <source>Could not remove items from the folder. No items were changed.</source>
        <translation>无法从文件夹中移除条目。未更改任何条目。</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>No match, search from start?</source>
        <translation>没有匹配项，要从头搜索吗?</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>未找到匹配项。</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Could not change the folder value. Nothing was changed.</source>
        <translation>无法更改文件夹值。未做任何更改。</translation>
    </message>
    <message>
        <source>The appointment could not be added; the document is unchanged.</source>
        <translation>无法添加约会；文档未更改。</translation>
    </message>
    <message>
        <source>Edit Appointment</source>
        <translation>编辑约会</translation>
    </message>
    <message>
        <source>The appointment could not be changed; the document is unchanged.</source>
        <translation>无法更改约会；文档未更改。</translation>
    </message>
    <message>
        <source>The tickler options could not be changed; the document is unchanged.</source>
        <translation>无法更改待办选项；文档未更改。</translation>
    </message>
    <message>
        <source>The dated items could not be added; the document is unchanged.</source>
        <translation>无法添加带日期的条目；文档未更改。</translation>
    </message>
    <message>
        <source>The dates could not be moved; the document is unchanged.</source>
        <translation>无法移动日期；文档未更改。</translation>
    </message>
    <message numerus="yes">
        <source>Some dates could not be moved; %n item(s) have the new date.</source>
        <translation>
            <numerusform>部分日期无法移动；%n 个条目已是新日期。</numerusform>
        </translation>
    </message>
    <message>
        <source>The appointment could not be moved; the document is unchanged.</source>
        <translation>无法移动约会；文档未更改。</translation>
    </message>
    <message>
        <source>The calendar&apos;s column order could not be saved.</source>
        <translation>无法保存日历的列顺序。</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <source>Delete selected items from the current view, or delete them from the whole file?</source>
        <translation>要从当前视图中删除选定的条目，还是从整个文件中删除?</translation>
    </message>
    <message>
        <source>Delete this item from the current view, or delete it from the whole file?</source>
        <translation>要从当前视图中删除此条目，还是从整个文件中删除?</translation>
    </message>
    <message>
        <source>From Calendar and Date Folder</source>
        <translation>从日历和日期文件夹中</translation>
    </message>
    <message>
        <source>From Folder: &quot;%1&quot;</source>
        <translation>从文件夹中: "%1"</translation>
    </message>
    <message>
        <source>Delete entirely from file (all Views)</source>
        <translation>从文件中彻底删除 (所有视图)</translation>
    </message>
    <message>
        <source>Remove From Folder</source>
        <translation>从文件夹移除</translation>
    </message>
    <message>
        <source>Delete selected PhoneBook records entirely from file (all Views)?</source>
        <translation>要从文件中彻底删除选定的电话簿记录吗 (所有视图)?</translation>
    </message>
    <message>
        <source>Delete selected items entirely from file (all Views)?</source>
        <translation>要从文件中彻底删除选定的条目吗 (所有视图)?</translation>
    </message>
    <message>
        <source>Delete Items entirely from file (all Views)?</source>
        <translation>要从文件中彻底删除这些条目吗 (所有视图)?</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>移动条目</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>无法移动条目。未做任何更改。</translation>
    </message>
    <message>
        <source>Could not save the order of the folders.</source>
        <translation>无法保存文件夹的顺序。</translation>
    </message>
    <message>
        <source>Save edit</source>
        <translation>保存编辑</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved value was kept. Please retry.</source>
        <translation>无法保存编辑。已保留之前保存的值。请重试。</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved text and images were kept. Please retry.</source>
        <translation>无法保存编辑。已保留之前保存的文本和图像。请重试。</translation>
    </message>
    <message>
        <source>&amp;Assign Folders</source>
        <translation>分配文件夹(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit Folders</source>
        <translation>编辑文件夹(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Find Folder...</source>
        <translation>查找文件夹(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>Folder &amp;Type</source>
        <translation>文件夹类型(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>格式(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>属性(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Transfer Folder Values...</source>
        <translation>转移文件夹值(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>删除文件夹(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>分配(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Add Item to Folder...</source>
        <translation>将条目添加到文件夹(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove Item from Folder...</source>
        <translation>从文件夹移除条目(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;View Item&apos;s Folders</source>
        <translation>查看条目的文件夹(&amp;V)</translation>
    </message>
    <message>
        <source>Add Folder to &amp;Notepad</source>
        <translation>将文件夹添加到记事本(&amp;N)</translation>
    </message>
    <message>
        <source>Add Folders to &amp;View</source>
        <translation>将文件夹添加到视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Show Folder Columns</source>
        <translation>显示文件夹列(&amp;S)</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(空白)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(无值)</translation>
    </message>
    <message>
        <source>Folder Format</source>
        <translation>文件夹格式</translation>
    </message>
    <message>
        <source>Could not save the folder&apos;s format. The previous format was kept.</source>
        <translation>无法保存文件夹的格式。已保留之前的格式。</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>文件夹 %1</translation>
    </message>
    <message>
        <source>(no folders assigned)</source>
        <translation>(未分配文件夹)</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>添加到文件夹</translation>
    </message>
    <message>
        <source>Remove from Folder</source>
        <translation>从文件夹移除</translation>
    </message>
    <message>
        <source>View Item&apos;s Folders</source>
        <translation>查看条目的文件夹</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>Item text:</source>
        <translation>条目文本:</translation>
    </message>
    <message>
        <source>Parent %1:</source>
        <translation>父级 %1:</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>文件夹:</translation>
    </message>
    <message>
        <source>Could not save the item&apos;s folders. Nothing was changed. Please retry.</source>
        <translation>无法保存条目的文件夹。未做任何更改。请重试。</translation>
    </message>
    <message>
        <source>Insert item</source>
        <translation>插入条目</translation>
    </message>
    <message>
        <source>Could not insert the item. Nothing was changed.</source>
        <translation>无法插入条目。未做任何更改。</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>缩进</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>取消缩进</translation>
    </message>
    <message>
        <source>Could not indent the items. Nothing was changed.</source>
        <translation>无法缩进条目。未做任何更改。</translation>
    </message>
    <message>
        <source>Could not outdent the items. Nothing was changed.</source>
        <translation>无法取消条目的缩进。未做任何更改。</translation>
    </message>
    <message>
        <source>Linked item</source>
        <translation>链接的条目</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update. Please retry the edit.</source>
        <translation>无法保存链接条目的更新。请重新编辑。</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 个条目</translation>
    </message>
    <message>
        <source>Phone / Time Log</source>
        <translation>通话 / 时间日志</translation>
    </message>
    <message>
        <source>The date could not be saved; the document is unchanged.</source>
        <translation>无法保存日期；文档未更改。</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>无法启动:
%1</translation>
    </message>
    <message>
        <source>Gantt Bar Dates</source>
        <translation>甘特条日期</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>开始:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>Could not save the dates. The previously saved dates were kept.</source>
        <translation>无法保存日期。已保留之前保存的日期。</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>无法保存折叠状态。条目按原样显示。</translation>
    </message>
</context>
<context>
    <name>LuaRuleEngine</name>
    <message>
        <source>The scripts of %1 may run until it is closed; the answer could not be remembered because the settings file cannot be written.</source>
        <translation>%1 的脚本可以运行到它关闭为止；由于无法写入设置文件，未能记住此回答。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Alarm — %1</source>
        <translation>提醒 — %1</translation>
    </message>
    <message>
        <source>Larkspan Alarm</source>
        <translation>Larkspan 提醒</translation>
    </message>
    <message>
        <source>(untitled item)</source>
        <translation>(无标题条目)</translation>
    </message>
    <message>
        <source>%1 (%2 min before)</source>
        <translation>%1 (提前 %2 分钟)</translation>
    </message>
    <message>
        <source>%1 (%2 min after)</source>
        <translation>%1 (之后 %2 分钟)</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>新列</translation>
    </message>
    <message>
        <source>This document has no &quot;New Columns&quot; folder, under which new columns are made. No column was made.</source>
        <translation>此文档没有用于创建新列的 "新列" 文件夹。未创建任何列。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>New Database...</source>
        <translation>新建数据库...</translation>
    </message>
    <message>
        <source>Manage Templates...</source>
        <translation>管理模板...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Could not save the alarm. Existing alarms were preserved.</source>
        <translation>无法保存提醒。已保留现有的提醒。</translation>
    </message>
    <message>
        <source>Manage Named Alarms</source>
        <translation>管理命名提醒</translation>
    </message>
    <message>
        <source>Named Alarms:</source>
        <translation>命名提醒:</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>新提醒</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>命名提醒</translation>
    </message>
    <message>
        <source>Could not save named alarms. Existing templates were preserved.</source>
        <translation>无法保存命名提醒。已保留现有的模板。</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>提醒</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written. Its alarms ring, but that they have rung is kept only until Larkspan closes.</source>
        <translation>无法写入 "%1"。它的提醒会响，但已响过的记录只保留到 Larkspan 关闭为止。</translation>
    </message>
    <message>
        <source>Alarm - Confirm Launch</source>
        <translation>提醒 - 确认启动</translation>
    </message>
    <message>
        <source>Launch &quot;%1&quot;?

The document names this program. Launch it only if you trust the document.</source>
        <translation>要启动 "%1" 吗?

此程序是由文档指定的。只有在您信任该文档时才启动它。</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Could not save the snoozed alarm.</source>
        <translation>无法保存稍后提醒。</translation>
    </message>
    <message>
        <source>Recurring Notes</source>
        <translation>重复笔记</translation>
    </message>
    <message>
        <source>Backup failed - could not complete checkpoint</source>
        <translation>备份失败 - 无法完成检查点</translation>
    </message>
    <message>
        <source>Backup checkpoint created</source>
        <translation>已创建备份检查点</translation>
    </message>
    <message>
        <source>Backup disabled - no checkpoint created</source>
        <translation>备份已禁用 - 未创建检查点</translation>
    </message>
    <message>
        <source>Auto-backup: %1 created, %2 failed</source>
        <translation>自动备份: 已创建 %1 个，失败 %2 个</translation>
    </message>
    <message>
        <source>Auto-backup: %1 checkpoint(s) created</source>
        <translation>自动备份: 已创建 %1 个检查点</translation>
    </message>
    <message>
        <source>Auto-backup: no checkpoints created</source>
        <translation>自动备份: 未创建检查点</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>No active file is open.</source>
        <translation>没有打开的活动文件。</translation>
    </message>
    <message>
        <source>The backup folder could not be found.</source>
        <translation>找不到备份文件夹。</translation>
    </message>
    <message>
        <source>The folder change could not be saved; the folders are as they were.</source>
        <translation>无法保存文件夹更改；文件夹保持原样。</translation>
    </message>
    <message>
        <source>File bookmark %1 could not be saved; the document was not changed.</source>
        <translation>无法保存文件书签 %1；文档未更改。</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>未选定条目</translation>
    </message>
    <message>
        <source>File bookmark %1 set → %2</source>
        <translation>已设置文件书签 %1 → %2</translation>
    </message>
    <message>
        <source>File bookmark %1 is not set</source>
        <translation>未设置文件书签 %1</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists</source>
        <translation>加了书签的条目已不存在</translation>
    </message>
    <message>
        <source>Global bookmark %1 set → %2</source>
        <translation>已设置全局书签 %1 → %2</translation>
    </message>
    <message>
        <source>Global bookmark %1 is not set</source>
        <translation>未设置全局书签 %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>无法打开文件: %1</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists in %1</source>
        <translation>加了书签的条目在 %1 中已不存在</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>书签 %1</translation>
    </message>
    <message>
        <source>GID %1</source>
        <translation>GID %1</translation>
    </message>
    <message>
        <source>Change File Bookmark Name</source>
        <translation>更改文件书签名称</translation>
    </message>
    <message>
        <source>&amp;File Bookmarks:</source>
        <translation>文件书签(&amp;F):</translation>
    </message>
    <message>
        <source>File bookmark %1 renamed</source>
        <translation>文件书签 %1 已重命名</translation>
    </message>
    <message>
        <source>Change Global Bookmark Name</source>
        <translation>更改全局书签名称</translation>
    </message>
    <message>
        <source>&amp;Global Bookmarks:</source>
        <translation>全局书签(&amp;G):</translation>
    </message>
    <message>
        <source>Bookmark %1 renamed</source>
        <translation>书签 %1 已重命名</translation>
    </message>
    <message>
        <source>Global bookmarks could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>无法将全局书签保存到 %1；它们在 Larkspan 关闭前有效。</translation>
    </message>
    <message>
        <source>(appointment)</source>
        <translation>(约会)</translation>
    </message>
    <message>
        <source>Natural Date</source>
        <translation>自然语言日期</translation>
    </message>
    <message>
        <source>The appointment could not be added to the document.</source>
        <translation>无法将约会添加到文档中。</translation>
    </message>
    <message>
        <source>The item could not be added; the document is unchanged.</source>
        <translation>无法添加条目；文档未更改。</translation>
    </message>
    <message>
        <source>Select an item or appointment first</source>
        <translation>请先选择条目或约会</translation>
    </message>
    <message>
        <source>Related date added</source>
        <translation>已添加相关日期</translation>
    </message>
    <message>
        <source>Calendar Sync</source>
        <translation>日历同步</translation>
    </message>
    <message>
        <source>The document was closed during the calendar sync. Nothing was imported.</source>
        <translation>日历同步期间文档被关闭。未导入任何内容。</translation>
    </message>
    <message>
        <source>Reading calendar events... %1 read</source>
        <translation>正在读取日历事件... 已读取 %1 个</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>没有打开的文件</translation>
    </message>
    <message>
        <source>Upload and two-way sync are currently available for Google Calendar only.</source>
        <translation>上传和双向同步目前仅适用于 Google 日历。</translation>
    </message>
    <message>
        <source>Google Calendar Sync</source>
        <translation>Google 日历同步</translation>
    </message>
    <message>
        <source>The selected Google calendar is read-only. Choose Download or a writable calendar.</source>
        <translation>选定的 Google 日历是只读的。请选择下载或可写的日历。</translation>
    </message>
    <message>
        <source>Apple iCloud Calendar</source>
        <translation>Apple iCloud 日历</translation>
    </message>
    <message>
        <source>iCloud credentials are required for scheduled Calendar sync.</source>
        <translation>定时日历同步需要 iCloud 凭据。</translation>
    </message>
    <message>
        <source>Could not connect to iCloud Calendar:

%1</source>
        <translation>无法连接到 iCloud 日历:

%1</translation>
    </message>
    <message>
        <source>iCloud CalDAV login succeeded. Event import will be added through the CalDAV calendar discovery path.</source>
        <translation>iCloud CalDAV 登录成功。事件导入将通过 CalDAV 日历发现路径加入。</translation>
    </message>
    <message>
        <source>iCloud Calendar login succeeded</source>
        <translation>iCloud 日历登录成功</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in.

Sign in again in the browser?</source>
        <translation>%1 不再接受已保存的登录信息。

要在浏览器中重新登录吗?</translation>
    </message>
    <message>
        <source>Reading calendar events...</source>
        <translation>正在读取日历事件...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Office 365 Calendar</source>
        <translation>Office 365 日历</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for scheduled Calendar sync.</source>
        <translation>定时日历同步需要 Office 365 应用程序/客户端 ID。</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for Calendar sync.</source>
        <translation>日历同步需要 Office 365 应用程序/客户端 ID。</translation>
    </message>
    <message>
        <source>Connecting to Office 365 Calendar...</source>
        <translation>正在连接 Office 365 日历...</translation>
    </message>
    <message>
        <source>Could not connect to Office 365 Calendar:

%1</source>
        <translation>无法连接到 Office 365 日历:

%1</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Nothing was imported.</source>
        <translation>日历同步已取消。未导入任何内容。</translation>
    </message>
    <message>
        <source>Could not read Office 365 Calendar events:

%1</source>
        <translation>无法读取 Office 365 日历事件:

%1</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google 日历</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for scheduled Calendar sync.</source>
        <translation>定时日历同步需要 Google OAuth 客户端 ID。</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for Calendar sync.</source>
        <translation>日历同步需要 Google OAuth 客户端 ID。</translation>
    </message>
    <message>
        <source>Connecting to Google Calendar...</source>
        <translation>正在连接 Google 日历...</translation>
    </message>
    <message>
        <source>Could not connect to Google Calendar:

%1</source>
        <translation>无法连接到 Google 日历:

%1</translation>
    </message>
    <message>
        <source>Could not read Google Calendar events:

%1</source>
        <translation>无法读取 Google 日历事件:

%1</translation>
    </message>
    <message>
        <source>Uploading Larkspan appointments to Google Calendar...</source>
        <translation>正在将 Larkspan 约会上传到 Google 日历...</translation>
    </message>
    <message>
        <source>Uploading appointments to Google Calendar...</source>
        <translation>正在将约会上传到 Google 日历...</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Appointments sent before the Cancel stay on Google Calendar; nothing was imported.</source>
        <translation>日历同步已取消。取消之前发送的约会仍保留在 Google 日历中；未导入任何内容。</translation>
    </message>
    <message>
        <source>Could not write Google Calendar events:

%1</source>
        <translation>无法写入 Google 日历事件:

%1</translation>
    </message>
    <message>
        <source>

If this account was connected before upload support was added, open OAuth Logins and reconnect Google Calendar so Larkspan can request write permission.</source>
        <translation>

如果此账户是在支持上传之前连接的，请打开 OAuth 登录并重新连接 Google 日历，以便 Larkspan 请求写入权限。</translation>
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
        <translation>已将 %1 个事件与 Larkspan 约会同步。

已下载: %2
已导入: %3
本地已更新: %4
跳过下载: %5
新上传: %6
在 Google 上更新: %7
跳过上传: %8</translation>
    </message>
    <message>
        <source>

Changed on both sides, left as they were (%1):</source>
        <translation>

双方都有更改，保持原样 (%1):</translation>
    </message>
    <message>
        <source>
- and %1 more</source>
        <translation>
- 另有 %1 个</translation>
    </message>
    <message>
        <source>

A sync log was written to the logs folder.</source>
        <translation>

同步日志已写入 logs 文件夹。</translation>
    </message>
    <message>
        <source>Calendar sync complete</source>
        <translation>日历同步完成</translation>
    </message>
    <message>
        <source>Clear Calendar Sync Links</source>
        <translation>清除日历同步链接</translation>
    </message>
    <message>
        <source>This keeps your appointments but removes stored provider/calendar/event links from synced calendar items in the active file.

After this, a future upload may create new provider events instead of updating old ones.

Continue?</source>
        <translation>这会保留您的约会，但会从当前文件中已同步的日历条目上移除保存的服务提供商/日历/事件链接。

此后再上传时，可能会在服务提供商处创建新事件，而不是更新旧事件。

要继续吗?</translation>
    </message>
    <message>
        <source>Cleared calendar sync links from %1 item(s).</source>
        <translation>已从 %1 个条目中清除日历同步链接。</translation>
    </message>
    <message>
        <source>Read-only mode — editing is disabled</source>
        <translation>只读模式 — 已禁用编辑</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>有受影响的条目已锁定 — 请先解锁</translation>
    </message>
    <message>
        <source>Calendar Login Settings</source>
        <translation>日历登录设置</translation>
    </message>
    <message>
        <source>Could not save the calendar login settings: %1

The values you entered stay in effect until Larkspan is closed.</source>
        <translation>无法保存日历登录设置: %1

您输入的值在 Larkspan 关闭前保持有效。</translation>
    </message>
    <message>
        <source>Calendar login settings saved</source>
        <translation>已保存日历登录设置</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>标题(&amp;H):</translation>
    </message>
    <message>
        <source>Date &amp;Formats</source>
        <translation>日期格式(&amp;F)</translation>
    </message>
    <message>
        <source>Number &amp;Formats</source>
        <translation>数字格式(&amp;F)</translation>
    </message>
    <message>
        <source>Drop Down &amp;Values</source>
        <translation>下拉值(&amp;V)</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(空白)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(无值)</translation>
    </message>
    <message>
        <source>The column change could not be saved; nothing was changed.</source>
        <translation>无法保存列的更改；未做任何更改。</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>列宽</translation>
    </message>
    <message>
        <source>Item width (pixels, 0 = auto-fill):</source>
        <translation>条目宽度 (像素，0 = 自动填充):</translation>
    </message>
    <message>
        <source>Width (pixels):</source>
        <translation>宽度 (像素):</translation>
    </message>
    <message>
        <source>The CSV import could not be saved. No changes were made.</source>
        <translation>无法保存 CSV 导入。未做任何更改。</translation>
    </message>
    <message>
        <source>No file open — open or create a file first</source>
        <translation>没有打开的文件 — 请先打开或创建文件</translation>
    </message>
    <message>
        <source>Import CSV / Text File</source>
        <translation>导入 CSV / 文本文件</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.txt *.tsv);;All Files (*)</source>
        <translation>CSV 文件 (*.csv *.txt *.tsv);;所有文件 (*)</translation>
    </message>
    <message>
        <source>No data to import</source>
        <translation>没有要导入的数据</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Imported %1 items with %2 columns from %3</source>
        <translation>已从 %3 导入 %1 个条目，共 %2 列</translation>
    </message>
    <message>
        <source>Persistent &amp;Sort</source>
        <translation>持续排序(&amp;S)</translation>
    </message>
    <message>
        <source>Sort &amp;None</source>
        <translation>不排序(&amp;N)</translation>
    </message>
    <message>
        <source>Sort &amp;Up</source>
        <translation>升序排序(&amp;U)</translation>
    </message>
    <message>
        <source>Sort &amp;Down</source>
        <translation>降序排序(&amp;D)</translation>
    </message>
    <message>
        <source>Cannot import the file:
%1

The file is empty or unavailable — it may be locked, still being written, or open in another program.</source>
        <translation>无法导入文件:
%1

文件为空或不可用 — 它可能被锁定、仍在写入，或在其他程序中打开。</translation>
    </message>
    <message>
        <source>Cannot replace the existing target file:
%1

Close any open copy of the file and try again.</source>
        <translation>无法替换现有的目标文件:
%1

请关闭该文件所有打开的副本后重试。</translation>
    </message>
    <message>
        <source>Reading imported file...</source>
        <translation>正在读取导入的文件...</translation>
    </message>
    <message>
        <source>Cannot open the file:
%1

It is locked by another program. Please close the file in Ecco Pro (or wherever it is open) and try again.</source>
        <translation>无法打开文件:
%1

它被另一个程序锁定。请在 Ecco Pro (或打开它的其他程序) 中关闭该文件后重试。</translation>
    </message>
    <message>
        <source>Failed to parse file:
%1</source>
        <translation>解析文件失败:
%1</translation>
    </message>
    <message>
        <source>Importing data into Larkspan...</source>
        <translation>正在将数据导入 Larkspan...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>导入已取消；未做任何更改。</translation>
    </message>
    <message>
        <source>Failed to create file:
%1

Check that this folder is writable and that the target file is not already open.</source>
        <translation>创建文件失败:
%1

请检查此文件夹是否可写，以及目标文件是否已经打开。</translation>
    </message>
    <message>
        <source>Import failed:
%1</source>
        <translation>导入失败:
%1</translation>
    </message>
    <message>
        <source>Refreshing imported views...</source>
        <translation>正在刷新导入的视图...</translation>
    </message>
    <message>
        <source>The imported file %1 cannot be opened: %2</source>
        <translation>无法打开导入的文件 %1: %2</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>导入完成</translation>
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
        <translation>已从 %1 导入:
  %2 个文件夹
  %3 个条目
  %4 个文件夹值
  %5 个记事本
  %6 个筛选器
  %7 条文件夹规则
  %8 个电话表单
  %9 个快速格式
  %10 个命名提醒
  %11 个格式区段
  %12 个警告

已保存到 %13
导入日志: %14</translation>
    </message>
    <message>
        <source>could not write log</source>
        <translation>无法写入日志</translation>
    </message>
    <message>
        <source>This .eco file uses an older password format that Larkspan cannot verify yet.</source>
        <translation>此 .eco 文件使用的是 Larkspan 目前还无法验证的旧密码格式。</translation>
    </message>
    <message>
        <source>Please Enter Password for this File</source>
        <translation>请输入此文件的密码</translation>
    </message>
    <message>
        <source>This file has a password. To use this file, please enter the password and press OK.</source>
        <translation>此文件设有密码。要使用此文件，请输入密码并按“确定”。</translation>
    </message>
    <message>
        <source>That is the wrong password. Passwords are case sensitive.</source>
        <translation>密码错误。密码区分大小写。</translation>
    </message>
    <message>
        <source>The correct password was not provided.</source>
        <translation>未提供正确的密码。</translation>
    </message>
    <message>
        <source>%1 already exists.

Do you want to delete the existing file and re-import from the .eco file?</source>
        <translation>%1 已存在。

要删除现有文件并从 .eco 文件重新导入吗?</translation>
    </message>
    <message>
        <source>Cannot create a pre-import backup for:
%1

The existing file was not changed.</source>
        <translation>无法为以下文件创建导入前备份:
%1

现有文件未更改。</translation>
    </message>
    <message>
        <source>Cannot create the target file because the folder does not exist:
%1</source>
        <translation>文件夹不存在，无法创建目标文件:
%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>该路径的文件已经打开</translation>
    </message>
    <message>
        <source>Open Read-only</source>
        <translation>以只读方式打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
要替换它吗?</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>未选定条目。</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>无法启动邮件程序。</translation>
    </message>
    <message>
        <source>File moved or deleted</source>
        <translation>文件已被移动或删除</translation>
    </message>
    <message>
        <source>%1 was deleted or moved while it was open, so nothing more can be written to it; the document is now read-only.

Everything it held, with every change made so far, is still here. Save it under a name of your choice now?</source>
        <translation>%1 在打开期间被删除或移动，无法再写入；文档现在是只读的。

它包含的全部内容以及目前所做的所有更改都还在。现在要用您选择的名称保存吗?</translation>
    </message>
    <message>
        <source>  [missing]</source>
        <translation>  [缺失]</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>筛选器</translation>
    </message>
    <message>
        <source>Could not save the filters. The saved filters were not changed.</source>
        <translation>无法保存筛选器。已保存的筛选器未更改。</translation>
    </message>
    <message>
        <source>Manage Filters</source>
        <translation>管理筛选器</translation>
    </message>
    <message>
        <source>Saved Filters:</source>
        <translation>已保存的筛选器:</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>筛选器 %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>未找到文本。</translation>
    </message>
    <message>
        <source>Could not save the folder properties. Nothing was changed.</source>
        <translation>无法保存文件夹属性。未做任何更改。</translation>
    </message>
    <message>
        <source>Folder Properties</source>
        <translation>文件夹属性</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Delete Folder from all Views and Columns,
and remove all Item assignments?</source>
        <translation>要从所有视图和列中删除该文件夹，
并移除所有条目分配吗?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns,
and remove all Item assignments?</source>
        <translation>要从所有视图和列中删除这 %1 个文件夹，
并移除所有条目分配吗?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns?</source>
        <translation>要从所有视图和列中删除这 %1 个文件夹吗?</translation>
    </message>
    <message>
        <source>Delete Folders</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Could not save the formatting. The previously saved formatting was kept.</source>
        <translation>无法保存格式。已保留之前保存的格式。</translation>
    </message>
    <message>
        <source>More Fonts...</source>
        <translation>更多字体...</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>其他颜色...</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>New Name: %1</source>
        <translation>新联系人: %1</translation>
    </message>
    <message>
        <source>Gantt Column Properties</source>
        <translation>甘特图列属性</translation>
    </message>
    <message>
        <source>Could not save the custom holidays: %1</source>
        <translation>无法保存自定义节日: %1</translation>
    </message>
    <message>
        <source>%1 custom holidays saved</source>
        <translation>已保存 %1 个自定义节日</translation>
    </message>
    <message>
        <source>Split Item</source>
        <translation>拆分条目</translation>
    </message>
    <message>
        <source>Join Items</source>
        <translation>合并条目</translation>
    </message>
    <message>
        <source>Item Information — GID %1</source>
        <translation>条目信息 — GID %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Add File to Launch Menu</source>
        <translation>将文件添加到启动菜单</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Added to Launch menu: %1</source>
        <translation>已添加到启动菜单: %1</translation>
    </message>
    <message>
        <source>Manage Launch Menu</source>
        <translation>管理启动菜单</translation>
    </message>
    <message>
        <source>Launchable Tools</source>
        <translation>可启动的工具</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message>
        <source>Imported %1 launch tools from registry</source>
        <translation>已从注册表导入 %1 个启动工具</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>Run this program named in the document?

%1</source>
        <translation>要运行文档中指定的此程序吗?

%1</translation>
    </message>
    <message>
        <source>Launched: %1</source>
        <translation>已启动: %1</translation>
    </message>
    <message>
        <source>Cannot launch: %1</source>
        <translation>无法启动: %1</translation>
    </message>
    <message>
        <source>Select an item first</source>
        <translation>请先选择条目</translation>
    </message>
    <message>
        <source>The item&apos;s text could not be changed; it was kept as it was.</source>
        <translation>无法更改条目的文本；已保持原样。</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>无法启动:
%1</translation>
    </message>
    <message>
        <source>Add File as Item</source>
        <translation>将文件添加为条目</translation>
    </message>
    <message>
        <source>Added file item: %1</source>
        <translation>已添加文件条目: %1</translation>
    </message>
    <message>
        <source>Could not add file item: %1</source>
        <translation>无法添加文件条目: %1</translation>
    </message>
    <message>
        <source>The phone forms could not be saved; nothing was changed.</source>
        <translation>无法保存电话表单；未做任何更改。</translation>
    </message>
    <message>
        <source>Script Log</source>
        <translation>脚本日志</translation>
    </message>
    <message>
        <source>Script Workspace</source>
        <translation>脚本工作区</translation>
    </message>
    <message>
        <source>Could not create the lookup column. Nothing was changed.</source>
        <translation>无法创建查找列。未做任何更改。</translation>
    </message>
    <message>
        <source>New Lookup Column</source>
        <translation>新建查找列</translation>
    </message>
    <message>
        <source>Pre-compact backup checkpoint created.</source>
        <translation>已创建压缩前的备份检查点。</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>VACUUM completed successfully.</source>
        <translation>VACUUM 已成功完成。</translation>
    </message>
    <message>
        <source>VACUUM failed: %1</source>
        <translation>VACUUM 失败: %1</translation>
    </message>
    <message>
        <source>REINDEX completed successfully.</source>
        <translation>REINDEX 已成功完成。</translation>
    </message>
    <message>
        <source>REINDEX failed: %1</source>
        <translation>REINDEX 失败: %1</translation>
    </message>
    <message>
        <source>New size: %1 KB</source>
        <translation>新大小: %1 KB</translation>
    </message>
    <message>
        <source>Select Database to Recover</source>
        <translation>选择要恢复的数据库</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>无法打开文件: %1</translation>
    </message>
    <message>
        <source>Save Recovered Data As</source>
        <translation>将恢复的数据另存为</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All Files (*.*)</source>
        <translation>SQL 文件 (*.sql);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Recovery complete. Data saved to:
%1</source>
        <translation>恢复完成。数据已保存到:
%1</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>恢复失败: %1</translation>
    </message>
    <message>
        <source>Dump Database</source>
        <translation>转储数据库</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>没有打开的数据库。</translation>
    </message>
    <message>
        <source>Select Output Folder for CSV Export</source>
        <translation>选择 CSV 导出的输出文件夹</translation>
    </message>
    <message>
        <source>Failed to query table list: %1</source>
        <translation>查询表列表失败: %1</translation>
    </message>
    <message>
        <source>Exported %1 tables (%2 total rows) to:
%3</source>
        <translation>已将 %1 个表 (共 %2 行) 导出到:
%3</translation>
    </message>
    <message>
        <source>Errors:
</source>
        <translation>错误:
</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>归档</translation>
    </message>
    <message>
        <source>No items match the archive criteria.</source>
        <translation>没有符合归档条件的条目。</translation>
    </message>
    <message>
        <source>%1 item(s) will be archived.
Proceed?</source>
        <translation>将归档 %1 个条目。
要继续吗?</translation>
    </message>
    <message>
        <source>Archiving items...</source>
        <translation>正在归档条目...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Archive failed — nothing was archived and nothing was deleted.
%1</source>
        <translation>归档失败 — 未归档也未删除任何内容。
%1</translation>
    </message>
    <message>
        <source>Could not create archive file:
%1</source>
        <translation>无法创建归档文件:
%1</translation>
    </message>
    <message>
        <source>Could not create the archive schema in:
%1</source>
        <translation>无法在以下文件中创建归档结构:
%1</translation>
    </message>
    <message>
        <source>A write to the archive file failed:
%1</source>
        <translation>写入归档文件失败:
%1</translation>
    </message>
    <message>
        <source>Archive completed, but the items could not be deleted from this file. Nothing was deleted.</source>
        <translation>归档已完成，但无法从此文件中删除这些条目。未删除任何内容。</translation>
    </message>
    <message>
        <source>Archived %1 item(s) to:
%2</source>
        <translation>已将 %1 个条目归档到:
%2</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>打乱</translation>
    </message>
    <message>
        <source>Scramble failed — nothing was changed.
%1</source>
        <translation>打乱失败 — 未做任何更改。
%1</translation>
    </message>
    <message>
        <source>Scrambled %1 item(s) and %2 column value(s)</source>
        <translation>已打乱 %1 个条目和 %2 个列值</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>此视图是只读的。</translation>
    </message>
    <message>
        <source>Could not move the dates. The file was not changed.</source>
        <translation>无法移动日期。文件未更改。</translation>
    </message>
    <message>
        <source>No dates on the selected item(s) to move</source>
        <translation>选定的条目上没有可移动的日期</translation>
    </message>
    <message>
        <source>Moved %1 date(s) by %2 days</source>
        <translation>已将 %1 个日期移动 %2 天</translation>
    </message>
    <message>
        <source>Could not move any dates (%1 value(s) unreadable)</source>
        <translation>无法移动任何日期 (%1 个值无法读取)</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>移动条目</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>无法移动条目。未做任何更改。</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>新建记事本</translation>
    </message>
    <message>
        <source>The folder of the new notepad could not be created. No notepad was added.</source>
        <translation>无法创建新记事本的文件夹。未添加记事本。</translation>
    </message>
    <message>
        <source>Manage Named Notepads</source>
        <translation>管理命名记事本</translation>
    </message>
    <message>
        <source>Edit/Create Named Notepads</source>
        <translation>编辑/创建命名记事本</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>无法删除</translation>
    </message>
    <message>
        <source>%1 is a system notepad and cannot be deleted.

To stop showing it, use Edit and uncheck &quot;Visible&quot;.</source>
        <translation>%1 是系统记事本，不能删除。

如果不想显示它，请使用“编辑”并取消勾选 "可见"。</translation>
    </message>
    <message>
        <source>%1 is currently open through View &gt; Add View to Window.

Remove that added view before deleting the notepad.</source>
        <translation>%1 当前通过 视图 &gt; 向窗口添加视图 打开。

删除该记事本之前，请先移除那个添加的视图。</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be renamed.</source>
        <translation>无法重命名文件夹 "%1"。</translation>
    </message>
    <message>
        <source>Copy Notepad</source>
        <translation>复制记事本</translation>
    </message>
    <message>
        <source>The destination file must be open.
Please open &quot;%1&quot; first, then try again.</source>
        <translation>目标文件必须处于打开状态。
请先打开 "%1"，然后重试。</translation>
    </message>
    <message>
        <source>The notepads could not be copied. No changes were saved.</source>
        <translation>无法复制记事本。未保存任何更改。</translation>
    </message>
    <message>
        <source>Choose Notepad Folders</source>
        <translation>选择记事本文件夹</translation>
    </message>
    <message>
        <source>Remove Folder...</source>
        <translation>移除文件夹...</translation>
    </message>
    <message>
        <source>Remove Folder from this View

Items will remain assigned</source>
        <translation>从此视图中移除文件夹

条目的分配将保留</translation>
    </message>
    <message>
        <source>Options could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>无法将选项保存到 %1；它们在 Larkspan 关闭前有效。</translation>
    </message>
    <message>
        <source>The dialog alerts could not be restored: %1 cannot be written.</source>
        <translation>无法恢复对话框提示: 无法写入 %1。</translation>
    </message>
    <message>
        <source>All dialog alerts restored</source>
        <translation>已恢复所有对话框提示</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>翻译</translation>
    </message>
    <message>
        <source>Language changed. Larkspan will now close.
Please reopen to apply the new language.</source>
        <translation>语言已更改。Larkspan 现在将关闭。
请重新打开以应用新语言。</translation>
    </message>
    <message>
        <source>Export &amp;FreeMind (.mm)...</source>
        <translation>导出 FreeMind (.mm)(&amp;F)...</translation>
    </message>
    <message>
        <source>Import Free&amp;Mind (.mm)...</source>
        <translation>导入 FreeMind (.mm)(&amp;M)...</translation>
    </message>
    <message>
        <source>New Label Set</source>
        <translation>新编号方案</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>第 %1 级</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>大纲编号</translation>
    </message>
    <message>
        <source>Could not save outline label sets.</source>
        <translation>无法保存大纲编号方案。</translation>
    </message>
    <message>
        <source> [System]</source>
        <translation> [系统]</translation>
    </message>
    <message>
        <source>Manage Outline Labels</source>
        <translation>管理大纲编号</translation>
    </message>
    <message>
        <source>Outline Label Sets:</source>
        <translation>大纲编号方案:</translation>
    </message>
    <message>
        <source>The notepad could not be saved; nothing was changed.</source>
        <translation>无法保存记事本；未做任何更改。</translation>
    </message>
    <message>
        <source>Could not save the label mark. The item was left as it was.</source>
        <translation>无法保存编号标记。条目保持原样。</translation>
    </message>
    <message>
        <source>Outline Styles — %1</source>
        <translation>大纲样式 — %1</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>大纲样式</translation>
    </message>
    <message>
        <source>Could not save outline styles.</source>
        <translation>无法保存大纲样式。</translation>
    </message>
    <message>
        <source>Clipboard is empty</source>
        <translation>剪贴板为空</translation>
    </message>
    <message>
        <source>The search options could not be saved.</source>
        <translation>无法保存搜索选项。</translation>
    </message>
    <message>
        <source>No document open</source>
        <translation>没有打开的文档</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>无法保存选项。</translation>
    </message>
    <message>
        <source>Select folder(s), then press Add &gt;&gt;:</source>
        <translation>选择文件夹，然后按 添加 &gt;&gt;:</translation>
    </message>
    <message>
        <source>Fields in Form:</source>
        <translation>表单中的字段:</translation>
    </message>
    <message>
        <source>Form Name:</source>
        <translation>表单名称:</translation>
    </message>
    <message>
        <source>Untitled Form</source>
        <translation>无标题表单</translation>
    </message>
    <message>
        <source>New Phone Form</source>
        <translation>新建电话表单</translation>
    </message>
    <message>
        <source>Manage Phone Forms</source>
        <translation>管理电话表单</translation>
    </message>
    <message>
        <source>Edit/Create Phone Forms</source>
        <translation>编辑/创建电话表单</translation>
    </message>
    <message>
        <source>View Phone Form (read-only)</source>
        <translation>查看电话表单 (只读)</translation>
    </message>
    <message>
        <source>Edit Phone Form</source>
        <translation>编辑电话表单</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Could not save the page sizes to %1. The changes stay until Larkspan closes.</source>
        <translation>无法将页面大小保存到 %1。更改在 Larkspan 关闭前有效。</translation>
    </message>
    <message>
        <source>Manage Page Setups</source>
        <translation>管理页面设置</translation>
    </message>
    <message>
        <source>Page Setups</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>New Page Setup</source>
        <translation>新建页面设置</translation>
    </message>
    <message>
        <source>Cannot store the keyboard shortcuts in %1</source>
        <translation>无法将键盘快捷键保存到 %1</translation>
    </message>
    <message>
        <source>Sort Items</source>
        <translation>条目排序</translation>
    </message>
    <message>
        <source>Could not sort the items. The outline was not changed.</source>
        <translation>无法对条目排序。大纲未更改。</translation>
    </message>
    <message>
        <source>Checking spelling…</source>
        <translation>正在检查拼写…</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>拼写检查</translation>
    </message>
    <message>
        <source>Could not save the word in the user dictionary; it is known until Larkspan closes.</source>
        <translation>无法将该单词保存到用户词典；在 Larkspan 关闭前它被视为已知单词。</translation>
    </message>
    <message>
        <source>Could not replace the word. Nothing was changed.</source>
        <translation>无法替换该单词。未做任何更改。</translation>
    </message>
    <message>
        <source>Create Synchronized Copy</source>
        <translation>创建同步副本</translation>
    </message>
    <message>
        <source>Larkspan Database (*.lkb);;All Files (*)</source>
        <translation>Larkspan 数据库 (*.lkb);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Failed to copy database to:
%1</source>
        <translation>无法将数据库复制到:
%1</translation>
    </message>
    <message>
        <source>Synchronized copy created: %1</source>
        <translation>已创建同步副本: %1</translation>
    </message>
    <message>
        <source>Locate Sync Partner</source>
        <translation>找到同步伙伴</translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>导出更改</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>无法写入文件:
%1</translation>
    </message>
    <message>
        <source>Exported %1 changes to %2</source>
        <translation>已将 %1 项更改导出到 %2</translation>
    </message>
    <message>
        <source>Import Changes</source>
        <translation>导入更改</translation>
    </message>
    <message>
        <source>Cannot read file:
%1</source>
        <translation>无法读取文件:
%1</translation>
    </message>
    <message>
        <source>No changes to import.</source>
        <translation>没有要导入的更改。</translation>
    </message>
    <message>
        <source>This changeset is not a valid Larkspan sync delta:

%1</source>
        <translation>此更改集不是有效的 Larkspan 同步差异:

%1</translation>
    </message>
    <message>
        <source>Apply changes from:
%1

</source>
        <translation>应用来自以下文件的更改:
%1

</translation>
    </message>
    <message>
        <source>This changeset adds or changes %1 script rule(s).

</source>
        <translation>此更改集会添加或更改 %1 条脚本规则。

</translation>
    </message>
    <message>
        <source>This will modify your database. Continue?</source>
        <translation>这将修改您的数据库。要继续吗?</translation>
    </message>
    <message>
        <source>Applying changes...</source>
        <translation>正在应用更改...</translation>
    </message>
    <message>
        <source>Changes imported from %1</source>
        <translation>已从 %1 导入更改</translation>
    </message>
    <message>
        <source>Time Logged</source>
        <translation>已记录时间</translation>
    </message>
    <message>
        <source>The item no longer exists; the time was not logged.</source>
        <translation>该条目已不存在；未记录时间。</translation>
    </message>
    <message>
        <source>Could not log the time. The file was not changed.</source>
        <translation>无法记录时间。文件未更改。</translation>
    </message>
    <message>
        <source>Logged %1 hours to item</source>
        <translation>已为条目记录 %1 小时</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>视图中的全部条目</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>仅选定的条目</translation>
    </message>
    <message>
        <source>Items matching filter</source>
        <translation>符合筛选器的条目</translation>
    </message>
    <message>
        <source>Could not add the totals item. The file was not changed.</source>
        <translation>无法添加合计条目。文件未更改。</translation>
    </message>
    <message>
        <source>Time Expense Billing</source>
        <translation>时间费用计费</translation>
    </message>
    <message>
        <source>Both items and their sub-items have been found with expense amounts.

In such cases only the parent item&apos;s expense amount will be used.</source>
        <translation>发现条目及其子条目都有费用金额。

这种情况下只使用父条目的费用金额。</translation>
    </message>
    <message>
        <source>Some items have both Expense Amounts and Billable Hours.

Both amounts are included in the totals.</source>
        <translation>有些条目同时具有费用金额和计费小时数。

两者都计入合计。</translation>
    </message>
    <message>
        <source>Time &amp; Expenses: %1 items, Time: $%2, Expenses: $%3, Total: $%4</source>
        <translation>时间和费用: %1 个条目，时间: $%2，费用: $%3，合计: $%4</translation>
    </message>
    <message>
        <source>No &quot;Phone / Time Log&quot; folder found</source>
        <translation>未找到 "通话 / 时间日志" 文件夹</translation>
    </message>
    <message>
        <source>Showing %1 Phone / Time Log entries (%2 to %3)</source>
        <translation>显示 %1 条通话 / 时间日志记录 (%2 至 %3)</translation>
    </message>
    <message>
        <source>No Phone / Time Log entries for %1 to %2 — notepad ready for new entries</source>
        <translation>%1 至 %2 没有通话 / 时间日志记录 — 记事本已可输入新记录</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>View all items</source>
        <translation>查看全部条目</translation>
    </message>
    <message>
        <source>New Touch Up</source>
        <translation>新建快速格式</translation>
    </message>
    <message>
        <source>Touch Ups</source>
        <translation>快速格式</translation>
    </message>
    <message>
        <source>Could not save touch-ups. Existing touch-ups were preserved.</source>
        <translation>无法保存快速格式。已保留现有的快速格式。</translation>
    </message>
    <message>
        <source>Manage Text Touch Ups</source>
        <translation>管理文本快速格式</translation>
    </message>
    <message>
        <source>Text Touch Ups:</source>
        <translation>文本快速格式:</translation>
    </message>
    <message>
        <source>Could not transfer the values. Nothing was changed.</source>
        <translation>无法转移值。未做任何更改。</translation>
    </message>
    <message>
        <source>Transfer Column Values</source>
        <translation>转移列值</translation>
    </message>
    <message>
        <source>Transfer Folder Values</source>
        <translation>转移文件夹值</translation>
    </message>
    <message>
        <source>Larkspan Properties...</source>
        <translation>Larkspan 属性...</translation>
    </message>
    <message>
        <source>Larkspan Options...</source>
        <translation>Larkspan 选项...</translation>
    </message>
    <message>
        <source>Show/Hide Larkspan</source>
        <translation>显示/隐藏 Larkspan</translation>
    </message>
    <message>
        <source>Exit Larkspan</source>
        <translation>退出 Larkspan</translation>
    </message>
    <message>
        <source>The file is open read-only</source>
        <translation>文件以只读方式打开</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>正在打开 %1...</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1 %2%</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Larkspan could not open this file:
%1

%2

Your original file was not changed.</source>
        <translation>Larkspan 无法打开此文件:
%1

%2

您的原始文件未更改。</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(无标题)</translation>
    </message>
    <message>
        <source>Clipboard does not contain OPML data</source>
        <translation>剪贴板中没有 OPML 数据</translation>
    </message>
    <message>
        <source>Could not parse OPML data</source>
        <translation>无法解析 OPML 数据</translation>
    </message>
    <message>
        <source>No OPML items found</source>
        <translation>未找到 OPML 条目</translation>
    </message>
    <message>
        <source>Scramble Database</source>
        <translation>打乱数据库</translation>
    </message>
    <message>
        <source>This will irreversibly replace ALL item text
with random characters. This cannot be undone.

Type YES to confirm:</source>
        <translation>这将以随机字符不可逆地替换所有条目文本。
此操作无法撤销。

请输入 YES 确认:</translation>
    </message>
</context>
<context>
    <name>MainWindowScriptHost</name>
    <message>
        <source>&lt;b&gt;This document contains %1 active script(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scripts in this file can run automatically and have access to your data and (if enabled in Tools &amp;gt; Options &amp;gt; Scripting) can launch external programs.&lt;br&gt;&lt;br&gt;Only open files from sources you trust.&lt;br&gt;&lt;br&gt;&lt;i&gt;File:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Allow the scripts of this document to run?</source>
        <translation>&lt;b&gt;此文档包含 %1 个有效脚本。&lt;/b&gt;&lt;br&gt;&lt;br&gt;此文件中的脚本可以自动运行，能够访问您的数据，并且 (如果在 工具 &amp;gt; 选项 &amp;gt; 脚本 中启用) 可以启动外部程序。&lt;br&gt;&lt;br&gt;请只打开来源可信的文件。&lt;br&gt;&lt;br&gt;&lt;i&gt;文件:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;允许运行此文档的脚本吗?</translation>
    </message>
    <message>
        <source>Document contains scripts</source>
        <translation>文档包含脚本</translation>
    </message>
</context>
<context>
    <name>MaintenanceDialogs</name>
    <message>
        <source>File:</source>
        <translation>文件:</translation>
    </message>
</context>
<context>
    <name>OAuthCalendarClientBase</name>
    <message>
        <source>%1 address %2 must use https.</source>
        <translation>%1 地址 %2 必须使用 https。</translation>
    </message>
    <message>
        <source>%1 OAuth state check failed.</source>
        <translation>%1 OAuth 状态检查失败。</translation>
    </message>
    <message>
        <source>%1 did not return an authorization code.</source>
        <translation>%1 没有返回授权码。</translation>
    </message>
    <message>
        <source>Timed out waiting for %1 OAuth.</source>
        <translation>等待 %1 OAuth 超时。</translation>
    </message>
    <message>
        <source>No %1 refresh token is stored.</source>
        <translation>没有保存 %1 刷新令牌。</translation>
    </message>
    <message>
        <source>Could not start local OAuth listener: %1</source>
        <translation>无法启动本地 OAuth 监听程序: %1</translation>
    </message>
    <message>
        <source>Could not open the system browser for %1 OAuth.</source>
        <translation>无法为 %1 OAuth 打开系统浏览器。</translation>
    </message>
    <message>
        <source>%1 did not return an access token.</source>
        <translation>%1 没有返回访问令牌。</translation>
    </message>
    <message>
        <source>The calendar sync was cancelled.</source>
        <translation>日历同步已取消。</translation>
    </message>
    <message>
        <source>%1 request timed out.</source>
        <translation>%1 请求超时。</translation>
    </message>
    <message>
        <source>%1 refused the stored sign-in (%2). Sign in again.</source>
        <translation>%1 拒绝了保存的登录信息 (%2)。请重新登录。</translation>
    </message>
    <message>
        <source>%1 refused the sign-in (%2). Sign in again.</source>
        <translation>%1 拒绝了登录 (%2)。请重新登录。</translation>
    </message>
    <message>
        <source>%1 is busy; trying again in %2 s (%3 of %4)...</source>
        <translation>%1 繁忙；%2 秒后重试 (第 %3 次，共 %4 次)...</translation>
    </message>
    <message>
        <source>%1 is busy and still refused after %2 tries: %3</source>
        <translation>%1 繁忙，尝试 %2 次后仍被拒绝: %3</translation>
    </message>
    <message>
        <source>%1 returned an invalid JSON response.</source>
        <translation>%1 返回了无效的 JSON 响应。</translation>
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
        <translation>Office 365 应用程序/客户端 ID 为空。</translation>
    </message>
    <message>
        <source>Office 365 sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Office 365 发送的事件超过 %1 页 (目前已有 %2 个)；未接收任何内容。请选择更短的日期范围。</translation>
    </message>
    <message>
        <source>Office 365 pointed the next page of events to another address; nothing was taken.</source>
        <translation>Office 365 将事件的下一页指向了另一个地址；未接收任何内容。</translation>
    </message>
    <message>
        <source>Office 365 sent the same page of events twice; nothing was taken.</source>
        <translation>Office 365 两次发送了同一页事件；未接收任何内容。</translation>
    </message>
</context>
<context>
    <name>OutlineCommands</name>
    <message>
        <source>Exported to %1</source>
        <translation>已导出到 %1</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Imported %1 items from %2</source>
        <translation>已从 %2 导入 %1 个条目</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>The imported items could not be saved. No changes were made.</source>
        <translation>无法保存导入的条目。未做任何更改。</translation>
    </message>
    <message>
        <source>Export as OPML</source>
        <translation>导出为 OPML</translation>
    </message>
    <message>
        <source>OPML (*.opml);;All Files (*)</source>
        <translation>OPML (*.opml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Import OPML</source>
        <translation>导入 OPML</translation>
    </message>
    <message>
        <source>Import failed — invalid OPML file</source>
        <translation>导入失败 — OPML 文件无效</translation>
    </message>
    <message>
        <source>Export as FreeMind</source>
        <translation>导出为 FreeMind</translation>
    </message>
    <message>
        <source>FreeMind (*.mm);;All Files (*)</source>
        <translation>FreeMind (*.mm);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Import FreeMind</source>
        <translation>导入 FreeMind</translation>
    </message>
    <message>
        <source>Import failed — invalid .mm file</source>
        <translation>导入失败 — .mm 文件无效</translation>
    </message>
</context>
<context>
    <name>PhonebookPanel</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>搜索(&amp;S):</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>搜索选项</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>新建...</translation>
    </message>
    <message>
        <source>&amp;Query...</source>
        <translation>查询(&amp;Q)...</translation>
    </message>
    <message>
        <source>Un-Query</source>
        <translation>取消查询</translation>
    </message>
    <message>
        <source>Dial Phone</source>
        <translation>拨打电话</translation>
    </message>
    <message>
        <source>The phone book&apos;s check marks could not be repaired: the file refused the change.</source>
        <translation>无法修复电话簿的复选标记: 文件拒绝了更改。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>No more matches for &quot;%1&quot;.</source>
        <translation>没有更多与 "%1" 匹配的结果。</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;.</source>
        <translation>未找到与 "%1" 匹配的结果。</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>无法保存折叠状态。条目按原样显示。</translation>
    </message>
    <message>
        <source>The document has no phone book folder for a new contact.</source>
        <translation>此文档没有可存放新联系人的电话簿文件夹。</translation>
    </message>
    <message>
        <source>A new contact could not be added: the file refused the change.</source>
        <translation>无法添加新联系人: 文件拒绝了更改。</translation>
    </message>
</context>
<context>
    <name>PrintDocumentBuilder</name>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>无法写入 PDF 文件 %1。</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>已导出 PDF: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>无法打印到 %1。</translation>
    </message>
    <message>
        <source>Printed %1 items to %2</source>
        <translation>已将 %1 个条目打印到 %2</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>导出 PDF...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>导出 PDF</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>无法写入 PDF 文件 %1。</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>已导出 PDF: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>PhoneBook Search</source>
        <translation>电话簿搜索</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>搜索范围</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>任一字段</translation>
    </message>
    <message>
        <source>Search Last Name and...</source>
        <translation>搜索姓以及...</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>名</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>笔记</translation>
    </message>
    <message>
        <source>Prompt for Search Fields</source>
        <translation>提示选择搜索字段</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>开头是</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>包含</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>任一字段</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Totals calculated on %1
%2</source>
        <translation>合计计算于 %1
%2</translation>
    </message>
    <message>
        <source>Total Hourly Expenses: $%1</source>
        <translation>按小时计费用合计: $%1</translation>
    </message>
    <message>
        <source>Total Other Expenses: $%1</source>
        <translation>其他费用合计: $%1</translation>
    </message>
    <message>
        <source>Total Expenses: $%1</source>
        <translation>费用合计: $%1</translation>
    </message>
    <message>
        <source>Calculated Expenses</source>
        <translation>计算的费用</translation>
    </message>
    <message>
        <source>Total &amp;Hourly Expenses:</source>
        <translation>按小时计费用合计(&amp;H):</translation>
    </message>
    <message>
        <source>Total &amp;Other Expenses:</source>
        <translation>其他费用合计(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Total Expenses:</source>
        <translation>费用合计(&amp;T):</translation>
    </message>
    <message>
        <source>Items counted:</source>
        <translation>计入的条目:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>完成(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>设置时间费用计费</translation>
    </message>
    <message>
        <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:
  - Enter them directly in this view;
  - Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;
  - Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>Larkspan 现在将向此文件添加一个“时间和费用”视图。

您可以通过以下方式输入费用:
  - 直接在此视图中输入；
  - 或者，在“工具”菜单的“用表单添加新条目”命令中选择 "费用"；
  - 或者，选中任一通话日志或约会，然后在“工具”菜单中选择“用表单查看条目”命令，为其指定按小时计的费用。</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>文件夹 %1</translation>
    </message>
    <message>
        <source>Edit Touch Up — %1</source>
        <translation>编辑快速格式 — %1</translation>
    </message>
    <message>
        <source>  Cannot prepare query: %1</source>
        <translation>  无法准备查询: %1</translation>
    </message>
    <message>
        <source>The phone book could not be put in name order: the file refused the change.</source>
        <translation>无法将电话簿按姓名排序: 文件拒绝了更改。</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>Unicode Block:</source>
        <translation>Unicode 区块:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>字符:</translation>
    </message>
    <message>
        <source>Double-click to add</source>
        <translation>双击添加</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <source>Folder %1</source>
        <translation>文件夹 %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Cannot create output file: %1</source>
        <translation>无法创建输出文件: %1</translation>
    </message>
    <message>
        <source>Failed to read schema: %1</source>
        <translation>读取结构失败: %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>无法写入 %1</translation>
    </message>
    <message>
        <source>Cannot query table %1: %2</source>
        <translation>无法查询表 %1: %2</translation>
    </message>
    <message>
        <source>[BLOB %1 bytes]</source>
        <translation>[BLOB %1 字节]</translation>
    </message>
</context>
<context>
    <name>RuleListEditor</name>
    <message>
        <source>On Column Change</source>
        <translation>列更改时</translation>
    </message>
    <message>
        <source>On Item Change</source>
        <translation>条目更改时</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>On File Open</source>
        <translation>打开文件时</translation>
    </message>
    <message>
        <source>On File Close</source>
        <translation>关闭文件时</translation>
    </message>
    <message>
        <source>Auto-Assign</source>
        <translation>自动分配</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>触发条件:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>结果:</translation>
    </message>
    <message>
        <source>Test Rule</source>
        <translation>测试规则</translation>
    </message>
    <message>
        <source>Visual Editor...</source>
        <translation>可视化编辑器...</translation>
    </message>
    <message>
        <source>(empty script)</source>
        <translation>(空脚本)</translation>
    </message>
    <message>
        <source>(no document)</source>
        <translation>(无文档)</translation>
    </message>
</context>
<context>
    <name>Scramble</name>
    <message>
        <source>The document is not open.</source>
        <translation>文档未打开。</translation>
    </message>
</context>
<context>
    <name>ScriptApi</name>
    <message>
        <source>this document</source>
        <translation>此文档</translation>
    </message>
    <message>
        <source>A script of %1 wants to open this link:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Open it?</source>
        <translation>%1 中的一个脚本想要打开此链接:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;要打开吗?</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>打开链接</translation>
    </message>
    <message>
        <source>A script of %1 wants to start the program:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Start it?</source>
        <translation>%1 中的一个脚本想要启动此程序:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;要启动吗?</translation>
    </message>
    <message>
        <source>Start program</source>
        <translation>启动程序</translation>
    </message>
</context>
<context>
    <name>ScriptHost</name>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [已截断: 共 %L1 个字符]</translation>
    </message>
    <message>
        <source>… [cut: %L1 lines in all]</source>
        <translation>… [已截断: 共 %L1 行]</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>The system keyring did not answer in time.</source>
        <translation>系统密钥环未及时响应。</translation>
    </message>
</context>
<context>
    <name>Synchronize</name>
    <message>
        <source>Cannot prepare sync query:
%1</source>
        <translation>无法准备同步查询:
%1</translation>
    </message>
    <message>
        <source>The column name %1 of %2 is not a plain name.</source>
        <translation>%2 的列名 %1 不是普通名称。</translation>
    </message>
    <message>
        <source>Cannot attach partner database:
%1</source>
        <translation>无法附加同步伙伴的数据库:
%1</translation>
    </message>
    <message>
        <source>Changeset contains a blocked SQL command.</source>
        <translation>更改集包含被禁止的 SQL 命令。</translation>
    </message>
    <message>
        <source>Changeset contains an unsupported SQL statement.</source>
        <translation>更改集包含不受支持的 SQL 语句。</translation>
    </message>
    <message>
        <source>Unterminated quoted string.</source>
        <translation>带引号的字符串没有结束。</translation>
    </message>
    <message>
        <source>SQL changeset has trailing text without a semicolon.</source>
        <translation>SQL 更改集末尾有不带分号的文本。</translation>
    </message>
    <message>
        <source>Changeset does not contain a transaction.</source>
        <translation>更改集不包含事务。</translation>
    </message>
    <message>
        <source>Changeset must start with BEGIN TRANSACTION.</source>
        <translation>更改集必须以 BEGIN TRANSACTION 开头。</translation>
    </message>
    <message>
        <source>Changeset must end with COMMIT.</source>
        <translation>更改集必须以 COMMIT 结尾。</translation>
    </message>
    <message>
        <source>Changeset references an unsupported table: %1</source>
        <translation>更改集引用了不受支持的表: %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>导入已取消；未做任何更改。</translation>
    </message>
    <message>
        <source>Error applying changes:
%1</source>
        <translation>应用更改时出错:
%1</translation>
    </message>
    <message>
        <source>The document cannot be written.</source>
        <translation>无法写入文档。</translation>
    </message>
    <message>
        <source>The changed file could not be read as a document.</source>
        <translation>无法将更改后的文件读取为文档。</translation>
    </message>
    <message>
        <source>The changes were refused: they would break the outline (an item&apos;s level or links would not fit the items around it). Nothing was changed.</source>
        <translation>更改被拒绝: 它们会破坏大纲 (某个条目的层级或链接与周围的条目不符)。未做任何更改。</translation>
    </message>
</context>
    <context>
        <name>AlternativeCalendars</name>
        <message>
            <source>Tishrei</source>
            <translation>提斯利月</translation>
        </message>
        <message>
            <source>Cheshvan</source>
            <translation>玛西班月</translation>
        </message>
        <message>
            <source>Kislev</source>
            <translation>基斯流月</translation>
        </message>
        <message>
            <source>Tevet</source>
            <translation>提别月</translation>
        </message>
        <message>
            <source>Shevat</source>
            <translation>细罢特月</translation>
        </message>
        <message>
            <source>Adar</source>
            <translation>亚达月</translation>
        </message>
        <message>
            <source>Adar I</source>
            <translation>亚达一月</translation>
        </message>
        <message>
            <source>Adar II</source>
            <translation>亚达二月</translation>
        </message>
        <message>
            <source>Nisan</source>
            <translation>尼散月</translation>
        </message>
        <message>
            <source>Iyar</source>
            <translation>以珥月</translation>
        </message>
        <message>
            <source>Sivan</source>
            <translation>西弯月</translation>
        </message>
        <message>
            <source>Tammuz</source>
            <translation>搭模斯月</translation>
        </message>
        <message>
            <source>Av</source>
            <translation>埃波月</translation>
        </message>
        <message>
            <source>Elul</source>
            <translation>以禄月</translation>
        </message>
        <message>
            <source>Muharram</source>
            <translation>穆哈兰姆月</translation>
        </message>
        <message>
            <source>Safar</source>
            <translation>色法尔月</translation>
        </message>
        <message>
            <source>Rabi al-Awwal</source>
            <translation>赖比尔·敖外鲁月</translation>
        </message>
        <message>
            <source>Rabi al-Thani</source>
            <translation>赖比尔·阿赫尔月</translation>
        </message>
        <message>
            <source>Jumada al-Ula</source>
            <translation>主马达·敖外鲁月</translation>
        </message>
        <message>
            <source>Jumada al-Thani</source>
            <translation>主马达·阿赫尔月</translation>
        </message>
        <message>
            <source>Rajab</source>
            <translation>赖哲卜月</translation>
        </message>
        <message>
            <source>Sha&apos;ban</source>
            <translation>舍尔邦月</translation>
        </message>
        <message>
            <source>Ramadan</source>
            <translation>赖买丹月</translation>
        </message>
        <message>
            <source>Shawwal</source>
            <translation>闪瓦鲁月</translation>
        </message>
        <message>
            <source>Dhu al-Qi&apos;dah</source>
            <translation>都尔喀尔德月</translation>
        </message>
        <message>
            <source>Dhu al-Hijjah</source>
            <translation>都尔黑哲月</translation>
        </message>
    </context>
    <context>
        <name>DialogOptions</name>
        <message>
            <source>public</source>
            <translation>法定</translation>
        </message>
        <message>
            <source>bank</source>
            <translation>银行假日</translation>
        </message>
        <message>
            <source>observance</source>
            <translation>纪念日</translation>
        </message>
        <message>
            <source>christian</source>
            <translation>基督教</translation>
        </message>
        <message>
            <source>orthodox</source>
            <translation>东正教</translation>
        </message>
        <message>
            <source>jewish</source>
            <translation>犹太教</translation>
        </message>
        <message>
            <source>islamic</source>
            <translation>伊斯兰教</translation>
        </message>
        <message>
            <source>hindu</source>
            <translation>印度教</translation>
        </message>
        <message>
            <source>buddhist</source>
            <translation>佛教</translation>
        </message>
        <message>
            <source>chinese</source>
            <translation>中国传统</translation>
        </message>
        <message>
            <source>shinto</source>
            <translation>神道</translation>
        </message>
        <message>
            <source>sikh</source>
            <translation>锡克教</translation>
        </message>
        <message>
            <source>custom</source>
            <translation>自定义</translation>
        </message>
    </context>
    <context>
        <name>DialogRecurrence</name>
        <message>
            <source>1st</source>
            <translation>第一个</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>第二个</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>第三个</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>第四个</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>第五个</translation>
        </message>
    </context>
    <context>
        <name>DurationPicker</name>
        <message>
            <source>%1w</source>
            <translation>%1周</translation>
        </message>
        <message>
            <source>%1d</source>
            <translation>%1天</translation>
        </message>
        <message>
            <source>%1h</source>
            <translation>%1小时</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1分钟</translation>
        </message>
    </context>
    <context>
        <name>DurationPickerPopup</name>
        <message>
            <source>min</source>
            <translation>分钟</translation>
        </message>
        <message>
            <source>Mins</source>
            <translation>分钟</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>小时</translation>
        </message>
        <message>
            <source>Hrs</source>
            <translation>时</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>小时</translation>
        </message>
        <message>
            <source>hrs</source>
            <translation>小时</translation>
        </message>
        <message>
            <source>dys</source>
            <translation>天</translation>
        </message>
        <message>
            <source>wks</source>
            <translation>周</translation>
        </message>
    </context>
    <context>
        <name>KwBreakWidget</name>
        <message>
            <source>Remove break at %1</source>
            <translation>删除位于 %1 的分隔</translation>
        </message>
        <message>
            <source>Auto-detect breaks</source>
            <translation>自动检测分隔</translation>
        </message>
        <message>
            <source>Clear all breaks</source>
            <translation>清除所有分隔</translation>
        </message>
    </context>
    <context>
        <name>LarkCalendarView</name>
        <message>
            <source>Capricorn</source>
            <translation>摩羯座</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>水瓶座</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>双鱼座</translation>
        </message>
        <message>
            <source>Aries</source>
            <translation>白羊座</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>金牛座</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>双子座</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>巨蟹座</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>狮子座</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>处女座</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>天秤座</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>天蝎座</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>射手座</translation>
        </message>
        <message>
            <source>Year of the Rat</source>
            <translation>鼠年</translation>
        </message>
        <message>
            <source>Year of the Ox</source>
            <translation>牛年</translation>
        </message>
        <message>
            <source>Year of the Tiger</source>
            <translation>虎年</translation>
        </message>
        <message>
            <source>Year of the Rabbit</source>
            <translation>兔年</translation>
        </message>
        <message>
            <source>Year of the Dragon</source>
            <translation>龙年</translation>
        </message>
        <message>
            <source>Year of the Snake</source>
            <translation>蛇年</translation>
        </message>
        <message>
            <source>Year of the Horse</source>
            <translation>马年</translation>
        </message>
        <message>
            <source>Year of the Goat</source>
            <translation>羊年</translation>
        </message>
        <message>
            <source>Year of the Monkey</source>
            <translation>猴年</translation>
        </message>
        <message>
            <source>Year of the Rooster</source>
            <translation>鸡年</translation>
        </message>
        <message>
            <source>Year of the Dog</source>
            <translation>狗年</translation>
        </message>
        <message>
            <source>Year of the Pig</source>
            <translation>猪年</translation>
        </message>
        <message>
            <source>Islamic year %1 AH</source>
            <translation>伊斯兰历 %1 年</translation>
        </message>
        <message>
            <source>Jewish year %1</source>
            <translation>犹太历 %1 年</translation>
        </message>
        <message>
            <source>%1 %2 %3 AH</source>
            <translation>伊斯兰历 %3 年 %2 %1 日</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Wk</source>
            <translation>周</translation>
        </message>
        <message>
            <source>W</source>
            <translation>周</translation>
        </message>
    </context>
    <context>
        <name>PageSetupTestPage</name>
        <message>
            <source>%1  (%2)  %3 x %4 in</source>
            <translation>%1  (%2)  %3 x %4 英寸</translation>
        </message>
        <message>
            <source>Margins: L=%1  T=%2  R=%3  B=%4 in</source>
            <translation>页边距：左=%1  上=%2  右=%3  下=%4 英寸</translation>
        </message>
        <message>
            <source>Print Areas: %1 across x %2 down  Cell: %3 x %4 in</source>
            <translation>打印区域：横向 %1 x 纵向 %2  单元格：%3 x %4 英寸</translation>
        </message>
    </context>
    <context>
        <name>PrintCalendarPages</name>
        <message>
            <source>Tickler</source>
            <translation>待办</translation>
        </message>
        <message>
            <source>Week of %1 - %2</source>
            <translation>%1 - %2 这一周</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>待办事项</translation>
        </message>
        <message>
            <source>%1 (continued)</source>
            <translation>%1（续）</translation>
        </message>
        <message>
            <source>+%1 more</source>
            <translation>另有 %1 项</translation>
        </message>
    </context>
    <context>
        <name>PrintDocumentBuilder</name>
        <message>
            <source>Printed %1 %2</source>
            <translation>打印于 %2 %1</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>第 %1 页，共 %2 页</translation>
        </message>
    </context>
</TS>
