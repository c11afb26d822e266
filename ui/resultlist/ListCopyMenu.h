#pragma once

#include <functional>

class QString;
class QTreeView;

// Copying out of the result list. A right-click on a row opens a menu that copies the value under
// the pointer, the row or the whole table; the menu key and Shift+F10 open it for the current
// row, where the first item copies the row's first value; Ctrl+C copies the current row. Off the
// rows the menu offers only the table, greyed out while the list is empty.
//
// A right-click gives the list the focus but selects nothing and leaves the current cell where it
// was. Copies go to the clipboard only, never to the selection, and `say` is told what was copied,
// for screen-reader users.
void OfferCopyFrom(QTreeView* list, std::function<void(const QString& note)> say);
