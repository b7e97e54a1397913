#pragma once

class LarkOutlineView;
class LarkViewPanel;

// The view the move commands act in: the one whose selection holds several
// items, the focused view before the current one; null when that is no outline.
LarkOutlineView *moveTargetView(LarkViewPanel *panel);
