#pragma once
// Every copy of the program to the clipboard goes through here, so that the
// main window can confirm it in its status line.
#include <QString>
#include <functional>

class QObject;

// Puts text on the clipboard and tells the listeners "<what> in die
// Zwischenablage kopiert".
void CopyToClipboard(const QString &text, const QString &what);

// Calls tell with each confirmation for as long as owner lives.
void ListenToCopies(QObject *owner, std::function<void(const QString &confirmation)> tell);
