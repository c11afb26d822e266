/*
 * Shell scripts named for the desktop openers, written to a temporary folder put first on PATH,
 * append their own path and arguments to one record file.
 */
#include "OpenerStandIns.h"

#include <QFile>

OpenerStandIns::OpenerStandIns() {
    for (const char* name : {"xdg-open", "xdg-email"}) {
        QFile opener(Folder.filePath(QString::fromLatin1(name)));
        opener.open(QIODevice::WriteOnly);
        opener.write("#!/bin/sh\necho \"$0 $*\" >> '" + Record().toLocal8Bit() + "'\n");
        opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
    }
    qputenv("PATH", Folder.path().toLocal8Bit() + ':' + qgetenv("PATH"));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
}

QString OpenerStandIns::Launched() const {
    QFile record(Record());
    // A missing record, as after removal, reads as empty.
    return record.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(record.readAll()) : QString();
}
