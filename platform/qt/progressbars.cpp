#include "platform/qt/progressbars.h"

#include <QApplication>
#include <QPalette>

void MakeProgressTextReadable() {
    // A light fill under dark text, instead of white text on a middle blue.
    QPalette palette = QApplication::palette("QProgressBar");
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(0xa6, 0xd2, 0xf2));
        palette.setColor(group, QPalette::HighlightedText, palette.color(group, QPalette::Text));
    }
    QApplication::setPalette(palette, "QProgressBar");
}
