<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
    <context>
        <name>AlternativeCalendars</name>
        <message>
            <source>Tishrei</source>
            <translation>ティシュリー</translation>
        </message>
        <message>
            <source>Cheshvan</source>
            <translation>ヘシュヴァン</translation>
        </message>
        <message>
            <source>Kislev</source>
            <translation>キスレーヴ</translation>
        </message>
        <message>
            <source>Tevet</source>
            <translation>テヴェット</translation>
        </message>
        <message>
            <source>Shevat</source>
            <translation>シュヴァト</translation>
        </message>
        <message>
            <source>Adar</source>
            <translation>アダル</translation>
        </message>
        <message>
            <source>Adar I</source>
            <translation>第一アダル</translation>
        </message>
        <message>
            <source>Adar II</source>
            <translation>第二アダル</translation>
        </message>
        <message>
            <source>Nisan</source>
            <translation>ニサン</translation>
        </message>
        <message>
            <source>Iyar</source>
            <translation>イヤール</translation>
        </message>
        <message>
            <source>Sivan</source>
            <translation>シヴァン</translation>
        </message>
        <message>
            <source>Tammuz</source>
            <translation>タンムーズ</translation>
        </message>
        <message>
            <source>Av</source>
            <translation>アブ</translation>
        </message>
        <message>
            <source>Elul</source>
            <translation>エルール</translation>
        </message>
        <message>
            <source>Muharram</source>
            <translation>ムハッラム</translation>
        </message>
        <message>
            <source>Safar</source>
            <translation>サファル</translation>
        </message>
        <message>
            <source>Rabi al-Awwal</source>
            <translation>ラビー・アル＝アウワル</translation>
        </message>
        <message>
            <source>Rabi al-Thani</source>
            <translation>ラビー・アッ＝サーニー</translation>
        </message>
        <message>
            <source>Jumada al-Ula</source>
            <translation>ジュマーダー・アル＝ウーラー</translation>
        </message>
        <message>
            <source>Jumada al-Thani</source>
            <translation>ジュマーダー・アッ＝サーニー</translation>
        </message>
        <message>
            <source>Rajab</source>
            <translation>ラジャブ</translation>
        </message>
        <message>
            <source>Sha&apos;ban</source>
            <translation>シャアバーン</translation>
        </message>
        <message>
            <source>Ramadan</source>
            <translation>ラマダーン</translation>
        </message>
        <message>
            <source>Shawwal</source>
            <translation>シャウワール</translation>
        </message>
        <message>
            <source>Dhu al-Qi&apos;dah</source>
            <translation>ズー・アル＝カアダ</translation>
        </message>
        <message>
            <source>Dhu al-Hijjah</source>
            <translation>ズー・アル＝ヒッジャ</translation>
        </message>
    </context>
    <context>
        <name>CalendarSync</name>
        <message>
            <source>(No title)</source>
            <translation>(タイトルなし)</translation>
        </message>
        <message>
            <source>Could not store the downloaded events. Nothing was imported.</source>
            <translation>ダウンロードした予定を保存できませんでした。何もインポートされていません。</translation>
        </message>
        <message>
            <source>Could not clear the calendar sync links. Nothing was changed.</source>
            <translation>カレンダー同期のリンクをクリアできませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Could not record the calendar links. Nothing was uploaded.</source>
            <translation>カレンダーのリンクを記録できませんでした。何もアップロードされていません。</translation>
        </message>
    </context>
    <context>
        <name>CalendarSyncSettings</name>
        <message>
            <source>The file %1 cannot be written.</source>
            <translation>ファイル %1 に書き込めません。</translation>
        </message>
        <message>
            <source>The file %1 is malformed.</source>
            <translation>ファイル %1 の形式が正しくありません。</translation>
        </message>
        <message>
            <source>No system keyring is available, so Larkspan keeps the calendar secrets and sign-ins only until it is closed.</source>
            <translation>システムのキーリングが使えないため、Larkspan はカレンダーの秘密情報とサインインを終了するまでしか保持しません。</translation>
        </message>
    </context>
    <context>
        <name>ClipboardCommands</name>
        <message>
            <source>Copied item (no children)</source>
            <translation>項目をコピーしました (子項目なし)</translation>
        </message>
        <message>
            <source>Copied %1 item(s) as CSV</source>
            <translation>%1 個の項目を CSV としてコピーしました</translation>
        </message>
        <message>
            <source>Copied %1 item(s) with columns</source>
            <translation>%1 個の項目を列付きでコピーしました</translation>
        </message>
        <message>
            <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
            <translation>ファイルに書き込めません:
%1

