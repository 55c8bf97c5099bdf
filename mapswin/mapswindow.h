#pragma once
// The window "Abbildungen": a homomorphism G -> H typed by the images of
// G's generators, its kernel and image, the first isomorphism theorem as two
// matching tables, the isomorphism test G ≅ H and the automorphisms of G.
// It is handed G and H as unchangeable snapshots; everything that may take
// long runs as a job, and an answer for groups it no longer shows is dropped.
#include <QWidget>
#include <memory>
#include <vector>

#include "mapswin/mapstexts.h"
#include "platform/qt/windowjob.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;

class MapsWindow : public QWidget {
    Q_OBJECT

public:
    explicit MapsWindow(QWidget *parent = nullptr);
    ~MapsWindow() override;

    // Either may be null (no G yet, no H chosen).
    void SetGroups(std::shared_ptr<const zyk::BaseGroup> G, std::shared_ptr<const zyk::BaseGroup> H);
    const std::shared_ptr<const zyk::BaseGroup> &G() const { return G_; }
    const std::shared_ptr<const zyk::BaseGroup> &H() const { return H_; }

    // The first image input takes the keys.
    void FocusInputs();
    // Fills the image inputs (H numbers or cycle texts) and checks them;
    // returns the German message of an input H cannot read, else "".
    QString SetImages(const QStringList &texts);
    // Reads the inputs and checks the map; the message as SetImages.
    QString Check();
    // The images checked last and what came of them; null until the answer is there.
    const std::vector<int32_t> &Images() const { return images_; }
    const HomResult *Hom() const { return hom_ ? hom_.get() : nullptr; }

    void TestIsomorphism();
    const zyk::IsomorphismResult *Isomorphism() const { return iso_ ? iso_.get() : nullptr; }
    // The isomorphism found, into the image inputs.
    void TakeIsomorphism();
    void CountAutomorphisms();
    const zyk::AutomorphismReport *Automorphisms() const { return aut_ ? aut_.get() : nullptr; }
    // Conjugation by element g of G, shown as a map.
    void ShowInner(int g);

    bool IsComputing() const;
    // Every job of the window; returns at once.
    void Cancel();

    void CopyTable() const;
    void CopyLatex() const;
    QString SaveTo(const QString &path) const;
    void SaveAs();
    // The kernel's generators, as task 3 takes them; empty without a kernel.
    std::vector<int32_t> KernelGenerators() const;

signals:
    // "Kern als UG übernehmen": these element numbers of G generate the kernel.
    void kernelTaken(const std::vector<int32_t> &generators);

private:
    // The window's boxes, each built once by the constructor.
    QGroupBox *homomorphismBox();
    QGroupBox *theoremBox();
    QGroupBox *isomorphismBox();
    QGroupBox *automorphismBox();
    void rebuildInputs();
    void showH();
    void showHom();
    void showTheorem();
    void showIso();
    void showAut();
    void homDone(HomResult result);
    void isoDone(zyk::IsomorphismResult result);
    void autDone(zyk::AutomorphismReport result);
    MapsShown shown() const;

    std::shared_ptr<const zyk::BaseGroup> G_, H_;
    std::vector<int32_t> images_;
    std::shared_ptr<const HomResult> hom_;
    std::shared_ptr<const zyk::IsomorphismResult> iso_;
    std::shared_ptr<const zyk::AutomorphismReport> aut_;
    int innerElement_ = 0;

    WindowJob<HomRequest, HomResult> homJob_;
    WindowJob<MapsPair, zyk::IsomorphismResult> isoJob_;
    WindowJob<zyk::BaseGroup, zyk::AutomorphismReport> autJob_;

    QScrollArea *scroll_;
    QLabel *groups_;
    QPlainTextEdit *hList_;
    QGridLayout *inputGrid_;
    QWidget *inputs_;
    std::vector<QLineEdit *> imageEdits_;
    QPushButton *check_;
    QLabel *verdict_;
    QLabel *kernel_;
    QLabel *image_;
    QLabel *properties_;
    QPushButton *takeKernel_;
    QLabel *equation_;
    QTableWidget *quotientTable_;
    QTableWidget *imageTable_;
    QPushButton *isoButton_;
    QLabel *isoText_;
    QPushButton *takeIso_;
    QPushButton *autButton_;
    QLabel *autText_;
    QSpinBox *innerSpin_;
    QPlainTextEdit *innerText_;
    QPlainTextEdit *autList_;
};
