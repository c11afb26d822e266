#pragma once

#include <QAbstractButton>

// A button of the window's own title bar: a minimize bar or a close cross, drawn in the title's
// colour so that it reads on the title bar of an active and of an inactive window alike.
class TTitleButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class TGlyph { Minimize, Close };

    TTitleButton(TGlyph glyph, const QString& name, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TGlyph Glyph;
};
