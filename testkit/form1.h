/*
 * Reads a window's controls by looking them up under their object names, so a caller needs no
 * access to the form's members. Each TForm1 helper goes through Named, directly or by way of
 * another helper, and Named ends the program when the lookup fails, so the results need no null
 * check. Some helpers hand back the control itself, others its current text, lines or font. The
 * TForm2 overloads ask that form directly, without a lookup.
 */
#pragma once
// The main window's controls, found by their object names, as a test or the
// replay driver reads them.
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>

#include "app/elementlistmenu.h"
#include "app/elementlistview.h"
#include "app/memobox.h"
#include "app/tform1.h"
#include "tablewin/tform2.h"

namespace zyk::testing {

// findChild searches nested children too and wants both type and name to match, so a control of
// another class under the right name also ends in qFatal.
template <class T>
T *Named(const QObject &parent, const QString &name) {
    T *found = parent.findChild<T *>(name);
    if (!found) qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    return found;
}

// The number becomes part of the object name: 3 looks up Label3.
inline QString LabelText(const TForm1 &form, int number) {
    return Named<QLabel>(form, QStringLiteral("Label%1").arg(number))->text();
}
inline QString Edit1Text(const TForm1 &form) { return Named<QLineEdit>(form, QStringLiteral("Edit1"))->text(); }
inline MemoBox *MemoOf(const TForm1 &form, Memo memo) {
    return Named<MemoBox>(form, memo == Memo::Memo1 ? QStringLiteral("Memo1") : QStringLiteral("Memo2"));
}
inline QStringList MemoLines(const TForm1 &form, Memo memo) { return MemoOf(form, memo)->Lines(); }
inline bool Memo1Bold(const TForm1 &form) { return MemoOf(form, Memo::Memo1)->font().bold(); }
inline ElementListView *PaintBox1(const TForm1 &form) {
    return Named<ElementListView>(form, QStringLiteral("PaintBox1"));
}
inline QStringList ElemList(const TForm1 &form) { return PaintBox1(form)->Lines(); }
inline QStringList ElemListPage(const TForm1 &form) { return PaintBox1(form)->PageLines(); }
inline QScrollBar *ScrollBar1(const TForm1 &form) { return Named<QScrollBar>(form, QStringLiteral("ScrollBar1")); }
inline QScrollArea *DesignArea(const TForm1 &form) { return Named<QScrollArea>(form, QStringLiteral("DesignArea")); }
inline ElementListMenu *ListMenu(const TForm1 &form) {
    return Named<ElementListMenu>(form, QStringLiteral("ListMenu"));
}
inline QButtonGroup *Items(const TForm1 &form) { return Named<QButtonGroup>(form, QStringLiteral("Items")); }

// The table window names its own parts.
inline QString Edit1Text(const TForm2 &form) { return form.Edit1Text(); }
inline QWidget *PaintBox1(const TForm2 &form) { return form.PaintBox1(); }

}  // namespace zyk::testing
