#pragma once

#include <QString>
#include <QTemporaryDir>

// Stand-ins for the desktop's URL and mail openers, first on PATH: each records being called.
class OpenerStandIns {
public:
    OpenerStandIns();

    QString Record() const { return Folder.filePath(QStringLiteral("launched")); }
    // What was launched since the record was last removed, one call a line.
    QString Launched() const;

private:
    QTemporaryDir Folder;
};