同じ名前の既存のファイルはそのまま残っています。</translation>
        </message>
        <message>
            <source>Cut Items</source>
            <translation>項目の切り取り</translation>
        </message>
        <message>
            <source>Cut Items entirely from file (all Views)?</source>
            <translation>項目をファイルから完全に切り取りますか (すべてのビュー)?</translation>
        </message>
        <message>
            <source>Could not paste items. No items were pasted.</source>
            <translation>項目を貼り付けられませんでした。何も貼り付けられていません。</translation>
        </message>
        <message>
            <source>Pasted items; skipped %1 field values without a unique compatible destination field.</source>
            <translation>項目を貼り付けました。一意で互換性のある貼り付け先がない %1 個のフィールド値をスキップしました。</translation>
        </message>
        <message>
            <source>Pasted items with column values</source>
            <translation>列の値付きで項目を貼り付けました</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼り付け</translation>
        </message>
        <message>
            <source>Pasted %1 items from OPML</source>
            <translation>OPML から %1 個の項目を貼り付けました</translation>
        </message>
    </context>
    <context>
        <name>CsvImportWizard</name>
        <message>
            <source>Import Wizard</source>
            <translation>インポート ウィザード</translation>
        </message>
        <message>
            <source>&lt;b&gt;Choose the delimiter that separates your fields.&lt;/b&gt;</source>
            <translation>&lt;b&gt;フィールドを区切る区切り文字を選んでください。&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Delimiter</source>
            <translation>区切り文字</translation>
        </message>
        <message>
            <source>Comma  ,</source>
            <translation>カンマ  ,</translation>
        </message>
        <message>
            <source>Tab</source>
            <translation>タブ</translation>
        </message>
        <message>
            <source>Semicolon  ;</source>
            <translation>セミコロン  ;</translation>
        </message>
        <message>
            <source>Pipe  |</source>
            <translation>縦棒  |</translation>
        </message>
        <message>
            <source>Fixed Width — set column breaks on next page</source>
            <translation>固定幅 — 次のページで列の区切りを設定</translation>
        </message>
        <message>
            <source>First row contains column headers</source>
            <translation>先頭行は列見出し</translation>
        </message>
        <message>
            <source>File preview:</source>
            <translation>ファイルのプレビュー:</translation>
        </message>
        <message>
            <source>Click to add break, double-click to delete, drag to move.  Right-click for auto-detect.</source>
            <translation>クリックで区切りを追加、ダブルクリックで削除、ドラッグで移動。右クリックで自動検出。</translation>
        </message>
        <message>
            <source>&lt;b&gt;Preview — verify your columns look correct.&lt;/b&gt;</source>
            <translation>&lt;b&gt;プレビュー — 列が正しいか確認してください。&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&lt; &amp;Back</source>
            <translation>&lt; 戻る(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Next &gt;</source>
            <translation>次へ(&amp;N) &gt;</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Finish</source>
            <translation>完了(&amp;F)</translation>
        </message>
        <message>
            <source>Column %1</source>
            <translation>列 %1</translation>
        </message>
    </context>
    <context>
        <name>DialogAbout</name>
        <message>
            <source>About</source>
            <translation>バージョン情報</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>クレジット</translation>
        </message>
        <message>
            <source>SBOM</source>
            <translation>SBOM</translation>
        </message>
        <message>
            <source>Diagnostics</source>
            <translation>診断</translation>
        </message>
        <message>
            <source>Copy &amp;Diagnostics</source>
            <translation>診断情報をコピー(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
    </context>
    <context>
        <name>DialogAddAppt</name>
        <message>
            <source>Add Appointment</source>
            <translation>予定の追加</translation>
        </message>
        <message>
            <source>Change Date:</source>
            <translation>日付の変更:</translation>
        </message>
        <message>
            <source>*** TIME CONFLICT ***</source>
            <translation>*** 時間の重複 ***</translation>
        </message>
        <message>
            <source>Change Time:</source>
            <translation>時刻の変更:</translation>
        </message>
        <message>
            <source>to</source>
            <translation>～</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Tickler...</source>
            <translation>備忘...</translation>
        </message>
        <message>
            <source>Alarms</source>
            <translation>アラーム</translation>
        </message>
        <message>
            <source>Recur...</source>
            <translation>繰り返し...</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>The end time must be after the start time.</source>
            <translation>終了時刻は開始時刻より後にしてください。</translation>
        </message>
        <message>
            <source>The recurrence must end after the first appointment.</source>
            <translation>繰り返しは最初の予定より後に終わる必要があります。</translation>
        </message>
        <message>
            <source>Every %1 days</source>
            <translation>%1 日ごと</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>毎日</translation>
        </message>
        <message>
            <source>Every %1 weeks: %2</source>
            <translation>%1 週ごと: %2</translation>
        </message>
        <message>
            <source>Weekly: %1</source>
            <translation>毎週: %1</translation>
        </message>
        <message>
            <source>Every %1 months</source>
            <translation>%1 か月ごと</translation>
        </message>
        <message>
            <source>Monthly</source>
            <translation>毎月</translation>
        </message>
        <message>
            <source>Every %1 months (by weekday)</source>
            <translation>%1 か月ごと (曜日指定)</translation>
        </message>
        <message>
            <source>Monthly (by weekday)</source>
            <translation>毎月 (曜日指定)</translation>
        </message>
        <message>
            <source>Every %1 months (business day)</source>
            <translation>%1 か月ごと (営業日)</translation>
        </message>
        <message>
            <source>Monthly (business day)</source>
            <translation>毎月 (営業日)</translation>
        </message>
        <message>
            <source>Every %1 years</source>
            <translation>%1 年ごと</translation>
        </message>
        <message>
            <source>Yearly</source>
            <translation>毎年</translation>
        </message>
        <message>
            <source> until %1</source>
            <translation> (%1 まで)</translation>
        </message>
    </context>
    <context>
        <name>DialogAddByForm</name>
        <message>
            <source>Add by Form</source>
            <translation>フォームで追加</translation>
        </message>
        <message>
            <source>Add a new item, specifying folders and column values.</source>
            <translation>フォルダと列の値を指定して新しい項目を追加します。</translation>
        </message>
        <message>
            <source>&amp;Name (Last, First):</source>
            <translation>名前 (姓, 名)(&amp;N):</translation>
        </message>
        <message>
            <source>Enter item text...</source>
            <translation>項目のテキストを入力...</translation>
        </message>
        <message>
            <source>Click below to specify folders and column values for item</source>
            <translation>下をクリックして、項目のフォルダと列の値を指定します</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>フォルダ</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>値</translation>
        </message>
        <message>
            <source>&amp;Add</source>
            <translation>追加(&amp;A)</translation>
        </message>
        <message>
            <source>Cl&amp;ose</source>
            <translation>閉じる(&amp;O)</translation>
        </message>
        <message>
            <source>Add to active View</source>
            <translation>アクティブなビューに追加</translation>
        </message>
        <message>
            <source>Based on &amp;Last</source>
            <translation>前回を基に(&amp;L)</translation>
        </message>
        <message>
            <source>Add As S&amp;ub</source>
            <translation>子項目として追加(&amp;U)</translation>
        </message>
        <message>
            <source>Clear Current &amp;Value</source>
            <translation>現在の値をクリア(&amp;V)</translation>
        </message>
        <message>
            <source>Clear &amp;All Values</source>
            <translation>すべての値をクリア(&amp;A)</translation>
        </message>
        <message>
            <source>Add by Form: %1</source>
            <translation>フォームで追加: %1</translation>
        </message>
        <message>
            <source>Apply Form: %1</source>
            <translation>フォームの適用: %1</translation>
        </message>
        <message>
            <source>&amp;Apply</source>
            <translation>適用(&amp;A)</translation>
        </message>
        <message>
            <source>[x] Based on &amp;Last</source>
            <translation>[x] 前回を基に(&amp;L)</translation>
        </message>
        <message>
            <source>Could not add the item. Nothing was changed.</source>
            <translation>項目を追加できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>An affected item is locked — unlock it first</source>
            <translation>対象の項目がロックされています — 先にロックを解除してください</translation>
        </message>
        <message>
            <source>Could not apply the form. Nothing was changed.</source>
            <translation>フォームを適用できませんでした。何も変更されていません。</translation>
        </message>
    </context>
    <context>
        <name>DialogAddMulti</name>
        <message>
            <source>Add Multi-Day Appointment</source>
            <translation>複数日の予定の追加</translation>
        </message>
        <message>
            <source>Multi-day appointments are shown in the Tickler Section.</source>
            <translation>複数日の予定は備忘欄に表示されます。</translation>
        </message>
        <message>
            <source>Beginning:</source>
            <translation>開始:</translation>
        </message>
        <message>
            <source>Ending:</source>
            <translation>終了:</translation>
        </message>
        <message>
            <source>Appointment Text:</source>
            <translation>予定のテキスト:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Jump to Notes</source>
            <translation>メモへ移動</translation>
        </message>
        <message>
            <source>The ending date must not be before the beginning date.</source>
            <translation>終了日を開始日より前にすることはできません。</translation>
        </message>
    </context>
    <context>
        <name>DialogAddRelatedDate</name>
        <message>
            <source>Add Related Date</source>
            <translation>関連する日付の追加</translation>
        </message>
        <message>
            <source>Related to: &lt;b&gt;%1&lt;/b&gt;</source>
            <translation>関連先: &lt;b&gt;%1&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Description:</source>
            <translation>説明:</translation>
        </message>
        <message>
            <source>e.g. Book flight, Hotel check-in</source>
            <translation>例: 航空券の予約、ホテルのチェックイン</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>日付:</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>時刻:</translation>
        </message>
        <message>
            <source>9:00 AM</source>
            <translation>9:00</translation>
        </message>
        <message>
            <source>to</source>
            <translation>～</translation>
        </message>
        <message>
            <source>10:00 AM</source>
            <translation>10:00</translation>
        </message>
        <message>
            <source>Notes:</source>
            <translation>メモ:</translation>
        </message>
        <message>
            <source>Transport, location, or other details</source>
            <translation>交通手段、場所、その他の詳細</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Edit Related Date</source>
            <translation>関連する日付の編集</translation>
        </message>
    </context>
    <context>
        <name>DialogAddTickler</name>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>1 day before</source>
            <translation>1 日前</translation>
        </message>
        <message>
            <source>2 days before</source>
            <translation>2 日前</translation>
        </message>
        <message>
            <source>3 days before</source>
            <translation>3 日前</translation>
        </message>
        <message>
            <source>5 days before</source>
            <translation>5 日前</translation>
        </message>
        <message>
            <source>1 week before</source>
            <translation>1 週間前</translation>
        </message>
        <message>
            <source>2 weeks before</source>
            <translation>2 週間前</translation>
        </message>
        <message>
            <source>3 weeks before</source>
            <translation>3 週間前</translation>
        </message>
        <message>
            <source>30 days before</source>
            <translation>30 日前</translation>
        </message>
        <message>
            <source>60 days before</source>
            <translation>60 日前</translation>
        </message>
        <message>
            <source>90 days before</source>
            <translation>90 日前</translation>
        </message>
        <message>
            <source>120 days before</source>
            <translation>120 日前</translation>
        </message>
        <message>
            <source>Until marked Done</source>
            <translation>完了とするまで</translation>
        </message>
        <message>
            <source>1 day after</source>
            <translation>1 日後</translation>
        </message>
        <message>
            <source>2 days after</source>
            <translation>2 日後</translation>
        </message>
        <message>
            <source>3 days after</source>
            <translation>3 日後</translation>
        </message>
        <message>
            <source>5 days after</source>
            <translation>5 日後</translation>
        </message>
        <message>
            <source>1 week after</source>
            <translation>1 週間後</translation>
        </message>
        <message>
            <source>2 weeks after</source>
            <translation>2 週間後</translation>
        </message>
        <message>
            <source>3 weeks after</source>
            <translation>3 週間後</translation>
        </message>
        <message>
            <source>30 days after</source>
            <translation>30 日後</translation>
        </message>
        <message>
            <source>60 days after</source>
            <translation>60 日後</translation>
        </message>
        <message>
            <source>90 days after</source>
            <translation>90 日後</translation>
        </message>
        <message>
            <source>120 days after</source>
            <translation>120 日後</translation>
        </message>
        <message>
            <source>Add Tickler Item</source>
            <translation>備忘の追加</translation>
        </message>
        <message>
            <source>Add Tickler For:</source>
            <translation>備忘の対象:</translation>
        </message>
        <message>
            <source>Tickler Text</source>
            <translation>備忘のテキスト</translation>
        </message>
        <message>
            <source>Advance Warning:</source>
            <translation>事前通知:</translation>
        </message>
        <message>
            <source>(Begin showing in Calendar)</source>
            <translation>(カレンダーに表示し始める)</translation>
        </message>
        <message>
            <source>Carry Forward:</source>
            <translation>繰り越し:</translation>
        </message>
        <message>
            <source>Type of Tickler (Add to which Folder ):</source>
            <translation>備忘の種類 (追加先のフォルダ):</translation>
        </message>
        <message>
            <source>Item's Calendar Tickler Options</source>
            <translation>項目のカレンダー備忘オプション</translation>
        </message>
        <message>
            <source>Tickler Date:</source>
            <translation>備忘の日付:</translation>
        </message>
    </context>
    <context>
        <name>DialogAlarmNotify</name>
        <message>
            <source>Alarm</source>
            <translation>アラーム</translation>
        </message>
        <message>
            <source>&lt;b&gt;Alarm!&lt;/b&gt;</source>
            <translation>&lt;b&gt;アラーム!&lt;/b&gt;</translation>
        </message>
        <message>
            <source>Item: %1</source>
            <translation>項目: %1</translation>
        </message>
        <message>
            <source>Scheduled: %1</source>
            <translation>予定時刻: %1</translation>
        </message>
        <message>
            <source>Snooze for:</source>
            <translation>再通知までの時間:</translation>
        </message>
        <message>
            <source>5 minutes</source>
            <translation>5 分</translation>
        </message>
        <message>
            <source>10 minutes</source>
            <translation>10 分</translation>
        </message>
        <message>
            <source>15 minutes</source>
            <translation>15 分</translation>
        </message>
        <message>
            <source>30 minutes</source>
            <translation>30 分</translation>
        </message>
        <message>
            <source>1 hour</source>
            <translation>1 時間</translation>
        </message>
        <message>
            <source>2 hours</source>
            <translation>2 時間</translation>
        </message>
        <message>
            <source>4 hours</source>
            <translation>4 時間</translation>
        </message>
        <message>
            <source>1 day</source>
            <translation>1 日</translation>
        </message>
        <message>
            <source>&amp;Dismiss</source>
            <translation>解除(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Snooze</source>
            <translation>スヌーズ(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Go To Item</source>
            <translation>項目へ移動(&amp;G)</translation>
        </message>
    </context>
    <context>
        <name>DialogArchive</name>
        <message>
            <source>Archive Appointments and Ticklers</source>
            <translation>予定と備忘のアーカイブ</translation>
        </message>
        <message>
            <source>Archive items that match:</source>
            <translation>次に該当する項目をアーカイブ:</translation>
        </message>
        <message>
            <source>Date folder values &amp;before:</source>
            <translation>日付フォルダの値がこれより前(&amp;B):</translation>
        </message>
        <message>
            <source>Completed (checked) &amp;items</source>
            <translation>完了した (チェック済みの) 項目(&amp;I)</translation>
        </message>
        <message>
            <source>&amp;.</source>
            <translation>&amp;.</translation>
        </message>
        <message>
            <source>Archive to file:</source>
            <translation>アーカイブ先のファイル:</translation>
        </message>
        <message>
            <source>&amp;Delete archived items from active file</source>
            <translation>アーカイブした項目をアクティブなファイルから削除(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Archive As</source>
            <translation>名前を付けてアーカイブ</translation>
        </message>
        <message>
            <source>Larkspan Database(*.lkb);;All Files (*)</source>
            <translation>Larkspan データベース(*.lkb);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Archive</source>
            <translation>アーカイブ</translation>
        </message>
        <message>
            <source>Please specify a destination file.</source>
            <translation>保存先のファイルを指定してください。</translation>
        </message>
    </context>
    <context>
        <name>DialogCalcSum</name>
        <message>
            <source>Calculate Sum</source>
            <translation>合計の計算</translation>
        </message>
        <message>
            <source>Items to Calculate:</source>
            <translation>計算する項目:</translation>
        </message>
        <message>
            <source>Selected items only</source>
            <translation>選択した項目のみ</translation>
        </message>
        <message>
            <source>All items in view</source>
            <translation>ビューのすべての項目</translation>
        </message>
        <message>
            <source>All items in opened file</source>
            <translation>開いているファイルのすべての項目</translation>
        </message>
        <message>
            <source>Type of sum:</source>
            <translation>合計の種類:</translation>
        </message>
        <message>
            <source>Sum the value of</source>
            <translation>合計する値</translation>
        </message>
        <message>
            <source>for each item</source>
            <translation>(項目ごと)</translation>
        </message>
        <message>
            <source>For each item, multiply then add up the results</source>
            <translation>項目ごとに掛け算し、結果を合計する</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>&lt;b&gt;Hints:&lt;/b&gt;&lt;ul style='margin-top:2px; margin-bottom:2px;'&gt;&lt;li&gt;Checkmark columns produce a count.&lt;/li&gt;&lt;li&gt;Appointment and Date columns add up hours and minutes.&lt;/li&gt;&lt;li&gt;Other columns (e.g., popup and text) add up only actual numeric values.&lt;/li&gt;&lt;/ul&gt;</source>
            <translation>&lt;b&gt;ヒント:&lt;/b&gt;&lt;ul style='margin-top:2px; margin-bottom:2px;'&gt;&lt;li&gt;チェック列は個数を数えます。&lt;/li&gt;&lt;li&gt;予定列と日付列は時間と分を合計します。&lt;/li&gt;&lt;li&gt;その他の列 (ポップアップやテキストなど) は実際の数値だけを合計します。&lt;/li&gt;&lt;/ul&gt;</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>結果:</translation>
        </message>
        <message>
            <source>Add "Totals" line to view (e.g., for printing)</source>
            <translation>ビューに "合計" 行を追加 (印刷用など)</translation>
        </message>
        <message>
            <source>(You may delete this item at any time)</source>
            <translation>(この項目はいつでも削除できます)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>C&amp;alculate</source>
            <translation>計算(&amp;A)</translation>
        </message>
        <message>
            <source>No columns</source>
            <translation>列がありません</translation>
        </message>
        <message>
            <source>No items</source>
            <translation>項目がありません</translation>
        </message>
        <message>
            <source>the view</source>
            <translation>ビュー</translation>
        </message>
        <message>
            <source>Sum of '%1' is %2.</source>
            <translation>'%1' の合計は %2 です。</translation>
        </message>
        <message>
            <source>Could not add the totals item. Nothing was changed.</source>
            <translation>合計の項目を追加できませんでした。何も変更されていません。</translation>
        </message>
    </context>
    <context>
        <name>DialogCalendarSync</name>
        <message>
            <source>Sync Calendar</source>
            <translation>カレンダーの同期</translation>
        </message>
        <message>
            <source>Google Calendar</source>
            <translation>Google カレンダー</translation>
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
            <translation>メイン カレンダー</translation>
        </message>
        <message>
            <source>Provider:</source>
            <translation>プロバイダ:</translation>
        </message>
        <message>
            <source>Google calendar:</source>
            <translation>Google カレンダー:</translation>
        </message>
        <message>
            <source>Sync Direction</source>
            <translation>同期の方向</translation>
        </message>
        <message>
            <source>Download from provider</source>
            <translation>プロバイダからダウンロード</translation>
        </message>
        <message>
            <source>Upload to provider</source>
            <translation>プロバイダへアップロード</translation>
        </message>
        <message>
            <source>Two-way sync</source>
            <translation>双方向の同期</translation>
        </message>
        <message>
            <source>Next 7 days</source>
            <translation>今後 7 日間</translation>
        </message>
        <message>
            <source>Next 30 days</source>
            <translation>今後 30 日間</translation>
        </message>
        <message>
            <source>Next 90 days</source>
            <translation>今後 90 日間</translation>
        </message>
        <message>
            <source>This month</source>
            <translation>今月</translation>
        </message>
        <message>
            <source>All future events</source>
            <translation>今後のすべての予定</translation>
        </message>
        <message>
            <source>Date range:</source>
            <translation>期間:</translation>
        </message>
        <message>
            <source>Run automatically while this file is open</source>
            <translation>このファイルを開いている間は自動的に実行</translation>
        </message>
        <message>
            <source> minutes</source>
            <translation> 分</translation>
        </message>
        <message>
            <source>Every:</source>
            <translation>間隔:</translation>
        </message>
        <message>
            <source>&amp;Sync</source>
            <translation>同期(&amp;S)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source> (primary)</source>
            <translation> (メイン)</translation>
        </message>
        <message>
            <source> (read-only)</source>
            <translation> (読み取り専用)</translation>
        </message>
    </context>
    <context>
        <name>DialogCharacterFormat</name>
        <message>
            <source>Character</source>
            <translation>文字</translation>
        </message>
        <message>
            <source>&amp;Font:</source>
            <translation>フォント(&amp;F):</translation>
        </message>
        <message>
            <source>Font St&amp;yle:</source>
            <translation>スタイル(&amp;Y):</translation>
        </message>
        <message>
            <source>&amp;Size:</source>
            <translation>サイズ(&amp;S):</translation>
        </message>
        <message>
            <source>&amp;Writing System:</source>
            <translation>文字体系(&amp;W):</translation>
        </message>
        <message>
            <source>Any</source>
            <translation>任意</translation>
        </message>
        <message>
            <source>Effects</source>
            <translation>効果</translation>
        </message>
        <message>
            <source>&amp;Underline</source>
            <translation>下線(&amp;U)</translation>
        </message>
        <message>
            <source>Stri&amp;keout</source>
            <translation>取り消し線(&amp;K)</translation>
        </message>
        <message>
            <source>Su&amp;perscript</source>
            <translation>上付き(&amp;P)</translation>
        </message>
        <message>
            <source>Su&amp;bscript</source>
            <translation>下付き(&amp;B)</translation>
        </message>
        <message>
            <source>Color:</source>
            <translation>色:</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>プレビュー</translation>
        </message>
        <message>
            <source>AaBbYyZz</source>
            <translation>AaBbYyZz</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Font Color</source>
            <translation>フォントの色</translation>
        </message>
    </context>
    <context>
        <name>DialogCompact</name>
        <message>
            <source>Compact Database</source>
            <translation>データベースの最適化</translation>
        </message>
        <message>
            <source>Current size: %1 KB</source>
            <translation>現在のサイズ: %1 KB</translation>
        </message>
        <message>
            <source>&amp;Vacuum (reclaim unused space)</source>
            <translation>バキューム (未使用領域を回収)(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Rebuild indexes</source>
            <translation>インデックスを再構築(&amp;R)</translation>
        </message>
        <message>
            <source>C&amp;ompact</source>
            <translation>最適化(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Clear Log</source>
            <translation>ログのクリア</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>DialogCopyNotepads</name>
        <message>
            <source>Copy Notepads</source>
            <translation>メモ帳のコピー</translation>
        </message>
        <message>
            <source>Select notepad views to copy.</source>
            <translation>コピーするメモ帳ビューを選んでください。</translation>
        </message>
        <message>
            <source>Copy Items Also</source>
            <translation>項目もコピー</translation>
        </message>
        <message>
            <source>Select file to receive the copied notepad views.</source>
            <translation>コピーしたメモ帳ビューを受け取るファイルを選んでください。</translation>
        </message>
        <message>
            <source>&amp;.</source>
            <translation>&amp;.</translation>
        </message>
        <message>
            <source>&lt; Back</source>
            <translation>&lt; 戻る</translation>
        </message>
        <message>
            <source>Next &gt;</source>
            <translation>次へ &gt;</translation>
        </message>
        <message>
            <source>Finish</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Select Destination File</source>
            <translation>保存先ファイルの選択</translation>
        </message>
        <message>
            <source>Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)</source>
            <translation>Larkspan データベース(*.lkb);;Larkspan テンプレート (*.lkt);;すべてのファイル (*)</translation>
        </message>
    </context>
    <context>
        <name>DialogCreateAlarm</name>
        <message>
            <source>Create an Alarm</source>
            <translation>アラームの作成</translation>
        </message>
        <message>
            <source>Attach alarm to selected Item</source>
            <translation>選択した項目にアラームを付ける</translation>
        </message>
        <message>
            <source>Alarm
Text:</source>
            <translation>アラーム
テキスト:</translation>
        </message>
        <message>
            <source>Date:</source>
            <translation>日付:</translation>
        </message>
        <message>
            <source>Time:</source>
            <translation>時刻:</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>種類:</translation>
        </message>
        <message>
            <source>Simple Alarm</source>
            <translation>シンプル アラーム</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogCrossTab</name>
        <message>
            <source>Cross Tab</source>
            <translation>クロス集計</translation>
        </message>
        <message>
            <source>Row folder:</source>
            <translation>行のフォルダ:</translation>
        </message>
        <message>
            <source>Col folder:</source>
            <translation>列のフォルダ:</translation>
        </message>
        <message>
            <source>Count</source>
            <translation>個数</translation>
        </message>
        <message>
            <source>Sum</source>
            <translation>合計</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>平均</translation>
        </message>
        <message>
            <source>Value folder:</source>
            <translation>値のフォルダ:</translation>
        </message>
        <message>
            <source>Aggregate:</source>
            <translation>集計方法:</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>閉じる(&amp;C)</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(なし)</translation>
        </message>
        <message>
            <source>TOTAL</source>
            <translation>合計</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s)</source>
            <translation>
                <numerusform>%n 個の項目</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>DialogCustomHolidays</name>
        <message>
            <source>Custom Holidays</source>
            <translation>ユーザー定義の祝日</translation>
        </message>
        <message>
            <source>Add your own fixed-date holidays to the calendar:</source>
            <translation>日付が固定された独自の祝日をカレンダーに追加します:</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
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
            <translation>追加(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>削除(&amp;D)</translation>
        </message>
        <message>
            <source>New Holiday</source>
            <translation>新しい祝日</translation>
        </message>
    </context>
    <context>
        <name>DialogCustomizeMenu</name>
        <message>
            <source>Customize Menu</source>
            <translation>メニューのカスタマイズ</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>コマンド</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>ショートカット</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>上へ(&amp;U)</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>下へ(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Assign</source>
            <translation>割り当て(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Remove</source>
            <translation>削除(&amp;R)</translation>
        </message>
        <message>
            <source>Rese&amp;t All</source>
            <translation>すべてリセット(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Ca&amp;tegory:</source>
            <translation>カテゴリ(&amp;T):</translation>
        </message>
        <message>
            <source>C&amp;ommands:</source>
            <translation>コマンド(&amp;O):</translation>
        </message>
        <message>
            <source>Current &amp;Keys:</source>
            <translation>現在のキー(&amp;K):</translation>
        </message>
        <message>
            <source>&amp;New shortcut key:</source>
            <translation>新しいショートカット キー(&amp;N):</translation>
        </message>
        <message>
            <source>Currently assigned to:</source>
            <translation>現在の割り当て先:</translation>
        </message>
        <message>
            <source>[Unassigned]</source>
            <translation>[未割り当て]</translation>
        </message>
        <message>
            <source>The shortcut %1 is currently assigned to "%2".</source>
            <translation>ショートカット %1 は現在 "%2" に割り当てられています。</translation>
        </message>
        <message>
            <source>Do you want to reassign it?</source>
            <translation>割り当て直しますか?</translation>
        </message>
        <message>
            <source>Shortcut Conflict</source>
            <translation>ショートカットの競合</translation>
        </message>
        <message>
            <source>Reset All Shortcuts</source>
            <translation>すべてのショートカットのリセット</translation>
        </message>
        <message>
            <source>Reset all keyboard shortcuts to their defaults?</source>
            <translation>すべてのキーボード ショートカットを既定値に戻しますか?</translation>
        </message>
    </context>
    <context>
        <name>DialogDateFormat</name>
        <message>
            <source>Date/Time Stamp Format</source>
            <translation>日付/時刻スタンプの書式</translation>
        </message>
        <message>
            <source>Custom:</source>
            <translation>カスタム:</translation>
        </message>
        <message>
            <source>Select a format for date/time stamps:</source>
            <translation>日付/時刻スタンプの書式を選んでください:</translation>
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
            <translation>メモ帳の編集: %1</translation>
        </message>
        <message>
            <source>System notepad — name cannot be changed.</source>
            <translation>システムのメモ帳 — 名前は変更できません。</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名前:</translation>
        </message>
        <message>
            <source>Internal ID:</source>
            <translation>内部 ID:</translation>
        </message>
        <message>
            <source>Show in tab bar</source>
            <translation>タブ バーに表示</translation>
        </message>
        <message>
            <source>Visible:</source>
            <translation>表示:</translation>
        </message>
        <message>
            <source>%1 [System]</source>
            <translation>%1 [システム]</translation>
        </message>
        <message>
            <source>System notepad — label set is fixed.</source>
            <translation>システムのメモ帳 — ラベルのセットは固定です。</translation>
        </message>
        <message>
            <source>Outline Labels:</source>
            <translation>アウトライン ラベル:</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>既定</translation>
        </message>
        <message>
            <source>Tab Color:</source>
            <translation>タブの色:</translation>
        </message>
        <message>
            <source>Choose Color</source>
            <translation>色の選択</translation>
        </message>
        <message>
            <source>Background Color:</source>
            <translation>背景色:</translation>
        </message>
        <message>
            <source>Grid Color:</source>
            <translation>グリッドの色:</translation>
        </message>
        <message>
            <source>Label Area Color:</source>
            <translation>ラベル領域の色:</translation>
        </message>
        <message>
            <source>Vertical Line Color:</source>
            <translation>縦線の色:</translation>
        </message>
        <message>
            <source>Notepad Folders:</source>
            <translation>メモ帳のフォルダ:</translation>
        </message>
        <message>
            <source>Column Folders:</source>
            <translation>列のフォルダ:</translation>
        </message>
        <message>
            <source>(All Items)</source>
            <translation>(すべての項目)</translation>
        </message>
        <message>
            <source>(None)</source>
            <translation>(なし)</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Not Set</source>
            <translation>未設定</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>クリア</translation>
        </message>
    </context>
    <context>
        <name>DialogExportNotepad</name>
        <message>
            <source>Export Notepad</source>
            <translation>メモ帳のエクスポート</translation>
        </message>
        <message>
            <source>Items To Export:</source>
            <translation>エクスポートする項目:</translation>
        </message>
        <message>
            <source>All Items in View</source>
            <translation>ビューのすべての項目</translation>
        </message>
        <message>
            <source>Selected Items</source>
            <translation>選択した項目</translation>
        </message>
        <message>
            <source>Selected Items &amp;&amp; Subs</source>
            <translation>選択した項目と子項目</translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>形式:</translation>
        </message>
        <message>
            <source>Larkspan to Larkspan</source>
            <translation>Larkspan から Larkspan</translation>
        </message>
        <message>
            <source>Tab Delimited</source>
            <translation>タブ区切り</translation>
        </message>
        <message>
            <source>Comma Delimited (CSV)</source>
            <translation>カンマ区切り (CSV)</translation>
        </message>
        <message>
            <source>Export to file:</source>
            <translation>エクスポート先のファイル:</translation>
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
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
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
            <translation>列のエクスポート</translation>
        </message>
        <message>
            <source>Choose folders to export as columns:</source>
            <translation>列としてエクスポートするフォルダを選んでください:</translation>
        </message>
        <message>
            <source>Available folders:</source>
            <translation>使用できるフォルダ:</translation>
        </message>
        <message>
            <source>Columns to export:</source>
            <translation>エクスポートする列:</translation>
        </message>
        <message>
            <source>Export to File</source>
            <translation>ファイルへのエクスポート</translation>
        </message>
        <message>
            <source>Text Files (*.txt);;CSV Files (*.csv);;All Files (*)</source>
            <translation>テキスト ファイル (*.txt);;CSV ファイル (*.csv);;すべてのファイル (*)</translation>
        </message>
    </context>
    <context>
        <name>DialogExpressionEval</name>
        <message>
            <source>Lua Files (*.lua);;All Files (*)</source>
            <translation>Lua ファイル (*.lua);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Data Viewer</source>
            <translation>データ ビューア</translation>
        </message>
        <message>
            <source>Please input the expression to evaluate:</source>
            <translation>評価する式を入力してください:</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>結果:</translation>
        </message>
        <message>
            <source>&amp;Load...</source>
            <translation>読み込み(&amp;L)...</translation>
        </message>
        <message>
            <source>&amp;Save...</source>
            <translation>保存(&amp;S)...</translation>
        </message>
        <message>
            <source>&amp;Builder...</source>
            <translation>ビルダー(&amp;B)...</translation>
        </message>
        <message>
            <source>&amp;Test</source>
            <translation>テスト(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Clear</source>
            <translation>クリア(&amp;C)</translation>
        </message>
        <message>
            <source>Cl&amp;ose</source>
            <translation>閉じる(&amp;O)</translation>
        </message>
        <message>
            <source>Lua engine not available</source>
            <translation>Lua エンジンを使用できません</translation>
        </message>
        <message>
            <source>Load Lua Script</source>
            <translation>Lua スクリプトの読み込み</translation>
        </message>
        <message>
            <source>Could not read %1: %2
The script in the editor is unchanged.</source>
            <translation>%1 を読み込めませんでした: %2
エディタ内のスクリプトは変更されていません。</translation>
        </message>
        <message>
            <source>Save Lua Script</source>
            <translation>Lua スクリプトの保存</translation>
        </message>
        <message>
            <source>Could not save the script to %1: %2
The script is still in the editor; any earlier file there is unchanged.</source>
            <translation>スクリプトを %1 に保存できませんでした: %2
スクリプトはエディタに残っており、保存先の既存のファイルは変更されていません。</translation>
        </message>
    </context>
    <context>
        <name>DialogFileProperties</name>
        <message>
            <source>Backups</source>
            <translation>バックアップ</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>パスワード</translation>
        </message>
        <message>
            <source>Password protection is not available in this build yet.</source>
            <translation>このビルドではパスワード保護はまだ使用できません。</translation>
        </message>
        <message>
            <source>&amp;Set Password...</source>
            <translation>パスワードの設定(&amp;S)...</translation>
        </message>
        <message>
            <source>The backup settings could not be saved.</source>
            <translation>バックアップの設定を保存できませんでした。</translation>
        </message>
    </context>
    <context>
        <name>DialogFilter</name>
        <message>
            <source>New Filter</source>
            <translation>新しいフィルタ</translation>
        </message>
        <message>
            <source>Filter criteria:</source>
            <translation>フィルタの条件:</translation>
        </message>
        <message>
            <source>Add &amp;Line...</source>
            <translation>行の追加(&amp;L)...</translation>
        </message>
        <message>
            <source>&amp;Modify...</source>
            <translation>変更(&amp;M)...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>削除(&amp;D)</translation>
        </message>
        <message>
            <source>Add to &amp;menu</source>
            <translation>メニューに追加(&amp;M)</translation>
        </message>
        <message>
            <source>Filter name</source>
            <translation>フィルタ名</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogFilterLine</name>
        <message>
            <source>Filter Criteria</source>
            <translation>フィルタの条件</translation>
        </message>
        <message>
            <source>and</source>
            <translation>かつ</translation>
        </message>
        <message>
            <source>or</source>
            <translation>または</translation>
        </message>
        <message>
            <source>Connector:</source>
            <translation>結合:</translation>
        </message>
        <message>
            <source>Item Text</source>
            <translation>項目のテキスト</translation>
        </message>
        <message>
            <source>Column:</source>
            <translation>列:</translation>
        </message>
        <message>
            <source>Operator:</source>
            <translation>演算子:</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>Value:</source>
            <translation>値:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogFind</name>
        <message>
            <source>Find</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>検索(&amp;F)</translation>
        </message>
        <message>
            <source>Scope:</source>
            <translation>範囲:</translation>
        </message>
        <message>
            <source>Current view</source>
            <translation>現在のビュー</translation>
        </message>
        <message>
            <source>Entire File</source>
            <translation>ファイル全体</translation>
        </message>
        <message>
            <source>Match:</source>
            <translation>照合対象:</translation>
        </message>
        <message>
            <source>Item text</source>
            <translation>項目のテキスト</translation>
        </message>
        <message>
            <source>Selected column</source>
            <translation>選択した列</translation>
        </message>
        <message>
            <source>Item text &amp;&amp; column values</source>
            <translation>項目のテキストと列の値</translation>
        </message>
        <message>
            <source>Match case</source>
            <translation>大文字と小文字を区別</translation>
        </message>
        <message>
            <source>Regular expression</source>
            <translation>正規表現</translation>
        </message>
        <message>
            <source>And search</source>
            <translation>AND 検索</translation>
        </message>
        <message>
            <source>Highlight search string</source>
            <translation>検索文字列を強調表示</translation>
        </message>
        <message>
            <source>Close dialog after collect all</source>
            <translation>すべて収集した後にダイアログを閉じる</translation>
        </message>
        <message>
            <source>Find Items Matching Filter:</source>
            <translation>フィルタに一致する項目を検索:</translation>
        </message>
        <message>
            <source>&lt;none&gt;</source>
            <translation>&lt;なし&gt;</translation>
        </message>
        <message>
            <source>Actions:</source>
            <translation>操作:</translation>
        </message>
        <message>
            <source>Find Next</source>
            <translation>次を検索</translation>
        </message>
        <message>
            <source>Select All in View</source>
            <translation>ビュー内のすべてを選択</translation>
        </message>
        <message>
            <source>Copy to "Search Results" view:</source>
            <translation>"検索結果" ビューにコピー:</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>置換</translation>
        </message>
        <message>
            <source>Append</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Text not found.</source>
            <translation>テキストが見つかりません。</translation>
        </message>
    </context>
    <context>
        <name>DialogFindFolder</name>
        <message>
            <source>Find Folder</source>
            <translation>フォルダの検索</translation>
        </message>
        <message>
            <source>F&amp;ind:</source>
            <translation>検索(&amp;I):</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>検索(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Match case</source>
            <translation>大文字と小文字を区別(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;Whole words</source>
            <translation>単語単位(&amp;W)</translation>
        </message>
    </context>
    <context>
        <name>DialogFindReplace</name>
        <message>
            <source>Find and Replace</source>
            <translation>検索と置換</translation>
        </message>
        <message>
            <source>&amp;Find</source>
            <translation>検索(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Replace</source>
            <translation>置換(&amp;R)</translation>
        </message>
        <message>
            <source>Repl &amp;All</source>
            <translation>すべて置換(&amp;A)</translation>
        </message>
        <message>
            <source>Find:</source>
            <translation>検索:</translation>
        </message>
        <message>
            <source>Replace:</source>
            <translation>置換後:</translation>
        </message>
        <message>
            <source>Current view</source>
            <translation>現在のビュー</translation>
        </message>
        <message>
            <source>Entire File</source>
            <translation>ファイル全体</translation>
        </message>
        <message>
            <source>Scope:</source>
            <translation>範囲:</translation>
        </message>
        <message>
            <source>Item text</source>
            <translation>項目のテキスト</translation>
        </message>
        <message>
            <source>Selected column</source>
            <translation>選択した列</translation>
        </message>
        <message>
            <source>Item text &amp;&amp; column values</source>
            <translation>項目のテキストと列の値</translation>
        </message>
        <message>
            <source>Match:</source>
            <translation>照合対象:</translation>
        </message>
        <message>
            <source>Regular expression</source>
            <translation>正規表現</translation>
        </message>
        <message>
            <source>Find Items Matching Filter:</source>
            <translation>フィルタに一致する項目を検索:</translation>
        </message>
        <message>
            <source>&lt;none&gt;</source>
            <translation>&lt;なし&gt;</translation>
        </message>
        <message>
            <source>Text not found.</source>
            <translation>テキストが見つかりません。</translation>
        </message>
        <message>
            <source>Invalid regular expression.</source>
            <translation>正規表現が正しくありません。</translation>
        </message>
        <message>
            <source>Could not replace the text. Nothing was changed.</source>
            <translation>テキストを置換できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Replaced %1 occurrence(s).</source>
            <translation>%1 か所を置換しました。</translation>
        </message>
    </context>
    <context>
        <name>DialogFolderPicker</name>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Add &gt;&gt;</source>
            <translation>追加 &gt;&gt;</translation>
        </message>
        <message>
            <source>&lt;&lt; Remove</source>
            <translation>&lt;&lt; 削除</translation>
        </message>
        <message>
            <source>Reorder</source>
            <translation>並べ替え</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>上へ</translation>
        </message>
        <message>
            <source>Dn</source>
            <translation>下へ</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>閉じる(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogFolderProperties</name>
        <message>
            <source>Checkmark / Text / Date</source>
            <translation>チェック / テキスト / 日付</translation>
        </message>
        <message>
            <source>Subfolder of</source>
            <translation>次のサブフォルダ</translation>
        </message>
        <message>
            <source>&lt;b&gt;%1&lt;/b&gt; containing item</source>
            <translation>&lt;b&gt;%1&lt;/b&gt; を含む項目</translation>
        </message>
        <message>
            <source>Cell displays:</source>
            <translation>セルの表示:</translation>
        </message>
        <message>
            <source>&lt;None&gt;</source>
            <translation>&lt;なし&gt;</translation>
        </message>
        <message>
            <source>&lt;Self&gt;</source>
            <translation>&lt;自身&gt;</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>青</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>赤</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>緑</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>黄</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>紫</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>オレンジ</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>シアン</translation>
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
            <translation>スクリプト ワークスペース</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Could not save the global rules. The previous rules were kept.</source>
            <translation>グローバル ルールを保存できませんでした。以前のルールが保持されています。</translation>
        </message>
    </context>
    <context>
        <name>DialogGoToDate</name>
        <message>
            <source>Go to Date</source>
            <translation>日付へ移動</translation>
        </message>
    </context>
    <context>
        <name>DialogGoogleOAuth</name>
        <message>
            <source>Calendar Login Settings</source>
            <translation>カレンダーのログイン設定</translation>
        </message>
        <message>
            <source>Enter calendar provider login settings.</source>
            <translation>カレンダー プロバイダのログイン設定を入力してください。</translation>
        </message>
        <message>
            <source>Google</source>
            <translation>Google</translation>
        </message>
        <message>
            <source>Client ID:</source>
            <translation>クライアント ID:</translation>
        </message>
        <message>
            <source>Client secret:</source>
            <translation>クライアント シークレット:</translation>
        </message>
        <message>
            <source>Redirect URI:</source>
            <translation>リダイレクト URI:</translation>
        </message>
        <message>
            <source>Authorized JavaScript origin:</source>
            <translation>承認済みの JavaScript 生成元:</translation>
        </message>
        <message>
            <source>Office 365</source>
            <translation>Office 365</translation>
        </message>
        <message>
            <source>Use an Azure App Registration with Microsoft Graph Calendar permissions.</source>
            <translation>Microsoft Graph のカレンダー アクセス許可を持つ Azure アプリ登録を使ってください。</translation>
        </message>
        <message>
            <source>Application/client ID:</source>
            <translation>アプリケーション/クライアント ID:</translation>
        </message>
        <message>
            <source>Apple iCloud</source>
            <translation>Apple iCloud</translation>
        </message>
        <message>
            <source>iCloud Calendar uses CalDAV and requires an Apple app-specific password.</source>
            <translation>iCloud カレンダーは CalDAV を使い、Apple の App 用パスワードが必要です。</translation>
        </message>
        <message>
            <source>Apple ID:</source>
            <translation>Apple ID:</translation>
        </message>
        <message>
            <source>App-specific password:</source>
            <translation>App 用パスワード:</translation>
        </message>
        <message>
            <source>CalDAV server:</source>
            <translation>CalDAV サーバー:</translation>
        </message>
        <message>
            <source>Show secrets/passwords</source>
            <translation>シークレット/パスワードを表示</translation>
        </message>
        <message>
            <source>Clear Calendar Sync &amp;Links...</source>
            <translation>カレンダー同期のリンクをクリア(&amp;L)...</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
    </context>
    <context>
        <name>DialogHeaderFooter</name>
        <message>
            <source>Header and Footer</source>
            <translation>ヘッダーとフッター</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>テキスト:</translation>
        </message>
        <message>
            <source>Font:</source>
            <translation>フォント:</translation>
        </message>
        <message>
            <source>Page Header</source>
            <translation>ページ ヘッダー</translation>
        </message>
        <message>
            <source>Page Footer</source>
            <translation>ページ フッター</translation>
        </message>
        <message>
            <source>Print Date in Footer</source>
            <translation>フッターに印刷日</translation>
        </message>
        <message>
            <source>Page Number in Footer</source>
            <translation>フッターにページ番号</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogImportLaunch</name>
        <message>
            <source>Import Launch Tools from Registry</source>
            <translation>レジストリから起動ツールをインポート</translation>
        </message>
        <message>
            <source>Select which Ecco Pro launch tools to import:</source>
            <translation>インポートする Ecco Pro の起動ツールを選んでください:</translation>
        </message>
        <message>
            <source>&amp;Import</source>
            <translation>インポート(&amp;I)</translation>
        </message>
        <message>
            <source>Import from Registry</source>
            <translation>レジストリからのインポート</translation>
        </message>
        <message>
            <source>No Ecco Pro launch tools found in the registry.

Looked in:%1</source>
            <translation>レジストリに Ecco Pro の起動ツールが見つかりません。

検索した場所:%1</translation>
        </message>
    </context>
    <context>
        <name>DialogInsertColumn</name>
        <message>
            <source>Insert Column</source>
            <translation>列の挿入</translation>
        </message>
        <message>
            <source>Select a folder to add as a column:</source>
            <translation>列として追加するフォルダを選んでください:</translation>
        </message>
        <message>
            <source>Insert Column (%1 selected)</source>
            <translation>列の挿入 (%1 個を選択)</translation>
        </message>
    </context>
    <context>
        <name>DialogItemNotAFile</name>
        <message>
            <source>Selected Item Not a File</source>
            <translation>選択した項目はファイルではありません</translation>
        </message>
        <message>
            <source>Selected Item's text is not a file name.
Choose a file to run:</source>
            <translation>選択した項目のテキストはファイル名ではありません。
実行するファイルを選んでください:</translation>
        </message>
        <message>
            <source>&amp;Replace item text with file name</source>
            <translation>項目のテキストをファイル名で置き換える(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Browse...</source>
            <translation>参照(&amp;B)...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Choose a file to run</source>
            <translation>実行するファイルの選択</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>すべてのファイル (*)</translation>
        </message>
    </context>
    <context>
        <name>DialogLaunchTool</name>
        <message>
            <source>Define Launchable Tool</source>
            <translation>起動ツールの定義</translation>
        </message>
        <message>
            <source>Tool Name:</source>
            <translation>ツール名:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>Command:</source>
            <translation>コマンド:</translation>
        </message>
        <message>
            <source>&amp;.</source>
            <translation>&amp;.</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Launch as:</source>
            <translation>起動方法:</translation>
        </message>
        <message>
            <source>Program</source>
            <translation>プログラム</translation>
        </message>
        <message>
            <source>Document</source>
            <translation>ドキュメント</translation>
        </message>
        <message>
            <source>Tool Available</source>
            <translation>ツールの利用条件</translation>
        </message>
        <message>
            <source>Always</source>
            <translation>常に</translation>
        </message>
        <message>
            <source>Based on folder</source>
            <translation>フォルダに応じて</translation>
        </message>
        <message>
            <source>Prefix:</source>
            <translation>接頭辞:</translation>
        </message>
        <message>
            <source>Suffix:</source>
            <translation>接尾辞:</translation>
        </message>
        <message>
            <source>Contains:</source>
            <translation>含む:</translation>
        </message>
        <message>
            <source>Check Parent Item Values Also</source>
            <translation>親項目の値も確認</translation>
        </message>
        <message>
            <source>Don't Launch Tool On Double Click</source>
            <translation>ダブルクリックでツールを起動しない</translation>
        </message>
        <message>
            <source>Toolbar Icon</source>
            <translation>ツール バーのアイコン</translation>
        </message>
        <message>
            <source>Use default icons</source>
            <translation>既定のアイコンを使用</translation>
        </message>
        <message>
            <source>Use icons in file</source>
            <translation>ファイルのアイコンを使用</translation>
        </message>
        <message>
            <source>Choose Icon File...</source>
            <translation>アイコン ファイルの選択...</translation>
        </message>
        <message>
            <source>Select File</source>
            <translation>ファイルの選択</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Choose Icon File</source>
            <translation>アイコン ファイルの選択</translation>
        </message>
        <message>
            <source>Icon Files (*.ico *.bmp *.png);;All Files (*)</source>
            <translation>アイコン ファイル (*.ico *.bmp *.png);;すべてのファイル (*)</translation>
        </message>
    </context>
    <context>
        <name>DialogManageList</name>
        <message>
            <source>&amp;Rename:</source>
            <translation>名前の変更(&amp;R):</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;New...</source>
            <translation>新規(&amp;N)...</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <translation>編集(&amp;E)...</translation>
        </message>
        <message>
            <source>De&amp;lete</source>
            <translation>削除(&amp;L)</translation>
        </message>
        <message>
            <source>Reorder</source>
            <translation>並べ替え</translation>
        </message>
        <message>
            <source>&amp;Up</source>
            <translation>上へ(&amp;U)</translation>
        </message>
        <message>
            <source>&amp;Dn</source>
            <translation>下へ(&amp;D)</translation>
        </message>
        <message>
            <source>%1 (System)</source>
            <translation>%1 (システム)</translation>
        </message>
    </context>
    <context>
        <name>DialogMergeValues</name>
        <message>
            <source>&amp;Empty</source>
            <translation>空にする(&amp;E)</translation>
        </message>
        <message>
            <source>Co&amp;py</source>
            <translation>コピー(&amp;P)</translation>
        </message>
        <message>
            <source>&amp;Move</source>
            <translation>移動(&amp;M)</translation>
        </message>
        <message>
            <source>&amp;From:</source>
            <translation>移動元(&amp;F):</translation>
        </message>
        <message>
            <source>&amp;To:</source>
            <translation>移動先(&amp;T):</translation>
        </message>
        <message>
            <source>&amp;Replace existing values</source>
            <translation>既存の値を置き換える(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogMessage</name>
        <message>
            <source>Don't show this alert again</source>
            <translation>今後このメッセージを表示しない</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Yes</source>
            <translation>はい(&amp;Y)</translation>
        </message>
        <message>
            <source>&amp;No</source>
            <translation>いいえ(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogMoveColumn</name>
        <message>
            <source>Move Column</source>
            <translation>列の移動</translation>
        </message>
        <message>
            <source>← Left</source>
            <translation>← 左へ</translation>
        </message>
        <message>
            <source>Right →</source>
            <translation>右へ →</translation>
        </message>
        <message>
            <source>To avoid this dialog, drag column headings with the mouse.</source>
            <translation>このダイアログを使わずに、列見出しをマウスでドラッグすることもできます。</translation>
        </message>
    </context>
    <context>
        <name>DialogMoveDates</name>
        <message>
            <source>Move Items' Dates</source>
            <translation>項目の日付の移動</translation>
        </message>
        <message>
            <source>For all selected Items, move all dates forward or
backward:</source>
            <translation>選択したすべての項目の日付を前または
後ろへ移動:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>加算</translation>
        </message>
        <message>
            <source>days to each date</source>
            <translation>日を各日付に</translation>
        </message>
        <message>
            <source>(Negative numbers are permitted)</source>
            <translation>(負の数も使えます)</translation>
        </message>
        <message>
            <source>Count business days only</source>
            <translation>営業日のみ数える</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogMruManage</name>
        <message>
            <source>Manage Recent Files, Favorites and Startup</source>
            <translation>最近使ったファイル、お気に入り、起動時の管理</translation>
        </message>
        <message>
            <source>Recent &amp; Favorites</source>
            <translation>最近使ったファイルとお気に入り</translation>
        </message>
        <message>
            <source>Startup</source>
            <translation>起動時</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Add...</source>
            <translation>追加...</translation>
        </message>
        <message>
            <source>Add to Recent</source>
            <translation>最近使ったファイルに追加</translation>
        </message>
        <message>
            <source>Add to Favorites</source>
            <translation>お気に入りに追加</translation>
        </message>
        <message>
            <source>On Startup</source>
            <translation>起動時</translation>
        </message>
        <message>
            <source>Do nothing</source>
            <translation>何もしない</translation>
        </message>
        <message>
            <source>Open last file</source>
            <translation>最後のファイルを開く</translation>
        </message>
        <message>
            <source>Restore all active files</source>
            <translation>すべてのアクティブなファイルを復元</translation>
        </message>
        <message>
            <source>Open selected files</source>
            <translation>選択したファイルを開く</translation>
        </message>
        <message>
            <source>Files that will open:</source>
            <translation>開かれるファイル:</translation>
        </message>
        <message>
            <source>Files to open on startup:</source>
            <translation>起動時に開くファイル:</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Reorder</source>
            <translation>並べ替え</translation>
        </message>
        <message>
            <source>Up</source>
            <translation>上へ</translation>
        </message>
        <message>
            <source>Dn</source>
            <translation>下へ</translation>
        </message>
        <message>
            <source>* Changes take effect on next startup</source>
            <translation>* 変更は次回の起動時に有効になります</translation>
        </message>
        <message>
            <source>Add Startup File</source>
            <translation>起動時のファイルの追加</translation>
        </message>
        <message>
            <source>(no recent files)</source>
            <translation>(最近使ったファイルはありません)</translation>
        </message>
        <message>
            <source>(no active files saved yet)</source>
            <translation>(保存されたアクティブなファイルはまだありません)</translation>
        </message>
    </context>
    <context>
        <name>DialogNamedAlarm</name>
        <message>
            <source>Edit Named Alarm</source>
            <translation>名前付きアラームの編集</translation>
        </message>
        <message>
            <source>Rename:</source>
            <translation>名前の変更:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>Invoke Alarm at time of event</source>
            <translation>予定の時刻にアラームを鳴らす</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Additional Alarms before event:</source>
            <translation>予定の前の追加アラーム:</translation>
        </message>
        <message>
            <source>Options &gt;&gt;</source>
            <translation>オプション &gt;&gt;</translation>
        </message>
        <message>
            <source>Follow-Up Alarms after event:</source>
            <translation>予定の後のフォローアップ アラーム:</translation>
        </message>
        <message>
            <source>Dialog Message:</source>
            <translation>ダイアログのメッセージ:</translation>
        </message>
        <message>
            <source>Play Sound:</source>
            <translation>サウンドを再生:</translation>
        </message>
        <message>
            <source>Launch Document/.Bat File:</source>
            <translation>ドキュメント/.bat ファイルを起動:</translation>
        </message>
        <message>
            <source>Confirm Before Launch</source>
            <translation>起動前に確認</translation>
        </message>
        <message>
            <source>Options &lt;&lt;</source>
            <translation>オプション &lt;&lt;</translation>
        </message>
        <message>
            <source>Select Sound File</source>
            <translation>サウンド ファイルの選択</translation>
        </message>
        <message>
            <source>Sound Files (*.wav *.mp3);;All Files (*)</source>
            <translation>サウンド ファイル (*.wav *.mp3);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Select File</source>
            <translation>ファイルの選択</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>すべてのファイル (*)</translation>
        </message>
    </context>
    <context>
        <name>DialogNewGantt</name>
        <message>
            <source>Dk Red</source>
            <translation>暗い赤</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>赤</translation>
        </message>
        <message>
            <source>Dk Blue</source>
            <translation>暗い青</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>青</translation>
        </message>
        <message>
            <source>Dk Green</source>
            <translation>暗い緑</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>緑</translation>
        </message>
        <message>
            <source>Dk Cyan</source>
            <translation>暗いシアン</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>シアン</translation>
        </message>
        <message>
            <source>Dk Magenta</source>
            <translation>暗いマゼンタ</translation>
        </message>
        <message>
            <source>Magenta</source>
            <translation>マゼンタ</translation>
        </message>
        <message>
            <source>Dk Yellow</source>
            <translation>暗い黄</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>黄</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>黒</translation>
        </message>
        <message>
            <source>Dk Gray</source>
            <translation>暗い灰色</translation>
        </message>
        <message>
            <source>Lt Gray</source>
            <translation>明るい灰色</translation>
        </message>
        <message>
            <source>Create New Gantt Column</source>
            <translation>新しいガント列の作成</translation>
        </message>
        <message>
            <source>Chart Range:</source>
            <translation>グラフの期間:</translation>
        </message>
        <message>
            <source>to</source>
            <translation>～</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>Choose folders which best describe start and end of each
Gantt bar:</source>
            <translation>各ガント バーの開始と終了を最もよく表す
フォルダを選んでください:</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Start:</source>
            <translation>開始:</translation>
        </message>
        <message>
            <source>End:</source>
            <translation>終了:</translation>
        </message>
        <message>
            <source>Bar Color:</source>
            <translation>バーの色:</translation>
        </message>
        <message>
            <source>Invalid Chart Range</source>
            <translation>グラフの期間が正しくありません</translation>
        </message>
        <message>
            <source>Please enter a valid start and end date.</source>
            <translation>正しい開始日と終了日を入力してください。</translation>
        </message>
        <message>
            <source>The end date must be later than the start date.

Start: %1
End: %2</source>
            <translation>終了日は開始日より後にしてください。

開始: %1
終了: %2</translation>
        </message>
    </context>
    <context>
        <name>DialogNewLookup</name>
        <message>
            <source>New Lookup Column</source>
            <translation>新しいルックアップ列</translation>
        </message>
        <message>
            <source>&amp;Header:</source>
            <translation>見出し(&amp;H):</translation>
        </message>
        <message>
            <source>Use &amp;self (items in this folder)</source>
            <translation>自身を使用 (このフォルダの項目)(&amp;S)</translation>
        </message>
        <message>
            <source>Use &amp;other folder:</source>
            <translation>別のフォルダを使用(&amp;O):</translation>
        </message>
        <message>
            <source>One lookup value per line</source>
            <translation>1 行に 1 つのルックアップ値</translation>
        </message>
        <message>
            <source>Lookup values:</source>
            <translation>ルックアップ値:</translation>
        </message>
    </context>
    <context>
        <name>DialogNewNotepad</name>
        <message>
            <source>Notepads display the items from one or more folders.</source>
            <translation>メモ帳には 1 つ以上のフォルダの項目が表示されます。</translation>
        </message>
        <message>
            <source>Click on a folder to add to notepad:</source>
            <translation>メモ帳に追加するフォルダをクリックしてください:</translation>
        </message>
        <message>
            <source>Folders in notepad:</source>
            <translation>メモ帳のフォルダ:</translation>
        </message>
        <message>
            <source>New Notepad</source>
            <translation>新しいメモ帳</translation>
        </message>
        <message>
            <source>&amp;Notepad Name:</source>
            <translation>メモ帳の名前(&amp;N):</translation>
        </message>
        <message>
            <source>Outline &amp;Labels:</source>
            <translation>アウトライン ラベル(&amp;L):</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Op&amp;tions...</source>
            <translation>オプション(&amp;T)...</translation>
        </message>
        <message>
            <source>New Notepad Options</source>
            <translation>新しいメモ帳のオプション</translation>
        </message>
        <message>
            <source>Create a new folder called "%1",
to store items typed into this notepad.</source>
            <translation>このメモ帳に入力した項目を保存する
"%1" という新しいフォルダを作成します。</translation>
        </message>
        <message>
            <source>Display the items from existing folders in this notepad.</source>
            <translation>既存のフォルダの項目をこのメモ帳に表示します。</translation>
        </message>
    </context>
    <context>
        <name>DialogNlpDate</name>
        <message>
            <source>Natural Date</source>
            <translation>自然言語の日付</translation>
        </message>
        <message>
            <source>Type a date in natural language, e.g.:</source>
            <translation>自然な言葉で日付を入力してください。例:</translation>
        </message>
        <message>
            <source>e.g. Meeting with Bob next tuesday at 2pm</source>
            <translation>例: Meeting with Bob next tuesday at 2pm</translation>
        </message>
        <message>
            <source>Action</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>&amp;Navigate calendar to date</source>
            <translation>カレンダーをその日付へ移動(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Create appointment on date</source>
            <translation>その日付に予定を作成(&amp;C)</translation>
        </message>
        <message>
            <source>(no date detected)</source>
            <translation>(日付が見つかりません)</translation>
        </message>
        <message>
            <source>Date: %1</source>
            <translation>日付: %1</translation>
        </message>
        <message>
            <source>  •  Time: %1:%2</source>
            <translation>  •  時刻: %1:%2</translation>
        </message>
        <message>
            <source>Title: </source>
            <translation>タイトル: </translation>
        </message>
    </context>
    <context>
        <name>DialogOfficeColor</name>
        <message>
            <source>More Colors...</source>
            <translation>その他の色...</translation>
        </message>
        <message>
            <source>&amp;Colors:</source>
            <translation>色(&amp;C):</translation>
        </message>
        <message>
            <source>Standard</source>
            <translation>標準</translation>
        </message>
        <message>
            <source>&amp;Color:</source>
            <translation>色(&amp;C):</translation>
        </message>
        <message>
            <source>Color mo&amp;del:</source>
            <translation>カラー モデル(&amp;D):</translation>
        </message>
        <message>
            <source>&amp;Red:</source>
            <translation>赤(&amp;R):</translation>
        </message>
        <message>
            <source>&amp;Green:</source>
            <translation>緑(&amp;G):</translation>
        </message>
        <message>
            <source>&amp;Blue:</source>
            <translation>青(&amp;B):</translation>
        </message>
        <message>
            <source>&amp;HTML:</source>
            <translation>HTML(&amp;H):</translation>
        </message>
        <message>
            <source>Pick from Screen</source>
            <translation>画面から取得</translation>
        </message>
        <message>
            <source>Click then drag on screen to pick a color</source>
            <translation>画面上をクリックしてドラッグし、色を取得します</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新規</translation>
        </message>
        <message>
            <source>Current</source>
            <translation>現在</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>H&amp;ue:</source>
            <translation>色相(&amp;U):</translation>
        </message>
        <message>
            <source>&amp;Sat:</source>
            <translation>彩度(&amp;S):</translation>
        </message>
        <message>
            <source>&amp;Lum:</source>
            <translation>輝度(&amp;L):</translation>
        </message>
        <message>
            <source>Picking... (ESC to cancel)</source>
            <translation>取得中... (Esc でキャンセル)</translation>
        </message>
    </context>
    <context>
        <name>DialogOperationPicker</name>
        <message>
            <source>Insert Operation</source>
            <translation>操作の挿入</translation>
        </message>
        <message>
            <source>Search operations</source>
            <translation>操作を検索</translation>
        </message>
        <message>
            <source>All operations</source>
            <translation>すべての操作</translation>
        </message>
        <message>
            <source>Show advanced API operations</source>
            <translation>高度な API 操作を表示</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>説明</translation>
        </message>
    </context>
    <context>
        <name>DialogOptions</name>
        <message>
            <source>Duration %1 hr %2 min</source>
            <translation>所要時間 %1 時間 %2 分</translation>
        </message>
        <message>
            <source>Duration %1 hours</source>
            <translation>所要時間 %1 時間</translation>
        </message>
        <message>
            <source>English</source>
            <translation>英語</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>中国</translation>
        </message>
        <message>
            <source>French</source>
            <translation>フランス語</translation>
        </message>
        <message>
            <source>German</source>
            <translation>ドイツ語</translation>
        </message>
        <message>
            <source>Hebrew</source>
            <translation>ヘブライ語</translation>
        </message>
        <message>
            <source>Japanese</source>
            <translation>日本語</translation>
        </message>
        <message>
            <source>Korean</source>
            <translation>韓国語</translation>
        </message>
        <message>
            <source>Portuguese</source>
            <translation>ポルトガル語</translation>
        </message>
        <message>
            <source>Spanish</source>
            <translation>スペイン語</translation>
        </message>
        <message>
            <source>Ukrainian</source>
            <translation>ウクライナ語</translation>
        </message>
        <message>
            <source>Off (no dictionary)</source>
            <translation>オフ (辞書なし)</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>オプション</translation>
        </message>
        <message>
            <source>General</source>
            <translation>全般</translation>
        </message>
        <message>
            <source>Backup</source>
            <translation>バックアップ</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Tooltips</source>
            <translation>ツールチップ</translation>
        </message>
        <message>
            <source>Spelling</source>
            <translation>スペル チェック</translation>
        </message>
        <message>
            <source>Scripting</source>
            <translation>スクリプト</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Calendar</source>
            <translation>カレンダー</translation>
        </message>
        <message>
            <source>PhoneBook</source>
            <translation>電話帳</translation>
        </message>
        <message>
            <source>Language *</source>
            <translation>言語 *</translation>
        </message>
        <message>
            <source>On Startup *</source>
            <translation>起動時 *</translation>
        </message>
        <message>
            <source>Start minimized *</source>
            <translation>最小化して起動 *</translation>
        </message>
        <message>
            <source>System Tray</source>
            <translation>システム トレイ</translation>
        </message>
        <message>
            <source>Show tray icon</source>
            <translation>トレイ アイコンを表示</translation>
        </message>
        <message>
            <source>Minimize to tray</source>
            <translation>トレイに最小化</translation>
        </message>
        <message>
            <source>Close to tray</source>
            <translation>閉じるとトレイに格納</translation>
        </message>
        <message>
            <source>USB Mode</source>
            <translation>USB モード</translation>
        </message>
        <message>
            <source>Installed Mode</source>
            <translation>インストール モード</translation>
        </message>
        <message>
            <source>larkspan.ini detected in the application folder</source>
            <translation>アプリケーション フォルダに larkspan.ini が見つかりました</translation>
        </message>
        <message>
            <source>Settings are stored in:</source>
            <translation>設定の保存先:</translation>
        </message>
        <message>
            <source>Open folder in Explorer</source>
            <translation>エクスプローラーでフォルダを開く</translation>
        </message>
        <message>
            <source>* requires restart</source>
            <translation>* 再起動が必要</translation>
        </message>
        <message>
            <source>Backup on file close</source>
            <translation>ファイルを閉じるときにバックアップ</translation>
        </message>
        <message>
            <source>Auto-backup every</source>
            <translation>自動バックアップの間隔</translation>
        </message>
        <message>
            <source>Auto-backup all files every …</source>
            <translation>すべてのファイルを自動バックアップする間隔 …</translation>
        </message>
        <message>
            <source> min</source>
            <translation> 分</translation>
        </message>
        <message>
            <source>Keep</source>
            <translation>保持数</translation>
        </message>
        <message>
            <source>backup(s)</source>
            <translation>個のバックアップ</translation>
        </message>
        <message>
            <source>Status Bar</source>
            <translation>ステータス バー</translation>
        </message>
        <message>
            <source>Status bar date/time:</source>
            <translation>ステータス バーの日付/時刻:</translation>
        </message>
        <message>
            <source>Lowercase (am/pm)</source>
            <translation>小文字 (am/pm)</translation>
        </message>
        <message>
            <source>Single letter (A/P)</source>
            <translation>1 文字 (A/P)</translation>
        </message>
        <message>
            <source>Font Menu</source>
            <translation>フォント メニュー</translation>
        </message>
        <message>
            <source>Arial, Times New Roman, Courier New</source>
            <translation>Arial, Times New Roman, Courier New</translation>
        </message>
        <message>
            <source>Default fonts:</source>
            <translation>既定のフォント:</translation>
        </message>
        <message>
            <source>Dialogs</source>
            <translation>ダイアログ</translation>
        </message>
        <message>
            <source>Restore All</source>
            <translation>すべて元に戻す</translation>
        </message>
        <message>
            <source>%1 dialog(s) suppressed</source>
            <translation>%1 個のダイアログが非表示</translation>
        </message>
        <message>
            <source>No suppressed dialogs</source>
            <translation>非表示のダイアログはありません</translation>
        </message>
        <message>
            <source>Folder Tooltip</source>
            <translation>フォルダのツールチップ</translation>
        </message>
        <message>
            <source>Notepad Tooltip</source>
            <translation>メモ帳のツールチップ</translation>
        </message>
        <message>
            <source>Follow Cursor Tooltip</source>
            <translation>カーソルに追従するツールチップ</translation>
        </message>
        <message>
            <source>Calendar Tooltip</source>
            <translation>カレンダーのツールチップ</translation>
        </message>
        <message>
            <source>Suffix</source>
            <translation>接尾辞</translation>
        </message>
        <message>
            <source>Folder Type</source>
            <translation>フォルダの種類</translation>
        </message>
        <message>
            <source>Folder Item Count</source>
            <translation>フォルダの項目数</translation>
        </message>
        <message>
            <source>Check spelling as you type</source>
            <translation>入力中にスペルをチェック</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <translation>辞書</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>言語:</translation>
        </message>
        <message>
            <source>No dictionary is available for Portuguese, Ukrainian, Japanese, Korean, Hebrew or Chinese. Spell checking is turned off for those.</source>
            <translation>ポルトガル語、ウクライナ語、日本語、韓国語、ヘブライ語、中国語の辞書はありません。これらの言語ではスペル チェックはオフになります。</translation>
        </message>
        <message>
            <source>Script Security</source>
            <translation>スクリプトのセキュリティ</translation>
        </message>
        <message>
            <source>Allow scripts to launch external programs (lk.start)</source>
            <translation>スクリプトによる外部プログラムの起動を許可 (lk.start)</translation>
        </message>
        <message>
            <source>&lt;i&gt;When off, scripts that try to run a process via &lt;b&gt;lk.start("cmd")&lt;/b&gt; are blocked. Web links (http/https/mailto) and, when this is on, programs open only after you confirm each one.&lt;br&gt;Leave this &lt;b&gt;off&lt;/b&gt; unless you trust every script in every file you open.&lt;/i&gt;</source>
            <translation>&lt;i&gt;オフのときは、&lt;b&gt;lk.start("cmd")&lt;/b&gt; でプロセスを実行しようとするスクリプトはブロックされます。Web リンク (http/https/mailto) と、オンのときのプログラムは、1 つずつ確認した後にだけ開きます。&lt;br&gt;開くすべてのファイルのすべてのスクリプトを信頼できる場合を除き、&lt;b&gt;オフ&lt;/b&gt;のままにしてください。&lt;/i&gt;</translation>
        </message>
        <message>
            <source>Day Hours</source>
            <translation>1 日の時間帯</translation>
        </message>
        <message>
            <source>Holidays</source>
            <translation>祝日</translation>
        </message>
        <message>
            <source>Display Options</source>
            <translation>表示オプション</translation>
        </message>
        <message>
            <source>Show week numbers</source>
            <translation>週番号を表示</translation>
        </message>
        <message>
            <source>Show days/weeks/months left</source>
            <translation>残りの日数/週数/月数を表示</translation>
        </message>
        <message>
            <source>Show Zodiac signs</source>
            <translation>星座を表示</translation>
        </message>
        <message>
            <source>Show Chinese Calendar</source>
            <translation>旧暦 (中国暦) を表示</translation>
        </message>
        <message>
            <source>Show Chinese Zodiac</source>
            <translation>干支を表示</translation>
        </message>
        <message>
            <source>Show Islamic calendar</source>
            <translation>イスラム暦を表示</translation>
        </message>
        <message>
            <source>Show Jewish calendar</source>
            <translation>ユダヤ暦を表示</translation>
        </message>
        <message>
            <source>Show Japanese calendar</source>
            <translation>和暦を表示</translation>
        </message>
        <message>
            <source>Start / End of Day</source>
            <translation>1 日の開始 / 終了</translation>
        </message>
        <message>
            <source>Start Hour:</source>
            <translation>開始時刻:</translation>
        </message>
        <message>
            <source>End:</source>
            <translation>終了:</translation>
        </message>
        <message>
            <source>%1 min</source>
            <translation>%1 分</translation>
        </message>
        <message>
            <source>Time slot:</source>
            <translation>時間枠:</translation>
        </message>
        <message>
            <source>Time Duration:</source>
            <translation>時間の長さ:</translation>
        </message>
        <message>
            <source>First Day of Week</source>
            <translation>週の最初の曜日</translation>
        </message>
        <message>
            <source>Monday</source>
            <translation>月曜日</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>火曜日</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>水曜日</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>木曜日</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>金曜日</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>土曜日</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>日曜日</translation>
        </message>
        <message>
            <source>Holiday Days (weekend highlighting)</source>
            <translation>休日 (週末の強調表示)</translation>
        </message>
        <message>
            <source>Sun</source>
            <translation>日</translation>
        </message>
        <message>
            <source>Mon</source>
            <translation>月</translation>
        </message>
        <message>
            <source>Tue</source>
            <translation>火</translation>
        </message>
        <message>
            <source>Wed</source>
            <translation>水</translation>
        </message>
        <message>
            <source>Thu</source>
            <translation>木</translation>
        </message>
        <message>
            <source>Fri</source>
            <translation>金</translation>
        </message>
        <message>
            <source>Sat</source>
            <translation>土</translation>
        </message>
        <message>
            <source>(None)</source>
            <translation>(なし)</translation>
        </message>
        <message>
            <source>Country:</source>
            <translation>国:</translation>
        </message>
        <message>
            <source>Religious Holidays</source>
            <translation>宗教の祝日</translation>
        </message>
        <message>
            <source>Christian</source>
            <translation>キリスト教</translation>
        </message>
        <message>
            <source>Orthodox</source>
            <translation>正教会</translation>
        </message>
        <message>
            <source>Jewish</source>
            <translation>ユダヤ教</translation>
        </message>
        <message>
            <source>Islamic</source>
            <translation>イスラム教</translation>
        </message>
        <message>
            <source>Hindu</source>
            <translation>ヒンドゥー教</translation>
        </message>
        <message>
            <source>Buddhist</source>
            <translation>仏教</translation>
        </message>
        <message>
            <source>Shinto</source>
            <translation>神道</translation>
        </message>
        <message>
            <source>Sikh</source>
            <translation>シク教</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>計算</translation>
        </message>
        <message>
            <source>Year:</source>
            <translation>年:</translation>
        </message>
        <message>
            <source>No holiday engine.</source>
            <translation>祝日エンジンがありません。</translation>
        </message>
        <message>
            <source>(no country)</source>
            <translation>(国なし)</translation>
        </message>
        <message>
            <source>Holidays for %1 — %2
</source>
            <translation>%1 の祝日 — %2
</translation>
        </message>
        <message>
            <source>
%1 holidays total.
</source>
            <translation>
祝日は合計 %1 日です。
</translation>
        </message>
        <message>
            <source>(no holidays found)
</source>
            <translation>(祝日が見つかりません)
</translation>
        </message>
        <message>
            <source>&lt;i&gt;PhoneBook search options have been moved to&lt;br&gt;&lt;b&gt;PhoneBook Search&lt;/b&gt; (the Options button beside Search for).&lt;/i&gt;</source>
            <translation>&lt;i&gt;電話帳の検索オプションは&lt;br&gt;&lt;b&gt;電話帳の検索&lt;/b&gt; (検索欄の横にあるオプション ボタン) に移動しました。&lt;/i&gt;</translation>
        </message>
        <message>
            <source>&lt;i&gt;PhoneBook printing options have been moved to&lt;br&gt;&lt;b&gt;File &amp;gt; Print&lt;/b&gt; (when printing a PhoneBook view).&lt;/i&gt;</source>
            <translation>&lt;i&gt;電話帳の印刷オプションは&lt;br&gt;&lt;b&gt;ファイル &amp;gt; 印刷&lt;/b&gt; (電話帳ビューを印刷するとき) に移動しました。&lt;/i&gt;</translation>
        </message>
        <message>
            <source>Theme Colors</source>
            <translation>テーマの色</translation>
        </message>
        <message>
            <source>Background:</source>
            <translation>背景:</translation>
        </message>
        <message>
            <source>Toolbar Buttons:</source>
            <translation>ツール バーのボタン:</translation>
        </message>
        <message>
            <source>Borders, Hover:</source>
            <translation>枠線、ホバー:</translation>
        </message>
        <message>
            <source>Active/Selected:</source>
            <translation>アクティブ/選択:</translation>
        </message>
        <message>
            <source>Tooltip Background:</source>
            <translation>ツールチップの背景:</translation>
        </message>
        <message>
            <source>Editor (bg):</source>
            <translation>エディタ (背景):</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>テキスト:</translation>
        </message>
        <message>
            <source>Disabled Text:</source>
            <translation>無効なテキスト:</translation>
        </message>
        <message>
            <source>Selection &amp; Chrome</source>
            <translation>選択と枠</translation>
        </message>
        <message>
            <source>Selection (bg):</source>
            <translation>選択 (背景):</translation>
        </message>
        <message>
            <source>Selection (font):</source>
            <translation>選択 (文字):</translation>
        </message>
        <message>
            <source>Disabled Field (bg):</source>
            <translation>無効なフィールド (背景):</translation>
        </message>
        <message>
            <source>Drag Bar (font):</source>
            <translation>ドラッグ バー (文字):</translation>
        </message>
        <message>
            <source>Notepad Tab Colors</source>
            <translation>メモ帳のタブの色</translation>
        </message>
        <message>
            <source>Color 1:</source>
            <translation>色 1:</translation>
        </message>
        <message>
            <source>Color 2:</source>
            <translation>色 2:</translation>
        </message>
        <message>
            <source>Color 3:</source>
            <translation>色 3:</translation>
        </message>
        <message>
            <source>Color 4:</source>
            <translation>色 4:</translation>
        </message>
        <message>
            <source>Background (bg):</source>
            <translation>背景 (背景):</translation>
        </message>
        <message>
            <source>Day View (bg):</source>
            <translation>日ビュー (背景):</translation>
        </message>
        <message>
            <source>Tickler (bg):</source>
            <translation>備忘 (背景):</translation>
        </message>
        <message>
            <source>Week View (bg):</source>
            <translation>週ビュー (背景):</translation>
        </message>
        <message>
            <source>Month View (bg):</source>
            <translation>月ビュー (背景):</translation>
        </message>
        <message>
            <source>Today (bg):</source>
            <translation>今日 (背景):</translation>
        </message>
        <message>
            <source>Selected Day (bg):</source>
            <translation>選択した日 (背景):</translation>
        </message>
        <message>
            <source>Days with Items (bg):</source>
            <translation>項目のある日 (背景):</translation>
        </message>
        <message>
            <source>Out-of-month (bg):</source>
            <translation>月外の日 (背景):</translation>
        </message>
        <message>
            <source>Weekend (bg):</source>
            <translation>週末 (背景):</translation>
        </message>
        <message>
            <source>Weekend (font):</source>
            <translation>週末 (文字):</translation>
        </message>
        <message>
            <source>Holiday (font):</source>
            <translation>祝日 (文字):</translation>
        </message>
        <message>
            <source>Current Time Marker (font):</source>
            <translation>現在時刻のマーカー (文字):</translation>
        </message>
        <message>
            <source>Busy Bar (font):</source>
            <translation>予定ありバー (文字):</translation>
        </message>
        <message>
            <source>On-the-Hour Line (font):</source>
            <translation>正時の線 (文字):</translation>
        </message>
        <message>
            <source>Half-Hour Line (font):</source>
            <translation>30 分の線 (文字):</translation>
        </message>
        <message>
            <source>Untimed Appointment (font):</source>
            <translation>時刻なしの予定 (文字):</translation>
        </message>
        <message>
            <source>Hebrew Calendar (font):</source>
            <translation>ユダヤ暦 (文字):</translation>
        </message>
        <message>
            <source>Islamic Calendar (font):</source>
            <translation>イスラム暦 (文字):</translation>
        </message>
        <message>
            <source>Japanese Calendar (font):</source>
            <translation>和暦 (文字):</translation>
        </message>
        <message>
            <source>Month Sidebar Bar (font):</source>
            <translation>月のサイドバー (文字):</translation>
        </message>
        <message>
            <source>PhoneBook (bg):</source>
            <translation>電話帳 (背景):</translation>
        </message>
        <message>
            <source>PhoneBook Card (bg):</source>
            <translation>電話帳カード (背景):</translation>
        </message>
        <message>
            <source>Outline / Grid</source>
            <translation>アウトライン / グリッド</translation>
        </message>
        <message>
            <source>Outline (bg):</source>
            <translation>アウトライン (背景):</translation>
        </message>
        <message>
            <source>Folder Tree (bg):</source>
            <translation>フォルダ ツリー (背景):</translation>
        </message>
        <message>
            <source>List Alternate Row (bg):</source>
            <translation>リストの交互の行 (背景):</translation>
        </message>
        <message>
            <source>Alert Icon (font):</source>
            <translation>警告アイコン (文字):</translation>
        </message>
        <message>
            <source>Marked Item Dot (font):</source>
            <translation>マーク済み項目の点 (文字):</translation>
        </message>
        <message>
            <source>Label Separator (font):</source>
            <translation>ラベルの区切り (文字):</translation>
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
            <translation>すべて既定値に戻す</translation>
        </message>
        <message>
            <source>Choose Color</source>
            <translation>色の選択</translation>
        </message>
        <message>
            <source>The language's own date and time</source>
            <translation>言語固有の日付と時刻</translation>
        </message>
        <message>
            <source>public</source>
            <translation>祝日</translation>
        </message>
        <message>
            <source>bank</source>
            <translation>銀行休業日</translation>
        </message>
        <message>
            <source>observance</source>
            <translation>記念日</translation>
        </message>
        <message>
            <source>christian</source>
            <translation>キリスト教</translation>
        </message>
        <message>
            <source>orthodox</source>
            <translation>正教会</translation>
        </message>
        <message>
            <source>jewish</source>
            <translation>ユダヤ教</translation>
        </message>
        <message>
            <source>islamic</source>
            <translation>イスラム教</translation>
        </message>
        <message>
            <source>hindu</source>
            <translation>ヒンドゥー教</translation>
        </message>
        <message>
            <source>buddhist</source>
            <translation>仏教</translation>
        </message>
        <message>
            <source>chinese</source>
            <translation>中国</translation>
        </message>
        <message>
            <source>shinto</source>
            <translation>神道</translation>
        </message>
        <message>
            <source>sikh</source>
            <translation>シク教</translation>
        </message>
        <message>
            <source>custom</source>
            <translation>カスタム</translation>
        </message>
    </context>
    <context>
        <name>DialogOutlineLabels</name>
        <message>
            <source>Level %1</source>
            <translation>レベル %1</translation>
        </message>
        <message>
            <source>Edit Outline Labels</source>
            <translation>アウトライン ラベルの編集</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>プレビュー</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>レベル</translation>
        </message>
        <message>
            <source>Prefix</source>
            <translation>接頭辞</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>Label</source>
            <translation>ラベル</translation>
        </message>
        <message>
            <source>Suffix</source>
            <translation>接尾辞</translation>
        </message>
        <message>
            <source>Font Style</source>
            <translation>フォント スタイル</translation>
        </message>
        <message>
            <source>Indent</source>
            <translation>インデント</translation>
        </message>
        <message>
            <source>Cumulative</source>
            <translation>累積</translation>
        </message>
        <message>
            <source>&lt;none&gt;</source>
            <translation>&lt;なし&gt;</translation>
        </message>
        <message>
            <source>ID:</source>
            <translation>ID:</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名前:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Sample item text</source>
            <translation>項目テキストのサンプル</translation>
        </message>
        <message>
            <source>Apply this row to all levels</source>
            <translation>この行をすべてのレベルに適用</translation>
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
            <translation>(既定)</translation>
        </message>
        <message>
            <source>1. Project Kickoff</source>
            <translation>1. プロジェクト開始</translation>
        </message>
        <message>
            <source>1.1. Goals and success metrics</source>
            <translation>1.1. 目標と成功の指標</translation>
        </message>
        <message>
            <source>1.1.1. Revenue target by Q4</source>
            <translation>1.1.1. 第 4 四半期までの売上目標</translation>
        </message>
        <message>
            <source>1.1.1.1. Regional breakdown</source>
            <translation>1.1.1.1. 地域別の内訳</translation>
        </message>
        <message>
            <source>1.1.1.1.1. North America</source>
            <translation>1.1.1.1.1. 北米</translation>
        </message>
        <message>
            <source>1.1.1.1.1.1. United States</source>
            <translation>1.1.1.1.1.1. アメリカ合衆国</translation>
        </message>
        <message>
            <source>1.1.1.1.1.1.1. West coast</source>
            <translation>1.1.1.1.1.1.1. 西海岸</translation>
        </message>
        <message>
            <source>1.1.1.1.1.1.1.1. San Francisco office</source>
            <translation>1.1.1.1.1.1.1.1. サンフランシスコ事務所</translation>
        </message>
        <message>
            <source>1.1.1.1.1.1.1.1.1. Team leads</source>
            <translation>1.1.1.1.1.1.1.1.1. チーム リーダー</translation>
        </message>
        <message>
            <source>Outline Styles</source>
            <translation>アウトラインのスタイル</translation>
        </message>
        <message>
            <source>Level</source>
            <translation>レベル</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>フォント</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>サイズ</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>太字</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>斜体</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>下線</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>色</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>プレビュー</translation>
        </message>
        <message>
            <source>Level %1 Color</source>
            <translation>レベル %1 の色</translation>
        </message>
    </context>
    <context>
        <name>DialogPageSetup</name>
        <message>
            <source>Letter, 8.5 x 11 in.</source>
            <translation>レター, 8.5 x 11 インチ</translation>
        </message>
        <message>
            <source>Legal, 8.5 x 14 in.</source>
            <translation>リーガル, 8.5 x 14 インチ</translation>
        </message>
        <message>
            <source>Tabloid, 11 x 17 in.</source>
            <translation>タブロイド, 11 x 17 インチ</translation>
        </message>
        <message>
            <source>Ledger, 17 x 11 in.</source>
            <translation>レジャー, 17 x 11 インチ</translation>
        </message>
        <message>
            <source>Statement, 5.5 x 8.5 in.</source>
            <translation>ステートメント, 5.5 x 8.5 インチ</translation>
        </message>
        <message>
            <source>Executive, 7.25 x 10.5 in.</source>
            <translation>エグゼクティブ, 7.25 x 10.5 インチ</translation>
        </message>
        <message>
            <source>Half Letter, 5.5 x 8.5 in.</source>
            <translation>ハーフレター, 5.5 x 8.5 インチ</translation>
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
            <translation>B4 (ISO), 250 x 353 mm</translation>
        </message>
        <message>
            <source>B5, 176 x 250 mm</source>
            <translation>B5 (ISO), 176 x 250 mm</translation>
        </message>
        <message>
            <source>JIS B4, 257 x 364 mm</source>
            <translation>B4 (JIS), 257 x 364 mm</translation>
        </message>
        <message>
            <source>JIS B5, 182 x 257 mm</source>
            <translation>B5 (JIS), 182 x 257 mm</translation>
        </message>
        <message>
            <source>Envelope #10, 4.125 x 9.5 in.</source>
            <translation>封筒 #10, 4.125 x 9.5 インチ</translation>
        </message>
        <message>
            <source>Envelope #9, 3.875 x 8.875 in.</source>
            <translation>封筒 #9, 3.875 x 8.875 インチ</translation>
        </message>
        <message>
            <source>Envelope DL, 110 x 220 mm</source>
            <translation>封筒 DL, 110 x 220 mm</translation>
        </message>
        <message>
            <source>Envelope C5, 162 x 229 mm</source>
            <translation>封筒 C5, 162 x 229 mm</translation>
        </message>
        <message>
            <source>Envelope Monarch, 3.875 x 7.5 in.</source>
            <translation>封筒 Monarch, 3.875 x 7.5 インチ</translation>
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
            <translation>フォリオ, 8.5 x 13 インチ</translation>
        </message>
        <message>
            <source>Quarto, 8 x 10 in.</source>
            <translation>クォート, 8 x 10 インチ</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>カスタム</translation>
        </message>
        <message>
            <source>1 x 1 (Full page)</source>
            <translation>1 x 1 (ページ全体)</translation>
        </message>
        <message>
            <source>2 x 1 (2-up)</source>
            <translation>2 x 1 (2 面)</translation>
        </message>
        <message>
            <source>Avery 5160/5260 (1x2⅝", 30/sht)</source>
            <translation>Avery 5160/5260 (1x2⅝", 30 枚/シート)</translation>
        </message>
        <message>
            <source>Avery 5161/5261 (1x4", 20/sht)</source>
            <translation>Avery 5161/5261 (1x4", 20 枚/シート)</translation>
        </message>
        <message>
            <source>Avery 5162/5262 (1⅓x4", 14/sht)</source>
            <translation>Avery 5162/5262 (1⅓x4", 14 枚/シート)</translation>
        </message>
        <message>
            <source>Avery 5163 Shipping (2x4", 10/sht)</source>
            <translation>Avery 5163 配送用 (2x4", 10 枚/シート)</translation>
        </message>
        <message>
            <source>Avery 5164 Shipping (3⅓x4", 6/sht)</source>
            <translation>Avery 5164 配送用 (3⅓x4", 6 枚/シート)</translation>
        </message>
        <message>
            <source>Avery 5267 Return (½x1¾", 80/sht)</source>
            <translation>Avery 5267 差出人用 (½x1¾", 80 枚/シート)</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>ページ設定</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>テスト</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名前:</translation>
        </message>
        <message>
            <source>Edit Settings For</source>
            <translation>設定の対象</translation>
        </message>
        <message>
            <source>Page size</source>
            <translation>ページ サイズ</translation>
        </message>
        <message>
            <source>Page margins</source>
            <translation>ページの余白</translation>
        </message>
        <message>
            <source>Print areas</source>
            <translation>印刷領域</translation>
        </message>
        <message>
            <source>Envelope address positions</source>
            <translation>封筒の宛名の位置</translation>
        </message>
        <message>
            <source>Paper</source>
            <translation>用紙</translation>
        </message>
        <message>
            <source>Portrait</source>
            <translation>縦</translation>
        </message>
        <message>
            <source>Landscape</source>
            <translation>横</translation>
        </message>
        <message>
            <source>Enable envelope addresses</source>
            <translation>封筒の宛名を有効にする</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>サイズ:</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>幅:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>高さ:</translation>
        </message>
        <message>
            <source>Orientation:</source>
            <translation>印刷の向き:</translation>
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
            <translation>プリセット:</translation>
        </message>
        <message>
            <source># Across:</source>
            <translation>横の数:</translation>
        </message>
        <message>
            <source># Down:</source>
            <translation>縦の数:</translation>
        </message>
        <message>
            <source>Col. spacing:</source>
            <translation>列の間隔:</translation>
        </message>
        <message>
            <source>Row spacing:</source>
            <translation>行の間隔:</translation>
        </message>
        <message>
            <source>Return Address:</source>
            <translation>差出人の住所:</translation>
        </message>
        <message>
            <source>    Offset from left:</source>
            <translation>    左からの位置:</translation>
        </message>
        <message>
            <source>    Offset from top:</source>
            <translation>    上からの位置:</translation>
        </message>
        <message>
            <source>Mailing Address:</source>
            <translation>宛先の住所:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Width: %1 in    Height: %2 in</source>
            <translation>幅: %1 インチ    高さ: %2 インチ</translation>
        </message>
        <message>
            <source>Paper width and height must be greater than zero.</source>
            <translation>用紙の幅と高さは 0 より大きくしてください。</translation>
        </message>
        <message>
            <source>Margins cannot be negative.</source>
            <translation>余白を負の値にすることはできません。</translation>
        </message>
        <message>
            <source>Left + right margins must be less than the paper width.</source>
            <translation>左右の余白の合計は用紙の幅より小さくしてください。</translation>
        </message>
        <message>
            <source>Top + bottom margins must be less than the paper height.</source>
            <translation>上下の余白の合計は用紙の高さより小さくしてください。</translation>
        </message>
        <message>
            <source>Label spacing cannot be negative.</source>
            <translation>ラベルの間隔を負の値にすることはできません。</translation>
        </message>
        <message>
            <source>Please enter a name for the page setup.</source>
            <translation>ページ設定の名前を入力してください。</translation>
        </message>
        <message>
            <source>No printer. Please set up a printer prior to printing a test page.</source>
            <translation>プリンタがありません。テスト ページを印刷する前にプリンタを設定してください。</translation>
        </message>
        <message>
            <source>Test page sent to %1.</source>
            <translation>テスト ページを %1 に送信しました。</translation>
        </message>
        <message>
            <source>Could not print the test page on %1.</source>
            <translation>%1 でテスト ページを印刷できませんでした。</translation>
        </message>
    </context>
    <context>
        <name>DialogPasteSpecial</name>
        <message>
            <source>Normal Paste</source>
            <translation>通常の貼り付け</translation>
        </message>
        <message>
            <source>As Single Item Block</source>
            <translation>1 つの項目ブロックとして</translation>
        </message>
        <message>
            <source>With Column Values (TSV)</source>
            <translation>列の値付き (TSV)</translation>
        </message>
        <message>
            <source>RTF Text</source>
            <translation>RTF テキスト</translation>
        </message>
        <message>
            <source>RTF Text with Outline</source>
            <translation>アウトライン付き RTF テキスト</translation>
        </message>
        <message>
            <source>Markdown Text</source>
            <translation>Markdown テキスト</translation>
        </message>
        <message>
            <source>Markdown Text with Outline</source>
            <translation>アウトライン付き Markdown テキスト</translation>
        </message>
        <message>
            <source>OPML Outline</source>
            <translation>OPML アウトライン</translation>
        </message>
        <message>
            <source>OPML with Hierarchy</source>
            <translation>階層付き OPML</translation>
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
            <translation>プレーン テキスト</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(なし)</translation>
        </message>
        <message>
            <source>Paste Special</source>
            <translation>形式を選択して貼り付け</translation>
        </message>
        <message>
            <source>Paste as:</source>
            <translation>貼り付ける形式:</translation>
        </message>
        <message>
            <source>Available formats: %1</source>
            <translation>使用できる形式: %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>DialogPhoneDial</name>
        <message>
            <source>Dial / Send — %1</source>
            <translation>発信 / 送信 — %1</translation>
        </message>
        <message>
            <source>Number:</source>
            <translation>番号:</translation>
        </message>
        <message>
            <source>Dial (tel://)</source>
            <translation>発信 (tel://)</translation>
        </message>
        <message>
            <source>Open default phone app via tel:// URI</source>
            <translation>tel:// URI で既定の電話アプリを開く</translation>
        </message>
        <message>
            <source>Send SMS (sms://)</source>
            <translation>SMS を送信 (sms://)</translation>
        </message>
        <message>
            <source>Open default SMS app via sms:// URI</source>
            <translation>sms:// URI で既定の SMS アプリを開く</translation>
        </message>
        <message>
            <source>Send via Twilio...</source>
            <translation>Twilio で送信...</translation>
        </message>
        <message>
            <source>Send SMS via Twilio API (requires config)</source>
            <translation>Twilio API で SMS を送信 (設定が必要)</translation>
        </message>
        <message>
            <source>Copy to Clipboard</source>
            <translation>クリップボードにコピー</translation>
        </message>
        <message>
            <source>Copy number to clipboard</source>
            <translation>番号をクリップボードにコピー</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Twilio SMS</source>
            <translation>Twilio SMS</translation>
        </message>
        <message>
            <source>Message to %1 (%2):</source>
            <translation>%1 (%2) へのメッセージ:</translation>
        </message>
        <message>
            <source>Twilio SMS requires API keys — configure in Tools &gt; Options &gt; Online APIs</source>
            <translation>Twilio SMS には API キーが必要です — ツール &gt; オプション &gt; オンライン API で設定してください</translation>
        </message>
        <message>
            <source>Copied: %1</source>
            <translation>コピーしました: %1</translation>
        </message>
    </context>
    <context>
        <name>DialogPhoneTimeLog</name>
        <message>
            <source>Phone / Time Log</source>
            <translation>電話/時間のログ</translation>
        </message>
        <message>
            <source>Show Phone / Time Log Entries</source>
            <translation>電話/時間のログの記録を表示</translation>
        </message>
        <message>
            <source>From:</source>
            <translation>開始:</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>終了:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogPopupPicker</name>
        <message>
            <source>Select Value</source>
            <translation>値の選択</translation>
        </message>
    </context>
    <context>
        <name>DialogPrint</name>
        <message>
            <source>Print Notepad</source>
            <translation>メモ帳の印刷</translation>
        </message>
        <message>
            <source>Print Calendar View</source>
            <translation>カレンダー ビューの印刷</translation>
        </message>
        <message>
            <source>Print PhoneBook View</source>
            <translation>電話帳ビューの印刷</translation>
        </message>
        <message>
            <source>&lt;no printers available&gt;</source>
            <translation>&lt;使用できるプリンタがありません&gt;</translation>
        </message>
        <message>
            <source>Printer:</source>
            <translation>プリンタ:</translation>
        </message>
        <message>
            <source>Setup...</source>
            <translation>設定...</translation>
        </message>
        <message>
            <source>Page:</source>
            <translation>ページ:</translation>
        </message>
        <message>
            <source>Day at a Glance</source>
            <translation>1 日の一覧</translation>
        </message>
        <message>
            <source>Week at a Glance</source>
            <translation>1 週間の一覧</translation>
        </message>
        <message>
            <source>Month at a Glance</source>
            <translation>1 か月の一覧</translation>
        </message>
        <message>
            <source>Year at a Glance</source>
            <translation>1 年の一覧</translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>形式:</translation>
        </message>
        <message>
            <source>Header/Footer...</source>
            <translation>ヘッダー/フッター...</translation>
        </message>
        <message>
            <source>Font...</source>
            <translation>フォント...</translation>
        </message>
        <message>
            <source>Notes/Columns...</source>
            <translation>メモ/列...</translation>
        </message>
        <message>
            <source>2-Sided</source>
            <translation>両面</translation>
        </message>
        <message>
            <source>Reverse</source>
            <translation>逆順</translation>
        </message>
        <message>
            <source>Multi-Copy</source>
            <translation>複数部数</translation>
        </message>
        <message>
            <source>Copies:</source>
            <translation>部数:</translation>
        </message>
        <message>
            <source>Pre&amp;view...</source>
            <translation>プレビュー(&amp;V)...</translation>
        </message>
        <message>
            <source>&amp;Print...</source>
            <translation>印刷(&amp;P)...</translation>
        </message>
        <message>
            <source>Export &amp;PDF...</source>
            <translation>PDF のエクスポート(&amp;D)...</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Date Range</source>
            <translation>日付の範囲</translation>
        </message>
        <message>
            <source>From:</source>
            <translation>開始:</translation>
        </message>
        <message>
            <source>To:</source>
            <translation>終了:</translation>
        </message>
        <message>
            <source>Sections</source>
            <translation>セクション</translation>
        </message>
        <message>
            <source>Appointments &amp;&amp; Ticklers</source>
            <translation>予定と備忘</translation>
        </message>
        <message>
            <source>Appointments</source>
            <translation>予定</translation>
        </message>
        <message>
            <source>Ticklers</source>
            <translation>備忘</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>オプション</translation>
        </message>
        <message>
            <source>Print Group Calendar In Summary</source>
            <translation>グループ カレンダーを要約して印刷</translation>
        </message>
        <message>
            <source>Range:</source>
            <translation>範囲:</translation>
        </message>
        <message>
            <source>Print All Items</source>
            <translation>すべての項目を印刷</translation>
        </message>
        <message>
            <source>Print Selected Items &amp;&amp; Subs Only</source>
            <translation>選択した項目と子項目のみ印刷</translation>
        </message>
        <message>
            <source>Item Options:</source>
            <translation>項目のオプション:</translation>
        </message>
        <message>
            <source>Print Items Only to Level:</source>
            <translation>印刷する項目のレベル:</translation>
        </message>
        <message>
            <source>Skip Hidden Sub Items</source>
            <translation>非表示の子項目を除く</translation>
        </message>
        <message>
            <source>Print Item Icons</source>
            <translation>項目のアイコンを印刷</translation>
        </message>
        <message>
            <source>Columns:</source>
            <translation>列:</translation>
        </message>
        <message>
            <source>Print Columns</source>
            <translation>列を印刷</translation>
        </message>
        <message>
            <source>Skip Minimized Columns</source>
            <translation>最小化した列を除く</translation>
        </message>
        <message>
            <source>Custom Columns:</source>
            <translation>カスタム列:</translation>
        </message>
        <message>
            <source>Columns...</source>
            <translation>列...</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>範囲</translation>
        </message>
        <message>
            <source>Entire PhoneBook</source>
            <translation>電話帳全体</translation>
        </message>
        <message>
            <source>All Items Currently In This View</source>
            <translation>このビューのすべての項目</translation>
        </message>
        <message>
            <source>Selected Items Only</source>
            <translation>選択した項目のみ</translation>
        </message>
        <message>
            <source>View's Sort</source>
            <translation>ビューの並べ替え順</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Zip Code</source>
            <translation>郵便番号</translation>
        </message>
        <message>
            <source>Sort:</source>
            <translation>並べ替え:</translation>
        </message>
        <message>
            <source>One Name Per Print Area</source>
            <translation>印刷領域ごとに 1 つの名前</translation>
        </message>
        <message>
            <source>Names and Addresses Only</source>
            <translation>名前と住所のみ</translation>
        </message>
        <message>
            <source>All Fields</source>
            <translation>すべてのフィールド</translation>
        </message>
        <message>
            <source>Custom...</source>
            <translation>カスタム...</translation>
        </message>
        <message>
            <source>Style:</source>
            <translation>スタイル:</translation>
        </message>
        <message>
            <source>Address Printing</source>
            <translation>住所の印刷</translation>
        </message>
        <message>
            <source>New page at start of each letter</source>
            <translation>頭文字ごとに改ページ</translation>
        </message>
        <message>
            <source>Switch "Lastname, Firstname" to "Firstname Lastname"</source>
            <translation>"姓, 名" を "名 姓" に入れ替える</translation>
        </message>
        <message>
            <source>Print both Home and Business addresses</source>
            <translation>自宅と勤務先の両方の住所を印刷</translation>
        </message>
        <message>
            <source>Print Outline Notes</source>
            <translation>アウトラインのメモを印刷</translation>
        </message>
        <message>
            <source>Manage Custom Labels...</source>
            <translation>カスタム ラベルの管理...</translation>
        </message>
        <message>
            <source>Return Address...</source>
            <translation>差出人の住所...</translation>
        </message>
        <message>
            <source>Letter, 8.5 x 11 in.</source>
            <translation>レター, 8.5 x 11 インチ</translation>
        </message>
        <message>
            <source>Could not save the print settings to %1.</source>
            <translation>印刷の設定を %1 に保存できませんでした。</translation>
        </message>
        <message>
            <source>Label Width (mm):</source>
            <translation>ラベルの幅 (mm):</translation>
        </message>
        <message>
            <source>Label Height (mm):</source>
            <translation>ラベルの高さ (mm):</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>Custom Label Settings</source>
            <translation>カスタム ラベルの設定</translation>
        </message>
        <message>
            <source>Select Columns to Print</source>
            <translation>印刷する列の選択</translation>
        </message>
        <message>
            <source>Return Address</source>
            <translation>差出人の住所</translation>
        </message>
        <message>
            <source>Return address (for envelope/label printing):</source>
            <translation>差出人の住所 (封筒/ラベルの印刷用):</translation>
        </message>
    </context>
    <context>
        <name>DialogQueryByForm</name>
        <message>
            <source>Query By Form</source>
            <translation>フォームで照会</translation>
        </message>
        <message>
            <source>Search every field for...</source>
            <translation>すべてのフィールドから検索...</translation>
        </message>
        <message>
            <source>Folder</source>
            <translation>フォルダ</translation>
        </message>
        <message>
            <source>Value</source>
            <translation>値</translation>
        </message>
        <message>
            <source>&amp;Search</source>
            <translation>検索(&amp;S)</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>&amp;Every Field</source>
            <translation>すべてのフィールド(&amp;E)</translation>
        </message>
        <message>
            <source>A&amp;ny Field</source>
            <translation>いずれかのフィールド(&amp;N)</translation>
        </message>
        <message>
            <source>Must Match:</source>
            <translation>一致条件:</translation>
        </message>
        <message>
            <source>&amp;Begins With</source>
            <translation>前方一致(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Contains</source>
            <translation>含む(&amp;C)</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>&amp;First Name</source>
            <translation>名(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Notes</source>
            <translation>メモ(&amp;N)</translation>
        </message>
        <message>
            <source>Last name and...</source>
            <translation>姓と...</translation>
        </message>
        <message>
            <source>Name (Last, First)</source>
            <translation>名前 (姓, 名)</translation>
        </message>
    </context>
    <context>
        <name>DialogRecover</name>
        <message>
            <source>Recover Database</source>
            <translation>データベースの復旧</translation>
        </message>
        <message>
            <source>This process will recover data from a Larkspan file that has been damaged. It will not be possible to recover all the data.</source>
            <translation>この処理は、破損した Larkspan ファイルからデータを復旧します。すべてのデータを復旧できるわけではありません。</translation>
        </message>
        <message>
            <source>Recover contents of an actively open file</source>
            <translation>開いているファイルの内容を復旧</translation>
        </message>
        <message>
            <source>Recover contents of a file on disk</source>
            <translation>ディスク上のファイルの内容を復旧</translation>
        </message>
        <message>
            <source>&amp;Recover</source>
            <translation>復旧(&amp;R)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Dump to &amp;CSV...</source>
            <translation>CSV に書き出し(&amp;C)...</translation>
        </message>
    </context>
    <context>
        <name>DialogRecurrence</name>
        <message>
            <source>Repeats on the %1 %2 of each month</source>
            <translation>毎月 第%1 %2 に繰り返し</translation>
        </message>
        <message>
            <source>Recurrence Pattern</source>
            <translation>繰り返しのパターン</translation>
        </message>
        <message>
            <source>Recurrence Type</source>
            <translation>繰り返しの種類</translation>
        </message>
        <message>
            <source>&amp;None (one-time)</source>
            <translation>なし (1 回のみ)(&amp;N)</translation>
        </message>
        <message>
            <source>&amp;Daily</source>
            <translation>毎日(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Weekly</source>
            <translation>毎週(&amp;W)</translation>
        </message>
        <message>
            <source>Monthly (by &amp;date)</source>
            <translation>毎月 (日付指定)(&amp;A)</translation>
        </message>
        <message>
            <source>Monthly (by wee&amp;kday)</source>
            <translation>毎月 (曜日指定)(&amp;K)</translation>
        </message>
        <message>
            <source>Monthly (&amp;business day)</source>
            <translation>毎月 (営業日)(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Yearly</source>
            <translation>毎年(&amp;Y)</translation>
        </message>
        <message>
            <source>Every</source>
            <translation>間隔</translation>
        </message>
        <message>
            <source>day(s)</source>
            <translation>日ごと</translation>
        </message>
        <message>
            <source>Range of Recurrence</source>
            <translation>繰り返しの期間</translation>
        </message>
        <message>
            <source>No e&amp;nd date</source>
            <translation>終了日なし(&amp;E)</translation>
        </message>
        <message>
            <source>End &amp;by:</source>
            <translation>終了日(&amp;B):</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>week(s)</source>
            <translation>週ごと</translation>
        </message>
        <message>
            <source>month(s)</source>
            <translation>か月ごと</translation>
        </message>
        <message>
            <source>year(s)</source>
            <translation>年ごと</translation>
        </message>
        <message>
            <source>The recurrence must end after the first appointment.</source>
            <translation>繰り返しは最初の予定より後に終わる必要があります。</translation>
        </message>
        <message>
            <source>Choose at least one day of the week.</source>
            <translation>曜日を 1 つ以上選んでください。</translation>
        </message>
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
        <name>DialogRelPicker</name>
        <message>
            <source>Select Item</source>
            <translation>項目の選択</translation>
        </message>
        <message>
            <source>Select Items</source>
            <translation>項目の選択</translation>
        </message>
        <message>
            <source>Select Linked Items</source>
            <translation>リンクされた項目の選択</translation>
        </message>
    </context>
    <context>
        <name>DialogRenameBookmark</name>
        <message>
            <source>Input &amp;name:</source>
            <translation>名前を入力(&amp;N):</translation>
        </message>
        <message>
            <source>&amp;Change</source>
            <translation>変更(&amp;C)</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
    </context>
    <context>
        <name>DialogRenameFolder</name>
        <message>
            <source>Rename Folder</source>
            <translation>フォルダ名の変更</translation>
        </message>
        <message>
            <source>Folder name:</source>
            <translation>フォルダ名:</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogReviewAlarms</name>
        <message>
            <source>Review Alarms</source>
            <translation>アラームの確認</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Item</source>
            <translation>項目</translation>
        </message>
        <message>
            <source>Trigger</source>
            <translation>トリガー</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状態</translation>
        </message>
        <message>
            <source>Named Alarm</source>
            <translation>名前付きアラーム</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>メモ</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <translation>編集(&amp;E)...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>削除(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Go To Item</source>
            <translation>項目へ移動(&amp;G)</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>(unnamed)</source>
            <translation>(名前なし)</translation>
        </message>
        <message>
            <source>(unknown item %1)</source>
            <translation>(不明な項目 %1)</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(なし)</translation>
        </message>
        <message>
            <source>Fired</source>
            <translation>通知済み</translation>
        </message>
        <message>
            <source>Pending</source>
            <translation>保留中</translation>
        </message>
        <message>
            <source>(custom)</source>
            <translation>(カスタム)</translation>
        </message>
        <message>
            <source>(deleted)</source>
            <translation>(削除済み)</translation>
        </message>
        <message>
            <source>Edit Alarm</source>
            <translation>アラームの編集</translation>
        </message>
        <message>
            <source>Note:</source>
            <translation>メモ:</translation>
        </message>
        <message>
            <source>Trigger:</source>
            <translation>トリガー:</translation>
        </message>
        <message>
            <source>Status:</source>
            <translation>状態:</translation>
        </message>
        <message>
            <source>Could not save the alarm.</source>
            <translation>アラームを保存できませんでした。</translation>
        </message>
        <message>
            <source>Delete this alarm?</source>
            <translation>このアラームを削除しますか?</translation>
        </message>
        <message>
            <source>Delete %1 alarms?</source>
            <translation>%1 個のアラームを削除しますか?</translation>
        </message>
        <message>
            <source>Delete Alarm</source>
            <translation>アラームの削除</translation>
        </message>
        <message>
            <source>Could not delete alarms from this file.</source>
            <translation>このファイルからアラームを削除できませんでした。</translation>
        </message>
    </context>
    <context>
        <name>DialogRuleBuilder</name>
        <message>
            <source>Rule Builder</source>
            <translation>ルール ビルダー</translation>
        </message>
        <message>
            <source>Step</source>
            <translation>ステップ</translation>
        </message>
        <message>
            <source>Operation</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>&amp;Insert...</source>
            <translation>挿入(&amp;I)...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>削除(&amp;D)</translation>
        </message>
        <message>
            <source>Move &amp;Up</source>
            <translation>上へ(&amp;U)</translation>
        </message>
        <message>
            <source>Move &amp;Down</source>
            <translation>下へ(&amp;D)</translation>
        </message>
        <message>
            <source>(select a step)</source>
            <translation>(ステップを選択)</translation>
        </message>
        <message>
            <source>Live Lua Preview</source>
            <translation>Lua のライブ プレビュー</translation>
        </message>
        <message>
            <source>(no parameters)</source>
            <translation>(パラメータなし)</translation>
        </message>
        <message>
            <source>Rule Builder: %1</source>
            <translation>ルール ビルダー: %1</translation>
        </message>
        <message>
            <source>The visual builder cannot show all of this script exactly. If you press OK there, the script is rewritten from its steps and the parts it cannot show change or are lost. Open it anyway?</source>
            <translation>ビジュアル ビルダーではこのスクリプトを正確に表示できません。そこで OK を押すと、スクリプトはステップから書き直され、表示できない部分は変更されるか失われます。それでも開きますか?</translation>
        </message>
    </context>
    <context>
        <name>DialogShortcutSearch</name>
        <message>
            <source>Keyboard Shortcuts</source>
            <translation>キーボード ショートカット</translation>
        </message>
        <message>
            <source>Search commands...</source>
            <translation>コマンドを検索...</translation>
        </message>
        <message>
            <source>Enter a &amp;string to search for:</source>
            <translation>検索する文字列を入力(&amp;S):</translation>
        </message>
        <message>
            <source>Use &amp;case sensitive search</source>
            <translation>大文字と小文字を区別して検索(&amp;C)</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>コマンド</translation>
        </message>
        <message>
            <source>Shortcut</source>
            <translation>ショートカット</translation>
        </message>
        <message>
            <source>Category</source>
            <translation>カテゴリ</translation>
        </message>
        <message>
            <source>Cl&amp;ose</source>
            <translation>閉じる(&amp;O)</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
    </context>
    <context>
        <name>DialogShowLevels</name>
        <message>
            <source>Show Levels</source>
            <translation>レベルの表示</translation>
        </message>
        <message>
            <source>For:</source>
            <translation>対象:</translation>
        </message>
        <message>
            <source>All</source>
            <translation>すべて</translation>
        </message>
        <message>
            <source>Selected</source>
            <translation>選択項目</translation>
        </message>
        <message>
            <source>Unselected Only</source>
            <translation>選択していない項目のみ</translation>
        </message>
    </context>
    <context>
        <name>DialogShowRelatedDates</name>
        <message>
            <source>Related Dates</source>
            <translation>関連する日付</translation>
        </message>
        <message>
            <source>Dates related to: &lt;b&gt;%1&lt;/b&gt;</source>
            <translation>関連先: &lt;b&gt;%1&lt;/b&gt;</translation>
        </message>
        <message>
            <source>&amp;Add...</source>
            <translation>追加(&amp;A)...</translation>
        </message>
        <message>
            <source>&amp;Edit...</source>
            <translation>編集(&amp;E)...</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>削除(&amp;D)</translation>
        </message>
        <message>
            <source>C&amp;lose</source>
            <translation>閉じる(&amp;L)</translation>
        </message>
        <message>
            <source>The related date could not be saved.</source>
            <translation>関連する日付を保存できませんでした。</translation>
        </message>
        <message>
            <source>The related date could not be deleted.</source>
            <translation>関連する日付を削除できませんでした。</translation>
        </message>
    </context>
    <context>
        <name>DialogSortItems</name>
        <message>
            <source>Sort Items</source>
            <translation>項目の並べ替え</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Sort:</source>
            <translation>並べ替え:</translation>
        </message>
        <message>
            <source>&amp;Entire view</source>
            <translation>ビュー全体(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Sub-items of selected items or folders</source>
            <translation>選択した項目またはフォルダの子項目(&amp;S)</translation>
        </message>
        <message>
            <source>Sort key &amp;1:</source>
            <translation>並べ替えキー 1(&amp;1):</translation>
        </message>
        <message>
            <source>Ascending</source>
            <translation>昇順</translation>
        </message>
        <message>
            <source>Descending</source>
            <translation>降順</translation>
        </message>
        <message>
            <source>Sort key &amp;2:</source>
            <translation>並べ替えキー 2(&amp;2):</translation>
        </message>
        <message>
            <source>Quickly sort a column with Sort Up and Sort Down in the column shortcut menu; click the right mouse button in a column cell.</source>
            <translation>列のショートカット メニューの昇順/降順の並べ替えで列をすばやく並べ替えられます。列のセルを右クリックしてください。</translation>
        </message>
        <message>
            <source>&lt;Item Text&gt;</source>
            <translation>&lt;項目のテキスト&gt;</translation>
        </message>
        <message>
            <source>(none)</source>
            <translation>(なし)</translation>
        </message>
    </context>
    <context>
        <name>DialogSpellCheck</name>
        <message>
            <source>Spell Check</source>
            <translation>スペル チェック</translation>
        </message>
        <message>
            <source>Not in dictionary:</source>
            <translation>辞書にない語:</translation>
        </message>
        <message>
            <source>Suggestions:</source>
            <translation>候補:</translation>
        </message>
        <message>
            <source>&amp;Change</source>
            <translation>変更(&amp;C)</translation>
        </message>
        <message>
            <source>Change &amp;All</source>
            <translation>すべて修正(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Ignore</source>
            <translation>無視(&amp;I)</translation>
        </message>
        <message>
            <source>I&amp;gnore All</source>
            <translation>すべて無視(&amp;G)</translation>
        </message>
        <message>
            <source>A&amp;dd to Dictionary</source>
            <translation>辞書に追加(&amp;D)</translation>
        </message>
        <message>
            <source>Cl&amp;ose</source>
            <translation>閉じる(&amp;O)</translation>
        </message>
        <message>
            <source>Word %1 of %2</source>
            <translation>%2 語中 %1 語目</translation>
        </message>
        <message>
            <source>Spell check complete — no misspelt words found in %1 items.</source>
            <translation>スペル チェックが完了しました — %1 個の項目にスペルの誤りは見つかりませんでした。</translation>
        </message>
    </context>
    <context>
        <name>DialogStringInput</name>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogTemplates</name>
        <message>
            <source>Templates</source>
            <translation>テンプレート</translation>
        </message>
        <message>
            <source>Templates are stored in: &lt;a href="%1"&gt;%2&lt;/a&gt;</source>
            <translation>テンプレートの保存場所: &lt;a href="%1"&gt;%2&lt;/a&gt;</translation>
        </message>
        <message>
            <source>The starter templates could not be written here; the folder was left as it was.
%1</source>
            <translation>初期テンプレートをここに書き込めませんでした。フォルダはそのままです。
%1</translation>
        </message>
        <message>
            <source>&amp;New From Template</source>
            <translation>テンプレートから新規作成(&amp;N)</translation>
        </message>
        <message>
            <source>Copy selected template to a new file and open it</source>
            <translation>選択したテンプレートを新しいファイルにコピーして開く</translation>
        </message>
        <message>
            <source>&amp;Open Template</source>
            <translation>テンプレートを開く(&amp;O)</translation>
        </message>
        <message>
            <source>Open the template file directly for editing</source>
            <translation>テンプレート ファイルを直接開いて編集する</translation>
        </message>
        <message>
            <source>&amp;Save Current As Template</source>
            <translation>現在のファイルをテンプレートとして保存(&amp;S)</translation>
        </message>
        <message>
            <source>Save the current file as a template</source>
            <translation>現在のファイルをテンプレートとして保存する</translation>
        </message>
        <message>
            <source>&amp;Delete</source>
            <translation>削除(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>%1
Size: %2 KB
Modified: %3</source>
            <translation>%1
サイズ: %2 KB
更新日時: %3</translation>
        </message>
        <message>
            <source>(No templates found — copy .lkb files here)</source>
            <translation>(テンプレートがありません — ここに .lkb ファイルをコピーしてください)</translation>
        </message>
        <message>
            <source>Create New File From Template</source>
            <translation>テンプレートから新しいファイルを作成</translation>
        </message>
        <message>
            <source>File is already open at that path</source>
            <translation>そのパスのファイルは既に開いています</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>エラー</translation>
        </message>
        <message>
            <source>Failed to copy template.</source>
            <translation>テンプレートをコピーできませんでした。</translation>
        </message>
        <message>
            <source>Save As Template</source>
            <translation>テンプレートとして保存</translation>
        </message>
        <message>
            <source>Failed to save template.</source>
            <translation>テンプレートを保存できませんでした。</translation>
        </message>
        <message>
            <source>Template saved: %1</source>
            <translation>テンプレートを保存しました: %1</translation>
        </message>
        <message>
            <source>Delete Template</source>
            <translation>テンプレートの削除</translation>
        </message>
        <message>
            <source>Delete template "%1"?</source>
            <translation>テンプレート "%1" を削除しますか?</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 は既に存在します。
置き換えますか?</translation>
        </message>
    </context>
    <context>
        <name>DialogTestDatabase</name>
        <message>
            <source>Test Database</source>
            <translation>データベースのテスト</translation>
        </message>
        <message>
            <source>Test Results</source>
            <translation>テスト結果</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Run Tests</source>
            <translation>テストを実行(&amp;R)</translation>
        </message>
        <message>
            <source>Running integrity check...</source>
            <translation>整合性チェックを実行中...</translation>
        </message>
        <message>
            <source>Running foreign key check...</source>
            <translation>外部キーのチェックを実行中...</translation>
        </message>
        <message>
            <source>  FK violation: %1 rowid %2 -&gt; %3</source>
            <translation>  外部キー違反: %1 rowid %2 -&gt; %3</translation>
        </message>
        <message>
            <source>  No foreign key violations.</source>
            <translation>  外部キー違反はありません。</translation>
        </message>
        <message>
            <source>Table summary:</source>
            <translation>テーブルの概要:</translation>
        </message>
        <message>
            <source>File size: %1 KB</source>
            <translation>ファイル サイズ: %1 KB</translation>
        </message>
        <message>
            <source>Tables: %1, Indexes: %2</source>
            <translation>テーブル: %1, インデックス: %2</translation>
        </message>
        <message>
            <source>Database is healthy.</source>
            <translation>データベースは正常です。</translation>
        </message>
        <message>
            <source>Database has issues -- see above.</source>
            <translation>データベースに問題があります -- 上記を参照してください。</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>閉じる(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogTimeExpenses</name>
        <message>
            <source>Calculate Time and Expense Billing</source>
            <translation>時間と経費の請求の計算</translation>
        </message>
        <message>
            <source>Calculate expense totals for:</source>
            <translation>経費の合計を計算する対象:</translation>
        </message>
        <message>
            <source>All Items in view</source>
            <translation>ビューのすべての項目</translation>
        </message>
        <message>
            <source>Selected Items only</source>
            <translation>選択した項目のみ</translation>
        </message>
        <message>
            <source>Items matching:</source>
            <translation>一致する項目:</translation>
        </message>
        <message>
            <source>Date Range:</source>
            <translation>期間:</translation>
        </message>
        <message>
            <source>to</source>
            <translation>～</translation>
        </message>
        <message>
            <source>Billing Code:</source>
            <translation>請求コード:</translation>
        </message>
        <message>
            <source>Expense Type:</source>
            <translation>経費の種類:</translation>
        </message>
        <message>
            <source>Default Hourly Rate: *</source>
            <translation>既定の時間単価: *</translation>
        </message>
        <message>
            <source>(* required — used for any item that doesn't have a rate in the view)</source>
            <translation>(* 必須 — ビューで単価のない項目に使われます)</translation>
        </message>
        <message>
            <source>Add "Totals" line to view (e.g., for printing)</source>
            <translation>ビューに "合計" 行を追加 (印刷用など)</translation>
        </message>
        <message>
            <source>(You may delete this item at any time)</source>
            <translation>(この項目はいつでも削除できます)</translation>
        </message>
        <message>
            <source>To enter expenses you can:</source>
            <translation>経費は次の方法で入力できます:</translation>
        </message>
        <message>
            <source>- Enter them directly in this view;</source>
            <translation>- このビューに直接入力する</translation>
        </message>
        <message>
            <source>- Or, choose "Expense" from the Add New Item by Form command in the Tools menu;</source>
            <translation>- または、ツール メニューの「フォームで新しい項目を追加」コマンドで "経費" を選ぶ</translation>
        </message>
        <message>
            <source>- Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
            <translation>- または、電話ログや予定を選んでツール メニューの「フォームで項目を表示」コマンドを選び、時間単位の経費を指定する</translation>
        </message>
        <message>
            <source>Calculate</source>
            <translation>計算</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogTimeLogger</name>
        <message>
            <source>Time Logger</source>
            <translation>タイム ロガー</translation>
        </message>
        <message>
            <source>Add Logged Item</source>
            <translation>記録した項目の追加</translation>
        </message>
        <message>
            <source>below selected item</source>
            <translation>選択した項目の下に</translation>
        </message>
        <message>
            <source>to Time &amp;&amp; Expenses view</source>
            <translation>時間と経費ビューに</translation>
        </message>
        <message>
            <source>to both</source>
            <translation>両方に</translation>
        </message>
        <message>
            <source>&amp;Begin</source>
            <translation>開始(&amp;B)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Set Up Time Expense Billing</source>
            <translation>時間と経費の請求の設定</translation>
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
            <translation>Larkspan はこのファイルに「時間と経費」ビューを追加します。

経費は次の方法で入力できます:

  • このビューに直接入力する

  • または、ツール メニューの「フォームで新しい項目を追加」
     コマンドで "経費" を選ぶ

  • または、電話ログや予定を選んで
     ツール メニューの「フォームで項目を表示」コマンドを選び、
     時間単位の経費を指定する</translation>
        </message>
        <message>
            <source>(no item selected)</source>
            <translation>(項目が選択されていません)</translation>
        </message>
        <message>
            <source>Timer running...</source>
            <translation>タイマー実行中...</translation>
        </message>
        <message>
            <source>&amp;Done</source>
            <translation>完了(&amp;D)</translation>
        </message>
    </context>
    <context>
        <name>DialogToolbar</name>
        <message>
            <source>Toolbar</source>
            <translation>ツール バー</translation>
        </message>
        <message>
            <source>Toolbar &amp;Rows:</source>
            <translation>ツール バーの行数(&amp;R):</translation>
        </message>
        <message>
            <source>No Toolbar</source>
            <translation>ツール バーなし</translation>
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
            <translation>ビューの行数(&amp;V):</translation>
        </message>
        <message>
            <source>&amp;Show large buttons with captions</source>
            <translation>キャプション付きの大きなボタンを表示(&amp;S)</translation>
        </message>
        <message>
            <source>Align Toolbar</source>
            <translation>ツール バーの配置</translation>
        </message>
        <message>
            <source>&amp;Left</source>
            <translation>左(&amp;L)</translation>
        </message>
        <message>
            <source>C&amp;enter</source>
            <translation>中央(&amp;E)</translation>
        </message>
        <message>
            <source>R&amp;ight</source>
            <translation>右(&amp;I)</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
    </context>
    <context>
        <name>DialogTransparency</name>
        <message>
            <source>Window Transparency</source>
            <translation>ウィンドウの透明度</translation>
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
            <translation>アルファ:</translation>
        </message>
    </context>
    <context>
        <name>DialogUsage</name>
        <message>
            <source>Usage</source>
            <translation>使用状況</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>Core Data</source>
            <translation>基本データ</translation>
        </message>
        <message>
            <source>Items</source>
            <translation>項目</translation>
        </message>
        <message>
            <source>Folders (total)</source>
            <translation>フォルダ (合計)</translation>
        </message>
        <message>
            <source>  Checkmark</source>
            <translation>  チェック</translation>
        </message>
        <message>
            <source>  Date</source>
            <translation>  日付</translation>
        </message>
        <message>
            <source>  Number</source>
            <translation>  数値</translation>
        </message>
        <message>
            <source>  Text</source>
            <translation>  テキスト</translation>
        </message>
        <message>
            <source>  Pop-Up</source>
            <translation>  ポップアップ</translation>
        </message>
        <message>
            <source>  Lookup</source>
            <translation>  ルックアップ</translation>
        </message>
        <message>
            <source>Item-Folder Values</source>
            <translation>項目とフォルダの値</translation>
        </message>
        <message>
            <source>Folder-Item Memberships</source>
            <translation>フォルダと項目の所属</translation>
        </message>
        <message>
            <source>Views</source>
            <translation>ビュー</translation>
        </message>
        <message>
            <source>Notepads</source>
            <translation>メモ帳</translation>
        </message>
        <message>
            <source>Notepad Columns</source>
            <translation>メモ帳の列</translation>
        </message>
        <message>
            <source>Notepad Folders</source>
            <translation>メモ帳のフォルダ</translation>
        </message>
        <message>
            <source>TLI Items</source>
            <translation>最上位の項目</translation>
        </message>
        <message>
            <source>Pop-Up Choices</source>
            <translation>ポップアップの選択肢</translation>
        </message>
        <message>
            <source>Pop-Up Folders</source>
            <translation>ポップアップのフォルダ</translation>
        </message>
        <message>
            <source>Total Choices</source>
            <translation>選択肢の合計</translation>
        </message>
        <message>
            <source>Formatting</source>
            <translation>書式</translation>
        </message>
        <message>
            <source>Format Runs</source>
            <translation>書式の範囲</translation>
        </message>
        <message>
            <source>Touch-Ups</source>
            <translation>手直し</translation>
        </message>
        <message>
            <source>Outline Label Sets</source>
            <translation>アウトライン ラベルのセット</translation>
        </message>
        <message>
            <source>Outline Labels</source>
            <translation>アウトライン ラベル</translation>
        </message>
        <message>
            <source>Filters &amp; Rules</source>
            <translation>フィルタとルール</translation>
        </message>
        <message>
            <source>Filters</source>
            <translation>フィルタ</translation>
        </message>
        <message>
            <source>Filter Conditions</source>
            <translation>フィルタの条件</translation>
        </message>
        <message>
            <source>Folder Rules</source>
            <translation>フォルダのルール</translation>
        </message>
        <message>
            <source>Global Rules</source>
            <translation>グローバル ルール</translation>
        </message>
        <message>
            <source>Alarms &amp; Forms</source>
            <translation>アラームとフォーム</translation>
        </message>
        <message>
            <source>Named Alarms</source>
            <translation>名前付きアラーム</translation>
        </message>
        <message>
            <source>Item Alarms</source>
            <translation>項目のアラーム</translation>
        </message>
        <message>
            <source>Phone Forms</source>
            <translation>電話のフォーム</translation>
        </message>
        <message>
            <source>Other</source>
            <translation>その他</translation>
        </message>
        <message>
            <source>Bookmarks</source>
            <translation>ブックマーク</translation>
        </message>
        <message>
            <source>Item Dependencies</source>
            <translation>項目の依存関係</translation>
        </message>
        <message>
            <source>File Properties</source>
            <translation>ファイルのプロパティ</translation>
        </message>
    </context>
    <context>
        <name>DurationPicker</name>
        <message>
            <source>%1w</source>
            <translation>%1週</translation>
        </message>
        <message>
            <source>%1d</source>
            <translation>%1日</translation>
        </message>
        <message>
            <source>%1h</source>
            <translation>%1時間</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1分</translation>
        </message>
    </context>
    <context>
        <name>DurationPickerPopup</name>
        <message>
            <source>min</source>
            <translation>分</translation>
        </message>
        <message>
            <source>Mins</source>
            <translation>分</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>Hrs</source>
            <translation>時</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>時</translation>
        </message>
        <message>
            <source>hrs</source>
            <translation>時間</translation>
        </message>
        <message>
            <source>dys</source>
            <translation>日</translation>
        </message>
        <message>
            <source>wks</source>
            <translation>週</translation>
        </message>
    </context>
    <context>
        <name>EcoImportLoader</name>
        <message>
            <source>No document</source>
            <translation>ドキュメントがありません</translation>
        </message>
        <message>
            <source>The import was cancelled.</source>
            <translation>インポートはキャンセルされました。</translation>
        </message>
        <message>
            <source>Could not persist imported alarms</source>
            <translation>インポートしたアラームを保存できませんでした</translation>
        </message>
        <message>
            <source>Could not write the imported data: %1</source>
            <translation>インポートしたデータを書き込めませんでした: %1</translation>
        </message>
        <message>
            <source>Folder "%1" is number %2 in the Ecco file, a number Larkspan documents keep for themselves; it was imported as folder %3, with its values and everything that names it.</source>
            <translation>フォルダ "%1" は Ecco ファイルで番号 %2 ですが、この番号は Larkspan のドキュメントが予約しています。値とそれを参照するものすべてとともに、フォルダ %3 としてインポートしました。</translation>
        </message>
        <message>
            <source>Imported alarm %1</source>
            <translation>アラーム %1 をインポートしました</translation>
        </message>
        <message>
            <source>Item %1 references missing alarm %2; reference retained</source>
            <translation>項目 %1 は存在しないアラーム %2 を参照しています。参照は残しました</translation>
        </message>
        <message>
            <source>Item %1 alarm %2 has no valid event time; reference retained</source>
            <translation>項目 %1 のアラーム %2 には有効な予定時刻がありません。参照は残しました</translation>
        </message>
        <message>
            <source>Item %1 alarm %2 has an invalid other-days time</source>
            <translation>項目 %1 のアラーム %2 の他の日の時刻が正しくありません</translation>
        </message>
        <message>
            <source>Filter "%1": %2.</source>
            <translation>フィルタ "%1": %2。</translation>
        </message>
        <message>
            <source>Filter "%1": %2 condition(s) use a comparison value that cannot be represented (a date relative to today, or a numeric value); the value was left blank and needs to be re-entered.</source>
            <translation>フィルタ "%1": %2 個の条件で表現できない比較値 (今日からの相対日付または数値) が使われています。値は空欄にしたので、入力し直してください。</translation>
        </message>
    </context>
    <context>
        <name>ExportCommands</name>
        <message>
            <source>Export as Markdown</source>
            <translation>Markdown としてエクスポート</translation>
        </message>
        <message>
            <source>Markdown (*.md);;All Files (*)</source>
            <translation>Markdown (*.md);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Exported markdown to %1</source>
            <translation>Markdown を %1 にエクスポートしました</translation>
        </message>
        <message>
            <source>Markdown export failed</source>
            <translation>Markdown のエクスポートに失敗しました</translation>
        </message>
        <message>
            <source>Export as iCalendar</source>
            <translation>iCalendar としてエクスポート</translation>
        </message>
        <message>
            <source>iCalendar (*.ics);;All Files (*)</source>
            <translation>iCalendar (*.ics);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Exported calendar to %1</source>
            <translation>カレンダーを %1 にエクスポートしました</translation>
        </message>
        <message>
            <source>iCalendar export failed</source>
            <translation>iCalendar のエクスポートに失敗しました</translation>
        </message>
        <message>
            <source>No item selected.</source>
            <translation>項目が選択されていません。</translation>
        </message>
        <message>
            <source>Export Error</source>
            <translation>エクスポート エラー</translation>
        </message>
        <message>
            <source>Cannot open file for writing:
%1</source>
            <translation>書き込み用にファイルを開けません:
%1</translation>
        </message>
        <message>
            <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
            <translation>ファイルに書き込めません:
%1

同じ名前の既存のファイルはそのまま残っています。</translation>
        </message>
        <message>
            <source>Exported %1 items to %2</source>
            <translation>%1 個の項目を %2 にエクスポートしました</translation>
        </message>
    </context>
    <context>
        <name>FilterLine</name>
        <message>
            <source>Contains</source>
            <translation>含む</translation>
        </message>
        <message>
            <source>Does Not Contain</source>
            <translation>含まない</translation>
        </message>
        <message>
            <source>Begins With</source>
            <translation>で始まる</translation>
        </message>
        <message>
            <source>Equals</source>
            <translation>等しい</translation>
        </message>
        <message>
            <source>Not Equal</source>
            <translation>等しくない</translation>
        </message>
        <message>
            <source>Is Empty</source>
            <translation>空である</translation>
        </message>
        <message>
            <source>Is Not Empty</source>
            <translation>空でない</translation>
        </message>
        <message>
            <source>Greater Than</source>
            <translation>より大きい</translation>
        </message>
        <message>
            <source>Less Than</source>
            <translation>より小さい</translation>
        </message>
        <message>
            <source>Item Text</source>
            <translation>項目のテキスト</translation>
        </message>
        <message>
            <source>(unknown)</source>
            <translation>(不明)</translation>
        </message>
        <message>
            <source>or </source>
            <translation>または </translation>
        </message>
        <message>
            <source>and </source>
            <translation>かつ </translation>
        </message>
    </context>
    <context>
        <name>FormatCodes</name>
        <message>
            <source>Default</source>
            <translation>既定</translation>
        </message>
        <message>
            <source>General (%.7G)</source>
            <translation>標準 (%.7G)</translation>
        </message>
        <message>
            <source>Integer</source>
            <translation>整数</translation>
        </message>
        <message>
            <source>2 decimals</source>
            <translation>小数点以下 2 桁</translation>
        </message>
        <message>
            <source>4 decimals</source>
            <translation>小数点以下 4 桁</translation>
        </message>
        <message>
            <source>Thousands, integer</source>
            <translation>桁区切り, 整数</translation>
        </message>
        <message>
            <source>Thousands, 2 dec</source>
            <translation>桁区切り, 小数 2 桁</translation>
        </message>
        <message>
            <source>Currency</source>
            <translation>通貨</translation>
        </message>
        <message>
            <source>Currency, integer</source>
            <translation>通貨, 整数</translation>
        </message>
        <message>
            <source>Percent, 1 dec</source>
            <translation>パーセント, 小数 1 桁</translation>
        </message>
        <message>
            <source>Percent, 2 dec</source>
            <translation>パーセント, 小数 2 桁</translation>
        </message>
        <message>
            <source>Scientific</source>
            <translation>指数</translation>
        </message>
        <message>
            <source>Accounting (neg parens)</source>
            <translation>会計 (負数は括弧)</translation>
        </message>
        <message>
            <source>Accounting, integer</source>
            <translation>会計, 整数</translation>
        </message>
    </context>
    <context>
        <name>GoogleCalendarClient</name>
        <message>
            <source>Google OAuth Client ID is empty.</source>
            <translation>Google OAuth のクライアント ID が空です。</translation>
        </message>
        <message>
            <source>Google sent more than %1 pages of calendars; the list was not used.</source>
            <translation>Google から %1 ページを超えるカレンダーが送られたため、一覧は使用しませんでした。</translation>
        </message>
        <message>
            <source>Google Calendar sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
            <translation>Google カレンダーから %1 ページを超える予定が送られました (これまでに %2 件)。何も取り込んでいません。もっと短い期間を選んでください。</translation>
        </message>
        <message>
            <source>Google Calendar sent the same page of events twice; nothing was taken.</source>
            <translation>Google カレンダーから同じ予定のページが 2 回送られました。何も取り込んでいません。</translation>
        </message>
        <message>
            <source>Google did not return an event id.</source>
            <translation>Google から予定の ID が返されませんでした。</translation>
        </message>
        <message>
            <source>(No date)</source>
            <translation>(日付なし)</translation>
        </message>
        <message>
            <source>(No title)</source>
            <translation>(タイトルなし)</translation>
        </message>
    </context>
    <context>
        <name>ICloudCalDavClient</name>
        <message>
            <source>Apple ID is empty.</source>
            <translation>Apple ID が空です。</translation>
        </message>
        <message>
            <source>iCloud app-specific password is empty.</source>
            <translation>iCloud の App 用パスワードが空です。</translation>
        </message>
        <message>
            <source>iCloud CalDAV server URL is invalid.</source>
            <translation>iCloud CalDAV サーバーの URL が正しくありません。</translation>
        </message>
        <message>
            <source>iCloud CalDAV request timed out.</source>
            <translation>iCloud CalDAV の要求がタイムアウトしました。</translation>
        </message>
        <message>
            <source>iCloud refused the login. Check the Apple ID and use an app-specific password (made at appleid.apple.com), not the account password.</source>
            <translation>iCloud がログインを拒否しました。Apple ID を確認し、アカウントのパスワードではなく App 用パスワード (appleid.apple.com で作成) を使ってください。</translation>
        </message>
        <message>
            <source>The server did not answer as a CalDAV server (HTTP %1).</source>
            <translation>サーバーが CalDAV サーバーとして応答しませんでした (HTTP %1)。</translation>
        </message>
    </context>
    <context>
        <name>KwBreakWidget</name>
        <message>
            <source>Remove break at %1</source>
            <translation>%1 の区切りを削除</translation>
        </message>
        <message>
            <source>Auto-detect breaks</source>
            <translation>区切りを自動検出</translation>
        </message>
        <message>
            <source>Clear all breaks</source>
            <translation>すべての区切りを解除</translation>
        </message>
    </context>
    <context>
        <name>KwButtonsBar</name>
        <message>
            <source>All</source>
            <translation>全て</translation>
        </message>
    </context>
    <context>
        <name>KwCalendar</name>
        <message>
            <source>Select country for holiday display</source>
            <translation>祝日を表示する国を選択</translation>
        </message>
    </context>
    <context>
        <name>LarkCalendarView</name>
        <message>
            <source>Det</source>
            <translation>詳細</translation>
        </message>
        <message>
            <source>Go to Today</source>
            <translation>今日へ移動</translation>
        </message>
        <message>
            <source>Today</source>
            <translation>今日</translation>
        </message>
        <message>
            <source>Day View</source>
            <translation>日ビュー</translation>
        </message>
        <message>
            <source>Week View</source>
            <translation>週ビュー</translation>
        </message>
        <message>
            <source>Month View</source>
            <translation>月ビュー</translation>
        </message>
        <message>
            <source>Year View</source>
            <translation>年ビュー</translation>
        </message>
        <message>
            <source>No Sidebar</source>
            <translation>サイドバーなし</translation>
        </message>
        <message>
            <source>Three Months Busy Bar</source>
            <translation>3 か月の予定ありバー</translation>
        </message>
        <message>
            <source>Day Busy Bar</source>
            <translation>日の予定ありバー</translation>
        </message>
        <message>
            <source>Week Busy Bar</source>
            <translation>週の予定ありバー</translation>
        </message>
        <message>
            <source>Month Busy Bar</source>
            <translation>月の予定ありバー</translation>
        </message>
        <message>
            <source>Detail &lt;-&gt; summary</source>
            <translation>詳細 &lt;-&gt; 要約</translation>
        </message>
        <message>
            <source>Go to month</source>
            <translation>月へ移動</translation>
        </message>
        <message>
            <source>Go to day</source>
            <translation>日へ移動</translation>
        </message>
        <message>
            <source>Go to week</source>
            <translation>週へ移動</translation>
        </message>
        <message>
            <source>Go to year</source>
            <translation>年へ移動</translation>
        </message>
        <message>
            <source>Go back a day</source>
            <translation>前の日へ</translation>
        </message>
        <message>
            <source>Go to next day</source>
            <translation>次の日へ</translation>
        </message>
        <message>
            <source>Go back a week</source>
            <translation>前の週へ</translation>
        </message>
        <message>
            <source>Go to next week</source>
            <translation>次の週へ</translation>
        </message>
        <message>
            <source>Go back a month</source>
            <translation>前の月へ</translation>
        </message>
        <message>
            <source>Go to next month</source>
            <translation>次の月へ</translation>
        </message>
        <message>
            <source>Go back a year</source>
            <translation>前の年へ</translation>
        </message>
        <message>
            <source>Go to next year</source>
            <translation>次の年へ</translation>
        </message>
        <message>
            <source>Go to today</source>
            <translation>今日へ移動</translation>
        </message>
        <message>
            <source>Three Months</source>
            <translation>3 か月</translation>
        </message>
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
            <translation>%1 日目、残り %2 %3 (%4%)</translation>
        </message>
        <message>
            <source>day</source>
            <translation>日</translation>
        </message>
        <message>
            <source>days</source>
            <translation>日</translation>
        </message>
        <message>
            <source>%1 week, %2 %3 left</source>
            <translation>第 %1 週、残り %2 %3</translation>
        </message>
        <message>
            <source>week</source>
            <translation>週</translation>
        </message>
        <message>
            <source>weeks</source>
            <translation>週</translation>
        </message>
        <message>
            <source>%1 %2 left</source>
            <translation>残り %1 %2</translation>
        </message>
        <message>
            <source>month</source>
            <translation>か月</translation>
        </message>
        <message>
            <source>months</source>
            <translation>か月</translation>
        </message>
        <message>
            <source>Capricorn</source>
            <translation>山羊座</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>水瓶座</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>魚座</translation>
        </message>
        <message>
            <source>Aries</source>
            <translation>牡羊座</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>牡牛座</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>双子座</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>蟹座</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>獅子座</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>乙女座</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>天秤座</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>蠍座</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>射手座</translation>
        </message>
        <message>
            <source>Year of the Rat</source>
            <translation>子年</translation>
        </message>
        <message>
            <source>Year of the Ox</source>
            <translation>丑年</translation>
        </message>
        <message>
            <source>Year of the Tiger</source>
            <translation>寅年</translation>
        </message>
        <message>
            <source>Year of the Rabbit</source>
            <translation>卯年</translation>
        </message>
        <message>
            <source>Year of the Dragon</source>
            <translation>辰年</translation>
        </message>
        <message>
            <source>Year of the Snake</source>
            <translation>巳年</translation>
        </message>
        <message>
            <source>Year of the Horse</source>
            <translation>午年</translation>
        </message>
        <message>
            <source>Year of the Goat</source>
            <translation>未年</translation>
        </message>
        <message>
            <source>Year of the Monkey</source>
            <translation>申年</translation>
        </message>
        <message>
            <source>Year of the Rooster</source>
            <translation>酉年</translation>
        </message>
        <message>
            <source>Year of the Dog</source>
            <translation>戌年</translation>
        </message>
        <message>
            <source>Year of the Pig</source>
            <translation>亥年</translation>
        </message>
        <message>
            <source>Islamic year %1 AH</source>
            <translation>ヒジュラ暦 %1 年</translation>
        </message>
        <message>
            <source>Jewish year %1</source>
            <translation>ユダヤ暦 %1 年</translation>
        </message>
        <message>
            <source>%1 %2 %3 AH</source>
            <translation>ヒジュラ暦 %3 年 %2 %1 日</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Wk</source>
            <translation>週</translation>
        </message>
        <message>
            <source>W</source>
            <translation>週</translation>
        </message>
    </context>
    <context>
        <name>LarkCellEditor</name>
        <message>
            <source>Not a date: %1</source>
            <translation>日付ではありません: %1</translation>
        </message>
    </context>
    <context>
        <name>LarkCodes</name>
        <message>
            <source>Check</source>
            <translation>チェック</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日付</translation>
        </message>
        <message>
            <source>Number</source>
            <translation>数値</translation>
        </message>
        <message>
            <source>Pop-Up</source>
            <translation>ポップアップ</translation>
        </message>
        <message>
            <source>Lookup</source>
            <translation>ルックアップ</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>Multi-Select</source>
            <translation>複数選択</translation>
        </message>
        <message>
            <source>Back-Reference</source>
            <translation>逆参照</translation>
        </message>
        <message>
            <source>Linked Items</source>
            <translation>リンクされた項目</translation>
        </message>
        <message>
            <source>Computed Lookup</source>
            <translation>計算ルックアップ</translation>
        </message>
        <message>
            <source>Parent-Child</source>
            <translation>親子</translation>
        </message>
        <message>
            <source>Single Lookup</source>
            <translation>単一ルックアップ</translation>
        </message>
        <message>
            <source>Blue</source>
            <translation>青</translation>
        </message>
        <message>
            <source>Red</source>
            <translation>赤</translation>
        </message>
        <message>
            <source>Green</source>
            <translation>緑</translation>
        </message>
        <message>
            <source>Yellow</source>
            <translation>黄</translation>
        </message>
        <message>
            <source>Purple</source>
            <translation>紫</translation>
        </message>
        <message>
            <source>Orange</source>
            <translation>オレンジ</translation>
        </message>
        <message>
            <source>Cyan</source>
            <translation>シアン</translation>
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
            <translation>中央</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>既定</translation>
        </message>
        <message>
            <source>Every %1 days</source>
            <translation>%1 日ごと</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>毎日</translation>
        </message>
        <message>
            <source>Every %1 weeks: %2</source>
            <translation>%1 週ごと: %2</translation>
        </message>
        <message>
            <source>Weekly: %1</source>
            <translation>毎週: %1</translation>
        </message>
        <message>
            <source>Every %1 months</source>
            <translation>%1 か月ごと</translation>
        </message>
        <message>
            <source>Monthly</source>
            <translation>毎月</translation>
        </message>
        <message>
            <source>Every %1 months (by weekday)</source>
            <translation>%1 か月ごと (曜日指定)</translation>
        </message>
        <message>
            <source>Monthly (by weekday)</source>
            <translation>毎月 (曜日指定)</translation>
        </message>
        <message>
            <source>Every %1 months (business day)</source>
            <translation>%1 か月ごと (営業日)</translation>
        </message>
        <message>
            <source>Monthly (business day)</source>
            <translation>毎月 (営業日)</translation>
        </message>
        <message>
            <source>Every %1 years</source>
            <translation>%1 年ごと</translation>
        </message>
        <message>
            <source>Yearly</source>
            <translation>毎年</translation>
        </message>
        <message>
            <source>None</source>
            <translation>なし</translation>
        </message>
        <message>
            <source>1 day before</source>
            <translation>1 日前</translation>
        </message>
        <message>
            <source>2 days before</source>
            <translation>2 日前</translation>
        </message>
        <message>
            <source>3 days before</source>
            <translation>3 日前</translation>
        </message>
        <message>
            <source>5 days before</source>
            <translation>5 日前</translation>
        </message>
        <message>
            <source>1 week before</source>
            <translation>1 週間前</translation>
        </message>
        <message>
            <source>2 weeks before</source>
            <translation>2 週間前</translation>
        </message>
        <message>
            <source>3 weeks before</source>
            <translation>3 週間前</translation>
        </message>
        <message>
            <source>30 days before</source>
            <translation>30 日前</translation>
        </message>
        <message>
            <source>60 days before</source>
            <translation>60 日前</translation>
        </message>
        <message>
            <source>90 days before</source>
            <translation>90 日前</translation>
        </message>
        <message>
            <source>120 days before</source>
            <translation>120 日前</translation>
        </message>
        <message>
            <source>Until marked Done</source>
            <translation>完了とするまで</translation>
        </message>
        <message>
            <source>1 day after</source>
            <translation>1 日後</translation>
        </message>
        <message>
            <source>2 days after</source>
            <translation>2 日後</translation>
        </message>
        <message>
            <source>3 days after</source>
            <translation>3 日後</translation>
        </message>
        <message>
            <source>5 days after</source>
            <translation>5 日後</translation>
        </message>
        <message>
            <source>1 week after</source>
            <translation>1 週間後</translation>
        </message>
        <message>
            <source>2 weeks after</source>
            <translation>2 週間後</translation>
        </message>
        <message>
            <source>3 weeks after</source>
            <translation>3 週間後</translation>
        </message>
        <message>
            <source>30 days after</source>
            <translation>30 日後</translation>
        </message>
        <message>
            <source>60 days after</source>
            <translation>60 日後</translation>
        </message>
        <message>
            <source>90 days after</source>
            <translation>90 日後</translation>
        </message>
        <message>
            <source>120 days after</source>
            <translation>120 日後</translation>
        </message>
    </context>
    <context>
        <name>LarkDocument</name>
        <message>
            <source>The edit could not be saved: %1 was deleted or moved while it was open, so nothing more can be written to it. Use File &gt; Save As to keep the document with every change made so far.</source>
            <translation>変更を保存できませんでした: %1 は開いている間に削除または移動されたため、これ以上書き込めません。[ファイル] &gt; [名前を付けて保存] で、これまでの変更をすべて含めてドキュメントを保存してください。</translation>
        </message>
        <message>
            <source>The edit could not be saved: the disk that holds %1 is full. The file is as it was before the edit; make room on the disk and make the edit again.</source>
            <translation>変更を保存できませんでした: %1 のあるディスクがいっぱいです。ファイルは変更前のままです。ディスクの空き領域を増やしてから、もう一度変更してください。</translation>
        </message>
        <message>
            <source>%1 is open in another Larkspan. It cannot be replaced or deleted while that program has it open; close it there first.</source>
            <translation>%1 は別の Larkspan で開かれています。そのプログラムで開いている間は置き換えも削除もできません。先にそちらで閉じてください。</translation>
        </message>
        <message>
            <source>%1 is open in another Larkspan (%2). It cannot be replaced or deleted while that program has it open; close it there first.</source>
            <translation>%1 は別の Larkspan (%2) で開かれています。そのプログラムで開いている間は置き換えも削除もできません。先にそちらで閉じてください。</translation>
        </message>
        <message>
            <source>The document is not open.</source>
            <translation>ドキュメントが開かれていません。</translation>
        </message>
        <message>
            <source>No target file was given.</source>
            <translation>保存先のファイルが指定されていません。</translation>
        </message>
        <message>
            <source>The target file is open as a document.</source>
            <translation>保存先のファイルはドキュメントとして開かれています。</translation>
        </message>
        <message>
            <source>The target is a folder.</source>
            <translation>保存先はフォルダです。</translation>
        </message>
        <message>
            <source>The target file is read-only.</source>
            <translation>保存先のファイルは読み取り専用です。</translation>
        </message>
        <message>
            <source>Copy of %1</source>
            <translation>%1 のコピー</translation>
        </message>
        <message>
            <source>No file name was given for the new document.</source>
            <translation>新しいドキュメントのファイル名が指定されていません。</translation>
        </message>
        <message>
            <source>A file named %1 already exists; a new document is never written over it.</source>
            <translation>%1 という名前のファイルは既に存在します。新しいドキュメントで上書きすることはありません。</translation>
        </message>
        <message>
            <source>The file %1 cannot be created.</source>
            <translation>ファイル %1 を作成できません。</translation>
        </message>
        <message>
            <source>The new file %1 cannot be given its tables and default content: %2</source>
            <translation>新しいファイル %1 にテーブルと既定の内容を作成できません: %2</translation>
        </message>
        <message>
            <source>The new file %1 cannot be written: %2</source>
            <translation>新しいファイル %1 に書き込めません: %2</translation>
        </message>
        <message>
            <source>The new file %1 cannot be put in place: %2</source>
            <translation>新しいファイル %1 を所定の場所に置けません: %2</translation>
        </message>
        <message>
            <source>The new file %1 cannot be given its tables: %2</source>
            <translation>新しいファイル %1 にテーブルを作成できません: %2</translation>
        </message>
        <message>
            <source>The new file %1 cannot be read back: %2</source>
            <translation>新しいファイル %1 を読み戻せません: %2</translation>
        </message>
        <message>
            <source>Unnamed</source>
            <translation>無題</translation>
        </message>
        <message>
            <source>The related date was not added: the file did not say which number is free.</source>
            <translation>関連する日付は追加されませんでした: 空いている番号がファイルから得られませんでした。</translation>
        </message>
        <message>
            <source>The related date could not be saved.</source>
            <translation>関連する日付を保存できませんでした。</translation>
        </message>
        <message>
            <source>a table it needs cannot be read (%1)</source>
            <translation>必要なテーブルを読み込めません (%1)</translation>
        </message>
        <message>
            <source>an item has no usable number and none is free to give it</source>
            <translation>使用できる番号のない項目があり、割り当てられる空き番号もありません</translation>
        </message>
        <message>
            <source>its items cannot be put back into one outline</source>
            <translation>項目を 1 つのアウトラインに戻せません</translation>
        </message>
        <message>
            <source>it is damaged beyond what the repair of its items mends (%1)</source>
            <translation>項目の修復で直せる範囲を超えて破損しています (%1)</translation>
        </message>
        <message>
            <source>its repairs could not be written (%1)</source>
            <translation>修復内容を書き込めませんでした (%1)</translation>
        </message>
        <message>
            <source>its repairs could not be written</source>
            <translation>修復内容を書き込めませんでした</translation>
        </message>
        <message>
            <source>The file had damaged item links. They were repaired; every item was kept.</source>
            <translation>ファイルに破損した項目のリンクがありました。修復済みで、すべての項目は保持されています。</translation>
        </message>
        <message>
            <source>The file %1 does not exist.</source>
            <translation>ファイル %1 は存在しません。</translation>
        </message>
        <message>
            <source>%1 is a folder, not a document file.</source>
            <translation>%1 はフォルダで、ドキュメント ファイルではありません。</translation>
        </message>
        <message>
            <source>%1 is not a regular file, so it cannot be a document.</source>
            <translation>%1 は通常のファイルではないため、ドキュメントにはなりません。</translation>
        </message>
        <message>
            <source>The file %1 cannot be read: %2</source>
            <translation>ファイル %1 を読み込めません: %2</translation>
        </message>
        <message>
            <source>The file %1 is empty; it holds no Larkspan document.</source>
            <translation>ファイル %1 は空で、Larkspan のドキュメントは含まれていません。</translation>
        </message>
        <message>
            <source>The file %1 is not a Larkspan document.</source>
            <translation>ファイル %1 は Larkspan のドキュメントではありません。</translation>
        </message>
        <message>
            <source>The file %1 is damaged: it is shorter than the database it holds (it was probably cut off while being copied or saved).</source>
            <translation>ファイル %1 は破損しています: 含まれるデータベースより短くなっています (コピーまたは保存の途中で切れた可能性があります)。</translation>
        </message>
        <message>
            <source>The file %1 is damaged: %2</source>
            <translation>ファイル %1 は破損しています: %2</translation>
        </message>
        <message>
            <source>The file %1 cannot be opened: %2</source>
            <translation>ファイル %1 を開けません: %2</translation>
        </message>
        <message>
            <source>The file %1 is an empty database; it holds no Larkspan document.</source>
            <translation>ファイル %1 は空のデータベースで、Larkspan のドキュメントは含まれていません。</translation>
        </message>
        <message>
            <source>The file %1 is a database of another program, not a Larkspan document.</source>
            <translation>ファイル %1 は別のプログラムのデータベースで、Larkspan のドキュメントではありません。</translation>
        </message>
        <message>
            <source>%1 is open in another Larkspan. It was opened read-only.</source>
            <translation>%1 は別の Larkspan で開かれています。読み取り専用で開きました。</translation>
        </message>
        <message>
            <source>%1 is open in another Larkspan (%2). It was opened read-only.</source>
            <translation>%1 は別の Larkspan (%2) で開かれています。読み取り専用で開きました。</translation>
        </message>
        <message>
            <source>The file %1 cannot be opened: its folder is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing in that folder. Copy the file together with its journal to a folder you can write to and open it there.</source>
            <translation>ファイル %1 を開けません: フォルダが読み取り専用で、クラッシュによりその横にジャーナル (%2) が残っています。ジャーナルには最後の変更が含まれており、そのフォルダに書き込まないと読み込めません。ファイルとジャーナルを書き込み可能なフォルダにコピーして、そこで開いてください。</translation>
        </message>
        <message>
            <source>The file %1 cannot be opened: it is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing beside the file. Make the file writable and open it again.</source>
            <translation>ファイル %1 を開けません: ファイルが読み取り専用で、クラッシュによりその横にジャーナル (%2) が残っています。ジャーナルには最後の変更が含まれており、ファイルの横に書き込まないと読み込めません。ファイルを書き込み可能にしてから、もう一度開いてください。</translation>
        </message>
        <message>
            <source>The file %1 cannot be opened for reading.</source>
            <translation>ファイル %1 を読み込み用に開けません。</translation>
        </message>
        <message>
            <source>The file %1 was written by an older Larkspan and must be brought up to date, which a read-only file cannot be. Open a copy of it that can be written.</source>
            <translation>ファイル %1 は古い Larkspan で作成されたため更新が必要ですが、読み取り専用のファイルは更新できません。書き込み可能なコピーを開いてください。</translation>
        </message>
        <message>
            <source>The file %1 cannot be opened.</source>
            <translation>ファイル %1 を開けません。</translation>
        </message>
        <message>
            <source>The file %1 cannot be brought up to date: %2</source>
            <translation>ファイル %1 を更新できません: %2</translation>
        </message>
        <message>
            <source>The file refused the changes of a script: %1</source>
            <translation>ファイルがスクリプトによる変更を拒否しました: %1</translation>
        </message>
        <message>
            <source>The document is not open for changes.</source>
            <translation>ドキュメントは変更用に開かれていません。</translation>
        </message>
        <message>
            <source>The change was not made.</source>
            <translation>変更は行われませんでした。</translation>
        </message>
        <message>
            <source>The document file refused the change.</source>
            <translation>ドキュメント ファイルが変更を拒否しました。</translation>
        </message>
        <message>
            <source>Could not save the linked item's update.</source>
            <translation>リンクされた項目の更新を保存できませんでした。</translation>
        </message>
    </context>
    <context>
        <name>LarkFileWindow</name>
        <message>
            <source>the file refused the change</source>
            <translation>ファイルが変更を拒否しました</translation>
        </message>
        <message>
            <source>the document is not open</source>
            <translation>ドキュメントが開かれていません</translation>
        </message>
        <message>
            <source>Could not save the notepads: %1</source>
            <translation>メモ帳を保存できませんでした: %1</translation>
        </message>
        <message>
            <source>Could not save the view settings: the file refused the change</source>
            <translation>ビューの設定を保存できませんでした: ファイルが変更を拒否しました</translation>
        </message>
    </context>
    <context>
        <name>LarkFolderTree</name>
        <message>
            <source>Delete Folder</source>
            <translation>フォルダの削除</translation>
        </message>
        <message>
            <source>Delete folder "%1"?</source>
            <translation>フォルダ "%1" を削除しますか?</translation>
        </message>
        <message>
            <source>Find Folder</source>
            <translation>フォルダの検索</translation>
        </message>
        <message>
            <source>Folder not found.</source>
            <translation>フォルダが見つかりません。</translation>
        </message>
        <message>
            <source>Reached end of folder list.
Continue from beginning?</source>
            <translation>フォルダ一覧の最後に達しました。
先頭から続けますか?</translation>
        </message>
    </context>
    <context>
        <name>LarkFormView</name>
        <message>
            <source>Form</source>
            <translation>フォーム</translation>
        </message>
        <message>
            <source>Form - %1</source>
            <translation>フォーム - %1</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>Name (Last, First)</source>
            <translation>名前 (姓, 名)</translation>
        </message>
        <message>
            <source>Item Text</source>
            <translation>項目のテキスト</translation>
        </message>
        <message>
            <source>No folder values for this item.</source>
            <translation>この項目にはフォルダの値がありません。</translation>
        </message>
        <message>
            <source>The change could not be saved; the form shows the value from before.</source>
            <translation>変更を保存できませんでした。フォームには以前の値が表示されています。</translation>
        </message>
    </context>
    <context>
        <name>LarkGridCore</name>
        <message>
            <source>Item</source>
            <translation>項目</translation>
        </message>
        <message>
            <source>Home Folder</source>
            <translation>ホーム フォルダ</translation>
        </message>
        <message>
            <source>Gantt</source>
            <translation>ガント</translation>
        </message>
        <message>
            <source>Subfolders</source>
            <translation>サブフォルダ</translation>
        </message>
        <message>
            <source>Subfolders of %1</source>
            <translation>%1 のサブフォルダ</translation>
        </message>
        <message>
            <source>This view is read-only.</source>
            <translation>このビューは読み取り専用です。</translation>
        </message>
        <message>
            <source>The item is locked.</source>
            <translation>項目はロックされています。</translation>
        </message>
        <message>
            <source>Filtered</source>
            <translation>フィルタ適用中</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>フィルタ</translation>
        </message>
        <message>
            <source>Hilite</source>
            <translation>強調</translation>
        </message>
    </context>
    <context>
        <name>LarkLogPane</name>
        <message>
            <source>Timestamps</source>
            <translation>タイムスタンプ</translation>
        </message>
        <message>
            <source>Auto-scroll</source>
            <translation>自動スクロール</translation>
        </message>
        <message>
            <source>Copy All</source>
            <translation>すべてコピー</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>クリア</translation>
        </message>
        <message>
            <source> … [cut: %L1 characters in all]</source>
            <translation> … [省略: 全 %L1 文字]</translation>
        </message>
    </context>
    <context>
        <name>LarkModel</name>
        <message>
            <source>[deleted]</source>
            <translation>[削除済み]</translation>
        </message>
    </context>
    <context>
        <name>LarkNotesView</name>
        <message>
            <source>The notes could not be saved; the pane shows them as they were.</source>
            <translation>メモを保存できませんでした。ペインには以前の内容が表示されています。</translation>
        </message>
        <message>
            <source>(no selection)</source>
            <translation>(選択なし)</translation>
        </message>
    </context>
    <context>
        <name>LarkOutlineView</name>
        <message>
            <source>Hilite</source>
            <translation>強調</translation>
        </message>
        <message>
            <source>Filter</source>
            <translation>フィルタ</translation>
        </message>
    </context>
    <context>
        <name>LarkSpellScan</name>
        <message>
            <source>The dictionary could not be loaded, so spell check cannot run.</source>
            <translation>辞書を読み込めなかったため、スペル チェックを実行できません。</translation>
        </message>
    </context>
    <context>
        <name>LarkTextEditImpl</name>
        <message>
            <source>Make Link Plain Text</source>
            <translation>リンクをプレーン テキストにする</translation>
        </message>
    </context>
    <context>
        <name>LarkViewPanel</name>
        <message>
            <source>Confirmation</source>
            <translation>確認</translation>
        </message>
        <message>
            <source>No match, search from start?</source>
            <translation>一致するものがありません。先頭から検索しますか?</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>No match found.</source>
            <translation>一致するものが見つかりません。</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>フォルダ</translation>
        </message>
        <message>
            <source>Could not change the folder value. Nothing was changed.</source>
            <translation>フォルダの値を変更できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>The appointment could not be added; the document is unchanged.</source>
            <translation>予定を追加できませんでした。ドキュメントは変更されていません。</translation>
        </message>
        <message>
            <source>Edit Appointment</source>
            <translation>予定の編集</translation>
        </message>
        <message>
            <source>The appointment could not be changed; the document is unchanged.</source>
            <translation>予定を変更できませんでした。ドキュメントは変更されていません。</translation>
        </message>
        <message>
            <source>The tickler options could not be changed; the document is unchanged.</source>
            <translation>備忘のオプションを変更できませんでした。ドキュメントは変更されていません。</translation>
        </message>
        <message>
            <source>The dated items could not be added; the document is unchanged.</source>
            <translation>日付付きの項目を追加できませんでした。ドキュメントは変更されていません。</translation>
        </message>
        <message>
            <source>The dates could not be moved; the document is unchanged.</source>
            <translation>日付を移動できませんでした。ドキュメントは変更されていません。</translation>
        </message>
        <message numerus="yes">
            <source>Some dates could not be moved; %n item(s) have the new date.</source>
            <translation>
                <numerusform>一部の日付を移動できませんでした。%n 個の項目が新しい日付になっています。</numerusform>
            </translation>
        </message>
        <message>
            <source>The appointment could not be moved; the document is unchanged.</source>
            <translation>予定を移動できませんでした。ドキュメントは変更されていません。</translation>
        </message>
        <message>
            <source>The calendar's column order could not be saved.</source>
            <translation>カレンダーの列の順序を保存できませんでした。</translation>
        </message>
        <message>
            <source>Delete Items</source>
            <translation>項目の削除</translation>
        </message>
        <message>
            <source>Delete selected items from the current view, or delete them from the whole file?</source>
            <translation>選択した項目を現在のビューから削除しますか、それともファイル全体から削除しますか?</translation>
        </message>
        <message>
            <source>Delete this item from the current view, or delete it from the whole file?</source>
            <translation>この項目を現在のビューから削除しますか、それともファイル全体から削除しますか?</translation>
        </message>
        <message>
            <source>From Calendar and Date Folder</source>
            <translation>カレンダーと日付フォルダから</translation>
        </message>
        <message>
            <source>From Folder: "%1"</source>
            <translation>フォルダから: "%1"</translation>
        </message>
        <message>
            <source>Delete entirely from file (all Views)</source>
            <translation>ファイルから完全に削除 (すべてのビュー)</translation>
        </message>
        <message>
            <source>Remove From Folder</source>
            <translation>フォルダから外す</translation>
        </message>
        <message>
            <source>Delete selected PhoneBook records entirely from file (all Views)?</source>
            <translation>選択した電話帳のレコードをファイルから完全に削除しますか (すべてのビュー)?</translation>
        </message>
        <message>
            <source>Delete selected items entirely from file (all Views)?</source>
            <translation>選択した項目をファイルから完全に削除しますか (すべてのビュー)?</translation>
        </message>
        <message>
            <source>Delete Items entirely from file (all Views)?</source>
            <translation>項目をファイルから完全に削除しますか (すべてのビュー)?</translation>
        </message>
        <message>
            <source>Move Items</source>
            <translation>項目の移動</translation>
        </message>
        <message>
            <source>Could not move the items. Nothing was changed.</source>
            <translation>項目を移動できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Could not save the order of the folders.</source>
            <translation>フォルダの順序を保存できませんでした。</translation>
        </message>
        <message>
            <source>Save edit</source>
            <translation>編集の保存</translation>
        </message>
        <message>
            <source>Could not save the edit. The previously saved value was kept. Please retry.</source>
            <translation>編集を保存できませんでした。以前に保存した値が保持されています。もう一度お試しください。</translation>
        </message>
        <message>
            <source>Could not save the edit. The previously saved text and images were kept. Please retry.</source>
            <translation>編集を保存できませんでした。以前に保存したテキストと画像が保持されています。もう一度お試しください。</translation>
        </message>
        <message>
            <source>&amp;Assign Folders</source>
            <translation>フォルダの割り当て(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Edit Folders</source>
            <translation>フォルダの編集(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Find Folder...</source>
            <translation>フォルダの検索(&amp;F)...</translation>
        </message>
        <message>
            <source>&amp;New Folder</source>
            <translation>新しいフォルダ(&amp;N)</translation>
        </message>
        <message>
            <source>Folder &amp;Type</source>
            <translation>フォルダの種類(&amp;T)</translation>
        </message>
        <message>
            <source>&amp;Format</source>
            <translation>書式(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Properties...</source>
            <translation>プロパティ(&amp;P)...</translation>
        </message>
        <message>
            <source>&amp;Transfer Folder Values...</source>
            <translation>フォルダの値の転送(&amp;T)...</translation>
        </message>
        <message>
            <source>&amp;Delete Folder</source>
            <translation>フォルダの削除(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Assign...</source>
            <translation>割り当て(&amp;A)...</translation>
        </message>
        <message>
            <source>&amp;Add Item to Folder...</source>
            <translation>項目をフォルダに追加(&amp;A)...</translation>
        </message>
        <message>
            <source>&amp;Remove Item from Folder...</source>
            <translation>項目をフォルダから外す(&amp;R)...</translation>
        </message>
        <message>
            <source>&amp;View Item's Folders</source>
            <translation>項目のフォルダを表示(&amp;V)</translation>
        </message>
        <message>
            <source>Add Folder to &amp;Notepad</source>
            <translation>フォルダをメモ帳に追加(&amp;N)</translation>
        </message>
        <message>
            <source>Add Folders to &amp;View</source>
            <translation>フォルダをビューに追加(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Show Folder Columns</source>
            <translation>フォルダの列を表示(&amp;S)</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>(空白)</translation>
        </message>
        <message>
            <source>(No values)</source>
            <translation>(値なし)</translation>
        </message>
        <message>
            <source>Folder Format</source>
            <translation>フォルダの書式</translation>
        </message>
        <message>
            <source>Could not save the folder's format. The previous format was kept.</source>
            <translation>フォルダの書式を保存できませんでした。以前の書式が保持されています。</translation>
        </message>
        <message>
            <source>Folder %1</source>
            <translation>フォルダ %1</translation>
        </message>
        <message>
            <source>(no folders assigned)</source>
            <translation>(フォルダの割り当てなし)</translation>
        </message>
        <message>
            <source>Add to Folder</source>
            <translation>フォルダに追加</translation>
        </message>
        <message>
            <source>Remove from Folder</source>
            <translation>フォルダから外す</translation>
        </message>
        <message>
            <source>View Item's Folders</source>
            <translation>項目のフォルダの表示</translation>
        </message>
        <message>
            <source>(empty)</source>
            <translation>(空)</translation>
        </message>
        <message>
            <source>Item text:</source>
            <translation>項目のテキスト:</translation>
        </message>
        <message>
            <source>Parent %1:</source>
            <translation>親 %1:</translation>
        </message>
        <message>
            <source>Folders:</source>
            <translation>フォルダ:</translation>
        </message>
        <message>
            <source>Could not save the item's folders. Nothing was changed. Please retry.</source>
            <translation>項目のフォルダを保存できませんでした。何も変更されていません。もう一度お試しください。</translation>
        </message>
        <message>
            <source>Insert item</source>
            <translation>項目の挿入</translation>
        </message>
        <message>
            <source>Could not insert the item. Nothing was changed.</source>
            <translation>項目を挿入できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Indent</source>
            <translation>インデント</translation>
        </message>
        <message>
            <source>Outdent</source>
            <translation>インデント解除</translation>
        </message>
        <message>
            <source>Could not indent the items. Nothing was changed.</source>
            <translation>項目をインデントできませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Could not outdent the items. Nothing was changed.</source>
            <translation>項目のインデントを解除できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Linked item</source>
            <translation>リンクされた項目</translation>
        </message>
        <message>
            <source>Could not save the linked item's update. Please retry the edit.</source>
            <translation>リンクされた項目の更新を保存できませんでした。もう一度編集してください。</translation>
        </message>
        <message>
            <source>%1 items</source>
            <translation>%1 個の項目</translation>
        </message>
        <message>
            <source>Phone / Time Log</source>
            <translation>電話/時間のログ</translation>
        </message>
        <message>
            <source>The date could not be saved; the document is unchanged.</source>
            <translation>日付を保存できませんでした。ドキュメントは変更されていません。</translation>
        </message>
        <message>
            <source>Launch</source>
            <translation>起動</translation>
        </message>
        <message>
            <source>Cannot launch:
%1</source>
            <translation>起動できません:
%1</translation>
        </message>
        <message>
            <source>Gantt Bar Dates</source>
            <translation>ガント バーの日付</translation>
        </message>
        <message>
            <source>Start:</source>
            <translation>開始:</translation>
        </message>
        <message>
            <source>End:</source>
            <translation>終了:</translation>
        </message>
        <message>
            <source>Could not save the dates. The previously saved dates were kept.</source>
            <translation>日付を保存できませんでした。以前に保存した日付が保持されています。</translation>
        </message>
        <message>
            <source>Could not save the collapse state. The item is shown as before.</source>
            <translation>折りたたみの状態を保存できませんでした。項目は以前のとおり表示されています。</translation>
        </message>
        <message>
            <source>Could not delete the items. No items were deleted.</source>
            <translation>項目を削除できませんでした。何も削除されていません。</translation>
        </message>
        <message>
            <source>Could not remove items from the folder. No items were changed.</source>
            <translation>項目をフォルダから外せませんでした。何も変更されていません。</translation>
        </message>
    </context>
    <context>
        <name>LuaRuleEngine</name>
        <message>
            <source>The scripts of %1 may run until it is closed; the answer could not be remembered because the settings file cannot be written.</source>
            <translation>%1 のスクリプトは閉じるまで実行できます。設定ファイルに書き込めないため、この回答は記憶できませんでした。</translation>
        </message>
    </context>
    <context>
        <name>MainWindow</name>
        <message>
            <source>Alarm — %1</source>
            <translation>アラーム — %1</translation>
        </message>
        <message>
            <source>Larkspan Alarm</source>
            <translation>Larkspan アラーム</translation>
        </message>
        <message>
            <source>(untitled item)</source>
            <translation>(無題の項目)</translation>
        </message>
        <message>
            <source>%1 (%2 min before)</source>
            <translation>%1 (%2 分前)</translation>
        </message>
        <message>
            <source>%1 (%2 min after)</source>
            <translation>%1 (%2 分後)</translation>
        </message>
        <message>
            <source>Alarm</source>
            <translation>アラーム</translation>
        </message>
        <message>
            <source>Could not save the alarm. Existing alarms were preserved.</source>
            <translation>アラームを保存できませんでした。既存のアラームは保持されています。</translation>
        </message>
        <message>
            <source>Manage Named Alarms</source>
            <translation>名前付きアラームの管理</translation>
        </message>
        <message>
            <source>Named Alarms:</source>
            <translation>名前付きアラーム:</translation>
        </message>
        <message>
            <source>New Alarm</source>
            <translation>新しいアラーム</translation>
        </message>
        <message>
            <source>Named Alarms</source>
            <translation>名前付きアラーム</translation>
        </message>
        <message>
            <source>Could not save named alarms. Existing templates were preserved.</source>
            <translation>名前付きアラームを保存できませんでした。既存のテンプレートは保持されています。</translation>
        </message>
        <message>
            <source>Alarms</source>
            <translation>アラーム</translation>
        </message>
        <message>
            <source>"%1" cannot be written. Its alarms ring, but that they have rung is kept only until Larkspan closes.</source>
            <translation>"%1" に書き込めません。アラームは鳴りますが、鳴ったことは Larkspan を終了するまでしか記録されません。</translation>
        </message>
        <message>
            <source>Alarm - Confirm Launch</source>
            <translation>アラーム - 起動の確認</translation>
        </message>
        <message>
            <source>Launch "%1"?</source>
            <translation>"%1" を起動しますか?</translation>
        </message>
        <message>
            <source>Snooze Alarm</source>
            <translation>アラームのスヌーズ</translation>
        </message>
        <message>
            <source>Could not save the snoozed alarm.</source>
            <translation>スヌーズしたアラームを保存できませんでした。</translation>
        </message>
        <message>
            <source>Recurring Notes</source>
            <translation>繰り返しのメモ</translation>
        </message>
        <message>
            <source>Backup failed - could not complete checkpoint</source>
            <translation>バックアップに失敗しました - チェックポイントを完了できませんでした</translation>
        </message>
        <message>
            <source>Backup checkpoint created</source>
            <translation>バックアップのチェックポイントを作成しました</translation>
        </message>
        <message>
            <source>Backup disabled - no checkpoint created</source>
            <translation>バックアップは無効です - チェックポイントは作成されていません</translation>
        </message>
        <message>
            <source>Auto-backup: %1 created, %2 failed</source>
            <translation>自動バックアップ: %1 個作成、%2 個失敗</translation>
        </message>
        <message>
            <source>Auto-backup: %1 checkpoint(s) created</source>
            <translation>自動バックアップ: %1 個のチェックポイントを作成しました</translation>
        </message>
        <message>
            <source>Auto-backup: no checkpoints created</source>
            <translation>自動バックアップ: チェックポイントは作成されていません</translation>
        </message>
        <message>
            <source>Backups</source>
            <translation>バックアップ</translation>
        </message>
        <message>
            <source>No active file is open.</source>
            <translation>アクティブなファイルが開かれていません。</translation>
        </message>
        <message>
            <source>The backup folder could not be found.</source>
            <translation>バックアップ フォルダが見つかりませんでした。</translation>
        </message>
        <message>
            <source>The folder change could not be saved; the folders are as they were.</source>
            <translation>フォルダの変更を保存できませんでした。フォルダは以前のままです。</translation>
        </message>
        <message>
            <source>File bookmark %1 could not be saved; the document was not changed.</source>
            <translation>ファイルのブックマーク %1 を保存できませんでした。ドキュメントは変更されていません。</translation>
        </message>
        <message>
            <source>No item selected</source>
            <translation>項目が選択されていません</translation>
        </message>
        <message>
            <source>File bookmark %1 set → %2</source>
            <translation>ファイルのブックマーク %1 を設定 → %2</translation>
        </message>
        <message>
            <source>File bookmark %1 is not set</source>
            <translation>ファイルのブックマーク %1 は設定されていません</translation>
        </message>
        <message>
            <source>Bookmarked item no longer exists</source>
            <translation>ブックマークした項目はもう存在しません</translation>
        </message>
        <message>
            <source>Global bookmark %1 set → %2</source>
            <translation>グローバル ブックマーク %1 を設定 → %2</translation>
        </message>
        <message>
            <source>Global bookmark %1 is not set</source>
            <translation>グローバル ブックマーク %1 は設定されていません</translation>
        </message>
        <message>
            <source>Could not open file: %1</source>
            <translation>ファイルを開けませんでした: %1</translation>
        </message>
        <message>
            <source>Bookmarked item no longer exists in %1</source>
            <translation>ブックマークした項目は %1 にもう存在しません</translation>
        </message>
        <message>
            <source>Bookmark %1</source>
            <translation>ブックマーク %1</translation>
        </message>
        <message>
            <source>GID %1</source>
            <translation>GID %1</translation>
        </message>
        <message>
            <source>Change File Bookmark Name</source>
            <translation>ファイルのブックマーク名の変更</translation>
        </message>
        <message>
            <source>&amp;File Bookmarks:</source>
            <translation>ファイルのブックマーク(&amp;F):</translation>
        </message>
        <message>
            <source>File bookmark %1 renamed</source>
            <translation>ファイルのブックマーク %1 の名前を変更しました</translation>
        </message>
        <message>
            <source>Change Global Bookmark Name</source>
            <translation>グローバル ブックマーク名の変更</translation>
        </message>
        <message>
            <source>&amp;Global Bookmarks:</source>
            <translation>グローバル ブックマーク(&amp;G):</translation>
        </message>
        <message>
            <source>Bookmark %1 renamed</source>
            <translation>ブックマーク %1 の名前を変更しました</translation>
        </message>
        <message>
            <source>Global bookmarks could not be saved to %1; they hold until Larkspan closes.</source>
            <translation>グローバル ブックマークを %1 に保存できませんでした。Larkspan を終了するまでは有効です。</translation>
        </message>
        <message>
            <source>(appointment)</source>
            <translation>(予定)</translation>
        </message>
        <message>
            <source>Natural Date</source>
            <translation>自然言語の日付</translation>
        </message>
        <message>
            <source>The appointment could not be added to the document.</source>
            <translation>予定をドキュメントに追加できませんでした。</translation>
        </message>
        <message>
            <source>The item could not be added; the document is unchanged.</source>
            <translation>項目を追加できませんでした。ドキュメントは変更されていません。</translation>
        </message>
        <message>
            <source>Select an item or appointment first</source>
            <translation>先に項目または予定を選択してください</translation>
        </message>
        <message>
            <source>Related date added</source>
            <translation>関連する日付を追加しました</translation>
        </message>
        <message>
            <source>Calendar Sync</source>
            <translation>カレンダーの同期</translation>
        </message>
        <message>
            <source>The document was closed during the calendar sync. Nothing was imported.</source>
            <translation>カレンダーの同期中にドキュメントが閉じられました。何もインポートされていません。</translation>
        </message>
        <message>
            <source>Reading calendar events... %1 read</source>
            <translation>カレンダーの予定を読み込み中... %1 件読み込み済み</translation>
        </message>
        <message>
            <source>No file open</source>
            <translation>ファイルが開かれていません</translation>
        </message>
        <message>
            <source>Upload and two-way sync are currently available for Google Calendar only.</source>
            <translation>アップロードと双方向の同期は、現在 Google カレンダーでのみ使用できます。</translation>
        </message>
        <message>
            <source>Google Calendar Sync</source>
            <translation>Google カレンダーの同期</translation>
        </message>
        <message>
            <source>The selected Google calendar is read-only. Choose Download or a writable calendar.</source>
            <translation>選択した Google カレンダーは読み取り専用です。ダウンロードを選ぶか、書き込み可能なカレンダーを選んでください。</translation>
        </message>
        <message>
            <source>Apple iCloud Calendar</source>
            <translation>Apple iCloud カレンダー</translation>
        </message>
        <message>
            <source>iCloud credentials are required for scheduled Calendar sync.</source>
            <translation>スケジュールされたカレンダーの同期には iCloud の資格情報が必要です。</translation>
        </message>
        <message>
            <source>Could not connect to iCloud Calendar:

%1</source>
            <translation>iCloud カレンダーに接続できませんでした:

%1</translation>
        </message>
        <message>
            <source>iCloud CalDAV login succeeded. Event import will be added through the CalDAV calendar discovery path.</source>
            <translation>iCloud CalDAV へのログインに成功しました。予定のインポートは CalDAV のカレンダー検出を通じて追加されます。</translation>
        </message>
        <message>
            <source>iCloud Calendar login succeeded</source>
            <translation>iCloud カレンダーへのログインに成功しました</translation>
        </message>
        <message>
            <source>%1 no longer accepts the stored sign-in.

Sign in again in the browser?</source>
            <translation>%1 は保存されたサインインを受け付けなくなりました。

ブラウザでもう一度サインインしますか?</translation>
        </message>
        <message>
            <source>Reading calendar events...</source>
            <translation>カレンダーの予定を読み込み中...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Office 365 Calendar</source>
            <translation>Office 365 カレンダー</translation>
        </message>
        <message>
            <source>Office 365 Application/Client ID is required for scheduled Calendar sync.</source>
            <translation>スケジュールされたカレンダーの同期には Office 365 のアプリケーション/クライアント ID が必要です。</translation>
        </message>
        <message>
            <source>Office 365 Application/Client ID is required for Calendar sync.</source>
            <translation>カレンダーの同期には Office 365 のアプリケーション/クライアント ID が必要です。</translation>
        </message>
        <message>
            <source>Connecting to Office 365 Calendar...</source>
            <translation>Office 365 カレンダーに接続中...</translation>
        </message>
        <message>
            <source>Could not connect to Office 365 Calendar:

%1</source>
            <translation>Office 365 カレンダーに接続できませんでした:

%1</translation>
        </message>
        <message>
            <source>Calendar sync cancelled. Nothing was imported.</source>
            <translation>カレンダーの同期はキャンセルされました。何もインポートされていません。</translation>
        </message>
        <message>
            <source>Could not read Office 365 Calendar events:

%1</source>
            <translation>Office 365 カレンダーの予定を読み込めませんでした:

%1</translation>
        </message>
        <message>
            <source>Google Calendar</source>
            <translation>Google カレンダー</translation>
        </message>
        <message>
            <source>Google OAuth Client ID is required for scheduled Calendar sync.</source>
            <translation>スケジュールされたカレンダーの同期には Google OAuth のクライアント ID が必要です。</translation>
        </message>
        <message>
            <source>Google OAuth Client ID is required for Calendar sync.</source>
            <translation>カレンダーの同期には Google OAuth のクライアント ID が必要です。</translation>
        </message>
        <message>
            <source>Connecting to Google Calendar...</source>
            <translation>Google カレンダーに接続中...</translation>
        </message>
        <message>
            <source>Could not connect to Google Calendar:

%1</source>
            <translation>Google カレンダーに接続できませんでした:

%1</translation>
        </message>
        <message>
            <source>Could not read Google Calendar events:

%1</source>
            <translation>Google カレンダーの予定を読み込めませんでした:

%1</translation>
        </message>
        <message>
            <source>Uploading Larkspan appointments to Google Calendar...</source>
            <translation>Larkspan の予定を Google カレンダーにアップロード中...</translation>
        </message>
        <message>
            <source>Uploading appointments to Google Calendar...</source>
            <translation>予定を Google カレンダーにアップロード中...</translation>
        </message>
        <message>
            <source>Calendar sync cancelled. Appointments sent before the Cancel stay on Google Calendar; nothing was imported.</source>
            <translation>カレンダーの同期はキャンセルされました。キャンセル前に送信した予定は Google カレンダーに残ります。何もインポートされていません。</translation>
        </message>
        <message>
            <source>Could not write Google Calendar events:

%1</source>
            <translation>Google カレンダーの予定を書き込めませんでした:

%1</translation>
        </message>
        <message>
            <source>

If this account was connected before upload support was added, open OAuth Logins and reconnect Google Calendar so Larkspan can request write permission.</source>
            <translation>

アップロードに対応する前に接続したアカウントの場合は、OAuth ログインを開いて Google カレンダーを再接続し、Larkspan が書き込み権限を要求できるようにしてください。</translation>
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
            <translation>%1 件の予定を Larkspan の予定と同期しました。

ダウンロード: %2
インポート: %3
ローカルで更新: %4
ダウンロードをスキップ: %5
新規アップロード: %6
Google で更新: %7
アップロードをスキップ: %8</translation>
        </message>
        <message>
            <source>

Changed on both sides, left as they were (%1):</source>
            <translation>

両側で変更されたため、そのままにした予定 (%1):</translation>
        </message>
        <message>
            <source>
- and %1 more</source>
            <translation>
- ほか %1 件</translation>
        </message>
        <message>
            <source>

A sync log was written to the logs folder.</source>
            <translation>

同期ログを logs フォルダに書き込みました。</translation>
        </message>
        <message>
            <source>Calendar sync complete</source>
            <translation>カレンダーの同期が完了しました</translation>
        </message>
        <message>
            <source>Clear Calendar Sync Links</source>
            <translation>カレンダー同期のリンクのクリア</translation>
        </message>
        <message>
            <source>This keeps your appointments but removes stored provider/calendar/event links from synced calendar items in the active file.

After this, a future upload may create new provider events instead of updating old ones.

Continue?</source>
            <translation>予定は残りますが、アクティブなファイルの同期済みカレンダー項目から、保存されたプロバイダ/カレンダー/予定のリンクが削除されます。

この後のアップロードでは、古い予定が更新されずにプロバイダに新しい予定が作成されることがあります。

続けますか?</translation>
        </message>
        <message>
            <source>Cleared calendar sync links from %1 item(s).</source>
            <translation>%1 個の項目からカレンダー同期のリンクをクリアしました。</translation>
        </message>
        <message>
            <source>Read-only mode — editing is disabled</source>
            <translation>読み取り専用モード — 編集は無効です</translation>
        </message>
        <message>
            <source>An affected item is locked — unlock it first</source>
            <translation>対象の項目がロックされています — 先にロックを解除してください</translation>
        </message>
        <message>
            <source>Calendar Login Settings</source>
            <translation>カレンダーのログイン設定</translation>
        </message>
        <message>
            <source>Could not save the calendar login settings: %1

The values you entered stay in effect until Larkspan is closed.</source>
            <translation>カレンダーのログイン設定を保存できませんでした: %1

入力した値は Larkspan を終了するまで有効です。</translation>
        </message>
        <message>
            <source>Calendar login settings saved</source>
            <translation>カレンダーのログイン設定を保存しました</translation>
        </message>
        <message>
            <source>&amp;Header:</source>
            <translation>見出し(&amp;H):</translation>
        </message>
        <message>
            <source>Date &amp;Formats</source>
            <translation>日付の書式(&amp;F)</translation>
        </message>
        <message>
            <source>Number &amp;Formats</source>
            <translation>数値の書式(&amp;F)</translation>
        </message>
        <message>
            <source>Drop Down &amp;Values</source>
            <translation>ドロップダウンの値(&amp;V)</translation>
        </message>
        <message>
            <source>(Blank)</source>
            <translation>(空白)</translation>
        </message>
        <message>
            <source>(No values)</source>
            <translation>(値なし)</translation>
        </message>
        <message>
            <source>The column change could not be saved; nothing was changed.</source>
            <translation>列の変更を保存できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Column Width</source>
            <translation>列の幅</translation>
        </message>
        <message>
            <source>Item width (pixels, 0 = auto-fill):</source>
            <translation>項目の幅 (ピクセル, 0 = 自動):</translation>
        </message>
        <message>
            <source>Width (pixels):</source>
            <translation>幅 (ピクセル):</translation>
        </message>
        <message>
            <source>The CSV import could not be saved. No changes were made.</source>
            <translation>CSV のインポートを保存できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>No file open — open or create a file first</source>
            <translation>ファイルが開かれていません — 先にファイルを開くか作成してください</translation>
        </message>
        <message>
            <source>Import CSV / Text File</source>
            <translation>CSV/テキスト ファイルのインポート</translation>
        </message>
        <message>
            <source>CSV Files (*.csv *.txt *.tsv);;All Files (*)</source>
            <translation>CSV ファイル (*.csv *.txt *.tsv);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>No data to import</source>
            <translation>インポートするデータがありません</translation>
        </message>
        <message>
            <source>Import failed</source>
            <translation>インポートに失敗しました</translation>
        </message>
        <message>
            <source>Imported %1 items with %2 columns from %3</source>
            <translation>%3 から %1 個の項目を %2 列でインポートしました</translation>
        </message>
        <message>
            <source>Persistent &amp;Sort</source>
            <translation>常に並べ替え(&amp;S)</translation>
        </message>
        <message>
            <source>Sort &amp;None</source>
            <translation>並べ替えなし(&amp;N)</translation>
        </message>
        <message>
            <source>Sort &amp;Up</source>
            <translation>昇順に並べ替え(&amp;U)</translation>
        </message>
        <message>
            <source>Sort &amp;Down</source>
            <translation>降順に並べ替え(&amp;D)</translation>
        </message>
        <message>
            <source>Cannot import the file:
%1

The file is empty or unavailable — it may be locked, still being written, or open in another program.</source>
            <translation>ファイルをインポートできません:
%1

ファイルが空か使用できません — ロックされている、書き込み中、または別のプログラムで開かれている可能性があります。</translation>
        </message>
        <message>
            <source>Cannot replace the existing target file:
%1

Close any open copy of the file and try again.</source>
            <translation>既存の保存先ファイルを置き換えられません:
%1

開いているファイルのコピーをすべて閉じてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Reading imported file...</source>
            <translation>インポートしたファイルを読み込み中...</translation>
        </message>
        <message>
            <source>Cannot open the file:
%1

It is locked by another program. Please close the file in Ecco Pro (or wherever it is open) and try again.</source>
            <translation>ファイルを開けません:
%1

別のプログラムがロックしています。Ecco Pro (または開いているプログラム) でファイルを閉じてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>Failed to parse file:
%1</source>
            <translation>ファイルを解析できませんでした:
%1</translation>
        </message>
        <message>
            <source>Importing data into Larkspan...</source>
            <translation>Larkspan にデータをインポート中...</translation>
        </message>
        <message>
            <source>The import was cancelled; nothing was changed.</source>
            <translation>インポートはキャンセルされました。何も変更されていません。</translation>
        </message>
        <message>
            <source>Failed to create file:
%1

Check that this folder is writable and that the target file is not already open.</source>
            <translation>ファイルを作成できませんでした:
%1

このフォルダに書き込めること、保存先のファイルが開かれていないことを確認してください。</translation>
        </message>
        <message>
            <source>Import failed:
%1</source>
            <translation>インポートに失敗しました:
%1</translation>
        </message>
        <message>
            <source>Refreshing imported views...</source>
            <translation>インポートしたビューを更新中...</translation>
        </message>
        <message>
            <source>The imported file %1 cannot be opened: %2</source>
            <translation>インポートしたファイル %1 を開けません: %2</translation>
        </message>
        <message>
            <source>Import Complete</source>
            <translation>インポート完了</translation>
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
            <translation>%1 からインポートしました:
  フォルダ %2 個
  項目 %3 個
  フォルダの値 %4 個
  メモ帳 %5 個
  フィルタ %6 個
  フォルダのルール %7 個
  電話のフォーム %8 個
  手直し %9 個
  名前付きアラーム %10 個
  書式の範囲 %11 個
  警告 %12 件

保存先: %13
インポート ログ: %14</translation>
        </message>
        <message>
            <source>could not write log</source>
            <translation>ログを書き込めませんでした</translation>
        </message>
        <message>
            <source>This .eco file uses an older password format that Larkspan cannot verify yet.</source>
            <translation>この .eco ファイルは、Larkspan ではまだ検証できない古いパスワード形式を使っています。</translation>
        </message>
        <message>
            <source>Please Enter Password for this File</source>
            <translation>このファイルのパスワードを入力してください</translation>
        </message>
        <message>
            <source>This file has a password. To use this file, please enter the password and press OK.</source>
            <translation>このファイルにはパスワードが設定されています。使うには、パスワードを入力して OK を押してください。</translation>
        </message>
        <message>
            <source>That is the wrong password. Passwords are case sensitive.</source>
            <translation>パスワードが違います。パスワードでは大文字と小文字が区別されます。</translation>
        </message>
        <message>
            <source>The correct password was not provided.</source>
            <translation>正しいパスワードが入力されませんでした。</translation>
        </message>
        <message>
            <source>%1 already exists.

Do you want to delete the existing file and re-import from the .eco file?</source>
            <translation>%1 は既に存在します。

既存のファイルを削除して、.eco ファイルからインポートし直しますか?</translation>
        </message>
        <message>
            <source>Cannot create a pre-import backup for:
%1

The existing file was not changed.</source>
            <translation>次のファイルのインポート前のバックアップを作成できません:
%1

既存のファイルは変更されていません。</translation>
        </message>
        <message>
            <source>Cannot create the target file because the folder does not exist:
%1</source>
            <translation>フォルダが存在しないため、保存先のファイルを作成できません:
%1</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>元に戻す</translation>
        </message>
        <message>
            <source>File is already open at that path</source>
            <translation>そのパスのファイルは既に開いています</translation>
        </message>
        <message>
            <source>Open Read-only</source>
            <translation>読み取り専用で開く</translation>
        </message>
        <message>
            <source>Save As</source>
            <translation>名前を付けて保存</translation>
        </message>
        <message>
            <source>%1 already exists.
Do you want to replace it?</source>
            <translation>%1 は既に存在します。
置き換えますか?</translation>
        </message>
        <message>
            <source>Email</source>
            <translation>電子メール</translation>
        </message>
        <message>
            <source>No item selected.</source>
            <translation>項目が選択されていません。</translation>
        </message>
        <message>
            <source>The mail program could not be started.</source>
            <translation>メール プログラムを起動できませんでした。</translation>
        </message>
        <message>
            <source>File moved or deleted</source>
            <translation>ファイルが移動または削除されました</translation>
        </message>
        <message>
            <source>%1 was deleted or moved while it was open, so nothing more can be written to it; the document is now read-only.

Everything it held, with every change made so far, is still here. Save it under a name of your choice now?</source>
            <translation>%1 は開いている間に削除または移動されたため、これ以上書き込めません。ドキュメントは読み取り専用になりました。

これまでの変更を含め、内容はすべてここに残っています。今すぐ好きな名前で保存しますか?</translation>
        </message>
        <message>
            <source>  [missing]</source>
            <translation>  [見つかりません]</translation>
        </message>
        <message>
            <source>Filters</source>
            <translation>フィルタ</translation>
        </message>
        <message>
            <source>Could not save the filters. The saved filters were not changed.</source>
            <translation>フィルタを保存できませんでした。保存済みのフィルタは変更されていません。</translation>
        </message>
        <message>
            <source>Manage Filters</source>
            <translation>フィルタの管理</translation>
        </message>
        <message>
            <source>Saved Filters:</source>
            <translation>保存済みのフィルタ:</translation>
        </message>
        <message>
            <source>Filter %1</source>
            <translation>フィルタ %1</translation>
        </message>
        <message>
            <source>Find</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>Text not found.</source>
            <translation>テキストが見つかりません。</translation>
        </message>
        <message>
            <source>Could not save the folder properties. Nothing was changed.</source>
            <translation>フォルダのプロパティを保存できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Folder Properties</source>
            <translation>フォルダのプロパティ</translation>
        </message>
        <message>
            <source>Delete Folder</source>
            <translation>フォルダの削除</translation>
        </message>
        <message>
            <source>Delete Folder from all Views and Columns,
and remove all Item assignments?</source>
            <translation>フォルダをすべてのビューと列から削除し、
項目の割り当てをすべて外しますか?</translation>
        </message>
        <message>
            <source>Delete %1 folders from all Views and Columns,
and remove all Item assignments?</source>
            <translation>%1 個のフォルダをすべてのビューと列から削除し、
項目の割り当てをすべて外しますか?</translation>
        </message>
        <message>
            <source>Delete %1 folders from all Views and Columns?</source>
            <translation>%1 個のフォルダをすべてのビューと列から削除しますか?</translation>
        </message>
        <message>
            <source>Delete Folders</source>
            <translation>フォルダの削除</translation>
        </message>
        <message>
            <source>Could not save the formatting. The previously saved formatting was kept.</source>
            <translation>書式を保存できませんでした。以前に保存した書式が保持されています。</translation>
        </message>
        <message>
            <source>More Fonts...</source>
            <translation>その他のフォント...</translation>
        </message>
        <message>
            <source>More Colors...</source>
            <translation>その他の色...</translation>
        </message>
        <message>
            <source>Text Color</source>
            <translation>文字の色</translation>
        </message>
        <message>
            <source>New Name: %1</source>
            <translation>新しい名前: %1</translation>
        </message>
        <message>
            <source>Gantt Column Properties</source>
            <translation>ガント列のプロパティ</translation>
        </message>
        <message>
            <source>Could not save the custom holidays: %1</source>
            <translation>ユーザー定義の祝日を保存できませんでした: %1</translation>
        </message>
        <message>
            <source>%1 custom holidays saved</source>
            <translation>%1 件のユーザー定義の祝日を保存しました</translation>
        </message>
        <message>
            <source>Split Item</source>
            <translation>項目の分割</translation>
        </message>
        <message>
            <source>Join Items</source>
            <translation>項目の結合</translation>
        </message>
        <message>
            <source>Item Information — GID %1</source>
            <translation>項目の情報 — GID %1</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>Add File to Launch Menu</source>
            <translation>起動メニューにファイルを追加</translation>
        </message>
        <message>
            <source>All Files (*)</source>
            <translation>すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Added to Launch menu: %1</source>
            <translation>起動メニューに追加しました: %1</translation>
        </message>
        <message>
            <source>Manage Launch Menu</source>
            <translation>起動メニューの管理</translation>
        </message>
        <message>
            <source>Launchable Tools</source>
            <translation>起動可能なツール</translation>
        </message>
        <message>
            <source>&amp;Import...</source>
            <translation>インポート(&amp;I)...</translation>
        </message>
        <message>
            <source>Imported %1 launch tools from registry</source>
            <translation>レジストリから %1 個の起動ツールをインポートしました</translation>
        </message>
        <message>
            <source>Launch</source>
            <translation>起動</translation>
        </message>
        <message>
            <source>Run this program named in the document?

%1</source>
            <translation>ドキュメントに記載されたこのプログラムを実行しますか?

%1</translation>
        </message>
        <message>
            <source>Launched: %1</source>
            <translation>起動しました: %1</translation>
        </message>
        <message>
            <source>Cannot launch: %1</source>
            <translation>起動できません: %1</translation>
        </message>
        <message>
            <source>Select an item first</source>
            <translation>先に項目を選択してください</translation>
        </message>
        <message>
            <source>The item's text could not be changed; it was kept as it was.</source>
            <translation>項目のテキストを変更できませんでした。元のままです。</translation>
        </message>
        <message>
            <source>Cannot launch:
%1</source>
            <translation>起動できません:
%1</translation>
        </message>
        <message>
            <source>Add File as Item</source>
            <translation>ファイルを項目として追加</translation>
        </message>
        <message>
            <source>Added file item: %1</source>
            <translation>ファイルの項目を追加しました: %1</translation>
        </message>
        <message>
            <source>Could not add file item: %1</source>
            <translation>ファイルの項目を追加できませんでした: %1</translation>
        </message>
        <message>
            <source>The phone forms could not be saved; nothing was changed.</source>
            <translation>電話のフォームを保存できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Script Log</source>
            <translation>スクリプト ログ</translation>
        </message>
        <message>
            <source>Script Workspace</source>
            <translation>スクリプト ワークスペース</translation>
        </message>
        <message>
            <source>Could not create the lookup column. Nothing was changed.</source>
            <translation>ルックアップ列を作成できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>New Lookup Column</source>
            <translation>新しいルックアップ列</translation>
        </message>
        <message>
            <source>Pre-compact backup checkpoint created.</source>
            <translation>最適化前のバックアップ チェックポイントを作成しました。</translation>
        </message>
        <message>
            <source>unknown error</source>
            <translation>不明なエラー</translation>
        </message>
        <message>
            <source>VACUUM completed successfully.</source>
            <translation>VACUUM が正常に完了しました。</translation>
        </message>
        <message>
            <source>VACUUM failed: %1</source>
            <translation>VACUUM に失敗しました: %1</translation>
        </message>
        <message>
            <source>REINDEX completed successfully.</source>
            <translation>REINDEX が正常に完了しました。</translation>
        </message>
        <message>
            <source>REINDEX failed: %1</source>
            <translation>REINDEX に失敗しました: %1</translation>
        </message>
        <message>
            <source>New size: %1 KB</source>
            <translation>新しいサイズ: %1 KB</translation>
        </message>
        <message>
            <source>Select Database to Recover</source>
            <translation>復旧するデータベースの選択</translation>
        </message>
        <message>
            <source>Recovery</source>
            <translation>復旧</translation>
        </message>
        <message>
            <source>Cannot open file: %1</source>
            <translation>ファイルを開けません: %1</translation>
        </message>
        <message>
            <source>Save Recovered Data As</source>
            <translation>復旧したデータの保存先</translation>
        </message>
        <message>
            <source>SQL Files (*.sql);;All Files (*.*)</source>
            <translation>SQL ファイル (*.sql);;すべてのファイル (*.*)</translation>
        </message>
        <message>
            <source>Recovery complete. Data saved to:
%1</source>
            <translation>復旧が完了しました。データの保存先:
%1</translation>
        </message>
        <message>
            <source>Recovery failed: %1</source>
            <translation>復旧に失敗しました: %1</translation>
        </message>
        <message>
            <source>Dump Database</source>
            <translation>データベースの書き出し</translation>
        </message>
        <message>
            <source>No database is open.</source>
            <translation>データベースが開かれていません。</translation>
        </message>
        <message>
            <source>Select Output Folder for CSV Export</source>
            <translation>CSV エクスポートの出力フォルダの選択</translation>
        </message>
        <message>
            <source>Failed to query table list: %1</source>
            <translation>テーブルの一覧を照会できませんでした: %1</translation>
        </message>
        <message>
            <source>Exported %1 tables (%2 total rows) to:
%3</source>
            <translation>%1 個のテーブル (合計 %2 行) をエクスポートしました:
%3</translation>
        </message>
        <message>
            <source>Errors:
</source>
            <translation>エラー:
</translation>
        </message>
        <message>
            <source>Archive</source>
            <translation>アーカイブ</translation>
        </message>
        <message>
            <source>No items match the archive criteria.</source>
            <translation>アーカイブの条件に一致する項目はありません。</translation>
        </message>
        <message>
            <source>%1 item(s) will be archived.
Proceed?</source>
            <translation>%1 個の項目をアーカイブします。
続けますか?</translation>
        </message>
        <message>
            <source>Archiving items...</source>
            <translation>項目をアーカイブ中...</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Archive failed — nothing was archived and nothing was deleted.
%1</source>
            <translation>アーカイブに失敗しました — 何もアーカイブも削除もされていません。
%1</translation>
        </message>
        <message>
            <source>Could not create archive file:
%1</source>
            <translation>アーカイブ ファイルを作成できませんでした:
%1</translation>
        </message>
        <message>
            <source>Could not create the archive schema in:
%1</source>
            <translation>アーカイブのスキーマを作成できませんでした:
%1</translation>
        </message>
        <message>
            <source>A write to the archive file failed:
%1</source>
            <translation>アーカイブ ファイルへの書き込みに失敗しました:
%1</translation>
        </message>
        <message>
            <source>Archive completed, but the items could not be deleted from this file. Nothing was deleted.</source>
            <translation>アーカイブは完了しましたが、このファイルから項目を削除できませんでした。何も削除されていません。</translation>
        </message>
        <message>
            <source>Archived %1 item(s) to:
%2</source>
            <translation>%1 個の項目をアーカイブしました:
%2</translation>
        </message>
        <message>
            <source>Scramble</source>
            <translation>スクランブル</translation>
        </message>
        <message>
            <source>Scramble failed — nothing was changed.
%1</source>
            <translation>スクランブルに失敗しました — 何も変更されていません。
%1</translation>
        </message>
        <message>
            <source>Scrambled %1 item(s) and %2 column value(s)</source>
            <translation>%1 個の項目と %2 個の列の値をスクランブルしました</translation>
        </message>
        <message>
            <source>This view is read-only.</source>
            <translation>このビューは読み取り専用です。</translation>
        </message>
        <message>
            <source>Could not move the dates. The file was not changed.</source>
            <translation>日付を移動できませんでした。ファイルは変更されていません。</translation>
        </message>
        <message>
            <source>No dates on the selected item(s) to move</source>
            <translation>選択した項目に移動する日付がありません</translation>
        </message>
        <message>
            <source>Moved %1 date(s) by %2 days</source>
            <translation>%1 個の日付を %2 日移動しました</translation>
        </message>
        <message>
            <source>Could not move any dates (%1 value(s) unreadable)</source>
            <translation>日付を移動できませんでした (%1 個の値を読み取れません)</translation>
        </message>
        <message>
            <source>Move Items</source>
            <translation>項目の移動</translation>
        </message>
        <message>
            <source>Could not move the items. Nothing was changed.</source>
            <translation>項目を移動できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>New Notepad</source>
            <translation>新しいメモ帳</translation>
        </message>
        <message>
            <source>The folder of the new notepad could not be created. No notepad was added.</source>
            <translation>新しいメモ帳のフォルダを作成できませんでした。メモ帳は追加されていません。</translation>
        </message>
        <message>
            <source>Manage Named Notepads</source>
            <translation>名前付きメモ帳の管理</translation>
        </message>
        <message>
            <source>Edit/Create Named Notepads</source>
            <translation>名前付きメモ帳の編集/作成</translation>
        </message>
        <message>
            <source>Cannot Delete</source>
            <translation>削除できません</translation>
        </message>
        <message>
            <source>%1 is a system notepad and cannot be deleted.

To stop showing it, use Edit and uncheck "Visible".</source>
            <translation>%1 はシステムのメモ帳のため削除できません。

表示しないようにするには、[編集] で "表示" のチェックを外してください。</translation>
        </message>
        <message>
            <source>%1 is currently open through View &gt; Add View to Window.

Remove that added view before deleting the notepad.</source>
            <translation>%1 は現在 [表示] &gt; [ウィンドウにビューを追加] で開かれています。

メモ帳を削除する前に、追加したビューを外してください。</translation>
        </message>
        <message>
            <source>The folder "%1" could not be renamed.</source>
            <translation>フォルダ "%1" の名前を変更できませんでした。</translation>
        </message>
        <message>
            <source>Copy Notepad</source>
            <translation>メモ帳のコピー</translation>
        </message>
        <message>
            <source>The destination file must be open.
Please open "%1" first, then try again.</source>
            <translation>コピー先のファイルを開いておく必要があります。
先に "%1" を開いてから、もう一度お試しください。</translation>
        </message>
        <message>
            <source>The notepads could not be copied. No changes were saved.</source>
            <translation>メモ帳をコピーできませんでした。変更は保存されていません。</translation>
        </message>
        <message>
            <source>Choose Notepad Folders</source>
            <translation>メモ帳のフォルダの選択</translation>
        </message>
        <message>
            <source>Remove Folder...</source>
            <translation>フォルダを外す...</translation>
        </message>
        <message>
            <source>Remove Folder from this View

Items will remain assigned</source>
            <translation>このビューからフォルダを外す

項目の割り当ては残ります</translation>
        </message>
        <message>
            <source>Options could not be saved to %1; they hold until Larkspan closes.</source>
            <translation>オプションを %1 に保存できませんでした。Larkspan を終了するまでは有効です。</translation>
        </message>
        <message>
            <source>The dialog alerts could not be restored: %1 cannot be written.</source>
            <translation>ダイアログのメッセージを元に戻せませんでした: %1 に書き込めません。</translation>
        </message>
        <message>
            <source>All dialog alerts restored</source>
            <translation>すべてのダイアログのメッセージを元に戻しました</translation>
        </message>
        <message>
            <source>Translation</source>
            <translation>翻訳</translation>
        </message>
        <message>
            <source>Language changed. Larkspan will now close.
Please reopen to apply the new language.</source>
            <translation>言語を変更しました。Larkspan を終了します。
新しい言語を使うには、もう一度起動してください。</translation>
        </message>
        <message>
            <source>Export &amp;FreeMind (.mm)...</source>
            <translation>FreeMind のエクスポート (.mm)(&amp;F)...</translation>
        </message>
        <message>
            <source>Import Free&amp;Mind (.mm)...</source>
            <translation>FreeMind のインポート (.mm)(&amp;M)...</translation>
        </message>
        <message>
            <source>New Label Set</source>
            <translation>新しいラベル セット</translation>
        </message>
        <message>
            <source>Level %1</source>
            <translation>レベル %1</translation>
        </message>
        <message>
            <source>Outline Labels</source>
            <translation>アウトライン ラベル</translation>
        </message>
        <message>
            <source>Could not save outline label sets.</source>
            <translation>アウトライン ラベルのセットを保存できませんでした。</translation>
        </message>
        <message>
            <source> [System]</source>
            <translation> [システム]</translation>
        </message>
        <message>
            <source>Manage Outline Labels</source>
            <translation>アウトライン ラベルの管理</translation>
        </message>
        <message>
            <source>Outline Label Sets:</source>
            <translation>アウトライン ラベルのセット:</translation>
        </message>
        <message>
            <source>The notepad could not be saved; nothing was changed.</source>
            <translation>メモ帳を保存できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Could not save the label mark. The item was left as it was.</source>
            <translation>ラベルのマークを保存できませんでした。項目は元のままです。</translation>
        </message>
        <message>
            <source>Outline Styles — %1</source>
            <translation>アウトラインのスタイル — %1</translation>
        </message>
        <message>
            <source>Outline Styles</source>
            <translation>アウトラインのスタイル</translation>
        </message>
        <message>
            <source>Could not save outline styles.</source>
            <translation>アウトラインのスタイルを保存できませんでした。</translation>
        </message>
        <message>
            <source>Clipboard is empty</source>
            <translation>クリップボードは空です</translation>
        </message>
        <message>
            <source>The search options could not be saved.</source>
            <translation>検索オプションを保存できませんでした。</translation>
        </message>
        <message>
            <source>No document open</source>
            <translation>ドキュメントが開かれていません</translation>
        </message>
        <message>
            <source>The options could not be saved.</source>
            <translation>オプションを保存できませんでした。</translation>
        </message>
        <message>
            <source>Select folder(s), then press Add &gt;&gt;:</source>
            <translation>フォルダを選んで [追加 &gt;&gt;] を押してください:</translation>
        </message>
        <message>
            <source>Fields in Form:</source>
            <translation>フォームのフィールド:</translation>
        </message>
        <message>
            <source>Form Name:</source>
            <translation>フォーム名:</translation>
        </message>
        <message>
            <source>Untitled Form</source>
            <translation>無題のフォーム</translation>
        </message>
        <message>
            <source>New Phone Form</source>
            <translation>新しい電話のフォーム</translation>
        </message>
        <message>
            <source>Manage Phone Forms</source>
            <translation>電話のフォームの管理</translation>
        </message>
        <message>
            <source>Edit/Create Phone Forms</source>
            <translation>電話のフォームの編集/作成</translation>
        </message>
        <message>
            <source>View Phone Form (read-only)</source>
            <translation>電話のフォームの表示 (読み取り専用)</translation>
        </message>
        <message>
            <source>Edit Phone Form</source>
            <translation>電話のフォームの編集</translation>
        </message>
        <message>
            <source>Page Setup</source>
            <translation>ページ設定</translation>
        </message>
        <message>
            <source>Could not save the page sizes to %1. The changes stay until Larkspan closes.</source>
            <translation>ページ サイズを %1 に保存できませんでした。変更は Larkspan を終了するまで有効です。</translation>
        </message>
        <message>
            <source>Manage Page Setups</source>
            <translation>ページ設定の管理</translation>
        </message>
        <message>
            <source>Page Setups</source>
            <translation>ページ設定</translation>
        </message>
        <message>
            <source>New Page Setup</source>
            <translation>新しいページ設定</translation>
        </message>
        <message>
            <source>Cannot store the keyboard shortcuts in %1</source>
            <translation>キーボード ショートカットを %1 に保存できません</translation>
        </message>
        <message>
            <source>Sort Items</source>
            <translation>項目の並べ替え</translation>
        </message>
        <message>
            <source>Could not sort the items. The outline was not changed.</source>
            <translation>項目を並べ替えられませんでした。アウトラインは変更されていません。</translation>
        </message>
        <message>
            <source>Checking spelling…</source>
            <translation>スペルをチェック中…</translation>
        </message>
        <message>
            <source>Spell Check</source>
            <translation>スペル チェック</translation>
        </message>
        <message>
            <source>Could not save the word in the user dictionary; it is known until Larkspan closes.</source>
            <translation>ユーザー辞書に単語を保存できませんでした。Larkspan を終了するまでは登録済みとして扱われます。</translation>
        </message>
        <message>
            <source>Could not replace the word. Nothing was changed.</source>
            <translation>単語を置換できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Create Synchronized Copy</source>
            <translation>同期コピーの作成</translation>
        </message>
        <message>
            <source>Larkspan Database (*.lkb);;All Files (*)</source>
            <translation>Larkspan データベース (*.lkb);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Synchronize</source>
            <translation>同期</translation>
        </message>
        <message>
            <source>Failed to copy database to:
%1</source>
            <translation>データベースをコピーできませんでした:
%1</translation>
        </message>
        <message>
            <source>Synchronized copy created: %1</source>
            <translation>同期コピーを作成しました: %1</translation>
        </message>
        <message>
            <source>Locate Sync Partner</source>
            <translation>同期相手の指定</translation>
        </message>
        <message>
            <source>Export Changes</source>
            <translation>変更のエクスポート</translation>
        </message>
        <message>
            <source>Cannot write file:
%1</source>
            <translation>ファイルに書き込めません:
%1</translation>
        </message>
        <message>
            <source>Exported %1 changes to %2</source>
            <translation>%1 件の変更を %2 にエクスポートしました</translation>
        </message>
        <message>
            <source>Import Changes</source>
            <translation>変更のインポート</translation>
        </message>
        <message>
            <source>Cannot read file:
%1</source>
            <translation>ファイルを読み込めません:
%1</translation>
        </message>
        <message>
            <source>No changes to import.</source>
            <translation>インポートする変更はありません。</translation>
        </message>
        <message>
            <source>This changeset is not a valid Larkspan sync delta:

%1</source>
            <translation>この変更セットは有効な Larkspan の同期差分ではありません:

%1</translation>
        </message>
        <message>
            <source>Apply changes from:
%1

</source>
            <translation>次のファイルの変更を適用します:
%1

</translation>
        </message>
        <message>
            <source>This changeset adds or changes %1 script rule(s).

</source>
            <translation>この変更セットは %1 個のスクリプト ルールを追加または変更します。

</translation>
        </message>
        <message>
            <source>This will modify your database. Continue?</source>
            <translation>データベースが変更されます。続けますか?</translation>
        </message>
        <message>
            <source>Applying changes...</source>
            <translation>変更を適用中...</translation>
        </message>
        <message>
            <source>Changes imported from %1</source>
            <translation>%1 から変更をインポートしました</translation>
        </message>
        <message>
            <source>Time Logged</source>
            <translation>記録した時間</translation>
        </message>
        <message>
            <source>The item no longer exists; the time was not logged.</source>
            <translation>項目がもう存在しないため、時間は記録されませんでした。</translation>
        </message>
        <message>
            <source>Could not log the time. The file was not changed.</source>
            <translation>時間を記録できませんでした。ファイルは変更されていません。</translation>
        </message>
        <message>
            <source>Logged %1 hours to item</source>
            <translation>項目に %1 時間を記録しました</translation>
        </message>
        <message>
            <source>All Items in view</source>
            <translation>ビューのすべての項目</translation>
        </message>
        <message>
            <source>Selected Items only</source>
            <translation>選択した項目のみ</translation>
        </message>
        <message>
            <source>Items matching filter</source>
            <translation>フィルタに一致する項目</translation>
        </message>
        <message>
            <source>Could not add the totals item. The file was not changed.</source>
            <translation>合計の項目を追加できませんでした。ファイルは変更されていません。</translation>
        </message>
        <message>
            <source>Time Expense Billing</source>
            <translation>時間と経費の請求</translation>
        </message>
        <message>
            <source>Both items and their sub-items have been found with expense amounts.

In such cases only the parent item's expense amount will be used.</source>
            <translation>項目とその子項目の両方に経費の金額が見つかりました。

この場合は親項目の経費の金額だけが使われます。</translation>
        </message>
        <message>
            <source>Some items have both Expense Amounts and Billable Hours.

Both amounts are included in the totals.</source>
            <translation>経費の金額と請求可能な時間の両方を持つ項目があります。

両方が合計に含まれます。</translation>
        </message>
        <message>
            <source>Time &amp; Expenses: %1 items, Time: $%2, Expenses: $%3, Total: $%4</source>
            <translation>時間と経費: %1 個の項目, 時間: $%2, 経費: $%3, 合計: $%4</translation>
        </message>
        <message>
            <source>No "Phone / Time Log" folder found</source>
            <translation>"電話/時間のログ" フォルダが見つかりません</translation>
        </message>
        <message>
            <source>Showing %1 Phone / Time Log entries (%2 to %3)</source>
            <translation>電話/時間のログの記録 %1 件 (%2 ～ %3)</translation>
        </message>
        <message>
            <source>No Phone / Time Log entries for %1 to %2 — notepad ready for new entries</source>
            <translation>%1 ～ %2 の電話/時間のログの記録はありません — メモ帳に新しい記録を入力できます</translation>
        </message>
        <message>
            <source>All</source>
            <translation>すべて</translation>
        </message>
        <message>
            <source>View all items</source>
            <translation>すべての項目を表示</translation>
        </message>
        <message>
            <source>New Touch Up</source>
            <translation>新しい手直し</translation>
        </message>
        <message>
            <source>Touch Ups</source>
            <translation>手直し</translation>
        </message>
        <message>
            <source>Could not save touch-ups. Existing touch-ups were preserved.</source>
            <translation>手直しを保存できませんでした。既存の手直しは保持されています。</translation>
        </message>
        <message>
            <source>Manage Text Touch Ups</source>
            <translation>テキストの手直しの管理</translation>
        </message>
        <message>
            <source>Text Touch Ups:</source>
            <translation>テキストの手直し:</translation>
        </message>
        <message>
            <source>Could not transfer the values. Nothing was changed.</source>
            <translation>値を転送できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Transfer Column Values</source>
            <translation>列の値の転送</translation>
        </message>
        <message>
            <source>Transfer Folder Values</source>
            <translation>フォルダの値の転送</translation>
        </message>
        <message>
            <source>Larkspan Properties...</source>
            <translation>Larkspan のプロパティ...</translation>
        </message>
        <message>
            <source>Larkspan Options...</source>
            <translation>Larkspan のオプション...</translation>
        </message>
        <message>
            <source>Show/Hide Larkspan</source>
            <translation>Larkspan の表示/非表示</translation>
        </message>
        <message>
            <source>Exit Larkspan</source>
            <translation>Larkspan の終了</translation>
        </message>
        <message>
            <source>The file is open read-only</source>
            <translation>ファイルは読み取り専用で開かれています</translation>
        </message>
        <message>
            <source>Opening %1...</source>
            <translation>%1 を開いています...</translation>
        </message>
        <message>
            <source>%1 %2%</source>
            <translation>%1 %2%</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>ファイルを開く</translation>
        </message>
        <message>
            <source>Larkspan could not open this file:
%1

%2

Your original file was not changed.</source>
            <translation>Larkspan はこのファイルを開けませんでした:
%1

%2

元のファイルは変更されていません。</translation>
        </message>
        <message>
            <source>%1

%2</source>
            <translation>%1

%2</translation>
        </message>
        <message>
            <source>(untitled)</source>
            <translation>(無題)</translation>
        </message>
        <message>
            <source>Clipboard does not contain OPML data</source>
            <translation>クリップボードに OPML のデータがありません</translation>
        </message>
        <message>
            <source>Could not parse OPML data</source>
            <translation>OPML のデータを解析できませんでした</translation>
        </message>
        <message>
            <source>No OPML items found</source>
            <translation>OPML の項目が見つかりません</translation>
        </message>
        <message>
            <source>Scramble Database</source>
            <translation>データベースのスクランブル</translation>
        </message>
        <message>
            <source>This will irreversibly replace ALL item text
with random characters. This cannot be undone.

Type YES to confirm:</source>
            <translation>すべての項目のテキストが元に戻せない形で
ランダムな文字に置き換えられます。この操作は取り消せません。

確認のため YES と入力してください:</translation>
        </message>
        <message>
            <source>New Column</source>
            <translation>新しい列</translation>
        </message>
        <message>
            <source>This document has no "New Columns" folder, under which new columns are made. No column was made.</source>
            <translation>このドキュメントには新しい列を作成する "新しい列" フォルダがありません。列は作成されませんでした。</translation>
        </message>
        <message>
            <source>File</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>New</source>
            <translation>新規</translation>
        </message>
        <message>
            <source>New Database...</source>
            <translation>新しいデータベース...</translation>
        </message>
        <message>
            <source>Manage Templates...</source>
            <translation>テンプレートの管理...</translation>
        </message>
        <message>
            <source>Open...</source>
            <translation>開く...</translation>
        </message>
        <message>
            <source>Launch "%1"?

The document names this program. Launch it only if you trust the document.</source>
            <translation>"%1" を起動しますか?

このプログラムはドキュメントに記載されています。ドキュメントを信頼できる場合にだけ起動してください。</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>メモ</translation>
        </message>
    </context>
    <context>
        <name>MainWindowScriptHost</name>
        <message>
            <source>&lt;b&gt;This document contains %1 active script(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scripts in this file can run automatically and have access to your data and (if enabled in Tools &amp;gt; Options &amp;gt; Scripting) can launch external programs.&lt;br&gt;&lt;br&gt;Only open files from sources you trust.&lt;br&gt;&lt;br&gt;&lt;i&gt;File:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Allow the scripts of this document to run?</source>
            <translation>&lt;b&gt;このドキュメントには有効なスクリプトが %1 個含まれています。&lt;/b&gt;&lt;br&gt;&lt;br&gt;このファイルのスクリプトは自動的に実行でき、データにアクセスでき、(ツール &amp;gt; オプション &amp;gt; スクリプトで有効にした場合は) 外部プログラムを起動できます。&lt;br&gt;&lt;br&gt;信頼できる提供元のファイルだけを開いてください。&lt;br&gt;&lt;br&gt;&lt;i&gt;ファイル:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;このドキュメントのスクリプトの実行を許可しますか?</translation>
        </message>
        <message>
            <source>Document contains scripts</source>
            <translation>ドキュメントにスクリプトが含まれています</translation>
        </message>
    </context>
    <context>
        <name>MaintenanceDialogs</name>
        <message>
            <source>File:</source>
            <translation>ファイル:</translation>
        </message>
    </context>
    <context>
        <name>OAuthCalendarClientBase</name>
        <message>
            <source>%1 address %2 must use https.</source>
            <translation>%1 のアドレス %2 には https を使う必要があります。</translation>
        </message>
        <message>
            <source>No %1 refresh token is stored.</source>
            <translation>%1 のリフレッシュ トークンが保存されていません。</translation>
        </message>
        <message>
            <source>Could not start local OAuth listener: %1</source>
            <translation>ローカルの OAuth リスナーを開始できませんでした: %1</translation>
        </message>
        <message>
            <source>Could not open the system browser for %1 OAuth.</source>
            <translation>%1 の OAuth 用にシステムのブラウザを開けませんでした。</translation>
        </message>
        <message>
            <source>%1 did not return an access token.</source>
            <translation>%1 からアクセス トークンが返されませんでした。</translation>
        </message>
        <message>
            <source>The calendar sync was cancelled.</source>
            <translation>カレンダーの同期はキャンセルされました。</translation>
        </message>
        <message>
            <source>%1 request timed out.</source>
            <translation>%1 の要求がタイムアウトしました。</translation>
        </message>
        <message>
            <source>%1 refused the stored sign-in (%2). Sign in again.</source>
            <translation>%1 が保存されたサインインを拒否しました (%2)。もう一度サインインしてください。</translation>
        </message>
        <message>
            <source>%1 refused the sign-in (%2). Sign in again.</source>
            <translation>%1 がサインインを拒否しました (%2)。もう一度サインインしてください。</translation>
        </message>
        <message>
            <source>%1 is busy; trying again in %2 s (%3 of %4)...</source>
            <translation>%1 は混み合っています。%2 秒後に再試行します (%4 回中 %3 回目)...</translation>
        </message>
        <message>
            <source>%1 is busy and still refused after %2 tries: %3</source>
            <translation>%1 は混み合っており、%2 回試行しても拒否されました: %3</translation>
        </message>
        <message>
            <source>%1 OAuth state check failed.</source>
            <translation>%1 の OAuth 状態の確認に失敗しました。</translation>
        </message>
        <message>
            <source>%1 did not return an authorization code.</source>
            <translation>%1 から認可コードが返されませんでした。</translation>
        </message>
        <message>
            <source>Timed out waiting for %1 OAuth.</source>
            <translation>%1 の OAuth の待機がタイムアウトしました。</translation>
        </message>
        <message>
            <source>%1 returned an invalid JSON response.</source>
            <translation>%1 から正しくない JSON の応答が返されました。</translation>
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
            <translation>Office 365 のアプリケーション/クライアント ID が空です。</translation>
        </message>
        <message>
            <source>Office 365 sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
            <translation>Office 365 から %1 ページを超える予定が送られました (これまでに %2 件)。何も取り込んでいません。もっと短い期間を選んでください。</translation>
        </message>
        <message>
            <source>Office 365 pointed the next page of events to another address; nothing was taken.</source>
            <translation>Office 365 が予定の次のページとして別のアドレスを示しました。何も取り込んでいません。</translation>
        </message>
        <message>
            <source>Office 365 sent the same page of events twice; nothing was taken.</source>
            <translation>Office 365 から同じ予定のページが 2 回送られました。何も取り込んでいません。</translation>
        </message>
    </context>
    <context>
        <name>OutlineCommands</name>
        <message>
            <source>Exported to %1</source>
            <translation>%1 にエクスポートしました</translation>
        </message>
        <message>
            <source>Export failed</source>
            <translation>エクスポートに失敗しました</translation>
        </message>
        <message>
            <source>Imported %1 items from %2</source>
            <translation>%2 から %1 個の項目をインポートしました</translation>
        </message>
        <message>
            <source>Import failed</source>
            <translation>インポートに失敗しました</translation>
        </message>
        <message>
            <source>The imported items could not be saved. No changes were made.</source>
            <translation>インポートした項目を保存できませんでした。何も変更されていません。</translation>
        </message>
        <message>
            <source>Export as OPML</source>
            <translation>OPML としてエクスポート</translation>
        </message>
        <message>
            <source>OPML (*.opml);;All Files (*)</source>
            <translation>OPML (*.opml);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Import OPML</source>
            <translation>OPML のインポート</translation>
        </message>
        <message>
            <source>Import failed — invalid OPML file</source>
            <translation>インポートに失敗しました — OPML ファイルが正しくありません</translation>
        </message>
        <message>
            <source>Export as FreeMind</source>
            <translation>FreeMind としてエクスポート</translation>
        </message>
        <message>
            <source>FreeMind (*.mm);;All Files (*)</source>
            <translation>FreeMind (*.mm);;すべてのファイル (*)</translation>
        </message>
        <message>
            <source>Import FreeMind</source>
            <translation>FreeMind のインポート</translation>
        </message>
        <message>
            <source>Import failed — invalid .mm file</source>
            <translation>インポートに失敗しました — .mm ファイルが正しくありません</translation>
        </message>
    </context>
    <context>
        <name>PageSetupTestPage</name>
        <message>
            <source>%1  (%2)  %3 x %4 in</source>
            <translation>%1  (%2)  %3 x %4 インチ</translation>
        </message>
        <message>
            <source>Margins: L=%1  T=%2  R=%3  B=%4 in</source>
            <translation>余白: 左=%1  上=%2  右=%3  下=%4 インチ</translation>
        </message>
        <message>
            <source>Print Areas: %1 across x %2 down  Cell: %3 x %4 in</source>
            <translation>印刷領域: 横 %1 x 縦 %2  セル: %3 x %4 インチ</translation>
        </message>
    </context>
    <context>
        <name>PhonebookPanel</name>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Search for:</source>
            <translation>検索(&amp;S):</translation>
        </message>
        <message>
            <source>Search options</source>
            <translation>検索オプション</translation>
        </message>
        <message>
            <source>Find previous</source>
            <translation>前を検索</translation>
        </message>
        <message>
            <source>Find next</source>
            <translation>次を検索</translation>
        </message>
        <message>
            <source>New...</source>
            <translation>新規...</translation>
        </message>
        <message>
            <source>&amp;Query...</source>
            <translation>照会(&amp;Q)...</translation>
        </message>
        <message>
            <source>Un-Query</source>
            <translation>照会の解除</translation>
        </message>
        <message>
            <source>Dial Phone</source>
            <translation>電話をかける</translation>
        </message>
        <message>
            <source>The phone book's check marks could not be repaired: the file refused the change.</source>
            <translation>電話帳のチェックを修復できませんでした: ファイルが変更を拒否しました。</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>No more matches for "%1".</source>
            <translation>"%1" に一致するものはこれ以上ありません。</translation>
        </message>
        <message>
            <source>No match found for "%1".</source>
            <translation>"%1" に一致するものが見つかりません。</translation>
        </message>
        <message>
            <source>Could not save the collapse state. The item is shown as before.</source>
            <translation>折りたたみの状態を保存できませんでした。項目は以前のとおり表示されています。</translation>
        </message>
        <message>
            <source>The document has no phone book folder for a new contact.</source>
            <translation>このドキュメントには新しい連絡先を入れる電話帳のフォルダがありません。</translation>
        </message>
        <message>
            <source>A new contact could not be added: the file refused the change.</source>
            <translation>新しい連絡先を追加できませんでした: ファイルが変更を拒否しました。</translation>
        </message>
    </context>
    <context>
        <name>PrintCalendarPages</name>
        <message>
            <source>Tickler</source>
            <translation>備忘</translation>
        </message>
        <message>
            <source>Week of %1 - %2</source>
            <translation>%1～%2 の週</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>やること</translation>
        </message>
        <message>
            <source>%1 (continued)</source>
            <translation>%1（続き）</translation>
        </message>
        <message>
            <source>+%1 more</source>
            <translation>他 %1 件</translation>
        </message>
    </context>
    <context>
        <name>PrintDocumentBuilder</name>
        <message>
            <source>Export PDF</source>
            <translation>PDF のエクスポート</translation>
        </message>
        <message>
            <source>PDF Files (*.pdf)</source>
            <translation>PDF ファイル (*.pdf)</translation>
        </message>
        <message>
            <source>Could not write the PDF file %1.</source>
            <translation>PDF ファイル %1 に書き込めませんでした。</translation>
        </message>
        <message>
            <source>Exported PDF: %1</source>
            <translation>PDF をエクスポートしました: %1</translation>
        </message>
        <message>
            <source>Print</source>
            <translation>印刷</translation>
        </message>
        <message>
            <source>Could not print to %1.</source>
            <translation>%1 に印刷できませんでした。</translation>
        </message>
        <message>
            <source>Printed %1 items to %2</source>
            <translation>%1 個の項目を %2 に印刷しました</translation>
        </message>
        <message>
            <source>Printed %1 %2</source>
            <translation>印刷 %2 %1</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>%1 / %2 ページ</translation>
        </message>
    </context>
    <context>
        <name>PrintPreview</name>
        <message>
            <source>Print Preview</source>
            <translation>印刷プレビュー</translation>
        </message>
        <message>
            <source>Export PDF...</source>
            <translation>PDF のエクスポート...</translation>
        </message>
        <message>
            <source>Export PDF</source>
            <translation>PDF のエクスポート</translation>
        </message>
        <message>
            <source>PDF Files (*.pdf)</source>
            <translation>PDF ファイル (*.pdf)</translation>
        </message>
        <message>
            <source>Could not write the PDF file %1.</source>
            <translation>PDF ファイル %1 に書き込めませんでした。</translation>
        </message>
        <message>
            <source>Exported PDF: %1</source>
            <translation>PDF をエクスポートしました: %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>QDialog</name>
        <message>
            <source>PhoneBook Search</source>
            <translation>電話帳の検索</translation>
        </message>
        <message>
            <source>Search by</source>
            <translation>検索対象</translation>
        </message>
        <message>
            <source>Names</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>会社</translation>
        </message>
        <message>
            <source>Any Field</source>
            <translation>いずれかのフィールド</translation>
        </message>
        <message>
            <source>Search Last Name and...</source>
            <translation>姓と次を検索...</translation>
        </message>
        <message>
            <source>First Name</source>
            <translation>名</translation>
        </message>
        <message>
            <source>Notes</source>
            <translation>メモ</translation>
        </message>
        <message>
            <source>Prompt for Search Fields</source>
            <translation>検索フィールドを確認する</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>Begins with</source>
            <translation>前方一致</translation>
        </message>
        <message>
            <source>Contains</source>
            <translation>含む</translation>
        </message>
    </context>
    <context>
        <name>QMenu</name>
        <message>
            <source>Name</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Company</source>
            <translation>会社</translation>
        </message>
        <message>
            <source>Any Field</source>
            <translation>いずれかのフィールド</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>Totals calculated on %1
%2</source>
            <translation>%1 に計算した合計
%2</translation>
        </message>
        <message>
            <source>Total Hourly Expenses: $%1</source>
            <translation>時間単位の経費の合計: $%1</translation>
        </message>
        <message>
            <source>Total Other Expenses: $%1</source>
            <translation>その他の経費の合計: $%1</translation>
        </message>
        <message>
            <source>Total Expenses: $%1</source>
            <translation>経費の合計: $%1</translation>
        </message>
        <message>
            <source>Calculated Expenses</source>
            <translation>計算した経費</translation>
        </message>
        <message>
            <source>Total &amp;Hourly Expenses:</source>
            <translation>時間単位の経費の合計(&amp;H):</translation>
        </message>
        <message>
            <source>Total &amp;Other Expenses:</source>
            <translation>その他の経費の合計(&amp;O):</translation>
        </message>
        <message>
            <source>&amp;Total Expenses:</source>
            <translation>経費の合計(&amp;T):</translation>
        </message>
        <message>
            <source>Items counted:</source>
            <translation>数えた項目:</translation>
        </message>
        <message>
            <source>&amp;Done</source>
            <translation>完了(&amp;D)</translation>
        </message>
        <message>
            <source>&amp;Back</source>
            <translation>戻る(&amp;B)</translation>
        </message>
        <message>
            <source>Set Up Time Expense Billing</source>
            <translation>時間と経費の請求の設定</translation>
        </message>
        <message>
            <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:
  - Enter them directly in this view;
  - Or, choose "Expense" from the Add New Item by Form command in the Tools menu;
  - Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
            <translation>Larkspan はこのファイルに「時間と経費」ビューを追加します。

経費は次の方法で入力できます:
  - このビューに直接入力する
  - または、ツール メニューの「フォームで新しい項目を追加」コマンドで "経費" を選ぶ
  - または、電話ログや予定を選んでツール メニューの「フォームで項目を表示」コマンドを選び、時間単位の経費を指定する</translation>
        </message>
        <message>
            <source>Folder %1</source>
            <translation>フォルダ %1</translation>
        </message>
        <message>
            <source>Edit Touch Up — %1</source>
            <translation>手直しの編集 — %1</translation>
        </message>
        <message>
            <source>  Cannot prepare query: %1</source>
            <translation>  クエリを準備できません: %1</translation>
        </message>
        <message>
            <source>The phone book could not be put in name order: the file refused the change.</source>
            <translation>電話帳を名前順に並べられませんでした: ファイルが変更を拒否しました。</translation>
        </message>
        <message>
            <source>&amp;OK</source>
            <translation>OK(&amp;O)</translation>
        </message>
        <message>
            <source>&amp;Cancel</source>
            <translation>キャンセル(&amp;C)</translation>
        </message>
        <message>
            <source>Unicode Block:</source>
            <translation>Unicode ブロック:</translation>
        </message>
        <message>
            <source>Characters:</source>
            <translation>文字:</translation>
        </message>
        <message>
            <source>Double-click to add</source>
            <translation>ダブルクリックで追加</translation>
        </message>
    </context>
    <context>
        <name>QTableWidget</name>
        <message>
            <source>Folder %1</source>
            <translation>フォルダ %1</translation>
        </message>
    </context>
    <context>
        <name>Recovery</name>
        <message>
            <source>Cannot create output file: %1</source>
            <translation>出力ファイルを作成できません: %1</translation>
        </message>
        <message>
            <source>Failed to read schema: %1</source>
            <translation>スキーマを読み込めませんでした: %1</translation>
        </message>
        <message>
            <source>Cannot write %1</source>
            <translation>%1 に書き込めません</translation>
        </message>
        <message>
            <source>Cannot query table %1: %2</source>
            <translation>テーブル %1 を照会できません: %2</translation>
        </message>
        <message>
            <source>[BLOB %1 bytes]</source>
            <translation>[BLOB %1 バイト]</translation>
        </message>
    </context>
    <context>
        <name>RuleListEditor</name>
        <message>
            <source>On Column Change</source>
            <translation>列の変更時</translation>
        </message>
        <message>
            <source>On Item Change</source>
            <translation>項目の変更時</translation>
        </message>
        <message>
            <source>Compute</source>
            <translation>計算</translation>
        </message>
        <message>
            <source>Validate</source>
            <translation>検証</translation>
        </message>
        <message>
            <source>On File Open</source>
            <translation>ファイルを開くとき</translation>
        </message>
        <message>
            <source>On File Close</source>
            <translation>ファイルを閉じるとき</translation>
        </message>
        <message>
            <source>Auto-Assign</source>
            <translation>自動割り当て</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>加算</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>名前:</translation>
        </message>
        <message>
            <source>Trigger:</source>
            <translation>トリガー:</translation>
        </message>
        <message>
            <source>Result:</source>
            <translation>結果:</translation>
        </message>
        <message>
            <source>Test Rule</source>
            <translation>ルールのテスト</translation>
        </message>
        <message>
            <source>Visual Editor...</source>
            <translation>ビジュアル エディタ...</translation>
        </message>
        <message>
            <source>(empty script)</source>
            <translation>(空のスクリプト)</translation>
        </message>
        <message>
            <source>(no document)</source>
            <translation>(ドキュメントなし)</translation>
        </message>
    </context>
    <context>
        <name>Scramble</name>
        <message>
            <source>The document is not open.</source>
            <translation>ドキュメントが開かれていません。</translation>
        </message>
    </context>
    <context>
        <name>ScriptApi</name>
        <message>
            <source>this document</source>
            <translation>このドキュメント</translation>
        </message>
        <message>
            <source>A script of %1 wants to open this link:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Open it?</source>
            <translation>%1 のスクリプトが次のリンクを開こうとしています:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;開きますか?</translation>
        </message>
        <message>
            <source>Open link</source>
            <translation>リンクを開く</translation>
        </message>
        <message>
            <source>A script of %1 wants to start the program:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Start it?</source>
            <translation>%1 のスクリプトが次のプログラムを起動しようとしています:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;起動しますか?</translation>
        </message>
        <message>
            <source>Start program</source>
            <translation>プログラムの起動</translation>
        </message>
    </context>
    <context>
        <name>SecretStore</name>
        <message>
            <source>The system keyring did not answer in time.</source>
            <translation>システムのキーリングが時間内に応答しませんでした。</translation>
        </message>
    </context>
    <context>
        <name>Synchronize</name>
        <message>
            <source>Cannot prepare sync query:
%1</source>
            <translation>同期のクエリを準備できません:
%1</translation>
        </message>
        <message>
            <source>The column name %1 of %2 is not a plain name.</source>
            <translation>%2 の列名 %1 は単純な名前ではありません。</translation>
        </message>
        <message>
            <source>Cannot attach partner database:
%1</source>
            <translation>同期相手のデータベースを接続できません:
%1</translation>
        </message>
        <message>
            <source>Changeset contains a blocked SQL command.</source>
            <translation>変更セットに禁止された SQL コマンドが含まれています。</translation>
        </message>
        <message>
            <source>Changeset contains an unsupported SQL statement.</source>
            <translation>変更セットにサポートされていない SQL 文が含まれています。</translation>
        </message>
        <message>
            <source>Unterminated quoted string.</source>
            <translation>引用符で囲まれた文字列が閉じられていません。</translation>
        </message>
        <message>
            <source>SQL changeset has trailing text without a semicolon.</source>
            <translation>SQL の変更セットの末尾にセミコロンのないテキストがあります。</translation>
        </message>
        <message>
            <source>Changeset does not contain a transaction.</source>
            <translation>変更セットにトランザクションが含まれていません。</translation>
        </message>
        <message>
            <source>Changeset must start with BEGIN TRANSACTION.</source>
            <translation>変更セットは BEGIN TRANSACTION で始まる必要があります。</translation>
        </message>
        <message>
            <source>Changeset must end with COMMIT.</source>
            <translation>変更セットは COMMIT で終わる必要があります。</translation>
        </message>
        <message>
            <source>Changeset references an unsupported table: %1</source>
            <translation>変更セットがサポートされていないテーブルを参照しています: %1</translation>
        </message>
        <message>
            <source>The import was cancelled; nothing was changed.</source>
            <translation>インポートはキャンセルされました。何も変更されていません。</translation>
        </message>
        <message>
            <source>Error applying changes:
%1</source>
            <translation>変更の適用中にエラーが発生しました:
%1</translation>
        </message>
        <message>
            <source>The document cannot be written.</source>
            <translation>ドキュメントに書き込めません。</translation>
        </message>
        <message>
            <source>The changed file could not be read as a document.</source>
            <translation>変更したファイルをドキュメントとして読み込めませんでした。</translation>
        </message>
        <message>
            <source>The changes were refused: they would break the outline (an item's level or links would not fit the items around it). Nothing was changed.</source>
            <translation>変更は拒否されました: アウトラインが壊れてしまいます (項目のレベルやリンクが周囲の項目と合わなくなります)。何も変更されていません。</translation>
        </message>
    </context>
    <context>
        <name>DesktopServices</name>
        <message>
            <source>Open Web Page</source>
            <translation>Web ページを開く</translation>
        </message>
        <message>
            <source>The web page could not be opened: no web browser answered. Copy its address to open it elsewhere:&lt;br&gt;&lt;br&gt;%1</source>
            <translation>Web ページを開けませんでした: Web ブラウザが応答しません。アドレスをコピーして別の方法で開いてください:&lt;br&gt;&lt;br&gt;%1</translation>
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
            <translation>ドキュメントが開かれていません。</translation>
        </message>
        <message>
            <source>To make a new document, choose %1</source>
            <translation>新しいドキュメントを作るには %1 を選んでください</translation>
        </message>
        <message>
            <source>To begin from one of the starter templates, choose %1</source>
            <translation>初期テンプレートから始めるには %1 を選んでください</translation>
        </message>
        <message>
            <source>To open a document you have, choose %1</source>
            <translation>既存のドキュメントを開くには %1 を選んでください</translation>
        </message>
    </context>
    <context>
        <name>ScriptHost</name>
        <message>
            <source> … [cut: %L1 characters in all]</source>
            <translation> … [省略: 全 %L1 文字]</translation>
        </message>
        <message>
            <source>… [cut: %L1 lines in all]</source>
            <translation>… [省略: 全 %L1 行]</translation>
        </message>
    </context>
</TS>
