#pragma once
// The one seam through which the tasks talk to the user. The program answers
// it with real Qt dialogs; tests and the replay driver answer from a script.
#include <string>

#include "values/optable.h"

namespace zyk {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Modal input box; the request stands in its title. Cancel returns deflt.
    virtual std::string InputBox(const std::string &caption, const std::string &prompt, const std::string &deflt) = 0;
    // Information dialog with Ja/Nein at screen position (x, y); true only for Ja.
    virtual bool MessageDlgPos(const std::string &text, int x, int y) = 0;
    // Plain message with OK at screen position (x, y).
    virtual void ShowMessagePos(const std::string &text, int x, int y) = 0;
    // The application's error box for a task ended by a conversion error.
    virtual void ShowError(const std::string &text) = 0;
    // The operation-table window showing table, modal until the user closes it.
    virtual void ShowTableWindow(OperationTable table) = 0;
};

}  // namespace zyk
