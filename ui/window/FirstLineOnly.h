#pragma once

#include <QString>
#include <QValidator>

// A one-line box keeps the first line of a text pasted or dropped into it, as the platform's own
// one-line boxes do: an address copied with its line break still calculates, and nothing the box
// cannot show stays in it.
// `text` is the box's text just after an insert, with the cursor at `cursor`, just after the
// inserted part; the text before the insert held no line break. Returns the text with the inserted
// part cut at its first line break, and moves the cursor to the end of what was kept.
QString KeepFirstLineOfInsert(const QString& text, int& cursor);

class TFirstLineOnly : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    // Every text is acceptable; one with a line break is first cut.
    State validate(QString& input, int& position) const override;
};
