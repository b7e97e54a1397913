<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CalendarSync</name>
    <message>
        <source>Could not store the downloaded events. Nothing was imported.</source>
        <translation>다운로드한 일정을 저장할 수 없습니다. 아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not clear the calendar sync links. Nothing was changed.</source>
        <translation>달력 동기화 링크를 지울 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Could not record the calendar links. Nothing was uploaded.</source>
        <translation>달력 링크를 기록할 수 없습니다. 아무것도 업로드되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>CalendarSyncSettings</name>
    <message>
        <source>The file %1 cannot be written.</source>
        <translation>%1 파일에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 is malformed.</source>
        <translation>%1 파일의 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>No system keyring is available, so Larkspan keeps the calendar secrets and sign-ins only until it is closed.</source>
        <translation>사용할 수 있는 시스템 키링이 없으므로 Larkspan은 달력 비밀 정보와 로그인을 프로그램을 닫을 때까지만 보관합니다.</translation>
    </message>
</context>
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Copied item (no children)</source>
        <translation>항목을 복사했습니다 (하위 항목 제외)</translation>
    </message>
    <message>
        <source>Copied %1 item(s) as CSV</source>
        <translation>항목 %1개를 CSV로 복사했습니다</translation>
    </message>
    <message>
        <source>Copied %1 item(s) with columns</source>
        <translation>항목 %1개를 열과 함께 복사했습니다</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>파일에 쓸 수 없습니다:
%1

같은 이름의 기존 파일은 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>Cut Items</source>
        <translation>항목 잘라내기</translation>
    </message>
    <message>
        <source>Cut Items entirely from file (all Views)?</source>
        <translation>항목을 파일에서 완전히 잘라내시겠습니까 (모든 보기)?</translation>
    </message>
    <message>
        <source>Could not paste items. No items were pasted.</source>
        <translation>항목을 붙여 넣을 수 없습니다. 아무 항목도 붙여 넣지 않았습니다.</translation>
    </message>
    <message>
        <source>Pasted items; skipped %1 field values without a unique compatible destination field.</source>
        <translation>항목을 붙여 넣었습니다. 호환되는 고유 대상 필드가 없는 필드 값 %1개는 건너뛰었습니다.</translation>
    </message>
    <message>
        <source>Pasted items with column values</source>
        <translation>열 값과 함께 항목을 붙여 넣었습니다</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Pasted %1 items from OPML</source>
        <translation>OPML에서 항목 %1개를 붙여 넣었습니다</translation>
    </message>
</context>
<context>
    <name>CsvImportWizard</name>
    <message>
        <source>Import Wizard</source>
        <translation>가져오기 마법사</translation>
    </message>
    <message>
        <source>&lt;b&gt;Choose the delimiter that separates your fields.&lt;/b&gt;</source>
        <translation>&lt;b&gt;필드를 구분하는 구분 기호를 선택하십시오.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>구분 기호</translation>
    </message>
    <message>
        <source>Comma  ,</source>
        <translation>쉼표  ,</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>탭</translation>
    </message>
    <message>
        <source>Semicolon  ;</source>
        <translation>세미콜론  ;</translation>
    </message>
    <message>
        <source>Pipe  |</source>
        <translation>세로 막대  |</translation>
    </message>
    <message>
        <source>Fixed Width — set column breaks on next page</source>
        <translation>고정 너비 — 다음 페이지에서 열 구분 위치 설정</translation>
    </message>
    <message>
        <source>First row contains column headers</source>
        <translation>첫 행에 열 머리글이 있음</translation>
    </message>
    <message>
        <source>File preview:</source>
        <translation>파일 미리 보기:</translation>
    </message>
    <message>
        <source>Click to add break, double-click to delete, drag to move.  Right-click for auto-detect.</source>
        <translation>클릭하면 구분선 추가, 두 번 클릭하면 삭제, 끌면 이동합니다.  오른쪽 클릭하면 자동 감지합니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Preview — verify your columns look correct.&lt;/b&gt;</source>
        <translation>&lt;b&gt;미리 보기 — 열이 올바른지 확인하십시오.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; 뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>다음(&amp;N) &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>마침(&amp;F)</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>열 %1</translation>
    </message>
</context>
<context>
    <name>DesktopServices</name>
    <message>
        <source>Open Web Page</source>
        <translation>웹 페이지 열기</translation>
    </message>
    <message>
        <source>The web page could not be opened: no web browser answered. Copy its address to open it elsewhere:&lt;br&gt;&lt;br&gt;%1</source>
        <translation>웹 페이지를 열 수 없습니다: 응답하는 웹 브라우저가 없습니다. 주소를 복사하여 다른 곳에서 여십시오:&lt;br&gt;&lt;br&gt;%1</translation>
    </message>
