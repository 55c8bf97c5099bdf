#pragma once
// The second group H and the window "Abbildungen" at the main window: the
// entries in "Gruppe" and "Struktur", H chosen as G is (library, file,
// typed, pasted) or as G itself, the window following G and H, and the
// kernel taken into task 3.
#include <QObject>
#include <QPointer>
#include <memory>

#include "maps/secondgroup.h"
#include "platform/qt/windowjob.h"

class GroupExchange;
class MapsWindow;
class SecondGroupDialog;
class TForm1;
class WindowAsker;

class MapsWiring : public QObject {
public:
    explicit MapsWiring(TForm1 &form);
    ~MapsWiring() override;

    // H from a degree and generator texts as typed, built as a job; when it
    // is refused, H stays and the German message is shown.
    void SetSecond(int32_t degree, const std::vector<std::string> &generators);
    bool Building() const { return build_.Running(); }
    // "H = G"; false without G.
    bool SetSecondSame();
    // The library, files and clipboard, as for G, but into H.
    GroupExchange &Exchange() { return *exchange_; }
    // The small dialog for a typed H; opened without waiting.
    SecondGroupDialog *OpenTypedDialog();
    const std::shared_ptr<const zyk::BaseGroup> &Second() const { return H_; }

    // Opens the window (or raises it) with G and H.
    MapsWindow *Open();
    // The window if it was ever opened, else null.
    MapsWindow *Window() const;

    // What H is built from.
    struct SecondInput {
        int32_t degree = 0;
        std::vector<std::string> generators;
    };

private:
    bool take(zyk::SecondGroup second);
    static std::optional<zyk::SecondGroup> build(const SecondInput &in, JobControl &control);

    TForm1 &form_;
    std::unique_ptr<WindowAsker> asker_;
    std::unique_ptr<GroupExchange> exchange_;
    std::shared_ptr<const zyk::BaseGroup> H_;
    QPointer<MapsWindow> window_;
    QPointer<SecondGroupDialog> dialog_;
    WindowJob<SecondInput, zyk::SecondGroup> build_;
};
