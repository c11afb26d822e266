#include "resultlist/ListCopyText.h"

#include "text/WholeCharacters.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace {

// Longer values are cut short in the menu and the spoken note; the clipboard gets them whole.
constexpr qsizetype LongestShownValue = 40;

QString AsOneCell(QString value) {
    for (QChar& character : value) {
        if (character == u'\t' || character == u'\n' || character == u'\r') {
            character = u' ';
        }
    }
    return value;
}

QString ShortValue(const QString& value) {
    return CutShort(value, LongestShownValue);
}

QString Line(const QStringList& values) {
    QStringList cells;
    for (const QString& value : values) {
        cells << AsOneCell(value);
    }
    return cells.join(u'\t');
}

QStringList RowValues(const QAbstractItemModel& model, int row) {
    QStringList values;
    for (int column = 0; column < model.columnCount(); ++column) {
        values << model.index(row, column).data().toString();
    }
    return values;
}

QStringList Captions(const QAbstractItemModel& model) {
    QStringList captions;
    for (int column = 0; column < model.columnCount(); ++column) {
        captions << model.headerData(column, Qt::Horizontal).toString();
    }
    return captions;
}

} // namespace

QString RowCopyText(const QAbstractItemModel& model, int row) {
    return Line(RowValues(model, row));
}

QString TableCopyText(const QAbstractItemModel& model) {
    QString table = Line(Captions(model)) + u'\n';
    for (int row = 0; row < model.rowCount(); ++row) {
        table += RowCopyText(model, row) + u'\n';
    }
    return table;
}

QString ValueCopyCaption(const QString& value) {
    // A menu item's text takes "&" as the mark of its access key, and a tab as the start of its
    // shortcut.
    QString shown = AsOneCell(ShortValue(value));
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("Copy \"%1\"").arg(shown);
}

QString ValueCopiedNote(const QString& value) {
    return QStringLiteral("%1 copied").arg(ShortValue(value));
}