</context>
<context>
    <name>DialogAbout</name>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>만든 사람</translation>
    </message>
    <message>
        <source>SBOM</source>
        <translation>SBOM</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>진단</translation>
    </message>
    <message>
        <source>Copy &amp;Diagnostics</source>
        <translation>진단 정보 복사(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
</context>
<context>
    <name>DialogAddAppt</name>
    <message>
        <source>Every %1 days</source>
        <translation>%1일마다</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>%1주마다: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>매주: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>%1개월마다</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>%1개월마다 (요일 기준)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>매월 (요일 기준)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>%1개월마다 (영업일)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>매월 (영업일)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>%1년마다</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source> until %1</source>
        <translation> (%1까지)</translation>
    </message>
    <message>
        <source>Add Appointment</source>
        <translation>약속 추가</translation>
    </message>
    <message>
        <source>Change Date:</source>
        <translation>날짜 변경:</translation>
    </message>
    <message>
        <source>*** TIME CONFLICT ***</source>
        <translation>*** 시간 충돌 ***</translation>
    </message>
    <message>
        <source>Change Time:</source>
        <translation>시간 변경:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Tickler...</source>
        <translation>할 일...</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Recur...</source>
        <translation>반복...</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>The end time must be after the start time.</source>
        <translation>종료 시간은 시작 시간보다 뒤여야 합니다.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>반복은 첫 약속 이후에 끝나야 합니다.</translation>
    </message>
</context>
<context>
    <name>DialogAddByForm</name>
    <message>
        <source>Add by Form</source>
        <translation>양식으로 추가</translation>
    </message>
    <message>
        <source>Add a new item, specifying folders and column values.</source>
        <translation>폴더와 열 값을 지정하여 새 항목을 추가합니다.</translation>
    </message>
    <message>
        <source>&amp;Name (Last, First):</source>
        <translation>이름 (성, 이름)(&amp;N):</translation>
    </message>
    <message>
        <source>Enter item text...</source>
        <translation>항목 텍스트 입력...</translation>
    </message>
    <message>
        <source>Click below to specify folders and column values for item</source>
        <translation>아래를 클릭하여 항목의 폴더와 열 값을 지정하십시오</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>닫기(&amp;O)</translation>
    </message>
    <message>
        <source>Add to active View</source>
        <translation>활성 보기에 추가</translation>
    </message>
    <message>
        <source>Based on &amp;Last</source>
        <translation>이전 항목 기준(&amp;L)</translation>
    </message>
    <message>
        <source>Add As S&amp;ub</source>
        <translation>하위 항목으로 추가(&amp;U)</translation>
    </message>
    <message>
        <source>Clear Current &amp;Value</source>
        <translation>현재 값 지우기(&amp;V)</translation>
    </message>
    <message>
        <source>Clear &amp;All Values</source>
        <translation>모든 값 지우기(&amp;A)</translation>
    </message>
    <message>
        <source>Add by Form: %1</source>
        <translation>양식으로 추가: %1</translation>
    </message>
    <message>
        <source>Apply Form: %1</source>
        <translation>양식 적용: %1</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>적용(&amp;A)</translation>
    </message>
    <message>
        <source>[x] Based on &amp;Last</source>
        <translation>[x] 이전 항목 기준(&amp;L)</translation>
    </message>
    <message>
        <source>Could not add the item. Nothing was changed.</source>
        <translation>항목을 추가할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>대상 항목이 잠겨 있습니다 — 먼저 잠금을 해제하십시오</translation>
    </message>
    <message>
        <source>Could not apply the form. Nothing was changed.</source>
        <translation>양식을 적용할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DialogAddMulti</name>
    <message>
        <source>Add Multi-Day Appointment</source>
        <translation>여러 날 약속 추가</translation>
    </message>
    <message>
        <source>Multi-day appointments are shown in the Tickler Section.</source>
        <translation>여러 날 약속은 할 일 구역에 표시됩니다.</translation>
    </message>
    <message>
        <source>Beginning:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>Ending:</source>
        <translation>종료:</translation>
    </message>
    <message>
        <source>Appointment Text:</source>
        <translation>약속 텍스트:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Jump to Notes</source>
        <translation>메모로 이동</translation>
    </message>
    <message>
        <source>The ending date must not be before the beginning date.</source>
        <translation>종료 날짜는 시작 날짜보다 앞설 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DialogAddRelatedDate</name>
    <message>
        <source>Add Related Date</source>
        <translation>관련 날짜 추가</translation>
    </message>
    <message>
        <source>Related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>관련 대상: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>e.g. Book flight, Hotel check-in</source>
        <translation>예: 항공권 예약, 호텔 체크인</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>날짜:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>9:00 AM</source>
        <translation>오전 9:00</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>10:00 AM</source>
        <translation>오전 10:00</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Transport, location, or other details</source>
        <translation>교통편, 장소 또는 기타 세부 정보</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Edit Related Date</source>
        <translation>관련 날짜 편집</translation>
    </message>
</context>
<context>
    <name>DialogAddTickler</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1일 전</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2일 전</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3일 전</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>5일 전</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1주 전</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>2주 전</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>3주 전</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>30일 전</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>60일 전</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>90일 전</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>120일 전</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>완료로 표시할 때까지</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1일 후</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>2일 후</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>3일 후</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>5일 후</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>1주 후</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>2주 후</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>3주 후</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>30일 후</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>60일 후</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>90일 후</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>120일 후</translation>
    </message>
    <message>
        <source>Add Tickler Item</source>
        <translation>할 일 항목 추가</translation>
    </message>
    <message>
        <source>Add Tickler For:</source>
        <translation>할 일 대상:</translation>
    </message>
    <message>
        <source>Tickler Text</source>
        <translation>할 일 텍스트</translation>
    </message>
    <message>
        <source>Advance Warning:</source>
        <translation>사전 알림:</translation>
    </message>
    <message>
        <source>(Begin showing in Calendar)</source>
        <translation>(달력에 표시 시작)</translation>
    </message>
    <message>
        <source>Carry Forward:</source>
        <translation>이월:</translation>
    </message>
    <message>
        <source>Type of Tickler (Add to which Folder ):</source>
        <translation>할 일 종류 (추가할 폴더):</translation>
    </message>
    <message>
        <source>Item&apos;s Calendar Tickler Options</source>
        <translation>항목의 달력 할 일 옵션</translation>
    </message>
    <message>
        <source>Tickler Date:</source>
        <translation>할 일 날짜:</translation>
    </message>
</context>
<context>
    <name>DialogAlarmNotify</name>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>&lt;b&gt;Alarm!&lt;/b&gt;</source>
        <translation>&lt;b&gt;알람!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Item: %1</source>
        <translation>항목: %1</translation>
    </message>
    <message>
        <source>Scheduled: %1</source>
        <translation>예정 시간: %1</translation>
    </message>
    <message>
        <source>Snooze for:</source>
        <translation>다시 알림 간격:</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5분</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10분</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15분</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30분</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2시간</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4시간</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1일</translation>
    </message>
    <message>
        <source>&amp;Dismiss</source>
        <translation>해제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>다시 알림(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>항목으로 이동(&amp;G)</translation>
    </message>
</context>
<context>
    <name>DialogArchive</name>
    <message>
        <source>Archive Appointments and Ticklers</source>
        <translation>약속과 할 일 보관</translation>
    </message>
    <message>
        <source>Archive items that match:</source>
        <translation>다음 조건에 맞는 항목 보관:</translation>
    </message>
    <message>
        <source>Date folder values &amp;before:</source>
        <translation>날짜 폴더 값이 이 날짜 이전(&amp;B):</translation>
    </message>
    <message>
        <source>Completed (checked) &amp;items</source>
        <translation>완료된 (확인 표시된) 항목(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Archive to file:</source>
        <translation>보관할 파일:</translation>
    </message>
    <message>
        <source>&amp;Delete archived items from active file</source>
        <translation>보관한 항목을 활성 파일에서 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Archive As</source>
        <translation>다른 이름으로 보관</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;All Files (*)</source>
        <translation>Larkspan 데이터베이스(*.lkb);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>Please specify a destination file.</source>
        <translation>대상 파일을 지정하십시오.</translation>
    </message>
</context>
<context>
    <name>DialogCalcSum</name>
    <message>
        <source>Calculate Sum</source>
        <translation>합계 계산</translation>
    </message>
    <message>
        <source>Items to Calculate:</source>
        <translation>계산할 항목:</translation>
    </message>
    <message>
        <source>Selected items only</source>
        <translation>선택한 항목만</translation>
    </message>
    <message>
        <source>All items in view</source>
        <translation>보기의 모든 항목</translation>
    </message>
    <message>
        <source>All items in opened file</source>
        <translation>열린 파일의 모든 항목</translation>
    </message>
    <message>
        <source>Type of sum:</source>
        <translation>합계 종류:</translation>
    </message>
    <message>
        <source>Sum the value of</source>
        <translation>합산할 값</translation>
    </message>
    <message>
        <source>for each item</source>
        <translation>(항목별)</translation>
    </message>
    <message>
        <source>For each item, multiply then add up the results</source>
        <translation>항목마다 곱한 다음 결과를 합산</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>&lt;b&gt;Hints:&lt;/b&gt;&lt;ul style=&apos;margin-top:2px; margin-bottom:2px;&apos;&gt;&lt;li&gt;Checkmark columns produce a count.&lt;/li&gt;&lt;li&gt;Appointment and Date columns add up hours and minutes.&lt;/li&gt;&lt;li&gt;Other columns (e.g., popup and text) add up only actual numeric values.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;b&gt;도움말:&lt;/b&gt;&lt;ul style='margin-top:2px; margin-bottom:2px;'&gt;&lt;li&gt;확인 표시 열은 개수를 셉니다.&lt;/li&gt;&lt;li&gt;약속 열과 날짜 열은 시간과 분을 합산합니다.&lt;/li&gt;&lt;li&gt;그 밖의 열 (예: 팝업, 텍스트)은 실제 숫자 값만 합산합니다.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>결과:</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>보기에 "합계" 줄 추가 (예: 인쇄용)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(이 항목은 언제든지 삭제할 수 있습니다)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>C&amp;alculate</source>
        <translation>계산(&amp;A)</translation>
    </message>
    <message>
        <source>No columns</source>
        <translation>열 없음</translation>
    </message>
    <message>
        <source>No items</source>
        <translation>항목 없음</translation>
    </message>
    <message>
        <source>the view</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Sum of &apos;%1&apos; is %2.</source>
        <translation>'%1'의 합계는 %2입니다.</translation>
    </message>
    <message>
        <source>Could not add the totals item. Nothing was changed.</source>
        <translation>합계 항목을 추가할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DialogCalendarSync</name>
    <message>
        <source>Sync Calendar</source>
        <translation>달력 동기화</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google 캘린더</translation>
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
        <translation>기본 달력</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>공급자:</translation>
    </message>
    <message>
        <source>Google calendar:</source>
        <translation>Google 캘린더:</translation>
    </message>
    <message>
        <source>Sync Direction</source>
        <translation>동기화 방향</translation>
    </message>
    <message>
        <source>Download from provider</source>
        <translation>공급자에서 다운로드</translation>
    </message>
    <message>
        <source>Upload to provider</source>
        <translation>공급자로 업로드</translation>
    </message>
    <message>
        <source>Two-way sync</source>
        <translation>양방향 동기화</translation>
    </message>
    <message>
        <source>Next 7 days</source>
        <translation>다음 7일</translation>
    </message>
    <message>
        <source>Next 30 days</source>
        <translation>다음 30일</translation>
    </message>
    <message>
        <source>Next 90 days</source>
        <translation>다음 90일</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>이번 달</translation>
    </message>
    <message>
        <source>All future events</source>
        <translation>앞으로의 모든 일정</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>날짜 범위:</translation>
    </message>
    <message>
        <source>Run automatically while this file is open</source>
        <translation>이 파일이 열려 있는 동안 자동으로 실행</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>간격:</translation>
    </message>
    <message>
        <source>&amp;Sync</source>
        <translation>동기화(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source> (primary)</source>
        <translation> (기본)</translation>
    </message>
    <message>
        <source> (read-only)</source>
        <translation> (읽기 전용)</translation>
    </message>
</context>
<context>
    <name>DialogCharacterFormat</name>
    <message>
        <source>Character</source>
        <translation>문자</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>글꼴(&amp;F):</translation>
    </message>
    <message>
        <source>Font St&amp;yle:</source>
        <translation>글꼴 스타일(&amp;Y):</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>크기(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Writing System:</source>
        <translation>문자 체계(&amp;W):</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>밑줄(&amp;U)</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>취소선(&amp;K)</translation>
    </message>
    <message>
        <source>Su&amp;perscript</source>
        <translation>위 첨자(&amp;P)</translation>
    </message>
    <message>
        <source>Su&amp;bscript</source>
        <translation>아래 첨자(&amp;B)</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>색:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>AaBbYyZz</source>
        <translation>AaBbYyZz</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>글꼴 색</translation>
    </message>
</context>
<context>
    <name>DialogCompact</name>
    <message>
        <source>Compact Database</source>
        <translation>데이터베이스 압축</translation>
    </message>
    <message>
        <source>Current size: %1 KB</source>
        <translation>현재 크기: %1 KB</translation>
    </message>
    <message>
        <source>&amp;Vacuum (reclaim unused space)</source>
        <translation>정리 (사용하지 않는 공간 회수)(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Rebuild indexes</source>
        <translation>인덱스 다시 작성(&amp;R)</translation>
    </message>
    <message>
        <source>C&amp;ompact</source>
        <translation>압축(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>기록 지우기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DialogCopyNotepads</name>
    <message>
        <source>Copy Notepads</source>
        <translation>메모장 복사</translation>
    </message>
    <message>
        <source>Select notepad views to copy.</source>
        <translation>복사할 메모장 보기를 선택하십시오.</translation>
    </message>
    <message>
        <source>Copy Items Also</source>
        <translation>항목도 복사</translation>
    </message>
    <message>
        <source>Select file to receive the copied notepad views.</source>
        <translation>복사한 메모장 보기를 받을 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; 뒤로</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>다음 &gt;</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Select Destination File</source>
        <translation>대상 파일 선택</translation>
    </message>
    <message>
        <source>Larkspan Database(*.lkb);;Larkspan Template (*.lkt);;All Files (*)</source>
        <translation>Larkspan 데이터베이스(*.lkb);;Larkspan 서식 파일 (*.lkt);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>DialogCreateAlarm</name>
    <message>
        <source>Create an Alarm</source>
        <translation>알람 만들기</translation>
    </message>
    <message>
        <source>Attach alarm to selected Item</source>
        <translation>선택한 항목에 알람 연결</translation>
    </message>
    <message>
        <source>Alarm
Text:</source>
        <translation>알람
텍스트:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>날짜:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>시간:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>종류:</translation>
    </message>
    <message>
        <source>Simple Alarm</source>
        <translation>단순 알람</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogCrossTab</name>
    <message>
        <source>Cross Tab</source>
        <translation>교차표</translation>
    </message>
    <message>
        <source>Row folder:</source>
        <translation>행 폴더:</translation>
    </message>
    <message>
        <source>Col folder:</source>
        <translation>열 폴더:</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>개수</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>평균</translation>
    </message>
    <message>
        <source>Value folder:</source>
        <translation>값 폴더:</translation>
    </message>
    <message>
        <source>Aggregate:</source>
        <translation>집계 방법:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>합계</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>항목 %n개</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DialogCustomHolidays</name>
    <message>
        <source>Custom Holidays</source>
        <translation>사용자 지정 공휴일</translation>
    </message>
    <message>
        <source>Add your own fixed-date holidays to the calendar:</source>
        <translation>날짜가 고정된 나만의 공휴일을 달력에 추가합니다:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>New Holiday</source>
        <translation>새 공휴일</translation>
    </message>
</context>
<context>
    <name>DialogCustomizeMenu</name>
    <message>
        <source>Customize Menu</source>
        <translation>메뉴 사용자 지정</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>위로 이동(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>아래로 이동(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Assign</source>
        <translation>할당(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>제거(&amp;R)</translation>
    </message>
    <message>
        <source>Rese&amp;t All</source>
        <translation>모두 재설정(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Ca&amp;tegory:</source>
        <translation>범주(&amp;T):</translation>
    </message>
    <message>
        <source>C&amp;ommands:</source>
        <translation>명령(&amp;O):</translation>
    </message>
    <message>
        <source>Current &amp;Keys:</source>
        <translation>현재 키(&amp;K):</translation>
    </message>
    <message>
        <source>&amp;New shortcut key:</source>
        <translation>새 바로 가기 키(&amp;N):</translation>
    </message>
    <message>
        <source>Currently assigned to:</source>
        <translation>현재 할당 대상:</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[할당 안 됨]</translation>
    </message>
    <message>
        <source>The shortcut %1 is currently assigned to &quot;%2&quot;.</source>
        <translation>바로 가기 키 %1은(는) 현재 "%2"에 할당되어 있습니다.</translation>
    </message>
    <message>
        <source>Do you want to reassign it?</source>
        <translation>다시 할당하시겠습니까?</translation>
    </message>
    <message>
        <source>Shortcut Conflict</source>
        <translation>바로 가기 키 충돌</translation>
    </message>
    <message>
        <source>Reset All Shortcuts</source>
        <translation>모든 바로 가기 키 재설정</translation>
    </message>
    <message>
        <source>Reset all keyboard shortcuts to their defaults?</source>
        <translation>모든 바로 가기 키를 기본값으로 되돌리시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DialogDateFormat</name>
    <message>
        <source>Date/Time Stamp Format</source>
        <translation>날짜/시간 도장 형식</translation>
    </message>
    <message>
        <source>Custom:</source>
        <translation>사용자 지정:</translation>
    </message>
    <message>
        <source>Select a format for date/time stamps:</source>
        <translation>날짜/시간 도장 형식을 선택하십시오:</translation>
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
        <translation>메모장 편집: %1</translation>
    </message>
    <message>
        <source>System notepad — name cannot be changed.</source>
        <translation>시스템 메모장 — 이름을 변경할 수 없습니다.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Internal ID:</source>
        <translation>내부 ID:</translation>
    </message>
    <message>
        <source>Show in tab bar</source>
        <translation>탭 표시줄에 표시</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>표시:</translation>
    </message>
    <message>
        <source>%1 [System]</source>
        <translation>%1 [시스템]</translation>
    </message>
    <message>
        <source>System notepad — label set is fixed.</source>
        <translation>시스템 메모장 — 번호 체계가 고정되어 있습니다.</translation>
    </message>
    <message>
        <source>Outline Labels:</source>
        <translation>개요 번호:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Tab Color:</source>
        <translation>탭 색:</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>색 선택</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>배경색:</translation>
    </message>
    <message>
        <source>Grid Color:</source>
        <translation>눈금선 색:</translation>
    </message>
    <message>
        <source>Label Area Color:</source>
        <translation>번호 영역 색:</translation>
    </message>
    <message>
        <source>Vertical Line Color:</source>
        <translation>세로선 색:</translation>
    </message>
    <message>
        <source>Notepad Folders:</source>
        <translation>메모장 폴더:</translation>
    </message>
    <message>
        <source>Column Folders:</source>
        <translation>열 폴더:</translation>
    </message>
    <message>
        <source>(All Items)</source>
        <translation>(모든 항목)</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>DialogExportNotepad</name>
    <message>
        <source>Export Notepad</source>
        <translation>메모장 내보내기</translation>
    </message>
    <message>
        <source>Items To Export:</source>
        <translation>내보낼 항목:</translation>
    </message>
    <message>
        <source>All Items in View</source>
        <translation>보기의 모든 항목</translation>
    </message>
    <message>
        <source>Selected Items</source>
        <translation>선택한 항목</translation>
    </message>
    <message>
        <source>Selected Items &amp;&amp; Subs</source>
        <translation>선택한 항목과 하위 항목</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Larkspan to Larkspan</source>
        <translation>Larkspan에서 Larkspan으로</translation>
    </message>
    <message>
        <source>Tab Delimited</source>
        <translation>탭으로 구분</translation>
    </message>
    <message>
        <source>Comma Delimited (CSV)</source>
        <translation>쉼표로 구분 (CSV)</translation>
    </message>
    <message>
        <source>Export to file:</source>
        <translation>내보낼 파일:</translation>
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
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>열...</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>Export Columns</source>
        <translation>열 내보내기</translation>
    </message>
    <message>
        <source>Choose folders to export as columns:</source>
        <translation>열로 내보낼 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>Available folders:</source>
        <translation>사용 가능한 폴더:</translation>
    </message>
    <message>
        <source>Columns to export:</source>
        <translation>내보낼 열:</translation>
    </message>
    <message>
        <source>Export to File</source>
        <translation>파일로 내보내기</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;CSV Files (*.csv);;All Files (*)</source>
        <translation>텍스트 파일 (*.txt);;CSV 파일 (*.csv);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>DialogExpressionEval</name>
    <message>
        <source>Lua Files (*.lua);;All Files (*)</source>
        <translation>Lua 파일 (*.lua);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Data Viewer</source>
        <translation>데이터 뷰어</translation>
    </message>
    <message>
        <source>Please input the expression to evaluate:</source>
        <translation>계산할 식을 입력하십시오:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>결과:</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>불러오기(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>저장(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Builder...</source>
        <translation>작성기(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>테스트(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>지우기(&amp;C)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>닫기(&amp;O)</translation>
    </message>
    <message>
        <source>Lua engine not available</source>
        <translation>Lua 엔진을 사용할 수 없습니다</translation>
    </message>
    <message>
        <source>Load Lua Script</source>
        <translation>Lua 스크립트 불러오기</translation>
    </message>
    <message>
        <source>Could not read %1: %2
The script in the editor is unchanged.</source>
        <translation>%1을(를) 읽을 수 없습니다: %2
편집기의 스크립트는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Save Lua Script</source>
        <translation>Lua 스크립트 저장</translation>
    </message>
    <message>
        <source>Could not save the script to %1: %2
The script is still in the editor; any earlier file there is unchanged.</source>
        <translation>스크립트를 %1에 저장할 수 없습니다: %2
스크립트는 편집기에 그대로 있으며, 그 위치의 기존 파일은 변경되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>DialogFileProperties</name>
    <message>
        <source>Backups</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Password protection is not available in this build yet.</source>
        <translation>이 빌드에서는 아직 암호 보호를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>&amp;Set Password...</source>
        <translation>암호 설정(&amp;S)...</translation>
    </message>
    <message>
        <source>The backup settings could not be saved.</source>
        <translation>백업 설정을 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DialogFilter</name>
    <message>
        <source>New Filter</source>
        <translation>새 필터</translation>
    </message>
    <message>
        <source>Filter criteria:</source>
        <translation>필터 조건:</translation>
    </message>
    <message>
        <source>Add &amp;Line...</source>
        <translation>조건 줄 추가(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>수정(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Add to &amp;menu</source>
        <translation>메뉴에 추가(&amp;M)</translation>
    </message>
    <message>
        <source>Filter name</source>
        <translation>필터 이름</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogFilterLine</name>
    <message>
        <source>Filter Criteria</source>
        <translation>필터 조건</translation>
    </message>
    <message>
        <source>and</source>
        <translation>그리고</translation>
    </message>
    <message>
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message>
        <source>Connector:</source>
        <translation>연결:</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>항목 텍스트</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>열:</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>연산자:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>값:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogFind</name>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>찾기(&amp;F)</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>정규식</translation>
    </message>
    <message>
        <source>Highlight search string</source>
        <translation>검색 문자열 강조 표시</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>텍스트를 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DialogFindFolder</name>
    <message>
        <source>Find Folder</source>
        <translation>폴더 찾기</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>찾기(&amp;I):</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>찾기(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Match case</source>
        <translation>대/소문자 구분(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>단어 단위로(&amp;W)</translation>
    </message>
</context>
<context>
    <name>DialogFindReplace</name>
    <message>
        <source>Find and Replace</source>
        <translation>찾아 바꾸기</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>찾기(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>Repl &amp;All</source>
        <translation>모두 바꾸기(&amp;A)</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>찾기:</translation>
    </message>
    <message>
        <source>Replace:</source>
        <translation>바꿀 내용:</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>현재 보기</translation>
    </message>
    <message>
        <source>Entire File</source>
        <translation>파일 전체</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>범위:</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>항목 텍스트</translation>
    </message>
    <message>
        <source>Selected column</source>
        <translation>선택한 열</translation>
    </message>
    <message>
        <source>Item text &amp;&amp; column values</source>
        <translation>항목 텍스트와 열 값</translation>
    </message>
    <message>
        <source>Match:</source>
        <translation>대상:</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>정규식</translation>
    </message>
    <message>
        <source>Find Items Matching Filter:</source>
        <translation>필터와 일치하는 항목 찾기:</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>텍스트를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Invalid regular expression.</source>
        <translation>정규식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Could not replace the text. Nothing was changed.</source>
        <translation>텍스트를 바꿀 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Replaced %1 occurrence(s).</source>
        <translation>%1곳을 바꾸었습니다.</translation>
    </message>
</context>
<context>
    <name>DialogFolderPicker</name>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Add &gt;&gt;</source>
        <translation>추가 &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Remove</source>
        <translation>&lt;&lt; 제거</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>순서 변경</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogFolderProperties</name>
    <message>
        <source>Checkmark / Text / Date</source>
        <translation>확인 표시 / 텍스트 / 날짜</translation>
    </message>
    <message>
        <source>Subfolder of</source>
        <translation>상위 폴더</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; containing item</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;을(를) 포함하는 항목</translation>
    </message>
    <message>
        <source>Cell displays:</source>
        <translation>셀 표시:</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>&lt;Self&gt;</source>
        <translation>&lt;자신&gt;</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
</context>
<context>
    <name>DialogGlobalRules</name>
    <message>
        <source>Script Workspace</source>
        <translation>스크립트 작업 공간</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Could not save the global rules. The previous rules were kept.</source>
        <translation>전역 규칙을 저장할 수 없습니다. 이전 규칙을 유지했습니다.</translation>
    </message>
</context>
<context>
    <name>DialogGoToDate</name>
    <message>
        <source>Go to Date</source>
        <translation>날짜로 이동</translation>
    </message>
</context>
<context>
    <name>DialogGoogleOAuth</name>
    <message>
        <source>Calendar Login Settings</source>
        <translation>달력 로그인 설정</translation>
    </message>
    <message>
        <source>Enter calendar provider login settings.</source>
        <translation>달력 공급자의 로그인 설정을 입력하십시오.</translation>
    </message>
    <message>
        <source>Google</source>
        <translation>Google</translation>
    </message>
    <message>
        <source>Client ID:</source>
        <translation>클라이언트 ID:</translation>
    </message>
    <message>
        <source>Client secret:</source>
        <translation>클라이언트 비밀번호:</translation>
    </message>
    <message>
        <source>Redirect URI:</source>
        <translation>리디렉션 URI:</translation>
    </message>
    <message>
        <source>Authorized JavaScript origin:</source>
        <translation>승인된 JavaScript 원본:</translation>
    </message>
    <message>
        <source>Office 365</source>
        <translation>Office 365</translation>
    </message>
    <message>
        <source>Use an Azure App Registration with Microsoft Graph Calendar permissions.</source>
        <translation>Microsoft Graph 달력 권한이 있는 Azure 앱 등록을 사용하십시오.</translation>
    </message>
    <message>
        <source>Application/client ID:</source>
        <translation>애플리케이션/클라이언트 ID:</translation>
    </message>
    <message>
        <source>Apple iCloud</source>
        <translation>Apple iCloud</translation>
    </message>
    <message>
        <source>iCloud Calendar uses CalDAV and requires an Apple app-specific password.</source>
        <translation>iCloud 캘린더는 CalDAV를 사용하며 Apple 앱 암호가 필요합니다.</translation>
    </message>
    <message>
        <source>Apple ID:</source>
        <translation>Apple ID:</translation>
    </message>
    <message>
        <source>App-specific password:</source>
        <translation>앱 암호:</translation>
    </message>
    <message>
        <source>CalDAV server:</source>
        <translation>CalDAV 서버:</translation>
    </message>
    <message>
        <source>Show secrets/passwords</source>
        <translation>비밀 정보/암호 표시</translation>
    </message>
    <message>
        <source>Clear Calendar Sync &amp;Links...</source>
        <translation>달력 동기화 링크 지우기(&amp;L)...</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>DialogHeaderFooter</name>
    <message>
        <source>Header and Footer</source>
        <translation>머리글과 바닥글</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>텍스트:</translation>
    </message>
    <message>
        <source>Font:</source>
        <translation>글꼴:</translation>
    </message>
    <message>
        <source>Page Header</source>
        <translation>페이지 머리글</translation>
    </message>
    <message>
        <source>Page Footer</source>
        <translation>페이지 바닥글</translation>
    </message>
    <message>
        <source>Print Date in Footer</source>
        <translation>바닥글에 인쇄 날짜</translation>
    </message>
    <message>
        <source>Page Number in Footer</source>
        <translation>바닥글에 페이지 번호</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogImportLaunch</name>
    <message>
        <source>Import Launch Tools from Registry</source>
        <translation>레지스트리에서 실행 도구 가져오기</translation>
    </message>
    <message>
        <source>Select which Ecco Pro launch tools to import:</source>
        <translation>가져올 Ecco Pro 실행 도구를 선택하십시오:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>가져오기(&amp;I)</translation>
    </message>
    <message>
        <source>Import from Registry</source>
        <translation>레지스트리에서 가져오기</translation>
    </message>
    <message>
        <source>No Ecco Pro launch tools found in the registry.

Looked in:%1</source>
        <translation>레지스트리에 Ecco Pro 실행 도구가 없습니다.

찾아본 위치:%1</translation>
    </message>
</context>
<context>
    <name>DialogInsertColumn</name>
    <message>
        <source>Insert Column</source>
        <translation>열 삽입</translation>
    </message>
    <message>
        <source>Select a folder to add as a column:</source>
        <translation>열로 추가할 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>Insert Column (%1 selected)</source>
        <translation>열 삽입 (%1개 선택됨)</translation>
    </message>
</context>
<context>
    <name>DialogItemNotAFile</name>
    <message>
        <source>Selected Item Not a File</source>
        <translation>선택한 항목이 파일이 아님</translation>
    </message>
    <message>
        <source>Selected Item&apos;s text is not a file name.
Choose a file to run:</source>
        <translation>선택한 항목의 텍스트가 파일 이름이 아닙니다.
실행할 파일을 선택하십시오:</translation>
    </message>
    <message>
        <source>&amp;Replace item text with file name</source>
        <translation>항목 텍스트를 파일 이름으로 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>찾아보기(&amp;B)...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose a file to run</source>
        <translation>실행할 파일 선택</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>DialogLaunchTool</name>
    <message>
        <source>Define Launchable Tool</source>
        <translation>실행 도구 정의</translation>
    </message>
    <message>
        <source>Tool Name:</source>
        <translation>도구 이름:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>&amp;.</source>
        <translation>&amp;.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Launch as:</source>
        <translation>실행 방식:</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>Tool Available</source>
        <translation>도구 사용 조건</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Based on folder</source>
        <translation>폴더에 따라</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>접두사:</translation>
    </message>
    <message>
        <source>Suffix:</source>
        <translation>접미사:</translation>
    </message>
    <message>
        <source>Contains:</source>
        <translation>포함:</translation>
    </message>
    <message>
        <source>Check Parent Item Values Also</source>
        <translation>상위 항목 값도 확인</translation>
    </message>
    <message>
        <source>Don&apos;t Launch Tool On Double Click</source>
        <translation>두 번 클릭으로 도구를 실행하지 않음</translation>
    </message>
    <message>
        <source>Toolbar Icon</source>
        <translation>도구 모음 아이콘</translation>
    </message>
    <message>
        <source>Use default icons</source>
        <translation>기본 아이콘 사용</translation>
    </message>
    <message>
        <source>Use icons in file</source>
        <translation>파일의 아이콘 사용</translation>
    </message>
    <message>
        <source>Choose Icon File...</source>
        <translation>아이콘 파일 선택...</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <translation>아이콘 파일 선택</translation>
    </message>
    <message>
        <source>Icon Files (*.ico *.bmp *.png);;All Files (*)</source>
        <translation>아이콘 파일 (*.ico *.bmp *.png);;모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>DialogManageList</name>
    <message>
        <source>&amp;Rename:</source>
        <translation>이름 바꾸기(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>새로 만들기(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>편집(&amp;E)...</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>삭제(&amp;L)</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>순서 변경</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>위로(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Dn</source>
        <translation>아래로(&amp;D)</translation>
    </message>
    <message>
        <source>%1 (System)</source>
        <translation>%1 (시스템)</translation>
    </message>
</context>
<context>
    <name>DialogMergeValues</name>
    <message>
        <source>&amp;Empty</source>
        <translation>비우기(&amp;E)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>복사(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <translation>이동(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>원본(&amp;F):</translation>
    </message>
    <message>
        <source>&amp;To:</source>
        <translation>대상(&amp;T):</translation>
    </message>
    <message>
        <source>&amp;Replace existing values</source>
        <translation>기존 값 바꾸기(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogMessage</name>
    <message>
        <source>Don&apos;t show this alert again</source>
        <translation>이 알림을 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>예(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>아니요(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogMoveColumn</name>
    <message>
        <source>Move Column</source>
        <translation>열 이동</translation>
    </message>
    <message>
        <source>← Left</source>
        <translation>← 왼쪽으로</translation>
    </message>
    <message>
        <source>Right →</source>
        <translation>오른쪽으로 →</translation>
    </message>
    <message>
        <source>To avoid this dialog, drag column headings with the mouse.</source>
        <translation>이 대화 상자를 쓰지 않으려면 열 머리글을 마우스로 끄십시오.</translation>
    </message>
</context>
<context>
    <name>DialogMoveDates</name>
    <message>
        <source>Move Items&apos; Dates</source>
        <translation>항목 날짜 옮기기</translation>
    </message>
    <message>
        <source>For all selected Items, move all dates forward or
backward:</source>
        <translation>선택한 모든 항목의 모든 날짜를 앞이나
뒤로 옮깁니다:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>days to each date</source>
        <translation>일 (각 날짜에)</translation>
    </message>
    <message>
        <source>(Negative numbers are permitted)</source>
        <translation>(음수도 사용할 수 있습니다)</translation>
    </message>
    <message>
        <source>Count business days only</source>
        <translation>영업일만 계산</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogMruManage</name>
    <message>
        <source>Manage Recent Files, Favorites and Startup</source>
        <translation>최근 파일, 즐겨찾기, 시작 관리</translation>
    </message>
    <message>
        <source>Recent &amp; Favorites</source>
        <translation>최근 파일과 즐겨찾기</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>추가...</translation>
    </message>
    <message>
        <source>Add to Recent</source>
        <translation>최근 파일에 추가</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>즐겨찾기에 추가</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>시작할 때</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>아무것도 하지 않음</translation>
    </message>
    <message>
        <source>Open last file</source>
        <translation>마지막 파일 열기</translation>
    </message>
    <message>
        <source>Restore all active files</source>
        <translation>모든 활성 파일 복원</translation>
    </message>
    <message>
        <source>Open selected files</source>
        <translation>선택한 파일 열기</translation>
    </message>
    <message>
        <source>Files that will open:</source>
        <translation>열릴 파일:</translation>
    </message>
    <message>
        <source>Files to open on startup:</source>
        <translation>시작할 때 열 파일:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Reorder</source>
        <translation>순서 변경</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>* Changes take effect on next startup</source>
        <translation>* 변경 내용은 다음에 시작할 때 적용됩니다</translation>
    </message>
    <message>
        <source>Add Startup File</source>
        <translation>시작 파일 추가</translation>
    </message>
    <message>
        <source>(no recent files)</source>
        <translation>(최근 파일 없음)</translation>
    </message>
    <message>
        <source>(no active files saved yet)</source>
        <translation>(아직 저장된 활성 파일 없음)</translation>
    </message>
</context>
<context>
    <name>DialogNamedAlarm</name>
    <message>
        <source>Edit Named Alarm</source>
        <translation>이름 있는 알람 편집</translation>
    </message>
    <message>
        <source>Rename:</source>
        <translation>이름 바꾸기:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Invoke Alarm at time of event</source>
        <translation>일정 시각에 알람 울리기</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Additional Alarms before event:</source>
        <translation>일정 전 추가 알람:</translation>
    </message>
    <message>
        <source>Options &gt;&gt;</source>
        <translation>옵션 &gt;&gt;</translation>
    </message>
    <message>
        <source>Follow-Up Alarms after event:</source>
        <translation>일정 후 후속 알람:</translation>
    </message>
    <message>
        <source>Dialog Message:</source>
        <translation>대화 상자 메시지:</translation>
    </message>
    <message>
        <source>Play Sound:</source>
        <translation>소리 재생:</translation>
    </message>
    <message>
        <source>Launch Document/.Bat File:</source>
        <translation>문서/.Bat 파일 실행:</translation>
    </message>
    <message>
        <source>Confirm Before Launch</source>
        <translation>실행 전에 확인</translation>
    </message>
    <message>
        <source>Options &lt;&lt;</source>
        <translation>옵션 &lt;&lt;</translation>
    </message>
    <message>
        <source>Select Sound File</source>
        <translation>소리 파일 선택</translation>
    </message>
    <message>
        <source>Sound Files (*.wav *.mp3);;All Files (*)</source>
        <translation>소리 파일 (*.wav *.mp3);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>파일 선택</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>DialogNewGantt</name>
    <message>
        <source>Dk Red</source>
        <translation>진한 빨강</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Dk Blue</source>
        <translation>진한 파랑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Dk Green</source>
        <translation>진한 초록</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Dk Cyan</source>
        <translation>진한 청록</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Dk Magenta</source>
        <translation>진한 자홍</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>자홍</translation>
    </message>
    <message>
        <source>Dk Yellow</source>
        <translation>진한 노랑</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>Dk Gray</source>
        <translation>진한 회색</translation>
    </message>
    <message>
        <source>Lt Gray</source>
        <translation>연한 회색</translation>
    </message>
    <message>
        <source>Create New Gantt Column</source>
        <translation>새 간트 열 만들기</translation>
    </message>
    <message>
        <source>Chart Range:</source>
        <translation>차트 범위:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Choose folders which best describe start and end of each
Gantt bar:</source>
        <translation>각 간트 막대의 시작과 끝을 가장 잘
나타내는 폴더를 선택하십시오:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Bar Color:</source>
        <translation>막대 색:</translation>
    </message>
    <message>
        <source>Invalid Chart Range</source>
        <translation>잘못된 차트 범위</translation>
    </message>
    <message>
        <source>Please enter a valid start and end date.</source>
        <translation>올바른 시작 날짜와 종료 날짜를 입력하십시오.</translation>
    </message>
    <message>
        <source>The end date must be later than the start date.

Start: %1
End: %2</source>
        <translation>종료 날짜는 시작 날짜보다 뒤여야 합니다.

시작: %1
끝: %2</translation>
    </message>
</context>
<context>
    <name>DialogNewLookup</name>
    <message>
        <source>New Lookup Column</source>
        <translation>새 조회 열</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>머리글(&amp;H):</translation>
    </message>
    <message>
        <source>Use &amp;self (items in this folder)</source>
        <translation>자신 사용 (이 폴더의 항목)(&amp;S)</translation>
    </message>
    <message>
        <source>Use &amp;other folder:</source>
        <translation>다른 폴더 사용(&amp;O):</translation>
    </message>
    <message>
        <source>One lookup value per line</source>
        <translation>한 줄에 조회 값 하나</translation>
    </message>
    <message>
        <source>Lookup values:</source>
        <translation>조회 값:</translation>
    </message>
</context>
<context>
    <name>DialogNewNotepad</name>
    <message>
        <source>Notepads display the items from one or more folders.</source>
        <translation>메모장은 하나 이상의 폴더에 있는 항목을 표시합니다.</translation>
    </message>
    <message>
        <source>Click on a folder to add to notepad:</source>
        <translation>메모장에 추가할 폴더를 클릭하십시오:</translation>
    </message>
    <message>
        <source>Folders in notepad:</source>
        <translation>메모장의 폴더:</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>새 메모장</translation>
    </message>
    <message>
        <source>&amp;Notepad Name:</source>
        <translation>메모장 이름(&amp;N):</translation>
    </message>
    <message>
        <source>Outline &amp;Labels:</source>
        <translation>개요 번호(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Op&amp;tions...</source>
        <translation>옵션(&amp;T)...</translation>
    </message>
    <message>
        <source>New Notepad Options</source>
        <translation>새 메모장 옵션</translation>
    </message>
    <message>
        <source>Create a new folder called &quot;%1&quot;,
to store items typed into this notepad.</source>
        <translation>이 메모장에 입력한 항목을 저장할
"%1" 폴더를 새로 만듭니다.</translation>
    </message>
    <message>
        <source>Display the items from existing folders in this notepad.</source>
        <translation>기존 폴더의 항목을 이 메모장에 표시합니다.</translation>
    </message>
</context>
<context>
    <name>DialogNlpDate</name>
    <message>
        <source>Natural Date</source>
        <translation>자연어 날짜</translation>
    </message>
    <message>
        <source>Type a date in natural language, e.g.:</source>
        <translation>날짜를 자연어로 입력하십시오. 예:</translation>
    </message>
    <message>
        <source>e.g. Meeting with Bob next tuesday at 2pm</source>
        <translation>예: Meeting with Bob next tuesday at 2pm</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>&amp;Navigate calendar to date</source>
        <translation>달력을 해당 날짜로 이동(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Create appointment on date</source>
        <translation>해당 날짜에 약속 만들기(&amp;C)</translation>
    </message>
    <message>
        <source>(no date detected)</source>
        <translation>(날짜를 찾지 못함)</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>날짜: %1</translation>
    </message>
    <message>
        <source>  •  Time: %1:%2</source>
        <translation>  •  시간: %1:%2</translation>
    </message>
    <message>
        <source>Title: </source>
        <translation>제목: </translation>
    </message>
</context>
<context>
    <name>DialogOfficeColor</name>
    <message>
        <source>More Colors...</source>
        <translation>다른 색...</translation>
    </message>
    <message>
        <source>&amp;Colors:</source>
        <translation>색(&amp;C):</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>색(&amp;C):</translation>
    </message>
    <message>
        <source>Color mo&amp;del:</source>
        <translation>색 모델(&amp;D):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>빨강(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>초록(&amp;G):</translation>
    </message>
    <message>
        <source>&amp;Blue:</source>
        <translation>파랑(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>HTML(&amp;H):</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>화면에서 선택</translation>
    </message>
    <message>
        <source>Click then drag on screen to pick a color</source>
        <translation>화면을 클릭한 다음 끌어서 색을 선택하십시오</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새 색</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>현재 색</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>H&amp;ue:</source>
        <translation>색조(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>채도(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Lum:</source>
        <translation>밝기(&amp;L):</translation>
    </message>
    <message>
        <source>Picking... (ESC to cancel)</source>
        <translation>선택 중... (Esc 키로 취소)</translation>
    </message>
</context>
<context>
    <name>DialogOperationPicker</name>
    <message>
        <source>Insert Operation</source>
        <translation>작업 삽입</translation>
    </message>
    <message>
        <source>Search operations</source>
        <translation>작업 검색</translation>
    </message>
    <message>
        <source>All operations</source>
        <translation>모든 작업</translation>
    </message>
    <message>
        <source>Show advanced API operations</source>
        <translation>고급 API 작업 표시</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>DialogOptions</name>
    <message>
        <source>Duration %1 hr %2 min</source>
        <translation>기간 %1시간 %2분</translation>
    </message>
    <message>
        <source>Duration %1 hours</source>
        <translation>기간 %1시간</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>히브리어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>우크라이나어</translation>
    </message>
    <message>
        <source>Off (no dictionary)</source>
        <translation>끄기 (사전 없음)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Tooltips</source>
        <translation>도구 설명</translation>
    </message>
    <message>
        <source>Spelling</source>
        <translation>맞춤법</translation>
    </message>
    <message>
        <source>Scripting</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>달력</translation>
    </message>
    <message>
        <source>PhoneBook</source>
        <translation>전화번호부</translation>
    </message>
    <message>
        <source>Language *</source>
        <translation>언어 *</translation>
    </message>
    <message>
        <source>On Startup *</source>
        <translation>시작할 때 *</translation>
    </message>
    <message>
        <source>Start minimized *</source>
        <translation>최소화 상태로 시작 *</translation>
    </message>
    <message>
        <source>System Tray</source>
        <translation>시스템 트레이</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>트레이 아이콘 표시</translation>
    </message>
    <message>
        <source>Minimize to tray</source>
        <translation>트레이로 최소화</translation>
    </message>
    <message>
        <source>Close to tray</source>
        <translation>닫으면 트레이로</translation>
    </message>
    <message>
        <source>USB Mode</source>
        <translation>USB 모드</translation>
    </message>
    <message>
        <source>Installed Mode</source>
        <translation>설치 모드</translation>
    </message>
    <message>
        <source>larkspan.ini detected in the application folder</source>
        <translation>프로그램 폴더에서 larkspan.ini를 찾았습니다</translation>
    </message>
    <message>
        <source>Settings are stored in:</source>
        <translation>설정 저장 위치:</translation>
    </message>
    <message>
        <source>Open folder in Explorer</source>
        <translation>탐색기에서 폴더 열기</translation>
    </message>
    <message>
        <source>* requires restart</source>
        <translation>* 다시 시작해야 함</translation>
    </message>
    <message>
        <source>Backup on file close</source>
        <translation>파일을 닫을 때 백업</translation>
    </message>
    <message>
        <source>Auto-backup every</source>
        <translation>자동 백업 간격</translation>
    </message>
    <message>
        <source>Auto-backup all files every …</source>
        <translation>모든 파일 자동 백업 간격 …</translation>
    </message>
    <message>
        <source> min</source>
        <translation> 분</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>보관 개수</translation>
    </message>
    <message>
        <source>backup(s)</source>
        <translation>개의 백업</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>상태 표시줄</translation>
    </message>
    <message>
        <source>The language&apos;s own date and time</source>
        <translation>언어 고유의 날짜와 시간</translation>
    </message>
    <message>
        <source>Status bar date/time:</source>
        <translation>상태 표시줄 날짜/시간:</translation>
    </message>
    <message>
        <source>Lowercase (am/pm)</source>
        <translation>소문자 (am/pm)</translation>
    </message>
    <message>
        <source>Single letter (A/P)</source>
        <translation>한 글자 (A/P)</translation>
    </message>
    <message>
        <source>Font Menu</source>
        <translation>글꼴 메뉴</translation>
    </message>
    <message>
        <source>Arial, Times New Roman, Courier New</source>
        <translation>Arial, Times New Roman, Courier New</translation>
    </message>
    <message>
        <source>Default fonts:</source>
        <translation>기본 글꼴:</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>Restore All</source>
        <translation>모두 복원</translation>
    </message>
    <message>
        <source>%1 dialog(s) suppressed</source>
        <translation>숨긴 대화 상자 %1개</translation>
    </message>
    <message>
        <source>No suppressed dialogs</source>
        <translation>숨긴 대화 상자 없음</translation>
    </message>
    <message>
        <source>Folder Tooltip</source>
        <translation>폴더 도구 설명</translation>
    </message>
    <message>
        <source>Notepad Tooltip</source>
        <translation>메모장 도구 설명</translation>
    </message>
    <message>
        <source>Follow Cursor Tooltip</source>
        <translation>커서를 따라가는 도구 설명</translation>
    </message>
    <message>
        <source>Calendar Tooltip</source>
        <translation>달력 도구 설명</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>접미사</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>폴더 종류</translation>
    </message>
    <message>
        <source>Folder Item Count</source>
        <translation>폴더 항목 수</translation>
    </message>
    <message>
        <source>Check spelling as you type</source>
        <translation>입력할 때 맞춤법 검사</translation>
    </message>
    <message>
        <source>Dictionary</source>
        <translation>사전</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <source>No dictionary is available for Portuguese, Ukrainian, Japanese, Korean, Hebrew or Chinese. Spell checking is turned off for those.</source>
        <translation>포르투갈어, 우크라이나어, 일본어, 한국어, 히브리어, 중국어 사전은 없습니다. 이 언어들에서는 맞춤법 검사가 꺼집니다.</translation>
    </message>
    <message>
        <source>Script Security</source>
        <translation>스크립트 보안</translation>
    </message>
    <message>
        <source>Allow scripts to launch external programs (lk.start)</source>
        <translation>스크립트가 외부 프로그램을 실행하도록 허용 (lk.start)</translation>
    </message>
    <message>
        <source>&lt;i&gt;When off, scripts that try to run a process via &lt;b&gt;lk.start(&quot;cmd&quot;)&lt;/b&gt; are blocked. Web links (http/https/mailto) and, when this is on, programs open only after you confirm each one.&lt;br&gt;Leave this &lt;b&gt;off&lt;/b&gt; unless you trust every script in every file you open.&lt;/i&gt;</source>
        <translation>&lt;i&gt;끄면 &lt;b&gt;lk.start("cmd")&lt;/b&gt;로 프로세스를 실행하려는 스크립트가 차단됩니다. 웹 링크 (http/https/mailto)와, 이 옵션이 켜져 있을 때의 프로그램은 하나하나 확인한 뒤에만 열립니다.&lt;br&gt;여는 모든 파일의 모든 스크립트를 신뢰하는 경우가 아니면 &lt;b&gt;끈&lt;/b&gt; 상태로 두십시오.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Day Hours</source>
        <translation>하루 시간대</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>공휴일</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>표시 옵션</translation>
    </message>
    <message>
        <source>Show week numbers</source>
        <translation>주 번호 표시</translation>
    </message>
    <message>
        <source>Show days/weeks/months left</source>
        <translation>남은 일/주/월 수 표시</translation>
    </message>
    <message>
        <source>Show Zodiac signs</source>
        <translation>별자리 표시</translation>
    </message>
    <message>
        <source>Show Chinese Calendar</source>
        <translation>음력 (중국력) 표시</translation>
    </message>
    <message>
        <source>Show Chinese Zodiac</source>
        <translation>띠 표시</translation>
    </message>
    <message>
        <source>Show Islamic calendar</source>
        <translation>이슬람력 표시</translation>
    </message>
    <message>
        <source>Show Jewish calendar</source>
        <translation>유대력 표시</translation>
    </message>
    <message>
        <source>Show Japanese calendar</source>
        <translation>일본 연호력 표시</translation>
    </message>
    <message>
        <source>Start / End of Day</source>
        <translation>하루의 시작 / 끝</translation>
    </message>
    <message>
        <source>Start Hour:</source>
        <translation>시작 시간:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <source>Time slot:</source>
        <translation>시간 단위:</translation>
    </message>
    <message>
        <source>Time Duration:</source>
        <translation>기간:</translation>
    </message>
    <message>
        <source>First Day of Week</source>
        <translation>한 주의 첫째 날</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>월요일</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>화요일</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>수요일</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>목요일</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>금요일</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>토요일</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>일요일</translation>
    </message>
    <message>
        <source>Holiday Days (weekend highlighting)</source>
        <translation>휴일 (주말 강조 표시)</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>토</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>국가:</translation>
    </message>
    <message>
        <source>Religious Holidays</source>
        <translation>종교 공휴일</translation>
    </message>
    <message>
        <source>Christian</source>
        <translation>기독교</translation>
    </message>
    <message>
        <source>Orthodox</source>
        <translation>정교회</translation>
    </message>
    <message>
        <source>Jewish</source>
        <translation>유대교</translation>
    </message>
    <message>
        <source>Islamic</source>
        <translation>이슬람교</translation>
    </message>
    <message>
        <source>Hindu</source>
        <translation>힌두교</translation>
    </message>
    <message>
        <source>Buddhist</source>
        <translation>불교</translation>
    </message>
    <message>
        <source>Shinto</source>
        <translation>신도</translation>
    </message>
    <message>
        <source>Sikh</source>
        <translation>시크교</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>연도:</translation>
    </message>
    <message>
        <source>No holiday engine.</source>
        <translation>공휴일 엔진이 없습니다.</translation>
    </message>
    <message>
        <source>(no country)</source>
        <translation>(국가 없음)</translation>
    </message>
    <message>
        <source>Holidays for %1 — %2
</source>
        <translation>%1의 공휴일 — %2
</translation>
    </message>
    <message>
        <source>
%1 holidays total.
</source>
        <translation>
공휴일 모두 %1일.
</translation>
    </message>
    <message>
        <source>(no holidays found)
</source>
        <translation>(공휴일을 찾지 못함)
</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook search options have been moved to&lt;br&gt;&lt;b&gt;PhoneBook Search&lt;/b&gt; (the Options button beside Search for).&lt;/i&gt;</source>
        <translation>&lt;i&gt;전화번호부 검색 옵션은&lt;br&gt;&lt;b&gt;전화번호부 검색&lt;/b&gt; (검색 상자 옆의 옵션 단추)으로 옮겨졌습니다.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;PhoneBook printing options have been moved to&lt;br&gt;&lt;b&gt;File &amp;gt; Print&lt;/b&gt; (when printing a PhoneBook view).&lt;/i&gt;</source>
        <translation>&lt;i&gt;전화번호부 인쇄 옵션은&lt;br&gt;&lt;b&gt;파일 &amp;gt; 인쇄&lt;/b&gt; (전화번호부 보기를 인쇄할 때)로 옮겨졌습니다.&lt;/i&gt;</translation>
    </message>
    <message>
        <source>Theme Colors</source>
        <translation>테마 색</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>배경:</translation>
    </message>
    <message>
        <source>Toolbar Buttons:</source>
        <translation>도구 모음 단추:</translation>
    </message>
    <message>
        <source>Borders, Hover:</source>
        <translation>테두리, 가리키기:</translation>
    </message>
    <message>
        <source>Active/Selected:</source>
        <translation>활성/선택:</translation>
    </message>
    <message>
        <source>Tooltip Background:</source>
        <translation>도구 설명 배경:</translation>
    </message>
    <message>
        <source>Editor (bg):</source>
        <translation>편집기 (배경):</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>텍스트:</translation>
    </message>
    <message>
        <source>Disabled Text:</source>
        <translation>사용할 수 없는 텍스트:</translation>
    </message>
    <message>
        <source>Selection &amp; Chrome</source>
        <translation>선택 영역과 테두리</translation>
    </message>
    <message>
        <source>Selection (bg):</source>
        <translation>선택 영역 (배경):</translation>
    </message>
    <message>
        <source>Selection (font):</source>
        <translation>선택 영역 (글꼴):</translation>
    </message>
    <message>
        <source>Disabled Field (bg):</source>
        <translation>사용할 수 없는 필드 (배경):</translation>
    </message>
    <message>
        <source>Drag Bar (font):</source>
        <translation>끌기 막대 (글꼴):</translation>
    </message>
    <message>
        <source>Notepad Tab Colors</source>
        <translation>메모장 탭 색</translation>
    </message>
    <message>
        <source>Color 1:</source>
        <translation>색 1:</translation>
    </message>
    <message>
        <source>Color 2:</source>
        <translation>색 2:</translation>
    </message>
    <message>
        <source>Color 3:</source>
        <translation>색 3:</translation>
    </message>
    <message>
        <source>Color 4:</source>
        <translation>색 4:</translation>
    </message>
    <message>
        <source>Background (bg):</source>
        <translation>배경 (배경):</translation>
    </message>
    <message>
        <source>Day View (bg):</source>
        <translation>일 보기 (배경):</translation>
    </message>
    <message>
        <source>Tickler (bg):</source>
        <translation>할 일 (배경):</translation>
    </message>
    <message>
        <source>Week View (bg):</source>
        <translation>주 보기 (배경):</translation>
    </message>
    <message>
        <source>Month View (bg):</source>
        <translation>월 보기 (배경):</translation>
    </message>
    <message>
        <source>Today (bg):</source>
        <translation>오늘 (배경):</translation>
    </message>
    <message>
        <source>Selected Day (bg):</source>
        <translation>선택한 날 (배경):</translation>
    </message>
    <message>
        <source>Days with Items (bg):</source>
        <translation>항목이 있는 날 (배경):</translation>
    </message>
    <message>
        <source>Out-of-month (bg):</source>
        <translation>다른 달의 날 (배경):</translation>
    </message>
    <message>
        <source>Weekend (bg):</source>
        <translation>주말 (배경):</translation>
    </message>
    <message>
        <source>Weekend (font):</source>
        <translation>주말 (글꼴):</translation>
    </message>
    <message>
        <source>Holiday (font):</source>
        <translation>공휴일 (글꼴):</translation>
    </message>
    <message>
        <source>Current Time Marker (font):</source>
        <translation>현재 시간 표시 (글꼴):</translation>
    </message>
    <message>
        <source>Busy Bar (font):</source>
        <translation>일정 막대 (글꼴):</translation>
    </message>
    <message>
        <source>On-the-Hour Line (font):</source>
        <translation>정각 선 (글꼴):</translation>
    </message>
    <message>
        <source>Half-Hour Line (font):</source>
        <translation>30분 선 (글꼴):</translation>
    </message>
    <message>
        <source>Untimed Appointment (font):</source>
        <translation>시간 없는 약속 (글꼴):</translation>
    </message>
    <message>
        <source>Hebrew Calendar (font):</source>
        <translation>유대력 (글꼴):</translation>
    </message>
    <message>
        <source>Islamic Calendar (font):</source>
        <translation>이슬람력 (글꼴):</translation>
    </message>
    <message>
        <source>Japanese Calendar (font):</source>
        <translation>일본 연호력 (글꼴):</translation>
    </message>
    <message>
        <source>Month Sidebar Bar (font):</source>
        <translation>월 사이드바 막대 (글꼴):</translation>
    </message>
    <message>
        <source>PhoneBook (bg):</source>
        <translation>전화번호부 (배경):</translation>
    </message>
    <message>
        <source>PhoneBook Card (bg):</source>
        <translation>전화번호부 카드 (배경):</translation>
    </message>
    <message>
        <source>Outline / Grid</source>
        <translation>개요 / 눈금</translation>
    </message>
    <message>
        <source>Outline (bg):</source>
        <translation>개요 (배경):</translation>
    </message>
    <message>
        <source>Folder Tree (bg):</source>
        <translation>폴더 트리 (배경):</translation>
    </message>
    <message>
        <source>List Alternate Row (bg):</source>
        <translation>목록 교대 행 (배경):</translation>
    </message>
    <message>
        <source>Alert Icon (font):</source>
        <translation>경고 아이콘 (글꼴):</translation>
    </message>
    <message>
        <source>Marked Item Dot (font):</source>
        <translation>표시한 항목 점 (글꼴):</translation>
    </message>
    <message>
        <source>Label Separator (font):</source>
        <translation>번호 구분 기호 (글꼴):</translation>
    </message>
    <message>
        <source>&lt;b&gt;Background&lt;/b&gt;</source>
        <translation>&lt;b&gt;배경&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Foreground&lt;/b&gt;</source>
        <translation>&lt;b&gt;전경&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Reset All to Defaults</source>
        <translation>모두 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>색 선택</translation>
    </message>
</context>
<context>
    <name>DialogOutlineLabels</name>
    <message>
        <source>Level %1</source>
        <translation>수준 %1</translation>
    </message>
    <message>
        <source>Edit Outline Labels</source>
        <translation>개요 번호 편집</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>접두사</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>접미사</translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>글꼴 스타일</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>들여쓰기</translation>
    </message>
    <message>
        <source>Cumulative</source>
        <translation>누적</translation>
    </message>
    <message>
        <source>&lt;none&gt;</source>
        <translation>&lt;없음&gt;</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Sample item text</source>
        <translation>항목 텍스트 예시</translation>
    </message>
    <message>
        <source>Apply this row to all levels</source>
        <translation>이 행을 모든 수준에 적용</translation>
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
        <translation>(기본값)</translation>
    </message>
    <message>
        <source>1. Project Kickoff</source>
        <translation>1. 프로젝트 착수</translation>
    </message>
    <message>
        <source>1.1. Goals and success metrics</source>
        <translation>1.1. 목표와 성공 지표</translation>
    </message>
    <message>
        <source>1.1.1. Revenue target by Q4</source>
        <translation>1.1.1. 4분기까지의 매출 목표</translation>
    </message>
    <message>
        <source>1.1.1.1. Regional breakdown</source>
        <translation>1.1.1.1. 지역별 세부 내역</translation>
    </message>
    <message>
        <source>1.1.1.1.1. North America</source>
        <translation>1.1.1.1.1. 북미</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1. United States</source>
        <translation>1.1.1.1.1.1. 미국</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1. West coast</source>
        <translation>1.1.1.1.1.1.1. 서부 해안</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1. San Francisco office</source>
        <translation>1.1.1.1.1.1.1.1. 샌프란시스코 사무소</translation>
    </message>
    <message>
        <source>1.1.1.1.1.1.1.1.1. Team leads</source>
        <translation>1.1.1.1.1.1.1.1.1. 팀장</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>개요 스타일</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Level %1 Color</source>
        <translation>수준 %1 색</translation>
    </message>
</context>
<context>
    <name>DialogPageSetup</name>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>레터, 8.5 x 11 in.</translation>
    </message>
    <message>
        <source>Legal, 8.5 x 14 in.</source>
        <translation>리갈, 8.5 x 14 in.</translation>
    </message>
    <message>
        <source>Tabloid, 11 x 17 in.</source>
        <translation>타블로이드, 11 x 17 in.</translation>
    </message>
    <message>
        <source>Ledger, 17 x 11 in.</source>
        <translation>레저, 17 x 11 in.</translation>
    </message>
    <message>
        <source>Statement, 5.5 x 8.5 in.</source>
        <translation>스테이트먼트, 5.5 x 8.5 in.</translation>
    </message>
    <message>
        <source>Executive, 7.25 x 10.5 in.</source>
        <translation>이그제큐티브, 7.25 x 10.5 in.</translation>
    </message>
    <message>
        <source>Half Letter, 5.5 x 8.5 in.</source>
        <translation>하프 레터, 5.5 x 8.5 in.</translation>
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
        <translation>봉투 #10, 4.125 x 9.5 in.</translation>
    </message>
    <message>
        <source>Envelope #9, 3.875 x 8.875 in.</source>
        <translation>봉투 #9, 3.875 x 8.875 in.</translation>
    </message>
    <message>
        <source>Envelope DL, 110 x 220 mm</source>
        <translation>봉투 DL, 110 x 220 mm</translation>
    </message>
    <message>
        <source>Envelope C5, 162 x 229 mm</source>
        <translation>봉투 C5, 162 x 229 mm</translation>
    </message>
    <message>
        <source>Envelope Monarch, 3.875 x 7.5 in.</source>
        <translation>봉투 Monarch, 3.875 x 7.5 in.</translation>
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
        <translation>폴리오, 8.5 x 13 in.</translation>
    </message>
    <message>
        <source>Quarto, 8 x 10 in.</source>
        <translation>쿼토, 8 x 10 in.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>1 x 1 (Full page)</source>
        <translation>1 x 1 (전체 페이지)</translation>
    </message>
    <message>
        <source>2 x 1 (2-up)</source>
        <translation>2 x 1 (2면)</translation>
    </message>
    <message>
        <source>Avery 5160/5260 (1x2⅝&quot;, 30/sht)</source>
        <translation>Avery 5160/5260 (1x2⅝", 장당 30개)</translation>
    </message>
    <message>
        <source>Avery 5161/5261 (1x4&quot;, 20/sht)</source>
        <translation>Avery 5161/5261 (1x4", 장당 20개)</translation>
    </message>
    <message>
        <source>Avery 5162/5262 (1⅓x4&quot;, 14/sht)</source>
        <translation>Avery 5162/5262 (1⅓x4", 장당 14개)</translation>
    </message>
    <message>
        <source>Avery 5163 Shipping (2x4&quot;, 10/sht)</source>
        <translation>Avery 5163 배송용 (2x4", 장당 10개)</translation>
    </message>
    <message>
        <source>Avery 5164 Shipping (3⅓x4&quot;, 6/sht)</source>
        <translation>Avery 5164 배송용 (3⅓x4", 장당 6개)</translation>
    </message>
    <message>
        <source>Avery 5267 Return (½x1¾&quot;, 80/sht)</source>
        <translation>Avery 5267 반송용 (½x1¾", 장당 80개)</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Edit Settings For</source>
        <translation>설정 편집 대상</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>페이지 크기</translation>
    </message>
    <message>
        <source>Page margins</source>
        <translation>페이지 여백</translation>
    </message>
    <message>
        <source>Print areas</source>
        <translation>인쇄 영역</translation>
    </message>
    <message>
        <source>Envelope address positions</source>
        <translation>봉투 주소 위치</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>용지</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Enable envelope addresses</source>
        <translation>봉투 주소 사용</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>너비:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>높이:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>방향:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>위쪽:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>왼쪽:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>오른쪽:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>아래쪽:</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>미리 설정:</translation>
    </message>
    <message>
        <source># Across:</source>
        <translation>가로 개수:</translation>
    </message>
    <message>
        <source># Down:</source>
        <translation>세로 개수:</translation>
    </message>
    <message>
        <source>Col. spacing:</source>
        <translation>열 간격:</translation>
    </message>
    <message>
        <source>Row spacing:</source>
        <translation>행 간격:</translation>
    </message>
    <message>
        <source>Return Address:</source>
        <translation>보내는 사람 주소:</translation>
    </message>
    <message>
        <source>    Offset from left:</source>
        <translation>    왼쪽에서의 거리:</translation>
    </message>
    <message>
        <source>    Offset from top:</source>
        <translation>    위쪽에서의 거리:</translation>
    </message>
    <message>
        <source>Mailing Address:</source>
        <translation>받는 사람 주소:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Width: %1 in    Height: %2 in</source>
        <translation>너비: %1 in    높이: %2 in</translation>
    </message>
    <message>
        <source>Paper width and height must be greater than zero.</source>
        <translation>용지 너비와 높이는 0보다 커야 합니다.</translation>
    </message>
    <message>
        <source>Margins cannot be negative.</source>
        <translation>여백은 음수일 수 없습니다.</translation>
    </message>
    <message>
        <source>Left + right margins must be less than the paper width.</source>
        <translation>왼쪽과 오른쪽 여백의 합은 용지 너비보다 작아야 합니다.</translation>
    </message>
    <message>
        <source>Top + bottom margins must be less than the paper height.</source>
        <translation>위쪽과 아래쪽 여백의 합은 용지 높이보다 작아야 합니다.</translation>
    </message>
    <message>
        <source>Label spacing cannot be negative.</source>
        <translation>레이블 간격은 음수일 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter a name for the page setup.</source>
        <translation>페이지 설정의 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>No printer. Please set up a printer prior to printing a test page.</source>
        <translation>프린터가 없습니다. 테스트 페이지를 인쇄하기 전에 프린터를 설정하십시오.</translation>
    </message>
    <message>
        <source>Test page sent to %1.</source>
        <translation>테스트 페이지를 %1(으)로 보냈습니다.</translation>
    </message>
    <message>
        <source>Could not print the test page on %1.</source>
        <translation>%1에서 테스트 페이지를 인쇄할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DialogPasteSpecial</name>
    <message>
        <source>Normal Paste</source>
        <translation>일반 붙여넣기</translation>
    </message>
    <message>
        <source>As Single Item Block</source>
        <translation>단일 항목 블록으로</translation>
    </message>
    <message>
        <source>With Column Values (TSV)</source>
        <translation>열 값과 함께 (TSV)</translation>
    </message>
    <message>
        <source>RTF Text</source>
        <translation>RTF 텍스트</translation>
    </message>
    <message>
        <source>RTF Text with Outline</source>
        <translation>개요가 있는 RTF 텍스트</translation>
    </message>
    <message>
        <source>Markdown Text</source>
        <translation>Markdown 텍스트</translation>
    </message>
    <message>
        <source>Markdown Text with Outline</source>
        <translation>개요가 있는 Markdown 텍스트</translation>
    </message>
    <message>
        <source>OPML Outline</source>
        <translation>OPML 개요</translation>
    </message>
    <message>
        <source>OPML with Hierarchy</source>
        <translation>계층이 있는 OPML</translation>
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
        <translation>일반 텍스트</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>선택하여 붙여넣기</translation>
    </message>
    <message>
        <source>Paste as:</source>
        <translation>붙여 넣을 형식:</translation>
    </message>
    <message>
        <source>Available formats: %1</source>
        <translation>사용 가능한 형식: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogPhoneDial</name>
    <message>
        <source>Dial / Send — %1</source>
        <translation>전화 걸기 / 보내기 — %1</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>번호:</translation>
    </message>
    <message>
        <source>Dial (tel://)</source>
        <translation>전화 걸기 (tel://)</translation>
    </message>
    <message>
        <source>Open default phone app via tel:// URI</source>
        <translation>tel:// URI로 기본 전화 앱 열기</translation>
    </message>
    <message>
        <source>Send SMS (sms://)</source>
        <translation>SMS 보내기 (sms://)</translation>
    </message>
    <message>
        <source>Open default SMS app via sms:// URI</source>
        <translation>sms:// URI로 기본 SMS 앱 열기</translation>
    </message>
    <message>
        <source>Send via Twilio...</source>
        <translation>Twilio로 보내기...</translation>
    </message>
    <message>
        <source>Send SMS via Twilio API (requires config)</source>
        <translation>Twilio API로 SMS 보내기 (설정 필요)</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>클립보드에 복사</translation>
    </message>
    <message>
        <source>Copy number to clipboard</source>
        <translation>번호를 클립보드에 복사</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Twilio SMS</source>
        <translation>Twilio SMS</translation>
    </message>
    <message>
        <source>Message to %1 (%2):</source>
        <translation>%1 (%2)에게 보낼 메시지:</translation>
    </message>
    <message>
        <source>Twilio SMS requires API keys — configure in Tools &gt; Options &gt; Online APIs</source>
        <translation>Twilio SMS에는 API 키가 필요합니다 — 도구 &gt; 옵션 &gt; 온라인 서비스에서 설정하십시오</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>복사함: %1</translation>
    </message>
</context>
<context>
    <name>DialogPhoneTimeLog</name>
    <message>
        <source>Phone / Time Log</source>
        <translation>통화 / 시간 기록</translation>
    </message>
    <message>
        <source>Show Phone / Time Log Entries</source>
        <translation>통화 / 시간 기록 항목 표시</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogPopupPicker</name>
    <message>
        <source>Select Value</source>
        <translation>값 선택</translation>
    </message>
</context>
<context>
    <name>DialogPrint</name>
    <message>
        <source>Print Notepad</source>
        <translation>메모장 인쇄</translation>
    </message>
    <message>
        <source>Print Calendar View</source>
        <translation>달력 보기 인쇄</translation>
    </message>
    <message>
        <source>Print PhoneBook View</source>
        <translation>전화번호부 보기 인쇄</translation>
    </message>
    <message>
        <source>&lt;no printers available&gt;</source>
        <translation>&lt;사용 가능한 프린터 없음&gt;</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>프린터:</translation>
    </message>
    <message>
        <source>Setup...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>페이지:</translation>
    </message>
    <message>
        <source>Day at a Glance</source>
        <translation>하루 한눈에 보기</translation>
    </message>
    <message>
        <source>Week at a Glance</source>
        <translation>한 주 한눈에 보기</translation>
    </message>
    <message>
        <source>Month at a Glance</source>
        <translation>한 달 한눈에 보기</translation>
    </message>
    <message>
        <source>Year at a Glance</source>
        <translation>한 해 한눈에 보기</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <source>Header/Footer...</source>
        <translation>머리글/바닥글...</translation>
    </message>
    <message>
        <source>Font...</source>
        <translation>글꼴...</translation>
    </message>
    <message>
        <source>Notes/Columns...</source>
        <translation>메모/열...</translation>
    </message>
    <message>
        <source>2-Sided</source>
        <translation>양면</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>역순</translation>
    </message>
    <message>
        <source>Multi-Copy</source>
        <translation>여러 부</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>부수:</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>미리 보기(&amp;V)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>인쇄(&amp;P)...</translation>
    </message>
    <message>
        <source>Export &amp;PDF...</source>
        <translation>PDF 내보내기(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Date Range</source>
        <translation>날짜 범위</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>구역</translation>
    </message>
    <message>
        <source>Appointments &amp;&amp; Ticklers</source>
        <translation>약속과 할 일</translation>
    </message>
    <message>
        <source>Appointments</source>
        <translation>약속</translation>
    </message>
    <message>
        <source>Ticklers</source>
        <translation>할 일</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Print Group Calendar In Summary</source>
        <translation>그룹 달력을 요약으로 인쇄</translation>
    </message>
    <message>
        <source>Range:</source>
        <translation>범위:</translation>
    </message>
    <message>
        <source>Print All Items</source>
        <translation>모든 항목 인쇄</translation>
    </message>
    <message>
        <source>Print Selected Items &amp;&amp; Subs Only</source>
        <translation>선택한 항목과 하위 항목만 인쇄</translation>
    </message>
    <message>
        <source>Item Options:</source>
        <translation>항목 옵션:</translation>
    </message>
    <message>
        <source>Print Items Only to Level:</source>
        <translation>인쇄할 항목 수준:</translation>
    </message>
    <message>
        <source>Skip Hidden Sub Items</source>
        <translation>숨긴 하위 항목 건너뛰기</translation>
    </message>
    <message>
        <source>Print Item Icons</source>
        <translation>항목 아이콘 인쇄</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>열:</translation>
    </message>
    <message>
        <source>Print Columns</source>
        <translation>열 인쇄</translation>
    </message>
    <message>
        <source>Skip Minimized Columns</source>
        <translation>최소화한 열 건너뛰기</translation>
    </message>
    <message>
        <source>Custom Columns:</source>
        <translation>사용자 지정 열:</translation>
    </message>
    <message>
        <source>Columns...</source>
        <translation>열...</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>범위</translation>
    </message>
    <message>
        <source>Entire PhoneBook</source>
        <translation>전화번호부 전체</translation>
    </message>
    <message>
        <source>All Items Currently In This View</source>
        <translation>현재 이 보기의 모든 항목</translation>
    </message>
    <message>
        <source>Selected Items Only</source>
        <translation>선택한 항목만</translation>
    </message>
    <message>
        <source>View&apos;s Sort</source>
        <translation>보기의 정렬 순서</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Zip Code</source>
        <translation>우편번호</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>정렬:</translation>
    </message>
    <message>
        <source>One Name Per Print Area</source>
        <translation>인쇄 영역마다 이름 하나</translation>
    </message>
    <message>
        <source>Names and Addresses Only</source>
        <translation>이름과 주소만</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>모든 필드</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>사용자 지정...</translation>
    </message>
    <message>
        <source>Style:</source>
        <translation>스타일:</translation>
    </message>
    <message>
        <source>Address Printing</source>
        <translation>주소 인쇄</translation>
    </message>
    <message>
        <source>New page at start of each letter</source>
        <translation>첫 글자마다 새 페이지</translation>
    </message>
    <message>
        <source>Switch &quot;Lastname, Firstname&quot; to &quot;Firstname Lastname&quot;</source>
        <translation>"성, 이름"을 "이름 성"으로 바꾸기</translation>
    </message>
    <message>
        <source>Print both Home and Business addresses</source>
        <translation>집 주소와 직장 주소 모두 인쇄</translation>
    </message>
    <message>
        <source>Print Outline Notes</source>
        <translation>개요 메모 인쇄</translation>
    </message>
    <message>
        <source>Manage Custom Labels...</source>
        <translation>사용자 지정 레이블 관리...</translation>
    </message>
    <message>
        <source>Return Address...</source>
        <translation>보내는 사람 주소...</translation>
    </message>
    <message>
        <source>Letter, 8.5 x 11 in.</source>
        <translation>레터, 8.5 x 11 in.</translation>
    </message>
    <message>
        <source>Could not save the print settings to %1.</source>
        <translation>인쇄 설정을 %1에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Custom Label Settings</source>
        <translation>사용자 지정 레이블 설정</translation>
    </message>
    <message>
        <source>Label Width (mm):</source>
        <translation>레이블 너비 (mm):</translation>
    </message>
    <message>
        <source>Label Height (mm):</source>
        <translation>레이블 높이 (mm):</translation>
    </message>
    <message>
        <source>Select Columns to Print</source>
        <translation>인쇄할 열 선택</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>보내는 사람 주소</translation>
    </message>
    <message>
        <source>Return address (for envelope/label printing):</source>
        <translation>보내는 사람 주소 (봉투/레이블 인쇄용):</translation>
    </message>
</context>
<context>
    <name>DialogQueryByForm</name>
    <message>
        <source>Query By Form</source>
        <translation>양식으로 조회</translation>
    </message>
    <message>
        <source>Search every field for...</source>
        <translation>모든 필드에서 검색...</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>검색(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&amp;Every Field</source>
        <translation>모든 필드(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;ny Field</source>
        <translation>아무 필드(&amp;N)</translation>
    </message>
    <message>
        <source>Must Match:</source>
        <translation>일치 조건:</translation>
    </message>
    <message>
        <source>&amp;Begins With</source>
        <translation>다음으로 시작(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Contains</source>
        <translation>포함(&amp;C)</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>&amp;First Name</source>
        <translation>이름(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>메모(&amp;N)</translation>
    </message>
    <message>
        <source>Last name and...</source>
        <translation>성과...</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>이름 (성, 이름)</translation>
    </message>
</context>
<context>
    <name>DialogRecover</name>
    <message>
        <source>Recover Database</source>
        <translation>데이터베이스 복구</translation>
    </message>
    <message>
        <source>This process will recover data from a Larkspan file that has been damaged. It will not be possible to recover all the data.</source>
        <translation>이 작업은 손상된 Larkspan 파일에서 데이터를 복구합니다. 모든 데이터를 복구할 수는 없습니다.</translation>
    </message>
    <message>
        <source>Recover contents of an actively open file</source>
        <translation>현재 열려 있는 파일의 내용 복구</translation>
    </message>
    <message>
        <source>Recover contents of a file on disk</source>
        <translation>디스크에 있는 파일의 내용 복구</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>복구(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Dump to &amp;CSV...</source>
        <translation>CSV로 덤프(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>DialogRecurrence</name>
    <message>
        <source>Repeats on the %1 %2 of each month</source>
        <translation>매월 %1 %2에 반복</translation>
    </message>
    <message>
        <source>Recurrence Pattern</source>
        <translation>반복 패턴</translation>
    </message>
    <message>
        <source>Recurrence Type</source>
        <translation>반복 종류</translation>
    </message>
    <message>
        <source>&amp;None (one-time)</source>
        <translation>없음 (한 번만)(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Daily</source>
        <translation>매일(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Weekly</source>
        <translation>매주(&amp;W)</translation>
    </message>
    <message>
        <source>Monthly (by &amp;date)</source>
        <translation>매월 (날짜 기준)(&amp;D)</translation>
    </message>
    <message>
        <source>Monthly (by wee&amp;kday)</source>
        <translation>매월 (요일 기준)(&amp;K)</translation>
    </message>
    <message>
        <source>Monthly (&amp;business day)</source>
        <translation>매월 (영업일)(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Yearly</source>
        <translation>매년(&amp;Y)</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>day(s)</source>
        <translation>일마다</translation>
    </message>
    <message>
        <source>Range of Recurrence</source>
        <translation>반복 범위</translation>
    </message>
    <message>
        <source>No e&amp;nd date</source>
        <translation>종료 날짜 없음(&amp;N)</translation>
    </message>
    <message>
        <source>End &amp;by:</source>
        <translation>종료 날짜(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>week(s)</source>
        <translation>주마다</translation>
    </message>
    <message>
        <source>month(s)</source>
        <translation>개월마다</translation>
    </message>
    <message>
        <source>year(s)</source>
        <translation>년마다</translation>
    </message>
    <message>
        <source>Choose at least one day of the week.</source>
        <translation>요일을 하나 이상 선택하십시오.</translation>
    </message>
    <message>
        <source>The recurrence must end after the first appointment.</source>
        <translation>반복은 첫 약속 이후에 끝나야 합니다.</translation>
    </message>
</context>
<context>
    <name>DialogRelPicker</name>
    <message>
        <source>Select Item</source>
        <translation>항목 선택</translation>
    </message>
    <message>
        <source>Select Items</source>
        <translation>항목 선택</translation>
    </message>
    <message>
        <source>Select Linked Items</source>
        <translation>연결된 항목 선택</translation>
    </message>
</context>
<context>
    <name>DialogRenameBookmark</name>
    <message>
        <source>Input &amp;name:</source>
        <translation>이름 입력(&amp;N):</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>변경(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogRenameFolder</name>
    <message>
        <source>Rename Folder</source>
        <translation>폴더 이름 바꾸기</translation>
    </message>
    <message>
        <source>Folder name:</source>
        <translation>폴더 이름:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogReviewAlarms</name>
    <message>
        <source>Review Alarms</source>
        <translation>알람 검토</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Named Alarm</source>
        <translation>이름 있는 알람</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>편집(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Go To Item</source>
        <translation>항목으로 이동(&amp;G)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>(unnamed)</source>
        <translation>(이름 없음)</translation>
    </message>
    <message>
        <source>(unknown item %1)</source>
        <translation>(알 수 없는 항목 %1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>울림</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>대기 중</translation>
    </message>
    <message>
        <source>(custom)</source>
        <translation>(사용자 지정)</translation>
    </message>
    <message>
        <source>(deleted)</source>
        <translation>(삭제됨)</translation>
    </message>
    <message>
        <source>Edit Alarm</source>
        <translation>알람 편집</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>메모:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>트리거:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Could not save the alarm.</source>
        <translation>알람을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete this alarm?</source>
        <translation>이 알람을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete %1 alarms?</source>
        <translation>알람 %1개를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>알람 삭제</translation>
    </message>
    <message>
        <source>Could not delete alarms from this file.</source>
        <translation>이 파일에서 알람을 삭제할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DialogRuleBuilder</name>
    <message>
        <source>Rule Builder</source>
        <translation>규칙 작성기</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>단계</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>작업</translation>
    </message>
    <message>
        <source>&amp;Insert...</source>
        <translation>삽입(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>위로 이동(&amp;U)</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>아래로 이동(&amp;D)</translation>
    </message>
    <message>
        <source>(select a step)</source>
        <translation>(단계를 선택하십시오)</translation>
    </message>
    <message>
        <source>Live Lua Preview</source>
        <translation>Lua 실시간 미리 보기</translation>
    </message>
    <message>
        <source>(no parameters)</source>
        <translation>(매개 변수 없음)</translation>
    </message>
    <message>
        <source>Rule Builder: %1</source>
        <translation>규칙 작성기: %1</translation>
    </message>
    <message>
        <source>The visual builder cannot show all of this script exactly. If you press OK there, the script is rewritten from its steps and the parts it cannot show change or are lost. Open it anyway?</source>
        <translation>시각적 작성기로는 이 스크립트를 정확히 모두 보여 줄 수 없습니다. 거기서 확인을 누르면 스크립트가 단계에 따라 다시 작성되고, 보여 줄 수 없는 부분은 바뀌거나 사라집니다. 그래도 여시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DialogShortcutSearch</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Search commands...</source>
        <translation>명령 검색...</translation>
    </message>
    <message>
        <source>Enter a &amp;string to search for:</source>
        <translation>검색할 문자열 입력(&amp;S):</translation>
    </message>
    <message>
        <source>Use &amp;case sensitive search</source>
        <translation>대/소문자 구분 검색(&amp;C)</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>명령</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기 키</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>범주</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>닫기(&amp;O)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>DialogShowLevels</name>
    <message>
        <source>Show Levels</source>
        <translation>수준 표시</translation>
    </message>
    <message>
        <source>For:</source>
        <translation>대상:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>선택한 항목</translation>
    </message>
    <message>
        <source>Unselected Only</source>
        <translation>선택하지 않은 항목만</translation>
    </message>
</context>
<context>
    <name>DialogShowRelatedDates</name>
    <message>
        <source>Related Dates</source>
        <translation>관련 날짜</translation>
    </message>
    <message>
        <source>Dates related to: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>관련 날짜 대상: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>추가(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>편집(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>닫기(&amp;L)</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>관련 날짜를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>The related date could not be deleted.</source>
        <translation>관련 날짜를 삭제할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DialogSortItems</name>
    <message>
        <source>Sort Items</source>
        <translation>항목 정렬</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>정렬:</translation>
    </message>
    <message>
        <source>&amp;Entire view</source>
        <translation>보기 전체(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Sub-items of selected items or folders</source>
        <translation>선택한 항목이나 폴더의 하위 항목(&amp;S)</translation>
    </message>
    <message>
        <source>Sort key &amp;1:</source>
        <translation>정렬 키 1(&amp;1):</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>Sort key &amp;2:</source>
        <translation>정렬 키 2(&amp;2):</translation>
    </message>
    <message>
        <source>Quickly sort a column with Sort Up and Sort Down in the column shortcut menu; click the right mouse button in a column cell.</source>
        <translation>열의 바로 가기 메뉴에서 오름차순 정렬과 내림차순 정렬로 열을 빠르게 정렬할 수 있습니다. 열 셀에서 마우스 오른쪽 단추를 클릭하십시오.</translation>
    </message>
    <message>
        <source>&lt;Item Text&gt;</source>
        <translation>&lt;항목 텍스트&gt;</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(없음)</translation>
    </message>
</context>
<context>
    <name>DialogSpellCheck</name>
    <message>
        <source>Spell Check</source>
        <translation>맞춤법 검사</translation>
    </message>
    <message>
        <source>Not in dictionary:</source>
        <translation>사전에 없는 단어:</translation>
    </message>
    <message>
        <source>Suggestions:</source>
        <translation>추천 단어:</translation>
    </message>
    <message>
        <source>&amp;Change</source>
        <translation>변경(&amp;C)</translation>
    </message>
    <message>
        <source>Change &amp;All</source>
        <translation>모두 변경(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>무시(&amp;I)</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>모두 무시(&amp;G)</translation>
    </message>
    <message>
        <source>A&amp;dd to Dictionary</source>
        <translation>사전에 추가(&amp;D)</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>닫기(&amp;O)</translation>
    </message>
    <message>
        <source>Word %1 of %2</source>
        <translation>단어 %1/%2</translation>
    </message>
    <message>
        <source>Spell check complete — no misspelt words found in %1 items.</source>
        <translation>맞춤법 검사 완료 — 항목 %1개에서 틀린 단어를 찾지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>DialogStringInput</name>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogTemplates</name>
    <message>
        <source>Templates</source>
        <translation>서식 파일</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Templates are stored in: &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;</source>
        <translation>서식 파일 저장 위치: &lt;a href="%1"&gt;%2&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The starter templates could not be written here; the folder was left as it was.
%1</source>
        <translation>기본 서식 파일을 여기에 쓸 수 없습니다. 폴더는 그대로입니다.
%1</translation>
    </message>
    <message>
        <source>&amp;New From Template</source>
        <translation>서식 파일로 새로 만들기(&amp;N)</translation>
    </message>
    <message>
        <source>Copy selected template to a new file and open it</source>
        <translation>선택한 서식 파일을 새 파일로 복사하여 열기</translation>
    </message>
    <message>
        <source>&amp;Open Template</source>
        <translation>서식 파일 열기(&amp;O)</translation>
    </message>
    <message>
        <source>Open the template file directly for editing</source>
        <translation>서식 파일을 직접 열어 편집</translation>
    </message>
    <message>
        <source>&amp;Save Current As Template</source>
        <translation>현재 파일을 서식 파일로 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save the current file as a template</source>
        <translation>현재 파일을 서식 파일로 저장</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>%1
Size: %2 KB
Modified: %3</source>
        <translation>%1
크기: %2 KB
수정한 날짜: %3</translation>
    </message>
    <message>
        <source>(No templates found — copy .lkb files here)</source>
        <translation>(서식 파일 없음 — 여기에 .lkb 파일을 복사하십시오)</translation>
    </message>
    <message>
        <source>Create New File From Template</source>
        <translation>서식 파일로 새 파일 만들기</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>해당 경로의 파일이 이미 열려 있습니다</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Failed to copy template.</source>
        <translation>서식 파일을 복사하지 못했습니다.</translation>
    </message>
    <message>
        <source>Save As Template</source>
        <translation>서식 파일로 저장</translation>
    </message>
    <message>
        <source>Failed to save template.</source>
        <translation>서식 파일을 저장하지 못했습니다.</translation>
    </message>
    <message>
        <source>Template saved: %1</source>
        <translation>서식 파일을 저장했습니다: %1</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>서식 파일 삭제</translation>
    </message>
    <message>
        <source>Delete template &quot;%1&quot;?</source>
        <translation>서식 파일 "%1"을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>DialogTestDatabase</name>
    <message>
        <source>Running integrity check...</source>
        <translation>무결성 검사 실행 중...</translation>
    </message>
    <message>
        <source>Running foreign key check...</source>
        <translation>외래 키 검사 실행 중...</translation>
    </message>
    <message>
        <source>  FK violation: %1 rowid %2 -&gt; %3</source>
        <translation>  외래 키 위반: %1 rowid %2 -&gt; %3</translation>
    </message>
    <message>
        <source>  No foreign key violations.</source>
        <translation>  외래 키 위반이 없습니다.</translation>
    </message>
    <message>
        <source>Table summary:</source>
        <translation>테이블 요약:</translation>
    </message>
    <message>
        <source>File size: %1 KB</source>
        <translation>파일 크기: %1 KB</translation>
    </message>
    <message>
        <source>Tables: %1, Indexes: %2</source>
        <translation>테이블: %1, 인덱스: %2</translation>
    </message>
    <message>
        <source>Database is healthy.</source>
        <translation>데이터베이스가 정상입니다.</translation>
    </message>
    <message>
        <source>Database has issues -- see above.</source>
        <translation>데이터베이스에 문제가 있습니다 -- 위 내용을 참조하십시오.</translation>
    </message>
    <message>
        <source>Test Database</source>
        <translation>데이터베이스 검사</translation>
    </message>
    <message>
        <source>Test Results</source>
        <translation>검사 결과</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Run Tests</source>
        <translation>검사 실행(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogTimeExpenses</name>
    <message>
        <source>Calculate Time and Expense Billing</source>
        <translation>시간 및 경비 청구 계산</translation>
    </message>
    <message>
        <source>Calculate expense totals for:</source>
        <translation>경비 합계 계산 대상:</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>보기의 모든 항목</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>선택한 항목만</translation>
    </message>
    <message>
        <source>Items matching:</source>
        <translation>일치하는 항목:</translation>
    </message>
    <message>
        <source>Date Range:</source>
        <translation>날짜 범위:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>~</translation>
    </message>
    <message>
        <source>Billing Code:</source>
        <translation>청구 코드:</translation>
    </message>
    <message>
        <source>Expense Type:</source>
        <translation>경비 종류:</translation>
    </message>
    <message>
        <source>Default Hourly Rate: *</source>
        <translation>기본 시간당 요금: *</translation>
    </message>
    <message>
        <source>(* required — used for any item that doesn&apos;t have a rate in the view)</source>
        <translation>(* 필수 — 보기에서 요금이 없는 항목에 사용됩니다)</translation>
    </message>
    <message>
        <source>Add &quot;Totals&quot; line to view (e.g., for printing)</source>
        <translation>보기에 "합계" 줄 추가 (예: 인쇄용)</translation>
    </message>
    <message>
        <source>(You may delete this item at any time)</source>
        <translation>(이 항목은 언제든지 삭제할 수 있습니다)</translation>
    </message>
    <message>
        <source>To enter expenses you can:</source>
        <translation>경비를 입력하는 방법:</translation>
    </message>
    <message>
        <source>- Enter them directly in this view;</source>
        <translation>- 이 보기에 직접 입력합니다.</translation>
    </message>
    <message>
        <source>- Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;</source>
        <translation>- 또는 도구 메뉴의 양식으로 새 항목 추가 명령에서 "경비"을 선택합니다.</translation>
    </message>
    <message>
        <source>- Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>- 또는 통화 기록이나 약속을 선택하고 도구 메뉴의 양식으로 항목 보기 명령을 선택하여 시간당 경비를 지정합니다.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogTimeLogger</name>
    <message>
        <source>Time Logger</source>
        <translation>시간 기록기</translation>
    </message>
    <message>
        <source>Add Logged Item</source>
        <translation>기록한 항목 추가</translation>
    </message>
    <message>
        <source>below selected item</source>
        <translation>선택한 항목 아래에</translation>
    </message>
    <message>
        <source>to Time &amp;&amp; Expenses view</source>
        <translation>시간 및 경비 보기에</translation>
    </message>
    <message>
        <source>to both</source>
        <translation>둘 다</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>시작(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>시간 및 경비 청구 설정</translation>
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
        <translation>이제 Larkspan이 이 파일에 시간 및 경비 보기를 추가합니다.

경비를 입력하는 방법:

  • 이 보기에 직접 입력합니다.

  • 또는 도구 메뉴의 양식으로 새 항목 추가
     명령에서 "경비"을 선택합니다.

  • 또는 통화 기록이나 약속을 선택하고
     도구 메뉴의 양식으로 항목 보기 명령을
     선택하여 시간당 경비를 지정합니다.</translation>
    </message>
    <message>
        <source>(no item selected)</source>
        <translation>(선택한 항목 없음)</translation>
    </message>
    <message>
        <source>Timer running...</source>
        <translation>타이머 실행 중...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>완료(&amp;D)</translation>
    </message>
</context>
<context>
    <name>DialogToolbar</name>
    <message>
        <source>Toolbar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>Toolbar &amp;Rows:</source>
        <translation>도구 모음 행 수(&amp;R):</translation>
    </message>
    <message>
        <source>No Toolbar</source>
        <translation>도구 모음 없음</translation>
    </message>
    <message>
        <source>1 Row</source>
        <translation>1행</translation>
    </message>
    <message>
        <source>2 Rows</source>
        <translation>2행</translation>
    </message>
    <message>
        <source>3 Rows</source>
        <translation>3행</translation>
    </message>
    <message>
        <source>4 Rows</source>
        <translation>4행</translation>
    </message>
    <message>
        <source>&amp;View Rows:</source>
        <translation>보기 행 수(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Show large buttons with captions</source>
        <translation>캡션이 있는 큰 단추 표시(&amp;S)</translation>
    </message>
    <message>
        <source>Align Toolbar</source>
        <translation>도구 모음 맞춤</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>왼쪽(&amp;L)</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>가운데(&amp;E)</translation>
    </message>
    <message>
        <source>R&amp;ight</source>
        <translation>오른쪽(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
</context>
<context>
    <name>DialogTransparency</name>
    <message>
        <source>Window Transparency</source>
        <translation>창 투명도</translation>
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
        <translation>알파:</translation>
    </message>
</context>
<context>
    <name>DialogUsage</name>
    <message>
        <source>Usage</source>
        <translation>사용 현황</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Core Data</source>
        <translation>핵심 데이터</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Folders (total)</source>
        <translation>폴더 (합계)</translation>
    </message>
    <message>
        <source>  Checkmark</source>
        <translation>  확인 표시</translation>
    </message>
    <message>
        <source>  Date</source>
        <translation>  날짜</translation>
    </message>
    <message>
        <source>  Number</source>
        <translation>  숫자</translation>
    </message>
    <message>
        <source>  Text</source>
        <translation>  텍스트</translation>
    </message>
    <message>
        <source>  Pop-Up</source>
        <translation>  팝업</translation>
    </message>
    <message>
        <source>  Lookup</source>
        <translation>  조회</translation>
    </message>
    <message>
        <source>Item-Folder Values</source>
        <translation>항목-폴더 값</translation>
    </message>
    <message>
        <source>Folder-Item Memberships</source>
        <translation>폴더-항목 소속</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Notepads</source>
        <translation>메모장</translation>
    </message>
    <message>
        <source>Notepad Columns</source>
        <translation>메모장 열</translation>
    </message>
    <message>
        <source>Notepad Folders</source>
        <translation>메모장 폴더</translation>
    </message>
    <message>
        <source>TLI Items</source>
        <translation>최상위 항목</translation>
    </message>
    <message>
        <source>Pop-Up Choices</source>
        <translation>팝업 선택 항목</translation>
    </message>
    <message>
        <source>Pop-Up Folders</source>
        <translation>팝업 폴더</translation>
    </message>
    <message>
        <source>Total Choices</source>
        <translation>선택 항목 합계</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>서식</translation>
    </message>
    <message>
        <source>Format Runs</source>
        <translation>서식 구간</translation>
    </message>
    <message>
        <source>Touch-Ups</source>
        <translation>빠른 서식</translation>
    </message>
    <message>
        <source>Outline Label Sets</source>
        <translation>개요 번호 체계</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>개요 번호</translation>
    </message>
    <message>
        <source>Filters &amp; Rules</source>
        <translation>필터와 규칙</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter Conditions</source>
        <translation>필터 조건</translation>
    </message>
    <message>
        <source>Folder Rules</source>
        <translation>폴더 규칙</translation>
    </message>
    <message>
        <source>Global Rules</source>
        <translation>전역 규칙</translation>
    </message>
    <message>
        <source>Alarms &amp; Forms</source>
        <translation>알람과 양식</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>이름 있는 알람</translation>
    </message>
    <message>
        <source>Item Alarms</source>
        <translation>항목 알람</translation>
    </message>
    <message>
        <source>Phone Forms</source>
        <translation>전화 양식</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>Bookmarks</source>
        <translation>책갈피</translation>
    </message>
    <message>
        <source>Item Dependencies</source>
        <translation>항목 종속성</translation>
    </message>
    <message>
        <source>File Properties</source>
        <translation>파일 속성</translation>
    </message>
</context>
<context>
    <name>EcoImportLoader</name>
    <message>
        <source>No document</source>
        <translation>문서 없음</translation>
    </message>
    <message>
        <source>The import was cancelled.</source>
        <translation>가져오기가 취소되었습니다.</translation>
    </message>
    <message>
        <source>Could not persist imported alarms</source>
        <translation>가져온 알람을 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Could not write the imported data: %1</source>
        <translation>가져온 데이터를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Folder &quot;%1&quot; is number %2 in the Ecco file, a number Larkspan documents keep for themselves; it was imported as folder %3, with its values and everything that names it.</source>
        <translation>폴더 "%1"은(는) Ecco 파일에서 %2번인데, 이 번호는 Larkspan 문서가 자체적으로 쓰는 번호입니다. 그 값과 이를 참조하는 모든 것과 함께 폴더 %3(으)로 가져왔습니다.</translation>
    </message>
    <message>
        <source>Imported alarm %1</source>
        <translation>알람 %1을(를) 가져왔습니다</translation>
    </message>
    <message>
        <source>Item %1 references missing alarm %2; reference retained</source>
        <translation>항목 %1이(가) 없는 알람 %2을(를) 참조합니다. 참조는 유지했습니다</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has no valid event time; reference retained</source>
        <translation>항목 %1의 알람 %2에 올바른 일정 시간이 없습니다. 참조는 유지했습니다</translation>
    </message>
    <message>
        <source>Item %1 alarm %2 has an invalid other-days time</source>
        <translation>항목 %1의 알람 %2에 다른 날 시간이 잘못되어 있습니다</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2.</source>
        <translation>필터 "%1": %2.</translation>
    </message>
    <message>
        <source>Filter &quot;%1&quot;: %2 condition(s) use a comparison value that cannot be represented (a date relative to today, or a numeric value); the value was left blank and needs to be re-entered.</source>
        <translation>필터 "%1": 조건 %2개가 표현할 수 없는 비교 값 (오늘 기준 상대 날짜나 숫자 값)을 사용합니다. 값을 비워 두었으니 다시 입력해야 합니다.</translation>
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
        <translation>열린 문서가 없습니다.</translation>
    </message>
    <message>
        <source>To make a new document, choose %1</source>
        <translation>새 문서를 만들려면 %1을(를) 선택하십시오</translation>
    </message>
    <message>
        <source>To begin from one of the starter templates, choose %1</source>
        <translation>기본 서식 파일로 시작하려면 %1을(를) 선택하십시오</translation>
    </message>
    <message>
        <source>To open a document you have, choose %1</source>
        <translation>가지고 있는 문서를 열려면 %1을(를) 선택하십시오</translation>
    </message>
</context>
<context>
    <name>ExportCommands</name>
    <message>
        <source>Export as Markdown</source>
        <translation>Markdown으로 내보내기</translation>
    </message>
    <message>
        <source>Markdown (*.md);;All Files (*)</source>
        <translation>Markdown (*.md);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Exported markdown to %1</source>
        <translation>Markdown을 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>Markdown export failed</source>
        <translation>Markdown 내보내기 실패</translation>
    </message>
    <message>
        <source>Export as iCalendar</source>
        <translation>iCalendar로 내보내기</translation>
    </message>
    <message>
        <source>iCalendar (*.ics);;All Files (*)</source>
        <translation>iCalendar (*.ics);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Exported calendar to %1</source>
        <translation>달력을 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>iCalendar export failed</source>
        <translation>iCalendar 내보내기 실패</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>선택한 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>내보내기 오류</translation>
    </message>
    <message>
        <source>Cannot open file for writing:
%1</source>
        <translation>쓰기용으로 파일을 열 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1

An earlier file of that name is left as it was.</source>
        <translation>파일에 쓸 수 없습니다:
%1

같은 이름의 기존 파일은 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>Exported %1 items to %2</source>
        <translation>항목 %1개를 %2(으)로 내보냈습니다</translation>
    </message>
</context>
<context>
    <name>FilterLine</name>
    <message>
        <source>Contains</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Does Not Contain</source>
        <translation>포함 안 함</translation>
    </message>
    <message>
        <source>Begins With</source>
        <translation>다음으로 시작</translation>
    </message>
    <message>
        <source>Equals</source>
        <translation>같음</translation>
    </message>
    <message>
        <source>Not Equal</source>
        <translation>같지 않음</translation>
    </message>
    <message>
        <source>Is Empty</source>
        <translation>비어 있음</translation>
    </message>
    <message>
        <source>Is Not Empty</source>
        <translation>비어 있지 않음</translation>
    </message>
    <message>
        <source>Greater Than</source>
        <translation>보다 큼</translation>
    </message>
    <message>
        <source>Less Than</source>
        <translation>보다 작음</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>항목 텍스트</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(알 수 없음)</translation>
    </message>
    <message>
        <source>or </source>
        <translation>또는 </translation>
    </message>
    <message>
        <source>and </source>
        <translation>그리고 </translation>
    </message>
</context>
<context>
    <name>FormatCodes</name>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>General (%.7G)</source>
        <translation>일반 (%.7G)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>정수</translation>
    </message>
    <message>
        <source>2 decimals</source>
        <translation>소수 2자리</translation>
    </message>
    <message>
        <source>4 decimals</source>
        <translation>소수 4자리</translation>
    </message>
    <message>
        <source>Thousands, integer</source>
        <translation>천 단위 구분, 정수</translation>
    </message>
    <message>
        <source>Thousands, 2 dec</source>
        <translation>천 단위 구분, 소수 2자리</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>Currency, integer</source>
        <translation>통화, 정수</translation>
    </message>
    <message>
        <source>Percent, 1 dec</source>
        <translation>백분율, 소수 1자리</translation>
    </message>
    <message>
        <source>Percent, 2 dec</source>
        <translation>백분율, 소수 2자리</translation>
    </message>
    <message>
        <source>Scientific</source>
        <translation>지수</translation>
    </message>
    <message>
        <source>Accounting (neg parens)</source>
        <translation>회계 (음수는 괄호)</translation>
    </message>
    <message>
        <source>Accounting, integer</source>
        <translation>회계, 정수</translation>
    </message>
</context>
<context>
    <name>GoogleCalendarClient</name>
    <message>
        <source>Google OAuth Client ID is empty.</source>
        <translation>Google OAuth 클라이언트 ID가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Google sent more than %1 pages of calendars; the list was not used.</source>
        <translation>Google이 %1페이지가 넘는 달력을 보냈습니다. 목록을 사용하지 않았습니다.</translation>
    </message>
    <message>
        <source>Google Calendar sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Google 캘린더가 %1페이지가 넘는 일정을 보냈습니다 (지금까지 %2개). 아무것도 가져오지 않았습니다. 날짜 범위를 더 짧게 선택하십시오.</translation>
    </message>
    <message>
        <source>Google Calendar sent the same page of events twice; nothing was taken.</source>
        <translation>Google 캘린더가 같은 일정 페이지를 두 번 보냈습니다. 아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Google did not return an event id.</source>
        <translation>Google이 일정 ID를 반환하지 않았습니다.</translation>
    </message>
    <message>
        <source>(No date)</source>
        <translation>(날짜 없음)</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(제목 없음)</translation>
    </message>
</context>
<context>
    <name>ICloudCalDavClient</name>
    <message>
        <source>Apple ID is empty.</source>
        <translation>Apple ID가 비어 있습니다.</translation>
    </message>
    <message>
        <source>iCloud app-specific password is empty.</source>
        <translation>iCloud 앱 암호가 비어 있습니다.</translation>
    </message>
    <message>
        <source>iCloud CalDAV server URL is invalid.</source>
        <translation>iCloud CalDAV 서버 URL이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>iCloud CalDAV request timed out.</source>
        <translation>iCloud CalDAV 요청 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>iCloud refused the login. Check the Apple ID and use an app-specific password (made at appleid.apple.com), not the account password.</source>
        <translation>iCloud가 로그인을 거부했습니다. Apple ID를 확인하고, 계정 암호가 아닌 앱 암호 (appleid.apple.com에서 만든 암호)를 사용하십시오.</translation>
    </message>
    <message>
        <source>The server did not answer as a CalDAV server (HTTP %1).</source>
        <translation>서버가 CalDAV 서버로 응답하지 않았습니다 (HTTP %1).</translation>
    </message>
</context>
<context>
    <name>KwButtonsBar</name>
    <message>
        <source>All</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>KwCalendar</name>
    <message>
        <source>Select country for holiday display</source>
        <translation>공휴일을 표시할 국가 선택</translation>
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
        <translation>%1번째 날, %2%3 남음 (%4%)</translation>
    </message>
    <message>
        <source>day</source>
        <translation>일</translation>
    </message>
    <message>
        <source>days</source>
        <translation>일</translation>
    </message>
    <message>
        <source>%1 week, %2 %3 left</source>
        <translation>%1번째 주, %2%3 남음</translation>
    </message>
    <message>
        <source>week</source>
        <translation>주</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>주</translation>
    </message>
    <message>
        <source>%1 %2 left</source>
        <translation>%1%2 남음</translation>
    </message>
    <message>
        <source>month</source>
        <translation>개월</translation>
    </message>
    <message>
        <source>months</source>
        <translation>개월</translation>
    </message>
    <message>
        <source>Det</source>
        <translation>상세</translation>
    </message>
    <message>
        <source>Go to Today</source>
        <translation>오늘로 이동</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>오늘</translation>
    </message>
    <message>
        <source>Day View</source>
        <translation>일 보기</translation>
    </message>
    <message>
        <source>Week View</source>
        <translation>주 보기</translation>
    </message>
    <message>
        <source>Month View</source>
        <translation>월 보기</translation>
    </message>
    <message>
        <source>Year View</source>
        <translation>연 보기</translation>
    </message>
    <message>
        <source>No Sidebar</source>
        <translation>사이드바 없음</translation>
    </message>
    <message>
        <source>Three Months Busy Bar</source>
        <translation>3개월 일정 막대</translation>
    </message>
    <message>
        <source>Day Busy Bar</source>
        <translation>일 일정 막대</translation>
    </message>
    <message>
        <source>Week Busy Bar</source>
        <translation>주 일정 막대</translation>
    </message>
    <message>
        <source>Month Busy Bar</source>
        <translation>월 일정 막대</translation>
    </message>
    <message>
        <source>Detail &lt;-&gt; summary</source>
        <translation>상세 &lt;-&gt; 요약</translation>
    </message>
    <message>
        <source>Go to month</source>
        <translation>월로 이동</translation>
    </message>
    <message>
        <source>Go to day</source>
        <translation>일로 이동</translation>
    </message>
    <message>
        <source>Go to week</source>
        <translation>주로 이동</translation>
    </message>
    <message>
        <source>Go to year</source>
        <translation>연도로 이동</translation>
    </message>
    <message>
        <source>Go back a day</source>
        <translation>하루 뒤로</translation>
    </message>
    <message>
        <source>Go to next day</source>
        <translation>다음 날로</translation>
    </message>
    <message>
        <source>Go back a week</source>
        <translation>한 주 뒤로</translation>
    </message>
    <message>
        <source>Go to next week</source>
        <translation>다음 주로</translation>
    </message>
    <message>
        <source>Go back a month</source>
        <translation>한 달 뒤로</translation>
    </message>
    <message>
        <source>Go to next month</source>
        <translation>다음 달로</translation>
    </message>
    <message>
        <source>Go back a year</source>
        <translation>한 해 뒤로</translation>
    </message>
    <message>
        <source>Go to next year</source>
        <translation>다음 해로</translation>
    </message>
    <message>
        <source>Go to today</source>
        <translation>오늘로 이동</translation>
    </message>
    <message>
        <source>Three Months</source>
        <translation>3개월</translation>
    </message>
</context>
<context>
    <name>LarkCellEditor</name>
    <message>
        <source>Not a date: %1</source>
        <translation>날짜가 아님: %1</translation>
    </message>
</context>
<context>
    <name>LarkCodes</name>
    <message>
        <source>Check</source>
        <translation>확인 표시</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>숫자</translation>
    </message>
    <message>
        <source>Pop-Up</source>
        <translation>팝업</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>조회</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Multi-Select</source>
        <translation>다중 선택</translation>
    </message>
    <message>
        <source>Back-Reference</source>
        <translation>역참조</translation>
    </message>
    <message>
        <source>Linked Items</source>
        <translation>연결된 항목</translation>
    </message>
    <message>
        <source>Computed Lookup</source>
        <translation>계산 조회</translation>
    </message>
    <message>
        <source>Parent-Child</source>
        <translation>부모-자식</translation>
    </message>
    <message>
        <source>Single Lookup</source>
        <translation>단일 조회</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>%1일마다</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>매일</translation>
    </message>
    <message>
        <source>Every %1 weeks: %2</source>
        <translation>%1주마다: %2</translation>
    </message>
    <message>
        <source>Weekly: %1</source>
        <translation>매주: %1</translation>
    </message>
    <message>
        <source>Every %1 months</source>
        <translation>%1개월마다</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>매월</translation>
    </message>
    <message>
        <source>Every %1 months (by weekday)</source>
        <translation>%1개월마다 (요일 기준)</translation>
    </message>
    <message>
        <source>Monthly (by weekday)</source>
        <translation>매월 (요일 기준)</translation>
    </message>
    <message>
        <source>Every %1 months (business day)</source>
        <translation>%1개월마다 (영업일)</translation>
    </message>
    <message>
        <source>Monthly (business day)</source>
        <translation>매월 (영업일)</translation>
    </message>
    <message>
        <source>Every %1 years</source>
        <translation>%1년마다</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>매년</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>1 day before</source>
        <translation>1일 전</translation>
    </message>
    <message>
        <source>2 days before</source>
        <translation>2일 전</translation>
    </message>
    <message>
        <source>3 days before</source>
        <translation>3일 전</translation>
    </message>
    <message>
        <source>5 days before</source>
        <translation>5일 전</translation>
    </message>
    <message>
        <source>1 week before</source>
        <translation>1주 전</translation>
    </message>
    <message>
        <source>2 weeks before</source>
        <translation>2주 전</translation>
    </message>
    <message>
        <source>3 weeks before</source>
        <translation>3주 전</translation>
    </message>
    <message>
        <source>30 days before</source>
        <translation>30일 전</translation>
    </message>
    <message>
        <source>60 days before</source>
        <translation>60일 전</translation>
    </message>
    <message>
        <source>90 days before</source>
        <translation>90일 전</translation>
    </message>
    <message>
        <source>120 days before</source>
        <translation>120일 전</translation>
    </message>
    <message>
        <source>Until marked Done</source>
        <translation>완료로 표시할 때까지</translation>
    </message>
    <message>
        <source>1 day after</source>
        <translation>1일 후</translation>
    </message>
    <message>
        <source>2 days after</source>
        <translation>2일 후</translation>
    </message>
    <message>
        <source>3 days after</source>
        <translation>3일 후</translation>
    </message>
    <message>
        <source>5 days after</source>
        <translation>5일 후</translation>
    </message>
    <message>
        <source>1 week after</source>
        <translation>1주 후</translation>
    </message>
    <message>
        <source>2 weeks after</source>
        <translation>2주 후</translation>
    </message>
    <message>
        <source>3 weeks after</source>
        <translation>3주 후</translation>
    </message>
    <message>
        <source>30 days after</source>
        <translation>30일 후</translation>
    </message>
    <message>
        <source>60 days after</source>
        <translation>60일 후</translation>
    </message>
    <message>
        <source>90 days after</source>
        <translation>90일 후</translation>
    </message>
    <message>
        <source>120 days after</source>
        <translation>120일 후</translation>
    </message>
</context>
<context>
    <name>LarkDocument</name>
    <message>
        <source>The edit could not be saved: %1 was deleted or moved while it was open, so nothing more can be written to it. Use File &gt; Save As to keep the document with every change made so far.</source>
        <translation>편집 내용을 저장할 수 없습니다: %1이(가) 열려 있는 동안 삭제되거나 이동되어 더 이상 쓸 수 없습니다. 파일 &gt; 다른 이름으로 저장을 사용하여 지금까지의 모든 변경 내용과 함께 문서를 보관하십시오.</translation>
    </message>
    <message>
        <source>The edit could not be saved: the disk that holds %1 is full. The file is as it was before the edit; make room on the disk and make the edit again.</source>
        <translation>편집 내용을 저장할 수 없습니다: %1이(가) 있는 디스크가 가득 찼습니다. 파일은 편집 전 상태 그대로입니다. 디스크 공간을 확보한 다음 다시 편집하십시오.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1이(가) 다른 Larkspan에서 열려 있습니다. 그 프로그램이 열고 있는 동안에는 바꾸거나 삭제할 수 없습니다. 먼저 그곳에서 닫으십시오.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It cannot be replaced or deleted while that program has it open; close it there first.</source>
        <translation>%1이(가) 다른 Larkspan (%2)에서 열려 있습니다. 그 프로그램이 열고 있는 동안에는 바꾸거나 삭제할 수 없습니다. 먼저 그곳에서 닫으십시오.</translation>
    </message>
    <message>
        <source>The document is not open.</source>
        <translation>문서가 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>No target file was given.</source>
        <translation>대상 파일을 지정하지 않았습니다.</translation>
    </message>
    <message>
        <source>The target file is open as a document.</source>
        <translation>대상 파일이 문서로 열려 있습니다.</translation>
    </message>
    <message>
        <source>The target is a folder.</source>
        <translation>대상이 폴더입니다.</translation>
    </message>
    <message>
        <source>The target file is read-only.</source>
        <translation>대상 파일이 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Copy of %1</source>
        <translation>%1의 사본</translation>
    </message>
    <message>
        <source>No file name was given for the new document.</source>
        <translation>새 문서의 파일 이름을 지정하지 않았습니다.</translation>
    </message>
    <message>
        <source>A file named %1 already exists; a new document is never written over it.</source>
        <translation>%1 파일이 이미 있습니다. 새 문서로 덮어쓰지 않습니다.</translation>
    </message>
    <message>
        <source>The file %1 cannot be created.</source>
        <translation>%1 파일을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables and default content: %2</source>
        <translation>새 파일 %1에 테이블과 기본 내용을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be written: %2</source>
        <translation>새 파일 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be put in place: %2</source>
        <translation>새 파일 %1을(를) 제자리에 둘 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be given its tables: %2</source>
        <translation>새 파일 %1에 테이블을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The new file %1 cannot be read back: %2</source>
        <translation>새 파일 %1을(를) 다시 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>이름 없음</translation>
    </message>
    <message>
        <source>The related date was not added: the file did not say which number is free.</source>
        <translation>관련 날짜를 추가하지 않았습니다: 파일에서 비어 있는 번호를 알려 주지 않았습니다.</translation>
    </message>
    <message>
        <source>The related date could not be saved.</source>
        <translation>관련 날짜를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>a table it needs cannot be read (%1)</source>
        <translation>필요한 테이블을 읽을 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>an item has no usable number and none is free to give it</source>
        <translation>쓸 수 있는 번호가 없는 항목이 있고, 줄 수 있는 빈 번호도 없습니다</translation>
    </message>
    <message>
        <source>its items cannot be put back into one outline</source>
        <translation>항목들을 하나의 개요로 되돌릴 수 없습니다</translation>
    </message>
    <message>
        <source>it is damaged beyond what the repair of its items mends (%1)</source>
        <translation>항목 복구로 고칠 수 있는 범위를 넘어 손상되었습니다 (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written (%1)</source>
        <translation>복구 내용을 쓸 수 없습니다 (%1)</translation>
    </message>
    <message>
        <source>its repairs could not be written</source>
        <translation>복구 내용을 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>The file had damaged item links. They were repaired; every item was kept.</source>
        <translation>파일에 손상된 항목 링크가 있었습니다. 복구했으며 모든 항목을 유지했습니다.</translation>
    </message>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>%1 파일이 없습니다.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a document file.</source>
        <translation>%1은(는) 문서 파일이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so it cannot be a document.</source>
        <translation>%1은(는) 일반 파일이 아니므로 문서가 될 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>%1 파일을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The file %1 is empty; it holds no Larkspan document.</source>
        <translation>%1 파일이 비어 있습니다. Larkspan 문서가 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The file %1 is not a Larkspan document.</source>
        <translation>%1 파일은 Larkspan 문서가 아닙니다.</translation>
    </message>
    <message>
        <source>The file %1 is damaged: it is shorter than the database it holds (it was probably cut off while being copied or saved).</source>
        <translation>%1 파일이 손상되었습니다: 들어 있는 데이터베이스보다 파일이 짧습니다 (복사나 저장 중에 잘렸을 수 있습니다).</translation>
    </message>
    <message>
        <source>The file %1 is damaged: %2</source>
        <translation>%1 파일이 손상되었습니다: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>%1 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The file %1 is an empty database; it holds no Larkspan document.</source>
        <translation>%1 파일은 빈 데이터베이스입니다. Larkspan 문서가 들어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The file %1 is a database of another program, not a Larkspan document.</source>
        <translation>%1 파일은 Larkspan 문서가 아니라 다른 프로그램의 데이터베이스입니다.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan. It was opened read-only.</source>
        <translation>%1이(가) 다른 Larkspan에서 열려 있습니다. 읽기 전용으로 열었습니다.</translation>
    </message>
    <message>
        <source>%1 is open in another Larkspan (%2). It was opened read-only.</source>
        <translation>%1이(가) 다른 Larkspan (%2)에서 열려 있습니다. 읽기 전용으로 열었습니다.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: its folder is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing in that folder. Copy the file together with its journal to a folder you can write to and open it there.</source>
        <translation>%1 파일을 열 수 없습니다: 폴더가 읽기 전용인데, 충돌로 인해 파일 옆에 저널 (%2)이 남아 있습니다. 저널에는 마지막 변경 내용이 들어 있으며 그 폴더에 쓰지 않고는 읽을 수 없습니다. 파일을 저널과 함께 쓸 수 있는 폴더로 복사하여 그곳에서 여십시오.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: it is read-only, and a crash left a journal beside it (%2) that holds its last changes and cannot be read without writing beside the file. Make the file writable and open it again.</source>
        <translation>%1 파일을 열 수 없습니다: 파일이 읽기 전용인데, 충돌로 인해 파일 옆에 저널 (%2)이 남아 있습니다. 저널에는 마지막 변경 내용이 들어 있으며 파일 옆에 쓰지 않고는 읽을 수 없습니다. 파일을 쓸 수 있게 만든 다음 다시 여십시오.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened for reading.</source>
        <translation>%1 파일을 읽기용으로 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 was written by an older Larkspan and must be brought up to date, which a read-only file cannot be. Open a copy of it that can be written.</source>
        <translation>%1 파일은 이전 Larkspan에서 작성되어 업데이트해야 하는데, 읽기 전용 파일은 업데이트할 수 없습니다. 쓸 수 있는 사본을 여십시오.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened.</source>
        <translation>%1 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 cannot be brought up to date: %2</source>
        <translation>%1 파일을 업데이트할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The file refused the changes of a script: %1</source>
        <translation>파일이 스크립트의 변경을 거부했습니다: %1</translation>
    </message>
    <message>
        <source>The document is not open for changes.</source>
        <translation>문서가 변경할 수 있게 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>The change was not made.</source>
        <translation>변경하지 않았습니다.</translation>
    </message>
    <message>
        <source>The document file refused the change.</source>
        <translation>문서 파일이 변경을 거부했습니다.</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update.</source>
        <translation>연결된 항목의 업데이트를 저장할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LarkFileWindow</name>
    <message>
        <source>the file refused the change</source>
        <translation>파일이 변경을 거부했습니다</translation>
    </message>
    <message>
        <source>the document is not open</source>
        <translation>문서가 열려 있지 않습니다</translation>
    </message>
    <message>
        <source>Could not save the notepads: %1</source>
        <translation>메모장을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not save the view settings: the file refused the change</source>
        <translation>보기 설정을 저장할 수 없습니다: 파일이 변경을 거부했습니다</translation>
    </message>
</context>
<context>
    <name>LarkFolderTree</name>
    <message>
        <source>Delete Folder</source>
        <translation>폴더 삭제</translation>
    </message>
    <message>
        <source>Delete folder &quot;%1&quot;?</source>
        <translation>폴더 "%1"을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Find Folder</source>
        <translation>폴더 찾기</translation>
    </message>
    <message>
        <source>Folder not found.</source>
        <translation>폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Reached end of folder list.
Continue from beginning?</source>
        <translation>폴더 목록의 끝에 도달했습니다.
처음부터 계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>LarkFormView</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Form - %1</source>
        <translation>양식 - %1</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Name (Last, First)</source>
        <translation>이름 (성, 이름)</translation>
    </message>
    <message>
        <source>Item Text</source>
        <translation>항목 텍스트</translation>
    </message>
    <message>
        <source>No folder values for this item.</source>
        <translation>이 항목에는 폴더 값이 없습니다.</translation>
    </message>
    <message>
        <source>The change could not be saved; the form shows the value from before.</source>
        <translation>변경 내용을 저장할 수 없습니다. 양식에는 이전 값이 표시되어 있습니다.</translation>
    </message>
</context>
<context>
    <name>LarkGridCore</name>
    <message>
        <source>Item</source>
        <translation>항목</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>소속 폴더</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>간트</translation>
    </message>
    <message>
        <source>Subfolders</source>
        <translation>하위 폴더</translation>
    </message>
    <message>
        <source>Subfolders of %1</source>
        <translation>%1의 하위 폴더</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>이 보기는 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>The item is locked.</source>
        <translation>항목이 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>Filtered</source>
        <translation>필터 적용됨</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Hilite</source>
        <translation>강조</translation>
    </message>
</context>
<context>
    <name>LarkLogPane</name>
    <message>
        <source>Timestamps</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Auto-scroll</source>
        <translation>자동 스크롤</translation>
    </message>
    <message>
        <source>Copy All</source>
        <translation>모두 복사</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [잘림: 모두 %L1자]</translation>
    </message>
</context>
<context>
    <name>LarkModel</name>
    <message>
        <source>[deleted]</source>
        <translation>[삭제됨]</translation>
    </message>
</context>
<context>
    <name>LarkNotesView</name>
    <message>
        <source>The notes could not be saved; the pane shows them as they were.</source>
        <translation>메모를 저장할 수 없습니다. 창에는 이전 내용이 표시되어 있습니다.</translation>
    </message>
    <message>
        <source>(no selection)</source>
        <translation>(선택 없음)</translation>
    </message>
</context>
<context>
    <name>LarkOutlineView</name>
    <message>
        <source>Hilite</source>
        <translation>강조</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>LarkSpellScan</name>
    <message>
        <source>The dictionary could not be loaded, so spell check cannot run.</source>
        <translation>사전을 불러올 수 없어 맞춤법 검사를 실행할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>LarkTextEditImpl</name>
    <message>
        <source>Make Link Plain Text</source>
        <translation>링크를 일반 텍스트로 만들기</translation>
    </message>
</context>
<context>
    <name>LarkViewPanel</name>
    <message>
        <source>Could not delete the items. No items were deleted.</source>
        <translation>항목을 삭제할 수 없습니다. 아무 항목도 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not remove items from the folder. No items were changed.</source>
        <translation>폴더에서 항목을 제거할 수 없습니다. 아무 항목도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>No match, search from start?</source>
        <translation>일치하는 항목이 없습니다. 처음부터 검색하시겠습니까?</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>No match found.</source>
        <translation>일치하는 항목을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>Could not change the folder value. Nothing was changed.</source>
        <translation>폴더 값을 변경할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The appointment could not be added; the document is unchanged.</source>
        <translation>약속을 추가할 수 없습니다. 문서는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Edit Appointment</source>
        <translation>약속 편집</translation>
    </message>
    <message>
        <source>The appointment could not be changed; the document is unchanged.</source>
        <translation>약속을 변경할 수 없습니다. 문서는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The tickler options could not be changed; the document is unchanged.</source>
        <translation>할 일 옵션을 변경할 수 없습니다. 문서는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The dated items could not be added; the document is unchanged.</source>
        <translation>날짜가 있는 항목을 추가할 수 없습니다. 문서는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The dates could not be moved; the document is unchanged.</source>
        <translation>날짜를 옮길 수 없습니다. 문서는 변경되지 않았습니다.</translation>
    </message>
    <message numerus="yes">
        <source>Some dates could not be moved; %n item(s) have the new date.</source>
        <translation>
            <numerusform>일부 날짜를 옮길 수 없습니다. 항목 %n개가 새 날짜로 바뀌었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The appointment could not be moved; the document is unchanged.</source>
        <translation>약속을 옮길 수 없습니다. 문서는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>The calendar&apos;s column order could not be saved.</source>
        <translation>달력의 열 순서를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>항목 삭제</translation>
    </message>
    <message>
        <source>Delete selected items from the current view, or delete them from the whole file?</source>
        <translation>선택한 항목을 현재 보기에서 삭제하시겠습니까, 아니면 파일 전체에서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete this item from the current view, or delete it from the whole file?</source>
        <translation>이 항목을 현재 보기에서 삭제하시겠습니까, 아니면 파일 전체에서 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>From Calendar and Date Folder</source>
        <translation>달력과 날짜 폴더에서</translation>
    </message>
    <message>
        <source>From Folder: &quot;%1&quot;</source>
        <translation>폴더에서: "%1"</translation>
    </message>
    <message>
        <source>Delete entirely from file (all Views)</source>
        <translation>파일에서 완전히 삭제 (모든 보기)</translation>
    </message>
    <message>
        <source>Remove From Folder</source>
        <translation>폴더에서 제거</translation>
    </message>
    <message>
        <source>Delete selected PhoneBook records entirely from file (all Views)?</source>
        <translation>선택한 전화번호부 레코드를 파일에서 완전히 삭제하시겠습니까 (모든 보기)?</translation>
    </message>
    <message>
        <source>Delete selected items entirely from file (all Views)?</source>
        <translation>선택한 항목을 파일에서 완전히 삭제하시겠습니까 (모든 보기)?</translation>
    </message>
    <message>
        <source>Delete Items entirely from file (all Views)?</source>
        <translation>항목을 파일에서 완전히 삭제하시겠습니까 (모든 보기)?</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>항목 이동</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>항목을 이동할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not save the order of the folders.</source>
        <translation>폴더 순서를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Save edit</source>
        <translation>편집 저장</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved value was kept. Please retry.</source>
        <translation>편집 내용을 저장할 수 없습니다. 이전에 저장한 값을 유지했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Could not save the edit. The previously saved text and images were kept. Please retry.</source>
        <translation>편집 내용을 저장할 수 없습니다. 이전에 저장한 텍스트와 이미지를 유지했습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>&amp;Assign Folders</source>
        <translation>폴더 할당(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Edit Folders</source>
        <translation>폴더 편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Find Folder...</source>
        <translation>폴더 찾기(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>새 폴더(&amp;N)</translation>
    </message>
    <message>
        <source>Folder &amp;Type</source>
        <translation>폴더 종류(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>서식(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>속성(&amp;P)...</translation>
    </message>
    <message>
        <source>&amp;Transfer Folder Values...</source>
        <translation>폴더 값 옮기기(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Delete Folder</source>
        <translation>폴더 삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Assign...</source>
        <translation>할당(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Add Item to Folder...</source>
        <translation>폴더에 항목 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove Item from Folder...</source>
        <translation>폴더에서 항목 제거(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;View Item&apos;s Folders</source>
        <translation>항목의 폴더 보기(&amp;V)</translation>
    </message>
    <message>
        <source>Add Folder to &amp;Notepad</source>
        <translation>메모장에 폴더 추가(&amp;N)</translation>
    </message>
    <message>
        <source>Add Folders to &amp;View</source>
        <translation>보기에 폴더 추가(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Show Folder Columns</source>
        <translation>폴더 열 표시(&amp;S)</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(공백)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(값 없음)</translation>
    </message>
    <message>
        <source>Folder Format</source>
        <translation>폴더 서식</translation>
    </message>
    <message>
        <source>Could not save the folder&apos;s format. The previous format was kept.</source>
        <translation>폴더 서식을 저장할 수 없습니다. 이전 서식을 유지했습니다.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>폴더 %1</translation>
    </message>
    <message>
        <source>(no folders assigned)</source>
        <translation>(할당된 폴더 없음)</translation>
    </message>
    <message>
        <source>Add to Folder</source>
        <translation>폴더에 추가</translation>
    </message>
    <message>
        <source>Remove from Folder</source>
        <translation>폴더에서 제거</translation>
    </message>
    <message>
        <source>View Item&apos;s Folders</source>
        <translation>항목의 폴더 보기</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(비어 있음)</translation>
    </message>
    <message>
        <source>Item text:</source>
        <translation>항목 텍스트:</translation>
    </message>
    <message>
        <source>Parent %1:</source>
        <translation>상위 %1:</translation>
    </message>
    <message>
        <source>Folders:</source>
        <translation>폴더:</translation>
    </message>
    <message>
        <source>Could not save the item&apos;s folders. Nothing was changed. Please retry.</source>
        <translation>항목의 폴더를 저장할 수 없습니다. 아무것도 변경되지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Insert item</source>
        <translation>항목 삽입</translation>
    </message>
    <message>
        <source>Could not insert the item. Nothing was changed.</source>
        <translation>항목을 삽입할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>들여쓰기</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>내어쓰기</translation>
    </message>
    <message>
        <source>Could not indent the items. Nothing was changed.</source>
        <translation>항목을 들여쓸 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not outdent the items. Nothing was changed.</source>
        <translation>항목을 내어쓸 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Linked item</source>
        <translation>연결된 항목</translation>
    </message>
    <message>
        <source>Could not save the linked item&apos;s update. Please retry the edit.</source>
        <translation>연결된 항목의 업데이트를 저장할 수 없습니다. 다시 편집하십시오.</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>항목 %1개</translation>
    </message>
    <message>
        <source>Phone / Time Log</source>
        <translation>통화 / 시간 기록</translation>
    </message>
    <message>
        <source>The date could not be saved; the document is unchanged.</source>
        <translation>날짜를 저장할 수 없습니다. 문서는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>실행할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Gantt Bar Dates</source>
        <translation>간트 막대 날짜</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>시작:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>끝:</translation>
    </message>
    <message>
        <source>Could not save the dates. The previously saved dates were kept.</source>
        <translation>날짜를 저장할 수 없습니다. 이전에 저장한 날짜를 유지했습니다.</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>접기 상태를 저장할 수 없습니다. 항목은 이전처럼 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>LuaRuleEngine</name>
    <message>
        <source>The scripts of %1 may run until it is closed; the answer could not be remembered because the settings file cannot be written.</source>
        <translation>%1의 스크립트는 파일을 닫을 때까지 실행될 수 있습니다. 설정 파일에 쓸 수 없어 이 응답을 기억하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Alarm — %1</source>
        <translation>알람 — %1</translation>
    </message>
    <message>
        <source>Larkspan Alarm</source>
        <translation>Larkspan 알람</translation>
    </message>
    <message>
        <source>(untitled item)</source>
        <translation>(제목 없는 항목)</translation>
    </message>
    <message>
        <source>%1 (%2 min before)</source>
        <translation>%1 (%2분 전)</translation>
    </message>
    <message>
        <source>%1 (%2 min after)</source>
        <translation>%1 (%2분 후)</translation>
    </message>
    <message>
        <source>New Column</source>
        <translation>새 열</translation>
    </message>
    <message>
        <source>This document has no &quot;New Columns&quot; folder, under which new columns are made. No column was made.</source>
        <translation>이 문서에는 새 열을 만드는 "새 열" 폴더가 없습니다. 열을 만들지 않았습니다.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>New Database...</source>
        <translation>새 데이터베이스...</translation>
    </message>
    <message>
        <source>Manage Templates...</source>
        <translation>서식 파일 관리...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>열기...</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>Could not save the alarm. Existing alarms were preserved.</source>
        <translation>알람을 저장할 수 없습니다. 기존 알람은 유지했습니다.</translation>
    </message>
    <message>
        <source>Manage Named Alarms</source>
        <translation>이름 있는 알람 관리</translation>
    </message>
    <message>
        <source>Named Alarms:</source>
        <translation>이름 있는 알람:</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>새 알람</translation>
    </message>
    <message>
        <source>Named Alarms</source>
        <translation>이름 있는 알람</translation>
    </message>
    <message>
        <source>Could not save named alarms. Existing templates were preserved.</source>
        <translation>이름 있는 알람을 저장할 수 없습니다. 기존 서식은 유지했습니다.</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>알람</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be written. Its alarms ring, but that they have rung is kept only until Larkspan closes.</source>
        <translation>"%1"에 쓸 수 없습니다. 알람은 울리지만, 울렸다는 기록은 Larkspan을 닫을 때까지만 유지됩니다.</translation>
    </message>
    <message>
        <source>Alarm - Confirm Launch</source>
        <translation>알람 - 실행 확인</translation>
    </message>
    <message>
        <source>Launch &quot;%1&quot;?

The document names this program. Launch it only if you trust the document.</source>
        <translation>"%1"을(를) 실행하시겠습니까?

이 프로그램은 문서에 지정된 것입니다. 문서를 신뢰하는 경우에만 실행하십시오.</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>알람 다시 알림</translation>
    </message>
    <message>
        <source>Could not save the snoozed alarm.</source>
        <translation>다시 알림으로 미룬 알람을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Recurring Notes</source>
        <translation>반복 메모</translation>
    </message>
    <message>
        <source>Backup failed - could not complete checkpoint</source>
        <translation>백업 실패 - 검사점을 완료할 수 없습니다</translation>
    </message>
    <message>
        <source>Backup checkpoint created</source>
        <translation>백업 검사점을 만들었습니다</translation>
    </message>
    <message>
        <source>Backup disabled - no checkpoint created</source>
        <translation>백업 사용 안 함 - 검사점을 만들지 않았습니다</translation>
    </message>
    <message>
        <source>Auto-backup: %1 created, %2 failed</source>
        <translation>자동 백업: %1개 만듦, %2개 실패</translation>
    </message>
    <message>
        <source>Auto-backup: %1 checkpoint(s) created</source>
        <translation>자동 백업: 검사점 %1개를 만들었습니다</translation>
    </message>
    <message>
        <source>Auto-backup: no checkpoints created</source>
        <translation>자동 백업: 검사점을 만들지 않았습니다</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>No active file is open.</source>
        <translation>열려 있는 활성 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The backup folder could not be found.</source>
        <translation>백업 폴더를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder change could not be saved; the folders are as they were.</source>
        <translation>폴더 변경 내용을 저장할 수 없습니다. 폴더는 그대로입니다.</translation>
    </message>
    <message>
        <source>File bookmark %1 could not be saved; the document was not changed.</source>
        <translation>파일 책갈피 %1을(를) 저장할 수 없습니다. 문서는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>No item selected</source>
        <translation>선택한 항목 없음</translation>
    </message>
    <message>
        <source>File bookmark %1 set → %2</source>
        <translation>파일 책갈피 %1 설정 → %2</translation>
    </message>
    <message>
        <source>File bookmark %1 is not set</source>
        <translation>파일 책갈피 %1이(가) 설정되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists</source>
        <translation>책갈피한 항목이 더 이상 없습니다</translation>
    </message>
    <message>
        <source>Global bookmark %1 set → %2</source>
        <translation>전역 책갈피 %1 설정 → %2</translation>
    </message>
    <message>
        <source>Global bookmark %1 is not set</source>
        <translation>전역 책갈피 %1이(가) 설정되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Bookmarked item no longer exists in %1</source>
        <translation>책갈피한 항목이 %1에 더 이상 없습니다</translation>
    </message>
    <message>
        <source>Bookmark %1</source>
        <translation>책갈피 %1</translation>
    </message>
    <message>
        <source>GID %1</source>
        <translation>GID %1</translation>
    </message>
    <message>
        <source>Change File Bookmark Name</source>
        <translation>파일 책갈피 이름 변경</translation>
    </message>
    <message>
        <source>&amp;File Bookmarks:</source>
        <translation>파일 책갈피(&amp;F):</translation>
    </message>
    <message>
        <source>File bookmark %1 renamed</source>
        <translation>파일 책갈피 %1의 이름을 바꾸었습니다</translation>
    </message>
    <message>
        <source>Change Global Bookmark Name</source>
        <translation>전역 책갈피 이름 변경</translation>
    </message>
    <message>
        <source>&amp;Global Bookmarks:</source>
        <translation>전역 책갈피(&amp;G):</translation>
    </message>
    <message>
        <source>Bookmark %1 renamed</source>
        <translation>책갈피 %1의 이름을 바꾸었습니다</translation>
    </message>
    <message>
        <source>Global bookmarks could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>전역 책갈피를 %1에 저장할 수 없습니다. Larkspan을 닫을 때까지는 유지됩니다.</translation>
    </message>
    <message>
        <source>(appointment)</source>
        <translation>(약속)</translation>
    </message>
    <message>
        <source>Natural Date</source>
        <translation>자연어 날짜</translation>
    </message>
    <message>
        <source>The appointment could not be added to the document.</source>
        <translation>약속을 문서에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>The item could not be added; the document is unchanged.</source>
        <translation>항목을 추가할 수 없습니다. 문서는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Select an item or appointment first</source>
        <translation>먼저 항목이나 약속을 선택하십시오</translation>
    </message>
    <message>
        <source>Related date added</source>
        <translation>관련 날짜를 추가했습니다</translation>
    </message>
    <message>
        <source>Calendar Sync</source>
        <translation>달력 동기화</translation>
    </message>
    <message>
        <source>The document was closed during the calendar sync. Nothing was imported.</source>
        <translation>달력 동기화 중에 문서가 닫혔습니다. 아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Reading calendar events... %1 read</source>
        <translation>달력 일정 읽는 중... %1개 읽음</translation>
    </message>
    <message>
        <source>No file open</source>
        <translation>열린 파일 없음</translation>
    </message>
    <message>
        <source>Upload and two-way sync are currently available for Google Calendar only.</source>
        <translation>업로드와 양방향 동기화는 현재 Google 캘린더에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Google Calendar Sync</source>
        <translation>Google 캘린더 동기화</translation>
    </message>
    <message>
        <source>The selected Google calendar is read-only. Choose Download or a writable calendar.</source>
        <translation>선택한 Google 캘린더는 읽기 전용입니다. 다운로드를 선택하거나 쓸 수 있는 달력을 선택하십시오.</translation>
    </message>
    <message>
        <source>Apple iCloud Calendar</source>
        <translation>Apple iCloud 캘린더</translation>
    </message>
    <message>
        <source>iCloud credentials are required for scheduled Calendar sync.</source>
        <translation>예약된 달력 동기화에는 iCloud 자격 증명이 필요합니다.</translation>
    </message>
    <message>
        <source>Could not connect to iCloud Calendar:

%1</source>
        <translation>iCloud 캘린더에 연결할 수 없습니다:

%1</translation>
    </message>
    <message>
        <source>iCloud CalDAV login succeeded. Event import will be added through the CalDAV calendar discovery path.</source>
        <translation>iCloud CalDAV 로그인에 성공했습니다. 일정 가져오기는 CalDAV 달력 검색 경로를 통해 추가됩니다.</translation>
    </message>
    <message>
        <source>iCloud Calendar login succeeded</source>
        <translation>iCloud 캘린더 로그인 성공</translation>
    </message>
    <message>
        <source>%1 no longer accepts the stored sign-in.

Sign in again in the browser?</source>
        <translation>%1에서 저장된 로그인을 더 이상 받아들이지 않습니다.

브라우저에서 다시 로그인하시겠습니까?</translation>
    </message>
    <message>
        <source>Reading calendar events...</source>
        <translation>달력 일정 읽는 중...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Office 365 Calendar</source>
        <translation>Office 365 캘린더</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for scheduled Calendar sync.</source>
        <translation>예약된 달력 동기화에는 Office 365 애플리케이션/클라이언트 ID가 필요합니다.</translation>
    </message>
    <message>
        <source>Office 365 Application/Client ID is required for Calendar sync.</source>
        <translation>달력 동기화에는 Office 365 애플리케이션/클라이언트 ID가 필요합니다.</translation>
    </message>
    <message>
        <source>Connecting to Office 365 Calendar...</source>
        <translation>Office 365 캘린더에 연결하는 중...</translation>
    </message>
    <message>
        <source>Could not connect to Office 365 Calendar:

%1</source>
        <translation>Office 365 캘린더에 연결할 수 없습니다:

%1</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Nothing was imported.</source>
        <translation>달력 동기화가 취소되었습니다. 아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not read Office 365 Calendar events:

%1</source>
        <translation>Office 365 캘린더 일정을 읽을 수 없습니다:

%1</translation>
    </message>
    <message>
        <source>Google Calendar</source>
        <translation>Google 캘린더</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for scheduled Calendar sync.</source>
        <translation>예약된 달력 동기화에는 Google OAuth 클라이언트 ID가 필요합니다.</translation>
    </message>
    <message>
        <source>Google OAuth Client ID is required for Calendar sync.</source>
        <translation>달력 동기화에는 Google OAuth 클라이언트 ID가 필요합니다.</translation>
    </message>
    <message>
        <source>Connecting to Google Calendar...</source>
        <translation>Google 캘린더에 연결하는 중...</translation>
    </message>
    <message>
        <source>Could not connect to Google Calendar:

%1</source>
        <translation>Google 캘린더에 연결할 수 없습니다:

%1</translation>
    </message>
    <message>
        <source>Could not read Google Calendar events:

%1</source>
        <translation>Google 캘린더 일정을 읽을 수 없습니다:

%1</translation>
    </message>
    <message>
        <source>Uploading Larkspan appointments to Google Calendar...</source>
        <translation>Larkspan 약속을 Google 캘린더에 업로드하는 중...</translation>
    </message>
    <message>
        <source>Uploading appointments to Google Calendar...</source>
        <translation>약속을 Google 캘린더에 업로드하는 중...</translation>
    </message>
    <message>
        <source>Calendar sync cancelled. Appointments sent before the Cancel stay on Google Calendar; nothing was imported.</source>
        <translation>달력 동기화가 취소되었습니다. 취소 전에 보낸 약속은 Google 캘린더에 남습니다. 아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not write Google Calendar events:

%1</source>
        <translation>Google 캘린더 일정을 쓸 수 없습니다:

%1</translation>
    </message>
    <message>
        <source>

If this account was connected before upload support was added, open OAuth Logins and reconnect Google Calendar so Larkspan can request write permission.</source>
        <translation>

업로드 기능이 추가되기 전에 이 계정을 연결했다면, OAuth 로그인을 열고 Google 캘린더를 다시 연결하여 Larkspan이 쓰기 권한을 요청할 수 있게 하십시오.</translation>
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
        <translation>일정 %1개를 Larkspan 약속과 동기화했습니다.

다운로드: %2
가져옴: %3
로컬에서 업데이트: %4
다운로드 건너뜀: %5
새로 업로드: %6
Google에서 업데이트: %7
업로드 건너뜀: %8</translation>
    </message>
    <message>
        <source>

Changed on both sides, left as they were (%1):</source>
        <translation>

양쪽에서 모두 변경되어 그대로 둔 일정 (%1):</translation>
    </message>
    <message>
        <source>
- and %1 more</source>
        <translation>
- 외 %1개</translation>
    </message>
    <message>
        <source>

A sync log was written to the logs folder.</source>
        <translation>

동기화 기록을 logs 폴더에 썼습니다.</translation>
    </message>
    <message>
        <source>Calendar sync complete</source>
        <translation>달력 동기화 완료</translation>
    </message>
    <message>
        <source>Clear Calendar Sync Links</source>
        <translation>달력 동기화 링크 지우기</translation>
    </message>
    <message>
        <source>This keeps your appointments but removes stored provider/calendar/event links from synced calendar items in the active file.

After this, a future upload may create new provider events instead of updating old ones.

Continue?</source>
        <translation>약속은 그대로 두지만, 활성 파일의 동기화된 달력 항목에서 저장된 공급자/달력/일정 링크를 제거합니다.

이후 업로드할 때는 기존 일정을 업데이트하지 않고 공급자에 새 일정을 만들 수 있습니다.

계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Cleared calendar sync links from %1 item(s).</source>
        <translation>항목 %1개에서 달력 동기화 링크를 지웠습니다.</translation>
    </message>
    <message>
        <source>Read-only mode — editing is disabled</source>
        <translation>읽기 전용 모드 — 편집할 수 없습니다</translation>
    </message>
    <message>
        <source>An affected item is locked — unlock it first</source>
        <translation>대상 항목이 잠겨 있습니다 — 먼저 잠금을 해제하십시오</translation>
    </message>
    <message>
        <source>Calendar Login Settings</source>
        <translation>달력 로그인 설정</translation>
    </message>
    <message>
        <source>Could not save the calendar login settings: %1

The values you entered stay in effect until Larkspan is closed.</source>
        <translation>달력 로그인 설정을 저장할 수 없습니다: %1

입력한 값은 Larkspan을 닫을 때까지 유효합니다.</translation>
    </message>
    <message>
        <source>Calendar login settings saved</source>
        <translation>달력 로그인 설정을 저장했습니다</translation>
    </message>
    <message>
        <source>&amp;Header:</source>
        <translation>머리글(&amp;H):</translation>
    </message>
    <message>
        <source>Date &amp;Formats</source>
        <translation>날짜 형식(&amp;F)</translation>
    </message>
    <message>
        <source>Number &amp;Formats</source>
        <translation>숫자 형식(&amp;F)</translation>
    </message>
    <message>
        <source>Drop Down &amp;Values</source>
        <translation>드롭다운 값(&amp;V)</translation>
    </message>
    <message>
        <source>(Blank)</source>
        <translation>(공백)</translation>
    </message>
    <message>
        <source>(No values)</source>
        <translation>(값 없음)</translation>
    </message>
    <message>
        <source>The column change could not be saved; nothing was changed.</source>
        <translation>열 변경 내용을 저장할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>열 너비</translation>
    </message>
    <message>
        <source>Item width (pixels, 0 = auto-fill):</source>
        <translation>항목 너비 (픽셀, 0 = 자동 채우기):</translation>
    </message>
    <message>
        <source>Width (pixels):</source>
        <translation>너비 (픽셀):</translation>
    </message>
    <message>
        <source>The CSV import could not be saved. No changes were made.</source>
        <translation>CSV 가져오기를 저장할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>No file open — open or create a file first</source>
        <translation>열린 파일 없음 — 먼저 파일을 열거나 만드십시오</translation>
    </message>
    <message>
        <source>Import CSV / Text File</source>
        <translation>CSV / 텍스트 파일 가져오기</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.txt *.tsv);;All Files (*)</source>
        <translation>CSV 파일 (*.csv *.txt *.tsv);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>No data to import</source>
        <translation>가져올 데이터가 없습니다</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>Imported %1 items with %2 columns from %3</source>
        <translation>%3에서 항목 %1개를 열 %2개와 함께 가져왔습니다</translation>
    </message>
    <message>
        <source>Persistent &amp;Sort</source>
        <translation>항상 정렬(&amp;S)</translation>
    </message>
    <message>
        <source>Sort &amp;None</source>
        <translation>정렬 안 함(&amp;N)</translation>
    </message>
    <message>
        <source>Sort &amp;Up</source>
        <translation>오름차순 정렬(&amp;U)</translation>
    </message>
    <message>
        <source>Sort &amp;Down</source>
        <translation>내림차순 정렬(&amp;D)</translation>
    </message>
    <message>
        <source>Cannot import the file:
%1

The file is empty or unavailable — it may be locked, still being written, or open in another program.</source>
        <translation>파일을 가져올 수 없습니다:
%1

파일이 비어 있거나 사용할 수 없습니다 — 잠겨 있거나, 아직 쓰는 중이거나, 다른 프로그램에서 열려 있을 수 있습니다.</translation>
    </message>
    <message>
        <source>Cannot replace the existing target file:
%1

Close any open copy of the file and try again.</source>
        <translation>기존 대상 파일을 바꿀 수 없습니다:
%1

열려 있는 파일 사본을 모두 닫은 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Reading imported file...</source>
        <translation>가져온 파일 읽는 중...</translation>
    </message>
    <message>
        <source>Cannot open the file:
%1

It is locked by another program. Please close the file in Ecco Pro (or wherever it is open) and try again.</source>
        <translation>파일을 열 수 없습니다:
%1

다른 프로그램이 파일을 잠그고 있습니다. Ecco Pro (또는 파일을 열고 있는 프로그램)에서 파일을 닫은 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Failed to parse file:
%1</source>
        <translation>파일을 구문 분석하지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Importing data into Larkspan...</source>
        <translation>Larkspan으로 데이터를 가져오는 중...</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>가져오기가 취소되었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Failed to create file:
%1

Check that this folder is writable and that the target file is not already open.</source>
        <translation>파일을 만들지 못했습니다:
%1

이 폴더에 쓸 수 있는지, 대상 파일이 이미 열려 있지 않은지 확인하십시오.</translation>
    </message>
    <message>
        <source>Import failed:
%1</source>
        <translation>가져오기 실패:
%1</translation>
    </message>
    <message>
        <source>Refreshing imported views...</source>
        <translation>가져온 보기를 새로 고치는 중...</translation>
    </message>
    <message>
        <source>The imported file %1 cannot be opened: %2</source>
        <translation>가져온 파일 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Import Complete</source>
        <translation>가져오기 완료</translation>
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
        <translation>%1에서 가져왔습니다:
  폴더 %2개
  항목 %3개
  폴더 값 %4개
  메모장 %5개
  필터 %6개
  폴더 규칙 %7개
  전화 양식 %8개
  빠른 서식 %9개
  이름 있는 알람 %10개
  서식 구간 %11개
  경고 %12개

저장 위치: %13
가져오기 기록: %14</translation>
    </message>
    <message>
        <source>could not write log</source>
        <translation>기록을 쓸 수 없음</translation>
    </message>
    <message>
        <source>This .eco file uses an older password format that Larkspan cannot verify yet.</source>
        <translation>이 .eco 파일은 Larkspan이 아직 확인할 수 없는 이전 암호 형식을 사용합니다.</translation>
    </message>
    <message>
        <source>Please Enter Password for this File</source>
        <translation>이 파일의 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>This file has a password. To use this file, please enter the password and press OK.</source>
        <translation>이 파일에는 암호가 있습니다. 이 파일을 사용하려면 암호를 입력하고 확인을 누르십시오.</translation>
    </message>
    <message>
        <source>That is the wrong password. Passwords are case sensitive.</source>
        <translation>암호가 틀렸습니다. 암호는 대/소문자를 구분합니다.</translation>
    </message>
    <message>
        <source>The correct password was not provided.</source>
        <translation>올바른 암호를 입력하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 already exists.

Do you want to delete the existing file and re-import from the .eco file?</source>
        <translation>%1이(가) 이미 있습니다.

기존 파일을 삭제하고 .eco 파일에서 다시 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot create a pre-import backup for:
%1

The existing file was not changed.</source>
        <translation>다음 파일의 가져오기 전 백업을 만들 수 없습니다:
%1

기존 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Cannot create the target file because the folder does not exist:
%1</source>
        <translation>폴더가 없어 대상 파일을 만들 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>File is already open at that path</source>
        <translation>해당 경로의 파일이 이미 열려 있습니다</translation>
    </message>
    <message>
        <source>Open Read-only</source>
        <translation>읽기 전용으로 열기</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1이(가) 이미 있습니다.
바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>전자 메일</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>선택한 항목이 없습니다.</translation>
    </message>
    <message>
        <source>The mail program could not be started.</source>
        <translation>메일 프로그램을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>File moved or deleted</source>
        <translation>파일이 이동되거나 삭제됨</translation>
    </message>
    <message>
        <source>%1 was deleted or moved while it was open, so nothing more can be written to it; the document is now read-only.

Everything it held, with every change made so far, is still here. Save it under a name of your choice now?</source>
        <translation>%1이(가) 열려 있는 동안 삭제되거나 이동되어 더 이상 쓸 수 없습니다. 문서는 이제 읽기 전용입니다.

지금까지의 모든 변경 내용을 포함해 내용은 모두 여기에 남아 있습니다. 지금 원하는 이름으로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>  [missing]</source>
        <translation>  [없음]</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Could not save the filters. The saved filters were not changed.</source>
        <translation>필터를 저장할 수 없습니다. 저장된 필터는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Manage Filters</source>
        <translation>필터 관리</translation>
    </message>
    <message>
        <source>Saved Filters:</source>
        <translation>저장된 필터:</translation>
    </message>
    <message>
        <source>Filter %1</source>
        <translation>필터 %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>텍스트를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not save the folder properties. Nothing was changed.</source>
        <translation>폴더 속성을 저장할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Folder Properties</source>
        <translation>폴더 속성</translation>
    </message>
    <message>
        <source>Delete Folder</source>
        <translation>폴더 삭제</translation>
    </message>
    <message>
        <source>Delete Folder from all Views and Columns,
and remove all Item assignments?</source>
        <translation>모든 보기와 열에서 폴더를 삭제하고,
모든 항목 할당을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns,
and remove all Item assignments?</source>
        <translation>모든 보기와 열에서 폴더 %1개를 삭제하고,
모든 항목 할당을 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete %1 folders from all Views and Columns?</source>
        <translation>모든 보기와 열에서 폴더 %1개를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Folders</source>
        <translation>폴더 삭제</translation>
    </message>
    <message>
        <source>Could not save the formatting. The previously saved formatting was kept.</source>
        <translation>서식을 저장할 수 없습니다. 이전에 저장한 서식을 유지했습니다.</translation>
    </message>
    <message>
        <source>More Fonts...</source>
        <translation>다른 글꼴...</translation>
    </message>
    <message>
        <source>More Colors...</source>
        <translation>다른 색...</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>New Name: %1</source>
        <translation>새 연락처: %1</translation>
    </message>
    <message>
        <source>Gantt Column Properties</source>
        <translation>간트 열 속성</translation>
    </message>
    <message>
        <source>Could not save the custom holidays: %1</source>
        <translation>사용자 지정 공휴일을 저장할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>%1 custom holidays saved</source>
        <translation>사용자 지정 공휴일 %1개를 저장했습니다</translation>
    </message>
    <message>
        <source>Split Item</source>
        <translation>항목 나누기</translation>
    </message>
    <message>
        <source>Join Items</source>
        <translation>항목 합치기</translation>
    </message>
    <message>
        <source>Item Information — GID %1</source>
        <translation>항목 정보 — GID %1</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>Add File to Launch Menu</source>
        <translation>실행 메뉴에 파일 추가</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Added to Launch menu: %1</source>
        <translation>실행 메뉴에 추가했습니다: %1</translation>
    </message>
    <message>
        <source>Manage Launch Menu</source>
        <translation>실행 메뉴 관리</translation>
    </message>
    <message>
        <source>Launchable Tools</source>
        <translation>실행할 수 있는 도구</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>Imported %1 launch tools from registry</source>
        <translation>레지스트리에서 실행 도구 %1개를 가져왔습니다</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Run this program named in the document?

%1</source>
        <translation>문서에 지정된 이 프로그램을 실행하시겠습니까?

%1</translation>
    </message>
    <message>
        <source>Launched: %1</source>
        <translation>실행했습니다: %1</translation>
    </message>
    <message>
        <source>Cannot launch: %1</source>
        <translation>실행할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Select an item first</source>
        <translation>먼저 항목을 선택하십시오</translation>
    </message>
    <message>
        <source>The item&apos;s text could not be changed; it was kept as it was.</source>
        <translation>항목 텍스트를 변경할 수 없습니다. 그대로 유지했습니다.</translation>
    </message>
    <message>
        <source>Cannot launch:
%1</source>
        <translation>실행할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Add File as Item</source>
        <translation>파일을 항목으로 추가</translation>
    </message>
    <message>
        <source>Added file item: %1</source>
        <translation>파일 항목을 추가했습니다: %1</translation>
    </message>
    <message>
        <source>Could not add file item: %1</source>
        <translation>파일 항목을 추가할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The phone forms could not be saved; nothing was changed.</source>
        <translation>전화 양식을 저장할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Script Log</source>
        <translation>스크립트 기록</translation>
    </message>
    <message>
        <source>Script Workspace</source>
        <translation>스크립트 작업 공간</translation>
    </message>
    <message>
        <source>Could not create the lookup column. Nothing was changed.</source>
        <translation>조회 열을 만들 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>New Lookup Column</source>
        <translation>새 조회 열</translation>
    </message>
    <message>
        <source>Pre-compact backup checkpoint created.</source>
        <translation>압축 전 백업 검사점을 만들었습니다.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message>
        <source>VACUUM completed successfully.</source>
        <translation>VACUUM을 완료했습니다.</translation>
    </message>
    <message>
        <source>VACUUM failed: %1</source>
        <translation>VACUUM 실패: %1</translation>
    </message>
    <message>
        <source>REINDEX completed successfully.</source>
        <translation>REINDEX를 완료했습니다.</translation>
    </message>
    <message>
        <source>REINDEX failed: %1</source>
        <translation>REINDEX 실패: %1</translation>
    </message>
    <message>
        <source>New size: %1 KB</source>
        <translation>새 크기: %1 KB</translation>
    </message>
    <message>
        <source>Select Database to Recover</source>
        <translation>복구할 데이터베이스 선택</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>복구</translation>
    </message>
    <message>
        <source>Cannot open file: %1</source>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Save Recovered Data As</source>
        <translation>복구한 데이터를 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>SQL Files (*.sql);;All Files (*.*)</source>
        <translation>SQL 파일 (*.sql);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Recovery complete. Data saved to:
%1</source>
        <translation>복구를 완료했습니다. 데이터 저장 위치:
%1</translation>
    </message>
    <message>
        <source>Recovery failed: %1</source>
        <translation>복구 실패: %1</translation>
    </message>
    <message>
        <source>Dump Database</source>
        <translation>데이터베이스 덤프</translation>
    </message>
    <message>
        <source>No database is open.</source>
        <translation>열린 데이터베이스가 없습니다.</translation>
    </message>
    <message>
        <source>Select Output Folder for CSV Export</source>
        <translation>CSV 내보내기 출력 폴더 선택</translation>
    </message>
    <message>
        <source>Failed to query table list: %1</source>
        <translation>테이블 목록을 조회하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Exported %1 tables (%2 total rows) to:
%3</source>
        <translation>테이블 %1개 (모두 %2행)를 내보냈습니다:
%3</translation>
    </message>
    <message>
        <source>Errors:
</source>
        <translation>오류:
</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>보관</translation>
    </message>
    <message>
        <source>No items match the archive criteria.</source>
        <translation>보관 조건에 맞는 항목이 없습니다.</translation>
    </message>
    <message>
        <source>%1 item(s) will be archived.
Proceed?</source>
        <translation>항목 %1개를 보관합니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Archiving items...</source>
        <translation>항목 보관 중...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Archive failed — nothing was archived and nothing was deleted.
%1</source>
        <translation>보관 실패 — 아무것도 보관하거나 삭제하지 않았습니다.
%1</translation>
    </message>
    <message>
        <source>Could not create archive file:
%1</source>
        <translation>보관 파일을 만들 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Could not create the archive schema in:
%1</source>
        <translation>다음 위치에 보관 스키마를 만들 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>A write to the archive file failed:
%1</source>
        <translation>보관 파일에 쓰지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Archive completed, but the items could not be deleted from this file. Nothing was deleted.</source>
        <translation>보관은 완료했지만 이 파일에서 항목을 삭제할 수 없습니다. 아무것도 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <source>Archived %1 item(s) to:
%2</source>
        <translation>항목 %1개를 보관했습니다:
%2</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>뒤섞기</translation>
    </message>
    <message>
        <source>Scramble failed — nothing was changed.
%1</source>
        <translation>뒤섞기 실패 — 아무것도 변경되지 않았습니다.
%1</translation>
    </message>
    <message>
        <source>Scrambled %1 item(s) and %2 column value(s)</source>
        <translation>항목 %1개와 열 값 %2개를 뒤섞었습니다</translation>
    </message>
    <message>
        <source>This view is read-only.</source>
        <translation>이 보기는 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>Could not move the dates. The file was not changed.</source>
        <translation>날짜를 옮길 수 없습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>No dates on the selected item(s) to move</source>
        <translation>선택한 항목에 옮길 날짜가 없습니다</translation>
    </message>
    <message>
        <source>Moved %1 date(s) by %2 days</source>
        <translation>날짜 %1개를 %2일 옮겼습니다</translation>
    </message>
    <message>
        <source>Could not move any dates (%1 value(s) unreadable)</source>
        <translation>날짜를 옮길 수 없습니다 (값 %1개를 읽을 수 없음)</translation>
    </message>
    <message>
        <source>Move Items</source>
        <translation>항목 이동</translation>
    </message>
    <message>
        <source>Could not move the items. Nothing was changed.</source>
        <translation>항목을 이동할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>New Notepad</source>
        <translation>새 메모장</translation>
    </message>
    <message>
        <source>The folder of the new notepad could not be created. No notepad was added.</source>
        <translation>새 메모장의 폴더를 만들 수 없습니다. 메모장을 추가하지 않았습니다.</translation>
    </message>
    <message>
        <source>Manage Named Notepads</source>
        <translation>이름 있는 메모장 관리</translation>
    </message>
    <message>
        <source>Edit/Create Named Notepads</source>
        <translation>이름 있는 메모장 편집/만들기</translation>
    </message>
    <message>
        <source>Cannot Delete</source>
        <translation>삭제할 수 없음</translation>
    </message>
    <message>
        <source>%1 is a system notepad and cannot be deleted.

To stop showing it, use Edit and uncheck &quot;Visible&quot;.</source>
        <translation>%1은(는) 시스템 메모장이므로 삭제할 수 없습니다.

표시하지 않으려면 편집을 사용하여 "표시"를 선택 해제하십시오.</translation>
    </message>
    <message>
        <source>%1 is currently open through View &gt; Add View to Window.

Remove that added view before deleting the notepad.</source>
        <translation>%1은(는) 현재 보기 &gt; 창에 보기 추가로 열려 있습니다.

메모장을 삭제하기 전에 추가한 보기를 제거하십시오.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be renamed.</source>
        <translation>폴더 "%1"의 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Copy Notepad</source>
        <translation>메모장 복사</translation>
    </message>
    <message>
        <source>The destination file must be open.
Please open &quot;%1&quot; first, then try again.</source>
        <translation>대상 파일이 열려 있어야 합니다.
먼저 "%1"을(를) 연 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The notepads could not be copied. No changes were saved.</source>
        <translation>메모장을 복사할 수 없습니다. 변경 내용을 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Choose Notepad Folders</source>
        <translation>메모장 폴더 선택</translation>
    </message>
    <message>
        <source>Remove Folder...</source>
        <translation>폴더 제거...</translation>
    </message>
    <message>
        <source>Remove Folder from this View

Items will remain assigned</source>
        <translation>이 보기에서 폴더 제거

항목 할당은 유지됩니다</translation>
    </message>
    <message>
        <source>Options could not be saved to %1; they hold until Larkspan closes.</source>
        <translation>옵션을 %1에 저장할 수 없습니다. Larkspan을 닫을 때까지는 유지됩니다.</translation>
    </message>
    <message>
        <source>The dialog alerts could not be restored: %1 cannot be written.</source>
        <translation>대화 상자 알림을 복원할 수 없습니다: %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>All dialog alerts restored</source>
        <translation>모든 대화 상자 알림을 복원했습니다</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>번역</translation>
    </message>
    <message>
        <source>Language changed. Larkspan will now close.
Please reopen to apply the new language.</source>
        <translation>언어를 변경했습니다. 이제 Larkspan을 닫습니다.
새 언어를 적용하려면 다시 여십시오.</translation>
    </message>
    <message>
        <source>Export &amp;FreeMind (.mm)...</source>
        <translation>FreeMind 내보내기 (.mm)(&amp;F)...</translation>
    </message>
    <message>
        <source>Import Free&amp;Mind (.mm)...</source>
        <translation>FreeMind 가져오기 (.mm)(&amp;M)...</translation>
    </message>
    <message>
        <source>New Label Set</source>
        <translation>새 번호 체계</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>수준 %1</translation>
    </message>
    <message>
        <source>Outline Labels</source>
        <translation>개요 번호</translation>
    </message>
    <message>
        <source>Could not save outline label sets.</source>
        <translation>개요 번호 체계를 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source> [System]</source>
        <translation> [시스템]</translation>
    </message>
    <message>
        <source>Manage Outline Labels</source>
        <translation>개요 번호 관리</translation>
    </message>
    <message>
        <source>Outline Label Sets:</source>
        <translation>개요 번호 체계:</translation>
    </message>
    <message>
        <source>The notepad could not be saved; nothing was changed.</source>
        <translation>메모장을 저장할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not save the label mark. The item was left as it was.</source>
        <translation>번호 표시를 저장할 수 없습니다. 항목은 그대로입니다.</translation>
    </message>
    <message>
        <source>Outline Styles — %1</source>
        <translation>개요 스타일 — %1</translation>
    </message>
    <message>
        <source>Outline Styles</source>
        <translation>개요 스타일</translation>
    </message>
    <message>
        <source>Could not save outline styles.</source>
        <translation>개요 스타일을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Clipboard is empty</source>
        <translation>클립보드가 비어 있습니다</translation>
    </message>
    <message>
        <source>The search options could not be saved.</source>
        <translation>검색 옵션을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>No document open</source>
        <translation>열린 문서 없음</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>옵션을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Select folder(s), then press Add &gt;&gt;:</source>
        <translation>폴더를 선택한 다음 추가 &gt;&gt;를 누르십시오:</translation>
    </message>
    <message>
        <source>Fields in Form:</source>
        <translation>양식의 필드:</translation>
    </message>
    <message>
        <source>Form Name:</source>
        <translation>양식 이름:</translation>
    </message>
    <message>
        <source>Untitled Form</source>
        <translation>제목 없는 양식</translation>
    </message>
    <message>
        <source>New Phone Form</source>
        <translation>새 전화 양식</translation>
    </message>
    <message>
        <source>Manage Phone Forms</source>
        <translation>전화 양식 관리</translation>
    </message>
    <message>
        <source>Edit/Create Phone Forms</source>
        <translation>전화 양식 편집/만들기</translation>
    </message>
    <message>
        <source>View Phone Form (read-only)</source>
        <translation>전화 양식 보기 (읽기 전용)</translation>
    </message>
    <message>
        <source>Edit Phone Form</source>
        <translation>전화 양식 편집</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>Could not save the page sizes to %1. The changes stay until Larkspan closes.</source>
        <translation>페이지 크기를 %1에 저장할 수 없습니다. 변경 내용은 Larkspan을 닫을 때까지 유지됩니다.</translation>
    </message>
    <message>
        <source>Manage Page Setups</source>
        <translation>페이지 설정 관리</translation>
    </message>
    <message>
        <source>Page Setups</source>
        <translation>페이지 설정</translation>
    </message>
    <message>
        <source>New Page Setup</source>
        <translation>새 페이지 설정</translation>
    </message>
    <message>
        <source>Cannot store the keyboard shortcuts in %1</source>
        <translation>바로 가기 키를 %1에 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Sort Items</source>
        <translation>항목 정렬</translation>
    </message>
    <message>
        <source>Could not sort the items. The outline was not changed.</source>
        <translation>항목을 정렬할 수 없습니다. 개요는 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Checking spelling…</source>
        <translation>맞춤법 검사 중…</translation>
    </message>
    <message>
        <source>Spell Check</source>
        <translation>맞춤법 검사</translation>
    </message>
    <message>
        <source>Could not save the word in the user dictionary; it is known until Larkspan closes.</source>
        <translation>단어를 사용자 사전에 저장할 수 없습니다. Larkspan을 닫을 때까지는 아는 단어로 처리됩니다.</translation>
    </message>
    <message>
        <source>Could not replace the word. Nothing was changed.</source>
        <translation>단어를 바꿀 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Create Synchronized Copy</source>
        <translation>동기화 사본 만들기</translation>
    </message>
    <message>
        <source>Larkspan Database (*.lkb);;All Files (*)</source>
        <translation>Larkspan 데이터베이스 (*.lkb);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Failed to copy database to:
%1</source>
        <translation>데이터베이스를 복사하지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Synchronized copy created: %1</source>
        <translation>동기화 사본을 만들었습니다: %1</translation>
    </message>
    <message>
        <source>Locate Sync Partner</source>
        <translation>동기화 상대 찾기</translation>
    </message>
    <message>
        <source>Export Changes</source>
        <translation>변경 내용 내보내기</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>파일에 쓸 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Exported %1 changes to %2</source>
        <translation>변경 내용 %1개를 %2(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>Import Changes</source>
        <translation>변경 내용 가져오기</translation>
    </message>
    <message>
        <source>Cannot read file:
%1</source>
        <translation>파일을 읽을 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>No changes to import.</source>
        <translation>가져올 변경 내용이 없습니다.</translation>
    </message>
    <message>
        <source>This changeset is not a valid Larkspan sync delta:

%1</source>
        <translation>이 변경 집합은 올바른 Larkspan 동기화 차이가 아닙니다:

%1</translation>
    </message>
    <message>
        <source>Apply changes from:
%1

</source>
        <translation>다음에서 변경 내용을 적용합니다:
%1

</translation>
    </message>
    <message>
        <source>This changeset adds or changes %1 script rule(s).

</source>
        <translation>이 변경 집합은 스크립트 규칙 %1개를 추가하거나 변경합니다.

</translation>
    </message>
    <message>
        <source>This will modify your database. Continue?</source>
        <translation>데이터베이스가 수정됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Applying changes...</source>
        <translation>변경 내용을 적용하는 중...</translation>
    </message>
    <message>
        <source>Changes imported from %1</source>
        <translation>%1에서 변경 내용을 가져왔습니다</translation>
    </message>
    <message>
        <source>Time Logged</source>
        <translation>기록한 시간</translation>
    </message>
    <message>
        <source>The item no longer exists; the time was not logged.</source>
        <translation>항목이 더 이상 없어 시간을 기록하지 않았습니다.</translation>
    </message>
    <message>
        <source>Could not log the time. The file was not changed.</source>
        <translation>시간을 기록할 수 없습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Logged %1 hours to item</source>
        <translation>항목에 %1시간을 기록했습니다</translation>
    </message>
    <message>
        <source>All Items in view</source>
        <translation>보기의 모든 항목</translation>
    </message>
    <message>
        <source>Selected Items only</source>
        <translation>선택한 항목만</translation>
    </message>
    <message>
        <source>Items matching filter</source>
        <translation>필터와 일치하는 항목</translation>
    </message>
    <message>
        <source>Could not add the totals item. The file was not changed.</source>
        <translation>합계 항목을 추가할 수 없습니다. 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Time Expense Billing</source>
        <translation>시간 및 경비 청구</translation>
    </message>
    <message>
        <source>Both items and their sub-items have been found with expense amounts.

In such cases only the parent item&apos;s expense amount will be used.</source>
        <translation>항목과 그 하위 항목 모두에서 경비 금액이 발견되었습니다.

이런 경우에는 상위 항목의 경비 금액만 사용됩니다.</translation>
    </message>
    <message>
        <source>Some items have both Expense Amounts and Billable Hours.

Both amounts are included in the totals.</source>
        <translation>경비 금액과 청구 가능 시간을 모두 가진 항목이 있습니다.

두 금액이 모두 합계에 포함됩니다.</translation>
    </message>
    <message>
        <source>Time &amp; Expenses: %1 items, Time: $%2, Expenses: $%3, Total: $%4</source>
        <translation>시간 및 경비: 항목 %1개, 시간: $%2, 경비: $%3, 합계: $%4</translation>
    </message>
    <message>
        <source>No &quot;Phone / Time Log&quot; folder found</source>
        <translation>"통화 / 시간 기록" 폴더가 없습니다</translation>
    </message>
    <message>
        <source>Showing %1 Phone / Time Log entries (%2 to %3)</source>
        <translation>통화 / 시간 기록 항목 %1개 표시 중 (%2 ~ %3)</translation>
    </message>
    <message>
        <source>No Phone / Time Log entries for %1 to %2 — notepad ready for new entries</source>
        <translation>%1 ~ %2의 통화 / 시간 기록 항목이 없습니다 — 메모장에 새 항목을 입력할 수 있습니다</translation>
    </message>
    <message>
        <source>All</source>
        <translation>모두</translation>
    </message>
    <message>
        <source>View all items</source>
        <translation>모든 항목 보기</translation>
    </message>
    <message>
        <source>New Touch Up</source>
        <translation>새 빠른 서식</translation>
    </message>
    <message>
        <source>Touch Ups</source>
        <translation>빠른 서식</translation>
    </message>
    <message>
        <source>Could not save touch-ups. Existing touch-ups were preserved.</source>
        <translation>빠른 서식을 저장할 수 없습니다. 기존 빠른 서식은 유지했습니다.</translation>
    </message>
    <message>
        <source>Manage Text Touch Ups</source>
        <translation>텍스트 빠른 서식 관리</translation>
    </message>
    <message>
        <source>Text Touch Ups:</source>
        <translation>텍스트 빠른 서식:</translation>
    </message>
    <message>
        <source>Could not transfer the values. Nothing was changed.</source>
        <translation>값을 옮길 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Transfer Column Values</source>
        <translation>열 값 옮기기</translation>
    </message>
    <message>
        <source>Transfer Folder Values</source>
        <translation>폴더 값 옮기기</translation>
    </message>
    <message>
        <source>Larkspan Properties...</source>
        <translation>Larkspan 속성...</translation>
    </message>
    <message>
        <source>Larkspan Options...</source>
        <translation>Larkspan 옵션...</translation>
    </message>
    <message>
        <source>Show/Hide Larkspan</source>
        <translation>Larkspan 표시/숨기기</translation>
    </message>
    <message>
        <source>Exit Larkspan</source>
        <translation>Larkspan 끝내기</translation>
    </message>
    <message>
        <source>The file is open read-only</source>
        <translation>파일이 읽기 전용으로 열려 있습니다</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>%1을(를) 여는 중...</translation>
    </message>
    <message>
        <source>%1 %2%</source>
        <translation>%1 %2%</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Larkspan could not open this file:
%1

%2

Your original file was not changed.</source>
        <translation>Larkspan에서 이 파일을 열 수 없습니다:
%1

%2

원래 파일은 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(제목 없음)</translation>
    </message>
    <message>
        <source>Clipboard does not contain OPML data</source>
        <translation>클립보드에 OPML 데이터가 없습니다</translation>
    </message>
    <message>
        <source>Could not parse OPML data</source>
        <translation>OPML 데이터를 구문 분석할 수 없습니다</translation>
    </message>
    <message>
        <source>No OPML items found</source>
        <translation>OPML 항목이 없습니다</translation>
    </message>
    <message>
        <source>Scramble Database</source>
        <translation>데이터베이스 뒤섞기</translation>
    </message>
    <message>
        <source>This will irreversibly replace ALL item text
with random characters. This cannot be undone.

Type YES to confirm:</source>
        <translation>모든 항목 텍스트가 되돌릴 수 없게
임의의 문자로 바뀝니다. 이 작업은 취소할 수 없습니다.

확인하려면 YES를 입력하십시오:</translation>
    </message>
</context>
<context>
    <name>MainWindowScriptHost</name>
    <message>
        <source>&lt;b&gt;This document contains %1 active script(s).&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scripts in this file can run automatically and have access to your data and (if enabled in Tools &amp;gt; Options &amp;gt; Scripting) can launch external programs.&lt;br&gt;&lt;br&gt;Only open files from sources you trust.&lt;br&gt;&lt;br&gt;&lt;i&gt;File:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;Allow the scripts of this document to run?</source>
        <translation>&lt;b&gt;이 문서에는 활성 스크립트가 %1개 있습니다.&lt;/b&gt;&lt;br&gt;&lt;br&gt;이 파일의 스크립트는 자동으로 실행될 수 있고, 데이터에 접근할 수 있으며, (도구 &amp;gt; 옵션 &amp;gt; 스크립트에서 사용하도록 설정한 경우) 외부 프로그램을 실행할 수 있습니다.&lt;br&gt;&lt;br&gt;신뢰할 수 있는 출처의 파일만 여십시오.&lt;br&gt;&lt;br&gt;&lt;i&gt;파일:&lt;/i&gt; %2&lt;br&gt;&lt;br&gt;이 문서의 스크립트 실행을 허용하시겠습니까?</translation>
    </message>
    <message>
        <source>Document contains scripts</source>
        <translation>문서에 스크립트가 있음</translation>
    </message>
</context>
<context>
    <name>MaintenanceDialogs</name>
    <message>
        <source>File:</source>
        <translation>파일:</translation>
    </message>
</context>
<context>
    <name>OAuthCalendarClientBase</name>
    <message>
        <source>%1 address %2 must use https.</source>
        <translation>%1 주소 %2은(는) https를 사용해야 합니다.</translation>
    </message>
    <message>
        <source>%1 OAuth state check failed.</source>
        <translation>%1 OAuth 상태 확인에 실패했습니다.</translation>
    </message>
    <message>
        <source>%1 did not return an authorization code.</source>
        <translation>%1에서 인증 코드를 반환하지 않았습니다.</translation>
    </message>
    <message>
        <source>Timed out waiting for %1 OAuth.</source>
        <translation>%1 OAuth를 기다리는 동안 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>No %1 refresh token is stored.</source>
        <translation>저장된 %1 새로 고침 토큰이 없습니다.</translation>
    </message>
    <message>
        <source>Could not start local OAuth listener: %1</source>
        <translation>로컬 OAuth 수신기를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not open the system browser for %1 OAuth.</source>
        <translation>%1 OAuth용 시스템 브라우저를 열 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 did not return an access token.</source>
        <translation>%1에서 액세스 토큰을 반환하지 않았습니다.</translation>
    </message>
    <message>
        <source>The calendar sync was cancelled.</source>
        <translation>달력 동기화가 취소되었습니다.</translation>
    </message>
    <message>
        <source>%1 request timed out.</source>
        <translation>%1 요청 시간이 초과되었습니다.</translation>
    </message>
    <message>
        <source>%1 refused the stored sign-in (%2). Sign in again.</source>
        <translation>%1에서 저장된 로그인을 거부했습니다 (%2). 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>%1 refused the sign-in (%2). Sign in again.</source>
        <translation>%1에서 로그인을 거부했습니다 (%2). 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>%1 is busy; trying again in %2 s (%3 of %4)...</source>
        <translation>%1이(가) 사용 중입니다. %2초 후에 다시 시도합니다 (%4회 중 %3회째)...</translation>
    </message>
    <message>
        <source>%1 is busy and still refused after %2 tries: %3</source>
        <translation>%1이(가) 사용 중이며 %2회 시도한 후에도 거부했습니다: %3</translation>
    </message>
    <message>
        <source>%1 returned an invalid JSON response.</source>
        <translation>%1에서 잘못된 JSON 응답을 반환했습니다.</translation>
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
        <translation>Office 365 애플리케이션/클라이언트 ID가 비어 있습니다.</translation>
    </message>
    <message>
        <source>Office 365 sent more than %1 pages of events (%2 so far); nothing was taken. Choose a shorter date range.</source>
        <translation>Office 365가 %1페이지가 넘는 일정을 보냈습니다 (지금까지 %2개). 아무것도 가져오지 않았습니다. 날짜 범위를 더 짧게 선택하십시오.</translation>
    </message>
    <message>
        <source>Office 365 pointed the next page of events to another address; nothing was taken.</source>
        <translation>Office 365가 일정의 다음 페이지로 다른 주소를 가리켰습니다. 아무것도 가져오지 않았습니다.</translation>
    </message>
    <message>
        <source>Office 365 sent the same page of events twice; nothing was taken.</source>
        <translation>Office 365가 같은 일정 페이지를 두 번 보냈습니다. 아무것도 가져오지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>OutlineCommands</name>
    <message>
        <source>Exported to %1</source>
        <translation>%1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>Imported %1 items from %2</source>
        <translation>%2에서 항목 %1개를 가져왔습니다</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>The imported items could not be saved. No changes were made.</source>
        <translation>가져온 항목을 저장할 수 없습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Export as OPML</source>
        <translation>OPML로 내보내기</translation>
    </message>
    <message>
        <source>OPML (*.opml);;All Files (*)</source>
        <translation>OPML (*.opml);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Import OPML</source>
        <translation>OPML 가져오기</translation>
    </message>
    <message>
        <source>Import failed — invalid OPML file</source>
        <translation>가져오기 실패 — 잘못된 OPML 파일</translation>
    </message>
    <message>
        <source>Export as FreeMind</source>
        <translation>FreeMind로 내보내기</translation>
    </message>
    <message>
        <source>FreeMind (*.mm);;All Files (*)</source>
        <translation>FreeMind (*.mm);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Import FreeMind</source>
        <translation>FreeMind 가져오기</translation>
    </message>
    <message>
        <source>Import failed — invalid .mm file</source>
        <translation>가져오기 실패 — 잘못된 .mm 파일</translation>
    </message>
</context>
<context>
    <name>PhonebookPanel</name>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Search for:</source>
        <translation>검색(&amp;S):</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>검색 옵션</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>이전 찾기</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>New...</source>
        <translation>새로 만들기...</translation>
    </message>
    <message>
        <source>&amp;Query...</source>
        <translation>조회(&amp;Q)...</translation>
    </message>
    <message>
        <source>Un-Query</source>
        <translation>조회 해제</translation>
    </message>
    <message>
        <source>Dial Phone</source>
        <translation>전화 걸기</translation>
    </message>
    <message>
        <source>The phone book&apos;s check marks could not be repaired: the file refused the change.</source>
        <translation>전화번호부의 확인 표시를 복구할 수 없습니다: 파일이 변경을 거부했습니다.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>No more matches for &quot;%1&quot;.</source>
        <translation>"%1"과(와) 일치하는 항목이 더 없습니다.</translation>
    </message>
    <message>
        <source>No match found for &quot;%1&quot;.</source>
        <translation>"%1"과(와) 일치하는 항목을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Could not save the collapse state. The item is shown as before.</source>
        <translation>접기 상태를 저장할 수 없습니다. 항목은 이전처럼 표시됩니다.</translation>
    </message>
    <message>
        <source>The document has no phone book folder for a new contact.</source>
        <translation>이 문서에는 새 연락처를 넣을 전화번호부 폴더가 없습니다.</translation>
    </message>
    <message>
        <source>A new contact could not be added: the file refused the change.</source>
        <translation>새 연락처를 추가할 수 없습니다: 파일이 변경을 거부했습니다.</translation>
    </message>
</context>
<context>
    <name>PrintDocumentBuilder</name>
    <message>
        <source>Export PDF</source>
        <translation>PDF 내보내기</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>PDF 파일 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF를 내보냈습니다: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Could not print to %1.</source>
        <translation>%1에 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Printed %1 items to %2</source>
        <translation>항목 %1개를 %2에 인쇄했습니다</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Print Preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Export PDF...</source>
        <translation>PDF 내보내기...</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF 내보내기</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Could not write the PDF file %1.</source>
        <translation>PDF 파일 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Exported PDF: %1</source>
        <translation>PDF를 내보냈습니다: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>PhoneBook Search</source>
        <translation>전화번호부 검색</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>검색 기준</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>아무 필드</translation>
    </message>
    <message>
        <source>Search Last Name and...</source>
        <translation>성과 다음 검색...</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Prompt for Search Fields</source>
        <translation>검색 필드 묻기</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Begins with</source>
        <translation>다음으로 시작</translation>
    </message>
    <message>
        <source>Contains</source>
        <translation>포함</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Any Field</source>
        <translation>아무 필드</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Totals calculated on %1
%2</source>
        <translation>%1에 계산한 합계
%2</translation>
    </message>
    <message>
        <source>Total Hourly Expenses: $%1</source>
        <translation>시간당 경비 합계: $%1</translation>
    </message>
    <message>
        <source>Total Other Expenses: $%1</source>
        <translation>기타 경비 합계: $%1</translation>
    </message>
    <message>
        <source>Total Expenses: $%1</source>
        <translation>경비 합계: $%1</translation>
    </message>
    <message>
        <source>Calculated Expenses</source>
        <translation>계산한 경비</translation>
    </message>
    <message>
        <source>Total &amp;Hourly Expenses:</source>
        <translation>시간당 경비 합계(&amp;H):</translation>
    </message>
    <message>
        <source>Total &amp;Other Expenses:</source>
        <translation>기타 경비 합계(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Total Expenses:</source>
        <translation>경비 합계(&amp;T):</translation>
    </message>
    <message>
        <source>Items counted:</source>
        <translation>센 항목:</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>완료(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>뒤로(&amp;B)</translation>
    </message>
    <message>
        <source>Set Up Time Expense Billing</source>
        <translation>시간 및 경비 청구 설정</translation>
    </message>
    <message>
        <source>Larkspan will now add a Time &amp; Expenses view to this file.

To enter expenses you can:
  - Enter them directly in this view;
  - Or, choose &quot;Expense&quot; from the Add New Item by Form command in the Tools menu;
  - Or, specify hourly expenses for any Phone Log or appointment by selecting it and choosing the View Item by Form command in the Tools menu.</source>
        <translation>이제 Larkspan이 이 파일에 시간 및 경비 보기를 추가합니다.

경비를 입력하는 방법:
  - 이 보기에 직접 입력합니다.
  - 또는 도구 메뉴의 양식으로 새 항목 추가 명령에서 "경비"을 선택합니다.
  - 또는 통화 기록이나 약속을 선택하고 도구 메뉴의 양식으로 항목 보기 명령을 선택하여 시간당 경비를 지정합니다.</translation>
    </message>
    <message>
        <source>Folder %1</source>
        <translation>폴더 %1</translation>
    </message>
    <message>
        <source>Edit Touch Up — %1</source>
        <translation>빠른 서식 편집 — %1</translation>
    </message>
    <message>
        <source>  Cannot prepare query: %1</source>
        <translation>  쿼리를 준비할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The phone book could not be put in name order: the file refused the change.</source>
        <translation>전화번호부를 이름순으로 정렬할 수 없습니다: 파일이 변경을 거부했습니다.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>확인(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>취소(&amp;C)</translation>
    </message>
    <message>
        <source>Unicode Block:</source>
        <translation>유니코드 블록:</translation>
    </message>
    <message>
        <source>Characters:</source>
        <translation>문자:</translation>
    </message>
    <message>
        <source>Double-click to add</source>
        <translation>두 번 클릭하여 추가</translation>
    </message>
</context>
<context>
    <name>QTableWidget</name>
    <message>
        <source>Folder %1</source>
        <translation>폴더 %1</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Cannot create output file: %1</source>
        <translation>출력 파일을 만들 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Failed to read schema: %1</source>
        <translation>스키마를 읽지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1에 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Cannot query table %1: %2</source>
        <translation>테이블 %1을(를) 조회할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>[BLOB %1 bytes]</source>
        <translation>[BLOB %1바이트]</translation>
    </message>
</context>
<context>
    <name>RuleListEditor</name>
    <message>
        <source>On Column Change</source>
        <translation>열이 바뀔 때</translation>
    </message>
    <message>
        <source>On Item Change</source>
        <translation>항목이 바뀔 때</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>계산</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>On File Open</source>
        <translation>파일을 열 때</translation>
    </message>
    <message>
        <source>On File Close</source>
        <translation>파일을 닫을 때</translation>
    </message>
    <message>
        <source>Auto-Assign</source>
        <translation>자동 할당</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>트리거:</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>결과:</translation>
    </message>
    <message>
        <source>Test Rule</source>
        <translation>규칙 테스트</translation>
    </message>
    <message>
        <source>Visual Editor...</source>
        <translation>시각적 편집기...</translation>
    </message>
    <message>
        <source>(empty script)</source>
        <translation>(빈 스크립트)</translation>
    </message>
    <message>
        <source>(no document)</source>
        <translation>(문서 없음)</translation>
    </message>
</context>
<context>
    <name>Scramble</name>
    <message>
        <source>The document is not open.</source>
        <translation>문서가 열려 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>ScriptApi</name>
    <message>
        <source>this document</source>
        <translation>이 문서</translation>
    </message>
    <message>
        <source>A script of %1 wants to open this link:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Open it?</source>
        <translation>%1의 스크립트가 이 링크를 열려고 합니다:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;여시겠습니까?</translation>
    </message>
    <message>
        <source>Open link</source>
        <translation>링크 열기</translation>
    </message>
    <message>
        <source>A script of %1 wants to start the program:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;Start it?</source>
        <translation>%1의 스크립트가 이 프로그램을 시작하려고 합니다:&lt;br&gt;&lt;br&gt;%2&lt;br&gt;&lt;br&gt;시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Start program</source>
        <translation>프로그램 시작</translation>
    </message>
</context>
<context>
    <name>ScriptHost</name>
    <message>
        <source> … [cut: %L1 characters in all]</source>
        <translation> … [잘림: 모두 %L1자]</translation>
    </message>
    <message>
        <source>… [cut: %L1 lines in all]</source>
        <translation>… [잘림: 모두 %L1줄]</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <source>The system keyring did not answer in time.</source>
        <translation>시스템 키링이 제시간에 응답하지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>Synchronize</name>
    <message>
        <source>Cannot prepare sync query:
%1</source>
        <translation>동기화 쿼리를 준비할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>The column name %1 of %2 is not a plain name.</source>
        <translation>%2의 열 이름 %1은(는) 단순한 이름이 아닙니다.</translation>
    </message>
    <message>
        <source>Cannot attach partner database:
%1</source>
        <translation>동기화 상대 데이터베이스를 연결할 수 없습니다:
%1</translation>
    </message>
    <message>
        <source>Changeset contains a blocked SQL command.</source>
        <translation>변경 집합에 차단된 SQL 명령이 있습니다.</translation>
    </message>
    <message>
        <source>Changeset contains an unsupported SQL statement.</source>
        <translation>변경 집합에 지원되지 않는 SQL 문이 있습니다.</translation>
    </message>
    <message>
        <source>Unterminated quoted string.</source>
        <translation>따옴표로 묶인 문자열이 닫히지 않았습니다.</translation>
    </message>
    <message>
        <source>SQL changeset has trailing text without a semicolon.</source>
        <translation>SQL 변경 집합 끝에 세미콜론 없는 텍스트가 있습니다.</translation>
    </message>
    <message>
        <source>Changeset does not contain a transaction.</source>
        <translation>변경 집합에 트랜잭션이 없습니다.</translation>
    </message>
    <message>
        <source>Changeset must start with BEGIN TRANSACTION.</source>
        <translation>변경 집합은 BEGIN TRANSACTION으로 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Changeset must end with COMMIT.</source>
        <translation>변경 집합은 COMMIT으로 끝나야 합니다.</translation>
    </message>
    <message>
        <source>Changeset references an unsupported table: %1</source>
        <translation>변경 집합이 지원되지 않는 테이블을 참조합니다: %1</translation>
    </message>
    <message>
        <source>The import was cancelled; nothing was changed.</source>
        <translation>가져오기가 취소되었습니다. 아무것도 변경되지 않았습니다.</translation>
    </message>
    <message>
        <source>Error applying changes:
%1</source>
        <translation>변경 내용을 적용하는 중 오류가 발생했습니다:
%1</translation>
    </message>
    <message>
        <source>The document cannot be written.</source>
        <translation>문서에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The changed file could not be read as a document.</source>
        <translation>변경된 파일을 문서로 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The changes were refused: they would break the outline (an item&apos;s level or links would not fit the items around it). Nothing was changed.</source>
        <translation>변경 내용이 거부되었습니다: 개요가 깨지게 됩니다 (항목의 수준이나 링크가 주변 항목과 맞지 않게 됨). 아무것도 변경되지 않았습니다.</translation>
    </message>
</context>
    <context>
        <name>AlternativeCalendars</name>
        <message>
            <source>Tishrei</source>
            <translation>티슈리</translation>
        </message>
        <message>
            <source>Cheshvan</source>
            <translation>헤슈반</translation>
        </message>
        <message>
            <source>Kislev</source>
            <translation>키슬레브</translation>
        </message>
        <message>
            <source>Tevet</source>
            <translation>테베트</translation>
        </message>
        <message>
            <source>Shevat</source>
            <translation>셰바트</translation>
        </message>
        <message>
            <source>Adar</source>
            <translation>아다르</translation>
        </message>
        <message>
            <source>Adar I</source>
            <translation>아다르 1</translation>
        </message>
        <message>
            <source>Adar II</source>
            <translation>아다르 2</translation>
        </message>
        <message>
            <source>Nisan</source>
            <translation>니산</translation>
        </message>
        <message>
            <source>Iyar</source>
            <translation>이야르</translation>
        </message>
        <message>
            <source>Sivan</source>
            <translation>시반</translation>
        </message>
        <message>
            <source>Tammuz</source>
            <translation>탐무즈</translation>
        </message>
        <message>
            <source>Av</source>
            <translation>아브</translation>
        </message>
        <message>
            <source>Elul</source>
            <translation>엘룰</translation>
        </message>
        <message>
            <source>Muharram</source>
            <translation>무하람</translation>
        </message>
        <message>
            <source>Safar</source>
            <translation>사파르</translation>
        </message>
        <message>
            <source>Rabi al-Awwal</source>
            <translation>라비 알아왈</translation>
        </message>
        <message>
            <source>Rabi al-Thani</source>
            <translation>라비 알사니</translation>
        </message>
        <message>
            <source>Jumada al-Ula</source>
            <translation>주마다 알울라</translation>
        </message>
        <message>
            <source>Jumada al-Thani</source>
            <translation>주마다 알사니</translation>
        </message>
        <message>
            <source>Rajab</source>
            <translation>라잡</translation>
        </message>
        <message>
            <source>Sha&apos;ban</source>
            <translation>샤반</translation>
        </message>
        <message>
            <source>Ramadan</source>
            <translation>라마단</translation>
        </message>
        <message>
            <source>Shawwal</source>
            <translation>샤왈</translation>
        </message>
        <message>
            <source>Dhu al-Qi&apos;dah</source>
            <translation>둘카다</translation>
        </message>
        <message>
            <source>Dhu al-Hijjah</source>
            <translation>둘히자</translation>
        </message>
    </context>
    <context>
        <name>DialogOptions</name>
        <message>
            <source>public</source>
            <translation>공휴일</translation>
        </message>
        <message>
            <source>bank</source>
            <translation>은행 휴일</translation>
        </message>
        <message>
            <source>observance</source>
            <translation>기념일</translation>
        </message>
        <message>
            <source>christian</source>
            <translation>기독교</translation>
        </message>
        <message>
            <source>orthodox</source>
            <translation>정교회</translation>
        </message>
        <message>
            <source>jewish</source>
            <translation>유대교</translation>
        </message>
        <message>
            <source>islamic</source>
            <translation>이슬람교</translation>
        </message>
        <message>
            <source>hindu</source>
            <translation>힌두교</translation>
        </message>
        <message>
            <source>buddhist</source>
            <translation>불교</translation>
        </message>
        <message>
            <source>chinese</source>
            <translation>중국</translation>
        </message>
        <message>
            <source>shinto</source>
            <translation>신도</translation>
        </message>
        <message>
            <source>sikh</source>
            <translation>시크교</translation>
        </message>
        <message>
            <source>custom</source>
            <translation>사용자 정의</translation>
        </message>
    </context>
    <context>
        <name>DialogRecurrence</name>
        <message>
            <source>1st</source>
            <translation>첫째</translation>
        </message>
        <message>
            <source>2nd</source>
            <translation>둘째</translation>
        </message>
        <message>
            <source>3rd</source>
            <translation>셋째</translation>
        </message>
        <message>
            <source>4th</source>
            <translation>넷째</translation>
        </message>
        <message>
            <source>5th</source>
            <translation>다섯째</translation>
        </message>
    </context>
    <context>
        <name>DurationPicker</name>
        <message>
            <source>%1w</source>
            <translation>%1주</translation>
        </message>
        <message>
            <source>%1d</source>
            <translation>%1일</translation>
        </message>
        <message>
            <source>%1h</source>
            <translation>%1시간</translation>
        </message>
        <message>
            <source>%1m</source>
            <translation>%1분</translation>
        </message>
    </context>
    <context>
        <name>DurationPickerPopup</name>
        <message>
            <source>min</source>
            <translation>분</translation>
        </message>
        <message>
            <source>Mins</source>
            <translation>분</translation>
        </message>
        <message>
            <source>Hours</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>Hrs</source>
            <translation>시</translation>
        </message>
        <message>
            <source>Hour</source>
            <translation>시</translation>
        </message>
        <message>
            <source>hrs</source>
            <translation>시간</translation>
        </message>
        <message>
            <source>dys</source>
            <translation>일</translation>
        </message>
        <message>
            <source>wks</source>
            <translation>주</translation>
        </message>
    </context>
    <context>
        <name>KwBreakWidget</name>
        <message>
            <source>Remove break at %1</source>
            <translation>%1 위치의 구분 제거</translation>
        </message>
        <message>
            <source>Auto-detect breaks</source>
            <translation>구분 자동 감지</translation>
        </message>
        <message>
            <source>Clear all breaks</source>
            <translation>모든 구분 지우기</translation>
        </message>
    </context>
    <context>
        <name>LarkCalendarView</name>
        <message>
            <source>Capricorn</source>
            <translation>염소자리</translation>
        </message>
        <message>
            <source>Aquarius</source>
            <translation>물병자리</translation>
        </message>
        <message>
            <source>Pisces</source>
            <translation>물고기자리</translation>
        </message>
        <message>
            <source>Aries</source>
            <translation>양자리</translation>
        </message>
        <message>
            <source>Taurus</source>
            <translation>황소자리</translation>
        </message>
        <message>
            <source>Gemini</source>
            <translation>쌍둥이자리</translation>
        </message>
        <message>
            <source>Cancer</source>
            <translation>게자리</translation>
        </message>
        <message>
            <source>Leo</source>
            <translation>사자자리</translation>
        </message>
        <message>
            <source>Virgo</source>
            <translation>처녀자리</translation>
        </message>
        <message>
            <source>Libra</source>
            <translation>천칭자리</translation>
        </message>
        <message>
            <source>Scorpio</source>
            <translation>전갈자리</translation>
        </message>
        <message>
            <source>Sagittarius</source>
            <translation>궁수자리</translation>
        </message>
        <message>
            <source>Year of the Rat</source>
            <translation>쥐띠 해</translation>
        </message>
        <message>
            <source>Year of the Ox</source>
            <translation>소띠 해</translation>
        </message>
        <message>
            <source>Year of the Tiger</source>
            <translation>호랑이띠 해</translation>
        </message>
        <message>
            <source>Year of the Rabbit</source>
            <translation>토끼띠 해</translation>
        </message>
        <message>
            <source>Year of the Dragon</source>
            <translation>용띠 해</translation>
        </message>
        <message>
            <source>Year of the Snake</source>
            <translation>뱀띠 해</translation>
        </message>
        <message>
            <source>Year of the Horse</source>
            <translation>말띠 해</translation>
        </message>
        <message>
            <source>Year of the Goat</source>
            <translation>양띠 해</translation>
        </message>
        <message>
            <source>Year of the Monkey</source>
            <translation>원숭이띠 해</translation>
        </message>
        <message>
            <source>Year of the Rooster</source>
            <translation>닭띠 해</translation>
        </message>
        <message>
            <source>Year of the Dog</source>
            <translation>개띠 해</translation>
        </message>
        <message>
            <source>Year of the Pig</source>
            <translation>돼지띠 해</translation>
        </message>
        <message>
            <source>Islamic year %1 AH</source>
            <translation>이슬람력 %1년</translation>
        </message>
        <message>
            <source>Jewish year %1</source>
            <translation>유대력 %1년</translation>
        </message>
        <message>
            <source>%1 %2 %3 AH</source>
            <translation>이슬람력 %3년 %2 %1일</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Wk</source>
            <translation>주</translation>
        </message>
        <message>
            <source>W</source>
            <translation>주</translation>
        </message>
    </context>
    <context>
        <name>PageSetupTestPage</name>
        <message>
            <source>%1  (%2)  %3 x %4 in</source>
            <translation>%1  (%2)  %3 x %4인치</translation>
        </message>
        <message>
            <source>Margins: L=%1  T=%2  R=%3  B=%4 in</source>
            <translation>여백: 왼쪽=%1  위=%2  오른쪽=%3  아래=%4인치</translation>
        </message>
        <message>
            <source>Print Areas: %1 across x %2 down  Cell: %3 x %4 in</source>
            <translation>인쇄 영역: 가로 %1 x 세로 %2  셀: %3 x %4인치</translation>
        </message>
    </context>
    <context>
        <name>PrintCalendarPages</name>
        <message>
            <source>Tickler</source>
            <translation>할 일</translation>
        </message>
        <message>
            <source>Week of %1 - %2</source>
            <translation>%1 - %2 주</translation>
        </message>
        <message>
            <source>To Do</source>
            <translation>할 일 목록</translation>
        </message>
        <message>
            <source>%1 (continued)</source>
            <translation>%1 (계속)</translation>
        </message>
        <message>
            <source>+%1 more</source>
            <translation>%1개 더 있음</translation>
        </message>
    </context>
    <context>
        <name>PrintDocumentBuilder</name>
        <message>
            <source>Printed %1 %2</source>
            <translation>인쇄 %2 %1</translation>
        </message>
        <message>
            <source>Page %1 of %2</source>
            <translation>%2페이지 중 %1페이지</translation>
        </message>
    </context>
</TS>
