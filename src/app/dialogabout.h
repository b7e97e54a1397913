#pragma once

#include <QDialog>

class LarkTabWidget;
class QTextBrowser;

// Help > About: version and build date, credits, the software bill of materials
// shipped beside the program with a check that it is the one the build made, and a
// diagnostics text for support requests.
class DialogAbout : public QDialog
{
    Q_OBJECT
public:
    // `programFolder` is where SBOM.md and SBOM.cdx.json are looked for; empty means
    // the program's own folder.
    explicit DialogAbout(QWidget *parent = nullptr, const QString &programFolder = QString());

    // The fourteen lines a support request starts with. Creates the log folder.
    static QString diagnosticsText();
    // The Markdown quote line (and blank line) saying whether both SBOM files match
    // the digests built into the program.
    QString sbomIntegrityNote() const;

    // The build date as the compiler writes it ("Oct  7 2026").
    static QString buildDate();
    static QString versionText();

    LarkTabWidget *tabs() const { return m_tabs; }
    QTextBrowser *browser(int tab) const;

private:
    QString sbomPath(const QString &name) const;
    void copyDiagnostics();

    QString m_folder;
    LarkTabWidget *m_tabs = nullptr;
};
