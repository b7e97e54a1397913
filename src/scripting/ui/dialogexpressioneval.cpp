#include "scripting/ui/dialogexpressioneval.h"

#include "platform/settingspaths.h"
#include "scripting/scripthost.h"
#include "scripting/scriptstate.h"
#include "scripting/ui/dialogrulebuilder.h"
#include "scripting/ui/luacodeeditor.h"
#include "widgets/dialoggeometry.h"

#include <lua.hpp>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QVBoxLayout>

#include <chrono>
#include <climits>
#include <cmath>

namespace {

// The same budget as a document's rule.
constexpr std::chrono::milliseconds EvaluationBudget{5000};
// A result or an error longer than this shows cut, saying so: laying out a
// line of millions of characters would freeze the window.
constexpr int MaxResultShown = 2000;

QString fileFilter()
{
    return DialogExpressionEval::tr("Lua Files (*.lua);;All Files (*)");
}

QString valueText(lua_State *L, int index)
{
    switch (lua_type(L, index)) {
    case LUA_TNIL:
        return QStringLiteral("nil");
    case LUA_TBOOLEAN:
        return lua_toboolean(L, index) ? QStringLiteral("true") : QStringLiteral("false");
    case LUA_TNUMBER:
        return DialogExpressionEval::numberText(lua_tonumber(L, index));
    case LUA_TSTRING: {
        size_t size = 0;
        const char *text = lua_tolstring(L, index, &size);
        return QString::fromUtf8(text, qsizetype(size));
    }
    default:
        return QStringLiteral("(%1)").arg(QString::fromLatin1(lua_typename(L, lua_type(L, index))));
    }
}

} // namespace

DialogExpressionEval::DialogExpressionEval(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Data Viewer"));
    setMinimumSize(340, 240);
    resize(400, 280);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please input the expression to evaluate:"), this));
    m_editor = new LuaCodeEditor(this);
    m_editor->setObjectName(QStringLiteral("expressionEditor"));
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(m_editor, 1);

    auto *resultRow = new QHBoxLayout;
    resultRow->addWidget(new QLabel(tr("Result:"), this));
    m_resultEdit = new QLineEdit(this);
    m_resultEdit->setObjectName(QStringLiteral("resultEdit"));
    m_resultEdit->setReadOnly(true);
    resultRow->addWidget(m_resultEdit, 1);
    layout->addLayout(resultRow);

    auto *buttons = new QHBoxLayout;
    auto *load = new QPushButton(QIcon(QStringLiteral(":/img/fileopen.png")), tr("&Load..."), this);
    auto *save = new QPushButton(QIcon(QStringLiteral(":/img/filesave.png")), tr("&Save..."), this);
    auto *builder = new QPushButton(tr("&Builder..."), this);
    auto *test = new QPushButton(tr("&Test"), this);
    auto *clear = new QPushButton(tr("&Clear"), this);
    auto *close = new QPushButton(tr("Cl&ose"), this);
    for (QPushButton *b : {load, save, builder})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton *b : {test, clear, close})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    test->setDefault(true);
    // Only Test takes Enter; the others would otherwise become the default
    // button whenever they have the focus.
    for (QPushButton *b : {load, save, builder, clear, close})
        b->setAutoDefault(false);

    connect(load, &QPushButton::clicked, this, &DialogExpressionEval::onLoad);
    connect(save, &QPushButton::clicked, this, &DialogExpressionEval::onSave);
    connect(builder, &QPushButton::clicked, this, &DialogExpressionEval::onVisualEditor);
    connect(test, &QPushButton::clicked, this, &DialogExpressionEval::onEval);
    connect(clear, &QPushButton::clicked, this, &DialogExpressionEval::onClear);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    m_state = ScriptState::create(nullptr);
    loadSettings();
    m_editor->setFocus();
}

DialogExpressionEval::~DialogExpressionEval()
{
    saveSettings();
}

QString DialogExpressionEval::settingsPath()
{
    return settingsDirectory() + QStringLiteral("/larkspan_dataviewer.ini");
}

