/*
 * Scales the design area from a snapshot of places, font sizes and minimum size taken in the
 * constructor, so the controls must already stand at their 100 % places by then. Each change is
 * computed from that snapshot and not from the current state, so rounding errors do not add up
 * over repeated zooming. Menu entries and stored settings both go through SetPercent, which calls
 * apply only when the percentage really changes. Changed then lets the main window, its dialogs
 * and the table window follow.
 */
#include "app/zoom.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProxyStyle>
#include <QRadioButton>
#include <QSettings>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/tform1.h"

namespace {

int scaled(int value, double factor) { return static_cast<int>(std::lround(value * factor)); }

}  // namespace

// The radio buttons' circles and the gap beside them, as large as their text.
class ZoomedIndicators : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    double factor = 1.0;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_RadioButtonLabelSpacing: return scaled(value, factor);
        default: return value;
        }
    }
};

Zoom::Zoom(QWidget *area, QObject *parent) : QObject(parent), area_(area), areaMinimum_(area->minimumSize()) {
    // Placed by hand: the area's own controls and the items of a group box
    // among them. Everything inside those is laid out by its owner.
    QList<QWidget *> placed = area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : area->findChildren<QGroupBox *>(QString(), Qt::FindDirectChildrenOnly))
        placed += w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : area->findChildren<QWidget *>()) {
        Design d;
        d.widget = w;
        d.placed = placed.contains(w);
        d.geometry = w->geometry();
        d.label = qobject_cast<QLabel *>(w) != nullptr;
        // Only a font set on the widget itself counts; the others follow their parent's.
        // pixelSize() is -1 for a font sized in points, which becomes 0 here and leaves that font
        // alone.
        if (w->testAttribute(Qt::WA_SetFont)) d.fontPixels = std::max(w->font().pixelSize(), 0);
        if (d.placed || d.fontPixels > 0) design_ << d;
    }
    indicators_ = new ZoomedIndicators();
    // QWidget::setStyle does not take ownership, so the style is tied to this object.
    indicators_->setParent(this);
    for (QRadioButton *radio : area->findChildren<QRadioButton *>()) radio->setStyle(indicators_);
}

void Zoom::SetPercent(int percent) {
    // Integer division rounds to the nearest step: 112 gives 124 / 25 = 4 steps, so 100, while 113
    // gives 125. Clamping comes last, so Larger() at 300 ends at 300 again and returns below.
    percent = std::clamp((percent + kStep / 2) / kStep * kStep, kSmallest, kLargest);
    if (percent == percent_) return;
    percent_ = percent;
    apply();
    if (settings_) settings_->setValue(SettingsKey(), percent_);
}

void Zoom::SetSettings(QSettings *settings) {
    settings_ = settings;
    // Without a stored value this goes to 100, whatever the current zoom. With null settings the
    // zoom stays and is no longer saved.
    if (settings_) SetPercent(settings_->value(SettingsKey(), kNormal).toInt());
}

void Zoom::apply() {
    const double f = Factor();
    for (const Design &d : design_) {
        // The QPointer turns null when its widget has been deleted.
        if (!d.widget) continue;
        if (d.fontPixels > 0) {
            // Only the size: a task may have made Memo1 bold meanwhile.
            QFont font = d.widget->font();
            // Qt needs a pixel size above zero.
            font.setPixelSize(std::max(scaled(d.fontPixels, f), 1));
            d.widget->setFont(font);
        }
        if (!d.placed) continue;
        const QPoint at(scaled(d.geometry.x(), f), scaled(d.geometry.y(), f));
        if (d.label) {
            d.widget->move(at);
            // The text may have changed since the snapshot, so the size comes from the present
            // text in the new font, which must be set first.
            static_cast<QLabel *>(d.widget.data())->adjustSize();
        } else {
            d.widget->setGeometry(QRect(at, QSize(scaled(d.geometry.width(), f), scaled(d.geometry.height(), f))));
        }
    }
    // Set before the repaint, as the style reads it whenever it is asked for a metric.
    indicators_->factor = f;
    for (QRadioButton *radio : area_->findChildren<QRadioButton *>()) radio->update();
    area_->setMinimumSize(scaled(areaMinimum_.width(), f), scaled(areaMinimum_.height(), f));
    // Comes last: the main window answers by sizing itself from the area's new minimum.
    emit Changed(f);
}

void Zoom::AddMenuEntries(TForm1 &form) {
    larger_ = form.AddMenuAction(
        MainMenu::Ansicht, QString::fromUtf8("&Größer"), "actionGroesser", [this] { Larger(); },
        QKeySequence(Qt::CTRL | Qt::Key_Plus));
    // Where "+" needs Shift, Strg+= is the same key.
    larger_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    smaller_ = form.AddMenuAction(
        MainMenu::Ansicht, QStringLiteral("&Kleiner"), "actionKleiner", [this] { Smaller(); },
        QKeySequence(Qt::CTRL | Qt::Key_Minus));
    normal_ = form.AddMenuAction(
        MainMenu::Ansicht, QString::fromUtf8("&Normalgröße"), "actionNormalgroesse", [this] { Normal(); },
        QKeySequence(Qt::CTRL | Qt::Key_0));
    const auto enable = [this] {
        larger_->setEnabled(percent_ < kLargest);
        smaller_->setEnabled(percent_ > kSmallest);
        normal_->setEnabled(percent_ != kNormal);
    };
    connect(this, &Zoom::Changed, this, enable);
    // Changed comes only with a change, so the starting state is set by hand.
    enable();
}
