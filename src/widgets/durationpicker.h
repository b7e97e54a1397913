#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QWidget>

class QPushButton;
class DurationPickerPopup;

// A compact button showing a time of day or a duration held in minutes;
// a click opens a popup grid (or clock face) to pick a new value. The kind,
// fixed at construction, decides the text form and the popup layout.
class DurationPicker : public QWidget
{
    Q_OBJECT
public:
    DurationPicker(QWidget *parent, int kind);
    ~DurationPicker() override;

    int kind() const { return m_kind; }
    void setKind(int kind);
    int duration() const { return m_value; }
    void setDuration(int minutes);
    bool isPm() const { return m_pm; }
    QString text() const;
    void refreshText();
    void openPopup();

    QPushButton *button() const { return m_button; }
    DurationPickerPopup *popup() const { return m_popup; }

    // The text of a value of a kind, as the button shows it.
    static QString textFor(int kind, int minutes);

signals:
    void durationChanged(int totalMinutes);

private:
    void onPicked(int minutes);

    int m_kind = 0;
    int m_value = 0;
    bool m_pm = false;
    QPushButton *m_button = nullptr;
    QPointer<DurationPickerPopup> m_popup;
};

class DurationPickerPopup : public QFrame
{
    Q_OBJECT
public:
    DurationPickerPopup(int kind, QWidget *parent = nullptr);

    void setValue(int minutes);
    void setPm(bool pm);
    bool isPm() const { return m_pm; }
    int hour() const { return m_hour; }
    int minute() const { return m_minute; }
    int unit() const { return m_unit; }
    int count() const { return m_count; }

    const QList<QPushButton *> &hourButtons() const { return m_hourButtons; }
    const QList<QPushButton *> &minuteButtons() const { return m_minuteButtons; }
    const QList<QPushButton *> &dayButtons() const { return m_dayButtons; }
    const QList<QPushButton *> &weekButtons() const { return m_weekButtons; }
    QPushButton *amButton() const { return m_amButton; }
    QPushButton *pmButton() const { return m_pmButton; }

signals:
    void durationChanged(int totalMinutes);

protected:
    bool event(QEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;

private:
    QPushButton *valueButton(int value, QList<QPushButton *> *list, int w = 26, int h = 20);
    QPushButton *closeButton(int w = 26, int h = 20);
    void buildGrid();
    void buildUnitGrid();
    void buildClock();
    void emitValue();
    void refreshHighlight();

    int m_kind = 0;
    int m_hour = 0;
    int m_minute = 0;
    bool m_pm = false;
    int m_unit = 0;
    int m_count = 1;
    QList<QPushButton *> m_hourButtons;
    QList<QPushButton *> m_minuteButtons;
    QList<QPushButton *> m_dayButtons;
    QList<QPushButton *> m_weekButtons;
    QPushButton *m_amButton = nullptr;
    QPushButton *m_pmButton = nullptr;
};
