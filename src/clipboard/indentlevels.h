#pragma once

#include <QList>

// Outline levels from the indentation of lines read one after another, as
// text from other programs nests them: a line's parent is the nearest earlier
// line indented less, lines indented alike under one parent are siblings
// whatever step the indentation grows by, and so the only line that can jump
// more than one level deeper is a first child, which goes one level below
// its parent. Indentation is counted raw (tabs, spaces, a weight of both) and
// only compared, never divided.
class IndentLevels
{
public:
    // The level of the next line. unparentedLevel is the level of a line that
    // no earlier line is indented less than (the first line, or one that
    // outdents past all before it).
    int levelOf(int indent, int unparentedLevel = 0)
    {
        while (!m_open.isEmpty() && m_open.last().indent >= indent)
            m_open.removeLast();
        const int level = m_open.isEmpty() ? unparentedLevel : m_open.last().level + 1;
        m_open.append({indent, level});
        return level;
    }
    // Forgets every line read so far: the next line starts a new list.
    void reset() { m_open.clear(); }

private:
    struct Open
    {
        int indent;
        int level;
    };
    QList<Open> m_open; // the line just read and its ancestors, shallowest first
};
