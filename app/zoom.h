#pragma once
// The size of what the main window shows: the design area with its fonts,
// the places of the dialogs and the table window grow and shrink together,
// in steps of 25 % from 75 % to 300 %. At 100 % everything stands as
// designed. The percentage is remembered between runs where settings are given.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QAction;
class QSettings;
class QWidget;
class TForm1;
class ZoomedIndicators;

class Zoom : public QObject {
    Q_OBJECT
public:
    static constexpr int kSmallest = 75;
    static constexpr int kLargest = 300;
    static constexpr int kStep = 25;
    static constexpr int kNormal = 100;

    // area holds the controls at their design places, as they are now.
    Zoom(QWidget *area, QObject *parent);

    int Percent() const { return percent_; }
    double Factor() const { return percent_ / 100.0; }
    // Rounded to a step and kept within kSmallest..kLargest.
    void SetPercent(int percent);
    void Larger() { SetPercent(percent_ + kStep); }
    void Smaller() { SetPercent(percent_ - kStep); }
    void Normal() { SetPercent(kNormal); }

    // Where the percentage is kept; read now and written at every change.
    void SetSettings(QSettings *settings);
    static QString SettingsKey() { return QStringLiteral("Ansicht/Zoom"); }

    // "Größer" (Strg++), "Kleiner" (Strg+-) and "Normalgröße" (Strg+0) in
    // the window's "Ansicht" menu; each is disabled where it would do nothing.
    void AddMenuEntries(TForm1 &form);

signals:
    void Changed(double factor);

private:
    // A control as designed: its place (for placed ones) and font size.
    struct Design {
        QPointer<QWidget> widget;
        QRect geometry;
        bool placed = false;
        bool label = false;  // sizes itself to its text
        int fontPixels = 0;  // 0: inherits its font
    };
    void apply();

    QWidget *area_;
    QSize areaMinimum_;
    QList<Design> design_;
    int percent_ = kNormal;
    ZoomedIndicators *indicators_ = nullptr;
    QSettings *settings_ = nullptr;
    QAction *larger_ = nullptr;
    QAction *smaller_ = nullptr;
    QAction *normal_ = nullptr;
};
