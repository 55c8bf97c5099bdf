// The window title as an X11 window manager reads it: Qt would put the
// application's name into an empty title, the program must not.
#include <QtTest>

#include <xcb/xcb.h>
#include <QApplication>

#include <cstdlib>
#include <cstring>

#include "app/tform1.h"

namespace {

xcb_connection_t *connection() {
    // The interface is null on any platform but X11, and the caller then gets a null connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char *name) {
    // The 0 lets the server create the atom if it does not exist yet. The reply is allocated by
    // xcb and must be freed here; free accepts null if the request failed.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection(), xcb_intern_atom(connection(), 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

// The property's text, as another client reads it.
QByteArray windowProperty(const QWidget &window, xcb_atom_t name) {
    // Reads without deleting, whatever the type, up to 1024 units of four bytes. It uses Qt's own
    // connection, where requests are handled in order, so title changes already sent are seen. A
    // missing property gives an empty text.
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(connection(),
                               xcb_get_property(connection(), 0, static_cast<xcb_window_t>(window.winId()), name,
                                                XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                               nullptr);
    QByteArray text;
    if (reply)
        text =
            QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return text;
}

}  // namespace

class tst_X11Title : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Skips all tests here, as the properties exist only under X11.
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs an X11 display");
        // Gives Qt a name it could put into an empty title; without it the empty cases would prove
        // little.
        QApplication::setApplicationName(QStringLiteral("Zyklomat"));
    }
    void titleBarShowsTheCaption_data();
    void titleBarShowsTheCaption();
    void emptyBeforeTheWindowIsShown();
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
};

void tst_X11Title::titleBarShowsTheCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::newRow("empty") << QString();
    QTest::newRow("a number typed") << QStringLiteral("7");
    QTest::newRow("UG=G") << QStringLiteral("UG=G");
    QTest::newRow("a coset line") << QString::fromUtf8("[2]  =  { 2 , 5 }");
}

void tst_X11Title::titleBarShowsTheCaption() {
    QFETCH(QString, caption);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Sets another title first, so that even the empty caption is a real change that has to reach
    // the server.
    form.SetCaption("PermakonForm1");
    form.SetCaption(caption.toStdString());
    QCOMPARE(windowProperty(form, atom("_NET_WM_NAME")), caption.toUtf8());
    // WM_NAME is compared as Latin-1 and _NET_WM_NAME as UTF-8, so the captions in the table must
    // be expressible in Latin-1.
    QCOMPARE(windowProperty(form, XCB_ATOM_WM_NAME), caption.toLatin1());
    QCOMPARE(form.windowTitle(), caption);
    form.close();
}

void tst_X11Title::emptyBeforeTheWindowIsShown() {
    TForm1 form;
    // Here the empty caption is set before the first show, so it must also survive the window's
    // appearance on screen.
    form.SetCaption("");
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(windowProperty(form, atom("_NET_WM_NAME")), QByteArray());
    QCOMPARE(windowProperty(form, XCB_ATOM_WM_NAME), QByteArray());
    form.close();
}

QTEST_MAIN(tst_X11Title)
#include "tst_x11title.moc"
