#pragma once
// A non-modal window that shows one picture of G: it is handed G, computes
// and lays out the picture in a worker, and shows it in a graph view. The
// cycle graph and the Cayley graph windows are this window with their job.
#include <QWidget>
#include <functional>
#include <memory>

#include "graphview/graphview.h"
#include "group/workspace.h"
#include "platform/qt/windowjob.h"

class QLabel;
class QPushButton;

namespace zyk {

class PictureWindow : public QWidget {
    Q_OBJECT
public:
    using Work = Job<BaseGroup, GraphPicture>::Work;

    // title: the window's title; what: the picture's name in the notices
    // ("Zyklengraph", "Cayley-Graph"); intro: the line above the picture.
    PictureWindow(const QString &title, const QString &what, const QString &intro, Work work,
                  QWidget *parent = nullptr);
    ~PictureWindow() override;

    // The group to show; nullptr: there is none yet. A group past
    // kReadableElements waits for "Trotzdem zeichnen".
    void setGroup(std::shared_ptr<const BaseGroup> G);
    std::shared_ptr<const BaseGroup> group() const { return group_; }

    GraphView *view() const { return view_; }
    QString notice() const;
    bool busy() const;
    // "save picture PATH": SVG for a name ending in .svg, else PNG.
    bool savePicture(const QString &path) const;

signals:
    void elementChosen(int element);
    // The picture for the current group is on screen.
    void pictureReady();

public slots:
    void markElement(int element);
    void drawAnyway();
    void cancel();

private:
    void start();
    void finished(GraphPicture picture);
    void stopped();
    void setNotice(const QString &text);

    QString what_;
    QString intro_;
    std::shared_ptr<const BaseGroup> group_;
    QLabel *notice_;
    QPushButton *anyway_;
    ProgressRow *progressRow_;
    GraphView *view_;
    WindowJob<BaseGroup, GraphPicture> job_;
};

// "Zyklengraph von G"
PictureWindow *NewCycleGraphWindow(QWidget *parent = nullptr);
// "Cayley-Graph von G"
PictureWindow *NewCayleyGraphWindow(QWidget *parent = nullptr);

}  // namespace zyk
