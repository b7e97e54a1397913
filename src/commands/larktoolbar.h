#pragma once

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;
class QFont;
class QLayout;
class QMouseEvent;
class QPixmap;
class QPushButton;
class QVariant;

// Where the buttons sit in their row. The settings file keeps the word.
enum class ToolbarAlignment : int { Left = 0, Center = 1, Right = 2 };

// One entry of the toolbar: a command button or a separator.
struct ToolbarButton
{
    QString idmName; // the command name; empty for a separator
    QIcon icon;
    QString text;    // the caption, without "&"
    QString toolTip;
    bool visible = true;
    bool separator = false;
    QWidget *widget = nullptr; // built by the last rebuild; null for separators
};

// The command bar above the document area. It knows commands only by name: clicks,
// drops and removals go out as signals and the main window decides what they mean.
// The buttons fill one to four rows by count; the navigator button ends the last row
// and repeats the menu command the mouse last hovered.
class LarkToolbar : public QWidget
{
    Q_OBJECT
public:
    // What a right-button drag of the navigator carries: the command name in UTF-8.
    static constexpr const char *kCommandMime = "application/x-toolbar-idm";
    // What a right-button drag of a button carries. Nothing accepts it, so a drag that
    // ends anywhere removes the button.
    static constexpr const char *kRemoveMime = "application/x-toolbar-remove";

    explicit LarkToolbar(QWidget *parent = nullptr);
    ~LarkToolbar() override;

    void addButton(const QString &name, const QString &caption, const QString &toolTip);
    void addButton(const QString &name, const QIcon &icon, const QString &caption, const QString &toolTip);
    void addSeparator();
    const QList<ToolbarButton> &entries() const { return m_entries; }

    int rowCount() const { return m_rowCount; }
    // Below 1 hides the toolbar; above 4 gives 4.
    void setRowCount(int n);
    bool largeMode() const { return m_largeMode; }
    void setLargeMode(bool on);
    ToolbarAlignment alignment() const { return m_alignment; }
    void setAlignment(ToolbarAlignment a);

    // These act on the first entry of that name and ignore names no entry has.
    void setButtonEnabled(const QString &name, bool enabled);
    void setButtonVisible(const QString &name, bool visible);
    bool isButtonVisible(const QString &name) const;

    // The hovered menu command: tool tip and icon always, the action only when it is
    // enabled (so a disabled one never replaces the command the navigator runs).
    void setNavigator(const QString &toolTip, const QIcon &icon, QAction *action);
    void setNavigatorIcon(const QIcon &icon);
    QPushButton *navigatorButton() const { return m_navigator; }
    QWidget *navigatorContainer() const { return m_navigatorContainer; }
    QAction *navigatorAction() const { return m_navigatorAction; }

    // The toolbar's half of the settings file: visibility per command name, alignment,
    // large mode and rows. Saving with an empty path uses the path last loaded.
    void loadSettings(const QString &path);
    bool saveSettings(const QString &path = QString());

    void rebuildButtons();

    // "Left", "Center" or "Right".
    static QString alignmentText(ToolbarAlignment alignment);
    // A stored "Alignment": exactly "Left" or "Right" (case matters), or the number
    // 0, 1 or 2 that older files hold; anything else, and nothing, is Center.
    static ToolbarAlignment alignmentFromSetting(const QVariant &stored);

    // The small caption font ("Segoe UI" 7 pt, or what the system substitutes).
    static QFont captionFont();
    // A large button's caption: the text, or its first word when the text is wider
    // than 40 px in the caption font.
    static QString largeCaption(const QString &text);
    static QString raisedStyle();
    static QString sunkenStyle();
    // The image that follows the mouse during a right-button drag.
    QPixmap makeDragPixmap(const QIcon &icon, const QString &caption) const;

Q_SIGNALS:
    void buttonClicked(const QString &id);
    // The navigator was clicked with no live, enabled command behind it.
    void navigatorButtonClicked();
    void buttonDropped(const QString &idmName, int insertIndex);
    void buttonRemoved(const QString &id);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void applyRowHeight(int rows);
    QWidget *buildButtonWidget(const ToolbarButton &entry);
    bool startDragIfFar(QMouseEvent *event, const QString &mime, const QString &name, const QIcon &icon,
                        const QString &caption, bool removal);
    void onNavigatorClicked();

    QList<ToolbarButton> m_entries;
    QLayout *m_mainLayout = nullptr; // the construction layout until the first rebuild
    QString m_settingsPath;
    bool m_largeMode = true;
    ToolbarAlignment m_alignment = ToolbarAlignment::Center;
    int m_rowCount = 0;
    QWidget *m_navigatorContainer = nullptr;
    QPushButton *m_navigator = nullptr;
    QIcon m_navigatorIcon;
    QPointer<QAction> m_navigatorAction;
    QPoint m_pressPosition;
};
