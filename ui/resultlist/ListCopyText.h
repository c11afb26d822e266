#pragma once

#include <QString>

class QAbstractItemModel;

// What the result list gives to copy, as plain text that pastes into a spreadsheet as cells: the
// values of a row apart by tabs, the table's lines each ending in a newline. A tab or line break
// inside a value would split it across cells, so there it becomes a space; a single value is
// copied exactly as the list shows it.

// The row's values, apart by tabs, on one line.
QString RowCopyText(const QAbstractItemModel& model, int row);

// The column captions on a first line, then every row, each line ending in a newline.
QString TableCopyText(const QAbstractItemModel& model);

// The menu item that copies one value: Copy "<value>", with a long value cut short and its "&"
// shown as itself.
QString ValueCopyCaption(const QString& value);

// What a screen reader says once a value is copied: "<value> copied", a long one cut short.
QString ValueCopiedNote(const QString& value);
