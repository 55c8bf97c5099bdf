#pragma once
// The windows' font: MS Sans Serif where it exists, else a sans serif of
// similar width, so that the texts fit the controls laid out for it.
#include <QFont>
#include <QStringList>

inline QFont PixelFont(int pixels, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}