void DialogExpressionEval::loadSettings()
{
    restoreDialogGeometry(this, settingsPath(), QStringLiteral("Window"), QSize(-1, -1));
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Editor"));
    const QString script = settings.value(QStringLiteral("lastScript")).toString();
    if (!script.isEmpty())
        m_editor->setPlainText(script);
    m_lastDir = settings.value(QStringLiteral("lastDir")).toString();
}

void DialogExpressionEval::saveSettings()
{
    saveDialogGeometry(this, settingsPath(), QStringLiteral("Window"));
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("Editor"));
    settings.setValue(QStringLiteral("lastScript"), m_editor->toPlainText());
    settings.setValue(QStringLiteral("lastDir"), m_lastDir);
}

QString DialogExpressionEval::numberText(double value)
{
    // Compared as doubles first, so that no value outside the range is
    // ever converted.
    if (std::isfinite(value) && value == std::trunc(value) && value >= double(INT_MIN) && value <= double(INT_MAX)) {
        const int whole = int(value);
        const QString hex = whole < 0 ? QStringLiteral("-") + QString::number(-qint64(whole), 16)
                                      : QString::number(whole, 16);
        return QStringLiteral("Dec=%1 Hex=%2").arg(whole).arg(hex);
    }
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
    return QString::number(value, 'g', 14);
}

QString DialogExpressionEval::evaluate(const QString &text)
{
    if (!m_state)
        return tr("Lua engine not available");
    const QByteArray source = text.toUtf8();
    QString result;
    QString error;
    const bool ok = m_state->run(
        EvaluationBudget,
        [&](lua_State *L) {
            if (ScriptState::loadText(L, QByteArrayLiteral("return ") + source, "=eval") != 0) {
                lua_pop(L, 1);
                if (ScriptState::loadText(L, source, "=eval") != 0)
                    lua_error(L);
            }
            lua_call(L, 0, LUA_MULTRET);
            QStringList parts;
            for (int i = 1, top = lua_gettop(L); i <= top; ++i)
                parts.append(valueText(L, i));
            result = parts.join(QStringLiteral(", "));
        },
        &error);
    return ok ? result : error;
}

void DialogExpressionEval::onEval()
{
    const QString text = m_editor->toPlainText().trimmed();
    if (text.isEmpty()) {
        m_resultEdit->clear();
        return;
    }
    const QString result = evaluate(text);
    const QString shown = ScriptHost::clipped(result, MaxResultShown);
    m_resultEdit->setText(shown);
    m_resultEdit->setCursorPosition(0);
    // The note of a cut text is at its end, out of sight: the tooltip says it.
    m_resultEdit->setToolTip(shown.size() == result.size() ? QString() : shown.mid(MaxResultShown).trimmed());
    ScriptHost::log(QStringLiteral("[Test] %1").arg(result));
}

void DialogExpressionEval::onClear()
{
    m_editor->clear();
    m_resultEdit->clear();
}

void DialogExpressionEval::onLoad()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Load Lua Script"), m_lastDir, fileFilter());
    if (path.isEmpty())
        return;
    m_lastDir = QFileInfo(path).absolutePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, tr("Load Lua Script"),
                             tr("Could not read %1: %2\nThe script in the editor is unchanged.")
                                 .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    m_editor->setPlainText(QString::fromUtf8(file.readAll()));
    m_resultEdit->clear();
}

void DialogExpressionEval::onSave()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Save Lua Script"), m_lastDir, fileFilter());
    if (path.isEmpty())
        return;
    m_lastDir = QFileInfo(path).absolutePath();
    // Written beside the old file and swapped in whole, so a full disk leaves
    // an earlier script as it was.
    QSaveFile file(path);
    const QByteArray bytes = m_editor->toPlainText().toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        const QString why = file.errorString();
        file.cancelWriting();
        QMessageBox::warning(this, tr("Save Lua Script"),
                             tr("Could not save the script to %1: %2\nThe script is still in the editor; "
                                "any earlier file there is unchanged.")
                                 .arg(QDir::toNativeSeparators(path), why));
    }
}

void DialogExpressionEval::onVisualEditor()
{
    QString text = m_editor->toPlainText();
    if (DialogRuleBuilder::editRuleLua(this, nullptr, QString(), &text, DialogRuleBuilder::KeepText))
        m_editor->setPlainText(text);
}

void DialogExpressionEval::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
